/*
 * Turns the computed cross-sections in TabelaPP into quantity tables of fixed-width text. One
 * column of the records is copied into a vector, Licz integrates it along the chainage, and row
 * writers set the figures into padded fields that go line by line to the shared report RaportPP.
 * Tables come in a two-line layout, with the interval on its own line between sections, or a
 * one-line layout. For many of them wlPP.HumusM2 chooses between widths summed to areas and areas
 * summed to volumes. The Tabela methods make sure the sections are calculated before writing,
 * while the Pisz methods use TabelaPP as it stands.
 */
#include "tarvo2/sections/tabele_pp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "common/text/strings.h"
#include "tarvo2/core/funkcje.h"
#include "tarvo2/core/przekroje_dane.h"
#include "tarvo2/core/zmienne_prog.h"
#include "tarvo2/sections/obl_pp.h"
#include "tarvo2/sections/porty_przekrojow.h"

namespace tarvo2 {

TPObliczenia PObliczenia;

// Sets t into a field of w characters so that its last character falls in column e, counted from
// 1. With w = 11, e = 9 and "12.50" the text is inserted at 9 - 5 + 1 = 5, fills columns 5 to 9
// and leaves two blanks behind it. Inserting lengthens the string, so the final Copy cuts it back
// to w. A text longer than e starts in column 1 and runs into the trailing blanks; beyond w its
// right end is dropped.
std::string PoleTekstu(const std::string& t, int32_t w, int32_t e) {
  std::string s(static_cast<size_t>(std::max(w, 0)), ' ');
  const int32_t d = static_cast<int32_t>(txt::Length(t));
  const int32_t poz = d > e ? 1 : e - d + 1;
  s = txt::Insert(t, s, poz);
  return txt::Copy(s, 1, w);
}

// The value is narrowed to Single before formatting, so the digits printed are those of the Single
// value even when the caller passes a double. Two decimals are fixed; cyfry is the precision
// handed to the formatter.
std::string PoleLiczby(double v, int32_t w, int32_t e, int32_t cyfry) {
  return PoleTekstu(txt::FloatToStrF(static_cast<float>(v), txt::FloatFormat::Fixed, cyfry, 2), w,
                    e);
}

std::string PolePikietazu(double pik, int32_t w, int32_t e) {
  return PoleTekstu(Funkcje.PikietazNaTekst(pik), w, e);
}

namespace {

std::string Sp(int32_t n) { return Funkcje.Spacje(n); }
// n must not be negative: the cast to size_t would turn it into a huge length.
std::string Kreski(int32_t n) { return std::string(static_cast<size_t>(n), '-'); }

void Naglowek(UjscieTekstu& r) {
  // The clock is read once, so the date and the time on the line belong to the same moment even
  // around midnight.
  const txt::TDateTime t = PortyPP().Teraz();
  r.Dodaj("Projekt  :" + NazwaProjektu);
  r.Dodaj("Plik     :" + PortyPP().TytulOknaGlownego());
  r.Dodaj("Utworzony: dn." + txt::DateToStr(t) + "  godz." + txt::TimeToStr(t));
}

// Distances, interval quantities and running totals of one value, all in Single.
struct Przedzialy {
  // The three vectors have equal length, and entry i describes the stretch from section i - 1 to
  // section i. Entry 0 has no stretch before it and stays zero. S.back() is the total of the
  // table, so callers test for an empty vector before reading it.
  std::vector<float> d, q, S;
};

// Integrates by the average of the two end values. For values 2 and 4 at chainages 0 and 10, d[1]
// = 10, q[1] = (2 + 4) * 0.5 * 10 = 30 and S[1] = 30. v must not be longer than TabelaPP, because
// the chainages are read by the same index. A chainage that falls from one section to the next
// gives a negative d, and with positive values a negative quantity.
Przedzialy Licz(const std::vector<float>& v) {
  Przedzialy p;
  const size_t n = v.size();
  p.d.assign(n, 0.0f);
  p.q.assign(n, 0.0f);
  p.S.assign(n, 0.0f);
  float S = 0.0f;
  for (size_t i = 0; i < n; ++i) {
    if (i >= 1) {
      p.d[i] = static_cast<float>(TabelaPP[i].Pikietaz - TabelaPP[i - 1].Pikietaz);
      // The product is worked out in double and rounded to Single once; the running total then
      // adds the rounded value, so S is built from the same q that the rows print.
      p.q[i] = static_cast<float>((static_cast<double>(v[i]) + v[i - 1]) * 0.5 * p.d[i]);
      S = S + p.q[i];
    }
    p.S[i] = S;
  }
  return p;
}

// The member pointer picks the column, so one function serves each quantity of the record. The
// result keeps the order and length of TabelaPP, which Licz and the row loops depend on when they
// index both together.
std::vector<float> Wartosci(float DanePrzekroju::*pole) {
  std::vector<float> v;
  v.reserve(TabelaPP.size());
  for (const DanePrzekroju& p : TabelaPP) v.push_back(p.*pole);
  return v;
}

// The usual number field: 11 characters with the last digit in column 9, so two blanks separate it
// from what follows.
std::string N(double v) { return PoleLiczby(v, 11, 9); }
// The usual chainage field: 16 characters, the text ending in column 13.
std::string C(double pik) { return PolePikietazu(pik, 16, 13); }

// The head of a quantity table: the title between rules of `szer` dashes, the project lines,
// the two column lines between rules.
void NaglowekTabeli(UjscieTekstu& r, int32_t szer, const std::string& tytul,
                    const std::string& kolumny1, const std::string& kolumny2) {
  r.Dodaj(Kreski(szer));
  r.Dodaj(tytul);
  r.Dodaj(Kreski(szer));
  r.Dodaj("");
  Naglowek(r);
  r.Dodaj("");
  r.Dodaj(Kreski(szer));
  r.Dodaj(kolumny1);
  r.Dodaj(kolumny2);
  r.Dodaj(Kreski(szer));
  r.Dodaj("");
}

// How the rows of a one-value interval table are laid out: the number and chainage fields and
// the blanks between them. Two-line layout: the interval line (blanks before d, between d and
// q), then the section line (blanks before the value, before S). One-line layout: the first
// section (blanks before the value, before S), the later ones (blanks before d, q and S).
struct UkladWierszy {
  // These are plain function pointers, so a lambda can be given here only while it captures
  // nothing.
  std::string (*liczba)(double);
  std::string (*pikietaz)(double);
  int32_t dwaD, dwaQ, dwaV, dwaS;
  // The running total stays in one column of the one-line layout only if jedenS0 equals jedenD +
  // jedenQ + jedenS plus the widths of the d and q fields. With 11-character fields the standard
  // spacing gives 6 + 11 + 5 + 11 + 4 = 37. Change one of these numbers and the others must
  // follow.
  int32_t jedenV, jedenS0, jedenD, jedenQ, jedenS;
};

// Writes the rows of the values v (one per section) and returns the intervals for the sum.
Przedzialy PiszWiersze(UjscieTekstu& r, const std::vector<float>& v, const UkladWierszy& u,
                       bool jednowierszowa) {
  const auto n = u.liczba;
  // The intervals are computed for the whole column first; the rows only format them, and the
  // caller takes the closing sum from the same result.
  Przedzialy p = Licz(v);
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string pik = u.pikietaz(TabelaPP[i].Pikietaz);
    if (!jednowierszowa) {
      // The interval line is written ahead of its section's line, so it lands between the two
      // sections it joins. The first section has no interval and gets no such line.
      if (i >= 1) r.Dodaj(Sp(u.dwaD) + n(p.d[i]) + Sp(u.dwaQ) + n(p.q[i]));
      r.Dodaj(pik + Sp(u.dwaV) + n(v[i]) + Sp(u.dwaS) + n(p.S[i]));
    } else if (i == 0) {
      r.Dodaj(pik + Sp(u.jedenV) + n(v[i]) + Sp(u.jedenS0) + n(p.S[i]));
    } else {
      r.Dodaj(pik + Sp(u.jedenV) + n(v[i]) + Sp(u.jedenD) + n(p.d[i]) + Sp(u.jedenQ) +
              n(p.q[i]) + Sp(u.jedenS) + n(p.S[i]));
    }
  }
  return p;
}

// The texts and columns of one table in both variants: the members ending in 1 and szer serve the
// width-to-area variant, those ending in 0 and pow the area-to-volume one. The spacings come last
// and have defaults, so a table with standard spacing can leave them out of its braces.
struct TabelaA {
  const char* tytul1;
  const char* tytul0;
  const char* kolumny1;
  const char* kolumny0;
  std::string suma1;
  std::string suma0;
  float DanePrzekroju::*szer;
  float DanePrzekroju::*pow;
  // Layout with wlPP.HumusM2 = 1: blanks before S on the two-line section line, before S on
  // the first one-line section line, and before d / q / S on the later one-line lines.
  int32_t dwaS = 37, jedenS0 = 37, jedenD = 6, jedenQ = 5, jedenS = 4;
};

// Writes a complete report for one pavement quantity: clears the report, prints heading, rows and
// sum, then shows it. Earlier contents of RaportPP are lost.
void PiszRamkeA(const TabelaA& t, bool jednowierszowa) {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  const bool m2 = wlPP.HumusM2 == 1;
  // A default-built TabelaA supplies the standard spacing. A table's own spacings count only in
  // the area variant; in the volume variant they are ignored and these defaults apply.
  const TabelaA std{};
  const int32_t dwaS = m2 ? t.dwaS : std.dwaS;
  const int32_t jedenS0 = m2 ? t.jedenS0 : std.jedenS0;
  const int32_t jD = m2 ? t.jedenD : std.jedenD;
  const int32_t jQ = m2 ? t.jedenQ : std.jedenQ;
  const int32_t jS = m2 ? t.jedenS : std.jedenS;
  NaglowekTabeli(r, 95, m2 ? t.tytul1 : t.tytul0,
                 m2 ? "    PIKIETAŻ       SZEROKOŚĆ         ODLEGŁOŚĆ            POWIERZCHNIA "
                    : "    PIKIETAŻ       POWIERZCHNIA      ODLEGŁOŚĆ            OBJĘTOŚCI ",
                 m2 ? t.kolumny1 : t.kolumny0);
  // The same integration serves both variants. Widths of 3 and 5 m over 20 m give (3 + 5) * 0.5 *
  // 20 = 80 m2, while areas in m2 over the same distance give m3. The braces follow the member
  // order of UkladWierszy: four spacings for the two-line layout, then five for the one-line
  // layout.
  const Przedzialy p = PiszWiersze(r, Wartosci(m2 ? t.szer : t.pow),
                                   {N, C, 34, 4, 1, dwaS, 1, jedenS0, jD, jQ, jS}, jednowierszowa);
  r.Dodaj(Kreski(95));
  // With no sections the sum line is still written and shows zero.
  r.Dodaj((m2 ? t.suma1 : t.suma0) + N(p.S.empty() ? 0.0f : p.S.back()));
  if (jednowierszowa)
    r.Dodaj(
        "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju poprzedniego z "
        "aktualnym.)");
  r.Pokaz();
}

// The frame for tables that exist only as volumes: wlPP.HumusM2 is not consulted here, so pole
// must be an area column. The podbudowa flag affects only the look, setting the font and adding
// one more blank line at the top.
void PiszRamkeB(const char* tytul, const char* kolumny, const std::string& suma,
                float DanePrzekroju::*pole, bool podbudowa, bool jednowierszowa) {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  if (podbudowa) r.UstawCzcionke("Courier New", 8);
  r.Dodaj("");
  if (podbudowa) r.Dodaj("");
  NaglowekTabeli(r, 88, tytul,
                 "   PIKIETAŻ     POLE POWIERZCHNI  ODLEGŁOŚĆ        OBJĘTOŚĆ           BILANS",
                 kolumny);
  const Przedzialy p =
      PiszWiersze(r, Wartosci(pole), {N, C, 32, 6, 1, 39, 1, 37, 5, 5, 5}, jednowierszowa);
  r.Dodaj(Kreski(88));
  r.Dodaj(suma + N(p.S.empty() ? 0.0f : p.S.back()));
  r.Dodaj("");
  if (jednowierszowa)
    r.Dodaj(
        "(Tabela jednowierszowa, Odległości, objętości dotyczą przekroju poprzedniego z "
        "aktualnym.)");
  r.Pokaz();
}

std::string Suma(int32_t spacje, const char* tekst) { return Sp(spacje) + tekst; }

// Fill and cut run side by side, and each interval also needs their smaller part and their
// difference, so the loop integrates by itself with the same end-average rule as Licz. The makro
// flag changes the two source columns and the captions and leaves out the table of delivered fill.
void PiszRobotyZiemne(bool makro, bool jednowierszowa) {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  r.UstawCzcionke("Courier New", 8);
  r.Dodaj("");
  NaglowekTabeli(
      r, 93, makro ? "  TABELA ROBÓT ZIEMNYCH     MAKRONIWELACJA" : "  TABELA ROBÓT ZIEMNYCH ",
      "                POWIERZCHNIE[m2]  ODLEGŁOŚĆ    OBJĘTOŚCI[m3]     ZUŻYCIE",
      "   PIKIETAŻ     NASYP     WYKOP     [m]       NASYP     WYKOP   NA MIEJSCU  NADMIAR(*) "
      "BILANS");
  auto n7 = [](double v) { return PoleLiczby(v, 9, 7); };
  // One column further right than n7, which leaves the signed surplus and balance one more place
  // before the digits.
  auto n8 = [](double v) { return PoleLiczby(v, 9, 8); };
  auto ch = [](double pik) { return PolePikietazu(pik, 12, 11); };
  const std::vector<float> F = Wartosci(makro ? &DanePrzekroju::PowNasypMakro : &DanePrzekroju::PowNasyp);
  const std::vector<float> W = Wartosci(makro ? &DanePrzekroju::PowWykopMakro : &DanePrzekroju::PowWykop);
  float SF = 0.0f, SC = 0.0f, SM = 0.0f, B = 0.0f;
  for (size_t i = 0; i < F.size(); ++i) {
    const double pik = TabelaPP[i].Pikietaz;
    float d = 0.0f, VF = 0.0f, VC = 0.0f, M = 0.0f, X = 0.0f;
    if (i >= 1) {
      d = static_cast<float>(pik - TabelaPP[i - 1].Pikietaz);
      VF = static_cast<float>((static_cast<double>(F[i]) + F[i - 1]) * 0.5 * d);
      VC = static_cast<float>((static_cast<double>(W[i]) + W[i - 1]) * 0.5 * d);
      // The soil that can be reused within the interval is the smaller of the two volumes, and the
      // rest is signed with cut positive. VF = 30 and VC = 50 give M = 30 and X = 20; VF = 50 and
      // VC = 30 give M = 30 and X = -20. B adds up X from the first section on, so it can rise and
      // fall along the road.
      M = std::min(VF, VC);
      X = VC - VF;
      SF += VF;
      SC += VC;
      SM += M;
      B += X;
    }
    if (!jednowierszowa) {
      if (i >= 1)
        r.Dodaj(Sp(34) + n7(d) + Sp(1) + n7(VF) + Sp(1) + n7(VC) + Sp(1) + n7(M) + Sp(1) +
                n8(X));
      // The gap of 52 passes over the columns that belong to the interval line, so that the
      // balance stands at the far right of the section line.
      r.Dodaj(ch(pik) + Sp(1) + n7(F[i]) + Sp(1) + n7(W[i]) + Sp(52) + n8(B));
    } else if (i == 0) {
      r.Dodaj(ch(pik) + Sp(1) + n7(F[i]) + Sp(1) + n7(W[i]) + Sp(53) + n8(B));
    } else {
      r.Dodaj(ch(pik) + Sp(1) + n7(F[i]) + Sp(1) + n7(W[i]) + Sp(1) + n7(d) + Sp(2) + n7(VF) +
              Sp(1) + n7(VC) + Sp(1) + n7(M) + Sp(1) + n8(X) + Sp(2) + n8(B));
    }
  }
  r.Dodaj("");
  r.Dodaj(Kreski(93));
  std::string razem = makro ? "     RAZEM    MAKRONIWELACJA" : "     RAZEM";
  // Pads the caption to 44 characters, or 46 for makro. In the plain table the fill total then
  // begins where the interval volumes begin: 34 blanks, 9 for the distance and 1 blank also make
  // 44. A longer caption reduces the padding, which must not become negative.
  razem += Sp((makro ? 46 : 44) - static_cast<int32_t>(txt::Length(razem)));
  r.Dodaj(razem + n7(SF) + Sp(1) + n7(SC) + Sp(1) + n7(SM));
  r.Dodaj("");
  // Equal totals print no surplus line at all.
  if (SF > SC)
    r.Dodaj(" Nadmiar NASYP  " +
            txt::FloatToStrF(static_cast<float>(SF - SC), txt::FloatFormat::Fixed, 12, 2) + "m3");
  else if (SC > SF)
    r.Dodaj(" Nadmiar WYKOP  " +
            txt::FloatToStrF(static_cast<float>(SC - SF), txt::FloatFormat::Fixed, 12, 2) + "m3");
  r.Dodaj("");
  r.Dodaj("");
  r.Dodaj("(*) - wartości ujemne NASYP, dodatnie WYKOP");
  r.Dodaj("");
  if (jednowierszowa)
    r.Dodaj(
        "(Tabela jednowierszowa. odległości, objętości dotyczą przekroju poprzedniego z "
        "aktualnym.)");
  // The delivered fill is appended to the same report, under a full heading of its own, before the
  // single Pokaz at the end. Its area column is PowNasypDowoz, integrated apart from the totals
  // above.
  if (!makro && wlPP.NasDow == 1) {
    r.Dodaj("");
    r.Dodaj(
        "UWAGA! Objętości nasypów bezpośrednio pod nawierzchniami projektowanymi wykonane ");
    r.Dodaj("z gruntu dowiezionego zestawiono w oddzielnej tabeli.");
    r.Dodaj("");
    r.Dodaj("");
    NaglowekTabeli(
        r, 88, "  TABELA NASYPY GRUNTEM Z DOWOZU (podsypka) ",
        "   PIKIETAŻ     POLE POWIERZCHNI  ODLEGŁOŚĆ        OBJĘTOŚĆ           BILANS",
        "                 NASYP DOWÓZ[m2]     [m]         NASYP DOWÓZ[m3]        [m3]");
    auto n9 = [](double v) { return PoleLiczby(v, 9, 9); };
    // The number fields are 9 wide here, so the one-line spacings balance as 5 + 9 + 8 + 9 + 10 =
    // 41.
    const Przedzialy p = PiszWiersze(r, Wartosci(&DanePrzekroju::PowNasypDowoz),
                                     {n9, ch, 32, 6, 1, 46, 4, 41, 5, 8, 10}, jednowierszowa);
    r.Dodaj(Kreski(88));
    r.Dodaj(Sp(45) + "SUMA : NASYP DOWÓZ[m3] =" + n9(p.S.empty() ? 0.0f : p.S.back()));
    r.Dodaj("");
    if (jednowierszowa)
      r.Dodaj(
          "(Tabela jednowierszowa, odległości, objętości dotyczą przekroju poprzedniego z "
          "aktualnym.)");
  }
  r.Pokaz();
}

// The humus tables' number fields: 12 significant digits before the exponent form.
std::string NH(double v) { return PoleLiczby(v, 11, 9, 12); }
// Like NH but ending one column further right, for the sum line.
std::string NHs(double v) { return PoleLiczby(v, 11, 10, 12); }
std::string N98(double v) { return PoleLiczby(v, 9, 8); }

// The material's entries of one of the per-section arrays.
std::vector<float> WartosciMaterialu(const std::vector<std::vector<float>>& tab, int32_t m) {
  // Starts from zeros, one for each section, so a section without a row in tab, or with a row too
  // short for m, counts as having none of the material. The full length lets Licz and the row loop
  // index the result together with TabelaPP.
  std::vector<float> v(TabelaPP.size(), 0.0f);
  for (size_t i = 0; i < v.size() && i < tab.size(); ++i)
    if (m >= 0 && static_cast<size_t>(m) < tab[i].size()) v[i] = tab[i][static_cast<size_t>(m)];
  return v;
}

// Appends one material's table to the report without clearing or showing it, so several can follow
// each other; the caller does both. An index outside Materialy writes nothing.
void PiszTabeleMaterialu(bool j, int32_t m, bool m2) {
  if (m < 0 || static_cast<size_t>(m) >= Materialy.size()) return;
  const DaneMaterialu& mat = Materialy[static_cast<size_t>(m)];
  UjscieTekstu& r = RaportPP();
  auto liczba = [](double v) { return Funkcje.LiczbaWKolumnie(15, 12, v); };
  auto pik = [](double p) { return Funkcje.TekstWKolumnie(Funkcje.PikietazNaTekst(p), 15, 12); };
  r.Dodaj(Kreski(95));
  r.Dodaj(m2 ? "  TABELA  " + mat.Opis1 + " " + mat.Opis2 + " " + " (powierzchniowo)"
             : "  TABELA  " + mat.Opis1 + " " + mat.Opis2);
  r.Dodaj(Kreski(95));
  r.Dodaj("");
  Naglowek(r);
  r.Dodaj("");
  r.Dodaj(Kreski(95));
  if (m2) {
    r.Dodaj("    PIKIETAŻ       SZEROKOŚĆ         ODLEGŁOŚĆ              POWIERZCHNIA ");
    r.Dodaj("                      [mb]               [m]               [m2]       BILANS[m2]");
  } else {
    r.Dodaj("    PIKIETAŻ       POWIERZCHNIA         ODLEGŁOŚĆ              OBJĘTOŚĆ ");
    r.Dodaj("                      [m2]               [m]               [m3]       BILANS[m3]");
  }
  r.Dodaj(Kreski(95));
  r.Dodaj("");
  // The flag m2 has to pick the source in step with the headings above: widths for areas, section
  // areas for volumes. It comes from the caller, not from wlPP.HumusM2.
  const std::vector<float> v = WartosciMaterialu(m2 ? SzerokosciMatPP : PolaMatPP, m);
  const Przedzialy p = Licz(v);
  for (size_t i = 0; i < v.size(); ++i) {
    const std::string c = pik(TabelaPP[i].Pikietaz);
    if (!j) {
      if (i >= 1) r.Dodaj(Sp(33) + liczba(p.d[i]) + Sp(4) + liczba(p.q[i]));
      r.Dodaj(c + liczba(v[i]) + Sp(36) + liczba(p.S[i]));
    } else if (i == 0) {
      r.Dodaj(c + liczba(v[i]) + Sp(37) + liczba(p.S[i]));
    } else {
      r.Dodaj(c + liczba(v[i]) + Sp(2) + liczba(p.d[i]) + Sp(4) + liczba(p.q[i]) + Sp(1) +
              liczba(p.S[i]));
    }
  }
  r.Dodaj(Kreski(95));
  r.Dodaj(Sp(48) + (m2 ? "SUMA       [m2] =" : "SUMA       [m3] =") +
          liczba(p.S.empty() ? 0.0f : p.S.back()));
  if (j)
    r.Dodaj(m2 ? "(Tabela jednowierszowa. Odległości, pola dotyczą przekroju poprzedniego z "
                 "aktualnym.)"
               : "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju poprzedniego z "
                 "aktualnym.)");
  r.Dodaj("");
  // Three material codes get a closing note that their quantity already stands in another table,
  // so a reader adding up the tables does not count it twice.
  if (mat.Kod == "HP") r.Dodaj("Humus projektowany jest już uwzględniony w tabeli głównej tabeli.)");
  if (mat.Kod == "N1") r.Dodaj("Nasyp jest już uwzględniony w tabeli głównej tabeli.)");
  if (mat.Kod == "N2") r.Dodaj("Nasyp dowóz jest już uwzględniony w tabeli głównej tabeli.)");
  r.Dodaj("");
}

// Existing and designed humus share one table. The makro variant takes its own columns for the
// existing humus and prints no designed humus, neither in the rows nor in the sum. The rows carry
// no running total; the sums appear only at the foot.
void PiszHumus(bool makro, bool j) {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  r.UstawCzcionke("Courier New", 8);
  const bool m2 = wlPP.HumusM2 == 1;
  r.Dodaj("");
  NaglowekTabeli(
      r, 95,
      !m2 ? "  TABELA HUMUSU "
      : makro ? "  TABELA HUMUSU (uwzględnia pochylenie terenu)     MARKONIWELACJA"
              : "  TABELA HUMUSU (uwzględnia pochylenie terenu)",
      m2 ? "    PIKIETAŻ             SZEROKOŚCI            ODLEGŁOŚĆ               POWIERZCHNIA"
         : "    PIKIETAŻ             POWIERZCHNIE          ODLEGŁOŚĆ               OBJĘTOŚCI",
      m2 ? "                  HUM.ISTN.[mb] HUM.PROJ.[mb]     [m]         HUM.ISTN.[m2]    "
           "HUM.PROJ.[m2]"
         : "                  HUM.ISTN.[m2] HUM.PROJ.[m2]     [m]      OBJ.HUM.ISTN.[m3]  "
           "OBJ.HUM.PROJ.[m3]");
  const std::vector<float> E = Wartosci(
      makro ? (m2 ? &DanePrzekroju::SzerHumusMakro : &DanePrzekroju::PowHumusMakro)
            : (m2 ? &DanePrzekroju::SzerHumusIstn : &DanePrzekroju::PowHumusIstn));
  const std::vector<float> P =
      Wartosci(m2 ? &DanePrzekroju::SzerHumusProj : &DanePrzekroju::PowHumusProj);
  // Both columns are integrated over the same chainages, so their distances are equal and the rows
  // print only pe.d. In the makro variant pp is computed but not printed.
  const Przedzialy pe = Licz(E), pp = Licz(P);
  for (size_t i = 0; i < E.size(); ++i) {
    const std::string c = C(TabelaPP[i].Pikietaz);
    if (makro) {
      if (!j) {
        if (i >= 1) r.Dodaj(Sp(47) + NH(pe.d[i]) + Sp(5) + NH(pe.q[i]));
        r.Dodaj(c + Sp(1) + NH(E[i]) + (m2 ? "" : " "));
      } else if (i == 0) {
        r.Dodaj(c + Sp(1) + NH(E[i]));
      } else {
        r.Dodaj(c + Sp(1) + NH(E[i]) + Sp(6) + NH(pe.d[i]) + Sp(5) + NH(pe.q[i]));
      }
    } else if (!j) {
      if (i >= 1) r.Dodaj(Sp(47) + NH(pe.d[i]) + Sp(5) + NH(pe.q[i]) + Sp(5) + NH(pp.q[i]));
      r.Dodaj(c + Sp(1) + NH(E[i]) + Sp(1) + NH(P[i]));
    } else if (i == 0) {
      r.Dodaj(c + Sp(1) + NH(E[i]) + Sp(1) + NH(P[i]));
    } else {
      r.Dodaj(c + Sp(1) + NH(E[i]) + Sp(1) + NH(P[i]) + Sp(6) + NH(pe.d[i]) + Sp(5) +
              NH(pe.q[i]) + Sp(5) + NH(pp.q[i]));
    }
  }
  r.Dodaj(Kreski(95));
  const float SE = pe.S.empty() ? 0.0f : pe.S.back(), SP = pp.S.empty() ? 0.0f : pp.S.back();
  std::string suma = m2 ? Sp(25) + "SUMY : HUMUS ISTNIEJĄCY[m2] =" + NHs(SE)
                        : Sp(26) + "SUMY : HUMUS ISTNIEJĄCY[m3] =" + NHs(SE);
  if (!makro) suma += (m2 ? " PROJEKTOWANY[m2] =" : " PROJEKTOWANY[m3] =") + NHs(SP);
  r.Dodaj(suma);
  r.Dodaj("");
  if (j)
    r.Dodaj(
        "(Tabela jednowierszowa. Odległości, objętości dotyczą przekroju poprzedniego z "
        "aktualnym.)");
  r.Pokaz();
}

}  // namespace

