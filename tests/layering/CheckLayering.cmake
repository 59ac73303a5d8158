# Fails, naming the file and line of each offending #include, when a layer includes a layer above
# it. The layers from the bottom: engine/, then uifw/ and sdk/ side by side (neither includes the
# other), then game/, then app/.
# A layer's tests (tests/<layer>/) and test support (tests/support/<layer>/) keep to the same rule.
# Run as: cmake -DROOT=<source tree> -P CheckLayering.cmake
if(NOT DEFINED ROOT)
  message(FATAL_ERROR "CheckLayering: pass the source tree to check as -DROOT=...")
endif()

# The folders each layer must not include.
set(forbidden_engine uifw sdk game app)
set(forbidden_uifw sdk game app)
set(forbidden_sdk uifw game app)
set(forbidden_game app)

# Appends "FILE:LINE: reason" to `out` for each line of `source` that matches `pattern`.
function(report_lines source layer pattern out)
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
      string(APPEND found "${source}:${number}: ${layer}/ must not include ${CMAKE_MATCH_1}${CMAKE_MATCH_2}/\n")
    endif()
  endforeach()
  set(${out} "${${out}}${found}" PARENT_SCOPE)
endfunction()

set(violations "")
foreach(layer engine uifw sdk game)
  set(sources "")
  foreach(folder ${layer} tests/${layer} tests/support/${layer})
    file(GLOB_RECURSE found RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.hpp ${ROOT}/${folder}/*.inl
         ${ROOT}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  list(SORT sources)
  list(JOIN forbidden_${layer} "|" above)
  # "game/..." or, from a test, the test support of a layer above: "support/game/...".
  set(pattern "^[ \t]*#[ \t]*include[ \t]*[<\"](support/)?(${above})/")
  foreach(source ${sources})
    # A quick look first; only a file with an offending line is read line by line.
    file(STRINGS ${ROOT}/${source} hits REGEX "${pattern}")
    if(hits)
      report_lines(${source} ${layer} "${pattern}" violations)
    endif()
  endforeach()
endforeach()

if(violations)
  message(NOTICE "${violations}")
  message(FATAL_ERROR "some includes point up a layer (listed above)")
endif()
