// The user administration: the id made from a name, the level and id rules,
// the last administrator, what a plain user sees, and a new user who can log on.
#include "UserAdminFixture.h"

#include "CodeChoice.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "PasswordHash.h"
#include "SessionState.h"
#include "UserRules.h"
#include "bruger.h"
#include "modConfig.h"
#include "modStdUser.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Drives the bruger form through its controls, found by object name. Text is typed key by key so
// that the per-key handlers of the boxes run, and leaving a box is simulated with a focus-out
// event that runs its leave handling.
class UserAdminTest : public UserAdminFixture {
 protected:
  // The FocusOut event is sent straight to the box, so its leave handling runs although the test
  // never gave it focus.
  static void leave(QWidget* box) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &out);
  }
  static QLineEdit* edit(bruger* w, const char* name) { return w->Control<QLineEdit>(name); }
  // Clearing through selectAll and del, then typing with keyClicks, goes through the edit's own
  // input handling, including the upper-casing that the id box applies, which setText would not.
  static void retype(QLineEdit* box, const QString& text) {
    box->selectAll();
    box->del();
    QTest::keyClicks(box, text);
  }
  // Moves the window to the user's row.
  static void show(bruger* w, int userNo) {
    w->Display(Vb::Variant(userNo));
    ASSERT_EQ(w->RecordID().toLong(), userNo);
  }
};

// name serves only as the test name, printed by PrintTo and returned by the suffix generator of
// the instantiation.
struct InitialsCase {
  const char* name;
  const char* typed;
  const char* id;
};
void PrintTo(const InitialsCase& c, std::ostream* os) { *os << c.name; }

class InitialsTest : public ::testing::TestWithParam<InitialsCase> {};

// Worked cases: "Karl Nielsen" gives KN; a single name "Karl" repeats its first letter (KK); with
// three names only the first two count (AM). Blanks around and between names are ignored and lower
// case is raised, while blanks alone give an empty id.
TEST_P(InitialsTest, TheNameGivesTheId) {
  EXPECT_EQ(UserRules::InitialsId(QString::fromUtf8(GetParam().typed)), QString::fromUtf8(GetParam().id));
}

INSTANTIATE_TEST_SUITE_P(Names, InitialsTest,
                         ::testing::Values(InitialsCase{"TwoNames", "Karl Nielsen", "KN"},
                                           InitialsCase{"OneName", "Karl", "KK"},
                                           InitialsCase{"LowerCaseAndBlanks", "  karl   nielsen ", "KN"},
                                           InitialsCase{"ThreeNames", "Anna Marie Holm", "AM"},
                                           InitialsCase{"Blank", "   ", ""}),
                         [](const auto& p) { return std::string(p.param.name); });

struct LevelCase {
  const char* name;
  const char* typed;
  const char* key;  // "" valid
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LevelTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTest, TheLevelIsCheckedAsTyped) {
  EXPECT_EQ(UserRules::LevelProblem(QString::fromLatin1(GetParam().typed)), QString::fromLatin1(GetParam().key));
}

// 0, 1200 and 9999 pass. 100 (three digits), 0999 (leading zero) and a blank each give their own
// message key.
INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         ::testing::Values(LevelCase{"Zero", "0", ""}, LevelCase{"ThreeDigits", "100", "Text.36"},
                                           LevelCase{"LeadingZero", "0999", "Text.37"}, LevelCase{"Group", "1200", ""},
                                           LevelCase{"Top", "9999", ""}, LevelCase{"Blank", " ", "Text.35"}),
                         [](const auto& p) { return std::string(p.param.name); });

// Text that is no number, including a negative number, throws Vb::Error instead of returning a
// key.
TEST(LevelRule, ALevelThatIsNoNumberIsRefused) {
  EXPECT_THROW(UserRules::LevelProblem(QStringLiteral("abc")), Vb::Error);
  EXPECT_THROW(UserRules::LevelProblem(QStringLiteral("-100")), Vb::Error);
}

// Valid ids have one to four upper-case ASCII letters or digits. Empty ids, five characters, lower
// case, blanks, symbols, path characters and a non-ASCII letter all fail.
TEST(UserIdRule, OneToFourLettersOrDigits) {
  for (const char* good : {"K", "KN", "KN12", "0000"})
    EXPECT_TRUE(UserRules::IsValidUserId(QString::fromLatin1(good))) << good;
  for (const char* bad : {"", "KNIEL", "K*", "K N", "kn", "K_", "../K", "Æ"})
    EXPECT_FALSE(UserRules::IsValidUserId(QString::fromUtf8(bad))) << bad;
}

