// Reads a PDF written by the program back: the size of each page (its MediaBox, in points) and
// the extent of everything drawn on it (the points of its paths and the origins of its texts,
// through the page's transformation matrices, in points from the page's bottom-left corner).
// Enough of PDF for the files Qt writes: objects with a MediaBox and a Contents stream,
// FlateDecode or plain.
#pragma once

#include <QByteArray>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo2::pdf {

struct Prostokat {
    double x1 = std::numeric_limits<double>::max(), y1 = std::numeric_limits<double>::max();
    double x2 = std::numeric_limits<double>::lowest(), y2 = std::numeric_limits<double>::lowest();
    bool Pusty() const { return x1 > x2; }
    void Dodaj(double x, double y)
    {
        x1 = std::min(x1, x);
        y1 = std::min(y1, y);
        x2 = std::max(x2, x);
        y2 = std::max(y2, y);
    }
    double Szerokosc() const { return x2 - x1; }
    double Wysokosc() const { return y2 - y1; }
};

struct Strona {
    double Szerokosc = 0, Wysokosc = 0;  // MediaBox, points
    Prostokat Rysunek;                   // what is drawn, points
    Prostokat NaStronie;                 // what is drawn between the page's left and right edge
    size_t Elementy = 0;                 // path points and texts counted
};

inline constexpr double kPunktyNaCm = 72.0 / 2.54;

namespace detail {

using Macierz = std::array<double, 6>;  // a b c d e f

inline Macierz Razy(const Macierz& m, const Macierz& n)
{
    return {m[0] * n[0] + m[1] * n[2],        m[0] * n[1] + m[1] * n[3],
            m[2] * n[0] + m[3] * n[2],        m[2] * n[1] + m[3] * n[3],
            m[4] * n[0] + m[5] * n[2] + n[4], m[4] * n[1] + m[5] * n[3] + n[5]};
}

inline std::string Rozpakuj(const std::string& dane)
{
    // qUncompress wants the expected size in front; it grows its buffer when that is too small
    QByteArray z;
    const uint32_t n = static_cast<uint32_t>(dane.size() * 8 + 1024);
    z.append(static_cast<char>(n >> 24));
    z.append(static_cast<char>(n >> 16));
    z.append(static_cast<char>(n >> 8));
    z.append(static_cast<char>(n));
    z.append(dane.data(), static_cast<qsizetype>(dane.size()));
    const QByteArray r = qUncompress(z);
    return std::string(r.constData(), static_cast<size_t>(r.size()));
}

// Walks a content stream: q/Q, cm, the path operators and the text positions.
inline void Przejdz(const std::string& s, Strona& st)
{
    std::vector<double> liczby;
    std::vector<Macierz> stos;
    Macierz ctm{1, 0, 0, 1, 0, 0}, tm{1, 0, 0, 1, 0, 0}, tlm{1, 0, 0, 1, 0, 0};
    auto punkt = [&](double x, double y, const Macierz& m) {
        const double px = x * m[0] + y * m[2] + m[4], py = x * m[1] + y * m[3] + m[5];
        st.Rysunek.Dodaj(px, py);
        if (px >= 0.0 && px <= st.Szerokosc)
            st.NaStronie.Dodaj(px, py);
        ++st.Elementy;
    };
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '%') {
            while (i < n && s[i] != '\n' && s[i] != '\r')
                ++i;
        } else if (c == '(') {
            int glebokosc = 0;
            for (; i < n; ++i) {
                if (s[i] == '\\') {
                    ++i;
                } else if (s[i] == '(') {
                    ++glebokosc;
                } else if (s[i] == ')' && --glebokosc == 0) {
                    ++i;
                    break;
                }
            }
        } else if (c == '<' && i + 1 < n && s[i + 1] == '<') {
            i += 2;
        } else if (c == '>' && i + 1 < n && s[i + 1] == '>') {
            i += 2;
        } else if (c == '<') {
            while (i < n && s[i] != '>')
                ++i;
            ++i;
        } else if (c == '[' || c == ']') {
            ++i;
        } else if (c == '/') {
            ++i;
            while (i < n && !std::isspace(static_cast<unsigned char>(s[i])) &&
                   std::string_view("/[]<>()").find(s[i]) == std::string_view::npos)
                ++i;
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.') {
            char* koniec = nullptr;
            liczby.push_back(std::strtod(s.c_str() + i, &koniec));
            i = static_cast<size_t>(koniec - s.c_str());
            if (i == 0)
                ++i;
        } else {
            const size_t p = i;
            while (i < n && !std::isspace(static_cast<unsigned char>(s[i])) &&
                   std::string_view("/[]<>()%").find(s[i]) == std::string_view::npos)
                ++i;
            const std::string op = s.substr(p, i - p);
            const size_t k = liczby.size();
            auto l = [&](size_t j) { return liczby[k - j]; };
            if (op == "q") {
                stos.push_back(ctm);
            } else if (op == "Q") {
                if (!stos.empty()) {
                    ctm = stos.back();
                    stos.pop_back();
                }
            } else if (op == "cm" && k >= 6) {
                ctm = Razy({l(6), l(5), l(4), l(3), l(2), l(1)}, ctm);
            } else if ((op == "m" || op == "l") && k >= 2) {
                punkt(l(2), l(1), ctm);
            } else if (op == "c" && k >= 6) {
                punkt(l(6), l(5), ctm);
                punkt(l(4), l(3), ctm);
                punkt(l(2), l(1), ctm);
            } else if ((op == "v" || op == "y") && k >= 4) {
                punkt(l(4), l(3), ctm);
                punkt(l(2), l(1), ctm);
            } else if (op == "re" && k >= 4) {
                punkt(l(4), l(3), ctm);
                punkt(l(4) + l(2), l(3) + l(1), ctm);
            } else if (op == "BT") {
                tm = tlm = {1, 0, 0, 1, 0, 0};
            } else if (op == "Tm" && k >= 6) {
                tm = tlm = {l(6), l(5), l(4), l(3), l(2), l(1)};
            } else if ((op == "Td" || op == "TD") && k >= 2) {
                tlm = Razy({1, 0, 0, 1, l(2), l(1)}, tlm);
                tm = tlm;
            } else if (op == "Tj" || op == "TJ" || op == "'" || op == "\"") {
                punkt(0, 0, Razy(tm, ctm));
            }
            liczby.clear();
        }
    }
}

}  // namespace detail

