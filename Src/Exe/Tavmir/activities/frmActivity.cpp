/*
 * Shows, adds, edits and deletes one row of Tasks through the data control Data1, with a call log
 * grid bound to datTlf and an attachment page handled by ActivityAttachPage. The constructor sets
 * up lookups and bindings, wire connects the controls' events (most handlers run inside
 * ResumeNext), and load adapts the form to databases before 6.2. Callers open it through the
 * Display, DisplaySet and DisplayNew variants. Each puts Data1 on a row or a new row and then sets
 * the history mode, which drives the locks, the buttons and the pages shown. Saving and deleting
 * write the row, the related customer and contact data and any groupware appointment inside one
 * Jet transaction, then announce the change. Shared state: historyMode_ (1 is read-only history),
 * baseline_ (the change count left by a new row's presets), before62_, and guards against
 * re-entrant type, priority and date updates.
 */
#include "frmActivity.h"

#include "ActivitiesFace.h"
#include "ActivityAttachPage.h"
#include "ActivityChecks.h"
#include "ActivityRules.h"
#include "ActivityWrites.h"
#include "Changes.h"
#include "Clock.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "LockedLook.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "QZRKalender.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "frmPhoneResult.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"
#include "ui_frmActivity.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

namespace {

using namespace ActivityRules;

// A set with no rows, opened when DisplaySet gets no set, so that Data1 always has a recordset to
// bind and to add to.
const QString kEmptySet = QStringLiteral("SELECT * FROM Tasks WHERE (1=2)");

// The call log's columns and their captions (the grid's key holds them joined by "|").
const char* const kLogFields[] = {"tlf_dato", "tlf_tidspunkt", "tlf_type", "tlf_tekst"};
// Captions in the same order as kLogFields. SetLanguageID names only as many columns as both the
// grid and the translated list have.
const char* const kLogCaptions = "Dato|Tidspunkt|Type|Tekst";

int currentUser() { return DatabaseContext::instance().CurrentUserNo(); }

}  // namespace

frmActivity::frmActivity(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmActivity>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmActivity"));
  // The follow-up picker's two queries: the full list sorted by name, and the lookup of one
  // number. Both give ValueField and DisplayField columns.
  ui->dcbFollowUp->setListsql(QStringLiteral(
      "SELECT Opfølgning_nummer AS ValueField, Opfølgning_art AS DisplayField FROM opfølgningstyper ORDER BY "
      "Opfølgning_art"));
  ui->dcbFollowUp->setLookupsql(QStringLiteral(
      "SELECT Opfølgning_nummer AS ValueField, Opfølgning_art AS DisplayField FROM opfølgningstyper WHERE "
      "Opfølgning_nummer = prm"));
  attach_ = new ActivityAttachPage(this, *this, *ui);
  ui->Data1->BindFormControls(this);
  ui->grdTlf->SetDataSource(ui->datTlf);
  // The calendar becomes a plain child widget, placed and shown by showCalendar.
  ui->calDate->setWindowFlags(Qt::Widget);
  setTitle(QStringLiteral("Activity.Caption"), QStringLiteral("Aftale"));
  wire();
  modCommonTypes::InstallDefaultButtons(this);
  // load runs after wire, so the signals are already connected when ArrangeForType and the
  // translation run.
  load();
}

frmActivity::~frmActivity() = default;

void frmActivity::wire() {
  // Leaving a changed row: the untouched presets first, then the standard question,
  // then the checks of a row the user wants stored.
  connect(ui->Data1, &Controls::DataControl::Validate, this, [this](int&, bool& Save) {
    // Connected before WireStandardEvents, and Qt calls slots in connection order, so a row
    // changed only by its presets is never saved or asked about.
    if (Save && modStdDataCtl::CountChangedControls(ui->Data1) <= baseline_) Save = false;
  });
  modStdDataCtl::WireStandardEvents(ui->Data1, this, nullptr, [this] { return title_; });
  // Runs after the standard question. A row that fails the checks gets Action 0 and Save false.
  connect(ui->Data1, &Controls::DataControl::Validate, this, [this](int& Action, bool& Save) {
    if (Save && !Validate()) {
      Action = 0;
      Save = false;
    }
  });
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { ResumeNext([this] { repositioned(); }); });
  connect(ui->datTlf, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->datTlf, err, response); });
  connect(ui->grdTlf, &nvtRecordGrid::ColResize, this,
          [this](int col, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(ui->grdTlf, col, cancel); });

  QRadioButton* options[] = {ui->optType_0, ui->optType_1, ui->optType_2};
  // The option's index i is the type number passed to SetActivityType.
  for (int i = 0; i < 3; ++i)
    connect(options[i], &QRadioButton::clicked, this, [this, i] { ResumeNext([this, i] { SetActivityType(i); }); });
  connect(ui->valType, &Controls::NvtControl::Change, this,
          [this](bool) { ResumeNext([this] { typeValueChanged(); }); });
  connect(ui->valHigh, &Controls::NvtControl::Change, this,
          [this](bool) { ResumeNext([this] { priorityValueChanged(); }); });
  connect(ui->cboPriority, &QComboBox::activated, this,
          [this](int position) { ResumeNext([this, position] { priorityChosen(position); }); });
  connect(ui->dteDate, &Controls::NvtControl::Change, this, [this](bool) { ResumeNext([this] { dateChanged(); }); });
  connect(ui->calDate, &QZRKalender::DateClick, this,
          [this](int kind) { ResumeNext([this, kind] { calendarClicked(kind); }); });
  connect(ui->chkCalendar, &QCheckBox::toggled, this,
          [this](bool on) { ResumeNext([this, on] { showCalendar(on); }); });
  connect(ui->tmeStart, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // Only a user's edit is rounded, so loading a row never changes its stored start.
    if (byUser) ResumeNext([this] { timeChanged(false); });
  });
  connect(ui->tmeEnd, &Controls::NvtControl::Change, this, [this](bool byUser) {
    if (byUser) ResumeNext([this] { timeChanged(true); });
    // The list text follows the end time on any change except while the row loads.
    if (!ui->tmeEnd->isLoading()) ResumeNext([this] { rebuildListText(); });
  });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this,
          [this](bool byUser) { ResumeNext([this, byUser] { customerChanged(byUser); }); });
  connect(ui->dcbContact, &Controls::NvtControl::Change, this, [this](bool byUser) {
    ResumeNext([this] { contactChanged(); });
    // A campaign of another contact person goes.
    if (byUser) attach_->ContactChosen();
  });
  connect(ui->dcbFollowUp, &Controls::NvtControl::Change, this,
          [this](bool) { ResumeNext([this] { followUpChanged(); }); });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this,
          [this](bool) { ResumeNext([this] { ownActivitiesOnly(); }); });
  connect(ui->txtResult, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // A typed result means the activity was done.
    if (byUser && !ui->txtResult->Value().toString().trimmed().isEmpty() && !ui->chkDone->Value().toBool())
      ui->chkDone->SetValue(true);
  });
  connect(ui->chkDone, &Controls::NvtControl::Change, this, [this](bool) { ResumeNext([this] { UpdateButtons(); }); });
  connect(ui->tabPages, &QTabWidget::currentChanged, this,
          [this](int page) { ResumeNext([this, page] { pageChanged(page); }); });
  // The stamp goes into the result on page 1 and into the purpose on any other page.
  connect(ui->cmdStamp, &QPushButton::clicked, this, [this] {
    modCommonTypes::InsertNoteStamp(ui->tabPages->currentIndex() == 1 ? ui->txtResult : ui->txtPurpose);
  });
  QPushButton* commands[] = {ui->cmdActivity_0, ui->cmdActivity_1, ui->cmdActivity_2, ui->cmdActivity_3};
  // Command indices, as ActivityCommand uses them: 0 deletes, 1 saves and opens a follow-up, 2
  // saves, 3 cancels.
  for (int i = 0; i < 4; ++i) connect(commands[i], &QPushButton::clicked, this, [this, i] { ActivityCommand(i); });
  // A phone number's button saves the activity and asks for the call's result.
  connect(ui->txtPhone_0, &nvtTextBox::ButtonClick, this, [this] { CallPhone(0); });
  connect(ui->txtPhone_1, &nvtTextBox::ButtonClick, this, [this] { CallPhone(1); });
}

