#pragma once

#include <string_view>

#include "engine/content/FieldSet.h"
#include "engine/core/Component.h"

// Marks a duel scene: once it is active the duel playlist takes over from the menu's.
class AudioPvp : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "AudioPvp";
    static void Describe(engine::FieldSet<AudioPvp>&) {}

protected:
    void Start() override;
};
