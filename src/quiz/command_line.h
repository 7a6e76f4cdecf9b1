// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// An option a program takes besides -h/--help: a flag, or one followed by
// its value as the next argument (which may then begin with "-").
struct CommandLineOption
{
    QString name;
    bool takesValue = false;
};

// A command line read the one way both programs read theirs: options and
// at most one file, in any order; "--" ends the options, so that a file may
// be named "-x"; a lone "-" is a file name. The first thing that stops the
// reading is the one reported; each program says it in its own words.
struct CommandLine
{
    enum class Stop {
        None,           // read through: run with `file` and `given`
        Help,           // -h or --help
        UnknownOption,  // `argument` begins with "-" and is no option
        ExtraArgument,  // `argument` is a second file
        MissingValue,   // `argument` is an option whose value is missing
    };

    Stop stop = Stop::None;
    QString argument;
    // The file named; without one, Query.txt in the current folder.
    QString file;
    bool fileNamed = false;
    // The options given, each with its value (empty for a flag); given
    // twice, the later value holds.
    QHash<QString, QString> given;

    bool Given(const QString &option) const { return given.contains(option); }
};

// `arguments` are those after the program's own name, Qt's options already
// taken out.
CommandLine ReadCommandLine(const QStringList &arguments, const QList<CommandLineOption> &options = {});
