// The household behind the sample account: a paycheck every other Friday, the rent by check on
// the first, utilities, groceries, the savings transfer and the card payment. The September and
// October statements have cleared (R), November's in part; December is still open.
#include "SampleAccount.h"

#include <cstring>

#include "accounts/NewAccountRecords.h"
#include "data/AccountFileCore.h"
#include "data/TransactionList.h"
#include "base/BoundedText.h"
#include "values/DateEntry.h"
#include "values/Numbers.h"

namespace {

// Turns a table of typed rows into the bytes of an account file. The statement constants become
// the header, the header yields the opening row, and each table row is then parsed, filled and
// sorted into the list before everything is serialized. One DateEntry serves all the dates and
// holds only the latest parse, so its results are copied out before the next date is read. A step
// that fails ends the build with false.
struct SampleRow {
  const char* date;  // as typed under "MM/DD/YY"
  const char* num;
  const char* description;
  double payment;
  double deposit;
  bool reconciled;
};

constexpr char STATEMENT_DATE[] = "08/31/26";
// The balance the rows start from: the first rent takes 1842.16 to 692.16, and the first paycheck
// brings it to 2376.68.
constexpr double STATEMENT_BALANCE = 1842.16;
constexpr double PAYCHECK = 1684.52;
// Lets the last column of the table read like the register's own mark.
constexpr bool R = true;

constexpr char PAY[] = "Paycheck - Brightwater Clinic";
constexpr char RENT[] = "Maple Court Apartments - rent";
constexpr char GROCERIES[] = "Green Basket Market";
constexpr char PHONE[] = "Lakeside Phone & Internet";
constexpr char SAVINGS[] = "Transfer to savings";
constexpr char CARD[] = "Harbor Bank Visa - payment";

// Rows stand in date order, and two may share a date, as on 10/10 and 11/20. Each fills payment or
// deposit and leaves the other 0. The marks are not one unbroken run: 11/16 is open although later
// November rows are reconciled, so a row's date does not tell its state.
const SampleRow SAMPLE_ROWS[] = {
    {"09/01/26", "1041", RENT, 1150.00, 0, R},
    {"09/04/26", "", PAY, 0, PAYCHECK, R},
    {"09/05/26", "", GROCERIES, 96.42, 0, R},
    {"09/08/26", "1042", "Northfield Electric", 71.36, 0, R},
    {"09/10/26", "", PHONE, 74.99, 0, R},
    {"09/12/26", "", GROCERIES, 112.07, 0, R},
    {"09/15/26", "1043", "City Water & Sewer", 48.20, 0, R},
    {"09/18/26", "", PAY, 0, PAYCHECK, R},
    {"09/19/26", "", GROCERIES, 83.55, 0, R},
    {"09/20/26", "", SAVINGS, 500.00, 0, R},
    {"09/22/26", "1044", "Riverside Gas Co.", 31.80, 0, R},
    {"09/24/26", "", "Corner Pharmacy", 18.65, 0, R},
    {"09/25/26", "", CARD, 286.40, 0, R},
    {"09/26/26", "", GROCERIES, 127.34, 0, R},
    {"09/28/26", "1045", "Hartwell Auto Insurance", 142.00, 0, R},
    {"10/01/26", "1046", RENT, 1150.00, 0, R},
    {"10/02/26", "", PAY, 0, PAYCHECK, R},
    {"10/03/26", "", GROCERIES, 104.18, 0, R},
    {"10/08/26", "1047", "Northfield Electric", 66.12, 0, R},
    {"10/10/26", "", PHONE, 74.99, 0, R},
    {"10/10/26", "", GROCERIES, 89.73, 0, R},
    {"10/15/26", "1048", "City Water & Sewer", 45.90, 0, R},
    {"10/16/26", "", PAY, 0, PAYCHECK, R},
    {"10/17/26", "", GROCERIES, 118.26, 0, R},
    {"10/20/26", "", SAVINGS, 500.00, 0, R},
    {"10/21/26", "1049", "Riverside Gas Co.", 44.15, 0, R},
    {"10/24/26", "", GROCERIES, 92.61, 0, R},
    {"10/25/26", "", CARD, 341.87, 0, R},
    {"10/27/26", "1050", "Dr. Okafor - dentist", 95.00, 0, R},
    {"10/30/26", "", PAY, 0, PAYCHECK, R},
    {"10/31/26", "", GROCERIES, 76.48, 0, R},
    {"11/01/26", "1051", RENT, 1150.00, 0, R},
    {"11/07/26", "", GROCERIES, 131.09, 0, R},
    {"11/09/26", "1052", "Northfield Electric", 79.44, 0, R},
    {"11/10/26", "", PHONE, 74.99, 0, R},
    {"11/13/26", "", PAY, 0, PAYCHECK, R},
    {"11/14/26", "", GROCERIES, 87.20, 0, R},
    {"11/16/26", "1053", "City Water & Sewer", 43.75, 0, false},
    {"11/20/26", "", SAVINGS, 500.00, 0, R},
    {"11/20/26", "1054", "Riverside Gas Co.", 68.30, 0, R},
    {"11/21/26", "", GROCERIES, 109.88, 0, R},
    {"11/23/26", "", CARD, 254.16, 0, R},
    {"11/25/26", "", "Green Basket Market - Thanksgiving", 164.52, 0, false},
    {"11/27/26", "", PAY, 0, PAYCHECK, false},
    {"11/28/26", "1055", "Lincoln Elementary - field trip", 25.00, 0, false},
    {"12/01/26", "1056", RENT, 1150.00, 0, false},
    {"12/05/26", "", GROCERIES, 98.37, 0, false},
    {"12/08/26", "1057", "Northfield Electric", 92.18, 0, false},
    {"12/10/26", "", PHONE, 74.99, 0, false},
    {"12/11/26", "", PAY, 0, PAYCHECK, false},
    {"12/12/26", "", GROCERIES, 121.45, 0, false},
    {"12/15/26", "1058", "City Water & Sewer", 44.60, 0, false},
    {"12/19/26", "", GROCERIES, 143.92, 0, false},
    {"12/20/26", "", SAVINGS, 500.00, 0, false},
    {"12/21/26", "1059", "Riverside Gas Co.", 96.75, 0, false},
    {"12/23/26", "", CARD, 318.09, 0, false},
    {"12/24/26", "", PAY, 0, PAYCHECK, false},
    {"12/28/26", "1060", "Hartwell Auto Insurance", 142.00, 0, false},
};

// The date as the register stores what was typed, through the program's own date parser.
bool StoreDate(DateEntry& dates, const char* typed, TransactionRecord& row) {
  // The parser is given a local copy, which keeps the table's literals out of its reach. A text
  // that CopyText or ParseDate refuses stops the row before any date field is written.
  char text[DATE_TEXT_SIZE] = "";
  if (!CopyText(text, typed) || !dates.ParseDate(text)) return false;
  // Key, year and day of year all come from the one parse above, so they agree. 09/01/26 gives day
  // 244: 243 days to the end of August, plus one.
  CopyText(row.dateKey, dates.key());
  row.year = static_cast<uint16_t>(dates.year());
  row.dayOfYear = static_cast<uint16_t>(dates.dayOfYear());
  return true;
}

// Expects an empty row, since an open entry writes no mark and keeps the one it finds. On false
// the row may be partly filled, so the caller must drop the whole build.
bool FillRow(DateEntry& dates, const SampleRow& sample, TransactionRecord& row) {
  if (!StoreDate(dates, sample.date, row)) return false;
  if (sample.reconciled) CopyText(row.mark, "R");
  if (!CopyText(row.numText, sample.num) || !CopyText(row.description, sample.description)) return false;
  // Parsed from the stored text, so number and text cannot differ: "1041" gives 1041. The cast
  // holds values up to 65535, which a longer check number would exceed.
  row.numValue = static_cast<uint16_t>(ParseInteger(row.numText));
  row.payment = sample.payment;
  row.deposit = sample.deposit;
  return true;
}

// Must run before any row is parsed with the same DateEntry, because the header takes its key,
// year and day from the parse made here. 08/31/26 is day 243, the day before the first row.
bool BuildHeader(DateEntry& dates, ACCOUNTDATA& header) {
  char text[DATE_TEXT_SIZE] = "";
  if (!CopyText(text, STATEMENT_DATE) || !dates.ParseDate(text)) return false;
  header =
      BuildNewAccountHeader({SAMPLE_ACCOUNT_NAME, STATEMENT_BALANCE, dates.key(),
                             static_cast<uint16_t>(dates.year()), static_cast<uint16_t>(dates.dayOfYear())});
  return true;
}

}  // namespace

