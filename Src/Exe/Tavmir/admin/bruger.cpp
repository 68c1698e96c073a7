#include "bruger.h"

#include "Clock.h"
#include "CodeChoice.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FlytUser.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetText.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NumberText.h"
#include "NvtLib.h"
#include "PasswordHash.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "UserRules.h"
#include "frmDrp.h"
#include "modConfig.h"
#include "modCurrency.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTeams.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kPageUser = 0;
constexpr int kPageParameters = 1;
constexpr int kPageTeams = 2;
constexpr int kPageGroupware = 3;

// Groupware kinds.
constexpr int kOutlook = 1;
constexpr int kGroupWise = 2;
constexpr int kNotes = 3;

const char* const kNotesBoxes[] = {"txtLNFullServerName", "txtLNServerName",     "txtLNMailDbName",
                                   "txtLNFullUserName",   "txtLNCalendarFolder", "txtLNInboxFolder"};

QLabel* label(QWidget* parent, const char* name, const char* text, const char* tag) {
  auto* l = new QLabel(QString::fromUtf8(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setProperty("Tag", QString::fromLatin1(tag));
  return l;
}

QLineEdit* box(QWidget* parent, const char* name, const char* field, int maxLength = 0) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(QString::fromLatin1(name));
  if (field) {
    e->setProperty("DataSource", QStringLiteral("datUser"));
    e->setProperty("DataField", QString::fromUtf8(field));
  }
  if (maxLength > 0) e->setMaxLength(maxLength);
  return e;
}

QCheckBox* check(QWidget* parent, const char* name, const char* field, const char* text, const char* tag) {
  auto* c = new QCheckBox(QString::fromUtf8(text), parent);
  c->setObjectName(QString::fromLatin1(name));
  c->setProperty("Tag", QString::fromLatin1(tag));
  if (field) {
    c->setProperty("DataSource", QStringLiteral("datUser"));
    c->setProperty("DataField", QString::fromUtf8(field));
  }
  return c;
}

// Typed letters become capitals.
void capitals(QLineEdit* e) {
  QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    const int caret = e->cursorPosition();
    e->setText(upper);
    e->setCursorPosition(caret);
  });
}

void onlyTyped(QLineEdit* e, const QString& pattern) {
  e->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), e));
}

bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }

QString withBackslash(const QString& folder) {
  const QString t = folder.trimmed();
  if (t.isEmpty() || t.endsWith(u'\\') || t.endsWith(u'/')) return t;
  return t + u'\\';
}

}  // namespace

bruger::bruger(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("bruger"));
  setWindowTitle(QStringLiteral("Administration af brugere"));
  setProperty("Tag", QStringLiteral("Users.Caption"));
  build();
  load();
}

bruger::~bruger() {
  if (grdTeams_) grdTeams_->SetDataSource(nullptr);
}

