// The account every export test uses, and the exact bytes its QIF and CSV files must hold: a
// negative opening balance, a day above 12, a number, a payee with a comma and quotes, an
// accented payee, reconciled rows, a row without a date or amounts, and 0.01 and 999,999.99.
#pragma once
#include <vector>

#include "data/TransactionRecord.h"
#include "support/AccountFileBuilder.h"

namespace export_fixture {

constexpr char ACCOUNT_NAME[] = "Joint: \"Main\" Checking";
constexpr char PROPOSED_NAME[] = "Joint_ _Main_ Checking";

inline const std::vector<TransactionRecord>& Rows() {
  static const std::vector<TransactionRecord> rows = {
      fixture::Row("1/1/09", "", "OPENING BALANCE", 250.75, 0, true),
      fixture::Row("1/13/09", "101", "Smith, \"Bob\" & Co", 0.01, 0),
      fixture::Row("1/15/09", "", "Caf\xE9 Rouge", 12.5, 0, true),  // Windows-1252
      fixture::Row("", "", "Note to self", 0, 0),
      fixture::Row("1/31/09", "", "Salary", 0, 999999.99),
  };
  return rows;
}

// The account file holding them.
inline fixture::Bytes AccountFile() { return fixture::AccountFileBytes(ACCOUNT_NAME, Rows()); }

// The register's ending balance and opening balance (the rows marked R).
constexpr char ENDING_BALANCE[] = "999736.73";
constexpr char OPENING_BALANCE[] = "-263.25";

// The default QIF file, in UTF-8, and the one for older programs, in Windows-1252.
constexpr char QIF[] =
    "!Account\r\nNJoint: \"Main\" Checking\r\nTBank\r\n^\r\n"
    "!Type:Bank\r\n"
    "D01/01/2009\r\nT-250.75\r\nPOPENING BALANCE\r\nCX\r\n^\r\n"
    "D01/13/2009\r\nT-0.01\r\nN101\r\nPSmith, \"Bob\" & Co\r\n^\r\n"
    "D01/15/2009\r\nT-12.50\r\nPCaf\xC3\xA9 Rouge\r\nCX\r\n^\r\n"
    "D01/31/2009\r\nT999999.99\r\nPSalary\r\n^\r\n";

constexpr char QIF_WINDOWS_1252[] =
    "!Account\r\nNJoint: \"Main\" Checking\r\nTBank\r\n^\r\n"
    "!Type:Bank\r\n"
    "D01/01/2009\r\nT-250.75\r\nPOPENING BALANCE\r\nCX\r\n^\r\n"
    "D01/13/2009\r\nT-0.01\r\nN101\r\nPSmith, \"Bob\" & Co\r\n^\r\n"
    "D01/15/2009\r\nT-12.50\r\nPCaf\xE9 Rouge\r\nCX\r\n^\r\n"
    "D01/31/2009\r\nT999999.99\r\nPSalary\r\n^\r\n";

constexpr char CSV[] =
    "Date,Number,Payee,Payment,Deposit,Amount,Reconciled,Balance\r\n"
    "2009-01-01,,OPENING BALANCE,250.75,,-250.75,R,-250.75\r\n"
    "2009-01-13,101,\"Smith, \"\"Bob\"\" & Co\",0.01,,-0.01,,-250.76\r\n"
    "2009-01-15,,Caf\xC3\xA9 Rouge,12.50,,-12.50,R,-263.26\r\n"
    ",,Note to self,,,0.00,,-263.26\r\n"
    "2009-01-31,,Salary,,999999.99,999999.99,,999736.73\r\n";

}  // namespace export_fixture
