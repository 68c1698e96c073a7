// The customer card on a logged-on session with the main window: the pages
// with no customer, the lazy refresh (counted through the page-read hook, the
// timer driven by hand), DataUpdated, the quick search, the rights on another
// user's activities, setup mode of the program buttons, and the roads that
// open the card (the search's result list, the tool bar and menu, the standard
// list's customer column). Windows of other areas are stand-ins that record
// their calls.
#include "Changes.h"
#include "ControlSupport.h"
#include "CustomersTestSupport.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DeveloperReports.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MDIForm1.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Translator.h"
#include "kontaktform.h"
#include "modConfig.h"
#include "modFormUtil.h"
#include "modMailMerge.h"
#include "nvtRecordGrid.h"
#include "skres.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

// Stands in for a window of another area: records "<form>.<member>(<args>)".
class RecordingWindow : public QWidget {
  Q_OBJECT
 public:
  RecordingWindow(QString name, QStringList* calls) : name_(std::move(name)), calls_(calls) {}
  // The two flags come out as 1 and 0, so a call with (id, true, false) records
  // "frmActivity.Display(<id>,1,0)", as the activity test expects.
  Q_INVOKABLE void Display(int id, bool conclusion, bool now) {
    *calls_ << QStringLiteral("%1.Display(%2,%3,%4)").arg(name_).arg(id).arg(conclusion).arg(now);
  }
  // The one-argument overload serves the program-button definitions, e.g.
  // "frmProgButtons.Display(5)".
  Q_INVOKABLE void Display(int i) { *calls_ << QStringLiteral("%1.Display(%2)").arg(name_).arg(i); }
  // Only the history flag is recorded, not the set, so a row click on the activities page shows as
  // "frmActivity.DisplaySet(0)".
  Q_INVOKABLE void DisplaySet(std::shared_ptr<Jet::Recordset>, bool history) {
    *calls_ << QStringLiteral("%1.DisplaySet(%2)").arg(name_).arg(history);
  }

 private:
  QString name_;
  QStringList* calls_;
};

class KontaktformTest : public CustomersWindowFixture {
 protected:
  void SetUp() override {
    // Language 2 gives the Danish texts that the expected messages are matched against, e.g. "ikke
    // valgt nogen kunde".
    setUpCustomers(2);
    for (const char* name : {"frmActivity", "frmProgButtons"}) {
      const QString form = QString::fromLatin1(name);
      FormRegistry::Register(form, [this, form] { return new RecordingWindow(form, &calls); });
    }
    // In name order these are the three positions the card pages through. Only the first two match
    // the search "han*", despite their different case.
    for (const char* name : {"Hansen A/S", "hansen og søn", "Jensen"})
      customers << Rows::Customer(QString::fromUtf8(name)).salesperson(1).add();  // user 1 sells to them
  }
  static kontaktform* loaded() {
    // Only looks the card up: it gives null once the card is unloaded, while card() loads one when
    // needed.
    return qobject_cast<kontaktform*>(FormRegistry::Loaded(QStringLiteral("kontaktform")));
  }
  kontaktform* card() { return qobject_cast<kontaktform*>(FormRegistry::Load(QStringLiteral("kontaktform"))); }
  // The pages read, as "<page>" each time one is read.
  void count(kontaktform* w) {
    // Each read appends its page, and the map keeps only the latest SQL per page. So a page read
    // twice still has one query entry.
    w->SetPageReadHook([this](int page, const QString& sql) {
      reads << page;
      queries[page] = sql;
    });
  }
  static void showPage(kontaktform* w, int page) {
    // Choosing a tab does not read it by itself; the next TimerTick does, if the page is dirty.
    child<QTabWidget>(w, QStringLiteral("SSIndexTab1"))->setCurrentIndex(page);
  }
  static QString name(kontaktform* w) { return child<QLineEdit>(w, QStringLiteral("txt_0"))->text(); }

  // The customers' keys in the order they were added: 0 is "Hansen A/S", 1 is "hansen og søn", 2
  // is "Jensen".
  QList<int> customers;
  QStringList calls;
  QList<int> reads;
  QMap<int, QString> queries;
};

