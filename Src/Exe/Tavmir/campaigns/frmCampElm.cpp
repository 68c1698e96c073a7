/*
 * Shows and edits one campaign element row from CampElms through the data control ui->dat, with a
 * page of response types and three list pages for the element's activities, documents and
 * participants. Each list page has its own data control and grid, and reload() fills it from SQL
 * built here plus a stored sort. The response types are read once per element into lstResponses
 * and written back by CommitResponses. respLoaded_ and respChanged_ are cleared whenever another
 * row is shown, and dateGuard_ keeps the stored date-time and its separate date and time controls
 * from feeding back into each other. Generate validates the element and then either adds
 * activities through CampGenerate or opens the document merge.
 */
#include "frmCampElm.h"

#include "ActivitiesFace.h"
#include "CampGenerate.h"
#include "CampPages.h"
#include "CampaignsFace.h"
#include "Changes.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "DocumentsFace.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "Launcher.h"
#include "NumberText.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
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
#include "modVersionCheck.h"
#include "nvtEList.h"
#include "nvtRecordGrid.h"
#include "ui_frmCampElm.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>

namespace {

// Used both as the key for the instance count and in the names of the work scopes.
const QString kForm = QStringLiteral("frmCampElm");

// Caption text, translated, with an English fallback when no translation exists.
QString title() {
  return modTranslateUtil::GetText(QStringLiteral("Caption.CampElm"), QStringLiteral("Campaign element"));
}

// OK-only message box titled with the application's display name; Information unless another icon
// is given.
void tell(const QString& text, Desktop::MsgIcon icon = Desktop::MsgIcon::Information) {
  Desktop::Dialogs().messageBox(text, QApplication::applicationDisplayName(), Desktop::MsgButtons::Ok, icon);
}

// Blank reads as 0, so an element with no stored kind is treated as kind 0 and ticks optKind_0.
long whole(const Vb::Variant& v) { return modUtil::IsBlank(v) ? 0 : v.toLong(); }

// Indexed by page number; pages 0 and 1 are not grids and get empty rows, and shorter rows are
// padded with null pointers that columnSetUp skips.
const char* const kPageColumns[5][6] = {
    {},
    {},
    {"Task_Dato", "Task_firmanavn", "Task_kontaktnavn", "Opfølgning_art", "User_Navn", "Ok ?"},
    {"Dokument_Dato", "Dokument_Kundenavn", "Dokument_Attention", "Dokument_kortnavn", "User_Navn"},
    {"Firma_Firmanavn_1", "Kontakt_navn", "Kontakt_Stilling", "User_Navn", "Deactivated"},
};

// ValueField carries the task number and [Ok ?] the done flag; GridMouseUp reads both. There is no
// ORDER BY here because sorts_ supplies the order.
QString activitiesSql(const Vb::Variant& element) {
  return QStringLiteral(
             "SELECT DISTINCTROW tasks.Task_Nummer AS ValueField, tasks.Task_Dato, tasks.Task_kundenummer, "
             "tasks.Task_firmanavn, tasks.Task_kontaktnummer, tasks.Task_kontaktnavn, opfølgningstyper.Opfølgning_art, "
             "user.User_Navn, tasks.Task_Udført AS [Ok ?] FROM CampElms RIGHT JOIN (CampParticips INNER JOIN ((tasks "
             "LEFT JOIN opfølgningstyper ON tasks.Task_opfølgningsnummer = opfølgningstyper.Opfølgning_nummer) LEFT "
             "JOIN user ON tasks.Task_Bruger = user.User_Nummer) ON CampParticips.Camp = tasks.Camp) ON "
             "CampElms.CampElm = tasks.CampElm WHERE ") +
         modDBUtil::SqlIdCondition(QStringLiteral("CampElms.CampElm"), element);
}

// ValueField carries the document number; the rows are ordered by date with the newest first.
QString documentsSql(const Vb::Variant& element) {
  return QStringLiteral(
             "SELECT DISTINCTROW dokument.Dokument_nummer AS ValueField, dokument.Dokument_Dato, "
             "dokument.Dokument_Kundenavn, dokument.Dokument_Attention, dokument.Dokument_kortnavn, user.User_Navn "
             "FROM dokument LEFT JOIN user ON dokument.Dokument_user = user.User_Nummer WHERE ") +
         modDBUtil::SqlIdCondition(QStringLiteral("dokument.CampElm"), element) +
         QStringLiteral(" ORDER BY dokument.Dokument_Dato DESC;");
}

// The budget as the calculator gets it: its leading digits with a point as the
// decimal sign (blank: 0).
double leadingNumber(const QString& text) {
  const auto match = QRegularExpression(QStringLiteral("^\\s*-?\\d*(\\.\\d*)?")).match(text);
  bool ok = false;
  const double value = match.captured(0).trimmed().toDouble(&ok);
  return ok ? value : 0.0;
}

}  // namespace

