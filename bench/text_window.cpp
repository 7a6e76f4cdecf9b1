// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// A second floor for start-up: the empty window with one line of text in
// it. Drawing any text brings in the font configuration and a rasteriser,
// which the empty window never needs.

#include "form11_places.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(kClientSize);
    QLabel label(QStringLiteral("Тестирование"), &window);
    label.move(20, 20);
    window.show();
    return app.exec();
}
