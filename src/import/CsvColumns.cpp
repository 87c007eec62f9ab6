// Column roles of a CSV statement from its header words and its contents.
#include "import/CsvColumns.h"

#include <algorithm>
#include <utility>

#include "import/ImportText.h"

namespace {

// Equals is for words so short or common that they turn up inside others: "in" is also part of
// "posting", and "no" of "note". Contains lets one entry cover compounds, as "betrag" does for
// "rechnungsbetrag".
enum class Match { Equals, Contains };

// One line of the header table. RoleOfHeader removes the spaces from a header before comparing, so
// a text with a space in it could never match.
struct HeaderRule {
  ColumnRole role;
  Match match;
  const char* text;  // folded, without spaces
};

// First rule that fits wins, so the narrower words come before the wider ones: the
// counterparty's account before the account, "Date de valeur" before "Date", "Debit/Credit"
// before "Debit", "Transaction ID" before "Transaction".
constexpr HeaderRule HEADER_RULES[] = {
    // the statement's own account
    {ColumnRole::Account, Match::Equals, "auftragskonto"},
    {ColumnRole::Account, Match::Equals, "account"},
    {ColumnRole::Account, Match::Equals, "accountnumber"},
    {ColumnRole::Account, Match::Equals, "accountno"},
    {ColumnRole::Account, Match::Equals, "accountid"},
    {ColumnRole::Account, Match::Equals, "ibanbban"},
    {ColumnRole::Account, Match::Equals, "iban"},
    {ColumnRole::Account, Match::Equals, "rekening"},
    {ColumnRole::Account, Match::Equals, "rekeningnummer"},
    {ColumnRole::Account, Match::Equals, "konto"},
    {ColumnRole::Account, Match::Equals, "kontonr"},
    {ColumnRole::Account, Match::Equals, "compte"},
    {ColumnRole::Account, Match::Equals, "numerodecompte"},
    {ColumnRole::Account, Match::Equals, "cuenta"},
    {ColumnRole::Account, Match::Equals, "conto"},
    {ColumnRole::Account, Match::Equals, "conta"},
    {ColumnRole::Account, Match::Equals, "cislouctu"},
    {ColumnRole::Account, Match::Equals, "szamlaszam"},
    // the counterparty's account and bank, foreign amounts, rates, mandates
    {ColumnRole::Ignored, Match::Contains, "tegenrekening"},
    {ColumnRole::Ignored, Match::Contains, "gegenkonto"},
    {ColumnRole::Ignored, Match::Contains, "kontonummer"},
    {ColumnRole::Ignored, Match::Equals, "protiucet"},
    {ColumnRole::Ignored, Match::Contains, "counterpartyaccount"},
    {ColumnRole::Ignored, Match::Contains, "beneficiaryaccount"},
    {ColumnRole::Ignored, Match::Contains, "iban"},
    {ColumnRole::Ignored, Match::Contains, "bic"},
    {ColumnRole::Ignored, Match::Contains, "blz"},
    {ColumnRole::Ignored, Match::Contains, "swift"},
    {ColumnRole::Ignored, Match::Contains, "bankleitzahl"},
    {ColumnRole::Ignored, Match::Contains, "sortcode"},
    {ColumnRole::Ignored, Match::Contains, "routing"},
    {ColumnRole::Ignored, Match::Contains, "oorspr"},
    {ColumnRole::Ignored, Match::Contains, "original"},
    {ColumnRole::Ignored, Match::Contains, "ursprung"},
    {ColumnRole::Ignored, Match::Contains, "fremdw"},
    {ColumnRole::Ignored, Match::Contains, "foreign"},
    {ColumnRole::Ignored, Match::Contains, "koers"},
    {ColumnRole::Ignored, Match::Contains, "exchangerate"},
    {ColumnRole::Ignored, Match::Contains, "wechselkurs"},
    {ColumnRole::Ignored, Match::Contains, "batch"},
    {ColumnRole::Ignored, Match::Contains, "incassant"},
    {ColumnRole::Ignored, Match::Contains, "machtiging"},
    {ColumnRole::Ignored, Match::Contains, "mandat"},
    {ColumnRole::Ignored, Match::Contains, "glaubiger"},
    {ColumnRole::Ignored, Match::Contains, "creditorid"},
    {ColumnRole::Ignored, Match::Contains, "accountname"},
    {ColumnRole::Ignored, Match::Contains, "kontoname"},
    {ColumnRole::Ignored, Match::Contains, "betalingskenmerk"},
    {ColumnRole::Ignored, Match::Contains, "redenretour"},
    // kinds of booking and categories: no role, though the contents may show one (DEBIT/CREDIT)
    {ColumnRole::None, Match::Contains, "buchungstext"},
    {ColumnRole::None, Match::Contains, "umsatzart"},
    {ColumnRole::None, Match::Contains, "buchungsart"},
    {ColumnRole::None, Match::Equals, "transactiontype"},
    {ColumnRole::None, Match::Equals, "type"},
    {ColumnRole::None, Match::Equals, "typ"},
    {ColumnRole::None, Match::Equals, "art"},
    {ColumnRole::None, Match::Contains, "category"},
    {ColumnRole::None, Match::Contains, "kategorie"},
    {ColumnRole::None, Match::Contains, "categorie"},
    {ColumnRole::None, Match::Contains, "categoria"},
    {ColumnRole::None, Match::Equals, "code"},
    {ColumnRole::None, Match::Equals, "tipo"},
    {ColumnRole::None, Match::Equals, "class"},
    {ColumnRole::None, Match::Equals, "checking"},
    // dates: value or posted before booking or transaction
    {ColumnRole::ValueDate, Match::Contains, "valuta"},
    {ColumnRole::ValueDate, Match::Contains, "wertstellung"},
    {ColumnRole::ValueDate, Match::Contains, "valeur"},
    {ColumnRole::ValueDate, Match::Contains, "valuedate"},
    {ColumnRole::ValueDate, Match::Contains, "rentedatum"},
    {ColumnRole::ValueDate, Match::Contains, "fechavalor"},
    {ColumnRole::ValueDate, Match::Contains, "datavalor"},
    {ColumnRole::ValueDate, Match::Contains, "posted"},
    {ColumnRole::ValueDate, Match::Contains, "postdate"},
    {ColumnRole::ValueDate, Match::Contains, "postingdate"},
    {ColumnRole::ValueDate, Match::Contains, "settlement"},
    {ColumnRole::ValueDate, Match::Contains, "effective"},
    {ColumnRole::Date, Match::Contains, "date"},
    {ColumnRole::Date, Match::Contains, "datum"},
    {ColumnRole::Date, Match::Contains, "fecha"},
    {ColumnRole::Date, Match::Contains, "data"},
    {ColumnRole::Date, Match::Contains, "dato"},
    {ColumnRole::Date, Match::Contains, "buchungstag"},
    // balances before amounts (Saldo, Solde, Balance)
    {ColumnRole::Balance, Match::Contains, "balance"},
    {ColumnRole::Balance, Match::Contains, "saldo"},
    {ColumnRole::Balance, Match::Contains, "solde"},
    {ColumnRole::Balance, Match::Contains, "kontostand"},
    {ColumnRole::Balance, Match::Contains, "zustatek"},
    {ColumnRole::Balance, Match::Contains, "egyenleg"},
    // a direction beside an unsigned amount
    {ColumnRole::Indicator, Match::Equals, "dc"},
    {ColumnRole::Indicator, Match::Equals, "cd"},
    {ColumnRole::Indicator, Match::Equals, "drcr"},
    {ColumnRole::Indicator, Match::Equals, "crdr"},
    {ColumnRole::Indicator, Match::Equals, "afbij"},
    {ColumnRole::Indicator, Match::Equals, "bijaf"},
    {ColumnRole::Indicator, Match::Equals, "sh"},
    {ColumnRole::Indicator, Match::Equals, "sollhaben"},
    {ColumnRole::Indicator, Match::Equals, "debitcredit"},
    {ColumnRole::Indicator, Match::Equals, "creditdebit"},
    {ColumnRole::Indicator, Match::Equals, "debetcredit"},
    {ColumnRole::Indicator, Match::Equals, "creditdebet"},
    {ColumnRole::Indicator, Match::Contains, "indicator"},
    {ColumnRole::Indicator, Match::Equals, "direction"},
    {ColumnRole::Indicator, Match::Equals, "vorzeichen"},
    {ColumnRole::Indicator, Match::Equals, "sign"},
    // payments
    {ColumnRole::Debit, Match::Contains, "debit"},
    {ColumnRole::Debit, Match::Contains, "debet"},
    {ColumnRole::Debit, Match::Contains, "soll"},
    {ColumnRole::Debit, Match::Contains, "withdrawal"},
    {ColumnRole::Debit, Match::Contains, "paidout"},
    {ColumnRole::Debit, Match::Contains, "moneyout"},
    {ColumnRole::Debit, Match::Contains, "outflow"},
    {ColumnRole::Debit, Match::Contains, "spent"},
    {ColumnRole::Debit, Match::Contains, "ausgang"},
    {ColumnRole::Debit, Match::Contains, "ausgabe"},
    {ColumnRole::Debit, Match::Contains, "cargo"},
    {ColumnRole::Debit, Match::Contains, "adeudo"},
    {ColumnRole::Debit, Match::Contains, "addebit"},
    {ColumnRole::Debit, Match::Contains, "uscit"},
    {ColumnRole::Debit, Match::Contains, "saida"},
    {ColumnRole::Debit, Match::Contains, "vydaj"},
    {ColumnRole::Debit, Match::Contains, "terheles"},
    {ColumnRole::Debit, Match::Contains, "charge"},
    {ColumnRole::Debit, Match::Equals, "dare"},
    {ColumnRole::Debit, Match::Equals, "payment"},
    {ColumnRole::Debit, Match::Equals, "payments"},
    {ColumnRole::Debit, Match::Equals, "paymentamount"},
    {ColumnRole::Debit, Match::Equals, "af"},
    {ColumnRole::Debit, Match::Equals, "out"},
    // deposits
    {ColumnRole::Credit, Match::Contains, "credit"},
    {ColumnRole::Credit, Match::Contains, "haben"},
    {ColumnRole::Credit, Match::Contains, "deposit"},
    {ColumnRole::Credit, Match::Contains, "paidin"},
    {ColumnRole::Credit, Match::Contains, "moneyin"},
    {ColumnRole::Credit, Match::Contains, "inflow"},
    {ColumnRole::Credit, Match::Contains, "received"},
    {ColumnRole::Credit, Match::Contains, "eingang"},
    {ColumnRole::Credit, Match::Contains, "einnahme"},
    {ColumnRole::Credit, Match::Contains, "abono"},
    {ColumnRole::Credit, Match::Contains, "accredit"},
    {ColumnRole::Credit, Match::Contains, "entrat"},
    {ColumnRole::Credit, Match::Contains, "entrada"},
    {ColumnRole::Credit, Match::Contains, "prijem"},
    {ColumnRole::Credit, Match::Contains, "jovairas"},
    {ColumnRole::Credit, Match::Equals, "avere"},
    {ColumnRole::Credit, Match::Equals, "bij"},
    {ColumnRole::Credit, Match::Equals, "in"},
    // one signed amount
    {ColumnRole::Amount, Match::Contains, "amount"},
    {ColumnRole::Amount, Match::Contains, "betrag"},
    {ColumnRole::Amount, Match::Contains, "montant"},
    {ColumnRole::Amount, Match::Contains, "bedrag"},
    {ColumnRole::Amount, Match::Contains, "importe"},
    {ColumnRole::Amount, Match::Contains, "importo"},
    {ColumnRole::Amount, Match::Contains, "valor"},
    {ColumnRole::Amount, Match::Contains, "monto"},
    {ColumnRole::Amount, Match::Contains, "umsatz"},
    {ColumnRole::Amount, Match::Contains, "quantia"},
    {ColumnRole::Amount, Match::Contains, "castka"},
    {ColumnRole::Amount, Match::Contains, "osszeg"},
    {ColumnRole::Amount, Match::Equals, "objem"},
    // check number, then the bank's id
    {ColumnRole::Number, Match::Contains, "check"},
    {ColumnRole::Number, Match::Contains, "cheque"},
    {ColumnRole::Number, Match::Contains, "chq"},
    {ColumnRole::Number, Match::Contains, "scheck"},
    {ColumnRole::Number, Match::Contains, "assegno"},
    {ColumnRole::Number, Match::Equals, "number"},
    {ColumnRole::Number, Match::Equals, "num"},
    {ColumnRole::Number, Match::Equals, "no"},
    {ColumnRole::Number, Match::Equals, "nr"},
    {ColumnRole::Number, Match::Equals, "nummer"},
    {ColumnRole::Number, Match::Equals, "numero"},
    {ColumnRole::Id, Match::Equals, "id"},
    {ColumnRole::Id, Match::Contains, "transactionid"},
    {ColumnRole::Id, Match::Equals, "transid"},
    {ColumnRole::Id, Match::Equals, "fitid"},
    {ColumnRole::Id, Match::Equals, "referencenumber"},
    {ColumnRole::Id, Match::Equals, "refnr"},
    {ColumnRole::Id, Match::Equals, "volgnr"},
    {ColumnRole::Id, Match::Equals, "ndetransaction"},
    {ColumnRole::Id, Match::Equals, "nodetransaction"},
    {ColumnRole::Id, Match::Equals, "numerodetransaction"},
    {ColumnRole::Id, Match::Equals, "transactionnumber"},
    {ColumnRole::Id, Match::Equals, "transaktionsnummer"},
    {ColumnRole::Id, Match::Equals, "transactiereferentie"},
    {ColumnRole::Id, Match::Equals, "referenz"},
    {ColumnRole::Id, Match::Equals, "reference"},
    {ColumnRole::Id, Match::Equals, "referentie"},
    {ColumnRole::Id, Match::Equals, "referencia"},
    {ColumnRole::Id, Match::Equals, "riferimento"},
    {ColumnRole::Id, Match::Equals, "uniqueid"},
    {ColumnRole::Id, Match::Equals, "ref"},
    // status, our own R column, currency
    {ColumnRole::Status, Match::Contains, "status"},
    {ColumnRole::Status, Match::Contains, "statut"},
    {ColumnRole::Status, Match::Equals, "state"},
    {ColumnRole::Status, Match::Equals, "estado"},
    {ColumnRole::Status, Match::Equals, "stato"},
    {ColumnRole::Status, Match::Equals, "info"},
    {ColumnRole::Status, Match::Equals, "pending"},
    {ColumnRole::Reconciled, Match::Equals, "reconciled"},
    {ColumnRole::Reconciled, Match::Equals, "r"},
    {ColumnRole::Currency, Match::Equals, "currency"},
    {ColumnRole::Currency, Match::Equals, "currencycode"},
    {ColumnRole::Currency, Match::Equals, "wahrung"},
    {ColumnRole::Currency, Match::Equals, "waehrung"},
    {ColumnRole::Currency, Match::Equals, "devise"},
    {ColumnRole::Currency, Match::Equals, "munt"},
    {ColumnRole::Currency, Match::Equals, "moneda"},
    {ColumnRole::Currency, Match::Equals, "divisa"},
    {ColumnRole::Currency, Match::Equals, "moeda"},
    {ColumnRole::Currency, Match::Equals, "monn"},
    {ColumnRole::Currency, Match::Equals, "ccy"},
    {ColumnRole::Currency, Match::Equals, "cur"},
    {ColumnRole::Currency, Match::Equals, "mena"},
    {ColumnRole::Currency, Match::Equals, "deviza"},
    // who, and what for
    {ColumnRole::Payee, Match::Contains, "payee"},
    {ColumnRole::Payee, Match::Contains, "beneficiar"},
    {ColumnRole::Payee, Match::Contains, "beguenstigt"},
    {ColumnRole::Payee, Match::Contains, "begunstigt"},
    {ColumnRole::Payee, Match::Contains, "zahlungspflichtig"},
    {ColumnRole::Payee, Match::Contains, "auftraggeber"},
    {ColumnRole::Payee, Match::Contains, "empfanger"},
    {ColumnRole::Payee, Match::Contains, "empfaenger"},
    {ColumnRole::Payee, Match::Contains, "counterparty"},
    {ColumnRole::Payee, Match::Contains, "tegenpartij"},
    {ColumnRole::Payee, Match::Contains, "naam"},
    {ColumnRole::Payee, Match::Contains, "name"},
    {ColumnRole::Payee, Match::Contains, "tiers"},
    {ColumnRole::Payee, Match::Contains, "ordenante"},
    {ColumnRole::Payee, Match::Contains, "destinatario"},
    {ColumnRole::Payee, Match::Contains, "favorecido"},
    {ColumnRole::Payee, Match::Contains, "merchant"},
    {ColumnRole::Payee, Match::Contains, "payer"},
    {ColumnRole::Payee, Match::Contains, "gegenpartei"},
    {ColumnRole::Payee, Match::Contains, "protistrana"},
    {ColumnRole::Payee, Match::Contains, "nazev"},
    {ColumnRole::Payee, Match::Contains, "partner"},
    {ColumnRole::Payee, Match::Contains, "kedvezmenyezett"},
    {ColumnRole::Payee, Match::Contains, "nombre"},
    {ColumnRole::Payee, Match::Contains, "nome"},
    {ColumnRole::Payee, Match::Equals, "nom"},
    {ColumnRole::Memo, Match::Contains, "memo"},
    {ColumnRole::Memo, Match::Contains, "note"},
    {ColumnRole::Memo, Match::Contains, "comment"},
    {ColumnRole::Memo, Match::Contains, "bemerkung"},
    {ColumnRole::Memo, Match::Contains, "notiz"},
    {ColumnRole::Memo, Match::Contains, "remarque"},
    {ColumnRole::Memo, Match::Contains, "opmerking"},
    {ColumnRole::Memo, Match::Contains, "observac"},
    {ColumnRole::Memo, Match::Contains, "mitteilung"},
    {ColumnRole::Memo, Match::Contains, "poznamka"},
    {ColumnRole::Memo, Match::Contains, "kozlemeny"},
    {ColumnRole::Memo, Match::Contains, "message"},
    {ColumnRole::Memo, Match::Contains, "zprava"},
    {ColumnRole::Memo, Match::Equals, "nota"},
    {ColumnRole::Description, Match::Contains, "descr"},
    {ColumnRole::Description, Match::Contains, "detail"},
    {ColumnRole::Description, Match::Contains, "narrative"},
    {ColumnRole::Description, Match::Contains, "particular"},
    {ColumnRole::Description, Match::Contains, "verwendungszweck"},
    {ColumnRole::Description, Match::Contains, "vwz"},
    {ColumnRole::Description, Match::Contains, "libelle"},
    {ColumnRole::Description, Match::Contains, "omschrijving"},
    {ColumnRole::Description, Match::Contains, "mededeling"},
    {ColumnRole::Description, Match::Contains, "concepto"},
    {ColumnRole::Description, Match::Contains, "causale"},
    {ColumnRole::Description, Match::Contains, "descricao"},
    {ColumnRole::Description, Match::Contains, "historico"},
    {ColumnRole::Description, Match::Contains, "purpose"},
    {ColumnRole::Description, Match::Contains, "zweck"},
    {ColumnRole::Description, Match::Contains, "text"},
    {ColumnRole::Description, Match::Contains, "transaction"},
    {ColumnRole::Description, Match::Contains, "popis"},
};

// Both kinds of date face the same test in CheckedRole; which of the two a column finally becomes
// is settled in DecideLayout and FindDatesByContents.
bool IsDateRole(ColumnRole role) { return role == ColumnRole::Date || role == ColumnRole::ValueDate; }
// Balance counts as an amount role here, so an empty balance column keeps its role just as an
// empty debit or credit column does.
bool IsAmountRole(ColumnRole role) {
  return role == ColumnRole::Amount || role == ColumnRole::Debit || role == ColumnRole::Credit ||
         role == ColumnRole::Balance;
}

// Whether part is at least percent of whole, in whole numbers: 8 of 10 at 80 compares 800 with 800
// and passes, 7 of 10 does not. A whole of zero gives false, so an empty column is never mostly
// anything, and a caller may divide by whole after a true result.
bool Mostly(int part, int whole, int percent) { return whole > 0 && part * 100 >= whole * percent; }

// Counts cells with a date found either way, and asks for only half of them, because a header has
// already named the column. Without a header, FindDatesByContents asks for 80 percent and uses the
// stricter count.
bool HoldsDates(const ColumnStats& s) { return Mostly(s.foundDates, s.filled, 50); }
bool HoldsAmounts(const ColumnStats& s) { return Mostly(s.amounts, s.filled, 50); }
// The denominator is the filled cells, so rows that leave the direction blank do not count against
// the column.
bool HoldsIndicators(const ColumnStats& s) { return Mostly(s.debitWords + s.creditWords, s.filled, 80); }

// A header's role, kept only where the contents bear it out.
ColumnRole CheckedRole(ColumnRole role, const ColumnStats& s) {
  // None is not a refusal for good: the column stays unclaimed, and the searches by contents may
  // still give it another role. A date column without any filled cell also ends up here.
  if (IsDateRole(role)) return HoldsDates(s) ? role : ColumnRole::None;
  // Unlike debit and credit, an empty amount column loses its role. Were it kept, DecideLayout
  // would drop the debit and credit columns in favour of a column with nothing in it.
  if (role == ColumnRole::Amount) return HoldsAmounts(s) ? role : ColumnRole::None;
  // An empty Debit or Credit column is a statement without payments or without deposits.
  if (IsAmountRole(role)) return s.filled == 0 || HoldsAmounts(s) ? role : ColumnRole::None;
  // Some statements put the signed amount itself under a heading such as "Debit/Credit". Cells
  // like "D" and "C" keep the indicator role, cells like "-12.50" turn the column into the amount,
  // and anything else leaves it without a role.
  if (role == ColumnRole::Indicator) {
    if (HoldsIndicators(s)) return role;
    return HoldsAmounts(s) ? ColumnRole::Amount : ColumnRole::None;
  }
  // Roles such as payee, memo, number or account have no contents test and are taken on the
  // header's word. Ignored also passes through, so that DecideLayout can claim the column.
  return role;
}

// Maps a role to the layout field that holds its column index, so that DecideLayout can apply one
// first-come rule to them all. The pointer leads into the caller's layout. Null means the role has
// no single field: descriptions are kept in a list, and None and Ignored are not stored.
int* SingleSlot(CsvLayout& layout, ColumnRole role) {
  switch (role) {
    case ColumnRole::Date: return &layout.date;
    case ColumnRole::ValueDate: return &layout.valueDate;
    case ColumnRole::Amount: return &layout.amount;
    case ColumnRole::Debit: return &layout.debit;
    case ColumnRole::Credit: return &layout.credit;
    case ColumnRole::Indicator: return &layout.indicator;
    case ColumnRole::Balance: return &layout.balance;
    case ColumnRole::Number: return &layout.number;
    case ColumnRole::Payee: return &layout.payee;
    case ColumnRole::Memo: return &layout.memo;
    case ColumnRole::Status: return &layout.status;
    case ColumnRole::Id: return &layout.id;
    case ColumnRole::Reconciled: return &layout.reconciled;
    case ColumnRole::Account: return &layout.account;
    case ColumnRole::Currency: return &layout.currency;
    case ColumnRole::None:
    case ColumnRole::Ignored:
    case ColumnRole::Description: break;
  }
  return nullptr;
}

// The columns nothing has claimed yet, for the roles the contents give.
struct Claims {
  // One flag for each column, sized from the statistics in DecideLayout. A claimed column is left
  // out of every search by contents, even when its role was Ignored or its slot was already
  // filled.
  std::vector<bool> taken;
  // An index outside the columns counts as not free, so an unset index of -1 can be asked about.
  // Take has no such test and needs a valid column.
  bool Free(int column) const {
    return column >= 0 && column < static_cast<int>(taken.size()) && !taken[column];
  }
  void Take(int column) { taken[column] = true; }
};

// Fills whichever of the two date fields the headers left open, going from left to right.
// Afterwards a value date is never set without a date.
void FindDatesByContents(CsvLayout& layout, const std::vector<ColumnStats>& stats, Claims& claims) {
  // A statement whose only date heading is a value date still needs its main date: with date -1
  // and valueDate 2, date becomes 2 and valueDate is open again for the search below.
  if (layout.date < 0 && layout.valueDate >= 0) std::swap(layout.date, layout.valueDate);
  for (int c = 0; c < static_cast<int>(stats.size()) && (layout.date < 0 || layout.valueDate < 0); ++c) {
    // Nothing but the contents speaks for the column here, so 80 percent of its filled cells must
    // count in dates, not merely in foundDates. A description that mentions a date in each row is
    // thereby passed over.
    if (!claims.Free(c) || !Mostly(stats[c].dates, stats[c].filled, 80)) continue;
    (layout.date < 0 ? layout.date : layout.valueDate) = c;
    claims.Take(c);
  }
}

// A column of amounts by its contents alone: mostly amounts, written with decimals or signs,
// not a column of account or reference numbers.
bool LooksLikeAmounts(const ColumnStats& s) {
  // A single id-like cell rules the column out. Of the rest, 10 filled cells with 9 amounts and 5
  // decimals pass (900 against 800, then 500 against 450), while plain whole numbers such as 101,
  // 102, 103 fail both the decimals and the signs test.
  return Mostly(s.amounts, s.filled, 80) && s.idLike == 0 &&
         (Mostly(s.decimals, s.amounts, 50) || Mostly(s.signs, s.amounts, 50));
}

// Works only when the headers gave no amount, debit or credit column; a balance from the headers
// does not stop it. One matching column becomes the amount. Of several, the two leftmost are read
// either as a debit and credit pair or as an amount with its balance, depending on how full they
// are.
void FindAmountsByContents(CsvLayout& layout, const std::vector<ColumnStats>& stats, int rows,
                           Claims& claims) {
  // One known column is enough to stop the search, since a guessed amount beside a debit column
  // from the headers would mix two ways of reading the same row.
  if (layout.amount >= 0 || layout.debit >= 0 || layout.credit >= 0) return;
  std::vector<int> found;
  for (int c = 0; c < static_cast<int>(stats.size()); ++c) {
    if (claims.Free(c) && LooksLikeAmounts(stats[c])) found.push_back(c);
  }
  if (found.empty()) return;
  if (found.size() == 1) {
    layout.amount = found[0];
    claims.Take(found[0]);
    return;
  }
  // For 100 rows the limit below is 100 * 11 / 10 + 1 = 111. Columns with 70 and 30 filled cells
  // make 100 and are a debit and credit pair; two full columns make 200 and are amount and
  // balance. The added 1 leaves slack in short statements, where a tenth rounds down to nothing: 5
  // rows allow 6.
  const ColumnStats& a = stats[found[0]];
  const ColumnStats& b = stats[found[1]];
  // Two columns that together fill each row about once are payments and deposits; two that
  // fill every row are an amount and a running balance.
  if (a.filled + b.filled <= rows * 11 / 10 + 1) {
    // Payments are the many (or the negative) ones.
    const bool firstIsDebit = a.negatives != b.negatives ? a.negatives > b.negatives : a.filled >= b.filled;
    // The count of negatives decides first, and the count of filled cells only when the negatives
    // are equal. With 70 and 30 unsigned cells the first column is the debit; if only the second
    // column has negatives, the second is. A full tie goes to the left column.
    layout.debit = firstIsDebit ? found[0] : found[1];
    layout.credit = firstIsDebit ? found[1] : found[0];
  } else {
    // Amounts normally stand left of the balance. The order is turned round only when the left
    // column has no negative at all and the right one has some, as with 1500.00 and 1450.00 beside
    // 20.00 and -50.00.
    const bool swap = a.negatives == 0 && b.negatives > 0;
    layout.amount = swap ? found[1] : found[0];
    // A balance named by a header stays in place. The column found here is then left without a
    // role, but it is still claimed below so that no later search picks it up.
    if (layout.balance < 0) layout.balance = swap ? found[0] : found[1];
  }
  claims.Take(found[0]);
  claims.Take(found[1]);
}

void FindIndicatorByContents(CsvLayout& layout, const std::vector<ColumnStats>& stats, Claims& claims) {
  // A direction is only of use beside a single amount column, so this must run after the search
  // for amounts. Debit and credit columns already tell the direction by themselves.
  if (layout.amount < 0 || layout.indicator >= 0) return;
  for (int c = 0; c < static_cast<int>(stats.size()); ++c) {
    const ColumnStats& s = stats[c];
    // Stricter than the test under a header: 90 percent, and both directions must occur. With 100
    // filled cells, 60 debit and 35 credit words pass; a column that says "C" in every row does
    // not, as it could just as well be a code.
    if (claims.Free(c) && Mostly(s.debitWords + s.creditWords, s.filled, 90) && s.debitWords > 0 &&
        s.creditWords > 0) {
      layout.indicator = c;
      claims.Take(c);
      return;
    }
  }
}

// Picks the free column with the longest text on average as the description. It has to come last,
// when dates, amounts and indicator have been claimed. A memo column from the headers does not
// stop it, but a payee or a description does.
void FindTextByContents(CsvLayout& layout, const std::vector<ColumnStats>& stats, Claims& claims) {
  if (layout.payee >= 0 || !layout.description.empty()) return;
  int best = -1;
  long long bestLength = 0;
  for (int c = 0; c < static_cast<int>(stats.size()); ++c) {
    const ColumnStats& s = stats[c];
    if (!claims.Free(c) || !Mostly(s.letters, s.filled, 50)) continue;
    // The division is sound because Mostly has already turned away a column without filled cells.
    // Lengths are in bytes, so accented letters may weigh more than one.
    const long long average = s.length / s.filled;
    // Only a longer average replaces the best so far, so the leftmost column wins a tie. An
    // average of 24 beats a column of three-letter codes, and any candidate beats the initial 0
    // because filled cells have at least one byte.
    if (average > bestLength) best = c, bestLength = average;
  }
  if (best >= 0) {
    layout.description.push_back(best);
    claims.Take(best);
  }
}

}  // namespace

