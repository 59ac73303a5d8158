#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ShippedGameTest.h"
#include "app/headless/HeadlessGame.h"
#include "app/headless/ScreenLayoutCheck.h"
#include "app/headless/ScriptParser.h"
#include "support/app/GameScreens.h"
#include "uifw/text/Translations.h"

namespace {

// Every screen of the game, opened as the game opens it at each window size, keeps the layout's
// rules (uifw::LayoutCheck): its texts fit, its controls neither overlap nor leave the screen,
// and its popups lie above every HUD and view, in every shipped language. Each fault is named
// with its language, screen and size.
class LayoutCheckTest : public ShippedGameTest, public testing::WithParamInterface<GameScreen> {
protected:
    // The screen opened afresh on a window of that size, in that language: the faults the check
    // finds there.
    std::vector<std::string> FaultsAt(const GameScreen& screen, engine::Vector2 size, const std::string& language) {
        const TempDir data{"sniper-layout-data"};
        engine::AppPaths::SetDataDirectory(data.Path().string());
        std::ostringstream output;
        HeadlessGame game(1, output);
        if (!game.started()) return {"the game did not start: " + game.startError()};
        const ParsedScript parsed = ScriptParser::Parse("set LanguageSetting.Language \"" + language + "\"\n" +
                                                        OpeningAt(screen, size) + "frames 2\n");
        if (parsed.error)
            return {"line " + std::to_string(parsed.error->line) + " of the opening: " + parsed.error->reason};
        if (const auto failed = game.runner().Run(parsed.commands))
            return {"line " + std::to_string(failed->line) + " of the opening: " + failed->reason};
        std::vector<std::string> faults = check_.Run(screen.name, size);
        for (std::string& fault : faults) fault = language + ": " + fault;
        return faults;
    }

    ScreenLayoutCheck check_;
};

TEST_P(LayoutCheckTest, KeepsTheLayoutRulesAtEveryWindowSizeInEveryLanguage) {
    for (const std::string& language : uifw::Translations::Shipped())
        for (const engine::Vector2 size : kLayoutSizes)
            for (const std::string& fault : FaultsAt(GetParam(), size, language)) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckTest, testing::ValuesIn(GameScreens()),
                         [](const testing::TestParamInfo<GameScreen>& info) { return CaseNameOf(info.param.name); });

}  // namespace
