#pragma once
// The program's own files, which no export may write over.

#include "store/export_file.h"
#include "store/folders.h"

OwnFiles programsOwnFiles(const Folders &folders);
