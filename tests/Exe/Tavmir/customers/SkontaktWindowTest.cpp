// The contact search and its result list on a logged-on session with the main
// window: opened from the Search menu, a code list criterion and its count, no
// criterion listing every contact, the single hit and the row click that open
// the contact-person editor, a row without a name, the contact list report,
// the campaign offer and Escape. The campaign dialog and the report window are
// stand-ins that record their calls.
#include "ContactSearch.h"
#include "ControlSupport.h"
#include "CustomersTestSupport.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Translator.h"
#include "kontaktk.h"
#include "modFormUtil.h"
#include "nvtRecordGrid.h"
#include "skonres.h"
#include "skontakt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Each value in the responsibility column is followed by this separator. A category therefore has
// to match one whole value: "Salg" finds Anne and Carl but not Bo's "Salgschef".
const QString kSep(QChar(0x00CA));

// Each test starts logged on as administrator with two customers, three contact categories and
// four contacts. One of the contacts points at a customer number that has no row.
class SkontaktTest : public CustomersWindowFixture {
 protected:
  void SetUp() override {
    setUpCustomers(2);
    logOnAs(Who::Administrator);
    // All four form names build the same recorder. Every call the search windows make on the
    // campaign dialog, the report window or the record forms therefore lands as text in called.
    for (const char* name : {"frmCampParticipAdd", "rapporter", "kontaktform", "kundeform"})
      FormRegistry::Register(QString::fromLatin1(name), [this] { return new FakeCampaignAndReports(&called); });
    const int alfa = Rows::Customer(QStringLiteral("Alfa A/S")).add();
    const int beta = Rows::Customer(QStringLiteral("Beta ApS")).add();
    // The category texts are inserted so that tests can look up their generated keys by text
    // rather than by number.
    for (const char* text : {"Indkøb", "Salg", "Salgschef"})
      execute(
          QStringLiteral("INSERT INTO kontaktkategori (KKategori_tekst) VALUES ('%1')").arg(QString::fromUtf8(text)));
    Rows::Contact(QStringLiteral("Anne"), alfa).responsibility(QStringLiteral("Salg") + kSep).add();
    // Bo's only value begins with "Salg", so a prefix match on the responsibility would wrongly
    // count him as a hit.
    Rows::Contact(QStringLiteral("Bo"), alfa).responsibility(QStringLiteral("Salgschef") + kSep).add();
    // Carl holds two values, with "Salg" second, so the match must look past the first value.
    Rows::Contact(QStringLiteral("Carl"), beta)
        .responsibility(QString::fromUtf8("Indkøb") + kSep + QStringLiteral("Salg") + kSep)
        .add();
    // No customer has number 99999. Dorte must still be listed and exported, with an empty
    // customer name.
    Rows::Contact(QStringLiteral("Dorte"), 99999).add();  // her customer is gone
  }
  // The search as the Search menu opens it.
  skontakt* openSearch() {
    // The comma expression calls main() first and discards its result; only the menu action looked
    // up afterwards is kept.
    QAction* a = (main(), action(QStringLiteral("mnuSearchContactPersons")));
    EXPECT_NE(a, nullptr);
    // A missing action fails the EXPECT above instead of crashing. The caller's ASSERT on the null
    // it then gets ends the test.
    if (a) a->trigger();
    // settle lets the queued events run, so the registry reports the search window once it has
    // loaded.
    settle();
    return qobject_cast<skontakt*>(FormRegistry::Loaded(QStringLiteral("skontakt")));
  }
  static skonres* result() { return qobject_cast<skonres*>(FormRegistry::Loaded(QStringLiteral("skonres"))); }
  static kontaktk* editor() { return qobject_cast<kontaktk*>(FormRegistry::Loaded(QStringLiteral("kontaktk"))); }
  static void ok(skontakt* w) {
    // Command3D1 is the search's OK button. settle afterwards lets the result list or the editor
    // load before the test looks for them.
    QTest::mouseClick(child<QPushButton>(w, "Command3D1"), Qt::LeftButton);
    settle();
  }
  static QStringList names(skonres* w) {
    nvtRecordGrid* g = child<nvtRecordGrid>(w, "SSDataGrid1");
    QStringList n;
    // Reads column 0 through each row's bookmark, so the list keeps the grid's display order.
    for (int r = 0; r < g->Rows(); ++r) n << g->Columns(0)->CellText(g->RowBookmark(r));
    return n;
  }
  static void click(skonres* w, int row) {
    nvtRecordGrid* g = child<nvtRecordGrid>(w, "SSDataGrid1");
    // Clicks the centre of the row's first cell on the viewport, so the grid's own mouse handling
    // decides what opens.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 0)).center());
    settle();
  }

