// The record grid shows a recordset's rows by position, follows its data
// control, and writes through the recordset's record life cycle.
#include "ControlsFixture.h"
#include "GridFormat.h"
#include "JetError.h"
#include "NumberText.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

// Each test starts with three Items rows named one, two and three and a 600 by 400 grid "grd" on a
// shown form. Grid errors are logged and answered with 0. Unlike the data control tests, each test
// gives the grid its recordset itself.
class RecordGridTest : public ControlsFixture {
 protected:
  void SetUp() override {
    ControlsFixture::SetUp();
    for (const char* n : {"one", "two", "three"})
      ids.push_back(addItem(QStringLiteral("Name"), QString::fromLatin1(n)));
    form = std::make_unique<QWidget>();
    form->resize(600, 400);
    grid = new nvtRecordGrid(form.get());
    grid->setObjectName(QStringLiteral("grd"));
    grid->setGeometry(0, 0, 600, 400);
    QObject::connect(grid, &nvtRecordGrid::Error, grid, [this](int err, int& response) {
      errors.push_back(err);
      response = 0;
    });
    form->show();
  }
  // The form owns the grid, so it goes first. "other" is the second connection one test opens, and
  // it is closed before the fixture removes the files.
  void TearDown() override {
    form.reset();
    other.reset();
    ControlsFixture::TearDown();
  }
  // Each call opens a fresh dynaset in Id order. Its columns 0 to 3 are Id, Name, Amount and Flag,
  // and the tests use these positions as column indices.
  std::shared_ptr<Jet::Recordset> items() {
    return db->OpenRecordset(QStringLiteral("SELECT Id, Name, Amount, Flag FROM Items ORDER BY Id"), Jet::dbOpenDynaset,
                             Jet::dbSeeChanges);
  }
  // This reads a cell's display text through the grid's model, as the view would show it.
  QString cell(int row, int col) { return grid->model()->index(row, col).data().toString(); }
  // A value is written through the model's setData, as a cell editor would write it. The result
  // tells whether the grid accepted the value.
  bool edit(int row, int col, const QVariant& v) { return grid->model()->setData(grid->model()->index(row, col), v); }

  std::vector<long long> ids;
  std::unique_ptr<QWidget> form;
  nvtRecordGrid* grid = nullptr;
  std::vector<int> errors;
  std::shared_ptr<Jet::Database> other;
};

// With automatic columns, a new recordset raises InitColumnProps once and builds one column per
// field. Columns are found by name regardless of case ("name" finds Name).
TEST_F(RecordGridTest, BuildsColumnsFromTheFieldsAndShowsTheRows) {
  QSignalSpy init(grid, &nvtRecordGrid::InitColumnProps);
  grid->SetRecordset(items());
  EXPECT_EQ(init.count(), 1);
  ASSERT_EQ(grid->Cols(), 4);
  EXPECT_EQ(grid->Columns(1)->Name(), QStringLiteral("Name"));
  EXPECT_EQ(grid->Columns(QStringLiteral("name"))->DataField(), QStringLiteral("Name"));
  EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Name"));
  EXPECT_EQ(grid->Rows(), 3);
  EXPECT_EQ(grid->model()->rowCount(), 3);
  EXPECT_EQ(cell(0, 1), QStringLiteral("one"));
  EXPECT_EQ(cell(2, 1), QStringLiteral("three"));
  // The current row follows the recordset's and the record selector marks it.
  EXPECT_EQ(grid->Row(), 0);
  // The record selector marks the current row: only that row's vertical header text is non-empty.
  EXPECT_FALSE(grid->model()->headerData(0, Qt::Vertical).toString().isEmpty());
  EXPECT_TRUE(grid->model()->headerData(1, Qt::Vertical).toString().isEmpty());
  // Columns laid out by the form stay when a new set comes.
  grid->SetAutoColumns(false);
  // With automatic columns off, the grid keeps its own layout. After Id is removed, the next set
  // gives 3 columns with Name at index 0, and InitColumnProps is not raised again.
  grid->RemoveColumn(0);
  grid->SetRecordset(items());
  EXPECT_EQ(init.count(), 1);
  EXPECT_EQ(grid->Cols(), 3);
  EXPECT_EQ(cell(1, 0), QStringLiteral("two"));
}

