/*
 * Builds the XYRO profile editor window and forwards its buttons, menus and combo boxes to the
 * editor object E, which holds the panel values, the view and the status texts. The usual path of
 * a command is DoModelu, the editor's handler, then ZModelu, which refills the grid, title,
 * chooser and status. The profiles live in the shared NiweletyXYRO, with NrNiweletyXYRO as the
 * current index. Mouse picks arrive in WskazaniePunktu, where the mode chosen in the preview menu
 * decides what happens.
 */
#include "pelago/road/ui/niw_xyro_form.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <chrono>
#include <random>
#include <tuple>

#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/niweleta_raporty.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"

namespace pelago {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The base class builds the shared widgets from this description before the body runs, so the body
// can pick up wyborNiwelety_, wprowadz_, wartosciPanelu_ and przyciskiListy_. The order of the
// captions and buttons listed here matters: the body and StrzalkaPanelu address them by index.
TENiwNN::TENiwNN(QWidget* parent)
    : TFormaNiwelety(EdytorNiwNN(),
                     {"ENiwNN",
                      "Edytor niwelety XYRO",
                      "CB_NazwaNN",
                      {"Pik=", "Rze.=", "R.="},
                      "B_Close",
                      {{"B_DodajNN", "Nowa niw."},
                       {"B_ZmienNazweNN", "Zmień nazwę"},
                       {"B_UsunNN", "Usuń"},
                       {"B_GenTerenTG", "Generuj Teren"}},
                      {"B_Wprowadz", "Wprowadź (wyjscie)"},
                      true},
                     parent),
      E(EdytorNiwNN()) {
  CB_NazwaNN = wyborNiwelety_;
  const int32_t h = 12 + 8;
  const int32_t szer[5] = {static_cast<int32_t>(1.5 * h), 4 * h, 4 * h, 3 * h, 3 * h};
  int32_t suma = 0;
  for (int k = 0; k < 5; ++k) {
    SG_Niw->SetColWidths(k, szer[k]);
    suma += szer[k];
  }
  SG_Niw->setMinimumWidth(suma + 27);
  B_Wprowadz = wprowadz_;
  QFont f = B_Wprowadz->font();
  f.setBold(true);
  B_Wprowadz->setFont(f);
  P_Narzedzia = new QWidget(this);
  P_Narzedzia->setObjectName("P_Narzedzia");
  auto* narz = new QHBoxLayout(P_Narzedzia);
  narz->setContentsMargins(0, 0, 0, 0);
  E_dh = new QLineEdit(QStringLiteral("0,01"), P_Narzedzia);
  E_dh->setObjectName("E_dh");
  E_dh->setMaximumWidth(60);
  B_RzePlus = Przycisk(P_Narzedzia, "B_RzePlus", "rze+", false);
  B_RzeMinus = Przycisk(P_Narzedzia, "B_RzeMinus", "rze-", false);
  B_GenNiwel = Przycisk(P_Narzedzia, "B_GenNiwel", "Gen. niweletę ", false);
  narz->addWidget(E_dh);
  narz->addWidget(B_RzePlus);
  narz->addWidget(B_RzeMinus);
  narz->addWidget(B_GenNiwel);
  P_Narzedzia->setVisible(false);
  prawa_->addWidget(P_Narzedzia);

  // grid menu
  Menu_NiwXYRO = new QMenu(this);
  const auto akcja = [this](QMenu* m, const char* nazwa, const char* tekst, std::function<void()> f) {
    Akcja(m, nazwa, tekst, std::move(f));
  };
  const auto naSiatce = [this](std::function<void()> f) { return NaSiatce(std::move(f), false); };
  akcja(Menu_NiwXYRO, "WstawWierszGNiw", "Wstaw wiersz", naSiatce([this] { E.WstawWierszGNiwClick(); }));
  akcja(Menu_NiwXYRO, "UsunWierszGNiw", "Usuń wiersz", naSiatce([this] { E.UsunWierszGNiwClick(); }));
  akcja(Menu_NiwXYRO, "WstawSchowekGNiw", "Wstaw schowek (kolumna)",
        naSiatce([this] { E.WstawSchowek(plat::ClipboardText()); }));
  // DoModelu comes first so that the text includes what was just typed into the grid, and the
  // report window is emptied so that lines of an earlier report do not stay in front.
  akcja(Menu_NiwXYRO, "PrzepiszDoTekstuGNiw", "Przepisz dane do tekstu", [this] {
    DoModelu();
    OknoRaportu().Wyczysc();
    for (const std::string& l : E.PrzepiszDoTekstu()) OknoRaportu().Dodaj(l);
    OknoRaportu().Pokaz();
  });
  akcja(Menu_NiwXYRO, "Zmieskale1", "Zmień skale", [this] { Zmieskale1Click(); });
  akcja(Menu_NiwXYRO, "Zrbkopiniweletyponazw1", "Zrób kopię niwelety po nazwą ...",
        [this] { E.Zrbkopiniweletyponazw1Click(); });
  akcja(Menu_NiwXYRO, "InfoniweletyXYRO1", "Info niwelety XYRO", [] {
    RaportListaNiwelet();
    OknoRaportu().Pokaz();
  });
  akcja(Menu_NiwXYRO, "Zmienkolorniwelety1", "Zmien kolor niwelety", [this] {
    E.Zmienkolorniwelety1Click();
    StatusBar1->setText(Q(E.Status1));
  });
  akcja(Menu_NiwXYRO, "SprawdzWpisyGNiw", "Sprawdź poprawność wpisów",
        naSiatce([this] { E.SprawdzWpisyGNiwClick(); }));
  connect(SG_Niw, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Menu_NiwXYRO->popup(SG_Niw->viewport()->mapToGlobal(p)); });
  // preview menu
  akcja(MenuZoom, "Rezygnuj1", "Rezygnuj", [this] {
    E.WylaczTryby();
    P_Klik->setVisible(false);
    RysujPodglad();
  });
  AkcjaTrybu(MenuZoom, "Dodajpunktpanel1", "Wskaż dodawanie punkt (panel)", Tryb::Dodaj);
  AkcjaTrybu(MenuZoom, "Edytujpunktpanel1", "Wskaż edycja punkt (panel)", Tryb::Edytuj);
  AkcjaTrybu(MenuZoom, "Wskausuwaniepunktu1", "Wskaż usuwanie punktu", Tryb::Usun);
  AkcjeWidoku(MenuZoom);
  akcja(MenuZoom, "Powiksz1", "Powiększ", [this] {
    // A smaller z magnifies. The two steps are not exact inverses: 0.9 * 1.1 = 0.99, so one step
    // in and one step out leaves z one percent lower.
    E.Widok.z *= 0.9;
    RysujPodglad();
  });
  akcja(MenuZoom, "Pomniejsz1", "Pomniejsz", [this] {
    E.Widok.z *= 1.1;
    RysujPodglad();
  });

