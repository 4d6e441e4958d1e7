#include "shell/external_programs.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "shell/list_files.h"
#include "toolkit/cp1251.h"
#include "toolkit/errors.h"

namespace shell {

namespace {

using Env = std::vector<std::pair<std::string, std::string>>;
using Path = std::filesystem::path;

// The messages break their lines where the original had a carriage return.
constexpr const char* kLineBreak = "\n";
// A log holds far fewer lines; the cap only bounds the reading of a file that is no log.
constexpr int kMaxLogLines = 200000;

const std::string kDvipsNotFound = std::string("A conversion program  ") + kLineBreak +
                                   " dvips was not found ";

StartResult Start(Platform& platform, const std::string& program,
                  const std::vector<std::string>& args, const Env& env, const Path& start_dir,
                  const std::string& not_found) {
  const StartResult result = platform.StartProgram(program, args, env, start_dir);
  if (result == StartResult::kNotFound) platform.ShowMessage(not_found);
  return result;
}

// The viewers read the document in the start folder: through kpathsea (xdvi's figure
// files) they too may open no file by an absolute or ../ path.
const Env kViewerEnvironment = {{"openin_any", "p"}, {"openout_any", "p"}};

void Tell(const StatusReport& status, const std::string& text) {
  if (status) status(text);
}

// A folder of one TeX program's run under the system's temporary folder, readable by this
// user only, removed with everything in it when the last holder lets it go: the program sees
// copies of the files it needs and nothing of the start folder.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::random_device seed;
    std::error_code ec;
    const Path base = std::filesystem::temp_directory_path(ec);
    if (ec) throw toolkit::IoError("Cannot find the temporary folder: " + ec.message());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const Path candidate = base / ("tarbel-tex-" + std::to_string(seed()));
      if (std::filesystem::create_directory(candidate, ec)) {
        path_ = candidate;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace, ec);
        return;
      }
    }
    throw toolkit::IoError("Cannot create a scratch folder in " + base.string() +
                           (ec ? ": " + ec.message() : std::string()));
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const Path& path() const { return path_; }

  // Copies start_dir/relative to the same place below the folder; a missing file is left out.
  void CopyIn(const Path& start_dir, const Path& relative) const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(start_dir / relative, ec)) return;
    std::filesystem::create_directories((path_ / relative).parent_path(), ec);
    std::filesystem::copy_file(start_dir / relative, path_ / relative,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      throw toolkit::IoError("Cannot copy " + (start_dir / relative).string() + " to " +
                             path_.string() + ": " + ec.message());
    }
  }

  // Puts the folder's file name (a plain file only) in place of start_dir/name; false when
  // the folder has none. The old file is removed first, so that a link there is not followed.
  bool CopyBack(const std::string& name, const Path& start_dir) const {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path_ / name, ec))) {
      return false;
    }
    const Path target = start_dir / name;
    std::filesystem::remove(target, ec);
    std::filesystem::copy_file(path_ / name, target, ec);
    if (ec) throw toolkit::IoError("Cannot write " + target.string() + ": " + ec.message());
    return true;
  }

 private:
  Path path_;
};

// One TeX program's run on a document in a scratch folder.
struct SandboxedRun {
  std::string program;
  std::vector<std::string> args;
  Env env;                          // beyond TexProgramEnvironment
  std::vector<Path> inputs;         // relative to the start folder, copied in
  std::vector<std::string> made;    // copied back when the program ended well
  std::vector<std::string> report;  // copied back in any case (the log)
  std::string not_found;            // the message when the program cannot be started
};

// What the end handler of a sandboxed run gets: how it ended, its output, and the scratch
// folder (still there) with what the program saw.
using SandboxEnd =
    std::function<void(bool well, const std::string& output, const Path& scratch)>;

