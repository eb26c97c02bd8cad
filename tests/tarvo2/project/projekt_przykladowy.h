// The example project of the program folder's "Przyklady", built through the editors' own
// functions as a designer builds it: a route of three straights joined by clothoid-arc-clothoid
// curves, a grade line with vertical curves over a terrain line, a pavement and kerb catalogue, a
// half-template file, cross-sections every 50 m with surveyed terrain and a template on each side
// (normal method), a block library of our own with two of its blocks placed on the profile.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/files/pliki_tekstowe.h"
#include "common/text/cp1250.h"
#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/bloki.h"
#include "tarvo2/profile/bloki_n.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/project/biblioteki.h"
#include "tarvo2/route/trasa_tabela.h"
#include "tarvo2/sections/lista_pp.h"
#include "tarvo2/sections/nawierzchnie.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/sections/pproj_polowki.h"
#include "tarvo2/sections/teren_pp.h"

namespace tarvo2::przyklad {

// File names of the example, in the folder the caller chooses.
inline constexpr const char* kProjekt = "Droga_gminna.tvr";
inline constexpr const char* kPolowki = "Droga_gminna.pol";
inline constexpr const char* kNawierzchnie = "Nawierzchnie.naw";
inline constexpr const char* kKrawezniki = "Krawezniki.kra";
inline constexpr const char* kBloki = "Bloki.blk";

inline constexpr double kKrokPrzekrojow = 50.0;

// The sections' sheet (cm): A2 landscape.
inline constexpr float kArkuszB = 59.4f;
inline constexpr float kArkuszH = 42.0f;

// The plan view the project opens with: the route's extents with a tenth to spare on each side,
// in a paint box of kPlanSzer x kPlanWys pixels; {scale (metres across 1000 pixels), centre x,
// centre y}. The route must be computed.
inline constexpr double kPlanSzer = 800.0;
inline constexpr double kPlanWys = 600.0;
inline std::array<double, 3> WidokPlanu()
{
    const TUstawieniaTrasy& t = DaneUstawieniaTrasy;
    const double dx = (t.MaxX - t.MinX) * 1.2;
    const double dy = (t.MaxY - t.MinY) * 1.2;
    const double s = std::max(dx * 1000.0 / kPlanSzer, dy * 1000.0 / kPlanWys);
    return {std::round(s * 100.0) / 100.0, std::round((t.MinX + t.MaxX) * 50.0) / 100.0,
            std::round((t.MinY + t.MaxY) * 50.0) / 100.0};
}

// Existing ground along the axis: a gentle wave, the same for the profile's terrain line and for
// the cross-sections' axis points.
inline double TerenNaOsi(double pik) { return 100.0 + 1.5 * std::sin(pik / 140.0) + pik * 0.002; }

// The block library: a block in the block language is a marker, a free line, its name, date and
// time, a free line, its group, four free lines and then one command a line up to the end marker.
inline std::vector<std::string> BlokiBiblioteki()
{
    std::vector<std::string> l = {"Biblioteka bloków przykładu Tarvo2"};
    const auto blok = [&l](const std::string& nazwa, const std::string& grupa,
                           const std::string& opis, std::vector<std::string> komendy) {
        for (const std::string& s :
             {std::string("____________________v1.0"), std::string(), nazwa,
              std::string("2026-12-01"), std::string("12:00:00"), std::string(), grupa,
              std::string(), std::string(), std::string(), opis})
            l.push_back(s);
        for (std::string& k : komendy)
            l.push_back(std::move(k));
        l.push_back("$______________________________KONIEC");
    };
    blok("Przepust", "Obiekty", "przepust rurowy fi 100 z opisem",
         {"O(0,0,0.5),K(0,0,255)", "O(0,0,0.6),K(0,0,255)", "L(-1.5,-0.6),(1.5,-0.6)",
          "T(-1.2,1,'Przepust fi 100',0.3,0.25,0),K(0,0,255)"});
    blok("Zjazd", "Obiekty", "zjazd indywidualny",
         {"L(0,0),(0,2),K(255,0,0),GR(0.2)", "LUK(0,2,0.5,0,180),K(255,0,0)",
          "T(0.3,2.6,'zjazd',0.25,0.2,90)"});
    blok("Pikieta", "Znaki", "znak pikiety",
         {"P(-0.5,0),(0.5,0.4)", "L(0,0.4),(0,1.5)", "T(-0.4,0.05,'#pik#',0.25,0.2,0)"});
    blok("Rów", "Przekroje", "rów trapezowy w przekroju",
         {"L(-1.5,0),(-0.4,-1)", "L(-0.4,-1),(0.4,-1)", "L(0.4,-1),(1.5,0)",
          "T(-0.6,-1.5,'rów',0.2,0.18,0)"});
    return l;
}

// The half templates of the file: a carriageway with a kerb and a footway, a carriageway with a
// shoulder (both ending with a slope to the terrain), rows of width, fall and code.
inline std::vector<polowki::PolowkaPliku> PolowkiPliku()
{
    return {
        {"ulica z chodnikiem",
         {{"3.5", "-2%", "N1P"}, {"0", "0", "K1"}, {"2", "2%", "C1"}, {"T", "1:1.5", "0,10H"}}},
        {"jezdnia z poboczem",
         {{"3.5", "-2%", "N1P"}, {"1", "-6%", "C1"}, {"T", "1:1.5", "0,10H"}}},
    };
}

// A pavement of the catalogue as the editor stores it: type letter, number, description and the
// layers from the top, thickness in cm.
inline void DodajNawierzchnie(char typ, int32_t numer, const std::string& opis,
                              std::vector<std::pair<float, std::string>> warstwy)
{
    DaneNawierzchni& n = NawierzchniaRobocza;
    naw::WyczyscNawierzchnie(n);
    n.Typ = typ;
    n.Numer = numer;
    n.Opis = opis;
    n.IloscWarstw = static_cast<int32_t>(warstwy.size());
    n.H = 0.0f;
    for (size_t i = 0; i < warstwy.size(); ++i) {
        n.Warstwy[i] = {warstwy[i].first, warstwy[i].second};
        n.H += warstwy[i].first;
    }
    const std::string w = naw::ZapiszNawierzchnie();
    ASSERT_EQ(w.rfind("Dodano nawierzchnię", 0), 0u) << w;
}

// Builds the project in memory; the half file and the block library are written into folder
// first, since the sections take their templates from the one and the profile its blocks from
// the other. folder ends with "/".
inline void Zbuduj(const std::string& folder)
{
    ZmienneProg.NowyProjekt();
    NazwaProjektu = "Droga gminna - przykład";

    // the block library
    ASSERT_TRUE(files::ZapiszLinie(folder + kBloki, BlokiBiblioteki()));
    az.PlikBlokN = folder + kBloki;
    az.PlikBlokPP = folder + kBloki;

    // the route: four vertices, two curves with clothoids in and out
    WstawZalom(0, "P", 5000.0, 3000.0, 0, 0, 0, 0, 0, 0);
    WstawZalom(1, "W1", 5250.0, 3200.0, 200.0f, 90.0f, 90.0f, 0, 0, 0);
    WstawZalom(2, "W2", 5550.0, 3120.0, 250.0f, 100.0f, 100.0f, 0, 0, 0);
    WstawZalom(3, "K", 5800.0, 3260.0, 0, 0, 0, 0, 0, 0);
    OblTrasa.ObliczTrase();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    const double koniec = std::floor(DaneUstawieniaTrasy.PikKoncowy);
    ASSERT_GT(koniec, 800.0);

    // the profile: grade line with two vertical curves over the terrain line
    ASSERT_TRUE(DodajPunktGNiw("początek", 0.0, 101.2, 0.0));
    ASSERT_TRUE(DodajPunktGNiw("W1", 300.0, 103.6, 4000.0));
    ASSERT_TRUE(DodajPunktGNiw("W2", 620.0, 101.9, 5000.0));
    ASSERT_TRUE(DodajPunktGNiw("koniec", koniec, 103.4, 0.0));
    for (double pik = 0.0; pik < koniec; pik += 25.0)
        ASSERT_TRUE(DodajPunktGTer(pik, std::round(TerenNaOsi(pik) * 100.0) / 100.0));
    ASSERT_TRUE(DodajPunktGTer(koniec, std::round(TerenNaOsi(koniec) * 100.0) / 100.0));
    PrzeliczNiwelety();

    // blocks on the profile, from the library
    ASSERT_EQ(blokin::DodajBlokN("Przepust", 180.0, 100.5, 1.0, 1.0, 0), "");
    ASSERT_EQ(blokin::DodajBlokN("Zjazd", 450.0, blokin::kRzednaNiweleta, 1.0, 1.0, 0), "");
    // the profile recompute puts the grade line's level in place of the code, as the program
    // does after every read: the file holds what the program writes back
    blokin::UstawRzedneBlokowN();

    // the catalogue: materials, the basic kerbs and two pavements
    naw::DodajMaterialyStandardowe();
    naw::KraweznikiPodstawowe();
    DodajNawierzchnie('N', 1, "Jezdnia KR2", {{4, "NAS"}, {6, "NAW"}, {20, "POD"}});
    DodajNawierzchnie('C', 1, "Chodnik", {{8, "NAS"}, {3, "PIA"}, {15, "POD"}});

    // the half-template file, made current
    ASSERT_TRUE(polowki::NowyPlikPolowek(folder + kPolowki).Ok);
    for (const auto& p : PolowkiPliku())
        ASSERT_TRUE(polowki::DodajPolowkeDoPliku(folder + kPolowki, p).Ok) << p.Nazwa;
    wlPP.NazwaPlikuPolowek = folder + kPolowki;
    wlPP.Normalna = 1;

    // the cross-sections every 50 m, each with its surveyed terrain and a template a side
    int32_t dodane = 0;
    ASSERT_TRUE(listapp::DodajPrzekrojeKrokiem("0", txt::FloatToStr(koniec),
                                               txt::FloatToStr(kKrokPrzekrojow), false, &dodane)
                    .Ok);
    ASSERT_GE(dodane, 10);
    ASSERT_LE(dodane, 20);
    for (int32_t nr = 0; nr < static_cast<int32_t>(TabelaPP.size()); ++nr) {
        const double pik = TabelaPP[static_cast<size_t>(nr)].Pikietaz;
        const double z0 = TerenNaOsi(pik);
        // the ground falls to the right, steeper every other section
        const double spadek = (nr % 2 == 0 ? 0.03 : 0.06);
        for (double odc : {-25.0, -12.0, -4.0, 0.0, 5.0, 13.0, 25.0}) {
            terenpp::TWynikTerenu w;
            const float rze = static_cast<float>(std::round((z0 - spadek * odc) * 100.0) / 100.0);
            terenpp::DodajPunkt(nr, "0,20H", false, w, rze, static_cast<float>(odc));
            ASSERT_TRUE(w.Ok) << w.Komunikat;
        }
        const char* lewa = nr % 3 == 2 ? "jezdnia z poboczem" : "ulica z chodnikiem";
        ASSERT_TRUE(pproj::WstawLewaPolowke(nr, lewa, "0").Zmieniono);
        ASSERT_TRUE(pproj::WstawPrawaPolowke(nr, "jezdnia z poboczem", "0").Zmieniono);
    }
    NrBiezacegoPP = 0;

    // the sections as a designer looks at them: the templates' pavement layers in their
    // materials' colours, the pavement codes and the legend of the materials' quantities
    wlPP.rMakroNaw = 1;
    wlPP.rWarstwyNaw = 1;
    wlPP.rWarstwyWart = 1;
    wlPP.rKodyNaw = 1;
    // a sheet that holds a 50 m wide section at 1:100 with its table: A2 landscape, with
    // margins of 1 cm for the printer
    WidokPP.rArkuszUser = 1;
    WidokPP.BArkusz = kArkuszB;
    WidokPP.HArkusz = kArkuszH;
    wlPPWidok.MTop = wlPPWidok.MBot = wlPPWidok.MLef = wlPPWidok.MRht = 1.0f;

    // quantities
    WynikObliczenPP wynik;
    OblPP.ObliczWszystkie();
  OblPP.ObliczPrzekroje(0, wynik);
}

// Writes the other files of the example beside the half file and the block library.
inline void ZapiszPliki(const std::string& folder)
{
    std::string k;
    ASSERT_TRUE(projekt::ZapiszBibliotekeNaw(folder + kNawierzchnie, k)) << k;
    ASSERT_TRUE(projekt::ZapiszBibliotekeKraw(folder + kKrawezniki, k)) << k;
}

}  // namespace tarvo2::przyklad
