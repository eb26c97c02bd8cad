// Edits left pending in a form when the project is replaced: the edits belong to the project
// they were typed into (taken into it, with the unsaved question, or dropped when the user says
// so), and the project that replaces it is exactly its file, whatever pages are shown afterwards.
// A command run over pending edits acts on them, and no table ever overwrites its change.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "common/platform/dialogs.h"
#include "common/platform/qt/qt_dialogs.h"
#include "common/platform/qt/string_grid.h"
#include "common/text/cp1250.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/master.h"
#include "tarvo2/app/panel_obiektu.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/profile/niweleta_obl.h"
#include "tarvo2/profile/ui/edycja_strona_danych.h"
#include "tarvo2/route/ui/parametry_forma.h"
#include "tarvo2/route/ui/trasa_forma.h"
#include "tarvo2/sections/ui/naw_forma.h"
#include "tarvo2/sections/ui/ppolowki_forma.h"
#include "tarvo2/sections/ui/pproj_forma.h"
#include "../app/folder_programu.h"

namespace tarvo2::app {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPytanieZapisu = "Projekt nie został zapisany! ZAPISAĆ";
constexpr const char* kPytanieBledow =
    "Błędne wpisy w tabelach strony Dane nie zostały wprowadzone do projektu. Porzucić je?";
constexpr const char* kPytanieNawierzchni = "Plik nawierzchni niezapisany. Zapisać?";
constexpr const char* kPytaniePolowki =
    "Połówka - pas nowy - nie została zapisana w pliku połówek! ZAPISAĆ";

std::string Bajty(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::vector<std::string> LinieSekcji(const fs::path& p, const std::string& naglowek)
{
    std::istringstream in(Bajty(p));
    std::vector<std::string> l;
    std::string s;
    bool w = false;
    while (std::getline(in, s)) {
        if (!s.empty() && s.back() == '\r')
            s.pop_back();
        if (s.rfind(std::string(30, '_'), 0) == 0) {
            if (w)
                break;
            w = s.find(naglowek) != std::string::npos;
            continue;
        }
        if (w)
            l.push_back(s);
    }
    return l;
}

// A project file without the plan's view (the three lines under "UstawT_2000": scale and centre),
// which a new project keeps from the project before, as the view stays where the user left it.
std::string BezWidokuPlanu(const std::string& plik)
{
    const std::string naglowek = "UstawT_2000\r\n";
    size_t p = plik.find(naglowek);
    if (p == std::string::npos)
        return plik;
    p += naglowek.size();
    size_t k = p;
    for (int n = 0; n < 3 && k != std::string::npos; ++n)
        k = plik.find('\n', k) + 1;
    return plik.substr(0, p) + plik.substr(k);
}

// A half-section file of the given halves (name, then distance, slope and layer of each row).
std::string PlikPolowek(const std::vector<std::vector<std::string>>& polowki)
{
    std::string t;
    for (const auto& p : polowki) {
        t += "Definicja połówki2\r\n" + p[0] + "\r\n" + std::to_string((p.size() - 1) / 3) + "\r\n";
        for (size_t k = 1; k < p.size(); ++k)
            t += p[k] + "\r\n";
        t += "\r\n";
    }
    return txt::Utf8ToCp1250(t);
}

size_t Ile(const std::vector<std::string>& linie, const std::string& linia)
{
    return static_cast<size_t>(std::count(linie.begin(), linie.end(), linia));
}

// The first line where two files differ (for the failure message).
std::string PierwszaRoznica(const std::string& a, const std::string& b)
{
    std::istringstream ia(a), ib(b);
    std::string la, lb;
    for (int n = 1;; ++n) {
        const bool ea = !std::getline(ia, la), eb = !std::getline(ib, lb);
        if (ea && eb)
            return "lengths differ";
        if (ea || eb || la != lb)
            return "line " + std::to_string(n) + ": \"" + la + "\" / \"" + lb + "\"";
    }
}

class ZastapienieProjektu : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        fs::create_directories(folder_ / "Przyklady");
        const fs::path przyklad = fs::path(DROGI_FIXTURES) / ".." / ".." / "data" / "Przyklady";
        // the example (a grade line of 4 vertices, 37 terrain points, sections and their
        // half file) is the project edited; a project of other data replaces it
        for (const char* f : {"Droga_gminna.tvr", "Droga_gminna.pol"})
            fs::copy_file(przyklad / f, folder_ / f);
        // the replacing project names a half file beside it, which holds its sections' left half
        std::string b = Bajty(fs::path(DROGI_FIXTURES) / "project" / "roboty_ziemne.tvr");
        const std::string bezPolowek = "1,00\r\n1,00\r\n\r\n\r\nT\r\nN\r\nT\r\n";
        const size_t p = b.find(bezPolowek);
        ASSERT_NE(p, std::string::npos);
        ASSERT_EQ(b.find(bezPolowek, p + 1), std::string::npos);
        b.replace(p, bezPolowek.size(), "1,00\r\n1,00\r\nb.pol\r\n\r\nT\r\nN\r\nT\r\n");
        std::ofstream(folder_ / "b.tvr", std::ios::binary) << b;
        std::ofstream(folder_ / "b.pol", std::ios::binary)
            << PlikPolowek({{"jezdnia 3.5", "3,50", "-0,02", "0,00N", "1,00", "-0,08", "0,00"}});
        // another half file the example may be pointed at
        std::ofstream(folder_ / "inny.pol", std::ios::binary)
            << PlikPolowek({{"chodnik", "2,00", "2%", "0,08C"}});
        fs::copy_file(folder_ / "b.tvr", folder_ / "Przyklady" / "b.tvr");
        Uruchom(1200, 800);
    }
    std::string A() const { return (folder_ / "Droga_gminna.tvr").string(); }
    std::string APol() const { return (folder_ / "Droga_gminna.pol").string(); }
    std::string B() const { return (folder_ / "b.tvr").string(); }
    tarvo2::StronaDanych* Strona() const
    {
        return Master->findChild<tarvo2::StronaDanych*>("StronaDanych");
    }
    static void Wpisz(plat::StringGrid* g, int kol, int wiersz, const char* tekst)
    {
        g->SetCol(kol);
        g->SetRow(wiersz);
        g->item(wiersz, kol)->setText(QString::fromUtf8(tekst));
    }
    static void Wklej(tarvo2::StronaDanych* s, plat::StringGrid* g, QMenu* menu, int kol,
                      int wiersz, const char* tekst)
    {
        g->SetCol(kol);
        g->SetRow(wiersz);
        plat::SetClipboardText(tekst);
        s->Akcja(menu, QString::fromUtf8("Wstaw schowek (kolumna)"))->trigger();
    }
    void Strony(std::initializer_list<int> strony)
    {
        for (int s : strony) {
            Master->PC_Glowny->setCurrentIndex(s);
            QApplication::processEvents();
        }
    }
    // The example opened through "Otwórz", its recent entry under the replacing project's.
    void OtworzA()
    {
        Master->DodajOstatniPlik(B());
        port_->AnswerFile(A());
        Master->Akcja("TB_Otworz")->trigger();
        ASSERT_EQ(Master->windowTitle().toStdString(), A());
        ASSERT_EQ(WierszeTerenu.size(), 37u);
    }
    // The designed-section editor opened by its tool button, the job done in it, then closed by
    // "Zamknij".
    void WPProj(const std::function<void(tarvo2::TfPProj*)>& praca)
    {
        bool wykonano = false;
        QTimer::singleShot(0, [&] {
            auto* f = qobject_cast<tarvo2::TfPProj*>(QApplication::activeModalWidget());
            ASSERT_NE(f, nullptr);
            praca(f);
            wykonano = true;
            f->B_Zamknij->click();
            if (f->isVisible())
                f->reject();
        });
        Master->Akcja("TB_PProj")->trigger();
        ASSERT_TRUE(wykonano);
    }
    // The template editor opened from the designed-section editor ("Def. połówek"), the job done
    // in it, then closed by "Powrót".
    void WPolowkach(const std::function<void(tarvo2::TfPPolowki*)>& praca)
    {
        WPProj([&](tarvo2::TfPProj* f) {
            bool wykonano = false;
            QTimer::singleShot(0, [&] {
                auto* p = qobject_cast<tarvo2::TfPPolowki*>(QApplication::activeModalWidget());
                ASSERT_NE(p, nullptr);
                praca(p);
                wykonano = true;
                p->BPowrot->click();
                if (p->isVisible())
                    p->reject();
            });
            f->B_DefPolowek->click();
            EXPECT_TRUE(wykonano);
        });
    }
    // The template editor opened by the cross-section page's command "DPOL" (also where no
    // section is), the job done in it, then closed by "Powrót".
    void PoleceniemDPOL(const std::function<void(tarvo2::TfPPolowki*)>& praca)
    {
        Strony({kStronaPrzekroje});
        bool wykonano = false;
        QTimer::singleShot(0, [&] {
            auto* p = qobject_cast<tarvo2::TfPPolowki*>(QApplication::activeModalWidget());
            ASSERT_NE(p, nullptr);
            praca(p);
            wykonano = true;
            p->BPowrot->click();
            if (p->isVisible())
                p->reject();
        });
        WpiszPolecenie(Master->E_PoleceniePP, "DPOL");
        EXPECT_TRUE(wykonano);
    }
    // A click on the list's entry of that name, as the mouse makes it.
    static void Kliknij(QListWidget* l, const char* nazwa)
    {
        const auto p = l->findItems(QString::fromUtf8(nazwa), Qt::MatchExactly);
        ASSERT_EQ(p.size(), 1);
        l->setCurrentItem(p.front());
        emit l->itemClicked(p.front());
    }
    static std::vector<std::string> Pozycje(const QListWidget* l)
    {
        std::vector<std::string> v;
        for (int i = 0; i < l->count(); ++i)
            v.push_back(l->item(i)->text().toStdString());
        return v;
    }
    QAction* Ostatni(const std::string& path) const
    {
        for (QAction* a : Master->WszystkieAkcje())
            if (a->objectName().startsWith("OstatniPlik") && a->toolTip().toStdString() == path)
                return a;
        return nullptr;
    }
};

