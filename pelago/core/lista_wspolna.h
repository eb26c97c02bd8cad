// A list of model records that two model sets may hold in one storage: the working set made
// current from a surface of a million points shares the surface's lists instead of copying
// 0.5 GB at once. It has the interface of std::vector that the model code uses; a list shares
// only through Wspoldziel, and every member that can change the records first makes the
// storage its own when another list holds it too (one flag test on the fast path). Const
// members only read. A copy (construction or assignment) is a copy of the records, as for a
// vector.
//
// References: a reference taken through a const member stays valid while any holder keeps the
// storage; a list changed after such a reference was taken may have moved to storage of its own.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "common/runtime/pamiec.h"

namespace pelago {

template <class T>
class TListaWspolna {
 public:
  using Wektor = std::vector<T>;
  using value_type = T;
  using size_type = typename Wektor::size_type;
  using difference_type = typename Wektor::difference_type;
  using reference = T&;
  using const_reference = const T&;
  using pointer = T*;
  using const_pointer = const T*;
  using iterator = typename Wektor::iterator;
  using const_iterator = typename Wektor::const_iterator;
  using reverse_iterator = typename Wektor::reverse_iterator;
  using const_reverse_iterator = typename Wektor::const_reverse_iterator;

  TListaWspolna() noexcept : v_(Pusta()), wspolna_(true) {}
  explicit TListaWspolna(size_type n) : v_(std::make_shared<Wektor>(n)) {}
  TListaWspolna(size_type n, const T& w) : v_(std::make_shared<Wektor>(n, w)) {}
  TListaWspolna(std::initializer_list<T> il) : v_(std::make_shared<Wektor>(il)) {}
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  TListaWspolna(It od, It do_) : v_(std::make_shared<Wektor>(od, do_)) {}
  TListaWspolna(const Wektor& w) : v_(std::make_shared<Wektor>(w)) {}
  TListaWspolna(Wektor&& w) : v_(std::make_shared<Wektor>(std::move(w))) {}
  TListaWspolna(const TListaWspolna& o) : TListaWspolna() {
    if (!o.empty()) { v_ = std::make_shared<Wektor>(*o.v_); wspolna_ = false; }
  }
  TListaWspolna(TListaWspolna&& o) noexcept : v_(std::move(o.v_)), wspolna_(o.wspolna_) {
    o.v_ = Pusta();
    o.wspolna_ = true;
    o.Zmiana();
  }
  ~TListaWspolna() = default;

  TListaWspolna& operator=(const TListaWspolna& o) {
    if (this != &o && v_ != o.v_) assign(o.begin(), o.end());
    return *this;
  }
  TListaWspolna& operator=(TListaWspolna&& o) noexcept {
    if (this != &o) {
      v_ = std::move(o.v_);
      wspolna_ = o.wspolna_;
      o.v_ = Pusta();
      o.wspolna_ = true;
      Zmiana();
      o.Zmiana();
    }
    return *this;
  }
  TListaWspolna& operator=(const Wektor& w) {
    if (&w != v_.get()) assign(w.begin(), w.end());
    return *this;
  }
  TListaWspolna& operator=(Wektor&& w) {
    v_ = std::make_shared<Wektor>(std::move(w));
    wspolna_ = false;
    Zmiana();
    return *this;
  }
  TListaWspolna& operator=(std::initializer_list<T> il) {
    assign(il);
    return *this;
  }

  // ---- sharing ----
  // This list drops its records and holds z's storage beside z; the first change of either
  // gives the changed one storage of its own.
  void Wspoldziel(const TListaWspolna& z) {
    if (this == &z) return;
    v_ = z.v_;
    wspolna_ = true;
    z.wspolna_ = true;
    Zmiana();
  }
  // Another list holds this list's storage too (the empty lists share one, which counts not).
  bool Wspolna() const { return v_ != Pusta() && v_.use_count() > 1; }
  bool WspolnaZ(const TListaWspolna& o) const { return v_ == o.v_ && v_ != Pusta(); }
  // The records as a vector: read-only, or made this list's own for a function that changes a
  // vector.
  const Wektor& Odczyt() const { return *v_; }
  Wektor& Wlasny() {
    Uwlasnij();
    return *v_;
  }
  operator const Wektor&() const { return *v_; }

