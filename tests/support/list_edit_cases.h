#pragma once

#include <string>
#include <vector>

namespace testing_support {

/// A list file as a teacher may have it, one line of which the teacher edits in a list window:
/// every other line must be saved back byte for byte.
struct ListEditCase {
  const char* name;
  std::string bytes;     ///< the file before
  std::size_t line;      ///< 0-based line the teacher edits
  std::string text;      ///< its new text (UTF-8)
  std::string expected;  ///< the file after
};

/// One case for each form of file that a window must not change beyond the edited line:
/// no-break spaces, U+2028/U+2029 inside a line, a trailing blank line, mixed line ends, 0x98
/// in Windows-1251, UTF-8 with one stray byte, a byte-order mark before Windows-1251 text, and
/// a last line without a line end.
std::vector<ListEditCase> ListEditCases();

}  // namespace testing_support
