// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "result_file_name.h"

#include "question_table.h"

#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// Room for each part, in bytes of UTF-8 (Linux counts a name's bytes, at
// most 255; Windows its UTF-16 units, never more than the bytes). With the
// rest of the name, «(25 из 25)», the date and a counter, the whole stays
// within kMaxResultFileNameBytes.
constexpr int kNameBytes = 100;
constexpr int kClassBytes = 24;

const QString kNoName = QStringLiteral("Без имени");
const QString kCut = QStringLiteral("…");

// Characters Windows refuses in a name; Linux refuses only the slash.
bool ForbiddenInName(char32_t c)
{
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0)
           || QStringView(u"<>:\"/\\|?*").contains(QChar(c));
}

// Characters that reorder or hide what is shown around them: a name with a
// right-to-left override could pass for another student's, or read
// «…txt.exe» backwards. Joiners stay, as emoji are made of them.
bool Invisible(char32_t c)
{
    if (c == 0x200c || c == 0x200d)
        return false;
    return QChar::category(c) == QChar::Other_Format;
}

bool Unpairable(char32_t c)
{
    return QChar::isSurrogate(c) || QChar::isNonCharacter(c) || c > QChar::LastValidCodePoint;
}

int Utf8Bytes(QStringView text)
{
    return int(text.toUtf8().size());
}

// The start of `text` up to a boundary between whole characters (a letter
// with its accents, an emoji with its joiners), within `maxBytes`.
QString CutToBytes(const QString &text, int maxBytes)
{
    if (Utf8Bytes(text) <= maxBytes)
        return text;
    const int room = maxBytes - Utf8Bytes(kCut);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        if (Utf8Bytes(QStringView(text).first(next)) > room)
            break;
        end = next;
    }
    return text.first(end).trimmed() + kCut;
}

} // namespace

QString FileNamePart(const QString &text, int maxUtf8Bytes)
{
    QString clean;
    bool spaceDue = false;
    for (const char32_t c : text.toUcs4()) {
        if (QChar::isSpace(c)) {
            spaceDue = !clean.isEmpty();
            continue;
        }
        if (Invisible(c))
            continue;
        if (spaceDue)
            clean += u' ';
        spaceDue = false;
        if (ForbiddenInName(c) || Unpairable(c))
            clean += u'_';
        else
            clean += QString::fromUcs4(&c, 1);
    }
    // A leading dot hides the file on Linux, and «.» or «..» is no file.
    for (qsizetype i = 0; i < clean.size() && clean.at(i) == u'.'; ++i)
        clean[i] = u'_';
    return CutToBytes(clean, maxUtf8Bytes);
}

bool IsWindowsDeviceName(const QString &fileName)
{
    // Windows reads the name up to its first dot, blanks at its end dropped,
    // and then «CON.txt» or «nul .log» is the device.
    const QString stem = fileName.section(u'.', 0, 0);
    QStringView base(stem);
    while (!base.isEmpty() && base.back() == u' ')
        base.chop(1);
    static const QStringList kDevices = [] {
        QStringList devices{QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                            QStringLiteral("NUL"), QStringLiteral("CONIN$"), QStringLiteral("CONOUT$")};
        for (const QChar digit : QStringLiteral("0123456789¹²³")) {
            devices << QStringLiteral("COM") + digit;
            devices << QStringLiteral("LPT") + digit;
        }
        return devices;
    }();
    return std::any_of(kDevices.begin(), kDevices.end(),
                       [&](const QString &device) { return base.compare(device, Qt::CaseInsensitive) == 0; });
}

QString ResultFileName(const ResultNaming &naming, int counter)
{
    QString name = FileNamePart(naming.name, kNameBytes);
    if (name.isEmpty())
        name = kNoName;
    const QString className = FileNamePart(naming.className, kClassBytes);
    QString fileName = name;
    if (!className.isEmpty())
        fileName += QStringLiteral(", ") + className;
    // A colon cannot stand in a name on Windows: the time reads 10.45.
    fileName += QStringLiteral(" — оценка %1 (%2 из %3) — %4")
                    .arg(naming.grade)
                    .arg(naming.correct)
                    .arg(kQuestionCount)
                    .arg(naming.finished.toString(QStringLiteral("yyyy-MM-dd HH.mm")));
    if (counter > 1)
        fileName += QStringLiteral(" (%1)").arg(counter);
    fileName += QStringLiteral(".txt");
    if (IsWindowsDeviceName(fileName))
        fileName.prepend(u'_');
    return fileName;
}
