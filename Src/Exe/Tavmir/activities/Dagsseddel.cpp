/*
 * Shows one employee's time postings for one day in an editable grid bound to the data control,
 * together with the day's total and each of four job groups' share of it. The constructor wires
 * the grid's events to the row checks and then calls load, which builds the three drop-down lists
 * and sets the date and employee before the first RefreshSheet. The SQL, the time parsing and the
 * row checks come from DaySheetRules. GridBeforeUpdate checks each stored row and stamps it with
 * the sheet's employee and date. It shares okToClose_ with CloseSheet, so a failed check keeps the
 * sheet open.
 */
#include "Dagsseddel.h"

#include "CaseRules.h"
#include "Clock.h"
#include "DataControl.h"
#include "DaySheetRules.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "frmDrp.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_Dagsseddel.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using namespace DaySheetRules;

const QString kForm = QStringLiteral("Dagsseddel");
// Grid columns from this index on are hidden, and only the first six get translated captions.
constexpr int kShownColumns = 6;
// The width of the grid's lists, in twips.
constexpr double kListWidth = 4200;
// Fallback captions, split on '|' into one caption for each shown column, used when the
// translation key gives no text.
const char* const kCaptions = "Kundenr.|Sagsnr.|Jobnr.|Tid|Purpose|Result";

bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }

void showMessage(const QString& key, bool critical) {
  modTranslateUtil::ShowTextMessage(key, critical ? Desktop::MsgBox::Critical : Desktop::MsgBox::OKOnly);
}

// Returns the first column of the first row, or an invalid QVariant when the query returns no
// rows.
QVariant first(const QString& sql) {
  const auto rows = MainDatabase()->Select(sql).rows;
  return rows.empty() ? QVariant() : rows.front().front();
}

}  // namespace

Dagsseddel::Dagsseddel(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Dagsseddel>()) {
  ui->setupUi(this);
  setObjectName(kForm);
  nvtRecordGrid* grid = ui->SSDatagrid1;
  grid->SetAllowAddNew(true);
  grid->SetAllowUpdate(true);
  grid->SetAllowDelete(true);
  grid->SetDataSource(ui->Data5);
  // The grid asks for its column setup through this signal, so captions, visibility and the
  // in-place lists are applied whenever it builds its columns.
  connect(grid, &nvtRecordGrid::InitColumnProps, this, [this] { gridSetUp(); });
  connect(grid, &nvtRecordGrid::KeyPress, this, &Dagsseddel::GridKeyPress);
  connect(grid, &nvtRecordGrid::BeforeColUpdate, this,
          [this](int col, const QVariant&, QVariant& value, bool& cancel) { GridBeforeColUpdate(col, value, cancel); });
  connect(grid, &nvtRecordGrid::AfterColUpdate, this, [this](int col, const QVariant&) { GridAfterColUpdate(col); });
  connect(grid, &nvtRecordGrid::BeforeUpdate, this, &Dagsseddel::GridBeforeUpdate);
  connect(grid, &nvtRecordGrid::BeforeDelete, this, [this](bool& cancel, int&) { GridBeforeDelete(cancel); });
  modGrdUtil::ConnectStandardEvents(grid);
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool) { employeeChanged(); });
  connect(ui->cmdUpdate, &QPushButton::clicked, this, [this] {
    // Refreshes only when HandleEnterKey returns false for the focused widget.
    if (!modCommonTypes::HandleEnterKey(focusWidget())) RefreshSheet();
  });
  connect(ui->cmdOk, &QPushButton::clicked, this, &Dagsseddel::CloseSheet);
  connect(ui->cmdReport, &QPushButton::clicked, this, &Dagsseddel::ReportClick);
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelp); }); });
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

// Detaches the data control from the grid before the ui object and its widgets are destroyed.
Dagsseddel::~Dagsseddel() { ui->SSDatagrid1->SetDataSource(nullptr); }

nvtRecordGrid* Dagsseddel::Grid() const { return ui->SSDatagrid1; }
Controls::DataControl* Dagsseddel::Data() const { return ui->Data5; }

