// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The two sample tests that ship with the program are one test in two
// encodings: whoever starts from either gets the same questions.

#include "load_questions.h"

#include <QStringDecoder>
#include <QTest>

#include "fixture_files.h"

class SampleFilesSuite : public QObject
{
    Q_OBJECT

private slots:
    void utf8SampleIsUtf8WithLf();
    void bothSamplesHoldTheSameTest();
};

void SampleFilesSuite::utf8SampleIsUtf8WithLf()
{
    const QByteArray bytes = ReadAll(UTF8_SAMPLE_QUESTION_FILE);
    QVERIFY2(!bytes.contains('\r'), "the UTF-8 sample has CR bytes");
    QCOMPARE(bytes.count('\n'), kQuestionLineCount);
    QVERIFY(bytes.endsWith('\n'));
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    QVERIFY2(!utf8.hasError(), "the UTF-8 sample is not valid UTF-8");
    // Valid UTF-8 would also be plain ASCII or Latin-1 read twice; the
    // Russian letters must be there as such.
    QVERIFY(text.contains(u"Какая река самая длинная в Европе?"));
}

void SampleFilesSuite::bothSamplesHoldTheSameTest()
{
    QuestionTable windows1251;
    QuestionTable utf8;
    QCOMPARE(LoadQuestions(windows1251, QStringLiteral(SAMPLE_QUESTION_FILE)).status,
             LoadResult::Status::Loaded);
    QCOMPARE(LoadQuestions(utf8, QStringLiteral(UTF8_SAMPLE_QUESTION_FILE)).status,
             LoadResult::Status::Loaded);
    for (int q = 1; q <= kQuestionCount; ++q) {
        for (int j = 1; j <= kLinesPerQuestion; ++j) {
            QVERIFY2(!utf8(q, j).isEmpty(), qPrintable(QStringLiteral("row %1 line %2").arg(q).arg(j)));
            QCOMPARE(utf8(q, j), windows1251(q, j));
        }
    }
}

QTEST_APPLESS_MAIN(SampleFilesSuite)
#include "tst_sample_files.moc"
