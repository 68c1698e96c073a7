/*
 * The customer editor: it shows the kunder rows bound to Data1 and the customer's contact persons
 * in a grid fed by Data7. It validates a customer and stores it, and deletes one only after
 * checking the tables that refer to it. It also checks a typed name for namesakes, runs a quick
 * search and offers a value drop-down for the own fields. The constructor connects the signals in
 * wire() and then runs load(), which assigns the SQL. Every move goes through reposition(), which
 * restarts the single-shot timer tim_. RepositionRefresh then updates the buttons, the number
 * lock, the link count and the contact set once the moves have stopped. The members firstTick_,
 * lastPagesEnabled_, rememberedMailStop_ and lastDuplicateText_ carry state from one call to the
 * next.
 */
#include "kundeform.h"

#include "ActivitiesFace.h"
#include "BoundControl.h"
#include "Changes.h"
#include "Clock.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetTransaction.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "OwnFieldDropDown.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "Translator.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modIntegrationWEBServices.h"
#include "modMailStop.h"
#include "modNvtDbFuncs.h"
#include "modStdDataCtl.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"
#include "nvtEList.h"
#include "nvtRecordGrid.h"
#include "ui_kundeform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>
#include <QTimer>

namespace {

// The help context id that the Help button passes to TARGET::ShowHelpContext.
constexpr int kHelpContext = 195;
// The standard report number that openReport asks for, filtered to the customer shown.
constexpr int kCustomerReport = 16;
// ValidateCustomer tests the trimmed priority with contains(), so any run of these letters in this
// order passes: "F" or "CD" is accepted, "Z" or "DC" is refused.
const QString kPriorities = QStringLiteral("ABCDEFGHIJKL");

// The base query of the customer set, with the change stamps also under the aliases ChangedAt and
// ChangedBy; callers append their WHERE and ORDER BY.
QString editorQuery() {
  return QStringLiteral("SELECT *, [Firma_ændret] AS [ChangedAt], [Firma_Ændret_Af] AS [ChangedBy] FROM kunder");
}

// Formats an id as a long SQL literal for the queries this file builds by concatenation.
QString longSql(const Vb::Variant& id) { return modDBUtil::SqlValue(id, Vb::vbLong); }

// True only for the Yes result, compared as the int that ShowTextMessageArg returns.
bool yes(int answer) { return answer == static_cast<int>(Desktop::MsgResult::Yes); }

// The rows of a set, counted on a clone moved to the last row.
long long rowsOf(const std::shared_ptr<Jet::Recordset>& set) {
  // A missing set, or one that is at BOF and EOF together, has no rows, so no clone is made.
  if (!set || (set->BOF() && set->EOF())) return 0;
  auto clone = set->Clone();
  // RecordCount counts only the rows visited so far, so the clone goes to the last row; moving the
  // clone leaves the caller's current row where it was.
  clone->MoveLast();
  return clone->RecordCount();
}

// The other windows this one opens, by name.
RecordForm* recordForm(const char* name) {
  const QString formName = QLatin1String(name);
  // When no window is registered under the name, the user is told and nullptr comes back, so every
  // caller checks the result.
  RecordForm* form = FormRegistry::Record(formName);
  if (!form) FormCalls::NotAvailable(formName);
  return form;
}

}  // namespace

kundeform::kundeform(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::kundeform>()) {
  ui->setupUi(this);
  // tim_ waits 1000 ms between a move and RepositionRefresh until the window is shown; showEvent
  // then shortens it to 300 ms.
  tim_ = new QTimer(this);
  tim_->setInterval(1000);
  tim_->setSingleShot(true);
  connect(tim_, &QTimer::timeout, this, [this] { RepositionRefresh(); });
  // timSubstitution_ delays covering an own field by 300 ms, so when the focus passes quickly over
  // several fields only the last one is covered.
  timSubstitution_ = new QTimer(this);
  timSubstitution_->setObjectName(QStringLiteral("timSubstitution"));
  timSubstitution_->setInterval(300);
  timSubstitution_->setSingleShot(true);
  connect(timSubstitution_, &QTimer::timeout, this, [this] { SubstitutionTimer(); });
  // The controls are bound to Data1 before wire() connects the signals and load() assigns the SQL.
  ui->Data1->BindFormControls(this);
  ui->SSDBGrid1->SetDataSource(ui->Data7);
  wire();
  modCommonTypes::InstallDefaultButtons(this);
  load();
  // A contact person of the customer stored or deleted: the row again; new customer codes: the lists too.
  Changes::Follow(this, {Changes::Record::Contact, Changes::Record::CustomerCodes}, [this](const Changes::Change& c) {
    // New customer codes reload the pick lists through DataRecalc; a contact change refreshes the
    // customer the change names through DataUpdated.
    if (c.record == Changes::Record::CustomerCodes)
      DataRecalc();
    else
      DataUpdated(Vb::Variant(c.customer));
  });
}

kundeform::~kundeform() = default;

// The data control that StdRecordForm works on.
Controls::DataControl* kundeform::dat() const { return ui->Data1; }

QString kundeform::rowQuery() const { return editorQuery(); }

bool kundeform::adding() const {
  // False when there is no recordset; true only while the bound row is a new one in AddNew mode.
  auto rs = ui->Data1->Recordset();
  return rs && rs->EditMode() == Jet::dbEditAdd;
}

// ---- wiring ---------------------------------------------------------------------------------

