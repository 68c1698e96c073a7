/*
 * Runs the customer card. The data control Data1 steps through a set of Kunder rows shown in the
 * header boxes, and each tab holds a grid page with its own data control that is read only when
 * needed. Moving to another row (onReposition) marks every page dirty and restarts a 300 ms timer.
 * The first TimerTick on a new set moves a clone to its last row, and later ticks fill the header
 * look-ups and read the shown page, plus page 10 through the plug-in runner. Each page's query,
 * sort, add-new and row-click behaviour come from CustomerCardPages, which call back into
 * accessors such as userFilterOn and pageSet. Quick search turns the header boxes into criteria,
 * and Enter builds a LIKE query from them.
 */
#include "kontaktform.h"

#include "ActivitiesFace.h"
#include "CampaignsFace.h"
#include "Changes.h"
#include "CustomerCardPages.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "DocumentsFace.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "IntegrationFace.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "RecordWindows.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modMailMerge.h"
#include "modNvtDbFuncs.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modStdSql.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_kontaktform.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

constexpr int kHelpContext = 273;
constexpr int kCustomerReport = 16;
constexpr int kHistoryReport = 2;
constexpr int kHeaderBoxes = 13;  // txt(0) .. txt(12); txt(50) .. txt(69) are the own fields

// Every set the card shows carries the change date and user under the aliases ChangedAt and
// ChangedBy, and kSetOrder sorts it by Firma_Firmanavn_1 and then Firma_Adresse_1.
const QString kSetColumns =
    QStringLiteral("SELECT *, [Firma_ændret] AS [ChangedAt], [Firma_Ændret_Af] AS [ChangedBy] ");
const QString kSetOrder = QStringLiteral(" ORDER BY Firma_Firmanavn_1, Firma_Adresse_1");

QStringList split(const char* text) { return QString::fromUtf8(text).split(u'|'); }

// Errors that mean only "nothing to show here".
// The errors the card's refreshes pass over without a report: a Null, a missing object, no current row.
const std::initializer_list<int> kQuietErrors = {Vb::ErrNo::InvalidUseOfNull, Vb::ErrNo::ObjectNotSet,
                                                 Jet::Err::NoCurrentRecord};

// Wraps one field of the current row; rs must be non-null and on a row.
Vb::Variant field(const std::shared_ptr<Jet::Recordset>& rs, const QString& name) {
  return Vb::Variant(rs->Fields(name).Value());
}

// The first value of a look-up, or "" when no row is found.
QString lookUp(const QString& sql) {
  auto rs = modNvtDbFuncs::nvtOpenRs(sql, true);
  if (!rs || rs->EOF()) return {};
  const QVariant v = rs->Fields(0).Value();
  // A Null first value also gives "", so a box cannot tell a missing row from a Null text.
  return v.isNull() ? QString() : v.toString();
}

}  // namespace

// Controls are bound before wire connects their signals. load assigns the set and calls
// onReposition. The key filter comes last and is installed on every child that exists at that
// point.
kontaktform::kontaktform(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::kontaktform>()) {
  ui->setupUi(this);
  // Closed, the card is unloaded (its cancel button only hides it).
  setAttribute(Qt::WA_DeleteOnClose);
  ui->Data1->BindFormControls(this);
  // The timer repeats, but every reposition stops and restarts it, and TimerTick stops it on
  // entry. Pages are therefore read 300 ms after the last move, e.g. paging quickly through ten
  // customers reads the pages once.
  tim_.setInterval(300);
  tim_.setSingleShot(false);
  connect(&tim_, &QTimer::timeout, this, [this] { ResumeNext([this] { TimerTick(); }); });
  wire();
  load();
  installKeyFilter();
  // What belongs to a customer, stored or deleted anywhere: the card reads its customer again when it
  // is that one, or when the change names none (new customer codes name none).
  using R = Changes::Record;
  // The change's customer is passed on, and DataUpdated ignores changes for any other customer.
  Changes::Follow(this,
                  {R::Customer, R::Contact, R::Activity, R::Offer, R::Case, R::Document, R::Project, R::Participant,
                   R::CustomerCodes},
                  [this](const Changes::Change& c) { DataUpdated(Vb::Variant(c.customer)); });
}

// With loaded_ false, DataUpdated and the filter radios stop acting during teardown.
kontaktform::~kontaktform() { loaded_ = false; }

// ---- parts ----------------------------------------------------------------------------

Controls::DataControl* kontaktform::data() const { return ui->Data1; }

// Out-of-range pages give nullptr; only pages below GridPages have a grid and page data control.
nvtRecordGrid* kontaktform::grid(int page) const {
  return page >= 0 && page < GridPages ? findChild<nvtRecordGrid*>(QStringLiteral("grd_%1").arg(page)) : nullptr;
}

Controls::DataControl* kontaktform::pageData(int page) const {
  return page >= 0 && page < GridPages ? findChild<Controls::DataControl*>(QStringLiteral("datGrd_%1").arg(page))
                                       : nullptr;
}

// Not range-checked: a page without such a button gives nullptr, and every caller tests for that.
QPushButton* kontaktform::newButton(int page) const {
  return findChild<QPushButton*>(QStringLiteral("cmdAddNew_%1").arg(page));
}

QPushButton* kontaktform::deleteButton(int page) const {
  return findChild<QPushButton*>(QStringLiteral("cmdDelete_%1").arg(page));
}

QLineEdit* kontaktform::box(int index) const { return findChild<QLineEdit*>(QStringLiteral("txt_%1").arg(index)); }

// Collects boxes 0 to 12 and 50 to 69, dropping any index the form lacks. Quick search and the
// read-only setup both work on exactly this list.
QList<QLineEdit*> kontaktform::headerBoxes() const {
  QList<QLineEdit*> boxes;
  for (int i = 0; i < kHeaderBoxes; ++i) boxes << box(i);
  for (int i = 50; i < 70; ++i) boxes << box(i);
  boxes.removeAll(nullptr);
  return boxes;
}

QString kontaktform::title() const { return ui->lblTitle->text(); }

// False for no set and for an empty set, where both BOF and EOF are true.
bool kontaktform::onRow() const {
  const auto& rs = data()->Recordset();
  return rs && !rs->BOF() && !rs->EOF();
}

// Null when there is no current row or when reading the field throws, so callers can test the
// result with IsBlank.
Vb::Variant kontaktform::RecordID() const {
  try {
    if (onRow()) return field(data()->Recordset(), QStringLiteral("Firma_Nummer"));
  } catch (...) {
  }
  return Vb::Variant::null();
}

