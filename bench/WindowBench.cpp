// Opening the windows of the activities, sales and campaign areas (and the first
// customer card) in the whole program, on the demo data, as a user opens them: the
// program starts in this process, DEMO logs on, and each benchmark presses the
// key (or clicks the list row) that opens its window. The time runs from the
// press until the window has been painted with what it shows: until its last
// paint before it has stayed unpainted for a while (a window that fills its list
// on a timer after it shows is painted again when the list is filled). The
// window is closed again between two openings; the counter first_ms is the first
// opening after the logon, when nothing of the window has been read before.
// Run: build/bench/window_bench   (every window should open in under 150 ms)
#include "BenchRun.h"
#include "JourneyFixture.h"
#include "MDIForm1.h"
#include "nvtRecordGrid.h"

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>

namespace {

// A window that has not been painted for this long has shown what it shows.
constexpr qint64 kQuietMs = 600;
// A window that has not shown after this long does not open.
constexpr qint64 kMostMs = 10000;

// The program, logged on as DEMO, on its own copy of the demo data.
class Program : public Journey {
 public:
  void TestBody() override {}
  using Journey::active;
  using Journey::db;
  using Journey::dialogs;
  using Journey::grid;
  using Journey::menu;
  using Journey::SetUp;
  using Journey::TearDown;
  using Journey::wait;
  using Journey::window;
};

Program* gProgram = nullptr;
QString gFailure;

Program& program() {
  if (!gProgram) {
    gProgram = new Program;
    gProgram->SetUp();
    gProgram->dialogs.setFailureHandler([](const QString& what) { gFailure = what; });
    // A blinking cursor would paint its window for ever.
    QApplication::setCursorFlashTime(0);
  }
  return *gProgram;
}

void endProgram() {
  if (!gProgram) return;
  gProgram->TearDown();
  delete gProgram;
  gProgram = nullptr;
}

// Notes the paints of one window (of any widget in it) on the clock of a press.
class PaintWatch : public QObject {
 public:
  PaintWatch(QString form, const QElapsedTimer& clock) : form_(std::move(form)), clock_(clock) {
    qApp->installEventFilter(this);
  }
  ~PaintWatch() override { qApp->removeEventFilter(this); }
  bool painted() const { return lastNs_ >= 0; }
  qint64 lastNs() const { return lastNs_; }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      for (QObject* o = receiver; o; o = o->parent())
        if (o->objectName() == form_) {
          lastNs_ = clock_.nsecsElapsed();
          break;
        }
    return false;
  }

 private:
  QString form_;
  const QElapsedTimer& clock_;
  qint64 lastNs_ = -1;
};

// Clicks a cell of a grid, as the user opens a list's row.
void clickCell(nvtRecordGrid* g, int row, int column) {
  const QModelIndex index = g->model()->index(row, column);
  g->scrollTo(index);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(index).center());
}

// The row of a grid one of whose shown cells holds the text (-1 when none does).
int rowWith(nvtRecordGrid* g, const QString& text) {
  if (!g) return -1;
  for (int r = 0; r < g->model()->rowCount(); ++r)
    for (int c = 0; c < g->model()->columnCount(); ++c)
      if (g->model()->index(r, c).data().toString() == text) return r;
  return -1;
}

// Presses a key in the widget that has the focus, or in the main window.
void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target) target = &MDIForm1::Instance();
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

// Closes the window of that name (its frame in the workspace, or itself).
void closeForm(const QString& form) {
  Program& p = program();
  if (QWidget* w = p.window(form)) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
      sub->close();
    else
      w->close();
  }
  p.wait(50);
}

void closeAll() {
  MDIForm1::Instance().mdiArea()->closeAllSubWindows();
  program().wait(100);
}

// One window: where the user stands before (not timed), the press that opens it,
// what it is called, and what closes it again (its frame, unless said).
struct Opening {
  QString form;
  std::function<bool()> before;  // false: the place could not be reached
  std::function<void()> open;
  std::function<void()> close;
};

