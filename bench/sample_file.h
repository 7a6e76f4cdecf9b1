// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArray>
#include <QFile>

#include <cstdio>
#include <cstdlib>

// The sample question file's bytes; without them no benchmark means anything.
inline QByteArray SampleFileBytes()
{
    QFile file(QStringLiteral(SAMPLE_QUESTION_FILE));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", SAMPLE_QUESTION_FILE);
        std::exit(2);
    }
    return file.readAll();
}
