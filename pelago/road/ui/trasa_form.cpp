/*
 * Adds the imports to the shared route form: route points from DXF descriptions or from one
 * polyline, and a route or grade lines from TARVO files. The DXF imports read and check the file
 * first, then empty the current route and write the points into Tabela, between DoTabeli and
 * ZTabeli, which carry values from the widgets to the table and back. The TARVO route import
 * replaces the route through the pliki routines, then refills the table, calculates and redraws.
 * The grade line imports leave the table alone and work on the global grade line lists.
 */
#include "pelago/road/ui/trasa_form.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/strings.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/trasa_obl.h"
#include "pelago/core/trasa_rysuj.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/eksport.h"
#include "pelago/files/porty_plikow.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/trasa_import.h"

namespace pelago {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst) {
  auto* b = new QPushButton(QString::fromUtf8(tekst), rodzic);
  b->setObjectName(nazwa);
  return b;
}

// Binary mode keeps the bytes as they are on disk. False means the file could not be opened; an
// empty file returns true with bajty empty.
bool CzytajPlik(const std::string& sciezka, std::string& bajty) {
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) return false;
  bajty.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool WybierzDXF(std::string& sciezka) {
  plat::FileRequest r;
  r.title = "Otwórz";
  r.filter = "Plik Dxf  |*.dxf|Wszystkie pliki|*.*";
  r.defaultExt = "dxf";
  return plat::Questions().AskOpenFile(r, sciezka);
}

// Uses the redraw hook when one is set and otherwise calls RysujTrase directly; the text it puts
// in k is not shown.
void Przerysuj() {
  if (PolaczeniaTfTrasa().Przerysuj) {
    PolaczeniaTfTrasa().Przerysuj();
  } else {
    std::string k;
    RysujTrase(k);
  }
}

// Before a DXF import: the vertex list and the computed list are emptied.
void OproznijTrase() {
  ZalomyDane.clear();
  ZalomyTrasy.Oproznij();
  // The count and both flags must fall together with the lists, or the settings would go on
  // describing a route that is gone.
  DaneUstawieniaTrasy.IloscZalomow = 0;
  DaneUstawieniaTrasy.TrasaPoprawna = 0;
  DaneUstawieniaTrasy.TrasaAktualna = 0;
}

}  // namespace

bool WybierzPlikTARVO(std::string& sciezka) {
  plat::FileRequest r;
  r.title = "Otwórz";
  r.filter = "Pliki TARVO 2.X.X.X|*.tvr|Pliki TARVO 1.X.X.X|*.niw|Wszystkie pliki|*.*";
  r.defaultExt = "*.tvr";
  return plat::Questions().AskOpenFile(r, sciezka);
}

// Picks the name under which a main grade line is stored. A name shorter than 3 is replaced by one
// made from the file name with its extension: "a.tvr" gives "NiwZ_a.tvr". Each match met while
// walking the list adds a "2": with "Os1" followed by "Os12" in the list, a requested "Os1"
// becomes "Os12" and then "Os122".
std::string NazwaNiweletyGlownej(const std::string& nazwa, const std::string& sciezka) {
  std::string n = nazwa;
  if (txt::Length(n) < 3) n = "NiwZ_" + std::filesystem::path(sciezka).filename().string();
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i)
    if (NiweletyXYRO[i].Nazwa == n) n += "2";
  return n;
}

namespace {

trasa::TWygladFormyTrasy Wyglad() {
  trasa::TWygladFormyTrasy w;
  w.Spadki = {"-3", "-2,5", "-2", "-1,5", "-1", "-0,5", "0", "0,5", "1", "1,5", "2", "2,5", "3"};
  w.ParametryB = {"2,00", "2,25", "2,50", "2,75", "3,00", "3,25", "3,50",
                  "3,75", "4,00", "5", "6", "7", "8"};
  w.PodpisV = "V [km/h]";
  w.PodpisP = "p";
  w.TytulKryteriow = "Parametr A klotoidy";
  w.Zero = "0,00";
  w.SzerokoscNaglowkow = 2;
  w.PodpisZamknij = "Zamknij";
  w.Przewijanie = true;
  TDaneUstawieniaTrasy& d = DaneUstawieniaTrasy;
  // The slot index is the condition number less one: slot 2 points to WarunekW3, slot 7 to
  // WarunekW8. Slots 0, 1 and 6 have no byte behind them and stay null. The others point straight
  // into DaneUstawieniaTrasy, so a write through them changes the settings themselves.
  uint8_t* przelaczniki[8] = {nullptr,       nullptr,       &d.WarunekW3, &d.WarunekW4,
                              &d.WarunekW5, &d.WarunekW6, nullptr,       &d.WarunekW8};
  for (int i = 0; i < 8; ++i) w.Przelaczniki[i] = przelaczniki[i];
  return w;
}

}  // namespace

