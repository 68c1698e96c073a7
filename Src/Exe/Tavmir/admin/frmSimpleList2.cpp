/*
 * Runs list window 2, whose List2 lists have a text, a number and optionally an extra column.
 * DisplayTavmir3List first calls reset to put back the default labels and the unbound extra box.
 * It then applies the list's labels, lengths and extra box, and calls reload, which assigns the
 * list's SQL and sizes the name box to NameField. The NumberField column type, read by
 * numberIsText, decides two things: whether the typed number is compared as text or as an integer,
 * and whether eventFilter blocks non-digit keys. Without a List2, reload does nothing, and
 * inUseCount and check let everything pass.
 */
#include "frmSimpleList2.h"

#include "DataControl.h"
#include "JetRecordset.h"
#include "ResumeNext.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmSimpleList2.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace SystemDataLists;

frmSimpleList2::frmSimpleList2(QWidget* parent)
    : SimpleListWindow(
          2, [](QWidget* w) { Ui::frmSimpleList2().setupUi(w); }, parent) {
  // The data control starts unbound; rows come only from reload once a List2 exists.
  modStdDataCtl::UnbindDataControl(dat());
  connect(grd(), &nvtRecordGrid::InitColumnProps, this, [this] {
    for (int i = 0; i < grd()->Cols(); ++i)
      if (nvtGridColumn* col = grd()->Columns(i)) {
        const QString field = col->DataField();
        col->SetVisible(field.compare(QStringLiteral("NumberField"), Qt::CaseInsensitive) == 0 ||
                        field.compare(QStringLiteral("NameField"), Qt::CaseInsensitive) == 0);
      }
  });
  // On every move the caption shows the position, and button 3 is enabled only outside editing and
  // when the current row has a key.
  connect(dat(), &Controls::DataControl::Reposition, this, [this] {
    modStdDataCtl::SetFormCaptionWithPosition(dat(), lblTitle_->text());
    if (!editing_ && cmd(3)) cmd(3)->setEnabled(!modUtil::IsBlank(RecordID()));
  });
}

// Every list starts from these defaults, so a list without an extra column or label key keeps
// nothing from the list shown before; the extra box is disconnected from ExtraField.
void frmSimpleList2::reset() {
  setHelpId(0);
  lblTitle_->setText(QStringLiteral("List"));
  lblTitle_->setProperty("Tag", QString());
  const char* labels[3] = {"Text", "Number", "Extra"};
  for (int i = 0; i < 3; ++i) {
    lbl(i)->setText(QString::fromUtf8(labels[i]));
    lbl(i)->setProperty("Tag", QString());
  }
  setIcon(0);
  txt(1)->setMaxLength(32767);
  modStdDataCtl::DisconnectControl(txt(2));
}

void frmSimpleList2::DisplayTavmir3List(int n) {
  // Asked for again while a row is being edited: the window comes forward with what was typed.
  if (editing_ && n == list_ && list()) {
    modFormUtil::GotoForm(this);
    return;
  }
  reset();
  setListNumber(n);
  const List2* l = list();
  if (l) {
    setHelpId(l->helpId);
    lblTitle_->setProperty("Tag", QString::fromUtf8(l->captionKey));
    lblTitle_->setText(QString::fromUtf8(l->caption));
    lbl(0)->setProperty("Tag", QString::fromUtf8(l->textLabelKey));
    lbl(0)->setText(QString::fromUtf8(l->textLabel));
    lbl(1)->setProperty("Tag", QString::fromUtf8(l->numberLabelKey));
    lbl(1)->setText(QString::fromUtf8(l->numberLabel));
    if (l->extraLabelKey) lbl(2)->setProperty("Tag", QString::fromUtf8(l->extraLabelKey));
    lbl(2)->setText(QString::fromUtf8(l->extraLabel));
    setIcon(l->icon);
    txt(1)->setMaxLength(l->numberMaxLength);
    if (l->extraColumn) {
      modStdDataCtl::Std_Data_Connect_Control(txt(2), QStringLiteral("ExtraField"), dat());
      txt(2)->setMaxLength(l->extraMaxLength);
    }
  }
  // The extra box and its label show only for a list with an extra column, and are hidden when
  // there is no List2.
  const bool extra = l && l->extraColumn;
  txt(2)->setVisible(extra);
  lbl(2)->setVisible(extra);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // The window title is taken from the label after translation, so it shows the translated
  // caption.
  setWindowTitle(lblTitle_->text());
  reload();
  browse();
  modFormUtil::GotoForm(this);
}

