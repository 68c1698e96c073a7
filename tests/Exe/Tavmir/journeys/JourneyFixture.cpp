/*
 * Drives the whole program in this process as a user would. SetUp copies the demo database into
 * the fixture's data folder, installs in-memory settings and secrets, resets the program's process
 * state and runs modMain::Main, while a timer types the id and password into the logon window once
 * it shows. Each user action finds its widget through active(), window(), control() or grid(),
 * sends Qt test events to it and ends in wait(), which lets timers, posted events and deferred
 * deletions run before the next step. The Database helper opens target.mdb for each query and
 * closes it again, and TearDown undoes SetUp largely in reverse order.
 */
#include "JourneyFixture.h"

#include "AreaList.h"
#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JumpBlock.h"
#include "MDIForm1.h"
#include "NvtLib.h"
#include "SessionState.h"
#include "TestSupport.h"
#include "logstart.h"
#include "modMain.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// "&Search Customers/Prospects..." -> "Search Customers/Prospects"
QString plain(QString text) {
  // Drops every "&" mnemonic, then one trailing "..." and one trailing ":", trimming around them,
  // so menu texts, labels and buttons compare on the same words: " &Company name 1: " becomes
  // "Company name 1".
  text.remove(u'&');
  text = text.trimmed();
  if (text.endsWith(QLatin1String("..."))) text.chop(3);
  if (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

// A null widget counts as not shown, so a sub-window whose widget is gone is skipped like a hidden
// one.
bool shown(const QWidget* w) { return w && w->isVisible(); }

// The demo data folder's target.mdb, made by the build from the demo script.
QString demoTarget() { return TestSupport::templateDir() + QStringLiteral("/demo/target.mdb"); }

}  // namespace

// ---------------------------------------------------------------- start and end

void Journey::SetUp() {
  SessionFixture::SetUp();
  // The demo data in place of the empty main database; every journey has its own copy.
  ASSERT_TRUE(QFile::exists(demoTarget())) << "the build makes the demo database " << demoTarget().toStdString();
  // QFile::copy does not overwrite an existing file, so the previous journey's copy must go first.
  QFile::remove(dataPath + QStringLiteral("target.mdb"));
  ASSERT_TRUE(QFile::copy(demoTarget(), dataPath + QStringLiteral("target.mdb")));
  // Makes the copy writable for its owner, whatever permissions the template file carries, so the
  // program and db.execute can write to it.
  QFile(dataPath + QStringLiteral("target.mdb")).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  db.path = dataPath + QStringLiteral("target.mdb");

  // The scope stays installed until TearDown resets it. The language is written before Main runs,
  // so the program starts in language().
  settingsScope_ = std::make_unique<Desktop::ScopedSettings>(settings);
  settings.setUserValue(QStringLiteral("TheTavmir6"), QStringLiteral("DPATH"), QStringLiteral("Language"),
                        QString::number(language()));
  setSecrets(&secrets);
  // Clears what an earlier journey left in the program's process state. The replaced
  // previous-instance test and end handler hold until TearDown clears them.
  modMain::ResetProcessState();
  modMain::SetPrevInstanceTest([] { return false; });
  modMain::SetEndHandler([] {});
  modVersionCheck::Reset();
  ControlSupport::Install();
  RegisterAllWindows();
  // Runs after the database copy and before Main, so a journey's changes to db are in place when
  // the program first reads the data.
  beforeLogOn();
  logOnThroughTheWindow();
}

void Journey::logOnThroughTheWindow() {
  // The command line of `scripts/run`: the demo folder, its documents and a title.
  modMain::SetCommandLine(QStringLiteral("/S:%1 /B:%2 /O:Tavmir Demo").arg(dataPath, documentPath));
  // The lambda captures this local by reference. That holds because the timer fires only while
  // modMain::Main runs inside this function, and the timer is deleted before the function returns.
  bool typed = false;
  auto* user = new QTimer;
  // Polls every 10 ms until the logon window is visible. The typed flag and the stop make sure the
  // window is filled only once.
  QObject::connect(user, &QTimer::timeout, user, [this, user, &typed] {
    logstart* dlg = logstart::Current();
    if (!dlg || !dlg->isVisible() || typed) return;
    typed = true;
    user->stop();
    auto* id = dlg->findChild<QLineEdit*>(QStringLiteral("txtUserId"));
    auto* pw = dlg->findChild<QLineEdit*>(QStringLiteral("txtPassword"));
    id->setFocus();
    id->selectAll();
    // selectAll just before means the typed id replaces whatever id the window offers.
    QTest::keyClicks(id, userId());
    QTest::keyClick(id, Qt::Key_Tab);
    QTest::keyClicks(pw, password());
    QTest::mouseClick(dlg->findChild<QPushButton*>(QStringLiteral("cmdLogin")), Qt::LeftButton);
    // A refused logon leaves the window open: Esc ends the start.
    if (logstart::Current() && dlg->isVisible()) QTest::keyClick(dlg, Qt::Key_Escape);
  });
  user->start(10);
  // The timer's lambda runs from within Main's event processing. Main's result says whether the
  // logon went through.
  const bool loggedOn = modMain::Main();
  delete user;
  // The flag stays false when the logon window never became visible, for example when Main
  // returned before showing it.
  ASSERT_TRUE(typed) << "the logon window did not show";
  ASSERT_TRUE(loggedOn) << "the logon failed; questions: " << questions().join(QStringLiteral(" | ")).toStdString();
  ASSERT_EQ(Session().CurrentUserId, userId());
  MDIForm1& main = MDIForm1::Instance();
  // The program on a screen of 1366 x 768.
  main.setWindowState(Qt::WindowNoState);
  // A fixed geometry means grid cells and tab rectangles fall in the same places on every run.
  main.setGeometry(0, 0, 1366, 768);
  main.activateWindow();
  // The main window translates its menus once, 300 ms after it loads: the user
  // reads them after that.
  wait(500);
}

void Journey::TearDown() {
  // The user leaves through File > Exit's own road: every window goes. What the
  // windows ask on the way out is not part of the journey.
  dialogs.setFailureHandler([](const QString&) {});
  modMain::CloseDown();
  JumpBlock::Unload();
  // Delivers the deletions CloseDown posted, so they are gone before the top-level list is taken.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Guarded pointers are collected first because deleting one window can delete others with it.
  // Their pointers turn null, and deleting null does nothing.
  QList<QPointer<QWidget>> windows;
  for (QWidget* w : QApplication::topLevelWidgets()) windows.append(w);
  for (const QPointer<QWidget>& w : windows) delete w.data();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // Unbinds the global context from the copied database before the session fixture ends.
  NvtLib::globalContext().Bind(nullptr, 0);
  NvtLib::translator().Close();
  setSecrets(nullptr);
  modMain::SetPrevInstanceTest({});
  modMain::SetEndHandler({});
  modVersionCheck::Reset();
  settingsScope_.reset();
  SessionFixture::TearDown();
}

// ---------------------------------------------------------------- the user

void Journey::menuPath(const QStringList& path) {
  ASSERT_FALSE(path.isEmpty());
  MDIForm1& main = MDIForm1::Instance();
  QList<QAction*> entries = main.menuBar()->actions();
  QString walked;
  // At each level an exact case-insensitive match wins. Otherwise a single entry containing the
  // text is taken. Two partial matches, such as "Contact" within "Search Contact" and "Search
  // Contact Persons", fail.
  for (qsizetype i = 0; i < path.size(); ++i) {
    const QString want = plain(path[i]);
    QAction* found = nullptr;
    QList<QAction*> partly;
    for (QAction* a : entries) {
      if (a->isSeparator() || !a->isVisible()) continue;
      const QString have = plain(a->text());
      if (have.compare(want, Qt::CaseInsensitive) == 0) {
        found = a;
        break;
      }
      if (have.contains(want, Qt::CaseInsensitive)) partly << a;
    }
    if (!found && partly.size() == 1) found = partly.front();
    walked += (walked.isEmpty() ? QString() : QStringLiteral(" > ")) + want;
    // FAIL and the ASSERTs return from menuPath, so found is never null past this block.
    if (!found) {
      QStringList offered;
      for (QAction* a : entries)
        if (!a->isSeparator() && a->isVisible()) offered << plain(a->text());
      FAIL() << "no menu entry " << walked.toStdString()
             << "; the menu offers: " << offered.join(QStringLiteral(", ")).toStdString();
    }
    ASSERT_TRUE(found->isEnabled()) << "the menu entry " << walked.toStdString() << " is disabled";
    if (QMenu* sub = found->menu()) {
      ASSERT_LT(i + 1, path.size()) << walked.toStdString() << " is a menu, not an entry";
      emit sub->aboutToShow();  // the Window menu lists its windows as it opens
      entries = sub->actions();
      continue;
    }
    // The last text must name a plain entry, and every text before it must name a submenu.
    ASSERT_EQ(i + 1, path.size()) << walked.toStdString() << " is an entry, not a menu";
    found->trigger();
  }
  wait();
}

void Journey::key(int k, Qt::KeyboardModifiers modifiers) {
  // Falls back to the active window, then to the main window, so a key still lands when no widget
  // has the focus.
  QWidget* target = QApplication::focusWidget();
  if (!target) target = active();
  if (!target) target = &MDIForm1::Instance();
  QTest::keyClick(target, static_cast<Qt::Key>(k), modifiers);
  wait(10);
}

void Journey::type(const QString& text) {
  for (const QChar ch : text) {
    // The focus is read again for every character, because one key may open an editor that should
    // take the rest.
    QWidget* target = QApplication::focusWidget();
    if (!target) target = active();
    ASSERT_NE(target, nullptr) << "no widget has the focus";
    if (ch.unicode() < 128) {
      QTest::keyClicks(target, QString(ch));
    } else {
      // A letter beyond ASCII ("ä", "ø") has no key of its own in the test's key map.
      QTest::sendKeyEvent(QTest::Press, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
      QTest::sendKeyEvent(QTest::Release, target, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
  }
  wait(10);
}

void Journey::typeInto(const QString& name, const QString& text) {
  QWidget* w = control(name);
  ASSERT_NE(w, nullptr) << "no control " << name.toStdString() << " in " << caption().toStdString();
  ASSERT_TRUE(w->isVisible()) << name.toStdString() << " is not visible";
  ASSERT_TRUE(w->isEnabled()) << name.toStdString() << " is disabled";
  QWidget* into = w;
  // An editable combo takes the text in its own line edit, not in the combo frame.
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) into = combo->lineEdit();
  // A composite control with no focus proxy that does not take click focus gets the text in its
  // first inner line edit.
  if (!into->focusProxy() && !(into->focusPolicy() & Qt::ClickFocus))
    if (auto* inner = into->findChild<QLineEdit*>()) into = inner;
  // Clicks 5 px from the left edge, or at half the width when the control is narrower than 10 px,
  // at mid height.
  QTest::mouseClick(into, Qt::LeftButton, {}, QPoint(qMin(5, into->width() / 2), into->height() / 2));
  // Sets the focus explicitly in case the click alone did not move it.
  into->setFocus(Qt::MouseFocusReason);
  QWidget* focused = QApplication::focusWidget();
  if (!focused) focused = into;
  // Ctrl+A selects the old content, so typed text replaces it and empty text is deleted with the
  // Delete key.
  QTest::keyClick(focused, Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) {
    QTest::keyClick(focused, Qt::Key_Delete);
  } else {
    type(text);
  }
  wait(10);
}

QAbstractButton* Journey::button(const QString& textOrName) const {
  QWidget* in = active();
  if (!in) return nullptr;
  const QString want = plain(textOrName);
  QAbstractButton* byText = nullptr;
  // A match on object name returns at once, even when an earlier button matched by text. Among
  // text matches the first one found is kept.
  for (QAbstractButton* b : in->findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    if (b->objectName() == textOrName) return b;
    if (!byText && plain(b->text()).compare(want, Qt::CaseInsensitive) == 0) byText = b;
  }
  return byText;
}

void Journey::press(const QString& name) {
  QAbstractButton* b = button(name);
  ASSERT_NE(b, nullptr) << "no button " << name.toStdString() << " in " << caption().toStdString();
  ASSERT_TRUE(b->isEnabled()) << "the button " << name.toStdString() << " is disabled";
  // Moving the focus before the click lets the control being edited lose it first, as it would
  // under a real click.
  b->setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
  wait();
}

void Journey::gridType(int row, int column, const QString& text, const QString& gridName) {
  nvtRecordGrid* g = grid(gridName);
  ASSERT_NE(g, nullptr) << "no grid in " << caption().toStdString();
  const QModelIndex index = g->model()->index(row, column);
  ASSERT_TRUE(index.isValid()) << "the grid has no cell " << row << "," << column;
  // Scrolls first, because an off-screen cell has no valid rectangle to click.
  g->scrollTo(index);
  const QRect cellRect = g->visualRect(index);
  ASSERT_TRUE(cellRect.isValid()) << "the cell " << row << "," << column << " is not shown";
  g->setFocus(Qt::MouseFocusReason);
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect.center());
  wait(10);
  // Empty text only clicks the cell, which openFirstOfferOfCard uses to open an offer.
  type(text);
}

void Journey::gridDoubleClick(int row, int column, const QString& gridName) {
  nvtRecordGrid* g = grid(gridName);
  ASSERT_NE(g, nullptr) << "no grid in " << caption().toStdString();
  const QModelIndex index = g->model()->index(row, column);
  ASSERT_TRUE(index.isValid()) << "the grid has no cell " << row << "," << column;
  g->scrollTo(index);
  const QPoint at = g->visualRect(index).center();
  // A single click selects the cell before the double click, as a real mouse does.
  QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
  wait();
}

void Journey::tab(const QString& want) {
  QWidget* in = active();
  ASSERT_NE(in, nullptr) << "no window is active";
  QStringList offered;
  for (QTabWidget* tabs : in->findChildren<QTabWidget*>()) {
    if (!tabs->isVisible()) continue;
    for (int i = 0; i < tabs->count(); ++i) {
      if (!tabs->isTabVisible(i)) continue;
      offered << plain(tabs->tabText(i));
      // The list of offered tabs grows before the comparison, so a failure names every visible
      // tab.
      if (plain(tabs->tabText(i)).compare(plain(want), Qt::CaseInsensitive) != 0) continue;
      ASSERT_TRUE(tabs->isTabEnabled(i)) << "the tab " << want.toStdString() << " is disabled";
      QTabBar* bar = tabs->tabBar();
      QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
      wait();
      return;
    }
  }
  FAIL() << "no tab " << want.toStdString() << "; the window offers "
         << offered.join(QStringLiteral(", ")).toStdString();
}

void Journey::searchContact(const QString& name) {
  menu("Search", "Search Contact");
  ASSERT_NE(window(QStringLiteral("skund")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("Company name 1"), name);
  press(QStringLiteral("OK"));
}

void Journey::openFirstOfferOfCard(const QString& customer) {
  searchContact(customer);
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  tab(QStringLiteral("Offers"));
  wait(800);  // the page fills on the card's timer
  ASSERT_GE(rows(QStringLiteral("grd_5")), 1);
  // A click on the first cell of the Offers grid, with nothing typed, is what opens the offer
  // editor checked below.
  gridType(0, 0, {}, QStringLiteral("grd_5"));
  wait(50);
  ASSERT_NE(window(QStringLiteral("Tilbud")), nullptr) << visibleWindows().join(u'|').toStdString();
}

void Journey::closeWindow() {
  QWidget* w = active();
  ASSERT_NE(w, nullptr) << "no window is active";
  // A workspace child is closed through its sub-window frame, so the frame goes with it. A
  // separate window is closed itself.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    sub->close();
  else
    w->close();
  wait();
}

void Journey::wait(int ms) {
  QElapsedTimer t;
  t.start();
  // The do-while runs at least one pass even for 0 ms. processEvents alone does not deliver
  // deferred deletions, hence the extra sendPostedEvents on each pass.
  do {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  } while (t.elapsed() < ms);
}

// Queues the expected reply with the dialog service. A message box that no queued reply matches
// fails the journey.
void Journey::answer(Desktop::MsgResult result, const QString& textPart) { dialogs.expectMessageBox(result, textPart); }

// ---------------------------------------------------------------- what the user sees

QWidget* Journey::active() const {
  // A modal dialog wins, then the widget of the visible active sub-window, then any active
  // top-level window except the main one. The main window alone gives nullptr.
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (MDIForm1* main = MDIForm1::Existing())
    if (QMdiSubWindow* sub = main->mdiArea()->activeSubWindow(); sub && sub->isVisible() && shown(sub->widget()))
      return sub->widget();
  if (QWidget* w = QApplication::activeWindow(); w && w != MDIForm1::Existing()) return w;
  return nullptr;
}

QWidget* Journey::window(const QString& formName) const {
  // Sub-windows are searched before top-level windows, and the first visible widget whose object
  // name equals formName is returned.
  if (MDIForm1* main = MDIForm1::Existing())
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
      if (sub->isVisible() && shown(sub->widget()) && sub->widget()->objectName() == formName) return sub->widget();
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->objectName() == formName) return w;
  return nullptr;
}

QStringList Journey::visibleWindows() const {
  QStringList captions;
  MDIForm1* main = MDIForm1::Existing();
  if (main)
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList(QMdiArea::StackingOrder))
      if (sub->isVisible() && shown(sub->widget())) captions << sub->widget()->windowTitle();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Menus, popups, tooltips and the desktop are not counted as windows a user reads.
    if (w == main || !w->isVisible() || qobject_cast<QMenu*>(w)) continue;
    const Qt::WindowType type = w->windowType();
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop) continue;
    captions << w->windowTitle();
  }
  return captions;
}