TEST_F(RecordGridTest, ReadsRowsByPositionAcrossBlocks) {
  db->Execute(QStringLiteral("DELETE FROM Items"));
  // 300 rows whose Amount is ten times their position: doubled up from one row.
  addItem(QStringLiteral("Amount"), 0);
  // This starts from one row with Amount 0. Each pass copies every row with Amount plus n times
  // 10, for n = 1, 2, 4 up to 128. Eight passes make 256 rows, with Amount 0 to 2550 in steps of
  // 10, in Id order. The next statement copies the 44 rows under 440 with 2560 added, ending at
  // 2990, so row k holds 10 times k for all 300 rows.
  for (int n = 1; n < 256; n *= 2)
    db->Execute(QStringLiteral("INSERT INTO Items (Amount) SELECT Amount + %1 FROM Items ORDER BY Id").arg(n * 10));
  db->Execute(
      QStringLiteral("INSERT INTO Items (Amount) SELECT Amount + 2560 FROM Items WHERE Amount < 440 ORDER BY Id"));
  grid->SetRecordset(items());
  ASSERT_EQ(grid->Rows(), 300);
  // Rows on both sides of the read blocks' edges, read out of order, and the last.
  for (int row : {299, 0, 63, 64, 65, 127, 128, 200, 1, 299}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(cell(row, 2), QString::number(row * 10));
    // A row's bookmark must lead back to the same row, even when rows are read out of order.
    EXPECT_EQ(grid->RowOfBookmark(grid->RowBookmark(row)), row);
  }
  // SetRow also moves the grid's recordset, and a column's Value reads from that current row.
  grid->SetRow(299);
  EXPECT_EQ(grid->Recordset()->AbsolutePosition(), 299);
  EXPECT_EQ(grid->Columns(2)->Value().toInt(), 2990);
}

TEST_F(RecordGridTest, FollowsItsDataControlBothWays) {
  bindItems();
  Controls::DataControl* dc = data.get();
  bool keep = false;
  // With keep set, the Validate handler cancels the move, so SetRow(0) is refused and both the
  // grid and the recordset stay on row 1.
  QObject::connect(dc, &Controls::DataControl::Validate, dc, [&](int& action, bool&) {
    if (keep) action = 0;
  });
  grid->SetDataSource(dc);
  EXPECT_EQ(grid->Row(), 0);
  dc->MoveLast();
  EXPECT_EQ(grid->Row(), 2);
  grid->SetRow(1);
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  EXPECT_EQ(rs->Fields(QStringLiteral("Name")).Value().toString(), QStringLiteral("two"));
  // A row the data control keeps keeps the grid on it.
  keep = true;
  grid->SetRow(0);
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_EQ(rs->AbsolutePosition(), 1);
  // A new recordset on the data control is shown.
  keep = false;
  // Giving the data control a new recordset switches the grid to that same shared object, here 2
  // rows after the first Id.
  auto fewer = db->OpenRecordset(QStringLiteral("SELECT * FROM Items WHERE Id > %1").arg(ids[0]), Jet::dbOpenDynaset);
  dc->SetRecordset(fewer);
  EXPECT_EQ(grid->Rows(), 2);
  EXPECT_EQ(grid->Recordset(), fewer);
}