TEST_F(KontaktformTest, WithNoCustomerEveryPageIsEmptyAndTheCustomerControlsAreOff) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  count(w);
  // No customer has this key, so the card holds an empty set and a null RecordID.
  w->Display(Vb::Variant(999999));  // no such customer: an empty set
  EXPECT_TRUE(w->RecordID().isNull());
  // The first tick after a Display only counts the set; each later tick reads the shown page.
  w->TimerTick();  // the count
  for (int page = 0; page < kontaktform::GridPages; ++page) {
    showPage(w, page);
    w->TimerTick();
    // The always-false condition makes every page query return no rows. It must reach both the
    // stored query and the SQL the hook saw.
    EXPECT_TRUE(w->PageQuery(page).contains(QStringLiteral(" (1=2) "))) << page;
    EXPECT_TRUE(queries.value(page).contains(QStringLiteral(" (1=2) "))) << page << " was read with that query";
    EXPECT_EQ(child<nvtRecordGrid>(w, QStringLiteral("grd_%1").arg(page))->Rows(), 0) << page;
    // Not every page has a new button; pages without one are skipped.
    if (auto* b = w->findChild<QPushButton*>(QStringLiteral("cmdAddNew_%1").arg(page))) {
      EXPECT_FALSE(b->isEnabled()) << "new button of page " << page;
    }
  }
  for (const char* name : {"cmdNotes", "cmdReport", "cmdEdit", "Data1", "fltUser"})
    EXPECT_FALSE(child<QWidget>(w, QString::fromLatin1(name))->isEnabled()) << name;

  // An action that needs a customer says so and opens nothing.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("ikke valgt nogen kunde"));
  // The button is disabled, so the click does nothing. The expected message can only come from
  // RequireCustomerSelected below, which returns false.
  QTest::mouseClick(child<QPushButton>(w, QStringLiteral("cmdAddNew_1")), Qt::LeftButton);  // disabled: nothing
  EXPECT_FALSE(w->RequireCustomerSelected());
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(calls.isEmpty());

  // A customer turns them on; its own pages hold its key.
  w->Display(Vb::Variant(customers[0]));
  // Two ticks: one to count the new set, one to read the shown page.
  w->TimerTick();
  w->TimerTick();
  for (const char* name : {"cmdNotes", "cmdReport", "cmdEdit", "Data1", "fltUser"})
    EXPECT_TRUE(child<QWidget>(w, QString::fromLatin1(name))->isEnabled()) << name;
  // Page 1 lists tasks filtered on the shown customer's key.
  EXPECT_TRUE(w->PageQuery(1).contains(QStringLiteral(" (tasks.task_kundenummer=%1) ").arg(customers[0])));
}

// The pages' rows go to their grids by column name and to the windows opened on them (an offer
// row to the offer editor): a column named twice in a statement comes out qualified
// ("Tilbud.t_navn"), and a name looked up plainly then finds nothing.
TEST_F(KontaktformTest, EveryPageNamesEachColumnOnce) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  auto* linked = child<QRadioButton>(w, QStringLiteral("optOffer_1"));
  // Both states of the offer option are checked, since the page queries may be built differently
  // for each.
  for (const bool offersLinked : {false, true}) {
    linked->setChecked(offersLinked);
    // The other button of the pair is set to the opposite, so each pass has exactly one of them
    // checked.
    child<QRadioButton>(w, QStringLiteral("optOffer_0"))->setChecked(!offersLinked);
    for (int page = 0; page < kontaktform::GridPages; ++page) {
      const QString sql = w->PageQuery(page);
      if (sql.isEmpty()) continue;
      // Each statement is run straight on the test database; only the returned column names matter
      // here.
      auto rs = db()->OpenRecordset(sql, Jet::dbOpenSnapshot);
      for (int i = 0; i < rs->FieldCount(); ++i)
        EXPECT_FALSE(rs->Fields(i).Name().contains(u'.'))
            << "page " << page << ": " << rs->Fields(i).Name().toStdString();
    }
  }
}

