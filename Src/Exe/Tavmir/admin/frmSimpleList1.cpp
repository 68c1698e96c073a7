/*
 * Runs list window 1 in three ways. DisplayTavmir3List takes the titles, help, icon, SQL and rules
 * from a numbered List1. DisplayList works from a standard record kind's captions with list number
 * 0, so list() is null. DisplayRS binds a given row set. The first two end in open, which stores
 * the SQL in sql_ for reload and sizes the text box to the DisplayField column. The overrides read
 * list() for their rules, and with no List1 the in-use count, duplicate check and code-change
 * announcements are skipped.
 */
#include "frmSimpleList1.h"

#include "Changes.h"
#include "DataControl.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "NvtPanels.h"
#include "RecordForm.h"
#include "ResumeNext.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modStdSql.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"
#include "ui_frmSimpleList1.h"

#include <QLabel>
#include <QLineEdit>

using namespace SystemDataLists;

frmSimpleList1::frmSimpleList1(QWidget* parent)
    : SimpleListWindow(
          1, [](QWidget* w) { Ui::frmSimpleList1().setupUi(w); }, parent) {
  setHelpId(36);
  dct_ = new nvtDataContext(this);
  dct_->setObjectName(QStringLiteral("dct"));
  // Each time the grid sets up its columns, only DisplayField stays visible; ValueField and any
  // other column are hidden.
  connect(grd(), &nvtRecordGrid::InitColumnProps, this, [this] {
    for (int i = 0; i < grd()->Cols(); ++i)
      if (nvtGridColumn* col = grd()->Columns(i))
        col->SetVisible(col->DataField().compare(QStringLiteral("DisplayField"), Qt::CaseInsensitive) == 0);
  });
}

void frmSimpleList1::open(const QString& sql) {
  sql_ = sql;
  modStdDataCtl::Std_Data_Assign_Sql(dat(), sql, {}, QStringLiteral("ValueField"));
  // The box takes no more than the column holds.
  int length = 0;
  // Errors are swallowed here: with no row set, or a DisplayField that is not text, length stays 0
  // and the box takes 32767. A text column of size 50 gives a limit of 50.
  ResumeNext([&] {
    const auto rs = dat()->Recordset();
    if (rs && rs->Fields(QStringLiteral("DisplayField")).Type() == Jet::dbText)
      length = rs->Fields(QStringLiteral("DisplayField")).Size();
  });
  txt()->setMaxLength(length > 0 ? length : 32767);
  browse();
}

void frmSimpleList1::DisplayTavmir3List(int n) {
  // Asked for again while a row is being edited: the window comes forward with what was typed.
  if (editing_ && n == list_ && list()) {
    modFormUtil::GotoForm(this);
    return;
  }
  setListNumber(n);
  const List1* l = list();
  // A number with no List1 only clears the icon and returns: no rows are loaded and the window is
  // not brought forward.
  if (!l) {
    setIcon(0);
    return;
  }
  setHelpId(l->helpId);
  setIcon(l->icon);
  // The Tag gets the text key while the text gets the plain caption; TranslateForm runs only after
  // all of them are set.
  setProperty("Tag", TextKey(l->captionKey, l->caption));
  setWindowTitle(QString::fromUtf8(l->caption));
  lbl()->setProperty("Tag", TextKey(l->labelKey, l->label));
  lbl()->setText(QString::fromUtf8(l->label));
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  open(ListSql(*l));
  modFormUtil::GotoForm(this);
}

void frmSimpleList1::DisplayList(int SS, const QVariant&, const QVariant&) {
  setListNumber(0);
  setHelpId(36);
  // StdKindCaption with 2 gives the key of the list's caption, with 1 the key of a single item's.
  ResumeNext([&] { dct_->setContext(NvtLib::kindNames().RecordKindName(SS)); });
  const QString listKey = modStdSql::StdKindCaption(SS, 2);
  const QString itemKey = modStdSql::StdKindCaption(SS, 1);
  setProperty("Tag", listKey);
  setWindowTitle(modTranslateUtil::GetText(listKey, QString()));
  lbl()->setProperty("Tag", itemKey);
  lbl()->setText(modTranslateUtil::GetText(itemKey, QString()));
  open(modStdSql::StdRecordSql(SS, 2));
  modFormUtil::GotoForm(this);
}

void frmSimpleList1::DisplayRS(const std::shared_ptr<Jet::Recordset>& rs, const QString& listTitle,
                               const QString& itemTitle) {
  // Clearing sql_ makes reload do nothing for these rows, and the window is not brought forward
  // here.
  setListNumber(0);
  sql_.clear();
  dct_->setContext(QString());
  setProperty("Tag", QString());
  lbl()->setProperty("Tag", QString());
  setWindowTitle(listTitle);
  lbl()->setText(itemTitle);
  ResumeNext([&] { modDBUtil::BindDataControl(dat(), rs); });
  browse();
}

int frmSimpleList1::inUseCount(bool) {
  const List1* l = list();
  if (!l) return 0;
  const Vb::Variant value = l->use == Use::Text ? Vb::Variant(txt()->text()) : RecordID();
  // The text as stored, not as it may have been typed over.
  Vb::Variant stored = value;
  // For text lists the count looks for the DisplayField value of the current row; if reading it
  // fails, the typed text is used instead.
  if (l->use == Use::Text)
    ResumeNext([&] { stored = Vb::Variant(dat()->Recordset()->Fields(QStringLiteral("DisplayField")).Value()); });
  return InUseCount(InUseSql(l->use, l->useTable, l->useField, stored));
}

QString frmSimpleList1::check(QLineEdit*& focus) {
  focus = txt();
  const QString text = txt()->text().trimmed();
  const List1* l = list();
  // Empty text gives the list's empty-text key; with no such key, as in list mode, there is a beep
  // and "-", a non-empty result.
  if (text.isEmpty()) {
    if (l && l->textEmptyKey) return QString::fromUtf8(l->textEmptyKey);
    Desktop::Dialogs().beep();
    return QStringLiteral("-");
  }
  // The row's own RecordID is excluded, so saving a row with its unchanged text does not count as
  // a duplicate.
  if (l && l->textExistsKey && CountSameText(l->table, l->keyColumn, l->textColumn, text, RecordID()) > 0)
    return QString::fromUtf8(l->textExistsKey);
  return QString();
}

void frmSimpleList1::reload() {
  // Rows from DisplayRS leave sql_ empty and are not reloaded.
  if (!sql_.isEmpty()) modStdDataCtl::Std_Data_Assign_Sql(dat(), sql_, {}, QStringLiteral("ValueField"));
}

void frmSimpleList1::afterChange() {
  ResumeNext([this] { dct_->Announce(); });
  const List1* l = list();
  if (!l) return;
  // Only lists that describe contacts or customers announce their code change; every list
  // announces to dct_.
  if (l->describes == Describes::Contacts) Changes::Announce(Changes::Record::ContactCodes);
  if (l->describes == Describes::Customers) Changes::Announce(Changes::Record::CustomerCodes);
}
