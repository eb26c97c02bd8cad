/*
 * Shows four profile tables side by side and runs their popup commands on a widget-free state,
 * dane_. DoStanu copies the grids and box texts into dane_, a function from the table logic
 * changes it, and ZeStanu writes the result back. Commands must keep that order, because ZeStanu
 * overwrites whatever the widgets hold. While it writes, wypelnianie_ keeps the change handlers
 * from treating the fill as user input.
 */
#include "tarvo2/profile/ui/edycja_strona_danych.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "common/platform/qt/qt_dialogs.h"
#include "tarvo2/profile/niweleta_porty.h"
#include "tarvo2/profile/tabele_niwelet.h"

namespace tarvo2 {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

plat::StringGrid* NowaSiatka(QWidget* rodzic, bool edycja) {
  auto* g = new plat::StringGrid(rodzic);
  g->SetEditing(edycja);
  // Needed for customContextMenuRequested to be emitted, which opens the popups.
  g->setContextMenuPolicy(Qt::CustomContextMenu);
  return g;
}
}  // namespace

StronaDanych::StronaDanych(QWidget* parent) : QWidget(parent) {
  auto* uklad = new QHBoxLayout(this);
  // Builds one framed table and stores the widgets through the references. A null cb means a table
  // without a choice box, as for the first two.
  auto grupa = [&](QGroupBox*& gb, const char* podpis, plat::StringGrid*& sg, QComboBox** cb,
                   bool edycja) {
    gb = new QGroupBox(QString::fromUtf8(podpis), this);
    auto* v = new QVBoxLayout(gb);
    if (cb) {
      *cb = new QComboBox(gb);
      (*cb)->setEditable(true);
      v->addWidget(*cb);
    }
    sg = NowaSiatka(gb, edycja);
    v->addWidget(sg);
    uklad->addWidget(gb);
  };
  grupa(GB_Niw, "Niweleta", SG_Niw, nullptr, true);
  grupa(GB_Ter, "Teren", SG_Ter, nullptr, true);
  grupa(GB_Inna1, "...", SG_Inna1, &CB_Inna1, true);
  grupa(GB_Inna2, "...", SG_Inna2, &CB_Inna2, false);
  SG_Inna2->setStyleSheet("background-color: silver");

  Menu_GNiw = new QMenu(this);
  Menu_GTer = new QMenu(this);
  Menu_Inna1 = new QMenu(this);
  PM_Inna2 = new QMenu(this);
  ZbudujMenu(Menu_GNiw, TabelaDanych::GNiw);
  ZbudujMenu(Menu_GTer, TabelaDanych::GTer);
  ZbudujMenu(Menu_Inna1, TabelaDanych::Inna1);
  // The fourth table is not editable, so its menu is built by hand with the text listing alone.
  connect(PM_Inna2->addAction(QString::fromUtf8("Przepisz dane do tekstu")), &QAction::triggered,
          this, [this] { Polecenie(TabelaDanych::Inna2, "Przepisz dane do tekstu"); });

  auto menu = [this](plat::StringGrid* g, QMenu* m) {
    // g and m are captured by value because the slot runs long after this helper has returned.
    connect(g, &QWidget::customContextMenuRequested, this,
            [g, m](const QPoint& p) { m->popup(g->viewport()->mapToGlobal(p)); });
  };
  menu(SG_Niw, Menu_GNiw);
  menu(SG_Ter, Menu_GTer);
  menu(SG_Inna1, Menu_Inna1);
  menu(SG_Inna2, PM_Inna2);

  SG_Niw->onKeyUp = [this](uint16_t&, plat::ShiftState) { SG_NiwKeyUp(); };
  SG_Ter->onKeyUp = [this](uint16_t&, plat::ShiftState) { SG_TerKeyUp(); };
  SG_Inna1->onKeyUp = [this](uint16_t&, plat::ShiftState) { SG_Inna1KeyUp(); };
  // A text changed in a cell editor marks the table as well (an edit that needed no key-up).
  SG_Niw->onSetEditText = [this](int32_t, int32_t, const std::string&) { SG_NiwKeyUp(); };
  SG_Ter->onSetEditText = [this](int32_t, int32_t, const std::string&) { SG_TerKeyUp(); };
  SG_Inna1->onSetEditText = [this](int32_t, int32_t, const std::string&) { SG_Inna1KeyUp(); };

  // activated comes from a user's choice and not from setCurrentText, so this box needs no guard.
  // The other box reacts to every text change, including those made by ZeStanu, and without the
  // flag it would call ZeStanu again from inside itself.
  connect(CB_Inna1, qOverload<int>(&QComboBox::activated), this, [this](int) { CB_Inna1Select(); });
  connect(CB_Inna2, &QComboBox::currentTextChanged, this, [this](const QString&) {
    if (!wypelnianie_) CB_Inna2Change();
  });
  // Comes last, since it writes to all the grids, groups and boxes created above.
  ZeStanu();
}

