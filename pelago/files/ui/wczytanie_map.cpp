#include "pelago/files/ui/wczytanie_map.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"

namespace pelago {

namespace {
constexpr const char* kBlad = "Błąd! Sprawdz czy ścieżka do pliku jest poprawna.";
}

TWczytanieMap::TWczytanieMap(QWidget* parent) : QDialog(parent) {
  setWindowTitle("..");
  setModal(true);
  auto* l = new QVBoxLayout(this);
  Strony = new QTabWidget;
  Warstwy = new QWidget;
  PlikDxf = new QWidget;
  Strony->addTab(Warstwy, "Warstwy");
  Strony->addTab(PlikDxf, "Plik dxf");
  l->addWidget(Strony);

  auto* lw = new QVBoxLayout(Warstwy);
  SG_Wa = new plat::StringGrid;
  SG_Wa->SetColCount(4);
  SG_Wa->SetRowCount(2);
  SG_Wa->SetFixedRows(1);
  SG_Wa->SetFixedCols(1);
  SG_Wa->SetColWidths(0, 50);
  SG_Wa->SetColWidths(1, 300);
  SG_Wa->SetColWidths(2, 60);
  SG_Wa->SetColWidths(3, 100);
  SG_Wa->SetCells(1, 0, " Nazwa");
  SG_Wa->SetCells(2, 0, " Kolor");
  SG_Wa->SetCells(3, 0, " Wid");
  lw->addWidget(SG_Wa);
  connect(SG_Wa, &QTableWidget::cellClicked, this, [this](int r, int c) { SG_WaClick(c, r); });

  auto* lp = new QVBoxLayout(PlikDxf);
  auto* przyciski = new QHBoxLayout;
  B_WskazPlik = new QPushButton("Wskaż plik");
  B_PokazWarstwy = new QPushButton("Pokaż warstwy");
  B_PokazObiekty = new QPushButton("Pokaż obiekty");
  B_Wprowadz = new QPushButton("Wprowadź dane");
  for (QPushButton* b : {B_WskazPlik, B_PokazWarstwy, B_PokazObiekty, B_Wprowadz}) przyciski->addWidget(b);
  lp->addLayout(przyciski);
  lp->addWidget(new QLabel("Warstwa (min. 2 znaki)"));
  E_Warstwa = new QLineEdit;
  lp->addWidget(E_Warstwa);
  CB_UsunAktualny = new QCheckBox("Usuń aktualny podklad");
  lp->addWidget(CB_UsunAktualny);
  Podglad = new QPlainTextEdit;
  Podglad->setReadOnly(true);
  lp->addWidget(Podglad);

  auto* dol = new QHBoxLayout;
  B_Powrot = new QPushButton("Zamknij");
  Button1 = new QPushButton("Przerys");
  dol->addWidget(B_Powrot);
  dol->addWidget(Button1);
  l->addLayout(dol);
  connect(B_WskazPlik, &QPushButton::clicked, this, [this] { B_WskazPlikClick(); });
  connect(B_PokazWarstwy, &QPushButton::clicked, this, [this] { B_PokazWarstwyClick(); });
  connect(B_PokazObiekty, &QPushButton::clicked, this, [this] { B_PokazObiektyClick(); });
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, [this] { B_PowrotClick(); });
  connect(Button1, &QPushButton::clicked, this, [this] { Odswiez(); });
}

void TWczytanieMap::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

void TWczytanieMap::FormShow() {
  WypelnijTabeleWarstw();
  Strony->setCurrentWidget(WarstwaPodkladu.empty() ? PlikDxf : Warstwy);
}

void TWczytanieMap::Odswiez() {
  if (Przerysuj) Przerysuj();
}

void TWczytanieMap::Dodaj(const std::string& linia) {
  linie_.push_back(linia);
  QStringList l;
  for (const auto& w : linie_) l << QString::fromStdString(w);
  Podglad->setPlainText(l.join('\n'));
}

void TWczytanieMap::Wyczysc() {
  linie_.clear();
  Podglad->clear();
}

void TWczytanieMap::Blad(const std::string& powod) {
  Wyczysc();
  Dodaj(kBlad);
  if (!powod.empty()) Dodaj(powod);
}

