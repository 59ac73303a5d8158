# Fails, naming the file and line of each offending #include, when code includes code that stands
# above it. docs/architecture.md says why each rule is there.
#
# The layers from the bottom: engine/, then uifw/ and sdk/ side by side (neither includes the
# other), then game/, then app/. A layer's tests (tests/<layer>/) and test support
# (tests/support/<layer>/) keep to the same rule.
#
# Inside engine/ the folders stand on floors, and a folder includes only its own room and the
# floors below. A floor's rooms stand side by side; "core+content" is one room of two folders.
#
# Inside game/ the folders are no stack yet; the directions that hold are kept as rules below.
# Run as: cmake -DROOT=<source tree> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.20)
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "CheckLayering: pass the source tree to check as -DROOT=...")
endif()

# The folders each layer must not include.
set(forbidden_engine uifw sdk game app)
set(forbidden_uifw sdk game app)
set(forbidden_sdk uifw game app)
set(forbidden_game app)

# engine/'s floors, from the bottom.
set(engine_floors "system" "inspect text prefs routines" "core+content" "input physics audio animation tween" "render")

# game/: a folder and the folders it must not include.
set(game_rules
    "util: audio data meta modes services shooting ui"
    "data: modes shooting ui services"
    "audio: data modes shooting ui services"
    "shooting: ui meta"
    "services: ui shooting meta"
    "ui: meta"
    "meta: modes"
    "modes: meta"
    "modes/pve: modes/pvp"
    "modes/pvp: modes/pve"
    "meta/arsenal: meta/wheel")

# Appends "FILE:LINE: <who> must not include <what>" to `out` for each line of `source` that
# matches `pattern`, whose first group is what it includes.
function(report_lines source who pattern out)
  file(READ ${ROOT}/${source} text)
  # CMake lists split on ';' and treat '[', ']' and '\' specially: blank them out so that each
  # line of the file becomes exactly one list element.
  string(REGEX REPLACE "[][;\\\\]" "_" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")
  set(found "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "${pattern}")
      string(APPEND found "${source}:${number}: ${who} must not include ${CMAKE_MATCH_1}\n")
    endif()
  endforeach()
  set(${out} "${${out}}${found}" PARENT_SCOPE)
endfunction()

# The sources under `folders` (each a folder of the tree) that include what `pattern` matches.
function(check_folders folders who pattern out)
  set(sources "")
  foreach(folder ${folders})
    file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.inl
         ${ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  foreach(source ${sources})
    # A quick look first; only a file with an offending line is read line by line.
    file(STRINGS ${ROOT}/${source} hits REGEX "${pattern}")
    if(hits)
      report_lines(${source} "${who}" "${pattern}" ${out})
    endif()
  endforeach()
  set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

# `folder` (of `top`, such as "engine") must not include `targets`, folders of the same top.
function(check_inner_rule top folder targets out)
  string(REPLACE ";" "|" above "${targets}")
  check_folders(${top}/${folder} "${top}/${folder}/" "^[ \t]*#[ \t]*include[ \t]*[<\"](${top}/(${above})/)" ${out})
  set(${out} "${${out}}" PARENT_SCOPE)
endfunction()

set(violations "")

foreach(layer engine uifw sdk game)
  list(JOIN forbidden_${layer} "|" above)
  # "game/..." or, from a test, the test support of a layer above: "support/game/...".
  check_folders("${layer};tests/${layer};tests/support/${layer}" "${layer}/"
                "^[ \t]*#[ \t]*include[ \t]*[<\"]((support/)?(${above})/)" violations)
endforeach()

# A room of engine/ may include its own folders and those of the floors below it: anything else
# in engine/ stands beside it or above.
set(engine_rooms "")
foreach(floor ${engine_floors})
  string(REPLACE " " ";" rooms "${floor}")
  list(APPEND engine_rooms ${rooms})
endforeach()
set(below "")
foreach(floor ${engine_floors})
  string(REPLACE " " ";" rooms "${floor}")
  foreach(room ${rooms})
    string(REPLACE "+" ";" own "${room}")
    set(others "")
    foreach(other ${engine_rooms})
      string(REPLACE "+" ";" folders "${other}")
      foreach(folder ${folders})
        if(NOT folder IN_LIST own AND NOT folder IN_LIST below)
          list(APPEND others ${folder})
        endif()
      endforeach()
    endforeach()
    if(others)
      foreach(folder ${own})
        check_inner_rule(engine ${folder} "${others}" violations)
      endforeach()
    endif()
  endforeach()
  foreach(room ${rooms})
    string(REPLACE "+" ";" folders "${room}")
    list(APPEND below ${folders})
  endforeach()
endforeach()

foreach(rule ${game_rules})
  string(REGEX MATCH "^([^:]+): (.*)$" parsed "${rule}")
  string(REPLACE " " ";" targets "${CMAKE_MATCH_2}")
  check_inner_rule(game "${CMAKE_MATCH_1}" "${targets}" violations)
endforeach()

# The files at the top of game/ gather its folders; no folder includes them.
file(GLOB game_folders LIST_DIRECTORIES true RELATIVE ${ROOT} ${ROOT}/game/*)
set(game_subfolders "")
foreach(entry ${game_folders})
  if(IS_DIRECTORY ${ROOT}/${entry})
    list(APPEND game_subfolders ${entry})
  endif()
endforeach()
check_folders("${game_subfolders}" "game/'s folders" "^[ \t]*#[ \t]*include[ \t]*[<\"](game/[^/\">]+)[\">]" violations)

if(violations)
  message(NOTICE "${violations}")
  message(FATAL_ERROR "some includes point up a layer or a floor (listed above)")
endif()
