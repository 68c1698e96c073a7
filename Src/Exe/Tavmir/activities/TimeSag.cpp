/*
 * A case card that keeps one case record in the Data1 control. It also has a postings grid (grd_1
 * on Data_1) that can add, change and delete rows, and a read-only documents grid (grd_2 on
 * Data_2). The constructor builds the form, wires the signals and calls load(). Moving to another
 * case, changing tab, reactivating the window or deleting documents marks pages dirty and restarts
 * a single-shot 300 ms timer. TimerFired then reloads only the visible page if it is dirty, or
 * unloads the card once CancelClick has set close_. Posting edits go through a key filter, a
 * per-cell check and a row check; the row check stamps the case and customer onto the row before
 * it is stored.
 */
#include "TimeSag.h"

#include "ActivitiesFace.h"
#include "CaseCustomer.h"
#include "CaseNumbers.h"
#include "Changes.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DocumentsFace.h"
#include "InstallationSettings.h"
#include "IntegrationFace.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "frmDrp.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modGroupwareIntegration.h"
#include "modMailMerge.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_TimeSag.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// Used as the widget's object name and in the load work label.
const QString kForm = QStringLiteral("TimeSag");

// The postings grid's columns, in their order.
enum PostingColumn : int { colJob = 0, colId = 1, colDate = 2, colTime = 3, colPurpose = 4, colResult = 5 };
// Index i here matches PostingColumn i. gridSetUp uses that index to pick the caption, and it
// attaches drp_[0] and drp_[1] to the first two fields, JOBNR and MEDINT.
const char* const kPostingFields[] = {"JOBNR", "MEDINT", "DATO", "TID", "Description", "BEM"};
// Split on '|' into six captions in the same order as kPostingFields. It is the fallback text when
// the translation key "TimeReg.Grid1" has none.
const char* const kPostingCaptions = "Jobnr.|Id|Dato|Tid|Purpose|Result";
// Five fields, matched with kDocumentCaptions by position; User_Navn comes from the joined user
// table in reloadPage's query.
const char* const kDocumentFields[] = {"Dokument_Dato", "Dokument_Attention", "Dokument_art", "Dokument_Beskrivelse",
                                       "User_Navn"};
// Fallback for the translation key "TimeReg.Grid2", split the same way as the posting captions.
const char* const kDocumentCaptions = "Dato|Attention|Type|Beskrivelse|Forfatter";
// The width of the grid's lists, in twips.
constexpr double kListWidth = 4200;

// The employees: the users who are not only customers' users, without the built-in administrator account.
QString employeesSql() {
  // The administrator's name goes through SqlValue before it is concatenated. Rows with a null
  // User_Navn are kept explicitly, because a null would fail the <> test.
  return QStringLiteral(
             "SELECT User_ID AS ValueField, User_ID AS DisplayField, User_ID, User_Navn FROM [user] WHERE "
             "user_brugere = False AND (User_Navn Is Null OR "
             "User_Navn <> ") +
         modDBUtil::SqlValue(Vb::Variant(InstallationSettings::BuiltinAdminAccountName())) +
         QStringLiteral(") ORDER BY User_ID");
}

// Any non-critical message is shown with OKOnly.
void showMessage(const QString& key, bool critical) {
  modTranslateUtil::ShowTextMessage(key, critical ? Desktop::MsgBox::Critical : Desktop::MsgBox::OKOnly);
}

// Lets QVariant values go through modUtil::IsBlank, which takes a Vb::Variant.
bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }

}  // namespace

