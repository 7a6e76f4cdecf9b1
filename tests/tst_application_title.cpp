// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "application_title.h"

#include <QTest>

// Checks, row by row, the title that ApplicationTitle makes of a program's path. The rows fix what
// is cut off and how the rest is cased.
class ApplicationTitleSuite : public QObject
{
    Q_OBJECT

private slots:
    void title_data();
    void title();
};

void ApplicationTitleSuite::title_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");

    QTest::newRow("folder dropped") << "/usr/bin/testirovanie" << "testirovanie";
    QTest::newRow("first letter kept, the rest lowered") << "/opt/QuizTest" << "Quiztest";
    QTest::newRow("everything from the first dot dropped") << "/x/Project1.test.exe" << "Project1";
    // The folder has to go before the cut at the dot: cut first, this path would leave only "/a".
    QTest::newRow("dot in the folder does not count") << "/a.b/Tool" << "Tool";
    QTest::newRow("Cyrillic letters lowered too") << QString::fromUtf8("/x/ТЕСТ.bin")
                                                  << QString::fromUtf8("Тест");
    // The first dot is the name's first character, so nothing stands before it and the title is
    // empty.
    QTest::newRow("name starting with a dot") << "/x/.hidden" << "";
}

void ApplicationTitleSuite::title()
{
    QFETCH(QString, executable);
    QFETCH(QString, title);
    QCOMPARE(ApplicationTitle(executable), title);
}

QTEST_APPLESS_MAIN(ApplicationTitleSuite)
#include "tst_application_title.moc"
