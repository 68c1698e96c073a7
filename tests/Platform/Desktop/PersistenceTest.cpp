// Window positions, control defaults, combo histories and grid column widths
// through the settings store (in memory), and keeping windows on screen.
#include "SettingsStore.h"
#include "WindowPlacement.h"
#include "modPersistenceUtil.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>

using namespace modPersistenceUtil;

namespace {

class PersistenceTest : public ::testing::Test {
 protected:
  QString stored(const QString& section, const QString& name) {
    return store.userValue(QStringLiteral("TheTavmir6"), section, name).value_or(QStringLiteral("<none>"));
  }
  Desktop::MemorySettingsStore store;
  Desktop::ScopedSettings scope{store};
  // The primary screen's available area, used to work out where windows placed off-screen must
  // land.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
};

// A path is the form's name, a backslash and the control's name; "grd_2" with an Index of 2
// becomes "grd(2)". An unnamed control or a null pointer gives "Dummy".
TEST_F(PersistenceTest, ControlPathsNameFormControlAndArrayIndex) {
  QWidget form;
  form.setObjectName(QStringLiteral("kontaktform"));
  QTableView grid(&form);
  grid.setObjectName(QStringLiteral("grd_2"));
  grid.setProperty("Index", 2);
  QLineEdit box(&form);
  box.setObjectName(QStringLiteral("txtName"));
  QLineEdit unnamed(&form);
  EXPECT_EQ(ControlPath(&form), QStringLiteral("kontaktform"));
  EXPECT_EQ(ControlPath(&grid), QStringLiteral("kontaktform\\grd(2)"));
  EXPECT_EQ(ControlPath(&box), QStringLiteral("kontaktform\\txtName"));
  EXPECT_EQ(ControlPath(&unnamed), QStringLiteral("Dummy"));
  EXPECT_EQ(ControlPath(nullptr), QStringLiteral("Dummy"));
}

// GetUserSetting returns its default until a value is saved; the fourth argument of
// SaveUserSetting is what is read back.
TEST_F(PersistenceTest, SettingsGiveTheDefaultWhenMissing) {
  EXPECT_EQ(GetUserSetting(QStringLiteral("DPATH"), QStringLiteral("RunLocal"), QStringLiteral("0")),
            QStringLiteral("0"));
  SaveUserSetting(QStringLiteral("DPATH"), QStringLiteral("RunLocal"), QStringLiteral("0"), QStringLiteral("1"));
  EXPECT_EQ(GetUserSetting(QStringLiteral("DPATH"), QStringLiteral("RunLocal"), QStringLiteral("0")),
            QStringLiteral("1"));
  EXPECT_EQ(AppName(), QStringLiteral("TheTavmir6"));
}

// Position and size are stored in twips, as pixels times twipsPerPixelX, rounded. A new widget of
// the same name then takes both the place and the size.
TEST_F(PersistenceTest, ASizableWindowRestoresPlaceAndSize) {
  QWidget form;
  form.setObjectName(QStringLiteral("kundeform"));
  form.setGeometry(100, 80, 400, 300);
  form.show();
  // The move comes after show(), so the saved place is the moved one, not the one given at
  // creation.
  form.move(120, 90);
  SaveFormPosition(&form);
  EXPECT_EQ(stored(QStringLiteral("Form\\kundeform"), QStringLiteral("Left")),
            QString::number(qRound(form.x() * Desktop::twipsPerPixelX())));
  EXPECT_EQ(stored(QStringLiteral("Form\\kundeform"), QStringLiteral("Width")),
            QString::number(qRound(400 * Desktop::twipsPerPixelX())));

  QWidget next;
  next.setObjectName(QStringLiteral("kundeform"));
  next.setGeometry(0, 0, 200, 100);
  RestoreFormPosition(&next);
  EXPECT_EQ(next.pos(), form.pos());
  EXPECT_EQ(next.size(), QSize(400, 300));
}

// A fixed-size dialog stores no Width and ignores a stored one: the 15000 written by hand leaves
// it at 300 x 200. The key "LoginKey" takes the object name's place in the section.
TEST_F(PersistenceTest, AFixedSizeDialogRestoresOnlyItsPlace) {
  QDialog dialog;
  dialog.setObjectName(QStringLiteral("logstart"));
  dialog.setFixedSize(300, 200);
  dialog.move(50, 60);
  SaveFormPosition(&dialog, QStringLiteral("LoginKey"));
  EXPECT_EQ(stored(QStringLiteral("Form\\LoginKey"), QStringLiteral("Width")), QStringLiteral("<none>"));
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Form\\LoginKey"), QStringLiteral("Width"),
                     QStringLiteral("15000"));
  QDialog next;
  next.setFixedSize(300, 200);
  RestoreFormPosition(&next, QStringLiteral("LoginKey"));
  EXPECT_EQ(next.pos(), QPoint(50, 60));
  EXPECT_EQ(next.size(), QSize(300, 200));
}