// setupUi must run first, because every later step reaches controls through ui.
TimeSag::TimeSag(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TimeSag>()) {
  ui->setupUi(this);
  setObjectName(kForm);
  // The type list is filled before Data1 binds the form's controls, so dcbType can show the bound
  // value.
  CaseCustomer::SetCaseTypeList(ui->dcbType);
  ui->Data1->BindFormControls(this);
  ui->grd_1->SetDataSource(ui->Data_1);
  ui->grd_2->SetDataSource(ui->Data_2);
  // The postings grid can be edited in place, while the documents grid (grd_2) is read-only;
  // documents change only through the document buttons.
  ui->grd_1->SetAllowAddNew(true);
  ui->grd_1->SetAllowUpdate(true);
  ui->grd_1->SetAllowDelete(true);
  ui->grd_2->SetAllowAddNew(false);
  ui->grd_2->SetAllowUpdate(false);
  ui->grd_2->SetAllowDelete(false);
  // The same handlers serve both grids; the captured page tells gridSetUp and gridMouseUp which
  // grid, data control and field list to use.
  for (int page : {pgPostings, pgDocuments}) {
    nvtRecordGrid* grid = page == pgPostings ? ui->grd_1 : ui->grd_2;
    connect(grid, &nvtRecordGrid::InitColumnProps, this, [this, page] { gridSetUp(page); });
    connect(grid, &nvtRecordGrid::MouseUp, this,
            [this, page](int button, int, int, int) { gridMouseUp(page, button); });
    // Deletes in either grid go through the shared confirmation, which can set cancel or change
    // the prompt.
    connect(grid, &nvtRecordGrid::BeforeDelete, this, [grid](bool& cancel, int& prompt) {
      modGrdUtil::Std_SSDBGrid_BeforeDelete(grid, cancel, prompt, QString());
    });
    connect(grid, &nvtRecordGrid::RowColChange, this,
            [grid](int lastRow, int lastCol) { modGrdUtil::SyncGridSelection(grid, lastRow, lastCol); });
    modGrdUtil::ConnectStandardEvents(grid);
  }
  // Only the postings grid gets the key, cell and row checks.
  connect(ui->grd_1, &nvtRecordGrid::KeyPress, this, &TimeSag::PostingKeyPress);
  connect(
      ui->grd_1, &nvtRecordGrid::BeforeColUpdate, this,
      [this](int col, const QVariant&, QVariant& value, bool& cancel) { PostingBeforeColUpdate(col, value, cancel); });
  connect(ui->grd_1, &nvtRecordGrid::AfterColUpdate, this,
          [this](int col, const QVariant&) { PostingAfterColUpdate(col); });
  connect(ui->grd_1, &nvtRecordGrid::BeforeUpdate, this, &TimeSag::PostingBeforeUpdate);
  // The timer must exist before wire() and load(). load() calls pageChanged, which calls restart,
  // and restart does nothing while tim_ is null. So creating the timer here is what makes the
  // first page load 300 ms after construction.
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);
  // Single shot, so each restart() pushes the reload back: three moves 100 ms apart give one
  // reload, 300 ms after the last move.
  tim_->setSingleShot(true);
  connect(tim_, &QTimer::timeout, this, &TimeSag::TimerFired);
  wire();
  modCommonTypes::InstallDefaultButtons(this);
  load();
  // A document stored for the case's customer may be one of the case's.
  Changes::Follow(this, {Changes::Record::Document}, [this](const Changes::Change& c) {
    // A change that carries no customer may concern any case, so it always reloads.
    if (c.customer.IsNone() || c.customer == CustomerNo(Vb::Variant(ui->dcbCustomer->Value())))
      DataUpdated(Vb::Variant::null());
  });
}

// Clearing loaded_ makes a late DataUpdated call return at once. Both grids are detached from
// their data controls here, in the destructor body, before the ui member is destroyed.
TimeSag::~TimeSag() {
  loaded_ = false;
  ui->grd_1->SetDataSource(nullptr);
  ui->grd_2->SetDataSource(nullptr);
}

Controls::DataControl* TimeSag::data() const { return ui->Data1; }

void TimeSag::wire() {
  // The save check is ValidateCase(true). The title callback lets the standard handlers use the
  // current, translated label text.
  modStdDataCtl::WireStandardEvents(
      ui->Data1, this, [this] { return ValidateCase(true); }, [this] { return ui->lblTitle->text(); });
  // Each move to another row refreshes the caption, the customer fields and the buttons, and
  // schedules the page reload.
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { ResumeNext([this] { repositioned(); }); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this,
          [this](bool byUser) { ResumeNext([this, byUser] { customerChanged(byUser); }); });
  connect(ui->SSIndexTab1, &QTabWidget::currentChanged, this, [this] { pageChanged(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &TimeSag::OkClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &TimeSag::CancelClick);
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { NewCase(); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, &TimeSag::SearchClick);
  connect(ui->cmdContact, &QPushButton::clicked, this, &TimeSag::ContactClick);
  connect(ui->cmdHelp, &QPushButton::clicked, this, &TimeSag::HelpClick);
  connect(ui->cmdStamp, &QPushButton::clicked, this, &TimeSag::StampClick);
  // A new document from a template, or an existing file, for the case's customer.
  for (auto [button, attach] : {std::pair{ui->cmdDocNew, false}, std::pair{ui->cmdDocAttach, true}})
    connect(button, &QPushButton::clicked, this, [this, attach = attach] {
      // Nothing happens when the mail-merge database path check fails.
      if (!modMailMerge::CheckMergeDbShortPath()) return;
      const QVariant customer = ui->dcbCustomer->Value();
      // A document belongs to a customer, so without one the message Text.134 is shown and nothing
      // is created.
      if (blank(customer)) {
        showMessage(QStringLiteral("Text.134"), true);
        return;
      }
      ResumeNext(QStringLiteral("TimeSag.SSCommand3.Click"), [&] {
        // The case number passed is the one shown in Text5, so a case being added still tags its
        // document with the number it already took.
        Areas::Documents().NewDocument(customer.toInt(), Session().CurrentUserNo, attach, QVariant(), caseNumber());
      });
    });
  // The case's documents: an e-mail of the case, deleting (administrators), opening one.
  connect(ui->cmdDocMail, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("Timesag.SSCommand2.Click"), [this] {
      // The shown case's nummer, as a long cut to int, is the last argument.
      Areas::Integration().CreateMail(ui->dcbCustomer->Value().toInt(), Session().CurrentUserNo, 0, 0,
                                      static_cast<int>(RecordID().toLong()));
    });
  });
  connect(ui->cmdDocDelete, &QPushButton::clicked, this, [this] { deleteDocuments(); });
  // Every bound field that changes shows at once that there is something to store.
  for (auto* c : findChildren<Controls::NvtControl*>())
    connect(c, &Controls::NvtControl::Change, this, [this](bool) { updateButtons(); });
  // textEdited fires only on typing, not on setText, so filling Text5 in NewCase does not trigger
  // this.
  for (auto* box : {ui->Text5, ui->Text1, ui->Text2})
    connect(box, &QLineEdit::textEdited, this, [this] { updateButtons(); });
}

