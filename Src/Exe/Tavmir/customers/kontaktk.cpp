/*
 * Shows, creates, edits and deletes rows of the Kontakt table through the bound data control
 * Data1, with tabs for address, names, notes and own fields. The constructor wires buttons and
 * field events, then load() adapts controls to the database version and configuration and opens
 * the first row set. Each move goes through repositioned(), which resyncs the salesperson, its
 * lock, the loaded customer and the button states. SaveContact and DeleteContact run in a
 * transaction and announce the change only after commit. The members loadedCustomer_,
 * customerMovedByUser_ and rememberedMailStop_ carry what the row held between a move and the next
 * save.
 */
#include "kontaktk.h"

#include "ActivitiesFace.h"
#include "CampaignsFace.h"
#include "Changes.h"
#include "Clock.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "OwnFieldDropDown.h"
#include "ResumeNext.h"
#include "SearchConditions.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modIntegrationWEBServices.h"
#include "modStdDataCtl.h"
#include "modStdTextBox.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtEList.h"
#include "ui_kontaktk.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>

namespace {

// Help topic opened by cmdHelp.
constexpr int kHelpContext = 50;

// The checks of a contact, in order: key and the text shown when the key has none.
struct Check {
  const char* key;
  const char* defaultText;
};
// ValidationKey tests these in the order declared here and returns the first failing key;
// ValidateContact uses the same entries to find the default text and the field to focus.
constexpr Check kAdminAsSalesperson{"Text.114", "Gobnak kan ikke bruges som sælger"};
constexpr Check kNoSalesperson{"Text.142", "Der er ikke valgt sælger"};
constexpr Check kNoName{"Text.262", "Der er ikke tastet navn"};
constexpr Check kNoCustomer{"Text.10", "Der skal indtastes en kunde"};

// The tables that refer to a contact, with the message of each; a contact
// found in any of them is not deleted.
struct Reference {
  const char* table;
  const char* column;
  const char* key;
};
// ContactInUseKey counts in this order and stops at the first table with rows. A contact that has
// both tasks and documents is therefore reported with Text.116.
constexpr Reference kReferences[] = {
    {"tasks", "task_kontaktnummer", "Text.116"},
    {"projekter", "projekt_kontaktperson", "Text.117"},
    {"CampParticips", "Contact", "Text.Contact Participates in Campaigns"},
    {"dokument", "Dokument_kontakt", "Text.ContactHasDocuments"},
    {"Tilbud", "t_Peger_til_kontaktperson", "Text.ContactHasOffers"},
    {"Sagskartotek", "KONTAKTPERSON", "Text.ContactHasCases"},
};

}  // namespace

