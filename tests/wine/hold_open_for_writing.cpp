// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Holds a file open for writing, as an editor that is saving it would, so
// that a test can start the program meanwhile. Prints "holding" once the file
// is open, then keeps it open for the given seconds (60 unless told) or until
// it is ended.
//
// usage: hold_open_for_writing.exe FILE [SECONDS]

#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 2) {
        std::fputs("usage: hold_open_for_writing FILE [SECONDS]\n", stderr);
        return 2;
    }
    // Others may read and write along, as most programs allow.
    const HANDLE file = CreateFileW(argv[1], GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "cannot open the file for writing: error %lu\n", GetLastError());
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    const unsigned long seconds = argc > 2 ? std::wcstoul(argv[2], nullptr, 10) : 60;
    Sleep(seconds * 1000);
    CloseHandle(file);
    return 0;
}
