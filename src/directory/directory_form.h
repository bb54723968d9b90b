#pragma once
// The office directory's settings as Options shows them: the server, StartTLS,
// the search base, the bind name with its password (which goes only into the
// desktop's secret store), the attributes, with their defaults for OpenLDAP
// and for a Windows domain, and "Test" to ask the directory whether all of
// it works. The test runs on the directory's worker: the window stays
// responsive while the server is asked.

#include "directory/directory_search.h"
#include "directory/directory_settings.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class DirectoryForm : public QDialog {
  Q_OBJECT
public:
  DirectoryForm(const QString &privateDataFolder, DirectorySearch::ConnectionMaker connection, QWidget *parent);

  // The settings as saved when the window closed.
  const DirectorySettings &settings() const { return settings_; }

private:
  DirectorySettings entered() const;
  // Checks the fields; false (with the reason shown) when they cannot be used.
  bool checked(DirectorySettings &s);
  void showAttributes(const DirectoryAttributes &attributes);
  void save();
  void test();
  void tested(const DirectoryResult &result);
  void trust();
  void say(const QString &text, bool problem);

  QString folder_;
  DirectorySettings settings_;
  DirectorySearch search_;
  quint64 testing_ = 0;
  DirectorySettings testedWith_;
  QCheckBox *on_ = nullptr, *startTls_ = nullptr;
  QLineEdit *server_ = nullptr, *base_ = nullptr, *bindName_ = nullptr, *password_ = nullptr;
  QLineEdit *name_ = nullptr, *numbers_ = nullptr, *email_ = nullptr, *organisation_ = nullptr, *title_ = nullptr;
  QLabel *status_ = nullptr;
  QPushButton *test_ = nullptr, *trust_ = nullptr;
  QByteArray offered_; // the certificate the last test was shown
  QByteArray pinned_;  // the one the user trusted
};
