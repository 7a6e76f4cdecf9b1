// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "class_table_text.h"

#include "report_words.h"
#include "russian_order.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Puts a gathered class into words: a plain text table with remarks for the teacher, the same
// results as CSV for a spreadsheet, and short messages about folders and files. ClassTableText
// builds its parts from top to bottom with the helpers of the unnamed namespace; ClassTableCsv
// takes its cells through CsvCell by way of CsvRow. Both rely on the order GatherClassResults
// left: entries sorted, misses with the most missed first. Nothing here keeps state or writes a
// file; the functions return text or bytes for the caller to put out.
QString ShortChecksum(const QString &checksum)
{
    return checksum.left(kChecksumShown) + u'…';
}

QString TimeShown(const QDateTime &time)
{
    return time.toString(u"yyyy-MM-dd HH:mm"_s);
}

QString CorrectShown(const ResultRecord &record)
{
    return u"%1 из %2"_s.arg(record.correctCount).arg(kQuestionCount);
}

QString StudentShown(const ResultRecord &record)
{
    const QString name = Printable(record.studentName);
    return record.schoolClass.isEmpty() ? name : name + u", "_s + Printable(record.schoolClass);
}

// What the table says of one result beside its grade.
QString EntryNote(const ClassResults::Entry &entry)
{
    // Both notes can apply at once and are then joined with a semicolon; with neither the text is
    // empty.
    QStringList notes;
    if (entry.otherVersion)
        notes << u"другой файл вопросов"_s;
    if (entry.sameStudentCount > 1)
        notes << u"результатов у ученика: %1"_s.arg(entry.sameStudentCount);
    return notes.join(u"; "_s);
}

QString FaultText(const ResultFileFault &fault)
{
    using Kind = ResultFileFault::Kind;
    // Each text is a clause without a capital or a full stop, since UnreadableText and the CSV
    // note set it after their own words.
    switch (fault.kind) {
    case Kind::NotAResultFile:
        return u"это не файл результата теста"_s;
    case Kind::OtherVersion:
        return u"файл результата в формате %1, а эта программа читает формат %2: прочитайте его программой той версии, которая его записала"_s
            .arg(fault.version).arg(kResultFormatVersion);
    case Kind::NotUtf8:
        return u"строка %1 не в UTF-8: файл испорчен или сохранён заново в другой кодировке"_s.arg(fault.line);
    case Kind::Truncated:
        return u"обрывается на строке %1: записан не до конца или обрезан"_s.arg(fault.line);
    case Kind::UnexpectedLine:
        return u"строка %1 не такая, какой её пишет программа: файл испорчен или изменён вручную"_s.arg(fault.line);
    case Kind::Disagrees:
        return u"строка %1 не сходится с ответами: число правильных ответов или оценка изменены вручную"_s.arg(fault.line);
    }
    return QString();
}

// The lines of what needs attention, each a whole sentence.
QStringList AttentionLines(const ClassResults &results)
{
    // Each condition that makes NeedsAttention true adds at least one line here, so an empty list
    // and a false NeedsAttention go together. A change to one needs the same change to the other.
    QStringList lines;
    for (const ClassResults::Entry &entry : results.entries)
        if (entry.otherVersion)
            lines << u"%1: %2 — сделан с другим файлом вопросов (контрольная сумма %3, у класса %4)."_s
                         .arg(Quoted(entry.fileName), StudentShown(entry.record),
                              ShortChecksum(entry.record.questionFileChecksum),
                              ShortChecksum(results.classChecksum));
    // One line for each student, not for each result. The places are indexes into entries, so the
    // files follow the table's order; a group holds at least two, so first() has something to
    // give.
    for (const QList<int> &places : results.sameStudent) {
        QStringList files;
        for (int place : places) {
            const ClassResults::Entry &entry = results.entries.at(place);
            files << u"%1 (%2, %3)"_s.arg(Quoted(entry.fileName), TimeShown(entry.record.finishedAt),
                                          CorrectShown(entry.record));
        }
        lines << u"%1 — %2: %3."_s.arg(StudentShown(results.entries.at(places.first()).record),
                                      Counted(places.size(), u"результат", u"результата", u"результатов"),
                                      files.join(u", "_s));
    }
    for (const ResultFileRead &file : results.unreadable)
        lines << UnreadableText(file);
    if (results.entries.isEmpty())
        lines << u"В папке нет ни одного результата."_s;
    return lines;
}