// Every connection is made before load() at the end, so the first row set that load() assigns
// already reaches repositioned() and the field handlers.
kontaktk::kontaktk(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::kontaktk>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("kontaktk"));
  ui->eli_1->setListsql(QStringLiteral(
      "SELECT kkategori_tekst AS ValueField, kkategori_tekst AS DisplayField  FROM kontaktkategori ORDER BY "
      "kkategori_tekst"));
  ui->eli_0->setListsql(
      QStringLiteral("SELECT Lbmat_tekst AS ValueField, Lbmat_tekst AS DisplayField  FROM lbmat ORDER BY Lbmat_tekst"));
  ui->Data1->BindFormControls(this);
  // The standard data events get three callbacks: the validation key, the translated caption, and
  // the name in txe_4 of the current row.
  modStdDataCtl::WireStandardEvents(
      ui->Data1, this, [this] { return ValidationKey(); },
      [] { return modTranslateUtil::GetText(QStringLiteral("ContactP.Caption"), QStringLiteral("Kontaktpersoner")); },
      [this] { return Vb::Variant(ui->txe_4->Text()); });
  // Each move of Data1 recomputes the derived state of the form.
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { repositioned(); });
  // New contact codes: the lists again.
  Changes::Follow(this, {Changes::Record::ContactCodes}, [this](const Changes::Change&) { DataRecalc(); });

  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { SaveContact(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(ui->Command3D2, &QPushButton::clicked, this, [this] { NewContact(); });
  connect(ui->cmdDelete, &QPushButton::clicked, this, [this] { DeleteContact(); });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, [] {
    ResumeNext(QStringLiteral("kontaktk.cmdSearch"), [] {
      // An already loaded search form is unloaded first, so Display(2) always runs on a freshly
      // loaded form.
      if (QWidget* search = FormRegistry::Loaded(QStringLiteral("skontakt"))) modFormUtil::UnloadForm(search);
      FormCalls::Call(QStringLiteral("skontakt"), "Display", {2});
    });
  });
  connect(ui->cmdSeeCustomer, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("kontaktk.cmdSeeCustomer"), [this] {
      // Both this button and cmdContact pass the customer number of the row, not the contact. A
      // form that is not registered gets the not-available message.
      if (RecordForm* f = FormRegistry::Record(QStringLiteral("kundeform")))
        f->Display(Vb::Variant(ui->dcbCustomer->Value()));
      else
        FormCalls::NotAvailable(QStringLiteral("kundeform"));
    });
  });
  connect(ui->cmdContact, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("kontaktk.cmdContact"), [this] {
      if (RecordForm* f = FormRegistry::Record(QStringLiteral("kontaktform")))
        f->Display(Vb::Variant(ui->dcbCustomer->Value()));
      else
        FormCalls::NotAvailable(QStringLiteral("kontaktform"));
    });
  });
  connect(ui->cmdSign, &QPushButton::clicked, this, [this] { modCommonTypes::InsertNoteStamp(ui->txtNotes); });
  // Colours the notes tab whenever the notes change.
  connect(ui->txtNotes, &Controls::NvtControl::Change, this, [this](bool) { notesChanged(); });
  // The flag tells a user's choice apart from a value set by code; salespersonChanged and
  // customerChanged act differently on each.
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool byUser) { salespersonChanged(byUser); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this, [this](bool byUser) { customerChanged(byUser); });
  // Only what the user types moves the names the other way.
  connect(ui->txe_4->editor(), &QLineEdit::textEdited, this, [this] { SplitFullName(); });
  // The index tells BuildFullName which box was typed in, which decides the comma order.
  connect(ui->txtNames_0->editor(), &QLineEdit::textEdited, this, [this] { BuildFullName(0); });
  connect(ui->txtNames_1->editor(), &QLineEdit::textEdited, this, [this] { BuildFullName(1); });
  connect(ui->Text1_3->editor(), &QLineEdit::editingFinished, this, [this] {
    // editingFinished also fires when focus merely leaves the box. The DataChanged test keeps an
    // untouched zip from overwriting the city.
    if (ui->Text1_3->DataChanged()) ZipLookup();
  });
  connect(ui->txe_0, &nvtTextBox::ButtonClick, this, [this] { Areas::Activities().Dial(ui->txe_0->Text()); });
  connect(ui->txe_1, &nvtTextBox::ButtonClick, this, [this] { Areas::Activities().Dial(ui->txe_1->Text()); });
  connect(ui->txe_2, &nvtTextBox::ButtonClick, this,
          [this] { ResumeNext([this] { TARGET::OpenMailTo(ui->txe_2->Text().trimmed(), this); }); });
  // The person and address look-ups of the web directory (shown only when the address service is on).
  connect(ui->txe_4, &nvtTextBox::ButtonClick, this,
          [this] { ResumeNext([this] { modIntegrationWEBServices::FindPerson(ui->txe_4->Text()); }); });
  connect(ui->txe_5, &nvtTextBox::ButtonClick, this, [this] {
    ResumeNext([this] {
      modIntegrationWEBServices::FindPersonAddress(ui->txe_5->Text(), ui->Text1_3->Text(), ui->Text1_4->Text());
    });
  });
  // The extra salesperson links of the contact; the box works as a button.
  connect(ui->chkUser, &QCheckBox::clicked, this, [this](bool on) {
    if (!on) return;
    ResumeNext(QStringLiteral("kontaktk.chkUser"), [this] {
      // The links form gets the contact id, the salesperson combo, true and the check box, so it
      // can update both controls.
      FormCalls::Call(QStringLiteral("KundeLnk"), "DisplayContact",
                      {RecordID().toQVariant(), QVariant::fromValue(static_cast<QObject*>(ui->dcbUser)), true,
                       QVariant::fromValue(static_cast<QObject*>(ui->chkUser))});
    });
    ui->chkUser->setChecked(false);
  });
  // The phone boxes take the characters of a phone number only.
  for (nvtTextBox* box : {ui->Text1_10, ui->txe_0, ui->txe_1, ui->txe_3})
    connect(box, &nvtTextBox::KeyPress, this, [](int& key) {
      // Control characters below 32, such as backspace 8 and enter 13, pass, and so do digits.
      // Anything else not listed is turned into 0, which drops it: 'a' (97) becomes 0.
      if (key < 32 || (key >= '0' && key <= '9')) return;
      if (key == ' ' || key == '-' || key == '(' || key == '+' || key == ')') return;
      key = 0;
    });
  // The own fields' value drop-down: one combo that covers the box being edited.
  substitution_ = new OwnFieldDropDown(this, QStringLiteral("Kontakt"));
  // Tags the editors of own fields 10 to 19 with their index, which eventFilter reads on focus to
  // cover the box with the drop-down.
  for (int i = 10; i < 20; ++i)
    if (auto* own = findChild<nvtTextBox*>(QStringLiteral("txtCustom_%1").arg(i)))
      if (own->editor()) own->editor()->setProperty("ownFieldIndex", i);
  // Every line edit gets the filter for select-all on focus and for the own-field cover;
  // txtQuickSearch also needs it for the Enter key.
  for (QLineEdit* box : findChildren<QLineEdit*>()) box->installEventFilter(this);
  ui->txtQuickSearch->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

kontaktk::~kontaktk() = default;

Controls::DataControl* kontaktk::dataControl() const { return ui->Data1; }

// Callers append WHERE or ORDER BY, so the query must end without a clause. The aliases give the
// change columns and the salesperson the names ChangedAt, ChangedBy and EmployeeName.
QString kontaktk::rowQuery() const {
  return QStringLiteral(
      "SELECT *, [Kontakt_ændret] AS [ChangedAt], [Kontakt_Ændret_af] AS [ChangedBy], [Kontakt_Sælger] AS "
      "[EmployeeName] FROM Kontakt");
}

