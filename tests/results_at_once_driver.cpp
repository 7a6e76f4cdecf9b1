// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// One student's computer finishing a test, for tst_results_at_once: it
// makes its result, says "ready", and saves it the moment it reads "go",
// with the program's own code, into the folder given.
// usage: results_at_once_driver FOLDER NUMBER

#include "result_keeping.h"
#include "results_at_once.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    const ResultKeeping keeping{arguments.at(1), QStringLiteral("Query.txt"), QStringLiteral("0")};
    const ResultRecord record = ComputerRecord(arguments.at(2).toInt());

    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    char line[16];
    if (!std::fgets(line, sizeof line, stdin))
        return 2;
    const SavedResult saved = SaveResult(keeping, record);
    QTextStream out(stdout);
    out << (saved.failure ? QStringLiteral("failed %1").arg(int(saved.failure.kind)) : saved.fileName) << '\n';
    return saved.failure ? 1 : 0;
}
