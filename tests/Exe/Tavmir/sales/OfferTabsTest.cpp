// The offer editor's other tabs on a logged-on session: the refresh timer reads only the
// tab in front, for the offer shown; the partners over their join, written by the link
// editor; the open activities, told apart by their users' numbers; the history report;
// the status history, newest first.
#include "ActivitiesFace.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DocumentsFace.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RegisterCustomers.h"
#include "RegisterSales.h"
#include "ReportsFace.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Tilbud.h"
#include "WindowFixture.h"
#include "frmCustLink.h"
#include "modFormUtil.h"
#include "modPersistenceUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Stands in for the activity editor: records "<member>(<args>)".
class ActivityStandIn : public QWidget {
  Q_OBJECT
 public:
  explicit ActivityStandIn(QStringList* calls) : calls_(calls) {}
  // The two flags are written as 1 or 0. A concluded activity therefore records
  // "Display(<task>,1,0)" and an opened one "Display(<task>,0,0)", the strings the activity cases
  // compare against.
  Q_INVOKABLE void Display(const QVariant& task, bool conclusion, bool now) {
    *calls_ << QStringLiteral("Display(%1,%2,%3)").arg(task.toString()).arg(conclusion).arg(now);
  }
  // Records the task number of the set's current row, or "-" when the set is null. This lets the
  // history test check which row was handed to the editor.
  Q_INVOKABLE void DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& set) {
    *calls_ << QStringLiteral("DisplayHistorySet(%1)")
                   .arg(set ? set->Fields(QStringLiteral("task_nummer")).Value().toString() : QStringLiteral("-"));
  }
  // A null set is recorded as "-" and any other set as "set". Booleans and ints are written as
  // numbers, so the new-activity test can compare the whole call as one string.
  Q_INVOKABLE void DisplayNew(const std::shared_ptr<Jet::Recordset>& set, const QVariant& customer,
                              const QVariant& attachedTo, int type, int attachment, int user, const QVariant& date) {
    *calls_ << QStringLiteral("DisplayNew(%1,%2,%3,%4,%5,%6,%7)")
                   .arg(set ? QStringLiteral("set") : QStringLiteral("-"), customer.toString(), attachedTo.toString())
                   .arg(type)
                   .arg(attachment)
                   .arg(user)
                   .arg(date.toString());
  }

 private:
  QStringList* calls_;
};

// The customers' and reports' faces, recording what the offer asks of them.
class RecordingCustomers : public CustomersFace {
 public:
  // Borrows the test's local list. TearDown uninstalls this face so it never outlives that list.
  explicit RecordingCustomers(QStringList* calls) : calls_(calls) {}
  // Each call records a prefix and the number passed, such as "card:<customer>", so the order of
  // clicks shows up as the order of entries.
  void ShowCustomerCard(const Vb::Variant& customer) override { *calls_ << "card:" + customer.toString(); }
  void ShowContact(const Vb::Variant& contact) override { *calls_ << "contact:" + contact.toString(); }
  // The recordset is ignored. Only the offer and the newLink flag (as 1 or 0) are recorded, so
  // editing the existing links of offer 12 gives "links:12:0".
  void EditOfferPartners(const std::shared_ptr<Jet::Recordset>&, const Vb::Variant& offer, bool newLink) override {
    *calls_ << QStringLiteral("links:%1:%2").arg(offer.toString()).arg(newLink);
  }

 private:
  QStringList* calls_;
};

class RecordingReports : public ReportsFace {
 public:
  explicit RecordingReports(QStringList* calls) : calls_(calls) {}
  // Records the report number and the selection formula joined by ":"; the third argument is
  // dropped.
  void DisplayStandardReport(int reportNo, const QString& formula, const QString&) override {
    *calls_ << QStringLiteral("%1:%2").arg(reportNo).arg(formula);
  }

 private:
  QStringList* calls_;
};