void frmActivity::CallPhone(int index) {
  // A blank number, history mode or an unsaved new row gets only a beep. Otherwise command 2 saves
  // and hides the form, then frmPhoneResult gets the stored row's number and the dialled number.
  const QString number = (index == 0 ? ui->txtPhone_0 : ui->txtPhone_1)->Text();
  ResumeNext(QStringLiteral("frmActivity.vsstxtPhone(%1).Click").arg(index), [&] {
    if (number.trimmed().isEmpty() || historyMode_ == 1 || adding()) {
      Desktop::Dialogs().beep();
      return;
    }
    if (!ActivityCommand(2)) return;
    // Read after the save, so a row that was new now has its stored number.
    const Vb::Variant taskNo = RecordID();
    if (auto* result = qobject_cast<frmPhoneResult*>(FormRegistry::Load(QStringLiteral("frmPhoneResult"))))
      result->Display(taskNo.toQVariant().toInt(), number);
  });
}

void frmActivity::load() {
  NvtLib::WorkScope work(QStringLiteral("frmActivity.Load"));
  // Each step has its own try, so one failure does not skip the later steps. A missing current
  // record is not logged.
  auto step = [](const std::function<void()>& f) {
    try {
      f();
    } catch (const Jet::JetError& e) {
      if (e.number() != Jet::Err::NoCurrentRecord) modTavmirLog::ReportError(QStringLiteral("frmActivity.Load"), e);
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(QStringLiteral("frmActivity.Load"), e);
    }
  };
  step([this] { modStdDataCtl::UnbindDataControl(ui->Data1); });
  step([this] { modFormUtil::CenterForm(this); });
  step([this] {
    // Before 6.2 a row has no type, end time or priority of its own: the flags tell the type.
    before62_ = !modVersionCheck::DbVersionAtLeast(6, 2);
    if (before62_)
      for (QWidget* c :
           {static_cast<QWidget*>(ui->valType), static_cast<QWidget*>(ui->tmeEnd), static_cast<QWidget*>(ui->valHigh)})
        modStdDataCtl::DisconnectControl(c);
    ui->cboPriority->setVisible(!before62_);
    ui->lblPriority->setVisible(!before62_);
  });
  step([this] {
    for (const char* field : kLogFields) {
      nvtGridColumn* col = ui->grdTlf->AddColumn(QString::fromLatin1(field));
      col->SetDataField(QString::fromLatin1(field));
      // Locked columns keep the call log read-only on this form.
      col->SetLocked(true);
    }
    modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->grdTlf);
  });
  step([this] {
    // The phone buttons stay off until SetHistoryMode or repositioned finds a stored, editable
    // row.
    ui->txtPhone_0->setEnabled(false);
    ui->txtPhone_1->setEnabled(false);
    modTranslateUtil::TranslateForm(this);
  });
  step([this] { ArrangeForType(); });
}

// ---- the opening members ----

