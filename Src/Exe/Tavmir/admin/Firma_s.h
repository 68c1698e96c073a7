#pragma once
// The own company: the one row of table firma (name, addresses, phones,
// accounts and, from database version 6.3, the base currency). OK stores the
// edits and closes; Cancel, Escape and closing the window discard them. When
// the table is empty the window adds its row first. Only administrators open it.
#include <QWidget>
#include <memory>

class QLabel;
class QLineEdit;
class nvtBasicCombo;

namespace Ui {
class Firma_s;
}
namespace Controls {
class DataControl;
}

class Firma_s : public QWidget {
  Q_OBJECT
 public:
  explicit Firma_s(QWidget* parent = nullptr);
  ~Firma_s() override;

  // Text1 .. Text11.
  QLineEdit* Text(int n) const;
  nvtBasicCombo* Currencies() const;
  QLabel* RateLabel() const;
  Controls::DataControl* firma() const;

  void OkClick();
  void CancelClick();
  void HelpClick();
  // The currency chosen: its rate beside it, and on a user's choice the reminder that it must be 100.
  void CurrencyChange(bool userChange);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  std::unique_ptr<Ui::Firma_s> ui;
  bool closing_ = false;
};
