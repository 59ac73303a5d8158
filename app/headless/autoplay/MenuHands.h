#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class World;
}
namespace uifw {
class Popup;
}

// The autoplay's hands on the game: frames stepped at the runner's fixed step and counted,
// buttons pressed as soon as they take a finger (a screen that is still showing may not yet), and
// cards put away as a player closes them.
class MenuHands {
public:
    explicit MenuHands(engine::World& world) : world_(world) {}

    // Presses the button at `path` within `maxFrames`; false with the reason when it never takes.
    // A full-screen ad is waited out first (nothing under it takes a finger, and it holds the
    // game's time), and a card that comes up over the button's screen meanwhile (a level-up
    // window) is put away.
    bool Press(const std::string& path, int maxFrames, std::string& error);
    // Steps while a full-screen ad is up, as long as the longest one plays.
    void WaitOutAd();
    // Steps until `done` holds, at most `maxFrames`; whether it held.
    bool StepUntil(const std::function<bool()>& done, int maxFrames);
    void Step();

    // The menu's popups that are showing, in their order under "Main Menu/Popups".
    std::vector<uifw::Popup*> ShownPopups() const;
    // Hides every shown popup but `kept` and the one named `keptName`.
    void PutAwayPopups(const uifw::Popup* kept, std::string_view keptName) const;
    // Whether a popup under "Main Menu/Popups" is not showing: on its way out, or not yet shown.
    bool AnyPopupNotShown() const;

    engine::World& world() const { return world_; }
    long frames() const { return frames_; }
    void ResetFrames() { frames_ = 0; }

private:
    std::vector<uifw::Popup*> Popups() const;
    void PutAwayCardOver(const std::string& path) const;

    engine::World& world_;
    long frames_ = 0;
};
