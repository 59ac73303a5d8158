# The layering check run on a small tree with planted includes: it must fail, name every include
# that points up a layer, up or across a floor of engine/ or against a rule of game/'s folders,
# by file and line, and name nothing else.
# Run as: cmake -DCHECKER=<CheckLayering.cmake> -DWORK=<scratch folder> -P CheckLayeringCatches.cmake
file(REMOVE_RECURSE ${WORK})

file(WRITE ${WORK}/engine/core/Thing.cpp [=[
#include "engine/core/Thing.h"
int table[2] = {1, 2};  // brackets, semicolons and a line break \
                           in a comment must not shift the line numbers
#include "game/data/GameData.h"
#  include <uifw/widgets/Text.h>
// #include "app/main.cpp" in a comment is no include
#include "sdk/ads/Ads.h"

#include "app/headless/Runner.h"
]=])
file(WRITE ${WORK}/engine/core/Thing.h [=[
#pragma once
#include <vector>
]=])
file(WRITE ${WORK}/uifw/View.inl [=[
#include "engine/core/Thing.h"
#include "sdk/haptics/Haptics.h"
#include "game/ui/PopupHub.h"
]=])
file(WRITE ${WORK}/sdk/Ads.h [=[
#include "uifw/View.h"
#include "app/window/Window.h"
]=])
file(WRITE ${WORK}/game/Player.cpp [=[
#include "uifw/View.h"
#include "sdk/Ads.h"
#include "game/Player.h"
#include"app/headless/Runner.h"
]=])
file(WRITE ${WORK}/tests/engine/ThingTest.cpp [=[
#include "support/engine/TempDir.h"
#include "support/game/GameWorldFixture.h"
#include "engine/core/Thing.h"
]=])
file(WRITE ${WORK}/tests/support/uifw/ViewFixture.h [=[
#include "support/engine/TempDir.h"
#include "game/Player.h"
]=])
file(WRITE ${WORK}/tests/game/PlayerTest.cpp [=[
#include "support/game/GameWorldFixture.h"
#include "game/Player.h"
]=])
file(WRITE ${WORK}/app/main.cpp [=[
#include "game/Player.h"
#include "engine/core/Thing.h"
]=])

# engine/'s floors: one include of a floor above or a room beside at each folder's rule, beside
# includes that the rules allow (the folder's own, its room's, a floor below).
file(WRITE ${WORK}/engine/system/Log.cpp [=[
#include "engine/system/Log.h"
#include "engine/core/World.h"
]=])
file(WRITE ${WORK}/engine/inspect/Inspector.cpp [=[
#include "engine/system/Log.h"
#include "engine/prefs/KeyValueStore.h"
]=])
file(WRITE ${WORK}/engine/text/Utf8.cpp [=[
#include "engine/core/Math.h"
]=])
file(WRITE ${WORK}/engine/prefs/KeyValueStore.cpp [=[
#include "engine/system/FileWrite.h"
#include "engine/routines/Routine.h"
]=])
file(WRITE ${WORK}/engine/routines/Routine.cpp [=[
#include "engine/input/Input.h"
]=])
file(WRITE ${WORK}/engine/core/World.cpp [=[
#include "engine/content/ObjectBuilder.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/inspect/Inspector.h"
#include "engine/input/Input.h"
]=])
file(WRITE ${WORK}/engine/content/ObjectBuilder.cpp [=[
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
]=])
file(WRITE ${WORK}/engine/input/Input.cpp [=[
#include "engine/core/World.h"
#include "engine/physics/Ray.h"
]=])
file(WRITE ${WORK}/engine/physics/Physics.cpp [=[
#include "engine/content/FieldSet.h"
#include "engine/render/Camera.h"
]=])
file(WRITE ${WORK}/engine/audio/AudioSource.cpp [=[
#include "engine/animation/Animator.h"
]=])
file(WRITE ${WORK}/engine/animation/Animator.cpp [=[
#include "engine/tween/Tween.h"
]=])
file(WRITE ${WORK}/engine/tween/Tween.cpp [=[
#include "engine/input/Input.h"
]=])
file(WRITE ${WORK}/engine/render/Camera.cpp [=[
#include "engine/physics/Physics.h"
#include "engine/core/World.h"
#include "engine/system/Log.h"
]=])