void TimeSag::load() {
  NvtLib::WorkScope work(QStringLiteral("Load ") + kForm);
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] {
    // All three data controls start unbound; sets are assigned later by Display, DisplaySet and
    // reloadPage.
    modStdDataCtl::UnbindDataControl(ui->Data1);
    modStdDataCtl::UnbindDataControl(ui->Data_1);
    modStdDataCtl::UnbindDataControl(ui->Data_2);
  });
  // Read once per load. updateButtons enables cmdDocMail only when this is true.
  ResumeNext([this] { groupware_ = modGroupwareIntegration::GroupwareEnabled(); });
  ResumeNext([this] {
    // The postings grid's job and employee lists.
    drp_[0] = new frmDrp(this);
    drp_[0]->SetCaptionKey(QStringLiteral("TimeRegToday.Drop2"));
    drp_[0]->SetDropWidth(kListWidth);
    drp_[0]->SetSql(CaseRules::JobListSql());
    drp_[1] = new frmDrp(this);
    drp_[1]->SetCaptionKey(QStringLiteral("TimeReg.Drop1"));
    drp_[1]->SetDropWidth(kListWidth);
    drp_[1]->SetSql(employeesSql());
  });
  // Only administrators see the documents delete button.
  ResumeNext([this] { ui->cmdDocDelete->setVisible(Session().UserIsAdministrator); });
  ResumeNext(
      [this] { ui->SSIndexTab1->setTabVisible(pgDocuments, !modConfig::GetConfigSwitch(tcfgDisableDocuments)); });
  // Sets cmdNew's visibility for the starting tab and starts the timer; loaded_ is set last, so
  // DataUpdated ignores calls made during load.
  pageChanged();
  updateButtons();
  loaded_ = true;
}

// ---- the opening members ----

void TimeSag::Display(const Vb::Variant& nummer, const QString& filter, const QString& OrderBy) {
  // With a filter, the card shows every case of the filter in OrderBy's order and then goes to
  // nummer if one is given. Without a filter, only the row whose nummer matches is loaded. For
  // example, a filter "kunde = 5" with OrderBy "nummer" selects "SELECT * FROM Sagskartotek WHERE
  // kunde = 5 ORDER BY nummer" and then finds nummer.
  NvtLib::WorkScope work(QStringLiteral("TimeSag.Display ") + nummer.toQVariant().toString());
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  if (!filter.isEmpty()) {
    ResumeNext([&] {
      QString sql = QStringLiteral("SELECT * FROM Sagskartotek WHERE ") + filter;
      if (!OrderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + OrderBy;
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, sql);
    });
    ResumeNext([&] {
      // A blank nummer leaves the set on its first row.
      if (!modUtil::IsBlank(nummer))
        ui->Data1->FindFirst(QStringLiteral("nummer = ") + modDBUtil::SqlValue(nummer, Vb::vbLong));
    });
  } else {
    ResumeNext([&] {
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, QStringLiteral("SELECT * FROM Sagskartotek WHERE ") +
                                                        modDBUtil::SqlIdCondition(QStringLiteral("nummer"), nummer));
    });
  }
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  ResumeNext([this] { ui->Text6->setFocus(); });
}

