#pragma once
// The customer card: one customer of a set at a time, its master data in
// locked boxes at the top and eleven pages of what belongs to it (contact
// persons, open and done activities, documents, projects, offers, cases,
// campaign participations, links to other customers, the own fields and the
// program buttons).
//
// Pages are read lazily. Every move of the customer set marks all pages dirty
// and restarts the 300 ms timer; a tick reads only the page shown (and hands
// the customer to the program buttons), so paging through customers costs no
// page queries. The first tick after a new set was bound completes its count
// and caption instead. A page read since the last move is not read again when
// it is shown once more.
//
// Quick search (Ctrl+F, or the "?.." box) turns the header boxes into search
// fields; Enter searches with LIKE on every filled box and shows the hits.
//
// What each page lists, reads, adds and opens is one row of a table
// (CustomerCardPages.h). Other areas' windows are reached through their faces,
// the contact and customer editors through the form registry; one that is not
// built yet says so and nothing opens.
#include "CustomerCardPages.h"
#include "RecordForm.h"
#include "modProgButtons.h"

#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace Ui {
class kontaktform;
}

namespace Controls {
class DataControl;
}

class nvtRecordGrid;
class QLineEdit;
class QPushButton;

class kontaktform : public QWidget, public RecordForm, private CustomerCardHost {
  Q_OBJECT
  Q_PROPERTY(int LanguageID READ LanguageID WRITE SetLanguageID)

 public:
  static constexpr int PageCount = CustomerCardPages::Count;
  static constexpr int GridPages = CustomerCardPages::GridPages;  // pages 0 .. 8 list rows; 9 and 10 do not

  explicit kontaktform(QWidget* parent = nullptr);
  ~kontaktform() override;

  unsigned Members() const override {
    return mDisplay | mDisplaySet | mDisplayRecord | mDataUpdated | mRecordID | mDirty | mLanguageID;
  }
  // The language changed: once the window is translated, the caption gets its position
  // back and the columns the window names itself their texts in the new language.
  void SetLanguageID(int languageId) override;
  int LanguageID() const { return languageId_; }
  // Finds the customer in the shown set, or opens it alone.
  void Display(const Vb::Variant& Customer, const QString& = {}, const QString& = {}) override;
  void DisplayRecord(const Vb::Variant& Customer) override { Display(Customer); }
  // Shows a clone of the caller's set on its current row; the caller's set is not moved.
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap = 0) override;
  // Re-reads the shown row when the customer is blank or the shown one.
  void DataUpdated(const Vb::Variant& Customer = Vb::Variant::null()) override;
  Vb::Variant RecordID() const override;
  bool Dirty(int page) const override;
  void SetDirty(int page, bool dirty) override;

  // False (after "No customer selected") when no customer is shown.
  bool RequireCustomerSelected();
  // The query a page is read with: its own query and the user condition; "" for pages 9 and 10
  // (CustomerCardPages.h).
  QString PageQuery(int page) const;
  // One tick of the refresh timer (the timer itself calls it after 300 ms).
  void TimerTick();
  bool TimerActive() const { return tim_.isActive(); }
  // Quick search on or off, and the search with the typed boxes.
  void SetQuickSearch(bool on);
  bool QuickSearchOn() const { return quickSearch_; }
  void CustomerQueryByForm();
  bool SetupMode() const { return setupMode_; }

  // Called with the page and its query each time a page is read.
  void SetPageReadHook(std::function<void(int, const QString&)> hook) { pageReadHook_ = std::move(hook); }
  // The program buttons' runner, so that its state can be looked at.
  modProgButtons::ButtonRunner& ProgramButtons() { return runner_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void load();
  void setUpColumns();
  void captionColumns();
  void wire();
  void installKeyFilter();
  Controls::DataControl* data() const;
  nvtRecordGrid* grid(int page) const;
  Controls::DataControl* pageData(int page) const;
  QPushButton* newButton(int page) const;
  QPushButton* deleteButton(int page) const;
  QLineEdit* box(int index) const;
  QList<QLineEdit*> headerBoxes() const;
  QString title() const;
  bool onRow() const;

  // Page state and refresh.
  void setPageDirty(int page, bool dirty);
  void markAllDirty();
  void onReposition();
  void setCaption();
  void repositionRefresh();
  void refreshDirty(int page);
  void tabChanged(int index);
  void headClick(int page, int col);
  void repositionAgain();
  // Empties the looked-up boxes and the page lists of the customer shown before.
  void clearCustomerViews();

  // What the pages ask of the card (CustomerCardPages.h).
  Vb::Variant shownCustomer() const override { return RecordID(); }
  bool userFilterOn() const override;
  bool attachedOffers() const override;
  int campaignPeriod() const override { return campaignPeriod_; }
  int linkDirection() const override;
  QString pageOrder(int page) const override;
  std::shared_ptr<Jet::Recordset> pageSet(int page) const override;
  QWidget* cardWindow() override { return this; }
  void dial(const QString& number) override;
  void showLinkedCustomer(const Vb::Variant& customer) override;
  void leaveLinksBothWays() override;

  // Actions: "New" of a page, and a click on one of its rows (the page's row of CustomerCardPages).
  void addNew(int page);
  void deleteRows(int page);
  void gridMouseUp(int page, int button, int x, int y);
  void rowClick(int page, const QString& column, const QString& cell, QString& messageKey);
  void editCustomer(int flap);
  void customerReport();
  void historyReport();
  void search();
  void cancel();
  void salespersonLinks();
  void loadProgramButtons();
  void setupClick();
  void programButtonClick(int index);
  QString pageTitle() const;

  std::unique_ptr<Ui::kontaktform> ui;
  QTimer tim_;
  bool loaded_ = false;
  bool repositionPending_ = false;
  QString shownCustomer_;  // the key the looked-up boxes and page lists were last cleared for
  int languageId_ = 0;
  bool setCounted_ = false;
  std::array<bool, PageCount> pageDirty_{};
  std::array<QString, GridPages> pageSort_;
  int campaignPeriod_ = 2;
  bool setupMode_ = false;
  bool quickSearch_ = false;
  bool switchingQuickSearch_ = false;
  int quickSearchTab_ = 0;
  int lastTab_ = 0;
  bool rowClickBusy_ = false;
  modProgButtons::ButtonRunner runner_;
  std::function<void(int, const QString&)> pageReadHook_;
};
