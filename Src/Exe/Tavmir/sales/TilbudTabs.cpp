// The offer editor's other tabs: the partners linked to the offer, its open and done
// activities, its status history; and the refresh timer, which reads only the tab in
// front, for the offer shown, once a burst of moves and tab clicks has settled.
#include "ActivitiesFace.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DialogService.h"
#include "DocumentsFace.h"
#include "InstallationSettings.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "Tilbud.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_Tilbud.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>

namespace {

// The activities' history report.
constexpr int kHistoryReport = 2;
// Character code 13 (carriage return), the key value that Enter produces in the grid's KeyPress.
constexpr int kEnter = 13;

// A tab's grid: its fields and their design captions, in order.
struct TabColumns {
  // The tab index this entry sets up. The lines tab has no entry, so setUpTabs never touches a
  // grid for it.
  int tab;
  // Field names separated by '|'. The i-th caption in captions labels the i-th field, so both
  // lists must have the same order and count.
  const char* fields;
  const char* captions;
};
// The captions are passed through GetText with the grid's tag before splitting. If a translation
// yields fewer parts, the missing captions fall back to the field name.
constexpr TabColumns kTabColumns[] = {
    {Tilbud::TabPartners, "Firma_Firmanavn_1|Kontakt_navn|LinkTypeText", "Kundenavn|Kontaktperson|Tilknytning"},
    {Tilbud::TabActivities, "Task_Dato|Task_aktivitet|task_kontaktnavn|task_fuld_tekst|User_Navn",
     "Dato|Aktivitet|Kontaktperson|Tekst|Af hvem"},
    {Tilbud::TabHistory, "Task_Dato|Task_aktivitet|task_kontaktnavn|task_fuld_tekst|User_Navn",
     "Dato|Aktivitet|Kontaktperson|Tekst|Af hvem"},
    {Tilbud::TabDocuments, "td_dato|td_kontaktpersonnavn|td_art|td_beskrivelse|User_Navn",
     "Dato|Attention|Type|Beskrivelse|Sælger"},
    {Tilbud::TabStatus, "Date|User_Navn|Comment|StatusChangedFrom|StatusChangedTo",
     "Date|User_Navn|Comment|StatusChangedFrom|StatusChangedTo"},
};

// Both the name and the caption of the unbound extra column in the activities grid. TabRowClick
// recognises a click on it by comparing lowercase names.
const QString kOk = QStringLiteral("OK");

Vb::Variant field(const std::shared_ptr<Jet::Recordset>& set, const QString& name) {
  return Vb::Variant(set->Fields(name).Value());
}

}  // namespace

// Returns nullptr for the lines tab and for any index not listed. readTab relies on this to skip
// tabs without a grid of their own.
nvtRecordGrid* Tilbud::tabGrid(int tab) const {
  switch (tab) {
    case TabPartners:
      return ui->grdPartners;
    case TabActivities:
      return ui->grdActivities;
    case TabHistory:
      return ui->grdHistory;
    case TabDocuments:
      return ui->grdDocuments;
    case TabStatus:
      return ui->grdStatusHistory;
    default:
      return nullptr;
  }
}

// Uses the same indexes as tabGrid, so a grid and its data control are always looked up as a pair.
Controls::DataControl* Tilbud::tabData(int tab) const {
  switch (tab) {
    case TabPartners:
      return ui->datPartners;
    case TabActivities:
      return ui->datActivities;
    case TabHistory:
      return ui->datHistory;
    case TabDocuments:
      return ui->datDocuments;
    case TabStatus:
      return ui->datStatusHistory;
    default:
      return nullptr;
  }
}

// Returns null while a new offer is being added, otherwise the record ID. Every tab query, partner
// link, new activity and the history report take the offer from here.
Vb::Variant Tilbud::shownOffer() const { return adding() ? Vb::Variant::null() : RecordID(); }

