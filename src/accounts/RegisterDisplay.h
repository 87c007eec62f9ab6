// Steps that creating and opening an account share: switching to the Current view with its menu
// check mark, and telling the user about balances beyond the display limit.
#pragma once

// The Current view, with the check mark on "&Current" and none on "&All".
void SelectCurrentView();

// For a non-zero result of RecomputeBalances: closes the Find dialog and shows its message.
void ReportBalanceResult(int result);
