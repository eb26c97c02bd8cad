// Every number edit of the settings dialogs (print and sheet settings, the display options of the
// three views) takes only what the project file holds: the largest and the smallest number typed
// into every edit is saved, reopens in a fresh state and shows the same; a number beyond is
// refused or kept within the file's limit, so that the file still opens. A sheet margin or a scale
// that is refused keeps its value and the designer is told so.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/text/numbers.h"
#include "tarvo2/app/rdzen.h"
#include "tarvo2/core/liczby_ustawien.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/tabelka_arkusza_stan.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/core/widok_niwelety_stan.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/plan_stan.h"
#include "tarvo2/profile/opcje_n.h"
#include "tarvo2/profile/ui/opcje_n_dialog.h"
#include "tarvo2/profile/ui/ustaw_n.h"
#include "tarvo2/project/projekt.h"
#include "tarvo2/route/ui/opcje_forma.h"
#include "tarvo2/sections/bloki_pp.h"
#include "tarvo2/sections/opcje_pp.h"
#include "tarvo2/sections/ui/opcje_pp_forma.h"
#include "tarvo2/sections/ui/ustaw_pp.h"
#include "klawisze.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;
using test::Klawisz;

// Types the text into the edit as a user does: everything selected, then key by key.
void Wpisz(QLineEdit* e, const std::string& tekst)
{
    e->setFocus();
    Klawisz(e, Qt::Key_A, Qt::ControlModifier);
    Klawisz(e, Qt::Key_Delete);
    for (QChar ch : QString::fromStdString(tekst))
        Klawisz(e, 0, Qt::NoModifier, QString(ch));
}

QLineEdit* Edycja(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->isEditable())
        return c->lineEdit();
    return nullptr;
}

// The edits of a dialog by their names (the combo boxes' own edits under the box's name).
std::vector<std::pair<std::string, QLineEdit*>> Edycje(QWidget& d, const std::vector<std::string>& pomin)
{
    std::vector<std::pair<std::string, QLineEdit*>> w;
    for (QWidget* k : d.findChildren<QWidget*>()) {
        const std::string nazwa = k->objectName().toStdString();
        if (nazwa.empty() || nazwa.rfind("qt_", 0) == 0 ||
            std::find(pomin.begin(), pomin.end(), nazwa) != pomin.end())
            continue;
        if (QLineEdit* e = Edycja(k); e && (qobject_cast<QComboBox*>(k) || !qobject_cast<QComboBox*>(k->parent())))
            w.emplace_back(nazwa, e);
    }
    return w;
}

// One dialog of the settings: how it is made, how the user closes it taking the edits, the edits
// that fill nothing of the project (the title table's placement before "Wstaw"), the edits of
// texts (any text is taken as it is) and of integer fields (the file holds any 32-bit integer).
struct DialogUstawien {
    const char* nazwa;
    std::function<std::unique_ptr<QDialog>()> utworz;
    std::function<void(QDialog&)> zamknij;
    std::vector<std::string> pomin = {};
    std::vector<std::string> teksty = {};
    std::vector<std::string> calkowite = {};
};

template <typename T>
std::function<std::unique_ptr<QDialog>()> Utworz()
{
    return [] { return std::unique_ptr<QDialog>(new T); };
}

const std::vector<DialogUstawien>& Dialogi()
{
    static const std::vector<DialogUstawien> d = {
        {"Ustawienia druku dla niwelety", Utworz<TUstawN>(),
         [](QDialog& q) { static_cast<TUstawN&>(q).Powrot->click(); }},
        {"Arkusz przekroje", Utworz<TfUstawPP>(),
         [](QDialog& q) { static_cast<TfUstawPP&>(q).Powrot->click(); },
         {"E_odc", "E_rzed", "CB_wspX", "CB_wspY", "CB_NazwaTab"},
         {"E_Nagl1", "E_Nagl2", "E_Nagl3", "E_Stop1", "E_Stop2", "E_Stop3"}},
        {"Opcje wyświetlania niwelety", Utworz<TOpcjeN>(),
         [](QDialog& q) { static_cast<TOpcjeN&>(q).Powrot->click(); }},
        {"Opcje wyświetlania przekrojów", Utworz<TOpcjeWyswietlaniaPrzekrojow>(),
         [](QDialog& q) { static_cast<TOpcjeWyswietlaniaPrzekrojow&>(q).B_Zamknij->click(); }, {},
         {"E_PrOpis"}},
        {"Opcje wyświetlania trasy", Utworz<TOpcjeT>(),
         [](QDialog& q) { static_cast<TOpcjeT&>(q).B_Zamknij->click(); }, {},
         {"E_PoczOpraTEXT", "E_koncOpraTEXT", "E_ZjazPrzed", "E_KratPrzed", "E_wspOznUSER"},
         {"E_wspNrOd"}},
    };
    return d;
}

class ZakresyUstawienTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        sep_.emplace(',');
        rdzen::NowyProjekt();
        plik_ = (fs::temp_directory_path() / "zakresy_ustawien.tvr").string();
    }
    void TearDown() override { rdzen::NowyProjekt(); }

    // The texts of the dialog's edits as a fresh showing of it gives them from the state.
    static std::map<std::string, std::string> Teksty(const DialogUstawien& d)
    {
        std::unique_ptr<QDialog> q = d.utworz();
        q->show();
        std::map<std::string, std::string> t;
        for (const auto& [nazwa, e] : Edycje(*q, d.pomin))
            t[nazwa] = e->text().toStdString();
        q->hide();
        return t;
    }

    // Types the text into every edit of the dialog and closes it as the user does.
    static void WpiszWszedzie(const DialogUstawien& d, const std::string& tekst)
    {
        std::unique_ptr<QDialog> q = d.utworz();
        q->show();
        for (const auto& [nazwa, e] : Edycje(*q, d.pomin)) {
            Wpisz(e, tekst);
            // (an edit of a text keeps to the length its field has in the file)
            ASSERT_EQ(e->text().toStdString(), tekst.substr(0, static_cast<size_t>(e->maxLength()))) << nazwa;
        }
        d.zamknij(*q);
    }

    // Saves the project, reads it back after a new-project reset: the file opens.
    void ZapiszIOtworz(const std::string& opis)
    {
        const projekt::WynikZapisu z = projekt::ZapiszProjekt(plik_, false);
        ASSERT_TRUE(z.Ok) << opis;
        rdzen::NowyProjekt();
        const projekt::WynikOdczytu w = projekt::OdczytajProjekt(plik_);
        ASSERT_TRUE(w.Ok) << opis << ": " << w.Blad;
    }

    std::optional<txt::DecimalSeparatorGuard> sep_;
    std::string plik_;
    plat::ScriptedQuestionPort pytania_;
    plat::QuestionPortGuard guard_{pytania_};
};

// The number an edit shows, or nothing for a text that is no number.
std::optional<double> Liczba(const std::string& t)
{
    double v = 0.0;
    if (!txt::TryStrToFloat(t, v))
        return std::nullopt;
    return v;
}

TEST_F(ZakresyUstawienTest, EveryEditOfEveryDialogReopensAsSavedAndWithinTheFilesLimit)
{
    // the largest and smallest number the file holds, the smallest step of its two decimals,
    // and numbers beyond it (the last two within a Single, the last beyond one)
    const char* const wpisy[] = {"100000000", "-100000000", "99999999,99", "0,01",
                                 "100000001", "-1e9",       "3,4e38",      "1e39"};
    for (const DialogUstawien& d : Dialogi()) {
        for (const char* w : wpisy) {
            const std::string opis = std::string(d.nazwa) + ", \"" + w + "\"";
            rdzen::NowyProjekt();
            WpiszWszedzie(d, w);
            if (HasFatalFailure())
                return;
            const std::vector<std::string> przed = projekt::ZbudujProjekt().Linie();
            const auto tekstyPrzed = Teksty(d);
            ZapiszIOtworz(opis);
            if (HasFatalFailure())
                return;
            // the file gives back every value as it was, and the dialog shows the same
            EXPECT_EQ(projekt::ZbudujProjekt().Linie(), przed) << opis;
            const auto tekstyPo = Teksty(d);
            for (const auto& [nazwa, t] : tekstyPrzed) {
                EXPECT_EQ(tekstyPo.at(nazwa), t) << opis << ": " << nazwa;
                auto jest = [n = nazwa](const std::vector<std::string>& l) {
                    return std::find(l.begin(), l.end(), n) != l.end();
                };
                const std::optional<double> v = Liczba(t);
                if (v && !jest(d.teksty)) {
                    EXPECT_LE(std::fabs(*v), jest(d.calkowite) ? 2147483647.0 : kMaksLiczbaUstawien)
                        << opis << ": " << nazwa;
                }
            }
        }
    }
}

