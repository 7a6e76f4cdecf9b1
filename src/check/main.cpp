// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// testirovanie-check: shows the author of a question file how the program
// will read it, with the program's own loader.

#include "command_line.h"
#include "console.h"
#include "findings.h"
#include "font_platform.h"
#include "load_questions.h"
#include "question_file_messages.h"
#include "report_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum ExitStatus { kReady = 0, kNeedsAttention = 1, kCannotRead = 2 };

int Run(const QStringList &arguments)
{
    const CommandLine line = ReadCommandLine(arguments, {{u"--list"_s}});
    switch (line.stop) {
    case CommandLine::Stop::None:
        break;
    case CommandLine::Stop::Help:
        WriteText(OutputStream::Out, HelpText());
        return kReady;
    case CommandLine::Stop::UnknownOption:
        WriteText(OutputStream::Err, UnknownOptionText(line.argument));
        return kCannotRead;
    case CommandLine::Stop::ExtraArgument:
        WriteText(OutputStream::Err, ExtraArgumentText(line.argument));
        return kCannotRead;
    case CommandLine::Stop::MissingValue:
        WriteText(OutputStream::Err, MissingValueText(line.argument));
        return kCannotRead;
    }
    const bool list = line.Given(u"--list"_s);
    const QString &fileName = line.file;

    QuestionTable questions;
    ReadingFacts facts;
    const LoadResult loaded = LoadQuestions(questions, fileName, &facts);
    const QString shownName = QDir::toNativeSeparators(fileName);
    switch (loaded.status) {
    case LoadResult::Status::Loaded:
        break;
    case LoadResult::Status::CannotOpen:
        WriteText(OutputStream::Err, CannotOpenText(shownName, loaded.reason));
        return kCannotRead;
    case LoadResult::Status::ReadError:
        WriteText(OutputStream::Err, QuestionFileReadErrorMessage(shownName, loaded.reason) + u'\n');
        return kCannotRead;
    case LoadResult::Status::NotText:
        // Read, and found to be something to save as text first: the
        // program's own message is the whole report.
        WriteText(OutputStream::Out, NotTextQuestionFileReport(shownName, loaded.kind) + u'\n');
        return kNeedsAttention;
    }

    const QList<Finding> findings = CheckQuestionFile(questions, facts);
    WriteText(OutputStream::Out, list ? AnswerKeyText(questions)
                                      : ReportText(shownName, questions, facts, findings));
    const bool attention = std::any_of(findings.begin(), findings.end(),
                                       [](const Finding &f) { return NeedsAttention(f.kind); });
    return attention ? kNeedsAttention : kReady;
}

QtMessageHandler qtHandler = nullptr;

// What Qt says of the session while its platform starts (no runtime folder
// under su or sudo, say) is no concern of whoever reads the report, which
// is all the checker prints. Only a fatal error still gets through.
void QuietWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg)
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    UseWindowFontsWithoutDisplay();
    qtHandler = qInstallMessageHandler(QuietWhileStarting);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    const int status = Run(QCoreApplication::arguments().mid(1));
    HoldOwnConsoleWindow(PressEnterText());
    return status;
}