class RecordingDocuments : public DocumentsFace {
 public:
  explicit RecordingDocuments(QStringList* calls) : calls_(calls) {}
  // A null case number is written as "-", so it can be told apart from an empty one.
  void NewDocument(int customer, int userNo, bool attach, const QVariant& offer, const QVariant& caseNo) override {
    *calls_ << QStringLiteral("new:%1:%2:%3:%4:%5")
                   .arg(customer)
                   .arg(userNo)
                   .arg(attach)
                   .arg(offer.toString(), caseNo.isNull() ? QStringLiteral("-") : caseNo.toString());
  }
  // An empty attachment or user leaves nothing between the colons. That is why a document without
  // a user records as "open:Own.txt::0:".
  void OpenDocument(const QVariant& fileName, const QVariant& attachment, bool common,
                    const QVariant& documentUser) override {
    *calls_ << QStringLiteral("open:%1:%2:%3:%4")
                   .arg(fileName.toString(), attachment.toString())
                   .arg(common)
                   .arg(documentUser.toString());
  }

 private:
  QStringList* calls_;
};

// Record numbers of the two offers SetUp inserts. Both point at the first customer, so tests tell
// the offers apart only by these numbers.
constexpr int kOffer = 12;
constexpr int kOtherOffer = 13;

class OfferTabsTest : public WindowFixture {
 protected:
  void registerWindows() override {
    RegisterSales();
    FormRegistry::Register(QStringLiteral("frmActivity"), [this] { return new ActivityStandIn(&activityCalls); });
  }
  void SetUp() override {
    // The base setup runs first. The global context is then bound to the database and current user
    // before any rows are added through it.
    WindowFixture::SetUp();
    modVersionCheck::ReadDbVersion();
    NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
    // Only the first customer is referenced by the offers; the second serves as a partner or link
    // target in the tests.
    customerA = Rows::Customer(QStringLiteral("Havblik ApS")).add();
    customerB = Rows::Customer(QStringLiteral("Fjordlys A/S")).add();
    // Each offer's number text is built from its id, so offer 12 gets 'KQ0000012' and offer 13
    // gets 'KQ0000013'.
    for (int id : {kOffer, kOtherOffer})
      exec(QStringLiteral("INSERT INTO Tilbud (t_recordnummer, t_tilbudsnummer, t_navn, t_peger_til_kunde) VALUES "
                          "(%1, 'KQ00000%1', 'Offer %1', %2)")
               .arg(id)
               .arg(customerA));
  }
  // Tests install recording faces that point at lists local to the test. Installing null for each
  // face before the base teardown leaves none of them pointing at a destroyed list.
  void TearDown() override {
    Areas::InstallCustomers(nullptr);
    Areas::InstallReports(nullptr);
    Areas::InstallDocuments(nullptr);
    Areas::InstallSales(nullptr);
    NvtLib::globalContext().Bind(nullptr, 0);
    WindowFixture::TearDown();
  }
  // An activity of the user on the offer, "Call back" on 10 December 2026.
  static int addTask(int offer, int user, bool done) {
    return Rows::Activity(user).offer(offer).done(done).on(QDate(2026, 12, 10)).what(QStringLiteral("Call back")).add();
  }
  // The editor on the offer, its first reads done.
  Tilbud* editor(int offer = kOffer) {
    // Returns null when the registry's window is not a Tilbud; every caller asserts on that.
    auto* w = qobject_cast<Tilbud*>(FormRegistry::Load(QStringLiteral("Tilbud")));
    if (!w) return nullptr;
    w->Display(Vb::Variant(offer));
    // This tick performs the first reads before the hook is set. Reads and queries therefore
    // record only what the test's own actions cause.
    w->TimerTick();
    // Each read appends its tab, so a tab read twice appears twice. Only the last SQL of each tab
    // is kept.
    w->SetTabReadHook([this](int tab, const QString& sql) {
      reads << tab;
      queries[tab] = sql;
    });
    return w;
  }
  // Only changes the current index. The read happens later, on the timer or on an explicit
  // TimerTick.
  static void show(Tilbud* w, int tab) { child<QTabWidget>(w, "SSIndexTab1")->setCurrentIndex(tab); }
  static nvtRecordGrid* grid(Tilbud* w, const char* name) { return child<nvtRecordGrid>(w, name); }
  // The grid's shown rows, each as its cells' texts joined by "|".
  static QStringList rows(nvtRecordGrid* g) {
    QStringList out;
    const QAbstractItemModel* m = g->model();
    for (int r = 0; r < g->Rows(); ++r) {
      QStringList cells;
      for (int c = 0; c < m->columnCount(); ++c) cells << m->index(r, c).data().toString();
      out << cells.join(u'|');
    }
    return out;
  }

