// The list windows: question lists and the students list loaded and saved in Windows-1251,
// the open-file dialogs, and the colloquium list parsed on closing.
#include <QFocusEvent>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "shell/settings.h"
#include "shell/tickets.h"
#include "shell/ui/ui_tests.h"
#include "shell/ui/window_harness.h"
#include "tests/support/list_edit_cases.h"

namespace {

using testing_support::Cp1251Lines;
using testing_support::WindowHarness;

// Looks up a list window by its object name through the harness; Form2 and Form3 hold question
// lists 1 and 2, Form4 the students list and Form5 the colloquium list.
QMainWindow* ListWindow(WindowHarness& h, const char* name) { return h.Find<QMainWindow>(name); }

// Qt's findChild returns nullptr when no child is named "Memo1", and every caller dereferences the
// result at once, so each list window must keep its editor under that name.
QPlainTextEdit* Memo(QMainWindow* w) { return w->findChild<QPlainTextEdit*>("Memo1"); }

// The teacher types text into a window's memo (an edit, unlike a list loaded into it).
void Type(QMainWindow* w, const QString& text) {
  Memo(w)->setPlainText(text);
  // Marks the text as typed, so that the window's save on closing or on losing focus treats it as
  // the teacher's edit and not as a list that was only loaded.
  Memo(w)->document()->setModified(true);
}

// The teacher replaces the text of one line of the memo, as with the keyboard.
void EditLine(QMainWindow* w, int line, const QString& text) {
  // Block numbers count from 0, so `line` 0 is the first line of the memo.
  QTextCursor cursor(Memo(w)->document()->findBlockByNumber(line));
  // Selects from the start of the block to its end, leaving the line break out of the selection.
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  // Replaces only the selected text, so the line breaks and every other line stay as they were;
  // only the window's save decides what bytes go back to the file.
  cursor.insertText(text);
}

// A start directory whose settings name a students list.
void WriteStudentsSettings(WindowHarness& h, const std::string& file, const std::string& group) {
  // Every counter is set to 1 and subject 5 is chosen before saving; only the students file name
  // and the group matter to the tests that call this.
  SharedState saved;
  saved.FirstNumber = saved.VariantCount = saved.SetNumber = saved.Level = 1;
  saved.SavedProblems.Fill(1);
  saved.SubjectIndex = 5;
  saved.StudentsFileName = file;
  saved.GroupName = group;
  // QVERIFY returns from this void helper on failure, so the calling test goes on with no settings
  // written and fails later.
  QVERIFY(shell::SaveSettings(saved, h.platform, h.dir.path(), 0, 0));
}

class ListWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs the next slot once for each row, with `list` set to 1 and then to 2.
  void QuestionListsLoadAndSaveInWindows1251_data() {
    QTest::addColumn<int>("list");
    QTest::newRow("Set 1") << 1;
    QTest::newRow("Set 2") << 2;
  }
  void QuestionListsLoadAndSaveInWindows1251() {
    QFETCH(int, list);
    WindowHarness h;
    h.WriteStartFiles();
    h.WriteFile(list == 1 ? "ma1.txt" : "ma2.txt", {"Вопрос А", "Вопрос Б"});
    h.Open();
    QMainWindow* w = ListWindow(h, list == 1 ? "Form2" : "Form3");
    QCOMPARE(w->windowTitle(), list == 1 ? QString("List") : QString("Список вопросов 2"));
    QCOMPARE(Memo(w)->toPlainText(), QString("Вопрос А\nВопрос Б"));

    h.Action(list == 1 ? "vpr1" : "vpr2")->trigger();
    QVERIFY(w->isVisible());
    // The text ends with a line break, yet the file gets exactly three lines and the count becomes
    // 3, so a trailing empty line is not kept as a question.
    Type(w, "Первый\nВторой\nТретий\n");
    w->close();
    QCOMPARE(h.Read(list == 1 ? "ma1.txt" : "ma2.txt"),
             Cp1251Lines({"Первый", "Второй", "Третий"}));
    auto& questions = list == 1 ? h.s->QuestionList1 : h.s->QuestionList2;
    QCOMPARE(questions[3], std::string("Третий"));
    QCOMPARE(list == 1 ? h.s->QuestionCount1 : h.s->QuestionCount2, 3);
    // The tickets take the question file of the new length.
    QCOMPARE(h.s->TicketFileName, shell::TicketQuestionFilePath(*h.s, h.dir.path()).string());
  }

