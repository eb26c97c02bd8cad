/*
 * Builds the program's text reports and shows them in the one report window. A report collects its
 * lines in a local vector, reading the global surface, route, generator and profile data, and
 * hands the finished vector to Pokaz, which replaces what the window held. Reports that return a
 * string return a short status text, not the report itself. Table rows come from TWierszRaportu or
 * Komorka8, which measure columns in UTF-8 characters rather than bytes, so Polish letters do not
 * shift them. The Blok, Wiersze, ZmianyKrawedzi and TabelaSpadkowRamp functions only append to the
 * caller's vector, which lets several reports share them. The data is read as it stands, except
 * that ListaPolowek sorts Polowki, and InfoTEREN and InfoMapa call range routines before printing
 * ranges.
 */
#include "pelago/screen/raporty.h"

#include <algorithm>
#include <cmath>

#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/nmt_typy.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/zakresy.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/rzedne_glowne.h"
#include "pelago/surfaces/troj2z.h"
#include "pelago/surfaces/zapytania.h"

namespace pelago {

namespace {

// Splits UTF-8 text into whole characters, each kept as its own string, so that Komorka8 can count
// and cut without splitting a letter. An empty text gives an empty vector.
std::vector<std::string> Znaki(std::string_view s)
{
    std::vector<std::string> z;
    for (size_t i = 0; i < s.size();) {
        size_t j = i + 1;
        // Bytes of the form 10xxxxxx continue the character begun before them. For "ó" (C3 B3) i
        // stands on C3, j moves past B3, and the two bytes go out as one element; a plain ASCII
        // letter leaves j at i + 1.
        while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80)
            ++j;
        z.emplace_back(s.substr(i, j - i));
        i = j;
    }
    return z;
}

// n must not be negative: the cast to size_t would turn it into a huge length. The callers pass
// fixed widths.
std::string Kreski(int n, char c = '-') { return std::string(static_cast<size_t>(n), c); }

// One-letter helpers keep the long row expressions readable. F formats with an explicit mask, L
// and LZ leave the format to Funkcje, and N is for counters and counts.
std::string F(const char* maska, double v) { return txt::FormatFloat(maska, v); }
std::string L(double v) { return Funkcje.LiczbaNaTekst(v); }
std::string LZ(double v) { return Funkcje.LiczbaNaTekstZwiezle(v); }
std::string N(int64_t v) { return std::to_string(v); }
// Both masks give two decimals and at least one digit before the point, so 0.5 becomes "0.50". The
// # places add no padding, so alignment comes from DoKolumny and not from the mask.
constexpr const char* k19 = "##################0.00";
constexpr const char* k11 = "##########0.00";

// Empties the report window, writes the lines and shows it.
void Pokaz(const std::vector<std::string>& l)
{
    // The window is shared by the reports, so it is emptied before the first line is added.
    // Without that the new report would follow the previous one.
    txt::TOknoRaportu& o = OknoRaportu();
    o.Wyczysc();
    for (const auto& s : l)
        o.Dodaj(s);
    o.Pokaz();
}

// "Data :" with the date and time of a file read, when there is one.
void LiniaDaty(double data, std::vector<std::string>& l)
{
    // A date of zero stands for no file read; the small threshold avoids comparing a
    // floating-point value with exact zero. In that case no line is added, not even an empty one.
    if (data > 0.01)
        l.push_back("Data :" + txt::DateToStr(data) + "; godz:" + txt::TimeToStr(data));
}

// A point row: counter with "." ends at 7, northing and easting plus the shift at 19 and 34, Z at
// 49.
std::string WierszPunktu(int32_t i, double x, double y, double z)
{
    // The plan's y goes first, under the heading X, because the printed X is the northing. With y
    // = 100 and PrzesY2 = 5000 the text "5100.00" has 7 characters and fills columns 13 to 19.
    return TWierszRaportu(53)
        .DoKolumny(N(i) + ".", 7)
        .DoKolumny(F(k19, y + DaneUstawieniaTrasy.PrzesY2), 19)
        .DoKolumny(F(k19, x + DaneUstawieniaTrasy.PrzesX2), 34)
        .DoKolumny(F(k19, z), 49)
        .Tekst();
}

// The limits of a cross-section: its own, or the default where not set.
float GranicaL(const PrzekrojPoprzeczny& p) { return p.SzerL >= -99999.0f ? p.SzerL : wlPP.SzerL; }
// Anything below -99999 marks a limit that was not set, so 0 is a real limit and is kept. The left
// and right sides are decided separately: one may come from the section and the other from wlPP.
float GranicaP(const PrzekrojPoprzeczny& p) { return p.SzerP >= -99999.0f ? p.SzerP : wlPP.SzerP; }

// Joins the value and the letter without a gap, so 0.25 with 'N' gives "0.25N". A space as the
// letter means there is none and only the number is returned.
std::string TypNaTekst(const TTypNawierzchni& t)
{
    std::string s = F("#####0.00", t.Wartosc);
    if (t.Litera != ' ')
        s += t.Litera;
    return s;
}

// The number of user break lines of a surface.
int32_t LinieUzytkownika(const TZbiorNMT& z)
{
    int32_t n = 0;
    // The loop is held by both the stored count and the real vector size, so a count larger than
    // the vector does not read past its end.
    for (int32_t i = 0; i < z.IloscLinii && i < static_cast<int32_t>(z.Linie.size()); ++i)
        if (z.Linie[static_cast<size_t>(i)].Uzytkownika)
            ++n;
    return n;
}

// The three point numbers must be valid indexes into z.Punkty; they are not checked here. The
// absolute value makes the area independent of the direction in which the vertices run, so areas
// can be summed and compared with the minimum.
double PoleTroj(const TZbiorNMT& z, const TTrojkatNMT& t)
{
    const auto& a = z.Punkty[static_cast<size_t>(t.Punkt1)];
    const auto& b = z.Punkty[static_cast<size_t>(t.Punkt2)];
    const auto& c = z.Punkty[static_cast<size_t>(t.Punkt3)];
    return std::fabs(Funkcje.PoleTrojkata(a.X, a.Y, b.X, b.Y, c.X, c.Y));
}

}  // namespace

// ---- row building -------------------------------------------------------------------------------

TWierszRaportu::TWierszRaportu(int32_t szerokosc) : tekst_(static_cast<size_t>(std::max(0, szerokosc)), ' ') {}

// Inserts the text so that its first character stands at the 1-based column. It does not
// overwrite: what stood from that column on moves right and the row grows by the length of the
// text. Rows are therefore filled from left to right, since a later insertion further right leaves
// earlier columns in place. A column of 1 or less inserts at the start, and one past the end
// appends without padding.
TWierszRaportu& TWierszRaportu::OdKolumny(std::string_view wartosc, int32_t kolumna)
{
    // the byte offset of the character at the column (past the end: the end)
    size_t b = 0;
    // One pass steps over one character: its first byte, then its continuation bytes. Counting
    // bytes instead would put every column after a Polish letter too far left.
    for (int32_t c = 1; c < kolumna && b < tekst_.size(); ++c) {
        ++b;
        while (b < tekst_.size() && (static_cast<unsigned char>(tekst_[b]) & 0xC0) == 0x80)
            ++b;
    }
    // The blanks given to the constructor are only the starting stock. Each insertion lengthens
    // the row, which is why a row begun with 53 blanks can take columns such as 64 and 71 once
    // several texts are in it.
    tekst_.insert(b, wartosc);
    return *this;
}

// Places the text so that its last character stands at the column, by working out the start and
// leaving the rest to OdKolumny. For "12." and column 7 the start is 7 + 1 - 3 = 5, so the text
// takes columns 5 to 7. The text has to fit between the previous column and this one, because the
// start is not checked against what is already in the row.
TWierszRaportu& TWierszRaportu::DoKolumny(std::string_view wartosc, int32_t kolumna)
{
    return OdKolumny(wartosc, kolumna + 1 - static_cast<int32_t>(txt::Length(wartosc)));
}

// Drops the blanks left over at the right end, since the insertions push the starting blanks
// there. Leading blanks stay because they carry the alignment. A row of blanks alone gives an
// empty string.
std::string TWierszRaportu::Tekst() const
{
    size_t n = tekst_.size();
    while (n > 0 && tekst_[n - 1] == ' ')
        --n;
    return tekst_.substr(0, n);
}

