/*
 * Runs the offer window, a record form whose header fields are bound to Data1 and whose tabs are
 * pages built over the same form and ui. A single-shot 300 ms timer delays reading the current
 * tab. Tab switches, moves to another record, data changes of the offer's customer and activating
 * the MDI window all restart it, and TimerTick then reads the lines or the grid page of that tab.
 * Saving runs in this order: ValidationKey, askBeforeSaving for the user's answers, writeCopies,
 * then one transaction that reserves the number, updates the lines, adds the status history row
 * and saves the record. That transaction is retried while the user agrees to overwrite. Closing
 * first stores a typed line and leaves the data control.
 */
#include "Tilbud.h"

#include "Changes.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "OfferActivitiesPage.h"
#include "OfferDocumentsPage.h"
#include "OfferHistoryPage.h"
#include "OfferLineCalc.h"
#include "OfferLinesPage.h"
#include "OfferNumbers.h"
#include "OfferPartnersPage.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"
#include "ui_Tilbud.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTimer>
#include <functional>

namespace {

// Passed to TARGET::ShowHelpContext by the Help button.
constexpr int kHelpContext = 77;

// Gates the parts that need database version 6.3: the user, select and date controls and the
// reference, the Optional and Status tabs, and the status change questions when saving.
bool from63() { return modVersionCheck::DbVersionAtLeast(6, 3); }

// A key of a chosen record: neither empty nor 0.
bool chosen(const QVariant& key) { return !modUtil::IsBlank(Vb::Variant(key)) && key.toLongLong() != 0; }

// The first value of the first row of sql; Null when there is none.
QVariant firstValue(const QString& sql) {
  // Used for the COUNT(*) of offer lines in askBeforeSaving, where an empty result becomes Null
  // and so counts as 0 lines.
  const auto table = MainDatabase()->Select(sql);
  if (table.rows.empty() || table.rows.front().empty()) return QVariant();
  return table.rows.front().front();
}

}  // namespace

