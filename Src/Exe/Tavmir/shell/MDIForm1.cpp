#include "MDIForm1.h"

#include "Clock.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JumpBlock.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "Rights.h"
#include "SessionState.h"
#include "Settings.h"
#include "TARGET.h"
#include "frmConfig.h"
#include "logstart.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGroupwareIntegration.h"
#include "modMain.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modTavmirLog.h"
#include "modTeams.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

QPointer<MDIForm1> instance;
int alarmIntervalMs = 64000;
int translationIntervalMs = 300;
int languageCount = 0;
bool devPaint = false;

const QString kMainSection = QStringLiteral("Form\\MDIForm1");
const QString kWakeUpSection = QStringLiteral("Control\\MDIForm1\\mnuTool(4)");

bool sw(int n) { return modConfig::GetConfigSwitch(n); }

// Runs a menu or tool-bar action; errors are ignored, or reported under `where` when given.
void guarded(const std::function<void()>& action, const QString& where = {}) {
  try {
    action();
  } catch (const std::exception& e) {
    if (!where.isEmpty()) modTavmirLog::ReportError(where, e);
  } catch (...) {
  }
}

// A record form's protocol member, or "not available yet".
void recordCall(const QString& formName, const std::function<void(RecordForm&)>& call) {
  QWidget* form = FormCalls::Get(formName);
  if (!form) return;
  if (auto* record = dynamic_cast<RecordForm*>(form)) call(*record);
  modFormUtil::ShowFormSafe(form);
}

QVariant null() { return QVariant(); }

// A set on the main database whose failure is the caller's to ignore (no message).
std::shared_ptr<Jet::Recordset> openQuietly(const QString& sql, int type) {
  const auto& db = NvtLib::databaseContext().Database();
  if (!db) return nullptr;
  return db->OpenRecordset(sql, type);
}

}  // namespace

void MDIForm1::SetTimerIntervals(int alarmMs, int translationMs) {
  alarmIntervalMs = alarmMs;
  translationIntervalMs = translationMs;
}

int MDIForm1::LanguageCount() { return languageCount; }

MDIForm1::MDIForm1(QWidget* parent) : QMainWindow(parent), area_(new QMdiArea(this)) {
  setObjectName(QStringLiteral("MDIForm1"));
  modTranslateUtil::SetTag(this, QStringLiteral("Main.Caption"));
  setCentralWidget(area_);
  setWindowTitle(QStringLiteral("TheTavmir - Salgsstyring"));
  instance = this;

  timer1_ = new QTimer(this);
  timer1_->setObjectName(QStringLiteral("Timer1"));
  timer1_->setInterval(alarmIntervalMs);
  connect(timer1_, &QTimer::timeout, this, [this] { AlarmTick(); });
  timTrans_ = new QTimer(this);
  timTrans_->setObjectName(QStringLiteral("timTrans"));
  timTrans_->setInterval(translationIntervalMs);
  connect(timTrans_, &QTimer::timeout, this, [this] { TranslationTick(); });

  buildMenus();
  buildToolbar();
  resize(1000, 700);

  guarded(
      [this] {
        modPersistenceUtil::RestoreFormPosition(this);
        const int state =
            modPersistenceUtil::GetUserSetting(kMainSection, QStringLiteral("WindowState"), QStringLiteral("2")).toInt();
        if (state == 2) setWindowState(windowState() | Qt::WindowMaximized);
        QApplication::processEvents();
        UpdateMenuEnabling();
        setEnabled(true);
        Translator* translator = &NvtLib::translator();
        auto restart = [this, translator] {
          timTrans_->stop();
          if (translator->LanguageID() != 0 && translator->TextRecordset()) timTrans_->start();
        };
        connect(translator, &Translator::LanguageIDChanged, this, restart);
        connect(translator, &Translator::LanguageRSChanged, this, restart);
      },
      QStringLiteral("MDIForm1.MDIForm_Load"));
  timTrans_->start();
}

MDIForm1::~MDIForm1() = default;

MDIForm1& MDIForm1::Instance() {
  if (!instance) new MDIForm1;
  return *instance;
}

MDIForm1* MDIForm1::Existing() { return instance; }

// ---------------------------------------------------------------- building

QMenu* MDIForm1::menu(QMenu* parent, const QString& name, const QString& caption, const QString& key) {
  QMenu* m = parent ? parent->addMenu(caption) : menuBar()->addMenu(caption);
  m->setObjectName(name);
  m->menuAction()->setObjectName(name);
  if (!key.isEmpty()) {
    modTranslateUtil::SetTag(m, key);
    modTranslateUtil::SetTag(m->menuAction(), key);
  }
  return m;
}

QAction* MDIForm1::item(QMenu* parent, const QString& name, const QString& caption, const QString& key,
                        std::function<void()> action, const QKeySequence& shortcut) {
  QAction* a = parent->addAction(caption);
  a->setObjectName(name);
  if (!key.isEmpty()) modTranslateUtil::SetTag(a, key);
  if (!shortcut.isEmpty()) a->setShortcut(shortcut);
  connect(a, &QAction::triggered, this, [action = std::move(action)] { action(); });
  return a;
}

QAction* MDIForm1::separator(QMenu* parent, const QString& name) {
  QAction* a = parent->addSeparator();
  a->setObjectName(name);
  return a;
}

void MDIForm1::rule(QAction* action, std::function<bool()> shown) { menuRules_.push_back({action, std::move(shown)}); }

void MDIForm1::rule(QMenu* m, std::function<bool()> shown) { rule(m->menuAction(), std::move(shown)); }

