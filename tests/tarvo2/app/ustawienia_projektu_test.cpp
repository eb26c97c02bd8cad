// The project settings dialog driven through its controls from its menu item.
#include <QApplication>
#include <QTimer>

#include "common/platform/dialogs.h"
#include "tarvo2/app/dialogi.h"
#include "tarvo2/app/formularze.h"
#include "tarvo2/app/polaczenia.h"
#include "tarvo2/app/ustawienia_projektu.h"
#include "tarvo2/core/niweleta_stan.h"
#include "tarvo2/core/projekt_dodatki_stan.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/przekroje_stan.h"
#include "tarvo2/core/trasa_obl.h"
#include "tarvo2/core/trasa_stan.h"
#include "tarvo2/core/ustawienia_stan.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/project/dokladnosci.h"
#include "tarvo2/core/teksty_pliku.h"
#include "tarvo2/project/projekt.h"
#include "folder_programu.h"
#include "klawisze.h"

namespace tarvo2::app {
namespace {

class UstawieniaProjektuTest : public FolderProgramuTest {
protected:
    void SetUp() override
    {
        FolderProgramuTest::SetUp();
        UtworzFormularze(Folder(), {});
        plat::SetQuestionPort(&*port_);
        Master->ZapytajDrukarke = [](double&, double&) { return false; };
        PolaczPodsystemy(*Master);
    }
    void TearDown() override
    {
        ZwolnijFormularze();
        FolderProgramuTest::TearDown();
    }
    // A project of three decimals with a route of two vertices in survey coordinates that use them.
    static void TrasaTrzechMiejsc()
    {
        wlNiw.Dokladnosc = 3;
        FormatRzednych = projekt::FormatDokladnosci(3);
        ZalomyDane.assign(2, TZalomDane{});
        ZalomyDane[0].WspY = 7512345.678, ZalomyDane[0].WspX = 5804321.891;
        ZalomyDane[1].WspY = 7512645.123, ZalomyDane[1].WspX = 5804502.456;
        OblTrasa.ObliczTrase();
    }
    // Runs f on the dialog opened from the menu.
    void Dialog(const std::function<void(TfUProjektu&)>& f)
    {
        bool pokazany = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TfUProjektu*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            pokazany = true;
            f(*d);
            if (d->isVisible())
                d->reject();
        });
        Master->Akcja("M_UstawieniaProjektu")->trigger();
        ASSERT_TRUE(pokazany);
    }
};

TEST_F(UstawieniaProjektuTest, ZamknijAppliesTheControlsAnyOtherCloseDoesNot)
{
    ASSERT_TRUE(Master->Akcja("M_UstawieniaProjektu")->isEnabled());
    wlNiw.Dokladnosc = 3;
    FormatRzednych = "#############0.000";
    wlNiw.GlDokl = true;
    ZapisDrogowyUklad = 7;
    Dialog([](TfUProjektu& d) {
        EXPECT_EQ(d.CB_Dokl->currentText().toStdString(), "0.000");
        for (auto* rb : d.RB_Drogowy)
            EXPECT_FALSE(rb->isChecked());
        // the global switch hides the nine boxes; they are still taken
        EXPECT_TRUE(d.CB_dTer->isHidden());
        d.RB_GlDokl->setChecked(false);
        EXPECT_FALSE(d.CB_dTer->isHidden());
        d.RB_GlDokl->setChecked(true);
        d.CB_dTer->setCurrentText(QStringLiteral("0,0000"));
        d.CB_PPdOdc->setCurrentText(QStringLiteral("0,00000"));
        d.E_NazwaProjekt->setText(QStringLiteral("Obwodnica"));
        d.M_OpisProjekt->setPlainText(QStringLiteral("linia 1\nlinia 2"));
        d.RB_Drogowy[2]->click();
        d.B_Zamknij->click();
    });
    EXPECT_EQ(wlNiw.Dokladnosc, 3);
    EXPECT_EQ(FormatRzednych, "#############0.000");
    EXPECT_EQ(wlNiw.dTer, 4);
    EXPECT_EQ(wlPPWidok.PPdOdc, 2);
    EXPECT_EQ(NazwaProjektu, "Obwodnica");
    EXPECT_EQ(ZapisDrogowyUklad, 3);
    EXPECT_EQ(projekt::KomentarzProjektu, (std::vector<std::string>{"linia 1", "linia 2"}));

    // closed without "Zamknij": nothing taken
    Dialog([](TfUProjektu& d) {
        d.E_NazwaProjekt->setText(QStringLiteral("inna"));
        d.CB_Dokl->setCurrentText(QStringLiteral("0,0"));
        d.B_Przerys->click();
    });
    EXPECT_EQ(NazwaProjektu, "Obwodnica");
    EXPECT_EQ(wlNiw.Dokladnosc, 3);
}

