// The developer tools: the databases page counts what is really open, the
// positioning test shows the engine's error on an empty set, and the small
// diagnostic texts.
#include "WindowFixture.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "RegisterCore.h"
#include "RegisterDevTools.h"
#include "SessionState.h"
#include "frmDebug.h"
#include "frmDevTest.h"
#include "frmStdList.h"
#include "modFormUtil.h"
#include "modTestOnly.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QRegularExpression>

namespace {

class DevToolsTest : public WindowFixture {
 protected:
  // Set in the constructor so it is already in place when WindowFixture::SetUp runs.
  DevToolsTest() { textLanguage = 0; }
  void SetUp() override {
    WindowFixture::SetUp();
    // The tools load only for a developer; OnlyADeveloperOpensTheTools turns this off again.
    Session().UserIsDev = true;
  }
  void registerWindows() override {
    RegisterCore();
    RegisterDevTools();
  }
  Jet::Database& main() { return *DatabaseContext::instance().Database(); }
  // Runs pending events and then any objects queued for deletion, so an unloaded window has
  // released its recordsets before the counts are read.
  static void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

TEST_F(DevToolsTest, TheDatabasesPageCountsWhatIsOpenAndThenTheDifference) {
  frmDebug debug;
  debug.SetPage(frmDebug::Databases);
  // The database count is fixed at 2, while the captured recordset count varies with what the
  // fixture holds open.
  const QRegularExpression total(QStringLiteral("Total 2 Databases and (\\d+) Recordsets\\."));
  const auto first = total.match(debug.Text());
  ASSERT_TRUE(first.hasMatch()) << debug.Text().toStdString();
  // The first view of the page records the baseline and shows no difference line.
  EXPECT_FALSE(debug.Text().contains(QStringLiteral("Diff."))) << "the first view is the baseline";
  EXPECT_TRUE(debug.Text().contains(QStringLiteral("on '") + dataPath + QStringLiteral("target.mdb'")));
  const int baseline = first.captured(1).toInt();

  // A list window holds a recordset while it is open, and nothing once it is closed.
  auto* list = dynamic_cast<frmStdList*>(FormRegistry::Load(QStringLiteral("frmStdList")));
  ASSERT_NE(list, nullptr);
  // The list window keeps its recordset open. The Diff line then shows the open count minus the
  // baseline; with 0 new databases, only recordsets change.
  list->Display(QStringLiteral("SELECT User_ID FROM [user]"), QStringLiteral("Users"), false);
  debug.RefreshText();
  const auto open = total.match(debug.Text());
  ASSERT_TRUE(open.hasMatch());
  EXPECT_GT(open.captured(1).toInt(), baseline);
  EXPECT_TRUE(debug.Text().contains(
      QStringLiteral("Diff. 0 Databases and %1 Recordsets.").arg(open.captured(1).toInt() - baseline)));

  // Once unloaded and settled, the total is back at the baseline and the difference is zero on
  // both counts.
  modFormUtil::UnloadForm(list);
  settle();
  debug.RefreshText();
  EXPECT_TRUE(debug.Text().contains(QStringLiteral("Total 2 Databases and %1 Recordsets.").arg(baseline)))
      << debug.Text().toStdString();
  EXPECT_TRUE(debug.Text().contains(QStringLiteral("Diff. 0 Databases and 0 Recordsets.")))
      << debug.Text().toStdString();

  // Choosing the forms page drops the baseline: the next view of the databases takes a new one.
  debug.SetPage(frmDebug::Forms);
  // Leaving for the forms page drops the baseline, so this view takes a new one and again shows no
  // Diff.
  debug.SetPage(frmDebug::Databases);
  EXPECT_FALSE(debug.Text().contains(QStringLiteral("Diff.")));
}

TEST_F(DevToolsTest, EachPageNamesItsUtilityButton) {
  frmDebug debug;
  auto* button = debug.findChild<QPushButton*>(QStringLiteral("cmdUtil"));
  ASSERT_NE(button, nullptr);
  // The general page has an empty caption, and its button is hidden. Every other page names its
  // utility.
  const struct {
    int page;
    const char* caption;
  } cases[] = {{frmDebug::General, ""},
               {frmDebug::Databases, "Close All"},
               {frmDebug::Externals, "Disconnect"},
               {frmDebug::Forms, "Unload All"},
               {frmDebug::Memory, "Reset"}};
  for (const auto& c : cases) {
    debug.SetPage(c.page);
    EXPECT_EQ(button->text(), QString::fromLatin1(c.caption)) << c.page;
    // *c.caption != 0 is true only for a non-empty caption, so the button must be visible exactly
    // when it has text.
    EXPECT_EQ(button->isVisibleTo(&debug), *c.caption != 0) << c.page;
    EXPECT_EQ(debug.CurrentPage(), c.page);
  }
}

TEST_F(DevToolsTest, TheMemoryPageShowsUsedAndTheChangeSinceTheBaseline) {
  Desktop::MemoryStatus m;
  m.valid = true;
  // Sizes go in as bytes and come out in k. Used is total minus available: 8000−3000 gives 5000,
  // and 2000−1500 gives 500.
  m.totalPhysical = 8000ull * 1024;
  m.availablePhysical = 3000ull * 1024;
  m.totalSwap = 2000ull * 1024;
  m.availableSwap = 1500ull * 1024;
  // Used 5000 k and 500 k; the baseline used 4000 k and 500 k.
  const QString text = frmDebug::MemoryText(m, 4000 * 1024, 500 * 1024);
  const QStringList lines = text.split(QStringLiteral("\r\n"));
  ASSERT_GE(lines.size(), 5);
  // Drops the label up to the first tab and cuts the rest into 14-character fields, trimmed. A
  // tail shorter than 14 is ignored.
  const auto columns = [](const QString& line) {
    QStringList out;
    const QString values = line.section(u'\t', 1);
    for (int i = 0; i + 14 <= values.size(); i += 14) out << values.mid(i, 14).trimmed();
    return out;
  };
  const QString k = QStringLiteral(" k");
  // Expected numbers are formatted with the default locale, so they carry the same group
  // separators the text is checked against.
  const QLocale l;
  EXPECT_EQ(columns(lines[1]), QStringList({l.toString(8000) + k, l.toString(2000) + k, l.toString(10000) + k}));
  EXPECT_EQ(columns(lines[2]), QStringList({l.toString(3000) + k, l.toString(1500) + k, l.toString(4500) + k}));
  EXPECT_EQ(columns(lines[3]), QStringList({l.toString(5000) + k, l.toString(500) + k, l.toString(5500) + k}));
  // Change is used minus the baseline's used: 5000−4000 gives 1000, and 500−500 gives "0", with a
  // sum of 1000.
  EXPECT_EQ(columns(lines[4]), QStringList({l.toString(1000) + k, QStringLiteral("0") + k, l.toString(1000) + k}));
  EXPECT_TRUE(lines[4].startsWith(QStringLiteral("d.Use:\t")));
}

TEST_F(DevToolsTest, APositioningTestOnAnEmptySetShowsTheErrorOnItsButton) {
  frmDevTest test;
  // A query with no rows makes every frame's positioning fail. The button shows the engine's error
  // number, and the tooltip carries its text.
  test.AssignSql(QStringLiteral("select * from user where 1=0"));
  for (int frame = 0; frame < frmDevTest::kFrames; ++frame) {
    test.Test(frame);
    EXPECT_EQ(test.TestButton(frame)->text(), QStringLiteral("ERR #3021")) << frame;
    EXPECT_FALSE(test.TestButton(frame)->toolTip().isEmpty()) << frame;
  }
  // On rows the button shows the time a move took.
  test.AssignSql(QStringLiteral("select * from user order by user_id"));
  // With rows, the button shows the time per move instead, and the tooltip stays empty.
  test.Test(frmDevTest::kWithoutCombo);
  EXPECT_TRUE(test.TestButton(frmDevTest::kWithoutCombo)->text().endsWith(QStringLiteral(" ms/pos")));
  EXPECT_TRUE(test.TestButton(frmDevTest::kWithoutCombo)->toolTip().isEmpty());
  EXPECT_TRUE(test.Data(0)->Caption().startsWith(QStringLiteral(" [")));
}

TEST_F(DevToolsTest, OnlyADeveloperOpensTheTools) {
  Session().UserIsDev = false;
  // One message box is expected for each refused form. Each load then returns null.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok);
  EXPECT_EQ(FormRegistry::Load(QStringLiteral("frmDebug")), nullptr);
  EXPECT_EQ(FormRegistry::Load(QStringLiteral("frmDevTest")), nullptr);
}

TEST_F(DevToolsTest, TheDiagnosticTexts) {
  main().Execute(QStringLiteral("CREATE TABLE Probe (Id LONG, Name TEXT(20))"));
  main().Execute(QStringLiteral("INSERT INTO Probe (Id, Name) VALUES (1, 'a')"));
  main().Execute(QStringLiteral("INSERT INTO Probe (Id, Name) VALUES (2, 'b')"));
  auto rs = main().OpenRecordset(QStringLiteral("SELECT Id, Name FROM Probe ORDER BY Id"));
  EXPECT_EQ(modTestOnly::FieldNameList(*rs), QStringLiteral("Id, Name"));
  rs->MoveLast();
  // A negative total shows the recordset's own count in parentheses; a given total follows a
  // slash, as in "2 / 5".
  EXPECT_EQ(modTestOnly::PositionText(*rs, -1), QStringLiteral("2 (2)"));
  EXPECT_EQ(modTestOnly::PositionText(*rs, 5), QStringLiteral("2 / 5"));
  EXPECT_EQ(modTestOnly::RecordsetStateText(*rs), QStringLiteral(" [1] dbEditNone"));
  rs->Edit();
  EXPECT_EQ(modTestOnly::RecordsetStateText(*rs), QStringLiteral(" [1] dbEditInProgress"));
  rs->CancelUpdate();
  rs->MoveNext();
  // Past the last row, the position reads EOF and the state text adds EOF.
  EXPECT_EQ(modTestOnly::PositionText(*rs, -1), QStringLiteral("EOF (2)"));
  EXPECT_EQ(modTestOnly::RecordsetStateText(*rs), QStringLiteral(" [-1] dbEditNone EOF"));
  rs->MoveFirst();
  rs->MovePrevious();
  // Moving before the first row gives BOF, shown here with the given total 0.
  EXPECT_EQ(modTestOnly::PositionText(*rs, 0), QStringLiteral("BOF / 0"));
  rs->AddNew();
  EXPECT_TRUE(modTestOnly::RecordsetStateText(*rs).contains(QStringLiteral(" dbEditAdd")));
  rs->CancelUpdate();
  rs->Close();

  // Known action codes map to their names; unknown ones, here 12 and -1, print the number followed
  // by "?".
  const struct {
    int code;
    const char* name;
  } actions[] = {{0, "DataAction.vbDataActionCancel"},
                 {1, "DataAction.MoveFirst"},
                 {4, "DataAction.MoveLast"},
                 {6, "DataAction.Update"},
                 {11, "DataAction.Unload"},
                 {12, "DataAction.12?"},
                 {-1, "DataAction.-1?"}};
  for (const auto& a : actions) EXPECT_EQ(modTestOnly::DataActionName(a.code), QString::fromLatin1(a.name));
}

}  // namespace
