// The code-list windows driven as a user drives them: the in-use checks before
// a delete or a change, the duplicate and number checks, the changed codes
// announced for the open editors, and a failed save that keeps what was typed.
#include "AdminFixture.h"

#include "Changes.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "HeardChanges.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtPanels.h"
#include "Opener.h"
#include "TestSupport.h"
#include "frmSimpleList1.h"
#include "frmSimpleList2.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "nvtRecordGrid.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture that opens the two list windows through the form registry, as the program does.
// dynamic_cast gives null if the registry returns another form, which the tests assert on.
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
    // FindFirst moves the window's data control to the first row that meets the criteria. The
    // caller then acts on that current row.
    const auto rs = w->dat()->Recordset();
    rs->FindFirst(criteria);
    ASSERT_FALSE(rs->NoMatch()) << criteria.toStdString();
  }
  static void type(QLineEdit* box, const QString& text) {
    // Clears the box and sends real keystrokes, so each box's input filter applies. The number box
    // turns "1x1" into "11" this way.
    box->clear();
    QTest::keyClicks(box, text);
  }
};

TEST_F(SimpleListWindowTest, AUsedBranchStaysAndAnUnusedOneGoesAndIsAnnounced) {
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Retail')"));
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Unused')"));
  // count here reads the new branch's number, which the customer row then uses.
  const int retail = count(QStringLiteral("SELECT brancher_nummer FROM brancher WHERE Brancher_branche = 'Retail'"));
  exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_branche) VALUES ('Shop', %1)").arg(retail));
  // Records every change announced for customer codes or contact codes while it exists.
  HeardChanges heard{Changes::Record::CustomerCodes, Changes::Record::ContactCodes};

  frmSimpleList1* w = list1(5);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->HelpId(), 19);
  EXPECT_EQ(w->grd()->Rows(), 2);

  goTo(w, QStringLiteral("DisplayField = 'Retail'"));
  // Opening a used branch is allowed. Delete then refuses with the message, keeps both rows and
  // announces nothing.
  w->GridEdit();  // a used branch may be renamed
  ASSERT_TRUE(w->Editing());
  // Button 5 is Delete, and it is enabled for an existing row.
  EXPECT_TRUE(w->cmd(5)->isEnabled());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.30"));
  w->DeleteClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM brancher")), 2);
  EXPECT_EQ(heard.count(), 0);
  w->UndoClick();
  EXPECT_FALSE(w->Editing());

  // A click on the row's cell makes it current and opens it; a click below the rows opens nothing.
  nvtRecordGrid* grid = w->grd();
  const int col = grid->ColumnIndex(QStringLiteral("DisplayField"));
  // A click near the bottom of the grid, below both rows, must not open anything.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(2, grid->viewport()->height() - 2));
  EXPECT_FALSE(w->Editing());
  const QModelIndex unused = grid->model()->index(1, col);
  ASSERT_EQ(unused.data().toString(), QStringLiteral("Unused"));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(unused).center());
  ASSERT_TRUE(w->Editing());
  EXPECT_EQ(w->txt()->text(), QStringLiteral("Unused"));
  // The unused branch is deleted without a question. It announces exactly one change, for customer
  // codes.
  w->DeleteClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM brancher WHERE Brancher_branche = 'Unused'")), 0);
  EXPECT_EQ(w->grd()->Rows(), 1);
  ASSERT_EQ(heard.count(), 1);
  EXPECT_EQ(heard.changes[0].record, Changes::Record::CustomerCodes);
}

