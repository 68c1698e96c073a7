/*
 * The program's main MDI window; one instance is reached through Instance() and Existing().
 * build() makes its menus and tool bar from MainMenu::Entries() and records rules that
 * UpdateMenuEnabling applies on each rights change. A triggered entry goes to perform(), which
 * dispatches by the action's kind to form calls, record forms, code lists or command(). Timer1
 * drives the phone reminder, armed by armAlarm and timed from the session's reset time. timTrans
 * rebuilds the language menu and retranslates every tagged window after a language change.
 * ServeHost hands the window to MainWindowHost and PhoneAlarm, and closeEvent saves the window's
 * place once before calling CloseDown.
 */
#include "MDIForm1.h"

#include "ActivitiesFace.h"
#include "AdminFace.h"
#include "Clock.h"
#include "DialogService.h"
#include "DocumentsFace.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JumpBlock.h"
#include "MainMenu.h"
#include "MainWindowHost.h"
#include "NvtLib.h"
#include "PhoneAlarm.h"
#include "RecordForm.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "Settings.h"
#include "TARGET.h"
#include "ToolbarIcons.h"
#include "frmConfig.h"
#include "logstart.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modMain.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Set by the constructor. QPointer clears itself when the window is deleted, so Instance() then
// makes a fresh one.
QPointer<MDIForm1> instance;
// The constructor reads both intervals, and armAlarm rereads the alarm interval each time it arms,
// so SetTimerIntervals also reaches later armings of an existing window.
int alarmIntervalMs = 64000;
int translationIntervalMs = 300;
// The number of language rows read by the last TranslationTick; when it is 0, the "system
// language" entry stays visible.
int languageCount = 0;
bool devPaint = false;

const QString kMainSection = QStringLiteral("Form\\MDIForm1");
const QString kWakeUpSection = QStringLiteral("Control\\MDIForm1\\mnuTool(4)");

bool sw(int n) { return modConfig::GetConfigSwitch(n); }

// A record form's protocol member, or "not available yet".
void recordCall(const QString& formName, const std::function<void(RecordForm&)>& call) {
  // Nothing happens when the form cannot be had. A form that is not a RecordForm is still shown,
  // just without the call.
  QWidget* form = FormCalls::Get(formName);
  if (!form) return;
  if (auto* record = dynamic_cast<RecordForm*>(form)) call(*record);
  modFormUtil::ShowFormSafe(form);
}

// A caption as a message names it: without its access key and trailing dots.
QString shownName(QString caption) {
  // A doubled "&&" is parked as \x01 while single access-key ampersands are removed, then restored
  // as one "&": "R&&D..." gives "R&D" and "Save &As..." gives "Save As".
  caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  caption.remove(QLatin1Char('&'));
  caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
  while (caption.endsWith(QLatin1Char('.'))) caption.chop(1);
  return caption.trimmed();
}

}  // namespace

void MDIForm1::SetTimerIntervals(int alarmMs, int translationMs) {
  alarmIntervalMs = alarmMs;
  translationIntervalMs = translationMs;
}

int MDIForm1::LanguageCount() { return MainMenu::LanguageCount(); }

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("MDIForm1"));
  modTranslateUtil::SetTag(this, QStringLiteral("Main.Caption"));
  setCentralWidget(area_);
  setWindowTitle(QStringLiteral("TheTavmir - Salgsstyring"));
  // The instance is recorded before build(), so code reached during building already finds the
  // window through Existing().
  instance = this;

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(alarmIntervalMs);
  connect(timer1_, &QTimer::timeout, this, [this] { AlarmTick(); });
  timTrans_ = new QTimer(this);
  timTrans_->setObjectName(QStringLiteral("timTrans"));
  timTrans_->setInterval(translationIntervalMs);
  connect(timTrans_, &QTimer::timeout, this, [this] { TranslationTick(); });

  build();
  resize(1000, 700);

  // Loading steps under one error location: restore the saved position, maximise unless another
  // state was saved, then apply the rights to the menus.
  ResumeNext(QStringLiteral("MDIForm1.MDIForm_Load"), [this] {
    modPersistenceUtil::RestoreFormPosition(this);
    // The default "2" means a user with no saved state starts maximised; closeEvent saves 2 or 0
    // in the same form.
    const int state =
        modPersistenceUtil::GetUserSetting(kMainSection, QStringLiteral("WindowState"), QStringLiteral("2")).toInt();
    if (state == 2) setWindowState(windowState() | Qt::WindowMaximized);
    QApplication::processEvents();
    UpdateMenuEnabling();
    setEnabled(true);
    Translator* translator = &NvtLib::translator();
    // A change of language or of its text recordset schedules one retranslation. Stopping first
    // folds a burst of changes into a single tick, and language 0 or no recordset schedules none.
    auto restart = [this, translator] {
      timTrans_->stop();
      if (translator->LanguageID() != 0 && translator->TextRecordset()) timTrans_->start();
    };
    connect(translator, &Translator::LanguageIDChanged, this, restart);
    connect(translator, &Translator::LanguageRSChanged, this, restart);
  });
  // The first tick always runs, so the language menu and captions are built once after start-up.
  timTrans_->start();
}

