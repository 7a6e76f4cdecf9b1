// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window's fonts as this system resolves them: whatever stands in for a
// designed face must be a scalable face with Cyrillic letters at the
// design's height, or Qt draws the Russian texts in some fallback face.
// Built for Windows, this runs on Windows' own platform under Wine, which
// brings no chancery face and an "MS Sans Serif" without Cyrillic.

#include "design_fonts.h"
#include "program_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

using namespace Qt::StringLiterals;

class DesignFontsSuite : public ProgramFontsSuite
{
    Q_OBJECT

private slots:
    void resolvesToAScalableCyrillicFace_data();
    void resolvesToAScalableCyrillicFace();
    void accentedTextGetsAFaceWithItsAccents_data();
    void accentedTextGetsAFaceWithItsAccents();
};

void DesignFontsSuite::resolvesToAScalableCyrillicFace_data()
{
    QTest::addColumn<QFont>("font");
    QTest::addColumn<int>("pixelHeight");

    QTest::newRow("window, sans serif 11") << SansSerifFont(11) << 11;
    QTest::newRow("buttons, sans serif 17") << SansSerifFont(17) << 17;
    QTest::newRow("question and options, sans serif 19") << SansSerifFont(19) << 19;
    QTest::newRow("hints, chancery 27") << CalligraphicFont(27) << 27;
}

void DesignFontsSuite::resolvesToAScalableCyrillicFace()
{
    QFETCH(QFont, font);
    QFETCH(int, pixelHeight);

    const QFontInfo resolved(font);
    const QString face = resolved.family();
    QVERIFY2(QFontDatabase::writingSystems(face).contains(QFontDatabase::Cyrillic),
             qPrintable(face + u" has no Cyrillic letters"_s));
    QVERIFY2(QFontDatabase::isSmoothlyScalable(face, resolved.styleName()),
             qPrintable(face + u" does not scale"_s));
    QCOMPARE(resolved.pixelSize(), pixelHeight);
}

void DesignFontsSuite::accentedTextGetsAFaceWithItsAccents_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("acute") << u"звони\u0301т"_s;
    QTest::newRow("grave") << u"О\u0300ЧЕНЬ"_s;
    QTest::newRow("both") << u"за\u0301мок, о\u0300"_s;
}

// The face that draws a text's letters draws its accents too: an accent
// taken from a fallback face is not placed over its letter.
void DesignFontsSuite::accentedTextGetsAFaceWithItsAccents()
{
    QFETCH(QString, text);
    const QFont font = SansSerifFontFor(text, 19);
    const QRawFont face = QRawFont::fromFont(font);
    for (QChar c : text)
        QVERIFY2(face.supportsCharacter(c),
                 qPrintable(u"%1 lacks U+%2"_s.arg(face.familyName()).arg(c.unicode(), 4, 16, QChar(u'0'))));
    QVERIFY(QFontDatabase::writingSystems(QFontInfo(font).family()).contains(QFontDatabase::Cyrillic));
    QCOMPARE(SansSerifFontFor(u"звонит"_s, 19), SansSerifFont(19));
}

QTEST_MAIN(DesignFontsSuite)
#include "tst_design_fonts.moc"
