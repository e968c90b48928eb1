# The installed layout, as a Debian program has it, and its package.
#
#   bin/keelhaven, bin/keelhaven-devserver        (their own folders' rules)
#   share/keelhaven/res/                          what the client reads at run time
#   share/keelhaven/dev-res/                      the art the build draws (placeholders, sea, home port)
#   share/keelhaven-devserver/worlds/             the local server's named worlds
#   share/applications/org.keelhaven.KeelHaven.desktop
#   share/icons/hicolor/scalable/apps/org.keelhaven.KeelHaven.svg
#   share/metainfo/org.keelhaven.KeelHaven.metainfo.xml
#
# `cmake --install build --prefix DIR` lays it out below DIR; `cpack -G DEB`
# (in the build folder) makes the Debian package of it, installed below /usr.

set(KH_APP_ID org.keelhaven.KeelHaven)
set(KH_DATA_DIR ${CMAKE_INSTALL_DATADIR}/keelhaven)

install(DIRECTORY ${PROJECT_SOURCE_DIR}/res/ DESTINATION ${KH_DATA_DIR}/res)
# The build draws it (kh_dev_atlas, kh_sea_art, which the client depends on);
# the stamps that tell the build it is drawn stay behind.
install(DIRECTORY ${PROJECT_BINARY_DIR}/dev-res/ DESTINATION ${KH_DATA_DIR}/dev-res PATTERN "*.stamp" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${KH_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${KH_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${KH_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# kh_opened_library_depends(OUT SONAME...): the Debian dependencies of
# libraries the client opens while it uses them (platform/SharedLibrary.h).
# They are not on its link line, so the package's own search of what the
# executables link cannot see them; each is found the way that search finds
# a linked one: the package that ships the library, and the dependency its
# shared-library record (shlibs) names for that name and version.
function(kh_opened_library_depends out)
  set(depends "")
  foreach(soname ${ARGN})
    if(NOT soname MATCHES "^(.+)\\.so\\.([0-9]+)$")
      message(FATAL_ERROR "not a library's name and version: ${soname}")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(version ${CMAKE_MATCH_2})
    execute_process(COMMAND dpkg-query --search "*/${soname}" OUTPUT_VARIABLE owner
                    RESULT_VARIABLE failed ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(failed OR NOT owner MATCHES "^([^:,]+(:[a-z0-9]+)?):")
      message(WARNING "no installed package ships ${soname}: the package will not depend on it")
      continue()
    endif()
    set(package ${CMAKE_MATCH_1})
    execute_process(COMMAND dpkg-query --control-show ${package} shlibs OUTPUT_VARIABLE shlibs
                    RESULT_VARIABLE failed ERROR_QUIET)
    string(REGEX MATCH "(^|\n)${name} ${version} ([^\n]+)" line "${shlibs}")
    if(line)
      list(APPEND depends "${CMAKE_MATCH_2}")
    else()
      string(REGEX REPLACE ":.*" "" bare ${package})
      list(APPEND depends ${bare})
    endif()
  endforeach()
  list(JOIN depends ", " depends)
  set(${out} "${depends}" PARENT_SCOPE)
endfunction()

set(CPACK_PACKAGE_NAME keelhaven)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "The KeelHaven developers")
set(CPACK_PACKAGE_CONTACT "The KeelHaven developers <developers@keelhaven.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "naval strategy game: fleet, home port, campaigns, guilds")
set(CPACK_PACKAGE_DESCRIPTION "The client of an online naval strategy game (fleet, home port, campaign and\n\
PvE modes, map wars, arenas, guilds, chat, mail, shops and limited-time\n\
events), with keelhaven-devserver, the local game server it plays against.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(NOT DEFINED CPACK_DEBIAN_PACKAGE_DEPENDS)
  kh_opened_library_depends(CPACK_DEBIAN_PACKAGE_DEPENDS
    libcurl.so.4 libsqlite3.so.0 libSDL2_image-2.0.so.0 libSDL2_mixer-2.0.so.0)
endif()
# The fonts the client draws with, by their paths (engine/Sdl2Backend.h,
# app/kit/PlaceholderFrames.h): without them it falls back to another font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-wqy-microhei, fonts-materialdesignicons-webfont")
set(CPACK_GENERATOR DEB)
include(CPack)
