// The result window of the customer search, driven from the search window on a
// logged-on session with the main window: the count and the list of the found
// customers, the single hit that opens at once, the row click that opens by
// the search's origin, the export, the report, the campaign and Cancel. The
// customer card, the customer editor, the campaign dialog and the report
// window are stand-ins registered under their names.
#include "ControlSupport.h"
#include "CustomersTestSupport.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "Opener.h"
#include "RecordForm.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Translator.h"
#include "nvtRecordGrid.h"
#include "skres.h"
#include "skund.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// Stands in for the customer card and the customer editor: records each call
// as "<form>.<member>:<customer of the set's current row or the key>:<page>".
class FakeCustomerWindow : public QWidget, public RecordForm {
 public:
  // The pointers refer to the fixture's members, so the window must not outlive the test that
  // built it.
  FakeCustomerWindow(QString name, QStringList* calls, std::function<void()>* onOpen)
      : name_(std::move(name)), calls_(calls), onOpen_(onOpen) {}
  // Both display members are advertised, so the result window can choose between passing the set
  // and passing the key.
  unsigned Members() const override { return mDisplay | mDisplaySet; }
  // Records the customer name on the set's current row and the page number. It then runs onOpen,
  // which lets a test act while a set is still being opened.
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& set, int flap) override {
    *calls_ << QStringLiteral("%1.DisplaySet:%2:%3")
                   .arg(name_, set->Fields(QStringLiteral("Firma_Firmanavn_1")).Value().toString())
                   .arg(flap);
    if (*onOpen_) (*onOpen_)();
  }
  // The older road: only the customer key arrives, and that key is what gets recorded.
  void Display(const Vb::Variant& id, const QString&, const QString&) override {
    *calls_ << QStringLiteral("%1.Display:%2").arg(name_, id.toString());
  }

 private:
  QString name_;
  QStringList* calls_;
  std::function<void()>* onOpen_;  // run while a set is being opened
};

// Every test gets four customers whose names probe the search. "Hansen A/S" and "hANSEN" both
// match "han*" in any letter case, "Østergaard" is the only "ø*" hit, and "O'Brien" holds a quote.
class SkresTest : public CustomersWindowFixture {
 protected:
  void SetUp() override {
    setUpCustomers(2);
    for (const char* name : {"kontaktform", "kundeform"}) {
      const QString form = QString::fromLatin1(name);
      FormRegistry::Register(form, [this, form] { return new FakeCustomerWindow(form, &opened, &onOpen); });
    }
    for (const char* name : {"frmCampParticipAdd", "rapporter"})
      FormRegistry::Register(QString::fromLatin1(name), [this] { return new FakeCampaignAndReports(&called); });
    // The name is passed as a bound parameter to prmName, so the quote in O'Brien needs no
    // escaping.
    for (const char* name : {"Hansen A/S", "hANSEN", "Østergaard", "O'Brien"})
      DatabaseContext::instance().Database()->Execute(
          QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (prmName, 1)"),
          std::vector<QVariant>{QString::fromUtf8(name)});
  }
  // Opens the search from the card (1) or the editor (3) and searches for a name.
  skres* search(int origin, const QString& name) {
    // Display receives the origin. It decides whether a hit opens in the card (1) or the editor
    // (3); the contact-search origin 2 opens the editor too.
    EXPECT_TRUE(FormCalls::Call(QStringLiteral("skund"), "Display", {origin}));
    auto* w = qobject_cast<skund*>(FormRegistry::Loaded(QStringLiteral("skund")));
    if (!w) return nullptr;
    // Text1_0 is the name criterion and Command3D1 runs the search. The result window, or null
    // when a single hit closed everything, is returned after settling.
    child<QLineEdit>(w, "Text1_0")->setText(name);
    QTest::mouseClick(child<QPushButton>(w, "Command3D1"), Qt::LeftButton);
    settle();
    return result();
  }
  static skres* result() { return qobject_cast<skres*>(FormRegistry::Loaded(QStringLiteral("skres"))); }
  static bool searchLoaded() { return FormRegistry::Loaded(QStringLiteral("skund")) != nullptr; }
  static nvtRecordGrid* grid(skres* w) { return child<nvtRecordGrid>(w, "SSDataGrid1"); }
  // Cells are read by row bookmark, so the row index follows the display order.
  static QString cell(nvtRecordGrid* g, int row, int col) { return g->Columns(col)->CellText(g->RowBookmark(row)); }
  // A click with the button on a cell of the grid.
  static void click(nvtRecordGrid* g, int row, Qt::MouseButton button = Qt::LeftButton) {
    // The centre of the row's first cell. With the right button this becomes the export path
    // instead of opening the row.
    const QRect cellRect = g->visualRect(g->model()->index(row, 0));
    QTest::mouseClick(g->viewport(), button, {}, cellRect.center());
    settle();
  }

