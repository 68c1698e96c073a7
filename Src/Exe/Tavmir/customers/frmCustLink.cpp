/*
 * Window of the link editor. It binds the caller's link set to the data control ui->dat and offers
 * two sides of customer, contact and type boxes, with cmd_0 to cmd_3 as Cancel, Ok, New and
 * Delete. DisplaySet sets up the type's queries when the link type differs from the last one,
 * connects or hides the right side, binds the set and locks everything when the set cannot be
 * updated. Changes in the boxes put the row into edit mode (markEdited). Both Ok and the data
 * control's Validate run ValidateCustomerLink. After a save or delete, refreshCallers rebinds the
 * grids of other windows holding the same set, and buttonStates recomputes the buttons after each
 * step.
 */
#include "frmCustLink.h"

#include "DataControl.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "WorkStatus.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmCustLink.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {

// The link types.
constexpr int kCustomerLink = 0;
// Any Linktype other than 0 or 1 makes ValidateCustomerLink return false without a message.
constexpr int kOfferLink = 1;

// Order matches the i loop in DisplaySet: customer box, contact box, type box of the right side.
const char* const kRightFields[] = {"Customer", "Contact", "LinkType"};

bool blank(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)); }

// A label's caption without its accelerator and colon, for a message.
QString labelText(const QLabel* label) {
  // For example "&Customer:" becomes "Customer".
  QString text = label->text();
  text.remove(u'&');
  if (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

void beep() {
  // A failing beep is swallowed, so the invalid-entry handler still sets cancel.
  try {
    Desktop::Dialogs().beep();
  } catch (...) {
  }
}

}  // namespace

frmCustLink::frmCustLink(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCustLink>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmCustLink"));
  // The data control starts unbound; DisplaySet binds it to the caller's set.
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(ui->dat); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ui->dat->BindFormControls(this);

  connect(ui->cmd_0, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) Cancel();
  });
  connect(ui->cmd_1, &QPushButton::clicked, this, [this] { Ok(); });
  connect(ui->cmd_2, &QPushButton::clicked, this, [this] { New(); });
  connect(ui->cmd_3, &QPushButton::clicked, this, [this] { Delete(); });

  connect(ui->dat, &Controls::DataControl::Reposition, this, [this] { buttonStates(); });
  connect(ui->dat, &Controls::DataControl::Error, this,
          [this](int e, int& r) { modStdDataCtl::Std_Data_Error(ui->dat, e, r); });
  // The standard handler decides first; when it would save, an incomplete link turns the save into
  // a cancel of the action.
  connect(ui->dat, &Controls::DataControl::Validate, this, [this](int& action, bool& save) {
    modStdDataCtl::Std_Data_Validate_Handler(ui->dat, action, save);
    if (save && !ValidateCustomerLink()) {
      save = false;
      action = Controls::DataControl::vbDataActionCancel;
    }
  });

  for (int i = 0; i < 2; ++i) {
    // Only customer changes carry byUser, because they also re-filter and may clear the contact.
    connect(CustomerBox(i), &Controls::NvtControl::Change, this,
            [this, i](bool byUser) { customerChanged(i, byUser); });
    for (QWidget* box : {static_cast<QWidget*>(ContactBox(i)), static_cast<QWidget*>(TypeBox(i))})
      connect(static_cast<Controls::NvtControl*>(box), &Controls::NvtControl::Change, this,
              [this, box](bool) { markEdited(box); });
    for (Controls::PickerCombo* picker :
         {static_cast<Controls::PickerCombo*>(CustomerBox(i)), static_cast<Controls::PickerCombo*>(ContactBox(i))})
      connect(picker, &Controls::PickerCombo::InvalidEntry, this, [picker](const QString&, bool& cancel) {
        picker->SetValue(QVariant());
        beep();
        cancel = true;
      });
    // The role may be left empty.
    TypeBox(i)->setAllownull(true);
  }
  ui->cmd_1->setDefault(true);
  ui->cmd_0->setProperty("Cancel", true);
  modCommonTypes::InstallDefaultButtons(this);
}

frmCustLink::~frmCustLink() = default;

