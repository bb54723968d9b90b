#pragma once
// What assistive technology (a screen reader over AT-SPI) is told about the
// program's controls: names where a control shows no words of its own,
// descriptions where a colour or a picture carries the meaning, and the
// roles of the program's own kinds of window and label.

#include <QString>

class QAbstractScrollArea;
class QWidget;

namespace accessible {

// Puts the program's roles before Qt's own; the first window calls it, once
// the application (and with it Qt's own roles) exists.
void installRoles();

// Gives `control` the name a screen reader reads, and a description.
void describe(QWidget *control, const QString &name, const QString &description = {});
// The spoken name of colour `index` of the highlight palette ("light blue").
QString paletteColourName(int index);
// The description of a colour choice: "Colour: light blue" or, when it is
// the chosen one, "Colour: light blue, chosen".
QString colourChoice(int index, bool chosen);
// Names the scroll bars of `area` after what they scroll ("Notes scroll
// bar"): a screen reader user acts on them too.
void nameScrollBars(QAbstractScrollArea *area, const QString &what);
// Makes `list` read as a list named `name` and each of `items` as one of its
// items; the item marked with markKeyboardItem is the selected, focused one
// (the list's own focus stays where it is).
void makeList(QWidget *list, const QString &name);
void makeListItem(QWidget *item);
void markKeyboardItem(QWidget *item, bool on);
// Tells a screen reader that `control` is now the one the keyboard is on.
void announceFocus(QWidget *control);

} // namespace accessible
