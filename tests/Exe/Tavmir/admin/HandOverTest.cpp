// Handing a user's records over: every kind moves to its taker in one
// transaction, done activities stay, a failing step changes nothing, and the
// user administration deactivates the user only after the dialog's OK.
#include "UserAdminFixture.h"

#include "FlytUser.h"
#include "NvtCombos.h"
#include "bruger.h"
#include "modConfig.h"
#include "modVersionCheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Fixture with three users. The leaver owns a row in every table a hand-over touches, while a
// customer of the "other" user checks that only the leaver's rows move.
class HandOverTest : public UserAdminFixture {
 protected:
  void SetUp() override {
    UserAdminFixture::SetUp();
    // addUser returns the new user's number, and that number is what the rows below store.
    leaver = addUser(QStringLiteral("LV"), QStringLiteral("Leaver"));
    taker = addUser(QStringLiteral("TK"), QStringLiteral("Taker"));
    other = addUser(QStringLiteral("OT"), QStringLiteral("Other"));
    // Two customers for the leaver, so a full move shows up as a count of 2 at the taker.
    for (int i = 0; i < 2; ++i)
      exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES ('C%1', %2)")
               .arg(i)
               .arg(leaver));
    exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES ('Kept', %1)")
             .arg(other));
    // A contact holds its salesperson both as a number and as the name text "Leaver". Both are
    // expected to change.
    exec(QStringLiteral(
             "INSERT INTO Kontakt (Kontakt_navn, Kontakt_Peger_til_sælger, Kontakt_Sælger) VALUES ('P', %1, 'Leaver')")
             .arg(leaver));
    // One open task and one done task, so the test can tell which tasks move and which stay.
    exec(QStringLiteral("INSERT INTO Tasks (Task_Bruger, Task_Udført) VALUES (%1, False)").arg(leaver));
    exec(QStringLiteral("INSERT INTO Tasks (Task_Bruger, Task_Udført) VALUES (%1, True)").arg(leaver));
    exec(QStringLiteral("INSERT INTO projekter (Projekt_bruger) VALUES (%1)").arg(leaver));
    exec(QStringLiteral("INSERT INTO Tilbud (t_Oprettet_af, t_Følges_op_af) VALUES (%1, %1)").arg(leaver));
    exec(QStringLiteral("INSERT INTO Sagskartotek (MEDOPRET, MEDANSVAR) VALUES (%1, %1)").arg(leaver));
    exec(QStringLiteral("INSERT INTO Camps ([Name], Leader) VALUES ('Spring', %1)").arg(leaver));
    exec(QStringLiteral("INSERT INTO CampElms (Employee) VALUES (%1)").arg(leaver));
    exec(QStringLiteral("INSERT INTO KundeLink (Saelger) VALUES (%1)").arg(leaver));
    exec(QStringLiteral("INSERT INTO Kontaktlink (Saelger) VALUES (%1)").arg(leaver));
  }
  // Takers holds one taker per kind of record. fill puts the same user into every kind.
  UserHandOver::Takers everyKindTo(int user) const {
    UserHandOver::Takers t{};
    t.fill(user);
    return t;
  }
  // Counts the rows of a table whose column holds the given user number.
  int rowsOf(const char* table, const char* column, int user) const {
    return count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3")
                     .arg(QString::fromUtf8(table), QString::fromUtf8(column))
                     .arg(user));
  }
  // Answers the modal hand-over dialog once it is shown: every choice the taker, then OK or Cancel.
  void answerDialog(bool ok) {
    // singleShot(0) queues the answer, so it runs inside the modal dialog's own event loop once
    // the following click has opened the dialog. That is why it must be called before the click.
    // ASSERT_NE here leaves only the lambda.
    QTimer::singleShot(0, [this, ok] {
      auto* dlg = qobject_cast<FlytUser*>(QApplication::activeModalWidget());
      ASSERT_NE(dlg, nullptr);
      for (int i = 0; i < UserHandOver::KindCount; ++i) dlg->User(i)->SetValue(taker);
      // The button names follow the ok flag: SSCommand2 is the OK click and SSCommand1 is the
      // Cancel click.
      const char* button = ok ? "SSCommand2" : "SSCommand1";
      QTest::mouseClick(dlg->findChild<QPushButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    });
  }
  // User numbers, set by SetUp.
  int leaver = 0;
  int taker = 0;
  int other = 0;
};

