// The campaign windows: adding participants (one customer, a chosen or whole
// set, mail stops, element links, all in one transaction), the campaign card's
// delete and new campaign, and the campaign list's periods.
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "RegisterCampaigns.h"
#include "RegisterCustomers.h"
#include "frmCamp.h"
#include "frmCampParticipAdd.h"
#include "frmCamps.h"
#include "nvtRecordGrid.h"

#include <sqlite3.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

class CampaignTest : public MainWindowFixture {
 protected:
  // The expected message texts in these tests are written for the text language chosen here, which
  // is set in the constructor before the base SetUp runs.
  CampaignTest() { textLanguage = 1; }
  // Every window these tests load by name through FormRegistry, including the participant dialog,
  // the campaign card and the campaign list, has to be registered here first.
  void registerWindows() override {
    RegisterCustomers();
    RegisterCampaigns();
  }
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The seed data has campaign 5 with element 9. Firm 1 has no contacts, firm 2 has contacts 21,
    // 22 and 23, and firm 3 has contacts 31 and 32, where 32 is the only mail-stopped contact.
    // Every count and message the tests expect follows from this layout.
    for (const char* sql : {
             "INSERT INTO Camps (Camp, [Name], Leader, [Start]) VALUES (5, 'Kundeaften 2025', 1, #12/1/2026#)",
             "INSERT INTO CampElms (CampElm, Camp, [Name], CampElmType) VALUES (9, 5, 'Invitation', 2)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_MailStop) VALUES (1, 'Alfa', False)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_MailStop) VALUES (2, 'Beta', False)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_MailStop) VALUES (3, 'Gamma', False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (21, 2, "
             "'Bo', False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (22, 2, "
             "'Bi', False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (23, 2, "
             "'Bu', False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (31, 3, "
             "'Ga', False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (32, 3, "
             "'Gu', True)",
         })
      exec(QString::fromUtf8(sql));
  }

  frmCampParticipAdd* dialog() {
    // qobject_cast gives null if the form registered under this name is not a frmCampParticipAdd.
    // The tests use the pointer directly and do not check it.
    return qobject_cast<frmCampParticipAdd*>(FormRegistry::Load(QStringLiteral("frmCampParticipAdd")));
  }
  bool dialogOpen() {
    // Pending events from the last click are processed before the registry is asked, so a dialog
    // that closed itself during OkClick is no longer reported as loaded.
    settle();
    return FormRegistry::Loaded(QStringLiteral("frmCampParticipAdd")) != nullptr;
  }
  std::shared_ptr<Jet::Recordset> contacts(const QString& condition) {
    // The customer column is aliased to Firma_Nummer so the set carries the column names attachSet
    // hands to the dialog. Ordering by contact number gives bookmarks a known order, which the
    // selection test relies on. The result is a read-only snapshot.
    return database().OpenRecordset(
        QStringLiteral("SELECT Kontakt_kundenummer AS Firma_Nummer, Kontakt_Nummer FROM Kontakt WHERE ") + condition +
            QStringLiteral(" ORDER BY Kontakt_Nummer"),
        Jet::dbOpenSnapshot);
  }
  // The participants of campaign 5 as "customer:contact" in the order they were added.
  QStringList participants() {
    QStringList out;
    // Ordering by CampParticip gives the rows in the order they were inserted, so a test can check
    // the order in which the dialog added them.
    auto rs = database().OpenRecordset(
        QStringLiteral("SELECT Customer, Contact FROM CampParticips WHERE Camp = 5 ORDER BY CampParticip"),
        Jet::dbOpenSnapshot);
    for (; !rs->EOF(); rs->MoveNext())
      out << rs->Fields(0).Value().toString() + u':' + rs->Fields(1).Value().toString();
    return out;
  }
  void attachSet(const std::shared_ptr<Jet::Recordset>& set, CampAttach::ContactOption option,
                 const QVariant& element = {}, const QList<QByteArray>& chosen = {}) {
    frmCampParticipAdd* d = dialog();
    // The two column names tell the dialog which fields of the set hold the customer and the
    // contact. An empty contact name, as in OkWithoutACampaignAsksForIt, leaves the set without
    // contacts.
    d->DisplayFromSet(set, chosen, QStringLiteral("Firma_Nummer"), QStringLiteral("Kontakt_Nummer"),
                      QStringLiteral("Found"));
    d->SetContactOption(option);
    // The campaign is set only after DisplayFromSet. When it is left unset, OK refuses with the
    // validation message.
    child<nvtBasicCombo>(d, "cboCamp")->SetValue(5);
    child<nvtBasicCombo>(d, "cboElm")->SetValue(element);
    d->OkClick();
  }
};

