/*
 * Drives the offer editor's line grid. The constructor builds the columns from kLineColumns and
 * connects the grid's events. Keystrokes and cell edits go through the OfferLines rules, and each
 * relevant change recomputes the current line through OfferLineCalc. An item number typed in the
 * grid is looked up in the items data control, and the found item fills the line's cells. The
 * totals are read from every row through their bookmarks. The currency columns and the currency
 * conversion exist only from database version 6.3, and OfferPageHost supplies the shown offer, its
 * record and its probability.
 */
#include "OfferLinesPage.h"

#include "Clock.h"
#include "ControlServices.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "FrmNotes.h"
#include "GridFormat.h"
#include "ItemLookup.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "OfferItems.h"
#include "OfferLineCalc.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "frmDrp.h"
#include "modCurrency.h"
#include "modDBUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "modWinApi.h"
#include "nvtRecordGrid.h"
#include "ui_Tilbud.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>

namespace {

const QString kCurrency = QStringLiteral("Currency");
const QString kDropCurrency = QStringLiteral("Drop_Currency");

// Checks the database version on every call, and many steps below call it again each time.
bool from63() { return modVersionCheck::DbVersionAtLeast(6, 3); }

// The columns of the line grid, in their order: field, design caption, display format.
struct LineColumn {
  const char* field;
  const char* caption;
  const char* format;
};
// The grid's columns in their display order. A non-empty format also right-aligns the column in
// the constructor.
constexpr LineColumn kLineColumns[] = {
    {"Item_no", "Varenr.", ""},
    {"Item_text", "Tekst", ""},
    {"Currency", "Currency", ""},
    {"CurrencyRate", "CurrencyRate", "#,##0.00"},
    {"Item_price", "Pris", "#,##0.00"},
    {"Discount", "Rabat", ""},
    {"Number", "Antal", ""},
    {"Amount", "Beløb", "#,##0.00"},
    {"AmountStdCurrency", "Standard currency", "#,##0.00"},
    {"Percantage", "%", ""},
    {"Calc_Amount", "Vægtet", "#,##0.00"},
    {"CostPriceUnit", "Kostpris pr. stk", "#,##0.00"},
    {"CostPrice", "Kostpris ialt", "#,##0.00"},
    {"Delivery_Date", "Levering", ""},
    {"Order_Date", "Ordre", ""},
    {"Note", "Note", ""},
    {"Updated", "Updated", ""},
};
// The columns that exist from 6.3 (with the currency's drop-down column).
const char* const kColumns63[] = {"Currency", "Drop_Currency", "CurrencyRate", "AmountStdCurrency", "Updated"};

// A null column never matches.
bool isNamed(const nvtGridColumn* col, const QString& name) {
  return col && col->Name().compare(name, Qt::CaseInsensitive) == 0;
}

// A key of a chosen currency: neither empty nor 0.
bool chosenKey(const QVariant& key) { return !Controls::isNull(key) && !key.toString().isEmpty() && key.toInt() != 0; }

QString money(const Vb::Currency& amount, const char* format) {
  return Controls::formatGridValue(Vb::Variant(amount).toQVariant(), QString::fromLatin1(format));
}

// A date cell is typed as text, in the form the grid shows it; what was typed is
// given to the grid as text, for the column's rule to read or refuse.
class DateTextDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // A plain line edit in place of a date editor, so any text can be typed; the KeyPress filter
  // still limits which keys are accepted.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
    return new QLineEdit(parent);
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      const QVariant v = index.data(Qt::EditRole);
      // A stored date is shown in the grid's display form, so editing starts from what the user
      // sees.
      line->setText(v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate ? Controls::valueText(v)
                                                                                         : v.toString());
    }
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    // The text is written back as a QString. BeforeCell reads only string values as typed dates; a
    // non-string value would be accepted without checking.
    if (auto* line = qobject_cast<QLineEdit*>(editor)) model->setData(index, line->text(), Qt::EditRole);
  }
};

}  // namespace

