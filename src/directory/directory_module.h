#pragma once
// OpenLDAP's client library (with GnuTLS and SASL behind it) lives in a
// module of its own, loaded at the first directory search or test: a
// program that never searches the directory maps none of it. Found as
// every module of the program is (platform/program_module.h).

#include "directory/directory_connection.h"

#include <QString>

#include <memory>

inline constexpr char kDirectoryConnectionEntry[] = "telvarin_new_directory_connection_v1";
using NewDirectoryConnection = DirectoryConnection *(*)();

QString directoryModuleName();

// What the user is told when the module is missing or damaged.
QString noDirectorySupportMessage();

// A new connection from the module of the program in `programFolder`, or
// nothing (with the reason on standard error) when it cannot be loaded.
std::unique_ptr<DirectoryConnection> directoryConnectionFrom(const QString &programFolder);