TEST_F(KontaktformTest, APageIsReadOnlyWhenShownAndOnceAfterEachMove) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  // The hook is set after Display, so only what the ticks read is counted.
  count(w);
  w->TimerTick();  // the count of the new set
  EXPECT_TRUE(reads.isEmpty()) << "the first tick only counts";
  w->TimerTick();
  // Page 0 is the tab shown at first, so it alone is read.
  EXPECT_EQ(reads, QList<int>{0}) << "only the page shown";
  EXPECT_FALSE(w->TimerActive()) << "nothing more to do";

  // Showing page 1 reads it. Going back to page 0 reads nothing because it was read since the
  // move, and showing page 1 again reads nothing either.
  showPage(w, 1);
  w->TimerTick();
  showPage(w, 0);
  w->TimerTick();
  showPage(w, 1);
  w->TimerTick();
  EXPECT_EQ(reads, (QList<int>{0, 1})) << "pages read since the move are not read again";

  // A move marks every page; the shown one is read again, once.
  reads.clear();
  // Moving to the next customer marks every page, including those beyond the grid pages.
  child<Controls::DataControl>(w, QStringLiteral("Data1"))->MoveNext();
  for (int p = 0; p < kontaktform::PageCount; ++p) EXPECT_TRUE(w->Dirty(p)) << p;
  w->TimerTick();
  w->TimerTick();
  // Page 1 is still the shown tab, so it is the only page read after the move.
  EXPECT_EQ(reads, QList<int>{1});
  EXPECT_TRUE(w->Dirty(0)) << "a page not shown waits";
}

TEST_F(KontaktformTest, NothingOfTheCustomerBeforeStaysInSightOnTheNext) {
  // The first customer has a target group, an own-table value, a salesperson and a contact person.
  execute(QStringLiteral("INSERT INTO kundekategorier (kategori_text) VALUES ('Grossist')"));
  execute(QStringLiteral("INSERT INTO egen_tabel (egen_tekst) VALUES ('Guld')"));
  execute(QStringLiteral("UPDATE Kunder SET Firma_kategori = %1, peger_egen_tabel = %2, Firma_Peger_til_sælger = %3 "
                         "WHERE Firma_Nummer = %4")
              .arg(value(QStringLiteral("SELECT MAX(kategori_nummer) FROM kundekategorier")).toInt())
              .arg(value(QStringLiteral("SELECT MAX(egen_recordnummer) FROM egen_tabel")).toInt())
              .arg(Session().CurrentUserNo)
              .arg(customers[0]));
  // The third customer has no salesperson, so its salesperson box must end up empty rather than
  // keep the first customer's.
  execute(QStringLiteral("UPDATE Kunder SET Firma_Peger_til_sælger = Null WHERE Firma_Nummer = %1").arg(customers[2]));
  Rows::Contact(QStringLiteral("Anne Hansen"), customers[0]).add();

  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  w->TimerTick();
  w->TimerTick();
  auto* g = child<nvtRecordGrid>(w, QStringLiteral("grd_0"));
  ASSERT_EQ(g->Rows(), 1);
  // The first row's centre in grid coordinates. It is kept so the same spot can be clicked later,
  // when the grid belongs to another customer.
  const QPoint firstRow = g->visualRect(g->model()->index(0, 0)).center() + g->viewport()->pos();
  const int mailStop = g->ColumnIndex(QStringLiteral("Kontakt_MailStop"));
  // The mail-stop flag is shown as a check state, with no text in the cell.
  EXPECT_EQ(g->model()->index(0, mailStop).data().toString(), QString()) << "a tick, not \"False\"";
  EXPECT_EQ(g->model()->index(0, mailStop).data(Qt::CheckStateRole).toInt(), static_cast<int>(Qt::Unchecked));
  // These boxes must be filled for the first customer, or the emptiness checked below would prove
  // nothing.
  for (const char* box : {"Text5", "Text19", "Text16"})
    ASSERT_FALSE(child<QLineEdit>(w, QString::fromLatin1(box))->text().isEmpty()) << box;

  // Another customer, before any tick: the boxes and the page are empty, and a click opens nothing.
  w->Display(Vb::Variant(customers[2]));
  EXPECT_EQ(name(w), QStringLiteral("Jensen"));
  for (const char* box : {"Text4", "Text5", "Text19", "Text16"})
    EXPECT_EQ(child<QLineEdit>(w, QString::fromLatin1(box))->text(), QString()) << box;
  EXPECT_EQ(g->Rows(), 0) << "no contact person of the customer before";
  // The click lands where the earlier contact row was. With the grid empty it must not open that
  // contact in the editor.
  emit g->MouseUp(Qt::LeftButton, 0, firstRow.x(), firstRow.y());
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("kontaktk")), nullptr) << "no contact editor opened";

  // A re-read of the same customer keeps its page until it is read again.
  w->Display(Vb::Variant(customers[0]));
  w->TimerTick();
  w->TimerTick();
  ASSERT_EQ(g->Rows(), 1);
  // A null key marks the pages, but the grid keeps its rows until the page is read again.
  w->DataUpdated(Vb::Variant::null());
  EXPECT_EQ(g->Rows(), 1);
  EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("Text5"))->text(), QStringLiteral("Grossist"));
}

