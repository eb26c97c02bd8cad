// The texts a form's controls were filled with. A form that shows a stored value in fewer digits
// than it holds (or in another unit) reads a control back as that value while the control still
// holds the text it was shown with: a store without an edit writes back what was there, and only
// what the user typed is read from its text.
#pragma once

#include <QComboBox>
#include <QLineEdit>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>

#include "common/platform/qt/string_grid.h"

namespace plat {

class TekstyPokazane {
 public:
  // Forgets every text (a control not remembered counts as edited).
  void Wyczysc() { teksty_.clear(); }

  // The controls' texts now, as they were filled.
  void Zapamietaj(const QLineEdit* e) {
    teksty_[{e, 0, 0}] = {e->text().toStdString(), [e] { return e->text().toStdString(); }};
  }
  void Zapamietaj(const QComboBox* c) {
    teksty_[{c, 0, 0}] = {c->currentText().toStdString(),
                          [c] { return c->currentText().toStdString(); }};
  }
  void Zapamietaj(const StringGrid* g, int32_t kolumna, int32_t wiersz) {
    teksty_[{g, kolumna, wiersz}] = {g->Cells(kolumna, wiersz),
                                     [=] { return g->Cells(kolumna, wiersz); }};
  }
  // Every cell of the grid.
  void Zapamietaj(const StringGrid* g) {
    for (int32_t r = 0; r < g->RowCount(); ++r)
      for (int32_t k = 0; k < g->ColCount(); ++k) Zapamietaj(g, k, r);
  }

  // The control holds another text than it was filled with (or was never filled).
  bool Edytowany(const QLineEdit* e) const { return Inny({e, 0, 0}, e->text().toStdString()); }
  bool Edytowany(const QComboBox* c) const {
    return Inny({c, 0, 0}, c->currentText().toStdString());
  }
  bool Edytowany(const StringGrid* g, int32_t kolumna, int32_t wiersz) const {
    return Inny({g, kolumna, wiersz}, g->Cells(kolumna, wiersz));
  }

  // Some control remembered holds another text than it was filled with.
  bool Edytowane() const {
    for (const auto& [k, t] : teksty_)
      if (t.pokazany != t.teraz()) return true;
    return false;
  }

  // The stored value while the control is not edited, else what `czytaj` reads from it.
  template <class C, class T, class F>
  T Wartosc(const C* c, T zapisana, F czytaj) const {
    return Edytowany(c) ? static_cast<T>(czytaj()) : zapisana;
  }
  template <class T, class F>
  T Wartosc(const StringGrid* g, int32_t kolumna, int32_t wiersz, T zapisana, F czytaj) const {
    return Edytowany(g, kolumna, wiersz) ? static_cast<T>(czytaj()) : zapisana;
  }

 private:
  using Klucz = std::tuple<const void*, int32_t, int32_t>;
  struct Tekst {
    std::string pokazany;
    std::function<std::string()> teraz;
  };
  bool Inny(const Klucz& k, const std::string& tekst) const {
    const auto i = teksty_.find(k);
    return i == teksty_.end() || i->second.pokazany != tekst;
  }
  std::map<Klucz, Tekst> teksty_;
};

}  // namespace plat
