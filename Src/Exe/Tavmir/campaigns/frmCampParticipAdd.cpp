/*
 * Runs the dialog that adds campaign participants, either for one customer (Display) or for rows
 * of a caller's recordset (DisplayFromSet). The dialog collects a campaign, an optional element
 * and a contact option. OkClick validates the input and converts the campaign key.
 * ExecuteCampAttach packs the dialog's state into a CampAttach::Request, runs it against the main
 * database, reports the counts and closes the dialog. mode_, option_, source_, selection_ and the
 * two field names are shared by every step, so each Display method sets mode_ before calling
 * SetContactOption, because the contact combo's visibility depends on both values.
 */
#include "frmCampParticipAdd.h"

#include "Changes.h"
#include "CustomersFace.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Translator.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modStdSql.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "ui_frmCampParticipAdd.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

// Form name passed to the instance counter: the constructor increments it and the destructor
// decrements it.
const QString kForm = QStringLiteral("frmCampParticipAdd");

// A value that modUtil::IsBlank treats as blank becomes a null QVariant, so the combo is cleared
// rather than given that value; any other value passes through unchanged.
QVariant keyOrNull(const QVariant& v) { return modUtil::IsBlank(Vb::Variant(v)) ? QVariant() : v; }

// Information box with only an Ok button, titled with the application's display name; it carries
// both validation problems and result counts.
void tell(const QString& text) {
  Desktop::Dialogs().messageBox(text, QApplication::applicationDisplayName(), Desktop::MsgButtons::Ok,
                                Desktop::MsgIcon::Information);
}

}  // namespace

