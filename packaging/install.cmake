# Installing the game: `cmake --install BUILD [--prefix P]` puts
#   bin/nightshift and bin/nightshift-window (the window front end, which
#       nightshift hands over to from the same folder),
#   share/nightshift/content (scenes, templates, config),
#   share/nightshift/bakes (every scene's navigation meshes and parsed form,
#       made at install time by the installed nightshift itself),
#   share/applications/nightshift.desktop, the icon in the hicolor theme and
#   the AppStream metainfo.
# The installed nightshift finds share/nightshift/content beside its bin
# folder and the bakes beside that (app/Project.cpp): no source tree and no
# environment variable. `cpack -G DEB` in the build folder makes the Debian
# package of the same files.
include(GNUInstallDirs)
install(TARGETS nightshift RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET nightshift-window)
  install(TARGETS nightshift-window RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${NIGHTSHIFT_ROOT}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/nightshift/content
        PATTERN "*.nav" EXCLUDE PATTERN "*.parsed" EXCLUDE PATTERN "*.tmp" EXCLUDE)
install(FILES ${NIGHTSHIFT_ROOT}/packaging/nightshift.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${NIGHTSHIFT_ROOT}/packaging/nightshift.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${NIGHTSHIFT_ROOT}/packaging/com.example.nightshift.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The bakes, made by the installed executable from the installed content (in
# the staging folder when DESTDIR is set: the names the bakes get depend only
# on the scenes' places within the content, so they match once installed).
install(CODE "
  set(share \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/nightshift\")
  file(MAKE_DIRECTORY \"\${share}/bakes\")
  execute_process(
    COMMAND \${CMAKE_COMMAND} -E env NIGHTSHIFT_BAKES=\${share}/bakes
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/nightshift\" --content \${share}/content bake --quiet
    RESULT_VARIABLE baked)
  if(NOT baked EQUAL 0)
    message(FATAL_ERROR \"nightshift bake failed while installing (\${baked})\")
  endif()
")

# The Debian package: its dependencies come from the shared libraries the
# executables link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nightshift)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "nightshift developers <nightshift@example.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Two first-person horror games in one: a night at the restaurant, an escape from the grandparents' house")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The package carries the executables without their debug information.
set(CPACK_STRIP_FILES ON)
# The window draws with the system's OpenGL and needs a font for its texts;
# libcurl is opened at run time for the connectivity probe.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1-mesa-dri, fonts-dejavu-core, libcurl4")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
