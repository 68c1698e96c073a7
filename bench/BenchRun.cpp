#include "BenchRun.h"

#include "JetDateTime.h"
#include "MemoryPolicy.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace Bench {

namespace {

constexpr const char* kPrefix = "tavmir-bench-";

int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  ::remove(path);
  return 0;
}

// Removes a folder and everything in it without Qt (the guard runs in a forked process).
void removeTree(const char* path) { nftw(path, removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

// Runs in the guard: waits until every copy of the pipe's writing end is
// closed, that is until the program has ended however it ended, then removes
// the folder.
[[noreturn]] void guard(int pipeEnd, const QByteArray& folder) {
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) signal(s, SIG_IGN);
  // Hold nothing of the program's: not its terminal, not the pipes a test runner reads.
  const int null = open("/dev/null", O_RDWR);
  for (int fd = 0; fd <= 2; ++fd) dup2(null, fd);
  dup2(pipeEnd, 3);
  close_range(4, ~0U, 0);
  char c;
  for (;;) {
    const ssize_t n = read(3, &c, 1);
    if (n == 0 || (n < 0 && errno != EINTR)) break;
  }
  removeTree(folder.constData());
  _exit(0);
}

// Starts the folder's guard: a process of its own session (a test runner that
// kills the program's group or tree leaves it), which the program holds by the
// writing end of a pipe.
void startGuard(const QByteArray& folder) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return;
  const pid_t child = fork();
  if (child == 0) {
    if (fork() != 0) _exit(0);
    setsid();
    close(fds[1]);
    guard(fds[0], folder);
  }
  close(fds[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  // fds[1] stays open until the program ends.
}

// Removes the folders of earlier programs whose guards were killed with them.
void removeStaleFolders() {
  const QDateTime dayAgo = QDateTime::currentDateTime().addDays(-1);
  const QFileInfoList folders =
      QDir(QDir::tempPath())
          .entryInfoList({QString::fromLatin1(kPrefix) + u'*'}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks);
  for (const QFileInfo& f : folders)
    if (f.lastModified() < dayAgo) QDir(f.absoluteFilePath()).removeRecursively();
}

QString makeFolder() {
  removeStaleFolders();
  QByteArray path =
      QFile::encodeName(QDir::tempPath() + u'/' + QString::fromLatin1(kPrefix) + QStringLiteral("XXXXXX"));
  if (!mkdtemp(path.data())) {
    std::perror("the benchmark's temporary folder");
    std::exit(2);
  }
  startGuard(path);
  return QFile::decodeName(path);
}

}  // namespace

double Scale() {
  static const double scale = [] {
    const QByteArray text = qgetenv("TAVMIR_BENCH_SCALE");
    if (text.trimmed().isEmpty()) return 1.0;
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value > 0) || value > 1000) {
      std::fprintf(stderr, "TAVMIR_BENCH_SCALE must be a number above 0 and up to 1000, not \"%s\"\n",
                   text.constData());
      std::exit(2);
    }
    return value;
  }();
  return scale;
}

int Scaled(int n, int least) {
  const double value = std::round(static_cast<double>(n) * Scale());
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  return std::max(least, static_cast<int>(value));
}

QString Folder() {
  static const QString folder = makeFolder();
  return folder;
}

ScratchDir::ScratchDir() : QTemporaryDir(Folder() + QStringLiteral("/data-XXXXXX")) {}

int Main(int argc, char** argv, const Options& options) {
  // First of all, while the process has one thread: the folder's guard is forked.
  const QString folder = Folder();
  if (options.programHeap) Desktop::keepFreedMemoryForReuse();
  // As every program does at start.
  Jet::DateText::loadLocalTimeZoneOnce();
  std::unique_ptr<QApplication> app;
  if (options.widgets) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("tavmir_bench_scale", QByteArray::number(Scale()).toStdString());
  benchmark::RunSpecifiedBenchmarks();
  if (options.atEnd) options.atEnd();
  benchmark::Shutdown();
  QDir(folder).removeRecursively();
  return 0;
}

}  // namespace Bench
