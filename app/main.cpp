/*
 * Reads the command line with CLI11 and hands the run to one of three runners: RunAutoplay,
 * RunHeadless or RunWindow. Flags that do not go together are refused with a line on stderr and
 * exit code 2 before a runner starts. The folders are set first, then the log opens and the game's
 * types are registered, and only then is the runner chosen. The runner's result becomes the exit
 * code once the preferences are closed.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "app/headless/ScriptParser.h"
#include "app/headless/autoplay/AutoplayOptions.h"
#include "app/headless/autoplay/CampaignAutoplay.h"
#include "app/window/WindowApp.h"
#include "engine/prefs/KeyValueStore.h"
#include "engine/system/AppPaths.h"
#include "engine/system/Log.h"
#include "game/GameTypes.h"
#include "sdk/attribution/Attribution.h"

int main(int argc, char** argv) {
    CLI::App cli{"sniper: a sniper game"};
    bool headless = false;
    std::string script;
    std::string dataDirectory;
    std::string contentDirectory;
    // Kept as text so that the check on the option and the later conversion go through the same
    // ScriptParser::ParseSeed.
    std::string seed;
    WindowOptions window;
    cli.add_flag("--headless", headless, "run without window or audio, at a fixed step");
    cli.add_option("--script", script, "scenario script to run (headless, or in the window before --frames)");
    // The option pointers are kept because the string alone cannot tell a flag that was not given
    // from one given an empty name; `*option` is true only when it was on the command line.
    auto* dataOption = cli.add_option("--data-dir", dataDirectory, "where the profile, history and logs are kept");
    auto* contentOption = cli.add_option("--content", contentDirectory, "read the game's content from this folder");
    // The same numbers as a script's `seed`.
    auto* seedOption = cli.add_option("--seed", seed, "seed of the shared random generator (0 to 2^64-1)")
                           ->check(CLI::Validator(
                               [](const std::string& text) {
                                   // CLI11 takes an empty string from a validator as a pass, and
                                   // anything else as the message to show.
                                   return ScriptParser::ParseSeed(text) ? "" : "not a whole number from 0 to 2^64-1";
                               },
                               "SEED"));
    AutoplayOptions::Words autoplay;
    auto* autoplayOption =
        cli.add_option("--autoplay", autoplay.mode,
                       "headless: play the campaign by itself (campaign), merge reports (merge), play duels (duel) "
                       "or a whole career (career)");
    cli.add_option("--skill", autoplay.skill, "autoplay: the player's skill, 2 a novice, 1 average, 0.3 an expert (default 1)");
    cli.add_option("--runs", autoplay.runs, "autoplay: attempts per level, or duels (default 20)");
    cli.add_option("--levels", autoplay.levels, "autoplay campaign: only the levels A-B");
    cli.add_option("--room", autoplay.room, "autoplay duel: the room's id, 1 to 5");
    cli.add_option("--hours", autoplay.hours, "autoplay career: the game hours to play");
    cli.add_option("--rifle", autoplay.rifle, "autoplay duel: the rifle's index, 0 to 9 (default 1, the Kar98K)");
    cli.add_option("--scope", autoplay.scope, "autoplay duel: the best scope's index, 0 to 4 (default 0, the red dot)");
    cli.add_option("--report", autoplay.report, "autoplay: the report's CSV file (the picture goes beside it)");
    // Without leading dashes this is a positional argument: bare words on the command line, such
    // as a.csv b.csv, gather here.
    cli.add_option("parts", autoplay.parts, "autoplay merge: the reports to merge");
    cli.add_option("--screenshot", window.screenshotPath, "write the last frame as PNG to this file, then exit");
    cli.add_option("--frames", window.frames, "run this many frames of 1/60 s after the script, then exit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--width", window.window.width, "window width in points")->check(CLI::Range(64, 16384));
    cli.add_option("--height", window.window.height, "window height in points")->check(CLI::Range(64, 16384));
    cli.add_flag("--fullscreen", window.window.fullscreen, "start full screen (F11 or Alt+Enter toggles)");
    // The flag says "no" while the window's option says "yes", so it is read into its own variable
    // and turned round when the window's options are filled in.
    bool noVsync = false;
    cli.add_flag("--no-vsync", noVsync, "do not wait for the display between frames");
    cli.add_option("--frame-log", window.frameLogPath, "write the frame times and memory of the run to this file");
    // CLI11 throws for --help as well as for mistakes, so both leave through the catch below,
    // where exit prints the help or the error.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& parseError) {
        // --help is answered with 0; every mistake in the command is 2, as the checks below give.
        return cli.exit(parseError) == 0 ? 0 : 2;
    }

    // An empty name is a mistake in the command, not a wish for the default folder.
    for (const auto& [option, folder] : {std::pair{dataOption, &dataDirectory}, std::pair{contentOption, &contentDirectory}})
        if (*option && folder->empty()) {
            std::fprintf(stderr, "sniper: %s needs a folder, not an empty name\n", option->get_name().c_str());
            return 2;
        }
    // Both folders must be set before anything asks AppPaths for a path; the log just below is the
    // first to do so.
    if (!dataDirectory.empty()) engine::AppPaths::SetDataDirectory(dataDirectory);
    if (!contentDirectory.empty()) engine::AppPaths::SetContentDirectory(contentDirectory);
    engine::Log::SetFile(engine::AppPaths::DataFile("sniper.log"));
    // An installed game finds its content by itself: the log says which folder it took.
    engine::Log::Info("content from " + engine::AppPaths::ContentDirectory());
    sdk::Attribution::Configure();
    RegisterGameTypes();

    if (*autoplayOption && !headless) {
        std::fputs("sniper: --autoplay runs headless; add --headless\n", stderr);
        return 2;
    }
    // --rifle 3 without --autoplay stops here instead of being silently ignored. Only the first
    // such flag is named.
    if (const auto stray = AutoplayOptions::FirstFlagGiven(autoplay); stray && !*autoplayOption) {
        std::fprintf(stderr, "sniper: %s is for --autoplay\n", stray->c_str());
        return 2;
    }
    int result = 0;
    if (headless) {
        // --frames 0 passes here, since only a count above zero asks for frames in the window.
        if (!window.screenshotPath.empty() || window.frames > 0) {
            std::fputs("sniper: --screenshot and --frames draw in the window; drop --headless\n", stderr);
            return 2;
        }
        // Autoplay comes before the check for a script, as it is the one headless run that needs
        // none.
        if (*autoplayOption) {
            if (!script.empty()) {
                std::fputs("sniper: --autoplay plays by itself; drop --script\n", stderr);
                return 2;
            }
            // The seed is the whole program's flag; the autoplay checks that its mode takes one.
            if (*seedOption) autoplay.seed = seed;
            std::string error;
            // Read turns the words into checked options, or gives nothing and puts the reason in
            // `error`.
            auto options = AutoplayOptions::Read(autoplay, error);
            if (!options) {
                std::fprintf(stderr, "sniper: %s\n", error.c_str());
                return 2;
            }
            result = RunAutoplay(*options);
            // This branch returns by itself, so it has to close the preferences too; the close at
            // the end of main is not reached from here.
            engine::Prefs::Close();
            return result;
        }
        if (script.empty()) {
            std::fputs("sniper: --headless needs --script FILE or --autoplay\n", stderr);
            return 2;
        }
        HeadlessOptions options;
        options.scriptPath = script;
        // The option's check has already passed this text, so ParseSeed yields a number. Without
        // --seed the field is left as HeadlessOptions sets it.
        if (*seedOption) options.seed = ScriptParser::ParseSeed(seed);
        result = RunHeadless(options);
    } else {
        // An empty script path is allowed here, unlike in a headless run: the window can open
        // without a scenario.
        window.scriptPath = script;
        window.window.vsync = !noVsync;
        if (*seedOption) window.seed = ScriptParser::ParseSeed(seed);
        result = RunWindow(window);
    }
    // Closed only after the runner has returned, since the run may use the store until its end.
    // The refusals above skip this, as no runner has started by then.
    engine::Prefs::Close();
    return result;
}
