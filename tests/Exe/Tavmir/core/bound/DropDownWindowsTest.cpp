// The three drop-down windows: their sizes, where they open, and how they
// hand values back to the field that opened them.
#include "BoundWindowFixture.h"
#include "ControlSupport.h"
#include "DropHooks.h"
#include "JetDatabase.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "QZRKalender.h"
#include "frmDBComboDropHandler.h"
#include "frmNotesDropHandler.h"
#include "frmQzrKalDropHandler.h"
#include "modArrangeUtil.h"
#include "modUtil.h"
#include "nvtDBGrid.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>

namespace {

// Returns the first top-level widget of type T, or nullptr. The drop-down windows are found this
// way because they are top-level windows and not children of the field.
template <class T>
T* topLevel() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w)) return t;
  return nullptr;
}

// The user activates the drop-down window and tabs from a field to the next (the focus trap).
void tabOut(QWidget* window, QWidget* from) {
  // Making the window active and waiting for that to happen lets the focus and the Tab key land in
  // the drop-down window rather than in the host form.
  QApplication::setActiveWindow(window);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  from->setFocus();
  QTest::keyClick(from, Qt::Key_Tab);
}

// Converts twips to whole pixels, rounding to the nearest. For example, at 15 twips per pixel, 960
// twips gives 64 px.
int px(double twips) { return static_cast<int>(std::lround(twips / modUtil::ScreenTwipsPerPixelX())); }
int pxY(double twips) { return static_cast<int>(std::lround(twips / modUtil::ScreenTwipsPerPixelY())); }

