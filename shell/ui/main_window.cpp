/*
 * Builds the program's main window and ties its controls to the shared run state s_ and to the
 * session. The constructor creates the run panel, the nine subject tabs, the status line and the
 * menus. StartUp then fills the controls from the saved settings, and only after that does
 * ConnectControls attach their value handlers. Start copies what the controls show into s_, calls
 * shell::Start and offers the TeX menu items. SwitchMode decides which controls each document mode
 * shows and swaps students mode in and out around the colloquium. Closing saves the settings once,
 * through SaveOnClose.
 */
#include "shell/ui/main_window.h"

#include <algorithm>
#include <string>
#include <system_error>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QPointer>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include "shell/dispatch.h"
#include "shell/external_programs.h"
#include "shell/list_files.h"
#include "shell/parameter_file_update.h"
#include "shell/start_up.h"
#include "shell/settings.h"
#include "shell/student_names.h"
#include "shell/tickets.h"
#include "shell/variant_parameters.h"
#include "shell/ui/colloquium_window.h"
#include "shell/ui/question_list_window.h"
#include "shell/ui/students_window.h"

#ifndef TARBEL_VERSION
// The version ShowAbout prints when the build defines none.
#define TARBEL_VERSION "0.1"
#endif

namespace shell::ui {

namespace {

constexpr const char* kProgramTitle = "Tarbel";

// Help texts, each shown in a message box by its item of the Help menu built in CreateMenus.
constexpr const char* kHelp1 =
    " The program creates files terms of problems in mathematics and mechanics with answers in "
    "a format LaTex. You can select the number of cases, the initial number and variant. Set "
    "performs a random number generator. Set file is written to the directory corresponding to "
    "the number of the problem. In the \"examination tickets\" are tickets to two questions and "
    "problems. The program is designed for teachers in relation to distance forms of education. "
    "Sets of tasks can be used for the tests, especially in large groups of students.";
constexpr const char* kHelp2 =
    " Clicking Start (F2) writes the document into the start directory and starts latex on it: "
    "a problem set is named after the problem, the tab letter, the set and the level letter "
    "(o12a7C.tex: answers on, problem 12 of Analysis, set 7, Level 3), the tickets are mathA.tex "
    "to mathJ.tex, the colloquium sets vprA.tex to vprJ.tex; the answers are in otv/. The .tex "
    "file can be edited with any text editor and typeset again with latex.";
constexpr const char* kHelp3 =
    "latex makes the .dvi file from the .tex file the Start button wrote; the program starts it "
    "after every Start (there is no separate button). The \"Yap\" menu item shows the .dvi file "
    "with xdvi.";
constexpr const char* kHelp4 =
    "The \"Yap\" menu item (F7) shows the .dvi file of the last document with xdvi, where it can "
    "be read and printed.";
constexpr const char* kHelp5 =
    "\"Ps\" converts the .dvi file into PostScript on A4 with dvips; \"GsView\" shows it with "
    "the PostScript viewer (gv, chosen under Options), \"PDF\" makes a PDF of it with "
    "Ghostscript, and \"SuperPDF\" does both steps, PostScript and then PDF.";
constexpr const char* kHelp6 =
    "You can select individual (list) jobs, set the margins between the individual cards, cancel "
    "the print answers";
constexpr const char* kHelp7 =
    "With \"Individual tasks\" on, every variant carries the name of a student from the list. "
    "The list can be edited or loaded from any text file in the \"Students\" window; its first "
    "line is the group's name, each further line one student. The number of variants is the "
    "number of students (up to 40).";

// The range is set before the value: the default QSpinBox range is 0..99, so setting the value
// first would clamp it, e.g. a set number of 1000.
QSpinBox* NewSpin(QWidget* parent, const char* name, int lo, int hi, int value) {
  auto* spin = new QSpinBox(parent);
  spin->setObjectName(name);
  spin->setRange(lo, hi);
  spin->setValue(value);
  return spin;
}

QLabel* NewLabel(QWidget* parent, const char* name, const char* text) {
  // fromUtf8 lets label texts carry Cyrillic, such as "Вуз".
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setObjectName(name);
  return label;
}

}  // namespace

MainWindow::MainWindow(SharedState& s, ShellSession& session, Platform& platform, QWidget* parent)
    : QMainWindow(parent), s_(s), session_(session), platform_(platform) {
  setObjectName("Form1");
  CreateControls();
  CreateStatusLine();
  CreateStudentsSummary();
  CreateMenus();
  // StartUp fills the spin boxes, lists and fields before ConnectControls, so filling them writes
  // nothing back into s_ or the session through their change handlers.
  StartUp();
  ConnectControls();
  // The list windows are parented to this window, yet each is a top-level window of its own; the
  // Show* menu slots bring them up.
  CreateListWindows();
  // Every key reaches the window's own handler first (Q ends the program).
  qApp->installEventFilter(this);
}

MainWindow::~MainWindow() {
  // The session outlives the window: clearing the status callback leaves it no reference to this
  // window's status bar.
  session_.Status = {};
  // The children are destroyed after this destructor, by ~QWidget: their last signals (the
  // date field losing its focus, the application's focus change) would reach a window that
  // is no longer a MainWindow.
  qApp->removeEventFilter(this);
  disconnect(qApp, nullptr, this, nullptr);
  // Also each child's connections to this window, e.g. the date field's editingFinished and the
  // lists' currentRowChanged.
  for (QObject* child : findChildren<QObject*>()) disconnect(child, nullptr, this, nullptr);
}

void MainWindow::CreateControls() {
  auto* central = new QWidget(this);
  auto* row = new QHBoxLayout(central);
  // The lists take the width the run controls leave, at least the computed tab control
  // width, so that all nine tab captions show side by side on the usual screens.
  row->addWidget(CreateRunPanel(), 0);
  CreateTabs();
  // Stretch 1 gives the tabs all width the run panel (stretch 0) does not take.
  row->addWidget(pages_, 1);
  setCentralWidget(central);
}

void MainWindow::CreateStudentsSummary() {
  // What the last students-mode Start took from the list stays in sight while the TeX
  // programs' reports come and go.
  students_summary_ = new QLabel(statusBar());
  students_summary_->setObjectName("StudentsSummary");
  statusBar()->addPermanentWidget(students_summary_);
}

void MainWindow::CreateStatusLine() {
  statusBar()->setObjectName("StatusLine");
  // What a Start or a TeX command made: the programs end after the window may have gone.
  QPointer<QStatusBar> line = statusBar();
  // The QPointer goes null when the status bar is destroyed, so a report arriving later is dropped
  // and no deleted widget is touched.
  session_.Status = [line](const std::string& text) {
    if (line) line->showMessage(QString::fromStdString(text));
  };
}

QWidget* MainWindow::CreateRunPanel() {
  auto* panel = new QWidget(this);
  auto* grid = new QGridLayout(panel);
  int r = 0;
  // Label in column 0, field in column 1; r is the next free grid row, shared by both lambdas and
  // by the group box and button placed directly.
  auto add = [&](QLabel* label, QWidget* field) {
    grid->addWidget(label, r, 0);
    grid->addWidget(field, r, 1, Qt::AlignLeft);
    ++r;
  };
  // The wide fields stand below their labels, leaving the lists their width.
  auto add_below = [&](QLabel* label, QWidget* field) {
    // Takes two rows, each spanning both columns.
    grid->addWidget(label, r++, 0, 1, 2);
    grid->addWidget(field, r++, 0, 1, 2, Qt::AlignLeft);
  };
  label_n0_ = NewLabel(panel, "Label_N0", "Starting number");
  spin_nfirst_ = NewSpin(panel, "SpinNfirst", 1, 1000, 1);
  add(label_n0_, spin_nfirst_);
  label_nvar_ = NewLabel(panel, "LabelNvar", "Number of problems");
  // The upper bound 40 is kTicketsPerFile, the most tickets the ticket run accepts.
  spin_nvar_ = NewSpin(panel, "SpinN_var", 1, 40, 1);
  add(label_nvar_, spin_nvar_);
  label3_ = NewLabel(panel, "Label3", "Set number");
  spin_edit3_ = NewSpin(panel, "SpinEdit3", 1, 10000, 1);
  add(label3_, spin_edit3_);
  label9_ = NewLabel(panel, "Label9", "Set of questions");
  // This number ends the name of the ticket question file, dat/b_<count1>_<count2>.<number>.
  spin_edit4_ = NewSpin(panel, "SpinEdit4", 0, 99, 0);
  add(label9_, spin_edit4_);
  label_uroven_ = NewLabel(panel, "LabelUroven", "Level");
  spin_uroven_ = NewSpin(panel, "SpinUroven", 1, 10, 1);
  spin_uroven_->setToolTip(QString::fromUtf8("1 - простейшие задачи"));
  add(label_uroven_, spin_uroven_);

  rg1_ = new QGroupBox(panel);
  rg1_->setObjectName("RG1");
  // Made with rg1_ as parent, this becomes rg1_'s layout, which StartUp fills with the three radio
  // buttons.
  new QVBoxLayout(rg1_);
  // StartUp adds the buttons with ids 0..2, the DocumentMode values.
  rg1_buttons_ = new QButtonGroup(rg1_);
  grid->addWidget(rg1_, r++, 0, 1, 2);

  labdata_ = NewLabel(panel, "Labdata", "Date");
  edit_data_ = new QLineEdit(panel);
  edit_data_->setObjectName("EditData");
  add_below(labdata_, edit_data_);
  label6_ = NewLabel(panel, "Label6", "Вуз");
  vuz_ = new QComboBox(panel);
  vuz_->setObjectName("VuzComboBox");
  vuz_->setEditable(true);
  add_below(label6_, vuz_);
  label7_ = NewLabel(panel, "Label7", "Department");
  kaf_ = new QComboBox(panel);
  kaf_->setObjectName("KafComboBox");
  kaf_->setEditable(true);
  add_below(label7_, kaf_);

  button_del_ = new QPushButton("Update File", panel);
  button_del_->setObjectName("ButtonDeL");
  grid->addWidget(button_del_, r++, 0, 1, 2, Qt::AlignLeft);
  // The empty stretching row keeps the controls at the top, and column 2 takes spare width so that
  // columns 0 and 1 stay compact.
  grid->setRowStretch(r, 1);
  grid->setColumnStretch(2, 1);
  return panel;
}

void MainWindow::CreateTabs() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName("PageControl1");
  // Tab k-1 shows subject k, so currentIndex()+1 is the SubjectIndex that Start and SaveOnClose
  // store.
  for (int k = 1; k <= 9; ++k) {
    auto* page = new QWidget(pages_);
    page->setObjectName(QString("TabSheet%1").arg(k));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 2, 1, 2);
    auto* list = new QListWidget(page);
    list->setObjectName(QString("ListBox%1").arg(k));
    layout->addWidget(list);
    lists_[k - 1] = list;
    const std::string_view caption = FindSubject(DefaultSubjectTable(), k)->Caption;
    // The caption is a string_view, not null-terminated, so its size is passed.
    pages_->addTab(page, QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  }
}

