// Text files of the program's Dane folder: whole-file line reading and writing through a
// temporary file renamed over the target. Files are windows-1250 on disk, UTF-8 in memory.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pelago::app {

// Reads every line (CR LF or LF) of a windows-1250 file into UTF-8 lines. A final line without
// a line end counts; a final line end does not start another line. false when the file cannot
// be opened.
bool CzytajLinie(const std::string& path, std::vector<std::string>& lines);

// Writes the lines (each ended by CR LF, in windows-1250) into path + ".tmp" and renames that over
// the target. false on any failure; the target is then left as it was.
bool ZapiszLinie(const std::string& path, const std::vector<std::string>& lines);

bool PlikIstnieje(const std::string& path);

// Number of characters (not bytes) of a UTF-8 text.
size_t DlugoscZnakow(std::string_view s);

// The file name without its folder (after the last '/' or '\').
std::string NazwaPliku(std::string_view path);

// Windows-1250 <-> UTF-8 for the file boundary.
std::string ZCp1250(std::string_view bytes);
std::string DoCp1250(std::string_view utf8);

}  // namespace pelago::app
