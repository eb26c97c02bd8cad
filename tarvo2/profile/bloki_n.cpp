/*
 * Keeps the list of blocks placed on the profile, draws them, measures them and records their
 * edits for undo. An entry in BlokiN holds a name, position and scales, while its shape is looked
 * up by name in the text lines of DefinicjeBlokowN. The adding, changing and removing functions
 * alter the list and record a step, which CofkaBloku later replays without recording again. Steps
 * address blocks by list index, so they fit only if replayed in strict order. Blocks tied to the
 * terrain or the grade line get their level from UstawRzedneBlokowN.
 */
#include "tarvo2/profile/bloki_n.h"

#include <algorithm>

#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/undo_redo.h"

namespace tarvo2::blokin {

namespace {

// Guards indexes that come from callers and from undo steps; the cast is made only after the sign
// test.
bool Indeks(int32_t i) { return i >= 0 && static_cast<size_t>(i) < BlokiN.size(); }

// The profile sheet as a block target.
class CelProfilu : public bloki::CelBloku {
 public:
  double X(double px) const override { return PikNaX(px); }
  double Y(double py) const override { return RzednaNaY(py); }
  void Linia(plat::TColor k, double x1, double y1, double x2, double y2, float g) override {
    LiniaZmiennyPP(k, x1, y1, x2, y2, g);
  }
  void Luk(plat::TColor k, double xs, double ys, double r, float sx, float sy, double a1,
           double a2, float g) override {
    LukBlokuN(k, xs, ys, r, sx, sy, static_cast<float>(a1), static_cast<float>(a2), g);
  }
  void Tekst(const std::string& t, plat::TColor k, double x, double y, double h, double w,
             double kat, float g) override {
    TekstZmiennyPP(t, k, x, y, h, w, kat, g);
  }
  std::string Pola(std::string_view t, double px, double py) const override {
    // The level and station fields are filled first, with the profile's own precision; the common
    // fields are then replaced in the result.
    std::string s = bloki::ZastapPole(t, "#RZED#", bloki::LiczbaPola(py, wlNiw.Dokladnosc));
    s = bloki::ZastapPole(s, "#PIK#", bloki::LiczbaPola(px, wlNiw.Dokladnosc));
    return bloki::PolaWspolne(s);
  }
};

// Packs a block into the general undo element. The extent fields are not carried, so a block
// rebuilt from a step has default extents.
ElementKroku Element(int32_t nr, const BlokN& b) {
  ElementKroku e;
  e.X = static_cast<float>(b.Pik);
  e.Y = static_cast<float>(b.Rzedna);
  e.typ = b.Rodzaj;
  e.sx = b.sx;
  e.sy = b.sy;
  e.Opis = b.Nazwa;
  // Przebieg travels as a sign in dx: 1 for true, -1 for false.
  e.dx = b.Przebieg ? 1.0f : -1.0f;
  e.Nr = nr;
  return e;
}

BlokN ZElementu(const ElementKroku& e) {
  BlokN b;
  b.Pik = static_cast<float>(e.X);
  b.Rzedna = static_cast<float>(e.Y);
  b.Rodzaj = e.typ;
  b.sx = e.sx;
  b.sy = e.sy;
  b.Nazwa = e.Opis;
  // An exact float comparison holds here because Element writes precisely 1 or -1.
  b.Przebieg = e.dx == 1.0f;
  return b;
}

// Writes the step's values into an existing block, keeping its extent.
void Wpisz(BlokN& b, const ElementKroku& e) {
  // Converts through ZElementu, so a changed block and a reinserted one read the element by the
  // same rules.
  const BlokN n = ZElementu(e);
  b.Pik = n.Pik;
  b.Rzedna = n.Rzedna;
  b.Rodzaj = n.Rodzaj;
  b.sx = n.sx;
  b.sy = n.sy;
  b.Nazwa = n.Nazwa;
  b.Przebieg = n.Przebieg;
}

// One pass draws only the blocks whose Przebieg equals the argument, so both passes are needed for
// the whole list. Blocks are drawn in list order, later ones after earlier ones.
void Rysuj(bool naRysunku) {
  UstawWarstweN(wBloki, -1);
  CelProfilu cel;
  for (const BlokN& b : BlokiN)
    if (b.Przebieg == naRysunku)
      bloki::RysujBlok(DefinicjeBlokowN, b.Nazwa, cel, b.Pik, b.Rzedna, b.sx, b.sy);
}

std::string F2(double v) { return txt::FormatFloat("#########0.00", v); }
// Two decimals, like F2; only the pattern before the point is shorter.
std::string F4(double v) { return txt::FormatFloat("####0.00", v); }

}  // namespace

BlokN UtworzBlokN(const std::string& nazwa, double pik, double rze, double sx, double sy,
                  double tryb) {
  BlokN b;
  b.Pik = static_cast<float>(pik);
  b.Rzedna = static_cast<float>(rze);
  b.sx = static_cast<float>(sx);
  b.sy = static_cast<float>(sy);
  b.Rodzaj = ' ';
  // The level argument may be a marker instead of a height. It is compared as the double passed
  // in, not as the narrowed b.Rzedna, where rounding to float could break the equality.
  if (rze == kRzednaTeren) b.Rodzaj = 'T';
  if (rze == kRzednaNiweleta) b.Rodzaj = 'P';
  // Only exactly -1 gives false; 0 and 1 both give true.
  b.Przebieg = tryb != -1.0;
  b.Nazwa = txt::Cut(nazwa, 255);
  return b;
}

std::string DodajBlokN(const std::string& nazwa, double pik, double rze, double sx, double sy,
                       double tryb) {
  return DodajBlokNRek(UtworzBlokN(nazwa, pik, rze, sx, sy, tryb));
}

std::string DodajBlokNRek(const BlokN& b) {
  bloki::DaneBlok zPliku;
  // The definition is brought up to date from the block file first. If that fails, the error text
  // is returned with neither the list nor the undo history touched; an empty string means success.
  const std::string blad =
      bloki::OdswiezDefinicje(DefinicjeBlokowN, az.PlikBlokN, b.Nazwa, zPliku, WyjsciaN().Litery);
  if (!blad.empty()) return blad;
  BlokiN.push_back(b);
  KrokCofki k;
  k.nazwa = "BlokNDodaj";
  // The index is taken after the push: the third block is recorded with Nr 2, the place where undo
  // erases it and redo inserts it.
  k.NN = Element(static_cast<int32_t>(BlokiN.size()) - 1, b);
  NUndoRedo.DodajKrok(k);
  return {};
}

bool ZmienBlokN(int32_t i, const std::string& nazwa, double pik, double rze, double sx, double sy,
                double tryb) {
  return ZmienBlokNRek(i, UtworzBlokN(nazwa, pik, rze, sx, sy, tryb));
}

bool ZmienBlokNRek(int32_t i, const BlokN& b) {
  if (!Indeks(i)) return false;
  KrokCofki k;
  k.nazwa = "BlokNZmien";
  // The old values must be packed before the next line overwrites them. That line replaces the
  // whole record, extents included, unlike Wpisz.
  k.PP = Element(i, BlokiN[static_cast<size_t>(i)]);
  BlokiN[static_cast<size_t>(i)] = b;
  k.NN = Element(i, b);
  NUndoRedo.DodajKrok(k);
  return true;
}

bool UsunBlokN(int32_t i) {
  if (!Indeks(i)) return false;
  KrokCofki k;
  k.nazwa = "BlokNUsun";
  // Packed before the erase, which moves the later blocks down by one index.
  k.PP = Element(i, BlokiN[static_cast<size_t>(i)]);
  BlokiN.erase(BlokiN.begin() + i);
  NUndoRedo.DodajKrok(k);
  return true;
}

// Appends an entry with its extents as given, with no undo step and no refresh of the definition.
void DodajWpisBlokN(const bloki::DaneBlok& d) {
  BlokN b;
  b.Nazwa = txt::Cut(d.Nazwa, 255);
  b.ZasiegP = d.Zakres.MaxX;
  b.ZasiegG = d.Zakres.MaxY;
  b.ZasiegL = d.Zakres.MinX;
  b.ZasiegD = d.Zakres.MinY;
  b.Pik = d.Pik;
  b.Rzedna = d.Rzedna;
  b.sx = d.Sx;
  b.sy = d.Sy;
  b.Rodzaj = d.Rodzaj;
  b.Przebieg = d.NadRysunkiem;
  BlokiN.push_back(b);
}

// Replays one step, backwards when cofnij is true and forwards otherwise. Undoing an addition is
// an erase and undoing a removal is an insert; steps with other names are ignored.
void CofkaBloku(const KrokCofki& k, bool cofnij) {
  const std::string& n = k.nazwa;
  auto wstaw = [](const ElementKroku& e) {
    // An index equal to the size is allowed, as it means the end. If the last of three blocks was
    // removed, Nr is 2 and the size is 2, and the block returns to the end.
    if (e.Nr < 0 || static_cast<size_t>(e.Nr) > BlokiN.size()) return;
    BlokiN.insert(BlokiN.begin() + e.Nr, ZElementu(e));
  };
  auto usun = [](int32_t nr) {
    if (Indeks(nr)) BlokiN.erase(BlokiN.begin() + nr);
  };
  if (n == "BlokNDodaj") {
    if (cofnij) usun(k.NN.Nr);
    else wstaw(k.NN);
  } else if (n == "BlokNUsun") {
    if (cofnij) wstaw(k.PP);
    else usun(k.PP.Nr);
  } else if (n == "BlokNZmien") {
    const ElementKroku& e = cofnij ? k.PP : k.NN;
    if (Indeks(e.Nr)) Wpisz(BlokiN[static_cast<size_t>(e.Nr)], e);
  }
}

// Draws the blocks created with tryb -1; RysujBlokiN2 draws the others.
void RysujBlokiN() { Rysuj(false); }
void RysujBlokiN2() { Rysuj(true); }

bloki::ZakresBloku ZakresBlokuN(int32_t i) {
  // A bad index gives a default extent instead of an error.
  if (!Indeks(i)) return {};
  return bloki::ZakresBlokuWTekscie(DefinicjeBlokowN, BlokiN[static_cast<size_t>(i)].Nazwa,
                                    WyjsciaN().Litery);
}

bloki::ZakresBloku ZakresBlokowN() {
  bloki::ZakresBloku z;
  for (size_t i = 0; i < BlokiN.size(); ++i) {
    const bloki::ZakresBloku b = ZakresBlokuN(static_cast<int32_t>(i));
    // A block without a usable extent is left out, so it cannot distort the union.
    if (bloki::ZakresNieuzywalny(b)) continue;
    const BlokN& k = BlokiN[i];
    const double x0 = PikNaX(k.Pik), y0 = RzednaNaY(k.Rzedna);
    const double xa = x0 + k.sx * b.MinX, xb = x0 + k.sx * b.MaxX;
    const double ya = y0 + k.sy * b.MinY, yb = y0 + k.sy * b.MaxY;
    // A negative scale mirrors the block and swaps its edges, so they are sorted again. With x0 =
    // 10, sx = -2 and block edges 1 and 3, xa = 8 and xb = 4, giving 4 to 8.
    bloki::PolaczZakres(z, {std::max(xa, xb), std::max(ya, yb), std::min(xa, xb),
                            std::min(ya, yb)});
  }
  return z;
}

// Stores a snapshot in the view; the edit functions here do not call it, so the values stay as
// they were until it runs again.
void PrzeliczZakresBlokowN() {
  const bloki::ZakresBloku z = ZakresBlokowN();
  WidokN.ZakresBlokowMaxX = z.MaxX;
  WidokN.ZakresBlokowMaxY = z.MaxY;
  WidokN.ZakresBlokowMinX = z.MinX;
  WidokN.ZakresBlokowMinY = z.MinY;
}

void UstawRzedneBlokowN() {
  for (BlokN& b : BlokiN) {
    // Rodzaj keeps the tie after the marker in Rzedna has been overwritten, so this can be run
    // again whenever the lines change. Blocks of other kinds keep their own level.
    if (b.Rodzaj != 'T' && b.Rodzaj != 'P') continue;
    WynikRzednej w;
    if (b.Rodzaj == 'T') RzednaTerenuNiwelety(w, b.Pik);
    else RzednaNiweletyGlownej(w, b.Pik);
    b.Rzedna = static_cast<float>(w.Rzedna);
  }
}

std::vector<std::string> ListaBlokowN() {
  std::vector<std::string> l = {"", "LISTA BLOKI  Niweleta.", ""};
  const auto& t = DefinicjeBlokowN;
  for (size_t i = 0; i < t.size(); ++i)
    if (t[i] == bloki::kZnacznikBloku && i + 2 < t.size())
      l.push_back(t[i + 2] + "    Data: " + (i + 3 < t.size() ? t[i + 3] : "") + "   czas: " +
                  (i + 4 < t.size() ? t[i + 4] : ""));
  return l;
}

std::vector<std::string> ListaBlokowUmieszczonych() {
  std::vector<std::string> l;
  for (size_t i = 0; i < BlokiN.size(); ++i) {
    const BlokN& b = BlokiN[i];
    l.push_back(txt::IntToStr(static_cast<int64_t>(i) + 1) + ".  " + b.Nazwa + "    pik=" +
                F2(b.Pik) + "    rze=" + F2(b.Rzedna) + "    sx=" + F2(b.sx) + "    sy=" +
                F2(b.sy));
  }
  return l;
}

std::vector<std::string> ListaBlokowZakres() {
  std::vector<std::string> l;
  if (BlokiN.empty()) return l;
  l = {" Bloki ", ""};
  for (size_t i = 0; i < BlokiN.size(); ++i) {
    const BlokN& b = BlokiN[i];
    const bloki::ZakresBloku z = ZakresBlokuN(static_cast<int32_t>(i));
    l.push_back(txt::IntToStr(static_cast<int64_t>(i) + 1) + ". " + b.Nazwa);
    // The extents printed are the block's own, before scaling and placing.
    l.push_back("    X = " + F4(b.Pik) + " ; Y = " + F4(b.Rzedna) + " sx = " + F4(b.sx) +
                " ; sy = " + F4(b.sy) + "    eks.(xmin;xmax) = ( " + F4(z.MinX) + " ; " +
                F4(z.MaxX) + " ) " + "    eks.(ymin;ymax) = ( " + F4(z.MinY) + " ; " +
                F4(z.MaxY) + " ) ");
  }
  return l;
}

std::vector<BlokNaProfilu> BlokiNaProfilu() {
  std::vector<BlokNaProfilu> w;
  w.reserve(BlokiN.size());
  for (const BlokN& b : BlokiN)
    w.push_back({b.Nazwa, static_cast<float>(b.Pik), static_cast<float>(b.Rzedna)});
  return w;
}

std::vector<std::string> LinieDefinicji() {
  std::vector<std::string> l;
  l.reserve(DefinicjeBlokowN.size());
  for (size_t i = 0; i < DefinicjeBlokowN.size(); ++i)
    l.push_back(txt::IntToStr(static_cast<int64_t>(i)) + ".  " + DefinicjeBlokowN[i]);
  return l;
}

std::string SprawdzWpisBloku(const std::string& nazwa) {
  if (nazwa.empty()) return "nie wskazano bloku";
  bloki::DaneBlokWpis w;
  const std::string b = bloki::ZnajdzBlok(DefinicjeBlokowN, nazwa, w);
  if (!b.empty()) return b;
  return " blok: " + nazwa + "  ls=" + txt::IntToStr(w.PierwszyWiersz) +
         "  lk=" + txt::IntToStr(w.OstatniWiersz);
}

// Deletes the definition lines only: placed blocks of that name stay in BlokiN and no undo step is
// recorded. The returned text is an error, a not-found line with -1 for both ends, or the range
// removed.
std::string UsunDefinicjeBloku(const std::string& nazwa) {
  if (nazwa.empty()) return "nie wskazano bloku";
  bloki::DaneBlokWpis w;
  const std::string b = bloki::ZnajdzBlok(DefinicjeBlokowN, nazwa, w);
  if (!b.empty()) return b;
  if (!w.Znaleziony) return " blok: " + nazwa + "  ls=-1  lk=-1";
  const std::string s = "Usuwam blok: " + nazwa + "  ls=" + txt::IntToStr(w.PierwszyWiersz) +
                        "  lk=" + txt::IntToStr(w.OstatniWiersz);
  bloki::UsunWierszeBloku(DefinicjeBlokowN, w.PierwszyWiersz, w.OstatniWiersz);
  return s;
}

}  // namespace tarvo2::blokin