// Makes a cell of exactly 8 characters, so cells can be joined one after another and stay in line
// between rows. Texts of up to 6 characters end at the sixth place, which leaves two blanks before
// the next cell.
std::string Komorka8(std::string_view wartosc)
{
    std::vector<std::string> z = Znaki(wartosc);
    // The cut is made on characters, not bytes. A text of 9 characters such as "-1234.567" loses
    // its last one and becomes "-1234.56".
    if (z.size() > 8)
        z.resize(8);
    std::vector<std::string> k(8, " ");
    // The start is max(1, 7 - length) - 1, counted from zero. "1.25" has 4 characters, so it
    // starts at 2 and gives "  1.25  "; with 6 or more characters the start is 0. The lower bound
    // of 1 keeps the start from going negative for 7 and 8 characters.
    const size_t p = static_cast<size_t>(std::max(1, 7 - static_cast<int>(z.size())) - 1);
    k.insert(k.begin() + static_cast<std::ptrdiff_t>(p), z.begin(), z.end());
    // The insertion made the vector longer than 8, so the surplus blanks at the right are dropped.
    // The text itself survives, as its start plus its length is at most 8.
    k.resize(8);
    std::string s;
    for (const auto& c : k)
        s += c;
    return s;
}

// The axes change places here: the printed X is the northing, held in the Y fields of the range,
// and the printed Y comes from the X fields. Keep the pairs XNaTekstDokl with Ymin/Ymax and
// YNaTekstDokl with Xmin/Xmax together.
void BlokZakresXY(const TZakres& z, std::vector<std::string>& l)
{
    l.push_back("ZAKRES");
    l.push_back("");
    l.push_back("X  (min,max)  = (" + Funkcje.XNaTekstDokl(z.Ymin) + " ; " + Funkcje.XNaTekstDokl(z.Ymax) + ")");
    l.push_back("Y  (min,max)  = (" + Funkcje.YNaTekstDokl(z.Xmin) + " ; " + Funkcje.YNaTekstDokl(z.Xmax) + ")");
}

// Adds the level line to the plan range. Levels are printed as stored, with no axis swap, so this
// fits ranges whose Zmin and Zmax are filled in; InfoMapa uses the XY block instead.
void BlokZakresXYZ(const TZakres& z, std::vector<std::string>& l)
{
    BlokZakresXY(z, l);
    l.push_back("Z  (min,max)  = (" + LZ(z.Zmin) + " ; " + LZ(z.Zmax) + ")");
}

// ---- lists ----------------------------------------------------------------------------------------

std::string ListaPunktowTerenu()
{
    std::vector<std::string> l = {"", "Lista punktów teren", "", "Plik :" + wlT.PlikZrodlowy};
    LiniaDaty(wlT.DataPliku, l);
    l.push_back("");
    l.push_back("Lp.               X              Y              Z");
    l.push_back("");
    // The stored count decides how many points are listed, and the counter printed is the index
    // plus one. With no points the report still opens, holding only its heading.
    for (int32_t i = 0; i < TEREN.IloscPunktow; ++i) {
        const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(i)];
        l.push_back(WierszPunktu(i + 1, p.X, p.Y, p.Z));
    }
    Pokaz(l);
    return "Lista punktów TEREN (terenu istniejącego).";
}

std::string ListaPunktowPomocniczych()
{
    std::vector<std::string> l = {"", "Lista punktów pomocniczych", "", "Lp.               X              Y              Z",
                                  ""};
    for (int32_t i = 0; i < WspPom.Ilosc; ++i) {
        const TPunktNMT& p = WspPom[i];
        // The first four columns match WierszPunktu. The reference number then ends at 64 and the
        // description starts at 71, left-aligned because its length is free; coming last, it has
        // nothing to push aside.
        l.push_back(TWierszRaportu(53)
                        .DoKolumny(N(i + 1) + ".", 7)
                        .DoKolumny(F(k19, p.Y + DaneUstawieniaTrasy.PrzesY2), 19)
                        .DoKolumny(F(k19, p.X + DaneUstawieniaTrasy.PrzesX2), 34)
                        .DoKolumny(F(k19, p.Z), 49)
                        .DoKolumny(F("##################0", p.Ref), 64)
                        .OdKolumny(p.Opis, 71)
                        .Tekst());
    }
    Pokaz(l);
    return "Lista punktów pomocniczych.";
}

// Lists the chainage points of the route with their mark character and coordinates. The
// coordinates are one ready text from WspolrzedneNaTekst, so they are aligned as a block ending at
// column 59.
void ListaPiki()
{
    std::vector<std::string> l = {Kreski(83), "       LISTA Piki", Kreski(83), "  NR        PIK.           ",
                                  Kreski(84)};
    for (int32_t i = 0; i < PikiTrasy.Ilosc; ++i) {
        const TPikTrasy& p = PikiTrasy[i];
        l.push_back(TWierszRaportu(64)
                        .DoKolumny(N(i + 1), 4)
                        .DoKolumny(L(p.Pik), 16)
                        .DoKolumny(std::string(1, p.Znacznik), 29)
                        .DoKolumny(Funkcje.WspolrzedneNaTekst(p.X, p.Y), 59)
                        .Tekst());
    }
    Pokaz(l);
}

// Shows the terrain points of the profile in three forms: a numbered table, the eliminated points
// if there are any, and two plain columns for copying. Chainages and levels both use
// MaskaRzednych, so changing that mask changes the precision of the whole report.
std::string ListaPunktowTerenuNiwelety()
{
    const std::string& m = MaskaRzednych;
    std::vector<std::string> l = {Kreski(83), "       LISTA PUNKTÓW TERENU NIWELETY", Kreski(83),
                                  "  NR        PIK.        RZE.   ", Kreski(84)};
    for (int32_t i = 0; i < TerenNiwelety.Ilosc; ++i) {
        const auto& p = TerenNiwelety[i];
        l.push_back(TWierszRaportu(29)
                        .DoKolumny(N(i + 1), 4)
                        .DoKolumny(F(m.c_str(), p.Pik), 16)
                        .DoKolumny(F(m.c_str(), p.Rze), 30)
                        .Tekst());
    }
    // The heading of the eliminated points appears only when there are some, so its absence means
    // that none were eliminated. Their numbering starts again from 1.
    if (TerenNiweletyElim.Ilosc > 0) {
        l.insert(l.end(), {"", Kreski(83), "       LISTA ELIMINACJA", Kreski(83), ""});
        for (int32_t i = 0; i < TerenNiweletyElim.Ilosc; ++i) {
            const auto& p = TerenNiweletyElim[i];
            l.push_back(TWierszRaportu(29)
                            .DoKolumny(N(i + 1), 4)
                            .DoKolumny(F(m.c_str(), p.Pik), 14)
                            .DoKolumny(F(m.c_str(), p.Rze), 29)
                            .Tekst());
        }
    }
    // The values are written one to a line between start and end marker lines, chainages first and
    // then levels. Both loops walk the same list, so the n-th level belongs to the n-th chainage
    // and the order of the two must stay the same.
    l.insert(l.end(), {"", "       LISTA PUNKTÓW (do kopiowania)", "       (pik start)"});
    for (const auto& p : TerenNiwelety)
        l.push_back(F(m.c_str(), p.Pik));
    l.insert(l.end(), {"       (pik koniec)", "", "       (rze start)"});
    for (const auto& p : TerenNiwelety)
        l.push_back(F(m.c_str(), p.Rze));
    l.push_back("       (rze koniec)");
    Pokaz(l);
    return "Lista punktów terenu niwelety.";
}

std::string ListaPrzekrojow()
{
    std::vector<std::string> l = {"", Kreski(63), "       Lista punktów przekroje", Kreski(63),
                                  "Lp.        pik.        (min,max)"};
    for (int32_t i = 0; i < Przekroje.Ilosc; ++i) {
        const PrzekrojPoprzeczny& p = Przekroje[i];
        // The chainage and both limits form one text whose right end is at column 34. Longer
        // limits therefore move the chainage left, and it is the closing bracket that lines up
        // from row to row.
        l.push_back(TWierszRaportu(34)
                        .DoKolumny(N(i + 1) + ".", 3)
                        .DoKolumny(F("###########0.00", p.Pik) + "      (" + LZ(GranicaL(p)) + ";" + LZ(GranicaP(p)) + ")",
                                   34)
                        .Tekst());
    }
    Pokaz(l);
    return "Lista przekrojów";
}

