#pragma once
// Windows-1250 <-> UTF-8. The programs' data files are windows-1250; all text in memory is UTF-8.
// Every one of the 256 bytes round-trips: the five bytes that have no character in windows-1250
// (0x81, 0x83, 0x88, 0x90, 0x98) map to the private-use code points U+F700 + byte
// (U+F781, U+F783, U+F788, U+F790, U+F798) and back.
#include <cstdint>
#include <string>
#include <string_view>

namespace txt {

// Converts windows-1250 bytes to UTF-8. Never fails.
std::string Cp1250ToUtf8(std::string_view bytes);

// Converts UTF-8 to windows-1250 bytes. A code point without a windows-1250 byte becomes '?';
// a malformed UTF-8 byte becomes '?' as well. Never fails.
std::string Utf8ToCp1250(std::string_view utf8);

// The code point of one windows-1250 byte (never fails; see the private-use note above).
char32_t Cp1250ToCodePoint(uint8_t byte);

// The windows-1250 byte of a code point; false (and byte untouched) when there is none.
bool CodePointToCp1250(char32_t cp, uint8_t& byte);

// One UTF-8 character of the code point cp (invalid code points give U+FFFD).
std::string CodePointToUtf8(char32_t cp);

}  // namespace txt
