# The application shell (included from src/app/CMakeLists.txt): the
# application object, the module order, the start-up version check and the
# hot update, the loading screen and the client process around them, with the
# reply table (BasicWatcher, its families, conventions and stand-ins) and the
# screens the replies drive (every folder of ui/panel), the
# modules of later layers that the start-up calls (the scene, demo, login and
# activity controllers, the channel SDK hooks, the main scene) as far as the
# start-up needs them. When those layers get libraries of their own, their
# files move out of this list.
file(GLOB KH_APP_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_LIST_DIR}/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/controllers/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/view/battle/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/core/io/replies/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ui/panel/*/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/game/login/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenes/*.cpp
  ${CMAKE_CURRENT_LIST_DIR}/scenes/ui/*.cpp)
list(FILTER KH_APP_SOURCES EXCLUDE REGEX ".*/src/app/main\\.cpp$")
kh_library(kh_app SOURCES ${KH_APP_SOURCES}
           LIBS kh_ports kh_kit kh_tables kh_models kh_io kh_connection kh_protocol kh_shell kh_engine kh_platform)
# In batched folders the message headers that most of the client's sources
# include (about 330,000 lines of generated code) are compiled once for the
# library, as a precompiled header, instead of once per batch: they were about
# a third of each batch's compile. (Only generated headers: a precompiled
# header counts as a system header, whose warnings the compiler keeps quiet.)
if(CMAKE_UNITY_BUILD)
  target_precompile_headers(kh_app PRIVATE
    <common.pb.h> <fleet_records.pb.h> <login.pb.h> <fleet.pb.h> <social.pb.h>
    <equipment_records.pb.h> <arena.pb.h> <world.pb.h> <equipment.pb.h> <battle.pb.h>
    <bag.pb.h> <festival.pb.h>)
endif()
# The build tree's development resources (the placeholder atlas) go on the
# client's search paths; the path names this build tree only, so only the one
# source that reads it gets it (every other source compiles the same in any
# clone, which the compiler cache can then serve).
set_source_files_properties(${CMAKE_CURRENT_LIST_DIR}/KeelHaven.cpp PROPERTIES
  COMPILE_DEFINITIONS KH_DEV_RES="${KH_DEV_RES}" SKIP_UNITY_BUILD_INCLUSION ON)
# The developer login paths exist only in development builds.
if(KH_DEVELOPER_PATHS)
  target_compile_definitions(kh_app PRIVATE KH_DEVELOPER_PATHS=1)
else()
  target_compile_definitions(kh_app PRIVATE KH_DEVELOPER_PATHS=0)
endif()
