/*
 * Edits one campaign (a Camps row) on four pages: its fields with a summary of its elements, its
 * elements, its participants and the responses per element. The results page stays hidden until
 * selectPage turns to it. The CampCard base holds the three list pages, their dirty_ flags, the
 * timer and the per-page sorts_. reload rebuilds a page from its SQL, using sorts_ for the element
 * and participant lists. Changes to participants elsewhere reach DataUpdated through
 * Changes::Follow, which marks pages to be re-read. Deletion needs leadership or higher rights and
 * removes the dependent rows before the campaign, in one transaction.
 */
#include "frmCamp.h"

#include "CampPages.h"
#include "CampaignsFace.h"
#include "Changes.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "NumberText.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "Variant.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modStdSql.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmCamp.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("frmCamp");

// The translated word used as the window caption's prefix.
QString title() { return modTranslateUtil::GetText(QStringLiteral("Caption.Campaign"), QStringLiteral("Campaign")); }

// Null and invalid values give ""; for any other value the time of day is dropped and only the
// date is shown as "dd-MM-yyyy".
QString dateText(const QVariant& v) {
  if (v.isNull() || !v.isValid()) return {};
  return v.toDateTime().date().toString(QStringLiteral("dd-MM-yyyy"));
}

// The element list of the card: every column of the element, its employee's
// name, its kind's name and whether it runs now.
QString elementsSql(const Vb::Variant& camp) {
  // The RIGHT JOIN keeps elements without an employee; their User_Navn is Null. TypeName and
  // "Active ?" are computed by the SQL expressions of modStdSql.
  return QStringLiteral("SELECT CampElms.*, user.User_Navn, ") + modStdSql::CampElmTypeExpr() +
         QStringLiteral(" AS TypeName, ") +
         modStdSql::SqlActiveCondition(2, QStringLiteral("[Start]"), QStringLiteral("[End]")) +
         QStringLiteral(
             " AS [Active ?] FROM user RIGHT JOIN CampElms ON user.User_Nummer = CampElms.Employee WHERE "
             "(CampElms.Camp = ") +
         modDBUtil::SqlValue(camp, Vb::vbLong) + QStringLiteral(")");
}

// One row per page index. The campaign page has no grid, so its row is empty. Unused slots are
// null and are skipped in columnSetUp.
const char* const kPageColumns[4][8] = {
    {},
    {"Name", "User_Navn", "TypeName", "Active ?", "Start", "End"},
    {"Firma_Firmanavn_1", "Firma_Adresse_1", "Firma_Postnummer", "Firma_Postdistrikt", "Kontakt_navn",
     "Kontakt_Stilling", "User_Navn", "Deactivated"},
    {"Element", "Response", "Frequency", "Average"},
};

}  // namespace

// The base is told there are four pages, from pgCampaign to pgResults. By default, elements are
// sorted by start and participants by company name; the results page has no sort.
frmCamp::frmCamp(QWidget* parent) : CampCard(parent, 4), ui(std::make_unique<Ui::frmCamp>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCamp"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  setListPage(pgElements, ui->dat_1, ui->grd_1);
  setListPage(pgParticipators, ui->dat_2, ui->grd_2);
  setListPage(pgResults, ui->dat_3, ui->grd_3);
  modStdDataCtl::SetupCodeCombo(ui->dcbCampType, QStringLiteral("CampType"), QStringLiteral("Name"),
                                QStringLiteral("CampTypes"), false);
  ui->dat->BindFormControls(this);
  setUpListGrids(pgElements, pgResults, pgParticipators);
  sorts_[pgElements] = QStringLiteral("[Start] ASC");
  sorts_[pgParticipators] = QStringLiteral("[Firma_Firmanavn_1] ASC");

  makeTimer(ui->cmdOk, ui->cmdDelete);
  // Participants added, moved or deleted elsewhere: this campaign's, or of campaigns not named.
  Changes::Follow(this, {Changes::Record::Participant},
                  [this](const Changes::Change& c) { DataUpdated(c.key ? Vb::Variant(c.key) : Vb::Variant::null()); });

  modStdDataCtl::WireStandardEvents(
      ui->dat, this, [] { return QString(); }, [] { return title(); },
      [this] { return Vb::Variant(ui->txtName->text()); });
  connect(ui->dat, &Controls::DataControl::Reposition, this, [this] {
    markAll();
    restart();
  });
  connect(ui->txtName, &QLineEdit::textEdited, this, [this] { refreshCaption(); });
  connect(ui->tab, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmCamp::OkClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCamp::CancelClick);
  // The card is hidden rather than unloaded. close_ is set before restart.
  connect(ui->cmdListCancel, &QPushButton::clicked, this, [this] {
    close_ = true;
    restart();
    hide();
  });
  connect(ui->cmdDelete, &QPushButton::clicked, this, &frmCamp::DeleteClick);
  connect(ui->cmdList, &QPushButton::clicked, this, &frmCamp::ListClick);
  connect(ui->cmdPrint, &QPushButton::clicked, this, &frmCamp::PrintClick);
  connect(ui->cmdNew, &QPushButton::clicked, this, &frmCamp::NewClick);
  connect(ui->cmdTransfer, &QPushButton::clicked, this, &frmCamp::TransferClick);
  modCommonTypes::InstallDefaultButtons(this);

  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // The results page is shown only when a caller turns to it.
  ui->tab->setTabVisible(pgResults, false);
  PageChanged();
  loaded_ = true;
}

