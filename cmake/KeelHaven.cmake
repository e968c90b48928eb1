# Helpers shared by every folder of the project.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)

# Warnings are errors on the project's own code; generated and third-party code
# gets its own, weaker settings where it needs them.
function(kh_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
endfunction()

# Adds each listed folder that exists, so that a layer can be added by creating
# its folder with a CMakeLists.txt.
macro(kh_add_subdirectories)
  foreach(dir ${ARGN})
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/CMakeLists.txt)
      add_subdirectory(${dir})
    endif()
  endforeach()
endmacro()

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
# Tests run with the source tree's tests/ folder as KH_TEST_DATA.
function(kh_test name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    KH_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KH_BINARY_DIR="${PROJECT_BINARY_DIR}")
  kh_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
endfunction()

# kh_benchmark(NAME SOURCES ... LIBS ...): one Google Benchmark executable.
function(kh_benchmark name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_LIBS} benchmark::benchmark benchmark::benchmark_main)
  kh_warnings(${name})
endfunction()
