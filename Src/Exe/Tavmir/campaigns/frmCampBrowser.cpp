/*
 * A search window over campaign participants. Any criterion change, and any activation of the
 * window, restarts one 100 ms timer. Each timer tick rebuilds at most one dependent combo list and
 * then restarts the timer, until no combo is waiting and Ok is enabled again. Ok turns the current
 * criteria into a statement through CampBrowse::BrowseSql. It opens that statement in the data
 * control with the current sort through CampPages::Assign. Header clicks change only the sort and
 * reopen the same statement. Clicks on cells either open another area's window or copy the row's
 * keys back into the combos.
 */
#include "frmCampBrowser.h"

#include "CampBrowse.h"
#include "CampPages.h"
#include "CampaignsFace.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdSql.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmCampBrowser.h"

#include <QCloseEvent>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("frmCampBrowser");
// WHERE (1=2) matches no row, so the element and response combos list nothing until a campaign or
// element is chosen, yet keep their ValueField/DisplayField columns.
const QString kNoElements =
    QStringLiteral("SELECT CampElm AS ValueField, Name AS DisplayField FROM CampElms WHERE (1=2)");
const QString kNoResponses =
    QStringLiteral("SELECT CampRespType AS ValueField, Name AS DisplayField FROM CampRespTypes WHERE (1=2)");

// Wraps the QVariant in a Vb::Variant so that modUtil::IsBlank decides what counts as blank.
bool blank(const QVariant& value) { return modUtil::IsBlank(Vb::Variant(value)); }

// The response types the element offers.
QString responseListSql(const QVariant& element) {
  // Only the response types linked to the element through CampElmResps are listed, sorted by name;
  // the element is formatted by SqlValue as a Long.
  return QStringLiteral(
             "SELECT CampElmResps.CampRespType AS ValueField, CampRespTypes.Name AS DisplayField FROM CampRespTypes "
             "INNER JOIN CampElmResps ON CampRespTypes.CampRespType = CampElmResps.CampRespType WHERE "
             "CampElmResps.CampElm = ") +
         modDBUtil::SqlValue(Vb::Variant(element), Vb::vbLong) + QStringLiteral(" ORDER BY Name");
}

// The key columns the grid keeps hidden.
const QStringList& keyColumns() {
  // Built once; columnSetUp compares grid fields against these names case-insensitively, so "camp"
  // is hidden as well.
  static const QStringList keys{QStringLiteral("Camp"),         QStringLiteral("CampElm"),
                                QStringLiteral("CampParticip"), QStringLiteral("CampRespType"),
                                QStringLiteral("Customer"),     QStringLiteral("Contact")};
  return keys;
}

}  // namespace

frmCampBrowser::frmCampBrowser(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmCampBrowser>()), timer_(new QTimer(this)) {
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  // The timer repeats, so TimerTick stops it first and starts it again only while another combo
  // still waits.
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, &frmCampBrowser::TimerTick);

  // Jet's & joins the start and end dates into a second display column, shown beside the name.
  ui->cboCamp->setListsql(
      QStringLiteral("SELECT Camp AS ValueField, [Name] AS DisplayField, ([Start] & ' .. ' & [End]) AS DisplayField2 "
                     "FROM Camps ORDER BY [Name]"));
  ui->cboCamp->setLookupsql(
      QStringLiteral("SELECT Camp AS ValueField, Name AS DisplayField FROM Camps WHERE Camp = prm"));
  // Both dependent lists start empty; TimerTick fills them once a campaign or element is set.
  ui->cboElm->setListsql(kNoElements);
  ui->cboElm->setLookupsql(
      QStringLiteral("SELECT CampElm AS ValueField, Name AS DisplayField FROM CampElms WHERE CampElm = prm"));
  ui->cboResp->setListsql(kNoResponses);
  ui->cboResp->setLookupsql(QStringLiteral(
      "SELECT CampRespType AS ValueField, Name AS DisplayField FROM CampRespTypes WHERE CampRespType = prm"));

  // A new campaign marks the element combo as waiting; the element tick may then clear the
  // element, which marks the response combo in turn.
  connect(ui->cboCamp, &Controls::NvtControl::Change, this, [this](bool) {
    SetDirty(ElementCombo, true);
    criteriaChanged();
  });
  connect(ui->cboElm, &Controls::NvtControl::Change, this, [this](bool) {
    SetDirty(ResponseCombo, true);
    criteriaChanged();
  });
  connect(ui->cboResp, &Controls::NvtControl::Change, this, [this](bool) { criteriaChanged(); });
  // A customer change first realigns the contact list and only then restarts the timer.
  connect(ui->cboCustomer, &Controls::NvtControl::Change, this, [this](bool) { customerChanged(); });
  connect(ui->cboContact, &Controls::NvtControl::Change, this, [this](bool) { criteriaChanged(); });
  for (QRadioButton* option : {ui->optConfirmed_0, ui->optConfirmed_1, ui->optConfirmed_2})
    connect(option, &QRadioButton::clicked, this, [this] { criteriaChanged(); });

  // The grid reports column setup, header clicks and button releases back to this window through
  // these callbacks.
  CampPages::SetUpGrid(
      this, ui->grd, ui->dat, false, [this] { columnSetUp(); }, [this](int col) { HeadClick(col); },
      [this](int button, int x, int y) { gridMouseUp(button, x, y); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmCampBrowser::OkClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCampBrowser::CancelClick);
  connect(ui->cmdAttach, &QPushButton::clicked, this, &frmCampBrowser::AttachClick);
  modCommonTypes::InstallDefaultButtons(this);
  // The window starts with no filter on confirmation.
  SetConfirmedOption(CampBrowse::Any);
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
}

