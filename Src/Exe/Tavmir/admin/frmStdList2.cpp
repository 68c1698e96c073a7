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

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace CurrencyPricing {

QString RateText(double rate) {
  for (int decimals = 0; decimals <= 20; ++decimals) {
    const QString text = QString::number(rate, 'f', decimals);
    if (text.toDouble() == rate) return text;
  }
  return QString::number(rate, 'f', 20);
}

long long RepriceOpenOfferLines(const QDate& today, const std::function<void(int)>& progress) {
  Jet::Database& db = *DatabaseContext::instance().Database();
  const auto currencies = db.Select(
      QStringLiteral("SELECT RecordId, CurrencyExchangeRate FROM Currencies WHERE CurrencyExchangeRate Is Not Null"));
  const QString day = modDBUtil::SqlValue(Vb::Variant(QDateTime(today, QTime(0, 0))));
  // An offer closed at any time today is closed.
  const QString tomorrow = modDBUtil::SqlValue(Vb::Variant(QDateTime(today.addDays(1), QTime(0, 0))));
  long long changed = 0;
  Jet::Transaction transaction(db);
  int n = 0;
  for (const auto& row : currencies.rows) {
    if (progress) progress(++n);
    const QString id = modDBUtil::SqlValue(Vb::Variant(row.at(0)), Vb::vbLong);
    const QString rate = RateText(row.at(1).toDouble());
    db.Execute(QStringLiteral("UPDATE Offer_Lines SET CurrencyRate = %1, AmountStdCurrency = Amount * %1 / 100, "
                              "Updated = %2 WHERE Currency = %3 AND CurrencyRate <> %1 "
                              "AND Offer_no IN (SELECT t_recordnummer FROM Tilbud "
                              "WHERE t_afsluttet Is Null OR t_afsluttet >= %4)")
                   .arg(rate, day, id, tomorrow));
    changed += db.RecordsAffected();
  }
  transaction.Commit();
  return changed;
}

}  // namespace CurrencyPricing

namespace {

const QString kEditable = QStringLiteral(";ISOCURRENCY;CURRENCYNAME;CURRENCYEXCHANGERATE;");
const QString kCustomer = QStringLiteral("Customer");

// The fields a replicable database adds to its tables; the list never shows them.
bool isReplicationField(const QString& name) {
  static const QStringList names{QStringLiteral("s_GUID"), QStringLiteral("s_Lineage"),
                                 QStringLiteral("s_Generation"), QStringLiteral("s_ColLineage")};
  return names.contains(name, Qt::CaseInsensitive) || name.startsWith(QStringLiteral("Gen_"), Qt::CaseInsensitive);
}

}  // namespace

frmStdList2::frmStdList2(QWidget* parent) : QWidget(parent) {
  NvtLib::WorkScope work(QStringLiteral("Load frmStdList2"));
  setObjectName(QStringLiteral("frmStdList2"));
  setWindowTitle(QStringLiteral("Standard List"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  grd_ = new nvtRecordGrid(this);
  grd_->setObjectName(QStringLiteral("grd"));
  grd_->setProperty("Tag", QStringLiteral("#Columns"));
  // One row at a time: each deletion is checked for the currency's use.
  grd_->setSelectionMode(QAbstractItemView::SingleSelection);
  grd_->SetAllowAddNew(false);
  grd_->SetAllowDelete(false);
  grd_->SetAllowUpdate(false);
  layout->addWidget(grd_, 1);

  panel2_ = new nvtBottomPanel(this);
  panel2_->setObjectName(QStringLiteral("nvtBottomPanel2"));
  auto* row2 = new QHBoxLayout(panel2_);
  row2->addStretch();
  for (int i = 0; i < 3; ++i) {
    optional_[i] = modFormUtil::TaggedButton(panel2_, QStringLiteral("cmdOptional_%1").arg(i), QStringLiteral("Optional"), {});
    optional_[i]->hide();
    row2->addWidget(optional_[i]);
    connect(optional_[i], &QPushButton::clicked, this, [this, i] {
      if (kind_ == 0 && i == 0) UpdateOfferLines(optional_[i]);
    });
  }
  layout->addWidget(panel2_);

  panel1_ = new nvtBottomPanel(this);
  panel1_->setObjectName(QStringLiteral("nvtBottomPanel1"));
  auto* row1 = new QHBoxLayout(panel1_);
  row1->addStretch();
  chkGridFit_ = new QCheckBox(QStringLiteral("GridFit"), panel1_);
  chkGridFit_->setObjectName(QStringLiteral("chkGridFit"));
  chkGridFit_->setProperty("Tag", QStringLiteral("Caption.GridFit"));
  row1->addWidget(chkGridFit_);
  cmdPrint_ = modFormUtil::TaggedButton(panel1_, QStringLiteral("cmdPrint"), QStringLiteral("Html"), QStringLiteral("Button.Html"));
  cmdOk_ = modFormUtil::TaggedButton(panel1_, QStringLiteral("cmdOk"), QStringLiteral("&OK"), QStringLiteral("Button.OK"));
  row1->addWidget(cmdPrint_);
  row1->addWidget(cmdOk_);
  layout->addWidget(panel1_);

  dat_ = new Controls::DataControl(this);
  dat_->setObjectName(QStringLiteral("dat"));
  dat_->hide();
  grd_->SetDataSource(dat_);
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);
  tim_->setSingleShot(true);

  connect(tim_, &QTimer::timeout, this, [this] {
    if (chkGridFit_->isChecked()) ResumeNext([this] { modGrdUtil::FitGridColumns(grd_); });
  });
  connect(chkGridFit_, &QCheckBox::clicked, this, [this] {
    ResumeNext([this] {
      if (chkGridFit_->isChecked())
        modGrdUtil::FitGridColumns(grd_);
      else
        grd_->RebuildColumns();
    });
  });
  connect(grd_, &nvtRecordGrid::BtnClick, this, &frmStdList2::JumpClick);
  connect(grd_, &nvtRecordGrid::ColResize, this,
          [this](int col, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(grd_, col, cancel); });
  connect(dat_, &Controls::DataControl::Reposition, this, &frmStdList2::reposition);
  connect(grd_, &nvtRecordGrid::InitColumnProps, this, &frmStdList2::columnSetUp);
  connect(grd_, &nvtRecordGrid::HeadClick, this, [this](int col) {
    QString sort;
    ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(grd_, col, sort_, dat_->Recordset().get()); });
    if (sort.isEmpty()) return;
    sort_ = sort;
    retrieve();
  });
  connect(grd_, &nvtRecordGrid::BeforeUpdate, this, &frmStdList2::beforeUpdate);
  connect(grd_, &nvtRecordGrid::BeforeDelete, this, [this](bool& cancel, int&) { beforeDelete(cancel); });
  connect(grd_, &nvtRecordGrid::Error, this,
          [this](int dataError, int& response) { modGrdUtil::GridErrorHandler(grd_, dataError, response); });
  connect(cmdPrint_, &QPushButton::clicked, this,
          [this] { ResumeNext([this] { modGrdUtil::GridExport(grd_, dat_->Recordset(), this, windowTitle()); }); });
  connect(cmdOk_, &QPushButton::clicked, this, [this] {
    // A row still being typed is stored first; one that cannot be keeps the window open.
    if (!grd_->Update()) return;
    hide();
    QCoreApplication::processEvents();
    modFormUtil::UnloadForm(this);
  });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
}

