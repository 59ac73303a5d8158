# A unity build compiles each target's sources a batch at a time, so the headers that every file
# shares are parsed and their templates instantiated once a batch instead of once a file. Names in a
# file's anonymous namespace then meet the other files of its batch: give them names that say what
# they are. Turn it off (-DSNIPER_UNITY_BUILD=OFF) for quick rebuilds of one file at a time.
if(SNIPER_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE 16)
  # GCC warns when a type defined in an included file uses one from an anonymous namespace, since in
  # a header that would break the one-definition rule; every source is an included file of its batch.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-subobject-linkage)
  endif()
endif()