void MDIForm1::buildMenus() {
  const auto ordinary = [] { return Rights::OrdinaryUser(); };
  const auto admin = [] { return Rights::Administrator(); };
  const auto always = [] { return true; };
  const auto noActivities = [] { return !sw(tcfgDisableActivites); };
  const auto noTimeReg = [] { return !sw(tcfgDisableTimeReg); };
  const auto noOffers = [] { return !sw(tcfgDisableOffers); };
  const auto noCampaigns = [] { return !sw(tcfgDisableCampaigns); };
  const auto noDocuments = [] { return !sw(tcfgDisableDocuments); };
  const auto projects = [] { return sw(tcfgEnableProjects); };
  const auto userNo = [] { return Session().CurrentUserNo; };
  const QString fileWhere = QStringLiteral("MDIForm1.mnuFile_Click(%1)");

  // File
  QMenu* file = menu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&Filer"), QStringLiteral("Menu.Files"));
  QMenu* fileNew = menu(file, QStringLiteral("mnuFileNew"), QStringLiteral("&New"), QStringLiteral("Button.New"));
  rule(fileNew, [] { return Rights::OrdinaryUser() && !(sw(tcfgDisableActivites) && sw(tcfgDisableOffers)); });
  struct NewEntry {
    const char* caption;
    const char* key;
    QKeySequence shortcut;
    std::function<bool()> shown;
    std::function<void()> action;
  };
  const auto newActivity = [](int type) {
    return [type] {
      FormCalls::Call(QStringLiteral("frmActivity"), "DisplayNew", {null(), 0, null(), type, 0, 0, 0});
    };
  };
  const std::vector<NewEntry> entries = {
      {"&Phone", "Activity.PhoneActivity", {}, noActivities, newActivity(1)},
      {"&Meeting", "Activity.Preliminary", {}, noActivities, newActivity(2)},
      {"&Task", "Activity.Task", {}, noActivities, newActivity(0)},
      {"Ring ind", "Menu.ReceiveCall", QKeySequence(Qt::Key_F4), noActivities,
       [] { FormCalls::Call(QStringLiteral("frmActivity"), "DisplayNewPhone"); }},
      {"New Case", "Menu.NewCase", QKeySequence(Qt::CTRL | Qt::Key_F2), noTimeReg,
       [] { FormCalls::Call(QStringLiteral("TimeSag"), "DisplayAddNew", {null(), QString(), QString()}); }},
      {"New Customer", "Menu.NewCustomer", QKeySequence(Qt::CTRL | Qt::Key_F8), always,
       [] { recordCall(QStringLiteral("kundeform"), [](RecordForm& f) { f.DisplayNew(nullptr); }); }},
      {"New Contact Person", "Menu.NewContactPerson", QKeySequence(Qt::CTRL | Qt::Key_F9), always,
       [] { recordCall(QStringLiteral("kontaktk"), [](RecordForm& f) { f.DisplayNew(nullptr); }); }},
      {"New Customer/Contact Search", "Menu.NewCCSearch", {}, always,
       [] { recordCall(QStringLiteral("frmCCSearch"), [](RecordForm& f) { f.DisplayAddNew(Vb::Variant::null()); }); }},
      {"&Opret tilbud", "Menu.CreateOffer", QKeySequence(Qt::CTRL | Qt::Key_F11), noOffers,
       [] { recordCall(QStringLiteral("Tilbud"), [](RecordForm& f) { f.DisplayAddNew(Vb::Variant::null()); }); }},
      {"New Campaign", "Menu.NewCamp", QKeySequence(Qt::CTRL | Qt::Key_F12), noCampaigns,
       [] { recordCall(QStringLiteral("frmCamp"), [](RecordForm& f) { f.DisplayAddNew(Vb::Variant::null()); }); }},
  };
  for (size_t i = 0; i < entries.size(); ++i) {
    const NewEntry& e = entries[i];
    newActions_.push_back(e.action);
    QAction* a = item(fileNew, QStringLiteral("mnuNew_%1").arg(i), QString::fromUtf8(e.caption),
                      QString::fromLatin1(e.key), [action = e.action] { guarded(action); }, e.shortcut);
    rule(a, e.shown);
  }
  rule(separator(file, QStringLiteral("mnuFileSep_0")), [] {
    return Rights::OrdinaryUser() && !(sw(tcfgDisableActivites) && sw(tcfgDisableOffers));
  });
  rule(item(file, QStringLiteral("mnuPrinter"), QStringLiteral("P&rinterindstilling"), QStringLiteral("Menu.SelectPrinter"),
            [] { FormCalls::NotAvailable(QStringLiteral("Printer set-up")); }),
       ordinary);
  rule(separator(file, QStringLiteral("mnuFileSep_1")), ordinary);
  rule(item(file, QStringLiteral("mnuLogonServer"), QStringLiteral("Logon Server"), QStringLiteral("Replica.T7"),
            [this] { logOnAs(1); }),
       [] {
         return Rights::LoggedOn() && Session().LogonMode != 1 &&
                (!sw(tcfgRestrictedServerAccess) || Session().UserIsAdministrator);
       });
  rule(item(file, QStringLiteral("mnuWorkOffline"), QStringLiteral("Work off-line"), QStringLiteral("Replica.T8"),
            [this] { logOnAs(2); }),
       [] {
         return Rights::LoggedOn() && Session().LogonMode != 2 && !Session().LocalPath.isEmpty() &&
                !Session().UserLocalPath.isEmpty();
       });
  rule(item(file, QStringLiteral("mnuLogonCustom"), QStringLiteral("Logon Custom"), QStringLiteral("$"),
            [this] { logOnAs(3); }),
       [] { return Rights::Developer() && Session().LogonMode != 3; });
  rule(item(file, QStringLiteral("mnuSync"), QStringLiteral("Synkroniser"), QStringLiteral("Menu.Sync"),
            [] { FormCalls::Call(QStringLiteral("Replica"), "Display", {2}); }),
       [] { return Rights::LoggedOn() && !Session().LocalPath.isEmpty() && !Session().ServerPath.isEmpty(); });
  item(file, QStringLiteral("mnuSettings"), QStringLiteral("Indstillinger"), QStringLiteral("Menu.Settings"), [fileWhere] {
    guarded([] {
      if (Rights::Require(Rights::Administrator() || !sw(tcfgRestrictedServerAccess), QStringLiteral("Settings")))
        Settings::Display(false);
    }, fileWhere.arg(QStringLiteral("Settings")));
  });
  separator(file, QStringLiteral("mnuFileSep_2"));
  item(file, QStringLiteral("mnuLogOff"), QStringLiteral("Logoff"), QStringLiteral("Menu.Logoff"), [this] { LogOff(); });
  item(file, QStringLiteral("mnuExit"), QStringLiteral("E&xit"), QStringLiteral("Menu.Exit"), [this] { close(); });

  // Edit
  QMenu* edit = menu(nullptr, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"), QStringLiteral("Menu.Edit"));
  rule(edit, ordinary);
  rule(item(edit, QStringLiteral("mnuEditDaySheet"), QStringLiteral("Dagsseddel"), QStringLiteral("Menu.TimeRegToday"),
            [] { FormCalls::Open(QStringLiteral("Dagsseddel")); }),
       noActivities);
  rule(item(edit, QStringLiteral("mnuEditCaseJournal"), QStringLiteral("Sagsjournal"), QStringLiteral("Menu.CaseJournal"),
            [] { FormCalls::Call(QStringLiteral("sagsj"), "Display", {0, QString(), QString(), null()}); },
            QKeySequence(Qt::Key_F2)),
       noTimeReg);
  rule(item(edit, QStringLiteral("mnuEditPopup"), QStringLiteral("Telefon Popup"), QStringLiteral("Menu.popup"),
            [this] { ShowPhonePopup(); }, QKeySequence(Qt::Key_F3)),
       noActivities);
  rule(item(edit, QStringLiteral("mnuEditCalendar"), QStringLiteral("K&alender"), QStringLiteral("Menu.Calendar"),
            [] { FormCalls::Call(QStringLiteral("kalender2"), "Display", {0}); }, QKeySequence(Qt::Key_F5)),
       noActivities);
  item(edit, QStringLiteral("mnuEditContact"), QStringLiteral("K&ontakt"), QStringLiteral("Menu.contact"),
       [] { FormCalls::Open(QStringLiteral("kontaktform")); }, QKeySequence(Qt::Key_F6));
  rule(item(edit, QStringLiteral("mnuEditToday"), QStringLiteral("&Tavmir Today"), QStringLiteral("Menu.TavmirToday"),
            [userNo] { FormCalls::Call(QStringLiteral("frmTavmirToday"), "ShowActivities", {userNo(), false}); },
            QKeySequence(Qt::Key_F7)),
       noActivities);
  item(edit, QStringLiteral("mnuEditCustomers"), QStringLiteral("&Kunder/Emner"), QStringLiteral("Menu.Customers"),
       [] { FormCalls::Open(QStringLiteral("kundeform")); }, QKeySequence(Qt::Key_F8));
  item(edit, QStringLiteral("mnuEditContactPersons"), QStringLiteral("Kontakt&personer"),
       QStringLiteral("Menu.ContactPersons"), [] { FormCalls::Open(QStringLiteral("kontaktk")); },
       QKeySequence(Qt::Key_F9));
  rule(item(edit, QStringLiteral("mnuEditCCSearches"), QStringLiteral("Customer/Contact Search"),
            QStringLiteral("Menu.CCSearches"), [] { FormCalls::Call(QStringLiteral("frmCCQueries"), "Display"); }),
       [] { return Rights::SuperUser(); });
  const auto offerJournal = [] {
    FormCalls::Call(QStringLiteral("tilbudj"), "Display",
                    {0, QString(), QString(), QString(), QString(), null(), 0});
  };
  rule(item(edit, QStringLiteral("mnuEditOffers"), QStringLiteral("Tilbuds &journal"), QStringLiteral("Menu.OffersList"),
            offerJournal, QKeySequence(Qt::Key_F11)),
       noOffers);
  rule(item(edit, QStringLiteral("mnuEditCamps"), QStringLiteral("Kampagner"), QStringLiteral("Menu.Camps"),
            [] { FormCalls::Call(QStringLiteral("frmCamps"), "Display"); }, QKeySequence(Qt::Key_F12)),
       [] { return Rights::SuperUser() && !sw(tcfgDisableCampaigns); });

  // Search
  QMenu* search = menu(nullptr, QStringLiteral("mnuSearch"), QStringLiteral("Search"), QStringLiteral("Menu.Search"));
  rule(search, ordinary);
  rule(item(search, QStringLiteral("mnuSearchCases"), QStringLiteral("Søg Time/Sag"), QStringLiteral("Menu.TimeRegSearch"),
            [] { FormCalls::Open(QStringLiteral("SagSoeg")); }, QKeySequence(Qt::SHIFT | Qt::Key_F2)),
       noTimeReg);
  item(search, QStringLiteral("mnuSearchContact"), QStringLiteral("Søg Ko&ntakt"), QStringLiteral("Menu.contactSeek"),
       [] { FormCalls::Call(QStringLiteral("skund"), "Display", {1}); }, QKeySequence(Qt::SHIFT | Qt::Key_F6));
  item(search, QStringLiteral("mnuSearchCustomers"), QStringLiteral("&Søg Kunder/Emner"),
       QStringLiteral("Menu.CustomersSeek"), [] { FormCalls::Call(QStringLiteral("skund"), "Display", {3}); },
       QKeySequence(Qt::SHIFT | Qt::Key_F8));
  item(search, QStringLiteral("mnuSearchContactPersons"), QStringLiteral("Søg kon&taktpersoner"),
       QStringLiteral("Menu.ContactPersonsSeek"), [] { FormCalls::Call(QStringLiteral("skontakt"), "Display", {2}); },
       QKeySequence(Qt::SHIFT | Qt::Key_F9));
  rule(item(search, QStringLiteral("mnuSearchOffers"), QStringLiteral("&Søg tilbud"), QStringLiteral("Menu.SearchOffer"),
            [] { FormCalls::Call(QStringLiteral("Tilbuds"), "Display"); }, QKeySequence(Qt::SHIFT | Qt::Key_F11)),
       noOffers);
  rule(item(search, QStringLiteral("mnuSearchCampBrowser"), QStringLiteral("Respons-søgning"),
            QStringLiteral("Menu.CampBrowser"), [] { FormCalls::Open(QStringLiteral("frmCampBrowser")); },
            QKeySequence(Qt::SHIFT | Qt::Key_F12)),
       noCampaigns);

  // Letters
  const auto groupware = [] {
    return modGroupwareIntegration::GroupwareIntegrationInUse(Session().CurrentUserNo) != 0;
  };
  QMenu* letters = menu(nullptr, QStringLiteral("mnuLetters"), QStringLiteral("Letters"), QStringLiteral("Menu.Letters"));
  rule(letters, [groupware] { return Rights::OrdinaryUser() && (groupware() || !sw(tcfgDisableDocuments)); });
  const auto massLetters = [] { FormCalls::Open(QStringLiteral("Mail")); };
  rule(item(letters, QStringLiteral("mnuLettersMailMerge"), QStringLiteral("&Masse udskrivning af breve"),
            QStringLiteral("Menu.MailMerge"), massLetters),
       noDocuments);
  QMenu* templates =
      menu(letters, QStringLiteral("mnuLettersTemplates"), QStringLiteral("Templates"), QStringLiteral("Menu.Templates"));
  rule(templates, [] { return Rights::SuperUser() && !sw(tcfgDisableDocuments); });
  item(templates, QStringLiteral("mnuTemplatesMergeFields"), QStringLiteral("Flettefelter"),
       QStringLiteral("Menu.MergeFields"), [] { FormCalls::Open(QStringLiteral("MailSet")); });
  separator(templates, QStringLiteral("mnuTemplatesSep_0"));
  item(templates, QStringLiteral("mnuTemplatesLetter"), QStringLiteral("Definer &Brevskabeloner"),
       QStringLiteral("Menu.LetterTemplates"), [] { FormCalls::Call(QStringLiteral("frmTemplates"), "Display", {0}); });
  item(templates, QStringLiteral("mnuTemplatesMerge"), QStringLiteral("Definer &Fletteskabeloner"),
       QStringLiteral("Menu.MergeTemplates"), [] { FormCalls::Call(QStringLiteral("frmTemplates"), "Display", {1}); });
  rule(item(templates, QStringLiteral("mnuTemplatesOffer"), QStringLiteral("Definer &Tilbudsskabeloner"),
            QStringLiteral("Menu.OfferTemplates"), [] { FormCalls::Call(QStringLiteral("frmTemplates"), "Display", {2}); }),
       noOffers);
  rule(separator(letters, QStringLiteral("mnuLettersSep_0")), [groupware] { return groupware() && !sw(tcfgDisableDocuments); });
  rule(item(letters, QStringLiteral("mnuLettersInbox"), QStringLiteral("Se Inbox..."), QStringLiteral("Menu.Inbox"),
            [] { FormCalls::Call(QStringLiteral("frmInbox"), "Display"); }),
       groupware);

  // Reports
  QMenu* reports = menu(nullptr, QStringLiteral("mnuReports"), QStringLiteral("Reports"), QStringLiteral("Menu.Reports"));
  rule(reports, ordinary);
  rule(item(reports, QStringLiteral("mnuReportsSpecial"), QStringLiteral("&Special Rapporter"),
            QStringLiteral("Menu.SpecialReports"), [] { FormCalls::Open(QStringLiteral("frm_SpFilter")); }),
       [] { return Rights::DeveloperUser(); });
  item(reports, QStringLiteral("mnuReportsContactList"), QStringLiteral("&Kontaktliste"), QStringLiteral("Menu.contactList"),
       [] { FormCalls::Open(QStringLiteral("Rkontakt")); });
  item(reports, QStringLiteral("mnuReportsCustomerList"), QStringLiteral("K&underapport"),
       QStringLiteral("Menu.CustomerList"), [] { FormCalls::Open(QStringLiteral("Rkunder")); });
  rule(item(reports, QStringLiteral("mnuReportsTodo"), QStringLiteral("Todo Lists"), QStringLiteral("Menu.TasksReports"),
            [] { FormCalls::Call(QStringLiteral("todo"), "Display"); }),
       noActivities);
  rule(item(reports, QStringLiteral("mnuReportsProjects"), QStringLiteral("Projekter"), QStringLiteral("Menu.ProjectReport"),
            [] { FormCalls::Open(QStringLiteral("aaproj")); }),
       projects);
  standardReports_ = menu(reports, QStringLiteral("mnuStandardReports"), QStringLiteral("Standard Reports"), {});
  standardNone_ = item(standardReports_, QStringLiteral("mnuStandardReport_0"), QStringLiteral("none"), {}, [] {});
  customReports_ = menu(reports, QStringLiteral("mnuCustomReports"), QStringLiteral("Custom Reports"),
                        QStringLiteral("Menu.OwnReports"));
  customNone_ = item(customReports_, QStringLiteral("mnuCustomReport_0"), QStringLiteral("none"), {}, [] {});

  // Admin
  QMenu* adm = menu(nullptr, QStringLiteral("mnuAdmin"), QStringLiteral("Admin"), QStringLiteral("Menu.Admin"));
  rule(adm, [] {
    return Rights::LoggedOn() && (Rights::Administrator() || (Rights::SuperUser() && !sw(tcfgDisableCampaigns)));
  });
  rule(item(adm, QStringLiteral("mnuAdminUsers"), QStringLiteral("&Brugere"), QStringLiteral("Menu.users"),
            [] { FormCalls::Open(QStringLiteral("bruger")); }),
       admin);
  rule(item(adm, QStringLiteral("mnuAdminTeams"), QStringLiteral("Teams"), QStringLiteral("Menu.Teams"),
            [] { FormCalls::Call(QStringLiteral("frmTeams"), "Display"); }),
       [] { return modTeams::TeamsEnabled(); });
  rule(separator(adm, QStringLiteral("mnuAdminSep_0")), admin);
  rule(item(adm, QStringLiteral("mnuAdminDeleteHistory"), QStringLiteral("&Sletning af historiske aktiviteter"),
            QStringLiteral("Menu.DeleteHistory"), [] { FormCalls::Open(QStringLiteral("slethist")); }),
       admin);
  rule(item(adm, QStringLiteral("mnuAdminMove"), QStringLiteral("Move Customer or Contact"),
            QStringLiteral("Menu.MoveCustomerOrContact"), [] { FormCalls::Open(QStringLiteral("frmFlytAlt")); }),
       admin);
  rule(separator(adm, QStringLiteral("mnuAdminSep_1")), admin);
  rule(item(adm, QStringLiteral("mnuAdminCompany"), QStringLiteral("&Firmadata"), QStringLiteral("Menu.CompanyData"),
            [] { FormCalls::Open(QStringLiteral("Firma_s")); }),
       admin);
  rule(item(adm, QStringLiteral("mnuAdminConfig"), QStringLiteral("Configuration"), QStringLiteral("Menu.Configuration"),
            [] { frmConfig::Display(); }),
       admin);
  rule(item(adm, QStringLiteral("mnuAdminRapMan"), QStringLiteral("Rapport Manager"), QStringLiteral("Menu.RapMan"),
            [] { FormCalls::Open(QStringLiteral("RapMan")); }),
       admin);
  rule(item(adm, QStringLiteral("mnuAdminLanguageManager"), QStringLiteral("Sprog Manager"),
            QStringLiteral("Menu.LanguageManager"), [] { FormCalls::NotAvailable(QStringLiteral("Language manager")); }),
       admin);
  rule(separator(adm, QStringLiteral("mnuAdminSep_2")), admin);
  QMenu* sys = menu(adm, QStringLiteral("mnuSystemData"), QStringLiteral("&Systemdata"), QStringLiteral("Menu.SystemData"));
  rule(sys, [] { return Rights::Administrator() || (Rights::SuperUser() && !sw(tcfgDisableCampaigns)); });
  const auto list1 = [this](int n) { return [this, n] { DisplayTavmirList(n); }; };
  const auto list2 = [this](int n) { return [this, n] { DisplayTavmir2List(n); }; };
  QMenu* cust = menu(sys, QStringLiteral("mnuSysCustomer"), QStringLiteral("Customer"), QStringLiteral("$"));
  rule(cust, admin);
  item(cust, QStringLiteral("mnuSysBranches"), QStringLiteral("&Brancher"), QStringLiteral("Menu.Branches"), list1(5));
  item(cust, QStringLiteral("mnuSysTargetGroups"), QStringLiteral("&Kundemålgrupper"), QStringLiteral("Menu.TargetGroups"),
       list1(7));
  item(cust, QStringLiteral("mnuSysGroups"), QStringLiteral("&Grupper"), QStringLiteral("Menu.Groups"), list1(3));
  item(cust, QStringLiteral("mnuSysOwnTable"), QStringLiteral("Egen tabel"), QStringLiteral("OwnTable.Name"), list1(2));
  rule(item(cust, QStringLiteral("mnuSysCustomerLinks"), QStringLiteral("Customer Links"), QStringLiteral("$"), list1(12)),
       [] { return sw(tcfgLinksOn); });
  rule(separator(cust, QStringLiteral("mnuSysCustomerSep_0")), [] { return sw(tcfgCustLinks); });
  rule(item(cust, QStringLiteral("mnuSysCustCustLinks"), QStringLiteral("Customer Customer Links"), QStringLiteral("$"),
            list1(14)),
       [] { return sw(tcfgCustLinks); });
  QMenu* contact = menu(sys, QStringLiteral("mnuSysContact"), QStringLiteral("Contact Person"), QStringLiteral("$"));
  rule(contact, admin);
  item(contact, QStringLiteral("mnuSysMaterial"), QStringLiteral("&Løbende materiale"),
       QStringLiteral("Menu.MaterialOfInterest"), list1(6));
  item(contact, QStringLiteral("mnuSysResponsibility"), QStringLiteral("&Ansvarsområder"),
       QStringLiteral("Menu.Responsibility"), list1(1));
  rule(item(contact, QStringLiteral("mnuSysContactLinks"), QStringLiteral("Contact Links"), QStringLiteral("$"), list1(13)),
       [] { return sw(tcfgLinksOn); });
  QMenu* timeReg = menu(sys, QStringLiteral("mnuSysTimeReg"), QStringLiteral("Time/Sag"), QStringLiteral("Menu.TimeRegister"));
  rule(timeReg, [] { return Rights::Administrator() && !sw(tcfgDisableTimeReg); });
  item(timeReg, QStringLiteral("mnuSysJobs"), QStringLiteral("Job kartotek"), QStringLiteral("Menu.jobs"), list2(3));
  item(timeReg, QStringLiteral("mnuSysCaseTypes"), QStringLiteral("Sagstype kartotek"), QStringLiteral("Menu.CaseTypes"),
       list2(4));
  QMenu* offers = menu(sys, QStringLiteral("mnuSysOffers"), QStringLiteral("Tilbud"), QStringLiteral("Menu.offers"));
  rule(offers, [] { return Rights::Administrator() && !sw(tcfgDisableOffers); });
  item(offers, QStringLiteral("mnuSysDistricts"), QStringLiteral("&Distrikter"), QStringLiteral("Menu.Districts"), list1(10));
  item(offers, QStringLiteral("mnuSysStatusGroups"), QStringLiteral("Status &Grupper"), QStringLiteral("Menu.StatusGroups"),
       list2(1));
  item(offers, QStringLiteral("mnuSysProducts"), QStringLiteral("Pr&odukter"), QStringLiteral("Menu.Products"),
       [] { FormCalls::Open(QStringLiteral("produkter1")); });
  item(offers, QStringLiteral("mnuSysPartnerLinks"), QStringLiteral("&Partner tilknytning"),
       QStringLiteral("Menu.PartnerLinks"), list1(11));
  item(offers, QStringLiteral("mnuSysOfferCategory"), QStringLiteral("&Tilbudskategori"),
       QStringLiteral("Menu.OfferCategory"), list1(9));
  for (int i = 1; i <= 3; ++i)
    rule(item(offers, QStringLiteral("mnuSysOfferSelect_%1").arg(i), QStringLiteral("Offer select %1").arg(i), {},
              list1(14 + i)),
         [] { return modVersionCheck::DbVersionAtLeast(6, 3); });
  QMenu* proj = menu(sys, QStringLiteral("mnuSysProjects"), QStringLiteral("Projekter"), QStringLiteral("Menu.Project"));
  rule(proj, projects);
  item(proj, QStringLiteral("mnuSysStatusCodes"), QStringLiteral("&Statuskoder"), QStringLiteral("Menu.StatusCodes"),
       list2(2));
  item(proj, QStringLiteral("mnuSysProjectProducts"), QStringLiteral("&Produkter"), QStringLiteral("Menu.ProjectProducts"),
       [] { FormCalls::Open(QStringLiteral("ProjektProdukter")); });
  QMenu* camp = menu(sys, QStringLiteral("mnuSysCampaign"), QStringLiteral("Campaign"), QStringLiteral("Menu.Camps"));
  rule(camp, noCampaigns);
  item(camp, QStringLiteral("mnuSysCampTypes"), QStringLiteral("Kampagne-typer"), QStringLiteral("Menu.CampTypes"),
       [] { FormCalls::Call(QStringLiteral("frmSimpleList1"), "DisplayList", {8}); });
  item(camp, QStringLiteral("mnuSysCampRespTypes"), QStringLiteral("Respons-typer"), QStringLiteral("Menu.CampRespTypes"),
       [] { FormCalls::Call(QStringLiteral("frmSimpleList1"), "DisplayList", {10}); });
  QMenu* misc = menu(sys, QStringLiteral("mnuSysMisc"), QStringLiteral("Misc"), QStringLiteral("Menu.Misc"));
  rule(misc, admin);
  item(misc, QStringLiteral("mnuSysFollowupTypes"), QStringLiteral("&Opfølgningstyper"),
       QStringLiteral("Menu.FollowupTypes"), list1(8));
  item(misc, QStringLiteral("mnuSysAttentionTitles"), QStringLiteral("Attention titles"),
       QStringLiteral("Menu.AttentionTitles"), list1(4));
  item(misc, QStringLiteral("mnuSysZipCodes"), QStringLiteral("&Postnumre"), QStringLiteral("Menu.ZipCodes"), list2(5));
  item(misc, QStringLiteral("mnuSysCurrencies"), QStringLiteral("&Currencies"), {}, [this] { DisplayStandardList2(0); });
  QMenu* imp = menu(adm, QStringLiteral("mnuImport"), QStringLiteral("Import"), QStringLiteral("Menu.Import"));
  rule(imp, admin);
  item(imp, QStringLiteral("mnuImportAddresses"), QStringLiteral("&Importer adresser"),
       QStringLiteral("Menu.ImportAddresses"), [] { FormCalls::Call(QStringLiteral("import"), "Display"); });
  QMenu* dev = menu(adm, QStringLiteral("mnuDev"), QStringLiteral("&Dev"), {});
  rule(dev, [] { return Rights::Developer(); });
  autoInsert_ = item(dev, QStringLiteral("mnuDevAutoInsert"), QStringLiteral("&Translation Auto Insert"), {}, [this] {
    Translator& t = NvtLib::translator();
    t.SetAutoInsert(!t.AutoInsert());
    autoInsert_->setChecked(t.AutoInsert());
    if (t.AutoInsert()) timTrans_->start();
  });
  autoInsert_->setCheckable(true);
  connect(dev, &QMenu::aboutToShow, this, [this] { autoInsert_->setChecked(NvtLib::translator().AutoInsert()); });
  item(dev, QStringLiteral("mnuDevHobrim"), QStringLiteral("Specify &Hobrim"), {}, [] {
    guarded([] {
      Translator& t = NvtLib::translator();
      const QString current = t.Database() ? t.Database()->Name() : QString();
      const QString proposal = modPersistenceUtil::GetUserSetting(QStringLiteral("DPATH"), QStringLiteral("Hobrim"),
                                                                  modMain::ProgramFolder() + QStringLiteral("hobrim.mdb"));
      const QString answer = Desktop::Dialogs().inputBox(
          QStringLiteral("Current Hobrim: '") + current + QStringLiteral("'\r\nNew Hobrim:"),
          QString::fromLatin1(modTranslateUtil::kMessageTitle), proposal);
      if (!answer.isEmpty() && modMain::OpenLanguageDatabase(answer))
        modPersistenceUtil::SaveUserSetting(QStringLiteral("DPATH"), QStringLiteral("Hobrim"), answer);
    });
  });
  separator(dev, QStringLiteral("mnuDevSep_0"));
  item(dev, QStringLiteral("mnuDevCopySubForm"), QStringLiteral("&Copy Sub-Form to Clipboard"), {},
       [] { FormCalls::Call(QStringLiteral("frmDebug"), "CopyFormToClipboard"); });
  item(dev, QStringLiteral("mnuDevCopyForm"), QStringLiteral("Copy Form to Clipboard {Alt^PrtScr}"), {},
       [] { FormCalls::Call(QStringLiteral("frmDebug"), "CopyFormToClipboard"); });
  item(dev, QStringLiteral("mnuDevInfo"), QStringLiteral("Info"), {}, [] { FormCalls::Open(QStringLiteral("frmDebug")); });
  item(dev, QStringLiteral("mnuDevCurrentWork"), QStringLiteral("Current Work"), {},
       [] { FormCalls::Open(QStringLiteral("frmDevTest")); });
  devPaint_ = item(dev, QStringLiteral("mnuDevPaint"), QStringLiteral("Dev Paint"), {}, [this] {
    devPaint = !devPaint;
    devPaint_->setChecked(devPaint);
  });
  devPaint_->setCheckable(true);
  QMenu* screen = menu(dev, QStringLiteral("mnuDevScreenSize"), QStringLiteral("Screen Size"), {});
  const std::vector<std::pair<int, int>> sizes = {{640, 480}, {800, 600}, {1024, 768}, {1152, 864}};
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto [w, h] = sizes[i];
    item(screen, QStringLiteral("mnuDevScreenSize_%1").arg(i), QStringLiteral("%1 x %2 pixels").arg(w).arg(h), {},
         [this, w = w, h = h] {
           setWindowState(Qt::WindowNoState);
           resize(w, h);
         });
  }

  // Tool
  QMenu* tool = menu(nullptr, QStringLiteral("mnuTools"), QStringLiteral("Tool"), QStringLiteral("Menu.Tool"));
  rule(tool, [] { return Rights::LoggedOn(); });
  rule(item(tool, QStringLiteral("mnuTool_0"), QStringLiteral("&Start tekstbehandling"),
            QStringLiteral("Menu.StartWordProcessor"), [] { FormCalls::NotAvailable(QStringLiteral("Word processor")); }),
       ordinary);
  rule(item(tool, QStringLiteral("mnuTool_1"), QStringLiteral("S&tart regneark"), QStringLiteral("Menu.StartSpreadsheet"),
            [] { FormCalls::NotAvailable(QStringLiteral("Spreadsheet")); }),
       ordinary);
  rule(separator(tool, QStringLiteral("mnuTool_2")), ordinary);
  wakeUp_ = item(tool, QStringLiteral("mnuTool_4"), QStringLiteral("&Advisering"), QStringLiteral("Menu.Wakeup"),
                 [this] { SetWakeUpTimer(wakeUp_->isChecked()); });
  wakeUp_->setCheckable(true);
  wakeUp_->setChecked(true);
  rule(wakeUp_, ordinary);
  languageMenu_ = menu(tool, QStringLiteral("mnuLanguage"), QStringLiteral("Vælg sprog"), QStringLiteral("Menu.SelectLanguage"));
  rule(languageMenu_, [] { return languageCount > 0; });
  languageSystem_ = item(languageMenu_, QStringLiteral("mnuLanguageSystem"), QStringLiteral("System"), {},
                         [] { guarded([] { NvtLib::translator().SetLanguageID(-1); }); });
  rule(languageSystem_, [] { return Rights::Developer(); });

  // Window
  QMenu* window = menu(nullptr, QStringLiteral("mnuWindow"), QStringLiteral("&Window"), QStringLiteral("Menu.Window"));
  rule(window, [] { return Rights::LoggedOn(); });
  const QString windowWhere = QStringLiteral("MDIForm1.mnuWindow_Click(%1)");
  item(window, QStringLiteral("mnuWindowMinimize"), QStringLiteral("Minimer alle vinduer"), QStringLiteral("Menu.Minimize"),
       [this, windowWhere] {
         guarded([this] { for (QMdiSubWindow* w : area_->subWindowList()) w->showMinimized(); }, windowWhere.arg(0));
       });
  item(window, QStringLiteral("mnuWindowRestore"), QStringLiteral("Gendan alle vinduer"),
       QStringLiteral("Menu.RestoreWindows"), [this, windowWhere] {
         guarded([this] { for (QMdiSubWindow* w : area_->subWindowList()) w->showNormal(); }, windowWhere.arg(1));
       });
  item(window, QStringLiteral("mnuWindowCloseAll"), QStringLiteral("Luk alle vinduer"),
       QStringLiteral("Menu.CloseAllWindows"),
       [this, windowWhere] { guarded([this] { unloadChildren(true); }, windowWhere.arg(2)); });
  separator(window, QStringLiteral("mnuWindowSep_0"));
  item(window, QStringLiteral("mnuWindowCascade"), QStringLiteral("&Kaskade"), QStringLiteral("Menu.Cascade"),
       [this] { area_->cascadeSubWindows(); });
  item(window, QStringLiteral("mnuWindowArrangeIcons"), QStringLiteral("&Arranger Ikoner"),
       QStringLiteral("Menu.arrangeIcons"), [this] {
         int x = 0;
         for (QMdiSubWindow* w : area_->subWindowList()) {
           if (!w->isMinimized()) continue;
           w->move(x, area_->viewport()->height() - w->height());
           x += w->width();
         }
       });
  QAction* listStart = separator(window, QStringLiteral("mnuWindowSep_1"));
  connect(window, &QMenu::aboutToShow, this, [this, window, listStart] {
    const QList<QAction*> actions = window->actions();
    for (qsizetype i = actions.indexOf(listStart) + 1; i < actions.size(); ++i) {
      window->removeAction(actions[i]);
      actions[i]->deleteLater();
    }
    int n = 0;
    for (QMdiSubWindow* w : area_->subWindowList()) {
      if (!w->isVisible()) continue;
      QAction* a = window->addAction(QStringLiteral("&%1 %2").arg(++n).arg(w->windowTitle()));
      a->setCheckable(true);
      a->setChecked(w == area_->activeSubWindow());
      connect(a, &QAction::triggered, this, [this, w] { area_->setActiveSubWindow(w); });
    }
    listStart->setVisible(n > 0);
  });

  // Help
  QMenu* help = menu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("&Hjælp"), QStringLiteral("Menu.Help"));
  const QString helpWhere = QStringLiteral("MDIForm1.mnuHelp_Click(%1)");
  item(help, QStringLiteral("mnuHelpContents"), QStringLiteral("Indhold"), QStringLiteral("Menu.Contents"),
       [helpWhere] { guarded([] { TARGET::ShowHelpContents(); }, helpWhere.arg(0)); });
  item(help, QStringLiteral("mnuHelpSearch"), QStringLiteral("Søg efter hjælp"), QStringLiteral("Menu.HelpSearch"),
       [helpWhere] { guarded([] { TARGET::ShowHelpContents(); }, helpWhere.arg(1)); });
  separator(help, QStringLiteral("mnuHelpSep_0"));
  item(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&Om TheTavmir"), QStringLiteral("Menu.About"),
       [] { FormCalls::Open(QStringLiteral("Aboutform")); });
}