TEST_F(CampaignTest, OneCustomerIsAttachedOnceAndTheSecondTimeTheDialogStaysOpen) {
  // Each expected message box and its answer is queued before the action that shows it. At the
  // end, unanswered() being 0 shows that every queued box was actually shown.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("1 (0 Elements) of 1 Record(s) Added"));
  frmCampParticipAdd* d = dialog();
  // Display(5, 2, ...) opens the dialog for campaign 5 and firm 2, so the campaign combo is locked
  // to it.
  d->Display(5, 2, QVariant());
  EXPECT_TRUE(child<nvtBasicCombo>(d, "cboCamp")->Locked());
  // BlankContact attaches the firm without a contact, so firm 2 gives the single row "2:" even
  // though it has three contacts.
  d->SetContactOption(CampAttach::BlankContact);
  EXPECT_TRUE(child<QPushButton>(d, "cmdOk")->isEnabled());
  d->OkClick();
  EXPECT_EQ(participants(), QStringList{QStringLiteral("2:")});
  EXPECT_FALSE(dialogOpen());

  // The second attempt finds firm 2 already in campaign 5. Nothing is added, the dialog stays
  // open, and LastCamp still reports 5.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("The selected records was allready added"));
  d = dialog();
  d->Display(5, 2, QVariant());
  d->SetContactOption(CampAttach::BlankContact);
  d->OkClick();
  EXPECT_EQ(participants(), QStringList{QStringLiteral("2:")});
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(d->LastCamp().toInt(), 5);
  d->CancelClick();
  EXPECT_FALSE(dialogOpen());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CampaignTest, ACustomerWithoutContactsTakesPartAsTheFirm) {
  // Firm 1 has no contacts, yet the dialog preselects AllContacts. The participant it adds still
  // has an empty contact, and the new row is active, with Deactivated False.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("1 (0 Elements) of 1 Record(s) Added"));
  dialog()->Display(5, 1, QVariant());
  EXPECT_EQ(dialog()->contactOption(), CampAttach::AllContacts);
  dialog()->OkClick();
  EXPECT_EQ(participants(), QStringList{QStringLiteral("1:")});
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Deactivated = False")), 1);
}

TEST_F(CampaignTest, SetsAttachTheirRowsWithMailStopsAndElementLinks) {
  // Three persons of one firm, the firm alone: one participant of three rows.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("1 (0 Elements) of 3 Record(s) Added"));
  // BlankContact collapses the three contacts of firm 2 into one participant, giving "1 of 3".
  attachSet(contacts(QStringLiteral("Kontakt_kundenummer = 2")), CampAttach::BlankContact);
  EXPECT_EQ(participants(), QStringList{QStringLiteral("2:")});
  EXPECT_EQ(dialogs.unanswered(), 0);

  // Four persons of two firms with element 9; one is mail-stopped.
  exec(QStringLiteral("DELETE FROM CampParticips"));
  // Of contacts 21, 22, 31 and 32, the mail-stopped 32 is dropped first, with its own message. The
  // remaining three become participants, each with a link to element 9, so "3 (3 Elements) of 3".
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("1 of 4 record(s) had MailStop"))
      .expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("3 (3 Elements) of 3 Record(s) Added"));
  attachSet(contacts(QStringLiteral("Kontakt_Nummer IN (21, 22, 31, 32)")), CampAttach::AllContacts, 9);
  EXPECT_EQ(participants(), (QStringList{QStringLiteral("2:21"), QStringLiteral("2:22"), QStringLiteral("3:31")}));
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticipElms WHERE CampElm = 9")), 3);
  EXPECT_EQ(dialogs.unanswered(), 0);

  // Already there: only the missing links are made.
  exec(
      QStringLiteral("DELETE FROM CampParticipElms WHERE CampParticip = (SELECT Min(CampParticip) FROM "
                     "CampParticips)"));
  // All three participants already exist, so 0 are added. Only the link deleted for the lowest
  // CampParticip is made again, which reports 1 element and brings the total links back to 3.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("MailStop"))
      .expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("0 (1 Elements) of 3 Record(s) Added"));
  attachSet(contacts(QStringLiteral("Kontakt_Nummer IN (21, 22, 31, 32)")), CampAttach::AllContacts, 9);
  EXPECT_EQ(participants().size(), 3);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticipElms WHERE CampElm = 9")), 3);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CampaignTest, BelowVersionFiveTenNoAddressIsMailStopped) {
  // With the database version set to 5.9, no mail-stop message is queued and contact 32 is
  // attached too, giving 4 of 4.
  setDbVersion(QStringLiteral("5.9"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("4 (0 Elements) of 4 Record(s) Added"));
  attachSet(contacts(QStringLiteral("Kontakt_Nummer IN (21, 22, 31, 32)")), CampAttach::AllContacts);
  EXPECT_EQ(participants().size(), 4);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CampaignTest, ChosenRowsAreAttachedInTheOrderOfTheSelection) {
  auto set = contacts(QStringLiteral("Kontakt_Nummer IN (21, 22, 23, 31)"));
  QList<QByteArray> chosen;
  // Prepending the bookmarks reverses the set's order to 31, 23, 22, 21. Removing index 1 then
  // drops contact 23.
  for (; !set->EOF(); set->MoveNext()) chosen.prepend(set->Bookmark());
  chosen.removeAt(1);  // 31, 22, 21
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("3 (0 Elements) of 3 Record(s) Added"));
  attachSet(set, CampAttach::AllContacts, {}, chosen);
  // Because chosen bookmarks were given, the dialog is in Selection mode. It adds the participants
  // in the list's order, 31, 22, 21, not in the set's order.
  EXPECT_EQ(dialog()->mode(), frmCampParticipAdd::Selection);
  EXPECT_EQ(participants(), (QStringList{QStringLiteral("3:31"), QStringLiteral("2:22"), QStringLiteral("2:21")}));
}

