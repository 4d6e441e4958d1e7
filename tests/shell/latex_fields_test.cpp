// Plain-text fields typed by people (students' names, the group line, the department, the
// university, the ticket date) typeset with the real latex and show as typed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "shell/start.h"
#include "shell/tiny_subject.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "toolkit/cp1251.h"

namespace {

using testing_support::ReadBytes;

bool Installed(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// The text of a document as a reader sees it: latex, dvips, ps2pdf, pdftotext. Empty when
// latex refused the document.
std::string TypesetText(const std::filesystem::path& dir, const std::string& name) {
  const std::string cd = "cd '" + dir.string() + "' && ";
  const std::string tex = "TEXINPUTS='" + std::string(TARBEL_SOURCE_DIR) + "/tex:' ";
  if (std::system((cd + tex + "latex -no-shell-escape -interaction=nonstopmode -halt-on-error " +
                   name + " >/dev/null 2>&1")
                      .c_str()) != 0) {
    return {};
  }
  if (std::system((cd + "dvips -q -t a4 " + name + " -o " + name + ".ps >/dev/null 2>&1 && ps2pdf " +
                   name + ".ps " + name + ".pdf && pdftotext -raw " + name + ".pdf " + name +
                   ".txt")
                      .c_str()) != 0) {
    return {};
  }
  return ReadBytes(dir / (name + ".txt"));
}

class LatexFieldsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* p : {"latex", "dvips", "ps2pdf", "pdftotext"}) {
      if (!Installed(p)) GTEST_SKIP() << p << " is not installed";
    }
    session.StartDirectory = dir.path();
    session.TexDirectory = std::string(TARBEL_SOURCE_DIR) + "/tex";
    session.LevelControl = 1;
    s->SubjectIndex = 1;
    s->SavedProblems[1] = 1;
    s->SetNumber = 1;
    s->FirstNumber = 1;
  }

  // Students mode with the group line group and the students names.
  void UseStudents(const std::string& group, const std::vector<std::string>& names) {
    s->StudentsMode = true;
    s->GroupName = group;
    s->StudentNames[1] = group;
    int line = 2;
    for (const std::string& name : names) s->StudentNames[line++] = name;
    s->StudentLineCount = line - 1;
  }

  testing_support::TempDir dir;
  testing_support::FakePlatform platform;
  std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
  shell::ShellSession session;
  tiny_subject::Tab tiny;
  shell::SubjectTable table = tiny.TableWith(1);
};

TEST_F(LatexFieldsTest, NamesWithEveryLatexSpecialCharacterShowAsTyped) {
  const std::string names[] = {
      "O'Neil & Sons", "Smith_J",       "100% Ivanov",          "#1 Petrov",
      "Sidorov {jr",   "Kim jr}",       "Lee $5 a~b c^d e\\f", "\\input{/etc/passwd}",
      "\\immediate\\openout1=Brevlin.txt",
  };
  UseStudents("A&B_1%", std::vector<std::string>(std::begin(names), std::end(names)));
  ASSERT_TRUE(shell::Start(*s, session, platform, table)) << platform.messages.front();
  // The list itself stays as typed.
  EXPECT_EQ(s->StudentNames[2], "O'Neil & Sons");

  const std::string text = TypesetText(dir.path(), s->OutputName);
  ASSERT_FALSE(text.empty()) << "latex refused " << s->OutputName;
  for (const std::string& name : names) {
    // T2A sets the apostrophe as a closing quote; the rest of the name reads as typed.
    const std::string shown = name[1] == '\'' ? name.substr(2) : name;
    EXPECT_NE(text.find(shown), std::string::npos) << name << "\n" << text;
  }
  EXPECT_NE(text.find("A&B_1%"), std::string::npos) << text;
  EXPECT_EQ(text.find("root:"), std::string::npos) << "a file was read into the document";
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Brevlin.txt"));
}

TEST_F(LatexFieldsTest, TicketHeaderFieldsShowAsTyped) {
  s->DocumentMode = 1;
  s->VariantCount = 1;
  s->QuestionList1[1] = "First question";
  s->QuestionList2[1] = "Second question";
  s->QuestionCount1 = 1;
  s->QuestionCount2 = 1;
  s->UniversityName = "U & Co {100%}";
  s->DepartmentName = "Dept #2_b $x$";
  s->TicketDate = "1.1.2027 ~^\\";
  ASSERT_TRUE(shell::Start(*s, session, platform, table)) << platform.messages.front();
  const std::string text = TypesetText(dir.path(), s->OutputName);
  ASSERT_FALSE(text.empty()) << "latex refused " << s->OutputName;
  for (const char* field : {"U & Co {100%}", "Dept #2_b $x$", "1.1.2027 ~^\\"}) {
    EXPECT_NE(text.find(field), std::string::npos) << field << "\n" << text;
  }
}

// Every character of Windows-1251 (and of the rest, which prints by its plain form or as "?"),
// in students' names and in the ticket header: latex typesets each document.
std::string EveryCharacter() {
  std::string cp1251;
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b != 0x7F && b != 0x98) cp1251 += static_cast<char>(b);
  }
  return toolkit::Cp1251ToUtf8(cp1251) + "\t\u00A0\u2028\u2029 Müller Łódź ∑ 中";
}

std::vector<std::string> Chunks(const std::string& text, std::size_t chars) {
  std::vector<std::string> chunks;
  for (std::size_t at = 0; at < toolkit::CharCount(text); at += chars) {
    std::string rest = text;
    std::size_t skipped = 0;
    std::size_t pos = 0;
    while (skipped < at) {
      toolkit::NextUtf8Char(rest, pos);
      ++skipped;
    }
    chunks.push_back(toolkit::CutToChars(std::string_view(rest).substr(pos), chars));
  }
  return chunks;
}

TEST_F(LatexFieldsTest, EveryCharacterAListAcceptsTypesetsInNamesAndTheTicketHeader) {
  UseStudents("Группа ‹1›", Chunks(EveryCharacter(), 40));
  ASSERT_TRUE(shell::Start(*s, session, platform, table)) << platform.messages.front();
  EXPECT_FALSE(TypesetText(dir.path(), s->OutputName).empty()) << "latex refused the names";
  // The names printed otherwise than typed are told, as always.
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("Müller Łódź"), std::string::npos) << platform.messages[0];

  s->StudentsMode = false;
  s->DocumentMode = 1;
  s->VariantCount = 1;
  s->QuestionList1[1] = "First question";
  s->QuestionList2[1] = "Second question";
  s->QuestionCount1 = 1;
  s->QuestionCount2 = 1;
  const std::vector<std::string> fields = Chunks(EveryCharacter(), 70);
  for (std::size_t k = 0; k < fields.size(); k += 2) {
    platform.messages.clear();
    s->DepartmentName = fields[k];
    s->UniversityName = k + 1 < fields.size() ? fields[k + 1] : "U";
    s->TicketDate = toolkit::CutToChars(fields[k], 20);
    ASSERT_TRUE(shell::Start(*s, session, platform, table)) << platform.messages.front();
    EXPECT_FALSE(TypesetText(dir.path(), s->OutputName).empty())
        << "latex refused the department " << s->DepartmentName << " or the university "
        << s->UniversityName;
  }
  // The department with letters Windows-1251 lacks is told like the names.
  EXPECT_NE(platform.messages.at(0).find("Müller Łódź"), std::string::npos);
}

}  // namespace
