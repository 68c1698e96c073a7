/*
 * A check-box list control whose state is the list of chosen keys. SetValue parses the value text
 * into that list and showChoices mirrors it onto the check boxes; a user's click comes back
 * through itemToggled, which updates the list and reports the change. loadList rebuilds the items
 * from the list query and applies the current choices again, so choices survive a new query. The
 * filling_ flag is raised around every programmatic change to the items, so that itemChanged
 * signals caused by the control itself are not taken as user clicks.
 */
#include "nvtEList.h"

#include <QListWidget>
#include <QVBoxLayout>

using Controls::MultiValueSeparator;

nvtEList::nvtEList(QWidget* parent) : NvtControl(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("list"));
  layout->addWidget(list_);
  // Focus given to the control is passed on to the inner list, so the keyboard reaches the check
  // boxes.
  setFocusProxy(list_);
  setFocusPolicy(Qt::StrongFocus);
  connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { itemToggled(item); });
}

QVariant nvtEList::Value() const {
  if (chosen_.isEmpty()) return QVariant();
  QString text;
  // Every key gets a separator after it, the last one too: chosen ["A","B"] gives "A", separator,
  // "B", separator.
  for (const QString& key : chosen_) text += key + MultiValueSeparator;
  return text;
}

void nvtEList::SetValue(const QVariant& value) {
  QStringList keys;
  // SkipEmptyParts drops the empty piece after a trailing separator, and any doubled separators,
  // so no empty key is ever chosen.
  for (const QString& part : Controls::valueText(value).split(MultiValueSeparator, Qt::SkipEmptyParts)) keys << part;
  // The comparison is case- and order-sensitive, and an equal value raises no change.
  if (keys == chosen_) return;
  chosen_ = keys;
  showChoices();
  changed(false);
}

QString nvtEList::DisplayText() const {
  QStringList texts;
  for (const QString& key : chosen_) {
    QString text = key;
    // If several rows match, the last one gives the text; a key found in no row is shown as the
    // key itself.
    for (const Controls::ListRow& row : rows_.rows)
      if (Controls::sameValue(row.value, key)) text = row.display;
    texts << text;
  }
  return texts.join(QStringLiteral(", "));
}

void nvtEList::SetLocked(bool locked) {
  NvtControl::SetLocked(locked);
  // Changing an item's flags emits itemChanged; filling_ keeps itemToggled from treating that as a
  // click.
  filling_ = true;
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    item->setFlags(locked ? (item->flags() & ~Qt::ItemIsUserCheckable) : (item->flags() | Qt::ItemIsUserCheckable));
  }
  filling_ = false;
}

void nvtEList::setListsql(const QString& sql) {
  listSql_ = sql;
  loadList();
}

bool nvtEList::ValueInList() const {
  // With nothing chosen there is no missing key, so the result is true.
  for (const QString& key : chosen_) {
    bool found = false;
    for (const Controls::ListRow& row : rows_.rows)
      if (Controls::sameValue(row.value, key)) found = true;
    if (!found) return false;
  }
  return true;
}

void nvtEList::loadList() {
  // Without a database, or when the query fails, the list stays empty; ListChanged is still
  // emitted.
  rows_ = {};
  if (Controls::controlDatabase()) {
    try {
      rows_ = Controls::runListQuery(listSql_);
    } catch (const std::exception& e) {
      Controls::reportError(QStringLiteral("nvtEList.listsql '%1'").arg(listSql_), e, this);
    }
  }
  filling_ = true;
  list_->clear();
  for (const Controls::ListRow& row : rows_.rows) {
    auto* item = new QListWidgetItem(row.display, list_);
    // The key is kept as text in UserRole, and showChoices and itemToggled match against it.
    item->setData(Qt::UserRole, Controls::valueText(row.value));
    item->setFlags(Locked() ? (item->flags() & ~Qt::ItemIsUserCheckable) : (item->flags() | Qt::ItemIsUserCheckable));
    item->setCheckState(Qt::Unchecked);
  }
  filling_ = false;
  showChoices();
  emit ListChanged();
}

void nvtEList::showChoices() {
  filling_ = true;
  for (int i = 0; i < list_->count(); ++i) {
    QListWidgetItem* item = list_->item(i);
    const QString key = item->data(Qt::UserRole).toString();
    bool on = false;
    for (const QString& chosen : chosen_)
      if (chosen.compare(key, Qt::CaseInsensitive) == 0) on = true;
    item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  }
  filling_ = false;
}

void nvtEList::itemToggled(QListWidgetItem* item) {
  // filling_ marks changes made by the control itself; only real clicks pass.
  if (filling_ || !item) return;
  const QString key = item->data(Qt::UserRole).toString();
  const bool on = item->checkState() == Qt::Checked;
  int at = -1;
  for (int i = 0; i < chosen_.size(); ++i)
    if (chosen_[i].compare(key, Qt::CaseInsensitive) == 0) at = i;
  // The box already agrees with the list (checked and present, or unchecked and absent), so
  // nothing changes.
  if (on == (at >= 0)) return;
  if (on)
    chosen_ << key;
  else
    chosen_.removeAt(at);
  changed(true);
}
