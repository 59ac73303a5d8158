/*
 * Reads the script, plays it on a fresh game and turns the outcome into an exit code. A script
 * that cannot be read ends the run before a game is started.
 */
#include "app/headless/HeadlessRunner.h"

#include "app/headless/HeadlessGame.h"
#include "app/headless/ScriptFile.h"

namespace {

constexpr int kAllHeld = 0;
constexpr int kCheckFailed = 1;
constexpr int kBadScript = 2;
constexpr int kCannotStart = 3;

}  // namespace

int RunHeadless(const HeadlessOptions& options) {
    std::ostream& errors = *options.errors;
    const auto script = ScriptFile::Read(options.scriptPath, errors);
    if (!script) return kBadScript;

    // Declared outside the block to outlive the game, which shuts down at the closing brace,
    // before the flush and the report.
    std::optional<ScriptError> failure;
    {
        HeadlessGame game(options.seed, *options.output);
        if (!game.started()) {
            errors << "the game cannot start: " << game.startError() << '\n';
            return kCannotStart;
        }
        failure = game.runner().Run(script->commands);
    }
    options.output->flush();
    if (failure) {
        ScriptFile::Report(errors, options.scriptPath, *failure);
        return kCheckFailed;
    }
    return kAllHeld;
}