// For each entry in kTabColumns, sets up a fixed, locked set of columns on a read-only grid, binds
// the grid to its data control and connects the standard grid events. Only the partners grid may
// delete rows.
void Tilbud::setUpTabs() {
  for (const TabColumns& t : kTabColumns) {
    nvtRecordGrid* g = tabGrid(t.tab);
    const QStringList fields = QString::fromLatin1(t.fields).split(u'|');
    const QStringList captions =
        modTranslateUtil::GetText(modTranslateUtil::Tag(g), QString::fromUtf8(t.captions)).split(u'|');
    g->SetAutoColumns(false);
    g->SetAllowAddNew(false);
    g->SetAllowUpdate(false);
    // DeletePartners depends on this: DeleteSelected is allowed only on the partners grid.
    g->SetAllowDelete(t.tab == TabPartners);
    for (int i = 0; i < fields.size(); ++i) {
      nvtGridColumn* col = g->AddColumn(fields[i]);
      col->SetDataField(fields[i]);
      col->SetCaption(captions.value(i, fields[i]));
      col->SetLocked(true);
    }
    // This column has no data field. tabMouseUp therefore reports its Name, "OK", as the clicked
    // field.
    if (t.tab == TabActivities) {
      // Concludes the activity of the row.
      nvtGridColumn* ok = g->AddColumn(kOk);
      ok->SetCaption(kOk);
      ok->SetLocked(true);
    }
    g->SetDataSource(tabData(t.tab));
    modGrdUtil::ConnectStandardEvents(g);
    Controls::DataControl* d = tabData(t.tab);
    connect(d, &Controls::DataControl::Error, this,
            [d](int err, int& response) { modStdDataCtl::Std_Data_Error(d, err, response); });
    connect(g, &nvtRecordGrid::RowColChange, this,
            [g](int row, int col) { modGrdUtil::SyncGridSelection(g, row, col); });
    connect(g, &nvtRecordGrid::BeforeDelete, this,
            [g](bool& cancel, int& prompt) { modGrdUtil::Std_SSDBGrid_BeforeDelete(g, cancel, prompt, {}); });
    // Each grid's MouseUp carries its own tab index, captured by value in this loop.
    connect(g, &nvtRecordGrid::MouseUp, this,
            [this, tab = t.tab](int button, int, int x, int y) { tabMouseUp(tab, button, x, y); });
    modGrdUtil::Std_SSDBGrid_InitColumnProps(g);
  }
  nvtRecordGrid* partners = ui->grdPartners;
  connect(partners, &nvtRecordGrid::KeyPress, this, [this](int column, int& key) { partnerKeyPress(column, key); });
  // A partner row always belongs to the offer shown.
  connect(partners, &nvtRecordGrid::BeforeUpdate, this, [this](bool&) {
    ResumeNext(QStringLiteral("Tilbud.grdPartners_BeforeUpdate"), [this] {
      ui->datPartners->Recordset()->Fields(QStringLiteral("Offer_no")).SetValue(shownOffer().toQVariant());
    });
  });
  // After a partner row is stored, the partners tab is read twice, and pending events are
  // processed after each read.
  connect(partners, &nvtRecordGrid::AfterUpdate, this, [this] {
    for (int i = 0; i < 2; ++i) {
      readTab(TabPartners);
      QCoreApplication::processEvents();
    }
  });
  connect(ui->cmdPartnerNew, &QPushButton::clicked, this, [this] { NewPartner(); });
  connect(ui->cmdPartnerDelete, &QPushButton::clicked, this, [this] { DeletePartners(); });
  connect(ui->cmdActivityNew, &QPushButton::clicked, this, [this] { NewOfferActivity(); });
  connect(ui->cmdReport, &QPushButton::clicked, this, [this] { HistoryReport(); });
  setUpDocuments();
  // Each timer tick reads the tab in front. wireActivation restarts the timer elsewhere.
  connect(tim_, &QTimer::timeout, this, [this] { TimerTick(); });
}

void Tilbud::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  wireActivation();
}