void frmActivity::Display(const QVariant& TaskId, bool Conclusion, bool ExeDateNow) {
  // The search uses a clone, so Data1 moves only when the row is found and its bookmark is taken.
  // Otherwise Data1 is reloaded with that one row. Conclusion opens the result page, and
  // ExeDateNow also sets the date to today.
  dropUntouchedNewRow();
  ResumeNext([&] {
    modFormUtil::LoadFormSafe(this);
    const QString condition = modDBUtil::SqlIdCondition(QStringLiteral("Task_Nummer"), Vb::Variant(TaskId));
    bool found = false;
    if (const auto rs = ui->Data1->Recordset()) {
      const auto search = rs->Clone();
      search->FindFirst(condition);
      found = !search->NoMatch() && ui->Data1->SetBookmark(search->Bookmark());
    }
    if (!found) modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, QStringLiteral("SELECT * FROM Tasks WHERE ") + condition);
  });
  ResumeNext([this] { SetHistoryMode(0); });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  ResumeNext([&] {
    if (!Conclusion) return;
    ui->tabPages->setCurrentIndex(1);
    ui->txtTimeUsed->setFocus();
    if (ExeDateNow) ui->dteDate->SetValue(Desktop::appClock().now().date());
  });
  // Reset so the next type change reads the row's type afresh in SetActivityType.
  previousType_ = 0;
}

void frmActivity::Display(const Vb::Variant& id, const QString&, const QString&) {
  // The two text arguments are not used.
  Display(id.toQVariant(), false, false);
}

void frmActivity::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, bool History) {
  NvtLib::WorkScope work(QStringLiteral("frmActivity.DisplaySet"));
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  // Set before dropUntouchedNewRow and the rebinding, so code running during them already sees the
  // new mode. SetHistoryMode applies it again afterwards.
  historyMode_ = History ? 1 : 0;
  dropUntouchedNewRow();
  ResumeNext([&] {
    std::shared_ptr<Jet::Recordset> set = CurrentSet;
    if (!set) set = MainDatabase()->OpenRecordset(kEmptySet, Jet::dbOpenDynaset, Jet::dbSeeChanges);
    auto clone = set->Clone();
    if (!clone->BOF() || !clone->EOF()) {
      // On a non-empty set the clone goes to the last row and back before binding.
      clone->MoveLast();
      clone->MoveFirst();
    }
    // The clone takes the caller's current row when there is one, otherwise it stays on its first
    // row. Data1 gets the clone, so its moves never move the caller's set.
    if (!set->BOF() && !set->EOF()) clone->SetBookmark(set->Bookmark());
    modDBUtil::BindDataControl(ui->Data1, clone);
  });
  ResumeNext([this] { setTitle(QStringLiteral("Activity.Caption"), QStringLiteral("Aftale")); });
  ResumeNext([this] { SetHistoryMode(historyMode_); });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  previousType_ = 0;
  ResumeNext([this] {
    ui->tabPages->setCurrentIndex(0);
    if (historyMode_ == 1) ui->tabPages->setFocus();
  });
  ResumeNext([this] { UpdateButtons(); });
}

void frmActivity::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap) {
  DisplaySet(CurrentSet, false);
  // A page index of 0, one out of range, or one that is disabled leaves page 0, which DisplaySet
  // chose.
  if (GotoFlap > 0 && GotoFlap < ui->tabPages->count() && ui->tabPages->isTabEnabled(GotoFlap))
    ui->tabPages->setCurrentIndex(GotoFlap);
}

std::shared_ptr<Jet::Recordset> frmActivity::addableSet(const std::shared_ptr<Jet::Recordset>& set) {
  // A set of the card's pages joins the users to the activities: a new row goes into a set of
  // Tasks alone, so that nothing is added to the other table of the join.
  if (!set || !set->Updatable()) return nullptr;
  try {
    for (int i = 0; i < set->FieldCount(); ++i)
      if (set->Fields(i).SourceTable().compare(QStringLiteral("Tasks"), Qt::CaseInsensitive) != 0) return nullptr;
  } catch (const std::exception&) {
    return nullptr;
  }
  return set;
}

void frmActivity::DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet, const QVariant& Kunde_Nummer,
                             const QVariant& TilknyttetNummer, int tt, int ta, int UserNummer, const QVariant& Dato) {
  NvtLib::WorkScope work(QStringLiteral("frmActivity.DisplayNew"));
  DisplaySet(addableSet(CurrentSet), false);
  // If AddNew is refused, no preset is written.
  if (!modStdDataCtl::Std_Data_AddNew(ui->Data1)) return;
  ResumeNext([&] { SetActivityType(tt); });
  // Customer 0 becomes Null, so no customer is chosen.
  ResumeNext([&] { ui->dcbCustomer->SetValue(Whole(Kunde_Nummer) == 0 ? QVariant() : QVariant(Whole(Kunde_Nummer))); });
  ResumeNext([this] { ui->dcbContact->SetValue(QVariant()); });
  // User 0 means the logged-on user.
  ResumeNext([&] { ui->dcbUser->SetValue(UserNummer == 0 ? currentUser() : UserNummer); });
  ResumeNext([this] { ui->dcbFollowUp->SetValue(QVariant()); });
  ResumeNext([this] { ui->txtPurpose->SetValue(QString()); });
  ResumeNext([&] { attach_->Preset(ta, TilknyttetNummer); });
  ResumeNext([&] {
    const NewTimes times = NewActivityTimes(Vb::Variant(Dato), tt, Desktop::appClock().now().date());
    ui->calDate->SetValue(times.date);
    ui->dteDate->SetValue(times.date);
    if (times.start) ui->tmeStart->SetValue(*times.start);
  });
  // 1 is the medium priority between Low 0 and High 2.
  ResumeNext([this] { ui->valHigh->SetValue(1); });
  ResumeNext([&] {
    QRadioButton* options[] = {ui->optType_0, ui->optType_1, ui->optType_2};
    if (tt >= 0 && tt <= 2) options[tt]->setFocus();
  });
  // Counted after all presets. Validate's first handler and dropUntouchedNewRow treat a count no
  // higher than this as untouched.
  baseline_ = modStdDataCtl::CountChangedControls(ui->Data1);
  ResumeNext([this] { SetHistoryMode(0); });
  ResumeNext([this] { ownActivitiesOnly(); });
  ResumeNext([this] { UpdateButtons(); });
}

