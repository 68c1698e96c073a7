#include "frmCCCriteria.h"

#include "DataControl.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVarUtil.h"
#include "modVersionCheck.h"
#include "nvtEList.h"
#include "ui_frmCCCriteria.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("frmCCCriteria");

// The index into the panels stack: both list modes share panel 1, and any mode not listed gets
// panel 0.
int panelOf(int mode) {
  switch (mode) {
    case CCCriteria::MultiList:
    case CCCriteria::SingleList:
      return 1;
    case CCCriteria::DateSpan:
      return 2;
    case CCCriteria::Range:
      return 3;
    case CCCriteria::Priority:
      return 4;
    default:
      return 0;
  }
}

// Stored dates are whole day numbers counted from 1899-12-30, so "1" is the day after. Text that
// is not an integer gives an invalid date.
QDate dayDate(const QVariant& v) {
  bool ok = false;
  const int days = v.toString().trimmed().toInt(&ok);
  return ok ? QDate(1899, 12, 30).addDays(days) : QDate();
}

}  // namespace

frmCCCriteria::frmCCCriteria(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmCCCriteria>()) {
  NvtLib::WorkScope work(QStringLiteral("Load frmCCCriteria"));
  modTavmirLog::InstanceInc(kForm);
  ui->setupUi(this);
  // The field loop uses whatever catalogue_ holds after this read.
  ResumeNext([this] { catalogue_ = CCCriteria::Catalogue(*MainDatabase()); });
  for (const CCCriteria::Column& c : catalogue_) ui->crit->AddField(c.table, c.field, c.caption, c.type, c.length);

  // Each user change restarts the 300 ms single-shot timer, so AdaptView runs once after the
  // changes stop.
  adapt_ = new QTimer(this);
  adapt_->setSingleShot(true);
  adapt_->setInterval(300);
  connect(adapt_, &QTimer::timeout, this, &frmCCCriteria::AdaptView);
  connect(ui->crit, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // While showRow is writing the chooser, changes are neither cleared nor scheduled.
    if (showing_) return;
    // A choice made for the old column is not carried over.
    if (byUser) ui->eli->SetValue(QVariant());
    adapt_->start();
  });
  connect(ui->dat, &Controls::DataControl::Reposition, this, [this] { showRow(); });
  connect(ui->dat, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->dat, err, response); });
  connect(ui->cmdOk, &QPushButton::clicked, this, &frmCCCriteria::OkClick);
  connect(ui->cmdTest, &QPushButton::clicked, this, &frmCCCriteria::TestClick);
  connect(ui->cmdDelete, &QPushButton::clicked, this, &frmCCCriteria::DeleteClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &frmCCCriteria::CancelClick);
  connect(ui->txtMin, &QLineEdit::editingFinished, this, [this] { rangeLeft(true); });
  connect(ui->txtMax, &QLineEdit::editingFinished, this, [this] { rangeLeft(false); });
  modCommonTypes::InstallDefaultButtons(this);

  ResumeNext([this] { modDBUtil::BindDataControl(ui->dat, nullptr); });
  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this, QString()); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // Run once here so the panels match the chooser even before any row is bound.
  AdaptView();
}

frmCCCriteria::~frmCCCriteria() { modTavmirLog::InstanceDec(kForm); }

Controls::DataControl* frmCCCriteria::dat() const { return ui->dat; }

QVariant frmCCCriteria::field(const char* name) const {
  auto set = ui->dat->Recordset();
  // Gives null without a recordset or at BOF/EOF. A row being added is read even so, since its
  // buffer is the current row.
  if (!set || (set->EditMode() != Jet::dbEditAdd && (set->BOF() || set->EOF()))) return {};
  return set->Fields(QString::fromLatin1(name)).Value();
}

Vb::Variant frmCCCriteria::RecordID() const {
  Vb::Variant id;
  ResumeNext([&] { id = Vb::Variant(field("Criteria")); });
  return id;
}

const CCCriteria::Column* frmCCCriteria::column() const {
  return CCCriteria::Find(catalogue_, ui->crit->Tbl(), ui->crit->Fld());
}

bool frmCCCriteria::AssignSet(const std::shared_ptr<Jet::Recordset>& set) {
  NvtLib::WorkScope work(QStringLiteral("frmCCCriteria.AssignSet"));
  if (!set) return false;
  // A clone is bound so the caller's recordset keeps its own position. The clone is moved to the
  // caller's row only when the caller is on one.
  auto clone = set->Clone();
  if (!set->BOF() && !set->EOF()) clone->SetBookmark(set->Bookmark());
  modDBUtil::BindDataControl(ui->dat, clone);
  showRow();
  return true;
}

