#pragma once
// The value drop-down of the own fields of the customer and the contact
// editor: while an own-field box is being edited, one drop-down lies over it
// and offers the values the other rows of the table hold in that field. What
// the user picks or types in the drop-down goes into the covered box (and so
// into the row); a busy flag keeps the two copies from feeding each other.
#include <QObject>
#include <QString>

class nvtBasicCombo;
class nvtTextBox;
class QWidget;

class OwnFieldDropDown : public QObject {
  Q_OBJECT
 public:
  // The drop-down is made as a hidden child of the form; table holds the own fields.
  OwnFieldDropDown(QWidget* form, QString table);

  // Covers the box with the drop-down, filled with the values the table holds in
  // the box's field; the box covered before is shown again.
  void Cover(nvtTextBox* box);
  // Shows the covered box again and hides the drop-down.
  void Uncover();

  nvtBasicCombo* Combo() const { return combo_; }
  nvtTextBox* Covered() const { return covered_; }
  // True while a copy between the drop-down and the box runs.
  bool Busy() const { return busy_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void copyToBox(const QString& text);

  QString table_;
  nvtBasicCombo* combo_ = nullptr;
  nvtTextBox* covered_ = nullptr;
  bool busy_ = false;
};
