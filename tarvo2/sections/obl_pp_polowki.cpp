// The half-section method (two chains walked outward from the start point and joined) and the
// surface method (the typed points copied).
#include <cmath>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/dlugosc_wiersza.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2 {

namespace {

// Builds the design line p.Proj of one section of TabelaPP. ObliczMetodaPolowkowa clears the
// chains PunktyPolowkiL and PunktyPolowkiP, has a BudowaPolowki turn each side's parameter rows
// into a chain walked outward from the axis, then joins both into one list running left to right.
// ObliczMetodaPowierzchniowa instead copies points already stored in the section. The chains are
// shared by all sections, so the join has to finish before another section is started. A section
// number outside the table makes the methods return without effect.
bool PoprawnyNr(int32_t nr) { return nr >= 0 && nr < static_cast<int32_t>(TabelaPP.size()); }

void LogPrzekroju(const DanePrzekroju& p, const std::string& tekst) {
  ZmienneProg.DodajBladPrzekroje(
      "PP " + txt::FormatFloat("###########0.00", p.Pikietaz) + " " + tekst, 1, 0.0f, 0.0f);
}

// Walks one side with a pen (x_, z_) that starts at the axis and is moved outward row by row. It
// holds references into TabelaPP and the shared chain, so the table must not be resized while an
// object lives.
class BudowaPolowki {
 public:
  BudowaPolowki(int32_t nr, bool prawa)
      : nr_(nr),
        p_(TabelaPP[static_cast<size_t>(nr)]),
        prawa_(prawa),
        sigma_(prawa ? 1.0f : -1.0f),
        strona_(prawa ? 'P' : 'L'),
        lan_(prawa ? PunktyPolowkiP : PunktyPolowkiL),
        dno_(prawa ? p_.DnoRowuP : p_.DnoRowuL),
        pik_(static_cast<float>(p_.Pikietaz)) {}

  // The chain counts from 0, with the start point at index 0. The first row with an empty length
  // ends the side, so rows after a gap are ignored.
  void Buduj(float z0) {
    lan_.Pkt.fill(PktPrzekroju{});
    lan_.Ilosc = 0;
    x_ = p_.OdcOsi;
    z_ = z0;
    Dodaj("");
    const WierszeParametrow& wiersze = prawa_ ? p_.PolowkaP : p_.PolowkaL;
    for (const WierszParametru& w : wiersze) {
      if (w.Dlugosc.empty()) break;
      Wiersz(w);
    }
  }

 private:
  // Appends the pen position. A layer belongs to a segment and is held by the segment's inner
  // point, so the text passed with a new point is stored on the point before it; the newest point
  // keeps a blank type until another follows. A full chain drops further points without a message.
  void Dodaj(const std::string& warstwa) {
    if (lan_.Ilosc >= MaxPktPrzekroju) return;
    PktPrzekroju& pk = lan_.Pkt[static_cast<size_t>(lan_.Ilosc)];
    pk.Odc = x_;
    pk.Rze = z_;
    pk.Typ = TTypNawierzchni{};
    if (lan_.Ilosc > 0) {
      TTypNawierzchni t;
      // A rejected text is only logged. The point is still added, so the shape of the chain does
      // not depend on the layer text.
      if (!OblPP.TekstNaTypNawierzchni(warstwa, strona_, t))
        LogPrzekroju(p_, "Nieprawidłowy opis warstwy \"" + warstwa + "\" (połówka " +
                             std::string(1, strona_) + ").");
      lan_.Pkt[static_cast<size_t>(lan_.Ilosc - 1)].Typ = t;
    }
    ++lan_.Ilosc;
  }

  // Keeps the first bottom met on the side and ignores later ones. ObliczMetodaPolowkowa lowers
  // the flag before the walk; a direct call for one side does not.
  void UstawDno() {
    if (dno_.Poprawna) return;
    dno_.Poprawna = true;
    dno_.Pik = x_;
    dno_.Rzedna = z_;
  }

