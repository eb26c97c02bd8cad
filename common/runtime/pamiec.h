// The process's memory policy, set once at program start (each program's main, the benchmark
// main) before any thread or large list exists.
#pragma once

#include <cstddef>

namespace rt {

// The heap keeps what is freed for the next requests instead of giving it back to the system
// at once, and all threads share one arena: a calculation's steps free and ask for lists of
// megabytes one after another, and memory given back comes in again page by page, each first
// write a page fault. Nothing where the C library has no such settings.
void UstawPamiecProcesu();

// Gives the system back the heap's free memory (the heap otherwise keeps up to the trim limit
// above): called where a model has just been dropped or is about to be replaced ("Nowy", before
// and after a model file is read, whether it was taken or refused), so that a model of a million
// points left behind does not stay in the process under the next one. Nothing where the C library
// has no such call.
void OddajPamiec();

// Asks the system to back a list of many megabytes by large pages (where it gives them only on
// request): filling it then takes a page fault per 2 MB instead of one per 4 kB.
void DuzeStrony(const void* p, size_t bajty);

// Room for n records in a list without growing: where the list must take fresh room, it asks
// for it backed by large pages (above). A list that has the room already keeps it.
template <class V>
void Zarezerwuj(V& v, size_t n) {
  if (v.capacity() >= n) return;
  v.reserve(n);
  DuzeStrony(v.data(), v.capacity() * sizeof(typename V::value_type));
}

// A list of n records, its fresh room taken as Zarezerwuj takes it.
template <class V>
void NaRozmiar(V& v, size_t n) {
  Zarezerwuj(v, n);
  v.resize(n);
}

}  // namespace rt
