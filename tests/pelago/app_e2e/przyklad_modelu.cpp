// The example model's builder of the model-file tests, shared with this program's round trip.
#include "tests/pelago/files/przyklad.cpp"