Tilbud::Tilbud(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Tilbud>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("Tilbud"));
  // Each combo gets a list query for its drop-down and a lookup query filtered on prm for a single
  // value.
  ui->dcbStatus->setListsql(QStringLiteral(
      "select  t_status_nummer as valuefield, t_status_tekst as displayfield from tstatus order by t_status_kode"));
  ui->dcbStatus->setLookupsql(QStringLiteral(
      "select  t_status_nummer as valuefield, t_status_tekst as displayfield from tstatus where (t_status_nummer = "
      "prm)"));
  ui->dcbDistrict->setListsql(
      QStringLiteral("select distrikt_nummer AS ValueField, distrikt_tekst AS DisplayField from distrikter order by "
                     "distrikter.distrikt_tekst"));
  ui->dcbDistrict->setLookupsql(
      QStringLiteral("select distrikt_nummer AS ValueField, distrikt_tekst AS DisplayField from distrikter where "
                     "(distrikt_nummer = prm)"));
  ui->dcbCategory->setListsql(QStringLiteral(
      "select tk_nummer AS ValueField, tk_tekst AS DisplayField from tilbudskategori order by tk_tekst"));
  ui->dcbCategory->setLookupsql(QStringLiteral(
      "select tk_nummer AS ValueField, tk_tekst AS DisplayField from tilbudskategori where (tk_nummer = prm)"));
  // Combo dcbSelect_i reads table selectTables[i] with column select(i+1)id; for example i = 1
  // gives select2id from Offer_Select2nd.
  const char* const selectTables[] = {"Offer_Select1st", "Offer_Select2nd", "Offer_Select3rd"};
  for (int i = 0; i < 3; ++i) {
    auto* combo = findChild<nvtBasicCombo*>(QStringLiteral("dcbSelect_%1").arg(i));
    const QString table = QLatin1String(selectTables[i]);
    combo->setListsql(QStringLiteral("select select%1id as valuefield, Text as displayfield from %2 order by text")
                          .arg(i + 1)
                          .arg(table));
    combo->setLookupsql(
        QStringLiteral("select select%1id as valuefield, Text as displayfield from %2 where (Select%1Id = prm)")
            .arg(i + 1)
            .arg(table));
  }
  // Number and creation date are filled only by code: presetOwnerFields proposes them and
  // SaveOffer reserves the number.
  ui->txtNumber->SetLocked(true);
  ui->dteCreated->SetLocked(true);
  ui->Data1->BindFormControls(this);
  // ValidationKey is given to the standard events as the validator, and the title label supplies
  // the name of the record.
  modStdDataCtl::WireStandardEvents(
      ui->Data1, this, [this] { return ValidationKey(); }, [this] { return ui->lblTitle->text(); });
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { repositioned(); });

  // A single-shot timer restarted by every trigger, so several triggers within 300 ms lead to one
  // tab read.
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(300);
  tim_->setSingleShot(true);

  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { SaveOffer(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  // A new offer gets the customer of the offer shown now as its default.
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { DisplayAddNew(Vb::Variant(ui->dcbCustomer->Value())); });
  connect(ui->cmdSearch, &QPushButton::clicked, this,
          [] { ResumeNext([] { modFormUtil::GotoForm(QStringLiteral("Tilbuds")); }); });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->cmdContact, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("Tilbud.cmdContact"),
               [this] { Areas::Customers().ShowCustomerCard(Vb::Variant(ui->dcbCustomer->Value())); });
  });
  connect(ui->cmdStamp, &QPushButton::clicked, this, [this] { modCommonTypes::InsertNoteStamp(ui->txtNotes); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this, [this](bool byUser) { customerChanged(byUser); });
  connect(ui->SSIndexTab1, &QTabWidget::currentChanged, this, [this] { tim_->start(); });
  // Only digits and Backspace go into the probability.
  connect(ui->txtProbability, &nvtTextBox::KeyPress, this, [](int& key) {
    if (key == 8 || (key >= '0' && key <= '9')) return;
    key = 0;
  });
  // The pages get this form and its ui by reference, so they must be built after setupUi and
  // before anything reads a tab.
  lines_ = new OfferLinesPage(this, *this, *ui);
  partners_ = new OfferPartnersPage(this, *this, *ui);
  activities_ = new OfferActivitiesPage(this, *this, *ui);
  history_ = new OfferHistoryPage(this, *this, *ui);
  documents_ = new OfferDocumentsPage(this, *this, *ui);
  statusHistory_ = new OfferStatusHistoryPage(this, *this, *ui);
  // Connected only once the pages exist, because TimerTick reaches them through lines_ and
  // gridPage.
  connect(tim_, &QTimer::timeout, this, [this] { TimerTick(); });
  modCommonTypes::InstallDefaultButtons(this);
  // Runs before loaded_ is set, so DataUpdated starts no timer while the form is loading.
  load();
  // The activities and documents of the offer's customer may be the offer's own.
  Changes::Follow(this, {Changes::Record::Activity, Changes::Record::Document}, [this](const Changes::Change& c) {
    // A change with no customer, or one for the customer shown, may concern this offer, so the tab
    // is read again.
    if (c.customer.IsNone() || c.customer == CustomerNo(Vb::Variant(ui->dcbCustomer->Value())))
      DataUpdated(Vb::Variant::null());
  });
}

Tilbud::~Tilbud() = default;

Controls::DataControl* Tilbud::dataControl() const { return ui->Data1; }