// The questions most often missed: kMostMissedShown of them, none that
// nobody missed.
QList<QuestionMisses> MostMissed(const ClassResults &results)
{
    // misses comes sorted by wrong, so what is picked is its beginning, without gaps; AlsoAsOften
    // relies on that.
    QList<QuestionMisses> shown;
    for (const QuestionMisses &misses : results.misses)
        if (misses.wrong > 0 && shown.size() < kMostMissedShown)
            shown << misses;
    return shown;
}

// The questions not shown that were missed as often as the last one shown.
int AlsoAsOften(const ClassResults &results, const QList<QuestionMisses> &shown)
{
    if (shown.isEmpty())
        return 0;
    // Counting starts just after the questions shown. If the last one shown has 4 wrong and the
    // next have 4, 4 and 3, the answer is 2.
    return int(std::count_if(results.misses.begin() + shown.size(), results.misses.end(),
                             [&](const QuestionMisses &m) { return m.wrong == shown.last().wrong; }));
}

QString Padded(const QString &text, qsizetype width)
{
    // The ellipsis counts towards the width: at width 5, abcdefg becomes abcd…, while abc gets two
    // spaces. Either way the columns after it stay aligned.
    return text.size() > width ? text.left(width - 1) + u'…' : text.leftJustified(width);
}

// A cell as a spreadsheet takes it: a text that begins like a formula
// (=, +, -, @) kept as text by an apostrophe, and quotes where the text
// holds the separator, a quote or spaces at its ends.
QString CsvCell(const QString &value)
{
    QString text = Printable(value);
    // The apostrophe goes in before the quoting, so that it ends up inside the quotes: =A1;B2
    // becomes '=A1;B2 and then "'=A1;B2".
    if (!text.isEmpty() && QStringView(u"=+-@").contains(text.front()))
        text.prepend(u'\'');
    // Inside a quoted cell each quote is doubled: a "b" is written as "a ""b""".
    if (text.contains(u';') || text.contains(u'"') || text.startsWith(u' ') || text.endsWith(u' '))
        text = u'"' + QString(text).replace(u"\""_s, u"\"\""_s) + u'"';
    return text;
}

QString CsvRow(const QStringList &cells)
{
    QStringList row;
    for (const QString &cell : cells)
        row << CsvCell(cell);
    return row.join(u';') + u"\r\n"_s;
}

QString AnswerCell(const ResultAnswer &answer)
{
    if (answer.picked == 0)
        return u"нет ответа"_s;
    return answer.right ? u"верно"_s : u"неверно"_s;
}

} // namespace

QString UnreadableReason(const ResultFileRead &file)
{
    using Failure = ResultFileRead::Failure;
    switch (file.failure) {
    case Failure::None:
        break;
    case Failure::CannotOpen:
        return u"не открывается: "_s + file.reason;
    case Failure::CannotRead:
        return u"не читается: "_s + file.reason;
    case Failure::TooLarge:
        // The limit in bytes is turned back into megabytes: 4194304 / 1048576 gives 4.
        return u"больше %1 МБ — это не файл результата"_s.arg(kResultFileByteLimit / (1024 * 1024));
    case Failure::NotAResult:
        return FaultText(file.fault);
    }
    return QString();
}

QString UnreadableText(const ResultFileRead &file)
{
    // Giving arg both texts at once fills them in one pass: a file name holding %2 stays as it is,
    // where chained calls would put the reason into it.
    return u"%1 не прочитан: %2."_s.arg(Quoted(file.fileName), UnreadableReason(file));
}

