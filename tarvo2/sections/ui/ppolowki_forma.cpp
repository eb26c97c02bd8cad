/*
 * Edits one half of a cross-section in a three-row grid, previews it, and stores it by name in the
 * file wlPP.NazwaPlikuPolowek. Work on the grid goes through a StringTable copy handed to the
 * polowki functions and put back with FromTable. RysujPolowke is the usual path after a change: it
 * checks the grid, which may rewrite cells, then draws the section or the error text. nazwy_ holds
 * the names in the file, and wFormie_ holds the half as last loaded or saved; comparing the form
 * with it tells whether something is unsaved.
 */
#include "tarvo2/sections/ui/ppolowki_forma.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "common/platform/kopie_danych.h"
#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/strings.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/plik_polowek.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }
std::string S(const QString& s) { return s.toUtf8().toStdString(); }
// Windows virtual-key codes, the form in which the grid's onKeyUp hands over the key.
constexpr uint16_t kVkReturn = 0x0D;
constexpr uint16_t kVkEscape = 0x1B;
constexpr uint16_t kVkF4 = 0x73;
}  // namespace

TfPPolowki::TfPPolowki(QWidget* parent) : QDialog(parent) {
  setObjectName("fPPolowki");
  auto* glowny = new QVBoxLayout(this);
  auto* grupa = new QGroupBox(Q("DEFINICJA POŁÓWKI PRZEKROJU POPRZECZNEGO"), this);
  // The row labels stand in a column of their own whose rows take the grid's row heights (set
  // again whenever the form is shown, the grid's font may have changed), so each label lines up
  // with its grid row.
  auto* gl = new QHBoxLayout(grupa);
  auto* etykiety = new QVBoxLayout;
  // Kept as a member because UlozEtykietyWierszy changes its top margin later.
  ukladEtykiet_ = etykiety;
  etykiety->setContentsMargins(0, 0, 0, 0);
  etykiety->setSpacing(0);
  for (const char* t : {"DŁUGOŚĆ:", "SPADEK:", "WARSTWA:"}) {
    auto* l = new QLabel(Q(t), grupa);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    etykiety->addWidget(l);
    EtykietyWierszy.push_back(l);
  }
  // The stretch takes up spare height, so that the labels stay packed at the top next to their
  // rows.
  etykiety->addStretch(1);
  gl->addLayout(etykiety);
  pol = new plat::StringGrid(grupa);
  pol->setObjectName("pol");
  pol->SetColCount(polowki::kKolumnSiatki);
  // The three rows correspond to the three labels above: length, slope, layer.
  pol->SetRowCount(3);
  pol->SetFixedCols(0);
  pol->SetFixedRows(0);
  pol->SetEditing(true);
  gl->addWidget(pol, 1, Qt::AlignTop);
  // Must follow the row count, since it measures the grid's rows.
  UlozEtykietyWierszy();
  glowny->addWidget(grupa);

  auto* wiersz = new QHBoxLayout;
  wiersz->addWidget(new QLabel(Q("NAZWA POŁÓWKI:")));
  E_NazwaPolowki = new QLineEdit(this);
  wiersz->addWidget(E_NazwaPolowki);
  Zapisano = new QLabel(Q("..."), this);
  wiersz->addWidget(Zapisano);
  CB_PokazKlik = new QCheckBox(Q("Pokaż klik"), this);
  CB_PokazKlik->setChecked(true);
  wiersz->addWidget(CB_PokazKlik);
  glowny->addLayout(wiersz);

  auto* srodek = new QHBoxLayout;
  L_Polowki = new QListWidget(this);
  srodek->addWidget(L_Polowki, 1);
  Schemat = new plat::PaintBox(this);
  Schemat->setMinimumSize(400, 200);
  srodek->addWidget(Schemat, 3);
  glowny->addLayout(srodek);

  auto* zmiana = new QHBoxLayout;
  zmiana->addWidget(new QLabel(Q("Z ...")));
  E_ZmienZ = new QLineEdit(this);
  zmiana->addWidget(E_ZmienZ);
  zmiana->addWidget(new QLabel(Q("Na ...")));
  E_ZmienNA = new QLineEdit(this);
  zmiana->addWidget(E_ZmienNA);
  CB_Dlugosc = new QCheckBox(Q("Długość"), this);
  CB_Spadek = new QCheckBox(Q("Spadek"), this);
  CB_Warstwa = new QCheckBox(Q("Warstwa"), this);
  zmiana->addWidget(CB_Dlugosc);
  zmiana->addWidget(CB_Spadek);
  zmiana->addWidget(CB_Warstwa);
  Zmien = new QPushButton(Q("Zmiana"), this);
  Zmien->setAutoDefault(false);
  zmiana->addWidget(Zmien);
  glowny->addLayout(zmiana);

  auto* przyciski = new QHBoxLayout;
  // no button is the default: Enter in the name or the replacement fields presses none of them
  // (the grid takes Enter itself, to redraw)
  auto przycisk = [&](const char* tekst) {
    auto* b = new QPushButton(Q(tekst), this);
    b->setAutoDefault(false);
    przyciski->addWidget(b);
    return b;
  };
  BZapiszPolowke = przycisk("Zapisz ->");
  BPrzerys = przycisk("Przerys F4");
  BWyczyscWpisy = przycisk("Nowa połówka");
  UsunPolowke = przycisk("Usuń połówkę");
  B_NowyPlikPolowek = przycisk("Nowy plik połówek");
  B_ZmienPlik = przycisk("Wskaż plik połówek");
  B_Nawierzchnie = przycisk("Nawierzchnie");
  B_ListaNaw = przycisk("Lista nawierzchnie");
  BPowrot = przycisk("Powrót");
  glowny->addLayout(przyciski);

  PMPolowki = new QMenu(this);
  Wstawkolumn1 = PMPolowki->addAction(Q("Wstaw kolumnę"));
  Wstawkolumn1->setShortcut(QKeySequence("Ctrl+W"));
  Usukolumn1 = PMPolowki->addAction(Q("Usuń kolumnę"));
  Usukolumn1->setShortcut(QKeySequence("Ctrl+Q"));
  PMPolowki->addSeparator();
  Nowapowka1 = PMPolowki->addAction(Q("Nowa połówka"));
  Nowapowka1->setShortcut(QKeySequence("Ctrl+N"));
  Zapisz1 = PMPolowki->addAction(Q("Zapisz"));
  Zapisz1->setShortcut(QKeySequence("Ctrl+Z"));
  PMPolowki->addSeparator();
  auto* lista = PMPolowki->addAction(Q("Lista nawierzchni"));
  auto* podglad = PMPolowki->addAction(Q("Pokaż podglad nawierzchni"));
  PMPolowki->addSeparator();
  auto* pomniejsz = PMPolowki->addAction(Q("Pomniejsz"));
  pomniejsz->setShortcut(QKeySequence("Ctrl+O"));
  auto* powieksz = PMPolowki->addAction(Q("Powiększ"));
  powieksz->setShortcut(QKeySequence("Ctrl+P"));
  PMPolowki->addSeparator();
  auto* reset = PMPolowki->addAction(Q("RESET"));
  // Takes a pointer to the hook member rather than the hook itself, so a function assigned after
  // construction is found at the click, and an unset one does nothing.
  auto hak = [this](QAction* a, std::function<void()> TfPPolowki::*h) {
    connect(a, &QAction::triggered, this, [this, h] {
      if (this->*h) (this->*h)();
    });
  };
  hak(podglad, &TfPPolowki::PodgladNawierzchni);
  hak(pomniejsz, &TfPPolowki::Pomniejsz);
  hak(powieksz, &TfPPolowki::Powieksz);
  hak(reset, &TfPPolowki::Reset);
  // Adding the actions to the grid makes their shortcuts work while the menu is closed. The
  // context limits them to the grid and its cell editors, so Ctrl+Z in the name field does not
  // save the half. The loop must come after the last addAction, or later entries would be left
  // out.
  for (QAction* a : PMPolowki->actions()) {
    a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    pol->addAction(a);
  }
  pol->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pol, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PMPolowki->popup(pol->viewport()->mapToGlobal(p)); });

  connect(Wstawkolumn1, &QAction::triggered, this, [this] { Wstawkolumn1Click(); });
  connect(Usukolumn1, &QAction::triggered, this, [this] { Usukolumn1Click(); });
  connect(Nowapowka1, &QAction::triggered, this, [this] { BWyczyscWpisyClick(); });
  connect(Zapisz1, &QAction::triggered, this, [this] { BZapiszPolowkeClick(); });
  connect(lista, &QAction::triggered, this, [this] {
    if (ListaNawierzchni) ListaNawierzchni();
    RysujPolowke(-1);
  });
  connect(BZapiszPolowke, &QPushButton::clicked, this, [this] { BZapiszPolowkeClick(); });
  connect(BPrzerys, &QPushButton::clicked, this, [this] { BPrzerysClick(); });
  connect(BWyczyscWpisy, &QPushButton::clicked, this, [this] { BWyczyscWpisyClick(); });
  connect(UsunPolowke, &QPushButton::clicked, this, [this] { UsunPolowkeClick(); });
  connect(Zmien, &QPushButton::clicked, this, [this] { ZmienClick(); });
  connect(B_NowyPlikPolowek, &QPushButton::clicked, this, [this] { B_NowyPlikPolowekClick(); });
  connect(B_ZmienPlik, &QPushButton::clicked, this, [this] { B_ZmienPlikClick(); });
  connect(B_Nawierzchnie, &QPushButton::clicked, this, [this] {
    if (OtworzNawierzchnie) OtworzNawierzchnie();
    RysujPolowke(-1);
  });
  connect(B_ListaNaw, &QPushButton::clicked, this, [this] {
    if (ListaNawierzchni) ListaNawierzchni();
  });
  connect(BPowrot, &QPushButton::clicked, this, [this] { BPowrotClick(); });
  connect(L_Polowki, &QListWidget::itemClicked, this, [this] { L_PolowkiClick(); });
  connect(pol, &QTableWidget::cellClicked, this, [this] { polClick(); });
  pol->onKeyUp = [this](uint16_t& key, plat::ShiftState) { polKeyUp(key); };
  // Repeats the last check's message at each repaint, at the same place where RysujPolowke writes
  // it.
  Schemat->onPaint = [this] {
    if (!komunikatSchematu_.empty()) {
      Schemat->BitmapCanvas().TextOut(5, 5, komunikatSchematu_);
    }
  };
  UstawTytul();
}

