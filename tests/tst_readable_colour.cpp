// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The result's colours in light and dark themes: WCAG 2's luminance and
// contrast, and a grade colour made light enough to read on a dark
// workspace without losing its hue, while a light theme keeps it as it is.

#include "readable_colour.h"

#include <QTest>

namespace {

// Backgrounds and texts of the themes the program meets: Qt's own light
// palette on Linux, Adwaita-dark through Qt's GTK theme, a dark high
// contrast set on Windows, and one of mid grey.
const QColor kLightWorkspace(0x9f, 0x9f, 0x9f);
const QColor kAdwaitaDarkWorkspace(0x21, 0x21, 0x21);
const QColor kAdwaitaDarkText(0xf0, 0xf0, 0xf0);
const QColor kMidGrey(0x60, 0x60, 0x60);

const QColor kLime(0, 255, 0);
const QColor kNavy(0, 0, 128);
const QColor kRed(255, 0, 0);

} // namespace

class ReadableColourTest : public QObject
{
    Q_OBJECT

private slots:
    void luminanceAndContrast_data();
    void luminanceAndContrast();
    void gradeColour_data();
    void gradeColour();
};

void ReadableColourTest::luminanceAndContrast_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("luminanceOfA");
    QTest::addColumn<double>("contrast");

    // Figures worked out by hand from WCAG 2's formulas.
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 1.0 << 21.0;
    QTest::newRow("black on black") << QColor(Qt::black) << QColor(Qt::black) << 0.0 << 1.0;
    QTest::newRow("mid grey on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 0.184475
                                       << 4.4781;
    QTest::newRow("lime: the green channel alone") << kLime << QColor(Qt::black) << 0.7152 << 15.304;
    QTest::newRow("navy on Adwaita-dark") << kNavy << kAdwaitaDarkWorkspace << 0.015586 << 1.0058;
    QTest::newRow("red on Adwaita-dark") << kRed << kAdwaitaDarkWorkspace << 0.2126 << 4.0271;
}

void ReadableColourTest::luminanceAndContrast()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, luminanceOfA);
    QFETCH(double, contrast);

    QVERIFY2(qAbs(RelativeLuminance(a) - luminanceOfA) < 1e-4,
             qPrintable(QString::number(RelativeLuminance(a), 'f', 6)));
    QVERIFY2(qAbs(ContrastRatio(a, b) - contrast) < 1e-3,
             qPrintable(QString::number(ContrastRatio(a, b), 'f', 4)));
    QCOMPARE(ContrastRatio(b, a), ContrastRatio(a, b));
}

void ReadableColourTest::gradeColour_data()
{
    QTest::addColumn<QColor>("designed");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("windowText");
    QTest::addColumn<bool>("asDesigned");

    const QColor black(Qt::black), white(Qt::white);
    // Lime on light grey reads at 1.4:1, and the design has it so.
    QTest::newRow("light: lime as designed") << kLime << kLightWorkspace << black << true;
    QTest::newRow("light: navy as designed") << kNavy << kLightWorkspace << black << true;
    QTest::newRow("light: red as designed") << kRed << kLightWorkspace << black << true;
    QTest::newRow("light, white text on white: as designed") << kNavy << white << white << true;
    QTest::newRow("Adwaita-dark: lime reads already") << kLime << kAdwaitaDarkWorkspace
                                                      << kAdwaitaDarkText << true;
    QTest::newRow("Adwaita-dark: navy made lighter") << kNavy << kAdwaitaDarkWorkspace
                                                     << kAdwaitaDarkText << false;
    QTest::newRow("Adwaita-dark: red made lighter") << kRed << kAdwaitaDarkWorkspace
                                                    << kAdwaitaDarkText << false;
    QTest::newRow("high contrast black: lime reads") << kLime << black << white << true;
    QTest::newRow("high contrast black: navy made lighter") << kNavy << black << white << false;
    QTest::newRow("high contrast black: red reads at 5.25") << kRed << black << white << true;
    QTest::newRow("mid grey under white: lime reads") << kLime << kMidGrey << white << true;
    QTest::newRow("mid grey under white: red made lighter") << kRed << kMidGrey << white << false;
}

void ReadableColourTest::gradeColour()
{
    QFETCH(QColor, designed);
    QFETCH(QColor, background);
    QFETCH(QColor, windowText);
    QFETCH(bool, asDesigned);

    const QColor drawn = ReadableOn(designed, background, windowText);
    if (asDesigned) {
        QCOMPARE(drawn.toRgb(), designed.toRgb());
        return;
    }
    QVERIFY2(ContrastRatio(drawn, background) >= kReadableContrast,
             qPrintable(QStringLiteral("%1 on %2 reads at %3")
                            .arg(drawn.name(), background.name())
                            .arg(ContrastRatio(drawn, background))));
    QCOMPARE(drawn.hslHue(), designed.hslHue());
    QCOMPARE(drawn.hslSaturation(), designed.hslSaturation());
    QVERIFY(drawn.lightness() > designed.lightness());
    // No lighter than it must be: a step of lightness less no longer reads.
    const QColor darker = QColor::fromHsl(drawn.hslHue(), drawn.hslSaturation(), drawn.lightness() - 2);
    QVERIFY2(ContrastRatio(darker, background) < kReadableContrast,
             qPrintable(QStringLiteral("%1 reads at %2 already")
                            .arg(darker.name()).arg(ContrastRatio(darker, background))));
}

QTEST_MAIN(ReadableColourTest)
#include "tst_readable_colour.moc"
