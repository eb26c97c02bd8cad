// One store per key and one store at a time, for the forms that store a grid or a panel and may show a message box
// while they store. The box takes the focus and gives keys back: the grid's focus-out, the release
// of a key or a click that it brings would start a second store of the same grid while the first
// one still holds it (its rows not yet refilled), so that the rows were stored twice and the
// message shown twice. A form runs each of its stores through its one JedenZapis: a store asked for
// while another one runs is not started.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace plat {

class JedenZapis {
 public:
  // Runs f unless a store of the form runs already; true when it ran.
  template <class F>
  bool operator()(F&& f) {
    if (trwa_) return false;
    trwa_ = true;
    const Koniec koniec{trwa_};
    std::forward<F>(f)();
    return true;
  }
  bool Trwa() const { return trwa_; }

 private:
  struct Koniec {
    bool& trwa;
    ~Koniec() { trwa = false; }
  };
  bool trwa_ = false;
};

// The keys pressed on a control, for the control that acts on a key's release: the release acts
// only when the press came to the control too. The release of the Return that closed a message box
// (pressed in the box, the focus back on the control when it comes up), or of a key that brought
// the focus over from another control, is not this control's key. Every string grid keeps this rule
// for its key-release handler (plat::StringGrid); a button that acts on a release keeps its own.
class WcisnieteKlawisze {
 public:
  // klawisz names the key on the keyboard (a virtual-key code, or the grid's physical key).
  void Wcisniety(int32_t klawisz) {
    if (std::find(wcisniete_.begin(), wcisniete_.end(), klawisz) == wcisniete_.end())
      wcisniete_.push_back(klawisz);
  }
  // True when the key's press came to the control; the key counts as released.
  bool Zwolniony(int32_t klawisz) {
    const auto i = std::find(wcisniete_.begin(), wcisniete_.end(), klawisz);
    if (i == wcisniete_.end()) return false;
    wcisniete_.erase(i);
    return true;
  }
  // The focus left the control: a key held now was pressed for another one when it comes back.
  void Wyczysc() { wcisniete_.clear(); }

 private:
  std::vector<int32_t> wcisniete_;  // a few keys held at once
};

}  // namespace plat
