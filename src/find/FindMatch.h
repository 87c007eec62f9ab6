// Matching for Find: case folding of a to z, the search of a field text from a position, the
// whole-word test, and the five texts of a row that Find searches (as the register shows them).
#pragma once
#include <string_view>

#include "data/TransactionRecord.h"

class DateEntry;

// Field indexes of the register grid that Find searches, and the "row done" value.
constexpr int FIND_DATE_FIELD = 1;
constexpr int FIND_NUM_FIELD = 2;
constexpr int FIND_DESCRIPTION_FIELD = 3;
constexpr int FIND_PAYMENT_FIELD = 4;
constexpr int FIND_DEPOSIT_FIELD = 5;
constexpr int FIND_ROW_DONE = 7;

// Position of the first occurrence of search in field that begins at or after from, or -1
// (also when from is at or past the end of field). Without matchCase the letters a to z count
// as A to Z on both sides; every other byte is compared as it is.
int FindFrom(std::string_view field, std::string_view search, int from, bool matchCase);

// Whether the occurrence of search at position in field stands as a whole word: an ASCII
// letter or digit at either end of search needs a non-word character (or the field's edge)
// beside it. Compares the texts as they are, not folded.
bool IsWholeWord(std::string_view field, std::string_view search, int position);

// Whether search can occur in the text of a finite amount, which holds only digits, a point,
// commas and a minus sign: a search with any other character skips formatting the amounts.
bool MayOccurInAmountText(std::string_view search);

// What a search text can occur in, decided once per search rather than once per row.
struct SearchReach {
  bool inAmounts = true;  // MayOccurInAmountText
  bool onlyDateCharacters = true;  // digits and slashes only: may occur in any date shown
};
SearchReach ReachOf(std::string_view search);
// Whether the search whose reach this is can occur in the date text shown for this key: a key of
// eight digits shows only digits and slashes, so a search with any other character needs no date
// formatted.
bool MayOccurInDateText(const SearchReach& reach, const TransactionRecord& record);

// Room for the texts Find formats itself: a date or an amount with its commas.
constexpr std::size_t SEARCH_TEXT_SIZE = 96;
using SearchTextBuffer = char[SEARCH_TEXT_SIZE];

// The text Find searches in one field of a row: the date in the current format, Num and
// Description as stored, Payment and Deposit as "%1.2f" with thousands commas ("0.00" for
// none). Empty for any other field index. The text lives in buffer (or in static storage).
std::string_view FieldSearchText(const TransactionRecord& record, int field, const DateEntry& dates,
                                 SearchTextBuffer& buffer);
