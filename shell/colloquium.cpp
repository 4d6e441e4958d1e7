/*
 * Turns a colloquium list into groups of questions, writes a LaTeX document of boxed sets that
 * each draw one question from every group, and maps the written lines back to the list so that a
 * latex error can name the question it came from. ParseColloquiumList fills the run's groups and
 * counts. WriteColloquiumSets reads those groups and writes each set as an enumerate opened by
 * kSetOpening, with items begun by kItem. ColloquiumTextSources scans the written lines for those
 * same two markers. The writer and the scanner must therefore agree on the markers, and the parser
 * and ListPlace on the "***" end line.
 */
#include "shell/colloquium.h"

#include <string>
#include <string_view>

#include "shell/document_frame.h"
#include "shell/list_files.h"
#include "toolkit/cp1251.h"
#include "toolkit/errors.h"
#include "toolkit/number_format.h"
#include "toolkit/writers.h"

namespace shell {

namespace {

// An empty line counts as blank too, since find_first_not_of then returns npos.
bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string::npos; }

// How a set's box and its questions begin; a failing line is traced back by them.
constexpr std::string_view kSetOpening = "\\noindent\\fbox{\\parbox{";
constexpr std::string_view kItem = "\\item ";

// The place in the list of a question as the document holds it (Windows-1251).
std::string ListPlace(const toolkit::Run& s, const std::vector<std::string>& list_lines,
                      std::string_view written) {
  // The list lines are searched first, stopping at "***" as the parser does; the index counts
  // every line, "###" and blank ones included, so the number is the one the window shows.
  for (std::size_t i = 0; i < list_lines.size(); ++i) {
    if (list_lines[i] == "***") break;
    // Document lines are Windows-1251 bytes, so each list line is converted before it is compared.
    if (toolkit::Utf8ToCp1251(list_lines[i]) == written) {
      return "line " + std::to_string(i + 1) + " (\"" + QuotedExcerpt(list_lines[i]) + "\")";
    }
  }
  // This is the fallback when the window's lines hold no such text: the parsed groups, numbered
  // from 1.
  for (std::size_t g = 0; g < s.ColloquiumQuestions.size(); ++g) {
    for (std::size_t k = 0; k < s.ColloquiumQuestions[g].size(); ++k) {
      if (toolkit::Utf8ToCp1251(s.ColloquiumQuestions[g][k]) == written) {
        return "group " + std::to_string(g + 1) + ", question " + std::to_string(k + 1) + " (\"" +
               QuotedExcerpt(s.ColloquiumQuestions[g][k]) + "\")";
      }
    }
  }
  // When nothing matches, the written text itself is quoted, converted back to UTF-8.
  return "\"" + QuotedExcerpt(toolkit::Cp1251ToUtf8(written)) + "\"";
}

}  // namespace

void ParseColloquiumList(toolkit::Run& s, const std::vector<std::string>& lines) {
  s.ColloquiumQuestions.clear();
  s.ColloquiumGroupSizes.clear();
  std::vector<std::string> group;
  auto end_group = [&] {
    // A group without questions has nothing to draw from; it is left out.
    if (group.empty()) return;
    s.ColloquiumGroupSizes.push_back(static_cast<int>(group.size()));
    s.ColloquiumQuestions.push_back(std::move(group));
    // Clearing after the move leaves the vector in a known empty state for the next group.
    group.clear();
  };
  for (const std::string& line : lines) {
    if (line == "***") break;
    if (line == "###") {
      end_group();
    } else if (!IsBlank(line)) {
      group.push_back(line);
    }
  }
  // This closes the last group when the list ends without "###".
  end_group();
  s.ColloquiumGroupCount = static_cast<int>(s.ColloquiumQuestions.size());
}

