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
foreach(area tutorial services activities contests mapwars events)
  file(GLOB APP_AREA_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/${area}/*.cpp)
  if(APP_AREA_TESTS)
    kh_test(${area}_tests SOURCES ${APP_AREA_TESTS} ${CMAKE_CURRENT_LIST_DIR}/shell/AppWorld.cpp
            LIBS kh_client kh_devserver kh_testsupport)
    target_include_directories(${area}_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/${area} ${CMAKE_CURRENT_LIST_DIR}/shell
                               ${PROJECT_SOURCE_DIR}/devserver/world)
    add_dependencies(${area}_tests kh_dev_atlas keelhaven-devserver)
    if(area STREQUAL "tutorial" OR area STREQUAL "activities")
      # The tutorial's steps and the activity bar's buttons run on the real
      # home port of the scene tests' world.
      target_sources(${area}_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scenes/SceneWorld.cpp
                     ${CMAKE_CURRENT_LIST_DIR}/game/models/ModelWorld.cpp)
      target_include_directories(${area}_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/scenes
                                 ${CMAKE_CURRENT_LIST_DIR}/game/models)
    endif()
  endif()
endforeach()