void kundeform::wire() {
  // The standard data-control events, labelled with the window caption and the text of the name
  // field.
  modStdDataCtl::WireStandardEvents(
      ui->Data1, this, {},
      [this] {
        return modTranslateUtil::GetText(QStringLiteral("Customers.Caption"), QStringLiteral("Kunder / Emner"));
      },
      [this] { return Vb::Variant(ui->txe_4->Text()); });
  // A save on a move goes through the same checks and preparations as OK.
  connect(ui->Data1, &Controls::DataControl::Validate, this, [this](int& action, bool& save) {
    // A move without a save needs none of this. The blanks become "0" before the checks run, so
    // the employee-count check does not fail on a blank.
    if (!save) return;
    blanksToZero();
    if (!ValidateCustomer()) {
      // With action 0 and save false the move is cancelled and the user stays on the row.
      action = 0;
      save = false;
      return;
    }
    // The change stamp is written only once validation has passed.
    stampRow();
  });
  connect(ui->Data1, &Controls::DataControl::Reposition, this, [this] { reposition(); });

  connect(ui->cmdOK, &QPushButton::clicked, this, [this] { SaveCustomer(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] {
    // When the focused widget consumes the Escape key, Cancel does nothing more.
    if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
    // The window that is done goes whole, its frame with it.
    if (modStdDataCtl::Std_Data_Cancel(ui->Data1)) modFormUtil::OuterWindow(this)->hide();
  });
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { NewCustomer(); });
  connect(ui->cmdDelete, &QPushButton::clicked, this, [this] { DeleteCustomer(); });
  connect(ui->cmdSearch, &QPushButton::clicked, this, [this] { openSearch(); });
  // An error while showing help is swallowed by ResumeNext.
  connect(ui->cmdHelp, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->cmdContact, &QPushButton::clicked, this, [this] { openCard(); });
  connect(ui->cmdReport, &QPushButton::clicked, this, [this] { openReport(); });
  connect(ui->cmdNewP, &QPushButton::clicked, this, [this] { openNewContact(); });
  connect(ui->cmdSign, &QPushButton::clicked, this, [this] { modCommonTypes::InsertNoteStamp(ui->txtNotes); });
  connect(ui->SSIndexTab1, &QTabWidget::currentChanged, this, [this](int page) { pageChanged(page); });
  connect(ui->txtNotes, &Controls::NvtControl::Change, this, [this](bool) { notesChanged(); });
  // Only ticking the box opens the links dialog; userLinks unticks it afterwards, and that
  // untoggle does nothing here.
  connect(ui->chkUser, &QCheckBox::toggled, this, [this](bool on) {
    if (on) userLinks();
  });
  connect(ui->dcbUser, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // Only a program change, such as loading a row, re-evaluates the lock, so a salesperson the
    // user has just picked stays editable.
    if (byUser) return;
    ResumeNext([this] { ui->dcbUser->SetLocked(modStdUser::IsOutsideUserLevel(Vb::Variant(ui->dcbUser->Value()))); });
  });
  connect(ui->dbcDup, &Controls::NvtControl::Change, this, [this](bool byUser) {
    // Only the user's pick in the namesake list opens a card; filling the list does not.
    if (byUser) duplicateChosen();
  });
  connect(ui->SSDBGrid1, &nvtRecordGrid::ColResize, this,
          [this](int column, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(ui->SSDBGrid1, column, cancel); });
  // A click on a contact row opens the contact editor on the contacts page's set.
  connect(ui->SSDBGrid1, &QAbstractItemView::clicked, this, [this](const QModelIndex&) { openContactOfGrid(); });
  connect(ui->SSDBGrid1, &nvtRecordGrid::HeadClick, this, [this](int column) {
    ResumeNext([&] {
      // SortGridByColumn gives the new ORDER BY text, or an empty one when nothing changed;
      // contactsSort_ keeps it, and RepositionRefresh reassigns Data7 with it.
      const QString sort = modGrdUtil::SortGridByColumn(ui->SSDBGrid1, column, contactsSort_, nullptr);
      if (sort.isEmpty()) return;
      contactsSort_ = sort;
      NvtLib::WorkScope work(QStringLiteral("Sort ") + sort);
      RepositionRefresh();
    });
  });

  // Side buttons of the name, address, phone, web and mail fields.
  const std::pair<nvtTextBox*, int> sides[] = {
      {ui->txe_0, 0}, {ui->txe_1, 1}, {ui->txe_2, 2}, {ui->txe_4, 4}, {ui->txe_5, 5}};
  // Each side button hands its box's index to sideButton; there is no entry for 3, so txe_3 has no
  // action there.
  for (const auto& [box, index] : sides)
    connect(box, &nvtTextBox::ButtonClick, this, [this, i = index] { sideButton(i); });

  // Typed keys: the priority in capitals, digits in the counts, phone characters in the numbers.
  connect(ui->Text1_17, &nvtTextBox::KeyPress, this, [](int& key) {
    // A lower-case ASCII letter is shifted to its capital, and Qt upper-cases anything above 127,
    // so typing f gives F.
    if (key >= 'a' && key <= 'z')
      key -= 'a' - 'A';
    else if (key > 127)
      key = QChar(key).toUpper().unicode();
  });
  for (nvtTextBox* box : {ui->Text1_18, ui->Text1_20})
    connect(box, &nvtTextBox::KeyPress, this, [](int& key) {
      // Anything but a digit or backspace (8) is set to 0, which cancels the key.
      if (!(key >= '0' && key <= '9') && key != 8) key = 0;
    });
  for (nvtTextBox* box : {ui->txe_0, ui->txe_3})
    connect(box, &nvtTextBox::KeyPress, this, [](int& key) {
      // Control characters and digits pass, and of the rest only space, minus, parentheses and
      // plus are kept, so "+45 (12)" can be typed but letters cannot.
      if (key < 32 || (key >= '0' && key <= '9')) return;
      if (!QStringLiteral(" -(+)").contains(QChar(key))) key = 0;
    });

  // Leaving a changed field: the number is trimmed, the name checked for namesakes, the zip looked up.
  for (nvtTextBox* box : {ui->Text1_0, ui->txe_4, ui->Text1_6})
    if (box->editor()) box->editor()->installEventFilter(this);
  ui->txtQuickSearch->installEventFilter(this);

  // The own fields' value drop-down: one combo that covers the box being edited.
  substitution_ = new OwnFieldDropDown(this, QStringLiteral("Kunder"));
  // Each own field's editor carries its index, 0 to 19, as a property that eventFilter reads on
  // focus-in; a box that is not found is skipped.
  for (int i = 0; i < 20; ++i)
    if (auto* own = findChild<nvtTextBox*>(QStringLiteral("txtCustom_%1").arg(i)); own && own->editor()) {
      own->editor()->setProperty("ownFieldIndex", i);
      own->editor()->installEventFilter(this);
    }
}

