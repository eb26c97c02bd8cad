/*
 * Builds a dialog that works with block definitions from two sources. For a block file,
 * Button1Click checks the chosen file and PokazBlokiPliku fills the group box and the name list;
 * plik_ keeps the path, so a later group choice can read the same file again. For the library
 * text, Button2Click shows DefinicjeBlokowN line by line and lists its block names. The name
 * selected in that second list is passed to the check and delete handlers, which append the
 * returned text to RE_Pomoc.
 */
#include "tarvo2/profile/ui/wstaw_blok_n.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "common/platform/dialogs.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/dxf/bloki.h"
#include "tarvo2/profile/bloki_n.h"
#include "tarvo2/core/folder_dialogu.h"
#include "tarvo2/core/ustawienia_stan.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
// With no current row the result is an empty string, so the handlers need no null test of their
// own.
std::string Wybrany(const QListWidget* l) {
  return l->currentItem() ? S(l->currentItem()->text()) : std::string();
}
}  // namespace

TWstawBlokN::TWstawBlokN(QWidget* parent) : QDialog(parent) {
  setObjectName("WstawBlokN");
  setWindowTitle(Q("Bloki niweleta"));
  RE_Pomoc = new QPlainTextEdit(this);
  RE_Pomoc->setObjectName("RE_Pomoc");
  RE_Pomoc->setReadOnly(true);
  LB_NazwaBlokuCzytaj = new QListWidget(this);
  LB_NazwaBlokuCzytaj->setObjectName("LB_NazwaBlokuCzytaj");
  // Sorting means that row numbers do not follow the order of the definitions, so the code passes
  // on a row's text, never its index.
  LB_NazwaBlokuCzytaj->setSortingEnabled(true);
  Button1 = new QPushButton(Q("Odczyt z pliku"), this);
  Button1->setObjectName("Button1");
  CB_Grupa = new QComboBox(this);
  CB_Grupa->setObjectName("CB_Grupa");
  Button2 = new QPushButton(Q("defblokiN"), this);
  Button2->setObjectName("Button2");
  LB_NazwaBlokiPlik = new QListWidget(this);
  LB_NazwaBlokiPlik->setObjectName("LB_NazwaBlokiPlik");
  LB_NazwaBlokiPlik->setSortingEnabled(true);
  B_SprawdzWpisBloku = new QPushButton(Q("SprawdzWpisBloku"), this);
  B_SprawdzWpisBloku->setObjectName("B_SprawdzWpisBloku");
  B_DefBlokiNLiniaUsun = new QPushButton(Q("DefBlokiNLiniaUsun"), this);
  B_DefBlokiNLiniaUsun->setObjectName("B_DefBlokiNLiniaUsun");

  auto* v = new QVBoxLayout(this);
  auto* g = new QGridLayout;
  g->addWidget(Button1, 0, 0);
  g->addWidget(CB_Grupa, 1, 0);
  g->addWidget(LB_NazwaBlokiPlik, 2, 0);
  g->addWidget(Button2, 0, 1);
  g->addWidget(LB_NazwaBlokuCzytaj, 2, 1);
  g->addWidget(B_SprawdzWpisBloku, 0, 2);
  g->addWidget(B_DefBlokiNLiniaUsun, 1, 2);
  v->addLayout(g);
  v->addWidget(RE_Pomoc);
  resize(640, 480);

  connect(Button1, &QPushButton::clicked, [this] { Button1Click(); });
  connect(Button2, &QPushButton::clicked, [this] { Button2Click(); });
  connect(B_SprawdzWpisBloku, &QPushButton::clicked, [this] { B_SprawdzWpisBlokuClick(); });
  connect(B_DefBlokiNLiniaUsun, &QPushButton::clicked, [this] { B_DefBlokiNLiniaUsunClick(); });
  // textActivated fires only when the user picks an entry, so setCurrentText inside
  // PokazBlokiPliku cannot call it again.
  connect(CB_Grupa, &QComboBox::textActivated, [this](const QString& g) {
    if (!plik_.empty()) PokazBlokiPliku(plik_, S(g));
  });
}

void TWstawBlokN::DodajGrupe(const std::string& grupa) {
  if (CB_Grupa->findText(Q(grupa)) < 0) CB_Grupa->addItem(Q(grupa));
}

// Groups are only added here; emptying the box for another file is left to Button1Click.
void TWstawBlokN::PokazBlokiPliku(const std::string& plik, const std::string& grupa) {
  plik_ = plik;
  LB_NazwaBlokiPlik->clear();
  std::vector<std::string> linie;
  std::string blad;
  if (bloki::CzytajPlikBlokow(plik, linie, blad)) {
    const auto b = bloki::BlokiPliku(linie);
    for (const auto& w : b) DodajGrupe(w.Grupa);
    for (const auto& n : bloki::NazwyBlokowGrupy(b, grupa)) LB_NazwaBlokiPlik->addItem(Q(n));
  }
  // The box is not editable, so this selects the group only if it is already an entry.
  CB_Grupa->setCurrentText(Q(grupa));
}

void TWstawBlokN::Button1Click() {
  plat::FileRequest r;
  r.title = "Bloki TARVO";
  r.defaultExt = "blk";
  r.filter = "Pliki bloków|*.blk|Pliki tekstowe|*.txt|Wszystkie pliki|*.*";
  r.initialDir = FolderDialogu(tarvo2::az.PlikBlokN);
  std::string plik;
  if (!plat::Questions().AskOpenFile(r, plik)) return;
  // a file that is no library is refused with the reason: the list and the file stay
  std::vector<std::string> linie;
  std::string blad;
  // This first read is only a check; PokazBlokiPliku reads the file again to fill the lists.
  if (!bloki::CzytajPlikBlokow(plik, linie, blad)) {
    plat::Questions().ShowMessage(blad);
    return;
  }
  CB_Grupa->clear();
  CB_Grupa->addItem(Q(bloki::kWszystkieGrupy));
  PokazBlokiPliku(plik, bloki::kWszystkieGrupy);
}

// Both views are snapshots: later changes to the definitions show after the next call.
void TWstawBlokN::Button2Click() {
  RE_Pomoc->clear();
  for (const auto& l : blokin::LinieDefinicji()) RE_Pomoc->appendPlainText(Q(l));
  LB_NazwaBlokuCzytaj->clear();
  for (const auto& n : bloki::NazwyBlokowTekstu(DefinicjeBlokowN))
    LB_NazwaBlokuCzytaj->addItem(Q(n));
}

void TWstawBlokN::B_SprawdzWpisBlokuClick() {
  RE_Pomoc->appendPlainText(Q(blokin::SprawdzWpisBloku(Wybrany(LB_NazwaBlokuCzytaj))));
}

void TWstawBlokN::B_DefBlokiNLiniaUsunClick() {
  RE_Pomoc->appendPlainText(Q(blokin::UsunDefinicjeBloku(Wybrany(LB_NazwaBlokuCzytaj))));
}

}  // namespace tarvo2