// The second argument is not used.
void frmCCCriteria::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int) {
  NvtLib::WorkScope work(QStringLiteral("frmCCCriteria.DisplaySet"));
  ResumeNext([&] {
    if (AssignSet(CurrentSet)) modFormUtil::ShowFormSafe(this);
  });
}

void frmCCCriteria::DisplayRecord(const Vb::Variant& RecordID) {
  ResumeNext([&] {
    // The id is written as a long literal.
    auto set = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM CCQCriterias WHERE Criteria = ") +
                                        modDBUtil::SqlValue(RecordID, Vb::vbLong));
    if (set) DisplaySet(set);
  });
}

// A new criterion defaults to combination 3.
void frmCCCriteria::DisplayAddNew(const Vb::Variant& ownerKey) { DisplayAddNewEx(ownerKey, nullptr, 3); }

bool frmCCCriteria::DisplayAddNewEx(const Vb::Variant& query, QWidget*, int combination) {
  // A blank query opens nothing and gives false.
  if (modUtil::IsBlank(query)) return false;
  bool added = false;
  ResumeNext(QStringLiteral("frmCCCriteria.DisplayAddNewEx"), [&] {
    const QString id = modDBUtil::SqlValue(query, Vb::vbLong);
    auto set = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM CCQCriterias WHERE CCQuery = ") + id);
    if (!set || !AssignSet(set)) return;
    // Criteria combine in Sequence order: a new one comes after the others.
    const auto rows =
        MainDatabase()->Select(QStringLiteral("SELECT Max([Sequence]) FROM CCQCriterias WHERE CCQuery = ") + id);
    // Max is Null for a query without criteria, giving 1; for sequences 1, 2 and 5 the new one
    // gets 6.
    const long next = rows.rows.empty() || rows.rows[0][0].isNull() ? 1 : rows.rows[0][0].toLongLong() + 1;
    // The Max is read before AddNew, so the new unsaved row cannot affect it.
    if (!modStdDataCtl::Std_Data_AddNew(ui->dat)) return;
    auto row = ui->dat->Recordset();
    row->Fields(QStringLiteral("CCQuery")).SetValue(query.toQVariant());
    row->Fields(QStringLiteral("Sequence")).SetValue(static_cast<int>(next));
    row->Fields(QStringLiteral("Combination")).SetValue(combination);
    showRow();
    added = true;
  });
  // The chooser is focused only after a row was added, and its list opens only when the window is
  // visible.
  if (added) {
    ui->crit->setFocus();
    if (isVisible()) ui->crit->chooser()->showPopup();
  }
  return added;
}

void frmCCCriteria::showRow() {
  // Set before the chooser is written and cleared after, so the Change handler ignores these
  // writes.
  showing_ = true;
  ResumeNext([this] {
    ui->crit->SetTbl(field("Tbl").toString());
    ui->crit->SetFld(field("Fld").toString());
    ui->crit->SetCombination(field("Combination"));
  });
  showing_ = false;
  // Called directly rather than through the timer, so the panel matches the row at once.
  AdaptView();
  ResumeNext([this] { modStdDataCtl::SetFormCaptionWithPosition(ui->dat, ui->lblTitle->text(), Vb::Variant()); });
}

