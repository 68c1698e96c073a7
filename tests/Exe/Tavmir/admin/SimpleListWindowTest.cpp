// The code-list windows driven as a user drives them: the in-use checks before
// a delete or a change, the duplicate and number checks, the open editors told
// to reload, and a failed save that keeps what was typed.
#include "AdminFixture.h"

#include "DataControl.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "frmSimpleList1.h"
#include "frmSimpleList2.h"
#include "modStdDataCtl.h"
#include "nvtRecordGrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class SimpleListWindowTest : public AdminFixture {
 protected:
  frmSimpleList1* list1(int n) {
    auto* w = dynamic_cast<frmSimpleList1*>(FormRegistry::Load(QStringLiteral("frmSimpleList1")));
    if (w) w->DisplayTavmir3List(n);
    return w;
  }
  frmSimpleList2* list2(int n) {
    auto* w = dynamic_cast<frmSimpleList2*>(FormRegistry::Load(QStringLiteral("frmSimpleList2")));
    if (w) w->DisplayTavmir3List(n);
    return w;
  }
  // Makes the first row that meets the criteria current.
  static void goTo(SimpleListWindow* w, const QString& criteria) {
    const auto rs = w->dat()->Recordset();
    rs->FindFirst(criteria);
    ASSERT_FALSE(rs->NoMatch()) << criteria.toStdString();
  }
  static void type(QLineEdit* box, const QString& text) {
    box->clear();
    QTest::keyClicks(box, text);
  }
};

TEST_F(SimpleListWindowTest, AUsedBranchStaysAndAnUnusedOneGoesAndTheOpenEditorsReload) {
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Retail')"));
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Unused')"));
  const int retail = count(QStringLiteral("SELECT brancher_nummer FROM brancher WHERE Brancher_branche = 'Retail'"));
  exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_branche) VALUES ('Shop', %1)").arg(retail));
  auto* editor = new ReloadCounter;
  auto* card = new ReloadCounter;
  FormRegistry::Register(QStringLiteral("kundeform"), [editor] { return editor; });
  FormRegistry::Register(QStringLiteral("kontaktform"), [card] { return card; });
  FormRegistry::Load(QStringLiteral("kundeform"));
  FormRegistry::Load(QStringLiteral("kontaktform"));

  frmSimpleList1* w = list1(5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->HelpId(), 19);
  EXPECT_EQ(w->grd()->Rows(), 2);

  goTo(w, QStringLiteral("DisplayField = 'Retail'"));
  w->GridEdit();  // a used branch may be renamed
  ASSERT_TRUE(w->Editing());
  EXPECT_TRUE(w->cmd(5)->isEnabled());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.30"));
  w->DeleteClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM brancher")), 2);
  EXPECT_EQ(editor->recalcs, 0);
  w->UndoClick();
  EXPECT_FALSE(w->Editing());

  // A click on the row's cell makes it current and opens it; a click below the rows opens nothing.
  nvtRecordGrid* grid = w->grd();
  const int col = grid->ColumnIndex(QStringLiteral("DisplayField"));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(2, grid->viewport()->height() - 2));
  EXPECT_FALSE(w->Editing());
  const QModelIndex unused = grid->model()->index(1, col);
  ASSERT_EQ(unused.data().toString(), QStringLiteral("Unused"));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(unused).center());
  ASSERT_TRUE(w->Editing());
  EXPECT_EQ(w->txt()->text(), QStringLiteral("Unused"));
  w->DeleteClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM brancher WHERE Brancher_branche = 'Unused'")), 0);
  EXPECT_EQ(w->grd()->Rows(), 1);
  EXPECT_EQ(editor->recalcs, 1);
  EXPECT_EQ(card->updates, 1);
}

