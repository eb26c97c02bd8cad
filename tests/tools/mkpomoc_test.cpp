// The printer of the help documents: a Polish text comes out as a PDF whose text (as a viewer
// finds and copies it) holds every Polish letter; a source it cannot print leaves the document
// that was there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/support/dokument_pdf.h"

namespace {

namespace fs = std::filesystem;

class Mkpomoc : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / "mkpomoc";
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    // Runs the tool on a source of the given bytes; its exit code.
    int Drukuj(const std::string& tekst, const fs::path& pdf)
    {
        const fs::path zrodlo = folder_ / "zrodlo.md";
        std::ofstream(zrodlo, std::ios::binary) << tekst;
        // the leak check of the sanitizer build would take fontconfig's caches for leaks
        const std::string polecenie = "ASAN_OPTIONS=detect_leaks=0 '" MKPOMOC "' '" + zrodlo.string() + "' '" +
                                      pdf.string() + "' 2>'" + (folder_ / "bledy.txt").string() + "'";
        const int r = std::system(polecenie.c_str());
        return WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    }
    static std::string Czytaj(const fs::path& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path folder_;
};

TEST_F(Mkpomoc, PolishLettersAreTextInTheDocument)
{
    const std::string litery = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
    const fs::path pdf = folder_ / "Dokument z odstępem.pdf";
    ASSERT_EQ(Drukuj("# Zażółć gęślą jaźń\n\nAkapit: " + litery + ".\n\n## Lista\n\n- „Plan” → „Skarpy”\n- **pogrubione**\n\n"
                     "1. pierwszy\n2. drugi\n",
                     pdf),
              0)
        << Czytaj(folder_ / "bledy.txt");
    EXPECT_EQ(drogi_test::StronyPdf(pdf), 1);
    EXPECT_FALSE(fs::exists(pdf.string() + ".tmp"));
    // the text as a viewer extracts it (poppler-utils: scripts/install-deps --test)
    const fs::path txt = folder_ / "tekst.txt";
    ASSERT_EQ(std::system(("pdftotext -enc UTF-8 '" + pdf.string() + "' '" + txt.string() + "'").c_str()), 0)
        << "pdftotext is missing: scripts/install-deps --test installs poppler-utils";
    const std::string tekst = Czytaj(txt);
    for (const char* s : {"Zażółć gęślą jaźń", "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ", "„Plan” → „Skarpy”", "pogrubione", "drugi"})
        EXPECT_NE(tekst.find(s), std::string::npos) << s << "\n" << tekst;
    EXPECT_EQ(tekst.find("**"), std::string::npos) << tekst;  // the markup is read, not printed
}

TEST_F(Mkpomoc, ASourceItCannotPrintLeavesTheDocumentThatWasThere)
{
    const fs::path pdf = folder_ / "Dokument.pdf";
    ASSERT_EQ(Drukuj("# Dobry\n\nTekst.\n", pdf), 0);
    const std::string dobry = Czytaj(pdf);
    struct Przypadek {
        const char* opis;
        std::string tekst;
        const char* komunikat;
    };
    for (const Przypadek& p : {Przypadek{"not UTF-8", "# Zły\n\nZna\xff\xfek.\n", "UTF-8"},
                               // U+0378 is assigned to no character: no font draws it
                               Przypadek{"no glyph", "# Zły\n\nZnak \xcd\xb8 bez glifu.\n", "brak glifów"},
                               Przypadek{"empty", "", "pusty"}}) {
        EXPECT_EQ(Drukuj(p.tekst, pdf), 1) << p.opis;
        EXPECT_NE(Czytaj(folder_ / "bledy.txt").find(p.komunikat), std::string::npos) << p.opis;
        EXPECT_EQ(Czytaj(pdf), dobry) << p.opis;
        EXPECT_FALSE(fs::exists(pdf.string() + ".tmp")) << p.opis;
    }
}

}  // namespace
