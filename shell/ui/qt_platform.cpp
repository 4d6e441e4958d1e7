/*
 * Implements the shell's Platform on Qt: modal message boxes and an open-file dialog, program
 * launching, the screen size, a locale-formatted date and random numbers. A program name is
 * resolved first, by a PATH lookup or by checking an executable file at the given path. It is then
 * started with the system environment plus the extra variables, in the given folder or the current
 * one. StartProgram detaches and forgets the process. StartProgramAndNotify keeps a QProcess owned
 * by the application object and lists it in watched_, so that the destructor can cut its signals
 * and no end notice runs after the platform is gone.
 */
#include "shell/ui/qt_platform.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScreen>
#include <QStandardPaths>
#include <QStringList>

namespace shell::ui {

namespace {

QString ToQString(const std::string& s) { return QString::fromStdString(s); }

QString ToQString(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// A program named without a folder is looked up on PATH; one with a folder must exist and be
// executable. Anything else is "not found", as the messages of the TeX menu tell it.
QString ResolveProgram(const std::string& program) {
  const QString name = ToQString(program);
  if (name.isEmpty()) return {};
  if (!name.contains('/')) return QStandardPaths::findExecutable(name);
  const QFileInfo info(name);
  return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

QStringList ToArguments(const std::vector<std::string>& args) {
  QStringList list;
  for (const auto& a : args) list << ToQString(a);
  return list;
}

QProcessEnvironment Environment(const std::vector<std::pair<std::string, std::string>>& extra) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, value] : extra) env.insert(ToQString(name), ToQString(value));
  return env;
}

QString WorkingDirectory(const std::filesystem::path& dir) {
  return dir.empty() ? QDir::currentPath() : ToQString(dir);
}

}  // namespace

// Pairs of "description|patterns" become Qt filters. For example, "Text
// (*.txt)|*.txt;*.doc|All|*.*" gives "Text (*.txt *.doc);;All (*)": the text from the first
// parenthesis on is dropped, the patterns are joined by blanks, and "*.*" becomes "*".
QString QtFileFilter(const std::string& filter) {
  const QStringList parts = ToQString(filter).split('|');
  QStringList filters;
  // Only whole pairs are taken here, so an odd last part never reads past the end.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype paren = description.indexOf('(');
    if (paren >= 0) description = description.left(paren);
    description = description.trimmed();
    QStringList patterns = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& p : patterns) {
      p = p.trimmed();
      if (p == "*.*") p = "*";
    }
    filters << description + " (" + patterns.join(' ') + ")";
  }
  // A lone last part, with no patterns after it, is passed on unchanged.
  if (parts.size() % 2 == 1 && !parts.back().isEmpty()) filters << parts.back();
  return filters.join(";;");
}

// The generator is seeded from the clock's tick count, which is cast down to the generator's
// result type, so each run draws a different sequence.
QtPlatform::QtPlatform(std::filesystem::path dialog_dir)
    : dialog_dir_(std::move(dialog_dir)),
      generator_(static_cast<std::mt19937::result_type>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

QtPlatform::~QtPlatform() {
  // A QPointer is null once its process has been deleted after reporting, so only live processes
  // are disconnected.
  for (const QPointer<QProcess>& process : watched_) {
    if (process) QObject::disconnect(process, nullptr, nullptr, nullptr);
  }
}

void QtPlatform::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                  ToQString(text), QMessageBox::Ok, parent_);
  // exec blocks in a local event loop until the box is closed.
  box.exec();
}

bool QtPlatform::AskYesNo(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QGuiApplication::applicationDisplayName(),
                  ToQString(text), QMessageBox::Yes | QMessageBox::No, parent_);
  // No is the default, so pressing Enter does not confirm by accident.
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

std::optional<std::filesystem::path> QtPlatform::OpenFileDialog(const std::string& filter) {
  const QString chosen =
      QFileDialog::getOpenFileName(parent_, QString(), ToQString(dialog_dir_), QtFileFilter(filter));
  // A cancelled dialog returns an empty name, which becomes nullopt.
  if (chosen.isEmpty()) return std::nullopt;
  return std::filesystem::path(chosen.toStdString());
}

