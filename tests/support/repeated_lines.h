// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <utility>

// A question file that repeats one line and counts how much of it has been
// read. Past `size` bytes it reports either the end or a read error.
class RepeatedLines : public QIODevice
{
public:
    enum class After { End, Error };

    RepeatedLines(QByteArray line, qint64 size, After after = After::End)
        : line_(std::move(line)), size_(size), after_(after)
    {
        open(ReadOnly | Unbuffered);   // so that `served` counts what the loader asked for
    }
    bool isSequential() const override { return true; }
    qint64 served = 0;

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 count = std::min(maxSize, size_ - served);
        if (count <= 0) {
            if (after_ == After::End)
                return 0;
            setErrorString(QStringLiteral("Input/output error"));
            return -1;
        }
        for (qint64 i = 0; i < count; ++i)
            data[i] = line_.at((served + i) % line_.size());
        served += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray line_;
    qint64 size_;
    After after_;
};