std::string ListaPunktowPrzekrojow()
{
    const std::string& m = MaskaRzednych;
    std::vector<std::string> l = {"", Kreski(63), "       Lista punktów przekroje", Kreski(63), ""};
    // Turns one section line into three parallel rows: offsets, levels and layers. Each row starts
    // with a label of 8 characters and gains one 8-character cell per point, so the data of point
    // j stand under one another. A line without points gives just the three labels.
    auto linie = [&](const TLiniaPP& t, const char* etykieta) {
        std::string o = "Odcięta ", r = etykieta, w = "Warstwa ";
        for (int32_t j = 0; j < t.Ilosc; ++j) {
            const TPunktPP& p = t.P[static_cast<size_t>(j)];
            o += Komorka8(F(m.c_str(), p.Odl));
            r += Komorka8(F(m.c_str(), p.Rze));
            w += Komorka8(TypNaTekst(p.Typ));
        }
        l.insert(l.end(), {o, r, w});
    };
    for (int32_t i = 0; i < Przekroje.Ilosc; ++i) {
        const PrzekrojPoprzeczny& p = Przekroje[i];
        l.push_back(Kreski(73));
        l.push_back(" PP PIK. = " + F("###########0.00", p.Pik) + " ( min. = " + LZ(GranicaL(p)) +
                    ";  max. = " + LZ(GranicaP(p)) + " )");
        l.push_back(" TEREN ISTNIEJĄCY");
        linie(p.Teren, "Rze.IST ");
        l.push_back(" TEREN PROJEKTOWANY");
        linie(p.Proj, "Rze.PRJ ");
    }
    Pokaz(l);
    return "Lista przekrojów (opis terenów istniejącego i projektowanego)";
}

// "Lp." is the position in the list, while the column headed "nr" holds the function's Typ, so the
// same number may appear there in several rows.
std::string ListaFunkcjiKsztaltu()
{
    std::vector<std::string> l = {"", "Lista funkcji kształtu", "", "",
                                  "Lp.      nr            X              Y              R              H", ""};
    constexpr const char* m = "##################0.00";
    for (int32_t i = 0; i < FunkcjeCentralne.Ilosc; ++i) {
        const TFunkcjaKsztaltuCentralna& f = FunkcjeCentralne[i];
        l.push_back(TWierszRaportu(53)
                        .DoKolumny(N(i + 1) + ".", 3)
                        .DoKolumny(N(f.Typ), 11)
                        .DoKolumny(F(m, f.X), 24)
                        .DoKolumny(F(m, f.Y), 39)
                        .DoKolumny(F(m, f.r), 54)
                        .DoKolumny(F(m, f.h), 69)
                        .Tekst());
    }
    Pokaz(l);
    return "Lista funkcji kształtu.";
}

namespace {

// The point rows of the generator lists: the counter with "." ends at 5, the northing and the
// easting (shifted) at 19 and 34, Z at 49.
std::string WierszGeneratora(int32_t nr, const TPunktXYZ& p)
{
    return TWierszRaportu(56)
        .DoKolumny(N(nr) + ".", 5)
        .DoKolumny(Funkcje.XNaTekstDokl(p.Y), 19)
        .DoKolumny(Funkcje.YNaTekstDokl(p.X), 34)
        .DoKolumny(LZ(p.Z), 49)
        .Tekst();
}

constexpr const char* kNaglowekPunktow = "  Lp.          X(N)           Y(E)              Z ";

// An empty name means that no half-section is assigned to that side, and the report says so with
// "BRAK".
std::string Polowka(const std::string& n) { return n.empty() ? "BRAK" : n; }

}  // namespace

namespace {

// A generator list: an empty line and the title, then each generator's block (an empty line,
// its number under `nr` with a rule, its lines, the column titles and its point rows numbered
// from `od`); shown, and the status text returned.
template <class Lista, class Opis>
std::string ListaGeneratorow(const char* tytul, const Lista& lista, const char* nr, Opis opis,
                             const char* wynik)
{
    std::vector<std::string> l = {"", tytul};
    for (int32_t i = 0; i < lista.Ilosc; ++i) {
        l.insert(l.end(), {"", nr + N(i + 1) + "  " + Kreski(37)});
        // The callback stores pointers to points inside the list element, and they are read only
        // after it has returned. It must therefore take the generator by reference and must not
        // point at its own local copies.
        std::vector<const TPunktXYZ*> punkty;
        // Rows are numbered from 1 unless the callback changes od. The lists in which point 0 is
        // an arc centre set it to 0, so that the printed number equals the point's index.
        int od = 1;
        // The callback adds the generator's own lines first, ending with the column titles, and
        // only names the points to print. The shared code below then writes those rows, which
        // keeps the point format the same in the five generator lists.
        opis(lista[i], l, punkty, od);
        for (size_t j = 0; j < punkty.size(); ++j)
            l.push_back(WierszGeneratora(od + static_cast<int>(j), *punkty[j]));
    }
    Pokaz(l);
    return wynik;
}

}  // namespace

std::string ListaTrojkatow()
{
    return ListaGeneratorow("Lista trojkaty (układ geodezyjny)", GenTrojkaty, "NR  TROJKĄT =",
                            [](const TGenTrojkat& t, std::vector<std::string>& l,
                               std::vector<const TPunktXYZ*>& p, int&) {
                                l.insert(l.end(), {"Na=" + TypNaTekst(t.Typ), kNaglowekPunktow});
                                for (const TPunktXYZ& w : t.Wierzcholki) p.push_back(&w);
                            },
                            "Lista trójkątów.");
}

std::string ListaSiatka()
{
    return ListaGeneratorow(
        "Lista SIATKA (układ geodezyjny)", GenSiatki, "NR siatki =",
        [](const TGenSiatka& s, std::vector<std::string>& l, std::vector<const TPunktXYZ*>& p, int&) {
            // The angle of the side from corner 0 to corner 1, measured from the plan's X axis and
            // printed in radians. Corners (0, 0) and (10, 10) give atan2(10, 10), about 0.79. The
            // differences make it independent of the coordinate shift.
            const double alfa = std::atan2(s.Narozniki[1].Y - s.Narozniki[0].Y, s.Narozniki[1].X - s.Narozniki[0].X);
            l.insert(l.end(), {"ileX=" + N(s.IloscN) + " ileY=" + N(s.IloscM) + " lx=" + F(k19, s.Para[0]) +
                                   "  ly=" + F(k19, s.Para[1]) + " alfa=" + F(k19, alfa) + " dx=" +
                                   F(k19, s.Przes0X) + " dy=" + F(k19, s.Przes0Y) + " Na=" + TypNaTekst(s.Typ),
                               kNaglowekPunktow});
            for (const TPunktXYZ& w : s.Narozniki) p.push_back(&w);
        },
        "Lista siatki.");
}

std::string ListaLinie()
{
    return ListaGeneratorow(
        "Lista LINIE (układ geodezyjny)", GenLinie, "NR linia =",
        [](const TGenLinia& g, std::vector<std::string>& l, std::vector<const TPunktXYZ*>& p, int&) {
            l.insert(l.end(), {"ile=" + N(g.Ilosci[0]) + " ileL=" + N(g.Ilosci[1]) + " ileP=" + N(g.Ilosci[2]) +
                                   " PikP=" + F(k19, g.PikP) + " Na=" + TypNaTekst(g.Typ),
                               "Połówki: lewa = " + Polowka(g.PolowkaL) + " prawa = " + Polowka(g.PolowkaP),
                               kNaglowekPunktow});
            // Two points are listed, those with indexes 1 and 2. As od stays at 1, the printed
            // numbers agree with the indexes.
            p = {&g.Punkty[1], &g.Punkty[2]};
        },
        "Lista linie.");
}

// Lists the node generators, whose edge is either an arc or a straight line depending on
// Przelacznik. The choice decides both the descriptive line and whether point 0 is printed.
std::string ListaCentrum()
{
    return ListaGeneratorow(
        "Lista Centrum(Węzeł) (układ geodezyjny)", GenCentra, "NR Centrum(Wezel) =",
        [](const TGenCentrum& c, std::vector<std::string>& l, std::vector<const TPunktXYZ*>& p, int& od) {
            const bool luk = c.Przelacznik != 0;
            l.push_back("ile=" + N(c.Ilosci[0]) + " ile2=" + N(c.Ilosci[1]) + " Na=" + TypNaTekst(c.Typ));
            if (luk) {
                const TPunktXYZ& s = c.Punkty[0];
                // The directions run from the arc centre, point 0, to points 1 and 2. They make
                // sense only for the arc variant, so they are worked out inside this branch. The
                // radius is the stored Wartosc, unlike in ListaLuki, where it is measured from the
                // points.
                const double a1 = std::atan2(c.Punkty[1].Y - s.Y, c.Punkty[1].X - s.X);
                const double a2 = std::atan2(c.Punkty[2].Y - s.Y, c.Punkty[2].X - s.X);
                l.push_back("Krawędź opisana łukiem. R=" + LZ(c.Wartosc) + " a1=" + Funkcje.AzymutNaTekst(a1) +
                            " a2=" + Funkcje.AzymutNaTekst(a2));
            } else {
                l.push_back("Krawędź opisana prostą");
            }
            l.push_back("  Lp.          X(N)           Y(E)              Z (nr 0 środek łuku nr 3 pkt węzłowy)");
            // Point 0 is the arc centre, so a straight edge leaves it out. An arc gives four rows
            // numbered 0 to 3 and a straight edge three rows numbered 1 to 3; in both cases the
            // node point keeps number 3, as the column title says.
            od = luk ? 0 : 1;
            for (int j = od; j <= 3; ++j) p.push_back(&c.Punkty[static_cast<size_t>(j)]);
        },
        "Lista Centrum(Węzeł).");
}

