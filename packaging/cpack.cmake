# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# A Debian package of the installed program: `cpack -G DEB` in the build
# folder (scripts/package.sh builds, checks and installs it).
set(CPACK_PACKAGE_NAME testirovanie)
set(CPACK_PACKAGE_VENDOR "Testirovanie developers")
set(CPACK_PACKAGE_CONTACT "Testirovanie developers <developers@testirovanie.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fixed multiple-choice test of 25 questions")
set(CPACK_PACKAGE_DESCRIPTION
"A one-window program that gives one person a test of 25 questions with four
answers each, read from the file Query.txt in the folder it is started in.
Questions come in a random order with their answers shuffled; at the end the
program shows the number of correct answers and a grade. The question file
is plain text in UTF-8 or Windows-1251, five lines a question, the correct
answers marked with a plus sign. All texts of the program are Russian.
.
The command testirovanie-check shows the author of a question file how the
program will read it: the encoding, the line ends, the line count, and each
question that needs attention.")
set(CPACK_STRIP_FILES ON)

if(WIN32)
    # A portable zip, `cpack -G ZIP` (scripts/windows.sh): one folder to unpack.
    set(CPACK_GENERATOR ZIP)
    set(CPACK_PACKAGE_FILE_NAME "testirovanie-${PROJECT_VERSION}-windows-x86_64")
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    include(CPack)
    return()
endif()

# The paths written into the menu entry and the manual page at configure time
# must be the paths the package installs to.
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")

if(TESTIROVANIE_SELF_CONTAINED)
    # The self-contained program for every Linux (scripts/linux.sh): a .deb
    # and an .rpm of the same tree under /usr, and the portable .tar.gz.
    # The programs need nothing of the system (scripts/abi-gate.sh checks
    # that after each link), so the packages depend on nothing.
    set(CPACK_GENERATOR "DEB;RPM;TGZ")
    set(CPACK_PACKAGE_FILE_NAME "testirovanie-${PROJECT_VERSION}-linux-x86_64")
    set(CPACK_DEBIAN_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}.deb")
    set(CPACK_DEBIAN_PACKAGE_SECTION education)
    set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE amd64)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
    set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
    # What the dpkg of Debian 10 and Ubuntu 20.04 unpacks.
    set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
    set(CPACK_RPM_FILE_NAME "${CPACK_PACKAGE_FILE_NAME}.rpm")
    set(CPACK_RPM_PACKAGE_LICENSE "GPL-3.0-or-later")
    set(CPACK_RPM_PACKAGE_GROUP "Education")
    set(CPACK_RPM_PACKAGE_ARCHITECTURE x86_64)
    set(CPACK_RPM_PACKAGE_URL "https://testirovanie.example")
    set(CPACK_RPM_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
    set(CPACK_RPM_COMPRESSION_TYPE xz)
    # No /usr/lib/.build-id links: the files a package owns are what it brings.
    set(CPACK_RPM_SPEC_MORE_DEFINE "%define _build_id_links none")
    # The folders of the menu, the icons and the manual belong to the
    # system's own packages; the package owns only what it brings.
    list(APPEND CPACK_RPM_EXCLUDE_FROM_AUTO_FILELIST_ADDITION
        /usr/share/applications /usr/share/icons /usr/share/icons/hicolor
        /usr/share/icons/hicolor/scalable /usr/share/icons/hicolor/scalable/apps
        /usr/share/man /usr/share/man/man1 /usr/share/man/ru /usr/share/man/ru/man1
        /usr/share/metainfo)
    set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
    set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
    # Which install component each generator packs: the /usr tree, or the
    # portable folder (packaging/portable.cmake).
    set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_BINARY_DIR}/cpack_generators.cmake")
    file(WRITE "${CPACK_PROJECT_CONFIG_FILE}" "
if(CPACK_GENERATOR STREQUAL \"TGZ\")
    set(CPACK_INSTALL_CMAKE_PROJECTS \"${CMAKE_BINARY_DIR};${PROJECT_NAME};portable;/\")
    set(CPACK_PACKAGING_INSTALL_PREFIX \"\")
elseif(CPACK_GENERATOR STREQUAL \"DEB\")
    set(CPACK_INSTALL_CMAKE_PROJECTS \"${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/;${CMAKE_BINARY_DIR};${PROJECT_NAME};lintian;/\")
else()
    set(CPACK_INSTALL_CMAKE_PROJECTS \"${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/\")
endif()
")
    include(CPack)
    return()
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries come from dpkg-shlibdeps. What it cannot see: the platform
# plugin that Qt loads at run time, the chancery font of the hint labels, and
# the sans serif face that draws accents over their letters.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-urw-base35, fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