// An edit of the example made in a form and left there as it is: pending on the data page
// ("Dane"), or made in the half-section forms of the cross-section page.
struct Edycja {
    const char* nazwa;
    int strona;  // the page it is made on
    std::function<void()> wykonaj;
    // the questions of a replacing command that asks, each answered "Tak"
    std::vector<std::string> pytania;
    // the files of the dialogs that a "Tak" opens, in the order the questions come
    std::vector<std::pair<size_t, std::string>> pliki;
    // the example's files hold the edit after those answers
    std::function<bool()> wProjekcie;
};

// A path that replaces the project, from the page the edit was made on.
struct Droga {
    const char* nazwa;
    bool pyta;        // the forms' and the unsaved question come before it
    bool nowy;        // the replacing project is a new one (else b.tvr)
    std::function<void()> wykonaj;
};

TEST_F(ZastapienieProjektu, EditsLeftInTheFormsStayWithTheirProjectOnEveryPath)
{
    // a new project as "Nowy" makes it after the example (whose route end it keeps, as the
    // route defaults do), saved to compare the new project of the paths below
    OtworzA();
    Master->Akcja("TB_Nowy")->trigger();
    port_->AnswerFile((folder_ / "nowy0.tvr").string());
    Master->Akcja("M_ZapiszAS")->trigger();
    ASSERT_TRUE(fs::exists(folder_ / "nowy0.tvr"));
    const std::string oryginalA = Bajty(A()), oryginalB = Bajty(B());

    const auto wSekcji = [this](const char* sekcja, std::vector<std::string> linie) {
        return [this, sekcja, linie] {
            const std::vector<std::string> l = LinieSekcji(A(), sekcja);
            const bool jest = std::search(l.begin(), l.end(), linie.begin(), linie.end()) != l.end();
            EXPECT_TRUE(jest) << ::testing::PrintToString(l);
            return jest;
        };
    };
    const size_t jezdnieA = Ile(LinieSekcji(A(), "PPALL_2200_NORMALNA"), "jezdnia z poboczem");
    const std::vector<Edycja> edycje = {
        {"row typed into Teren", kStronaDane,
         [this] {
             Wpisz(Strona()->SG_Ter, 1, 38, "900");
             Wpisz(Strona()->SG_Ter, 2, 38, "102.5");
             ASSERT_TRUE(Strona()->Edytowana());
         },
         {kPytanieZapisu}, {}, wSekcji("GTer_2000", {"891,00;101,90", "900,00;102,50"})},
        {"column pasted into Niweleta", kStronaDane,
         [this] {
             tarvo2::StronaDanych* s = Strona();
             Wklej(s, s->SG_Niw, s->Menu_GNiw, 2, 5, "1000\r\n1100\r\n");
             Wklej(s, s->SG_Niw, s->Menu_GNiw, 3, 5, "104,5\r\n105\r\n");
             ASSERT_TRUE(s->Edytowana());
         },
         {kPytanieZapisu}, {},
         wSekcji("GNiw_2000", {"891,00;103,40;0,00;koniec", "1000,00;104,50;0,00;", "1100,00;105,00;0,00;"})},
        {"points typed into an XY profile", kStronaDane,
         [this] {
             tarvo2::StronaDanych* s = Strona();
             const int i = s->CB_Inna1->findText(QString::fromUtf8("Lewy rów"));
             ASSERT_GE(i, 0);
             s->CB_Inna1->setCurrentIndex(i);
             emit s->CB_Inna1->activated(i);
             ASSERT_EQ(s->GB_Inna1->title().toStdString(), "D1");
             Wpisz(s->SG_Inna1, 1, 1, "0");
             Wpisz(s->SG_Inna1, 2, 1, "99,5");
             Wpisz(s->SG_Inna1, 1, 2, "300");
             Wpisz(s->SG_Inna1, 2, 2, "99");
             ASSERT_TRUE(s->Edytowana());
         },
         {kPytanieZapisu}, {}, wSekcji("DNiw_2000", {"2", "0,00;99,50", "300,00;99,00"})},
        // the side panel names the half applied at once
        {"half applied from the side panel's list", kStronaPrzekroje,
         [] {
             ASSERT_EQ(Master->L_Lewa->text().toStdString(), "LEWA ulica z chodnikiem");
             Kliknij(Master->L_LewPOL, "jezdnia z poboczem");
             EXPECT_EQ(Master->L_Lewa->text().toStdString(), "LEWA jezdnia z poboczem");
         },
         {kPytanieZapisu}, {},
         [this, jezdnieA] {
             return Ile(LinieSekcji(A(), "PPALL_2200_NORMALNA"), "jezdnia z poboczem") ==
                    jezdnieA + 1;
         }},
        // a half typed into the template editor, which is closed without "Zapisz ->"
        {"template typed and not saved", kStronaPrzekroje,
         [this] {
             WPolowkach([](tarvo2::TfPPolowki* p) {
                 const char* kol[2][3] = {{"3.5", "-2%", "N1"}, {"T", "1:1.5", "0"}};
                 for (int c = 0; c < 2; ++c)
                     for (int r = 0; r < 3; ++r)
                         Wpisz(p->pol, c, r, kol[c][r]);
                 p->E_NazwaPolowki->setText(QStringLiteral("pas nowy"));
                 p->BPrzerys->click();
                 EXPECT_EQ(p->KomunikatSchematu(), "");
             });
         },
         {kPytaniePolowki}, {},
         [this] {
             return Ile(Linie(APol()), "pas nowy") == 1;
         }},
        // the example pointed at another half file: the project names it
        {"half file read by \"Wczytaj plik poł.\"", kStronaPrzekroje,
         [this] {
             WPProj([this](tarvo2::TfPProj* f) {
                 port_->AnswerFile((folder_ / "inny.pol").string());
                 f->B_WczytajPlikPolowek->click();
                 EXPECT_EQ(Pozycje(f->L_NORLewa), std::vector<std::string>{"chodnik"});
             });
             EXPECT_EQ(Pozycje(Master->L_LewPOL), std::vector<std::string>{"chodnik"});
         },
         {kPytanieZapisu}, {},
         [this] {
             const std::vector<std::string> l = LinieSekcji(A(), "UstawPP_2000");
             return l.size() > 5 && l[5] == "inny.pol";
         }},
        // a pavement added to the catalogue, whose library file was left unsaved ("Nie" when
        // the editor closed), and another one typed and not added
        {"pavement added, its library not saved", kStronaPrzekroje,
         [this] {
             bool dodano = false;
             QTimer::singleShot(0, [&] {
                 auto* f = qobject_cast<tarvo2::TfNaw*>(QApplication::activeModalWidget());
                 ASSERT_NE(f, nullptr);
                 f->CB_typ->setEditText("N");
                 f->E_nr->setText("12");
                 f->E_Nazwa->setText("Jezdnia");
                 f->SG_Naw->SetCells(1, 1, "nas");
                 f->SG_Naw->SetCells(2, 1, "4");
                 f->SG_Naw->SetCells(1, 2, "NAW");
                 f->SG_Naw->SetCells(2, 2, "6");
                 f->B_DodajNawierzchnie->click();
                 dodano = f->sBar->text() == QStringLiteral("Dodano nawierzchnię : Jezdnia");
                 f->E_nr->setText("13");
                 f->E_Nazwa->setText("Rozjazd");
                 port_->AnswerNo();
                 f->reject();
             });
             Master->Akcja("m_Nawierzchnie")->trigger();
             ASSERT_TRUE(dodano);
             ASSERT_EQ(port_->Asked().back().text, kPytanieNawierzchni);
         },
         {kPytanieNawierzchni, kPytanieZapisu}, {{0, (folder_ / "nowa.naw").string()}},
         [this] { return Bajty(folder_ / "nowa.naw").find("Jezdnia") != std::string::npos; }},
    };
    const std::vector<Droga> drogi = {
        {"Nowy", true, true, [] { Master->Akcja("TB_Nowy")->trigger(); }},
        {"Otwórz", true, false,
         [this] {
             port_->AnswerFile(B());
             Master->Akcja("M_Otworz")->trigger();
         }},
        {"recent file", true, false,
         [this] {
             QAction* a = Ostatni(B());
             ASSERT_NE(a, nullptr);
             a->trigger();
         }},
        // the routine the command line's project goes through (it asks nothing)
        {"command-line open", false, false, [this] { Master->OdczytajProjekt(B()); }},
    };

    const std::string oryginalAPol = Bajty(APol()), oryginalBPol = Bajty(folder_ / "b.pol");
    for (const Droga& d : drogi)
        for (const Edycja& e : edycje) {
            SCOPED_TRACE(std::string(d.nazwa) + " after " + e.nazwa);
            {
                std::ofstream(A(), std::ios::binary) << oryginalA;
                std::ofstream(B(), std::ios::binary) << oryginalB;
                std::ofstream(APol(), std::ios::binary) << oryginalAPol;
                fs::remove(folder_ / "nowy1.tvr");
                fs::remove(folder_ / "nowa.naw");
            }
            OtworzA();
            Strony({kStronaNiweleta, e.strona});  // the page was left once before
            tarvo2::StronaDanych* s = Strona();
            ASSERT_NE(s, nullptr);
            e.wykonaj();
            const size_t pytania = port_->Asked().size();
            if (d.pyta) {
                for (size_t k = 0; k < e.pytania.size(); ++k) {
                    port_->AnswerYes();  // the example keeps its edit
                    for (const auto& [po, plik] : e.pliki)
                        if (po == k)
                            port_->AnswerFile(plik);
                }
            }
            if (d.nowy)
                port_->AnswerFile((folder_ / "nowy1.tvr").string());  // for "Zapisz" below
            d.wykonaj();

            // the new project's page shows its own tables, none of them marked
            EXPECT_FALSE(s->Edytowana());
            EXPECT_EQ(s->GB_Ter->title().toStdString(), "Teren");
            EXPECT_EQ(s->GB_Niw->title().toStdString(), "Niweleta");
            // the labels name the new project's halves: its half file's, of its first section,
            // in the half method (a new project has none)
            const std::string lewa = d.nowy ? "LEWA POŁÓWKA " : "LEWA jezdnia 3.5";
            EXPECT_EQ(Master->L_Lewa->text().toStdString(), lewa);
            EXPECT_EQ(fPProj->L_Lewa->text().toStdString(), lewa);
            EXPECT_EQ(fPProj->L_NORL->text().toStdString(), "LEWA POŁÓWKA ");
            const std::vector<std::string> polowkiNowego =
                d.nowy ? std::vector<std::string>{} : std::vector<std::string>{"jezdnia 3.5"};
            EXPECT_EQ(Pozycje(Master->L_LewPOL), polowkiNowego);
            // the range replacement offers the new project's names only
            std::vector<std::string> nowe;
            for (int i = 0; i < fPProj->CB_NazwaNowa->count(); ++i)
                nowe.push_back(fPProj->CB_NazwaNowa->itemText(i).toStdString());
            EXPECT_EQ(nowe, polowkiNowego);
            EXPECT_EQ(fPProj->CB_NazwaAktualna->count(), static_cast<int>(polowkiNowego.size()) + 1);
            // the template editor opens on an empty template and the new project's half file (a
            // new project, without sections, has no command line to open it yet)
            const auto pustySzablon = [&](tarvo2::TfPPolowki* p) {
                EXPECT_EQ(p->E_NazwaPolowki->text().toStdString(), "");
                for (int c = 0; c < 2; ++c)
                    for (int r = 0; r < 3; ++r)
                        EXPECT_EQ(p->pol->Cells(c, r), "");
                EXPECT_EQ(Pozycje(p->L_Polowki), polowkiNowego);
                EXPECT_EQ(p->Zapisano->text().toStdString(), "...");
            };
            if (d.nowy)
                pustySzablon(fPPolowki);
            else
                PoleceniemDPOL(pustySzablon);
            // the catalogue editor keeps no pavement typed, nor a library to save, of the example
            const auto pustyKatalog = [](tarvo2::TfNaw* f) {
                EXPECT_EQ(f->E_Nazwa->text().toStdString(), "");
                EXPECT_TRUE(f->ST_PlikNieZapisany->isHidden());
            };
            if (d.nowy) {
                pustyKatalog(fNaw);
            } else {
                Strony({kStronaPrzekroje});
                QTimer::singleShot(0, [&] {
                    auto* f = qobject_cast<tarvo2::TfNaw*>(QApplication::activeModalWidget());
                    ASSERT_NE(f, nullptr);
                    pustyKatalog(f);
                    f->reject();  // asks nothing
                });
                Master->Akcja("m_Nawierzchnie")->trigger();
            }
            Strony({kStronaPlan, kStronaDane, kStronaNiweleta, kStronaPrzekroje, kStronaDane,
                    kStronaNiweleta});
            Master->Akcja("TB_Save")->trigger();
            if (d.nowy) {
                const std::string n0 = BezWidokuPlanu(Bajty(folder_ / "nowy0.tvr")),
                                  n1 = BezWidokuPlanu(Bajty(folder_ / "nowy1.tvr"));
                ASSERT_NE(n0.size(), Bajty(folder_ / "nowy0.tvr").size());
                EXPECT_TRUE(n0 == n1) << PierwszaRoznica(n0, n1);
            } else {
                ASSERT_EQ(Master->windowTitle().toStdString(), B());
                const std::string b = Bajty(B());
                EXPECT_TRUE(b == oryginalB) << PierwszaRoznica(oryginalB, b);
            }
            EXPECT_TRUE(Bajty(folder_ / "b.pol") == oryginalBPol);

            // the example got its edit, after the questions
            std::vector<std::string> zapytane;
            for (size_t k = pytania; k < port_->Asked().size(); ++k)
                if (port_->Asked()[k].kind == plat::ScriptedQuestionPort::Kind::YesNoCancel)
                    zapytane.push_back(port_->Asked()[k].text);
            if (d.pyta) {
                EXPECT_EQ(zapytane, e.pytania);
                EXPECT_TRUE(e.wProjekcie());
            } else {
                EXPECT_TRUE(zapytane.empty());
                EXPECT_TRUE(Bajty(A()) == oryginalA);
                EXPECT_TRUE(Bajty(APol()) == oryginalAPol);
                EXPECT_FALSE(fs::exists(folder_ / "nowa.naw"));
            }
            EXPECT_EQ(port_->Pending(), 0u);
            EXPECT_EQ(port_->Unanswered(), 0);
        }
}