  // ---- changes ----
  // A number, never given to another list, that differs after any change of the records since
  // it was last asked for: a change made through a changing member of this list, or through a
  // reference, pointer or iterator such a member handed out, as of when it was handed out. What
  // a reader keeps worked out from the records is current while the number stays the same.
  uint64_t Wersja() const {
    if (zmieniona_.exchange(false, std::memory_order_relaxed)) wersja_ = NowaWersja();
    return wersja_;
  }

  // ---- reading ----
  size_type size() const noexcept { return v_->size(); }
  bool empty() const noexcept { return v_->empty(); }
  size_type capacity() const noexcept { return v_->capacity(); }
  size_type max_size() const noexcept { return v_->max_size(); }
  const T& operator[](size_type i) const { return (*v_)[i]; }
  const T& at(size_type i) const { return v_->at(i); }
  const T& front() const { return v_->front(); }
  const T& back() const { return v_->back(); }
  const T* data() const noexcept { return v_->data(); }
  const_iterator begin() const noexcept { return v_->cbegin(); }
  const_iterator end() const noexcept { return v_->cend(); }
  const_iterator cbegin() const noexcept { return v_->cbegin(); }
  const_iterator cend() const noexcept { return v_->cend(); }
  const_reverse_iterator rbegin() const noexcept { return v_->crbegin(); }
  const_reverse_iterator rend() const noexcept { return v_->crend(); }
  const_reverse_iterator crbegin() const noexcept { return v_->crbegin(); }
  const_reverse_iterator crend() const noexcept { return v_->crend(); }

  // ---- changing: each makes the storage this list's own first ----
  T& operator[](size_type i) {
    Uwlasnij();
    return (*v_)[i];
  }
  T& at(size_type i) { return Wlasny().at(i); }
  T& front() { return Wlasny().front(); }
  T& back() { return Wlasny().back(); }
  T* data() { return Wlasny().data(); }
  iterator begin() { return Wlasny().begin(); }
  iterator end() { return Wlasny().end(); }
  reverse_iterator rbegin() { return Wlasny().rbegin(); }
  reverse_iterator rend() { return Wlasny().rend(); }

  void reserve(size_type n) { Wlasny().reserve(n); }
  void shrink_to_fit() { Wlasny().shrink_to_fit(); }
  void resize(size_type n) {
    if (n == 0) return clear();
    Wlasny().resize(n);
  }
  void resize(size_type n, const T& w) {
    if (n == 0) return clear();
    Wlasny().resize(n, w);
  }
  // A list that gives up all its records leaves a shared storage without copying it.
  void clear() noexcept {
    if (Odlacz()) return;
    v_->clear();
  }
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  void assign(It od, It do_) {
    Zastap();
    v_->assign(od, do_);
  }
  void assign(size_type n, const T& w) {
    Zastap();
    v_->assign(n, w);
  }
  void assign(std::initializer_list<T> il) {
    Zastap();
    v_->assign(il);
  }
  void push_back(const T& w) { Wlasny().push_back(w); }
  void push_back(T&& w) { Wlasny().push_back(std::move(w)); }
  template <class... A>
  T& emplace_back(A&&... a) {
    return Wlasny().emplace_back(std::forward<A>(a)...);
  }
  void pop_back() { Wlasny().pop_back(); }
  // Iterators given to insert and erase come from this list's changing members (so the storage
  // is its own already) or its const ones: a const iterator is carried over by its offset.
  iterator insert(const_iterator p, const T& w) {
    const auto k = Offset(p);
    return Wlasny().insert(v_->cbegin() + k, w);
  }
  iterator insert(const_iterator p, T&& w) {
    const auto k = Offset(p);
    return Wlasny().insert(v_->cbegin() + k, std::move(w));
  }
  iterator insert(const_iterator p, size_type n, const T& w) {
    const auto k = Offset(p);
    return Wlasny().insert(v_->cbegin() + k, n, w);
  }
  template <class It, class = typename std::iterator_traits<It>::iterator_category>
  iterator insert(const_iterator p, It od, It do_) {
    const auto k = Offset(p);
    return Wlasny().insert(v_->cbegin() + k, od, do_);
  }
  iterator insert(const_iterator p, std::initializer_list<T> il) {
    const auto k = Offset(p);
    return Wlasny().insert(v_->cbegin() + k, il);
  }
  template <class... A>
  iterator emplace(const_iterator p, A&&... a) {
    const auto k = Offset(p);
    return Wlasny().emplace(v_->cbegin() + k, std::forward<A>(a)...);
  }
  iterator erase(const_iterator p) {
    const auto k = Offset(p);
    return Wlasny().erase(v_->cbegin() + k);
  }
  iterator erase(const_iterator od, const_iterator do_) {
    const auto k = Offset(od), m = Offset(do_);
    return Wlasny().erase(v_->cbegin() + k, v_->cbegin() + m);
  }
  void swap(TListaWspolna& o) noexcept {
    std::swap(v_, o.v_);
    std::swap(wspolna_, o.wspolna_);
    Zmiana();
    o.Zmiana();
  }
  void swap(Wektor& w) { Wlasny().swap(w); }
  friend void swap(TListaWspolna& a, TListaWspolna& b) noexcept { a.swap(b); }