// A null menu puts the action on the menu bar itself. A null slot leaves the connection to the
// caller, as for Margins and Individual tasks.
QAction* MainWindow::AddAction(QMenu* menu, const QString& text, const char* name,
                               void (MainWindow::*slot)(), const QKeySequence& shortcut) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  if (!shortcut.isEmpty()) action->setShortcut(shortcut);
  if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
  if (menu != nullptr) {
    menu->addAction(action);
  } else {
    menuBar()->addAction(action);
  }
  return action;
}

QAction* MainWindow::AddHelp(QMenu* menu, const QString& text, const char* name,
                             const char* message) {
  auto* action = new QAction(text, this);
  action->setObjectName(name);
  // message points at one of the kHelp constants, which live as long as the program.
  connect(action, &QAction::triggered, this, [this, message] { platform_.ShowMessage(message); });
  menu->addAction(action);
  return action;
}

void MainWindow::CreateMenus() {
  start_ = AddAction(nullptr, "Start", "N1", &MainWindow::Start, QKeySequence(Qt::Key_F2));
  super_pdf_ = AddAction(nullptr, "SuperPDF", "N1111", &MainWindow::RunSuperPdfCommand);
  yap_ = AddAction(nullptr, "Yap", "Yap1", &MainWindow::RunDviViewerCommand,
                   QKeySequence(Qt::Key_F7));
  ps_ = AddAction(nullptr, "Ps", "Ps1", &MainWindow::RunDvipsCommand);
  pdf_ = AddAction(nullptr, "PDF", "pdf", &MainWindow::RunPdfCommand);
  gsview_ = AddAction(nullptr, "GsView", "GsView", &MainWindow::RunPsViewerCommand);
  set1_ = AddAction(nullptr, "Set 1", "vpr1", &MainWindow::ShowQuestionList1);
  set2_ = AddAction(nullptr, "Set 2", "vpr2", &MainWindow::ShowQuestionList2);

  QMenu* options = menuBar()->addMenu("Options");
  options->setObjectName("OptionsMenu");
  QAction* options_action = options->menuAction();
  options_action->setObjectName("N8");
  options_action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(options_action, &QAction::triggered, this,
          [this, options_action] { menuBar()->setActiveAction(options_action); });
  AddAction(options, "Path to GsView", "GsView1", &MainWindow::ChoosePsViewerCommand,
            QKeySequence(Qt::CTRL | Qt::Key_G));
  margins_ = AddAction(options, "Margins", "N11", nullptr, QKeySequence(Qt::CTRL | Qt::Key_P));
  margins_->setCheckable(true);
  // Start reads the check mark again, so this only keeps the session in step between Starts.
  connect(margins_, &QAction::toggled, this, [this](bool on) { session_.Margins = on; });
  individual_ = AddAction(options, "Individual tasks", "NameMenu", nullptr,
                          QKeySequence(Qt::CTRL | Qt::Key_I));
  individual_->setCheckable(true);
  // triggered, not toggled: setChecked in StartUp and SwitchMode does not run ToggleStudentsMode;
  // only the user's choice does.
  connect(individual_, &QAction::triggered, this, &MainWindow::ToggleStudentsMode);
  answers_ = AddAction(options, "Answers", "otvmenu", &MainWindow::ToggleAnswers);
  answers_->setCheckable(true);
  ticket_problem_ = AddAction(options, "Problem in the ticket", "N12",
                              &MainWindow::ToggleTicketProblem);
  ticket_problem_->setCheckable(true);

  students_ = AddAction(nullptr, "Students", "N9", &MainWindow::ShowStudents);

  QMenu* help = menuBar()->addMenu("Help");
  help->setObjectName("HelpMenu");
  AddHelp(help, "What can the program", "N4", kHelp1);
  AddHelp(help, "Button Start", "N6", kHelp2);
  AddHelp(help, "Button Dvi", "Dvi2", kHelp3);
  AddHelp(help, "Button Yap", "Yap2", kHelp4);
  AddHelp(help, "Button Ps", "Ps2", kHelp5);
  AddHelp(help, "Button Options", "N13", kHelp6);
  AddHelp(help, "Individual tasks", "N10", kHelp7);
  AddAction(help, "Information", "N7", &MainWindow::ShowAbout);

  // Visible only in the colloquium mode (SwitchMode).
  colloquium_list_ = AddAction(nullptr, "List", "N14", &MainWindow::ShowColloquium);
}