// The examples of the profile's command word "PRZY" are opened from the profile page: leaving the
// data page took the typed row into the example before the question.
TEST_F(ZastapienieProjektu, ExamplesWordOpensAProjectWithoutTheTablesOfTheOneBefore)
{
    OtworzA();
    Strony({kStronaDane});
    Wpisz(Strona()->SG_Ter, 1, 38, "900");
    Wpisz(Strona()->SG_Ter, 2, 38, "102,5");
    Strony({kStronaNiweleta});
    ASSERT_EQ(WierszeTerenu.size(), 38u);
    port_->AnswerNo();
    port_->AnswerFile((folder_ / "Przyklady" / "b.tvr").string());
    WpiszPolecenie(Master->E_Polecenie, "PRZY");
    ASSERT_EQ(Master->windowTitle().toStdString(), (folder_ / "Przyklady" / "b.tvr").string());
    Strony({kStronaDane, kStronaPlan, kStronaNiweleta});
    const std::string przed = Bajty(folder_ / "Przyklady" / "b.tvr");
    Master->Akcja("TB_Save")->trigger();
    const std::string po = Bajty(folder_ / "Przyklady" / "b.tvr");
    EXPECT_TRUE(przed == po) << PierwszaRoznica(przed, po);
    EXPECT_EQ(port_->Unanswered(), 0);
}

