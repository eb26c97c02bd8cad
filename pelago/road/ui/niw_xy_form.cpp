/*
 * Completes the shared profile dialog for XY profiles, adding the grid menu, list buttons,
 * chooser, scales and picking. The profiles are in the shared list NiweletyXY, with NrNiweletyXY
 * as the current index and NiweletaXYBiezaca as the current profile. Handlers that work on the
 * grid copy it into the editor, call the editor and refresh the form through ZModelu. Picks and
 * panel arrows instead change the editor's panel values and redraw the preview. FormShow has to
 * set up the view before the form is used.
 */
#include "pelago/road/ui/niw_xy_form.h"

#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <tuple>

#include "common/platform/qt/paint_box.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "pelago/core/funkcje.h"
#include "pelago/core/raporty_trasy.h"
#include "pelago/core/zmienne.h"
#include "pelago/road/niw_podglad.h"

namespace pelago {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

// The base and E each take EdytorNiwXY() and must refer to the same object: the scales are set
// through E.Widok, while the base draws from its own reference.
TENiwXY::TENiwXY(QWidget* parent)
    : TFormaNiwelety(EdytorNiwXY(),
                     {"ENiwXY",
                      "Edytor niwelety XY",
                      "CB_NazwaXY",
                      {"Pik=", "Rze.="},
                      "B_close",
                      {{"B_DodajXY", "Nowa niw."}, {"B_ZmienNazweXY", "Zmień nazwę"}, {"B_UsunXY", "Usuń"}},
                      {"B_Powrot", "Wprowadź"},
                      false},
                     parent),
      E(EdytorNiwXY()) {
  CB_NazwaXY = wyborNiwelety_;
  ShapeNiw = new QLabel(this);
  ShapeNiw->setObjectName("ShapeNiw");
  ShapeNiw->setFixedSize(20, 20);
  ShapeNiw->setFrameShape(QFrame::Box);
  wybor_->addWidget(ShapeNiw);
  CB_rTeren = new QCheckBox("rysuj teren", this);
  CB_rTeren->setChecked(true);
  skale_->addWidget(CB_rTeren);
  SG_Niw->SetColWidths(0, 30);
  SG_Niw->SetColWidths(1, 80);
  SG_Niw->SetColWidths(2, 80);
  SG_Niw->setMinimumWidth(30 + 80 + 80 + 27);
  B_GenTerenTG = Przycisk(this, "B_GenTerenTG", "Gen. Teren", false);
  B_DaneTestowe = Przycisk(this, "B_DaneTestowe", "gen. niwelete", false);
  B_GenTerenTG->setVisible(false);
  B_DaneTestowe->setVisible(false);
  B_DaneTestowe->setEnabled(false);

  const auto akcja = [this](QMenu* m, const char* nazwa, const char* tekst, std::function<void()> f) {
    Akcja(m, nazwa, tekst, std::move(f));
  };
  // Every action wrapped this way also redraws the sheet.
  const auto naSiatce = [this](std::function<void()> f) { return NaSiatce(std::move(f), true); };
  Menu_NiwXY = new QMenu(this);
  akcja(Menu_NiwXY, "Nowaniweleta1", "Nowa niweleta", naSiatce([this] { E.B_DodajXYClick(); }));
  akcja(Menu_NiwXY, "Zmienazwniwelety1", "Zmień nazwę niwelety", naSiatce([this] { E.Zmienazwniwelety1Click(); }));
  akcja(Menu_NiwXY, "Zrbkopiniweletyponazw1", "Zrób kopię niwelety po nazwą ...",
        naSiatce([this] { E.Zrbkopiniweletyponazw1Click(); }));
  akcja(Menu_NiwXY, "WstawWierszGNiw", "Wstaw wiersz", naSiatce([this] { E.WstawWierszGNiwClick(); }));
  akcja(Menu_NiwXY, "UsunWierszGNiw", "Usuń wiersz", naSiatce([this] { E.UsunWierszGNiwClick(); }));
  akcja(Menu_NiwXY, "WstawSchowekGNiw", "Wstaw schowek (kolumna)",
        naSiatce([this] { E.WstawSchowek(plat::ClipboardText()); }));
  // The grid is copied first so the report includes cells just typed. The form is not refreshed
  // afterwards, since the text goes to the report window.
  akcja(Menu_NiwXY, "PrzepiszDoTekstuGNiw", "Przepisz dane do tekstu", [this] {
    DoModelu();
    OknoRaportu().Wyczysc();
    for (const std::string& l : E.PrzepiszDoTekstu()) OknoRaportu().Dodaj(l);
    OknoRaportu().Pokaz();
  });
  akcja(Menu_NiwXY, "SprawdzWpisyGNiw", "Sprawdź poprawność wpisów",
        naSiatce([this] { E.SprawdzWpisyGNiwClick(); }));
  connect(SG_Niw, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& p) { Menu_NiwXY->popup(SG_Niw->viewport()->mapToGlobal(p)); });
  AkcjeWidoku(MenuZoom);
  AkcjaTrybu(MenuZoom, "Wskadodawaniepunktpanel1", "Wskaż dodawanie punkt (panel)", Tryb::Dodaj);
  AkcjaTrybu(MenuZoom, "Wskaedycjapunktpanel1", "Wskaż edycja punkt (panel)", Tryb::Edytuj);
  AkcjaTrybu(MenuZoom, "Wskausuwaniepunktu2", "Wskaż usuwanie punktu", Tryb::Usun);