// Connects to the MDI area only once, and only after the editor sits inside a subwindow that has
// an area. showEvent calls this on every show. Until a frame exists, the flag stays false and the
// next show tries again.
void Tilbud::wireActivation() {
  if (activationWired_) return;
  auto* frame = qobject_cast<QMdiSubWindow*>(modFormUtil::OuterWindow(this));
  if (!frame || !frame->mdiArea()) return;
  activationWired_ = true;
  connect(frame->mdiArea(), &QMdiArea::subWindowActivated, this, [this, frame](QMdiSubWindow* active) {
    // Only activation of this editor's own frame counts, and only when the current tab index is
    // TabActivities or higher.
    if (active == frame && ui->SSIndexTab1->currentIndex() >= TabActivities) tim_->start();
  });
}

// ---- reading ----

bool Tilbud::TimerActive() const { return tim_->isActive(); }

// Stops the timer first, so one burst of starts yields exactly one read. The lines tab has no
// grid: the hook receives an empty statement and the lines are loaded instead.
void Tilbud::TimerTick() {
  tim_->stop();
  const int tab = ui->SSIndexTab1->currentIndex();
  if (tab == TabLines) {
    if (tabReadHook_) tabReadHook_(tab, QString());
    ResumeNext([this] { LoadLines(); });
    return;
  }
  readTab(tab);
}

// Every statement is restricted to shownOffer() through SqlIdCondition. Partners expose Owner and
// OwnerContact for TabRowClick and Offer_no for BeforeUpdate. Open activities are sorted oldest
// first and done ones newest first. An unknown tab returns an empty string, which readTab treats
// as "nothing to read".
QString Tilbud::TabQuery(int tab) const {
  const Vb::Variant id = shownOffer();
  const auto on = [&id](const char* column) { return modDBUtil::SqlIdCondition(QString::fromLatin1(column), id); };
  switch (tab) {
    case TabPartners:
      return QStringLiteral(
                 "SELECT l.Offer_no, l.RecID, l.Customer_no AS Owner, l.Contact_no AS OwnerContact, l.Linktype AS "
                 "OwnerLinkType, c.Firma_Firmanavn_1, p.Kontakt_navn, lt.Type AS LinkTypeText "
                 "FROM ((Customer_Offer_Link AS l LEFT JOIN Cust_Offer_Link_Types AS lt ON l.Linktype = lt.Number) "
                 "LEFT JOIN Kunder AS c ON l.Customer_no = c.Firma_Nummer) LEFT JOIN Kontakt AS p ON l.Contact_no = "
                 "p.Kontakt_nummer WHERE ") +
             on("l.Offer_No");
    case TabActivities:
      // Whose activity a row is goes by its user's number (Task_Bruger): two users may share a name.
      return QStringLiteral(
                 "SELECT DISTINCTROW tasks.task_nummer, tasks.task_tidsforbrug, tasks.task_kontaktnavn, "
                 "tasks.task_fuld_tekst, tasks.task_konklussion, tasks.Task_Dato, tasks.Task_aktivitet, "
                 "tasks.Task_kontaktnummer, tasks.Task_Bruger, user.User_Navn "
                 "FROM tasks INNER JOIN user ON tasks.Task_Bruger = user.User_Nummer where (tasks.task_udført = "
                 "FALSE) and ") +
             on("tasks.task_OfferNumber") + QStringLiteral(" order by task_dato");
    case TabHistory:
      return QStringLiteral(
                 "SELECT DISTINCTROW tasks.*, user.User_Navn, user.user_tidsfastsatte "
                 "FROM tasks INNER JOIN user ON tasks.Task_Bruger = user.User_Nummer where (tasks.task_udført <> "
                 "FALSE) and ") +
             on("tasks.task_OfferNumber") + QStringLiteral(" order by task_dato desc");
    case TabDocuments:
      return DocumentsQuery();
    case TabStatus:
      return QStringLiteral(
                 "SELECT DISTINCTROW Offer_StatusHistory.*, user.User_Navn "
                 "FROM Offer_StatusHistory INNER JOIN user ON Offer_StatusHistory.User = user.User_Nummer WHERE ") +
             on("Offer_StatusHistory.OfferId") + QStringLiteral(" ORDER by date desc");
    default:
      return {};
  }
}