// The name and the description as long as a user types them: the project file holds them whole
// (a name of 300 characters), a description line longer than a file's line goes on in the next
// lines; the project saved opens with both as they were taken.
TEST_F(UstawieniaProjektuTest, NameAndDescriptionKeepToWhatTheFileHolds)
{
    const QString dluga(static_cast<int>(kMaksDlugoscLinii) + 200, QLatin1Char('d'));
    Dialog([&](TfUProjektu& d) {
        d.E_NazwaProjekt->setFocus();
        d.E_NazwaProjekt->clear();
        for (int i = 0; i < 300; ++i)
            test::Klawisz(d.E_NazwaProjekt, Qt::Key_N, Qt::NoModifier, QStringLiteral("n"));
        EXPECT_EQ(d.E_NazwaProjekt->text().size(), 300);
        EXPECT_EQ(d.E_NazwaProjekt->maxLength(), static_cast<int>(kMaksDlugoscLinii));
        d.M_OpisProjekt->setPlainText(QStringLiteral("krótka\n") + dluga);
        d.B_Zamknij->click();
    });
    EXPECT_EQ(NazwaProjektu, std::string(300, 'n'));
    EXPECT_EQ(projekt::KomentarzProjektu,
              (std::vector<std::string>{"krótka", std::string(kMaksDlugoscLinii, 'd'), std::string(200, 'd')}));
    const std::string plik = Folder() + "nazwa.tvr";
    ASSERT_TRUE(projekt::ZapiszProjekt(plik, false).Ok);
    NazwaProjektu.clear();
    projekt::KomentarzProjektu.clear();
    const projekt::WynikOdczytu w = projekt::OdczytajProjekt(plik);
    ASSERT_TRUE(w.Ok) << w.Blad;
    EXPECT_EQ(NazwaProjektu, std::string(300, 'n'));
    EXPECT_EQ(projekt::KomentarzProjektu.size(), 3u);
}

