// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "form11.h"
#include "program_start.h"
#include "start_message.h"
#include "window_icon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    UseProgramIcon();
    // What Qt takes for itself (-style, -platform …) is gone from these.
    const ProgramStart start = PrepareStart(QCoreApplication::arguments().mid(1));
    if (!start.Runs()) {
        ShowStartMessage(start.refusal);
        return start.exitStatus;
    }
    if (!start.readError.isEmpty())
        ShowStartMessage(start.readError, QMessageBox::Critical);
    TForm11 Form11(start.questions, RandomSource());
    Form11.show();
    return app.exec();
}
