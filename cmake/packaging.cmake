# The Debian package (make package): the program folder /usr/lib/quintela holds both programs
# with the language modules and the help pages beside them; /usr/bin gets links to them.
include(GNUInstallDirs)
set(QUINTELA_PROGRAM_DIR lib/quintela)

install(TARGETS quintela-cli RUNTIME DESTINATION ${QUINTELA_PROGRAM_DIR})
if(TARGET Quintela_5r50)
  install(TARGETS Quintela_5r50 RUNTIME DESTINATION ${QUINTELA_PROGRAM_DIR})
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quintela.desktop DESTINATION share/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/quintela.svg DESTINATION share/icons/hicolor/scalable/apps)
endif()
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/help)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/help/ DESTINATION ${QUINTELA_PROGRAM_DIR}/help)
endif()
# Language modules built beside the program.
install(DIRECTORY ${PROJECT_BINARY_DIR}/src/gui/ DESTINATION ${QUINTELA_PROGRAM_DIR}
        FILES_MATCHING PATTERN "*.lng" PATTERN "CMakeFiles" EXCLUDE PATTERN "*_autogen" EXCLUDE)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink ../${QUINTELA_PROGRAM_DIR}/Quintela_5r50
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quintela\")
  execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink ../${QUINTELA_PROGRAM_DIR}/quintela-cli
                          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/quintela-cli\")
")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Quintela developers <quintela@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lottery draws analyser (5 of 50 and 2 of 12)")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
