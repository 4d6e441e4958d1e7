#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "shell/platform.h"
#include "subjects/shared_state.h"

namespace shell {

/// Where the shell tells the teacher what a command made ("latex made o12a7C.dvi"): the main
/// window's status line. May be empty (nothing is shown).
using StatusReport = std::function<void(const std::string&)>;

/// Where a stretch of a document's text came from: from line Line (1-based), byte Column
/// (0-based, in the document's own bytes) on, up to the next stretch. Where names the list,
/// the line and the question (empty: text the program wrote itself).
struct TextSource {
  int Line = 1;
  std::size_t Column = 0;
  std::string Where;
};

/// The TeX programs at work, at most one for each document (a base name such as o12a7C): what
/// the status line names, and the menu commands waiting for a document's run to end. A run
/// started on a document whose earlier run has not ended takes its place: the earlier one's
/// end changes nothing.
class TexRuns {
 public:
  /// Notes a new run of program on document; returns its number.
  int Begin(const std::string& document, const std::string& program);
  /// Whether run number run is document's current run (not ended, not replaced).
  bool IsCurrent(const std::string& document, int run) const;
  /// Ends run number run of document when it is the document's current run: notes whether
  /// latex failed on it (program ending in "latex"; an empty program notes nothing), then
  /// calls the commands waiting for the document with well, one after another: once one has
  /// started a program on the document, the rest wait for that one. Returns
  /// false, and does nothing, for a run that another has taken the place of.
  bool End(const std::string& document, int run, const std::string& program, bool well);
  /// The program at work on document; empty when none.
  std::string Running(const std::string& document) const;
  /// Calls then(well) once the document's current run (or the one that takes its place) has
  /// ended; at once with true when nothing runs on it.
  void WhenEnded(const std::string& document, std::function<void(bool)> then);
  /// Whether the last latex run on document that ended failed.
  bool LatexFailed(const std::string& document) const;

 private:
  struct Current {
    std::string program;
    int run = 0;
  };
  int last_run_ = 0;
  std::map<std::string, Current> running_;
  std::map<std::string, std::vector<std::function<void(bool)>>> waiting_;
  std::map<std::string, bool> latex_failed_;
};

/// The environment every TeX program is started with beyond the system's, run_dir being the
/// scratch folder it runs in: a document may read and write files only in and below that
/// folder (openin_any, openout_any = p, TEXMFOUTPUT = run_dir) and start no program.
std::vector<std::pair<std::string, std::string>> TexProgramEnvironment(
    const std::filesystem::path& run_dir);

/// Removes start_dir/name + each of extensions that is not newer than start_dir/name + source
/// (a missing source removes them all): what a program is about to make again must not be
/// offered as new when it fails. Failures to remove are ignored.
void RemoveStaleOutputs(const std::filesystem::path& start_dir, const std::string& name,
                        const std::string& source, const std::vector<std::string>& extensions);

/// The first error latex reported in the log at path: its "!" line and the "l.<n>" line that
/// shows where, joined by a line end; nothing when the log cannot be read or holds no error.
std::optional<std::string> FirstLatexError(const std::filesystem::path& log_path);

/// The first line of a TeX program's output that reports an error ("dvips: ...", "Error: ...",
/// "GPL Ghostscript ...: Unrecoverable error ..."); nothing when there is none.
std::optional<std::string> FirstProgramError(const std::string& output);

/// The lines of a document as latex reads them: its own bytes, without the line ends (CR LF
/// or LF). Throws IoError when it cannot be read.
std::vector<std::string> ReadDocumentLines(const std::filesystem::path& path);

/// Which of sources a latex error at "l.<n> <text>" (as FirstLatexError gives it) falls in,
/// document_lines being the document's lines as latex read them (Windows-1251 bytes); nothing
/// when the error names no line or falls in text the program wrote itself.
std::optional<std::string> SourceOfLatexError(const std::string& error,
                                              const std::vector<std::string>& document_lines,
                                              const std::vector<TextSource>& sources);

/// Typesets OutputName: LatexPath + "latex" -no-shell-escape -interaction=nonstopmode
/// OutputName runs in a scratch folder of its own that holds copies of OutputName.tex and of
/// the answers files it inputs (otv/otv<name>.tex, otv/OT2<name>.tex), with TEXINPUTS =
/// "<tex_dir>:" and TexProgramEnvironment; once it has ended, .dvi (when it ended well) and
/// .log are copied beside the document and the scratch folder is removed, so that nothing a
/// document says reaches any other file. Removes the .dvi, .ps and .pdf of OutputName older
/// than its .tex first. The run is told on status while it works (after written, what the
/// Start wrote, when given); success as "latex made
/// <name>.dvi"; a failure with latex's first error, the list and question sources says it came
/// from, and the log's name (the unfinished .dvi is removed). A missing program is told ("The
/// programm  ...latex not found "). Returns the start result.
StartResult RunLatex(const SharedState& s, Platform& platform, TexRuns& runs,
                     const std::filesystem::path& start_dir, const std::filesystem::path& tex_dir,
                     const StatusReport& status = {}, const std::vector<TextSource>& sources = {},
                     const std::string& written = {});

/// Starts the DVI viewer LatexPath + "xdvi" on OutputName (menu "Yap").
StartResult RunDviViewer(const SharedState& s, Platform& platform,
                         const std::filesystem::path& start_dir);

/// Menu "Ps": dvips -R2 -t a4 OutputName (secure mode: no file outside its folder, no program)
/// in a scratch folder holding a copy of OutputName.dvi; OutputName.ps comes back beside the
/// document once it has ended well. While a TeX program works on OutputName the command waits
/// for it (said on status); a .dvi that is missing is told with the reason (latex failed on
/// the document, or no document has been typeset), a failure with dvips's first error line.
/// Removes the .ps and .pdf older than the .dvi first.
void RunDvips(const SharedState& s, Platform& platform, TexRuns& runs,
              const std::filesystem::path& start_dir, const StatusReport& status = {});

/// Menu "PDF": Ghostscript gs -dSAFER with pdfwrite on output_name.ps in a scratch folder
/// holding a copy of it; output_name.pdf comes back beside it. While latex typesets the
/// document it says so and starts nothing; while dvips or Ghostscript works on it, it waits.
/// A missing .ps is told with what to do; a failure with Ghostscript's first error line. An
/// empty name (no document yet) starts nothing.
void RunGhostscript(Platform& platform, TexRuns& runs, const std::filesystem::path& start_dir,
                    const std::string& output_name, const StatusReport& status = {});

/// Starts the PostScript viewer GsviewPath on OutputName.ps (menu "GsView").
StartResult RunPsViewer(const SharedState& s, Platform& platform,
                        const std::filesystem::path& start_dir);

/// Menu "SuperPDF": "Ps" on OutputName and, once dvips has ended well, "PDF" on the PostScript
/// it made; the caller is never blocked.
void RunSuperPdf(const SharedState& s, Platform& platform, TexRuns& runs,
                 const std::filesystem::path& start_dir, const StatusReport& status = {});

/// Lets the teacher choose the PostScript viewer program (menu "Path to GsView"): sets
/// GsviewPath to the chosen file; returns false and changes nothing when cancelled.
bool ChoosePsViewer(SharedState& s, Platform& platform);

}  // namespace shell
