#pragma once
// A quick-help panel: the light yellow box with the bold heading
// HelpLabel(0) and the body HelpLabel(1), filled from its window's table as
// the pointer moves over the controls hooked to it.

#include "ui/quick_help.h"

#include <QFrame>
#include <QHash>
#include <QRect>

class QLabel;

class HelpPanel : public QFrame {
  Q_OBJECT
public:
  // `headingTwips` and `bodyTwips` are the labels' places inside the panel.
  HelpPanel(QWidget *parent, const QString &name, const QRect &twips, const HelpTable &table, const QRect &headingTwips,
            const QRect &bodyTwips);

  // The window's help routine (showHelp).
  void showHelp(const QString &key);
  const QString &lastHelpKey() const { return help_.lastHelpKey(); }

  // A pointer move over `control` passes `key`. Controls whose moves may
  // start a drag pass their key from their own move handler instead.
  void hook(QWidget *control, const QString &key);

  QLabel *heading() const { return heading_; }
  QLabel *body() const { return body_; }
  const HelpTable &table() const { return help_.table(); }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  QuickHelp help_;
  QLabel *heading_ = nullptr;
  QLabel *body_ = nullptr;
  QHash<QObject *, QString> keys_;
};
