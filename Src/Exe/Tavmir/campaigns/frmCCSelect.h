#pragma once
// A selection of customers and contacts by their code lists, for a list, a
// report, letters or a campaign. Only the developer's test window opens it; its
// OK and Cancel do nothing yet.
#include <QWidget>
#include <memory>

namespace Ui {
class frmCCSelect;
}

class frmCCSelect : public QWidget {
  Q_OBJECT
 public:
  explicit frmCCSelect(QWidget* parent = nullptr);
  ~frmCCSelect() override;
  Ui::frmCCSelect* form() const { return ui.get(); }

 private:
  std::unique_ptr<Ui::frmCCSelect> ui;
};
