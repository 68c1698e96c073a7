// The standard list: statements and their parameters, the columns it hides and
// styles, the jump to the customer card, sorting, the buttons, the merge flag,
// and statements it refuses to run.
#include "DataControl.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "ListFixture.h"
#include "frmDrp.h"
#include "frmStdList.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>

namespace {

using Desktop::MsgResult;

// Adds an Orders table with three rows in Id order. They are A/1/customer 7/"first"/paid/master 5,
// then A/3/no customer/"second"/master 5, then B/2/customer 9/"third"/master 6. The counts the
// tests expect (3 rows, 2 of kind A, 2 with master 5, a Null customer on the second row) all come
// from these rows.
class StdListTest : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    main().Execute(
        QStringLiteral("CREATE TABLE Orders (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Kind TEXT(10), Num LONG, "
                       "Customer LONG, Note TEXT(50), Paid YESNO, MasterId LONG)"));
    main().Execute(
        QStringLiteral("INSERT INTO Orders (Kind, Num, Customer, Note, Paid, MasterId) "
                       "VALUES ('A', 1, 7, 'first', True, 5)"));
    main().Execute(
        QStringLiteral("INSERT INTO Orders (Kind, Num, Customer, Note, Paid, MasterId) "
                       "VALUES ('A', 3, Null, 'second', False, 5)"));
    main().Execute(
        QStringLiteral("INSERT INTO Orders (Kind, Num, Customer, Note, Paid, MasterId) "
                       "VALUES ('B', 2, 9, 'third', False, 6)"));
  }

  // Loads the list through the form registry. While it stays loaded, repeated calls return the
  // same window, which the cancel test checks.
  frmStdList* list() const { return dynamic_cast<frmStdList*>(FormRegistry::Load(QStringLiteral("frmStdList"))); }

  // A main window whose active child is a record window with the given RecordID.
  FakeRecordWindow* openMainWindowWithChild(const Vb::Variant& id) {
    mainWindow = std::make_unique<QMainWindow>();
    auto* area = new QMdiArea;
    mainWindow->setCentralWidget(area);
    mainWindow->show();
    auto* child = new FakeRecordWindow;
    child->id = id;
    QMdiSubWindow* sub = area->addSubWindow(child);
    sub->show();
    area->setActiveSubWindow(sub);
    QApplication::processEvents();
    return child;
  }

  void TearDown() override {
    ListFixture::TearDown();
    mainWindow.reset();
  }

  // Reads a column's value at a row through that row's bookmark, so the test does not have to move
  // the grid's current row.
  QString cell(const QString& column, int row) const {
    nvtRecordGrid* grid = list()->grd();
    return grid->Columns(column)->CellValue(grid->RowBookmark(row)).toString();
  }

  std::unique_ptr<QMainWindow> mainWindow;
};

// A statement without bracketed names asks nothing. It shows at once with the title as window
// caption, and the panel caption starts with "Orders [" and holds the row count, 3.
TEST_F(StdListTest, AStatementWithoutParametersOpensAtOnceUnderItsTitle) {
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Kind, Note FROM Orders ORDER BY Id"), QStringLiteral("Orders"), false);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Orders"));
  EXPECT_EQ(l->grd()->Rows(), 3);
  EXPECT_TRUE(l->PanelCaption().startsWith(QStringLiteral("Orders [")));
  EXPECT_TRUE(l->PanelCaption().contains(QStringLiteral("3")));
  EXPECT_TRUE(dialogs.asked().empty());
}

// Each bracketed name is asked for in its own input box, prompted as "name: " with no default.
// Each answer is appended to the title as "name = value". Kind A and Note LIKE "s*" leave only
// "second", since "first" does not match.
TEST_F(StdListTest, EachParameterIsAskedForOnItsOwnAndNamedInTheCaption) {
  dialogs.expectInputBox(QStringLiteral("A"), QStringLiteral("Which kind: "))
      .expectInputBox(QStringLiteral("s*"), QStringLiteral("Pattern: "));
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note FROM Orders WHERE Kind = [Which kind] AND Note LIKE [Pattern] ORDER BY Id"),
             QStringLiteral("Orders"), false);
  ASSERT_EQ(dialogs.asked().size(), 2u);
  EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Which kind: "));
  EXPECT_EQ(dialogs.asked()[1].text, QStringLiteral("Pattern: "));
  EXPECT_EQ(dialogs.asked()[1].defaultText, QString());
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Orders, Which kind = A, Pattern = s*"));
  ASSERT_EQ(l->grd()->Rows(), 1);
  EXPECT_EQ(cell(QStringLiteral("Note"), 0), QStringLiteral("second"));
  EXPECT_TRUE(l->isVisible());
}

