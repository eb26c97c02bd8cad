// The description of a model point: a UTF-8 text of at most 20 characters (Polish letters take 2
// bytes, some signs 3), held in the point record itself up to 31 bytes and in a heap block only
// beyond. A survey of a million points named "number_file" then takes no heap block per point,
// and copying a list of points is a copy of its records. It has the members of std::string that
// the model code uses; anything else goes through str() or the view.
//
// Layout (32 bytes): in place, the bytes, a terminating zero and in the last byte 31 - length
// (so a text of 31 bytes ends with the zero that byte then holds); on the heap, the block's
// address, the length and the block's room in the first 24 bytes, and kNaStercie in the last.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

namespace pelago {

class TOpisPunktu {
 public:
  using size_type = std::size_t;
  using value_type = char;
  using const_iterator = const char*;
  static constexpr size_type npos = std::string::npos;
  static constexpr size_type kWMiejscu = 31;  // the most bytes held in the record itself

  TOpisPunktu() noexcept { Pusty(); }
  TOpisPunktu(std::string_view t) { Nadaj(t.data(), t.size()); }
  TOpisPunktu(const std::string& t) { Nadaj(t.data(), t.size()); }
  TOpisPunktu(const char* t) { Nadaj(t, std::strlen(t)); }
  TOpisPunktu(const TOpisPunktu& o) {
    if (o.NaStercie()) {
      Nadaj(o.data(), o.size());
    } else {
      std::memcpy(b_, o.b_, sizeof b_);
    }
  }
  TOpisPunktu(TOpisPunktu&& o) noexcept {
    std::memcpy(b_, o.b_, sizeof b_);
    o.Pusty();
  }
  ~TOpisPunktu() { Zwolnij(); }

  TOpisPunktu& operator=(const TOpisPunktu& o) {
    if (this == &o) return *this;
    if (!o.NaStercie() && !NaStercie()) {
      std::memcpy(b_, o.b_, sizeof b_);
      return *this;
    }
    return assign(o.data(), o.size());
  }
  TOpisPunktu& operator=(TOpisPunktu&& o) noexcept {
    if (this == &o) return *this;
    Zwolnij();
    std::memcpy(b_, o.b_, sizeof b_);
    o.Pusty();
    return *this;
  }
  TOpisPunktu& operator=(std::string_view t) { return assign(t.data(), t.size()); }
  TOpisPunktu& operator=(const std::string& t) { return assign(t.data(), t.size()); }
  TOpisPunktu& operator=(const char* t) { return assign(t, std::strlen(t)); }

  // The text of t, or the n bytes from pos as std::string::assign takes them (pos past the end
  // throws std::out_of_range as there).
  TOpisPunktu& assign(const char* t, size_type n) {
    char* d = Miejsce(n);
    std::memmove(d, t, n);  // t may lie in this text
    UstawDlugosc(n);
    return *this;
  }
  TOpisPunktu& assign(std::string_view t) { return assign(t.data(), t.size()); }
  TOpisPunktu& assign(const std::string& t, size_type pos, size_type n = npos) {
    const std::string_view w = std::string_view(t).substr(pos, n);
    return assign(w.data(), w.size());
  }

  void clear() noexcept {
    if (NaStercie()) {
      UstawDlugosc(0);
    } else {
      Pusty();
    }
  }
  TOpisPunktu& operator+=(std::string_view t) {
    const size_type n = size();
    if (t.empty()) return *this;
    if (Wewnatrz(t.data())) return *this += std::string(t);
    char* d = Miejsce(n + t.size(), true);
    std::memcpy(d + n, t.data(), t.size());
    UstawDlugosc(n + t.size());
    return *this;
  }
  TOpisPunktu& operator+=(char c) { return *this += std::string_view(&c, 1); }
  TOpisPunktu& operator+=(const char* t) { return *this += std::string_view(t); }
  TOpisPunktu& operator+=(const std::string& t) { return *this += std::string_view(t); }

  size_type size() const noexcept {
    if (NaStercie()) return PoleSterty(8);
    return kWMiejscu - static_cast<unsigned char>(b_[kWMiejscu]);
  }
  size_type length() const noexcept { return size(); }
  bool empty() const noexcept { return size() == 0; }
  const char* data() const noexcept { return NaStercie() ? Blok() : b_; }
  const char* c_str() const noexcept { return data(); }
  const_iterator begin() const noexcept { return data(); }
  const_iterator end() const noexcept { return data() + size(); }
  char operator[](size_type i) const noexcept { return data()[i]; }
  char front() const noexcept { return data()[0]; }
  char back() const noexcept { return data()[size() - 1]; }
  // true: the text lies in a heap block (longer than kWMiejscu bytes, or it was and was cut)
  bool NaStercie() const noexcept { return static_cast<unsigned char>(b_[kWMiejscu]) == kNaStercie; }

  std::string_view view() const noexcept { return {data(), size()}; }
  std::string str() const { return std::string(data(), size()); }
  operator std::string_view() const noexcept { return view(); }
  operator std::string() const { return str(); }

  std::string substr(size_type pos = 0, size_type n = npos) const { return std::string(view().substr(pos, n)); }
  size_type find(char c, size_type pos = 0) const noexcept { return view().find(c, pos); }
  size_type find(std::string_view t, size_type pos = 0) const noexcept { return view().find(t, pos); }
  size_type find(const char* t, size_type pos = 0) const noexcept { return view().find(t, pos); }
  size_type rfind(char c, size_type pos = npos) const noexcept { return view().rfind(c, pos); }
  size_type rfind(std::string_view t, size_type pos = npos) const noexcept { return view().rfind(t, pos); }
  int compare(std::string_view t) const noexcept { return view().compare(t); }