std::string ListaLuki()
{
    return ListaGeneratorow(
        "Lista Luki (układ geodezyjny)", GenLuki, "NR luk =",
        [](const TGenLuk& g, std::vector<std::string>& l, std::vector<const TPunktXYZ*>& p, int& od) {
            const TPunktXYZ& s = g.Punkty[0];
            // The radius is not read from a field but measured as the distance from the centre,
            // point 0, to point 1. A centre at (0, 0) and a point at (30, 40) give 50. Point 2
            // contributes only its direction a2.
            const double r = std::hypot(g.Punkty[1].X - s.X, g.Punkty[1].Y - s.Y);
            const double a1 = std::atan2(g.Punkty[1].Y - s.Y, g.Punkty[1].X - s.X);
            const double a2 = std::atan2(g.Punkty[2].Y - s.Y, g.Punkty[2].X - s.X);
            l.insert(l.end(), {"ile=" + N(g.Ilosci[0]) + " ileL=" + N(g.Ilosci[1]) + " ileP=" + N(g.Ilosci[2]) +
                                   " Na=" + TypNaTekst(g.Typ),
                               "R=" + LZ(r) + " a1=" + Funkcje.AzymutNaTekst(a1) + " a2=" + Funkcje.AzymutNaTekst(a2),
                               "Połówki : lewa =" + Polowka(g.PolowkaL) + " prawa =" + Polowka(g.PolowkaP),
                               "  Lp.          X(N)           Y(E)              Z (nr 0 środek łuku)"});
            od = 0;
            for (int j = 0; j < 3; ++j) p.push_back(&g.Punkty[static_cast<size_t>(j)]);
        },
        "Lista Łuki.");
}

// ---- half-sections and design points ----------------------------------------------------------

namespace {

// Writes one row per half-section, with its name from column 6 and its number of segments ending
// at column 59. With segmenty set, the segments follow under each row; otherwise the list stays
// short. It only reads the list, so it serves both the main and the route's half-sections.
void WierszePolowek(const TLista<DefinicjaPolowki>& lista, bool segmenty, std::vector<std::string>& l)
{
    l.push_back("Lp.        nazwa                                       segmenty");
    for (int32_t i = 0; i < lista.Ilosc; ++i) {
        const DefinicjaPolowki& d = lista[i];
        l.push_back(TWierszRaportu(75)
                        .DoKolumny(N(i + 1) + ".", 3)
                        .OdKolumny(d.Nazwa, 6)
                        .DoKolumny(N(d.IloscWierszy), 59)
                        .Tekst());
        if (!segmenty)
            continue;
        for (int32_t j = 0; j < d.IloscWierszy && j < static_cast<int32_t>(d.Wiersze.size()); ++j) {
            const SegmentPolowki& w = d.Wiersze[static_cast<size_t>(j)];
            const std::string o1 = OdlNaTekst(w.OdlPocz), o2 = OdlNaTekst(w.OdlKon);
            const std::string s1 = SpadekNaTekst(w.SpadPocz), s2 = SpadekNaTekst(w.SpadKon);
            const std::string kod = WartoscZnakNaTekst(w.Warstwa);
            // A segment counts as constant when its start and end look the same as text, so a
            // difference too small to be printed does not make it variable. A constant one has the
            // form (offset;slope;layer); a variable one adds the end offset and slope and the word
            // "zmienna".
            if (o1 == o2 && s1 == s2)
                l.push_back("       (" + o1 + ";" + s1 + ";" + kod + ")");
            else
                l.push_back("       (" + o1 + ";" + s1 + ";" + kod + ";" + o2 + ";" + s2 + ")   zmienna");
        }
    }
}

// The level column of a design point: "T = " and Z for a point on the terrain, Z for a plain
// level, the entry's text for a level given by reference.
std::string KolumnaRzednej(uint8_t teren, double z, const TRzednaWpis& r)
{
    // The order of the tests matters: a point set on the terrain shows its Z with the "T = " mark
    // even if it also has a level entry. After that a negative Indeks means a plain number, while
    // 0 is already a valid reference.
    if (teren)
        return "T = " + F("#######0.00", z);
    if (r.Indeks < 0)
        return F(k19, z);
    return RzednaNaTekst(r);
}

}  // namespace

// Besides showing the list, this call reorders the global Polowki by name. Indexes into it taken
// earlier may point at a different half-section afterwards. Pol_PROJ is printed in its own order
// and is not touched.
std::string ListaPolowek(bool segmenty)
{
    // the main list stays sorted by name
    std::stable_sort(Polowki.Dane.begin(), Polowki.Dane.begin() + Polowki.Ilosc,
                     [](const DefinicjaPolowki& a, const DefinicjaPolowki& b) { return a.Nazwa < b.Nazwa; });
    std::vector<std::string> l = {"", Kreski(63), "       Lista połówek", Kreski(63)};
    WierszePolowek(Polowki, segmenty, l);
    l.insert(l.end(), {"", Kreski(63), "       Lista połówek (przypisanych do trasy)", Kreski(63)});
    WierszePolowek(Pol_PROJ, segmenty, l);
    Pokaz(l);
    return "Lista polowek.";
}

std::string ListaPunktowProjektowanych()
{
    std::vector<std::string> l = {
        "", "Lista punktów projektowanych",
        "Punkty te służą do generowania trójkatów terenu PROJ. (projektowanego) bezpośrednio ze współrzędnych.", "",
        "Współrzędne:", ""};
    // Both kinds of points share this row. The caller formats the first two columns, because
    // coordinates need the axis swap and the shift whereas chainage and offset are printed as they
    // are.
    auto wiersz = [](int32_t i, const std::string& a, const std::string& b, const std::string& z, int32_t ref,
                     const std::string& opis) {
        return TWierszRaportu(53)
            .DoKolumny(N(i) + ".", 7)
            .DoKolumny(a, 19)
            .DoKolumny(b, 34)
            .DoKolumny(z, 49)
            .DoKolumny(F("##################0", ref), 64)
            .OdKolumny(opis, 71)
            .Tekst();
    };
    // An empty list gets a message in place of the column titles. The two parts are tested
    // separately, so one may be filled while the other reports no points.
    if (PktWsp.Ilosc <= 0) {
        l.push_back("BRAK punktów!");
    } else {
        l.insert(l.end(), {"  Lp.             X              Y              Z", ""});
        for (int32_t i = 0; i < PktWsp.Ilosc; ++i) {
            const TPunktPROJ& p = PktWsp[i];
            l.push_back(wiersz(i + 1, F(k19, p.Y + DaneUstawieniaTrasy.PrzesY2), F(k19, p.X + DaneUstawieniaTrasy.PrzesX2),
                               KolumnaRzednej(p.Teren, p.Z, p.Rzedna), p.Ref, p.Opis));
        }
    }
    l.insert(l.end(), {"", "Domiar:", ""});
    if (PktDom.Ilosc <= 0) {
        l.push_back("BRAK punktów!");
    } else {
        l.insert(l.end(), {"  Lp.           Pik            Odc              Z", ""});
        for (int32_t i = 0; i < PktDom.Ilosc; ++i) {
            const TPunktDomiar& p = PktDom[i];
            l.push_back(wiersz(i + 1, F(k19, p.Pik), F(k19, p.Domiar), KolumnaRzednej(p.Teren, p.Z, p.Rzedna), p.Ref,
                               p.Opis));
        }
    }
    Pokaz(l);
    return "Lista punktów projektowanych : współrzędne i domiarowe";
}

// ---- information reports ----------------------------------------------------------------------