// A null row number means a new row, so no row is left out of the count. value_or(-1) turns an
// unreadable count into -1. Case and trailing blanks are ignored, *, ? and % match only
// themselves, and "K" does not match KQ or KN as a prefix.
TEST_F(UserAdminTest, ATakenIdIsFoundWithoutRegardToCaseAndNeverAsAPattern) {
  const int kq = builtinAdmin();
  addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  const struct {
    const char* id;
    int others;
  } cases[] = {{"kq", 1}, {"KQ", 1}, {"Kq ", 1}, {"K*", 0}, {"K?", 0}, {"K%", 0}, {"K", 0}, {"kn", 1}};
  for (const auto& c : cases)
    EXPECT_EQ(UserRules::OtherUsersWithId(QString::fromLatin1(c.id), Vb::Variant::null()).value_or(-1), c.others)
        << c.id;
  // Passing KQ's own number leaves its row out, so no other user holds that id.
  EXPECT_EQ(UserRules::OtherUsersWithId(QStringLiteral("kq"), Vb::Variant(kq)).value_or(-1), 0) << "its own row";
}

// The id box raises the typed "kq" to "KQ", which the built-in administrator already holds, so
// Validate refuses it with a message.
TEST_F(UserAdminTest, ANewUserWhoseIdDiffersOnlyInCaseIsRefused) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  w->NewClick();
  retype(edit(w, "txtName"), QStringLiteral("Kim Quist"));
  QTest::keyClicks(edit(w, "txtID"), QStringLiteral("kq"));
  EXPECT_EQ(edit(w, "txtID")->text(), QStringLiteral("KQ"));
  retype(edit(w, "txtPassword"), QStringLiteral("pw"));
  // The expected message box is answered Ok. An unanswered count of zero afterwards shows that the
  // box was actually shown.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.40"));
  EXPECT_FALSE(w->Validate());
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// The id box keeps a five-letter id as typed, so that Validate can refuse it with the invalid-id
// message. Four letters then pass.
TEST_F(UserAdminTest, NewStartsInTheIdAndAnIdTooLongIsRefusedNotCut) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  w->NewClick();
  EXPECT_EQ(w->focusWidget(), edit(w, "txtName")) << "a new user begins with the name";
  QTest::keyClicks(edit(w, "txtID"), QStringLiteral("kniel"));
  EXPECT_EQ(edit(w, "txtID")->text(), QStringLiteral("KNIEL")) << "nothing typed is dropped without a word";
  retype(edit(w, "txtName"), QStringLiteral("Karl Nielsen"));
  retype(edit(w, "txtPassword"), QStringLiteral("pw"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Users.InvalidId"));
  EXPECT_FALSE(w->Validate());
  EXPECT_EQ(dialogs.unanswered(), 0);
  retype(edit(w, "txtID"), QStringLiteral("knie"));
  EXPECT_TRUE(w->Validate());
}

TEST_F(UserAdminTest, LeavingTheNameOfANewUserFillsAnEmptyIdOnly) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  w->NewClick();
  // A new row starts with level 0 and category 1.
  EXPECT_EQ(edit(w, "txtLevel")->text(), QStringLiteral("0"));
  EXPECT_EQ(edit(w, "txtCategory")->text(), QStringLiteral("1"));
  QTest::keyClicks(edit(w, "txtName"), QStringLiteral("Karl Nielsen"));
  leave(edit(w, "txtName"));
  EXPECT_EQ(edit(w, "txtID")->text(), QStringLiteral("KN"));
  retype(edit(w, "txtName"), QStringLiteral("Karl"));
  leave(edit(w, "txtName"));
  EXPECT_EQ(edit(w, "txtID")->text(), QStringLiteral("KN")) << "an id already there stays";
  edit(w, "txtID")->clear();
  retype(edit(w, "txtName"), QStringLiteral("Karl"));
  leave(edit(w, "txtName"));
  // Once the id box is empty again, the single name "Karl" gives KK.
  EXPECT_EQ(edit(w, "txtID")->text(), QStringLiteral("KK"));
}

TEST_F(UserAdminTest, TheLevelIsCheckedBeforeTheRowIsStored) {
  const int kn = addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, kn);
  const struct {
    const char* level;
    const char* key;
  } cases[] = {{"100", "Text.36"}, {"0999", "Text.37"}, {"0", ""}, {"1200", ""}};
  // A message is expected only for cases with a key, and Validate returns true exactly when the
  // key is empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    edit(w, "txtLevel")->setText(QString::fromLatin1(c.level));
    if (*c.key) dialogs.expectMessageBox(Desktop::MsgResult::Ok, text(c.key));
    EXPECT_EQ(w->Validate(), !*c.key);
    EXPECT_EQ(dialogs.unanswered(), 0);
  }
  edit(w, "txtLevel")->setText(QStringLiteral("abc"));
  // LevelProblem throws for "abc". The form turns that into a refusal instead of passing the
  // exception on.
  EXPECT_FALSE(w->Validate()) << "a level that is no number";
}

