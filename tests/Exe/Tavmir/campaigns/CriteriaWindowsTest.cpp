// The saved searches' windows: a new search saved and given criteria through the
// criterion editor (refused bounds, the order of new criteria, reopening a saved
// criterion), the results page with its count and uses (the contact list report,
// the mail merge, adding to a campaign), and deleting a search with its criteria
// in one transaction.
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetSchema.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "RegisterCampaigns.h"
#include "RegisterCustomers.h"
#include "ReportsFace.h"
#include "frmCCCriteria.h"
#include "frmCCQueries.h"
#include "frmCCSearch.h"
#include "frmCampParticipAdd.h"
#include "nvtEList.h"
#include "nvtRecordGrid.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace {

// Records the reports and merges asked for.
class RecordingReports : public ReportsFace {
 public:
  void DisplayStandardReport(int reportNo, const QString& formula, const QString&) override {
    // Keeps the report number and formula for the test to check. The third argument is ignored.
    printed.push_back({reportNo, formula});
  }
  // Only the condition of each merge is recorded.
  void DisplayMerge(const QString& condition, const QString&, const QString&, bool) override { merged << condition; }
  std::vector<std::pair<int, QString>> printed;
  QStringList merged;
};

// Fixture for the saved-search windows. There are trades 3 and 7, firm 1 in trade 3 with no
// contacts, firm 2 in trade 7 with contacts 21 and 22, and firm 3 in trade 5, which is not in the
// trade table, with contact 31. Search 4 has one criterion, trade in (3, 7), and search 6 has
// none.
class CriteriaWindowsTest : public MainWindowFixture {
 protected:
  CriteriaWindowsTest() { textLanguage = 1; }
  void registerWindows() override {
    RegisterCustomers();
    RegisterCampaigns();
  }
  void SetUp() override {
    MainWindowFixture::SetUp();
    auto reports = std::make_unique<RecordingReports>();
    // The raw pointer is kept before ownership moves into InstallReports. It stays valid until
    // TearDown installs null in its place.
    reports_ = reports.get();
    Areas::InstallReports(std::move(reports));
    for (const char* sql : {
             "INSERT INTO brancher (Brancher_nummer, Brancher_branche) VALUES (3, 'Retail')",
             "INSERT INTO brancher (Brancher_nummer, Brancher_branche) VALUES (7, 'Shipping')",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_branche, Firma_MailStop) VALUES (1, 'Alfa', "
             "3, False)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_branche, Firma_MailStop) VALUES (2, 'Beta', "
             "7, False)",
             "INSERT INTO Kunder (Firma_Nummer, Firma_Firmanavn_1, Firma_branche, Firma_MailStop) VALUES (3, 'Gamma', "
             "5, False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (21, 2, "
             "'Bo', False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (22, 2, "
             "'Bi', False)",
             "INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) VALUES (31, 3, "
             "'Ga', False)",
             "INSERT INTO Camps (Camp, [Name], Leader, [Start]) VALUES (5, 'Jul', 1, #12/1/2026#)",
             "INSERT INTO CCQueries (CCQuery, [Name], Creator) VALUES (4, 'Trades', 1)",
             "INSERT INTO CCQCriterias (CCQuery, [Sequence], Combination, Clause) VALUES (4, 1, 3, "
             "'([Firma_branche] IN (3, 7))')",
             "INSERT INTO CCQueries (CCQuery, [Name], Creator) VALUES (6, 'Nothing yet', 1)",
         })
      exec(QString::fromUtf8(sql));
  }
  void TearDown() override {
    // Every loaded form is hidden before the recording reports are removed and the base fixture
    // tears down.
    for (QWidget* w : FormRegistry::LoadedForms()) w->hide();
    Areas::InstallReports(nullptr);
    MainWindowFixture::TearDown();
  }
  frmCCSearch* search(int query) {
    auto* s = qobject_cast<frmCCSearch*>(FormRegistry::Load(QStringLiteral("frmCCSearch")));
    // Loads the search form, shows the given search and lets its pending events run before
    // returning it.
    s->DisplayRecord(query);
    settle();
    return s;
  }
  void showResults(frmCCSearch* s) {
    // The results page is filled by the form's timer after the tab switch, so the timer is fired
    // by hand.
    child<QTabWidget>(s, "tab")->setCurrentIndex(frmCCSearch::pgResults);
    s->TimerFired();
    settle();
  }
  frmCCCriteria* criteria() {
    return qobject_cast<frmCCCriteria*>(FormRegistry::Load(QStringLiteral("frmCCCriteria")));
  }
  RecordingReports* reports_ = nullptr;
};

