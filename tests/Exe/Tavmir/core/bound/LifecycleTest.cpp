// The record life cycle on the demonstration window, driven as a user drives
// it: adding, saving, cancelling and deleting rows, the duplicate key, the
// ask-to-save when a changed row is left, Enter and Escape, a row another
// user changed meanwhile, the re-entry guard, and a save that fails with an
// error that has no message of its own.
#include "BoundWindowFixture.h"
#include "DataControl.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "SessionState.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "ui_frmDemoRecord.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using Desktop::MsgResult;
using modStdDataCtl::DataStateCode;

namespace {

// Returns the widget itself when it is a line edit, otherwise its child line edit named "edit", so
// plain fields and wrapped bound fields are typed into alike; findChild gives null when there is
// no such child, and typeText asserts against that.
QLineEdit* lineOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  return w->findChild<QLineEdit*>(QStringLiteral("edit"));
}

// Types into a field as a user does (the old text selected first); no Enter.
void typeText(QWidget* w, const QString& text) {
  // ASSERT_TRUE in a void helper returns from this helper only, so a missing editor fails the test
  // but the caller goes on running.
  QLineEdit* e = lineOf(w);
  ASSERT_TRUE(e);
  e->setFocus();
  e->selectAll();
  // With all the old text selected, the keystrokes replace it; an empty text becomes one Backspace
  // over the selection, so the field is cleared by a real key event and counts as a user change.
  if (text.isEmpty())
    QTest::keyClick(e, Qt::Key_Backspace);
  else
    QTest::keyClicks(e, text);
}

// QTest clicks at the button's centre by default, so the button emits clicked as it would for a
// user.
void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Each test calls open before touching ui, because ui points into the window that open creates.
class LifecycleTest : public BoundWindowFixture {
 protected:
  Ui::frmDemoRecord* ui = nullptr;
  // The default query gives the three users in id order KQ, LIS, MOE; each call opens a new window
  // and repoints ui at its form, so loops may reopen per case.
  void open(const QString& sql = QStringLiteral("SELECT * FROM [user] ORDER BY User_ID")) {
    ASSERT_TRUE(openDemo(sql));
    ui = demo->form();
  }
  // The key goes to the name field so that the window's own paging handling moves to the next row.
  void pageDown() { QTest::keyClick(lineOf(ui->txtName), Qt::Key_PageDown); }
  QString caption() const { return demo->windowTitle(); }
  // The whole program log is read as UTF-8 text so a test can look for what a failed save wrote
  // there.
  QString programLog() const { return QString::fromUtf8(readFile(modTavmirLog::ProgramLogFile())); }
};

TEST_F(LifecycleTest, ANewRowIsStoredAndBecomesTheCurrentRow) {
  open();
  EXPECT_EQ(caption(), QStringLiteral("Demo [1 / 3] - GOBNAK"));
  // cmd_4 starts a new row: the state becomes dsAdding, the caption shows "*" for the position and
  // no name, and the fields are blank.
  click(ui->cmd_4);
  EXPECT_EQ(state(), modStdDataCtl::dsAdding);
  EXPECT_EQ(caption(), QStringLiteral("Demo [* / 3]"));
  EXPECT_EQ(ui->txtUserId->Text(), QString());
  typeText(ui->txtUserId, QStringLiteral("NEW"));
  typeText(ui->txtName, QStringLiteral("Ny Bruger"));
  // Typed day first: 1-2-1990 is stored as 1 February 1990, as checked below.
  typeText(ui->dteBirth, QStringLiteral("1-2-1990"));
  click(ui->cmd_8);
  EXPECT_TRUE(demo->LastSaveResult());
  EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
  // The caption goes from [1 / 3] to [4 / 4]: the count grows by one and the window stands on the
  // stored row.
  EXPECT_EQ(caption(), QStringLiteral("Demo [4 / 4] - Ny Bruger"));
  EXPECT_EQ(userField(QStringLiteral("NEW"), QStringLiteral("User_Navn")).toString(), QStringLiteral("Ny Bruger"));
  EXPECT_EQ(userField(QStringLiteral("NEW"), QStringLiteral("user_fødelsdato")).toDateTime().date(), QDate(1990, 2, 1));
  // RecordID matching the table's User_Nummer for NEW shows that the current row is the one just
  // stored.
  EXPECT_EQ(demo->RecordID().toString(), userField(QStringLiteral("NEW"), QStringLiteral("User_Nummer")).toString());
}