void MainWindow::ApplyLayout(const MainWindowLayout& l) {
  QFont window_font("Arial");
  window_font.setPointSize(l.FontSize);
  setFont(window_font);
  // The tab captions one point below the window font, so that all nine stand side by side.
  QFont tab_font = window_font;
  tab_font.setItalic(true);
  // max keeps a valid point size: FontSize 1 gives tabs 1, not 0.
  tab_font.setPointSize(std::max(1, l.FontSize - 1));
  pages_->setFont(tab_font);
  // The tabs' minimum is capped by the window size: TabControlWidth 900 in an 800-wide window
  // gives 760; the height stays at least 100.
  pages_->setMinimumWidth(std::min(l.TabControlWidth, l.WindowWidth - 40));
  pages_->setMinimumHeight(std::max(100, std::min(l.TabControlHeight, l.WindowHeight - 80)));
  vuz_->setFixedWidth(l.ComboBoxWidth);
  kaf_->setFixedWidth(l.ComboBoxWidth);
  QFont list_font = window_font;
  list_font.setPointSize(std::max(1, l.ListBoxFontSize));
  list_font.setItalic(false);
  for (QListWidget* list : lists_) list->setFont(list_font);
  resize(l.WindowWidth, l.WindowHeight);
}

void MainWindow::StartUp() {
  students_->setVisible(false);
  label3_->setVisible(true);
  button_del_->setVisible(false);
  UpdateIndividualModeControls();
  margins_->setChecked(false);

  const auto [screen_width, screen_height] = platform_.ScreenSize();
  ApplyLayout(LayoutMainWindow(screen_width, screen_height));

  // The department and university rows returned here fill the two combo boxes; the selections are
  // set at the end of StartUp, once the rows are in place.
  const StartFileRows rows = shell::StartUp(s_, session_, platform_);
  for (const auto& row : rows.departments) kaf_->addItem(QString::fromStdString(row));
  for (const auto& row : rows.universities) vuz_->addItem(QString::fromStdString(row));
  spin_uroven_->setValue(session_.LevelControl);
  // Settings saved in the colloquium keep the students mode of before it.
  students_before_colloquium_ = s_.StudentsMode;
  UpdateCaption();

  // The TeX items stay hidden until a Start succeeds (Yap, Ps) or dvips has run (GsView, PDF).
  pdf_->setVisible(false);
  gsview_->setVisible(false);
  yap_->setVisible(false);
  ps_->setVisible(false);

  spin_edit4_->setValue(s_.QuestionSetNumber);
  edit_data_->setText(QString::fromStdString(s_.TicketDate));

  spin_nfirst_->setValue(s_.FirstNumber);
  spin_uroven_->setMaximum(10);
  spin_nvar_->setValue(s_.VariantCount);
  spin_edit3_->setValue(s_.SetNumber);

  const SubjectTable& table = DefaultSubjectTable();
  for (int k = 1; k <= 9; ++k) {
    for (int n = 1; n <= ProblemCount(table, k); ++n) {
      // Row n-1 of list k is problem n, hence SavedProblems[k] = row + 1 in the handlers.
      lists_[k - 1]->addItem(QString::number(n) + ". " +
                             QString::fromUtf8(ProblemTitle(table, k, n).data(),
                                               static_cast<qsizetype>(ProblemTitle(table, k, n).size())));
    }
  }

  individual_->setChecked(s_.StudentsMode);
  answers_->setChecked(s_.AnswersOn);
  ticket_problem_->setChecked(s_.TicketProblemOn);
  // A SubjectIndex outside 1..9 leaves the first tab current.
  if (s_.SubjectIndex >= 1 && s_.SubjectIndex <= 9) pages_->setCurrentIndex(s_.SubjectIndex - 1);
  // A stored 0 gives row -1: no problem selected in that list.
  for (int k = 1; k <= 9; ++k) lists_[k - 1]->setCurrentRow(s_.SavedProblems[k] - 1);

  const char* items[3] = {"Problems", "Examination Tickets", "Colloquium"};
  for (int i = 0; i < 3; ++i) {
    auto* button = new QRadioButton(items[i], rg1_);
    button->setObjectName(QString("RG1Item%1").arg(i));
    rg1_->layout()->addWidget(button);
    rg1_buttons_->addButton(button, i);
  }
  // A DocumentMode outside 0..2 finds no button and leaves none checked.
  if (QAbstractButton* selected = rg1_buttons_->button(s_.DocumentMode)) selected->setChecked(true);
  // Called directly: idClicked is not connected yet, and it comes from clicks only.
  SwitchMode(s_.DocumentMode);

  // A stored index beyond the rows read, e.g. 5 with 3 rows, gives -1: no row selected.
  kaf_->setCurrentIndex(s_.DepartmentIndex < kaf_->count() ? s_.DepartmentIndex : -1);
  vuz_->setCurrentIndex(s_.UniversityIndex < vuz_->count() ? s_.UniversityIndex : -1);
}

