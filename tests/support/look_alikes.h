// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#pragma once

// The files a teacher may leave where Query.txt should be, each with what
// the program says of it, written out row by row: one table for the window's
// box and the checker, which must say the same. The documents are real
// minimal files of their kinds, made by tests/documents/make_documents.py.

#include "fixture_files.h"
#include "question_file_words.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>

struct LookAlike
{
    const char *row;
    QByteArray bytes;
    QString name;     // as it lies beside the missing Query.txt
    // What the message says after the folder it names: the end of that line,
    // then what it says of the file, line by line.
    QString said;
};

// Made whole as the suite starts, before it enters a scratch folder: under
// Wine a path from the root is on the current folder's drive, and a scratch
// folder is on another one.
inline const QString kDocumentsFolder = QFileInfo(QStringLiteral(DOCUMENTS_FOLDER)).absoluteFilePath();

inline QString DocumentPath(const char *name)
{
    return kDocumentsFolder + u'/' + QString::fromUtf8(name);
}

inline QList<LookAlike> LookAlikes()
{
    const QByteArray text = QStringLiteral("Сколько будет 2+2?\n-3\n+4\n-5\n-22\n").toUtf8();
    const QString wordDocument = QString::fromUtf16(kWordDocumentWords);
    const QString saveAsQueryTxt = u'\n' + SaveAsTextSaid(QStringLiteral("Query.txt"));
    return {
        {"Word's DOCX", ReadAll(DocumentPath("document.docx")), QStringLiteral("Query.txt.docx"),
         QStringLiteral(".\nФайл «Query.txt.docx» — ") + wordDocument + saveAsQueryTxt},
        {"Writer's ODT", ReadAll(DocumentPath("document.odt")), QStringLiteral("Query.txt.odt"),
         QStringLiteral(".\nФайл «Query.txt.odt» — ") + wordDocument + saveAsQueryTxt},
        {"an old DOC", ReadAll(DocumentPath("document.doc")), QStringLiteral("Query.txt.doc"),
         QStringLiteral(".\nФайл «Query.txt.doc» — это документ Word (или другой программы, формат DOC), "
                        "а не простой текст.") + saveAsQueryTxt},
        {"WordPad's RTF", ReadAll(DocumentPath("document.rtf")), QStringLiteral("Query.txt.rtf"),
         QStringLiteral(".\nФайл «Query.txt.rtf» — это документ Word (или другой программы, формат RTF), "
                        "а не простой текст.") + saveAsQueryTxt},
        {"a PDF", ReadAll(DocumentPath("document.pdf")), QStringLiteral("Query.txt.pdf"),
         QStringLiteral(".\nФайл «Query.txt.pdf» — это документ Word (или другой программы, формат PDF), "
                        "а не простой текст.") + saveAsQueryTxt},
        {"a shortcut", ReadAll(DocumentPath("shortcut.lnk")), QStringLiteral("Query.txt.lnk"),
         QStringLiteral(".\nФайл «Query.txt.lnk» — это ярлык, а не сам файл: скопируйте в эту папку сам файл "
                        "с вопросами под именем «Query.txt», а не ярлык к нему.")},
        {"a second .txt", text, QStringLiteral("Query.txt.txt"),
         QStringLiteral("; там есть файл «Query.txt.txt» — переименуйте его в «Query.txt».")},
        // By its bytes, not its name: text saved as .doc is renamed.
        {"text named .doc", text, QStringLiteral("Query.txt.doc"),
         QStringLiteral("; там есть файл «Query.txt.doc» — переименуйте его в «Query.txt».")},
    };
}

// The message in the folder `folder` where a look-alike lies and no Query.txt.
inline QString MissingWith(const LookAlike &lookAlike, const QString &folder)
{
    return NoQuestionFileSaid(QStringLiteral("Query.txt"), folder) + lookAlike.said;
}

struct DocumentAsQuestions
{
    const char *row;
    QByteArray bytes;
    QString said;   // what the file is, after its name and folder, to the end
};

// Documents and a shortcut that are themselves the question file, read as
// Query.txt.
inline QList<DocumentAsQuestions> DocumentsAsQuestions()
{
    const QString wordDocument = QString::fromUtf16(kWordDocumentWords);
    const QString saveAsQueryTxt = u'\n' + SaveAsTextSaid(QStringLiteral("Query.txt"));
    return {
        {"Word's DOCX", ReadAll(DocumentPath("document.docx")), wordDocument + saveAsQueryTxt},
        {"Writer's ODT", ReadAll(DocumentPath("document.odt")), wordDocument + saveAsQueryTxt},
        {"an old DOC", ReadAll(DocumentPath("document.doc")),
         QStringLiteral("это документ Word (или другой программы, формат DOC), а не простой текст.") + saveAsQueryTxt},
        {"WordPad's RTF", ReadAll(DocumentPath("document.rtf")),
         QStringLiteral("это документ Word (или другой программы, формат RTF), а не простой текст.") + saveAsQueryTxt},
        {"a PDF", ReadAll(DocumentPath("document.pdf")),
         QStringLiteral("это документ Word (или другой программы, формат PDF), а не простой текст.") + saveAsQueryTxt},
        {"a shortcut", ReadAll(DocumentPath("shortcut.lnk")),
         QStringLiteral("это ярлык, а не сам файл: скопируйте в эту папку сам файл с вопросами под именем "
                        "«Query.txt», а не ярлык к нему.")},
    };
}

// The message for the document `document` read as Query.txt in `folder`.
inline QString NotTextMessage(const DocumentAsQuestions &document, const QString &folder)
{
    return NotPlainTextSaid(QStringLiteral("Query.txt"), folder) + document.said;
}