TEST_F(LifecycleTest, CancelDropsTheNewRowOrTheEdit) {
  struct Case {
    const char* name;
    QString sql;
    bool addFirst;
    int pagesDown;
    QString shownAfter;
    int stateAfter;
  };
  const Case cases[] = {
      {"new row in a filled set", "SELECT * FROM [user] ORDER BY User_ID", true, 1, "LIS", modStdDataCtl::dsOnRow},
      {"edit of a row", "SELECT * FROM [user] ORDER BY User_ID", false, 1, "LIS", modStdDataCtl::dsOnRow},
      {"new row in an empty set", "SELECT * FROM [user] WHERE User_ID = 'none'", true, 0, "",
       modStdDataCtl::dsNoCurrentRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.sql);
    for (int i = 0; i < c.pagesDown; ++i) pageDown();
    if (c.addFirst) click(ui->cmd_4);
    typeText(ui->txtUserId, QStringLiteral("ZZ"));
    // This passes for both an edited row and a new one; it relies on dsAdding being no lower than
    // dsEditing.
    EXPECT_GE(state(), modStdDataCtl::dsEditing);
    // cmd_6 cancels: the row stays on LIS when there is a row to return to, and has no current row
    // in the empty set.
    click(ui->cmd_6);
    EXPECT_EQ(state(), c.stateAfter);
    EXPECT_EQ(ui->txtUserId->Text(), c.shownAfter);
    EXPECT_EQ(userCount(), 3);
    EXPECT_EQ(userField(QStringLiteral("ZZ"), QStringLiteral("User_ID")).toString(), QStringLiteral("<no row>"));
    EXPECT_EQ(demo->dat()->CountChangedControls(), 0);
  }
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(LifecycleTest, DeleteMovesToTheNextRowOrTheNewLastRow) {
  struct Case {
    const char* name;
    QString sql;
    int pagesDown;
    QString shownAfter;
    int stateAfter;
    QString captionAfter;
  };
  const Case cases[] = {
      {"first row", "SELECT * FROM [user] ORDER BY User_ID", 0, "LIS", modStdDataCtl::dsOnRow,
       "Demo [1 / 2] - Lis Holm"},
      {"last row", "SELECT * FROM [user] ORDER BY User_ID", 2, "LIS", modStdDataCtl::dsOnRow,
       "Demo [2 / 2] - Lis Holm"},
      {"only row", "SELECT * FROM [user] WHERE User_ID = 'MOE'", 0, "", modStdDataCtl::dsNoCurrentRow, "Demo [0 / 0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the three users.
    main().Execute(QStringLiteral("DELETE FROM [user] WHERE User_ID <> 'KQ'"));
    // The "first row" case deletes KQ, so it is put back here; the other cases leave it in place.
    if (userField(QStringLiteral("KQ"), QStringLiteral("User_ID")).toString() == QStringLiteral("<no row>"))
      main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('KQ', 'GOBNAK')"));
    main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('LIS', 'Lis Holm')"));
    main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('MOE', 'Mogens Eg')"));
    open(c.sql);
    for (int i = 0; i < c.pagesDown; ++i) pageDown();
    // The answer is queued before the click that raises the question; Yes goes on with the delete.
    dialogs.expectMessageBox(MsgResult::Yes, QStringLiteral("Delete?"));
    click(ui->cmd_5);
    EXPECT_EQ(userCount(), 2);
    EXPECT_EQ(ui->txtUserId->Text(), c.shownAfter);
    EXPECT_EQ(state(), c.stateAfter);
    // Deleting KQ leaves LIS first at [1 / 2], deleting MOE leaves LIS as the new last row at [2 /
    // 2], and deleting the only row leaves no current row and [0 / 0].
    EXPECT_EQ(caption(), c.captionAfter);
  }
}

TEST_F(LifecycleTest, ADuplicateKeyKeepsTheRowForCorrection) {
  struct Case {
    const char* name;
    bool adding;
    QString typedId;
    int stateAfter;
    QString captionAfter;
  };
  const Case cases[] = {
      {"new row", true, "KQ", modStdDataCtl::dsAdding, "Demo [* / 3]"},
      {"edited row", false, "MOE", modStdDataCtl::dsEditing, "Demo [2 / 3] - Lis Holm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    pageDown();
    // Dialogs recorded by earlier cases are dropped so that only this case's questions are
    // checked.
    dialogs.clear();
    if (c.adding) click(ui->cmd_4);
    // KQ clashes when added as a new row; changing LIS to MOE clashes on an edited row.
    typeText(ui->txtUserId, c.typedId);
    if (c.adding) typeText(ui->txtName, QStringLiteral("Dup"));
    dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Duplicate Data, duplicates not possible"));
    click(ui->cmd_8);
    EXPECT_FALSE(demo->LastSaveResult());
    EXPECT_EQ(state(), c.stateAfter);
    // A failed save keeps the typed id on screen and the row in adding or editing, so the user can
    // correct it.
    EXPECT_EQ(ui->txtUserId->Text(), c.typedId);
    EXPECT_EQ(caption(), c.captionAfter);
    EXPECT_EQ(userCount(), 3);
    // Corrected, the same row is stored.
    typeText(ui->txtUserId, QStringLiteral("FIX"));
    click(ui->cmd_8);
    EXPECT_TRUE(demo->LastSaveResult());
    EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
    EXPECT_EQ(userField(QStringLiteral("FIX"), QStringLiteral("User_ID")).toString(), QStringLiteral("FIX"));
    main().Execute(QStringLiteral("DELETE FROM [user] WHERE User_ID = 'FIX'"));
    if (!c.adding) main().Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('LIS', 'Lis Holm')"));
  }
}

TEST_F(LifecycleTest, LeavingAChangedRowAsksToSave) {
  struct Case {
    MsgResult answer;
    QString storedName;
    QString shownAfter;
    int stateAfter;
  };
  const Case cases[] = {
      {MsgResult::Yes, "Lise", "MOE", modStdDataCtl::dsOnRow},
      {MsgResult::No, "Lis Holm", "MOE", modStdDataCtl::dsOnRow},
      {MsgResult::Cancel, "Lis Holm", "LIS", modStdDataCtl::dsEditing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // The Yes case stores "Lise", so each case starts again from the original name.
    main().Execute(QStringLiteral("UPDATE [user] SET User_Navn = 'Lis Holm' WHERE User_ID = 'LIS'"));
    open();
    pageDown();
    typeText(ui->txtName, QStringLiteral("Lise"));
    dialogs.clear();
    dialogs.expectMessageBox(c.answer);
    pageDown();
    // Exactly one question is asked, with Yes, No and Cancel, titled with the caption of the row
    // being left.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].buttons, Desktop::MsgButtons::YesNoCancel);
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Demo [2 / 3] - Lis Holm"));
    EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Navn")).toString(), c.storedName);
    EXPECT_EQ(ui->txtUserId->Text(), c.shownAfter);
    // Yes stores "Lise" and No drops it, and both then move on to MOE; Cancel stays on LIS, still
    // editing, with "Lise" still in the field.
    EXPECT_EQ(state(), c.stateAfter);
    if (c.answer == MsgResult::Cancel) {
      EXPECT_EQ(ui->txtName->text(), QStringLiteral("Lise"));
    }
  }
}

TEST_F(LifecycleTest, LeavingANewRowWithNoDiscardsIt) {
  open();
  click(ui->cmd_4);
  typeText(ui->txtUserId, QStringLiteral("TMP"));
  dialogs.expectMessageBox(MsgResult::No);
  pageDown();
  EXPECT_EQ(userCount(), 3);
  EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
  // Answering No drops the unsaved new row, and the move still happens: the count stays at 3 and
  // LIS is shown.
  EXPECT_EQ(ui->txtUserId->Text(), QStringLiteral("LIS"));
}

TEST_F(LifecycleTest, SavingAnInvalidRowShowsItsKeyAndStays) {
  open();
  pageDown();
  // An empty id makes the row invalid.
  typeText(ui->txtUserId, QString());
  // The first answer says Yes to saving on leaving; the save then fails and shows the message
  // naming the check key, and the window stays on the row.
  dialogs.expectMessageBox(MsgResult::Yes)
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Check Hobrim.MDB 'Text.100'"));
  pageDown();
  EXPECT_EQ(state(), modStdDataCtl::dsEditing);
  EXPECT_EQ(ui->txtName->text(), QStringLiteral("Lis Holm"));
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Check Hobrim.MDB 'Text.100'"));
  // An explicit save shows the same message again and stores nothing, so LIS keeps its id.
  click(ui->cmd_8);
  EXPECT_FALSE(demo->LastSaveResult());
  EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_ID")).toString(), QStringLiteral("LIS"));
}

TEST_F(LifecycleTest, EnterPressesOkUnlessTheFieldUsesItAndEscapeCancels) {
  open();
  pageDown();
  // Enter in a one-line field presses OK.
  typeText(ui->txtName, QStringLiteral("Lis H"));
  QTest::keyClick(lineOf(ui->txtName), Qt::Key_Return);
  EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Navn")).toString(), QStringLiteral("Lis H"));
  EXPECT_EQ(state(), modStdDataCtl::dsOnRow);

  // Enter in the combo first takes the typed text; the next Enter saves.
  typeText(ui->dcbCurrency, QStringLiteral("eu"));
  // The first Enter only completes "eu" to EUR: the row stays in editing and the table's currency
  // is still null.
  QTest::keyClick(ui->dcbCurrency->editor(), Qt::Key_Return);
  EXPECT_EQ(ui->dcbCurrency->DisplayText(), QStringLiteral("EUR"));
  EXPECT_EQ(state(), modStdDataCtl::dsEditing);
  EXPECT_TRUE(userField(QStringLiteral("LIS"), QStringLiteral("User_Currency")).isNull());
  // With nothing left for the combo to complete, this Enter is the window's and saves the chosen
  // currency.
  QTest::keyClick(ui->dcbCurrency->editor(), Qt::Key_Return);
  EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
  EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Currency")), ui->dcbCurrency->Value());

  // Enter in the notes breaks the line.
  QPlainTextEdit* info = ui->txtInfo->editor();
  info->setFocus();
  QTest::keyClicks(info, QStringLiteral("a"));
  QTest::keyClick(info, Qt::Key_Return);
  QTest::keyClicks(info, QStringLiteral("b"));
  EXPECT_EQ(state(), modStdDataCtl::dsEditing);
  click(ui->cmd_8);
  // The notes field takes Return as a line break, and the text is stored with a CR LF line end.
  EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Info")).toString(), QStringLiteral("a\r\nb"));

  // Escape drops what was typed.
  typeText(ui->txtName, QStringLiteral("zzz"));
  QTest::keyClick(lineOf(ui->txtName), Qt::Key_Escape);
  // Escape brings back the last stored text "Lis H" without asking.
  EXPECT_EQ(ui->txtName->text(), QStringLiteral("Lis H"));
  EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(LifecycleTest, ARowAnotherUserChangedAsksWhetherToDropTheEdit) {
  struct Case {
    MsgResult answer;
    QString stored;
  };
  const Case cases[] = {{MsgResult::Yes, "Theirs"}, {MsgResult::No, "Mine"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    main().Execute(QStringLiteral("UPDATE [user] SET User_Navn = 'Lis Holm' WHERE User_ID = 'LIS'"));
    open();
    pageDown();
    typeText(ui->txtName, QStringLiteral("Mine"));
    {
      // A second connection to the same file stands in for another user; the block closes it
      // before the save.
      auto other = Jet::Database::Open(dataPath + QStringLiteral("target.mdb"));
      other->Execute(QStringLiteral("UPDATE [user] SET User_Navn = 'Theirs' WHERE User_ID = 'LIS'"));
      other->Close();
    }
    dialogs.clear();
    dialogs.expectMessageBox(c.answer, QStringLiteral("Record was changed by other user, Cancel you update?"));
    click(ui->cmd_8);
    // One Yes/No question is asked: Yes keeps the other user's "Theirs", No writes "Mine". In both
    // cases the window ends on the row with no changed controls.
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].buttons, Desktop::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].icon, Desktop::MsgIcon::Question);
    EXPECT_EQ(dialogs.asked()[0].title, QStringLiteral("Demo [2 / 3] - Lis Holm"));
    EXPECT_FALSE(demo->LastSaveResult());
    EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Navn")).toString(), c.stored);
    EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
    EXPECT_EQ(demo->dat()->CountChangedControls(), 0);
  }
}

TEST_F(LifecycleTest, WhileDataMutexIsSetTheOperationsDoNothing) {
  open();
  // While the mutex is set, the add click is ignored and the state stays dsOnRow.
  modStdDataCtl::SetDataMutex(true);
  click(ui->cmd_4);
  EXPECT_EQ(state(), modStdDataCtl::dsOnRow);
  typeText(ui->txtName, QStringLiteral("x"));
  EXPECT_FALSE(modStdDataCtl::Std_Data_Save(demo->dat()));
  EXPECT_TRUE(dialogs.asked().empty());
  // The validation key is shown all the same.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Check Hobrim.MDB 'Text.100'"));
  // Given a validation key, the save still shows its message and returns false even though the
  // mutex blocks it.
  EXPECT_FALSE(modStdDataCtl::Std_Data_Save(demo->dat(), QStringLiteral("Text.100")));
  EXPECT_FALSE(modStdDataCtl::Std_Data_Cancel(demo->dat()));
  EXPECT_EQ(ui->txtName->text(), QStringLiteral("x"));
  EXPECT_FALSE(modStdDataCtl::Std_Data_Delete(demo->dat()));
  EXPECT_FALSE(modStdDataCtl::Std_Data_AddNew(demo->dat()));
  pageDown();
  // Paging is blocked as well, so the window stays on KQ; only after the mutex is cleared does
  // cancel bring back GOBNAK.
  EXPECT_EQ(ui->txtUserId->Text(), QStringLiteral("KQ"));
  EXPECT_EQ(userCount(), 3);
  modStdDataCtl::SetDataMutex(false);
  EXPECT_TRUE(modStdDataCtl::Std_Data_Cancel(demo->dat()));
  EXPECT_EQ(ui->txtName->text(), QStringLiteral("GOBNAK"));
}

TEST_F(LifecycleTest, AnOperationStartedFromInsideAPagingMoveIsRefused) {
  open();
  std::vector<bool> inside;
  // The handler runs during the paging move; inside it the mutex is set, and a save or add started
  // there returns false.
  QObject::connect(demo->dat(), &Controls::DataControl::Validate, demo, [&](int&, bool&) {
    inside.push_back(modStdDataCtl::GetDataMutex());
    inside.push_back(modStdDataCtl::Std_Data_Save(demo->dat()));
    inside.push_back(modStdDataCtl::Std_Data_AddNew(demo->dat()));
  });
  typeText(ui->txtName, QStringLiteral("Gobnak"));
  dialogs.expectMessageBox(MsgResult::Yes);
  pageDown();
  // After the move the mutex is clear again, the move has ended on LIS, and the Yes answer stored
  // "Gobnak" for KQ.
  EXPECT_EQ(inside, (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(modStdDataCtl::GetDataMutex());
  EXPECT_EQ(ui->txtUserId->Text(), QStringLiteral("LIS"));
  EXPECT_EQ(userField(QStringLiteral("KQ"), QStringLiteral("User_Navn")).toString(), QStringLiteral("Gobnak"));
}

TEST_F(LifecycleTest, ADoubleAssignmentOfDataMutexIsShownToTheDeveloperOnly) {
  struct Case {
    bool dev;
    int messages;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 2}}) {
    SCOPED_TRACE(c.dev);
    dialogs.clear();
    Session().UserIsDev = c.dev;
    if (c.dev)
      dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("DataMutex Error, Double Assignment = False"))
          .expectMessageBox(MsgResult::Ok, QStringLiteral("DataMutex Error, Double Assignment = True"));
    // Setting the value the mutex already holds is a double assignment: false on false, then true
    // on true. Each is reported only when UserIsDev is set.
    modStdDataCtl::SetDataMutex(false);
    modStdDataCtl::SetDataMutex(true);
    modStdDataCtl::SetDataMutex(true);
    EXPECT_TRUE(modStdDataCtl::GetDataMutex());
    // UserIsDev is cleared before the final reset so that resetting does not count in either case.
    Session().UserIsDev = false;
    modStdDataCtl::SetDataMutex(false);
    EXPECT_EQ(static_cast<int>(dialogs.asked().size()), c.messages);
  }
}

TEST_F(LifecycleTest, ASaveThatFailsWithoutAMessageKeepsTheRowAndWhatWasTyped) {
  struct Case {
    const char* name;
    bool adding;
    int stateAfter;
    QString captionAfter;
  };
  const Case cases[] = {
      {"edited row", false, modStdDataCtl::dsEditing, "Demo [2 / 3] - Lis Holm"},
      {"new row", true, modStdDataCtl::dsAdding, "Demo [* / 3]"},
  };
  // 36 characters, one more than the column takes, so the save fails inside the database.
  const QString tooLong(36, u'n');  // User_Navn is TEXT(35)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open();
    // A row stored before: the failing save must not move to it.
    typeText(ui->txtName, QStringLiteral("GOBNAK"));
    // This save stands on KQ; the failing save later must not move the window back to this stored
    // row.
    click(ui->cmd_8);
    ASSERT_TRUE(demo->LastSaveResult());
    pageDown();
    if (c.adding) {
      click(ui->cmd_4);
      typeText(ui->txtUserId, QStringLiteral("LONG"));
    }
    typeText(ui->txtName, tooLong);
    click(ui->cmd_8);
    EXPECT_FALSE(demo->LastSaveResult());
    EXPECT_EQ(state(), c.stateAfter);
    EXPECT_EQ(ui->txtName->text(), tooLong);
    EXPECT_EQ(caption(), c.captionAfter);
    EXPECT_EQ(userField(QStringLiteral("LIS"), QStringLiteral("User_Navn")).toString(), QStringLiteral("Lis Holm"));
    EXPECT_EQ(userCount(), 3);
    EXPECT_TRUE(programLog().contains(QStringLiteral("Std_Data_Save, frmDemoRecord.dat: \tErr #3163")))
        << programLog().toStdString();
    // Corrected, the row is stored.
    typeText(ui->txtName, QStringLiteral("Short"));
    click(ui->cmd_8);
    EXPECT_TRUE(demo->LastSaveResult());
    main().Execute(QStringLiteral("UPDATE [user] SET User_Navn = 'Lis Holm' WHERE User_ID = 'LIS'"));
    // LIS gets its name back, and the LONG row stored by the corrected save in the adding case is
    // removed.
    main().Execute(QStringLiteral("DELETE FROM [user] WHERE User_ID = 'LONG'"));
  }
  EXPECT_TRUE(dialogs.asked().empty());
}

}  // namespace
