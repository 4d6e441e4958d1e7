// The TeX programs as the program starts them, with the real latex through the Qt platform:
// a document latex rejects is told with its first error, and a document cannot read or write
// files outside its own folder. Skipped where latex is not installed.
#include <map>

#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTest>

#include "shell/external_programs.h"
#include "shell/ui/qt_platform.h"
#include "shell/ui/ui_tests.h"
#include "shell/ui/window_harness.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::ReadBytes;
using testing_support::TempDir;
using testing_support::WindowHarness;
using testing_support::WriteBytes;

// Every file below dir with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    if (e.is_regular_file()) files[e.path().lexically_relative(dir).string()] = ReadBytes(e.path());
  }
  return files;
}

// The Qt platform with its message boxes recorded instead of shown.
class RecordingQtPlatform : public shell::ui::QtPlatform {
 public:
  RecordingQtPlatform() : QtPlatform(std::filesystem::temp_directory_path()) {}
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::vector<std::string> messages;
};

// Typesets body as name.tex in dir with the program's latex start; returns what the teacher
// was told (messages, then the status line), once latex has ended.
std::vector<std::string> Typeset(const std::filesystem::path& dir, const std::string& name,
                                 const std::string& body) {
  WriteBytes(dir / (name + ".tex"),
             "\\documentclass{article}\\begin{document}\n" + body + "\n\\end{document}\n");
  SharedState s;
  s.OutputName = name;
  RecordingQtPlatform platform;
  shell::TexRuns runs;
  std::vector<std::string> status;
  shell::RunLatex(s, platform, runs, dir, TARBEL_SOURCE_DIR "/tex",
                  [&](const std::string& text) { status.push_back(text); });
  status.erase(status.begin());  // "latex is typesetting ..."
  if (!QTest::qWaitFor([&] { return !status.empty(); }, 120000)) return {"latex did not end"};
  std::vector<std::string> told = platform.messages;
  told.insert(told.end(), status.begin(), status.end());
  return told;
}

class RealTexTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    if (QStandardPaths::findExecutable("latex").isEmpty()) QSKIP("latex is not installed");
  }

  void ABrokenDocumentIsToldWithItsFirstError() {
    TempDir dir;
    WriteBytes(dir.path() / "broken.dvi", "an older document");
    const auto told = Typeset(dir.path(), "broken", "Set 1 \\undefinedcommand here");
    QCOMPARE(told.size(), std::size_t{2});
    QVERIFY2(told[0].starts_with("latex could not typeset broken.tex:\n! Undefined control "
                                 "sequence.\nl.2 Set 1 \\undefinedcommand"),
             told[0].c_str());
    QVERIFY(told[0].find((dir.path() / "broken.log").string()) != std::string::npos);
    QCOMPARE(told[1], std::string("latex failed on broken.tex: see broken.log"));
    QVERIFY(!std::filesystem::exists(dir.path() / "broken.dvi"));

    const auto good = Typeset(dir.path(), "good", "Set 1");
    QCOMPARE(good, std::vector<std::string>{"latex made good.dvi in " + dir.path().string()});
    QVERIFY(std::filesystem::exists(dir.path() / "good.dvi"));
  }

  // A list from a colleague may carry file commands past the list check (a document edited by
  // hand): latex itself reads and writes only in and below the document's folder.
  void ADocumentReadsAndWritesOnlyInItsOwnFolder() {
    TempDir outer;
    const std::filesystem::path dir = outer.path() / "sets";
    std::filesystem::create_directories(dir / "otv");
    WriteBytes(outer.path() / "secret.tex", "SECRET");
    WriteBytes(dir / "otv" / "otvinside.tex", "answers");

    const auto read = Typeset(dir, "reads", "\\input{" + (outer.path() / "secret").string() + "}");
    QVERIFY2(read[0].find("secret.tex' not found") != std::string::npos, read[0].c_str());
    const auto up = Typeset(dir, "up", "\\input{../secret}");
    QVERIFY2(up[0].find("not found") != std::string::npos, up[0].c_str());
    const auto write = Typeset(dir, "writes", "\\immediate\\openout5=../escaped.txt x");
    QVERIFY2(write[0].find("I can't write on file `../escaped.txt'") != std::string::npos,
             write[0].c_str());
    QVERIFY(!std::filesystem::exists(outer.path() / "escaped.txt"));
    // The answers below the folder and the support files on TEXINPUTS stay readable.
    const auto inside = Typeset(
        dir, "inside", "\\input{otv/otvinside.tex}\\IfFileExists{eepico.sty}{}{\\undefinedcommand}");
    QVERIFY2(inside.size() == 1 && inside[0].starts_with("latex made"), inside[0].c_str());
  }

  // The Qt platform hands dvips's own words to its end: a refused \special is told with them.
  void ADvipsFailureIsToldInDvipsOwnWords() {
    if (QStandardPaths::findExecutable("dvips").isEmpty()) QSKIP("dvips is not installed");
    TempDir dir;
    const auto told = Typeset(dir.path(), "header", "Text\\special{header=/etc/passwd}");
    QVERIFY2(told.size() == 1 && told[0].starts_with("latex made"), told[0].c_str());
    SharedState s;
    s.OutputName = "header";
    RecordingQtPlatform platform;
    shell::TexRuns runs;
    shell::RunDvips(s, platform, runs, dir.path());
    QVERIFY(QTest::qWaitFor([&] { return !platform.messages.empty(); }, 60000));
    QVERIFY2(platform.messages[0] ==
                 "dvips could not convert header.dvi: dvips: ! Couldn't find header file: "
                 "/etc/passwd",
             platform.messages[0].c_str());
    QVERIFY(!std::filesystem::exists(dir.path() / "header.ps"));
  }

  // A colloquium list with hostile questions, from a Start in the window through the real
  // latex, dvips and Ghostscript: the list check refuses it with the teacher's message; and
  // with the check left out, the programs' sandbox alone keeps every file of the start folder
  // as it was, and no outside text reaches the PostScript or the PDF.
  void AHostileColloquiumListFromTheWindowTouchesNoFile() {
    if (QStandardPaths::findExecutable("dvips").isEmpty()) QSKIP("dvips is not installed");
    WindowHarness h;
    h.session.TexDirectory = TARBEL_SOURCE_DIR "/tex";
    h.platform.run_programs = true;
    h.WriteStartFiles();
    std::filesystem::create_directories(h.dir.path() / "dat1" / "11");
    WriteBytes(h.dir.path() / "dat1" / "11" / "1.txt", "1 2 3 4 5 6 7\r\n");
    h.Open();
    h.Find<QRadioButton>("RG1Item2")->click();
    h.Find<QSpinBox>("SpinEdit3")->setValue(1);
    h.Action("N14")->trigger();
    auto* memo = h.Find<QMainWindow>("Form5")->findChild<QPlainTextEdit*>("Memo1");
    const std::string write = "\\csname immediate\\endcsname\\csname openout\\endcsname7=FILE"
                              "\\csname immediate\\endcsname\\csname write\\endcsname7{HACKED}"
                              "\\csname immediate\\endcsname\\csname closeout\\endcsname7";
    const auto into = [&](const std::string& file) {
      std::string line = write;
      return line.replace(line.find("FILE"), 4, file);
    };
    // Every line lets latex end well, so that dvips gets the specials.
    const std::string list = "Вопрос " + into("kaf.txt") + " один.\n###\n" +
                             "^^5cimmediate^^5copenout6=vuz.txt^^5cimmediate^^5cwrite6{HACKED}\n###\n"
                             "\\special{psfile=/etc/passwd}\\special{header=/etc/passwd}\n***";
    memo->setPlainText(QString::fromStdString(list));
    memo->document()->setModified(true);
    h.Action("N1")->trigger();
    QCOMPARE(h.platform.messages.size(), std::size_t{1});
    QVERIFY2(h.platform.messages[0].find("The colloquium list (menu \"List\"), line 1") !=
                 std::string::npos,
             h.platform.messages[0].c_str());
    QVERIFY(h.platform.started.empty());

    h.platform.messages.clear();
    h.session.CheckQuestions = false;
    const auto before = Files(h.dir.path());
    h.Action("N1")->trigger();
    h.platform.FinishAll();
    h.Action("N1111")->trigger();  // SuperPDF: dvips refuses the specials, so no Ghostscript
    h.platform.FinishAll();
    QCOMPARE(h.platform.started.size(), std::size_t{2});
    const auto after = Files(h.dir.path());
    for (const auto& [name, bytes] : before) {
      QVERIFY2(after.count(name) == 1, name.c_str());
      QVERIFY2(after.at(name) == bytes, (name + " was changed").c_str());
    }
    for (const auto& [name, bytes] : after) {
      if (before.count(name) == 1) continue;
      QVERIFY2(name == "vprA.tex" || name == "vprA.dvi" || name == "vprA.ps" ||
                   name == "vprA.pdf" || name == "vprA.log" || name.starts_with("dat/"),
               (name + " was made").c_str());
      if (name == "vprA.ps" || name == "vprA.dvi") {
        QVERIFY2(bytes.find("HACKED") == std::string::npos, name.c_str());
        QVERIFY2(bytes.find("root:x:0:0") == std::string::npos, name.c_str());
      }
    }
    // What dvips said of the psfile it refused is told, with its own first error line.
    QVERIFY2(h.platform.messages.size() == 1 &&
                 h.platform.messages[0].starts_with("dvips could not convert vprA.dvi: dvips: "),
             h.platform.messages.empty() ? "no message" : h.platform.messages[0].c_str());
  }
};

}  // namespace

int RunRealTexTests(int argc, char** argv) {
  RealTexTest tests;
  return RunTestObject(tests, argc, argv);
}

#include "real_tex_test.moc"
