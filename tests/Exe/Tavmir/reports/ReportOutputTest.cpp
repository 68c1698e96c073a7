// The report output of a report number: the row it finds or adds, and what each
// destination does, reached by name as the main window's report menus reach it.
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "Launcher.h"
#include "NvtLib.h"
#include "RegisterCore.h"
#include "RegisterReports.h"
#include "WindowFixture.h"
#include "frmStdList.h"
#include "modTavmirLog.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"

#include <QApplication>

namespace {

using Desktop::MsgResult;

// Each test runs on the fixture's database with the core and report windows registered, and every
// program start the report code asks for goes to a recording launcher, so no outside process runs.
class ReportOutputTest : public WindowFixture {
 protected:
  void SetUp() override {
    // The launcher scope is made before the base SetUp, so anything the windows start while they
    // load already goes to the recording launcher.
    launcherScope = std::make_unique<Desktop::ScopedLauncher>(launcher);
    WindowFixture::SetUp();
    // Version-dependent report code reads the database version, so it is loaded here as the logon
    // would load it.
    modVersionCheck::ReadDbVersion();  // as the logon does: the template is of version 6.4
  }
  void registerWindows() override {
    RegisterCore();
    RegisterReports();
  }
  void TearDown() override {
    // Teardown runs in the reverse order: the windows go first and the launcher scope last, so no
    // window outlives the recording launcher.
    WindowFixture::TearDown();
    launcherScope.reset();
  }

  Jet::Database& main() const { return *DatabaseContext::instance().Database(); }
  void addReport(int n, const QString& name, const QString& file, const QString& destination) {
    // Writes a row straight into reports. A single quote in the file is doubled, so a statement
    // with text literals stays one SQL string; name and destination are pasted as given and must
    // hold no quote.
    main().Execute(QStringLiteral("INSERT INTO reports (report_nummer, report_name, report_filename, "
                                  "report_destination) VALUES (%1, '%2', '%3', '%4')")
                       .arg(n)
                       .arg(name, QString(file).replace(u'\'', QStringLiteral("''")), destination));
  }
  QVariant field(int n, const char* column) const {
    const auto t = main().Select(
        QStringLiteral("SELECT %1 FROM reports WHERE report_nummer = %2").arg(QLatin1String(column)).arg(n));
    // A missing row reads as the text "<no row>" rather than a null, so a failed comparison shows
    // that no row was added.
    return t.rows.empty() ? QVariant(QStringLiteral("<no row>")) : t.rows.front().front();
  }
  // As the report menus call it: by name through the form registry.
  void run(int n, const QString& formula = {}) {
    // The test stops when the call fails; n and formula are the method's two arguments, and the
    // formula is empty by default.
    ASSERT_TRUE(FormCalls::Call(QStringLiteral("rapporter"), "DisplayStandardReport", {n, formula}));
  }
  // Null while frmStdList is not loaded, or when the loaded form is of another type.
  frmStdList* list() const { return dynamic_cast<frmStdList*>(FormRegistry::Loaded(QStringLiteral("frmStdList"))); }