QAction* MDIForm1::button(const QString& imageKey, const QString& tooltipKey, std::function<void()> action) {
  QAction* a = toolbar_->addAction(imageKey);
  a->setObjectName(QStringLiteral("Toolbar2_") + imageKey);
  a->setData(imageKey);
  a->setToolTip(imageKey);
  modTranslateUtil::SetTag(a, tooltipKey);
  connect(a, &QAction::triggered, this, [this, imageKey, action = std::move(action)] { toolbarClick(imageKey, action); });
  return a;
}

void MDIForm1::buildToolbar() {
  toolbar_ = addToolBar(QStringLiteral("Toolbar2"));
  toolbar_->setObjectName(QStringLiteral("Toolbar2"));
  toolbar_->setMovable(false);
  toolbar_->setToolButtonStyle(Qt::ToolButtonTextOnly);
  const auto noActivities = [] { return !sw(tcfgDisableActivites); };
  const auto always = [] { return true; };
  const auto userNo = [] { return Session().CurrentUserNo; };

  // New, with its drop-down of the File > New entries.
  QAction* newButton = toolbar_->addAction(QStringLiteral("New"));
  newButton->setObjectName(QStringLiteral("Toolbar2_New"));
  newButton->setToolTip(QStringLiteral("New"));
  modTranslateUtil::SetTag(newButton, QStringLiteral("Button.New"));
  connect(newButton, &QAction::triggered, this, [this] { newEntry(lastNew_); });
  auto* drop = new QMenu(this);
  drop->setObjectName(QStringLiteral("Toolbar2_NewMenu"));
  const QList<QAction*> fileNew = findChild<QMenu*>(QStringLiteral("mnuFileNew"))->actions();
  for (int i = 0; i < fileNew.size(); ++i) {
    QAction* a = drop->addAction(fileNew[i]->text());
    a->setObjectName(QStringLiteral("Toolbar2_New_%1").arg(i));
    modTranslateUtil::SetTag(a, modTranslateUtil::Tag(fileNew[i]));
    connect(a, &QAction::triggered, this, [this, i] {
      lastNew_ = i;
      newEntry(i);
    });
  }
  newButton->setMenu(drop);
  if (auto* tb = qobject_cast<QToolButton*>(toolbar_->widgetForAction(newButton)))
    tb->setPopupMode(QToolButton::MenuButtonPopup);
  buttonRules_.push_back({newButton, noActivities});

  const auto offerJournal = [] {
    FormCalls::Call(QStringLiteral("tilbudj"), "Display", {0, QString(), QString(), QString(), QString(), null(), 0});
  };
  buttonRules_.push_back({button(QStringLiteral("Contact"), QStringLiteral("Toolbar.0"),
                                 [] { FormCalls::Open(QStringLiteral("kontaktform")); }),
                          always});
  buttonRules_.push_back(
      {button(QStringLiteral("Person"), QStringLiteral("Toolbar.1"), [] { FormCalls::Open(QStringLiteral("kontaktk")); }),
       always});
  buttonRules_.push_back({button(QStringLiteral("Company"), QStringLiteral("Toolbar.2"),
                                 [] { FormCalls::Open(QStringLiteral("kundeform")); }),
                          always});
  buttonRules_.push_back({button(QStringLiteral("Calendar"), QStringLiteral("Toolbar.3"),
                                 [] { FormCalls::Call(QStringLiteral("kalender2"), "Display", {0}); }),
                          noActivities});
  buttonRules_.push_back(
      {button(QStringLiteral("TavmirToday"), QStringLiteral("Toolbar.7"),
              [userNo] { FormCalls::Call(QStringLiteral("frmTavmirToday"), "ShowActivities", {userNo(), false}); }),
       noActivities});
  buttonRules_.push_back({button(QStringLiteral("Phone"), QStringLiteral("Toolbar.6"), [this] { ShowPhonePopup(); }),
                          noActivities});
  buttonRules_.push_back(
      {button(QStringLiteral("ToDo"), QStringLiteral("Toolbar.4"), [] { FormCalls::Call(QStringLiteral("todo"), "Display"); }),
       noActivities});
  buttonRules_.push_back({button(QStringLiteral("Offer"), QStringLiteral("Toolbar.11"), offerJournal),
                          [] { return !sw(tcfgDisableOffers); }});
  buttonRules_.push_back({button(QStringLiteral("Project"), QStringLiteral("Toolbar.12"),
                                 [] { FormCalls::Open(QStringLiteral("oprojekt")); }),
                          [] { return sw(tcfgEnableProjects); }});
  buttonRules_.push_back({button(QStringLiteral("MassPrint"), QStringLiteral("Toolbar.5"),
                                 [] { FormCalls::Open(QStringLiteral("Mail")); }),
                          [] { return !sw(tcfgDisableDocuments); }});
  QAction* sep1 = toolbar_->addSeparator();
  sep1->setObjectName(QStringLiteral("Toolbar2_Sep_0"));
  buttonRules_.push_back({button(QStringLiteral("Word"), QStringLiteral("Toolbar.8"),
                                 [] { FormCalls::NotAvailable(QStringLiteral("Word processor")); }),
                          [] { return Session().UserWordProcessor != 0; }});
  buttonRules_.push_back({button(QStringLiteral("Spreadsheet"), QStringLiteral("Toolbar.9"),
                                 [] { FormCalls::NotAvailable(QStringLiteral("Spreadsheet")); }),
                          [] { return Session().UserSpreadsheet != 0; }});
  QAction* sep2 = toolbar_->addSeparator();
  sep2->setObjectName(QStringLiteral("Toolbar2_Sep_1"));
  helpButton_ = button(QStringLiteral("Help"), QStringLiteral("Toolbar.10"), [] { TARGET::ShowHelpContents(); });
  buttonRules_.push_back({helpButton_, always});

  const std::vector<std::pair<const char*, QStyle::StandardPixmap>> icons = {
      {"New", QStyle::SP_FileIcon},         {"Contact", QStyle::SP_DirHomeIcon},
      {"Person", QStyle::SP_FileDialogContentsView}, {"Company", QStyle::SP_ComputerIcon},
      {"Calendar", QStyle::SP_FileDialogDetailedView}, {"TavmirToday", QStyle::SP_DialogYesButton},
      {"Phone", QStyle::SP_MessageBoxInformation},     {"ToDo", QStyle::SP_FileDialogListView},
      {"Offer", QStyle::SP_DialogSaveButton},          {"Project", QStyle::SP_DirIcon},
      {"MassPrint", QStyle::SP_DriveFDIcon},           {"Word", QStyle::SP_FileLinkIcon},
      {"Spreadsheet", QStyle::SP_FileDialogInfoView},  {"Help", QStyle::SP_DialogHelpButton}};
  for (const auto& [key, pixmap] : icons)
    if (QAction* a = findChild<QAction*>(QStringLiteral("Toolbar2_") + QString::fromLatin1(key)))
      a->setIcon(style()->standardIcon(pixmap));
  toolbar_->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void MDIForm1::newEntry(int index) {
  if (index >= 0 && index < static_cast<int>(newActions_.size())) guarded(newActions_[index]);
}

void MDIForm1::toolbarClick(const QString& imageKey, const std::function<void()>& action) {
  WorkStatus& work = NvtLib::workStatus();
  const QString entry = QStringLiteral("ToolBar Click");
  work.Push(entry);
  try {
    if (action) {
      action();
    } else if (Rights::Developer()) {
      modTavmirLog::ReportError(QStringLiteral("No toolbar function for '") + imageKey.toLower() + QLatin1Char('\''));
    }
  } catch (...) {
  }
  work.Pop(entry);
}

// ---------------------------------------------------------------- rights

void MDIForm1::UpdateMenuEnabling() {
  const bool loggedOn = Rights::LoggedOn();
  guarded([this] {
    timer1_->stop();
    toolbar_->setEnabled(false);
  });
  for (const Rule& r : menuRules_) guarded([&r] { r.action->setVisible(r.shown()); });
  guarded([this, loggedOn] {
    findChild<QMenu*>(QStringLiteral("mnuFile"))->menuAction()->setEnabled(loggedOn);
    findChild<QMenu*>(QStringLiteral("mnuHelp"))->menuAction()->setEnabled(loggedOn);
    findChild<QAction*>(QStringLiteral("mnuSettings"))
        ->setEnabled(Rights::Administrator() || !sw(tcfgRestrictedServerAccess));
  });
  // Until the report menus are filled they show nothing.
  if (!loggedOn) {
    standardReports_->menuAction()->setVisible(false);
    customReports_->menuAction()->setVisible(false);
  }
  const bool ordinary = Rights::OrdinaryUser();
  for (const Rule& r : buttonRules_)
    guarded([&r, ordinary, loggedOn, this] {
      r.action->setVisible(ordinary ? r.shown() : r.action == helpButton_);
      r.action->setEnabled(loggedOn);
    });
  guarded([this, loggedOn] { toolbar_->setEnabled(loggedOn); });
  if (!loggedOn) return;
  guarded([this] { UpdateReportMenus(); });
  guarded([this, ordinary] {
    const QString value =
        modPersistenceUtil::GetUserSetting(kWakeUpSection, QStringLiteral("Checked"), QStringLiteral("True"));
    const bool checked = value.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || value == QLatin1String("1") ||
                         value == QLatin1String("-1");
    SetWakeUpTimer(ordinary && checked);
  });
}

void MDIForm1::fillReportMenu(QMenu* m, QAction* none, const QString& sql, bool withFileName) {
  const QList<QAction*> old = m->actions();
  for (qsizetype i = old.size() - 1; i >= 0; --i) {
    if (old[i] == none) continue;
    m->removeAction(old[i]);
    old[i]->deleteLater();
  }
  none->setVisible(true);
  int added = 0;
  try {
    auto rs = openQuietly(sql, Jet::dbOpenSnapshot);
    while (rs && !rs->EOF()) {
      const int n = rs->Fields(QStringLiteral("Report_nummer")).Value().toInt();
      if (n > 0) {
        QString caption = rs->Fields(QStringLiteral("report_name")).Value().toString();
        if (withFileName) caption += QStringLiteral(" - ") + rs->Fields(QStringLiteral("report_filename")).Value().toString();
        QAction* a = m->addAction(caption);
        a->setObjectName(m->objectName().chopped(1) + QStringLiteral("_%1").arg(n));
        connect(a, &QAction::triggered, this,
                [n] { FormCalls::Call(QStringLiteral("rapporter"), "DisplayStandardReport", {n, QString()}); });
        ++added;
      }
      rs->MoveNext();
    }
  } catch (...) {
  }
  none->setVisible(added == 0);
  m->menuAction()->setVisible(added > 0);
}

void MDIForm1::UpdateReportMenus() {
  if (Rights::Developer()) {
    fillReportMenu(standardReports_, standardNone_,
                   QStringLiteral("select * from reports where (report_nummer < 100) and (('' & Report_destination)<>'') "
                                  "order by report_nummer"),
                   true);
  } else {
    standardReports_->menuAction()->setVisible(false);
  }
  if (!Rights::OrdinaryUser()) return;
  fillReportMenu(customReports_, customNone_,
                 QStringLiteral("select * from reports where (report_nummer >= 100) and (('' & Report_destination)<>'') "
                                "order by report_nummer"),
                 false);
}

// ---------------------------------------------------------------- code lists

void MDIForm1::DisplayTavmirList(int n) {
  guarded([n] { FormCalls::Call(QStringLiteral("frmSimpleList1"), "DisplayTavmir3List", {n}); });
}

void MDIForm1::DisplayTavmir2List(int n) {
  guarded([n] { FormCalls::Call(QStringLiteral("frmSimpleList2"), "DisplayTavmir3List", {n}); },
          QStringLiteral("MDIForm1.DisplayTavmir2List(%1)").arg(n));
}

void MDIForm1::DisplayStandardList2(int n) {
  if (n != 0) return;
  guarded([] { FormCalls::Call(QStringLiteral("frmStdList2"), "DisplaySystemData", {0}); },
          QStringLiteral("MDIForm1.DisplayStandardList(%1)").arg(n));
}

// ---------------------------------------------------------------- alarm

bool MDIForm1::WakeUpTimer() const { return wakeUp_->isChecked(); }

void MDIForm1::SetWakeUpTimer(bool on) {
  timer1_->stop();
  wakeUp_->setChecked(on);
  guarded([on] {
    modPersistenceUtil::SaveUserSetting(kWakeUpSection, QStringLiteral("Checked"), QStringLiteral("True"),
                                        on ? QStringLiteral("True") : QStringLiteral("False"));
  });
  if (on) timer1_->start(alarmIntervalMs);
  alarmArmedAt_ = Desktop::appClock().now();
  Session().AlarmResetTime = alarmArmedAt_.time().msecsSinceStartOfDay() / 1000;
}

void MDIForm1::AlarmTick() {
  try {
    const QDateTime now = Desktop::appClock().now();
    if (now <= alarmArmedAt_.addSecs(60LL * Session().UserPopupInterval)) return;
    const QString phone = modVersionCheck::DbVersionAtLeast(6, 2) ? QStringLiteral("(tasks.task_type=1)")
                                                                  : QStringLiteral("(tasks.task_telefon=true)");
    const QString sql = QStringLiteral("SELECT * FROM tasks WHERE ((tasks.task_bruger=%1) AND (tasks.task_dato=%2) AND "
                                       "(tasks.task_start<%3) AND (tasks.task_udført=false) AND %4) "
                                       "with owneraccess option;")
                            .arg(Session().CurrentUserNo)
                            .arg(modDBUtil::SqlValue(now.date()), modDBUtil::SqlValue(now.time()), phone);
    auto rs = openQuietly(sql, Jet::dbOpenDynaset);
    if (rs && !rs->EOF()) ShowPhonePopup();
  } catch (...) {
  }
}

void MDIForm1::ShowPhonePopup() {
  timer1_->stop();
  guarded([] {
    if (QApplication::activeModalWidget()) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.241"), 16);
      return;
    }
    FormCalls::Call(QStringLiteral("frmTavmirToday"), "ShowActivities", {Session().CurrentUserNo, true});
  });
}

