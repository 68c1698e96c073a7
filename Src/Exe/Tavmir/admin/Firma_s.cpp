/*
 * Edits the single company row of table firma through the data control firma, which is bound to
 * the window's controls. Loading inserts a row if the table is empty, and sets up or unbinds the
 * currency combo depending on the database version. It then binds the controls and opens the row.
 * closing_ tells an OK or Cancel close apart from any other close, which discards the edits. An
 * event filter limits two text boxes to digits and copies one box into another when it is left.
 */
#include "Firma_s.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "NumberText.h"
#include "NvtCombos.h"
#include "ResumeNext.h"
#include "TARGET.h"
#include "modCurrency.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "ui_Firma_s.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The giro and bank accounts take digits only.
bool digitsOnly(int n) { return n == 10 || n == 11; }

}  // namespace

Firma_s::Firma_s(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Firma_s>()) {
  ui->setupUi(this);
  // All eleven boxes are watched; eventFilter decides which keys and focus changes matter.
  for (int n = 1; n <= 11; ++n) Text(n)->installEventFilter(this);
  // The rate label starts at 100 with two decimals until a currency's rate is shown.
  ui->lblRate->setText(Desktop::numberText(100, 2));

  connect(ui->Command3d1, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(ui->Command3d2, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(ui->Command3d4, &QPushButton::clicked, this, [this] { HelpClick(); });
  connect(ui->Currencies, &nvtBasicCombo::Change, this, [this](bool user) { CurrencyChange(user); });
  connect(ui->firma, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->firma, err, response); });

  // Load.
  const QString where = QStringLiteral("load");
  ResumeNext(where, [this] { modFormUtil::CenterForm(this); });
  ResumeNext(where, [this] { modTranslateUtil::TranslateForm(this); });
  // The program keeps its company in one row; an empty table gets it here, so no edit is lost.
  ResumeNext(where, [] {
    Jet::Database& db = *MainDatabase();
    const auto t = db.Select(QStringLiteral("SELECT COUNT(*) FROM firma"));
    // Only a count of exactly 0 inserts a row, and the new row's currency is 0.
    if (!t.rows.empty() && t.rows.front().front().toInt() == 0)
      db.Execute(QStringLiteral("INSERT INTO firma (Firma_Currency) VALUES (0)"));
  });
  const bool currency = modVersionCheck::DbVersionAtLeast(6, 3);
  if (currency) {
    modCurrency::SetUpCurrencyCombo(ui->Currencies);
  } else {
    // An older database has no currency column to bind.
    ui->Currencies->setProperty("DataField", QVariant());
  }
  // The currency combo and its labels are shown only when the database is version 6.3 or later.
  for (QWidget* w : {static_cast<QWidget*>(ui->Currencies), static_cast<QWidget*>(ui->lblCurrency),
                     static_cast<QWidget*>(ui->lblRateCaption), static_cast<QWidget*>(ui->lblRate)})
    w->setVisible(currency);
  // Binding comes after the currency combo's DataField is cleared on older databases, so that
  // combo stays unbound. It also comes before the SQL is opened.
  ui->firma->BindFormControls(this);
  ResumeNext(where, [this] { modStdDataCtl::Std_Data_Assign_Sql(ui->firma, QStringLiteral("SELECT * FROM firma")); });
  // Shows the rate of the loaded currency without the reminder.
  if (currency) CurrencyChange(false);
}

Firma_s::~Firma_s() = default;

QLineEdit* Firma_s::Text(int n) const {
  QLineEdit* const boxes[] = {ui->Text1, ui->Text2, ui->Text3, ui->Text4,  ui->Text5, ui->Text6,
                              ui->Text7, ui->Text8, ui->Text9, ui->Text10, ui->Text11};
  // Any n outside 1 to 11 gives nullptr.
  return n >= 1 && n <= 11 ? boxes[n - 1] : nullptr;
}

nvtBasicCombo* Firma_s::Currencies() const { return ui->Currencies; }
QLabel* Firma_s::RateLabel() const { return ui->lblRate; }
Controls::DataControl* Firma_s::firma() const { return ui->firma; }

void Firma_s::CurrencyChange(bool userChange) {
  ResumeNext(QStringLiteral("Firma_s.CurrencyChange"), [&] { modCurrency::ShowRate(ui->Currencies, ui->lblRate); });
  // The reminder appears only for the user's own choice, not while the row loads.
  if (userChange)
    modTranslateUtil::ShowTextMessageArg(
        QStringLiteral("Text.RateMustBe100"),
        QStringLiteral("Make sure that the exchange rate for this currency is 100. And that rates for all other "
                       "currencies are related to the selected currency."),
        QString());
}

void Firma_s::OkClick() {
  // If saving fails, the window stays open with its edits.
  if (!modStdDataCtl::Std_Data_Save(ui->firma)) return;
  // Set before unloading, so closeEvent does not cancel edits that were already saved.
  closing_ = true;
  modFormUtil::UnloadForm(this);
}

void Firma_s::CancelClick() {
  modStdDataCtl::Std_Data_Cancel(ui->firma);
  closing_ = true;
  modFormUtil::UnloadForm(this);
}

void Firma_s::HelpClick() { TARGET::ShowHelpContext(17); }

bool Firma_s::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    for (int n : {10, 11})
      if (watched == Text(n) && digitsOnly(n)) {
        const QString t = key->text();
        // Swallows any printable character other than an ASCII digit: "a" or a non-Latin digit is
        // dropped, while "7" passes. Keys without text or with a control character, such as
        // Backspace or the arrows, reach the box.
        if (!t.isEmpty() && t.at(0).isPrint() && !(t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128))
          return true;
      }
  }
  // Leaving box 2 while box 3 is empty copies box 2's text into box 3; a filled box 3 is never
  // overwritten.
  if (event->type() == QEvent::FocusOut && watched == Text(2) && Text(3)->text().isEmpty() &&
      !Text(2)->text().isEmpty()) {
    Text(3)->setText(Text(2)->text());
  }
  return QWidget::eventFilter(watched, event);
}

void Firma_s::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelClick();
    return;
  }
  // Shift+Enter is passed on instead of saving.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & Qt::ShiftModifier)) {
    OkClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Firma_s::closeEvent(QCloseEvent* event) {
  // Closed any other way than OK, the edits are not stored.
  if (!closing_) modStdDataCtl::Std_Data_Cancel(ui->firma);
  QWidget::closeEvent(event);
}