void kontaktk::load() {
  NvtLib::WorkScope work(QStringLiteral("kontaktk.Load"));
  // Each step is wrapped on its own with the no-current-record error listed, so the error handling
  // of one step is kept apart from the next.
  auto step = [](const std::function<void()>& f) {
    ResumeNext(QStringLiteral("kontaktk.form.load"), {Jet::Err::NoCurrentRecord}, f);
  };
  // Unbinding first means the version and layout changes below are made while no row is bound.
  step([this] { modStdDataCtl::UnbindDataControl(ui->Data1); });
  step([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  step([this] {
    // Columns an older database does not have: their controls are disconnected and hidden.
    auto drop = [](std::initializer_list<QWidget*> controls) {
      // Only bound controls, those with a DataField property, are disconnected; labels are just
      // hidden.
      for (QWidget* c : controls) {
        if (c->property("DataField").isValid()) modStdDataCtl::DisconnectControl(c);
        c->hide();
      }
    };
    // The thresholds are 5.10 for mail stop, 5.6 for Text1_16/17, 5.7 for the salesperson number,
    // 6.0 for the split names and 6.1 for own fields. A 5.8 database hides mail stop, the name
    // boxes and the own fields, keeps 16/17 and stores the salesperson by number.
    ui->chkMailStop->setVisible(modVersionCheck::DbVersionAtLeast(5, 10));
    if (!modVersionCheck::DbVersionAtLeast(5, 6)) drop({ui->Text1_16, ui->Text1_17, ui->lbl_16, ui->lbl_17});
    // Before 5.7 the salesperson's name is the record; the combo follows it.
    salespersonByName_ = !modVersionCheck::DbVersionAtLeast(5, 7);
    // With the combo disconnected, repositioned() fills it from valUserName and salespersonChanged
    // writes the name back.
    if (salespersonByName_) modStdDataCtl::DisconnectControl(ui->dcbUser);
    if (!modVersionCheck::DbVersionAtLeast(6, 0)) drop({ui->txtNames_0, ui->txtNames_1, ui->lblNames});
    if (!modVersionCheck::DbVersionAtLeast(6, 1))
      for (int i = 10; i < 20; ++i)
        drop({findChild<QWidget*>(QStringLiteral("txtCustom_%1").arg(i)),
              findChild<QWidget*>(QStringLiteral("lblCustom_%1").arg(i))});
  });
  step([this] {
    const bool links = modConfig::GetConfigSwitch(tcfgLinksOn);
    ui->chkUser->setVisible(links);
    ui->lblUserLinks->setVisible(links);
    const bool address = modConfig::GetConfigSwitch(tcfgEnableAddressService);
    // Button style 1 shows the box's button and 0 hides it; the web look-ups appear only with the
    // address service on.
    ui->txe_4->setButtonstyle(address ? 1 : 0);
    ui->txe_5->setButtonstyle(address ? 1 : 0);
    ui->txe_0->setButtonstyle(1);
    ui->txe_1->setButtonstyle(1);
    ui->txe_2->setButtonstyle(1);
  });
  step([this] {
    if (modConfig::GetConfigSwitch(tcfgContactSetStartEmpty)) {
      // WHERE (1=2) is never true, so the set has the columns but no rows until the user searches.
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, rowQuery() + QStringLiteral(" WHERE (1=2)"));
    } else {
      modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, rowQuery() + QStringLiteral(" ORDER BY Kontakt_navn"));
      const auto rs = ui->Data1->Recordset();
      // BOF and EOF both true means the table returned no rows.
      if (rs && rs->BOF() && rs->EOF()) modTranslateUtil::ShowTextMessage(QStringLiteral("Text.316"));
    }
  });
  // DataRecalc does nothing until this is set, and closeEvent clears it again.
  loaded_ = true;
}

// Both states come from the recordset of Data1, so they follow Std_Data_AddNew, saves and cancels
// without a flag of their own.
bool kontaktk::editing() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsEditing; }
bool kontaktk::adding() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsAdding; }

// ---- the protocol ----

void kontaktk::DisplayNew(const QVariant& Customer, const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  // The set comes from the caller if given, else from Data1, else from an empty query when a
  // database is open. The customer is applied only if NewContact actually entered adding mode.
  NvtLib::WorkScope work(QStringLiteral("kontaktk.DisplayNew"));
  try {
    std::shared_ptr<Jet::Recordset> set = CurrentSet;
    if (!set) set = ui->Data1->Recordset();
    if (!set && DatabaseContext::instance().Database())
      set = MainDatabase()->OpenRecordset(rowQuery() + QStringLiteral(" WHERE (1=2)"), Jet::dbOpenDynaset,
                                          Jet::dbSeeChanges);
    DisplaySet(set, 0);
    NewContact();
    if (adding()) {
      ui->dcbCustomer->SetValue(Customer);
      // A chosen customer becomes the loaded one, so a later NewContact on this form starts with
      // it again.
      if (SearchConditions::Chosen(Customer)) loadedCustomer_ = Customer;
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kontaktk.DisplayNew"), e);
  }
}

void kontaktk::DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet) { DisplayNew(QVariant(), CurrentSet); }