// Clearing User_Master on every row leaves KQ an administrator only through its id. OL is inactive
// because addUser writes inactive into User_brugere, so it does not count as an administrator.
TEST_F(UserAdminTest, TheOnlyActiveAdministratorKeepsTheRightAndStaysActive) {
  const int kq = builtinAdmin();
  exec(QStringLiteral("UPDATE [user] SET User_Master = False"));  // KQ is administrator by its id alone
  const int chief = addUser(QStringLiteral("CH"), QStringLiteral("Chief"), true);
  addUser(QStringLiteral("OL"), QStringLiteral("Old chief"), true, true);  // inactive: does not count
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // The built-in administrator counts, so the chief may give up the right ...
  show(w, chief);
  w->Control<QCheckBox>("chkMaster")->setChecked(false);
  EXPECT_TRUE(w->Validate());
  // ... but not once the built-in administrator is inactive.
  exec(QStringLiteral("UPDATE [user] SET User_brugere = True WHERE User_Nummer = %1").arg(kq));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.39"));
  EXPECT_FALSE(w->Validate());
  EXPECT_EQ(dialogs.unanswered(), 0);
  // A ticked box passes; deactivating the last one is refused before any hand-over.
  w->Control<QCheckBox>("chkMaster")->setChecked(true);
  EXPECT_TRUE(w->Validate());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.39"));
  w->Control<QCheckBox>("chkInactive")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_FALSE(w->Control<QCheckBox>("chkInactive")->isChecked());
}

TEST_F(UserAdminTest, AnAdministratorCountThatCannotBeReadIsNoCount) {
  const int chief = addUser(QStringLiteral("CH"), QStringLiteral("Chief"), true);
  // For CH the count of other active administrators finds only KQ, which counts by its id. A null
  // row leaves nobody out, so it counts both KQ and CH.
  EXPECT_EQ(UserRules::OtherActiveAdministrators(Vb::Variant(chief)).value_or(-1), 1);
  EXPECT_EQ(UserRules::OtherActiveAdministrators(Vb::Variant::null()).value_or(-1), 2) << "a new row is nobody";
  // Once the table is gone, both counts come back as an empty optional, and no number is guessed.
  exec(QStringLiteral("DROP TABLE [user]"));
  EXPECT_FALSE(UserRules::OtherActiveAdministrators(Vb::Variant(chief)).has_value());
  EXPECT_FALSE(UserRules::OtherUsersWithId(QStringLiteral("CH"), Vb::Variant::null()).has_value());
}

TEST_F(UserAdminTest, APlainUserSeesOnlyHisOwnRowWithoutPasswordRightsAndNew) {
  const int other = addUser(QStringLiteral("OT"), QStringLiteral("Other"));
  const int me = addUser(QStringLiteral("ME"), QStringLiteral("Me"));
  actAs(me, false);
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // A plain user sees only his own row, with the rights frame, the password box, the New button
  // and the calendar box hidden.
  EXPECT_EQ(w->RecordID().toLong(), me);
  EXPECT_EQ(w->Data()->Recordset()->RecordCount(), 1);
  EXPECT_TRUE(w->Control<QWidget>("fraRights")->isHidden());
  EXPECT_TRUE(edit(w, "txtPassword")->isHidden());
  EXPECT_TRUE(w->Control<QPushButton>("Command3d1")->isHidden());
  EXPECT_TRUE(w->Control<QCheckBox>("chkCalendar")->isHidden());
  // His own row he may change; another's he may not, however it is shown.
  edit(w, "txtPhone")->setText(QStringLiteral("12 34"));
  // OK stores the change to his own row.
  w->OkClick();
  EXPECT_EQ(value(QStringLiteral("SELECT User_telefon FROM [user] WHERE User_Nummer = %1").arg(me)).toString(),
            QStringLiteral("12 34"));
  w->Display(Vb::Variant(other));
  ASSERT_EQ(w->RecordID().toLong(), other);
  // After Display moves the form to another user's row, Validate refuses it with a beep and no
  // message box.
  EXPECT_FALSE(w->Validate());
  EXPECT_EQ(dialogs.beeps(), 1);
}