// Sets up the combos' queries and signals once; the form can then be shown again through either
// Display method.
frmCampParticipAdd::frmCampParticipAdd(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmCampParticipAdd>()) {
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  // Offers only campaigns with no end date or an end date of today or later, newest start first,
  // and shows the date range as a second column.
  ui->cboCamp->setListsql(
      QStringLiteral("SELECT [Camp] AS ValueField, [Name] AS DisplayField, (' ' & [Start] & ' .. ' & [End]) AS "
                     "DisplayField2 From [Camps] Where ([End] Is Null) Or ([End] >= DateValue(Now())) ORDER BY "
                     "[Start] DESC , [End] DESC"));
  ui->cboCamp->setLookupsql(
      QStringLiteral("SELECT Camp AS ValueField, Name AS DisplayField FROM Camps WHERE Camp = prm"));
  ui->cboElm->setLookupsql(
      QStringLiteral("SELECT CampElm AS ValueField, Name AS DisplayField FROM CampElms WHERE CampElm = prm"));
  // The condition (1=2) selects no rows, so the element list stays empty until campaignChanged
  // supplies the chosen campaign's elements.
  ui->cboElm->setListsql(
      QStringLiteral("SELECT CampElm AS ValueField, Name AS DisplayField FROM CampElms WHERE (1=2)"));

  connect(ui->cboCamp, &Controls::NvtControl::Change, this, [this](bool) { campaignChanged(); });
  connect(ui->cboCustomer, &Controls::NvtControl::Change, this, [this](bool) { customerChanged(); });
  connect(ui->cboElm, &Controls::NvtControl::Change, this, [this](bool) { updateOk(); });
  connect(ui->cboContact, &Controls::NvtControl::Change, this, [this](bool) { updateOk(); });
  // The three radio buttons map to options by index: 0 is a specific contact, 1 is a blank contact
  // and 2 is all contacts.
  connect(ui->optContact_0, &QRadioButton::clicked, this, [this] { SetContactOption(CampAttach::SpecificContact); });
  connect(ui->optContact_1, &QRadioButton::clicked, this, [this] { SetContactOption(CampAttach::BlankContact); });
  connect(ui->optContact_2, &QRadioButton::clicked, this, [this] { SetContactOption(CampAttach::AllContacts); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmCampParticipAdd::OkClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCampParticipAdd::CancelClick);
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // option_ already starts as AllContacts; this call brings the radio buttons, the contact combo's
  // visibility and OK into line with it.
  SetContactOption(CampAttach::AllContacts);
}

frmCampParticipAdd::~frmCampParticipAdd() { modTavmirLog::InstanceDec(kForm); }

// Switches to single-customer mode and drops any set or bookmarks left from an earlier
// DisplayFromSet. It also re-enables the two options that DisplayFromSet disables. option_ carries
// over from the last use, so a dialog last used with BlankContact reopens with BlankContact unless
// a contact is passed in.
void frmCampParticipAdd::Display(const QVariant& Campaign, const QVariant& Customer, const QVariant& Contact) {
  NvtLib::WorkScope work(QStringLiteral("CampParticipAdd.Display"));
  ResumeNext([&] {
    mode_ = SingleCustomer;
    source_.reset();
    selection_.clear();
    customerField_ = QStringLiteral("Customer");
    contactField_ = QStringLiteral("Contact");
    ui->optContact_0->setEnabled(true);
    ui->optContact_2->setEnabled(true);
    ui->cboCamp->SetValue(keyOrNull(Campaign));
    // A campaign passed in is locked and taken out of the tab order, so the user can only choose
    // the element.
    ui->cboCamp->SetLocked(!modUtil::IsBlank(Vb::Variant(Campaign)));
    ui->cboCamp->setFocusPolicy(ui->cboCamp->Locked() ? Qt::NoFocus : Qt::StrongFocus);
    ui->cboCustomer->SetValue(keyOrNull(Customer));
    ui->cboCustomer->SetLocked(!modUtil::IsBlank(Vb::Variant(Customer)));
    // Runs before the contact is set, so the contact list is already narrowed to this customer and
    // the new contact is not cleared as not in the old list.
    customerChanged();
    ui->cboContact->SetValue(keyOrNull(Contact));
    ui->cboContact->SetLocked(!modUtil::IsBlank(Vb::Variant(Contact)));
    if (!modUtil::IsBlank(Vb::Variant(Contact))) SetContactOption(CampAttach::SpecificContact);
    ui->lblCustomer->show();
    ui->cboCustomer->show();
    ui->lblSelection->hide();
    ui->lblSet->hide();
    ui->txtSet->hide();
    campaignChanged();
    // Repeats the call now that mode_ is SingleCustomer, so the contact combo is shown exactly
    // when the option is SpecificContact.
    SetContactOption(option_);
  });
  modFormUtil::CenterForm(this);
  modFormUtil::GotoForm(this);
}

// Set mode: the dialog keeps a clone of the caller's set, or null when none is given. No bookmarks
// means WholeSet and, for example, three bookmarks means Selection.
void frmCampParticipAdd::DisplayFromSet(const std::shared_ptr<Jet::Recordset>& New_SourceSet,
                                        const QList<QByteArray>& SelBookmarks, const QString& CustomerField,
                                        const QString& ContactField, const QString& Caption) {
  NvtLib::WorkScope work(QStringLiteral("CampParticipAdd.DisplayFromSet"));
  ResumeNext([&] {
    source_ = New_SourceSet ? New_SourceSet->Clone() : nullptr;
    customerField_ = CustomerField;
    contactField_ = ContactField;
    selection_ = SelBookmarks;
    mode_ = selection_.isEmpty() ? WholeSet : Selection;
    ui->optContact_0->setEnabled(false);
    // A specific contact has no meaning without a single customer, so that option falls back to
    // AllContacts. Without a contact field the rows can only be attached with a blank contact.
    if (option_ == CampAttach::SpecificContact) option_ = CampAttach::AllContacts;
    ui->optContact_2->setEnabled(!ContactField.isEmpty());
    if (ContactField.isEmpty()) option_ = CampAttach::BlankContact;
    ui->cboCamp->SetLocked(false);
    ui->cboCamp->setFocusPolicy(Qt::StrongFocus);
    // The campaign is always unlocked and cleared here, so the user must pick it again each time.
    ui->cboCamp->SetValue(QVariant());
    campaignChanged();
    ui->txtSet->setText(Caption);
    ui->lblCustomer->hide();
    ui->cboCustomer->hide();
    ui->lblSelection->setVisible(mode_ == Selection);
    ui->lblSet->setVisible(mode_ == WholeSet);
    ui->txtSet->show();
    SetContactOption(option_);
  });
  modFormUtil::CenterForm(this);
  modFormUtil::GotoForm(this);
}

// Keeps option_ and the radio buttons in step. The contact combo is shown only for SpecificContact
// in single-customer mode. updateOk runs last because whether OK is enabled depends on the option.
void frmCampParticipAdd::SetContactOption(CampAttach::ContactOption option) {
  option_ = option;
  ui->optContact_0->setChecked(option == CampAttach::SpecificContact);
  ui->optContact_1->setChecked(option == CampAttach::BlankContact);
  ui->optContact_2->setChecked(option == CampAttach::AllContacts);
  const bool specific = option == CampAttach::SpecificContact && mode_ == SingleCustomer;
  ui->cboContact->setVisible(specific);
  ui->lblContact->setVisible(specific);
  updateOk();
}

// Records the campaign for LastCamp and limits the element list to that campaign's elements. An
// element that is no longer in the new list is cleared, so an element from another campaign is
// never sent.
void frmCampParticipAdd::campaignChanged() {
  ResumeNext([this] {
    const QVariant camp = ui->cboCamp->Value();
    lastCamp_ = camp;
    if (modUtil::IsBlank(Vb::Variant(camp)))
      ui->cboElm->setListsql(
          QStringLiteral("SELECT CampElm AS ValueField, Name AS DisplayField FROM CampElms WHERE (1=2)"));
    else
      ui->cboElm->setListsql(modStdSql::CampElmListSql(Vb::Variant(camp)));
    if (!modUtil::IsBlank(Vb::Variant(ui->cboElm->Value())) && !ui->cboElm->ValueInList())
      ui->cboElm->SetValue(QVariant());
  });
  updateOk();
}

// Narrows the contact list to the customer. The contact is cleared when the customer is blank or
// the contact is not one of that customer's contacts.
void frmCampParticipAdd::customerChanged() {
  ResumeNext([this] {
    const QVariant customer = ui->cboCustomer->Value();
    ui->cboContact->SetCustomer(customer);
    if (modUtil::IsBlank(Vb::Variant(customer)) ||
        (!modUtil::IsBlank(Vb::Variant(ui->cboContact->Value())) && !ui->cboContact->ValueInList()))
      ui->cboContact->SetValue(QVariant());
  });
  updateOk();
}

// Enables OK when the campaign is set and, in single-customer mode only, the customer is set and,
// for SpecificContact, the contact too; the element is never required. Example: Selection mode
// with a campaign chosen enables OK.
void frmCampParticipAdd::updateOk() {
  const bool camp = !modUtil::IsBlank(Vb::Variant(ui->cboCamp->Value()));
  bool ok = camp;
  if (mode_ == SingleCustomer) {
    ok = ok && !modUtil::IsBlank(Vb::Variant(ui->cboCustomer->Value()));
    if (option_ == CampAttach::SpecificContact) ok = ok && !modUtil::IsBlank(Vb::Variant(ui->cboContact->Value()));
  }
  ui->cmdOk->setEnabled(ok);
}

// Uses the same rules as updateOk. The first empty combo, checked in the order campaign, customer,
// contact, gets the focus, and one shared message is shown.
bool frmCampParticipAdd::validate() {
  QWidget* missing = nullptr;
  if (modUtil::IsBlank(Vb::Variant(ui->cboCamp->Value())))
    missing = ui->cboCamp;
  else if (mode_ == SingleCustomer && modUtil::IsBlank(Vb::Variant(ui->cboCustomer->Value())))
    missing = ui->cboCustomer;
  else if (mode_ == SingleCustomer && option_ == CampAttach::SpecificContact &&
           modUtil::IsBlank(Vb::Variant(ui->cboContact->Value())))
    missing = ui->cboContact;
  if (!missing) return true;
  ResumeNext([&] { missing->setFocus(); });
  tell(modTranslateUtil::GetText(QStringLiteral("Validation_Problem.All_Combos_Needs_Assignment"),
                                 QStringLiteral("Validation Problem, All Combos needs assignment before Ok.")));
  return false;
}

void frmCampParticipAdd::OkClick() {
  // The Enter key of an open combo belongs to the combo.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (!validate()) return;
  // Conversion of the campaign key to a long: a failure is reported at the OK button and nothing
  // is attached.
  long campaign = 0;
  try {
    campaign = Vb::Variant(ui->cboCamp->Value()).toLong();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("ExecuteCampAttach"), e, ui->cmdOk);
    return;
  }
  ExecuteCampAttach(campaign);
}

