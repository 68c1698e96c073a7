#pragma once
// One criterion of a saved search: a column of the customers or contact persons
// chosen in the field chooser, its values in the panel that suits the column,
// and the condition, text and values written to the criterion's row by OK. Test
// counts what the criterion alone selects. A bound that is no value of its
// column is refused and nothing is stored.
#include "CCCriteria.h"
#include "RecordForm.h"

#include <QWidget>
#include <memory>
#include <vector>

class QTimer;

namespace Ui {
class frmCCCriteria;
}
namespace Controls {
class DataControl;
}

class frmCCCriteria : public QWidget, public RecordForm {
  Q_OBJECT
 public:
  explicit frmCCCriteria(QWidget* parent = nullptr);
  ~frmCCCriteria() override;

  unsigned Members() const override { return mDisplaySet | mDisplayRecord | mDisplayAddNew | mRecordID; }
  // A new criterion of the search joined by the combination (1 Or, 2 And not,
  // 3 And), its Sequence after the search's others; False for a blank search.
  bool DisplayAddNewEx(const Vb::Variant& query, QWidget* window, int combination);
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;
  void DisplayRecord(const Vb::Variant& RecordID) override;
  // A new And criterion of the search.
  void DisplayAddNew(const Vb::Variant& ownerKey) override;
  Vb::Variant RecordID() const override;
  bool AssignSet(const std::shared_ptr<Jet::Recordset>& set);

  // The criterion's count, "Record(s) <n>", or "#<number> - <description>".
  QString Test();
  // The panel's mode (CCCriteria::Mode).
  int Mode() const { return mode_; }
  // Chooses a column of the catalogue, as a pick in the chooser does.
  bool ChooseField(const QString& table, const QString& field);
  CCCriteria::Input PanelInput() const;

  Ui::frmCCCriteria* form() const { return ui.get(); }
  Controls::DataControl* dat() const;

  void AdaptView();
  void OkClick();
  void TestClick();
  void DeleteClick();
  void CancelClick();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  const CCCriteria::Column* column() const;
  void showRow();
  void rangeLeft(bool lower);
  QVariant field(const char* name) const;
  void notifySearch();
  // The search the criterion belongs to comes to the front again.
  void backToSearch();

  std::unique_ptr<Ui::frmCCCriteria> ui;
  std::vector<CCCriteria::Column> catalogue_;
  QTimer* adapt_ = nullptr;
  int mode_ = CCCriteria::NoPanel;
  bool showing_ = false;
  bool inRange_ = false;
};
