/*
 * The items register window: a read-only grid, bound to a data control that holds every item
 * ordered by number, is the list, and six boxes hold the item being added or changed. A left click
 * on a row copies it into the boxes and clears adding_, while New empties the boxes and sets
 * adding_. Ok checks the boxes, refuses a renumbering or a taken number, then has store write the
 * row and reloads the list on the stored number. Delete works from the number in the box, and
 * Cancel closes the window after an open project card recalculates.
 */
#include "produkter1.h"

#include "DataControl.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NumberText.h"
#include "NvtLib.h"
#include "OfferItems.h"
#include "ResumeNext.h"
#include "TARGET.h"
#include "Variant.h"
#include "fprojekt.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"
#include "ui_produkter1.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

namespace {

constexpr int kHelpContext = 21;
const QString kListSql = QStringLiteral("select * from items order by Item_no");

// False for a null recordset as well as for one before its first or past its last row, so callers
// need no separate null check.
bool onRow(const std::shared_ptr<Jet::Recordset>& rs) { return rs && !rs->BOF() && !rs->EOF(); }

QString fieldText(const std::shared_ptr<Jet::Recordset>& rs, const char* name) {
  const QVariant v = rs->Fields(QString::fromLatin1(name)).Value();
  // A Null field reads as an empty string, so the boxes never show a Null text.
  return v.isNull() ? QString() : v.toString();
}

// Says the key's message with the error icon.
void refuse(const char* key) { modTranslateUtil::ShowTextMessage(QString::fromLatin1(key), Desktop::MsgBox::Critical); }

// A money box: empty is 0, a typed number in the language's form, anything else error 13.
Vb::Currency boxMoney(const QString& text) {
  const QString typed = text.trimmed();
  if (typed.isEmpty()) return Vb::Currency();
  const auto number = Desktop::readNumber(typed);
  // Ok catches error 13 and shows Text.180, leaving the typed boxes as they are.
  if (!number) throw Vb::Error::typeMismatch();
  return Vb::Currency::fromDouble(*number);
}

// A Null amount shows an empty box, not 0; boxMoney turns that empty box back into 0 on store.
QString moneyText(const QVariant& v) { return v.isNull() ? QString() : Desktop::numberText(v.toDouble()); }

}  // namespace

produkter1::produkter1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::produkter1>()) {
  NvtLib::WorkScope work(QStringLiteral("Load produkter1"));
  ui->setupUi(this);
  setObjectName(QStringLiteral("produkter1"));
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // The grid is only a picker: every change goes through the boxes and store.
  ui->grd->SetAllowAddNew(false);
  ui->grd->SetAllowDelete(false);
  ui->grd->SetAllowUpdate(false);
  ui->grd->SetDataSource(ui->dat);
  // Digits, the signs of a number and the control keys only.
  for (QLineEdit* money : {ui->txtPrice, ui->txtCostPrice})
    money->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9,.\\-]*")), money));
  connect(ui->grd, &nvtRecordGrid::InitColumnProps, this, [this] { columnSetUp(); });
  connect(ui->grd, &nvtRecordGrid::MouseUp, this, [this](int button, int, int, int) {
    // A left click fills the boxes; a right click exports the list, and a failing export is passed
    // over.
    if (button == Qt::LeftButton) GridClick();
    if (button == Qt::RightButton)
      ResumeNext([this] { modGrdUtil::GridExport(ui->grd, ui->dat->Recordset(), this, QString()); });
  });
  modGrdUtil::ConnectStandardEvents(ui->grd);
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { New(); });
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] {
    // When the focused widget takes the Enter key itself, Ok does not run.
    if (!modCommonTypes::HandleEnterKey(focusWidget())) Ok();
  });
  connect(ui->cmdDelete, &QPushButton::clicked, this, [this] { Delete(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) Cancel();
  });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext(QStringLiteral("produkter1.Form_Load"), [this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
    loadItems();
  });
  // The size is fixed only after the load has centred and translated the form.
  setFixedSize(size());
  // The boxes start empty and locked until a row is clicked or New is pressed.
  EnableItemFields(false, true);
}

produkter1::~produkter1() = default;