void TimeSag::DisplayAddNew(const Vb::Variant& Customer, const QString& filter, const QString& OrderBy) {
  // Display is called with a null nummer, so the filter's cases are loaded (or, without a filter,
  // an empty set) before the new row is added.
  Display(Vb::Variant::null(), filter, OrderBy);
  // When NewCase fails (no row or no number), the customer and focus are not touched.
  if (!NewCase()) return;
  // This overwrites the customer that NewCase kept from the previous row. A blank Customer clears
  // it.
  ResumeNext([&] { ui->dcbCustomer->SetValue(modUtil::IsBlank(Customer) ? QVariant() : Customer.toQVariant()); });
  ResumeNext([&] {
    // Without a customer the focus goes to the customer number box, so the user can type one;
    // otherwise it goes to the contact.
    if (modUtil::IsBlank(Customer))
      ui->Text6->setFocus();
    else
      ui->dcbContact->setFocus();
  });
}

void TimeSag::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap) {
  NvtLib::WorkScope work(QStringLiteral("TimeSag.DisplaySet"));
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  ResumeNext([&] {
    // The caller's set is cloned so that moving the card does not move the caller's set. The
    // bookmark is copied only when the caller is on a row, because at BOF or EOF there is none.
    auto clone = CurrentSet->Clone();
    if (!CurrentSet->BOF() && !CurrentSet->EOF()) clone->SetBookmark(CurrentSet->Bookmark());
    modDBUtil::BindDataControl(ui->Data1, clone);
  });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  ResumeNext([&] {
    // 0 and indexes outside the tab count leave the current tab as it is.
    if (GotoFlap > 0 && GotoFlap < ui->SSIndexTab1->count()) ui->SSIndexTab1->setCurrentIndex(GotoFlap);
  });
  ResumeNext([this] { ui->Text6->setFocus(); });
  QCoreApplication::processEvents();
}

// The argument is ignored. Move(0) re-reads the current row, and only when the set is on a row.
void TimeSag::DataUpdated(const Vb::Variant&) {
  if (!loaded_) return;
  ResumeNext([this] {
    if (modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsOnRow) ui->Data1->Move(0);
  });
}

Vb::Variant TimeSag::RecordID() const {
  try {
    const auto rs = ui->Data1->Recordset();
    // There is no id while a new row is being added, before the first row or after the last; a
    // missing set also gives Null.
    if (!rs || rs->EditMode() == Jet::dbEditAdd || rs->BOF() || rs->EOF()) return Vb::Variant::null();
    return Vb::Variant(rs->Fields(QStringLiteral("nummer")).Value());
  } catch (...) {
    return Vb::Variant::null();
  }
}

// The caption is rebuilt and all pages are marked dirty, so the visible page is read again through
// the timer.
void TimeSag::SetLanguageID(int id) {
  languageId_ = id;
  ResumeNext([this] { modStdDataCtl::SetFormCaptionWithPosition(ui->Data1, ui->lblTitle->text()); });
  markPages();
  restart();
}

// ---- a new case ----

bool TimeSag::NewCase() {
  NvtLib::WorkScope work(QStringLiteral("TimeSag.NewCase"));
  // The customer is read before AddNew, so it can be put back on the new row (step at 312).
  const QVariant customer = ui->dcbCustomer->Value();
  // With no set yet, an always-empty query gives AddNew a table to add to.
  if (!ui->Data1->Recordset())
    ResumeNext([this] {
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, QStringLiteral("SELECT * FROM Sagskartotek WHERE (1=2)"));
    });
  // Fails when AddNew is refused, or when the state did not become adding afterwards.
  if (!modStdDataCtl::Std_Data_AddNew(ui->Data1) || !adding()) return false;
  QString number;
  try {
    number = CaseNumbers::Take(*MainDatabase(), Session().CurrentUserId, Session().CurrentUserNo);
  } catch (const std::exception& e) {
    // Without a number there is no case: the new row goes again.
    modTavmirLog::ReportError(QStringLiteral("TimeSag.rs_bruger_sagsnummer"), e);
    // The new row is dropped again, so no case without a number is left in the editor.
    ResumeNext([this] { ui->Data1->CancelUpdate(); });
    modTranslateUtil::ShowTextMessageArg(
        QStringLiteral("TimeReg.CounterFailed"), QStringLiteral("No case number could be taken.%1"),
        QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e), Desktop::MsgBox::Critical);
    updateButtons();
    return false;
  }
  // Text5 is what caseNumber() and the document buttons read, so the number is usable before the
  // case is stored.
  ResumeNext([&] { ui->Text5->setText(number); });
  ResumeNext([this] {
    const QDate today = Desktop::appClock().now().date();
    ui->dte_1->SetValue(today);
    ui->dte_2->SetValue(today);
  });
  ResumeNext([&] { ui->dcbCustomer->SetValue(customer); });
  ResumeNext([this] {
    ui->dcbUser_0->SetValue(Session().CurrentUserNo);
    ui->dcbUser_1->SetValue(Session().CurrentUserNo);
  });
  // The new case starts on the master tab, where its fields are.
  ResumeNext([this] { ui->SSIndexTab1->setCurrentIndex(pgMaster); });
  updateButtons();
  return true;
}

