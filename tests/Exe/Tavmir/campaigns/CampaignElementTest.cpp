// The campaign element card: a new element, its response types committed in one
// transaction, its date and time, its delete, the calculator button, and Generate
// (the checks of each kind, one activity per linked and active participant, all in
// one transaction, the owner of an activity nobody would get).
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "Launcher.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "RegisterCampaigns.h"
#include "RegisterCustomers.h"
#include "frmCampElm.h"
#include "nvtEList.h"
#include "nvtRecordGrid.h"

#include <sqlite3.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

// Equals the Leader that SetUp gives campaign 5.
constexpr int kLeader = 77;

class CampaignElementTest : public MainWindowFixture {
 protected:
  CampaignElementTest() { textLanguage = 1; }
  void registerWindows() override {
    RegisterCustomers();
    RegisterCampaigns();
  }
  // Campaign 5's element 20 is linked to four participants: firm 1, firm 2 through contact 21,
  // firm 3 (deactivated) and firm 6. Firm 6 already has an activity for element 20, so a first
  // Generate adds exactly two, and elementTasks() starts at 1. Every firm points to salesperson 4,
  // while contact 21 points to salesperson 5.
  void SetUp() override {
    MainWindowFixture::SetUp();
    for (const char* sql : {
             "INSERT INTO Camps (Camp, [Name], Leader, [Start]) VALUES (5, 'Kundeaften 2025', 77, #12/1/2026#)",
             "INSERT INTO opfølgningstyper (Opfølgning_nummer, Opfølgning_art) VALUES (3, 'Opkald')",
             "INSERT INTO Attention (attention_nummer, attention_tekst) VALUES (4, 'Att: Indkøb')",
             "INSERT INTO CampElms (CampElm, Camp, [Name], CampElmType, TaskType, FollowUp, ElmDate, FullText, "
             "Attention, [Start]) VALUES (20, 5, 'Opringning', 1, 1, 3, #12/14/2026 10:15#, 'Ring om aftenen', 4, "
             "#12/1/2026#)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (1, "
             "'Alfa Maskinfabrik og Værktøjsudlejning', 4)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (2, 'Beta', 4)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (3, 'Gamma', 4)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (6, 'Delta', 4)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, Kontakt_Peger_til_sælger) "
             "VALUES (21, 2, 'Bo Berg', 5)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (1, 5, 1, Null, "
             "False)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (2, 5, 2, 21, "
             "False)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (3, 5, 3, Null, "
             "True)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact, Deactivated) VALUES (4, 5, 6, Null, "
             "False)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (1, 20)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (2, 20)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (3, 20)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (4, 20)",
             "INSERT INTO Tasks (Task_kundenummer, Task_kontaktnummer, Camp, CampElm) VALUES (6, Null, 5, 20)",
             "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (1, 'Yes')",
             "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (2, 'No')",
             "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (3, 'Maybe')",
             "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (20, 1)",
             "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (20, 2)",
         })
      exec(QString::fromUtf8(sql));
  }

