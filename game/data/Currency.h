#pragma once

// The two balances of the profile.
enum class Currency { Coins, Diamonds };