TEST_F(HandOverTest, EveryKindMovesToItsTakerAndDoneActivitiesStay) {
  UserHandOver::Takers takers = everyKindTo(taker);
  // Campaigns go to a different user, showing that each kind follows its own taker.
  takers[UserHandOver::Campaigns] = other;
  QStringList steps;
  // The third argument is the salesperson-links switch. The callback collects one text per step,
  // so steps counts the steps that were reported.
  EXPECT_TRUE(UserHandOver::Run(leaver, takers, false, [&](const QString& s) { steps << s; }));
  EXPECT_EQ(steps.size(), 7);
  EXPECT_EQ(steps.front(), text("Text.324"));
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", leaver), 0);
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", taker), 2);
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", other), 1);
  EXPECT_EQ(rowsOf("Kontakt", "Kontakt_Peger_til_sælger", taker), 1);
  // The contact's salesperson name text is rewritten to the taker's name, not only the number
  // column.
  EXPECT_EQ(value(QStringLiteral("SELECT Kontakt_Sælger FROM Kontakt")).toString(), QStringLiteral("Taker"));
  // count reads back the single Task_Bruger value. The done task keeps the leaver, while the open
  // one goes to the taker.
  EXPECT_EQ(count(QStringLiteral("SELECT Task_Bruger FROM Tasks WHERE Task_Udført = True")), leaver);
  EXPECT_EQ(count(QStringLiteral("SELECT Task_Bruger FROM Tasks WHERE Task_Udført = False")), taker);
  EXPECT_EQ(rowsOf("projekter", "Projekt_bruger", taker), 1);
  EXPECT_EQ(rowsOf("Tilbud", "t_Oprettet_af", taker), 1);
  EXPECT_EQ(rowsOf("Tilbud", "t_Følges_op_af", taker), 1);
  EXPECT_EQ(rowsOf("Sagskartotek", "MEDOPRET", taker), 1);
  EXPECT_EQ(rowsOf("Sagskartotek", "MEDANSVAR", taker), 1);
  // Both the campaign leader and the campaign member rows follow the Campaigns choice.
  EXPECT_EQ(rowsOf("Camps", "Leader", other), 1);
  EXPECT_EQ(rowsOf("CampElms", "Employee", other), 1);
  // Salesperson links are off: they keep the old user.
  EXPECT_EQ(rowsOf("KundeLink", "Saelger", leaver), 1);
  EXPECT_EQ(rowsOf("Kontaktlink", "Saelger", leaver), 1);
}

TEST_F(HandOverTest, LinksMoveWhenTheyAreOn) {
  // With the switch set to true, both link tables move as well.
  EXPECT_TRUE(UserHandOver::Run(leaver, everyKindTo(taker), true));
  EXPECT_EQ(rowsOf("KundeLink", "Saelger", taker), 1);
  EXPECT_EQ(rowsOf("Kontaktlink", "Saelger", taker), 1);
}