// Matches the whole caption exactly and returns null when the menu has no such entry.
QAction* StronaDanych::Akcja(QMenu* menu, const QString& tekst) const {
  for (QAction* a : menu->actions())
    if (a->text() == tekst) return a;
  return nullptr;
}

// The captions double as command keys: Polecenie compares the same texts, so a caption changed
// here must be changed there too.
void StronaDanych::ZbudujMenu(QMenu* menu, TabelaDanych t) {
  QStringList pozycje;
  if (t == TabelaDanych::GNiw) pozycje << QString::fromUtf8("Przywróć definicję niwelety");
  if (t == TabelaDanych::GTer) pozycje << QString::fromUtf8("Przywróć definicję terenu");
  if (t == TabelaDanych::Inna1) pozycje << QString::fromUtf8("Przywróć definicję ...");
  pozycje << "Wstaw wiersz" << QString::fromUtf8("Usuń wiersz") << "Wstaw schowek (kolumna)"
          << "Przepisz dane do tekstu";
  if (t == TabelaDanych::Inna1)
    pozycje << QString::fromUtf8("Dodaj niweletę XY") << QString::fromUtf8("Dodaj niweletę XYRO");
  pozycje << QString::fromUtf8("Sprawdź poprawność wpisów") << QString::fromUtf8("Wprowadź");
  for (const QString& p : pozycje)
    connect(menu->addAction(p), &QAction::triggered, this, [this, t, p] { Polecenie(t, p); });
}

plat::StringGrid* StronaDanych::Siatka(TabelaDanych t) const {
  switch (t) {
    case TabelaDanych::GNiw: return SG_Niw;
    case TabelaDanych::GTer: return SG_Ter;
    case TabelaDanych::Inna1: return SG_Inna1;
    default: return SG_Inna2;
  }
}

// Overwrites both box texts in dane_ as well as the tables, so a caller that needs the earlier
// choice must save it first.
void StronaDanych::DoStanu() {
  dane_.SG_Niw = SG_Niw->ToTable();
  dane_.SG_Ter = SG_Ter->ToTable();
  dane_.SG_Inna1 = SG_Inna1->ToTable();
  dane_.SG_Inna2 = SG_Inna2->ToTable();
  dane_.TekstInna1 = CB_Inna1->currentText().toStdString();
  dane_.TekstInna2 = CB_Inna2->currentText().toStdString();
  dane_.dxTab = dx_;
}

