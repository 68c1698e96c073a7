#pragma once
// The value combo and the pickers of customers, contact persons and users.
//
// A combo's Value is the key of the chosen row (Null when none); it shows the
// row's display text. Two queries drive it: `listsql`, the rows it offers
// (columns ValueField, DisplayField and optionally DisplayField2), and
// `lookupsql`, the one row of a value, in which the parameter `prm` stands for
// the value. Assigning either query, even the same text again, reads it anew.
// Without `lookupsql` the display text comes from the list.
//
// Typed text is matched when the user leaves the field or presses Enter:
// against the list's display texts in the value combo, through a search
// query in the pickers, where the typed text (with "*" appended) is the
// value of the parameter `prm` — typed text is never pasted into SQL.
// A value combo restores its text when nothing matches; a picker raises
// InvalidEntry(Text, Cancel) and, unless the handler cancels, empties itself.
//
// Alt+Down, Alt+Up and F4 drop the list down through the combo drop-down
// window (DropHooks.h); the window hands the chosen value back.
#include "ControlServices.h"
#include "DropHooks.h"
#include "NvtControl.h"

#include <QVariantHash>
#include <optional>

class QLineEdit;
class QToolButton;

class nvtBasicCombo : public Controls::NvtControl, public Controls::DropOwner, public Controls::DropListSource {
  Q_OBJECT
  Q_PROPERTY(QString listsql READ listsql WRITE setListsql)
  Q_PROPERTY(QString lookupsql READ lookupsql WRITE setLookupsql)
  Q_PROPERTY(bool allownull READ allownull WRITE setAllownull)
  Q_PROPERTY(bool ValueInList READ ValueInList)

 public:
  explicit nvtBasicCombo(QWidget* parent = nullptr);
  ~nvtBasicCombo() override;

  QVariant Value() const override { return value_; }
  void SetValue(const QVariant& value) override;
  QString DisplayText() const override { return display_; }
  void SetLocked(bool locked) override;

  QString listsql() const { return listSql_; }
  void setListsql(const QString& sql);
  QString lookupsql() const { return lookupSql_; }
  void setLookupsql(const QString& sql);
  bool allownull() const { return allowNull_; }
  void setAllownull(bool allow) { allowNull_ = allow; }
  // False when the value is not among the list's rows (Null counts as listed when allowed).
  virtual bool ValueInList();

  // Drops the list down; closes it when it is down.
  void DropDown();
  bool IsDropped() const { return dropped_; }
  QLineEdit* editor() const { return edit_; }

  // Controls::DropListSource
  const std::vector<Controls::ListRow>& listRows() override;
  int listColumnCount() override;
  // Controls::DropOwner
  QWidget* dropWidget() override { return this; }
  void takeDropValue(const QVariant& value) override;
  void dropClosed() override;
  // Controls::BoundControl
  void commitPending() override;

 signals:
  void ListChanged();

 protected:
  // The values of the queries' parameters other than prm.
  virtual QVariantHash queryParameters() const { return {}; }
  // The row a typed text chooses: the list's row whose display text is the
  // text, else the first whose display text begins with it.
  virtual std::optional<Controls::ListRow> findTyped(const QString& text);
  // A typed text that chooses no row.
  virtual void invalidEntry(const QString& text);
  // The list is read again each time it drops down.
  virtual bool rereadOnDrop() const { return false; }
  // The display text of a value; found tells whether a row was found.
  QString lookupDisplay(const QVariant& value, bool& found);
  void setChosen(const QVariant& value, bool byUser, const std::optional<Controls::ListRow>& row = std::nullopt);
  void restoreText();
  void invalidateList();
  bool eventFilter(QObject* watched, QEvent* event) override;

  QLineEdit* edit_ = nullptr;

 private:
  void commitTyped();
  void refreshDisplay();

  QToolButton* button_ = nullptr;
  QString listSql_;
  QString lookupSql_;
  bool allowNull_ = false;
  QVariant value_;
  QString display_;
  bool typed_ = false;
  bool windowDeactivated_ = false;
  bool dropped_ = false;
  bool listLoaded_ = false;
  Controls::ListResult list_;
};

namespace Controls {

// What the three pickers share: a search query for typed text, a record
// query for Field(name), and the InvalidEntry event.
class PickerCombo : public nvtBasicCombo {
  Q_OBJECT
 public:
  explicit PickerCombo(QWidget* parent = nullptr);
  // A column of the chosen row; Null when nothing is chosen or the row is gone.
  QVariant Field(const QString& name);
  // The search query: prm holds the typed pattern.
  QString searchsql() const { return searchSql_; }
  void setSearchsql(const QString& sql) { searchSql_ = sql; }
  // The query of one whole row, prm holding the value.
  QString recordsql() const { return recordSql_; }
  void setRecordsql(const QString& sql) { recordSql_ = sql; }

 signals:
  void InvalidEntry(const QString& Text, bool& Cancel);

 protected:
  std::optional<Controls::ListRow> findTyped(const QString& text) override;
  void invalidEntry(const QString& text) override;

 private:
  QString searchSql_;
  QString recordSql_;
};

}  // namespace Controls

// Value: Firma_Nummer. The list holds the customers whose name or customer
// number begins with the shown text.
class nvtCustomerCombo : public Controls::PickerCombo {
  Q_OBJECT
 public:
  explicit nvtCustomerCombo(QWidget* parent = nullptr);
  bool ValueInList() override;

 protected:
  QVariantHash queryParameters() const override;
  bool rereadOnDrop() const override { return true; }
};

// Value: Kontakt_nummer. The list holds the contact persons of `Customer`.
class nvtContactCombo : public Controls::PickerCombo {
  Q_OBJECT
  Q_PROPERTY(QVariant Customer READ Customer WRITE SetCustomer)
 public:
  explicit nvtContactCombo(QWidget* parent = nullptr);
  QVariant Customer() const { return customer_; }
  // Reads the list anew; the value stays (callers test ValueInList).
  void SetCustomer(const QVariant& customer);

 protected:
  QVariantHash queryParameters() const override;

 private:
  QVariant customer_;
};

// Value: User_Nummer.
class nvtUserCombo : public Controls::PickerCombo {
  Q_OBJECT
 public:
  explicit nvtUserCombo(QWidget* parent = nullptr);
};
