// The user's Downloads folder, where a bank's statement usually lands.
#pragma once
#include "base/DataFolders.h"

// The Downloads folder (FOLDERID_Downloads, without a trailing separator) when the system knows
// one and it exists; false otherwise. shell32's SHGetKnownFolderPath is loaded when first asked.
bool FindDownloadsFolder(PathBuffer& folder);