void frmCCCriteria::AdaptView() {
  NvtLib::WorkScope work(QStringLiteral("AdaptView"));
  // Stops a pending timer so the same adaptation does not run twice.
  adapt_->stop();
  const CCCriteria::Column* c = column();
  // Without a matching column the default View is used.
  const CCCriteria::View view = c ? CCCriteria::ViewFor(*c) : CCCriteria::View{};
  mode_ = view.mode;
  ui->eli->setListsql(view.listSql);
  ui->eli->setLookupsql(view.lookupSql);
  // A limit of 0 or less falls back to 32767 characters.
  ui->txtMin->setMaxLength(view.maxLength > 0 ? view.maxLength : 32767);
  ui->txtMax->setMaxLength(view.maxLength > 0 ? view.maxLength : 32767);
  // Text columns take no double quote; number columns digits, signs and exponents only.
  const bool text = c && c->type == CCCriteria::kTypeText;
  const QRegularExpression allowed(text ? QStringLiteral("[^\"]*") : QStringLiteral("[0-9,.eE-]*"));
  ui->txtMin->setValidator(new QRegularExpressionValidator(allowed, ui->txtMin));
  ui->txtMax->setValidator(new QRegularExpressionValidator(allowed, ui->txtMax));

  // The stored values belong to the row's own column only.
  const bool own = c && field("Fld").toString().compare(c->field, Qt::CaseInsensitive) == 0;
  const QVariant s1 = own ? field("S1") : QVariant();
  const QVariant s2 = own ? field("S2") : QVariant();
  const int i = own ? field("I").toInt() : 0;
  const QString m = own ? field("M").toString() : QString();
  ui->chkAll->setEnabled(mode_ == CCCriteria::MultiList);
  if (mode_ != CCCriteria::MultiList) ui->chkAll->setChecked(false);
  switch (mode_) {
    case CCCriteria::MultiList:
      ui->eli->SetValue(m);
      ui->chkAll->setChecked(i != 0);
      ui->chkNotStated->setChecked(s1.toString().trimmed().toInt() != 0);
      break;
    case CCCriteria::SingleList:
      ui->eli->SetValue(m);
      ui->chkNotStated->setChecked(s1.toString().trimmed().toInt() != 0);
      break;
    case CCCriteria::DateSpan:
      // S1 and S2 hold day numbers; one that does not convert leaves its date box empty.
      ui->dteAfter->SetValue(dayDate(s1).isValid() ? QVariant(dayDate(s1)) : QVariant());
      ui->dteBefore->SetValue(dayDate(s2).isValid() ? QVariant(dayDate(s2)) : QVariant());
      ui->chkNotStated->setChecked(i != 0);
      break;
    case CCCriteria::Range:
      ui->txtMin->setText(s1.toString());
      ui->txtMax->setText(s2.toString());
      ui->chkNotStated->setChecked(i != 0);
      break;
    case CCCriteria::Priority:
      // Twelve boxes chkPrio_0 to chkPrio_11 stand for letters A to L; M = "ACF" ticks boxes 0, 2
      // and 5.
      for (int n = 0; n < 12; ++n)
        findChild<QCheckBox*>(QStringLiteral("chkPrio_%1").arg(n))->setChecked(m.contains(QChar(u'A' + n)));
      ui->chkNotStated->setChecked(i != 0);
      break;
    default:
      // No panel applies here; the flag is shown only for the row's own column.
      ui->chkNotStated->setChecked(own && i != 0);
      break;
  }
  ui->panels->setCurrentIndex(panelOf(mode_));
}

// Gives false, changing nothing, when the table and field are not in the catalogue. Otherwise it
// clears the list choice, since it belonged to the previous column.
bool frmCCCriteria::ChooseField(const QString& table, const QString& fieldName) {
  const CCCriteria::Column* c = CCCriteria::Find(catalogue_, table, fieldName);
  if (!c) return false;
  ui->crit->chooser()->hidePopup();
  ui->eli->SetValue(QVariant());
  ui->crit->SetTbl(c->table);
  ui->crit->SetFld(c->field);
  AdaptView();
  return true;
}

CCCriteria::Input frmCCCriteria::PanelInput() const {
  CCCriteria::Input in;
  in.mode = mode_;
  in.requireAll = ui->chkAll->isChecked();
  in.orNotStated = ui->chkNotStated->isChecked();
  // The '&' mnemonic marker is dropped from the caption text.
  in.orNotStatedCaption = ui->chkNotStated->text().remove(u'&');
  in.keys = ui->eli->Chosen();
  // Each chosen key is shown by the text of the list item whose UserRole data matches it
  // case-insensitively. The last match wins, and a key with no match is shown as itself.
  for (const QString& key : in.keys) {
    QString text = key;
    for (int r = 0; r < ui->eli->list()->count(); ++r)
      if (ui->eli->list()->item(r)->data(Qt::UserRole).toString().compare(key, Qt::CaseInsensitive) == 0)
        text = ui->eli->list()->item(r)->text();
    in.texts << text;
  }
  in.after = ui->dteAfter->Value().toDate();
  in.before = ui->dteBefore->Value().toDate();
  in.lower = ui->txtMin->text();
  in.upper = ui->txtMax->text();
  for (int n = 0; n < 12; ++n)
    if (findChild<QCheckBox*>(QStringLiteral("chkPrio_%1").arg(n))->isChecked()) in.letters += QChar(u'A' + n);
  // Tells BuildClause whether the database is at version 5.7 or later.
  in.contactSalespersonByNumber = modVersionCheck::DbVersionAtLeast(5, 7);
  return in;
}

QString frmCCCriteria::Test() {
  NvtLib::WorkScope work(QStringLiteral("Test"));
  const CCCriteria::Column* c = column();
  // With no column, (1=2) is tested, a clause that matches no row.
  if (!c) return CCCriteria::TestText(*MainDatabase(), QStringLiteral("(1=2)"));
  const CCCriteria::Built built = CCCriteria::BuildClause(*c, PanelInput());
  // A refused value is reported with "#3421 - " in front and nothing is run.
  if (!built.ok) return QStringLiteral("#3421 - ") + built.refused;
  return CCCriteria::TestText(*MainDatabase(), built.clause);
}

void frmCCCriteria::TestClick() {
  const QString text = Test();
  Desktop::Dialogs().messageBox(text, windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::None);
}