// The import of the previous generation's profile file asks nothing (the project before goes
// with its unsaved changes); the imported project gets none of the tables typed before it.
TEST_F(ZastapienieProjektu, ImportOfAnOlderFileGetsNoneOfTheTablesTypedBefore)
{
    OtworzA();
    const std::string oryginalA = Bajty(A());
    const std::string plik = (folder_ / "stary.niw").string();
    std::ofstream(plik, std::ios::binary)
        << "Niweleta\n3\na\n0\n100\n0\nb\n100\n102\n0\nc\n200\n101\n0\n"
           "Teren\n2\n0\n99\n200\n100\n";
    Strony({kStronaNiweleta, kStronaDane});
    Wpisz(Strona()->SG_Ter, 1, 38, "900");
    Wpisz(Strona()->SG_Ter, 2, 38, "102,5");
    Wpisz(Strona()->SG_Niw, 2, 5, "1000");
    Wpisz(Strona()->SG_Niw, 3, 5, "104");
    const size_t pytania = port_->Asked().size();
    port_->AnswerFile(plik);
    Master->Akcja("M_OdczytTarvo1")->trigger();
    ASSERT_EQ(Master->windowTitle().toStdString(), plik);
    EXPECT_EQ(port_->Asked().size(), pytania + 1);  // the file dialog alone
    Strony({kStronaPlan, kStronaNiweleta, kStronaDane, kStronaNiweleta});
    ASSERT_EQ(WierszeTerenu.size(), 2u);
    EXPECT_EQ(TekstNaLiczbeNiw(WierszeTerenu[1].Pik), 200.0);
    ASSERT_EQ(WierszeNiwelety.size(), 3u);
    EXPECT_EQ(TekstNaLiczbeNiw(WierszeNiwelety[2].Pik), 200.0);
    EXPECT_EQ(Strona()->SG_Ter->Cells(1, 38), "");
    EXPECT_TRUE(Bajty(A()) == oryginalA);
}