// An empty answer stands for cancel. Asking stops there, no recordset is opened, the grid holds no
// rows and the window stays hidden. The next Display on the same window still works normally.
TEST_F(StdListTest, CancelReadsNoRowsAndTheWindowStaysHiddenUntilTheNextDisplay) {
  dialogs.expectInputBox(QString(), QStringLiteral("Which kind: "));
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note FROM Orders WHERE Kind = [Which kind] AND Note LIKE [Pattern]"),
             QStringLiteral("Orders"), false);
  EXPECT_EQ(dialogs.asked().size(), 1u);  // the second parameter is not asked
  EXPECT_FALSE(l->isVisible());
  EXPECT_EQ(l->dat()->Recordset(), nullptr);
  EXPECT_EQ(l->grd()->Rows(), 0);

  dialogs.expectInputBox(QStringLiteral("B"), QStringLiteral("Which kind: "));
  l->Display(QStringLiteral("SELECT Note FROM Orders WHERE Kind = [Which kind]"), QStringLiteral("Orders"), false);
  EXPECT_EQ(list(), l);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->grd()->Rows(), 1);
  EXPECT_EQ(l->windowTitle(), QStringLiteral("Orders, Which kind = B"));
}

// [RecordID] is filled from the active child's RecordID (the Id of "third") without asking and
// without adding to the title. Such a list does not allow adding rows.
TEST_F(StdListTest, RecordIdComesFromTheActiveChildWithoutAsking) {
  const int third = count(QStringLiteral("SELECT Id FROM Orders WHERE Note = 'third'"));
  openMainWindowWithChild(Vb::Variant(third));
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note FROM Orders WHERE Id = [RecordID]"), QStringLiteral("One"), false);
  EXPECT_TRUE(dialogs.asked().empty());
  EXPECT_EQ(l->windowTitle(), QStringLiteral("One"));
  ASSERT_EQ(l->grd()->Rows(), 1);
  EXPECT_EQ(cell(QStringLiteral("Note"), 0), QStringLiteral("third"));
  EXPECT_FALSE(l->grd()->AllowAddNew());
}

// When the active child's RecordID is Null, the name is asked for like any other parameter. The
// prompt and the title keep the statement's lowercase spelling.
TEST_F(StdListTest, WithoutARecordTheUserIsAskedForTheRecordId) {
  openMainWindowWithChild(Vb::Variant::null());
  dialogs.expectInputBox(QStringLiteral("1"), QStringLiteral("recordid: "));
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note FROM Orders WHERE Id = [recordid]"), QStringLiteral("One"), false);
  EXPECT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(l->windowTitle(), QStringLiteral("One, recordid = 1"));
}

// [prmMasterId] is filled from the active child (5). The list then allows adding, updating and
// deleting, and hides the MasterId column. The model row at index Rows() is the new-row line, and
// the saved row gets MasterId 5 without the user typing it.
TEST_F(StdListTest, AFilledMasterIdMakesTheListEditableAndNewRowsTakeIt) {
  openMainWindowWithChild(Vb::Variant(5));
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note, MasterId FROM Orders WHERE MasterId = [prmMasterId] ORDER BY Id"),
             QStringLiteral("Lines"), false);
  nvtRecordGrid* grid = l->grd();
  ASSERT_EQ(grid->Rows(), 2);
  EXPECT_TRUE(grid->AllowAddNew());
  EXPECT_TRUE(grid->AllowUpdate());
  EXPECT_TRUE(grid->AllowDelete());
  EXPECT_FALSE(grid->Columns(QStringLiteral("MasterId"))->Visible());
  const QModelIndex add = grid->model()->index(grid->Rows(), grid->ColumnIndex(QStringLiteral("Note")));
  ASSERT_TRUE(grid->model()->setData(add, QStringLiteral("fourth"), Qt::EditRole));
  ASSERT_TRUE(grid->Update());
  EXPECT_EQ(count(QStringLiteral("SELECT MasterId FROM Orders WHERE Note = 'fourth'")), 5);
}