  int customerA = 0;
  int customerB = 0;
  // Tab of each read, in order; the timer tests compare it to a single-element list.
  QList<int> reads;
  QMap<int, QString> queries;
  QStringList activityCalls;
};

TEST_F(OfferTabsTest, ABurstOfTabClicksReadsOnlyTheTabInFrontOnce) {
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  // Three clicks in a row: none of them reads at once, and only the last one in front should be
  // read.
  show(w, Tilbud::TabPartners);
  show(w, Tilbud::TabActivities);
  show(w, Tilbud::TabHistory);
  EXPECT_TRUE(reads.isEmpty()) << "nothing is read while the clicks come";
  // QTRY_VERIFY spins the event loop until the timer stops, which lets the deferred read run.
  QTRY_VERIFY(!w->TimerActive());
  EXPECT_EQ(reads, QList<int>{Tilbud::TabHistory});

  // Another window's change reads the tab in front again, and only that one.
  reads.clear();
  // A change from elsewhere takes the same deferred path as a tab click.
  w->DataUpdated();
  QTRY_VERIFY(!w->TimerActive());
  EXPECT_EQ(reads, QList<int>{Tilbud::TabHistory});

  // A tab bound to the offer row reads nothing.
  reads.clear();
  show(w, 6);
  // Ticked directly, so the empty check does not depend on waiting for the timer.
  w->TimerTick();
  EXPECT_TRUE(reads.isEmpty());
}

TEST_F(OfferTabsTest, WithNoOfferShownEveryTabIsEmpty) {
  const int user = Session().CurrentUserNo;
  exec(QStringLiteral("INSERT INTO Customer_Offer_link (Offer_no, Customer_no) VALUES (%1, %2)")
           .arg(kOffer)
           .arg(customerB));
  // One open and one done activity. The activities tab and the history tab each count one of them,
  // which gives one row per grid for the offer.
  addTask(kOffer, user, false);
  addTask(kOffer, user, true);
  exec(QStringLiteral("INSERT INTO Offer_StatusHistory (OfferId, [User], Comment, [Date]) VALUES (%1, %2, 'x', "
                      "#12/10/2026 10:00#)")
           .arg(kOffer)
           .arg(user));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  const struct {
    int tab;
    const char* grid;
  } tabs[] = {{Tilbud::TabPartners, "grdPartners"},
              {Tilbud::TabActivities, "grdActivities"},
              {Tilbud::TabHistory, "grdHistory"},
              {Tilbud::TabStatus, "grdStatusHistory"}};
  // Every tab is brought to front and ticked, because the timer reads only the tab in front.
  for (const auto& t : tabs) {
    show(w, t.tab);
    w->TimerTick();
    EXPECT_EQ(grid(w, t.grid)->Rows(), 1) << t.grid << " of the offer";
  }
  // No offer with this number exists, so RecordID turns null.
  w->Display(Vb::Variant(999999));  // no such offer
  ASSERT_TRUE(w->RecordID().isNull());
  for (const auto& t : tabs) {
    show(w, t.tab);
    w->TimerTick();
    // The read is still issued, with an always-false condition. The grid thus ends with zero rows
    // instead of keeping the previous offer's row.
    EXPECT_TRUE(queries.value(t.tab).contains(QStringLiteral("(1=2)"))) << t.grid;
    EXPECT_EQ(grid(w, t.grid)->Rows(), 0) << t.grid << " with no offer";
  }
}

