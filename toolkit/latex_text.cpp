#include "toolkit/latex_text.h"

#include <array>
#include <optional>

#include "toolkit/cp1251.h"

namespace toolkit {

namespace {

// Plain forms of U+00C0..U+017F (Latin-1 letters and Latin Extended-A); empty: none.
constexpr std::array<std::string_view, 192> kPlainLatin = {
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E",
    "I", "I", "I", "I", "D", "N", "O", "O", "O", "O", "O", "x",
    "O", "U", "U", "U", "U", "Y", "Th", "ss", "a", "a", "a", "a",
    "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i", "i",
    "d", "n", "o", "o", "o", "o", "o", "", "o", "u", "u", "u",
    "u", "y", "th", "y", "A", "a", "A", "a", "A", "a", "C", "c",
    "C", "c", "C", "c", "C", "c", "D", "d", "D", "d", "E", "e",
    "E", "e", "E", "e", "E", "e", "E", "e", "G", "g", "G", "g",
    "G", "g", "G", "g", "H", "h", "H", "h", "I", "i", "I", "i",
    "I", "i", "I", "i", "I", "i", "IJ", "ij", "J", "j", "K", "k",
    "k", "L", "l", "L", "l", "L", "l", "L", "l", "L", "l", "N",
    "n", "N", "n", "N", "n", "n", "N", "n", "O", "o", "O", "o",
    "O", "o", "OE", "oe", "R", "r", "R", "r", "R", "r", "S", "s",
    "S", "s", "S", "s", "S", "s", "T", "t", "T", "t", "T", "t",
    "U", "u", "U", "u", "U", "u", "U", "u", "U", "u", "U", "u",
    "W", "w", "Y", "y", "Y", "Z", "z", "Z", "z", "Z", "z", "s",
};

// The plain form of a character Windows-1251 lacks; nothing when it has none. "÷" (U+00F7)
// has none: its empty row means no plain form.
std::optional<std::string_view> PlainForm(char32_t c) {
  if (c >= 0xC0 && c <= 0x17F) {
    const std::string_view plain = kPlainLatin[c - 0xC0];
    if (!plain.empty()) return plain;
    return std::nullopt;
  }
  switch (c) {
    // The Romanian comma-below letters, often typed for the cedilla forms.
    case 0x218: return "S";
    case 0x219: return "s";
    case 0x21A: return "T";
    case 0x21B: return "t";
    // Blanks of other widths, and the line and paragraph separators a word processor leaves
    // inside a line of text: in a name they separate words.
    case 0x2000: case 0x2001: case 0x2002: case 0x2003: case 0x2004: case 0x2005:
    case 0x2006: case 0x2007: case 0x2008: case 0x2009: case 0x200A: case 0x2028:
    case 0x2029: case 0x202F: case 0x205F: case 0x3000:
      return " ";
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF:
      return "";
    case 0x2010: case 0x2011: case 0x2012: case 0x2212:
      return "-";
    default:
      return std::nullopt;
  }
}

// Windows-1251 characters that the documents' T2A fonts lack (‚ ‹ ›) or that the cp1251 input
// encoding sets in math mode (¬ ± µ, which stop a text line with "Missing $ inserted"): the
// text symbols that print them in any text font.
std::string_view TextSymbol(char32_t c) {
  switch (c) {
    case 0x201A: return "\\UseTextSymbol{T1}{\\quotesinglbase}";
    case 0x2039: return "\\UseTextSymbol{T1}{\\guilsinglleft}";
    case 0x203A: return "\\UseTextSymbol{T1}{\\guilsinglright}";
    case 0x00AC: return "\\textlnot{}";
    case 0x00B1: return "\\textpm{}";
    case 0x00B5: return "\\textmu{}";
    default: return {};
  }
}

}  // namespace

std::string PlainText(std::string_view text, bool& unprintable) {
  unprintable = false;
  std::string plain_text;
  plain_text.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = pos;
    const char32_t c = NextUtf8Char(text, pos);
    const std::string_view character = text.substr(start, pos - start);
    if (IsCp1251Char(c) && c != U'\uFFFD') {
      plain_text += character;
      continue;
    }
    if (const auto plain = PlainForm(c)) {
      plain_text += *plain;
    } else {
      unprintable = true;
      plain_text += character;
    }
  }
  return plain_text;
}

std::string EscapeLatexText(std::string_view text) {
  bool unprintable = false;
  const std::string plain = PlainText(text, unprintable);
  std::string out;
  out.reserve(plain.size());
  std::size_t pos = 0;
  while (pos < plain.size()) {
    const std::size_t start = pos;
    const char32_t c = NextUtf8Char(plain, pos);
    switch (c) {
      case U'&':
      case U'%':
      case U'$':
      case U'#':
      case U'_':
      case U'{':
      case U'}':
        out += '\\';
        out += static_cast<char>(c);
        break;
      case U'~':
        out += "\\textasciitilde{}";
        break;
      case U'^':
        out += "\\textasciicircum{}";
        break;
      case U'\\':
        out += "\\textbackslash{}";
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += ' ';
        } else if (const std::string_view symbol = TextSymbol(c); !symbol.empty()) {
          out += symbol;
        } else {
          out += plain.substr(start, pos - start);
        }
    }
  }
  return out;
}

}  // namespace toolkit