frmStdList2::~frmStdList2() {
  ClearDrops();
  grd_->SetDataSource(nullptr);
}

frmDrp* frmStdList2::Drop(const QString& field) const { return drops_.value(field.toLower()).data(); }

void frmStdList2::AddDrop(const QString& field, const QString& sql) {
  auto* drop = new frmDrp(this);
  drop->SetGrd(grd_);
  drop->SetDatafield(field);
  drop->SetSql(sql);
  if (frmDrp* old = drops_.value(field.toLower())) {
    old->Unload();
    old->deleteLater();
  }
  drops_.insert(field.toLower(), drop);
}

void frmStdList2::ClearDrops() {
  for (const QPointer<frmDrp>& drop : drops_) {
    if (!drop) continue;
    drop->Unload();
    drop->deleteLater();
  }
  drops_.clear();
}

void frmStdList2::JumpClick() {
  ResumeNext([this] {
    nvtGridColumn* button = grd_->Columns(grd_->Col());
    if (!button) return;
    const QString field = button->DataField();
    nvtGridColumn* col = grd_->Columns(field);
    if (!col || field != kCustomer) return;
    const Vb::Variant value(col->Value());
    if (modUtil::IsBlank(value)) return;
    Areas::Customers().ShowCustomerCard(value);
  });
}

void frmStdList2::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  tim_->start();
}

void frmStdList2::closeEvent(QCloseEvent* event) {
  if (!grd_->Update()) {
    event->ignore();
    return;
  }
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  ClearDrops();
  QWidget::closeEvent(event);
}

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
  base_.reset();
  if (!statement.isEmpty())
    ResumeNext([&] {
      base_ = DatabaseContext::instance().Database()->OpenRecordset(statement, Jet::dbOpenDynaset, Jet::dbSeeChanges);
    });
  grd_->SetAllowAddNew(kind == 0);
  grd_->SetAllowDelete(kind == 0);
  grd_->SetAllowUpdate(kind == 0);
  retrieve();
  modFormUtil::GotoForm(this);
  panel2_->setVisible(kind == 0);
  if (kind == 0) {
    optional_[0]->setText(modTranslateUtil::GetText(QStringLiteral("Button.Update"), QStringLiteral("Update")));
    optional_[0]->show();
    optional_[1]->hide();
    optional_[2]->hide();
  }
}

void frmStdList2::retrieve() {
  NvtLib::WorkScope work(QStringLiteral("Retrieve"));
  panel1_->SetCaption(QStringLiteral("..."));
  ResumeNext([&] {
    if (!sort_.isEmpty() && base_) {
      base_->SetSort(sort_);
      modDBUtil::BindDataControl(dat_, base_->OpenRecordset(Jet::dbOpenDynaset, Jet::dbSeeChanges));
    } else {
      modDBUtil::BindDataControl(dat_, base_);
    }
  });
  reposition();
}