// The title shows the current file's path, so it has to be set again whenever that path changes.
void TfPPolowki::UstawTytul() { setWindowTitle(Q(wlPP.NazwaPlikuPolowek)); }

void TfPPolowki::OdswiezListe() {
  L_Polowki->clear();
  // The list shows the names sorted while nazwy_ stays as it was, so a list row is no index into
  // nazwy_; the two are matched by name.
  for (const std::string& n : polowki::PosortujNazwy(nazwy_)) L_Polowki->addItem(Q(n));
  ZaznaczBiezaca();
}

void TfPPolowki::UstawNazwyPolowek(std::vector<std::string> nazwy) {
  nazwy_ = std::move(nazwy);
  OdswiezListe();
}

void TfPPolowki::ZaznaczBiezaca() {
  L_Polowki->clearSelection();
  // Both the selection and the current row are dropped, as UsunPolowkeClick looks at both. Setting
  // the row from code raises no itemClicked, so marking a half does not load it.
  L_Polowki->setCurrentRow(-1);
  const std::string nazwa = S(E_NazwaPolowki->text());
  if (nazwa.empty()) return;
  for (int i = 0; i < L_Polowki->count(); ++i) {
    if (S(L_Polowki->item(i)->text()) == nazwa) {
      L_Polowki->setCurrentRow(i);
      break;
    }
  }
}