// Fewer decimals for the project round its data, so the designer is asked first: "Nie" keeps the
// decimals and every value as it was; "Tak" takes what the file will hold in them at once - the
// sections' points and the route's vertices - and the sections wait to be computed again. More
// decimals round nothing and are not asked about.
TEST_F(UstawieniaProjektuTest, FewerDecimalsRoundWhatTheFileHoldsWhenTheDesignerAgrees)
{
    TrasaTrzechMiejsc();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    EXPECT_EQ(ZalomyDane[0].WspY, 7512345.678);
    DanePrzekroju p;
    p.Pikietaz = 10.0;
    p.Teren.Ilosc = 3;
    p.Teren.Pkt[1] = {-5.678f, 100.123f, TTypNawierzchni{0.2f, 'H', -1}};
    p.Teren.Pkt[2] = {0.0f, 100.874f, TTypNawierzchni{0.2f, 'H', -1}};
    p.Teren.Pkt[3] = {5.321f, 101.456f, TTypNawierzchni{0.2f, 'H', -1}};
    TabelaPP = {p};
    IloscPP = 1;
    wlPP.PrzekrojeObliczone = 1;
    const DanePrzekroju przed = TabelaPP[0];
    const size_t pytaniaPrzed = port_->Asked().size();
    port_->AnswerNo();
    Dialog([](TfUProjektu& d) {
        d.CB_Dokl->setCurrentText(QStringLiteral("0,00"));
        d.E_NazwaProjekt->setText(QStringLiteral("Obwodnica"));
        d.B_Zamknij->click();
    });
    ASSERT_EQ(port_->Asked().size(), pytaniaPrzed + 1);
    EXPECT_EQ(port_->Asked().back().text,
              "Zmiana dokładności zaokrągli dane projektu do 2 miejsc po przecinku. Kontynuować?");
    EXPECT_TRUE(port_->Asked().back().defaultNo);
    EXPECT_EQ(NazwaProjektu, "Obwodnica");  // the other settings are taken
    EXPECT_EQ(wlNiw.Dokladnosc, 3);
    EXPECT_EQ(FormatRzednych, projekt::FormatDokladnosci(3));
    EXPECT_EQ(ZalomyDane[0].WspY, 7512345.678);
    EXPECT_EQ(ZalomyDane[1].WspX, 5804502.456);
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(TabelaPP[0].Teren.Pkt[static_cast<size_t>(k)].Odc, przed.Teren.Pkt[static_cast<size_t>(k)].Odc);
        EXPECT_EQ(TabelaPP[0].Teren.Pkt[static_cast<size_t>(k)].Rze, przed.Teren.Pkt[static_cast<size_t>(k)].Rze);
    }
    EXPECT_EQ(wlPP.PrzekrojeObliczone, 1);
    Dialog([](TfUProjektu& d) { EXPECT_EQ(d.CB_Dokl->currentText().toStdString(), "0.000"); });

    port_->AnswerYes();
    Dialog([](TfUProjektu& d) {
        d.CB_Dokl->setCurrentText(QStringLiteral("0,00"));
        d.B_Zamknij->click();
    });
    ASSERT_EQ(port_->Asked().size(), pytaniaPrzed + 2);
    EXPECT_EQ(wlNiw.Dokladnosc, 2);
    EXPECT_EQ(FormatRzednych, projekt::FormatDokladnosci(2));
    EXPECT_EQ(ZalomyDane[0].WspY, 7512345.68);
    EXPECT_EQ(ZalomyDane[0].WspX, 5804321.89);
    EXPECT_EQ(ZalomyDane[1].WspY, 7512645.12);
    EXPECT_EQ(ZalomyDane[1].WspX, 5804502.46);
    EXPECT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    const ListaPktPrzekroju& t = TabelaPP[0].Teren;
    ASSERT_EQ(t.Ilosc, 3);
    const float oczekiwane[][2] = {{-5.68f, 100.12f}, {0.0f, 100.87f}, {5.32f, 101.46f}};
    for (int32_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(t.Pkt[static_cast<size_t>(k)].Odc, oczekiwane[k - 1][0]) << k;
        EXPECT_EQ(t.Pkt[static_cast<size_t>(k)].Rze, oczekiwane[k - 1][1]) << k;
    }
    EXPECT_EQ(wlPP.PrzekrojeObliczone, 0);

    // the same decimals again change nothing; one decimal is asked about in its own words; more
    // decimals are taken without a question
    Dialog([](TfUProjektu& d) { d.B_Zamknij->click(); });
    EXPECT_EQ(TabelaPP[0].Teren.Pkt[1].Rze, 100.12f);
    EXPECT_EQ(ZalomyDane[0].WspY, 7512345.68);
    port_->AnswerNo();
    Dialog([](TfUProjektu& d) {
        d.CB_Dokl->setCurrentText(QStringLiteral("0,0"));
        d.B_Zamknij->click();
    });
    ASSERT_EQ(port_->Asked().size(), pytaniaPrzed + 3);
    EXPECT_EQ(port_->Asked().back().text,
              "Zmiana dokładności zaokrągli dane projektu do 1 miejsca po przecinku. Kontynuować?");
    EXPECT_EQ(wlNiw.Dokladnosc, 2);
    Dialog([](TfUProjektu& d) {
        d.CB_Dokl->setCurrentText(QStringLiteral("0,0000"));
        d.B_Zamknij->click();
    });
    EXPECT_EQ(port_->Asked().size(), pytaniaPrzed + 3);
    EXPECT_EQ(wlNiw.Dokladnosc, 4);
    EXPECT_EQ(ZalomyDane[0].WspY, 7512345.68);
    EXPECT_EQ(port_->Unanswered(), 0);
}

TEST_F(UstawieniaProjektuTest, DxfNamesChangeAtOnce)
{
    NazwaPlikuDxfN = "ab";
    NazwaPlikuDxfPP = "/rys/pp.dxf";
    Dialog([this](TfUProjektu& d) {
        port_->AnswerFile("/rys/niweleta.dxf");
        d.B_WskazN->click();
        EXPECT_EQ(NazwaPlikuDxfN, "/rys/niweleta.dxf");
        EXPECT_EQ(d.L_NazwaDxfN->text().toStdString(), "/rys/niweleta.dxf");
        port_->AnswerNo();
        d.B_UsunP->click();
        EXPECT_EQ(NazwaPlikuDxfPP, "/rys/pp.dxf");
        port_->AnswerYes();
        d.B_UsunP->click();
        EXPECT_TRUE(NazwaPlikuDxfPP.empty());
        EXPECT_TRUE(d.L_NazwaDxfP->text().isEmpty());
    });
    const auto& pyt = port_->Asked();
    ASSERT_GE(pyt.size(), 3u);
    // a name of two characters is not the save dialog's start: it opens in the working folder
    EXPECT_EQ(pyt[0].request.fileName, "");
    EXPECT_EQ(pyt[0].request.initialDir, tarvo2::az.Dir);
    EXPECT_EQ(pyt[1].text, "Potwierdź usunięcie nazwy dla PRZEKROI.");
}

