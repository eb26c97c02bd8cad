/*
 * Places blocks on cross-sections and the title table on the sheet, and draws both from the shared
 * library text DefinicjeBlokowPP. Dialog texts pass through Liczba into a BlokPP record in
 * BlokiPP, whose stored extent ZakresBlokow later scales to section metres. For drawing,
 * PPRysowanie is wrapped in a target: CelPrzekroju converts offset and level to sheet coordinates,
 * CelArkusza passes sheet centimetres through. The dialog's insert and the delete both clear a
 * section's Obliczony flag, and set ProjektZmieniony when they succeed. Extents have to be stored
 * before the range queries run, because those read the records and not the library.
 */
#include "tarvo2/sections/bloki_pp.h"

#include <algorithm>
#include <cmath>

#include "common/files/pliki_tekstowe.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/rys_pp.h"
#include "tarvo2/sections/rys_pp_przekroj.h"

namespace tarvo2::blokipp {

namespace {

// The sign is tested before the cast: a negative index turned into size_t would be a huge number,
// and the order keeps the two meanings apart.
bool Indeks(int32_t i) { return i >= 0 && static_cast<size_t>(i) < BlokiPP.size(); }
bool Przekroj(int32_t nr) { return nr >= 0 && static_cast<size_t>(nr) < TabelaPP.size(); }

const fonts::TabelaLiter* Litery() { return WyjsciaPP().Litery; }

// The cross-section sheet as a block target (sheet centimetres).
class CelArkusza : public bloki::CelBloku {
 public:
  // Sheet coordinates are already the drawing's own, so they pass unchanged; CelPrzekroju
  // overrides just this pair and Pola and inherits the line, arc and text output.
  double X(double px) const override { return px; }
  double Y(double py) const override { return py; }
  void Linia(plat::TColor k, double x1, double y1, double x2, double y2, float g) override {
    PPRysowanie.LiniaKolor(k, x1, y1, x2, y2, g);
  }
  void Luk(plat::TColor k, double xs, double ys, double r, float sx, float sy, double a1,
           double a2, float g) override {
    PPRysowanie.Luk(k, static_cast<float>(xs), static_cast<float>(ys), static_cast<float>(r), sx,
                    sy, static_cast<float>(a1), static_cast<float>(a2), g);
  }
  void Tekst(const std::string& t, plat::TColor k, double x, double y, double h, double w,
             double kat, float g) override {
    PPRysowanie.Tekst(t, k, x, y, h, w, kat, g);
  }
  std::string Pola(std::string_view t, double, double) const override {
    // The printed sheet number is the running number plus the user's correction, added in 64 bits:
    // sheet 3 with a correction of 10 prints 13.
    const int64_t nr = WidokPP.NrArkuszaPP + static_cast<int64_t>(wlPPWidok.PoprawkaNR);
    return bloki::PolaWspolne(bloki::ZastapPole(t, "#NR#", txt::IntToStr(nr)));
  }
};

// The section being drawn as a block target (offset and level).
class CelPrzekroju : public CelArkusza {
 public:
  double X(double px) const override { return RysPrzekroje.OdcNaX(px); }
  double Y(double py) const override { return RysPrzekroje.RzednaNaY(py); }
  // #RZED# is filled from py and #ODC# from px, both to the accuracy wlNiw.Dokladnosc. The base
  // class's Pola is not called, so its #NR# substitution does not apply to blocks on a section.
  std::string Pola(std::string_view t, double px, double py) const override {
    std::string s = bloki::ZastapPole(t, "#RZED#", bloki::LiczbaPola(py, wlNiw.Dokladnosc));
    s = bloki::ZastapPole(s, "#ODC#", bloki::LiczbaPola(px, wlNiw.Dokladnosc));
    return bloki::PolaWspolne(s);
  }
};

// One pass over the table: blocks come out in table order, so a later one is drawn after an
// earlier one. The number nr is only compared, never used as an index, so a section without blocks
// or an unknown number draws nothing.
void Rysuj(int32_t nr, bool naRysunku) {
  UstawWarstwePP(wprBloki);
  CelPrzekroju cel;
  for (const BlokPP& b : BlokiPP)
    if (b.NrPrzekroju == nr && b.NaRysunku == naRysunku)
      bloki::RysujBlok(DefinicjeBlokowPP, b.Nazwa, cel, b.Odcieta, b.Rzedna, b.sx, b.sy);
}

// A number outside the table is ignored; WstawBlokPP relies on this, since it calls here even when
// no section is chosen.
void Nieaktualny(int32_t nr) {
  if (Przekroj(nr)) TabelaPP[static_cast<size_t>(nr)].Obliczony = 0;
}

// A number the project file can hold (either decimal separator); beyond it, as no number.
bool Liczba(const std::string& s, double& v) {
  return txt::TryStrToFloat(txt::PoprawSeparator(txt::Trim(s)), v) && WZakresieUstawien(v);
}

std::string F(double v) { return txt::FormatFloat("#######0.00", v); }

}  // namespace

// The braces fill ZakresBloku by position, so this order has to match the struct's members;
// ZapiszZakres is the inverse and shows the pairing by name: P is MaxX, G is MaxY, L is MinX, D is
// MinY.
bloki::ZakresBloku ZakresZapisany(const BlokPP& b) {
  return {b.ZasiegP, b.ZasiegG, b.ZasiegL, b.ZasiegD};
}

void ZapiszZakres(BlokPP& b, const bloki::ZakresBloku& z) {
  b.ZasiegP = z.MaxX;
  b.ZasiegG = z.MaxY;
  b.ZasiegL = z.MinX;
  b.ZasiegD = z.MinY;
}

std::string DodajBlokPPRek(const BlokPP& b) {
  bloki::DaneBlok zPliku;
  // The refresh runs before BlokiPP is touched, so a failed read leaves no record behind. The
  // changed flag and the section's Obliczony are left to WstawBlokPP.
  const std::string blad =
      bloki::OdswiezDefinicje(DefinicjeBlokowPP, az.PlikBlokPP, b.Nazwa, zPliku, Litery());
  if (!blad.empty()) return blad;
  BlokPP n = b;
  ZapiszZakres(n, zPliku.Zakres);
  BlokiPP.push_back(n);
  return {};
}

void DodajBlokPP(const BlokPP& b) {
  if (!Przekroj(b.NrPrzekroju)) return;
  // The record is taken with the extent it carries; only the station is replaced.
  // UstawZakresyBlokow can bring the extents up to date from the library afterwards.
  BlokPP n = b;
  n.Pik = static_cast<float>(TabelaPP[static_cast<size_t>(b.NrPrzekroju)].Pikietaz);
  BlokiPP.push_back(n);
}

bool UsunBlokPP(int32_t i) {
  if (!Indeks(i)) return false;
  // The section number has to be read before the erase, which destroys the record. The erase also
  // moves every later block down by one, so indices held elsewhere no longer fit.
  Nieaktualny(BlokiPP[static_cast<size_t>(i)].NrPrzekroju);
  BlokiPP.erase(BlokiPP.begin() + i);
  ProjektZmieniony = 1;
  return true;
}

bool ZakresBlokow(int32_t nr, float& minOdc, float& maxOdc, float& minRze, float& maxRze) {
  // The limits start crossed over, so the first block found replaces all four; if none is found
  // they stay at 10000 and -10000.
  minOdc = 10000.0f;
  maxOdc = -10000.0f;
  minRze = 10000.0f;
  maxRze = -10000.0f;
  // Reaches in block units become metres through the block's scale divided by the drawing scale: a
  // block at offset 5 with reach 0 to 4, sx 0.5 and hx 2 spans 5 to 6; with sx -0.5 it spans 4 to
  // 5.
  const float hx = SkalaPoziomWUzyciu(), hy = SkalaPionWUzyciu();
  bool jest = false;
  for (const BlokPP& b : BlokiPP) {
    if (b.NrPrzekroju != nr) continue;
    jest = true;
    // both ends of each axis, so that a mirrored block (negative scale) counts whole
    const float xa = static_cast<float>(b.Odcieta + b.ZasiegL * b.sx / hx);
    const float xb = static_cast<float>(b.Odcieta + b.ZasiegP * b.sx / hx);
    const float ya = static_cast<float>(b.Rzedna + b.ZasiegD * b.sy / hy);
    const float yb = static_cast<float>(b.Rzedna + b.ZasiegG * b.sy / hy);
    minOdc = std::min({minOdc, xa, xb});
    maxOdc = std::max({maxOdc, xa, xb});
    minRze = std::min({minRze, ya, yb});
    maxRze = std::max({maxRze, ya, yb});
  }
  return jest;
}

// Each of these four helpers scans the whole block table; code needing more than one limit should
// call ZakresBlokow once.
float MinOdcietaBlokow(int32_t nr) {
  float a, b, c, d;
  ZakresBlokow(nr, a, b, c, d);
  return a;
}
float MaxOdcietaBlokow(int32_t nr) {
  float a, b, c, d;
  ZakresBlokow(nr, a, b, c, d);
  return b;
}
float MinRzednaBlokow(int32_t nr) {
  float a, b, c, d;
  ZakresBlokow(nr, a, b, c, d);
  return c;
}
float MaxRzednaBlokow(int32_t nr) {
  float a, b, c, d;
  ZakresBlokow(nr, a, b, c, d);
  return d;
}

bloki::ZakresBloku ZakresBlokuPP(int32_t i) {
  if (!Indeks(i)) return {};
  BlokPP& b = BlokiPP[static_cast<size_t>(i)];
  const bloki::ZakresBloku z = bloki::ZakresBlokuWTekscie(DefinicjeBlokowPP, b.Nazwa, Litery());
  // The record gets zeros for an unusable extent, which shrinks the block to its insertion point
  // in ZakresBlokow. The caller still receives the extent as found, so it can tell an unusable
  // block from an empty one.
  ZapiszZakres(b, bloki::ZakresNieuzywalny(z) ? bloki::ZakresBloku{0, 0, 0, 0} : z);
  return z;
}

void UstawZakresyBlokow() {
  for (size_t i = 0; i < BlokiPP.size(); ++i) ZakresBlokuPP(static_cast<int32_t>(i));
}

void UstawRzedneBlokow(int32_t nr, const std::function<double(float)>& teren,
                       const std::function<double(float)>& proj) {
  for (BlokPP& b : BlokiPP) {
    if (b.NrPrzekroju != nr) continue;
    const float odc = static_cast<float>(b.Odcieta);
    // Levels are refreshed from the offset for the two linked kinds only; a block with kind ' '
    // keeps its typed level, and an empty query function leaves its kind as it was.
    if (b.Rodzaj == 'T' && teren) b.Rzedna = static_cast<float>(teren(odc));
    if (b.Rodzaj == 'P' && proj) b.Rzedna = static_cast<float>(proj(odc));
  }
}

void RysujBlokiPrzekroju(int32_t nr) { Rysuj(nr, false); }
void RysujBlokiNaRysunku(int32_t nr) { Rysuj(nr, true); }

void RysujTabelkeArkusza() {
  TTabelkaArkusz& t = TabelkaArkusz;
  if (!t.Wstawiona) return;
  // Anchored positions are worked out again at every drawing from the current sheet size and
  // written back to the record: a sheet 29.7 high puts a 'G' table at 29.6. A blank anchor keeps
  // the typed coordinate.
  if (t.KotwicaPion == 'G') t.Rzedna = static_cast<float>(WidokPP.WysokoscArkusza - 0.1);
  if (t.KotwicaPion == 'D') t.Rzedna = 0.1f;
  if (t.KotwicaPoziom == 'P') t.Odcieta = static_cast<float>(WidokPP.SzerokoscArkusza - 0.1);
  if (t.KotwicaPoziom == 'L') t.Odcieta = 0.1f;
  if (t.SkalaX < 0.1f) t.SkalaX = 1.0f;
  if (t.SkalaY < 0.1f) t.SkalaY = 1.0f;
  UstawWarstwePP(wprBloki);
  CelArkusza cel;
  bloki::RysujBlok(DefinicjeBlokowPP, bloki::kNazwaTabelki, cel, t.Odcieta, t.Rzedna, t.SkalaX,
                   t.SkalaY);
}

std::string WczytajTabelkeArkusza(const std::string& plik, const std::string& nazwa) {
  return bloki::KopiujBlokZPliku(plik, nazwa, DefinicjeBlokowPP, bloki::kNazwaTabelki);
}

std::string WstawTabelkeArkusza(const std::string& plik, const std::string& nazwa,
                                std::string odc, std::string rzed, std::string wspX,
                                std::string wspY) {
  if (nazwa.empty() || plik.empty()) return "Nieprawidłowe dane!";
  odc = txt::PoprawSeparator(odc);
  rzed = txt::PoprawSeparator(rzed);
  double sx = 0.0, sy = 0.0, x = 0.0, y = 0.0;
  if (Liczba(wspX, sx) && sx < 0.1) sx = 1.0;
  if (Liczba(wspY, sy) && sy < 0.1) sy = 1.0;
  const std::string uo = txt::UpperCase(odc), ur = txt::UpperCase(rzed);
  // A letter anywhere in the field wins over a number, in either case because the text is
  // upper-cased first; the number is then not read at all and x or y stays 0.
  const bool lp = uo.find('L') != std::string::npos || uo.find('P') != std::string::npos;
  const bool dg = ur.find('D') != std::string::npos || ur.find('G') != std::string::npos;
  if (!(lp || Liczba(odc, x)) || !(dg || Liczba(rzed, y)) || !Liczba(wspX, sx) ||
      !Liczba(wspY, sy))
    return "Nieprawidłowe dane!";
  // the placement is saved with the project: nothing beyond what the project file holds
  if (!WZakresieUstawien(x) || !WZakresieUstawien(y) || !WZakresieUstawien(sx) || !WZakresieUstawien(sy))
    return "Nieprawidłowe dane!";
  // Negative scales fall under this limit too, so a title table cannot be mirrored, unlike a block
  // placed by WstawBlokPP.
  if (sx < 0.1) sx = 1.0;
  if (sy < 0.1) sy = 1.0;
  // the file first: a failure leaves the old table in place
  std::vector<std::string> linie;
  std::string blad;
  if (!bloki::CzytajPlikBlokow(plik, linie, blad)) return blad;
  bloki::DaneBlok d;
  blad = bloki::CzytajBlokZLinii(linie, nazwa, d, Litery());
  if (!blad.empty()) return blad + " - plik " + plik;
  if (!d.Znaleziony) return "Brak bloku " + nazwa + " w pliku " + plik;
  blad = bloki::PowodZakresuBloku(d.Zakres, nazwa, plik);
  if (!blad.empty()) return blad;
  bloki::DaneBlokWpis w;
  bloki::ZnajdzBlok(DefinicjeBlokowPP, bloki::kNazwaTabelki, w);
  // The old definition is removed before the new one is added under the same name; otherwise the
  // library would hold two blocks called kNazwaTabelki. The lines already read and checked are
  // used, so the file is not read twice.
  if (w.Znaleziony) bloki::UsunWierszeBloku(DefinicjeBlokowPP, w.PierwszyWiersz, w.OstatniWiersz);
  bloki::KopiujBlokZLinii(linie, nazwa, DefinicjeBlokowPP, bloki::kNazwaTabelki);
  TTabelkaArkusz& t = TabelkaArkusz;
  t.Wstawiona = true;
  // L is tested before P, and D before G below, so a field holding both letters takes the first of
  // the pair.
  if (uo.find('L') != std::string::npos) t.KotwicaPoziom = 'L';
  else if (uo.find('P') != std::string::npos) t.KotwicaPoziom = 'P';
  else t.KotwicaPoziom = ' ';
  // An anchored table stores 0 here; RysujTabelkeArkusza fills in the real coordinate.
  t.Odcieta = lp ? 0.0f : static_cast<float>(x);
  if (ur.find('D') != std::string::npos) t.KotwicaPion = 'D';
  else if (ur.find('G') != std::string::npos) t.KotwicaPion = 'G';
  else t.KotwicaPion = ' ';
  t.Rzedna = dg ? 0.0f : static_cast<float>(y);
  t.SkalaX = static_cast<float>(sx);
  t.SkalaY = static_cast<float>(sy);
  t.NazwaBloku = nazwa;
  t.ZasiegP = d.Zakres.MaxX;
  t.ZasiegG = d.Zakres.MaxY;
  t.ZasiegL = d.Zakres.MinX;
  t.ZasiegD = d.Zakres.MinY;
  ProjektZmieniony = 1;
  return {};
}

WynikBlokuPP WstawBlokPP(PolaBlokuPP& p) {
  WynikBlokuPP w;
  BlokPP b;
  bool ok = true;
  // Checks do not stop at the first failure: each one overwrites the message, and ok stays false
  // once cleared.
  auto blad = [&](const char* k) {
    ok = false;
    w.Komunikat = k;
  };
  if (p.Nazwa == "..") blad("Nie wskazano bloku.");
  else b.Nazwa = txt::Cut(p.Nazwa, 255);
  double sx = 0.0, sy = 0.0;
  if (!Liczba(p.Sx, sx) || !Liczba(p.Sy, sy)) {
    blad("Błędny współczynnik.");
  } else {
    // The limit is on the size of the scale, so mirroring survives: -0.5 stays -0.5, while -0.05
    // becomes +0.1.
    if (std::fabs(sx) < 0.1) sx = 0.1;
    if (std::fabs(sy) < 0.1) sy = 0.1;
    b.sx = static_cast<float>(sx);
    b.sy = static_cast<float>(sy);
  }
  const int32_t nr = NrBiezacegoPP;
  if (!Przekroj(nr)) {
    blad("Nie wskazano przekroju.");
  } else {
    b.NrPrzekroju = nr;
    b.Pik = static_cast<float>(TabelaPP[static_cast<size_t>(nr)].Pikietaz);
  }
  double odc = 0.0;
  if (!Liczba(p.Odc, odc)) blad("Błędna odcięta.");
  b.Odcieta = static_cast<float>(odc);
  p.Rze = txt::UpperCase(txt::UsunSpacje(p.Rze));
  if ((p.Rze == "T" || p.Rze == "P") && Przekroj(nr)) {
    // The level is computed now and the letter kept in Rodzaj, so that UstawRzedneBlokow can
    // follow later changes of terrain or design.
    WynikRzednej r;
    if (p.Rze == "T") OblPP.RzednaTerenuNaOdc(nr, r, odc);
    else OblPP.RzednaProjNaOdc(nr, r, odc);
    b.Rzedna = static_cast<float>(r.Rzedna);
    b.Rodzaj = p.Rze[0];
  } else {
    double rze = 0.0;
    if (!Liczba(p.Rze, rze)) blad("Błędna rzędna.");
    b.Rzedna = static_cast<float>(rze);
    b.Rodzaj = ' ';
  }
  b.NaRysunku = p.NadRysunkiem;
  if (ok) {
    if (p.NrBloku == -1) {
      const std::string e = DodajBlokPPRek(b);
      if (!e.empty()) {
        ok = false;
        w.Komunikat = e;
      }
    } else if (Indeks(p.NrBloku)) {
      // An edit changes the placement only; the block keeps its name, extent, section and station.
      BlokPP& s = BlokiPP[static_cast<size_t>(p.NrBloku)];
      s.Rodzaj = b.Rodzaj;
      s.Odcieta = b.Odcieta;
      s.Rzedna = b.Rzedna;
      s.sx = b.sx;
      s.sy = b.sy;
      s.NaRysunku = b.NaRysunku;
    } else {
      ok = false;
      w.Komunikat = "Nie wskazano bloku.";
    }
  }
  if (ok) ProjektZmieniony = 1;
  Nieaktualny(nr);
  w.Ok = ok;
  return w;
}

PolaBlokuPP PolaBloku(int32_t i) {
  PolaBlokuPP p;
  const std::string jeden = std::string("1") + txt::DecimalSeparator() + "00";
  p.Sx = p.Sy = jeden;
  p.Odc.clear();
  p.Rze.clear();
  // Outside the table the fields stay those of a new block, with NrBloku at -1, so WstawBlokPP
  // would add one.
  if (!Indeks(i)) return p;
  const BlokPP& b = BlokiPP[static_cast<size_t>(i)];
  p.NrBloku = i;
  p.Nazwa = b.Nazwa;
  p.Odc = F(b.Odcieta);
  // The level is shown as a number for 'T' and 'P' blocks too.
  p.Rze = F(b.Rzedna);
  p.Sx = F(b.sx);
  p.Sy = F(b.sy);
  p.NadRysunkiem = b.NaRysunku;
  return p;
}

bool BlokiPlikuPP(const std::string& plik, std::vector<bloki::WpisPlikuBlokow>& wpisy, std::string& blad) {
  std::vector<std::string> linie;
  if (!bloki::CzytajPlikBlokow(plik, linie, blad)) return false;
  wpisy = bloki::BlokiPliku(linie);
  return true;
}

}  // namespace tarvo2::blokipp
