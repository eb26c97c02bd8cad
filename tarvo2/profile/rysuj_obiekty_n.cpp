// Objects, user lines, user descriptions and the cross-section scheme on the profile sheet.
#include <cmath>
#include <numbers>

#include "common/text/numbers.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/dxf/aci.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

namespace {

// Colour of every object's stem and label (no setting edits it).
constexpr plat::TColor kOpisObiektu = 0;
constexpr double k2Pi = 2.0 * std::numbers::pi;

// Sheet height of the reference level WidokN.PoziomPP: stems end here, and upright labels are
// placed from here.
double yPP() { return RzednaNaY(WidokN.PoziomPP); }
float Go() { return goOpisy(); }
std::string Rz(double v) { return LiczbaN(v, 12, wlNiw.Dokladnosc); }

// Stem from y - e down to the reference line and the upright label.
void TrzonIOpis(const ObiektNiwelety& o, double e, const std::string& opis) {
  // Callers set the object's layer before this call; here -1 holds the layer's place and the
  // description colour is set. Since that colour stays in force afterwards, each caller sets its
  // own symbol colour again before drawing the symbol.
  UstawWarstweN(-1, kOpis);
  const double x = PikNaX(o.Pik), y = RzednaNaY(o.Rze);
  Linia1ZmiennyPP(kOpisObiektu, x, y - e, x, yPP(), Go());
  // o.dx and o.dy shift the label alone; the stem stays at the object's chainage.
  TekstN(opis, kOpisObiektu, x + o.dx, yPP() + o.dy, wlOpisyTab.ho, wlOpisyTab.wo, 90, Go());
}
void TrzonIOpis(const ObiektNiwelety& o, double e) {
  TrzonIOpis(o, e, o.Opis + "  rz.=" + Rz(o.Rze));
}

// Symbol outlines use a fixed width of 0.1, while stems and labels take theirs from Go().
void L(plat::TColor k, double x1, double y1, double x2, double y2) {
  LiniaZmiennyPP(k, x1, y1, x2, y2, 0.1f);
}

void Czworokat(plat::TColor k, double x1, double y1, double x2, double y2, double x3, double y3,
               double x4, double y4, bool pelny) {
  CzworokatN(k, k, x1, y1, x2, y2, x3, y3, x4, y4, pelny, 0.1f);
}

// The upper or lower flag of a mast at x with top yT, width fw (its sign the side).
void Proporczyk(plat::TColor k, double x, double yT, double fw, double fh, bool gorny,
                bool prostokat, bool pelny) {
  // Both flags share the edge at yT - fh, where the width is w; the outer edge has the full fw.
  // With yT = 10, fh = 1 and fw = 2 the upper flag runs from 10 to 9 and the lower from 8 to 9,
  // both 1.2 wide at 9, so the pair shows a notch there. With prostokat, w equals fw and the notch
  // disappears.
  const double a = gorny ? yT : yT - 2 * fh, b = yT - fh;
  const double w = prostokat ? fw : 0.6 * fw;
  Czworokat(k, x, a, x, b, x + w, b, x + fw, a, pelny);
}

}  // namespace

// Objects are drawn in list order, each under the Pas switch of its kind. An object with another
// letter draws nothing, not even a stem.
void TEkranN::RysujObiekty() {
  for (int32_t i = 0; i < IloscObiektowN(); ++i) {
    switch (ObiektyN[static_cast<size_t>(i)].Rodzaj) {
      case 'K': if (Pas(pKrat)) RysujKratke(i); break;
      case 'Z': if (Pas(pZjaz)) RysujZjazd(i); break;
      case 'S': if (Pas(pSkrz)) RysujSkrzyzowanie(i); break;
      case 'B': if (Pas(pBudn)) RysujBudynek(i); break;
      case 'M': if (Pas(pMost)) RysujMost(i); break;
      case 'P': if (Pas(pPrze)) RysujPrzepust(i); break;
      case 'I': if (Pas(pInne)) RysujInny(i); break;
      default: break;
    }
  }
}