void bruger::build() {
  auto* layout = new QVBoxLayout(this);
  title_ = label(this, "lblTitle", "Administration af brugere", "Users.Caption");
  title_->hide();

  // The index searches and the quick search.
  auto* top = new QHBoxLayout;
  indexLabel_ = label(this, "lblIndex", "Index", "Users.Index");
  indexId_ = box(this, "txtIndexId", nullptr, 4);
  indexName_ = box(this, "txtIndexName", nullptr, 35);
  quick_ = box(this, "txtQuickSearch", nullptr);
  quick_->setText(QStringLiteral("*"));
  top->addWidget(indexLabel_);
  top->addWidget(indexId_);
  top->addWidget(indexName_, 1);
  top->addWidget(label(this, "lblQuick", "Quick søg", "Users.QuickSearch"));
  top->addWidget(quick_);
  layout->addLayout(top);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName(QStringLiteral("SSTab1"));
  const char* pageKeys[] = {"Users.PageUser", "Users.PageParameters", "Users.PageTeams", "Users.PageGroupware"};
  const char* pageTexts[] = {"Bruger", "Parametre", "Teams", " Groupware"};
  for (int i = 0; i < 4; ++i) {
    pages_[i] = new QFrame;
    pages_[i]->setObjectName(QStringLiteral("fraPage_%1").arg(i));
    tabs_->addTab(pages_[i], QString::fromUtf8(pageTexts[i]));
    tabs_->setTabToolTip(i, QString());
    pages_[i]->setProperty("TabKey", QString::fromLatin1(pageKeys[i]));
  }
  layout->addWidget(tabs_, 1);

  // Page 0: the user.
  {
    QFrame* p = pages_[kPageUser];
    auto* grid = new QGridLayout(p);
    key_ = box(p, "txtUserNummer", "User_Nummer");
    key_->hide();
    // No length limit on typing: an id longer than four characters is refused with a
    // message when the row is saved (Users.InvalidId), never cut short without a word.
    id_ = box(p, "txtID", "User_ID");
    capitals(id_);
    onlyTyped(id_, QStringLiteral("[A-Za-z0-9]*"));
    name_ = box(p, "txtName", "User_Navn", 35);
    password_ = box(p, "txtPassword", nullptr, 8);
    password_->setEchoMode(QLineEdit::Password);
    capitals(password_);
    // The stored hash: never shown, written only when a password is typed.
    passwordHash_ = box(p, "txtPasswordHash", "User_Password");
    passwordHash_->hide();
    postcode_ = box(p, "txtPostcode", "User_postnummer", 15);
    town_ = box(p, "txtTown", "User_postdistrikt", 35);
    auto* phone = box(p, "txtPhone", "User_telefon", 20);
    auto* mobile = box(p, "txtMobile", "User_Mobiltelefon", 20);
    onlyTyped(phone, QStringLiteral("[0-9 ()+-]*"));
    onlyTyped(mobile, QStringLiteral("[0-9 ()+-]*"));
    auto* birthday = new nvtDateEntry(p);
    birthday->setObjectName(QStringLiteral("dtBirthday"));
    birthday->setProperty("DataSource", QStringLiteral("datUser"));
    birthday->setProperty("DataField", QStringLiteral("user_fødelsdato"));
    auto* info = new QPlainTextEdit(p);
    info->setObjectName(QStringLiteral("txtInfo"));
    info->setProperty("DataSource", QStringLiteral("datUser"));
    info->setProperty("DataField", QStringLiteral("User_Info"));
    passwordLabel_ = label(p, "lblPassword", "Password:", "Users.Password");
    struct Row {
      QLabel* label;
      QWidget* control;
    };
    const Row rows[] = {
        {label(p, "lblID", "ID:", "Users.ID"), id_},
        {label(p, "lblName", "Navn:", "Users.Name"), name_},
        {passwordLabel_, password_},
        {label(p, "lblTitle2", "Titel:", "Users.JobTitle"), box(p, "txtJobTitle", "User_Stilling", 35)},
        {label(p, "lblDepartment", "Afdeling:", "Users.Department"), box(p, "txtDepartment", "User_Afdeling", 35)},
        {label(p, "lblAddress", "Besøgsadresse:", "Users.VisitAddress"),
         box(p, "txtAddress", "User_besøgsadresse", 35)},
        {label(p, "lblPostcode", "Postnummer:", "Users.ZipCode"), postcode_},
        {label(p, "lblTown", "Postdistrikt:", "Users.City"), town_},
        {label(p, "lblPhone", "Telefon:", "Users.Phone"), phone},
        {label(p, "lblMobile", "Mobiltelefon:", "Users.Mobile"), mobile},
        {label(p, "lblPager", "Personsøger:", "Users.Pager"), box(p, "txtPager", "User_Personsøger", 20)},
        {label(p, "lblExtension", "Lokal:", "Users.Extension"), box(p, "txtExtension", "User_Lokalnummer", 4)},
        {label(p, "lblBirthday", "Fødselsdag:", "Users.Birthday"), birthday},
    };
    int r = 0;
    for (const Row& row : rows) {
      grid->addWidget(row.label, r, 0);
      grid->addWidget(row.control, r, 1);
      ++r;
    }
    grid->addWidget(label(p, "lblInfo", "Yderligere Information", "Users.Info"), r++, 0, 1, 2);
    grid->addWidget(info, r++, 0, 1, 2);

    rights_ = new QFrame(p);
    rights_->setObjectName(QStringLiteral("fraRights"));
    auto* rl = new QGridLayout(rights_);
    level_ = box(rights_, "txtLevel", "user_brugerniveau", 4);
    onlyTyped(level_, QStringLiteral("[0-9]{0,4}"));
    offerGroup_ = box(rights_, "txtOfferGroup", "user_gruppe", 1);
    onlyTyped(offerGroup_, QStringLiteral("[0-9]?"));
    category_ = box(rights_, "txtCategory", "user_kategori", 1);
    onlyTyped(category_, QStringLiteral("[0-9]?"));
    rl->addWidget(label(rights_, "lblLevel", "Brugerniveau:", "Users.Level"), 0, 0);
    rl->addWidget(level_, 0, 1);
    rl->addWidget(label(rights_, "lblOfferGroup", "Tilbuds gruppe:", "Users.OfferGroup"), 1, 0);
    rl->addWidget(offerGroup_, 1, 1);
    rl->addWidget(label(rights_, "lblCategory", "Kategori", "Users.Category"), 2, 0);
    rl->addWidget(category_, 2, 1);
    super_ = check(rights_, "chkSuper", "User_Super", "Super bruger", "Users.SuperUser");
    master_ = check(rights_, "chkMaster", "User_Master", "Administrator", "Users.Administrator");
    auto* timeFixed =
        check(rights_, "chkTimeFixed", "User_tidsfastsatte", "Ret egen historik", "Users.EditOwnHistory");
    inactive_ = check(rights_, "chkInactive", "User_brugere", "Inaktiveret", "Users.Inactive");
    auto* dev = check(rights_, "chkDev", "User_Dev", "dev", "");
    dev->hide();
    rl->addWidget(super_, 3, 0, 1, 2);
    rl->addWidget(master_, 4, 0, 1, 2);
    rl->addWidget(timeFixed, 5, 0, 1, 2);
    rl->addWidget(inactive_, 6, 0, 1, 2);
    grid->addWidget(rights_, 0, 2, r, 1, Qt::AlignTop);
  }

  // Page 1: the parameters.
  {
    QFrame* p = pages_[kPageParameters];
    auto* form = new QFormLayout(p);
    days_ = box(p, "txtDays", "user_antal_dage", 3);
    onlyTyped(days_, QStringLiteral("[0-9]*"));
    alarm_ = box(p, "txtAlarm", "user_firma_id", 3);
    onlyTyped(alarm_, QStringLiteral("[0-9]*"));
    wordProc_ = new CodeCombo(p);
    wordProc_->setObjectName(QStringLiteral("cboWordProcessor"));
    wordProc_->setProperty("DataSource", QStringLiteral("datUser"));
    wordProc_->setProperty("DataField", QStringLiteral("user_tekstbehandling"));
    wpProgram_ = box(p, "txtWpProgram", "user_tprogram", 12);
    wpPath_ = box(p, "txtWpPath", "user_sti");
    spreadsheet_ = new CodeCombo(p);
    spreadsheet_->setObjectName(QStringLiteral("cboSpreadsheet"));
    spreadsheet_->setProperty("DataSource", QStringLiteral("datUser"));
    spreadsheet_->setProperty("DataField", QStringLiteral("user_regneark"));
    ssProgram_ = box(p, "txtSsProgram", "user_rprogram", 12);
    ssPath_ = box(p, "txtSsPath", "user_rsti");
    auto* wpBrowse = modFormUtil::TaggedButton(p, "cmdBrowseWp", "...", "");
    auto* ssBrowse = modFormUtil::TaggedButton(p, "cmdBrowseSs", "...", "");
    auto* wpRow = new QHBoxLayout;
    wpRow->addWidget(wpPath_, 1);
    wpRow->addWidget(wpBrowse);
    auto* ssRow = new QHBoxLayout;
    ssRow->addWidget(ssPath_, 1);
    ssRow->addWidget(ssBrowse);
    auto* modem = box(p, "txtModem", "user_modemstreng", 50);
    modem->setPlaceholderText(QStringLiteral("ATDT"));
    modemPort_ = box(p, "txtModemPort", "user_brevnummer", 1);
    onlyTyped(modemPort_, QStringLiteral("[0-9]?"));
    tapi_ = check(p, "chkTapi", nullptr, "TAPI", "");
    tapi_->setEnabled(false);
    auto* portRow = new QHBoxLayout;
    portRow->addWidget(modemPort_);
    portRow->addWidget(tapi_);
    currency_ = new nvtBasicCombo(p);
    currency_->setObjectName(QStringLiteral("dcbCurrency"));
    currency_->setProperty("DataSource", QStringLiteral("datUser"));
    currency_->setProperty("DataField", QStringLiteral("User_Currency"));
    rate_ = new QLabel(Desktop::numberText(100, 2), p);
    rate_->setObjectName(QStringLiteral("lblRate"));
    auto* currencyRow = new QHBoxLayout;
    currencyRow->addWidget(currency_, 1);
    currencyRow->addWidget(label(p, "lblRateCaption", "Rate", "Company.Rate"));
    currencyRow->addWidget(rate_);
    currencyLabel_ = label(p, "lblCurrency", "Currency", "Company.Currency");
    calendar_ = check(p, "chkCalendar", "User_Kontakt", "Se og oprette aftaler i andres kalendere",
                      "Users.OthersCalendars");
    form->addRow(label(p, "lblDays", "Aktivitet skal vises antal dage før:", "Users.DaysAhead"), days_);
    form->addRow(label(p, "lblAlarm", "Interval for telefon popup i min.:", "Users.PopupInterval"), alarm_);
    form->addRow(label(p, "lblWordProcessor", "Tekstbehandling:", "Users.WordProcessor"), wordProc_);
    form->addRow(label(p, "lblWpProgram", "Program navn:", "Users.ProgramName"), wpProgram_);
    form->addRow(label(p, "lblWpPath", "Sti til tekstbehandlingsprogrammet:", "Users.WordProcessorPath"), wpRow);
    form->addRow(label(p, "lblSpreadsheet", "Regneark:", "Users.Spreadsheet"), spreadsheet_);
    form->addRow(label(p, "lblSsProgram", "Program navn:", "Users.ProgramName"), ssProgram_);
    form->addRow(label(p, "lblSsPath", "Sti til regnearksprogrammet:", "Users.SpreadsheetPath"), ssRow);
    form->addRow(label(p, "lblModem", "Modemstreng:", "Users.ModemString"), modem);
    form->addRow(label(p, "lblModemPort", "Modemport:", "Users.ModemPort"), portRow);
    form->addRow(currencyLabel_, currencyRow);
    form->addRow(calendar_);
    connect(wpBrowse, &QPushButton::clicked, this, [this] { browse(wpPath_, wpProgram_); });
    connect(ssBrowse, &QPushButton::clicked, this, [this] { browse(ssPath_, ssProgram_); });
  }

  // Page 2: the team memberships.
  {
    QFrame* p = pages_[kPageTeams];
    auto* l = new QVBoxLayout(p);
    grdTeams_ = new nvtRecordGrid(p);
    grdTeams_->setObjectName(QStringLiteral("grdTeams"));
    grdTeams_->SetAllowAddNew(true);
    grdTeams_->SetAllowDelete(true);
    l->addWidget(grdTeams_);
    datTeams_ = new Controls::DataControl(p);
    datTeams_->setObjectName(QStringLiteral("datTeams"));
    datTeams_->hide();
  }

  // Page 3: groupware, kept as plain data.
  {
    QFrame* p = pages_[kPageGroupware];
    auto* l = new QVBoxLayout(p);
    groupware_ = new CodeOptions(p);
    groupware_->setObjectName(QStringLiteral("fraGroupware"));
    groupware_->setTitle(QStringLiteral(" Groupware integration "));
    groupware_->setProperty("Tag", QStringLiteral("Users.GroupwareIntegration"));
    groupware_->setProperty("DataSource", QStringLiteral("datUser"));
    groupware_->setProperty("DataField", QStringLiteral("user_Groupware"));
    groupware_->AddOption(0, QStringLiteral("optGroupware_0"), QStringLiteral("Ingen"), QStringLiteral("Caption.None"));
    groupware_->AddOption(kOutlook, QStringLiteral("optGroupware_1"), QStringLiteral("Microsoft Outlook"), QString());
    groupware_->AddOption(kGroupWise, QStringLiteral("optGroupware_2"), QStringLiteral("Novell GroupWise"), QString());
    groupware_->AddOption(kNotes, QStringLiteral("optGroupware_3"), QStringLiteral("Lotus Notes"), QString());
    l->addWidget(groupware_);
    auto* form = new QFormLayout;
    form->addRow(label(p, "lblMailbox", "Outlook postkasse:", "Users.OutlookMailbox"),
                 box(p, "txtMailboxEntryId", "User_Mailbox_EntryId"));
    form->addRow(label(p, "lblMailboxName", "GroupWise userid:", "Users.GroupwiseUserId"),
                 box(p, "txtMailboxName", "User_Mailbox_Name", 50));
    const char* fields[] = {"LN_FullServerName", "LN_ServerName",         "LN_MailDbName",
                            "LN_FullUserName",   "LN_CalendarFolderName", "LN_InboxFolderName"};
    const char* labels[] = {"Lotus Notes full server name:", "Lotus Notes server name:",
                            "Lotus Notes mail database name:", "Lotus Notes full user name:",
                            "Lotus Notes calendar folder name:", "Lotus Notes inbox folder name:"};
    const char* keys[] = {"Users.LNFullServerName", "Users.LNServerName",     "Users.LNMailDbName",
                          "Users.LNFullUserName",   "Users.LNCalendarFolder", "Users.LNInboxFolder"};
    for (int i = 0; i < 6; ++i) {
      const QByteArray name = QByteArray("lbl") + QByteArray(kNotesBoxes[i]).mid(3);
      form->addRow(label(p, name.constData(), labels[i], keys[i]), box(p, kNotesBoxes[i], fields[i], 50));
    }
    l->addLayout(form);
    l->addStretch();
  }

  auto* buttons = new QHBoxLayout;
  new_ = modFormUtil::TaggedButton(this, "Command3d1", "&Ny", "Button.New");
  ok_ = modFormUtil::TaggedButton(this, "Command3d2", "&OK", "Button.OK");
  cancel_ = modFormUtil::TaggedButton(this, "Command3d3", "&Annuller", "Button.Cancel");
  report_ = modFormUtil::TaggedButton(this, "Command3d4", "&Rapport", "Button.Report");
  help_ = modFormUtil::TaggedButton(this, "Command3d5", "&Hjælp", "Button.Help");
  buttons->addWidget(new_);
  buttons->addWidget(report_);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);
  layout->addLayout(buttons);

  dat_ = new Controls::DataControl(this);
  dat_->setObjectName(QStringLiteral("datUser"));
  dat_->hide();
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(300);

  connect(new_, &QPushButton::clicked, this, [this] { NewClick(); });
  connect(ok_, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(report_, &QPushButton::clicked, this, [this] { ReportClick(); });
  connect(help_, &QPushButton::clicked, this, [this] { HelpClick(); });
  connect(timer_, &QTimer::timeout, this, [this] { RefreshTeams(); });
  connect(indexId_, &QLineEdit::textEdited, this, [this] { IndexSearch(false); });
  connect(indexName_, &QLineEdit::textEdited, this, [this] { IndexSearch(true); });
  connect(quick_, &QLineEdit::returnPressed, this, [this] { QuickSearchUser(); });
  connect(name_, &QLineEdit::textEdited, this, [this] { nameEdited_ = true; });
  connect(postcode_, &QLineEdit::textEdited, this, [this] { postcodeEdited_ = true; });
  connect(days_, &QLineEdit::textEdited, this, [this] { daysEdited_ = true; });
  connect(alarm_, &QLineEdit::textEdited, this, [this] { alarmEdited_ = true; });
  connect(wpPath_, &QLineEdit::textEdited, this, [this] { wpPathEdited_ = true; });
  connect(ssPath_, &QLineEdit::textEdited, this, [this] { ssPathEdited_ = true; });
  connect(modemPort_, &QLineEdit::textChanged, this, [this](const QString& t) {
    bool ok = false;
    const int port = t.trimmed().toInt(&ok);
    tapi_->setChecked(!(ok && port >= 1 && port <= 4));
  });
  connect(inactive_, &QCheckBox::clicked, this, [this](bool on) {
    if (on) DeactivateUser();
  });
  connect(wordProc_, &CodeCombo::Chosen, this, [this](int code) { wordProcessorChosen(code); });
  connect(spreadsheet_, &CodeCombo::Chosen, this, [this](int code) { spreadsheetChosen(code); });
  connect(groupware_, &CodeOptions::Chosen, this, [this](int code) {
    ShowGroupwareFields();
    if (code == kNotes) {
      // Chosen by the user: the Notes folders get their fixed names.
      Control<QLineEdit>("txtLNCalendarFolder")->setText(QStringLiteral("($Calendar)|Calendar"));
      Control<QLineEdit>("txtLNInboxFolder")->setText(QStringLiteral("($Inbox)"));
    }
  });
  connect(currency_, &nvtBasicCombo::Change, this, [this](bool) { currencyChanged(); });
  for (QWidget* w : {static_cast<QWidget*>(name_), static_cast<QWidget*>(postcode_), static_cast<QWidget*>(days_),
                     static_cast<QWidget*>(alarm_), static_cast<QWidget*>(wpPath_), static_cast<QWidget*>(ssPath_)})
    w->installEventFilter(this);
}

