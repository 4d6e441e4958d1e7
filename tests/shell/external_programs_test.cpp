#include "shell/external_programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/fake_platform.h"
#include "tests/support/temp_dir.h"

namespace {

using Args = std::vector<std::string>;
using testing_support::FakePlatform;
using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WriteBytes;

// Writes start_dir/name with its modification time age_seconds in the past.
void WriteAged(const std::filesystem::path& path, int age_seconds) {
  WriteBytes(path, "x");
  std::filesystem::last_write_time(
      path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(age_seconds));
}

class ExternalProgramsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.OutputName = "o12a7C";
    s.Level = 3;
    s.LatexPath = "";
    s.GsviewPath = "/opt/my viewer/gv";
  }
  SharedState s;
  FakePlatform platform;
  shell::TexRuns runs;
};

// latex runs in a scratch folder of its own that holds copies of the document and its answers
// files only; the support folder is on TEXINPUTS and nothing may leave the scratch folder.
TEST_F(ExternalProgramsTest, LatexRunsOnCopiesInAScratchFolder) {
  TempDir dir;
  WriteBytes(dir.path() / "o12a7C.tex", "document");
  std::filesystem::create_directories(dir.path() / "otv");
  WriteBytes(dir.path() / "otv" / "otvo12a7C.tex", "answers");
  WriteBytes(dir.path() / "otv" / "OT2o12a7C.tex", "answers 2");
  WriteBytes(dir.path() / "otv" / "otvo3a7C.tex", "another document's answers");
  WriteBytes(dir.path() / "kaf.txt", "department");
  EXPECT_EQ(shell::RunLatex(s, platform, runs, dir.path(), "/usr/share/tarbel/tex"),
            shell::StartResult::kStarted);
  ASSERT_EQ(platform.started.size(), 1u);
  const auto& p = platform.started[0];
  EXPECT_EQ(p.program, "latex");
  EXPECT_EQ(p.args, (Args{"-no-shell-escape", "-interaction=nonstopmode", "o12a7C"}));
  const std::filesystem::path scratch = p.working_dir;
  EXPECT_NE(scratch, dir.path());
  EXPECT_FALSE(scratch.lexically_relative(dir.path()).string().starts_with("o"));
  EXPECT_EQ(p.env, (std::vector<std::pair<std::string, std::string>>{
                       {"TEXINPUTS", "/usr/share/tarbel/tex:"},
                       {"openin_any", "p"},
                       {"openout_any", "p"},
                       {"shell_escape", "f"},
                       {"TEXMFOUTPUT", scratch.string()}}));
  std::vector<std::string> held;
  for (const auto& e : std::filesystem::recursive_directory_iterator(scratch)) {
    if (e.is_regular_file()) held.push_back(e.path().lexically_relative(scratch).string());
  }
  std::sort(held.begin(), held.end());
  EXPECT_EQ(held, (std::vector<std::string>{"o12a7C.tex", "otv/OT2o12a7C.tex", "otv/otvo12a7C.tex"}));
  EXPECT_EQ(ReadBytes(scratch / "otv" / "otvo12a7C.tex"), "answers");
  EXPECT_TRUE(platform.messages.empty());

  // latex writes its results and, at a question's bidding, other files: only the .dvi and the
  // .log come back, and the scratch folder goes.
  WriteBytes(scratch / "o12a7C.dvi", "dvi");
  WriteBytes(scratch / "o12a7C.log", "log");
  WriteBytes(scratch / "o12a7C.aux", "aux");
  WriteBytes(scratch / "kaf.txt", "HACKED");
  std::filesystem::create_directories(scratch / "dat1" / "11");
  WriteBytes(scratch / "dat1" / "11" / "1.txt", "HACKED");
  platform.Finish(true);
  EXPECT_EQ(ReadBytes(dir.path() / "o12a7C.dvi"), "dvi");
  EXPECT_EQ(ReadBytes(dir.path() / "o12a7C.log"), "log");
  EXPECT_EQ(ReadBytes(dir.path() / "kaf.txt"), "department");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "o12a7C.aux"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "dat1"));
  EXPECT_FALSE(std::filesystem::exists(scratch));
}

