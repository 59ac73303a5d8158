# Warnings are errors for every target of the project.
add_compile_options(-Wall -Wextra -Wpedantic -Werror)
# GCC 12 at -O3 reports overlapping copies inside its own std::string concatenation (GCC bug
# 105329, fixed in 13): a false alarm that would stop every Release build.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