  // the point panel's menu
  L_R = wartosciPanelu_[2];
  B_Close = zamknijPanel_;
  PM_Klik = new QMenu(this);
  akcja(PM_Klik, "RzednaniweletydlaPik1", "Rzedna niwelety dla Pik.=", [this] {
    E.RzednaniweletydlaPik1Click();
    PokazPanel();
  });
  akcja(PM_Klik, "RzednaterenudlaPik1", "Rzedna terenu dla Pik.=", [this] {
    E.RzednaterenudlaPik1Click();
    PokazPanel();
  });
  P_Klik->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(P_Klik, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { PM_Klik->popup(P_Klik->mapToGlobal(p)); });

  connect(B_RzePlus, &QPushButton::clicked, this, [this] {
    DoModelu();
    E.B_RzePlusClick(E_dh->text().toStdString());
    ZModelu();
  });
  connect(B_RzeMinus, &QPushButton::clicked, this, [this] {
    DoModelu();
    E.B_RzeMinusClick(E_dh->text().toStdString());
    ZModelu();
  });
  // Takes the buttons in the order of the constructor's list: add, rename, delete, terrain.
  // Reordering one side alone would connect a button to another button's handler.
  std::tie(B_DodajNN, B_ZmienNazweNN, B_UsunNN, B_GenTerenTG) =
      std::tuple(przyciskiListy_[0], przyciskiListy_[1], przyciskiListy_[2], przyciskiListy_[3]);
  connect(B_GenNiwel, &QPushButton::clicked, this, &TENiwNN::B_GenNiwelClick);
  connect(B_Wprowadz, &QPushButton::clicked, this, &TENiwNN::B_WprowadzClick);
  connect(B_DodajNN, &QPushButton::clicked, this, &TENiwNN::B_DodajNNClick);
  connect(B_UsunNN, &QPushButton::clicked, this, &TENiwNN::B_UsunNNClick);
  connect(B_ZmienNazweNN, &QPushButton::clicked, this, &TENiwNN::B_ZmienNazweNNClick);
  connect(B_GenTerenTG, &QPushButton::clicked, this, [this] {
    E.B_GenTerenTGClick();
    ZModelu();
  });
  // activated fires for a choice by the user, not for changes made in code, so ZModelu can clear
  // and refill the chooser without calling CB_NazwaNNSelect.
  connect(CB_NazwaNN, &QComboBox::activated, this, [this](int) { CB_NazwaNNSelect(); });
  connect(I_NiwPREV, &QToolButton::clicked, this, [this] {
    if (NrNiweletyXYRO > 0) {
      DoModelu();
      E.ZmienNiwelete(NrNiweletyXYRO - 1);
      ZModelu();
    }
  });
  connect(I_NiwNEXT, &QToolButton::clicked, this, [this] {
    if (NrNiweletyXYRO + 1 < NiweletyXYRO.Ilosc) {
      DoModelu();
      E.ZmienNiwelete(NrNiweletyXYRO + 1);
      ZModelu();
    }
  });
  // The combo text is a scale denominator and the view keeps 100 divided by it: 50 gives sy = 2,
  // and FormShow turns 2 back into 50. The signal comes with each change of the text, by typing as
  // well as by choice.
  connect(SkalaPion, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    E.Widok.sy = 100.0 / Funkcje.TekstNaLiczbeMin(t.toStdString(), 1.0f, 50.0f);
    RysujPodglad();
  });
  connect(SkalaPoziom, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    E.Widok.sx = 100.0 / Funkcje.TekstNaLiczbeMin(t.toStdString(), 1.0f, 500.0f);
    E.PrzygotujPodglad();
    E.ObliczZakres();
    RysujPodglad();
  });

  Podglad->onResize = [this] { RysujPodglad(); };
}