void bruger::load() {
  NvtLib::WorkScope work(QStringLiteral("Load bruger"));
  const QString where = QStringLiteral("bruger.Load");
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(dat_); });
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(datTeams_); });
  searchById_.reset();
  searchByName_.reset();
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext(where, [this] {
    modTranslateUtil::TranslateForm(this);
    for (int i = 0; i < 4; ++i) {
      const QString text = modTranslateUtil::GetText(pages_[i]->property("TabKey").toString(), QString());
      if (!text.isEmpty()) tabs_->setTabText(i, text);
    }
  });

  // Groupware from database version 5.15; older databases keep only the mailbox.
  groupwareOn_ = modVersionCheck::DbVersionAtLeast(5, 15);
  if (!groupwareOn_) {
    modStdDataCtl::DisconnectControl(groupware_);
    groupware_->setProperty("DataField", QVariant());
    groupware_->hide();
  }
  if (modVersionCheck::DbVersionAtLeast(6, 3)) {
    currency_->setListsql(QStringLiteral("select RecordId as valuefield, ISOCurrency as displayfield "
                                         "from currencies where not isnull(currencyexchangerate) order by isocurrency "));
    currency_->setLookupsql(QStringLiteral("select RecordId as valuefield, ISOCurrency as displayfield "
                                           "from currencies where (not isnull(currencyexchangerate)) and (RecordId = prm) "));
  } else {
    currency_->setProperty("DataField", QVariant());
    for (QWidget* w : {static_cast<QWidget*>(currency_), static_cast<QWidget*>(currencyLabel_),
                       static_cast<QWidget*>(rate_), findChild<QWidget*>(QStringLiteral("lblRateCaption"))})
      if (w) w->hide();
  }
  if (!modVersionCheck::DbVersionAtLeast(5, 6)) {
    super_->setProperty("DataField", QVariant());
    super_->hide();
  }
  if (!modVersionCheck::DbVersionAtLeast(5, 9))
    Control<QLineEdit>("txtMailboxName")->setProperty("DataField", QVariant());

  // The office programs.
  wordProc_->AddCode(0, modTranslateUtil::GetText(QStringLiteral("Users.NoWordProcessor"), QStringLiteral("No word processor")));
  const std::pair<int, const char*> wordProcessors[] = {
      {11, "Word 97/2000 for Windows"},          {7, "Word for Windows ver. 7.0 Dansk"},
      {8, "Word for Windows ver. 7.0 English"},  {10, "Word for Windows ver. 7.0 Svensk"},
      {13, "Word for Windows ver. 7.0 Deutsch"}, {14, "WordPerfect 9 Dk SP1 (Build 9.0.0.588)"}};
  for (const auto& [code, caption] : wordProcessors) wordProc_->AddCode(code, QString::fromLatin1(caption));
  spreadsheet_->AddCode(0, modTranslateUtil::GetText(QStringLiteral("Users.NoSpreadsheet"), QStringLiteral("No spreadsheet")));
  const std::pair<int, const char*> spreadsheets[] = {{5, "Excel 2000"}, {4, "Excel 97"}, {3, "Excel 95"}, {2, "Excel 5"}};
  for (const auto& [code, caption] : spreadsheets) spreadsheet_->AddCode(code, QString::fromLatin1(caption));

  // The teams page.
  bool teams = false;
  ResumeNext([&] { teams = modTeams::TeamsEnabled() && Rights::Administrator(); });
  ResumeNext([&] { teams = teams || (modTeams::TeamsEnabled() && NvtLib::globalContext().CurrentUser().TeamRight()); });
  tabs_->setTabVisible(kPageTeams, teams);
  if (teams) {
    drpTeam_ = new frmDrp(this);
    drpTeam_->SetGrd(grdTeams_);
    drpTeam_->SetDatafield(QStringLiteral("Team"));
    ResumeNext(where, [this] {
      drpTeam_->SetSql(QStringLiteral(
          "SELECT Teams.Team AS ValueField, (user.User_ID & ' - ' & Teams.Name) AS DisplayField, user.User_ID, "
          "Teams.Name FROM user RIGHT JOIN Teams ON user.User_Nummer = Teams.Leader ORDER BY User_ID, Teams.Name"));
    });
    connect(grdTeams_, &nvtRecordGrid::InitColumnProps, this, [this] {
      ResumeNext([this] {
        for (int i = 0; i < grdTeams_->Cols(); ++i) {
          nvtGridColumn* c = grdTeams_->Columns(i);
          const QString caption = modTranslateUtil::GetText(QStringLiteral("Users.TeamColumn.") + c->DataField(), QString());
          if (!caption.isEmpty()) c->SetCaption(caption);
          c->SetLocked(c->DataField().compare(QStringLiteral("Role"), Qt::CaseInsensitive) != 0);
          if (c->DataField().compare(QStringLiteral("Created"), Qt::CaseInsensitive) == 0)
            c->SetNumberFormat(QStringLiteral("Short Date"));
        }
        modGrdUtil::AttachDropToColumn(grdTeams_, QStringLiteral("Team"), drpTeam_);
        if (nvtGridColumn* drop = grdTeams_->Columns(QStringLiteral("Drop_Team"))) drop->SetLocked(false);
        modGrdUtil::AddJumpColumn(grdTeams_, QStringLiteral("Team"), QStringLiteral(">>"));
        modGrdUtil::Std_SSDBGrid_InitColumnProps(grdTeams_);
      });
    });
    connect(grdTeams_, &nvtRecordGrid::ColResize, this,
            [this](int col, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(grdTeams_, col, cancel); });
    connect(grdTeams_, &nvtRecordGrid::BeforeDelete, this,
            [this](bool& cancel, int& prompt) { modGrdUtil::Std_SSDBGrid_BeforeDelete(grdTeams_, cancel, prompt, {}); });
    connect(grdTeams_, &nvtRecordGrid::Error, this,
            [this](int error, int& response) { modGrdUtil::GridErrorHandler(grdTeams_, error, response); });
    connect(grdTeams_, &nvtRecordGrid::BeforeUpdate, this, [this](bool&) {
      ResumeNext([this] {
        auto rs = datTeams_->Recordset();
        if (!rs || rs->EditMode() != Jet::dbEditAdd) return;
        // A new membership belongs to the user shown; it is made now.
        rs->Fields(QStringLiteral("User_Nummer")).SetValue(RecordID().toQVariant());
        if (rs->Fields(QStringLiteral("Created")).Value().isNull())
          rs->Fields(QStringLiteral("Created")).SetValue(Desktop::appClock().now());
      });
    });
    connect(grdTeams_, &nvtRecordGrid::BtnClick, this, [this] { teamJump(); });
  }

  dat_->BindFormControls(this);
  // Before the save question: a row the user may not change is never saved.
  connect(dat_, &Controls::DataControl::Validate, this, [this](int& action, bool& save) { validateEvent(action, save); });
  modStdDataCtl::WireStandardEvents(
      dat_, this, [] { return QString(); }, [this] { return title_->text(); },
      [this] { return Vb::Variant(name_->text()); });
  // A row saved on the way to another one passes the same checks as OK; a wrong one keeps the form on it.
  connect(dat_, &Controls::DataControl::Validate, this, [this](int& action, bool& save) {
    if (save && !readyToStore()) {
      action = 0;
      save = false;
    }
  });
  connect(dat_, &Controls::DataControl::Reposition, this, [this] { reposition(); });

  const bool startEmpty = modConfig::GetConfigSwitch(tcfgUserSetStartEmpty);
  ResumeNext(where, [&] {
    QString sql = startEmpty ? QStringLiteral("SELECT * FROM User WHERE (1=2)")
                             : QStringLiteral("SELECT * FROM User ORDER BY User_Navn");
    // Anybody but an administrator sees his own row alone.
    if (!Rights::Administrator())
      sql = QStringLiteral("SELECT * FROM User WHERE ") +
            modDBUtil::SqlIdCondition(QStringLiteral("User_Nummer"), Vb::Variant(Session().CurrentUserNo));
    modStdDataCtl::Std_Data_Assign_Sql(dat_, sql);
  });

  if (!Rights::Administrator()) {
    calendar_->hide();
    rights_->hide();
    new_->hide();
    passwordLabel_->hide();
    password_->hide();
  }
  reposition();
}

