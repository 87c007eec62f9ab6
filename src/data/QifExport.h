// The register as a QIF bank file: what other finance programs import.
#pragma once
#include <string>

#include "data/ExportText.h"

class TransactionList;

// How the texts are written: UTF-8, what current programs read, or Windows-1252 as stored, for
// older programs that read nothing else.
enum class QifText { Utf8, Windows1252 };

// An account block (!Account, N the account's name, TBank, ^) so that an importer knows which
// account the rows belong to, then "!Type:Bank" and per row ForEachExportedRow gives that has a
// date: D (MM/DD/YYYY), T (signed amount), N (when there is a number), P, CX (reconciled) and ^.
// CR LF line ends, no byte-order mark; a line break in a text becomes a space. A row without a
// date is left out: a QIF record needs one. accountName is in Windows-1252, as stored.
ExportFile QifExport(const TransactionList& list, const std::string& accountName, QifText text);