std::string InfoDane()
{
    std::vector<std::string> l = {"", Kreski(31), "            ***INFO.***", Kreski(31), "dane ..."};
    if (MapaLinie.empty() && MapaLuki.empty())
        l.push_back("MAPA ..... : Brak danych.");
    else
        l.push_back("MAPA ..... : " + N(static_cast<int64_t>(MapaLinie.size())) + " linii, " +
                    N(static_cast<int64_t>(MapaLuki.size())) + " łuków.");
    // Adds the summary line of a surface and tells the caller whether it has points. The result is
    // ignored for the existing terrain; for PROJ it decides whether the line on how the surface
    // was generated follows.
    auto teren = [&l](const char* glowa, const TZbiorNMT& z) {
        if (z.IloscPunktow <= 0) {
            l.push_back(std::string(glowa) + "Brak danych.");
            return false;
        }
        l.push_back(std::string(glowa) + N(z.IloscPunktow) + " punktów, " + N(z.IloscLinii) + " linii, " +
                    N(z.IloscTrojkatow) + " trójkatów.");
        return true;
    };
    teren("TEREN .... : ", TEREN);
    if (teren("PROJ ..... : ", WspP)) {
        // The flags are tested in a fixed order and the first one set wins: coordinate list, then
        // objects, then route with sections. If several were set, only the first would be named.
        const char* g = wlpro.genWSP       ? " lista współrzędnych"
                        : wlpro.genOBIEKT   ? " lista obiekty"
                        : wlpro.genTRASAPOL ? " trasa, przekroje i połówki"
                                            : " brak.";
        l.push_back(std::string("            Generowanie : ") + g);
    }
    if (DaneUstawieniaTrasy.IloscZalomow <= 0) {
        l.push_back("TRASA : Brak danych.");
    } else {
        l.push_back("TRASA .... : " + N(DaneUstawieniaTrasy.IloscZalomow) + " punktów trasy.");
        l.push_back("             krawędzie (krawężniki) : ");
        l.push_back(OdKrawL.empty() ? "              lewa  : brak "
                                    : "               lewa : " + N(static_cast<int64_t>(OdKrawL.size())) + " punktów.");
        l.push_back(OdKrawP.empty() ? "             prawa  : brak "
                                    : "              prawa : " + N(static_cast<int64_t>(OdKrawP.size())) + " punktów.");
        l.push_back(Spadki.empty() ? "              spadki : brak "
                                   : "            spadki : " + N(static_cast<int64_t>(Spadki.size())) + " punktów.");
    }
    // Chooses between two complete texts because the Polish wording differs: for n of 0 or less
    // the "Brak" text is used alone, otherwise the count is put before the second text. That is
    // why the second texts begin with a space.
    auto ile = [&l](int32_t n, const char* brak, const char* jest) {
        l.push_back(n <= 0 ? std::string(brak) : N(n) + jest);
    };
    l.insert(l.end(), {"", "", "Obiekty składowe terenu projektowanego (PROJ)"});
    ile(PktWsp.Ilosc, "Brak punktów PROJ współrzędne.", " punktów PROJ współrzędne.");
    ile(PktDom.Ilosc, "Brak punktów PROJ domiar.", " punktów PROJ domiar.");
    ile(WspPom.Ilosc, "Brak punktów pomocniczych.", " punktów pomocniczych.");
    l.push_back("");
    ile(GenLinie.Ilosc, "Brak siatek liniowych.", " siatek linia.");
    ile(GenLuki.Ilosc, "Brak siatek lukowych.", " siatek luk.");
    ile(GenSiatki.Ilosc, "Brak siatek 4 punkty.", " siatek 4 punkty.");
    ile(GenCentra.Ilosc, "Brak siatek węzłowych.", " siatek wezeł (łącznie na łuk lub prostej).");
    ile(GenTrojkaty.Ilosc, "Brak siatek trójkąt..", " siatek trójkąt.");
    l.push_back("");
    // each profile: its number, name and its chainage and level ranges
    const auto niwelety = [&l](const auto& lista) {
        for (int32_t i = 0; i < lista.Ilosc; ++i) {
            const auto& n = lista[i];
            // The range structure serves here as a carrier for ZakresNaTekst: X holds the
            // chainages and Y the levels. These are not plan coordinates, so no axis swap and no
            // shift apply.
            TZakres z;
            z.Xmin = n.PikPoczatkowy;
            z.Xmax = n.PikKoncowy;
            z.Ymin = n.RzednaMin;
            z.Ymax = n.RzednaMax;
            l.push_back(N(i + 1) + "  " + n.Nazwa + Funkcje.ZakresNaTekst("Pik.", "Rze.", z));
        }
    };
    ile(NiweletyXYRO.Ilosc, "Brak niwelet XYRO.", " niwelet(y) XYRO.");
    niwelety(NiweletyXYRO);
    ile(NiweletyXY.Ilosc, "Brak niwelet XY.", " niwelet(y)  XY.");
    niwelety(NiweletyXY);
    ile(Polowki.Ilosc, "Brak połówek.", " polówek.");
    l.insert(l.end(), {"", Kreski(31), "OBLICZENIA..."});
    // Two conditions must hold: the triangles are marked as calculated and there is at least one.
    // A count left without the flag is reported as not calculated.
    l.push_back(wlpro.ObliczoneTroj2Z && Troj2Z.Ilosc > 0
                    ? "Trojkąty 2Z(wykop, nasyp) : " + N(Troj2Z.Ilosc) + " trójkatów obliczeniowych."
                    : "Trojkąty 2Z(wykop, nasyp) : Brak obliczen.");
    l.push_back(wlpro.ObliczonaLiniaNiw ? "Teren niwelety : " + N(TerenNiwelety.Ilosc) + " punktów."
                                        : "Teren niwelety : Brak obliczen.");
    l.push_back(wlpro.ObliczonePPTeren ? "Teren przekroje : Obliczone." : "Teren przekroje : Brak obliczen.");
    l.push_back(wlpro.ObliczonePPProj ? "Projektowany przekroje : Obliczone."
                                      : "Projektowany przekroje : Brak obliczen.");
    const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
    constexpr const char* m = "###########0.00";
    l.insert(l.end(), {"", Kreski(31), "Wektory...", ""});
    // The names follow the printed axes, so dx takes the stored Y shift and dy the X shift. The
    // pairs are separate: 2 for the terrain model, 1 for the route and 3 for the map.
    l.push_back("dxNMT   = " + F(m, d.PrzesY2) + "   dyNMT   = " + F(m, d.PrzesX2));
    l.push_back("dxTrasa = " + F(m, d.PrzesY1) + "   dyTrasa = " + F(m, d.PrzesX1));
    l.push_back("dxMapa  = " + F(m, d.PrzesY3) + "   dyMapa  = " + F(m, d.PrzesX3));
    Pokaz(l);
    return "Info dane w projekcie!";
}