Vb::Variant bruger::RecordID() const {
  const QString t = key_->text().trimmed();
  if (t.isEmpty()) return Vb::Variant::null();
  bool ok = false;
  const int n = t.toInt(&ok);
  return ok ? Vb::Variant(n) : Vb::Variant::null();
}

void bruger::Display(const Vb::Variant& id, const QString&, const QString&) {
  NvtLib::WorkScope work(QStringLiteral("bruger.Display"));
  ResumeNext(QStringLiteral("bruger.Display"), [&] {
    modFormUtil::GotoForm(this);
    const QString condition = QStringLiteral("User_Nummer=") + modDBUtil::SqlValue(id);
    if (dat_->Recordset()) {
      if (!dat_->FindFirst(condition)) return;  // the changed row was kept
      if (!dat_->Recordset()->NoMatch()) return;
    }
    modStdDataCtl::Std_Data_Assign_Sql(dat_, QStringLiteral("SELECT * FROM [user] WHERE ") + condition);
  });
}

bool bruger::adding() const {
  const auto& rs = dat_->Recordset();
  return rs && rs->EditMode() == Jet::dbEditAdd;
}

bool bruger::ownRow() const {
  const Vb::Variant id = RecordID();
  return !id.isNull() && id.toLong() == Session().CurrentUserNo;
}