// Edits that fail their check cannot be taken: the command asks whether to drop them. "Nie" keeps
// the project, its typed rows and their mark; "Tak" drops them and the replacing project is its
// file. Either way the example's file is not written.
TEST_F(ZastapienieProjektu, FailingPendingEditsAreDroppedOnlyWhenTheUserAgrees)
{
    OtworzA();
    const std::string oryginalA = Bajty(A()), oryginalB = Bajty(B());
    Strony({kStronaNiweleta, kStronaDane});
    tarvo2::StronaDanych* s = Strona();
    Wpisz(s->SG_Ter, 1, 38, "9x0");
    Wpisz(s->SG_Ter, 2, 38, "102,5");

    port_->AnswerNo();
    Master->Akcja("TB_Otworz")->trigger();
    ASSERT_EQ(port_->Asked().back().text, kPytanieBledow);
    EXPECT_EQ(Master->windowTitle().toStdString(), A());
    EXPECT_EQ(s->SG_Ter->Cells(1, 38), "9x0");
    EXPECT_EQ(s->GB_Ter->title().toStdString(), " * Teren * ");
    EXPECT_EQ(WierszeTerenu.size(), 37u);

    port_->AnswerYes();
    port_->AnswerFile(B());
    Master->Akcja("TB_Otworz")->trigger();
    ASSERT_EQ(Master->windowTitle().toStdString(), B());
    EXPECT_EQ(s->SG_Ter->Cells(1, 38), "");
    Strony({kStronaNiweleta, kStronaPlan});
    Master->Akcja("TB_Save")->trigger();
    EXPECT_TRUE(Bajty(B()) == oryginalB) << PierwszaRoznica(oryginalB, Bajty(B()));
    EXPECT_TRUE(Bajty(A()) == oryginalA);
    EXPECT_EQ(port_->Unanswered(), 0);
}

