// A grid column whose list edits the column's own value (a job number, an
// employee's id): the cell shows its value, the list drops down whole on the
// row of that value, a row picked by keyboard or mouse goes into the cell
// through the grid's cell events, a typed value goes to those events as typed
// (where the owner refuses one the list does not hold), Escape closes the list,
// and the list stays on the screen.
#include "DataControl.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "ListFixture.h"
#include "frmDrp.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

namespace {

// Builds a Work grid of two rows whose Job and Who columns each get an in-place frmDrp list, and
// logs every cell event into events so that tests can check what the grid reported and in which
// order.
class ValueListColumnTest : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    // Jobs and Staff are the sources of the two lists. Jobs holds 10, 20 and 110, so 11 and 1* are
    // near misses that Holds must refuse.
    main().Execute(QStringLiteral("CREATE TABLE Jobs (JOBNR LONG, JOBNAVN TEXT(40))"));
    main().Execute(QStringLiteral("CREATE TABLE Staff (Code TEXT(4), Name TEXT(40))"));
    for (const char* row : {"10, 'Design'", "20, 'Byggeri'", "110, 'Test'"})
      main().Execute(QStringLiteral("INSERT INTO Jobs VALUES (%1)").arg(QLatin1String(row)));
    for (const char* row : {"'AB', 'Anne Berg'", "'CD', 'Carl Dam'"})
      main().Execute(QStringLiteral("INSERT INTO Staff VALUES (%1)").arg(QLatin1String(row)));
    // Ordering by Id makes row 0 the 'first' row (Job 20, Who AB) and row 1 the 'second' row (Job
    // 10, Who CD). The tests address the rows by these indexes and read them back by their Note.
    main().Execute(
        QStringLiteral("CREATE TABLE Work (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Job LONG, Who TEXT(4), "
                       "Note TEXT(20))"));
    main().Execute(QStringLiteral("INSERT INTO Work (Job, Who, Note) VALUES (20, 'AB', 'first')"));
    main().Execute(QStringLiteral("INSERT INTO Work (Job, Who, Note) VALUES (10, 'CD', 'second')"));

    // The grid is sized and shown so that editors, key clicks and the list's screen geometry act
    // on real widgets.
    grid = std::make_unique<nvtRecordGrid>();
    grid->resize(600, 300);
    grid->show();
    grid->SetRecordset(main().OpenRecordset(QStringLiteral("SELECT Id, Job, Who, Note FROM Work ORDER BY Id"),
                                            Jet::dbOpenDynaset, Jet::dbSeeChanges));
    // Both lists are children of the grid, so grid.reset() in TearDown deletes them with it. After
    // that, jobs and staff are dangling pointers.
    jobs = new frmDrp(grid.get());
    jobs->SetCaptionKey(QStringLiteral("TimeRegToday.Drop2"));
    // TheListStaysOnTheScreen expects this drop width to make the list wider than the Job cell.
    jobs->SetDropWidth(4200);
    // The list's query names its stored value ValueField and its shown value DisplayField, both
    // JOBNR here. listValue reads ValueField from the list's current row.
    jobs->SetSql(
        QStringLiteral("SELECT JOBNR AS ValueField, JOBNR AS DisplayField, JOBNR, JOBNAVN FROM Jobs ORDER BY JOBNR"));
    // Attached in place, jobs becomes the delegate of the Job column itself, and no separate
    // Drop_Job column is made.
    jobs->AttachInPlace(grid.get(), QStringLiteral("Job"));
    staff = new frmDrp(grid.get());
    staff->SetSql(
        QStringLiteral("SELECT Code AS ValueField, Code AS DisplayField, Code, Name FROM Staff ORDER BY Code"));
    staff->AttachInPlace(grid.get(), QStringLiteral("Who"));
    // The owner's checks: a value the column's list does not hold is refused.
    QObject::connect(grid.get(), &nvtRecordGrid::BeforeColUpdate, grid.get(),
                     [this](int col, const QVariant&, QVariant& value, bool& cancel) {
                       // Only the Job and Who columns have a list, so a value in any other column
                       // is never refused.
                       frmDrp* list = col == jobColumn() ? jobs : col == whoColumn() ? staff : nullptr;
                       // The event is logged before the decision, so a refused value still leaves
                       // a "before" entry and only lacks its "after".
                       events << QStringLiteral("before %1 %2").arg(col).arg(value.toString());
                       // A blank or all-space value passes unchecked, which lets a cell be
                       // cleared. Anything else must be a value the list holds.
                       if (list && !value.toString().trimmed().isEmpty() && !list->Holds(value)) cancel = true;
                     });
    // An "after" entry appears only for a value that was taken.
    // ATypedValueGoesToTheCellsChecksAsTyped reads a missing entry as a refusal.
    QObject::connect(grid.get(), &nvtRecordGrid::AfterColUpdate, grid.get(),
                     [this](int col, const QVariant&) { events << QStringLiteral("after %1").arg(col); });
  }

  void TearDown() override {
    // Cancels any row edit a test left pending before the grid and its lists are destroyed.
    if (grid) grid->CancelUpdate();
    grid.reset();
    ListFixture::TearDown();
  }

  // The index is looked up by name on each call rather than kept.
  int jobColumn() const { return grid->ColumnIndex(QStringLiteral("Job")); }
  int whoColumn() const { return grid->ColumnIndex(QStringLiteral("Who")); }
  // Reads the value from the database rather than from the grid, so it shows only what Update
  // actually wrote.
  QVariant stored(const char* column, const char* note) const {
    return value(
        QStringLiteral("SELECT %1 FROM Work WHERE Note = '%2'").arg(QLatin1String(column), QLatin1String(note)));
  }
  // Makes the cell current, opens its editor and lets events run so the editor widget exists.
  // Returns null if no QLineEdit is open there, which every caller asserts against.
  QLineEdit* editCell(int row, int col) {
    const QModelIndex index = grid->model()->index(row, col);
    grid->setCurrentIndex(index);
    grid->edit(index);
    QApplication::processEvents();
    return qobject_cast<QLineEdit*>(grid->indexWidget(index));
  }
  // The value of the list's current row.
  QVariant listValue(frmDrp* list) const {
    return list->Data()->Recordset()->Fields(QStringLiteral("ValueField")).Value();
  }

  std::unique_ptr<nvtRecordGrid> grid;
  frmDrp* jobs = nullptr;
  frmDrp* staff = nullptr;
  QStringList events;
};