OfferLinesPage::OfferLinesPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui)
    : QObject(form),
      host_(host),
      form_(form),
      grid_(ui.grdLines),
      lines_(ui.datLines),
      items_(ui.datItems),
      totalsCurrency_(ui.dcbTotalsCurrency),
      total_(ui.txtTotal),
      weighted_(ui.txtWeighted),
      margin_(ui.txtMargin) {
  nvtRecordGrid* grid = grid_;
  // Automatic columns are turned off, so the grid shows only the columns added from kLineColumns.
  grid->SetAutoColumns(false);
  for (const LineColumn& c : kLineColumns) {
    nvtGridColumn* col = grid->AddColumn(QString::fromLatin1(c.field));
    col->SetDataField(QString::fromLatin1(c.field));
    col->SetCaption(QString::fromUtf8(c.caption));
    col->SetNumberFormat(QString::fromLatin1(c.format));
    // A column is right-aligned when it is numeric by TypingOf or has a display format.
    if (OfferLines::TypingOf(col->Name()) == OfferLines::Typing::Number || *c.format)
      col->SetAlignment(nvtGridColumn::AlignRight);
  }
  // The Note column is drawn as a button, and its clicks come back through BtnClick to
  // editLineNote.
  grid->Columns(QStringLiteral("Note"))->SetStyle(nvtGridColumn::StyleButton);
  auto* dates = new DateTextDelegate(this);
  // One delegate, owned by the page, serves both date columns.
  for (const char* name : {"Delivery_Date", "Order_Date"}) grid->Columns(QString::fromLatin1(name))->SetDropDown(dates);
  grid->SetAllowAddNew(true);
  grid->SetAllowDelete(true);
  grid->SetDataSource(lines_);
  if (from63()) {
    currencyDrop_ = new frmDrp(this);
    currencyDrop_->SetGrd(grid);
    currencyDrop_->SetDatafield(kCurrency);
    ResumeNext(QStringLiteral("Tilbud.SetUpLines"), [this] {
      // Lists only the currencies that have an exchange rate; each choice stores RecordId and
      // shows ISOCurrency.
      currencyDrop_->SetSql(QStringLiteral(
          "select RecordId as ValueField, ISOCurrency as DisplayField, ISOCurrency, CurrencyName, "
          "CurrencyExchangeRate from currencies where not isnull(currencyexchangerate) order by isocurrency "));
      if (nvtGridColumn* rate = currencyDrop_->List()->Columns(QStringLiteral("CurrencyExchangeRate")))
        rate->SetNumberFormat(QStringLiteral("#,##0.00"));
    });
  }
  modGrdUtil::ConnectStandardEvents(grid);
  // The key is passed by reference, so keyPress can swallow it by setting it to 0.
  connect(grid, &nvtRecordGrid::KeyPress, this, [this](int column, int& key) { keyPress(column, key); });
  connect(grid, &nvtRecordGrid::BeforeColUpdate, this,
          [this](int column, const QVariant& old, QVariant& value, bool& cancel) {
            beforeColUpdate(column, old, value, cancel);
          });
  connect(grid, &nvtRecordGrid::AfterColUpdate, this,
          [this](int column, const QVariant& old) { afterColUpdate(column, old); });
  // The cancel flag is never set here, so beforeUpdate only fills fields and never stops a save.
  connect(grid, &nvtRecordGrid::BeforeUpdate, this, [this](bool&) { beforeUpdate(); });
  connect(grid, &nvtRecordGrid::BtnClick, this, [this] {
    if (isNamed(grid_->Columns(grid_->Col()), QStringLiteral("Note"))) editLineNote();
  });
  connect(grid, &nvtRecordGrid::BeforeDelete, this,
          [grid](bool& cancel, int& prompt) { modGrdUtil::Std_SSDBGrid_BeforeDelete(grid, cancel, prompt, {}); });
  connect(grid, &nvtRecordGrid::RowColChange, this,
          [grid](int lastRow, int lastCol) { modGrdUtil::SyncGridSelection(grid, lastRow, lastCol); });
  connect(ui.cmdSum, &QPushButton::clicked, this, [this] { SumOfferlinesCurrency(); });
  // Only changes made by the user recompute the totals; a value set by code does not.
  connect(totalsCurrency_, &Controls::NvtControl::Change, this, [this](bool byUser) {
    if (byUser) SumOfferlinesCurrency();
  });
}