Controls::DataControl* frmCustLink::Data() const { return ui->dat; }
nvtCustomerCombo* frmCustLink::CustomerBox(int i) const { return i == 0 ? ui->dcbCustomer_0 : ui->dcbCustomer_1; }
nvtContactCombo* frmCustLink::ContactBox(int i) const { return i == 0 ? ui->dcbContact_0 : ui->dcbContact_1; }
nvtBasicCombo* frmCustLink::TypeBox(int i) const { return i == 0 ? ui->dcbType_0 : ui->dcbType_1; }
QPushButton* frmCustLink::Button(int i) const {
  switch (i) {
    case 0:
      return ui->cmd_0;
    case 1:
      return ui->cmd_1;
    case 2:
      return ui->cmd_2;
    default:
      return ui->cmd_3;
  }
}

// Adding also counts as editing, so Ok is enabled for a new row.
bool frmCustLink::adding() const { return modStdDataCtl::DataState(ui->dat->Recordset()) == modStdDataCtl::dsAdding; }
bool frmCustLink::editing() const {
  const auto state = modStdDataCtl::DataState(ui->dat->Recordset());
  return state == modStdDataCtl::dsEditing || state == modStdDataCtl::dsAdding;
}

// ---- opening ----------------------------------------------------------------------------------

void frmCustLink::setUpForType() {
  // The queries of the left code box and the lock of the left customer box follow
  // the link type each time the window is opened with another one.
  if (setUpType_ == linkType_) return;
  // setUpType_ starts at -1, so the first DisplaySet always sets up the queries.
  setUpType_ = linkType_;
  // Offer type: only the left type box gets the offer link types and the left customer is open;
  // the right side is hidden by DisplaySet.
  if (linkType_ == kOfferLink) {
    CustomerBox(0)->SetLocked(false);
    TypeBox(0)->setListsql(
        QStringLiteral("SELECT Number AS ValueField, Type AS DisplayField FROM Cust_Offer_Link_Types ORDER BY Type"));
    TypeBox(0)->setLookupsql(QStringLiteral(
        "SELECT Number AS ValueField, Type AS DisplayField FROM Cust_Offer_Link_Types WHERE Number = prm"));
    return;
  }
  // Customer type: the left customer is the shown one and is locked; both type boxes list customer
  // link types.
  CustomerBox(0)->SetLocked(true);
  for (int i = 0; i < 2; ++i) {
    TypeBox(i)->setListsql(
        QStringLiteral("SELECT LinkType AS ValueField, Name AS DisplayField FROM Cust_Cust_Link_Types ORDER BY Name"));
    TypeBox(i)->setLookupsql(QStringLiteral(
        "SELECT LinkType AS ValueField, Name AS DisplayField FROM Cust_Cust_Link_Types WHERE LinkType = prm"));
  }
}

void frmCustLink::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, const QVariant& OwnerID, int Linktype) {
  NvtLib::WorkScope work(QStringLiteral("frmCustLink.DisplaySet"));
  linkType_ = Linktype;
  ownerId_ = OwnerID;
  ResumeNext([this] { setUpForType(); });
  // The right side first, so the set's row fills only the boxes of this link type.
  const bool customers = linkType_ == kCustomerLink;
  for (int i = 0; i < 3; ++i) {
    QWidget* box = i == 0   ? static_cast<QWidget*>(CustomerBox(1))
                   : i == 1 ? static_cast<QWidget*>(ContactBox(1))
                            : static_cast<QWidget*>(TypeBox(1));
    // The right side is unused for type 1, so its boxes are hidden and disconnected instead of
    // being bound to kRightFields.
    box->setVisible(customers);
    ResumeNext([&] {
      if (customers)
        modStdDataCtl::Std_Data_Connect_Control(box, QString::fromLatin1(kRightFields[i]), ui->dat);
      else
        modStdDataCtl::DisconnectControl(box);
    });
  }
  for (QLabel* label : {ui->lblCustomer_1, ui->lblContact_1, ui->lblType_1}) label->setVisible(customers);
  // Kept so that refreshCallers can find grids showing this same set object.
  set_ = CurrentSet;
  ResumeNext([&] { modDBUtil::BindDataControl(ui->dat, CurrentSet); });
  bool updatable = false;
  ResumeNext([&] { updatable = CurrentSet && CurrentSet->Updatable(); });
  // Buttons 1 to 3 are Ok, New and Delete; Cancel (0) stays visible for a read-only set.
  for (int i = 1; i <= 3; ++i) Button(i)->setVisible(updatable);
  // A set that is only shown is not typed in either.
  for (int i = 0; i < 2; ++i) {
    // Updatable type 0 locks only the left customer; updatable type 1 locks none; a read-only set
    // locks every box.
    CustomerBox(i)->SetLocked(!updatable || (customers && i == 0));
    ContactBox(i)->SetLocked(!updatable);
    TypeBox(i)->SetLocked(!updatable);
  }
  if (customers)
    showTitle(QStringLiteral("Caption.customer customer links"), QStringLiteral("Customer customer links"));
  else
    showTitle(QStringLiteral("Caption.Partner tilknytning:"), QStringLiteral("Partner link:"));
  buttonStates();
  ResumeNext([this] { modFormUtil::GotoForm(this); });
}

