# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Testirovanie developers
# The self-contained Linux program (the linux-static preset, scripts/linux.sh):
# every program of the build linked statically, C library included, against
# the static Qt of scripts/linux-qt.sh, so that it needs nothing of the
# system it runs on but the kernel and an X server.

# Qt's dependencies are found again when a program links Qt: as static
# archives only, a shared library found would make the static link fail.
set(CMAKE_FIND_LIBRARY_SUFFIXES .a)
add_link_options(-static)
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)
# What Debian's static archives need of one another, which their pkg-config
# files name only for the shared libraries' sake: FreeType's image and
# compression libraries, fontconfig's XML parser, libxcb's authorisation
# libraries, the xcb utilities that xcb-image uses, and what libXdmcp takes
# from libbsd. At the end of every link
# line, after Qt and the archives that need them.
set(CMAKE_CXX_STANDARD_LIBRARIES
    "-lfontconfig -lfreetype -lpng16 -lbrotlidec -lbrotlicommon -lz -lexpat -lxcb-util -lxcb -lXau -lXdmcp -lbsd -lmd")

# Highest glibc symbol version and the shared libraries a program of this
# build may need (none: the whole C library is inside), checked after each
# link by scripts/abi-gate.sh.
set(TESTIROVANIE_GLIBC_FLOOR none)
set(TESTIROVANIE_ALLOWED_LIBRARIES "")
function(testirovanie_abi_gate target)
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${PROJECT_SOURCE_DIR}/scripts/abi-gate.sh --glibc ${TESTIROVANIE_GLIBC_FLOOR}
                "--allow=${TESTIROVANIE_ALLOWED_LIBRARIES}" $<TARGET_FILE:${target}>
        VERBATIM)
    # What each library brings into the program, for scripts/exe_parts.py.
    target_link_options(${target} PRIVATE "-Wl,-Map=$<TARGET_FILE:${target}>.map")
endfunction()