void TPObliczenia::PiszTabeleScieku(bool j) {
  TabelaA t{"  TABELA NAWIERZCHNIA ŚCIEK (powierzchniowo)", "  TABELA NAWIERZCHNIA ŚCIEK ",
            "                   ŚCIEK[mb]           [m]          ŚCIEK[m2]    BILANS[m2]",
            "                    ŚCIEK[m2]          [m]          ŚCIEK[m3]    BILANS[m3]",
            Suma(48, "SUMA : ŚCIEK[m2] ="), Suma(48, "SUMA : ŚCIEK[m3] ="),
            &DanePrzekroju::SzerSciek, &DanePrzekroju::PowSciek};
  // Moves the one-line columns to suit this table's headings; the sum rule holds with 6 + 11 + 4 +
  // 11 + 1 = 33. As with the other tables of this frame, it takes effect only in the area variant.
  t.jedenS0 = 33;
  t.jedenD = 6;
  t.jedenQ = 4;
  t.jedenS = 1;
  PiszRamkeA(t, j);
}

void TPObliczenia::PiszTabeleChodnika(bool j) {
  PiszRamkeA({"  TABELA NAWIERZCHNIA CHODNIK (powierzchniowo)", "  TABELA NAWIERZCHNIA CHODNIK ",
              "                   CHODNIK[mb]           [m]          CHODNIK[m2]    BILANS[m2]",
              "                    CHODNIK[m2]          [m]          CHODNIK[m3]    BILANS[m3]",
              Suma(48, "SUMA : CHODNIK[m2] ="), Suma(48, "SUMA : CHODNIK[m3] ="),
              &DanePrzekroju::SzerChodnik, &DanePrzekroju::PowChodnik},
             j);
}