TEST_F(RecordGridTest, ColumnsTheFormLaidOutStayAndAYesNoFieldShowsATick) {
  // Columns added by the form, before and after a recordset came: no raw field joins them.
  grid->AddColumn(QStringLiteral("Name"))->SetDataField(QStringLiteral("Name"));
  // Columns added by the form before and after a recordset came are kept, together with their
  // caption. Building from the fields is turned off, so the second set still gives 2 columns.
  grid->Columns(0)->SetCaption(QStringLiteral("Navn"));
  grid->SetRecordset(items());
  grid->AddColumn(QStringLiteral("Flag"))->SetDataField(QStringLiteral("Flag"));
  grid->SetRecordset(items());
  ASSERT_EQ(grid->Cols(), 2);
  EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Navn"));
  EXPECT_EQ(cell(0, 0), QStringLiteral("one"));
  // Yes/No: a tick, never "False".
  EXPECT_EQ(cell(0, 1), QString());
  // Flag is a yes/no field, so its cell shows no text and carries its value as a check state
  // instead.
  EXPECT_TRUE(grid->model()->index(0, 1).data(Qt::CheckStateRole).isValid());
  // A column made from the fields inside InitColumnProps keeps the grid building its own.
  nvtRecordGrid own;
  QObject::connect(&own, &nvtRecordGrid::InitColumnProps, &own, [&own] { own.AddColumn(QStringLiteral("Extra")); });
  own.SetRecordset(items());
  EXPECT_TRUE(own.AutoColumns());
  EXPECT_EQ(own.Cols(), 5);
}

// setData changes only the grid's copy of the row. The file keeps "one" until the row is left;
// leaving it stores "uno" and clears DataChanged.
TEST_F(RecordGridTest, EditsAreStoredWhenTheRowIsLeft) {
  grid->SetRecordset(items());
  EXPECT_TRUE(edit(0, 1, QStringLiteral("uno")));
  EXPECT_TRUE(grid->DataChanged());
  EXPECT_EQ(cell(0, 1), QStringLiteral("uno"));
  EXPECT_EQ(stored(ids[0], QStringLiteral("Name")).toString(), QStringLiteral("one"));
  grid->SetRow(1);
  EXPECT_FALSE(grid->DataChanged());
  EXPECT_EQ(stored(ids[0], QStringLiteral("Name")).toString(), QStringLiteral("uno"));
  EXPECT_EQ(cell(0, 1), QStringLiteral("uno"));
  // An empty text stores Null; a check box stores the Boolean.
  grid->Columns(3)->SetStyle(nvtGridColumn::StyleCheckBox);
  // With the check-box style, Flag takes Qt::Checked through the check-state role and stores true.
  // The empty text stores Null. Update stores the row without leaving it.
  EXPECT_TRUE(edit(1, 1, QString()));
  EXPECT_TRUE(grid->model()->setData(grid->model()->index(1, 3), Qt::Checked, Qt::CheckStateRole));
  EXPECT_TRUE(grid->Update());
  EXPECT_TRUE(stored(ids[1], QStringLiteral("Name")).isNull());
  EXPECT_TRUE(stored(ids[1], QStringLiteral("Flag")).toBool());
  EXPECT_EQ(grid->model()->index(1, 3).data(Qt::CheckStateRole).toInt(), Qt::Checked);
  // Locked columns and a grid without AllowUpdate take nothing.
  grid->Columns(1)->SetLocked(true);
  // A locked column refuses the value. With AllowUpdate off, every cell refuses it and also loses
  // the editable flag, so the third row keeps "three".
  EXPECT_FALSE(edit(2, 1, QStringLiteral("x")));
  grid->Columns(1)->SetLocked(false);
  grid->SetAllowUpdate(false);
  EXPECT_FALSE(edit(2, 1, QStringLiteral("x")));
  EXPECT_FALSE(grid->model()->flags(grid->model()->index(2, 1)) & Qt::ItemIsEditable);
  EXPECT_EQ(stored(ids[2], QStringLiteral("Name")).toString(), QStringLiteral("three"));
}