// The bytes are cleared at the start and written only by the last step, so each early return
// leaves them empty.
bool BuildSampleAccount(std::vector<unsigned char>& bytes) {
  bytes.clear();
  DateEntry dates;
  // Set before the first parse, as the typed dates put the month first; 09/04/26 could otherwise
  // be read as 9 April.
  dates.SetDateFormat(DATE_FORMAT_MDY);
  ACCOUNTDATA header;
  if (!BuildHeader(dates, header)) return false;
  TransactionList list;
  TransactionNode* opening = list.AppendEmpty();
  if (opening == nullptr) return false;
  // Taken from the same header that is written to the file, so both start from one statement. It
  // goes in while the list is still empty, ahead of the household's rows.
  FillOpeningBalanceRow(header, *opening->record);
  for (const SampleRow& sample : SAMPLE_ROWS) {
    TransactionNode* node = list.AppendEmpty();
    // The null test comes first because FillRow is handed the node's record. The row is filled
    // before it is sorted, so that its place is found from its real fields.
    if (node == nullptr || !FillRow(dates, sample, *node->record)) return false;
    list.NoteRecordChanged();
    // Each row goes where the register puts a row typed last: its sorted place.
    list.SortEditedRow(node);
  }
  BuildAccountFileBytes(header, list, bytes);
  return true;
}