// The owner key is taken as the customer.
void kontaktk::DisplayAddNew(const Vb::Variant& ownerKey) { DisplayNew(ownerKey.toQVariant(), nullptr); }

void kontaktk::DisplayRecord(const Vb::Variant& RecordID) { Display(RecordID, QString(), QString()); }

// Skipped until load() has finished. Reassigning the same SQL makes both lists read their rows
// again, and Move(0) re-reads the current row, but only when the set is on one.
void kontaktk::DataRecalc() {
  if (!loaded_) return;
  for (nvtEList* list : {ui->eli_0, ui->eli_1}) {
    list->setListsql(list->listsql());
    list->setLookupsql(list->lookupsql());
  }
  ResumeNext([this] {
    if (const auto rs = ui->Data1->Recordset(); rs && !rs->BOF() && !rs->EOF()) ui->Data1->Move(0);
  });
}

void kontaktk::SetButtonsState(bool State) {
  // Enables or disables the navigation buttons and Data1 together.
  for (QWidget* w :
       std::initializer_list<QWidget*>{ui->cmdSeeCustomer, ui->cmdDelete, ui->cmdSearch, ui->Command3D2, ui->Data1})
    w->setEnabled(State);
}

void kontaktk::afterDisplaySet() {
  // Focus goes to the name, then the derived state is refreshed as after any move.
  ui->txe_4->setFocus();
  repositioned();
}

void kontaktk::selectPage(int page) {
  // A page outside the tab range is ignored.
  if (page >= 0 && page < ui->SSIndexTab1->count()) ui->SSIndexTab1->setCurrentIndex(page);
}

// ---- moves ----

void kontaktk::repositioned() {
  // Stores the row's mail stop, so SaveContact asks only when the user changed it.
  rememberedMailStop_ = ui->chkMailStop->Value().toBool();
  if (salespersonByName_) {
    // The row's salesperson name chooses the user; a name no user has shows none.
    QVariant no;
    // A blank name, an unknown name or a failed look-up leaves no as null, and the combo then
    // shows no user.
    ResumeNext([&] {
      const QString name = ui->valUserName->Value().toString();
      if (!name.isEmpty()) no = NvtLib::globalContext().Users().UserNumber(name).toQVariant();
    });
    ui->dcbUser->SetValue(no);
  }
  // A salesperson outside the user's level range cannot be changed, nor the contact deleted.
  lockSalesperson();
  // A move sets the customer of the row; that is the loaded customer.
  if (SearchConditions::Chosen(ui->dcbCustomer->Value())) loadedCustomer_ = ui->dcbCustomer->Value();
  // The customer set by the move itself is not a user change; customerChanged sets the flag again
  // on the next pick.
  customerMovedByUser_ = false;
  updateContactButtons();
}

void kontaktk::lockSalesperson() {
  ui->dcbUser->SetLocked(modStdUser::IsOutsideUserLevel(Vb::Variant(ui->dcbUser->Value())));
}

void kontaktk::updateContactButtons() {
  // While adding, the delete, search, new, quick search and links controls are all off. On a row,
  // delete is off only while the salesperson is locked.
  const auto state = modStdDataCtl::DataState(ui->Data1->Recordset());
  const bool onRow = state == modStdDataCtl::dsOnRow;
  const bool busy = state == modStdDataCtl::dsEditing || state == modStdDataCtl::dsAdding;
  ui->cmdDelete->setEnabled(onRow && !ui->dcbUser->Locked());
  ui->cmdSearch->setEnabled(!busy);
  ui->Command3D2->setEnabled(state != modStdDataCtl::dsAdding);
  ui->txtQuickSearch->setEnabled(state != modStdDataCtl::dsAdding);
  ui->chkUser->setEnabled(state != modStdDataCtl::dsAdding && (onRow || busy));
  ui->cmdSeeCustomer->setEnabled(SearchConditions::Chosen(ui->dcbCustomer->Value()));
  // The box shows the number of Kontaktlink rows, for example "3". No links, or a blank id, shows
  // "...".
  if (modConfig::GetConfigSwitch(tcfgLinksOn)) {
    ResumeNext([this] {
      const Vb::Variant id = RecordID();
      long long count = 0;
      if (!modUtil::IsBlank(id) && DatabaseContext::instance().Database()) {
        auto rs = MainDatabase()->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS Cnt FROM Kontaktlink WHERE ") +
                                                    modDBUtil::SqlIdCondition(QStringLiteral("Kontaktnr"), id),
                                                Jet::dbOpenSnapshot);
        count = rs->Fields(QStringLiteral("Cnt")).Value().toLongLong();
      }
      ui->chkUser->setText(count > 0 ? QString::number(count) : QStringLiteral("..."));
    });
  }
}

// A user's pick only flags the move and keeps loadedCustomer_ as the old customer for SaveContact.
// A value set by code that is non-zero becomes the loaded customer.
void kontaktk::customerChanged(bool byUser) {
  ui->cmdSeeCustomer->setEnabled(SearchConditions::Chosen(ui->dcbCustomer->Value()));
  if (byUser) {
    customerMovedByUser_ = true;
  } else if (ui->dcbCustomer->Value().toLongLong() != 0) {
    loadedCustomer_ = ui->dcbCustomer->Value();
  }
}

