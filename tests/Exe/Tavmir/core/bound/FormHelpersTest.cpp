// Loading, showing, centring and keeping forms on screen; Enter in text
// boxes; the note stamp; customer numbers; the cancel dialog.
#include "BoundWindowFixture.h"
#include "JetDatabase.h"
#include "NvtFields.h"
#include "frmCancel.h"
#include "modArrangeUtil.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modStdTextBox.h"
#include "modUtil.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <optional>

using Desktop::MsgResult;

namespace {

class FormHelpersTest : public BoundWindowFixture {};

TEST_F(FormHelpersTest, GotoFormShowsAndRestoresALoadedForm) {
  // GotoForm loads and shows a registered form. An unregistered name gives false.
  EXPECT_TRUE(modFormUtil::GotoForm(QStringLiteral("frmDemoRecord")));
  QWidget* form = FormRegistry::Loaded(QStringLiteral("frmDemoRecord"));
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isVisible());
  form->showMinimized();
  // For a loaded but minimised form, the same instance is restored rather than a new one loaded.
  EXPECT_TRUE(modFormUtil::GotoForm(QStringLiteral("frmDemoRecord")));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmDemoRecord")), form);
  EXPECT_FALSE(form->isMinimized());
  EXPECT_FALSE(modFormUtil::GotoForm(QStringLiteral("kundeform")));
}

// One instance per form and key: a window per code list, per template kind.
TEST_F(FormHelpersTest, TheRegistryKeepsAnInstancePerKey) {
  // made counts factory calls, so reuse of an instance can be told from a new one.
  int made = 0;
  std::optional<FormRegistry::Registration> keyed;
  keyed.emplace(QStringLiteral("frmKeyed"), [&]() -> QWidget* {
    ++made;
    return new QDialog;
  });
  QWidget* plain = FormRegistry::Load(QStringLiteral("frmKeyed"));
  QWidget* eight = FormRegistry::Load(QStringLiteral("frmKeyed"), QStringLiteral("8"));
  QWidget* nine = FormRegistry::Load(QStringLiteral("frmKeyed"), QStringLiteral("9"));
  ASSERT_TRUE(plain && eight && nine);
  EXPECT_EQ(made, 3);
  EXPECT_NE(plain, eight);
  EXPECT_NE(eight, nine);
  // Loading again finds each; the name is matched without regard to case.
  EXPECT_EQ(FormRegistry::Load(QStringLiteral("FRMKEYED"), QStringLiteral("8")), eight);
  EXPECT_EQ(FormRegistry::Load(QStringLiteral("frmKeyed")), plain);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmKeyed")), plain);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmKeyed"), QStringLiteral("9")), nine);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmKeyed"), QStringLiteral("10")), nullptr);
  // The key is kept as the FormKey property, while objectName holds only the form name.
  EXPECT_EQ(eight->property("FormKey").toString(), QStringLiteral("8"));
  EXPECT_EQ(eight->objectName(), QStringLiteral("frmKeyed"));
  EXPECT_EQ(FormRegistry::LoadedKeys(QStringLiteral("frmKeyed")),
            (QStringList{QString(), QStringLiteral("8"), QStringLiteral("9")}));
  const QList<QWidget*> loaded = FormRegistry::LoadedForms();
  for (QWidget* w : {plain, eight, nine}) EXPECT_TRUE(loaded.contains(w));

  // A closed instance goes; its key loads a new one, the others stay.
  delete eight;
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmKeyed"), QStringLiteral("8")), nullptr);
  EXPECT_FALSE(FormRegistry::LoadedForms().contains(nullptr));
  QWidget* again = FormRegistry::Load(QStringLiteral("frmKeyed"), QStringLiteral("8"));
  EXPECT_EQ(made, 4);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmKeyed"), QStringLiteral("9")), nine);
  EXPECT_EQ(FormRegistry::Record(QStringLiteral("frmKeyed"), false, QStringLiteral("9")), nullptr);  // no protocol

  // Ending the registration takes every instance with it.
  QPointer<QWidget> p1(plain), p2(again), p3(nine);
  // Destroying the Registration unregisters the name and deletes each of its instances.
  keyed.reset();
  EXPECT_TRUE(!p1 && !p2 && !p3);
  EXPECT_FALSE(FormRegistry::IsAvailable(QStringLiteral("frmKeyed")));
}