QString ClassTableText(const QString &folderName, const ClassResults &results)
{
    // The heading and the closing line are always written; each part between them appears only
    // when it has something to show.
    QString text = u"Результаты из папки %1\n"_s.arg(Quoted(folderName));
    if (!results.entries.isEmpty()) {
        QStringList students;
        // Students are counted by SameStudentKey, the key that groups sameStudent, so two results
        // of one student add 2 to the results and 1 to the students.
        for (const ClassResults::Entry &entry : results.entries)
            if (!students.contains(SameStudentKey(entry.record.studentName, entry.record.schoolClass)))
                students << SameStudentKey(entry.record.studentName, entry.record.schoolClass);
        text += u"%1, %2. Файл вопросов класса: контрольная сумма %3\n\n"_s
                    .arg(Counted(results.entries.size(), u"результат", u"результата", u"результатов"),
                         Counted(students.size(), u"ученик", u"ученика", u"учеников"),
                         ShortChecksum(results.classChecksum));

        // Each of these two columns is as wide as its heading or its longest cell, but no wider
        // than kNameColumnWidth; Padded cuts what is longer.
        qsizetype nameWidth = QString(u"Фамилия и имя"_s).size();
        qsizetype classWidth = QString(u"Класс"_s).size();
        for (const ClassResults::Entry &entry : results.entries) {
            nameWidth = std::max(nameWidth, Printable(entry.record.studentName).size());
            classWidth = std::max(classWidth, Printable(entry.record.schoolClass).size());
        }
        nameWidth = std::min(nameWidth, kNameColumnWidth);
        classWidth = std::min(classWidth, kNameColumnWidth);
        const qsizetype numberWidth = QString::number(results.entries.size()).size() + 1;
        const auto line = [&](const QString &number, const QString &name, const QString &schoolClass,
                              const QString &correct, const QString &grade, const QString &time,
                              const QString &note) {
            // The fixed widths fit the heading or the cell: 10 is Правильных, 6 is Оценка, 16 is a
            // time as yyyy-MM-dd HH:mm. leftJustified does not cut here, so a longer text would
            // push the rest of its line to the right.
            const QString whole = number.rightJustified(numberWidth) + u"  "_s + Padded(name, nameWidth) + u"  "_s
                                  + Padded(schoolClass, classWidth) + u"  "_s + correct.leftJustified(10)
                                  + u"  "_s + grade.leftJustified(6) + u"  "_s + time.leftJustified(16)
                                  + u"  "_s + note;
            // An empty note leaves padding at the end of the line, which is cut here; only spaces
            // go.
            qsizetype end = whole.size();
            while (end > 0 && whole.at(end - 1) == u' ')
                --end;
            return whole.left(end) + u'\n';
        };
        text += line(u"№"_s, u"Фамилия и имя"_s, u"Класс"_s, u"Правильных"_s, u"Оценка"_s, u"Время"_s, QString());
        for (qsizetype i = 0; i < results.entries.size(); ++i) {
            const ClassResults::Entry &entry = results.entries.at(i);
            text += line(QString::number(i + 1), Printable(entry.record.studentName),
                         Printable(entry.record.schoolClass), CorrectShown(entry.record),
                         QString::number(entry.record.grade), TimeShown(entry.record.finishedAt), EntryNote(entry));
        }
    }

    // With no results there is nothing to count over, and all-zero misses would read as a class
    // without mistakes.
    if (results.counted > 0) {
        const QList<QuestionMisses> shown = MostMissed(results);
        text += u"\nЧаще всего ошибались (по %1 с файлом вопросов класса):\n"_s
                    .arg(Counted(results.counted, u"результату", u"результатам", u"результатам"));
        if (shown.isEmpty())
            text += u"  ни в одном вопросе ни одной ошибки.\n"_s;
        for (const QuestionMisses &misses : shown) {
            text += u"  вопрос %1 — ошибки в %2 из %3"_s.arg(misses.question).arg(misses.wrong).arg(results.counted);
            // Unanswered ones are already among the wrong: 7 wrong with 2 unanswered means 5 wrong
            // picks.
            if (misses.unanswered > 0)
                text += u" (без ответа — %1)"_s.arg(misses.unanswered);
            text += u'\n';
        }
        // Said when the cut at kMostMissedShown falls among equals, so that the last question
        // shown does not look worse than those left out.
        if (const int also = AlsoAsOften(results, shown); also > 0)
            text += u"  и ещё %1 с тем же числом ошибок (все вопросы — в таблице --csv)\n"_s
                        .arg(Counted(also, u"вопрос", u"вопроса", u"вопросов"));
    }

    // Kept for the closing line too, which gives its size; the files in others are listed but not
    // counted as remarks.
    const QStringList attention = AttentionLines(results);
    if (!attention.isEmpty()) {
        text += u"\nЗамечания:\n"_s;
        for (const QString &item : attention)
            text += u"  "_s + item + u'\n';
    }
    if (!results.others.isEmpty()) {
        QStringList names;
        for (const QString &name : results.others)
            names << Quoted(name);
        text += u"\nНе читались (имя не кончается на «%1»): %2.\n"_s
                    .arg(QString::fromUtf16(kResultFileSuffix), names.join(u", "_s));
    }
    text += attention.isEmpty() ? u"\nВсё прочитано, замечаний нет.\n"_s
                                : u"\nТребует внимания: %1.\n"_s.arg(
                                      Counted(attention.size(), u"замечание", u"замечания", u"замечаний"));
    return text;
}