// Folds the header, drops its spaces and walks HEADER_RULES from the top. "Date de valeur" becomes
// "datedevaleur" and meets "valeur" before "date", so it is a value date. "iban" alone is the
// account, whereas a longer heading containing it falls to the later Ignored rule.
ColumnRole RoleOfHeader(std::string_view header) {
  std::string compact = FoldedWords(header);
  compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
  if (compact.empty()) return ColumnRole::None;
  for (const HeaderRule& rule : HEADER_RULES) {
    const bool fits =
        rule.match == Match::Equals ? compact == rule.text : compact.find(rule.text) != std::string::npos;
    if (fits) return rule.role;
  }
  // An unknown header gets the same answer as an explicit None rule: the contents decide. Ignored
  // differs in that it keeps the column away from them.
  return ColumnRole::None;
}

// Returns -1 for a debit, 1 for a credit and 0 for anything else. ColumnStats::Add calls it for
// each filled cell, which is why the cheap tests come before the folding.
int IndicatorDirection(std::string_view value) {
  const std::string_view trimmed = Trimmed(value);
  if (trimmed == "-") return -1;
  if (trimmed == "+") return 1;
  // Every indicator word begins with one of these letters; most cells do not.
  if (trimmed.empty() || trimmed.size() > 8 ||
      std::string_view("aAbBcCdDhHsS").find(trimmed[0]) == std::string_view::npos) {
    // A new word in the lists below must also get past this test: its first letter has to be in
    // the set in both cases, and it may have at most 8 bytes.
    return 0;
  }
  const std::string word = FoldedWords(trimmed);
  // The single letters cover D and C as well as the German S and H (Soll, Haben); "af" and "bij"
  // are the Dutch pair.
  static const char* const DEBITS[] = {"d", "dr", "debit", "debet", "s", "soll", "af"};
  static const char* const CREDITS[] = {"c", "cr", "credit", "h", "haben", "bij"};
  for (const char* debit : DEBITS) {
    // The whole word must match. "Deposit" passes the first-letter test but equals no entry, so it
    // gives 0 and is not taken for a debit because of its "d".
    if (word == debit) return -1;
  }
  for (const char* credit : CREDITS) {
    if (word == credit) return 1;
  }
  return 0;
}