TEST_F(FormHelpersTest, AFormThatFailsToLoadAsksAbortRetryIgnore) {
  struct Case {
    std::vector<MsgResult> answers;
    bool result;
    int attempts;
  };
  // Abort fails after one try. Ignore reports success after one try without a window. Retry builds
  // again, and the second failure asks once more.
  const Case cases[] = {
      {{MsgResult::Abort}, false, 1},
      {{MsgResult::Ignore}, true, 1},
      {{MsgResult::Retry, MsgResult::Abort}, false, 2},
  };
  for (const Case& c : cases) {
    int attempts = 0;
    // Every build throws, and the message text combines the form name, the error number and its
    // description.
    FormRegistry::Registration broken(QStringLiteral("frmBroken"), [&]() -> QWidget* {
      ++attempts;
      throw Vb::Error(7, QStringLiteral("Out of memory"));
    });
    // Clearing the scripted dialogs per case makes asked().back() this case's last message.
    dialogs.clear();
    for (MsgResult a : c.answers)
      dialogs.expectMessageBox(a, QStringLiteral("Load frmBroken Error #7 - Out of memory"));
    EXPECT_EQ(modFormUtil::LoadFormSafe(QStringLiteral("frmBroken")), c.result);
    EXPECT_EQ(attempts, c.attempts);
    EXPECT_EQ(dialogs.asked().back().buttons, Desktop::MsgButtons::AbortRetryIgnore);
  }
}

TEST_F(FormHelpersTest, UnregisteringAFormDeletesItsLoadedWindow) {
  const QString name = QStringLiteral("frmScratch");
  FormRegistry::Register(name, [] { return new QWidget; });
  QPointer<QWidget> alone = FormRegistry::Load(name);
  QPointer<QWidget> keyed = FormRegistry::Load(name, QStringLiteral("8"));
  ASSERT_TRUE(alone);
  ASSERT_TRUE(keyed);
  ASSERT_NE(alone, keyed);
  FormRegistry::Unregister(name);
  EXPECT_FALSE(alone);
  EXPECT_FALSE(keyed);
  EXPECT_FALSE(FormRegistry::IsAvailable(name));

  // Loaded as an MDI child: the frame goes too, the main window stays.
  QMainWindow mainWindow;
  auto* area = new QMdiArea(&mainWindow);
  mainWindow.setCentralWidget(area);
  // With a main window holding an MDI area, loaded forms become sub-windows of that area.
  ASSERT_EQ(modFormUtil::GetMDIForm(), &mainWindow);
  FormRegistry::Register(name, [] { return new QWidget; });
  QPointer<QWidget> child = FormRegistry::Load(name);
  ASSERT_TRUE(child);
  QPointer<QWidget> frame = child->parentWidget();
  ASSERT_TRUE(qobject_cast<QMdiSubWindow*>(frame.data()));
  FormRegistry::Unregister(name);
  EXPECT_FALSE(child);
  EXPECT_FALSE(frame);
  EXPECT_TRUE(area->subWindowList().isEmpty());

  // A form that hides or shows itself takes its frame along; minimising the frame leaves it; a form that
  // closes takes it along.
  FormRegistry::Register(name, [] { return new QWidget; });
  child = FormRegistry::Load(name);
  frame = child->parentWidget();
  frame->show();
  child->hide();
  // Hiding the form also hides its frame, so no empty frame stays visible.
  EXPECT_TRUE(frame->isHidden()) << "no empty frame after hide";
  child->show();
  EXPECT_FALSE(frame->isHidden()) << "the form shows itself, and its frame with it";
  static_cast<QMdiSubWindow*>(frame.data())->showMinimized();
  EXPECT_FALSE(frame->isHidden()) << "a minimised frame stays";
  frame->showNormal();
  child->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(child);
  EXPECT_FALSE(frame) << "no empty frame after close";
  EXPECT_TRUE(area->subWindowList().isEmpty());
  FormRegistry::Unregister(name);

  // Unregistering a form that was never loaded, or not registered, is harmless.
  FormRegistry::Register(name, [] { return new QWidget; });
  FormRegistry::Unregister(name);
  FormRegistry::Unregister(name);
}