// The milliseconds from the press to the window's last paint, or -1 when it did not show.
double openOnce(const Opening& o) {
  QElapsedTimer clock;
  PaintWatch watch(o.form, clock);
  clock.start();
  o.open();
  qint64 quietSince = clock.elapsed();
  qint64 lastSeen = -1;
  while (clock.elapsed() < kMostMs) {
    QApplication::processEvents(QEventLoop::AllEvents, 5);
    if (watch.lastNs() != lastSeen) {
      lastSeen = watch.lastNs();
      quietSince = clock.elapsed();
    }
    if (watch.painted() && clock.elapsed() - quietSince >= kQuietMs) break;
  }
  if (!watch.painted() || !program().window(o.form)) return -1;
  return static_cast<double>(watch.lastNs()) / 1e6;
}

std::map<std::string, double>& firstOpenings() {
  static std::map<std::string, double> first;
  return first;
}

void measure(benchmark::State& state, const std::string& name, const Opening& o) {
  Program& p = program();
  gFailure.clear();
  if (::testing::Test::HasFailure()) {
    state.SkipWithError("the program did not start");
    return;
  }
  closeAll();
  if (o.before && !o.before()) {
    state.SkipWithError("the place the window is opened from was not reached");
    closeAll();
    return;
  }
  auto& first = firstOpenings();
  for (auto _ : state) {
    const double ms = openOnce(o);
    if (ms < 0 || !gFailure.isEmpty()) {
      const std::string error = (o.form + QStringLiteral(" did not open ") + gFailure).toStdString();
      state.SkipWithError(error.c_str());
      break;
    }
    state.SetIterationTime(ms / 1000);
    first.emplace(name, ms);
    if (o.close)
      o.close();
    else
      closeForm(o.form);
  }
  closeAll();
  if (auto it = first.find(name); it != first.end()) state.counters["first_ms"] = it->second;
  (void)p;
}

Opening byKey(const QString& form, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {form, nullptr, [key, modifiers] { press(key, modifiers); }, nullptr};
}

// A window opened by a click on a row of a list that a key opens first.
Opening fromList(const QString& form, const QString& list, std::function<void()> openList,
                 std::function<int(nvtRecordGrid*)> row, int column) {
  auto at = std::make_shared<int>(-1);
  return {form,
          [list, openList, row, at] {
            openList();
            program().wait(700);
            *at = row(program().grid());
            return program().window(list) != nullptr && *at >= 0;
          },
          [at, column] { clickCell(program().grid(), *at, column); }, nullptr};
}

void BM_TodayOverview(benchmark::State& state) {
  measure(state, "TodayOverview", byKey(QStringLiteral("frmTavmirToday"), Qt::Key_F7));
}
BENCHMARK(BM_TodayOverview)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_Calendar(benchmark::State& state) {
  measure(state, "Calendar", byKey(QStringLiteral("kalender2"), Qt::Key_F5));
}
BENCHMARK(BM_Calendar)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_CustomerCard(benchmark::State& state) {
  measure(state, "CustomerCard", byKey(QStringLiteral("kontaktform"), Qt::Key_F6));
}
BENCHMARK(BM_CustomerCard)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_OfferJournal(benchmark::State& state) {
  measure(state, "OfferJournal", byKey(QStringLiteral("tilbudj"), Qt::Key_F11));
}
BENCHMARK(BM_OfferJournal)->Unit(benchmark::kMillisecond)->UseManualTime();

// The case card of the first case in the case journal (F2).
void BM_CaseCard(benchmark::State& state) {
  measure(state, "CaseCard",
          fromList(
              QStringLiteral("TimeSag"), QStringLiteral("sagsj"), [] { press(Qt::Key_F2); },
              [](nvtRecordGrid* g) { return g && g->model()->rowCount() > 0 ? 0 : -1; }, 1));
}
BENCHMARK(BM_CaseCard)->Unit(benchmark::kMillisecond)->UseManualTime();

