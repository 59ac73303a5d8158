# Fails when the references in docs/ and the README and sniper's own --help disagree on its flags:
# every flag that --help lists is described, and every sniper flag the references name exists.
# Run as: cmake -DSNIPER=<sniper executable> -DROOT=<source tree> -P CheckCommandLine.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${SNIPER} --help OUTPUT_VARIABLE help RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "sniper --help failed (${result})")
endif()
string(REGEX MATCHALL "--[a-z][a-z-]*" offered "${help}")
list(REMOVE_DUPLICATES offered)

file(GLOB references ${ROOT}/README.md ${ROOT}/docs/*.md)
set(described "")
foreach(reference ${references})
  file(READ ${reference} text)
  string(REGEX MATCHALL "--[a-z][a-z_-]*" flags "${text}")
  list(APPEND described ${flags})
endforeach()
list(REMOVE_DUPLICATES described)
# The benchmarks' own flag, named where the benchmarks are.
list(REMOVE_ITEM described --benchmark_filter)
# The flags of the other tools that docs/installing.md runs (cmake, cpack, appstreamcli, apt-get).
list(REMOVE_ITEM described --install --prefix --strip --config --pedantic --simulate)

set(faults "")
foreach(flag ${offered})
  if(NOT flag IN_LIST described)
    string(APPEND faults "sniper ${flag} is described nowhere in README.md or docs/\n")
  endif()
endforeach()
foreach(flag ${described})
  if(NOT flag IN_LIST offered)
    string(APPEND faults "${flag} is described, but sniper --help does not list it\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
