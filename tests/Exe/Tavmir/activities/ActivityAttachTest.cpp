// The activity editor's attachment page: the customer's open cases, offers and
// running campaigns, the jobs of a chosen case, what a change of the customer or
// the contact person clears, the kind of attachment with its red page caption;
// and the time a done case activity posts on its case, once.
#include "CaseFixture.h"

#include <sqlite3.h>
#include <QTabBar>

namespace {

// Gives the customer a contact, three cases, two offers and three campaign participations. Each
// attachment list is checked against these rows.
class ActivityAttachTest : public CaseFixture {
 protected:
  void SetUp() override {
    CaseFixture::SetUp();
    // Ole is the only participant of the Kontaktdag campaign, so choosing another contact person
    // must drop that campaign.
    ole = Rows::Contact(QStringLiteral("Ole Jensen"), customer).phone(QStringLiteral("21 00 00 01")).add();
    openCase = addCase(QStringLiteral("KQ0000001"), customer);
    // The first test expects this case, given a date, to be missing from the list as a closed
    // case.
    addCase(QStringLiteral("KQ0000002"), customer, QStringLiteral("#11/30/2026#"));
    addCase(QStringLiteral("KQ0000003"), hansen);
    // The insert names only the code and the text, so the status number comes from the table and
    // is read back as its largest value.
    execute(QStringLiteral("INSERT INTO tstatus (t_status_kode, t_status_tekst) VALUES (1, 'Sendt')"));
    const int status = value(QStringLiteral("SELECT MAX(t_status_nummer) FROM tstatus")).toInt();
    offer = Rows::Offer(customer)
                .number(QStringLiteral("KQ0000011"))
                .status(status)
                .createdBy(Session().CurrentUserNo)
                .created(QDate(2026, 12, 1))
                .add();
    // The same kind of offer for Hansen, so that each customer's list is seen to leave out the
    // other's.
    hansenOffer = Rows::Offer(hansen)
                      .number(QStringLiteral("KQ0000012"))
                      .status(status)
                      .createdBy(Session().CurrentUserNo)
                      .created(QDate(2026, 12, 1))
                      .add();
    // Yesterday is taken from the clock, so the Sommerfest campaign has ended whenever the tests
    // run. In the #M/d/yyyy# form, 14 December 2026 gives #12/14/2026#.
    const QString yesterday = QDate::currentDate().addDays(-1).toString(QStringLiteral("#M/d/yyyy#"));
    // Three campaigns: one for the whole customer with no contact and no end, one for Ole alone,
    // and one that ended yesterday.
    wholeCustomer = addCampaign(QStringLiteral("Messe"), QStringLiteral("Null"), customer, QStringLiteral("Null"));
    otherContact = addCampaign(QStringLiteral("Kontaktdag"), QStringLiteral("Null"), customer, QString::number(ole));
    ended = addCampaign(QStringLiteral("Sommerfest"), yesterday, customer, QStringLiteral("Null"));
  }
  void TearDown() override {
    // Removes the trigger that the refused-posting test creates. With IF EXISTS this does nothing
    // after every other test.
    sqlite3_exec(database().handle(), "DROP TRIGGER IF EXISTS refuse_posting", nullptr, nullptr, nullptr);
    CaseFixture::TearDown();
  }
  // The end and the person are spliced in as SQL text, so callers pass "Null" or a literal such as
  // QString::number(ole). The campaign's number is read back as MAX(Camp), which relies on the new
  // row having the highest number.
  int addCampaign(const QString& name, const QString& end, int owner, const QString& person) {
    execute(QStringLiteral("INSERT INTO Camps ([Name], [Start], [End]) VALUES ('%1', #11/1/2026#, %2)").arg(name, end));
    const int camp = value(QStringLiteral("SELECT MAX(Camp) FROM Camps")).toInt();
    execute(
        QStringLiteral("INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated) VALUES (%1, %2, %3, False)")
            .arg(camp)
            .arg(owner)
            .arg(person));
    return camp;
  }
  // A new task of the customer on the attachment page.
  frmActivity* onAttachPage() {
    frmActivity* w = editor();
    // A new task dated 10 December 2026. Tab 3 is the page that captionColour reads as the
    // attachment page.
    w->DisplayNew(nullptr, customer, QVariant(), 0, 0, 0, QDateTime(QDate(2026, 12, 10), QTime()));
    child<QTabWidget>(w, "tabPages")->setCurrentIndex(3);
    return w;
  }
  static nvtBasicCombo* combo(frmActivity* w, const char* name) { return child<nvtBasicCombo>(w, name); }
  // Whether the combo's list offers the value.
  static bool offered(frmActivity* w, const char* name, const QVariant& v) {
    // The value is set only to ask ValueInList, then restored, so a probe leaves the combo as it
    // found it.
    nvtBasicCombo* c = combo(w, name);
    const QVariant was = c->Value();
    c->SetValue(v);
    const bool in = c->ValueInList();
    c->SetValue(was);
    return in;
  }
  static QColor captionColour(frmActivity* w) { return child<QTabWidget>(w, "tabPages")->tabBar()->tabTextColor(3); }