std::string InfoTEREN()
{
    // Keep this call ahead of the rest, because ZakresTerenu and ZakresProj are read further down
    // when the range blocks are written.
    ObliczZakresRysunku(true);
    std::vector<std::string> l = {"", "Info TEREN", "", "Plik :" + wlT.PlikZrodlowy};
    LiniaDaty(wlT.DataPliku, l);
    l.push_back("");
    // Goes once through the triangles and returns the total, smallest and largest area and the
    // number below the minimum. Areas 0.5, 2 and 7 with a minimum of 1 give 9.5, 0.5, 7 and 1. The
    // four results are reset at the start, so the same variables serve both surfaces in turn.
    auto pola = [](const TZbiorNMT& z, double& suma, double& mn, double& mx, int32_t& ponizej) {
        suma = 0.0;
        // The starting values lie outside the expected areas, so the first triangle replaces both.
        // With no triangles they stay as they are, which is why the callers print Min and Max only
        // when the triangle count is above zero.
        mn = 1e8;
        mx = -1e8;
        ponizej = 0;
        for (int32_t i = 0; i < z.IloscTrojkatow; ++i) {
            const double p = PoleTroj(z, z.Trojkaty[static_cast<size_t>(i)]);
            suma += p;
            mn = std::min(mn, p);
            mx = std::max(mx, p);
            // The comparison is strict: a triangle whose area equals the minimum is not counted as
            // being below it.
            if (p < wlpro.MinPoleTrojkata)
                ++ponizej;
        }
    };
    auto linie = [&l](const TZbiorNMT& z) {
        l.push_back("Linii nieciągłości - " + N(z.IloscLinii) + " szt.  (w tym użytkownika - " +
                    N(LinieUzytkownika(z)) + "szt.)");
    };
    double suma = 0.0, mn = 0.0, mx = 0.0;
    int32_t ponizej = 0;
    l.push_back("Ilość punktów   -  " + N(TEREN.IloscPunktow) + " szt.");
    linie(TEREN);
    pola(TEREN, suma, mn, mx, ponizej);
    l.push_back("Ilość trójkątow - " + N(TEREN.IloscTrojkatow) + " szt.  Powierzchnia razem = " +
                F("### ### ##0.00", suma) + "m2");
    if (TEREN.IloscPunktow > 0)
        BlokZakresXYZ(ZakresTerenu, l);
    if (TEREN.IloscTrojkatow > 0) {
        l.insert(l.end(), {"", "Powierzchnie trójkątów", "Min = " + Funkcje.LiczbaNaTekst4(mn) + "  m2.",
                           "Max = " + Funkcje.LiczbaNaTekst4(mx) + "  m2.", "", "", "Powierzchnie:",
                           "Całość    =    " + F("###########0.00", PowierzchniaTEREN('A')) + " m2",
                           "Nawierzchnie typu:"});
        // The letters are the surface types distinguished on the existing terrain. The design
        // surface below has its own, longer set, so a new type has to be added to the right loop.
        // 'A' asks for the whole area and a space for the remaining types.
        for (char c : {'N', 'H', 'G'})
            l.push_back(std::string(1, c) + " = " + L(PowierzchniaTEREN(c)) + " m2");
        l.push_back("Pozostałe = " + L(PowierzchniaTEREN(' ')) + " m2");
    }
    l.insert(l.end(), {"", "", "Info PROJEKTOWANY", "", "Plik :" + wlP.PlikZrodlowy});
    LiniaDaty(wlP.DataPliku, l);
    l.push_back("");
    if (WspP.IloscPunktow <= 0) {
        l.push_back("Brak punktów PROJ.");
    } else {
        l.push_back("Ilość punktów   -  " + N(WspP.IloscPunktow) + " szt.");
        if (WspP.IloscLinii > 0)
            linie(WspP);
        BlokZakresXYZ(ZakresProj, l);
    }
    if (WspP.IloscTrojkatow > 0) {
        // The variables still hold the results of the existing terrain at this point. Calling pola
        // again overwrites them, so it has to come before any design figure is printed.
        pola(WspP, suma, mn, mx, ponizej);
        l.push_back("Ilość trójkątow - " + N(WspP.IloscTrojkatow) + " szt.  Powierzchnia razem = " +
                    F("### ### ##0.00", suma) + "m2");
        l.insert(l.end(), {"", "Powierzchnie trójkątów",
                           "Min = " + Funkcje.LiczbaNaTekst4(mn) + "  m2.  (Poniżej " +
                               Funkcje.LiczbaNaTekst4(wlpro.MinPoleTrojkata) + "m2.  jest " + N(ponizej) + " szt.)",
                           "Max = " + Funkcje.LiczbaNaTekst4(mx) + "  m2.", "", "Powierzchnie:",
                           "Całość    =    " + F("###########0.00", PowierzchniaPROJ('A')) + " m2",
                           "Nawierzchnie typu:"});
        for (char c : {'N', 'C', 'B', 'H', 'O', 'K'})
            l.push_back(std::string(1, c) + " = " + L(PowierzchniaPROJ(c)) + " m2");
        l.push_back("Pozostałe = " + F("###########0.00", PowierzchniaPROJ(' ')) + " m2");
    }
    Pokaz(l);
    return "Info o terenie istniejącym i projektowanym!";
}

std::string InfoObliczenia2Z()
{
    std::vector<std::string> l = {"", "Info obliczenia (trójkaty 2Z)", ""};
    l.push_back("Ilość trójkątow - " + N(Troj2Z.Ilosc) + "szt.");
    l.push_back("Minimalna powierzchnia trójkątów obliczeniowych = " + Funkcje.LiczbaNaTekst4(wlpro.MinPoleTrojkata) +
                " m2.");
    l.push_back("Łączna powierzchnia trójkątów poniżej min. = " + Funkcje.LiczbaNaTekst4(wlpro.PoleOdrzucone) + " m2.");
    constexpr const char* m = "###########0.00";
    if (Troj2Z.Ilosc > 0) {
        const TZakresTroj2Z& z = ZakresTroj2Z;
        const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
        double suma = 0.0;
        // The total area is summed afresh from the triangles instead of being taken from
        // SumyTroj2Z, so it can be shown even when the sums are not marked as calculated.
        for (const TTroj2Z& t : Troj2Z)
            suma += t.Pole;
        l.insert(l.end(), {"", "", "ZAKRES", ""});
        // As elsewhere, the printed X comes from the Y limits and gets the Y shift. The shifts
        // belong to the plan coordinates only, so the two level ranges below go without them.
        l.push_back("X         (min,max)  = (" + F(m, z.Ymin + d.PrzesY2) + " ; " + F(m, z.Ymax + d.PrzesY2) + ")");
        l.push_back("Y         (min,max)  = (" + F(m, z.Xmin + d.PrzesX2) + " ; " + F(m, z.Xmax + d.PrzesX2) + ")");
        l.push_back("Z (teren) (min,max)  = (" + F(m, z.ZTmin) + " ; " + F(m, z.ZTmax) + ")");
        l.push_back("Z (proj.) (min,max)  = (" + F(m, z.ZPmin) + " ; " + F(m, z.ZPmax) + ")");
        l.insert(l.end(), {"", "Powierzchnia razem = " + F("### ### ##0.00", suma) + "m2", ""});
        if (wlpro.ObliczoneTroj2Z) {
            const TSumyTroj2Z& c = SumyTroj2Z;
            const char* e = "WYKOP ................... ............ ";
            const char* n = "NASYP ................... ............ ";
            l.insert(l.end(), {"Trójkąty 2Z obliczone", "", e + F(m, c.ObjWykop) + " m3", n + F(m, c.ObjNasyp) + " m3",
                               e + F(m, c.PoleWykop) + " m2", n + F(m, c.PoleNasyp) + " m2"});
            // the existing surface types H G N and the design ones in the order of the sums
            struct Typ {
                const char* etykieta;
                size_t indeks;
            };
            // indeks picks the place in the sum arrays, and the same index serves both volumes and
            // areas. The order of the rows is independent of it: in the design list index 8 is
            // printed before index 6. When the layout of the sums changes, these numbers must
            // change with it.
            static const Typ teren[] = {{"Humus  ............ ", 0}, {"Gruz  ............. ", 1},
                                        {"Nawierzchnia  ..... ", 2}};
            static const Typ proj[] = {{"Humus  .......... ", 0},   {"Nawierzchnia  ... ", 2}, {"Beton  .......... ", 3},
                                       {"Chodnik  ........ ", 4},   {"Ściek  .......... ", 8}, {"Krawężnik  ...... ", 6},
                                       {"Obrzeże  ........ ", 5}};
            // One lambda writes the four tables. The type list decides which sums appear and in
            // what order, so each index in it has to exist in the array passed as wartosci.
            auto tabela = [&](const char* tytul, const auto& typy, const auto& wartosci, const char* jedn) {
                l.push_back("");
                l.push_back(tytul);
                for (const Typ& t : typy)
                    l.push_back(t.etykieta + F(m, wartosci[t.indeks]) + jedn);
            };
            tabela("Objętości nawierzchnie isniejące:", teren, c.TerenObj, " m3");
            tabela("Powierzchnie nawierzchnie isniejące:", teren, c.TerenPole, " m2");
            tabela("Objętości nawierzchnie projektowane:", proj, c.ProjObj, " m3");
            tabela("Powierzchnie nawierzchnie projektowane:", proj, c.ProjPole, " m2");
        }
    }
    // This is the exact opposite of the condition under which the sums were printed, so the report
    // holds either the sums or this line. Triangles without the flag still get their range and
    // total area above it.
    if (!wlpro.ObliczoneTroj2Z || Troj2Z.Ilosc <= 0)
        l.push_back("Trójkąty 2Z NIEOBLICZONE");
    Pokaz(l);
    return "Info o obliczeniach na trójkątach terenu istniejącego i projektowanego.";
}

