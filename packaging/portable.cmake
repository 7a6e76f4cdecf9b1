# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The self-contained program's .tar.gz: one folder that runs where it is
# unpacked, without root, as the Windows zip does: the programs with the
# sample test beside them. Its own install component, left out of a plain
# `cmake --install`; cpack.cmake packs it for the TGZ generator alone.
set(portable COMPONENT portable EXCLUDE_FROM_ALL)
install(TARGETS testirovanie testirovanie-check RUNTIME DESTINATION . ${portable})
install(FILES ${PROJECT_SOURCE_DIR}/examples/Query.txt DESTINATION . ${portable})
install(FILES ${PROJECT_SOURCE_DIR}/examples/utf8/Query.txt DESTINATION utf8 ${portable})
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${TESTIROVANIE_GUIDE_SOURCE} testirovanie.svg DESTINATION . ${portable})
install(FILES ${TESTIROVANIE_GUIDE_PICTURES} DESTINATION rukovodstvo ${portable})
install(FILES copyright DESTINATION . RENAME copyright.txt ${portable})
install(FILES ${PROJECT_SOURCE_DIR}/COPYING DESTINATION . RENAME COPYING.txt ${portable})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/testirovanie.1 ${CMAKE_CURRENT_BINARY_DIR}/testirovanie-check.1
        DESTINATION man ${portable})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/ru/testirovanie.1 ${CMAKE_CURRENT_BINARY_DIR}/ru/testirovanie-check.1
        DESTINATION man/ru ${portable})
# The menu entry, and the script that puts it into the user's own menu with
# the unpacked folder's place written in.
install(FILES testirovanie-portable.desktop DESTINATION . RENAME testirovanie.desktop ${portable})
install(PROGRAMS menu-entry.sh DESTINATION . ${portable})

# The .deb's lintian overrides, why each is there written above it; for the
# DEB generator alone (cpack.cmake).
install(FILES lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        RENAME testirovanie COMPONENT lintian EXCLUDE_FROM_ALL)