// The pages of the file in the order of their objects (Qt writes them in the page order).
inline std::vector<Strona> Strony(const std::string& plik)
{
    std::ifstream f(plik, std::ios::binary);
    std::stringstream b;
    b << f.rdbuf();
    const std::string t = b.str();
    // the objects: number -> the text between "obj" and "endobj"
    std::map<int, std::string> obiekty;
    std::vector<int> kolejnosc;
    const std::regex obj("(\\d+) 0 obj");
    for (auto it = std::sregex_iterator(t.begin(), t.end(), obj); it != std::sregex_iterator(); ++it) {
        const size_t p = static_cast<size_t>(it->position(0) + it->length(0));
        const size_t e = t.find("endobj", p);
        const int nr = std::stoi((*it)[1].str());
        obiekty[nr] = t.substr(p, e == std::string::npos ? std::string::npos : e - p);
        kolejnosc.push_back(nr);
    }
    std::vector<Strona> wynik;
    const std::regex media("/MediaBox\\s*\\[\\s*([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s+([-0-9.]+)\\s*\\]");
    const std::regex typ("/Type\\s*/Page[^s]");
    const std::regex tresc("/Contents\\s+(\\d+)\\s+0\\s+R");
    for (int nr : kolejnosc) {
        const std::string& o = obiekty[nr];
        std::smatch m, c;
        if (!std::regex_search(o, typ) || !std::regex_search(o, m, media))
            continue;
        Strona s;
        s.Szerokosc = std::stod(m[3].str()) - std::stod(m[1].str());
        s.Wysokosc = std::stod(m[4].str()) - std::stod(m[2].str());
        if (std::regex_search(o, c, tresc)) {
            const std::string& z = obiekty[std::stoi(c[1].str())];
            const size_t p = z.find("stream");
            const size_t e = z.rfind("endstream");
            if (p != std::string::npos && e != std::string::npos && e > p) {
                size_t d = p + 6;
                if (d < z.size() && z[d] == '\r')
                    ++d;
                if (d < z.size() && z[d] == '\n')
                    ++d;
                std::string dane = z.substr(d, e - d);
                if (z.find("/FlateDecode") < p)
                    dane = detail::Rozpakuj(dane);
                detail::Przejdz(dane, s);
            }
        }
        wynik.push_back(s);
    }
    return wynik;
}

}  // namespace tarvo2::pdf