void frmActivity::DisplayNewFollowUp(const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  // Without a current row nothing opens. Otherwise the customer, user, type and attachment key are
  // copied from that row into a new one.
  if (!CurrentSet || CurrentSet->BOF() || CurrentSet->EOF()) return;
  QVariant customer, key, user;
  int type = Task, attachment = NoAttachment;
  ResumeNext([&] {
    auto field = [&](const char* name) { return CurrentSet->Fields(QString::fromLatin1(name)).Value(); };
    attachment = Whole(field("Attachment_Type"));
    switch (attachment) {
      case CaseAttachment:
        key = field("Feedback_Case");
        break;
      case OfferAttachment:
        key = field("task_OfferNumber");
        break;
      case CampaignAttachment:
        key = field("Camp");
        break;
      default:
        break;
    }
    customer = field("task_kundenummer");
    user = field("task_bruger");
    // From 6.2 the type is read from task_type, before that it is worked out from the two flags.
    type = modVersionCheck::DbVersionAtLeast(6, 2)
               ? Whole(field("task_type"))
               : TypeOfFlags(field("Task_Tidsfastsat").toBool(), field("task_telefon").toBool());
  });
  DisplayNew(CurrentSet, customer, key, type, attachment, Whole(user), 0);
}

void frmActivity::DisplayNewPhone() {
  DisplayNew(nullptr, 0, QVariant(), Phone, NoAttachment, 0, 0);
  // Runs only when the new row was made. Its start is now without seconds: 14:07:42 becomes 14:07.
  if (!adding()) return;
  ResumeNext([this] { setTitle(QStringLiteral("CallIn.Caption"), QStringLiteral("Incoming Phone Call")); });
  ResumeNext([this] {
    const QTime now = Desktop::appClock().now().time();
    ui->tmeStart->SetValue(QTime(now.hour(), now.minute()));
  });
  ResumeNext([this] { ui->dcbCustomer->setFocus(); });
}

void frmActivity::DisplayHistory(const QVariant& TaskId) {
  ResumeNext([&] {
    // Only a done row is found; any other id gives an empty history set.
    const auto set = MainDatabase()->OpenRecordset(
        QStringLiteral("select * from tasks where ") +
            modDBUtil::SqlIdCondition(QStringLiteral("task_nummer"), Vb::Variant(TaskId)) +
            QStringLiteral(" and task_udført=true"),
        Jet::dbOpenDynaset, Jet::dbSeeChanges);
    DisplayHistorySet(set);
  });
}

void frmActivity::DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& RecordSet) { DisplaySet(RecordSet, true); }

void frmActivity::EnterResult() {
  ui->tabPages->setCurrentIndex(1);
  ui->txtTimeUsed->setFocus();
}

Vb::Variant frmActivity::RecordID() const {
  try {
    const auto rs = ui->Data1->Recordset();
    // Null for a new row, for no current row, and for any failure reading the field.
    if (!rs || rs->EditMode() == Jet::dbEditAdd || rs->BOF() || rs->EOF()) return Vb::Variant::null();
    return Vb::Variant(rs->Fields(QStringLiteral("Task_Nummer")).Value());
  } catch (...) {
    return Vb::Variant::null();
  }
}

void frmActivity::DataUpdated(const Vb::Variant& id) {
  ResumeNext([&] {
    // A blank id re-reads whatever row is shown. A row in progress or no row is left alone, and
    // Move(0) re-reads the current row.
    if (!modUtil::IsBlank(id) && id.toString() != RecordID().toString()) return;
    if (!onRow() || adding()) return;
    ui->Data1->Move(0);
  });
}

void frmActivity::SetLanguageID(int id) {
  // The title is translated again from the key setTitle stored. The priorities are refilled and
  // set back to the row's value.
  languageId_ = id;
  try {
    setTitle(titleKey_, titleDefault_);
    fillPriorities();
    QStringList captions =
        modTranslateUtil::GetText(QStringLiteral("histAct.Grid"), QString::fromLatin1(kLogCaptions)).split(u'|');
    for (int c = 0; c < ui->grdTlf->Cols() && c < captions.size(); ++c) ui->grdTlf->Columns(c)->SetCaption(captions[c]);
    ui->lblNotSaved->setText(
        modTranslateUtil::GetText(QStringLiteral("Text.ActivityNotSaved"),
                                  QStringLiteral("Activity has not yet been saved, so there are no history.")));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmActivity.LanguageID"), e);
  }
}

// ---- state ----

bool frmActivity::adding() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) == modStdDataCtl::dsAdding; }

// Relies on the data states being ordered, with every state from dsOnRow upward having a row.
bool frmActivity::onRow() const { return modStdDataCtl::DataState(ui->Data1->Recordset()) >= modStdDataCtl::dsOnRow; }

// User 0 is never the own user, even when the picker holds 0.
bool frmActivity::ownRow() const { return Whole(ui->dcbUser->Value()) == currentUser() && currentUser() != 0; }

int frmActivity::ActivityType() const { return Whole(ui->valType->Value()); }

QString frmActivity::ValidationKey() const { return CheckKey(ActivityChecks::ReadRow(*ui, before62_)); }

bool frmActivity::Validate() { return ActivityChecks::Validate(*ui, before62_); }

void frmActivity::setTitle(const QString& key, const QString& defaultText) {
  // Key and default are kept so that SetLanguageID can translate the title again.
  titleKey_ = key;
  titleDefault_ = defaultText;
  title_ = modTranslateUtil::GetText(key, defaultText);
  ui->lblCaption->setText(title_);
  showCaption();
}

void frmActivity::showCaption() {
  // With a recordset, the caption also shows the position in the set.
  if (ui->Data1->Recordset())
    modStdDataCtl::SetFormCaptionWithPosition(ui->Data1, title_);
  else
    setWindowTitle(title_);
}

