/*
 * Tests for colloquium lists. ParseColloquiumList splits list lines into question groups at "###"
 * lines and stops at "***", filling ColloquiumQuestions, ColloquiumGroupCount and
 * ColloquiumGroupSizes in SharedState. WriteColloquiumSets writes vprA.tex with one boxed set for
 * each of ColloquiumSetCount, drawing a question from each group through the platform's RandomInt.
 * The fixture's FakePlatform has a fixed seed, so a second FakePlatform can replay the writer's
 * draws. The last test checks that ColloquiumTextSources maps document lines back to list lines or
 * groups.
 */
#include "shell/colloquium.h"

#include "shell/list_files.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "toolkit/cp1251.h"
#include "toolkit/errors.h"

namespace {

using Groups = std::vector<std::vector<std::string>>;
using testing_support::FakePlatform;
using testing_support::ReadBytes;
using testing_support::TempDir;

// The cases show that blank and whitespace-only lines are dropped, that a separator never yields
// an empty group, and that lines after "***" are ignored.
TEST(ColloquiumTest, ParsesGroupsBetweenSeparators) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    Groups groups;
  };
  const Case cases[] = {
      {"two groups", {"a", "b", "###", "c", "***"}, {{"a", "b"}, {"c"}}},
      {"lines after the end ignored", {"a", "***", "b", "###", "c"}, {{"a"}}},
      {"no end line", {"a", "###", "b"}, {{"a"}, {"b"}}},
      {"leading separator: no empty group", {"###", "c", "***"}, {{"c"}}},
      {"two separators in a row", {"a", "###", "###", "b"}, {{"a"}, {"b"}}},
      {"separator before the end", {"a", "###", "***"}, {{"a"}}},
      {"blank lines are no questions", {"a", "", "  ", "###", "b", ""}, {{"a"}, {"b"}}},
      {"nothing", {}, {}},
  };
  for (const Case& c : cases) {
    // A fresh SharedState for each case, so no groups carry over from the case before.
    SharedState s;
    shell::ParseColloquiumList(s, c.lines);
    EXPECT_EQ(s.ColloquiumQuestions, c.groups) << c.name;
    EXPECT_EQ(s.ColloquiumGroupCount, static_cast<int>(c.groups.size())) << c.name;
    // ASSERT rather than EXPECT, since the loop below indexes ColloquiumGroupSizes by the expected
    // group count.
    ASSERT_EQ(s.ColloquiumGroupSizes.size(), c.groups.size()) << c.name;
    for (std::size_t g = 0; g < c.groups.size(); ++g) {
      EXPECT_EQ(s.ColloquiumGroupSizes[g], static_cast<int>(c.groups[g].size())) << c.name;
    }
  }
}

TEST(ColloquiumTest, HasNoLimitOnGroupsOrQuestions) {
  std::vector<std::string> lines;
  // 25 groups of 30 questions, 750 lines in all. The trailing "###" closes group 25 without
  // opening an empty 26th, so the last question sits at [24][29].
  for (int g = 1; g <= 25; ++g) {
    for (int q = 1; q <= 30; ++q) lines.push_back(std::to_string(g) + "." + std::to_string(q));
    lines.push_back("###");
  }
  SharedState s;
  shell::ParseColloquiumList(s, lines);
  ASSERT_EQ(s.ColloquiumGroupCount, 25);
  EXPECT_EQ(s.ColloquiumGroupSizes[24], 30);
  EXPECT_EQ(s.ColloquiumQuestions[24][29], "25.30");
}

class ColloquiumRunTest : public ::testing::Test {
 protected:
  // Two groups: three questions mixing Cyrillic and Latin text, then a single question.
  void SetUp() override {
    s->Level = 1;
    shell::ParseColloquiumList(*s, {"Что такое предел?", "Define a derivative.", "Ряд Тейлора",
                                    "###", "Only question", "***"});
  }
  // The document is read as Windows-1251 and turned into UTF-8, so the Cyrillic questions compare
  // with the UTF-8 literals.
  std::string Document() const { return toolkit::Cp1251ToUtf8(ReadBytes(dir.path() / "vprA.tex")); }

