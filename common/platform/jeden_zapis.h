// One store at a time, for the forms that store a grid or a panel and may show a message box
// while they store. The box takes the focus and gives keys back: the grid's focus-out, the release
// of a key or a click that it brings would start a second store of the same grid while the first
// one still holds it (its rows not yet refilled), so that the rows were stored twice and the
// message shown twice. A form runs each of its stores through its one JedenZapis: a store asked for
// while another one runs is not started.
#pragma once

#include <utility>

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

}  // namespace plat