TEST_F(ExternalProgramsTest, EveryCommandLineAndItsNotFoundMessage) {
  s.LatexPath = "/opt/tex/bin/";
  TempDir dir;
  // Each program's source newer than what made it: none is removed as stale.
  const auto put_files = [&] {
    WriteAged(dir.path() / "o12a7C.tex", 60);
    WriteAged(dir.path() / "o12a7C.dvi", 30);
    WriteAged(dir.path() / "o12a7C.ps", 10);
  };
  struct Case {
    const char* name;
    std::function<void()> run;
    std::string program;
    Args args;
    std::string not_found;
    bool in_scratch;  // a TeX program runs in a scratch folder; a viewer in the start folder
    const char* reads = "";
    const char* makes = "";
  };
  const Case cases[] = {
      {"latex",
       [&] { shell::RunLatex(s, platform, runs, dir.path(), "/t"); },
       "/opt/tex/bin/latex",
       {"-no-shell-escape", "-interaction=nonstopmode", "o12a7C"},
       "The programm  \n/opt/tex/bin/latex not found ",
       true,
       "o12a7C.tex",
       "o12a7C.dvi"},
      {"dvi viewer",
       [&] { shell::RunDviViewer(s, platform, dir.path()); },
       "/opt/tex/bin/xdvi",
       {"o12a7C"},
       "The programm \n/opt/tex/bin/ xdvi was not found ",
       false},
      {"dvips",
       [&] { shell::RunDvips(s, platform, runs, dir.path()); },
       "dvips",
       {"-R2", "-t", "a4", "o12a7C"},
       "A conversion program  \n dvips was not found ",
       true,
       "o12a7C.dvi",
       "o12a7C.ps"},
      {"ghostscript",
       [&] { shell::RunGhostscript(platform, runs, dir.path(), s.OutputName); },
       "gs",
       {"-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite", "-sOutputFile=o12a7C.pdf",
        "-sPAPERSIZE=a4", "-c", "save", "pop", "-f", "o12a7C.ps"},
       "gs not found",
       true,
       "o12a7C.ps",
       "o12a7C.pdf"},
      {"ps viewer",
       [&] { shell::RunPsViewer(s, platform, dir.path()); },
       "/opt/my viewer/gv",
       {"o12a7C.ps"},
       " Not found /opt/my viewer/gv o12a7C.ps",
       false},
  };
  for (const Case& c : cases) {
    platform.started.clear();
    platform.messages.clear();
    platform.missing_programs.clear();
    put_files();
    c.run();
    ASSERT_EQ(platform.started.size(), 1u) << c.name;
    EXPECT_EQ(platform.started[0].program, c.program) << c.name;
    EXPECT_EQ(platform.started[0].args, c.args) << c.name;
    EXPECT_EQ(platform.started[0].working_dir != dir.path(), c.in_scratch) << c.name;
    EXPECT_TRUE(platform.messages.empty()) << c.name;
    if (c.in_scratch) {
      // What the program reads is copied in; what it makes comes back.
      const std::filesystem::path scratch = platform.started[0].working_dir;
      EXPECT_TRUE(std::filesystem::exists(scratch / c.reads)) << c.name;
      WriteBytes(scratch / c.makes, "made");
      platform.Finish(true);
      EXPECT_EQ(ReadBytes(dir.path() / c.makes), "made") << c.name;
      EXPECT_TRUE(platform.messages.empty()) << c.name;
    }

    platform.missing_programs.insert(c.program);
    put_files();
    c.run();
    EXPECT_EQ(platform.messages, std::vector<std::string>{c.not_found}) << c.name;
    EXPECT_TRUE(runs.Running("o12a7C").empty()) << c.name;
  }
}

