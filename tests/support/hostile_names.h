// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// Names that a stranger may give a question file, to trick the teacher who
// runs the checker in a terminal or opens the file in the program, each with
// what a message is to show of it; and the folder laid out so that a message
// names such a file. One table for the checker and the program's boxes.

#include "fixture_files.h"
#include "look_alikes.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>

struct HostileName
{
    const char *row;
    QString name;    // without dots, as its maker chose it
    QString shown;   // what a message shows of it
};

// Escape sequences that would retitle the terminal, set its clipboard or
// clear its screen, and a C1 control that some terminals take as CSI.
inline QList<HostileName> TerminalEscapes()
{
    return {
        {"an OSC title", QStringLiteral("Тест\x1b]0;PWNED\x07"), QStringLiteral("Тест␛]0;PWNED␇")},
        {"OSC 52", QStringLiteral("\x1b]52;c;SGVsbG8=\x07Тест"), QStringLiteral("␛]52;c;SGVsbG8=␇Тест")},
        {"a screen clear", QStringLiteral("Тест\x1b[2J"), QStringLiteral("Тест␛[2J")},
        {"a C1 CSI", QStringLiteral("Тест\u009b2J"), QStringLiteral("Тест\uFFFD2J")},
    };
}

// Names that a box guessing markup would draw as something else.
inline QList<HostileName> MarkupNames()
{
    return {
        {"markup", QStringLiteral("<i>Тест &lt;8А&gt;"), QStringLiteral("<i>Тест &lt;8А&gt;")},
        {"a picture", QStringLiteral("<img src=x>Тест"), QStringLiteral("<img src=x>Тест")},
    };
}

// The messages that name a file whose name the system can hold: Windows
// takes none of these signs in a name, so there a name can only be given
// and be missing or refused.
inline QStringList WithNamesOnDisk(QStringList messages)
{
#ifndef Q_OS_WIN
    messages << QStringLiteral("look-alike") << QStringLiteral("folder") << QStringLiteral("document");
#endif
#ifdef Q_OS_LINUX
    messages << QStringLiteral("read error");   // /proc has a file that opens and fails to read
#endif
    return messages;
}

// A row for each message and each name.
inline void AddNamingRows(const QStringList &messages, const QList<HostileName> &names)
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    for (const QString &message : messages) {
        for (const HostileName &name : names)
            QTest::addRow("%s: %s", qPrintable(message), name.row) << message << name.name << name.shown;
    }
}

// Lays out `folder` so that `message` names `name`: returns the command
// line's arguments, or nothing when the folder could not be laid out.
// "missing": the file given is not there; "extra argument": it is a second
// one; "look-alike": Query.txt is missing and Query.txt.NAME is there;
// "folder": Query.txt is missing in the folder NAME; "document": the file
// given is a DOCX; "read error": it opens and fails to read; "report": it
// holds `questions`.
inline std::optional<QStringList> NamingArguments(const QString &message, const QString &name, const QDir &folder,
                                                  const QByteArray &questions = QByteArray())
{
    const QString file = name + QStringLiteral(".txt");
    if (message == u"extra argument")
        return QStringList{QStringLiteral("Query.txt"), file};
    if (message == u"look-alike") {
        if (!WriteFixture(folder.filePath(QStringLiteral("Query.txt.") + name), "Вопрос\n+да\n"))
            return std::nullopt;
        return QStringList{};
    }
    if (message == u"folder") {
        if (!folder.mkdir(name))
            return std::nullopt;
        return QStringList{name + QStringLiteral("/Query.txt")};
    }
    const bool made = message == u"document" ? WriteFixture(folder.filePath(file), ReadAll(DocumentPath("document.docx")))
                      : message == u"read error" ? QFile::link(QStringLiteral("/proc/self/mem"), folder.filePath(file))
                      : message == u"report"     ? WriteFixture(folder.filePath(file), questions)
                                                 : true;
    if (!made)
        return std::nullopt;
    return QStringList{file};
}

// Whether a text holds a control that would reach a terminal or a screen
// reader raw: anything below a space but a line end, DEL, and C1.
inline bool HoldsRawControl(const QString &text)
{
    for (const QChar c : text) {
        if (c != u'\n' && (c < u' ' || (c >= u'\x7f' && c < u'\xa0')))
            return true;
    }
    return false;
}
