/*
 * Shows the contact persons a contact search found and opens the one the user picks. DisplaySet
 * hands the set to SearchResult::Show and then looks for a single hit. A set of exactly one row
 * opens in the form "kontaktk", closes the search window "skontakt" and unloads this window. A
 * click on a named row takes the same road through GridMouseUp, with clickGuard_ set while the
 * click is handled and handed to RowClickWanted. Key presses on the grid are consumed by
 * eventFilter, which passes only Escape on to Cancel.
 */
#include "skonres.h"

#include "CustomerReport.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SearchResult.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"
#include "ui_skonres.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

constexpr int kHelpContext = 316;
// The set's columns shown in the grid, in column order; kDefaultCaptions holds one caption for
// each of the six, in the same order, separated by '|'.
const QStringList kFields = {QStringLiteral("kontakt_navn"),          QStringLiteral("kontakt_stilling"),
                             QStringLiteral("Firma_Firmanavn_1"),     QStringLiteral("kontakt_lokalnummer"),
                             QStringLiteral("kontakt_telefonnummer"), QStringLiteral("kontakt_sælger")};
constexpr const char* kDefaultCaptions = "Kontaktperson|Stilling|Kunde|Lokalnummer|Telefonnummer|Sælger";

}  // namespace

skonres::skonres(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::skonres>()) {
  ui->setupUi(this);
  SearchResult::Wire(
      window(), kHelpContext, [this] { Report(); }, [this] { Cancel(); }, [this] { CampAttach(); },
      [this](int button, int x, int y) { GridMouseUp(button, x, y); });
  // The grid takes no keys: the window sees them.
  ui->SSDataGrid1->installEventFilter(this);
  // Key presses that reach an inner child of the grid are not seen by a filter on the grid alone,
  // so each child present now gets the filter too.
  for (QWidget* w : ui->SSDataGrid1->findChildren<QWidget*>()) w->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

SearchResult::Window skonres::window() const {
  return {
      const_cast<skonres*>(this), ui->Data1, ui->SSDataGrid1, ui->Text1, ui->Command3D1, ui->Command3D5, ui->Command3D7,
      ui->cmdCampAttach};
}

skonres::~skonres() = default;

void skonres::load() {
  ResumeNext(QStringLiteral("skonres.Form_Load"), [this] {
    modStdDataCtl::UnbindDataControl(ui->Data1);
    modPersistenceUtil::RestoreFormPosition(this, QString());
    modTranslateUtil::TranslateForm(this);
    SearchResult::SetUpColumns(ui->SSDataGrid1, kFields, QString::fromUtf8(kDefaultCaptions));
    ui->SSDataGrid1->SetDataSource(ui->Data1);
  });
}

// The set Data1 holds at the moment; the callers in this file either check it for null or pass it
// to SearchResult.
std::shared_ptr<Jet::Recordset> skonres::ResultSet() const { return ui->Data1->Recordset(); }

// The second parameter is ignored here.
void skonres::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int) {
  NvtLib::WorkScope work(QStringLiteral("skonres.DisplaySet"));
  SearchResult::Show(window(), CurrentSet);
  singleHit();
}

// The order matters: the contact is opened while this window still holds the set, pending events
// run, and only then do the search window and this window go.
void skonres::singleHit() {
  if (!SearchResult::IsSingleHit(ResultSet(), QStringLiteral("kontakt_nummer"))) return;
  ResumeNext([this] { openHit(); });
  QCoreApplication::processEvents();
  SearchResult::CloseSearch(QStringLiteral("skontakt"));
  ResumeNext([this] { modFormUtil::UnloadForm(this); });
}

void skonres::openHit() { SearchResult::OpenRow(ResultSet(), QStringLiteral("kontaktk")); }

void skonres::GridMouseUp(int button, int x, int y) {
  if (!SearchResult::RowClickWanted(ui->SSDataGrid1, ResultSet(), button, x, y, clickGuard_,
                                    QStringLiteral("skonres.ssdatagrid1.mouseup")))
    return;
  clickGuard_ = true;
  NvtLib::WorkScope work(QStringLiteral("skonres.RowClick"));
  // Stays false when there is no set or it stands off a row, so such a click neither closes the
  // search nor opens anything.
  bool named = false;
  ResumeNext(QStringLiteral("skonres.ssdatagrid1.mouseup"), [&] {
    const auto rs = ResultSet();
    if (!rs || rs->EOF() || rs->BOF()) return;
    const QString name = rs->Fields(QStringLiteral("kontakt_navn")).Value().toString();
    // An empty name or a single blank counts as no name: " " opens nothing, while "A" closes the
    // search and opens the row.
    named = !(name.isEmpty() || name == QStringLiteral(" "));
  });
  if (named) {
    SearchResult::CloseSearch(QStringLiteral("skontakt"));
    ResumeNext(QStringLiteral("skonres.ssdatagrid1.mouseup"), [this] { openHit(); });
  }
  clickGuard_ = false;
}

// The campaign button is hidden first; the report gets condition_, which the search window sets
// through the property ConditionText.
void skonres::Report() {
  ui->cmdCampAttach->hide();
  ResumeNext(QStringLiteral("skonres.Command3D1_Click"), [this] { CustomerReport::PrintContactList(condition_); });
}

void skonres::CampAttach() {
  // The found contact persons, each with its customer.
  SearchResult::OfferToCampaign(ResultSet(), QStringLiteral("Kontakt_Nummer"), windowTitle(),
                                QStringLiteral("skonres.cmdCampAttach_Click"));
}

void skonres::Cancel() {
  // The focused widget gets the first go at Escape; when it takes the key, the window stays open.
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  ResumeNext([this] { modFormUtil::UnloadForm(this); });
}

// Every key press on the grid or its children is consumed here; only Escape has an effect.
bool skonres::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) Cancel();
    return true;  // the grid is used with the mouse only
  }
  return QWidget::eventFilter(watched, event);
}

// Escape pressed on the window itself closes it as well; other keys go on to QWidget.
void skonres::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Cancel();
    return;
  }
  QWidget::keyPressEvent(event);
}

// The position is saved on every close, before the default handling.
void skonres::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  QWidget::closeEvent(event);
}
