// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
#include "report_text.h"

#include "dos_text.h"
#include "empty_boxes.h"
#include "question_file_messages.h"
#include "question_text.h"
#include "report_words.h"
#include "shown_text.h"

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Turns the facts and findings of one reading into the Russian text the checker shows, returning
// strings and printing nothing itself. ReportText opens with encoding, line ends, Ctrl-Z marks and
// line count, then passes the findings in the order given through FindingText under a heading for
// their question, and closes with VerdictText. FindingText looks the text concerned up in the
// question table by line number, so table, facts and findings must come from the same reading.
// AnswerKeyText needs the table alone, and the functions after it give the help and the command
// line messages.
constexpr QStringView kProgramName = u"testirovanie-check";

const QString &Cell(const QuestionTable &Questions, int line)
{
    return Questions(QuestionOfLine(line), PlaceOfLine(line));
}

QString EncodingText(const ReadingFacts &facts)
{
    // UTF-16 is dealt with first and returns in both branches, so what follows speaks of byte
    // files only.
    if (facts.units != LineUnits::Bytes) {
        const QString encoding = facts.units == LineUnits::Utf16Le ? u"UTF-16 LE"_s : u"UTF-16 BE"_s;
        if (facts.utf16DamagedLines.isEmpty())
            return u"Кодировка: %1 (с меткой порядка байтов)."_s.arg(encoding);
        return u"Кодировка: %1 (с меткой порядка байтов), но файл повреждён: вместо испорченных байтов "
               "знак «\uFFFD» (U+FFFD) %2."_s.arg(encoding, InLines(facts.utf16DamagedLines));
    }
    // A file can begin with the UTF-8 mark and still be read as Windows-1251, because a later line
    // is not UTF-8. Without the mark an empty string fills %2; left unfilled, the placeholder
    // itself would show in the sentence.
    if (facts.ReadAsWindows1251())
        return u"Кодировка: Windows-1251 (строка %1 — не UTF-8)%2."_s
            .arg(facts.firstLineNotUtf8)
            .arg(facts.utf8ByteOrderMark ? u", хотя файл начинается с метки порядка байтов UTF-8"_s : QString());
    return facts.utf8ByteOrderMark ? u"Кодировка: UTF-8, с меткой порядка байтов (BOM)."_s
                               : u"Кодировка: UTF-8, без метки порядка байтов."_s;
}

QString LineEndsText(const ReadingFacts &facts)
{
    // Only the kinds that occur are listed: three LF and two CR LF give «LF — 3, CR LF — 2», and a
    // file without a line end gives «нет».
    QStringList ends;
    if (facts.lfEnds)
        ends << u"LF — %1"_s.arg(facts.lfEnds);
    if (facts.crLfEnds)
        ends << u"CR LF — %1"_s.arg(facts.crLfEnds);
    QString text = u"Концы строк: "_s + (ends.isEmpty() ? u"нет"_s : ends.join(u", "_s));
    // A lone CR does not end a line, so it stays out of the counts above and is reported by the
    // lines it stands in.
    if (!facts.loneCrLines.isEmpty())
        text += u"; одиночные CR (без LF) "_s + InLines(facts.loneCrLines);
    return text + u'.';
}

// Call this only when there is at least one Ctrl-Z: for an empty list InLines would give «в
// строках» with no number after it.
QString CtrlZText(const ReadingFacts &facts)
{
    QList<int> lines;
    for (const ReadingFacts::CtrlZ &ctrlZ : facts.ctrlZs)
        lines << ctrlZ.line;
    return u"Ctrl-Z (байт 26): "_s + InLines(lines) + u'.';
}

QString LineCountText(const ReadingFacts &facts)
{
    // When the lines were not counted to the end, the count is only a lower bound and is worded as
    // one.
    const QString count = facts.lineCountWhole ? QString::number(facts.lineCount)
                                               : u"не меньше %1"_s.arg(facts.lineCount);
    QString text = u"Строк: %1"_s.arg(count);
    // Exactly 125 lines add no remark, while 120 give «Строк: 120 (до 125 не хватает 5).» The 125
    // is written out in these texts and must change together with kQuestionLineCount.
    if (facts.lineCount > kQuestionLineCount)
        text += u" (программа читает только первые 125)"_s;
    else if (facts.lineCount < kQuestionLineCount)
        text += u" (до 125 не хватает %1)"_s.arg(kQuestionLineCount - facts.lineCount);
    return text + u'.';
}

