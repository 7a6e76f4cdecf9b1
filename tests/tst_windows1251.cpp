// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The compiled-in Windows-1251 code page against the system library's own
// decoder (ICU), byte by byte. Only where that library is: Qt for Windows
// comes without it, which is why the code page is compiled in.

#include "windows1251.h"

#include <QStringDecoder>
#include <QTest>

class Windows1251Suite : public QObject
{
    Q_OBJECT

private slots:
    void everyByteAsTheLibraryDecodesIt();
};

void Windows1251Suite::everyByteAsTheLibraryDecodesIt()
{
    QStringDecoder library("windows-1251", QStringDecoder::Flag::Stateless);
    QVERIFY2(library.isValid(), "this Qt has no Windows-1251 decoder to compare with");
    for (int byte = 0; byte < 256; ++byte) {
        const char c = char(byte);
        const QString expected = library(QByteArrayView(&c, 1));
        QCOMPARE(expected.size(), 1);
        if (Windows1251Character(uchar(byte)) != expected.at(0).unicode()) {
            QFAIL(qPrintable(QStringLiteral("byte 0x%1: table U+%2, library U+%3")
                                 .arg(byte, 2, 16, QChar(u'0'))
                                 .arg(int(Windows1251Character(uchar(byte))), 4, 16, QChar(u'0'))
                                 .arg(int(expected.at(0).unicode()), 4, 16, QChar(u'0'))));
        }
    }
}

QTEST_GUILESS_MAIN(Windows1251Suite)
#include "tst_windows1251.moc"