TEST_F(ValueListColumnTest, TheCellShowsItsValueAndTheListItsColumns) {
  EXPECT_TRUE(jobs->InPlace());
  // The delegate of the Job column must be the jobs list itself.
  EXPECT_EQ(grid->itemDelegateForColumn(jobColumn()), jobs);
  EXPECT_FALSE(grid->Columns(QStringLiteral("Drop_Job"))) << "the column itself is edited";
  EXPECT_TRUE(grid->Columns(QStringLiteral("Job"))->Visible());
  // Row 0 is the 'first' row, whose Job is 20.
  EXPECT_EQ(grid->Columns(jobColumn())->Text(), QStringLiteral("20"));
  QLineEdit* editor = editCell(0, jobColumn());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("20"));
  // The list shows the number and the name under the texts of its caption key.
  nvtRecordGrid* list = jobs->List();
  // Of the four fields the list selects, only two are visible. They are captioned from the caption
  // key, not named after the fields.
  QStringList shown;
  for (int c = 0; c < list->Cols(); ++c)
    if (list->Columns(c)->Visible()) shown << list->Columns(c)->Caption();
  EXPECT_EQ(shown, (QStringList{QStringLiteral("Job no."), QStringLiteral("Job name")}));
}

TEST_F(ValueListColumnTest, AValueIsHeldWhenTheListHasItsRow) {
  // " 110 " is held after trimming, and QVariant(20) is held as a number. 11 and 0 are refused, so
  // there is no prefix match. "1*" is refused, so * is not a wildcard. Blank and null values are
  // refused as well.
  const std::pair<QVariant, bool> cases[] = {
      {QStringLiteral("10"), true},  {QStringLiteral(" 110 "), true}, {QVariant(20), true},
      {QStringLiteral("11"), false}, {QStringLiteral("0"), false},    {QStringLiteral("1*"), false},
      {QStringLiteral("x"), false},  {QStringLiteral(""), false},     {QVariant(), false},
  };
  for (const auto& [typed, held] : cases) EXPECT_EQ(jobs->Holds(typed), held) << typed.toString().toStdString();
  // "ab" is held, so codes compare without regard to case. "AB'" is simply not held, so a quote
  // does not break the lookup.
  const std::pair<const char*, bool> codes[] = {{"AB", true}, {"ab", true}, {"A", false}, {"AB'", false}};
  for (const auto& [typed, held] : codes) EXPECT_EQ(staff->Holds(QString::fromLatin1(typed)), held) << typed;
}

