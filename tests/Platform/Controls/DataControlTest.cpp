// The data control keeps its bound controls in step with the current row, and
// every move passes the ask-to-save check (Validate) first.
#include "BoundControl.h"
#include "ControlsFixture.h"
#include "NvtFields.h"

#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {

// Each test starts with three Items rows named one, two and three, a form "frmTest" holding the
// data control "dat", and a text box bound to Name. Every Validate and Error is logged, and each
// is answered as the answer field says.
class DataControlTest : public ControlsFixture {
 protected:
  // The rows are added before the dynaset is opened, so the set holds all three in Id order. The
  // box is bound before the set arrives, so SetRecordset fills it with "one", which the move test
  // checks first.
  void SetUp() override {
    ControlsFixture::SetUp();
    for (const char* n : {"one", "two", "three"})
      ids.push_back(addItem(QStringLiteral("Name"), QString::fromLatin1(n)));
    form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("frmTest"));
    dat = new Controls::DataControl(form.get());
    dat->setObjectName(QStringLiteral("dat"));
    name = new nvtTextBox(form.get());
    name->setObjectName(QStringLiteral("txtName"));
    Controls::Bind(name, QStringLiteral("Name"), dat);
    form->show();
    // The action and save flag are logged as received, before the answer changes them. Keep sets
    // action to 0, which the tests expect to cancel the move (MoveNext returns false and the edit
    // stays in progress). Drop clears save, so the row moves on without storing. Store leaves both
    // alone.
    QObject::connect(dat, &Controls::DataControl::Validate, dat, [this](int& action, bool& save) {
      validations.push_back({action, save});
      if (answer == Keep) action = 0;
      if (answer == Drop) save = false;
    });
    // Response 0 is given to every error, and the codes are kept in order for the tests to
    // compare.
    QObject::connect(dat, &Controls::DataControl::Error, dat, [this](int err, int& response) {
      errors.push_back(err);
      response = 0;
    });
    set = db->OpenRecordset(QStringLiteral("SELECT * FROM Items ORDER BY Id"), Jet::dbOpenDynaset, Jet::dbSeeChanges);
    dat->SetRecordset(set);
  }
  // The form owns the data control and the text box, so it is destroyed first, while the recordset
  // and the database they use still exist. The set goes next, then the fixture's files.
  void TearDown() override {
    form.reset();
    set.reset();
    ControlsFixture::TearDown();
  }
  // The box's whole text is replaced by keystrokes, as a user would type it. The tests expect this
  // to start an edit on the recordset and to mark the control as changed.
  void type(const QString& text) {
    name->editor()->setFocus();
    name->editor()->selectAll();
    QTest::keyClicks(name->editor(), text);
  }

  // Answer sets how the Validate handler replies to the next move: store the typed row, drop it,
  // or keep the current row.
  enum Answer { Store, Drop, Keep };
  struct Validation {
    int action;
    bool save;
  };
  std::vector<long long> ids;
  std::unique_ptr<QWidget> form;
  Controls::DataControl* dat = nullptr;
  nvtTextBox* name = nullptr;
  std::shared_ptr<Jet::Recordset> set;
  std::vector<Validation> validations;
  std::vector<int> errors;
  // Tests that change the answer set it back to Store, so later moves and the fixture's own steps
  // are not cancelled.
  Answer answer = Store;
};

// A form in the program's workspace is the control's form, not the main window
// around the workspace: its caption is the one that shows the row.
TEST_F(DataControlTest, TheFormOfAControlInTheWorkspaceIsTheFormNotTheMainWindow) {
  // Before the form is reparented, it is the plain top-level widget.
  EXPECT_EQ(dat->Form(), form.get());
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  // Release hands the form to the workspace, so the stack main window deletes it at the end of the
  // test, and TearDown's reset finds a null pointer.
  QMdiSubWindow* sub = area->addSubWindow(form.release());
  EXPECT_EQ(dat->Form(), sub->widget());
  auto* page = new QWidget(sub->widget());
  // A data control placed on a page inside the form still reports the form, not the page.
  auto* inner = new Controls::DataControl(page);
  EXPECT_EQ(inner->Form(), sub->widget()) << "on a page of the form";
}

