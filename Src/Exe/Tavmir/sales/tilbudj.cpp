/*
 * The offers journal window: Display stores the mode, the where clauses, the follow-up user and
 * the offer type, and loads the grid. Retrieve either reloads the grid from OfferJournal::GridSql
 * with the criteria gathered by state() and the sort_ order, or, when asked to calculate, only
 * fills the count, total and weighted boxes. Changes to the user box or the offer type restart a
 * 300 ms single-shot timer, so a run of quick changes reloads once. A header click re-sorts, and a
 * cell click opens the customer card, the contact or the offer. A search result (mode 1) becomes
 * the plain journal (mode 0) once the follow-up user differs from the one it was given.
 */
#include "tilbudj.h"

#include "Clock.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "TARGET.h"
#include "Tilbud.h"
#include "Translator.h"
#include "modCommonTypes.h"
#include "modCurrency.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"
#include "ui_tilbudj.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

// The grid's columns, in the same order as the captions of OfferJ.Grid: the nth field gets the nth
// caption.
const char* const kFields[] = {
    "t_oprettelsesdato",         "t_tilbudsdato", "t_tilbudsnummer",    "t_navn",         "t_kunde_klartekst",
    "t_kontaktperson_klartekst", "t_status_kode", "t_status_klartekst", "t_Sandsynlighed"};

// The shared start of the currency box's list and lookup statements.
const QString kCurrencyColumns = QStringLiteral("select RecordId as valuefield, ISOCurrency as displayfield ");

// A missing user reads as 0, which stands for every user.
int userOf(const QVariant& v) { return v.isNull() || !v.isValid() ? 0 : v.toInt(); }

}  // namespace

tilbudj::tilbudj(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::tilbudj>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("tilbudj"));
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  // Each start restarts the 300 ms wait, so only the last of several quick changes reloads the
  // list.
  tim_->setInterval(300);
  tim_->setSingleShot(true);
  connect(tim_, &QTimer::timeout, this, [this] { Retrieve(false, false); });

  nvtRecordGrid* grid = ui->SSDataGrid1;
  grid->SetAllowAddNew(false);
  grid->SetAllowDelete(false);
  grid->SetAllowUpdate(false);
  setUpColumns();
  grid->SetDataSource(ui->Data1);
  modGrdUtil::ConnectStandardEvents(grid);
  connect(grid, &nvtRecordGrid::HeadClick, this, [this](int column) { HeadClick(column); });
  connect(grid, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { gridMouseUp(button, x, y); });

  // This button recalculates the totals only; the grid is not reloaded.
  connect(ui->Command1, &QPushButton::clicked, this, [this] { Retrieve(false, true); });
  connect(ui->Command3D1, &QPushButton::clicked, this, [] {
    ResumeNext([] {
      // The search hands its result back to this journal, which it includes: the journal
      // reaches it through the face.
      Areas::Sales().OfferSearch();
    });
  });
  connect(ui->Command3D2, &QPushButton::clicked, this, [] {
    ResumeNext([] {
      if (auto* offer = qobject_cast<Tilbud*>(FormRegistry::Load(QStringLiteral("Tilbud"))))
        offer->DisplayAddNew(Vb::Variant::null());
    });
  });
  connect(ui->Command3D3, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) modFormUtil::UnloadForm(this);
  });
  connect(ui->Command3D7, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(OfferJournal::kJournalHelp); }); });
  for (int i = 0; i < 3; ++i)
    connect(OfferTypeButton(i), &QRadioButton::clicked, this, [this, i] { ChooseOfferType(i); });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // A value set by code (as in Display) does not start the timer; Display reloads the list
    // itself.
    if (!byUser) return;
    tim_->stop();
    tim_->start();
  });
  connect(ui->Currencies, &Controls::NvtControl::Change, this, [this] {
    // loaded_ keeps the value set during the load, and any change after closing, from calculating
    // totals.
    if (loaded_) Retrieve(false, true);
  });
  modCommonTypes::InstallDefaultButtons(this);

  // The load: every step may fail and the journal stays usable.
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(ui->Data1); });
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  // The currency box and its label exist only from database version 6.3 on.
  const bool currencies = modVersionCheck::DbVersionAtLeast(6, 3);
  ui->Currencies->setVisible(currencies);
  ui->lblCurrency->setVisible(currencies);
  if (currencies)
    ResumeNext([this] {
      ui->Currencies->setListsql(kCurrencyColumns +
                                 QStringLiteral("from currencies where not isnull(currencyexchangerate) order by "
                                                "isocurrency"));
      ui->Currencies->setLookupsql(kCurrencyColumns +
                                   QStringLiteral("from currencies where (not isnull(currencyexchangerate)) and "
                                                  "(RecordId = prm)"));
      int key = 0;
      QString code, name;
      double rate = 100;
      modCurrency::GetUserCurrency(key, Session().CurrentUserNo, code, name, rate);
      // The box keeps no value when the user has no currency of their own, that is when key stays
      // 0.
      if (key != 0) ui->Currencies->SetValue(key);
    });
  loaded_ = true;
}

