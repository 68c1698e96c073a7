/*
 * Edits one saved search (a CCQueries row) on three pages: its own fields, its criteria and the
 * customers and contacts those criteria select. The CampCard base is built with three pages; the
 * criteria and results pages are list pages, each with its own data control and grid. Moving the
 * bound row or editing the name calls markAll and restart. PageChanged starts the base timer only
 * when the shown page is in dirty_, and reload then rebuilds that page. The results come from the
 * condition that CCQWhere combines from the criteria, and Report, Merge and the campaign transfer
 * use the same condition or the rows it selects.
 */
#include "frmCCSearch.h"

#include "CCCriteria.h"
#include "CampPages.h"
#include "CampaignsFace.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Variant.h"
#include "frmCCCriteria.h"
#include "modCommonTypes.h"
#include "modContactList.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmCCSearch.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

// The form name, used for the instance count in the log.
const QString kForm = QStringLiteral("frmCCSearch");

// The translated prefix of the results count: "Record(s)? " while the count is unknown, and
// "Record(s) 12" once 12 rows have been counted.
QString countCaption() {
  return modTranslateUtil::GetText(QStringLiteral("Caption.CountRecords"), QStringLiteral("Record(s)"));
}

// The field is lowercased before the lookup, so "Kontakt_Navn" matches "kontakt_navn". A click in
// such a column opens the contact rather than the customer card.
bool isContactColumn(const QString& field) {
  static const QStringList contact = {QStringLiteral("kontakt_navn"),          QStringLiteral("kontakt_stilling"),
                                      QStringLiteral("kontakt_telefonnummer"), QStringLiteral("kontakt_email"),
                                      QStringLiteral("kontakt_sælger"),        QStringLiteral("company_user")};
  return contact.contains(field.toLower());
}

// The results grid shows only these columns, matched without regard to case in columnSetUp; every
// other column of the results query is hidden.
const char* const kResultColumns[] = {
    "Firma_Nummer",          "Kontakt_Nummer",      "Firma_Firmanavn_1", "Kontakt_Stilling", "Kontakt_navn",
    "Kontakt_Telefonnummer", "kontakt_email",       "Firma_prio",        "Firma_Postnummer", "Firma_Adresse_1",
    "firma_email",           "Firma_antal_ansatte", "Company_User",      "Contact_User"};

}  // namespace

// The base is told there are three pages, which matches the Page enum from pgSearch to pgResults.
frmCCSearch::frmCCSearch(QWidget* parent) : CampCard(parent, 3), ui(std::make_unique<Ui::frmCCSearch>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCCSearch"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  setListPage(pgCriterias, ui->dat_1, ui->grd_1);
  setListPage(pgResults, ui->dat_2, ui->grd_2);
  ui->dat->BindFormControls(this);
  // Both list grids are read-only, because criteria are changed through the criterion editor and
  // results through the cards that open on a click. Each lambda captures its page, so one handler
  // serves both grids.
  for (int page = pgCriterias; page <= pgResults; ++page) {
    nvtRecordGrid* grid = grd(page);
    grid->SetAllowAddNew(false);
    grid->SetAllowDelete(false);
    grid->SetAllowUpdate(false);
    grid->SetDataSource(pageData(page));
    connect(grid, &nvtRecordGrid::InitColumnProps, this, [this, page] { columnSetUp(page); });
    connect(grid, &nvtRecordGrid::MouseUp, this,
            [this, page](int button, int, int x, int y) { GridMouseUp(page, button, x, y); });
    modGrdUtil::ConnectStandardEvents(grid);
  }
  // Only the results grid sorts on a header click; the criteria always keep their Sequence order.
  connect(ui->grd_2, &nvtRecordGrid::HeadClick, this, [this](int col) { headClick(pgResults, col); });

  makeTimer(ui->cmdOk, ui->cmdDelete);

  modStdDataCtl::WireStandardEvents(
      ui->dat, this, [] { return QString(); }, [this] { return ui->lblTitle->text(); },
      [this] { return Vb::Variant(ui->txtName->text()); });
  connect(ui->dat, &Controls::DataControl::Reposition, this, [this] {
    markAll();
    refreshCaption();
    restart();
  });
  connect(ui->txtName, &QLineEdit::textEdited, this, [this] {
    refreshCaption();
    restart();
  });
  connect(ui->tab, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmCCSearch::OkClick);
  for (QPushButton* cancel : {ui->cmdCancel_0, ui->cmdCancel_1, ui->cmdCancel_2})
    connect(cancel, &QPushButton::clicked, this, &frmCCSearch::CancelClick);
  connect(ui->cmdDelete, &QPushButton::clicked, this, &frmCCSearch::DeleteClick);
  connect(ui->cmdList, &QPushButton::clicked, this, &frmCCSearch::ListClick);
  connect(ui->cmdCriteriaOr, &QPushButton::clicked, this, [this] { AddCriterion(1, ui->cmdCriteriaOr); });
  connect(ui->cmdCriteriaAndNot, &QPushButton::clicked, this, [this] { AddCriterion(2, ui->cmdCriteriaAndNot); });
  connect(ui->cmdCriteriaAnd, &QPushButton::clicked, this, [this] { AddCriterion(3, ui->cmdCriteriaAnd); });
  connect(ui->cmdReport, &QPushButton::clicked, this, &frmCCSearch::ReportClick);
  connect(ui->cmdMerge, &QPushButton::clicked, this, &frmCCSearch::MergeClick);
  connect(ui->cmdCampAttach, &QPushButton::clicked, this, &frmCCSearch::CampAttachClick);
  modCommonTypes::InstallDefaultButtons(this);

  // Each step runs under ResumeNext, so a failure while restoring the position or translating does
  // not stop the form from loading.
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // PageChanged runs once so the bars and Cancel buttons match the first tab. loaded_ is set
  // afterwards, and DataUpdated ignores every call until then.
  PageChanged();
  loaded_ = true;
}