// ---- the checks ----

CaseRules::CaseValues TimeSag::caseValues() const {
  // A snapshot of the controls' current values, not of the stored record; this is what
  // ValidateCase checks.
  CaseRules::CaseValues c;
  c.caseNo = ui->Text5->text();
  c.created = ui->dte_1->Value();
  c.customer = ui->dcbCustomer->Value();
  c.customerNumber = ui->Text6->text();
  c.createdBy = ui->dcbUser_0->Value();
  c.responsible = ui->dcbUser_1->Value();
  c.caseType = ui->dcbType->Value();
  return c;
}

QString TimeSag::ValidateCase(bool Save) {
  // False skips every check and always passes.
  if (!Save) return {};
  const CaseRules::CaseFailure failure = CaseRules::ValidateCase(caseValues());
  // An empty key means every check passed.
  if (failure.key.isEmpty()) return {};
  ResumeNext([&] {
    QWidget* focus = nullptr;
    switch (failure.focus) {
      case CaseRules::CaseField::CaseNo:
        focus = ui->Text5;
        break;
      case CaseRules::CaseField::Created:
        focus = ui->dte_1;
        break;
      case CaseRules::CaseField::Customer:
        focus = ui->dcbCustomer;
        break;
      case CaseRules::CaseField::CreatedBy:
        focus = ui->dcbUser_0;
        break;
      case CaseRules::CaseField::Responsible:
        // Responsible and case type are moved to by switching to the master tab first, so that
        // their control can take the focus.
        ui->SSIndexTab1->setCurrentIndex(pgMaster);
        focus = ui->dcbUser_1;
        break;
      case CaseRules::CaseField::CaseType:
        ui->SSIndexTab1->setCurrentIndex(pgMaster);
        focus = ui->dcbType;
        break;
      case CaseRules::CaseField::Unchanged:
        break;
    }
    if (focus) focus->setFocus();
  });
  return failure.key;
}

// ---- the customer ----

void TimeSag::ApplyCustomerNumber() {
  // The callback runs customerChanged as a user change once the typed number has set the customer.
  CaseCustomer::ApplyNumber(ui->Text6, ui->dcbCustomer, Desktop::MsgBox::Critical, [this] { customerChanged(true); });
}

void TimeSag::customerChanged(bool byUser) {
  // The contact button is enabled only while a customer is chosen.
  CaseCustomer::Follow(ui->dcbCustomer, ui->dcbContact, ui->Text6, byUser);
  ui->cmdContact->setEnabled(!blank(ui->dcbCustomer->Value()));
}

// ---- moves and states ----

bool TimeSag::adding() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsAdding; }

bool TimeSag::editing() const {
  const auto state = modStdDataCtl::DataState(ui->Data1->Recordset());
  // A row being added also counts as editing.
  return state == modStdDataCtl::dsAdding || state == modStdDataCtl::dsEditing;
}

// Read from the text box, not the record, so it also holds the number of an unsaved new case.
QString TimeSag::caseNumber() const { return ui->Text5->text(); }

void TimeSag::repositioned() {
  // Stopping first means several moves in quick succession still end in one reload; every page is
  // marked dirty because the whole case changed.
  tim_->stop();
  modStdDataCtl::SetFormCaptionWithPosition(ui->Data1, ui->lblTitle->text());
  // False tells CaseCustomer that the customer came from the record, not from the user.
  customerChanged(false);
  markPages();
  updateButtons();
  tim_->start();
}

void TimeSag::updateButtons() {
  // While a case is being edited, navigation, both grids and the document buttons are disabled and
  // only OK is enabled, so the master row has to be stored or cancelled first.
  const bool idle = !editing();
  for (QWidget* w : std::initializer_list<QWidget*>{ui->cmdSearch, ui->cmdNew, ui->grd_1, ui->grd_2, ui->cmdDocDelete,
                                                    ui->cmdDocAttach, ui->cmdDocNew})
    w->setEnabled(idle);
  // Mail also requires groupware integration, as read in load.
  ui->cmdDocMail->setEnabled(idle && groupware_);
  ui->cmdOk->setEnabled(!idle);
  ui->cmdContact->setEnabled(!blank(ui->dcbCustomer->Value()));
}

void TimeSag::pageChanged() {
  // New is offered only on the master tab.
  ui->cmdNew->setVisible(ui->SSIndexTab1->currentIndex() == pgMaster);
  restart();
}

void TimeSag::restart() {
  // Calls made before the constructor creates the timer do nothing.
  if (!tim_) return;
  tim_->stop();
  tim_->start();
}

// Every tab, including master, which reloadPage does not read, is marked for a reload.
void TimeSag::markPages() { dirty_.fill(true); }