tilbudj::~tilbudj() = default;

void tilbudj::setUpColumns() {
  nvtRecordGrid* grid = ui->SSDataGrid1;
  grid->SetAutoColumns(false);
  const QStringList captions =
      modTranslateUtil::GetText(QStringLiteral("OfferJ.Grid"),
                                QStringLiteral("Created|Offer date|Offer number|Offer name|Customer|Contact "
                                               "person|Code|Status|%"))
          .split(u'|');
  int i = 0;
  for (const char* field : kFields) {
    nvtGridColumn* col = grid->AddColumn(QLatin1String(field));
    col->SetDataField(QLatin1String(field));
    // A translation with too few parts captions the remaining columns with their field names, e.g.
    // eight parts leave t_Sandsynlighed under its own name.
    col->SetCaption(i < captions.size() ? captions.at(i) : QLatin1String(field));
    col->SetLocked(true);
    ++i;
  }
  for (const char* right : {"t_status_kode", "t_Sandsynlighed"})
    grid->Columns(QLatin1String(right))->SetAlignment(nvtGridColumn::AlignRight);
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

QString tilbudj::Statement() const { return OfferJournal::GridSql(state(), sort_); }
Controls::DataControl* tilbudj::Data() const { return ui->Data1; }
nvtRecordGrid* tilbudj::Grid() const { return ui->SSDataGrid1; }
nvtUserCombo* tilbudj::UserBox() const { return ui->dcbUser; }
nvtBasicCombo* tilbudj::CurrencyBox() const { return ui->Currencies; }
QLineEdit* tilbudj::CountBox() const { return ui->Text1; }
QLineEdit* tilbudj::TotalBox() const { return ui->Text2; }
QLineEdit* tilbudj::WeightedBox() const { return ui->Text3; }
QRadioButton* tilbudj::OfferTypeButton(int type) const {
  // Any type other than 0 or 1 gives the third button, e.g. 5 gives Option1_2.
  return type == 0 ? ui->Option1_0 : type == 1 ? ui->Option1_1 : ui->Option1_2;
}

void tilbudj::Display(int mode, const QString& whereOffer, const QString& whereOfferline, const QString& whereEndDate,
                      const QString& title, const QVariant& followUpUser, int offerType) {
  NvtLib::WorkScope work(QStringLiteral("Tilbudj.Display"));
  mode_ = mode;
  whereOffer_ = whereOffer;
  whereOfferline_ = whereOfferline;
  // No follow-up user given (Null too) is the logged-on user; 0 is every user.
  givenUser_ = followUpUser.isNull() || !followUpUser.isValid() ? Session().CurrentUserNo : followUpUser.toInt();
  // User 0 shows an empty box, which state() reads back as 0.
  ui->dcbUser->SetValue(givenUser_ == 0 ? QVariant() : QVariant(givenUser_));
  whereEndDate_ = whereEndDate;
  // An end-date clause locks the type buttons, and ShowJournalCaption then names no type.
  const bool byType = whereEndDate_.isEmpty();
  for (int i = 0; i < 3; ++i) OfferTypeButton(i)->setEnabled(byType);
  // A type outside 0 to 2, e.g. -1, falls back to 0.
  offerType_ = offerType >= 0 && offerType <= 2 ? offerType : 0;
  OfferTypeButton(offerType_)->setChecked(true);
  ui->lblTitle_1->setText(title);
  setWindowTitle(title.isEmpty() ? ui->lblTitle_0->text() : ui->lblTitle_0->text() + QStringLiteral(" - ") + title);
  modFormUtil::GotoForm(this);
  Retrieve(false, false);
}

OfferJournal::State tilbudj::state() const {
  OfferJournal::State s;
  s.mode = mode_;
  s.whereOffer = whereOffer_;
  s.whereOfferline = whereOfferline_;
  s.whereEndDate = whereEndDate_;
  s.followUpUser = userOf(ui->dcbUser->Value());
  // The plain journal uses the session's offer group; otherwise the chosen user's group is taken,
  // and with every user (0) no group is set.
  if (mode_ == 0)
    s.userGroup = Session().UserOfferGroup;
  else if (s.followUpUser != 0)
    s.userGroup =
        NvtLib::globalContext().Users().Field(s.followUpUser, QStringLiteral("user_gruppe")).toQVariant().toInt();
  s.offerType = offerType_;
  s.today = Desktop::appClock().now().date();
  return s;
}

void tilbudj::Retrieve(bool keep, bool calculate) {
  // The search result was made for givenUser_; once another user is chosen, the plain journal for
  // that user is loaded. The second call ends because mode_ is now 0.
  if (mode_ == 1 && userOf(ui->dcbUser->Value()) != givenUser_) {
    // Another follow-up user leaves the search's result for that user's journal.
    mode_ = 0;
    Retrieve(false, false);
    return;
  }
  ResumeNext(QStringLiteral("tilbudj.Retrieve"), [&] {
    // With keep (a re-sort), the figures already shown stay.
    if (!keep)
      for (QLineEdit* box : {ui->Text1, ui->Text2, ui->Text3}) box->clear();
    if (calculate) {
      computeTotals();
      return;
    }
    modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, Statement());
    ShowJournalCaption();
  });
}

