// The "Incorrect Date Format" texts: the template of each variant filled with the list of
// accepted date forms.
#include "values/DateErrorCore.h"

#include "base/BoundedText.h"

// Puts a list of accepted date forms into one of four message templates; the shorter overload
// takes the list from g_DateEntry, so it follows the order set there, and passes it to the longer
// one.
void BuildDateErrorText(int variant, const char* helpText, DateErrorText& out) {
  if (helpText == nullptr) helpText = "";
  switch (variant) {
    case DATE_ERROR_STATEMENT:
      FormatText(out, "Enter a valid date in one of the following formats: \n\n%s", helpText);
      break;
    case DATE_ERROR_RANGE_FROM:
      FormatText(out, "Enter a valid \"Range From\" date in one of the following formats: \n\n%s", helpText);
      break;
    case DATE_ERROR_RANGE_TO:
      FormatText(out, "Enter a valid \"Range To\" date in one of the following formats: \n\n%s", helpText);
      break;
    case DATE_ERROR_REGISTER:
    default:
      FormatText(out,
                 "Enter a valid date in one of the following formats: \n\n%s\n\nOr delete this transaction.",
                 helpText);
      break;
  }
}

void BuildDateErrorText(int variant, DateErrorText& out) {
  // At most 255 characters of help plus the register template's 83, the longest, make 338, which
  // fits the 512 of DateErrorText.
  DateHelpText help;
  g_DateEntry.BuildDateHelp(help);
  BuildDateErrorText(variant, help, out);
}