// The 5 matches the five pages of the Page enum.
frmCampElm::frmCampElm(QWidget* parent) : CampCard(parent, 5), ui(std::make_unique<Ui::frmCampElm>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCampElm"));
  // Balanced by InstanceDec in the destructor.
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  // Only pages 2 to 4 get a data control and grid, which is why updateStatus tests pageData for
  // null.
  setListPage(pgActivities, ui->dat_2, ui->grd_2);
  setListPage(pgDocuments, ui->dat_3, ui->grd_3);
  setListPage(pgParticipators, ui->dat_4, ui->grd_4);
  modStdDataCtl::SetupCodeCombo(ui->dcbAttention, QStringLiteral("attention_nummer"), QStringLiteral("attention_tekst"),
                                QStringLiteral("Attention"), false);
  modStdDataCtl::SetupCodeCombo(ui->dcbFollowUp, QStringLiteral("Opfølgning_nummer"), QStringLiteral("Opfølgning_art"),
                                QStringLiteral("opfølgningstyper"), false);
  modStdDataCtl::SetupCodeCombo(ui->dcbMergeDoc, QStringLiteral("flet_nummer"), QStringLiteral("flet_kortnavn"),
                                QStringLiteral("Flettedokumenter"), false);
  // The ValueField keys of this list are what Chosen() returns and what reload() writes into its
  // value.
  ui->lstResponses->setListsql(
      QStringLiteral("SELECT CampRespType As ValueField, Name AS DisplayField FROM CampRespTypes ORDER BY Name"));
  ui->dteDate->setProperty("Format", QStringLiteral("dd-MM-yyyy"));
  ui->dat->BindFormControls(this);
  setUpListGrids(pgActivities, pgParticipators, pgParticipators);
  // Starting sort for each list page, handed to CampPages::Assign on every reload.
  sorts_[pgActivities] = QStringLiteral("[Task_Dato] ASC");
  sorts_[pgDocuments] = QStringLiteral("[Dokument_Dato] ASC");
  sorts_[pgParticipators] = QStringLiteral("[Firma_Firmanavn_1] ASC");

  makeTimer(ui->cmdOk, ui->cmdDelete);
  // Participants added, moved or deleted elsewhere, or their responses: the element's lists again.
  Changes::Follow(this, {Changes::Record::Participant},
                  [this](const Changes::Change&) { DataUpdated(Vb::Variant::null()); });

  modStdDataCtl::WireStandardEvents(
      ui->dat, this, [] { return QString(); }, [] { return title(); },
      [this] { return Vb::Variant(ui->txtName->text()); });
  // Moving to another row drops the response state, so the response list is read again for the new
  // element instead of showing the previous element's ticks.
  connect(ui->dat, &Controls::DataControl::Reposition, this, [this] {
    respLoaded_ = false;
    respChanged_ = false;
    markAll();
    ResumeNext([this] { showKind(); });
    ResumeNext([this] { updateActive(); });
    ResumeNext([this] { updateCustomerUser(); });
    restart();
  });
  // textEdited fires only for user typing, not for setText, so the caption follows edits without
  // reacting to row loads.
  connect(ui->txtName, &QLineEdit::textEdited, this, [this] {
    refreshCaption();
    restart();
  });
  // The option index equals the stored kind value, 0 to 2.
  QRadioButton* kinds[] = {ui->optKind_0, ui->optKind_1, ui->optKind_2};
  for (int i = 0; i < 3; ++i) connect(kinds[i], &QRadioButton::clicked, this, [this, i] { kindChosen(i); });
  connect(ui->optTaskType_0, &QRadioButton::clicked, this, [this] { taskTypeChosen(0); });
  connect(ui->optTaskType_1, &QRadioButton::clicked, this, [this] { taskTypeChosen(1); });
  // When valKind or valTaskType change, for example because the data control loaded a row, the
  // options and frames are redrawn.
  connect(ui->valKind, &Controls::NvtControl::Change, this, [this](bool) { ResumeNext([this] { showKind(); }); });
  connect(ui->valTaskType, &Controls::NvtControl::Change, this, [this](bool) { ResumeNext([this] { showKind(); }); });
  // valElmDate holds the stored date-time, while dteDate and tmeTime split it into a date and a
  // time for editing.
  connect(ui->valElmDate, &Controls::NvtControl::Change, this, [this](bool) { elmDateChanged(); });
  connect(ui->dteDate, &Controls::NvtControl::Change, this, [this](bool) { dateOrTimeChanged(); });
  connect(ui->tmeTime, &Controls::NvtControl::Change, this, [this](bool) { dateOrTimeChanged(); });
  // The start and end dates decide the Active tick.
  for (Controls::NvtControl* date :
       {static_cast<Controls::NvtControl*>(ui->dteStart), static_cast<Controls::NvtControl*>(ui->dteEnd)})
    connect(date, &Controls::NvtControl::Change, this, [this](bool) {
      updateActive();
      restart();
    });
  connect(ui->dcbEmployee, &Controls::NvtControl::Change, this, [this](bool) {
    updateCustomerUser();
    restart();
  });
  connect(ui->lstResponses, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // Only a change the user makes to the list read for this element counts.
    if (!byUser || !respLoaded_) return;
    // Keeps the responses page shown so that the next OK commits the ticks.
    respChanged_ = true;
    ui->cmdOk->setEnabled(true);
    selectPage(pgResponses);
  });
  connect(ui->txtFullText->editor(), &QPlainTextEdit::textChanged, this, [this] { limitFullText(); });
  connect(ui->txtBudget, &nvtTextBox::ButtonClick, this, &frmCampElm::CalculatorClick);
  connect(ui->tab, &QTabWidget::currentChanged, this, [this] { PageChanged(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmCampElm::OkClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCampElm::CancelClick);
  connect(ui->cmdListCancel, &QPushButton::clicked, this, &frmCampElm::CancelClick);
  connect(ui->cmdDelete, &QPushButton::clicked, this, &frmCampElm::DeleteClick);
  connect(ui->cmdList, &QPushButton::clicked, this, &frmCampElm::ListClick);
  connect(ui->cmdGenerate, &QPushButton::clicked, this, &frmCampElm::GenerateClick);
  connect(ui->cmdTransfer, &QPushButton::clicked, this, &frmCampElm::TransferClick);
  modCommonTypes::InstallDefaultButtons(this);

  // Each setup step is wrapped in its own ResumeNext.
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // Databases older than version 5.6 cap the full text at 80 characters; otherwise fullTextLimit_
  // stays 0, which limitFullText treats as no limit.
  ResumeNext([this] {
    if (!modVersionCheck::DbVersionAtLeast(5, 6)) fullTextLimit_ = 80;
  });
  // This runs before loaded_ is set, so DataUpdated ignores calls made during construction.
  showKind();
  PageChanged();
  loaded_ = true;
}

frmCampElm::~frmCampElm() {
  // Releases the same page range that setUpListGrids set up.
  releasePages(pgActivities, pgParticipators);
  modTavmirLog::InstanceDec(kForm);
}

Controls::DataControl* frmCampElm::dat() const { return ui->dat; }

int frmCampElm::currentPage() const { return ui->tab->currentIndex(); }

// Reads the field only while a row is being added or a current row exists; otherwise it returns an
// empty Variant, for example on an empty set.
Vb::Variant frmCampElm::field(const char* name) const {
  Vb::Variant value;
  ResumeNext([&] {
    auto set = ui->dat->Recordset();
    if (set && (set->EditMode() == Jet::dbEditAdd || (!set->BOF() && !set->EOF())))
      value = Vb::Variant(set->Fields(QLatin1String(name)).Value());
  });
  return value;
}

// A row being added has no key yet, so it counts as no element; reload, DeleteElement and
// GenerateActivities all treat a blank element as none.
Vb::Variant frmCampElm::Element() const {
  auto set = ui->dat->Recordset();
  if (set && set->EditMode() == Jet::dbEditAdd) return Vb::Variant::null();
  return RecordID();
}

Vb::Variant frmCampElm::Campaign() const { return field("Camp"); }

// The base adds the new row, and then the campaign key is preset on it.
void frmCampElm::DisplayNew(const QVariant& Camp, const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  StdRecordForm::DisplayNew(CurrentSet);
  presetOwnerFields(Vb::Variant(Camp));
}

void frmCampElm::presetOwnerFields(const Vb::Variant& campaign) {
  selectPage(pgElement);
  // Camp is written only while the set is in add mode, and UpdateControls makes the bound controls
  // show the preset value.
  if (!modUtil::IsBlank(campaign))
    ResumeNext([&] {
      auto set = ui->dat->Recordset();
      if (set && set->EditMode() == Jet::dbEditAdd) {
        set->Fields(QStringLiteral("Camp")).SetValue(campaign.toQVariant());
        ui->dat->UpdateControls();
      }
    });
  restart();
}

void frmCampElm::DisplayRecord(const Vb::Variant& RecordID) {
  NvtLib::WorkScope work(kForm + QStringLiteral(" Display Record ") + RecordID.toString());
  // Opens exactly one row by key, with the id formatted as a long.
  ResumeNext([&] {
    auto set = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM CampElms WHERE CampElm = ") +
                                        modDBUtil::SqlValue(RecordID, Vb::vbLong));
    if (set) DisplaySet(set);
  });
}

