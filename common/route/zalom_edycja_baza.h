// The route vertex dialog's logic as the dialog sees it, shared by both programs: the texts and
// switches of its controls for one vertex, reading them back, the change test, the nudges, the
// step and the walk along the vertices. Each program derives its own logic over its own vertex
// tables: its vertex record to and from TWartosciZalomu, what its route computation tells about
// the vertex, the preview on its plan, the apply and its reports; TCechyEdycjiZalomu names where
// the two differ.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "common/route/trasa_tabela_baza.h"
#include "common/text/raport.h"

namespace trasa {

// What the controls of the vertex dialog show and hold.
struct TPolaZalomu {
  std::string Tytul;      // form caption
  std::string L_nr_wid;   // 1-based number
  std::string E_OpisZalom, L_X, L_Y, E_A1, E_A2, E_R, E_poL, E_poP, E_SpLuk;
  std::string L_spL1, L_spP1, E_spL2, L_spL2, E_spP2, L_SpP2, E_LR1, E_LR2;
  bool CB_WydluzK1 = false, CB_WydluzK2 = false, CB_KopiujSp1DoSp2 = false;
  // read-only information
  std::string L_spLuk, L_poL, L_poP, L_al, L_ap, L_infoLR1, L_infoLR2, L_InfoA, L_dx, L_dy;
  bool WidocznyL_spLuk = false, WidocznyL_poL = false, WidocznyL_poP = false;
  bool WidoczneWydluz = false;  // CB_WydluzK1, CB_WydluzK2
  bool WidoczneR = false;       // E_R and its caption
  bool WidoczneGrupy = false;   // "Najazd", "Łuk", "Zjazd"
  bool WidoczneDxDy = false;
  int32_t Wysokosc = 142;       // form height
};

// One vertex's values as the dialog edits them (the coordinates apart).
struct TWartosciZalomu {
  std::string Opis;
  float R = 0.0f, A1 = 0.0f, A2 = 0.0f;
  float PoszL = 0.0f, PoszP = 0.0f, SpLuk = 0.0f;  // optional: widenings, arc cross-fall
  float SpL1 = 0.0f, SpP1 = 0.0f;                  // entry cross-falls (left, right)
  float SpL2 = 0.0f, SpP2 = 0.0f;                  // exit cross-falls
  float LR1 = 0.0f, LR2 = 0.0f;                    // optional: ramp lengths
  uint8_t WydluzK1 = 0, WydluzK2 = 0, KopiujSp1DoSp2 = 0;  // 1: on, as stored
};

// The values in order (Opis, R, A1, A2, PoszL, PoszP, SpLuk, SpL1, SpP1, SpL2, SpP2, LR1, LR2,
// WydluzK1, WydluzK2, KopiujSp1DoSp2), for assigning to and from a program's vertex record
// through std::tie.
inline auto PolaWartosci(TWartosciZalomu& w) {
  return std::tie(w.Opis, w.R, w.A1, w.A2, w.PoszL, w.PoszP, w.SpLuk, w.SpL1, w.SpP1, w.SpL2,
                  w.SpP2, w.LR1, w.LR2, w.WydluzK1, w.WydluzK2, w.KopiujSp1DoSp2);
}

// What the program's route tells the dialog about a vertex besides its values.
struct TInfoZalomu {
  std::string Tytul;
  float SpDomysl = 0.0f, PoLDomysl = 0.0f, PoPDomysl = 0.0f;  // route-wide defaults
  float SzerL = 0.0f, SzerP = 0.0f;                           // widths left and right
  bool MaRampe = false;                                       // the ramp figures below are known
  float L1 = 0.0f, Lmin1 = 0.0f, Lmax1 = 0.0f, L2 = 0.0f, Lmin2 = 0.0f, Lmax2 = 0.0f;
  bool JestKlotoida = false;
  std::string ZakresA;  // the admissible range of the clothoid parameter
};

// The ramp figures from the program's ramp record: its lengths and, for each, the larger of the
// left and right limits.
template <typename TRampa>
void UstawRampe(TInfoZalomu& i, const TRampa& r) {
  i.MaRampe = true;
  i.L1 = r.L1;
  i.Lmin1 = std::max(r.LminL1, r.LminP1);
  i.Lmax1 = std::max(r.LmaxL1, r.LmaxP1);
  i.L2 = r.L2;
  i.Lmin2 = std::max(r.LminL2, r.LminP2);
  i.Lmax2 = std::max(r.LmaxL2, r.LmaxP2);
}

// An optional value shows in its box when above `Od` (or at it, with `Wlacznie`); else the box is
// empty.
struct TProgWartosci {
  float Od = 0.0f;
  bool Wlacznie = false;
  bool Pokaz(float v) const { return Wlacznie ? v >= Od : v > Od; }
};

// Where the two programs' dialogs differ.
struct TCechyEdycjiZalomu {
  TProgWartosci Poszerzenie, Spadek, Rampa;  // when the optional values show
  // What an empty optional box stores.
  float BrakPoszerzenia = -1000.0f, BrakSpadku = -1000.0f, BrakRampy = -1000.0f;
  // A box is empty when it holds nothing but spaces (else: nothing but blanks of any kind).
  bool PustyBezSpacji = true;
  // The largest magnitude a box takes: a number beyond it is no number (the box keeps the stored
  // value), so that a program whose file holds no more keeps what it saves openable.
  double NajwiekszaLiczba = 1e308;
};

// The heading "Info łuk, klotka" writes into the emptied report window before the vertex's curve
// table.
inline void NaglowekParametrowZalomu(txt::TOknoRaportu& o) {
  const std::string kreski(75, '-');
  o.Wyczysc();
  o.Dodaj(kreski);
  o.Dodaj("   Parametry załomu ");
  o.Dodaj(kreski);
  o.Dodaj("");
  o.Dodaj("");
  o.Dodaj(" ELEMENT             OD         DO");
  o.Dodaj("");
}

class TEdycjaZalomuBaza {
 public:
  explicit TEdycjaZalomuBaza(TCechyEdycjiZalomu cechy) : cechy_(cechy) {}
  virtual ~TEdycjaZalomuBaza() = default;