// Text of the name box, a dash, and the shown tab's caption; used as the title of delete prompts
// and exports.
QString kontaktform::pageTitle() const {
  return box(0)->text() + QStringLiteral(" - ") + ui->SSIndexTab1->tabText(ui->SSIndexTab1->currentIndex());
}

// ---- loading ------------------------------------------------------------------------

void kontaktform::wire() {
  // Every page below GridPages is assumed to have both a grid and a data control, since g and d
  // are used unchecked.
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { onReposition(); });
  // The card never writes the customer row: nothing typed is stored.
  connect(ui->Data1, &Controls::DataControl::Validate, this, [](int&, bool& save) { save = false; });
  connect(ui->Data1, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->Data1, err, response); });
  connect(ui->SSIndexTab1, &QTabWidget::currentChanged, this, [this](int index) { tabChanged(index); });

  for (int p = 0; p < GridPages; ++p) {
    nvtRecordGrid* g = grid(p);
    Controls::DataControl* d = pageData(p);
    // Each grid is bound to its own page data control, which refreshDirty fills.
    g->SetDataSource(d);
    connect(d, &Controls::DataControl::Error, this,
            [d](int err, int& response) { modStdDataCtl::Std_Data_Error(d, err, response); });
    connect(g, &nvtRecordGrid::ColResize, this,
            [g](int col, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(g, col, cancel); });
    connect(g, &nvtRecordGrid::Error, this,
            [g](int error, int& response) { modGrdUtil::GridErrorHandler(g, error, response); });
    connect(g, &nvtRecordGrid::RowColChange, this,
            [g](int row, int col) { modGrdUtil::SyncGridSelection(g, row, col); });
    connect(g, &nvtRecordGrid::HeadClick, this, [this, p](int col) { headClick(p, col); });
    connect(g, &nvtRecordGrid::MouseUp, this,
            [this, p](int button, int, int x, int y) { gridMouseUp(p, button, x, y); });
    // The standard confirmation comes first. Cancelling there stops every page, and on pages other
    // than 3 the grid's own delete then goes ahead.
    connect(g, &nvtRecordGrid::BeforeDelete, this, [this, g, p](bool& cancel, int& prompt) {
      modGrdUtil::Std_SSDBGrid_BeforeDelete(g, cancel, prompt, pageTitle());
      if (cancel || p != 3) return;
      // The documents' own area deletes the rows in one transaction, then their files; the page reads them again.
      cancel = true;
      // The page is marked for re-reading only when at least one document was deleted.
      if (Areas::Documents().DeleteSelectedDocuments(g, pageData(3)->Recordset(), QStringLiteral("dokument"),
                                                     QStringLiteral("Dokument_nummer"), QStringLiteral("FileName"),
                                                     QStringLiteral("IScommon"), QStringLiteral("dokument_user"),
                                                     QStringLiteral("tilknyt"), QStringLiteral("dokument_moved")) > 0)
        setPageDirty(3, true);
    });
    if (QPushButton* b = newButton(p)) connect(b, &QPushButton::clicked, this, [this, p] { addNew(p); });
    if (QPushButton* b = deleteButton(p)) connect(b, &QPushButton::clicked, this, [this, p] { deleteRows(p); });
  }
  connect(ui->cmdAddNewMail, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("kontaktform.cmdAddNewMail"), [this] {
      if (!RequireCustomerSelected()) return;
      Areas::Integration().CreateMail(RecordID().toLong(), DatabaseContext::instance().CurrentUserNo(), 0, 0, 0);
    });
  });
  connect(ui->cmdAddNewAttach, &QPushButton::clicked, this, [this] {
    ResumeNext(QStringLiteral("kontaktform.cmdAddNewAttach"), [this] {
      // The merge database's path is checked before the customer, so that message comes first.
      if (!modMailMerge::CheckMergeDbShortPath() || !RequireCustomerSelected()) return;
      Areas::Documents().NewDocument(RecordID().toLong(), DatabaseContext::instance().CurrentUserNo(), true);
    });
  });
  connect(ui->Command3D3, &QPushButton::clicked, this, [this] { historyReport(); });
  connect(ui->cmdEdit, &QPushButton::clicked, this, [this] { editCustomer(0); });
  connect(ui->cmdNotes, &QPushButton::clicked, this, [this] { editCustomer(3); });
  connect(ui->cmdReport, &QPushButton::clicked, this, [this] { customerReport(); });
  connect(ui->Command3D6, &QPushButton::clicked, this, [this] { search(); });
  connect(ui->Command3D2, &QPushButton::clicked, this, [this] { cancel(); });
  connect(ui->Command3D10, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->Command3D14, &QPushButton::clicked, this, [this] { dial(box(2)->text()); });
  connect(ui->chkUser, &QPushButton::clicked, this, [this] { salespersonLinks(); });
  // SetQuickSearch sets switchingQuickSearch_ while it ticks the box itself, so this handler does
  // not call it back.
  connect(ui->chkQuickSearch, &QCheckBox::toggled, this, [this](bool on) {
    if (!switchingQuickSearch_) SetQuickSearch(on);
  });
  connect(ui->Command1, &QPushButton::clicked, this, [this] { setupClick(); });
  // Each program button passes its zero-based index; programButtonClick decides between running it
  // and defining it.
  for (int i = 0; i < modProgButtons::ButtonCount; ++i)
    if (auto* b = findChild<QPushButton*>(QStringLiteral("Command2_%1").arg(i)))
      connect(b, &QPushButton::clicked, this, [this, i] { programButtonClick(i); });

  // Filters of the pages.
  for (int i = 0; i < 4; ++i)
    connect(findChild<QRadioButton*>(QStringLiteral("optPage_%1").arg(i)), &QRadioButton::toggled, this,
            [this, i](bool on) {
              if (!on) return;
              // Only the option turned on acts; campaignPeriod_ is its index, e.g. optPage_2 gives
              // 2, the default set in load. Only the campaign page 7 is read again.
              campaignPeriod_ = i;
              setPageDirty(7, true);
            });
  for (const QString& name : {QStringLiteral("optOffer_%1"), QStringLiteral("optConcern_%1")})
    for (int i = 0; i < 3; ++i)
      if (auto* o = findChild<QRadioButton*>(name.arg(i)))
        connect(o, &QRadioButton::toggled, this, [this](bool on) {
          // Offer and link options redo the whole reposition, but only after loading, so the
          // defaults set in load trigger no reads.
          if (on && loaded_) repositionAgain();
        });
  connect(ui->fltUser->box(), &QCheckBox::toggled, this, [this] {
    if (loaded_) repositionAgain();
  });
  // The e-mail box's text is its tool tip; a click mails or opens the address.
  connect(box(9), &QLineEdit::textChanged, box(9), [this](const QString& t) { box(9)->setToolTip(t); });
  // The e-mail and web boxes get the filter so that a mouse release on them can open the address;
  // see eventFilter.
  box(9)->installEventFilter(this);
  box(10)->installEventFilter(this);
}

