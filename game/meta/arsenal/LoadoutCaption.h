#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// The words over the loadout showcase: what is equipped, "In use: Kar98K + Red Dot", kept in
// step with the profile.
class LoadoutCaption : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LoadoutCaption";
    static void Describe(engine::FieldSet<LoadoutCaption>&) {}

    static std::string Caption(int rifle, int scope);
    // The caption as a pattern of the tables with the rifle's and the scope's names.
    static std::pair<const char*, std::vector<std::string>> Loadout(int rifle, int scope);

protected:
    void Update() override;

private:
    int shownRifle_ = -1;
    int shownScope_ = -1;
};