void TPObliczenia::PiszTabeleBetonu(bool j) {
  TabelaA t{"  TABELA NAWIERZCHNIA BETON (powierzchniowo)", "  TABELA NAWIERZCHNIA BETON ",
            "                    BETON[mb]           [m]          BETON[m2]    BILANS[m2]",
            "                     BETON[m2]          [m]          BETON[m3]    BILANS[m3]",
            Suma(48, "SUMA : BETON[m2] ="), Suma(48, "SUMA : BETON[m3] ="),
            &DanePrzekroju::SzerNawBeton, &DanePrzekroju::PowNawBeton};
  // Shifts only the running total of the two-line layout, two columns to the right of the standard
  // 37.
  t.dwaS = 39;
  PiszRamkeA(t, j);
}

void TPObliczenia::PiszTabeleAsfaltobetonu(bool j) {
  TabelaA t{"  TABELA NAWIERZCHNIA ASF-BET. (powierzchniowo)", "  TABELA NAWIERZCHNIA ASF-BET. ",
            "                   Asf-Bet[mb]           [m]          Asf-Bet[m2]    BILANS[m2]",
            "                    Asf-Bet[m2]          [m]         Asf-Bet[m3]    BILANS[m3]",
            Suma(48, "SUMA : ASF-BET.[m2] ="), Suma(48, "SUMA : ASF-BET[m3] ="),
            &DanePrzekroju::SzerNawAsfBet, &DanePrzekroju::PowNawAsfBet};
  // Again matched to the later rows: 6 + 11 + 6 + 11 + 5 = 39.
  t.jedenS0 = 39;
  t.jedenD = 6;
  t.jedenQ = 6;
  t.jedenS = 5;
  PiszRamkeA(t, j);
}