// Searches for a pending word anywhere in the status, after removing the spaces. "En cours" is
// therefore listed as "encours", and new entries must be written in the same folded form without
// spaces.
bool IsPendingStatus(std::string_view value) {
  std::string compact = FoldedWords(value);
  compact.erase(std::remove(compact.begin(), compact.end(), ' '), compact.end());
  static const char* const PENDING[] = {"pending",     "vorgemerkt",    "ausstehend",   "attente",
                                        "encours",     "inbehandeling", "pendiente",    "sospeso",
                                        "pendente",    "notbooked",     "nichtgebucht", "unposted",
                                        "provisional", "authorized",    "authorised"};
  for (const char* word : PENDING) {
    if (compact.find(word) != std::string::npos) return true;
  }
  return false;
}

// Adds one cell to the counts of its column. Blank cells leave no trace, so the shares that Mostly
// computes are shares of the filled cells. A cell can count in several ways at once, for instance
// as letters and as a debit word.
void ColumnStats::Add(std::string_view cell) {
  cell = Trimmed(cell);
  if (cell.empty()) return;
  ++filled;
  length += static_cast<long long>(cell.size());
  // An empty first can stand for "no cell yet" because blank cells have already returned. Once a
  // differing cell clears constant, nothing here sets it again.
  if (first.empty()) {
    first = std::string(cell);
  } else if (constant && cell != first) {
    constant = false;
  }
  // Bytes from 0x80 up count as letters, so text in accented or non-Latin script is still
  // recognised as text.
  bool letter = false, digitsOnly = true;
  for (const char c : cell) {
    letter =
        letter || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
    digitsOnly = digitsOnly && c >= '0' && c <= '9';
  }
  letters += letter;
  // Digits alone, either ten or more or with a leading zero: "1234567890" and "0012" look like
  // account or reference numbers, "123456789" and a lone "0" do not. LooksLikeAmounts rejects a
  // column on the first such cell.
  idLike += digitsOnly && (cell.size() > 9 || (cell.size() > 1 && cell[0] == '0'));
  const int direction = IndicatorDirection(cell);
  debitWords += direction < 0;
  creditWords += direction > 0;

  WrittenDate date;
  // The strict search goes first, and the looser one runs only when it fails. foundDates counts
  // both results, dates only the strict one, and either feeds the vote on the date order.
  const bool whole = FindDate(cell, true, date);
  if (whole || FindDate(cell, false, date)) {
    ++foundDates;
    dates += whole;
    dateVote.Add(date);
    // A cell that is a date as a whole is done. Going on could count its digits and points as an
    // amount and distort the vote on the decimal mark.
    if (whole) return;
  }
  WrittenAmount amount;
  if (!ReadAmount(cell, amount)) return;
  ++amounts;
  decimalVote.Add(amount);
  // Either both marks occur, as in "1.234,56", or one or two digits follow the last mark, as in
  // "12.5". In "1,234" three digits follow the only mark, which may just as well group thousands,
  // so it does not count.
  const bool hasDecimals =
      (amount.points > 0 && amount.commas > 0) ||
      (amount.lastMark != 0 && amount.digitsAfterLast >= 1 && amount.digitsAfterLast <= 2);
  decimals += hasDecimals;
  // An amount without any digit from 1 to 9 is zero and counts as neither negative nor positive. A
  // column filled up with "0.00" therefore does not sway the comparisons of signs.
  const bool zero = amount.number.find_first_of("123456789") == std::string::npos;
  negatives += amount.negative && !zero;
  positives += !amount.negative && !zero;
  signs += amount.text.size() != amount.number.size();
}

