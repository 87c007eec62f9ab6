// The values an OFX leaf element holds: its dates, its amounts and the character references in
// its text, read as banks write them rather than only as the standard allows.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Largest balance, in cents, that a statement may state (beyond it the balance is left out).
constexpr std::int64_t OFX_BALANCE_LIMIT_CENTS = 999999999999999;

// A DTPOSTED-style value: YYYYMMDD[HHMMSS[.XXX]][[+-H[H][.MM][:TZ]]], spaces around it allowed.
// The date is taken as written: a time zone moves nothing. On success key holds "YYYYMMDD" and
// the result is empty; otherwise the result says why the value is no date.
std::string ParseOfxDate(std::string_view text, std::string& key);

// A TRNAMT-style value: an optional sign, digits and a decimal point or comma with at most two
// decimals ("-19,78", "+150,00", "-.50"), spaces around it allowed. A value written with both marks
// ("1,234.56", "1.234,56") reads its last mark as the decimal one when the others group thousands.
// On success cents holds the value and the result is empty; otherwise the result says why not.
// usedComma tells whether the decimal mark was a comma.
std::string ParseOfxAmount(std::string_view text, std::int64_t limitCents, std::int64_t& cents,
                           bool& usedComma);

// Replaces &amp; &lt; &gt; &quot; &apos; &nbsp; and &#NN; / &#xHH; by their characters (UTF-8);
// anything else, a raw '&' among it, stays as written. References 128..159 are read as
// Windows-1252, as every browser does, since that is what a bank writing them meant.
std::string DecodeOfxReferences(std::string_view text);