void OfferLinesPage::SetUpTotalsCurrency() {
  // Before 6.3 the totals currency is hidden and left unset. From 6.3 it starts at the current
  // user's currency, or 0 when the user has none.
  totalsCurrency_->setVisible(from63());
  if (!from63()) return;
  modCurrency::SetUpCurrencyCombo(totalsCurrency_);
  int key = 0;
  QString code, name;
  double rate = 100;
  modCurrency::GetUserCurrency(key, Session().CurrentUserNo, code, name, rate);
  totalsCurrency_->SetValue(key);
}

void OfferLinesPage::LoadLines() {
  nvtRecordGrid* grid = grid_;
  NvtLib::WorkScope work(QStringLiteral("Tilbud.LoadLines"));
  // A line being typed is stored before the lines are read again.
  if (grid->DataChanged()) grid->Update();
  const Vb::Variant id = host_.shownOffer();
  grid->setUpdatesEnabled(false);
  ResumeNext(QStringLiteral("Tilbud.LoadLines"), [&] {
    // A blank offer id selects no rows with "1=2", which gives an empty grid that still has its
    // columns.
    modStdDataCtl::Std_Data_Assign_Sql(lines_, modUtil::IsBlank(id)
                                                   ? QStringLiteral("Select * from Offer_Lines where 1=2")
                                                   : QStringLiteral("Select * from Offer_Lines where ") +
                                                         modDBUtil::SqlIdCondition(QStringLiteral("Offer_no"), id));
  });
  grid->setUpdatesEnabled(true);
  // Attaching the currency list and setting the column properties happen on the first load only.
  if (!lineWidthsApplied_) {
    lineWidthsApplied_ = true;
    // The currency's list goes beside its column once the columns have their translated captions.
    if (currencyDrop_) ResumeNext([&] { modGrdUtil::AttachDropToColumn(grid, kCurrency, currencyDrop_); });
    ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
  }
  const bool newColumns = from63();
  for (const char* name : kColumns63)
    if (nvtGridColumn* col = grid->Columns(QString::fromLatin1(name)))
      col->SetVisible(newColumns && QLatin1String(name) != kCurrency);
  if (newColumns) {
    ResumeNext([&] {
      int key = 0;
      QString code, name;
      double rate = 100;
      modCurrency::GetCompanyCurrency(key, code, name, rate);
      // The caption gets the company currency's code in brackets, for example "Standard currency
      // (EUR)".
      grid->Columns(QStringLiteral("AmountStdCurrency"))
          ->SetCaption(modTranslateUtil::GetText(QStringLiteral("#Columns.AmountStdCurrency"),
                                                 QStringLiteral("Standard currency")) +
                       QStringLiteral(" (") + code + u')');
    });
  }
}

bool OfferLinesPage::TakeEnter(QWidget* focus) {
  // Enter is taken whenever focus is on the grid or inside it. A search runs only when the current
  // column is Item_no, and in any other column the key is still consumed.
  if (!focus || (focus != grid_ && !grid_->isAncestorOf(focus))) return false;
  if (grid_->Col() == grid_->ColumnIndex(QStringLiteral("Item_no"))) DoGridItemSearch();
  return true;
}

// Gives true when nothing is pending; otherwise it gives the result of saving the typed line.
bool OfferLinesPage::StoreTypedLine() { return !grid_->DataChanged() || grid_->Update(); }

// ---- typing ----

nvtGridColumn* OfferLinesPage::lineColumn(const QString& name) const { return grid_->Columns(name); }

void OfferLinesPage::setLineCell(const QString& name, const QVariant& value) {
  if (nvtGridColumn* col = lineColumn(name)) col->SetValue(value);
}

void OfferLinesPage::keyPress(int column, int& key) {
  const nvtGridColumn* col = grid_->Columns(column);
  if (!col) return;
  // Enter in Item_no is swallowed and starts the item search instead of moving on.
  if (isNamed(col, QStringLiteral("Item_no")) && key == '\r') {
    key = 0;
    DoGridItemSearch();
    return;
  }
  const OfferLines::Typing typing = OfferLines::TypingOf(col->Name());
  if (typing == OfferLines::Typing::Note) {
    key = 0;
    // The note editor opens through the event queue, after the key event has returned; the key
    // itself is swallowed.
    QMetaObject::invokeMethod(
        this, [this] { editLineNote(); }, Qt::QueuedConnection);
    return;
  }
  if (!OfferLines::KeyAllowed(typing, key)) key = 0;
}

