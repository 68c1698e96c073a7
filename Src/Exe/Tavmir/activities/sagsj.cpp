/*
 * Shows cases in a read-only grid bound to Data1, whose SQL is rebuilt from the mode, the search
 * clauses, the chosen responsible user and the sort. Display, a change of the user box and a case
 * change do not read at once: each restarts a 300 ms single-shot timer, so a burst of them gives
 * one Retrieve. A header click is the exception and reads at once. Retrieve asks condition for the
 * WHERE part, adds the sort, opens the statement and refreshes the caption with the row count.
 */
#include "sagsj.h"

#include "ActivitiesFace.h"
#include "CaseSearchRules.h"
#include "Changes.h"
#include "Clock.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TimeSag.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_sagsj.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kForm = QStringLiteral("sagsj");
constexpr int kCustomerColumn = 2;
// The statement's first columns are the shown ones.
constexpr int kShownColumns = 8;
const char* const kCaptions = "Oprettet|Sagsnummer|Kunde|Sagstype|Startdato|Slutdato|Deadline 1|Deadline 2";

}  // namespace

sagsj::sagsj(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::sagsj>()) {
  NvtLib::WorkScope work(QStringLiteral("Load ") + kForm);
  ui->setupUi(this);
  setObjectName(kForm);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  ui->SSDataGrid1->SetAllowAddNew(false);
  ui->SSDataGrid1->SetAllowDelete(false);
  ui->SSDataGrid1->SetAllowUpdate(false);
  ui->SSDataGrid1->SetDataSource(ui->Data1);
  connect(ui->SSDataGrid1, &nvtRecordGrid::InitColumnProps, this, [this] { gridSetUp(); });
  connect(ui->SSDataGrid1, &nvtRecordGrid::HeadClick, this, &sagsj::HeadClick);
  // Any change of a case record re-reads the journal through the timer, but DataUpdated ignores it
  // while loaded_ is false.
  Changes::Follow(this, {Changes::Record::Case}, [this](const Changes::Change&) { DataUpdated(Vb::Variant::null()); });
  connect(ui->SSDataGrid1, &nvtRecordGrid::MouseUp, this,
          [this](int button, int, int x, int y) { gridMouseUp(button, x, y); });
  modGrdUtil::ConnectStandardEvents(ui->SSDataGrid1);
  tim_ = new QTimer(this);
  tim_->setObjectName(QStringLiteral("tim"));
  // Repeated starts within 300 ms only restart the single-shot timer, so they lead to one
  // Retrieve.
  tim_->setInterval(300);
  tim_->setSingleShot(true);
  connect(tim_, &QTimer::timeout, this, &sagsj::Retrieve);
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool) { tim_->start(); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, &sagsj::SearchClick);
  connect(ui->cmdNew, &QPushButton::clicked, this, &sagsj::NewClick);
  connect(ui->cmdCancel, &QPushButton::clicked, this, &sagsj::CancelClick);
  modCommonTypes::InstallDefaultButtons(this);
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext([this] {
    // Only an administrator may look at another user's cases.
    ui->dcbUser->SetLocked(!Rights::Administrator());
    ui->dcbUser->SetValue(Session().CurrentUserNo);
  });
  user_ = Session().CurrentUserNo;
  // loaded_ is set last, so a case change reported during construction starts no read.
  loaded_ = true;
}

// The grid is detached from Data1 before ui and its controls are destroyed.
sagsj::~sagsj() { ui->SSDataGrid1->SetDataSource(nullptr); }

nvtRecordGrid* sagsj::Grid() const { return ui->SSDataGrid1; }
Controls::DataControl* sagsj::Data() const { return ui->Data1; }

void sagsj::Display(int Mode, const QString& Clause, const QString& EnddateClause, const QVariant& User) {
  NvtLib::WorkScope work(QStringLiteral("DisplayWhere"));
  mode_ = Mode;
  clause_ = Clause;
  enddate_ = EnddateClause;
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  ResumeNext([this] { SetCaption(); });
  // Setting the box's value must not fire its Change signal here; the explicit start at the end
  // schedules the one read.
  const QSignalBlocker quiet(ui->dcbUser);
  // An invalid or null User means the logged-on user; 0 means every user and leaves the box blank;
  // any other number selects that user.
  if (!User.isValid() || User.isNull()) {
    user_ = Session().CurrentUserNo;
    ui->dcbUser->SetValue(user_);
  } else if (User.toInt() == 0) {
    user_ = 0;
    ui->dcbUser->SetValue(QVariant());
  } else {
    user_ = User.toInt();
    ui->dcbUser->SetValue(user_);
  }
  tim_->start();
}

void sagsj::DataUpdated(const Vb::Variant&) {
  if (loaded_) tim_->start();
}