void produkter1::columnSetUp() {
  OfferItems::SetUpColumns(ui->grd, QStringLiteral("Items.Grid"),
                           QStringLiteral("Item no.|Short name|Unit|Price|Cost price|Description"), true);
}

void produkter1::loadItems(const QString& currentItem) {
  // Given an item number, the list is loaded with "item_no" as an extra argument and the cursor is
  // then moved to that item; on an empty list no search is made.
  if (currentItem.isEmpty())
    modStdDataCtl::Std_Data_Assign_Sql(ui->dat, kListSql);
  else
    modStdDataCtl::Std_Data_Assign_Sql(ui->dat, kListSql, {}, QStringLiteral("item_no"));
  if (currentItem.isEmpty()) return;
  const auto rs = ui->dat->Recordset();
  if (onRow(rs)) rs->FindFirst(OfferItems::ItemCondition(currentItem));
}

void produkter1::EnableItemButtons(bool Enabled) {
  ui->cmdDelete->setEnabled(Enabled);
  ui->cmdNew->setEnabled(Enabled);
  ui->grd->setEnabled(Enabled);
}

void produkter1::EnableItemFields(bool Enabled, bool Clear) {
  for (QLineEdit* box : {ui->txtNumber, ui->txtShortName, ui->txtPrice, ui->txtCostPrice, ui->txtUnit}) {
    if (Clear) box->clear();
    box->setEnabled(Enabled);
  }
  if (Clear) ui->txtDescription->clear();
  ui->txtDescription->setEnabled(Enabled);
}

void produkter1::GridClick() {
  // A click in the first column loads nothing.
  if (ui->grd->Col() == 0) return;
  const auto rs = ui->dat->Recordset();
  try {
    if (!onRow(rs)) return;
    // From here on, Ok edits this row instead of adding one.
    adding_ = false;
    ui->txtShortName->setText(fieldText(rs, "Item_Text"));
    ui->txtCostPrice->setText(moneyText(rs->Fields(QStringLiteral("CostPrice")).Value()));
    ui->txtDescription->setPlainText(fieldText(rs, "Note").trimmed());
    ui->txtNumber->setText(fieldText(rs, "Item_no"));
    ui->txtPrice->setText(moneyText(rs->Fields(QStringLiteral("Price")).Value()));
    ui->txtUnit->setText(fieldText(rs, "Unit"));
    EnableItemFields(true, false);
    ui->txtNumber->setFocus();
  } catch (const Jet::JetError& e) {
    // A click with no current record fails without a log entry, as does error 94 below; other
    // errors are logged and the boxes may be partly filled.
    if (e.number() != Jet::Err::NoCurrentRecord)
      modTavmirLog::LogError(e.number(), e.description(), QStringLiteral("produkter1.ssdatagrid1.click"));
  } catch (const Vb::Error& e) {
    if (e.number() != 94)
      modTavmirLog::LogError(e.number(), e.description(), QStringLiteral("produkter1.ssdatagrid1.click"));
  }
}

void produkter1::New() {
  // The list is locked while adding, so the current row cannot move under the new item.
  EnableItemButtons(false);
  EnableItemFields(true, true);
  ui->txtUnit->setText(modTranslateUtil::GetText(QStringLiteral("Items.defaultUnit"), QStringLiteral("pcs")));
  adding_ = true;
  ui->txtNumber->setFocus();
}

