// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "results_panel.h"

#include "result_messages.h"
#include "test_flow.h"

#include <QDateTime>
#include <QLabel>
#include <QLineEdit>

namespace {

// Takes the student's name and class, then hands the finished test's record to a saver and reports
// the outcome in one note label. The calls follow the test: ShowStart, ReadyToStart until it is
// true, Begin, then Keep. Begin copies the fields' texts, and Keep builds the record from those
// copies. The saver's Finished signal leads to Saved, which ends with Settled.
const QString kNameWanted = QStringLiteral("Впишите фамилию и имя: хотя бы две буквы.");
const QString kSaving = QStringLiteral("Результат сохраняется…");
const QString kSaved = QStringLiteral("Результат сохранён.");

} // namespace

ResultsPanel::ResultsPanel(QWidget &window, const Form11Controls &controls, ResultKeeping keeping,
                           ResultSaving::Patience patience)
    : fields_(CreateResultFields(window, controls)), keeping_(std::move(keeping)),
      patience_(patience)
{
    connect(&saving_, &ResultSaving::Finished, this, &ResultsPanel::Saved);
}

void ResultsPanel::ShowStart()
{
    ShowFields(true);
    fields_.NameEdit->setFocus(Qt::OtherFocusReason);
    // A failure converts to true. Its message is stored because ReadyToStart has to say it again.
    if (const FileFailure failure = TryResultsFolder(keeping_.folder)) {
        folderProblem_ = ResultsWillNotBeSavedMessage(keeping_.folder, failure);
        Say({folderProblem_});
    }
}

bool ResultsPanel::ReadyToStart()
{
    if (IsStudentNameGiven(fields_.NameEdit->text()))
        return true;
    QStringList lines{kNameWanted};
    if (!folderProblem_.isEmpty())
        lines << folderProblem_;
    // Say replaces the whole note, so the folder's problem is joined to the new line or it would
    // vanish.
    Say(lines);
    fields_.NameEdit->setFocus(Qt::OtherFocusReason);
    return false;
}

void ResultsPanel::Begin()
{
    name_ = fields_.NameEdit->text();
    schoolClass_ = fields_.ClassEdit->text();
    ShowFields(false);
    fields_.ResultsNote->hide();
}

void ResultsPanel::Keep(const TestFlow &flow)
{
    if (kept_)
        return;
    // Set before the saving starts, so a repeated call neither saves a second record nor resets
    // the note.
    kept_ = true;
    const ResultRecord record = RecordOf(flow, name_, schoolClass_, keeping_, QDateTime::currentDateTime());
    Say({kSaving});
    // The job holds its own copies of the settings and the record, so it reads nothing from the
    // panel or the flow.
    saving_.Start([keeping = keeping_, record] { return SaveResult(keeping, record); }, patience_);
}

void ResultsPanel::Saved(const SavedResult &result)
{
    if (result.failure)
        Say({ResultNotSavedMessage(keeping_.folder, result.failure)});
    else
        Say({kSaved});
    // Emitted after failure as well as success, once the note has its final text.
    emit Settled();
}

void ResultsPanel::ShowFields(bool shown)
{
    fields_.NameLabel->setVisible(shown);
    fields_.NameEdit->setVisible(shown);
    fields_.ClassLabel->setVisible(shown);
    fields_.ClassEdit->setVisible(shown);
}

// Each call overwrites the last note. After Begin has hidden the name field, its accessible
// description is emptied instead of set.
void ResultsPanel::Say(const QStringList &lines)
{
    QLabel &note = *fields_.ResultsNote;
    const QString text = lines.join(u'\n');
    note.setText(text);
    // In the window's own text colour and letters, which read on its
    // workspace in every theme.
    note.show();
    // Said with the name field, where the focus is on the start screen.
    fields_.NameEdit->setAccessibleDescription(fields_.NameEdit->isVisible() ? text : QString());
}