QByteArray ClassTableCsv(const ClassResults &results)
{
    // These twelve columns are fixed. Their number and order must match the row built for each
    // entry and the places used for files not read.
    QStringList header{u"№"_s, u"Фамилия и имя"_s, u"Класс"_s, u"Правильных ответов"_s, u"Оценка"_s,
                       u"Дата и время"_s, u"Компьютер"_s, u"Пользователь"_s, u"Файл вопросов"_s,
                       u"Контрольная сумма"_s, u"Примечание"_s, u"Файл результата"_s};
    for (int question = 1; question <= kQuestionCount; ++question)
        header << u"Вопрос %1"_s.arg(question);
    QString csv = CsvRow(header);
    for (qsizetype i = 0; i < results.entries.size(); ++i) {
        const ClassResults::Entry &entry = results.entries.at(i);
        const ResultRecord &record = entry.record;
        QStringList row{QString::number(i + 1), record.studentName, record.schoolClass,
                        QString::number(record.correctCount), QString::number(record.grade),
                        record.finishedAt.toString(u"yyyy-MM-dd HH:mm:ss"_s), record.computerName,
                        record.loginName, record.questionFileName, record.questionFileChecksum,
                        EntryNote(entry), entry.fileName};
        // The cells carry no question number, so the answers must come one for each question, in
        // question order, to stand under the right headings.
        for (const ResultAnswer &answer : record.answers)
            row << AnswerCell(answer);
        csv += CsvRow(row);
    }
    // A file not read is a row too, so that a student whose result is
    // damaged is not simply missing from the sheet.
    for (const ResultFileRead &file : results.unreadable) {
        // The row has only the twelve fixed cells, empty but for the last two: the note at index
        // 10 and the file name at index 11. The answer columns are left off.
        QStringList row(header.size() - kQuestionCount);
        row[row.size() - 2] = u"не прочитан: "_s + UnreadableReason(file);
        row.last() = file.fileName;
        csv += CsvRow(row);
    }
    if (results.counted > 0) {
        // An empty line sets off a second table with its own header. It lists all the questions,
        // also those that nobody missed.
        csv += u"\r\n"_s + CsvRow({u"Вопрос"_s, u"Ошиблись"_s, u"Из них без ответа"_s, u"Результатов"_s});
        for (const QuestionMisses &misses : results.misses)
            csv += CsvRow({QString::number(misses.question), QString::number(misses.wrong),
                           QString::number(misses.unanswered), QString::number(results.counted)});
    }
    // The UTF-8 byte order mark lets spreadsheet programs recognise the encoding; without it
    // Cyrillic may be read in a local code page.
    return "\xEF\xBB\xBF" + csv.toUtf8();
}

QString FolderProblemText(const QString &folderName, FolderProblem problem)
{
    switch (problem) {
    case FolderProblem::Missing:
        return u"Папки с результатами %1 нет.\n"_s.arg(Quoted(folderName));
    case FolderProblem::NotAFolder:
        return u"%1 — не папка: укажите папку с результатами.\n"_s.arg(Quoted(folderName));
    case FolderProblem::CannotList:
        return u"Папку с результатами %1 нельзя прочитать: нет прав на чтение.\n"_s.arg(Quoted(folderName));
    }
    return QString();
}

QString CsvWrittenText(const QString &fileName)
{
    return u"Таблица записана в %1.\n"_s.arg(Quoted(fileName));
}

QString CsvNotWrittenText(const QString &fileName, const QString &reason)
{
    // The reason is printed as given, with no full stop added after it.
    return u"Таблица не записана в %1: %2\n"_s.arg(Quoted(fileName), reason);
}

QString CsvWouldReplaceResultText(const QString &fileName)
{
    return u"Таблица не записана: %1 — результат ученика, его нельзя заменить таблицей.\n"_s.arg(Quoted(fileName));
}
