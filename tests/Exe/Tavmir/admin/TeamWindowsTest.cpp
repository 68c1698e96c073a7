// The team list and the team editor: the list's leader filter, opening the
// editor from a row and on a new team, the editor's grids with "Direct" and
// "All", a member added in the grid, the jump to a sub-team, the drawing of
// the hierarchy, and deleting a team with its members and links.
#include "TeamsFixture.h"

#include "DataControl.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "RegisterAdmin.h"
#include "SessionState.h"
#include "frmTeam.h"
#include "frmTeams.h"
#include "modFormUtil.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace {

// Stands for the user window: remembers the user it was asked to show.
class UserFormStub : public QWidget, public RecordForm {
 public:
  // The stub reports mDisplay as its member, and Display only records the id it was given in
  // shown, so a test can read which user the jump asked for.
  unsigned Members() const override { return mDisplay; }
  void Display(const Vb::Variant& id, const QString& = {}, const QString& = {}) override { shown = id; }
  Vb::Variant shown;
};

class TeamWindowsTest : public TeamsFixture {
 protected:
  // Users 5 and 6 are added next to the logged-on user, so that the teams have a second leader and
  // members.
  void SetUp() override {
    TeamsFixture::SetUp();
    user(5, QStringLiteral("KN"), QStringLiteral("Karl Nielsen"));
    user(6, QStringLiteral("LM"), QStringLiteral("Lise Madsen"));
  }
  // A(1) -> B(2) -> C(3) -> A, A and B led by the logged-on user, C by Karl; members in each.
  void teams() const {
    team(1, QStringLiteral("A"));
    team(2, QStringLiteral("B"));
    team(3, QStringLiteral("C"));
    // C is led by Karl (5), so filtering on leader 5 gives only C, while the logged-on user's
    // filter gives A and B.
    exec(QStringLiteral("UPDATE Teams SET Leader = 5 WHERE Team = 3"));
    // The three links close a cycle A→B→C→A, which any walk of the hierarchy must stop at instead
    // of looping.
    link(1, 2);
    link(2, 3);
    link(3, 1);
    // User 5 is a member of A with the role Seller and a member of C, and user 6 is a member of B.
    member(1, 5, QStringLiteral("Seller"));
    member(2, 6);
    member(3, 5);
  }
  // The form is loaded by name through the registry; dynamic_cast gives null if that name builds a
  // form of another type.
  frmTeams* list() { return dynamic_cast<frmTeams*>(FormRegistry::Load(QStringLiteral("frmTeams"))); }
  frmTeam* editor() { return dynamic_cast<frmTeam*>(FormRegistry::Load(QStringLiteral("frmTeam"))); }
  // Reads the named field of the data control's current record.
  static QVariant field(Controls::DataControl* data, const char* name) {
    return data->Recordset()->Fields(QString::fromLatin1(name)).Value();
  }
  // Walks a clone of the grid's recordset, so the grid's own current row stays where it is.
  static QVariantList column(nvtRecordGrid* grid, const char* field) {
    QVariantList out;
    const auto rs = grid->Recordset()->Clone();
    for (rs->MoveFirst(); !rs->EOF(); rs->MoveNext()) out << rs->Fields(QString::fromLatin1(field)).Value();
    return out;
  }
  // Switching the tab alone does not read the page: the tests expect its grid only after the timer
  // tick, so TimerFired is called at once.
  static void page(frmTeam* w, int p) {
    w->tab()->setCurrentIndex(p);
    w->TimerFired();
  }
};

TEST_F(TeamWindowsTest, TheListQueryFiltersOnTheLeaderOnlyWhenOneIsGiven) {
  // A null leader gives the bare query, which joins each team's leader as "ID - name".
  EXPECT_EQ(frmTeams::sqlTeams(Vb::Variant::null()),
            QStringLiteral("SELECT Teams.*, (user.User_ID & ' - ' & user.User_Navn) AS User_Navn FROM Teams LEFT JOIN "
                           "user ON Teams.Leader = user.User_Nummer"));
  EXPECT_TRUE(frmTeams::sqlTeams(Vb::Variant(7)).endsWith(QStringLiteral(" WHERE (Teams.Leader = 7)")));
  // An empty-string leader is treated like null, with no WHERE clause.
  EXPECT_FALSE(frmTeams::sqlTeams(Vb::Variant(QStringLiteral(""))).contains(QStringLiteral("WHERE")));
}

