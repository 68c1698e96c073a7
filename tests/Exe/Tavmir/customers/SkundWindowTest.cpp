// The customer search window on a logged-on session with the main window: it
// opens from the Search menu with the origin of the entry, searches with the
// typed criteria, refuses what cannot be searched, and hands the found set to
// the result window through the form registry.
#include "ControlSupport.h"
#include "CustomersTestSupport.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "MDIForm1.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "Translator.h"
#include "modConfig.h"
#include "skund.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTest>

namespace {

// Stands in for the result window: records the set and the where text it got.
class FakeResult : public QWidget, public RecordForm {
 public:
  unsigned Members() const override { return mDisplaySet; }
  // The search window hands its found set here. Each call appends the set and copies the
  // "WhereText" property as it stands at that moment. Tests can then check the row count and the
  // filter text of every hand-over.
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& set, int) override {
    sets.push_back(set);
    where = property("WhereText").toString();
  }
  // One entry per DisplaySet call, so its size tells how many times a search reached the result
  // window.
  std::vector<std::shared_ptr<Jet::Recordset>> sets;
  QString where;
};

// A control of the window by its name.
class SkundTest : public CustomersWindowFixture {
 protected:
  // Four companies, each pointing to seller 1. "Hansen A/S" and "hANSEN" are the two rows that
  // "han*" finds in spite of their case. "Østergaard" gives a non-ASCII first letter, and
  // "O'Brien" holds a quote that the where text must carry.
  void SetUp() override {
    setUpCustomers(1);
    for (const char* name : {"Hansen A/S", "hANSEN", "Østergaard", "O'Brien"})
      DatabaseContext::instance().Database()->Execute(
          QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (prmName, 1)"),
          std::vector<QVariant>{QString::fromUtf8(name)});
  }
  // Registers a factory under "skres", so the next load of the result window builds a FakeResult
  // and keeps it in result. Tests that skip this call leave result null.
  void withResultWindow() {
    FormRegistry::Register(QStringLiteral("skres"), [this] {
      result = new FakeResult;
      return result;
    });
  }
  // Calls Display on the "skund" form with the origin, then fetches the loaded instance. The
  // result is null if nothing loaded or the loaded form is not a skund.
  skund* open(int origin) {
    EXPECT_TRUE(FormCalls::Call(QStringLiteral("skund"), "Display", {origin}));
    return qobject_cast<skund*>(FormRegistry::Loaded(QStringLiteral("skund")));
  }
  // Command3D1 is the button that runs the search with whatever criteria are typed at the moment.
  static void search(skund* w) { QTest::mouseClick(child<QPushButton>(w, "Command3D1"), Qt::LeftButton); }

  // Stays null until the registered factory runs, which is how a test tells that no result window
  // was opened.
  FakeResult* result = nullptr;
};

TEST_F(SkundTest, TheSearchMenuOpensTheSearchForTheCardOrTheEditor) {
  logOnAs(Who::PlainUser);
  main().UpdateMenuEnabling();
  ASSERT_TRUE(action(QStringLiteral("mnuSearchContact"))->isEnabled());
  ASSERT_NE(action(QStringLiteral("mnuSearchContact")), nullptr);
  // The contact entry opens the search with origin 1.
  action(QStringLiteral("mnuSearchContact"))->trigger();
  auto* w = qobject_cast<skund*>(FormRegistry::Loaded(QStringLiteral("skund")));
  ASSERT_NE(w, nullptr) << "the Search menu opens the customer search";
  EXPECT_EQ(Session().SearchOrigin, 1);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Search Customers / Prospects"));
  EXPECT_EQ(child<QLabel>(w, "lblText1_0")->text(), QStringLiteral("Company name 1:"));

  // Leftover text shows that reopening through the customers entry resets the criteria.
  child<QLineEdit>(w, "Text1_0")->setText(QStringLiteral("left over"));
  action(QStringLiteral("mnuSearchCustomers"))->trigger();
  // The second menu entry reuses the loaded window and only changes the origin, from 1 to 3.
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skund")), w);
  EXPECT_EQ(Session().SearchOrigin, 3);
  EXPECT_TRUE(child<QLineEdit>(w, "Text1_0")->text().isEmpty()) << "the criteria start empty";
}