void TPObliczenia::PiszTabeleNieulepszonej(bool j) {
  PiszRamkeA({"  TABELA NAW. NIEULEPSZONA (powierzchniowo)", "  TABELA NIEULEPSZONA ",
              "                    N.NU.[mb]           [m]           N.NU.[m2]    BILANS[m2]",
              "                  NIEULEPSZONA[m2]      [m]          N.NU.[m3]    BILANS[m3]",
              Suma(41, "SUMA : NIEULEPSZONA[m2] ="), Suma(44, "SUMA : NIEULEPSZONA[m3] ="),
              &DanePrzekroju::SzerNieulepszona, &DanePrzekroju::PowNieulepszona},
             j);
}

void TPObliczenia::PiszTabeleGruzu(bool j) {
  PiszRamkeA({"  TABELA GRUZU (powierzchniowo)", "  TABELA GRUZU ",
              "                    GRUZ[mb]            [m]          GRUZ[m2]    BILANS[m2]",
              "                    GRUZ[m2]            [m]          GRUZ[m3]    BILANS[m3]",
              Suma(48, "SUMA : GRUZ[m2] ="), Suma(48, "SUMA : GRUZ[m3] ="),
              &DanePrzekroju::SzerGruz, &DanePrzekroju::PowGruz},
             j);
}