void frmActivity::applyLock(QWidget* control, bool locked) { LockedLook::Apply(control, locked); }

void frmActivity::SetHistoryMode(int mode) {
  // Mode 0 is editable; any other mode locks the header, the texts and the attachments.
  historyMode_ = mode;
  const bool editable = mode == 0;
  ResumeNext([&] { ui->fraType->setEnabled(editable); });
  ResumeNext([&] { applyLock(ui->cboPriority, !editable); });
  ResumeNext([&] {
    for (Controls::NvtControl* c : std::initializer_list<Controls::NvtControl*>{
             ui->dteDate, ui->tmeStart, ui->tmeEnd, ui->dcbCustomer, ui->dcbContact, ui->dcbFollowUp, ui->dcbUser})
      c->SetLocked(!editable);
    ui->chkCalendar->setEnabled(editable);
  });
  ResumeNext([this] { stampVisibility(); });
  ResumeNext([&] {
    // The phone buttons need a stored row, because CallPhone saves and then needs its number.
    const bool phones = editable && !adding();
    ui->txtPhone_0->setEnabled(phones);
    ui->txtPhone_1->setEnabled(phones);
  });
  ResumeNext([&] {
    applyLock(ui->txtPurpose, !editable);
    applyLock(ui->txtTimeUsed, !editable);
    ui->chkDone->setEnabled(editable);
  });
  ResumeNext([this] { lockResult(); });
  ResumeNext([&] { attach_->SetLocked(!editable); });
  ResumeNext([this] { attach_->UpdateButtons(); });
}

void frmActivity::lockResult() {
  const bool editable = historyMode_ == 0;
  // In history mode the result stays editable only for the own row when the session's
  // UserTimeFixed is set.
  applyLock(ui->txtResult, !(editable || (ownRow() && Session().UserTimeFixed)));
}

void frmActivity::UpdateButtons() {
  // Cancel is always available. In history mode only save (2) can be enabled, for the own row with
  // UserTimeFixed set.
  ui->cmdActivity_3->setEnabled(true);
  if (historyMode_ == 1) {
    ui->cmdActivity_2->setEnabled(ownRow() && Session().UserTimeFixed);
    ui->cmdActivity_0->setEnabled(false);
    ui->cmdActivity_1->setEnabled(false);
    return;
  }
  const bool add = adding();
  ui->cmdActivity_0->setEnabled(!add && onRow());
  ui->cmdActivity_2->setEnabled(add || onRow());
  // Save-and-follow-up (1) needs the done box ticked.
  ui->cmdActivity_1->setEnabled(ui->chkDone->Value().toBool());
}

void frmActivity::ownActivitiesOnly() {
  if (historyMode_ == 1) {
    lockResult();
    return;
  }
  if (Session().UserMayEditOthers) {
    ui->tabPages->setVisible(true);
    ui->lblExplain->setVisible(false);
    return;
  }
  // Another user's activity shows only its header.
  const bool show = adding() || ownRow() || !onRow();
  ui->tabPages->setVisible(show);
  ui->lblExplain->setVisible(!show);
  stampVisibility();
}

void frmActivity::stampVisibility() {
  const int page = ui->tabPages->currentIndex();
  // Pages 0 and 1 hold the two texts the stamp can go into.
  ui->cmdStamp->setVisible(historyMode_ == 0 && (page == 0 || page == 1) && ui->tabPages->isVisibleTo(this));
}

// ---- the type ----

void frmActivity::SetActivityType(int tt) {
  // SetValue on valType calls back into the type handlers. The guard makes a nested call return at
  // once.
  if (typeGuard_) return;
  typeGuard_ = true;
  ResumeNext([&] {
    // Read before valType changes, so StartAfterTypeChange sees the old type and the new one.
    previousType_ = ActivityType();
    const Flags flags = FlagsOfType(tt);
    ui->valType->SetValue(tt);
    ui->valTidsfastsat->SetValue(flags.tidsfastsat);
    ui->valTelefon->SetValue(flags.telefon);
    QRadioButton* options[] = {ui->optType_0, ui->optType_1, ui->optType_2};
    if (tt >= 0 && tt <= 2) options[tt]->setChecked(true);
    if (historyMode_ == 0)
      if (const auto start = StartAfterTypeChange(previousType_, tt)) ui->tmeStart->SetValue(*start);
  });
  typeGuard_ = false;
  // Run after the guard is cleared, so it sees the new type.
  ArrangeForType();
}

void frmActivity::typeValueChanged() {
  QRadioButton* options[] = {ui->optType_0, ui->optType_1, ui->optType_2};
  const int type = ActivityType();
  if (type >= 0 && type <= 2) options[type]->setChecked(true);
  ArrangeForType();
}

void frmActivity::ArrangeForType() {
  const int type = ActivityType();
  // A task has no time. Only a meeting from 6.2 has an end, and only a phone call has the call log
  // page (2), which is left when it becomes disabled.
  ui->lblTime->setVisible(type != Task);
  ui->tmeStart->setVisible(type != Task);
  ui->lblDash->setVisible(type == Meeting && !before62_);
  ui->tmeEnd->setVisible(type == Meeting && !before62_);
  ui->tabPages->setTabEnabled(2, type == Phone);
  if (type != Phone && ui->tabPages->currentIndex() == 2) ui->tabPages->setCurrentIndex(0);
}

// ---- moves ----

void frmActivity::repositioned() {
  showCaption();
  // A row already stored starts from zero; only DisplayNew sets a higher baseline.
  baseline_ = 0;
  if (before62_ && onRow()) {
    // Before 6.2 valType is unbound, so each row's type is worked out from its flags.
    const int type = TypeOfFlags(ui->valTidsfastsat->Value().toBool(), ui->valTelefon->Value().toBool());
    ui->valType->SetValue(type);
  }
  typeValueChanged();
  if (adding()) ui->tabPages->setCurrentIndex(0);
  if (historyMode_ == 0) {
    const bool phones = !adding();
    ui->txtPhone_0->setEnabled(phones);
    ui->txtPhone_1->setEnabled(phones);
  }
  lockResult();
  ownActivitiesOnly();
  UpdateButtons();
  attach_->KindChanged();
  attach_->UpdateButtons();
}