void MainWindow::ConnectControls() {
  connect(spin_nfirst_, &QSpinBox::valueChanged, this, [this](int v) { s_.FirstNumber = v; });
  connect(spin_nvar_, &QSpinBox::valueChanged, this, [this](int v) { s_.VariantCount = v; });
  // In the colloquium the spin box holds the number of sets, otherwise the set number; each value
  // keeps its own field.
  connect(spin_edit3_, &QSpinBox::valueChanged, this, [this](int v) {
    (in_colloquium_ ? s_.ColloquiumSetCount : s_.SetNumber) = v;
  });
  connect(spin_uroven_, &QSpinBox::valueChanged, this, [this](int v) {
    s_.Level = v;
    // Kept in the session too, since every Start takes Level from the level control.
    session_.LevelControl = v;
  });
  connect(spin_edit4_, &QSpinBox::valueChanged, this, [this](int v) {
    s_.QuestionSetNumber = v;
    // Each change reads the question file of the new set number, creating it with random questions
    // when it is missing; a failure is shown and leaves the ticket questions zeroed.
    LoadTicketQuestions(s_, platform_, session_.StartDirectory);
  });
  // editingFinished comes on Enter or on losing focus; Start and SaveOnClose read the field again
  // for a Start made while typing.
  connect(edit_data_, &QLineEdit::editingFinished, this, [this] {
    SetTicketDate(s_, edit_data_->text().toStdString());
  });
  connect(rg1_buttons_, &QButtonGroup::idClicked, this, &MainWindow::SwitchMode);
  for (int k = 1; k <= 9; ++k) {
    QListWidget* list = lists_[k - 1];
    connect(list, &QListWidget::currentRowChanged, this,
            [this, k](int row) { s_.SavedProblems[k] = row + 1; });
  }
  connect(button_del_, &QPushButton::clicked, this, &MainWindow::UpdateParameterFile);
  connect(qApp, &QApplication::focusChanged, this, &MainWindow::FocusChanged);
}

