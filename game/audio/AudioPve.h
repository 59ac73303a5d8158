#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// Marks a campaign scene: once it is active the campaign playlist takes over from the menu's.
class AudioPve : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AudioPve";
    static void Describe(engine::FieldSet<AudioPve>&) {}

protected:
    void Start() override;
};
