// The main window's title text: "Tarvellan", or "Tarvellan - [name]" with an account open.
// Windows-free.
#pragma once
#include <cstddef>

constexpr std::size_t TITLE_SIZE = 80;  // 79 characters and the terminator
constexpr char PROGRAM_TITLE[] = "Tarvellan";
using TitleText = char[TITLE_SIZE];

// accountName is read as at most nameFieldSize characters (never past its field). A name too
// long for the title is cut and ends in "..." before the closing "]".
void BuildWindowTitle(const char* accountName, std::size_t nameFieldSize, bool withAccount, TitleText& out);