frmCampBrowser::~frmCampBrowser() { modTavmirLog::InstanceDec(kForm); }

// Maps the Combo values 2 to 4 to their combos; any other index gives null, so Dirty is false and
// SetDirty does nothing for it.
nvtBasicCombo* frmCampBrowser::combo(int index) const {
  switch (index) {
    case CampCombo:
      return ui->cboCamp;
    case ElementCombo:
      return ui->cboElm;
    case ResponseCombo:
      return ui->cboResp;
    default:
      return nullptr;
  }
}

// The waiting state is kept only in the combo's enabled flag: disabled means its list still has to
// be rebuilt.
bool frmCampBrowser::Dirty(int Index) const {
  const nvtBasicCombo* c = combo(Index);
  return c && !c->isEnabled();
}

void frmCampBrowser::SetDirty(int Index, bool value) {
  if (nvtBasicCombo* c = combo(Index)) c->setEnabled(!value);
}

// Yes is checked before No; with no button checked, the result is Any.
int frmCampBrowser::ConfirmedOption() const {
  if (ui->optConfirmed_1->isChecked()) return CampBrowse::Yes;
  if (ui->optConfirmed_0->isChecked()) return CampBrowse::No;
  return CampBrowse::Any;
}

void frmCampBrowser::SetConfirmedOption(int option) {
  ui->optConfirmed_0->setChecked(option == CampBrowse::No);
  ui->optConfirmed_1->setChecked(option == CampBrowse::Yes);
  // Any value other than No or Yes, for example 7, selects Any.
  ui->optConfirmed_2->setChecked(option != CampBrowse::No && option != CampBrowse::Yes);
}

bool frmCampBrowser::TimerActive() const { return timer_->isActive(); }

// QTimer::start on a running timer restarts its interval, so quick successive changes postpone the
// tick until 100 ms after the last one.
void frmCampBrowser::criteriaChanged() { timer_->start(); }

void frmCampBrowser::customerChanged() {
  ResumeNext([this] {
    const QVariant customer = ui->cboCustomer->Value();
    ui->cboContact->SetCustomer(customer);
    // The contact is cleared when no customer is set, or when the current contact is not in the
    // new customer's list.
    if (blank(customer) || (!blank(ui->cboContact->Value()) && !ui->cboContact->ValueInList()))
      ui->cboContact->SetValue(QVariant());
  });
  criteriaChanged();
}

// Handles one combo per tick, in the order campaign, element, response. After a campaign change,
// the first tick rebuilds the elements, the next the responses, and a third enables Ok, about 300
// ms after the last change.
void frmCampBrowser::TimerTick() {
  timer_->stop();
  ResumeNext([this] {
    if (Dirty(CampCombo)) {
      SetDirty(CampCombo, false);
    } else if (Dirty(ElementCombo)) {
      const QVariant campaign = ui->cboCamp->Value();
      // The element list is rebuilt from the campaign as it stands now, not as it was when the
      // change happened.
      ui->cboElm->setListsql(blank(campaign) ? kNoElements : modStdSql::CampElmListSql(Vb::Variant(campaign)));
      SetDirty(ElementCombo, false);
      // Clearing the element marks the response list in turn.
      if (!blank(ui->cboElm->Value()) && !ui->cboElm->ValueInList()) ui->cboElm->SetValue(QVariant());
    } else if (Dirty(ResponseCombo)) {
      const QVariant element = ui->cboElm->Value();
      ui->cboResp->setListsql(blank(element) ? kNoResponses : responseListSql(element));
      SetDirty(ResponseCombo, false);
      if (!blank(ui->cboResp->Value()) && !ui->cboResp->ValueInList()) ui->cboResp->SetValue(QVariant());
    } else {
      // No combo waits any more: Ok becomes usable and the timer stays stopped.
      ui->cmdOk->setEnabled(true);
      return;
    }
    // Schedules the next step, since clearing a value may have marked another combo.
    timer_->start();
  });
}