void frmCustLink::DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet, const QVariant& OwnerID, int Linktype) {
  DisplaySet(CurrentSet, OwnerID, Linktype);
  bool updatable = false;
  ResumeNext([&] { updatable = CurrentSet && CurrentSet->Updatable(); });
  // New only when the set can take rows; focus goes to the right customer for type 0 and the left
  // one for type 1.
  if (updatable) New();
  CustomerBox(linkType_ == kCustomerLink ? 1 : 0)->setFocus();
}

void frmCustLink::showTitle(const QString& key, const QString& text) {
  ui->lblTitle->setText(modTranslateUtil::GetText(key, text));
  ResumeNext(
      [this] { modStdDataCtl::SetFormCaptionWithPosition(ui->dat, ui->lblTitle->text(), Vb::Variant(QString())); });
}

// ---- the buttons ------------------------------------------------------------------------------

void frmCustLink::New() {
  if (!ui->dat->Recordset()) return;
  if (!modStdDataCtl::Std_Data_AddNew(ui->dat)) return;
  // Pending events run after AddNew, before the owner value and focus are set on the new row.
  QCoreApplication::processEvents();
  if (linkType_ == kCustomerLink) {
    // The shown customer is the left side before anything is typed.
    CustomerBox(0)->SetValue(ownerId_);
    CustomerBox(1)->setFocus();
  } else {
    // The new partner row belongs to the offer it was made for.
    ResumeNext(QStringLiteral("frmCustLink.New"), [this] {
      const auto rs = ui->dat->Recordset();
      // Offer_no is written only when the set has that column.
      if (rs->fieldIndex(QStringLiteral("Offer_no")) >= 0) rs->Fields(QStringLiteral("Offer_no")).SetValue(ownerId_);
    });
    CustomerBox(0)->setFocus();
  }
  buttonStates();
}

bool frmCustLink::Ok() {
  // An Enter meant for an open drop-down is consumed and nothing is saved.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return false;
  if (!ValidateCustomerLink()) return false;
  const bool saved = modStdDataCtl::Std_Data_Save(ui->dat);
  // Other windows are rebound only after a successful save.
  if (saved) refreshCallers();
  buttonStates();
  return saved;
}

void frmCustLink::Delete() {
  const auto rs = ui->dat->Recordset();
  // Deleting needs a current row.
  if (!rs || rs->BOF() || rs->EOF()) return;
  const auto answer = Desktop::Dialogs().messageBox(
      modTranslateUtil::GetText(QStringLiteral("CustLink.AskDelete"), QStringLiteral("Delete this link?")),
      QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
  if (answer != Desktop::MsgResult::Yes) return;
  if (modStdDataCtl::Std_Data_Delete(ui->dat)) refreshCallers();
  buttonStates();
}

void frmCustLink::Cancel() {
  // Cancel hides the window; a hide sends no close event, so closeEvent's Leave and position
  // saving do not run here.
  ResumeNext([this] { modStdDataCtl::Std_Data_Cancel(ui->dat); });
  // The caller's set stays open: only this window lets go of it.
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(ui->dat); });
  set_.reset();
  ownerId_ = QVariant();
  ResumeNext([this] { modFormUtil::OuterWindow(this)->hide(); });
}