  void swap(TOpisPunktu& o) noexcept {
    char t[sizeof b_];
    std::memcpy(t, b_, sizeof b_);
    std::memcpy(b_, o.b_, sizeof b_);
    std::memcpy(o.b_, t, sizeof b_);
  }
  friend void swap(TOpisPunktu& a, TOpisPunktu& b) noexcept { a.swap(b); }

  // Each comparison has an overload that matches its operand exactly (no two conversions to
  // choose between).
  friend bool operator==(const TOpisPunktu& a, const TOpisPunktu& b) noexcept { return a.view() == b.view(); }
  friend bool operator==(const TOpisPunktu& a, std::string_view b) noexcept { return a.view() == b; }
  friend bool operator==(const TOpisPunktu& a, const std::string& b) noexcept { return a.view() == b; }
  friend bool operator==(const TOpisPunktu& a, const char* b) noexcept { return a.view() == b; }
  friend std::strong_ordering operator<=>(const TOpisPunktu& a, const TOpisPunktu& b) noexcept {
    return a.view() <=> b.view();
  }
  friend std::strong_ordering operator<=>(const TOpisPunktu& a, std::string_view b) noexcept { return a.view() <=> b; }
  friend std::strong_ordering operator<=>(const TOpisPunktu& a, const std::string& b) noexcept {
    return a.view() <=> std::string_view(b);
  }
  friend std::strong_ordering operator<=>(const TOpisPunktu& a, const char* b) noexcept {
    return a.view() <=> std::string_view(b);
  }

  friend std::string operator+(const TOpisPunktu& a, std::string_view b) { return Zlacz(a.view(), b); }
  friend std::string operator+(const TOpisPunktu& a, const std::string& b) { return Zlacz(a.view(), b); }
  friend std::string operator+(const TOpisPunktu& a, const char* b) { return Zlacz(a.view(), b); }
  friend std::string operator+(const TOpisPunktu& a, char b) { return Zlacz(a.view(), std::string_view(&b, 1)); }
  friend std::string operator+(std::string_view a, const TOpisPunktu& b) { return Zlacz(a, b.view()); }
  friend std::string operator+(const std::string& a, const TOpisPunktu& b) { return Zlacz(a, b.view()); }
  friend std::string operator+(std::string&& a, const TOpisPunktu& b) { return std::move(a.append(b.view())); }
  friend std::string operator+(const char* a, const TOpisPunktu& b) { return Zlacz(a, b.view()); }
  friend std::string operator+(char a, const TOpisPunktu& b) { return Zlacz(std::string_view(&a, 1), b.view()); }
  friend std::string operator+(const TOpisPunktu& a, const TOpisPunktu& b) { return Zlacz(a.view(), b.view()); }

  friend std::ostream& operator<<(std::ostream& o, const TOpisPunktu& t) { return o << t.view(); }

 private:
  static constexpr unsigned char kNaStercie = 0xFF;

  static std::string Zlacz(std::string_view a, std::string_view b) {
    std::string w;
    w.reserve(a.size() + b.size());
    w.append(a).append(b);
    return w;
  }
  // (every byte written: a record copied whole copies no byte that was never set)
  void Pusty() noexcept {
    std::memset(b_, 0, sizeof b_);
    b_[kWMiejscu] = static_cast<char>(kWMiejscu);
  }
  char* Blok() const noexcept {
    char* p = nullptr;
    std::memcpy(&p, b_, sizeof p);
    return p;
  }
  size_type PoleSterty(size_type od) const noexcept {
    uint64_t v = 0;
    std::memcpy(&v, b_ + od, sizeof v);
    return static_cast<size_type>(v);
  }
  void UstawPoleSterty(size_type od, size_type v) noexcept {
    const uint64_t w = v;
    std::memcpy(b_ + od, &w, sizeof w);
  }
  bool Wewnatrz(const char* p) const noexcept {
    const char* d = data();
    return std::less_equal<const char*>()(d, p) && std::less<const char*>()(p, d + size() + 1);
  }
  void Zwolnij() noexcept {
    if (NaStercie()) ::operator delete(Blok());
  }
  // Room for n bytes and the zero after them; the first `zachowaj` bytes kept (the present
  // length) when the text moves.
  char* Miejsce(size_type n, bool zachowaj = false) {
    if (NaStercie()) {
      if (n <= PoleSterty(16)) return Blok();
    } else if (n <= kWMiejscu) {
      return b_;
    }
    const size_type pojemnosc = n < 2 * kWMiejscu ? 2 * kWMiejscu : n;
    char* nowy = static_cast<char*>(::operator new(pojemnosc + 1));
    const size_type stary = size();
    if (zachowaj) std::memcpy(nowy, data(), stary);
    Zwolnij();
    std::memcpy(b_, &nowy, sizeof nowy);
    UstawPoleSterty(16, pojemnosc);
    b_[kWMiejscu] = static_cast<char>(kNaStercie);
    return nowy;
  }
  void UstawDlugosc(size_type n) noexcept {
    if (NaStercie()) {
      UstawPoleSterty(8, n);
      Blok()[n] = '\0';
    } else {
      b_[n] = '\0';
      b_[kWMiejscu] = static_cast<char>(kWMiejscu - n);
    }
  }
  void Nadaj(const char* t, size_type n) {
    Pusty();
    assign(t, n);
  }

  alignas(8) char b_[32];
};

static_assert(sizeof(TOpisPunktu) == 32);

}  // namespace pelago

template <>
struct std::hash<pelago::TOpisPunktu> {
  std::size_t operator()(const pelago::TOpisPunktu& t) const noexcept { return std::hash<std::string_view>()(t.view()); }
};
