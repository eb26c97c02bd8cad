// Ready description texts for profile objects (the template file, "*.sbl"): each with the type
// letter it belongs to (blank: every type) and its use count. The object panel lists those of a
// type, most used first; taking one counts it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tarvo2 {

struct TSzablonOpisu {
  char Typ = ' ';
  std::string Tekst;  // up to 200 characters
  int32_t Wsk = 0;    // use count
};
// All templates in file order, and the working list of one type.
extern std::vector<TSzablonOpisu> Szablony;
extern std::vector<TSzablonOpisu> SzablonyFiltr;

// The templates of the file's lines: "count;type;text" (a line whose count is no integer, or
// whose text is empty, is skipped; without a second ";" the text is all after the first one).
std::vector<TSzablonOpisu> CzytajSzablony(const std::vector<std::string>& linie);
// The file's lines of the templates.
std::vector<std::string> LinieSzablonow(const std::vector<TSzablonOpisu>& s);
// The listing of the LSZ command: the number of templates, then each as in the file.
std::vector<std::string> ListaSzablonowN();
// SzablonyFiltr: the templates of the letter or of the blank letter, most used first (equal
// counts in file order).
void FiltrujSzablony(char typ);
// One more use of every template with this text.
void UzyjSzablonu(const std::string& tekst);

}  // namespace tarvo2
