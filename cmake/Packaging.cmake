# Installing under a prefix (cmake --install) and the Debian package (cpack -G DEB):
#   bin/sniper, share/sniper/content/..., the desktop entry, the icon at each size, the AppStream
#   metadata. The installed game finds its content from its own place: bin/../share/sniper/content.
include(GNUInstallDirs)

set(SNIPER_APP_ID org.sniper.game)
set(SNIPER_CONTENT_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/sniper/content)
file(RELATIVE_PATH content_from_bin /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${SNIPER_CONTENT_INSTALL_DIR})
target_compile_definitions(engine PRIVATE SNIPER_INSTALLED_CONTENT_FROM_BIN="${content_from_bin}")

install(TARGETS sniper RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/ DESTINATION ${SNIPER_CONTENT_INSTALL_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${SNIPER_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${PROJECT_SOURCE_DIR}/packaging/${SNIPER_APP_ID}.metainfo.xml.in
               ${PROJECT_BINARY_DIR}/packaging/${SNIPER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/${SNIPER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# tools/picturegen paints the icon at each size the icon themes keep (AppIcons::Sizes).
foreach(side 16 24 32 48 64 128 256 512)
  install(FILES ${PROJECT_SOURCE_DIR}/content/pictures/app_icon_${side}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps RENAME ${SNIPER_APP_ID}.png)
endforeach()

set(CPACK_PACKAGE_NAME sniper)
set(CPACK_PACKAGE_VENDOR "The Sniper developers")
set(CPACK_PACKAGE_CONTACT "The Sniper developers <sniper@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Sniper game: read the wind and the distance, and hit the mark")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_GENERATOR DEB)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the binary links, as dpkg-shlibdeps finds them; the font, and OpenGL ES through
# EGL, are looked up at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, libegl1, libgles2")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/package)
include(CPack)