// The offer editor on one of DEMO's open offers with lines, from the offer journal (F11).
void BM_OfferEditor(benchmark::State& state) {
  measure(state, "OfferEditor",
          fromList(
              QStringLiteral("Tilbud"), QStringLiteral("tilbudj"), [] { press(Qt::Key_F11); },
              [](nvtRecordGrid* g) {
                const QStringList numbers = program().db.column(QStringLiteral(
                    "SELECT t_tilbudsnummer FROM Tilbud WHERE t_Følges_op_af = 2 AND t_afsluttet Is Null AND "
                    "t_recordnummer IN (SELECT Offer_no FROM Offer_Lines) ORDER BY t_tilbudsnummer"));
                for (const QString& n : numbers)
                  if (const int r = rowWith(g, n); r >= 0) return r;
                return -1;
              },
              2));
}
BENCHMARK(BM_OfferEditor)->Unit(benchmark::kMillisecond)->UseManualTime();

// The campaign card of DEMO's running campaign, from the campaign list (F12).
void BM_CampaignCard(benchmark::State& state) {
  measure(state, "CampaignCard",
          fromList(
              QStringLiteral("frmCamp"), QStringLiteral("frmCamps"), [] { press(Qt::Key_F12); },
              [](nvtRecordGrid* g) { return g && g->model()->rowCount() > 0 ? 0 : -1; }, 1));
}
BENCHMARK(BM_CampaignCard)->Unit(benchmark::kMillisecond)->UseManualTime();

// A saved customer/contact search, from the list of saved searches (Edit > Customer/Contact Search).
void BM_CriteriaSearch(benchmark::State& state) {
  measure(state, "CriteriaSearch",
          fromList(
              QStringLiteral("frmCCSearch"), QStringLiteral("frmCCQueries"),
              [] { program().menu("Edit", "Customer/Contact Search"); },
              [](nvtRecordGrid* g) { return rowWith(g, QStringLiteral("Prioritet A og B")); }, 1));
}
BENCHMARK(BM_CriteriaSearch)->Unit(benchmark::kMillisecond)->UseManualTime();

// The results of that search: its Results tab.
void BM_CriteriaResults(benchmark::State& state) {
  Opening o;
  o.form = QStringLiteral("frmCCSearch");
  auto tabIndex = std::make_shared<int>(-1);
  auto tabs = std::make_shared<QPointer<QTabWidget>>();
  o.before = [tabIndex, tabs] {
    Program& p = program();
    p.menu("Edit", "Customer/Contact Search");
    p.wait(700);
    const int row = rowWith(p.grid(), QStringLiteral("Prioritet A og B"));
    if (row < 0) return false;
    clickCell(p.grid(), row, 1);
    p.wait(700);
    QWidget* search = p.window(QStringLiteral("frmCCSearch"));
    if (!search) return false;
    for (QTabWidget* t : search->findChildren<QTabWidget*>())
      for (int i = 0; i < t->count(); ++i)
        if (t->tabText(i).remove(u'&') == QStringLiteral("Results")) {
          *tabs = t;
          *tabIndex = i;
        }
    return *tabIndex >= 0;
  };
  o.open = [tabIndex, tabs] {
    QTabBar* bar = (*tabs)->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(*tabIndex).center());
  };
  // Back to the first tab, so that the next click shows the results again.
  o.close = [tabs] {
    if (*tabs) (*tabs)->setCurrentIndex(0);
    program().wait(50);
  };
  measure(state, "CriteriaResults", o);
}
BENCHMARK(BM_CriteriaResults)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace

int main(int argc, char** argv) {
  // The program's scratch folders and settings lie in the benchmark's own folder.
  const QByteArray folder = QFile::encodeName(Bench::Folder());
  qputenv("TMPDIR", folder);
  for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) qputenv(xdg, folder + "/home/" + xdg);
  // The journeys' screen of 1366 x 768.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qgetenv("QT_QPA_PLATFORM") == "offscreen")
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TAVMIR_JOURNEY_SCREEN);
  return Bench::Main(argc, argv, {.programHeap = true, .widgets = true, .atEnd = endProgram});
}