TEST_F(ValueListColumnTest, ARowPickedByKeyboardGoesIntoTheCellThroughItsEvents) {
  QLineEdit* editor = editCell(0, jobColumn());
  ASSERT_NE(editor, nullptr);
  // F4 is the cell's, not a shortcut of the window's.
  QKeyEvent overriding(QEvent::ShortcutOverride, Qt::Key_F4, Qt::NoModifier);
  overriding.ignore();
  QApplication::sendEvent(editor, &overriding);
  EXPECT_TRUE(overriding.isAccepted());
  QTest::keyClick(editor, Qt::Key_F4);
  ASSERT_TRUE(jobs->IsDroppedDown());
  // Three rows means the list is not filtered by the cell's text.
  EXPECT_EQ(jobs->List()->Rows(), 3) << "the whole list";
  EXPECT_EQ(listValue(jobs).toInt(), 20) << "on the row of the cell's value";
  // Down moves the list from 20 to 110, and Return picks 110.
  QTest::keyClick(jobs->List(), Qt::Key_Down);
  QTest::keyClick(jobs->List(), Qt::Key_Return);
  EXPECT_FALSE(jobs->IsDroppedDown());
  EXPECT_EQ(editor->text(), QStringLiteral("110"));
  // Picking gives exactly one before/after pair, carrying the picked value.
  EXPECT_EQ(events, (QStringList{QStringLiteral("before %1 110").arg(jobColumn()),
                                 QStringLiteral("after %1").arg(jobColumn())}));
  // The editor already shows 110, the cell's value, so Return must not raise a second pair of
  // events.
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(events.size(), 2) << "the editor's unchanged text is no second change";
  ASSERT_TRUE(grid->Update());
  EXPECT_EQ(stored("Job", "first").toInt(), 110);
}

TEST_F(ValueListColumnTest, ARowClickedWithTheMouseGoesIntoTheCell) {
  QLineEdit* editor = editCell(1, whoColumn());
  ASSERT_NE(editor, nullptr);
  staff->DropDown();
  ASSERT_TRUE(staff->IsDroppedDown());
  // Row 1 is the 'second' row, so the list opens on CD.
  EXPECT_EQ(listValue(staff).toString(), QStringLiteral("CD"));
  nvtRecordGrid* list = staff->List();
  const int nameColumn = list->ColumnIndex(QStringLiteral("Name"));
  // Clicking the Name cell of row 0 still picks that row's value, AB: any column of a row picks
  // it.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualRect(list->model()->index(0, nameColumn)).center());
  EXPECT_FALSE(staff->IsDroppedDown());
  EXPECT_EQ(editor->text(), QStringLiteral("AB"));
  ASSERT_TRUE(grid->Update());
  EXPECT_EQ(stored("Who", "second").toString(), QStringLiteral("AB"));
}

TEST_F(ValueListColumnTest, ATypedValueGoesToTheCellsChecksAsTyped) {
  struct Case {
    const char* typed;
    // Row 1 starts with Job 10, so 10 means the typed value was refused.
    int stored;  // the stored job after the row is stored or dropped
  };
  // "99" and "x" are not in Jobs and are refused, so the row keeps 10. "110" is held and is
  // stored.
  for (const Case& c : {Case{"99", 10}, Case{"x", 10}, Case{"110", 110}}) {
    SCOPED_TRACE(c.typed);
    events.clear();
    QLineEdit* editor = editCell(1, jobColumn());
    ASSERT_NE(editor, nullptr);
    editor->setText(QString::fromLatin1(c.typed));
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    // events.value(0) gives an empty string when nothing was logged, so a missing "before" fails
    // here rather than crashing.
    EXPECT_EQ(events.value(0), QStringLiteral("before %1 %2").arg(jobColumn()).arg(QLatin1String(c.typed)));
    const bool taken = events.contains(QStringLiteral("after %1").arg(jobColumn()));
    EXPECT_EQ(taken, c.stored != 10);
    // Update runs only when the grid holds a change. CancelUpdate then drops anything left, so
    // each case starts again from the stored row.
    if (grid->DataChanged()) grid->Update();
    grid->CancelUpdate();
    EXPECT_EQ(stored("Job", "second").toInt(), c.stored);
  }
}

TEST_F(ValueListColumnTest, EscapeClosesTheListAndKeepsTheValue) {
  QLineEdit* editor = editCell(0, jobColumn());
  ASSERT_NE(editor, nullptr);
  jobs->DropDown();
  ASSERT_TRUE(jobs->IsDroppedDown());
  // Down moves the list's current row to 110, yet Escape writes none of it: the text stays 20 and
  // no cell event is raised.
  QTest::keyClick(jobs->List(), Qt::Key_Down);
  QTest::keyClick(jobs->List(), Qt::Key_Escape);
  EXPECT_FALSE(jobs->IsDroppedDown());
  EXPECT_EQ(editor->text(), QStringLiteral("20"));
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(ValueListColumnTest, TheListStaysOnTheScreen) {
  const QRect room = grid->screen()->availableGeometry();
  // The grid at the screen's bottom right corner: the list opens above the cell, left of the edge.
  grid->move(room.right() - grid->width(), room.bottom() - grid->height());
  QApplication::processEvents();
  editCell(1, jobColumn());
  jobs->DropDown();
  ASSERT_TRUE(jobs->IsDroppedDown());
  // The list's own top-level window is checked, not the list widget inside it.
  const QRect list = jobs->List()->window()->geometry();
  EXPECT_TRUE(room.contains(list)) << list.x() << "," << list.y() << " " << list.width() << "x" << list.height();
  EXPECT_GT(list.width(), grid->columnWidth(jobColumn())) << "as wide as its drop width, not the cell";
  jobs->CloseUp();
}

}  // namespace
