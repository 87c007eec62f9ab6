// The header and first row of a new account, byte for byte.
#include "accounts/NewAccountRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<unsigned char> BytesOf(const void* block, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(block);
  return std::vector<unsigned char>(p, p + size);
}

void Put(std::vector<unsigned char>& bytes, std::size_t offset, std::vector<unsigned char> part) {
  std::copy(part.begin(), part.end(), bytes.begin() + offset);
}

const std::vector<unsigned char> k1234_56 = {0x0A, 0xD7, 0xA3, 0x70, 0x3D, 0x4A, 0x93, 0x40};
const std::vector<unsigned char> kKey20091201 = {'2', '0', '0', '9', '1', '2', '0', '1', 0};

TEST(NewAccountRecords, SavingsHeaderAndFirstRowMatchTheFileBytes) {
  const ACCOUNTDATA header = BuildNewAccountHeader({"Savings", 1234.56, "20091201", 2009, 335});
  std::vector<unsigned char> expectedHeader(128, 0);
  Put(expectedHeader, 0, {0xFE, 0x00, 'S', 'a', 'v', 'i', 'n', 'g', 's'});
  Put(expectedHeader, 91, k1234_56);
  Put(expectedHeader, 99, kKey20091201);
  Put(expectedHeader, 108, {0xD9, 0x07, 0x4F, 0x01});  // 2009, day 335
  EXPECT_EQ(BytesOf(&header, sizeof header), expectedHeader);

  TransactionRecord row;
  std::memset(&row, 0, sizeof row);
  FillOpeningBalanceRow(header, row);
  std::vector<unsigned char> expectedRow(128, 0);
  Put(expectedRow, 0, {'R', 0});
  Put(expectedRow, 2, kKey20091201);
  Put(expectedRow, 11, {0xD9, 0x07, 0x4F, 0x01});
  Put(expectedRow, 22, {'O', 'P', 'E', 'N', 'I', 'N', 'G', ' ', 'B', 'A', 'L', 'A', 'N', 'C', 'E'});
  Put(expectedRow, 120, k1234_56);  // deposit; payment at 112 stays zero
  EXPECT_EQ(BytesOf(&row, sizeof row), expectedRow);
}

TEST(NewAccountRecords, TheSignOfTheBalanceChoosesDepositOrPayment) {
  struct Case { double balance; double payment; double deposit; };
  const Case cases[] = {{250.0, 0.0, 250.0}, {-50.0, 50.0, 0.0}, {0.0, 0.0, 0.0},
                        {-9999999.99, 9999999.99, 0.0}};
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
  EXPECT_EQ(std::strlen(header.accountName), 88u);
  const double balance = header.statementBalance;
  EXPECT_EQ(balance, 0.0);  // the name did not spill into the balance
}

}  // namespace
