// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The floor for start-up: a Qt Widgets program that shows an empty window of
// the test window's client size and does nothing else.

#include "form11_places.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kClientSize);
    window.show();
    return app.exec();
}
