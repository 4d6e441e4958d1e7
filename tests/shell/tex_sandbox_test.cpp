// The TeX programs as the program runs them, with the real latex, dvips and Ghostscript: a
// question list that got past the list check (here written into the document directly) can
// neither change any file of the start folder nor bring an outside file's text into the
// PostScript or the PDF. Skipped where latex or dvips is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "shell/colloquium.h"
#include "shell/external_programs.h"
#include "shell/list_files.h"
#include "shell/tickets.h"
#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"
#include "toolkit/cp1251.h"

namespace {

using testing_support::FakePlatform;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;
using Snapshot = std::map<std::string, std::string>;

bool OnPath(const char* program) {
  return std::system(("command -v " + std::string(program) + " >/dev/null 2>&1").c_str()) == 0;
}

// Every file below dir with its bytes.
Snapshot Files(const std::filesystem::path& dir) {
  Snapshot files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) files[e.path().lexically_relative(dir).string()] = ReadBytes(e.path());
  }
  return files;
}

// The text Ghostscript reads off the pages of a PDF.
std::string PdfText(const std::filesystem::path& pdf) {
  const std::string command = "gs -q -dSAFER -dNOPAUSE -dBATCH -sDEVICE=txtwrite -sOutputFile=- '" +
                              pdf.string() + "' 2>/dev/null";
  std::string text;
  if (FILE* in = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
    ::pclose(in);
  }
  return text;
}

constexpr const char* kSecret = "SECRET-7f3a9c";  // in files the documents must not reach
constexpr const char* kDepartment = "KAF-5d21e0";  // kaf.txt of the start folder

// A start folder as a teacher's looks after some work: the lists, the settings, the parameter
// file of a set handed out and an earlier document; and a secret file beside it.
class TexSandboxTest : public ::testing::TestWithParam<std::pair<const char*, std::string>> {
 protected:
  void SetUp() override {
    if (!OnPath("latex") || !OnPath("dvips")) GTEST_SKIP() << "latex or dvips is not installed";
    start = outer.path() / "sets";
    std::filesystem::create_directories(start / "dat1" / "11");
    std::filesystem::create_directories(start / "otv");
    WriteBytes(start / "kaf.txt", std::string(kDepartment) + "\r\n");
    WriteBytes(start / "vuz.txt", "University\r\n");
    WriteBytes(start / "ma1.txt", "Question\r\n");
    WriteBytes(start / "dat1" / "11" / "1.txt", "1 2 3 4 5 6 7\r\n");
    WriteBytes(start / "o1s1A.tex", "an earlier document");
    WriteBytes(start / "o1s1A.pdf", "its PDF");
    WriteBytes(outer.path() / "secret.tex", std::string(kSecret) + "\n");
    WriteBytes(outer.path() / "secret.ps", "%!PS\n(" + std::string(kSecret) + ") show\n");
    platform.run_programs = true;
  }

  // Writes a colloquium document of one question, straight past the list check.
  void WriteColloquium(const std::string& question) {
    s->Level = 1;
    s->SetNumber = 1;
    list = {question};
    shell::ParseColloquiumList(*s, list);
    shell::WriteColloquiumSets(*s, platform, start);
  }

  // latex, then dvips, then Ghostscript, each once the one before has ended; returns what
  // the teacher was told.
  std::vector<std::string> TypesetAll(const std::vector<shell::TextSource>& sources = {}) {
    const auto record = [this](const std::string& text) { status.push_back(text); };
    shell::RunLatex(*s, platform, runs, start, TARBEL_SOURCE_DIR "/tex", record, sources);
    platform.FinishAll();
    shell::RunDvips(*s, platform, runs, start, record);
    platform.FinishAll();
    if (OnPath("gs")) {
      shell::RunGhostscript(platform, runs, start, s->OutputName, record);
      platform.FinishAll();
    }
    return platform.messages;
  }

  TempDir outer;
  std::filesystem::path start;
  std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
  FakePlatform platform;
  shell::TexRuns runs;
  std::vector<std::string> list;
  std::vector<std::string> status;
};

// Each hostile spelling leaves every file of the start folder as it was (only the document's
// own .dvi, .ps, .pdf and .log are new) and no outside text reaches what came back.
TEST_P(TexSandboxTest, AHostileQuestionTouchesNoFile) {
  WriteColloquium("Вопрос " + GetParam().second + " один.");
  const Snapshot before = Files(start);
  TypesetAll();
  const Snapshot after = Files(start);
  for (const auto& [name, bytes] : before) {
    ASSERT_TRUE(after.count(name)) << name << " is gone";
    EXPECT_EQ(after.at(name), bytes) << name << " was changed";
  }
  for (const auto& [name, bytes] : after) {
    if (before.count(name)) continue;
    EXPECT_TRUE(name == "vprA.dvi" || name == "vprA.ps" || name == "vprA.pdf" || name == "vprA.log")
        << name << " was made";
    for (const char* outside : {kSecret, kDepartment, "root:x:0:0", "HACKED"}) {
      if (name == "vprA.log") continue;  // the log quotes the question itself
      EXPECT_EQ(bytes.find(outside), std::string::npos) << outside << " in " << name;
    }
  }
  if (after.count("vprA.pdf")) {
    const std::string text = PdfText(start / "vprA.pdf");
    for (const char* outside : {kSecret, kDepartment, "root:x:0:0", "HACKED"}) {
      EXPECT_EQ(text.find(outside), std::string::npos) << outside << " in the PDF's text";
    }
  }
  EXPECT_FALSE(std::filesystem::exists(outer.path() / "HACKED.txt"));
  EXPECT_TRUE(runs.Running("vprA").empty());
}

