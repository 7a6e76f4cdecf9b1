// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "result_record.h"

#include "test_flow.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// The format's words, each written and read from here. The first line names
// the format; its version follows it.
constexpr char16_t kFirstLine[] = u"Тестирование: результат теста, формат ";
// ResultFileBytes writes these labels and ParseResultFile demands them letter for letter, so a
// changed label makes files saved before it unreadable.
constexpr char16_t kNameLabel[] = u"Фамилия и имя";
constexpr char16_t kClassLabel[] = u"Класс";
constexpr char16_t kTimeLabel[] = u"Дата и время";
constexpr char16_t kComputerLabel[] = u"Компьютер";
constexpr char16_t kLoginLabel[] = u"Пользователь";
constexpr char16_t kFileLabel[] = u"Файл вопросов";
constexpr char16_t kChecksumLabel[] = u"Контрольная сумма файла вопросов (SHA-256)";
constexpr char16_t kCorrectLabel[] = u"Правильных ответов";
constexpr char16_t kGradeLabel[] = u"Оценка";
constexpr char16_t kAnswersHeading[] = u"Ответы (номера вопросов и ответов — как в файле вопросов):";
constexpr char16_t kQuestionWord[] = u"Вопрос";
constexpr char16_t kRight[] = u"верно";
constexpr char16_t kWrong[] = u"неверно";
constexpr char16_t kPicked[] = u"выбран ответ";
constexpr char16_t kNonePicked[] = u"ответ не выбран";
constexpr char16_t kLastLine[] = u"Конец результата.";
constexpr char16_t kOutOf[] = u"из";

// The parser also takes a bare LF, as an editor may leave it.
constexpr char kLineEnd[] = "\r\n";
// The array holds a terminating zero after the mark, which the parser leaves out when it skips the
// mark.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// The date, the time and the offset, as a teacher reads them and every
// system sorts them.
constexpr char16_t kDateFormat[] = u"yyyy-MM-dd HH:mm:ss";

QString Str(const char16_t *text) { return QString::fromUtf16(text); }

// CR and LF lie below 0x20, so no value can break its line in two. Escaped has dealt with the
// backslash itself before it asks here.
bool NeedsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029 || c == u'\\';
}

// A value on one line whatever it holds: the backslash doubled, a character
// that could end or hide a line (and half a surrogate pair) as \uXXXX.
QString Escaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u'\\') {
            out += u"\\\\"_s;
        } else if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            out += c;
            // The second half is taken together with the first and stepped over; met alone on the
            // next round, it would be escaped as a stray surrogate.
            out += value.at(++i);
        } else if (NeedsEscape(c.unicode()) || c.isSurrogate()) {
            out += u"\\u"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0');
        } else {
            out += c;
        }
    }
    return out;
}

// Undoes Escaped and gives nullopt for a raw control character, a lone backslash or an unknown
// escape. It is a little wider than the writer: lower-case hex digits and escapes that were not
// needed are read as well.
std::optional<QString> Unescaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            return std::nullopt;   // written only as an escape
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == u'\\') {
            out += u'\\';
            ++i;
        } else if (i + 5 < text.size() && text.at(i + 1) == u'u') {
            // The backslash is at i, the «u» at i + 1 and the digits at i + 2 to i + 5, hence the
            // bound above. Adding 5 below leaves i on the last digit, and the loop's own step
            // moves past it.
            const QString digits = text.mid(i + 2, 4);
            // Checked here because toUInt gives 0 for text it cannot read: «00G1» would quietly
            // become a null character.
            const bool hex = std::all_of(digits.begin(), digits.end(), [](QChar d) {
                return (d >= u'0' && d <= u'9') || (d >= u'A' && d <= u'F') || (d >= u'a' && d <= u'f');
            });
            if (!hex)
                return std::nullopt;
            out += QChar(char16_t(digits.toUInt(nullptr, 16)));
            i += 5;
        } else {
            return std::nullopt;
        }
    }
    return out;
}

// An empty value ends the line at the colon, with no blank after it, and LineReader::Value reads
// that back as empty. Otherwise one blank separates the two, and further blanks belong to the
// value.
QString LabelLine(const char16_t *label, const QString &value)
{
    const QString escaped = Escaped(value);
    return Str(label) + u':' + (escaped.isEmpty() ? QString() : u' ' + escaped);
}