void bruger::reposition() {
  ResumeNext([this] { modStdDataCtl::SetFormCaptionWithPosition(dat_, title_->text(), Vb::Variant(name_->text())); });
  ResumeNext([this] { UpdateUserButtons(); });
  nameEdited_ = postcodeEdited_ = daysEdited_ = alarmEdited_ = wpPathEdited_ = ssPathEdited_ = false;
  password_->clear();
  grdTeams_->setEnabled(false);
  timer_->start();
}

bool bruger::UpdateUserButtons() {
  const auto& rs = dat_->Recordset();
  bool onRow = false;
  bool editing = false;
  try {
    onRow = rs && !rs->BOF() && !rs->EOF();
    editing = rs && rs->EditMode() != Jet::dbEditNone;
  } catch (...) {
  }
  const bool isNew = adding();
  const bool enabled = isNew || onRow;
  bool changed = false;
  if (lastEnabled_ != (enabled ? 1 : 0)) {
    lastEnabled_ = enabled ? 1 : 0;
    for (QFrame* page : pages_) page->setEnabled(enabled);
    indexId_->setEnabled(enabled);
    indexName_->setEnabled(enabled);
    indexLabel_->setEnabled(enabled);
    changed = true;
  }
  report_->setEnabled(!editing && onRow);
  new_->setEnabled(!isNew);
  id_->setReadOnly(!isNew);
  const QString builtin = InstallationSettings::BuiltinAdminId();
  const bool nameLocked = !builtin.isEmpty() && id_->text() == builtin;
  name_->setReadOnly(nameLocked);
  for (QLineEdit* e : {id_, name_}) {
    QPalette p = e->palette();
    p.setColor(QPalette::Base, e->isReadOnly() ? QApplication::palette().color(QPalette::Button)
                                               : QApplication::palette().color(QPalette::Base));
    e->setPalette(p);
  }
  master_->setEnabled(!nameLocked);
  ShowGroupwareFields();
  return changed;
}

