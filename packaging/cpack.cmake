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