// Saving while maximised leaves the stored Left as it was, so a later restore gives back the
// normal place.
TEST_F(PersistenceTest, AMaximisedWindowKeepsItsLastNormalPosition) {
  QWidget form;
  form.setObjectName(QStringLiteral("MDIForm1"));
  form.setGeometry(10, 20, 300, 200);
  form.show();
  SaveFormPosition(&form);
  const QString left = stored(QStringLiteral("Form\\MDIForm1"), QStringLiteral("Left"));
  form.showMaximized();
  ASSERT_TRUE(form.isMaximized());
  SaveFormPosition(&form);
  EXPECT_EQ(stored(QStringLiteral("Form\\MDIForm1"), QStringLiteral("Left")), left);
}

// Saved values are in twips, so each case converts its pixel position and size before storing
// them. A window past the right or bottom edge is pulled back until its far edge meets the
// screen's edge. One above and left of the screen moves to the top-left corner. One wider than the
// screen goes to the left edge.
TEST_F(PersistenceTest, RestoredWindowsStayOnScreen) {
  const double tx = Desktop::twipsPerPixelX();
  const double ty = Desktop::twipsPerPixelY();
  struct Case {
    QPoint saved;  // pixels
    QSize size;
    QPoint expected;
  } cases[] = {
      {{screen.right() + 500, 40}, {300, 200}, {screen.left() + screen.width() - 300, 40}},
      {{40, screen.bottom() + 500}, {300, 200}, {40, screen.top() + screen.height() - 200}},
      {{-400, -300}, {300, 200}, {screen.left(), screen.top()}},
      {{100, 100}, {screen.width() + 100, 200}, {screen.left(), 100}},  // wider than the screen: left 0
  };
  for (const auto& c : cases) {
    // Writes the four values a restore reads, overwriting those of the previous case.
    for (const auto& [name, value] :
         {std::pair{"Left", c.saved.x() * tx}, std::pair{"Top", c.saved.y() * ty},
          std::pair{"Width", c.size.width() * tx}, std::pair{"Height", c.size.height() * ty}})
      store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Form\\skund"), QString::fromLatin1(name),
                         QString::number(value));
    QWidget form;
    form.setObjectName(QStringLiteral("skund"));
    RestoreFormPosition(&form);
    EXPECT_EQ(form.pos(), c.expected) << c.saved.x() << "," << c.saved.y();
  }
}

// For an MDI child, the stored place is the subwindow's position inside the area (30 pixels here),
// and its path is that of the child form alone.
TEST_F(PersistenceTest, AnMdiChildIsPlacedInsideTheMainWindowsArea) {
  QMainWindow main;
  auto* area = new QMdiArea(&main);
  main.setCentralWidget(area);
  main.resize(800, 600);
  main.show();
  auto* form = new QWidget;
  form->setObjectName(QStringLiteral("kontaktk"));
  QMdiSubWindow* sub = area->addSubWindow(form);
  sub->resize(300, 200);
  sub->move(30, 40);
  sub->show();
  SaveFormPosition(form);
  EXPECT_EQ(stored(QStringLiteral("Form\\kontaktk"), QStringLiteral("Left")),
            QString::number(qRound(30 * Desktop::twipsPerPixelX())));
  EXPECT_EQ(ControlPath(form), QStringLiteral("kontaktk"));

  // A Left of 5000 pixels lies far past the area. Restoring pulls the subwindow in until its right
  // edge meets the viewport's, and Top stays at 40.
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Form\\kontaktk"), QStringLiteral("Left"),
                     QString::number(5000 * Desktop::twipsPerPixelX()));
  RestoreFormPosition(form);
  const QSize inner = area->viewport()->size();
  EXPECT_EQ(sub->x(), inner.width() - sub->width());
  EXPECT_EQ(sub->y(), 40);
}

// A text box stores its text and a checked box stores "True", under "Control\\form\\control" as
// DefaultValue. Restoring writes those values back into the controls.
TEST_F(PersistenceTest, ControlDefaultsRoundTrip) {
  QWidget form;
  form.setObjectName(QStringLiteral("skund"));
  QLineEdit text(&form);
  text.setObjectName(QStringLiteral("txtCity"));
  QCheckBox check(&form);
  check.setObjectName(QStringLiteral("chkActive"));
  text.setText(QStringLiteral("Århus"));
  check.setChecked(true);
  SaveControlDefault(&text);
  SaveControlDefault(&check);
  EXPECT_EQ(stored(QStringLiteral("Control\\skund\\chkActive"), QStringLiteral("DefaultValue")),
            QStringLiteral("True"));
  text.clear();
  check.setChecked(false);
  RestoreControlDefault(&text);
  RestoreControlDefault(&check);
  EXPECT_EQ(text.text(), QStringLiteral("Århus"));
  EXPECT_TRUE(check.isChecked());

  // A control with nothing stored keeps its current text.
  QLineEdit other(&form);
  other.setObjectName(QStringLiteral("txtNever"));
  other.setText(QStringLiteral("keep"));
  RestoreControlDefault(&other);
  EXPECT_EQ(other.text(), QStringLiteral("keep"));
}

