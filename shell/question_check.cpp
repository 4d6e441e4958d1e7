/*
 * Checks questions a teacher wrote before they go into a LaTeX document, refusing any that would
 * break the document or that use commands reading or writing files, running programs or building
 * command names. FindQuestionHazard runs a one-pass QuestionScanner over a single question, which
 * tracks brace depth, open environments, $ parity and the brace groups that follow matrix-like
 * commands, and returns the first problem found. CheckQuestionLists chooses the lists by mode and
 * throws ListDataError through Refuse, naming the list, the line and an excerpt of the question.
 */
#include "shell/question_check.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "shell/list_files.h"

namespace shell {

namespace {

// Environments and plain commands inside which & separates columns.
constexpr std::array<std::string_view, 22> kAlignmentEnvironments = {
    "tabular",  "tabular*", "tabularx", "array",   "align",       "align*",
    "alignat",  "alignat*", "aligned",  "alignedat", "eqnarray",  "eqnarray*",
    "matrix",   "pmatrix",  "bmatrix",  "Bmatrix", "vmatrix",     "Vmatrix",
    "smallmatrix", "cases", "split",    "flalign"};
// Plain commands whose following brace group allows &, e.g. \pmatrix{a&b}.
constexpr std::array<std::string_view, 7> kAlignmentCommands = {
    "matrix", "pmatrix", "bordermatrix", "cases", "halign", "eqalign", "eqalignno"};
// Compared both with command names and with lowercased environment names.
constexpr std::array<std::string_view, 15> kFileCommands = {
    "input",    "include",  "includeonly", "openin",       "openout",
    "InputIfFileExists", "IfFileExists", "read", "readline", "closein",
    "closeout", "immediate", "special", "filecontents", "filecontents*"};
// Commands that make a command's name out of other characters or give characters another
// meaning: with them a question could spell any command the check refuses.
constexpr std::array<std::string_view, 14> kNameMakers = {
    "csname", "endcsname", "catcode", "expandafter", "let",          "futurelet", "def",
    "edef",   "gdef",      "xdef",    "scantokens",  "makeatletter", "uccode",    "lccode"};

template <std::size_t N>
bool OneOf(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Uses the current C locale; in the default "C" locale only ASCII letters count, so a command name
// ends at the first non-ASCII byte.
bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// What a command (or an environment, which LaTeX runs as the command of its name) would do
// that a question may not; nothing for any other name.
std::optional<std::string> NameHazard(std::string_view name) {
  if (OneOf(kFileCommands, name)) {
    return "\\" + std::string(name) + " reads or writes files: a question may not hold it";
  }
  if (OneOf(kNameMakers, name)) {
    return "\\" + std::string(name) +
           " makes commands out of other characters: a question may not hold it";
  }
  return std::nullopt;
}

// The {name} after \begin or \end, skipping blanks; empty when there is none.
std::string_view BraceArgument(std::string_view text, std::size_t& pos) {
  // Only spaces are skipped, and pos moves past the closing brace only when one is found. The
  // first } ends the name, so "{a{b}}" gives "a{b".
  std::size_t p = pos;
  while (p < text.size() && text[p] == ' ') ++p;
  if (p >= text.size() || text[p] != '{') return {};
  const std::size_t close = text.find('}', p + 1);
  if (close == std::string_view::npos) return {};
  pos = close + 1;
  return text.substr(p + 1, close - p - 1);
}

// Meant for a single Scan: all state starts fresh and only moves forward through text_.
class QuestionScanner {
 public:
  explicit QuestionScanner(std::string_view text) : text_(text) {}

  std::optional<std::string> Scan() {
    while (pos_ < text_.size()) {
      // pos_ is advanced first, so Command and Environment read from the character just after the
      // one dispatched here.
      const char c = text_[pos_++];
      std::optional<std::string> hazard;
      switch (c) {
        case '\\':
          hazard = Command();
          break;
        case '%':
          return "a % not preceded by a backslash cuts off the rest of the question: write \\% "
                 "for a per cent sign";
        case '#':
          return "a # cannot stand in the text: write \\# for the sign";
        case '&':
          if (!Aligning()) {
            return "an & outside a table or matrix breaks the document: write \\& for the sign";
          }
          break;
        case '$':
          // Only parity is kept: "$$x$$" toggles four times and ends closed, while a single "$x"
          // stays open and is refused at the end.
          dollars_ = !dollars_;
          break;
        case '^':
          // TeX reads ^^ and the character after it (^^5c, ^^M) as another character: a
          // backslash, a %, a brace, so that nothing above would see what it stands for.
          if (pos_ < text_.size() && text_[pos_] == '^') {
            return "^^ stands for another character in TeX (^^5c is a backslash): write a "
                   "superscript as ^{...}";
          }
          break;
        case '{':
          ++depth_;
          // A { right after an alignment command records its depth, so & is allowed until the
          // matching } brings depth back below it.
          if (pending_alignment_) {
            aligning_groups_.push_back(depth_);
            pending_alignment_ = false;
          }
          break;
        case '}':
          if (depth_ == 0) return "a } without its {: remove it or write \\} for the brace";
          // Only the } that closes a recorded group pops it; inner groups leave the record in
          // place.
          if (!aligning_groups_.empty() && aligning_groups_.back() == depth_) {
            aligning_groups_.pop_back();
          }
          --depth_;
          break;
        default:
          break;
      }
      if (hazard) return hazard;
    }
    // At the end the checks run in order: braces, then environments (innermost unclosed named),
    // then $.
    if (depth_ > 0) return "a { without its }: close it or write \\{ for the brace";
    if (!environments_.empty()) {
      return "\\begin{" + environments_.back() + "} without its \\end{" + environments_.back() +
             "} in the same question";
    }
    if (dollars_) return "a $ without its closing $: close the formula or write \\$ for the sign";
    return std::nullopt;
  }

 private:
  // Any open alignment environment counts, not only the innermost, so an & inside an itemize
  // nested in a tabular passes.
  bool Aligning() const {
    if (!aligning_groups_.empty()) return true;
    return std::any_of(environments_.begin(), environments_.end(),
                       [](const std::string& e) { return OneOf(kAlignmentEnvironments, e); });
  }

  std::optional<std::string> Command() {
    if (pos_ >= text_.size()) return std::nullopt;
    // The escaped character is skipped here, so \%, \& and \$ never reach the switch in Scan.
    if (!IsLetter(text_[pos_])) {
      ++pos_;  // a control symbol: \%, \&, \#, \{, \}, \\, \$ ...
      return std::nullopt;
    }
    const std::size_t start = pos_;
    while (pos_ < text_.size() && IsLetter(text_[pos_])) ++pos_;
    const std::string_view name = text_.substr(start, pos_ - start);
    // Checked before NameHazard; "\write18" and "\write 18" both give the program message, because
    // the name stops at the digit.
    if (name == "write") {
      std::size_t p = pos_;
      while (p < text_.size() && text_[p] == ' ') ++p;
      if (text_.substr(p, 2) == "18") return "\\write18 runs programs: a question may not hold it";
      return "\\write writes files: a question may not hold it";
    }
    if (auto hazard = NameHazard(name)) return hazard;
    if (OneOf(kAlignmentCommands, name)) pending_alignment_ = true;
    if (name == "begin" || name == "end") return Environment(name == "begin");
    return std::nullopt;
  }

  // With no {name} nothing is read; a lone { is then counted by Scan and, if never closed, refused
  // at the end.
  std::optional<std::string> Environment(bool begin) {
    const std::string env(BraceArgument(text_, pos_));
    if (env == "document") {
      return std::string(begin ? "\\begin" : "\\end") +
             "{document} would end the document here: a question may not hold it";
    }
    if (env.empty()) return std::nullopt;
    // \\begin{input} runs \\input; \\lowercase may turn {INPUT} into {input} first.
    if (auto hazard = NameHazard(Lower(env))) return "\\begin{" + env + "}: " + *hazard;
    if (begin) {
      environments_.push_back(env);
      return std::nullopt;
    }
    // An \end must match the innermost open \begin: \begin{a}\begin{b}\end{a} is refused.
    if (environments_.empty() || environments_.back() != env) {
      return "\\end{" + env + "} without its \\begin{" + env + "} in the same question";
    }
    environments_.pop_back();
    return std::nullopt;
  }

  // The scanner does not own the text; the question must outlive it.
  std::string_view text_;
  std::size_t pos_ = 0;
  int depth_ = 0;
  bool dollars_ = false;
  bool pending_alignment_ = false;
  // Brace depths of groups opened right after alignment commands, innermost last.
  std::vector<int> aligning_groups_;
  std::vector<std::string> environments_;
};

[[noreturn]] void Refuse(const std::string& where, std::string_view question,
                         const std::string& hazard) {
  throw ListDataError(where + " (\"" + QuotedExcerpt(question) + "\"): " + hazard +
                      ". The previous document is kept");
}

void CheckTicketList(int number, const toolkit::IndexedArray<std::string, 1, 50>& list,
                     int count) {
  const std::string file = number == 1 ? "ma1.txt" : "ma2.txt";
  // Bounded by both count and kMaxQuestions, so a count above 50 reads no row past the list, and a
  // count of 0 or less checks nothing. The first hazard throws, leaving later lines unchecked.
  for (int i = 1; i <= std::min(count, kMaxQuestions); ++i) {
    if (const auto hazard = FindQuestionHazard(list[i])) {
      Refuse("Question list " + std::to_string(number) + " (menu \"Set " + std::to_string(number) +
                 "\", " + file + "), line " + std::to_string(i),
             list[i], *hazard);
    }
  }
}

}  // namespace

std::optional<std::string> FindQuestionHazard(std::string_view question) {
  return QuestionScanner(question).Scan();
}

void CheckQuestionLists(const toolkit::Run& s, int mode,
                        const std::vector<std::string>& colloquium_lines) {
  // Mode 1 checks both ticket lists, mode 2 checks the colloquium, and any other mode checks
  // nothing.
  if (mode == 1) {
    CheckTicketList(1, s.QuestionList1, s.QuestionCount1);
    CheckTicketList(2, s.QuestionList2, s.QuestionCount2);
    return;
  }
  if (mode != 2) return;
  const std::string list = "The colloquium list (menu \"List\")";
  // When raw lines are given they are checked, numbered from 1; otherwise the grouped
  // ColloquiumQuestions are checked instead.
  if (!colloquium_lines.empty()) {
    for (std::size_t i = 0; i < colloquium_lines.size(); ++i) {
      const std::string& line = colloquium_lines[i];
      // Lines after a "***" line are not checked, and "###" lines are skipped.
      if (line == "***") break;
      if (line == "###") continue;
      if (const auto hazard = FindQuestionHazard(line)) {
        Refuse(list + ", line " + std::to_string(i + 1), line, *hazard);
      }
    }
    return;
  }
  for (std::size_t g = 0; g < s.ColloquiumQuestions.size(); ++g) {
    for (std::size_t k = 0; k < s.ColloquiumQuestions[g].size(); ++k) {
      const std::string& question = s.ColloquiumQuestions[g][k];
      if (const auto hazard = FindQuestionHazard(question)) {
        Refuse(list + ", group " + std::to_string(g + 1) + ", question " + std::to_string(k + 1),
               question, *hazard);
      }
    }
  }
}

}  // namespace shell