MDIForm1::~MDIForm1() = default;

MDIForm1& MDIForm1::Instance() {
  // The constructor stores the new window in instance, which is what makes this return work.
  if (!instance) new MDIForm1;
  return *instance;
}

MDIForm1* MDIForm1::Existing() { return instance; }

void MDIForm1::ServeHost() {
  class Host : public MainWindowHost {
   public:
    // Showing through the host creates the main window on first use.
    QWidget& Show() override {
      MDIForm1& main = Instance();
      main.show();
      return main;
    }
    // With no main window, following the session does nothing; otherwise the caption is refreshed
    // only on request and the menu rights every time.
    void FollowSession(bool caption) override {
      MDIForm1* main = Existing();
      if (!main) return;
      if (caption) main->setWindowTitle(MainWindowTitle(Session()));
      main->UpdateMenuEnabling();
    }
  };
  // The host object is static, so the pointer handed to Serve stays valid for the whole run.
  static Host served;
  MainWindowHost::Serve(&served);
  // The window the alarm opened re-arms the alarm when it closes.
  PhoneAlarm::Serve({[] { return Existing() && Existing()->WakeUpTimer(); },
                     [](bool on) {
                       if (MDIForm1* main = Existing()) main->SetWakeUpTimer(on);
                     }});
}

// ---------------------------------------------------------------- building