void StronaDanych::ZeStanu() {
  wypelnianie_ = true;
  SG_Niw->FromTable(dane_.SG_Niw);
  SG_Ter->FromTable(dane_.SG_Ter);
  SG_Inna1->FromTable(dane_.SG_Inna1);
  SG_Inna2->FromTable(dane_.SG_Inna2);
  SG_Inna1->setVisible(dane_.Inna1.Jest());
  SG_Inna2->setVisible(dane_.Inna2.Jest());
  GB_Niw->setTitle(Q(PodpisGNiw(dane_)));
  GB_Ter->setTitle(Q(PodpisGTer(dane_)));
  GB_Inna1->setTitle(Q(PodpisInna1(dane_)));
  GB_Inna2->setTitle(Q(PodpisInna2(dane_)));
  for (QComboBox* cb : {CB_Inna1, CB_Inna2}) {
    QStringList l;
    for (const auto& n : dane_.ListaInna) l << Q(n);
    QStringList obecne;
    for (int k = 0; k < cb->count(); ++k) obecne << cb->itemText(k);
    // The list is rebuilt only when it differs. clear() also empties the edit text of an editable
    // box, hence the texts are set after this loop.
    if (obecne != l) {
      cb->clear();
      cb->addItems(l);
    }
  }
  CB_Inna1->setCurrentText(Q(dane_.TekstInna1));
  CB_Inna2->setCurrentText(Q(dane_.TekstInna2));
  UstawUklad();
  wypelnianie_ = false;
}

void StronaDanych::UstawUklad() {
  const UkladTabeli n = UkladTabeliGNiw(h_, dx_), t = UkladTabeliGTer(h_, dx_);
  auto zastosuj = [this](plat::StringGrid* g, QGroupBox* gb, const UkladTabeli& u, bool kolumny) {
    g->SetDefaultRowHeight(u.WysokoscWiersza);
    QFont f = g->font();
    // Qt rejects a pixel size of 0 or less, so the font is kept at 1 or more.
    f.setPixelSize(std::max(1, h_));
    g->setFont(f);
    if (kolumny)
      for (size_t c = 0; c < u.Kolumny.size(); ++c)
        g->SetColWidths(static_cast<int32_t>(c), u.Kolumny[c]);
    g->setFixedWidth(u.Szerokosc);
    // The frame is 22 pixels wider than its grid: a grid of 300 gives a group of 322.
    gb->setFixedWidth(u.Szerokosc + 10 + 12);
  };
  zastosuj(SG_Niw, GB_Niw, n, true);
  zastosuj(SG_Ter, GB_Ter, t, true);
  zastosuj(SG_Inna1, GB_Inna1, UkladTabeliInna(dane_.SG_Inna1, h_, dx_), false);
  zastosuj(SG_Inna2, GB_Inna2, UkladTabeliInna(dane_.SG_Inna2, h_, dx_), false);
  // Must follow the calls above, which set this width from the table; with no profile chosen the
  // grid is hidden and the frame gets a fixed width.
  if (!dane_.Inna1.Jest()) GB_Inna1->setFixedWidth(286);
}

void StronaDanych::UstawCzcionkiTabel(int32_t h, int32_t dx) {
  // Saves what was typed before ZeStanu refills the grids at the new size.
  DoStanu();
  h_ = h;
  dx_ = dx;
  ZeStanu();
}

void StronaDanych::Wejdz() {
  DoStanu();
  WejdzNaStrone(dane_);
  ZeStanu();
}

// The widgets are refreshed whatever OpuscStrone answers, and its answer is passed on to the
// caller.
bool StronaDanych::Opusc() {
  DoStanu();
  const bool ok = OpuscStrone(dane_);
  ZeStanu();
  return ok;
}

// Marks the table and redraws just the caption. The cell text itself reaches dane_ with the next
// DoStanu.
void StronaDanych::SG_NiwKeyUp() {
  if (wypelnianie_) return;
  OznaczZmiane(dane_, TabelaDanych::GNiw);
  GB_Niw->setTitle(Q(PodpisGNiw(dane_)));
}
void StronaDanych::SG_TerKeyUp() {
  if (wypelnianie_) return;
  OznaczZmiane(dane_, TabelaDanych::GTer);
  GB_Ter->setTitle(Q(PodpisGTer(dane_)));
}
void StronaDanych::SG_Inna1KeyUp() {
  if (wypelnianie_) return;
  OznaczZmiane(dane_, TabelaDanych::Inna1);
  GB_Inna1->setTitle(Q(PodpisInna1(dane_)));
}

