#pragma once

#include <string>
#include <vector>

#include <QPlainTextEdit>

namespace shell::ui {

/// The lines of a memo as UTF-8, as the memo shows them: an empty memo has none, a line end
/// after the last line does not make an empty line of its own, a line break typed inside a
/// line (Shift+Enter) ends a line, and no-break spaces stay what they are.
std::vector<std::string> MemoLines(const QPlainTextEdit& memo);

/// Replaces the memo's text with the lines, one a line (a separator inside a line shows as a
/// blank, ShownLines); returns the lines the memo shows now (MemoLines), one for each line.
std::vector<std::string> SetMemoLines(QPlainTextEdit& memo, const std::vector<std::string>& lines);

}  // namespace shell::ui
