// Reading and writing whole account files through the one DataFile, with their messages.
#pragma once
#include "data/AccountData.h"

class TransactionList;

constexpr char NOT_ACCOUNT_FILE_MESSAGE[] = "This is not a Tarvellan file or the file has been damaged.";
constexpr char FILE_TYPE_ERROR_TITLE[] = "File Type Error";

// Reads header and rows into an empty list, the records straight into the rows' memory, every
// byte through one handle. False (a message shown,
// list left empty) when the file cannot be opened or read whole, or is not an account file; a
// file without rows gives one empty row.
bool ReadAccountFile(const char* path, ACCOUNTDATA& header, TransactionList& list);

// The 128-byte header alone, as the account lists read it (no check of its content).
bool ReadAccountHeader(const char* path, ACCOUNTDATA& header);

// Header and every row, written a block at a time from the rows to a temporary file put in place of path. False after the
// "Error Saving File" message; the old file is then unchanged.
bool WriteAccountFile(const char* path, const ACCOUNTDATA& header, const TransactionList& list);

// A new account file that holds the header only.
bool WriteNewAccountFile(const char* path, const ACCOUNTDATA& header);