// The check works on a copy and may change its cells, so the grid is refilled whether or not it
// passed. A pass empties komunikatSchematu_, which also stops onPaint from writing an old error.
polowki::WynikSprawdzeniaPolowki TfPPolowki::SprawdzPolowke() {
  plat::StringTable t = pol->ToTable();
  const polowki::WynikSprawdzeniaPolowki w = polowki::SprawdzPolowke(t);
  pol->FromTable(t);
  komunikatSchematu_ = w.Ok ? std::string() : w.Komunikat;
  return w;
}

void TfPPolowki::RysujPolowke(int32_t kolumna) {
  const polowki::WynikSprawdzeniaPolowki w = SprawdzPolowke();
  auto& c = Schemat->BitmapCanvas();
  c.Fill(plat::clWhite);
  // The grid is read again here so that the drawing uses the cells as the check left them. Callers
  // pass the clicked column, or -1 when there is none.
  if (w.Ok && RysujSchemat) RysujSchemat(c, polowki::WierszeSiatki(pol->ToTable()), kolumna);
  if (!w.Ok) c.TextOut(5, 5, w.Komunikat);
  Schemat->ShowBitmap();
}

void TfPPolowki::WyczyscPolowke() {
  plat::StringTable t = pol->ToTable();
  // The function wants a name to clear, but the real one is in the edit field and is cleared
  // separately.
  std::string nazwa;
  polowki::WyczyscPolowke(t, nazwa);
  pol->FromTable(t);
  E_NazwaPolowki->clear();
  komunikatSchematu_.clear();
  Schemat->BitmapCanvas().Fill(plat::clWhite);
  // With an empty reference the blank form counts as having nothing to save. The file and the list
  // of names are not touched.
  wFormie_ = polowki::PolowkaPliku{};
}