TEST_F(OfferTabsTest, ANewPartnerIsWrittenToTheOfferAndShownAtOnce) {
  RegisterCustomers();
  // The link type's number is assigned by the database, so it is read back later with MAX.
  exec(QStringLiteral("INSERT INTO Cust_Offer_Link_Types ([Type]) VALUES ('Supplier')"));
  // A partner on the other offer; the first grid check shows it does not leak into offer 12.
  exec(QStringLiteral("INSERT INTO Customer_Offer_link (Offer_no, Customer_no) VALUES (%1, %2)")
           .arg(kOtherOffer)
           .arg(customerA));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  show(w, Tilbud::TabPartners);
  w->TimerTick();
  EXPECT_EQ(grid(w, "grdPartners")->Rows(), 0) << "another offer's partner is not this one's";

  // The new-partner button opens the link editor, which the test then finds among the loaded
  // windows by name.
  QTest::mouseClick(child<QPushButton>(w, "cmdPartnerNew"), Qt::LeftButton);
  auto* links = qobject_cast<frmCustLink*>(FormRegistry::Loaded(QStringLiteral("frmCustLink")));
  ASSERT_NE(links, nullptr);
  EXPECT_EQ(links->LinkType(), frmCustLink::kOfferLinks);
  // The first row of the editor is given the second customer and the new link type.
  links->CustomerBox(0)->SetValue(customerB);
  links->TypeBox(0)->SetValue(value(QStringLiteral("SELECT MAX([Number]) FROM Cust_Offer_Link_Types")));
  // Ok must report success before the stored link is checked.
  ASSERT_TRUE(links->Ok());

  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link WHERE Offer_no = %1 AND Customer_no = %2")
                      .arg(kOffer)
                      .arg(customerB))
                .toInt(),
            1);
  // Two links in all: the other offer's link plus the new one.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Customer_Offer_link")).toInt(), 2);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kunder")).toInt(), 2) << "the looked-up customer is not written";
  // Cells are customer name, an empty contact and the type text. The grid shows the new link
  // without another tick.
  EXPECT_EQ(rows(grid(w, "grdPartners")), QStringList{QStringLiteral("Fjordlys A/S||Supplier")});
}

