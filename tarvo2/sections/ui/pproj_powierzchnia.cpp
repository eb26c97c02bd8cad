/*
 * Wires the SG_Pow grid to the powpp operations; grid events, the editor's hooks, the take button
 * and the pop-up menu all lead there. Operations run through wykonaj work on a copy of the grid
 * that is then written back. Editing marks a column; moving to another column or leaving the grid
 * runs the full check and then the take, while Enter and the button run only the basic check
 * first. The section number is read from NrBiezacegoPP at the moment of each call, so the handlers
 * follow the current section.
 */
#include "tarvo2/sections/ui/pproj_powierzchnia.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <memory>

#include "common/platform/dialogs.h"
#include "common/platform/input.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/numbers.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/sections/porty_przekrojow.h"
#include "tarvo2/sections/pow_siatka.h"
#include "tarvo2/sections/ui/pproj_forma.h"

namespace tarvo2 {

namespace {

QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<int>(s.size())); }

// Edit state shared by the grid events. Edycja is set by a change in a cell; Kolumna remembers the
// column because onSelectCell is told only the new one, and -1 means none.
struct Stan {
  int32_t Kolumna = -1;
  bool Edycja = false;
};

void Przerysuj() {
  if (PortyPP().PrzerysujPP) PortyPP().PrzerysujPP();
}

}  // namespace

