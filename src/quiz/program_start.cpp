// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "program_start.h"

#include "load_questions.h"
#include "question_file_messages.h"
#include "start_arguments.h"

namespace {

// A file that cannot be used ends the program as a failure, so that a
// script starting it can tell.
constexpr int kUnusableFileExitStatus = 1;

} // namespace

ProgramStart PrepareStart(const QStringList &arguments)
{
    const StartArguments given = ReadStartArguments(arguments);
    ProgramStart start;
    if (!given.Runs()) {
        start.refusal = given.message;
        start.exitStatus = given.exitStatus;
        return start;
    }
    start.questionFile = given.questionFile;
    const LoadResult loaded = LoadQuestions(start.questions, start.questionFile);
    switch (loaded.status) {
    case LoadResult::Status::Loaded:
        break;
    case LoadResult::Status::CannotOpen:
    case LoadResult::Status::NotText:
        start.refusal = UnusableQuestionFileReport(loaded);
        start.exitStatus = kUnusableFileExitStatus;
        break;
    case LoadResult::Status::ReadError:
        start.readError = QuestionFileReadErrorMessage(loaded.fileName, loaded.reason);
        break;
    }
    return start;
}