bool kundeform::eventFilter(QObject* watched, QEvent* event) {
  // Every event except the consumed Enter still goes on to QWidget::eventFilter.
  if (event->type() == QEvent::FocusOut) {
    // The number is trimmed only when it was changed, and written back only when trimming altered
    // it.
    if (watched == ui->Text1_0->editor() && ui->Text1_0->DataChanged()) {
      const QString trimmed = ui->Text1_0->Text().trimmed();
      if (trimmed != ui->Text1_0->Text()) ui->Text1_0->SetText(trimmed);
    } else if (watched == ui->txe_4->editor() && ui->txe_4->DataChanged() && !leavingForOkOrCancel()) {
      CustomerDuplicateCheck(ui->txe_4->Text());
    } else if (watched == ui->Text1_6->editor() && ui->Text1_6->DataChanged() && !ui->Text1_6->Text().isEmpty()) {
      zipLookup();
    }
  } else if (event->type() == QEvent::FocusIn && watched->property("ownFieldIndex").isValid()) {
    OwnFieldFocused(watched->property("ownFieldIndex").toInt());
  } else if (event->type() == QEvent::FocusIn && watched == ui->txtQuickSearch) {
    // selectAll is queued with a zero timer, so it runs after the focus change has been processed.
    QTimer::singleShot(0, ui->txtQuickSearch, &QLineEdit::selectAll);
  } else if (event->type() == QEvent::KeyPress && watched == ui->txtQuickSearch) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return and Enter run the search and are consumed by returning true, so no other handler sees
    // them.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      CustomerQuickSearch();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// ---- loading and moving -----------------------------------------------------------------------

void kundeform::load() {
  // Each step runs under ResumeNext, so a step that fails is skipped and the rest still run.
  NvtLib::WorkScope work(QStringLiteral("Load.F8"));
  ResumeNext([this] { modStdDataCtl::UnbindDataControl(ui->Data1); });
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  // -1 makes updateCustomerButtons set the pages' enabled state on its first pass, because
  // pagesEnabled is only ever 0 or 1.
  lastPagesEnabled_ = -1;
  // With firstTick_ false, the first RepositionRefresh counts the rows and sets the caption.
  firstTick_ = false;
  // The mail-stop box is shown only from database version 5.10 on.
  ResumeNext([this] { ui->chkMailStop->setVisible(modVersionCheck::DbVersionAtLeast(5, 10)); });
  ResumeNext([this] {
    // Before database version 5.6 the two user-id fields are disconnected from the data and hidden
    // with their labels; NewCustomer and stampRow test the same version before writing to them.
    if (modVersionCheck::DbVersionAtLeast(5, 6)) return;
    for (QWidget* w : {static_cast<QWidget*>(ui->Text1_10), static_cast<QWidget*>(ui->Text1_12)}) {
      modStdDataCtl::DisconnectControl(w);
      w->hide();
    }
    ui->lblText1_10->hide();
    ui->lblText1_12->hide();
  });
  ResumeNext([this] {
    const bool links = modConfig::GetConfigSwitch(tcfgLinksOn);
    ui->chkUser->setVisible(links);
    ui->lblUserLinks->setVisible(links);
    // Without the address service the name and address fields lose their side buttons; txe_3 loses
    // its button in every case.
    if (!modConfig::GetConfigSwitch(tcfgEnableAddressService)) {
      ui->txe_4->setButtonstyle(0);
      ui->txe_5->setButtonstyle(0);
    }
    ui->txe_3->setButtonstyle(0);
  });
  ResumeNext([this] {
    struct PickList {
      nvtBasicCombo* combo;
      const char* value;
      const char* display;
      const char* table;
    };
    // Each pick list is described by its value column, display column and table, and from these
    // gets a list SQL and a single-record lookup SQL.
    const PickList lists[] = {{ui->dcbBasic_0, "egen_recordnummer", "egen_tekst", "egen_tabel"},
                              {ui->dcbBasic_1, "Brancher_nummer", "brancher_branche", "brancher"},
                              {ui->dcbBasic_2, "kategori_nummer", "kategori_text", "kundekategorier"}};
    for (const PickList& p : lists) {
      const QString value = QLatin1String(p.value), display = QLatin1String(p.display), table = QLatin1String(p.table);
      p.combo->setListsql(modStdDataCtl::PickListSql(value, display, table));
      p.combo->setLookupsql(modStdDataCtl::PickRecordSql(value, display, table));
    }
    // The group list uses gruppe_tekst both as the value and as the display.
    ui->eli->setListsql(QStringLiteral(
        "SELECT gruppe_tekst AS ValueField, gruppe_tekst AS DisplayField FROM gruppe ORDER BY gruppe_tekst"));
  });
  ResumeNext([this] {
    ui->SSDBGrid1->RemoveAllColumns();
    // The captions arrive as one translated string split on '|'; captions.value(i) gives an empty
    // caption when a translation has fewer than seven parts.
    const QStringList captions =
        modTranslateUtil::GetText(
            QStringLiteral("Customers.ContactGrid"),
            QStringLiteral("Kontaktperson|Stilling|Afdeling|Bil telefon|Direkte tlf.|Email|MailStop"))
            .split(u'|');
    const char* fields[] = {"Kontakt_navn",          "Kontakt_Stilling", "Kontakt_Afdeling", "Kontakt_Telefax",
                            "Kontakt_Telefonnummer", "kontakt_email",    "Kontakt_MailStop"};
    // The seven fields take their captions by position.
    for (int i = 0; i < 7; ++i) {
      nvtGridColumn* column = ui->SSDBGrid1->AddColumn(QLatin1String(fields[i]));
      column->SetDataField(QLatin1String(fields[i]));
      column->SetCaption(captions.value(i));
    }
    // The widths the user left last time.
    modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->SSDBGrid1);
  });
  ResumeNext([this] {
    // With the start-empty switch on, the set is bound with a condition that matches no row, so
    // the window opens with nothing loaded; otherwise it holds every customer, sorted by the two
    // name fields.
    const QString sql = modConfig::GetConfigSwitch(tcfgCustomerSetStartEmpty)
                            ? editorQuery() + QStringLiteral(" WHERE (1=2)")
                            : editorQuery() + QStringLiteral(" ORDER BY firma_firmanavn_1, firma_firmanavn_2");
    modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, sql, QString(), QString(), false);
  });
  // The switch hides tab 1.
  ResumeNext([this] { ui->SSIndexTab1->setTabVisible(1, !modConfig::GetConfigSwitch(tcfgDisableCustomsFields)); });
  ui->SSIndexTab1->setCurrentIndex(0);
  loaded_ = true;
  // The first reposition starts the timer that runs the first refresh.
  reposition();
}

void kundeform::showEvent(QShowEvent* event) {
  // The first refresh waits the constructor's 1000 ms; after the window is shown, every later one
  // waits 300 ms.
  tim_->setInterval(300);
  QWidget::showEvent(event);
}

void kundeform::setCaption() {
  modStdDataCtl::SetFormCaptionWithPosition(
      ui->Data1, modTranslateUtil::GetText(QStringLiteral("Customers.Caption"), QStringLiteral("Kunder / Emner")),
      Vb::Variant(ui->txe_4->Text()));
}

void kundeform::reposition() {
  // Every move restarts the single-shot timer, so a run of moves leads to one RepositionRefresh
  // after the last. Until then the number is locked, and the new row's mail-stop tick is
  // remembered; SaveCustomer compares against it to decide whether to ask.
  tim_->stop();
  ResumeNext([this] {
    ui->Text1_0->SetLocked(true);
    rememberedMailStop_ = ui->chkMailStop->Value().toBool();
  });
  tim_->start();
}

void kundeform::RepositionRefresh() {
  tim_->stop();
  NvtLib::WorkScope work(QStringLiteral("RepositionRefresh"));
  // When the pages' enabled state has just flipped, the rest waits for another tick; the later
  // pass finds no change and goes on.
  if (updateCustomerButtons()) {
    tim_->start();
    return;
  }
  if (!firstTick_) {
    // After a bind: complete the row count on a clone, so the caption's position is right.
    firstTick_ = true;
    ResumeNext([this] { rowsOf(ui->Data1->Recordset()); });
    // processEvents lets pending events run before the caption is set.
    QCoreApplication::processEvents();
    setCaption();
    // reposition restarts the timer, so the second tick does the row-dependent work below.
    reposition();
    return;
  }
  try {
    const Vb::Variant id = RecordID();
    // The number lock: with the switch on a given number stays; otherwise until a case refers to the customer.
    bool locked = !ui->Text1_0->Text().trimmed().isEmpty();
    if (locked && !modConfig::GetConfigSwitch(tcfgCustomerNumberLocked)) {
      Vb::Variant cases;
      // A blank id, as on a new row, unlocks the number. Otherwise the number stays locked when
      // the case count cannot be read or is above 0: a customer with 2 cases stays locked, and one
      // with 0 may have its number edited.
      locked = !modUtil::IsBlank(id) &&
               (!modNvtDbFuncs::RetrieveSqlField(
                    cases, QStringLiteral("RecCount"),
                    QStringLiteral("Select COUNT(sagskartotek.ejdnr) AS RecCount from sagskartotek where ejdnr = ") +
                        longSql(id),
                    true) ||
                cases.toDouble() > 0);
    }
    ui->Text1_0->SetLocked(locked);
    // A locked number is shown on the button background.
    ui->Text1_0->setBackgroundRole(locked ? QPalette::Button : QPalette::Base);

    if (modConfig::GetConfigSwitch(tcfgLinksOn)) {
      // "..." stands for a new row, a count that cannot be read, or no links; otherwise the
      // caption is the count.
      QString caption = QStringLiteral("...");
      if (!modUtil::IsBlank(id)) {
        Vb::Variant links;
        if (modNvtDbFuncs::RetrieveSqlField(links, QStringLiteral("Cnt"),
                                            QStringLiteral("SELECT COUNT(*) AS Cnt FROM kundelink WHERE ") +
                                                modDBUtil::SqlIdCondition(QStringLiteral("kundenr"), id),
                                            true) &&
            links.toDouble() > 0)
          caption = QString::number(links.toLong());
      }
      ui->chkUser->setText(caption);
    }

    // Reloads the contacts page with the current customer's contacts in the chosen sort; the
    // aliases give the grid the stamp and salesperson columns.
    modStdDataCtl::Std_Data_Assign_Sql(
        ui->Data7, QStringLiteral("SELECT *, [Kontakt_ændret] AS [ChangedAt], [Kontakt_Ændret_af] AS [ChangedBy], "
                                  "[Kontakt_Sælger] AS [EmployeeName] FROM kontakt WHERE ") +
                       modDBUtil::SqlIdCondition(QStringLiteral("kontakt_kundenummer"), id) +
                       QStringLiteral(" ORDER BY ") + contactsSort_);
    // The count in the box comes from the same clone-based counting as the caption.
    ui->txtCount->setText(QString::number(rowsOf(ui->Data7->Recordset())));
  } catch (...) {
    // The next move starts the timer again.
  }
}

