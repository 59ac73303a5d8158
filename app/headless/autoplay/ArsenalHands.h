#pragma once

#include <string>

#include "app/headless/autoplay/ArsenalStock.h"

class MenuHands;

// The career player's hands on the menu's arsenal page: to the page by its tab, then the item's
// panel, its cover and the purchase button to buy it, or the owned item to equip it, and back to
// the home page. Cards over the pages are put away first.
class ArsenalHands {
public:
    explicit ArsenalHands(MenuHands& hands) : hands_(hands) {}

    // False, with the reason, when a button never takes the finger or the item is not owned after.
    bool Buy(const ArsenalItem& item, std::string& error);
    bool Equip(const ArsenalItem& item, std::string& error);
    // Back to the home page, if the arsenal is open.
    bool Leave(std::string& error);

private:
    bool OpenPanel(ArsenalKind kind, std::string& error);

    MenuHands& hands_;
    bool open_ = false;
};
