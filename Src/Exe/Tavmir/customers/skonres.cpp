#include "skonres.h"

#include "CustomerReport.h"
#include "DataControl.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SearchResult.h"
#include "TARGET.h"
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
const QStringList kFields = {QStringLiteral("kontakt_navn"),        QStringLiteral("kontakt_stilling"),
                             QStringLiteral("Firma_Firmanavn_1"),   QStringLiteral("kontakt_lokalnummer"),
                             QStringLiteral("kontakt_telefonnummer"), QStringLiteral("kontakt_sælger")};
constexpr const char* kDefaultCaptions = "Kontaktperson|Stilling|Kunde|Lokalnummer|Telefonnummer|Sælger";

}  // namespace

skonres::skonres(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::skonres>()) {
  ui->setupUi(this);
  connect(ui->Command3D1, &QPushButton::clicked, this, [this] { Report(); });
  connect(ui->Command3D5, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(ui->Command3D7, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
  connect(ui->cmdCampAttach, &QPushButton::clicked, this, [this] { CampAttach(); });
  nvtRecordGrid* grid = ui->SSDataGrid1;
  connect(grid, &nvtRecordGrid::ColResize, this,
          [grid](int col, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(grid, col, cancel); });
  connect(grid, &nvtRecordGrid::Error, this,
          [grid](int error, int& response) { modGrdUtil::GridErrorHandler(grid, error, response); });
  connect(grid, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) { GridMouseUp(button, x, y); });
  // The grid takes no keys: the window sees them.
  grid->installEventFilter(this);
  for (QWidget* w : grid->findChildren<QWidget*>()) w->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  load();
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

std::shared_ptr<Jet::Recordset> skonres::ResultSet() const { return ui->Data1->Recordset(); }

void skonres::DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int) {
  NvtLib::WorkScope work(QStringLiteral("skonres.DisplaySet"));
  ResumeNext([this] { modFormUtil::LoadFormSafe(this); });
  const long long count = SearchResult::BindClone(ui->Data1, CurrentSet);
  ui->Text1->setText(QString::number(count));
  ui->cmdCampAttach->setVisible(count > 0);
  ResumeNext([this] { modFormUtil::GotoForm(this); });
  singleHit();
}

void skonres::singleHit() {
  if (!SearchResult::IsSingleHit(ResultSet(), QStringLiteral("kontakt_nummer"))) return;
  ResumeNext([this] { openHit(); });
  QCoreApplication::processEvents();
  SearchResult::CloseSearch(QStringLiteral("skontakt"));
  ResumeNext([this] { modFormUtil::UnloadForm(this); });
}

void skonres::openHit() {
  const std::shared_ptr<Jet::Recordset> rs = ResultSet();
  if (!rs || rs->EOF() || rs->BOF()) return;
  RecordForm* editor =
      FormRegistry::IsAvailable(QStringLiteral("kontaktk")) ? FormRegistry::Record(QStringLiteral("kontaktk")) : nullptr;
  if (!editor) {
    FormCalls::NotAvailable(QStringLiteral("kontaktk"));
    return;
  }
  editor->DisplaySet(rs, 0);
}

void skonres::GridMouseUp(int button, int x, int y) {
  try {
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(ui->SSDataGrid1, ResultSet(), nullptr, QString());
      return;
    }
    if (clickGuard_ || !modGrdUtil::HasColumnAtPoint(ui->SSDataGrid1, x, y)) return;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("skonres.ssdatagrid1.mouseup"), e);
    return;
  }
  clickGuard_ = true;
  NvtLib::WorkScope work(QStringLiteral("skonres.RowClick"));
  bool named = false;
  ResumeNext(QStringLiteral("skonres.ssdatagrid1.mouseup"), [&] {
    const auto rs = ResultSet();
    if (!rs || rs->EOF() || rs->BOF()) return;
    const QString name = rs->Fields(QStringLiteral("kontakt_navn")).Value().toString();
    named = !(name.isEmpty() || name == QStringLiteral(" "));
  });
  if (named) {
    SearchResult::CloseSearch(QStringLiteral("skontakt"));
    ResumeNext(QStringLiteral("skonres.ssdatagrid1.mouseup"), [this] { openHit(); });
  }
  clickGuard_ = false;
}

void skonres::Report() {
  ui->cmdCampAttach->hide();
  ResumeNext(QStringLiteral("skonres.Command3D1_Click"), [this] { CustomerReport::PrintContactList(condition_); });
}

void skonres::CampAttach() {
  ResumeNext(QStringLiteral("skonres.cmdCampAttach_Click"), [this] {
    FormCalls::Call(QStringLiteral("frmCampParticipAdd"), "DisplayFromSet",
                    {QVariant::fromValue(ResultSet()), QVariant::fromValue(QList<QByteArray>()),
                     QStringLiteral("Firma_Nummer"), QStringLiteral("Kontakt_Nummer"), windowTitle()});
  });
}

void skonres::Cancel() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  ResumeNext([this] { modFormUtil::UnloadForm(this); });
}

bool skonres::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape) Cancel();
    return true;  // the grid is used with the mouse only
  }
  return QWidget::eventFilter(watched, event);
}

void skonres::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    Cancel();
    return;
  }
  QWidget::keyPressEvent(event);
}

void skonres::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this, QString()); });
  QWidget::closeEvent(event);
}
