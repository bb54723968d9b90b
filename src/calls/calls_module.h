#pragma once
// The call log's file is read and written through Qt SQL in a module of its
// own, loaded at the first dial or the first opening of the Calls window: a
// run that does neither maps neither Qt SQL nor its SQLite driver. It is
// found as every module of the program is (platform/program_module.h).

#include "calls/call_store.h"

#include <QString>

// The name of the module's one entry, an `extern "C"` NewCallStore: a new
// store for the log in a folder, which the caller owns. The name carries the
// interface's version.
inline constexpr char kCallsModuleEntry[] = "telvarin_new_call_store_v1";
using NewCallStore = CallStore *(*)(const QString &folder, int kept);

QString callsModuleName();

// The store from the module of the program in `programFolder`; null when the
// module cannot be loaded, which is said in one line on the standard error.
std::unique_ptr<CallStore> callStoreFrom(const QString &programFolder, const QString &folder, int kept);
