/*
 * Runs the dialog that reads lines and arcs from a DXF file into the underlay map and edits the
 * colour and visibility of the map's layers. Choosing a file only checks it and stores its path in
 * the window title, and the list, preview and import steps read the path from there. Each of these
 * steps holds a work guard on Praca until it returns, gives the reading the first 0.6 of the
 * progress bar and the filling of Podglad the rest. The layer table is a copy of the global
 * underlay lists, so it is filled again after each change to them.
 */
#include "pelago/files/ui/wczytanie_map.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <utility>

#include "common/platform/dialogs.h"
#include "common/text/strings.h"

namespace pelago {

TWczytanieMap::TWczytanieMap(QWidget* parent) : QDialog(parent) {
  // The title doubles as storage for the chosen DXF path. It stays ".." until B_WskazPlikClick
  // accepts a file, and the reading handlers pass it on as the file name.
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
  // The signal gives row then column, while SG_WaClick takes column then row, hence the swap.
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
  Podglad = new plat::TPanelLinii;
  lp->addWidget(Podglad);

  L_Postep = new QLabel("Wczytywanie mapy - Proszę czekać!");
  PB_Postep = new QProgressBar;
  l->addWidget(L_Postep);
  l->addWidget(PB_Postep);
  auto* dol = new QHBoxLayout;
  B_Powrot = new QPushButton("Zamknij");
  Button1 = new QPushButton("Przerys");
  dol->addWidget(B_Powrot);
  dol->addWidget(Button1);
  l->addLayout(dol);
  // Praca takes pointers to these widgets, so it can be made only after all of them exist.
  Praca = new plat::TPracaFormy(this, L_Postep, PB_Postep, {Strony, B_Powrot, Button1});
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

// Called at each showing, so the table follows map changes made while the dialog was closed. With
// no layers yet it opens on the file page, otherwise on the layer page.
void TWczytanieMap::FormShow() {
  WypelnijTabeleWarstw();
  Strony->setCurrentWidget(WarstwaPodkladu.empty() ? PlikDxf : Warstwy);
}

void TWczytanieMap::Odswiez() {
  if (Przerysuj) Przerysuj();
}

void TWczytanieMap::Pokaz(std::vector<std::string> linie) {
  // Building the Postep argument already moves Praca to the 0.6 to 1.0 stage, before the first
  // line is set.
  plat::UstawLinie(Podglad, std::move(linie), Postep(0.6, 1.0));
}

// The stage is switched at the call itself, not at the first progress report, so call this just
// before the work it measures. The returned function captures this and must not outlive the
// dialog.
dxf::PostepCzytania TWczytanieMap::Postep(double od, double doKonca) {
  Praca->Etap(od, doKonca);
  return [this](size_t przeczytane, size_t wszystkie) { Praca->Postep(przeczytane, wszystkie); };
}

// Counts lines and arcs per layer in one pass over each list, then writes one row per layer. An
// entity whose layer index is outside the list is left out of the counts.
void TWczytanieMap::WypelnijTabeleWarstw() {
  const size_t n = WarstwaPodkladu.size();
  std::vector<int32_t> linie(n, 0), luki(n, 0);
  for (const TMapaLinia& l : LiniaPodkladu)
    if (l.Warstwa >= 0 && static_cast<size_t>(l.Warstwa) < n) ++linie[static_cast<size_t>(l.Warstwa)];
  for (const TMapaLuk& l : LukPodkladu)
    if (l.Warstwa >= 0 && static_cast<size_t>(l.Warstwa) < n) ++luki[static_cast<size_t>(l.Warstwa)];
  // One header row plus at least one data row: 3 layers give 4 rows, no layers give 2.
  SG_Wa->SetRowCount(static_cast<int32_t>(std::max<size_t>(n, 1) + 1));
  for (size_t i = 0; i < n; ++i) {
    const int32_t r = static_cast<int32_t>(i) + 1;
    const TMapaWarstwa& w = WarstwaPodkladu[i];
    SG_Wa->SetCells(0, r, std::to_string(i + 1));
    SG_Wa->SetCells(1, r, w.Nazwa + "  (" + std::to_string(linie[i]) + " linii" + "; " +
                              std::to_string(luki[i]) + " łuków)");
    SG_Wa->SetCells(2, r, "");
    // QTableWidget returns null for a cell without an item, so the colour is set only where there
    // is one.
    if (QTableWidgetItem* it = SG_Wa->item(r, 2))
      it->setBackground(QColor(plat::GetRValue(w.Kolor), plat::GetGValue(w.Kolor), plat::GetBValue(w.Kolor)));
    SG_Wa->SetCells(3, r, w.Widoczna ? " T" : " N");
  }
}

// Table row 1 is layer 0, so a click on the header gives -1 and is dropped. Only the colour and
// visibility columns act; a click elsewhere returns before the redraw.
void TWczytanieMap::SG_WaClick(int32_t kolumna, int32_t wiersz) {
  const int32_t i = wiersz - 1;
  if (Praca->Trwa()) return;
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
  if (Praca->Trwa()) return;
  Podglad->clear();
  plat::FileRequest r;
  r.filter = "Plik Dxf  |*.dxf|Wszystkie pliki|*.*";
  r.defaultExt = "dxf";
  std::string p;
  if (!plat::Questions().AskOpenFile(r, p)) return;
  // With the error_code overload a path that cannot be examined counts as not existing instead of
  // throwing.
  std::error_code ec;
  if (!std::filesystem::exists(p, ec)) {
    Pokaz({" Plik " + p + " nie istnieje!"});
    return;
  }
  // The stream is a temporary, closed again at the end of the condition, so this test holds no
  // handle on the file.
  if (!std::ifstream(p, std::ios::binary).is_open()) {
    Pokaz({" Plik " + p + " zablokowany.", "        ZAMKNIJ PROGRAM EDYTUJĄCY !!!"});
    return;
  }
  // Reached only when both checks passed; after a cancel or a refusal the previously chosen path
  // stays in use.
  setWindowTitle(QString::fromStdString(p));
}

void TWczytanieMap::B_PokazWarstwyClick() {
  // The guard lives until the handler returns, so the filling of Podglad by Pokaz still counts as
  // work in progress.
  const plat::TPracaFormy::Praca praca(*Praca);
  if (!praca.Rozpoczeta()) return;
  Podglad->clear();
  std::vector<std::string> w;
  std::string blad;
  if (!ListaWarstwDXF(windowTitle().toStdString(), w, blad, Postep(0.0, 0.6))) {
    Pokaz({blad});
    return;
  }
  Pokaz(std::move(w));
}

// Shows the message itself, so callers just return on false.
bool TWczytanieMap::FiltrDobry() {
  if (txt::Length(E_Warstwa->text().toStdString()) >= 2) return true;
  Pokaz({"", "Pole warstwa musi zawierać min 2 znaki."});
  return false;
}

void TWczytanieMap::B_PokazObiektyClick() {
  const plat::TPracaFormy::Praca praca(*Praca);
  if (!praca.Rozpoczeta()) return;
  Podglad->clear();
  // Cleared before the filter check, so a refused filter leaves zero counts and not those of the
  // previous run.
  Liczniki = {};
  if (!FiltrDobry()) return;
  std::vector<std::string> linie;
  std::string blad;
  if (!CzytajObiektyDXF(windowTitle().toStdString(), E_Warstwa->text().toStdString(), false, Liczniki, linie,
                        blad, Postep(0.0, 0.6))) {
    Pokaz({blad});
    return;
  }
  // the summary goes before the entities' lines
  linie.insert(linie.begin(), {"", "Odnaleziono obiekty (spełniające kryteria warstwy):",
                               "Łuków  ....................... " + std::to_string(Liczniki.LukiListowane) + " szt. ",
                               "Linii  ....................... " + std::to_string(Liczniki.LinieListowane) + " szt. ",
                               ""});
  Pokaz(std::move(linie));
}

void TWczytanieMap::B_WprowadzClick() {
  const plat::TPracaFormy::Praca praca(*Praca);
  if (!praca.Rozpoczeta()) return;
  Podglad->clear();
  Liczniki = {};
  if (!FiltrDobry()) return;
  std::vector<std::string> linie;
  std::string blad;
  // a refused file leaves the map in use as it was
  const bool ok = WprowadzMapeDXF(windowTitle().toStdString(), E_Warstwa->text().toStdString(),
                                  CB_UsunAktualny->isChecked(), Liczniki, linie, blad, Postep(0.0, 0.6));
  // The table is filled again before the result is known to be good; after a refusal it just shows
  // the unchanged map.
  WypelnijTabeleWarstw();
  // On failure the error replaces whatever lines were gathered.
  if (!ok) linie = {blad};
  Pokaz(std::move(linie));
  if (WarstwaPodkladu.size() > 1) Strony->setCurrentWidget(Warstwy);
  Odswiez();
}

void TWczytanieMap::B_PowrotClick() {
  // Closing by this button is refused while a reading runs, as its progress function still uses
  // the dialog.
  if (Praca->Trwa()) return;
  hide();
  if (PoZamknieciu) PoZamknieciu();
}

}  // namespace pelago