TEST_F(SkundTest, EscapeClosesTheSearchAsItsCancelButtonDoes) {
  // Escape is tried in a plain line edit and in a code list. Each pass reopens the window, because
  // the previous pass unloaded it.
  for (const char* box : {"Text1_0", "dcbPick_1"}) {
    // The QPointer turns null when the window is destroyed, so the later EXPECT_FALSE(w) proves
    // the unload itself.
    QPointer<skund> w = open(3);
    ASSERT_TRUE(w);
    QWidget* target = w->findChild<QWidget*>(QString::fromLatin1(box));
    ASSERT_NE(target, nullptr) << box;
    // A code list takes keys through its editor, so focus and the key go there rather than to the
    // combo.
    if (auto* combo = qobject_cast<nvtBasicCombo*>(target)) target = combo->editor();
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Escape);
    settle();
    EXPECT_FALSE(w) << "Escape in " << box << " unloads the search";
    EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skund")), nullptr) << box;
  }
}

TEST_F(SkundTest, FoundCustomersGoToTheResultWindowWithTheWhereText) {
  withResultWindow();
  skund* w = open(3);
  ASSERT_NE(w, nullptr);
  // The * wildcard reaches the where text unchanged inside LIKE. It matches the two Hansen rows,
  // hence 2 in the set and "Selected: 2".
  child<QLineEdit>(w, "Text1_0")->setText(QStringLiteral("han*"));
  search(w);
  ASSERT_NE(result, nullptr);
  ASSERT_EQ(result->sets.size(), 1u);
  EXPECT_EQ(result->sets[0]->RecordCount(), 2);
  EXPECT_EQ(result->where, QStringLiteral("Where ((kunder.firma_firmanavn_1 LIKE 'han*'))"));
  EXPECT_EQ(child<QLabel>(w, "lblFound")->text(), QStringLiteral("Selected: 2"));
}

TEST_F(SkundTest, WithoutAResultWindowTheCountIsShownAndLogged) {
  // With no "skres" factory, the count lands only in lblFound, LastCount and the program log.
  FormRegistry::Unregister(QStringLiteral("skres"));
  skund* w = open(1);
  ASSERT_NE(w, nullptr);
  // A name with an apostrophe still finds exactly its one row.
  child<QLineEdit>(w, "Text1_0")->setText(QStringLiteral("O'Brien"));
  search(w);
  EXPECT_EQ(w->LastCount(), 1);
  EXPECT_EQ(child<QLabel>(w, "lblFound")->text(), QStringLiteral("Selected: 1"));
  EXPECT_TRUE(programLogHas(QStringLiteral("Customer search: 1 found"))) << "the program log names the count";
  // "ø*" finds only "Østergaard", so a lower-case non-ASCII letter matches its upper-case row.
  child<QLineEdit>(w, "Text1_0")->setText(QStringLiteral("ø*"));
  search(w);
  EXPECT_EQ(w->LastCount(), 1);
}

// Teams show for the developer user, whose own search takes the developer road:
// the window opens for him, and the search runs as a plain user's.
void notTheDeveloperAnyMore(const QString& dataPath) {
  QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
  // The QSettings object writes the cleared id when it goes out of scope at the end of this
  // function.
  ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QString());
}

TEST_F(SkundTest, NothingToSearchOrABadPriorityOpensNoResult) {
  withResultWindow();
  // Teams on plus a developer user make chkTeam visible. Clearing the id only after open lets the
  // search run as a plain user's.
  setSwitch(tcfgEnableTeams, true);
  makeDeveloperUser();
  skund* w = open(3);
  ASSERT_NE(w, nullptr);
  notTheDeveloperAnyMore(dataPath);
  // No criterion at all gives the "Does not compute" message instead of a search.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Does not compute"));
  search(w);

  // A team ticked without a team: the chosen user is no criterion either.
  ASSERT_FALSE(child<QCheckBox>(w, "chkTeam")->isHidden()) << "teams are switched on";
  // Ticking chkTeam hides the user combo and drops user 1 as a criterion. With no team chosen,
  // nothing is left to search.
  child<nvtUserCombo>(w, "dcbUser")->SetValue(1);
  child<QCheckBox>(w, "chkTeam")->setChecked(true);
  EXPECT_TRUE(child<nvtUserCombo>(w, "dcbUser")->isHidden());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Does not compute"));
  search(w);
  // Unticking brings user 1 back as a criterion, which is where the seller part of the later where
  // text comes from.
  child<QCheckBox>(w, "chkTeam")->setChecked(false);

  // A priority letter outside A to L is refused with a message, and no result window opens.
  child<QLineEdit>(w, "Text1_18")->setText(QStringLiteral("m"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("letter from A to L"));
  search(w);
  EXPECT_EQ(result, nullptr) << "no result window was opened";

  // "CD" is split into one quoted letter each: IN ('C','D'). It is joined with the seller = 1
  // criterion that came back at the untick.
  child<QLineEdit>(w, "Text1_18")->setText(QStringLiteral("CD"));
  search(w);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->where,
            QStringLiteral("Where ((kunder.firma_prio IN ('C','D')) and (kunder.firma_peger_til_sælger = 1))"));
}