frmCCSearch::~frmCCSearch() {
  releasePages(pgCriterias, pgResults);
  modTavmirLog::InstanceDec(kForm);
}

Controls::DataControl* frmCCSearch::dat() const { return ui->dat; }

int frmCCSearch::currentPage() const { return ui->tab->currentIndex(); }

QString frmCCSearch::CountText() const { return ui->txtCount->text(); }

Vb::Variant frmCCSearch::Query() const { return RecordID(); }

// A blank search gives "" at once, without reaching the database.
QString frmCCSearch::CCQWhere(const Vb::Variant& query) {
  if (modUtil::IsBlank(query)) return {};
  return CCCriteria::CCQWhere(*MainDatabase(), query.toQVariant());
}

// The criteria page is selected even when OwnerKey is blank and no search was opened.
void frmCCSearch::DisplayList(int, const Vb::Variant& OwnerKey, const Vb::Variant&) {
  ResumeNext([&] {
    if (!modUtil::IsBlank(OwnerKey)) DisplayRecord(OwnerKey);
    selectPage(pgCriterias);
  });
}

// Opens the one row with this key and hands it to DisplaySet. When no set is opened, the shown
// search stays as it was.
void frmCCSearch::DisplayRecord(const Vb::Variant& RecordID) {
  NvtLib::WorkScope work(QStringLiteral("frmCCSearch.DisplaySet"));
  ResumeNext(QStringLiteral("frmCCSearch.DisplaySet"), [&] {
    auto set = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM CCQueries WHERE CCQuery = ") +
                                        modDBUtil::SqlValue(RecordID, Vb::vbLong));
    if (set) DisplaySet(set);
  });
}

// Page numbers outside pgSearch to pgResults are ignored.
void frmCCSearch::selectPage(int page) {
  if (page >= pgSearch && page <= pgResults) ui->tab->setCurrentIndex(page);
}

// A new search's Creator is preset to the owner, and every page is marked to be read again.
void frmCCSearch::presetOwnerFields(const Vb::Variant& ownerKey) {
  presetOwner(QStringLiteral("Creator"), ownerKey, QStringLiteral("frmCCSearch.DisplaySet"));
  markAll();
  restart();
}

// Any update marks both list pages dirty, whichever record changed. The search's own fields are
// not re-read.
void frmCCSearch::DataUpdated(const Vb::Variant&) {
  if (!loaded_) return;
  SetDirty(pgCriterias, true);
  SetDirty(pgResults, true);
}

void frmCCSearch::pageWaits(int page, bool waiting) {
  if (page == pgSearch) ui->page_0->setEnabled(true);
  CampCard::pageWaits(page, waiting);
}

void frmCCSearch::refreshCaption() {
  ResumeNext([this] {
    modStdDataCtl::SetFormCaptionWithPosition(ui->dat, ui->lblTitle->text(), Vb::Variant(ui->txtName->text()));
  });
}

