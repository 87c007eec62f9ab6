// Column roles from header words in the languages banks write them in, indicator and status
// values, and the roles the contents give where the header says nothing.
#include "import/CsvColumns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Many headers contain a word that alone means something else, so the more specific reading has to
// win: "Debit" is a debit column but "Debit/Credit" an indicator, "Valor" an amount but "Fecha
// valor" a value date, "IBAN/BBAN" the account but "Tegenrekening IBAN/BBAN" ignored. A new word
// should be checked against such pairs.
TEST(RoleOfHeader, WordsOfEachLanguage) {
  using R = ColumnRole;
  struct Case {
    const char* header;
    ColumnRole role;
  };
  // Accented headers are written as UTF-8 bytes, so the table does not depend on the encoding of
  // the source. Some literals are split because a hex escape takes in every hex digit that
  // follows: joined, \xA9 and the b of "bit" would be read as one escape. None and Ignored are
  // different results and must not be swapped.
  const Case cases[] = {
      // English
      {"Date", R::Date},
      {"Transaction Date", R::Date},
      {"Post Date", R::ValueDate},
      {"Value Date", R::ValueDate},
      {"Amount", R::Amount},
      {"Debit", R::Debit},
      {"Credit", R::Credit},
      {"Withdrawal", R::Debit},
      {"Deposit", R::Credit},
      {"Paid out", R::Debit},
      {"Paid in", R::Credit},
      {"Payment", R::Debit},
      {"D/C", R::Indicator},
      {"CR/DR", R::Indicator},
      {"Debit/Credit", R::Indicator},
      {"Check Number", R::Number},
      {"CheckNumber", R::Number},
      {"Number", R::Number},
      {"Payee", R::Payee},
      {"Description", R::Description},
      {"Memo", R::Memo},
      {"Comments", R::Memo},
      {"Status", R::Status},
      {"Transaction ID", R::Id},
      {"Balance", R::Balance},
      {"RunningBalance", R::Balance},
      {"Reconciled", R::Reconciled},
      {"Currency", R::Currency},
      {"Type", R::None},
      {"Category", R::None},
      {"Cleared", R::None},
      // German
      {"Buchungstag", R::Date},
      {"Valuta", R::ValueDate},
      {"Valutadatum", R::ValueDate},
      {"Wertstellung", R::ValueDate},
      {"Betrag", R::Amount},
      {"Betrag (EUR)", R::Amount},
      {"Soll", R::Debit},
      {"Haben", R::Credit},
      {"S/H", R::Indicator},
      {"Verwendungszweck", R::Description},
      {"VWZ14", R::Description},
      {"Auftraggeber", R::Payee},
      {"Beguenstigter/Zahlungspflichtiger", R::Payee},
      {"Auftraggeber/Empf\xC3\xA4nger", R::Payee},
      {"Buchungstext", R::None},
      {"Kontonummer", R::Ignored},
      {"BLZ", R::Ignored},
      {"Auftragskonto", R::Account},
      {"W\xC3\xA4hrung", R::Currency},
      {"Info", R::Status},
      {"Saldo", R::Balance},
      {"Kontostand", R::Balance},
      // French
      {"Date de valeur", R::ValueDate},
      {"Libell\xC3\xA9", R::Description},
      {"D\xC3\xA9"
       "bit",
       R::Debit},
      {"Cr\xC3\xA9"
       "dit",
       R::Credit},
      {"Montant", R::Amount},
      {"Solde", R::Balance},
      {"N\xC2\xB0 de transaction", R::Id},
      {"Monn.", R::Currency},
      // Dutch
      {"Datum", R::Date},
      {"Rentedatum", R::ValueDate},
      {"Naam / Omschrijving", R::Payee},
      {"Af Bij", R::Indicator},
      {"Bedrag", R::Amount},
      {"Debet", R::Debit},
      {"Omschrijving-1", R::Description},
      {"Mededelingen", R::Description},
      {"Naam tegenpartij", R::Payee},
      {"Tegenrekening IBAN/BBAN", R::Ignored},
      {"IBAN/BBAN", R::Account},
      {"Saldo na trn", R::Balance},
      {"Volgnr", R::Id},
      {"Oorspr bedrag", R::Ignored},
      {"Munt", R::Currency},
      // Spanish, Italian, Portuguese
      {"Fecha", R::Date},
      {"Fecha valor", R::ValueDate},
      {"Importe", R::Amount},
      {"Concepto", R::Description},
      {"Cargo", R::Debit},
      {"Abono", R::Credit},
      {"Data", R::Date},
      {"Data valuta", R::ValueDate},
      {"Importo", R::Amount},
      {"Causale", R::Description},
      {"Addebiti", R::Debit},
      {"Accrediti", R::Credit},
      {"Valor", R::Amount},
      {"Descri\xC3\xA7\xC3\xA3o", R::Description},
      {"Hist\xC3\xB3rico", R::Description},
      {"D\xC3\xA9"
       "bito",
       R::Debit},
      {"Cr\xC3\xA9"
       "dito",
       R::Credit},
      // Czech and Hungarian
      {"\xC4\x8C\xC3\xA1stka", R::Amount},
      {"K\xC3\xB6nyvel\xC3\xA9s d\xC3\xA1tuma", R::Date},
      {"\xC3\x96sszeg", R::Amount},
      {"", R::None},
      {"Something else", R::None},
  };
  // A failed expectation does not end the loop, so one run lists each header whose role has
  // changed.
  for (const Case& c : cases) EXPECT_EQ(RoleOfHeader(c.header), c.role) << c.header;
}

