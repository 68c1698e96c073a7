/*
 * A modal note editor: OK sets Save and Cancel clears it, and both hide the dialog, which ends
 * exec(). Edit runs the registered instance and returns the text only when it was confirmed and
 * changed.
 */
#include "FrmNotes.h"

#include "FormRegistry.h"
#include "ResumeNext.h"
#include "modCommonTypes.h"
#include "modFormUtil.h"
#include "modTranslateUtil.h"
#include "ui_FrmNotes.h"

#include <QPushButton>

FrmNotes::FrmNotes(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::FrmNotes>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("FrmNotes"));
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  Save = false;
  connect(ui->cmdStamp, &QPushButton::clicked, this, [this] { modCommonTypes::InsertNoteStamp(ui->txtNotes); });
  connect(ui->cmdOK, &QPushButton::clicked, this, [this] {
    Save = true;
    hide();
  });
  connect(ui->cmdCancel, &QPushButton::clicked, this, [this] {
    Save = false;
    hide();
  });
}

FrmNotes::~FrmNotes() = default;

QString FrmNotes::Text() const { return ui->txtNotes->toPlainText(); }
void FrmNotes::SetText(const QString& text) { ui->txtNotes->setPlainText(text); }

std::optional<QString> FrmNotes::Edit(const QString& text) {
  auto* notes = qobject_cast<FrmNotes*>(FormRegistry::Load(QStringLiteral("FrmNotes")));
  if (!notes) return std::nullopt;
  // An empty text leaves the editor's text as loaded.
  if (!text.isEmpty()) notes->SetText(text);
  notes->exec();
  std::optional<QString> changed;
  // Read before the form is unloaded; OK with the text unchanged also gives nothing.
  if (notes->Save && notes->Text() != text) changed = notes->Text();
  modFormUtil::UnloadForm(notes);
  return changed;
}
