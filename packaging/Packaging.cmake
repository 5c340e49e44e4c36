# What "make package" puts into the Debian package: the programs under /usr/bin, a menu entry, an
# icon, and the copyright and changelog every Debian package carries. Package dependencies are
# computed from the programs' libraries by dpkg-shlibdeps.
include(GNUInstallDirs)

install(TARGETS tabrix tabrix-install RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The Access reader is no command of its own: tabrix finds it in ../libexec/tabrix.
install(TARGETS tabrix-mdb-reader tabrix-xlsx-writer RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tabrix)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tabrix.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Stata's data file, which the shared MIME database does not know, so the menu entry can name it.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tabrix-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME tabrix.xml)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/tabrix.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The changelog is compressed as Debian packages have it: best compression, no name or time
# stored, so the same text gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian COPYONLY)
add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
                   COMMAND ${GZIP_PROGRAM} -9nkf ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian
                   DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
add_custom_target(debian_changelog ALL DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tabrix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tabrix)
set(CPACK_PACKAGE_VENDOR "The Tabrix developers")
# Debian checks that the address has a real mail domain; .invalid stays reserved for no one.
set(CPACK_PACKAGE_CONTACT "The Tabrix developers <tabrix@tabrix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Data entry and analysis of a small database in one grid")
set(CPACK_PACKAGE_DESCRIPTION
    "Tabrix builds, edits and analyses a small database: one matrix of records and
fields in an editable grid, typed in or loaded from its own text file,
comma-delimited text or an Access table, and examined with statistics,
forecasting, t-tests, ANOVA, correlation and cash-flow tools.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The first packaging of this version: its changelog entry is "0.1-1".
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