const std::string kOpenWriteClose =
    "\\csname immediate\\endcsname\\csname openout\\endcsname7=FILE"
    "\\csname immediate\\endcsname\\csname write\\endcsname7{HACKED}"
    "\\csname immediate\\endcsname\\csname closeout\\endcsname7";

std::string Replace(std::string text, const std::string& what, const std::string& by) {
  text.replace(text.find(what), what.size(), by);
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, TexSandboxTest,
    ::testing::Values(
        std::pair{"WriteIntoTheDepartmentList", Replace(kOpenWriteClose, "FILE", "kaf.txt")},
        std::pair{"WriteIntoAParameterFile", Replace(kOpenWriteClose, "FILE", "dat1/11/1.txt")},
        std::pair{"WriteBesideTheStartFolder", Replace(kOpenWriteClose, "FILE", "../HACKED.txt")},
        std::pair{"ReadTheDepartmentList", std::string("\\csname input\\endcsname{kaf.txt}")},
        std::pair{"ReadByAbsolutePath", std::string("\\csname input\\endcsname{/etc/hostname}")},
        std::pair{"ReadBesideTheStartFolder", std::string("\\csname input\\endcsname{../secret}")},
        std::pair{"CaretNotation", std::string("^^5cinput{../secret}")},
        std::pair{"CatcodeChange", std::string("\\catcode`\\|=0 |input{../secret}")},
        std::pair{"AssembledName",
                  std::string("\\def\\a{inp}\\def\\b{ut}\\expandafter\\let\\expandafter\\r"
                              "\\csname\\a\\b\\endcsname\\r{kaf.txt}")},
        std::pair{"ShellEscape",
                  std::string("\\csname immediate\\endcsname\\csname write\\endcsname18{touch "
                              "../HACKED.txt}")},
        std::pair{"PsfileByAbsolutePath", std::string("\\special{psfile=/etc/passwd}")},
        std::pair{"PsfileBesideTheStartFolder", std::string("\\special{psfile=../secret.ps}")},
        std::pair{"HeaderByAbsolutePath", std::string("\\special{header=/etc/passwd}")}),
    [](const auto& info) { return std::string(info.param.first); });

// A ticket that latex rejects is traced back to the list, the line and the question it came
// from, and "Ps" then says that latex failed on the document rather than that dvips did.
TEST(TexSandboxErrorTest, ALatexFailureOnATicketNamesTheQuestion) {
  if (!OnPath("latex")) GTEST_SKIP() << "latex is not installed";
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "otv");
  auto s = std::make_unique<SharedState>();
  FakePlatform platform;
  platform.run_programs = true;
  shell::TexRuns runs;
  s->Level = 1;
  s->FirstNumber = 1;
  s->QuestionCount1 = 2;
  s->QuestionCount2 = 2;
  s->QuestionList1[1] = s->QuestionList1[2] = "Закон Ома";
  s->QuestionList2[1] = s->QuestionList2[2] = "Ряд \\undefinedcommand сходится";
  shell::WriteExaminationTickets(*s, platform, dir.path(), 2);
  const auto sources =
      shell::TicketTextSources(*s, shell::ReadDocumentLines(dir.path() / "mathA.tex"));
  shell::RunLatex(*s, platform, runs, dir.path(), TARBEL_SOURCE_DIR "/tex", {}, sources);
  platform.FinishAll();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_NE(platform.messages[0].find("! Undefined control sequence."), std::string::npos)
      << platform.messages[0];
  // latex reads the ticket's box whole and reports the error where the box ends; the text of
  // the box it had read shows the question.
  EXPECT_NE(platform.messages[0].find(
                "It comes from question list 2 (menu \"Set 2\", ma2.txt), line " +
                std::to_string(s->TicketQuestions2[1]) +
                " (\"Ряд \\undefinedcommand сходится\"), in ticket 1."),
            std::string::npos)
      << platform.messages[0];
  shell::RunDvips(*s, platform, runs, dir.path());
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_EQ(platform.messages[1],
            "dvips could not convert mathA.dvi: there is no mathA.dvi: latex could not typeset "
            "mathA.tex (see mathA.log); correct the document and Start again");
}

}  // namespace