QString Journey::caption() const {
  QWidget* w = active();
  return w ? w->windowTitle() : QString();
}

QStringList Journey::emptyFrames() const {
  QStringList frames;
  if (MDIForm1* main = MDIForm1::Existing())
    for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
      if (sub->isVisible() && !shown(sub->widget()))
        frames << (sub->widget() ? sub->widget()->objectName() : QStringLiteral("(no window)"));
  return frames;
}

QWidget* Journey::control(const QString& name, QWidget* in) const {
  if (!in) in = active();
  if (!in) return nullptr;
  if (auto* w = in->findChild<QWidget*>(name); w && w != in) return w;
  // By its label: the label's buddy, or the control the label is named for
  // ("lblTxe_4" names "txe_4", "lblText1_0" names "Text1_0").
  const QString want = plain(name);
  for (QLabel* label : in->findChildren<QLabel*>()) {
    if (!label->isVisible() || plain(label->text()).compare(want, Qt::CaseInsensitive) != 0) continue;
    if (label->buddy()) return label->buddy();
    // Tries the rest of the label's name as given, then with its first letter in lower case:
    // "lblTxe_4" tries "Txe_4", then "txe_4".
    QString forName = label->objectName();
    if (!forName.startsWith(QLatin1String("lbl"))) continue;
    forName.remove(0, 3);
    if (auto* w = in->findChild<QWidget*>(forName)) return w;
    if (!forName.isEmpty()) forName[0] = forName[0].toLower();
    if (auto* w = in->findChild<QWidget*>(forName)) return w;
  }
  return nullptr;
}