void MainWindow::CreateListWindows() {
  list1_window_ = new QuestionListWindow(1, s_, platform_, session_.StartDirectory, this);
  list2_window_ = new QuestionListWindow(2, s_, platform_, session_.StartDirectory, this);
  students_window_ = new StudentsWindow(s_, platform_, session_.StartDirectory, this);
  // The caption shows the students file, so a newly chosen file updates it.
  connect(students_window_, &StudentsWindow::StudentsFileChosen, this,
          &MainWindow::UpdateCaption);
  colloquium_window_ = new ColloquiumWindow(s_, session_, platform_, this);
}

void MainWindow::UpdateCaption() {
  // document_caption_ stays empty until a Start succeeds.
  setWindowTitle(QString::fromStdString(MainWindowCaption(s_, document_caption_)));
}

// In students mode the Start numbers from 1 with one variant per student, so the starting number
// and the count are hidden.
void MainWindow::UpdateIndividualModeControls() {
  students_->setVisible(s_.StudentsMode);
  spin_nfirst_->setVisible(!s_.StudentsMode);
  label_n0_->setVisible(!s_.StudentsMode);
  spin_nvar_->setVisible(!s_.StudentsMode);
  label_nvar_->setVisible(!s_.StudentsMode);
}

void MainWindow::SwitchMode(int mode) {
  // Brings back each list's stored selection, e.g. after the first list's extended selection in
  // tickets mode.
  for (int k = 1; k <= 9; ++k) lists_[k - 1]->setCurrentRow(s_.SavedProblems[k] - 1);
  // Cleared first, then set again below for tickets and colloquium.
  s_.TicketMode = false;
  const bool problems = mode == 0;
  const bool tickets = mode == 1;
  const bool colloquium = mode == 2;
  // The colloquium turns students mode on; leaving it gives back the mode of before, so that
  // a Start of problems is not a students set by accident. Its number of sets is a value of
  // its own: the set number of the problem sets stays as it was.
  if (colloquium && !in_colloquium_) {
    students_before_colloquium_ = s_.StudentsMode;
    s_.StudentsMode = true;
  } else if (!colloquium && in_colloquium_) {
    s_.StudentsMode = students_before_colloquium_;
  }
  // The check mark shows the mode it switches.
  individual_->setChecked(s_.StudentsMode);
  if (colloquium != in_colloquium_) {
    in_colloquium_ = colloquium;
    // Without the blocker, the valueChanged handler would write back a value the range changed,
    // e.g. a stored 0 clamped to 1.
    const QSignalBlocker blocker(spin_edit3_);
    spin_edit3_->setValue(colloquium ? s_.ColloquiumSetCount : s_.SetNumber);
  }
  // The summary describes the last Start, which no longer matches the new mode.
  students_summary_->clear();
  if (tickets || colloquium) s_.TicketMode = true;
  if (problems || tickets) {
    // Only the first tab's list takes several rows, and only in tickets mode; the colloquium
    // leaves its selection mode as it was.
    lists_[0]->setSelectionMode(tickets ? QAbstractItemView::ExtendedSelection
                                        : QAbstractItemView::SingleSelection);
  }
  // A mode outside 0..2 leaves the visibility of these controls unchanged.
  if (problems || tickets || colloquium) {
    labdata_->setVisible(tickets);
    edit_data_->setVisible(tickets);
    set1_->setVisible(tickets);
    set2_->setVisible(tickets);
    label6_->setVisible(tickets);
    label7_->setVisible(tickets);
    label9_->setVisible(tickets);
    vuz_->setVisible(tickets);
    kaf_->setVisible(tickets);
    spin_edit4_->setVisible(tickets);
    colloquium_list_->setVisible(colloquium);
    label_nvar_->setVisible(true);
    spin_nvar_->setVisible(problems);
    pages_->setVisible(!colloquium);
    spin_uroven_->setVisible(!colloquium);
    label_uroven_->setVisible(!colloquium);
    // In the colloquium the set number is the number of sets the Start writes.
    label3_->setText(colloquium ? "Number of sets" : "Set number");
    // A students-mode problem set prints the group name in place of the set number, so the field
    // is hidden.
    label3_->setVisible(problems ? !s_.StudentsMode : true);
    spin_edit3_->setVisible(problems ? !s_.StudentsMode : true);
  }
  // Runs last, so the student-dependent controls end as students mode says, whatever the block
  // above set for them.
  UpdateIndividualModeControls();
  // Set before UpdateCaption, which reads it from s_.
  s_.DocumentMode = mode;
  UpdateCaption();
}

