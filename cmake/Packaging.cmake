# What `cmake --install` puts where, and the Debian package that CPack makes of it. The installed tree is laid out as
# the build folder is: the program in bin/, its assets and baked maps in share/talmorix/ beside it, so the game finds
# them from wherever it is started. The player's progress lives in the user's data folder, never in the installation.

include(GNUInstallDirs)

install(TARGETS talmorix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/talmorix/assets)
install(
    DIRECTORY ${PROJECT_BINARY_DIR}/share/talmorix/baked/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/talmorix/baked
    PATTERN "*.stamp" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/talmorix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/talmorix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME talmorix)
set(CPACK_PACKAGE_VENDOR "Talmorix")
set(CPACK_PACKAGE_CONTACT "Talmorix developers <developers@talmorix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Touch-first first-person shooter with a weapon collection")
set(CPACK_PACKAGE_INSTALL_DIRECTORY talmorix)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the program links come from its own dependencies; what it opens at run time is named here: EGL,
# which the window library loads, the drivers behind EGL and GLES, and the fonts that the text system looks for in
# the system's font folders.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libegl1, libegl-mesa0, libgl1-mesa-dri, fonts-roboto-unhinted, fonts-noto-core, fonts-noto-cjk")
include(CPack)