void tilbudj::computeTotals() {
  NvtLib::WorkScope work(QStringLiteral("Calculatetotals"));
  const bool currencies = modVersionCheck::DbVersionAtLeast(6, 3);
  // Without currencies both rates stay at 100; an empty currency box asks for currency 0, the
  // standard one.
  double standardRate = 100, chosenRate = 100;
  if (currencies) {
    QString code, name;
    modCurrency::GetCurrency(0, code, name, standardRate);
    modCurrency::GetCurrency(userOf(ui->Currencies->Value()), code, name, chosenRate);
  }
  const OfferJournal::Totals t = OfferJournal::Compute(state(), currencies, standardRate, chosenRate);
  ui->Text1->setText(QString::number(t.count));
  ui->Text2->setText(OfferJournal::TotalText(t.total));
  ui->Text3->setText(OfferJournal::TotalText(t.weighted));
}

void tilbudj::ShowJournalCaption() {
  long long count = 0;
  ResumeNext([&] {
    // If the count cannot be read, the title says 0.
    if (const auto rs = ui->Data1->Recordset()) count = rs->RecordCount();
  });
  QString found = QString::number(count);
  const bool byType = OfferTypeButton(0)->isEnabled();
  // With the type buttons free, the first or second type adds its name, e.g. 12 rows of type 1
  // give "12 " and the second button's text without its '&'; the third type adds nothing.
  if (byType && offerType_ != 2) found += u' ' + OfferTypeButton(offerType_)->text().remove(u'&');
  setWindowTitle(
      modTranslateUtil::GetText(QStringLiteral("OfferJ.Caption"), QStringLiteral("Offers Journal")) +
      QStringLiteral(": ") +
      (mode_ == 0 ? modTranslateUtil::GetText(QStringLiteral("Standard.Journal"), QStringLiteral("Journal"))
                  : modTranslateUtil::GetText(QStringLiteral("Text.SearchResult"), QStringLiteral("Searchresult"))) +
      QStringLiteral(" - ") +
      NvtLib::translator().FormatText(QStringLiteral("Offerj.OffersFound"), QStringLiteral("%1 offers found"),
                                      {found}));
}