void MainWindow::ToggleStudentsMode() {
  s_.StudentsMode = individual_->isChecked();
  // The teacher's own choice is what leaving the colloquium gives back.
  if (in_colloquium_) students_before_colloquium_ = s_.StudentsMode;
  // The students' variants are numbered from 1 by the Start itself: "Starting number" keeps
  // its value for when the option is switched off again.
  UpdateCaption();
  students_summary_->clear();
  // As in SwitchMode: only a problem set in students mode hides the set number.
  const bool set_shown = s_.DocumentMode != 0 || !s_.StudentsMode;
  label3_->setVisible(set_shown);
  spin_edit3_->setVisible(set_shown);
  students_->setVisible(s_.StudentsMode);
  UpdateIndividualModeControls();
}

void MainWindow::ToggleAnswers() { s_.AnswersOn = answers_->isChecked(); }

void MainWindow::ToggleTicketProblem() { s_.TicketProblemOn = ticket_problem_->isChecked(); }

void MainWindow::Start() {
  // Shown from the first students-mode Start on; nothing in this window hides it again.
  if (s_.StudentsMode) button_del_->setVisible(true);
  s_.SubjectIndex = pages_->currentIndex() + 1;
  // What the controls show is what the Start uses, whatever was toggled since.
  s_.FirstNumber = spin_nfirst_->value();
  s_.VariantCount = spin_nvar_->value();
  (in_colloquium_ ? s_.ColloquiumSetCount : s_.SetNumber) = spin_edit3_->value();
  // In tickets mode a university or department typed into its box is kept as a row of kaf.txt or
  // vuz.txt before the Start.
  if (s_.DocumentMode == 1) KeepTypedRows();
  // The lists as their windows show them now, group and names from the same list.
  if (s_.DocumentMode == 2) {
    colloquium_window_->CopyToRun();
  } else if (s_.StudentsMode) {
    students_window_->CopyToRun();
  }
  s_.DepartmentName = kaf_->currentText().toStdString();
  s_.UniversityName = vuz_->currentText().toStdString();
  // Read again here: F2 pressed while typing in the date field comes before its editingFinished.
  SetTicketDate(s_, edit_data_->text().toStdString());
  session_.LevelControl = spin_uroven_->value();
  session_.Margins = margins_->isChecked();
  // The ticket run's problem is the selected row as well; the shell reads it only for sets.
  ReadSelectedProblem(s_);
  // A failed Start has been told; the TeX menu must not offer a document that was not made.
  if (!shell::Start(s_, session_, platform_)) return;
  yap_->setVisible(true);
  ps_->setVisible(true);
  // Names the written document in the window caption from now on.
  document_caption_ = WrittenDocumentCaption(s_, session_.StartDirectory);
  UpdateCaption();
  // A list without a group line gives its first student as the group: the teacher sees which
  // line was taken before handing the set out.
  students_summary_->setText(s_.StudentsMode && s_.DocumentMode != 2
                                 ? QString::fromStdString(StudentsListSummary(s_))
                                 : QString());
}