StartResult QtPlatform::StartProgram(const std::string& program,
                                     const std::vector<std::string>& args,
                                     const std::vector<std::pair<std::string, std::string>>& extra_env,
                                     const std::filesystem::path& working_dir) {
  const QString resolved = ResolveProgram(program);
  if (resolved.isEmpty()) return StartResult::kNotFound;
  QProcess process;
  process.setProgram(resolved);
  process.setArguments(ToArguments(args));
  process.setProcessEnvironment(Environment(extra_env));
  process.setWorkingDirectory(WorkingDirectory(working_dir));
  // The local QProcess only carries the settings; the detached program outlives it. A failed start
  // is reported as not found, like a program that does not resolve.
  return process.startDetached() ? StartResult::kStarted : StartResult::kNotFound;
}

std::optional<StartResult> QtPlatform::StartProgramAndNotify(
    const std::string& program, const std::vector<std::string>& args,
    const std::vector<std::pair<std::string, std::string>>& extra_env,
    const std::filesystem::path& working_dir, ProgramEndNotice on_finished) {
  const QString resolved = ResolveProgram(program);
  if (resolved.isEmpty()) return StartResult::kNotFound;
  // Owned by the application, so that a program still running when the window goes is
  // not left without its watcher; deleted once it has been reported.
  auto* process = new QProcess(QCoreApplication::instance());
  process->setProgram(resolved);
  process->setArguments(ToArguments(args));
  process->setProcessEnvironment(Environment(extra_env));
  process->setWorkingDirectory(WorkingDirectory(working_dir));
  // The output is read as it comes, so that the program never waits on a full pipe; its
  // beginning goes with the end notice (dvips and Ghostscript tell their errors there).
  process->setProcessChannelMode(QProcess::MergedChannels);
  // The buffer is shared by both handlers, so output read earlier is still there when the end is
  // reported.
  auto output = std::make_shared<std::string>();
  QObject::connect(process, &QProcess::readyReadStandardOutput, process, [process, output] {
    const QByteArray bytes = process->readAllStandardOutput();
    // Reading continues past the limit so that the pipe keeps draining, but the extra bytes are
    // dropped. With limit minus 10 bytes held and 100 arriving, only 10 are kept.
    if (output->size() < kProgramOutputLimit) {
      output->append(bytes.constData(),
                     std::min<std::size_t>(static_cast<std::size_t>(bytes.size()),
                                           kProgramOutputLimit - output->size()));
    }
  });
  QObject::connect(process, &QProcess::finished, process,
                   [process, on_finished, output](int exit_code, QProcess::ExitStatus status) {
                     // deleteLater defers the deletion to the event loop, so reading the rest of
                     // the output below still uses a live object.
                     process->deleteLater();
                     const QByteArray rest = process->readAllStandardOutput();
                     if (output->size() < kProgramOutputLimit) {
                       output->append(rest.constData(),
                                      std::min<std::size_t>(static_cast<std::size_t>(rest.size()),
                                                            kProgramOutputLimit - output->size()));
                     }
                     if (on_finished) {
                       // Success means a normal exit with code 0; a crash or any nonzero code
                       // counts as failure.
                       on_finished(status == QProcess::NormalExit && exit_code == 0, *output);
                     }
                   });
  QObject::connect(process, &QProcess::errorOccurred, process,
                   [process, on_finished](QProcess::ProcessError error) {
                     // A crash is reported through finished as well.
                     if (error != QProcess::FailedToStart) return;
                     // finished never comes for a program that failed to start, so the process is
                     // deleted and the failure is reported here, with no output.
                     process->deleteLater();
                     if (on_finished) on_finished(false, std::string());
                   });
  // Entries whose processes are already deleted are pruned first, so the list does not grow with
  // every run.
  std::erase_if(watched_, [](const QPointer<QProcess>& p) { return p.isNull(); });
  watched_.emplace_back(process);
  process->start();
  // A later start failure reaches the caller through on_finished, not through this result.
  return StartResult::kStarted;
}

std::pair<int, int> QtPlatform::ScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // With no primary screen, a fixed 1280×1024 is assumed.
  if (screen == nullptr) return {1280, 1024};
  const QSize size = screen->size();
  return {size.width(), size.height()};
}

std::string QtPlatform::ShortDate() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

int QtPlatform::RandomInt(int n) {
  // For n of 1 or less the result is 0, which avoids building a distribution whose upper bound is
  // below 0.
  if (n <= 1) return 0;
  std::uniform_int_distribution<int> draw(0, n - 1);
  return draw(generator_);
}

}  // namespace shell::ui
