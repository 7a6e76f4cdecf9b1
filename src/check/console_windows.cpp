// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "console.h"

#include <QtGlobal>

#ifdef Q_OS_WIN

#include <windows.h>

#include <algorithm>
#include <string>

namespace {

HANDLE HandleOf(OutputStream stream)
{
    return GetStdHandle(stream == OutputStream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
}

bool IsConsole(HANDLE handle)
{
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

// A console shows UTF-16 as it is, whatever its code page: the bytes of
// printf would be read in the OEM code page (866 on Russian systems) and
// come out garbled.
void WriteToConsole(HANDLE handle, const QString &text)
{
    constexpr qsizetype kPiece = 4096;
    const auto *data = reinterpret_cast<const wchar_t *>(text.constData());
    qsizetype left = text.size();
    while (left > 0) {
        qsizetype piece = std::min(left, kPiece);
        if (piece < left && QChar::isHighSurrogate(char16_t(data[piece - 1])))
            --piece;   // a pair of surrogates goes out whole
        DWORD written = 0;
        if (!WriteConsoleW(handle, data, DWORD(piece), &written, nullptr) || written == 0)
            return;
        data += written;
        left -= written;
    }
}

// A file or a pipe gets UTF-8, as the editors and tools of today read it.
void WriteUtf8(HANDLE handle, const QString &text)
{
    if (text.isEmpty())
        return;
    const auto *wide = reinterpret_cast<const wchar_t *>(text.constData());
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), nullptr, 0, nullptr, nullptr);
    if (size <= 0)
        return;
    std::string bytes(std::size_t(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide, int(text.size()), bytes.data(), size, nullptr, nullptr);
    const char *data = bytes.data();
    DWORD left = DWORD(bytes.size());
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(handle, data, left, &written, nullptr) || written == 0)
            return;
        data += written;
        left -= written;
    }
}

} // namespace

void WriteText(OutputStream stream, const QString &text)
{
    const HANDLE handle = HandleOf(stream);
    if (IsConsole(handle))
        WriteToConsole(handle, text);
    else if (handle != nullptr && handle != INVALID_HANDLE_VALUE)
        WriteUtf8(handle, text);
}

void HoldOwnConsoleWindow(const QString &prompt)
{
    // Started from Explorer (a double click, or a file dropped onto the
    // .exe), the checker is the only process of a console made for it.
    // From a command prompt the prompt itself shares the console.
    DWORD processes[2];
    if (GetConsoleProcessList(processes, 2) != 1)
        return;
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (!IsConsole(input))
        return;
    WriteText(OutputStream::Out, prompt);
    FlushConsoleInputBuffer(input);
    // The console's line mode returns from the read when Enter is pressed.
    wchar_t typed[256];
    DWORD count = 0;
    ReadConsoleW(input, typed, DWORD(std::size(typed)), &count, nullptr);
}

#endif // Q_OS_WIN