void MDIForm1::build() {
  using MainMenu::Kind;
  // The tool bar is built text-only so each button carries its caption; icons are set at the end
  // and the style switched to icons only.
  toolbar_ = addToolBar(QStringLiteral("Toolbar2"));
  toolbar_->setObjectName(QStringLiteral("Toolbar2"));
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  QHash<QString, QMenu*> menus;
  // Entries are processed in table order. An item or separator with a parent relies on an earlier
  // Menu entry having put that menu into the hash.
  for (const MainMenu::Entry& e : MainMenu::Entries()) {
    const QString name = QString::fromLatin1(e.name);
    const QString caption = QString::fromUtf8(e.caption);
    const QString key = QString::fromLatin1(e.key);
    // The window keeps pointers to these entries, in the rules, newEntries_ and the lambdas, so
    // the entry table must stay in place while the window lives.
    QMenu* parent = e.parent ? menus.value(QString::fromLatin1(e.parent)) : nullptr;
    QAction* a = nullptr;
    switch (e.kind) {
      case Kind::Menu: {
        QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
        m->setObjectName(name);
        a = m->menuAction();
        if (e.key) modTranslateUtil::SetTag(m, key);
        menus.insert(name, m);
        break;
      }
      case Kind::Item: {
        a = parent->addAction(caption);
        if (e.shortcut) a->setShortcut(QKeySequence(e.shortcut));
        a->setCheckable(e.checkable);
        // The File, Window and Help items report their errors; the others ignore them.
        QString where;
        // Only items directly under the top-level File, Window and Help menus get a location; for
        // example, the third action added to mnuFile gives "MDIForm1.mnuFile_Click(2)". Separators
        // count in that index.
        if (parent->parent() == menuBar() &&
            (parent->objectName() == QLatin1String("mnuFile") || parent->objectName() == QLatin1String("mnuWindow") ||
             parent->objectName() == QLatin1String("mnuHelp")))
          where = QStringLiteral("MDIForm1.%1_Click(%2)").arg(parent->objectName()).arg(parent->actions().size() - 1);
        // The caption is read when the item is triggered, so a translated caption is what later
        // messages name.
        connect(a, &QAction::triggered, this, [this, &e, a, where] {
          if (where.isEmpty())
            ResumeNext([&] { perform(e.action, a->text()); });
          else
            ResumeNext(where, [&] { perform(e.action, a->text()); });
        });
        // File > New items are recorded in menu order for the tool-bar drop-down and for
        // RepeatNew.
        if (parent->objectName() == QLatin1String("mnuFileNew")) newEntries_.push_back(&e);
        break;
      }
      case Kind::Separator:
        // A separator without a parent belongs to the tool bar.
        a = parent ? parent->addSeparator() : toolbar_->addSeparator();
        break;
      case Kind::Button:
        a = toolbar_->addAction(caption);
        // The tool tip keeps the caption; toolbarClick passes it as the caption of the action
        // performed.
        a->setData(caption);
        a->setToolTip(caption);
        connect(a, &QAction::triggered, this, [this, &e, a] { toolbarClick(e, a); });
        break;
    }
    a->setObjectName(name);
    if (e.key && e.kind != Kind::Separator) modTranslateUtil::SetTag(a, key);
    // Every button gets a rule, since UpdateMenuEnabling enables each one by log-on. A menu entry
    // gets a rule only when it has a show rule.
    if (e.kind == Kind::Button)
      buttonRules_.push_back({a, &e});
    else if (e.shown != MainMenu::Rule::None)
      menuRules_.push_back({a, &e});
  }

  // These entries are looked up by the names the entry table gives them; the wake-up reminder
  // starts checked until UpdateMenuEnabling reads the saved choice.
  wakeUp_ = findChild<QAction*>(QStringLiteral("mnuTool_4"));
  wakeUp_->setChecked(true);
  languageMenu_ = menus.value(QStringLiteral("mnuLanguage"));
  languageSystem_ = findChild<QAction*>(QStringLiteral("mnuLanguageSystem"));
  standardReports_ = menus.value(QStringLiteral("mnuStandardReports"));
  standardNone_ = findChild<QAction*>(QStringLiteral("mnuStandardReport_0"));
  customReports_ = menus.value(QStringLiteral("mnuCustomReports"));
  customNone_ = findChild<QAction*>(QStringLiteral("mnuCustomReport_0"));
  autoInsert_ = findChild<QAction*>(QStringLiteral("mnuDevAutoInsert"));
  devPaint_ = findChild<QAction*>(QStringLiteral("mnuDevPaint"));
  helpButton_ = findChild<QAction*>(QStringLiteral("Toolbar2_Help"));
  // The auto-insert check mark is refreshed each time the developer menu opens, since the
  // translator can change it elsewhere.
  connect(menus.value(QStringLiteral("mnuDev")), &QMenu::aboutToShow, this,
          [this] { autoInsert_->setChecked(NvtLib::translator().AutoInsert()); });
  QMenu* window = menus.value(QStringLiteral("mnuWindow"));
  QAction* listStart = findChild<QAction*>(QStringLiteral("mnuWindowSep_1"));
  // The window list is rebuilt every time the Window menu opens.
  connect(window, &QMenu::aboutToShow, this, [this, window, listStart] { listWindows(window, listStart); });

  // The New button's drop-down lists the File > New entries; a click on the button
  // repeats the entry chosen last.
  QAction* newButton = findChild<QAction*>(QStringLiteral("Toolbar2_New"));
  auto* drop = new QMenu(this);
  drop->setObjectName(QStringLiteral("Toolbar2_NewMenu"));
  // Drop-down entry i mirrors File > New action i and newEntries_[i], so the File > New menu must
  // hold only items for the indexes to match.
  const QList<QAction*> fileNew = menus.value(QStringLiteral("mnuFileNew"))->actions();
  for (int i = 0; i < fileNew.size(); ++i) {
    QAction* a = drop->addAction(fileNew[i]->text());
    a->setObjectName(QStringLiteral("Toolbar2_New_%1").arg(i));
    modTranslateUtil::SetTag(a, modTranslateUtil::Tag(fileNew[i]));
    // Shown when the File > New entry is: one rule for both.
    if (newEntries_[i]->shown != MainMenu::Rule::None) menuRules_.push_back({a, newEntries_[i]});
    connect(a, &QAction::triggered, this, [this, i] {
      // The chosen index is remembered for RepeatNew, the click on the New button itself.
      lastNew_ = i;
      newEntry(i);
    });
  }
  newButton->setMenu(drop);
  // With MenuButtonPopup, the button's main part triggers New and only its arrow opens the list.
  if (auto* tb = qobject_cast<QToolButton*>(toolbar_->widgetForAction(newButton)))
    tb->setPopupMode(QToolButton::MenuButtonPopup);

  for (const QString& image : ToolbarIcons::Images())
    if (QAction* a = findChild<QAction*>(QStringLiteral("Toolbar2_") + image)) a->setIcon(ToolbarIcons::Icon(image));
  // Icons are set by image name; a button without a matching image keeps its caption as text.
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void MDIForm1::listWindows(QMenu* window, QAction* listStart) {
  const QList<QAction*> actions = window->actions();
  // Everything after the list-start separator is the previous showing's list and is removed first.
  for (qsizetype i = actions.indexOf(listStart) + 1; i < actions.size(); ++i) {
    window->removeAction(actions[i]);
    actions[i]->deleteLater();
  }
  int n = 0;
  for (QMdiSubWindow* w : area_->subWindowList()) {
    // Hidden sub-windows are left out of the list and do not take a number.
    if (!w->isVisible()) continue;
    // "&" in a caption is a character of the caption, not an access key.
    QString caption = w->windowTitle();
    // Doubling keeps a caption like "A&B" showing as "A&B" instead of underlining the B.
    caption.replace(u'&', QStringLiteral("&&"));
    // Visible windows are numbered from 1, and each number is the entry's access key: "&1
    // Customers", "&2 Offers".
    QAction* a = window->addAction(QStringLiteral("&%1 %2").arg(++n).arg(caption));
    a->setCheckable(true);
    a->setChecked(w == area_->activeSubWindow());
    connect(a, &QAction::triggered, this, [this, w] { area_->setActiveSubWindow(w); });
  }
  // The separator shows only when at least one window is listed.
  listStart->setVisible(n > 0);
}

// ---------------------------------------------------------------- actions

void MDIForm1::perform(const MainMenu::Action& action, const QString& caption) {
  using MainMenu::Does;
  const QString form = QString::fromLatin1(action.form);
  // A window that is not built yet is named as the user chose it.
  if (const char* window = MainMenu::WindowOf(action);
      window && !FormRegistry::IsAvailable(QString::fromLatin1(window))) {
    FormCalls::NotAvailable(QString::fromLatin1(window), shownName(caption));
    return;
  }
  switch (action.does) {
    case Does::Nothing:
      break;
    case Does::Open:
      FormCalls::Open(form);
      break;
    case Does::Call:
      FormCalls::Call(form, action.member);
      break;
    case Does::CallNumber:
      // CallNumber is Call with the action's number passed as the single argument.
      FormCalls::Call(form, action.member, {action.n});
      break;
    case Does::RecordNew:
      // The record-form calls go through recordCall, so an unloaded form does nothing and a form
      // of another class is only shown.
      recordCall(form, [](RecordForm& f) { f.DisplayNew(nullptr); });
      break;
    case Does::RecordAddNew:
      recordCall(form, [](RecordForm& f) { f.DisplayAddNew(Vb::Variant::null()); });
      break;
    case Does::List1:
      DisplayTavmirList(action.n);
      break;
    case Does::List2:
      DisplayTavmir2List(action.n);
      break;
    case Does::NotAvailable:
      FormCalls::NotAvailable(form, shownName(caption));
      break;
    case Does::Command:
      command(action.command, action.n);
      break;
  }
}

void MDIForm1::command(MainMenu::Command c, int n) {
  using MainMenu::Command;
  switch (c) {
    case Command::None:
      break;
    case Command::NewActivity:
      // The new activity's type is the entry's number.
      Areas::Activities().AddNew({.type = n});
      break;
    case Command::NewCase:
      Areas::Activities().NewCase(CustomerNo(), QString(), QString());
      break;
    case Command::LogOn:
      logOnAs(n);
      break;
    case Command::Settings:
      // Settings open for administrators, or for anyone when restricted server access is off.
      if (Rights::Require(Rights::Administrator() || !sw(tcfgRestrictedServerAccess), QStringLiteral("Settings")))
        Settings::Display(false);
      break;
    case Command::LogOff:
      LogOff();
      break;
    case Command::Exit:
      close();
      break;
    case Command::CaseJournal:
      Areas::Activities().CaseJournal();
      break;
    case Command::PhonePopup:
      ShowPhonePopup();
      break;
    case Command::Today:
      Areas::Activities().ShowToday(UserNo(Session().CurrentUserNo), false);
      break;
    case Command::OfferJournal:
      Areas::Sales().OfferJournal();
      break;
    case Command::Currencies:
      DisplayStandardList2(0);
      break;
    case Command::Configuration:
      frmConfig::Display();
      break;
    case Command::AutoInsert: {
      Translator& t = NvtLib::translator();
      t.SetAutoInsert(!t.AutoInsert());
      autoInsert_->setChecked(t.AutoInsert());
      // Turning auto-insert on starts a retranslation round.
      if (t.AutoInsert()) timTrans_->start();
      break;
    }
    case Command::SpecifyHobrim:
      specifyHobrim();
      break;
    case Command::ActivityHistory:
      showActivityHistory();
      break;
    case Command::DevPaint:
      devPaint = !devPaint;
      devPaint_->setChecked(devPaint);
      break;
    case Command::ScreenSize: {
      static constexpr std::pair<int, int> sizes[] = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}};
      // Numbers outside the four sizes are ignored.
      if (n < 0 || n >= 4) break;
      // The window state is reset first, so a maximised window can take the chosen size.
      setWindowState(Qt::WindowNoState);
      resize(sizes[n].first, sizes[n].second);
      break;
    }
    case Command::WakeUp:
      // Reads the check mark the user just toggled and saves it, as opposed to armAlarm, which
      // does not save.
      SetWakeUpTimer(wakeUp_->isChecked());
      break;
    case Command::LanguageSystem:
      NvtLib::translator().SetLanguageID(-1);
      break;
    case Command::MinimizeAll:
      for (QMdiSubWindow* w : area_->subWindowList()) w->showMinimized();
      break;
    case Command::RestoreAll:
      for (QMdiSubWindow* w : area_->subWindowList()) w->showNormal();
      break;
    case Command::CloseAll:
      // Closing all windows spares the jump block.
      unloadChildren(true);
      break;
    case Command::Cascade:
      area_->cascadeSubWindows();
      break;
    case Command::ArrangeIcons: {
      // Minimised windows are laid left to right along the bottom of the area, in sub-window list
      // order; other windows are not moved.
      int x = 0;
      for (QMdiSubWindow* w : area_->subWindowList()) {
        if (!w->isMinimized()) continue;
        w->move(x, area_->viewport()->height() - w->height());
        x += w->width();
      }
      break;
    }
    case Command::HelpContents:
      TARGET::ShowHelpContents();
      break;
    case Command::RepeatNew:
      newEntry(lastNew_);
      break;
    case Command::Templates:
      DisplayTemplates(n);
      break;
  }
}

