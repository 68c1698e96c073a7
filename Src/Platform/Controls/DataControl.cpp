/*
 * The control keeps one recordset and the bound controls that show its row, with a navigator of
 * four buttons around its caption. Every change of row runs through moveWith. Leave first raises
 * Validate, then either stores the changed controls or drops the open edit. The recordset
 * operation runs next, and afterMove clears the changed flags, reloads each control and raises
 * Reposition. Controls load through loadControl, which sets loading_ so that the change notices
 * their own loading causes do not open an edit. The controls point back through their source_
 * field, which Attach sets and Detach and the destructor clear.
 */
#include "DataControl.h"

#include "BoundControl.h"
#include "ControlServices.h"
#include "DialogService.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "Variant.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>

namespace Controls {

namespace {

// A recordset whose BOF or EOF throws counts as having no current row.
bool hasCurrentRow(const Jet::Recordset& rs) {
  try {
    return !rs.BOF() && !rs.EOF();
  } catch (...) {
    return false;
  }
}

// What the controls show: the current row, or the new row while adding.
bool showsRow(const Jet::Recordset& rs) { return rs.EditMode() == Jet::dbEditAdd || hasCurrentRow(rs); }

// A value as the field takes it: an empty text is Null.
QVariant forField(const QVariant& value) {
  // Only a text value can turn Null here; an empty text becomes Null and every other value passes
  // through unchanged.
  if (value.typeId() == QMetaType::QString && value.toString().isEmpty()) return QVariant();
  return value;
}

}  // namespace

DataControl::DataControl(QWidget* parent) : QWidget(parent) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The caption label goes in before the third button, so the row reads |< < caption > >|, and
  // only the caption takes the spare width.
  const char* arrows[4] = {"|<", "<", ">", ">|"};
  const int actions[4] = {vbDataActionMoveFirst, vbDataActionMovePrevious, vbDataActionMoveNext, vbDataActionMoveLast};
  for (int i = 0; i < 4; ++i) {
    buttons_[i] = new QToolButton(this);
    buttons_[i]->setText(QString::fromLatin1(arrows[i]));
    buttons_[i]->setFocusPolicy(Qt::NoFocus);
    buttons_[i]->setAutoRaise(true);
    const int action = actions[i];
    connect(buttons_[i], &QToolButton::clicked, this, [this, action] { buttonMove(action); });
    if (i == 2) {
      caption_ = new QLabel(this);
      caption_->setAlignment(Qt::AlignCenter);
      layout->addWidget(caption_, 1);
    }
    layout->addWidget(buttons_[i]);
  }
  setFocusPolicy(Qt::NoFocus);
  updateNavigator();
}

DataControl::~DataControl() {
  // Controls that outlive the data control are left with no source rather than a dangling one.
  for (BoundControl* c : controls_) c->source_ = nullptr;
  controls_.clear();
}

QWidget* DataControl::Form() const {
  for (QWidget* w = parentWidget(); w; w = w->parentWidget())
    if (w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget())) return w;
  return window();
}

QString DataControl::Caption() const { return caption_->text(); }
void DataControl::SetCaption(const QString& caption) { caption_->setText(caption); }

// ---- the recordset -------------------------------------------------------------------

bool DataControl::SetRecordset(std::shared_ptr<Jet::Recordset> recordset) {
  // Leaving the old set raises Validate with vbDataActionClose; when the handler keeps the row,
  // the old set stays bound.
  if (recordset_ && !Leave(vbDataActionClose)) return false;
  recordset_ = std::move(recordset);
  // The new set starts with no changed controls; then every control loads from its current row.
  clearChanged();
  loadControls();
  updateNavigator();
  emit Reposition();
  return true;
}

// ---- bound controls ------------------------------------------------------------------

void DataControl::Attach(BoundControl* control) {
  // A null control, or one already attached, is ignored.
  if (!control || controls_.contains(control)) return;
  controls_.append(control);
  control->source_ = this;
  loadControl(control);
}

void DataControl::Detach(BoundControl* control) {
  // removeAll is harmless for a control that was never attached. source_ is cleared only while it
  // still points here, since the control may now belong to another data control.
  controls_.removeAll(control);
  if (control && control->source_ == this) control->source_ = nullptr;
}