  TempDir dir;
  FakePlatform platform;
  std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

TEST_F(ColloquiumRunTest, WritesOneBoxedSetPerSetOfItsCountWithAQuestionOfEachGroup) {
  s->SetNumber = 9;
  s->ColloquiumSetCount = 2;
  shell::WriteColloquiumSets(*s, platform, dir.path());
  EXPECT_EQ(s->TextHeight, 700);
  // Each set asks RandomInt once per group with that group's size, so two sets give 3, 1, 3, 1.
  EXPECT_EQ(platform.random_requests, (std::vector<int>{3, 1, 3, 1}));

  // The draws of the fake platform's fixed seed.
  FakePlatform draws;
  // Replaying on a FakePlatform with the same seed gives the writer's indices. The RandomInt(1)
  // draw must be taken between them, or second would come from the wrong point in the sequence.
  const int first = draws.RandomInt(3);
  draws.RandomInt(1);
  const int second = draws.RandomInt(3);
  const std::string group1[] = {"Что такое предел?", "Define a derivative.", "Ряд Тейлора"};

  const std::string doc = Document();
  EXPECT_NE(doc.find("\\textheight700pt\\textwidth500pt"), std::string::npos);
  // Everything after the counter reset is compared whole. Group 2 has one question, so every set
  // holds "Only question".
  const std::string head = "\\setcounter{zdch}{0}\r\n";
  ASSERT_NE(doc.find(head), std::string::npos) << doc;
  EXPECT_EQ(doc.substr(doc.find(head) + head.size()),
            "\\newcounter{vrnt}\\setcounter{vrnt}{2}"
            "\\newcommand{\\vrn}{\\refstepcounter{vrnt}\\arabic{vrnt}}"
            "\\newcounter{wrnt}\\setcounter{wrnt}{2}"
            "\\newcommand{\\wrn}{\\refstepcounter{wrnt}\\arabic{wrnt}}"
            "\\newcounter{urnt}\\setcounter{urnt}{2}"
            "\\newcommand{\\urn}{\\refstepcounter{urnt}\\arabic{urnt}}"
            "\\noindent\\fbox{\\parbox{\\dimexpr\\linewidth-2\\fboxsep-2\\fboxrule\\relax}{{\\bf Set 1}\\par \\begin{enumerate}\\itemsep=-9pt\r\n"
            "\\item " +
                group1[first] +
                "\r\n"
                "\\item Only question\r\n"
                "\\end{enumerate}}}\\vskip4mm \r\n"
                "\\noindent\\fbox{\\parbox{\\dimexpr\\linewidth-2\\fboxsep-2\\fboxrule\\relax}{{\\bf Set 2}\\par \\begin{enumerate}\\itemsep=-9pt\r\n"
                "\\item " +
                group1[second] +
                "\r\n"
                "\\item Only question\r\n"
                "\\end{enumerate}}}\\vskip4mm \r\n"
                "\\end{document}");
  // A colloquium run writes no answers folder and leaves SetNumber as it was.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "otv"));
  EXPECT_EQ(s->SetNumber, 9);
}

TEST_F(ColloquiumRunTest, SetCountAbove255IsTakenWhole) {
  // 300 does not fit in a byte; the document must hold exactly sets 1 through 300.
  s->ColloquiumSetCount = 300;
  shell::WriteColloquiumSets(*s, platform, dir.path());
  const std::string doc = Document();
  EXPECT_NE(doc.find("{\\bf Set 300}"), std::string::npos);
  EXPECT_EQ(doc.find("{\\bf Set 301}"), std::string::npos);
}

TEST_F(ColloquiumRunTest, EmptyListIsRefusedBeforeTheDocumentIsCreated) {
  // Only separators, so there are zero groups; the writer must throw before vprA.tex exists.
  shell::ParseColloquiumList(*s, {"###", "***"});
  s->ColloquiumSetCount = 1;
  EXPECT_THROW(shell::WriteColloquiumSets(*s, platform, dir.path()), shell::ListDataError);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "vprA.tex"));
}

}  // namespace

namespace {

// The lines of a colloquium document name the list line each question came from; the end of
// a set, where latex reports an error anywhere in its box, names all of them.
TEST(ColloquiumTest, DocumentLinesAreTracedToTheListLines) {
  TempDir dir;
  FakePlatform platform;
  auto s = std::make_unique<SharedState>();
  s->Level = 1;
  s->SetNumber = 1;
  const std::vector<std::string> list = {"Первый", "###", "", "Ток \\bad", "***"};
  shell::ParseColloquiumList(*s, list);
  shell::WriteColloquiumSets(*s, platform, dir.path());
  const auto lines = shell::ReadDocumentLines(dir.path() / "vprA.tex");
  const auto sources = shell::ColloquiumTextSources(*s, list, lines);
  // Returns the 1-based number of the first document line starting with the text's Windows-1251
  // bytes, or 0 when none does.
  const auto line_of = [&](const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].starts_with(toolkit::Utf8ToCp1251(start))) return static_cast<int>(i) + 1;
    }
    return 0;
  };
  // Takes the last source in the list whose Line is not past the given line, so a source covers
  // the lines up to the next one's start.
  const auto where = [&](int line) {
    std::string found;
    for (const auto& source : sources) {
      if (source.Line <= line) found = source.Where;
    }
    return found;
  };
  EXPECT_EQ(where(line_of("\\item Ток")),
            "the colloquium list (menu \"List\"), line 4 (\"Ток \\bad\"), in set 1");
  EXPECT_EQ(where(line_of("\\end{enumerate}")),
            "set 1, which holds the colloquium list (menu \"List\"), line 1 (\"Первый\"); line 4 "
            "(\"Ток \\bad\")");
  // Without the window's lines, the question is named by its group.
  const auto by_group = shell::ColloquiumTextSources(*s, {}, lines);
  ASSERT_FALSE(by_group.empty());
  EXPECT_NE(by_group.back().Where.find("group 2, question 1 (\"Ток \\bad\")"), std::string::npos);
}

}  // namespace