// "PDF" converts what "Ps" made: the PostScript of the last document, whatever the level
// control says now; before any document there is nothing to convert.
TEST_F(ExternalProgramsTest, PdfConvertsThePostScriptOfTheLastDocument) {
  TempDir dir;
  WriteBytes(dir.path() / "mathA.dvi", "dvi");
  s.OutputName = "mathA";
  s.Level = 4;
  shell::RunDvips(s, platform, runs, dir.path());
  WriteBytes(platform.started[0].working_dir / "mathA.ps", "ps");
  platform.Finish(true);
  shell::RunGhostscript(platform, runs, dir.path(), s.OutputName);
  ASSERT_EQ(platform.started.size(), 2u);
  EXPECT_EQ(platform.started[0].args, (Args{"-R2", "-t", "a4", "mathA"}));
  EXPECT_EQ(platform.started[1].args[4], "-sOutputFile=mathA.pdf");
  EXPECT_EQ(platform.started[1].args.back(), "mathA.ps");
  EXPECT_EQ(ReadBytes(platform.started[1].working_dir / "mathA.ps"), "ps");

  platform.started.clear();
  shell::RunGhostscript(platform, runs, dir.path(), "");
  EXPECT_TRUE(platform.started.empty());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ExternalProgramsTest, SuperPdfStartsGhostscriptOnlyAfterDvipsHasEndedWell) {
  TempDir dir;
  WriteBytes(dir.path() / "o12a7C.dvi", "dvi");
  shell::RunSuperPdf(s, platform, runs, dir.path());
  ASSERT_EQ(platform.started.size(), 1u);
  EXPECT_EQ(platform.started[0].program, "dvips");
  EXPECT_EQ(platform.started[0].args, (Args{"-R2", "-t", "a4", "o12a7C"}));
  s.OutputName = "o3a7C";  // a Start while dvips runs does not change what it converts
  WriteBytes(platform.started[0].working_dir / "o12a7C.ps", "ps");
  platform.Finish(true);
  EXPECT_EQ(ReadBytes(dir.path() / "o12a7C.ps"), "ps");
  ASSERT_EQ(platform.started.size(), 2u);
  EXPECT_EQ(platform.started[1].program, "gs");
  EXPECT_EQ(platform.started[1].args.back(), "o12a7C.ps");
  EXPECT_TRUE(platform.messages.empty());
}

// A dvips that fails says why in dvips's own words; a missing one is told.
TEST_F(ExternalProgramsTest, SuperPdfMakesNoPdfFromAFailedOrMissingDvips) {
  TempDir dir;
  WriteBytes(dir.path() / "o12a7C.dvi", "dvi");
  shell::RunSuperPdf(s, platform, runs, dir.path());
  WriteBytes(platform.started[0].working_dir / "o12a7C.ps", "half a ps");
  platform.Finish(false,
                  "This is dvips(k) 2022.1\n' TeX output' -> o12a7C.ps\n"
                  "/usr/bin/dvips: ! Couldn't find header file: /etc/hostname\n"
                  "Absolute and ../relative paths are denied in -R2 mode.\n");
  EXPECT_EQ(platform.started.size(), 1u);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{"dvips could not convert o12a7C.dvi: dvips: ! Couldn't find "
                                     "header file: /etc/hostname; no PDF was made"});
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "o12a7C.ps"));

  FakePlatform without_dvips;
  without_dvips.missing_programs = {"dvips"};
  shell::RunSuperPdf(s, without_dvips, runs, dir.path());
  EXPECT_EQ(without_dvips.started.size(), 1u);
  EXPECT_TRUE(without_dvips.pending.empty());
  EXPECT_EQ(without_dvips.messages,
            std::vector<std::string>{"A conversion program  \n dvips was not found "});
}

// The results of a scratch folder come back only when the end is told: a platform that cannot
// tell it starts no TeX program, and says so.
TEST_F(ExternalProgramsTest, APlatformThatCannotWaitStartsNoTexProgram) {
  TempDir dir;
  WriteBytes(dir.path() / "o12a7C.dvi", "dvi");
  platform.can_notify = false;
  shell::RunSuperPdf(s, platform, runs, dir.path());
  EXPECT_TRUE(platform.started.empty());
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_TRUE(platform.messages[0].starts_with("dvips was not started")) << platform.messages[0];
  EXPECT_TRUE(runs.Running("o12a7C").empty());
}