// A character as the report shows it: itself where a terminal shows
// something for it, and its code.
QString CharacterName(char32_t code)
{
    // Hex digits come out of arg in lower case, so U+200b becomes U+200B here. Four is the least
    // width: a longer code such as U+1F600 keeps all its digits.
    const QString number = u"U+%1"_s.arg(uint(code), 4, 16, QChar(u'0')).toUpper();
    return QChar::isPrint(code) ? u"«%1» (%2)"_s.arg(QString::fromUcs4(&code, 1), number) : number;
}

// «U+200B, U+2800», the first dozen of them, then how many more.
QString CodeList(const QList<char32_t> &codes)
{
    // With 15 codes, twelve are written and the tail reads «и ещё 3 знака».
    QStringList each;
    for (qsizetype i = 0; i < std::min(codes.size(), kListedLines); ++i)
        each << u"U+%1"_s.arg(uint(codes.at(i)), 4, 16, QChar(u'0')).toUpper();
    QString list = each.join(u", "_s);
    if (codes.size() > kListedLines)
        list += u" и ещё %1"_s.arg(Counted(codes.size() - kListedLines, u"знак", u"знака", u"знаков"));
    return list;
}

// The distinct characters of a text that draws nothing, when it is not
// simply blank: the author's editor may show them as nothing too.
QString InvisibleCharacters(const QString &text)
{
    // Plain blanks need no explaining. The empty string lets callers append the result without a
    // test of their own.
    if (text.trimmed().isEmpty())
        return QString();
    QList<char32_t> codes;
    // Each new code is searched for in the list so far, so the list is kept short: collecting
    // stops at 112 distinct codes, and the tail that CodeList adds is at most «и ещё 100 знаков».
    for (qsizetype i = 0; i < text.size() && codes.size() <= kListedLines + 99; ++i) {
        char32_t code = text.at(i).unicode();
        // A surrogate pair is one character and is listed under one code, so its second half is
        // skipped. Half a pair standing alone is listed under its own value.
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (!codes.contains(code))
            codes << code;
    }
    return u" (в нём только знаки, которые ничего не рисуют: %1)"_s.arg(CodeList(codes));
}

// Line 1 of a record in Label1, lines 2 to 5 in the narrowest option.
ShownText ShownLine(const QuestionTable &Questions, int line)
{
    const QString &cell = Cell(Questions, line);
    return PlaceOfLine(line) == 1 ? ShownInLabel1(cell) : ShownInOption(AnswerText(cell), kNarrowestOption);
}

