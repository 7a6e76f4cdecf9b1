// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Testirovanie developers
// The window's design values as the compiler has them, for the desktop
// checks (design.py): the controls' places, Button1's captions, the fade's
// length and the test's size, made into lines of text ("Button1Geometry 248
// 400 177 25") at compile time and kept as data in this file's object; with
// them the words the suites expect the program to say of a question file it
// cannot use (tests/support/question_file_words.h), so that the checks
// compare with the same words as the C++ suites. design.py reads
// them from the object itself: nothing is run, so the checks of the Windows
// build, whose programs run only under Wine, read them the same way.

#include "form11.h"
#include "form11_places.h"
#include "question_file_words.h"
#include "question_table.h"
#include "test_flow.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

class Record
{
public:
    constexpr Record &Line(std::string_view name)
    {
        if (size_ > 0) {
            Put('\n');
        }
        for (const char c : name) {
            Put(c);
        }
        return *this;
    }

    constexpr Record &Number(int n)
    {
        Put(' ');
        if (n < 0) {
            Put('-');
            n = -n;
        }
        std::array<char, 12> digits{};
        std::size_t count = 0;
        do {
            digits[count++] = static_cast<char>('0' + n % 10);
            n /= 10;
        } while (n > 0);
        while (count > 0) {
            Put(digits[--count]);
        }
        return *this;
    }

    constexpr Record &Point(QPoint p) { return Number(p.x()).Number(p.y()); }
    constexpr Record &Rect(QRect r) { return Number(r.x()).Number(r.y()).Number(r.width()).Number(r.height()); }

    // As UTF-8; the design's texts are all in the Basic Multilingual Plane.
    constexpr Record &Text(std::u16string_view text)
    {
        Put(' ');
        for (const char16_t c : text) {
            if (c < 0x80) {
                Put(static_cast<char>(c));
            } else if (c < 0x800) {
                Put(static_cast<char>(0xC0 | (c >> 6)));
                Put(static_cast<char>(0x80 | (c & 0x3F)));
            } else {
                Put(static_cast<char>(0xE0 | (c >> 12)));
                Put(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
                Put(static_cast<char>(0x80 | (c & 0x3F)));
            }
        }
        return *this;
    }

    // Zero after the last line, where design.py stops reading; a record that
    // outgrows the array is no constant expression and fails the build.
    std::array<char, 4096> bytes{};

private:
    constexpr void Put(char c) { bytes.at(size_++) = c; }

    std::size_t size_ = 0;
};

constexpr Record Design()
{
    Record r;
    r.Line("testirovanie-design-values");
    r.Line("ClientSize").Number(kClientSize.width()).Number(kClientSize.height());
    r.Line("Label1Geometry").Rect(kLabel1Geometry);
    r.Line("Label2Place").Point(kLabel2Place);
    r.Line("Label3Place").Point(kLabel3Place);
    r.Line("Label2EnlargedLeft").Number(kLabel2EnlargedLeft);
    r.Line("Label3EnlargedLeft").Number(kLabel3EnlargedLeft);
    r.Line("RadioButton1Geometry").Rect(kRadioButton1Geometry);
    r.Line("RadioButton2Geometry").Rect(kRadioButton2Geometry);
    r.Line("RadioButton3Geometry").Rect(kRadioButton3Geometry);
    r.Line("RadioButton4Geometry").Rect(kRadioButton4Geometry);
    r.Line("Button1Geometry").Rect(kButton1Geometry);
    r.Line("Button2Geometry").Rect(kButton2Geometry);
    r.Line("NameEditGeometry").Rect(kNameEditGeometry);
    r.Line("ClassEditGeometry").Rect(kClassEditGeometry);
    r.Line("OptionTextIndent").Number(kOptionTextIndent);
    r.Line("StartCaption").Text(kStartCaption);
    r.Line("NextCaption").Text(kNextCaption);
    r.Line("ExitFadeMilliseconds").Number(static_cast<int>(TForm11::kExitFade.count()));
    r.Line("QuestionCount").Number(kQuestionCount);
    r.Line("GradeDivisor").Number(TestFlow::kGradeDivisor);
    r.Line("AnswerCount").Number(kAnswerCount);
    r.Line("NoQuestionFileWords").Text(kNoQuestionFileWords);
    r.Line("SearchedInWords").Text(kSearchedInWords);
    r.Line("NotPlainTextWords").Text(kNotPlainTextWords);
    r.Line("NotTextFileWords").Text(kNotTextFileWords);
    r.Line("WordDocumentWords").Text(kWordDocumentWords);
    r.Line("SaveAsTextWords").Text(kSaveAsTextWords);
    r.Line("SaveInWordWords").Text(kSaveInWordWords);
    r.Line("SaveInWriterWords").Text(kSaveInWriterWords);
    r.Line("");
    return r;
}

} // namespace

// Of external linkage, so that the compiler keeps it in the object unused.
extern const std::array<char, 4096> kDesignValues;
constexpr std::array<char, 4096> kDesignValues = Design().bytes;
