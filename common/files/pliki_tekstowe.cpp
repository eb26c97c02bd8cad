/*
 * Turns file bytes into converted lines and back, holding the whole content in memory each way:
 * reading loads everything before LinieTekstu splits it, and writing joins everything before
 * ZapiszBajty touches the disk.
 */
#include "common/files/pliki_tekstowe.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "common/files/zapis_bezpieczny.h"
#include "common/text/cp1250.h"

namespace files {

bool CzytajLinie(const std::string& path, std::vector<std::string>& lines)
{
    lines.clear();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec))
        return false;  // a folder is never read as a file
    std::ifstream f(path, std::ios::binary);
    if (!f)
        return false;
    const std::string data((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    LinieTekstu(data, lines);
    return true;
}

void LinieTekstu(std::string_view data, std::vector<std::string>& lines)
{
    lines.clear();
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        // Taken before end is clamped, while npos still marks a last line without LF; "a\r\nb"
        // gives starts 0 and 3, then next = 4 ends the loop.
        size_t next = end == std::string_view::npos ? data.size() : end + 1;
        if (end == std::string_view::npos)
            end = data.size();
        size_t stop = end;
        // An empty first line has stop 0, where data[stop - 1] would read before the data.
        if (stop > start && data[stop - 1] == '\r')
            --stop;
        lines.push_back(txt::Cp1250ToUtf8(data.substr(start, stop - start)));
        start = next;
    }
}

bool ZapiszLinie(const std::string& path, const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const auto& l : lines) {
        bytes += txt::Utf8ToCp1250(l);
        bytes += "\r\n";
    }
    // The message is dropped here; callers learn only that the save failed.
    std::string blad;
    return ZapiszBajty(path, bytes, blad);
}

bool PlikIstnieje(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

std::string NazwaPliku(std::string_view path)
{
    const size_t p = path.find_last_of("/\\");
    // A path ending in a separator gives an empty name.
    return std::string(p == std::string_view::npos ? path : path.substr(p + 1));
}

}  // namespace files
