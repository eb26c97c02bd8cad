// Single design triangles (TfGTro): the list operations, the triangle into the working set, and
// the triangle list's part of the common edit interface. The list is not stored in the model
// file.
#include "common/text/numbers.h"
#include "pelago/core/ekran_bezposredni.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/gen_pomoc.h"
#include "pelago/surfaces/generatory.h"
#include "pelago/surfaces/nawierzchnie.h"
#include "pelago/surfaces/obl_nmt.h"

namespace pelago::gtro {

// One record shared by every caller. PrzesunZaznaczone and KopiujZaznaczone overwrite it, and
// afterwards it holds the last triangle they handled, the selected one with the lowest index.
TGenTrojkat& Edytowany() {
  static TGenTrojkat t;
  return t;
}

// A type text that TekstNaTypNawierzchni cannot read throws before the list is touched, so no
// half-made triangle is left in it.
void DodajGTro(const TPunktXYZ& p1, const TPunktXYZ& p2, const TPunktXYZ& p3,
               const std::string& typ) {
  TGenTrojkat t;
  t.Wierzcholki = {p1, p2, p3};
  t.Typ = TekstNaTypNawierzchni(typ);
  // Index -1 refers to no main level, so each corner's entry stands on its own z as a typed value.
  for (size_t k = 0; k < 3; ++k)
    t.Rzedne[k] = {-1, static_cast<float>(t.Wierzcholki[k].Z), 0.0f};
  GenTrojkaty.Dodaj(t);
}

void DodajKopieGTro(const TGenTrojkat& t) { GenTrojkaty.Dodaj(t); }

// The index is 0-based, while the message shows it from 1. Deleting moves every later triangle
// down by one, so indexes held by a caller go stale.
void UsunGTro(int32_t i, TWynikWpisu& w) {
  w = TWynikWpisu{};
  if (i < 0 || i >= GenTrojkaty.Ilosc) {
    w.Komunikat = " Nie ma obiektu o numerze " + txt::IntToStr(i + 1) + " !";
    return;
  }
  GenTrojkaty.Dane.erase(GenTrojkaty.Dane.begin() + i);
  // The count is kept beside the data and has to follow the erase, because the loops here run by
  // Ilosc.
  --GenTrojkaty.Ilosc;
  w.Ok = 1;
}

int32_t GenerujTrojkaty(const TGenTrojkat& t) {
  return OblNMT.DodajTrojkatNMT(t.Wierzcholki[0], t.Wierzcholki[1], t.Wierzcholki[2],
                                KolorTypuNawierzchni(t.Typ), TypNawierzchniNaTekst(t.Typ));
}

// Replaces the earlier selection instead of adding to it. With wnetrze all three corners must lie
// in the window; otherwise one corner inside or one side crossing it is enough. A window lying
// wholly within a triangle, touching no side, does not select it.
int32_t ZaznaczOknem(int32_t n, bool wnetrze) {
  for (TGenTrojkat& t : GenTrojkaty) t.Zaznaczony = 0;
  for (TGenTrojkat& t : GenTrojkaty) {
    const auto& p = t.Wierzcholki;
    bool jest = false;
    if (wnetrze) {
      jest = gen::WOknie(p[0]) && gen::WOknie(p[1]) && gen::WOknie(p[2]);
    } else {
      for (size_t k = 0; k < 3 && !jest; ++k)
        jest = gen::WOknie(p[k]) || gen::OdcinekPrzecina(p[k], p[(k + 1) % 3]);
    }
    if (jest) {
      t.Zaznaczony = 1;
      ++n;
    }
  }
  return n;
}

int32_t PrzesunZaznaczone(int32_t n, double dx, double dy) {
  for (int32_t i = GenTrojkaty.Ilosc - 1; i >= 0; --i) {
    if (!GenTrojkaty[i].Zaznaczony) continue;
    TGenTrojkat& t = Edytowany();
    t = GenTrojkaty[i];
    for (TPunktXYZ& p : t.Wierzcholki) gen::Przesun(p, dx, dy);
    GenTrojkaty[i] = t;
    ++n;
  }
  return n;
}

// Works on the vertices in the window whether or not their triangle is selected, so a triangle can
// be deformed by one corner.
int32_t RozciagnijZaznaczone(int32_t n, double dx, double dy) {
  // counted: every vertex examined, moved or not
  for (int32_t i = GenTrojkaty.Ilosc - 1; i >= 0; --i) {
    for (TPunktXYZ& p : GenTrojkaty[i].Wierzcholki) {
      if (gen::WOknie(p)) gen::Przesun(p, dx, dy);
      ++n;
    }
  }
  return n;
}

// The copies go to the end of the list with their selection flag still set. Counting down from the
// old last index never reaches them; counting up to the live Ilosc would copy the copies without
// end.
int32_t KopiujZaznaczone(int32_t n, double dx, double dy) {
  for (int32_t i = GenTrojkaty.Ilosc - 1; i >= 0; --i) {
    if (!GenTrojkaty[i].Zaznaczony) continue;
    TGenTrojkat& t = Edytowany();
    t = GenTrojkaty[i];
    for (TPunktXYZ& p : t.Wierzcholki) gen::Przesun(p, dx, dy);
    DodajKopieGTro(t);
    ++n;
  }
  return n;
}

int32_t UsunZaznaczone(int32_t n) {
  // Downwards, so that a deletion shifts only triangles already visited. With 1 and 2 selected, 2
  // goes first and then 1; going up, the old 2 would slide into place 1 and be skipped.
  for (int32_t i = GenTrojkaty.Ilosc - 1; i >= 0; --i) {
    if (!GenTrojkaty[i].Zaznaczony) continue;
    TWynikWpisu w;
    UsunGTro(i, w);
    ++n;
  }
  return n;
}

void RysujPodgladEdycji(const std::string& polecenie) {
  for (const TGenTrojkat& t : GenTrojkaty) {
    if (!t.Zaznaczony) continue;
    const auto& p = t.Wierzcholki;
    if (polecenie == "COPY" || polecenie == "MOVE") {
      for (size_t k = 0; k < 3; ++k) gen::LiniaPodgladu(p[k], p[(k + 1) % 3]);
    } else if (polecenie == "STRETCH") {
      // Each corner is placed separately in pixels, since only those in the window follow the
      // cursor.
      const gen::Px q[3] = {gen::PunktRozciagany(p[0]), gen::PunktRozciagany(p[1]),
                            gen::PunktRozciagany(p[2])};
      for (size_t k = 0; k < 3; ++k) LiniaEkranPx(q[k].x, q[k].y, q[(k + 1) % 3].x, q[(k + 1) % 3].y);
    }
  }
}

void NajblizszyWierzcholek(int32_t x, int32_t y, TPunktWskazany& p) {
  // The reset comes first because Zakoncz writes nothing when there was no candidate: with an
  // empty list p must not keep an earlier snap.
  gen::ResetSnapu(p, 'K');
  gen::SzukanieSnapu s(x, y);
  for (const TGenTrojkat& t : GenTrojkaty)
    for (const TPunktXYZ& q : t.Wierzcholki) s.Kandydat(q.X, q.Y, q.Z);
  s.Zakoncz(p);
}

}  // namespace pelago::gtro
