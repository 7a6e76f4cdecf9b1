// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

#include "result_record.h"
#include "test_flow.h"

#include <QList>
#include <QStringList>

// A question file's checksum for records that need one: the checksum of the
// text given, so that two texts give two versions of the file.
inline QString ChecksumOf(const char *questionFileText)
{
    return QuestionFileChecksum(QByteArray(questionFileText));
}

// A finished test as a student's computer would record it: the questions
// in `wrong` answered with a wrong answer, those in `unanswered` left
// without one, every other one right; the count and grade follow from them.
inline ResultRecord StudentRecord(const QString &name, const QString &schoolClass,
                                  const QList<int> &wrong = {}, const QList<int> &unanswered = {},
                                  const QString &checksum = ChecksumOf("версия 1"))
{
    ResultRecord record;
    record.studentName = name;
    record.schoolClass = schoolClass;
    record.finishedAt = QDateTime(QDate(2026, 12, 19), QTime(10, 45, 7), Qt::OffsetFromUTC, 3 * 3600);
    record.computerName = QStringLiteral("KAB12-PC07");
    record.loginName = QStringLiteral("uchenik");
    record.questionFileName = QStringLiteral("Query.txt");
    record.questionFileChecksum = checksum;
    for (int question = 1; question <= kQuestionCount; ++question) {
        ResultAnswer &answer = record.answers.at(question - 1);
        answer.question = question;
        if (unanswered.contains(question))
            continue;
        answer.right = !wrong.contains(question);
        answer.picked = answer.right ? 1 : 3;
        answer.pickedText = QStringLiteral("Ответ %1 на вопрос %2").arg(answer.picked).arg(question);
        record.correctCount += answer.right ? 1 : 0;
    }
    record.grade = record.correctCount / TestFlow::kGradeDivisor;
    return record;
}

// A result file in a fixture folder: its name and its bytes.
struct FixtureFile
{
    QString name;
    QByteArray bytes;
};

// The thirty students of one class, in the order their computers finished.
inline QStringList ThirtyStudents()
{
    return {QStringLiteral("Смирнов Алексей"), QStringLiteral("Иванова Мария"), QStringLiteral("Кузнецов Дмитрий"), QStringLiteral("Попова Анна"),
            QStringLiteral("Васильев Егор"), QStringLiteral("Петров Иван"), QStringLiteral("Соколова Дарья"), QStringLiteral("Михайлов Артём"),
            QStringLiteral("Новикова Полина"), QStringLiteral("Фёдоров Максим"), QStringLiteral("Морозова Виктория"), QStringLiteral("Волков Никита"),
            QStringLiteral("Алексеева Софья"), QStringLiteral("Лебедев Кирилл"), QStringLiteral("Семёнова Алиса"), QStringLiteral("Егоров Матвей"),
            QStringLiteral("Павлова Варвара"), QStringLiteral("Козлов Тимофей"), QStringLiteral("Степанова Ксения"), QStringLiteral("Николаев Глеб"),
            QStringLiteral("Орлова Ева"), QStringLiteral("Андреев Лев"), QStringLiteral("Макарова Ульяна"), QStringLiteral("Ёлкин Пётр"),
            QStringLiteral("Зайцева Милана"), QStringLiteral("Иванов Иван"), QStringLiteral("Жуков Роман"), QStringLiteral("Елисеева Вера"),
            QStringLiteral("Щукина Яна"), QStringLiteral("Юдин Марк")};
}

// A class's results folder as a teacher finds it after a lesson. Student k
// (from 1, in ThirtyStudents' order) misses question 7, as everyone does;
// the first twenty miss question 3; the first ten leave question 12
// without an answer; and each misses one of questions 13 to 24, by k.
// Петров Иван (the sixth) took the test with another version of the
// question file; Иванов Иван took it twice, the second time typing his name
// in small letters and missing only question 7. Beside them: a result cut
// short, a text that is no result and the teacher's own table.
inline QList<FixtureFile> ClassOfThirty()
{
    QList<FixtureFile> files;
    const QStringList names = ThirtyStudents();
    for (int k = 1; k <= names.size(); ++k) {
        QList<int> wrong{7, 13 + k % 12};
        if (k <= 20)
            wrong << 3;
        QList<int> unanswered;
        if (k <= 10)
            unanswered << 12;
        ResultRecord record = StudentRecord(names.at(k - 1), QStringLiteral("8А"), wrong, unanswered,
                                            k == 6 ? ChecksumOf("версия 0") : ChecksumOf("версия 1"));
        record.finishedAt = record.finishedAt.addSecs(20 * k);
        record.computerName = QStringLiteral("KAB12-PC%1").arg(k, 2, 10, QChar(u'0'));
        files << FixtureFile{QStringLiteral("%1, 8А — оценка %2.txt").arg(names.at(k - 1)).arg(record.grade),
                             ResultFileBytes(record)};
    }
    ResultRecord again = StudentRecord(QStringLiteral("иванов иван"), QStringLiteral("8а"), {7});
    again.finishedAt = again.finishedAt.addSecs(3600);
    files << FixtureFile{QStringLiteral("иванов иван, 8а — оценка 8.txt"), ResultFileBytes(again)};
    const QByteArray cut = ResultFileBytes(StudentRecord(QStringLiteral("Гусев Олег"), QStringLiteral("8А")));
    files << FixtureFile{QStringLiteral("Гусев Олег, 8А — оценка 8.txt"), cut.left(cut.indexOf("Вопрос 12:"))};
    files << FixtureFile{QStringLiteral("заметки.txt"), QStringLiteral("Не забыть: 8А, контрольная в пятницу.\r\n").toUtf8()};
    files << FixtureFile{QStringLiteral("класс.csv"), QByteArray("\xEF\xBB\xBF№;Фамилия и имя\r\n")};
    return files;
}
