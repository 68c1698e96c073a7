#pragma once
// The bound fields of the library: text boxes, date and time entries, the
// check box, memo and notes fields, the invisible value, the user filter and
// the criteria field chooser. Texts are Null when empty.
#include "DropHooks.h"
#include "NvtControl.h"

#include <QDate>
#include <QTime>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class nvtUserCombo;

// A one-line text box, optionally with a button ("..." when buttonstyle is 1)
// that raises ButtonClick. KeyPress is raised for every typed character; the
// handler may change the character or drop it (KeyAscii = 0).
class nvtTextBox : public Controls::NvtControl {
  Q_OBJECT
  Q_PROPERTY(int buttonstyle READ buttonstyle WRITE setButtonstyle)
  Q_PROPERTY(int buttonbehaviour READ buttonbehaviour WRITE setButtonbehaviour)
  Q_PROPERTY(int MaxLength READ MaxLength WRITE SetMaxLength)
  Q_PROPERTY(QString Text READ Text WRITE SetText)

 public:
  explicit nvtTextBox(QWidget* parent = nullptr);
  QVariant Value() const override;
  void SetValue(const QVariant& value) override;
  QString DisplayText() const override { return Text(); }
  void SetLocked(bool locked) override;
  QString Text() const;
  void SetText(const QString& text);
  int buttonstyle() const { return buttonStyle_; }
  void setButtonstyle(int style);
  int buttonbehaviour() const { return buttonBehaviour_; }
  void setButtonbehaviour(int behaviour) { buttonBehaviour_ = behaviour; }
  int MaxLength() const;
  void SetMaxLength(int length);
  QLineEdit* editor() const { return edit_; }

 signals:
  void ButtonClick();
  void KeyPress(int& KeyAscii);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* edit_ = nullptr;
  QToolButton* button_ = nullptr;
  int buttonStyle_ = 0;
  int buttonBehaviour_ = 0;
  bool setting_ = false;
};

// A name field: a text box without a button.
class nvtNameField : public nvtTextBox {
  Q_OBJECT
 public:
  explicit nvtNameField(QWidget* parent = nullptr) : nvtTextBox(parent) {}
};

// Typed text that is confirmed when the user leaves the field or presses Enter.
namespace Controls {
class TypedEntry : public NvtControl, public DropOwner {
  Q_OBJECT
 public:
  explicit TypedEntry(QWidget* parent = nullptr);
  ~TypedEntry() override;
  QString DisplayText() const override;
  void SetLocked(bool locked) override;
  QLineEdit* editor() const { return edit_; }
  void commitPending() override { commitTyped(); }
  QWidget* dropWidget() override { return this; }
  // The text last typed was no value of the field: it was put back (with a beep)
  // and the value stayed. Cleared when the user types again or a value is set.
  bool Refused() const { return refused_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Reads the typed text; nothing when it is not a value of the field.
  virtual std::optional<QVariant> parse(const QString& text) const = 0;
  virtual QString format(const QVariant& value) const = 0;
  virtual void DropDown() {}
  void showValue(const QVariant& value, bool byUser);
  void commitTyped();
  QVariant value_;
  QLineEdit* edit_ = nullptr;
  QToolButton* button_ = nullptr;

 private:
  void editingFinished();
  bool typed_ = false;
  bool refused_ = false;
  bool windowDeactivated_ = false;
};
}  // namespace Controls

// A date, typed as dd-MM-yyyy (also d-M-yy, d.M.yyyy, d/M/yyyy, ddMMyy,
// ddMMyyyy, yyyy-MM-dd); the calendar drops down from its button, Alt+Down or F4.
class nvtDateEntry : public Controls::TypedEntry {
  Q_OBJECT
 public:
  explicit nvtDateEntry(QWidget* parent = nullptr);
  // A QDate, or Null.
  QVariant Value() const override { return value_; }
  void SetValue(const QVariant& value) override;
  void takeDropValue(const QVariant& value) override;
  void DropDown() override;
  static std::optional<QDate> parseDate(const QString& text);

 protected:
  std::optional<QVariant> parse(const QString& text) const override;
  QString format(const QVariant& value) const override;
};

// A time of day, typed as HH:mm (also H.mm, HHmm, H).
class nvtTimeEntry : public Controls::TypedEntry {
  Q_OBJECT
 public:
  explicit nvtTimeEntry(QWidget* parent = nullptr);
  // A QTime, or Null.
  QVariant Value() const override { return value_; }
  void SetValue(const QVariant& value) override;
  void takeDropValue(const QVariant&) override {}
  static std::optional<QTime> parseTime(const QString& text);