void TEkranN::RysujKratke(int32_t i) {
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
  UstawWarstweN(wKratki, -1);
  const double sw = 0.4 * sxyObiektN[0], sh = 0.8 * sxyObiektN[1];
  // The stem starts at the underside of the symbol's middle part, which lies 0.4 * sh below the
  // level. With sxyObiektN[1] = 1, sh is 0.8 and the stem starts 0.32 down, so it doesn't cross
  // the symbol.
  TrzonIOpis(o, 0.4 * sh);
  UstawWarstweN(-1, kKratki);
  const double x = PikNaX(o.Pik), y = RzednaNaY(o.Rze);
  const plat::TColor k = kKra();
  // One half is traced from the axis outwards, down the leg, inwards and back to the axis; s = -1
  // mirrors it, so any change of shape stays symmetrical.
  for (double s : {1.0, -1.0}) {
    L(k, x, y, x - s * sw / 2, y);
    L(k, x - s * sw / 2, y, x - s * sw / 2, y - sh);
    L(k, x - s * sw / 2, y - sh, x - s * sw / 4, y - sh);
    L(k, x - s * sw / 4, y - sh, x - s * sw / 4, y - 0.4 * sh);
    L(k, x - s * sw / 4, y - 0.4 * sh, x, y - 0.4 * sh);
  }
}

void TEkranN::RysujBudynek(int32_t i) {
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
  UstawWarstweN(wBudynki, -1);
  TrzonIOpis(o, 0.2);
  UstawWarstweN(-1, kBudynki);
  const double x = PikNaX(o.Pik), y = RzednaNaY(o.Rze), x2 = PikNaX(o.Pik2);
  const plat::TColor k = kBud();
  // Both ends stand at the level of Rze, with ticks 0.5 up and down at Pik and Pik2. The stem and
  // label belong to Pik alone.
  L(k, x, y - 0.5, x, y + 0.5);
  L(k, x2, y - 0.5, x2, y + 0.5);
  L(k, x, y, x2, y);
}

void TEkranN::RysujMost(int32_t i) {
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
  UstawWarstweN(wMosty, -1);
  const double x = PikNaX(o.Pik), y = RzednaNaY(o.Rze);
  const double x2 = PikNaX(o.Pik2), y2 = RzednaNaY(o.Rze2);
  UstawWarstweN(-1, kOpis);
  // A bridge needs two stems and two labels, so TrzonIOpis isn't used. The stems start 2 below the
  // level of their own end, at the foot of the support drawn further down. The description goes
  // with the first level only, and both labels share the shift dx, dy.
  Linia1ZmiennyPP(kOpisObiektu, x, y - 2, x, yPP(), Go());
  Linia1ZmiennyPP(kOpisObiektu, x2, y2 - 2, x2, yPP(), Go());
  TekstN(o.Opis + "  rz1.=" + Rz(o.Rze), kOpisObiektu, x + o.dx, yPP() + o.dy, wlOpisyTab.ho,
         wlOpisyTab.wo, 90, Go());
  TekstN("rz2.=" + Rz(o.Rze2), kOpisObiektu, x2 + o.dx, yPP() + o.dy, wlOpisyTab.ho,
         wlOpisyTab.wo, 90, Go());
  UstawWarstweN(-1, kMosty);
  const plat::TColor k = kMos();
  L(k, x, y, x2, y2);
  // The underside is pulled in by 0.15 at both ends to meet the inner edge of the supports, which
  // finish at that offset and 0.5 below the level.
  L(k, x + 0.15, y - 0.5, x2 - 0.15, y2 - 0.5);
  // s turns the support inwards: to the right at the first end, to the left at the second. This
  // relies on Pik lying left of Pik2 on the sheet.
  for (const auto& [xa, ya, s] : {std::tuple{x, y, 1.0}, std::tuple{x2, y2, -1.0}}) {
    L(k, xa, ya, xa, ya - 2);
    L(k, xa, ya - 2, xa + s * 0.3, ya - 2);
    L(k, xa + s * 0.3, ya - 2, xa + s * 0.3, ya - 1);
    L(k, xa + s * 0.3, ya - 1, xa + s * 0.15, ya - 1);
    L(k, xa + s * 0.15, ya - 1, xa + s * 0.15, ya - 0.5);
  }
}

