/*
 * Runs the forms' hooks in list order, skipping empty ones, and turns a three-way answer into go
 * on or stop.
 */
#include "common/platform/kopie_danych.h"

#include "common/platform/dialogs.h"

namespace plat {

bool KopieDanych::Zapytaj() const {
  for (const KopiaDanych& k : *this)
    if (k.Zapytaj && !k.Zapytaj()) return false;
  return true;
}

void KopieDanych::Zastapiono(uint64_t numer) {
  // Set before the hooks run, so one that calls Zastapiony with this number gets false.
  numer_ = numer;
  for (const KopiaDanych& k : *this)
    if (k.Odswiez) k.Odswiez();
}

void KopieDanych::PoPoleceniu() const {
  for (const KopiaDanych& k : *this)
    if (k.PoPoleceniu) k.PoPoleceniu();
}

bool ZapytajOEdycji(const std::string& pytanie, const std::string& tytul, const std::function<bool()>& zachowaj) {
  const int odp = Questions().AskYesNoCancel(pytanie, tytul);
  if (odp == mrNo) return true;  // dropped with the document
  if (!IsYes(odp)) return false;
  return zachowaj ? zachowaj() : true;
}

}  // namespace plat