// Does nothing for a tab without a grid. Documents are delegated to RefreshOfferDocs, which calls
// the hook itself. Repaints are switched off while the data is bound, and because the binding runs
// inside ResumeNext, the next line re-enables them even when the binding fails.
void Tilbud::readTab(int tab) {
  nvtRecordGrid* g = tabGrid(tab);
  if (!g) return;
  if (tab == TabDocuments) {
    RefreshOfferDocs();
    return;
  }
  QString sql;
  ResumeNext([&] { sql = TabQuery(tab); });
  if (sql.isEmpty()) return;
  if (tabReadHook_) tabReadHook_(tab, sql);
  NvtLib::WorkScope work(QStringLiteral("Std_Data_Assign_Sql"));
  g->setUpdatesEnabled(false);
  ResumeNext([&] { modStdDataCtl::Std_Data_Assign_Sql(tabData(tab), sql); });
  g->setUpdatesEnabled(true);
}

// ---- the mouse and the keys ----

QString Tilbud::exportTitle() const {
  // Produces, for example, "Offer: No. 1042, Customer A - Partners": title label, number label and
  // number, the customer as displayed, then the caption of the tab in front.
  return ui->lblTitle->text() + QStringLiteral(": ") + ui->lblNumber->text() + u' ' + ui->txtNumber->Text() +
         QStringLiteral(", ") + ui->dcbCustomer->DisplayText() + QStringLiteral(" - ") +
         ui->SSIndexTab1->tabText(ui->SSIndexTab1->currentIndex());
}

// Finds the column under the pointer and reports any failure there. A right click beeps on the
// partners tab and exports the grid on the others. A left click is passed to TabRowClick, and a
// left click that arrives while an earlier one is still being handled is ignored.
void Tilbud::tabMouseUp(int tab, int button, int x, int y) {
  nvtRecordGrid* g = tabGrid(tab);
  nvtGridColumn* col = nullptr;
  try {
    col = modGrdUtil::ColumnAtPoint(g, x, y);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("Tilbud.grd_MouseUp"), e);
    return;
  }
  if (!col) return;
  if (button == Qt::RightButton) {
    if (tab == TabPartners)
      Desktop::Dialogs().beep();
    else
      ResumeNext(QStringLiteral("Tilbud.grd_MouseUp"),
                 [&] { modGrdUtil::GridExport(g, nullptr, nullptr, exportTitle()); });
    return;
  }
  if (button != Qt::LeftButton || tabClickBusy_) return;
  tabClickBusy_ = true;
  // Uses the column's data field, or its Name when it has none; only the activities' OK column has
  // none.
  const QString name = col->DataField().isEmpty() ? col->Name() : col->DataField();
  ResumeNext(QStringLiteral("Tilbud.grd_Click"), [&] { TabRowClick(tab, name); });
  tabClickBusy_ = false;
}

