// The entry of the directory module, which the program looks up by name
// once the module is loaded.

#include "directory/directory_module.h"
#include "directory/ldap_directory_connection.h"

extern "C" __attribute__((visibility("default"))) DirectoryConnection *telvarin_new_directory_connection_v1() {
  return newLdapDirectoryConnection().release();
}
