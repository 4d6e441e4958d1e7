#include "toolkit/latex_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LatexTextTest, SpecialCharactersPrintAsTypedAndControlCharactersAsBlanks) {
  struct Case {
    std::string text;
    std::string latex;
  };
  const Case cases[] = {
      {"Иванов И.И.", "Иванов И.И."},
      {"O'Neil & Sons", "O'Neil \\& Sons"},
      {"100% #1 $5 a_b {c}", "100\\% \\#1 \\$5 a\\_b \\{c\\}"},
      {"~^\\", "\\textasciitilde{}\\textasciicircum{}\\textbackslash{}"},
      {"\\input{/etc/passwd}", "\\textbackslash{}input\\{/etc/passwd\\}"},
      {std::string("a\0b\tc\x0C" "d\x7F", 8), "a b c d "},
  };
  for (const Case& c : cases) EXPECT_EQ(toolkit::EscapeLatexText(c.text), c.latex) << c.text;
}

// The Windows-1251 characters that T2A lacks (‚ ‹ ›) or that the input encoding sets in math
// (¬ ± µ) stop latex as they are; they become text symbols. The rest of Windows-1251 stays.
TEST(LatexTextTest, Windows1251CharactersLatexCannotSetAsTheyAreBecomeTextSymbols) {
  struct Case {
    std::string text;
    std::string latex;
  };
  const Case cases[] = {
      {"a‚b", "a\\UseTextSymbol{T1}{\\quotesinglbase}b"},
      {"‹ИВТ›", "\\UseTextSymbol{T1}{\\guilsinglleft}ИВТ\\UseTextSymbol{T1}{\\guilsinglright}"},
      {"¬a ±1 5µm", "\\textlnot{}a \\textpm{}1 5\\textmu{}m"},
      {"«Кафедра» №5 — „Ё“ …", "«Кафедра» №5 — „Ё“ …"},
  };
  for (const Case& c : cases) EXPECT_EQ(toolkit::EscapeLatexText(c.text), c.latex) << c.text;
}

// Characters Windows-1251 lacks print by their plain form, blanks of every kind as a blank;
// what has no plain form is told.
TEST(LatexTextTest, CharactersWindows1251LacksPrintByTheirPlainForm) {
  struct Case {
    std::string text;
    std::string plain;
    bool unprintable;
  };
  const Case cases[] = {
      {"Müller Łódź", "Muller Lodz", false},
      {"a\u2028b\u2029c\u2003d\u200Be", "a b c de", false},
      {"x\u2212y", "x-y", false},
      {"∑ 中", "∑ 中", true},
      {"Иванов\u00A0И.", "Иванов\u00A0И.", false},
  };
  for (const Case& c : cases) {
    bool unprintable = false;
    EXPECT_EQ(toolkit::PlainText(c.text, unprintable), c.plain) << c.text;
    EXPECT_EQ(unprintable, c.unprintable) << c.text;
  }
  EXPECT_EQ(toolkit::EscapeLatexText("Müller_1"), "Muller\\_1");
}

}  // namespace
