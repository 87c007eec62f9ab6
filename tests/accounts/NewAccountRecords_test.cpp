// The header and first row of a new account, byte for byte.
#include "accounts/NewAccountRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "accounts/SavingsAccountBytes.h"

namespace {

// Builds the header and opening row of a new account and checks them, first as whole blocks
// against an example file, then field by field. The header has to come first, since
// FillOpeningBalanceRow takes the row's values from it.
std::vector<unsigned char> BytesOf(const void* block, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(block);
  return std::vector<unsigned char>(p, p + size);
}

TEST(NewAccountRecords, SavingsHeaderAndFirstRowMatchTheFileBytes) {
  const std::vector<unsigned char> file = savings_example::AccountFile();
  const ACCOUNTDATA header = BuildNewAccountHeader({"Savings", 1234.56, "20091201", 2009, 335});
  EXPECT_EQ(BytesOf(&header, sizeof header), std::vector<unsigned char>(file.begin(), file.begin() + 128));

  TransactionRecord row;
  // Zeroed first because the whole record is compared, including bytes that the fill might not
  // write.
  std::memset(&row, 0, sizeof row);
  FillOpeningBalanceRow(header, row);
  // Comparing vectors checks the sizes too: the row must take up exactly what follows the 128
  // header bytes.
  EXPECT_EQ(BytesOf(&row, sizeof row), std::vector<unsigned char>(file.begin() + 128, file.end()));
}

// A balance of -50.0 becomes a payment of 50.0 and a deposit of 0.0, while the header keeps the
// signed -50.0. Zero leaves both columns at 0.0.
TEST(NewAccountRecords, TheSignOfTheBalanceChoosesDepositOrPayment) {
  struct Case {
    double balance;
    double payment;
    double deposit;
  };
  const Case cases[] = {
      {250.0, 0.0, 250.0}, {-50.0, 50.0, 0.0}, {0.0, 0.0, 0.0}, {-9999999.99, 9999999.99, 0.0}};
  for (const Case& c : cases) {
    const ACCOUNTDATA header = BuildNewAccountHeader({"A", c.balance, "20090105", 2009, 5});
    TransactionRecord row;
    std::memset(&row, 0, sizeof row);
    FillOpeningBalanceRow(header, row);
    const double payment = row.payment, deposit = row.deposit, stored = header.statementBalance;
    EXPECT_EQ(payment, c.payment) << "balance " << c.balance;
    EXPECT_EQ(deposit, c.deposit) << "balance " << c.balance;
    EXPECT_EQ(stored, c.balance);
  }
}

TEST(NewAccountRecords, ANameOfMoreThan88CharactersIsCutInsideTheField) {
  const std::string longName(120, 'x');
  const ACCOUNTDATA header = BuildNewAccountHeader({longName.c_str(), 0.0, "20090105", 2009, 5});
  // A length of exactly 88 from 120 characters also shows that a terminating zero follows the cut
  // name.
  EXPECT_EQ(std::strlen(header.accountName), 88u);
  const double balance = header.statementBalance;
  EXPECT_EQ(balance, 0.0);  // the name did not spill into the balance
}

}  // namespace
