# Tests of the application shell (src/app/*): the application object, the
# module order, the version check, the hot update and the client process.
file(GLOB APP_SHELL_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shell/*.cpp)
kh_test(app_tests SOURCES ${APP_SHELL_TESTS} LIBS kh_client kh_devserver kh_testsupport)
# ClientE2eTest runs the client against the devserver.
add_dependencies(app_tests keelhaven-devserver)

# Tests of the scene layer (src/app/scenes, SceneSystem, MainSystem,
# CanUseSystem): headless, with a screenshot test on the offscreen driver.
file(GLOB APP_SCENE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scenes/*.cpp)
kh_test(scenes_tests SOURCES ${APP_SCENE_TESTS} ${CMAKE_CURRENT_LIST_DIR}/game/models/ModelWorld.cpp
        LIBS kh_client kh_testsupport)
target_include_directories(scenes_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/game/models ${PROJECT_SOURCE_DIR}/devserver/world)
add_dependencies(scenes_tests kh_dev_atlas)

# Tests of the task lists and the side modes (controllers, their replies and
# screens, headless, with a screenshot of the daily task screen).
file(GLOB APP_PVE_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/pve/*.cpp)
kh_test(pve_tests SOURCES ${APP_PVE_TESTS} LIBS kh_client kh_testsupport)
target_include_directories(pve_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pve)
add_dependencies(pve_tests kh_dev_atlas)
target_include_directories(app_tests PRIVATE ${PROJECT_SOURCE_DIR}/devserver/world)

# Tests of the tutorial and of the player services (controllers, replies and
# screens, headless, with screenshots of their main screens).
foreach(area ${KH_FEATURES})
  file(GLOB APP_AREA_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${area}/*.cpp)
  # login and fleet have folders with their own CMakeLists.txt.
  if(APP_AREA_TESTS AND NOT EXISTS ${CMAKE_CURRENT_LIST_DIR}/${area}/CMakeLists.txt)
    kh_test(${area}_tests SOURCES ${APP_AREA_TESTS} ${CMAKE_CURRENT_LIST_DIR}/shell/AppWorld.cpp
            LIBS kh_client kh_devserver kh_testsupport)
    target_include_directories(${area}_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/${area} ${CMAKE_CURRENT_LIST_DIR}/shell
                               ${PROJECT_SOURCE_DIR}/devserver/world)
    add_dependencies(${area}_tests kh_dev_atlas keelhaven-devserver)
    if(area STREQUAL "tutorial")
      # The tutorial's steps run on the real home port of the scene tests' world.
      target_sources(tutorial_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scenes/SceneWorld.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/game/models/ModelWorld.cpp)
      target_include_directories(tutorial_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scenes
                                 ${CMAKE_CURRENT_LIST_DIR}/game/models)
    endif()
  endif()
endforeach()
