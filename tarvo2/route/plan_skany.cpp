/*
 * Keeps one raster scan current and places it under the plan. wlSkan holds the path, frame and
 * insertion point being worked on, BitmapaSkanu holds the pixels, and Skany holds the stored
 * placement of the listed scans. Moves and scaling change wlSkan alone, so ZapamietajSkan has to
 * copy them into the entry at NrSkanu before another scan takes over wlSkan. Images are loaded
 * through ZaladujObrazSkanu, which also keeps the two bitmap size globals in step with the bitmap.
 */
#include "tarvo2/route/plan_skany.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/route/plan_polaczenia.h"

namespace tarvo2 {

plat::Bitmap BitmapaSkanu;

namespace {
// The file the bitmap was loaded from, and the last file tried for the current scan.
std::string PlikObrazu;
std::string PlikProbowany;
}  // namespace

TPortySkanow& PortySkanow() {
  static TPortySkanow p;
  return p;
}

namespace {

void UstawRozmiar() {
  SzerokoscBitmapySkanu = BitmapaSkanu.Width();
  WysokoscBitmapySkanu = BitmapaSkanu.Height();
}

// A path from a project file names a local file: no URL and no network share.
bool PlikLokalny(const std::string& plik) {
  if (plik.empty()) return false;
  if (plik.find("://") != std::string::npos) return false;
  // rfind with position 0 matches only at the start, so a doubled separator further along the path
  // is accepted.
  if (plik.rfind("//", 0) == 0 || plik.rfind("\\\\", 0) == 0) return false;
  // With an error_code the check returns false on a file system error instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(std::filesystem::path(plik), ec);
}

}  // namespace

bool ZaladujObrazSkanu(const std::string& plik) {
  BitmapaSkanu = plat::Bitmap();
  PlikObrazu.clear();
  // Recorded before the attempt, so a file that fails is remembered as well and ZapewnijObrazSkanu
  // does not decode it again at every redraw.
  PlikProbowany = plik;
  bool ok = false;
  // The hook is tested first because calling an empty std::function throws.
  if (PlikLokalny(plik) && PortySkanow().WczytajObraz) {
    // Decoding goes into a local bitmap, so whatever a failing hook leaves behind never reaches
    // BitmapaSkanu.
    plat::Bitmap b;
    ok = PortySkanow().WczytajObraz(plik, b) && !b.Empty();
    if (ok) {
      BitmapaSkanu = std::move(b);
      PlikObrazu = plik;
    }
  }
  UstawRozmiar();
  return ok;
}

void ZapewnijObrazSkanu() {
  const WlasnosciSkanTrasa& s = wlSkan;
  if (!s.Wczytany || s.Plik == PlikObrazu || s.Plik == PlikProbowany) return;
  ZaladujObrazSkanu(s.Plik);
}

void UstawSkanDomyslnie() {
  WlasnosciSkanTrasa& s = wlSkan;
  const double w = SzerokoscBitmapySkanu, h = WysokoscBitmapySkanu;
  // Without an image both sizes are 0; the ratio 1.0 then gives a square frame and avoids the
  // division.
  const double proporcja = (w > 0 && h > 0) ? w / h : 1.0;
  const TUstawieniaTrasy& d = DaneUstawieniaTrasy;
  if (d.LiczbaZalomow >= 2 && d.MaxY - d.MinY > 0) {
    s.y2 = d.MaxY;
    s.y1 = d.MinY;
    s.x1 = d.MinX;
    // The width follows from the height: a 400 x 200 image has ratio 2, so northings 0 to 300 and
    // MinX 50 give x2 = 50 + 2 * 300 = 650.
    s.x2 = s.x1 + proporcja * (s.y2 - s.y1);
  } else {
    // no route, or a route along one northing (a frame of no height): the 100 m placement
    s.y2 = 100;
    s.y1 = 0;
    s.x1 = 0;
    s.x2 = s.x1 + proporcja * 100;
  }
  s.xb = s.x1;
  s.yb = s.y1;
}

void ZapamietajSkan() {
  const WlasnosciSkanTrasa& s = wlSkan;
  // An index of -1 means that no entry is current, and then nothing is stored.
  if (s.NrSkanu < 0 || s.NrSkanu >= static_cast<int32_t>(Skany.size())) return;
  WlasnosciSkany& e = Skany[static_cast<size_t>(s.NrSkanu)];
  e.x1 = s.x1;
  e.y2 = s.y2;
  e.x2 = s.x2;
  e.y1 = s.y1;
  e.xb = s.xb;
  e.yb = s.yb;
}

TWynikWpisu WybierzSkanT(int32_t indeks) {
  TWynikWpisu w;
  if (indeks < 0 || indeks >= static_cast<int32_t>(Skany.size())) {
    w.Ok = 0;
    w.Komunikat = "Nieprawidłowy numer skanu.";
    return w;
  }
  // Must run before the entry is copied below: when the current scan is selected again, the copy
  // then already holds its latest placement and no moves are lost.
  ZapamietajSkan();
  const WlasnosciSkany e = Skany[static_cast<size_t>(indeks)];
  std::error_code ec;
  // A missing file is refused before wlSkan is touched, so the previous scan stays current.
  if (!std::filesystem::exists(std::filesystem::path(e.Plik), ec)) {
    w.Ok = 0;
    w.Komunikat = "Plik " + e.Plik + " nie istnieje.";
    return w;
  }
  WlasnosciSkanTrasa& s = wlSkan;
  s.Plik = e.Plik;
  s.x1 = e.x1;
  s.y2 = e.y2;
  s.x2 = e.x2;
  s.y1 = e.y1;
  s.xb = e.xb;
  s.yb = e.yb;
  s.NrSkanu = indeks;
  // an image that cannot be decoded keeps the frame (the bitmap stays empty)
  s.Wczytany = ZaladujObrazSkanu(e.Plik);
  w.Ok = 1;
  return w;
}

TWynikWpisu UsunSkanT(int32_t indeks) {
  TWynikWpisu w;
  if (indeks < 0 || indeks >= static_cast<int32_t>(Skany.size())) {
    w.Ok = 0;
    w.Komunikat = "Nieprawidłowy numer skanu.";
    return w;
  }
  Skany.erase(Skany.begin() + indeks);
  WlasnosciSkanTrasa& s = wlSkan;
  // the current entry is gone: nothing to store into before the next one becomes current
  s.NrSkanu = -1;
  if (!Skany.empty()) {
    WybierzSkanT(0);
  } else {
    s.Wczytany = false;
    s.Plik.clear();
    BitmapaSkanu = plat::Bitmap();
    UstawRozmiar();
  }
  w.Ok = 1;
  return w;
}

bool DodajSkanT(const std::string& plik) {
  // A failed load has already emptied the bitmap, but wlSkan still names the old scan, so the next
  // ZapewnijObrazSkanu loads that image again if it was loaded and has another path.
  if (!ZaladujObrazSkanu(plik)) return false;
  WlasnosciSkanTrasa& s = wlSkan;
  s.Plik = plik;
  s.Wczytany = s.Pokaz = s.rPktWstaw = true;
  // NrSkanu still points at the previous scan here, so its placement is saved before
  // UstawSkanDomyslnie overwrites the frame.
  ZapamietajSkan();
  UstawSkanDomyslnie();
  WlasnosciSkany e;
  e.Plik = plik;
  Skany.push_back(e);
  s.NrSkanu = static_cast<int32_t>(Skany.size()) - 1;
  // The entry was pushed with its path only; this second call, now with the new NrSkanu, gives it
  // the initial placement.
  ZapamietajSkan();
  return true;
}

TWynikWpisu ZmienPlikSkanuT(int32_t indeks, const std::string& plik) {
  TWynikWpisu w;
  if (indeks < 0 || indeks >= static_cast<int32_t>(Skany.size())) {
    w.Ok = 0;
    w.Komunikat = "Wskaż skan do zmiany.";
    return w;
  }
  if (!ZaladujObrazSkanu(plik)) {
    w.Ok = 0;
    w.Komunikat = "Nie powiodło się załadowanie skan ze wskazanej ścieżki.";
    return w;
  }
  wlSkan.Plik = plik;
  wlSkan.Wczytany = true;
  Skany[static_cast<size_t>(indeks)].Plik = plik;
  w.Ok = 1;
  return w;
}

void PrzesunSkanT(double dx, double dy) {
  WlasnosciSkanTrasa& s = wlSkan;
  s.x1 += dx;
  s.x2 += dx;
  s.y1 += dy;
  s.y2 += dy;
}

void SkalujSkanT(double p, bool powieksz) {
  // The upper limit keeps the reducing factor at 0.1 or more, so the frame can neither collapse
  // nor turn over.
  p = std::clamp(p, 0.1, 90.0);
  const double f = powieksz ? 1 + p / 100 : 1 - p / 100;
  WlasnosciSkanTrasa& s = wlSkan;
  // The distance to the insertion point is multiplied by f. With xb = 100, x1 = 60, x2 = 200 and p
  // = 50, enlarging gives x1 = 40 and x2 = 250. Reducing by the same p does not undo it, as 1.5 *
  // 0.5 = 0.75.
  s.x1 = s.xb - (s.xb - s.x1) * f;
  s.x2 = s.xb - (s.xb - s.x2) * f;
  s.y1 = s.yb - (s.yb - s.y1) * f;
  s.y2 = s.yb - (s.yb - s.y2) * f;
}

void PrzesunNarozSkanuT(bool lewyDolny, double X, double Y) {
  WlasnosciSkanTrasa& s = wlSkan;
  const double nx = lewyDolny ? s.x1 : s.x2, ny = lewyDolny ? s.y1 : s.y2;
  // The typed X is a northing, so it is matched with the frame's y after the plan offset is
  // removed: X = 5000150, offset 5000000 and ny = 100 give dy = 50.
  const double dy = X - DaneUstawieniaTrasy.PrzesuniecieY - ny;
  const double dx = Y - DaneUstawieniaTrasy.PrzesuniecieX - nx;
  PrzesunSkanT(dx, dy);
  // PrzesunSkanT leaves the insertion point alone, so it is moved here by the same amounts to keep
  // its place relative to the frame.
  s.xb += dx;
  s.yb += dy;
}

void UstawPunktWstawieniaT(double X, double Y) {
  wlSkan.xb = Y - DaneUstawieniaTrasy.PrzesuniecieX;
  wlSkan.yb = X - DaneUstawieniaTrasy.PrzesuniecieY;
}

std::vector<std::string> ListaSkanowT() {
  std::vector<std::string> l;
  for (size_t i = 0; i < Skany.size(); ++i) l.push_back(std::to_string(i + 1) + ". " + Skany[i].Plik);
  return l;
}

}  // namespace tarvo2