frmCamp::~frmCamp() {
  releasePages(pgElements, pgResults);
  modTavmirLog::InstanceDec(kForm);
}

Controls::DataControl* frmCamp::dat() const { return ui->dat; }

int frmCamp::currentPage() const { return ui->tab->currentIndex(); }

Vb::Variant frmCamp::Campaign() const { return RecordID(); }

// An SS of 7 also turns to the elements page; any other value keeps the current page.
void frmCamp::DisplayList(int SS, const Vb::Variant& OwnerKey, const Vb::Variant&) {
  ResumeNext([&] {
    if (!modUtil::IsBlank(OwnerKey)) DisplayRecord(OwnerKey);
    if (SS == 7) selectPage(pgElements);
  });
}

// Opens the one Camps row with this key and hands it to DisplaySet; no set leaves the card as it
// was.
void frmCamp::DisplayRecord(const Vb::Variant& RecordID) {
  NvtLib::WorkScope work(kForm + QStringLiteral(" Display Record ") + RecordID.toString());
  ResumeNext([&] {
    auto set = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM Camps WHERE Camp=") +
                                        modDBUtil::SqlValue(RecordID, Vb::vbLong));
    if (set) DisplaySet(set);
  });
}

// Out-of-range pages are ignored. Turning to the results page makes its tab visible first.
void frmCamp::selectPage(int page) {
  if (page < 0 || page > pgResults) return;
  if (page == pgResults) ui->tab->setTabVisible(pgResults, true);
  ui->tab->setCurrentIndex(page);
}

// A new campaign's Leader is preset to the owner.
void frmCamp::presetOwnerFields(const Vb::Variant& ownerKey) {
  presetOwner(QStringLiteral("Leader"), ownerKey, QString());
  restart();
}

// A blank key stands for a change to campaigns not named, so it refreshes the card. A key
// refreshes it only when it matches the shown campaign; the keys are compared as text, so 12 and
// "12" match.
void frmCamp::DataUpdated(const Vb::Variant& RecordID) {
  if (!loaded_) return;
  if (!modUtil::IsBlank(RecordID) && RecordID.toString() != Campaign().toString()) return;
  markAll();
  refreshCaption();
  restart();
}

// Only the elements page is marked; the other pages have no translated names.
void frmCamp::SetLanguageID(int) {
  // The element kinds' names are read in the new language.
  SetDirty(pgElements, true);
}

void frmCamp::refreshCaption() {
  ResumeNext([this] { modStdDataCtl::SetFormCaptionWithPosition(ui->dat, title(), Vb::Variant(ui->txtName->text())); });
}

