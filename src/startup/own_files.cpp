/*
 * Lists the places no export may write over: both data folders, the run-time folder, the
 * executable, the launcher and the places of the print, calls and sync modules.
 */
#include "startup/own_files.h"

#include "calls/calls_module.h"
#include "dialing/links.h"
#include "platform/modules/print_module.h"
#include "platform/modules/program_module.h"
#include "platform/running_copy/run_time_files.h"
#include "sync/sync_module.h"

#include <QCoreApplication>

OwnFiles programsOwnFiles(const Folders &folders) {
  OwnFiles own;
  own.folders << folders.privateData << folders.common;
  const QString runTime = platform::runTimeFolder(false);
  // An empty run-time path is not added.
  if (!runTime.isEmpty()) own.folders << runTime;
  own.files << QCoreApplication::applicationFilePath() << launcherPath(folders);
  for (const QString &module : {platform::printModuleName(), callsModuleName(), syncModuleName()})
    own.files << platform::programModulePlaces(folders.program, module);
  return own;
}
