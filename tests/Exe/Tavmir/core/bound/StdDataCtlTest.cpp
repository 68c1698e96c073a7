// The shared record operations that the demonstration window does not show
// by itself: binding queries by key, the position text, the combo queries
// with their "all" row, the operations by mode, the error report's naming
// of controls, and the record-form protocol between windows.
#include "BoundWindowFixture.h"
#include "DataControl.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "ui_frmDemoRecord.h"

#include <QLineEdit>
#include <QPushButton>

using Desktop::MsgResult;

namespace {

// Each test gets a plain window "frmPlain" holding a data control "dat" and a box "txtId" bound to
// User_ID. Error lines in the log name these objects as "frmPlain.dat", so the object names are
// part of what the tests check.
class StdDataCtlTest : public BoundWindowFixture {
 protected:
  // The form is the Qt parent of the data control and of the box, so both pointers stay valid
  // exactly as long as the form does.
  void SetUp() override {
    BoundWindowFixture::SetUp();
    form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("frmPlain"));
    dat = new Controls::DataControl(form.get());
    dat->setObjectName(QStringLiteral("dat"));
    id = new QLineEdit(form.get());
    id->setObjectName(QStringLiteral("txtId"));
    Controls::Bind(id, QStringLiteral("User_ID"), dat);
  }
  // Resetting the form first destroys its child controls before the base fixture is torn down.
  void TearDown() override {
    form.reset();
    BoundWindowFixture::TearDown();
  }
  // Looks up the User_Nummer of the user with the given User_ID. That number is the key the combos
  // and record forms work with.
  QVariant number(const char* userId) { return userField(QString::fromLatin1(userId), QStringLiteral("User_Nummer")); }
  // The whole log file is read on each call. Checks use contains, so lines from earlier steps of a
  // test still match.
  QString programLog() const { return QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile())); }

  std::unique_ptr<QWidget> form;
  Controls::DataControl* dat = nullptr;
  QLineEdit* id = nullptr;
};