bool TENiwNN::KlawiszSiatki(uint16_t key, unsigned stan) {
  if (key != 123 || !(stan & plat::ssCtrl)) return false;
  P_Narzedzia->setVisible(!P_Narzedzia->isVisible());
  return true;
}

// Rebuilds the chooser in the order of NiweletyXYRO and then sets the text the editor keeps in
// NazwaCB, since clear() drops the previous choice. An empty E.Tytul falls back to the standard
// title.
void TENiwNN::ZModelu() {
  SiatkaZModelu();
  setWindowTitle(Q(E.Tytul.empty() ? std::string("Edytor niwelety XYRO") : E.Tytul));
  CB_NazwaNN->clear();
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i) CB_NazwaNN->addItem(Q(NiweletyXYRO[i].Nazwa));
  CB_NazwaNN->setCurrentText(Q(E.NazwaCB));
  StatusBar0->setText(Q(E.Status0));
  StatusBar1->setText(Q(E.Status1));
}

// The status is read after the base class has drawn, so a text the editor sets during drawing is
// shown at once.
void TENiwNN::RysujPodglad() {
  TFormaNiwelety::RysujPodglad();
  StatusBar1->setText(Q(E.Status1));
}

void TENiwNN::FormShow() {
  E.ObliczZakres();
  SkalaPoziom->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sx)));
  SkalaPion->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sy)));
  E.ZapisanaNN = 1;
  // The view needs the sheet's size before PokazWszystko runs; the lower limit of 1 keeps a sheet
  // not yet laid out from giving a zero width or height.
  E.Widok.szerokosc = std::max(1, Podglad->width());
  E.Widok.wysokosc = std::max(1, Podglad->height());
  E.PokazWszystko();
  ZModelu();
}

