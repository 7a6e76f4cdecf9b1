// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "fade_out.h"

#include <QElapsedTimer>
#include <QWidget>

#include <thread>

void FadeOutAndHide(QWidget &window, std::chrono::milliseconds duration)
{
    constexpr std::chrono::milliseconds kStep{15};
    QElapsedTimer clock;
    clock.start();
    for (auto elapsed = std::chrono::milliseconds(clock.elapsed()); elapsed < duration;
         elapsed = std::chrono::milliseconds(clock.elapsed())) {
        window.setWindowOpacity(1.0 - double(elapsed.count()) / double(duration.count()));
        // Under X the new opacity waits in the client's output buffer until
        // other traffic flushes it; a repaint is such traffic.
        window.repaint();
        std::this_thread::sleep_for(kStep);
    }
    window.setWindowOpacity(0.0);
    window.repaint();
    window.hide();
}