// Headers speak first, each checked against its column, and the contents then fill what is still
// open. With no header roles at all, the contents decide everything. A negative index in the
// layout means that no column has that role. The order of the four searches matters, since each
// one claims columns and so narrows the choice for the next.
CsvLayout DecideLayout(const std::vector<ColumnRole>& headerRoles, const std::vector<ColumnStats>& stats,
                       int rows) {
  CsvLayout layout;
  Claims claims;
  claims.taken.assign(stats.size(), false);
  for (std::size_t c = 0; c < headerRoles.size() && c < stats.size(); ++c) {
    const int column = static_cast<int>(c);
    ColumnRole role = CheckedRole(headerRoles[c], stats[c]);
    if (role == ColumnRole::None) continue;
    // Claimed before the role is stored, so that Ignored columns and second candidates for a
    // filled slot are also kept from the searches by contents.
    claims.Take(column);
    if (role == ColumnRole::Description) {
      layout.description.push_back(column);
      continue;
    }
    // A second plain date column beside the first (Transaction Date, Post Date) is the later one.
    if (role == ColumnRole::Date && layout.date >= 0 && layout.valueDate < 0) role = ColumnRole::ValueDate;
    int* slot = SingleSlot(layout, role);
    // The leftmost column of a role keeps the slot. A third date column, for example, finds both
    // date fields filled and is dropped, though it remains claimed.
    if (slot != nullptr && *slot < 0) *slot = column;
  }
  // One signed amount column is read before a pair of debit and credit columns beside it.
  if (layout.amount >= 0) layout.debit = layout.credit = -1;
  // Debit and credit columns given up just above are still claimed, and the amount that replaced
  // them makes FindAmountsByContents return at once, so they cannot come back.
  FindDatesByContents(layout, stats, claims);
  FindAmountsByContents(layout, stats, rows, claims);
  FindIndicatorByContents(layout, stats, claims);
  FindTextByContents(layout, stats, claims);
  // Records whether payments are mostly written with a minus. A debit column with 40 negatives and
  // 2 positives gives true, one with 42 unsigned amounts gives false; zeros are in neither count.
  if (layout.debit >= 0)
    layout.debitAsWritten = stats[layout.debit].negatives > stats[layout.debit].positives;
  // Several description columns: one that is the same on every row says nothing of the row.
  if (layout.description.size() > 1) {
    std::vector<int> kept;
    for (const int c : layout.description) {
      // A column with a single filled cell is constant only for want of a second one, so it is
      // kept.
      if (!(stats[c].constant && stats[c].filled > 1)) kept.push_back(c);
    }
    // If every description column is constant, the list stays as it was, since a repeated text is
    // better than none.
    if (!kept.empty()) layout.description = kept;
  }
  return layout;
}
