#pragma once

// What a game stopped in the middle of a payment left behind, settled at the next start, once
// the main menu is up: the fee of a duel that was never settled is given back, a wheel prize
// drawn for a paid spin is paid, and purchases the store completed are delivered. (A settled
// duel whose history row had not reached the file is written as the menu reads the history.)
class UnfinishedPayments {
public:
    static void Settle();
};
