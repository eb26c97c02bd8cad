/*
 * Turns a vertex's stored values into the dialog's texts and flags and reads them back.
 * WypelnijPola fills Pola and keeps an identical copy in Pokazane; CzytajWartosci later compares
 * the two, so that only texts the user changed are parsed. The nudges work on Wschod and Polnoc
 * directly, and their labels are output only. RozneWartosci then tells whether the values read
 * back differ enough to count as a change.
 */
#include "common/route/zalom_edycja_baza.h"

#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"
#include "common/text/teksty.h"

namespace trasa {

std::string TEdycjaZalomuBaza::LiczbaNaTekst(double v) { return txt::LiczbaNaTekst(v); }

// Limits of 120 and 100 take the first, flagged form; equal limits take the second.
std::string TEdycjaZalomuBaza::TekstZakresuA(float Amin, float Amax) {
  if (Amin > Amax) return LiczbaNaTekst(Amin) + ">" + LiczbaNaTekst(Amax) + "  Amin>AMax ";
  return LiczbaNaTekst(Amin) + "<A<" + LiczbaNaTekst(Amax);
}

// The comparison is strict: a difference of exactly the tolerance does not count.
bool TEdycjaZalomuBaza::Rozne(double a, double b, double tolerancja) {
  return std::fabs(a - b) > tolerancja;
}

void TEdycjaZalomuBaza::WypelnijPola(int32_t n, int32_t ile, double wschod, double polnoc,
                                     const TWartosciZalomu& w, const TInfoZalomu& info) {
  const auto L = LiczbaNaTekst;
  // With the default threshold, above 0, both a stored 0 and the mark -1000 give an empty box,
  // while 0.5 is shown.
  auto opcjonalna = [](float v, const TProgWartosci& prog) {
    return prog.Pokaz(v) ? LiczbaNaTekst(v) : std::string();
  };
  Nr = n;
  Wschod = wschod;
  Polnoc = polnoc;
  // Starting from a fresh object clears what the last vertex left behind, such as its ramp figures
  // and offset texts.
  TPolaZalomu p;
  p.L_nr_wid = std::to_string(n + 1);
  p.Tytul = info.Tytul;
  p.E_OpisZalom = w.Opis;
  p.L_X = L(Polnoc);
  p.L_Y = L(Wschod);
  p.E_A1 = L(w.A1);
  p.E_A2 = L(w.A2);
  p.E_R = L(w.R);
  p.E_poL = opcjonalna(w.PoszL, cechy_.Poszerzenie);
  p.E_poP = opcjonalna(w.PoszP, cechy_.Poszerzenie);
  p.E_SpLuk = opcjonalna(w.SpLuk, cechy_.Spadek);
  p.L_spL1 = L(w.SpL1);
  p.L_spP1 = L(w.SpP1);
  // Edit and label get the same text, so switching the copy box does not change the value on view.
  p.E_spL2 = p.L_spL2 = L(w.SpL2);
  p.E_spP2 = p.L_SpP2 = L(w.SpP2);
  p.E_LR1 = opcjonalna(w.LR1, cechy_.Rampa);
  p.E_LR2 = opcjonalna(w.LR2, cechy_.Rampa);
  p.CB_WydluzK1 = w.WydluzK1 == 1;
  p.CB_WydluzK2 = w.WydluzK2 == 1;
  p.CB_KopiujSp1DoSp2 = w.KopiujSp1DoSp2 == 1;
  p.L_spLuk = "dśl=" + L(info.SpDomysl) + "%";
  p.L_poL = "dśl=" + L(info.PoLDomysl) + "m";
  p.L_poP = "dśl=" + L(info.PoPDomysl) + "m";
  // an empty optional box shows the route-wide default beside it
  p.WidocznyL_spLuk = p.E_SpLuk.empty();
  p.WidocznyL_poL = p.E_poL.empty();
  p.WidocznyL_poP = p.E_poP.empty();
  p.L_al = L(info.SzerL);
  p.L_ap = L(info.SzerP);
  if (info.MaRampe) {
    p.L_infoLR1 = L(info.L1) + " (" + L(info.Lmin1) + " - " + L(info.Lmax1) + ")m.";
    p.L_infoLR2 = L(info.L2) + " (" + L(info.Lmin2) + " - " + L(info.Lmax2) + ")m.";
  }
  p.WidoczneWydluz = info.JestKlotoida;
  // The first and last vertex have no radius box: with 5 vertices it shows for n = 1 to 3.
  p.WidoczneR = n > 0 && n < ile - 1;
  // Decided from the text of R as shown, and only when the form is filled, not while R is typed.
  // An R of exactly 1 keeps the groups hidden.
  p.WidoczneGrupy = txt::TekstNaLiczbe(p.E_R, 0.0) > 1.0;
  p.Wysokosc = p.WidoczneGrupy ? 272 : 142;
  p.L_InfoA = info.ZakresA;
  p.WidoczneDxDy = false;
  // Both copies must come from the same p; a field set in Pola alone would later look like a
  // user's edit.
  Pola = p;
  Pokazane = p;
}

TWartosciZalomu TEdycjaZalomuBaza::CzytajWartosci(const TWartosciZalomu& d) const {
  const TPolaZalomu& p = Pola;
  const TPolaZalomu& s = Pokazane;
  auto czytaj = [this](const std::string& tekst, const std::string& pokazany, float zapisana) {
    // Shown texts may be rounded. If 12.3456 appeared as 12.35, parsing it again would alter a
    // vertex nobody touched.
    if (tekst == pokazany) return zapisana;
    const float v = txt::TekstNaLiczbeS(tekst, zapisana);
    // Infinity and NaN fail this test too, so they also leave the stored value in place.
    return std::fabs(static_cast<double>(v)) <= cechy_.NajwiekszaLiczba ? v : zapisana;
  };
  auto czytajOpcjonalna = [&](const std::string& tekst, const std::string& pokazany,
                              float zapisana, float brak) {
    // a box left as it was shown keeps the stored value, also a "not given" one of another mark
    // (an empty box stands for every value below the box's threshold)
    if (tekst == pokazany) return zapisana;
    const bool pusty =
        cechy_.PustyBezSpacji ? txt::UsunSpacje(tekst).empty() : txt::Trim(tekst).empty();
    // Clearing a box that showed 0.5 stores the program's "not given" mark, -1000 by default.
    if (pusty) return brak;
    return czytaj(tekst, pokazany, zapisana);
  };
  // Starting from the stored values keeps the fields that have no box, SpL1 and SpP1.
  TWartosciZalomu e = d;
  e.Opis = txt::Cut(p.E_OpisZalom, 15);
  e.A1 = czytaj(p.E_A1, s.E_A1, d.A1);
  e.A2 = czytaj(p.E_A2, s.E_A2, d.A2);
  e.R = czytaj(p.E_R, s.E_R, d.R);
  e.PoszL = czytajOpcjonalna(p.E_poL, s.E_poL, d.PoszL, cechy_.BrakPoszerzenia);
  e.PoszP = czytajOpcjonalna(p.E_poP, s.E_poP, d.PoszP, cechy_.BrakPoszerzenia);
  e.SpLuk = czytajOpcjonalna(p.E_SpLuk, s.E_SpLuk, d.SpLuk, cechy_.BrakSpadku);
  // with the exit copying the entry its values come from the labels
  if (p.CB_KopiujSp1DoSp2) {
    e.SpL2 = czytaj(p.L_spL2, s.L_spL2, d.SpL2);
    e.SpP2 = czytaj(p.L_SpP2, s.L_SpP2, d.SpP2);
  } else {
    e.SpL2 = czytaj(p.E_spL2, s.E_spL2, d.SpL2);
    e.SpP2 = czytaj(p.E_spP2, s.E_spP2, d.SpP2);
  }
  e.LR1 = czytajOpcjonalna(p.E_LR1, s.E_LR1, d.LR1, cechy_.BrakRampy);
  e.LR2 = czytajOpcjonalna(p.E_LR2, s.E_LR2, d.LR2, cechy_.BrakRampy);
  e.WydluzK1 = p.CB_WydluzK1 ? 1 : 0;
  e.WydluzK2 = p.CB_WydluzK2 ? 1 : 0;
  e.KopiujSp1DoSp2 = p.CB_KopiujSp1DoSp2 ? 1 : 0;
  return e;
}

// Texts and flags must match exactly, numbers within their tolerance: R of 100.0 against 100.05 is
// no change, against 100.2 it is.
bool TEdycjaZalomuBaza::RozneWartosci(const TWartosciZalomu& a, const TWartosciZalomu& b) {
  return a.Opis != b.Opis || Rozne(a.A1, b.A1, 0.01) || Rozne(a.A2, b.A2, 0.01) ||
         Rozne(a.R, b.R, 0.1) || Rozne(a.PoszL, b.PoszL, 0.01) || Rozne(a.PoszP, b.PoszP, 0.01) ||
         Rozne(a.SpLuk, b.SpLuk, 0.01) || Rozne(a.SpL1, b.SpL1, 0.001) ||
         Rozne(a.SpL2, b.SpL2, 0.001) || Rozne(a.SpP1, b.SpP1, 0.001) ||
         Rozne(a.SpP2, b.SpP2, 0.001) || Rozne(a.LR1, b.LR1, 0.01) || Rozne(a.LR2, b.LR2, 0.01) ||
         a.WydluzK1 != b.WydluzK1 || a.WydluzK2 != b.WydluzK2 ||
         a.KopiujSp1DoSp2 != b.KopiujSp1DoSp2;
}

void TEdycjaZalomuBaza::PokazPrzesuniecie(double dx, double dy) {
  // One non-zero offset shows both labels, so a shift in dx alone still displays dy as zero.
  Pola.WidoczneDxDy = dx != 0.0 || dy != 0.0;
  Pola.L_dx = Pola.WidoczneDxDy ? "dx = " + LiczbaNaTekst(dx) : std::string();
  Pola.L_dy = Pola.WidoczneDxDy ? "dy = " + LiczbaNaTekst(dy) : std::string();
}

void TEdycjaZalomuBaza::KomunikatZalomu(const std::string& tekst) const {
  plat::Questions().ShowMessage(tekst);
}

void TEdycjaZalomuBaza::PrzesunY(int32_t znak) {
  // The sum is kept in double and never read back from the rounded label, so repeated nudges do
  // not pick up display rounding.
  Wschod += znak * static_cast<double>(KrokPrzesuniecia);
  Pola.L_Y = LiczbaNaTekst(Wschod);
}

void TEdycjaZalomuBaza::PrzesunX(int32_t znak) {
  Polnoc += znak * static_cast<double>(KrokPrzesuniecia);
  Pola.L_X = LiczbaNaTekst(Polnoc);
}

void TEdycjaZalomuBaza::UstawKrok(const std::string& tekst) {
  KrokPrzesuniecia = txt::TekstNaLiczbeS(tekst, 0.1f);
  // The lower limit also catches zero and negative steps, which would stop or reverse the arrows;
  // 0.005 becomes 0.01.
  if (KrokPrzesuniecia < 0.01f) KrokPrzesuniecia = 0.01f;
}

void TEdycjaZalomuBaza::Przejdz(int32_t kierunek) {
  const int32_t n = Nr + kierunek;
  // With 5 vertices and Nr = 4, a step forward gives 5, which is out of range, so vertex 4 is
  // filled again from its stored values.
  PokazZalom(n >= 0 && n < LiczbaZalomow() ? n : Nr);
}

}  // namespace trasa
