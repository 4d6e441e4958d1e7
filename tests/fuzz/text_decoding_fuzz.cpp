// The decoding of text files (UTF-8 when valid, else Windows-1251) and the encoding the list
// windows save with: every line is UTF-8 without line ends, a saved list keeps its number of
// lines and reads back as the same lines (in the program's form and in the file's own), and
// each line goes through the LaTeX escaping and the document writer. Then one line is edited
// as a list window edits it: the list reads back with that line changed and every other line
// as it was, and the other lines keep their bytes and line ends unless keeping them would
// make the file read back otherwise.
#include <string>
#include <vector>

#include "shell/list_files.h"
#include "tests/fuzz/fuzz_support.h"
#include "tests/fuzz/fuzz_target.h"
#include "toolkit/cp1251.h"
#include "toolkit/latex_text.h"
#include "toolkit/text_writer.h"

TARBEL_FUZZ_TARGET(text_decoding) {
  const std::string_view bytes = fuzz_support::Bytes(data, size);
  const std::vector<std::string> lines = shell::SplitTextFileLines(bytes);
  toolkit::TextWriter writer;
  writer.OpenMemory();
  for (const std::string& line : lines) {
    if (!fuzz_support::IsUtf8(line)) fuzz_support::Finding("a decoded line is not UTF-8");
    if (line.find_first_of("\r\n") != std::string::npos) fuzz_support::Finding("a line end inside a line");
    const std::string latex = toolkit::EscapeLatexText(line);
    if (!fuzz_support::IsUtf8(latex)) fuzz_support::Finding("an escaped line is not UTF-8");
    writer.WriteLine(latex);
    toolkit::CutToChars(line, 65);
  }
  const std::string saved = shell::EncodeTextFileLines(lines);
  if (shell::SplitTextFileLines(saved) != lines) {
    fuzz_support::Finding("a saved list does not read back as it was");
  }
  const std::string kept = shell::EncodeTextFileLines(lines, shell::DetectTextFileFormat(bytes));
  if (shell::SplitTextFileLines(kept) != lines) {
    fuzz_support::Finding("a list saved in its own form does not read back as it was");
  }

  if (lines.empty()) return 0;
  const shell::ListFile file = shell::ParseListFile(bytes);
  const std::size_t k = static_cast<std::size_t>(data[size - 1]) % lines.size();
  std::vector<std::string> edited = shell::ShownLines(file.lines);
  edited[k] = file.lines[k] + " Сидоров";
  const shell::EditedListFile after = shell::EditListFile(file, shell::ShownLines(file.lines), edited);
  std::vector<std::string> expected = file.lines;
  expected[k] = edited[k];
  if (after.lines != expected || shell::SplitTextFileLines(after.bytes) != expected) {
    fuzz_support::Finding("an edited list does not read back with only the edited line changed");
  }
  // The file with only the edited line's bytes replaced, in the file's own encoding.
  std::string untouched = file.prefix;
  for (std::size_t i = 0; i < file.line_bytes.size(); ++i) {
    untouched += (i == k ? (file.format.Utf8 ? edited[k] : toolkit::Utf8ToCp1251(edited[k]))
                    : file.line_bytes[i]) +
            file.line_ends[i];
  }
  if (after.bytes != untouched && shell::SplitTextFileLines(untouched) == expected) {
    fuzz_support::Finding("an edited list changed the bytes of lines that were not edited");
  }
  return 0;
}