void DataControl::loadControl(BoundControl* control) {
  QVariant value;
  const QString field = control->DataField();
  // Without a recordset or a field name the value stays Null, and the control loads empty.
  if (recordset_ && !field.isEmpty()) {
    try {
      // While adding, this reads the field of the new row; with no current row the value stays
      // Null.
      if (showsRow(*recordset_)) value = recordset_->Fields(field).Value();
    } catch (const Jet::JetError& e) {
      // A row deleted meanwhile shows empty; a field that is not there is an error of the form.
      if (e.number() != Jet::Err::RecordDeleted && e.number() != Jet::Err::NoCurrentRecord) raiseError(e);
    }
  }
  // The earlier flag is restored afterwards, so a load nested in another load leaves loading_ set
  // until the outer one ends.
  const bool was = loading_;
  loading_ = true;
  try {
    control->loadFromField(value);
  } catch (const std::exception& e) {
    // A control that fails to load is reported, not thrown, so the other controls still load.
    reportError(QStringLiteral("DataControl.Load"), e, control->boundWidget());
  }
  loading_ = was;
}

void DataControl::loadControls() {
  // The loop runs over a copy because loading may attach or detach controls; the contains check
  // skips controls removed meanwhile.
  const auto controls = controls_;
  for (BoundControl* c : controls)
    if (controls_.contains(c)) loadControl(c);
}

void DataControl::clearChanged() {
  for (BoundControl* c : controls_) c->SetDataChanged(false);
}

void DataControl::controlChanged(BoundControl*) {
  if (loading_ || !recordset_) return;
  // Typing starts an edit of the current row; a set that cannot be edited
  // is told so when the row is stored.
  try {
    if (recordset_->EditMode() == Jet::dbEditNone && hasCurrentRow(*recordset_)) recordset_->Edit();
  } catch (...) {
  }
}

void DataControl::UpdateControls() {
  // Only an edit of an existing row is cancelled; a new row opened by AddNew stays open.
  if (recordset_ && recordset_->EditMode() == Jet::dbEditInProgress) {
    try {
      recordset_->CancelUpdate();
    } catch (...) {
    }
  }
  clearChanged();
  loadControls();
}

void DataControl::UpdateRecord() {
  if (!recordset_) throw Vb::objectNotSet();
  // Text still pending in an editor is committed first, so that it counts as a change.
  for (BoundControl* c : controls_) c->commitPending();
  QList<BoundControl*> changed;
  for (BoundControl* c : controls_)
    if (c->DataChanged() && !c->DataField().isEmpty()) changed.append(c);
  // With no changed control and no open edit nothing is stored. An open edit or new row with no
  // changed control is still stored by Update.
  if (changed.isEmpty() && recordset_->EditMode() == Jet::dbEditNone) return;
  // During AddNew the values go into the new row, so Edit is opened only when nothing is pending.
  if (recordset_->EditMode() == Jet::dbEditNone) recordset_->Edit();
  for (BoundControl* c : changed) {
    Jet::Field field = recordset_->Fields(c->DataField());
    // An empty text box bound to a number field stores Null. A non-empty text for a number field
    // is first read as the user writes numbers.
    field.SetValue(typedValue(forField(c->boundValue()), field.Type()));
  }
  recordset_->Update();
  // The flags are cleared only after Update succeeds; when Update throws, the controls stay
  // changed.
  for (BoundControl* c : changed) c->SetDataChanged(false);
}

int DataControl::CountChangedControls() const {
  for (BoundControl* c : controls_) c->commitPending();
  int n = 0;
  for (BoundControl* c : controls_)
    if (c->DataChanged()) ++n;
  return n;
}

void DataControl::BindFormControls(QWidget* form) {
  if (!form) return;
  const QString me = objectName();
  for (QWidget* w : form->findChildren<QWidget*>()) {
    const QVariant source = w->property("DataSource");
    const QVariant field = w->property("DataField");
    if (!source.isValid() || !field.isValid()) continue;
    // Widgets are matched on their DataSource text against this control's object name, without
    // regard to case.
    if (source.toString().compare(me, Qt::CaseInsensitive) != 0) continue;
    Bind(w, field.toString(), this);
  }
}

// ---- leaving the row and moving --------------------------------------------------------

bool DataControl::Leave(int action) {
  if (!recordset_) return true;
  int act = action;
  // Save starts True only when at least one control has changed.
  bool save = CountChangedControls() > 0;
  emit Validate(act, save);
  // The handler may rewrite both arguments; a Cancel action keeps the row and stores nothing.
  if (act == vbDataActionCancel) return false;
  // The Validate handler may have unbound the recordset.
  if (!recordset_) return true;
  if (save) {
    try {
      // A failed store goes out through the Error signal, not as an exception, and the move is
      // abandoned.
      UpdateRecord();
    } catch (const std::exception& e) {
      raiseError(e);
      return false;
    }
  } else {
    try {
      // Not saving drops any open edit or new row, and ignores errors from doing so.
      if (recordset_->EditMode() != Jet::dbEditNone) recordset_->CancelUpdate();
    } catch (...) {
    }
    clearChanged();
  }
  return true;
}