TEST_F(UserAdminTest, ANewUserIsStoredWithAHashedPasswordAndHisFolderAndCanLogOn) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  w->NewClick();
  QTest::keyClicks(edit(w, "txtName"), QStringLiteral("Karl Nielsen"));
  leave(edit(w, "txtName"));
  // The name's leave handling has already filled the id KN, so only the password remains to be
  // typed.
  QTest::keyClicks(edit(w, "txtPassword"), QStringLiteral("secret"));
  w->OkClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  ASSERT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [user] WHERE User_ID = 'KN'")), 1);
  const QString stored = value(QStringLiteral("SELECT User_Password FROM [user] WHERE User_ID = 'KN'")).toString();
  EXPECT_TRUE(PasswordHash::IsHash(stored));
  // The stored value is a hash, and the typed text does not appear in it in any case.
  EXPECT_FALSE(stored.contains(QStringLiteral("SECRET"), Qt::CaseInsensitive));
  // What the logon checks: the password against the hash, and the user active.
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("secret")), PasswordHash::Match::Hashed);
  // The check ignores case: "secreT" matches as well, while a different word does not.
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("secreT")), PasswordHash::Match::Hashed);
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("other")), PasswordHash::Match::No);
  // User_brugere False means the user is active, so the logon accepts him.
  EXPECT_FALSE(value(QStringLiteral("SELECT User_brugere FROM [user] WHERE User_ID = 'KN'")).toBool());
  const QString flet = documentPath + QStringLiteral("KN/flet.mdb");
  EXPECT_TRUE(QFile::exists(flet));
  // Storing a new user creates his folder under the document path, holding a copy of flet.mdb from
  // the data path. After the save, the password box is emptied.
  EXPECT_EQ(readFile(flet), readFile(dataPath + QStringLiteral("flet.mdb")));
  EXPECT_TRUE(edit(w, "txtPassword")->text().isEmpty());

  // Saved again with a folder already there: the folder is left alone, an empty box keeps the password.
  QFile marker(documentPath + QStringLiteral("KN/flet.mdb"));
  ASSERT_TRUE(marker.open(QIODevice::WriteOnly | QIODevice::Truncate));
  marker.write("mine");
  marker.close();
  edit(w, "txtPhone")->setText(QStringLiteral("55"));
  w->OkClick();
  EXPECT_EQ(readFile(flet), QByteArray("mine"));
  // The password box is empty on this save, and the stored hash stays as it was.
  EXPECT_EQ(value(QStringLiteral("SELECT User_Password FROM [user] WHERE User_ID = 'KN'")).toString(), stored);
  EXPECT_EQ(value(QStringLiteral("SELECT User_telefon FROM [user] WHERE User_ID = 'KN'")).toString(),
            QStringLiteral("55"));
}

TEST_F(UserAdminTest, OkStopsWhenTheRowIsWrongAndStoresNothing) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  w->NewClick();
  QTest::keyClicks(edit(w, "txtName"), QStringLiteral("Karl Nielsen"));
  leave(edit(w, "txtName"));
  // The row has a name and a derived id but no password. OK shows the message under this key and
  // stops, so neither the row nor the folder is created.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.34"));
  w->OkClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [user] WHERE User_ID = 'KN'")), 0);
  EXPECT_FALSE(QDir(documentPath + QStringLiteral("KN")).exists());
}

TEST_F(UserAdminTest, SavingTheOwnRowRefreshesTheSession) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // The built-in administrator is the session's own user here, so saving his row updates the
  // session.
  show(w, builtinAdmin());
  edit(w, "txtAlarm")->setText(QStringLiteral("15"));
  edit(w, "txtWpProgram")->setText(QStringLiteral(" Writer.exe "));
  w->OkClick();
  EXPECT_EQ(Session().UserPopupInterval, 15);
  // The session gets the program name without the blanks typed around it.
  EXPECT_EQ(Session().UserWordProcessorProgram, QStringLiteral("Writer.exe"));
}

TEST_F(UserAdminTest, ShowingARowNeverChangesIt) {
  const int notes = addUser(QStringLiteral("LN"), QStringLiteral("Notes user"));
  // Groupware 3 with no folder names, together with an unknown word processor code 99, must not
  // trigger any filling or correction when the row is shown.
  exec(QStringLiteral("UPDATE [user] SET user_Groupware = 3, user_tekstbehandling = 99 WHERE User_Nummer = %1")
           .arg(notes));
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, notes);
  // Showing the row marks no control as changed and leaves the recordset out of edit mode, so
  // moving away has nothing to save.
  EXPECT_EQ(w->Data()->CountChangedControls(), 0);
  EXPECT_EQ(w->Data()->Recordset()->EditMode(), 0);
  EXPECT_TRUE(edit(w, "txtLNCalendarFolder")->text().isEmpty());
  w->Display(Vb::Variant(builtinAdmin()));
  EXPECT_TRUE(
      value(QStringLiteral("SELECT LN_CalendarFolderName FROM [user] WHERE User_Nummer = %1").arg(notes)).isNull());
  EXPECT_EQ(count(QStringLiteral("SELECT user_tekstbehandling FROM [user] WHERE User_Nummer = %1").arg(notes)), 99);
}

TEST_F(UserAdminTest, ChoosingNotesFillsTheFoldersAndTheOtherKindsHideTheirBoxes) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, builtinAdmin());
  auto* options = w->Control<QWidget>("fraGroupware");
  ASSERT_NE(options, nullptr);
  // Clicking groupware option 3 fills in the default calendar and inbox folders and shows that
  // option's boxes instead of the mailbox entry id.
  w->Control<QAbstractButton>("optGroupware_3")->click();
  EXPECT_EQ(edit(w, "txtLNCalendarFolder")->text(), QStringLiteral("($Calendar)|Calendar"));
  EXPECT_EQ(edit(w, "txtLNInboxFolder")->text(), QStringLiteral("($Inbox)"));
  EXPECT_FALSE(edit(w, "txtLNServerName")->isHidden());
  EXPECT_TRUE(edit(w, "txtMailboxEntryId")->isHidden());
  // Notes needs its first five settings.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.NotesParametersNotOk"));
  EXPECT_FALSE(w->Validate());
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Option 1 turns the visibility of the boxes the other way round.
  w->Control<QAbstractButton>("optGroupware_1")->click();
  EXPECT_TRUE(edit(w, "txtLNServerName")->isHidden());
  EXPECT_FALSE(edit(w, "txtMailboxEntryId")->isHidden());
}