TEST_F(CampaignTest, OkWithoutACampaignAsksForIt) {
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Validation Problem, All Combos needs assignment"));
  frmCampParticipAdd* d = dialog();
  // The contact column name is empty here and no campaign is set. So OK and the contact option
  // buttons start disabled, and the option falls back to BlankContact.
  d->DisplayFromSet(contacts(QStringLiteral("1=1")), {}, QStringLiteral("Firma_Nummer"), QString(),
                    QStringLiteral("Found"));
  EXPECT_FALSE(child<QPushButton>(d, "cmdOk")->isEnabled());
  EXPECT_FALSE(child<QRadioButton>(d, "optContact_2")->isEnabled());
  EXPECT_EQ(d->contactOption(), CampAttach::BlankContact);
  // OkClick on the still-disabled button is called directly. It shows the validation message, adds
  // nothing and leaves the dialog open.
  d->OkClick();
  EXPECT_TRUE(participants().isEmpty());
  EXPECT_TRUE(dialogOpen());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// A failing link takes the participants added before it back with it.
TEST_F(CampaignTest, AFailingStepAddsNothing) {
  // The trigger aborts every insert into CampParticipElms. schemaChanged() is called after each
  // trigger change made on the raw SQLite handle, here and in the other tests.
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER NoLinks BEFORE INSERT ON CampParticipElms BEGIN SELECT RAISE(ABORT, "
                         "'no links'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("nothing was changed"));
  // With element 9 given, each participant for contacts 21 and 22 also needs a link, and every
  // link insert fails. No participant rows remain afterwards, so the participants were rolled back
  // together with the failed links.
  attachSet(contacts(QStringLiteral("Kontakt_Nummer IN (21, 22)")), CampAttach::AllContacts, 9);
  EXPECT_TRUE(participants().isEmpty());
  EXPECT_TRUE(dialogOpen());
}

class CampaignCardTest : public CampaignTest {
 protected:
  void SetUp() override {
    CampaignTest::SetUp();
    for (const char* sql : {
             "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (1, 'Yes')",
             "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (9, 1)",
             "INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact) VALUES (50, 5, 2, 21)",
             "INSERT INTO CampParticipElms (CampParticip, CampElm) VALUES (50, 9)",
             "INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed) VALUES (50, 9, 1, True)",
             "INSERT INTO Tasks (Camp, CampElm) VALUES (5, 9)",
             "INSERT INTO Camps (Camp, [Name], [Start]) VALUES (6, 'Other', #1/1/2099#)",
             "INSERT INTO CampElms (CampElm, Camp, [Name]) VALUES (10, 6, 'Other element')",
         })
      exec(QString::fromUtf8(sql));
  }
  frmCamp* card() { return qobject_cast<frmCamp*>(FormRegistry::Load(QStringLiteral("frmCamp"))); }
  int rowsOfCampaign5() {
    // Sums the rows that belong to campaign 5 across six tables. With the SetUp data each table
    // counts exactly one row, so the sum starts at 6 and is 0 once everything is gone.
    return count(QStringLiteral("SELECT Count(*) FROM Camps WHERE Camp = 5")) +
           count(QStringLiteral("SELECT Count(*) FROM CampElms WHERE Camp = 5")) +
           count(QStringLiteral("SELECT Count(*) FROM CampElmResps WHERE CampElm = 9")) +
           count(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = 5")) +
           count(QStringLiteral("SELECT Count(*) FROM CampParticipElms WHERE CampElm = 9")) +
           count(QStringLiteral("SELECT Count(*) FROM CampParticipResps WHERE CampElm = 9"));
  }
};

TEST_F(CampaignCardTest, DeletingACampaignRemovesWhatBelongsToItInOneTransaction) {
  frmCamp* c = card();
  c->DisplayRecord(5);
  ASSERT_EQ(c->Campaign().toLong(), 5);
  ASSERT_EQ(rowsOfCampaign5(), 6);

  // A failing step keeps every row.
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER KeepCamps BEFORE DELETE ON Camps BEGIN SELECT RAISE(ABORT, 'kept'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("could not be deleted"));
  EXPECT_FALSE(c->DeleteCampaign());
  EXPECT_EQ(rowsOfCampaign5(), 6);

  ASSERT_EQ(sqlite3_exec(database().handle(), "DROP TRIGGER KeepCamps", nullptr, nullptr, nullptr), SQLITE_OK);
  database().schemaChanged();
  // After the failed attempt the card is loaded and shown again before the second delete.
  c = card();
  c->DisplayRecord(5);
  EXPECT_TRUE(c->DeleteCampaign());
  EXPECT_EQ(rowsOfCampaign5(), 0);
  // The activities stay as history; the other campaign is untouched.
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Tasks WHERE Camp = 5")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampElms WHERE Camp = 6")), 1);
}