// While latex typesets a document, "Ps" and "SuperPDF" wait for it and "PDF" says so; the
// status line names the program and the document throughout, and a failure that has not
// happened is never told.
TEST_F(ExternalProgramsTest, MenuCommandsWaitForTheRunOnTheirDocument) {
  TempDir dir;
  WriteBytes(dir.path() / "o12a7C.tex", "document");
  std::vector<std::string> status;
  const auto record = [&](const std::string& text) { status.push_back(text); };
  shell::RunLatex(s, platform, runs, dir.path(), "/t", record);
  EXPECT_EQ(status.back(), "latex is typesetting o12a7C.tex");
  shell::RunSuperPdf(s, platform, runs, dir.path(), record);
  EXPECT_EQ(status.back(), "\"SuperPDF\" waits for latex on o12a7C");
  shell::RunGhostscript(platform, runs, dir.path(), "o12a7C", record);
  EXPECT_EQ(platform.messages,
            std::vector<std::string>{
                "latex is still typesetting o12a7C.tex: make its PostScript with \"Ps\" once it "
                "has finished, then the PDF (\"SuperPDF\" does both and waits for latex)"});
  EXPECT_EQ(platform.started.size(), 1u);

  WriteBytes(platform.started[0].working_dir / "o12a7C.dvi", "dvi");
  platform.Finish(true);
  EXPECT_EQ(ReadBytes(dir.path() / "o12a7C.dvi"), "dvi");
  ASSERT_EQ(platform.started.size(), 2u);
  EXPECT_EQ(platform.started[1].program, "dvips");
  EXPECT_EQ(ReadBytes(platform.started[1].working_dir / "o12a7C.dvi"), "dvi");
  EXPECT_EQ(status.back(), "dvips is converting o12a7C.dvi into PostScript");
  // "PDF" now waits for dvips, after "SuperPDF"'s own Ghostscript.
  shell::RunGhostscript(platform, runs, dir.path(), "o12a7C", record);
  EXPECT_EQ(status.back(), "\"PDF\" waits for dvips on o12a7C");
  WriteBytes(platform.started[1].working_dir / "o12a7C.ps", "ps");
  platform.Finish(true);
  ASSERT_EQ(platform.started.size(), 3u);
  EXPECT_EQ(platform.started[2].program, "gs");
  EXPECT_EQ(status.back(), "Ghostscript is making o12a7C.pdf from o12a7C.ps");
  WriteBytes(platform.started[2].working_dir / "o12a7C.pdf", "pdf");
  platform.Finish(true);
  ASSERT_EQ(platform.started.size(), 4u);
  EXPECT_EQ(platform.started[3].program, "gs");
  WriteBytes(platform.started[3].working_dir / "o12a7C.pdf", "pdf");
  platform.Finish(true);
  EXPECT_EQ(ReadBytes(dir.path() / "o12a7C.pdf"), "pdf");
  EXPECT_EQ(status.back(), "Ghostscript made o12a7C.pdf");
  EXPECT_EQ(platform.messages.size(), 1u);
}

// "Ps" waiting for a latex that fails says that latex failed on the document, not that dvips
// did; pressed later it says the same.
TEST_F(ExternalProgramsTest, PsAfterAFailedLatexNamesTheDocument) {
  TempDir dir;
  WriteBytes(dir.path() / "vprE.tex", "document");
  s.OutputName = "vprE";
  shell::RunLatex(s, platform, runs, dir.path(), "/t");
  shell::RunDvips(s, platform, runs, dir.path());
  platform.Finish(false);
  const std::string reason =
      "dvips could not convert vprE.dvi: there is no vprE.dvi: latex could not typeset vprE.tex "
      "(see vprE.log); correct the document and Start again";
  ASSERT_EQ(platform.messages.size(), 2u);
  EXPECT_TRUE(platform.messages[0].starts_with("latex could not typeset vprE.tex"));
  EXPECT_EQ(platform.messages[1], reason);
  shell::RunSuperPdf(s, platform, runs, dir.path());
  EXPECT_EQ(platform.messages.back(), reason + "; no PDF was made");
  EXPECT_EQ(platform.started.size(), 1u);
}

// latex that ends well without a .dvi (a document without pages) made nothing to be told as
// made.
TEST_F(ExternalProgramsTest, AWellEndWithoutItsFileIsNoSuccess) {
  TempDir dir;
  WriteBytes(dir.path() / "o12a7C.tex", "document");
  std::vector<std::string> status;
  shell::RunLatex(s, platform, runs, dir.path(), "/t", [&](const std::string& t) { status.push_back(t); });
  platform.Finish(true);
  EXPECT_EQ(status.back(), "latex failed on o12a7C.tex: see o12a7C.log");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_TRUE(platform.messages[0].starts_with("latex could not typeset o12a7C.tex."));
}