  // Level of the side's ditch-bottom profile, XY profile k or XYRO profile k at the chainage.
  bool Profil(char rodzaj, int32_t k, float& zp) const {
    WynikRzednej w;
    // Profile numbers count from 1 and the ports from 0, hence k - 1. When no level exists zp
    // keeps its value and the caller must look at the result.
    if (rodzaj == 'N')
      PortyPP().RzednaNiweletyNr(k - 1, w, p_.Pikietaz);
    else
      PortyPP().RzednaNiweletyXYNr(k - 1, w, p_.Pikietaz);
    if (!w.Poprawna) return false;
    zp = static_cast<float>(w.Rzedna);
    return true;
  }

  int32_t ProfilRowu() const { return prawa_ ? 2 : 1; }

  float Liczba(const std::string& s) const { return Funkcje.TekstNaLiczbeS(s, 0.0f); }

  void Wiersz(const WierszParametru& w) {
    const std::string& d = w.Dlugosc;
    const std::string& s = w.Spadek;
    const RodzajDlugosci rodzaj = RodzajKomorkiDlugosci(d, MetodaPolowki::Polowkowa);
    const RodzajSpadku spadek = RodzajKomorkiSpadku(s, rodzaj, MetodaPolowki::Polowkowa);
    if (rodzaj == RodzajDlugosci::Trasa || spadek == RodzajSpadku::Trasa) {
      float l;
      if (rodzaj == RodzajDlugosci::Trasa) {
        const float kraw = prawa_ ? PortyPP().OdKrawP(pik_) : PortyPP().OdKrawL(pik_);
        const float posz = prawa_ ? PortyPP().PoszerzenieP(pik_) : PortyPP().PoszerzenieL(pik_);
        l = kraw + std::fabs(posz);
      } else {
        l = Liczba(d);
      }
      float sp;
      if (spadek == RodzajSpadku::Trasa) {
        float lewy = 0.0f, prawy = 0.0f;
        PortyPP().SpadekPoprzeczny(pik_, lewy, prawy);
        // Port slopes are in percent, and the left one changes sign for the outward walk: lewy = 2
        // gives sp = -0.02, so l = 3.5 lowers z_ by 0.07.
        sp = prawa_ ? 0.01f * prawy : -0.01f * lewy;
      } else {
        sp = OblPP.SpadekZTekstu(s);
      }
      x_ = x_ + sigma_ * l;
      z_ = z_ + sp * l;
      Dodaj(w.Warstwa);
      return;
    }
    if (rodzaj == RodzajDlugosci::Teren) {
      WierszTerenu(w);
      return;
    }
    const bool rowR = rodzaj == RodzajDlugosci::Rowu;
    const bool rowN = rodzaj == RodzajDlugosci::ProfilN;
    const bool rowD = rodzaj == RodzajDlugosci::ProfilD;
    if (rowR || rowN || rowD) {
      const float sp = OblPP.SpadekZTekstu(s);
      float zp = 0.0f;
      const bool jest = rowR ? Profil('D', ProfilRowu(), zp)
                             : Profil(rowN ? 'N' : 'D', NumerProfilu(d), zp);
      // Without a profile level the row adds no point and the next row continues from the same pen
      // position.
      if (!jest) return;
      if (sp == 0.0f) {
        LogPrzekroju(p_, "Spadek 0 w wierszu \"" + d + "\" połówki " + std::string(1, strona_) +
                             " - wiersz pominięto.");
        return;
      }
      // The distance needed to reach level zp at slope sp. From z_ = 100 to zp = 98.5 at -0.5 it
      // is 3. The absolute value below keeps the move outward even when the sign of the slope
      // disagrees with the direction to the profile.
      const float dd = (zp - z_) / sp;
      x_ = x_ + sigma_ * std::fabs(dd);
      z_ = zp;
      Dodaj(w.Warstwa);
      UstawDno();
      return;
    }
    // A length row.
    const float l = Liczba(d);
    // x_ moves before the level is worked out because the terrain case below reads the ground at
    // the new offset.
    x_ = x_ + sigma_ * l;
    switch (spadek) {
      case RodzajSpadku::Stopien: {
        // The height step is the text before the K, so "0.12K" raises z_ by 0.12 whatever the
        // length.
        const int p = txt::Pos("K", s);
        z_ = z_ + Liczba(txt::Copy(s, 1, p - 1));
        break;
      }
      case RodzajSpadku::Teren: {
        WynikRzednej r;
        OblPP.RzednaTerenuNaOdc(nr_, r, x_);
        z_ = static_cast<float>(r.Rzedna);
        break;
      }
      case RodzajSpadku::Rowu: {
        float zp = 0.0f;
        if (Profil('D', ProfilRowu(), zp)) z_ = zp;
        UstawDno();
        break;
      }
      case RodzajSpadku::ProfilD: {
        float zp = 0.0f;
        const int32_t k = NumerProfilu(s);
        if (Profil('D', k, zp)) z_ = zp;
        // Naming the side's own ditch profile by its number marks the bottom just as the ditch
        // keyword does.
        if (k == ProfilRowu()) UstawDno();
        break;
      }
      case RodzajSpadku::ProfilN: {
        float zp = 0.0f;
        if (Profil('N', NumerProfilu(s), zp)) z_ = zp;
        break;
      }
      default:
        z_ = z_ + l * OblPP.SpadekZTekstu(s);
    }
    Dodaj(w.Warstwa);
  }