TEST_F(OfferTabsTest, APartnerRowOpensItsCustomerContactOrLinks) {
  QStringList calls;
  Areas::InstallCustomers(std::make_unique<RecordingCustomers>(&calls));
  exec(
      QStringLiteral("INSERT INTO Kontakt (Kontakt_navn, Kontakt_Kundenummer) VALUES ('Ida Berg', %1)").arg(customerB));
  // The contact's number is assigned by the database and read back with MAX.
  const int contact = value(QStringLiteral("SELECT MAX(Kontakt_nummer) FROM Kontakt")).toInt();
  exec(QStringLiteral("INSERT INTO Customer_Offer_link (Offer_no, Customer_no, Contact_no) VALUES (%1, %2, %3)")
           .arg(kOffer)
           .arg(customerB)
           .arg(contact));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  show(w, Tilbud::TabPartners);
  w->TimerTick();
  // Clicking three columns of the same row gives card, contact and link editor, in that order. The
  // link editor gets newLink 0 because it edits the existing links.
  for (const char* column : {"Firma_Firmanavn_1", "Kontakt_navn", "LinkTypeText"})
    w->TabRowClick(Tilbud::TabPartners, QString::fromLatin1(column));
  EXPECT_EQ(calls, (QStringList{QStringLiteral("card:%1").arg(customerB), QStringLiteral("contact:%1").arg(contact),
                                QStringLiteral("links:%1:0").arg(kOffer)}));

  // A right click on the partners beeps; nothing is exported.
  nvtRecordGrid* g = grid(w, "grdPartners");
  // The grid must be shown so visualRect gives a real position for the click.
  g->show();
  // Right click at the centre of the first cell of the first row.
  QTest::mouseClick(g->viewport(), Qt::RightButton, {}, g->visualRect(g->model()->index(0, 0)).center());
  EXPECT_EQ(dialogs.beeps(), 1);
  // Zero unanswered dialogs means the beep came without any message box left pending.
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// A row the partner grid writes belongs to the offer shown; Enter, and any key in the link
// type column, never reach a cell.
TEST_F(OfferTabsTest, APartnerRowWrittenByTheGridBelongsToTheOfferAndKeysAreSwallowed) {
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  show(w, Tilbud::TabPartners);
  w->TimerTick();
  nvtRecordGrid* g = grid(w, "grdPartners");
  // The grid's recordset is reached through its data control so a row can be added without the
  // link editor.
  const auto set = child<Controls::DataControl>(w, "datPartners")->Recordset();
  ASSERT_NE(set, nullptr);
  set->AddNew();
  // Only the owner is set. The offer number must come from the grid's BeforeUpdate handler, which
  // runs before Update writes the row.
  set->Fields(QStringLiteral("Owner")).SetValue(customerB);
  bool cancel = false;
  emit g->BeforeUpdate(cancel);
  set->Update();
  // The join of offer and customer numbers must equal "12|<second customer>". The table holds only
  // this row, since the test added no other link.
  EXPECT_EQ(value(QStringLiteral("SELECT Offer_no & '|' & Customer_no FROM Customer_Offer_link")).toString(),
            QStringLiteral("%1|%2").arg(kOffer).arg(customerB));

  const struct {
    const char* column;
    int key;
    int passed;
  } keys[] = {{"Firma_Firmanavn_1", 13, 0}, {"Firma_Firmanavn_1", 'a', 'a'}, {"LinkTypeText", 'a', 0}};
  for (const auto& k : keys) {
    int key = k.key;
    emit g->KeyPress(g->ColumnIndex(QString::fromLatin1(k.column)), key);
    EXPECT_EQ(key, k.passed) << k.column << " " << k.key;
  }
}

// Two users of one name: whose activity it is goes by the user's number.
TEST_F(OfferTabsTest, AnActivityIsConcludedOnlyByItsOwnUserAndOpenedByOthersOnlyWithTheRight) {
  const int first = Rows::User(QStringLiteral("JH")).name(QStringLiteral("Jens Hansen")).add();
  const int second = Rows::User(QStringLiteral("JH2")).name(QStringLiteral("Jens Hansen")).add();
  // The activity belongs to the first user; every case clicks this same row.
  const int firsts = addTask(kOffer, first, false);
  const struct Case {
    const char* name;
    int user;
    bool mayEditOthers;
    const char* column;
    QString call;     // the activity editor's call, "" for none
    QString message;  // a part of the message shown, "" for none
  } cases[] = {
      {"the owner concludes", first, false, "OK", QStringLiteral("Display(%1,1,0)").arg(firsts), {}},
      {"the owner opens", first, false, "Task_Dato", QStringLiteral("Display(%1,0,0)").arg(firsts), {}},
      {"a namesake may not conclude", second, true, "OK", {}, QStringLiteral("only complete your own")},
      {"a namesake with the right opens", second, true, "Task_Dato", QStringLiteral("Display(%1,0,0)").arg(firsts), {}},
      {"a namesake without the right", second, false, "task_fuld_tekst", {}, QStringLiteral("another user")},
  };
  // Each case sets the user in both the database context and the session, then loads a fresh
  // editor, so the row's owner check sees that case's user.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DatabaseContext::instance().SetCurrentUserNo(c.user);
    Session().CurrentUserNo = c.user;
    Session().CurrentUserName = QStringLiteral("Jens Hansen");
    Session().UserMayEditOthers = c.mayEditOthers;
    Tilbud* w = editor();
    ASSERT_NE(w, nullptr);
    show(w, Tilbud::TabActivities);
    w->TimerTick();
    activityCalls.clear();
    // An expected box is answered with Ok. Zero unanswered afterwards shows every expected box
    // appeared.
    if (!c.message.isEmpty()) dialogs.expectMessageBox(Desktop::MsgResult::Ok, c.message);
    w->TabRowClick(Tilbud::TabActivities, QString::fromLatin1(c.column));
    // The "OK" column concludes (second flag 1) and other columns open (0). The cases with a
    // message expect no call at all.
    EXPECT_EQ(activityCalls, c.call.isEmpty() ? QStringList() : QStringList{c.call});
    EXPECT_EQ(dialogs.unanswered(), 0);
  }
}