void TPObliczenia::PiszTabelePodbudowy(bool j) {
  // The area variant uses the general frame, the volume variant the volume-only one. The volume
  // texts can be left empty here because PiszRamkeA tests the same flag and so never reaches them;
  // this test has to stay in step with that one.
  if (wlPP.HumusM2 == 1) {
    TabelaA t{"  TABELA NAWIERZCHNIA PODBUDOWA (powierzchniowo)", "",
              "                 PODBUDOWA[mb]           [m]        PODBUDOWA[m2]    BILANS[m2]", "",
              Suma(48, "SUMA : PODBUDOWA[m2] ="), "", &DanePrzekroju::SzerPodbudowa,
              &DanePrzekroju::PowPodbudowa};
    // The first row's gap equals the later rows' 6 + 11 + 7 + 11 + 6 = 41.
    t.jedenS0 = 41;
    t.jedenD = 6;
    t.jedenQ = 7;
    t.jedenS = 6;
    PiszRamkeA(t, j);
    return;
  }
  PiszRamkeB("  TABELA PODBUDOWA ",
             "                  PODBUDOWA[m2]      [m]          PODBUDOWA[m3]        [m3]",
             Suma(40, "SUMA : PODBUDOWA[m3] ="), &DanePrzekroju::PowPodbudowa, true, j);
}