// "Anuluj" at the unsaved question keeps the example open with its edit taken; closing the
// program with an edit pending asks as well.
TEST_F(ZastapienieProjektu, PendingEditsCountAsAChangeForTheUnsavedQuestion)
{
    OtworzA();
    Strony({kStronaDane});
    Wpisz(Strona()->SG_Ter, 1, 38, "900");
    Wpisz(Strona()->SG_Ter, 2, 38, "102,5");
    port_->AnswerCancel();
    Master->Akcja("TB_Nowy")->trigger();
    EXPECT_EQ(port_->Asked().back().text, kPytanieZapisu);
    EXPECT_EQ(Master->windowTitle().toStdString(), A());
    EXPECT_EQ(WierszeTerenu.size(), 38u);
    EXPECT_EQ(Master->PC_Glowny->currentIndex(), kStronaDane);

    Master->Akcja("TB_Save")->trigger();  // the example as it was opened, with no edit pending
    const std::string zapisany = Bajty(A());
    Wpisz(Strona()->SG_Ter, 1, 39, "950");
    Wpisz(Strona()->SG_Ter, 2, 39, "103");
    const size_t pytania = port_->Asked().size();
    port_->AnswerCancel();
    EXPECT_FALSE(Master->close());
    ASSERT_EQ(port_->Asked().size(), pytania + 1);
    EXPECT_EQ(port_->Asked().back().text, kPytanieZapisu);
    EXPECT_EQ(WierszeTerenu.size(), 39u);
    EXPECT_TRUE(Bajty(A()) == zapisany);
    EXPECT_EQ(port_->Unanswered(), 0);
}