void OfferLinesPage::beforeColUpdate(int column, const QVariant&, QVariant& value, bool& cancel) {
  const nvtGridColumn* col = grid_->Columns(column);
  if (!col) return;
  const OfferLines::CellRule rule = OfferLines::BeforeCell(col->Name(), value);
  if (rule.outcome == OfferLines::CellRule::Replace) {
    if (rule.beep) Desktop::Dialogs().beep();
    // The replacement, such as 100 for 150 or a parsed date, is what the grid then stores.
    value = rule.value;
  } else if (rule.outcome == OfferLines::CellRule::Refuse) {
    cancel = true;
    if (rule.messageKey == QLatin1String("text.302")) {
      // The message shows the typed text, the translated "is not a valid date." and the short date
      // format taken from the Windows intl settings.
      Desktop::Dialogs().messageBox(
          value.toString() + u' ' + modTranslateUtil::GetText(rule.messageKey, QStringLiteral("is not a valid date.")) +
              u' ' + modWinApi::GetWinIniString(QStringLiteral("intl"), QStringLiteral("sShortDate"), QString()),
          QString::fromLatin1(modTranslateUtil::kMessageTitle));
    } else {
      modTranslateUtil::ShowTextMessage(rule.messageKey, Desktop::MsgBox::Critical);
    }
  }
}

void OfferLinesPage::afterColUpdate(int column, const QVariant& old) {
  const nvtGridColumn* col = grid_->Columns(column);
  if (!col) return;
  // The name is lowercased because the comparisons below use lowercase literals.
  const QString name = col->Name().toLower();
  if (name == QLatin1String("currency") || name == QLatin1String("drop_currency")) {
    const QVariant key = col->Value();
    // Setting the same currency again does nothing, so the rate the user typed is kept.
    if (Controls::sameValue(old, key)) return;
    ResumeNext([&] {
      if (chosenKey(key)) {
        QString code, currencyName;
        double rate = 100;
        modCurrency::GetCurrency(key.toInt(), code, currencyName, rate);
        // The rate comes from the currency lookup. It stays at 100 if the lookup does not change
        // it.
        setLineCell(QStringLiteral("CurrencyRate"), rate);
      } else {
        // An empty or 0 choice clears the currency and sets the rate to 100, the standard
        // currency.
        setLineCell(kCurrency, QVariant());
        setLineCell(QStringLiteral("CurrencyRate"), 100);
      }
    });
    // This runs after the rate is set, so AmountStdCurrency is computed with the new rate.
    CalcOfferLine();
    return;
  }
  for (const char* recomputes : {"item_price", "discount", "costpriceunit", "number", "percantage"})
    if (name == QLatin1String(recomputes)) return CalcOfferLine();
}

void OfferLinesPage::beforeUpdate() {
  ResumeNext([this] {
    const auto rs = lines_->Recordset();
    if (!rs) return;
    // Every saved line gets the host's offer record as its Offer_no, and Updated is set to today's
    // date at midnight from the application clock.
    rs->Fields(QStringLiteral("Offer_no")).SetValue(host_.offerRecord().toQVariant());
    rs->Fields(QStringLiteral("Updated")).SetValue(QDateTime(Desktop::appClock().now().date(), QTime()));
  });
}

void OfferLinesPage::editLineNote() {
  nvtGridColumn* note = lineColumn(QStringLiteral("Note"));
  // Does nothing when the Note column is missing or there is no current row.
  if (!note || grid_->Row() < 0) return;
  const QVariant current = note->Value();
  // The stored note is converted to plain text for editing and back to the stored form afterwards.
  // Cancelling the editor leaves the note as it was.
  const QString text = Controls::isNull(current) ? QString() : Controls::fromStored(current.toString());
  if (const auto changed = FrmNotes::Edit(text)) note->SetValue(Controls::toStored(*changed));
}

// ---- items ----