// Does nothing unless the tab's data control has a current row, and matches columns in lower case.
// On partners, the customer and contact columns open the linked card when a value is present, and
// the link type opens the partner editor for the current row. History rows open the current set
// and document rows open the file.
void Tilbud::TabRowClick(int tab, const QString& name) {
  Controls::DataControl* d = tabData(tab);
  const auto set = d ? d->Recordset() : nullptr;
  if (!set || set->BOF() || set->EOF()) return;
  const QString column = name.toLower();
  switch (tab) {
    case TabPartners:
      if (column == u"firma_firmanavn_1") {
        const Vb::Variant owner = field(set, QStringLiteral("Owner"));
        if (!modUtil::IsBlank(owner)) Areas::Customers().ShowCustomerCard(CustomerNo(owner));
      } else if (column == u"kontakt_navn") {
        const Vb::Variant contact = field(set, QStringLiteral("OwnerContact"));
        if (!modUtil::IsBlank(contact)) Areas::Customers().ShowContact(ContactNo(contact));
      } else if (column == u"linktypetext") {
        Areas::Customers().EditOfferPartners(set, OfferNo(shownOffer()), false);
      }
      break;
    case TabActivities: {
      const Vb::Variant task = field(set, QStringLiteral("task_nummer"));
      // Whether the row belongs to another user is decided from the row's user number, not from
      // the shown name.
      const bool others = modStdUser::IsOtherUser(field(set, QStringLiteral("Task_Bruger")));
      if (column == kOk.toLower()) {
        // Only its own user concludes an activity.
        if (others)
          modTranslateUtil::ShowTextMessage(QStringLiteral("Text.119"), Desktop::MsgBox::Critical);
        else
          Areas::Activities().DisplayActivity(ActivityId(task), true, false);
      } else if (modUtil::IsBlank(field(set, QStringLiteral("Task_Dato")))) {
        // A row with no date is ignored, apart from the OK column.
        return;
      } else if (others && !Session().UserMayEditOthers) {
        modTranslateUtil::ShowTextMessage(QStringLiteral("Text.120"), Desktop::MsgBox::Critical);
      } else {
        Areas::Activities().DisplayActivity(ActivityId(task), false, false);
      }
      break;
    }
    case TabHistory:
      Areas::Activities().DisplayHistorySet(set);
      break;
    case TabDocuments:
      Areas::Documents().OpenDocument(
          {.fileName = set->Fields(QStringLiteral("FileName")).Value(),
           .attachment = set->Fields(QStringLiteral("TilKnyt")).Value(),
           .common = Vb::Variant(set->Fields(QStringLiteral("IScommon")).Value()).toBoolean(),
           .user = UserNo(set->Fields(QStringLiteral("FollowupUser")).Value())});
      break;
    default:
      break;
  }
}

// Enter is swallowed on every column. Every key is swallowed in the link type column, so a link
// type can only be changed through the partner editor that a click opens.
void Tilbud::partnerKeyPress(int column, int& key) {
  if (key == kEnter) key = 0;
  nvtGridColumn* col = ui->grdPartners->Columns(column);
  if (col && col->DataField().compare(QStringLiteral("LinkTypeText"), Qt::CaseInsensitive) == 0) key = 0;
}

// ---- the buttons ----

void Tilbud::NewPartner() {
  ResumeNext(QStringLiteral("Tilbud.cmdNew"), [this] {
    Areas::Customers().EditOfferPartners(ui->datPartners->Recordset(), OfferNo(shownOffer()), true);
  });
}

// A failed deletion is reported and the editor stays open; the error does not propagate to the
// button.
void Tilbud::DeletePartners() {
  try {
    ui->grdPartners->DeleteSelected();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("cmdDelete_Click"), e);
  }
}

// The activity type comes from the user's "Acttype" setting, defaulting to 0. A stored value that
// is not a number, such as "x", also gives 0. The customer is the main record's t_peger_til_kunde.
void Tilbud::NewOfferActivity() {
  ResumeNext(QStringLiteral("Tilbud.cmdNewActivity"), [this] {
    const int userNo = Session().CurrentUserNo;
    bool ok = false;
    int type =
        modPersistenceUtil::GetUserSetting(QString::number(userNo), QStringLiteral("Acttype"), QStringLiteral("0"))
            .toInt(&ok);
    if (!ok) type = 0;
    const CustomerNo customer(ui->Data1->Recordset()->Fields(QStringLiteral("t_peger_til_kunde")).Value());
    Areas::Activities().AddNew({.customer = customer, .attachTo = OfferNo(shownOffer()), .type = type});
  });
}

// Does nothing for the developer user. For an offer whose value renders as 57, the formula is
// "(({tasks.task_offernumber}=57) and ({tasks.task_udført}=true))", which selects the offer's done
// activities.
void Tilbud::HistoryReport() {
  // The developer's spool road shows nothing from here.
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) return;
  const QString formula = QStringLiteral("(({tasks.task_offernumber}=") +
                          modDBUtil::SqlValue(shownOffer(), Vb::vbLong) +
                          QStringLiteral(") and ({tasks.task_udført}=true))");
  ResumeNext(QStringLiteral("Tilbud.cmdReport"),
             [&] { Areas::Reports().DisplayStandardReport(kHistoryReport, formula); });
}