// The sentence is worked out again from the finding's kind and line, since a finding carries no
// text from the file. Kinds that concern the whole question or file leave out the line prefix.
QString FindingText(const Finding &finding, const QuestionTable &Questions, const ReadingFacts &facts)
{
    // The prefix is joined by a plus, which binds looser than the arg calls below, so each literal
    // numbers its own placeholders from %1.
    const QString at = u"строка %1: "_s.arg(finding.line);
    switch (finding.kind) {
    // The finding's line is the one that is not UTF-8, but the sample is the first line with
    // multi-byte UTF-8: the table already holds it misread, so quoting it shows the damage. It
    // goes in after the number, because a %1 inside text from the file would be filled by a later
    // arg call.
    case Finding::Kind::NotUtf8:
        return at + u"не UTF-8, поэтому весь файл прочитан как Windows-1251, и написанное в UTF-8 "
                    "покажется искажённым (строка %1 — %2). Сохраните файл целиком в одной "
                    "кодировке, лучше в UTF-8."_s
                        .arg(facts.firstMultiByteUtf8Line)
                        .arg(Quoted(Cell(Questions, facts.firstMultiByteUtf8Line)));
    // The mark's bytes EF BB BF are the letters п, » and ї in Windows-1251.
    case Finding::Kind::ByteOrderMarkShown:
        return at + u"файл начинается с метки порядка байтов UTF-8, но прочитан как Windows-1251: "
                    "первый вопрос начнётся со знаков «п»ї»."_s;
    case Finding::Kind::DamagedUtf16:
        return at + u"испорчена: в ней байты, которые не складываются в знаки UTF-16 (потерян или "
                    "лишний байт, половина пары суррогатов). Окно покажет вместо них знак «\uFFFD», "
                    "и после него до конца строки текст может быть искажён: %1. Сохраните файл заново."_s
                        .arg(Quoted(Cell(Questions, finding.line)));
    case Finding::Kind::LoneCarriageReturn:
        return at + u"одиночный CR (без LF после него) строку не заканчивает и пропадает, так что "
                    "дальше идёт та же строка. Так бывает со старыми концами строк Mac: сохраните "
                    "файл с концами строк LF или CR LF."_s;
    // The table holds the line as already cut, so quoting the cell gives what remains, or
    // «(пусто)» when nothing stood before the mark.
    case Finding::Kind::CtrlZCutsLine:
        return at + u"знак Ctrl-Z (байт 26) обрывает строку: всё после него до конца строки "
                    "пропадёт. Останется %1."_s.arg(Quoted(Cell(Questions, finding.line)));
    case Finding::Kind::LinesMissing:
        if (finding.line == kQuestionLineCount)
            return at + u"её в файле нет: последний ответ 25-го вопроса будет пустым."_s;
        return u"в файле %1, а нужно 125: строк %2–125 в нём нет, они будут пустыми (%3)."_s
            .arg(Counted(facts.lineCount, u"строка", u"строки", u"строк"))
            .arg(finding.line)
            .arg(QuestionOfLine(finding.line) == kQuestionCount
                     ? u"вопрос 25"_s
                     : u"вопросы %1–25"_s.arg(QuestionOfLine(finding.line)));
    case Finding::Kind::LinesIgnored:
        return u"строки после 125-й программа не читает (примечание)."_s;
    case Finding::Kind::ShiftedByEmptyLine:
        return at + u"пустая, и после неё всё, похоже, сдвинуто: последний ответ вопроса становится "
                    "текстом следующего, а вопрос — ответом. Уберите лишнюю пустую строку; вопросы "
                    "после неё не проверялись."_s;
    case Finding::Kind::ShiftedByMissingLine:
        return at + u"не на своём месте: похоже, перед ней не хватает строки, и всё после сдвинуто "
                    "(текст вопроса попадает в ответы, ответ — в вопросы). Проверьте, что в каждом "
                    "вопросе пять строк; вопросы отсюда не проверялись."_s;
    // Blanks end as «вопрос пустой.»; a shown text of characters such as U+200B also gets their
    // codes, since the author may see nothing there.
    case Finding::Kind::EmptyQuestion:
        return at + u"вопрос пустой"_s + InvisibleCharacters(ShownQuestion(Cell(Questions, finding.line))) + u'.';
    case Finding::Kind::QuestionLooksLikeAnswer:
        return at + u"вопрос начинается с «%1», как ответ. Не сдвинуты ли строки?"_s
            .arg(ShownQuestion(Cell(Questions, finding.line)).left(1));
    case Finding::Kind::EmptyAnswer:
        return at + u"строка ответа пустая: ответ будет пустым и никогда не засчитается."_s;
    case Finding::Kind::MarkerOnly:
        return at + u"в ответе только пометка %1: вариант ответа будет пустым%2."_s
            .arg(MarkerName(Cell(Questions, finding.line)),
                 InvisibleCharacters(AnswerText(Cell(Questions, finding.line))));
    // An answer «Париж» typed without a marker loses its first letter: the marker is «П» and the
    // text «ариж». Both pieces come from the file, so one arg call fills both places; with two
    // calls, a %2 in the first piece would be filled by the second.
    case Finding::Kind::UnmarkedAnswer:
        return at + u"ответ начинается не с «+» и не с «-»: первый знак, %1, будет принят за пометку "
                    "неверного ответа и не виден; ответ покажется как %2."_s
            .arg(MarkerName(Cell(Questions, finding.line)), Quoted(AnswerText(Cell(Questions, finding.line))));
    // No line is named here, as the fault lies in the four answers together and the heading
    // already gives the question.
    case Finding::Kind::NoCorrectAnswer:
        return u"ни один ответ не помечен «+»: на этот вопрос нельзя ответить верно."_s;
    case Finding::Kind::SeveralCorrectAnswers:
        return u"верных ответов больше одного: засчитывается любой из них (примечание)."_s;
    case Finding::Kind::QuestionDrawnSmaller:
        return at + u"вопрос длинный и над ответами поместится только более мелким шрифтом; "
                    "так он и будет показан, целиком (примечание)."_s;
    // The quoted part is taken from the layout for Label1 itself, so the author reads the very
    // text that is left after cutting.
    case Finding::Kind::QuestionCut:
        return at + u"вопрос не помещается над ответами даже самым мелким шрифтом и будет обрезан: "
                    "видно будет только %1. Сократите его."_s
            .arg(Quoted(ShownInLabel1(Cell(Questions, finding.line)).fitted.shown));
    case Finding::Kind::AnswerDrawnSmaller:
        return at + u"ответ длинный и в строку поместится только более мелким шрифтом; так он и "
                    "будет показан, целиком (примечание)."_s;
    // The cut is measured in the narrowest option, which is the worst case for an answer.
    case Finding::Kind::AnswerCut:
        return at + u"ответ не помещается в строку даже самым мелким шрифтом и будет обрезан: "
                    "видно будет только %1. Сократите его."_s
            .arg(Quoted(ShownInOption(AnswerText(Cell(Questions, finding.line)), kNarrowestOption)
                            .fitted.shown));
    // The boxes are found again from the line as its control shows it, so the question goes by
    // Label1 and an answer, without its marker, by the option.
    case Finding::Kind::EmptyBoxes: {
        const QList<char32_t> boxes = ShownAsBoxes(ShownLine(Questions, finding.line));
        QStringList each;
        for (qsizetype i = 0; i < std::min(boxes.size(), kListedLines); ++i)
            each << u"знак %1 будет показан пустым квадратиком"_s.arg(CharacterName(boxes.at(i)));
        QString text = at + each.join(u"; "_s);
        // The limit applies to the phrases, while singular or plural below follows the full count:
        // 14 boxes give twelve phrases, «и ещё 2 знака» and «их нет».
        if (boxes.size() > kListedLines)
            text += u"; и ещё %1"_s.arg(Counted(boxes.size() - kListedLines, u"знак", u"знака", u"знаков"));
        return text + (boxes.size() > 1 ? u": их нет"_s : u": его нет"_s)
               + u" ни в одном шрифте окна на этом компьютере (примечание)."_s;
    }
    case Finding::Kind::DirectionControls: {
        const ShownText shown = ShownLine(Questions, finding.line);
        const QList<char32_t> controls = DirectionControlsIn(shown.whole);
        // The controls are taken out of a copy to get the text in its stored order. Removing
        // single UTF-16 units cannot split a character, because these controls each take one unit.
        QString written = shown.whole;
        written.removeIf([](QChar c) { return IsDirectionControl(c.unicode()); });
        // With U+202E before «bc» in «abc», the window draws «acb» while the text is written
        // «abc»; the author needs to see both to find the place.
        return at + (controls.size() > 1 ? u"знаки направления письма %1 переставляют"_s
                                         : u"знак направления письма %1 переставляет"_s)
                        .arg(CodeList(controls))
               + u" то, что показано: окно покажет %1, а написано %2. Уберите %3."_s.arg(
                   Quoted(DrawnOrder(shown)), Quoted(written), controls.size() > 1 ? u"их"_s : u"его"_s);
    }
    // One line serves as the sample and is quoted twice: as the table holds it, misread, and as
    // the same text reads in DOS encoding. The number goes in first and both quotes together, so
    // percent signs in the file's text stay as they are.
    case Finding::Kind::DosText:
        return u"файл, похоже, сохранён в кодировке DOS (866), а её программа не понимает: вместо "
               "русских букв она покажет бессмыслицу. Так, строка %1 будет показана как %2, а в DOS "
               "это %3. Сохраните файл заново в UTF-8 или в ANSI (Windows-1251). В Блокноте: "
               "«Файл» → «Сохранить как», внизу в поле «Кодировка» выберите «UTF-8» или «ANSI», "
               "«Сохранить». В Word: «Файл» → «Сохранить как», тип файла «Обычный текст (*.txt)», "
               "«Сохранить», затем в окне «Преобразование файла» отметьте «Windows (по умолчанию)» "
               "(или «Другая» и в списке «Юникод (UTF-8)») вместо «MS-DOS» и нажмите «ОК»."_s
            .arg(finding.line)
            .arg(Quoted(Cell(Questions, finding.line)), Quoted(AsDosText(Cell(Questions, finding.line))));
    }
    // The switch has no default, so a compiler can warn about a kind without a case. Such a kind
    // would come here and leave a blank line in the report.
    return {};
}

