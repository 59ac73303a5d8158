#pragma once

// A rate measured as successes in trials, with its 95 % Wilson score interval: the interval
// that, unlike the plain estimate plus or minus two standard errors, stays within 0 and 1 and
// keeps its coverage near them (a level won 800 times out of 800 is not certain).
struct RateInterval {
    double rate = 0;
    double low = 0;
    double high = 1;

    // No trials: nothing is known, 0 to 1.
    static RateInterval Wilson(int successes, int trials);
};