// Another window's save of something of the shown customer: the card reads its customer again once
// the save is committed; a save of another customer's leaves it as it is, and a card that is gone
// hears nothing.
TEST_F(KontaktformTest, TheCardFollowsWhatIsStoredForItsCustomer) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  ASSERT_EQ(name(w), QStringLiteral("Hansen A/S"));
  const auto renamedElsewhere = [this](int customer, const char* to) {
    // Writes straight to the table without any announcement, so the card can only show the new
    // name by reading the row again.
    execute(QStringLiteral("UPDATE Kunder SET Firma_Firmanavn_1 = '%1' WHERE Firma_Nummer = %2")
                .arg(QString::fromUtf8(to))
                .arg(customer));
  };
  // Announce is called inside an open transaction and only then committed; the block below shows
  // that the card waits for the commit.
  const auto saved = [](Changes::Record record, int customer) {
    Jet::Transaction tx(*db());
    Changes::Announce(record, 7, CustomerNo(customer));
    tx.Commit();
  };

  renamedElsewhere(customers[0], "Hansen & Co");
  saved(Changes::Record::Activity, customers[2]);
  EXPECT_EQ(name(w), QStringLiteral("Hansen A/S")) << "another customer's activity";
  {
    Jet::Transaction tx(*db());
    Changes::Announce(Changes::Record::Offer, 9, CustomerNo(customers[0]));
    EXPECT_EQ(name(w), QStringLiteral("Hansen A/S")) << "not before the commit";
  }
  EXPECT_EQ(name(w), QStringLiteral("Hansen A/S")) << "nothing of work that rolled back";
  saved(Changes::Record::Offer, customers[0]);
  EXPECT_EQ(name(w), QStringLiteral("Hansen & Co"));

  // Each kind of record the card shows.
  const char* names[] = {"Hansen 1", "Hansen 2", "Hansen 3", "Hansen 4", "Hansen 5", "Hansen 6", "Hansen 7"};
  int i = 0;
  for (Changes::Record record :
       {Changes::Record::Customer, Changes::Record::Contact, Changes::Record::Activity, Changes::Record::Case,
        Changes::Record::Document, Changes::Record::Project, Changes::Record::Participant}) {
    renamedElsewhere(customers[0], names[i]);
    saved(record, customers[0]);
    EXPECT_EQ(name(w), QString::fromUtf8(names[i])) << static_cast<int>(record);
    ++i;
  }
  // New customer codes name no customer: every card reads its customer again.
  renamedElsewhere(customers[0], "Hansen A/S");
  // Announced outside any transaction and with no customer key, yet the card still reads its
  // customer again.
  Changes::Announce(Changes::Record::CustomerCodes);
  EXPECT_EQ(name(w), QStringLiteral("Hansen A/S"));

  // Closing the outer frame unloads the card. The last save then checks that an announcement with
  // no card loaded goes through.
  EXPECT_TRUE(modFormUtil::OuterWindow(w)->close());
  settle();
  ASSERT_EQ(loaded(), nullptr);
  saved(Changes::Record::Activity, customers[0]);  // no card to call
}

TEST_F(KontaktformTest, ClosedThroughItsFrameTheCardReadsTheSwitchesAnewWhenItOpensAgain) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  auto* tabs = child<QTabWidget>(w, QStringLiteral("SSIndexTab1"));
  // Tab 4 holds projects; it is hidden while the projects switch is off, and the switch is turned
  // on only after the card has loaded.
  ASSERT_FALSE(tabs->isTabVisible(4)) << "projects are off";
  modConfig::SetConfigSwitch(tcfgEnableProjects, true);

  // The cancel button only hides the card.
  QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Command3D2")), Qt::LeftButton);
  settle();
  ASSERT_EQ(loaded(), w);
  EXPECT_TRUE(modFormUtil::OuterWindow(w)->isHidden());

  w->Display(Vb::Variant(customers[0]));
  // Closing the frame unloads the card, so the next card() builds a new one that reads the switch
  // again.
  EXPECT_TRUE(modFormUtil::OuterWindow(w)->close());
  settle();
  EXPECT_EQ(loaded(), nullptr) << "unloaded, frame and all";
  w = card();
  w->Display(Vb::Variant(customers[0]));
  EXPECT_TRUE(child<QTabWidget>(w, QStringLiteral("SSIndexTab1"))->isTabVisible(4));
}