void MainWindow::UpdateParameterFile() {
  UpdateCaption();
  shell::UpdateParameterFile(s_, platform_);
}

void MainWindow::KeepTypedRows() {
  const auto keep = [this](QComboBox* box, const char* file) {
    std::vector<std::string> rows;
    for (int i = 0; i < box->count(); ++i) rows.push_back(box->itemText(i).toStdString());
    const std::string typed = box->currentText().toStdString();
    // Text that equals the selected row is already kept: nothing to do.
    if (box->currentIndex() >= 0 && box->itemText(box->currentIndex()) == box->currentText()) return;
    int index = -1;
    const std::vector<std::string> kept =
        KeepTypedComboRow(platform_, session_.StartDirectory / file, rows, typed, index);
    // KeepTypedComboRow gives index -1 when it keeps nothing; otherwise the box is refilled from
    // the rows it returns, and index selects one of them.
    if (index < 0) return;
    box->clear();
    for (const auto& row : kept) box->addItem(QString::fromStdString(row));
    box->setCurrentIndex(index);
  };
  keep(kaf_, "kaf.txt");
  keep(vuz_, "vuz.txt");
}

void MainWindow::RunDviViewerCommand() { RunDviViewer(s_, platform_, session_.StartDirectory); }

void MainWindow::RunDvipsCommand() {
  RunDvips(s_, platform_, session_.Tex, session_.StartDirectory, session_.Status);
  // The PostScript file made by dvips is what GsView shows and PDF converts.
  gsview_->setVisible(true);
  pdf_->setVisible(true);
}

