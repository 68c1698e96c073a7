/*
 * Maintains the produkter table through a read-only grid bound to a data control and four edit
 * boxes. A left click on a grid row copies that product into the boxes and sets editing_. New
 * clears the boxes and clears editing_, so the next OK adds a record. OK validates the boxes, then
 * store() edits the current row or adds a new one, requeries and re-finds the stored product.
 * Delete looks the product up by the short name box and refuses any product a project uses.
 * Closing the window asks a loaded project card to recalculate and unbinds the data control.
 */
#include "ProjektProdukter.h"

#include "DataControl.h"
#include "FormRegistry.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "ProjectRules.h"
#include "ResumeNext.h"
#include "TARGET.h"
#include "Variant.h"
#include "fprojekt.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modNvtDbFuncs.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"
#include "ui_ProjektProdukter.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

const QString kListSql = QStringLiteral("select * from produkter order by produkter.produkt_kortnavn");

QVariant field(const std::shared_ptr<Jet::Recordset>& rs, const char* name) {
  return rs->Fields(QString::fromLatin1(name)).Value();
}

// Accepts a null recordset, so callers need no separate null check before reading a row.
bool onRow(const std::shared_ptr<Jet::Recordset>& rs) { return rs && !rs->BOF() && !rs->EOF(); }

// Says the key's message with the error icon.
void refuse(const char* key) { modTranslateUtil::ShowTextMessage(QString::fromLatin1(key), Desktop::MsgBox::Critical); }

}  // namespace

ProjektProdukter::ProjektProdukter(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::ProjektProdukter>()) {
  NvtLib::WorkScope work(QStringLiteral("Load ProjektProdukter"));
  ui->setupUi(this);
  setObjectName(QStringLiteral("ProjektProdukter"));
  // The grid only displays and selects; all changes go through the boxes and store().
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);
  // The price box accepts only digits, so no sign or decimal point can be typed; an empty box is
  // allowed.
  ui->txtPrice->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ui->txtPrice));
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, [this] { columnSetUp(); });
  // Only a left-button release loads the row into the boxes.
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int, int) {
    if (button == Qt::LeftButton) GridClick();
  });
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { New(); });
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { Ok(); });
  connect(ui->cmdDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] {
    // The escape handling of the focused widget runs first; the window unloads only when
    // HandleEscapeKey returns false.
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) Cancel();
  });
  connect(ui->cmdHelp, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(ProjectRules::kProductsHelp); }); });
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext(QStringLiteral("ProjektProdukter.Form_Load"), [this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
    loadProducts(QVariant());
  });
  // The boxes start empty and disabled until a grid click or New enables them.
  clearBoxes(false);
}

ProjektProdukter::~ProjektProdukter() = default;

Controls::DataControl* ProjektProdukter::Data() const { return ui->dat; }
nvtRecordGrid* ProjektProdukter::Grid() const { return ui->grd; }
QLineEdit* ProjektProdukter::ShortNameBox() const { return ui->txtShortName; }
QLineEdit* ProjektProdukter::NumberBox() const { return ui->txtNumber; }
QLineEdit* ProjektProdukter::PriceBox() const { return ui->txtPrice; }
QPlainTextEdit* ProjektProdukter::DescriptionBox() const { return ui->txtDescription; }

void ProjektProdukter::columnSetUp() {
  // Captions come from the translated text split on '|', and only the first captions.size()
  // columns get one. The Produkt_nummer column is hidden wherever it stands.
  const QStringList captions = modTranslateUtil::GetText(QStringLiteral("Products.Grid"),
                                                         QStringLiteral("No.|Short name|Item no.|Price|Description"))
                                   .split(u'|');
  for (int i = 0; i < ui->grd->Cols(); ++i) {
    nvtGridColumn* col = ui->grd->Columns(i);
    if (i < captions.size()) col->SetCaption(captions.at(i));
    if (col->DataField().compare(QStringLiteral("Produkt_nummer"), Qt::CaseInsensitive) == 0) col->SetVisible(false);
  }
  ResumeNext([this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->grd); });
}

