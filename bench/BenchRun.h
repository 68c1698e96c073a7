#pragma once
// What every benchmark program shares: the size of its data, the folder its
// files lie in, and its main().
//
// - Size: TAVMIR_BENCH_SCALE (a number above 0, default 1) multiplies the
//   number of rows a program makes; `Bench::Scaled(200000)` is the count to use.
//   The smoke test (ctest -L bench-smoke) runs each program at a tiny scale.
// - Files: every file a program makes lies in one folder of its own,
//   `tavmir-bench-XXXXXX` in the temporary folder. A guard process (started
//   by `Bench::Main` before anything else) removes it when the program ends in
//   any way, killed or crashed as well; a `tavmir-bench-*` folder older than a
//   day, left by a guard that was killed too, is removed by the next program
//   that starts. `Bench::ScratchDir` is a fresh folder inside it.
// - Main: `TAVMIR_BENCH_MAIN()` at the end of a program, or
//   `TAVMIR_BENCH_MAIN(.programHeap = true, .widgets = true)`:
//   programHeap runs it under the program's heap policy (freed blocks stay with
//   the process, `Desktop::keepFreedMemoryForReuse`); widgets makes a
//   QApplication (offscreen unless QT_QPA_PLATFORM says otherwise); atEnd runs
//   after the benchmarks, while the application still stands.
#include <QString>
#include <QTemporaryDir>

namespace Bench {

// The size factor of TAVMIR_BENCH_SCALE.
double Scale();
// n times the size factor, rounded, and at least `least`.
int Scaled(int n, int least = 1);

// The program's own folder (made, and its guard started, on the first call).
QString Folder();

// A fresh folder inside the program's folder, removed with the object.
class ScratchDir : public QTemporaryDir {
 public:
  ScratchDir();
};

struct Options {
  bool programHeap = false;
  bool widgets = false;
  void (*atEnd)() = nullptr;
};

// Runs the benchmarks the command line asks for; the program's exit code.
int Main(int argc, char** argv, const Options& options);

}  // namespace Bench

#define TAVMIR_BENCH_MAIN(...) \
  int main(int argc, char** argv) { return Bench::Main(argc, argv, Bench::Options{__VA_ARGS__}); }