// The criteria query takes the key as a long, and 0 in place of a blank key, so a new search still
// produces valid SQL. Criteria are listed in Sequence order. Before the grid exists, or while the
// form is closing, the results are not counted.
void frmCCSearch::reload(int page) {
  const Vb::Variant query = Query();
  if (page == pgCriterias) {
    modStdDataCtl::Std_Data_Assign_Sql(
        ui->dat_1,
        QStringLiteral("SELECT CCQCriterias.Criteria AS ValueField, CCQCriterias.Description AS DisplayField, "
                       "CCQCriterias.* FROM CCQCriterias WHERE CCQuery = ") +
            modDBUtil::SqlValue(modUtil::IsBlank(query) ? Vb::Variant(0) : query, Vb::vbLong) +
            QStringLiteral(" ORDER BY CCQCriterias.Sequence"));
    // The criteria's texts take the grid's width.
    modGrdUtil::FitGridColumns(ui->grd_1);
    return;
  }
  if (page != pgResults) return;
  ui->txtCount->clear();
  const QString unknown = countCaption() + QStringLiteral("? ");
  const QString condition = CCQWhere(query);
  // Without a condition there is nothing to select, so the results grid is unbound and the count
  // stays at "?".
  if (condition.isEmpty()) {
    modDBUtil::BindDataControl(ui->dat_2, nullptr);
    ui->txtCount->setText(unknown);
    return;
  }
  ui->txtCount->setText(unknown);
  modStdDataCtl::Std_Data_Assign_Sql(ui->dat_2, CCCriteria::ResultsSql(condition, QString()), sort_);
  auto set = ui->dat_2->Recordset();
  // close_ stops the count once the form is closing.
  if (!set || close_) return;
  long long count = 0;
  // An empty set (both BOF and EOF) keeps a count of 0. Otherwise MoveLast is needed because a Jet
  // set's RecordCount covers only the rows reached so far. MoveFirst then returns the grid to the
  // top.
  if (!(set->BOF() && set->EOF())) {
    set->MoveLast();
    count = set->RecordCount();
    set->MoveFirst();
    ui->dat_2->UpdateControls();
  }
  // No row is chosen until the user chooses one: "Add to campaign" takes them all.
  ui->grd_2->SelBookmarksRemoveAll();
  ui->txtCount->setText(countCaption() + u' ' + QString::number(count));
}

// The timer is stopped first, so a reload queued for the page just left does not fire on the new
// one. Only the shown page's bar is visible, and only its Cancel button carries the Cancel
// property, so Escape reaches that button.
void frmCCSearch::PageChanged() {
  if (tim()) tim()->stop();
  const int page = currentPage();
  QWidget* bars[] = {ui->fraBar_0, ui->fraBar_1, ui->fraBar_2};
  QPushButton* cancels[] = {ui->cmdCancel_0, ui->cmdCancel_1, ui->cmdCancel_2};
  for (int i = 0; i < 3; ++i) {
    bars[i]->setVisible(i == page);
    cancels[i]->setProperty("Cancel", i == page);
  }
  if (tim() && dirty_[page]) tim()->start();
}

// The criteria grid shows only DisplayField, the criterion's Description under its alias. Results
// columns are captioned from "CCSearch.Column.<field>", with the field name as fallback, and
// locked.
void frmCCSearch::columnSetUp(int page) {
  nvtRecordGrid* grid = grd(page);
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    const QString field = col->DataField();
    bool shown = false;
    if (page == pgCriterias) {
      shown = field == QStringLiteral("DisplayField");
    } else {
      for (const char* name : kResultColumns)
        if (field.compare(QString::fromLatin1(name), Qt::CaseInsensitive) == 0) shown = true;
    }
    col->SetVisible(shown);
    if (!shown) continue;
    col->SetCaption(modTranslateUtil::GetText(QStringLiteral("CCSearch.Column.") + field, field));
    col->SetLocked(true);
  }
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

// If sorting fails, sort stays empty and nothing changes. Otherwise the sort is kept for later
// reads, and TimerFired reloads the results at once instead of waiting for the timer.
void frmCCSearch::headClick(int page, int colIndex) {
  QString sort;
  ResumeNext(
      [&] { sort = modGrdUtil::SortGridByColumn(grd(page), colIndex, sort_, pageData(page)->Recordset().get()); });
  if (sort.isEmpty()) return;
  NvtLib::WorkScope work(QStringLiteral("Sort ") + sort);
  sort_ = sort;
  SetDirty(pgResults, true);
  TimerFired();
}

// A criterion row opens the criterion editor on that row's set. On the results page, a contact
// column opens the contact, but only when the row has one. Any other column opens the customer
// card of the row's Firma_Nummer.
void frmCCSearch::GridMouseUp(int page, int button, int x, int y) {
  gridMouseUp(page, button, x, y, [&](const std::shared_ptr<Jet::Recordset>& set, nvtGridColumn* col) {
    if (page == pgCriterias) {
      if (auto* editor = qobject_cast<frmCCCriteria*>(FormRegistry::Load(QStringLiteral("frmCCCriteria"))))
        editor->DisplaySet(set);
      return;
    }
    const Vb::Variant contact(set->Fields(QStringLiteral("Kontakt_Nummer")).Value());
    if (isContactColumn(col->DataField())) {
      if (!modUtil::IsBlank(contact)) Areas::Customers().ShowContact(contact);
    } else {
      Areas::Customers().ShowCustomerCard(Vb::Variant(set->Fields(QStringLiteral("Firma_Nummer")).Value()));
    }
  });
}