// The forms that live with the program open from the project in memory: the design-parameter
// form's tables edited before, the route table edited and closed without "Przerysuj", the object
// panel left in the middle of a change: none of them reaches the project opened after it.
TEST_F(ZastapienieProjektu, FormsLivingWithTheProgramOpenFromTheProjectInMemory)
{
    OtworzA();
    const std::string oryginalB = Bajty(B());
    // the design parameters: a cross-fall row typed, the form closed by its close button
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    QTimer::singleShot(0, [] {
        fTrasaParametry->Pages->setCurrentIndex(2);
        Wpisz(fTrasaParametry->SG_Spadki, 1, 1, "123");
        fTrasaParametry->reject();
    });
    Master->Akcja("M_RampyiSpadki")->trigger();
    // the route table: a vertex's easting changed, the form closed without storing it
    QTimer::singleShot(0, [] {
        auto* f = qobject_cast<TfTrasa*>(QApplication::activeModalWidget());
        ASSERT_NE(f, nullptr);
        Wpisz(f->SG_Wsp, 2, 1, "1");
        f->reject();
    });
    Master->Akcja("TB_TrasaWsp")->trigger();
    // the object panel changing an element of the example
    auto* panel = Master->findChild<PanelObiektuN*>();
    ASSERT_NE(panel, nullptr);
    Master->PC_Glowny->setCurrentIndex(kStronaNiweleta);
    panel->PokazObiekt(0, 'N');
    ASSERT_TRUE(panel->isVisible());
    ASSERT_NE(panel->L_Nr->text(), QStringLiteral("-1"));

    if (tarvo2::ProjektZmieniony)
        port_->AnswerNo();  // the unsaved question, when the forms changed the example
    port_->AnswerFile(B());
    Master->Akcja("TB_Otworz")->trigger();
    ASSERT_EQ(Master->windowTitle().toStdString(), B());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->L_Nr->text(), QStringLiteral("-1"));
    // the parameters form opened again shows the replacing project's tables and closes on them
    std::string spadek;
    QTimer::singleShot(0, [&spadek] {
        spadek = fTrasaParametry->SG_Spadki->Cells(1, 1);
        fTrasaParametry->reject();
    });
    Master->Akcja("M_RampyiSpadki")->trigger();
    EXPECT_NE(spadek, "123");
    Strony({kStronaDane, kStronaPlan, kStronaNiweleta});
    Master->Akcja("TB_Save")->trigger();
    EXPECT_TRUE(Bajty(B()) == oryginalB) << PierwszaRoznica(oryginalB, Bajty(B()));
}

// A grid of the data page and the two rows typed into it.
struct Siatka {
    const char* nazwa;
    std::function<plat::StringGrid*(tarvo2::StronaDanych*)> siatka;
    int kolPik, kolRze, wiersz;  // the columns and the first free row of the example
    const char *pik1, *rze1, *pik2, *rze2;
    const char* sekcja;
    std::string linia1, linia2;  // the saved lines of the two rows
};

// A command run from the data page acts on the rows typed before it: "Zapisz" saves them, and
// "Cofnij" on the profile page afterwards takes them back as one step. Leaving and entering the
// pages then never writes the older tables over the command's change.
TEST_F(ZastapienieProjektu, CommandsActOnPendingEditsAndTheTablesNeverOverwriteThem)
{
    const std::vector<Siatka> siatki = {
        {"Teren", [](tarvo2::StronaDanych* s) { return s->SG_Ter; }, 1, 2, 38, "900", "102,5",
         "950", "103", "GTer_2000", "900,00;102,50", "950,00;103,00"},
        {"Niweleta", [](tarvo2::StronaDanych* s) { return s->SG_Niw; }, 2, 3, 5, "1000", "104,5",
         "1100", "105", "GNiw_2000", "1000,00;104,50;0,00;", "1100,00;105,00;0,00;"},
    };
    const std::string oryginalA = Bajty(A());
    const auto zawiera = [this](const Siatka& g, const std::string& linia) {
        const std::vector<std::string> l = LinieSekcji(A(), g.sekcja);
        return std::find(l.begin(), l.end(), linia) != l.end();
    };
    for (const Siatka& g : siatki) {
        SCOPED_TRACE(g.nazwa);
        std::ofstream(A(), std::ios::binary) << oryginalA;
        OtworzA();
        Strony({kStronaNiweleta, kStronaDane});
        tarvo2::StronaDanych* s = Strona();
        ASSERT_NE(s, nullptr);
        // the first row, taken by leaving the page
        Wpisz(g.siatka(s), g.kolPik, g.wiersz, g.pik1);
        Wpisz(g.siatka(s), g.kolRze, g.wiersz, g.rze1);
        Strony({kStronaNiweleta, kStronaDane});
        ASSERT_FALSE(s->Edytowana());
        // the second row pending when "Zapisz" is pressed: it is saved
        Wpisz(g.siatka(s), g.kolPik, g.wiersz + 1, g.pik2);
        Wpisz(g.siatka(s), g.kolRze, g.wiersz + 1, g.rze2);
        ASSERT_TRUE(s->Edytowana());
        Master->Akcja("TB_Save")->trigger();
        EXPECT_FALSE(s->Edytowana());
        EXPECT_TRUE(zawiera(g, g.linia1));
        EXPECT_TRUE(zawiera(g, g.linia2));

        // "Cofnij" takes the second row back; the tables shown before never bring it again
        Strony({kStronaNiweleta});
        ASSERT_TRUE(Master->Akcja("TB_Cofnij")->isEnabled());
        Master->Akcja("TB_Cofnij")->trigger();
        Strony({kStronaDane});
        EXPECT_FALSE(g.siatka(s)->Cells(g.kolPik, g.wiersz).empty());
        EXPECT_EQ(g.siatka(s)->Cells(g.kolPik, g.wiersz + 1), "");
        Strony({kStronaNiweleta, kStronaDane, kStronaPlan});
        Master->Akcja("TB_Save")->trigger();
        EXPECT_TRUE(zawiera(g, g.linia1));
        EXPECT_FALSE(zawiera(g, g.linia2));
        EXPECT_EQ(port_->Unanswered(), 0);
    }
}