// Fields of each dialog typed through their edit, saved and reopened: the value each keeps. A
// sheet margin or a scale beyond the file's limit is refused with a message naming the field: the
// field keeps the value it had. A margin that is no number is 0, without a word.
TEST_F(ZakresyUstawienTest, TypedValuesAreTakenOrKeptWithinRangeAndReopenTheSame)
{
    enum { kDrukN, kArkuszPP, kOpcjeN, kOpcjePP, kOpcjeT };
    constexpr double kZachowana = -12345.0;  // the field keeps its value, with a message
    struct Przypadek {
        int dialog;
        const char* edycja;
        const char* tekst;
        std::function<double()> pole;
        std::optional<double> wynik;  // none: any value within the file's limit
        const char* komunikat = "";   // the start of the message of a refused value
    };
    const std::vector<Przypadek> przypadki = {
        // profile print settings: the user's sheet of at least kMinArkuszN, the margin of at least 0
        {kDrukN, "E_ArkuszX_User", "100000000", [] { return kGNiw.ArkuszX_User; }, 1e8},
        {kDrukN, "E_ArkuszX_User", "1e9", [] { return kGNiw.ArkuszX_User; }, kMinArkuszN},
        {kDrukN, "E_ArkuszY_User", "-100000000", [] { return kGNiw.ArkuszY_User; }, kMinArkuszN},
        {kDrukN, "E_DxZakladDruk", "99999999,99", [] { return wlNiw.MarginesArkusza; }, 1e8},
        {kDrukN, "E_DxZakladDruk", "3,4e38", [] { return wlNiw.MarginesArkusza; }, kZachowana,
         "Nieprawidłowe dane! Margines lewy [cm]: 3,4e38 - dopuszczalny zakres od -100000000 do "
         "100000000."},
        {kDrukN, "E_DxZakladDruk", "abc", [] { return wlNiw.MarginesArkusza; }, 0.0},
        {kDrukN, "E_DxZakladDruk", "-2", [] { return wlNiw.MarginesArkusza; }, 0.0},
        // cross-section sheet: margins as magnitudes, the sheet's default size, the first number
        {kArkuszPP, "E_MTop", "-100000000", [] { return wlPPWidok.MTop; }, 1e8},
        {kArkuszPP, "E_dy", "1e39", [] { return wlPPWidok.dy; }, kZachowana,
         "Nieprawidłowe dane! Odstęp dy [cm]: 1e39 - dopuszczalny zakres"},
        {kArkuszPP, "E_MLef", "1e9", [] { return wlPPWidok.MLef; }, kZachowana,
         "Nieprawidłowe dane! Margines lewy [cm]: 1e9 - dopuszczalny zakres"},
        {kArkuszPP, "E_MBot", "x2", [] { return wlPPWidok.MBot; }, 0.0},
        {kArkuszPP, "E_MRht", "-2", [] { return wlPPWidok.MRht; }, 2.0},
        {kArkuszPP, "E_BArkusz", "100000000", [] { return WidokPP.BArkusz; }, 1e8},
        {kArkuszPP, "E_BArkusz", "1e39", [] { return WidokPP.BArkusz; }, 21.0},
        {kArkuszPP, "E_HArkusz", "100000001", [] { return WidokPP.HArkusz; }, 28.0},
        {kArkuszPP, "E_PoprawkaNR", "-100000000", [] { return wlPPWidok.PoprawkaNR; }, -1e8},
        {kArkuszPP, "E_PoprawkaNR", "2147483647", [] { return wlPPWidok.PoprawkaNR; }, 1.0},
        // profile options: scales 1:n as factors 100 / n between 0.01 and the limit
        {kOpcjeN, "SkalaPoziom", "0,000001", [] { return WspPoziomy(); }, 1e8},
        {kOpcjeN, "SkalaPoziom", "0,0000001", [] { return WspPoziomy(); }, kZachowana,
         "Nieprawidłowe dane! Skala pozioma 1:0,0000001 - dopuszczalny zakres od 1:0,000001 do "
         "1:10000."},
        {kOpcjeN, "SkalaPion", "10000", [] { return WspPionowy(); }, 0.01f},
        {kOpcjeN, "SkalaPion", "1e30", [] { return WspPionowy(); }, kZachowana,
         "Nieprawidłowe dane! Skala pionowa 1:1e30 - dopuszczalny zakres"},
        {kOpcjeN, "SkalaPion", "abc", [] { return WspPionowy(); }, 1.0},
        {kOpcjeN, "E_PPRecznie", "-100000000", [] { return kGNiw.PPRecznie; }, -1e8},
        {kOpcjeN, "E_PPRecznie", "2147483647", [] { return kGNiw.PPRecznie; }, std::nullopt},
        {kOpcjeN, "CB_kGNiw_hYPP", "2147483647", [] { return hYPP(); }, 5.0},
        {kOpcjeN, "E_kGNiw_xo", "1e39", [] { return kGNiw.kGNiw_xo; }, 5.0},
        // cross-section options
        {kOpcjePP, "CB_kPP_h", "100000000", [] { return wlPPWidok.kPP_h; }, 1e8},
        {kOpcjePP, "CB_kPP_h", "3,4e38", [] { return wlPPWidok.kPP_h; }, 0.35f},
        {kOpcjePP, "E_PrZakresMin", "-100000000", [] { return wlPPWidok.PrZakresMin; }, -1e8},
        {kOpcjePP, "E_PrZakresMax", "1e9", [] { return wlPPWidok.PrZakresMax; }, 0.0},
        {kOpcjePP, "SkalaPoziom", "0,000001", [] { return WidokPP.SkalaPoziom; }, 1e8},
        {kOpcjePP, "SkalaPion", "50000", [] { return WidokPP.SkalaPion; }, kZachowana,
         "Nieprawidłowe dane! Skala pionowa 1:50000 - dopuszczalny zakres od 1:0,000001 do "
         "1:10000."},
        {kOpcjePP, "SkalaPion", "10000", [] { return WidokPP.SkalaPion; }, 0.01f},
        {kOpcjePP, "SkalaPoziom", "x", [] { return WidokPP.SkalaPoziom; }, 1.0},
        {kOpcjePP, "SkalaPoziom", "-50000", [] { return WidokPP.SkalaPoziom; }, 1.0},
        // plan options
        {kOpcjeT, "CB_kTrasa_h_wsp", "100000000", [] { return kTrasa.h_wsp; }, 1e8},
        {kOpcjeT, "CB_kTrasa_h_wsp", "1e39", [] { return kTrasa.h_wsp; }, 0.4f},
        {kOpcjeT, "CB_kTrasa_h_wsp", "-1e9", [] { return kTrasa.h_wsp; }, 0.4f},
    };
    for (const Przypadek& p : przypadki) {
        const DialogUstawien& d = Dialogi()[static_cast<size_t>(p.dialog)];
        const std::string opis = std::string(d.nazwa) + ", " + p.edycja + " \"" + p.tekst + "\"";
        rdzen::NowyProjekt();
        const double nowy = p.pole();
        const size_t komunikaty = pytania_.Messages().size();
        std::string tekstPo;
        {
            std::unique_ptr<QDialog> q = d.utworz();
            q->show();
            QLineEdit* e = Edycja(q->findChild<QWidget*>(p.edycja));
            ASSERT_NE(e, nullptr) << opis;
            Wpisz(e, p.tekst);
            d.zamknij(*q);
            tekstPo = e->text().toStdString();
        }
        const double przed = p.pole();
        if (p.wynik == kZachowana) {
            EXPECT_EQ(przed, nowy) << opis;
            ASSERT_EQ(pytania_.Messages().size(), komunikaty + 1) << opis;
            EXPECT_EQ(pytania_.Messages().back().rfind(p.komunikat, 0), 0u)
                << opis << ": " << pytania_.Messages().back();
            // the edit shows the value kept, as the dialog shows it when opened again
            EXPECT_EQ(tekstPo, Teksty(d).at(p.edycja)) << opis;
        } else {
            EXPECT_EQ(pytania_.Messages().size(), komunikaty) << opis;
            if (p.wynik) {
                EXPECT_DOUBLE_EQ(przed, static_cast<double>(static_cast<float>(*p.wynik))) << opis;
            }
        }
        EXPECT_LE(std::fabs(przed), kMaksLiczbaUstawien) << opis;
        ZapiszIOtworz(opis);
        if (HasFatalFailure())
            return;
        EXPECT_DOUBLE_EQ(p.pole(), przed) << opis;
    }
}

