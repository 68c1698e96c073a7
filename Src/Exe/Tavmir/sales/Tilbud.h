#pragma once
// The offer editor: one row of Tilbud on a clone of the caller's set, one instance
// per program. Its header holds the offer's own fields; its tabs what belongs to the
// offer (usable once the offer is saved), each tab a page of its own (OfferPage.h) that
// the editor's refresh timer asks to read once a burst of moves and tab clicks has settled.
//
// A save checks the header, asks whether a changed probability goes into the lines
// and, from 6.3, a comment on a changed status, before anything is written; then the
// number of a new offer (taken from the user's counter), the row, the lines' new
// probability and the status history row are one transaction.
#include "OfferLines.h"
#include "OfferPage.h"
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
class OfferDocumentsPage;
class OfferLinesPage;

class Tilbud : public QWidget, public StdRecordForm, private OfferPageHost {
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

  // ---- the tabs ----
  // The lines' (see OfferLinesPage).
  void SumOfferlinesCurrency();
  OfferLines::Totals SumOfferlines();
  void LoadLines();

  // The tabs by their index.
  enum Tab : int {
    TabLines = OfferTab::Lines,
    TabPartners = OfferTab::Partners,
    TabActivities = OfferTab::Activities,
    TabHistory = OfferTab::History,
    TabDocuments = OfferTab::Documents,
    TabStatus = OfferTab::Status
  };
  // One tick of the refresh timer (the timer calls it 300 ms after its last start):
  // the tab in front is read for the offer shown.
  void TimerTick();
  bool TimerActive() const;
  // Called with the tab and its statement each time a tab's grid is read.
  void SetTabReadHook(std::function<void(int, const QString&)> hook) { tabReadHook_ = std::move(hook); }
  // A row of a tab's grid clicked with the left button over the column of that field
  // ("OK" for the activities' conclusion column).
  void TabRowClick(int tab, const QString& field);
  // A new letter or an attached file of the offer (see OfferDocumentsPage).
  void NewOfferDocument(bool attach);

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
  // What the pages ask of the editor.
  Vb::Variant shownOffer() const override;
  Vb::Variant offerRecord() const override { return RecordID(); }
  QVariant offerField(const QString& name) const override;
  bool addingOffer() const override { return adding(); }
  QVariant offerCustomer() const override;
  QVariant offerFollowUpUser() const override;
  std::optional<int> offerProbability() const override { return typedProbability(); }
  QString exportTitle() const override;
  bool storeOffer() override { return SaveOffer(); }
  void tabRead(int tab, const QString& sql) override;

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

  // The page of a tab with a grid of its own (nullptr for the lines and the others).
  OfferGridPage* gridPage(int tab) const;
  void readTab(int tab);
  // Activating the editor's frame reads an activity or document tab in front again.
  void wireActivation();

  std::unique_ptr<Ui::Tilbud> ui;
  QTimer* tim_ = nullptr;
  bool loaded_ = false;
  // The tabs' pages (children of the editor).
  OfferLinesPage* lines_ = nullptr;
  OfferGridPage* partners_ = nullptr;
  OfferGridPage* activities_ = nullptr;
  OfferGridPage* history_ = nullptr;
  OfferDocumentsPage* documents_ = nullptr;
  OfferGridPage* statusHistory_ = nullptr;
  std::function<void(int, const QString&)> tabReadHook_;
  bool activationWired_ = false;
};