TEST_F(SimpleListWindowTest, AGroupInUseIsNotRenamedAndAGroupStartingTheSameIs) {
  exec(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('Nordic')"));
  exec(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('Nord')"));
  exec(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('5#')"));
  // Customers store their groups with each code wrapped in U+00CA characters. A code counts as
  // used only as a whole wrapped word, so 'Nord' inside 'Nordic' is not a use.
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
  // Opening a group that is in use shows the message and opens nothing.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.301"));
  w->GridEdit();
  EXPECT_FALSE(w->Editing());
  w->EditClick();  // list window 1 has no Edit button; nothing opens
  // A group in use cannot be deleted either: the message is shown and the row stays.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.96"));
  w->DeleteClick();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM gruppe WHERE gruppe_tekst = '5#'")), 1);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(SimpleListWindowTest, EachListAnnouncesWhatItsCodesDescribe) {
  const struct {
    int list;
    int customerCodes;  // announced for the customer card and editor
    int contactCodes;   // announced for the contact editor
  } cases[] = {{1, 0, 1}, {6, 0, 1}, {3, 1, 0}, {7, 1, 0}, {9, 1, 0}, {4, 0, 0}, {10, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    // Created fresh for each case, so the counts cover only this case's save.
    HeardChanges customers{Changes::Record::CustomerCodes};
    HeardChanges contacts{Changes::Record::ContactCodes};
    frmSimpleList1* w = list1(c.list);
    ASSERT_NE(w, nullptr);
    w->NewClick();
    // The text differs for each list, so no save runs into the duplicate check.
    type(w->txt(), QStringLiteral("Code %1").arg(c.list));
    w->OkClick();
    ASSERT_FALSE(w->Editing());
    EXPECT_EQ(customers.count(), c.customerCodes);
    EXPECT_EQ(contacts.count(), c.contactCodes);
  }
}

TEST_F(SimpleListWindowTest, EnterInTheEditPanelIsOkInBothWindows) {
  frmSimpleList1* w1 = list1(5);
  ASSERT_NE(w1, nullptr);
  w1->NewClick();
  type(w1->txt(), QStringLiteral("Retail"));
  // Return in the text box stores the row just as OK does.
  QTest::keyClick(w1->txt(), Qt::Key_Return);
  EXPECT_FALSE(w1->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM brancher WHERE Brancher_branche = 'Retail'")), 1);

  frmSimpleList2* w2 = list2(1);
  ASSERT_NE(w2, nullptr);
  w2->NewClick();
  // In window 2, box 1 takes the number and box 0 takes the text.
  type(w2->txt(1), QStringLiteral("60"));
  type(w2->txt(0), QStringLiteral("Won"));
  QTest::keyClick(w2->txt(0), Qt::Key_Return);
  EXPECT_FALSE(w2->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tstatus WHERE t_status_kode = 60")), 1);
}

TEST_F(SimpleListWindowTest, ANewTextIsRefusedWhenEmptyOrTheSameInAnyCase) {
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Retail')"));
  frmSimpleList1* w = list1(5);
  ASSERT_NE(w, nullptr);
  w->NewClick();
  ASSERT_TRUE(w->Editing());
  // While a new row is being typed, the grid is disabled as well.
  EXPECT_FALSE(w->cmd(5)->isEnabled()) << "a new row has nothing to delete";
  EXPECT_FALSE(w->grd()->isEnabled());

  // A text of blanks only is refused as empty.
  type(w->txt(), QStringLiteral("  "));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.24"));
  w->OkClick();
  // Refused as a duplicate of 'Retail' even though the case differs. The window stays open with
  // the typed text.
  type(w->txt(), QStringLiteral("RETAIL"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.28"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(w->txt()->text(), QStringLiteral("RETAIL"));

  type(w->txt(), QStringLiteral("O'Brien's"));
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  // The apostrophes are stored as typed. The query doubles them only to write the SQL literal.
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
  // Box 2, the group box, is hidden for the status list.
  EXPECT_TRUE(w->txt(2)->isHidden());
  w->NewClick();
  // 9 is below the lowest status code of 10 and is refused. 10 is then accepted.
  type(w->txt(1), QStringLiteral("9"));
  type(w->txt(0), QStringLiteral("Open"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.195"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  type(w->txt(1), QStringLiteral("10"));
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM tstatus WHERE t_status_kode = 10 AND t_status_tekst = 'Open'")),
            1);

  w->NewClick();
  type(w->txt(1), QStringLiteral("10"));
  type(w->txt(0), QStringLiteral("Again"));
  // A second 10 is refused as a duplicate. Typing "1x1" then gives "11", which is stored, so the
  // table ends with two codes.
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
  // The job list shows box 2 for the group.
  EXPECT_FALSE(w->txt(2)->isHidden());
  w->NewClick();
  type(w->txt(1), QStringLiteral("99"));
  type(w->txt(0), QStringLiteral("Design"));
  type(w->txt(2), QStringLiteral("2"));
  // Job 99 is refused because jobs start at 100. Group 5 is refused because groups go from 1 to 4.
  // Job 150 in group 2 is then stored.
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
  // count reads back the stored group of job 150.
  EXPECT_EQ(count(QStringLiteral("SELECT GRUPPE FROM JobKartotek WHERE JOBNR = 150")), 2);

  exec(QStringLiteral("INSERT INTO Posteringskartotek (JOBNR) VALUES (150)"));
  // After a posting is made on job 150, opening it from the grid is refused. Button 3 (Edit) still
  // opens it.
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
  // The zip box takes letters and signs, because the key is text.
  type(w->txt(1), QStringLiteral("DK-8000"));
  EXPECT_EQ(w->txt(1)->text(), QStringLiteral("DK-8000")) << "a zip code is text";
  type(w->txt(0), QStringLiteral("Aarhus C"));
  w->OkClick();
  ASSERT_FALSE(w->Editing());
  EXPECT_EQ(value(QStringLiteral("SELECT [By] FROM Postnummer WHERE Postnummer = 'DK-8000'")).toString(),
            QStringLiteral("Aarhus C"));
  w->NewClick();
  // A zip code differing only in case is refused as a duplicate.
  type(w->txt(1), QStringLiteral("dk-8000"));
  type(w->txt(0), QStringLiteral("Other"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.64"));
  w->OkClick();
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// The icon a list window shows, as a picture to compare.
QImage iconOf(const QWidget* w) {
  // Renders the icon at 32×32 in ARGB32, the same format as picture(), so images compare pixel by
  // pixel.
  return w->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}
QImage picture(int icon) { return SimpleListWindow::ListIcon(icon).toImage().convertToFormat(QImage::Format_ARGB32); }

TEST_F(SimpleListWindowTest, EachListShowsItsIconAndHasAHelpPageInEveryLanguage) {
  // Icons 0 to 4 must each differ from the one before.
  for (int i = 1; i < 5; ++i) EXPECT_NE(picture(i), picture(i - 1)) << "icons " << i - 1 << " and " << i;
  // Returns the help pages missing for an id across the root folder and the da, sv and de folders.
  // An empty list means the page exists in every language.
  const auto helpPages = [](int id) {
    QStringList missing;
    for (const char* folder : {"", "da/", "sv/", "de/"}) {
      const QString page = QStringLiteral("data/help/%1%2.html").arg(QLatin1String(folder)).arg(id);
      if (!QFile::exists(TestSupport::sourcePath(page))) missing << page;
    }
    return missing;
  };
  for (int n = 1; n <= 17; ++n) {
    SCOPED_TRACE(n);
    const SystemDataLists::List1* l = SystemDataLists::Window1List(n);
    frmSimpleList1* w = list1(n);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->IconIndex(), l->icon);
    EXPECT_EQ(iconOf(w), picture(l->icon));
    EXPECT_EQ(w->HelpId(), l->helpId);
    // Button 11 is Help. It is shown only when the list has a help id.
    EXPECT_EQ(w->cmd(11)->isVisibleTo(w), l->helpId != 0) << "Help is shown for a list with a page";
    if (l->helpId) {
      EXPECT_EQ(helpPages(l->helpId), QStringList());
    }
  }
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const SystemDataLists::List2* l = SystemDataLists::Window2List(n);
    frmSimpleList2* w = list2(n);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->IconIndex(), l->icon);
    EXPECT_EQ(iconOf(w), picture(l->icon));
    EXPECT_EQ(w->cmd(11)->isVisibleTo(w), l->helpId != 0);
    if (l->helpId) {
      EXPECT_EQ(helpPages(l->helpId), QStringList());
    }
  }
  // A list number the window does not know: the first icon, nothing read.
  frmSimpleList1* w = list1(18);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->IconIndex(), 0);
  EXPECT_EQ(iconOf(w), picture(0));
  // Loading list 5 afterwards must switch the icon index to 1.
  EXPECT_EQ(list1(5)->IconIndex(), 1) << "the same window takes the next list's icon";
}

TEST_F(SimpleListWindowTest, ARightClickExportsTheListAndOpensNoRow) {
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Retail')"));
  exec(QStringLiteral("INSERT INTO brancher (Brancher_branche) VALUES ('Shipping & Co')"));
  // The export folder is emptied first, so the page read below can only come from this click.
  QDir(modGrdUtil::ExportFolder()).removeRecursively();
  Desktop::RecordingOpener opener;
  // While openerScope exists, every file the program opens is recorded in opener instead of being
  // shown.
  Desktop::ScopedOpener openerScope{opener};
  frmSimpleList1* w = list1(5);
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* grid = w->grd();
  const QModelIndex cell = grid->model()->index(0, grid->ColumnIndex(QStringLiteral("DisplayField")));
  // The input box is answered with the title to put on the exported page.
  dialogs.expectInputBox(QStringLiteral("Our trades"));
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualRect(cell).center());
  EXPECT_FALSE(w->Editing()) << "the right button opens no row";
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].defaultText, w->windowTitle()) << "the window's caption is offered as the title";
  EXPECT_EQ(opener.opened, QStringList{QStringLiteral("file:") + modGrdUtil::ExportPagePath()});
  QFile page(modGrdUtil::ExportPagePath());
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll());
  // The page must hold each row as a cell, with '&' escaped, and the given title as the caption.
  for (const char* part : {"<TD>Retail</TD>", "<TD>Shipping &amp; Co</TD>", "<CAPTION><H2>Our trades</H2></CAPTION>"})
    EXPECT_TRUE(html.contains(QString::fromLatin1(part))) << part;
  EXPECT_FALSE(html.contains(QStringLiteral("ValueField"))) << "the hidden key is not exported";

  // Cancelling the title exports nothing.
  dialogs.expectInputBox(QString());
  QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, grid->visualRect(cell).center());
  EXPECT_EQ(opener.opened.size(), 1);
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(SimpleListWindowTest, AListOfAKindTellsItsDataContextsAndChecksNothing) {
  exec(QStringLiteral("INSERT INTO CampTypes ([Name]) VALUES ('Mailing')"));
  auto* w = dynamic_cast<frmSimpleList1*>(FormRegistry::Load(QStringLiteral("frmSimpleList1")));
  ASSERT_NE(w, nullptr);
  // DisplayList opens a list by kind. It has no list number, and its data context is "CampType".
  w->DisplayList(8);
  EXPECT_EQ(w->ListNumber(), 0);
  EXPECT_EQ(w->HelpId(), 36);
  EXPECT_EQ(w->dct()->context(), QStringLiteral("CampType"));
  EXPECT_EQ(w->grd()->Rows(), 1);
  nvtDataContext other;
  // A context of "camptype" still hears the change, while "Campaign" does not. The match ignores
  // case but needs the whole name.
  other.setContext(QStringLiteral("camptype"));
  nvtDataContext unrelated;
  unrelated.setContext(QStringLiteral("Campaign"));
  int changed = 0;
  int unrelatedChanged = 0;
  QObject::connect(&other, &nvtDataContext::Changed, [&] { ++changed; });
  QObject::connect(&unrelated, &nvtDataContext::Changed, [&] { ++unrelatedChanged; });

  w->NewClick();
  type(w->txt(), QStringLiteral("  "));
  // In this mode an empty text only beeps, and a text differing only in case is stored as a new
  // row.
  w->OkClick();  // an empty text only beeps
  EXPECT_EQ(dialogs.beeps(), 1);
  EXPECT_TRUE(w->Editing());
  type(w->txt(), QStringLiteral("MAILING"));  // the same text in another case is no duplicate here
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CampTypes")), 2);
  // Each save and each delete announces one change to the matching contexts. No message or input
  // box is ever shown.
  EXPECT_EQ(changed, 1);
  goTo(w, QStringLiteral("DisplayField = 'Mailing'"));
  w->GridEdit();
  w->DeleteClick();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CampTypes")), 1);
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(unrelatedChanged, 0);
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(SimpleListWindowTest, GivenRowsAreShownUnderTheGivenTitlesWithoutAKind) {
  exec(QStringLiteral("INSERT INTO CampTypes ([Name]) VALUES ('Mailing')"));
  exec(QStringLiteral("INSERT INTO CampTypes ([Name]) VALUES ('Fair')"));
  auto* w = dynamic_cast<frmSimpleList1*>(FormRegistry::Load(QStringLiteral("frmSimpleList1")));
  ASSERT_NE(w, nullptr);
  w->DisplayList(8);
  ASSERT_FALSE(w->dct()->context().isEmpty());
  // The recordset uses the ValueField and DisplayField names that the window's grid and goTo work
  // with.
  const auto rs = main().OpenRecordset(
      QStringLiteral("SELECT CampType AS ValueField, [Name] AS DisplayField FROM CampTypes ORDER BY [Name]"),
      Jet::dbOpenDynaset);
  w->hide();
  // DisplayRS shows the given rows under the given caption and label, leaves the window hidden and
  // clears the data context.
  w->DisplayRS(rs, QStringLiteral("Fairs"), QStringLiteral("Fair:"));
  EXPECT_FALSE(w->isVisible()) << "the caller shows the window";
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Fairs"));
  EXPECT_EQ(w->lbl()->text(), QStringLiteral("Fair:"));
  // The Tag properties are left empty.
  EXPECT_TRUE(w->property("Tag").toString().isEmpty());
  EXPECT_TRUE(w->lbl()->property("Tag").toString().isEmpty()) << "a later translation keeps the given titles";
  EXPECT_TRUE(w->dct()->context().isEmpty());
  EXPECT_EQ(w->grd()->Rows(), 2);
}

}  // namespace