void TimeSag::changeEvent(QEvent* event) {
  // Returning to the window while the documents tab is shown re-reads the documents, because they
  // may have been changed in another window.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && ui->SSIndexTab1->currentIndex() == pgDocuments) {
    dirty_[pgDocuments] = true;
    restart();
  }
  QWidget::changeEvent(event);
}

void TimeSag::TimerFired() {
  tim_->stop();
  // Set by CancelClick. The form is unloaded here, after the click handler has returned, instead
  // of inside it.
  if (close_) {
    close_ = false;
    modFormUtil::UnloadForm(this);
    return;
  }
  const int page = ui->SSIndexTab1->currentIndex();
  // Only the visible tab is read; the others stay dirty until they are shown. The master tab is
  // only cleared, since reloadPage does nothing for it.
  if (!dirty_[page]) return;
  NvtLib::WorkScope work(QStringLiteral("TimeSag.tim"));
  ResumeNext([&] { reloadPage(page); });
  dirty_[page] = false;
}

void TimeSag::reloadPage(int page) {
  const QString caseNo = modDBUtil::SqlValue(Vb::Variant(caseNumber()));
  if (page == pgPostings) {
    // Unsaved grid edits are stored before the query replaces the set, so they are not lost.
    if (ui->grd_1->DataChanged()) ui->grd_1->Update();
    // The shown columns first, in the grid's order.
    modStdDataCtl::Std_Data_Assign_Sql(
        ui->Data_1, QStringLiteral("select JOBNR, MEDINT, DATO, TID, Description, BEM, SAGNR, ejdnr, nummer from "
                                   "posteringskartotek where SAGNR = ") +
                        caseNo + QStringLiteral(" order by dato"));
    // Lets the new set reach the grid before the move to its end.
    QCoreApplication::processEvents();
    const auto set = ui->Data_1->Recordset();
    if (set && !(set->BOF() && set->EOF())) {
      // The last row has the latest date because of the order; the cursor goes there, on the job
      // column. An empty set is left as it is.
      ui->Data_1->MoveLast();
      ui->grd_1->SetCol(colJob);
    }
  } else if (page == pgDocuments) {
    // Documents must match both the chosen customer and the case number, newest first. The aliases
    // Tilknyt, IScommon and Filename are the names that openDocument and deleteDocuments read.
    modStdDataCtl::Std_Data_Assign_Sql(
        ui->Data_2,
        QStringLiteral(
            "SELECT DISTINCTROW dokument.*, Dokument.dokument_tilknyt AS Tilknyt, Dokument.Dokument_common "
            "AS IScommon, Dokument.Dokument_filnavn AS Filename, user.User_Navn FROM dokument LEFT JOIN user "
            "ON dokument.Dokument_user = user.User_Nummer WHERE ") +
            modDBUtil::SqlIdCondition(QStringLiteral("dokument_kunde"), Vb::Variant(ui->dcbCustomer->Value())) +
            QStringLiteral(" AND dokument_sagsnr =") + caseNo + QStringLiteral(" ORDER BY dokument_dato DESC"));
  }
}

void TimeSag::gridSetUp(int page) {
  nvtRecordGrid* grid = page == pgPostings ? ui->grd_1 : ui->grd_2;
  const bool postings = page == pgPostings;
  const QStringList captions =
      modTranslateUtil::GetText(postings ? QStringLiteral("TimeReg.Grid1") : QStringLiteral("TimeReg.Grid2"),
                                QString::fromLatin1(postings ? kPostingCaptions : kDocumentCaptions))
          .split(u'|');
  // These counts equal the lengths of kPostingFields (6) and kDocumentFields (5).
  const int count = postings ? 6 : 5;
  // The shown columns by their fields; the rest hidden.
  for (int c = 0; c < grid->Cols(); ++c) {
    nvtGridColumn* col = grid->Columns(c);
    int shown = -1;
    // A column's position in the field list, matched regardless of case, picks its caption.
    // Columns matching no field, such as SAGNR, ejdnr and nummer in the postings set, are hidden.
    for (int i = 0; i < count; ++i)
      if (col->DataField().compare(QString::fromLatin1(postings ? kPostingFields[i] : kDocumentFields[i]),
                                   Qt::CaseInsensitive) == 0)
        shown = i;
    col->SetVisible(shown >= 0);
    if (shown < 0) continue;
    // When the translation gives fewer captions than fields, the field name is shown instead.
    col->SetCaption(shown < captions.size() ? captions[shown] : col->DataField());
    // Any field containing "Dato", such as DATO or Dokument_Dato, is shown as a short date.
    if (col->DataField().contains(QStringLiteral("Dato"), Qt::CaseInsensitive))
      col->SetNumberFormat(QStringLiteral("Short Date"));
  }
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
  if (postings)
    for (int i = 0; i < 2; ++i)
      if (drp_[i]) drp_[i]->AttachInPlace(grid, QString::fromLatin1(kPostingFields[i]));
}