void Tilbud::load() {
  NvtLib::WorkScope work(QStringLiteral("Tilbud.Load"));
  // Each step is passed to ResumeNext on its own under the Tilbud.Form_Load label.
  auto step = [](const std::function<void()>& f) { ResumeNext(QStringLiteral("Tilbud.Form_Load"), f); };
  step([this] { modStdDataCtl::UnbindDataControl(ui->Data1); });
  step([this] {
    // On databases before 6.3 these controls have no fields, so they are cut off from the data
    // control.
    if (from63()) return;
    for (const char* name : {"dcbUser_0", "dcbUser_1", "dcbUser_2", "dcbSelect_0", "dcbSelect_1", "dcbSelect_2",
                             "dteDate_0", "dteDate_1", "dteDate_2", "dteDate_3", "txtReference"})
      modStdDataCtl::DisconnectControl(findChild<QWidget*>(QLatin1String(name)));
  });
  step([this] {
    modPersistenceUtil::RestoreFormPosition(this);
    modTranslateUtil::TranslateForm(this);
  });
  // The WHERE (1=2) opens the row query with no rows, so the form starts empty until an offer is
  // displayed.
  step([this] { modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, rowQuery() + QStringLiteral(" WHERE (1=2)")); });
  step([this] {
    QTabWidget* tabs = ui->SSIndexTab1;
    // The activities switch hides both the Activities and the History tab.
    const bool activities = !modConfig::GetConfigSwitch(tcfgDisableActivites);
    tabs->setTabVisible(OfferTab::Activities, activities);
    tabs->setTabVisible(OfferTab::History, activities);
    tabs->setTabVisible(OfferTab::Documents, !modConfig::GetConfigSwitch(tcfgDisableDocuments));
    tabs->setTabVisible(OfferTab::Optional, from63() && !modConfig::GetConfigSwitch(tcfgDisableOfferOptional));
    tabs->setTabVisible(OfferTab::Status, from63());
    ui->txtReference->setVisible(from63());
    ui->lblReference->setVisible(from63());
  });
  step([this] { lines_->SetUpTotalsCurrency(); });
  // Set last: DataUpdated only starts the timer after this, and closeEvent clears it again.
  loaded_ = true;
}

bool Tilbud::adding() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsAdding; }
bool Tilbud::editing() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsEditing; }

// ---- the protocol ----

void Tilbud::DisplayAddNew(const Vb::Variant& Customer) {
  NvtLib::WorkScope work(QStringLiteral("Tilbud DisplayddNew"));
  StdRecordForm::DisplayAddNew(Customer);
}

// Fills the owner fields of a new record. The number is only proposed here; SaveOffer reserves the
// real one.
void Tilbud::presetOwnerFields(const Vb::Variant& Customer) {
  const SessionState& session = Session();
  const auto number = OfferNumbers::Proposed(session.CurrentUserId, session.CurrentUserNo);
  // Without a proposed number the add is cancelled at once and the buttons return to browsing.
  if (!number) {
    // No number can be given: no new offer either.
    modStdDataCtl::Std_Data_Cancel(ui->Data1);
    modTranslateUtil::ShowTextMessage(QStringLiteral("Offers.NoNumber"), Desktop::MsgBox::Critical);
    updateButtons();
    return;
  }
  ResumeNext([this] { ui->dteCreated->SetValue(Desktop::appClock().now().date()); });
  ResumeNext([&] { ui->txtNumber->SetValue(*number); });
  ResumeNext([&] {
    ui->dcbCreatedBy->SetValue(session.CurrentUserNo);
    ui->dcbFollowUp->SetValue(session.CurrentUserNo);
  });
  ui->dteOfferDate->raise();
  // A blank customer leaves the combo empty for the user to choose.
  if (!modUtil::IsBlank(Customer)) ResumeNext([&] { ui->dcbCustomer->SetValue(Customer.toQVariant()); });
  updateButtons();
  ui->txtName->setFocus();
}

// A displayed set counts as a move to its current record.
void Tilbud::afterDisplaySet() { repositioned(); }

void Tilbud::DataUpdated(const Vb::Variant&) {
  if (loaded_) tim_->start();
}

// ---- moves ----

