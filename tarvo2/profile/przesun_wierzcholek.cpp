/*
 * Moves one vertex of the profile, or changes its radius, by keyboard steps on a small working
 * copy, and writes the result back only on Enter. PrzygotujNiweleteRobocza cuts the copy around
 * WskazanyPunktN.Nr out of ElementyNiwelety into NiweletaRobocza; FormKeyDown changes it, and
 * ObliczNiweleteRobocza recomputes it and gives the validity flag that decides between values and
 * an error text. The copy must therefore be prepared before anything is shown or edited. The step
 * travels as text in Krok and is read back from there, so its format and its limits belong
 * together.
 */
#include "tarvo2/profile/przesun_wierzcholek.h"

#include <algorithm>
#include <cmath>

#include "common/text/numbers.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/skala_widoku.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_edycja.h"
#include "tarvo2/profile/niweleta_obl.h"

namespace tarvo2 {

// The edited data lie in the globals NiweletaRobocza, WidokN and WskazanyPunktN, so a second
// object would work on the same vertex and the same copy.
TPrzesuwanieWierzcholka PrzesuwanieWierzcholka;

namespace {

std::string Fx(double v) {
  return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 15, wlNiw.Dokladnosc);
}
std::string F62(double v) { return txt::FloatToStrF(v, txt::FloatFormat::Fixed, 6, 2); }
// The vertex step as shown: two decimals, more when the precision has them, so that a step of one
// unit of the last decimal is never shown (and read back) as 0.
std::string TekstKroku(double v) {
  // The max stops a precision below 2 from becoming a huge unsigned length. With precision 4 the
  // mask is "########0.00##", so 0.001 shows as 0.001 and 0.5 as 0.50.
  return txt::FormatFloat("########0.00" + std::string(static_cast<size_t>(std::max(wlNiw.Dokladnosc - 2, 0)), '#'), v);
}
// Smallest step allowed for a vertex: precision 3 gives 0.001, precision 0 gives 1.
double JednostkaKroku() { return std::pow(10.0, -std::clamp(wlNiw.Dokladnosc, 0, 6)); }
double Liczba(const std::string& t) { return Funkcje.TekstNaLiczbe(t, 0.0); }
std::string Sep() { return std::string(1, txt::DecimalSeparator()); }

// The smaller of the table size and wlNiw.Liczba, with a negative count taken as 0, so indexes
// below the result are valid in ElementyNiwelety.
int32_t IloscElementow() {
  return static_cast<int32_t>(
      std::min(ElementyNiwelety.size(), static_cast<size_t>(std::max(wlNiw.Liczba, 0))));
}

// Null when the working copy is empty or Pozycja lies outside it. The pointer goes into the
// vector, so it must not be kept across PrzygotujNiweleteRobocza, which refills that vector.
ElementNiwelety* Edytowany() {
  auto& e = NiweletaRobocza.Elementy;
  const int32_t p = NiweletaRobocza.Pozycja;
  return p >= 0 && p < static_cast<int32_t>(e.size()) ? &e[static_cast<size_t>(p)] : nullptr;
}

}  // namespace

// Takes up to two vertices on each side of the indicated one. With 10 elements and Nr 4 it copies
// 2 to 6 and Pozycja is 2; with Nr 0 it copies 0 to 2 and Pozycja is 0. Changes not yet entered
// are lost, because the copy is always rebuilt from ElementyNiwelety.
void TPrzesuwanieWierzcholka::PrzygotujNiweleteRobocza() {
  const int32_t n = IloscElementow();
  const int32_t i = std::clamp(WskazanyPunktN.Nr, 0, std::max(n - 1, 0));
  auto& el = NiweletaRobocza.Elementy;
  el.clear();
  NiweletaRobocza.Pozycja = 0;
  if (n > 0) {
    const int32_t pierwszy = std::max(i - 2, 0), ostatni = std::min(i + 2, n - 1);
    NiweletaRobocza.Pozycja = i - pierwszy;
    el.assign(ElementyNiwelety.begin() + pierwszy, ElementyNiwelety.begin() + ostatni + 1);
    // the copy ends on the tangents outside the neighbouring curves
    if (el.front().R > 0) {
      el.front().Pik = ElementyNiwelety[static_cast<size_t>(pierwszy)].PikKLK;
      el.front().Rzedna = ElementyNiwelety[static_cast<size_t>(pierwszy)].RzednaKLK;
      // A curve needs a tangent on both sides, and the copy has none beyond its end, so the end
      // becomes a plain point with no radius.
      el.front().R = 0;
    }
    if (el.back().R > 0) {
      el.back().Pik = ElementyNiwelety[static_cast<size_t>(ostatni)].PikPLK;
      el.back().Rzedna = ElementyNiwelety[static_cast<size_t>(ostatni)].RzednaPLK;
      el.back().R = 0;
    }
  }
  ObliczNiweleteRobocza();
  if (Przerysuj) Przerysuj();
}