// A Start while the latex of the same document still runs: the older run's end brings nothing
// back and tells nothing; the newer run's does.
TEST_F(ExternalProgramsTest, AnOlderRunOfTheSameDocumentBringsNothingBack) {
  TempDir dir;
  WriteBytes(dir.path() / "o12a7C.tex", "document");
  shell::RunLatex(s, platform, runs, dir.path(), "/t");
  shell::RunLatex(s, platform, runs, dir.path(), "/t");
  WriteBytes(platform.started[0].working_dir / "o12a7C.dvi", "old");
  WriteBytes(platform.started[1].working_dir / "o12a7C.dvi", "new");
  platform.Finish(false);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "o12a7C.dvi"));
  EXPECT_EQ(runs.Running("o12a7C"), "latex");
  platform.Finish(true);
  EXPECT_EQ(ReadBytes(dir.path() / "o12a7C.dvi"), "new");
}

TEST_F(ExternalProgramsTest, ChoosingTheViewerSetsItsPathOnlyWhenChosen) {
  EXPECT_FALSE(shell::ChoosePsViewer(s, platform));
  EXPECT_EQ(s.GsviewPath, "/opt/my viewer/gv");
  platform.dialog_answers.push_back(std::filesystem::path("/usr/bin/evince"));
  EXPECT_TRUE(shell::ChoosePsViewer(s, platform));
  EXPECT_EQ(s.GsviewPath, "/usr/bin/evince");
  EXPECT_EQ(platform.dialog_filters.size(), 2u);
}

}  // namespace

namespace {

// latex's end is heard: a failure shows latex's first error with the log's name and leaves
// no .dvi, .ps or .pdf that a menu command could show as the new document; a success is
// told on the status line.
TEST_F(ExternalProgramsTest, LatexEndIsToldAndNoOlderOutputSurvivesIt) {
  TempDir dir;
  std::vector<std::string> status;
  const auto record = [&](const std::string& text) { status.push_back(text); };
  for (const char* old : {"o12a7C.dvi", "o12a7C.ps", "o12a7C.pdf"}) WriteAged(dir.path() / old, 60);
  WriteAged(dir.path() / "o12a7C.tex", 1);

  shell::RunLatex(s, platform, runs, dir.path(), "/t", record);
  for (const char* old : {"o12a7C.dvi", "o12a7C.ps", "o12a7C.pdf"}) {
    EXPECT_FALSE(std::filesystem::exists(dir.path() / old)) << old;
  }
  // latex wrote part of a .dvi and its log, then failed.
  const std::filesystem::path scratch = platform.started[0].working_dir;
  WriteBytes(scratch / "o12a7C.dvi", "partial");
  WriteBytes(scratch / "o12a7C.log",
             "This is pdfTeX\n(./o12a7C.tex\n! Misplaced alignment tab character &.\n"
             "l.14 \\item a &\n                b\nI can't figure out why\n"
             "! Missing } inserted.\n");
  platform.Finish(false);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0],
            "latex could not typeset o12a7C.tex:\n! Misplaced alignment tab character &.\n"
            "l.14 \\item a &\nThe whole report is in " +
                (dir.path() / "o12a7C.log").string() + "; no .dvi was made.");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "o12a7C.dvi"));
  EXPECT_EQ(status, (std::vector<std::string>{"latex is typesetting o12a7C.tex",
                                              "latex failed on o12a7C.tex: see o12a7C.log"}));

  platform.messages.clear();
  status.clear();
  shell::RunLatex(s, platform, runs, dir.path(), "/t", record);
  WriteBytes(platform.started[1].working_dir / "o12a7C.dvi", "dvi");
  platform.Finish(true);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(status, (std::vector<std::string>{"latex is typesetting o12a7C.tex",
                                              "latex made o12a7C.dvi in " + dir.path().string()}));
}

