// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "start_message.h"

#include "application_title.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

void ShowStartMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(QCoreApplication::applicationFilePath()),
                    text, QMessageBox::Ok);
    // Qt would place a box without a parent off centre, by a frame size it
    // guesses; the box is to sit in the middle of the screen.
    box.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, box.sizeHint(),
                                        box.screen()->geometry()));
    box.exec();
}