TEST_F(UserAdminTest, AQuickSearchWithoutAHitLeavesTheWindowEmpty) {
  // With this switch on, the form opens with no row shown.
  modConfig::SetConfigSwitch(tcfgUserSetStartEmpty, true);
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->RecordID().isNull());
  auto* quick = edit(w, "txtQuickSearch");
  quick->setText(QStringLiteral("ZZ"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.68"));
  // A search without a hit shows a message and leaves the form empty instead of jumping to some
  // row.
  w->QuickSearchUser();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(w->RecordID().isNull());
  quick->setText(QStringLiteral("KQ"));
  w->QuickSearchUser();
  EXPECT_EQ(w->RecordID().toLong(), builtinAdmin());
}

TEST_F(UserAdminTest, TheIndexSearchFindsByTheTypedBeginningOnly) {
  addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  addUser(QStringLiteral("K*"), QStringLiteral("Star"));
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // Typing the beginning of a name moves the form to the first user whose name starts with it, and
  // fills the index id box too.
  QTest::keyClicks(edit(w, "txtIndexName"), QStringLiteral("Kar"));
  EXPECT_EQ(edit(w, "txtID")->text(), QStringLiteral("KN"));
  EXPECT_EQ(edit(w, "txtIndexId")->text(), QStringLiteral("KN"));
  edit(w, "txtIndexName")->clear();
  edit(w, "txtIndexId")->clear();
  QTest::keyClicks(edit(w, "txtIndexName"), QStringLiteral("S"));
  EXPECT_EQ(edit(w, "txtID")->text(), QStringLiteral("K*"));
  // A typed star is a star, not "anything".
  edit(w, "txtIndexName")->clear();
  // The star is matched literally, so "*x" finds nobody: the id box stays empty and the typed text
  // stays as it was.
  QTest::keyClicks(edit(w, "txtIndexName"), QStringLiteral("*x"));
  EXPECT_TRUE(edit(w, "txtIndexId")->text().isEmpty());
  EXPECT_EQ(edit(w, "txtIndexName")->text(), QStringLiteral("*x"));
}

}  // namespace

namespace {

// Reuses the user administration fixture and helpers for the teams page of the form.
class UserTeamsTest : public UserAdminTest {};

TEST_F(UserTeamsTest, TheTeamsPageListsTheShownUsersMembershipsAndAddsToThem) {
  // The switch and the developer user are set before the form is opened, because the teams tab is
  // found visible right after opening.
  modConfig::SetConfigSwitch(tcfgEnableTeams, true);
  makeDeveloperUser();
  const int kn = addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  // Teams are inserted without a key. The membership rows below refer to them as 1 and 2, so these
  // rows must receive those keys.
  exec(QStringLiteral("INSERT INTO Teams ([Name], Leader) VALUES ('Sales', %1)").arg(builtinAdmin()));
  exec(QStringLiteral("INSERT INTO Teams ([Name], Leader) VALUES ('Support', %1)").arg(builtinAdmin()));
  exec(QStringLiteral("INSERT INTO TeamMembers (Team, User_Nummer, Role) VALUES (1, %1, 'Seller')").arg(kn));
  exec(QStringLiteral("INSERT INTO TeamMembers (Team, User_Nummer, Role) VALUES (2, %1, 'Helper')").arg(kn));
  exec(QStringLiteral("INSERT INTO TeamMembers (Team, User_Nummer, Role) VALUES (1, %1, 'Chief')").arg(builtinAdmin()));
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Pages()->isTabVisible(2));
  show(w, kn);
  // The teams page is refreshed explicitly after the shown row changes, and the test reads its
  // data only after that call.
  w->RefreshTeams();
  ASSERT_TRUE(w->TeamData()->Recordset());
  EXPECT_EQ(w->TeamData()->Recordset()->RecordCount(), 2);
  EXPECT_TRUE(w->TeamGrid()->isEnabled());
  nvtRecordGrid* grid = w->TeamGrid();
  ASSERT_NE(grid->Columns(QStringLiteral("Drop_Team")), nullptr);
  ASSERT_NE(grid->Columns(QStringLiteral("Jump_Team")), nullptr);
  // The team key column is hidden and the user number is locked, so only the role and the chosen
  // team can be edited.
  EXPECT_FALSE(grid->Columns(QStringLiteral("Team"))->Visible());
  EXPECT_FALSE(grid->Columns(QStringLiteral("Role"))->Locked());
  EXPECT_TRUE(grid->Columns(QStringLiteral("User_Nummer"))->Locked());
  // A new membership belongs to the shown user and gets its date.
  grid->SetRow(grid->Rows());
  ASSERT_TRUE(grid->Columns(QStringLiteral("Role"))->SetValue(QStringLiteral("Guest")));
  ASSERT_TRUE(grid->Columns(QStringLiteral("Drop_Team"))->SetValue(2));
  ASSERT_TRUE(grid->Update());
  // The grid fills in the shown user's number itself. count() is used here to read that single
  // value.
  EXPECT_EQ(count(QStringLiteral("SELECT User_Nummer FROM TeamMembers WHERE Role = 'Guest'")), kn);
  EXPECT_FALSE(value(QStringLiteral("SELECT Created FROM TeamMembers WHERE Role = 'Guest'")).isNull());
  // Another user's row shows that user's memberships.
  show(w, builtinAdmin());
  w->RefreshTeams();
  // The built-in administrator has one membership, as Chief in team 1.
  EXPECT_EQ(w->TeamData()->Recordset()->RecordCount(), 1);
}

