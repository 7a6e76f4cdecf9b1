// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "start_message.h"

#include "application_title.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

namespace {

// Qt would place a box without a parent off centre, by a frame size it
// guesses. The box takes its size only as it is shown, when it wraps a
// long text; it is centred then, before it reaches the screen.
class CentredBox : public QMessageBox
{
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->geometry()).topLeft());
    }
};

} // namespace

void ShowStartMessage(const QString &text, QMessageBox::Icon icon)
{
    CentredBox box(icon, ApplicationTitle(QCoreApplication::applicationFilePath()), text, QMessageBox::Ok);
    // Left to guess, Qt takes a text that opens with something like a tag
    // for markup: a file's name would be drawn as what it spells.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
