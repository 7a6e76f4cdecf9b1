// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// The files a teacher may leave where Query.txt should be, each with what
// the program says of it: one table for the window's box and the checker,
// which must say the same. The documents are real minimal files of their
// kinds, made by tests/documents/make_documents.py.

#include "fixture_files.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>

struct LookAlike
{
    const char *row;
    QByteArray bytes;
    QString name;     // as it lies beside the missing Query.txt
    // What the message says of it: the end of the line that names the
    // folder when it is to be renamed, else a line of its own.
    QString said;
    bool renamed;
};

// Made whole as the suite starts, before it enters a scratch folder: under
// Wine a path from the root is on the current folder's drive, and a scratch
// folder is on another one.
inline const QString kDocumentsFolder = QFileInfo(QStringLiteral(DOCUMENTS_FOLDER)).absoluteFilePath();

inline QString DocumentPath(const char *name)
{
    return kDocumentsFolder + u'/' + QString::fromUtf8(name);
}

// How a document is saved as text, under the name given.
inline QString SaveAsTextWords(const QString &name)
{
    // The menu's and the dialog's words each hold together: no space in
    // them that the box may wrap at.
    return QStringLiteral("Сохраните его как простой текст с именем «%1»:\n"
                          "в Word — «Файл» → «Сохранить\u00A0как», тип файла «Обычный\u00A0текст», затем кодировка "
                          "«Windows\u00A0(по\u00A0умолчанию)» или «Юникод\u00A0(UTF-8)»;\n"
                          "в LibreOffice Writer — «Файл» → «Сохранить\u00A0как», тип файла «Текст\u00A0(.txt)».")
        .arg(name);
}

inline QString DocumentWords(const char *format)
{
    return QStringLiteral("это документ Word (или другой программы, формат %1), а не простой текст.")
        .arg(QString::fromUtf8(format));
}

inline QString ShortcutWords(const QString &name)
{
    return QStringLiteral("это ярлык, а не сам файл: скопируйте в эту папку сам файл с вопросами под именем «%1», "
                          "а не ярлык к нему.").arg(name);
}

inline QList<LookAlike> LookAlikes()
{
    const QByteArray text = QStringLiteral("Сколько будет 2+2?\n-3\n+4\n-5\n-22\n").toUtf8();
    const auto document = [](const char *row, const char *file, const char *name, const char *format) {
        return LookAlike{row, ReadAll(DocumentPath(file)), QString::fromUtf8(name),
                         QStringLiteral("Файл «%1» — ").arg(QString::fromUtf8(name)) + DocumentWords(format)
                             + u'\n' + SaveAsTextWords(QStringLiteral("Query.txt")),
                         false};
    };
    return {
        document("Word's DOCX", "document.docx", "Query.txt.docx", "DOCX или ODT"),
        document("Writer's ODT", "document.odt", "Query.txt.odt", "DOCX или ODT"),
        document("an old DOC", "document.doc", "Query.txt.doc", "DOC"),
        document("WordPad's RTF", "document.rtf", "Query.txt.rtf", "RTF"),
        document("a PDF", "document.pdf", "Query.txt.pdf", "PDF"),
        {"a shortcut", ReadAll(DocumentPath("shortcut.lnk")), QStringLiteral("Query.txt.lnk"),
         QStringLiteral("Файл «Query.txt.lnk» — ") + ShortcutWords(QStringLiteral("Query.txt")), false},
        {"a second .txt", text, QStringLiteral("Query.txt.txt"),
         QStringLiteral("; там есть файл «Query.txt.txt» — переименуйте его в «Query.txt»."), true},
        // By its bytes, not its name: text saved as .doc is renamed.
        {"text named .doc", text, QStringLiteral("Query.txt.doc"),
         QStringLiteral("; там есть файл «Query.txt.doc» — переименуйте его в «Query.txt»."), true},
    };
}

// The message in the folder `folder` where a look-alike lies and no Query.txt.
inline QString MissingWith(const LookAlike &lookAlike, const QString &folder)
{
    const QString searched = QStringLiteral("Нет файла с вопросами!\nФайл «Query.txt» искали в папке «%1»").arg(folder);
    return lookAlike.renamed ? searched + lookAlike.said : searched + QStringLiteral(".\n") + lookAlike.said;
}

struct DocumentAsQuestions
{
    const char *row;
    QByteArray bytes;
    QString words;   // what the file is, after its name and folder
    bool saveAsText;
};

// Documents and a shortcut that are themselves the question file, read as
// Query.txt.
inline QList<DocumentAsQuestions> DocumentsAsQuestions()
{
    return {
        {"Word's DOCX", ReadAll(DocumentPath("document.docx")), DocumentWords("DOCX или ODT"), true},
        {"Writer's ODT", ReadAll(DocumentPath("document.odt")), DocumentWords("DOCX или ODT"), true},
        {"an old DOC", ReadAll(DocumentPath("document.doc")), DocumentWords("DOC"), true},
        {"WordPad's RTF", ReadAll(DocumentPath("document.rtf")), DocumentWords("RTF"), true},
        {"a PDF", ReadAll(DocumentPath("document.pdf")), DocumentWords("PDF"), true},
        {"a shortcut", ReadAll(DocumentPath("shortcut.lnk")), ShortcutWords(QStringLiteral("Query.txt")), false},
    };
}

// The message for the document `document` read as `fileName` in `folder`.
inline QString NotTextMessage(const DocumentAsQuestions &document, const QString &fileName,
                              const QString &folder, const QString &textName)
{
    QString text = QStringLiteral("Файл с вопросами — не простой текст!\nФайл «%1» в папке «%2» — ")
                       .arg(fileName, folder) + document.words;
    if (document.saveAsText)
        text += u'\n' + SaveAsTextWords(textName);
    return text;
}