void frmActivity::keyPressEvent(QKeyEvent* event) {
  // Navigation keys go to Data1 first; any other key goes to the default handling.
  if (modStdDataCtl::DataNavigateKey(ui->Data1, event)) return;
  QWidget::keyPressEvent(event);
}

void frmActivity::closeEvent(QCloseEvent* event) {
  dropUntouchedNewRow();
  // Leave with the unload action can refuse. The close is then ignored and the form stays open.
  if (!ui->Data1->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  QWidget::closeEvent(event);
}

void frmActivity::dropUntouchedNewRow() {
  // A new activity the user has not touched since its presets goes without a question.
  ResumeNext([this] {
    if (adding() && modStdDataCtl::CountChangedControls(ui->Data1) <= baseline_) ui->Data1->CancelUpdate();
  });
}

// ---- field changes ----

void frmActivity::customerChanged(bool byUser) {
  const QVariant customer = ui->dcbCustomer->Value();
  const bool chosen = !modUtil::IsBlankOrZero(Vb::Variant(customer));
  // The stored company name and the list text follow only a change the user or code makes, not a
  // row loading.
  if (!ui->dcbCustomer->isLoading()) {
    ui->valFirmanavn->SetValue(chosen ? QVariant(ui->dcbCustomer->DisplayText()) : QVariant());
    rebuildListText();
  }
  // The contact list always follows the customer.
  if (ui->dcbContact->Customer() != customer) ui->dcbContact->SetCustomer(customer);
  if (byUser) {
    // A user's change clears the contact when the customer is cleared, or when the contact is not
    // in the new customer's list.
    if (!chosen) {
      ui->dcbContact->SetValue(QVariant());
    } else if (!modUtil::IsBlank(Vb::Variant(ui->dcbContact->Value())) && !ui->dcbContact->ValueInList()) {
      ui->dcbContact->SetValue(QVariant());
    }
    attach_->CustomerChosen(chosen);
  }
  attach_->UpdateButtons();
  // The customer's phone number fills the first phone box, or empties it when no customer is
  // chosen.
  ui->txtPhone_0->SetText(chosen ? ui->dcbCustomer->Field(QStringLiteral("Firma_Telefonnummer")).toString()
                                 : QString());
}

void frmActivity::contactChanged() {
  const QVariant contact = ui->dcbContact->Value();
  const bool chosen = !modUtil::IsBlankOrZero(Vb::Variant(contact));
  if (!ui->dcbContact->isLoading())
    ui->valKontaktnavn->SetValue(chosen ? QVariant(ui->dcbContact->DisplayText()) : QVariant());
  ui->txtPhone_1->SetText(chosen ? ui->dcbContact->Field(QStringLiteral("Kontakt_Telefonnummer")).toString()
                                 : QString());
}

void frmActivity::followUpChanged() {
  // A row loading keeps its stored follow-up text.
  if (ui->dcbFollowUp->isLoading()) return;
  const bool chosen = !modUtil::IsBlank(Vb::Variant(ui->dcbFollowUp->Value()));
  ui->valAktivitet->SetValue(chosen ? QVariant(ui->dcbFollowUp->DisplayText()) : QVariant());
  rebuildListText();
}

void frmActivity::rebuildListText() {
  // Only a row being added or edited gets new list text, so viewing a row never changes it.
  if (!adding() && modStdDataCtl::DataState(ui->Data1->Recordset()) != modStdDataCtl::dsEditing) return;
  const QString end = ui->tmeEnd->isVisibleTo(this) ? ui->tmeEnd->DisplayText() : QString();
  const QString text = ListText(end, ui->dcbFollowUp->DisplayText(), ui->dcbCustomer->DisplayText());
  // Written only when different, so an unchanged text does not count as a change.
  if (ui->valTekst->Value().toString() != text) ui->valTekst->SetValue(text);
}

void frmActivity::timeChanged(bool isEnd) {
  nvtTimeEntry* field = isEnd ? ui->tmeEnd : ui->tmeStart;
  field->setToolTip(QString());
  // Only a meeting with a time is rounded. The hint is cleared first, so a valid time leaves no
  // hint.
  if (ActivityType() != Meeting || modUtil::IsBlank(Vb::Variant(field->Value()))) return;
  const QTime time = field->Value().toTime();
  if (time.minute() % 15 == 0) return;
  // Example: 10:07 is off the quarter, so QuarterHour gives the new time. When it gives none, the
  // typed time stays.
  if (const auto rounded = QuarterHour(time, isEnd)) field->SetValue(*rounded);
  // An end after 23:45 stays as typed: the hint says why the save refuses it.
  field->setToolTip(
      modTranslateUtil::GetText(QStringLiteral("Text.4"), QStringLiteral("Only appointments every quarter.")));
}

void frmActivity::priorityValueChanged() {
  // The guard stops the combo and valHigh from answering each other's change.
  if (priorityGuard_) return;
  priorityGuard_ = true;
  ui->cboPriority->setCurrentIndex(PriorityPosition(Vb::Variant(ui->valHigh->Value())));
  priorityGuard_ = false;
}

void frmActivity::priorityChosen(int position) {
  if (priorityGuard_) return;
  priorityGuard_ = true;
  ResumeNext([&] { ui->valHigh->SetValue(PriorityValue(position).toQVariant()); });
  priorityGuard_ = false;
}

void frmActivity::fillPriorities() {
  if (before62_) return;
  // The guard is held while the list is rebuilt, so priorityChosen returns at once during it.
  priorityGuard_ = true;
  ui->cboPriority->clear();
  ui->cboPriority->addItem(modTranslateUtil::GetText(QStringLiteral("Standard.Low"), QStringLiteral("Low")));
  ui->cboPriority->addItem(modTranslateUtil::GetText(QStringLiteral("Standard.Medium"), QStringLiteral("Medium")));
  ui->cboPriority->addItem(modTranslateUtil::GetText(QStringLiteral("Standard.High"), QStringLiteral("High")));
  priorityGuard_ = false;
  // The list shows the row's priority again (a language change does not change the row).
  priorityValueChanged();
}

void frmActivity::dateChanged() {
  if (dateGuard_) return;
  // dteDate and calDate update each other. The guard stops the echo, and a Null date leaves the
  // calendar as it was.
  dateGuard_ = true;
  ResumeNext([this] {
    const QVariant day = ui->dteDate->Value();
    if (day.isValid() && !day.isNull()) ui->calDate->SetValue(day);
  });
  dateGuard_ = false;
}

void frmActivity::calendarClicked(int kind) {
  if (dateGuard_) return;
  dateGuard_ = true;
  ResumeNext([this] { ui->dteDate->SetValue(ui->calDate->Value()); });
  dateGuard_ = false;
  // A confirmed click unchecks the box, and showCalendar then hides the calendar.
  if (kind == QZRKalender::Confirmed) ui->chkCalendar->setChecked(false);
}

void frmActivity::showCalendar(bool on) {
  if (!on) {
    ui->calDate->hide();
    return;
  }
  // The calendar sits 3 pixels below the date box, in form coordinates, and is raised above its
  // siblings.
  const QPoint below = ui->dteDate->mapTo(this, QPoint(0, ui->dteDate->height() + 3));
  ui->calDate->adjustSize();
  ui->calDate->move(below);
  ui->calDate->raise();
  ui->calDate->show();
}

// ---- pages ----

void frmActivity::pageChanged(int page) {
  stampVisibility();
  // Page 2 is the call log. A new row shows only the not-saved label; a stored row loads its calls
  // by task number, ordered by date and time.
  if (page == ActivityAttachPage::Page) attach_->Shown();
  if (page != 2) return;
  const bool add = adding();
  ui->lblNotSaved->setVisible(add);
  ui->grdTlf->setVisible(!add);
  if (add) return;
  const auto rs = ui->Data1->Recordset();
  if (!rs || (rs->BOF() && rs->EOF())) return;
  modStdDataCtl::Std_Pick_Data_Assign_Sql(
      ui->datTlf, QStringLiteral("select * from tlf where tlf.tlf_tasknummer=") +
                      QString::number(Whole(rs->Fields(QStringLiteral("Task_Nummer")).Value())) +
                      QStringLiteral(" order by tlf_dato, tlf_tidspunkt"));
}

// ---- the attachment page ----

void frmActivity::RefreshAttachList(int index) { attach_->RefreshList(index); }

void frmActivity::CampAttachLeft() { attach_->CampAttachLeft(); }

bool frmActivity::attachEditable() const { return historyMode_ == 0; }

bool frmActivity::ownResultEditable() const { return ownRow() && Session().UserTimeFixed; }

// ---- the commands ----

bool frmActivity::ActivityCommand(int Index) {
  QPushButton* buttons[] = {ui->cmdActivity_0, ui->cmdActivity_1, ui->cmdActivity_2, ui->cmdActivity_3};
  // Returns true only when the command finished: the form hidden, or the follow-up opened.
  if (Index < 0 || Index > 3) return false;
  QPushButton* button = buttons[Index];
  // Enter on the default button goes first to the focused control; if that control takes it, the
  // command does not run.
  if (button->isDefault() && modCommonTypes::HandleEnterKey(QApplication::focusWidget())) return false;
  const QString where = QStringLiteral("frmActivity.") + button->text() + QStringLiteral(".Click");
  // Disabled while it runs, so a second click cannot start it again. UpdateButtons at the end
  // enables it again.
  button->setEnabled(false);
  bool done = false;
  {
    NvtLib::WorkScope work(where);
    QCoreApplication::processEvents();
    try {
      switch (Index) {
        case 0:
          if (ActivityChecks::RefusedAsOthers(adding(), ownRow()) || !deleteActivity()) break;
          hide();
          done = true;
          break;
        case 1:
          if (!Validate() || !saveActivity()) break;
          // The row is already stored at this point; only the follow-up waits.
          if (!ui->chkDone->Value().toBool()) {
            // Stored, but the follow-up waits for the result.
            modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.110"),
                                                 QStringLiteral("Conclusion is missing, and must be filled out first"),
                                                 QString(), Desktop::MsgBox::OKOnly);
            ui->tabPages->setCurrentIndex(1);
            ui->txtResult->setFocus();
            break;
          }
          // The new follow-up copies its values from the row just saved.
          DisplayNewFollowUp(ui->Data1->Recordset());
          done = true;
          break;
        case 2:
          if (ActivityChecks::RefusedAsOthers(adding(), ownRow()) || !Validate() || !saveActivity()) break;
          hide();
          done = true;
          break;
        case 3:
          if (!modStdDataCtl::Std_Data_Cancel(ui->Data1)) break;
          hide();
          done = true;
          break;
      }
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(where, e);
    }
  }
  ResumeNext([this] { UpdateButtons(); });
  return done;
}

