// The cross-section page of the main window: the current section's station box between
// "Poprzedni" and "Następny", the side panel with the left and right half-section lists, and the
// section list command.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/app/master.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/przekroje_dane.h"

namespace tarvo2::app {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int32_t Liczba() { return static_cast<int32_t>(tarvo2::TabelaPP.size()); }

bool NrWZakresie(int32_t nr) { return nr >= 0 && nr < Liczba(); }

// Makes the entry that is the name (as a section holds an entry's name: cut) the list's one selected
// and current entry (none when there is none, or the name is empty); true when found. A list that
// already shows it so is left alone, and with it the place the user scrolled it to.
bool Zaznacz(QListWidget* l, const std::string& name)
{
    int wiersz = -1;
    for (int i = 0; i < l->count() && wiersz < 0 && !name.empty(); ++i)
        if (txt::TaSamaNazwaPoCieciu(name, l->item(i)->text().toStdString(), tarvo2::MaxDlugoscNazwyPolowki))
            wiersz = i;
    const QList<QListWidgetItem*> zaznaczone = l->selectedItems();
    const bool bezZmian = wiersz >= 0 ? l->currentRow() == wiersz && zaznaczone.size() == 1 &&
                                            zaznaczone.front() == l->item(wiersz)
                                      : l->currentRow() < 0 && zaznaczone.isEmpty();
    if (!bezZmian) {
        l->clearSelection();
        l->setCurrentRow(-1);
        if (wiersz >= 0) {
            l->setCurrentRow(wiersz);
            l->item(wiersz)->setSelected(true);
        }
    }
    return wiersz >= 0;
}

}  // namespace

void TMaster::UstawBiezacyPrzekroj()
{
    const int32_t nr = tarvo2::NrBiezacegoPP;
    if (!NrWZakresie(nr))
        return;
    const tarvo2::DanePrzekroju& s = tarvo2::TabelaPP[static_cast<size_t>(nr)];
    const std::string pik = txt::FormatFloat("##################0.00", s.Pikietaz);
    if (PikietazDoForm)
        PikietazDoForm(pik);
    {
        QSignalBlocker b(CB_nrPP);
        CB_nrPP->setEditText(Q(pik));
    }
    tarvo2::KopiaBiezacegoPP = s;
    ZaznaczPolowkiBiezacego();
}

void TMaster::ZaznaczPolowkiBiezacego()
{
    if (!P_PrzekrojePP || P_PrzekrojePP->isHidden())
        return;
    // without a current section (a new project, one without sections) no half is selected and
    // the labels say so, rather than naming the halves of a section gone
    const int32_t nr = tarvo2::NrBiezacegoPP;
    const tarvo2::DanePrzekroju pusty;
    const tarvo2::DanePrzekroju& s = NrWZakresie(nr) ? tarvo2::TabelaPP[static_cast<size_t>(nr)] : pusty;
    const bool normalna = tarvo2::wlPP.Normalna != 0;
    const std::string& lewa = normalna ? s.NazwaNormalnaL : s.NazwaPolowkiL;
    const std::string& prawa = normalna ? s.NazwaNormalnaP : s.NazwaPolowkiP;
    QSignalBlocker bl(L_LewPOL), bp(L_PraPol);
    if (Zaznacz(L_LewPOL, lewa))
        L_Lewa->setText(Q(txt::Cut("LEWA " + lewa, 85)));
    else
        L_Lewa->setText(QStringLiteral("LEWA POŁÓWKA "));
    if (Zaznacz(L_PraPol, prawa))
        L_Prawa->setText(Q(txt::Cut("PRAWA " + prawa, 86)));
    else
        L_Prawa->setText(normalna ? QStringLiteral("PRAWA POŁÓWKA") : QStringLiteral("PRAWA POŁÓWKA "));
}

void TMaster::OdswiezListePrzekrojow()
{
    {
        QSignalBlocker b(CB_nrPP);
        CB_nrPP->clear();
        for (const auto& s : tarvo2::TabelaPP)
            CB_nrPP->addItem(Q(txt::FormatFloat("##############0.00", s.Pikietaz)));
    }
    int32_t& nr = tarvo2::NrBiezacegoPP;
    const int32_t n = Liczba();
    if (n > 0 && nr == -1)
        nr = 0;
    if (nr > n - 1)
        nr = n - 1;
    if (n > 0)
        UstawBiezacyPrzekroj();
    for (auto& s : tarvo2::TabelaPP)
        s.Obliczony = 0;
    if (NrWZakresie(nr))
        tarvo2::KopiaBiezacegoPP = tarvo2::TabelaPP[static_cast<size_t>(nr)];
    Przerysuj(kStronaPrzekroje);
}

void TMaster::BB_NextClick()
{
    const int32_t n = Liczba();
    if (n > 0) {
        tarvo2::NrBiezacegoPP = std::min(tarvo2::NrBiezacegoPP + 1, n - 1);
        UstawBiezacyPrzekroj();
        tarvo2::TabelaPP[static_cast<size_t>(tarvo2::NrBiezacegoPP)].Obliczony = 0;
    }
    Przerysuj(kStronaPrzekroje);
}

void TMaster::BB_PrevClick()
{
    const int32_t n = Liczba();
    if (n > 0) {
        tarvo2::NrBiezacegoPP = std::max(std::min(tarvo2::NrBiezacegoPP - 1, n - 1), 0);
        UstawBiezacyPrzekroj();
        tarvo2::TabelaPP[static_cast<size_t>(tarvo2::NrBiezacegoPP)].Obliczony = 0;
    }
    Przerysuj(kStronaPrzekroje);
}

void TMaster::CB_nrPPSelect()
{
    double pik = 0.0;
    if (!txt::TryStrToFloat(txt::Trim(CB_nrPP->currentText().toStdString()), pik))
        return;
    double najblizej = 10000000.0;
    int32_t wybrany = -1;
    for (int32_t i = 0; i < Liczba(); ++i) {
        const double d = std::fabs(tarvo2::TabelaPP[static_cast<size_t>(i)].Pikietaz - pik);
        if (d < najblizej) {
            najblizej = d;
            wybrany = i;
        }
    }
    if (wybrany < 0)
        return;
    tarvo2::NrBiezacegoPP = wybrany;
    tarvo2::TabelaPP[static_cast<size_t>(wybrany)].Obliczony = 0;
    UstawBiezacyPrzekroj();
    Przerysuj(kStronaPrzekroje);
}

void TMaster::L_LewPOLClick()
{
    if (QListWidgetItem* it = L_LewPOL->currentItem(); it && WstawLewaPolowke)
        (void)WstawLewaPolowke(it->text().toStdString());
}

void TMaster::L_PraPolClick()
{
    if (QListWidgetItem* it = L_PraPol->currentItem(); it && WstawPrawaPolowke)
        (void)WstawPrawaPolowke(it->text().toStdString());
}

void TMaster::I_ZamkPPClick()
{
    P_PrzekrojePP->hide();
    Przerysuj(kStronaPrzekroje);
}

void TMaster::TB_PrzekrojeListaClick()
{
    if (tarvo2::wlNiw.Liczba < 2 || tarvo2::wlTer.Liczba < 2) {
        plat::Questions().ShowMessage("Dodawanie przekrojów wymaga min. 2 punktów niwelety i terenu.");
        return;
    }
    if (PokazListePrzekrojow)
        PokazListePrzekrojow();
}

}  // namespace tarvo2::app