class DropDownWindowsTest : public BoundWindowFixture {
 protected:
  void SetUp() override {
    BoundWindowFixture::SetUp();
    // The lists sort by gruppe_tekst, so their rows are Alfa, Beta, Delta and Gamma at indices 0
    // to 3. The cases below rely on this order.
    for (const char* g : {"Alfa", "Beta", "Gamma", "Delta"})
      main().Execute(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('%1')").arg(QLatin1String(g)));
    form = std::make_unique<QWidget>();
    form->setObjectName(QStringLiteral("frmHost"));
    // The host is named frmHost, and the notes test uses a drop key that begins with that name.
    form->setGeometry(20, 20, 400, 300);
  }
  void TearDown() override {
    // Destroying the host first deletes any field still parented to it while the database and
    // registry are still up.
    form.reset();
    BoundWindowFixture::TearDown();
  }
  QVariant group(const char* name) {
    // rows[0] expects the group text to exist. Only the four texts inserted in SetUp are asked
    // for.
    return main()
        .Select(QStringLiteral("SELECT Gruppe_nummer FROM gruppe WHERE gruppe_tekst = '%1'").arg(QLatin1String(name)))
        .rows[0][0];
  }
  nvtBasicCombo* combo(int width, bool twoColumns = false) {
    auto* c = new nvtBasicCombo(form.get());
    c->setGeometry(10, 10, width, 22);
    // The two-column list adds a second display column, DisplayField2. The sizing test expects
    // this to widen the window.
    c->setListsql(twoColumns
                      ? QStringLiteral("SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField, "
                                       "Gruppe_nummer AS DisplayField2 FROM gruppe ORDER BY gruppe_tekst")
                      : QStringLiteral("SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField FROM gruppe "
                                       "ORDER BY gruppe_tekst"));
    // The host is shown so the combo is visible on screen when its list drops down.
    form->show();
    return c;
  }
  frmDBComboDropHandler* comboWindow() { return topLevel<frmDBComboDropHandler>(); }
  static void mouse(QWidget* w, QEvent::Type type, QPoint at) {
    // The button state is pressed for press and move and empty on release, as a real drag reports.
    // Each event carries both local and global positions.
    QMouseEvent e(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }

  std::unique_ptr<QWidget> form;
};

TEST_F(DropDownWindowsTest, TheComboListIsSizedToItsOwnerAndItsRows) {
  // The 200 extra groups make the list far longer than the window. Its height still stays at the
  // 2145 twips the full-list cases expect.
  for (int i = 0; i < 200; ++i)
    main().Execute(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('g%1')").arg(i, 3, 10, QChar(u'0')));
  struct Case {
    const char* name;
    int ownerWidth;
    bool twoColumns;
    QString sql;  // empty: the combo's own list
    int width;    // pixels
    int height;   // twips
  };
  // Width traces: one column keeps the owner's 200 px. Two columns give 200 × √2 ≈ 282.8, so 283.
  // A 30 px owner is widened to px(960). An empty list keeps 200 px wide but is only 150 twips
  // high.
  const Case cases[] = {
      {"one column", 200, false, {}, 200, 2145},
      {"two columns", 200, true, {}, static_cast<int>(std::lround(200 * std::sqrt(2.0))), 2145},
      {"narrow owner", 30, false, {}, px(960), 2145},
      {"empty list", 200, false,
       QStringLiteral("SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField FROM gruppe WHERE 1=2"), 200,
       150},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nvtBasicCombo* cb = combo(c.ownerWidth, c.twoColumns);
    // An empty sql field leaves the list the combo was built with.
    if (!c.sql.isEmpty()) cb->setListsql(c.sql);
    cb->DropDown();
    frmDBComboDropHandler* w = comboWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_NEAR(w->width(), c.width, 1);
    EXPECT_NEAR(w->height(), pxY(c.height), 1);
    // The grid fills the window exactly.
    EXPECT_EQ(w->grid()->geometry(), w->rect());
    // reject closes the window without handing a value, and the combo's dropped flag must clear
    // with it.
    w->reject();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(cb->IsDropped());
    // Each case builds its own combo on the shared host and deletes it before the next case.
    delete cb;
  }
}

TEST_F(DropDownWindowsTest, TheComboListHandsValuesToItsOwner) {
  struct Case {
    const char* name;
    std::function<void(frmDBComboDropHandler*)> act;
    const char* valueAfter;
  };
  // Every case starts with Alfa chosen. Each case then names the display text the combo holds once
  // the window has closed.
  const Case cases[] = {
      {"arrow keys hand each row at once, Escape keeps the last",
       [](frmDBComboDropHandler* w) {
         w->grid()->setFocus();
         QTest::keyClick(w->grid(), Qt::Key_Down);
         QTest::keyClick(w->grid(), Qt::Key_Down);
         QTest::keyClick(w->grid(), Qt::Key_Escape);
       },
       "Delta"},
      {"Alt+Up closes without handing",
       [](frmDBComboDropHandler* w) {
         // Row 3 is Gamma. Alt+Up closes the window without handing it over, so Alfa stays.
         w->grid()->setCurrentCell(3, 0);
         QTest::keyClick(w->grid(), Qt::Key_Up, Qt::AltModifier);
       },
       "Alfa"},
      {"Enter chooses the row",
       [](frmDBComboDropHandler* w) {
         w->grid()->setCurrentCell(2, 0);
         QTest::keyClick(w->grid(), Qt::Key_Return);
       },
       "Delta"},
      {"Tab out of the list confirms",
       [](frmDBComboDropHandler* w) {
         w->grid()->setCurrentCell(3, 0);
         tabOut(w, w->grid());
       },
       "Gamma"},
      {"the owner asks it to close",
       [](frmDBComboDropHandler* w) {
         w->grid()->setCurrentCell(3, 0);
         // The owner closes the window with false, and the current row Gamma is not handed over.
         w->hook()->RequestClose(false);
       },
       "Alfa"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nvtBasicCombo* cb = combo(200);
    // Opening on a set value puts the grid on that value, and nothing counts as changed yet.
    cb->SetValue(group("Alfa"));
    cb->DropDown();
    frmDBComboDropHandler* w = comboWindow();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->grid()->Value(), group("Alfa"));
    EXPECT_FALSE(w->DataChanged());
    c.act(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(cb->IsDropped());
    EXPECT_EQ(cb->DisplayText(), QString::fromLatin1(c.valueAfter));
    delete cb;
  }
}

TEST_F(DropDownWindowsTest, AComboThatAllowsNullOffersAnEmptyRow) {
  nvtBasicCombo* cb = combo(200);
  // Allowing null adds one empty row, so the list has the four groups plus one, 5 rows, with the
  // empty row at index 0.
  cb->setAllownull(true);
  cb->SetValue(group("Beta"));
  cb->DropDown();
  frmDBComboDropHandler* w = comboWindow();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->grid()->rowCount(), 5);
  w->grid()->setCurrentCell(0, 0);
  // Choosing the empty row clears the value to an invalid QVariant and the display text to empty.
  QTest::keyClick(w->grid(), Qt::Key_Return);
  EXPECT_FALSE(cb->Value().isValid());
  EXPECT_EQ(cb->DisplayText(), QString());
}

TEST_F(DropDownWindowsTest, TheNotesEditorKeepsTheSizeDraggedForItsKey) {
  auto* notes = new nvtNotes(form.get());
  notes->setGeometry(10, 10, 200, 60);
  // The drop key names the settings section where a dragged size is stored,
  // DropHandler\frmHost.notes under TheTavmir6.
  notes->SetDropKey(QStringLiteral("frmHost.notes"));
  notes->SetValue(QStringLiteral("one\r\ntwo"));
  form->show();
  notes->DropDown();
  auto* w = topLevel<frmNotesDropHandler>();
  ASSERT_TRUE(w && w->isVisible());
  // The CR LF line ends of the value appear as plain newlines in the editor.
  EXPECT_EQ(w->text()->toPlainText(), QStringLiteral("one\ntwo"));
  EXPECT_EQ(w->PKey(), QStringLiteral("frmHost.notes"));
  const QSize before = w->size();
  QWidget* grip = w->grip();
  // Dragging the corner grip by (40, 30) grows the window by the same amount. The grip is then
  // placed again in the new bottom-right corner, 16 px square.
  mouse(grip, QEvent::MouseButtonPress, QPoint(2, 2));
  mouse(grip, QEvent::MouseMove, QPoint(42, 32));
  mouse(grip, QEvent::MouseButtonRelease, QPoint(42, 32));
  EXPECT_EQ(w->size(), before + QSize(40, 30));
  EXPECT_EQ(grip->geometry(), QRect(w->width() - 16, w->height() - 16, 16, 16));
  const QString section = QStringLiteral("DropHandler\\frmHost.notes");
  EXPECT_TRUE(settings.userValue(QStringLiteral("TheTavmir6"), section, QStringLiteral("Width")).has_value());
  EXPECT_TRUE(settings.userValue(QStringLiteral("TheTavmir6"), section, QStringLiteral("Height")).has_value());
  const QSize dragged = w->size();

  // Typing and the check mark hand the text back with CR LF line ends.
  QTest::keyClicks(w->text(), QStringLiteral("!"));
  EXPECT_TRUE(w->DataChanged());
  // cmd_0 is the confirming button. It closes the window and writes the text back into the field.
  QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmd_0")), Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(Controls::valueText(notes->Value()).contains(QStringLiteral("\r\n")));
  EXPECT_TRUE(Controls::valueText(notes->Value()).contains(u'!'));

  // Another field without a key: its window size is never stored.
  w->resize(before);
  auto* other = new nvtNotes(form.get());
  other->SetValue(QStringLiteral("x"));
  other->DropDown();
  mouse(grip, QEvent::MouseButtonPress, QPoint(2, 2));
  mouse(grip, QEvent::MouseMove, QPoint(12, 12));
  mouse(grip, QEvent::MouseButtonRelease, QPoint(12, 12));
  // Only the Width and Height from the keyed drag are stored, so the keyless drag adds nothing.
  EXPECT_EQ(settings.userValues().size(), 2);
  // Alt+Down closes without handing the text back.
  QTest::keyClicks(w->text(), QStringLiteral("lost"));
  // The typed "lost" is thrown away, and the field keeps its "x".
  QTest::keyClick(w->text(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(Controls::valueText(other->Value()), QStringLiteral("x"));

  // The first field's editor reopens at the dragged size.
  notes->DropDown();
  // The first field reopens at the size stored under its key, not the size left by the keyless
  // drag.
  EXPECT_EQ(w->size(), dragged);
  // Tab out of the text confirms.
  w->text()->moveCursor(QTextCursor::End);
  QTest::keyClicks(w->text(), QStringLiteral("?"));
  tabOut(w, w->text());
  EXPECT_TRUE(Controls::valueText(notes->Value()).endsWith(u'?'));
  EXPECT_FALSE(w->isVisible());
}

TEST_F(DropDownWindowsTest, TheCalendarOpensOnTheFieldsDateOrToday) {
  struct Case {
    const char* name;
    QVariant value;
    std::function<void(frmQzrKalDropHandler*)> act;
    QDate shownDate;
    QString valueAfter;
  };
  // An empty field opens on today, and Ok hands today back in dd-MM-yyyy form.
  const QDate today = QDate::currentDate();
  const Case cases[] = {
      {"empty field, Ok", QVariant(),
       [](frmQzrKalDropHandler* w) {
         QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmd_0")), Qt::LeftButton);
       },
       today, today.toString(QStringLiteral("dd-MM-yyyy"))},
      {"a date, Alt+Up", QDate(2026, 12, 13),
       [](frmQzrKalDropHandler* w) { QTest::keyClick(w->calendar()->calendar(), Qt::Key_Up, Qt::AltModifier); },
       QDate(2026, 12, 13), "13-12-2026"},
      {"a date, another day chosen with Enter", QDate(2026, 12, 13),
       [](frmQzrKalDropHandler* w) {
         w->calendar()->SetValue(QDate(2027, 1, 5));
         // Activating a day, as Enter or a double-click would, chooses it and closes the window.
         emit w->calendar()->calendar()->activated(QDate(2027, 1, 5));
       },
       QDate(2026, 12, 13), "05-01-2027"},
      {"a date, the focus leaving cancels", QDate(2026, 12, 13),
       [](frmQzrKalDropHandler* w) {
         w->calendar()->SetValue(QDate(2027, 1, 5));
         // Tabbing from cmd_1 moves the focus out of the window. This closes it without taking the
         // day set on the calendar.
         tabOut(w, w->findChild<QPushButton*>(QStringLiteral("cmd_1")));
       },
       QDate(2026, 12, 13), "13-12-2026"},
      {"a date, a single click only shows", QDate(2026, 12, 13),
       [](frmQzrKalDropHandler* w) {
         // A plain click only moves the calendar. reject then closes it, and the field keeps its
         // date.
         emit w->calendar()->calendar()->clicked(QDate(2027, 1, 5));
         w->reject();
       },
       QDate(2026, 12, 13), "13-12-2026"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses a fresh date field and deletes it at the end.
    auto* entry = new nvtDateEntry(form.get());
    entry->SetValue(c.value);
    form->show();
    entry->DropDown();
    auto* w = topLevel<frmQzrKalDropHandler>();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->calendar()->Date(), c.shownDate);
    c.act(w);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(entry->DisplayText(), c.valueAfter);
    delete entry;
  }
}

TEST_F(DropDownWindowsTest, APopupOpensBelowItsOwnerOrAboveWhenThereIsMoreRoom) {
  struct Case {
    const char* name;
    int mainHeight;
    std::function<int(int)> ownerTop;  // of the area's height
    std::function<int(int)> popupHeight;
    bool above;
    std::function<int(int)> heightAfter;
  };
  // h is the viewport height. With the owner 40 px above the bottom there is more room above. A
  // popup of h + 50 is cut to the room on its side: about h − 300 above, or h − 40 below an owner
  // at 20 that is 20 high. The 180-high main window makes the room small enough that the 150-px
  // popup is not cut.
  const Case cases[] = {
      {"room below", 700, [](int) { return 20; }, [](int) { return 100; }, false, [](int) { return 100; }},
      {"more room above", 700, [](int h) { return h - 40; }, [](int) { return 100; }, true, [](int) { return 100; }},
      {"cut to the room above", 700, [](int h) { return h - 300; }, [](int h) { return h + 50; }, true,
       [](int h) { return h - 300; }},
      {"cut to the room below", 700, [](int) { return 20; }, [](int h) { return h + 50; }, false,
       [](int h) { return h - 40; }},
      {"a room of 1500 twips or less is not cut", 180, [](int) { return 90; }, [](int) { return 150; }, true,
       [](int) { return 150; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QMainWindow mainWindow;
    auto* area = new QMdiArea(&mainWindow);
    mainWindow.setCentralWidget(area);
    mainWindow.setGeometry(0, 0, 600, c.mainHeight);
    mainWindow.show();
    QApplication::processEvents();
    // The area is measured in global coordinates because the popup is a top-level window.
    const QRect areaRect(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    const int h = areaRect.height();
    auto* ownerForm = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(ownerForm, Qt::FramelessWindowHint);
    // A frameless sub-window filling the viewport makes the owner's offsets inside the form match
    // offsets inside the area.
    sub->setGeometry(0, 0, areaRect.width(), h);
    sub->show();
    auto* owner = new QWidget(ownerForm);
    owner->setGeometry(50, c.ownerTop(h), 120, 20);
    owner->show();
    QApplication::processEvents();
    QWidget popup(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    popup.resize(100, c.popupHeight(h));
    // The third argument shifts the popup right. The expected x is the owner's left plus px(150).
    ASSERT_TRUE(modArrangeUtil::PlaceDropDown(owner, &popup, 150));
    const QRect ownerRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    EXPECT_EQ(popup.height(), c.heightAfter(h));
    // Below: the top is the owner's bottom + 1 − 2, so the popup covers the owner's last two pixel
    // rows. For an owner at y 20 that is 20 high, that gives 38. Above: the popup ends two pixels
    // above the owner's top.
    const int expectedTop = c.above ? ownerRect.top() - 2 - popup.height() : ownerRect.bottom() + 1 - 2;
    EXPECT_EQ(popup.y(), expectedTop);
    EXPECT_EQ(popup.x(), ownerRect.left() + px(150));
    // A popup that would pass the area's right edge ends at it.
    owner->setGeometry(areaRect.width() - 60, c.ownerTop(h), 50, 20);
    ASSERT_TRUE(modArrangeUtil::PlaceDropDown(owner, &popup, 0));
    EXPECT_EQ(popup.x() + popup.width(), areaRect.left() + areaRect.width());
  }
  QWidget popup;
  // With no owner the popup cannot be placed, and false is returned.
  EXPECT_FALSE(modArrangeUtil::PlaceDropDown(nullptr, &popup, 0));
}

}  // namespace