bool frmCustLink::ValidateCustomerLink() {
  auto missing = [this](int i) {
    modTranslateUtil::ShowTextMessageArg(
        QStringLiteral("CustLink.FieldEmpty"), QStringLiteral("The field '%1' may not be left empty."),
        labelText(i == 0 ? ui->lblCustomer_0 : ui->lblCustomer_1), Desktop::MsgBox::Exclamation);
    CustomerBox(i)->setFocus();
    return false;
  };
  // The left customer is checked first; type 1 needs nothing more.
  if (blank(CustomerBox(0)->Value())) return missing(0);
  if (linkType_ == kOfferLink) return true;
  if (linkType_ != kCustomerLink) return false;
  if (blank(CustomerBox(1)->Value())) return missing(1);
  return true;
}

// ---- editing ----------------------------------------------------------------------------------

void frmCustLink::customerChanged(int i, bool byUser) {
  nvtCustomerCombo* customer = CustomerBox(i);
  nvtContactCombo* contact = ContactBox(i);
  // The shown customer stays the left side of a customer link.
  if (linkType_ == kCustomerLink && i == 0) customer->SetLocked(!(blank(customer->Value()) && customer->DataChanged()));
  // The contact list follows every customer change, including ones made by code.
  ResumeNext([&] { contact->SetCustomer(customer->Value()); });
  if (byUser) {
    ResumeNext([&] {
      // On a user change the contact is cleared when the customer is blank or the old contact is
      // not in the new customer's list.
      if (blank(customer->Value()) || !contact->ValueInList()) contact->SetValue(QVariant());
    });
    markEdited(customer);
  }
}

void frmCustLink::markEdited(QWidget* box) {
  const auto rs = ui->dat->Recordset();
  ResumeNext([&] {
    // Edit is started only for a changed box on a row with no edit in progress; a row already
    // being added or edited has an EditMode other than dbEditNone and is left alone.
    if (rs && box->property("DataChanged").toBool() && rs->EditMode() == Jet::dbEditNone && !rs->BOF() && !rs->EOF())
      rs->Edit();
  });
  buttonStates();
}

void frmCustLink::buttonStates() {
  ResumeNext(
      [this] { modStdDataCtl::SetFormCaptionWithPosition(ui->dat, ui->lblTitle->text(), Vb::Variant(QString())); });
  const auto rs = ui->dat->Recordset();
  bool onRow = false;
  ResumeNext([&] { onRow = rs && !rs->BOF() && !rs->EOF(); });
  const bool changing = editing();
  // Ok only while changing, New only while not; Delete never while adding, and otherwise only on a
  // row or during an edit.
  ui->cmd_1->setEnabled(changing);
  ui->cmd_2->setEnabled(!changing);
  ui->cmd_3->setEnabled(!adding() && (onRow || changing));
}

void frmCustLink::refreshCallers() {
  if (!set_) return;
  for (QWidget* form : FormRegistry::LoadedForms()) {
    if (!form || form == this) continue;
    // Grids are matched by the identity of the shared recordset, so a grid on another set of the
    // same table is not rebound.
    for (nvtRecordGrid* grid : form->findChildren<nvtRecordGrid*>())
      if (grid->Recordset() == set_) ResumeNext([grid] { grid->ReBind(); });
  }
}

// ---- keys and closing -------------------------------------------------------------------------

void frmCustLink::keyPressEvent(QKeyEvent* event) {
  // Keys the data control uses for navigation do not reach the base handler.
  if (modStdDataCtl::DataNavigateKey(ui->dat, event)) return;
  QWidget::keyPressEvent(event);
}

void frmCustLink::closeEvent(QCloseEvent* event) {
  // When the data control refuses to leave, for example after a failed validation, the close is
  // ignored and the window stays open.
  if (ui->dat->Recordset() && !ui->dat->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(ui->dat); });
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this); });
  QWidget::closeEvent(event);
}