void kontaktk::salespersonChanged(bool byUser) {
  // The name follows the number whenever the row is being changed; a row that
  // is only shown keeps what it holds.
  if (!byUser && !editing() && !adding()) return;
  // The name comes from the number; a number not chosen, or one with no user name, stores null.
  const QVariant no = ui->dcbUser->Value();
  QString name;
  if (SearchConditions::Chosen(no)) name = NvtLib::globalContext().Users().UserName(no.toInt());
  ui->valUserName->SetValue(name.isEmpty() ? QVariant() : QVariant(name));
}

void kontaktk::notesChanged() {
  const bool any = !ui->txtNotes->Value().toString().isEmpty();
  // Tab 2 turns red while the notes hold text and goes back to the button text colour when they
  // are empty.
  ui->SSIndexTab1->tabBar()->setTabTextColor(2, any ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
}

// ---- names and zip ----

void kontaktk::BuildFullName(int index) {
  // With one box empty the other is the full name. Otherwise "Ann" and "Berg" give "Ann Berg", and
  // a comma in the box just typed in gives "last, first".
  const QString first = ui->txtNames_0->Text();
  const QString last = ui->txtNames_1->Text();
  QString full;
  if (first.isEmpty())
    full = last;
  else if (last.isEmpty())
    full = first;
  else {
    const QString typed = index == 0 ? first : last;
    full = typed.contains(u',') ? last + QStringLiteral(", ") + first : first + u' ' + last;
  }
  ui->txe_4->SetText(full);
}

void kontaktk::SplitFullName() {
  if (splitting_) return;
  splitting_ = true;
  QString first, last;
  modUtil::SplitName(ui->txe_4->Text(), first, last);
  ui->txtNames_0->SetText(first);
  ui->txtNames_1->SetText(last);
  QCoreApplication::processEvents();
  splitting_ = false;
}

void kontaktk::ZipLookup() {
  const QString typed = ui->Text1_3->Text().trimmed();
  if (typed.isEmpty() || !DatabaseContext::instance().Database()) return;
  ResumeNext(QStringLiteral("kontaktk.ZipLookup"), [&] {
    // A '*' is added only if none was typed, so "80" searches "80*". With TOP 1 and ORDER BY, the
    // lowest matching zip wins.
    const QString pattern = typed.contains(u'*') ? typed : typed + u'*';
    auto rs = MainDatabase()->OpenRecordset(
        QStringLiteral("SELECT TOP 1 [postnummer], [by] FROM postnummer WHERE [postnummer] LIKE ") +
            modDBUtil::SqlValue(Vb::Variant(pattern), Vb::vbString) + QStringLiteral(" ORDER BY [postnummer]"),
        Jet::dbOpenSnapshot);
    // No match leaves both boxes as typed.
    if (rs->EOF()) return;
    // The city is set before the zip, and both are cut to their box's MaxLength. The partial zip
    // is replaced by the full one found.
    ui->Text1_4->SetText(rs->Fields(QStringLiteral("by")).Value().toString().left(ui->Text1_4->MaxLength()));
    ui->Text1_3->SetText(rs->Fields(QStringLiteral("postnummer")).Value().toString().left(ui->Text1_3->MaxLength()));
  });
}

// ---- validation ----

QString kontaktk::ValidationKey() const {
  // An empty admin name skips the first check. A blank salesperson passes only with
  // tcfgAllowBlankPrimaryUser on. An empty result means valid.
  const QString admin = InstallationSettings::BuiltinAdminAccountName();
  if (!admin.isEmpty() && ui->dcbUser->DisplayText().trimmed().compare(admin, Qt::CaseInsensitive) == 0)
    return QString::fromLatin1(kAdminAsSalesperson.key);
  if (!SearchConditions::Chosen(ui->dcbUser->Value()) && !modConfig::GetConfigSwitch(tcfgAllowBlankPrimaryUser))
    return QString::fromLatin1(kNoSalesperson.key);
  if (modUtil::IsBlank(Vb::Variant(ui->txe_4->Text()))) return QString::fromLatin1(kNoName.key);
  if (!SearchConditions::Chosen(ui->dcbCustomer->Value())) return QString::fromLatin1(kNoCustomer.key);
  return QString();
}

bool kontaktk::ValidateContact() {
  NvtLib::WorkScope work(QStringLiteral("Validate"));
  const QString key = ValidationKey();
  if (key.isEmpty()) return true;
  // Only the entry whose key matches shows its message and focuses its field on the first tab.
  for (const auto& [check, field] : {std::pair{kAdminAsSalesperson, static_cast<QWidget*>(ui->dcbUser)},
                                     std::pair{kNoSalesperson, static_cast<QWidget*>(ui->dcbUser)},
                                     std::pair{kNoName, static_cast<QWidget*>(ui->txe_4)},
                                     std::pair{kNoCustomer, static_cast<QWidget*>(ui->dcbCustomer)}}) {
    if (key != QLatin1String(check.key)) continue;
    modTranslateUtil::ShowTextMessageArg(key, QString::fromUtf8(check.defaultText), QString(), Desktop::MsgBox::OKOnly);
    ui->SSIndexTab1->setCurrentIndex(0);
    field->setFocus();
  }
  return false;
}

// ---- the buttons ----

void kontaktk::askMailStop() {
  // The prompt depends on the new value of the box.
  const bool on = ui->chkMailStop->Value().toBool();
  const QString prompt =
      on ? modTranslateUtil::GetText(QStringLiteral("Er det korrekt at der skal Mail Stop på denne kontaktperson ?"))
         : modTranslateUtil::GetText(
               QStringLiteral("Er det korrekt at der skal Mail Stop skal slettes på denne kontaktperson ?"));
  const auto answer = Desktop::Dialogs().messageBox(prompt, modTranslateUtil::GetText(QStringLiteral("Mail Stop")),
                                                    Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
  // Yes accepts the new value as the remembered one.
  if (answer == Desktop::MsgResult::Yes) {
    rememberedMailStop_ = on;
  } else {
    // No: the box goes back to what the row held.
    ui->chkMailStop->SetValue(rememberedMailStop_);
  }
}

bool kontaktk::SaveContact() {
  // Enter in the quick search box runs the search, not a save.
  if (ui->txtQuickSearch->hasFocus()) {
    ContactQuickSearch();
    return false;
  }
  if (modCommonTypes::HandleEnterKey(focusWidget())) return false;
  if (!ValidateContact()) return false;
  // Asked only when the box is shown, which needs database 5.10, and the value differs from the
  // row's.
  if (!ui->chkMailStop->isHidden() && ui->chkMailStop->Value().toBool() != rememberedMailStop_) askMailStop();

  const bool isNew = adding();
  QVariant oldCustomer;
  // Set only for an existing row whose chosen loaded customer the user replaced. Loaded 12 and
  // picked 40 gives oldCustomer 12.
  if (!isNew && customerMovedByUser_ && SearchConditions::Chosen(loadedCustomer_) &&
      loadedCustomer_ != ui->dcbCustomer->Value())
    oldCustomer = loadedCustomer_;
  const std::shared_ptr<Jet::Database>& db = DatabaseContext::instance().Database();
  if (!db) return false;

  // What the save adds to the row stands in the boxes only while it is being stored: a save that
  // fails puts the notes back as the user left them, so the next OK adds the line once.
  const QVariant notesBefore = ui->txtNotes->Value();
  bool saved = false;
  long long deactivated = 0;
  Vb::Variant contact;
  // The loop repeats only when Std_Data_AskOverwrite returns true after a conflict or lock.
  for (bool again = true; again;) {
    again = false;
    auto outcome = modStdDataCtl::SaveOutcome::Failed;
    try {
      Jet::Transaction tx(*db);
      // Changed date and user are stamped only on existing rows; NewContact sets the created date
      // and user on new ones.
      if (!isNew) {
        ui->Text1_15->SetValue(Desktop::appClock().now().date());
        ui->Text1_16->SetValue(Session().CurrentUserId);
      }
      if (SearchConditions::Chosen(oldCustomer)) {
        // The old notes get a new head: the note stamp, "Fhv. " with the old customer's name, then
        // a line break.
        ui->txtNotes->SetValue(modCommonTypes::NoteStamp() + QStringLiteral("\r\nFhv. ") +
                               NvtLib::globalContext().Customers().DisplayName(oldCustomer.toInt()) +
                               QStringLiteral("\r\n") + notesBefore.toString());
      }
      // Taken before the save so the campaign update and announcements use the contact's id.
      contact = RecordID();
      outcome = modStdDataCtl::Std_Data_TrySave(ui->Data1);
      if (outcome == modStdDataCtl::SaveOutcome::Saved) {
        if (SearchConditions::Chosen(oldCustomer)) {
          // Every participation of the contact is deactivated. The count decides whether
          // participants are announced later.
          db->Execute(QStringLiteral("UPDATE CampParticips SET Deactivated=True WHERE Contact = ") +
                      modDBUtil::SqlValue(contact, Vb::vbLong));
          deactivated = db->RecordsAffected();
        }
        // Commit happens only when both the row save and the campaign update succeeded; every
        // other path leaves the transaction uncommitted.
        tx.Commit();
        saved = true;
      }
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(QStringLiteral("kontaktk.SaveContact"), e);
      outcome = modStdDataCtl::SaveOutcome::Failed;
    }
    // The notes go back only while the row is still being edited, so the stamp line is added once
    // on the next try.
    if (!saved && SearchConditions::Chosen(oldCustomer) &&
        modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsEditing)
      ui->txtNotes->SetValue(notesBefore);
    // Another user changed the row: asked now that the transaction is gone; No writes it again.
    if (outcome == modStdDataCtl::SaveOutcome::Conflict || outcome == modStdDataCtl::SaveOutcome::Locked)
      again = modStdDataCtl::Std_Data_AskOverwrite(ui->Data1, outcome);
  }
  if (!saved) return false;  // the transaction rolled back: nothing moved
  const QVariant customer = ui->dcbCustomer->Value();
  // The current customer is announced, and the old customer too after a move, so both see the
  // contact change.
  announce(contact, customer);
  if (SearchConditions::Chosen(oldCustomer)) {
    announce(contact, oldCustomer);
    // The contact's participations went with it: of campaigns not named.
    if (deactivated > 0)
      ResumeNext([&] { Changes::Announce(Changes::Record::Participant, 0, CustomerNo(Vb::Variant(oldCustomer))); });
  }
  // Refreshes the global contact list after the save.
  ResumeNext([] { NvtLib::globalContext().Contacts().Refresh(); });
  // The saved customer and mail stop become the base for the next save.
  loadedCustomer_ = customer;
  customerMovedByUser_ = false;
  rememberedMailStop_ = ui->chkMailStop->Value().toBool();
  updateContactButtons();
  return true;
}

void kontaktk::announce(const Vb::Variant& contact, const QVariant& customer) {
  ResumeNext([&] {
    // Announces the contact number together with the customer number.
    Changes::Announce(Changes::Record::Contact, ContactNo(contact).Number(), CustomerNo(Vb::Variant(customer)));
  });
}

void kontaktk::NewContact() {
  ResumeNext(QStringLiteral("kontaktk.command3d2.click"), [this] {
    // A row already being edited or added is not replaced; the text.343 message is shown and focus
    // goes back to the name.
    if (editing() || adding()) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("text.343"), Desktop::MsgBox::OKOnly);
      ui->txe_4->setFocus();
      return;
    }
    ui->SSIndexTab1->setCurrentIndex(0);
    if (!modStdDataCtl::Std_Data_AddNew(ui->Data1)) return;
    QCoreApplication::processEvents();
    // New rows default to today, the loaded customer, the current user if their number is positive
    // (else no salesperson), and the current user id as creator.
    ui->Text1_14->SetValue(Desktop::appClock().now().date());
    ui->dcbCustomer->SetValue(loadedCustomer_);
    const int userNo = DatabaseContext::instance().CurrentUserNo();
    ui->dcbUser->SetValue(userNo > 0 ? QVariant(userNo) : QVariant());
    ui->Text1_17->SetValue(Session().CurrentUserId);
    // The lock is recomputed for the defaulted salesperson before the buttons are updated.
    lockSalesperson();
    customerMovedByUser_ = false;
    updateContactButtons();
    ui->txe_4->setFocus();
  });
}