# game/'s folders: one include against each rule, beside includes that the rules allow.
file(WRITE ${WORK}/game/util/Dice.cpp [=[
#include "game/util/Dice.h"
#include "game/data/GameData.h"
]=])
file(WRITE ${WORK}/game/data/GameData.cpp [=[
#include "game/audio/AudioMix.h"
#include "game/modes/pve/PveCtrl.h"
]=])
file(WRITE ${WORK}/game/audio/AudioControl.cpp [=[
#include "game/meta/PlayerLevelUp.h"
#include "game/data/GameData.h"
]=])
file(WRITE ${WORK}/game/shooting/ballistics/BulletDemo.cpp [=[
#include "game/data/ReadCSV.h"
#include "game/ui/PopupHub.h"
]=])
file(WRITE ${WORK}/game/services/AdManager.cpp [=[
#include "game/data/GameData.h"
#include "game/meta/PlayerLevelUp.h"
]=])
file(WRITE ${WORK}/game/ui/PopupHub.cpp [=[
#include "game/modes/pve/PveCtrl.h"
#include "game/meta/arsenal/ArsenalSystem.h"
]=])
file(WRITE ${WORK}/game/meta/wheel/FreeWheel.cpp [=[
#include "game/meta/arsenal/Loadout.h"
#include "game/modes/pvp/ModeCtrl.h"
]=])
file(WRITE ${WORK}/game/modes/Modes.cpp [=[
#include "game/ui/PopupHub.h"
#include "game/meta/PlayerLevelUp.h"
]=])
file(WRITE ${WORK}/game/modes/pve/PveCtrl.cpp [=[
#include "game/modes/pvp/ModeCtrl.h"
]=])
file(WRITE ${WORK}/game/modes/pvp/ModeCtrl.cpp [=[
#include "game/modes/pve/PveCtrl.h"
]=])
file(WRITE ${WORK}/game/meta/arsenal/ArsenalSystem.cpp [=[
#include "game/meta/wheel/PrizePayout.h"
]=])
file(WRITE ${WORK}/game/ui/MenuState.cpp [=[
#include "game/GameTypes.h"
]=])

set(expected
    "engine/core/Thing.cpp:4: engine/ must not include game/"
    "engine/core/Thing.cpp:5: engine/ must not include uifw/"
    "engine/core/Thing.cpp:7: engine/ must not include sdk/"
    "engine/core/Thing.cpp:9: engine/ must not include app/"
    "uifw/View.inl:2: uifw/ must not include sdk/"
    "uifw/View.inl:3: uifw/ must not include game/"
    "sdk/Ads.h:1: sdk/ must not include uifw/"
    "sdk/Ads.h:2: sdk/ must not include app/"
    "game/Player.cpp:4: game/ must not include app/"
    "tests/engine/ThingTest.cpp:2: engine/ must not include support/game/"
    "tests/support/uifw/ViewFixture.h:2: uifw/ must not include game/"
    "engine/system/Log.cpp:2: engine/system/ must not include engine/core/"
    "engine/inspect/Inspector.cpp:2: engine/inspect/ must not include engine/prefs/"
    "engine/text/Utf8.cpp:1: engine/text/ must not include engine/core/"
    "engine/prefs/KeyValueStore.cpp:2: engine/prefs/ must not include engine/routines/"
    "engine/routines/Routine.cpp:1: engine/routines/ must not include engine/input/"
    "engine/core/World.cpp:4: engine/core/ must not include engine/input/"
    "engine/content/ObjectBuilder.cpp:2: engine/content/ must not include engine/physics/"
    "engine/input/Input.cpp:2: engine/input/ must not include engine/physics/"
    "engine/physics/Physics.cpp:2: engine/physics/ must not include engine/render/"
    "engine/audio/AudioSource.cpp:1: engine/audio/ must not include engine/animation/"
    "engine/animation/Animator.cpp:1: engine/animation/ must not include engine/tween/"
    "engine/tween/Tween.cpp:1: engine/tween/ must not include engine/input/"
    "game/util/Dice.cpp:2: game/util/ must not include game/data/"
    "game/data/GameData.cpp:2: game/data/ must not include game/modes/"
    "game/audio/AudioControl.cpp:2: game/audio/ must not include game/data/"
    "game/shooting/ballistics/BulletDemo.cpp:2: game/shooting/ must not include game/ui/"
    "game/services/AdManager.cpp:2: game/services/ must not include game/meta/"
    "game/ui/PopupHub.cpp:2: game/ui/ must not include game/meta/"
    "game/meta/wheel/FreeWheel.cpp:2: game/meta/ must not include game/modes/"
    "game/modes/Modes.cpp:2: game/modes/ must not include game/meta/"
    "game/modes/pve/PveCtrl.cpp:1: game/modes/pve/ must not include game/modes/pvp/"
    "game/modes/pvp/ModeCtrl.cpp:1: game/modes/pvp/ must not include game/modes/pve/"
    "game/meta/arsenal/ArsenalSystem.cpp:1: game/meta/arsenal/ must not include game/meta/wheel/"
    "game/ui/MenuState.cpp:1: game/'s folders must not include game/GameTypes.h")

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${WORK} -P ${CHECKER} RESULT_VARIABLE result ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the layering check passed a tree with includes that point up a layer")
endif()
foreach(line ${expected})
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the layering check did not report \"${line}\"; it said:\n${output}")
  endif()
endforeach()
string(REGEX MATCHALL "must not include" reported "${output}")
list(LENGTH reported reportedCount)
list(LENGTH expected expectedCount)
if(NOT reportedCount EQUAL expectedCount)
  message(FATAL_ERROR "the layering check reported ${reportedCount} includes, not ${expectedCount}:\n${output}")
endif()