// A second connection changes the row while it is being edited. Leaving the row then raises
// RecordChanged once, keeps the grid on row 1 with the edit still pending, and leaves the other
// user's value in the file. CancelUpdate drops the edit and shows "theirs".
TEST_F(RecordGridTest, AnotherUsersChangeIsDetectedAndKeepsTheRow) {
  grid->SetRecordset(items());
  grid->SetRow(1);
  ASSERT_TRUE(edit(1, 1, QStringLiteral("mine")));
  // This opens the same file as db through a second, separate connection.
  other = Jet::Database::Open(db->Name());
  other->Execute(QStringLiteral("UPDATE Items SET Name = 'theirs' WHERE Id = %1").arg(ids[1]));
  grid->SetRow(2);
  EXPECT_EQ(errors, std::vector<int>{Jet::Err::RecordChanged});
  EXPECT_EQ(grid->Row(), 1);
  EXPECT_TRUE(grid->DataChanged());
  EXPECT_EQ(stored(ids[1], QStringLiteral("Name")).toString(), QStringLiteral("theirs"));
  grid->CancelUpdate();
  EXPECT_FALSE(grid->DataChanged());
  EXPECT_EQ(cell(1, 1), QStringLiteral("theirs"));
}

TEST_F(RecordGridTest, TheAddRowAddsThroughTheRecordset) {
  grid->SetRecordset(items());
  EXPECT_EQ(grid->model()->rowCount(), 3);
  // AllowAddNew adds one model row after the data, marked "*" in its vertical header. Rows()
  // counts only data rows.
  grid->SetAllowAddNew(true);
  ASSERT_EQ(grid->model()->rowCount(), 4);
  EXPECT_EQ(grid->model()->headerData(3, Qt::Vertical).toString(), QStringLiteral("*"));
  bool sawAdd = false;
  // BeforeUpdate runs while the recordset is in add mode, so a handler can set another field of
  // the new record before it is stored.
  QObject::connect(grid, &nvtRecordGrid::BeforeUpdate, grid, [&](bool&) {
    sawAdd = grid->Recordset()->EditMode() == Jet::dbEditAdd;
    grid->Recordset()->Fields(QStringLiteral("Amount")).SetValue(7);
  });
  grid->SetRow(3);
  ASSERT_TRUE(edit(3, 1, QStringLiteral("four")));
  // Leaving the add row stores the new record. It becomes data row 3, and the add row moves down
  // to model row 4.
  grid->SetRow(0);
  EXPECT_TRUE(sawAdd);
  EXPECT_EQ(grid->Rows(), 4);
  EXPECT_EQ(grid->model()->rowCount(), 5);
  EXPECT_EQ(cell(3, 1), QStringLiteral("four"));
  const auto t = db->Select(QStringLiteral("SELECT Amount FROM Items WHERE Name = 'four'"));
  ASSERT_EQ(t.rows.size(), 1u);
  EXPECT_EQ(t.rows[0][0].toInt(), 7);
}

TEST_F(RecordGridTest, ARowBeingTypedIsStoredWhenTheFocusGoesOnToAnotherControl) {
  auto* box = new QLineEdit(form.get());
  box->setGeometry(0, 380, 100, 20);
  box->show();
  form->activateWindow();
  // Focus changes are only delivered in an active window, so the test is skipped where the
  // platform never activates one.
  if (!QTest::qWaitForWindowActive(form.get())) GTEST_SKIP() << "the platform activates no window";
  grid->SetRecordset(items());
  grid->SetAllowAddNew(true);
  grid->setFocus();
  grid->setCurrentIndex(grid->model()->index(3, 1));
  // Typing 'f' on the add row opens an editor holding it, and "our" completes "four".
  QTest::keyClick(grid, 'f');
  QWidget* editor = grid->indexWidget(grid->currentIndex());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("our"));
  // The editor still holds the text: it goes into the row, and the row is stored.
  box->setFocus();
  QApplication::processEvents();
  EXPECT_FALSE(grid->DataChanged());
  EXPECT_EQ(db->Select(QStringLiteral("SELECT COUNT(*) FROM Items WHERE Name = 'four'")).rows[0][0].toInt(), 1);
  EXPECT_TRUE(errors.empty());
}

