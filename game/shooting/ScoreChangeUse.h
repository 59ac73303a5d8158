#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "game/shooting/ScoreChange.h"

// Calls the points sound for every change of its score value ("7point" for 7).
class ScoreChangeUse : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ScoreChangeUse";

    void scoreFun(int num);

    ScoreChange scoreTemp;

protected:
    void Start() override;
};
