// The reason the preview shows beside each row of an import: what it matches and why, why it
// is new, why it may be a duplicate, or why it cannot be imported. Register rows are named by
// their date in the register's own date format, their Num and their description.
#pragma once
#include <string>
#include <vector>

#include "data/TransactionRecord.h"
#include "import/ImportMatcher.h"
#include "values/DateEntry.h"

// "01/05/09 #1234 GROCER MART", the description shortened when it is long.
std::string NameRegisterRow(const TransactionRecord& record, DateFormat format);

// The reason for a statement row the matcher decided on. reg holds the register's records in
// the matcher's order; fillsNum: the matched row's empty Num gets num.
std::string MatchReason(const MatchDecision& decision, const std::vector<const TransactionRecord*>& reg,
                        bool fillsNum, const char* num, DateFormat format);

// The reason for a row that cannot be imported.
std::string ErrorReason(int line, const std::string& error);