void bruger::ShowGroupwareFields() {
  if (!groupwareOn_) return;
  const QVariant v = groupware_->Code();
  const int kind = v.isValid() ? v.toInt() : 0;
  auto show = [this](const char* name, bool on) {
    if (QWidget* w = findChild<QWidget*>(QString::fromLatin1(name))) w->setVisible(on);
  };
  show("lblMailbox", kind == kOutlook);
  show("txtMailboxEntryId", kind == kOutlook);
  show("lblMailboxName", kind == kOutlook || kind == kGroupWise);
  show("txtMailboxName", kind == kOutlook || kind == kGroupWise);
  for (const char* name : kNotesBoxes) {
    show(name, kind == kNotes);
    show((QByteArray("lbl") + QByteArray(name).mid(3)).constData(), kind == kNotes);
  }
}

void bruger::RefreshTeams() {
  timer_->stop();
  if (!tabs_->isTabVisible(kPageTeams)) return;
  ResumeNext([this] {
    grdTeams_->setUpdatesEnabled(false);
    modStdDataCtl::Std_Data_Assign_Sql(datTeams_, QStringLiteral("SELECT TeamMembers.* FROM TeamMembers WHERE ") +
                                                      modDBUtil::SqlIdCondition(QStringLiteral("TeamMembers.User_Nummer"),
                                                                                RecordID()));
    if (grdTeams_->DataSource() != datTeams_) grdTeams_->SetDataSource(datTeams_);
    modGrdUtil::FitGridColumns(grdTeams_);
  });
  grdTeams_->setUpdatesEnabled(true);
  grdTeams_->setEnabled(!RecordID().isNull() && !adding());
}

void bruger::teamJump() {
  ResumeNext([this] {
    nvtGridColumn* team = grdTeams_->Columns(QStringLiteral("Team"));
    if (!team) return;
    const Vb::Variant value(team->Value());
    if (modUtil::IsBlank(value)) return;
    FormCalls::Call(QStringLiteral("frmTeam"), "Display", {value.toQVariant()});
  });
}

bool bruger::Validate() {
  try {
    if (!Rights::Administrator() && !ownRow()) {
      Desktop::Dialogs().beep();
      return false;
    }
    auto refuse = [](const char* key, QWidget* focus, int icon = 0) {
      modTranslateUtil::ShowTextMessage(QString::fromLatin1(key), icon);
      if (focus) focus->setFocus();
      return false;
    };
    if (isBlank(name_->text())) return refuse("Text.33", name_);
    if (isBlank(password_->text()) && isBlank(passwordHash_->text())) return refuse("Text.34", password_);
    const QString levelKey = UserRules::LevelProblem(level_->text());
    if (!levelKey.isEmpty()) return refuse(levelKey.toLatin1().constData(), level_);
    bool ok = false;
    const int category = category_->text().trimmed().toInt(&ok);
    if (!ok || category < 1 || category > 4) return refuse("Text.295", category_);
    const int kind = groupware_->Code().isValid() ? groupware_->Code().toInt() : 0;
    if (groupwareOn_ && kind == kGroupWise && isBlank(Control<QLineEdit>("txtMailboxName")->text()))
      modTranslateUtil::ShowTextMessage(QStringLiteral("text.ErrorNoGroupwiseID"));
    if (groupwareOn_ && kind == kNotes) {
      for (int i = 0; i < 5; ++i) {
        QLineEdit* e = Control<QLineEdit>(kNotesBoxes[i]);
        if (!isBlank(e->text())) continue;
        Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Text.NotesParametersNotOk"),
                                                                QStringLiteral("All Lotus Notes settings must be filled out.")),
                                      QString());
        e->setFocus();
        return false;
      }
    }
    const QString id = id_->text().trimmed();
    if (!UserRules::IsValidUserId(id)) return refuse("Users.InvalidId", id_);
    const auto sameId = UserRules::OtherUsersWithId(id, RecordID());
    if (!sameId || *sameId > 0) return refuse("Text.40", id_);
    // The last active administrator keeps the right and stays active; a count that
    // cannot be read refuses the change.
    if (!(UserRules::IsAdministrator(id, master_->isChecked()) && !inactive_->isChecked())) {
      const auto others = UserRules::OtherActiveAdministrators(RecordID());
      if (!others || *others == 0) return refuse("Text.39", master_);
    }
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("bruger.Validate"), e);
    return false;
  }
}

