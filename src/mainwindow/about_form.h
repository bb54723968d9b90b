#pragma once
// The About window: program title, version, the maker's notice and the link
// to the maker's upgrades page. Shown modally by the main window's Upgrades
// button.

#include "store/session.h"

#include <QDialog>

class QLabel;
class QPushButton;

class AboutForm : public QDialog {
  Q_OBJECT
public:
  explicit AboutForm(const Session &session, QWidget *parent = nullptr);

  QLabel *urlLink() const { return urlLink_; }
  QPushButton *closeButton() const { return closeBtn_; }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void openUpgradesPage();

  const Session &session_;
  QLabel *urlLink_ = nullptr;
  QPushButton *closeBtn_ = nullptr;
};