// Performs the same reset as the Reposition handler, but without ResumeNext, and also refreshes
// the caption.
void frmCampElm::afterDisplaySet() {
  respLoaded_ = false;
  respChanged_ = false;
  markAll();
  showKind();
  updateActive();
  updateCustomerUser();
  refreshCaption();
  restart();
}

void frmCampElm::selectPage(int page) {
  // Page numbers outside 0 to 4 are ignored.
  if (page < pgElement || page > pgParticipators) return;
  ui->tab->setCurrentIndex(page);
}

// A blank id, as sent by the participant change follower, or the shown element's id marks pages 1
// to 4 dirty. Ids are compared as text, so a change for element 12 while 15 is shown is ignored.
void frmCampElm::DataUpdated(const Vb::Variant& RecordID) {
  if (!loaded_) return;
  if (!modUtil::IsBlank(RecordID) && RecordID.toString() != Element().toString()) return;
  for (int page = pgResponses; page <= pgParticipators; ++page) SetDirty(page, true);
  refreshCaption();
  restart();
}

void frmCampElm::pageWaits(int page, bool waiting) {
  // The element page stays enabled while list pages wait.
  if (page != pgElement) ui->tab->widget(page)->setEnabled(!waiting);
}

void frmCampElm::refreshCaption() {
  ResumeNext([this] { modStdDataCtl::SetFormCaptionWithPosition(ui->dat, title(), Vb::Variant(ui->txtName->text())); });
}

