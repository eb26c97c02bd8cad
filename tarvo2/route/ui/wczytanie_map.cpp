/*
 * Shows the underlay's layers in a table and reads a DXF file for its layer names, a preview or
 * the import. The window caption holds the path that the readers open; picking a file sets it
 * together with kTrasa.PlikPodkladu. Each of the three reading handlers holds a work guard while
 * it runs, so a second reading cannot start meanwhile, and reports through the preview pane. The
 * table is filled from the global layer, line and arc lists, and is refilled after an import or a
 * change of colour or visibility, which also mark the project as changed.
 */
#include "tarvo2/route/ui/wczytanie_map.h"

#include <QCheckBox>
#include <QFont>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "common/platform/dialogs.h"
#include "common/platform/qt/dialog_bazowy.h"
#include "common/platform/qt/panel_linii.h"
#include "common/platform/qt/praca_formy.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/strings.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/dxf/podklad_dxf.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const char* kZablokowany = "        ZAMKNIJ PROGRAM EDYTUJĄCY !!!";

// Tests for reading alone: a file that another program has open but still lets others read passes.
// The stream closes on return.
bool DaSieOtworzyc(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  return static_cast<bool>(f);
}

// Number of characters (not bytes) of a UTF-8 text.
size_t Znaki(const std::string& s) {
  size_t n = 0;
  // Continuation bytes of UTF-8 have the form 10xxxxxx and are skipped. "łą" is the four bytes C5
  // 82 C4 85, of which C5 and C4 are counted, giving 2.
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

}  // namespace