void MDIForm1::specifyHobrim() {
  Translator& t = NvtLib::translator();
  // The database name shows empty when the translator has no database.
  const QString current = t.Database() ? t.Database()->Name() : QString();
  const QString proposal = modPersistenceUtil::GetUserSetting(QStringLiteral("DPATH"), QStringLiteral("Hobrim"),
                                                              modMain::ProgramFolder() + QStringLiteral("hobrim.mdb"));
  const QString answer =
      Desktop::Dialogs().inputBox(QStringLiteral("Current Hobrim: '") + current + QStringLiteral("'\r\nNew Hobrim:"),
                                  QString::fromLatin1(modTranslateUtil::kMessageTitle), proposal);
  // The path is saved only when the language database opens; a cancelled or empty answer changes
  // nothing.
  if (!answer.isEmpty() && modMain::OpenLanguageDatabase(answer))
    modPersistenceUtil::SaveUserSetting(QStringLiteral("DPATH"), QStringLiteral("Hobrim"), answer);
}

// The history view of the activity whose number the developer types; nothing for no number.
void MDIForm1::showActivityHistory() {
  const QString answer = Desktop::Dialogs().inputBox(
      modTranslateUtil::GetText(QStringLiteral("Menu.AskActivityNumber"), QStringLiteral("Activity number:")),
      QString::fromLatin1(modTranslateUtil::kMessageTitle), QString());
  bool whole = false;
  // Only a whole number above zero opens the history: "12" does, while "12a", "0" and "-3" do
  // nothing.
  const int taskNo = answer.trimmed().toInt(&whole);
  if (whole && taskNo > 0) Areas::Activities().ShowActivityHistory(ActivityId(taskNo));
}