void tilbudj::ChooseOfferType(int type) {
  OfferTypeButton(type)->setChecked(true);
  offerType_ = type;
  tim_->stop();
  tim_->start();
}

void tilbudj::HeadClick(int column) {
  NvtLib::WorkScope work(QStringLiteral("Sort ") + sort_);
  ResumeNext([&] {
    const auto rs = ui->Data1->Recordset();
    const QString sort = modGrdUtil::SortGridByColumn(ui->SSDataGrid1, column, sort_, rs.get());
    // An empty answer means the order did not change, so nothing is reloaded.
    if (sort.isEmpty()) return;
    sort_ = sort;
    // keep is true so the totals stay while the rows are re-sorted.
    Retrieve(true, false);
  });
}

void tilbudj::gridMouseUp(int button, int x, int y) {
  ResumeNext(QStringLiteral("tilbudj.ssdatagrid1.mouseup"), [&] {
    // A right click exports the list; any other button opens what lies under the pointer, if a
    // column is there.
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(ui->SSDataGrid1, ui->Data1->Recordset(), nullptr, QString());
      return;
    }
    if (!modGrdUtil::HasColumnAtPoint(ui->SSDataGrid1, x, y)) return;
    if (nvtGridColumn* col = modGrdUtil::ColumnAtPoint(ui->SSDataGrid1, x, y)) CellClicked(col->DataField());
  });
}

void tilbudj::CellClicked(const QString& field) {
  // clicking_ blocks a second click while the first is still opening a window; ResumeNext catches
  // the errors, so the flag is always reset.
  if (clicking_) return;
  clicking_ = true;
  ResumeNext(QStringLiteral("tilbudj.ssdatagrid1.mouseup"), [&] {
    const auto rs = ui->Data1->Recordset();
    if (!rs || rs->BOF() || rs->EOF()) return;
    auto value = [&](const char* name) { return Vb::Variant(rs->Fields(QLatin1String(name)).Value()); };
    // The field name is compared in lower case, so any case from the grid matches.
    const QString f = field.toLower();
    if (f == QLatin1String("t_kunde_klartekst")) {
      const Vb::Variant customer = value("t_peger_til_kunde");
      if (!modUtil::IsBlankOrZero(customer)) Areas::Customers().ShowCustomerCard(CustomerNo(customer));
    } else if (f == QLatin1String("t_kontaktperson_klartekst")) {
      const Vb::Variant contact = value("t_peger_til_kontaktperson");
      if (!modUtil::IsBlankOrZero(contact)) Areas::Customers().ShowContact(ContactNo(contact));
    } else if (auto* offer = qobject_cast<Tilbud*>(FormRegistry::Load(QStringLiteral("Tilbud")))) {
      // An updatable set is handed over as a clone positioned on the same row, so the offer opens
      // within this set; otherwise only the offer's record number is passed.
      if (rs->Updatable()) {
        const auto set = rs->Clone();
        set->SetBookmark(rs->Bookmark());
        offer->DisplaySet(set);
      } else {
        offer->Display(value("t_recordnummer"));
      }
    }
  });
  clicking_ = false;
}

void tilbudj::closeEvent(QCloseEvent* event) {
  // Clearing loaded_ and stopping the timer keep the currency box and any pending timer from
  // reloading after the close.
  loaded_ = false;
  tim_->stop();
  ResumeNext([this] { ui->SSDataGrid1->SetDataSource(nullptr); });
  QWidget::closeEvent(event);
}