// The title table placed by "Wstaw" is saved with the project: a placement, or a block reaching,
// beyond the file's limit is refused and nothing is placed; one within it is saved and reopens.
// Every text edit of the settings dialogs takes no more than the project file holds: a text
// typed longer than a field of fixed size is taken as far as its field goes, one the file holds
// whole (the sheets' headers, the crossings' label) whole, and the project saved opens with them.
TEST_F(ZakresyUstawienTest, EveryTextEditKeepsToTheFilesLength)
{
    const std::string dlugi(300, 'x');
    for (const DialogUstawien& d : Dialogi()) {
        rdzen::NowyProjekt();
        std::unique_ptr<QDialog> q = d.utworz();
        q->show();
        std::map<std::string, std::string> wpisane;
        for (const auto& [nazwa, e] : Edycje(*q, d.pomin)) {
            if (std::find(d.teksty.begin(), d.teksty.end(), nazwa) == d.teksty.end())
                continue;
            Wpisz(e, dlugi);
            EXPECT_LE(e->maxLength(), static_cast<int>(kMaksDlugoscLinii)) << d.nazwa << ": " << nazwa;
            wpisane[nazwa] = e->text().toStdString();
            // the texts the file holds whole are typed whole
            if (nazwa.rfind("E_Nagl", 0) == 0 || nazwa.rfind("E_Stop", 0) == 0 || nazwa == "E_PrOpis") {
                EXPECT_EQ(wpisane[nazwa], dlugi) << d.nazwa << ": " << nazwa;
            }
        }
        d.zamknij(*q);
        ZapiszIOtworz(d.nazwa);
        if (HasFatalFailure())
            return;
        const auto otwarte = Teksty(d);
        for (const auto& [nazwa, t] : wpisane)
            EXPECT_EQ(otwarte.at(nazwa), t) << d.nazwa << ": " << nazwa;
    }
}