QString Journey::text(const QString& name) const {
  QWidget* w = control(name);
  // A placeholder rather than an empty string, so a failed comparison names the missing control.
  if (!w) return QStringLiteral("<no control %1>").arg(name);
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return t->toPlainText();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->toPlainText();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  // For a composite control, this reads its inner line edit, and otherwise its "text" property, or
  // "" when it has none.
  if (auto* inner = w->findChild<QLineEdit*>()) return inner->text();
  const QVariant v = w->property("text");
  return v.isValid() ? v.toString() : QString();
}

nvtRecordGrid* Journey::grid(const QString& name) const {
  // The active window's; a grid named is looked for in the other visible windows too.
  QList<QWidget*> windows{active()};
  // The active window comes first in the list, so its grid of that name wins. A null active window
  // is skipped in the loop.
  if (!name.isEmpty())
    if (MDIForm1* main = MDIForm1::Existing())
      for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
        if (sub->isVisible() && shown(sub->widget())) windows << sub->widget();
  for (QWidget* in : windows) {
    if (!in) continue;
    for (nvtRecordGrid* g : in->findChildren<nvtRecordGrid*>())
      if (g->isVisible() && (name.isEmpty() || g->objectName() == name)) return g;
  }
  return nullptr;
}

QString Journey::cell(int row, int column, const QString& gridName) const {
  nvtRecordGrid* g = grid(gridName);
  if (!g) return QStringLiteral("<no grid>");
  return g->model()->index(row, column).data(Qt::DisplayRole).toString();
}