  friend bool operator==(const TListaWspolna& a, const TListaWspolna& b) {
    return a.v_ == b.v_ || *a.v_ == *b.v_;
  }
  friend bool operator==(const TListaWspolna& a, const Wektor& b) { return *a.v_ == b; }

 private:
  // The one empty storage of every list without records (never changed: each change of such a
  // list gives it storage of its own first).
  static const std::shared_ptr<Wektor>& Pusta() noexcept {
    static const auto* p = new std::shared_ptr<Wektor>(std::make_shared<Wektor>());
    return *p;
  }
  void Uwlasnij() {
    Zmiana();
    if (wspolna_) [[unlikely]]
      Rozdziel();
  }
  // Notes a change (read first: threads changing records of one list at once do not fight over
  // the line of the flag).
  void Zmiana() noexcept {
    if (!zmieniona_.load(std::memory_order_relaxed)) zmieniona_.store(true, std::memory_order_relaxed);
  }
  static uint64_t NowaWersja() noexcept {
    static std::atomic<uint64_t> licznik{0};
    return licznik.fetch_add(1, std::memory_order_relaxed) + 1;
  }
  // A copy into fresh memory (the first change after a share): in large pages, as the model
  // reader lays its lists, so that it does not take a page fault every 4 kB.
  [[gnu::noinline]] void Rozdziel() {
    if (v_.use_count() > 1 || v_ == Pusta()) {
      auto nowy = std::make_shared<Wektor>();
      if (!v_->empty()) {
        rt::Zarezerwuj(*nowy, v_->size());
        nowy->assign(v_->begin(), v_->end());
      }
      v_ = std::move(nowy);
    }
    wspolna_ = false;
  }
  // Gives a shared list the empty storage of all lists (true), or keeps its own (false).
  bool Odlacz() noexcept {
    Zmiana();
    if (!wspolna_) return false;
    if (v_.use_count() > 1 || v_ == Pusta()) {
      v_ = Pusta();  // stays marked shared: its next change gives it storage of its own
      return true;
    }
    wspolna_ = false;
    return false;
  }
  // Before all records are replaced: a shared list takes fresh storage without copying.
  void Zastap() {
    Zmiana();
    if (!wspolna_) return;
    if (v_.use_count() > 1 || v_ == Pusta()) v_ = std::make_shared<Wektor>();
    wspolna_ = false;
  }
  difference_type Offset(const_iterator p) const { return p - v_->cbegin(); }

  std::shared_ptr<Wektor> v_;
  // set while another list may hold the storage; cleared at the first change that finds it alone
  mutable bool wspolna_ = false;
  // changed since Wersja was last asked for; the number it gave then
  mutable std::atomic<bool> zmieniona_{true};
  mutable uint64_t wersja_ = 0;
};

}  // namespace pelago