TEST_F(TeamWindowsTest, TheListShowsTheOwnTeamsFirstAndEveryTeamWithoutTheFilter) {
  teams();
  ASSERT_TRUE(FormCalls::Call(QStringLiteral("frmTeams"), "Display"));
  frmTeams* w = list();
  ASSERT_NE(w, nullptr);
  // Display leaves the read to the timer, so the list is empty and not Loaded until this tick.
  w->TimerFired();
  EXPECT_TRUE(w->Loaded());
  // Without an explicit leader, the list filters on the logged-on user and so shows A (1) and B
  // (2).
  EXPECT_EQ(column(w->grd(), "Team"), (QVariantList{1, 2})) << "the teams the logged-on user leads";
  EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral("Teams ["))) << w->windowTitle().toStdString();
  EXPECT_EQ(column(w->grd(), "User_Navn").first().toString(), QStringLiteral("KQ - GOBNAK"));
  for (const char* shown : {"Team", "Name", "PartOf", "Leader", "User_Navn", "Created"})
    EXPECT_TRUE(w->grd()->Columns(QString::fromLatin1(shown))->Visible()) << shown;
  EXPECT_FALSE(w->grd()->Columns(QStringLiteral("Notes"))->Visible());

  // Another leader through DisplayList: the filter is locked until the list is read.
  w->DisplayList(0, Vb::Variant(5), Vb::Variant::null());
  // DisplayList locks the leader filter until the tick has read the list with that leader, so it
  // cannot be changed in between.
  EXPECT_TRUE(w->UserFilter()->Locked());
  w->TimerFired();
  EXPECT_FALSE(w->UserFilter()->Locked());
  EXPECT_EQ(column(w->grd(), "Team"), QVariantList{3});

  // No leader: every team.
  w->DisplayList(0, Vb::Variant::null(), Vb::Variant::null());
  w->TimerFired();
  EXPECT_EQ(column(w->grd(), "Team").size(), 3);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Teams"));
}

TEST_F(TeamWindowsTest, ARowClickOpensTheEditorAndNewMakesATeamWithLeaderAndDate) {
  teams();
  frmTeams* w = list();
  ASSERT_NE(w, nullptr);
  w->show();
  w->TimerFired();
  ASSERT_EQ(w->grd()->Rows(), 2);
  w->grd()->SetRow(1);
  const QRect cell = w->grd()->visualRect(w->grd()->model()->index(1, w->grd()->ColumnIndex(QStringLiteral("Name"))));
  // A mouse-up at the centre of the Name cell in row 1, which is team 2, opens the editor on that
  // team.
  w->GridMouseUp(Qt::LeftButton, cell.center().x(), cell.center().y());
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->RecordID().toLong(), 2);
  EXPECT_EQ(e->txtName()->text(), QStringLiteral("B"));

  // New opens the editor on an unstored row whose leader is the current user; OK is on, while New
  // and Delete stay off until the row is stored.
  w->NewClick();
  EXPECT_TRUE(e->RecordID().isNull()) << "a new row has no key yet";
  EXPECT_EQ(e->dcbUser()->Value().toInt(), Session().CurrentUserNo);
  EXPECT_TRUE(e->cmdOk()->isEnabled());
  EXPECT_FALSE(e->cmdNew()->isEnabled());
  EXPECT_FALSE(e->cmdDelete()->isEnabled());
  e->TimerFired();
  EXPECT_FALSE(e->grd(frmTeam::pgMembers)->isEnabled()) << "no members before the team is stored";
  QTest::keyClicks(e->txtName(), QStringLiteral("Support"));
  // Storing fills the leader and the Created date, and the following tick enables the members grid
  // and New, since the team now has a key.
  e->OkClick();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Teams WHERE [Name] = 'Support'")), 1);
  EXPECT_EQ(value(QStringLiteral("SELECT Leader FROM Teams WHERE [Name] = 'Support'")).toInt(),
            Session().CurrentUserNo);
  EXPECT_EQ(value(QStringLiteral("SELECT Created FROM Teams WHERE [Name] = 'Support'")).toDate(), QDate(2026, 12, 13));
  e->TimerFired();
  EXPECT_TRUE(e->grd(frmTeam::pgMembers)->isEnabled());
  EXPECT_TRUE(e->cmdNew()->isEnabled());
}