TfTrasa::TfTrasa(QWidget* parent) : trasa::TfTrasaBaza(Tabela, Wyglad(), parent) {
  auto* dxf = new QGroupBox(QString::fromUtf8("Import"), this);
  auto* gd = new QGridLayout(dxf);
  OtworzDxf = Przycisk(dxf, "OtworzDxf", "Wczytaj dane z DXF r14/r2000");
  B_OdczytPOLYLINE = Przycisk(dxf, "B_OdczytPOLYLINE", "Polilinia");
  CB_WyborWarstwy = new QCheckBox("warstwa?", dxf);
  CB_WyborWarstwy->setObjectName("CB_WyborWarstwy");
  auto* dokladnosc = new QGroupBox(QString::fromUtf8("Dokładność"), dxf);
  auto* hd = new QHBoxLayout(dokladnosc);
  miejsc2 = new QRadioButton(" 2 ", dokladnosc);
  miejsc2->setObjectName("miejsc2");
  miejsc3 = new QRadioButton(" 3 miejsca", dokladnosc);
  miejsc3->setObjectName("miejsc3");
  // The two radio buttons exclude each other because they share the dokladnosc parent. Three
  // places is the starting choice, and DoTabeli passes it on.
  miejsc3->setChecked(true);
  hd->addWidget(miejsc2);
  hd->addWidget(miejsc3);
  Button1 = Przycisk(dxf, "Button1", "Wczytaj trasę z pliku Tarvo");
  gd->addWidget(OtworzDxf, 0, 0, 1, 2);
  gd->addWidget(B_OdczytPOLYLINE, 1, 0);
  gd->addWidget(CB_WyborWarstwy, 1, 1);
  gd->addWidget(dokladnosc, 2, 0, 1, 2);
  gd->addWidget(Button1, 3, 0, 1, 2);
  Panel()->addWidget(dxf);

  UlozPrzyciski();
  Button2 = Przycisk(this, "Button2", "Oblicz");
  // Hidden from the user, but still connected below, so a click sent from code runs the
  // calculation.
  Button2->setVisible(false);

  connect(Button2, &QPushButton::clicked, this, [] { OblTrasa.ObliczTrase(); });
  connect(OtworzDxf, &QPushButton::clicked, this, &TfTrasa::OtworzDxfClick);
  connect(B_OdczytPOLYLINE, &QPushButton::clicked, this, &TfTrasa::B_OdczytPOLYLINEClick);
  connect(Button1, &QPushButton::clicked, this, &TfTrasa::Button1Click);

  // The layer question is a replaceable function, so the import can be given a layer without a
  // dialog. OK with an empty text keeps the name passed in; Cancel returns false and the import
  // stops.
  PytanieWarstwa = [this](std::string& warstwa) {
    bool ok = false;
    const QString t = QInputDialog::getText(this, QString::fromUtf8("Warstwa"),
                                            QString::fromUtf8("Podaj nazwę warstwy z polilinią."),
                                            QLineEdit::Normal, Q(warstwa), &ok);
    if (ok && !t.isEmpty()) warstwa = S(t);
    return ok;
  };
  ZTabeli();
  UstawRozmiarCzcionki(12);
  ZTabeli();
}

// Adds the accuracy choice to what the base form collects. It has to run before
// WpiszPunktyDoTabeli, which is given TrzyMiejsca.
void TfTrasa::DoTabeli() {
  trasa::TfTrasaBaza::DoTabeli();
  Tabela.TrzyMiejsca = miejsc3->isChecked();
}

// ---- imports -----------------------------------------------------------------------------------

void TfTrasa::OtworzDxfClick() {
  std::string sciezka;
  if (!WybierzDXF(sciezka)) return;
  ImportujOpisyDXF(sciezka);
}

void TfTrasa::ImportujOpisyDXF(const std::string& sciezka) {
  if (!PlikDostepny(sciezka)) {
    // Either answer ends the import; the question serves to show why the file cannot be used.
    plat::Questions().AskYesNo(KomunikatBlokady(sciezka), "Tarvo. Pytanie?");
    return;
  }
  std::string bajty;
  if (!CzytajPlik(sciezka, bajty)) return;
  const TWynikImportuDXF w = WczytajOpisyDXF(bajty, sciezka);
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  // Everything that can stop the import is behind this point, so a blocked, unreadable or rejected
  // file leaves the route as it was. DoTabeli comes first because ZTabeli at the end shows the
  // table again, and typed values not yet collected would be lost.
  DoTabeli();
  OproznijTrase();
  WpiszPunktyDoTabeli(Tabela.SG_Wsp, w.Punkty, Tabela.TrzyMiejsca);
  ZTabeli();
}

void TfTrasa::B_OdczytPOLYLINEClick() {
  std::string sciezka;
  // A chosen path that does not exist ends the command without a message.
  if (!WybierzDXF(sciezka) || !std::filesystem::exists(sciezka)) return;
  ImportujPolilinieDXF(sciezka);
}

