/*
 * Shows the currency table in an editable grid and re-prices the lines of open offers from the
 * currency rates. DisplaySystemData sets the kind, opens the base_ recordset, switches the grid's
 * edit rights and calls retrieve, which binds the rows in the current sort; reposition then keeps
 * the bottom caption on the current row. Grid events check a row before it is written, refuse to
 * delete a currency that offer lines use, and sort on a header click. The first optional button
 * runs UpdateOfferLines, which stores any pending row, asks, and then calls RepriceOpenOfferLines.
 * Each resize restarts a single-shot timer, and when it fires the columns are fitted if GridFit is
 * checked.
 */
#include "frmStdList2.h"

#include "Clock.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "NvtPanels.h"
#include "RecordForm.h"
#include "ResumeNext.h"
#include "StdListGrid.h"
#include "SystemDataLists.h"
#include "frmDrp.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmStdList2.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>

namespace CurrencyPricing {

// Tries 0 to 20 decimals and returns the first text that parses back to exactly the same double.
// For 1.5, 0 decimals gives "2", which does not match; 1 decimal gives "1.5", which does. A value
// that no decimal count reproduces, such as NaN, which never compares equal to itself, falls
// through to the 20-decimal text.
QString RateText(double rate) {
  for (int decimals = 0; decimals <= 20; ++decimals) {
    const QString text = QString::number(rate, 'f', decimals);
    if (text.toDouble() == rate) return text;
  }
  return QString::number(rate, 'f', 20);
}

long long RepriceOpenOfferLines(const QDate& today, const std::function<void(int)>& progress) {
  Jet::Database& db = *MainDatabase();
  const auto currencies = db.Select(
      QStringLiteral("SELECT RecordId, CurrencyExchangeRate FROM Currencies WHERE CurrencyExchangeRate Is Not Null"));
  // Midnight of today, written into Updated on every line that is changed.
  const QString day = modDBUtil::SqlValue(Vb::Variant(QDateTime(today, QTime(0, 0))));
  // An offer closed at any time today is closed.
  const QString tomorrow = modDBUtil::SqlValue(Vb::Variant(QDateTime(today.addDays(1), QTime(0, 0))));
  long long changed = 0;
  // Every currency's UPDATE runs inside this one transaction, and Commit is reached only after the
  // loop has run the statement for every currency.
  Jet::Transaction transaction(db);
  int n = 0;
  for (const auto& row : currencies.rows) {
    if (progress) progress(++n);
    // The currency's RecordId as a long SQL literal, matched against Offer_Lines.Currency.
    const QString id = modDBUtil::SqlValue(Vb::Variant(row.at(0)), Vb::vbLong);
    // The lines hold the rate as money: compared and written as that, a rate with more decimals
    // than money keeps is not taken for a new one on every run.
    const QString rate = RateText(Vb::Currency::fromDouble(row.at(1).toDouble()).toDouble());
    // Only lines whose rate differs are touched; a line with a Null rate never satisfies <>, so it
    // is left alone. The standard amount is Amount x rate / 100: Amount 200 at rate 745 gives
    // 1490. An offer counts as open when t_afsluttet is Null or falls on or after tomorrow's
    // midnight.
    db.Execute(QStringLiteral("UPDATE Offer_Lines SET CurrencyRate = %1, AmountStdCurrency = Amount * %1 / 100, "
                              "Updated = %2 WHERE Currency = %3 AND CurrencyRate <> %1 "
                              "AND Offer_no IN (SELECT t_recordnummer FROM Tilbud "
                              "WHERE t_afsluttet Is Null OR t_afsluttet >= %4)")
                   .arg(rate, day, id, tomorrow));
    // RecordsAffected is read right after each Execute, so the sum counts the lines changed for
    // every currency.
    changed += db.RecordsAffected();
  }
  transaction.Commit();
  return changed;
}

}  // namespace CurrencyPricing

namespace {

// Names are wrapped in semicolons so a lookup of ";FIELD;" matches whole field names only, never
// part of a longer name.
const QString kEditable = QStringLiteral(";ISOCURRENCY;CURRENCYNAME;CURRENCYEXCHANGERATE;");

}  // namespace