// ---- the fields of page 0 ------------------------------------------------------------------

void frmCampElm::showKind() {
  // Kind 1 shows the activity frame and kind 2 the merge frame; kind 0 shows neither. Task type 1
  // shows the time controls.
  const long kind = whole(Vb::Variant(ui->valKind->Value()));
  QRadioButton* kinds[] = {ui->optKind_0, ui->optKind_1, ui->optKind_2};
  for (int i = 0; i < 3; ++i) {
    // A stored kind without an option (3, e-mail) ticks none.
    kinds[i]->setAutoExclusive(false);
    kinds[i]->setChecked(i == kind);
    kinds[i]->setAutoExclusive(true);
  }
  ui->fraActivity->setVisible(kind == 1);
  ui->fraMerge->setVisible(kind == 2);
  const long type = whole(Vb::Variant(ui->valTaskType->Value()));
  ui->optTaskType_0->setChecked(type == 0);
  ui->optTaskType_1->setChecked(type == 1);
  ui->lblTime->setVisible(type == 1);
  ui->tmeTime->setVisible(type == 1);
}

void frmCampElm::kindChosen(int kind) {
  // Writing to valKind changes the bound field, so the kind is stored with the row.
  ui->valKind->SetValue(kind);
  showKind();
  restart();
}

void frmCampElm::taskTypeChosen(int type) {
  ui->valTaskType->SetValue(type);
  showKind();
  restart();
}

void frmCampElm::elmDateChanged() {
  // The guard stops the date and time controls, which this method sets, from writing back through
  // dateOrTimeChanged.
  if (dateGuard_) return;
  dateGuard_ = true;
  const QVariant v = ui->valElmDate->Value();
  const QDateTime at = v.isNull() || !v.isValid() ? QDateTime() : v.toDateTime();
  ui->dteDate->SetValue(at.isValid() ? QVariant(at.date()) : QVariant());
  // A time of exactly 00:00 leaves the time control empty, while 14:30 fills it in.
  ui->tmeTime->SetValue(at.isValid() && at.time() != QTime(0, 0) ? QVariant(at.time()) : QVariant());
  dateGuard_ = false;
}

void frmCampElm::dateOrTimeChanged() {
  if (dateGuard_) return;
  dateGuard_ = true;
  const QVariant d = ui->dteDate->Value();
  const QVariant t = ui->tmeTime->Value();
  // An empty date clears the stored value, and an empty time becomes midnight, so "no time" and
  // 00:00 are stored alike.
  const QDate date = d.isNull() || !d.isValid() ? QDate() : d.toDate();
  const QTime time = t.isNull() || !t.isValid() ? QTime(0, 0) : t.toTime();
  ui->valElmDate->SetValue(date.isValid() ? QVariant(QDateTime(date, time)) : QVariant());
  dateGuard_ = false;
  restart();
}