  B_close = zamknijPanel_;
  B_Powrot = wprowadz_;
  // Depends on the order of the list buttons in the layout given to the base above; reordering
  // them there would swap their handlers.
  std::tie(B_DodajXY, B_ZmienNazweXY, B_UsunXY) = std::tuple(przyciskiListy_[0], przyciskiListy_[1], przyciskiListy_[2]);
  connect(B_GenTerenTG, &QPushButton::clicked, this, [this] { E.B_GenTerenTGClick(); });
  connect(B_Powrot, &QPushButton::clicked, this, &TENiwXY::B_PowrotClick);
  connect(B_DodajXY, &QPushButton::clicked, this, naSiatce([this] { E.B_DodajXYClick(); }));
  connect(B_ZmienNazweXY, &QPushButton::clicked, this, naSiatce([this] { E.B_ZmienNazweXYClick(); }));
  // Not wrapped by naSiatce, because the editor's answer is needed: true closes the window, after
  // the form has been refreshed.
  connect(B_UsunXY, &QPushButton::clicked, this, [this] {
    DoModelu();
    const bool koniec = E.B_UsunXYClick();
    ZModelu();
    if (koniec) reject();
  });
  // The grid is handed over before the switch, so the editor has the latest texts of the profile
  // being left.
  const auto zmien = [this](int32_t n) {
    DoModelu();
    E.ZmienNiwelete(n);
    ZModelu();
  };
  // Qt sends activated only for a choice by the user, so refilling the chooser in ZModelu does not
  // come back here. The profile is looked up by name, and the last match counts. An unknown name
  // or the current profile changes nothing.
  connect(CB_NazwaXY, &QComboBox::activated, this, [this, zmien](int) {
    const std::string n = CB_NazwaXY->currentText().toStdString();
    int32_t k = -1;
    for (int32_t i = 0; i < NiweletyXY.Ilosc; ++i)
      if (NiweletyXY[i].Nazwa == n) k = i;
    if (k >= 0 && k != NrNiweletyXY) zmien(k);
  });
  connect(I_NiwPREV, &QToolButton::clicked, this, [zmien] {
    if (NrNiweletyXY > 0) zmien(NrNiweletyXY - 1);
  });
  connect(I_NiwNEXT, &QToolButton::clicked, this, [zmien] {
    // With three profiles, index 2 is the last: 2 + 1 < 3 is false and the button does nothing.
    if (NrNiweletyXY + 1 < NiweletyXY.Ilosc) zmien(NrNiweletyXY + 1);
  });
  // Sent at each change of the text, so a half-typed scale also arrives. Text that is no number,
  // or is below 1, keeps the old scale; 50 gives sy = 2.
  connect(SkalaPion, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    double v = 0.0;
    if (txt::TryStrToFloat(t.toStdString(), v) && v >= 1.0) E.Widok.sy = 100.0 / v;
    RysujPodglad();
  });
  // Unlike the vertical scale, this one prepares the preview and its range anew before drawing. A
  // scale of 500 gives sx = 0.2.
  connect(SkalaPoziom, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    double v = 0.0;
    if (txt::TryStrToFloat(t.toStdString(), v) && v >= 1.0) E.Widok.sx = 100.0 / v;
    E.PrzygotujPodglad();
    E.ObliczZakres();
    RysujPodglad();
  });
  connect(CB_rTeren, &QCheckBox::toggled, this, [this](bool on) {
    E.rTeren = on;
    RysujPodglad();
  });
  // a resized window takes the grid again, as "Przerys" does
  Podglad->onResize = [this] {
    // Until the window is visible only the sheet is drawn, because FormShow has not yet prepared
    // the grid.
    if (isVisible())
      B_PrzerysClick();
    else
      RysujPodglad();
  };
}