// Appends the table of edge changes for one side. The caller tests for an empty list first; called
// with one, it would write the heading alone.
void ZmianyKrawedzi(bool lewa, std::vector<std::string>& l)
{
    const std::vector<TOdKrawWpis>& k = lewa ? OdKrawL : OdKrawP;
    l.insert(l.end(), {"", Kreski(71),
                       lewa ? "   Zmiany krawężnik (krawędz) strona lewa" : "   Zmiany krawężnik (krawędz) strona prawa",
                       Kreski(71), "Lp.      Pik.     szer.       R=", ""});
    for (size_t i = 0; i < k.size(); ++i) {
        // The row starts empty and the number is inserted together with 42 blanks. This leaves the
        // number aligned to the left edge, unlike the other lists, and the blanks give the
        // following columns room.
        TWierszRaportu w(0);
        w.OdKolumny(N(static_cast<int64_t>(i + 1)) + "." + std::string(42, ' '), 1);
        l.push_back(w.DoKolumny(F(k11, k[i].Pik), 13)
                        .DoKolumny(F(k11, k[i].Odsuniecie), 20)
                        .DoKolumny(F(k11, k[i].R), 27)
                        .Tekst());
    }
}

// Appends the table of cross slopes and ramps. The chainage and both slopes are filled in each
// row, while the four lengths appear only where the row has a ramp.
void TabelaSpadkowRamp(std::vector<std::string>& l)
{
    l.insert(l.end(), {"", Kreski(71), "   Tabela spadków i ramp", Kreski(71),
                       "Lp.      Pik.    spL    spP     Rampa    L=       LR=    Lmin=   LMax=", ""});
    for (size_t i = 0; i < Spadki.size(); ++i) {
        const TSpadkiWiersz& s = Spadki[i];
        TWierszRaportu w(0);
        w.OdKolumny(N(static_cast<int64_t>(i + 1)) + "." + std::string(42, ' '), 1);
        w.DoKolumny(F(k11, s.Pik), 13).DoKolumny(F(k11, s.SpL), 20).DoKolumny(F(k11, s.SpP), 27);
        w.DoKolumny(s.Rampa ? "T" : "N", 36);
        if (s.Rampa) {
            // A negative length means that none was given, so a dash is shown in its place. Zero
            // is a real value and is printed as "0.00".
            if (s.L < 0.0f)
                w.OdKolumny("-", 43);
            else
                w.DoKolumny(F(k11, s.L), 45);
            w.DoKolumny(F(k11, s.LZadana), 54).DoKolumny(F(k11, s.Lmin), 63).DoKolumny(F(k11, s.Lmax), 72);
        }
        l.push_back(w.Tekst());
    }
}

// Shows the definition of the route together with its edges and slopes. ZakresTerenu is used as it
// stands here, without the ObliczZakresRysunku call that InfoTEREN makes first. The edge and slope
// parts are written even when the route itself is missing or incorrect.
std::string InfoTrasa()
{
    std::vector<std::string> l = {"", "Info trasa", ""};
    if (TEREN.IloscPunktow <= 0) {
        l.insert(l.end(), {"", "BRAK PUNKTÓW TERENU!"});
    } else {
        BlokZakresXYZ(ZakresTerenu, l);
    }
    const TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
    std::string komunikat;
    if (d.IloscZalomow > 0 && d.TrasaPoprawna) {
        l.insert(l.end(), {"", "ZAKRES TRASA", ""});
        l.push_back("X     (min,max)  = (" + Funkcje.XNaTekstDokl(d.Ymin) + " ; " + Funkcje.XNaTekstDokl(d.Ymax) + ")");
        l.push_back("Y     (min,max)  = (" + Funkcje.YNaTekstDokl(d.Xmin) + " ; " + Funkcje.YNaTekstDokl(d.Xmax) + ")");
        l.push_back("Pik.  (min,max)  = (" + LZ(d.PikPocz) + " ; " + LZ(d.PikKon) + ")");
        const TZakres& t = ZakresTerenu;
        // Counts the axes on which the route lies strictly inside the terrain. With terrain from 0
        // to 100 on both axes and a route of X 10 to 90 and Y 50 to 120, X gives 1 and Y gives 0,
        // so the total is 1 and the "partly" text is chosen. A route that just touches the limit
        // does not count as inside.
        const int pkt = (d.Xmin > t.Xmin && d.Xmax < t.Xmax ? 1 : 0) + (d.Ymin > t.Ymin && d.Ymax < t.Ymax ? 1 : 0);
        l.push_back("");
        l.push_back(pkt == 2   ? "Współrzędne trasy zawierają się w obszarze współrzędnych NMT"
                    : pkt == 1 ? "Współrzędne trasy zawierają CZĘSCIOWO się w obszarze współrzędnych NMT"
                               : "Współrzędne trasy NIE ZAWIERAJĄ się w obszarze współrzędnych NMT");
        l.push_back("");
        l.insert(l.end(), {"Ilosc punktów trasa = " + N(d.IloscZalomow), "",
                           "Lp.               X              Y              R        A1        A2", ""});
        for (int32_t i = 0; i < d.IloscZalomow && i < static_cast<int32_t>(ZalomyDane.size()); ++i) {
            const TZalomDane& z = ZalomyDane[static_cast<size_t>(i)];
            l.push_back(TWierszRaportu(53)
                            .DoKolumny(N(i + 1) + ".", 5)
                            .DoKolumny(F(k19, z.Y), 19)
                            .DoKolumny(F(k19, z.X), 34)
                            .DoKolumny(F(k19, z.R), 49)
                            .DoKolumny(F(k19, z.A1), 59)
                            .DoKolumny(F(k19, z.A2), 69)
                            .Tekst());
        }
        komunikat = "Info o definicji trasy.";
    } else {
        // The same text goes into the report and back to the caller as the status, so the two
        // cannot differ.
        komunikat = "BRAK PUNKTÓW TRASY (lub definicja nieprawidłowa)!";
        l.insert(l.end(), {"", komunikat});
    }
    l.insert(l.end(), {"", "Kraweżniki (krawedzie)", "Lewy : "});
    if (OdKrawL.empty())
        l.push_back("Brak wpisów.");
    else
        ZmianyKrawedzi(true, l);
    l.push_back("Prawy : ");
    if (OdKrawP.empty())
        l.push_back("Brak wpisów.");
    else
        ZmianyKrawedzi(false, l);
    l.insert(l.end(), {"", "Spadki", ""});
    if (Spadki.empty())
        l.push_back("Brak wpisów.");
    else
        TabelaSpadkowRamp(l);
    Pokaz(l);
    return komunikat;
}