// Milling is reported as a volume whatever wlPP.HumusM2 says.
void TPObliczenia::PiszTabeleFrezowania(bool j) {
  PiszRamkeB("  TABELA FREZOWANIA ",
             "                 FREZOWANIA[m2]      [m]         FREZOWANIA[m3]        [m3]",
             Suma(40, "SUMA : FREZOWANIA[m3] ="), &DanePrzekroju::PowFrez, false, j);
}

void TPObliczenia::PiszTabeleRobotZiemnych(bool j) { PiszRobotyZiemne(false, j); }
void TPObliczenia::PiszTabeleRobotZiemnychMakro(bool j) { PiszRobotyZiemne(true, j); }

// Calculates the sections on demand. The result object is dropped; what counts is the flag
// PrzekrojeObliczone, which is read again after the calculation. Any value other than 1 at that
// point brings up the error message and returns false, so the callers write no table.
bool TPObliczenia::PrzekrojeGotowe() {
  if (wlPP.PrzekrojeObliczone == 0) {
    WynikObliczenPP w;
    OblPP.ObliczPrzekroje(0, w);
  }
  if (wlPP.PrzekrojeObliczone == 1) return true;
  PortyPP().Komunikat("Błędna definicja przekrojów poprzecznych!");
  return false;
}

// Returns true once the table is written and false if the sections could not be calculated, in
// which case PrzekrojeGotowe has already told the user. The three methods after it work the same
// way.
bool TPObliczenia::TabelaRobotZiemnych(bool j) {
  if (!PrzekrojeGotowe()) return false;
  PiszTabeleRobotZiemnych(j);
  return true;
}