  QStringList opened;  // the calls on the card and the editor
  std::function<void()> onOpen;
  QStringList called;  // the calls on the campaign dialog and the report window
};

TEST_F(SkresTest, SeveralHitsAreListedWithTheirCountAndNothingOpens) {
  skres* w = search(3, QStringLiteral("han*"));
  ASSERT_NE(w, nullptr) << "the result window is open";
  EXPECT_EQ(child<QLabel>(w, "lblText1")->text() + u' ' + child<QLineEdit>(w, "Text1")->text(),
            QStringLiteral("Antal udvalgte: 2"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Søgeresultat - kunder / emner"));
  // The name criterion is turned into a LIKE clause on kunder.firma_firmanavn_1.
  EXPECT_EQ(w->WhereText(), QStringLiteral("Where ((kunder.firma_firmanavn_1 LIKE 'han*'))"));
  EXPECT_FALSE(child<QPushButton>(w, "cmdCampAttach")->isHidden()) << "a set with rows can go to a campaign";

  nvtRecordGrid* g = grid(w);
  ASSERT_EQ(g->Rows(), 2);
  // Ignoring case, "hansen" sorts before "hansen a/s" because it is a prefix of it, so hANSEN
  // comes first.
  EXPECT_EQ(cell(g, 0, 0), QStringLiteral("hANSEN")) << "ordered by name, letter case ignored";
  EXPECT_EQ(cell(g, 1, 0), QStringLiteral("Hansen A/S"));
  // Counting the hits must not leave the set on its last row.
  EXPECT_EQ(w->ResultSet()->Fields(QStringLiteral("Firma_Firmanavn_1")).Value().toString(), QStringLiteral("hANSEN"))
      << "the list stands on the search's current row, not on the last row counted";
  QStringList captions;
  for (int c = 0; c < g->Cols(); ++c) captions << g->Columns(c)->Caption();
  // Eleven columns in this fixed order.
  EXPECT_EQ(captions, QString::fromUtf8("Firmanavn 1|Firmanavn 2|Adresse|Postnummer|Postdistrikt|Telefon|Branche|"
                                        "Målgruppe|Oprettet|Gruppe|Seneste kontakt")
                          .split(u'|'));
  // The last two columns are bound to these field names.
  EXPECT_EQ(g->Columns(9)->DataField(), QStringLiteral("firma_gruppe"));
  EXPECT_EQ(g->Columns(10)->DataField(), QStringLiteral("Max_Kontakt_last"));

  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(searchLoaded()) << "the search stays behind the result";

  // The next search refills the same window.
  ASSERT_EQ(search(3, QStringLiteral("zz*")), w);
  EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), QStringLiteral("0"));
  EXPECT_TRUE(child<QPushButton>(w, "cmdCampAttach")->isHidden()) << "nothing to add to a campaign";
  EXPECT_EQ(grid(w)->Rows(), 0);
  EXPECT_TRUE(opened.isEmpty());
}