void ProjektProdukter::loadProducts(const QVariant& current) {
  modStdDataCtl::Std_Data_Assign_Sql(ui->dat, kListSql);
  const auto rs = ui->dat->Recordset();
  // A Null current or an empty list leaves the requeried recordset at its first row. Otherwise
  // FindFirst moves to the given product number.
  if (current.isNull() || !onRow(rs)) return;
  rs->FindFirst(QStringLiteral("Produkt_nummer = ") + QString::number(current.toLongLong()));
}

void ProjektProdukter::LoadProjectProducts() {
  const auto rs = ui->dat->Recordset();
  // Requeries while keeping the current product selected, or with no product to re-find when no
  // row is current.
  loadProducts(onRow(rs) ? field(rs, "Produkt_nummer") : QVariant());
}

void ProjektProdukter::clearBoxes(bool enable) {
  for (QLineEdit* box : {ui->txtShortName, ui->txtNumber, ui->txtPrice}) {
    box->clear();
    box->setEnabled(enable);
  }
  ui->txtDescription->clear();
  ui->txtDescription->setEnabled(enable);
}

void ProjektProdukter::GridClick() {
  const auto rs = ui->dat->Recordset();
  if (!onRow(rs)) return;
  try {
    // editing_ is set before the fields are read, so it stays true even if reading a field fails
    // midway.
    editing_ = true;
    auto text = [&](const char* name) {
      const QVariant v = field(rs, name);
      return v.isNull() ? QString() : v.toString();
    };
    ui->txtShortName->setText(text("produkt_kortnavn"));
    ui->txtDescription->setPlainText(text("produkt_beskrivelse").trimmed());
    ui->txtNumber->setText(text("produkt_varenummer"));
    const QVariant price = field(rs, "produkt_pris");
    // Fifteen significant digits keep a price of 1234567 as "1234567"; the 'g' default of six
    // digits would print "1.23457e+06".
    ui->txtPrice->setText(price.isNull() ? QString() : QString::number(price.toDouble(), 'g', 15));
    for (QWidget* box : {static_cast<QWidget*>(ui->txtShortName), static_cast<QWidget*>(ui->txtNumber),
                         static_cast<QWidget*>(ui->txtPrice), static_cast<QWidget*>(ui->txtDescription)})
      box->setEnabled(true);
    ui->txtNumber->setFocus();
  } catch (const Jet::JetError& e) {
    // A click with no current record fails silently; any other Jet error is logged.
    if (e.number() != Jet::Err::NoCurrentRecord)
      modTavmirLog::LogError(e.number(), e.description(), QStringLiteral("ProjektProdukter.Grid_Click"));
  }
}

void ProjektProdukter::New() {
  clearBoxes(true);
  editing_ = false;
  ui->txtNumber->setFocus();
}

void ProjektProdukter::Ok() {
  // When HandleEnterKey takes the Enter key for the focused widget, nothing is saved.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (ui->txtShortName->text().trimmed().isEmpty()) {
    refuse("Text.72");
    ui->txtShortName->setFocus();
    return;
  }
  const QString number = ui->txtNumber->text();
  if (number.isEmpty() || number == QLatin1String(" ")) {
    refuse("Text.177");
    ui->txtNumber->setFocus();
    return;
  }
  try {
    store();
  } catch (const Jet::JetError& e) {
    // UpdateWithoutEdit and duplicate key/value errors get their own messages. A duplicate also
    // clears the short name and reloads the list. A NoCurrentRecord error is silent, and all other
    // errors are reported.
    if (e.number() == Jet::Err::UpdateWithoutEdit) {
      refuse("Text.102");
    } else if (e.number() == Jet::Err::DuplicateKey || e.number() == Jet::Err::DuplicateValue) {
      refuse("Text.179");
      ui->txtShortName->clear();
      ui->txtShortName->setFocus();
      ResumeNext([this] { loadProducts(QVariant()); });
    } else if (e.number() != Jet::Err::NoCurrentRecord) {
      modTavmirLog::ReportError(QStringLiteral("ProjektProdukter.OK"), e);
    }
    return;
  } catch (const Vb::Error& e) {
    // Error 13 shows Text.180 and puts the focus in the price box.
    if (e.number() == 13) {
      refuse("Text.180");
      ui->txtPrice->setFocus();
    } else {
      modTavmirLog::ReportError(QStringLiteral("ProjektProdukter.OK"), e);
    }
    return;
  }
  // After a successful save the boxes are cleared and disabled and editing_ is reset, so the next
  // save needs a grid click or New.
  clearBoxes(false);
  editing_ = false;
}