// Sets the card's initial state before anything is read. It unbinds the data controls, takes each
// page's default sort, sets the default filters, builds the columns, shows admin-only controls to
// administrators alone, makes the header boxes read-only, assigns the customer set and shows or
// hides tabs by configuration.
void kontaktform::load() {
  NvtLib::WorkScope work(QStringLiteral("Load.F6"));
  ResumeNext([this] {
    modStdDataCtl::UnbindDataControl(data());
    for (int p = 0; p < GridPages; ++p) modStdDataCtl::UnbindDataControl(pageData(p));
  });
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  // Each page starts with the default order from CustomerCardPages; headClick replaces it later.
  for (int p = 0; p < GridPages; ++p) pageSort_[p] = QString::fromUtf8(CustomerCardPages::At(p).order);
  campaignPeriod_ = 2;
  setupMode_ = false;
  // Default filters: campaign period 2 and the first offer and link options.
  ui->optPage_2->setChecked(true);
  ui->optOffer_0->setChecked(true);
  ui->optConcern_0->setChecked(true);
  ResumeNext([this] { setUpColumns(); });
  ui->Command3D14->setEnabled(true);
  ui->chkQuickSearch->setToolTip(
      modTranslateUtil::GetText(QStringLiteral("CustCard.QuickSearchTip"), ui->chkQuickSearch->toolTip()));
  // Mail is composed through the user's groupware, which this system does not drive.
  ui->cmdAddNewMail->setVisible(false);
  // Only administrators see the delete buttons for documents and participants and the
  // program-button setup button, and only they may delete in grid 7.
  const bool admin = Session().UserIsAdministrator || Rights::Administrator();
  ui->cmdDelete_3->setVisible(admin);
  ui->cmdDelete_7->setVisible(admin);
  grid(7)->SetAllowDelete(admin);
  ResumeNext([this] { loadProgramButtons(); });
  ui->Command1->setVisible(admin);
  ui->chkUser->setVisible(modConfig::GetConfigSwitch(tcfgLinksOn));
  for (QLineEdit* b : headerBoxes()) {
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::ClickFocus);
  }

  setCounted_ = false;
  const bool startEmpty = modConfig::GetConfigSwitch(tcfgCustomerSetStartEmpty);
  // With startEmpty the set is opened with WHERE (1=2), which matches no row, and the card then
  // starts in quick search.
  ResumeNext([this, startEmpty] {
    modStdDataCtl::Std_Data_Assign_Sql(data(), kSetColumns + QStringLiteral("FROM Kunder") +
                                                   (startEmpty ? QStringLiteral(" WHERE (1=2)") : QString()) +
                                                   kSetOrder);
  });
  // Page 0 is always shown; each other tab is shown when its configuration switch equals the
  // page's shownWhenOn.
  for (int p = 1; p < PageCount; ++p) {
    const CustomerCardPages::Page& page = CustomerCardPages::At(p);
    ui->SSIndexTab1->setTabVisible(p, modConfig::GetConfigSwitch(page.configSwitch) == page.shownWhenOn);
  }
  ui->fltUser->raise();
  lastTab_ = ui->SSIndexTab1->currentIndex();
  // Set only after the radio defaults above, so those toggles did not trigger a reposition.
  loaded_ = true;
  // The boxes, buttons and pages follow the (perhaps empty) set at once.
  onReposition();
  if (startEmpty) SetQuickSearch(true);
}

// Columns come from each page's "|"-separated field list, and captions from a translation of the
// page's caption list, falling back per column to the field name. For example, fields "a|b|c" with
// captions "A|B" give A, B and c. Every column is locked against editing.
void kontaktform::setUpColumns() {
  for (int p = 0; p < GridPages; ++p) {
    nvtRecordGrid* g = grid(p);
    const CustomerCardPages::Page& page = CustomerCardPages::At(p);
    const QStringList fields = split(page.columns);
    const QStringList captions =
        modTranslateUtil::GetText(modTranslateUtil::Tag(g), QString::fromUtf8(page.captions)).split(u'|');
    g->RemoveAllColumns();
    for (int i = 0; i < fields.size(); ++i) {
      nvtGridColumn* col = g->AddColumn(fields[i]);
      col->SetDataField(fields[i]);
      col->SetCaption(captions.value(i, fields[i]));
      col->SetLocked(true);
      // Keys of the campaign page are for the row click only.
      if (p == 7 && fields[i].startsWith(u'_')) col->SetVisible(false);
    }
    // The activities page gets an extra unbound "OK" column; captionColumns gives it its caption.
    if (p == 1) {
      nvtGridColumn* ok = g->AddColumn(QStringLiteral("OK"));
      ok->SetWidth(500);
      ok->SetLocked(true);
    }
    // Helper columns of the links page are hidden; the customer column is hidden only when its
    // Style is not 4.
    if (p == 8) {
      for (int c = 0; c < g->Cols(); ++c) {
        nvtGridColumn* col = g->Columns(c);
        const QString name = col->Name().toLower();
        if (name == u"contact" || name == u"linktype" || name == u"owner" || name == u"recid" ||
            (name == u"customer" && col->Style() != 4))
          col->SetVisible(false);
      }
    }
    modGrdUtil::Std_SSDBGrid_InitColumnProps(g);
  }
  captionColumns();
}

// The captions the grids' own keys do not give: the activities' "OK" column and the links page,
// whose columns take the texts of their names.
void kontaktform::captionColumns() {
  // The translated button text loses its "&" accelerator mark before it becomes the column
  // caption.
  if (nvtGridColumn* ok = grid(1)->Columns(QStringLiteral("OK")))
    ok->SetCaption(modTranslateUtil::GetText(QStringLiteral("Button.Ok"), QStringLiteral("OK")).remove(u'&'));
  nvtRecordGrid* links = grid(8);
  for (int c = 0; c < links->Cols(); ++c) {
    nvtGridColumn* col = links->Columns(c);
    if (!col->Visible()) continue;
    // Visible link columns look up "#Columns." plus their name and keep their caption when no
    // translation exists.
    const QString text = modTranslateUtil::GetText(QStringLiteral("#Columns.") + col->Name(), QString());
    if (!text.isEmpty()) col->SetCaption(text);
  }
}