QMenu* PodlaczSiatkePowierzchniowa(TfPProj& f, const PolaczeniaSiatkiPow& p) {
  plat::StringGrid* g = f.SG_Pow;
  g->FromTable(powpp::NowaSiatka());
  g->SetEditing(true);
  auto stan = std::make_shared<Stan>();
  TfPProj* fp = &f;
  auto status = [fp](const std::string& k) { fp->SB_Kom->showMessage(Q(k)); };
  // The table is written back whether or not the operation succeeded, so changes made to it by a
  // failed check also reach the grid.
  auto wykonaj = [g](const std::function<terenpp::TWynikTerenu(plat::StringTable&)>& op) {
    plat::StringTable t = g->ToTable();
    const terenpp::TWynikTerenu w = op(t);
    g->FromTable(t);
    return w;
  };
  // The button is hidden even when the take is refused; the status line then carries the reason.
  auto wprowadz = [fp, wykonaj, status] {
    const terenpp::TWynikTerenu w =
        wykonaj([](plat::StringTable& t) { return powpp::WprowadzPowierzchniowa(NrBiezacegoPP, t); });
    if (!w.Ok) status(w.Komunikat);
    fp->B_Wprowadz->setVisible(false);
    Przerysuj();
  };
  // This check can only reveal the take button; hiding it is left to wprowadz.
  auto pelna = [fp, wykonaj](std::string& k) {
    bool pokaz = false;
    const terenpp::TWynikTerenu w =
        wykonaj([&pokaz](plat::StringTable& t) { return powpp::SprawdzPowierzchniowa(t, &pokaz); });
    if (pokaz) fp->B_Wprowadz->setVisible(true);
    k = w.Komunikat;
    return w.Ok;
  };
  auto podstawowa = [wykonaj](std::string& k) {
    const terenpp::TWynikTerenu w = wykonaj([](plat::StringTable& t) { return powpp::SprawdzTabele(t); });
    k = w.Komunikat;
    return w.Ok;
  };
  f.SprawdzTabele = podstawowa;
  f.SprawdzPowierzchniowa = pelna;
  f.WprowadzPowierzchniowa = wprowadz;
  // After loading the section it clears the status line, which referred to the former contents,
  // and brings the terrain grid to the same section.
  f.PokazPowierzchniowa = [fp, g] {
    plat::StringTable t = g->ToTable();
    powpp::PokazPowierzchniowa(NrBiezacegoPP, t);
    g->FromTable(t);
    fp->SB_Kom->clearMessage();
    fp->PokazTeren(NrBiezacegoPP);
  };
  auto pelnaIWprowadz = [pelna, wprowadz, status] {
    std::string k;
    if (pelna(k)) {
      wprowadz();
    } else {
      status(k);
    }
  };

  // Only the header cell is copied back from the marked table; a FromTable here would refill the
  // whole grid on each key while the user is typing.
  g->onKeyPress = [g, stan](char32_t&) {
    plat::StringTable t = g->ToTable();
    terenpp::OznaczKolumne(t, g->Col());
    g->SetCells(g->Col(), 0, t.Cells(g->Col(), 0));
    stan->Kolumna = g->Col();
    stan->Edycja = true;
  };
  g->onSetEditText = [g, stan](int32_t col, int32_t, const std::string&) {
    // The test keeps stars from piling up: header "3" becomes "3*" at the first change and stays
    // so.
    if (!terenpp::KolumnaOznaczona(g->ToTable(), col)) g->SetCells(col, 0, g->Cells(col, 0) + "*");
    stan->Kolumna = col;
    stan->Edycja = true;
  };
  // Escape moves the focus off the grid, which leads to onExit and its full check, so it does not
  // discard edits. Enter leaves Edycja set, so a later change of column still runs the full check.
  g->onKeyUp = [fp, g, stan, podstawowa, wprowadz, status](uint16_t& key, plat::ShiftState) {
    if (key == plat::VK_ESCAPE) {
      fp->B_Zamknij->setFocus();
    } else if (key == plat::VK_DELETE) {
      plat::StringTable t = g->ToTable();
      terenpp::OznaczKolumne(t, g->Col());
      g->SetCells(g->Col(), 0, t.Cells(g->Col(), 0));
      stan->Kolumna = g->Col();
      stan->Edycja = true;
    } else if (key == plat::VK_RETURN) {
      std::string k;
      if (podstawowa(k)) {
        wprowadz();
      } else {
        status(k);
      }
    }
  };
  // After an edit in column 2, moving to another row of column 2 takes nothing, while moving to
  // column 3 starts the take. Stan is cleared before the call so that a selection event raised by
  // refilling the grid would find no pending edit and not start a second take.
  g->onSelectCell = [stan, pelnaIWprowadz](int32_t col, int32_t, bool&) {
    if (stan->Edycja && col != stan->Kolumna) {
      stan->Kolumna = -1;
      stan->Edycja = false;
      pelnaIWprowadz();
    } else {
      stan->Kolumna = col;
    }
  };
  g->onEnter = [stan] { *stan = Stan{}; };
  // Does not look at Edycja, so leaving an unedited grid also runs the check and take.
  g->onExit = [pelnaIWprowadz] { pelnaIWprowadz(); };
  QObject::connect(g, &QTableWidget::cellClicked, fp, [fp, g] {
    const int32_t c = g->Col();
    const terenpp::ZnacznikTerenu m =
        terenpp::ZnacznikPunktu(g->Cells(c, 1), g->Cells(c, 2), g->Cells(c, 3));
    if (m.rodzaj == terenpp::ZnacznikTerenu::Rodzaj::Krzyz && fp->ZaznaczPunktTerenu)
      fp->ZaznaczPunktTerenu(m.Odc, m.Rze, g->Cells(c, 3));
  });
  QObject::connect(fp->B_Wprowadz, &QPushButton::clicked, fp, [podstawowa, wprowadz, p] {
    std::string k;
    if (podstawowa(k)) {
      wprowadz();
    } else if (p.Komunikat) {
      p.Komunikat(k);
    }
  });

  auto* menu = new QMenu(fp);
  menu->setObjectName("MenuPowierzch");
  // An entry with a shortcut is also added to the grid, because a WidgetWithChildrenShortcut fires
  // only while a widget holding the action, or a child of it such as a cell editor, has the focus.
  auto pozycja = [menu, g, fp](const char* tekst, const char* skrot, std::function<void()> op) {
    QAction* a = menu->addAction(Q(tekst));
    if (skrot != nullptr) {
      a->setShortcut(QKeySequence(skrot));
      a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
      g->addAction(a);
    }
    QObject::connect(a, &QAction::triggered, fp, std::move(op));
  };
  auto wynik = [status](const terenpp::TWynikTerenu& w) {
    if (!w.Komunikat.empty()) status(w.Komunikat);
  };
  pozycja("Wstaw kolumnę", "Ctrl+W", [wykonaj, wynik, g] {
    const int32_t k = g->Col();
    wynik(wykonaj([k](plat::StringTable& t) { return powpp::WstawKolumne(NrBiezacegoPP, t, k); }));
    Przerysuj();
  });
  pozycja("Usuń kolumnę", "Ctrl+Q", [wykonaj, wynik, g] {
    const int32_t k = g->Col();
    wynik(wykonaj([k](plat::StringTable& t) { return powpp::UsunKolumne(NrBiezacegoPP, t, k); }));
    Przerysuj();
  });
  pozycja("Wstaw poprzedni", "Ctrl+P", [wykonaj, wynik] {
    wynik(wykonaj([](plat::StringTable& t) { return powpp::WstawPoprzedni(NrBiezacegoPP, t); }));
    Przerysuj();
  });
  pozycja("Kopiuj przekrój powierzchniowa", nullptr, [p] {
    if (p.Polecenie) p.Polecenie("cPP");
  });
  pozycja("Wstaw przekrój powierzchniowa", "Ctrl+A", [p, fp] {
    if (p.Polecenie) p.Polecenie("vPP");
    // The command does not go through wykonaj, so the grid has to be reloaded from the section.
    if (fp->PokazPowierzchniowa) fp->PokazPowierzchniowa();
  });
  pozycja("Konwersja Polowki->Powierzchniowa", "Ctrl+K", [wykonaj, wynik] {
    wynik(wykonaj([](plat::StringTable& t) { return powpp::KonwersjaPolowek(NrBiezacegoPP, t); }));
    Przerysuj();
  });
  const terenpp::PytanieTekstu pytaj = [fp](const std::string& pytanie, std::string& tekst) {
    bool ok = false;
    const QString t = QInputDialog::getText(fp, fp->windowTitle(), Q(pytanie), QLineEdit::Normal,
                                            Q(tekst), &ok);
    if (ok) tekst = t.toUtf8().toStdString();
    return ok;
  };
  pozycja("Przesuń odcięte", "Ctrl+O", [wykonaj, wynik, pytaj] {
    wynik(wykonaj([&pytaj](plat::StringTable& t) {
      return powpp::PrzesunOdciete(NrBiezacegoPP, t, pytaj);
    }));
    Przerysuj();
  });
  pozycja("Zmień rzedne (+/-)", "Ctrl+R", [wykonaj, wynik, pytaj] {
    wynik(wykonaj([&pytaj](plat::StringTable& t) {
      return powpp::ZmienRzedne(NrBiezacegoPP, t, pytaj);
    }));
    Przerysuj();
  });
  pozycja("Zmień wpisy z .. na ..", "Ctrl+Z", [fp, g, wykonaj, wynik, pelna] {
    // The dialog opens only for a grid that passes the full check. The first box offers the
    // entries found in the table, preset to row 3 of the current column.
    std::string k;
    if (!pelna(k)) {
      wynik({false, k});
      return;
    }
    QDialog d(fp);
    auto* l = new QGridLayout(&d);
    l->addWidget(new QLabel(Q("Zmiana wpisów w tabeli."), &d), 0, 0, 1, 2);
    l->addWidget(new QLabel(Q("Zapis aktualny ................"), &d), 1, 0);
    l->addWidget(new QLabel(Q("Zamień na ....................."), &d), 2, 0);
    auto* cb1 = new QComboBox(&d);
    auto* cb2 = new QComboBox(&d);
    cb1->setEditable(true);
    cb2->setEditable(true);
    for (const std::string& s : powpp::WpisyWarstw(g->ToTable())) cb1->addItem(Q(s));
    cb1->setEditText(Q(g->Cells(g->Col(), 3)));
    l->addWidget(cb1, 1, 1);
    l->addWidget(cb2, 2, 1);
    auto* b = new QPushButton(Q("Wprowadź"), &d);
    l->addWidget(b, 3, 1);
    QObject::connect(b, &QPushButton::clicked, &d, &QDialog::accept);
    if (d.exec() != QDialog::Accepted) return;
    const std::string a = cb1->currentText().toUtf8().toStdString();
    const std::string n = cb2->currentText().toUtf8().toStdString();
    wynik(wykonaj([&](plat::StringTable& t) { return powpp::ZmienWpisy(NrBiezacegoPP, t, a, n); }));
    Przerysuj();
  });
  pozycja("Sprawdź poprawność wpisów", "Ctrl+S", [wykonaj, wynik] {
    wynik(wykonaj([](plat::StringTable& t) { return powpp::SprawdzWpisy(t); }));
  });
  pozycja("Przerys", "Ctrl+B", [wykonaj, wynik] {
    wynik(wykonaj([](plat::StringTable& t) { return powpp::Przerys(NrBiezacegoPP, t); }));
    Przerysuj();
  });
  g->setContextMenuPolicy(Qt::CustomContextMenu);
  // Qt reports this position in viewport coordinates for a scroll area, hence the viewport's
  // mapToGlobal and not the grid's.
  QObject::connect(g, &QWidget::customContextMenuRequested, fp,
                   [menu, g](const QPoint& q) { menu->popup(g->viewport()->mapToGlobal(q)); });
  return menu;
}

}  // namespace tarvo2