frmStdList2::frmStdList2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmStdList2>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmStdList2"));
  ui->setupUi(this);
  // The grid starts read-only; DisplaySystemData grants the edit rights for kind 0 only.
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);
  for (int i = 0; i < 3; ++i) {
    QPushButton* optional = cmdOptional(i);
    connect(optional, &QPushButton::clicked, this, [this, i, optional] {
      // Only the first button does anything, and only for the currency kind; the other two buttons
      // have no action.
      if (kind_ == 0 && i == 0) UpdateOfferLines(optional);
    });
  }
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  // Single-shot and restarted by each resize, so the fit runs once, 300 ms after the last resize.
  tim_->setInterval(300);
  tim_->setSingleShot(true);

  connect(tim_, &QTimer::timeout, this, [this] {
    if (ui->chkGridFit->isChecked()) ResumeNext([this] { modGrdUtil::FitGridColumns(ui->grd); });
  });
  connect(ui->chkGridFit, &QCheckBox::clicked, this, [this] {
    ResumeNext([this] {
      if (ui->chkGridFit->isChecked())
        modGrdUtil::FitGridColumns(ui->grd);
      else
        ui->grd->RebuildColumns();
    });
  });
  connect(ui->grd, &nvtRecordGrid::BtnClick, this, &frmStdList2::JumpClick);
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->dat, &Controls::DataControl::Reposition, this, &frmStdList2::reposition);
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, &frmStdList2::columnSetUp);
  connect(ui->grd, &nvtRecordGrid::HeadClick, this, [this](int col) {
    QString sort;
    ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(ui->grd, col, sort_, ui->dat->Recordset().get()); });
    // An empty result means the sort did not change, so the rows are not read again.
    if (sort.isEmpty()) return;
    sort_ = sort;
    retrieve();
  });
  connect(ui->grd, &nvtRecordGrid::BeforeUpdate, this, &frmStdList2::beforeUpdate);
  connect(ui->grd, &nvtRecordGrid::BeforeDelete, this, [this](bool& cancel, int&) { beforeDelete(cancel); });
  connect(ui->cmdPrint, &QPushButton::clicked, this, [this] {
    ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, windowTitle()); });
  });
  connect(ui->cmdOk, &QPushButton::clicked, this, [this] {
    // A row still being typed is stored first; one that cannot be keeps the window open.
    if (!ui->grd->Update()) return;
    hide();
    // Pending events are handled after hiding and before the form is unloaded.
    QCoreApplication::processEvents();
    modFormUtil::UnloadForm(this);
  });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
}

// The grid is detached from its data control before the ui members are destroyed.
frmStdList2::~frmStdList2() { ui->grd->SetDataSource(nullptr); }

nvtBottomPanel* frmStdList2::BottomPanel2() const { return ui->nvtBottomPanel2; }
QCheckBox* frmStdList2::chkGridFit() const { return ui->chkGridFit; }
nvtRecordGrid* frmStdList2::grd() const { return ui->grd; }
Controls::DataControl* frmStdList2::dat() const { return ui->dat; }

QPushButton* frmStdList2::cmdOptional(int index) const {
  QPushButton* const buttons[] = {ui->cmdOptional_0, ui->cmdOptional_1, ui->cmdOptional_2};
  // An index outside 0 to 2 gives nullptr.
  return index >= 0 && index < 3 ? buttons[index] : nullptr;
}

frmDrp* frmStdList2::Drop(const QString& field) const { return drops_.Drop(field); }

void frmStdList2::AddDrop(const QString& field, const QString& sql) { drops_.Add(this, ui->grd, field, sql); }

void frmStdList2::ClearDrops() { drops_.Clear(); }

void frmStdList2::JumpClick() { StdListGrid::JumpClick(ui->grd); }

void frmStdList2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  tim_->start();
}

void frmStdList2::closeEvent(QCloseEvent* event) {
  // A row that cannot be stored keeps the window open; otherwise the position is saved and the
  // drop-downs are released.
  if (!ui->grd->Update()) {
    event->ignore();
    return;
  }
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  ClearDrops();
  QWidget::closeEvent(event);
}

// Only kind 0 has a statement. Any other kind leaves base_ empty, the caption blank and the grid
// read-only, and retrieve binds nothing.
void frmStdList2::DisplaySystemData(int kind) {
  NvtLib::WorkScope work(QStringLiteral("StdList2.DisplaySystemData"));
  kind_ = kind;
  QString statement;
  if (kind == 0) {
    caption_ = modTranslateUtil::GetText(QStringLiteral("Caption.Currencies"), QStringLiteral("Currencies"));
    statement = QStringLiteral(
        "select recordid as valuefield, isocurrency, currencyname, currencyexchangerate from currencies");
  } else {
    caption_.clear();
  }
  setWindowTitle(caption_);
  // base_ is cleared first, so a failed open inside ResumeNext leaves it null instead of keeping
  // the previous set.
  base_.reset();
  if (!statement.isEmpty())
    ResumeNext([&] { base_ = MainDatabase()->OpenRecordset(statement, Jet::dbOpenDynaset, Jet::dbSeeChanges); });
  ui->grd->SetAllowAddNew(kind == 0);
  ui->grd->SetAllowDelete(kind == 0);
  ui->grd->SetAllowUpdate(kind == 0);
  retrieve();
  modFormUtil::GotoForm(this);
  ui->nvtBottomPanel2->setVisible(kind == 0);
  if (kind == 0) {
    cmdOptional(0)->setText(modTranslateUtil::GetText(QStringLiteral("Button.Update"), QStringLiteral("Update")));
    cmdOptional(0)->show();
    cmdOptional(1)->hide();
    cmdOptional(2)->hide();
  }
}

