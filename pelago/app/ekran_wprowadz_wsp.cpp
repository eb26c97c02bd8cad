// The typed point input of the running mouse operation: the dispatcher hands it every line no
// command word took (TPolecenia::WprowadzWspolrzedne).
#include <cmath>

#include "pelago/app/polecenia.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/zmienne.h"
#include "pelago/screen/ekran_edit.h"
#include "pelago/screen/ekran_pomoc.h"

namespace pelago {

namespace {
std::string Wsp(const TPunktXYZ& p) { return Funkcje.WspolrzedneNaTekst(p.X, p.Y); }
}  // namespace

// Hands one typed line to the first operation that is waiting, tested in a fixed order: arc and
// centre, line, grid, triangle, edit command, route radius. The step counters are shared with the
// mouse, so a point may be clicked and the next one typed. True means the line was used; false
// means that nobody waited for it or that it could not be read.
bool TEkranEdit::WprowadzWspolrzedne(const std::string& tekst) const {
  using app::PktOpisRRealSpr;
  using app::TTekstPolecenia;
  TTrybyOperacji& t = TrybyEkranu();
  TStanMyszy& s = StanMyszy();
  TStanEdycjiEkranu& e = StanEdycjiEkranu();
  auto& p = s.PunktySekwencji;
  auto blad = [](const PktOpisRRealSpr& w) {
    KomunikatEkranu(w.blad);
    return false;
  };
  // The number reader expects its text in parentheses, so "12,5" goes in as "(12,5)".
  auto liczba = [&](PktOpisRRealSpr& w) { TTekstPolecenia::CzytajLiczbe("(" + tekst + ")", w); };
  bool wynik = false;
  std::string k;

  // arc and centre sequences: the later steps first
  if (t.LicznikWGA == 3) {
    PktOpisRRealSpr w;
    liczba(w);
    if (!w.ok) return blad(w);
    // The end angle, typed in degrees, is the last step and closes the arc; KatyWpisane is set
    // first so that ZakonczLukCentrum finds it.
    s.KatKoncowy = Funkcje.StopnieNaRadiany(static_cast<float>(w.x));
    s.KatyWpisane = 1;
    ZakonczLukCentrum(k);
    if (!k.empty()) KomunikatEkranu(k);
    wynik = true;
  } else if (t.LicznikWGA == 2) {
    PktOpisRRealSpr w;
    liczba(w);
    if (!w.ok) return blad(w);
    s.KatPoczatkowy = Funkcje.StopnieNaRadiany(static_cast<float>(w.x));
    t.LicznikWGA = 3;
    wynik = true;
  } else if (t.LicznikWGA == 1) {
    PktOpisRRealSpr w;
    liczba(w);
    if (!w.ok) return blad(w);
    // A radius of zero or less leaves the counter at 1, so the next line is read as the radius
    // again; the line still counts as used.
    if (w.x > 0) {
      s.Promien = w.x;
      t.LicznikWGA = 2;
      KomunikatEkranu("Promien okręgu (łuku) R = " + Funkcje.LiczbaNaTekstZwiezle(s.Promien));
    } else {
      KomunikatEkranu("Wartośc R musi być większa od 0 (zera).");
    }
    wynik = true;
  } else if (t.LicznikWGA == 0) {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajWspolrzedne(tekst, w);
    if (!w.ok) return blad(w);
    p[0] = {w.x, w.y, 0.0};
    t.LicznikWGA = 1;
    KomunikatEkranu("Współrzędne środka okręgu (łuku) : " + Wsp(p[0]));
    wynik = true;
  } else if (t.LicznikWGA == 4) {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajWspolrzedne(tekst, w);
    if (!w.ok) return blad(w);
    // Step 4 needs a single point, the node, and finishes at once.
    s.Wezel = {w.x, w.y, 0.0};
    KomunikatEkranu("Współrzędne węzeł : " + Wsp(s.Wezel));
    ZakonczLukCentrum(k);
    if (!k.empty()) KomunikatEkranu(k);
    wynik = true;
  }
  if (wynik) return true;

  // two-point sequences
  if (t.LicznikWGL == 2) {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajWspolrzedneWzgl(tekst, w);
    if (!w.ok) return blad(w);
    if (w.opis == "dxdy")
      p[2] = {p[1].X + w.x, p[1].Y + w.y, 0.0};
    else
      p[2] = {w.x, w.y, 0.0};
    KomunikatEkranu("Współrzędne konca : " + Wsp(p[2]));
    ZakonczLinie(k);
    if (!k.empty()) KomunikatEkranu(k);
    return true;
  }
  if (t.LicznikWGL == 1) {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajWspolrzedne(tekst, w);
    if (!w.ok) return blad(w);
    p[1] = {w.x, w.y, 0.0};
    t.LicznikWGL = 2;
    KomunikatEkranu("Współrzędne początku : " + Wsp(p[1]));
    return true;
  }

  // corners of a grid or of a design triangle
  auto naroznik = [&](int32_t& licznik, int32_t ostatni) -> int {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajWspolrzedneWzgl(tekst, w);
    if (!w.ok) return blad(w) ? 1 : 0;
    const int32_t n = licznik;
    const bool wzgl = w.opis == "dxdy";
    // An offset needs a corner before it, so the first one must be absolute; without this test
    // p[un - 1] would lie before the array.
    if (wzgl && n == 0) return 0;
    const size_t un = static_cast<size_t>(n);
    p[un] = wzgl ? TPunktXYZ{p[un - 1].X + w.x, p[un - 1].Y + w.y, 0.0} : TPunktXYZ{w.x, w.y, 0.0};
    KomunikatEkranu("Współrzędne" + std::to_string(n + 1) + " : " + Wsp(p[un]));
    licznik = n + 1;
    if (n == ostatni) {
      // The mode is ended before the port is called, whether or not the port accepts the corners.
      licznik = -1;
      TWynikWpisu r;
      if (ostatni == 3) {
        if (PortyEkranu().DodajGSiaZPunktow) PortyEkranu().DodajGSiaZPunktow(p, r);
      } else if (PortyEkranu().DodajGTro) {
        PortyEkranu().DodajGTro(p[0], p[1], p[2], wlP.TypDomyslny, r);
      }
      if (!r.Komunikat.empty()) KomunikatEkranu(r.Komunikat);
      PrzerysujEkran();
    }
    return 1;
  };
  // A counter below zero means that the mode is off; 0 already waits for the first corner.
  if (t.LicznikWGS >= 0 && t.LicznikWGS <= 3) return naroznik(t.LicznikWGS, 3) == 1;
  if (t.LicznikWGT >= 0 && t.LicznikWGT <= 2) return naroznik(t.LicznikWGT, 2) == 1;

  // the base point or the destination of an edit command
  if (e.CzekaNaBaze || e.CzekaNaCel) {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajWspolrzedneWzgl(tekst, w);
    if (!w.ok) return blad(w);
    // An offset settles both points in one line: the base becomes (0, 0) and the destination the
    // offset itself, so their difference is the move.
    if (w.opis == "dxdy") {
      p[1] = {0.0, 0.0, 0.0};
      p[2] = {w.x, w.y, 0.0};
      e.CzekaNaBaze = e.CzekaNaCel = false;
      WykonajPolecenie();
    } else if (e.CzekaNaCel) {
      e.CzekaNaCel = false;
      p[2] = {w.x, w.y, 0.0};
      WykonajPolecenie();
    } else {
      // An absolute base point only changes what is awaited; the command runs when the destination
      // comes.
      e.CzekaNaBaze = false;
      p[1] = {w.x, w.y, 0.0};
      e.CzekaNaCel = true;
    }
    return true;
  }

  // the arc radius of the next route vertex
  if (t.LicznikWTR > 0) {
    PktOpisRRealSpr w;
    liczba(w);
    // Here a line that is no number is refused without a message, unlike in the steps above.
    if (!w.ok) return false;
    // The sign is dropped: -50 is stored as 50.
    s.Promien = std::fabs(w.x);
    KomunikatEkranu("Promien łuku R = " + Funkcje.LiczbaNaTekstZwiezle(s.Promien));
    return true;
  }
  return false;
}

}  // namespace pelago