void StronaDanych::CB_Inna1Select() {
  const std::string wybrany = CB_Inna1->currentText().toStdString();
  const std::string poprzedni = dane_.TekstInna1;
  DoStanu();
  // DoStanu has stored the new choice, so the old one is put back. Going from A to B, WybierzInna1
  // gets a state that still says A, and B as the argument.
  dane_.TekstInna1 = poprzedni;
  WybierzInna1(dane_, wybrany);
  ZeStanu();
}

void StronaDanych::CB_Inna2Change() {
  DoStanu();
  WybierzInna2(dane_, dane_.TekstInna2);
  ZeStanu();
}

void StronaDanych::DodajniweletXY1Click() {
  // The callback runs first, so a profile it adds can appear in the lists filled below.
  if (onDodajNiweleteXY) onDodajNiweleteXY();
  DoStanu();
  WypelnijListyInna(dane_);
  ZeStanu();
}

void StronaDanych::DodajniweletXYRO1Click() {
  if (onDodajNiweleteXYRO) onDodajNiweleteXYRO();
  DoStanu();
  WypelnijListyInna(dane_);
  ZeStanu();
}

void StronaDanych::Polecenie(TabelaDanych t, const QString& tekst) {
  plat::StringGrid* g = Siatka(t);
  // Taken before ZeStanu refills the grid, so the command acts on the cell that was current when
  // it was chosen.
  const int32_t wiersz = g->Row(), kolumna = g->Col();
  const std::string p = tekst.toStdString();
  // The two add commands leave before DoStanu because their handlers make the round trip
  // themselves.
  if (p == "Dodaj niweletę XY") return DodajniweletXY1Click();
  if (p == "Dodaj niweletę XYRO") return DodajniweletXYRO1Click();
  DoStanu();
  // rfind with position 0 tests the start of the text only, so one branch serves all three restore
  // captions and t picks the table.
  if (p.rfind("Przywróć definicję", 0) == 0) {
    if (t == TabelaDanych::GNiw) WypelnijTabeleGNiw(dane_);
    if (t == TabelaDanych::GTer) WypelnijTabeleGTer(dane_);
    if (t == TabelaDanych::Inna1) WypelnijTabeleInna1(dane_);
  } else if (p == "Wstaw wiersz") {
    if (wiersz < 1) Porty().Komunikat("Wskaż wiersz do wstawienia.");
    else WstawWierszTabeli(dane_, t, wiersz);
  } else if (p == "Usuń wiersz") {
    if (wiersz < 1) Porty().Komunikat("Wskaż wiersz do usunięcia.");
    else UsunWierszTabeli(dane_, t, wiersz);
  } else if (p == "Wstaw schowek (kolumna)") {
    // Row 0 and column 0 are refused as a starting cell; cell (1, 1) is the first one accepted.
    if (wiersz < 1 || kolumna < 1) Porty().Komunikat("Wskaż komórkę startową do wstawienia danych.");
    else WstawSchowekTabeli(dane_, t, wiersz, kolumna, plat::ClipboardText());
  } else if (p == "Przepisz dane do tekstu") {
    PortyTabelNiw().PokazOpis(PrzepiszTabele(dane_, t));
  } else if (p == "Sprawdź poprawność wpisów") {
    if (t == TabelaDanych::GNiw) PokazSprawdzenieGNiw(dane_);
    if (t == TabelaDanych::GTer) PokazSprawdzenieGTer(dane_);
    if (t == TabelaDanych::Inna1) PokazSprawdzenieInna(dane_);
  } else if (p == "Wprowadź") {
    if (t == TabelaDanych::GNiw) WprowadzGNiw(dane_);
    if (t == TabelaDanych::GTer) WprowadzGTer(dane_);
    if (t == TabelaDanych::Inna1) WprowadzInna(dane_);
  }
  // Runs after refused commands too, which simply puts back the state read by DoStanu.
  ZeStanu();
}

}  // namespace tarvo2