void MDIForm1::newEntry(int index) {
  // An out-of-range index, such as a RepeatNew before any entry was chosen when lastNew_ is out of
  // range, does nothing.
  if (index < 0 || index >= static_cast<int>(newEntries_.size())) return;
  QAction* entry = findChild<QAction*>(QString::fromLatin1(newEntries_[index]->name));
  // The caption passed on is that of the File > New item, so the message names the menu entry.
  ResumeNext([&] { perform(newEntries_[index]->action, entry ? entry->text() : QString()); });
}

void MDIForm1::toolbarClick(const MainMenu::Entry& button, const QAction* clicked) {
  // New repeats a File > New entry, which is not tool-bar work of its own.
  if (button.action.command == MainMenu::Command::RepeatNew) {
    // RepeatNew goes straight to perform, outside the tool bar's work scope.
    perform(button.action, {});
    return;
  }
  NvtLib::WorkScope work(QStringLiteral("ToolBar Click"));
  // A button with a repeats name borrows the action of the entry of that name.
  const MainMenu::Entry* repeated = button.repeats ? MainMenu::Find(button.repeats) : nullptr;
  const MainMenu::Action& action = repeated ? repeated->action : button.action;
  ResumeNext([&] {
    // A button with no action reports only to developers; ordinary users see nothing.
    if (action.does != MainMenu::Does::Nothing)
      perform(action, clicked->toolTip());
    else if (Rights::Developer())
      modTavmirLog::ReportError(QStringLiteral("No toolbar function for '") +
                                QString::fromLatin1(button.caption).toLower() + QLatin1Char('\''));
  });
}

// ---------------------------------------------------------------- rights

void MDIForm1::UpdateMenuEnabling() {
  // The log-on state is read once, so every step below works from the same value.
  const bool loggedOn = Rights::LoggedOn();
  ResumeNext([this] {
    // The alarm stops here and is re-armed only at the end, so a logged-off window has no
    // reminder.
    timer1_->stop();
    toolbar_->setEnabled(false);
  });
  // Each menu rule is a separate ResumeNext call, so each entry's visibility is set on its own.
  for (const Rule& r : menuRules_) ResumeNext([&r] { r.action->setVisible(MainMenu::IsShown(r.entry->shown)); });
  ResumeNext([this, loggedOn] {
    findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()->setEnabled(loggedOn);
    findChild<QMenu*>(QStringLiteral("mnuHelp"))->menuAction()->setEnabled(loggedOn);
    findChild<QAction*>(QStringLiteral("mnuSettings"))
        ->setEnabled(Rights::Administrator() || !sw(tcfgRestrictedServerAccess));
  });
  // Until the report menus are filled they show nothing.
  if (!loggedOn) {
    // Report menus stay hidden until UpdateReportMenus fills them, which happens only when logged
    // on.
    standardReports_->menuAction()->setVisible(false);
    customReports_->menuAction()->setVisible(false);
  }
  // The ordinary-user test is read once for all the buttons.
  const bool ordinary = Rights::OrdinaryUser();
  for (const Rule& r : buttonRules_)
    ResumeNext([&r, ordinary, loggedOn, this] {
      // An ordinary user gets the buttons their rules show; anyone else sees only the Help button.
      // The buttons are enabled only while someone is logged on.
      r.action->setVisible(ordinary ? MainMenu::IsShown(r.entry->shown) : r.action == helpButton_);
      r.action->setEnabled(loggedOn);
    });
  ResumeNext([this, loggedOn] { toolbar_->setEnabled(loggedOn); });
  // When logged off, the report menus and the alarm are skipped.
  if (!loggedOn) return;
  ResumeNext([this] { UpdateReportMenus(); });
  ResumeNext([this, ordinary] {
    const QString value =
        modPersistenceUtil::GetUserSetting(kWakeUpSection, QStringLiteral("Checked"), QStringLiteral("True"));
    // "True" in any case, "1" and "-1" count as on; the default "True" arms a user with no saved
    // choice.
    const bool checked = value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 ||
                         value == QLatin1String("1") || value == QLatin1String("-1");
    // The reminder is armed only for ordinary users who have it switched on.
    armAlarm(ordinary && checked);
  });
}