void frmStdList2::reposition() {
  panel1_->SetCaption(caption_ + u' ' + modStdDataCtl::RecordPositionText(dat_->Recordset()));
}

void frmStdList2::columnSetUp() {
  const auto rs = grd_->Recordset();
  for (int i = 0; i < grd_->Cols(); ++i) {
    nvtGridColumn* col = grd_->Columns(i);
    const QString field = col->DataField();
    if (field.isEmpty()) {
      col->SetVisible(true);
      continue;
    }
    if (field.startsWith(u'_') || isReplicationField(field) ||
        field.compare(QStringLiteral("MasterID"), Qt::CaseInsensitive) == 0) {
      col->SetVisible(false);
      continue;
    }
    // Only the listed columns are typed in.
    col->SetLocked(!kEditable.contains(u';' + field.toUpper() + u';'));
    ResumeNext([&] {
      const bool boolean = rs && rs->fieldIndex(field) >= 0 && rs->Fields(field).Type() == Jet::dbBoolean;
      if (field.endsWith(u'?') || boolean) {
        col->SetStyle(nvtGridColumn::StyleCheckBox);
        col->SetAlignment(nvtGridColumn::AlignCenter);
      }
    });
    if (col->Tag().isEmpty()) {
      col->SetTag(QStringLiteral("#Columns.") + field);
      const QString caption = modTranslateUtil::GetText(col->Tag(), QString());
      if (!caption.isEmpty()) col->SetCaption(caption);
    }
  }
  for (const QString& name : {QStringLiteral("MasterField"), QStringLiteral("ValueField")})
    if (nvtGridColumn* col = grd_->Columns(name)) col->SetVisible(false);
  if (grd_->Cols() >= 3)
    if (nvtGridColumn* col = grd_->Columns(QStringLiteral("DisplayField"))) col->SetVisible(false);
  for (auto it = drops_.cbegin(); it != drops_.cend(); ++it)
    if (it.value()) ResumeNext([&] { modGrdUtil::AttachDropToColumn(grd_, it.value()->Datafield(), it.value()); });
  if (grd_->Columns(kCustomer) && !grd_->Columns(QStringLiteral("Jump_") + kCustomer))
    ResumeNext([&] { modGrdUtil::AddJumpColumn(grd_, kCustomer, QStringLiteral("F6")); });
  grd_->setUpdatesEnabled(true);
}

void frmStdList2::beforeUpdate(bool& cancel) {
  if (kind_ != 0) return;
  ResumeNext([&] {
    const auto rs = grd_->Recordset();
    if (!rs) return;
    for (const QString& field : {QStringLiteral("isocurrency"), QStringLiteral("currencyname")}) {
      if (!modUtil::IsBlank(Vb::Variant(rs->Fields(field).Value())) &&
          !rs->Fields(field).Value().toString().trimmed().isEmpty())
        continue;
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.100"));
      grd_->SetCol(grd_->ColumnIndex(field));
      cancel = true;
      return;
    }
  });
}

void frmStdList2::beforeDelete(bool& cancel) {
  if (kind_ != 0) return;
  int used = 1;
  {
    NvtLib::WorkScope work(QStringLiteral("Delete Check"));
    Vb::Variant id;
    ResumeNext([&] { id = Vb::Variant(grd_->Recordset()->Fields(QStringLiteral("valuefield")).Value()); });
    if (modUtil::IsBlank(id)) return;
    used = SystemDataLists::InUseCount(SystemDataLists::InUseSql(SystemDataLists::Use::Key, "offer_lines", "currency", id));
  }
  if (used > 0) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.66"), Desktop::MsgBox::Critical);
    cancel = true;
    return;
  }
  // Unused: the grid's own delete goes on, asking first.
  int prompt = 0;
  modGrdUtil::Std_SSDBGrid_BeforeDelete(grd_, cancel, prompt, QString());
}

void frmStdList2::UpdateOfferLines(QPushButton* button) {
  if (kind_ != 0 || !button) return;
  // A rate still being typed counts: its row is stored first.
  if (!grd_->Update()) return;
  const int answer = modTranslateUtil::ShowTextMessageArg(
      QStringLiteral("Text.Updateofferlines"),
      QStringLiteral("Update offer lines on open offers with current currency rates?"), QString(),
      Desktop::MsgBox::YesNo);
  if (answer != Desktop::MsgBox::Yes) return;
  NvtLib::WorkScope work(QStringLiteral("UpdateOfferLines"));
  const QString caption = button->text();
  button->setEnabled(false);
  try {
    lastRepriced_ = CurrencyPricing::RepriceOpenOfferLines(Desktop::appClock().now().date(), [&](int n) {
      // A dot more for each currency, up to four.
      button->setText(caption + u' ' + QString(n % 5, u'.'));
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmStdList2.UpdateOfferLines"), e);
  }
  button->setEnabled(true);
  button->setText(caption);
}