  // Calls TimerFired directly so that the form's timer work is done before the test looks at the
  // card.
  frmCampElm* card(int element = 20) {
    auto* c = qobject_cast<frmCampElm*>(FormRegistry::Load(QStringLiteral("frmCampElm")));
    c->DisplayRecord(element);
    c->TimerFired();
    return c;
  }
  // Runs the SQL on the raw sqlite handle so that triggers can be created or dropped to make a
  // chosen write fail. It then tells the database wrapper that the schema has changed.
  void trigger(const char* sql) {
    ASSERT_EQ(sqlite3_exec(database().handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    database().schemaChanged();
  }
  int elementTasks() { return count(QStringLiteral("SELECT Count(*) FROM Tasks WHERE CampElm = 20")); }
  // The element's response type ids, sorted and joined with commas; SetUp leaves "1,2".
  QString responses() {
    QStringList out;
    for (const auto& row :
         database().Select(QStringLiteral("SELECT CampRespType FROM CampElmResps WHERE CampElm = 20 ORDER BY 1")).rows)
      out << row[0].toString();
    return out.join(u',');
  }
  // Queues the expected message box with its answer and then clicks. An expected box that never
  // appears stays unanswered and fails the check.
  void generate(frmCampElm* c, Desktop::MsgResult answer, const QString& question) {
    dialogs.expectMessageBox(answer, question);
    c->GenerateClick();
    EXPECT_EQ(dialogs.unanswered(), 0) << question.toStdString();
  }
  // Selecting all and pressing Backspace clears the editor before typing. commitPending then moves
  // the typed text into the entry's value.
  static void typeInto(Controls::TypedEntry* entry, const QString& text) {
    entry->editor()->selectAll();
    QTest::keyClick(entry->editor(), Qt::Key_Backspace);
    QTest::keyClicks(entry->editor(), text);
    entry->commitPending();
  }
};

TEST_F(CampaignElementTest, GenerateAddsOneActivityForEachActiveLinkedParticipantWithout) {
  frmCampElm* c = card();
  EXPECT_TRUE(child<QPushButton>(c, "cmdGenerate")->isEnabled());
  // Participants 1 and 2 get an activity: 3 is deactivated and 4's firm already has one.
  generate(c, Desktop::MsgResult::Ok, QStringLiteral("2 Task(s) will be added, Commit?"));
  ASSERT_EQ(elementTasks(), 3);
  const auto rows =
      database()
          .Select(QStringLiteral(
              "SELECT task_kundenummer, task_kontaktnummer, task_bruger, task_kontaktnavn, task_dato, task_start, "
              "task_starttext, task_type, task_telefon, task_tidsfastsat, Attachment_Type, Camp, "
              "task_opfølgningsnummer, task_aktivitet, task_tekst, Task_fuld_tekst, task_udført, task_foreløbig "
              "FROM Tasks WHERE CampElm = 20 AND task_kundenummer IN (1, 2) ORDER BY task_kundenummer"))
          .rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0][1].isNull());
  EXPECT_EQ(rows[0][2].toInt(), 4) << "the firm's salesperson";
  EXPECT_EQ(rows[0][3].toString(), QStringLiteral("Att: Indkøb")) << "a firm-only participant gets the attention";
  // The activity text is the follow-up name, a space and the firm name, cut to 32 characters.
  // "Opkald " is 7 characters and "Alfa Maskinfabrik og Værk" is the 25 that remain.
  EXPECT_EQ(rows[0][14].toString(), QStringLiteral("Opkald Alfa Maskinfabrik og Værk"));
  EXPECT_EQ(rows[1][1].toInt(), 21);
  EXPECT_EQ(rows[1][2].toInt(), 5) << "the contact's own salesperson";
  EXPECT_EQ(rows[1][3].toString(), QStringLiteral("Bo Berg"));
  EXPECT_EQ(rows[1][14].toString(), QStringLiteral("Opkald Beta"));
  for (const auto& row : rows) {
    // The element's 10:15 goes into the start and start text, while the date column keeps
    // midnight.
    EXPECT_EQ(row[4].toDateTime(), QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    EXPECT_EQ(row[5].toDateTime().time(), QTime(10, 15));
    EXPECT_EQ(row[6].toString(), QStringLiteral("10:15"));
    EXPECT_EQ(row[7].toInt(), 1);
    EXPECT_TRUE(row[8].toBool());
    EXPECT_TRUE(row[9].toBool());
    EXPECT_EQ(row[10].toInt(), 2);
    EXPECT_EQ(row[11].toInt(), 5);
    EXPECT_EQ(row[12].toInt(), 3);
    EXPECT_EQ(row[13].toString(), QStringLiteral("Opkald"));
    EXPECT_EQ(row[15].toString(), QStringLiteral("Ring om aftenen"));
    EXPECT_FALSE(row[16].toBool());
    EXPECT_FALSE(row[17].toBool());
  }

  // A second run finds nothing to add.
  generate(c, Desktop::MsgResult::Ok, QStringLiteral("All potential tasks allready added"));
  EXPECT_EQ(elementTasks(), 3);
  // The reactivated participant gets its one; Cancel first adds nothing.
  exec(QStringLiteral("UPDATE CampParticips SET Deactivated = False WHERE CampParticip = 3"));
  // Answering Cancel to the count question must leave the table unchanged.
  generate(c, Desktop::MsgResult::Cancel, QStringLiteral("1 Task(s) will be added"));
  EXPECT_EQ(elementTasks(), 3);
  generate(c, Desktop::MsgResult::Ok, QStringLiteral("1 Task(s) will be added"));
  EXPECT_EQ(elementTasks(), 4);
  // Nobody's salesperson: the campaign's leader.
  exec(QStringLiteral("INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1) VALUES (7, 'Epsilon')"));
  exec(QStringLiteral("INSERT INTO CampParticips (CampParticip, Camp, Customer, Deactivated) VALUES (5, 5, 7, False)"));
  exec(QStringLiteral("INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (5, 20)"));
  generate(c, Desktop::MsgResult::Ok, QStringLiteral("1 Task(s) will be added"));
  EXPECT_EQ(value(QStringLiteral("SELECT task_bruger FROM Tasks WHERE task_kundenummer = 7")).toInt(), kLeader);
}

TEST_F(CampaignElementTest, BeforeVersionSixTwoTheTypeColumnStaysEmptyAndAFailingInsertAddsNothing) {
  setDbVersion(QStringLiteral("6.1"));
  frmCampElm* c = card();
  // Element 20 already has one activity, so the trigger lets the first insert through and aborts
  // the second. Because both inserts run in one transaction, the count returns to 1.
  trigger(
      "CREATE TRIGGER OneOnly BEFORE INSERT ON Tasks WHEN (SELECT Count(*) FROM Tasks WHERE CampElm = 20) >= 2 "
      "BEGIN SELECT RAISE(ABORT, 'full'); END");
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("2 Task(s) will be added"))
      .expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be added; nothing was changed"));
  c->GenerateClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(elementTasks(), 1) << "the first insert was taken back with the second";
  trigger("DROP TRIGGER OneOnly");
  generate(c, Desktop::MsgResult::Ok, QStringLiteral("2 Task(s) will be added"));
  // Below version 6.2 the type column is left empty, while the phone flag is still set.
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Tasks WHERE CampElm = 20 AND task_type Is Null AND "
                                 "task_telefon = True")),
            2);
}

