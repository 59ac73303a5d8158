#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// The home page's mode cards report which mode the player opens; the cards' buttons call these.
class TorvoTracking : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "TorvoTracking";
    static void Describe(engine::FieldSet<TorvoTracking>& fields) {
        fields.Method("OpenPvp", &TorvoTracking::OpenPvp)
            .Method("OpenPve", &TorvoTracking::OpenPve)
            .Method("OpenSpin", &TorvoTracking::OpenSpin);
    }

    // Each sends its own name as the event, with an empty value.
    void OpenPvp();
    void OpenPve();
    void OpenSpin();
};