void frmActivity::failed(const QString& key, const QString& error) {
  ResumeNext([&] {
    // The error text fills %1; an empty error shows only the base text.
    modTranslateUtil::ShowTextMessageArg(key, QStringLiteral("Nothing has been changed.%1"), error,
                                         Desktop::MsgBox::Critical);
  });
}

void frmActivity::BeforeSave() {
  try {
    // A blank time used is stored as 0.
    if (ui->txtTimeUsed->Text().trimmed().isEmpty()) ui->txtTimeUsed->SetText(QStringLiteral("0"));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmActivity.BeforeSave"), e);
  }
}

GroupwareAppointment frmActivity::Appointment() const {
  GroupwareAppointment a;
  // All texts are the controls' display texts, so the appointment shows names, not numbers.
  a.Subject = ui->dcbCustomer->DisplayText() + QStringLiteral(", ") + ui->dcbContact->DisplayText() +
              QStringLiteral(", ") + ui->dcbFollowUp->DisplayText();
  a.Date = ui->dteDate->DisplayText();
  a.StartTime = ui->tmeStart->DisplayText();
  a.EndTime = ui->tmeEnd->DisplayText();
  a.Body = ui->txtPurpose->Value().toString();
  a.Kind = 1;
  return a;
}

QString frmActivity::CreateGroupwareAppointment() {
  const int user = Whole(ui->dcbUser->Value());
  // Only a meeting of a user with the groupware integration in use gets an appointment.
  if (ActivityType() != Meeting || modGroupwareIntegration::GroupwareIntegrationInUse(user) <= 0) return {};
  const QString before = ui->valEntryId->Value().toString();
  QString entryId = before;
  if (!modGroupwareIntegration::CreateAppointment(Appointment(), entryId, user, ui->chkDone->Value().toBool()))
    return {};
  // The new id goes into valEntryId, so it is stored with the row.
  if (entryId != before) ui->valEntryId->SetValue(entryId);
  // The id is returned only when this call made a new appointment. saveActivity deletes it again
  // if the row is not stored.
  return before.isEmpty() ? entryId : QString();
}

