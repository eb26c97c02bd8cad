/*
 * Edits and searches UTF-8 text by character position. Functions that take a position turn it into
 * a byte offset with ByteOffset, which walks from the start of the text, and then cut or join
 * plain bytes there. Case mapping and code point conversion decode one character at a time and
 * give malformed bytes a path of their own. Trimming, splitting and replacing need no positions
 * and work on the bytes directly.
 */
#include "common/text/strings.h"

#include "common/text/utf8_detail.h"

namespace txt {
namespace {

// Byte offset of character index0 (0-based); s.size() when the text is shorter.
size_t ByteOffset(std::string_view s, size_t index0) {
  size_t i = 0;
  while (index0 > 0 && i < s.size()) {
    i += detail::CharLen(s, i);
    --index0;
  }
  return i;
}

char32_t UpperCp(char32_t c) {
  if (c >= 'a' && c <= 'z') return c - 32;
  if (c < 0x80) return c;
  // U+00F7 is the division sign, which sits among the lowercase letters but has no uppercase form.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
  if (c == 0xFF) return 0x178;
  // Here each pair has its uppercase letter at the even code: U+0105 (ą) gives U+0104.
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c - 1 : c;
  // In these two ranges the parity is reversed and uppercase is odd: U+0142 (ł) gives U+0141.
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c : c - 1;
  return c;
}

char32_t LowerCp(char32_t c) {
  if (c >= 'A' && c <= 'Z') return c + 32;
  if (c < 0x80) return c;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
  if (c == 0x178) return 0xFF;
  if ((c >= 0x100 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) return (c & 1) ? c : c + 1;
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c & 1) ? c + 1 : c;
  return c;
}

template <class F>
std::string MapCase(std::string_view s, F f) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp;
    size_t len = detail::DecodeUtf8(s, i, cp);
    if (cp == detail::kInvalid) {
      out.append(s.substr(i, len));  // keep a malformed byte as it is
    } else {
      detail::AppendUtf8(out, f(cp));
    }
    i += len;
  }
  return out;
}

// The cast matters where char is signed: bytes of multi-byte characters would be negative there
// and pass as blanks.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

size_t Length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size(); i += detail::CharLen(s, i)) ++n;
  return n;
}

std::string Copy(std::string_view s, int index1, int count) {
  if (index1 < 1) index1 = 1;
  if (count <= 0) return {};
  size_t b = ByteOffset(s, size_t(index1 - 1));
  // Counted from b, not from the start: for characters 2 and 3 of "żółw", b is 2 and rest is 4,
  // which gives "ół".
  size_t rest = ByteOffset(s.substr(b), size_t(count));
  return std::string(s.substr(b, rest));
}

// Searches by bytes, then counts characters from the start of s up to the match, so the result is
// a position in the whole text and not relative to offset1.
int PosEx(std::string_view sub, std::string_view s, int offset1) {
  if (sub.empty() || offset1 < 1) return 0;
  size_t start = ByteOffset(s, size_t(offset1 - 1));
  if (start >= s.size()) return 0;
  size_t found = s.find(sub, start);
  // A match must begin on a character boundary (matters only for malformed text).
  while (found != std::string_view::npos) {
    size_t i = 0;
    int index = 1;
    while (i < found) {
      i += detail::CharLen(s, i);
      ++index;
    }
    if (i == found) return index;
    // The walk stepped over found, so this match began inside a character; the search goes on one
    // byte later.
    found = s.find(sub, found + 1);
  }
  return 0;
}

int Pos(std::string_view sub, std::string_view s) { return PosEx(sub, s, 1); }

std::string Delete(std::string_view s, int index1, int count) {
  if (index1 < 1 || count <= 0) return std::string(s);
  size_t b = ByteOffset(s, size_t(index1 - 1));
  if (b >= s.size()) return std::string(s);
  size_t len = ByteOffset(s.substr(b), size_t(count));
  std::string out(s.substr(0, b));
  out.append(s.substr(b + len));
  return out;
}

std::string Insert(std::string_view source, std::string_view s, int index1) {
  if (index1 < 1) index1 = 1;
  size_t b = ByteOffset(s, size_t(index1 - 1));
  std::string out(s.substr(0, b));
  out.append(source);
  out.append(s.substr(b));
  return out;
}

