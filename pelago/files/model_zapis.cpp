/*
 * Turns the open model into the lines of the model file, and the ground triangles into a separate
 * binary file. ZapiszProjektNMT opens the output, ZapiszModel walks the global model objects
 * section by section, and the program's own state changes after the output is committed.
 * ZapiszDaneProjektu gives a shorter text made by the same block functions, so a change to a block
 * shows in both. The ground surface and the points of the design surfaces go through Rekord, which
 * formats into the output's buffer; the other lines go one by one through PisarzLinii. Records
 * hold bare values without names, so the order and number of lines are the format itself.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "common/files/plik_wyjsciowy.h"
#include "common/files/zapis_bezpieczny.h"
#include "common/text/datetime.h"
#include "common/text/numbers.h"
#include "pelago/core/ekran_okno.h"
#include "pelago/core/ekran_widok.h"
#include "pelago/core/liczby_pliku.h"
#include "pelago/core/zmienne.h"
#include "pelago/core/zmienne_prog.h"
#include "pelago/files/model_plik.h"
#include "pelago/files/trasa_blok.h"
#include "pelago/road/polowki_tekst.h"
#include "pelago/surfaces/nawierzchnie.h"

namespace pelago::pliki {

// The clock lives in a function-local static and is handed out by reference, so an assignment
// through the result holds for later saves until it is assigned again.
std::function<txt::TDateTime()>& ZegarZapisu() {
  static std::function<txt::TDateTime()> z = [] { return txt::Now(); };
  return z;
}

namespace {

// Begins the section lines of the additional profiles: thirty underscores, then the section's
// name.
const std::string kSekcja(30, '_');

void Tag(PisarzLinii& w, const char* tag) { w.ZapiszZnacznik(tag); }
void Licznik(PisarzLinii& w, size_t n) { w.ZapiszLinie(std::to_string(n)); }
void Calk(PisarzLinii& w, int64_t n) { w.ZapiszLinie(std::to_string(n)); }
// Any nonzero byte counts as true, so a flag holding 2 is written the same as one holding 1.
void TN(PisarzLinii& w, uint8_t b) { w.ZapiszTN(b != 0); }

// Pads or cuts the text so that the line is 67 bytes, the width of the star lines: one star, 65
// bytes of text and blanks, one star. The resize counts bytes, so the right edge lines up for text
// of one byte a letter.
std::string Ramka(const std::string& tekst) {
  std::string s = "*" + tekst;
  s.resize(66, ' ');
  return s + "*";
}

void Naglowek(PisarzLinii& w) {
  const std::string gwiazdki(67, '*');
  w.ZapiszLinie(gwiazdki);
  w.ZapiszLinie("*                 DANE PROGRAMU NMT 2.X.X                         *");
  w.ZapiszLinie(Ramka("                 Pelago - model terenu"));
  w.ZapiszLinie(Ramka(""));
  w.ZapiszLinie(gwiazdki);
  w.ZapiszLinie("*  UWAGA!                                                         *");
  w.ZapiszLinie("*               Nie należy zmieniać wpisów w pliku!               *");
  w.ZapiszLinie(gwiazdki);
  w.ZapiszLinie("2.0.0");
  // The clock is read once and both texts come from that reading; two readings around midnight
  // could pair the old date with the new time.
  const txt::TDateTime t = ZegarZapisu()();
  w.ZapiszLinie("Data zapisu " + txt::DateToStr(t) + ", godz. " + txt::TimeToStr(t));
  w.ZapiszPusta();
}

// The lines of the records of the model file made in place, straight in the output's buffer
// while the file is streamed (else in a buffer of its own handed to the writer): the same bytes
// as a ZapiszLinie a line. A text that is not ASCII goes the writer's way.
class Rekord {
 public:
  // From here until the destructor the object may hold lines that the writer does not know of yet.
  // Nothing else may write to w in that time, or the lines would change places; the callers
  // therefore keep a Rekord in a block of its own and write the closing blank line after it.
  explicit Rekord(PisarzLinii& w) : w_(w), wyj_(w.Wyjscie()) { Nowe(); }
  Rekord(const Rekord&) = delete;
  Rekord& operator=(const Rekord&) = delete;
  // Hands over the last, partly filled buffer; without it the end of the section would be lost.
  ~Rekord() {
    if (n_ > 0) Oddaj();
  }

  void F3(double v) {
    // Every line asks for its longest text plus the two bytes of the line end before a byte is
    // written, so a line is never split between two buffers.
    Miejsce(64 + 2);
    n_ += F3Pliku(v, b_ + n_);
    KoniecLinii();
  }
  // A number's text made before (at most 30 characters).
  void Gotowy(const char* t, size_t k) {
    Miejsce(32);
    std::memcpy(b_ + n_, t, k);
    n_ += k;
    KoniecLinii();
  }
  void Calk(int64_t v) {
    // The longest 64-bit number, with its sign, takes 20 characters; with the line end that is 22
    // bytes, within the 24 asked for.
    Miejsce(24);
    n_ = static_cast<size_t>(std::to_chars(b_ + n_, b_ + kRozmiar, v).ptr - b_);
    KoniecLinii();
  }
  void TN(uint8_t b) {
    Miejsce(3);
    b_[n_++] = b != 0 ? 'T' : 'N';
    KoniecLinii();
  }
  // Lines made whole before (at most 64 bytes).
  void Linie(std::string_view t) {
    // The text brings its own line ends, so KoniecLinii is not called here.
    Miejsce(64);
    std::memcpy(b_ + n_, t.data(), t.size());
    n_ += t.size();
  }
  void Tekst(std::string_view t) {
    // A text too long for one buffer takes the writer's way as well: 4094 bytes still fit with the
    // line end, 4095 do not.
    bool ascii = t.size() + 2 <= kRozmiar;
    for (size_t i = 0; ascii && i < t.size(); ++i) ascii = static_cast<unsigned char>(t[i]) < 0x80;
    if (!ascii) {
      // The lines made so far must reach the writer before this one to keep their order.
      // Afterwards a new place is fetched, because the writer has put its own line into the output
      // and the old pointer no longer marks its end.
      Oddaj();
      w_.ZapiszLinie(t);
      Nowe();
      return;
    }
    Miejsce(t.size() + 2);
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!t.empty()) std::memcpy(b_ + n_, t.data(), t.size());
    n_ += t.size();
    KoniecLinii();
  }

 private:
  static constexpr size_t kRozmiar = 4096;
  // The bytes made so far to the writer.
  void Oddaj() {
    // When streaming, the bytes already stand in the output's buffer and only their number is
    // reported; otherwise the own buffer is passed on as finished lines.
    if (wyj_ != nullptr) wyj_->Dodano(n_);
    else if (n_ > 0) w_.ZapiszLinieAscii(std::string_view(b_, n_));
    n_ = 0;
  }
  // Asks for a whole kRozmiar at a time, so that Miejsce can measure the room left from n_ alone,
  // whichever buffer is in use.
  void Nowe() { b_ = wyj_ != nullptr ? wyj_->Miejsce(kRozmiar) : wlasny_; }
  void Miejsce(size_t k) {
    // For example, with 4000 bytes used a request for 66 fits (4066), while with 4040 used it
    // would reach 4106, past 4096, so the buffer is handed over and filling starts again at zero.
    if (n_ + k > kRozmiar) {
      Oddaj();
      Nowe();
    }
  }
  // (Miejsce made room for the line and its end before it was written: n_ + 2 never passes the
  // buffer; the test says so to the compiler)
  void KoniecLinii() {
    if (n_ + 2 > kRozmiar) std::abort();
    b_[n_++] = '\r';
    b_[n_++] = '\n';
  }
  PisarzLinii& w_;
  files::PlikWyjsciowy* const wyj_;
  char* b_ = nullptr;
  size_t n_ = 0;
  char wlasny_[kRozmiar];
};

// The last text of a value that repeats from record to record (a colour, a surface type).
template <class T>
class OstatniTekst {
 public:
  template <class F>
  const std::string& Tekst(const T& v, F zrob) {
    // The flag is needed for the first call: a first value equal to the default v_ would otherwise
    // be given the empty t_. The reference returned holds until the next call with another value,
    // so the text must be used before that.
    if (!jest_ || !(v == v_)) {
      t_ = zrob(v);
      v_ = v;
      jest_ = true;
    }
    return t_;
  }

 private:
  T v_{};
  std::string t_;
  bool jest_ = false;
};

// The texts of a point's three numbers as its record wrote them (length 0: not kept), for the
// lines that end in the point: each coordinate of the model is written four times on average
// (its point and three lines), so it is made once.
struct TekstyPunktu {
  // One entry takes 48 bytes, three lengths and three texts of 15 characters, with no allocation
  // for each point. A longer text is not cut but marked with length 0 and formatted again where it
  // is needed.
  uint8_t n[3];
  char t[3][15];
};

// The bits of a number: a line's end takes its point's text only where it holds that very value.
inline uint64_t Bity(double v) {
  // Comparing bits is stricter than ==, which takes 0.0 and -0.0 as equal though their texts may
  // differ. Equal bits always give equal text, so a kept text can stand in for a new one.
  uint64_t b = 0;
  std::memcpy(&b, &v, sizeof b);
  return b;
}

// Writes one point set: tag, count, then six lines a point (x, y, z, flag, reference, description)
// and a blank line. When teksty is given, it also keeps the number texts under the point's index
// for the lines written later.
void Punkty(PisarzLinii& w, const char* tag, const TZbiorNMT& z, std::vector<TekstyPunktu>* teksty = nullptr) {
  const double ox = PrzesuniecieX(), oy = PrzesuniecieY();
  Tag(w, tag);
  Calk(w, z.IloscPunktow);
  // A negative count must not reach the resize, where it would turn into a huge size; the loop
  // below then runs no times.
  if (teksty != nullptr) teksty->resize(static_cast<size_t>(std::max(z.IloscPunktow, 0)));
  {
    Rekord r(w);
    for (int32_t i = 0; i < z.IloscPunktow; ++i) {
      const TPunktNMT& p = z.Punkty[static_cast<size_t>(i)];
      // The model's shift is added to x and y on the way out, while heights are written as they
      // are. The line ends in ZapiszTEREN add the same shift before they compare, so both sides
      // must be formed alike.
      const double v[3] = {p.X + ox, p.Y + oy, p.Z};
      if (teksty != nullptr) {
        TekstyPunktu& t = (*teksty)[static_cast<size_t>(i)];
        for (int k = 0; k < 3; ++k) {
          char b[64];
          const size_t n = F3Pliku(v[k], b);
          // A text of up to 15 characters is kept; a longer one gets length 0 and is still written
          // from the local buffer for this point.
          t.n[k] = n <= sizeof t.t[k] ? static_cast<uint8_t>(n) : 0;
          if (t.n[k] > 0) std::memcpy(t.t[k], b, n);
          r.Gotowy(b, n);
        }
      } else {
        for (double x : v) r.F3(x);
      }
      r.TN(p.Znacznik);
      r.Calk(p.Ref);
      r.Tekst(p.Opis);
    }
  }
  w.ZapiszPusta();
}

// The six flags of a line ("T" or "N" a line) made once for each of their 64 settings.
class FlagiLinii {
 public:
  // Bit i of the setting is flag i, and each flag takes three bytes: its letter and the line end.
  // Setting 5 (binary 000101) therefore gives T, N, T, N, N, N.
  FlagiLinii() {
    for (unsigned k = 0; k < 64; ++k)
      for (unsigned i = 0; i < 6; ++i) {
        t_[k][3 * i] = (k >> i) & 1u ? 'T' : 'N';
        t_[k][3 * i + 1] = '\r';
        t_[k][3 * i + 2] = '\n';
      }
  }
  // Packs the flags into the table index in the order in which they stand in the file; another
  // order in this list changes the format. The view points into this object, which must outlive
  // its use.
  std::string_view Tekst(const TLiniaNMT& l) const {
    unsigned k = 0, i = 0;
    for (uint8_t b : {l.Uzytkownika, l.StronaUjemna, l.StronaDodatnia, l.Flaga3, l.Flaga4, l.DoUsuniecia})
      k |= (b != 0 ? 1u : 0u) << i++;
    return std::string_view(t_[k], 18);
  }

 private:
  char t_[64][18];
};

// Writes the ground surface in three sections: points, lines, triangles. The points come first not
// only for the format: the number texts made there serve the line ends that follow.
void ZapiszTEREN(PisarzLinii& w) {
  const double ox = PrzesuniecieX(), oy = PrzesuniecieY();
  std::vector<TekstyPunktu> teksty;
  Punkty(w, "#Wspolrzedne200TEREN#", TEREN, &teksty);
  Tag(w, "#Linie200TEREN#");
  Calk(w, TEREN.IloscLinii);
  {
    Rekord r(w);
    const FlagiLinii flagi;
    // a line's end: its point's texts where the end holds the point's values
    auto koniec = [&](int32_t punkt, double x, double y, double z) {
      const double v[3] = {x + ox, y + oy, z};
      const TekstyPunktu* t = nullptr;
      // An end without a point in the set (a negative index or one past the count) has no kept
      // texts and is formatted from its own values.
      if (punkt >= 0 && punkt < TEREN.IloscPunktow && static_cast<size_t>(punkt) < teksty.size()) {
        const TPunktNMT& p = std::as_const(TEREN).Punkty[static_cast<size_t>(punkt)];
        // All three values must match before the texts are taken, so an end that differs from its
        // point is written with its own coordinates and not with the point's.
        if (Bity(v[0]) == Bity(p.X + ox) && Bity(v[1]) == Bity(p.Y + oy) && Bity(v[2]) == Bity(p.Z))
          t = &teksty[static_cast<size_t>(punkt)];
      }
      for (int k = 0; k < 3; ++k) {
        if (t != nullptr && t->n[k] > 0) r.Gotowy(t->t[k], t->n[k]);
        else r.F3(v[k]);
      }
      // Each end closes with its point index. A line's record thus has 15 lines: four for each
      // end, then the value and the six flags.
      r.Calk(punkt);
    };
    for (int32_t i = 0; i < TEREN.IloscLinii; ++i) {
      const TLiniaNMT& l = std::as_const(TEREN).Linie[static_cast<size_t>(i)];
      const TKonceNMT k = TEREN.Konce(l);
      koniec(l.PunktA, k.XA, k.YA, k.ZA);
      koniec(l.PunktB, k.XB, k.YB, k.ZB);
      r.F3(l.Wartosc);
      r.Linie(flagi.Tekst(l));
    }
  }
  w.ZapiszPusta();
  Tag(w, "#Trojkaty200TEREN#");
  Calk(w, TEREN.IloscTrojkatow);
  {
    Rekord r(w);
    // Neighbouring triangles often share a type and a colour, so the texts are made again only
    // when the value changes. Both caches live outside the loop; inside it they would save
    // nothing.
    OstatniTekst<TTypNawierzchni> typ;
    OstatniTekst<int32_t> kolor;
    for (int32_t i = 0; i < TEREN.IloscTrojkatow; ++i) {
      const TTrojkatNMT& t = std::as_const(TEREN).Trojkaty[static_cast<size_t>(i)];
      for (int32_t v : {t.Linia1, t.Linia2, t.Linia3, t.Punkt1, t.Punkt2, t.Punkt3}) r.Calk(v);
      // The corners are not written for the ground surface, as the record already holds the point
      // indices; only XS and YS are, with the shift added. The record has 11 lines.
      const TRogiNMT rogi = TEREN.Rogi(t);
      r.F3(rogi.XS() + ox);
      r.F3(rogi.YS() + oy);
      r.Tekst(typ.Tekst(t.Typ, [](const TTypNawierzchni& v) { return TypNawierzchniNaTekst(v); }));
      r.TN(t.DoUsuniecia);
      r.Tekst(kolor.Tekst(t.Kolor, [](int32_t k) { return KolorNaTekst(k); }));
    }
  }
  w.ZapiszPusta();
}

// Writes a design surface in a layout of its own, not that of ZapiszTEREN: line ends and triangle
// corners are given with their coordinates, several values may share a line, and DoUsuniecia is
// not written.
void ZbiorP3D(PisarzLinii& w, const TZbiorNMT& z, const char* tagP, const char* tagL, const char* tagT,
              bool pustaNaKoncu) {
  Punkty(w, tagP, z);
  Tag(w, tagL);
  Calk(w, z.IloscLinii);
  for (int32_t i = 0; i < z.IloscLinii; ++i) {
    const TLiniaNMT& l = z.Linie[static_cast<size_t>(i)];
    const TKonceNMT k = z.Konce(l);
    PiszPunktXYZ(w, k.XA, k.YA, k.ZA);
    PiszPunktXYZ(w, k.XB, k.YB, k.ZB);
    // The third number is a constant that fills the place of a three-number line.
    PiszTrzyCalkowite(w, l.PunktA, l.PunktB, -1);
    w.ZapiszLinie(F(kR0004, l.Wartosc));
    for (uint8_t b : {l.Uzytkownika, l.StronaUjemna, l.StronaDodatnia, l.Flaga3, l.Flaga4}) TN(w, b);
  }
  w.ZapiszPusta();
  Tag(w, tagT);
  Calk(w, z.IloscTrojkatow);
  for (int32_t i = 0; i < z.IloscTrojkatow; ++i) {
    const TTrojkatNMT& t = z.Trojkaty[static_cast<size_t>(i)];
    PiszTrzyCalkowite(w, t.Linia1, t.Linia2, t.Linia3);
    PiszTrzyCalkowite(w, t.Punkt1, t.Punkt2, t.Punkt3);
    const TRogiNMT r = z.Rogi(t);
    PiszPunktXYZ(w, r.X1, r.Y1, r.Z1);
    PiszPunktXYZ(w, r.X2, r.Y2, r.Z2);
    PiszPunktXYZ(w, r.X3, r.Y3, r.Z3);
    PiszPunktXY(w, r.XS(), r.YS());
    w.ZapiszLinie(TypNawierzchniNaTekst(t.Typ));
    PiszKolor(w, t.Kolor);
  }
  if (pustaNaKoncu) w.ZapiszPusta();
}

// The display settings common to both sets. They carry no tag, so the caller writes the tag before
// and may add its own lines after, as the wlP section does.
void Ustawienia(PisarzLinii& w, const DaneUstawieniaWyswietlaniaNMT& u) {
  for (int32_t k : {u.KolorLinii, u.KolorGranic, u.KolorLiniiUzytk, u.KolorPunktow, u.KolorOpisow, u.KolorNumerow})
    PiszKolor(w, k);
  for (uint8_t b : {u.rRzedne, u.rOpisy, u.rNumery, u.rTrojkaty, u.rLinie, u.rGranice, u.rStalyTekst}) TN(w, b);
  w.ZapiszLinie(F(kR00, u.WysokoscTekstu));
  TN(w, u.rWarstwice);
  w.ZapiszLinie(u.WarstwiceTypy);
  for (double v : {static_cast<double>(u.WarstwiceMin), static_cast<double>(u.WarstwiceMax),
                   static_cast<double>(u.WarstwiceKrok)})
    w.ZapiszLinie(F(kR00, v));
  w.ZapiszLinie(u.TypDomyslny);
  w.ZapiszLinie(u.PlikZrodlowy);
  w.ZapiszLinie(txt::FormatDateTime("yyyy-mm-dd", u.DataPliku));
  w.ZapiszLinie(txt::FormatDateTime("hh:nn:ss", u.DataPliku));
  for (int32_t k : u.KoloryTypow) PiszKolor(w, k);
}

void ZapiszUstawieniaWyswietlania(PisarzLinii& w) {
  Tag(w, "#wlT200#r1");
  Ustawienia(w, wlT);
  w.ZapiszPusta();
  Tag(w, "#wlP200#r1");
  Ustawienia(w, wlP);
  for (uint8_t b : {wlpro.rGenTrojkaty, wlpro.rGenCentra, wlpro.rGenLinie, wlpro.rGenLuki, wlpro.rGenSiatki,
                    wlpro.rFunkcjeKsztaltu})
    TN(w, b);
  // A constant line that depends on no setting; it keeps its place in the record, and without it
  // the lines after it would move up by one.
  w.ZapiszLinie("T");
  PiszKolor(w, wlP.Kolor1);
  PiszKolor(w, wlP.Kolor2);
  // The switches go out in the order 3, 4, 0, 1, and the one at index 2 is not written here.
  for (uint8_t b : {wlP.Przelaczniki[3], wlP.Przelaczniki[4], wlP.Przelaczniki[0], wlP.Przelaczniki[1]}) TN(w, b);
  w.ZapiszPusta();
}

void ZapiszPROJ(PisarzLinii& w) {
  ZapiszUstawieniaWyswietlania(w);
  // No blank line is asked for after the first set, so the tag of the second follows its last
  // triangle directly.
  ZbiorP3D(w, WspP, "#Wspolrzedne200PROJ#", "#Linie200PROJ#P3D", "#Trojkaty200PROJ#P3D", false);
  ZbiorP3D(w, WspW, "#Wspolrzedne200PROJ_W#", "#Linie200PROJ_W#P3D", "#Trojkaty200PROJ_W#P3D", true);
}

void ZapiszPodklad(PisarzLinii& w) {
  Tag(w, "#DxfWa200PODKLAD#");
  Licznik(w, MapaWarstwy.size());
  for (const auto& m : MapaWarstwy) {
    w.ZapiszLinie(m.Nazwa);
    PiszKolor(w, m.Kolor);
    TN(w, m.Widoczna);
  }
  w.ZapiszPusta();
  Tag(w, "#Linie200PODKLAD#");
  Licznik(w, MapaLinie.size());
  for (const auto& l : MapaLinie) {
    Calk(w, l.Warstwa);
    PiszPunktXYDokl(w, l.X1, l.Y1);
    PiszPunktXYDokl(w, l.X2, l.Y2);
  }
  w.ZapiszPusta();
  Tag(w, "#Luki200PODKLAD#");
  Licznik(w, MapaLuki.size());
  for (const auto& l : MapaLuki) {
    Calk(w, l.Warstwa);
    PiszPunktXYDokl(w, l.XS, l.YS);
    w.ZapiszLinie(F(kR0004, l.KatPocz) + ";" + F(kR0004, l.KatKon) + ";" + F(kR0004, l.R));
  }
  w.ZapiszPusta();
}

// Called twice by ZapiszModel, once among the design blocks and once after the program settings.
// Nothing changes the base between the two calls, so both sections hold the same values.
void BazaDom(PisarzLinii& w) {
  Tag(w, "#BazaDom200#v1");
  TN(w, wlpro.rBaza);
  PiszPunktXYDokl(w, wlpro.BazaA.X, wlpro.BazaA.Y);
  PiszPunktXYDokl(w, wlpro.BazaB.X, wlpro.BazaB.Y);
  w.ZapiszPusta();
}

void Przypisania(PisarzLinii& w, const char* tag, const std::vector<TPrzypisaniePolowki>& l) {
  // An empty list leaves no trace in the file, not even a tag with a zero count.
  if (l.empty()) return;
  Tag(w, tag);
  Licznik(w, l.size());
  for (const auto& p : l) PiszLiczbaIOpis(w, {p.PikOd, p.Nazwa});
  w.ZapiszPusta();
}

// Writes two kinds of additional profile, each kind under its own section line and left out when
// it has no profiles. The blank line here stands before the section, not after it.
void ZapiszNiweletyDodatkowe(PisarzLinii& w) {
  if (NiweletyXYRO.Ilosc > 0) {
    w.ZapiszPusta();
    w.ZapiszZnacznik(kSekcja + "NNiw_2000");
    Calk(w, NiweletyXYRO.Ilosc);
    for (int32_t n = 0; n < NiweletyXYRO.Ilosc; ++n) {
      const NiweletaXYRO& v = NiweletyXYRO[n];
      // Profiles are numbered from 1 in the file though the index starts at 0: the first is ten
      // underscores and N1.
      w.ZapiszZnacznik(std::string(10, '_') + "N" + std::to_string(n + 1));
      w.ZapiszLinie(v.Nazwa);
      PiszKolor(w, v.Kolor1);
      PiszKolor(w, v.Kolor2);
      // Switch 3 goes first, then 0, 1 and 2; the second kind of profile keeps the same order.
      for (int k : {3, 0, 1, 2}) TN(w, v.Przelaczniki[static_cast<size_t>(k)]);
      w.ZapiszLinie(F("######0.00", v.Grubosc));
      Calk(w, v.IloscPunktow);
      for (int32_t i = 0; i < v.IloscPunktow && i < static_cast<int32_t>(v.Punkty.size()); ++i) {
        const auto& p = v.Punkty[static_cast<size_t>(i)];
        w.ZapiszLinie(F(kMaskaRzednej, p.X) + ";" + F(kMaskaRzednej, p.Y) + ";" + F(kMaskaRzednej, p.R) + ";" + p.Opis);
      }
    }
  }
  if (NiweletyXY.Ilosc > 0) {
    w.ZapiszPusta();
    w.ZapiszZnacznik(kSekcja + "DNiw_2000");
    Calk(w, NiweletyXY.Ilosc);
    for (int32_t n = 0; n < NiweletyXY.Ilosc; ++n) {
      const NiweletaXY& v = NiweletyXY[n];
      w.ZapiszZnacznik(std::string(10, '_') + "D" + std::to_string(n + 1));
      w.ZapiszLinie(v.Nazwa);
      PiszKolor(w, v.Kolor);
      for (int k : {3, 0, 1, 2}) TN(w, v.Przelaczniki[static_cast<size_t>(k)]);
      w.ZapiszLinie(F("######0.00", v.Grubosc));
      Calk(w, v.IloscPunktow);
      for (int32_t i = 0; i < v.IloscPunktow && i < static_cast<int32_t>(v.Punkty.size()); ++i) {
        const auto& p = v.Punkty[static_cast<size_t>(i)];
        w.ZapiszLinie(F(kMaskaRzednej, p.X) + ";" + F(kMaskaRzednej, p.Y));
      }
    }
  }
}

// Both half-section lists share this layout: name, date and row count, then five lines a row. A
// definition with 4 rows takes 3 + 4 * 5 = 23 lines.
void Polowki2(PisarzLinii& w, const char* tag, const TLista<DefinicjaPolowki>& l) {
  Tag(w, tag);
  Calk(w, l.Ilosc);
  for (const auto& d : l) {
    w.ZapiszLinie(d.Nazwa);
    w.ZapiszLinie(txt::FormatDateTime("yyyy-mm-dd hh:nn:ss", d.Data));
    Calk(w, d.IloscWierszy);
    for (int32_t i = 0; i < d.IloscWierszy && i < 51; ++i) {
      const SegmentPolowki& s = d.Wiersze[static_cast<size_t>(i)];
      w.ZapiszLinie(OdlNaTekst(s.OdlPocz));
      w.ZapiszLinie(SpadekNaTekst(s.SpadPocz));
      w.ZapiszLinie(WartoscZnakNaTekst(s.Warstwa));
      w.ZapiszLinie(OdlNaTekst(s.OdlKon));
      w.ZapiszLinie(SpadekNaTekst(s.SpadKon));
    }
  }
}

void ZapiszPolowki(PisarzLinii& w) {
  // This test decides for both lists: with Polowki empty neither section is written, otherwise the
  // second one is written even if its count is 0.
  if (Polowki.Ilosc == 0) return;
  Polowki2(w, "#Polowki200#v2", Polowki);
  w.ZapiszPusta();
  Polowki2(w, "#PolowkiPROJ200#v2", Pol_PROJ);
}

// ---- design objects ---------------------------------------------------------------------------

std::string R2(double v) { return F(kR2, v); }

template <class T>
void Tabele(PisarzLinii& w, const T& r, std::initializer_list<int> kolejnosc) {
  for (int k : kolejnosc)
    for (double v : r.Tabele[static_cast<size_t>(k)]) w.ZapiszLinie(F(kR0004, v));
}

// The six entry tables of a circular roundabout in record order: directions, skews, arm
// lengths, counter-clockwise radii, clockwise radii, widths.
const std::array<float, 5>& TabelaRonda(const TRondo& r, int k) {
  switch (k) {
    case 0: return r.Kat;
    case 1: return r.Ob;
    case 2: return r.L;
    case 3: return r.Rp;
    case 4: return r.Rl;
    default: return r.Szer;
  }
}

// The list of tables tells one layout from another; the rest of the record is the same for each
// tag. A table has five values, one a line, so four tables give 20 lines and six give 30.
void Ronda1(PisarzLinii& w, const char* tag, std::initializer_list<int> tabele) {
  w.ZapiszPusta();
  Tag(w, tag);
  Calk(w, Ronda.Ilosc);
  for (const TRondo& r : Ronda) {
    w.ZapiszLinie(r.Ozn);
    PiszPunktXYDokl(w, r.SrodekX, r.SrodekY);
    Calk(w, r.iWW);
    for (float v : {r.Rw, r.Rs, r.Rz, r.Ro}) w.ZapiszLinie(F(kR00, v));
    for (int k : tabele)
      for (float v : TabelaRonda(r, k)) w.ZapiszLinie(F(kR0004, v));
    w.ZapiszLinie(WartoscZnakNaTekst(r.Naw));
    TN(w, r.PokazRzedne);
    for (const TRzednaObwodu& p : r.Rzedne) PiszTrzyLiczby(w, p.Z, p.Kat, -1.0);
    for (const TRzedneWlotu& z : r.ZWlotu) PiszTrzyLiczby(w, z.ZP, z.Zos, z.ZL);
    w.ZapiszLinie(r.Opis);
    PiszTrzyLiczby(w, r.Sp, r.Spo, r.Sko);
    TN(w, r.Opaska);
    w.ZapiszLinie(WartoscZnakNaTekst(r.NawOpaski));
    w.ZapiszLinie(F(kR00, r.dp));
  }
}

// zeSkosem decides whether the Ob table is in the record, which makes 30 table lines with it and
// 25 without.
void RondaW2(PisarzLinii& w, const char* tag, bool zeSkosem) {
  Tag(w, tag);
  Calk(w, RondaW.Ilosc);
  for (const TRondoW& r : RondaW) {
    w.ZapiszLinie(r.Ozn);
    Calk(w, r.iZ);
    // The loop runs over the whole array and not up to iZ, so the record has the same number of
    // vertex lines whatever the count.
    for (size_t i = 0; i < r.Zalomy.size(); ++i) {
      // the vertices past the count are none: written as zeros
      const TZalomRondaW v = static_cast<int32_t>(i) < r.iZ ? r.Zalomy[i] : TZalomRondaW{};
      PiszPunktXYZ(w, v.PlanX, v.PlanY, v.R);
    }
    Calk(w, r.iWW);
    PiszTrzyLiczby(w, r.SzerJezdni, r.SzerOpaski, 0.0);
    // The same table order as in the fullest layout of the circular roundabouts, with PikWlotu in
    // the place of Kat.
    const std::array<const std::array<float, 5>*, 6> tabele{&r.PikWlotu, &r.Ob, &r.L, &r.Rl, &r.Rp, &r.Szer};
    for (size_t t = 0; t < tabele.size(); ++t) {
      if (t == 1 && !zeSkosem) continue;
      for (float v : *tabele[t]) w.ZapiszLinie(F(kR0004, v));
    }
    w.ZapiszLinie(WartoscZnakNaTekst(r.Naw));
    TN(w, r.PokazRzedne);
    for (const TRzednaObwoduW& p : r.Rzedne) PiszTrzyLiczby(w, p.Rzedna, p.Pik, -1.0);
    for (const TRzedneWlotuW& z : r.ZWlotu) PiszTrzyLiczby(w, z.Zp, z.Zos, z.Zl);
    w.ZapiszLinie(r.Opis);
    PiszTrzyLiczby(w, r.Sp, r.Spo, r.Sko);
    TN(w, r.Opaska);
    w.ZapiszLinie(WartoscZnakNaTekst(r.NawOpaski));
    w.ZapiszLinie(F(kR00, r.dp));
  }
}

}  // namespace

// The sections of shape functions and generators are written even when empty, with a count of 0,
// while the roundabout sections appear only when there are roundabouts. The change check uses this
// function too, so a field left out here would go unnoticed by it.
void ZapiszObiektyPROJ(PisarzLinii& w) {
  Tag(w, "#Funkk200#r1");
  Calk(w, FunkcjeCentralne.Ilosc);
  for (const auto& f : FunkcjeCentralne) {
    PiszPunktXYDokl(w, f.X, f.Y);
    PiszDwieLiczbyDokl(w, f.r, f.sp);
    Calk(w, f.Typ);
    w.ZapiszLinie(std::string(1, f.Rodzaj));
  }
  w.ZapiszPusta();
  Tag(w, "#Funks200#r1");
  Calk(w, FunkcjeLiniowe.Ilosc);
  for (const auto& f : FunkcjeLiniowe) {
    PiszPunktXYDokl(w, f.X, f.Y);
    PiszDwieLiczbyDokl(w, f.Zasieg, f.alfa);
    PiszDwieLiczbyDokl(w, f.spP, f.spL);
    PiszDwieLiczbyDokl(w, f.dx, f.dy);
  }
  w.ZapiszPusta();
  Tag(w, "#GSia200#r1");
  Calk(w, GenSiatki.Ilosc);
  for (const auto& g : GenSiatki) {
    w.ZapiszLinie(g.Nazwa);
    for (const auto& p : g.Narozniki) PiszPunkt3D(w, p);
    // The grid has two counts; the zero fills the third place of the line.
    PiszTrzyCalkowite(w, g.IloscN, g.IloscM, 0);
    PiszDwieLiczbyDokl(w, g.Rozmiar1, g.Rozmiar2);
    PiszDwieLiczbyDokl(w, g.Przes0X, g.Przes0Y);
    PiszCalkowitaIDwieLiczby(w, g.Rzedna);
    TN(w, g.Flaga);
    PiszDwieLiczbyDokl(w, g.Para[0], g.Para[1]);
    PiszDwieLiczbyDokl(w, g.KierunekSpadku, g.Spadek);
    w.ZapiszLinie(R2(g.Wartosc));
    w.ZapiszLinie(WartoscZnakNaTekst(g.Typ));
  }
  w.ZapiszPusta();
  Tag(w, "#GLin200#r1");
  Calk(w, GenLinie.Ilosc);
  for (const auto& g : GenLinie) {
    w.ZapiszLinie(g.Nazwa);
    // The points at index 1 and 2 are the ones written for a line generator; the arc generator
    // below starts from index 0.
    PiszPunkt3D(w, g.Punkty[1]);
    PiszPunkt3D(w, g.Punkty[2]);
    PiszTrzyCalkowite(w, g.Ilosci[0], g.Ilosci[1], g.Ilosci[2]);
    for (size_t i = 0; i < 4; ++i) PiszDwieLiczbyDokl(w, g.Szerokosci[i], g.Spadki[i]);
    PiszCalkowitaIDwieLiczby(w, g.Rzedne[0]);
    PiszCalkowitaIDwieLiczby(w, g.Rzedne[1]);
    PiszDwieLiczbyDokl(w, g.PikP, g.Wartosc);
    w.ZapiszLinie(g.PolowkaL);
    w.ZapiszLinie(g.PolowkaP);
    w.ZapiszLinie(WartoscZnakNaTekst(g.Typ));
    w.ZapiszLinie(g.Tekst);
    for (uint8_t b : {g.ZNiwelety, g.ZFunkcji, g.ZPolowek}) TN(w, b);
  }
  w.ZapiszPusta();
  Tag(w, "#GLuk200#r1");
  Calk(w, GenLuki.Ilosc);
  for (const auto& g : GenLuki) {
    w.ZapiszLinie(g.Nazwa);
    for (size_t i = 0; i < 3; ++i) PiszPunkt3D(w, g.Punkty[i]);
    PiszTrzyCalkowite(w, g.Ilosci[0], g.Ilosci[1], g.Ilosci[2]);
    for (size_t i = 0; i < 4; ++i) PiszDwieLiczbyDokl(w, g.Szerokosci[i], g.Spadki[i]);
    PiszCalkowitaIDwieLiczby(w, g.Rzedne[0]);
    PiszCalkowitaIDwieLiczby(w, g.Rzedne[1]);
    PiszDwieLiczbyDokl(w, g.ParaLuku[0], g.ParaLuku[1]);
    w.ZapiszLinie(R2(g.WartoscLuku));
    PiszDwieLiczbyDokl(w, g.Para2[0], g.Para2[1]);
    w.ZapiszLinie(g.PolowkaL);
    w.ZapiszLinie(g.PolowkaP);
    w.ZapiszLinie(WartoscZnakNaTekst(g.Typ));
    w.ZapiszLinie(g.Tekst);
    for (uint8_t b : g.Przelaczniki) TN(w, b);
  }
  w.ZapiszPusta();
  Tag(w, "#GCen200#r1");
  Calk(w, GenCentra.Ilosc);
  for (const auto& g : GenCentra) {
    w.ZapiszLinie(g.Nazwa);
    for (const auto& p : g.Punkty) PiszPunkt3D(w, p);
    PiszTrzyCalkowite(w, g.Ilosci[0], g.Ilosci[1], 0);
    for (const auto& r : g.Rzedne) PiszCalkowitaIDwieLiczby(w, r);
    TN(w, g.Przelacznik);
    w.ZapiszLinie(R2(g.Wartosc));
    w.ZapiszLinie(R2(g.Wartosc2));
    PiszDwieLiczbyDokl(w, g.Para[0], g.Para[1]);
    TN(w, g.Przelacznik2);
    w.ZapiszLinie(WartoscZnakNaTekst(g.Typ));
  }
  w.ZapiszPusta();
  if (Ronda.Ilosc > 0) {
    // The same roundabouts are written three times, from the shortest layout to the fullest: r4
    // has neither Ob nor Rp, r5 adds Rp, r6 adds Ob. A new field common to the record goes into
    // all three through Ronda1.
    Ronda1(w, "#GRon200#r4", {0, 2, 4, 5});
    Ronda1(w, "#GRon200#r5", {0, 2, 4, 3, 5});
    Ronda1(w, "#GRon200#r6", {0, 1, 2, 4, 3, 5});
  }
  if (RondaW.Ilosc > 0) {
    w.ZapiszPusta();
    RondaW2(w, "#GRnW200#r0", false);
    w.ZapiszPusta();
    RondaW2(w, "#GRnW200#r1", true);
  }
  w.ZapiszPusta();
}

namespace {

void RzedneGlowneIPunkty(PisarzLinii& w, bool punkty) {
  Tag(w, "#RzedneGlowne200#");
  Calk(w, RzedneGlowne.Ilosc);
  for (const auto& r : RzedneGlowne) {
    w.ZapiszLinie(r.Nazwa);
    // The level passes through float before it is formatted, which keeps about seven significant
    // digits: 123456.78 becomes 123456.78125 and is written as 123456.78.
    w.ZapiszLinie(F("#############0.00", static_cast<float>(r.Rzedna)));
  }
  w.ZapiszPusta();
  // The change check stops here, after the main levels; both lists of design points below are for
  // the model file.
  if (!punkty) return;
  Tag(w, "#PktDom#v2");
  Calk(w, PktDom.Ilosc);
  for (const auto& p : PktDom) {
    PiszDwieLiczby(w, p.Pik, p.Domiar);
    PiszDwieLiczby(w, p.Rzedna.Indeks, p.Rzedna.Wartosc);
    TN(w, p.Teren);
    w.ZapiszLinie(p.Opis);
    PiszPunktXYZ(w, p.X, p.Y, p.Z);
    Calk(w, p.Ref);
  }
  w.ZapiszPusta();
  Tag(w, "#PktWsp#v2");
  Calk(w, PktWsp.Ilosc);
  for (const auto& p : PktWsp) {
    PiszPunktXYZ(w, p.X, p.Y, p.Z);
    PiszDwieLiczby(w, p.Rzedna.Indeks, p.Rzedna.Wartosc);
    TN(w, p.Teren);
    w.ZapiszLinie(p.Opis);
    Calk(w, p.Ref);
  }
  w.ZapiszPusta();
}

// The blocks of the design after the route (and the map): the offset base, the design
// objects, the half-section assignments, the main levels (with the offset and typed design
// points when `punkty`), the profiles and the half-sections. The model file and the change
// check take them from here alike.
void BlokiProjektu(PisarzLinii& w, bool punkty) {
  BazaDom(w);
  ZapiszObiektyPROJ(w);
  Przypisania(w, "#PolL#v1", PrzypisaniaL);
  Przypisania(w, "#PolP#v1", PrzypisaniaP);
  RzedneGlowneIPunkty(w, punkty);
  ZapiszNiweletyDodatkowe(w);
  ZapiszPolowki(w);
}

// Three flags without a tag of their own: in the model file they end the program settings section,
// in the change check they stand bare between the blocks.
void ZrodlaPROJ(PisarzLinii& w) {
  for (uint8_t b : {wlpro.genWSP, wlpro.genOBIEKT, wlpro.genTRASAPOL}) TN(w, b);
}

// With przekroje false the section list is left out, but the list form's widths and the generation
// and TIN settings are still written.
void PrzekrojeIUstawienia(PisarzLinii& w, bool przekroje) {
  if (przekroje) {
    Tag(w, "#PP200#r1");
    Calk(w, Przekroje.Ilosc);
    for (const auto& p : Przekroje) {
      w.ZapiszLinie(F("#######0.00", p.Pik));
      w.ZapiszLinie(F("#######0.00", p.SzerL));
      w.ZapiszLinie(F("#######0.00", p.SzerP));
    }
    w.ZapiszPusta();
  }
  // The widths of the section list form, which the sections without their own use (-100000 in
  // the list): without them a reopened model would give those sections the default widths.
  Tag(w, "#wlPP200#r1");
  w.ZapiszLinie(F(kR8, wlPP.SzerL));
  w.ZapiszLinie(F(kR8, wlPP.SzerP));
  w.ZapiszPusta();
  Tag(w, "#wlGen200#r1");
  for (float v : {wlGen.KrokProste, wlGen.KrokLuki, wlGen.KrokKlotoidy, wlGen.KrokStyczne, wlGen.KrokLukiPionowe,
                  wlGen.Krok6})
    w.ZapiszLinie(F("#######0.00", v));
  w.ZapiszLinie(wlGen.Tekst);
  w.ZapiszPusta();
  Tag(w, "#wlVID200#r1");
  TN(w, wlNMT.Eliminacja);
  w.ZapiszLinie(F("#######0.000", wlNMT.EliminacjaH));
  w.ZapiszLinie(F("#######0.000", wlNMT.EliminacjaL));
  w.ZapiszLinie(F("#######0.000", wlNMT.Odleglosc));
  for (uint8_t b : wlNMT.Przejscia) TN(w, b);
  for (float v : wlNMT.L) w.ZapiszLinie(F("#######0.000", v));
  // These are the last lines of the model file; no blank line follows them.
  for (float v : wlNMT.KatySektorow) w.ZapiszLinie(F("#######0.000", v));
}

}  // namespace

void ZapiszModel(PisarzLinii& w) {
  Naglowek(w);
  Tag(w, "#ParamWyswietlania#");
  w.ZapiszLinie(F3(SrodekWidokuX));
  w.ZapiszLinie(F3(SrodekWidokuY));
  w.ZapiszLinie(F3(SkalaWidoku));
  w.ZapiszPusta();
  ZapiszTEREN(w);
  ZapiszPROJ(w);
  // A route without vertices has no block at all, and the next section follows directly.
  if (DaneUstawieniaTrasy.IloscZalomow >= 1) ZapiszBlokTrasy(w);
  // Layers alone do not bring the map into the file: without a line or an arc the layer list is
  // left out too.
  if (!MapaLinie.empty() || !MapaLuki.empty()) ZapiszPodklad(w);
  BlokiProjektu(w, true);
  Tag(w, "#AktywnyTeren200#");
  // The same number is written again as the first line of the program settings section below.
  Calk(w, wlpro.AktywnyTeren);
  w.ZapiszPusta();
  Tag(w, "#wlPro200#r2");
  Calk(w, wlpro.AktywnyTeren);
  for (uint8_t b : {wlpro.rMapa, wlpro.rTEREN, wlpro.rPROJ, wlpro.rTrasa, wlpro.rObliczenia, wlpro.rInfo})
    TN(w, b);
  ZrodlaPROJ(w);
  w.ZapiszPusta();
  BazaDom(w);
  PrzekrojeIUstawienia(w, true);
}

// The header is not called here: its save date would make two texts of the same data differ. For a
// comparison to mean anything, nothing that changes by itself may be added to this text.
void ZapiszDaneProjektu(PisarzLinii& w) {
  if (DaneUstawieniaTrasy.IloscZalomow >= 1) ZapiszBlokTrasy(w);
  BlokiProjektu(w, false);
  ZrodlaPROJ(w);
  PrzekrojeIUstawienia(w, false);
}

bool ZapiszProjektNMT(const std::string& sciezka, std::string& komunikat) {
  // streamed: a model of a million points does not pass through memory as lines
  PisarzLinii w;
  std::string blad;
  // A failure here ends the save before a line is made and passes the writer's reason to the
  // caller.
  if (!w.OtworzPlik(sciezka, blad)) {
    komunikat = blad;
    return false;
  }
  ZapiszModel(w);
  // ZapiszModel returns no result, so this is where the save is known to have succeeded. The flag,
  // counter, caption and recent files must stay below this test, or a failed save would pass for a
  // finished one.
  if (!w.Zatwierdz(blad)) {
    komunikat = blad;
    return false;
  }
  wlpro.ZapisacDoPliku = 0;
  ++LicznikStanowPliku;
  // The window's hooks are called only when set, so a save also works where no window has filled
  // them in.
  if (OknoGlowne().UstawTytul) OknoGlowne().UstawTytul(sciezka);
  if (OknoGlowne().DodajOstatniPlik) OknoGlowne().DodajOstatniPlik(sciezka);
  komunikat = "Zapisano dane do pliku : " + sciezka;
  return true;
}

// ---- triangle file ------------------------------------------------------------------------------

std::string BajtyPlikuTrojkatow() {
  std::string b;
  // Nine doubles of 8 bytes make 72 a triangle, so 1000 triangles reserve 72000 bytes and the
  // buffer does not grow while it is filled.
  b.reserve(static_cast<size_t>(TEREN.IloscTrojkatow) * 72);
  auto dodaj = [&b](double v) {
    uint64_t u = 0;
    std::memcpy(&u, &v, sizeof u);
    // Shifting takes the lowest byte first whatever the machine's own byte order. The number 1.0,
    // with the bits 3FF0000000000000, gives six zero bytes, then F0 and 3F.
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  };
  for (int32_t i = 0; i < TEREN.IloscTrojkatow; ++i) {
    // The corners go out without PrzesuniecieX and PrzesuniecieY, unlike the ground section of the
    // model file, so coordinates from the two files differ by that shift.
    const TRogiNMT r = std::as_const(TEREN).Rogi(i);
    for (double v : {r.X1, r.Y1, r.Z1, r.X2, r.Y2, r.Z2, r.X3, r.Y3, r.Z3}) dodaj(v);
  }
  return b;
}

// The bytes are made whole in memory and written in one call. Unlike the model save, this leaves
// the change flag, caption and recent files alone, as the model itself has not been saved.
bool ZapiszPlikTrojkatow(const std::string& sciezka, std::string& komunikat) {
  std::string blad;
  if (!files::ZapiszBajty(sciezka, BajtyPlikuTrojkatow(), blad)) {
    komunikat = blad;
    return false;
  }
  komunikat = "Zapisano do pliku trojkątów : " + sciezka;
  return true;
}

}  // namespace pelago::pliki