// ---------------------------------------------------------------- language

void MDIForm1::chooseLanguage(int languageId) {
  guarded([languageId] {
    Translator& t = NvtLib::translator();
    t.SetLanguageID(languageId);
    modPersistenceUtil::SaveUserSetting(QStringLiteral("DPATH"), QStringLiteral("Language"),
                                        QString::number(modTranslateUtil::GetDefaultLanguage()),
                                        QString::number(t.LanguageID()));
  });
}

void MDIForm1::TranslationTick() {
  timTrans_->stop();
  WorkStatus& work = NvtLib::workStatus();
  const QString entry = QStringLiteral("Translate Tavmir");
  guarded([&] { work.Push(entry); });
  guarded([this] {
    languageSystem_->setVisible(true);
    for (QAction* a : languageMenu_->actions())
      if (a != languageSystem_) {
        languageMenu_->removeAction(a);
        a->deleteLater();
      }
  });
  guarded([] { modTranslateUtil::LoadNewRecordMarker(); });
  guarded([this] {
    Translator& t = NvtLib::translator();
    if (!t.Database()) return;
    auto rs = t.Database()->OpenRecordset(QStringLiteral("Select text.* from [Text] where Id like 'LANGUAGE'"),
                                          Jet::dbOpenSnapshot);
    if (!rs) return;
    languageCount = 0;
    try {
      while (!rs->EOF()) {
        ++languageCount;
        const int ix = rs->Fields(QStringLiteral("IX")).Value().toInt();
        QAction* a = languageMenu_->addAction(rs->Fields(QStringLiteral("Text")).Value().toString());
        a->setObjectName(QStringLiteral("mnuLanguage_%1").arg(ix));
        a->setCheckable(true);
        a->setChecked(ix == t.LanguageID());
        connect(a, &QAction::triggered, this, [this, ix] { chooseLanguage(ix); });
        rs->MoveNext();
      }
    } catch (...) {
    }
    guarded([this] {
      bool admin = false;
      try {
        admin = NvtLib::globalContext().CurrentUser().IsAdministrator();
      } catch (...) {
      }
      languageSystem_->setVisible(languageCount == 0 || admin);
    });
    languageMenu_->menuAction()->setVisible(languageCount > 0 && Rights::LoggedOn());
    guarded([this, &t] {
      modTranslateUtil::TranslateForm(this);
      modTranslateUtil::LanguageChanged(t.LanguageID());
    });
    guarded([this] {
      SessionState& s = Session();
      switch (s.LogonMode) {
        case 0: s.PlaceCaption = QStringLiteral("TheTavmir Logon"); break;
        case 1:
          s.PlaceCaption = QStringLiteral("TheTavmir on ") + modTranslateUtil::GetBuiltinText(QStringLiteral("NTTEXT8"));
          break;
        case 2:
          s.PlaceCaption = QStringLiteral("TheTavmir on ") + modTranslateUtil::GetBuiltinText(QStringLiteral("NTTEXT9"));
          break;
        case 3: s.PlaceCaption = s.CmdLineTitle; break;
        default: break;
      }
      setWindowTitle(MainWindowTitle(s));
    });
    WorkStatus& status = NvtLib::workStatus();
    for (QWidget* form : FormRegistry::LoadedForms()) {
      const QString name = QStringLiteral("Translate ") + form->objectName();
      guarded([&] {
        status.Push(name);
        if (form != this) modTranslateUtil::TranslateForm(form);
        status.Pop(name);
      });
    }
  });
  guarded([&] { work.Pop(entry); });
}

