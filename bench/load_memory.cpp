// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Loads one question file and tells how much the process's peak resident
// memory grew over what it held before the load.
//
// usage: load_memory FILE
// prints: before_kib=B peak_kib=P

#include "load_questions.h"

#include <QFile>
#include <QString>

#include <cstdio>

namespace {

// A field of /proc/self/status in KiB: VmRSS now, VmHWM the peak so far.
long StatusKib(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field))).trimmed().split(' ').first().toLong();
    }
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: load_memory FILE\n");
        return 2;
    }
    const long before = StatusKib("VmRSS:");
    QuestionTable table;
    const LoadResult result = LoadQuestions(table, QFile::decodeName(argv[1]));
    if (result.status != LoadResult::Status::Loaded) {
        std::fprintf(stderr, "load_memory: %s did not load\n", argv[1]);
        return 1;
    }
    std::printf("before_kib=%ld peak_kib=%ld\n", before, StatusKib("VmHWM:"));
    return 0;
}