void TEkranN::RysujPrzepust(int32_t i) {
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
  UstawWarstweN(wPrzepusty, -1);
  TrzonIOpis(o, 0.2);
  const double x = PikNaX(o.Pik), yA = RzednaNaY(o.Rze), yB = RzednaNaY(o.Rze2);
  // R is divided by 1000 and halved: R = 800 gives a radius of 0.4 in the units of the levels.
  const double r = o.R / 1000.0 * 0.5;
  struct Poziom {
    double rze, y;
    plat::TColor kolor;
    int32_t kolorDXF;
    bool nizej;
  };
  // The two nizej tests exclude each other, so one level text goes under its line and the other
  // above, and they keep apart when the levels are close. With equal levels Rze2 goes under.
  const Poziom poziomy[] = {{o.Rze2, yB, kOpisObiektu, kOpis, yB <= yA},
                            {o.Rze, yA, kPrz(), kPrzepusty, yA < yB}};
  for (const Poziom& p : poziomy) {
    UstawWarstweN(-1, p.kolorDXF);
    // The arc gets chainage and level, not sheet coordinates as the lines below do. Its centre
    // lies r above the level, so the circle rests on it.
    LukKatowy(p.kolor, 30, Go(), 0, k2Pi, r, o.Pik, p.rze + r);
    LiniaZmiennyPP(p.kolor, x, p.y, x + 1.5, p.y, Go());
    LiniaZmiennyPP(p.kolor, x + 0.5, p.y, x + 0.4, p.y + 0.2, Go());
    LiniaZmiennyPP(p.kolor, x + 0.4, p.y + 0.2, x + 0.6, p.y + 0.2, Go());
    LiniaZmiennyPP(p.kolor, x + 0.6, p.y + 0.2, x + 0.5, p.y, Go());
    // Two decimals are fixed here, whereas the upright label follows wlNiw.Dokladnosc through Rz.
    TekstZmiennyPP(txt::FormatFloat("########0.00", p.rze), p.kolor, x + 0.7,
                   p.nizej ? p.y - wlOpisyTab.ho : p.y, wlOpisyTab.ho, wlOpisyTab.wo, 0, Go());
  }
}

void TEkranN::RysujZjazd(int32_t i) {
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
  UstawWarstweN(wZjazdy, -1);
  TrzonIOpis(o, 0.0);
  const double x = PikNaX(o.Pik), y = RzednaNaY(o.Rze);
  // The bar reaches 3 units of chainage to both sides and so follows the horizontal scale, unlike
  // the flag, which is sized directly on the sheet. It still uses the description colour set by
  // TrzonIOpis.
  LiniaZmiennyPP(kOpisObiektu, PikNaX(o.Pik - 3.0), y, PikNaX(o.Pik + 3.0), y, Go());
  UstawWarstweN(-1, kZjazdy);
  const plat::TColor k = kZja();
  // The sign of sx picks the side: sx = -1 with sxyObiektN[2] = 1 gives fw = -0.8, a flag to the
  // left of the mast.
  const double fw = o.sx * 0.8 * sxyObiektN[2], fh = 0.3 * sxyObiektN[3], yT = y + 4;
  // Typ 7 has a shorter mast and an open mark instead of flags, so it returns before the full mast
  // is drawn.
  if (o.Typ == 7) {
    L(k, x, y, x, yT - 2 * fh);
    L(k, x, yT - 2 * fh, x + fw, yT - 2 * fh);
    L(k, x + fw, yT - 2 * fh, x + 0.55 * fw, yT - 1.4 * fh);
    return;
  }
  L(k, x, y, x, yT);
  // These defaults serve Typ 1 and unlisted values: notched flags, the lower one filled. Typ 5
  // fills both, Typ 6 neither.
  bool prostokat = false, gornyPelny = false, dolnyPelny = true;
  switch (o.Typ) {
    case 2: gornyPelny = true; dolnyPelny = false; break;
    case 3: prostokat = true; break;
    case 4: prostokat = true; gornyPelny = true; dolnyPelny = false; break;
    case 5: gornyPelny = true; break;
    case 6: dolnyPelny = false; break;
    default: break;
  }
  Proporczyk(k, x, yT, fw, fh, true, prostokat, gornyPelny);
  Proporczyk(k, x, yT, fw, fh, false, prostokat, dolnyPelny);
}

void TEkranN::RysujSkrzyzowanie(int32_t i) {
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
  UstawWarstweN(wSkrzyzowania, -1);
  TrzonIOpis(o, 0.0);
  const double x = PikNaX(o.Pik), y = RzednaNaY(o.Rze);
  LiniaZmiennyPP(kOpisObiektu, PikNaX(o.Pik - 3.0), y, PikNaX(o.Pik + 3.0), y, Go());
  UstawWarstweN(-1, kSkrzyzowania);
  const plat::TColor k = kSkr();
  // Flags are drawn on both sides of the mast, so the sign of the size is dropped and s alone
  // decides the side.
  const double fw = std::fabs(0.8 * sxyObiektN[4]), fh = 0.3 * sxyObiektN[5], yT = y + 4;
  L(k, x, y, x, yT);
  const bool szachownica = o.Typ == 2;
  const double w = szachownica ? 0.8 * fw : fw;
  for (double s : {-1.0, 1.0}) {
    // Filling the upper right and lower left flags gives the diagonal pattern; for Typ 2 the flags
    // are rectangles and it becomes a chequerboard.
    Proporczyk(k, x, yT, s * w, fh, true, szachownica, s > 0);
    Proporczyk(k, x, yT, s * w, fh, false, szachownica, s < 0);
  }
}