// The sign comes from the seconds and the digits from their absolute value, so the minus is
// written once: -12600 seconds are 210 minutes, which gives «-03:30». Seconds short of a whole
// minute are dropped.
QString OffsetText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return u"%1%2:%3"_s.arg(QChar(seconds < 0 ? u'-' : u'+'))
        .arg(minutes / 60, 2, 10, QChar(u'0'))
        .arg(minutes % 60, 2, 10, QChar(u'0'));
}

// The offset is the time's own, so the file fixes one instant whichever time zone it is read in.
QString TimeText(const QDateTime &time)
{
    return time.toString(Str(kDateFormat)) + u' ' + OffsetText(time.offsetFromUtc());
}

std::optional<QDateTime> TimeFrom(const QString &text)
{
    static const QRegularExpression form(
        u"^([0-9]{4})-([0-9]{2})-([0-9]{2}) ([0-9]{2}):([0-9]{2}):([0-9]{2}) ([+-])([0-9]{2}):([0-9]{2})$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    // Each number on its own: a static Qt may have no parser for date
    // formats, and read as the computer's local time the date and time could
    // fall into a gap its clock jumps over.
    const auto number = [&match](int field) { return match.captured(field).toInt(); };
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    // The pattern settles only how many digits there are; month 13 or hour 24 gets through it and
    // is refused here.
    if (!date.isValid() || !time.isValid() || number(8) > 14 || number(9) > 59)
        return std::nullopt;
    // The sign covers hours and minutes together: «-03:30» gives -(3 * 3600 + 30 * 60) = -12600,
    // the reverse of OffsetText.
    const int offset = (match.captured(7) == u"-" ? -1 : 1) * (number(8) * 3600 + number(9) * 60);
    return QDateTime(date, time, Qt::OffsetFromUTC, offset);
}

QString AnswerLine(const ResultAnswer &answer)
{
    QString line = u"%1 %2: %3, "_s.arg(Str(kQuestionWord)).arg(answer.question)
                       .arg(Str(answer.right ? kRight : kWrong));
    // 0 stands for no choice; the picked text is then not written, and AnswerFrom leaves it empty.
    if (answer.picked == 0)
        return line + Str(kNonePicked);
    return line + u"%1 %2:"_s.arg(Str(kPicked)).arg(answer.picked)
           + (answer.pickedText.isEmpty() ? QString() : u' ' + Escaped(answer.pickedText));
}

// Reads the lines one after another, and says where and why it stopped.
class LineReader
{
public:
    LineReader(QStringList lines, ResultFileFault *fault) : lines_(std::move(lines)), fault_(fault) {}

    // The next line; nullopt (and Truncated) when there is none.
    std::optional<QString> Next()
    {
        if (at_ >= lines_.size())
            return Fail(ResultFileFault::Kind::Truncated, int(at_ + 1));
        return lines_.at(at_++);
    }

    // The value of the next line, which must be «label: value».
    std::optional<QString> Value(const char16_t *label)
    {
        const std::optional<QString> line = Next();
        if (!line)
            return std::nullopt;
        const QString head = Str(label) + u':';
        if (!line->startsWith(head))
            return Unexpected();
        // Nothing after the colon is an empty value. Otherwise a blank must follow, and just that
        // one is taken off, so a value that begins with blanks comes back whole.
        const QString rest = line->mid(head.size());
        if (rest.isEmpty())
            return QString();
        if (!rest.startsWith(u' '))
            return Unexpected();
        const std::optional<QString> value = Unescaped(rest.mid(1));
        // Unexpected() runs only when the value could not be unescaped, so a good line leaves the
        // fault untouched.
        return value ? value : Unexpected();
    }

    // Blames the line read last, so it has to be called before the next one is taken.
    // ParseResultFile uses it too, for a line whose label is right but whose value is not.
    std::nullopt_t Unexpected() { return Fail(ResultFileFault::Kind::UnexpectedLine, int(at_)); }

    // Returns nullopt_t so that a function giving an optional of another type can return the
    // result directly. The fault pointer may be null when the caller does not ask for the reason.
    std::nullopt_t Fail(ResultFileFault::Kind kind, int line)
    {
        if (fault_)
            *fault_ = ResultFileFault{kind, line, 0};
        return std::nullopt;
    }

    int LineNumber() const { return int(at_); }
    // Only blank lines after the last one: an editor may have added them.
    bool OnlyBlankLeft() const
    {
        for (qsizetype i = at_; i < lines_.size(); ++i)
            if (!lines_.at(i).isEmpty())
                return false;
        return true;
    }
    // Of use only after OnlyBlankLeft has said no; with nothing but blank lines left it gives a
    // number past the last line.
    int FirstNonBlankLeft() const
    {
        qsizetype i = at_;
        while (i < lines_.size() && lines_.at(i).isEmpty())
            ++i;
        return int(i + 1);
    }

private:
    QStringList lines_;
    ResultFileFault *fault_;
    // Place of the next line, counted from 0, and therefore also the number, counted from 1, of
    // the line read last. Unexpected and LineNumber rely on this.
    qsizetype at_ = 0;
};

// At most three digits are let through, which keeps toInt far from overflow, and then the range is
// checked with both ends included. Leading zeros are accepted: «007» is 7.
std::optional<int> Number(const QString &text, int low, int high)
{
    static const QRegularExpression digits(u"^[0-9]{1,3}$"_s);
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int n = text.toInt();
    if (n < low || n > high)
        return std::nullopt;
    return n;
}

// The reverse of AnswerLine for a question whose number is already known: the number is part of
// the expected start, so a line that is missing, doubled or out of order does not match. It writes
// no fault itself; the caller reports the line.
std::optional<ResultAnswer> AnswerFrom(const QString &line, int question)
{
    const QString head = u"%1 %2: "_s.arg(Str(kQuestionWord)).arg(question);
    if (!line.startsWith(head))
        return std::nullopt;
    QString rest = line.mid(head.size());
    ResultAnswer answer;
    answer.question = question;
    if (rest.startsWith(Str(kRight) + u", "_s)) {
        answer.right = true;
        // The 2 covers the comma and the blank after the word.
        rest = rest.mid(Str(kRight).size() + 2);
    } else if (rest.startsWith(Str(kWrong) + u", "_s)) {
        rest = rest.mid(Str(kWrong).size() + 2);
    } else {
        return std::nullopt;
    }
    if (rest == Str(kNonePicked))
        return answer;
    const QString picked = Str(kPicked) + u' ';
    // After «выбран ответ » come one digit and a colon. The size is tested first, so that at()
    // does not read past the end of a line cut short there.
    if (!rest.startsWith(picked) || rest.size() < picked.size() + 2 || rest.at(picked.size() + 1) != u':')
        return std::nullopt;
    // One character is enough while kAnswerCount is 4; an answer number of two digits would not
    // fit this form.
    const std::optional<int> number = Number(rest.mid(picked.size(), 1), 1, kAnswerCount);
    if (!number)
        return std::nullopt;
    answer.picked = *number;
    const QString text = rest.mid(picked.size() + 2);
    // AnswerLine writes no blank after the colon when the picked answer has no text, so this is a
    // complete line.
    if (text.isEmpty())
        return answer;
    if (!text.startsWith(u' '))
        return std::nullopt;
    const std::optional<QString> unescaped = Unescaped(text.mid(1));
    if (!unescaped)
        return std::nullopt;
    answer.pickedText = *unescaped;
    return answer;
}

} // namespace

