#pragma once
// The offer editor: one row of Tilbud on a clone of the caller's set, one instance
// per program. Its header holds the offer's own fields; its tabs what belongs to the
// offer (usable once the offer is saved).
//
// A save checks the header, asks whether a changed probability goes into the lines
// and, from 6.3, a comment on a changed status, before anything is written; then the
// number of a new offer (taken from the user's counter), the row, the lines' new
// probability and the status history row are one transaction.
#include "OfferLines.h"
#include "RecordForm.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class Tilbud;
}

class QTimer;
class frmDrp;
class nvtGridColumn;
class nvtRecordGrid;

class Tilbud : public QWidget, public StdRecordForm {
  Q_OBJECT

 public:
  explicit Tilbud(QWidget* parent = nullptr);
  ~Tilbud() override;

  unsigned Members() const override { return mDisplay | mDisplaySet | mDisplayAddNew | mDataUpdated | mRecordID; }
  // A new offer, for the customer when one is given.
  void DisplayAddNew(const Vb::Variant& Customer) override;
  // Another window saved something the offer shows: the tab in front is read again.
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;

  // OK: what Enter means where the focus is, else checks and stores the offer. True when stored.
  bool SaveOffer();
  // The text key of the first header check that fails, "" when the header may be stored.
  QString ValidationKey() const;
  // Shows the failed check's message and focuses its field; False then.
  bool ValidateOffer();
  // The customer of the number typed into the customer-number box.
  void LookupOfferCustomer();
  // "&Annuller": drops the changes and closes the window.
  void Cancel();
  // Appends one row to the offer's status history (the comment cut to 255 characters);
  // False (reported) when it cannot be written.
  static bool AddToStatusHistory(const Vb::Variant& OfferId, const QString& Comment, const QString& StatusChangedFrom,
                                 const QString& StatusChangedTo);
  // Gives every line of the offer the probability, its weighted amount computed anew.
  static void Updatepercantage(const Vb::Variant& OfferId, int percantage);

  // ---- the lines (tab "Lines") ----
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
  // Reads the lines of the offer shown into the grid.
  void LoadLines();

  // ---- the other tabs (partners, activities, history, documents, status history) ----
  // The tabs by their index.
  enum Tab : int { TabLines = 0, TabPartners = 1, TabActivities = 2, TabHistory = 3, TabDocuments = 4, TabStatus = 7 };
  // One tick of the refresh timer (the timer calls it 300 ms after its last start):
  // the tab in front is read for the offer shown.
  void TimerTick();
  bool TimerActive() const;
  // The statement a tab's grid is read with ("" for a tab without one).
  QString TabQuery(int tab) const;
  // Called with the tab and its statement each time a tab's grid is read.
  void SetTabReadHook(std::function<void(int, const QString&)> hook) { tabReadHook_ = std::move(hook); }
  // A row of a tab's grid clicked with the left button over the column of that field
  // ("OK" for the activities' conclusion column).
  void TabRowClick(int tab, const QString& field);
  // The tabs' buttons.
  void NewPartner();
  void DeletePartners();
  void NewOfferActivity();
  void HistoryReport();
  // The documents tab: the offer's documents read again (an offer without follow-up user
  // shows none); a new letter or an attached file (the offer saved first).
  void RefreshOfferDocs();
  QString DocumentsQuery() const;
  void NewOfferDocument(bool attach);
  void DeleteOfferDocuments();

 protected:
  QWidget* formWidget() override { return this; }
  Controls::DataControl* dataControl() const override;
  QString rowQuery() const override { return QStringLiteral("SELECT * FROM Tilbud"); }
  QString keyField() const override { return QStringLiteral("t_recordnummer"); }
  QString tableName() const override { return QStringLiteral("Tilbud"); }
  void presetOwnerFields(const Vb::Variant& Customer) override;
  void afterDisplaySet() override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void load();
  void repositioned();
  void customerChanged(bool byUser);
  void updateButtons();
  bool adding() const;
  bool editing() const;
  // The questions a save asks before it writes: false when the user withdrew the save.
  struct Answers {
    bool applyProbability = false;
    int probability = 0;
    QString comment;
    QString oldStatus;
    QString newStatus;
  };
  bool askBeforeSaving(Answers& answers);
  void writeCopies();
  // The probability typed (nothing when the box is empty or holds no number).
  std::optional<int> typedProbability() const;

  // The lines tab: its grid's columns, events and totals box.
  void setUpLines();
  void setUpTotalsCurrency();
  void lineKeyPress(int column, int& key);
  void lineBeforeColUpdate(int column, const QVariant& old, QVariant& value, bool& cancel);
  void lineAfterColUpdate(int column, const QVariant& old);
  void lineBeforeUpdate();
  void editLineNote();
  // The lines' figures as the grid shows them.
  std::vector<OfferLines::LineFigures> lineFigures() const;
  // The current line's cell of the column named (nothing when there is none).
  nvtGridColumn* lineColumn(const QString& name) const;
  void setLineCell(const QString& name, const QVariant& value);

  // The other tabs: their grids' columns and events, the read of one, a released mouse button.
  void setUpTabs();
  void setUpDocuments();
  void readTab(int tab);
  void tabMouseUp(int tab, int button, int x, int y);
  void partnerKeyPress(int column, int& key);
  // Activating the editor's frame reads an activity or document tab in front again.
  void wireActivation();
  nvtRecordGrid* tabGrid(int tab) const;
  Controls::DataControl* tabData(int tab) const;
  // The offer shown, Null while one is being added.
  Vb::Variant shownOffer() const;
  // The title of an export of a tab's grid: the offer and the tab.
  QString exportTitle() const;

  std::unique_ptr<Ui::Tilbud> ui;
  QTimer* tim_ = nullptr;
  bool loaded_ = false;
  frmDrp* currencyDrop_ = nullptr;  // the currencies of the lines' currency column (from 6.3)
  bool lineWidthsApplied_ = false;  // the line grid's currency list and saved widths come once
  std::function<void(int, const QString&)> tabReadHook_;
  bool tabClickBusy_ = false;  // a row click still being handled
  bool activationWired_ = false;
};