// The captions are redone on the next event-loop turn. In quick search the title stays the "[?]"
// search title instead of the row caption.
void kontaktform::SetLanguageID(int languageId) {
  languageId_ = languageId;
  QTimer::singleShot(0, this, [this] {
    ResumeNext([this] { captionColumns(); });
    if (quickSearch_)
      setWindowTitle(modTranslateUtil::GetText(QStringLiteral("Contact.Caption"), QStringLiteral("Kunder")) +
                     QStringLiteral(" [?]"));
    else
      setCaption();
  });
}

void kontaktform::installKeyFilter() {
  installEventFilter(this);
  // Every child existing at this point gets the filter, so card-wide keys work whichever control
  // has focus.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

bool kontaktform::eventFilter(QObject* watched, QEvent* event) {
  // Outside quick search a mouse release opens box 9 as a mail address and box 10 as a web
  // address. Returning false still passes the event on, so the click also places the caret.
  if (event->type() == QEvent::MouseButtonRelease && (watched == box(9) || watched == box(10)) && !quickSearch_) {
    const QString text = static_cast<QLineEdit*>(watched)->text().trimmed();
    if (!text.isEmpty())
      ResumeNext([&] {
        if (watched == box(9))
          TARGET::OpenMailTo(text, this);
        else
          TARGET::OpenUrl(text, this);
      });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Ctrl+F from any watched widget enters quick search and is consumed.
  if (key->key() == Qt::Key_F && (key->modifiers() & Qt::ControlModifier)) {
    SetQuickSearch(true);
    return true;
  }
  // Enter from any watched widget runs CustomerQueryByForm and is consumed, so it never reaches
  // the focused control.
  if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    CustomerQueryByForm();
    return true;
  }
  if (key->key() == Qt::Key_Escape && quickSearch_) {
    SetQuickSearch(false);
    return true;
  }
  // Page keys inside a grid, or inside a grid's child, scroll that grid; anywhere else they step
  // the customer set.
  if (key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown) {
    if (qobject_cast<nvtRecordGrid*>(watched) || (watched && qobject_cast<nvtRecordGrid*>(watched->parent())))
      return QWidget::eventFilter(watched, event);
    return modStdDataCtl::DataNavigateKey(data(), key);
  }
  return QWidget::eventFilter(watched, event);
}

void kontaktform::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // On showing in quick search, the cursor goes to the name box, ready for criteria.
  if (quickSearch_) box(0)->setFocus();
}

void kontaktform::closeEvent(QCloseEvent* event) {
  // Closing the window through its frame unloads it (the cancel button only hides it), so the
  // configuration's switches are read anew when it opens again. The plug-ins go with it.
  ResumeNext([this] { runner_.Release(); });
  // loaded_ false and the stopped timer keep change notices and pending refreshes away from the
  // closing card.
  loaded_ = false;
  tim_.stop();
  QWidget::closeEvent(event);
}

// ---- the record-form protocol ---------------------------------------------------------

void kontaktform::Display(const Vb::Variant& Customer, const QString&, const QString&) {
  // The customer is first looked for in the current set through a clone, so the shown row moves
  // only on a match. When the set lacks it, a one-row set of that customer replaces the set
  // through DisplaySet.
  NvtLib::WorkScope work(QStringLiteral("F6.Display"));
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  if (quickSearch_) SetQuickSearch(false);
  bool found = false;
  ResumeNext([&] {
    if (!data()->Recordset()) return;
    auto clone = data()->Recordset()->Clone();
    clone->FindFirst(QStringLiteral("Firma_Nummer = ") + modDBUtil::SqlValue(Customer));
    if (clone->NoMatch()) return;
    found = true;
    data()->SetBookmark(clone->Bookmark());
  });
  if (!found) {
    ResumeNext(QStringLiteral("kontaktform.Display"), [&] {
      auto rs = modNvtDbFuncs::nvtOpenRs(kSetColumns + QStringLiteral("FROM kunder WHERE Firma_Nummer = ") +
                                         modDBUtil::SqlValue(Customer));
      DisplaySet(rs);
    });
  }
  ResumeNext([this] { modFormUtil::GotoForm(this); });
}

// Binds a clone of the caller's set, placed on the caller's row when it is on one, so the caller's
// own cursor is left alone. The int argument is ignored.
void kontaktform::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int) {
  NvtLib::WorkScope work(QStringLiteral("F6.DisplaySet"));
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  if (quickSearch_) SetQuickSearch(false);
  std::shared_ptr<Jet::Recordset> clone;
  ResumeNext([&] {
    if (CurrentSet) clone = CurrentSet->Clone();
  });
  // The next tick moves the new set's clone to its last row before any page is read.
  setCounted_ = false;
  if (clone)
    ResumeNext([&] {
      if (!CurrentSet->BOF() && !CurrentSet->EOF()) clone->SetBookmark(CurrentSet->Bookmark());
    });
  ResumeNext(QStringLiteral("kontaktform.DisplaySet"), [&] { modDBUtil::BindDataControl(data(), clone); });
  ResumeNext([this] { modFormUtil::GotoForm(this); });
}

// A blank customer in a change means any customer; otherwise only a change for the shown customer
// re-reads the current row through Move(0).
void kontaktform::DataUpdated(const Vb::Variant& Customer) {
  if (!loaded_) return;
  if (!modUtil::IsBlank(Customer) && Customer.toString() != RecordID().toString()) return;
  ResumeNext(QStringLiteral("kontaktform.DataUpdated"), [this] {
    if (data()->Recordset()) data()->Move(0);
  });
}

// Pages outside 0 to PageCount-1 are never dirty.
bool kontaktform::Dirty(int page) const { return page >= 0 && page < PageCount && pageDirty_[page]; }

void kontaktform::SetDirty(int page, bool dirty) { setPageDirty(page, dirty); }

bool kontaktform::RequireCustomerSelected() {
  // With no current customer the user is told so and the caller stops.
  if (!modUtil::IsBlank(RecordID())) return true;
  modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.134"), QStringLiteral("No customer selected"), QString(),
                                       Desktop::MsgBox::OKOnly);
  return false;
}

// ---- page state and refresh -----------------------------------------------------------

void kontaktform::setPageDirty(int page, bool dirty) {
  // Becoming dirty disables the page's grid and buttons at once, so nothing of the previous
  // customer can be acted on. refreshDirty clears the flag itself and enables them again. Any
  // dirty call, even a repeated one, restarts the timer.
  if (page < 0 || page >= PageCount) return;
  if (pageDirty_[page] != dirty) {
    pageDirty_[page] = dirty;
    if (dirty) {
      if (nvtRecordGrid* g = grid(page)) g->setEnabled(false);
      if (QPushButton* b = deleteButton(page)) b->setEnabled(false);
      if (QPushButton* b = newButton(page)) b->setEnabled(false);
      if (page == 3) {
        ui->cmdAddNewAttach->setEnabled(false);
        ui->cmdAddNewMail->setEnabled(false);
      }
    }
  }
  if (dirty) tim_.start();
}