// Validates again because this method is public and can be called without OkClick. The checked
// radio button's caption, with its mnemonic ampersand removed, names the work scope.
bool frmCampParticipAdd::ExecuteCampAttach(long campaign) {
  if (!validate()) return false;
  const QAbstractButton* chosen = option_ == CampAttach::SpecificContact ? ui->optContact_0
                                  : option_ == CampAttach::BlankContact  ? ui->optContact_1
                                                                         : ui->optContact_2;
  CampAttach::Request request;
  request.campaign = campaign;
  request.element = Vb::Variant(ui->cboElm->Value());
  request.option = option_;
  request.source = source_;
  request.customerField = customerField_;
  request.contactField = contactField_;
  request.selection = selection_;
  // Customer and contact are sent only for a single customer; in set modes, source_, the field
  // names and selection_ identify the rows.
  if (mode_ == SingleCustomer) {
    request.customer = Vb::Variant(ui->cboCustomer->Value());
    request.contact = Vb::Variant(ui->cboContact->Value());
  }
  CampAttach::Result result;
  {
    // Inner block, so the work scope ends before the result messages appear.
    NvtLib::WorkScope work(QStringLiteral("Execute Sql ") + chosen->text().remove(u'&') + QStringLiteral(" -> Camp ") +
                           QString::number(campaign));
    try {
      result = CampAttach::Execute(*MainDatabase(), request, Areas::Customers().ReadMailStops());
    } catch (const std::exception& e) {
      // The transaction took everything back: nothing was added.
      modTavmirLog::ReportError(QStringLiteral("ExecuteCampAttach"), e, ui->cmdOk);
      tell(modTranslateUtil::GetText(QStringLiteral("CampParticipAdd.Failed"),
                                     QStringLiteral("The participants could not be added; nothing was changed.")));
      return false;
    }
  }
  auto& tr = NvtLib::translator();
  // Example: with 10 rows considered, 2 mail-stopped, 5 added and 3 element links, the messages
  // read 2 of 10 with MailStop, then 5 (3 Elements) of 8 Record(s) Added.
  if (result.mailStopped > 0)
    tell(tr.FormatText(QStringLiteral("Info.Records_had_mailstop"), QStringLiteral("%1 of %2 record(s) had MailStop"),
                       {QString::number(result.mailStopped), QString::number(result.considered)}));
  const bool added = result.added > 0 || result.links > 0;
  if (added)
    tell(tr.FormatText(
        QStringLiteral("AskYN.CommitAddition"), QStringLiteral("%1 of %2 Record(s) Added"),
        {QStringLiteral("%1 (%2 %3)")
             .arg(result.added)
             .arg(result.links)
             .arg(modTranslateUtil::GetText(QStringLiteral("Caption.Elements"), QStringLiteral("Elements"))),
         QString::number(result.considered - result.mailStopped)}));
  else
    tell(modTranslateUtil::GetText(QStringLiteral("Info.Records_was_allready_added"),
                                   QStringLiteral("The selected records was allready added")));
  // When nothing was added, the method returns false and the dialog stays open with its choices
  // intact.
  if (!added) return false;
  // Announces the participant change for the campaign; the customer number is given only in
  // single-customer mode, otherwise an empty CustomerNo is passed.
  ResumeNext([&] {
    Changes::Announce(Changes::Record::Participant, static_cast<qint32>(campaign),
                      mode_ == SingleCustomer ? CustomerNo(request.customer) : CustomerNo());
  });
  ResumeNext([this] {
    release();
    modFormUtil::UnloadForm(this);
  });
  return true;
}

// Clears lastCamp_ as well, so LastCamp reports Null after Cancel.
void frmCampParticipAdd::CancelClick() {
  release();
  lastCamp_ = QVariant();
  modFormUtil::UnloadForm(this);
}

// Drops the cloned set and the bookmarks, so the dialog holds no rows of the caller's list.
void frmCampParticipAdd::release() {
  source_.reset();
  selection_.clear();
}

// Closing through the window frame releases the set as well, just as Cancel does.
void frmCampParticipAdd::closeEvent(QCloseEvent* event) {
  release();
  QWidget::closeEvent(event);
}