void ProjektProdukter::store() {
  const auto rs = ui->dat->Recordset();
  if (!rs) return;
  // Edit is used only when editing and a row is current; an empty list falls back to AddNew even
  // when editing_ is true.
  const bool change = editing_ && onRow(rs);
  if (change)
    rs->Edit();
  else
    rs->AddNew();
  try {
    auto set = [&](const char* name, const QVariant& v) { rs->Fields(QString::fromLatin1(name)).SetValue(v); };
    set("produkt_kortnavn", ui->txtShortName->text());
    set("produkt_beskrivelse", ui->txtDescription->toPlainText());
    set("produkt_varenummer", ui->txtNumber->text());
    set("produkt_pris", ProjectRules::BoxNumber(ui->txtPrice->text()));
    rs->Update();
  } catch (...) {
    ResumeNext([&] { rs->CancelUpdate(); });
    throw;
  }
  // Bookmarking LastModified makes the stored row current, so the product number passed to
  // loadProducts is that of this record and is re-found after the requery.
  rs->SetBookmark(rs->LastModified());
  editing_ = true;
  loadProducts(field(rs, "Produkt_nummer"));
}

void ProjektProdukter::Delete() {
  ResumeNext(QStringLiteral("ProjektProdukter.Delete"), [this] {
    // The product to delete is found by the text of the short name box, not by the grid's current
    // row; no match shows Text.369.
    const auto found =
        modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT Produkt_nummer FROM produkter WHERE produkt_kortnavn = ") +
                                     modDBUtil::SqlValue(Vb::Variant(ui->txtShortName->text()), Vb::vbString),
                                 true);
    if (!onRow(found)) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.369"), Desktop::MsgBox::OKOnly);
      return;
    }
    const QString product = QString::number(field(found, "Produkt_nummer").toLongLong());
    const auto uses = modNvtDbFuncs::nvtOpenRs(
        QStringLiteral("SELECT COUNT(*) AS [Cnt] FROM Projekter WHERE projekt_produktnummer=") + product, true);
    // Any project that uses the product blocks the delete.
    if (onRow(uses) && field(uses, "Cnt").toInt() > 0) {
      refuse("Text.176");
      return;
    }
    // If the DELETE fails, the list and the boxes are left as they were.
    if (!modNvtDbFuncs::DBExecuteSql(QStringLiteral("DELETE FROM produkter WHERE Produkt_nummer = ") + product)) return;
    loadProducts(QVariant());
    clearBoxes(false);
    editing_ = false;
  });
}

void ProjektProdukter::Cancel() { modFormUtil::UnloadForm(this); }

void ProjektProdukter::closeEvent(QCloseEvent* event) {
  ResumeNext([] {
    // Runs only when a project card is loaded; it recalculates after the product list may have
    // changed.
    if (auto* card = qobject_cast<fprojekt*>(FormRegistry::Loaded(QStringLiteral("fprojekt")))) card->ReCalc();
  });
  ResumeNext([this] { modDBUtil::BindDataControl(ui->dat, nullptr); });
  QWidget::closeEvent(event);
}
