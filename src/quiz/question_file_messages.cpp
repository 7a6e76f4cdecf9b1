// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "question_file_messages.h"

#include "printable_text.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Every name and folder a message gives goes through here: a name is
// anything its maker chose, escape sequences and markup included.
QString Quoted(const QString &name)
{
    return QuotedName(name);
}

QString FormatOf(FileKind kind)
{
    switch (kind) {
    case FileKind::ZipDocument: return u"DOCX или ODT"_s;
    case FileKind::CompoundDocument: return u"DOC"_s;
    case FileKind::Rtf: return u"RTF"_s;
    case FileKind::Pdf: return u"PDF"_s;
    case FileKind::Text:
    case FileKind::Shortcut: break;
    }
    return QString();
}

// What the file «…» is, with what to do when that is not a question to
// save again: one sentence, its end included.
QString WhatItIs(FileKind kind, const QString &fileName)
{
    if (kind == FileKind::Shortcut)
        return u"это ярлык, а не сам файл: скопируйте в эту папку сам файл с вопросами под именем %1, "
               "а не ярлык к нему."_s.arg(Quoted(fileName));
    return u"это документ Word (или другой программы, формат %1), а не простой текст."_s.arg(FormatOf(kind));
}

// A word processor's menu item or choice, quoted, that the box wraps as a
// whole, never between its words.
QString Choice(QStringView name)
{
    return Quoted(name.toString().replace(u' ', u'\u00A0'));
}

// How a word processor saves what it shows as a file of plain text.
QString SaveAsTextAdvice(const QString &fileName, bool several)
{
    const QString saveAs = Choice(u"Файл") + u" → "_s + Choice(u"Сохранить как");
    return (several ? u"Сохраните один из них"_s : u"Сохраните его"_s)
           + u" как простой текст с именем %1:\n"_s.arg(Quoted(fileName))
           + u"в Word — %1, тип файла %2, затем кодировка %3 или %4;\n"_s.arg(
               saveAs, Choice(u"Обычный текст"), Choice(u"Windows (по умолчанию)"), Choice(u"Юникод (UTF-8)"))
           + u"в LibreOffice Writer — %1, тип файла %2."_s.arg(saveAs, Choice(u"Текст (.txt)"));
}

QFileInfo FileOf(const QString &filePath)
{
    // A folder's trailing separator would leave the file no name.
    return QFileInfo(QDir::cleanPath(filePath));
}

// The folder the system looked in for the file. Tidied as text, "lnk/.."
// would name the folder that holds the link, where the system goes up from
// wherever the link leads: a path with ".." in it is named as the system
// resolves it, when that folder is there, and otherwise as given.
QString FolderLookedIn(const QString &filePath)
{
    const QString given = QDir::fromNativeSeparators(filePath);
    const QString folder = QFileInfo(QDir::current().absoluteFilePath(given)).path();
    if (!given.split(u'/').contains(u".."_s))
        return FileOf(filePath).absolutePath();
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    return resolved.isEmpty() ? folder : resolved;
}

} // namespace

QString MissingQuestionFileMessage()
{
    return u"Нет файла с вопросами!"_s;
}

QString NotTextQuestionFileMessage()
{
    return u"Файл с вопросами — не простой текст!"_s;
}

QString QuestionFileReadErrorMessage(const QString &fileName, const QString &reason)
{
    return u"Ошибка чтения файла %1:\n%2"_s.arg(Quoted(fileName), reason);
}

QString QuestionFileSearchedMessage(const QString &fileName, const QString &folder,
                                    const QList<MisnamedFile> &misnamed)
{
    QStringList renamable;
    QStringList others;
    int documents = 0;
    for (const MisnamedFile &file : misnamed) {
        if (IsPlainText(file.kind)) {
            renamable << Quoted(file.name);
        } else {
            others << u"Файл %1 — "_s.arg(Quoted(file.name)) + WhatItIs(file.kind, fileName);
            documents += file.kind != FileKind::Shortcut;
        }
    }
    QString text = u"Файл %1 искали в папке %2"_s.arg(Quoted(fileName), Quoted(QDir::toNativeSeparators(folder)));
    if (renamable.isEmpty())
        text += u'.';
    else if (renamable.size() == 1)
        text += u"; там есть файл %1 — переименуйте его в %2."_s.arg(renamable.first(), Quoted(fileName));
    else
        text += u"; там есть файлы %1 — переименуйте один из них в %2."_s.arg(renamable.join(u", "_s), Quoted(fileName));
    for (const QString &other : others)
        text += u'\n' + other;
    if (documents > 0)
        text += u'\n' + SaveAsTextAdvice(fileName, documents > 1);
    return text;
}

QString MissingQuestionFileReport(const QString &filePath)
{
    const QFileInfo file = FileOf(filePath);
    const QString folder = FolderLookedIn(filePath);
    return MissingQuestionFileMessage() + u'\n'
           + QuestionFileSearchedMessage(file.fileName(), folder,
                                         MisnamedFilesAndKinds(folder, file.fileName()));
}

QString NotTextQuestionFileReport(const QString &filePath, FileKind kind)
{
    const QFileInfo file = FileOf(filePath);
    // Saved as text it becomes a .txt of its own name: Query.txt stays Query.txt.
    const QString textName = file.completeBaseName() + u".txt"_s;
    QString text = NotTextQuestionFileMessage() + u'\n'
                   + u"Файл %1 в папке %2 — "_s.arg(Quoted(file.fileName()),
                                                 Quoted(QDir::toNativeSeparators(FolderLookedIn(filePath))))
                   + WhatItIs(kind, textName);
    if (kind != FileKind::Shortcut)
        text += u'\n' + SaveAsTextAdvice(textName, false);
    return text;
}

QString UnusableQuestionFileReport(const LoadResult &loaded)
{
    switch (loaded.status) {
    case LoadResult::Status::CannotOpen: return MissingQuestionFileReport(loaded.fileName);
    case LoadResult::Status::NotText: return NotTextQuestionFileReport(loaded.fileName, loaded.kind);
    case LoadResult::Status::Loaded:
    case LoadResult::Status::ReadError: break;
    }
    return QString();
}

QString QuestionFileTooLongMessage(qint64 byteLimit)
{
    return u"В файле больше %1 МиБ до конца 125-й строки; прочитано только это начало."_s
        .arg(byteLimit / (1024 * 1024));
}