bool kundeform::updateCustomerButtons() {
  // Returns true only when the pages' enabled state flipped; RepositionRefresh uses that to
  // postpone its work.
  auto rs = ui->Data1->Recordset();
  const int state = modStdDataCtl::DataState(rs);
  const bool isAdding = state == modStdDataCtl::dsAdding;
  const bool isEditing = state == modStdDataCtl::dsEditing;
  // onRow also covers editing, while adding counts on its own.
  const bool onRow = state == modStdDataCtl::dsOnRow || isEditing;
  bool changed = false;
  const int pagesEnabled = (isAdding || onRow) ? 1 : 0;
  if (pagesEnabled != lastPagesEnabled_) {
    lastPagesEnabled_ = pagesEnabled;
    ui->SSIndexTab1->tabBar()->setEnabled(pagesEnabled == 1);
    if (QWidget* page = ui->SSIndexTab1->currentWidget()) page->setEnabled(pagesEnabled == 1);
    changed = true;
  }
  // A salesperson outside the user's level range locks the salesperson box and also disables
  // Delete.
  const bool outside = modStdUser::IsOutsideUserLevel(Vb::Variant(ui->dcbUser->Value()));
  ui->dcbUser->SetLocked(outside);
  // Delete needs a stored row that is not being edited.
  ui->cmdDelete->setEnabled(!isEditing && !isAdding && onRow && !outside);
  ui->cmdSearch->setEnabled(!isEditing && !isAdding);
  ui->cmdNew->setEnabled(!isAdding);
  ui->cmdNewP->setEnabled(!isAdding);
  for (QWidget* w : {static_cast<QWidget*>(ui->chkUser), static_cast<QWidget*>(ui->cmdReport),
                     static_cast<QWidget*>(ui->cmdContact)})
    w->setEnabled(!isAdding && onRow);
  ui->txtQuickSearch->setEnabled(!isAdding);
  return changed;
}

void kundeform::SetButtonsState(bool State) {
  // Sets the row buttons and Data1 together; the next updateCustomerButtons may set some of them
  // again.
  for (QWidget* w : {static_cast<QWidget*>(ui->cmdReport), static_cast<QWidget*>(ui->cmdContact),
                     static_cast<QWidget*>(ui->cmdDelete), static_cast<QWidget*>(ui->cmdNew),
                     static_cast<QWidget*>(ui->cmdSearch), static_cast<QWidget*>(ui->Data1)})
    w->setEnabled(State);
}

void kundeform::pageChanged(int page) {
  // On page 2, the contacts page, OK, Search, New and Delete are hidden.
  const bool contactsPage = page == 2;
  for (QWidget* w : {static_cast<QWidget*>(ui->cmdOK), static_cast<QWidget*>(ui->cmdSearch),
                     static_cast<QWidget*>(ui->cmdNew), static_cast<QWidget*>(ui->cmdDelete)})
    w->setVisible(!contactsPage);
  // Only the widget of the current page is enabled.
  for (int i = 0; i < ui->SSIndexTab1->count(); ++i)
    if (QWidget* w = ui->SSIndexTab1->widget(i)) w->setEnabled(i == page);
}

void kundeform::notesChanged() {
  // Tab 3 is shown red while the notes are not blank.
  const bool hasNotes = !modUtil::IsBlank(Vb::Variant(ui->txtNotes->Value()));
  ui->SSIndexTab1->tabBar()->setTabTextColor(3, hasNotes ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
}

// ---- the protocol ---------------------------------------------------------------------------

void kundeform::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap) {
  // Reset so that the first refresh of the new set counts its rows and sets the caption again.
  firstTick_ = false;
  StdRecordForm::DisplaySet(CurrentSet, GotoFlap);
}

void kundeform::afterDisplaySet() { ui->txe_4->setFocus(); }

void kundeform::selectPage(int page) {
  // A page number out of range is ignored.
  if (page >= 0 && page < ui->SSIndexTab1->count()) ui->SSIndexTab1->setCurrentIndex(page);
}

void kundeform::DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  try {
    // Falls back to the window's own set, then to an empty set from a condition that never holds,
    // so NewCustomer has a set to add to.
    std::shared_ptr<Jet::Recordset> set = CurrentSet ? CurrentSet : ui->Data1->Recordset();
    if (!set) set = modNvtDbFuncs::nvtOpenRs(editorQuery() + QStringLiteral(" WHERE (1=2)"));
    DisplaySet(set, 0);
    NewCustomer();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kundeform.DisplayNew"), e);
  }
}

// ---- the buttons ----------------------------------------------------------------------------

void kundeform::NewCustomer() {
  // The new row starts on page 0.
  ui->SSIndexTab1->setCurrentIndex(0);
  // Nothing is preset when AddNew is refused.
  if (!modStdDataCtl::Std_Data_AddNew(ui->Data1)) return;
  ResumeNext([this] {
    // The presets are priority F, 0 employees, today's date, the current user as salesperson and,
    // from version 5.6, the user's id.
    ui->Text1_17->SetText(QStringLiteral("F"));
    ui->Text1_18->SetText(QStringLiteral("0"));
    ui->Text1_15->SetValue(Desktop::appClock().now().date());
    ui->dcbUser->SetValue(Session().CurrentUserNo);
    if (modVersionCheck::DbVersionAtLeast(5, 6)) ui->Text1_10->SetText(Session().CurrentUserId);
  });
  // The presets are no change of the user's: a new row left untouched is dropped without a question.
  // They go into the new row at once, and the boxes count as unchanged.
  ResumeNext([this] {
    auto rs = ui->Data1->Recordset();
    for (QWidget* w : findChildren<QWidget*>()) {
      Controls::BoundControl* bound = Controls::boundControlOf(w);
      // Only a control that is bound to Data1, has a field and holds a pending change is written.
      if (!bound || !bound->DataChanged() || bound->DataSource() != ui->Data1 || bound->DataField().isEmpty()) continue;
      bound->commitPending();
      const QVariant v = bound->boundValue();
      rs->Fields(bound->DataField())
          .SetValue(v.typeId() == QMetaType::QString && v.toString().isEmpty() ? QVariant() : v);
      bound->SetDataChanged(false);
    }
  });
  // The buttons are updated at once for the adding state, without waiting for the timer.
  updateCustomerButtons();
  ui->txe_4->setFocus();
}