void Dagsseddel::load() {
  NvtLib::WorkScope work(QStringLiteral("Load ") + kForm);
  // Each load step is wrapped in its own ResumeNext call.
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] {
    const QString captions[] = {QStringLiteral("TimeRegToday.DropCustomer"), QStringLiteral("TimeRegToday.Drop1"),
                                QStringLiteral("TimeRegToday.Drop2")};
    for (int i = 0; i < 3; ++i) {
      // The three lists are, in order, customers, cases and jobs; gridSetUp attaches them to the
      // fields ejdnr, SAGNR and JOBNR in that order.
      drops_[i] = new frmDrp(this);
      drops_[i]->SetCaptionKey(captions[i]);
      drops_[i]->SetDropWidth(kListWidth);
    }
    // The customers with a customer number and a case that ends today or later, or not at all.
    drops_[0]->SetSql(
        QStringLiteral("SELECT DISTINCTROW Kunder.Firma_Kundenummer AS ValueField, Kunder.Firma_Kundenummer AS "
                       "DisplayField, Kunder.Firma_Firmanavn_1, Kunder.Firma_Kundenummer FROM Kunder INNER JOIN "
                       "SagsKartotek ON Kunder.Firma_Nummer = SagsKartotek.EJDNR WHERE (Kunder.Firma_Kundenummer Is "
                       "Not Null) AND (sagskartotek.ejdnr is not null) AND (sagskartotek.slutdato is null or ") +
        modDBUtil::SqlValue(Vb::Variant(QVariant(Desktop::appClock().now().date()))) +
        QStringLiteral("<=sagskartotek.slutdato) ORDER BY Kunder.Firma_firmanavn_1 "));
    // The case list follows the row's customer.
    connect(drops_[1], &frmDrp::DroppingDown, this,
            [this] { LoadCaseList(ui->SSDatagrid1->Columns(colCustomer)->Text()); });
    drops_[2]->SetSql(CaseRules::JobListSql());
  });
  ResumeNext([this] {
    // Blocks dcbUser's Change signal so setting the user here does not trigger employeeChanged and
    // a refresh before the one at the end of load.
    const QSignalBlocker quiet(ui->dcbUser);
    ui->dte->SetValue(Desktop::appClock().now().date());
    ui->dcbUser->SetValue(Session().CurrentUserNo);
    // Only an administrator may keep another employee's day.
    ui->dcbUser->SetLocked(!Rights::Administrator());
  });
  RefreshSheet();
}

QString Dagsseddel::userId() const { return modStdUser::UserIdOfNumber(Vb::Variant(ui->dcbUser->Value())); }

QDate Dagsseddel::day() const {
  const QVariant v = ui->dte->Value();
  return blank(v) ? QDate() : v.toDate();
}

void Dagsseddel::employeeChanged() {
  if (blank(ui->dcbUser->Value())) {
    // An emptied employee box falls back to the logged-on user; the blocker keeps this reset from
    // calling employeeChanged again.
    const QSignalBlocker quiet(ui->dcbUser);
    ui->dcbUser->SetValue(Session().CurrentUserNo);
  }
  RefreshSheet();
}

void Dagsseddel::RefreshSheet() {
  NvtLib::WorkScope work(kForm + QStringLiteral(".RefreshSheet"));
  // Commits a date that is typed but not yet committed, so the check below uses what the user
  // sees.
  ui->dte->commitPending();
  // Without a valid date, nothing is re-read: a critical message is shown and focus moves to the
  // date box.
  if (!day().isValid()) {
    showMessage(QStringLiteral("Text.51"), true);
    ui->dte->setFocus();
    return;
  }
  const QString user = userId();
  const QString condition = SheetCondition(user, day());
  ResumeNext([&] {
    // Stores a pending grid edit before the data control gets new SQL, so the edit goes through
    // GridBeforeUpdate instead of being dropped by the reload.
    if (ui->SSDatagrid1->DataChanged()) ui->SSDatagrid1->Update();
  });
  // The rows, the total and the groups are read under one lock of the file.
  std::unique_ptr<Jet::Transaction> reading;
  // If the transaction cannot be made, reading stays null and the commit at the end is skipped.
  ResumeNext([&] { reading = std::make_unique<Jet::Transaction>(*MainDatabase(), Jet::Transaction::Read); });
  ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(ui->Data5, GridSql(condition)); });
  double total = 0;
  ResumeNext([&] {
    // No result row gives an invalid QVariant, so the total becomes 0.
    total = first(TotalSql(condition)).toDouble();
    ui->txtTotal->setText(TotalText(total));
  });
  QLineEdit* const groups[] = {ui->txtGrp_1, ui->txtGrp_2, ui->txtGrp_3, ui->txtGrp_4};
  ResumeNext([&] {
    // The group shares use the same total as the total box, so the four shares and the total come
    // from one read.
    const auto times = GroupTimes(MainDatabase()->Select(GroupsSql(user, day())).rows);
    for (int g = 0; g < 4; ++g) groups[g]->setText(ShareText(times[static_cast<size_t>(g)], total));
  });
  ResumeNext([&] {
    if (reading) reading->Commit();
  });
}