struct MissingCase {
  const char* name;
  const char* update;
  const char* message;
};
// Lets gtest print a parameter by its name instead of its bytes.
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.name; }

class ElementChecks : public CampaignElementTest, public ::testing::WithParamInterface<MissingCase> {};

// Each case's UPDATE has no WHERE, but element 20 is the only CampElms row. Both ValidateElement
// and Generate must show the same message, and elementTasks() staying at 1 shows that nothing was
// added.
TEST_P(ElementChecks, AMissingFieldIsNamedAndNothingIsGenerated) {
  exec(QString::fromUtf8(GetParam().update));
  frmCampElm* c = card();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(GetParam().message));
  EXPECT_FALSE(c->ValidateElement());
  EXPECT_EQ(dialogs.unanswered(), 0);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(GetParam().message));
  c->GenerateClick();  // the same message once more, and nothing added
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(elementTasks(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, ElementChecks,
    ::testing::Values(MissingCase{"FullText", "UPDATE CampElms SET FullText = '  '", "Data is Required - Full text"},
                      MissingCase{"FollowUp", "UPDATE CampElms SET FollowUp = Null",
                                  "Data is Required - Activity text:"},
                      MissingCase{"Date", "UPDATE CampElms SET ElmDate = Null", "Data is Required - Date"},
                      MissingCase{"PhoneTime", "UPDATE CampElms SET ElmDate = #12/14/2026#", "Data is Required - Time"},
                      MissingCase{"Attention", "UPDATE CampElms SET CampElmType = 2, Attention = Null",
                                  "Data is Required - Attention person:"}),
    [](const auto& p) { return std::string(p.param.name); });

// Kind 3 has no full text, yet it passes validation, and Generate then shows no message and adds
// no activity.
TEST_F(CampaignElementTest, AnEmailElementPassesAndGeneratesNothing) {
  exec(QStringLiteral("UPDATE CampElms SET CampElmType = 3, FullText = Null"));
  frmCampElm* c = card();
  EXPECT_TRUE(c->ValidateElement());
  c->GenerateClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(elementTasks(), 1);
}

TEST_F(CampaignElementTest, ANewElementCarriesOnlyItsCampaignAndCannotGenerateYet) {
  auto* c = qobject_cast<frmCampElm*>(FormRegistry::Load(QStringLiteral("frmCampElm")));
  // The new row is added on this recordset with only the campaign number filled in.
  c->DisplayNew(5, database().OpenRecordset(QStringLiteral("SELECT * FROM CampElms WHERE Camp = 5"), Jet::dbOpenDynaset,
                                            Jet::dbSeeChanges));
  c->TimerFired();
  auto set = c->dat()->Recordset();
  ASSERT_TRUE(set);
  ASSERT_EQ(set->EditMode(), Jet::dbEditAdd);
  EXPECT_EQ(set->Fields(QStringLiteral("Camp")).Value().toInt(), 5);
  for (const char* name : {"Name", "CampElmType", "Employee", "TaskType", "ElmDate", "Budget", "Start"})
    EXPECT_TRUE(set->Fields(QString::fromLatin1(name)).Value().isNull()) << name;
  EXPECT_FALSE(child<QPushButton>(c, "cmdGenerate")->isEnabled());
  EXPECT_TRUE(child<QCheckBox>(c, "chkCustomerUser")->isChecked()) << "no user: each participant's salesperson";

  // 09:30 on 1 March is the element's date.
  QTest::keyClicks(child<QLineEdit>(c, "txtName"), QStringLiteral("Brev 2"));
  child<QRadioButton>(c, "optKind_1")->click();
  typeInto(child<nvtDateEntry>(c, "dteDate"), QStringLiteral("01-03-2027"));
  child<QRadioButton>(c, "optTaskType_1")->click();
  typeInto(child<nvtTimeEntry>(c, "tmeTime"), QStringLiteral("09:30"));
  c->OkClick();
  EXPECT_EQ(value(QStringLiteral("SELECT ElmDate FROM CampElms WHERE [Name] = 'Brev 2'")).toDateTime(),
            QDateTime(QDate(2027, 3, 1), QTime(9, 30)));
  // Showing another element replaces both fields.
  c->DisplayRecord(20);
  EXPECT_EQ(child<nvtDateEntry>(c, "dteDate")->Value().toDate(), QDate(2026, 12, 14));
  EXPECT_EQ(child<nvtTimeEntry>(c, "tmeTime")->Value().toTime(), QTime(10, 15));
  // The jump for a new element of a campaign gives the same new row.
  c->DisplayAddNew(5);
  ASSERT_EQ(c->dat()->Recordset()->EditMode(), Jet::dbEditAdd);
  EXPECT_EQ(c->dat()->Recordset()->Fields(QStringLiteral("Camp")).Value().toInt(), 5);
  // Cancel discards the new row instead of saving it.
  c->CancelClick();
}

TEST_F(CampaignElementTest, ResponseTypesAreCommittedInOneTransaction) {
  frmCampElm* c = card();
  child<QTabWidget>(c, "tab")->setCurrentIndex(frmCampElm::pgResponses);
  c->TimerFired();
  QListWidget* list = child<nvtEList>(c, "lstResponses")->list();
  // Sets the check state of the list item whose text equals name; items with other names are left
  // alone.
  const auto tick = [&](const QString& name, bool on) {
    for (int i = 0; i < list->count(); ++i)
      if (list->item(i)->text() == name) list->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  };
  tick(QStringLiteral("Maybe"), true);
  tick(QStringLiteral("No"), false);
  EXPECT_TRUE(c->ResponsesChanged());
  EXPECT_TRUE(child<QPushButton>(c, "cmdOk")->isEnabled());

  // A failing insert keeps the old set.
  trigger("CREATE TRIGGER NoResponses BEFORE INSERT ON CampElmResps BEGIN SELECT RAISE(ABORT, 'no'); END");
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be stored"));
  c->OkClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(responses(), QStringLiteral("1,2"));
  trigger("DROP TRIGGER NoResponses");
  c->OkClick();
  EXPECT_EQ(responses(), QStringLiteral("1,3"));
  EXPECT_FALSE(c->ResponsesChanged());

  // Once nothing is ticked, saving removes every response row of the element.
  tick(QStringLiteral("Yes"), false);
  tick(QStringLiteral("Maybe"), false);
  c->OkClick();
  EXPECT_EQ(responses(), QString()) << "none ticked removes all";
}

TEST_F(CampaignElementTest, DeletingAnElementRemovesItsLinksInOneTransaction) {
  exec(QStringLiteral("INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType) VALUES (1, 20, 1)"));
  const auto rowsOf20 = [&] {
    return count(QStringLiteral("SELECT Count(*) FROM CampElms WHERE CampElm = 20")) +
           count(QStringLiteral("SELECT Count(*) FROM CampElmResps WHERE CampElm = 20")) +
           count(QStringLiteral("SELECT Count(*) FROM CampParticipElms WHERE CampElm = 20")) +
           count(QStringLiteral("SELECT Count(*) FROM CampParticipResps WHERE CampElm = 20"));
  };
  // 1 element, 2 response types, 4 participant links and 1 participant response add up to 8.
  ASSERT_EQ(rowsOf20(), 8);
  frmCampElm* c = card();
  // Blocks deleting the element row itself. The links removed before it must come back, keeping
  // the 8.
  trigger("CREATE TRIGGER KeepElms BEFORE DELETE ON CampElms BEGIN SELECT RAISE(ABORT, 'kept'); END");
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be deleted"));
  EXPECT_FALSE(c->DeleteElement());
  EXPECT_EQ(rowsOf20(), 8);
  trigger("DROP TRIGGER KeepElms");
  // Reloads the card after the failed delete.
  c = card();
  EXPECT_TRUE(c->DeleteElement());
  EXPECT_EQ(rowsOf20(), 0);
  EXPECT_EQ(elementTasks(), 1) << "the activities stay as history";
}

TEST_F(CampaignElementTest, AParticipantDeactivatedOnItsPageIsStoredWhenTheGridIsLeft) {
  frmCampElm* c = card();
  child<QTabWidget>(c, "tab")->setCurrentIndex(frmCampElm::pgParticipators);
  c->TimerFired();
  // The participant page lists all 4 linked participants, including the deactivated one.
  auto set = c->pageData(frmCampElm::pgParticipators)->Recordset();
  ASSERT_TRUE(set);
  ASSERT_EQ(set->RecordCount(), 4);
  set->MoveFirst();
  const int participant = set->Fields(QStringLiteral("ValueField")).Value().toInt();
  set->Edit();
  set->Fields(QStringLiteral("Deactivated")).SetValue(true);
  // The FocusOut sent to the grid is what stores the pending edit. Without it, the Deactivated
  // change stays only in the recordset.
  QFocusEvent leave(QEvent::FocusOut);
  QApplication::sendEvent(c->grd(frmCampElm::pgParticipators), &leave);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Deactivated = True AND CampParticip = ") +
                  QString::number(participant)),
            1);
}