template <class Op>
bool DataControl::moveWith(int action, Op op) {
  if (!recordset_) throw Vb::objectNotSet();
  if (!Leave(action)) return false;
  try {
    // When the operation fails, the controls and navigator show wherever the recordset now stands,
    // no Reposition is raised, and the error goes on to the caller.
    op(*recordset_);
  } catch (...) {
    loadControls();
    updateNavigator();
    throw;
  }
  afterMove();
  return true;
}

void DataControl::afterMove() {
  clearChanged();
  loadControls();
  updateNavigator();
  emit Reposition();
}

bool DataControl::MoveFirst() {
  return moveWith(vbDataActionMoveFirst, [](Jet::Recordset& rs) { rs.MoveFirst(); });
}
bool DataControl::MovePrevious() {
  return moveWith(vbDataActionMovePrevious, [](Jet::Recordset& rs) { rs.MovePrevious(); });
}
bool DataControl::MoveNext() {
  return moveWith(vbDataActionMoveNext, [](Jet::Recordset& rs) { rs.MoveNext(); });
}
bool DataControl::MoveLast() {
  return moveWith(vbDataActionMoveLast, [](Jet::Recordset& rs) { rs.MoveLast(); });
}
bool DataControl::Move(long long rows) {
  // Move, SetBookmark and SetAbsolutePosition all report vbDataActionBookmark to Validate.
  return moveWith(vbDataActionBookmark, [rows](Jet::Recordset& rs) { rs.Move(rows); });
}
bool DataControl::SetBookmark(const QByteArray& bookmark) {
  return moveWith(vbDataActionBookmark, [&bookmark](Jet::Recordset& rs) { rs.SetBookmark(bookmark); });
}
bool DataControl::SetAbsolutePosition(long long position) {
  return moveWith(vbDataActionBookmark, [position](Jet::Recordset& rs) { rs.SetAbsolutePosition(position); });
}
bool DataControl::FindFirst(const QString& criteria) {
  return moveWith(vbDataActionFind, [&criteria](Jet::Recordset& rs) { rs.FindFirst(criteria); });
}
bool DataControl::FindNext(const QString& criteria) {
  return moveWith(vbDataActionFind, [&criteria](Jet::Recordset& rs) { rs.FindNext(criteria); });
}
bool DataControl::FindPrevious(const QString& criteria) {
  return moveWith(vbDataActionFind, [&criteria](Jet::Recordset& rs) { rs.FindPrevious(criteria); });
}
bool DataControl::FindLast(const QString& criteria) {
  return moveWith(vbDataActionFind, [&criteria](Jet::Recordset& rs) { rs.FindLast(criteria); });
}

bool DataControl::AddNew() {
  // After AddNew the edit mode is dbEditAdd, so showsRow holds and the controls load the empty new
  // row.
  return moveWith(vbDataActionAddNew, [](Jet::Recordset& rs) { rs.AddNew(); });
}

bool DataControl::Delete() {
  if (!recordset_) throw Vb::objectNotSet();
  if (!Leave(vbDataActionDelete)) return false;
  // No afterMove follows, so the controls are not reloaded and no Reposition is raised. A failing
  // Delete throws after Leave may already have stored the row.
  recordset_->Delete();
  clearChanged();
  updateNavigator();
  return true;
}

void DataControl::CancelUpdate() {
  if (!recordset_) throw Vb::objectNotSet();
  recordset_->CancelUpdate();
  clearChanged();
  updateNavigator();
}

// ---- errors and the navigator ------------------------------------------------------------

void DataControl::raiseError(const std::exception& error) {
  Controls::raiseControlError(error, true, [this](int number, int& response) { emit Error(number, response); });
}

void DataControl::buttonMove(int action) {
  if (!recordset_) return;
  try {
    // Position and count are read before the move. For example, at position 4 of 5 rows, Next is
    // skipped because 5 < 5 fails, and at position 0 Previous is skipped. Errors from the moves go
    // to the Error signal and are not thrown.
    const long long position = recordset_->AbsolutePosition();
    const long long count = recordset_->RecordCount();
    switch (action) {
      case vbDataActionMoveFirst:
        if (count > 0) MoveFirst();
        break;
      case vbDataActionMovePrevious:
        if (position > 0) MovePrevious();
        break;
      case vbDataActionMoveNext:
        if (position + 1 < count) MoveNext();
        break;
      case vbDataActionMoveLast:
        if (count > 0) MoveLast();
        break;
      default:
        break;
    }
  } catch (const std::exception& e) {
    raiseError(e);
  }
}

void DataControl::updateNavigator() {
  // The buttons depend only on whether a recordset is bound, not on the current position.
  const bool on = recordset_ != nullptr;
  for (QToolButton* b : buttons_) b->setEnabled(on);
}

}  // namespace Controls