TEST_F(ZakresyUstawienTest, TitleTableBeyondTheFilesLimitIsRefused)
{
    const std::string plik = std::string(DROGI_FIXTURES) + "/dxf/bloki.blk";
    struct Przypadek {
        const char *odc, *rzed, *sx, *sy;
    };
    for (const Przypadek& p : {Przypadek{"100000001", "0", "1", "1"}, Przypadek{"0", "-1e9", "1", "1"},
                               Przypadek{"P", "D", "1e39", "1"}, Przypadek{"L", "G", "1", "3,4e38"}}) {
        rdzen::NowyProjekt();
        EXPECT_EQ(blokipp::WstawTabelkeArkusza(plik, "Tabelka", p.odc, p.rzed, p.sx, p.sy),
                  "Nieprawidłowe dane!")
            << p.odc << " " << p.rzed << " " << p.sx << " " << p.sy;
        EXPECT_FALSE(TabelkaArkusz.Wstawiona);
    }
    // the same block drawn a billion units left of its point
    const std::string daleki = (fs::temp_directory_path() / "tabelka_daleka.blk").string();
    {
        std::ofstream f(daleki, std::ios::binary);
        f << "Bloki\r\n____________________v1.0\r\nx\r\nTabelka\r\n2021-01-02\r\n08:30\r\n\r\n"
             "Arkusze\r\n\r\n\r\n\r\nopis\r\nP(-1000000000,0),(0,3)\r\n"
             "$______________________________KONIEC\r\n";
    }
    rdzen::NowyProjekt();
    const std::string k = blokipp::WstawTabelkeArkusza(daleki, "Tabelka", "P", "D", "1", "1");
    EXPECT_NE(k.find("sięga poza zakres"), std::string::npos) << k;
    EXPECT_FALSE(TabelkaArkusz.Wstawiona);
    // the largest placement within the limit reopens as it was
    ASSERT_EQ(blokipp::WstawTabelkeArkusza(plik, "Tabelka", "-100000000", "100000000", "100000000", "0,1"), "");
    ZapiszIOtworz("tabelka");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TabelkaArkusz.Wstawiona);
    EXPECT_FLOAT_EQ(TabelkaArkusz.Odcieta, -1e8f);
    EXPECT_FLOAT_EQ(TabelkaArkusz.Rzedna, 1e8f);
    EXPECT_FLOAT_EQ(TabelkaArkusz.SkalaX, 1e8f);
    EXPECT_FLOAT_EQ(TabelkaArkusz.SkalaY, 0.1f);
    EXPECT_DOUBLE_EQ(TabelkaArkusz.ZasiegL, -10.0);
}

}  // namespace
}  // namespace tarvo2::app
