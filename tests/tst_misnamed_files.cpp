// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Which files beside a missing question file are named close enough to be
// the one meant, and so worth the hint to rename them.

#include "misnamed_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class MisnamedFilesSuite : public QObject
{
    Q_OBJECT

private slots:
    void misnamedFiles_data();
    void misnamedFiles();
};

void MisnamedFilesSuite::misnamedFiles_data()
{
    QTest::addColumn<QStringList>("files");     // in the folder
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("an empty folder") << QStringList{} << QStringList{};
    QTest::newRow("a second .txt") << QStringList{"Query.txt.txt"} << QStringList{"Query.txt.txt"};
    QTest::newRow("saved from Word") << QStringList{"Query.txt.doc"} << QStringList{"Query.txt.doc"};
    QTest::newRow("another extension, another case")
        << QStringList{"QUERY.TXT.docx"} << QStringList{"QUERY.TXT.docx"};
    QTest::newRow("two extensions more are no slip") << QStringList{"Query.txt.bak.txt"} << QStringList{};
    QTest::newRow("a dot alone is no extension") << QStringList{"Query.txt."} << QStringList{};
    QTest::newRow("other names")
        << QStringList{"Query.doc", "Query", "MyQuery.txt", "Query.txtx", "Query2.txt"} << QStringList{};
    // Where names ignore letter case the program opens these itself; on
    // Linux they are other files.
#ifdef Q_OS_WIN
    const QStringList caseSlips;
#else
    const QStringList caseSlips{"QUERY.TXT", "query.txt"};
#endif
    QTest::newRow("letter case") << QStringList{"query.txt", "QUERY.TXT"} << caseSlips;
    QTest::newRow("several, sorted")
        << QStringList{"Query.txt.txt", "notes.txt", "Query.txt.doc"} << QStringList{"Query.txt.doc", "Query.txt.txt"};
    QTest::newRow("none while Query.txt is there") << QStringList{"Query.txt", "Query.txt.txt"} << QStringList{};
}

void MisnamedFilesSuite::misnamedFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const QString &name : files) {
        QFile file(dir.filePath(name));
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(name));
    }
    QVERIFY(QDir(dir.path()).mkdir(u"query.txt.d"_s));   // a folder is never the file

    QCOMPARE(MisnamedFiles(dir.path(), u"Query.txt"_s), expected);
}

QTEST_APPLESS_MAIN(MisnamedFilesSuite)
#include "tst_misnamed_files.moc"
