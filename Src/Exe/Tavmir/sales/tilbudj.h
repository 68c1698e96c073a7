#pragma once
// The offer journal: the offers a follow-up user follows (open, closed or all),
// or the offers of a search, in a grid with their number and their total and
// weighted amounts (on "Opdatér", in the chosen currency) under it. A click
// opens the offer, its customer or its contact person.
#include "OfferJournal.h"

#include <QWidget>
#include <memory>

namespace Ui {
class tilbudj;
}
namespace Controls {
class DataControl;
}
class QLineEdit;
class QRadioButton;
class QTimer;
class nvtBasicCombo;
class nvtRecordGrid;
class nvtUserCombo;

class tilbudj : public QWidget {
  Q_OBJECT
 public:
  explicit tilbudj(QWidget* parent = nullptr);
  ~tilbudj() override;

  // Opens the journal: mode 0 the journal, 1 a search's result with its three conditions.
  // followUpUser: Null or invalid the logged-on user, 0 every user, else that user.
  Q_INVOKABLE void Display(int mode, const QString& whereOffer, const QString& whereOfferline,
                           const QString& whereEndDate, const QString& title, const QVariant& followUpUser,
                           int offerType);
  // keep: the totals stay; calculate: only the totals are computed, the grid stays.
  void Retrieve(bool keep, bool calculate);
  void ShowJournalCaption();
  // A click on a cell of the current row, by the column's field.
  void CellClicked(const QString& field);
  void HeadClick(int column);
  // An offer type button (0 open, 1 closed, 2 all), as a click does.
  void ChooseOfferType(int type);

  int Mode() const { return mode_; }
  QString Sort() const { return sort_; }
  QString Statement() const;
  Controls::DataControl* Data() const;
  nvtRecordGrid* Grid() const;
  nvtUserCombo* UserBox() const;
  nvtBasicCombo* CurrencyBox() const;
  QLineEdit* CountBox() const;
  QLineEdit* TotalBox() const;
  QLineEdit* WeightedBox() const;
  QRadioButton* OfferTypeButton(int type) const;
  QTimer* ReloadTimer() const { return tim_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  OfferJournal::State state() const;
  void setUpColumns();
  void gridMouseUp(int button, int x, int y);
  void computeTotals();

  std::unique_ptr<Ui::tilbudj> ui;
  QTimer* tim_ = nullptr;
  int mode_ = 0;
  QString whereOffer_, whereOfferline_, whereEndDate_;
  int givenUser_ = 0;
  int offerType_ = 0;
  QString sort_ = QStringLiteral("tilbud.t_oprettelsesdato desc");
  bool loaded_ = false;
  bool clicking_ = false;
};