bool TPObliczenia::TabelaGruzu(bool j) {
  if (!PrzekrojeGotowe()) return false;
  PiszTabeleGruzu(j);
  return true;
}

bool TPObliczenia::TabelaFrezowania(bool j) {
  if (!PrzekrojeGotowe()) return false;
  PiszTabeleFrezowania(j);
  return true;
}

bool TPObliczenia::TabelaPodbudowy(bool j) {
  if (!PrzekrojeGotowe()) return false;
  PiszTabelePodbudowy(j);
  return true;
}

// Runs a typed table command without regard to case. A final 1 asks for the one-line layout and is
// cut off before comparing: "tabz1" becomes TABZ with jeden set, "tabz" gives the two-line layout.
bool TPObliczenia::WykonajPolecenie(const std::string& slowo) {
  const std::string s = txt::UpperCase(slowo);
  const bool jeden = !s.empty() && s.back() == '1';
  const std::string rdzen = jeden ? s.substr(0, s.size() - 1) : s;
  // The comma drops the table's own result: true means that the word was recognised, even if the
  // sections could not be calculated and no table was written.
  if (rdzen == "TABZ") return TabelaRobotZiemnych(jeden), true;
  if (rdzen == "TABG") return TabelaGruzu(jeden), true;
  if (rdzen == "TABF") return TabelaFrezowania(jeden), true;
  if (rdzen == "TABP") return TabelaPodbudowy(jeden), true;
  return false;
}

}  // namespace tarvo2

