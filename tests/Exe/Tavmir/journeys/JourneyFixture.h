#pragma once
// A user's journey through the whole program: the program starts in this process
// on a copy of the demo data (the same script `scripts/run` fills its demo folder
// from), the user logs on through the logon window by typing his id and password,
// and then works as he would: picks menu entries by their texts, types into the
// controls and the grid cells that have the focus, presses buttons and closes
// windows through their frames. What he sees (the visible windows, their
// captions, the texts of the controls) and what the database holds afterwards are
// there to be asserted.
//
//     menu("Search", "Search Customers/Prospects");
//     typeInto("Company Name 1", "Havblik*");
//     press("OK");
//     EXPECT_EQ(caption(), "Search Result - Customers/Prospects");
//     EXPECT_EQ(db.value("SELECT COUNT(*) FROM kunder"), "320");
//
// Every message box goes through the scripted dialog service: a question the
// journey does not expect (answer()) fails it.
#include "DialogService.h"
#include "KnownBroken.h"
#include "ProtectedStorage.h"
#include "SessionFixture.h"
#include "SettingsStore.h"

#include <QKeySequence>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QMdiSubWindow;
class nvtRecordGrid;

class Journey : public SessionFixture {
 protected:
  bool startLoggedOn() const override { return false; }
  void SetUp() override;
  void TearDown() override;

  // The user the journey logs on as (the demo's administrator unless a journey says otherwise).
  virtual QString userId() const { return QStringLiteral("DEMO"); }
  virtual QString password() const { return QStringLiteral("TAVMIR"); }
  // The language the program starts in (1 English, 2 Danish, 3 Swedish, 4 German).
  virtual int language() const { return 1; }
  // Changes the journey's copy of the demo data before the logon (nothing by default).
  virtual void beforeLogOn() {}

  // ---- what the user does

  // Picks a menu entry by the texts of the menus down to it ("&" and a trailing "..."
  // need not be given; a text that no entry has exactly may be a part of one entry's
  // text). Fails when an entry is missing, hidden or disabled.
  template <typename... Texts>
  void menu(const Texts&... path) {
    menuPath(QStringList{QString(path)...});
  }
  void menuPath(const QStringList& path);
  // Presses a key (with modifiers) in the widget that has the focus.
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Types the text, key by key, into whatever widget has the focus (an editor that
  // the first key opens takes the others).
  void type(const QString& text);
  // Clicks into a control of the active window (its object name, or the text of its
  // label), selects what it holds and types the text over it.
  void typeInto(const QString& control, const QString& text);
  // Clicks a button of the active window (its text without "&", or its object name).
  void press(const QString& button);
  // Clicks a cell of the active window's grid (the first visible one, or the named
  // one) and types the text into it; the row after the last is the new row.
  void gridType(int row, int column, const QString& text, const QString& grid = {});
  // Double-clicks a cell of the active window's grid.
  void gridDoubleClick(int row, int column, const QString& grid = {});
  // Clicks the tab of that text on the active window's tab bar.
  void tab(const QString& text);
  // Search > Search Contact with the name typed in "Company name 1" and OK: the
  // card of the one customer found, or the result list of several.
  void searchContact(const QString& name);
  // The card of the customer of that name (searchContact), its Offers page, and the first
  // offer listed there opened in the offer editor.
  void openFirstOfferOfCard(const QString& customer);
  // Closes the active window through its frame (the workspace's sub-window close).
  void closeWindow();
  // Lets the program run its timers and posted events for a while.
  void wait(int ms = 50);

  // The next message box, whose text contains `textPart`, answers `answer`.
  void answer(Desktop::MsgResult answer, const QString& textPart = {});

  // ---- what the user sees

  // The active window of the workspace (or the active top-level window).
  QWidget* active() const;
  // The visible window of that form name (object name), in the workspace or on its own.
  QWidget* window(const QString& formName) const;
  // The captions of the visible windows in the workspace, then of the visible top-level
  // windows other than the main window, in the order they stand.
  QStringList visibleWindows() const;
  // The active window's caption.
  QString caption() const;
  // The sub-windows of the workspace that show a frame with no visible window in it.
  QStringList emptyFrames() const;
  // A control of the active window by object name or label text (nullptr when none).
  QWidget* control(const QString& nameOrLabel, QWidget* in = nullptr) const;
  // What a control shows: a line edit's or combo's text, a button's or label's text.
  QString text(const QString& nameOrLabel) const;
  // The active window's grid (the first visible one, or the named one).
  nvtRecordGrid* grid(const QString& name = {}) const;
  // What a grid cell shows.
  QString cell(int row, int column, const QString& gridName = {}) const;
  // The number of rows a grid shows (without the new row).
  int rows(const QString& gridName = {}) const;
  // The column headings a grid shows.
  QStringList headings(const QString& gridName = {}) const;
  // The questions the dialog service was asked, their texts.
  QStringList questions() const;

  // ---- what the database holds (through the engine, on the data folder's target.mdb)
  struct Database {
    QString path;
    // The first column of the first row ("" when there is none).
    QString value(const QString& sql) const;
    // Every row's first column.
    QStringList column(const QString& sql) const;
    void execute(const QString& sql) const;
  } db;

  Desktop::MemorySettingsStore settings;
  MemoryProtectedStorage secrets;

 private:
  void logOnThroughTheWindow();
  QAbstractButton* button(const QString& textOrName) const;

  std::unique_ptr<Desktop::ScopedSettings> settingsScope_;
};

// Stops the journey when a fault that a mend on its way still blocks is listed in
// KnownBroken.h (TAVMIR_JOURNEYS_UNSKIP=1 walks on and shows the failure).
#define UNTIL_MENDED(fault) \
  if (const char* why = KnownBroken::Reason(fault); why != nullptr) GTEST_SKIP() << "until " << why << " is mended"
