/*
 * Checks the parsing helpers of TTekstPolecenia on literal text, then the dispatcher TPolecenia
 * through a fixture whose hooks are lambdas. A line given to WykonajPolecenie goes to the
 * registered group handlers in turn; a handler answers by filling its string argument, and a line
 * left without an answer ends as "nieznane polecenie" unless the point input accepts it. The hooks
 * write to the fixture's own vectors and counters, where a test reads the effect. History lines
 * are inserted in front, so historia[0] is the latest answer and historia[1] the command in
 * capitals.
 */
#include "pelago/app/polecenia.h"

#include <gtest/gtest.h>

#include "common/text/numbers.h"

namespace pelago::app {
namespace {

TEST(TekstPolecenia, PairsAndRelativePairs)
{
    // Even with the comma as decimal separator a pair is split at the comma: "12,5" gives 12 and
    // 5, not 12.5, and a dot marks the decimals.
    txt::DecimalSeparatorGuard g(',');
    struct Case {
        const char* text;
        bool wzgl;
        bool ok;
        double x, y, z;
        const char* opis;
    };
    // A leading "_" changes the order: the first number goes to both y and z, the second to x, so
    // "_100,200" gives x 200, y 100, z 100. "@" sets opis to "dxdy" and may stand before "_".
    const Case cases[] = {
        {"@5,-2.5", true, true, 5.0, -2.5, 0.0, "dxdy"},
        {"_100,200", true, true, 200.0, 100.0, 100.0, ""},
        {"_100,200", false, true, 200.0, 100.0, 100.0, ""},
        {"12,5", true, true, 12.0, 5.0, 0.0, ""},
        {"@ 3 , 4", true, true, 3.0, 4.0, 0.0, "dxdy"},
        {"1  ,2", false, true, 1.0, 2.0, 0.0, ""},
        {"@_1.5,2", true, true, 2.0, 1.5, 1.5, "dxdy"},
    };
    for (const auto& c : cases) {
        PktOpisRRealSpr w;
        if (c.wzgl)
            TTekstPolecenia::CzytajWspolrzedneWzgl(c.text, w);
        else
            TTekstPolecenia::CzytajWspolrzedne(c.text, w);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(w.ok, c.ok);
        EXPECT_DOUBLE_EQ(w.x, c.x);
        EXPECT_DOUBLE_EQ(w.y, c.y);
        EXPECT_DOUBLE_EQ(w.z, c.z);
        EXPECT_EQ(w.opis, c.opis);
    }
    // an "@" where no relative pair is read, no comma, a value that is no number
    for (const char* t : {"@5,1", "12", "x,1", "1,y"}) {
        PktOpisRRealSpr w;
        TTekstPolecenia::CzytajWspolrzedne(t, w);
        EXPECT_FALSE(w.ok) << t;
        EXPECT_EQ(w.blad, "Nieprawidłowy zapis") << t;
    }
    PktOpisRRealSpr w;
    TTekstPolecenia::CzytajWspolrzedneWzgl("7,y", w);
    EXPECT_DOUBLE_EQ(w.x, 7.0);  // numbers already read stay
}

TEST(TekstPolecenia, NumberInBrackets)
{
    txt::DecimalSeparatorGuard g(',');
    struct Case {
        const char* text;
        bool ok;
        double v;
        const char* blad;
    };
    // Between brackets there is a single number, so here the comma is a decimal mark and "12,5"
    // equals "12.5". An absent number or bracket gives one message, text that is no number gives
    // the other.
    const Case cases[] = {
        {"WPRO(12,5)", true, 12.5, ""},
        {"WPRO(12.5)", true, 12.5, ""},
        {"WPRO( 7 )", true, 7.0, ""},
        {"WPRO()", false, 0.0, "Nieprawidłowy (brak) parametru"},
        {"WPRO(", false, 0.0, "Nieprawidłowy (brak) parametru"},
        {"WPRO", false, 0.0, "Nieprawidłowy (brak) parametru"},
        {"WPRO(X)", false, 0.0, "Nieprawidłowy zapis"},
    };
    for (const auto& c : cases) {
        PktOpisRRealSpr w;
        TTekstPolecenia::CzytajLiczbe(c.text, w);
        EXPECT_EQ(w.ok, c.ok) << c.text;
        EXPECT_DOUBLE_EQ(w.x, c.v) << c.text;
        EXPECT_EQ(w.blad, c.blad) << c.text;
    }
    EXPECT_EQ(TTekstPolecenia::UsunSpacje(" a  b "), "ab");
    EXPECT_EQ(TTekstPolecenia::UsunSpacjeKoncowe(" a b  "), " a b");
    EXPECT_EQ(TTekstPolecenia::UsunSpacjeKoncowe("   "), "");
    // The dot becomes the separator in force, after which the comma between the two numbers can no
    // longer be told from a decimal one; a pair has to be split before this call.
    EXPECT_EQ(TTekstPolecenia::UjednolicSeparator("1.5,2"), "1,5,2");
}

// A dispatcher with a test group: "TEST" answers, "CISZA" runs without a message, "WPRO(" reads
// a level, and a point input that takes pairs only while it is armed.
class Dyspozytor : public ::testing::Test {
protected:
    void SetUp() override
    {
        p.WstawDoHistorii = [this](const std::string& t) { historia.insert(historia.begin(), t); };
        p.PokazListe = [this](const std::vector<std::string>& l) { lista = l; };
        p.PoPoleceniu = [this] { ++odswiezenia; };
        // The line is recorded even when it is refused. The returned flag tells the dispatcher
        // whether the input took it.
        p.WprowadzWspolrzedne = [this](const std::string& t) {
            wejscie.push_back(t);
            return uzbrojone;
        };
        p.ZapiszDXFTEREN = [this] { ++dxf; };
        p.Rejestruj(GrupaPolecen::Raporty, [this](const SlowoPolecenia& s, std::string& k) {
            if (s.slowo == "TEST")
                k = "Odpowiedz testu";
            if (s.slowo == "CISZA")
                ++cisza;
        }, {"TEST", "CISZA"});
        p.Rejestruj(GrupaPolecen::Wprowadzanie, [this](const SlowoPolecenia& s, std::string& k) {
            // Five characters are compared, bracket included; what follows is left to
            // CzytajLiczbe, which gets the line as typed.
            if (s.p5 == "WPRO(") {
                PktOpisRRealSpr w;
                TTekstPolecenia::CzytajLiczbe(p.TekstPolecenia, w);
                p.ParametrPolecenia = w;
                k = w.ok ? "Rzedna " + txt::FormatFloat("0.00", w.x) : w.blad;
            }
            if (s.slowo == "TEST")
                ++pozniejsza;  // a later group does not run once a message is set
        }, {"WPRO("});
    }
    TPolecenia p;
    std::vector<std::string> historia, lista, wejscie;
    int odswiezenia = 0, cisza = 0, pozniejsza = 0, dxf = 0;
    bool uzbrojone = false;
};

TEST_F(Dyspozytor, HelpInEveryLetterCase)
{
    for (const char* w : {"pomoc", "Pomoc", "POMOC", "?", "lista"}) {
        lista.clear();
        p.WykonajPolecenie(w);
        EXPECT_EQ(lista, GlownaPomoc()) << w;
        ASSERT_GE(historia.size(), 2u);
        EXPECT_EQ(historia[0], "Pomoc, lista polecen.");
    }
    // History is not cleared between the rounds, so this is the last word of the loop.
    EXPECT_EQ(historia[1], "LISTA");
    EXPECT_EQ(GlownaPomoc()[1], "Lista polecen programu ver.  2.0.0");
    EXPECT_EQ(odswiezenia, 5);
}

TEST_F(Dyspozytor, RecognisedUnknownAndSilentWords)
{
    p.WykonajPolecenie("test");
    EXPECT_EQ(historia, (std::vector<std::string>{"Odpowiedz testu", "TEST"}));
    EXPECT_EQ(p.OstatniePolecenie, "TEST");
    EXPECT_EQ(p.TekstPolecenia, "test");
    EXPECT_EQ(pozniejsza, 0);
    p.WykonajPolecenie("xyz");
    EXPECT_EQ(historia[0], "XYZ         <- nieznane polecenie.");
    // a word that ran but left no message
    p.WykonajPolecenie("cisza");
    EXPECT_EQ(cisza, 1);
    EXPECT_EQ(historia[0], "CISZA         <- nieznane polecenie.");
    // A line that ends as unknown does not replace the last command, even when its handler did
    // run, as for CISZA.
    EXPECT_EQ(p.OstatniePolecenie, "TEST");
    // nothing trimmed: a trailing blank, a blank before the bracket, two blanks
    p.WykonajPolecenie("load ");
    // The message is the line in capitals, nine blanks and the arrow; the typed blank makes ten
    // here, and the line of two blanks below gives eleven.
    EXPECT_EQ(historia[0], "LOAD          <- nieznane polecenie.");
    p.WykonajPolecenie("wpro (12)");
    // The fifth character is a blank instead of the bracket, so the "WPRO(" handler does not
    // match.
    EXPECT_EQ(historia[0], "WPRO (12)         <- nieznane polecenie.");
    p.WykonajPolecenie("  ");
    EXPECT_EQ(historia[0], "           <- nieznane polecenie.");
    // capitals of a to z only
    p.WykonajPolecenie("żółw");
    EXPECT_EQ(historia[0], "żółW         <- nieznane polecenie.");
    // One refresh for each of the seven lines, the unknown ones included.
    EXPECT_EQ(odswiezenia, 7);
}

TEST_F(Dyspozytor, PrefixWordsReadTheirArgument)
{
    struct Case {
        const char* linia;
        const char* odp;
    };
    const Case cases[] = {{"wpro(12,5)", "Rzedna 12,50"},
                          {"wpro()", "Nieprawidłowy (brak) parametru"},
                          {"wpro(", "Nieprawidłowy (brak) parametru"},
                          {"wpro(x)", "Nieprawidłowy zapis"}};
    for (const auto& c : cases) {
        p.WykonajPolecenie(c.linia);
        EXPECT_EQ(historia[0], c.odp) << c.linia;
    }
    EXPECT_TRUE(p.ZnaneSlowo("wpro(3)"));
    EXPECT_TRUE(p.ZnaneSlowo("Test"));
    // The bracket belongs to the registered word, so the name alone is not known.
    EXPECT_FALSE(p.ZnaneSlowo("wpro"));
}

TEST_F(Dyspozytor, AWordWithAConditionIsKnownOnlyWhileItHolds)
{
    bool zainstalowane = false;
    // The condition is asked again at each ZnaneSlowo call, so changing the captured flag is
    // enough. The word may be given in small letters.
    p.UstawWarunek("wpro(", [&] { return zainstalowane; });
    EXPECT_FALSE(p.ZnaneSlowo("WPRO(12)"));
    EXPECT_TRUE(p.ZnaneSlowo("TEST"));
    zainstalowane = true;
    EXPECT_TRUE(p.ZnaneSlowo("wpro(12)"));
    p.UstawWarunek("TEST", nullptr);  // an empty condition does not hide the word
    EXPECT_TRUE(p.ZnaneSlowo("TEST"));
    // a later registration of the word without a condition makes it known
    zainstalowane = false;
    p.Rejestruj(GrupaPolecen::Deweloper, [](const SlowoPolecenia&, std::string&) {}, {"WPRO("});
    EXPECT_TRUE(p.ZnaneSlowo("WPRO(1)"));
}

TEST_F(Dyspozytor, PairsGoToThePointInput)
{
    p.WykonajPolecenie("100,200");
    EXPECT_EQ(wejscie, (std::vector<std::string>{"100,200"}));
    // The input was asked but not armed, so its false lets the unknown answer through.
    EXPECT_EQ(historia[0], "100,200         <- nieznane polecenie.");
    uzbrojone = true;
    historia.clear();
    p.WykonajPolecenie("@5,-2.5");
    // Not even the line in capitals is added when the point input accepts a pair.
    EXPECT_TRUE(historia.empty());  // the point input writes its own messages
    // a recognised word never reaches it
    p.WykonajPolecenie("test");
    EXPECT_EQ(wejscie.size(), 2u);
}

TEST_F(Dyspozytor, DxfWordsRunWhateverTheMessage)
{
    p.WykonajPolecenie("ztdxf");
    EXPECT_EQ(dxf, 1);
    // The DXF hook has run once although the answer still says unknown.
    EXPECT_EQ(historia[0], "ZTDXF         <- nieznane polecenie.");
}

}  // namespace
}  // namespace pelago::app
