/*
 * Keeps the colloquium question list in step between a memo, the list file in the start directory
 * and the run. The constructor reads the file when it exists, and "File" puts another file's text
 * into the memo. CopyToRun, called on every close, parses the memo's lines into s_ and
 * session.ColloquiumList each time, but writes the file only when the memo was modified.
 */
#include "shell/ui/colloquium_window.h"

#include <system_error>

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>

#include "shell/colloquium.h"
#include "shell/ui/memo_lines.h"

namespace shell::ui {

ColloquiumWindow::ColloquiumWindow(SharedState& s, ShellSession& session, Platform& platform,
                                   QWidget* parent)
    : QMainWindow(parent), s_(s), session_(session), platform_(platform) {
  setObjectName("Form5");
  setWindowTitle("Colloquium");
  memo_ = new QPlainTextEdit(this);
  memo_->setObjectName("Memo1");
  setCentralWidget(memo_);
  resize(640, 480);
  auto* file = new QAction("File", this);
  file->setObjectName("VPRK");
  connect(file, &QAction::triggered, this, &ColloquiumWindow::LoadFile);
  menuBar()->addAction(file);

  std::error_code ec;
  // A missing file, or one whose existence cannot be checked, leaves the memo, file_ and
  // session.ColloquiumList empty.
  if (!std::filesystem::exists(ListPath(), ec)) return;
  if (auto kept = LoadListFile(platform_, ListPath())) {
    file_ = std::move(*kept);
    shown_ = SetMemoLines(*memo_, file_.lines);
    // The text just read is no edit: a close without typing parses the list but does not rewrite
    // the file.
    memo_->document()->setModified(false);
    session_.ColloquiumList = file_.lines;
    ParseColloquiumList(s_, file_.lines);
  }
}

std::filesystem::path ColloquiumWindow::ListPath() const {
  return session_.StartDirectory / kColloquiumListFile;
}

void ColloquiumWindow::LoadFile() {
  const auto chosen = platform_.OpenFileDialog("Text files (*.txt)|*.txt|All files (*.*)|*.*");
  if (!chosen) return;
  if (auto file = LoadListFile(platform_, *chosen)) {
    // The list file takes the chosen file's text, in the chosen file's form.
    file_ = std::move(*file);
    shown_ = SetMemoLines(*memo_, file_.lines);
    // Marked modified although nothing was typed, so that the next CopyToRun saves the loaded text
    // as the list file.
    memo_->document()->setModified(true);
  }
}

void ColloquiumWindow::CopyToRun() {
  const std::vector<std::string> edited = MemoLines(*memo_);
  // EditListFile works the edited memo lines against file_ and shown_; the run gets its lines
  // whether or not anything changed.
  const std::vector<std::string> lines = EditListFile(file_, shown_, edited).lines;
  session_.ColloquiumList = lines;
  ParseColloquiumList(s_, lines);
  if (!memo_->document()->isModified()) return;
  if (auto saved = SaveEditedListFile(platform_, ListPath(), file_, shown_, edited)) {
    file_ = std::move(*saved);
    // After a save the memo's lines become the reference for the next edit. When
    // SaveEditedListFile gives nothing, file_, shown_ and the modified flag stay as they were, so
    // the next call tries to save again.
    shown_ = edited;
    memo_->document()->setModified(false);
  }
}

void ColloquiumWindow::closeEvent(QCloseEvent* event) {
  // Every close parses the list, so a Start after closing the window uses what the memo showed.
  CopyToRun();
  event->accept();
}

}  // namespace shell::ui