  // Filled with "member:arguments" text by the recorder forms. Tests clear it between steps to
  // check one call at a time.
  QStringList called;
};

TEST_F(SkontaktTest, AResponsibilityFindsTheContactsThatHoldItAsOneOfTheirValues) {
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr) << "the Search menu opens the contact search";
  // Opening from the Search menu sets SearchOrigin to 2.
  EXPECT_EQ(Session().SearchOrigin, 2);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Søgning på kontaktpersoner"));
  // The combo holds category keys, so the key is first looked up by its text.
  child<nvtBasicCombo>(w, "SSDatacombo3")
      ->SetValue(value(QStringLiteral("SELECT KKategori_nummer FROM kontaktkategori WHERE KKategori_tekst = 'Salg'")));
  ok(w);
  skonres* r = result();
  ASSERT_NE(r, nullptr);
  // The label and the count box, joined by a space, read as the visible sentence.
  EXPECT_EQ(child<QLabel>(r, "lblText1")->text() + u' ' + child<QLineEdit>(r, "Text1")->text(),
            QStringLiteral("Antal udvalgte: 2"));
  EXPECT_EQ(names(r), (QStringList{QStringLiteral("Anne"), QStringLiteral("Carl")}));
  // With more than one hit the editor stays closed and the search window stays loaded behind the
  // list.
  EXPECT_EQ(editor(), nullptr) << "two hits open nothing";
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr);
}

TEST_F(SkontaktTest, TheDevelopersSearchFillsTheReportsSpoolTableWithTheHitsAndTheCriteria) {
  {
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/DeveloperUserId"), QStringLiteral("DV"));
  }
  logOnAs(Who::Developer);
  auto merge = DatabaseContext::instance().MergeDatabase();
  ASSERT_TRUE(merge);
  // The spool table lives in the merge database. Its Ext_ columns receive the search criteria next
  // to each hit.
  merge->Execute(
      QStringLiteral("CREATE TABLE Spool_Skontakt (Kontakt_nummer LONG, Kontakt_navn TEXT(50), "
                     "kontakt_ansvar TEXT(255), Ext_Navn TEXT(50), Ext_Ansvarsomraade_No LONG, "
                     "Ext_Ansvarsomraade_Name TEXT(50), Ext_Saelger_No LONG, Ext_AktuelBruger TEXT(50))"));
  db()->CreateQueryDef(QStringLiteral("fsp_Spool_Skontakt"),
                       QStringLiteral("SELECT Kontakt_nummer, Kontakt_navn, kontakt_ansvar FROM Kontakt"));
  const QVariant salg =
      value(QStringLiteral("SELECT KKategori_nummer FROM kontaktkategori WHERE KKategori_tekst = 'Salg'"));
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr);
  child<nvtBasicCombo>(w, "SSDatacombo3")->SetValue(salg);
  ok(w);
  const auto rows = merge
                        ->Select(QStringLiteral("SELECT Kontakt_navn, Ext_Navn, Ext_Ansvarsomraade_No, "
                                                "Ext_Ansvarsomraade_Name, Ext_Saelger_No, Ext_AktuelBruger "
                                                "FROM Spool_Skontakt ORDER BY Kontakt_navn"))
                        .rows;
  // Two hits, Anne and Carl, each spooled as one row.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0].toString(), QStringLiteral("Anne"));
  EXPECT_EQ(rows[1][0].toString(), QStringLiteral("Carl"));
  // Every spooled row carries the same criteria: the category's number and text, null for the
  // unused name and salesperson criteria, and the logged-on user's name.
  for (const auto& row : rows) {
    EXPECT_TRUE(row[1].isNull()) << "an empty criterion is not written";
    EXPECT_EQ(row[2].toInt(), salg.toInt());
    EXPECT_EQ(row[3].toString(), QStringLiteral("Salg"));
    EXPECT_TRUE(row[4].isNull());
    EXPECT_EQ(row[5].toString(), Session().CurrentUserName);
  }
  skonres* r = result();
  ASSERT_NE(r, nullptr) << "the hits are listed as on the ordinary road";
  EXPECT_EQ(names(r), (QStringList{QStringLiteral("Anne"), QStringLiteral("Carl")}));

  // A search that finds nobody leaves the spool table empty and says so.
  modFormUtil::UnloadForm(r);
  settle();
  // No contact name matches this pattern, so the search finds nothing.
  child<QLineEdit>(w, "Text1")->setText(QStringLiteral("Nobody*"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("ingen poster til udskrift"));
  ok(w);
  EXPECT_EQ(dialogs.unanswered(), 0);
  // The spool table was emptied, not left holding the previous two hits.
  EXPECT_EQ(merge->Select(QStringLiteral("SELECT COUNT(*) FROM Spool_Skontakt")).rows.front().front().toInt(), 0);
  EXPECT_EQ(result(), nullptr);
}

