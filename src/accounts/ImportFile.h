// The bytes of a statement file chosen for import, read whole and within the import's limit.
#pragma once
#include <string>

enum class ImportFileRead { Read, Unreadable, TooLarge };

// Reads the whole file into bytes (shared reading, so a browser still writing it does not stop
// the read); a file over IMPORT_FILE_LIMIT is not read at all.
ImportFileRead ReadImportFile(const char* path, std::string& bytes);
