/*
 * Builds the table of list-file edit cases: each holds a file's bytes, the 0-based line a teacher
 * edits, that line's new UTF-8 text and the exact bytes expected after saving, so every other line
 * must come back unchanged.
 */
#include "tests/support/list_edit_cases.h"

#include "toolkit/cp1251.h"

namespace testing_support {

std::vector<ListEditCase> ListEditCases() {
  // Turns readable UTF-8 literals into Windows-1251 bytes; cases written without cp stay UTF-8 on
  // disk.
  const auto cp = [](const std::string& utf8) { return toolkit::Utf8ToCp1251(utf8); };
  // Added outside cp so the mark's bytes stay as written ahead of the Windows-1251 text.
  const std::string bom = "\xEF\xBB\xBF";
  return {
      {"no-break spaces in Windows-1251", cp("ИВТ-21\r\nИванов\u00A0Иван\r\nПетров\r\n"), 2,
       "Сидоров", cp("ИВТ-21\r\nИванов\u00A0Иван\r\nСидоров\r\n")},
      {"line separators inside UTF-8 lines",
       "ИВТ-21\nИванов\u2028Иван\nПетров\u2029Пётр\nКозлов\n", 3, "Сидоров",
       "ИВТ-21\nИванов\u2028Иван\nПетров\u2029Пётр\nСидоров\n"},
      {"a trailing blank line", cp("ИВТ-21\r\nИванов\r\n\r\n"), 1, "Петров",
       cp("ИВТ-21\r\nПетров\r\n\r\n")},
      {"mixed line ends", cp("ИВТ-21\r\nИванов\nПетров\rКозлов\r\n"), 2, "Сидоров",
       cp("ИВТ-21\r\nИванов\nСидоров\rКозлов\r\n")},
      {"0x98 in Windows-1251", cp("ИВТ-21\r\n") + "\xC8\x98\xE0\r\n" + cp("Петров\r\n"), 2,
       "Сидоров", cp("ИВТ-21\r\n") + "\xC8\x98\xE0\r\n" + cp("Сидоров\r\n")},
      {"UTF-8 with one stray byte", "ИВТ-21\nИванов\nПетров\xFF\nКозлов\n", 3, "Сидоров",
       "ИВТ-21\nИванов\nПетров\xFF\nСидоров\n"},
      {"a byte-order mark before Windows-1251", bom + cp("ИВТ-21\r\nИванов\r\nПетров\r\n"), 1,
       "Сидоров", bom + cp("ИВТ-21\r\nСидоров\r\nПетров\r\n")},
      {"a last line without a line end", cp("ИВТ-21\r\nИванов\r\nПетров"), 1, "Сидоров",
       cp("ИВТ-21\r\nСидоров\r\nПетров")},
  };
}

}  // namespace testing_support