TEST_F(SkontaktTest, TheCriteriaRecordWritesOnlyFilledValues) {
  using ContactSearch::SpoolFilter;
  // An empty string and a zero count as unfilled. With nothing filled the result is an empty
  // string rather than a bare UPDATE.
  EXPECT_EQ(ContactSearch::AddFilterSql(
                SpoolFilter{{QStringLiteral("Ext_Navn"), QString()}, {QStringLiteral("Ext_Saelger_No"), 0}}),
            QString());
  // Of the four entries, the blank-only text and the -1 are dropped. Only the name and the
  // salesperson are written, and the name's quote is doubled to stay inside the SQL literal.
  EXPECT_EQ(ContactSearch::AddFilterSql(SpoolFilter{{QStringLiteral("Ext_Navn"), QStringLiteral("O'Hara*")},
                                                    {QStringLiteral("Ext_Land"), QStringLiteral("  ")},
                                                    {QStringLiteral("Ext_Saelger_No"), 7},
                                                    {QStringLiteral("Ext_AnsatHos_No"), -1}}),
            QStringLiteral("UPDATE Spool_Skontakt SET Ext_Navn = 'O''Hara*', Ext_Saelger_No = 7"));
}

TEST_F(SkontaktTest, NoCriterionListsEveryContactByNameAlsoWithoutItsCustomer) {
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr);
  ok(w);
  skonres* r = result();
  ASSERT_NE(r, nullptr);
  // Rows are ordered by name, and Dorte is listed even though her customer number has no row.
  EXPECT_EQ(names(r), (QStringList{QStringLiteral("Anne"), QStringLiteral("Bo"), QStringLiteral("Carl"),
                                   QStringLiteral("Dorte")}));
  nvtRecordGrid* g = child<nvtRecordGrid>(r, "SSDataGrid1");
  // Column 2 shows the customer name; the first row is Anne of Alfa A/S.
  EXPECT_EQ(g->Columns(2)->CellText(g->RowBookmark(0)), QStringLiteral("Alfa A/S"));

  // The contact list: every found contact goes to the merge database, the one
  // without a customer too, and report 6 is printed.
  r->Report();
  // Report 6 is requested with an empty second argument.
  EXPECT_EQ(called, QStringList{QStringLiteral("DisplayStandardReport:6:")});
  auto merge = DatabaseContext::instance().MergeDatabase();
  ASSERT_TRUE(merge);
  const auto rows =
      merge->Select(QStringLiteral("SELECT Kontakt_navn, Firma_Firmanavn_1 FROM kontakt ORDER BY Kontakt_navn")).rows;
  // Dorte sorts last. Her customer name is null because no customer row matched.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3][0].toString(), QStringLiteral("Dorte"));
  EXPECT_TRUE(rows[3][1].isNull());
  // The firma table must exist in the merge database for the report to query.
  EXPECT_NO_THROW(merge->Select(QStringLiteral("SELECT * FROM firma")));

  called.clear();
  r->CampAttach();
  // Only the prefix is compared: four rows, none chosen, keyed on Firma_Nummer with
  // Kontakt_Nummer.
  EXPECT_EQ(called.value(0).left(QStringLiteral("DisplayFromSet:4 rows:0 chosen:Firma_Nummer:'Kontakt_Nummer'").size()),
            QStringLiteral("DisplayFromSet:4 rows:0 chosen:Firma_Nummer:'Kontakt_Nummer'"));
}

