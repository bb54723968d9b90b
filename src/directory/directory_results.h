#pragma once
// The office directory's matches, in a window beside the main window while
// the search panel is open: name, numbers, email and organisation, with
// Dial, Email and "Copy into a group". Each key typed in the search field
// asks again; the list shows the newest answer only.

#include "calls/call_record.h"
#include "directory/office_directory.h"

#include <QWidget>

#include <functional>
#include <vector>

// Where a dial from the list came from, in the call log.
inline const QString kSourceOfficeDirectory = QStringLiteral("office directory");

class MainWindowInterface;
class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;
struct Session;

class DirectoryResults : public QWidget {
  Q_OBJECT
public:
  // `dial` dials a number as the main window's Dial button does.
  using Dial = std::function<void(const QString &number, const CallOrigin &origin)>;
  DirectoryResults(Session &session, MainWindowInterface &mainWindow, OfficeDirectory &directory, Dial dial,
                   QWidget *parent);

  // The search text changed: the directory is asked after a short pause in
  // the typing; what is under way is cancelled at once.
  void searchFor(const QString &typed);
  // The search panel closed: the window goes, and so does what is under way.
  void stop();

  // The people shown, in order.
  const std::vector<DirectoryPerson> &shown() const { return people_; }

private:
  void showAnswer(const DirectoryResult &result, const DirectorySettings &settings);
  const DirectoryPerson *chosen() const;
  // Dial dials the chosen person's first number.
  void dialChosen();
  void dial(const DirectoryPerson &person, const QString &number);
  void offerEveryNumber(const QPoint &at);
  void emailChosen();
  void copyChosen();
  void placeBesideMainWindow();
  void enableButtons();

  Session &session_;
  MainWindowInterface &mainWindow_;
  OfficeDirectory &directory_;
  Dial dial_;
  QString typed_;
  QTimer *pause_ = nullptr;
  QLabel *count_ = nullptr;
  QTreeWidget *list_ = nullptr;
  QPushButton *dialButton_ = nullptr, *emailButton_ = nullptr, *copyButton_ = nullptr;
  std::vector<DirectoryPerson> people_;
};
