// The grid column drop-down: a key column shown as its text, typed text matched
// by the text (ends-with before contains), the list narrowed to what was typed,
// blank clearing the key, and a text that matches nothing keeping the user in
// the cell.
#include "DataControl.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "ListFixture.h"
#include "frmDrp.h"
#include "modGrdUtil.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <set>

namespace {

const QString kUsers = QStringLiteral(
    "SELECT User_Nummer AS ValueField, User_Navn AS DisplayField FROM [user] "
    "WHERE User_ID IN ('JH', 'SB', 'HA') ORDER BY User_Navn DESC");

class DropDownColumnTest : public ListFixture {
 protected:
  void SetUp() override {
    ListFixture::SetUp();
    // In list order: Senta Berg, Jens Hansen, Hansen.
    main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('JH', 'Jens Hansen')"));
    main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('SB', 'Senta Berg')"));
    main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('HA', 'Hansen')"));
    jens = userNumber("JH");
    senta = userNumber("SB");
    hansen = userNumber("HA");
    main().Execute(
        QStringLiteral("CREATE TABLE OwnerNotes (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Owner LONG, "
                       "Note TEXT(20))"));
    main().Execute(QStringLiteral("INSERT INTO OwnerNotes (Owner, Note) VALUES (%1, 'first')").arg(senta));
    main().Execute(QStringLiteral("INSERT INTO OwnerNotes (Owner, Note) VALUES (Null, 'second')"));

    grid = std::make_unique<nvtRecordGrid>();
    grid->resize(600, 300);
    grid->show();
    grid->SetRecordset(main().OpenRecordset(QStringLiteral("SELECT Id, Owner, Note FROM OwnerNotes ORDER BY Id"),
                                            Jet::dbOpenDynaset, Jet::dbSeeChanges));
    drop = new frmDrp(grid.get());
    drop->SetGrd(grid.get());
    drop->SetDatafield(QStringLiteral("Owner"));
    drop->SetSql(kUsers);
    modGrdUtil::AttachDropToColumn(grid.get(), QStringLiteral("Owner"), drop);
    dropColumn = grid->ColumnIndex(QStringLiteral("Drop_Owner"));
  }

  void TearDown() override {
    if (grid) grid->CancelUpdate();
    grid.reset();
    ListFixture::TearDown();
  }

  int userNumber(const char* id) const {
    return count(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = '%1'").arg(QLatin1String(id)));
  }
  // The stored owner of a task, -1 for Null.
  int ownerOf(const char* note) const {
    const QVariant v = value(QStringLiteral("SELECT Owner FROM OwnerNotes WHERE Note = '%1'").arg(QLatin1String(note)));
    return v.isNull() || !v.isValid() ? -1 : v.toInt();
  }
  QLineEdit* editCell(int row) {
    const QModelIndex index = grid->model()->index(row, dropColumn);
    grid->setCurrentIndex(index);
    grid->edit(index);
    QApplication::processEvents();
    return qobject_cast<QLineEdit*>(grid->indexWidget(index));
  }
  std::set<QString> texts(const std::shared_ptr<Jet::Recordset>& rs) {
    std::set<QString> out;
    if (!rs || rs->RecordCount() == 0) return out;
    auto walk = rs->Clone();
    for (walk->MoveFirst(); !walk->EOF(); walk->MoveNext())
      out.insert(walk->Fields(QStringLiteral("DisplayField")).Value().toString());
    return out;
  }

  std::unique_ptr<nvtRecordGrid> grid;
  frmDrp* drop = nullptr;
  int dropColumn = -1;
  int jens = 0, senta = 0, hansen = 0;
};

TEST_F(DropDownColumnTest, TheKeyColumnIsShownAsItsText) {
  ASSERT_GE(dropColumn, 0);
  EXPECT_EQ(dropColumn, grid->ColumnIndex(QStringLiteral("Owner")) + 1);
  EXPECT_FALSE(grid->Columns(QStringLiteral("Owner"))->Visible());
  EXPECT_EQ(grid->itemDelegateForColumn(dropColumn), drop);
  EXPECT_EQ(drop->DisplayOf(senta), QStringLiteral("Senta Berg"));
  EXPECT_EQ(drop->DisplayOf(QVariant()), QString());
  QLineEdit* editor = editCell(0);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QStringLiteral("Senta Berg"));
}

TEST_F(DropDownColumnTest, TypedTextIsMatchedByItsTextEndingBeforeContaining) {
  struct Case {
    const char* typed;
    bool accepted;
    int* owner;  // nullptr: Null; for a refused text: unchanged
  };
  const Case cases[] = {
      {"sen", true, &jens},       // Senta Berg comes first and contains it; Jens Hansen ends with it
      {"SENTA", true, &senta},    // contains only, without regard to case
      {"berg", true, &senta},     // ends with it
      {"hansen", true, &jens},    // the first row that ends with it
      {"Hansen", true, &hansen},  // the text of the row's own key keeps the key
      {"J*n", true, &jens},       // the user's own wildcard
      {"", true, nullptr},        // blank clears the key
      {"   ", true, nullptr},
      {"zzz", false, nullptr},           // matches nothing
      {"x' OR 'a'='a", false, nullptr},  // the quote is text, not SQL
      {"[", false, nullptr},             // a pattern the engine refuses matches nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    main().Execute(QStringLiteral("UPDATE OwnerNotes SET Owner = %1 WHERE Note = 'second'").arg(hansen));
    grid->ReBind();
    grid->SetRow(1);
    const int beeps = dialogs.beeps();
    EXPECT_EQ(drop->ValidateText(QString::fromLatin1(c.typed)), c.accepted);
    EXPECT_EQ(dialogs.beeps() - beeps, c.accepted ? 0 : 1);
    ASSERT_TRUE(grid->Update());
    const int expected = !c.accepted ? hansen : c.owner ? *c.owner : -1;
    EXPECT_EQ(ownerOf("second"), expected);
  }
}

TEST_F(DropDownColumnTest, ATextThatMatchesNothingBeepsAndKeepsTheUserInTheCell) {
  QLineEdit* editor = editCell(1);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("zzz"));
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(dialogs.beeps(), 1);
  EXPECT_EQ(grid->indexWidget(grid->model()->index(1, dropColumn)), editor);