// Goes through the route vertices in order and describes the two ramps of each: its crossfall,
// chainages, lengths and gradients. Vertices without a ramp get a single line.
std::string InfoRampy()
{
    std::vector<std::string> l = {Kreski(75), "   Rampy", Kreski(75), ""};
    // The number of vertices may differ from the number of data rows, so the smaller one limits
    // the loop and ZalomyDane can be indexed without further tests. Rampy and ZalomyTrasy have
    // lengths of their own and are checked separately inside.
    const int32_t n = std::min<int32_t>(DaneUstawieniaTrasy.IloscZalomow, static_cast<int32_t>(ZalomyDane.size()));
    const TRampa* poprzednia = nullptr;
    constexpr const char* m = "##########0.00";
    constexpr const char* g = "##########0.000";
    for (int32_t i = 0; i < n; ++i) {
        const std::string nazwa = ZalomyDane[static_cast<size_t>(i)].Opis;
        // A null pointer covers two cases: there is no entry for this vertex, or there is one
        // without a ramp. The code after the test below can then use r freely.
        const TRampa* r = i < static_cast<int32_t>(Rampy.size()) && Rampy[static_cast<size_t>(i)].JestRampa
                              ? &Rampy[static_cast<size_t>(i)]
                              : nullptr;
        if (!r) {
            l.push_back("Załom  " + N(i) + "  " + nazwa + "   Brak ramp.");
            l.push_back("");
            continue;
        }
        // The previous ramp must end, at RK2, no later than this one starts, at RS1. With RK2 =
        // 350.5 and RS1 = 340 the two overlap and 10.5 m is missing. Equal chainages are allowed.
        if (poprzednia && poprzednia->RK2 > r->RS1)
            l.push_back("    BŁĄD    " + Kreski(42) + std::string(15, ' ') + "Pik. ramp " + N(i - 1) + " i " + N(i) +
                        " zachodzą na siebie ( brakuje " + F("#########0.0#", poprzednia->RK2 - r->RS1) + "m. )  !");
        l.push_back("Załom  " + N(i) + "  " + nazwa + "   p.p.[%]=" + F(m, std::fabs(r->SpLuk)));
        const bool klot = i < ZalomyTrasy.Ilosc && ZalomyTrasy[i].JestKlotoida;
        // Builds the end of the line for ramp 1 or 2: the widths and the gradients. The stored
        // gradients are multiplied by the width, so 0.2 with a width of 3.5 m is printed as 0.700.
        // The absolute value leaves out the direction in which the crossfall changes.
        auto czesc = [&](int nr) {
            const double wL = r->SzerL, wP = r->SzerP;
            const double g1 = nr == 1 ? r->iR11 : r->iR21, g2 = nr == 1 ? r->iR12 : r->iR22;
            const std::string a = nr == 1 ? "1" : "2";
            std::string s;
            // One gradient is enough when the first is practically zero or equal to the second; g2
            // is then the one printed. With 0.100 and 0.105 the difference of 0.005 is below 0.01,
            // so one value appears instead of two.
            const bool jeden = std::fabs(g1) < 0.001 || std::fabs(g1 - g2) < 0.01;
            // Widths that agree to within 1 cm are shown once, using the left one. Otherwise each
            // side needs its own gradient: 0.2 with widths of 3.5 and 4 m gives 0.700 on the left
            // and 0.800 on the right.
            if (std::fabs(wL - wP) < 0.01) {
                s = ";  szer [m] = " + F(m, wL);
                if (jeden)
                    s += "  iR" + a + " [%/m] = " + F(g, std::fabs(g2 * wL));
                else
                    s += "  iR" + a + "1 [%/m] = " + F(g, std::fabs(g1 * wL)) + "   iR" + a + "2 [%/m] = " +
                         F(g, std::fabs(g2 * wL));
            } else {
                s = ";  szerL [m] = " + F(m, wL) + ";  szerP [m] = " + F(m, wP);
                if (jeden)
                    s += "   iRL [%/m] = " + F(g, std::fabs(g2 * wL)) + "   iRP [%/m] = " + F(g, std::fabs(g2 * wP));
                else
                    s += "  iR" + a + "1L [%/m] = " + F(g, std::fabs(g1 * wL)) + "   iR" + a + "2L [%/m] = " +
                         F(g, std::fabs(g2 * wL)) + "  iR" + a + "1P [%/m] = " + F(g, std::fabs(g1 * wP)) + "   iR" +
                         a + "2P [%/m] = " + F(g, std::fabs(g2 * wP));
            }
            return s;
        };
        // Null when the vertex has no transition curve. The lines and limits below test this
        // pointer, so they never reach into ZalomyTrasy for a vertex that is not there.
        const TZalomTrasy* zt = klot ? &ZalomyTrasy[i] : nullptr;
        if (zt)
            l.push_back("Klotoida1  L=" + F("#########0.00", zt->Klotoida1.L) + ";  A=" +
                        F("#########0.00", zt->Klotoida1.A));
        // Where there is a transition curve, its length is shown as the upper limit of the ramp;
        // otherwise the larger of the two side limits is. The minimum in the line below is also
        // the larger of both sides, so minima of 20 and 25 m give 25.
        const double max1 = zt ? zt->Klotoida1.L : std::max(r->LmaxL1, r->LmaxP1);
        l.push_back("PIK:   RS1 = " + Funkcje.PikietazNaTekstZnak(r->RS1) + "  RR1 = " +
                    Funkcje.PikietazNaTekstZnak(r->RR1) + "   RK1 = " + Funkcje.PikietazNaTekstZnak(r->RK1) +
                    "  L1 = " + F(m, r->L1) + "(min." + F(m, std::max(r->LminL1, r->LminP1)) + "; max." +
                    F(m, max1) + ")" + czesc(1));
        if (zt)
            l.push_back("Klotoida2  L=" + F("#########0.00", zt->Klotoida2.L) + ";  A=" +
                        F("#########0.00", zt->Klotoida2.A));
        const double max2 = zt ? zt->Klotoida2.L : std::max(r->LmaxL2, r->LmaxP2);
        l.push_back("PIK:   RS2 = " + Funkcje.PikietazNaTekstZnak(r->RS2) + "  RR2 = " +
                    Funkcje.PikietazNaTekstZnak(r->RR2) + "   RK2 = " + Funkcje.PikietazNaTekstZnak(r->RK2) +
                    "  L2 = " + F(m, r->L2) + "(min." + F(m, std::max(r->LminL2, r->LminP2)) + "; max." +
                    F(m, max2) + ")" + czesc(2));
        l.push_back("");
        // Remembers the ramp just described for the overlap test at the next one. The pointer
        // leads into Rampy, which must not be resized while the loop runs.
        poprzednia = r;
    }
    Pokaz(l);
    return "Info paramtry ramp na łukach poziomych.";
}

// Lists the map layers with the number of lines and arcs on each, followed by the range of the
// map. Whether there is any data is judged by the layers, not by the drawn elements.
void InfoMapa()
{
    std::vector<std::string> l = {"", "INFO MAPA", ""};
    if (MapaWarstwy.empty()) {
        l.push_back("Brak danych.");
    } else {
        // The counters run parallel to MapaWarstwy, one for each layer. A single pass over the
        // lines and one over the arcs fills them, instead of searching all elements again for
        // every layer. Elements whose layer number lies outside the list are left out of the
        // counts.
        std::vector<int64_t> linie(MapaWarstwy.size(), 0), luki(MapaWarstwy.size(), 0);
        for (const TMapaLinia& m : MapaLinie)
            if (m.Warstwa >= 0 && static_cast<size_t>(m.Warstwa) < linie.size())
                ++linie[static_cast<size_t>(m.Warstwa)];
        for (const TMapaLuk& m : MapaLuki)
            if (m.Warstwa >= 0 && static_cast<size_t>(m.Warstwa) < luki.size())
                ++luki[static_cast<size_t>(m.Warstwa)];
        for (size_t i = 0; i < MapaWarstwy.size(); ++i)
            l.push_back(N(static_cast<int64_t>(i + 1)) + "." + MapaWarstwy[i].Nazwa + "  (" + N(linie[i]) + " linii" +
                        "; " + N(luki[i]) + " łuków)");
        // Must come before the block below, which prints ZakresMapyR.
        ZakresMapy();
        l.push_back("");
        BlokZakresXY(ZakresMapyR, l);
    }
    Pokaz(l);
}

namespace {

// Writes the chainage and level limits of a profile. Both callers use it only for a profile marked
// Poprawna, since for an incorrect one they show the error description instead.
void WierszeNiwelety(const NiweletaXYRO& n, std::vector<std::string>& l)
{
    l.push_back("Eks. Pik. (" + LZ(n.PikPoczatkowy) + " - " + LZ(n.PikKoncowy) + ")  Rze. (" + LZ(n.RzednaMin) +
                " - " + LZ(n.RzednaMax) + ")");
}

}  // namespace

// Shows the current profile, which is a separate object and not an entry of NiweletyXYRO. Its
// validity decides between the range line and the error text.
std::string InfoNiweleta()
{
    const NiweletaXYRO& n = NiweletaXYROBiezaca;
    std::vector<std::string> l = {"", "Niweleta NN", "Nazwa : " + n.Nazwa, "Ilość pkt : " + N(n.IloscPunktow)};
    if (n.Poprawna) {
        l.push_back("Dane Ok");
        WierszeNiwelety(n, l);
    } else {
        l.push_back("Błąd (ewe. brak danych) : " + n.OpisBledu);
    }
    // The points are listed for an incorrect profile too, so the entered data can be compared with
    // the error above. The second bound keeps the loop inside the vector if the count is larger.
    for (int32_t i = 0; i < n.IloscPunktow && i < static_cast<int32_t>(n.Punkty.size()); ++i) {
        const TWierzcholekXYRO& p = n.Punkty[static_cast<size_t>(i)];
        l.push_back("Pik " + LZ(p.X) + "  Rze " + LZ(p.Y) + "  R = " + LZ(p.R));
    }
    Pokaz(l);
    return "InfoNN.";
}

// Gives a summary of each stored profile without its points; those are listed by InfoNiweleta for
// the current one.
std::string ListaNiweletXYRO()
{
    std::vector<std::string> l = {"", "Lista Niwelet XYRO"};
    for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i) {
        const NiweletaXYRO& n = NiweletyXYRO[i];
        l.push_back("");
        // The quoted letter is part of the label and the call is the number helper, so the first
        // entry reads "N1  Nazwa : " and then its name.
        l.push_back(std::string("N").append(N(i + 1)) + "  Nazwa : " + n.Nazwa);
        l.push_back("Ilość pkt : " + N(n.IloscPunktow) + (n.Poprawna ? "  Dane Ok" : "  Błąd : " + n.OpisBledu));
        if (n.Poprawna)
            WierszeNiwelety(n, l);
    }
    Pokaz(l);
    return "Lista niwelet XYRO.";
}

}  // namespace pelago
