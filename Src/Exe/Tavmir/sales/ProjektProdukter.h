#pragma once
// The products that sales projects are about (Admin, System Data, Projects,
// Products): a list of the products and four boxes to add or change one. A
// product is deleted without a question once no project uses it. When the
// window closes, an open project card reads the products again.
#include <QWidget>
#include <memory>

namespace Ui {
class ProjektProdukter;
}
namespace Controls {
class DataControl;
}
class QLineEdit;
class QPlainTextEdit;
class nvtRecordGrid;

class ProjektProdukter : public QWidget {
  Q_OBJECT
 public:
  explicit ProjektProdukter(QWidget* parent = nullptr);
  ~ProjektProdukter() override;

  // Reads the list again, keeping the current product.
  void LoadProjectProducts();

  // The grid's click: the current product into the boxes.
  void GridClick();
  // The buttons.
  void New();
  void Ok();
  void Delete();
  void Cancel();

  bool Editing() const { return editing_; }
  Controls::DataControl* Data() const;
  nvtRecordGrid* Grid() const;
  QLineEdit* ShortNameBox() const;
  QLineEdit* NumberBox() const;
  QLineEdit* PriceBox() const;
  QPlainTextEdit* DescriptionBox() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void loadProducts(const QVariant& current);
  void clearBoxes(bool enable);
  void store();
  void columnSetUp();

  std::unique_ptr<Ui::ProjektProdukter> ui;
  bool editing_ = false;
};
