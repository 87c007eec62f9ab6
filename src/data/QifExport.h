// The register as a QIF bank file: what other finance programs import.
#pragma once
#include <string>

class TransactionList;

// Every row of list in register order, whatever its view: "!Type:Bank", then per dated row
// D (MM/DD/YYYY), T (signed amount), N (when there is a number), P, CX (reconciled) and ^,
// CR LF line ends, texts in Windows-1252 as stored. A row without a date is left out.
std::string QifExport(const TransactionList& list);
