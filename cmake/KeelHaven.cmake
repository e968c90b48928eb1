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

# kh_library(NAME [SOURCES ...] LIBS ...): one static library of a layer: the
# calling folder, whose every .cpp below it is a source (globbed, so a new
# file needs no edit here) except a main.cpp at its top, which belongs to the
# folder's executable; SOURCES, where given, lists them instead. The include
# root is src/, so code includes "platform/Files.h", "engine/Node.h".
function(kh_library name)
  cmake_parse_arguments(A "" "" "SOURCES;LIBS;PUBLIC_INCLUDES" ${ARGN})
  if(NOT A_SOURCES)
    file(GLOB_RECURSE A_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(REMOVE_ITEM A_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  endif()
  add_library(${name} STATIC ${A_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${A_PUBLIC_INCLUDES})
  target_link_libraries(${name} PUBLIC ${A_LIBS})
  kh_warnings(${name})
  kh_layer(${name})
endfunction()

# kh_layer(TARGET [KIND kind]): enters a library of the project in the layer
# list (bottom up, in the order the libraries are made). KIND is "layer"
# (the default), "feature" or "root" (the composition root); kh_write_layers
# writes the list.
function(kh_layer name)
  cmake_parse_arguments(A "" "KIND" "" ${ARGN})
  if(NOT A_KIND)
    set(A_KIND layer)
  endif()
  get_property(known GLOBAL PROPERTY KH_LAYERS)
  if(NOT name IN_LIST known)
    set_property(GLOBAL APPEND PROPERTY KH_LAYERS ${name})
  endif()
  set_property(TARGET ${name} PROPERTY KH_LAYER_KIND ${A_KIND})
endfunction()

# kh_write_layers(FILE): the layer list as the build made it,
# for the tests that hold the sources to it (the layering, wiring and coupling
# tests read it from the build folder). One library a line, bottom up, fields
# separated by tabs:
#   name  kind  folder  links  sources  generated
# folder and sources relative to the checkout; links are the library's own
# link line (LINK_LIBRARIES, every item, space-separated); generated are the
# names of generated headers it compiles (space-separated). Written at
# generate time, when every link line is complete.
function(kh_write_layers file)
  get_property(libraries GLOBAL PROPERTY KH_LAYERS)
  set(text "")
  foreach(name ${libraries})
    get_target_property(kind ${name} KH_LAYER_KIND)
    get_target_property(dir ${name} SOURCE_DIR)
    get_target_property(sources ${name} SOURCES)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${dir})
    set(own "")
    set(generated "")
    foreach(source ${sources})
      if(NOT IS_ABSOLUTE ${source})
        set(source ${dir}/${source})
      endif()
      # The build folder may lie inside the checkout: what is made there is generated.
      cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${source} NORMALIZE made)
      cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${source} NORMALIZE inside)
      if(made)
        if(source MATCHES "\\.h$")
          get_filename_component(header ${source} NAME)
          list(APPEND generated ${header})
        endif()
      elseif(inside)
        file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
        list(APPEND own ${source})
      endif()
    endforeach()
    list(JOIN own " " own)
    list(JOIN generated " " generated)
    string(APPEND text "${name}\t${kind}\t${folder}\t$<JOIN:$<TARGET_PROPERTY:${name},LINK_LIBRARIES>, >\t${own}\t${generated}\n")
  endforeach()
  file(GENERATE OUTPUT ${file} CONTENT "${text}")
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