void Tilbud::repositioned() {
  // byUser is false here, so a move keeps the stored contact even when it is not in the new
  // customer's list.
  tim_->start();
  customerChanged(false);
  updateButtons();
}

void Tilbud::updateButtons() {
  // New and Search stay disabled while a record is being edited or added.
  const bool busy = editing() || adding();
  ui->cmdNew->setEnabled(!busy);
  ui->cmdSearch->setEnabled(!busy);
  // What belongs to an offer can be added once the offer is stored.
  // From the last tab to the first, so that the first stays in front while all are disabled.
  for (int i = ui->SSIndexTab1->count() - 1; i >= 0; --i) ui->SSIndexTab1->setTabEnabled(i, !adding());
}

// Limits the contact combo to the customer and shows the customer's number. When the user picks
// another customer whose contacts do not include the current one, the contact is cleared.
void Tilbud::customerChanged(bool byUser) {
  const QVariant customer = ui->dcbCustomer->Value();
  const bool isChosen = chosen(customer);
  ResumeNext([&] { ui->dcbContact->SetCustomer(customer); });
  ResumeNext([&] {
    const Vb::Variant number = isChosen ? modCommonTypes::CustomerNumberOfRecord(Vb::Variant(customer)) : Vb::Variant();
    ui->txtCustomerNumber->SetText(modUtil::IsBlank(number) ? QString() : number.toString());
  });
  // Contact is cleared only on a user change, either because no customer is chosen or because the
  // contact does not belong to the new one.
  if (byUser && (!isChosen || !ui->dcbContact->ValueInList())) ui->dcbContact->SetValue(QVariant());
  ui->cmdContact->setEnabled(isChosen);
}

void Tilbud::LookupOfferCustomer() {
  // An empty box clears both the customer and the number. An unknown number clears only the text
  // and keeps the customer that was chosen.
  const QString typed = ui->txtCustomerNumber->Text().trimmed();
  if (typed.isEmpty()) {
    ui->dcbCustomer->SetValue(QVariant());
    ui->txtCustomerNumber->SetText(QString());
    return;
  }
  Vb::Variant customer;
  ResumeNext(QStringLiteral("Tilbud.LookupOfferCustomer"),
             [&] { customer = modCommonTypes::RecordOfCustomerNumber(typed); });
  if (modUtil::IsBlank(customer)) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.112"), Desktop::MsgBox::Critical);
    ui->txtCustomerNumber->SetText(QString());
    return;
  }
  ui->dcbCustomer->SetValue(customer.toQVariant());
  // Runs with byUser true, so a contact of the previous customer is cleared.
  customerChanged(true);
}

// ---- validation ----

std::optional<int> Tilbud::typedProbability() const {
  bool ok = false;
  // Trimmed text goes through toInt, so "50" gives 50, while "" or "5a" gives no value.
  const int value = ui->txtProbability->Text().trimmed().toInt(&ok);
  if (!ok) return std::nullopt;
  return value;
}

namespace {

// The checks of the header, in order.
struct Check {
  // Text key of the message shown when this check fails.
  const char* key;
  // Object name of the control that gets focus.
  const char* field;
  // Message box style; only the probability check uses OKOnly.
  int buttons;
};
// ValidationKey refers to these entries by index, so reordering them changes which message each
// test shows.
constexpr Check kChecks[] = {
    {"Text.51", "dteCreated", Desktop::MsgBox::Critical},    {"Text.10", "dcbCustomer", Desktop::MsgBox::Critical},
    {"Text.199", "dcbCreatedBy", Desktop::MsgBox::Critical}, {"Text.200", "dcbFollowUp", Desktop::MsgBox::Critical},
    {"Text.201", "dcbStatus", Desktop::MsgBox::Critical},    {"Text.202", "dcbDistrict", Desktop::MsgBox::Critical},
    {"text.85", "txtProbability", Desktop::MsgBox::OKOnly},
};

}  // namespace

