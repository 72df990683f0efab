# One static library per source folder; sources are globbed so a new file needs no list edit.
function(ridgeline_module name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# One test binary per test folder, discovered into ctest. Tests never need a display or a sound card.
set(RIDGELINE_TEST_ENV "ALSOFT_DRIVERS=null" "SDL_VIDEODRIVER=offscreen" "RIDGELINE_DATA_DIR=${PROJECT_SOURCE_DIR}/data")
string(REPLACE ";" "\\;" RIDGELINE_TEST_ENV_ESCAPED "${RIDGELINE_TEST_ENV}")

function(ridgeline_test name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${RIDGELINE_TEST_ENV_ESCAPED}")
endfunction()