bool bruger::readyToStore() {
  if (!Validate()) return false;
  // A typed password is stored only as its hash.
  if (isBlank(password_->text())) return true;
  const QString hash = PasswordHash::Hash(password_->text().trimmed());
  if (hash.isEmpty()) {
    modTavmirLog::LogError(51, QStringLiteral("The password could not be hashed"), QStringLiteral("bruger.OkClick"));
    return false;
  }
  passwordHash_->setText(hash);
  password_->clear();
  return true;
}

void bruger::validateEvent(int& action, bool& save) {
  if (save && !Rights::Administrator() && !ownRow()) save = false;
  (void)action;
}

void bruger::OkClick() {
  if (inOk_) return;
  inOk_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{inOk_};
  QWidget* focus = QApplication::focusWidget();
  if (focus == postcode_) {
    postcodeEdited_ = true;
    town_->setFocus();
    PostcodeLeft();
    return;
  }
  if (focus == quick_) {
    QuickSearchUser();
    return;
  }
  if (!readyToStore()) return;
  if (!modStdDataCtl::Std_Data_Save(dat_)) return;
  password_->clear();
  const QString where = QStringLiteral("brugere.command3d2.click");
  const SessionState& s = Session();
  ResumeNext(where, [&] { UserRules::EnsureUserFolder(s.DocumentPath, s.DataPath, id_->text()); });
  ResumeNext(where, [] { NvtLib::globalContext().Users().Refresh(); });
  const Vb::Variant saved = RecordID();
  if (!saved.isNull() && saved.toLong() == Session().CurrentUserNo) ResumeNext(where, [this] { sessionRefresh(); });
  reposition();
}

void bruger::sessionRefresh() {
  NvtLib::globalContext().CurrentUser().Refresh();
  SessionState& s = Session();
  s.AlarmResetTime = Desktop::appClock().now().time().msecsSinceStartOfDay() / 1000;
  s.UserPopupInterval = static_cast<qint16>(alarm_->text().trimmed().toInt());
  s.UserWordProcessor = static_cast<qint16>(wordProc_->Code().toInt());
  s.UserWordProcessorProgram = wpProgram_->text().trimmed();
  s.UserSpreadsheetProgram = ssProgram_->text().trimmed();
  s.UserWordProcessorPath = wpPath_->text();
  s.UserSpreadsheetPath = ssPath_->text();
}

void bruger::CancelClick() {
  bool cancelled = false;
  ResumeNext([&] { cancelled = modStdDataCtl::Std_Data_Cancel(dat_); });
  ResumeNext([] { Areas::Reports().CloseReportViewer(); });
  if (cancelled) modFormUtil::UnloadForm(this);
}

void bruger::NewClick() {
  if (!Rights::Administrator()) return;
  if (!modStdDataCtl::Std_Data_AddNew(dat_)) return;
  QApplication::processEvents();
  level_->setText(QStringLiteral("0"));
  category_->setText(QStringLiteral("1"));
  offerGroup_->setText(QStringLiteral("0"));
  UpdateUserButtons();
  tabs_->setCurrentIndex(kPageUser);
  name_->setFocus();
}

void bruger::ReportClick() {
  ResumeNext(QStringLiteral("bruger.Report"),
             [] { Areas::Reports().DisplayStandardReport(1, QString()); });
}

void bruger::HelpClick() { TARGET::ShowHelpContext(tabs_->currentIndex() == kPageParameters ? 87 : 24); }

std::shared_ptr<Jet::Recordset> bruger::User_SearchRS(const QString& text) {
  const auto& db = DatabaseContext::instance().Database();
  if (!db) return nullptr;
  if (!searchById_)
    searchById_ = db->CreateQueryDef(QString(), QStringLiteral("SELECT * FROM [user] WHERE ([User_ID] LIKE prm) ORDER BY [User_ID]"));
  if (!searchByName_)
    searchByName_ =
        db->CreateQueryDef(QString(), QStringLiteral("SELECT * FROM [user] WHERE ([user_navn] LIKE prm) ORDER BY [User_ID]"));
  QString typed = text;
  return modDBUtil::OpenSearchQuery(typed, searchById_, searchByName_, true);
}

void bruger::QuickSearchUser() {
  if (modStdDataCtl::GetDataMutex()) return;
  modStdDataCtl::SetDataMutex(true);
  NvtLib::WorkScope work(QStringLiteral("QuickSearch"));
  ResumeNext([this] {
    std::shared_ptr<Jet::Recordset> found = User_SearchRS(quick_->text());
    modStdDataCtl::SetDataMutex(false);
    if (!found || found->EOF()) {
      modStdDataCtl::Std_Data_Assign_Sql(dat_, QStringLiteral("SELECT * FROM User WHERE (1=2)"));
      UpdateUserButtons();
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.68"), 16);
      quick_->setFocus();
      return;
    }
    modDBUtil::BindDataControl(dat_, found);
    UpdateUserButtons();
  });
  modStdDataCtl::SetDataMutex(false);
}

