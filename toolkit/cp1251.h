#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace toolkit {

/// UTF-8 text in Windows-1251; characters it lacks and malformed bytes become "?".
std::string Utf8ToCp1251(std::string_view utf8);
/// Windows-1251 bytes as UTF-8 (0x98, which has no character, becomes "?").
std::string Cp1251ToUtf8(std::string_view cp1251);
/// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);
/// True when Windows-1251 has the character (every byte but 0x98 is one).
bool IsCp1251Char(char32_t c);
/// Whether text read from a file is taken as UTF-8: well-formed UTF-8, or UTF-8 with a few
/// stray bytes (fewer than its well-formed characters of two bytes or more), such as one
/// Windows-1251 letter pasted into a UTF-8 list. Windows-1251 text of any length is not.
bool IsUtf8Text(std::string_view bytes);
/// Bytes as UTF-8 text: with utf8, UTF-8 whose stray bytes are taken as the Windows-1251
/// characters they are; otherwise Windows-1251 (Cp1251ToUtf8).
std::string DecodeTextBytes(std::string_view bytes, bool utf8);
/// Text read from a file as UTF-8: DecodeTextBytes as IsUtf8Text decides.
std::string DecodeTextFileBytes(std::string_view bytes);
/// The first n characters (not bytes) of UTF-8 text.
std::string CutToChars(std::string_view utf8, std::size_t n);
/// Number of characters (not bytes) of UTF-8 text.
std::size_t CharCount(std::string_view utf8);
/// Decodes the UTF-8 character at utf8[pos] and moves pos past it; a malformed byte gives
/// U+FFFD and moves pos by one. pos must be below utf8.size().
char32_t NextUtf8Char(std::string_view utf8, std::size_t& pos);

}  // namespace toolkit
