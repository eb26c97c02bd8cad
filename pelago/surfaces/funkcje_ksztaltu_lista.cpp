// The shape-function lists (TfKszta): adding, changing and deleting central and linear shape
// functions with their messages. None of these invalidates derived results.
#include <cmath>

#include "common/text/numbers.h"
#include "pelago/core/zmienne.h"
#include "pelago/surfaces/generatory.h"

namespace pelago::kszta {

namespace {

std::string L(double v) { return txt::FormatFloat("##################0.00", v); }
std::string Nr(int32_t i) { return txt::IntToStr(i + 1); }

template <class T>
bool Usun(TLista<T>& l, int32_t i) {
  if (i < 0 || i >= l.Ilosc) return false;
  l.Dane.erase(l.Dane.begin() + i);
  --l.Ilosc;
  return true;
}

// The fall is kept with the eight decimals the model file gives it, and the height is the radius
// times that fall, as the file's reader makes it: a function saved and reopened is the same.
TFunkcjaKsztaltuCentralna JakWPliku(TFunkcjaKsztaltuCentralna f) {
  f.sp = static_cast<float>(std::round(static_cast<double>(f.sp) * 1e8) / 1e8);
  f.h = f.r * f.sp;
  return f;
}

}  // namespace

void DodajKsztaCentralna(const TFunkcjaKsztaltuCentralna& f, std::string& komunikat) {
  FunkcjeCentralne.Dodaj(JakWPliku(f));
  komunikat = "Dodano f. kształtu: nr = " + txt::IntToStr(f.Typ) + "  dx = " + L(f.X) + " dy = " +
              L(f.Y) + " r = " + L(f.r) + " h = " + L(f.h) + " typ = " + std::string(1, f.Rodzaj);
}

void DodajKsztaCentralnaZWartosci(int32_t typ, char rodzaj, double h, double r, double y,
                                  double x, std::string& komunikat) {
  TFunkcjaKsztaltuCentralna f;
  f.Typ = typ;
  f.X = x;
  f.Y = y;
  f.h = static_cast<float>(h);
  f.r = static_cast<float>(r);
  f.sp = static_cast<float>(h / r);
  f.Bajt = 0;
  f.Rodzaj = rodzaj;
  FunkcjeCentralne.Dodaj(JakWPliku(f));
  komunikat = "Dodano f. kształtu: nr = " + txt::IntToStr(typ) + "  dx = " + L(x) + " dy = " + L(y) +
              " r = " + L(r) + " h = " + L(h);
}

void ZmienKsztaCentralna(int32_t i, std::string& komunikat) {
  if (i < 0 || i >= FunkcjeCentralne.Ilosc) {
    komunikat = "Nie ma funkcji o podanym numerze";
    return;
  }
  FunkcjeCentralne[i] = JakWPliku(EdFunkcjaCentralna);
  komunikat = "Zmieniono f. kształtu: nr = " + Nr(i);
}

void UsunKsztaCentralna(int32_t i, std::string& komunikat) {
  komunikat = Usun(FunkcjeCentralne, i) ? "Usunięto f. kształtu: nr = " + Nr(i)
                                        : "Nie ma funkcji o podanym numerze";
}

void UsunWszystkieKsztaCentralne(std::string& komunikat) {
  FunkcjeCentralne.Oproznij();
  komunikat = "Usunięto funkcje kształtu(centrum), wszystkie.";
}

void DodajKsztaLiniowa(const TFunkcjaKsztaltuLiniowa& f, std::string& komunikat) {
  FunkcjeLiniowe.Dodaj(f);
  komunikat = "Dodano f. kształtu(spadki)";
}

void ZmienKsztaLiniowa(int32_t i, std::string& komunikat) {
  if (i < 0 || i >= FunkcjeLiniowe.Ilosc) {
    komunikat = "Nie ma funkcji o podanym numerze";
    return;
  }
  FunkcjeLiniowe[i] = EdFunkcjaLiniowa;
  komunikat = "Zmieniono f. kształtu(spadki): nr = " + Nr(i);
}

void UsunKsztaLiniowa(int32_t i, std::string& komunikat) {
  komunikat = Usun(FunkcjeLiniowe, i) ? "Usunięto f. kształtu(spadek): nr = " + Nr(i)
                                      : "Nie ma funkcji o podanym numerze";
}

}  // namespace pelago::kszta