void frmStdList2::retrieve() {
  NvtLib::WorkScope work(QStringLiteral("Retrieve"));
  // "..." stays in the panel while the rows are bound; reposition then replaces it with the real
  // caption.
  ui->nvtBottomPanel1->SetCaption(QStringLiteral("..."));
  StdListGrid::BindRows(ui->dat, base_, sort_);
  reposition();
}

void frmStdList2::reposition() {
  // The caption followed by the record position text of the bound recordset.
  ui->nvtBottomPanel1->SetCaption(caption_ + u' ' + modStdDataCtl::RecordPositionText(ui->dat->Recordset()));
}

void frmStdList2::columnSetUp() {
  // Only the listed columns are typed in.
  StdListGrid::SetUpColumns(ui->grd, drops_, [](nvtGridColumn* col, const QString& field) {
    col->SetLocked(!kEditable.contains(u';' + field.toUpper() + u';'));
  });
}

void frmStdList2::beforeUpdate(bool& cancel) {
  if (kind_ != 0) return;
  // The code and the name are checked in that order. A value counts as missing when it is blank or
  // only whitespace, and the first missing field gets the cursor. A blank or non-numeric rate
  // passes these checks; zero or a negative rate is refused.
  ResumeNext([&] {
    const auto rs = ui->grd->Recordset();
    if (!rs) return;
    for (const QString& field : {QStringLiteral("isocurrency"), QStringLiteral("currencyname")}) {
      if (!modUtil::IsBlank(Vb::Variant(rs->Fields(field).Value())) &&
          !rs->Fields(field).Value().toString().trimmed().isEmpty())
        continue;
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.100"));
      ui->grd->SetCol(ui->grd->ColumnIndex(field));
      cancel = true;
      return;
    }
    // A rate is above 0; an empty one means the currency is not offered.
    const Vb::Variant rate(rs->Fields(QStringLiteral("currencyexchangerate")).Value());
    if (!modUtil::IsBlank(rate) && rate.isNumeric() && rate.toDouble() <= 0) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Currencies.RateAboveZero"), Desktop::MsgBox::Critical);
      ui->grd->SetCol(ui->grd->ColumnIndex(QStringLiteral("currencyexchangerate")));
      cancel = true;
    }
  });
}

void frmStdList2::beforeDelete(bool& cancel) {
  if (kind_ != 0) return;
  // A row with no id returns before any check and leaves cancel unchanged.
  int used = 1;
  {
    NvtLib::WorkScope work(QStringLiteral("Delete Check"));
    Vb::Variant id;
    ResumeNext([&] { id = Vb::Variant(ui->grd->Recordset()->Fields(QStringLiteral("valuefield")).Value()); });
    if (modUtil::IsBlank(id)) return;
    used = SystemDataLists::InUseCount(
        SystemDataLists::InUseSql(SystemDataLists::Use::Key, "offer_lines", "currency", id));
  }
  // Any offer line that refers to the currency blocks the delete.
  if (used > 0) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.66"), Desktop::MsgBox::Critical);
    cancel = true;
    return;
  }
  // Unused: the grid's own delete goes on, asking first.
  int prompt = 0;
  modGrdUtil::Std_SSDBGrid_BeforeDelete(ui->grd, cancel, prompt, QString());
}

// Requires the currency kind and a button, stores the pending row, and asks. The button is
// disabled and shows progress until the run ends.
void frmStdList2::UpdateOfferLines(QPushButton* button) {
  if (kind_ != 0 || !button) return;
  // A rate still being typed counts: its row is stored first.
  if (!ui->grd->Update()) return;
  const int answer = modTranslateUtil::ShowTextMessageArg(
      QStringLiteral("Text.Updateofferlines"),
      QStringLiteral("Update offer lines on open offers with current currency rates?"), QString(),
      Desktop::MsgBox::YesNo);
  if (answer != Desktop::MsgBox::Yes) return;
  NvtLib::WorkScope work(QStringLiteral("UpdateOfferLines"));
  const QString caption = button->text();
  button->setEnabled(false);
  try {
    // lastRepriced_ changes only when the run completes; after an exception it keeps its previous
    // value.
    lastRepriced_ = CurrencyPricing::RepriceOpenOfferLines(Desktop::appClock().now().date(), [&](int n) {
      // A dot more for each currency, up to four.
      button->setText(caption + u' ' + QString(n % 5, u'.'));
      // User input is held back while the label repaints, so the disabled button cannot be clicked
      // in the middle of the run.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmStdList2.UpdateOfferLines"), e);
  }
  // The caption and the enabled state come back whether the run succeeded or threw.
  button->setEnabled(true);
  button->setText(caption);
}