void frmCampBrowser::presetFromParticipant(const Vb::Variant& participant) {
  ResumeNext([&] {
    auto set = MainDatabase()->OpenRecordset(QStringLiteral("SELECT * FROM CampParticips WHERE CampParticip = ") +
                                                 modDBUtil::SqlValue(participant, Vb::vbLong),
                                             Jet::dbOpenSnapshot);
    // An unknown participant leaves every criterion as it was.
    if (!set || set->EOF()) return;
    ui->cboCustomer->SetValue(set->Fields(QStringLiteral("Customer")).Value());
    ui->cboContact->SetValue(set->Fields(QStringLiteral("Contact")).Value());
    ui->cboCamp->SetValue(set->Fields(QStringLiteral("Camp")).Value());
    // The element is cleared so the search covers the whole campaign of the participant.
    ui->cboElm->SetValue(QVariant());
  });
}

void frmCampBrowser::Display(const Vb::Variant& id, const QString&, const QString&) {
  presetFromParticipant(id);
  ResumeNext([this] { modFormUtil::GotoForm(this); });
}

void frmCampBrowser::DisplayRecord(const Vb::Variant& RecordID) {
  NvtLib::WorkScope work(kForm + QStringLiteral(" Display Record ") + RecordID.toString());
  presetFromParticipant(RecordID);
}

void frmCampBrowser::DisplayCCCE(const QVariant& Customer, const QVariant& Camp, const QVariant& Contact,
                                 const QVariant& CampElm) {
  ResumeNext([&] {
    // The customer is passed on as a Long; blank inputs clear their combo.
    ui->cboCustomer->SetValue(blank(Customer) ? QVariant() : QVariant(Vb::Variant(Customer).toLong()));
    ui->cboContact->SetValue(blank(Contact) ? QVariant() : Contact);
    ui->cboCamp->SetValue(blank(Camp) ? QVariant() : Camp);
    ui->cboElm->SetValue(blank(CampElm) ? QVariant() : CampElm);
  });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
}

void frmCampBrowser::DisplayCER(const QVariant& Camp, const QVariant& CampElm, const QVariant& CampElmResp) {
  ResumeNext([&] {
    ui->cboCustomer->SetValue(QVariant());
    ui->cboContact->SetValue(QVariant());
    ui->cboCamp->SetValue(blank(Camp) ? QVariant() : Camp);
    ui->cboElm->SetValue(blank(CampElm) ? QVariant() : CampElm);
    ui->cboResp->SetValue(blank(CampElmResp) ? QVariant() : CampElmResp);
  });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
}

void frmCampBrowser::OkClick() {
  // The Enter key of an open combo belongs to the combo.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // Ok stays disabled after a search until a criterion changes or the window is activated and the
  // timer settles again.
  ui->cmdOk->setEnabled(false);
  RefreshList();
}

void frmCampBrowser::RefreshList() {
  NvtLib::WorkScope work(QStringLiteral("RefreshList"));
  // The question mark marks the count as pending while the search runs.
  ui->txtCount->setText(QStringLiteral("?"));
  ui->grd->setEnabled(false);
  ResumeNext([this] {
    sql_ = CampBrowse::BrowseSql(ui->cboCustomer->Value(), ui->cboContact->Value(), ui->cboCamp->Value(),
                                 ui->cboElm->Value(), ui->cboResp->Value(), ConfirmedOption());
  });
  // A new search drops the previous header sort, so it opens unsorted.
  sort_.clear();
  clicked_.clear();
  ResumeNext([this] { open(); });
  // The grid is enabled and the count shown only when a recordset was opened; otherwise the count
  // box is emptied.
  if (ui->dat->Recordset()) {
    ui->grd->setEnabled(true);
    showCount();
  } else {
    ui->txtCount->clear();
  }
}

void frmCampBrowser::open() {
  // Reopens with the last built statement, so a header sort never reads the combos again.
  CampPages::Assign(ui->dat, sql_, sort_);
  ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
}

void frmCampBrowser::showCount() {
  long long count = 0;
  ResumeNext([&] { count = ui->dat->Recordset()->RecordCount(); });
  ui->txtCount->setText(QString::number(count));
}

void frmCampBrowser::columnSetUp() {
  QStringList shown;
  // Every column not in keyColumns is handed on as shown; the key columns are left out.
  for (int i = 0; i < ui->grd->Cols(); ++i) {
    const QString field = ui->grd->Columns(i)->DataField();
    if (!keyColumns().contains(field, Qt::CaseInsensitive)) shown << field;
  }
  CampPages::SetUpColumns(
      ui->grd, shown,
      {QStringLiteral("CampBrowser.Column."), QStringLiteral("CampResp.Column."), QStringLiteral("Camp.Column.")},
      QString(), [](nvtGridColumn* col, const QString& field) {
        // The Confirmed field is drawn as a check box.
        if (field.compare(QStringLiteral("Confirmed"), Qt::CaseInsensitive) == 0)
          col->SetStyle(nvtGridColumn::StyleCheckBox);
      });
}

