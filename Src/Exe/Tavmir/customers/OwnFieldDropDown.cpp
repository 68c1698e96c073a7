/*
 * Keeps one hidden combo per form that Cover moves over an own-field text box. The combo takes the
 * box's parent and geometry, is filled with the distinct values of the box's field, and the box is
 * hidden. Picks and typing in the combo flow back into the box through copyToBox, and busy_ stops
 * that copy from running while Cover itself sets the combo's value. Uncover shows the box again,
 * and the event filter calls it when the combo's editor loses focus while its list is closed.
 */
#include "OwnFieldDropDown.h"

#include "NvtCombos.h"
#include "NvtFields.h"
#include "ResumeNext.h"

#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <utility>

OwnFieldDropDown::OwnFieldDropDown(QWidget* form, QString table) : QObject(form), table_(std::move(table)) {
  combo_ = new nvtBasicCombo(form);
  combo_->setObjectName(QStringLiteral("dcbSubstitution"));
  combo_->setAllownull(true);
  combo_->hide();
  // Change covers a pick from the list and textEdited below covers typing, so both routes reach
  // the covered box.
  connect(combo_, &Controls::NvtControl::Change, this, [this](bool) { copyToBox(combo_->DisplayText()); });
  if (QLineEdit* edit = combo_->editor()) {
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { copyToBox(text); });
    edit->installEventFilter(this);
  }
}

void OwnFieldDropDown::copyToBox(const QString& text) {
  // Nothing is copied while Cover loads the box's text into the combo, or while no box is covered.
  if (busy_ || !covered_) return;
  busy_ = true;
  covered_->SetText(text);
  busy_ = false;
}

void OwnFieldDropDown::Cover(nvtTextBox* box) {
  // A Cover that arrives while another runs returns at once. Otherwise the box covered before is
  // restored first.
  if (busy_ || !box) return;
  busy_ = true;
  Uncover();
  ResumeNext(QStringLiteral("dcbSubstitution_Click"), [&] {
    // The field name comes from the form's own design, never from typed text.
    const QString field = box->DataField();
    // With field Notes, the list is the distinct non-empty Notes values of the table.
    // Concatenating with '' turns Null into '', so Null and empty values are both left out.
    combo_->setListsql(QStringLiteral("SELECT DISTINCT [%1] AS ValueField, [%1] AS DisplayField FROM %2 "
                                      "WHERE ('' & [%1])<>'' ORDER BY [%1]")
                           .arg(field, table_));
    combo_->setLookupsql(QString());
    combo_->SetValue(box->Text().isEmpty() ? QVariant() : QVariant(box->Text()));
    // The box's geometry is in its parent's coordinates, so the combo must share that parent to
    // land exactly over the box.
    combo_->setParent(box->parentWidget());
    combo_->setGeometry(box->geometry());
    // covered_ is set only after SetValue, so any Change fired by loading the value finds no box
    // to copy into.
    covered_ = box;
    combo_->show();
    combo_->raise();
    box->hide();
    combo_->setFocus();
  });
  busy_ = false;
}

void OwnFieldDropDown::Uncover() {
  if (!covered_) return;
  covered_->show();
  combo_->hide();
  covered_ = nullptr;
}

bool OwnFieldDropDown::eventFilter(QObject* watched, QEvent* event) {
  // Leaving the drop-down (not for its own list) shows the box again.
  if (event->type() == QEvent::FocusOut && watched == combo_->editor() && covered_ && !combo_->IsDropped() && !busy_)
    Uncover();
  return QObject::eventFilter(watched, event);
}