std::string TPrzesuwanieWierzcholka::TekstPromienia() const {
  const ElementNiwelety* e = Edytowany();
  return "R=" + Fx(e ? e->R : 0.0) + "[m]";
}

// Spadek of an element belongs to the segment that arrives at it, so the left side reads E(p) and
// the right side E(p + 1). For chainages 100, 150 and 230 with the middle one edited, L1 is 50 and
// L2 is 80. An end vertex gives only the side it has.
std::string TPrzesuwanieWierzcholka::TekstDlugosci() const {
  const auto& e = NiweletaRobocza.Elementy;
  const int32_t p = NiweletaRobocza.Pozycja, m = static_cast<int32_t>(e.size());
  if (p < 0 || p >= m) return "";
  auto E = [&](int32_t k) -> const ElementNiwelety& { return e[static_cast<size_t>(k)]; };
  std::string l1, l2;
  if (p > 0) {
    const float L1 = static_cast<float>(E(p).Pik - E(p - 1).Pik), i1 = E(p).Spadek;
    l1 = "L1=" + Fx(L1) + "[m];   i1=" + Fx(i1) + "%";
  }
  if (p < m - 1) {
    const float L2 = static_cast<float>(E(p + 1).Pik - E(p).Pik), i2 = E(p + 1).Spadek;
    l2 = "L2=" + Fx(L2) + "[m];   i2=" + Fx(i2) + "%";
  }
  if (!l1.empty() && !l2.empty()) return l1 + ";  " + l2 + ".";
  return (l1.empty() ? l2 : l1) + ".";
}

void TPrzesuwanieWierzcholka::PokazTrybPromienia() {
  Krok = txt::FormatFloat("########0.00", KrokPromienia);
}
void TPrzesuwanieWierzcholka::PokazTrybWierzcholka() {
  // A stored step finer than the precision is raised to one unit: 0.01 at precision 1 becomes
  // 0.10.
  Krok = TekstKroku(std::max(static_cast<double>(KrokWierzcholka), JednostkaKroku()));
}

// Reloads Krok from the stored step of the current mode, so it has to follow a mode switch. While
// the working copy is invalid, the message and its colour stay as they were. Status shows the
// values still held in the main table, for comparison with the moved ones.
void TPrzesuwanieWierzcholka::PokazDane() {
  if (WidokN.trybPromieniaN)
    PokazTrybPromienia();
  else
    PokazTrybWierzcholka();
  if (NiweletaRobocza.Poprawna) {
    KomunikatCzerwony = false;
    Komunikat = WidokN.trybPromieniaN ? TekstPromienia() : TekstDlugosci();
    const int32_t i = WskazanyPunktN.Nr;
    if (i >= 0 && i < IloscElementow()) {
      const ElementNiwelety& g = ElementyNiwelety[static_cast<size_t>(i)];
      Status = " Dane aktualne :Pik=" + Fx(g.Pik) + ";  Rze=" + Fx(g.Rzedna) + "  R=" + Fx(g.R);
    }
  }
  Odswiez();
}

void TPrzesuwanieWierzcholka::Odswiez() {
  const ElementNiwelety* e = Edytowany();
  if (!e) {
    OdczytPik.clear();
    OdczytRze.clear();
    OdczytR.clear();
    return;
  }
  OdczytPik = txt::FormatFloat(FormatRzednych, e->Pik);
  OdczytRze = txt::FormatFloat(FormatRzednych, e->Rzedna);
  OdczytR = txt::FormatFloat(FormatRzednych, e->R);
  L_PikRze = "Pik = " + OdczytPik + "  Rze = " + OdczytRze + "  R = " + OdczytR;
}

void TPrzesuwanieWierzcholka::FormShow() {
  PrzygotujNiweleteRobocza();
  PokazDane();
}

void TPrzesuwanieWierzcholka::PoprzedniWierzcholek() {
  if (WskazanyPunktN.Nr > 0) {
    --WskazanyPunktN.Nr;
    PrzygotujNiweleteRobocza();
  }
}