void OfferLinesPage::DoGridItemSearch() {
  NvtLib::WorkScope work(QStringLiteral("DoGridItemSearch"));
  nvtGridColumn* itemNo = lineColumn(QStringLiteral("Item_no"));
  if (!itemNo) return;
  // Uses the text being typed, not the committed value, so the search works before the cell is
  // saved.
  const QString typed = itemNo->EditText();
  long long found = 0;
  std::shared_ptr<Jet::Recordset> items;
  ResumeNext([&] {
    modStdDataCtl::Std_Pick_Data_Assign_Sql(items_, OfferItems::MatchSql(typed));
    items = items_->Recordset();
    if (items) found = items->RecordCount();
  });
  // With no match a message is shown. With several, the lookup form opens on the pattern and its
  // choice comes back through ItemLookupReturn. With exactly one, that item fills the line.
  if (found == 0) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.NoItems"), Desktop::MsgBox::OKOnly);
  } else if (found > 1) {
    ResumeNext([&] {
      if (auto* lookup = qobject_cast<ItemLookup*>(FormRegistry::Load(QStringLiteral("ItemLookup"))))
        lookup->Display(typed, form_,
                        [this](const QString& item, const QString& pattern) { ItemLookupReturn(item, pattern); });
    });
  } else {
    ResumeNext([&] {
      // The items recordset is known to exist here, because found is above 0 only when it exists.
      items->MoveFirst();
      itemNo->SetValue(items->Fields(QStringLiteral("Item_no")).Value());
    });
    UpdateOfferLines();
  }
}

void OfferLinesPage::ItemLookupReturn(const QString& item_no, const QString& filter_text) {
  bool found = false;
  ResumeNext(QStringLiteral("Tilbud.ItemLookupReturn"), [&] {
    // The item list is filled again with the same pattern and the chosen item is found in it, so
    // the current record of items_ is that item when UpdateOfferLines reads it.
    modStdDataCtl::Std_Pick_Data_Assign_Sql(items_, OfferItems::MatchSql(filter_text));
    const auto items = items_->Recordset();
    if (!items) return;
    items->FindFirst(OfferItems::ItemCondition(item_no));
    // When the chosen item is not in the list, the line is left untouched.
    if (items->NoMatch()) return;
    setLineCell(QStringLiteral("Item_no"), items->Fields(QStringLiteral("Item_no")).Value());
    found = true;
  });
  if (found) UpdateOfferLines();
}

void OfferLinesPage::UpdateOfferLines() {
  // Reads the current record of items_, so the search or lookup must have positioned it first.
  const auto items = items_->Recordset();
  if (!items) return;
  QVariant price;
  QVariant costPrice;
  ResumeNext([&] {
    price = items->Fields(QStringLiteral("Price")).Value();
    costPrice = items->Fields(QStringLiteral("CostPrice")).Value();
  });
  const auto priceValue = OfferLineCalc::Input(price);
  ResumeNext([&] { setLineCell(QStringLiteral("Item_text"), items->Fields(QStringLiteral("Item_Text")).Value()); });
  if (from63()) {
    ResumeNext([&] {
      int key = 0;
      QString code, name;
      double rate = 100;
      modCurrency::GetUserCurrency(key, Session().CurrentUserNo, code, name, rate);
      setLineCell(kCurrency, key != 0 ? QVariant(key) : QVariant());
      setLineCell(QStringLiteral("CurrencyRate"), rate);
      // With number 1 and discount 0, the standard-currency amount is price × rate / 100: a price
      // of 250 at rate 745.50 gives 1,863.75.
      setLineCell(QStringLiteral("AmountStdCurrency"),
                  OfferLineCalc::Cell(priceValue ? std::optional(Vb::Currency::fromDouble(*priceValue * rate / 100))
                                                 : std::nullopt));
    });
  }
  ResumeNext([&] {
    setLineCell(QStringLiteral("Item_price"), price);
    setLineCell(QStringLiteral("Discount"), 0);
    setLineCell(QStringLiteral("Number"), 1);
    // With number 1 and discount 0, the amount equals the price.
    setLineCell(QStringLiteral("Amount"), price);
  });
  ResumeNext([&] {
    const auto probability = host_.offerProbability();
    setLineCell(QStringLiteral("Percantage"), probability ? QVariant(*probability) : QVariant());
    // With a price of 250 and a probability of 40, Calc_Amount is 100.00. Without a probability,
    // Percantage is Null and Calc_Amount is 0 whenever there is a price.
    setLineCell(QStringLiteral("Calc_Amount"),
                OfferLineCalc::Cell(
                    priceValue ? std::optional(Vb::Currency::fromDouble(*priceValue * probability.value_or(0) / 100))
                               : std::nullopt));
  });
  ResumeNext([&] {
    setLineCell(QStringLiteral("CostPriceUnit"), costPrice);
    // Number is 1, so the total cost equals the unit cost.
    setLineCell(QStringLiteral("CostPrice"), costPrice);
  });
}

