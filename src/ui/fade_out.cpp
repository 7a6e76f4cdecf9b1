// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "fade_out.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QWidget>

#include <thread>

namespace {

// The platforms on which a window's opacity can be set. Elsewhere (Wayland,
// which leaves it to the compositor, and the offscreen platform) Qt says
// that it cannot at every try, and the window would stay opaque.
bool OpacityCanBeSet()
{
    const QString platform = QGuiApplication::platformName();
    return platform == u"xcb" || platform == u"windows" || platform == u"cocoa";
}

// Covers a window in its own background colour, ever less transparent: the
// window's contents fade away into its background.
class Veil : public QWidget
{
public:
    explicit Veil(QWidget &window) : QWidget(&window)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window.rect());
        raise();
        show();
    }

    void SetCover(qreal cover)
    {
        cover_ = cover;
        repaint();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QColor colour = parentWidget()->palette().color(QPalette::Window);
        colour.setAlphaF(float(cover_));
        QPainter(this).fillRect(rect(), colour);
    }

private:
    qreal cover_ = 0;
};

template <typename Step>
void Steps(std::chrono::milliseconds duration, Step step)
{
    constexpr std::chrono::milliseconds kStep{15};
    QElapsedTimer clock;
    clock.start();
    for (auto elapsed = std::chrono::milliseconds(clock.elapsed()); elapsed < duration;
         elapsed = std::chrono::milliseconds(clock.elapsed())) {
        step(double(elapsed.count()) / double(duration.count()));
        std::this_thread::sleep_for(kStep);
    }
    step(1.0);
}

} // namespace

void FadeOutAndHide(QWidget &window, std::chrono::milliseconds duration)
{
    if (OpacityCanBeSet()) {
        Steps(duration, [&window](double done) {
            window.setWindowOpacity(1.0 - done);
            // Under X the new opacity waits in the client's output buffer
            // until other traffic flushes it; a repaint is such traffic.
            window.repaint();
        });
    } else {
        Veil veil(window);
        Steps(duration, [&veil](double done) { veil.SetCover(done); });
    }
    window.hide();
}