// name labels the generated test, origin goes to the search's Display, version is the database
// version set first, and opens is the one call expected. A trailing colon means the customer's key
// is appended.
struct SingleHitCase {
  const char* name;
  int origin;
  const char* version;
  const char* opens;
};
// Makes gtest print a failing case by its name.
void PrintTo(const SingleHitCase& c, std::ostream* os) { *os << c.name; }

class SkresSingleHitTest : public SkresTest, public ::testing::WithParamInterface<SingleHitCase> {};

TEST_P(SkresSingleHitTest, OneHitOpensAtOnceAndClosesBothWindows) {
  const SingleHitCase& c = GetParam();
  // With 5.6 the hit opens through DisplaySet on the result set; with 5.5 it opens through Display
  // with the customer key.
  setDbVersion(QString::fromLatin1(c.version));
  // An unrelated report window stays: only Cancel closes it.
  search(c.origin, QString::fromUtf8("ø*"));
  const QString expected = QString::fromUtf8(c.opens);
  // For the key cases, Østergaard's Firma_Nummer is looked up and appended to the expected call.
  if (expected.endsWith(u':')) {
    auto rs = DatabaseContext::instance().Database()->OpenRecordset(
        QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Firmanavn_1 = 'Østergaard'"), Jet::dbOpenSnapshot);
    EXPECT_EQ(opened, QStringList{expected + rs->Fields(0).Value().toString()});
  } else {
    EXPECT_EQ(opened, QStringList{expected});
  }
  EXPECT_EQ(result(), nullptr) << "the result window closed";
  EXPECT_FALSE(searchLoaded()) << "the search window closed";
}

INSTANTIATE_TEST_SUITE_P(
    Origins, SkresSingleHitTest,
    ::testing::Values(SingleHitCase{"FromTheCard", 1, "5.6", "kontaktform.DisplaySet:Østergaard:0"},
                      SingleHitCase{"FromTheEditor", 3, "5.6", "kundeform.DisplaySet:Østergaard:0"},
                      SingleHitCase{"FromTheContactSearchOrigin", 2, "5.6", "kundeform.DisplaySet:Østergaard:0"},
                      SingleHitCase{"OldDatabaseByKeyInTheCard", 1, "5.5", "kontaktform.Display:"},
                      SingleHitCase{"OldDatabaseByKeyInTheEditor", 3, "5.5", "kundeform.Display:"}),
    [](const ::testing::TestParamInfo<SingleHitCase>& p) { return std::string(p.param.name); });

TEST_F(SkresTest, ARowClickOpensThatRowByOriginAndClosesOnlyTheSearch) {
  skres* w = search(1, QStringLiteral("han*"));
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* g = grid(w);
  // Row 1 is "Hansen A/S" by the case-ignoring name order. The card opens because the search came
  // from origin 1.
  click(g, 1);
  EXPECT_EQ(opened, QStringList{QStringLiteral("kontaktform.DisplaySet:Hansen A/S:0")});
  EXPECT_FALSE(searchLoaded()) << "the search window closed";
  ASSERT_EQ(result(), w) << "the result window stays for further hits";

  // The next click opens again; a click below the rows opens nothing.
  click(g, 0);
  EXPECT_EQ(opened.size(), 2);
  EXPECT_EQ(opened.value(1), QStringLiteral("kontaktform.DisplaySet:hANSEN:0"));
  // Three pixels above the viewport's bottom lies below both rows, so no row is hit and nothing is
  // recorded.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(5, g->viewport()->height() - 3));
  EXPECT_EQ(opened.size(), 2);

  // A click that arrives while a row is being opened is ignored.
  onOpen = [&] {
    onOpen = nullptr;
    click(g, 1);
  };
  click(g, 0);
  EXPECT_EQ(opened.size(), 3) << opened.join(u',').toStdString();

  // From the editor's search the rows open in the editor.
  w = search(3, QStringLiteral("han*"));
  ASSERT_NE(w, nullptr);
  click(grid(w), 1);
  EXPECT_EQ(opened.value(3), QStringLiteral("kundeform.DisplaySet:Hansen A/S:0"));
}

TEST_F(SkresTest, TheRightButtonExportsTheListWithALogRowAndOpensNothing) {
  // While the scope lasts, opening the exported file is recorded in opener instead of being
  // launched.
  Desktop::RecordingOpener opener;
  Desktop::ScopedOpener openerScope{opener};
  skres* w = search(3, QStringLiteral("han*"));
  ASSERT_NE(w, nullptr);
  // The title answered in the input box becomes the Selection of a reportlog row. Report names the
  // window and the grid that were exported.
  dialogs.expectInputBox(QStringLiteral("Mine kunder"));
  click(grid(w), 0, Qt::RightButton);
  EXPECT_EQ(dialogs.unanswered(), 0);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].defaultText, w->windowTitle()) << "the window's caption is offered as the title";
  auto log = DatabaseContext::instance().Database()->OpenRecordset(
      QStringLiteral("SELECT Selection, Report FROM reportlog"), Jet::dbOpenSnapshot);
  ASSERT_FALSE(log->EOF());
  EXPECT_EQ(log->Fields(0).Value().toString(), QStringLiteral("Mine kunder"));
  EXPECT_EQ(log->Fields(1).Value().toString(), QStringLiteral("GridExport:skres.SSDataGrid1"));
  // The export's file is opened exactly once.
  EXPECT_EQ(opener.opened.size(), 1);
  EXPECT_TRUE(opened.isEmpty()) << "the right button opens no customer";
  EXPECT_TRUE(searchLoaded());
}