QString kontaktk::ContactInUseKey(const Vb::Variant& contact) {
  // The contact id as a Long SQL literal, used in each count.
  const QString key = modDBUtil::SqlValue(contact, Vb::vbLong);
  for (const Reference& r : kReferences) {
    try {
      auto rs = MainDatabase()->OpenRecordset(QStringLiteral("SELECT COUNT(*) AS Cnt FROM %1 WHERE %2 = %3")
                                                  .arg(QLatin1String(r.table), QLatin1String(r.column), key),
                                              Jet::dbOpenSnapshot);
      if (rs->Fields(QStringLiteral("Cnt")).Value().toLongLong() > 0) return QString::fromLatin1(r.key);
    } catch (const std::exception&) {
      // A count that cannot be made blocks the delete as a hit would.
      return QString::fromLatin1(r.key);
    }
  }
  return QString();
}

bool kontaktk::CheckContactDeletable() {
  // The blocking message is always shown. Administrators may then open frmFlytAlt with the
  // customer and the contact; the result is false either way.
  const Vb::Variant id = RecordID();
  const QString key = ContactInUseKey(id);
  if (key.isEmpty()) return true;
  modTranslateUtil::ShowTextMessage(key, Desktop::MsgBox::OKOnly);
  if (NvtLib::globalContext().CurrentUser().IsAdministrator()) {
    const auto answer =
        Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Caption.MoveCustomerOrContact"),
                                                                QStringLiteral("Move Customer Or Contact")),
                                      windowTitle(), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question, 2);
    if (answer == Desktop::MsgResult::Yes)
      FormCalls::Call(QStringLiteral("frmFlytAlt"), "Display", {ui->dcbCustomer->Value(), id.toQVariant()});
  }
  return false;
}

