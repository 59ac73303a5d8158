# The layering check run on a small tree with planted includes: it must fail, name every include
# that points up a layer by file and line, and name nothing else.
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
    "tests/support/uifw/ViewFixture.h:2: uifw/ must not include game/")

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