 protected:
  std::optional<QVariant> parse(const QString& text) const override;
  QString format(const QVariant& value) const override;
};

// A check box; a Null value shows unchecked and stays Null until the user clicks.
class nvtBoolField : public Controls::NvtControl {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
 public:
  explicit nvtBoolField(QWidget* parent = nullptr);
  QVariant Value() const override;
  void SetValue(const QVariant& value) override;
  void SetLocked(bool locked) override;
  QString Caption() const;
  void SetCaption(const QString& caption);
  QCheckBox* box() const { return box_; }

 private:
  QCheckBox* box_ = nullptr;
  bool null_ = true;
  bool setting_ = false;
};

// A multi-line text. Stored texts keep CR LF line ends. The control uses Enter itself.
class nvtMemoField : public Controls::NvtControl {
  Q_OBJECT
 public:
  explicit nvtMemoField(QWidget* parent = nullptr);
  QVariant Value() const override;
  void SetValue(const QVariant& value) override;
  void SetLocked(bool locked) override;
  QPlainTextEdit* editor() const { return edit_; }

 protected:
  QPlainTextEdit* edit_ = nullptr;

 private:
  bool setting_ = false;
};

// A notes field: a memo whose larger editor drops down (Alt+Down, F4 or its
// button); DropKey names the place where that editor keeps its size.
class nvtNotes : public nvtMemoField, public Controls::DropOwner {
  Q_OBJECT
  Q_PROPERTY(QString DropKey READ DropKey WRITE SetDropKey)
 public:
  explicit nvtNotes(QWidget* parent = nullptr);
  QString DropKey() const { return dropKey_; }
  void SetDropKey(const QString& key) { dropKey_ = key; }
  void DropDown();
  QWidget* dropWidget() override { return this; }
  void takeDropValue(const QVariant& value) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QToolButton* button_ = nullptr;
  QString dropKey_;
};

// An invisible bound value.
class nvtDBValue : public Controls::NvtControl {
  Q_OBJECT
 public:
  explicit nvtDBValue(QWidget* parent = nullptr);
  QVariant Value() const override { return value_; }
  void SetValue(const QVariant& value) override;

 private:
  QVariant value_;
};

// A user filter: a box that switches the filter on (FilterOn) and the user it
// names (Value, a user number or Null).
class nvtUserFilter : public Controls::NvtControl {
  Q_OBJECT
  Q_PROPERTY(bool FilterOn READ FilterOn WRITE SetFilterOn)
 public:
  explicit nvtUserFilter(QWidget* parent = nullptr);
  QVariant Value() const override;
  void SetValue(const QVariant& value) override;
  QString DisplayText() const override;
  void SetLocked(bool locked) override;
  bool FilterOn() const;
  void SetFilterOn(bool on);
  nvtUserCombo* users() const { return users_; }
  QCheckBox* box() const { return box_; }

 private:
  QCheckBox* box_ = nullptr;
  nvtUserCombo* users_ = nullptr;
  bool setting_ = false;
};

// The criteria field chooser: offers columns of the customer and contact
// tables; after a choice it tells the chosen column's name (Fld, also its
// Value), table (Tbl), caption, value-type code and maximum input length.
class nvtCritSelect : public Controls::NvtControl {
  Q_OBJECT
  Q_PROPERTY(QString Tbl READ Tbl WRITE SetTbl)
  Q_PROPERTY(QString Fld READ Fld WRITE SetFld)
  Q_PROPERTY(QVariant Combination READ Combination WRITE SetCombination)
 public:
  explicit nvtCritSelect(QWidget* parent = nullptr);
  void AddField(const QString& table, const QString& field, const QString& caption, int typeCode, int maxLength);
  void ClearFields();
  QVariant Value() const override;
  void SetValue(const QVariant& value) override;
  QString DisplayText() const override { return FieldCaption(); }
  void SetLocked(bool locked) override;
  QString Tbl() const;
  void SetTbl(const QString& table);
  QString Fld() const;
  void SetFld(const QString& field);
  QVariant Combination() const { return combination_; }
  void SetCombination(const QVariant& combination) { combination_ = combination; }
  QString FieldCaption() const;
  int FieldType() const;
  int FieldLength() const;
  QComboBox* chooser() const { return box_; }

 private:
  struct Entry {
    QString table, field, caption;
    int type = 8;
    int length = 0;
  };
  int current() const;
  void choose(int index, bool byUser);
  QComboBox* box_ = nullptr;
  std::vector<Entry> entries_;
  QString table_;
  QString field_;
  QVariant combination_;
  bool setting_ = false;
};
