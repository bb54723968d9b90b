// The office directory beside the name search: each key typed in the
// search field asks it, and its matches show in a window of their own.

#include "dialing/dial_sequence.h"
#include "directory/directory_module.h"
#include "directory/directory_results.h"
#include "directory/office_directory.h"
#include "mainwindow/main_window.h"
#include "platform/desktop/secret_store.h"
#include "platform/modules/program_module.h"

void MainWindow::searchDirectory(const QString &typed) {
  if (!directoryResults_) {
    // Nothing of the directory exists before the first search with it on.
    if (!loadDirectorySettings(session_.folders.privateData).on) return;
    const QString programFolder = platform::runningProgramFolder();
    officeDirectory_ = new OfficeDirectory(
        session_.folders.privateData, [] { return platform::desktopSecretStore(); },
        [programFolder] { return directoryConnectionFrom(programFolder); }, this);
    directoryResults_ = new DirectoryResults(
        session_, *this, *officeDirectory_,
        [this](const QString &number, const CallOrigin &origin) {
          if (!dialUnderWay()) dialAsDialButton(number, origin);
        },
        this);
  }
  directoryResults_->searchFor(typed);
}

void MainWindow::stopDirectorySearch() {
  if (directoryResults_) directoryResults_->stop();
}