TEST_F(SimpleListWindowTest, AGroupInUseIsNotRenamedAndAGroupStartingTheSameIs) {
  exec(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('Nordic')"));
  exec(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('Nord')"));
  exec(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('5#')"));
  exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, firma_gruppe) VALUES ('A', '\u00CANordic\u00CA')"));
  exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, firma_gruppe) VALUES ('B', '\u00CA5#\u00CA')"));
  frmSimpleList1* w = list1(3);
  ASSERT_NE(w, nullptr);

  goTo(w, QStringLiteral("DisplayField = 'Nordic'"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.301"));
  w->GridEdit();
  EXPECT_FALSE(w->Editing());

  goTo(w, QStringLiteral("DisplayField = 'Nord'"));
  w->GridEdit();
  ASSERT_TRUE(w->Editing());
  w->UndoClick();

  // "5#" is used as itself: its "#" matches no digit of another code, and nothing else.
  goTo(w, QStringLiteral("DisplayField = '5#'"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.301"));
  w->GridEdit();
  EXPECT_FALSE(w->Editing());
  w->EditClick();  // list window 1 has no Edit button; nothing opens
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.96"));
  w->DeleteClick();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM gruppe WHERE gruppe_tekst = '5#'")), 1);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(SimpleListWindowTest, EachListTellsItsOwnEditorsToReload) {
  const struct {
    int list;
    int editorRecalcs;    // the customer editor
    int cardUpdates;      // the customer card
    int contactRecalcs;   // the contact editor
  } cases[] = {{1, 0, 0, 1}, {6, 0, 0, 1}, {3, 1, 1, 0}, {7, 1, 1, 0}, {9, 1, 1, 0}, {4, 0, 0, 0}, {10, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    auto* editor = new ReloadCounter;
    auto* card = new ReloadCounter;
    auto* contact = new ReloadCounter;
    FormRegistry::Register(QStringLiteral("kundeform"), [editor] { return editor; });
    FormRegistry::Register(QStringLiteral("kontaktform"), [card] { return card; });
    FormRegistry::Register(QStringLiteral("kontaktk"), [contact] { return contact; });
    for (const char* form : {"kundeform", "kontaktform", "kontaktk"}) FormRegistry::Load(QString::fromLatin1(form));
    frmSimpleList1* w = list1(c.list);
    ASSERT_NE(w, nullptr);
    w->NewClick();
    type(w->txt(), QStringLiteral("Code %1").arg(c.list));
    w->OkClick();
    ASSERT_FALSE(w->Editing());
    EXPECT_EQ(editor->recalcs, c.editorRecalcs);
    EXPECT_EQ(card->updates, c.cardUpdates);
    EXPECT_EQ(contact->recalcs, c.contactRecalcs);
    for (const char* form : {"kundeform", "kontaktform", "kontaktk"}) FormRegistry::Unregister(QString::fromLatin1(form));
  }
}

TEST_F(SimpleListWindowTest, ANewTextIsRefusedWhenEmptyOrTheSameInAnyCase) {
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Retail')"));
  frmSimpleList1* w = list1(5);
  ASSERT_NE(w, nullptr);
  w->NewClick();
  ASSERT_TRUE(w->Editing());
  EXPECT_FALSE(w->cmd(5)->isEnabled()) << "a new row has nothing to delete";
  EXPECT_FALSE(w->grd()->isEnabled());

  type(w->txt(), QStringLiteral("  "));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.24"));
  w->OkClick();
  type(w->txt(), QStringLiteral("RETAIL"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.28"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(w->txt()->text(), QStringLiteral("RETAIL"));

  type(w->txt(), QStringLiteral("O'Brien's"));
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM brancher WHERE Brancher_branche = 'O''Brien''s'")), 1);
  EXPECT_EQ(w->grd()->Rows(), 2);

  // The apostrophe is checked like any other text.
  w->NewClick();
  type(w->txt(), QStringLiteral("o'brien's"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.28"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(SimpleListWindowTest, AFailedSaveKeepsTheEditStateWithWhatWasTyped) {
  frmSimpleList1* w = list1(4);
  ASSERT_NE(w, nullptr);
  w->NewClick();
  type(w->txt(), QStringLiteral("Dr."));
  // Another save under way: this one does not store.
  modStdDataCtl::SetDataMutex(true);
  w->OkClick();
  modStdDataCtl::SetDataMutex(false);
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(w->txt()->text(), QStringLiteral("Dr."));
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Attention")), 0);
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Attention WHERE attention_tekst = 'Dr.'")), 1);
}

TEST_F(SimpleListWindowTest, StatusCodesStartAtTenAndAreUnique) {
  frmSimpleList2* w = list2(1);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->txt(2)->isHidden());
  w->NewClick();
  type(w->txt(1), QStringLiteral("9"));
  type(w->txt(0), QStringLiteral("Open"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.195"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  type(w->txt(1), QStringLiteral("10"));
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tstatus WHERE t_status_kode = 10 AND t_status_tekst = 'Open'")), 1);

  w->NewClick();
  type(w->txt(1), QStringLiteral("10"));
  type(w->txt(0), QStringLiteral("Again"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.196"));
  w->OkClick();
  type(w->txt(1), QStringLiteral("1x1"));
  EXPECT_EQ(w->txt(1)->text(), QStringLiteral("11")) << "the number box takes digits only";
  w->OkClick();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tstatus")), 2);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(SimpleListWindowTest, JobsStartAtAHundredInGroupsOneToFourAndAPostedJobIsNotChangedFromTheGrid) {
  frmSimpleList2* w = list2(3);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->txt(2)->isHidden());
  w->NewClick();
  type(w->txt(1), QStringLiteral("99"));
  type(w->txt(0), QStringLiteral("Design"));
  type(w->txt(2), QStringLiteral("2"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.97"));
  w->OkClick();
  type(w->txt(1), QStringLiteral("150"));
  type(w->txt(2), QStringLiteral("5"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.99"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  type(w->txt(2), QStringLiteral("2"));
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT GRUPPE FROM JobKartotek WHERE JOBNR = 150")), 2);

  exec(QStringLiteral("INSERT INTO Posteringskartotek (JOBNR) VALUES (150)"));
  goTo(w, QStringLiteral("NumberField = 150"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.101"));
  w->GridEdit();
  EXPECT_FALSE(w->Editing());
  ASSERT_TRUE(w->cmd(3)->isEnabled());
  w->EditClick();  // Edit opens the row without the check
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(SimpleListWindowTest, AZipCodeIsItsOwnKeyAndIsTypedAsText) {
  frmSimpleList2* w = list2(5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->HelpId(), 279);
  w->NewClick();
  type(w->txt(1), QStringLiteral("DK-8000"));
  EXPECT_EQ(w->txt(1)->text(), QStringLiteral("DK-8000")) << "a zip code is text";
  type(w->txt(0), QStringLiteral("Aarhus C"));
  w->OkClick();
  ASSERT_FALSE(w->Editing());
  EXPECT_EQ(value(QStringLiteral("SELECT [By] FROM Postnummer WHERE Postnummer = 'DK-8000'")).toString(),
            QStringLiteral("Aarhus C"));
  w->NewClick();
  type(w->txt(1), QStringLiteral("dk-8000"));
  type(w->txt(0), QStringLiteral("Other"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.64"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

}  // namespace
