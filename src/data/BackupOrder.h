// The order in which the backups of a folder were made, kept beside them in a text file of their
// names, one a line, oldest first. The names carry the local time, which can go back (the end of
// summer time, a corrected clock), so only this order tells which backup is the newest.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

constexpr char BACKUP_ORDER_NAME[] = "Backup order.txt";
constexpr std::size_t BACKUP_ORDER_MAX_BYTES = std::size_t{256} * 1024;  // a longer file is not read
constexpr std::size_t BACKUP_NAME_MAX_CHARS = 259;  // a longer line is no file name

// The names of the file's text, oldest first; empty and overlong lines are passed over.
std::vector<std::string> ParseBackupOrder(const std::string& text);
// The file's text for order: each name followed by CR LF.
std::string FormatBackupOrder(const std::vector<std::string>& order);
// The order once made have been made: the names no longer among present (the folder's files)
// dropped, made put at the end.
std::vector<std::string> BackupOrderAfter(const std::vector<std::string>& order,
                                          const std::vector<std::string>& present,
                                          const std::vector<std::string>& made);