// The result is a sign: -1 for money out, 1 for money in, 0 when the value says neither. Case and
// surrounding blanks do not count, as " d " shows.
TEST(IndicatorDirection, DebitAndCreditWords) {
  const char* const debits[] = {"D", "DR", "Debit", "debet", "S", "Soll", "Af", "-", " d "};
  const char* const credits[] = {"C", "CR", "Credit", "H", "Haben", "Bij", "+"};
  // The value has to match as a whole. "DEPOSIT" starts with the D of a debit and "Checking
  // account" with the C of a credit, yet both give 0; matching by first letter would turn a
  // deposit into a payment.
  const char* const neither[] = {"", "X", "DEPOSIT", "db", "Posted", "Checking account"};
  for (const char* value : debits) EXPECT_EQ(IndicatorDirection(value), -1) << value;
  for (const char* value : credits) EXPECT_EQ(IndicatorDirection(value), 1) << value;
  for (const char* value : neither) EXPECT_EQ(IndicatorDirection(value), 0) << value;
}

// "Umsatz vorgemerkt" and "Umsatz gebucht" share their first word, so the second one must decide.
// An empty status counts as booked; otherwise rows with a blank status cell would be taken for
// pending ones.
TEST(IsPendingStatus, PendingWordsOfEachLanguage) {
  const char* const pending[] = {"Pending",   "Umsatz vorgemerkt", "en attente", "In behandeling",
                                 "Pendiente", "In sospeso",        "Pendente",   "AUTHORIZED"};
  const char* const booked[] = {"Posted", "Umsatz gebucht", "Booked", "", "Cleared"};
  for (const char* value : pending) EXPECT_TRUE(IsPendingStatus(value)) << value;
  for (const char* value : booked) EXPECT_FALSE(IsPendingStatus(value)) << value;
}

TEST(DecideLayout, HeaderRolesTheContentsDoNotBearOutAreDropped) {
  // "Valuta" holding currency codes is no value date; "Debit/Credit" holding amounts is the amount.
  std::vector<ColumnStats> stats(3);
  // Each column gets its own ColumnStats, at the same index as its role in the list passed below;
  // the two lists have to stay in step.
  for (const char* cell : {"2020-01-01", "2020-01-02"}) stats[0].Add(cell);
  for (const char* cell : {"EUR", "EUR"}) stats[1].Add(cell);
  for (const char* cell : {"-1.00", "2.00"}) stats[2].Add(cell);
  const CsvLayout layout =
      DecideLayout({ColumnRole::Date, ColumnRole::ValueDate, ColumnRole::Indicator}, stats, 2);
  // Layout fields hold zero-based column positions, with -1 for a role no column has.
  EXPECT_EQ(layout.date, 0);
  EXPECT_EQ(layout.valueDate, -1);
  // No header claimed the amount. Column 2 loses its indicator role because it holds -1.00 and
  // 2.00, and those same contents then make it the amount column, so a dropped role does not leave
  // the column unused.
  EXPECT_EQ(layout.amount, 2);
  EXPECT_EQ(layout.indicator, -1);
}