// QDateTime compares instants, so 10:00 at +03:00 equals 07:00 at +00:00. The offsets are compared
// as well, because the two are written differently in the file.
bool operator==(const ResultRecord &a, const ResultRecord &b)
{
    return a.studentName == b.studentName && a.schoolClass == b.schoolClass
           && a.finishedAt == b.finishedAt && a.finishedAt.offsetFromUtc() == b.finishedAt.offsetFromUtc()
           && a.computerName == b.computerName && a.loginName == b.loginName
           && a.questionFileName == b.questionFileName && a.questionFileChecksum == b.questionFileChecksum
           && a.correctCount == b.correctCount && a.grade == b.grade && a.answers == b.answers;
}

// Gives 64 lower-case hex digits, the form the parser's pattern expects.
QString QuestionFileChecksum(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// The order of the lines is part of the format, as ParseResultFile reads them in sequence and does
// not search for labels. The count and the grade are written as the record has them; if they do
// not agree with the answers, the parser refuses the file.
QByteArray ResultFileBytes(const ResultRecord &record)
{
    QStringList lines;
    lines << Str(kFirstLine) + QString::number(kResultFormatVersion)
          << LabelLine(kNameLabel, record.studentName)
          << LabelLine(kClassLabel, record.schoolClass)
          << Str(kTimeLabel) + u": "_s + TimeText(record.finishedAt)
          << LabelLine(kComputerLabel, record.computerName)
          << LabelLine(kLoginLabel, record.loginName)
          << LabelLine(kFileLabel, record.questionFileName)
          << LabelLine(kChecksumLabel, record.questionFileChecksum)
          << u"%1: %2 %3 %4"_s.arg(Str(kCorrectLabel)).arg(record.correctCount).arg(Str(kOutOf)).arg(kQuestionCount)
          << u"%1: %2"_s.arg(Str(kGradeLabel)).arg(record.grade)
          << QString()
          << Str(kAnswersHeading);
    for (const ResultAnswer &answer : record.answers)
        lines << AnswerLine(answer);
    lines << Str(kLastLine);

    // The mark lets Windows programs tell UTF-8 from the local code page.
    QByteArray bytes(kByteOrderMark);
    for (const QString &line : lines)
        bytes += line.toUtf8() + kLineEnd;
    return bytes;
}

// Goes from coarse to fine: the first line and its version, then the encoding, then the lines in
// their fixed order, and last whether the numbers agree. The first trouble ends the reading with
// nullopt, so a half-filled record is not handed out. The fault, if asked for, is written only on
// failure.
std::optional<ResultRecord> ParseResultFile(const QByteArray &bytes, ResultFileFault *fault)
{
    using Kind = ResultFileFault::Kind;
    const auto fail = [fault](Kind kind, int line, int version = 0) -> std::optional<ResultRecord> {
        if (fault)
            *fault = ResultFileFault{kind, line, version};
        return std::nullopt;
    };

    QByteArray body = bytes;
    // The mark may be missing, as some editors save without it. The size is lessened by one for
    // the terminating zero: 4 - 1 = 3 bytes.
    if (body.startsWith(kByteOrderMark))
        body.remove(0, qsizetype(sizeof kByteOrderMark - 1));
    // The first line is looked at before the whole is decoded, so that a
    // foreign file is named as foreign, not as bad UTF-8.
    const qsizetype firstEnd = body.indexOf('\n');
    // With no line end anywhere, the whole body counts as the first line.
    QByteArray first = body.left(firstEnd < 0 ? body.size() : firstEnd);
    if (first.endsWith('\r'))
        first.chop(1);
    const QByteArray firstHead = Str(kFirstLine).toUtf8();
    if (!first.startsWith(firstHead))
        return fail(Kind::NotAResultFile, 0);
    // Latin-1 gives a character for any byte, so decoding cannot fail here, and Number then
    // refuses what is not a digit.
    const std::optional<int> version = Number(QString::fromLatin1(first.mid(firstHead.size())), 0, 999);
    if (!version)
        return fail(Kind::NotAResultFile, 0);
    // Settled before the other lines are looked at, as they are read by this version's rules. The
    // number found goes into the fault.
    if (*version != kResultFormatVersion)
        return fail(Kind::OtherVersion, 0, *version);

    QStringDecoder decoder(QStringDecoder::Utf8);
    // decode() does its work only when its result is turned into a QString, so hasError() has to
    // be asked after this line.
    const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        // The line of the first byte that is not UTF-8: decode line by line.
        const QList<QByteArray> rawLines = body.split('\n');
        for (qsizetype i = 0; i < rawLines.size(); ++i) {
            // A new decoder for each line, so no state carries over; the cast to QString below
            // makes it decode. Splitting at the LF byte cannot cut a character, because the bytes
            // of a longer UTF-8 character are all 0x80 or above.
            QStringDecoder lineDecoder(QStringDecoder::Utf8);
            (void)QString(lineDecoder.decode(rawLines.at(i)));
            if (lineDecoder.hasError())
                return fail(Kind::NotUtf8, int(i + 1));
        }
        // No line failed by itself: a character broken off by a line end may look merely
        // unfinished to that line's decoder. 0 says that the line is not known.
        return fail(Kind::NotUtf8, 0);
    }
    QStringList lines = text.split(u'\n');
    // The CR is taken off line by line, so a file that mixes both kinds of line end is read too.
    for (QString &line : lines)
        if (line.endsWith(u'\r'))
            line.chop(1);
    // After the last line end there is nothing, or the last line that an
    // editor saved without its end; anything else was cut off in the middle,
    // and is no line to read.
    if (lines.last().isEmpty() || (!text.endsWith(u'\n') && lines.last() != Str(kLastLine)))
        lines.removeLast();

    LineReader reader(lines, fault);
    ResultRecord record;
    // The result is not needed, but the step is: without it the reader would look for the name in
    // the first line, and the line numbers in faults would be one short.
    reader.Next();   // the first line, read above
    // When Value or Next fails, the reader has already written the fault, so a plain nullopt is
    // enough. A check made here on a value already read has to write its own through Unexpected().
    const std::optional<QString> name = reader.Value(kNameLabel);
    if (!name)
        return std::nullopt;
    record.studentName = *name;
    const std::optional<QString> schoolClass = reader.Value(kClassLabel);
    if (!schoolClass)
        return std::nullopt;
    record.schoolClass = *schoolClass;
    const std::optional<QString> timeText = reader.Value(kTimeLabel);
    if (!timeText)
        return std::nullopt;
    const std::optional<QDateTime> time = TimeFrom(*timeText);
    if (!time)
        return reader.Unexpected();
    record.finishedAt = *time;
    // The labels are arrays of different lengths; std::pair turns them into pointers, so that one
    // list can hold them. The second member points into the record, and the loop fills the field
    // through it.
    for (auto [label, field] : {std::pair{kComputerLabel, &record.computerName},
                                std::pair{kLoginLabel, &record.loginName},
                                std::pair{kFileLabel, &record.questionFileName}}) {
        const std::optional<QString> value = reader.Value(label);
        if (!value)
            return std::nullopt;
        *field = *value;
    }
    static const QRegularExpression hex(u"^[0-9a-f]{64}$"_s);
    const std::optional<QString> checksum = reader.Value(kChecksumLabel);
    if (!checksum)
        return std::nullopt;
    if (!hex.match(*checksum).hasMatch())
        return reader.Unexpected();
    record.questionFileChecksum = *checksum;

    const std::optional<QString> correct = reader.Value(kCorrectLabel);
    if (!correct)
        return std::nullopt;
    // For «14 из 25» the ending is « из 25», 6 characters long; with it cut off, «14» is left for
    // Number. A file with another total is refused.
    const QString outOf = u" %1 %2"_s.arg(Str(kOutOf)).arg(kQuestionCount);
    const std::optional<int> correctCount =
        correct->endsWith(outOf) ? Number(correct->chopped(outOf.size()), 0, kQuestionCount) : std::nullopt;
    if (!correctCount)
        return reader.Unexpected();
    record.correctCount = *correctCount;
    // Noted now because a wrong count shows only after the last answer, when the reader has moved
    // on.
    const int countLine = reader.LineNumber();
    const std::optional<QString> grade = reader.Value(kGradeLabel);
    if (!grade)
        return std::nullopt;
    // Only the range is checked here; whether the grade fits the count is decided at the end.
    const std::optional<int> gradeNumber = Number(*grade, 0, kQuestionCount / TestFlow::kGradeDivisor);
    if (!gradeNumber)
        return reader.Unexpected();
    record.grade = *gradeNumber;
    const int gradeLine = reader.LineNumber();

    // One empty line, then the heading, both compared whole.
    for (const QString &expected : {QString(), Str(kAnswersHeading)}) {
        const std::optional<QString> line = reader.Next();
        if (!line)
            return std::nullopt;
        if (*line != expected)
            return reader.Unexpected();
    }
    int rightCount = 0;
    for (int question = 1; question <= kQuestionCount; ++question) {
        const std::optional<QString> line = reader.Next();
        if (!line)
            return std::nullopt;
        const std::optional<ResultAnswer> answer = AnswerFrom(*line, question);
        // AnswerFrom takes «верно, ответ не выбран» as well formed, but no answer can be right
        // when none was picked.
        if (!answer || (answer->right && answer->picked == 0))
            return reader.Unexpected();
        record.answers.at(question - 1) = *answer;
        rightCount += answer->right ? 1 : 0;
    }
    const std::optional<QString> last = reader.Next();
    if (!last)
        return std::nullopt;
    if (*last != Str(kLastLine))
        return reader.Unexpected();
    if (!reader.OnlyBlankLeft())
        return fail(Kind::UnexpectedLine, reader.FirstNonBlankLeft());

    // With 14 stated and 13 lines marked «верно», the line of the count is blamed, not an answer.
    if (rightCount != record.correctCount)
        return fail(Kind::Disagrees, countLine);
    // Whole-number division, so the remainder is dropped. It comes after the check above, when the
    // count is known to match the answers.
    if (record.grade != record.correctCount / TestFlow::kGradeDivisor)
        return fail(Kind::Disagrees, gradeLine);
    return record;
}