std::string Cut(std::string_view s, size_t maxChars) {
  return std::string(s.substr(0, ByteOffset(s, maxChars)));
}

bool TaSamaNazwaPoCieciu(std::string_view trzymana, std::string_view nazwa, size_t maxChars) {
  // Only nazwa is cut here; trzymana must already be in its cut form, since a longer one never
  // matches.
  return trzymana == std::string_view(nazwa).substr(0, ByteOffset(nazwa, maxChars));
}

std::string Excerpt(std::string_view s, size_t maxChars) {
  size_t b = ByteOffset(s, maxChars);
  // The offset reaches the end when the text has at most maxChars characters, so nothing was
  // dropped and no dots are due.
  if (b >= s.size()) return std::string(s);
  return std::string(s.substr(0, b)) + "...";
}

// The result is a view of the chosen argument's text, which must outlive it.
std::string_view OdmianaLiczebnika(int64_t n, std::string_view jeden, std::string_view kilka,
                                   std::string_view wiele) {
  // Negating as unsigned keeps the lowest int64 value defined, as its magnitude does not fit
  // int64_t.
  const uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  if (a == 1) return jeden;
  const uint64_t j = a % 10, d = a % 100;
  if (j >= 2 && j <= 4 && (d < 12 || d > 14)) return kilka;
  return wiele;
}

std::string WSchowkuDane(int64_t n) { return "W schowku znajdują się " + std::to_string(n) + " dane"; }

std::string PytanieWklejeniaSchowka(int64_t n) {
  return WSchowkuDane(n) + ". Taka ilość komórek zostanie zastąpiona, kontynuować!";
}

std::string CharAt(std::string_view s, int index1) {
  if (index1 < 1) return {};
  size_t b = ByteOffset(s, size_t(index1 - 1));
  // Must come before CharLen, which needs a character at b.
  if (b >= s.size()) return {};
  return std::string(s.substr(b, detail::CharLen(s, b)));
}

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string Trim(std::string_view s) {
  size_t b = 0;
  size_t e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(b, e - b));
}

std::string UpperCase(std::string_view s) { return MapCase(s, UpperCp); }
std::string LowerCase(std::string_view s) { return MapCase(s, LowerCp); }

bool SameText(std::string_view a, std::string_view b) { return UpperCase(a) == UpperCase(b); }

std::string StringOfChar(char c, int n) { return n > 0 ? std::string(size_t(n), c) : std::string(); }

std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  // An empty from would be found at i every time without moving i, and the loop would never end.
  if (from.empty()) return std::string(s);
  std::string out;
  size_t i = 0;
  while (true) {
    size_t f = s.find(from, i);
    if (f == std::string_view::npos) break;
    out.append(s.substr(i, f - i));
    out.append(to);
    // Resumes after the match in s, so inserted text is not searched again: "aaa" with "aa"
    // replaced by "a" gives "aa".
    i = f + from.size();
  }
  out.append(s.substr(i));
  return out;
}

std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t i = 0;
  while (true) {
    size_t f = s.find(sep, i);
    if (f == std::string_view::npos) {
      // The rest after the last separator is added even when empty, so the result has at least one
      // part.
      parts.emplace_back(s.substr(i));
      return parts;
    }
    parts.emplace_back(s.substr(i, f - i));
    i = f + 1;
  }
}

std::u32string ToCodePoints(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp;
    i += detail::DecodeUtf8(s, i, cp);
    // The original byte is lost here, so FromCodePoints cannot restore malformed text.
    out.push_back(cp == detail::kInvalid ? char32_t(0xFFFD) : cp);
  }
  return out;
}

std::string FromCodePoints(std::u32string_view cps) {
  std::string out;
  for (char32_t cp : cps) detail::AppendUtf8(out, cp);
  return out;
}

bool IsValidUtf8(std::string_view s) {
  size_t i = 0;
  while (i < s.size()) {
    char32_t cp;
    i += detail::DecodeUtf8(s, i, cp);
    if (cp == detail::kInvalid) return false;
  }
  return true;
}

}  // namespace txt