polowki::PolowkaPliku TfPPolowki::Biezaca() const {
  polowki::PolowkaPliku p;
  p.Nazwa = S(E_NazwaPolowki->text());
  // The rows take the form they have for saving, and wFormie_ is filled through this same method,
  // so both sides of the comparison in Niezapisana are alike.
  p.Wiersze = polowki::WierszeDoZapisu(polowki::WierszeSiatki(pol->ToTable()));
  return p;
}

bool TfPPolowki::Niezapisana() const {
  const polowki::PolowkaPliku p = Biezaca();
  // A form with neither name nor rows has nothing to save, even if a half was loaded and then
  // emptied by hand.
  if (p.Nazwa.empty() && p.Wiersze.empty()) return false;
  return !(p == wFormie_);
}

// Returns true at once when nothing is unsaved; otherwise the user is asked, and the lambda does
// the saving if it is wanted.
bool TfPPolowki::ZapytajONiezapisanej() {
  if (!Niezapisana()) return true;
  const std::string nazwa = S(E_NazwaPolowki->text());
  return plat::ZapytajOEdycji(
      (nazwa.empty() ? std::string("Połówka bez nazwy") : "Połówka - " + txt::Excerpt(nazwa) + " -") +
          " nie została zapisana w pliku połówek! ZAPISAĆ",
      "Tarvo. Pytanie?", [this] {
        BZapiszPolowkeClick();
        // BZapiszPolowkeClick returns no result, so success is read from the form: a save that
        // worked has renewed wFormie_.
        if (!Niezapisana()) return true;
        // the failed check is written on the preview, which is not in sight now
        if (!komunikatSchematu_.empty())
          plat::Questions().ShowMessage("Połówka nie została zapisana. " + komunikatSchematu_);
        return false;
      });
}

void TfPPolowki::ProjektZastapiony() {
  WyczyscPolowke();
  Zapisano->setText(Q("..."));
  UstawTytul();
  // Comes after the name is cleared, so it removes the mark from the list. The names themselves
  // are replaced through UstawNazwyPolowek.
  ZaznaczBiezaca();
}

void TfPPolowki::UlozEtykietyWierszy() {
  // The grid's frame above the first row, then one label per row at that row's height; the
  // grid keeps exactly its three rows and the scroll bar in view.
  const int ramka = pol->frameWidth();
  ukladEtykiet_->setContentsMargins(0, ramka, 0, 0);
  // The frame counts twice, above and below. With a frame of 1, rows of 30 and a scroll bar of 16
  // the labels start at 1 and the grid gets 2 + 90 + 16 = 108 pixels.
  int wysokosc = 2 * ramka;
  for (int r = 0; r < static_cast<int>(EtykietyWierszy.size()) && r < pol->rowCount(); ++r) {
    EtykietyWierszy[static_cast<size_t>(r)]->setFixedHeight(pol->rowHeight(r));
    wysokosc += pol->rowHeight(r);
  }
  pol->setFixedHeight(wysokosc + pol->horizontalScrollBar()->sizeHint().height());
}

