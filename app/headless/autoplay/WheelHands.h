#pragma once

#include <string>

class MenuHands;

// The career player's hands on the fortune wheels: the free wheel's spin of the day, which
// costs nothing. The popup "Fortune Wheel" is opened through the menu's hub, Spin is pressed,
// Stop once the wheel runs, OK on the prize's card once the wheel has come to rest (the game
// pays the prize), and the wheels are put away.
class WheelHands {
public:
    explicit WheelHands(MenuHands& hands) : hands_(hands) {}

    // Whether it spun (not when today's free spin was taken already); false, with the reason,
    // when a screen or a button never comes.
    bool SpinFreeWheel(bool& spun, std::string& error);

private:
    MenuHands& hands_;
};
