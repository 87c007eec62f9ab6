// The account file's bytes: a 128-byte ACCOUNTDATA header, then 128-byte TransactionRecords in
// register order; the record count is (size - 128) / 128 and a trailing partial record is ignored.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/AccountData.h"
#include "data/TransactionRecord.h"

class TransactionList;

constexpr std::size_t ACCOUNT_HEADER_SIZE = sizeof(ACCOUNTDATA);
constexpr std::size_t ACCOUNT_RECORD_SIZE = sizeof(TransactionRecord);

// (size - 128) / 128 rounded down; 0 below 128 bytes.
uint32_t CountAccountRecords(uint64_t fileSize);

// At least 128 bytes and a first byte of 0xFE.
bool IsAccountHeader(const unsigned char* bytes, std::size_t size);

// Appends one row per whole 128-byte record in bytes; returns how many were appended (fewer
// only when memory runs out).
std::size_t AppendAccountRecords(const unsigned char* bytes, std::size_t size, TransactionList& list);

// The whole file in memory: false when it is not an account file, or memory runs out (header
// untouched, list left empty); otherwise the header, every record, and one empty row when the
// file holds none.
bool ParseAccountFile(const unsigned char* bytes, std::size_t size, ACCOUNTDATA& header, TransactionList& list);

// The header and every row of the list in order (also empty and hidden rows).
void BuildAccountFileBytes(const ACCOUNTDATA& header, const TransactionList& list, std::vector<unsigned char>& out);
