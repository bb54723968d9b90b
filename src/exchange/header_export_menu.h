#pragma once
// Shift and a right click on a column header open a small pop-up with
// "Export this group…". A right click alone keeps opening the group picker:
// the pop-up takes only the clicks with Shift held, before the header sees
// them.

#include <QObject>

#include <functional>

class QMenu;
class QWidget;

class HeaderExportMenu : public QObject {
  Q_OBJECT
public:
  // `exportGroup` is called when the user picks the item; it asks the
  // column's group at that moment, since the column may show another by then.
  HeaderExportMenu(QWidget *header, std::function<void()> exportGroup);

  // The pop-up's items, for the caller that shows it (and for tests).
  void fill(QMenu &menu) const;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  std::function<void()> exportGroup_;
};
