#pragma once
// The project card: one sales project of a customer, new or stored. The card's
// boxes are not bound; it reads the project's row when it opens and writes it on
// OK. A new project is stored only by OK, so a card closed any other way leaves
// nothing behind. The status and the product are stored by the keys their list
// entries hold. After a save or a delete the customer card's projects page and
// the project list read their rows again.
#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class fprojekt;
}
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class nvtBasicCombo;
class nvtContactCombo;
class nvtCustomerCombo;
class nvtDateEntry;
class nvtUserCombo;

class fprojekt : public QWidget {
  Q_OBJECT
 public:
  explicit fprojekt(QWidget* parent = nullptr);
  ~fprojekt() override;

  // Opens the card on the customer's project (FromKontaktForm: the caller is the customer card).
  Q_INVOKABLE void Display(int Customer, bool FromKontaktForm, int ProjectNo);
  // Opens the card on a new project of the customer.
  Q_INVOKABLE void DisplayAddNew(int Customer);
  // Reads the products again, keeping the chosen one.
  Q_INVOKABLE void ReCalc();

  // The card's checks; the first that fails is shown and its box focused.
  bool ValidateProject();
  // The buttons.
  bool Ok();
  void Delete();
  void Cancel();

  int Customer() const { return customer_; }
  // The shown project's number; 0 for a new one.
  int ProjectNo() const { return projectNo_; }
  bool FromCustomerCard() const { return fromCard_; }

  QLineEdit* NameBox() const;
  nvtContactCombo* ContactBox() const;
  nvtCustomerCombo* PassedToBox() const;
  nvtUserCombo* SalespersonBox() const;
  nvtBasicCombo* ProductBox() const;
  nvtBasicCombo* StatusBox() const;
  nvtDateEntry* StartBox() const;
  nvtDateEntry* DecisionBox() const;
  QLineEdit* AmountBox() const;
  QLineEdit* ProbabilityBox() const;
  QLineEdit* ResourceBox() const;
  QPlainTextEdit* DescriptionBox() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void setCustomer(int customer);
  void clearBoxes();
  void loadProject();
  void store();
  // Announces the project stored or deleted, for the customer card and the project list.
  void announce();
  void focusBox(QWidget* box);

  std::unique_ptr<Ui::fprojekt> ui;
  int customer_ = 0;
  int projectNo_ = 0;
  bool fromCard_ = false;
  bool loaded_ = false;
};