// Returns the key of the first failing check, or an empty string when all pass. The creator,
// follow-up and status are checked by display text and the others by value. Probability must parse
// and lie in 0..100 inclusive, so "100" passes and "101" or "" fails.
QString Tilbud::ValidationKey() const {
  const auto failed = [](int i) { return QString::fromLatin1(kChecks[i].key); };
  if (modUtil::IsBlank(Vb::Variant(ui->dteCreated->Value()))) return failed(0);
  if (modUtil::IsBlank(Vb::Variant(ui->dcbCustomer->Value()))) return failed(1);
  if (ui->dcbCreatedBy->DisplayText().isEmpty()) return failed(2);
  if (ui->dcbFollowUp->DisplayText().isEmpty()) return failed(3);
  if (ui->dcbStatus->DisplayText().isEmpty()) return failed(4);
  if (modUtil::IsBlank(Vb::Variant(ui->dcbDistrict->Value()))) return failed(5);
  const auto probability = typedProbability();
  if (!probability || *probability < 0 || *probability > 100) return failed(6);
  return QString();
}

// Shows the message of the failed check and moves focus to its field.
bool Tilbud::ValidateOffer() {
  const QString key = ValidationKey();
  if (key.isEmpty()) return true;
  for (const Check& check : kChecks) {
    if (key != QLatin1String(check.key)) continue;
    modTranslateUtil::ShowTextMessage(key, check.buttons);
    if (auto* field = findChild<QWidget*>(QLatin1String(check.field))) field->setFocus();
  }
  return false;
}

// ---- saving ----

bool Tilbud::AddToStatusHistory(const Vb::Variant& OfferId, const QString& Comment, const QString& StatusChangedFrom,
                                const QString& StatusChangedTo) {
  try {
    // The 1=2 condition opens an empty recordset only to add one row.
    auto rs = modNvtDbFuncs::nvtOpenRs(QStringLiteral("select * from Offer_StatusHistory where 1=2"));
    rs->AddNew();
    rs->Fields(QStringLiteral("OfferId")).SetValue(OfferId.toQVariant());
    rs->Fields(QStringLiteral("User")).SetValue(DatabaseContext::instance().CurrentUserNo());
    // The comment is cut to 255 characters.
    rs->Fields(QStringLiteral("Comment")).SetValue(Comment.left(255));
    rs->Fields(QStringLiteral("StatusChangedFrom")).SetValue(StatusChangedFrom);
    rs->Fields(QStringLiteral("StatusChangedTo")).SetValue(StatusChangedTo);
    rs->Fields(QStringLiteral("Date")).SetValue(Desktop::appClock().now());
    rs->Update();
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Tilbud.AddToStatusHistory: ") + OfferId.toString() +
                                  QStringLiteral(", ") + Comment + QStringLiteral(", ") + StatusChangedFrom +
                                  QStringLiteral(", ") + StatusChangedTo,
                              e);
    return false;
  }
}

// Recomputes every line of the offer at the given percentage and writes Calc_Amount as Null when
// CalcAmountAt gives no value. Each row is handled in its own ResumeNext.
void Tilbud::Updatepercantage(const Vb::Variant& OfferId, int percantage) {
  auto db = MainDatabase();
  const auto lines =
      db->Select(QStringLiteral("SELECT RecordId, [Number], Item_price, Discount FROM Offer_Lines WHERE ") +
                 modDBUtil::SqlIdCondition(QStringLiteral("Offer_no"), OfferId));
  for (const auto& row : lines.rows) {
    ResumeNext(QStringLiteral("Tilbud.Updatepercantage"), [&] {
      OfferLineCalc::LineInput line;
      line.number = OfferLineCalc::Input(row.at(1));
      line.price = OfferLineCalc::Input(row.at(2));
      line.discount = OfferLineCalc::Input(row.at(3));
      const auto weighted = OfferLineCalc::CalcAmountAt(line, percantage);
      db->Execute(QStringLiteral("UPDATE Offer_Lines SET Percantage = %1, Calc_Amount = %2 WHERE RecordId = %3")
                      .arg(percantage)
                      .arg(modDBUtil::SqlValue(weighted ? Vb::Variant(*weighted) : Vb::Variant::null(), Vb::vbDouble))
                      .arg(modDBUtil::SqlValue(Vb::Variant(row.at(0)), Vb::vbLong)));
    });
  }
}