TEST_F(KontaktformTest, ALanguageSwitchTranslatesTheHeadingsAndKeepsThePositionInTheCaption) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  w->TimerTick();
  w->TimerTick();
  auto* people = child<nvtRecordGrid>(w, QStringLiteral("grd_0"));
  auto* links = child<nvtRecordGrid>(w, QStringLiteral("grd_8"));
  ASSERT_EQ(people->Columns(0)->Caption(), QStringLiteral("Kontaktperson"));
  // The caption shows the position in the set of all three customers, then the customer's name.
  ASSERT_EQ(w->windowTitle(), QStringLiteral("Kunder [1 / 3] - Hansen A/S"));

  // Switching to English and running the main window's translation tick updates open windows.
  // processEvents lets any queued updates land before the checks.
  NvtLib::translator().SetLanguageID(1);
  main().TranslationTick();
  QCoreApplication::processEvents();
  EXPECT_EQ(people->Columns(0)->Caption(), QStringLiteral("Contact person"));
  EXPECT_EQ(people->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Contact person"));
  // Columns can also be found by field name; this grid's company-name heading must be translated
  // too.
  EXPECT_EQ(links->Columns(QStringLiteral("Firma_Firmanavn_1"))->Caption(), QStringLiteral("Company name"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Customers [1 / 3] - Hansen A/S"));
  // The main window's menu is translated in the same pass; the system-language item names its text
  // keys.
  auto* system = main().findChild<QAction*>(QStringLiteral("mnuLanguageSystem"));
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->text(), QStringLiteral("System (text keys)"));
}

TEST_F(KontaktformTest, DataUpdatedRereadsOnlyForTheShownCustomerOrNone) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  w->TimerTick();
  w->TimerTick();
  // The table changes behind the card's back, and nothing tells the card.
  execute(
      QStringLiteral("UPDATE Kunder SET Firma_Firmanavn_2 = 'Afd. Nord' WHERE Firma_Nummer = %1").arg(customers[0]));
  ASSERT_FALSE(w->Dirty(0));
  ASSERT_FALSE(w->Dirty(10));

  // Another customer's key leaves every page clean and the boxes unread.
  w->DataUpdated(Vb::Variant(customers[1]));
  EXPECT_FALSE(w->Dirty(0));
  EXPECT_FALSE(w->Dirty(10));
  EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("txt_1"))->text(), QString());

  // A null key marks every page and re-reads the current row at once, without moving away from it.
  w->DataUpdated(Vb::Variant::null());
  for (int p = 0; p < kontaktform::PageCount; ++p) EXPECT_TRUE(w->Dirty(p)) << p;
  EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("txt_1"))->text(), QStringLiteral("Afd. Nord")) << "the row re-read";
  EXPECT_EQ(w->RecordID().toLong(), customers[0]) << "still on the same customer";

  w->TimerTick();
  // The key arrives as a string. It still counts as the shown customer, so page 0, read by the
  // tick just before, is marked again.
  w->DataUpdated(Vb::Variant(QString::number(customers[0])));
  EXPECT_TRUE(w->Dirty(0)) << "the shown customer's key, compared as text";
}

