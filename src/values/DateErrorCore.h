// The texts of the "Incorrect Date Format" message: the list of accepted forms put into the
// template of the place where the date was typed.
#pragma once
#include <cstddef>
#include "values/DateEntry.h"

enum DateErrorVariant {
  DATE_ERROR_REGISTER = 0,  // a row's date in the register ("... Or delete this transaction.")
  DATE_ERROR_STATEMENT = 1,  // the statement date of a new account
  DATE_ERROR_RANGE_FROM = 2,  // the "Range From" date of the Print Range dialog
  DATE_ERROR_RANGE_TO = 3,  // the "Range To" date of the Print Range dialog
};

constexpr const char* DATE_ERROR_TITLE = "Incorrect Date Format";
constexpr std::size_t DATE_ERROR_TEXT_SIZE = 512;
using DateErrorText = char[DATE_ERROR_TEXT_SIZE];

// The template of a variant with helpText filled in; an unknown variant uses the register's.
void BuildDateErrorText(int variant, const char* helpText, DateErrorText& out);
// The same with the help of g_DateEntry (today's date as the example).
void BuildDateErrorText(int variant, DateErrorText& out);