TEST_F(TeamWindowsTest, DirectRowsAreEditableAndAllRowsShowTheirTeam) {
  teams();
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(1));
  EXPECT_EQ(e->txtName()->text(), QStringLiteral("A"));
  EXPECT_FALSE(e->optAll()->isChecked());
  page(e, frmTeam::pgMembers);
  nvtRecordGrid* g = e->grd(frmTeam::pgMembers);
  EXPECT_TRUE(g->isEnabled());
  // In Direct mode the members page shows only A's own row, user 5, and the rows can be edited,
  // added and deleted.
  EXPECT_EQ(column(g, "User_Nummer"), QVariantList{5});
  EXPECT_TRUE(g->AllowUpdate() && g->AllowAddNew() && g->AllowDelete());
  EXPECT_FALSE(g->Columns(QStringLiteral("PartOf_Name"))->Visible());
  // The user is chosen through the Drop_ column and opened through the Jump_ column, so the raw
  // User_Nummer stays hidden.
  ASSERT_NE(g->Columns(QStringLiteral("Drop_User_Nummer")), nullptr);
  EXPECT_NE(g->Columns(QStringLiteral("Jump_User_Nummer")), nullptr);
  EXPECT_FALSE(g->Columns(QStringLiteral("User_Nummer"))->Visible());
  EXPECT_FALSE(g->Columns(QStringLiteral("Role"))->Locked());
  EXPECT_TRUE(g->Columns(QStringLiteral("Created"))->Locked());
  EXPECT_FALSE(g->Columns(QStringLiteral("Drop_User_Nummer"))->Locked());

  // All shows the rows of every team reachable below A, 1, 2 and 3 in walk order. They belong to
  // other teams, so the grid is read-only and PartOf_Name names each row's team as "leader ID -
  // name".
  e->optAll()->click();
  e->TimerFired();
  EXPECT_EQ(e->ShownTeams(), QStringLiteral("1,2,3"));
  QVariantList users = column(g, "User_Nummer");
  std::sort(users.begin(), users.end(), [](const QVariant& a, const QVariant& b) { return a.toInt() < b.toInt(); });
  EXPECT_EQ(users, (QVariantList{5, 5, 6}));
  EXPECT_FALSE(g->AllowUpdate() || g->AllowAddNew() || g->AllowDelete());
  EXPECT_TRUE(g->Columns(QStringLiteral("PartOf_Name"))->Visible());
  EXPECT_TRUE(column(g, "PartOf_Name").contains(QStringLiteral("KN - C")));

  // "Part Of" with "All" walks upwards.
  page(e, frmTeam::pgPartOf);
  // Upwards, A's parent is C (link 3→1) and C's parent is B (link 2→3), giving 1,3,2.
  EXPECT_EQ(e->ShownTeams(), QStringLiteral("1,3,2"));
  e->optDirect()->click();
  e->TimerFired();
  EXPECT_EQ(column(e->grd(frmTeam::pgPartOf), "Team"), QVariantList{3});
  // On Part Of, User_Navn holds the leader's plain name, without the ID prefix that the list
  // shows.
  EXPECT_EQ(column(e->grd(frmTeam::pgPartOf), "User_Navn"), QVariantList{QStringLiteral("Karl Nielsen")});

  page(e, frmTeam::pgNotes);
  EXPECT_TRUE(e->findChild<QWidget*>(QStringLiteral("fraOptions"))->isHidden()) << "no All/Direct on the notes";
}

TEST_F(TeamWindowsTest, AMemberAddedInTheGridBelongsToTheTeamAndIsDated) {
  teams();
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(2));
  page(e, frmTeam::pgMembers);
  nvtRecordGrid* g = e->grd(frmTeam::pgMembers);
  // Row Rows() lies past the last row, so values set there make a new row.
  g->SetRow(g->Rows());
  ASSERT_TRUE(g->Columns(QStringLiteral("Drop_User_Nummer"))->SetValue(5));
  ASSERT_TRUE(g->Columns(QStringLiteral("Role"))->SetValue(QStringLiteral("Backup")));
  // Update stores the new row with the shown team, 2, as its Team and the fixture's clock time as
  // its Created value.
  ASSERT_TRUE(g->Update());
  EXPECT_EQ(
      count(QStringLiteral("SELECT COUNT(*) FROM TeamMembers WHERE Team = 2 AND User_Nummer = 5 AND Role = 'Backup'")),
      1);
  EXPECT_EQ(value(QStringLiteral("SELECT Created FROM TeamMembers WHERE Team = 2 AND User_Nummer = 5")).toDateTime(),
            QDateTime(QDate(2026, 12, 13), QTime(9, 5)));

  // A sub-team added on "Part Of" takes the shown team as its child.
  page(e, frmTeam::pgPartOf);
  g = e->grd(frmTeam::pgPartOf);
  g->SetRow(g->Rows());
  // On Part Of the chosen team becomes the parent, so the link is stored as Team 3 with SubTeam 2,
  // not the other way round.
  ASSERT_TRUE(g->Columns(QStringLiteral("Drop_Team"))->SetValue(3));
  ASSERT_TRUE(g->Update());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamLinks WHERE Team = 3 AND SubTeam = 2")), 1);
}