// BeforeDelete is asked once per DeleteSelected, not once per row. Cancelling returns 0 and
// deletes nothing.
TEST_F(RecordGridTest, DeletesTheSelectedRowsAfterBeforeDelete) {
  grid->SetRecordset(items());
  bool cancel = true;
  int asked = 0;
  QObject::connect(grid, &nvtRecordGrid::BeforeDelete, grid, [&](bool& c, int&) {
    ++asked;
    c = cancel;
  });
  grid->SelBookmarksAdd(grid->RowBookmark(0));
  grid->SelBookmarksAdd(grid->RowBookmark(2));
  EXPECT_EQ(grid->SelBookmarksCount(), 2);
  EXPECT_EQ(grid->DeleteSelected(), 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Count(*) FROM Items")).rows[0][0].toInt(), 3);
  cancel = false;
  QSignalSpy after(grid, &nvtRecordGrid::AfterDelete);
  // Both selected rows are deleted, AfterDelete fires once, and "two" is left at row 0. The stored
  // helper gives Null for a deleted row.
  EXPECT_EQ(grid->DeleteSelected(), 2);
  EXPECT_EQ(after.count(), 1);
  EXPECT_EQ(grid->Rows(), 1);
  EXPECT_EQ(cell(0, 1), QStringLiteral("two"));
  EXPECT_TRUE(stored(ids[0], QStringLiteral("Name")).isNull());
  EXPECT_EQ(stored(ids[1], QStringLiteral("Name")).toString(), QStringLiteral("two"));
  // Without a selection the current row goes.
  grid->SelBookmarksRemoveAll();
  EXPECT_EQ(grid->DeleteSelected(), 1);
  EXPECT_EQ(grid->Rows(), 0);
}

TEST_F(RecordGridTest, ColumnWidthsAreTwipsAndAResizeIsReported) {
  grid->SetRecordset(items());
  const double tpp = nvtRecordGrid::TwipsPerPixelX();
  // Widths are set and read in twips. The header section gets the width rounded to pixels, width
  // divided by TwipsPerPixelX; for example, at 15 twips per pixel, 1440 twips make 96 pixels.
  grid->Columns(1)->SetWidth(1440);
  EXPECT_EQ(grid->horizontalHeader()->sectionSize(1), static_cast<int>(std::lround(1440 / tpp)));
  EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), 1440);
  std::vector<int> resized;
  bool cancel = false;
  QObject::connect(grid, &nvtRecordGrid::ColResize, grid, [&](int col, bool& c) {
    resized.push_back(col);
    c = cancel;
  });
  // A user's resize raises ColResize with the column, after which Width and ResizeWidth read the
  // new 200 pixels in twips.
  grid->horizontalHeader()->resizeSection(1, 200);
  EXPECT_EQ(resized, std::vector<int>{1});
  EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), 200 * tpp);
  EXPECT_DOUBLE_EQ(grid->ResizeWidth(), 200 * tpp);
  // A cancelled resize is still reported, but the section goes back to 200 pixels and the width is
  // unchanged.
  cancel = true;
  grid->horizontalHeader()->resizeSection(1, 50);
  EXPECT_EQ(grid->horizontalHeader()->sectionSize(1), 200);
  EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), 200 * tpp);
  // Hiding a column is no resize, and a hidden column keeps its width.
  grid->Columns(1)->SetVisible(false);
  // Hiding a column raises no ColResize, so the count stays at the two resizes above, and the
  // column keeps its width.
  EXPECT_TRUE(grid->isColumnHidden(1));
  EXPECT_EQ(resized.size(), 2u);
  EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), 200 * tpp);
}