// ---- arithmetic ----

void OfferLinesPage::CalcOfferLine() {
  ResumeNext([this] {
    // A missing column gives an empty input, which empties the results that depend on it.
    auto cell = [this](const char* name) {
      const nvtGridColumn* col = lineColumn(QString::fromLatin1(name));
      return col ? OfferLineCalc::Input(col->Value()) : std::nullopt;
    };
    OfferLineCalc::LineInput line;
    line.number = cell("Number");
    line.price = cell("Item_price");
    line.discount = cell("Discount");
    line.percentage = cell("Percantage");
    line.costPriceUnit = cell("CostPriceUnit");
    line.rate = cell("CurrencyRate");
    const OfferLineCalc::LineResult result = OfferLineCalc::CalcOfferLine(line);
    setLineCell(QStringLiteral("Amount"), OfferLineCalc::Cell(result.amount));
    setLineCell(QStringLiteral("Calc_Amount"), OfferLineCalc::Cell(result.calcAmount));
    setLineCell(QStringLiteral("CostPrice"), OfferLineCalc::Cell(result.costPrice));
    // AmountStdCurrency is written only from 6.3; before that the column is hidden.
    if (from63()) setLineCell(QStringLiteral("AmountStdCurrency"), OfferLineCalc::Cell(result.amountStdCurrency));
  });
}

std::vector<OfferLines::LineFigures> OfferLinesPage::lineFigures() const {
  std::vector<OfferLines::LineFigures> lines;
  nvtRecordGrid* grid = grid_;
  const nvtGridColumn* amount = lineColumn(QStringLiteral("Amount"));
  const nvtGridColumn* calc = lineColumn(QStringLiteral("Calc_Amount"));
  const nvtGridColumn* cost = lineColumn(QStringLiteral("CostPrice"));
  const nvtGridColumn* rate = lineColumn(QStringLiteral("CurrencyRate"));
  // Reads every row through its bookmark, not only the current one, so all the lines are summed.
  for (int row = 0; row < grid->Rows(); ++row) {
    const QByteArray mark = grid->RowBookmark(row);
    lines.push_back({amount->CellValue(mark), calc->CellValue(mark), cost->CellValue(mark), rate->CellValue(mark)});
  }
  return lines;
}

// Plain sums with no currency conversion. They are returned to the caller and not shown in the
// fields.
OfferLines::Totals OfferLinesPage::SumOfferlines() {
  NvtLib::WorkScope work(QStringLiteral("SumOfferlines"));
  OfferLines::Totals totals;
  ResumeNext([&] { totals = OfferLines::Sum(lineFigures()); });
  return totals;
}

void OfferLinesPage::SumOfferlinesCurrency() {
  NvtLib::WorkScope work(QStringLiteral("SumOfferlinesCurrency"));
  ResumeNext([this] {
    OfferLines::Totals totals;
    if (from63()) {
      QString code, name;
      double standard = 100;
      double target = 100;
      // The standard rate is the one GetCurrency gives for key 0. The target stays 100 when no
      // currency is chosen.
      modCurrency::GetCurrency(0, code, name, standard);
      const QVariant chosen = totalsCurrency_->Value();
      if (chosenKey(chosen)) modCurrency::GetCurrency(chosen.toInt(), code, name, target);
      totals = OfferLines::SumConverted(lineFigures(), standard, target);
    } else {
      // Before 6.3 the lines have no rates, so the plain sums are shown.
      totals = OfferLines::Sum(lineFigures());
    }
    total_->setText(money(totals.total, "#,##0.00"));
    weighted_->setText(money(totals.weighted, "#,##0.00"));
    // The margin is the total less the cost and uses its own display format.
    margin_->setText(money(totals.margin(), "#,###,##0.00"));
  });
}
