/*
 * Keeps one template register at a time: a read-only grid bound to datTemplates lists its rows,
 * and a panel below it edits one row. Display picks the kind, title and list. SetEditMode switches
 * between list and panel, growing and shrinking the outer window by the panel. OkClick validates
 * through TemplateRules, then adds or updates, closes the panel and reloads the list on the saved
 * row. For a new row it then opens the template in the word processor. editing_ and adding_ gate
 * the commands: New and Edit work only with the panel closed, and Delete only while an existing
 * row is edited.
 */
#include "frmTemplates.h"

#include "DataControl.h"
#include "DialogService.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SessionState.h"
#include "TARGET.h"
#include "TemplateRules.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modMailMerge.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmTemplates.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>

frmTemplates::frmTemplates(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::frmTemplates>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("frmTemplates"));
  // The grid is read-only, so every change goes through the panel and TemplateRules.
  ui->grdTemplates->SetAllowAddNew(false);
  ui->grdTemplates->SetAllowDelete(false);
  ui->grdTemplates->SetAllowUpdate(false);
  ui->grdTemplates->SetDataSource(ui->datTemplates);
  ui->grdTemplates->installEventFilter(this);
  // The captions come from one translated text split at '|'. A missing part gives an empty caption
  // rather than an error.
  connect(ui->grdTemplates, &nvtRecordGrid::InitColumnProps, this, [this] {
    // The short name and the text, under their captions; the key stays hidden.
    const QStringList captions =
        modTranslateUtil::GetText(QStringLiteral("Template.Grid"), QStringLiteral("Kortnavn|Tekst")).split(u'|');
    for (int i = 0; i < ui->grdTemplates->Cols(); ++i) {
      nvtGridColumn* col = ui->grdTemplates->Columns(i);
      if (!col) continue;
      const QString field = col->DataField();
      col->SetVisible(field.compare(QStringLiteral("RecordID"), Qt::CaseInsensitive) != 0);
      if (field.compare(QStringLiteral("NameField"), Qt::CaseInsensitive) == 0) col->SetCaption(captions.value(0));
      if (field.compare(QStringLiteral("TextField"), Qt::CaseInsensitive) == 0) col->SetCaption(captions.value(1));
    }
  });
  // A right click exports the grid instead of opening a row.
  connect(ui->grdTemplates, &nvtRecordGrid::MouseUp, this, [this](int button, int, int x, int y) {
    if (button == Qt::RightButton) {
      ResumeNext(
          [this] { modGrdUtil::GridExport(ui->grdTemplates, ui->datTemplates->Recordset(), nullptr, QString()); });
      return;
    }
    // A click on a row makes it current and opens it as Edit does.
    const QModelIndex cell = ui->grdTemplates->indexAt(QPoint(x, y) - ui->grdTemplates->viewport()->pos());
    if (!editing_ && cell.isValid() && cell.row() < ui->grdTemplates->Rows()) EditClick();
  });
  connect(ui->datTemplates, &Controls::DataControl::Error, this,
          [this](int err, int& response) { modStdDataCtl::Std_Data_Error(ui->datTemplates, err, response); });
  // While the panel is open, Edit stays as SetEditMode left it.
  connect(ui->datTemplates, &Controls::DataControl::Reposition, this, [this] {
    if (!editing_) ui->cmdEdit->setEnabled(!RecordID().isNull());
    modStdDataCtl::SetFormCaptionWithPosition(ui->datTemplates, ui->lblTitle->text());
  });
  connect(ui->cmdNew, &QPushButton::clicked, this, [this] { NewClick(); });
  connect(ui->cmdEdit, &QPushButton::clicked, this, [this] { EditClick(); });
  connect(ui->cmdOk, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(ui->cmdUndo, &QPushButton::clicked, this, [this] { UndoClick(); });
  connect(ui->cmdDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
  connect(ui->cmdOpen, &QPushButton::clicked, this, [this] { OpenClick(); });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] { CancelClick(); });
  connect(ui->cmdHelp, &QPushButton::clicked, this, [this] { HelpClick(); });

  modCommonTypes::InstallDefaultButtons(this);
  ui->panEdit->setVisible(false);
  // The window ends below the list buttons until a row is edited.
  compactHeight_ = height();
  ResumeNext([this] { modFormUtil::CenterForm(this); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // This only hides the button; DeleteClick checks the right again.
  ui->cmdDelete->setVisible(Rights::Administrator());
  SetEditMode(false);
}

// The grid lets go of the data control before the ui members are destroyed.
frmTemplates::~frmTemplates() { ui->grdTemplates->SetDataSource(nullptr); }

QWidget* frmTemplates::outer() const { return modFormUtil::OuterWindow(const_cast<frmTemplates*>(this)); }

void frmTemplates::Display(int TplType) {
  if (!modMailMerge::CheckMergeDbShortPath()) return;
  NvtLib::WorkScope work(QStringLiteral("Templates.Display"));
  // Asked for again while a row is edited: the window comes forward with what was typed.
  if (editing_ && TplType == tplType_) {
    modFormUtil::ShowFormSafe(this);
    return;
  }
  // Any kind outside 0 to 2 opens kind 0.
  tplType_ = TplType >= 0 && TplType <= 2 ? TplType : 0;
  const TemplateRules::Register& r = TemplateRules::Of(tplType_);
  ui->lblTitle->setProperty("Tag", QString::fromLatin1(r.titleKey));
  ui->lblTitle->setText(QString::fromUtf8(r.title));
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  showTitle();
  // The insert-table choice exists only for offer templates and one word processor setting.
  ui->chkInsertTable->setVisible(tplType_ == 2 && Session().UserWordProcessor == 11);
  refresh();
  SetEditMode(false);
  modFormUtil::ShowFormSafe(this);
}

void frmTemplates::showTitle() {
  setWindowTitle(ui->lblTitle->text());
  modStdDataCtl::SetFormCaptionWithPosition(ui->datTemplates, ui->lblTitle->text());
}

// With a key, the list moves to that row after loading. Without one, it stays where the new query
// leaves it.
void frmTemplates::refresh(const QVariant& recordId) {
  modStdDataCtl::Std_Data_Assign_Sql(ui->datTemplates, TemplateRules::ListSql(tplType_), {},
                                     QStringLiteral("RecordID"));
  if (recordId.isValid() && !recordId.isNull())
    ResumeNext(
        [&] { ui->datTemplates->FindFirst(QStringLiteral("RecordID = ") + QString::number(recordId.toLongLong())); });
}

QVariant frmTemplates::RecordID() const {
  QVariant id;
  ResumeNext([&] {
    const auto rs = ui->datTemplates->Recordset();
    if (modStdDataCtl::DataState(rs) >= modStdDataCtl::dsOnRow) id = rs->Fields(QStringLiteral("RecordID")).Value();
  });
  return id.isValid() ? id : QVariant(QMetaType::fromType<int>());
}

QString frmTemplates::currentName() const {
  QString name;
  ResumeNext([&] {
    const auto rs = ui->datTemplates->Recordset();
    if (modStdDataCtl::DataState(rs) >= modStdDataCtl::dsOnRow)
      name = rs->Fields(QStringLiteral("NameField")).Value().toString();
  });
  return name;
}

// adding_ ends with every exit from the panel. The short name is writable only for a new row, and
// its background takes the button colour when read-only.
void frmTemplates::SetEditMode(bool on) {
  const bool wasEditing = editing_;
  editing_ = on;
  if (!on) adding_ = false;
  const bool current = !RecordID().isNull();
  // The short name is the file's name: it is typed once, for a new row.
  ui->txtShortName->setReadOnly(!adding_);
  QPalette palette = ui->txtShortName->palette();
  palette.setColor(QPalette::Base, QApplication::palette().color(adding_ ? QPalette::Base : QPalette::Button));
  ui->txtShortName->setPalette(palette);
  QWidget* window = outer();
  if (on) {
    ui->panEdit->setVisible(true);
    // The window grows only on the switch from off to on, so repeated calls do not grow it twice.
    if (!wasEditing) window->resize(window->width(), window->height() + ui->panEdit->sizeHint().height());
    ui->grdTemplates->setEnabled(false);
    (adding_ ? ui->txtShortName : ui->txtText)->setFocus();
  } else {
    ui->panEdit->setVisible(false);
    ui->grdTemplates->setEnabled(true);
    // frame is the outer window's extra height. For example, with an outer height of 520, this
    // widget at 500 and compactHeight_ 400, the window becomes 420.
    const int frame = window->height() - height();
    window->resize(window->width(), compactHeight_ + frame);
    ui->grdTemplates->setFocus();
  }
  ui->cmdNew->setEnabled(!on);
  ui->cmdDelete->setEnabled(on && !adding_ && current);
  ui->cmdEdit->setEnabled(!on && current);
  ui->cmdCancel->setProperty("Cancel", !on);
  ui->cmdUndo->setProperty("Cancel", on);
  ui->cmdEdit->setDefault(!on);
  ui->cmdOk->setDefault(on);
  // Open needs a saved row and a word processor setting other than 0.
  ui->cmdOpen->setEnabled(!adding_ && Session().UserWordProcessor != 0);
  ui->chkInsertTable->setChecked(false);
}

void frmTemplates::NewClick() {
  if (editing_) return;
  // adding_ is set before SetEditMode, so the short name becomes writable and takes the focus.
  adding_ = true;
  ui->txtShortName->clear();
  ui->txtText->clear();
  SetEditMode(true);
}

void frmTemplates::EditClick() {
  if (editing_ || RecordID().isNull()) return;
  ResumeNext([this] {
    const auto rs = ui->datTemplates->Recordset();
    ui->txtShortName->setText(rs->Fields(QStringLiteral("NameField")).Value().toString());
    ui->txtText->setText(rs->Fields(QStringLiteral("TextField")).Value().toString());
  });
  SetEditMode(true);
}

bool frmTemplates::Validate() {
  // A new row passes a Null key, so every existing row counts in the duplicate check.
  const QVariant id = adding_ ? QVariant() : RecordID();
  switch (TemplateRules::Validate(tplType_, id, ui->txtShortName->text(), ui->txtText->text())) {
    case TemplateRules::Refusal::None:
      return true;
    case TemplateRules::Refusal::Text:
      ui->txtText->setFocus();
      return false;
    // Name and Duplicate refusals both concern the short name.
    default:
      ui->txtShortName->setFocus();
      return false;
  }
}

void frmTemplates::OkClick() {
  if (!editing_ || modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (!Validate()) return;
  if (adding_) {
    const QString name = ui->txtShortName->text().trimmed();
    const QVariant id = TemplateRules::Add(tplType_, name, ui->txtText->text());
    // On a failed add, the panel stays open with what was typed.
    if (id.isNull()) return;
    // Read before SetEditMode unchecks the box.
    insertTable_ = ui->chkInsertTable->isChecked();
    SetEditMode(false);
    refresh(id);
    // The word processor makes the new template's file.
    modMailMerge::OpenTemplate(name, tplType_);
    return;
  }
  // On a failed update, the panel stays open.
  if (!TemplateRules::Update(tplType_, RecordID(), ui->txtText->text())) return;
  const QVariant id = RecordID();
  SetEditMode(false);
  refresh(id);
}

void frmTemplates::UndoClick() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  SetEditMode(false);
}

void frmTemplates::DeleteClick() {
  const QVariant id = RecordID();
  // Delete needs an open panel on an existing row and administrator rights.
  if (!editing_ || adding_ || id.isNull() || !Rights::Administrator()) return;
  const QString name = currentName();
  if (Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Text.90")) + u' ' + name,
                                    QString::fromLatin1(modTranslateUtil::kMessageTitle), Desktop::MsgButtons::YesNo,
                                    Desktop::MsgIcon::Question) != Desktop::MsgResult::Yes)
    return;
  // If the row cannot be deleted, the panel stays open.
  if (!TemplateRules::Delete(tplType_, id)) return;
  SetEditMode(false);
  refresh();
}

void frmTemplates::OpenClick() {
  const QString name = currentName();
  // Nothing happens while adding, because the new row and its file do not exist yet.
  if (adding_ || name.isEmpty()) return;
  modMailMerge::OpenTemplate(name, tplType_);
}

void frmTemplates::CancelClick() {
  if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
  // The panel closes before unloading, so what was typed is dropped.
  SetEditMode(false);
  modFormUtil::UnloadForm(this);
}

void frmTemplates::HelpClick() { TARGET::ShowHelpContext(TemplateRules::Of(tplType_).helpContext); }

bool frmTemplates::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->grdTemplates && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Space, Return and Enter on the grid open the current row, and the key goes no further.
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditClick();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmTemplates::closeEvent(QCloseEvent* event) {
  // Clearing the flags makes the next Display load the list afresh instead of only bringing the
  // window forward.
  editing_ = false;
  adding_ = false;
  QWidget::closeEvent(event);
}