// Each statement other than a plain SELECT, SELECT INTO among them, is refused before any
// parameter is asked. The message contains the statement, and the window stays hidden. The table
// still holds 3 rows, none with note 'x', and no Copied table exists.
TEST_F(StdListTest, OnlyAPlainSelectEverRuns) {
  const QStringList statements{
      QStringLiteral("DELETE FROM Orders"),
      QStringLiteral("DELETE FROM Orders WHERE Id = [recordid]"),
      QStringLiteral("UPDATE Orders SET Note = 'x'"),
      QStringLiteral("INSERT INTO Orders (Note) VALUES ('x')"),
      QStringLiteral("SELECT * INTO Copied FROM Orders"),
      QStringLiteral("DROP TABLE Orders"),
  };
  frmStdList* l = list();
  for (const QString& sql : statements) {
    SCOPED_TRACE(sql.toStdString());
    // Clearing the dialog service makes asked() count only this statement's dialogs.
    dialogs.clear();
    dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Only a SELECT query"));
    l->Display(sql, QStringLiteral("T"), false);
    EXPECT_EQ(dialogs.unanswered(), 0);
    ASSERT_EQ(dialogs.asked().size(), 1u);  // no parameter was asked first
    EXPECT_TRUE(dialogs.asked()[0].text.contains(sql));
    EXPECT_FALSE(l->isVisible());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Orders")), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM Orders WHERE Note = 'x'")), 0);
  }
  EXPECT_FALSE(main().TableDefNames().contains(QStringLiteral("Copied"), Qt::CaseInsensitive));
}

// The flag picks the database for each Display. With true, MergeRows is read from the merge
// database. With false, the main one is used, and since it lacks that table, the window shows with
// no rows instead of refusing.
TEST_F(StdListTest, TheMergeFlagOpensTheStatementOnTheMergeDatabase) {
  merge().Execute(QStringLiteral("CREATE TABLE MergeRows (Name TEXT(20))"));
  merge().Execute(QStringLiteral("INSERT INTO MergeRows (Name) VALUES ('one')"));
  merge().Execute(QStringLiteral("INSERT INTO MergeRows (Name) VALUES ('two')"));
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Name FROM MergeRows"), QStringLiteral("Merge"), true);
  EXPECT_EQ(l->grd()->Rows(), 2);
  l->Display(QStringLiteral("SELECT Count(*) AS n FROM Orders"), QStringLiteral("Main"), false);
  ASSERT_EQ(l->grd()->Rows(), 1);
  EXPECT_EQ(cell(QStringLiteral("n"), 0), QStringLiteral("3"));
  // The main database has no such table: a window without rows.
  l->Display(QStringLiteral("SELECT Name FROM MergeRows"), QStringLiteral("Main"), false);
  EXPECT_EQ(l->grd()->Rows(), 0);
  EXPECT_TRUE(l->isVisible());
}

// Columns named with a leading underscore, MasterId, MasterField, ValueField and DisplayField are
// hidden. A yes/no field and a column whose name ends in "?" show as centered check boxes. "Done?"
// is text data, so the name alone decides.
TEST_F(StdListTest, TechnicalColumnsHideAndYesNoColumnsShowAsCheckBoxes) {
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Id AS _x, MasterId, Num AS MasterField, Num AS ValueField, Note AS DisplayField, "
                            "Paid, Kind AS [Done?], Note FROM Orders"),
             QStringLiteral("Columns"), false);
  nvtRecordGrid* grid = l->grd();
  struct Expect {
    const char* name;
    bool visible;
    int style;
  };
  const Expect expected[] = {
      {"_x", false, nvtGridColumn::StyleEdit},           {"MasterId", false, nvtGridColumn::StyleEdit},
      {"MasterField", false, nvtGridColumn::StyleEdit},  {"ValueField", false, nvtGridColumn::StyleEdit},
      {"DisplayField", false, nvtGridColumn::StyleEdit}, {"Paid", true, nvtGridColumn::StyleCheckBox},
      {"Done?", true, nvtGridColumn::StyleCheckBox},     {"Note", true, nvtGridColumn::StyleEdit},
  };
  for (const Expect& e : expected) {
    SCOPED_TRACE(e.name);
    nvtGridColumn* col = grid->Columns(QString::fromLatin1(e.name));
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Visible(), e.visible);
    EXPECT_EQ(col->Style(), e.style);
    if (e.style == nvtGridColumn::StyleCheckBox) {
      EXPECT_EQ(col->Alignment(), nvtGridColumn::AlignCenter);
    }
  }
  // With two columns the text column stays.
  l->Display(QStringLiteral("SELECT Num AS ValueField, Note AS DisplayField FROM Orders"), QStringLiteral("Two"),
             false);
  // With only ValueField and DisplayField in the statement, DisplayField stays visible as the one
  // text column.
  EXPECT_FALSE(grid->Columns(QStringLiteral("ValueField"))->Visible());
  EXPECT_TRUE(grid->Columns(QStringLiteral("DisplayField"))->Visible());
}

