#pragma once
// Delphi string helpers on UTF-8 text. Positions and counts are in CHARACTERS (code points),
// 1-based where Delphi is 1-based, never in bytes. A malformed UTF-8 byte counts as one character,
// so nothing here ever reads past the text or throws.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace txt {

// Number of characters.
size_t Length(std::string_view s);

// Delphi Copy(s, index, count): characters index1 .. index1+count-1 (1-based); an index below 1
// counts as 1, a count running past the end stops at the end, count <= 0 or index past the end
// gives "".
std::string Copy(std::string_view s, int index1, int count);

// Delphi Pos(sub, s): character position (1-based) of the first occurrence of sub in s; 0 when
// absent or when sub is empty.
int Pos(std::string_view sub, std::string_view s);

// Pos starting the search at character offset (1-based); 0 when absent.
int PosEx(std::string_view sub, std::string_view s, int offset1);

// Delphi Delete(s, index, count) returning the new text: removes count characters from index1.
// Out-of-range indexes leave the text unchanged (as Delphi does).
std::string Delete(std::string_view s, int index1, int count);

// Delphi Insert(source, s, index) returning the new text: source inserted before character
// index1 of s; index1 < 1 inserts at the start, past the end appends.
std::string Insert(std::string_view source, std::string_view s, int index1);

// At most maxChars characters of s (a Delphi string[n] field): never splits a character.
std::string Cut(std::string_view s, size_t maxChars);

// Whether a name a record holds cut to maxChars characters is the given name as the record would
// hold it (a list shows a file's whole name, the record its first maxChars characters).
bool TaSamaNazwaPoCieciu(std::string_view trzymana, std::string_view nazwa, size_t maxChars);

// A bad line or field as a message quotes it: its first maxChars characters, and "..." when it
// is longer, so that a refused file with a line of megabytes still gives a short message.
std::string Excerpt(std::string_view s, size_t maxChars = 60);

// The Polish form of a noun counted by n: `jeden` for 1; `kilka` when n ends in 2, 3 or 4 but
// not in 12, 13 or 14 (2, 23, 104); `wiele` for the rest (0, 5 to 21, 25, 112, 350).
std::string_view OdmianaLiczebnika(int64_t n, std::string_view jeden, std::string_view kilka,
                                   std::string_view wiele);

// The paste questions of both programs' grids, in one wording for every count:
// "W schowku znajdują się " + n + " dane" opens them, and the whole question is that, ". Taka
// ilość komórek zostanie zastąpiona, kontynuować!" after it.
std::string WSchowkuDane(int64_t n);
std::string PytanieWklejeniaSchowka(int64_t n);

// Character index1 (1-based) as UTF-8 text; "" when out of range.
std::string CharAt(std::string_view s, int index1);

// Delphi Trim/TrimLeft/TrimRight: remove leading/trailing characters <= ' ' (blanks and control
// characters).
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);

// Upper/lower case of ASCII letters and of the Polish letters (ą ć ę ł ń ó ś ź ż, Ą ... Ż),
// plus the other Latin letters of windows-1250. Other characters are unchanged.
std::string UpperCase(std::string_view s);
std::string LowerCase(std::string_view s);

// Case-insensitive equality by the rules of UpperCase.
bool SameText(std::string_view a, std::string_view b);

// n copies of the character c (Delphi StringOfChar); "" for n <= 0.
std::string StringOfChar(char c, int n);

// Every occurrence of from replaced by to (from empty: s unchanged).
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// The text split at every sep: "a;b;" gives {"a", "b", ""}; "" gives {""}.
std::vector<std::string> Split(std::string_view s, char sep);

// UTF-8 <-> code points (malformed bytes decode as U+FFFD, one per byte).
std::u32string ToCodePoints(std::string_view s);
std::string FromCodePoints(std::u32string_view cps);

// True when s is well-formed UTF-8.
bool IsValidUtf8(std::string_view s);

}  // namespace txt