void TPrzesuwanieWierzcholka::NastepnyWierzcholek() {
  if (WskazanyPunktN.Nr < IloscElementow() - 1) {
    ++WskazanyPunktN.Nr;
    PrzygotujNiweleteRobocza();
  }
}

// Handles one key and returns true when the window is to close. The step and arrow keys act in the
// mode that was on when the key came; R, W, Z and X take effect after that.
bool TPrzesuwanieWierzcholka::FormKeyDown(KlawiszPW k) {
  Komunikat.clear();
  switch (k) {
    case KlawiszPW::Plus:
      WidokN.SkalaWidokuN = OgraniczSkaleWidoku(WidokN.SkalaWidokuN / 1.1, WidokN.SkalaWidokuN);
      break;
    case KlawiszPW::Minus:
      WidokN.SkalaWidokuN = OgraniczSkaleWidoku(WidokN.SkalaWidokuN * 1.1, WidokN.SkalaWidokuN);
      break;
    case KlawiszPW::Num8: WidokN.SrodekWidokuYN -= 1.0; break;
    case KlawiszPW::Num2: WidokN.SrodekWidokuYN += 1.0; break;
    case KlawiszPW::Num6: WidokN.SrodekWidokuXN -= 5.0; break;
    case KlawiszPW::Num4: WidokN.SrodekWidokuXN += 5.0; break;
    default: break;
  }
  if (k == KlawiszPW::O) opisPrzesuwaniaN = !opisPrzesuwaniaN;
  ElementNiwelety* e = Edytowany();
  const int32_t n = IloscElementow();
  if (WidokN.trybPromieniaN) {
    // The first and last vertex have a tangent on one side only, so they can carry no curve.
    if (WskazanyPunktN.Nr <= 0 || WskazanyPunktN.Nr >= n - 1) {
      KomunikatCzerwony = true;
      Komunikat = "Nie można zmieniać promienia na końcach niwelety!";
    } else {
      if (k == KlawiszPW::PgUp) {
        Krok = F62(Liczba(Krok) * 10);
        // The radius step stays between 1 and 1000: 1000 times 10 is cut back to 1000. The text is
        // built with the current decimal separator because Liczba reads it back.
        if (Liczba(Krok) > 1000) Krok = "1000" + Sep() + "00";
      } else if (k == KlawiszPW::PgDn) {
        Krok = F62(Liczba(Krok) * 0.1);
        if (Liczba(Krok) < 1) Krok = "1" + Sep() + "00";
      }
      KrokPromienia = static_cast<float>(Liczba(Krok));
      if (e && k == KlawiszPW::Gora) {
        // The radius grows only while the copy is valid, but it can be reduced at any time, which
        // leaves a way back from a radius that is too large.
        if (NiweletaRobocza.Poprawna) e->R += KrokPromienia;
        ObliczNiweleteRobocza();
      } else if (e && k == KlawiszPW::Dol) {
        e->R -= KrokPromienia;
        // With R 50 and a step of 100 the radius stops at 0, not at -50.
        if (e->R < 0) e->R = 0;
        ObliczNiweleteRobocza();
      }
      KomunikatCzerwony = !NiweletaRobocza.Poprawna;
      Komunikat = NiweletaRobocza.Poprawna ? TekstPromienia() : NiweletaRobocza.OpisBledu;
    }
  } else {
    if (k == KlawiszPW::PgUp) {
      Krok = TekstKroku(Liczba(Krok) * 10);
      if (Liczba(Krok) > 10) Krok = "10" + Sep() + "00";
    } else if (k == KlawiszPW::PgDn) {
      Krok = TekstKroku(Liczba(Krok) * 0.1);
    }
    // never below one unit of the last decimal of the precision
    if (Liczba(Krok) < JednostkaKroku() * 0.999) Krok = TekstKroku(JednostkaKroku());
    KrokWierzcholka = static_cast<float>(Liczba(Krok));
    if (e) {
      bool zmiana = true;
      switch (k) {
        case KlawiszPW::Gora: e->Rzedna += KrokWierzcholka; break;
        case KlawiszPW::Dol: e->Rzedna -= KrokWierzcholka; break;
        case KlawiszPW::Lewo: e->Pik -= KrokWierzcholka; break;
        case KlawiszPW::Prawo: e->Pik += KrokWierzcholka; break;
        default: zmiana = false;
      }
      // Recomputes after an arrow even if the copy was invalid before, so the opposite arrow can
      // bring the vertex back.
      if (zmiana) ObliczNiweleteRobocza();
    }
    KomunikatCzerwony = !NiweletaRobocza.Poprawna;
    Komunikat = NiweletaRobocza.Poprawna ? TekstDlugosci() : NiweletaRobocza.OpisBledu;
  }
  bool zamknij = false;
  e = Edytowany();
  // Enter on an invalid copy changes nothing and leaves the window open with the error text.
  if (k == KlawiszPW::Enter && NiweletaRobocza.Poprawna && e) {
    PunktNiwelety p;
    p.Pik = e->Pik;
    p.Rze = e->Rzedna;
    p.R = static_cast<double>(e->R);
    // the moved vertex keeps its description
    if (WskazanyPunktN.Nr >= 0 && WskazanyPunktN.Nr < static_cast<int32_t>(WierszeNiwelety.size()))
      p.Opis = WierszeNiwelety[static_cast<size_t>(WskazanyPunktN.Nr)].Opis;
    ZmienPunktGNiwRek(WskazanyPunktN.Nr, p);
    zamknij = true;
  }
  if (k == KlawiszPW::F1 && Pomoc) Pomoc(LiniePomocy());
  if (k == KlawiszPW::Esc) zamknij = true;
  // PokazDane also swaps Krok to the step of the chosen mode; otherwise the next key would store
  // the old mode's step as the new one's.
  if (k == KlawiszPW::R || k == KlawiszPW::W) {
    WidokN.trybPromieniaN = k == KlawiszPW::R;
    PokazDane();
  }
  if (k == KlawiszPW::Z) {
    PoprzedniWierzcholek();
    PokazDane();
  }
  if (k == KlawiszPW::X) {
    NastepnyWierzcholek();
    PokazDane();
  }
  if (Przerysuj) Przerysuj();
  // Comes last so that the readouts show the neighbouring vertex after Z or X.
  Odswiez();
  return zamknij;
}

