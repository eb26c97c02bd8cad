// The forms that keep a copy of the document in memory (Tarvo2's project, Pelago's model)
// between their showings, and what both programs do around a replacement of that document: every
// command that replaces or closes it first asks the forms about what they hold and the document
// would lose (a command stops when one says so), and after the replacement every form is filled
// from the new document, so that nothing of one document reaches another. A form shown modally
// and filled at each showing needs no entry.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

// One form's hooks; any of them may be empty.
struct KopiaDanych {
  // Takes what was edited in the form and not yet taken into the document; false when some of
  // it fails its check.
  std::function<bool()> Przejmij;
  // Fills the form from the document now in memory (or closes it), forgetting every edit of the
  // document before.
  std::function<void()> Odswiez;
  // Shows the document's data again after a menu or tool command, whose change the form's copy
  // must never be taken over.
  std::function<void()> PoPoleceniu;
  // Before the document is replaced or closed: asks about an edit the form keeps outside the
  // document (not entered, not saved in its own file); false stops the command.
  std::function<bool()> Zapytaj;
};

// The forms' entries (in the order the program connected them), and the number of the document
// they were last filled from.
class KopieDanych : public std::vector<KopiaDanych> {
 public:
  // Every form's own question in turn; false as soon as one stops the command.
  bool Zapytaj() const;
  // After the document numbered `numer` took the place of the one before: every form is filled
  // from it.
  void Zastapiono(uint64_t numer);
  // Whether the document in memory (`numer`) is another than the forms were filled from, so that
  // a command replaced it without saying so.
  bool Zastapiony(uint64_t numer) const { return numer != numer_; }
  // After a menu or tool command.
  void PoPoleceniu() const;

 private:
  uint64_t numer_ = 0;
};

// The question about an edit of a form that replacing or closing the document would lose, asked
// with "Tak", "Nie" and Esc: "Tak" keeps it (`zachowaj`, true when it was kept, false when it
// could not be and the command must stop), "Nie" drops it with the document, any other answer
// stops the command. False when the command must stop.
bool ZapytajOEdycji(const std::string& pytanie, const std::string& tytul, const std::function<bool()>& zachowaj);

}  // namespace plat