TEST_F(CampaignElementTest, TheBudgetButtonCopiesAndStartsTheCalculatorThatIsSetUp) {
  // Records start requests instead of running programs. stillRunning makes the program it started
  // look alive.
  Desktop::RecordingLauncher launcher;
  launcher.stillRunning = true;
  Desktop::ScopedLauncher scope(launcher);
  frmCampElm* c = card();
  child<nvtTextBox>(c, "txtBudget")->SetText(QStringLiteral("1250.5 kr"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("no calculator is set up"));
  c->CalculatorClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(launcher.started.isEmpty());
  // The budget is copied even when there is no calculator to start. Removing "." and "," makes the
  // check the same whatever the decimal sign: "1250.5 kr" gives 12505.
  EXPECT_EQ(QApplication::clipboard()->text().remove(u'.').remove(u','), QStringLiteral("12505"));

  // The calculator path is written into the installation settings file under dataPath, where the
  // card reads it on the next click.
  QSettings(InstallationSettings::FileIn(dataPath), QSettings::IniFormat)
      .setValue(QStringLiteral("Installation/Calculator"), QStringLiteral("/usr/bin/galculator"));
  c->CalculatorClick();
  c->CalculatorClick();  // the one started still runs: no second one
  ASSERT_EQ(launcher.started.size(), 1);
  EXPECT_EQ(launcher.started[0].program, QStringLiteral("/usr/bin/galculator"));
}

TEST_F(CampaignElementTest, ABudgetThatIsNoNumberIsNotStored) {
  frmCampElm* c = card();
  auto* budget = child<nvtTextBox>(c, "txtBudget");
  // The text is typed without a commit, so the check has to happen when Ok is clicked.
  QTest::keyClicks(budget->editor(), QStringLiteral("abc"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("The budget must be a number"));
  c->OkClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  // After the refusal, the element's Budget is still null.
  EXPECT_TRUE(value(QStringLiteral("SELECT Budget FROM CampElms WHERE CampElm = 20")).isNull());
}

}  // namespace
