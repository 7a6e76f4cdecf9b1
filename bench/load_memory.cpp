// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// Loads one question file and tells how much the process's peak resident
// memory grew over what it held before the load.
//
// usage: load_memory FILE [--refused]
// prints: before_kib=B peak_kib=P bound_kib=L, L the loader's byte bound
// With --refused the file is one to be refused at the byte bound.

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
    const bool refused = argc == 3 && qstrcmp(argv[2], "--refused") == 0;
    if (argc != 2 && !refused) {
        std::fprintf(stderr, "usage: load_memory FILE [--refused]\n");
        return 2;
    }
    const long before = StatusKib("VmRSS:");
    QuestionTable table;
    const LoadResult result = LoadQuestions(table, QFile::decodeName(argv[1]));
    const auto expected = refused ? LoadResult::Status::ReadError : LoadResult::Status::Loaded;
    if (result.status != expected) {
        std::fprintf(stderr, "load_memory: %s %s\n", argv[1], refused ? "was not refused" : "did not load");
        return 1;
    }
    std::printf("before_kib=%ld peak_kib=%ld bound_kib=%lld\n", before, StatusKib("VmHWM:"),
                static_cast<long long>(kQuestionFileByteLimit / 1024));
    return 0;
}
