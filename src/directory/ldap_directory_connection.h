#pragma once
// The directory connection through OpenLDAP's client library (directory
// module only). Referrals are never followed, so the bind password goes to
// no server but the one the user named; a TLS certificate is checked by the
// system's authorities and the host name, or matched against the one the
// user pinned before anything is sent.

#include "directory/directory_connection.h"

#include <memory>

std::unique_ptr<DirectoryConnection> newLdapDirectoryConnection();