TEST_F(SkresTest, ReportCampaignAndCancel) {
  skres* w = search(3, QStringLiteral("han*"));
  ASSERT_NE(w, nullptr);

  QTest::mouseClick(child<QPushButton>(w, "cmdCampAttach"), Qt::LeftButton);
  // Two rows, none chosen, keyed on Firma_Nummer with no second key, and the window's title passed
  // last.
  EXPECT_EQ(called, QStringList{QStringLiteral("DisplayFromSet:2 rows:0 chosen:Firma_Nummer:'':") + w->windowTitle()});

  // In this window Command3D1 prints report 7 and hides the campaign button afterwards.
  QTest::mouseClick(child<QPushButton>(w, "Command3D1"), Qt::LeftButton);
  EXPECT_EQ(called.value(1), QStringLiteral("DisplayStandardReport:7:"));
  EXPECT_TRUE(child<QPushButton>(w, "cmdCampAttach")->isHidden());
  // The report reads the merge database's ib table, which must hold exactly the two hits.
  auto ib = DatabaseContext::instance().MergeDatabase()->OpenRecordset(
      QStringLiteral("SELECT Firma_Firmanavn_1 FROM ib ORDER BY Firma_Firmanavn_1"), Jet::dbOpenSnapshot);
  QStringList listed;
  for (; !ib->EOF(); ib->MoveNext()) listed << ib->Fields(0).Value().toString();
  EXPECT_EQ(listed, (QStringList{QStringLiteral("hANSEN"), QStringLiteral("Hansen A/S")}))
      << "the report lists exactly the found customers";

  ASSERT_NE(FormRegistry::Loaded(QStringLiteral("rapporter")), nullptr);
  // Command3D5 is Cancel. It unloads this window and the report window but leaves the search
  // loaded.
  QTest::mouseClick(child<QPushButton>(w, "Command3D5"), Qt::LeftButton);
  settle();
  EXPECT_EQ(result(), nullptr);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("rapporter")), nullptr) << "Cancel also closes the report window";
  EXPECT_TRUE(searchLoaded()) << "Cancel closes only its own window and the reports";
  EXPECT_TRUE(opened.isEmpty());
}