std::vector<TextSource> ColloquiumTextSources(const toolkit::Run& s,
                                              const std::vector<std::string>& list_lines,
                                              const std::vector<std::string>& document_lines) {
  const std::string list = "the colloquium list (menu \"List\"), ";
  std::vector<TextSource> sources;
  int set = 0;
  std::vector<std::string> places;
  for (std::size_t i = 0; i < document_lines.size(); ++i) {
    const std::string& line = document_lines[i];
    const int number = static_cast<int>(i) + 1;
    // The first set's box opens on the line of the counters' definitions.
    if (const std::size_t at = line.find(kSetOpening); at != std::string::npos) {
      ++set;
      places.clear();
      // The box keeps its column and an empty Where, so an error at the box opening names no
      // question of the previous set.
      sources.push_back({number, at, ""});
    } else if (set > 0 && line.starts_with(kItem)) {
      places.push_back(ListPlace(s, list_lines, std::string_view(line).substr(kItem.size())));
      sources.push_back({number, 0, list + places.back() + ", in set " + std::to_string(set)});
    } else if (set > 0 && !places.empty() && line.starts_with("\\end{enumerate}")) {
      std::string all;
      for (const std::string& place : places) all += (all.empty() ? "" : "; ") + place;
      sources.push_back({number, 0, "set " + std::to_string(set) + ", which holds " + list + all});
      // Clearing keeps a later \end{enumerate} from naming the same questions again.
      places.clear();
    }
  }
  return sources;
}

void WriteColloquiumSets(SharedState& s, Platform& platform,
                         const std::filesystem::path& start_dir) {
  // The size check keeps the indexing below in range.
  if (s.ColloquiumGroupCount <= 0 ||
      s.ColloquiumGroupCount > static_cast<int>(s.ColloquiumQuestions.size())) {
    throw ListDataError(
        "The colloquium list holds no questions: fill it in the window \"List\"");
  }
  // This height becomes the document's \textheight in OpenDocument.
  s.TextHeight = 700;
  // Level is hidden in the colloquium and means nothing to it: the document is always vprA,
  // whatever Level the problem sets were left at.
  const int level = s.Level;
  s.Level = 1;
  try {
    OpenDocument(s, start_dir, "vpr", 500);
  } catch (...) {
    // Level is restored on both paths, so the caller's value survives a failed open.
    s.Level = level;
    throw;
  }
  s.Level = level;
  WriteText(s, "\\newcounter{vrnt}\\setcounter{vrnt}{2}");
  WriteText(s, "\\newcommand{\\vrn}{\\refstepcounter{vrnt}\\arabic{vrnt}}");
  WriteText(s, "\\newcounter{wrnt}\\setcounter{wrnt}{2}");
  WriteText(s, "\\newcommand{\\wrn}{\\refstepcounter{wrnt}\\arabic{wrnt}}");
  WriteText(s, "\\newcounter{urnt}\\setcounter{urnt}{2}");
  WriteText(s, "\\newcommand{\\urn}{\\refstepcounter{urnt}\\arabic{urnt}}");
  for (int set = 1; set <= s.ColloquiumSetCount; ++set) {
    // The framed set fills the text block exactly, which stands in the middle of the sheet.
    WriteLine(s, std::string(kSetOpening) + std::string(kFramedParboxWidth) +
                     "}{{\\bf Set " + toolkit::FormatNumber(set) +
                     "}\\par \\begin{enumerate}\\itemsep=-9pt");
    for (int g = 0; g < s.ColloquiumGroupCount; ++g) {
      const auto& questions = s.ColloquiumQuestions[static_cast<std::size_t>(g)];
      // Groups are never empty because the parser drops empty ones; at() still checks the drawn
      // index.
      const int r = platform.RandomInt(static_cast<int>(questions.size()));
      WriteLine(s, std::string(kItem) + questions.at(static_cast<std::size_t>(r)));
    }
    WriteText(s, "\\end{enumerate}");
    // These braces close the \parbox and the \fbox opened by kSetOpening.
    WriteText(s, "}}");
    WriteLine(s, "\\vskip4mm ");
  }
  CloseDocument(s);
}

}  // namespace shell