  // All of these are filled by SetUp and hold row or campaign numbers, apart from the case key
  // strings.
  int ole = 0, openCase = 0, offer = 0, hansenOffer = 0, wholeCustomer = 0, otherContact = 0, ended = 0;
};

TEST_F(ActivityAttachTest, TheListsOfferTheCustomersOpenWork) {
  frmActivity* w = onAttachPage();
  // The tests fill each list before it is checked: 0 before the case combo, 2 before the offer
  // combo, 3 before the campaign combo.
  w->RefreshAttachList(0);
  w->RefreshAttachList(2);
  w->RefreshAttachList(3);
  EXPECT_TRUE(offered(w, "valCase", QStringLiteral("KQ0000001")));
  EXPECT_FALSE(offered(w, "valCase", QStringLiteral("KQ0000002"))) << "a closed case";
  EXPECT_FALSE(offered(w, "valCase", QStringLiteral("KQ0000003"))) << "another customer's case";
  EXPECT_TRUE(offered(w, "valOffer", offer));
  EXPECT_FALSE(offered(w, "valOffer", hansenOffer));
  EXPECT_TRUE(offered(w, "valCamp", wholeCustomer));
  // With no contact person chosen, a participation of another contact still counts.
  EXPECT_TRUE(offered(w, "valCamp", otherContact)) << "no contact person chosen: every participation";
  EXPECT_FALSE(offered(w, "valCamp", ended)) << "a campaign that ended yesterday";

  // A typed case number that is not in the list is not taken.
  pick(combo(w, "valCase"), QStringLiteral("KQ0000002"));
  // Picking text that is not in the list leaves the combo empty rather than taking the typed
  // value.
  EXPECT_TRUE(combo(w, "valCase")->Value().isNull());
  // A case brings every job; clearing it clears the job.
  pick(combo(w, "valCase"), QStringLiteral("KQ0000001"));
  EXPECT_EQ(combo(w, "valCase")->Value().toString(), QStringLiteral("KQ0000001"));
  EXPECT_TRUE(offered(w, "valJob", 10));
  EXPECT_TRUE(offered(w, "valJob", 20));
  pick(combo(w, "valJob"), QStringLiteral("20"));
  EXPECT_EQ(combo(w, "valJob")->Value().toInt(), 20);
  // Clearing the case must clear job 20 and also empty the job list.
  pick(combo(w, "valCase"), QString());
  EXPECT_TRUE(combo(w, "valJob")->Value().isNull());
  EXPECT_FALSE(offered(w, "valJob", 10));
}

TEST_F(ActivityAttachTest, AnotherCustomerOrContactClearsWhatIsNotTheirs) {
  frmActivity* w = onAttachPage();
  w->RefreshAttachList(2);
  pick(combo(w, "valOffer"), QStringLiteral("KQ0000011"));
  ASSERT_EQ(combo(w, "valOffer")->Value().toInt(), offer);
  // Hansen A/S has other open offers: the offer of the first customer goes.
  pick(child<nvtCustomerCombo>(w, "dcbCustomer"), QStringLiteral("Hansen"));
  ASSERT_EQ(child<nvtCustomerCombo>(w, "dcbCustomer")->Value().toInt(), hansen);
  EXPECT_TRUE(combo(w, "valOffer")->Value().isNull());
  EXPECT_TRUE(offered(w, "valOffer", hansenOffer)) << "the new customer's offers are offered at once";
  // Goes back to the fixture's customer, whose campaigns the rest of this test picks.
  pick(child<nvtCustomerCombo>(w, "dcbCustomer"), QStringLiteral("Østergaard"));

  // A campaign of the whole customer stays when a contact person is chosen.
  w->RefreshAttachList(3);
  pick(combo(w, "valCamp"), QStringLiteral("Messe"));
  ASSERT_EQ(combo(w, "valCamp")->Value().toInt(), wholeCustomer);
  pick(child<nvtContactCombo>(w, "dcbContact"), QStringLiteral("Jens"));
  EXPECT_EQ(combo(w, "valCamp")->Value().toInt(), wholeCustomer);
  // One in which only another contact person takes part goes.
  pick(child<nvtContactCombo>(w, "dcbContact"), QString());
  w->RefreshAttachList(3);
  pick(combo(w, "valCamp"), QStringLiteral("Kontaktdag"));
  ASSERT_EQ(combo(w, "valCamp")->Value().toInt(), otherContact);
  // Jens takes no part in Kontaktdag, so the campaign is cleared.
  pick(child<nvtContactCombo>(w, "dcbContact"), QStringLiteral("Jens"));
  EXPECT_TRUE(combo(w, "valCamp")->Value().isNull());
}

TEST_F(ActivityAttachTest, TheKindOfAttachmentFollowsTheFieldsAndColoursThePage) {
  frmActivity* w = onAttachPage();
  const QColor plain = captionColour(w);
  EXPECT_NE(plain, QColor(255, 0, 0));
  w->RefreshAttachList(2);
  w->RefreshAttachList(3);
  pick(combo(w, "valOffer"), QStringLiteral("KQ0000011"));
  pick(combo(w, "valCamp"), QStringLiteral("Messe"));
  // The kind is 3 with an offer and a campaign, 1 as soon as a case is set, 2 with the campaign
  // alone, and 0 with nothing. The caption turns red while the kind is not 0.
  EXPECT_EQ(field(w, "valAttachmentType").toInt(), 3) << "offer and campaign";
  EXPECT_EQ(captionColour(w), QColor(255, 0, 0));
  w->RefreshAttachList(0);
  pick(combo(w, "valCase"), QStringLiteral("KQ0000001"));
  EXPECT_EQ(field(w, "valAttachmentType").toInt(), 1) << "the case first";
  pick(combo(w, "valCase"), QString());
  pick(combo(w, "valOffer"), QString());
  EXPECT_EQ(field(w, "valAttachmentType").toInt(), 2);
  pick(combo(w, "valCamp"), QString());
  EXPECT_EQ(field(w, "valAttachmentType").toInt(), 0);
  EXPECT_EQ(captionColour(w), plain);
  // Without the response window the Response button stays off.
  EXPECT_FALSE(child<QPushButton>(w, "cmdResponse")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(w, "cmdCampAttach")->isEnabled());
}

// ---- the time posting ----

class TimePostingTest : public ActivityAttachTest {
 protected:
  // A new task of the customer attached to the open case with job 10, done in 45 minutes.
  frmActivity* doneOnCase(int attachment = 1, const QVariant& key = QStringLiteral("KQ0000001")) {
    // Only a case attachment (kind 1) gets job 10. Offers and campaigns pass their own number as
    // the key.
    frmActivity* w = editor();
    w->DisplayNew(nullptr, customer, key, 0, attachment, 0, QDateTime(QDate(2026, 12, 10), QTime()));
    if (attachment == 1) combo(w, "valJob")->SetValue(10);
    child<nvtBasicCombo>(w, "dcbFollowUp")->SetValue(followUp);
    child<nvtMemoField>(w, "txtPurpose")->SetValue(QStringLiteral("Montere anlæg"));
    child<nvtBoolField>(w, "chkDone")->SetValue(true);
    child<nvtMemoField>(w, "txtResult")->SetValue(QStringLiteral("Færdig"));
    child<nvtTextBox>(w, "txtTimeUsed")->SetText(QStringLiteral("45"));
    return w;
  }
  int postings() { return value(QStringLiteral("SELECT COUNT(*) FROM Posteringskartotek")).toInt(); }
};

TEST_F(TimePostingTest, ADoneCaseActivityPostsItsTimeOnce) {
  frmActivity* w = doneOnCase();
  // Command 2 stores the activity. Its result is false when storing fails, as the last test shows.
  ASSERT_TRUE(w->ActivityCommand(2));
  // The one posting joins its fields with '|': case KQ0000001, job 10, time 45, K-7, me, the
  // result as BEM, the purpose as Description, and the task's date.
  EXPECT_EQ(value(QStringLiteral("SELECT SAGNR & '|' & JOBNR & '|' & TID & '|' & ejdnr & '|' & MEDINT & '|' & BEM & "
                                 "'|' & Description & '|' & Format(DATO, 'yyyy-mm-dd') FROM Posteringskartotek"))
                .toString(),
            QStringLiteral("KQ0000001|10|45|K-7|%1|Færdig|Montere anlæg|2026-12-10").arg(me));
  // Saved again: still one posting.
  const int task = value(QStringLiteral("SELECT MAX(Task_Nummer) FROM Tasks")).toInt();
  w->Display(task, false, false);
  child<nvtMemoField>(w, "txtResult")->SetValue(QStringLiteral("Færdig, kunden er glad"));
  // The saved done activity is stored a second time. The count must stay 1, so posting happens
  // only once per activity.
  ASSERT_TRUE(w->ActivityCommand(2));
  EXPECT_EQ(postings(), 1);
}

TEST_F(TimePostingTest, AnActivityThatIsDoneLaterPostsWhenItIsDone) {
  frmActivity* w = doneOnCase();
  child<nvtBoolField>(w, "chkDone")->SetValue(false);
  child<nvtMemoField>(w, "txtResult")->SetValue(QString());
  ASSERT_TRUE(w->ActivityCommand(2));
  // An undone activity posts nothing. The time used at the moment it is done (30, not the earlier
  // 45) is what gets posted.
  EXPECT_EQ(postings(), 0);
  w->Display(value(QStringLiteral("SELECT MAX(Task_Nummer) FROM Tasks")), false, false);
  child<nvtBoolField>(w, "chkDone")->SetValue(true);
  child<nvtMemoField>(w, "txtResult")->SetValue(QStringLiteral("Færdig"));
  child<nvtTextBox>(w, "txtTimeUsed")->SetText(QStringLiteral("30"));
  ASSERT_TRUE(w->ActivityCommand(2));
  EXPECT_EQ(value(QStringLiteral("SELECT TID FROM Posteringskartotek")).toInt(), 30);
}

TEST_F(TimePostingTest, AnOfferOrCampaignActivityPostsNothing) {
  ASSERT_TRUE(doneOnCase(3, offer)->ActivityCommand(2));
  ASSERT_TRUE(doneOnCase(2, wholeCustomer)->ActivityCommand(2));
  // Both activities are stored as done, yet neither an offer nor a campaign attachment makes a
  // posting.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Tasks WHERE Task_Udført")).toInt(), 2);
  EXPECT_EQ(postings(), 0);
}

TEST_F(TimePostingTest, APostingThatCannotBeStoredLeavesTheActivityUndone) {
  // The trigger aborts every posting insert with the message "refused". The database is then told
  // that its schema changed.
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER refuse_posting BEFORE INSERT ON Posteringskartotek BEGIN SELECT "
                         "RAISE(ABORT, 'refused'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  frmActivity* w = doneOnCase();
  // The refusal must reach the user as a message box carrying the trigger's text, answered with
  // Ok.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("refused"));
  EXPECT_FALSE(w->ActivityCommand(2));
  EXPECT_EQ(dialogs.unanswered(), 0);
  // No task row remains either, so the activity and its posting are stored together or not at all.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Tasks")).toInt(), 0);
  EXPECT_EQ(postings(), 0);
}

}  // namespace