TEST_F(SkundTest, ShareAndEmployeesTakeDigitsAndComparisonSignsOnly) {
  skund* w = open(3);
  ASSERT_NE(w, nullptr);
  // Only digits and comparison signs survive in the share and employees boxes: "a<2x5" keeps
  // "<25", and ">=1 0" drops the space to ">=10".
  QTest::keyClicks(child<QLineEdit>(w, "Text1_14"), QStringLiteral("a<2x5"));
  EXPECT_EQ(child<QLineEdit>(w, "Text1_14")->text(), QStringLiteral("<25"));
  QTest::keyClicks(child<QLineEdit>(w, "Text1_17"), QStringLiteral(">=1 0"));
  EXPECT_EQ(child<QLineEdit>(w, "Text1_17")->text(), QStringLiteral(">=10"));
  QTest::keyClicks(child<QLineEdit>(w, "Text1_0"), QStringLiteral("a b"));
  EXPECT_EQ(child<QLineEdit>(w, "Text1_0")->text(), QStringLiteral("a b")) << "other boxes take any text";
}

TEST_F(SkundTest, CodeListsTeamsAndLinksReachTheirColumns) {
  // Each table gets rows numbered from 1, so Byggeri is 1 and Handel 2, and A-, B- and C-kunde are
  // 1 to 3. User 7 is the only member of team 1.
  for (const char* sql :
       {"INSERT INTO egen_tabel (egen_tekst) VALUES ('Nord')",
        "INSERT INTO brancher (Brancher_branche) VALUES ('Byggeri')",
        "INSERT INTO brancher (Brancher_branche) VALUES ('Handel')",
        "INSERT INTO kundekategorier (kategori_text) VALUES ('A-kunde')",
        "INSERT INTO kundekategorier (kategori_text) VALUES ('B-kunde')",
        "INSERT INTO kundekategorier (kategori_text) VALUES ('C-kunde')",
        "INSERT INTO gruppe (gruppe_tekst) VALUES ('Partner')", "INSERT INTO Teams ([Name]) VALUES ('Salg')",
        "INSERT INTO TeamMembers (Team, User_Nummer) VALUES (1, 7)", "INSERT INTO linktype (Tekst) VALUES ('Service')"})
    execute(QString::fromUtf8(sql));
  withResultWindow();
  setSwitch(tcfgLinksOn, true);
  setSwitch(tcfgEnableTeams, true);
  makeDeveloperUser();
  skund* w = open(1);
  ASSERT_NE(w, nullptr);
  notTheDeveloperAnyMore(dataPath);
  EXPECT_FALSE(child<QWidget>(w, "fraLinks")->isHidden()) << "user links are switched on";
  // The where text maps the lists as follows. dcbPick_1 gives branche = 2 and dcbPick_2 gives
  // kategori = 3. dcbPick_3 turns group 1 into its text inside LIKE '*Partner*'. dcbPick_0 gives
  // peger_egen_tabel = 1.
  child<nvtBasicCombo>(w, "dcbPick_0")->SetValue(1);
  child<nvtBasicCombo>(w, "dcbPick_1")->SetValue(2);
  child<nvtBasicCombo>(w, "dcbPick_2")->SetValue(3);
  child<nvtBasicCombo>(w, "dcbPick_3")->SetValue(1);
  // A chosen team becomes the list of its members, here IN (7), in place of a single seller.
  child<QCheckBox>(w, "chkTeam")->setChecked(true);
  child<nvtBasicCombo>(w, "dcbTeam_0")->SetValue(1);
  // The user link and link type become a subquery on Kundelink, with saelger and linktype both 1.
  child<nvtBasicCombo>(w, "dcbUserLink")->SetValue(1);
  child<nvtBasicCombo>(w, "dcbLinkType")->SetValue(1);
  search(w);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(
      result->where,
      QStringLiteral("Where ((kunder.firma_branche = 2) and (kunder.firma_kategori = 3) and "
                     "(kunder.firma_gruppe LIKE '*Partner*') and (kunder.peger_egen_tabel = 1) and "
                     "(kunder.firma_peger_til_sælger IN (7)) and (kunder.Firma_Nummer IN (SELECT "
                     "Kundelink.Kundenr FROM Kundelink WHERE Kundelink.saelger = 1 AND Kundelink.linktype = 1)))"));

  // Delete empties a code list; Cancel closes the window.
  auto* trade = child<nvtBasicCombo>(w, "dcbPick_1");
  // Delete in a code list's editor empties its value to null instead of picking another entry.
  QTest::keyClick(trade->editor(), Qt::Key_Delete);
  EXPECT_TRUE(trade->Value().isNull());
  QTest::mouseClick(child<QPushButton>(w, "Command3D5"), Qt::LeftButton);
  // The Cancel click queues the deletion, and posting it here lets the registry forget the window.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skund")), nullptr);
}