void MDIForm1::fillReportMenu(QMenu* m, QAction* none, bool standard) {
  const QList<QAction*> old = m->actions();
  // All actions except the placeholder are removed, working from the end of the list.
  for (qsizetype i = old.size() - 1; i >= 0; --i) {
    if (old[i] == none) continue;
    m->removeAction(old[i]);
    old[i]->deleteLater();
  }
  none->setVisible(true);
  const std::vector<ReportsFace::MenuReport> reports = Areas::Reports().MenuReports(standard);
  for (const ReportsFace::MenuReport& r : reports) {
    QAction* a = m->addAction(standard ? r.name + QStringLiteral(" - ") + r.fileName : r.name);
    // The object name drops the menu name's last letter and adds the report number:
    // "mnuStandardReports" with report 5 gives "mnuStandardReport_5", in the placeholder's "_0"
    // pattern.
    a->setObjectName(m->objectName().chopped(1) + QStringLiteral("_%1").arg(r.number));
    // The report number is captured by value, because the report list is gone by the time the
    // entry is triggered.
    connect(a, &QAction::triggered, this, [n = r.number, a] {
      ResumeNext([&] { Areas::Reports().DisplayStandardReport(n, QString(), a->text()); });
    });
  }
  // With no reports the whole submenu is hidden, with its placeholder visible inside it.
  none->setVisible(reports.empty());
  m->menuAction()->setVisible(!reports.empty());
}

void MDIForm1::UpdateReportMenus() {
  // The standard reports menu is filled only for developers and is hidden for everyone else.
  if (Rights::Developer())
    fillReportMenu(standardReports_, standardNone_, true);
  else
    standardReports_->menuAction()->setVisible(false);
  // The custom menu is refilled only for ordinary users; for others it keeps its previous state.
  if (!Rights::OrdinaryUser()) return;
  fillReportMenu(customReports_, customNone_, false);
}

// ---------------------------------------------------------------- code lists

// Each code list has a window of its own, keyed by its number; asking for an
// open list again brings its window to the front.
void MDIForm1::DisplayTavmirList(int n) {
  ResumeNext([n] { Areas::Admin().ShowCodeList(n); });
}

void MDIForm1::DisplayTavmir2List(int n) {
  ResumeNext(QStringLiteral("MDIForm1.DisplayTavmir2List(%1)").arg(n), [n] { Areas::Admin().ShowCodeList2(n); });
}

// The currency list opens a new window at each call.
void MDIForm1::DisplayStandardList2(int n) {
  // Only list 0, the currencies, is handled; any other number does nothing.
  if (n != 0) return;
  ResumeNext(QStringLiteral("MDIForm1.DisplayStandardList(%1)").arg(n), [] { Areas::Admin().ShowCurrencies(); });
}

// Each template register has a window of its own, keyed by its kind; asking for an
// open one again brings its window to the front.
void MDIForm1::DisplayTemplates(int kind) {
  ResumeNext(QStringLiteral("MDIForm1.DisplayTemplates(%1)").arg(kind),
             [kind] { Areas::Documents().ShowTemplates(kind); });
}

// ---------------------------------------------------------------- alarm

bool MDIForm1::WakeUpTimer() const { return wakeUp_->isChecked(); }

void MDIForm1::SetWakeUpTimer(bool on) {
  // The reminder is armed first, then the choice is saved under the wake-up key.
  armAlarm(on);
  ResumeNext([on] {
    modPersistenceUtil::SaveUserSetting(kWakeUpSection, QStringLiteral("Checked"), QStringLiteral("True"),
                                        on ? QStringLiteral("True") : QStringLiteral("False"));
  });
}

void MDIForm1::armAlarm(bool on) {
  // Stopping before starting lets re-arming reset the timer's count without running two schedules.
  timer1_->stop();
  wakeUp_->setChecked(on);
  // The alarm interval is read at each arming.
  if (on) timer1_->start(alarmIntervalMs);
  // The arming time is kept as seconds since midnight, so 13:30:15 is stored as 48615.
  Session().AlarmResetTime = Desktop::appClock().now().time().msecsSinceStartOfDay() / 1000;
}