void frmCampElm::updateActive() {
  ResumeNext([this] {
    // Ticked when today lies within the start and end dates, as judged by IsActiveNow.
    ui->chkActive->setChecked(
        modStdSql::IsActiveNow(Vb::Variant(ui->dteStart->Value()), Vb::Variant(ui->dteEnd->Value())));
  });
}

void frmCampElm::updateCustomerUser() {
  // Ticked when no employee is chosen.
  ui->chkCustomerUser->setChecked(modUtil::IsBlank(Vb::Variant(ui->dcbEmployee->Value())));
}

void frmCampElm::limitFullText() {
  if (fullTextLimit_ <= 0) return;
  QPlainTextEdit* edit = ui->txtFullText->editor();
  const QString text = edit->toPlainText();
  if (text.size() <= fullTextLimit_) return;
  // Blocking signals stops setPlainText from firing textChanged and calling this method again.
  // With a limit of 80, pasting 100 characters keeps the first 80.
  const QSignalBlocker block(edit);
  edit->setPlainText(text.left(fullTextLimit_));
  edit->moveCursor(QTextCursor::End);
}

// ---- the timer -----------------------------------------------------------------------------

void frmCampElm::updateMoreButtons(Jet::Recordset* set, int mode) {
  // Generate needs mode 0, a current row, the Active tick and a kind other than 0.
  ui->cmdGenerate->setEnabled(set && mode == 0 && !set->BOF() && !set->EOF() && ui->chkActive->isChecked() &&
                              whole(Vb::Variant(ui->valKind->Value())) != 0);
}

void frmCampElm::reload(int page) {
  const Vb::Variant element = Element();
  if (page == pgElement) return;
  if (page == pgResponses) {
    // Responses are read once per element, until a row change or a Cancel clears respLoaded_.
    if (respLoaded_) return;
    respChanged_ = false;
    ui->lstResponses->SetValue(QVariant());
    QString value;
    // The value is each key followed by the separator character; types 3 and 7 give "3",
    // separator, "7", separator. No rows give null.
    if (!modUtil::IsBlank(element))
      for (const auto& row : MainDatabase()
                                 ->Select(QStringLiteral("SELECT CampRespType FROM CampElmResps WHERE CampElm = ") +
                                          modDBUtil::SqlValue(element, Vb::vbLong))
                                 .rows)
        value += row[0].toString() + QChar(0x00CA);
    ui->lstResponses->SetValue(value.isEmpty() ? QVariant() : QVariant(value));
    respLoaded_ = true;
    return;
  }
  QString sql;
  if (page == pgActivities)
    sql = activitiesSql(element);
  else if (page == pgDocuments)
    sql = documentsSql(element);
  else
    sql = modStdSql::CampElmParticipGridSql(element, field("Employee"));
  CampPages::Assign(pageData(page), sql, sorts_[page]);
}

void frmCampElm::updateStatus() {
  const int page = currentPage();
  // The count label is only updated on list pages.
  if (Controls::DataControl* list = pageData(page)) CampPages::ShowCount(ui->lblStatus, list, dirty_[page]);
}

void frmCampElm::PageChanged() {
  // The timer is stopped first and restarted below only when the new page is dirty or is the
  // response page, whose reload returns at once once it has been read.
  if (tim()) tim()->stop();
  const int page = currentPage();
  // Pages 0 and 1 are edited as a record and show fraRecord; the list pages show fraList.
  const bool recordPage = page == pgElement || page == pgResponses;
  ui->fraRecord->setVisible(recordPage);
  ui->fraList->setVisible(!recordPage);
  ui->cmdDelete->setVisible(page == pgElement);
  ui->cmdGenerate->setVisible(page == pgElement);
  ui->cmdTransfer->setVisible(page == pgParticipators);
  // Escape belongs to the shown panel's Cancel.
  ui->cmdCancel->setProperty("Cancel", recordPage);
  ui->cmdListCancel->setProperty("Cancel", !recordPage);
  if (tim() && (dirty_[page] || page == pgResponses)) tim()->start();
  updateStatus();
}

void frmCampElm::columnSetUp(int page) {
  QStringList shown;
  // Null entries from the padded rows of kPageColumns are skipped.
  for (const char* name : kPageColumns[page])
    if (name) shown << QString::fromUtf8(name);
  // Column captions are looked up under the CampElm.Column. prefix and then Camp.Column.; date
  // columns get the short date format, and [Ok ?] gets the "X;X;-?" format.
  CampPages::SetUpColumns(grd(page), shown, {QStringLiteral("CampElm.Column."), QStringLiteral("Camp.Column.")},
                          QStringLiteral("Deactivated"), [](nvtGridColumn* col, const QString& field) {
                            if (field == QStringLiteral("Task_Dato") || field == QStringLiteral("Dokument_Dato"))
                              col->SetNumberFormat(QStringLiteral("Short Date"));
                            if (field == QStringLiteral("Ok ?")) col->SetNumberFormat(QStringLiteral("X;X;-?"));
                          });
}