// A child window keeps the size and place it was given while it loaded (its
// design, or what the user's settings restored); one never sized or placed is
// left to the main window's area.
TEST_F(FormHelpersTest, AnMdiChildKeepsTheSizeAndPlaceItLoadedWith) {
  QMainWindow mainWindow;
  auto* area = new QMdiArea(&mainWindow);
  mainWindow.setCentralWidget(area);
  mainWindow.resize(1200, 900);
  const QString placed = QStringLiteral("frmPlacedForTest");
  const QString plain = QStringLiteral("frmPlainForTest");
  FormRegistry::Register(placed, [] {
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(new QLineEdit);
    // The size and position given in the factory are carried over to the sub-window frame.
    w->resize(640, 400);
    w->move(30, 20);
    return w;
  });
  FormRegistry::Register(plain, [] {
    auto* w = new QWidget;
    auto* layout = new QVBoxLayout(w);
    layout->addWidget(new QLineEdit);
    return w;
  });
  QWidget* sized = FormRegistry::Load(placed);
  QWidget* unsized = FormRegistry::Load(plain);
  ASSERT_TRUE(sized && unsized);
  auto* sub = qobject_cast<QMdiSubWindow*>(sized->parentWidget());
  auto* other = qobject_cast<QMdiSubWindow*>(unsized->parentWidget());
  ASSERT_TRUE(sub && other);
  EXPECT_EQ(sub->size(), QSize(640, 400));
  EXPECT_EQ(sub->pos(), QPoint(30, 20));
  // The plain form is given the area's default size, smaller than the placed form.
  EXPECT_LT(other->width(), 640);
  FormRegistry::Unregister(placed);
  FormRegistry::Unregister(plain);
}

