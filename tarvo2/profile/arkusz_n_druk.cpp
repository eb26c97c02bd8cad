// Profile redraw into the bitmap, sheet navigation, printing and the DXF exports.
#include <filesystem>
#include <fstream>

#include "common/dxf/nazwa_pliku.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/poza_arkuszem.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/dxf/dxf_writer.h"
#include "tarvo2/profile/arkusz_n.h"
#include "tarvo2/profile/ekran_n.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/niweleta_przelicz.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/rysuj_n.h"

namespace tarvo2 {

namespace {
// What a print keeps while it draws its sheets: the reference level of the view, which each
// sheet may move to keep its drawing on the page and which comes back after the sheet, how far
// the last sheet's drawing still reaches past its page, and the lines about such sheets.
struct TStanWydrukuN {
  // True from the first fitted redraw of a sheet until its print scope ends; PoziomPP means
  // something only in that time.
  bool Zapisany = false;
  int32_t PoziomPP = 0;
  // In centimetres; 0 means the drawing lies on its page.
  double Poza = 0.0;
  std::vector<std::string> Komunikaty;
};
// Shared state rather than parameters, because the redraw reaches the print functions only as a
// callback without arguments.
TStanWydrukuN& StanWydruku() {
  static TStanWydrukuN s;
  return s;
}
}  // namespace

// Hands out a reference into the shared state, so the next print empties what the caller sees;
// copy the lines to keep them longer.
const std::vector<std::string>& KomunikatyWydrukuN() { return StanWydruku().Komunikaty; }

// Takes over the canvas and its size, settles the sheet size and drawing origin, recalculates the
// profile if it is flagged as changed, and only then draws. Screen, print and DXF redraws can all
// pass here: the output switches decide where the drawing goes.
void PrzerysujNiweleteNa(const TPrzerysowanieN& p) {
  WyjsciaN().Ekran = p.Ekran;
  WidokN.PolSzerokosciEkranu = p.Szerokosc / 2.0;
  WidokN.PolWysokosciEkranu = p.Wysokosc / 2.0;
  WidokN.SzerokoscPodgladu = p.Szerokosc;
  if (Pas(pArkuszUser)) {
    WidokN.ArkuszSzerokosc = kGNiw.ArkuszX_User;
    WidokN.ArkuszWysokosc = kGNiw.ArkuszY_User;
  } else if (p.Drukarka.fromPrinter && p.Drukarka.dpiX > 0 && p.Drukarka.dpiY > 0) {
    // Pixels divided by pixels per centimetre: 4960 px at 600 dpi is 4960 / 236.22, about 21.0 cm.
    // The branch needs both dpi values above zero, as they are divisors here.
    WidokN.ArkuszSzerokosc = p.Drukarka.pageWidth / (p.Drukarka.dpiX / 2.54);
    WidokN.ArkuszWysokosc = p.Drukarka.pageHeight / (p.Drukarka.dpiY / 2.54);
  } else {
    WidokN.ArkuszSzerokosc = 20.5;
    WidokN.ArkuszWysokosc = 28.5;
  }
  // Null when screen output is off. The direct canvas calls below are then skipped, but the view
  // and sheet values are still worked out for the other outputs.
  plat::Canvas* c = WyjscieEkran() ? p.Ekran : nullptr;
  if (c) {
    c->brush.style = plat::BrushStyle::Solid;
    c->brush.color = kGNiw.kTlo;
    c->pen.color = plat::clBlack;
    c->pen.style = plat::PenStyle::Solid;
    c->FillRect({0, 0, p.Szerokosc, p.Wysokosc});
  }
  const double W = WidokN.ArkuszSzerokosc, H = WidokN.ArkuszWysokosc;
  if (WidokN.TrybArkuszaN) {
    WidokN.PoczatekRysunkuX = PoczatekArkusza(WidokN.BiezacyArkuszN);
    // The sheet navigation and the print loop set this flag, so a newly chosen sheet is
    // recalculated here before its bottom edge is read.
    if (wlNiw.Zmieniona) PrzeliczNiwelety();
    WidokN.ArkuszDol = DolArkuszaN();
    const double dol = WidokN.ArkuszDol;
    if (c) {
      c->pen.color = plat::clBlack;
      c->pen.width = 1;
      c->pen.style = plat::PenStyle::Dot;
      c->brush.style = plat::BrushStyle::Solid;
      c->brush.color = plat::clWhite;
      c->Rectangle(EkranX(0), EkranY(dol), EkranX(W), EkranY(dol + H));
      c->pen.style = plat::PenStyle::Solid;
    }
  } else {
    WidokN.PoczatekRysunkuX = kGNiw.kGNiw_xo;
    if (wlNiw.Zmieniona) PrzeliczNiwelety();
    WidokN.ArkuszDol = DolArkuszaN();
    const double dol = WidokN.ArkuszDol;
    if (Pas(pArkusz)) {
      // Only the sheets that reach into the view are drawn (long profiles have many).
      const double lewy = EkranNaX(0), prawy = EkranNaX(p.Szerokosc);
      for (int32_t k = 0; k < WidokN.LiczbaArkuszyN; ++k) {
        // Keeps a margin of 20 cm on both sides of the view. With W = 20 and a view from 100 to
        // 150, sheet k = 3 (60 to 80) is still drawn and k = 2 (40 to 60) is skipped; on the right
        // k = 8 is the last one drawn.
        if ((k + 1) * W < lewy - 20 || k * W > prawy + 20) continue;
        if (c) {
          c->pen.color = plat::RGB(180, 180, 180);
          c->pen.width = 1;
          c->pen.style = plat::PenStyle::Dot;
          c->brush.style = plat::BrushStyle::Solid;
          c->brush.color = plat::clWhite;
          c->Rectangle(EkranX(k * W), EkranY(dol), EkranX((k + 1) * W), EkranY(dol + H));
          c->pen.style = plat::PenStyle::Solid;
        }
        TekstN("Arkusz nr  " + txt::IntToStr(k + 1), plat::RGB(100, 100, 100), k * W, dol - 1,
               0.3, 0.4, 0, 0.01f);
        TekstN("Wymiary arkusza X = " + txt::FormatFloat("###0.00", W) +
                   " ; Y = " + txt::FormatFloat("##0.00", H),
               plat::RGB(100, 100, 100), 0, dol - 1.5, 0.3, 0.4, 0, 0.01f);
      }
    }
  }
  if (wlNiw.Liczba > 0 || wlTer.Liczba > 0) {
    if (WyjscieDrukarka() && !WyjscieDXF()) {
      TStanWydrukuN& w = StanWydruku();
      // Saved once per print scope and before the fit below, which may move the level; a second
      // redraw in the same scope must not save the moved level as the original.
      if (!w.Zapisany) {
        w.Zapisany = true;
        w.PoziomPP = WidokN.PoziomPP;
      }
      // The fit has to come before RysujNiwelete so that the sheet is drawn with the level it
      // chose. The result is how far the drawing still overhangs.
      w.Poza = DopasujPoziomPPArkuszaN();
    }
    EkranN.RysujNiwelete();
  } else if (c) {
    c->font.SetHeight(12);
    EkranN.TekstTloArkusz(15, 10, "BRAK danych o niwelecie i terenie.");
  }
}

int32_t ArkuszNastepnyN() {
  // The inner max keeps the index at 0 when there are no sheets. With three sheets, index 2 stays:
  // min(3, 2) = 2.
  WidokN.BiezacyArkuszN = std::min(WidokN.BiezacyArkuszN + 1, std::max(WidokN.LiczbaArkuszyN - 1, 0));
  wlNiw.Zmieniona = true;
  return WidokN.BiezacyArkuszN;
}
int32_t ArkuszPoprzedniN() {
  WidokN.BiezacyArkuszN = std::max(WidokN.BiezacyArkuszN - 1, 0);
  wlNiw.Zmieniona = true;
  return WidokN.BiezacyArkuszN;
}
int32_t WybierzArkuszN(const std::string& tekst) {
  // Compares the whole text with the one-based label, so "Arkusz 3" selects index 2. A text that
  // matches no sheet leaves the current one in place.
  for (int32_t n = 0; n < WidokN.LiczbaArkuszyN; ++n)
    if (tekst == "Arkusz " + txt::IntToStr(n + 1)) {
      WidokN.BiezacyArkuszN = n;
      break;
    }
  wlNiw.Zmieniona = true;
  return WidokN.BiezacyArkuszN;
}

std::string NazwaDoTytuluN(const std::string& nazwaProjektu, const std::string& tytulOkna) {
  if (!nazwaProjektu.empty()) return nazwaProjektu;
  if (tytulOkna == ".." || tytulOkna.empty()) return "NOWY PROJEKT";
  const std::string plik = std::filesystem::path(tytulOkna).filename().string();
  const size_t n = txt::Length(plik);
  // Drops the last four characters, the room of a dot and a three-letter extension: "droga.niw"
  // has 9, so 5 are kept, "droga". A name of four characters or fewer gives an empty string.
  return n > 4 ? txt::Copy(plik, 1, static_cast<int>(n - 4)) : std::string();
}
std::string TytulArkuszaN(const std::string& baza, int32_t numer) {
  return baza + " Arkusz " + txt::IntToStr(numer);
}
std::string TytulWszystkichN(const std::string& baza) { return baza + " ArkuszALL"; }

namespace {
// Printer output on for the scope; off again (and the printer canvas forgotten) on the way out,
// with the view's reference level back where the sheet found it.
struct WydrukN {
  explicit WydrukN(plat::Canvas* c) {
    WyjsciaN().Drukarka = c;
    StanWidokuN.WyjscieDrukarka = 1;
    // Cleared per sheet, so a sheet whose redraw does not run the fit cannot report the overhang
    // of the sheet before it.
    StanWydruku().Poza = 0.0;
  }
  ~WydrukN() {
    StanWidokuN.WyjscieDrukarka = 0;
    WyjsciaN().Drukarka = nullptr;
    TStanWydrukuN& w = StanWydruku();
    if (w.Zapisany) {
      w.Zapisany = false;
      // Goes through UstawPoziomPPArkuszaN and not a plain assignment, because the variable levels
      // and the labels were recalculated for the moved level and must follow it back.
      if (WidokN.PoziomPP != w.PoziomPP) UstawPoziomPPArkuszaN(w.PoziomPP);
    }
  }
};
// The line about a sheet whose drawing reaches past its page (nothing when it lies on it).
void ZglosPozaStrona(int32_t numer) {
  // Works after the print scope has closed, since the destructor leaves Poza untouched.
  TStanWydrukuN& w = StanWydruku();
  if (w.Poza > 0.0)
    w.Komunikaty.push_back(KomunikatPozaArkuszem("Niweleta na arkuszu " + txt::IntToStr(numer), w.Poza));
}
void Przerysuj(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

bool DrukujArkuszN(TZadanieDrukuN& zadanie, const std::string& tytul,
                   const std::function<void()>& przerysuj) {
  bool ok = false;
  StanWydruku().Komunikaty.clear();
  if (zadanie.Rozpocznij(tytul)) {
    {
      // The inner block ends the printer output before the closing redraw of this function, which
      // would otherwise go to the printer canvas as well.
      WydrukN w(zadanie.Plotno());
      Przerysuj(przerysuj);
    }
    ZglosPozaStrona(WidokN.BiezacyArkuszN + 1);
    zadanie.Zakoncz();
    ok = true;
  }
  // Runs even if the job did not start, so the view is refreshed in both cases.
  Przerysuj(przerysuj);
  return ok;
}

bool DrukujWszystkoN(TZadanieDrukuN& zadanie, const std::string& tytul,
                     const std::function<void()>& przerysuj) {
  if (WidokN.LiczbaArkuszyN <= 0) return false;  // no sheet: no job
  const int32_t biezacy = WidokN.BiezacyArkuszN;
  bool ok = false;
  StanWydruku().Komunikaty.clear();
  if (zadanie.Rozpocznij(tytul)) {
    for (int32_t k = 0; k < WidokN.LiczbaArkuszyN; ++k) {
      // Called between sheets only: three sheets give two calls, and sheet 0 goes on the page the
      // job begins with.
      if (k > 0) zadanie.NowaStrona();
      WidokN.BiezacyArkuszN = k;
      wlNiw.Zmieniona = true;
      {
        // The canvas is asked for again on each page, and a new scope per sheet means each fit
        // starts from the user's own reference level.
        WydrukN w(zadanie.Plotno());
        Przerysuj(przerysuj);
      }
      ZglosPozaStrona(k + 1);
    }
    zadanie.Zakoncz();
    ok = true;
  }
  // The loop moved the current sheet, so the index is put back and the flag set before the view is
  // redrawn.
  WidokN.BiezacyArkuszN = biezacy;
  wlNiw.Zmieniona = true;
  Przerysuj(przerysuj);
  return ok;
}

// ---- DXF export -----------------------------------------------------------------------------

std::string SciezkaDXF(const std::string& zUstawien, const std::string& domyslna) {
  // A setting shorter than three characters counts as not set.
  return txt::Length(zUstawien) >= 3 ? zUstawien : domyslna;
}

bool PotwierdzFolderDXF(const std::string& sciezka, const std::vector<std::string>& foldery,
                        WynikEksportu& w) {
  for (const auto& f : foldery)
    if (dxf::PlikWFolderze(sciezka, f)) return true;
  // With no question port installed nobody can agree, so the answer is a refusal. w is written
  // only on refusal.
  const auto& pytanie = Porty().PytanieTakNie;
  if (!pytanie || !pytanie("Plik " + sciezka +
                           " leży poza folderem projektu i folderem DXF. Zapisać go tam?")) {
    w = {0, txt::Cut("Rezygnacja, nie zapisano pliku " + sciezka, 255)};
    return false;
  }
  return true;
}

bool SprawdzPlikDXF(const std::string& sciezka, WynikEksportu& w) {
  std::error_code ec;
  // The error_code form does not throw; a check that fails reads as "no such file" and leaves the
  // outcome to the writer.
  if (!std::filesystem::exists(sciezka, ec)) return true;
  {
    // Append mode tries for write access without truncating, so a locked file is noticed while its
    // content stays whole. The block closes the stream before the question and the export.
    std::ofstream test(sciezka, std::ios::app | std::ios::binary);
    if (!test.is_open()) {
      w = {0, txt::Cut(" Plik " + sciezka + " zablokowany. ZAMKNIJ PROGRAM EDYTUJĄCY !!!", 255)};
      return false;
    }
  }
  const auto& pytanie = Porty().PytanieTakNie;
  if (!pytanie || !pytanie("Plik " + sciezka + " istnieje. Zamienić?")) {
    w = {0, txt::Cut("Rezygnacja, nie nadpisano pliku " + sciezka, 255)};
    return false;
  }
  return true;
}

namespace {
// Restores the decimal separator and switches every DXF output off on the way out; an export
// that did not reach its end is dropped (the target stays as it was).
struct EksportGuard {
  // Captured when the guard is built, so the guard must exist before the DXF calls that may change
  // the separator.
  char separator = txt::DecimalSeparator();
  std::function<void()> wylacz;
  // Set once the writer was closed or failed to open; the destructor then does not drop the
  // export.
  bool zamkniety = false;
  ~EksportGuard() {
    if (!zamkniety) DXFPorzuc();
    if (wylacz) wylacz();
    StanWidokuN.WyjscieDXF = 0;
    txt::SetDecimalSeparator(separator);
  }
};
WynikEksportu Zamknij(EksportGuard& g) {
  // Set before DXFKoniec, so that a failed ending is reported once and not dropped a second time
  // by the guard.
  g.zamkniety = true;
  if (!DXFKoniec()) return {0, txt::Cut(DXFBlad(), 255)};
  return {1, ""};
}
}  // namespace

WynikEksportu EksportujNiweleteDXF(const std::string& sciezka,
                                   const std::function<void()>& przerysuj) {
  WynikEksportu w;
  // Checked before the file, so the user is not asked to replace a file when there is nothing to
  // export.
  if (!wlNiw.Poprawna) return {0, "Brak danych (lub nieprawidłowe dane) niwelety!"};
  if (!SprawdzPlikDXF(sciezka, w)) return w;
  EksportGuard g;
  UstawKoloryDXF();
  StanWidokuN.WyjscieDXF = 1;
  if (!DXFNaglowek(sciezka)) {
    g.zamkniety = true;
    return {0, txt::Cut(DXFBlad(), 255)};
  }
  Przerysuj(przerysuj);
  StanWidokuN.WyjscieDXF = 0;
  return Zamknij(g);
}

// Writes the grade line and then each cross-section sheet into one DXF file. Callbacks in pp may
// be empty; without LiczbaArkuszy no cross-section sheet is written.
WynikEksportu EksportujPrzekrojeDXF(const std::string& sciezka, const TPrzekrojeDoDXF& pp,
                                    const std::function<void()>& przerysujNiwelete) {
  WynikEksportu w;
  if (!SprawdzPlikDXF(sciezka, w)) return w;
  EksportGuard g;
  if (pp.UstawKoloryDXF) pp.UstawKoloryDXF();
  UstawKoloryDXF();
  const int32_t biezacy = pp.BiezacyArkusz ? pp.BiezacyArkusz() : 0;
  // Covers the early return. pp is held by reference, which is valid because the guard ends before
  // this function returns; the sheet index is held by value.
  g.wylacz = [&pp, biezacy] {
    if (pp.WyjscieDXF) pp.WyjscieDXF(false);
    if (pp.UstawArkusz) pp.UstawArkusz(biezacy);
  };
  if (pp.WyjscieDXF) pp.WyjscieDXF(true);
  if (!DXFNaglowek(sciezka)) {
    g.zamkniety = true;
    return {0, txt::Cut(DXFBlad(), 255)};
  }
  StanWidokuN.WyjscieDXF = 1;
  Przerysuj(przerysujNiwelete);
  // The profile's output is switched off before the cross-sections are drawn, so only their own
  // DXF switch stays on in the loop.
  StanWidokuN.WyjscieDXF = 0;
  const int32_t n = pp.LiczbaArkuszy ? pp.LiczbaArkuszy() : 0;
  for (int32_t k = 0; k < n; ++k) {
    if (pp.UstawArkusz) pp.UstawArkusz(k);
    Przerysuj(pp.Przerysuj);
  }
  WynikEksportu wynik = Zamknij(g);
  if (pp.WyjscieDXF) pp.WyjscieDXF(false);
  if (pp.UstawArkusz) pp.UstawArkusz(biezacy);
  // The clean-up has just been done by hand, because the redraw below must already run with DXF
  // off and the old sheet back; emptying the function keeps the guard from repeating it.
  g.wylacz = nullptr;
  Przerysuj(pp.Przerysuj);
  return wynik;
}

WynikEksportu EksportujTraseDXF(const std::string& sciezka, const TTrasaDoDXF& t) {
  WynikEksportu w;
  // A missing Poprawna callback counts as invalid data.
  if (!t.Poprawna || !t.Poprawna()) return {0, "Brak danych (lub nieprawidłowe dane) trasy!"};
  if (!SprawdzPlikDXF(sciezka, w)) return w;
  EksportGuard g;
  if (t.ObliczTrase) t.ObliczTrase();
  if (t.UstawKoloryDXF) t.UstawKoloryDXF();
  g.wylacz = [&t] {
    if (t.WyjscieDXF) t.WyjscieDXF(false);
  };
  if (t.WyjscieDXF) t.WyjscieDXF(true);
  if (!DXFNaglowek(sciezka)) {
    g.zamkniety = true;
    return {0, txt::Cut(DXFBlad(), 255)};
  }
  // This redraw fills the DXF file; the one after the closing, with DXF output off, refreshes the
  // normal view.
  Przerysuj(t.Przerysuj);
  WynikEksportu wynik = Zamknij(g);
  if (t.WyjscieDXF) t.WyjscieDXF(false);
  g.wylacz = nullptr;
  Przerysuj(t.Przerysuj);
  return wynik;
}

}  // namespace tarvo2