TEST_F(CampaignCardTest, DeleteAsksFirstAndTellsTheListAndListShowsTheLeadersCampaigns) {
  const QString me = QString::number(DatabaseContext::instance().CurrentUserNo());
  // Every campaign is led by the current user. PeriodClick(0) followed by the timer lists both
  // campaigns 5 and 6, because the list reads its rows when its timer fires.
  exec(QStringLiteral("UPDATE Camps SET Leader = %1").arg(me));
  auto* list = qobject_cast<frmCamps*>(FormRegistry::Load(QStringLiteral("frmCamps")));
  ASSERT_NE(list, nullptr);
  list->PeriodClick(0);
  list->TimerFired();
  ASSERT_TRUE(list->dat()->Recordset());
  ASSERT_EQ(list->dat()->Recordset()->RecordCount(), 2);

  frmCamp* c = card();
  c->DisplayRecord(5);
  // Answering No keeps all six rows, and answering Yes deletes them.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("Do you wish to delete"));
  c->DeleteClick();
  EXPECT_EQ(rowsOfCampaign5(), 6) << "No keeps the campaign";
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Do you wish to delete"));
  c->DeleteClick();
  EXPECT_EQ(rowsOfCampaign5(), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // After its next timer, the open list holds one row fewer, so the card's delete reached the
  // list.
  list->TimerFired();
  EXPECT_EQ(list->dat()->Recordset()->RecordCount(), 1) << "the open list was told";

  // List: the list of the shown campaign's leader, every period, so that the campaign is in it.
  list->PeriodClick(2);
  c->DisplayRecord(6);
  // The list was on period 2. ListClick from campaign 6, whose start is in 2099, switches it to
  // period 0 with its leader as the user filter. The one row is campaign 6, since campaign 5 is
  // gone.
  c->ListClick();
  list->TimerFired();
  EXPECT_EQ(list->Period(), 0);
  EXPECT_EQ(list->FilterUser().toString(), me);
  ASSERT_TRUE(list->dat()->Recordset());
  EXPECT_EQ(list->dat()->Recordset()->RecordCount(), 1);
}

TEST_F(CampaignCardTest, AListPageIsReadAgainInTheOrderOfTheClickedColumn) {
  // Participant 51 (firm 1, no contact) and participant 52 (firm 3, contact 31) join participant
  // 50 of firm 2. That makes three rows on the participants page, which is read on the timer after
  // the tab switch.
  exec(QStringLiteral("INSERT INTO CampParticips (CampParticip, Camp, Customer) VALUES (51, 5, 1)"));
  exec(QStringLiteral("INSERT INTO CampParticips (CampParticip, Camp, Customer, Contact) VALUES (52, 5, 3, 31)"));
  frmCamp* c = card();
  c->DisplayRecord(5);
  child<QTabWidget>(c, "tab")->setCurrentIndex(frmCamp::pgParticipators);
  c->TimerFired();
  // Reads the firm name of the page's first row. It gives an empty string when the page has no set
  // or no rows.
  const auto firstName = [&] {
    auto set = c->pageData(frmCamp::pgParticipators)->Recordset();
    if (!set || set->RecordCount() == 0) return QString();
    set->MoveFirst();
    return set->Fields(QStringLiteral("Firma_Firmanavn_1")).Value().toString();
  };
  ASSERT_EQ(c->pageData(frmCamp::pgParticipators)->Recordset()->RecordCount(), 3);
  EXPECT_EQ(firstName(), QStringLiteral("Alfa"));
  nvtRecordGrid* grid = c->grd(frmCamp::pgParticipators);
  int column = -1;
  // Finds the grid column bound to the firm name. If several columns match, the last one wins, and
  // -1 means none was found.
  for (int i = 0; i < grid->Cols(); ++i)
    if (grid->Columns(i)->DataField() == QStringLiteral("Firma_Firmanavn_1")) column = i;
  ASSERT_GE(column, 0);
  emit grid->HeadClick(column);  // the page is in this order already: now the other way
  EXPECT_EQ(firstName(), QStringLiteral("Gamma"));
  // A second click on the same header turns the order back, so Alfa is first again.
  emit grid->HeadClick(column);
  EXPECT_EQ(firstName(), QStringLiteral("Alfa"));
}

TEST_F(CampaignCardTest, OnlyTheLeaderASuperUserOrAnAdministratorMayDelete) {
  // Campaign 5 is led by user 1, and the plain user is not a super user or an administrator. So
  // the delete is refused with "Admin Required" and all six rows stay.
  logOnAs(Who::PlainUser);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Admin Required"));
  frmCamp* c = card();
  c->DisplayRecord(5);
  EXPECT_FALSE(c->DeleteCampaign());
  EXPECT_EQ(rowsOfCampaign5(), 6);
  EXPECT_EQ(dialogs.unanswered(), 0);

  // The plain user's own campaign.
  exec(QStringLiteral("UPDATE Camps SET Leader = %1 WHERE Camp = 5")
           .arg(QString::number(DatabaseContext::instance().CurrentUserNo())));
  c = card();
  c->DisplayRecord(5);
  EXPECT_TRUE(c->DeleteCampaign());
  EXPECT_EQ(rowsOfCampaign5(), 0);
}

TEST_F(CampaignCardTest, ANewCampaignIsLedByTheUserAndTheSummaryCountsElements) {
  frmCamp* c = card();
  // A new campaign opens on the campaign page with OK enabled and Delete disabled, since there is
  // nothing to delete yet. The leader combo is preset to the current user.
  c->DisplayAddNew(Vb::Variant::null());
  c->TimerFired();
  EXPECT_EQ(child<QTabWidget>(c, "tab")->currentIndex(), frmCamp::pgCampaign);
  EXPECT_TRUE(child<QPushButton>(c, "cmdOk")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(c, "cmdDelete")->isEnabled());
  EXPECT_EQ(child<nvtUserCombo>(c, "dcbLeader")->Value().toString(),
            QString::number(DatabaseContext::instance().CurrentUserNo()));

  c->DisplayRecord(6);
  c->TimerFired();
  // Campaign 6 has exactly one element, 10, so the label reads 1. Campaign 7 has none, so it reads
  // 0, and its first-date and total-budget labels stay empty.
  EXPECT_EQ(child<QLabel>(c, "lblElements")->text(), QStringLiteral("1"));
  exec(QStringLiteral("INSERT INTO Camps (Camp, [Name]) VALUES (7, 'Empty')"));
  c->DisplayRecord(7);
  c->TimerFired();
  EXPECT_EQ(child<QLabel>(c, "lblElements")->text(), QStringLiteral("0"));
  EXPECT_TRUE(child<QLabel>(c, "lblFirst")->text().isEmpty());
  EXPECT_TRUE(child<QLabel>(c, "lblTotalBudget")->text().isEmpty());

  // The elements page of campaign 5.
  c->DisplayList(7, 5, 9);
  c->TimerFired();
  EXPECT_EQ(child<QTabWidget>(c, "tab")->currentIndex(), frmCamp::pgElements);
  ASSERT_TRUE(c->pageData(frmCamp::pgElements)->Recordset());
  EXPECT_EQ(c->pageData(frmCamp::pgElements)->Recordset()->RecordCount(), 1);
}

TEST_F(CampaignCardTest, ARefusedSaveKeepsTheNewCampaignInEditAndAnImpossibleStartIsRefused) {
  frmCamp* c = card();
  c->DisplayAddNew(Vb::Variant::null());
  c->TimerFired();
  auto* start = child<nvtDateEntry>(c, "dteStart");
  start->editor()->selectAll();
  // 31 February is no date, so the entry is refused and its value is not a valid date. The
  // campaign is later saved with a Null start.
  QTest::keyClicks(start->editor(), QStringLiteral("31-02-2026"));
  start->commitPending();
  EXPECT_TRUE(start->Refused());
  EXPECT_FALSE(start->Value().toDate().isValid());
  QTest::keyClicks(child<QLineEdit>(c, "txtName"), QStringLiteral("Forårsmesse"));

  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER RefuseCamps BEFORE INSERT ON Camps BEGIN SELECT RAISE(ABORT, 'no'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  // The trigger refuses the insert. The card stays in add mode with OK enabled and the typed name
  // kept, so a later OK can save the same campaign once the trigger is dropped.
  c->OkClick();
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Camps WHERE [Name] = 'Forårsmesse'")), 0);
  ASSERT_TRUE(c->dat()->Recordset());
  EXPECT_EQ(c->dat()->Recordset()->EditMode(), Jet::dbEditAdd) << "the typed campaign is still being added";
  EXPECT_TRUE(child<QPushButton>(c, "cmdOk")->isEnabled());
  EXPECT_EQ(child<QLineEdit>(c, "txtName")->text(), QStringLiteral("Forårsmesse"));

  ASSERT_EQ(sqlite3_exec(database().handle(), "DROP TRIGGER RefuseCamps", nullptr, nullptr, nullptr), SQLITE_OK);
  database().schemaChanged();
  c->OkClick();
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Camps WHERE [Name] = 'Forårsmesse' AND [Start] Is Null")), 1);
}

TEST_F(CampaignCardTest, TheListShowsTheUsersPresentCampaignsAndAllOnRequest) {
  // Campaigns 5 and 6 are led by the current user, and campaign 8 by user 999. The default period
  // lists only campaign 5.
  exec(
      QStringLiteral("UPDATE Camps SET Leader = %1").arg(QString::number(DatabaseContext::instance().CurrentUserNo())));
  exec(
      QStringLiteral("INSERT INTO Camps (Camp, [Name], Leader, [Start]) VALUES (8, 'Someone else''s', 999, "
                     "#12/1/2026#)"));
  auto* list = qobject_cast<frmCamps*>(FormRegistry::Load(QStringLiteral("frmCamps")));
  ASSERT_NE(list, nullptr);
  list->TimerFired();
  ASSERT_TRUE(list->dat()->Recordset());
  EXPECT_EQ(list->dat()->Recordset()->RecordCount(), 1);  // Kundeaften 2025; Other is still to come
  list->PeriodClick(0);
  list->TimerFired();
  // Period 0 lists all three campaigns, including campaign 8 of user 999.
  EXPECT_EQ(list->dat()->Recordset()->RecordCount(), 3);
  // DisplayList(4, 999, 8) narrows the list to the one campaign and leaves the period at 0.
  list->DisplayList(4, 999, 8);
  list->TimerFired();
  EXPECT_EQ(list->dat()->Recordset()->RecordCount(), 1);
  EXPECT_EQ(list->Period(), 0);
}

}  // namespace
