// Whole-file line reading and writing of the programs' text files (settings, recent-file lists,
// reports): windows-1250 on disk, UTF-8 in memory; writing goes through a temporary file renamed
// over the target, so a failed write leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace files {

// Reads every line (CR LF or LF) of a windows-1250 file into UTF-8 lines. A final line without
// a line end counts; a final line end does not start another line. false when the file cannot
// be opened (lines is then empty).
bool CzytajLinie(const std::string& path, std::vector<std::string>& lines);
// The same lines from the bytes of a file already read.
void LinieTekstu(std::string_view bytes, std::vector<std::string>& lines);

// Writes the lines (each ended by CR LF, in windows-1250) safely (zapis_bezpieczny.h): a new
// file beside the target renamed over it. false on any failure; the target is then left as it was.
bool ZapiszLinie(const std::string& path, const std::vector<std::string>& lines);

// true for an existing regular file.
bool PlikIstnieje(const std::string& path);

// The file name without its folder (after the last '/' or '\').
std::string NazwaPliku(std::string_view path);

}  // namespace files