QDateTime MDIForm1::AlarmArmedAt() const {
  const QDateTime now = Desktop::appClock().now();
  // The stored seconds are placed on today's date.
  QDateTime armed(now.date(), QTime(0, 0).addSecs(Session().AlarmResetTime));
  // A time of day after now means the arming was yesterday: armed at 23:50 and checked at 00:10
  // gives yesterday 23:50.
  if (armed > now) armed = armed.addDays(-1);
  return armed;
}

void MDIForm1::AlarmTick() {
  ResumeNext([this] {
    const QDateTime now = Desktop::appClock().now();
    // Ticks do nothing until UserPopupInterval minutes have passed since arming; with 15 minutes
    // and arming at 9:00, ticks before 9:15 return here.
    if (now <= AlarmArmedAt().addSecs(60LL * Session().UserPopupInterval)) return;
    // The popup opens only when the user has a phone task due now.
    if (Areas::Activities().HasDuePhoneTask(UserNo(Session().CurrentUserNo), now)) ShowPhonePopup();
  });
}

void MDIForm1::ShowPhonePopup() {
  timer1_->stop();
  ResumeNext([this] {
    // While a modal dialog is open, the reminder is switched off instead of opening a window over
    // the dialog; a message tells the user.
    if (QApplication::activeModalWidget()) {
      // The reminder stays off until the user switches it on again; the saved choice stays.
      wakeUp_->setChecked(false);
      // The message is shown with style code 16.
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.241"), 16);
      return;
    }
    // The today view opens for the current user with true as its second argument, as opposed to
    // the plain Today command.
    Areas::Activities().ShowToday(UserNo(Session().CurrentUserNo), true);
  });
}

// ---------------------------------------------------------------- language

void MDIForm1::chooseLanguage(int languageId) {
  ResumeNext([languageId] {
    Translator& t = NvtLib::translator();
    t.SetLanguageID(languageId);
    // Saves the language the translator ended up with, with the default language as the setting's
    // fallback.
    modPersistenceUtil::SaveUserSetting(QStringLiteral("DPATH"), QStringLiteral("Language"),
                                        QString::number(modTranslateUtil::GetDefaultLanguage()),
                                        QString::number(t.LanguageID()));
  });
}

void MDIForm1::TranslationTick() {
  // The timer works as a one-shot: each start brings exactly one round.
  timTrans_->stop();
  NvtLib::WorkScope work(QStringLiteral("Translate Tavmir"));
  ResumeNext([this] {
    // Every language entry except "system language" is removed, so the menu is rebuilt from the
    // database each round.
    languageSystem_->setVisible(true);
    for (QAction* a : languageMenu_->actions())
      if (a != languageSystem_) {
        languageMenu_->removeAction(a);
        a->deleteLater();
      }
  });
  ResumeNext([] { modTranslateUtil::LoadNewRecordMarker(); });
  ResumeNext([this] {
    Translator& t = NvtLib::translator();
    if (!t.Database()) return;
    // Reads the language rows of the text table as a snapshot; without a database or recordset,
    // the round stops here.
    auto rs = t.Database()->OpenRecordset(QStringLiteral("Select text.* from [Text] where Id like 'LANGUAGE'"),
                                          Jet::dbOpenSnapshot);
    if (!rs) return;
    // The counters are reset before counting, so a read that fails partway leaves the count of the
    // rows already added.
    languageCount = 0;
    MainMenu::SetLanguageCount(0);
    // A failing row ends the loop quietly; the entries added so far stay in the menu.
    try {
      while (!rs->EOF()) {
        MainMenu::SetLanguageCount(++languageCount);
        const int ix = rs->Fields(QStringLiteral("IX")).Value().toInt();
        QAction* a = languageMenu_->addAction(rs->Fields(QStringLiteral("Text")).Value().toString());
        a->setObjectName(QStringLiteral("mnuLanguage_%1").arg(ix));
        a->setCheckable(true);
        // The entry of the current language is checked.
        a->setChecked(ix == t.LanguageID());
        // Choosing an entry sets and saves that language, which restarts this timer through the
        // translator's signal.
        connect(a, &QAction::triggered, this, [this, ix] { chooseLanguage(ix); });
        rs->MoveNext();
      }
    } catch (...) {
    }
    ResumeNext([this] {
      bool admin = false;
      try {
        admin = NvtLib::globalContext().CurrentUser().IsAdministrator();
      } catch (...) {
      }
      // The "system language" entry shows when no languages were found or the user is an
      // administrator; if the user cannot be read, the user counts as not an administrator.
      languageSystem_->setVisible(languageCount == 0 || admin);
    });
    // The language menu shows only with at least one language and someone logged on.
    languageMenu_->menuAction()->setVisible(languageCount > 0 && Rights::LoggedOn());
    ResumeNext([this, &t] {
      modTranslateUtil::TranslateForm(this);
      modTranslateUtil::LanguageChanged(t.LanguageID());
    });
    ResumeNext([this] {
      SessionState& s = Session();
      // The place caption follows the log-on mode; mode 3 takes the command line's title, and
      // other modes keep the caption as it was.
      switch (s.LogonMode) {
        case 0:
          s.PlaceCaption = QStringLiteral("TheTavmir Logon");
          break;
        case 1:
          s.PlaceCaption =
              QStringLiteral("TheTavmir on ") + modTranslateUtil::GetBuiltinText(QStringLiteral("NTTEXT8"));
          break;
        case 2:
          s.PlaceCaption =
              QStringLiteral("TheTavmir on ") + modTranslateUtil::GetBuiltinText(QStringLiteral("NTTEXT9"));
          break;
        case 3:
          s.PlaceCaption = s.CmdLineTitle;
          break;
        default:
          break;
      }
      setWindowTitle(MainWindowTitle(s));
    });
    // Each window is retranslated, and its position captions rewritten, in its own ResumeNext call
    // under its own work name.
    for (QWidget* form : programWindows())
      ResumeNext([&] {
        NvtLib::WorkScope translating(QStringLiteral("Translate ") + form->objectName());
        modTranslateUtil::TranslateForm(form);
        modStdDataCtl::RewritePositionCaptions(form);
      });
  });
}