// Clicking header section 2 raises HeadClick with column 2.
TEST_F(RecordGridTest, HeaderAndButtonClicksAndPoints) {
  grid->SetRecordset(items());
  QSignalSpy head(grid, &nvtRecordGrid::HeadClick);
  QHeaderView* header = grid->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
  ASSERT_EQ(head.count(), 1);
  EXPECT_EQ(head.at(0).at(0).toInt(), 2);

  // Inserting at 2 shifts Amount and Flag right, giving 5 columns. The two quoted format sections
  // show "..." for any value, while CellValue still gives the underlying Name.
  nvtGridColumn* jump = grid->InsertColumn(2, QStringLiteral("Jump_Name"));
  jump->SetDataField(QStringLiteral("Name"));
  jump->SetStyle(nvtGridColumn::StyleButton);
  jump->SetNumberFormat(QStringLiteral("\"...\";\"...\""));
  jump->SetWidth(330);
  EXPECT_EQ(grid->Cols(), 5);
  EXPECT_EQ(cell(1, 2), QStringLiteral("..."));
  EXPECT_EQ(jump->CellText(grid->RowBookmark(1)), QStringLiteral("..."));
  EXPECT_EQ(jump->CellValue(grid->RowBookmark(1)).toString(), QStringLiteral("two"));
  QSignalSpy button(grid, &nvtRecordGrid::BtnClick);
  const QRect r = grid->visualRect(grid->model()->index(1, 2));
  // Clicking a button-style cell raises BtnClick and makes its row current.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
  EXPECT_EQ(button.count(), 1);
  EXPECT_EQ(grid->Row(), 1);
  // Points in grid coordinates: a data cell, the header, below the rows.
  const QPoint inGrid = r.center() + grid->viewport()->pos();
  // RowContaining and ColContaining take grid coordinates, so the viewport offset is added to the
  // cell's point. A y of 2 falls in the header and gives -1, and a point below the three rows
  // gives no row.
  EXPECT_EQ(grid->RowContaining(inGrid.y()), 1);
  EXPECT_EQ(grid->ColContaining(inGrid.x(), inGrid.y()), 2);
  EXPECT_EQ(grid->ColContaining(inGrid.x(), 2), -1);
  EXPECT_EQ(grid->RowContaining(grid->height() - 5), -1);
}