QString kundeform::NumberTakenSql(const QString& number, const Vb::Variant& recordId) {
  // Equality without regard to case: a typed "*" or "?" is a character, not a pattern.
  QString sql = QStringLiteral("SELECT COUNT(*) AS IDCount FROM [Kunder] WHERE (UCase(Firma_Kundenummer) = UCase(") +
                modDBUtil::SqlValue(number, Vb::vbString) + QStringLiteral("))");
  // A new row has no key yet: every other row counts.
  if (!modUtil::IsBlank(recordId)) sql += QStringLiteral(" AND (Firma_Nummer <> ") + longSql(recordId) + u')';
  return sql;
}

bool kundeform::ValidateCustomer() {
  // The checks run in order and stop at the first failure, which shows its message, turns to page
  // 0 and focuses the field; the order decides which message the user sees.
  NvtLib::WorkScope work(QStringLiteral("Validate"));
  auto fail = [this](const char* key, QWidget* control) {
    modTranslateUtil::ShowTextMessage(QLatin1String(key), Desktop::MsgBox::Critical);
    ui->SSIndexTab1->setCurrentIndex(0);
    if (control) control->setFocus();
    return false;
  };
  if (ui->txe_4->Text().trimmed().isEmpty()) return fail("Text.139", ui->txe_4);
  if (ui->dcbBasic_1->DisplayText().isEmpty()) return fail("Text.140", ui->dcbBasic_1);
  if (ui->dcbBasic_2->DisplayText().isEmpty()) return fail("Text.141", ui->dcbBasic_2);
  // A blank salesperson passes only when the installation switch allows it.
  if (ui->dcbUser->DisplayText().isEmpty() && !modConfig::GetConfigSwitch(tcfgAllowBlankPrimaryUser))
    return fail("Text.142", ui->dcbUser);
  const QString priority = ui->Text1_17->Text().trimmed();
  if (priority.isEmpty()) return fail("Text.143", ui->Text1_17);
  if (!kPriorities.contains(priority)) return fail("text.158", ui->Text1_17);
  if (ui->Text1_18->Text().trimmed().isEmpty()) return fail("Text.144", ui->Text1_18);

  const QString number = ui->Text1_0->Text().trimmed();
  // The trimmed number is written back to the box, so what is stored matches what was checked.
  if (number != ui->Text1_0->Text()) ui->Text1_0->SetText(number);
  // The uniqueness query runs only for a non-empty number that was changed or sits on a new row;
  // the unchanged number of a stored row is not checked again.
  if (!number.isEmpty() && (ui->Text1_0->DataChanged() || adding())) {
    Vb::Variant count;
    // A count that cannot be read refuses the save: the number may be taken.
    if (!modNvtDbFuncs::RetrieveSqlField(count, QStringLiteral("IDCount"), NumberTakenSql(number, RecordID()), true))
      return fail("Customers.NumberCheckFailed", ui->Text1_0);
    // taken starts true, so a count that cannot be converted also refuses the save.
    bool taken = true;
    ResumeNext([&] { taken = count.toDouble() > 0; });
    if (taken) return fail("Text.145", ui->Text1_0);
  }
  return true;
}

void kundeform::blanksToZero() {
  // Writing "0" into an empty employee count means the empty check on that field in
  // ValidateCustomer cannot fail once this has run.
  ResumeNext([this] {
    if (ui->Text1_6->Text().trimmed().isEmpty()) ui->Text1_6->SetText(QStringLiteral("0"));
    if (ui->Text1_18->Text().trimmed().isEmpty()) ui->Text1_18->SetText(QStringLiteral("0"));
  });
}

void kundeform::stampRow() {
  ResumeNext([this] {
    // Only a stored row is stamped; a new row keeps the presets from NewCustomer. Text1_12 is
    // written only from version 5.6, matching load, which hides it before that.
    if (adding()) return;
    if (modVersionCheck::DbVersionAtLeast(5, 6)) ui->Text1_12->SetText(Session().CurrentUserId);
    ui->Text1_16->SetValue(Desktop::appClock().now().date());
  });
}

int kundeform::askMailStop() {
  const bool ticked = ui->chkMailStop->Value().toBool();
  const QString title = modTranslateUtil::GetText(QStringLiteral("Mail Stop"));
  // The question follows the tick: setting Mail Stop when the box is ticked, lifting it when it is
  // not.
  const QString prompt = modTranslateUtil::GetText(
      ticked ? QStringLiteral("Skal Mail Stop gælde for alle personer i firmaet ?")
             : QStringLiteral("Skal ophævelse af Mail Stop gælde for alle personer i firmaet ?"));
  const auto answer =
      Desktop::Dialogs().messageBox(prompt, title, Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question);
  // No gives 0, which callers take as nothing to pass on; Yes gives the code for all contacts in
  // the matching direction.
  if (answer != Desktop::MsgResult::Yes) return 0;
  return ticked ? modMailStop::kSetForAllContacts : modMailStop::kClearForAllContacts;
}

void kundeform::Mailstop_Changed() {
  const int code = askMailStop();
  // Here the cascade is applied at once, outside any transaction, unlike the path through
  // SaveCustomer.
  if (code != 0) modMailStop::prg_mailstop(RecordID(), code);
}

long long kundeform::contactCount() const {
  const Vb::Variant id = RecordID();
  // 0 for a new row; -1 when the count cannot be read.
  if (modUtil::IsBlank(id)) return 0;
  Vb::Variant count;
  if (!modNvtDbFuncs::RetrieveSqlField(
          count, QStringLiteral("Cnt"),
          QStringLiteral("SELECT COUNT(*) AS Cnt FROM Kontakt WHERE kontakt_kundenummer = ") + longSql(id), true))
    return -1;  // unknown
  return static_cast<long long>(count.toDouble());
}

kundeform::Cascade kundeform::askCascadeSalesperson() {
  // Only a count of exactly 0 skips the question, so an unknown count of -1 still asks.
  if (contactCount() == 0) return Cascade::CustomerOnly;
  const Vb::Variant salesperson(ui->dcbUser->Value());
  QString name;
  // When the name lookup fails, the name stays empty.
  ResumeNext([&] { name = NvtLib::globalContext().Users().UserName(salesperson.toLong()); });
  // A salesperson without a name either saves the customer only, when blanks are allowed, or stops
  // the save.
  if (name.trimmed().isEmpty())
    return modConfig::GetConfigSwitch(tcfgAllowBlankPrimaryUser) ? Cascade::CustomerOnly : Cascade::Stop;
  const auto answer =
      Desktop::Dialogs().messageBox(NvtLib::translator().Text(QStringLiteral("Text.237")), QStringLiteral("TheTavmir"),
                                    Desktop::MsgButtons::YesNoCancel, Desktop::MsgIcon::Question);
  // Yes updates the contacts too, No only the customer, and Cancel or closing the box stops the
  // save.
  if (answer == Desktop::MsgResult::Yes) return Cascade::AlsoContacts;
  if (answer == Desktop::MsgResult::No) return Cascade::CustomerOnly;
  return Cascade::Stop;
}