bool Tilbud::askBeforeSaving(Answers& answers) {
  // A probability that does not parse counts as 0.
  answers.probability = typedProbability().value_or(0);
  // A new offer has no stored values to compare, so it is saved without questions.
  if (adding()) return true;
  const Vb::Variant id = RecordID();
  const auto stored = MainDatabase()->Select(QStringLiteral("SELECT t_Sandsynlighed, t_Status FROM Tilbud WHERE ") +
                                             modDBUtil::SqlIdCondition(QStringLiteral("t_recordnummer"), id));
  if (stored.rows.empty()) return true;
  const QVariant storedProbability = stored.rows.front().at(0);
  const QVariant storedStatus = stored.rows.front().at(1);
  // A stored Null always counts as a change. For example, stored 40 and typed 60 on an offer with
  // 3 lines asks whether to update the lines.
  const bool probabilityChanged = storedProbability.isNull() || storedProbability.toInt() != answers.probability;
  if (probabilityChanged && firstValue(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE ") +
                                       modDBUtil::SqlIdCondition(QStringLiteral("Offer_no"), id))
                                    .toLongLong() > 0) {
    const auto answer = Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("Text.ProbabilityChanged"),
                                  QStringLiteral("Probability has changed. Do you want to update offer lines with the "
                                                 "new probability?")),
        windowTitle(), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
    answers.applyProbability = answer == Desktop::MsgResult::Yes;
  }
  const QVariant status = ui->dcbStatus->Value();
  // The status question is asked only from 6.3 on and only when the status differs from the stored
  // one.
  if (!from63() || (!storedStatus.isNull() && storedStatus.toLongLong() == status.toLongLong())) return true;
  answers.newStatus = ui->dcbStatus->DisplayText();
  const auto withStatus = [&](const QString& key, const QString& defaultText) {
    return modTranslateUtil::GetText(key, defaultText).replace(QStringLiteral("%1"), answers.newStatus);
  };
  answers.comment = Desktop::Dialogs().inputBox(
      withStatus(QStringLiteral("offer.StatusChanged"), QStringLiteral("Status was changed to %1. Enter comment about "
                                                                       "change:")),
      modTranslateUtil::GetText(QStringLiteral("Offer.StatusChangedCaption"), QStringLiteral("Status changed")),
      withStatus(QStringLiteral("Offer.StatusChangedComment"), QStringLiteral("Status changed to %1.")));
  // No comment, no save.
  if (answers.comment.isEmpty()) return false;
  // A stored Null status has no old text, so oldStatus stays empty.
  if (storedStatus.isNull()) return true;
  const auto old = MainDatabase()->Select(QStringLiteral("select t_status_tekst from tstatus where t_status_nummer=") +
                                          modDBUtil::SqlValue(Vb::Variant(storedStatus), Vb::vbLong));
  // A stored status missing from tstatus stops the save with an error.
  if (old.rows.empty()) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.203"), Desktop::MsgBox::Critical);
    return false;
  }
  answers.oldStatus = old.rows.front().at(0).toString();
  return true;
}

void Tilbud::writeCopies() {
  // Copies the user's offer group and display texts, each cut to 50 characters, into the val
  // fields before the record is saved.
  ui->valGroup->SetValue(static_cast<int>(Session().UserOfferGroup));
  ui->valStatusText->SetValue(ui->dcbStatus->DisplayText().left(50));
  ui->valCustomerText->SetValue(ui->dcbCustomer->DisplayText().left(50));
  ui->valContactText->SetValue(ui->dcbContact->DisplayText().left(50));
}