// ---------------------------------------------------------------- log-off and close

void MDIForm1::unloadChildren(bool keepJumpBlock) {
  for (QMdiSubWindow* w : area_->subWindowList()) {
    if (keepJumpBlock && w->widget() && w->widget()->objectName() == QLatin1String("JumpBlock")) continue;
    guarded([w] { w->close(); });
  }
  QApplication::processEvents();
}

void MDIForm1::logOnAs(int mode) {
  try {
    unloadChildren(false);
    logstart::Logon(mode);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("MDIForm1.mnuFile_Click(Logon)"), e);
  }
}

void MDIForm1::LogOff() {
  try {
    area_->closeAllSubWindows();
    QApplication::processEvents();
    logstart::Logon(Session().LogonMode);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("MDIForm1.LogOff"), e);
  }
}

void MDIForm1::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && Rights::LoggedOn())
    guarded([] { JumpBlock::AsumeLoaded(); });
}

void MDIForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  guarded([this] {
    if (QWidget* up = FormRegistry::Loaded(QStringLiteral("upstart"))) modFormUtil::CenterForm(up);
  });
}

void MDIForm1::closeEvent(QCloseEvent* event) {
  event->accept();
  if (closing_) return;
  closing_ = true;
  guarded([] { QApplication::setOverrideCursor(Qt::BusyCursor); });
  guarded([] {
    if (Session().CurrentUserNo != 0) modTavmirLog::WriteLog(QStringLiteral("Logout: ") + Session().LogUserId);
  });
  guarded([this] { timer1_->stop(); });
  guarded([this] {
    modPersistenceUtil::SaveFormPosition(this);
    if (!isMinimized())
      modPersistenceUtil::SaveUserSetting(kMainSection, QStringLiteral("WindowState"),
                                          QString::number(isMaximized() ? 2 : 0));
  });
  guarded([] { QApplication::restoreOverrideCursor(); });
  modMain::CloseDown();
}