// Changes the panel's value only, not the profile. With Shift held, the down arrow of the second
// row takes 12.50 to 12.40.
void TENiwXY::StrzalkaPanelu(int ktora, int znak) {
  (ktora == 0 ? E.PanelPik : E.PanelRze) += znak * KrokStrzalki(0.01, 0.1, 1.0);
  Panel();
}

// Does nothing outside the three pick modes.
void TENiwXY::WskazaniePunktu(int32_t x, int32_t y) {
  // the panel shows the point at (pik, rze)
  const auto panel = [this](double pik, double rze) {
    E.PunktPanelu = true;
    E.PanelPik = pik;
    E.PanelRze = rze;
    P_Klik->setVisible(true);
    Panel();
  };
  if (E.TrybWskazania == Tryb::Dodaj) {
    panel(E.Widok.PikZEkranu(x), E.Widok.RzeZEkranu(y));
  } else if (E.TrybWskazania == Tryb::Edytuj) {
    Podglad->ShowBitmap();
    const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
    // A negative index means no point was found; the panel and the edited index then stay as they
    // were.
    if (k < 0) return;
    E.Edytowany = k;
    const TWierzcholekXYRO& v = NiweletaXYBiezaca.Punkty[static_cast<size_t>(k)];
    // The panel takes the vertex's stored coordinates, not the clicked position, so an inexact
    // click does not shift the point.
    panel(v.X, v.Y);
  } else if (E.TrybWskazania == Tryb::Usun) {
    Podglad->ShowBitmap();
    const int32_t k = E.ZnaczNajblizszy(x, y, Podglad->OverlayCanvas());
    if (k < 0) return;
    E.UsunPunkt(k);
    // The panel could still show the point just deleted, so it is closed before the grid and sheet
    // are refreshed.
    P_Klik->setVisible(false);
    ZModelu();
    RysujPodglad();
  }
}

// Redraws as well, so the sheet follows each change of the panel's values.
void TENiwXY::Panel() {
  L_X->setText(Q(Funkcje.LiczbaNaTekst(E.PanelPik)));
  L_Y->setText(Q(Funkcje.LiczbaNaTekst(E.PanelRze)));
  RysujPodglad();
}

// The chooser is rebuilt each time, because an action may have added, renamed or deleted a
// profile.
void TENiwXY::ZModelu() {
  SiatkaZModelu();
  setWindowTitle(Q(E.Tytul.empty() ? std::string("Edytor niwelety XY") : E.Tytul));
  CB_NazwaXY->clear();
  for (int32_t i = 0; i < NiweletyXY.Ilosc; ++i) CB_NazwaXY->addItem(Q(NiweletyXY[i].Nazwa));
  CB_NazwaXY->setCurrentText(Q(E.NazwaCB));
  // Red is in the lowest byte and blue in the third, so 0x0000FF becomes the style colour #ff0000.
  const uint32_t kol = static_cast<uint32_t>(NiweletaXYBiezaca.Kolor);
  ShapeNiw->setStyleSheet(QColor(static_cast<int>(kol & 0xFF), static_cast<int>((kol >> 8) & 0xFF),
                                 static_cast<int>((kol >> 16) & 0xFF))
                              .name()
                              .prepend("background-color: "));
  StatusBar0->setText(Q(E.Status0));
  StatusBar1->setText(Q(E.Status1));
}

void TENiwXY::FormShow() {
  E.ZapisanaNXY = 1;
  E.SprawdzTabele();
  E.ObliczZakres();
  // The size must be known before PokazWszystko fits the view; at least 1 is used in case the
  // preview has no size yet.
  E.Widok.szerokosc = std::max(1, Podglad->width());
  E.Widok.wysokosc = std::max(1, Podglad->height());
  E.PokazWszystko();
  ZModelu();
}

// The editor decides whether the window may close. If it answers false, the window stays open with
// the refreshed grid and status texts.
void TENiwXY::B_PowrotClick() {
  DoModelu();
  const bool zamknij = E.B_PowrotClick();
  ZModelu();
  if (zamknij) accept();
}

}  // namespace pelago