void frmCampElm::GridMouseUp(int page, int button, int x, int y) {
  // Activities: the company or contact column opens that card, a done task opens read-only
  // history, and anything else opens the activity, passing true when the click was on [Ok ?].
  // Participants: Deactivated is ignored, and other columns open the response. The documents page
  // does nothing here.
  gridMouseUp(page, button, x, y, [&](const std::shared_ptr<Jet::Recordset>& set, nvtGridColumn* col) {
    const QString name = col->DataField();
    const auto is = [&](const char* column) {
      return name.compare(QString::fromUtf8(column), Qt::CaseInsensitive) == 0;
    };
    const auto value = [&](const char* column) { return Vb::Variant(set->Fields(QString::fromUtf8(column)).Value()); };
    if (page == pgActivities) {
      if (is("Task_firmanavn")) {
        Areas::Customers().ShowCustomerCard(value("Task_kundenummer"));
      } else if (is("Task_kontaktnavn")) {
        Areas::Customers().ShowContact(value("Task_kontaktnummer"));
      } else if (value("Ok ?").toBoolean()) {
        // A done activity is shown read-only.
        Areas::Activities().DisplayHistorySet(
            modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM Tasks WHERE Task_Nummer = ") +
                                     modDBUtil::SqlValue(value("ValueField"), Vb::vbLong)));
      } else {
        Areas::Activities().DisplayActivity(value("ValueField"), is("Ok ?"), false);
      }
    } else if (page == pgParticipators) {
      if (is("Deactivated")) return;
      if (is("Firma_Firmanavn_1"))
        Areas::Customers().ShowCustomerCard(value("_Customer"));
      else if (is("Kontakt_navn"))
        Areas::Customers().ShowContact(value("_Contact"));
      else
        Areas::Campaigns().DisplayResponse(value("_Customer"), value("_Contact"), value("_Camp"), Element());
    }
  });
}

// ---- the commands --------------------------------------------------------------------------

bool frmCampElm::CommitResponses() {
  NvtLib::WorkScope work(QStringLiteral("Committing"));
  // OK stays disabled while committing and is enabled again only on failure.
  ui->cmdOk->setEnabled(false);
  const QString element = modDBUtil::SqlValue(Element(), Vb::vbLong);
  QStringList keys;
  for (const QString& key : ui->lstResponses->Chosen()) keys << modDBUtil::SqlValue(Vb::Variant(key), Vb::vbLong);
  const QString types =
      keys.isEmpty() ? QStringLiteral("(1=2)") : QStringLiteral("(CampRespType IN (") + keys.join(", ") + "))";
  try {
    auto& db = *MainDatabase();
    // Both statements commit together or not at all.
    Jet::Transaction tx(db);
    db.Execute(QStringLiteral("DELETE * FROM CampElmResps WHERE (CampElm = ") + element + QStringLiteral(") AND NOT ") +
               types);
    db.Execute(QStringLiteral("INSERT INTO CampElmResps SELECT ") + element +
               QStringLiteral(" AS CampElm, CampRespType FROM CampRespTypes WHERE ") + types +
               QStringLiteral(" AND CampRespType NOT IN (SELECT CampRespType FROM CampElmResps WHERE CampElm = ") +
               element + u')');
    tx.Commit();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmCampElm.CommitResponses"), e, ui->cmdOk);
    tell(modTranslateUtil::GetText(QStringLiteral("CampElm.ResponsesFailed"),
                                   QStringLiteral("The response types could not be stored; nothing was changed.")),
         Desktop::MsgIcon::Exclamation);
    // respChanged_ stays set, so the ticks remain for another try.
    ui->cmdOk->setEnabled(true);
    return false;
  }
  respChanged_ = false;
  restart();
  return true;
}

void frmCampElm::OkClick() {
  // Enter in a field that handles it does not reach OK.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // Changed responses take priority, and the row itself is stored by the next OK.
  if (respLoaded_ && respChanged_) {
    CommitResponses();
    return;
  }
  // A budget that is no number is not stored: the card says so and keeps it for mending.
  const QString budget = ui->txtBudget->Text().trimmed();
  // An empty budget is accepted.
  const bool budgetOk = budget.isEmpty() || Desktop::readNumber(budget).has_value();
  storeRow(
      QStringLiteral("frmCamp"), [this] { return Campaign(); },
      budgetOk ? QString() : QStringLiteral("CampElm.BudgetNotNumber"));
  restart();
}