void kontaktform::markAllDirty() {
  for (int p = 0; p < PageCount; ++p) setPageDirty(p, true);
}

// The caption is the title, then the position text unless it starts with "[ERR", then " - " and
// the name box when it is not blank.
void kontaktform::setCaption() {
  QString caption = title();
  const auto& rs = data()->Recordset();
  if (rs) {
    const QString position = modStdDataCtl::RecordPositionText(rs);
    if (!position.startsWith(QStringLiteral("[ERR"))) caption += u' ' + position;
  }
  if (!box(0)->text().trimmed().isEmpty()) caption += QStringLiteral(" - ") + box(0)->text();
  setWindowTitle(caption);
}

// Stops the timer, updates the caption, marks the header look-ups pending and every page dirty,
// then restarts the timer, so all reading waits for TimerTick.
void kontaktform::onReposition() {
  tim_.stop();
  setCaption();
  repositionPending_ = true;
  markAllDirty();
  // On another customer nothing of the one before may stay in sight until the pages are read again.
  const Vb::Variant id = RecordID();
  // A blank id becomes "", so moving between two rows without a customer does not clear the views
  // again.
  const QString shown = modUtil::IsBlank(id) ? QString() : id.toString();
  if (shown != shownCustomer_) {
    shownCustomer_ = shown;
    clearCustomerViews();
  }
  // The notes button shows red when the customer has notes; the mail-stop mark when the customer wants no mail.
  Vb::Variant notes, mailStop;
  ResumeNext([&] {
    if (!onRow()) return;
    notes = field(data()->Recordset(), QStringLiteral("firma_noter"));
    mailStop = field(data()->Recordset(), QStringLiteral("Firma_MailStop"));
  });
  // Notes that are Null or empty leave the button with its normal colour.
  ui->cmdNotes->setStyleSheet(modUtil::IsBlank(notes) || notes.toString().isEmpty() ? QString()
                                                                                    : QStringLiteral("color: #ff0000"));
  ui->imgMailstop->setVisible(!modUtil::IsBlank(mailStop) && mailStop.toBoolean());
  ui->imgMailstop->setToolTip(ui->lblMailstop->text());
  tim_.start();
}

// Clears the look-up boxes and unbinds every page, so the grids show nothing until they are read
// for the new customer.
void kontaktform::clearCustomerViews() {
  for (QLineEdit* b : {ui->Text4, ui->Text5, ui->Text19, ui->Text16}) b->clear();
  if (modConfig::GetConfigSwitch(tcfgLinksOn)) ui->chkUser->setText(QStringLiteral("..."));
  for (int p = 0; p < GridPages; ++p) modStdDataCtl::UnbindDataControl(pageData(p));
}

void kontaktform::repositionAgain() { onReposition(); }

// The first tick after a new set only moves a clone to the last row, redoes the caption and
// restarts the timer; later ticks do the reading. Only the shown tab and page 10 are read, and
// other dirty pages wait until tabChanged shows them.
void kontaktform::TimerTick() {
  tim_.stop();
  if (!setCounted_) {
    setCounted_ = true;
    ResumeNext([this] {
      if (auto rs = data()->Recordset()) {
        auto clone = rs->Clone();
        // The move is skipped only for an empty set, where both BOF and EOF are true.
        if (!clone->EOF() || !clone->BOF()) clone->MoveLast();
        if (!rs->BOF()) setCaption();
      }
    });
    tim_.start();
    return;
  }
  const int shown = ui->SSIndexTab1->currentIndex();
  // Nothing pending means the timer stays stopped until the next reposition or dirty mark.
  if (!repositionPending_ && !Dirty(shown) && !Dirty(10)) return;
  NvtLib::WorkScope work(QStringLiteral("Refresh"));
  if (repositionPending_) repositionRefresh();
  if (Dirty(shown)) refreshDirty(shown);
  if (Dirty(10)) refreshDirty(10);
}

// Each look-up box is cleared and then filled from its own table when the customer's key field is
// set, each in its own step, so one failing look-up leaves the others filled. The salesperson link
// count follows when links are on, and the customer buttons are enabled only for a customer.
void kontaktform::repositionRefresh() {
  repositionPending_ = false;
  NvtLib::WorkScope work(QStringLiteral("RepositionRefresh"));
  const QString where = QStringLiteral("kontaktform.RepositionRefresh");
  auto step = [&](const std::function<void()>& f) { ResumeNext(where, kQuietErrors, f); };
  const auto& rs = data()->Recordset();
  // The field's value becomes a Long SQL literal that is appended to the look-up's WHERE clause.
  auto number = [&](const char* name) { return modDBUtil::SqlValue(field(rs, QString::fromUtf8(name)), Vb::vbLong); };
  struct LookUpBox {
    QLineEdit* box;
    const char* sql;
    const char* field;
  };
  const LookUpBox boxes[] = {
      {ui->Text4, "select brancher_branche from brancher where brancher_nummer =", "firma_branche"},
      {ui->Text5, "select kategori_text from kundekategorier where kategori_nummer =", "firma_kategori"},
      {ui->Text19, "SELECT egen_tekst FROM egen_tabel WHERE egen_recordnummer = ", "peger_egen_tabel"},
      {ui->Text16, "SELECT user_navn FROM user WHERE user_nummer = ", "firma_peger_til_sælger"},
  };
  for (const LookUpBox& b : boxes) {
    b.box->clear();
    step([&] {
      if (!onRow()) return;
      const Vb::Variant v = field(rs, QString::fromUtf8(b.field));
      if (modUtil::IsBlank(v)) return;
      b.box->setText(lookUp(QString::fromUtf8(b.sql) + number(b.field)));
    });
  }
  if (modConfig::GetConfigSwitch(tcfgLinksOn)) {
    ui->chkUser->setText(QStringLiteral("..."));
    step([&] {
      const QString n = lookUp(QStringLiteral("SELECT COUNT(*) AS Cnt FROM kundelink WHERE ") +
                               modDBUtil::SqlIdCondition(QStringLiteral("kundenr"), RecordID()));
      // A count of zero or an empty result leaves "..." on the button.
      if (n.toLongLong() > 0) ui->chkUser->setText(n);
    });
  }
  const bool customer = !modUtil::IsBlank(RecordID());
  for (QWidget* w : std::initializer_list<QWidget*>{ui->cmdNotes, ui->cmdReport, ui->cmdEdit, ui->Data1, ui->fltUser})
    w->setEnabled(customer);
}

