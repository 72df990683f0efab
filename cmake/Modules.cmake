# Each library sees only its own folder and the folders of what it links: its include root is a directory of
# links made here (build/include/<library>/<dir> -> src/<dir>), never src/ itself. An include that reaches
# a library not linked below does not compile, so the floors of the game and the layers hold by build.
set(RIDGELINE_INCLUDE_ROOTS ${PROJECT_BINARY_DIR}/include)
function(ridgeline_include_root name dir)
  set(root ${RIDGELINE_INCLUDE_ROOTS}/${name})
  get_filename_component(parent ${root}/${dir} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${dir} ${root}/${dir} SYMBOLIC)
endfunction()

# The standard and maths headers nearly every file includes, parsed once per target rather than once per
# file. Only system headers go in: a file that forgets one of the project's includes still fails to build.
option(RIDGELINE_PCH "Precompile the common system headers of each target" ON)
set(RIDGELINE_PCH_HEADERS <algorithm> <cmath> <cstdint> <filesystem> <functional> <map> <memory> <optional>
  <string> <string_view> <unordered_map> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
function(ridgeline_precompile target)
  if(RIDGELINE_PCH)
    target_precompile_headers(${target} PRIVATE ${RIDGELINE_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# Each library and test binary compiles its files in batches (one translation unit per batch), so the
# headers every file shares are parsed once per batch rather than once per file. Off, each file compiles
# alone: `make build-separate` (and CI) builds that way, so a file that misses an include still fails.
option(RIDGELINE_UNITY "Compile the files of each target in batches (unity build)" ON)
set(RIDGELINE_UNITY_BATCH 8 CACHE STRING "Files per batch when RIDGELINE_UNITY is on")
function(ridgeline_batch target)
  if(RIDGELINE_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${RIDGELINE_UNITY_BATCH})
    # A batch includes its .cpp files, so GCC takes their file-local test fixtures for a header's; the
    # separate build still warns where a header really does that.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# One static library per source folder; sources are globbed so a new file needs no list edit.
function(ridgeline_module name dir)
  ridgeline_include_root(${name} ${dir})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${dir}/*.h)
  if(sources)
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/include-check/${name}.stamp)
    add_custom_command(OUTPUT ${stamp}
      COMMAND ${CMAKE_COMMAND} -DDIR=${CMAKE_CURRENT_SOURCE_DIR}/${dir} -DSTAMP=${stamp}
        -P ${PROJECT_SOURCE_DIR}/cmake/IncludeCheck.cmake
      DEPENDS ${sources} ${headers} ${PROJECT_SOURCE_DIR}/cmake/IncludeCheck.cmake
      COMMENT "Checking the includes of ${name}" VERBATIM)
    # A target of its own: a check inside the library would wait for every library it links to be built,
    # and the library's compiles with it, so each floor would start only once the one below was done.
    add_custom_target(${name}_include_check DEPENDS ${stamp})
    add_library(${name} STATIC ${sources})
    add_dependencies(${name} ${name}_include_check)
    target_include_directories(${name} PUBLIC ${RIDGELINE_INCLUDE_ROOTS}/${name})
    target_link_libraries(${name} PUBLIC ${ARGN})
    ridgeline_precompile(${name})
    ridgeline_batch(${name})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${RIDGELINE_INCLUDE_ROOTS}/${name})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One test binary per test folder, discovered into ctest; each sets its own environment (support/env).
function(ridgeline_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/env/TestEnvironment.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE RIDGELINE_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/data")
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock)
  ridgeline_batch(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