void produkter1::Ok() {
  const auto rs = ui->dat->Recordset();
  // Editing needs the item picked; a new item goes in even when the register is empty.
  if (!adding_ && (!onRow(rs) || fieldText(rs, "Item_no").isEmpty())) return;
  if (ui->txtShortName->text().trimmed().isEmpty()) {
    refuse("Text.72");
    ui->txtShortName->setFocus();
    return;
  }
  if (ui->txtNumber->text().trimmed().isEmpty()) {
    refuse("Text.177");
    ui->txtNumber->setFocus();
    return;
  }
  if (ui->txtUnit->text().trimmed().isEmpty()) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Items.NoUnit"), Desktop::MsgBox::OKOnly);
    ui->txtUnit->setFocus();
    return;
  }
  // The buttons come back before the store, so a failing store still leaves them usable.
  EnableItemButtons(true);
  const QString number = ui->txtNumber->text();
  try {
    if (!adding_) {
      const QString current = fieldText(rs, "Item_no");
      // Keeping the same number always passes; a new number is refused only while offer lines use
      // the old one.
      if (number != current && OfferItems::UsedByOfferLines(current)) {
        modTranslateUtil::ShowTextMessage(QStringLiteral("Text.ItemNoCantChange"), Desktop::MsgBox::OKOnly);
        return;
      }
    } else if (OfferItems::Exists(number)) {
      refuse("Text.179");
      // adding_ stays true, so the user can type a new item at once after New.
      EnableItemFields(false, true);
      return;
    }
    store(adding_);
  } catch (const Jet::JetError& e) {
    if (e.number() == Jet::Err::UpdateWithoutEdit) {
      refuse("Text.102");
      return;
    }
    // A duplicate found by the database empties only the number box and reloads the list; adding_
    // keeps its value.
    if (e.number() == Jet::Err::DuplicateKey || e.number() == Jet::Err::DuplicateValue) {
      refuse("Text.179");
      ui->txtNumber->clear();
      ui->txtNumber->setFocus();
      ResumeNext([this] { loadItems(); });
      return;
    }
    if (e.number() != Jet::Err::NoCurrentRecord)
      modTavmirLog::LogError(e.number(), e.description(), QStringLiteral("produkter1.command3d5.click"));
  } catch (const Vb::Error& e) {
    if (e.number() == 13) {
      refuse("Text.180");
      return;
    }
    modTavmirLog::LogError(e.number(), e.description(), QStringLiteral("produkter1.command3d5.click"));
  }
  // Reached after a store or after a logged error: the list is reloaded on the typed number, the
  // boxes are cleared and locked, and adding_ goes back to true.
  ResumeNext([&] { loadItems(number); });
  EnableItemFields(false, true);
  adding_ = true;
}

void produkter1::store(bool add) {
  const auto rs = ui->dat->Recordset();
  if (!rs) return;
  // The money boxes are read before the row is touched: a wrong number changes nothing.
  const Vb::Currency price = boxMoney(ui->txtPrice->text());
  const Vb::Currency costPrice = boxMoney(ui->txtCostPrice->text());
  if (add)
    rs->AddNew();
  else
    rs->Edit();
  try {
    auto set = [&](const char* name, const QVariant& v) { rs->Fields(QString::fromLatin1(name)).SetValue(v); };
    const QString note = ui->txtDescription->toPlainText();
    set("Item_no", ui->txtNumber->text());
    set("Note", note.isEmpty() ? QStringLiteral(" ") : note);
    set("Item_Text", ui->txtShortName->text());
    set("Price", Vb::Variant(price).toQVariant());
    set("CostPrice", Vb::Variant(costPrice).toQVariant());
    set("Unit", ui->txtUnit->text());
    rs->Update();
  } catch (...) {
    // The cancel may fail on its own without hiding the first error, which is rethrown.
    ResumeNext([&] { rs->CancelUpdate(); });
    throw;
  }
}

void produkter1::Delete() {
  // The number in the box decides, not the grid's current row, so an edited number deletes that
  // other item.
  const QString number = ui->txtNumber->text();
  if (!OfferItems::Exists(number)) {
    refuse("Text.369");
    return;
  }
  if (OfferItems::UsedByOfferLines(number)) {
    refuse("Text.176");
    return;
  }
  try {
    OfferItems::Delete(number);
  } catch (const std::exception& e) {
    // A delete that fails says so; the item stays.
    modTavmirLog::ReportError(QStringLiteral("produkter1.cmdDelete"), e);
    modTranslateUtil::ShowTextMessage(QStringLiteral("Items.DeleteFailed"), Desktop::MsgBox::Critical,
                                      QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e));
    return;
  }
  // After a delete the list is reloaded with no item to find, so the cursor is not kept, and the
  // boxes are cleared.
  ResumeNext([this] { loadItems(); });
  EnableItemFields(false, true);
}

void produkter1::Cancel() {
  EnableItemButtons(true);
  ResumeNext([] {
    // A loaded project card rereads its products; a failure there does not stop the close.
    if (auto* card = qobject_cast<fprojekt*>(FormRegistry::Loaded(QStringLiteral("fprojekt")))) card->ReCalc();
  });
  modFormUtil::UnloadForm(this);
}
