/*
 * Lists projects in a read-only grid bound to Data1, filtered by the session's level, the chosen
 * criteria and the sort. Statement joins ListSelect, LevelCondition, criteria_ and sort_ in that
 * order; Retrieve assigns it to the data control, then fills the count and the sums of the same
 * level and criteria. UpdateCriteria and SortBy each replace one part and retrieve again, and an
 * announced project change retrieves too while loaded_ holds. A left click on a cell opens the
 * customer card, the contact or the project card of the data control's current row; a right click
 * exports the grid.
 */
#include "oprojekt.h"

#include "Changes.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Variant.h"
#include "fprojekt.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modNvtDbFuncs.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"
#include "ui_oprojekt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The columns after these are the keys the clicks read.
constexpr int kShownColumns = 9;

// Reads a column by its Latin-1 name; the names used here are all ASCII.
QVariant field(const std::shared_ptr<Jet::Recordset>& rs, const char* name) {
  return rs->Fields(QString::fromLatin1(name)).Value();
}

}  // namespace

oprojekt::oprojekt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::oprojekt>()) {
  NvtLib::WorkScope work(QStringLiteral("Load oprojekt"));
  ui->setupUi(this);
  setObjectName(QStringLiteral("oprojekt"));
  // The list is read-only; changes go through the project card.
  ui->SSDataGrid1->SetAllowAddNew(false);
  ui->SSDataGrid1->SetAllowDelete(false);
  ui->SSDataGrid1->SetAllowUpdate(false);
  ui->SSDataGrid1->SetDataSource(ui->Data1);
  connect(ui->SSDataGrid1, &nvtRecordGrid::InitColumnProps, this, [this] { columnSetUp(); });
  connect(ui->SSDataGrid1, &nvtRecordGrid::MouseUp, this,
          [this](int button, int, int x, int y) { gridMouseUp(button, x, y); });
  modGrdUtil::ConnectStandardEvents(ui->SSDataGrid1);
  // A project stored or deleted anywhere rereads the list through DataUpdated.
  Changes::Follow(this, {Changes::Record::Project}, [this](const Changes::Change&) { DataUpdated(); });
  connect(ui->Command3D1, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEnterKey(focusWidget())) UpdateCriteria();
  });
  connect(ui->Command3D2, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) modFormUtil::UnloadForm(this);
  });
  const QList<QRadioButton*> sorts{ui->Option3D1_0, ui->Option3D1_1, ui->Option3D1_2, ui->Option3D1_3, ui->Option3D1_4};
  // The option's index, 0 to 4, chooses the sort text.
  for (int i = 0; i < sorts.size(); ++i) connect(sorts.at(i), &QRadioButton::clicked, this, [this, i] { SortBy(i); });
  // A typed customer that matches none is refused and the box emptied.
  connect(ui->SSDatacombo3, &Controls::PickerCombo::InvalidEntry, this, [this](const QString&, bool& cancel) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.112"), Desktop::MsgBox::Critical);
    ui->SSDatacombo3->SetValue(QVariant());
    ui->SSDatacombo3->setFocus();
    cancel = true;
  });
  for (nvtBasicCombo* combo : {ui->SSDatacombo1, ui->SSDatacombo5})
    modStdDataCtl::SetupCodeCombo(combo, QStringLiteral("Status_kode"), QStringLiteral("Status_tekst"),
                                  QStringLiteral("statuskoder"), true);
  modStdDataCtl::SetupCodeCombo(ui->SSDataCombo2, QStringLiteral("Produkt_nummer"), QStringLiteral("Produkt_kortnavn"),
                                QStringLiteral("produkter"), false);
  // The count and sums boxes are only written by Retrieve.
  for (QLineEdit* box : {ui->Text1, ui->Text2, ui->Text3}) box->setReadOnly(true);
  modCommonTypes::InstallDefaultButtons(this);
  auto step = [](const std::function<void()>& f) { ResumeNext(QStringLiteral("oprojekt.form.load"), f); };
  step([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  // The level is read once here, so the list keeps it until the window is opened again.
  level_ = ProjectRules::SessionLevel();
  step([this] { Retrieve(); });
  // Set last, so a change announced during construction does not retrieve a second time.
  loaded_ = true;
}

oprojekt::~oprojekt() = default;

// criteria_ and sort_ are empty until UpdateCriteria or SortBy sets them, so the first list has
// only the level condition.
QString oprojekt::Statement() const {
  return ProjectRules::ListSelect() + ProjectRules::LevelCondition(level_) + criteria_ + sort_;
}
Controls::DataControl* oprojekt::Data() const { return ui->Data1; }
nvtRecordGrid* oprojekt::Grid() const { return ui->SSDataGrid1; }
nvtUserCombo* oprojekt::SalespersonBox() const { return ui->dcbUser; }
nvtBasicCombo* oprojekt::StatusFromBox() const { return ui->SSDatacombo1; }
nvtBasicCombo* oprojekt::StatusToBox() const { return ui->SSDatacombo5; }
nvtBasicCombo* oprojekt::ProductBox() const { return ui->SSDataCombo2; }
nvtCustomerCombo* oprojekt::PassedToBox() const { return ui->SSDatacombo3; }
QLineEdit* oprojekt::CountBox() const { return ui->Text1; }
QLineEdit* oprojekt::TotalBox() const { return ui->Text2; }
QLineEdit* oprojekt::WeightedBox() const { return ui->Text3; }

void oprojekt::DataUpdated() {
  if (loaded_) Retrieve();
}

void oprojekt::Retrieve() {
  NvtLib::WorkScope work(QStringLiteral("oprojekt.Retrieve"));
  // "?" marks the boxes while reading; a step that fails leaves its box on "?".
  for (QLineEdit* box : {ui->Text3, ui->Text2, ui->Text1}) box->setText(QStringLiteral("?"));
  // Paints the "?" marks without taking clicks or keys in the middle of a retrieve.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ResumeNext([this] { modStdDataCtl::Std_Data_Assign_Sql(ui->Data1, Statement()); });
  ResumeNext([this] {
    const auto rs = ui->Data1->Recordset();
    if (rs) ui->Text1->setText(QString::number(rs->RecordCount()));
  });
  ResumeNext([this] {
    // The sums use the level and criteria but not the sort; vagt1 fills the weighted box and vagt2
    // the total, each as its whole part.
    const auto sums = modNvtDbFuncs::nvtOpenRs(ProjectRules::SumsSql(level_, criteria_), true);
    if (!sums || sums->EOF()) return;
    ui->Text3->setText(ProjectRules::WholePart(field(sums, "vagt1")));
    ui->Text2->setText(ProjectRules::WholePart(field(sums, "vagt2")));
  });
}

void oprojekt::UpdateCriteria() {
  // All five combos commit typed entries first, so the criteria read what is shown.
  for (nvtBasicCombo* combo : {static_cast<nvtBasicCombo*>(ui->dcbUser), ui->SSDatacombo1, ui->SSDatacombo5,
                               ui->SSDataCombo2, static_cast<nvtBasicCombo*>(ui->SSDatacombo3)})
    combo->commitPending();
  ProjectRules::ListCriteria c;
  c.salesperson = ui->dcbUser->Value();
  c.statusFrom = ui->SSDatacombo1->Value();
  c.product = ui->SSDataCombo2->Value();
  c.passedTo = ui->SSDatacombo3->Value();
  c.statusTo = ui->SSDatacombo5->Value();
  criteria_ = ProjectRules::Criteria(c);
  Retrieve();
}

void oprojekt::SortBy(int option) {
  sort_ = ProjectRules::SortText(option);
  Retrieve();
}

void oprojekt::columnSetUp() {
  const QStringList captions =
      modTranslateUtil::GetText(
          QStringLiteral("ProjectL.Grid"),
          QStringLiteral("Short name|Status|Company|Contact person|Start|Decision|%|Amount|Product"))
          .split(u'|');
  // Columns from index 9 on hold the keys the clicks read and are hidden; a column without a
  // caption in the translated, '|'-separated list keeps its own.
  for (int i = 0; i < ui->SSDataGrid1->Cols(); ++i) {
    nvtGridColumn* col = ui->SSDataGrid1->Columns(i);
    col->SetVisible(i < kShownColumns);
    if (i < captions.size()) col->SetCaption(captions.at(i));
  }
  ResumeNext([this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(ui->SSDataGrid1); });
}

void oprojekt::gridMouseUp(int button, int x, int y) {
  ResumeNext([&] {
    // A right click exports the whole grid wherever it lands.
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(ui->SSDataGrid1, ui->Data1->Recordset(), nullptr, QString());
      return;
    }
    // A click outside any column does nothing.
    if (!modGrdUtil::HasColumnAtPoint(ui->SSDataGrid1, x, y)) return;
    if (nvtGridColumn* col = modGrdUtil::ColumnAtPoint(ui->SSDataGrid1, x, y)) CellClicked(col->DataField());
  });
}

