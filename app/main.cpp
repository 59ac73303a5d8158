#include <CLI/CLI.hpp>

#include <cstdio>
#include <string>

#include "app/headless/HeadlessRunner.h"
#include "engine/store/KeyValueStore.h"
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
    std::uint64_t seed = 0;
    cli.add_flag("--headless", headless, "run without window or audio, at a fixed step");
    cli.add_option("--script", script, "scenario script to run (headless)");
    cli.add_option("--data-dir", dataDirectory, "where the profile, history and logs are kept");
    cli.add_option("--content", contentDirectory, "read the game's content from this folder");
    auto* seedOption = cli.add_option("--seed", seed, "seed of the shared random generator");
    CLI11_PARSE(cli, argc, argv);

    if (!dataDirectory.empty()) engine::AppPaths::SetDataDirectory(dataDirectory);
    if (!contentDirectory.empty()) engine::AppPaths::SetContentDirectory(contentDirectory);
    engine::Log::SetFile(engine::AppPaths::DataFile("sniper.log"));
    sdk::Attribution::Configure(engine::AppPaths::ContentDirectory() + "/settings/attribution.json");
    RegisterGameTypes();

    if (!headless) {
        std::fputs("sniper: the window front end is not built yet; run with --headless --script FILE\n", stderr);
        return 2;
    }
    if (script.empty()) {
        std::fputs("sniper: --headless needs --script FILE\n", stderr);
        return 2;
    }
    HeadlessOptions options;
    options.scriptPath = script;
    if (*seedOption) options.seed = seed;
    const int result = RunHeadless(options);
    engine::Prefs::Close();
    return result;
}