// A log that cannot be read or holds no "!" line still gives the failure and the log's name.
TEST_F(ExternalProgramsTest, LatexFailureWithoutALogStillNamesIt) {
  TempDir dir;
  shell::RunLatex(s, platform, runs, dir.path(), "/t");
  platform.Finish(false);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0], "latex could not typeset o12a7C.tex.\nThe whole report is in " +
                                      (dir.path() / "o12a7C.log").string() + "; no .dvi was made.");
}

// Each command removes what it is about to make again when it is not newer than its source;
// what is newer than the source stands for it and stays.
TEST_F(ExternalProgramsTest, MenuCommandsRemoveOnlyOutputsOlderThanTheirSource) {
  TempDir dir;
  const auto at = [&](const char* name) { return dir.path() / name; };
  WriteAged(at("o12a7C.dvi"), 30);
  WriteAged(at("o12a7C.ps"), 60);   // made from an older .dvi
  WriteAged(at("o12a7C.pdf"), 10);  // newer than the .dvi, older than nothing it stands for
  std::vector<std::string> status;
  shell::RunDvips(s, platform, runs, dir.path(), [&](const std::string& t) { status.push_back(t); });
  EXPECT_FALSE(std::filesystem::exists(at("o12a7C.ps")));
  EXPECT_TRUE(std::filesystem::exists(at("o12a7C.pdf")));
  platform.Finish(false);
  EXPECT_EQ(platform.messages, std::vector<std::string>{"dvips could not convert o12a7C.dvi"});
  EXPECT_EQ(status, (std::vector<std::string>{"dvips is converting o12a7C.dvi into PostScript",
                                              "dvips failed on o12a7C.dvi"}));

  WriteAged(at("o12a7C.ps"), 5);
  WriteAged(at("o12a7C.pdf"), 20);
  platform.messages.clear();
  status.clear();
  shell::RunGhostscript(platform, runs, dir.path(), "o12a7C",
                        [&](const std::string& t) { status.push_back(t); });
  EXPECT_FALSE(std::filesystem::exists(at("o12a7C.pdf")));
  EXPECT_TRUE(std::filesystem::exists(at("o12a7C.ps")));
  WriteBytes(platform.started.back().working_dir / "o12a7C.pdf", "pdf");
  platform.Finish(true);
  EXPECT_EQ(status.back(), "Ghostscript made o12a7C.pdf");
  EXPECT_TRUE(platform.pending.empty());
}

}  // namespace

namespace {

// A latex error is traced to the stretch of text its line and the part latex had read fall
// in: a ticket's closing braces and the next ticket's opening share a line.
TEST(SourceOfLatexErrorTest, FindsTheStretchByLineAndTheTextRead) {
  const std::vector<std::string> lines = {"\\documentclass{report}",
                                          "{\\bf Question 1. }A\\\\",
                                          "{\\bf Question 2. }B\\\\",
                                          "}}}}\\vfill\\eject{\\parbox{470pt}{",
                                          "University"};
  const std::vector<shell::TextSource> sources = {
      {2, 0, "question A"}, {3, 0, "question B"}, {4, 0, "ticket 1"}, {4, 16, "header of ticket 2"}};
  struct Case {
    const char* error;
    std::optional<std::string> source;
  };
  const Case cases[] = {
      {"! Undefined control sequence.\nl.1 \\documentclass", std::nullopt},
      {"! Undefined control sequence.\nl.2 {\\bf Question 1. }A", "question A"},
      {"! Missing $ inserted.\nl.3 {\\bf Question 2. }", "question B"},
      {"! Extra }, or forgotten $.\nl.4 }}}}", "ticket 1"},
      {"! Extra }, or forgotten $.\nl.4 }}}}\\vfill\\eject{\\parbox{470pt}{", "header of ticket 2"},
      {"! Extra }, or forgotten $.\nl.4 ...eject{\\parbox{470pt}{", "header of ticket 2"},
      {"! Emergency stop.", std::nullopt},
      // In a box's argument the error shows where the argument ends, and the text read of it.
      {"! Undefined control sequence.\n<argument> ...Question 2. }B\nl.4 }", "question B"},
      {"! Undefined control sequence.\n<argument> ...not in the document\nl.4 }", "ticket 1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shell::SourceOfLatexError(c.error, lines, sources), c.source) << c.error;
  }
}

}  // namespace