// Each step pairs a navigation call with the action code Validate must receive for it and the Name
// the box must show afterwards.
TEST_F(DataControlTest, MovesAskFirstThenShowTheNewRow) {
  QSignalSpy repositions(dat, &Controls::DataControl::Reposition);
  EXPECT_EQ(name->Text(), QStringLiteral("one"));
  struct Step {
    std::function<bool()> move;
    int action;
    QString shown;
  };
  // Move(0) stays on the current row ("three"), yet it still counts as a move: it asks Validate
  // with the bookmark action and fires Reposition.
  const Step steps[] = {
      {[this] { return dat->MoveNext(); }, Controls::DataControl::vbDataActionMoveNext, "two"},
      {[this] { return dat->MoveLast(); }, Controls::DataControl::vbDataActionMoveLast, "three"},
      {[this] { return dat->MovePrevious(); }, Controls::DataControl::vbDataActionMovePrevious, "two"},
      {[this] { return dat->MoveFirst(); }, Controls::DataControl::vbDataActionMoveFirst, "one"},
      {[this] { return dat->FindFirst(QStringLiteral("Name = 'three'")); }, Controls::DataControl::vbDataActionFind,
       "three"},
      {[this] { return dat->Move(0); }, Controls::DataControl::vbDataActionBookmark, "three"},
  };
  int n = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(n);
    EXPECT_TRUE(s.move());
    ++n;
    // The counts are cumulative. After step n there must be exactly n validations and n Reposition
    // signals, one of each per move.
    ASSERT_EQ(validations.size(), static_cast<size_t>(n));
    EXPECT_EQ(validations.back().action, s.action);
    // Save is false on every plain move, because nothing was typed and so there is nothing to
    // offer for storing.
    EXPECT_FALSE(validations.back().save);
    EXPECT_EQ(repositions.count(), n);
    EXPECT_EQ(name->Text(), s.shown);
  }
}

// Store writes "uno" to the first row and moves on to "two". Drop moves without writing. Keep
// cancels the move, so the box still shows the typed "uno" and the edit stays in progress.
TEST_F(DataControlTest, TypingStartsAnEditThatTheAnswerStoresDropsOrKeeps) {
  struct Case {
    Answer answer;
    bool moved;
    QString storedFirst;
    QString shownAfter;
    int editModeAfter;
  };
  const Case cases[] = {
      {Store, true, "uno", "two", Jet::dbEditNone},
      {Drop, true, "one", "two", Jet::dbEditNone},
      {Keep, false, "one", "uno", Jet::dbEditInProgress},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Each case starts from the same state: the file's row is restored and a fresh dynaset is
    // bound. This keeps an edit left by the previous case from carrying over.
    db->Execute(QStringLiteral("UPDATE Items SET Name = 'one' WHERE Id = %1").arg(ids[0]));
    dat->SetRecordset(nullptr);
    set = db->OpenRecordset(QStringLiteral("SELECT * FROM Items ORDER BY Id"), Jet::dbOpenDynaset, Jet::dbSeeChanges);
    dat->SetRecordset(set);
    validations.clear();
    answer = c.answer;
    type(QStringLiteral("uno"));
    EXPECT_EQ(set->EditMode(), Jet::dbEditInProgress);
    EXPECT_TRUE(name->DataChanged());
    EXPECT_EQ(dat->CountChangedControls(), 1);
    EXPECT_EQ(dat->MoveNext(), c.moved);
    ASSERT_EQ(validations.size(), 1u);
    // Save is logged before the handler answers, so it is always true here: the box was changed,
    // and the answer only alters the flag afterwards.
    EXPECT_TRUE(validations[0].save);
    EXPECT_EQ(stored(ids[0], QStringLiteral("Name")).toString(), c.storedFirst);
    EXPECT_EQ(name->Text(), c.shownAfter);
    EXPECT_EQ(set->EditMode(), c.editModeAfter);
    answer = Store;
    // After a kept edit, UpdateControls reloads the stored row and ends the edit, so the next case
    // does not begin with "uno" still in the box.
    if (!c.moved) dat->UpdateControls();
  }
}

// UpdateControls throws away typed text. The box shows the stored "one" again and is unchanged,
// and the recordset leaves edit mode, so the next move offers nothing to save.
TEST_F(DataControlTest, UpdateControlsShowsTheStoredRowAgain) {
  type(QStringLiteral("changed"));
  dat->UpdateControls();
  EXPECT_EQ(name->Text(), QStringLiteral("one"));
  EXPECT_FALSE(name->DataChanged());
  EXPECT_EQ(set->EditMode(), Jet::dbEditNone);
  EXPECT_TRUE(dat->MoveNext());
  EXPECT_TRUE(validations.back().save == false);
}