QString kundeform::cascadeSql() const {
  const Vb::Variant salesperson(ui->dcbUser->Value());
  QString name;
  ResumeNext([&] { name = NvtLib::globalContext().Users().UserName(salesperson.toLong()); });
  const QString today = modDBUtil::SqlValue(Vb::Variant(Desktop::appClock().now().date()), Vb::vbDate);
  const QString where = QStringLiteral(" WHERE (Kontakt.kontakt_kundenummer=") + longSql(RecordID()) + u')';
  // From version 5.6 the statement also writes the salesperson's number and who changed the row;
  // before that only the name and the date. SaveCustomer runs it inside its transaction.
  if (modVersionCheck::DbVersionAtLeast(5, 6))
    return QStringLiteral("UPDATE kontakt SET kontakt_sælger=") + modDBUtil::SqlValue(name, Vb::vbString) +
           QStringLiteral(", Kontakt_Peger_til_sælger=") + longSql(salesperson) + QStringLiteral(", Kontakt_ændret=") +
           today + QStringLiteral(", Kontakt_Ændret_af=") + modDBUtil::SqlValue(Session().CurrentUserId, Vb::vbString) +
           where;
  return QStringLiteral("UPDATE kontakt SET kontakt.kontakt_sælger=") + modDBUtil::SqlValue(name, Vb::vbString) +
         QStringLiteral(", Kontakt_ændret=") + today + where;
}

void kundeform::restoreSalesperson() {
  ResumeNext([this] {
    auto rs = ui->Data1->Recordset();
    // Puts back the stored salesperson from Firma_Peger_til_sælger and clears the changed flag, so
    // the next OK asks again only if the user changes it.
    ui->dcbUser->SetValue(rs->Fields(QStringLiteral("Firma_Peger_til_sælger")).Value());
    ui->dcbUser->SetDataChanged(false);
    ui->dcbUser->setFocus();
  });
}

void kundeform::SaveCustomer() {
  // The id is read before the save; the mail-stop cascade works on it.
  const Vb::Variant before = RecordID();
  // OK pressed while the quick search has the focus searches instead of saving.
  if (ui->txtQuickSearch->hasFocus()) {
    CustomerQuickSearch();
    return;
  }
  // When the focused widget uses Enter itself, nothing is saved.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // A name changed and not yet tested (OK came straight from the name field): tested now.
  // Whoever chose to inspect the namesakes has not saved yet.
  if (ui->txe_4->DataChanged() && CustomerDuplicateCheck(ui->txe_4->Text())) return;
  // A blank zip code and a blank number of employees are stored as "0".
  blanksToZero();
  if (!ValidateCustomer()) return;

  // The questions come first, before the file is locked; what they decide is written with the row,
  // in one transaction. What the user answered counts only once the save is stored: after a failed
  // save the next OK asks again.
  int mailStopCode = 0;
  const bool mailStop = ui->chkMailStop->Value().toBool();
  // Asked only when the tick differs from the one the row had when it was shown.
  if (mailStop != rememberedMailStop_) mailStopCode = askMailStop();
  Cascade cascade = Cascade::CustomerOnly;
  // The cascade question comes up only for a changed salesperson on a stored row; a new customer
  // has no contacts to update.
  if (ui->dcbUser->DataChanged() && !adding()) {
    cascade = askCascadeSalesperson();
    if (cascade == Cascade::Stop) {
      restoreSalesperson();
      return;
    }
  }
  stampRow();

  bool saved = false;
  // The loop repeats the whole transaction when the user chooses to overwrite after a conflict or
  // a lock.
  for (bool again = true; again;) {
    again = false;
    auto outcome = modStdDataCtl::SaveOutcome::Failed;
    try {
      auto db = MainDatabase();
      // The mail stop, the contact cascade and the row are committed together, and only when the
      // save reports Saved.
      Jet::Transaction transaction(*db);
      if (mailStopCode != 0) modMailStop::prg_mailstop(before, mailStopCode);
      if (cascade == Cascade::AlsoContacts) modNvtDbFuncs::DBExecuteSql(cascadeSql(), false);
      outcome = modStdDataCtl::Std_Data_TrySave(ui->Data1);
      if (outcome == modStdDataCtl::SaveOutcome::Saved) {
        transaction.Commit();
        saved = true;
      }
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(QStringLiteral("kundeform.SaveCustomer"), e);
      outcome = modStdDataCtl::SaveOutcome::Failed;
    }
    // Another user changed the row: asked now that the transaction is gone; No writes it again.
    if (outcome == modStdDataCtl::SaveOutcome::Conflict || outcome == modStdDataCtl::SaveOutcome::Locked)
      again = modStdDataCtl::Std_Data_AskOverwrite(ui->Data1, outcome);
  }
  if (saved) rememberedMailStop_ = mailStop;
  // After a cascade the timer reloads the contacts grid, so it shows the new salesperson.
  if (saved && cascade == Cascade::AlsoContacts) tim_->start();
  // The global customer list is refreshed after every attempt, including a failed one.
  ResumeNext([] { NvtLib::globalContext().Customers().Refresh(); });
  // The change is announced only after a stored save, with the id read after the save.
  if (saved) Changes::Announce(Changes::Record::Customer, CustomerNo(RecordID()).Number());
}

bool kundeform::leavingForOkOrCancel() const {
  // The focus has already moved when the name field hears of it; a button that takes no focus is under the mouse.
  for (QPushButton* button : {ui->cmdOK, ui->cmdCancel})
    if (QApplication::focusWidget() == button || (button->underMouse() && QApplication::mouseButtons() != Qt::NoButton))
      return true;
  return false;
}

QString kundeform::CustomerInUseKey(const Vb::Variant& id, bool countContacts) {
  const QString key = longSql(id);
  struct Guard {
    const char* sql;
    const char* textKey;
  };
  // The tables are checked in this order, and the first one that still holds rows gives its text
  // key.
  static const Guard guards[] = {
      {"SELECT COUNT(*) AS Cnt FROM Kontakt WHERE kontakt_kundenummer = ", "Text.149"},
      {"SELECT COUNT(*) AS Cnt FROM tasks WHERE task_kundenummer = ", "Text.150"},
      {"SELECT COUNT(*) AS Cnt FROM projekter WHERE projekt_firmanummer = ", "Text.151"},
      {"SELECT COUNT(*) AS Cnt FROM CampParticips WHERE Customer = ", "Text.Customer Participates in Campaigns"},
      {"SELECT COUNT(*) AS Cnt FROM Tilbud WHERE t_peger_til_kunde = ", "Customers.HasOffers"},
      {"SELECT COUNT(*) AS Cnt FROM Sagskartotek WHERE EJDNR = ", "Customers.HasCases"},
      {"SELECT COUNT(*) AS Cnt FROM dokument WHERE Dokument_kunde = ", "Customers.HasDocuments"},
  };
  for (const Guard& guard : guards) {
    // With countContacts false the contacts check, found by its key Text.149, is skipped.
    if (!countContacts && QLatin1String(guard.textKey) == QLatin1String("Text.149")) continue;
    Vb::Variant count;
    bool hit = true;  // a count that cannot be read blocks the delete
    if (modNvtDbFuncs::RetrieveSqlField(count, QStringLiteral("Cnt"), QLatin1String(guard.sql) + key, true))
      ResumeNext([&] { hit = count.toDouble() > 0; });
    if (hit) return QLatin1String(guard.textKey);
  }
  return QString();
}