  int32_t Nr = 0;
  TPolaZalomu Pola;       // the controls now
  TPolaZalomu Pokazane;   // as PokazZalom filled them
  // The edited easting and northing: the stored values plus the nudges.
  double Wschod = 0.0, Polnoc = 0.0;
  float KrokPrzesuniecia = 0.1f;

  // Fills the controls for vertex n (0 <= n < vertex count; else nothing).
  virtual void PokazZalom(int32_t n) = 0;
  // Preview of the edited vertex on the plan paint box (opisy: with the labels).
  virtual void RysujPodglad(int32_t n, bool opisy) = 0;
  // "Wprowadź": the edited vertex stored, the route recomputed, the form refilled.
  virtual void Wprowadz() = 0;
  // Nudges by the step: east (+1) or west (-1); north (+1) or south (-1).
  void PrzesunY(int32_t znak);
  void PrzesunX(int32_t znak);
  // The step from the combo text (default 0.1, at least 0.01).
  void UstawKrok(const std::string& tekst);
  // Next (+1) or previous (-1) vertex; at the ends the vertex stays.
  void Przejdz(int32_t kierunek);
  // Switches the exit cross-falls between the labels (copy the entry) and the edits.
  void KopiujNajazd(bool zaznaczone) { Pola.CB_KopiujSp1DoSp2 = zaznaczone; }
  // "zoom" after a move: the plan centred on vertex n and redrawn.
  virtual void Wycentruj(int32_t n) = 0;
  // "Info rampa" and "Info łuk, klotka" of vertex n.
  virtual void InfoRampa(int32_t n) = 0;
  virtual void InfoLukKlotka(int32_t n) = 0;

  // "Amin<A<Amax", or the reversed range flagged.
  static std::string TekstZakresuA(float Amin, float Amax);
  // The admissible range text of vertex n of `ile`: the end vertices, a number out of range and
  // a radius `promien()` up to 0.1 m (in the radius' own precision) say why there is none; else
  // `zakres()` gives the range (its Amin and Amax).
  template <typename TPromien, typename TZakres>
  static std::string TekstZakresuA(int32_t n, int32_t ile, TPromien promien, TZakres zakres) {
    if (n == 0 || n == ile - 1) return "Nie określa się warunków dla pierwszego i ostatniego punktu.";
    if (n < 1 || n > ile - 2) return "Nieprawidłowy nr załomu trasy.";
    const auto R = promien();
    if (R <= static_cast<decltype(R)>(0.1)) return "Obliczenie tylko dla R>0.1m";
    const auto r = zakres();
    return TekstZakresuA(r.Amin, r.Amax);
  }
  // A number as the dialog shows it.
  static std::string LiczbaNaTekst(double v);
  // A refusal shown in a message box.
  virtual void KomunikatZalomu(const std::string& tekst) const;

 protected:
  // The vertices the dialog walks through.
  virtual int32_t LiczbaZalomow() const = 0;
  // The controls for vertex n of `ile`, at (wschod, polnoc).
  void WypelnijPola(int32_t n, int32_t ile, double wschod, double polnoc,
                    const TWartosciZalomu& w, const TInfoZalomu& info);
  // The controls read back over the stored values: a box left as shown keeps the stored value
  // exactly, a text that is no number too.
  TWartosciZalomu CzytajWartosci(const TWartosciZalomu& zapisane) const;
  // Some value differs beyond its field's tolerance.
  static bool RozneWartosci(const TWartosciZalomu& a, const TWartosciZalomu& b);
  static bool Rozne(double a, double b, double tolerancja);
  // The "dx = ", "dy = " labels of the preview's offset from the computed vertex.
  void PokazPrzesuniecie(double dx, double dy);