TEST_F(StdDataCtlTest, AssigningAQueryByKeyKeepsTheRow) {
  const QString byId = QStringLiteral("SELECT * FROM [user] ORDER BY User_ID");
  const QString byName = QStringLiteral("SELECT * FROM [user] ORDER BY User_Navn");
  const QString withoutMoe = QStringLiteral("SELECT * FROM [user] WHERE User_ID <> 'MOE'");
  // Each case unbinds first, optionally binds first and stands on moveTo, then assigns second with
  // sort and key. It then checks the id box and DataState.
  struct Case {
    const char* name;
    QString first;   // bound first (empty: nothing bound before)
    QString moveTo;  // a row to stand on before the new query
    QString second;
    QString sort;
    QString key;
    QString shown;
    int state;
  };
  // "same row after a re-query" stands on MOE, re-sorts by name, and keys on User_Nummer, so MOE
  // stays current. When MOE is filtered out, or no key field is given, the first row KQ is shown
  // instead. An empty query leaves no recordset and an empty box.
  const Case cases[] = {
      {"no query", byId, "LIS", "", "", "User_Nummer", "", modStdDataCtl::dsNoRecordset},
      {"same row after a re-query", byId, "MOE", byName, "", "User_Nummer", "MOE", modStdDataCtl::dsOnRow},
      {"a gone row gives the first", byId, "MOE", withoutMoe, "", "User_Nummer", "KQ", modStdDataCtl::dsOnRow},
      {"no earlier set", "", "", byName, "", "User_Nummer", "KQ", modStdDataCtl::dsOnRow},
      {"sorted", "", "", QStringLiteral("SELECT * FROM [user]"), "User_ID DESC", "", "MOE", modStdDataCtl::dsOnRow},
      {"no key field", byId, "MOE", byId, "", "", "KQ", modStdDataCtl::dsOnRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Unbinding before each case means no earlier case's recordset or position carries over.
    modStdDataCtl::UnbindDataControl(dat);
    EXPECT_EQ(modStdDataCtl::DataState(dat->Recordset()), modStdDataCtl::dsNoRecordset);
    if (!c.first.isEmpty()) modStdDataCtl::Std_Data_Assign_Sql(dat, c.first);
    if (!c.moveTo.isEmpty()) dat->FindFirst(QStringLiteral("User_ID = '%1'").arg(c.moveTo));
    modStdDataCtl::Std_Data_Assign_Sql(dat, c.second, c.sort, c.key);
    EXPECT_EQ(id->text(), c.shown);
    EXPECT_EQ(modStdDataCtl::DataState(dat->Recordset()), c.state);
    // An editable assignment is expected to open a dynaset with dbSeeChanges. Without a recordset
    // there is nothing to check.
    if (dat->Recordset()) {
      EXPECT_EQ(dat->Recordset()->Type(), Jet::dbOpenDynaset);
      EXPECT_EQ(dat->Options(), Jet::dbSeeChanges);
    }
  }
}

// The pick variant opens a snapshot, and it is still bound, so the box shows the first row by
// User_ID: KQ.
TEST_F(StdDataCtlTest, APickListIsReadOnly) {
  modStdDataCtl::Std_Pick_Data_Assign_Sql(dat, QStringLiteral("SELECT * FROM [user] ORDER BY User_ID"));
  ASSERT_TRUE(dat->Recordset());
  EXPECT_EQ(dat->Recordset()->Type(), Jet::dbOpenSnapshot);
  EXPECT_EQ(id->text(), QStringLiteral("KQ"));
}

TEST_F(StdDataCtlTest, ThePositionText) {
  struct Case {
    const char* name;
    std::function<void()> prepare;
    QString text;
    int state;
  };
  // These cases run in order on one data control. "adding" starts a new row in the three-row set
  // that "second row" bound, which is why its count is 3.
  const Case cases[] = {
      {"no set", [this] { modStdDataCtl::UnbindDataControl(dat); }, "[ERR #91 !!!]", modStdDataCtl::dsNoRecordset},
      {"second row",
       [this] {
         modStdDataCtl::Std_Data_Assign_Sql(dat, QStringLiteral("SELECT * FROM [user] ORDER BY User_ID"));
         dat->MoveNext();
       },
       "[2 / 3]", modStdDataCtl::dsOnRow},
      {"adding", [this] { modStdDataCtl::Std_Data_AddNew(dat); }, "[* / 3]", modStdDataCtl::dsAdding},
      {"empty set",
       [this] { modStdDataCtl::Std_Data_Assign_Sql(dat, QStringLiteral("SELECT * FROM [user] WHERE 1=2")); }, "[0 / 0]",
       modStdDataCtl::dsNoCurrentRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.prepare();
    EXPECT_EQ(modStdDataCtl::RecordPositionText(dat->Recordset()), c.text);
    EXPECT_EQ(modStdDataCtl::DataState(dat->Recordset()), c.state);
    modStdDataCtl::SetFormCaptionWithPosition(dat, QStringLiteral("Brugere"), QStringLiteral("Lis"));
    // With no recordset the position is left out, giving "Brugere - Lis". Otherwise the text sits
    // between title and suffix, for example "Brugere [2 / 3] - Lis".
    const QString expected = c.text.startsWith(QStringLiteral("[ERR"))
                                 ? QStringLiteral("Brugere - Lis")
                                 : QStringLiteral("Brugere ") + c.text + QStringLiteral(" - Lis");
    EXPECT_EQ(form->windowTitle(), expected);
    // A suffix of blanks only drops the " - " separator.
    modStdDataCtl::SetFormCaptionWithPosition(dat, QStringLiteral("Brugere"), QStringLiteral("  "));
    EXPECT_FALSE(form->windowTitle().contains(QStringLiteral(" - ")));
  }
}

// PickListSql and PickRecordSql put brackets around their names. SetupCodeCombo does not.
TEST_F(StdDataCtlTest, ComboQueriesAreExact) {
  struct Case {
    QString got;
    QString expected;
  };
  const Case cases[] = {
      {modStdDataCtl::PickListSql(QStringLiteral("v"), QStringLiteral("d"), QStringLiteral("t")),
       QStringLiteral("SELECT [v] AS ValueField, [d] AS DisplayField FROM [t] ORDER BY [d]")},
      {modStdDataCtl::PickRecordSql(QStringLiteral("v"), QStringLiteral("d"), QStringLiteral("t")),
       QStringLiteral("SELECT [v] AS ValueField, [d] AS DisplayField FROM [t] WHERE [v] = prm")},
      {modStdDataCtl::AddAllRow(QStringLiteral("SELECT a")),
       QStringLiteral("(SELECT a) UNION (SELECT TOP 1 NULL AS ValueField, '<Alle>' AS DisplayField FROM [user])")},
      {modStdDataCtl::AddAllRowRecord(QStringLiteral("SELECT a")),
       QStringLiteral("(SELECT a) UNION (SELECT TOP 1 NULL AS ValueField, '<Alle>' AS DisplayField FROM [user] WHERE "
                      "prm IS NULL)")},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.expected);

  nvtBasicCombo combo;
  // With true, the display joins code and text as "code - text" and sorts by code. With false, the
  // display field is used as is and sorts by itself.
  modStdDataCtl::SetupCodeCombo(&combo, QStringLiteral("t_status_kode"), QStringLiteral("t_status_tekst"),
                                QStringLiteral("tstatus"), true);
  EXPECT_EQ(combo.lookupsql(), QStringLiteral("SELECT t_status_kode AS ValueField, t_status_kode & ' - ' & "
                                              "t_status_tekst AS DisplayField FROM tstatus WHERE t_status_kode = prm"));
  EXPECT_EQ(combo.listsql(), QStringLiteral("SELECT t_status_kode AS ValueField, t_status_kode & ' - ' & "
                                            "t_status_tekst AS DisplayField FROM tstatus ORDER BY t_status_kode"));
  modStdDataCtl::SetupCodeCombo(&combo, QStringLiteral("v"), QStringLiteral("d"), QStringLiteral("t"), false);
  EXPECT_EQ(combo.lookupsql(), QStringLiteral("SELECT v AS ValueField, d AS DisplayField FROM t WHERE v = prm"));
  EXPECT_EQ(combo.listsql(), QStringLiteral("SELECT v AS ValueField, d AS DisplayField FROM t ORDER BY d"));
  EXPECT_TRUE(combo.allownull());
}

TEST_F(StdDataCtlTest, TheAllRowStandsForNull) {
  // This row lets the code combo below show a code with its text: 7 gives "7 - Aaben".
  main().Execute(QStringLiteral("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (7, 'Aaben')"));
  nvtBasicCombo users;
  // The three users plus the "<Alle>" row make four list rows, and "<Alle>" comes first with a
  // null value.
  modStdDataCtl::SetupComboWithAll(&users, QStringLiteral("User_Nummer"), QStringLiteral("User_Navn"),
                                   QStringLiteral("[user]"));
  // A new combo starts on the null value, shows "<Alle>" and counts that value as in the list.
  EXPECT_FALSE(users.Value().isValid());
  EXPECT_EQ(users.DisplayText(), QStringLiteral("<Alle>"));
  EXPECT_TRUE(users.ValueInList());
  ASSERT_EQ(users.listRows().size(), 4u);
  EXPECT_EQ(users.listRows().front().display, QStringLiteral("<Alle>"));
  EXPECT_FALSE(users.listRows().front().value.isValid());
  users.SetValue(number("LIS"));
  EXPECT_EQ(users.DisplayText(), QStringLiteral("Lis Holm"));
  users.SetValue(QVariant());
  EXPECT_EQ(users.DisplayText(), QStringLiteral("<Alle>"));

  nvtBasicCombo codes;
  modStdDataCtl::SetupCodeCombo(&codes, QStringLiteral("t_status_kode"), QStringLiteral("t_status_tekst"),
                                QStringLiteral("tstatus"), true);
  codes.SetValue(7);
  EXPECT_EQ(codes.DisplayText(), QStringLiteral("7 - Aaben"));
  EXPECT_TRUE(codes.ValueInList());
}

TEST_F(StdDataCtlTest, CommitAndUndoByMode) {
  // MoveNext stands on LIS, the second of KQ, LIS and MOE. The cancelled add must return to LIS.
  modStdDataCtl::Std_Data_Assign_Sql(dat, QStringLiteral("SELECT * FROM [user] ORDER BY User_ID"));
  dat->MoveNext();
  // 5: a new row with a key that exists.
  ASSERT_TRUE(modStdDataCtl::Std_Data_AddNew(dat));
  id->setText(QStringLiteral("KQ"));
  // The duplicate key KQ must produce exactly this box, answered with Ok, and the commit then
  // fails.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Duplicate Data, duplicates not possible"));
  EXPECT_FALSE(modStdDataCtl::DataCommit(dat, modStdDataCtl::dmAdded));
  EXPECT_TRUE(modStdDataCtl::DataUndo(dat, modStdDataCtl::dmAdded));
  EXPECT_EQ(modStdDataCtl::DataState(dat->Recordset()), modStdDataCtl::dsOnRow);
  EXPECT_EQ(id->text(), QStringLiteral("LIS"));
  // 4: an edited row.
  id->setText(QStringLiteral("LIZ"));
  EXPECT_TRUE(modStdDataCtl::DataCommit(dat, modStdDataCtl::dmEdited));
  // The edit renamed the key only, so the row with id LIZ still carries the name "Lis Holm".
  EXPECT_EQ(userField(QStringLiteral("LIZ"), QStringLiteral("User_Navn")).toString(), QStringLiteral("Lis Holm"));
  id->setText(QStringLiteral("ZZZ"));
  EXPECT_TRUE(modStdDataCtl::DataUndo(dat, modStdDataCtl::dmEdited));
  EXPECT_EQ(id->text(), QStringLiteral("LIZ"));
  // 6: the row deleted; the next row current.
  EXPECT_TRUE(modStdDataCtl::DataCommit(dat, modStdDataCtl::dmDeleted));
  // Deleting LIZ leaves two users and makes MOE current. Deleting MOE then leaves KQ shown.
  EXPECT_EQ(userCount(), 2);
  EXPECT_EQ(id->text(), QStringLiteral("MOE"));
  EXPECT_TRUE(modStdDataCtl::DataCommit(dat, modStdDataCtl::dmDeleted));
  EXPECT_EQ(id->text(), QStringLiteral("KQ"));
}

// The report names the error with its text: the engine's own account when its last
// error is this one, else the general text of the number.
TEST_F(StdDataCtlTest, TheDataErrorReportCarriesTheErrorsText) {
  // Each case gives the engine error to raise first (0 for none) and the number passed to
  // Std_Data_Error. Only "EngineSaysThisError" has matching numbers, so only its line carries the
  // engine's own text.
  struct Case {
    const char* name;
    int engineError;  // 0: the engine's list is empty
    int dataErr;
    const char* logged;
  } cases[] = {
      {"EngineListEmpty", 0, 3021, "Std_Data_Error #3021 - No current record., frmPlain.dat"},
      {"EngineSaysThisError", 3022, 3022, "Std_Data_Error #3022 - Key 'KQ' exists twice, frmPlain.dat"},
      {"EngineSaysAnother", 3021, 3167, "Std_Data_Error #3167 - Record is deleted., frmPlain.dat"},
      {"UnknownNumber", 0, 31999, "Std_Data_Error #31999 - Application-defined or object-defined error, frmPlain.dat"},
  };
  for (const Case& c : cases) {
    // Clearing before each case stops an error raised in an earlier case from being taken as the
    // engine's last one.
    Jet::Engine::ClearErrors();
    if (c.engineError) {
      try {
        // raise throws. The exception is swallowed because only the engine's record of the error
        // is needed.
        Jet::Engine::raise(c.engineError, c.engineError == 3022 ? QStringLiteral("Key 'KQ' exists twice")
                                                                : QStringLiteral("No row here"));
      } catch (const Jet::JetError&) {
      }
    }
    // Starting at 1 shows that Std_Data_Error itself sets the response to 0.
    int response = 1;
    modStdDataCtl::Std_Data_Error(dat, c.dataErr, response);
    EXPECT_EQ(response, 0) << c.name;
    EXPECT_TRUE(programLog().contains(QString::fromUtf8(c.logged))) << c.name << "\n" << programLog().toStdString();
  }
  // The engine's error list is cleared again so later tests do not inherit the last case's error.
  Jet::Engine::ClearErrors();
}

TEST_F(StdDataCtlTest, TheErrorReportNamesTheControl) {
  // Name "cmd_8" with Index 8 is logged as "cmd(8)". Connecting a push button to a field fails,
  // and that failure is logged with Err #438.
  auto* button = new QPushButton(form.get());
  button->setObjectName(QStringLiteral("cmd_8"));
  button->setProperty("Index", 8);
  modStdDataCtl::Std_Data_Connect_Control(button, QStringLiteral("User_ID"), dat);
  EXPECT_TRUE(
      programLog().contains(QStringLiteral("Std_Data_Connect_Control to 'User_ID', frmPlain.cmd(8): \tErr #438")))
      << programLog().toStdString();
  int response = 1;
  modStdDataCtl::Std_Data_Error(dat, 3022, response);
  EXPECT_EQ(response, 0);
  // With no matching engine error, 3022 is reported with the general duplicate-value text. The two
  // contains checks cover its two halves and the trailing control name.
  EXPECT_TRUE(
      programLog().contains(QStringLiteral("Std_Data_Error #3022 - The changes you requested to the table "
                                           "were not successful because they would create duplicate values")))
      << programLog().toStdString();
  EXPECT_TRUE(
      programLog().contains(QStringLiteral("duplicate values in the index, primary key, or relationship., "
                                           "frmPlain.dat")));
  // A bound control is named with its field.
  modStdDataCtl::Std_Data_Connect_Control(id, QStringLiteral("User_Navn"), dat);
  // A bound control is named as "txtId:User_Navn", and a report without an error object logs "<No
  // VB Error Code>".
  modTavmirLog::ReportError(QStringLiteral("probe"), id);
  EXPECT_TRUE(programLog().contains(QStringLiteral("probe, frmPlain.txtId:User_Navn: \t<No VB Error Code>")));
  modStdDataCtl::DisconnectControl(id);
  // After disconnecting, the box has no data source, so the data control counts no changed
  // controls.
  EXPECT_EQ(Controls::boundControlOf(id)->DataSource(), nullptr);
  EXPECT_EQ(modStdDataCtl::CountChangedControls(dat), 0);
}

TEST_F(StdDataCtlTest, WindowsMeetThroughTheRecordFormProtocol) {
  // An unknown window name gives no record form and logs that the form is not available.
  EXPECT_EQ(FormRegistry::Record(QStringLiteral("kundeform")), nullptr);
  EXPECT_TRUE(programLog().contains(QStringLiteral("Form kundeform is not available")));
  RecordForm* record = FormRegistry::Record(QStringLiteral("frmDemoRecord"));
  ASSERT_TRUE(record);
  demo = dynamic_cast<frmDemoRecord*>(record);
  EXPECT_TRUE(record->Offers(RecordForm::mDisplay));
  EXPECT_FALSE(record->Offers(RecordForm::mDisplayList));

  record->Display(number("MOE"));
  EXPECT_TRUE(demo->isVisible());
  EXPECT_EQ(demo->form()->txtUserId->Text(), QStringLiteral("MOE"));
  EXPECT_EQ(record->RecordID().toString(), number("MOE").toString());
  record->DisplayRecord(number("LIS"));
  EXPECT_EQ(demo->form()->txtUserId->Text(), QStringLiteral("LIS"));
  // The filter drops MOE and the sort is by id descending, so the set is LIS then KQ. KQ is row 2
  // of 2, and its name GOBNAK forms the caption suffix.
  record->Display(number("KQ"), QStringLiteral("User_ID <> 'MOE'"), QStringLiteral("User_ID DESC"));
  EXPECT_EQ(demo->form()->txtUserId->Text(), QStringLiteral("KQ"));
  EXPECT_EQ(demo->windowTitle(), QStringLiteral("Demo [2 / 2] - GOBNAK"));

  // Another user renames the row: only a matching or blank id re-reads it.
  main().Execute(QStringLiteral("UPDATE [user] SET User_Navn = 'Renamed' WHERE User_ID = 'KQ'"));
  record->DataUpdated(number("LIS"));
  EXPECT_EQ(demo->form()->txtName->text(), QStringLiteral("GOBNAK"));
  record->DataUpdated(number("KQ"));
  EXPECT_EQ(demo->form()->txtName->text(), QStringLiteral("Renamed"));

  // A new currency reaches the window's combo after DataRecalc.
  main().Execute(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName) VALUES ('SEK', 'Kronor')"));
  // The list is loaded before counting. The currency inserted above only shows in the combo once
  // DataRecalc reloads it.
  demo->form()->dcbCurrency->listRows();
  const size_t before = demo->form()->dcbCurrency->listRows().size();
  record->DataRecalc();
  EXPECT_EQ(demo->form()->dcbCurrency->listRows().size(), before + 1);

  // A new row from an owner key.
  record->DisplayAddNew(Vb::Variant::null());
  EXPECT_EQ(state(), modStdDataCtl::dsAdding);
  EXPECT_TRUE(record->RecordID().isNull());
}

}  // namespace