  // Runs a slope from the pen until it meets the terrain. The sign of the slope cell is ignored:
  // the line climbs where the ground is at or above the pen and falls where it is below. If no
  // segment is hit, no point is added.
  void WierszTerenu(const WierszParametru& w) {
    const float s = OblPP.SpadekZTekstu(w.Spadek);
    const ListaPktPrzekroju& t = p_.Teren;
    const int32_t n = std::clamp(t.Ilosc, 0, MaxPktPrzekroju);
    if (n < 2) return;
    for (int32_t j = 0; j < n - 1; ++j) {
      // Segments are tried in outward order, so the first accepted hit is the nearest. With n = 5
      // the right side tries 1, 2, 3, 4 and the left 4, 3, 2, 1.
      const int32_t i = prawa_ ? 1 + j : n - 1 - j;
      const PktPrzekroju& a = t.Pkt[static_cast<size_t>(i)];
      const PktPrzekroju& b = t.Pkt[static_cast<size_t>(i + 1)];
      const float x1 = a.Odc, z1 = a.Rze, x2 = b.Odc, z2 = b.Rze;
      bool rosnie;
      // Extends the terrain segment to the pen's offset to compare levels. A nearly vertical
      // segment would divide by almost zero, so its end levels, or their mean, decide instead.
      if (std::fabs(x2 - x1) >= 0.0009f) {
        const float zt = z1 + (z2 - z1) * (x_ - x1) / (x2 - x1);
        rosnie = zt >= z_;
      } else if (std::max(z1, z2) < z_) {
        rosnie = false;
      } else if (std::min(z1, z2) > z_) {
        rosnie = true;
      } else {
        rosnie = (z1 + z2) * 0.5f >= z_;
      }
      const float as = std::fabs(s);
      // The line's second point lies at x_ + 1 on both sides, so sigma_ mirrors the slope for the
      // left: climbing at 0.5 gives g = -0.5, which is +0.5 one unit to the left.
      const float g = (rosnie ? as : -as) * sigma_;
      const TWynikPrzeciecia wp = Funkcje.PrzeciecieProstejZOdcinkiem(
          x1, z1, x2, z2, x_, z_, static_cast<double>(x_) + 1.0, static_cast<double>(z_) + g);
      if (!wp.Znaleziono) continue;
      if (!(x1 <= wp.x && wp.x <= x2)) continue;
      // The line is infinite, so hits towards the axis, or at the pen itself, are refused.
      if (prawa_ ? !(wp.x > x_) : !(wp.x < x_)) continue;
      x_ = static_cast<float>(wp.x);
      z_ = static_cast<float>(wp.y);
      Dodaj(w.Warstwa);
      return;
    }
  }

  int32_t nr_;
  DanePrzekroju& p_;
  bool prawa_;
  float sigma_;
  char strona_;
  PolowkaRobocza& lan_;
  WynikRzednej& dno_;
  float pik_;
  float x_ = 0.0f;
  float z_ = 0.0f;
};

}  // namespace

