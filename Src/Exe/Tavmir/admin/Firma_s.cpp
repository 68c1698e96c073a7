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

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct Field {
  const char* field;
  const char* key;
  const char* label;
};

// Text1 .. Text11.
constexpr Field kFields[] = {
    {"Firma_Navn", "Company.Name", "Firma navn :"},
    {"Firma_BesøgAdresse", "Company.VisitAddress", "Besøgsadresse :"},
    {"Firma_Postadresse", "Company.PostalAddress", "Postadresse:"},
    {"Firma_Postnr", "Company.ZipCode", "Postnummer:"},
    {"Firma_By", "Company.City", "Postdistrikt:"},
    {"Firma_land", "Company.Country", "Land:"},
    {"Firma_telefon", "Company.Phone1", "Telefon:"},
    {"Firma_telefon_2", "Company.Phone2", "Telefon 2:"},
    {"Firma_fax", "Company.Fax", "Telefax:"},
    {"Firma_Postgirokonto", "Company.PostalAccount", "Postgirokonto:"},
    {"Firma_bankkonto", "Company.BankAccount", "Bankkonto:"},
};

// The giro and bank accounts take digits only.
bool digitsOnly(int n) { return n == 10 || n == 11; }

}  // namespace

Firma_s::Firma_s(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Firma_s"));
  setWindowTitle(QStringLiteral("Firma oplysninger"));
  setProperty("Tag", QStringLiteral("Company.Caption"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  for (int n = 1; n <= 11; ++n) {
    const Field& f = kFields[n - 1];
    auto* box = new QLineEdit(this);
    box->setObjectName(QStringLiteral("Text%1").arg(n));
    box->setProperty("DataSource", QStringLiteral("firma"));
    box->setProperty("DataField", QString::fromUtf8(f.field));
    box->installEventFilter(this);
    auto* label = new QLabel(QString::fromUtf8(f.label), this);
    label->setObjectName(QStringLiteral("Label%1").arg(n));
    label->setProperty("Tag", QString::fromUtf8(f.key));
    form->addRow(label, box);
    text_[n] = box;
  }
  currencies_ = new nvtBasicCombo(this);
  currencies_->setObjectName(QStringLiteral("Currencies"));
  currencies_->setProperty("DataSource", QStringLiteral("firma"));
  currencies_->setProperty("DataField", QStringLiteral("Firma_Currency"));
  currencyLabel_ = new QLabel(QStringLiteral("Currency"), this);
  currencyLabel_->setObjectName(QStringLiteral("lblCurrency"));
  currencyLabel_->setProperty("Tag", QStringLiteral("Company.Currency"));
  rateCaption_ = new QLabel(QStringLiteral("Rate"), this);
  rateCaption_->setObjectName(QStringLiteral("lblRateCaption"));
  rateCaption_->setProperty("Tag", QStringLiteral("Company.Rate"));
  rate_ = new QLabel(Desktop::numberText(100, 2), this);
  rate_->setObjectName(QStringLiteral("lblRate"));
  auto* currencyRow = new QHBoxLayout;
  currencyRow->addWidget(currencies_, 1);
  currencyRow->addWidget(rateCaption_);
  currencyRow->addWidget(rate_);
  form->addRow(currencyLabel_, currencyRow);
  layout->addLayout(form);

  auto* buttons = new QHBoxLayout;
  ok_ = modFormUtil::TaggedButton(this, "Command3d1", "&OK", "Button.OK");
  cancel_ = modFormUtil::TaggedButton(this, "Command3d2", "&Annuller", "Button.Cancel");
  help_ = modFormUtil::TaggedButton(this, "Command3d4", "&Hjælp", "Button.Help");
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(help_);
  layout->addLayout(buttons);

  dat_ = new Controls::DataControl(this);
  dat_->setObjectName(QStringLiteral("firma"));
  dat_->hide();

  connect(ok_, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(help_, &QPushButton::clicked, this, [this] { HelpClick(); });
  connect(currencies_, &nvtBasicCombo::Change, this, [this](bool user) { CurrencyChange(user); });
  connect(dat_, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(dat_, err, response); });
  load();
}

Firma_s::~Firma_s() = default;

QLineEdit* Firma_s::Text(int n) const { return n >= 1 && n <= 11 ? text_[n] : nullptr; }

void Firma_s::load() {
  const QString where = QStringLiteral("load");
  ResumeNext(where, [this] { modFormUtil::CenterForm(this); });
  ResumeNext(where, [this] { modTranslateUtil::TranslateForm(this); });
  // The program keeps its company in one row; an empty table gets it here, so no edit is lost.
  ResumeNext(where, [] {
    Jet::Database& db = *DatabaseContext::instance().Database();
    const auto t = db.Select(QStringLiteral("SELECT COUNT(*) FROM firma"));
    if (!t.rows.empty() && t.rows.front().front().toInt() == 0)
      db.Execute(QStringLiteral("INSERT INTO firma (Firma_Currency) VALUES (0)"));
  });
  const bool currency = modVersionCheck::DbVersionAtLeast(6, 3);
  if (currency) {
    currencies_->setListsql(QStringLiteral("select RecordId as valuefield, ISOCurrency as displayfield from currencies "
                                           "where not isnull(currencyexchangerate) order by isocurrency "));
    currencies_->setLookupsql(
        QStringLiteral("select RecordId as valuefield, ISOCurrency as displayfield from currencies "
                       "where (not isnull(currencyexchangerate)) and (RecordId = prm) "));
  } else {
    // An older database has no currency column to bind.
    currencies_->setProperty("DataField", QVariant());
  }
  for (QWidget* w : {static_cast<QWidget*>(currencies_), static_cast<QWidget*>(currencyLabel_),
                     static_cast<QWidget*>(rateCaption_), static_cast<QWidget*>(rate_)})
    w->setVisible(currency);
  dat_->BindFormControls(this);
  ResumeNext(where, [this] { modStdDataCtl::Std_Data_Assign_Sql(dat_, QStringLiteral("SELECT * FROM firma")); });
  if (currency) CurrencyChange(false);
}

void Firma_s::CurrencyChange(bool userChange) {
  ResumeNext(QStringLiteral("Firma_s.CurrencyChange"), [&] {
    QString code, name;
    double rate = 100;
    const QVariant v = currencies_->Value();
    modCurrency::GetCurrency(v.isNull() ? 0 : v.toInt(), code, name, rate);
    rate_->setText(Desktop::numberText(rate, 2));
  });
  if (userChange)
    modTranslateUtil::ShowTextMessageArg(
        QStringLiteral("Text.RateMustBe100"),
        QStringLiteral("Make sure that the exchange rate for this currency is 100. And that rates for all other "
                       "currencies are related to the selected currency."),
        QString());
}

void Firma_s::OkClick() {
  if (!modStdDataCtl::Std_Data_Save(dat_)) return;
  closing_ = true;
  modFormUtil::UnloadForm(this);
}

void Firma_s::CancelClick() {
  modStdDataCtl::Std_Data_Cancel(dat_);
  closing_ = true;
  modFormUtil::UnloadForm(this);
}

void Firma_s::HelpClick() { TARGET::ShowHelpContext(17); }

bool Firma_s::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    for (int n : {10, 11})
      if (watched == text_[n] && digitsOnly(n)) {
        const QString t = key->text();
        if (!t.isEmpty() && t.at(0).isPrint() && !(t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128))
          return true;
      }
  }
  if (event->type() == QEvent::FocusOut && watched == text_[2] && text_[3]->text().isEmpty() &&
      !text_[2]->text().isEmpty()) {
    text_[3]->setText(text_[2]->text());
  }
  return QWidget::eventFilter(watched, event);
}

void Firma_s::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    CancelClick();
    return;
  }
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !(event->modifiers() & Qt::ShiftModifier)) {
    OkClick();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Firma_s::closeEvent(QCloseEvent* event) {
  // Closed any other way than OK, the edits are not stored.
  if (!closing_) modStdDataCtl::Std_Data_Cancel(dat_);
  QWidget::closeEvent(event);
}