void TimeSag::gridMouseUp(int page, int button) {
  // Any other button opens the clicked document on the documents tab and does nothing on the
  // postings tab.
  if (button != Qt::RightButton) {
    if (page == pgDocuments) openDocument();
    return;
  }
  nvtRecordGrid* grid = page == pgPostings ? ui->grd_1 : ui->grd_2;
  Controls::DataControl* list = page == pgPostings ? ui->Data_1 : ui->Data_2;
  ResumeNext([&] {
    // A right click exports the grid's set under a title of the form "<card title>: <case label>
    // <number>, <customer> - <tab text>", with '&' mnemonics removed from the tab text.
    modGrdUtil::GridExport(grid, list->Recordset(), nullptr,
                           ui->lblTitle->text() + QStringLiteral(": ") + ui->lblCaseNo->text() + u' ' + caseNumber() +
                               QStringLiteral(", ") + ui->dcbCustomer->DisplayText() + QStringLiteral(" - ") +
                               ui->SSIndexTab1->tabText(page).remove(u'&'));
  });
}

// ---- the postings grid ----

void TimeSag::PostingKeyPress(int col, int& KeyAscii) {
  // Only the time column is filtered; control characters below 32, such as backspace (8), always
  // pass.
  if (col != colTime || KeyAscii < 32) return;
  // Setting KeyAscii to 0 swallows a character that CaseRules refuses.
  if (!CaseRules::TimeKeyAccepted(QChar(KeyAscii))) KeyAscii = 0;
}

void TimeSag::PostingBeforeColUpdate(int col, QVariant& value, bool& cancel) {
  const QString text = value.toString().trimmed();
  try {
    switch (col) {
      case colJob:
        // A job or an employee id must be an entry of its drop list; an empty cell is allowed here
        // and left for the row check.
        if (!text.isEmpty() && !(drp_[0] && drp_[0]->Holds(text))) {
          showMessage(QStringLiteral("Text.205"), true);
          cancel = true;
        }
        break;
      case colId:
        if (!text.isEmpty() && !(drp_[1] && drp_[1]->Holds(text))) {
          showMessage(QStringLiteral("Text.206"), true);
          cancel = true;
        } else {
          // A valid id is stored in capitals.
          value = text.toUpper();
        }
        break;
      case colDate:
        // Values already holding a date pass unchanged; only typed text is parsed.
        if (text.isEmpty() || value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime) break;
        if (const QDate day = CaseRules::DateOfText(text); day.isValid()) {
          value = day;
        } else {
          showMessage(QStringLiteral("Text.51"), true);
          cancel = true;
        }
        break;
      case colTime: {
        if (text.isEmpty()) break;
        const auto minutes = CaseRules::MinutesOfText(text);
        // More than 4 characters, unreadable text, or more than kMostMinutes is refused; otherwise
        // the cell stores the minutes CaseRules computed.
        if (text.size() > 4 || !minutes || *minutes > CaseRules::kMostMinutes) {
          showMessage(QStringLiteral("TimeReg.TimeRange"), true);
          cancel = true;
        } else {
          value = *minutes;
        }
        break;
      }
      default:
        break;
    }
  } catch (const std::exception& e) {
    // Any error during the check cancels the edit, so the cell keeps its old value.
    modTavmirLog::ReportError(QStringLiteral("TimeSag.grd.BeforeColUpdate"), e);
    cancel = true;
  }
}

void TimeSag::PostingAfterColUpdate(int col) {
  // Only an employee id change triggers this; an empty date then becomes today.
  if (col != colId) return;
  ResumeNext([this] {
    nvtGridColumn* date = ui->grd_1->Columns(colDate);
    if (date && blank(date->Value())) date->SetValue(Desktop::appClock().now().date());
  });
}