  // The focus-out save writes the file and the question texts, but the count stays at the 2
  // questions loaded at start, so only closing the window updates it.
  void LeavingTheFirstListsMemoSavesButKeepsTheCount() {
    WindowHarness h;
    h.WriteStartFiles();
    h.Open();
    QMainWindow* w = ListWindow(h, "Form2");
    Type(w, "Новый А\nНовый Б\nНовый В");
    // The event is sent straight to the memo with no real change of focus, which is enough to
    // trigger the save.
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Memo(w), &leave);
    QCOMPARE(h.Read("ma1.txt"), Cp1251Lines({"Новый А", "Новый Б", "Новый В"}));
    QCOMPARE(h.s->QuestionList1[1], std::string("Новый А"));
    QCOMPARE(h.s->QuestionList1[3], std::string("Новый В"));
    QCOMPARE(h.s->QuestionCount1, 2);
  }

  void OpeningAFileReplacesTheMemo() {
    WindowHarness h;
    h.WriteStartFiles();
    h.WriteFile("other.txt", {"Из файла"});
    h.Open();
    QMainWindow* w = ListWindow(h, "Form2");
    // An empty answer stands for a cancelled dialog: the memo must keep the list loaded at start.
    h.platform.dialog_answers.push_back(std::nullopt);
    w->findChild<QAction*>("OpenFile11")->trigger();
    QCOMPARE(Memo(w)->toPlainText(), QString("Вопрос А\nВопрос Б"));
    h.platform.dialog_answers.push_back(h.dir.path() / "other.txt");
    w->findChild<QAction*>("OpenFile11")->trigger();
    QCOMPARE(Memo(w)->toPlainText(), QString("Из файла"));
    QCOMPARE(w->windowTitle(), QString::fromStdString((h.dir.path() / "other.txt").string()));
    // dialog_filters records each dialog's filter in order; index 0 is the first, cancelled one,
    // which offers .txt files and then all files.
    QCOMPARE(h.platform.dialog_filters[0],
             std::string("Text files (*.txt)|*.txt|All files (*.*)|*.*"));

    // The second list window loads the same file, but unlike Form2 its title stays the list's name
    // instead of becoming the path.
    QMainWindow* w2 = ListWindow(h, "Form3");
    h.platform.dialog_answers.push_back(h.dir.path() / "other.txt");
    w2->findChild<QAction*>("File11")->trigger();
    QCOMPARE(Memo(w2)->toPlainText(), QString("Из файла"));
    QCOMPARE(w2->windowTitle(), QString("Список вопросов 2"));
  }

  void TheHelpTextsNameTheirList() {
    WindowHarness h;
    h.WriteStartFiles();
    h.Open();
    ListWindow(h, "Form2")->findChild<QAction*>("Help1")->trigger();
    ListWindow(h, "Form3")->findChild<QAction*>("Help1")->trigger();
    QCOMPARE(h.platform.messages.size(), std::size_t{2});
    // Each window's help names its own question number and file, so the two texts must differ even
    // though both actions are named Help1.
    QVERIFY(h.platform.messages[0].starts_with("Тексты экзаменационного вопроса №1"));
    QVERIFY(h.platform.messages[0].find("в файле ma1.txt") != std::string::npos);
    QVERIFY(h.platform.messages[1].starts_with("Тексты экзаменационного вопроса №2"));
    QVERIFY(h.platform.messages[1].find("в файле ma2.txt") != std::string::npos);
  }

  void StudentsListOfTheSettingsIsLoadedAndSavedBack() {
    WindowHarness h;
    h.WriteStartFiles();
    h.WriteFile("group.txt", {"  ИВТ-21а", "Иванов", "Петров"});
    WriteStudentsSettings(h, "group.txt", "ИВТ-21а");
    h.Open();
    QVERIFY(h.platform.messages.empty());
    // The group line counts as a line, and StudentNames keeps it with its leading spaces.
    QCOMPARE(h.s->StudentLineCount, 3);
    QCOMPARE(h.s->StudentNames[1], std::string("  ИВТ-21а"));
    QCOMPARE(h.s->StudentNames[3], std::string("Петров"));
    QMainWindow* w = ListWindow(h, "Form4");
    QCOMPARE(w->windowTitle(), QString("group.txt"));

    Type(w, "  ИВТ-21а\nИванов\nПетров\nСидоров");
    w->close();
    QCOMPARE(h.Read("group.txt"), Cp1251Lines({"  ИВТ-21а", "Иванов", "Петров", "Сидоров"}));
    QCOMPARE(h.s->StudentLineCount, 4);
    QCOMPARE(h.s->StudentNames[4], std::string("Сидоров"));
  }

  void NoStudentsFileIsNoErrorAtStartUp() {
    WindowHarness h;
    h.WriteStartFiles();
    h.Open();
    QVERIFY(h.platform.messages.empty());
    ListWindow(h, "Form4")->close();  // nothing to save to, and nothing told
    QVERIFY(h.platform.messages.empty());
  }

  void ChoosingAStudentsFileSetsGroupAndCaptions() {
    WindowHarness h;
    h.WriteStartFiles();
    h.WriteFile("new.txt", {"   ПМ-11", "Сидоров"});
    h.Open();
    QMainWindow* w = ListWindow(h, "Form4");
    const std::string path = (h.dir.path() / "new.txt").string();
    h.platform.dialog_answers.push_back(std::filesystem::path(path));
    w->findChild<QAction*>("OpenFile1")->trigger();
    // The students dialog offers .txt files only, unlike the question lists.
    QCOMPARE(h.platform.dialog_filters.back(), std::string("Text files (*.txt)|*.txt"));
    // The group name is taken from the first line with its leading spaces dropped, while the memo
    // keeps them.
    QCOMPARE(h.s->GroupName, std::string("ПМ-11"));
    QCOMPARE(h.s->StudentsFileName, path);
    QCOMPARE(w->windowTitle(), QString::fromStdString(path));
    QCOMPARE(Memo(w)->toPlainText(), QString("   ПМ-11\nСидоров"));
    // NameMenu switches the main window to students mode, whose title shows the chosen file's full
    // path.
    h.Action("NameMenu")->trigger();
    QCOMPARE(h.window->windowTitle(), QString::fromStdString("students " + path));
  }

  // Editing one name writes every other line back as it was: the students list and a
  // question list, each form of file in turn.
  void EditingOneLineKeepsTheOtherLinesByteForByte() {
    // Each edit case runs in both windows, each time with a fresh harness and folder, so one
    // case's saved file cannot leak into the next.
    for (const auto& c : testing_support::ListEditCases()) {
      for (const char* window : {"Form4", "Form2"}) {
        WindowHarness h;
        h.WriteStartFiles();
        const std::string file = window == std::string("Form4") ? "group.txt" : "ma1.txt";
        testing_support::WriteBytes(h.dir.path() / file, c.bytes);
        // The settings name group.txt even for the Form2 run; there the students file does not
        // exist.
        WriteStudentsSettings(h, "group.txt", "ИВТ-21");
        h.Open();
        QMainWindow* w = ListWindow(h, window);
        EditLine(w, static_cast<int>(c.line), QString::fromStdString(c.text));
        w->close();
        QVERIFY2(h.Read(file) == c.expected, (std::string(c.name) + " in " + window).c_str());
      }
    }
  }

  void AUtf8ListWithAStrayByteShowsItsLettersIntact() {
    WindowHarness h;
    h.WriteStartFiles();
    // The file is UTF-8 apart from one byte that is not valid UTF-8 at the end of the third line.
    testing_support::WriteBytes(h.dir.path() / "group.txt", "ИВТ-21\nИванов\nПетров\xFF\n");
    WriteStudentsSettings(h, "group.txt", "ИВТ-21");
    h.Open();
    // The other letters stay intact and the stray byte shows as one more letter on its line, while
    // the earlier lines stay as they were.
    QCOMPARE(Memo(ListWindow(h, "Form4"))->toPlainText(), QString("ИВТ-21\nИванов\nПетровя"));
    QCOMPARE(h.s->StudentNames[2], std::string("Иванов"));
  }

  // A list typed into the students window without a file of its own is saved when the window
  // closes, and the settings keep its name: the names are there after a restart.
  void ATypedStudentsListIsSavedAndThereAfterARestart() {
    WindowHarness h;
    h.WriteStartFiles();
    // An unrelated students.txt is already there, so the typed list must go to students2.txt and
    // leave that file alone.
    h.WriteFile("students.txt", {"someone else's list"});
    h.Open();
    h.Action("NameMenu")->trigger();
    QMainWindow* w = ListWindow(h, "Form4");
    Type(w, "ИВТ-21\nИванов\nПетров");
    w->close();
    QCOMPARE(h.s->StudentsFileName, std::string("students2.txt"));
    QCOMPARE(h.Read("students2.txt"), Cp1251Lines({"ИВТ-21", "Иванов", "Петров"}));
    QCOMPARE(h.Read("students.txt"), Cp1251Lines({"someone else's list"}));
    QCOMPARE(w->windowTitle(), QString("students2.txt"));
    QCOMPARE(h.window->windowTitle(), QString("students students2.txt"));
    h.window->close();

    WindowHarness again;
    // The second harness reuses the first one's folder and so reads the settings saved when the
    // window closed.
    again.RestartFrom(h);
    again.Open();
    QVERIFY(again.platform.messages.empty());
    QVERIFY(again.s->StudentsMode);
    QCOMPARE(again.s->StudentLineCount, 3);
    QCOMPARE(again.s->StudentNames[3], std::string("Петров"));
    QCOMPARE(Memo(ListWindow(again, "Form4"))->toPlainText(), QString("ИВТ-21\nИванов\nПетров"));
  }

  void ColloquiumListIsParsedWhenItsWindowCloses() {
    WindowHarness h;
    h.WriteStartFiles();
    // "###" starts a new group and "***" ends the list, so the line after it is dropped: two
    // groups, {"a","b"} and {"c"}.
    h.WriteFile("colloquium.txt", {"a", "b", "###", "c", "***", "ignored"});
    h.Open();
    // The second radio item and N14 make the colloquium window reachable; VPRK then loads the file
    // through the next queued dialog answer.
    h.Find<QRadioButton>("RG1Item2")->click();
    h.Action("N14")->trigger();
    QMainWindow* w = ListWindow(h, "Form5");
    QVERIFY(w->isVisible());
    h.platform.dialog_answers.push_back(h.dir.path() / "colloquium.txt");
    w->findChild<QAction*>("VPRK")->trigger();
    w->close();
    QCOMPARE(h.s->ColloquiumGroupCount, 2);
    QCOMPARE(h.s->ColloquiumQuestions,
             (std::vector<std::vector<std::string>>{{"a", "b"}, {"c"}}));
  }

  void ClosingTheMainWindowSavesAnOpenListWindow() {
    WindowHarness h;
    h.WriteStartFiles();
    h.Open();
    // Shows the action first, as the menu would have to, before opening the second list's window.
    h.Action("vpr2")->setVisible(true);
    h.Action("vpr2")->trigger();
    Type(ListWindow(h, "Form3"), "Несохранённый");
    // Closing the main window must save the still-open list window, and the count then becomes 1.
    h.window->close();
    QCOMPARE(h.Read("ma2.txt"), Cp1251Lines({"Несохранённый"}));
    QCOMPARE(h.s->QuestionCount2, 1);
  }

  // A list file the window refuses (far longer than any list) is told, and closing the
  // window does not replace it with the empty memo.
  void ARefusedListFileIsNotReplacedByTheEmptyMemo() {
    WindowHarness h;
    h.WriteStartFiles();
    std::string many;
    // Twelve thousand lines is far more than any list can hold.
    for (int i = 1; i <= 12000; ++i) many += "Q" + std::to_string(i) + "\r\n";
    testing_support::WriteBytes(h.dir.path() / "ma1.txt", many);
    testing_support::WriteBytes(h.dir.path() / "big.txt", many);
    WriteStudentsSettings(h, "big.txt", "Group");
    h.Open();
    // The start-up takes ma1.txt's first 50 questions (told); both windows refuse their file.
    QCOMPARE(h.platform.messages.size(), std::size_t{3});
    QCOMPARE(h.s->QuestionCount1, 50);
    for (const char* name : {"Form2", "Form4"}) {
      QMainWindow* w = ListWindow(h, name);
      // The window is shown and then closed so that its closing save runs; the files must keep
      // their bytes and the count its 50.
      w->show();
      w->close();
    }
    QCOMPARE(h.Read("ma1.txt"), many);
    QCOMPARE(h.Read("big.txt"), many);
    QCOMPARE(h.s->QuestionCount1, 50);
  }
};

}  // namespace

// Runs every private slot of the test object through the shared runner and returns that runner's
// exit status.
int RunListWindowsTests(int argc, char** argv) {
  ListWindowsTest tests;
  return RunTestObject(tests, argc, argv);
}

#include "list_windows_test.moc"