void frmActivity::AfterSave() {
  NvtLib::WorkScope work(QStringLiteral("frmActivity.AfterSave"));
  try {
    // Stored under the logged-on user's number.
    modPersistenceUtil::SaveUserSetting(QString::number(currentUser()), QStringLiteral("Acttype"),
                                        QString::number(ActivityType()));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmActivity.AfterSave"), e);
  }
}

bool frmActivity::saveActivity() {
  BeforeSave();
  const auto db = DatabaseContext::instance().Database();
  if (!db) return false;
  const QVariant entryBefore = ui->valEntryId->Value();
  // Only the save that makes a case activity done posts its time.
  const bool wasDone = !adding() && ActivityWrites::StoredDone(RecordID());
  bool saved = false;
  // The loop repeats only when the user, after a conflict or a lock, agrees to write the row
  // again.
  for (bool again = true; again;) {
    again = false;
    auto outcome = modStdDataCtl::SaveOutcome::Failed;
    QString made, error;
    try {
      // The row, the customer's and the contact's dates and the contact's next action
      // are stored together or not at all. The appointment's entry id is stored with the row.
      Jet::Transaction tx(*db);
      ActivityWrites::UpdateLastContactDates(*ui);
      ActivityWrites::UpdateContactNextAction(*ui);
      ActivityWrites::CreateTimePosting(*ui, wasDone);
      made = CreateGroupwareAppointment();
      outcome = modStdDataCtl::Std_Data_TrySave(ui->Data1);
      if (outcome == modStdDataCtl::SaveOutcome::Saved) {
        // Announced before the commit, inside the transaction.
        announce(RecordID());
        tx.Commit();
        saved = true;
      }
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(QStringLiteral("frmActivity.AfterSave"), e);
      error = QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e);
      outcome = modStdDataCtl::SaveOutcome::Failed;
    }
    if (!saved) {
      // Nothing was stored: an appointment this save made goes again.
      if (!made.isEmpty()) {
        ResumeNext([&] { modGroupwareIntegration::DeleteAppointment(made, Whole(ui->dcbUser->Value())); });
        ResumeNext([&] { ui->valEntryId->SetValue(entryBefore); });
      }
      // A conflict or a lock brings the overwrite question below instead of the failure message.
      if (outcome == modStdDataCtl::SaveOutcome::Failed) failed(QStringLiteral("Activity.SaveFailed"), error);
    }
    // Another user changed the row: asked now that the transaction is gone; No writes it again.
    if (outcome == modStdDataCtl::SaveOutcome::Conflict || outcome == modStdDataCtl::SaveOutcome::Locked)
      again = modStdDataCtl::Std_Data_AskOverwrite(ui->Data1, outcome);
  }
  if (saved) AfterSave();
  return saved;
}

bool frmActivity::deleteActivity() {
  const auto db = DatabaseContext::instance().Database();
  if (!db) return false;
  // Read before the delete, while the controls still show the row.
  const QString entryId = ui->valEntryId->Value().toString();
  const int user = Whole(ui->dcbUser->Value());
  bool deleted = false;
  QString error;
  try {
    // The row and the contact's next action go together or not at all.
    Jet::Transaction tx(*db);
    // Taken before the delete, because RecordID is Null once no row is current.
    const Vb::Variant id = RecordID();
    ActivityWrites::ClearContactNextAction(*ui);
    if (modStdDataCtl::Std_Data_Delete(ui->Data1)) {
      announce(id);
      tx.Commit();
      deleted = true;
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("frmActivity.PrepareDelete"), e);
    error = QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e);
  }
  // The message also comes when the delete is refused without an error; the error text is then
  // empty.
  if (!deleted) failed(QStringLiteral("Activity.DeleteFailed"), error);
  // The appointment goes once the row is gone.
  if (deleted && !entryId.trimmed().isEmpty())
    ResumeNext(QStringLiteral("frmActivity.PrepareDelete"),
               [&] { modGroupwareIntegration::DeleteAppointment(entryId, user); });
  return deleted;
}

void frmActivity::announce(const Vb::Variant& id) {
  // The change is announced with the activity's number and the customer number from the picker.
  Changes::Announce(Changes::Record::Activity, ActivityId(id).Number(),
                    CustomerNo(Vb::Variant(ui->dcbCustomer->Value())));
}
