// The process's memory policy, set once at program start (each program's main, the benchmark
// main) before any thread or large list exists.
#pragma once

namespace rt {

// The heap keeps what is freed for the next requests instead of giving it back to the system
// at once, all threads share one arena, and the C library asks for large (2 MB) pages for the
// heap and for its large blocks: a calculation's steps free and ask for lists of megabytes one
// after another, and memory given back comes in again page by page, each first write a page
// fault (a large page costs one fault for 512 small ones).
// The C library reads its large-page setting only when a program starts: where it is not set,
// the program is started again in place with it (argv: main's arguments; same process, same
// arguments), and the setting is then taken out of the environment that the programs it starts
// inherit. Nothing where the C library has no such settings.
void UstawPamiecProcesu(char** argv);

}  // namespace rt