void frmCampElm::CancelClick() {
  // Escape in a field that handles it does not reach Cancel.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  if (respLoaded_ && respChanged_) {
    // Only the ticks are dropped: the list is read again at its next reload.
    respLoaded_ = false;
    respChanged_ = false;
    restart();
    return;
  }
  // Otherwise pending row edits are cancelled, the timer stops and the card hides.
  ResumeNext([this] { modStdDataCtl::Std_Data_Cancel(ui->dat); });
  if (tim()) tim()->stop();
  hide();
}

bool frmCampElm::DeleteElement() {
  const Vb::Variant element = Element();
  // A new, unsaved element returns false without any message.
  if (modUtil::IsBlank(element)) return false;
  const QString id = modDBUtil::SqlValue(element, Vb::vbLong);
  try {
    auto& db = *MainDatabase();
    Jet::Transaction tx(db);
    // The element's activities and documents stay, as its history.
    db.Execute(QStringLiteral("DELETE FROM CampParticipResps WHERE CampElm = ") + id);
    db.Execute(QStringLiteral("DELETE FROM CampParticipElms WHERE CampElm = ") + id);
    db.Execute(QStringLiteral("DELETE FROM CampElmResps WHERE CampElm = ") + id);
    // A failed row delete is turned into an exception so that the transaction is not committed.
    if (!modStdDataCtl::Std_Data_Delete(ui->dat)) throw std::runtime_error("the element row was not deleted");
    tx.Commit();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmCampElm.DeleteElement"), e);
    tell(modTranslateUtil::GetText(QStringLiteral("CampElm.DeleteFailed"),
                                   QStringLiteral("The element could not be deleted; nothing was changed.")),
         Desktop::MsgIcon::Exclamation);
    return false;
  }
  return true;
}

void frmCampElm::DeleteClick() {
  if (!confirmDelete()) return;
  // The campaign is read before the delete because field() needs the current row.
  const Vb::Variant camp = Campaign();
  if (!DeleteElement()) return;
  afterDelete(QStringLiteral("frmCamp"), camp);
}

void frmCampElm::ListClick() {
  const Vb::Variant camp = Campaign();
  const Vb::Variant element = Element();
  ResumeNext([&] {
    // Opens the campaign card's list, with this element passed along.
    if (RecordForm* card = FormRegistry::Record(QStringLiteral("frmCamp"))) card->DisplayList(7, camp, element);
  });
}

void frmCampElm::TransferClick() {
  // The tab caption, without its mnemonic ampersand, is passed to AddChosen.
  CampPages::AddChosen(ui->grd_4, ui->dat_4, QStringLiteral("_Customer"), QStringLiteral("_Contact"),
                       ui->tab->tabText(pgParticipators).remove(u'&'));
}

void frmCampElm::CalculatorClick() {
  ui->txtBudget->setFocus();
  // The budget is copied to the clipboard even when no calculator starts.
  const double budget = leadingNumber(ui->txtBudget->Text());
  QApplication::clipboard()->setText(Desktop::numberText(budget));
  Desktop::Launcher& launcher = Desktop::Launching();
  // A calculator already started from this card is not started again.
  if (calculator_ != 0 && launcher.running(calculator_)) return;
  const QString program = InstallationSettings::Calculator();
  if (program.isEmpty()) {
    tell(modTranslateUtil::GetText(QStringLiteral("CampElm.BudgetCopied"),
                                   QStringLiteral("The budget is on the clipboard; no calculator is set up.")));
    return;
  }
  // The tracked id is kept so that later clicks can check whether it is still running.
  calculator_ = launcher.startTracked(program, {});
}

// ---- generating ----------------------------------------------------------------------------