bool Tilbud::SaveOffer() {
  QWidget* focus = focusWidget();
  // Enter in the customer number box looks up the customer instead of saving.
  if (focus && (focus == ui->txtCustomerNumber || ui->txtCustomerNumber->isAncestorOf(focus))) {
    LookupOfferCustomer();
    return false;
  }
  // Enter in the line grid belongs to the grid: on the item number it searches the item.
  if (lines_->TakeEnter(focus)) return false;
  if (modCommonTypes::HandleEnterKey(focus)) return false;
  if (!ValidateOffer()) return false;
  // Without an open database nothing can be saved.
  const std::shared_ptr<Jet::Database>& db = DatabaseContext::instance().Database();
  if (!db) return false;
  Answers answers;
  try {
    if (!askBeforeSaving(answers)) return false;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("tilbud.command3d4.click"), e);
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.203"), Desktop::MsgBox::Critical);
    return false;
  }
  writeCopies();

  // Taken before saving, since adding() no longer holds once the record is stored.
  const bool isNew = adding();
  const Vb::Variant id = RecordID();
  const SessionState& session = Session();
  const QVariant proposedNumber = ui->txtNumber->Value();
  bool saved = false;
  bool failed = false;
  // Loops while the user agrees to overwrite after a Conflict or Locked outcome.
  for (bool again = true; again;) {
    again = false;
    auto outcome = modStdDataCtl::SaveOutcome::Failed;
    try {
      // The number, the row, the lines and the history row are stored together or not at all.
      Jet::Transaction transaction(*db);
      // The reserved number replaces the proposed one inside the transaction.
      if (isNew) ui->txtNumber->SetValue(OfferNumbers::Reserve(session.CurrentUserId, session.CurrentUserNo));
      if (answers.applyProbability) Updatepercantage(id, answers.probability);
      if (!answers.comment.isEmpty() &&
          !AddToStatusHistory(id, answers.comment, answers.oldStatus, answers.newStatus)) {
        // A failed history row skips the save, and outcome stays Failed, so no retry follows.
        failed = true;
      } else {
        outcome = modStdDataCtl::Std_Data_TrySave(ui->Data1);
        if (outcome == modStdDataCtl::SaveOutcome::Saved) {
          transaction.Commit();
          saved = true;
        }
      }
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(QStringLiteral("tilbud.command3d4.click"), e);
      outcome = modStdDataCtl::SaveOutcome::Failed;
      failed = true;
    }
    // Nothing was stored: the new offer shows the proposed number again.
    if (!saved && isNew && adding()) ui->txtNumber->SetValue(proposedNumber);
    if (outcome == modStdDataCtl::SaveOutcome::Conflict || outcome == modStdDataCtl::SaveOutcome::Locked)
      again = modStdDataCtl::Std_Data_AskOverwrite(ui->Data1, outcome);
  }
  // The not-saved message appears only for a failed history row or an exception. A declined
  // overwrite stops without a message.
  if (!saved) {
    if (failed) modTranslateUtil::ShowTextMessage(QStringLiteral("Offers.NotSaved"), Desktop::MsgBox::Critical);
    return false;
  }
  updateButtons();
  // Tells other windows that this offer of this customer changed.
  ResumeNext([this] {
    Changes::Announce(Changes::Record::Offer, OfferNo(RecordID()).Number(),
                      CustomerNo(Vb::Variant(ui->dcbCustomer->Value())));
  });
  return true;
}

void Tilbud::Cancel() {
  // Escape is first offered to the focused control, which may handle it itself.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  ResumeNext(QStringLiteral("Tilbud.cmdCancel"), [this] { modStdDataCtl::Std_Data_Cancel(ui->Data1); });
  modFormUtil::UnloadForm(this);
}

// ---- events ----

