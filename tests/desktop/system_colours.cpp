// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Prints the platform's application-workspace colour (what Qt's own MDI area
// paints its background with) and its window-text colour, so that the checks
// can compare the window's pixels with the system's colours rather than with
// numbers of their own.

#include <QApplication>
#include <QMdiArea>
#include <QPalette>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QMdiArea workspace;
    std::printf("%s %s\n", qPrintable(workspace.background().color().name()),
                qPrintable(QApplication::palette().color(QPalette::WindowText).name()));
    return 0;
}
