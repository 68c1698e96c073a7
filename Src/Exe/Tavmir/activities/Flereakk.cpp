/*
 * A modal picker listing rows of three texts, the third in a hidden column, that hands back the
 * hidden value of the clicked row. The caller first calls VaelgKunde or VaelgTask, which resets
 * Picked and the grid and sets the column widths. It then adds rows with AddRow and runs the
 * dialog. A click reaches RowReleased, which stores Picked and accepts, while Cancel rejects with
 * Picked left empty.
 */
#include "Flereakk.h"

#include "MsgBoxStyle.h"
#include "ResumeNext.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"
#include "ui_Flereakk.h"

#include <QApplication>
#include <QHeaderView>

namespace {
// Converts twips to whole pixels by truncation; were TwipsPerPixelX 15, 1200 twips would give 80.
int px(int twips) { return static_cast<int>(twips / nvtRecordGrid::TwipsPerPixelX()); }
}  // namespace

Flereakk::Flereakk(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::Flereakk>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("Flereakk"));
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  ui->SSDBGrid1->horizontalHeader()->setStretchLastSection(false);
  connect(ui->SSDBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { RowReleased(row); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
}

Flereakk::~Flereakk() = default;

void Flereakk::VaelgKunde() { prepare(false); }
void Flereakk::VaelgTask() { prepare(true); }

void Flereakk::prepare(bool taskMode) {
  taskMode_ = taskMode;
  Picked.clear();
  ui->SSDBGrid1->setRowCount(0);
  ui->SSDBGrid1->setColumnWidth(0, px(1200));
  ui->SSDBGrid1->setColumnWidth(1, px(3600));
  ui->SSDBGrid1->setColumnWidth(2, px(100));
  ui->SSDBGrid1->setColumnHidden(2, true);
  // The user's own widths, kept per user.
  if (!widthsKept_) modGrdUtil::KeepTableColumnWidths(ui->SSDBGrid1);
  // Set after the first prepare, so the per-user widths are taken on once per dialog, while the
  // fixed widths above are reapplied on every prepare.
  widthsKept_ = true;
}

void Flereakk::AddRow(const QStringList& fields) {
  const int row = ui->SSDBGrid1->rowCount();
  ui->SSDBGrid1->insertRow(row);
  // Fields past the third are ignored. With fewer than three fields, the missing cells get no item
  // and Cell reads them as empty.
  for (int c = 0; c < 3 && c < fields.size(); ++c) ui->SSDBGrid1->setItem(row, c, new QTableWidgetItem(fields.at(c)));
}

int Flereakk::RowCount() const { return ui->SSDBGrid1->rowCount(); }

QString Flereakk::Cell(int row, int column) const {
  const QTableWidgetItem* item = ui->SSDBGrid1->item(row, column);
  return item ? item->text() : QString();
}

void Flereakk::RowReleased(int row) {
  try {
    // Clicks outside the rows, or on a row whose first column is empty, do nothing.
    if (row < 0 || row >= RowCount() || Cell(row, 0).isEmpty()) return;
    // The hidden column identifies the row: a customer by its number (a name may be
    // shared by several customers), an activity by its number.
    const QString value = Cell(row, 2);
    // An empty hidden value shows the current mode's message and leaves the dialog open with
    // Picked unchanged.
    if (value.isEmpty()) {
      modTranslateUtil::ShowTextMessage(taskMode_ ? QStringLiteral("MoreAcc.NoActivity") : QStringLiteral("Text.67"),
                                        Desktop::MsgBox::Critical);
      return;
    }
    Picked = value;
    accept();
  } catch (const std::exception& e) {
    modTavmirLog::LogError(0, QString::fromUtf8(e.what()), QStringLiteral("Flereakk.ssdbgrid1.mouseup"));
  }
}
