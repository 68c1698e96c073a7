#pragma once
// The pages of the offer editor's tabs. Each page owns its tab's grid and the data control
// that feeds it, reads its rows for the offer shown when the editor asks, and answers its
// grid's clicks and buttons; the editor keeps the offer's own row and the record-form
// protocol, and tells the page in front to read again.
//
// A page asks the editor only through OfferPageHost: which offer is shown, a few of its
// header's values, and the store of the offer before something is attached to it.
#include "Variant.h"

#include <QObject>
#include <QString>
#include <memory>
#include <optional>

class nvtRecordGrid;

namespace Controls {
class DataControl;
}

namespace Jet {
class Recordset;
}

// The offer editor's tabs by their index.
namespace OfferTab {
enum : int { Lines = 0, Partners = 1, Activities = 2, History = 3, Documents = 4, Optional = 5, Status = 7 };
}

// What a page asks of the offer editor.
class OfferPageHost {
 public:
  // The offer shown, Null while one is being added.
  virtual Vb::Variant shownOffer() const = 0;
  // The key of the editor's current row (the record-form protocol's RecordID).
  virtual Vb::Variant offerRecord() const = 0;
  // A field of the editor's current row.
  virtual QVariant offerField(const QString& name) const = 0;
  virtual bool addingOffer() const = 0;
  // The customer and the follow-up user chosen in the header.
  virtual QVariant offerCustomer() const = 0;
  virtual QVariant offerFollowUpUser() const = 0;
  // The probability typed (nothing when the box is empty or holds no number).
  virtual std::optional<int> offerProbability() const = 0;
  // The title of an export of a tab's grid: the offer and the tab in front.
  virtual QString exportTitle() const = 0;
  // Checks and stores the offer; true when stored.
  virtual bool storeOffer() = 0;
  // Called with the tab and its statement each time a tab's grid is read.
  virtual void tabRead(int tab, const QString& sql) = 0;

 protected:
  ~OfferPageHost() = default;
};

// A tab whose grid shows rows that belong to the offer, read by one statement, locked
// against typing; a click on a row opens what the row stands for, the right button exports
// the grid.
class OfferGridPage : public QObject {
  Q_OBJECT

 public:
  ~OfferGridPage() override;

  int tab() const { return tab_; }
  nvtRecordGrid* grid() const { return grid_; }
  Controls::DataControl* data() const { return data_; }

  // The statement the grid is read with ("" when it cannot be made).
  virtual QString Query() const = 0;
  // How a page's grid looks: its fields and their design captions ('|' between them), a
  // column of no field with a caption of its own after them (nullptr: none), whether its
  // rows may be deleted.
  struct Layout {
    const char* fields;
    const char* captions;
    const char* extraColumn = nullptr;
    bool deletable = false;
  };

  // Reads the grid for the offer shown.
  virtual void Read();
  // A row clicked with the left button over the column of that field: what the row
  // stands for opens (nothing when the grid stands on no row).
  void RowClick(const QString& field);

 protected:
  // Lays out the grid, binds it to the data control and wires their events.
  OfferGridPage(QWidget* form, OfferPageHost& host, int tab, nvtRecordGrid* grid, Controls::DataControl* data,
                const Layout& layout);

  // What a click on the current row of the set opens; column is the field in lower case.
  virtual void clicked(const std::shared_ptr<Jet::Recordset>& set, const QString& column) = 0;
  // The right button: the grid exported.
  virtual void rightClick();

  OfferPageHost& host_;

 private:
  void mouseUp(int button, int x, int y);

  int tab_;
  nvtRecordGrid* grid_;
  Controls::DataControl* data_;
  bool clickBusy_ = false;  // a row click still being handled
};