TEST_F(UstawieniaProjektuTest, RemovingTheUnderlayEmptiesBothTables)
{
    Master->PC_Glowny->setCurrentIndex(kStronaPlan);
    LiniePodkladu = {{0, 0, 10, 10, 0}, {0, 10, 10, 0, 1}};
    LukiPodkladu = {{5, 5, 2, 0, 1, 3}};
    Master->UstawDostepnosc();
    QAction* a = Master->Akcja("M_UsunMapa");
    ASSERT_TRUE(a->isEnabled());
    port_->AnswerNo();
    a->trigger();
    EXPECT_EQ(LiniePodkladu.size(), 2u);
    port_->AnswerYes();
    a->trigger();
    EXPECT_EQ(port_->Asked().back().text, "Potwierdź usuwanie elementów podkładu!");
    EXPECT_TRUE(LiniePodkladu.empty());
    EXPECT_TRUE(LukiPodkladu.empty());
    EXPECT_FALSE(a->isEnabled());
}

// The question before fewer decimals round the project's data, asked in the program's own
// form, opens on "Nie": Enter keeps the decimals and every typed number; only "Tak" rounds. A
// question of another kind still opens on "Tak".
TEST_F(UstawieniaProjektuTest, EnterInTheRoundingQuestionKeepsTheDecimals)
{
    PortPytanTarvo pytania(PytanieTakNie, PytanieTakNieKasuj);
    plat::QuestionPortGuard g(pytania);
    TrasaTrzechMiejsc();
    ASSERT_EQ(DaneUstawieniaTrasy.TrasaPoprawna, 1);
    // answers the question as the designer does, noting where it opened
    auto jeden = [this](const std::function<void()>& odpowiedz, bool& naNie) {
        Dialog([&](TfUProjektu& d) {
            d.CB_Dokl->setCurrentText(QStringLiteral("0,0"));
            QTimer::singleShot(0, [&] {
                ASSERT_EQ(QApplication::activeModalWidget(), PytanieTakNie);
                naNie = PytanieTakNie->focusWidget() == PytanieTakNie->B_Nie &&
                        PytanieTakNie->B_Nie->isDefault() && !PytanieTakNie->B_Tak->isDefault();
                odpowiedz();
            });
            d.B_Zamknij->click();
        });
    };
    bool naNie = false;
    jeden([] { test::Klawisz(PytanieTakNie->focusWidget(), Qt::Key_Return); }, naNie);
    EXPECT_TRUE(naNie);
    EXPECT_EQ(PytanieTakNie->Pytanie->text().toStdString(),
              "Zmiana dokładności zaokrągli dane projektu do 1 miejsca po przecinku. Kontynuować?");
    EXPECT_EQ(wlNiw.Dokladnosc, 3);
    EXPECT_EQ(ZalomyDane[0].WspY, 7512345.678);
    // Enter on the form itself, not on a button, answers the same
    jeden([] { test::Klawisz(PytanieTakNie, Qt::Key_Return); }, naNie);
    EXPECT_EQ(wlNiw.Dokladnosc, 3);
    jeden([] { PytanieTakNie->B_Tak->click(); }, naNie);
    EXPECT_EQ(wlNiw.Dokladnosc, 1);
    EXPECT_EQ(ZalomyDane[0].WspY, 7512345.7);
    // another question opens on "Tak" again, Enter answering yes
    bool naTak = false;
    QTimer::singleShot(0, [&] {
        naTak = PytanieTakNie->focusWidget() == PytanieTakNie->B_Tak && PytanieTakNie->B_Tak->isDefault();
        test::Klawisz(PytanieTakNie->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(plat::Questions().AskYesNo("Usunąć?", ""), plat::mrYes);
    EXPECT_TRUE(naTak);
}

// The example project opened from its file and the dialog closed by "Zamknij" with no edit: the
// project is written back as it was read and is not flagged.
TEST_F(UstawieniaProjektuTest, ZamknijWithNoEditWritesTheProjectAsItWasRead)
{
    const std::string przyklady = std::string(DROGI_FIXTURES) + "/../../data/Przyklady/";
    for (const char* f : {"Droga_gminna.tvr", "Droga_gminna.pol", "Bloki.blk"})
        ASSERT_TRUE(fs::copy_file(przyklady + f, Folder() + f)) << f;
    const projekt::WynikOdczytu w = projekt::OdczytajProjekt(Folder() + "Droga_gminna.tvr");
    ASSERT_TRUE(w.Ok) << w.Blad;
    ProjektZmieniony = 0;
    const std::vector<std::string> przed = projekt::ZbudujProjekt().Linie();
    Dialog([](TfUProjektu& d) { d.B_Zamknij->click(); });
    EXPECT_EQ(projekt::ZbudujProjekt().Linie(), przed);
    EXPECT_EQ(ProjektZmieniony, 0);
}

}  // namespace
}  // namespace tarvo2::app