void Dagsseddel::LoadCaseList(const QString& customerNumber) {
  // Clearing first means a blank customer number, an unknown customer or a failed query all leave
  // CaseList empty.
  cases_.clear();
  QString sql;
  ResumeNext([&] {
    if (customerNumber.trimmed().isEmpty()) return;
    // Turns the visible customer number into Kunder.Firma_Nummer, which is the value
    // SagsKartotek.EJDNR holds.
    const QVariant customer = first(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Kundenummer = ") +
                                    modDBUtil::SqlValue(Vb::Variant(customerNumber.trimmed())));
    if (blank(customer)) return;
    sql = QStringLiteral(
              "SELECT DISTINCTROW SagsKartotek.SAGSNUMMER AS ValueField, SagsKartotek.SAGSNUMMER AS DisplayField, "
              "SagsKartotek.SAGSNUMMER, SagsTypeKartotek.SAGNAVN FROM SagsKartotek INNER JOIN "
              "SagsTypeKartotek ON SagsKartotek.SAGSTYPE = SagsTypeKartotek.nummer WHERE sagskartotek.ejdnr = %1 and "
              "(sagskartotek.slutdato is null or %2<=sagskartotek.slutdato)")
              .arg(customer.toLongLong())
              .arg(modDBUtil::SqlValue(Vb::Variant(QVariant(Desktop::appClock().now().date()))));
    // Collects the first column of each row, the case number, in the order the query returns them.
    for (const auto& row : MainDatabase()->Select(sql).rows) cases_ << row.front().toString();
  });
  // No customer: an empty list.
  if (drops_[1]) ResumeNext([&] { drops_[1]->SetSql(sql); });
}

void Dagsseddel::gridSetUp() {
  const QStringList captions =
      modTranslateUtil::GetText(QStringLiteral("TimeRegToday.Grid"), QString::fromLatin1(kCaptions)).split(u'|');
  nvtRecordGrid* grid = ui->SSDatagrid1;
  for (int c = 0; c < grid->Cols(); ++c) {
    nvtGridColumn* col = grid->Columns(c);
    col->SetVisible(c < kShownColumns);
    // If the translation yields fewer parts than there are shown columns, the remaining columns
    // keep their captions.
    if (c < kShownColumns && c < captions.size()) col->SetCaption(captions.at(c));
  }
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
  const char* const listed[] = {"ejdnr", "SAGNR", "JOBNR"};
  for (int i = 0; i < 3; ++i)
    if (drops_[i]) drops_[i]->AttachInPlace(grid, QString::fromLatin1(listed[i]));
}

void Dagsseddel::GridKeyPress(int col, int& KeyAscii) {
  // Only the time column is filtered; control characters other than backspace (8) pass through
  // unchanged.
  if (col != colTime || (KeyAscii < 32 && KeyAscii != 8)) return;
  KeyAscii = TimeKey(KeyAscii);
}

void Dagsseddel::GridBeforeColUpdate(int col, QVariant& value, bool& cancel) {
  if (col != colTime) return;
  const QString text = value.toString().trimmed();
  // An empty cell or a value that is already a double is left as it is; any other text must parse
  // as a time.
  if (text.isEmpty() || value.typeId() == QMetaType::Double) return;
  if (const auto minutes = TimeOfText(text)) {
    // The cell stores the parsed number of minutes, not the typed text.
    value = *minutes;
  } else {
    // Text that cannot be parsed cancels the edit, so the old value stays.
    showMessage(QStringLiteral("Text.44"), true);
    cancel = true;
  }
}