QString sagsj::condition() {
  const QVariant picked = ui->dcbUser->Value();
  const bool none = modUtil::IsBlank(Vb::Variant(picked));
  // A blank user box counts as user 0.
  if (mode_ == 0) return CaseSearchRules::OpenCasesWhere(none ? 0 : picked.toInt(), Desktop::appClock().now().date());
  // Any mode other than 0 and 1 places no restriction on the rows.
  if (mode_ != 1) return QStringLiteral(" WHERE (1=1) ");
  // The box is compared with the user of the search. For example, a search for user 5 followed by
  // picking user 7, or by clearing the box, sets mode 0 until the next Display. The recursive call
  // then returns the open cases of user 7, or of user 0 when the box was cleared. The recursion
  // stops because mode_ is now 0.
  if ((!none && picked.toInt() != user_) || (none && user_ != 0)) {
    // Another responsible user asks for that user's open cases.
    mode_ = 0;
    return condition();
  }
  return CaseSearchRules::SearchResultWhere({clause_, enddate_, none ? 0 : user_});
}

void sagsj::Retrieve() {
  // Retrieve can also be called directly, so stopping the timer keeps a pending start from running
  // the same read again.
  tim_->stop();
  NvtLib::WorkScope work(QStringLiteral("Retrieve"));
  QString where;
  ResumeNext([&] { where = condition(); });
  statement_ = CaseSearchRules::JournalSql(where, sort_);
  ResumeNext([this] { modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, statement_); });
  ResumeNext([this] { SetCaption(); });
}

void sagsj::SetCaption() {
  QString caption = modTranslateUtil::GetText(QStringLiteral("CaseJournal.Caption"), QStringLiteral("Sags journal")) +
                    QStringLiteral(", ");
  // Modes other than 0 and 1 add no mode text after the comma.
  if (mode_ == 0)
    caption += modTranslateUtil::GetText(QStringLiteral("Text.OpenItemsResult"), QStringLiteral("Open items"));
  else if (mode_ == 1)
    caption += modTranslateUtil::GetText(QStringLiteral("Text.SearchResult"), QStringLiteral("Search result"));
  // count stays 0 when Data1 has no recordset.
  int count = 0;
  ResumeNext([&] {
    const auto rs = ui->Data1->Recordset();
    if (rs) count = rs->RecordCount();
  });
  caption += QStringLiteral(" - ") +
             modTranslateUtil::GetText(QStringLiteral("Standard.Found"), QStringLiteral("found %1")).arg(count);
  setWindowTitle(caption);
}

void sagsj::gridSetUp() {
  const QStringList captions =
      modTranslateUtil::GetText(QStringLiteral("CaseJournal.Grid"), QString::fromLatin1(kCaptions)).split(u'|');
  nvtRecordGrid* grid = ui->SSDataGrid1;
  // Columns from kShownColumns on are hidden. The shown ones take the translated captions in
  // order, and keep their own caption where the list is shorter.
  for (int c = 0; c < grid->Cols(); ++c) {
    nvtGridColumn* col = grid->Columns(c);
    col->SetVisible(c < kShownColumns);
    if (c >= kShownColumns) continue;
    if (c < captions.size()) col->SetCaption(captions.at(c));
    // Columns 1 to 3 keep their format; columns 0 and 4 to 7 show as short dates.
    if (c != 1 && c != 2 && c != 3) col->SetNumberFormat(QStringLiteral("Short Date"));
  }
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

void sagsj::HeadClick(int col) {
  QString sort;
  // SortGridByColumn gets the current sort_ and returns the new sort. An empty result leaves sort_
  // and the journal as they are.
  ResumeNext([&] { sort = modGrdUtil::SortGridByColumn(ui->SSDataGrid1, col, sort_, ui->Data1->Recordset().get()); });
  if (sort.isEmpty()) return;
  sort_ = sort;
  Retrieve();
}

void sagsj::gridMouseUp(int button, int x, int y) {
  // The right button exports the grid's rows wherever it is released; other buttons act only over
  // a column.
  if (button == Qt::RightButton) {
    ResumeNext([this] { modGrdUtil::GridExport(ui->SSDataGrid1, ui->Data1->Recordset(), nullptr, QString()); });
    return;
  }
  if (!modGrdUtil::HasColumnAtPoint(ui->SSDataGrid1, x, y)) return;
  nvtGridColumn* col = modGrdUtil::ColumnAtPoint(ui->SSDataGrid1, x, y);
  if (col) CellClick(col->Position());
}

void sagsj::CellClick(int col) {
  // busy_ drops a click that arrives while the previous click is still opening its card.
  if (busy_) return;
  busy_ = true;
  ResumeNext([&] {
    const auto rs = ui->Data1->Recordset();
    // Without a current row there is nothing to open.
    if (!rs || rs->BOF() || rs->EOF()) return;
    if (col == kCustomerColumn) {
      Areas::Customers().ShowCustomerCard(Vb::Variant(rs->Fields(QStringLiteral("Firma_Nummer")).Value()));
    } else if (auto* card = qobject_cast<TimeSag*>(FormRegistry::Load(QStringLiteral("TimeSag")))) {
      card->DisplaySet(rs);
    }
  });
  busy_ = false;
}

void sagsj::SearchClick() { Areas::Activities().CaseSearch(); }

void sagsj::NewClick() { Areas::Activities().NewCase(Vb::Variant::null(), QString(), QString()); }

void sagsj::CancelClick() {
  // When the focused widget handles Escape itself, the window stays open.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  modFormUtil::UnloadForm(this);
}

void sagsj::closeEvent(QCloseEvent* event) {
  // Clearing loaded_ makes case changes after closing schedule nothing.
  tim_->stop();
  loaded_ = false;
  QWidget::closeEvent(event);
}