  TCechyEdycjiZalomu cechy_;
};

// The dialog's logic over a program's own vertex record TZalom, read and written through the
// program's adaptor A (static functions):
//   std::vector<TZalom>& Lista()                   the typed vertices;
//   double Wschod(const TZalom&), Polnoc(const TZalom&), and
//   void UstawWspolrzedne(TZalom&, double wschod, double polnoc)   a vertex's easting and northing;
//   auto Pola(TZalom&), auto Pola(const TZalom&)   std::tie of its fields in the order of
//                                                  PolaWartosci;
//   int32_t LiczbaZalomow()                        the vertices the dialog walks (typed and
//                                                  computed);
//   Promien(int32_t n)                             computed vertex n's radius, in its own type;
//   const TTrasaKryteriowA& TrasaKryteriow()       the route for the clothoid criteria.
// The program gives what its route tells about a vertex (InfoZalomu) and how it stores the
// edited vertex and computes the route again (ZapiszZalom).
template <class TZalom, class A>
class TEdycjaZalomuRekordu : public TEdycjaZalomuBaza {
 public:
  using TEdycjaZalomuBaza::TEdycjaZalomuBaza;

  // The edited vertex: vertex Nr as stored, with the controls read over it.
  TZalom ZalomEdytowany{};

  static TWartosciZalomu Wartosci(const TZalom& z) {
    TWartosciZalomu w;
    PolaWartosci(w) = A::Pola(z);
    return w;
  }
  static void Zapisz(TWartosciZalomu w, TZalom& z) { A::Pola(z) = PolaWartosci(w); }

  // The admissible range text of vertex n (the radius checked in its own precision).
  static std::string ZakresATekst(int32_t n) {
    return TekstZakresuA(n, A::LiczbaZalomow(), [n] { return A::Promien(n); },
                         [n] { return KryteriaZalomu(A::TrasaKryteriow(), n); });
  }

  void PokazZalom(int32_t n) override {
    const int32_t ile = LiczbaZalomow();
    if (n < 0 || n >= ile) return;
    const TZalom& d = A::Lista()[static_cast<size_t>(n)];
    WypelnijPola(n, ile, A::Wschod(d), A::Polnoc(d), Wartosci(d), InfoZalomu(n));
    ZalomEdytowany = d;
  }
  // The controls into ZalomEdytowany, with vertex n's stored values as defaults; a box left as
  // shown keeps the stored value exactly. The coordinates are kept as stored plus the nudges,
  // never read again from their labels.
  void CzytajPola(int32_t n) {
    if (n < 0 || n >= LiczbaZalomow()) return;
    const TZalom& d = A::Lista()[static_cast<size_t>(n)];
    ZalomEdytowany = d;
    Zapisz(CzytajWartosci(Wartosci(d)), ZalomEdytowany);
    A::UstawWspolrzedne(ZalomEdytowany, Wschod, Polnoc);
  }
  // ZalomEdytowany differs from vertex n beyond the tolerance of some field (coordinates 1 mm).
  bool PorownajZalom(int32_t n) const {
    if (n < 0 || n >= static_cast<int32_t>(A::Lista().size())) return false;
    const TZalom& a = ZalomEdytowany;
    const TZalom& b = A::Lista()[static_cast<size_t>(n)];
    return Rozne(A::Wschod(a), A::Wschod(b), 0.001) || Rozne(A::Polnoc(a), A::Polnoc(b), 0.001) ||
           RozneWartosci(Wartosci(a), Wartosci(b));
  }
  // ZalomEdytowany lies at the place of vertex n - 1 or n + 1 (TenSamPunkt).
  bool WPunkcieSasiada(int32_t n) const {
    const auto& l = A::Lista();
    const TZalom& z = ZalomEdytowany;
    for (int32_t m : {n - 1, n + 1}) {
      if (m < 0 || m >= static_cast<int32_t>(l.size())) continue;
      const TZalom& s = l[static_cast<size_t>(m)];
      if (TenSamPunkt(A::Wschod(z), A::Polnoc(z), A::Wschod(s), A::Polnoc(s))) return true;
    }
    return false;
  }
  // "Wprowadź": the controls read, the edited vertex stored and the route computed by the
  // program, the form filled again; a vertex at its neighbour's place is refused with a message
  // and nothing is stored.
  void Wprowadz() override {
    const int32_t n = Nr;
    if (n < 0 || n >= LiczbaZalomow()) return;
    CzytajPola(n);
    if (WPunkcieSasiada(n)) {
      KomunikatZalomu(KomunikatTegoSamegoPunktu(n + 1));
      return;
    }
    ZapiszZalom(n, PorownajZalom(n));
    PokazZalom(n);
  }

 protected:
  int32_t LiczbaZalomow() const override { return A::LiczbaZalomow(); }
  // What the program's route tells about vertex n besides its values.
  virtual TInfoZalomu InfoZalomu(int32_t n) const = 0;
  // ZalomEdytowany stored as vertex n (zmieniony: it differs from the stored one), the route
  // computed again and the plan redrawn.
  virtual void ZapiszZalom(int32_t n, bool zmieniony) = 0;
};

}  // namespace trasa
