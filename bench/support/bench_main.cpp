// The benchmarks' main: the process's memory policy as the programs set it, then Google
// Benchmark's own start.
#include <benchmark/benchmark.h>

#include "common/runtime/pamiec.h"

int main(int argc, char** argv) {
  rt::UstawPamiecProcesu();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
