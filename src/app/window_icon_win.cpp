// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "window_icon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <windows.h>

// Qt registers a dialog's window class without an icon, so its frame and
// taskbar button would show the system's default one. The program's icon is
// among its resources (testirovanie.rc), in several sizes.
void UseProgramIcon()
{
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 256}) {
        const auto handle = static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), L"IDI_ICON1", IMAGE_ICON, size, size, 0));
        if (!handle)
            continue;
        icon.addPixmap(QPixmap::fromImage(QImage::fromHICON(handle)));
        DestroyIcon(handle);
    }
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}