namespace tarvo2 {

void TPObliczenia::PiszTabeleHumusu(bool j) { PiszHumus(false, j); }
void TPObliczenia::PiszTabeleHumusuMakro(bool j) { PiszHumus(true, j); }

// Integrates the three overlay layers separately over the same chainages, so the distance is
// printed once, from the first of them. The rows show areas and interval volumes without a running
// balance; the totals of the layers stand together on the last line.
void TPObliczenia::PiszTabeleNakladki(bool j) {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  r.Dodaj("");
  NaglowekTabeli(
      r, 94, "  TABELA NAKŁADKI ",
      "                   POWIERZCHNIE WARSTWA [m2]      ODLEGŁOŚĆ          OBJĘTOŚCI [m3]",
      "    PIKIETAŻ      WYRÓW.    WIĄŻĄCA     ŚCIERAL.     [m]        WYRÓWN.  WIĄŻĄCA  "
      "ŚCIERAL.");
  const std::vector<float> A1 = Wartosci(&DanePrzekroju::PowWyrownawcza),
                           A2 = Wartosci(&DanePrzekroju::PowWiazaca),
                           A3 = Wartosci(&DanePrzekroju::PowScieralna);
  const Przedzialy p1 = Licz(A1), p2 = Licz(A2), p3 = Licz(A3);
  for (size_t i = 0; i < A1.size(); ++i) {
    const std::string c = C(TabelaPP[i].Pikietaz);
    if (!j) {
      if (i >= 1)
        r.Dodaj(Sp(49) + N98(p1.d[i]) + Sp(2) + N98(p1.q[i]) + Sp(2) + N98(p2.q[i]) + Sp(2) +
                N98(p3.q[i]));
      r.Dodaj(c + Sp(1) + N98(A1[i]) + Sp(1) + N98(A2[i]) + N98(A3[i]));
    } else {
      std::string l = c + Sp(1) + N98(A1[i]) + Sp(1) + N98(A2[i]) + Sp(1) + N98(A3[i]);
      if (i >= 1)
        l += Sp(2) + N98(p1.d[i]) + Sp(2) + N98(p1.q[i]) + Sp(2) + N98(p2.q[i]) + Sp(2) +
             N98(p3.q[i]);
      r.Dodaj(l);
    }
  }
  r.Dodaj(Kreski(94));
  auto S = [](const Przedzialy& p) { return p.S.empty() ? 0.0f : p.S.back(); };
  r.Dodaj("      SUMA : WYRÓWNAWCZA[m3] = " + N98(S(p1)) + "; " + "WIĄŻĄCA[m3] = " + N98(S(p2)) +
          "; " + "SCIERALNA[m3] = " + N98(S(p3)));
  r.Dodaj("");
  if (j)
    r.Dodaj(
        "(Tabela jednowierszowa, Odległości, objętości dotyczą przekroju poprzedniego z "
        "aktualnym.)");
  r.Pokaz();
}

// Both only append to the report, so a caller using them directly has to clear and show it, as
// PiszTabeleMaterialow does.
void TPObliczenia::PiszTabeleMaterialuM2(bool j, int32_t m) { PiszTabeleMaterialu(j, m, true); }
void TPObliczenia::PiszTabeleMaterialuM3(bool j, int32_t m) { PiszTabeleMaterialu(j, m, false); }

// An m of zero or more prints that one material, even if its values are all zero. A negative m
// goes through the whole list and puts the tables of the materials in use one after another into a
// single report.
void TPObliczenia::PiszTabeleMaterialow(int32_t m, bool m2, bool j) {
  UjscieTekstu& r = RaportPP();
  r.Wyczysc();
  if (m >= 0) {
    PiszTabeleMaterialu(j, m, m2);
  } else {
    const auto& tab = m2 ? SzerokosciMatPP : PolaMatPP;
    for (size_t k = 0; k < Materialy.size(); ++k) {
      const std::vector<float> v = WartosciMaterialu(tab, static_cast<int32_t>(k));
      // A material counts as used if at least one section has a value above 0.01 in size. Values
      // 0, 0.005 and 0 give no table, while 0, 0.02 and 0 do.
      if (std::any_of(v.begin(), v.end(), [](float x) { return std::fabs(x) > 0.01f; }))
        PiszTabeleMaterialu(j, static_cast<int32_t>(k), m2);
    }
  }
  r.Pokaz();
}

}  // namespace tarvo2
