#pragma once
// What the campaign area's cards share: a record on page 0 of a tab over one data
// control, and pages that are lists read again from a 300 ms timer when they are
// shown after a change. The timer also sets the record's OK and Delete buttons and,
// after Cancel, unloads the card. OK, Cancel, Delete and List tell the card's list
// window; a click in a list page's grid opens its row (the right button exports).
#include "RecordForm.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class QPushButton;
class QTimer;
class nvtGridColumn;
class nvtRecordGrid;

namespace Controls {
class DataControl;
}
namespace Jet {
class Recordset;
}

class CampCard : public QWidget, public StdRecordForm {
  Q_OBJECT
 public:
  ~CampCard() override;

  bool Dirty(int Index) const override;
  void SetDirty(int Index, bool value) override;

  // A list page's data control and grid (null for the record's pages).
  Controls::DataControl* pageData(int page) const;
  nvtRecordGrid* grd(int page) const;
  QTimer* tim() const { return tim_; }

  // Sets the record's buttons; reads the shown page when it waits for its reload
  // (or unloads the card when Cancel asked for it).
  void TimerFired();
  // A mouse button released at a point of the grid of `page` (grid coordinates).
  virtual void GridMouseUp(int page, int button, int x, int y) = 0;

 protected:
  // A card of `pages` pages, each waiting for its first reading.
  CampCard(QWidget* parent, int pages);

  // The page timer, made where the card sets up its controls; the buttons it sets:
  // OK while the row is edited, Delete on a stored row.
  void makeTimer(QPushButton* ok, QPushButton* remove);
  // Page `page` is the list `list` shown in `grid`.
  void setListPage(int page, Controls::DataControl* list, nvtRecordGrid* grid);
  // From the card's destructor: the timer ends and the grids of pages first..last
  // let go of their data.
  void releasePages(int first, int last);
  // The grids of the list pages first..last on their data (only the grid of
  // `editablePage` editable), their columns set up by columnSetUp, a header click sorting.
  void setUpListGrids(int first, int last, int editablePage);
  // A list page's columns, when its grid asks.
  virtual void columnSetUp(int) {}
  // The page read again in the order of the clicked column (when its grid sorts by it).
  void sortPage(int page, int colIndex);

  QWidget* formWidget() override { return this; }
  virtual int currentPage() const = 0;
  virtual void reload(int page) = 0;
  virtual void refreshCaption() = 0;
  // A page waits for its reload, or no longer: its grid is disabled meanwhile.
  virtual void pageWaits(int page, bool waiting);
  // OK is enabled also while this is true.
  virtual bool okPending() const { return false; }
  // The card's other buttons, after OK and Delete (set may be null; mode its edit mode).
  virtual void updateMoreButtons(Jet::Recordset* set, int mode);
  // The status line, after the timer.
  virtual void updateStatus() {}

  void markAll();
  void restart();

  // Every page waits again; the caption follows the row.
  void afterDisplaySet() override;
  // A new row gets `value` in `field`, or the current user when value is blank.
  void presetOwner(const QString& field, const Vb::Variant& value, const QString& where);
  // Stores the row (refused with the text of `refusalKey` when given), then tells the
  // window `listForm`, when loaded, which row changed (read after storing).
  bool storeRow(const QString& listForm, const std::function<Vb::Variant()>& changed, const QString& refusalKey = {});
  // Drops the row's changes and hides the card, which the timer then unloads.
  void cancelAndUnload();
  // "Delete?" answered Yes.
  bool confirmDelete();
  // After the row was deleted: tells `listForm` and reads every page again.
  void afterDelete(const QString& listForm, const Vb::Variant& changed);
  // Opens `listForm` on the owner in `ownerField` of the shown row.
  void showList(const QString& listForm, const QString& ownerField, int SS, const Vb::Variant& shown);
  // A click in the grid of `page`: the right button exports the list, the left one on
  // a row gives `open` the row's set and the clicked column.
  void gridMouseUp(int page, int button, int x, int y,
                   const std::function<void(const std::shared_ptr<Jet::Recordset>& set, nvtGridColumn* col)>& open);

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  std::vector<bool> dirty_;
  // Each list page's order ("[Field] ASC").
  std::vector<QString> sorts_;
  std::vector<Controls::DataControl*> data_;
  std::vector<nvtRecordGrid*> grids_;
  bool close_ = false;
  bool loaded_ = false;

 private:
  QTimer* tim_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* remove_ = nullptr;
  bool inMouseUp_ = false;
};