// A text as its control draws it, left to right: as stored, unless
// something in it is drawn out of that order.
QString AsDrawn(const QString &text, const ShownText &shown)
{
    // The layout is consulted only where the order can change; other text is returned as stored.
    // Both arguments must describe the same text.
    return MayBeReordered(text) ? DrawnOrder(shown) : text;
}

QString DrawnQuestion(const QString &questionLine)
{
    const QString question = ShownQuestion(questionLine);
    return AsDrawn(question, ShownInLabel1(question));
}

QString DrawnAnswer(const QString &answerLine)
{
    const QString answer = AnswerText(answerLine);
    // The option an answer will land on is not known here, so the order is taken from the
    // narrowest.
    return AsDrawn(answer, ShownInOption(answer, kNarrowestOption));
}

QString QuestionHeading(const QuestionTable &Questions, int question)
{
    return QuestionPlace(question) + u": "_s + Quoted(DrawnQuestion(Questions(question, 1)));
}

} // namespace

QString ReportText(const QString &fileName, const QuestionTable &Questions,
                   const ReadingFacts &facts, const QList<Finding> &findings)
{
    QStringList out;
    out << u"Файл: %1"_s.arg(QuotedName(fileName));
    out << EncodingText(facts) << LineEndsText(facts);
    if (!facts.ctrlZs.isEmpty())
        out << CtrlZText(facts);
    out << LineCountText(facts);

    // No question has this number, so the first finding opens a heading even when it belongs to
    // question 0, the file as a whole.
    int heading = -1;
    for (const Finding &finding : findings) {
        // Only the previous finding's question is compared, so findings must come grouped by
        // question; otherwise a heading would be repeated.
        if (finding.question != heading) {
            heading = finding.question;
            out << QString();
            out << (heading == 0 ? u"Файл в целом:"_s : QuestionHeading(Questions, heading));
        }
        out << u"  "_s + FindingText(finding, Questions, facts);
    }
    out << QString() << VerdictText(findings);
    // The join puts line breaks only between the pieces, so the last line needs its own.
    return out.join(u'\n') + u'\n';
}