void kundeform::DeleteCustomerLinks(Jet::Database& db, const Vb::Variant& id) {
  // The link rows are removed on the database passed in, inside DeleteCustomer's transaction and
  // before the row itself; Cust_Cust_Links rows go whether the customer is the linked one or the
  // owner.
  const QString key = longSql(id);
  db.Execute(QStringLiteral("DELETE FROM Kundelink WHERE Kundenr = ") + key);
  db.Execute(QStringLiteral("DELETE FROM Cust_Cust_Links WHERE Customer = ") + key + QStringLiteral(" OR Owner = ") +
             key);
  db.Execute(QStringLiteral("DELETE FROM Customer_Offer_link WHERE Customer_no = ") + key);
}

bool kundeform::CheckCustomerDeletable() {
  const Vb::Variant id = RecordID();
  // A new row cannot be deleted, and no message is shown.
  if (modUtil::IsBlank(id)) return false;
  const QString textKey = CustomerInUseKey(id, true);
  if (textKey.isEmpty()) return true;
  modTranslateUtil::ShowTextMessage(textKey, Desktop::MsgBox::OKOnly);
  // An administrator is offered the move window frmFlytAlt for this customer; the delete stops in
  // either case.
  if (Rights::Administrator()) {
    const auto answer =
        Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Caption.MoveCustomerOrContact"),
                                                                QStringLiteral("Move Customer Or Contact")),
                                      windowTitle(), Desktop::MsgButtons::YesNo, Desktop::MsgIcon::Question, 2);
    if (answer == Desktop::MsgResult::Yes)
      if (RecordForm* move = recordForm("frmFlytAlt")) move->Display(id);
  }
  return false;
}

void kundeform::DeleteCustomer() {
  NvtLib::WorkScope work(QStringLiteral("Delete Customer"));
  // The level check comes first, then the references, then the confirmation that names the
  // customer.
  if (modStdUser::IsOutsideUserLevel(Vb::Variant(ui->dcbUser->Value()))) {
    modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.235"),
                                         QStringLiteral("Du har ikke rettighed til at slette denne kunde"), QString(),
                                         Desktop::MsgBox::OKOnly);
    return;
  }
  if (!CheckCustomerDeletable()) return;
  if (!yes(modTranslateUtil::ShowTextMessageArg(QStringLiteral("text.90"), QStringLiteral("Ønsker du at slette ?"),
                                                ui->txe_4->Text(), Desktop::MsgBox::YesNo | Desktop::MsgBox::Question)))
    return;
  // The id is read before the delete; the announcement after it needs the id.
  const Vb::Variant id = RecordID();
  bool deleted = false;
  try {
    auto db = MainDatabase();
    // The links and the row go in one transaction, committed only when Std_Data_Delete reports
    // success.
    Jet::Transaction transaction(*db);
    DeleteCustomerLinks(*db, id);
    deleted = modStdDataCtl::Std_Data_Delete(ui->Data1);
    if (deleted) transaction.Commit();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kundeform.DeleteCustomer"), e);
    deleted = false;
  }
  if (!deleted) return;
  Changes::Announce(Changes::Record::Customer, CustomerNo(id).Number());
  ResumeNext([] { NvtLib::globalContext().Customers().Refresh(); });
  modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.236"), QStringLiteral("Kunden er slettet"), QString(),
                                       Desktop::MsgBox::OKOnly);
}

// ---- look-ups ---------------------------------------------------------------------------------

QString kundeform::DuplicateCheckWord(const QString& name) {
  const QString trimmed = name.trimmed();
  // Picks the longest word, the later one on a tie. When the longest has one letter, the whole
  // trimmed name is used, and under 2 characters gives an empty word. "Blue Sky Trading" gives
  // "Trading", "A B" gives "A B", and "x" gives "".
  QString longest;
  for (const QString& word : trimmed.split(u' ', Qt::SkipEmptyParts))
    if (word.size() >= longest.size()) longest = word;  // of equal length the later wins
  if (longest.size() <= 1) longest = trimmed;
  return longest.size() < 2 ? QString() : longest;
}

bool kundeform::CustomerDuplicateCheck(const QString& name) {
  NvtLib::WorkScope work(QStringLiteral("Duplet Check"));
  // lastDuplicateText_ keeps an unchanged name from being asked about twice, whether the name is
  // left again or OK is pressed.
  if (name.isEmpty() || name == lastDuplicateText_) return false;
  lastDuplicateText_ = name;
  const QString word = DuplicateCheckWord(name);
  if (word.isEmpty()) return false;
  try {
    // The word is matched anywhere in firma_firmanavn_1 with Jet's * wildcard.
    const QString condition = QStringLiteral(" WHERE firma_firmanavn_1 LIKE ") +
                              modDBUtil::SqlValue(QStringLiteral("*") + word + QStringLiteral("*"), Vb::vbString);
    auto set = modNvtDbFuncs::nvtOpenRs(
        editorQuery() + condition + QStringLiteral(" ORDER BY firma_firmanavn_1, firma_adresse_1"), true);
    const long long count = rowsOf(set);
    // No namesakes, or the user declining to inspect them, returns false, and the save may go on.
    if (count == 0) return false;
    if (!yes(modTranslateUtil::ShowTextMessageArg(QStringLiteral("AskYN.InspectMatchingRecords"),
                                                  QStringLiteral("%1 Matching records, inspect?"),
                                                  QString::number(count), Desktop::MsgBox::YesNo)))
      return false;
    // Each entry shows name, address and phone, under the customer number as its value.
    ui->dbcDup->setListsql(
        QStringLiteral("SELECT Firma_Nummer AS ValueField, firma_firmanavn_1 & ', ' & firma_adresse_1 & ', ' & "
                       "firma_telefonnummer AS DisplayField FROM kunder") +
        condition + QStringLiteral(" ORDER BY firma_firmanavn_1, firma_adresse_1"));
    ui->dbcDup->show();
    ui->dbcDup->raise();
    // processEvents lets the list appear before it takes the focus and drops down.
    QApplication::processEvents();
    ui->dbcDup->setFocus();
    ui->dbcDup->DropDown();
    // True tells SaveCustomer that the user is inspecting the namesakes, so it stops.
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kundeform.CustomerDuplicateCheck"), e);
  }
  return false;
}

void kundeform::duplicateChosen() {
  const Vb::Variant chosen(ui->dbcDup->Value());
  // The list is hidden whatever was chosen; a chosen customer opens in kontaktform.
  ui->dbcDup->hide();
  if (modUtil::IsBlank(chosen)) return;
  if (RecordForm* card = recordForm("kontaktform")) card->Display(chosen);
}