void Dagsseddel::GridAfterColUpdate(int col) {
  // A changed customer reloads the case list at once, so the case drop-down and CaseList match the
  // new customer.
  if (col == colCustomer)
    ResumeNext([this] { LoadCaseList(ui->SSDatagrid1->Columns(colCustomer)->Value().toString()); });
}

void Dagsseddel::GridBeforeUpdate(bool& cancel) {
  try {
    // The row being stored is the one in the set's edit buffer, wherever the grid's cursor stands.
    const auto rs = ui->Data5->Recordset();
    if (!rs || rs->EditMode() == Jet::dbEditNone) return;
    auto cell = [&rs](const char* field) {
      const QVariant v = rs->Fields(QString::fromLatin1(field)).Value();
      if (blank(v)) return QString();
      // Numbers are formatted with QString::number so CheckRow sees, for example, "30" or "7.5"
      // whatever the field's numeric type; blank values become empty strings.
      if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong)
        return QString::number(v.toDouble());
      return v.toString();
    };
    // CheckRow reports success with an empty key; otherwise the key names the message and column
    // names the cell to return to.
    const RowFailure failure = CheckRow({cell("ejdnr"), cell("SAGNR"), cell("JOBNR"), cell("TID"), cell("BEM")});
    if (!failure.key.isEmpty()) {
      showMessage(failure.key, failure.critical);
      // Clearing okToClose_ here stops CloseSheet from unloading after its Update call.
      okToClose_ = false;
      ui->SSDatagrid1->SetCol(failure.column);
      cancel = true;
      return;
    }
    // Every row, a new one too, belongs to the sheet's employee and day.
    rs->Fields(QStringLiteral("MEDINT")).SetValue(userId());
    rs->Fields(QStringLiteral("DATO")).SetValue(day());
  } catch (const std::exception& e) {
    // What cannot be checked is not stored.
    modTavmirLog::ReportError(kForm + QStringLiteral(".SSDatagrid1.BeforeUpdate"), e);
    okToClose_ = false;
    cancel = true;
  }
}

void Dagsseddel::GridBeforeDelete(bool& cancel) {
  if (modTranslateUtil::AskTextMessage(QStringLiteral("Text.45"), Desktop::MsgBox::YesNo | Desktop::MsgBox::Question) !=
      Desktop::MsgBox::Yes)
    cancel = true;
}

void Dagsseddel::CloseSheet() {
  // Starts true so that a sheet with no pending changes closes at once; only a failed
  // GridBeforeUpdate during Update can clear it.
  okToClose_ = true;
  ResumeNext([this] {
    if (ui->SSDatagrid1->DataChanged()) ui->SSDatagrid1->Update();
  });
  if (okToClose_) modFormUtil::UnloadForm(this);
}

QString Dagsseddel::SearchClause() const { return SpoolCondition(userId(), day()); }

QVariantMap Dagsseddel::prg_HentValue() const {
  QVariantMap m;
  // Each key is added only when it has a value, so an empty box or an invalid date leaves it out.
  if (!blank(ui->dcbUser->Value())) {
    m.insert(QStringLiteral("UserNo"), ui->dcbUser->Value());
    m.insert(QStringLiteral("UserName"), ui->dcbUser->DisplayText());
  }
  if (day().isValid()) m.insert(QStringLiteral("Date"), day());
  return m;
}

void Dagsseddel::ReportClick() {
  ui->dte->commitPending();
  if (!day().isValid()) {
    showMessage(QStringLiteral("Text.51"), true);
    ui->dte->setFocus();
    return;
  }
  const QString where = kForm + QStringLiteral(".cmdReport.Click");
  // The developer user gets the spool report, built from SearchClause and prg_HentValue; every
  // other user gets the standard report with ReportFormula for the same employee and day.
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) {
    ResumeNext(where, [this] {
      Areas::Reports().OpenSpoolReport(kDaySheetReport, SearchClause(), windowTitle(), prg_HentValue());
    });
    return;
  }
  ResumeNext(where,
             [this] { Areas::Reports().DisplayStandardReport(kDaySheetReport, ReportFormula(userId(), day())); });
}