TEST_F(OfferTabsTest, ANewActivityIsAttachedToTheOfferWithTheUsersActivityType) {
  const int user = Session().CurrentUserNo;
  // Saves the user's "Acttype" setting as 2; the new activity's type must come from it.
  modPersistenceUtil::SaveUserSetting(QString::number(user), QStringLiteral("Acttype"), QStringLiteral("2"));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  show(w, Tilbud::TabActivities);
  w->TimerTick();
  QTest::mouseClick(child<QPushButton>(w, "cmdActivityNew"), Qt::LeftButton);
  // The expected call has no set, the offer's customer, the offer number and type 2, with the
  // remaining arguments traced as 3, 0 and 0.
  EXPECT_EQ(activityCalls, QStringList{QStringLiteral("DisplayNew(-,%1,%2,2,3,0,0)").arg(customerA).arg(kOffer)});
}

TEST_F(OfferTabsTest, TheHistoryOpensInTheEditorAndPrintsTheOffersDoneActivities) {
  const int user = Session().CurrentUserNo;
  addTask(kOffer, user, false);
  const int done = addTask(kOffer, user, true);
  QStringList reports;
  Areas::InstallReports(std::make_unique<RecordingReports>(&reports));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  show(w, Tilbud::TabHistory);
  w->TimerTick();
  // The open activity is left out, so only the done one is listed.
  EXPECT_EQ(grid(w, "grdHistory")->Rows(), 1) << "only the done activity";
  // A click hands the row's set to the editor, whose current row must be the done task.
  w->TabRowClick(Tilbud::TabHistory, QStringLiteral("Task_Dato"));
  EXPECT_EQ(activityCalls, QStringList{QStringLiteral("DisplayHistorySet(%1)").arg(done)});

  QTest::mouseClick(child<QPushButton>(w, "cmdReport"), Qt::LeftButton);
  // Report 2, selecting the tasks of offer 12 that are done; the 12 is kOffer.
  EXPECT_EQ(reports,
            QStringList{QString::fromUtf8("2:(({tasks.task_offernumber}=12) and ({tasks.task_udført}=true))")});

  // The developer's road prints nothing from here.
  makeDeveloperUser();
  reports.clear();
  QTest::mouseClick(child<QPushButton>(w, "cmdReport"), Qt::LeftButton);
  EXPECT_TRUE(reports.isEmpty());
}

TEST_F(OfferTabsTest, TheStatusHistoryListsTheNewestChangeFirstWithItsUsersName) {
  const int user = Rows::User(QStringLiteral("AH")).name(QStringLiteral("Anne Holm")).add();
  // Two changes identical except for the time and comment, so only the order can tell them apart.
  for (const char* at : {"10:00", "11:00"})
    exec(
        QStringLiteral("INSERT INTO Offer_StatusHistory (OfferId, [User], Comment, StatusChangedFrom, StatusChangedTo, "
                       "[Date]) VALUES (%1, %2, 'at %3', 'Sent', 'Won', #12/10/2026 %3#)")
            .arg(kOffer)
            .arg(user)
            .arg(QString::fromLatin1(at)));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  show(w, Tilbud::TabStatus);
  w->TimerTick();
  const QStringList shown = rows(grid(w, "grdStatusHistory"));
  ASSERT_EQ(shown.size(), 2);
  // Only the row endings are compared, leaving the leading cells out. The 11:00 change shown first
  // proves newest-first order.
  EXPECT_TRUE(shown[0].endsWith(QStringLiteral("|Anne Holm|at 11:00|Sent|Won"))) << shown[0].toStdString();
  EXPECT_TRUE(shown[1].endsWith(QStringLiteral("|Anne Holm|at 10:00|Sent|Won"))) << shown[1].toStdString();
}