TEST_F(SkundTest, SwitchesHideTheLinksTheTeamAndTheOwnFields) {
  // Links and teams are left switched off, so their controls hide too. The own-fields switch hides
  // the second tab only.
  setSwitch(tcfgDisableCustomsFields, true);
  skund* w = open(3);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(child<QWidget>(w, "fraLinks")->isHidden());
  EXPECT_TRUE(child<QCheckBox>(w, "chkTeam")->isHidden());
  auto* tabs = child<QTabWidget>(w, "SSIndexTab1");
  EXPECT_TRUE(tabs->isTabVisible(0));
  EXPECT_FALSE(tabs->isTabVisible(1)) << "the own fields are switched off";
}

TEST_F(SkundTest, TheDevelopersSearchFillsTheReportsSpoolTableAndPrintsTheList) {
  {
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QStringLiteral("DV"));
  }
  logOnAs(Who::Developer);
  withResultWindow();
  QStringList reports;
  // The reports form fake records every call it receives in reports.
  FormRegistry::Register(QStringLiteral("rapporter"), [&reports] { return new FakeCampaignAndReports(&reports); });
  auto merge = DatabaseContext::instance().MergeDatabase();
  ASSERT_TRUE(merge);
  // The spool table lives in the merge database, while fsp_Spool_Skunder in the main database
  // supplies the company columns.
  merge->Execute(
      QStringLiteral("CREATE TABLE Spool_Skunder (Firma_Nummer LONG, Firma_Firmanavn_1 TEXT(50), "
                     "Ext_Firmanavn_1 TEXT(50), Ext_Prioritet TEXT(5), Ext_Team BIT, Ext_AktuelBruger TEXT(50))"));
  db()->CreateQueryDef(QStringLiteral("fsp_Spool_Skunder"),
                       QStringLiteral("SELECT Firma_Nummer, Firma_Firmanavn_1 FROM Kunder"));
  skund* w = open(3);
  ASSERT_NE(w, nullptr);
  child<QLineEdit>(w, "Text1_0")->setText(QStringLiteral("han*"));
  search(w);
  EXPECT_EQ(result, nullptr) << "no result window on the developer's road";
  // Sorted by name, "hANSEN" comes before "Hansen A/S", so rows[1] is the longer name.
  const auto rows = merge
                        ->Select(QStringLiteral("SELECT Firma_Firmanavn_1, Ext_Firmanavn_1, Ext_Prioritet, "
                                                "Ext_AktuelBruger FROM Spool_Skunder ORDER BY Firma_Firmanavn_1"))
                        .rows;
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][0].toString(), QStringLiteral("Hansen A/S"));
  // The Ext columns hold the typed criteria and the logged-on user, not the data of the found row.
  EXPECT_EQ(rows[1][1].toString(), QStringLiteral("han*"));
  EXPECT_TRUE(rows[1][2].isNull()) << "a criterion not filled stays empty";
  EXPECT_EQ(rows[1][3].toString(), Session().CurrentUserName);
  // The found list goes to a single standard report call, with no result window in between.
  EXPECT_EQ(reports, QStringList{QStringLiteral("DisplayStandardReport:7:")});
  FormRegistry::Unregister(QStringLiteral("rapporter"));
}

}  // namespace