TEST_F(CriteriaWindowsTest, ResultsListEveryCustomerWithEachContactAndFeedTheContactList) {
  // Trades 3 and 7 match firms 1 and 2, while firm 3 in trade 5 is left out. Firm 2 gives a row
  // per contact (21, 22) and firm 1 one row with no contact, so 3 rows in all.
  frmCCSearch* s = search(4);
  showResults(s);
  EXPECT_EQ(s->pageData(frmCCSearch::pgResults)->Recordset()->RecordCount(), 3);
  EXPECT_EQ(s->CountText(), QStringLiteral("Record(s) 3"));

  // The contact list is report 6. Its rows go into the kontakt table of the merge database, where
  // firm 1's row has a Null Kontakt_nummer.
  s->ReportClick();
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_EQ(reports_->printed[0].first, 6);
  auto& merge = *DatabaseContext::instance().MergeDatabase();
  EXPECT_EQ(merge.Select(QStringLiteral("SELECT Count(*) FROM kontakt")).rows[0][0].toInt(), 3);
  // The firm without contacts keeps a Null key; the key is a plain number and stands last.
  EXPECT_EQ(
      merge.Select(QStringLiteral("SELECT Count(*) FROM kontakt WHERE Kontakt_nummer IS Null")).rows[0][0].toInt(), 1);
  const Jet::TableInfo table = merge.TableDef(QStringLiteral("kontakt"));
  EXPECT_EQ(table.columns.back().name.toLower(), QStringLiteral("kontakt_nummer"));
  EXPECT_FALSE(table.columns.back().autoIncrement);
  EXPECT_EQ(table.columns.back().type, Jet::dbLong);
  EXPECT_NE(table.column(QStringLiteral("firma_firmanavn_1")), nullptr);

  // The merge gets the search's whole condition, which is the one stored clause wrapped in one
  // more pair of parentheses.
  s->MergeClick();
  EXPECT_EQ(reports_->merged, QStringList{QStringLiteral("(([Firma_branche] IN (3, 7)))")});
}