void TfTrasa::ImportujPolilinieDXF(const std::string& sciezka) {
  if (!PlikDostepny(sciezka)) {
    plat::Questions().AskYesNo(KomunikatBlokady(sciezka), "Tarvo. Pytanie?");
    return;
  }
  // This layer is used when the box is not ticked; otherwise it is the text first offered in the
  // question.
  std::string warstwa = "TT__TrasaOpis";
  if (CB_WyborWarstwy->isChecked()) {
    // Calling an empty std::function throws, so an unset question counts as a cancelled one.
    if (!PytanieWarstwa || !PytanieWarstwa(warstwa)) return;
  }
  std::string bajty;
  if (!CzytajPlik(sciezka, bajty)) return;
  // Exactly one polyline is accepted, since its vertices become the single point list of the
  // route; none, or two and more, stop with a message.
  const int32_t n = LiczPolilinie(bajty, warstwa);
  if (n == 0) {
    plat::Questions().ShowMessage("Nie znaleziono polilinii na warstwie " + warstwa);
    return;
  }
  if (n > 1) {
    plat::Questions().ShowMessage(" Na warstwie " + warstwa + " jest więcej niż jedna polilinia.");
    return;
  }
  const TWynikImportuDXF w = WczytajPolilinieDXF(bajty, warstwa);
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  // The report is replaced before the test for points, so the log of this file can be read even
  // when it gave none and the route stays unchanged.
  OknoRaportu().Wyczysc();
  for (const std::string& l : w.Log) OknoRaportu().Dodaj(l);
  if (w.Punkty.empty()) return;
  DoTabeli();
  OproznijTrase();
  WpiszPunktyDoTabeli(Tabela.SG_Wsp, w.Punkty, Tabela.TrzyMiejsca);
  ZTabeli();
}

void TfTrasa::Button1Click() {
  // the summary of a file read is in the message pane already; its refusal is written here
  std::string komunikat;
  // A cancelled choice fills komunikat too, but it is not printed; other callers can still use
  // that text.
  if (WczytajTrasaTARVO(komunikat) == WynikWczytaniaTrasy::Odrzucona) pliki::Komunikat(komunikat);
}

// Fills komunikat for all three results, so the caller decides by the returned value whether to
// show it.
TfTrasa::WynikWczytaniaTrasy TfTrasa::WczytajTrasaTARVO(std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych trasy.";
    return WynikWczytaniaTrasy::Anulowana;
  }
  std::string m;
  if (!pliki::ZastapTraseZPliku(sciezka, m)) {
    komunikat = m;
    return WynikWczytaniaTrasy::Odrzucona;
  }
  // The order matters: the table is filled from the data just loaded, the route is calculated from
  // it, and the drawing comes last so that it shows the new result.
  WypelnijTabele();
  OblTrasa.ObliczTrase();
  Przerysuj();
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajTrasaTARVO");
  komunikat = "Wczytano dane trasy z pliku : " + sciezka;
  return WynikWczytaniaTrasy::Wczytana;
}

void TfTrasa::WczytajGNiwTARVO(const std::string& nazwa, std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych niwelety.";
    return;
  }
  // The name is settled before reading because the file routine stores the line under it.
  const std::string n = NazwaNiweletyGlownej(nazwa, sciezka);
  std::string m;
  if (!pliki::WczytajGNiwTVR(sciezka, n, m)) {
    komunikat = m;
    return;
  }
  // Takes the final name, which may differ from the requested one, so that wlGen refers to the
  // line just read; the message below reports the same name.
  wlGen.Tekst = n;
  Przerysuj();
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajGNiwTARVO");
  komunikat = "Wczytano dane niwelety głównej z pliku : " + sciezka + " jako " + n;
}

void TfTrasa::WczytajNXYROTARVO(std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych niwelety.";
    return;
  }
  // The reader writes komunikat itself, on success as well as on failure, since no text is set
  // here after it. A failed read returns before Dodaj, so the list gains no entry.
  if (!pliki::WczytajNNiwTVR(sciezka, komunikat)) return;
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajNXYROTARVO");
  NiweletyXYRO.Dodaj(NiweletaXYROBiezaca);
}

// Follows the same steps as WczytajNXYROTARVO, but with its own reader, current line and list.
// Neither of the two redraws, unlike WczytajGNiwTARVO.
void TfTrasa::WczytajNXYTARVO(std::string& komunikat) {
  std::string sciezka;
  if (!WybierzPlikTARVO(sciezka)) {
    komunikat = "Anulowano wczytanie danych niwelety.";
    return;
  }
  if (!pliki::WczytajDNiwTVR(sciezka, komunikat)) return;
  ZmienneProg.ZerowanieDanych("P", "TfTrasa.WczytajNXYTARVO");
  NiweletyXY.Dodaj(NiweletaXYBiezaca);
}

}  // namespace pelago
