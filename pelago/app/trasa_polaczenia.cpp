#include "pelago/app/trasa_polaczenia.h"

#include <QObject>
#include <string>

#include "pelago/app/form1.h"
#include "pelago/app/polecenia.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/trasa_tabela.h"
#include "pelago/road/trasa_warstwy.h"
#include "pelago/core/niweleta_obl.h"
#include "pelago/road/niw_xyro.h"
#include "pelago/road/niw_xy.h"
#include "pelago/road/ui/niw_xy_form.h"
#include "pelago/road/ui/niw_xyro_form.h"
#include "pelago/road/ui/trasa_form.h"

namespace pelago::app {

namespace {

TfTrasa* okno = nullptr;
TENiwNN* oknoNN = nullptr;
TENiwXY* oknoXY = nullptr;
TForm1* glowne = nullptr;

void PolecenieTrasa(const SlowoPolecenia& s, std::string& komunikat) {
  if (s.slowo != "TRA" && s.slowo != "TRASA") return;
  if (!okno || !glowne) return;
  komunikat = "Menadzer trasa współrzędne, parametry.";
  glowne->Komunikat(komunikat);
  okno->exec();
  wlpro.rTrasa = 1;
  glowne->UstawPrzyciskiWarstw();
}

void PolecenieProfileTarvo(const SlowoPolecenia& s, std::string& komunikat) {
  if (!okno) return;
  if (s.slowo == "LNIW" || s.p5 == "LNIW(") {
    const std::string nazwa =
        s.slowo == "LNIW" ? std::string() : Funkcje.TekstWNawiasie(Polecenia().TekstPolecenia);
    okno->WczytajGNiwTARVO(nazwa, komunikat);
  } else if (s.slowo == "LNXYRO") {
    okno->WczytajNXYROTARVO(komunikat);
  } else if (s.slowo == "LNXY") {
    okno->WczytajNXYTARVO(komunikat);
  }
}

// EDN, EDN(n): the XYRO profile n (from 1) in its editor.
void PolecenieEDN(const SlowoPolecenia& s, std::string& komunikat) {
  if (!oknoNN) return;
  int32_t n = 1;
  if (s.slowo != "EDN") {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajLiczbe(Polecenia().TekstPolecenia, w);
    if (!w.ok) {
      komunikat = w.blad;
      return;
    }
    n = static_cast<int32_t>(w.x);
  }
  if (n < 1 || n > NiweletyXYRO.Ilosc) {
    komunikat = "Brak niwelety o podanym numerze nr=" + std::to_string(n) +
                "   (użyj polecenia dnn - dodaj niw. XYRO)";
    return;
  }
  WybierzNiweleteXYRO(NiweletyXYRO[n - 1].Nazwa);
  oknoNN->WypelnijTabele();
  oknoNN->exec();
}

// DNN, DNC(name): a new XYRO profile in its editor.
void PolecenieDNN(std::string& komunikat) {
  if (!oknoNN) return;
  const std::string nazwa = Funkcje.TekstWNawiasie(Polecenia().TekstPolecenia);
  if (!EdytorNiwNN().DodajNiweleteXYRO(nazwa, -1).Ok) {
    komunikat = "Anulowano dodawanie niwelety.";
    return;
  }
  WybierzNiweleteXYRO(NiweletyXYRO[NiweletyXYRO.Ilosc - 1].Nazwa);
  oknoNN->WypelnijTabele();
  oknoNN->exec();
}

// EDX, EDX(n): the XY profile n (from 1) in its editor.
void PolecenieEDX(const SlowoPolecenia& s, std::string& komunikat) {
  if (!oknoXY) return;
  int32_t n = 1;
  if (s.slowo != "EDX") {
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajLiczbe(Polecenia().TekstPolecenia, w);
    if (!w.ok) {
      komunikat = w.blad;
      return;
    }
    n = static_cast<int32_t>(w.x);
  }
  if (n < 1 || n > NiweletyXY.Ilosc) {
    komunikat = "Brak niwelety o podanym numerze nr=" + std::to_string(n) +
                "   (użyj polecenia dnx - dodaj niw. XY)";
    return;
  }
  WybierzNiweleteXY(NiweletyXY[n - 1].Nazwa);
  oknoXY->WypelnijTabele();
  EdytorNiwXY().PrzygotujPodglad();
  EdytorNiwXY().ObliczZakres();
  oknoXY->exec();
}

// DNX, DNX(name): a new XY profile in its editor.
void PolecenieDNX(std::string& komunikat) {
  if (!oknoXY) return;
  const std::string nazwa = Funkcje.TekstWNawiasie(Polecenia().TekstPolecenia);
  if (!EdytorNiwXY().DodajNiweleteXY(nazwa, -1).Ok) {
    komunikat = "Anulowano dodawanie niwelety.";
    return;
  }
  WybierzNiweleteXY(NiweletyXY[NiweletyXY.Ilosc - 1].Nazwa);
  oknoXY->WypelnijTabele();
  oknoXY->exec();
  komunikat = "Dodano niweletę XY " + NiweletyXY[NiweletyXY.Ilosc - 1].Nazwa;
}

void PolecenieProfile(const SlowoPolecenia& s, std::string& komunikat) {
  if (s.slowo == "EDN" || s.p4 == "EDN(")
    PolecenieEDN(s, komunikat);
  else if (s.slowo == "DNN" || s.p4 == "DNC(")
    PolecenieDNN(komunikat);
  else if (s.slowo == "EDX" || s.p4 == "EDX(")
    PolecenieEDX(s, komunikat);
  else if (s.slowo == "DNX" || s.p4 == "DNX(")
    PolecenieDNX(komunikat);
}

}  // namespace

TfTrasa* OknoTrasy() { return okno; }
TENiwNN* OknoNiwelety() { return oknoNN; }
TENiwXY* OknoNiweletyXY() { return oknoXY; }

void UtworzOknaTrasy(TForm1& f) {
  okno = new TfTrasa(&f);
  oknoNN = new TENiwNN(&f);
  oknoXY = new TENiwXY(&f);
  glowne = &f;
  TPolaczeniaTfTrasa& p = PolaczeniaTfTrasa();
  p.Przerysuj = [&f] { f.Przerysuj(); };
  p.UsunZaznaczenie = [&f] { f.UsunZaznaczenie(); };
  // the vertex dialog of a double-clicked row is not part of this program yet
  p.PokazZalom = nullptr;
  ZainstalujWarstwyTrasy();
  QObject::connect(&f, &QObject::destroyed, [] {
    PolaczeniaTfTrasa() = {};
    WarstwyTrasy() = {};
    okno = nullptr;
    oknoNN = nullptr;
    oknoXY = nullptr;
    EdytorNiwXY().Przerysuj = nullptr;
    glowne = nullptr;
    EdytorNiwNN().Przerysuj = nullptr;
  });
  TPolecenia& pol = Polecenia();
  if (pol.ZnaneSlowo("TRA")) return;  // the interpreter outlives a window: registered once
  pol.Rejestruj(GrupaPolecen::Trasa, PolecenieTrasa, {"TRA", "TRASA"});
  pol.Rejestruj(GrupaPolecen::Dane, PolecenieProfileTarvo, {"LNIW", "LNIW(", "LNXYRO", "LNXY"});
  pol.Rejestruj(GrupaPolecen::Trasa, PolecenieProfile, {"EDN", "EDN(", "DNN", "DNC(", "EDX", "EDX(", "DNX", "DNX("});
}

}  // namespace pelago::app