void frmCampBrowser::HeadClick(int colIndex) {
  // The grid names the joined tables' own columns; the result sorts by its column names.
  const QString clicked = CampPages::SortBy(ui->grd, ui->dat, colIndex, clicked_);
  if (clicked.isEmpty()) return;
  NvtLib::WorkScope work(QStringLiteral("frmCampBrowser.Sort"));
  clicked_ = clicked;
  // Sorts by the column's own field name, in brackets. For example, field Customer_Name with a
  // clicked sort ending in " DESC" gives "[Customer_Name] DESC"; any other ending gives ASC.
  sort_ = u'[' + ui->grd->Columns(colIndex)->DataField() +
          (clicked.endsWith(QStringLiteral(" DESC")) ? QStringLiteral("] DESC") : QStringLiteral("] ASC"));
  ResumeNext([this] { open(); });
}

void frmCampBrowser::gridMouseUp(int button, int x, int y) {
  // The right button exports the grid's recordset instead of acting on a cell.
  if (button == Qt::RightButton) {
    ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, windowTitle()); });
    return;
  }
  nvtGridColumn* col = nullptr;
  ResumeNext([&] { col = modGrdUtil::ColumnAtPoint(ui->grd, x, y); });
  // A release outside every column finds no column and does nothing.
  if (col) CellClick(button, col->DataField());
}

void frmCampBrowser::CellClick(int button, const QString& field) {
  // Repeats the right-button exclusion for callers that invoke CellClick directly.
  if (button == Qt::RightButton) return;
  ResumeNext([&] {
    const auto set = ui->dat->Recordset();
    // With no current row, nothing is opened or copied.
    if (!set || set->BOF() || set->EOF()) return;
    const auto value = [&](const char* name) {
      const int index = set->fieldIndex(QLatin1String(name));
      // A field missing from the result reads as null. Rows of a coarser search, which have no
      // CampElm, therefore fall through without error.
      return index < 0 ? QVariant() : set->Fields(index).Value();
    };
    const auto is = [&](const char* name) { return field.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    if (is("Customer_Name")) {
      if (!blank(value("Customer"))) Areas::Customers().ShowCustomerCard(Vb::Variant(value("Customer")));
    } else if (is("Contact_Name")) {
      if (!blank(value("Contact"))) Areas::Customers().ShowContact(Vb::Variant(value("Contact")));
    } else if (is("Campaign")) {
      // Narrowing copies keys into the combos; their Change signals then rebuild the dependent
      // lists as usual.
      ui->cboCamp->SetValue(value("Camp"));
    } else if (is("Element")) {
      ui->cboCamp->SetValue(value("Camp"));
      ui->cboElm->SetValue(value("CampElm"));
    } else if (is("Response")) {
      ui->cboCamp->SetValue(value("Camp"));
      ui->cboElm->SetValue(value("CampElm"));
      ui->cboResp->SetValue(value("CampRespType"));
    } else if (!blank(value("CampElm"))) {
      Areas::Campaigns().DisplayResponse(Vb::Variant(value("Customer")), Vb::Variant(value("Contact")),
                                         Vb::Variant(value("Camp")), Vb::Variant(value("CampElm")));
    }
  });
}

void frmCampBrowser::AttachClick() {
  // Rows of the grid go to the add-participants step keyed by their Customer and Contact columns.
  CampPages::AddChosen(ui->grd, ui->dat, QStringLiteral("Customer"), QStringLiteral("Contact"), windowTitle());
}

void frmCampBrowser::CancelClick() { modFormUtil::UnloadForm(this); }

void frmCampBrowser::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // Activating the window restarts the timer, so Ok becomes enabled again once no combo waits.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) criteriaChanged();
}

// A window in the workspace is activated through its frame.
bool frmCampBrowser::event(QEvent* event) {
  // Runs in addition to changeEvent, so an activation may restart the timer twice; the second
  // restart only postpones the tick.
  if (event->type() == QEvent::WindowActivate) criteriaChanged();
  return QWidget::event(event);
}

void frmCampBrowser::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Columns are refitted to the new width.
  ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
}

void frmCampBrowser::closeEvent(QCloseEvent* event) {
  // The position is saved first, then the recordset is detached from the data control before the
  // widget closes.
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  ResumeNext([this] { ui->dat->SetRecordset(nullptr); });
  QWidget::closeEvent(event);
}