void MainWindow::RunPdfCommand() {
  // s_.OutputName is the name of the last document written.
  RunGhostscript(platform_, session_.Tex, session_.StartDirectory, s_.OutputName, session_.Status);
}

void MainWindow::RunPsViewerCommand() { RunPsViewer(s_, platform_, session_.StartDirectory); }

void MainWindow::RunSuperPdfCommand() {
  RunSuperPdf(s_, platform_, session_.Tex, session_.StartDirectory, session_.Status);
}

void MainWindow::ChoosePsViewerCommand() { ChoosePsViewer(s_, platform_); }

void MainWindow::ShowAbout() {
  platform_.ShowMessage(std::string(kProgramTitle) + " " + TARBEL_VERSION +
                        "\nIndividual assignments in mathematics and mechanics, written as "
                        "LaTeX documents with their answers.");
}

void MainWindow::ShowQuestionList1() { list1_window_->show(); }

void MainWindow::ShowQuestionList2() { list2_window_->show(); }

void MainWindow::ShowStudents() { students_window_->show(); }

void MainWindow::ShowColloquium() { colloquium_window_->show(); }

void MainWindow::FocusChanged(QWidget* old, QWidget* now) {
  // Only focus moving into the subject lists from outside counts; moving between the lists changes
  // nothing.
  const bool was_inside = old != nullptr && pages_->isAncestorOf(old);
  const bool is_inside = now != nullptr && pages_->isAncestorOf(now);
  if (is_inside && !was_inside) {
    yap_->setVisible(false);
    UpdateIndividualModeControls();
  }
}

bool MainWindow::IsTextField(QWidget* w) const {
  // Walks up to this window, so a child of a spin box or an editable combo box counts as its text
  // field.
  for (; w != nullptr && w != this; w = w->parentWidget()) {
    if (qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QAbstractSpinBox*>(w) != nullptr ||
        qobject_cast<QComboBox*>(w) != nullptr || qobject_cast<QTextEdit*>(w) != nullptr ||
        qobject_cast<QPlainTextEdit*>(w) != nullptr) {
      return true;
    }
  }
  return false;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // The filter is installed on the whole application: only key presses inside this window count,
    // not those in the list windows, which are windows of their own.
    if (widget != nullptr && (widget == this || isAncestorOf(widget)) &&
        widget->window() == this) {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Q with no modifier, or only Shift or keypad, qualifies: "q" and "Q", but not Ctrl+Q.
      const bool plain_q = key->key() == Qt::Key_Q &&
                           (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
      QWidget* focus = focusWidget() != nullptr ? focusWidget() : widget;
      if (plain_q && !IsTextField(focus)) {
        close();
        // true consumes the key, so it reaches no other handler.
        return true;
      }
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::SaveOnClose() {
  // saved_ makes the save run at most once per window, however many close events arrive.
  if (saved_) return;
  saved_ = true;
  // Edits in a list window that is still open are not lost with the program.
  for (QMainWindow* w : std::initializer_list<QMainWindow*>{list1_window_, list2_window_,
                                                           students_window_, colloquium_window_}) {
    // Closing a visible list window runs its own close handler, e.g. ColloquiumWindow's CopyToRun,
    // which may write its list file.
    if (w != nullptr && w->isVisible()) w->close();
  }
  SetTicketDate(s_, edit_data_->text().toStdString());
  // A folder that cannot be written was told at start-up; nothing is saved in it.
  if (!session_.StartDirectoryWritable) return;
  KeepTypedRows();
  SaveQuestionIndexFile(s_, platform_);
  // -1 (text typed, no row selected) leaves the stored index as it was.
  if (kaf_->currentIndex() >= 0) s_.DepartmentIndex = kaf_->currentIndex();
  if (vuz_->currentIndex() >= 0) s_.UniversityIndex = vuz_->currentIndex();
  s_.SubjectIndex = pages_->currentIndex() + 1;
  s_.Level = spin_uroven_->value();
  // In the colloquium students mode is on for the colloquium only.
  const bool students = in_colloquium_ ? students_before_colloquium_ : s_.StudentsMode;
  // Students mode and answers are passed as 1 or 0.
  SaveSettings(s_, platform_, session_.StartDirectory, students ? 1 : 0, s_.AnswersOn ? 1 : 0);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  SaveOnClose();
  event->accept();
}

}  // namespace shell::ui