void kontaktk::DeleteContact() {
  NvtLib::WorkScope work(QStringLiteral("Delete Contact"));
  try {
    // Checks run in order: blank id, salesperson outside the user's level (Text.238), references,
    // then the confirmation with the contact's name.
    const Vb::Variant id = RecordID();
    if (modUtil::IsBlank(id)) return;
    if (modStdUser::IsOutsideUserLevel(Vb::Variant(ui->dcbUser->Value()))) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.238"), Desktop::MsgBox::OKOnly);
      return;
    }
    if (!CheckContactDeletable()) return;
    const auto answer = Desktop::Dialogs().messageBox(
        NvtLib::translator().Text(QStringLiteral("text.90")) + u' ' + ui->txe_4->Text() + u'?', windowTitle(),
        Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
    if (answer != Desktop::MsgResult::Yes) return;
    // The customer is read before the delete, while the row still holds it, for the announcement
    // afterwards.
    const QVariant customer = ui->dcbCustomer->Value();
    const std::shared_ptr<Jet::Database>& db = MainDatabase();
    bool deleted = false;
    {
      // The contact and its extra salesperson links go together; the customer links and the
      // offers' partner links keep their customers and lose only the person, who is optional there.
      Jet::Transaction tx(*db);
      const QString key = modDBUtil::SqlValue(id, Vb::vbLong);
      // All four updates and the row delete share one transaction, which is committed only when
      // Std_Data_Delete succeeds.
      db->Execute(QStringLiteral("DELETE FROM Kontaktlink WHERE Kontaktnr = ") + key);
      db->Execute(QStringLiteral("UPDATE Cust_Cust_Links SET OwnerContact = Null WHERE OwnerContact = ") + key);
      db->Execute(QStringLiteral("UPDATE Cust_Cust_Links SET Contact = Null WHERE Contact = ") + key);
      db->Execute(QStringLiteral("UPDATE Customer_Offer_link SET Contact_no = Null WHERE Contact_no = ") + key);
      deleted = modStdDataCtl::Std_Data_Delete(ui->Data1);
      if (deleted) tx.Commit();
    }
    if (!deleted) return;
    // Announced only after commit.
    announce(id, customer);
    ResumeNext([] { NvtLib::globalContext().Contacts().Refresh(); });
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.118"), Desktop::MsgBox::OKOnly);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kontaktk.DeleteContact"), e);
  }
}