void TfPPolowki::showEvent(QShowEvent* e) {
  // Done before the base class handles the event, so the heights fit the present font.
  UlozEtykietyWierszy();
  QDialog::showEvent(e);
  UstawTytul();
  // Drawing includes the check, so showing the form can already rewrite cells or display an error.
  RysujPolowke(-1);
}

void TfPPolowki::BPrzerysClick() { RysujPolowke(-1); }

void TfPPolowki::BZapiszPolowkeClick() {
  const polowki::WynikSprawdzeniaPolowki s = SprawdzPolowke();
  // Shows the outcome of the check on the preview; the rows to save are read only after this, in
  // the form the check gave them.
  RysujPolowke(-1);
  polowki::PolowkaPliku p;
  p.Nazwa = S(E_NazwaPolowki->text());
  p.Wiersze = polowki::WierszeSiatki(pol->ToTable());
  bool zapisano = false;
  const polowki::WynikPliku w =
      polowki::ZapiszPolowke(wlPP.NazwaPlikuPolowek, s.Ok != 0, p, nazwy_, zapisano);
  if (!w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  if (zapisano) {
    Zapisano->setText(Q(polowki::kZapisana));
    // From here on Niezapisana answers false until the grid or the name changes.
    wFormie_ = Biezaca();
    OdswiezListe();
  }
}

void TfPPolowki::UsunPolowkeClick() {
  QListWidgetItem* it = L_Polowki->currentItem();
  // Qt can keep a current item that is not selected; requiring both prevents deleting a half the
  // user does not see marked.
  if (it == nullptr || !it->isSelected()) {
    plat::Questions().ShowMessage("Nie wskazano polowki do usunięcia");
    RysujPolowke(-1);
    return;
  }
  const std::string nazwa = S(it->text());
  if (plat::IsYes(plat::Questions().AskYesNo("Usuwanie polowki " + nazwa + ". Kontynuowac?", ""))) {
    const polowki::WynikPliku w = polowki::UsunPolowkeZPliku(wlPP.NazwaPlikuPolowek, nazwa);
    // The list changes only after the file did, so a failed deletion leaves the name visible. The
    // half standing in the form is not cleared.
    if (w.Ok) {
      // One entry of the name leaves the list (the file loses every half of that name).
      const auto i = std::find(nazwy_.begin(), nazwy_.end(), nazwa);
      if (i != nazwy_.end()) nazwy_.erase(i);
      OdswiezListe();
    } else if (!w.Komunikat.empty()) {
      plat::Questions().ShowMessage(w.Komunikat);
    }
  }
  RysujPolowke(-1);
}

void TfPPolowki::B_NowyPlikPolowekClick() {
  plat::FileRequest r;
  r.title = "Nowy plik połówek";
  r.filter = "Pliki połówek|*.pol";
  r.defaultExt = "pol";
  r.initialDir = FolderDialogu(wlPP.NazwaPlikuPolowek);
  std::string sciezka;
  if (!plat::Questions().AskSaveFile(r, sciezka)) return;
  bool utworzono = false;
  const polowki::WynikPliku w = polowki::NowyPlikPoPytaniu(sciezka, utworzono);
  if (!w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
  // A message alone does not decide; only a file that was really created becomes the current one.
  if (!utworzono) return;
  polowki::UstawPlikPolowek(sciezka);
  UstawTytul();
  // The form is cleared before the list is emptied, because refreshing the list looks up the name
  // in the edit field.
  WyczyscPolowke();
  UstawNazwyPolowek({});
}

void TfPPolowki::B_ZmienPlikClick() {
  plat::FileRequest r;
  r.title = "Wskaż plik połówek";
  r.filter = "Pliki połówek|*.pol";
  r.initialDir = FolderDialogu(wlPP.NazwaPlikuPolowek);
  std::string sciezka;
  if (!plat::Questions().AskOpenFile(r, sciezka)) return;
  // the file is read first: a file that is none keeps the current file and the list
  std::vector<std::string> nowe;
  const polowki::WynikPliku w = polowki::SprawdzPlikPolowek(sciezka, &nowe);
  if (!w.Ok) {
    plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  polowki::UstawPlikPolowek(sciezka);
  UstawTytul();
  // Unlike with a new file, the grid and the name stay, so a half of the same name in the chosen
  // file becomes marked in the list.
  UstawNazwyPolowek(std::move(nowe));
}

void TfPPolowki::L_PolowkiClick() {
  QListWidgetItem* it = L_Polowki->currentItem();
  if (it == nullptr) return;
  polowki::PolowkaPliku p;
  // The half is read into a local first, so a failed read leaves the form as it was.
  const polowki::WynikPliku w = polowki::WczytajPolowke(wlPP.NazwaPlikuPolowek, S(it->text()), p);
  if (!w.Ok) {
    if (!w.Komunikat.empty()) plat::Questions().ShowMessage(w.Komunikat);
    return;
  }
  WyczyscPolowke();
  plat::StringTable t = pol->ToTable();
  polowki::UstawWierszeSiatki(t, p.Wiersze);
  pol->FromTable(t);
  E_NazwaPolowki->setText(Q(p.Nazwa));
  // A half just loaded is marked neither as saved nor as unsaved.
  Zapisano->setText(QString());
  // Has to run before wFormie_ is taken: the check may rewrite cells, and an earlier copy would
  // make an untouched half look changed.
  RysujPolowke(-1);
  wFormie_ = Biezaca();  // as the check wrote it
}

void TfPPolowki::BWyczyscWpisyClick() {
  plat::StringTable t = pol->ToTable();
  std::string nazwa = S(E_NazwaPolowki->text());
  // A false answer leaves the form as it is. The table and the name are only copies, so the
  // clearing itself is left to WyczyscPolowke.
  if (!polowki::NowaPolowka(t, nazwa)) return;
  WyczyscPolowke();
}

void TfPPolowki::Wstawkolumn1Click() {
  plat::StringTable t = pol->ToTable();
  polowki::WstawKolumne(t);
  pol->FromTable(t);
}

void TfPPolowki::Usukolumn1Click() {
  plat::StringTable t = pol->ToTable();
  // The grid is refilled only if a column was really removed.
  if (polowki::UsunKolumne(t)) pol->FromTable(t);
}

void TfPPolowki::ZmienClick() {
  plat::StringTable t = pol->ToTable();
  std::string z = S(E_ZmienZ->text()), na = S(E_ZmienNA->text());
  const bool ok = polowki::ZmienTeksty(t, z, na, CB_Dlugosc->isChecked(),
                                       CB_Spadek->isChecked(), CB_Warstwa->isChecked());
  // Both texts go back to their fields even when nothing was replaced, so any change ZmienTeksty
  // made to them can be seen.
  E_ZmienZ->setText(Q(z));
  E_ZmienNA->setText(Q(na));
  if (!ok) return;
  pol->FromTable(t);
  // Only the label changes here; the preview keeps the old drawing until the next RysujPolowke,
  // for example by F4.
  Zapisano->setText(Q(polowki::kNiezapisana));
}

void TfPPolowki::polClick() {
  // With the box unchecked a click only moves in the grid, and neither the check nor the drawing
  // runs.
  if (CB_PokazKlik->isChecked()) RysujPolowke(pol->Col());
}

void TfPPolowki::polKeyUp(uint16_t key) {
  // Any released key sets the label, cursor keys included. It is only a hint: whether there is
  // something to save is decided by Niezapisana from the contents.
  Zapisano->setText(Q(polowki::kNiezapisana));
  if (key == kVkF4) {
    RysujPolowke(-1);
  } else if (key == kVkEscape) {
    close();
  } else if (key == kVkReturn) {
    // Enter draws with the current column passed on, while F4 draws with -1.
    RysujPolowke(pol->Col());
  }
}

void TfPPolowki::BPowrotClick() { close(); }

}  // namespace tarvo2