bool frmCampElm::ValidateElement() {
  // Fields are checked in order and only the first missing one is reported; kind 0 is always
  // valid. The message reads "Data is Required - " plus the label caption.
  const long kind = whole(Vb::Variant(ui->valKind->Value()));
  QWidget* missing = nullptr;
  QLabel* label = nullptr;
  if (kind == 1) {
    if (ui->txtFullText->Value().toString().trimmed().isEmpty()) {
      missing = ui->txtFullText;
      label = ui->lblFullText;
    } else if (modUtil::IsBlank(Vb::Variant(ui->dcbFollowUp->Value()))) {
      missing = ui->dcbFollowUp;
      label = ui->lblFollowUp;
    } else if (modUtil::IsBlank(Vb::Variant(ui->dteDate->Value()))) {
      missing = ui->dteDate;
      label = ui->lblDate;
    } else if (whole(Vb::Variant(ui->valTaskType->Value())) == 1 &&
               modUtil::IsBlank(Vb::Variant(ui->tmeTime->Value()))) {
      missing = ui->tmeTime;
      label = ui->lblTime;
    }
  } else if (kind == 2 && modUtil::IsBlank(Vb::Variant(ui->dcbAttention->Value()))) {
    missing = ui->dcbAttention;
    label = ui->lblAttention;
  }
  if (!missing) return true;
  QString text =
      modTranslateUtil::GetText(QStringLiteral("Notification.DataFieldRequired"), QStringLiteral("Data is Required"));
  const QString caption = label->text().remove(u'&');
  if (!caption.isEmpty()) text += QStringLiteral(" - ") + caption;
  tell(text, Desktop::MsgIcon::Exclamation);
  selectPage(pgElement);
  missing->setFocus();
  return false;
}

void frmCampElm::GenerateActivities() {
  NvtLib::WorkScope work(QStringLiteral("GenerateActivities"));
  const QString where = QStringLiteral("frmCampElm.GenerateActivities");
  const long element = whole(Element());
  if (element == 0) return;
  auto& db = *MainDatabase();
  long count = 0;
  try {
    // A failed count is logged and leaves count at 0, so the user sees the "all added" message.
    count = CampGenerate::CountCandidates(db, element);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
  }
  if (count == 0) {
    tell(modTranslateUtil::GetText(QStringLiteral("Info.Tasks_was_allready_added"),
                                   QStringLiteral("All potential tasks allready added")));
    return;
  }
  // Only answer 1 goes on to add.
  if (modTranslateUtil::ShowTextMessageArg(QStringLiteral("AskYN.CommitTaskAddition"),
                                           QStringLiteral("%1 Task(s) will be added, Commit?"), QString::number(count),
                                           1) != 1)
    return;
  CampGenerate::Element e;
  e.camp = whole(Campaign());
  e.element = element;
  e.employee = field("Employee");
  // A blank TaskType is taken as 0.
  e.taskType = modUtil::IsBlank(field("TaskType")) ? 0 : static_cast<int>(field("TaskType").toLong());
  e.followUp = Vb::Variant(ui->dcbFollowUp->Value());
  e.followUpText = ui->dcbFollowUp->DisplayText();
  e.attentionText = ui->dcbAttention->DisplayText();
  e.fullText = ui->txtFullText->Value().toString();
  const QVariant date = ui->dteDate->Value();
  const QVariant time = ui->tmeTime->Value();
  e.date = date.isNull() || !date.isValid() ? QDate() : date.toDate();
  e.time = time.isNull() || !time.isValid() ? QTime(0, 0) : time.toTime();
  // Task type is written only on databases of version 6.2 or later.
  e.withTaskType = modVersionCheck::DbVersionAtLeast(6, 2);
  // An activity that would belong to nobody goes to the campaign's leader, else to this user.
  e.fallbackUser = DatabaseContext::instance().CurrentUserNo();
  ResumeNext([&] {
    const auto rows = db.Select(QStringLiteral("SELECT Leader FROM Camps WHERE Camp = ") +
                                modDBUtil::SqlValue(Vb::Variant(e.camp), Vb::vbLong))
                          .rows;
    // The campaign's Leader, when set, replaces the current user as the fallback.
    if (!rows.empty() && !rows[0][0].isNull()) e.fallbackUser = static_cast<long>(rows[0][0].toLongLong());
  });
  try {
    CampGenerate::AddActivities(db, e);
  } catch (const std::exception& failure) {
    modTavmirLog::ReportError(where, failure);
    tell(modTranslateUtil::GetText(QStringLiteral("CampElm.GenerateFailed"),
                                   QStringLiteral("The activities could not be added; nothing was changed.")),
         Desktop::MsgIcon::Exclamation);
  }
  // Runs even after a failure, so the lists are read again.
  DataUpdated(Vb::Variant(element));
}

void frmCampElm::GenerateClick() {
  ResumeNext([this] {
    // After validation, kind 0 does nothing.
    if (!ValidateElement()) return;
    const long kind = whole(Vb::Variant(ui->valKind->Value()));
    if (kind == 1) {
      GenerateActivities();
    } else if (kind == 2) {
      const Vb::Variant user = field("Employee");
      // A blank employee is passed as a null QVariant.
      Areas::Documents().DisplayCampMerge(whole(Campaign()), whole(Element()),
                                          modUtil::IsBlank(user) ? QVariant() : user.toQVariant(),
                                          ui->dcbMergeDoc->DisplayText(), ui->dcbAttention->DisplayText());
    }
  });
}
