// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "form11.h"
#include "window_icon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseProgramIcon();
    TForm11 Form11;
    Form11.show();
    return app.exec();
}
