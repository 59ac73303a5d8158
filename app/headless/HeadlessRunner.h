#pragma once

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

// Runs a scenario script against the game, headless and at a fixed step. The game is started
// as always (the main menu first); at the end it is shut down as on quit, so what is saved on
// destruction is written.
struct HeadlessOptions {
    std::string scriptPath;
    std::optional<std::uint64_t> seed;
    std::ostream* output = &std::cout;  // what `get` and `tree` print
    std::ostream* errors = &std::cerr;  // why a run failed
};

// Exit codes: 0 every check held; 1 a check failed (the script's file and line and the reason
// are printed); 2 the script cannot be read or parsed (with its line); 3 the game cannot start.
int RunHeadless(const HeadlessOptions& options);
