// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The floor that matters for start-up: the program's own start screen built
// statically. The window's design code gives it the same controls, captions,
// fonts and colours, and it is placed in the middle of the screen as the
// program places it, with the options hidden and Button1 captioned as after
// the test start, and it shows the program's icon; but no question file is
// read and no test is set up.

#include "desktop_centre.h"
#include "form11_design.h"
#include "platform_setup.h"
#include "shown_text.h"
#include "test_flow.h"
#include "window_icon.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QWidget>

int main(int argc, char *argv[])
{
    if (!SetUpPlatform(argc, argv))
        return kNoWindowSystemStatus;
    QApplication app(argc, argv);
    UseProgramIcon();
    QWidget window;
    const Form11Controls controls = CreateForm11Design(window);
    controls.Button1->setText(LiteralButtonCaption(QString::fromUtf16(kStartCaption)));
    for (QRadioButton *option : {controls.RadioButton1, controls.RadioButton2, controls.RadioButton3,
                                 controls.RadioButton4})
        option->hide();
    window.winId();   // the placement wants the native window, not yet on the screen
    FitToScreen(window);   // the benchmark's screen has room: nothing is left to shrink
    CentreOnDesktop(window);
    window.show();
    return app.exec();
}