TEST_F(SkresTest, ColumnWidthsAreKeptForTheNextSearch) {
  skres* w = search(3, QStringLiteral("han*"));
  ASSERT_NE(w, nullptr);
  // Section 1 is widened to 173 pixels. The column's Width is read back in twips and must be
  // restored by both measures after reopening.
  grid(w)->horizontalHeader()->resizeSection(1, 173);
  const double twips = grid(w)->Columns(1)->Width();
  QTest::mouseClick(child<QPushButton>(w, "Command3D5"), Qt::LeftButton);
  settle();
  ASSERT_EQ(result(), nullptr);
  w = search(3, QStringLiteral("han*"));
  ASSERT_NE(w, nullptr);
  EXPECT_DOUBLE_EQ(grid(w)->Columns(1)->Width(), twips);
  EXPECT_EQ(grid(w)->horizontalHeader()->sectionSize(1), 173);
}

// Administrators delete the found customers that nothing refers to, each with its
// contact persons in a transaction of its own; the others stay and are counted.
TEST_F(SkresTest, DeleteAllFoundDeletesWhatNothingRefersToAndCountsTheRest) {
  logOnAs(Who::Administrator);
  auto key = [](const char* name) {
    return value(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Firmanavn_1 = '%1'")
                     .arg(QString::fromUtf8(name)))
        .toInt();
  };
  // Hansen A/S gets a contact and a Kundelink row, hANSEN a task, and Østergaard a contact who has
  // a document. O'Brien has nothing.
  const int hansen = key("Hansen A/S"), other = key("hANSEN"), oster = key("Østergaard");
  Rows::Contact(QStringLiteral("Anna"), hansen).add();
  execute(QStringLiteral("INSERT INTO Kundelink (Kundenr, linktype, Saelger) VALUES (%1, 1, 1)").arg(hansen));
  execute(QStringLiteral("INSERT INTO tasks (task_kundenummer) VALUES (%1)").arg(other));
  const int bo = Rows::Contact(QStringLiteral("Bo"), oster).add();
  execute(QStringLiteral("INSERT INTO dokument (Dokument_kontakt) VALUES (%1)").arg(bo));

  // "*" finds all four customers, so the prompt counts four.
  skres* w = search(3, QStringLiteral("*"));
  ASSERT_NE(w, nullptr);
  // SSCommand2 is the delete-all button. It is visible only to an administrator.
  auto* button = child<QPushButton>(w, "SSCommand2");
  ASSERT_FALSE(button->isHidden()) << "shown to an administrator";
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("alle 4 fundne kunder"));
  QTest::mouseClick(button, Qt::LeftButton);
  // Answering No leaves all four customers.
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kunder")).toInt(), 4) << "No deletes nothing";

  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("alle 4 fundne kunder"));
  // Hansen A/S goes with Anna and its Kundelink row, and O'Brien goes too. hANSEN's task and Bo's
  // document keep the other two, giving 2 deleted and 2 kept.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("2 kunder blev slettet, 2 kunder blev ikke slettet"));
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(dialogs.asked().back().text.contains(QStringLiteral("og 1 kontaktpersoner blev slettet")))
      << dialogs.asked().back().text.toStdString();
  QStringList left;
  for (const auto& row :
       db()->Select(QStringLiteral("SELECT Firma_Firmanavn_1 FROM Kunder ORDER BY Firma_Nummer")).rows)
    left << row.front().toString();
  EXPECT_EQ(left, (QStringList{QStringLiteral("hANSEN"), QString::fromUtf8("Østergaard")}));
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kontakt")).toInt(), 1) << "Bo stays with his customer";
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Kundelink")).toInt(), 0);
  // The count box is updated to the two customers left.
  EXPECT_EQ(child<QLineEdit>(w, "Text1")->text(), QStringLiteral("2"));

  // Nobody else may.
  logOnAs(Who::PlainUser);
  const size_t asked = dialogs.asked().size();
  w->DeleteAllFound();
  EXPECT_EQ(dialogs.asked().size(), asked);
}

}  // namespace