  // Records each start the report code asks for; its started list is what the program-destination
  // test checks.
  Desktop::RecordingLauncher launcher;
  std::unique_ptr<Desktop::ScopedLauncher> launcherScope;
};

TEST_F(ReportOutputTest, ASqlViewReportShowsItsStatementInTheStandardList) {
  // The file column of an SQL-View report holds the statement; its one row of one column should
  // fill the list.
  addReport(120, QStringLiteral("Quick list"), QStringLiteral("SELECT 1 AS a"), QStringLiteral("SQL-View"));
  run(120);
  frmStdList* l = list();
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Quick list"));
  EXPECT_EQ(l->grd()->Rows(), 1);
  EXPECT_FALSE(FormRegistry::Loaded(QStringLiteral("rapporter"))->isVisible());
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(ReportOutputTest, ASqlViewReportThatDeletesDeletesNothing) {
  main().Execute(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES ('Kept')"));
  // The destination is written in lower case, so it is matched without regard to case; the message
  // must be answered and the customer row must survive.
  addReport(121, QStringLiteral("Bad"), QStringLiteral("DELETE FROM Kunder"), QStringLiteral("sql-view"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Only a SELECT query"));
  run(121);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Kunder")), 1);
  EXPECT_TRUE(!list() || !list()->isVisible());
}

// Each case gets its own row and a cleared dialog record, so one asked dialog per case means each
// destination shows exactly one message.
TEST_F(ReportOutputTest, EachDestinationDoesItsOwnThing) {
  struct Case {
    int number;
    const char* destination;
    const char* message;  // a part of the message shown
  };
  const Case cases[] = {
      {130, "", "No report destination defined"}, {131, "Screen", "No report destination defined"},
      {132, "PRINTER", "cannot be produced yet"}, {133, "Window", "cannot be produced yet"},
      {134, "access", "cannot be produced yet"},  {135, "AccessEx", "cannot be produced yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    addReport(c.number, QStringLiteral("Own %1").arg(c.number), QStringLiteral("own.rpt"),
              QString::fromLatin1(c.destination));
    dialogs.clear();
    dialogs.expectMessageBox(MsgResult::Ok, QString::fromLatin1(c.message));
    run(c.number, QStringLiteral("{kunder.x} = 1"));
    EXPECT_EQ(dialogs.unanswered(), 0);
    EXPECT_EQ(dialogs.asked().size(), 1u);
  }
  // Only the printer case, report 132, is expected in the program log with its formula; an empty
  // destination logs nothing, and no destination starts a program.
  const QString log = QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile()));
  EXPECT_TRUE(log.contains(QStringLiteral("Report 132: {kunder.x} = 1")));
  EXPECT_FALSE(log.contains(QStringLiteral("Report 130:")));
  EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(ReportOutputTest, ANumberWithoutARowOrABuiltInFileSaysSoAndAddsNoRow) {
  // Neither number has a row or a built-in file, so each shows its own message and the reports
  // table stays empty.
  for (int n : {17, 150}) {
    SCOPED_TRACE(n);
    dialogs.clear();
    dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("No report entry #%1").arg(n));
    run(n);
    EXPECT_EQ(dialogs.unanswered(), 0);
  }
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM reports")), 0);
}

TEST_F(ReportOutputTest, FirstUseOfAStandardReportAddsItsRowFromTheBuiltInList) {
  // Report 9 has no row, so one is added from the built-in list: name and file "tilstat.rpt",
  // destination Window, whose message names the file.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("tilstat.rpt"));
  run(9);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(field(9, "report_name").toString(), QStringLiteral("tilstat.rpt"));
  EXPECT_EQ(field(9, "report_filename").toString(), QStringLiteral("tilstat.rpt"));
  EXPECT_EQ(field(9, "report_destination").toString(), QStringLiteral("Window"));
}

TEST_F(ReportOutputTest, AProgramIsStartedAsItIsNamedWithoutAShell) {
  // The path holds a blank and a shell separator; the launcher must get it whole as the program
  // name with no arguments, and the formula "ignored" is not passed on.
  const QString program = QStringLiteral("/opt/tools/run report.sh; rm -rf x");
  addReport(140, QStringLiteral("Tool"), program, QStringLiteral("Program"));
  run(140, QStringLiteral("ignored"));
  ASSERT_EQ(launcher.started.size(), 1);
  EXPECT_EQ(launcher.started[0].program, program);
  EXPECT_TRUE(launcher.started[0].arguments.isEmpty());
  EXPECT_TRUE(dialogs.asked().empty());
  // The report log row records the user, the destination as the selection, the program as the
  // report, and the date of the test clock.
  const auto row = main().Select(QStringLiteral("SELECT NTUser, Selection, Report, PrintDate FROM reportlog"));
  ASSERT_EQ(row.rows.size(), 1u);
  EXPECT_EQ(row.rows[0][0].toString(), QStringLiteral("KQ"));
  EXPECT_EQ(row.rows[0][1].toString(), QStringLiteral("Program"));
  EXPECT_EQ(row.rows[0][2].toString(), program);
  EXPECT_EQ(row.rows[0][3].toDate(), QDate(2026, 12, 13));
}

}  // namespace
