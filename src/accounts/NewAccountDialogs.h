// The three dialogs of a new account: its name (4), the statement's ending balance (5) and the
// statement's date (6). Each keeps its dialog open until the text passes its check.
#pragma once
#include <windows.h>

#include <cstddef>

constexpr std::size_t NEW_ACCOUNT_TEXT_SIZE = 89;
using NewAccountText = char[NEW_ACCOUNT_TEXT_SIZE];

constexpr char CREATE_ACCOUNT_TITLE[] = "Create New Account";
constexpr char NAME_ERROR_TITLE[] = "Name Error";
constexpr char NAME_REQUIRED_MESSAGE[] = "Account must have a name.";
constexpr char STATEMENT_DATE_HINT[] = "Enter the date from your last statement for this checking account.";
constexpr std::size_t ACCOUNT_NAME_CHARS = 88;

// Each shows its dialog with text as the initial entry and returns IDOK or IDCANCEL (or what
// the dialog runner gives when the dialog cannot be shown). On IDOK text holds what was
// accepted: the name; the balance with its commas removed; the date as typed, which
// g_DateEntry then holds parsed.
INT_PTR AskAccountName(NewAccountText& text);
INT_PTR AskEndingBalance(NewAccountText& text);
INT_PTR AskStatementDate(NewAccountText& text);