// Only the mode changes; the working copy is not rebuilt, so a shift not yet entered is kept.
void TPrzesuwanieWierzcholka::Image1MouseDown() {
  WidokN.trybPromieniaN = !WidokN.trybPromieniaN;
  if (Przerysuj) Przerysuj();
  PokazDane();
}

void TPrzesuwanieWierzcholka::I_PrevMouseDown() {
  PoprzedniWierzcholek();
  PokazDane();
}

void TPrzesuwanieWierzcholka::I_NextMouseDown() {
  NastepnyWierzcholek();
  PokazDane();
}

void TPrzesuwanieWierzcholka::FormClose() {
  // Cleared before the redraw, so that the picture is drawn with the moving mode already off.
  WidokN.trybPrzesuwaniaN = false;
  if (Przerysuj) Przerysuj();
}

// These lines repeat the keys handled in FormKeyDown, so a key changed there needs its line
// changed here.
std::vector<std::string> TPrzesuwanieWierzcholka::LiniePomocy() {
  return {"",
          "Przesuwanie wierzchołka / zmiana promienia",
          "",
          "\"strzałki\"  - przesuwają/zmieniają aktualnie edytowaną wartość.",
          "",
          "\"Page Up\"     - zwiększenie kroku",
          "\"Page Down\"   - zmniejszenie kroku",
          "",
          "\"Enter\"   - wprowadza nowe wartości",
          "\"Esc\"     - bezwarunkwe wyjście",
          "",
          "\"R\"   - przełącza na tryb zmiany promienia",
          "\"W\"   - jw. na wierzchołek",
          "",
          "\"Z\"   - poprzedni wierzchołek",
          "\"X\"   - następny",
          "",
          "\"O\"   - włącza/wyłącza opis na ekranie",
          "",
          "Dodatkowo strzałki na klawiaturze numerycznej przesuwają",
          "rysunek niwelety, \"+\" powiększa  a \"-\" pomniejsza",
          "Uwaga! Jeżeli nie działa to należy zmienić tryb pracy",
          "klawiszy numerycznych naciskając \"Num Lock\".",
          "",
          "Kliknięcie na ikonki(strzałki) powoduje przeskok na sąsiedni wierzchołek,",
          "na opis zmianę trybu pracy (zachowując w pamięci aktualne przesunięcie).",
          ""};
}

}  // namespace tarvo2