void TEkranN::RysujInny(int32_t i) {
  const ObiektNiwelety& o = ObiektyN[static_cast<size_t>(i)];
  UstawWarstweN(wInne, -1);
  // Depth below the level at which the stem starts. It stays 0 for Typ 5, whose circle stands on
  // the level and leaves the space under it free.
  double h = 0.0;
  switch (o.Typ) {
    case 2: h = 0.5; break;
    case 3: h = 0.1; break;
    case 4: h = 0.075; break;
    default: break;
  }
  TrzonIOpis(o, h);
  UstawWarstweN(-1, kInne);
  const double x = PikNaX(o.Pik), y = RzednaNaY(o.Rze);
  const plat::TColor k = kIne();
  switch (o.Typ) {
    case 2:
    case 3: {
      const double a = o.Typ == 2 ? 0.5 : 0.1;
      L(k, x - a, y, x + a, y);
      L(k, x, y - a, x, y + a);
      break;
    }
    case 4:
      L(k, x - 0.15, y, x + 0.15, y);
      L(k, x, y - 0.15, x, y + 0.15);
      OkragN(k, 12, x, y, 0.075, 0, static_cast<float>(k2Pi), 0.1f);
      break;
    case 5: OkragN(k, 12, x, y + 0.15, 0.15, 0, static_cast<float>(k2Pi), 0.1f); break;
    case 8:
      UstawWarstweN(-1, kOpis);
      LiniaZmiennyPP(kOpisObiektu, x + 0.5, y, x + 0.4, y + 0.2, Go());
      LiniaZmiennyPP(kOpisObiektu, x + 0.4, y + 0.2, x + 0.6, y + 0.2, Go());
      LiniaZmiennyPP(kOpisObiektu, x + 0.6, y + 0.2, x + 0.5, y, Go());
      TekstN(Rz(o.Rze), kOpisObiektu, x + 0.6, y + 0.1, wlOpisyTab.ho, wlOpisyTab.wo, 0, Go());
      break;
    default: break;
  }
}

void TEkranN::RysujLinieUzytkownika() {
  UstawWarstweN(wLinie, -1);
  for (const LiniaNiwelety& l : LinieN) {
    // These lines have a free RGB colour, so for DXF output the colour index is worked out anew
    // before each one is drawn.
    if (WyjscieDXF()) KolorDXF = KolorRGBNaACI(l.Kolor);
    LiniaZmiennyPP(l.Kolor, PikNaX(l.Pik1), RzednaNaY(l.Rze1), PikNaX(l.Pik2), RzednaNaY(l.Rze2),
                   l.Grubosc);
  }
}

void TEkranN::RysujOpisyUzytkownika() {
  UstawWarstweN(wOpisy, -1);
  for (const OpisNiwelety& o : OpisyN) {
    if (WyjscieDXF()) KolorDXF = KolorRGBNaACI(o.Kolor);
    TekstZmiennyPP(o.Tekst, o.Kolor, PikNaX(o.Pik), RzednaNaY(o.Rze), o.Wysokosc, o.Szerokosc,
                   o.Kat, o.Grubosc);
  }
}

void TEkranN::RysujSchematPP() {
  UstawWarstweN(wSchematPP, kSchematPP);
  // The port may be unset; the list is then empty and nothing is drawn.
  const std::vector<double> p =
      Porty().PikietazePrzekrojow ? Porty().PikietazePrzekrojow() : std::vector<double>{};
  for (size_t i = 0; i < p.size(); ++i) {
    // Where a section label exists, its x is used so that the mark lines up with it. The pairing
    // is by index, so both lists must keep the same order.
    const double xi =
        i < EtykietyPrzekrojowN.size() ? double(EtykietyPrzekrojowN[i].x) : PikNaX(p[i]);
    WynikRzednej n, t;
    RzednaNiweletyGlownej(n, p[i]);
    RzednaTerenuNiwelety(t, p[i]);
    // The higher of the two lines decides, so the mark and its text begin above both.
    const double gora = std::max(RzednaNaY(n.Rzedna), RzednaNaY(t.Rzedna));
    Linia1ZmiennyPP(kPrzek(), xi, gora + 0.5, xi, yPP(), Go());
    TekstZmiennyPP(txt::FormatFloat("############0.00", p[i]), kPrzek(), xi + wlOpisyTab.ho / 2,
                   gora + 2, wlOpisyTab.ho, wlOpisyTab.wo, 90, Go());
  }
}

}  // namespace tarvo2