void frmCCCriteria::notifySearch() {
  ResumeNext([] {
    if (RecordForm* search = FormRegistry::Record(QStringLiteral("frmCCSearch"), false)) search->DataUpdated();
  });
}

void frmCCCriteria::OkClick() {
  // Enter is first offered to the focused widget; if it handles the key, nothing is stored.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  const CCCriteria::Column* c = column();
  auto set = ui->dat->Recordset();
  // Without a chosen column or a recordset, OK does nothing.
  if (!c || !set) return;
  const CCCriteria::Built built = CCCriteria::BuildClause(*c, PanelInput());
  if (!built.ok) {
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("CCCriteria.BadBound"),
                                  QStringLiteral("'%1' is not a value of this field; nothing was stored."))
            .arg(built.refused),
        windowTitle(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Exclamation);
    return;
  }
  bool written = false;
  ResumeNext(QStringLiteral("frmCCCriteria.OkClick"), [&] {
    // Edit is called only when the row is not already being edited or added, so a new row stays in
    // add mode.
    if (set->EditMode() == 0) set->Edit();
    const auto put = [&](const char* name, const QVariant& v) { set->Fields(QString::fromLatin1(name)).SetValue(v); };
    put("Tbl", c->table);
    put("Fld", c->field);
    // A Null combination leaves the stored one as it is.
    if (!ui->crit->Combination().isNull()) put("Combination", ui->crit->Combination());
    put("S1", built.s1);
    put("S2", built.s2);
    put("I", built.i);
    put("M", built.m);
    put("Clause", built.clause);
    // The description is the column caption followed by the value text from BuildClause.
    put("Description", c->caption + built.valueText);
    written = true;
  });
  // The save runs only if every field was written, and the search is told only after the save
  // succeeds.
  if (!written || !modStdDataCtl::Std_Data_Save(ui->dat)) return;
  notifySearch();
}

void frmCCCriteria::DeleteClick() {
  const auto answer = Desktop::Dialogs().messageBox(
      modTranslateUtil::GetText(QStringLiteral("AskYN.AreYouSure"), QStringLiteral("Are you sure?")), windowTitle(),
      Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
  // Only an explicit Yes deletes.
  if (answer != Desktop::MsgResult::Yes) return;
  if (!modStdDataCtl::Std_Data_Delete(ui->dat)) return;
  notifySearch();
  // Hidden before returning, so the search window takes the focus.
  hide();
  backToSearch();
}

void frmCCCriteria::CancelClick() {
  // Escape is first offered to the focused widget.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  ResumeNext([this] { modStdDataCtl::Std_Data_Cancel(ui->dat); });
  hide();
  backToSearch();
}

void frmCCCriteria::backToSearch() {
  ResumeNext([] {
    // Loaded, not Load: the search is brought forward only if it is already open and visible.
    if (QWidget* search = FormRegistry::Loaded(QStringLiteral("frmCCSearch")); search && search->isVisible())
      modFormUtil::GotoForm(search);
  });
}

void frmCCCriteria::rangeLeft(bool lower) {
  // inRange_ blocks a nested call while this one runs.
  if (inRange_) return;
  inRange_ = true;
  ResumeNext([&] {
    const CCCriteria::Column* c = column();
    if (!c) return;
    const QString low = ui->txtMin->text().trimmed();
    const QString high = ui->txtMax->text().trimmed();
    // Nothing is compared until both bounds are filled in.
    if (low.isEmpty() || high.isEmpty()) return;
    bool above = false;
    if (c->type == CCCriteria::kTypeText) {
      // Text bounds are compared without regard to case.
      above = low.compare(high, Qt::CaseInsensitive) > 0;
    } else {
      // Bounds that do not convert to the column's type are left as typed.
      if (!modVarUtil::IsConvertible(Vb::Variant(low), c->type) ||
          !modVarUtil::IsConvertible(Vb::Variant(high), c->type))
        return;
      above = modVarUtil::CVarType(Vb::Variant(low), Vb::vbDouble).toDouble() >
              modVarUtil::CVarType(Vb::Variant(high), Vb::vbDouble).toDouble();
    }
    if (!above) return;
    // The other bound follows the one just left. Leaving min at 10 with max 5 sets max to 10;
    // leaving max at 5 with min 10 sets min to 5.
    if (lower)
      ui->txtMax->setText(low);
    else
      ui->txtMin->setText(high);
  });
  inRange_ = false;
}

void frmCCCriteria::keyPressEvent(QKeyEvent* event) {
  // Data-navigation keys go to the data control first; any other key takes the usual path.
  if (modStdDataCtl::DataNavigateKey(ui->dat, event)) return;
  QWidget::keyPressEvent(event);
}

void frmCCCriteria::closeEvent(QCloseEvent* event) {
  // The window position is stored before the close goes on.
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  QWidget::closeEvent(event);
}