QString VerdictText(const QList<Finding> &findings)
{
    // Notes are left out of this count: two faults and three notes give «2 замечания».
    const auto attention = std::count_if(findings.begin(), findings.end(),
                                         [](const Finding &f) { return NeedsAttention(f.kind); });
    if (attention > 0)
        return u"Файл не готов: %1."_s.arg(Counted(attention, u"замечание", u"замечания", u"замечаний"));
    // Whatever is left at this point is a note, so the full size of the list is the number of
    // notes.
    if (!findings.isEmpty())
        return u"Файл готов: программа прочитает его так, как задумано (%1)."_s
            .arg(Counted(findings.size(), u"примечание", u"примечания", u"примечаний"));
    return u"Файл готов: программа прочитает его так, как задумано."_s;
}

QString AnswerKeyText(const QuestionTable &Questions)
{
    QStringList out;
    for (int q = 1; q <= kQuestionCount; ++q) {
        if (q > 1)
            out << QString();
        out << u"Вопрос %1: %2"_s.arg(q).arg(Quoted(DrawnQuestion(Questions(q, 1))));
        // Place 1 is the question itself, so the answers begin at place 2.
        for (int place = 2; place <= kLinesPerQuestion; ++place) {
            const QString &answer = Questions(q, place);
            // The marker is tested on the stored line, because DrawnAnswer drops it. The two
            // labels are padded to the same width so that the answers line up.
            out << (IsMarkedCorrect(answer) ? u"  верно:    "_s : u"  неверно:  "_s)
                       + Quoted(DrawnAnswer(answer));
        }
    }
    return out.join(u'\n') + u'\n';
}

