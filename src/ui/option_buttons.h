#pragma once
// A row of push-style option buttons (an option-button control array): the
// chosen one stays down, and exactly one is chosen. Each button acts on the
// release of any mouse button over it; choosing from code runs nothing.

#include <QObject>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class MouseUpButton;
class QButtonGroup;
class QWidget;

class OptionButtons : public QObject {
  Q_OBJECT
public:
  struct Option {
    int index; // the index of the control array, which the setting stores
    QString caption;
    QRect twips; // relative to `parent`
  };
  // The buttons are named `name`_`index`.
  OptionButtons(QWidget *parent, const QString &name, const std::vector<Option> &options,
                std::function<void(int index)> released);

  int selected() const;
  void select(int index);
  MouseUpButton *button(int index) const;
  std::vector<MouseUpButton *> buttons() const;

protected:
  // Left and Right go on along the buttons in their order, from the end of
  // one row to the start of the next; Up and Down stay Qt's, by place.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void choose(MouseUpButton *b, int index, const std::function<void(int)> &released);

  QButtonGroup *group_ = nullptr;
};

// A checkbox drawn as a push button: down while ticked. A release over it
// flips it and then reports the new state.
MouseUpButton *pushCheckBox(QWidget *parent, const QString &name, const QString &caption, const QRect &twips,
                            std::function<void(bool checked)> released);