  editor->setText(QStringLiteral("berg"));
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dialogs.beeps(), 1);
  EXPECT_EQ(grid->indexWidget(grid->model()->index(1, dropColumn)), nullptr);
  ASSERT_TRUE(grid->Update());
  EXPECT_EQ(ownerOf("second"), senta);
}

TEST_F(DropDownColumnTest, TheListNarrowsLikeThenEndingThenContaining) {
  struct Case {
    const char* typed;
    std::set<QString> rows;
  };
  const Case cases[] = {
      {"hansen", {QStringLiteral("Hansen")}},                             // like the text
      {"H*", {QStringLiteral("Hansen")}},                                 // the user's wildcard, like
      {"berg", {QStringLiteral("Senta Berg")}},                           // ending with it
      {"ns", {QStringLiteral("Jens Hansen"), QStringLiteral("Hansen")}},  // containing it
      {"zzz", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(texts(frmDrp::FilterDisplayField(*drop->FullList(), QString::fromLatin1(c.typed))), c.rows);
  }
  EXPECT_EQ(drop->FullList()->Filter(), QString());
}

TEST_F(DropDownColumnTest, TheDroppedListShowsWhatWasTypedAndPicksARow) {
  QLineEdit* editor = editCell(1);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("ns"));
  drop->DropDown();
  EXPECT_TRUE(drop->IsDroppedDown());
  EXPECT_EQ(drop->List()->Rows(), 2);
  // The list opens on the first row ending with or containing the text.
  EXPECT_EQ(drop->Data()->Recordset()->Fields(QStringLiteral("DisplayField")).Value().toString(),
            QStringLiteral("Jens Hansen"));
  drop->PickListRow();
  drop->CloseUp();
  EXPECT_FALSE(drop->IsDroppedDown());
  EXPECT_EQ(drop->List()->Rows(), 3);  // the whole list again
  EXPECT_EQ(editor->text(), QStringLiteral("Jens Hansen"));
  emit drop->closeEditor(editor, QAbstractItemDelegate::NoHint);
  ASSERT_TRUE(grid->Update());
  EXPECT_EQ(ownerOf("second"), jens);
}

TEST_F(DropDownColumnTest, ACellWhoseTextStillBelongsToItsKeyOpensTheWholeList) {
  QLineEdit* editor = editCell(0);
  ASSERT_NE(editor, nullptr);
  drop->DropDown();
  EXPECT_EQ(drop->List()->Rows(), 3);
  EXPECT_EQ(drop->Data()->Recordset()->Fields(QStringLiteral("DisplayField")).Value().toString(),
            QStringLiteral("Senta Berg"));
  drop->CloseUp();
}

TEST_F(DropDownColumnTest, SearchCompletesTheTypedTextOrBeeps) {
  QLineEdit* editor = editCell(1);
  ASSERT_NE(editor, nullptr);
  editor->setText(QStringLiteral("berg"));
  drop->Search();
  EXPECT_EQ(editor->text(), QStringLiteral("Senta Berg"));
  EXPECT_EQ(dialogs.beeps(), 0);
  editor->setText(QStringLiteral("zzz"));
  drop->Search();
  EXPECT_EQ(dialogs.beeps(), 1);
  emit drop->closeEditor(editor, QAbstractItemDelegate::NoHint);
  ASSERT_TRUE(grid->Update());
  EXPECT_EQ(ownerOf("second"), senta);
}

TEST_F(DropDownColumnTest, AnInstanceWithoutGridOrFieldIgnoresTheListEvents) {
  frmDrp lone;
  lone.SetSql(kUsers);
  EXPECT_FALSE(lone.Attached());
  EXPECT_TRUE(lone.ValidateText(QStringLiteral("zzz")));
  lone.Search();
  EXPECT_EQ(dialogs.beeps(), 0);
  EXPECT_EQ(lone.List()->Rows(), 3);
  // Unloading lets go of the grid and the list.
  drop->Unload();
  EXPECT_FALSE(drop->Attached());
  EXPECT_EQ(grid->Columns(dropColumn)->DropDown(), nullptr);
  EXPECT_EQ(drop->FullList(), nullptr);
}

// The program's close-down deletes every window, the drop-down's list among them,
// before the window that owns the drop-down: the owner then goes cleanly.
TEST_F(DropDownColumnTest, TheListDeletedAtCloseDownIsNotDeletedAgainWithItsOwner) {
  grid->SetCol(dropColumn);
  drop->DropDown();
  ASSERT_TRUE(drop->IsDroppedDown());
  QPointer<QWidget> list = drop->List()->window();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w == list) {
      w->hide();
      w->deleteLater();
    }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(list.isNull());
  EXPECT_FALSE(drop->IsDroppedDown());
  EXPECT_EQ(drop->List(), nullptr);
  drop->Unload();
  grid.reset();  // takes the drop-down along
}

}  // namespace