TEST_F(SkontaktTest, OneHitOpensInTheEditorAndClosesBothWindows) {
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr);
  // "b*" matches only Bo among the contact names; Beta is a customer, not a contact.
  child<QLineEdit>(w, "Text1")->setText(QStringLiteral("b*"));
  ok(w);
  kontaktk* e = editor();
  ASSERT_NE(e, nullptr) << "the editor opened";
  // The editor is given the single hit's key. The search and the result list are both unloaded.
  EXPECT_EQ(e->RecordID().toString(),
            value(QStringLiteral("SELECT Kontakt_nummer FROM Kontakt WHERE Kontakt_navn = 'Bo'")).toString());
  EXPECT_EQ(result(), nullptr);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr);
}

TEST_F(SkontaktTest, ARowWithoutANameOpensNothingAndTheNextClickStillWorks) {
  // A name of one space sorts first, so row 0 is the nameless contact and row 2 is Bo: " ", Anne,
  // Bo, Carl, Dorte.
  Rows::Contact(QStringLiteral(" "), 99999).add();
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr);
  ok(w);
  skonres* r = result();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(names(r).value(0).trimmed(), QString());
  // A click on the nameless row opens no editor and leaves the search window loaded.
  click(r, 0);
  EXPECT_EQ(editor(), nullptr);
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr) << "the search stays";
  // The ignored click must not block the next one, which opens Bo.
  click(r, 2);
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(editor()->RecordID().toString(),
            value(QStringLiteral("SELECT Kontakt_nummer FROM Kontakt WHERE Kontakt_navn = 'Bo'")).toString());
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr) << "the search closed";
  EXPECT_EQ(result(), r) << "the list stays for further hits";

  // Keys do not move the grid; Escape closes the list.
  nvtRecordGrid* g = child<nvtRecordGrid>(r, "SSDataGrid1");
  // The bookmark of the result set's current row shows whether a key moved the grid.
  const auto before = r->ResultSet()->Bookmark();
  QTest::keyClick(g->viewport(), Qt::Key_Down);
  EXPECT_EQ(r->ResultSet()->Bookmark(), before);
  QTest::keyClick(g->viewport(), Qt::Key_Escape);
  settle();
  EXPECT_EQ(result(), nullptr);
}

TEST_F(SkontaktTest, TheEditorsSearchButtonOpensAFreshSearch) {
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Stilling = 'x'"));
  auto* e = qobject_cast<kontaktk*>(FormRegistry::Load(QStringLiteral("kontaktk")));
  ASSERT_NE(e, nullptr);
  // Set to 1 first, so the later check proves that the editor's search button resets it to 2.
  Session().SearchOrigin = 1;
  QTest::mouseClick(child<QPushButton>(e, "cmdSearch"), Qt::LeftButton);
  settle();
  auto* w = qobject_cast<skontakt*>(FormRegistry::Loaded(QStringLiteral("skontakt")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Session().SearchOrigin, 2);
}

}  // namespace
