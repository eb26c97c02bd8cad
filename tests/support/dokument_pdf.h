#pragma once
// The check of a help document the program folder holds: a whole PDF file with at least one page.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace drogi_test {

// The number of page objects ("/Type /Page", not "/Pages") of a PDF file's text, or -1 when the
// file is missing, does not begin with the PDF header or does not end with the end-of-file marker
// (a file cut short).
inline int StronyPdf(const std::filesystem::path& plik)
{
    std::ifstream f(plik, std::ios::binary);
    if (!f)
        return -1;
    std::ostringstream s;
    s << f.rdbuf();
    const std::string t = s.str();
    if (t.rfind("%PDF-1.", 0) != 0)
        return -1;
    const size_t koniec = t.rfind("%%EOF");
    if (koniec == std::string::npos || t.size() - koniec > 16)
        return -1;
    int strony = 0;
    const std::string znacznik = "/Type /Page";
    for (size_t p = t.find(znacznik); p != std::string::npos; p = t.find(znacznik, p + 1)) {
        const size_t za = p + znacznik.size();
        if (za < t.size() && t[za] != 's')
            ++strony;
    }
    return strony;
}

}  // namespace drogi_test