// When HandleEnterKey takes the key for the focused widget, nothing is stored. After a store,
// every page is marked to be read again.
void frmCCSearch::OkClick() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  storeRow(QStringLiteral("frmCCQueries"), [this] { return Query(); });
  markAll();
  restart();
}

void frmCCSearch::CancelClick() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  cancelAndUnload();
}

// The criteria are deleted before the search, in the same transaction. When Std_Data_Delete fails,
// the throw sends control to the catch, so Commit is never reached. A blank search returns False
// without touching the database.
bool frmCCSearch::DeleteQuery() {
  const Vb::Variant query = Query();
  if (modUtil::IsBlank(query)) return false;
  try {
    auto& db = *MainDatabase();
    Jet::Transaction tx(db);
    db.Execute(QStringLiteral("DELETE FROM CCQCriterias WHERE CCQuery = ") + modDBUtil::SqlValue(query, Vb::vbLong));
    if (!modStdDataCtl::Std_Data_Delete(ui->dat)) throw Vb::Error(3200, QStringLiteral("frmCCSearch.DeleteQuery"));
    tx.Commit();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmCCSearch.DeleteQuery"), e);
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("CCSearch.DeleteFailed"),
                                  QStringLiteral("The search could not be deleted; nothing was changed.")),
        windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
    // The bound set may have let the row go that the database kept.
    ResumeNext([this, query] { DisplayRecord(query); });
    return false;
  }
  return true;
}

// The user is asked first; afterDelete runs only when the deletion succeeded.
void frmCCSearch::DeleteClick() {
  if (!confirmDelete() || !DeleteQuery()) return;
  afterDelete(QStringLiteral("frmCCQueries"), Vb::Variant::null());
}

// Shows the frmCCQueries list, which is filtered on Creator, for this search.
void frmCCSearch::ListClick() { showList(QStringLiteral("frmCCQueries"), QStringLiteral("Creator"), 5, Query()); }

// A search without a key (new and not stored) gets no criteria, since a criterion needs its
// search's key. The editor is shown only when DisplayAddNewEx accepts the search.
void frmCCSearch::AddCriterion(int combination, QPushButton* button) {
  const Vb::Variant query = Query();
  if (modUtil::IsBlank(query)) return;
  ResumeNext([&] {
    auto* editor = qobject_cast<frmCCCriteria*>(FormRegistry::Load(QStringLiteral("frmCCCriteria")));
    if (editor && editor->DisplayAddNewEx(query, button, combination)) modFormUtil::ShowFormSafe(editor);
  });
}

// Tells the user when the search has no condition, so each caller only has to stop on "".
QString frmCCSearch::usableCondition() {
  const QString condition = CCQWhere(Query());
  if (condition.isEmpty())
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("CCSearch.NoCondition"),
                                  QStringLiteral("The search has no criteria yet, so it selects nothing.")),
        windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
  return condition;
}

// The contact list is filled from the results source without its leading "FROM ": after trimming,
// "FROM X" becomes "X". The report starts only when the list was filled.
void frmCCSearch::ReportClick() {
  NvtLib::WorkScope work(QStringLiteral("Use(0)"));
  const QString condition = usableCondition();
  if (condition.isEmpty()) return;
  const QString source = CCCriteria::ResultsSource().trimmed().mid(QStringLiteral("FROM ").size());
  if (!modContactList::FillContactList(source, condition)) {
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("CCSearch.ReportDataFailed"),
                                  QStringLiteral("The contact list could not be prepared, so the report was not "
                                                 "started.")),
        windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
    return;
  }
  Areas::Reports().DisplayStandardReport(modContactList::kContactListReport, QString());
}

// The mail merge gets the same combined condition as the results page.
void frmCCSearch::MergeClick() {
  NvtLib::WorkScope work(QStringLiteral("Use(1)"));
  const QString condition = usableCondition();
  if (condition.isEmpty()) return;
  Areas::Reports().DisplayMerge(condition, QString(), QString(), false);
}

// Nothing happens until the results page has been read. With no rows chosen, all rows go; reload
// clears the choice for this reason. The search's name goes with the rows.
void frmCCSearch::CampAttachClick() {
  if (!ui->dat_2->Recordset()) return;
  CampPages::AddChosen(ui->grd_2, ui->dat_2, QStringLiteral("Firma_Nummer"), QStringLiteral("Kontakt_Nummer"),
                       ui->txtName->text());
}