void TWczytanieMap::WypelnijTabeleWarstw() {
  const size_t n = WarstwaPodkladu.size();
  std::vector<int32_t> linie(n, 0), luki(n, 0);
  for (const TMapaLinia& l : LiniaPodkladu)
    if (l.Warstwa >= 0 && static_cast<size_t>(l.Warstwa) < n) ++linie[static_cast<size_t>(l.Warstwa)];
  for (const TMapaLuk& l : LukPodkladu)
    if (l.Warstwa >= 0 && static_cast<size_t>(l.Warstwa) < n) ++luki[static_cast<size_t>(l.Warstwa)];
  SG_Wa->SetRowCount(static_cast<int32_t>(std::max<size_t>(n, 1) + 1));
  for (size_t i = 0; i < n; ++i) {
    const int32_t r = static_cast<int32_t>(i) + 1;
    const TMapaWarstwa& w = WarstwaPodkladu[i];
    SG_Wa->SetCells(0, r, std::to_string(i + 1));
    SG_Wa->SetCells(1, r, w.Nazwa + "  (" + std::to_string(linie[i]) + " linii" + "; " +
                              std::to_string(luki[i]) + " łuków)");
    SG_Wa->SetCells(2, r, "");
    if (QTableWidgetItem* it = SG_Wa->item(r, 2))
      it->setBackground(QColor(plat::GetRValue(w.Kolor), plat::GetGValue(w.Kolor), plat::GetBValue(w.Kolor)));
    SG_Wa->SetCells(3, r, w.Widoczna ? " T" : " N");
  }
}

void TWczytanieMap::SG_WaClick(int32_t kolumna, int32_t wiersz) {
  const int32_t i = wiersz - 1;
  if (i < 0 || i >= static_cast<int32_t>(WarstwaPodkladu.size())) return;
  TMapaWarstwa& w = WarstwaPodkladu[static_cast<size_t>(i)];
  if (kolumna == 2) {
    plat::TColor k = w.Kolor;
    if (plat::Questions().AskColor(k)) w.Kolor = k;
    WypelnijTabeleWarstw();
  } else if (kolumna == 3) {
    w.Widoczna = !w.Widoczna;
    WypelnijTabeleWarstw();
  } else {
    return;
  }
  Odswiez();
}

void TWczytanieMap::B_WskazPlikClick() {
  Wyczysc();
  plat::FileRequest r;
  r.filter = "Plik Dxf  |*.dxf|Wszystkie pliki|*.*";
  r.defaultExt = "dxf";
  std::string p;
  if (!plat::Questions().AskOpenFile(r, p)) return;
  std::error_code ec;
  if (!std::filesystem::exists(p, ec)) {
    Dodaj(" Plik " + p + " nie istnieje!");
    return;
  }
  if (!std::ifstream(p, std::ios::binary).is_open()) {
    Dodaj(" Plik " + p + " zablokowany.");
    Dodaj("        ZAMKNIJ PROGRAM EDYTUJĄCY !!!");
    return;
  }
  setWindowTitle(QString::fromStdString(p));
}

void TWczytanieMap::B_PokazWarstwyClick() {
  std::vector<std::string> w;
  if (!ListaWarstwDXF(windowTitle().toStdString(), w)) {
    Blad();
    return;
  }
  Wyczysc();
  for (const auto& s : w) Dodaj(s);
}

bool TWczytanieMap::FiltrDobry() {
  if (txt::Length(E_Warstwa->text().toStdString()) >= 2) return true;
  Dodaj("");
  Dodaj("Pole warstwa musi zawierać min 2 znaki.");
  return false;
}

void TWczytanieMap::B_PokazObiektyClick() {
  Wyczysc();
  Liczniki = {};
  if (!FiltrDobry()) return;
  std::vector<std::string> linie;
  std::string powod;
  if (!CzytajObiektyDXF(windowTitle().toStdString(), E_Warstwa->text().toStdString(), false, Liczniki, linie,
                        false, &powod)) {
    Blad(powod);
    return;
  }
  std::vector<std::string> w = {"", "Odnaleziono obiekty (spełniające kryteria warstwy):",
                                "Łuków  ....................... " + std::to_string(Liczniki.LukiListowane) + " szt. ",
                                "Linii  ....................... " + std::to_string(Liczniki.LinieListowane) + " szt. ",
                                ""};
  w.insert(w.end(), linie.begin(), linie.end());
  for (const auto& s : w) Dodaj(s);
}

void TWczytanieMap::B_WprowadzClick() {
  Wyczysc();
  Liczniki = {};
  if (!FiltrDobry()) return;
  // "Usuń aktualny podklad": the map's lines and arcs give way to the file's, only when the
  // file is read whole
  std::vector<std::string> linie;
  std::string powod;
  const bool ok = CzytajObiektyDXF(windowTitle().toStdString(), E_Warstwa->text().toStdString(), true,
                                   Liczniki, linie, CB_UsunAktualny->isChecked(), &powod);
  WypelnijTabeleWarstw();
  if (!ok) {
    Blad(powod);
  } else {
    for (const auto& s : linie) Dodaj(s);
  }
  if (WarstwaPodkladu.size() > 1) Strony->setCurrentWidget(Warstwy);
  Odswiez();
}

void TWczytanieMap::B_PowrotClick() {
  hide();
  if (PoZamknieciu) PoZamknieciu();
}

}  // namespace pelago
