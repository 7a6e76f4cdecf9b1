// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "file_name_bytes.h"
#include "form11.h"
#include "platform_setup.h"
#include "program_start.h"
#include "result_keeping.h"
#include "start_message.h"
#include "window_icon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    if (!SetUpPlatform(argc, argv))
        return kNoWindowSystemStatus;
    QApplication app(argc, argv);
    UseProgramIcon();
    // What Qt takes for itself (-style, -platform …) is gone from these.
    const ProgramStart start = PrepareStart(ArgumentsAsGiven(argc, argv));
    if (!start.Runs()) {
        ShowStartMessage(start.refusal);
        return start.exitStatus;
    }
    if (!start.readError.isEmpty())
        ShowStartMessage(start.readError, QMessageBox::Critical);
    TForm11 Form11(start.questions, RandomSource());
    // Only where the teacher made a results folder beside the question file;
    // elsewhere the program stores nothing.
    if (const std::optional<ResultKeeping> keeping = ResultKeepingFor(start.questionFile))
        Form11.KeepResults(*keeping);
    Form11.show();
    return app.exec();
}