TEST_F(UserTeamsTest, WithoutTeamsThePageIsHidden) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // With the teams switch off, tab index 2 stays hidden.
  EXPECT_FALSE(w->Pages()->isTabVisible(2));
}

}  // namespace

namespace {

TEST_F(UserAdminTest, TheUserLookUpsGiveEmptyForUnknownUsers) {
  const int kn = addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  EXPECT_EQ(modStdUser::UserIdOfNumber(Vb::Variant(kn)), QStringLiteral("KN"));
  EXPECT_EQ(modStdUser::UserNameOfNumber(Vb::Variant(kn)), QStringLiteral("Karl Nielsen"));
  // The name lookup ignores case.
  EXPECT_EQ(modStdUser::UserNumberOfName(QStringLiteral("karl nielsen")).toLong(), kn);
  EXPECT_EQ(modStdUser::UserIdOfNumber(Vb::Variant(9999)), QString());
  EXPECT_EQ(modStdUser::UserNameOfNumber(Vb::Variant::null()), QString());
  // An unknown number, a null value or text that is no number all give an empty string, and an
  // unknown name gives a null variant.
  EXPECT_EQ(modStdUser::UserIdOfNumber(Vb::Variant(QStringLiteral("abc"))), QString());
  EXPECT_TRUE(modStdUser::UserNumberOfName(QStringLiteral("Nobody")).isNull());
}

TEST_F(UserAdminTest, AUserOutsideTheLevelRangeIsFound) {
  const int inside = addUser(QStringLiteral("IN"), QStringLiteral("Inside"));
  const int above = addUser(QStringLiteral("AB"), QStringLiteral("Above"));
  const int free = addUser(QStringLiteral("FR"), QStringLiteral("Free"));
  exec(QStringLiteral("UPDATE [user] SET user_brugerniveau = 1250 WHERE User_Nummer = %1").arg(inside));
  exec(QStringLiteral("UPDATE [user] SET user_brugerniveau = 1300 WHERE User_Nummer = %1").arg(above));
  // With no level range set in the session, no user lies outside it.
  EXPECT_FALSE(modStdUser::IsOutsideUserLevel(Vb::Variant(above))) << "no levels for the logged-on user";
  Session().UserLevel = 1200;
  Session().UserLevelFrom = 1200;
  Session().UserLevelTo = 1299;
  EXPECT_FALSE(modStdUser::IsOutsideUserLevel(Vb::Variant(inside)));
  EXPECT_TRUE(modStdUser::IsOutsideUserLevel(Vb::Variant(above)));
  EXPECT_TRUE(modStdUser::IsOutsideUserLevel(Vb::Variant(free))) << "level 0 lies outside a range from 1200";
  // The number 0, null and non-numeric text match no user and count as not outside.
  EXPECT_FALSE(modStdUser::IsOutsideUserLevel(Vb::Variant(0)));
  EXPECT_FALSE(modStdUser::IsOutsideUserLevel(Vb::Variant::null()));
  EXPECT_FALSE(modStdUser::IsOutsideUserLevel(Vb::Variant(QStringLiteral("x"))));
}

TEST_F(UserAdminTest, EachWrongFieldIsNamedBeforeTheRowIsStored) {
  const int kn = addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  const struct {
    const char* box;
    const char* typed;
    const char* key;
  } cases[] = {{"txtName", "  ", "Text.33"},    {"txtCategory", "5", "Text.295"},   {"txtCategory", "0", "Text.295"},
               {"txtCategory", "", "Text.295"}, {"txtID", "K*", "Users.InvalidId"}, {"txtID", "", "Users.InvalidId"},
               {"txtLevel", "", "Text.35"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.box) + "=" + c.typed);
    // Each case opens a fresh form and first checks that the row is valid, so the refusal can only
    // come from the one box changed.
    bruger* w = open();
    ASSERT_NE(w, nullptr);
    show(w, kn);
    ASSERT_TRUE(w->Validate());
    edit(w, c.box)->setText(QString::fromLatin1(c.typed));
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, text(c.key));
    EXPECT_FALSE(w->Validate());
    EXPECT_EQ(dialogs.unanswered(), 0);
    w->CancelClick();
    // After settle() the registry no longer lists the form, which shows that Cancel closed it.
    settle();
    EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("bruger")), nullptr) << "Cancel closes the window";
  }
}