QString HelpText()
{
    // The raw string is printed as it stands, with its line breaks and indents, and a closing
    // parenthesis directly before a double quote would end it early. Option names, the default
    // file name and exit codes are typed in by hand, so a change to them must be made here too.
    return uR"(Использование: testirovanie-check [ФАЙЛ]
               testirovanie-check --list [ФАЙЛ]
               testirovanie-check --results ПАПКА [--csv ТАБЛИЦА]

Показывает автору теста, как программа «Тестирование» прочитает его файл
с вопросами. ФАЙЛ по умолчанию — Query.txt в текущей папке. Файл читается
тем же способом, что и в программе, и ничего не записывается.

Отчёт говорит, в какой кодировке прочитан файл (UTF-8, Windows-1251,
UTF-16 LE или BE) и есть ли в начале метка порядка байтов; не сохранён ли
он в кодировке DOS (866), которую программа не понимает; какие в нём концы строк (LF, CR LF,
одиночные CR и в каких строках); в каких строках знак Ctrl-Z обрывает текст;
сколько в файле строк и сколько их после 125-й не читается или не хватает.
Дальше по номерам вопросов всё, что требует внимания: нет ответа с «+»
(на вопрос нельзя ответить верно) или их несколько (это примечание, не
ошибка); пустой вопрос или ответ; ответ из одной пометки; ответ, который
начинается не с «+» и не с «-» (его первый знак станет пометкой и пропадёт);
вопрос, похожий на ответ; лишняя пустая строка или недостающая строка,
после которой всё сдвинуто; вопрос или ответ, который не помещается в окне
(его покажут мельче — это примечание — или обрежут); вопрос или ответ из
одних невидимых знаков (окно покажет его пустым); знаки направления
письма (U+202A–202E, U+2066–2069, U+200E, U+200F, U+061C), из-за которых
окно покажет текст не в том порядке, в каком он написан; знак, которого
нет ни в одном шрифте окна и который будет показан пустым квадратиком
(это примечание); испорченные строки файла UTF-16. Размеры и знаки
меряются шрифтами окна на этом компьютере.
Последняя строка говорит, готов ли файл.
Документ Word, LibreOffice, RTF или PDF и ярлык вместо текста узнаются
по первым байтам: о них сказано то же, что скажет программа.

С --results (или если указана папка, например перетащенная на программу)
показывает таблицу класса по файлам результатов в ПАПКЕ: по ученику
в строке, по алфавиту, с числом правильных ответов, оценкой и временем;
затем вопросы, в которых чаще всего ошибались; затем файлы, которые не
прочитаны, результаты, сделанные с другой версией файла с вопросами
(по контрольной сумме: версия класса — та, с которой сделано больше всего
результатов), и учеников, у которых больше одного результата.
Пишется только файл, названный после --csv; в папку — только если он в ней.

Параметры:
  --list           вывести 25 вопросов так, как их покажет программа (слева
                   направо, как их нарисует окно), по порядку файла, и при
                   каждом ответе — верный он или нет: ключ к тесту
  --results ПАПКА  показать таблицу класса по результатам в ПАПКЕ
  --csv ТАБЛИЦА    с --results: записать ту же таблицу в файл ТАБЛИЦА (CSV
                   для Excel и LibreOffice Calc: UTF-8, точка с запятой),
                   а с ней — сколько раз ошиблись в каждом вопросе
  -h, --help       показать эту справку

Код выхода:
  0  ничего не требует внимания
  1  что-то требует внимания (и документ или ярлык вместо текста;
     для таблицы класса — непрочитанный файл, другая версия файла
     с вопросами, несколько результатов одного ученика, пустая папка)
  2  файл не открывается или не читается, или неверные параметры;
     папка с результатами не читается, таблица не записана
)"_s;
}

QString UnknownOptionText(const QString &option)
{
    // The program's name stands in two places, and one argument fills both. The option goes in by
    // the same call, so a percent sign typed by the user is not taken for a placeholder.
    return u"%1: неизвестный параметр %2. Справка: %1 --help\n"_s.arg(kProgramName, QuotedName(option));
}

QString ExtraArgumentText(const QString &argument)
{
    return u"%1: лишний аргумент %2: проверяется один файл. Справка: %1 --help\n"_s.arg(kProgramName, QuotedName(argument));
}

QString MissingValueText(const QString &option)
{
    return u"%1: после параметра %2 не хватает его значения. Справка: %1 --help\n"_s.arg(kProgramName, QuotedName(option));
}

QString ResultsWithFileText()
{
    return u"%1: таблица класса строится по папке с результатами, без файла с вопросами и без --list. Справка: %1 --help\n"_s
        .arg(kProgramName);
}

QString CsvWithoutResultsText()
{
    return u"%1: --csv записывает таблицу класса: укажите и папку с результатами (--results ПАПКА). Справка: %1 --help\n"_s
        .arg(kProgramName);
}

QString CannotOpenText(const QString &fileName, const QString &reason)
{
    // File name and reason come from outside, so all three values go in at once and none is
    // searched for placeholders.
    return u"%1\n%2: %3\n"_s.arg(MissingQuestionFileReport(fileName), QuotedName(fileName), reason);
}

QString PressEnterText()
{
    // There is no line break at the end, so the cursor waits on the same line as the prompt.
    return u"\nНажмите Enter, чтобы закрыть окно."_s;
}
