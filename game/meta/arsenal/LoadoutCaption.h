#pragma once

#include <string>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// The words over the loadout showcase: what is equipped, "In use: Kar98K + Red Dot", kept in
// step with the profile.
class LoadoutCaption : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "LoadoutCaption";
    static void Describe(engine::FieldSet<LoadoutCaption>&) {}

    static std::string Caption(int rifle, int scope);

protected:
    void Update() override;

private:
    int shownRifle_ = -1;
    int shownScope_ = -1;
};
