#pragma once
// The customer card's pages as one table: for each page the grid's fields and captions, its
// first order, the switch that shows it, the statement its rows are read with, what its "New"
// adds and what a click on one of its rows opens. The card builds its grids from the table,
// reads a page through its row and hands its buttons and clicks to the row's actions.
//
// A row asks the card only through CustomerCardHost: the customer shown, the filters chosen
// on the pages, a page's set and the few things only the card can do.
#include "Variant.h"

#include <QString>
#include <memory>

class QWidget;

namespace Jet {
class Recordset;
}

// What a page's statement and actions read of the card and ask it to do.
class CustomerCardHost {
 public:
  // The customer shown, Null when none.
  virtual Vb::Variant shownCustomer() const = 0;
  // The user filter is on: the pages show the user's own rows only.
  virtual bool userFilterOn() const = 0;
  // The offers page lists the offers linked to the customer (rather than its own).
  virtual bool attachedOffers() const = 0;
  // The campaigns page's period (0: all).
  virtual int campaignPeriod() const = 0;
  // The links page's direction: up to the owners (0), down to what the customer owns (1), both (2).
  virtual int linkDirection() const = 0;
  // The order a page's rows are read in ("" when none).
  virtual QString pageOrder(int page) const = 0;
  // The rows a page shows.
  virtual std::shared_ptr<Jet::Recordset> pageSet(int page) const = 0;
  // The card's window (for what opens beside it).
  virtual QWidget* cardWindow() = 0;
  // Dials the number.
  virtual void dial(const QString& number) = 0;
  // Shows another customer on the card, with its links seen from it.
  virtual void showLinkedCustomer(const Vb::Variant& customer) = 0;
  // The links page shows its up-links when it shows both ways (a new link goes up).
  virtual void leaveLinksBothWays() = 0;

 protected:
  ~CustomerCardHost() = default;
};

namespace CustomerCardPages {

constexpr int Count = 11;
constexpr int GridPages = 9;  // pages 0 .. 8 list rows; 9 (the own fields) and 10 (the program buttons) do not

// A row clicked on a page: the page's set on it, the field of the column clicked (in lower
// case) and the cell's text.
struct ClickedRow {
  std::shared_ptr<Jet::Recordset> set;
  QString column;
  QString cell;
};

struct Page {
  // The grid's data fields and their design captions ('|' between them); nullptr: no grid.
  const char* columns;
  const char* captions;
  // The order the rows are first read in ("": as the statement gives them).
  const char* order;
  // The configuration switch that shows the page (or, when shownWhenOn is false, hides it); -1: always shown.
  int configSwitch;
  bool shownWhenOn;
  // The statement the page's rows are read with; nullptr: the page has none.
  QString (*query)(const CustomerCardHost& card);
  // "New" of the page: adds a row that belongs to the customer; nullptr: the page adds none.
  void (*addNew)(CustomerCardHost& card, const Vb::Variant& customer);
  // What a click on a row opens; the text key of a refusal goes into messageKey.
  void (*open)(CustomerCardHost& card, const ClickedRow& row, QString& messageKey);
};

// The page of that index (0 .. Count - 1).
const Page& At(int page);

}  // namespace CustomerCardPages