TEST_F(KontaktformTest, QuickSearchShowsTheHitsAndPagesThroughThem) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  // Ctrl+F turns the card into a search form: the boxes are emptied and unlocked, and the caption
  // shows "[?]".
  QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(w->QuickSearchOn());
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Kunder [?]"));
  EXPECT_EQ(name(w), QString()) << "the boxes are emptied for criteria";
  EXPECT_FALSE(child<QLineEdit>(w, QStringLiteral("txt_0"))->isReadOnly());

  child<QLineEdit>(w, QStringLiteral("txt_0"))->setText(QStringLiteral("han*"));
  // Return runs the search with "han*" as a wildcard and leaves quick search.
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_FALSE(w->QuickSearchOn());
  // As after any new set, the first tick counts it, which puts "1 / 2" in the caption.
  w->TimerTick();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Kunder [1 / 2] - Hansen A/S"));
  EXPECT_TRUE(child<QLineEdit>(w, QStringLiteral("txt_0"))->isReadOnly()) << "locked again";
  // PageDown moves to the next hit in the searched set.
  QTest::keyClick(w, Qt::Key_PageDown);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Kunder [2 / 2] - hansen og søn"));
  EXPECT_EQ(w->RecordID().toLong(), customers[1]);

  // Nothing found: the typed criteria stay and the card stays searching.
  w->SetQuickSearch(true);
  child<QLineEdit>(w, QStringLiteral("txt_0"))->setText(QStringLiteral("zz*"));
  child<QLineEdit>(w, QStringLiteral("txt_7"))->setText(QStringLiteral("Vejle"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("ikke fundet noget"));
  // With no hits the card says so, keeps the typed criteria and quick search, and keeps the
  // earlier set and position.
  w->CustomerQueryByForm();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(w->QuickSearchOn());
  EXPECT_EQ(name(w), QStringLiteral("zz*"));
  EXPECT_EQ(child<QLineEdit>(w, QStringLiteral("txt_7"))->text(), QStringLiteral("Vejle"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Kunder [?]"));
  EXPECT_EQ(w->RecordID().toLong(), customers[1]) << "the set is unchanged";

  // Nothing typed: the full search opens, started from the card.
  child<QLineEdit>(w, QStringLiteral("txt_0"))->clear();
  child<QLineEdit>(w, QStringLiteral("txt_7"))->clear();
  // SearchOrigin is reset first, so the later 1 can only have been set by the card opening the
  // full search.
  Session().SearchOrigin = 0;
  w->CustomerQueryByForm();
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("skund")), nullptr);
  EXPECT_EQ(Session().SearchOrigin, 1);

  // Leaving quick search shows the customer's own values again, unchanged.
  w->SetQuickSearch(false);
  EXPECT_EQ(name(w), QStringLiteral("Hansen A/S")) << "back on the first row";
  auto db = DatabaseContext::instance().Database();
  // The Vejle criterion typed into the post-district box must not have been written to any
  // customer.
  EXPECT_EQ(db->Select(QStringLiteral("SELECT COUNT(*) FROM Kunder WHERE Firma_Postdistrikt = 'Vejle'"))
                .rows.front()
                .front()
                .toInt(),
            0)
      << "criteria never reach the customer row";
}