// The summary labels are cleared before reading, so a new campaign, or one without a summary row,
// shows 0 elements and empty dates and budget. From the row, columns 1 to 4 give the count, the
// first date, the last date and the total budget; a Null budget stays empty, and any other budget
// is shown with 2 decimals.
void frmCamp::reload(int page) {
  const Vb::Variant camp = Campaign();
  if (page == pgCampaign) {
    ui->lblElements->setText(QStringLiteral("0"));
    ui->lblFirst->clear();
    ui->lblLast->clear();
    ui->lblTotalBudget->clear();
    if (modUtil::IsBlank(camp)) return;
    const auto rows = MainDatabase()->Select(modStdSql::CampElmSummarySql(camp)).rows;
    if (rows.empty()) return;
    ui->lblElements->setText(rows[0][1].toString());
    ui->lblFirst->setText(dateText(rows[0][2]));
    ui->lblLast->setText(dateText(rows[0][3]));
    ui->lblTotalBudget->setText(rows[0][4].isNull() ? QString() : Desktop::numberText(rows[0][4].toDouble(), 2));
    return;
  }
  Controls::DataControl* list = pageData(page);
  if (page == pgElements) {
    CampPages::Assign(list, elementsSql(camp), sorts_[page]);
  } else if (page == pgParticipators) {
    CampPages::Assign(list, modStdSql::CampParticipGridSql(camp), sorts_[page]);
  } else {
    // The results use no sort, because their query sets the order.
    modStdDataCtl::Std_Pick_Data_Assign_Sql(list, modStdSql::CampElmResponseReportSql(camp));
    // Read to the end, so the count is whole.
    if (auto set = list->Recordset(); set && !(set->BOF() && set->EOF())) {
      set->MoveLast();
      set->MoveFirst();
      list->UpdateControls();
    }
  }
}

// Pages without a data control, such as the campaign page, leave the status as it is.
void frmCamp::updateStatus() {
  const int page = currentPage();
  if (Controls::DataControl* list = pageData(page)) CampPages::ShowCount(ui->lblStatus, list, dirty_[page]);
}

// New belongs only to the element and participant pages, and Transfer only to the participant
// page. The record frame and the list frame swap with the campaign page.
void frmCamp::PageChanged() {
  if (tim()) tim()->stop();
  const int page = currentPage();
  ui->cmdNew->setVisible(page == pgElements || page == pgParticipators);
  ui->cmdTransfer->setVisible(page == pgParticipators);
  ui->fraRecord->setVisible(page == pgCampaign);
  ui->fraList->setVisible(page != pgCampaign);
  // Escape belongs to the shown panel's Cancel.
  ui->cmdCancel->setProperty("Cancel", page == pgCampaign);
  ui->cmdListCancel->setProperty("Cancel", page != pgCampaign);
  if (dirty_[page] && tim()) tim()->start();
  updateStatus();
}

// Null slots of kPageColumns are skipped. Start and End are shown as short dates.
void frmCamp::columnSetUp(int page) {
  QStringList shown;
  for (const char* name : kPageColumns[page])
    if (name) shown << QString::fromLatin1(name);
  CampPages::SetUpColumns(grd(page), shown, {QStringLiteral("Camp.Column.")}, QStringLiteral("Deactivated"),
                          [](nvtGridColumn* col, const QString& field) {
                            if (field == QStringLiteral("Active ?")) col->SetNumberFormat(QStringLiteral("X;X;-?"));
                            if (field == QStringLiteral("Start") || field == QStringLiteral("End"))
                              col->SetNumberFormat(QStringLiteral("Short Date"));
                          });
}

// On the participants page, a click on Deactivated does nothing. A company name opens the
// customer, a contact name the contact, and any other column the participant's response. The
// results page is then flagged dirty, because a response may have changed, but no timer is
// started. A results row browses that element's responses.
void frmCamp::GridMouseUp(int page, int button, int x, int y) {
  gridMouseUp(page, button, x, y, [&](const std::shared_ptr<Jet::Recordset>& set, nvtGridColumn* col) {
    const auto field = [&](const char* name) { return Vb::Variant(set->Fields(QLatin1String(name)).Value()); };
    if (page == pgElements) {
      Areas::Campaigns().ShowElement(set);
    } else if (page == pgParticipators) {
      const QString name = col->DataField();
      if (name.compare(QStringLiteral("Deactivated"), Qt::CaseInsensitive) == 0) return;
      if (name.compare(QStringLiteral("Firma_Firmanavn_1"), Qt::CaseInsensitive) == 0)
        Areas::Customers().ShowCustomerCard(field("_Customer"));
      else if (name.compare(QStringLiteral("Kontakt_navn"), Qt::CaseInsensitive) == 0)
        Areas::Customers().ShowContact(field("_Contact"));
      else
        Areas::Campaigns().DisplayResponse(field("_Customer"), field("_Contact"), field("_Camp"), Vb::Variant::null());
      dirty_[pgResults] = true;
    } else if (page == pgResults) {
      Areas::Campaigns().BrowseResponses(field("Camp"), field("CampElm"), Vb::Variant::null());
    }
  });
}