TEST_F(TeamWindowsTest, ARowDeletedInAGridIsThatRowAlone) {
  teams();
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(1));
  // A has one member row (user 5) and one sub-team row (link 1→2); each is deleted after the
  // confirmation is answered Yes.
  for (int p : {int(frmTeam::pgMembers), int(frmTeam::pgSubTeams)}) {
    SCOPED_TRACE(p);
    page(e, p);
    nvtRecordGrid* g = e->grd(p);
    ASSERT_EQ(g->Rows(), 1);
    g->SetRow(0);
    dialogs.expectMessageBox(Desktop::MsgResult::Yes);
    EXPECT_EQ(g->DeleteSelected(), 1);
  }
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamMembers WHERE Team = 1")), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamLinks WHERE Team = 1")), 0);
  // Only A's rows go: the members of B and C and the links 2→3 and 3→1 remain.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamMembers")), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamLinks")), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Teams")), 3) << "the teams named by the rows stay";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [user]")), 3) << "the users named by the rows stay";
}

TEST_F(TeamWindowsTest, TheJumpShowsTheSubTeamOnItsPartOfPage) {
  teams();
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(1));
  page(e, frmTeam::pgSubTeams);
  nvtRecordGrid* g = e->grd(frmTeam::pgSubTeams);
  ASSERT_EQ(g->Rows(), 1);
  g->SetRow(0);
  g->SetCol(g->ColumnIndex(QStringLiteral("Jump_SubTeam")));
  // With the current cell in the Jump_SubTeam column, the jump opens B and switches to its Part Of
  // page.
  e->JumpClick(frmTeam::pgSubTeams);
  EXPECT_EQ(e->RecordID().toLong(), 2);
  EXPECT_EQ(e->txtName()->text(), QStringLiteral("B"));
  EXPECT_EQ(e->tab()->currentIndex(), int(frmTeam::pgPartOf));
  e->TimerFired();
  // After the tick, B's Part Of page shows A through link 1→2.
  EXPECT_EQ(column(e->grd(frmTeam::pgPartOf), "Team"), QVariantList{1}) << "the team one came from";

  // Another window opens a team by name, as the user window's team page does.
  ASSERT_TRUE(FormCalls::Call(QStringLiteral("frmTeam"), "Display", {QVariant(3)}));
  EXPECT_EQ(e->RecordID().toLong(), 3);
  EXPECT_EQ(e->txtName()->text(), QStringLiteral("C"));
}

TEST_F(TeamWindowsTest, TheStructurePageDrawsBelowAndAbove) {
  teams();
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(1));
  page(e, frmTeam::pgStructure);
  // Each level is indented six more spaces under "\__". When the walk reaches A again it draws "*
  // A" and stops, both below and above.
  EXPECT_EQ(e->txtStructure()->toPlainText(), QStringLiteral(" Sub Teams - A\n"
                                                             "\\__B\n"
                                                             "      \\__C\n"
                                                             "            \\__* A\n"
                                                             "\n"
                                                             " Part Of - A\n"
                                                             "\\__C\n"
                                                             "      \\__B\n"
                                                             "            \\__* A\n"));
  // A double click on the notes appends the drawing.
  e->NotesDoubleClick();
  EXPECT_TRUE(e->txtNotes()->Value().toString().contains(QStringLiteral(" Sub Teams - A")));
  EXPECT_TRUE(e->cmdOk()->isEnabled()) << "the notes were changed";
}

TEST_F(TeamWindowsTest, DeletingATeamTakesItsMembersAndLinksAlong) {
  teams();
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(2));
  // The confirmation names the team; answering No leaves the team and its member as they are.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("B"));
  e->DeleteClick();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Teams WHERE Team = 2")), 1) << "No keeps the team";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamMembers WHERE Team = 2")), 1);

  // With Yes, team 2, its member and both links that touch it (1→2 and 2→3) are removed, leaving
  // link 3→1, the members of A and C, and every user.
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("Do you wish to delete B"));
  e->DeleteClick();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Teams WHERE Team = 2")), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamMembers WHERE Team = 2")), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamLinks WHERE Team = 2 OR SubTeam = 2")), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamMembers")), 2) << "the other teams keep theirs";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM TeamLinks")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM [user]")), 3) << "the leader and the members stay";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Teams")), 2);
}

}  // namespace