int Journey::rows(const QString& gridName) const {
  nvtRecordGrid* g = grid(gridName);
  if (!g) return -1;
  int n = g->model()->rowCount();
  // A grid that allows adding shows one extra empty row: a model with 3 rows reports 2, and an
  // empty model reports 0.
  if (g->AllowAddNew() && n > 0) --n;  // the new row
  return n;
}

QStringList Journey::headings(const QString& gridName) const {
  QStringList titles;
  nvtRecordGrid* g = grid(gridName);
  if (!g) return titles;
  for (int c = 0; c < g->model()->columnCount(); ++c)
    if (!g->isColumnHidden(c)) titles << g->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
  return titles;
}

QStringList Journey::questions() const {
  QStringList texts;
  // Lists every text the dialog service was asked, whether or not an answer was queued for it.
  for (const auto& q : dialogs.asked()) texts << q.text;
  return texts;
}

// ---------------------------------------------------------------- the database

QString Journey::Database::value(const QString& sql) const {
  const auto rows = column(sql);
  // An empty result gives the null string, so a missing row compares like an empty value.
  return rows.isEmpty() ? QString() : rows.front();
}

QStringList Journey::Database::column(const QString& sql) const {
  QStringList values;
  // The database is opened for each query and closed after it, so no connection stays open between
  // the journey's steps. A row without columns adds "".
  auto base = Jet::Database::Open(path);
  const auto result = base->Select(sql);
  for (const auto& row : result.rows) values << (row.empty() ? QString() : row.front().toString());
  base->Close();
  return values;
}

void Journey::Database::execute(const QString& sql) const {
  // Opened and closed just like column(), so the change reaches the file before the program reads
  // it again.
  auto base = Jet::Database::Open(path);
  base->Execute(sql);
  base->Close();
}