TEST_F(RecordGridTest, KeysTypedIntoACellPassTheColumnsFilter) {
  grid->SetRecordset(items());
  std::vector<std::pair<int, int>> seen;
  QObject scope;  // the handler goes with the test's own variables
  // KeyPress passes every key with its column before the grid acts on it. The handler may change
  // the key, and the changed key is typed, or set it to 0 to swallow it.
  QObject::connect(grid, &nvtRecordGrid::KeyPress, &scope, [&](int col, int& key) {
    seen.emplace_back(col, key);
    if (col == 2 && key >= 32 && !QChar(key).isDigit()) key = 0;  // digits and control keys only
    if (col == 1 && key >= 'a' && key <= 'z') key -= 32;          // typed in capitals
    if (col == 1 && key == 13) key = 0;                           // Enter does something else here
  });
  grid->setCurrentIndex(grid->model()->index(0, 2));
  // In column 2, 'x' is swallowed before any editor opens. '4' opens one, and 'a' and 'b' are
  // swallowed. EditText is "42" while Text stays empty until the cell is stored, and Return,
  // itself passed as 13, stores 42.
  QTest::keyClick(grid, 'x');  // swallowed before an editor opens
  EXPECT_EQ(grid->indexWidget(grid->currentIndex()), nullptr);
  QTest::keyClick(grid, '4');
  QWidget* editor = grid->indexWidget(grid->currentIndex());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("a2b"));
  EXPECT_EQ(grid->Columns(2)->EditText(), QStringLiteral("42"));
  EXPECT_TRUE(grid->Columns(2)->Text().isEmpty());
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(stored(ids[0], QStringLiteral("Amount")).toInt(), 42);
  const std::vector<std::pair<int, int>> amount{{2, 'x'}, {2, '4'}, {2, 'a'}, {2, '2'}, {2, 'b'}, {2, 13}};
  EXPECT_EQ(seen, amount);

  // A key changed by the filter is typed instead; a swallowed Enter neither closes the cell nor stores the row.
  grid->setCurrentIndex(grid->model()->index(1, 1));
  // In column 1, letters are turned into capitals, so "qrs" becomes "QRS". The swallowed Enter
  // leaves the same editor open and stores nothing.
  QTest::keyClick(grid, 'q');
  editor = grid->indexWidget(grid->currentIndex());
  ASSERT_NE(editor, nullptr);
  QTest::keyClicks(editor, QStringLiteral("rs"));
  EXPECT_EQ(grid->Columns(1)->EditText(), QStringLiteral("QRS"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(grid->indexWidget(grid->currentIndex()), editor);
  EXPECT_EQ(stored(ids[1], QStringLiteral("Name")).toString(), QStringLiteral("two"));
  // The program's value for the open cell shows in its editor and is what the row stores.
  ASSERT_TRUE(grid->Columns(1)->SetValue(QStringLiteral("set")));
  // SetValue on the open column replaces the editor's text, and Update stores that value.
  EXPECT_EQ(grid->Columns(1)->EditText(), QStringLiteral("set"));
  EXPECT_TRUE(grid->Update());
  EXPECT_EQ(stored(ids[1], QStringLiteral("Name")).toString(), QStringLiteral("set"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(RecordGridTest, AUsersValuePassesBeforeColUpdateAndAfterColUpdateFollows) {
  grid->SetRecordset(items());
  QStringList log;
  QObject scope;  // the handlers go with the test's own variables
  // BeforeColUpdate gets the column, the old and the new value, and may cancel or change the
  // value. AfterColUpdate follows only for accepted values, with Text already changed. The old
  // Amount is empty because these rows hold Null there.
  QObject::connect(grid, &nvtRecordGrid::BeforeColUpdate, &scope,
                   [&](int col, const QVariant& old, QVariant& value, bool& cancel) {
                     log << QStringLiteral("before %1 %2>%3").arg(col).arg(old.toString(), value.toString());
                     if (col == 2 && value.toString() == QStringLiteral("bad")) cancel = true;
                     if (col == 2 && value.toInt() > 100) value = 100;
                   });
  QObject::connect(grid, &nvtRecordGrid::AfterColUpdate, &scope, [&](int col, const QVariant& old) {
    log << QStringLiteral("after %1 %2=%3").arg(col).arg(old.toString(), grid->Columns(col)->Text());
  });
  // "bad" is cancelled, so setData returns false and the row is not marked changed. 150 is then
  // capped to 100 by the handler.
  EXPECT_FALSE(edit(0, 2, QStringLiteral("bad")));
  EXPECT_FALSE(grid->DataChanged());
  EXPECT_TRUE(edit(0, 2, QStringLiteral("150")));
  EXPECT_TRUE(edit(0, 1, QStringLiteral("uno")));
  // A value set by the program raises neither event, and it replaces the 100. Leaving the row then
  // stores 7 and "uno".
  ASSERT_TRUE(grid->Columns(2)->SetValue(7));  // the program's own value raises neither
  EXPECT_EQ(log, QStringList({QStringLiteral("before 2 >bad"), QStringLiteral("before 2 >150"),
                              QStringLiteral("after 2 =100"), QStringLiteral("before 1 one>uno"),
                              QStringLiteral("after 1 one=uno")}));
  grid->SetRow(1);
  EXPECT_EQ(stored(ids[0], QStringLiteral("Amount")).toInt(), 7);
  EXPECT_EQ(stored(ids[0], QStringLiteral("Name")).toString(), QStringLiteral("uno"));

  // A refused text in an open editor keeps the grid on the row and comes back to be mended.
  const QModelIndex at = grid->model()->index(1, 2);
  // Here a refused text sits in an open editor. Update returns false and stores nothing, and once
  // events have run the editor is open again with "bad" in it.
  grid->setCurrentIndex(at);
  grid->edit(at);
  auto* line = qobject_cast<QLineEdit*>(grid->indexWidget(at));
  ASSERT_NE(line, nullptr);
  line->setText(QStringLiteral("bad"));
  EXPECT_FALSE(grid->Update());
  QApplication::processEvents();
  line = qobject_cast<QLineEdit*>(grid->indexWidget(at));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->text(), QStringLiteral("bad"));
  EXPECT_TRUE(stored(ids[1], QStringLiteral("Amount")).isNull());
}

TEST(GridNumbers, NumbersTakeTheDecimalSignAndSeparatorOfTheLanguage) {
  const QLocale saved = Desktop::numberLocale();
  // languageLocale(2) is expected to use a decimal comma and a point for grouping. Reading accepts
  // both its own form and the point form, and refuses stray characters. Under languageLocale(1) a
  // comma is refused. The EXPECTs let the test reach the final restore even when a check fails.
  Desktop::setNumberLocale(Desktop::languageLocale(2));
  EXPECT_EQ(Controls::formatGridValue(1234567.891, QStringLiteral("#,##0.00")), QStringLiteral("1.234.567,89"));
  EXPECT_EQ(Controls::formatGridValue(7.46, QString()), QStringLiteral("7,46"));
  EXPECT_EQ(Desktop::readNumber(QStringLiteral("7,46")).value_or(-1), 7.46);
  EXPECT_EQ(Desktop::readNumber(QStringLiteral("1.234,5")).value_or(-1), 1234.5);
  EXPECT_EQ(Desktop::readNumber(QStringLiteral("7.46")).value_or(-1), 7.46) << "the point form is read too";
  EXPECT_FALSE(Desktop::readNumber(QStringLiteral("7,4x")).has_value());
  Desktop::setNumberLocale(Desktop::languageLocale(1));
  EXPECT_EQ(Controls::formatGridValue(7.46, QString()), QStringLiteral("7.46"));
  EXPECT_FALSE(Desktop::readNumber(QStringLiteral("7,46")).has_value()) << "no decimal comma in English";
  Desktop::setNumberLocale(saved);
}

// Each case gives a name, which is used as the test name and by PrintTo, a value, the format text
// and the expected display.
struct FormatCase {
  const char* name;
  QVariant value;
  const char* format;
  const char* expected;
};
// This makes gtest print a failing case by its name rather than as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.name; }

class GridFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(GridFormatTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Controls::formatGridValue(c.value, QString::fromUtf8(c.format)), QString::fromUtf8(c.expected));
}

// Sections split by ";" serve positive, negative, zero and Null values: "0;(0)" gives "(5)" for
// -5, and in "X;X;-;?" true counts as nonzero. A text that is not a number passes through
// unformatted, and Null with no Null section gives an empty text. Named date formats match
// regardless of case.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridFormatTest,
    ::testing::Values(
        FormatCase{"thousands", 1234567.891, "#,##0.00", "1,234,567.89"},
        FormatCase{"negative_gets_minus", -1234.5, "#,##0.00", "-1,234.50"},
        FormatCase{"negative_section", -5, "0;(0)", "(5)"}, FormatCase{"zero_section", 0, "0.0;-0.0;\"none\"", "none"},
        FormatCase{"optional_decimals", 1.5, "0.##", "1.5"}, FormatCase{"percent", 0.125, "0.0%", "12.5%"},
        FormatCase{"check_nonzero", -1, "X;X;-;?", "X"}, FormatCase{"check_true", true, "X;X;-;?", "X"},
        FormatCase{"check_zero", 0, "X;X;-;?", "-"}, FormatCase{"check_null", QVariant(), "X;X;-;?", "?"},
        FormatCase{"dots_on_text", QStringLiteral("1001"), "\"...\";\"...\"", "..."},
        FormatCase{"text_not_number", QStringLiteral("abc"), "0.00", "abc"}, FormatCase{"no_format", 42, "", "42"},
        FormatCase{"null_without_section", QVariant(), "0.00", ""},
        FormatCase{"short_date_of_a_date_and_time", QDateTime(QDate(2026, 9, 1), QTime(14, 30)), "Short Date",
                   "01-09-2026"},
        FormatCase{"short_date_of_a_date", QDate(2030, 1, 15), "short date", "15-01-2030"},
        FormatCase{"short_time", QDateTime(QDate(2026, 9, 1), QTime(14, 30)), "Short Time", "14:30"},
        FormatCase{"general_date", QDateTime(QDate(2026, 9, 1), QTime(14, 30)), "General Date", "01-09-2026 14:30"},
        FormatCase{"short_date_of_null", QVariant(), "Short Date", ""},
        FormatCase{"short_date_of_a_text", QStringLiteral("abc"), "Short Date", "abc"}),
    [](const ::testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.name); });

}  // namespace
