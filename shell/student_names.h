#pragma once

#include <string>
#include <string_view>

#include "toolkit/state.h"

namespace shell {

/// A student's name as Windows-1251 can print it: letters it lacks are written by their
/// plain Latin form where one exists (ü u, é e, ß ss, Ł L, Œ OE), the rest unchanged.
/// unprintable is set when a character remains that Windows-1251 lacks.
std::string PrintableName(std::string_view name, bool& unprintable);

/// Adds a line for text to changed when the document prints it otherwise than typed: the
/// text and its printed form, or that some letters print as "?".
void NotePrintedOtherwise(std::string_view text, std::string& changed);

/// What a students-mode Start took from the students list, for the status line: the group
/// (the list's first line, whatever it holds) and how many students follow it, e.g.
/// "Group: ИВТ-21 — 25 students".
std::string StudentsListSummary(const toolkit::Run& s);

}  // namespace shell
