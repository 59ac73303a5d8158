#pragma once

#include <optional>
#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "uifw/RectTransform.h"

class ArsenalSystem;

// The weapon panel's statistics of the rifle in its viewer, from the gun table, each a bar's
// fill from 0 to 1 of the best rifle's: muzzle velocity (VA), steadiness (the least breathing
// sway, DS, over the rifle's) and handling (how quickly the view follows the aim, SS).
class RifleStatBars : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "RifleStatBars";
    static void Describe(engine::FieldSet<RifleStatBars>& fields) {
        fields.Field("viewer", &RifleStatBars::viewer)
            .Field("velocity", &RifleStatBars::velocity)
            .Field("steadiness", &RifleStatBars::steadiness)
            .Field("handling", &RifleStatBars::handling);
    }

    struct Shares {
        float velocity, steadiness, handling;
    };
    // Rifle `index`'s shares of the best in the table; none for a rifle the table lacks.
    static std::optional<Shares> SharesOf(int index);

    engine::Handle<ArsenalSystem> viewer;
    engine::Handle<uifw::RectTransform> velocity;  // the fills, stretched from their bars' left
    engine::Handle<uifw::RectTransform> steadiness;
    engine::Handle<uifw::RectTransform> handling;

protected:
    void Update() override;
};