// A combo stores Count, one List(i) per item, and its chosen text. Restoring replaces whatever
// items the box holds at the time.
TEST_F(PersistenceTest, ComboHistoriesRestoreInOrderWithTheirText) {
  QWidget form;
  form.setObjectName(QStringLiteral("skund"));
  QComboBox combo(&form);
  combo.setObjectName(QStringLiteral("cboName"));
  combo.addItems({QStringLiteral("A"), QStringLiteral("B")});
  combo.setCurrentIndex(1);
  SaveComboList(&combo);
  EXPECT_EQ(stored(QStringLiteral("List\\skund\\cboName"), QStringLiteral("Count")), QStringLiteral("2"));
  EXPECT_EQ(stored(QStringLiteral("List\\skund\\cboName"), QStringLiteral("List(1)")), QStringLiteral("B"));

  combo.clear();
  combo.addItem(QStringLiteral("junk"));
  RestoreComboList(&combo);
  ASSERT_EQ(combo.count(), 2);
  EXPECT_EQ(combo.itemText(0), QStringLiteral("A"));
  EXPECT_EQ(combo.currentText(), QStringLiteral("B"));

  // An empty stored entry is skipped; an unknown text leaves the first entry chosen.
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("List\\skund\\cboName"), QStringLiteral("List(0)"),
                     {});
  // List(0) is now empty, so restoring skips it and only "B" remains. The stored choice "Z"
  // matches no item, so the first entry, "B", is chosen.
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("List\\skund\\cboName"), QStringLiteral("Default"),
                     QStringLiteral("Z"));
  RestoreComboList(&combo);
  ASSERT_EQ(combo.count(), 1);
  EXPECT_EQ(combo.currentText(), QStringLiteral("B"));
}

// The text gives the count, then each width, each followed by "-". Parsing stops at the first bad
// number, returning the widths read so far and setting ok to false.
TEST_F(PersistenceTest, GridColumnWidthsPersistInTwips) {
  EXPECT_EQ(ColumnWidthsText({1440, 2000, 800}), QStringLiteral("3-1440-2000-800-"));
  bool ok = false;
  EXPECT_EQ(ParseColumnWidths(QStringLiteral("3-1440-2000-800-"), &ok), (QList<double>{1440, 2000, 800}));
  EXPECT_TRUE(ok);
  EXPECT_EQ(ParseColumnWidths(QStringLiteral("3-1440-x-800-"), &ok), (QList<double>{1440}));
  EXPECT_FALSE(ok);

  QWidget form;
  form.setObjectName(QStringLiteral("frmTeams"));
  QTableView grid(&form);
  grid.setObjectName(QStringLiteral("grd"));
  QStandardItemModel model(1, 3);
  grid.setModel(&model);
  grid.horizontalHeader()->resizeSection(0, 96);
  grid.horizontalHeader()->resizeSection(1, 40);
  grid.horizontalHeader()->resizeSection(2, 60);
  // Stored as ColsWidth under "Form\\form\\grid", in twips: each pixel width times twipsPerPixelX.
  SaveGridColumnWidths(&grid);
  const double tx = Desktop::twipsPerPixelX();
  EXPECT_EQ(stored(QStringLiteral("Form\\frmTeams\\grd"), QStringLiteral("ColsWidth")),
            ColumnWidthsText({96 * tx, 40 * tx, 60 * tx}));

  grid.horizontalHeader()->resizeSection(0, 10);
  grid.horizontalHeader()->resizeSection(1, 10);
  // Restoring converts the twips back to pixels and returns true when the count fits the columns.
  EXPECT_TRUE(RestoreGridColumnWidths(&grid));
  EXPECT_EQ(grid.horizontalHeader()->sectionSize(0), 96);
  EXPECT_EQ(grid.horizontalHeader()->sectionSize(1), 40);

  // More widths than columns: those that fit are set, and the answer is False.
  store.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("Form\\frmTeams\\grd"), QStringLiteral("ColsWidth"),
                     ColumnWidthsText({30 * tx, 31 * tx, 32 * tx, 33 * tx}));
  // Four widths for three columns: the first three are applied, so column 2 becomes 32, and the
  // answer is false.
  EXPECT_FALSE(RestoreGridColumnWidths(&grid));
  EXPECT_EQ(grid.horizontalHeader()->sectionSize(2), 32);
}

}  // namespace
