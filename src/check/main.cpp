// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// testirovanie-check: shows the author of a question file how the program
// will read it, with the program's own loader.

#include "class_results.h"
#include "class_table_text.h"
#include "command_line.h"
#include "console.h"
#include "file_name_bytes.h"
#include "findings.h"
#include "font_platform.h"
#include "load_questions.h"
#include "question_file_messages.h"
#include "report_text.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

enum ExitStatus { kReady = 0, kNeedsAttention = 1, kCannotRead = 2 };

// The table goes where the teacher said, whole or not at all, and never
// over a student's result.
bool WriteCsv(const QString &fileName, const QByteArray &bytes)
{
    const QString shownName = QDir::toNativeSeparators(fileName);
    const ResultFileRead present = ReadResultFile(QString(), QFileInfo(fileName).absoluteFilePath());
    const bool result = present.record || (present.failure == ResultFileRead::Failure::NotAResult
                                           && present.fault.kind != ResultFileFault::Kind::NotAResultFile);
    if (result) {
        WriteText(OutputStream::Err, CsvWouldReplaceResultText(shownName));
        return false;
    }
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        WriteText(OutputStream::Err, CsvNotWrittenText(shownName, file.errorString()));
        return false;
    }
    WriteText(OutputStream::Out, CsvWrittenText(shownName));
    return true;
}

int RunClassTable(const QString &folder, const QString &csvFile)
{
    const QString shownFolder = QDir::toNativeSeparators(folder);
    QStringList others;
    FolderProblem problem{};
    const std::optional<QList<ResultFileRead>> files = ReadResultFolder(folder, &others, &problem);
    if (!files) {
        WriteText(OutputStream::Err, FolderProblemText(shownFolder, problem));
        return kCannotRead;
    }
    const ClassResults results = GatherClassResults(*files, others);
    WriteText(OutputStream::Out, ClassTableText(shownFolder, results));
    if (!csvFile.isNull() && !WriteCsv(csvFile, ClassTableCsv(results)))
        return kCannotRead;
    return results.NeedsAttention() ? kNeedsAttention : kReady;
}

int Run(const QStringList &arguments)
{
    const CommandLine line =
        ReadCommandLine(arguments, {{u"--list"_s}, {u"--results"_s, true}, {u"--csv"_s, true}});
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

    // A folder given alone (dropped onto the checker) is a folder of results.
    const bool folderNamed = line.fileNamed && !list && QFileInfo(fileName).isDir();
    if (line.Given(u"--results"_s) && (list || line.fileNamed)) {
        WriteText(OutputStream::Err, ResultsWithFileText());
        return kCannotRead;
    }
    if (line.Given(u"--results"_s) || folderNamed)
        return RunClassTable(folderNamed ? fileName : line.given.value(u"--results"_s),
                             line.Given(u"--csv"_s) ? line.given.value(u"--csv"_s) : QString());
    if (line.Given(u"--csv"_s)) {
        WriteText(OutputStream::Err, CsvWithoutResultsText());
        return kCannotRead;
    }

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
    SetUpPlatform();
    qtHandler = qInstallMessageHandler(QuietWhileStarting);
    QGuiApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    const int status = Run(ArgumentsAsGiven(argc, argv));
    HoldOwnConsoleWindow(PressEnterText());
    return status;
}