TEST_F(CriteriaWindowsTest, ASearchWithoutCriteriaShowsNoRowsAndRefusesReportAndMerge) {
  // Search 6 has no criteria, so the count text ends in "?" and the page has no recordset. Report
  // and merge each show the "no criteria" message and request nothing.
  frmCCSearch* s = search(6);
  showResults(s);
  EXPECT_EQ(s->CountText(), QStringLiteral("Record(s)? "));
  EXPECT_EQ(s->pageData(frmCCSearch::pgResults)->Recordset(), nullptr);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("no criteria"))
      .expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("no criteria"));
  s->ReportClick();
  s->MergeClick();
  EXPECT_TRUE(reports_->printed.empty());
  EXPECT_TRUE(reports_->merged.isEmpty());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CriteriaWindowsTest, TheChosenResultRowsOrAllAreAttachedToACampaign) {
  // Contact 11 gives firm 1 a contact, so the results are still 3 rows: 21, 22 and 11.
  exec(
      QStringLiteral("INSERT INTO Kontakt (Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, kontakt_MailStop) "
                     "VALUES (11, 1, 'Al', False)"));
  frmCCSearch* s = search(4);
  showResults(s);
  auto set = s->pageData(frmCCSearch::pgResults)->Recordset();
  ASSERT_EQ(set->RecordCount(), 3);
  // Two of the three rows chosen.
  nvtRecordGrid* grid = s->grd(frmCCSearch::pgResults);
  ASSERT_EQ(grid->model()->rowCount(), 3);
  grid->SelBookmarksRemoveAll();
  // Grid rows 1 and 2 are selected as whole rows, and the grid counts two chosen bookmarks.
  for (int row : {1, 2})
    grid->selectionModel()->select(grid->model()->index(row, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
  ASSERT_EQ(grid->SelBookmarksCount(), 2);
  // Queues the expected result message, opens the participant dialog from the results, picks
  // AllContacts and campaign 5, then presses OK. An ASSERT inside this lambda leaves only the
  // lambda, not the test.
  const auto attach = [&](const char* added) {
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(added));
    s->CampAttachClick();
    settle();
    auto* d = qobject_cast<frmCampParticipAdd*>(FormRegistry::Loaded(QStringLiteral("frmCampParticipAdd")));
    ASSERT_NE(d, nullptr);
    d->SetContactOption(CampAttach::AllContacts);
    child<nvtBasicCombo>(d, "cboCamp")->SetValue(5);
    d->OkClick();
    settle();
  };
  attach("2 (0 Elements) of 2 Record(s) Added");
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = 5")), 2);
  exec(QStringLiteral("DELETE FROM CampParticips"));
  // With the selection cleared, all three result rows are attached.
  s->grd(frmCCSearch::pgResults)->SelBookmarksRemoveAll();
  attach("3 (0 Elements) of 3 Record(s) Added");
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CampParticips WHERE Camp = 5")), 3);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CriteriaWindowsTest, ASearchIsDeletedWithItsCriteriaOrNotAtAll) {
  // What the failed deletes say is not the point here.
  dialogs.setFailureHandler([](const QString&) {});
  sqlite3* raw = nullptr;
  // A second SQLite connection on the same file creates and drops the triggers, and is closed
  // after the loop.
  ASSERT_EQ(sqlite3_open(database().Name().toUtf8().constData(), &raw), SQLITE_OK);
  // Either delete failing leaves the search and its criteria: the criteria, or the
  // search's own row after its criteria went.
  for (const char* table : {"CCQCriterias", "CCQueries"}) {
    SCOPED_TRACE(table);
    const QByteArray trigger =
        QByteArray("CREATE TRIGGER Held BEFORE DELETE ON ") + table + " BEGIN SELECT RAISE(ABORT, 'held'); END";
    ASSERT_EQ(sqlite3_exec(raw, trigger.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
    database().schemaChanged();
    frmCCSearch* s = search(4);
    EXPECT_FALSE(s->DeleteQuery());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQueries WHERE CCQuery = 4")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQCriterias WHERE CCQuery = 4")), 1);
    ASSERT_EQ(sqlite3_exec(raw, "DROP TRIGGER Held", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(raw);
  database().schemaChanged();
  frmCCSearch* s = search(4);
  // With no trigger left, the search and its criteria are both removed.
  EXPECT_TRUE(s->DeleteQuery());
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQueries WHERE CCQuery = 4")), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQCriterias WHERE CCQuery = 4")), 0);
}

TEST_F(CriteriaWindowsTest, ANewSearchIsSavedBeforeItTakesCriteria) {
  auto* s = qobject_cast<frmCCSearch*>(FormRegistry::Load(QStringLiteral("frmCCSearch")));
  // A new search is in add mode, with its Creator preset to the current user.
  s->DisplayAddNew(Vb::Variant::null());
  settle();
  EXPECT_EQ(s->dat()->Recordset()->EditMode(), Jet::dbEditAdd);
  EXPECT_EQ(s->dat()->Recordset()->Fields(QStringLiteral("Creator")).Value().toInt(),
            DatabaseContext::instance().CurrentUserNo());
  // While the search is unsaved, asking for a criterion opens no criterion editor.
  s->AddCriterion(3, nullptr);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmCCCriteria")), nullptr);
  child<QLineEdit>(s, "txtName")->setText(QStringLiteral("Mine"));
  // The name is set in both the text box and the record's field before OK saves it. The saved
  // search has no criteria.
  s->dat()->Recordset()->Fields(QStringLiteral("Name")).SetValue(QStringLiteral("Mine"));
  s->OkClick();
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQueries WHERE [Name] = 'Mine'")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQCriterias WHERE CCQuery IN (SELECT CCQuery FROM CCQueries "
                                 "WHERE [Name] = 'Mine')")),
            0);
}