void bruger::IndexSearch(bool byName) {
  if (inIndex_) return;
  inIndex_ = true;
  QLineEdit* typed = byName ? indexName_ : indexId_;
  const QString prefix = typed->text().left(typed->cursorPosition());
  bool found = false;
  ResumeNext([&] {
    if (prefix.isEmpty() || !dat_->Recordset()) return;
    const QString field = byName ? QStringLiteral("User_Navn") : QStringLiteral("User_ID");
    found = dat_->FindFirst(field + QStringLiteral(" LIKE ") +
                            modDBUtil::SqlValue(Vb::Variant(Jet::Text::likeLiteral(prefix) + QStringLiteral("*")))) &&
            !dat_->Recordset()->NoMatch();
  });
  if (found) {
    indexId_->setText(id_->text());
    indexName_->setText(name_->text());
  } else {
    indexId_->clear();
    indexName_->clear();
    typed->setText(prefix);
  }
  typed->setCursorPosition(qMin(prefix.size(), typed->text().size()));
  inIndex_ = false;
}

void bruger::NameLeft() {
  if (!nameEdited_) return;
  nameEdited_ = false;
  if (isBlank(name_->text()) || !isBlank(id_->text()) || id_->isReadOnly()) return;
  id_->setText(UserRules::InitialsId(name_->text()));
}

void bruger::PostcodeLeft() {
  if (!postcodeEdited_) return;
  postcodeEdited_ = false;
  const QString code = postcode_->text().trimmed();
  if (code.isEmpty()) return;
  ResumeNext([&] {
    const auto& db = DatabaseContext::instance().Database();
    if (!db) return;
    const auto t = db->Select(QStringLiteral("SELECT [by] FROM postnummer WHERE postnummer = ") +
                              modDBUtil::SqlValue(Vb::Variant(code), Vb::vbString));
    if (!t.rows.empty() && !t.rows.front().empty()) town_->setText(t.rows.front().front().toString());
  });
}

void bruger::daysLeft() {
  if (!daysEdited_) return;
  daysEdited_ = false;
  const int days = days_->text().trimmed().toInt();
  if (days > 365)
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.218"));
  else if (days < 1)
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.215"));
  else
    return;
  QTimer::singleShot(0, days_, [this] { days_->setFocus(); });
}

void bruger::alarmLeft() {
  if (!alarmEdited_) return;
  alarmEdited_ = false;
  if (alarm_->text().trimmed().toInt() <= 60) return;
  modTranslateUtil::ShowTextMessage(QStringLiteral("Text.219"));
  QTimer::singleShot(0, alarm_, [this] { alarm_->setFocus(); });
}

void bruger::folderLeft(QLineEdit* folder, QLineEdit* program, const char* key) {
  const QString t = withBackslash(folder->text());
  if (t != folder->text()) folder->setText(t);
  if (t.isEmpty()) return;
  if (!modStdDisk::FileExists(modStdDisk::ToSlashes(t) + program->text().trimmed()))
    modTranslateUtil::ShowTextMessage(QString::fromLatin1(key));
}

void bruger::browse(QLineEdit* folder, QLineEdit* program) {
  const QString name = program->text().trimmed();
  const QString filter = name.isEmpty() ? QStringLiteral("*.exe (*.exe);;*.* (*)")
                                        : QStringLiteral("%1 (%1);;*.* (*)").arg(name);
  const QString start = isBlank(folder->text()) ? QString() : modStdDisk::ToSlashes(folder->text().trimmed()) + name;
  const QString chosen = Desktop::Dialogs().getOpenFileName(this, QString(), start, filter);
  if (chosen.isEmpty()) return;
  program->setText(modStdDisk::FileNameOfPath(chosen));
  folder->setText(withBackslash(modStdDisk::FolderOfPath(chosen)));
}

void bruger::wordProcessorChosen(int code) {
  const QString caption = wordProc_->currentText();
  if (caption.startsWith(QLatin1String("WordPerfect")))
    wpProgram_->clear();
  else if (caption.startsWith(QLatin1String("Word ")))
    wpProgram_->setText(code == 11 ? QString() : QStringLiteral("WinWord.exe"));
  else if (caption.startsWith(QLatin1String("Lotus")))
    wpProgram_->setText(QStringLiteral("WordPro.exe"));
}

void bruger::spreadsheetChosen(int code) {
  if (code > 0) ssProgram_->setText(QStringLiteral("Excel.Exe"));
}

void bruger::currencyChanged() {
  ResumeNext([this] {
    QString code, name;
    double rate = 100;
    const QVariant v = currency_->Value();
    modCurrency::GetCurrency(v.isNull() ? 0 : v.toInt(), code, name, rate);
    rate_->setText(Desktop::numberText(rate, 2));
  });
}

void bruger::DeactivateUser() {
  auto untick = [this] {
    inactive_->setChecked(false);
    if (auto* bound = Controls::boundControlOf(inactive_)) bound->SetDataChanged(false);
  };
  if (adding()) {
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("Text.UserNotSaved"),
                                  QStringLiteral("The user has not been saved, so it cannot be deactivated.")),
        QString());
    untick();
    return;
  }
  const Vb::Variant id = RecordID();
  if (id.isNull()) {
    untick();
    return;
  }
  // The last active administrator stays active.
  if (UserRules::IsAdministrator(id_->text(), master_->isChecked())) {
    const auto others = UserRules::OtherActiveAdministrators(id);
    if (!others || *others == 0) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.39"));
      untick();
      return;
    }
  }
  if (!FlytUser::MoveUser(static_cast<int>(id.toLong()))) untick();
}

bool bruger::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (watched == name_) NameLeft();
    if (watched == postcode_) PostcodeLeft();
    if (watched == days_) daysLeft();
    if (watched == alarm_) alarmLeft();
    if (watched == wpPath_ && wpPathEdited_) {
      wpPathEdited_ = false;
      folderLeft(wpPath_, wpProgram_, "Text.216");
    }
    if (watched == ssPath_ && ssPathEdited_) {
      ssPathEdited_ = false;
      folderLeft(ssPath_, ssProgram_, "Text.217");
    }
  }
  return QWidget::eventFilter(watched, event);
}

void bruger::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F && (event->modifiers() & Qt::ControlModifier)) {
    quick_->setFocus();
    quick_->selectAll();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & Qt::ShiftModifier)) {
    OkClick();
    return;
  }
  if (modStdDataCtl::DataNavigateKey(dat_, event)) return;
  QWidget::keyPressEvent(event);
}

void bruger::closeEvent(QCloseEvent* event) {
  if (!dat_->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  if (drpTeam_) drpTeam_->Unload();
  QWidget::closeEvent(event);
}