void kontaktk::ContactQuickSearch() {
  NvtLib::WorkScope work(QStringLiteral("QuickSearch"));
  // The data mutex stops a second search, or other data work using it, from starting while one
  // runs. Each exit below clears it.
  if (modStdDataCtl::GetDataMutex()) return;
  modStdDataCtl::SetDataMutex(true);
  try {
    updateContactButtons();
    auto rs = MainDatabase()->OpenRecordset(
        rowQuery() + QStringLiteral(" WHERE ") +
            modDBUtil::SqlLikeCondition(QStringLiteral("kontakt_navn"), ui->txtQuickSearch->text()) +
            QStringLiteral(" ORDER BY Kontakt_navn"),
        Jet::dbOpenDynaset, Jet::dbSeeChanges);
    if (!rs->BOF() || !rs->EOF()) {
      // The clone moves to the last row on its own, so rs stays at its first match when bound.
      auto clone = rs->Clone();
      clone->MoveLast();
      modDBUtil::BindDataControl(ui->Data1, rs);
      repositioned();
    } else {
      // The empty result clears the mutex itself before returning early.
      modStdDataCtl::SetDataMutex(false);
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.68"), Desktop::MsgBox::Critical);
      ui->txtQuickSearch->setFocus();
      return;
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kontaktk.ContactQuickSearch"), e);
  }
  modStdDataCtl::SetDataMutex(false);
}

void kontaktk::Cancel() {
  // Escape handling by the focused widget comes first. The window is hidden only when the data
  // control agrees to cancel.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  if (modStdDataCtl::Std_Data_Cancel(ui->Data1)) modFormUtil::OuterWindow(this)->hide();
}

// ---- events ----

void kontaktk::keyPressEvent(QKeyEvent* event) {
  // The first Ctrl+F moves focus to the quick search box; a second one selects its text.
  if (event->key() == Qt::Key_F && (event->modifiers() & Qt::ControlModifier)) {
    if (ui->txtQuickSearch->hasFocus())
      ui->txtQuickSearch->selectAll();
    else
      ui->txtQuickSearch->setFocus();
    event->accept();
    return;
  }
  // Navigation keys go to Data1 except while focus is inside the customer combo, which keeps those
  // keys for itself.
  if (!ui->dcbCustomer->isAncestorOf(focusWidget()) && modStdDataCtl::DataNavigateKey(ui->Data1, event)) return;
  QWidget::keyPressEvent(event);
}

void kontaktk::CoverOwnField(int index) {
  // Skipped while the drop-down is busy or user combos are switched off. Hidden own fields, as on
  // databases before 6.1, are never covered.
  if (substitution_->Busy() || !modConfig::GetConfigSwitch(tcfgEnableUserCombos)) return;
  auto* box = findChild<nvtTextBox*>(QStringLiteral("txtCustom_%1").arg(index));
  if (!box || box->isHidden()) return;
  substitution_->Cover(box);
}

void kontaktk::UncoverOwnField() { substitution_->Uncover(); }

nvtBasicCombo* kontaktk::SubstitutionCombo() const { return substitution_->Combo(); }

bool kontaktk::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    // Only editors tagged in the constructor carry the index.
    const QVariant own = watched->property("ownFieldIndex");
    if (own.isValid()) CoverOwnField(own.toInt());
  }
  if (event->type() == QEvent::FocusIn) {
    if (auto* box = qobject_cast<QLineEdit*>(watched)) {
      // The line edit sits inside its text box, so the Text1_ name is read from its parent.
      if (box == ui->txtQuickSearch || box->parent()->objectName().startsWith(QStringLiteral("Text1_")))
        modStdTextBox::SelectAllText(box);
    }
  }
  if (watched == ui->txtQuickSearch && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Enter in the quick search box runs the search and is consumed, so no other handler sees it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      ContactQuickSearch();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void kontaktk::closeEvent(QCloseEvent* event) {
  // Leave with unload can refuse, for example with unsaved changes, and then the close is ignored.
  // Otherwise loaded_ is cleared so DataRecalc stops acting.
  if (!ui->Data1->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  loaded_ = false;
  QWidget::closeEvent(event);
}