void oprojekt::CellClicked(const QString& column) {
  const auto rs = ui->Data1->Recordset();
  if (!rs || rs->BOF() || rs->EOF()) return;
  const QVariant customer = field(rs, "Firma_Nummer");
  // Names are compared without case: the company opens the customer card, the contact name the
  // contact, any other column the project card.
  if (column.compare(QStringLiteral("Firma_Firmanavn_1"), Qt::CaseInsensitive) == 0) {
    Areas::Customers().ShowCustomerCard(Vb::Variant(customer));
  } else if (column.compare(QStringLiteral("Kontakt_navn"), Qt::CaseInsensitive) == 0) {
    Areas::Customers().ShowContact(Vb::Variant(field(rs, "Projekt_kontaktperson")));
  } else {
    // When the registry gives no fprojekt, the click does nothing.
    auto* card = qobject_cast<fprojekt*>(FormRegistry::Load(QStringLiteral("fprojekt")));
    if (!card) return;
    // FromKontaktForm is false because the card is opened from the list.
    card->Display(customer.toInt(), false, field(rs, "Projekt_nummer").toInt());
    card->setWindowTitle(
        modTranslateUtil::GetText(QStringLiteral("Project.CustomerCaption"), QStringLiteral("Kunde Projekter - ")) +
        field(rs, "Firma_Firmanavn_1").toString());
  }
}

void oprojekt::closeEvent(QCloseEvent* event) {
  // Cleared first so announced changes no longer retrieve; the grid is then unbound from the data
  // control.
  loaded_ = false;
  ResumeNext([this] { ui->SSDataGrid1->SetDataSource(nullptr); });
  QWidget::closeEvent(event);
}