// A half typed into the template editor and left there unsaved is asked about before "Otwórz":
// "Tak" saves it into the example's half file, "Nie" leaves it, "Anuluj" keeps the example open
// with the half still in the editor, and a half failing its check is not saved, which says why
// and keeps the example open as well. A half loaded and left as it was asks nothing.
TEST_F(ZastapienieProjektu, AHalfNotSavedIsAskedAboutBeforeTheProjectIsReplaced)
{
    struct Przypadek {
        const char* nazwa;
        const char* spadek;  // the slope typed into the first row ("" loads a half instead)
        int odpowiedz;       // to the question, -1 when none comes
        bool zastapiony;     // the example was replaced by b.tvr
        size_t zapisane;     // halves named "pas nowy" in the example's half file
        std::string komunikat;
    };
    const std::vector<Przypadek> przypadki = {
        {"saved", "-2%", plat::mrYes, true, 1, ""},
        {"left", "-2%", plat::mrNo, true, 0, ""},
        {"cancelled", "-2%", plat::mrCancel, false, 0, ""},
        {"failing its check", "-2x", plat::mrYes, false, 0,
         "Połówka nie została zapisana. Nieprawidłowy SPADEK  (pozycja 1)!"},
        {"loaded, not changed", "", -1, true, 0, ""},
    };
    const std::string oryginalAPol = Bajty(APol());
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        std::ofstream(APol(), std::ios::binary) << oryginalAPol;
        OtworzA();
        Strony({kStronaNiweleta, kStronaPrzekroje});
        WPolowkach([&c](tarvo2::TfPPolowki* p) {
            if (*c.spadek == '\0') {
                Kliknij(p->L_Polowki, "ulica z chodnikiem");
                return;
            }
            const char* kol[2][3] = {{"3.5", c.spadek, "N1"}, {"T", "1:1.5", "0"}};
            for (int k = 0; k < 2; ++k)
                for (int r = 0; r < 3; ++r)
                    Wpisz(p->pol, k, r, kol[k][r]);
            p->E_NazwaPolowki->setText(QStringLiteral("pas nowy"));
        });
        const size_t pytania = port_->Asked().size();
        if (c.odpowiedz >= 0)
            port_->AnswerModal(c.odpowiedz);
        if (c.zastapiony)
            port_->AnswerFile(B());
        Master->Akcja("TB_Otworz")->trigger();

        std::vector<std::string> zapytane, komunikaty;
        for (size_t k = pytania; k < port_->Asked().size(); ++k) {
            const auto& q = port_->Asked()[k];
            if (q.kind == plat::ScriptedQuestionPort::Kind::YesNoCancel)
                zapytane.push_back(q.text);
            else if (q.kind == plat::ScriptedQuestionPort::Kind::Message)
                komunikaty.push_back(q.text);
        }
        EXPECT_EQ(zapytane, c.odpowiedz >= 0 ? std::vector<std::string>{kPytaniePolowki}
                                             : std::vector<std::string>{});
        EXPECT_EQ(komunikaty, c.komunikat.empty() ? std::vector<std::string>{}
                                                  : std::vector<std::string>{c.komunikat});
        EXPECT_EQ(Master->windowTitle().toStdString(), c.zastapiony ? B() : A());
        EXPECT_EQ(Ile(Linie(APol()), "pas nowy"), c.zapisane);
        if (!c.zastapiony) {
            // the half is still there to be mended or saved, and closing the program asks again
            PoleceniemDPOL([&c](tarvo2::TfPPolowki* p) {
                EXPECT_EQ(p->E_NazwaPolowki->text().toStdString(), "pas nowy");
                EXPECT_EQ(QString::fromStdString(p->pol->Cells(0, 1)),
                          QString::fromUtf8(c.spadek).toUpper());
            });
            port_->AnswerCancel();
            EXPECT_FALSE(Master->close());
            EXPECT_EQ(port_->Asked().back().text, kPytaniePolowki);
            // "Nie" lets it go with the example
            port_->AnswerNo();
            port_->AnswerFile(B());
            Master->Akcja("TB_Otworz")->trigger();
            EXPECT_EQ(Master->windowTitle().toStdString(), B());
            EXPECT_EQ(Ile(Linie(APol()), "pas nowy"), 0u);
        }
        EXPECT_EQ(port_->Pending(), 0u);
        EXPECT_EQ(port_->Unanswered(), 0);
    }
}

// The shipped example reopens as it was written: opened and saved, its file stays the same.
TEST_F(ZastapienieProjektu, TheExampleOpenedAndSavedStaysTheSame)
{
    const std::string oryginalA = Bajty(A());
    OtworzA();
    Strony({kStronaNiweleta, kStronaPrzekroje, kStronaDane, kStronaPlan});
    Master->Akcja("TB_Save")->trigger();
    const std::string zapisany = Bajty(A());
    EXPECT_TRUE(zapisany == oryginalA) << PierwszaRoznica(oryginalA, zapisany);
}

}  // namespace
}  // namespace tarvo2::app