TWczytanieMap::TWczytanieMap(QWidget* parent) : QDialog(parent) {
  // Plik() returns this caption, so the two dots stand for "no file yet"; showEvent replaces them
  // with a stored path of more than two characters.
  setWindowTitle("..");
  auto* uklad = new QVBoxLayout(this);
  PageControl1 = new QTabWidget(this);
  uklad->addWidget(PageControl1);

  TabSheet1 = new QWidget;
  auto* u1 = new QVBoxLayout(TabSheet1);
  SG_Wa = new plat::StringGrid(TabSheet1);
  SG_Wa->SetColCount(4);
  SG_Wa->SetRowCount(2);
  SG_Wa->SetFixedRows(1);
  SG_Wa->SetFixedCols(1);
  SG_Wa->SetDefaultRowHeight(20);
  SG_Wa->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SG_Wa->setMinimumSize(520, 300);
  SG_Wa->SetColWidths(0, 50);
  SG_Wa->SetColWidths(2, 60);
  SG_Wa->SetColWidths(3, 100);
  // The name column takes what the others leave: 300 px, with 10 px of the 520 kept free.
  SG_Wa->SetColWidths(1, 520 - 50 - 60 - 100 - 10);
  SG_Wa->SetCells(1, 0, " Nazwa");
  SG_Wa->SetCells(2, 0, " Kolor");
  SG_Wa->SetCells(3, 0, " Wid");
  u1->addWidget(SG_Wa);
  PageControl1->addTab(TabSheet1, "Warstwy");

  TabSheet2 = new QWidget;
  auto* u2 = new QVBoxLayout(TabSheet2);
  auto* rzad = new QHBoxLayout;
  B_WskazPlik = new QPushButton("Wskaż plik");
  B_PokazWarstwy = new QPushButton("Pokaż warstwy");
  ST_warstwa = new QLabel("Warstwa (min. 2 znaki)");
  E_Warstwa = new QLineEdit;
  B_PokazObiekty = new QPushButton("Pokaż obiekty");
  rzad->addWidget(B_WskazPlik);
  rzad->addWidget(B_PokazWarstwy);
  rzad->addWidget(ST_warstwa);
  rzad->addWidget(E_Warstwa);
  rzad->addWidget(B_PokazObiekty);
  u2->addLayout(rzad);
  auto* rzad2 = new QHBoxLayout;
  CB_UsunAktualny = new QCheckBox("Usuń aktualny podklad");
  B_Wprowadz = new QPushButton("Wprowadź dane");
  rzad2->addWidget(CB_UsunAktualny);
  rzad2->addStretch();
  rzad2->addWidget(B_Wprowadz);
  u2->addLayout(rzad2);
  Podglad = new plat::TPanelLinii;
  // Courier New bold (or the system's fixed-pitch font), of the pane's size
  QFont f = plat::CzcionkaStalejSzerokosci(QFontInfo(Podglad->font()).pixelSize());
  f.setBold(true);
  Podglad->setFont(f);
  Podglad->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  u2->addWidget(Podglad);
  PageControl1->addTab(TabSheet2, "Plik dxf");

  L_Postep = new QLabel("Wczytywanie podkładu - Proszę czekać!");
  PB_Postep = new QProgressBar;
  uklad->addWidget(L_Postep);
  uklad->addWidget(PB_Postep);
  B_Powrot = new QPushButton("Zamknij");
  auto* dol = new QHBoxLayout;
  dol->addStretch();
  dol->addWidget(B_Powrot);
  uklad->addLayout(dol);
  // Created after the label, the bar and the widgets it is given, since those pointers are null
  // until then. SG_Wa and the reading buttons lie on the pages of PageControl1 and so are covered
  // by it.
  Praca = new plat::TPracaFormy(this, L_Postep, PB_Postep, {PageControl1, B_Powrot});

  connect(B_WskazPlik, &QPushButton::clicked, this, [this] { B_WskazPlikClick(); });
  connect(B_PokazWarstwy, &QPushButton::clicked, this, [this] { B_PokazWarstwyClick(); });
  connect(B_PokazObiekty, &QPushButton::clicked, this, [this] { B_PokazObiektyClick(); });
  connect(B_Wprowadz, &QPushButton::clicked, this, [this] { B_WprowadzClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, [this] { accept(); });
  // Qt reports row then column, while SG_WaClick takes column then row, hence the swap.
  connect(SG_Wa, &QTableWidget::cellClicked, this, [this](int r, int c) { SG_WaClick(c, r); });
}

std::string TWczytanieMap::Plik() const { return windowTitle().toStdString(); }

std::vector<std::string> TWczytanieMap::LiniePodgladu() const {
  // a pane of one empty line reads as an empty one
  if (Podglad->Linie().size() == 1 && Podglad->Linie()[0].empty()) return {};
  return Podglad->Linie();
}

void TWczytanieMap::Pokaz(std::vector<std::string> linie) {
  plat::UstawLinie(Podglad, std::move(linie), Postep(0.6, 1.0));
}

// The stage is set when this is called, not when the returned function first runs, so call it just
// before the stage begins. The returned function holds the dialog's pointer and must not outlive
// it.
dxf::PostepCzytania TWczytanieMap::Postep(double od, double doKonca) {
  Praca->Etap(od, doKonca);
  return [this](size_t przeczytane, size_t wszystkie) { Praca->Postep(przeczytane, wszystkie); };
}

void TWczytanieMap::showEvent(QShowEvent* e) {
  OdswiezWarstwy();
  // An underlay with neither lines nor arcs opens on the file page, even if it has layers.
  PageControl1->setCurrentWidget(LiniePodkladu.empty() && LukiPodkladu.empty() ? TabSheet2 : TabSheet1);
  if (Znaki(kTrasa.PlikPodkladu) > 2) setWindowTitle(Q(kTrasa.PlikPodkladu));
  QDialog::showEvent(e);
}

void TWczytanieMap::OdswiezWarstwy() {
  const auto& w = WarstwyPodkladu;
  std::vector<int32_t> linie(w.size(), 0), luki(w.size(), 0);
  // An element whose layer index is outside the list is left out of the counts; it would otherwise
  // write past the counters.
  for (const auto& l : LiniePodkladu)
    if (l.Warstwa >= 0 && static_cast<size_t>(l.Warstwa) < w.size()) ++linie[static_cast<size_t>(l.Warstwa)];
  for (const auto& l : LukiPodkladu)
    if (l.Warstwa >= 0 && static_cast<size_t>(l.Warstwa) < w.size()) ++luki[static_cast<size_t>(l.Warstwa)];
  // One row more for the header: layer k stands in row k + 1, and SG_WaClick subtracts the 1
  // again.
  SG_Wa->SetRowCount(static_cast<int32_t>(w.size()) + 1);
  for (size_t k = 0; k < w.size(); ++k) {
    const int32_t r = static_cast<int32_t>(k) + 1;
    SG_Wa->SetCells(0, r, std::to_string(k + 1));
    SG_Wa->SetCells(1, r, w[k].Nazwa + "  (" + std::to_string(linie[k]) + " linii" + "; " +
                              std::to_string(luki[k]) + " łuków)");
    SG_Wa->SetCells(2, r, "");
    SG_Wa->SetCells(3, r, w[k].Widoczna ? " T" : " N");
    // the colour cell shows the layer's colour
    if (QTableWidgetItem* it = SG_Wa->item(r, 2)) {
      // The lowest byte is red, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
      const plat::TColor c = w[k].Kolor;
      it->setBackground(QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                               static_cast<int>((c >> 16) & 0xFF)));
    }
  }
}

