/*
 * Runs a modal dialog that gathers block placement texts and hands them to blokipp for checking
 * and placing. Two hidden labels carry its state between showings: L_nrBlok holds the block
 * number, with -1 for a new block, and L_Wskaz holds "T" from the start of a point pick. Pokaz
 * resets both and opens the dialog, and showEvent then fills the fields through FormShow.
 * Button1Click closes it for a pick, and PunktWskazany opens it again with the earlier entries
 * kept.
 */
#include "tarvo2/sections/ui/wstaw_blok_pp.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/files/pliki_tekstowe.h"
#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/bloki_pp.h"
#include "tarvo2/core/folder_dialogu.h"

namespace tarvo2 {

namespace {
// Q and S convert through UTF-8 both ways, so Polish letters survive the passage between the
// widgets and std::string.
QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
const char* kFiltr = "Pliki bloków|*.blk|Pliki tekstowe|*.txt|Wszystkie pliki|*.*";
}  // namespace

TWstawBlokPP::TWstawBlokPP(QWidget* parent) : QDialog(parent) {
  setObjectName("WstawBlokPP");
  setWindowTitle(Q("Wstawianie bloków"));
  LB_NazwaBloku = new QListWidget(this);
  LB_NazwaBloku->setObjectName("LB_NazwaBloku");
  LB_NazwaBloku->setSortingEnabled(true);
  L_NazwaBlok = new QLabel("..", this);
  L_NazwaBlok->setObjectName("L_NazwaBlok");
  B_WczytajBlokiLista = new QPushButton(Q("Wczytaj bloki"), this);
  B_WczytajBlokiLista->setObjectName("B_WczytajBlokiLista");
  CB_Grupa = new QComboBox(this);
  CB_Grupa->setObjectName("CB_Grupa");
  CB_Grupa->setVisible(false);
  E_Odc = new QLineEdit(this);
  E_Odc->setObjectName("E_Odc");
  E_Rze = new QLineEdit(this);
  E_Rze->setObjectName("E_Rze");
  Button1 = new QPushButton(Q("Wskaż"), this);
  Button1->setObjectName("Button1");
  CB_sx = new QComboBox(this);
  CB_sy = new QComboBox(this);
  CB_sx->setObjectName("CB_sx");
  CB_sy->setObjectName("CB_sy");
  // Editable because FormShow writes a block's factor with setEditText, which needs an editable
  // box, and so a factor outside this list can be typed.
  for (QComboBox* c : {CB_sx, CB_sy}) {
    c->setEditable(true);
    for (const char* s : {"0,1", "0,2", "0,25", "0,5", "0,75", "1,00", "1,50", "2,00", "5,00",
                          "10,00"})
      c->addItem(s);
  }
  CB_NadRysunkiem = new QCheckBox(Q("Na rysunku przekroju"), this);
  CB_NadRysunkiem->setObjectName("CB_NadRysunkiem");
  CB_NadRysunkiem->setChecked(true);
  B_DZBlok = new QPushButton(Q("Wstaw blok"), this);
  B_DZBlok->setObjectName("B_DZBlok");
  B_POWRot = new QPushButton(Q("Powrót"), this);
  B_POWRot->setObjectName("B_POWRot");
  L_nrBlok = new QLabel("-1", this);
  L_nrBlok->setVisible(false);
  L_Wskaz = new QLabel("N", this);
  L_Wskaz->setVisible(false);

  auto* l = new QHBoxLayout(this);
  auto* lewa = new QVBoxLayout;
  lewa->addWidget(B_WczytajBlokiLista);
  lewa->addWidget(LB_NazwaBloku);
  lewa->addWidget(CB_Grupa);
  l->addLayout(lewa);
  auto* g = new QGridLayout;
  int w = 0;
  g->addWidget(L_NazwaBlok, w++, 0, 1, 2);
  g->addWidget(new QLabel(Q("Odcięta X"), this), w, 0);
  g->addWidget(E_Odc, w++, 1);
  g->addWidget(new QLabel(Q("Rzędna Y"), this), w, 0);
  g->addWidget(E_Rze, w++, 1);
  g->addWidget(Button1, w++, 1);
  g->addWidget(new QLabel(Q("wsp. odcięte X"), this), w, 0);
  g->addWidget(CB_sx, w++, 1);
  g->addWidget(new QLabel(Q("wsp. rzedne Y"), this), w, 0);
  g->addWidget(CB_sy, w++, 1);
  g->addWidget(CB_NadRysunkiem, w++, 0, 1, 2);
  g->addWidget(B_DZBlok, w, 0);
  g->addWidget(B_POWRot, w, 1);
  l->addLayout(g);

  // A click on the item that is already current changes no selection, so it needs its own handler
  // to bring the name back into the label.
  connect(LB_NazwaBloku, &QListWidget::itemClicked,
          [this](QListWidgetItem* i) { L_NazwaBlok->setText(i->text()); });
  // Covers moves by keyboard. Clearing the list can pass a null item, and the name in the label
  // then stays.
  connect(LB_NazwaBloku, &QListWidget::currentItemChanged, [this](QListWidgetItem* i) {
    if (i) L_NazwaBlok->setText(i->text());
  });
  // textActivated comes from a user's choice only, so the setCurrentText call in PokazBlokiPliku
  // does not start this handler again.
  connect(CB_Grupa, &QComboBox::textActivated, [this](const QString& g) {
    if (files::PlikIstnieje(az.PlikBlokPP)) PokazBlokiPliku(az.PlikBlokPP, S(g));
  });
  connect(B_WczytajBlokiLista, &QPushButton::clicked, [this] { B_WczytajBlokiListaClick(); });
  connect(B_DZBlok, &QPushButton::clicked, [this] { B_DZBlokClick(); });
  connect(Button1, &QPushButton::clicked, [this] { Button1Click(); });
  connect(B_POWRot, &QPushButton::clicked, [this] { reject(); });
}

void TWstawBlokPP::showEvent(QShowEvent* e) {
  FormShow();
  QDialog::showEvent(e);
}

// Both labels must be set before exec, since FormShow reads them during the showing. A "T" left by
// an abandoned pick would make it skip loading block nr.
void TWstawBlokPP::Pokaz(int32_t nr) {
  L_Wskaz->setText("N");
  L_nrBlok->setText(Q(txt::IntToStr(nr)));
  exec();
}

// L_Wskaz is still "T" after Button1Click, so FormShow returns at once and does not overwrite
// these two texts, the name or the factors.
void TWstawBlokPP::PunktWskazany(const std::string& odc, const std::string& rze) {
  E_Odc->setText(Q(odc));
  E_Rze->setText(Q(rze));
  exec();
}

void TWstawBlokPP::FormShow() {
  if (L_Wskaz->text() == "T") return;
  const int32_t nr = txt::StrToIntDef(S(L_nrBlok->text()), -1);
  const blokipp::PolaBlokuPP p = blokipp::PolaBloku(nr);
  // The number in the returned record decides, not the one asked for. A new block gets the wide
  // window with the list; a placed one hides the list and the load button.
  const bool nowy = p.NrBloku == -1;
  resize(nowy ? 430 : 200, height());
  L_NazwaBlok->setText(Q(p.Nazwa));
  LB_NazwaBloku->setVisible(nowy);
  B_WczytajBlokiLista->setVisible(nowy);
  E_Odc->setText(Q(p.Odc));
  E_Rze->setText(Q(p.Rze));
  CB_sx->setEditText(Q(p.Sx));
  CB_sy->setEditText(Q(p.Sy));
  CB_NadRysunkiem->setChecked(p.NadRysunkiem);
  if (nowy && files::PlikIstnieje(az.PlikBlokPP))
    PokazBlokiPliku(az.PlikBlokPP, bloki::kWszystkieGrupy);
}

// Many blocks can share a group, so a name already in the box is not added twice.
void TWstawBlokPP::DodajGrupe(const std::string& grupa) {
  if (CB_Grupa->findText(Q(grupa)) < 0) CB_Grupa->addItem(Q(grupa));
}

void TWstawBlokPP::PokazBlokiPliku(const std::string& plik, const std::string& grupa) {
  LB_NazwaBloku->clear();
  std::vector<bloki::WpisPlikuBlokow> bloki;
  std::string blad;
  blokipp::BlokiPlikuPP(plik, bloki, blad);  // a file that is no library (any more) lists nothing
  // Groups are taken from the whole file, not from the filtered names, so the other groups can
  // still be chosen after one is picked.
  for (const auto& b : bloki) DodajGrupe(b.Grupa);
  for (const auto& n : bloki::NazwyBlokowGrupy(bloki, grupa)) LB_NazwaBloku->addItem(Q(n));
  CB_Grupa->setCurrentText(Q(grupa));
  DodajGrupe(bloki::kWszystkieGrupy);
}

void TWstawBlokPP::B_WczytajBlokiListaClick() {
  plat::FileRequest r;
  r.title = "Bloki TARVO";
  r.defaultExt = "blk";
  r.filter = kFiltr;
  r.initialDir = FolderDialogu(az.PlikBlokPP);
  std::string plik;
  if (!plat::Questions().AskOpenFile(r, plik)) return;
  // a file that is no library is refused with the reason: the list and the library stay
  std::vector<bloki::WpisPlikuBlokow> wpisy;
  std::string blad;
  if (!blokipp::BlokiPlikuPP(plik, wpisy, blad)) {
    plat::Questions().ShowMessage(blad);
    return;
  }
  // PokazBlokiPliku only adds groups, so those of the previous library have to be dropped here.
  CB_Grupa->clear();
  CB_Grupa->addItem(Q(bloki::kWszystkieGrupy));
  az.PlikBlokPP = plik;
  PokazBlokiPliku(plik, bloki::kWszystkieGrupy);
}

void TWstawBlokPP::B_DZBlokClick() {
  blokipp::PolaBlokuPP p;
  p.Nazwa = S(L_NazwaBlok->text());
  p.Odc = S(E_Odc->text());
  p.Rze = S(E_Rze->text());
  p.Sx = S(CB_sx->currentText());
  p.Sy = S(CB_sy->currentText());
  p.NadRysunkiem = CB_NadRysunkiem->isChecked();
  p.NrBloku = txt::StrToIntDef(S(L_nrBlok->text()), -1);
  const blokipp::WynikBlokuPP w = blokipp::WstawBlokPP(p);
  // Done whatever the result, so the field shows the level as it stands in p after the call.
  E_Rze->setText(Q(p.Rze));
  if (w.Ok) {
    L_Wskaz->setText("N");
    accept();
  } else {
    plat::Questions().ShowMessage(w.Komunikat);
  }
  // Reached after a refusal too, when the dialog is still open with its texts. The test matters
  // because calling an empty std::function throws.
  if (Przerysuj) Przerysuj();
}

// "T" is set before the dialog closes so that the next showing keeps the entries. The pick mode is
// set after KasujTrybyPP, which could otherwise undo it, and reject ends the modal loop so that
// the view can take the click.
void TWstawBlokPP::Button1Click() {
  L_Wskaz->setText("T");
  ZmienneProg.KasujTrybyPP();
  TrybyPP.TrybWskazaniaPunktu = 1;
  if (Wskaz) Wskaz();
  reject();
}

}  // namespace tarvo2