TEST_F(UserAdminTest, AGroupWiseUserWithoutHisIdIsWarnedAndStillStored) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, builtinAdmin());
  // Groupware option 2 with no mailbox name gives a warning, but Validate still returns true, so
  // the row can be stored.
  w->Control<QAbstractButton>("optGroupware_2")->click();
  EXPECT_FALSE(edit(w, "txtMailboxName")->isHidden());
  EXPECT_TRUE(edit(w, "txtMailboxEntryId")->isHidden());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("text.ErrorNoGroupwiseID"));
  EXPECT_TRUE(w->Validate());
  EXPECT_EQ(dialogs.unanswered(), 0);
  edit(w, "txtMailboxName")->setText(QStringLiteral("kq@example"));
  EXPECT_TRUE(w->Validate());
}

TEST_F(UserAdminTest, TheIdIsTypedOnlyForANewUserAndTheBuiltInAdministratorKeepsNameAndRight) {
  const int kn = addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, builtinAdmin());
  // The built-in administrator's id and name are read-only and his administrator box is disabled,
  // so he keeps his name and right.
  EXPECT_TRUE(edit(w, "txtID")->isReadOnly());
  EXPECT_TRUE(edit(w, "txtName")->isReadOnly());
  EXPECT_FALSE(w->Control<QCheckBox>("chkMaster")->isEnabled());
  EXPECT_TRUE(w->Control<QPushButton>("Command3d4")->isEnabled()) << "the report";
  show(w, kn);
  // The id of an existing row is read-only for every user. The name and the right are editable for
  // a user other than the built-in administrator.
  EXPECT_TRUE(edit(w, "txtID")->isReadOnly());
  EXPECT_FALSE(edit(w, "txtName")->isReadOnly());
  EXPECT_TRUE(w->Control<QCheckBox>("chkMaster")->isEnabled());
  w->NewClick();
  // New makes the id editable and disables the New and report buttons until the row is stored or
  // left.
  EXPECT_FALSE(edit(w, "txtID")->isReadOnly());
  EXPECT_FALSE(w->Control<QPushButton>("Command3d1")->isEnabled()) << "New while adding";
  EXPECT_FALSE(w->Control<QPushButton>("Command3d4")->isEnabled()) << "the report while adding";
}

TEST_F(UserAdminTest, TheParameterBoxesFollowTheirRules) {
  exec(QStringLiteral("INSERT INTO Postnummer (Postnummer, [By]) VALUES ('8000', 'Aarhus C')"));
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, builtinAdmin());
  QTest::keyClicks(edit(w, "txtPostcode"), QStringLiteral("8000"));
  leave(edit(w, "txtPostcode"));
  // Leaving the postcode box fills in the town from the Postnummer table.
  EXPECT_EQ(edit(w, "txtTown")->text(), QStringLiteral("Aarhus C"));

  const struct {
    const char* box;
    const char* typed;
    const char* key;  // "" no message
  } limits[] = {{"txtDays", "400", "Text.218"},
                {"txtDays", "0", "Text.215"},
                {"txtDays", "365", ""},
                {"txtAlarm", "61", "Text.219"},
                {"txtAlarm", "60", ""}};
  for (const auto& c : limits) {
    SCOPED_TRACE(std::string(c.box) + "=" + c.typed);
    retype(edit(w, c.box), QString::fromLatin1(c.typed));
    if (*c.key) dialogs.expectMessageBox(Desktop::MsgResult::Ok, text(c.key));
    leave(edit(w, c.box));
    EXPECT_EQ(dialogs.unanswered(), 0);
  }

  // Port 2 leaves the box unticked and port 7 ticks it. The box follows the number as it is typed,
  // with no leave needed.
  retype(edit(w, "txtModemPort"), QStringLiteral("2"));
  EXPECT_FALSE(w->Control<QCheckBox>("chkTapi")->isChecked());
  retype(edit(w, "txtModemPort"), QStringLiteral("7"));
  EXPECT_TRUE(w->Control<QCheckBox>("chkTapi")->isChecked());

  auto* words = w->Control<CodeCombo>("cboWordProcessor");
  ASSERT_NE(words, nullptr);
  // Seven choices, the first with code 0. Codes 7 and 13 fill in the same program name, while 11
  // and 14 clear it.
  EXPECT_EQ(words->count(), 7);
  EXPECT_EQ(words->itemData(0).toInt(), 0);
  const struct {
    int code;
    const char* program;
  } programs[] = {{7, "WinWord.exe"}, {11, ""}, {13, "WinWord.exe"}, {14, ""}};
  for (const auto& p : programs) {
    edit(w, "txtWpProgram")->setText(QStringLiteral("old.exe"));
    words->Choose(p.code);
    EXPECT_EQ(edit(w, "txtWpProgram")->text(), QString::fromLatin1(p.program)) << p.code;
  }
  w->Control<CodeCombo>("cboSpreadsheet")->Choose(4);
  EXPECT_EQ(edit(w, "txtSsProgram")->text(), QStringLiteral("Excel.Exe"));
  w->OkClick();
  // OK stores the last code chosen in each combo, 14 and 4.
  EXPECT_EQ(count(QStringLiteral("SELECT user_tekstbehandling FROM [user] WHERE User_ID = 'KQ'")), 14);
  EXPECT_EQ(count(QStringLiteral("SELECT user_regneark FROM [user] WHERE User_ID = 'KQ'")), 4);
}