namespace {

// Whether the widget or one of its children carries a text key.
bool hasTags(const QWidget* window) {
  // A tag on the window itself or on any descendant makes the window worth translating.
  if (!modTranslateUtil::Tag(window).isEmpty()) return true;
  for (const QObject* child : window->findChildren<QObject*>())
    if (!modTranslateUtil::Tag(child).isEmpty()) return true;
  return false;
}

}  // namespace

QList<QWidget*> MDIForm1::programWindows() const {
  QList<QWidget*> windows;
  const auto add = [&](QWidget* w) {
    // The main window is left out because it was translated above. Duplicates from the three
    // sources and windows without any tag are skipped.
    if (w && w != this && !windows.contains(w) && hasTags(w)) windows << w;
  };
  for (QWidget* form : FormRegistry::LoadedForms()) add(form);
  for (QMdiSubWindow* sub : area_->subWindowList()) add(sub->widget());
  for (QWidget* w : QApplication::topLevelWidgets()) {
    // Menus, tool tips and the like are parts of their window, not windows.
    const Qt::WindowType type = w->windowType();
    // Pop-ups, tool tips, the desktop and menus are not translated as windows of their own.
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::Desktop || qobject_cast<QMenu*>(w)) continue;
    add(w);
  }
  return windows;
}

// ---------------------------------------------------------------- log-off and close

void MDIForm1::unloadChildren(bool keepJumpBlock) {
  for (QMdiSubWindow* w : area_->subWindowList()) {
    // The jump block is spared only when asked; log-on closes it too.
    if (keepJumpBlock && w->widget() && w->widget()->objectName() == QLatin1String("JumpBlock")) continue;
    ResumeNext([w] { w->close(); });
  }
  // Lets the events from the closes run before the caller goes on, so log-on starts with the
  // children gone.
  QApplication::processEvents();
}

void MDIForm1::logOnAs(int mode) {
  try {
    // Log-on as another mode closes every child, the jump block included, and then runs the
    // log-on.
    unloadChildren(false);
    logstart::Logon(mode);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("MDIForm1.mnuFile_Click(Logon)"), e);
  }
}

void MDIForm1::LogOff() {
  try {
    // Log-off closes every sub-window and logs on again in the session's current mode.
    area_->closeAllSubWindows();
    QApplication::processEvents();
    // Errors from log-on are reported under LogOff's name and leave the window open.
    logstart::Logon(Session().LogonMode);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("MDIForm1.LogOff"), e);
  }
}

void MDIForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Each time the window becomes active with someone logged on, the jump block is reloaded,
  // because log-on unloaded it.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && Rights::LoggedOn())
    ResumeNext([] { JumpBlock::AsumeLoaded(); });
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  ResumeNext([this] {
    // The start-up form, when loaded, is re-centred after every resize of the main window.
    if (QWidget* up = FormRegistry::Loaded(QStringLiteral("upstart"))) modFormUtil::CenterForm(up);
  });
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  // The close is always accepted; closing_ makes the shutdown steps run once even if closing is
  // asked again.
  event->accept();
  if (closing_) return;
  closing_ = true;
  ResumeNext([] { QApplication::setOverrideCursor(Qt::BusyCursor); });
  ResumeNext([] {
    if (Session().CurrentUserNo != 0) modTavmirLog::WriteLog(QStringLiteral("Logout: ") + Session().LogUserId);
  });
  ResumeNext([this] { timer1_->stop(); });
  ResumeNext([this] {
    modPersistenceUtil::SaveFormPosition(this);
    // The state is saved only when not minimised, as 2 for maximised and 0 otherwise, the values
    // the constructor reads back.
    if (!isMinimized())
      modPersistenceUtil::SaveUserSetting(kMainSection, QStringLiteral("WindowState"),
                                          QString::number(isMaximized() ? 2 : 0));
  });
  ResumeNext([] { QApplication::restoreOverrideCursor(); });
  // CloseDown runs after the position and state are saved.
  modMain::CloseDown();
}
