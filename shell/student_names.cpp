/*
 * Prepares students-list text for printing and the status line: names pass through
 * toolkit::PlainText, and names printed otherwise are noted line by line.
 */
#include "shell/student_names.h"

#include "toolkit/latex_text.h"

namespace shell {

std::string PrintableName(std::string_view name, bool& unprintable) {
  return toolkit::PlainText(name, unprintable);
}

void NotePrintedOtherwise(std::string_view text, std::string& changed) {
  bool unprintable = false;
  const std::string printable = PrintableName(text, unprintable);
  if (printable == text && !unprintable) return;
  changed += "\n" + std::string(text) +
             (unprintable ? " (some letters print as \"?\")" : " \u2192 " + printable);
}

std::string StudentsListSummary(const toolkit::Run& s) {
  // The group line is counted too, so 26 lines give 25 students; a count of 0 or 1 gives 0.
  const int students = s.StudentLineCount > 1 ? s.StudentLineCount - 1 : 0;
  return "Group: " + s.GroupName + " \u2014 " + std::to_string(students) +
         (students == 1 ? " student" : " students");
}

}  // namespace shell