// A column's tag is "#Columns." followed by its name, and its caption comes from the language text
// under that tag. A column with no text, such as Note, keeps its own name.
TEST_F(StdListTest, CaptionsComeFromTheColumnTexts) {
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Kind AS isocurrency, Note FROM Orders"), QStringLiteral("Captions"), false);
  nvtGridColumn* code = l->grd()->Columns(QStringLiteral("isocurrency"));
  EXPECT_EQ(code->Tag(), QStringLiteral("#Columns.isocurrency"));
  EXPECT_EQ(code->Caption(), QStringLiteral("Code"));
  EXPECT_EQ(l->grd()->Columns(QStringLiteral("Note"))->Caption(), QStringLiteral("Note"));
}

TEST_F(StdListTest, TheCustomerAndContactFieldsAreHeadedByTextsNotByTheirNames) {
  frmStdList* l = list();
  // Each field of both statements has a heading of its own.
  QStringList raw;
  // Only visible, data-bound, non-button columns are checked. Any of them whose "#Columns." text
  // is missing is collected by caption, so a failure names each column left headed by its field
  // name.
  for (const QString& sql : {QStringLiteral("SELECT Firma_Nummer AS Customer, Firma_Firmanavn_1, Firma_Postnummer, "
                                            "Firma_Postdistrikt, Firma_Telefonnummer, Firma_kundenummer FROM Kunder"),
                             QStringLiteral("SELECT Kontakt_nummer, Kontakt_Kundenummer, Kontakt_navn, FirstNames, "
                                            "LastName, Kontakt_Stilling, Kontakt_Telefonnummer, kontakt_email, "
                                            "Kontakt_MailStop FROM Kontakt")}) {
    l->Display(sql, QStringLiteral("List"), false);
    nvtRecordGrid* grid = l->grd();
    for (int c = 0; c < grid->Cols(); ++c) {
      nvtGridColumn* col = grid->Columns(c);
      if (!col->Visible() || col->DataField().isEmpty() || col->Style() == nvtGridColumn::StyleButton) continue;
      if (modTranslateUtil::GetText(QStringLiteral("#Columns.") + col->DataField(), QString()).isEmpty())
        raw << col->Caption();
    }
  }
  EXPECT_TRUE(raw.isEmpty()) << raw.join(u',').toStdString();
}

// The Customer column gets a button column "Jump_Customer" right after it, captioned F6. Pressing
// it on the second row, whose customer is Null, opens nothing and asks nothing. On the first row,
// the registered "kontaktform" opens and displays customer 7.
TEST_F(StdListTest, ACustomerColumnGetsAJumpButtonThatOpensTheCustomerCard) {
  FakeRecordWindow* card = nullptr;
  FormRegistry::Register(QStringLiteral("kontaktform"), [&card] { return card = new FakeRecordWindow; });
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note, Customer FROM Orders ORDER BY Id"), QStringLiteral("Customers"), false);
  nvtRecordGrid* grid = l->grd();
  const int jump = grid->ColumnIndex(QStringLiteral("Jump_Customer"));
  ASSERT_EQ(jump, grid->ColumnIndex(QStringLiteral("Customer")) + 1);
  EXPECT_EQ(grid->Columns(jump)->Caption(), QStringLiteral("F6"));
  EXPECT_EQ(grid->Columns(jump)->Style(), nvtGridColumn::StyleButton);

  // The second row has no customer: nothing happens.
  grid->SetRow(1);
  grid->SetCol(jump);
  emit grid->BtnClick();
  EXPECT_EQ(card, nullptr);
  EXPECT_TRUE(dialogs.asked().empty());

  grid->SetRow(0);
  grid->SetCol(jump);
  emit grid->BtnClick();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->shown, QStringList{QStringLiteral("7")});
}

// A mouse click on the button of the third row first makes that row current (Row() becomes 2). The
// card then shows that row's customer, read from the now-current Customer value, rather than the
// customer of row 1, which was current before.
TEST_F(StdListTest, AClickOnTheJumpButtonOfARowOpensThatRowsCustomer) {
  FakeRecordWindow* card = nullptr;
  FormRegistry::Register(QStringLiteral("kontaktform"), [&card] { return card = new FakeRecordWindow; });
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note, Customer FROM Orders ORDER BY Id"), QStringLiteral("Customers"), false);
  l->resize(800, 400);
  l->show();
  nvtRecordGrid* grid = l->grd();
  const int jump = grid->ColumnIndex(QStringLiteral("Jump_Customer"));
  ASSERT_GE(jump, 0);
  ASSERT_GE(grid->Rows(), 3);
  grid->SetRow(1);
  // The user clicks the button of the third row, which is not the current one.
  const QRect cell = grid->visualRect(grid->model()->index(2, jump));
  ASSERT_TRUE(cell.isValid());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  ASSERT_NE(card, nullptr) << "the card opens";
  EXPECT_EQ(card->shown, QStringList{grid->Columns(QStringLiteral("Customer"))->Value().toString()});
  EXPECT_EQ(grid->Row(), 2);
}