TEST_F(CriteriaWindowsTest, ACriterionIsStoredWithItsConditionAndShowsItsValuesAgain) {
  frmCCCriteria* c = criteria();
  // Opens the editor for a new criterion of search 4 with 1 as the third argument. Choosing the
  // employee count field switches it to Range mode.
  ASSERT_TRUE(c->DisplayAddNewEx(4, nullptr, 1));
  ASSERT_TRUE(c->ChooseField(QStringLiteral("kunder"), QStringLiteral("Firma_antal_ansatte")));
  EXPECT_EQ(c->Mode(), CCCriteria::Range);
  // A bound that is no number is refused and nothing is stored.
  child<QLineEdit>(c, "txtMin")->setText(QStringLiteral("1x"));
  // "1x" is not a number, so OK shows the message and search 4 keeps its single criterion.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'1x' is not a value of this field"));
  c->OkClick();
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQCriterias WHERE CCQuery = 4")), 1);
  child<QLineEdit>(c, "txtMin")->setText(QStringLiteral("10"));
  child<QCheckBox>(c, "chkNotStated")->setChecked(true);
  // No seeded firm has an employee count, so the "not stated" branch matches every firm. The three
  // firms give four rows with their contacts.
  EXPECT_EQ(c->Test(), QStringLiteral("Record(s) 4"));
  c->OkClick();
  // The criterion is stored as sequence 2 with combination 1. CCQWhere(4) joins the two stored
  // clauses with OR, each clause wrapped in extra parentheses.
  EXPECT_EQ(value(QStringLiteral("SELECT Clause FROM CCQCriterias WHERE CCQuery = 4 AND [Sequence] = 2")).toString(),
            QStringLiteral("(Firma_antal_ansatte >= 10) OR (('' & [Firma_antal_ansatte]) = '')"));
  EXPECT_EQ(value(QStringLiteral("SELECT Combination FROM CCQCriterias WHERE [Sequence] = 2")).toInt(), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT Description FROM CCQCriterias WHERE [Sequence] = 2")).toString(),
            QStringLiteral("Customer: Employees 10 ..  or not stated"));
  EXPECT_EQ(frmCCSearch::CCQWhere(4),
            QStringLiteral("((([Firma_branche] IN (3, 7)))) OR ((Firma_antal_ansatte >= 10) OR (('' & "
                           "[Firma_antal_ansatte]) = ''))"));
  c->hide();

  // Reopened, the criterion shows its panel with its values.
  auto set =
      database().OpenRecordset(QStringLiteral("SELECT * FROM CCQCriterias WHERE [Sequence] = 2"), Jet::dbOpenDynaset);
  frmCCCriteria* again = criteria();
  // The fields are cleared first, so the values checked afterwards can only have come from the
  // stored criterion through DisplaySet.
  child<QLineEdit>(again, "txtMin")->clear();
  child<QCheckBox>(again, "chkNotStated")->setChecked(false);
  again->DisplaySet(set);
  EXPECT_EQ(again->Mode(), CCCriteria::Range);
  EXPECT_EQ(child<QLineEdit>(again, "txtMin")->text(), QStringLiteral("10"));
  EXPECT_TRUE(child<QCheckBox>(again, "chkNotStated")->isChecked());

  // A list criterion: the trades ticked come back ticked.
  ASSERT_TRUE(again->DisplayAddNewEx(4, nullptr, 3));
  // The trade field puts the editor in SingleList mode. The value set below ticks trade 7, so the
  // clause is IN (7) and the description names trade 7's name.
  ASSERT_TRUE(again->ChooseField(QStringLiteral("kunder"), QStringLiteral("Firma_branche")));
  EXPECT_EQ(again->Mode(), CCCriteria::SingleList);
  child<nvtEList>(again, "eli")->SetValue(QString::fromUtf8("7\xC3\x8A"));
  again->OkClick();
  EXPECT_EQ(value(QStringLiteral("SELECT Clause FROM CCQCriterias WHERE [Sequence] = 3")).toString(),
            QStringLiteral("([Firma_branche] IN (7))"));
  EXPECT_EQ(value(QStringLiteral("SELECT Description FROM CCQCriterias WHERE [Sequence] = 3")).toString(),
            QStringLiteral("Customer: Trade Shipping"));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CriteriaWindowsTest, ABoundBeyondTheOtherIsCopiedIntoIt) {
  frmCCCriteria* c = criteria();
  ASSERT_TRUE(c->DisplayAddNewEx(4, nullptr, 3));
  auto* low = child<QLineEdit>(c, "txtMin");
  auto* high = child<QLineEdit>(c, "txtMax");
  ASSERT_TRUE(c->ChooseField(QStringLiteral("kunder"), QStringLiteral("Firma_antal_ansatte")));
  // Raising the low bound above the high one, with 20 against 5, copies it into the high bound.
  high->setText(QStringLiteral("5"));
  low->setText(QStringLiteral("20"));
  emit low->editingFinished();
  EXPECT_EQ(high->text(), QStringLiteral("20"));
  // Numbers compare as numbers, texts without regard to case.
  low->setText(QStringLiteral("9"));
  high->setText(QStringLiteral("10"));
  emit high->editingFinished();
  EXPECT_EQ(low->text(), QStringLiteral("9"));
  ASSERT_TRUE(c->ChooseField(QStringLiteral("kunder"), QStringLiteral("Firma_Postdistrikt")));
  // For a text field the comparison ignores case. "A" sorts before "b", so finishing the high
  // bound copies "A" into the low one.
  low->setText(QStringLiteral("b"));
  high->setText(QStringLiteral("A"));
  emit high->editingFinished();
  EXPECT_EQ(low->text(), QStringLiteral("A"));
  // Cancel stores nothing, and search 4 keeps its one criterion.
  c->CancelClick();
  EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM CCQCriterias WHERE CCQuery = 4")), 1);
}

