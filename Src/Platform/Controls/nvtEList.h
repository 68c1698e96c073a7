#pragma once
// The multi-choice list: the rows of `listsql` with a check box each. Its
// Value is the chosen keys as one text, each key followed by the separator
// U+00CA ("Alfa\u00CABeta\u00CA"); Null when nothing is chosen. A value is
// read in the same form (a last key without its separator is taken too);
// keys that the list does not hold are kept, in their place, and make
// ValueInList False. Choices the user adds go to the end, so a value read and
// written back unchanged keeps its order.
#include "ControlServices.h"
#include "NvtControl.h"

#include <QStringList>

class QListWidget;
class QListWidgetItem;

class nvtEList : public Controls::NvtControl {
  Q_OBJECT
  Q_PROPERTY(QString listsql READ listsql WRITE setListsql)
  Q_PROPERTY(QString lookupsql READ lookupsql WRITE setLookupsql)
  Q_PROPERTY(bool allownull READ allownull WRITE setAllownull)
  Q_PROPERTY(bool ValueInList READ ValueInList)

 public:
  explicit nvtEList(QWidget* parent = nullptr);

  QVariant Value() const override;
  void SetValue(const QVariant& value) override;
  // The chosen rows' display texts, joined by ", ".
  QString DisplayText() const override;
  void SetLocked(bool locked) override;

  QString listsql() const { return listSql_; }
  void setListsql(const QString& sql);
  QString lookupsql() const { return lookupSql_; }
  void setLookupsql(const QString& sql) { lookupSql_ = sql; }
  bool allownull() const { return allowNull_; }
  void setAllownull(bool allow) { allowNull_ = allow; }
  // False when a chosen key is not among the list's rows.
  bool ValueInList() const;

  // The chosen keys, in the value's order.
  QStringList Chosen() const { return chosen_; }
  QListWidget* list() const { return list_; }

 signals:
  void ListChanged();

 private:
  void loadList();
  void showChoices();
  void itemToggled(QListWidgetItem* item);

  QListWidget* list_ = nullptr;
  QString listSql_;
  QString lookupSql_;
  bool allowNull_ = true;
  QStringList chosen_;
  Controls::ListResult rows_;
  bool filling_ = false;
};
