#pragma once
// The window that replaces one phone number or one email address in every
// entry of the data set in use: numbers on the left, addresses on the
// right, each half with its own OK. It stays open until its close box.

#include <QDialog>

class MainWindowInterface;
class EntryField;
class QFrame;
class QPushButton;
struct ChangeOutcome;
class ChangeRule;
struct Session;

class GlobalForm : public QDialog {
  Q_OBJECT
public:
  GlobalForm(Session &session, MainWindowInterface &mainWindow);

  // OKN: the number change; OKE: the address change.
  void changeNumber();
  void changeAddress();

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void run(const ChangeRule &rule);

  Session &session_;
  MainWindowInterface &mainWindow_;
  EntryField *oldN_ = nullptr, *newN_ = nullptr, *oldA_ = nullptr, *newA_ = nullptr;
  QPushButton *okE_ = nullptr;
  QFrame *holdFocus_ = nullptr;
};