TEST_F(KontaktformTest, AnotherUsersActivityIsToldByUserNumberNotByName) {
  // A plain user without the right to edit other users' records.
  logOnAs(Who::PlainUser);
  Session().UserMayEditOthers = false;
  // A second user with the same display name.
  execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('P2', '%1')").arg(Session().CurrentUserName));
  const int other = DatabaseContext::instance()
                        .Database()
                        ->Select(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID='P2'"))
                        .rows.front()
                        .front()
                        .toInt();
  const int me = Session().CurrentUserNo;
  // The other user's task goes in first. The cases below treat row 0 as theirs and row 1 as the
  // current user's.
  execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Udført, Task_Bruger, Task_kundenummer, Task_Tekst) VALUES "
                         "(#2026-12-01#, False, %1, %2, 'theirs')")
              .arg(other)
              .arg(customers[0]));
  execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Udført, Task_Bruger, Task_kundenummer, Task_Tekst) VALUES "
                         "(#2026-12-02#, False, %1, %2, 'mine')")
              .arg(me)
              .arg(customers[0]));
  const int mine = DatabaseContext::instance()
                       .Database()
                       ->Select(QStringLiteral("SELECT Task_Nummer FROM Tasks WHERE Task_Tekst='mine'"))
                       .rows.front()
                       .front()
                       .toInt();

  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[0]));
  showPage(w, 1);
  w->TimerTick();
  w->TimerTick();
  auto* g = child<nvtRecordGrid>(w, QStringLiteral("grd_1"));
  ASSERT_EQ(g->Rows(), 2);
  // Clicks the centre of a cell, in the coordinates of the grid's viewport.
  auto click = [&](int row, int col) {
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, col)).center());
  };
  struct Case {
    int row, col;
    const char* message;  // part of the message, or "" for none
    QString call;
  };
  // Column 5 is the OK column. It refuses other users' rows with one message, and any other column
  // refuses them with another unless the user has the right.
  const Case cases[] = {
      {0, 5, "egne aktiviteter", {}},                                       // the OK column of the other user's row
      {0, 1, "andre brugeres aktiviteter", {}},                             // any other column, without the right
      {1, 5, "", QStringLiteral("frmActivity.Display(%1,1,0)").arg(mine)},  // my own row's OK column
      {1, 1, "", QStringLiteral("frmActivity.DisplaySet(0)")},
  };
  for (const Case& c : cases) {
    calls.clear();
    // An empty message means no dialog is expected for that click.
    if (*c.message) dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(c.message));
    click(c.row, c.col);
    EXPECT_EQ(dialogs.unanswered(), 0) << c.row << "," << c.col;
    // Each click may open at most one activity-window call.
    EXPECT_EQ(calls, c.call.isEmpty() ? QStringList{} : QStringList{c.call}) << c.row << "," << c.col;
  }
  // With the right to edit others' records the row opens, but its OK column still refuses.
  Session().UserMayEditOthers = true;
  calls.clear();
  click(0, 1);
  EXPECT_EQ(calls, QStringList{QStringLiteral("frmActivity.DisplaySet(0)")});
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("egne aktiviteter"));
  click(0, 5);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(KontaktformTest, SetupModeShowsEveryButtonAndOpensItsDefinition) {
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  auto* setup = child<QPushButton>(w, QStringLiteral("Command1"));
  // The fixture's default logon is the built-in administrator, who sees the setup button.
  EXPECT_FALSE(setup->isHidden()) << "the built-in administrator may set the buttons up";
  // Program buttons without a definition are hidden outside setup mode.
  EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("Command2_4"))->isHidden()) << "no definitions: hidden";
  QTest::mouseClick(setup, Qt::LeftButton);
  EXPECT_TRUE(w->SetupMode());
  // In setup mode all 14 program buttons, Command2_0 to Command2_13, are shown.
  for (int i = 0; i < 14; ++i)
    EXPECT_FALSE(child<QPushButton>(w, QStringLiteral("Command2_%1").arg(i))->isHidden()) << i;
  EXPECT_FALSE(child<QLabel>(w, QStringLiteral("Label4"))->isHidden());
  EXPECT_EQ(setup->text(), QStringLiteral("&OK"));
  QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Command2_4")), Qt::LeftButton);
  EXPECT_EQ(calls, QStringList{QStringLiteral("frmProgButtons.Display(5)")});

  // A second click leaves setup mode, hides the undefined buttons again and restores the caption.
  QTest::mouseClick(setup, Qt::LeftButton);
  EXPECT_FALSE(w->SetupMode());
  EXPECT_TRUE(child<QPushButton>(w, QStringLiteral("Command2_4"))->isHidden());
  EXPECT_TRUE(child<QLabel>(w, QStringLiteral("Label4"))->isHidden());
  EXPECT_EQ(setup->text(), QStringLiteral("Setup"));

  // Not for an ordinary user.
  FormRegistry::Unregister(QStringLiteral("kontaktform"));
  RegisterCustomers();
  logOnAs(Who::PlainUser);
  EXPECT_TRUE(child<QPushButton>(card(), QStringLiteral("Command1"))->isHidden());
}