void frmSimpleList2::reload() {
  const List2* l = list();
  if (!l) return;
  // ValueField is passed only when rows were already loaded; the first load passes an empty
  // string.
  modStdDataCtl::Std_Data_Assign_Sql(dat(), ListSql(*l), {},
                                     dat()->Recordset() ? QStringLiteral("ValueField") : QString());
  int length = 0;
  ResumeNext([&] {
    const auto rs = dat()->Recordset();
    if (rs && rs->Fields(QStringLiteral("NameField")).Type() == Jet::dbText)
      length = rs->Fields(QStringLiteral("NameField")).Size();
  });
  txt(0)->setMaxLength(length > 0 ? length : 32767);
}

// This is false when there is no row set or reading the field type fails.
bool frmSimpleList2::numberIsText() const {
  bool text = false;
  ResumeNext([&] {
    const auto rs = dat()->Recordset();
    text = rs && rs->Fields(QStringLiteral("NumberField")).Type() == Jet::dbText;
  });
  return text;
}

int frmSimpleList2::inUseCount(bool) {
  const List2* l = list();
  if (!l) return 0;
  Vb::Variant value = RecordID();
  // Jobs are referred to by their number: the number as it is typed.
  if (l->use == Use::Number) value = Vb::Variant(txt(1)->text().trimmed());
  return InUseCount(InUseSql(l->use, l->useTable, l->useField, value));
}

QString frmSimpleList2::check(QLineEdit*& focus) {
  const List2* l = list();
  if (!l) return QString();
  const QString text = txt(0)->text().trimmed();
  const QString number = txt(1)->text().trimmed();
  focus = txt(0);
  // focus is set before each check, so the caller lands on the box that failed, e.g. text "Rep"
  // with an empty number and numberEmptyKey gives focus to the number box.
  if (l->textEmptyKey && text.isEmpty()) return QString::fromUtf8(l->textEmptyKey);
  focus = txt(1);
  if (l->numberEmptyKey && number.isEmpty()) return QString::fromUtf8(l->numberEmptyKey);
  // A non-numeric number in an integer column converts to 0, e.g. "12" becomes 12 but "1a" becomes
  // 0.
  const Vb::Variant typed = numberIsText() ? Vb::Variant(number) : Vb::Variant(number.toLongLong());
  if (l->numberExistsKey && !number.isEmpty() &&
      CountSameNumber(l->table, l->keyColumn, l->numberColumn, typed, RecordID()) > 0)
    return QString::fromUtf8(l->numberExistsKey);
  // With lowestNumber 100, a typed "42" returns belowLowestKey; an empty number converts to 0 and
  // fails as well.
  if (l->lowestNumber > 0 && number.toLongLong() < l->lowestNumber) return QString::fromUtf8(l->belowLowestKey);
  if (l->number == 3) {
    focus = txt(2);
    const QString group = txt(2)->text().trimmed();
    // List 3's extra value must be exactly 1 to 4: "2" matches ":2:", "23" looks for ":23:" and
    // fails, and a colon is refused because "1:2" would match ":1:2:".
    if (group.isEmpty() || group.contains(u':') || !QStringLiteral(":1:2:3:4:").contains(u':' + group + u':'))
      return QStringLiteral("Text.99");
  }
  return QString();
}

bool frmSimpleList2::eventFilter(QObject* watched, QEvent* event) {
  // A number box takes digits only (and the keys that move and delete).
  if (watched == txt(1) && event->type() == QEvent::KeyPress && !numberIsText()) {
    const QString t = static_cast<QKeyEvent*>(event)->text();
    // Keys with empty or non-printable text, such as Backspace and the arrows, pass; any printable
    // key other than one digit is swallowed.
    if (!t.isEmpty() && t.at(0).isPrint() && !(t.size() == 1 && t.at(0) >= u'0' && t.at(0) <= u'9')) return true;
  }
  return SimpleListWindow::eventFilter(watched, event);
}
