// A strict reader of the DXF files the plan writes, for the tests: the file must be one ENTITIES
// section of group-code/value pairs ending with ENDSEC and EOF; each entity gives its type, layer,
// colour, numbers by group code and text.
#pragma once

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/text/cp1250.h"

namespace tarvo2::test {

// Loads a DXF file into a flat list of entities and stops at the first departure from the expected
// layout, with the reason in blad. CzytajDXF first takes the file apart into lines, then checks
// the code page header, the ENTITIES head and the tail, and only then walks the pairs between
// them. A pair with code 0 opens an entity and the pairs after it fill that entity in. Callers
// test ok before they use encje, because a late failure can leave entities already read.
struct EncjaDXF {
  std::string typ;
  std::string warstwa;
  // Stays -1 when the entity has no group 62.
  int kolor = -1;
  std::map<int, double> liczby;  // 10, 20, 11, 21, 40, 41, 50, 51
  std::string tekst;
};

struct PlikDXF {
  bool ok = false;
  std::string blad;
  std::vector<EncjaDXF> encje;
};

inline PlikDXF CzytajDXF(const std::string& sciezka) {
  PlikDXF wynik;
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) {
    wynik.blad = "no file";
    return wynik;
  }
  std::vector<std::string> linie;
  std::string l;
  while (std::getline(f, l)) {
    if (l.empty() || l.back() != '\r') {
      wynik.blad = "line without CR LF: " + l;
      return wynik;
    }
    l.pop_back();
    linie.push_back(l);
  }
  // The HEADER section carries the code page and nothing else.
  const std::vector<std::string> naglowek = {"0", "SECTION", "2", "HEADER", "9", "$DWGCODEPAGE",
                                             "3", "ANSI_1250", "0", "ENDSEC"};
  // The size is compared first because std::equal reads as many lines as the header has.
  if (linie.size() < naglowek.size() || !std::equal(naglowek.begin(), naglowek.end(), linie.begin())) {
    wynik.blad = "no code page header";
    return wynik;
  }
  linie.erase(linie.begin(), linie.begin() + static_cast<std::ptrdiff_t>(naglowek.size()));
  // Eight is the four head lines plus the four tail lines, so the fixed indexes below exist.
  if (linie.size() < 8 || linie.size() % 2 != 0) {
    wynik.blad = "odd line count";
    return wynik;
  }
  if (linie[0] != "0" || linie[1] != "SECTION" || linie[2] != "2" || linie[3] != "ENTITIES") {
    wynik.blad = "bad head";
    return wynik;
  }
  const size_t n = linie.size();
  if (linie[n - 4] != "0" || linie[n - 3] != "ENDSEC" || linie[n - 2] != "0" || linie[n - 1] != "EOF") {
    wynik.blad = "bad tail";
    return wynik;
  }
  EncjaDXF* biezaca = nullptr;
  // Starts behind the head and stops before the tail; with n = 12 it reads the pairs at 4 and 6.
  for (size_t i = 4; i + 4 < n; i += 2) {
    int kod = 0;
    try {
      kod = std::stoi(linie[i]);
    } catch (...) {
      wynik.blad = "bad group code " + linie[i];
      return wynik;
    }
    const std::string& w = linie[i + 1];
    if (kod == 0) {
      wynik.encje.push_back({});
      // Taken anew after each push_back, which may move the entities in memory.
      biezaca = &wynik.encje.back();
      biezaca->typ = w;
      continue;
    }
    if (!biezaca) {
      wynik.blad = "value before an entity";
      return wynik;
    }
    if (kod == 8) {
      biezaca->warstwa = txt::Cp1250ToUtf8(w);
    } else if (kod == 62) {
      biezaca->kolor = std::stoi(w);
    } else if (kod == 1) {
      biezaca->tekst = txt::Cp1250ToUtf8(w);
    } else if (kod >= 10 && kod <= 51) {
      // A decimal comma is turned into a point and trailing blanks are allowed; other leftover
      // characters fail the file.
      std::string s = w;
      for (char& c : s)
        if (c == ',') c = '.';
      size_t uzyte = 0;
      double v = std::stod(s, &uzyte);
      while (uzyte < s.size() && s[uzyte] == ' ') ++uzyte;
      if (uzyte != s.size()) {
        wynik.blad = "bad number " + w;
        return wynik;
      }
      biezaca->liczby[kod] = v;
    }
  }
  wynik.ok = true;
  return wynik;
}

}  // namespace tarvo2::test