void kundeform::CustomerQuickSearch() {
  NvtLib::WorkScope work(QStringLiteral("QuickSearch"));
  // The data mutex keeps a second guarded operation from starting while one runs; it is released
  // after the catch, so an error does not leave it set.
  if (modStdDataCtl::GetDataMutex()) return;
  modStdDataCtl::SetDataMutex(true);
  try {
    auto set = modNvtDbFuncs::nvtOpenRs(
        editorQuery() + QStringLiteral(" WHERE ") +
        modDBUtil::SqlLikeCondition(QStringLiteral("firma_firmanavn_1"), ui->txtQuickSearch->text()) +
        QStringLiteral(" ORDER BY firma_firmanavn_1, Firma_Firmanavn_2"));
    if (rowsOf(set) > 0) {
      // The matches replace Data1's set; firstTick_ is reset so the caption is counted again, and
      // the window moves to the first match.
      firstTick_ = false;
      modDBUtil::BindDataControl(ui->Data1, set);
      updateCustomerButtons();
      ui->Data1->Move(0);
    } else {
      // Nothing found: the window keeps its set and the row the user stood on.
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.68"), Desktop::MsgBox::Critical);
      ui->txtQuickSearch->setFocus();
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kundeform.CustomerQuickSearch"), e);
  }
  modStdDataCtl::SetDataMutex(false);
}

void kundeform::zipLookup() {
  ResumeNext([this] {
    Vb::Variant city;
    // The city is set only when a row with a non-null city is found; otherwise the city box keeps
    // its text.
    if (modNvtDbFuncs::RetrieveSqlField(city, QStringLiteral("By"),
                                        QStringLiteral("SELECT [By] FROM postnummer WHERE postnummer = ") +
                                            modDBUtil::SqlValue(ui->Text1_6->Text(), Vb::vbString),
                                        true) &&
        !city.isNull())
      ui->Text1_7->SetText(city.toString());
  });
}

void kundeform::sideButton(int index) {
  ResumeNext([&] {
    // 0 dials the phone, 1 opens the web address, 2 starts a mail, 4 searches the company by name
    // and phone, and 5 searches the address with zip and city; any other index does nothing.
    switch (index) {
      case 0:
        Areas::Activities().Dial(ui->txe_0->Text());
        break;
      case 1:
        TARGET::OpenUrl(ui->txe_1->Text(), this);
        break;
      case 2:
        TARGET::OpenMailTo(ui->txe_2->Text(), this);
        break;
      case 4:
        modIntegrationWEBServices::FindCompany(ui->txe_4->Text(), ui->txe_0->Text());
        break;
      case 5:
        modIntegrationWEBServices::FindCompanyAddress(ui->txe_5->Text(), ui->Text1_6->Text(), ui->Text1_7->Text());
        break;
      default:
        break;
    }
  });
}

// ---- other windows ----------------------------------------------------------------------------

void kundeform::openReport() {
  // A report needs a customer name.
  if (ui->txe_4->Text().trimmed().isEmpty()) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.134"), Desktop::MsgBox::Critical);
    return;
  }
  // The report is filtered on firma_nummer of the customer shown.
  Areas::Reports().DisplayStandardReport(kCustomerReport,
                                         QStringLiteral("{kunder.firma_nummer}=") + longSql(RecordID()));
}

void kundeform::openSearch() {
  ResumeNext([] {
    Session().SearchOrigin = 3;
    // A search window that is already loaded is unloaded first, so Display starts it afresh with
    // origin 3.
    if (QWidget* search = FormRegistry::Loaded(QStringLiteral("skund"))) modFormUtil::UnloadForm(search);
    FormCalls::Call(QStringLiteral("skund"), "Display", {3});
  });
}

void kundeform::openCard() {
  // The card is shown on the whole customer set, not only on this row.
  if (RecordForm* card = recordForm("kontaktform")) card->DisplaySet(ui->Data1->Recordset(), 0);
}

void kundeform::openNewContact() {
  // A new contact of this customer, on the contacts page's set.
  ResumeNext([this] {
    // Data7's set is passed, so the contact editor adds the new contact to the set shown on the
    // contacts page.
    FormCalls::Call(QStringLiteral("kontaktk"), "DisplayNew",
                    {RecordID().toQVariant(), QVariant::fromValue(ui->Data7->Recordset())});
  });
}

void kundeform::openContactOfGrid() {
  // gridBusy_ drops clicks that arrive while the contact editor is still opening.
  if (gridBusy_) return;
  gridBusy_ = true;
  try {
    if (RecordForm* contact = recordForm("kontaktk")) contact->DisplaySet(ui->Data7->Recordset(), 0);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("kundeform.SSDBGrid1.MouseUp"), e);
  }
  gridBusy_ = false;
}

void kundeform::userLinks() {
  // Placed under the salesperson box; the box shows the count when the links close.
  FormCalls::Call(QStringLiteral("KundeLnk"), "DisplayModal",
                  {RecordID().toQVariant(), QVariant::fromValue(static_cast<QObject*>(ui->dcbUser)), true,
                   QVariant::fromValue(static_cast<QObject*>(ui->chkUser))});
  // The box is unticked after the dialog closes, so it acts as a button.
  ui->chkUser->setChecked(false);
}

// ---- own-field value drop-down ------------------------------------------------------------

void kundeform::OwnFieldFocused(int index) {
  // Nothing happens while the drop-down is busy or the value drop-downs are switched off;
  // otherwise the field is remembered and the timer started.
  if (substitution_->Busy() || !modConfig::GetConfigSwitch(tcfgEnableUserCombos)) return;
  nextOwnField_ = findChild<nvtTextBox*>(QStringLiteral("txtCustom_%1").arg(index));
  timSubstitution_->start();
}

void kundeform::SubstitutionTimer() {
  timSubstitution_->stop();
  if (substitution_->Busy()) return;
  NvtLib::WorkScope work(QStringLiteral("timSubstitution_Timer"));
  // With no pending field the drop-down uncovers, a new field is covered, and the field already
  // covered is left alone.
  if (!nextOwnField_)
    substitution_->Uncover();
  else if (nextOwnField_ != substitution_->Covered())
    substitution_->Cover(nextOwnField_);
  // Cleared, so the next tick acts only on a fresh focus-in.
  nextOwnField_ = nullptr;
}

nvtBasicCombo* kundeform::SubstitutionCombo() const { return substitution_->Combo(); }

// ---- keys and closing -------------------------------------------------------------------------

void kundeform::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F && event->modifiers() == Qt::ControlModifier) {
    // Ctrl+F moves to the quick search, or selects its text when it already has the focus.
    if (ui->txtQuickSearch->hasFocus())
      ui->txtQuickSearch->selectAll();
    else
      ui->txtQuickSearch->setFocus();
    event->accept();
    return;
  }
  // A navigation key handled by the data control goes no further.
  if (modStdDataCtl::DataNavigateKey(ui->Data1, event)) return;
  QWidget::keyPressEvent(event);
}

void kundeform::closeEvent(QCloseEvent* event) {
  // The window stays open when Data1 refuses to leave the row.
  if (!ui->Data1->Leave(Controls::DataControl::vbDataActionUnload)) {
    event->ignore();
    return;
  }
  // Marks the form as no longer loaded before the close goes on.
  loaded_ = false;
  QWidget::closeEvent(event);
}