void TENiwNN::B_WprowadzClick() {
  DoModelu();
  // The editor decides whether the window may close. ZModelu runs either way, so a refused entry
  // leaves the window open with the editor's current state and status.
  const bool zamknij = E.B_WprowadzClick();
  ZModelu();
  if (zamknij) accept();
}

void TENiwNN::B_DodajNNClick() {
  DoModelu();
  E.B_DodajNNClick();
  ZModelu();
}

void TENiwNN::B_UsunNNClick() {
  DoModelu();
  const bool koniec = E.B_UsunNNClick();
  ZModelu();
  if (koniec) reject();
}

void TENiwNN::B_ZmienNazweNNClick() {
  DoModelu();
  E.B_ZmienNazweNNClick();
  ZModelu();
}

// Finds the chosen profile by name and passes over the current one, so that one is not loaded
// again. The name is copied first because ZModelu clears the combo box.
void TENiwNN::CB_NazwaNNSelect() {
  const std::string n = CB_NazwaNN->currentText().toStdString();
  for (int32_t i = 0; i < NiweletyXYRO.Ilosc; ++i)
    if (NiweletyXYRO[i].Nazwa == n && i != NrNiweletyXYRO) {
      DoModelu();
      E.ZmienNiwelete(i);
      ZModelu();
      return;
    }
}

void TENiwNN::StrzalkaPanelu(int ktora, int znak) {
  // The index follows the panel's captions: 0 station, 1 level, 2 radius. With Shift held and znak
  // = -1, a radius of 500 becomes 400, while a level of 12.50 becomes 12.40.
  const double krok = ktora == 2 ? KrokStrzalki(10.0, 100.0, 1000.0) : KrokStrzalki(0.01, 0.1, 1.0);
  double* v = ktora == 0 ? &E.PanelPik : ktora == 1 ? &E.PanelRze : &E.PanelR;
  *v += znak * krok;
  PokazPanel();
}

void TENiwNN::PokazPanel() {
  L_X->setText(Q(Funkcje.LiczbaNaTekst(E.PanelPik)));
  L_Y->setText(Q(Funkcje.LiczbaNaTekst(E.PanelRze)));
  L_R->setText(Q(Funkcje.LiczbaNaTekst(E.PanelR)));
  RysujPodglad();
}

void TENiwNN::Zmieskale1Click() {
  E.Zmieskale1Click();
  // the combo boxes show the scales in use
  const QSignalBlocker a(SkalaPoziom), b(SkalaPion);
  SkalaPoziom->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sx)));
  SkalaPion->setEditText(Q(txt::FormatFloat("#####0", 100.0 / E.Widok.sy)));
}

void TENiwNN::B_GenNiwelClick() {
  DoModelu();
  std::mt19937 los(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  E.B_GenNiwelClick(los);
  ZModelu();
}

void TENiwNN::WskazaniePunktu(int32_t x, int32_t y) {
  using T = Tryb;
  if (E.TrybWskazania == T::Dodaj) {
    P_Klik->setVisible(true);
    E.PunktPanelu = true;
    E.PanelPik = E.Widok.PikZEkranu(x);
    E.PanelRze = E.Widok.RzeZEkranu(y);
    E.PanelR = 0.0;
  } else if (E.TrybWskazania == T::Edytuj) {
    Podglad->ShowBitmap();
    const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
    if (k < 0) return;
    E.Edytowany = k;
    P_Klik->setVisible(true);
    E.PunktPanelu = true;
    // The panel gets copies, so the arrows in StrzalkaPanelu change E.PanelPik, E.PanelRze and
    // E.PanelR and not the vertex itself.
    const TWierzcholekXYRO& v = NiweletaXYROBiezaca.Punkty[static_cast<size_t>(k)];
    E.PanelPik = v.X;
    E.PanelRze = v.Y;
    E.PanelR = v.R;
  } else if (E.TrybWskazania == T::Usun) {
    Podglad->ShowBitmap();
    const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
    E.Edytowany = k;
    if (k >= 0) {
      E.UsunPunkt(k, true);
      P_Klik->setVisible(false);
      ZModelu();
    }
    // Deleting needs no panel, so this branch leaves before PokazPanel; when a vertex was removed,
    // ZModelu has already refreshed the grid.
    return;
  } else {
    return;
  }
  PokazPanel();
}

}  // namespace pelago
