# Tests of the application shell (src/app/*): the application object, the
# module order, the version check, the hot update and the client process.
file(GLOB APP_SHELL_TESTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/shell/*.cpp)
kh_test(app_tests SOURCES ${APP_SHELL_TESTS} LIBS kh_app kh_devserver kh_testsupport)
# ClientE2eTest runs the client against the devserver.
add_dependencies(app_tests keelhaven-devserver)
