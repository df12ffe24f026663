# Small helpers shared by every folder's CMakeLists.txt.

# varn_library(NAME SOURCES... [DEPS libs...]): a static library with the repository root as include root.
function(varn_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  target_compile_definitions(${name} PUBLIC VARN_SOURCE_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
endfunction()

# varn_test(NAME SOURCES... [DEPS libs...]): one GoogleTest executable per folder, registered with CTest.
# The web build has no test runner: there the target stays out of the build (its name still
# exists for the folder's own settings on it).
function(varn_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(EMSCRIPTEN)
    add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

# varn_bench(NAME SOURCES... [DEPS libs...]): a Google Benchmark program built into bench/.
function(varn_bench name)
  if(NOT VARN_BENCH)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()
