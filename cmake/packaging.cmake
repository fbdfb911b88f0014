# What `cmake --install` lays out, and the Debian package that `cpack` makes of it.
install(TARGETS dustline dustline-drive)
install(DIRECTORY data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/dustline)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dustline)
install(FILES docs/screenshot.jpg DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/dustline/docs)
install(FILES data/desktop/dustline.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The menu entry names the program in full: a desktop's PATH often lacks a prefix such as ~/.local.
# The prefix is only known while installing, and a package's is never its staging folder.
install(CODE "
  set(prefix \"\${CMAKE_INSTALL_PREFIX}\")
  if(CMAKE_INSTALL_PREFIX MATCHES \"/_CPack_Packages/\")
    set(prefix /usr)
  endif()
  get_filename_component(prefix \"\${prefix}\" ABSOLUTE)
  get_filename_component(program \"${CMAKE_INSTALL_BINDIR}/dustline\" ABSOLUTE BASE_DIR \"\${prefix}\")
  configure_file(\"${PROJECT_SOURCE_DIR}/cmake/dustline.desktop.in\"
    \"${PROJECT_BINARY_DIR}/dustline.desktop\" @ONLY)")
install(FILES ${PROJECT_BINARY_DIR}/dustline.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME dustline)
set(CPACK_PACKAGE_CONTACT "The Dustline developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "single-player 3D shooter")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Three desert missions of ten levels, for mouse and keyboard or touch.")
# Linked libraries are found by themselves. These are what the game loads while it runs.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_checks.cmake)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-noto-core, fonts-noto-cjk, fonts-roboto-unhinted, libgl1-mesa-dri, ca-certificates")
include(CPack)