TEST_F(KontaktformTest, TheToolBarAndTheMenuOpenTheCard) {
  logOnAs(Who::PlainUser);
  // Menu enabling is recomputed for the plain user before the actions are triggered.
  main().UpdateMenuEnabling();
  for (const char* name : {"Toolbar2_Contact", "mnuEditContact"}) {
    // Each action gets a freshly registered form, so the second action must open the card by
    // itself.
    FormRegistry::Unregister(QStringLiteral("kontaktform"));
    RegisterCustomers();
    QAction* a = action(QString::fromLatin1(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
    kontaktform* w = loaded();
    ASSERT_NE(w, nullptr) << name;
    EXPECT_FALSE(w->isHidden()) << name << " is shown";
    EXPECT_EQ(w->RecordID().toLong(), customers[0]) << "all customers, in name order";
  }
}

TEST_F(KontaktformTest, TheSearchResultOpensTheCardOnItsSet) {
  setDbVersion(QStringLiteral("5.6"));
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  // The card's search button marks the search as started from the card and opens the search form.
  QTest::mouseClick(child<QPushButton>(w, QStringLiteral("Command3D6")), Qt::LeftButton);
  ASSERT_EQ(Session().SearchOrigin, 1);
  QWidget* search = FormRegistry::Loaded(QStringLiteral("skund"));
  ASSERT_NE(search, nullptr) << "the search button opens the search";
  child<QLineEdit>(search, QStringLiteral("Text1_0"))->setText(QStringLiteral("han*"));
  // Runs the search with "han*"; the result list opens once events settle.
  QTest::mouseClick(child<QPushButton>(search, QStringLiteral("Command3D1")), Qt::LeftButton);
  settle();
  auto* result = qobject_cast<skres*>(FormRegistry::Loaded(QStringLiteral("skres")));
  ASSERT_NE(result, nullptr);
  auto* g = child<nvtRecordGrid>(result, QStringLiteral("SSDataGrid1"));
  // Clicking the second hit reopens the same card on the hit set, positioned on that row.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(1, 0)).center());
  settle();
  ASSERT_EQ(loaded(), w);
  // The tick counts the new set, so the caption shows the position among the hits.
  w->TimerTick();
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Kunder [2 / 2] - hansen og søn")) << "the hits, on the clicked one";
}

// The developer user's report buttons take the developer tools' report road; a new
// letter and an attachment ask the merge database's path check first.
TEST_F(KontaktformTest, TheDevelopersReportsTakeTheirRoadAndLettersAskTheMergePathFirst) {
  {
    // The block ends the QSettings object so its write is flushed before the developer logs on.
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QStringLiteral("DV"));
  }
  logOnAs(Who::Developer);
  QStringList reports;
  // Both report roads are replaced by recorders that note the customer key, and for history also
  // the calling form.
  DeveloperReports::Install([&](const Vb::Variant& id) { reports << QStringLiteral("F6:") + id.toString(); },
                            [&](const Vb::Variant& id, const Vb::Variant&, const QString& caller) {
                              reports << QStringLiteral("History:") + id.toString() + u':' + caller;
                            });
  kontaktform* w = card();
  ASSERT_NE(w, nullptr);
  w->Display(Vb::Variant(customers[1]));
  w->TimerTick();
  w->TimerTick();
  QTest::mouseClick(child<QPushButton>(w, "cmdReport"), Qt::LeftButton);
  showPage(w, 2);
  w->TimerTick();
  QTest::mouseClick(child<QPushButton>(w, "Command3D3"), Qt::LeftButton);
  // The hooks are removed before reports goes out of scope, since the recorders capture it by
  // reference.
  DeveloperReports::Install({}, {});
  EXPECT_EQ(reports, (QStringList{QStringLiteral("F6:%1").arg(customers[1]),
                                  QStringLiteral("History:%1:kontaktform").arg(customers[1])}));

  // Word 6.0 with a merge database whose short path differs: neither opens a document.
  showPage(w, 3);
  w->TimerTick();
  // Word processor 4, with a short-path lookup whose result differs from the merge database's
  // path.
  Session().UserWordProcessor = 4;
  modMailMerge::SetShortPathLookup([](const QString&) { return QStringLiteral("/DOKUME~1/DV/FLET.MDB"); });
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("kort (8.3) sti"));
  // Both the new-letter and the new-attachment button stop at the short-path message.
  QTest::mouseClick(child<QPushButton>(w, "cmdAddNew_3"), Qt::LeftButton);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("kort (8.3) sti"));
  QTest::mouseClick(child<QPushButton>(w, "cmdAddNewAttach"), Qt::LeftButton);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Only the two expected questions were asked, so neither button went on to ask for a document
  // window.
  EXPECT_EQ(dialogs.asked().size(), 2u) << "no document window was asked for";
  // Without a short form the check lets the letter through (the document window is not built yet).
  modMailMerge::SetShortPathLookup({});
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("TDOC"));
  QTest::mouseClick(child<QPushButton>(w, "cmdAddNew_3"), Qt::LeftButton);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

}  // namespace

#include "KontaktformWindowTest.moc"
