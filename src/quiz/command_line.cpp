// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "command_line.h"

#include "load_questions.h"

#include <algorithm>

namespace {

// Reads the arguments from left to right into one CommandLine. Help or the first error ends the
// reading through Stopped, whose result holds only the reason and the argument concerned; options
// read before it are dropped, so check stop first.
CommandLine Stopped(CommandLine::Stop stop, const QString &argument)
{
    CommandLine line;
    line.stop = stop;
    line.argument = argument;
    return line;
}

} // namespace

CommandLine ReadCommandLine(const QStringList &arguments, const QList<CommandLineOption> &options)
{
    CommandLine line;
    bool fileNamed = false;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // After this, even --list is a file name.
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
            continue;
        }
        if (!optionsEnded && (argument == u"--help" || argument == u"-h"))
            return Stopped(CommandLine::Stop::Help, QString());
        // A single dash is too short to be an option and counts as a file name.
        if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
            const auto option = std::find_if(options.begin(), options.end(),
                                              [&](const CommandLineOption &o) { return o.name == argument; });
            if (option == options.end())
                return Stopped(CommandLine::Stop::UnknownOption, argument);
            if (!option->takesValue) {
                line.given.insert(argument, QString());
            } else if (i + 1 < arguments.size()) {
                // The next argument is taken as the value even if it starts with a dash, and the
                // loop then skips it.
                line.given.insert(argument, arguments.at(++i));
            } else {
                return Stopped(CommandLine::Stop::MissingValue, argument);
            }
            continue;
        }
        if (fileNamed)
            return Stopped(CommandLine::Stop::ExtraArgument, argument);
        line.file = argument;
        fileNamed = true;
    }
    line.fileNamed = fileNamed;
    if (!fileNamed)
        line.file = QString::fromUtf16(kQuestionFileName);
    return line;
}
