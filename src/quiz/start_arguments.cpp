// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "start_arguments.h"

#include "load_questions.h"
#include "printable_text.h"

using namespace Qt::StringLiterals;

namespace {

constexpr int kUsageErrorStatus = 1;

QString UsageText()
{
    return u"Использование: testirovanie [ФАЙЛ]\n"
           "Вопросы читаются из ФАЙЛА, а без него — из «%1» в текущей папке. "
           "Имя файла, которое начинается с «-», пишите после «--»."_s.arg(QString::fromUtf16(kQuestionFileName));
}

StartArguments Refused(const QString &why)
{
    return {QString(), why + u'\n' + UsageText(), kUsageErrorStatus};
}

} // namespace

StartArguments ReadStartArguments(const QStringList &arguments)
{
    QString file;
    bool optionsEnded = false;
    for (const QString &argument : arguments) {
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && (argument == u"--help" || argument == u"-h")) {
            return {QString(), UsageText(), 0};
        } else if (!optionsEnded && argument.size() > 1 && argument.startsWith(u'-')) {
            return Refused(u"Неизвестный параметр %1."_s.arg(QuotedName(argument)));
        } else if (!file.isNull()) {
            return Refused(u"Лишний аргумент %1: программа читает один файл с вопросами."_s.arg(QuotedName(argument)));
        } else {
            file = argument;
        }
    }
    return {file.isNull() ? QString::fromUtf16(kQuestionFileName) : file, QString(), 0};
}
