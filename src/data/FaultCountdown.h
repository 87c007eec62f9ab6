// The countdown of an injected test fault: the n-th call from now (1 = the next one) fails.
#pragma once

// Counts the fault down; true when this call is the one that must fail. 0 or less: no fault.
inline bool FaultHits(int& countdown) {
  if (countdown <= 0) return false;
  return --countdown == 0;
}
