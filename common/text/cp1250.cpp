/*
 * Converts text between windows-1250 and UTF-8 one character at a time, with a code point as the
 * middle step. One table, indexed by byte minus 0x80, serves both directions: read by index
 * towards Unicode, searched by value on the way back. The string functions loop over the
 * single-character ones and leave the UTF-8 encoding and decoding to the detail helpers. Nothing
 * here keeps state between calls.
 */
#include "common/text/cp1250.h"

#include <array>

#include "common/text/utf8_detail.h"

namespace txt {
namespace {

// Code points of the bytes 0x80..0xFF. 0 marks the five bytes that windows-1250 leaves unassigned;
// they map to U+F700 + byte so that every byte survives a round trip.
constexpr std::array<char16_t, 128> kHigh = {
    // 0x80
    0x20AC, 0, 0x201A, 0, 0x201E, 0x2026, 0x2020, 0x2021, 0, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,
    // 0x90
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,
    // 0xA0
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    // 0xB0
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,
    // 0xC0
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,
    // 0xD0
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    // 0xE0
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,
    // 0xF0
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr char32_t kUnassignedBase = 0xF700;

}  // namespace

char32_t Cp1250ToCodePoint(uint8_t byte) {
  if (byte < 0x80) return byte;
  char16_t cp = kHigh[byte - 0x80];
  return cp != 0 ? char32_t(cp) : kUnassignedBase + byte;
}

bool CodePointToCp1250(char32_t cp, uint8_t& byte) {
  if (cp < 0x80) {
    byte = uint8_t(cp);
    return true;
  }
  if (cp >= kUnassignedBase + 0x80 && cp <= kUnassignedBase + 0xFF) {
    uint8_t b = uint8_t(cp - kUnassignedBase);
    // Only unassigned bytes come back this way: U+F781 gives 0x81, but U+F782 is refused, since
    // 0x82 already belongs to U+201A.
    if (kHigh[b - 0x80] == 0) {
      byte = b;
      return true;
    }
    return false;
  }
  // The table is not sorted by code point, hence the linear search; U+0104 is found at index 37,
  // giving byte 0xA5.
  for (size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] != 0 && char32_t(kHigh[i]) == cp) {
      byte = uint8_t(0x80 + i);
      return true;
    }
  }
  return false;
}

std::string CodePointToUtf8(char32_t cp) {
  std::string out;
  detail::AppendUtf8(out, cp);
  return out;
}

std::string Cp1250ToUtf8(std::string_view bytes) {
  std::string out;
  // A quarter extra is only an estimate: a high byte takes two or three bytes in UTF-8, and the
  // string grows if needed.
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) detail::AppendUtf8(out, Cp1250ToCodePoint(uint8_t(c)));
  return out;
}

std::string Utf8ToCp1250(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    size_t len = detail::DecodeUtf8(utf8, i, cp);
    uint8_t b = 0;
    if (cp != detail::kInvalid && CodePointToCp1250(cp, b)) {
      out.push_back(char(b));
    } else {
      out.push_back('?');
    }
    // The loop advances by len alone, so it ends only if the decoder reports at least 1, for
    // malformed input too.
    i += len;
  }
  return out;
}

}  // namespace txt