void Tilbud::keyPressEvent(QKeyEvent* event) {
  // Navigation keys move Data1 and go no further.
  if (modStdDataCtl::DataNavigateKey(ui->Data1, event)) return;
  QWidget::keyPressEvent(event);
}

void Tilbud::closeEvent(QCloseEvent* event) {
  // A line being typed is stored as when the user leaves the grid.
  if (!lines_->StoreTypedLine()) {
    event->ignore();
    return;
  }
  if (!ui->Data1->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this); });
  // Later DataUpdated calls no longer start the timer.
  loaded_ = false;
  QWidget::closeEvent(event);
}

// ---- the tabs ----

Vb::Variant Tilbud::shownOffer() const { return adding() ? Vb::Variant::null() : RecordID(); }

// Reads the field of Data1's current record.
QVariant Tilbud::offerField(const QString& name) const { return ui->Data1->Recordset()->Fields(name).Value(); }

QVariant Tilbud::offerCustomer() const { return ui->dcbCustomer->Value(); }

QVariant Tilbud::offerFollowUpUser() const { return ui->dcbFollowUp->Value(); }

// Built as title ": " number label, the number, ", " customer " - " and the current tab's text.
QString Tilbud::exportTitle() const {
  return ui->lblTitle->text() + QStringLiteral(": ") + ui->lblNumber->text() + u' ' + ui->txtNumber->Text() +
         QStringLiteral(", ") + ui->dcbCustomer->DisplayText() + QStringLiteral(" - ") +
         ui->SSIndexTab1->tabText(ui->SSIndexTab1->currentIndex());
}

void Tilbud::tabRead(int tab, const QString& sql) {
  // The lines tab passes an empty SQL string.
  if (tabReadHook_) tabReadHook_(tab, sql);
}

OfferGridPage* Tilbud::gridPage(int tab) const {
  // documents_ is cast so the list has one element type. The lines tab has no grid page and gets
  // nullptr.
  for (OfferGridPage* page :
       {partners_, activities_, history_, static_cast<OfferGridPage*>(documents_), statusHistory_})
    if (page->tab() == tab) return page;
  return nullptr;
}

void Tilbud::SumOfferlinesCurrency() { lines_->SumOfferlinesCurrency(); }
OfferLines::Totals Tilbud::SumOfferlines() { return lines_->SumOfferlines(); }
void Tilbud::LoadLines() { lines_->LoadLines(); }
void Tilbud::NewOfferDocument(bool attach) { documents_->NewOfferDocument(attach); }

void Tilbud::TabRowClick(int tab, const QString& field) {
  if (OfferGridPage* page = gridPage(tab)) page->RowClick(field);
}

void Tilbud::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Called on every show; wireActivation connects only once.
  wireActivation();
}

void Tilbud::wireActivation() {
  if (activationWired_) return;
  auto* frame = qobject_cast<QMdiSubWindow*>(modFormUtil::OuterWindow(this));
  // Outside an MDI area nothing is connected, and the next show tries again.
  if (!frame || !frame->mdiArea()) return;
  activationWired_ = true;
  connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
    // Activating this window again rereads the activities tab and any tab after it.
    if (active == frame && ui->SSIndexTab1->currentIndex() >= TabActivities) tim_->start();
  });
}

bool Tilbud::TimerActive() const { return tim_->isActive(); }

// Stopped first because TimerTick is public and may run while the timer is still pending.
void Tilbud::TimerTick() {
  tim_->stop();
  const int tab = ui->SSIndexTab1->currentIndex();
  // The lines tab reports an empty SQL to the hook and loads the lines through lines_; every other
  // tab goes to its grid page.
  if (tab == TabLines) {
    tabRead(tab, QString());
    ResumeNext([this] { LoadLines(); });
    return;
  }
  readTab(tab);
}

void Tilbud::readTab(int tab) {
  // Tabs without a grid page, such as the lines tab, are not read here.
  if (OfferGridPage* page = gridPage(tab)) page->Read();
}