// An offer's documents carry its follow-up user; an offer without one still lists its own,
// and a list that cannot be read shows nothing of the offer before.
TEST_F(OfferTabsTest, TheDocumentsTabShowsOnlyTheOfferShownsDocuments) {
  const int user = Session().CurrentUserNo;
  // Only offer 12 gets a follow-up user; offer 13 keeps none.
  exec(QStringLiteral("UPDATE Tilbud SET t_Følges_op_af = %1 WHERE t_recordnummer = %2").arg(user).arg(kOffer));
  for (const char* file : {"Letter.txt", "Prices.txt"})
    exec(QStringLiteral("INSERT INTO tilbudsdokumenter (td_tilbudsnummer, td_filnavn, td_user, td_common, td_dato) "
                        "VALUES (%1, '%2', %3, True, #12/01/2026#)")
             .arg(kOffer)
             .arg(QString::fromLatin1(file))
             .arg(user));
  // Offer 13's own document has no user and is not common.
  exec(QStringLiteral("INSERT INTO tilbudsdokumenter (td_tilbudsnummer, td_filnavn, td_common, td_dato) VALUES (%1, "
                      "'Own.txt', False, #12/02/2026#)")
           .arg(kOtherOffer));
  QStringList calls;
  Areas::InstallDocuments(std::make_unique<RecordingDocuments>(&calls));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  show(w, Tilbud::TabDocuments);
  w->TimerTick();
  nvtRecordGrid* documents = grid(w, "grdDocuments");
  EXPECT_EQ(documents->Rows(), 2);
  // The first row opens Letter.txt with an empty attachment, common as 1 and the offer's user.
  w->TabRowClick(Tilbud::TabDocuments, QStringLiteral("td_dato"));
  EXPECT_EQ(calls, QStringList{QStringLiteral("open:Letter.txt::1:%1").arg(user)});

  // Showing another offer and ticking rereads the tab in front.
  w->Display(Vb::Variant(kOtherOffer));  // no follow-up user
  w->TimerTick();
  EXPECT_EQ(documents->Rows(), 1);
  calls.clear();
  w->TabRowClick(Tilbud::TabDocuments, QStringLiteral("td_dato"));
  // With no user on the row, the recorded user field is empty.
  EXPECT_EQ(calls, QStringList{QStringLiteral("open:Own.txt::0:")});

  w->Display(Vb::Variant(kOffer));
  w->TimerTick();
  ASSERT_EQ(documents->Rows(), 2);
  // Dropping the table makes the next read fail. The grid must still be emptied instead of keeping
  // offer 12's two rows.
  exec(QStringLiteral("DROP TABLE tilbudsdokumenter"));
  w->Display(Vb::Variant(kOtherOffer));
  w->TimerTick();
  EXPECT_EQ(documents->Rows(), 0) << "nothing of the offer before";
}

TEST_F(OfferTabsTest, ANewDocumentIsForTheStoredOfferOnly) {
  QStringList calls;
  Areas::InstallDocuments(std::make_unique<RecordingDocuments>(&calls));
  Tilbud* w = editor();
  ASSERT_NE(w, nullptr);
  // Offer count before adding, compared afterwards to show nothing was stored.
  const int offers = value(QStringLiteral("SELECT COUNT(*) FROM Tilbud")).toInt();
  // Starts a new, unsaved offer for the first customer; NewOfferDocument must then neither call
  // the documents face nor store the offer.
  w->DisplayAddNew(Vb::Variant(customerA));
  w->NewOfferDocument(false);
  EXPECT_TRUE(calls.isEmpty()) << "nothing while the offer is being added";
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Tilbud")).toInt(), offers);
}

TEST_F(OfferTabsTest, OnlyAnAdministratorDeletesDocuments) {
  // Both roles run in one test, each on a freshly loaded window, since the button's state is
  // checked right after load.
  for (const bool admin : {true, false}) {
    Session().UserIsAdministrator = admin;
    Session().UserIsBuiltinAdmin = admin;
    auto* w = qobject_cast<Tilbud*>(FormRegistry::Load(QStringLiteral("Tilbud")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(child<QPushButton>(w, "cmdDocumentDelete")->isEnabled(), admin);
    modFormUtil::UnloadForm(w);
    // Delivers the deferred deletion so the unloaded form is really gone before the next load, as
    // the following assertion checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(FormRegistry::Loaded(QStringLiteral("Tilbud")), nullptr);
  }
}

}  // namespace

#include "OfferTabsTest.moc"