namespace {

TEST_F(TeamWindowsTest, TheUserJumpOpensTheUserWindowOnTheMember) {
  teams();
  // Registering the stub as "bruger" makes the jump open the stub in place of the user window.
  FormRegistry::Register(QStringLiteral("bruger"), [] { return new UserFormStub; });
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(2));
  page(e, frmTeam::pgMembers);
  nvtRecordGrid* g = e->grd(frmTeam::pgMembers);
  ASSERT_EQ(g->Rows(), 1);
  g->SetRow(0);
  g->SetCol(g->ColumnIndex(QStringLiteral("Jump_User_Nummer")));
  // The only member of B is user 6, so the jump from that row asks the user window to show 6.
  e->JumpClick(frmTeam::pgMembers);
  auto* user = dynamic_cast<UserFormStub*>(FormRegistry::Loaded(QStringLiteral("bruger")));
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->shown.toLong(), 6);
  EXPECT_EQ(e->RecordID().toLong(), 2) << "the editor stays on its team";
}

TEST_F(TeamWindowsTest, AHeaderClickSortsTheListAndCancelUnloadsIt) {
  teams();
  frmTeams* w = list();
  ASSERT_NE(w, nullptr);
  w->DisplayList(0, Vb::Variant::null(), Vb::Variant::null());
  w->TimerFired();
  const int name = w->grd()->ColumnIndex(QStringLiteral("Name"));
  // The first click on a header sorts the column ascending, and the second click on the same
  // header sorts it descending.
  w->HeadClick(name);
  EXPECT_EQ(column(w->grd(), "Name"), (QVariantList{"A", "B", "C"}));
  w->HeadClick(name);
  EXPECT_EQ(column(w->grd(), "Name"), (QVariantList{"C", "B", "A"}));

  // Cancel only hides the list: the next tick unloads it, and the widget disappears once the
  // posted DeferredDelete events are delivered.
  w->CancelClick();
  EXPECT_TRUE(w->isHidden());
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("frmTeams")), nullptr) << "the timer unloads it";
  w->TimerFired();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmTeams")), nullptr);
}

// A list closed as soon as it opened is not read by its timer afterwards, and one
// unloaded at once leaves nothing behind that a later tick could reach.
TEST_F(TeamWindowsTest, AListClosedAtOnceIsNotTouchedByItsTimer) {
  teams();
  frmTeams* w = list();
  ASSERT_NE(w, nullptr);
  w->show();
  // DataUpdated marks a read as due for the next tick, so the checks below show whether the closed
  // list still reads.
  w->DataUpdated();  // a read is due at the next tick
  w->close();
  EXPECT_FALSE(w->tim()->isActive()) << "closing stops the timer";
  // The recordset pointer stands for the last read, because a new read would replace it.
  const auto read = w->dat()->Recordset();
  QTest::qWait(w->tim()->interval() + 100);
  EXPECT_EQ(w->dat()->Recordset(), read) << "the closed list is not read again";
  w->TimerFired();
  EXPECT_EQ(w->dat()->Recordset(), read) << "nor when a tick was already on its way";

  // Unregistering and then calling RegisterAdmin again makes list() build fresh forms instead of
  // returning the one above.
  FormRegistry::Unregister(QStringLiteral("frmTeams"));
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  RegisterAdmin();
  for (int i = 0; i < 3; ++i) {
    // QPointer turns null when the form is deleted, so each round checks that open, cancel and
    // unload leave no live form.
    QPointer<frmTeams> quick = list();
    ASSERT_FALSE(quick.isNull());
    quick->Display();
    quick->CancelClick();
    QApplication::processEvents();
    modFormUtil::UnloadForm(quick);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(quick.isNull());
  }
  // The wait gives any stray timer tick time to fire before the registry is checked for a form
  // loaded again.
  QTest::qWait(400);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmTeams")), nullptr);
}

TEST_F(TeamWindowsTest, CancelDropsTheTypedNameAndHidesTheEditor) {
  teams();
  frmTeam* e = editor();
  ASSERT_NE(e, nullptr);
  e->Display(Vb::Variant(1));
  QTest::keyClicks(e->txtName(), QStringLiteral("xyz"));
  // Typing puts the row into edit mode, which turns on OK and turns off New.
  EXPECT_TRUE(e->cmdOk()->isEnabled()) << "typing puts the row into edit mode";
  EXPECT_FALSE(e->cmdNew()->isEnabled());
  // Cancel drops the edited record and hides the editor, so the stored name stays "A".
  e->CancelClick();
  EXPECT_TRUE(e->isHidden());
  EXPECT_EQ(e->dat()->Recordset(), nullptr);
  EXPECT_EQ(value(QStringLiteral("SELECT [Name] FROM Teams WHERE Team = 1")).toString(), QStringLiteral("A"));
}

}  // namespace