void TOblPP::ObliczPolowkeLewa(int32_t nr, float z0) {
  if (!PoprawnyNr(nr)) return;
  BudowaPolowki(nr, false).Buduj(z0);
}

void TOblPP::ObliczPolowkePrawa(int32_t nr, float z0) {
  if (!PoprawnyNr(nr)) return;
  BudowaPolowki(nr, true).Buduj(z0);
}

void TOblPP::ObliczMetodaPolowkowa(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  PunktyPolowkiL.Ilosc = 0;
  PunktyPolowkiP.Ilosc = 0;
  p.DnoRowuL.Poprawna = false;
  p.DnoRowuP.Poprawna = false;
  p.Proj.Pkt.fill(PktPrzekroju{});
  p.Proj.Ilosc = 0;
  const bool lewa = !p.PolowkaL[0].Dlugosc.empty();
  const bool prawa = !p.PolowkaP[0].Dlugosc.empty();
  WynikRzednej w;
  if (lewa) {
    PortyPP().RzednaNiweletyGlownej(w, p.Pikietaz);
    ObliczPolowkeLewa(nr, static_cast<float>(w.Rzedna));
  }
  if (prawa) {
    PortyPP().RzednaNiweletyGlownej(w, p.Pikietaz);
    ObliczPolowkePrawa(nr, static_cast<float>(w.Rzedna));
  }
  // Join: the left chain outermost first, then the right chain without its start point.
  std::vector<PktPrzekroju> wynik;
  wynik.reserve(static_cast<size_t>(PunktyPolowkiL.Ilosc + PunktyPolowkiP.Ilosc));
  if (lewa && PunktyPolowkiL.Ilosc > 0) {
    for (int32_t k = PunktyPolowkiL.Ilosc - 1; k >= 0; --k) {
      PktPrzekroju pk = PunktyPolowkiL.Pkt[static_cast<size_t>(k)];
      // Reversing the left chain turns each segment's outer point into its left one, so types
      // shift by one: L2, L1, L0 take the types stored on L1, L0 and the right chain's start. The
      // axis point is shared, hence the right chain joins from index 1.
      if (k > 0) {
        pk.Typ = PunktyPolowkiL.Pkt[static_cast<size_t>(k - 1)].Typ;
      } else {
        pk.Typ = (prawa && PunktyPolowkiP.Ilosc > 1) ? PunktyPolowkiP.Pkt[0].Typ
                                                      : TTypNawierzchni{};
      }
      wynik.push_back(pk);
    }
    if (prawa)
      for (int32_t k = 1; k < PunktyPolowkiP.Ilosc; ++k)
        wynik.push_back(PunktyPolowkiP.Pkt[static_cast<size_t>(k)]);
  } else if (prawa) {
    for (int32_t k = 0; k < PunktyPolowkiP.Ilosc; ++k)
      wynik.push_back(PunktyPolowkiP.Pkt[static_cast<size_t>(k)]);
  }
  if (wynik.size() > static_cast<size_t>(MaxPktPrzekroju)) {
    LogPrzekroju(p, "Projekt ma " + txt::IntToStr(static_cast<int64_t>(wynik.size())) +
                        " punktów, obliczono pierwsze " + txt::IntToStr(MaxPktPrzekroju) + ".");
    wynik.resize(static_cast<size_t>(MaxPktPrzekroju));
    // The last point starts no segment, so its type is blanked after the cut.
    wynik.back().Typ = TTypNawierzchni{};
  }
  // Proj.Pkt counts from 1; slot 0 stays blank.
  for (size_t i = 0; i < wynik.size(); ++i) p.Proj.Pkt[i + 1] = wynik[i];
  p.Proj.Ilosc = static_cast<int32_t>(wynik.size());
}

void TOblPP::ObliczMetodaPowierzchniowa(int32_t nr) {
  if (!PoprawnyNr(nr)) return;
  DanePrzekroju& p = TabelaPP[static_cast<size_t>(nr)];
  p.Proj.Pkt = p.PktPowierzchniowe.Pkt;
  // The count is clamped so that later loops over the points stay within the limit.
  p.Proj.Ilosc = std::clamp(p.PktPowierzchniowe.Ilosc, 0, MaxPktPrzekroju);
}

}  // namespace tarvo2
