#pragma once
// The offer editor's tab "Lines": the grid of the offer's item lines, the search for an
// item by its number, the line arithmetic, the note of a line and the totals (converted
// into the totals currency from 6.3).
#include "OfferLines.h"
#include "OfferPage.h"

#include <QObject>
#include <vector>

namespace Ui {
class Tilbud;
}

class QLineEdit;
class QWidget;
class frmDrp;
class nvtBasicCombo;
class nvtGridColumn;

class OfferLinesPage : public QObject {
  Q_OBJECT

 public:
  OfferLinesPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui);

  // Reads the lines of the offer shown into the grid.
  void LoadLines();
  // The totals currency's list, on the user's currency (from 6.3; hidden before).
  void SetUpTotalsCurrency();
  // Enter where the focus is, when it belongs to the grid: on the item number it searches
  // the item. False when the focus is not in the grid.
  bool TakeEnter(QWidget* focus);
  // A line being typed is stored, as when the user leaves the grid; false when it cannot be.
  bool StoreTypedLine();

  // The item chosen in the item look-up (opened with the pattern) fills the current line.
  void ItemLookupReturn(const QString& item_no, const QString& filter_text);
  // Fills the current line from the item the item look-up set stands on.
  void UpdateOfferLines();
  // The item number typed into the current line: no item says so, one fills the
  // line, more open the item look-up.
  void DoGridItemSearch();
  // Recomputes the current line's amounts.
  void CalcOfferLine();
  // The totals, converted into the totals currency (from 6.3), into their boxes.
  void SumOfferlinesCurrency();
  // The lines' plain sums.
  OfferLines::Totals SumOfferlines();

 private:
  void keyPress(int column, int& key);
  void beforeColUpdate(int column, const QVariant& old, QVariant& value, bool& cancel);
  void afterColUpdate(int column, const QVariant& old);
  void beforeUpdate();
  void editLineNote();
  // The lines' figures as the grid shows them.
  std::vector<OfferLines::LineFigures> lineFigures() const;
  // The current line's cell of the column named (nothing when there is none).
  nvtGridColumn* lineColumn(const QString& name) const;
  void setLineCell(const QString& name, const QVariant& value);

  OfferPageHost& host_;
  QWidget* form_;  // the offer editor
  nvtRecordGrid* grid_;
  Controls::DataControl* lines_;
  Controls::DataControl* items_;
  nvtBasicCombo* totalsCurrency_;
  QLineEdit* total_;
  QLineEdit* weighted_;
  QLineEdit* margin_;
  frmDrp* currencyDrop_ = nullptr;  // the currencies of the lines' currency column (from 6.3)
  bool lineWidthsApplied_ = false;  // the line grid's currency list and saved widths come once
};
