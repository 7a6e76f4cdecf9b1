// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The whole window on every screen: where the design does not fit at the
// desktop's scale, the window takes the largest scale at which it fits.
// Runs on offscreen screens of the sizes and scales of small_screens.json.

#include "form11.h"
#include "form11_places.h"
#include "fixture_files.h"
#include "question_files.h"
#include "questions_here.h"
#include "scratch_folder.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <qpa/qplatformscreen.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

QScreen *ScreenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// A window's rectangle in the device pixels of its screen, where each
// screen's window pixels start at the screen's own corner.
QRectF InDevicePixels(const QRect &logical, const QScreen &screen, qreal scale)
{
    const QPointF corner = screen.geometry().topLeft();
    return {corner + (QPointF(logical.topLeft()) - corner) * scale, QSizeF(logical.size()) * scale};
}

} // namespace

class ScreenFitSuite : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeWindowOnTheScreen_data();
    void wholeWindowOnTheScreen();

private:
    std::optional<ScratchFolder> scratch_;
};

void ScreenFitSuite::init()
{
    scratch_.emplace();
    QVERIFY(scratch_->IsCurrent());
    QVERIFY(WriteFixture(scratch_->FilePath(u"Query.txt"_s), QuestionFile(NumberedQuestions())));
}

void ScreenFitSuite::cleanup()
{
    scratch_.reset();
}

void ScreenFitSuite::wholeWindowOnTheScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<qreal>("desktopScale");
    QTest::addColumn<bool>("designed");   // the screen has room for the design
    QTest::newRow("1366x768 at 2") << u"1366x768 at 2"_s << 2.0 << false;
    QTest::newRow("1024x768 at 1.25") << u"1024x768 at 1.25"_s << 1.25 << false;
    QTest::newRow("800x600 at 1") << u"800x600 at 1"_s << 1.0 << false;
    QTest::newRow("1280x1024 at 1") << u"1280x1024 at 1"_s << 1.0 << true;
    QTest::newRow("1920x1080 at 1.5") << u"1920x1080 at 1.5"_s << 1.5 << true;
}

void ScreenFitSuite::wholeWindowOnTheScreen()
{
    QFETCH(QString, screen);
    QFETCH(qreal, desktopScale);
    QFETCH(bool, designed);
    QScreen *on = ScreenNamed(screen);
    QVERIFY2(on, qPrintable(u"no offscreen screen named %1"_s.arg(screen)));
    QCOMPARE(on->devicePixelRatio(), desktopScale);

    TForm11 form(QuestionsHere());
    // Opened on that screen, as a window opens where the desktop puts it
    // (the offscreen platform would put it where the first screen is).
    form.setScreen(on);
    form.move(on->availableGeometry().topLeft());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.screen(), on);

    // The window's scale: device pixels to each of the design's.
    const qreal dpr = form.devicePixelRatio();
    const qreal scale = dpr * form.width() / kClientSize.width();
    const QRectF available = on->handle()->availableGeometry();   // device pixels
    const QRectF framed = InDevicePixels(form.frameGeometry(), *on, dpr);
    const QString where = u"framed %1x%2 at %3,%4 on %5 at scale %6"_s.arg(framed.width())
                              .arg(framed.height()).arg(framed.x()).arg(framed.y())
                              .arg(screen).arg(scale);
    // The window is placed in whole pixels of its own: half of one either
    // way is rounding.
    const qreal slack = 0.5 * dpr;
    QVERIFY2(available.adjusted(-slack, -slack, slack, slack).contains(framed), qPrintable(where));
    QVERIFY2(qAbs(framed.center().x() - available.center().x()) <= 1
                 && qAbs(framed.center().y() - available.center().y()) <= 1,
             qPrintable(u"off the centre: "_s + where));
    if (designed) {
        QCOMPARE(scale, desktopScale);
        QCOMPARE(form.size(), kClientSize);
    } else {
        QVERIFY2(scale < desktopScale, qPrintable(where));
        // The largest that fits: the frame meets two opposite edges. (The
        // offscreen frame grows with the scale, where a window manager's and
        // Windows' keep their device pixels: a pixel more.)
        QVERIFY2(framed.width() >= available.width() - 2 || framed.height() >= available.height() - 2,
                 qPrintable(u"smaller than fits: "_s + where));
    }
    QVERIFY2(qAbs(form.height() * dpr - kClientSize.height() * scale) <= 1,
             qPrintable(u"the design's proportions lost: "_s + where));
    // The controls and their fonts follow the window's scale.
    // (The buttons: the hints size themselves to their text, which the
    // offscreen platform of the Windows build draws in no font at all.)
    for (const QPushButton *button : {form.Button1, form.Button2})
        QVERIFY2(form.rect().contains(button->geometry()),
                 qPrintable(button->text() + u" outside the window: "_s + where));
    QVERIFY2(qAbs(form.Button2->geometry().right() * dpr - (kButton2Geometry.right() + 1) * scale) <= 2,
             qPrintable(u"«Выход» not at its scaled place: "_s + where));
    QVERIFY2(qAbs(form.Button2->font().pixelSize() * dpr - 17 * scale) <= 1.5 * dpr,
             qPrintable(u"«Выход» in %1 pixels: "_s.arg(form.Button2->font().pixelSize()) + where));
    const QImage image = form.grab().toImage();
    QCOMPARE(image.size(), (QSizeF(form.size()) * dpr).toSize());
}

QTEST_MAIN(ScreenFitSuite)
#include "tst_screen_fit.moc"