// No "kontaktform" is registered in this test, so the jump only tells the user it is not
// available.
TEST_F(StdListTest, WithoutTheCustomerCardTheJumpSaysItIsNotAvailable) {
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Customer FROM Orders ORDER BY Id"), QStringLiteral("Customers"), false);
  nvtRecordGrid* grid = l->grd();
  grid->SetRow(0);
  grid->SetCol(grid->ColumnIndex(QStringLiteral("Jump_Customer")));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("not available"));
  l->JumpClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// Clicks on the same header cycle ascending, descending, ascending, and Sort() reads "[Num] ASC"
// or "[Num] DESC". The first Num is 1, then 3, then 1 again, and all 3 rows stay. A fresh Display
// clears the sort.
TEST_F(StdListTest, HeaderClicksSortAscendingDescendingAscending) {
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note, Num FROM Orders ORDER BY Id"), QStringLiteral("Sorted"), false);
  nvtRecordGrid* grid = l->grd();
  const int num = grid->ColumnIndex(QStringLiteral("Num"));
  const QStringList firsts{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("1")};
  const QStringList sorts{QStringLiteral("[Num] ASC"), QStringLiteral("[Num] DESC"), QStringLiteral("[Num] ASC")};
  for (int click = 0; click < 3; ++click) {
    SCOPED_TRACE(click);
    emit grid->HeadClick(num);
    EXPECT_EQ(l->Sort(), sorts[click]);
    EXPECT_EQ(cell(QStringLiteral("Num"), 0), firsts[click]);
    EXPECT_EQ(grid->Rows(), 3);
  }
  // A new Display starts in the statement's order.
  l->Display(QStringLiteral("SELECT Note, Num FROM Orders ORDER BY Id"), QStringLiteral("Sorted"), false);
  EXPECT_EQ(l->Sort(), QString());
}

// The print button asks for an export title, offering the window's caption "Export me" as the
// default answer.
TEST_F(StdListTest, HtmlOffersTheCaptionAsTheExportTitle) {
  frmStdList* l = list();
  l->Display(QStringLiteral("SELECT Note FROM Orders"), QStringLiteral("Export me"), false);
  dialogs.expectInputBox(QString(), QStringLiteral("Export:"));
  l->findChild<QPushButton*>(QStringLiteral("cmdPrint"))->click();
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].defaultText, QStringLiteral("Export me"));
}

// AddDrop is called before Display and takes effect when the grid is built. The Customer column is
// hidden behind "Drop_Customer", whose drop-down is the list's own frmDrp bound to Customer.
TEST_F(StdListTest, OkClosesTheWindowAndDropsItsDropDowns) {
  frmStdList* l = list();
  l->AddDrop(QStringLiteral("Customer"), QStringLiteral("SELECT Id AS ValueField, Note AS DisplayField FROM Orders"));
  l->Display(QStringLiteral("SELECT Note, Customer FROM Orders ORDER BY Id"), QStringLiteral("Drops"), false);
  nvtRecordGrid* grid = l->grd();
  // The drop-down column comes after the customer's, behind its jump button.
  const int drop = grid->ColumnIndex(QStringLiteral("Drop_Customer"));
  ASSERT_GT(drop, grid->ColumnIndex(QStringLiteral("Customer")));
  EXPECT_FALSE(grid->Columns(QStringLiteral("Customer"))->Visible());
  QPointer<frmDrp> dropDown = l->Drop(QStringLiteral("Customer"));
  ASSERT_TRUE(dropDown);
  EXPECT_EQ(grid->Columns(drop)->DropDown(), dropDown.data());
  EXPECT_EQ(dropDown->Datafield(), QStringLiteral("Customer"));

  l->findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
  // Closing deletes through posted deferred deletes. Flushing them lets the test see both the list
  // unloaded from the registry and the drop-down gone through its QPointer.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmStdList")), nullptr);
  EXPECT_FALSE(dropDown);
}

}  // namespace