// Picks the file without reading its contents; the other buttons do that.
void TWczytanieMap::B_WskazPlikClick() {
  if (Praca->Trwa()) return;
  // Cleared before the question, so Cancel leaves an empty pane but keeps the file chosen earlier.
  Podglad->clear();
  plat::FileRequest r;
  r.filter = "Plik Dxf  |*.dxf|Wszystkie pliki|*.*";
  r.defaultExt = "dxf";
  r.initialDir = FolderDialogu(kTrasa.PlikPodkladu);
  std::string plik;
  if (!plat::Questions().AskOpenFile(r, plik)) return;
  // With an error code exists() does not throw; a path that cannot be checked is reported as not
  // existing.
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::path(plik), ec)) {
    Pokaz({" Plik " + plik + " nie istnieje!"});
    return;
  }
  if (DaSieOtworzyc(plik)) {
    // Caption and stored path change together, and only for a file that opens. A locked one leaves
    // the earlier choice in force.
    setWindowTitle(Q(plik));
    kTrasa.PlikPodkladu = plik;
  } else {
    Pokaz({" Plik " + plik + " zablokowany.", kZablokowany});
  }
}

void TWczytanieMap::B_PokazWarstwyClick() {
  // The guard lives to the end of the handler, so it covers both the reading and the filling of
  // the pane.
  const plat::TPracaFormy::Praca praca(*Praca);
  if (!praca.Rozpoczeta()) return;
  Podglad->clear();
  const std::string plik = Plik();
  TWynikCzytaniaPodkladu w = CzytajWarstwyDXF(plik, Postep(0.0, 0.6));
  // Tested before Ok so that a locked file gets its own notice; other failures go to the pane as
  // error and cause.
  if (w.Zablokowany) {
    plat::Questions().AskYesNo(" Plik " + plik + " zablokowany.\r\n" + kZablokowany, "");
    return;
  }
  if (!w.Ok) {
    Pokaz({w.Blad, w.Przyczyna});
    return;
  }
  Pokaz(std::move(w.Lista));
}

bool TWczytanieMap::FiltrPoprawny() {
  // The limit is in characters, not bytes: "ł" takes two bytes but counts as one and is refused.
  if (Znaki(E_Warstwa->text().toStdString()) >= 2) return true;
  Pokaz({"", "Pole warstwa musi zawierać min 2 znaki."});
  return false;
}

void TWczytanieMap::B_PokazObiektyClick() {
  const plat::TPracaFormy::Praca praca(*Praca);
  if (!praca.Rozpoczeta()) return;
  Podglad->clear();
  if (!FiltrPoprawny()) return;
  TWynikCzytaniaPodkladu w =
      CzytajMapeDXF(Plik(), E_Warstwa->text().toStdString(), nullptr, true, Postep(0.0, 0.6));
  if (!w.Ok) {
    Pokaz({w.Blad, w.Przyczyna});
    return;
  }
  std::vector<std::string> l = PodsumowaniePodgladu(w.Liczniki);
  // The counts come first, then the entity list. Its strings are moved, not copied, so w.Lista
  // must not be read afterwards.
  l.insert(l.end(), std::make_move_iterator(w.Lista.begin()), std::make_move_iterator(w.Lista.end()));
  Pokaz(std::move(l));
}

void TWczytanieMap::B_WprowadzClick() {
  {
    // The inner block ends the guard's life before accept() closes the dialog.
    const plat::TPracaFormy::Praca praca(*Praca);
    if (!praca.Rozpoczeta()) return;
    Podglad->clear();
    if (!FiltrPoprawny()) return;
    const TWynikCzytaniaPodkladu w =
        WczytajPodkladDXF(Plik(), E_Warstwa->text().toStdString(), CB_UsunAktualny->isChecked(), Postep(0.0, 1.0));
    if (!w.Ok) {
      // the underlay is kept as it was; the dialog stays open to say why
      Pokaz({w.Blad, w.Przyczyna});
      return;
    }
    // Reached after a successful import alone, so a failed one does not mark the project as
    // changed.
    ProjektZmieniony = 1;
    OdswiezWarstwy();
  }
  accept();
}

void TWczytanieMap::SG_WaClick(int32_t kolumna, int32_t wiersz) {
  // An import can rewrite the layer list, so no layer is touched while a work runs.
  if (Praca->Trwa()) return;
  // Row 0 is the header; row 1 is layer 0.
  if (wiersz < 1 || wiersz > static_cast<int32_t>(WarstwyPodkladu.size())) return;
  WarstwaPodkladu& w = WarstwyPodkladu[static_cast<size_t>(wiersz - 1)];
  if (kolumna == 2) {
    plat::TColor k = w.Kolor;
    // Cancel leaves the colour and the project's changed mark alone.
    if (!plat::Questions().AskColor(k)) return;
    w.Kolor = k;
    ProjektZmieniony = 1;
    OdswiezWarstwy();
  } else if (kolumna == 3) {
    w.Widoczna = !w.Widoczna;
    ProjektZmieniony = 1;
    OdswiezWarstwy();
  }
}

}  // namespace tarvo2