TEST_F(DataControlTest, AFailedStoreBeforeAMoveRaisesErrorAndKeepsTheRow) {
  // 41 characters is one more than the column holds, so storing the row must fail.
  type(QString(41, u'x'));  // Name is TEXT(40)
  // The failed store raises Error exactly once with FieldTooSmall and the move returns false. The
  // typed text, its changed flag and the first row all stay.
  EXPECT_FALSE(dat->MoveNext());
  EXPECT_EQ(errors, std::vector<int>{Jet::Err::FieldTooSmall});
  EXPECT_EQ(name->Text(), QString(41, u'x'));
  EXPECT_TRUE(name->DataChanged());
  EXPECT_EQ(set->AbsolutePosition(), 0);
}

// AddNew puts the set in add mode and empties the box. UpdateRecord stores the typed row, and
// LastModified gives the bookmark of the new row to return to. Setting a null recordset empties
// the bound controls.
TEST_F(DataControlTest, AddNewShowsAnEmptyRowAndUnbindingEmptiesTheControls) {
  EXPECT_TRUE(dat->AddNew());
  EXPECT_EQ(set->EditMode(), Jet::dbEditAdd);
  EXPECT_EQ(name->Text(), QString());
  type(QStringLiteral("four"));
  dat->UpdateRecord();
  EXPECT_EQ(db->Select(QStringLiteral("SELECT Count(*) FROM Items WHERE Name = 'four'")).rows[0][0].toInt(), 1);
  EXPECT_TRUE(dat->SetBookmark(set->LastModified()));
  EXPECT_EQ(name->Text(), QStringLiteral("four"));
  EXPECT_TRUE(dat->SetRecordset(nullptr));
  EXPECT_EQ(name->Text(), QString());
}

// BindFormControls binds only the widgets whose DataSource property names this control, so the one
// naming "datOther" stays empty. The count of 2 is the SetUp text box plus the new line edit.
// Binding with no data control removes the line edit again.
TEST_F(DataControlTest, FormControlsBindByTheirDataSourceProperty) {
  auto* other = new QLineEdit(form.get());
  other->setProperty("DataSource", QStringLiteral("dat"));
  other->setProperty("DataField", QStringLiteral("Name"));
  auto* elsewhere = new QLineEdit(form.get());
  elsewhere->setProperty("DataSource", QStringLiteral("datOther"));
  elsewhere->setProperty("DataField", QStringLiteral("Name"));
  dat->BindFormControls(form.get());
  EXPECT_EQ(other->text(), QStringLiteral("one"));
  EXPECT_EQ(elsewhere->text(), QString());
  EXPECT_EQ(dat->BoundControls().size(), 2);
  Controls::Bind(other, QString(), nullptr);
  EXPECT_EQ(dat->BoundControls().size(), 1);
}

// Binding to a field the set lacks raises Error with ItemNotFound rather than failing silently,
// and the control is left empty.
TEST_F(DataControlTest, AFieldTheSetLacksIsAnErrorOfTheForm) {
  auto* wrong = new nvtTextBox(form.get());
  Controls::Bind(wrong, QStringLiteral("NoSuchField"), dat);
  EXPECT_EQ(errors, std::vector<int>{Jet::Err::ItemNotFound});
  EXPECT_EQ(wrong->Text(), QString());
}

TEST_F(DataControlTest, TheNavigatorMovesWithinTheRows) {
  auto buttons = dat->findChildren<QToolButton*>();
  // The navigator must have exactly four tool buttons, taken in first, previous, next, last order.
  // Moving past either end leaves the row as it is, raises no error and does not set EOF.
  ASSERT_EQ(buttons.size(), 4);
  QToolButton* first = buttons[0];
  QToolButton* previous = buttons[1];
  QToolButton* next = buttons[2];
  QToolButton* last = buttons[3];
  QTest::mouseClick(previous, Qt::LeftButton);  // on the first row: nothing
  EXPECT_EQ(name->Text(), QStringLiteral("one"));
  QTest::mouseClick(last, Qt::LeftButton);
  EXPECT_EQ(name->Text(), QStringLiteral("three"));
  QTest::mouseClick(next, Qt::LeftButton);  // on the last row: nothing
  EXPECT_EQ(name->Text(), QStringLiteral("three"));
  EXPECT_FALSE(set->EOF());
  QTest::mouseClick(first, Qt::LeftButton);
  EXPECT_EQ(name->Text(), QStringLiteral("one"));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