// Pages out of range, or without a query function, give "", which refreshDirty treats as nothing
// to read.
QString kontaktform::PageQuery(int page) const {
  if (page < 0 || page >= PageCount) return {};
  const auto query = CustomerCardPages::At(page).query;
  return query ? query(*this) : QString();
}

// Clears the flag first. Page 10 has no grid, so the runner shows the record instead. A grid page
// gets its query with the page's sort appended, is assigned, and then has its buttons set from the
// result.
void kontaktform::refreshDirty(int page) {
  pageDirty_[page] = false;
  NvtLib::WorkScope work(QStringLiteral("RefreshDirty ") + QString::number(page));
  const QString where = QStringLiteral("kontaktform.RefreshDirty(%1)").arg(page);
  auto step = [&](const std::function<void()>& f) { ResumeNext(where, kQuietErrors, f); };
  if (page == 10) {
    step([this] { runner_.ShowRecord(RecordID()); });
    return;
  }
  if (page >= GridPages) return;
  QString sql;
  step([&] { sql = PageQuery(page); });
  if (sql.isEmpty()) return;
  nvtRecordGrid* g = grid(page);
  Controls::DataControl* d = pageData(page);
  // Offers: the customer-text and link-type columns show only when attached offers are chosen.
  if (page == 5) {
    const bool attached = ui->optOffer_1->isChecked();
    for (const char* name : {"t_kunde_klartekst", "LinkTypeText"})
      if (nvtGridColumn* col = g->Columns(QString::fromLatin1(name))) col->SetVisible(attached);
  }
  if (pageReadHook_) pageReadHook_(page, sql);
  // The sort goes into the query itself: one read of the rows, already in order, instead of a
  // second read of the whole set to sort it.
  const QString ordered = pageSort_[page].isEmpty() ? sql : sql + QStringLiteral(" ORDER BY ") + pageSort_[page];
  step([&] { modStdDataCtl::Std_Data_Assign_Sql(d, ordered); });
  QCoreApplication::processEvents();
  if (page == 8) step([g] { modGrdUtil::FitGridColumns(g); });
  const auto& rs = d->Recordset();
  bool updatable = false, pageOnRow = false;
  step([&] {
    if (!rs) return;
    updatable = rs->Updatable();
    pageOnRow = !rs->BOF() && !rs->EOF();
  });
  // The grid is enabled by the customer set's row, not the page's, so an empty page of a real
  // customer stays usable.
  g->setEnabled(onRow());
  // Delete needs an updatable page set on a row. New needs a customer and an updatable set, and on
  // page 6 also a filled box 11.
  if (QPushButton* b = deleteButton(page)) b->setEnabled(updatable && pageOnRow);
  const bool allowed = !modUtil::IsBlank(RecordID()) && updatable;
  if (QPushButton* b = newButton(page)) b->setEnabled(page == 6 ? allowed && !box(11)->text().isEmpty() : allowed);
  if (page == 3) {
    ui->cmdAddNewAttach->setEnabled(allowed);
    ui->cmdAddNewMail->setEnabled(allowed);
  }
  QCoreApplication::processEvents();
}

// The panel of the tab left is disabled and the new one enabled. The timer restarts only when the
// new tab is dirty, and fltUser is shown on tabs 0 to 7.
void kontaktform::tabChanged(int index) {
  tim_.stop();
  if (QWidget* old = findChild<QWidget*>(QStringLiteral("pan_%1").arg(lastTab_))) old->setEnabled(false);
  if (Dirty(index)) tim_.start();
  ui->fltUser->setVisible(index >= 0 && index <= 7);
  if (QWidget* now = findChild<QWidget*>(QStringLiteral("pan_%1").arg(index))) now->setEnabled(true);
  lastTab_ = index;
}

// SortGridByColumn gets the previous order and returns the new one. An empty result stores an
// empty sort and reads nothing; otherwise the page is marked dirty and TimerTick is run at once,
// though on a not yet counted set that first tick only counts.
void kontaktform::headClick(int page, int col) {
  const QString before = pageSort_[page];
  NvtLib::WorkScope work(QStringLiteral("Sort ") + before);
  QString sort;
  ResumeNext(QStringLiteral("kontaktform.HeadClick"),
             [&] { sort = modGrdUtil::SortGridByColumn(grid(page), col, before, pageData(page)->Recordset().get()); });
  pageSort_[page] = sort;
  if (sort.isEmpty()) return;
  setPageDirty(page, true);
  TimerTick();
}

// ---- quick search -----------------------------------------------------------------------

void kontaktform::SetQuickSearch(bool on) {
  // A call with the state already in force only brings the check box in line.
  if (on == quickSearch_) {
    switchingQuickSearch_ = true;
    ui->chkQuickSearch->setChecked(on);
    switchingQuickSearch_ = false;
    return;
  }
  auto setBox = [this](bool checked) {
    switchingQuickSearch_ = true;
    ui->chkQuickSearch->setChecked(checked);
    switchingQuickSearch_ = false;
  };
  if (on) {
    // Not while the shown row is new or being edited: the set must stand before its first row after a step back.
    bool refused = false;
    ResumeNext([&] {
      if (auto rs = data()->Recordset()) {
        // An EditMode other than 0 means the row is being added or edited; entering is then
        // refused with a beep.
        if (rs->EditMode() != 0) refused = true;
      }
    });
    if (refused) {
      Desktop::Dialogs().beep();
      setBox(false);
      return;
    }
    quickSearch_ = true;
    setBox(true);
    // The tab is remembered so that leaving quick search returns to it.
    quickSearchTab_ = ui->SSIndexTab1->currentIndex();
    // The boxes leave the customer row while they hold criteria, so nothing typed reaches the row.
    for (QLineEdit* b : headerBoxes()) {
      modStdDataCtl::DisconnectControl(b);
      b->setProperty("quickSearch", true);
      b->setReadOnly(false);
      b->setFocusPolicy(Qt::StrongFocus);
      b->setStyleSheet(QStringLiteral("background-color: palette(light)"));
      b->clear();
    }
    QCoreApplication::processEvents();
    box(0)->setFocus();
    setWindowTitle(modTranslateUtil::GetText(QStringLiteral("Contact.Caption"), QStringLiteral("Kunder")) +
                   QStringLiteral(" [?]"));
    return;
  }
  // Each box is reconnected to its DataField on Data1 and becomes read-only again. Unless other
  // work is pending, the set then goes to its first row, which refills the boxes.
  quickSearch_ = false;
  setBox(false);
  ui->SSIndexTab1->setCurrentIndex(quickSearchTab_);
  for (QLineEdit* b : headerBoxes()) {
    b->setReadOnly(true);
    b->setFocusPolicy(Qt::ClickFocus);
    b->setStyleSheet(QString());
    b->setProperty("quickSearch", QVariant());
    modStdDataCtl::Std_Data_Connect_Control(b, b->property("DataField").toString(), data());
  }
  QCoreApplication::processEvents();
  if (!NvtLib::workStatus().Pending())
    ResumeNext([this] {
      if (onRow() || (data()->Recordset() && data()->Recordset()->RecordCount() > 0)) data()->MoveFirst();
    });
  setCaption();
}