TEST_F(UserAdminTest, AProgramFolderGetsItsBackslashAndAMissingProgramIsNamed) {
  // An empty program file is made in a folder under the test root, so the folder check has
  // something to find.
  QDir().mkpath(root + QStringLiteral("wp"));
  QFile program(root + QStringLiteral("wp/Writer.exe"));
  ASSERT_TRUE(program.open(QIODevice::WriteOnly));
  program.close();
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, builtinAdmin());
  edit(w, "txtWpProgram")->setText(QStringLiteral("Writer.exe"));
  retype(edit(w, "txtWpPath"), root + QStringLiteral("wp "));
  leave(edit(w, "txtWpPath"));
  // The trailing blank is trimmed and a backslash is added once the program is found in the
  // folder.
  EXPECT_EQ(edit(w, "txtWpPath")->text(), root + QStringLiteral("wp\\"));
  edit(w, "txtSsProgram")->setText(QStringLiteral("Calc.exe"));
  retype(edit(w, "txtSsPath"), root + QStringLiteral("wp"));
  // The folder lacks the spreadsheet program, so leaving the path box names it with this message.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.217"));
  leave(edit(w, "txtSsPath"));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(UserAdminTest, ARowLeftWithChangesIsStoredOnlyWhenItMayBe) {
  const int kn = addUser(QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
  // KN is made an administrator and KQ inactive, so KN is the only active administrator.
  exec(QStringLiteral("UPDATE [user] SET User_Master = True WHERE User_Nummer = %1").arg(kn));
  exec(QStringLiteral("UPDATE [user] SET User_brugere = True WHERE User_ID = 'KQ'"));
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  show(w, kn);
  // Answering Yes does not get round the checks of OK: the last administrator stays.
  w->Control<QCheckBox>("chkMaster")->setChecked(false);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.39"));
  // Moving away from a changed row asks whether to save. Yes runs the same checks as OK, and the
  // refusal keeps the form on KN with nothing stored.
  w->Display(Vb::Variant(builtinAdmin()));
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(w->RecordID().toLong(), kn) << "the form stays on the row";
  EXPECT_TRUE(value(QStringLiteral("SELECT User_Master FROM [user] WHERE User_Nummer = %1").arg(kn)).toBool());
  // A typed password is stored as its hash on this way too.
  w->Control<QCheckBox>("chkMaster")->setChecked(true);
  QTest::keyClicks(edit(w, "txtPassword"), QStringLiteral("new1"));
  // This time the save passes, and the typed password is stored as its hash, just as OK would
  // store it.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes);
  w->Display(Vb::Variant(builtinAdmin()));
  EXPECT_EQ(dialogs.unanswered(), 0);
  const QString stored =
      value(QStringLiteral("SELECT User_Password FROM [user] WHERE User_Nummer = %1").arg(kn)).toString();
  EXPECT_EQ(PasswordHash::Verify(stored, QStringLiteral("new1")), PasswordHash::Match::Hashed);
}

TEST_F(UserAdminTest, APlainUsersChangeToAnotherUsersRowIsNotStored) {
  const int other = addUser(QStringLiteral("OT"), QStringLiteral("Other"));
  const int me = addUser(QStringLiteral("ME"), QStringLiteral("Me"));
  actAs(me, false);
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // A plain user can still display another user's row through Display.
  w->Display(Vb::Variant(other));
  ASSERT_EQ(w->RecordID().toLong(), other);
  edit(w, "txtPhone")->setText(QStringLiteral("99"));
  // Leaving that changed row asks nothing and stores nothing, so the other user's phone stays
  // NULL.
  w->Display(Vb::Variant(me));
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(value(QStringLiteral("SELECT User_telefon FROM [user] WHERE User_Nummer = %1").arg(other)).isNull());
}

}  // namespace