TEST_F(HandOverTest, AnOlderDatabaseHandsContactPersonsOverByName) {
  exec(QStringLiteral(
           "INSERT INTO Kontakt (Kontakt_navn, Kontakt_Peger_til_sælger, Kontakt_Sælger) VALUES ('Q', %1, 'Someone')")
           .arg(leaver));
  // The version rows are replaced with version 5.6 and then read again, so Run works as it does on
  // that older database.
  exec(QStringLiteral("DELETE FROM version_history"));
  exec(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('5.6', #01/01/2020#)"));
  modVersionCheck::ReadDbVersion();
  EXPECT_TRUE(UserHandOver::Run(leaver, everyKindTo(taker), false));
  EXPECT_EQ(value(QStringLiteral("SELECT Kontakt_Sælger FROM Kontakt WHERE Kontakt_navn = 'P'")).toString(),
            QStringLiteral("Taker"));
  EXPECT_EQ(value(QStringLiteral("SELECT Kontakt_Sælger FROM Kontakt WHERE Kontakt_navn = 'Q'")).toString(),
            QStringLiteral("Someone"));
  // On that version both contacts keep the leaver's number. Only the contact whose name text
  // matched "Leaver" changed.
  EXPECT_EQ(rowsOf("Kontakt", "Kontakt_Peger_til_sælger", leaver), 2) << "the number column is not this version's";
}

TEST_F(HandOverTest, AFailingStepChangesNothingAndGivesFalse) {
  // With CampElms gone, the campaign step fails. Every earlier step must be undone with it, which
  // the unchanged customers, campaigns and open task show.
  exec(QStringLiteral("DROP TABLE CampElms"));
  EXPECT_FALSE(UserHandOver::Run(leaver, everyKindTo(taker), false));
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", leaver), 2);
  EXPECT_EQ(rowsOf("Camps", "Leader", leaver), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT Task_Bruger FROM Tasks WHERE Task_Udført = False")), leaver);
}

TEST_F(HandOverTest, NothingGoesToNobodyOrBackToTheLeaver) {
  UserHandOver::Takers takers = everyKindTo(taker);
  // A taker of 0 (nobody), or the leaver himself, for any one kind makes Run refuse before
  // anything moves.
  takers[UserHandOver::Projects] = 0;
  EXPECT_FALSE(UserHandOver::Run(leaver, takers, false));
  takers[UserHandOver::Projects] = leaver;
  EXPECT_FALSE(UserHandOver::Run(leaver, takers, false));
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", leaver), 2);
}

TEST_F(HandOverTest, TheLeaverAndInactiveUsersAreNoTakers) {
  addUser(QStringLiteral("IN"), QStringLiteral("Inactive"), false, true);
  FlytUser dlg(leaver);
  QStringList names;
  // The taker list of the first choice box is read by its display texts.
  for (const auto& row : dlg.User(0)->listRows()) names << row.display;
  EXPECT_FALSE(names.contains(QStringLiteral("Leaver")));
  EXPECT_FALSE(names.contains(QStringLiteral("Inactive")));
  EXPECT_TRUE(names.contains(QStringLiteral("Taker")));
  // A missing choice is named, the dialog stays and nothing changes.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.318"));
  dlg.OkClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_FALSE(dlg.Result());
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", leaver), 2);
  // Every choice made: the records move, the choices are cleared and the progress text is gone.
  for (int i = 0; i < UserHandOver::KindCount; ++i) dlg.User(i)->SetValue(taker);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.330"));
  dlg.OkClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(dlg.Result());
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", leaver), 0);
  // After a successful move the progress label is emptied and every choice box is back to null.
  EXPECT_TRUE(dlg.Progress()->text().isEmpty());
  for (int i = 0; i < UserHandOver::KindCount; ++i) EXPECT_TRUE(dlg.User(i)->Value().isNull()) << i;
}

TEST_F(HandOverTest, AnUnknownUserIsNotHandedOver) {
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("User not found"));
  // User number 9999 does not exist: MoveUser shows the message and returns false.
  EXPECT_FALSE(FlytUser::MoveUser(9999));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(HandOverTest, DeactivatingHandsOverThenStoresTheUserAsInactive) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // Shows the leaver in the user window. The record id must match, or the checkbox would act on
  // someone else.
  w->Display(Vb::Variant(leaver));
  ASSERT_EQ(w->RecordID().toLong(), leaver);
  auto* inactive = w->Control<QCheckBox>("chkInactive");
  // Cancelled: the box is unticked again and nothing moved.
  answerDialog(false);
  inactive->click();
  EXPECT_FALSE(inactive->isChecked());
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", leaver), 2);
  // OK: the records move, and the user is stored inactive with the row.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.330"));
  answerDialog(true);
  inactive->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(inactive->isChecked());
  // The hand-over runs when the box is ticked, and the inactive flag is stored only with the row
  // on OK.
  w->OkClick();
  EXPECT_TRUE(value(QStringLiteral("SELECT User_brugere FROM [user] WHERE User_Nummer = %1").arg(leaver)).toBool());
  EXPECT_EQ(rowsOf("Kunder", "Firma_Peger_til_sælger", leaver), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT Task_Bruger FROM Tasks WHERE Task_Udført = True")), leaver);
  EXPECT_EQ(count(QStringLiteral("SELECT Task_Bruger FROM Tasks WHERE Task_Udført = False")), taker);
}

TEST_F(HandOverTest, ANewUserCannotBeDeactivated) {
  bruger* w = open();
  ASSERT_NE(w, nullptr);
  // A user who has not been saved yet cannot be deactivated: the click shows the message and the
  // box stays unticked.
  w->NewClick();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.UserNotSaved"));
  w->Control<QCheckBox>("chkInactive")->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_FALSE(w->Control<QCheckBox>("chkInactive")->isChecked());
}

}  // namespace