void kontaktform::CustomerQueryByForm() {
  // The shared data mutex stops re-entry; while another query holds it, the call returns at once.
  if (modStdDataCtl::GetDataMutex()) return;
  modStdDataCtl::SetDataMutex(true);
  {
    NvtLib::WorkScope work(QStringLiteral("Quick Search"));
    QStringList criteria;
    // Each box with both a DataField and text adds a LIKE condition on that field, and the
    // conditions are joined with AND. For example, text in the name box and the city box gives two
    // conditions.
    for (QLineEdit* b : headerBoxes()) {
      const QString f = b->property("DataField").toString();
      const QString text = b->text();
      if (!f.isEmpty() && !text.isEmpty()) criteria << modDBUtil::SqlLikeCondition(u'[' + f + u']', text);
    }
    std::shared_ptr<Jet::Recordset> rs;
    {
      NvtLib::WorkScope execute(QStringLiteral("Quick Search Execute"));
      setWindowTitle(title() + QStringLiteral(" [...]"));
      // With no criteria the search window opens instead, and no result message follows.
      if (criteria.isEmpty()) {
        search();
      } else {
        ResumeNext(QStringLiteral("kontaktform.CustomerQueryByForm"), [&] {
          rs = modNvtDbFuncs::nvtOpenRs(kSetColumns + QStringLiteral("FROM [Kunder] WHERE ") +
                                        criteria.join(QStringLiteral(" AND ")) + kSetOrder);
        });
      }
    }
    if (!criteria.isEmpty()) {
      // No rows keeps quick search on with the "[?]" title and focus in the name box; otherwise
      // quick search ends and the rows become the card's set.
      if (!rs || (rs->BOF() && rs->EOF())) {
        modTranslateUtil::ShowTextMessage(QStringLiteral("Text.68"), Desktop::MsgBox::Critical);
        setWindowTitle(title() + QStringLiteral(" [?]"));
        box(0)->setFocus();
      } else {
        SetQuickSearch(false);
        DisplaySet(rs);
      }
    }
  }
  // Released only after both work scopes have ended.
  modStdDataCtl::SetDataMutex(false);
}

// ---- actions ------------------------------------------------------------------------------

void kontaktform::addNew(int page) {
  NvtLib::WorkScope work(QStringLiteral("AddNew"));
  ResumeNext(QStringLiteral("kontaktform.cmdAddNew"), [&] {
    if (!RequireCustomerSelected()) return;
    // Pages without an addNew function do nothing; the function gets the card and the current
    // customer's id.
    if (const auto add = CustomerCardPages::At(page).addNew) add(*this, RecordID());
  });
}

void kontaktform::deleteRows(int page) {
  try {
    grid(page)->DeleteSelected();
    // Deleting participants is announced with the customer's number, which other windows following
    // Participant changes receive.
    if (page == 7) Changes::Announce(Changes::Record::Participant, 0, CustomerNo(RecordID()));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Click"), e, deleteButton(page));
  }
}

void kontaktform::gridMouseUp(int page, int button, int x, int y) {
  // A page not read since the last move still belongs to the customer before.
  if (Dirty(page)) return;
  nvtRecordGrid* g = grid(page);
  nvtGridColumn* col = nullptr;
  try {
    col = modGrdUtil::ColumnAtPoint(g, x, y);
    if (!col) return;
    // A right click on any column exports the page's rows; other buttons go on to the row action.
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(g, pageData(page)->Recordset(), this, pageTitle());
      return;
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kontaktform.grd_MouseUp"), e);
    return;
  }
  // rowClickBusy_ drops clicks that arrive while a row action runs, since processEvents below can
  // deliver them.
  if (rowClickBusy_) return;
  rowClickBusy_ = true;
  QString messageKey;
  {
    NvtLib::WorkScope work(QStringLiteral("grd_click"));
    const QString column = col->DataField().isEmpty() ? col->Name() : col->DataField();
    const QString cell = col->Text().trimmed();
    ResumeNext(QStringLiteral("kontaktform.grd_click"), [&] { rowClick(page, column, cell, messageKey); });
  }
  QCoreApplication::processEvents();
  rowClickBusy_ = false;
  // The message is shown only after the busy flag is cleared, so a new click works once it is
  // dismissed.
  if (!messageKey.isEmpty()) modTranslateUtil::ShowTextMessage(messageKey, Desktop::MsgBox::Critical);
}

void kontaktform::rowClick(int page, const QString& column, const QString& cell, QString& messageKey) {
  const auto set = pageData(page)->Recordset();
  if (!set || set->BOF() || set->EOF()) return;
  // The open function gets the page set, the lower-cased column name and the trimmed cell text,
  // and may set a message key.
  if (const auto open = CustomerCardPages::At(page).open) open(*this, {set, column.toLower(), cell}, messageKey);
}

// ---- what the pages ask of the card ---------------------------------------------------------

bool kontaktform::userFilterOn() const { return ui->fltUser->FilterOn(); }

bool kontaktform::attachedOffers() const { return ui->optOffer_1->isChecked(); }

int kontaktform::linkDirection() const {
  // Options 0 and 1 give 0 and 1; anything else, normally option 2, gives 2.
  return ui->optConcern_0->isChecked() ? 0 : ui->optConcern_1->isChecked() ? 1 : 2;
}

QString kontaktform::pageOrder(int page) const { return page >= 0 && page < GridPages ? pageSort_[page] : QString(); }

std::shared_ptr<Jet::Recordset> kontaktform::pageSet(int page) const {
  Controls::DataControl* d = pageData(page);
  return d ? d->Recordset() : nullptr;
}

void kontaktform::showLinkedCustomer(const Vb::Variant& customer) {
  Display(customer);
  // The same link, seen from the other customer.
  if (ui->optConcern_0->isChecked())
    ui->optConcern_1->setChecked(true);
  else if (ui->optConcern_1->isChecked())
    ui->optConcern_0->setChecked(true);
}