// Starts run on document in a scratch folder, noted in runs; on_end is called once it has
// ended, after its files have come back, unless a later run on the document took its place.
StartResult StartSandboxed(Platform& platform, TexRuns& runs, const Path& start_dir,
                           const std::string& document, SandboxedRun run, SandboxEnd on_end) {
  std::shared_ptr<ScratchFolder> scratch;
  try {
    scratch = std::make_shared<ScratchFolder>();
    for (const Path& input : run.inputs) scratch->CopyIn(start_dir, input);
  } catch (const toolkit::IoError& e) {
    platform.ShowMessage(run.program + " was not started on " + document + ". " + e.what());
    return StartResult::kNotFound;
  }
  Env env = std::move(run.env);
  for (auto& entry : TexProgramEnvironment(scratch->path())) env.push_back(std::move(entry));
  const int number = runs.Begin(document, run.program);
  TexRuns* r = &runs;
  Platform* p = &platform;
  const std::string program = run.program;
  const std::optional<StartResult> result = platform.StartProgramAndNotify(
      run.program, run.args, env, scratch->path(),
      [r, p, start_dir, document, number, program, scratch, made = run.made,
       report = run.report, on_end = std::move(on_end)](bool well, const std::string& output) {
        // A later run on the document has replaced this one: what it made is out of date.
        if (!r->IsCurrent(document, number)) return;
        bool ended_well = well;
        try {
          for (const std::string& name : report) scratch->CopyBack(name, start_dir);
          // A program that ended well without its file (latex on a document without pages)
          // made nothing that could be told as made.
          if (well) {
            for (const std::string& name : made) ended_well &= scratch->CopyBack(name, start_dir);
          }
        } catch (const toolkit::IoError& e) {
          p->ShowMessage(program + " ended, but its result did not reach the document's folder. " +
                         e.what());
          ended_well = false;
        }
        on_end(ended_well, output, scratch->path());
        // The commands waiting for the document start once its files are in place and the
        // end has been told.
        r->End(document, number, program, ended_well);
      });
  // The scratch folder cannot hand its results back when the end is not told: nothing starts.
  // A program that did not start has not failed on the document: nothing is noted of it.
  if (!result) {
    runs.End(document, number, "", false);
    platform.ShowMessage(program + " was not started: this system cannot tell when it ends, "
                                   "and its results could not be brought back.");
    return StartResult::kNotFound;
  }
  if (*result == StartResult::kNotFound) {
    runs.End(document, number, "", false);
    platform.ShowMessage(run.not_found);
  }
  return *result;
}

// The teacher prints on A4: this machine's default paper would be US Letter. -R2: dvips reads
// no file by an absolute or ../ path (\special{psfile=/etc/passwd}) and starts no program.
std::vector<std::string> DvipsArgs(const std::string& output_name) {
  return {"-R2", "-t", "a4", output_name};
}

std::vector<std::string> GhostscriptArgs(const std::string& output_name) {
  return {"-dSAFER",
          "-dBATCH",
          "-dNOPAUSE",
          "-sDEVICE=pdfwrite",
          "-sOutputFile=" + output_name + ".pdf",
          "-sPAPERSIZE=a4",
          "-c",
          "save",
          "pop",
          "-f",
          output_name + ".ps"};
}