void TimeSag::PostingBeforeUpdate(bool& cancel) {
  try {
    // The cells as text: a date as the grid shows one, a number with a point.
    auto cell = [this](int col) {
      nvtGridColumn* c = ui->grd_1->Columns(col);
      const QVariant v = c ? c->Value() : QVariant();
      if (blank(v)) return QString();
      if (v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime)
        return v.toDate().toString(QStringLiteral("dd-MM-yyyy"));
      if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return QString::number(v.toDouble());
      return v.toString();
    };
    const CaseRules::PostingFailure failure =
        CaseRules::CheckPosting({cell(colJob), cell(colId), cell(colDate), cell(colTime), cell(colResult)});
    if (!failure.key.isEmpty()) {
      showMessage(failure.key, failure.critical);
      // The cursor moves to the column named by the failure before the row is refused.
      ui->grd_1->SetCol(failure.column);
      cancel = true;
      return;
    }
    const Vb::Variant customer(ui->dcbCustomer->Value());
    // The hidden ejdnr and SAGNR columns tie the posting to the shown case and its customer's
    // number; they exist because reloadPage's query selects them.
    ui->grd_1->Columns(QStringLiteral("ejdnr"))
        ->SetValue(modCommonTypes::CustomerNumberOfRecord(customer).toQVariant());
    ui->grd_1->Columns(QStringLiteral("SAGNR"))->SetValue(caseNumber());
  } catch (const std::exception& e) {
    // What cannot be checked is not stored.
    modTavmirLog::ReportError(QStringLiteral("TimeSag.grd.BeforeUpdate"), e);
    cancel = true;
  }
}

// ---- the buttons ----

void TimeSag::OkClick() {
  // In the customer number box, OK applies the typed number instead of storing the case.
  if (ui->Text6->hasFocus()) {
    ApplyCustomerNumber();
    return;
  }
  // When the focused widget consumes Enter, nothing is stored.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // The validation result is passed as the save's error key; an empty key lets the save go ahead.
  if (!modStdDataCtl::Std_Data_Save(ui->Data1, ValidateCase(true))) {
    updateButtons();
    return;
  }
  ResumeNext([this] {
    // Other windows learn that this case changed, together with its customer.
    Changes::Announce(Changes::Record::Case, CaseNo(RecordID()).Number(),
                      CustomerNo(Vb::Variant(ui->dcbCustomer->Value())));
  });
  updateButtons();
}

void TimeSag::CancelClick() {
  // When the focused widget consumes Escape, the card stays open.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  ResumeNext([this] { modStdDataCtl::Std_Data_Cancel(ui->Data1); });
  // Hidden now, unloaded by the timer once this handler has finished.
  close_ = true;
  hide();
  restart();
}

void TimeSag::SearchClick() { Areas::Activities().CaseSearch(); }

void TimeSag::ContactClick() { Areas::Customers().ShowCustomerCard(Vb::Variant(ui->dcbCustomer->Value())); }

void TimeSag::HelpClick() { TARGET::ShowHelpContext(386); }

void TimeSag::StampClick() { modCommonTypes::InsertNoteStamp(ui->Text3); }

void TimeSag::keyPressEvent(QKeyEvent* event) {
  // Record navigation keys go to Data1 first; other keys follow the normal path.
  if (modStdDataCtl::DataNavigateKey(ui->Data1, event)) return;
  QWidget::keyPressEvent(event);
}

void TimeSag::closeEvent(QCloseEvent* event) {
  // When Data1 will not leave the row, the close is refused and the card stays open.
  if (!ui->Data1->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  tim_->stop();
  // After close, timer and DataUpdated calls no longer do anything.
  loaded_ = false;
  QWidget::closeEvent(event);
}

// ---- the documents page ----

void TimeSag::openDocument() {
  ResumeNext(QStringLiteral("TimeSag.grd(2).MouseUp"), [this] {
    const auto set = ui->Data_2->Recordset();
    // Needs a current row in the set and a selected grid row.
    if (!set || set->EOF() || set->BOF() || ui->grd_2->Row() < 0) return;
    // These field names are the aliases set in reloadPage's documents query, plus Dokument_user
    // from dokument.*.
    auto field = [&](const char* name) { return set->Fields(QString::fromLatin1(name)).Value(); };
    Areas::Documents().OpenDocument(field("Filename"), field("Tilknyt"), field("IScommon").toBool(),
                                    field("Dokument_user"));
  });
}

void TimeSag::deleteDocuments() {
  ResumeNext(QStringLiteral("TimeSag.cmdDocDelete.Click"), [this] {
    const auto set = ui->Data_2->Recordset();
    if (!set || set->EOF() || set->BOF()) return;
    bool cancel = false;
    int prompt = 0;
    // The same confirmation as a grid delete; a cancel stops before anything is removed.
    modGrdUtil::Std_SSDBGrid_BeforeDelete(ui->grd_2, cancel, prompt, QString());
    if (cancel) return;
    if (Areas::Documents().DeleteSelectedDocuments(ui->grd_2, set, QStringLiteral("dokument"),
                                                   QStringLiteral("Dokument_nummer"), QStringLiteral("Filename"),
                                                   QStringLiteral("IScommon"), QStringLiteral("Dokument_user"),
                                                   QStringLiteral("Tilknyt"), QStringLiteral("Dokument_Moved")) > 0) {
      // Only when at least one document was deleted is the documents tab re-read, through the
      // timer.
      dirty_[pgDocuments] = true;
      tim_->start();
    }
  });
}