// Acts only when option 2 is set. It switches to option 0, lets the toggle redo the reposition,
// runs TimerTick and then reads page 8 if it is still dirty.
void kontaktform::leaveLinksBothWays() {
  if (!ui->optConcern_2->isChecked()) return;
  ui->optConcern_0->setChecked(true);
  QCoreApplication::processEvents();
  TimerTick();
  if (Dirty(8)) refreshDirty(8);
}

void kontaktform::editCustomer(int flap) {
  ResumeNext(QStringLiteral("kontaktform.cmdEdit"), [&] {
    if (!RequireCustomerSelected()) return;
    const auto set = data()->Recordset();
    // The edit window gets the card's whole set and the tab number: 0 from the edit button, 3 from
    // the notes button.
    RecordWindows::Call(QStringLiteral("kundeform"), [&](RecordForm& f) { f.DisplaySet(set, flap); });
  });
}

void kontaktform::customerReport() {
  ResumeNext(QStringLiteral("kontaktform.cmdReport"), [&] {
    if (!RequireCustomerSelected()) return;
    const QString id = modDBUtil::SqlValue(RecordID(), Vb::vbLong);
    // Developer users get a preview; everyone else gets standard report 16, selected by the
    // customer's number.
    if (Rights::DeveloperUser())
      Areas::Reports().CustomerReportPreview(RecordID().toQVariant());
    else
      Areas::Reports().DisplayStandardReport(kCustomerReport, QStringLiteral("{kunder.firma_nummer}=") + id);
  });
}

void kontaktform::historyReport() {
  ResumeNext(QStringLiteral("kontaktform.Command3D3"), [&] {
    if (!RequireCustomerSelected()) return;
    const QString id = modDBUtil::SqlValue(RecordID(), Vb::vbLong);
    // Developer users get a preview filtered by fltUser; everyone else gets standard report 2 of
    // the customer's completed tasks.
    if (Rights::DeveloperUser())
      Areas::Reports().HistoryReportPreview(RecordID().toQVariant(), ui->fltUser->Value(),
                                            QStringLiteral("kontaktform"));
    else
      Areas::Reports().DisplayStandardReport(kHistoryReport, QStringLiteral("(({tasks.task_kundenummer}=") + id +
                                                                 QStringLiteral(") and ({tasks.task_udført}=true))"));
  });
}

void kontaktform::search() {
  // Only a click on the search button itself during quick search runs the query; a direct call
  // opens the search window.
  if (quickSearch_ && sender() == ui->Command3D6) {
    CustomerQueryByForm();
    return;
  }
  ResumeNext(QStringLiteral("kontaktform.Command3D6"), [] {
    Session().SearchOrigin = 1;
    // Any loaded search window is unloaded first, so it opens anew with SearchOrigin 1.
    if (QWidget* old = FormRegistry::Loaded(QStringLiteral("skund"))) modFormUtil::UnloadForm(old);
    FormCalls::Call(QStringLiteral("skund"), "Display", {1});
  });
}

void kontaktform::cancel() {
  // During quick search, cancel only leaves it; otherwise the plug-ins are released and the outer
  // window is hidden, not closed.
  if (quickSearch_) {
    SetQuickSearch(false);
    return;
  }
  try {
    runner_.Release();
    modFormUtil::OuterWindow(this)->hide();
  } catch (const std::exception& e) {
    // Error 365 only repaints the card; other errors are logged.
    if (modTavmirLog::ErrorNumber(e) == 365)
      update();
    else
      modTavmirLog::LogError(modTavmirLog::ErrorNumber(e), QString::fromUtf8(e.what()),
                             QStringLiteral("kontakt.command3d2.click"));
  }
}

void kontaktform::dial(const QString& number) {
  ResumeNext(QStringLiteral("kontaktform.Dial"), [&] { Areas::Activities().Dial(number); });
}

void kontaktform::salespersonLinks() {
  // The check box works as a button here, so it is unticked at once and only its text shows the
  // link count.
  ui->chkUser->setChecked(false);
  ResumeNext(QStringLiteral("kontaktform.chkUser"), [this] {
    if (!RequireCustomerSelected()) return;
    // Read-only, under the salesperson box; the card's own box is left as it is.
    FormCalls::Call(
        QStringLiteral("KundeLnk"), "DisplayModal",
        {RecordID().toQVariant(), QVariant::fromValue(static_cast<QObject*>(ui->Text16)), false, QVariant()});
  });
}

// ---- program buttons ------------------------------------------------------------------------

void kontaktform::loadProgramButtons() {
  // Buttons missing from the form are skipped; each found button takes its caption and visibility
  // from the loaded faces.
  const auto faces = modProgButtons::LoadButtonFaces(DatabaseContext::instance().HasRights());
  for (int i = 0; i < modProgButtons::ButtonCount; ++i) {
    auto* b = findChild<QPushButton*>(QStringLiteral("Command2_%1").arg(i));
    if (!b) continue;
    b->setText(faces[i].caption);
    b->setVisible(faces[i].visible);
  }
}

void kontaktform::setupClick() {
  ResumeNext(QStringLiteral("kontaktform.command1.click"), [this] {
    // Setup mode shows every button, defined or not, so an empty one can be defined. Leaving setup
    // restores the faces and the Setup caption.
    setupMode_ = !setupMode_;
    if (setupMode_) {
      for (int i = 0; i < modProgButtons::ButtonCount; ++i)
        if (auto* b = findChild<QPushButton*>(QStringLiteral("Command2_%1").arg(i))) b->setVisible(true);
      ui->Label4->setVisible(true);
      ui->Command1->setText(modTranslateUtil::GetText(QStringLiteral("Button.Ok"), QStringLiteral("OK")));
    } else {
      loadProgramButtons();
      ui->Label4->setVisible(false);
      ui->Command1->setText(modTranslateUtil::GetText(QStringLiteral("Button.Setup"), QStringLiteral("Setup")));
    }
  });
}

void kontaktform::programButtonClick(int index) {
  // In setup mode a click opens the definition editor on button index plus one, so the first
  // button is number 1.
  if (setupMode_) {
    ResumeNext(QStringLiteral("kontaktform.command2.click"),
               [index] { FormCalls::Call(QStringLiteral("frmProgButtons"), "Display", {index + 1}); });
    return;
  }
  modProgButtons::CardContext card;
  card.recordId = RecordID();
  ResumeNext([&] {
    // The customer number is read only when the card is on a row; the record id is Null otherwise.
    if (onRow()) card.customerNumber = field(data()->Recordset(), QStringLiteral("Firma_kundenummer"));
  });
  card.formName = QStringLiteral("kontaktform");
  card.window = this;
  ResumeNext(QStringLiteral("kontaktform.command2.click"), [&] { runner_.Press(index, card); });
}