// When HandleEnterKey takes the key for the focused widget, nothing is stored.
void frmCamp::OkClick() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  storeRow(QStringLiteral("frmCamps"), [this] { return Campaign(); });
  restart();
}

void frmCamp::CancelClick() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  cancelAndUnload();
}

// Only the campaign's leader (compared with the current user's number as text), a super user or an
// administrator may delete. Responses and participant elements go first, then participants,
// element responses and elements, and the campaign row last. A failed row delete returns through
// failed() before Commit, and so does any exception.
bool frmCamp::DeleteCampaign() {
  const Vb::Variant camp = Campaign();
  if (modUtil::IsBlank(camp)) return false;
  Vb::Variant leader;
  ResumeNext([&] { leader = Vb::Variant(ui->dat->Recordset()->Fields(QStringLiteral("Leader")).Value()); });
  const bool leads = !modUtil::IsBlank(leader) &&
                     leader.toString() == Vb::Variant(DatabaseContext::instance().CurrentUserNo()).toString();
  if (!Rights::Require(leads || Rights::SuperUser() || Rights::Administrator(), kForm)) return false;
  const QString id = modDBUtil::SqlValue(camp, Vb::vbLong);
  const QString participants = QStringLiteral("(SELECT CampParticip FROM CampParticips WHERE Camp = ") + id + u')';
  const QString elements = QStringLiteral("(SELECT CampElm FROM CampElms WHERE Camp = ") + id + u')';
  const auto failed = [this] {
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("Camp.DeleteFailed"),
                                  QStringLiteral("The campaign could not be deleted; nothing was changed.")),
        windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
    return false;
  };
  try {
    auto& db = *MainDatabase();
    Jet::Transaction tx(db);
    // Activities and documents of the campaign stay, as its history.
    db.Execute(QStringLiteral("DELETE FROM CampParticipResps WHERE CampParticip IN ") + participants +
               QStringLiteral(" OR CampElm IN ") + elements);
    db.Execute(QStringLiteral("DELETE FROM CampParticipElms WHERE CampParticip IN ") + participants +
               QStringLiteral(" OR CampElm IN ") + elements);
    db.Execute(QStringLiteral("DELETE FROM CampParticips WHERE Camp = ") + id);
    db.Execute(QStringLiteral("DELETE FROM CampElmResps WHERE CampElm IN ") + elements);
    db.Execute(QStringLiteral("DELETE FROM CampElms WHERE Camp = ") + id);
    if (!modStdDataCtl::Std_Data_Delete(ui->dat)) return failed();
    tx.Commit();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmCamp.DeleteCampaign"), e);
    return failed();
  }
  return true;
}

void frmCamp::DeleteClick() {
  if (!confirmDelete() || !DeleteCampaign()) return;
  afterDelete(QStringLiteral("frmCamps"), Vb::Variant::null());
}

void frmCamp::ListClick() { showList(QStringLiteral("frmCamps"), QStringLiteral("Leader"), 4, Campaign()); }

// The export is titled with the tab's text (without its '&' mnemonic) and the window title. Pages
// without a grid print nothing.
void frmCamp::PrintClick() {
  const int page = currentPage();
  if (!grd(page)) return;
  ResumeNext([&] {
    modGrdUtil::GridExport(grd(page), pageData(page)->Recordset(), this,
                           ui->tab->tabText(page).remove(u'&') + QStringLiteral(" - ") + windowTitle());
  });
}

// The key is read before the work, so a new element or participant goes to the campaign shown when
// New was clicked. A participant is added with no customer or contact chosen.
void frmCamp::NewClick() {
  const Vb::Variant camp = Campaign();
  ResumeNext([&] {
    if (currentPage() == pgElements)
      Areas::Campaigns().NewElement(camp, ui->dat_1->Recordset());
    else if (currentPage() == pgParticipators)
      Areas::Campaigns().AddParticipant(camp, Vb::Variant::null(), Vb::Variant::null());
  });
}

// The chosen participants' customer and contact numbers are passed on, named after the
// participants tab.
void frmCamp::TransferClick() {
  CampPages::AddChosen(ui->grd_2, ui->dat_2, QStringLiteral("_Customer"), QStringLiteral("_Contact"),
                       ui->tab->tabText(pgParticipators).remove(u'&'));
}