TEST_F(CriteriaWindowsTest, TheListShowsTheUsersSearches) {
  exec(QStringLiteral("INSERT INTO CCQueries ([Name], Creator) VALUES ('Other''s', 99)"));
  auto* list = qobject_cast<frmCCQueries*>(FormRegistry::Load(QStringLiteral("frmCCQueries")));
  // Display lists only the current user's searches, so the search created by user 99 is left out.
  list->Display();
  list->TimerFired();
  settle();
  const int me = DatabaseContext::instance().CurrentUserNo();
  EXPECT_EQ(list->dat()->Recordset()->RecordCount(),
            count(QStringLiteral("SELECT Count(*) FROM CCQueries WHERE Creator = %1").arg(me)));
  // DisplayList(5, null, null) lists every search: 4, 6 and the one created by user 99.
  list->DisplayList(5, Vb::Variant::null(), Vb::Variant::null());
  list->TimerFired();
  settle();
  EXPECT_EQ(list->dat()->Recordset()->RecordCount(), 3);
}

TEST_F(CriteriaWindowsTest, TheListsRightButtonExportsUnderItsTitleAndARowOpensItsSearch) {
  auto* list = qobject_cast<frmCCQueries*>(FormRegistry::Load(QStringLiteral("frmCCQueries")));
  list->Display();
  list->TimerFired();
  settle();
  nvtRecordGrid* grid = list->grd();
  ASSERT_GT(grid->model()->rowCount(), 1);
  const QModelIndex cell = grid->model()->index(1, grid->ColumnIndex(QStringLiteral("Name")));
  const QString name = grid->model()->data(cell).toString();

  // The input box is answered with an empty string.
  dialogs.expectInputBox(QString());
  // A right click asks for an export title, offering the window's caption, and opens no search.
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualRect(cell).center());
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].defaultText, list->windowTitle()) << "the window's caption is offered as the title";
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmCCSearch")), nullptr) << "the right button opens no search";

  // A left click on the same cell opens the search of that row, and its stored name matches the
  // name shown in the grid.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
  settle();
  auto* opened = qobject_cast<frmCCSearch*>(FormRegistry::Loaded(QStringLiteral("frmCCSearch")));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(
      value(QStringLiteral("SELECT [Name] FROM CCQueries WHERE CCQuery = %1").arg(opened->Query().toQVariant().toInt()))
          .toString(),
      name);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

}  // namespace
