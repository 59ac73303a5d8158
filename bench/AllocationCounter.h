#pragma once

// Every heap allocation of the benchmark process is counted, so a frame can show that it
// allocates nothing.
long long AllocationCount();