TEST_F(FormHelpersTest, CenterFormAndKeepFormOnScreen) {
  QMainWindow mainWindow;
  auto* area = new QMdiArea(&mainWindow);
  mainWindow.setCentralWidget(area);
  mainWindow.setGeometry(0, 0, 640, 480);
  mainWindow.show();
  QApplication::processEvents();
  const QSize inner = area->viewport()->size();
  struct Case {
    const char* name;
    QSize size;
    QPoint expected;
  };
  // A smaller child is centred in the viewport. A larger one is put at (0, 0) and keeps its size.
  const Case cases[] = {
      {"smaller than the main window", QSize(200, 100), QPoint((inner.width() - 200) / 2, (inner.height() - 100) / 2)},
      {"larger than the main window", QSize(900, 700), QPoint(0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* form = new QWidget;
    QMdiSubWindow* sub = area->addSubWindow(form);
    sub->resize(c.size);
    sub->show();
    modFormUtil::CenterForm(form);
    EXPECT_EQ(sub->pos(), c.expected);
    EXPECT_EQ(sub->size(), c.size);
    delete sub;
  }
  // Kept inside the main window: a child beyond the right and bottom edges moves back.
  auto* form = new QWidget;
  QMdiSubWindow* sub = area->addSubWindow(form);
  // The child overhangs the right and bottom edges. It is moved so that its far corner meets the
  // viewport's corner, and its size is kept.
  sub->setGeometry(inner.width() - 50, inner.height() - 20, 200, 100);
  sub->show();
  modFormUtil::KeepFormOnScreen(form);
  EXPECT_EQ(sub->pos(), QPoint(inner.width() - 200, inner.height() - 100));
  // Over another window, and with a size given in twips.
  QWidget other;
  other.setGeometry(100, 100, 300, 200);
  QWidget dialog;
  // The width goes in as twips for 150 px. Height 0 keeps the dialog's 80 px and comes back as
  // twips. Centring over the 300×200 window at (100, 100) gives x = 100 + 75 and y = 100 + 60.
  double width = 150 * modUtil::ScreenTwipsPerPixelX(), height = 0;
  dialog.resize(100, 80);
  modFormUtil::CenterForm(&dialog, width, height, &other);
  EXPECT_EQ(dialog.frameGeometry(), QRect(100 + (300 - 150) / 2, 100 + (200 - 80) / 2, 150, 80));
  EXPECT_NEAR(height, 80 * modUtil::ScreenTwipsPerPixelY(), 0.5);
  // A top-level window wider than the screen goes to the screen's left edge.
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QWidget wide;
  // A window wider than the screen cannot fit, so only its left edge is aligned with the screen.
  wide.setGeometry(screen.x() + 100, screen.y() + 10, screen.width() + 100, 50);
  modFormUtil::KeepFormOnScreen(&wide);
  EXPECT_EQ(wide.frameGeometry().x(), screen.x());
}

TEST_F(FormHelpersTest, EnterInATextBox) {
  QWidget form;
  auto* single = new QLineEdit(&form);
  auto* multi = new QPlainTextEdit(&form);
  auto* memo = new nvtMemoField(&form);
  form.show();
  // A single-line edit and a null widget are not handled, so false is returned and Enter goes on
  // as usual.
  EXPECT_FALSE(modCommonTypes::HandleEnterKey(single));
  EXPECT_FALSE(modCommonTypes::HandleEnterKey(nullptr));
  multi->setPlainText(QStringLiteral("abcdef"));
  QTextCursor cursor = multi->textCursor();
  cursor.setPosition(2);
  // The newline goes in at the selection's end, position 4, leaving "cd" in place. The cursor ends
  // after it at 5.
  cursor.setPosition(4, QTextCursor::KeepAnchor);  // "cd" selected: not replaced
  multi->setTextCursor(cursor);
  EXPECT_TRUE(modCommonTypes::HandleEnterKey(multi));
  EXPECT_EQ(multi->toPlainText(), QStringLiteral("abcd\nef"));
  EXPECT_EQ(multi->textCursor().position(), 5);
  EXPECT_TRUE(modCommonTypes::HandleEnterKey(memo->editor()));
  // The memo field stores the Enter as CR LF.
  EXPECT_EQ(Controls::valueText(memo->Value()), QStringLiteral("\r\n"));
  EXPECT_FALSE(modCommonTypes::HandleEscapeKey(single));
}

TEST_F(FormHelpersTest, SelectingAllText) {
  QLineEdit line(QStringLiteral("abc"));
  modStdTextBox::SelectAllText(&line);
  EXPECT_EQ(line.selectedText(), QStringLiteral("abc"));
  QPlainTextEdit multi(QStringLiteral("x\ny"));
  modStdTextBox::SelectAllText(&multi);
  // SelectAllText leaves a plain text edit unselected. SelectAllLate selects it by the time the
  // next line checks.
  EXPECT_FALSE(multi.textCursor().hasSelection());
  modStdTextBox::SelectAllLate(&multi);
  EXPECT_TRUE(multi.textCursor().hasSelection());
  nvtTextBox box;
  box.SetText(QStringLiteral("hello"));
  modStdTextBox::SelectAllText(&box);
  // On the text box, the selection is made in its inner editor.
  EXPECT_EQ(box.editor()->selectedText(), QStringLiteral("hello"));
}

TEST_F(FormHelpersTest, TheNoteStampGoesOnTop) {
  const QString stamp = modCommonTypes::NoteStamp();
  // The stamp starts with the logged-on administrator's id, KQ.
  EXPECT_TRUE(stamp.startsWith(QStringLiteral("***** KQ ")));
  EXPECT_TRUE(stamp.endsWith(QStringLiteral(" 09:05:00 *****")));
  nvtNotes notes;
  notes.SetValue(QStringLiteral("old\r\nnotes"));
  notes.show();
  modCommonTypes::InsertNoteStamp(&notes);
  // The stamp, a blank line, and then the old text. The cursor ends at stamp.size() + 1, the start
  // of the blank line, since the editor counts each CR LF as one character.
  EXPECT_EQ(Controls::valueText(notes.Value()), stamp + QStringLiteral("\r\n\r\nold\r\nnotes"));
  EXPECT_EQ(notes.editor()->textCursor().position(), stamp.size() + 1);
  EXPECT_FALSE(notes.editor()->textCursor().hasSelection());
}

TEST_F(FormHelpersTest, CustomerNumbersAndKeys) {
  main().Execute(QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('1001', 'Hansen')"));
  // The doubled quote stores the number O'7.
  main().Execute(QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('O''7', 'Quote')"));
  main().Execute(QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('7#[?]', 'Odd')"));
  // Quotes are doubled so numbers holding one can be looked up.
  const auto key = [this](const char* number) {
    return main()
        .Select(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Kundenummer = '%1'")
                    .arg(QString::fromLatin1(number).replace(u'\'', QStringLiteral("''"))))
        .rows[0][0]
        .toString();
  };
  struct Case {
    QString typed;
    QString key;  // empty: Null
  };
  // Surrounding spaces are trimmed, and a trailing * matches a prefix, so "10*" finds 1001. A
  // quote cannot change the query, and unknown or blank input gives Null.
  const Case cases[] = {
      {QStringLiteral("1001"), key("1001")},
      {QStringLiteral("  1001 "), key("1001")},
      {QStringLiteral("10*"), key("1001")},
      {QStringLiteral("O'7"), key("O'7")},
      {QStringLiteral("9999"), QString()},
      {QStringLiteral("   "), QString()},
      {QStringLiteral("' OR ''='"), QString()},
      // ? # [ are the characters themselves.
      {QStringLiteral("1?01"), QString()},
      {QStringLiteral("100#"), QString()},
      {QStringLiteral("[1]001"), QString()},
      {QStringLiteral("7#[?]"), key("7#[?]")},
      {QStringLiteral("7#*"), key("7#[?]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    const Vb::Variant found = modCommonTypes::RecordOfCustomerNumber(c.typed);
    if (c.key.isEmpty())
      EXPECT_TRUE(found.isNull());
    else
      EXPECT_EQ(found.toString(), c.key);
  }
  // The reverse lookup returns the number of a record key. Null, non-numeric text or an unknown
  // key gives Null.
  EXPECT_EQ(modCommonTypes::CustomerNumberOfRecord(Vb::Variant(key("O'7"))).toString(), QStringLiteral("O'7"));
  EXPECT_TRUE(modCommonTypes::CustomerNumberOfRecord(Vb::Variant::null()).isNull());
  EXPECT_TRUE(modCommonTypes::CustomerNumberOfRecord(Vb::Variant(QStringLiteral("x"))).isNull());
  EXPECT_TRUE(modCommonTypes::CustomerNumberOfRecord(Vb::Variant(424242)).isNull());
}

TEST_F(FormHelpersTest, ArrangeInRowGivesEqualWidths) {
  QWidget parent;
  QList<QWidget*> row{new QWidget(&parent), new QWidget(&parent), new QWidget(&parent)};
  // With left 10, top 5 and a 4 px gap, the 100 px row gives each of the three widgets (100 − 2 ×
  // 4) / 3 = 30 px. The x positions are 10, 44 and 78.
  modArrangeUtil::ArrangeInRow(10, 5, 4, 100, row);
  EXPECT_EQ(row[0]->geometry().topLeft(), QPoint(10, 5));
  EXPECT_EQ(row[1]->x(), 10 + 30 + 4);
  EXPECT_EQ(row[2]->x(), 10 + 2 * (30 + 4));
  for (QWidget* w : row) EXPECT_EQ(w->width(), 30);
}

TEST_F(FormHelpersTest, TheCancelDialogRaisesItsFlagUntilTheNextRun) {
  frmCancel* w = frmCancel::Instance();
  // Init shows the window non-modal with its heading and text, and the cancel flag cleared.
  w->Init(QStringLiteral("Sletter aftaler"), QStringLiteral("0/20"));
  EXPECT_TRUE(w->isVisible());
  EXPECT_FALSE(w->isModal());
  EXPECT_EQ(w->Overskrift(), QStringLiteral("Sletter aftaler"));
  EXPECT_EQ(w->Tekst(), QStringLiteral("0/20"));
  EXPECT_FALSE(w->Cancel());
  auto* afbryd = w->findChild<QPushButton*>(QStringLiteral("Command1"));
  ASSERT_TRUE(afbryd);
  EXPECT_EQ(afbryd->text(), QStringLiteral("Afbryd"));
  QTest::mouseClick(afbryd, Qt::LeftButton);
  // A second click leaves the flag raised.
  QTest::mouseClick(afbryd, Qt::LeftButton);
  EXPECT_TRUE(w->Cancel());
  w->SetTekst(QStringLiteral("5/20"));
  EXPECT_EQ(w->Tekst(), QStringLiteral("5/20"));
  // The next run starts with the flag cleared.
  w->Init(QStringLiteral("Igen"), QStringLiteral("0/3"));
  EXPECT_FALSE(w->Cancel());
  frmCancel::Afslut();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  frmCancel* again = frmCancel::Instance();
  // After Afslut and the deferred deletions, Instance returns a window that is not shown until
  // Init is called.
  EXPECT_FALSE(again->isVisible());
  frmCancel::Afslut();
}

}  // namespace
