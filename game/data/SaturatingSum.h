#pragma once

#include <string_view>

// The one sum for balances and experience: `value` + `change` (a debit is a negative change),
// stopped at the int range instead of wrapping round. A sum that stops logs it, naming `what`.
int SaturatingSum(int value, int change, std::string_view what);
