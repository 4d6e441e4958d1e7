#pragma once

#include <string>
#include <string_view>

namespace toolkit {

/// Text as the documents' Windows-1251 holds it: a character it lacks is written by its plain
/// form where one exists (ü u, é e, ß ss, Ł L, Œ OE; a Unicode blank, a line or paragraph
/// separator a blank; a zero-width blank nothing), otherwise it stays (and prints as "?");
/// unprintable is set when such a character remains.
std::string PlainText(std::string_view text, bool& unprintable);

/// Plain text (a name, a group line, a department, a date) as LaTeX that prints it as typed
/// in the documents' Windows-1251 with T2A fonts: & % $ # _ { } get a backslash, ~ ^ \ become
/// their text symbols, control characters (which TeX would drop or stop at) become blanks,
/// the Windows-1251 characters that T2A lacks or that its input encoding sets in math (‚ ‹ ›
/// ¬ ± µ) become text symbols that print them, and characters Windows-1251 lacks their plain
/// form (PlainText). Everything else stays as it is.
std::string EscapeLatexText(std::string_view text);

}  // namespace toolkit
