// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "start_arguments.h"

#include "command_line.h"
#include "load_questions.h"
#include "printable_text.h"

using namespace Qt::StringLiterals;

namespace {

// Turns the parsed command line into either a question file to open or a message to end with:
// usage alone with status 0 when help was asked for, or a reason followed by the usage with status
// 1.
constexpr int kUsageErrorStatus = 1;

QString UsageText()
{
    return u"Использование: testirovanie [ФАЙЛ]\n"
           "Вопросы читаются из ФАЙЛА, а без него — из «%1» в текущей папке. "
           "Имя файла, которое начинается с «-», пишите после «--»."_s.arg(QString::fromUtf16(kQuestionFileName));
}

// Both texts have their %1 filled before they are joined, so a percent sign in the user's argument
// cannot disturb the usage.
StartArguments Refused(const QString &why)
{
    return {QString(), why + u'\n' + UsageText(), kUsageErrorStatus};
}

} // namespace

StartArguments ReadStartArguments(const QStringList &arguments)
{
    const CommandLine line = ReadCommandLine(arguments);
    switch (line.stop) {
    case CommandLine::Stop::None:
        break;
    case CommandLine::Stop::Help:
        return {QString(), UsageText(), 0};
    case CommandLine::Stop::UnknownOption:
        return Refused(u"Неизвестный параметр %1."_s.arg(QuotedName(line.argument)));
    case CommandLine::Stop::ExtraArgument:
        return Refused(u"Лишний аргумент %1: программа читает один файл с вопросами."_s.arg(QuotedName(line.argument)));
    case CommandLine::Stop::MissingValue:
        return Refused(u"После параметра %1 не хватает его значения."_s.arg(QuotedName(line.argument)));
    }
    // The empty message is what makes Runs() true.
    return {line.file, QString(), 0};
}
