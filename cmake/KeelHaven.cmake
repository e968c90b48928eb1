# Helpers shared by every folder of the project.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# The project's own code compiles with these warnings; generated and
# third-party code gets its own, weaker settings where it needs them. The
# presets that ./test and CI use (CMakePresets.json) make warnings errors
# (CMAKE_COMPILE_WARNING_AS_ERROR); a plain configuration only reports them,
# so a newer compiler's new warning does not stop a user's build.
function(kh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# kh_library(NAME SOURCES ... LIBS ...): one static library of a layer. The
# include root is src/, so code includes "platform/Files.h", "engine/Node.h".
function(kh_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PUBLIC_INCLUDES" ${ARGN})
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${A_PUBLIC_INCLUDES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  kh_warnings(${name})
endfunction()

# kh_test(NAME SOURCES ... LIBS ...): one GoogleTest executable registered with CTest.
# CTest tells the tests where the checkout and the build folder are
# (kh::test::sourceDir(), binaryDir() of tests/support); no path is compiled
# in, so another clone's build is served from the same compiler cache.
function(kh_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} kh_testsupport GTest::gtest GTest::gtest_main GTest::gmock)
  kh_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT
      "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy;KH_SOURCE_DIR=${PROJECT_SOURCE_DIR};KH_BINARY_DIR=${PROJECT_BINARY_DIR}")
endfunction()

# kh_benchmark(NAME SOURCES ... LIBS ...): one Google Benchmark executable
# (which finds its folders as the tests do).
function(kh_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} kh_testsupport benchmark::benchmark benchmark::benchmark_main)
  kh_warnings(${name})
endfunction()