bool Exists(const Path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

// Why there is no .dvi of name to convert.
std::string MissingDviReason(const TexRuns& runs, const std::string& name) {
  if (runs.LatexFailed(name)) {
    return "there is no " + name + ".dvi: latex could not typeset " + name + ".tex (see " + name +
           ".log); correct the document and Start again";
  }
  return "there is no " + name + ".dvi: Start writes a document and latex typesets it first";
}

void StartGhostscriptNow(Platform& platform, TexRuns& runs, const Path& start_dir,
                         const std::string& name, const StatusReport& status) {
  if (!Exists(start_dir / (name + ".ps"))) {
    platform.ShowMessage("Ghostscript could not convert " + name + ".ps: there is no " + name +
                         ".ps; make it with \"Ps\" first (\"SuperPDF\" does both); no PDF was "
                         "made");
    return;
  }
  RemoveStaleOutputs(start_dir, name, ".ps", {".pdf"});
  Platform* p = &platform;
  Tell(status, "Ghostscript is making " + name + ".pdf from " + name + ".ps");
  StartSandboxed(platform, runs, start_dir, name,
                 {"gs", GhostscriptArgs(name), {}, {name + ".ps"}, {name + ".pdf"}, {},
                  "gs not found"},
                 [p, name, status](bool well, const std::string& output, const Path&) {
                   if (well) {
                     Tell(status, "Ghostscript made " + name + ".pdf");
                     return;
                   }
                   const auto error = FirstProgramError(output);
                   p->ShowMessage("Ghostscript could not convert " + name + ".ps" +
                                  (error ? ": " + *error : std::string()) + "; no PDF was made");
                   Tell(status, "Ghostscript failed on " + name + ".ps");
                 });
}

// dvips on name now; then_well runs once it has ended well.
void StartDvipsNow(Platform& platform, TexRuns& runs, const Path& start_dir,
                   const std::string& name, const StatusReport& status,
                   std::function<void()> then_well, const std::string& failure_note) {
  if (!Exists(start_dir / (name + ".dvi"))) {
    platform.ShowMessage("dvips could not convert " + name + ".dvi: " +
                         MissingDviReason(runs, name) + failure_note);
    Tell(status, "dvips did not start: there is no " + name + ".dvi");
    return;
  }
  RemoveStaleOutputs(start_dir, name, ".dvi", {".ps", ".pdf"});
  Platform* p = &platform;
  Tell(status, "dvips is converting " + name + ".dvi into PostScript");
  StartSandboxed(
      platform, runs, start_dir, name,
      {"dvips", DvipsArgs(name), {}, {name + ".dvi"}, {name + ".ps"}, {}, kDvipsNotFound},
      [p, name, status, then_well = std::move(then_well), failure_note](
          bool well, const std::string& output, const Path&) {
        if (well) {
          Tell(status, "dvips made " + name + ".ps");
          if (then_well) then_well();
          return;
        }
        const auto error = FirstProgramError(output);
        p->ShowMessage("dvips could not convert " + name + ".dvi" +
                       (error ? ": " + *error : std::string()) + failure_note);
        Tell(status, "dvips failed on " + name + ".dvi");
      });
}

// "Ps" and "SuperPDF": dvips waits for what works on the document.
void Dvips(Platform& platform, TexRuns& runs, const Path& start_dir, const std::string& name,
           const StatusReport& status, std::function<void()> then_well,
           const std::string& failure_note) {
  if (name.empty()) {
    platform.ShowMessage("dvips could not convert: no document has been written yet" +
                         failure_note);
    return;
  }
  const std::string running = runs.Running(name);
  if (!running.empty()) {
    Tell(status, (then_well ? "\"SuperPDF\"" : "\"Ps\"") + std::string(" waits for ") + running +
                     " on " + name);
  }
  Platform* p = &platform;
  TexRuns* r = &runs;
  runs.WhenEnded(name, [p, r, start_dir, name, status, then_well = std::move(then_well),
                        failure_note](bool) mutable {
    StartDvipsNow(*p, *r, start_dir, name, status, std::move(then_well), failure_note);
  });
}

// How latex shows the text of a macro's argument it had read when the error came.
constexpr std::string_view kArgument = "<argument> ";

// The text of the argument latex had read, from FirstLatexError's text; empty when none.
std::string ArgumentRead(const std::string& error) {
  const std::size_t at = error.find("\n" + std::string(kArgument));
  if (at == std::string::npos) return {};
  const std::size_t begin = at + 1 + kArgument.size();
  const std::size_t end = error.find('\n', begin);
  std::string text = error.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
  if (text.starts_with("...")) text.erase(0, 3);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// The number after "l." and the text latex had read of that line, from FirstLatexError's text.
std::optional<std::pair<int, std::string>> ErrorLine(const std::string& error) {
  const std::size_t at = error.find("\nl.");
  if (at == std::string::npos) return std::nullopt;
  std::size_t pos = at + 3;
  int line = 0;
  bool digits = false;
  while (pos < error.size() && error[pos] >= '0' && error[pos] <= '9') {
    line = line * 10 + (error[pos] - '0');
    digits = true;
    ++pos;
    if (line > 100000000) return std::nullopt;
  }
  if (!digits) return std::nullopt;
  if (pos < error.size() && error[pos] == ' ') ++pos;
  const std::size_t end = error.find('\n', pos);
  return std::pair{line, error.substr(pos, end == std::string::npos ? std::string::npos : end - pos)};
}

}  // namespace

std::vector<std::string> ReadDocumentLines(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw toolkit::IoError("Cannot read " + path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

int TexRuns::Begin(const std::string& document, const std::string& program) {
  running_[document] = {program, ++last_run_};
  return last_run_;
}

bool TexRuns::IsCurrent(const std::string& document, int run) const {
  const auto it = running_.find(document);
  return it != running_.end() && it->second.run == run;
}

bool TexRuns::End(const std::string& document, int run, const std::string& program, bool well) {
  const auto it = running_.find(document);
  if (it == running_.end() || it->second.run != run) return false;
  running_.erase(it);
  if (program.ends_with("latex")) latex_failed_[document] = !well;
  std::vector<std::function<void(bool)>> waiting;
  if (const auto w = waiting_.find(document); w != waiting_.end()) {
    waiting = std::move(w->second);
    waiting_.erase(w);
  }
  for (std::size_t i = 0; i < waiting.size(); ++i) {
    waiting[i](well);
    // A command that started a program on the document: the others wait for that one, so
    // that none takes the place of another's run.
    if (!Running(document).empty()) {
      auto& rest = waiting_[document];
      rest.insert(rest.begin(), std::make_move_iterator(waiting.begin() + static_cast<std::ptrdiff_t>(i) + 1),
                  std::make_move_iterator(waiting.end()));
      break;
    }
  }
  return true;
}

std::string TexRuns::Running(const std::string& document) const {
  const auto it = running_.find(document);
  return it == running_.end() ? std::string() : it->second.program;
}

void TexRuns::WhenEnded(const std::string& document, std::function<void(bool)> then) {
  if (Running(document).empty()) {
    then(true);
    return;
  }
  waiting_[document].push_back(std::move(then));
}

bool TexRuns::LatexFailed(const std::string& document) const {
  const auto it = latex_failed_.find(document);
  return it != latex_failed_.end() && it->second;
}

Env TexProgramEnvironment(const std::filesystem::path& run_dir) {
  return {{"openin_any", "p"},
          {"openout_any", "p"},
          {"shell_escape", "f"},
          {"TEXMFOUTPUT", run_dir.string()}};
}

void RemoveStaleOutputs(const std::filesystem::path& start_dir, const std::string& name,
                        const std::string& source, const std::vector<std::string>& extensions) {
  if (name.empty()) return;
  std::error_code ec;
  const auto source_time = std::filesystem::last_write_time(start_dir / (name + source), ec);
  const bool source_missing = static_cast<bool>(ec);
  for (const std::string& extension : extensions) {
    const std::filesystem::path output = start_dir / (name + extension);
    std::error_code output_ec;
    const auto output_time = std::filesystem::last_write_time(output, output_ec);
    if (output_ec) continue;
    if (source_missing || output_time <= source_time) {
      std::filesystem::remove(output, output_ec);
    }
  }
}

std::optional<std::string> FirstLatexError(const std::filesystem::path& log_path) {
  std::vector<std::string> lines;
  try {
    lines = ReadTextFileLines(log_path, kMaxLogLines);
  } catch (const toolkit::IoError&) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!lines[i].starts_with("!")) continue;
    std::string error = lines[i];
    // The line that shows where the error stands follows within a few lines of help text;
    // an error inside a macro's argument shows that argument's text read so far first.
    for (std::size_t j = i + 1; j < lines.size() && j <= i + 12; ++j) {
      if (lines[j].starts_with(kArgument)) error += "\n" + lines[j];
      if (lines[j].starts_with("l.")) {
        error += "\n" + lines[j];
        break;
      }
    }
    return error;
  }
  return std::nullopt;
}

std::optional<std::string> FirstProgramError(const std::string& output) {
  std::size_t pos = 0;
  while (pos < output.size()) {
    std::size_t end = output.find('\n', pos);
    if (end == std::string::npos) end = output.size();
    std::string line = output.substr(pos, end - pos);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // dvips names itself as it was started, with or without its folder.
    if (const std::size_t at = line.find("dvips: ");
        at != std::string::npos && (at == 0 || line[at - 1] == '/')) {
      return line.substr(at);
    }
    if (line.find("Error: ") != std::string::npos ||
        line.find("Unrecoverable error") != std::string::npos) {
      return line;
    }
    pos = end + 1;
  }
  return std::nullopt;
}

std::optional<std::string> SourceOfLatexError(const std::string& error,
                                              const std::vector<std::string>& document_lines,
                                              const std::vector<TextSource>& sources) {
  const auto where = ErrorLine(error);
  if (!where || sources.empty()) return std::nullopt;
  int line = where->first;
  // The log was read as text; the document's lines are its own bytes.
  const std::string read = toolkit::Utf8ToCp1251(where->second);
  // How far into its line latex had read: the log shows the line's start, or "..." and its
  // last characters read.
  std::size_t column = read.size();
  if (line >= 1 && static_cast<std::size_t>(line) <= document_lines.size()) {
    const std::string& text = document_lines[static_cast<std::size_t>(line) - 1];
    if (read.starts_with("...")) {
      const std::size_t at = text.find(read.substr(3));
      column = at == std::string::npos ? text.size() : at + read.size() - 3;
    }
  }
  // An error inside an argument (a ticket's or a set's box) is reported where the argument
  // ends; the text read of the argument shows where it really stands.
  if (const std::string argument = toolkit::Utf8ToCp1251(ArgumentRead(error)); !argument.empty()) {
    const int last = std::min(line, static_cast<int>(document_lines.size()));
    for (int l = last; l >= 1 && l > last - 400; --l) {
      const std::string& text = document_lines[static_cast<std::size_t>(l) - 1];
      const std::size_t at = (l == line ? text.substr(0, column) : text).rfind(argument);
      if (at != std::string::npos) {
        line = l;
        column = at + argument.size();
        break;
      }
    }
  }
  const TextSource* found = nullptr;
  for (const TextSource& source : sources) {
    if (source.Line < line || (source.Line == line && source.Column < column)) found = &source;
  }
  if (found == nullptr || found->Where.empty()) return std::nullopt;
  return found->Where;
}

StartResult RunLatex(const SharedState& s, Platform& platform, TexRuns& runs,
                     const std::filesystem::path& start_dir, const std::filesystem::path& tex_dir,
                     const StatusReport& status, const std::vector<TextSource>& sources,
                     const std::string& written) {
  const std::string name = s.OutputName;
  RemoveStaleOutputs(start_dir, name, ".tex", {".dvi", ".ps", ".pdf"});
  Platform* p = &platform;
  Tell(status, (written.empty() ? "" : written + "; ") + "latex is typesetting " + name + ".tex");
  return StartSandboxed(
      platform, runs, start_dir, name,
      {s.LatexPath + "latex",
       {"-no-shell-escape", "-interaction=nonstopmode", name},
       {{"TEXINPUTS", tex_dir.string() + ":"}},
       {name + ".tex", Path("otv") / ("otv" + name + ".tex"), Path("otv") / ("OT2" + name + ".tex")},
       {name + ".dvi"},
       {name + ".log"},
       std::string("The programm  ") + kLineBreak + s.LatexPath + "latex not found "},
      [p, start_dir, name, status, sources](bool well, const std::string&, const Path& scratch) {
        if (well) {
          Tell(status, "latex made " + name + ".dvi in " + start_dir.string());
          return;
        }
        // What latex made of a document it rejected is not the document: no menu command
        // may show or convert it.
        std::error_code ignored;
        std::filesystem::remove(start_dir / (name + ".dvi"), ignored);
        const std::filesystem::path log = start_dir / (name + ".log");
        const std::optional<std::string> error = FirstLatexError(log);
        std::string source;
        if (error && !sources.empty()) {
          std::vector<std::string> lines;
          try {
            lines = ReadDocumentLines(scratch / (name + ".tex"));
          } catch (const toolkit::IoError&) {
          }
          if (const auto where = SourceOfLatexError(*error, lines, sources)) {
            source = "\nIt comes from " + *where + ".";
          }
        }
        p->ShowMessage("latex could not typeset " + name + ".tex" +
                       (error ? ":\n" + *error : std::string(".")) + source +
                       "\nThe whole report is in " + log.string() + "; no .dvi was made.");
        Tell(status, "latex failed on " + name + ".tex: see " + name + ".log");
      });
}

StartResult RunDviViewer(const SharedState& s, Platform& platform,
                         const std::filesystem::path& start_dir) {
  return Start(platform, s.LatexPath + "xdvi", {s.OutputName}, kViewerEnvironment, start_dir,
               std::string("The programm ") + kLineBreak + s.LatexPath + " xdvi was not found ");
}

void RunDvips(const SharedState& s, Platform& platform, TexRuns& runs,
              const std::filesystem::path& start_dir, const StatusReport& status) {
  Dvips(platform, runs, start_dir, s.OutputName, status, {}, "");
}

void RunGhostscript(Platform& platform, TexRuns& runs, const std::filesystem::path& start_dir,
                    const std::string& output_name, const StatusReport& status) {
  if (output_name.empty()) return;
  const std::string running = runs.Running(output_name);
  if (running.ends_with("latex")) {
    platform.ShowMessage("latex is still typesetting " + output_name +
                         ".tex: make its PostScript with \"Ps\" once it has finished, then the "
                         "PDF (\"SuperPDF\" does both and waits for latex)");
    return;
  }
  if (!running.empty()) Tell(status, "\"PDF\" waits for " + running + " on " + output_name);
  Platform* p = &platform;
  TexRuns* r = &runs;
  runs.WhenEnded(output_name, [p, r, start_dir, output_name, status](bool) {
    StartGhostscriptNow(*p, *r, start_dir, output_name, status);
  });
}

StartResult RunPsViewer(const SharedState& s, Platform& platform,
                        const std::filesystem::path& start_dir) {
  const std::string file = s.OutputName + ".ps";
  return Start(platform, s.GsviewPath, {file}, kViewerEnvironment, start_dir,
               " Not found " + s.GsviewPath + " " + file);
}

void RunSuperPdf(const SharedState& s, Platform& platform, TexRuns& runs,
                 const std::filesystem::path& start_dir, const StatusReport& status) {
  // Ghostscript must read the PostScript that this dvips writes, not a missing or stale
  // one, so it starts from dvips's end notice; a Start meanwhile does not change the name.
  const std::string name = s.OutputName;
  Platform* p = &platform;
  TexRuns* r = &runs;
  Dvips(platform, runs, start_dir, name, status,
        [p, r, start_dir, name, status] { StartGhostscriptNow(*p, *r, start_dir, name, status); },
        "; no PDF was made");
}

bool ChoosePsViewer(SharedState& s, Platform& platform) {
  const auto chosen = platform.OpenFileDialog("PostScript viewer (gv)|gv|All files (*)|*");
  if (!chosen) return false;
  s.GsviewPath = std::filesystem::absolute(*chosen).string();
  return true;
}

}  // namespace shell
