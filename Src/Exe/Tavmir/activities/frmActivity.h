#pragma once
// The activity editor: one row of Tasks (a task, a phone call or a meeting), new,
// planned or done, on a clone of the caller's set. It is made once and hidden
// between uses; each opening member binds it anew. In history mode (a done
// activity) it shows the row read-only, except the result for its own user when
// that user may change fixed times.
//
// Its own rules: the type options and the old type flags follow each other; a
// meeting's times lie on the quarter hour; the customer, contact and follow-up
// type leave copies of their names in the row and rebuild its list text; a
// typed result ticks "Done"; a user who may not edit other users' activities
// sees only the header of another user's planned activity. The attachment page
// (ActivityAttachPage), the checks before a save (ActivityChecks) and what a save
// or a delete writes besides the row (ActivityWrites) are units of their own.
#include "ActivityAttachPage.h"
#include "ActivityRules.h"
#include "RecordForm.h"
#include "modGroupwareIntegration.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Ui {
class frmActivity;
}

class QComboBox;
class nvtBasicCombo;

class frmActivity : public QWidget, public RecordForm, private ActivityAttachHost {
  Q_OBJECT
  Q_PROPERTY(int LanguageID READ LanguageID WRITE SetLanguageID)

 public:
  explicit frmActivity(QWidget* parent = nullptr);
  ~frmActivity() override;

  // One activity for editing: found in the bound set, else read alone. Conclusion
  // selects the result page (and ExeDateNow dates it today).
  Q_INVOKABLE void Display(const QVariant& TaskId, bool Conclusion, bool ExeDateNow);
  // The current row of the caller's set (nothing: an empty set of Tasks); History: read only.
  Q_INVOKABLE void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, bool History);
  // A new activity of type tt (0 task, 1 phone, 2 meeting) for the customer (0: none),
  // attached to the record TilknyttetNummer of kind ta (1 case, 2 campaign, 3 offer, 0
  // none), owned by UserNummer (0: the logged-on user), on the day and time Dato (0: today).
  Q_INVOKABLE void DisplayNew(const std::shared_ptr<Jet::Recordset>& CurrentSet, const QVariant& Kunde_Nummer,
                              const QVariant& TilknyttetNummer, int tt, int ta, int UserNummer, const QVariant& Dato);
  // A new activity after the current row of the set: its customer, type, owner and attachment, today.
  Q_INVOKABLE void DisplayNewFollowUp(const std::shared_ptr<Jet::Recordset>& CurrentSet);
  // A new incoming phone call, now.
  Q_INVOKABLE void DisplayNewPhone();
  // A done activity, read only; an activity that is not done shows an empty form.
  Q_INVOKABLE void DisplayHistory(const QVariant& TaskId);
  Q_INVOKABLE void DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& RecordSet);
  // The result page with the focus on the time used.
  Q_INVOKABLE void EnterResult();

  // The button of phone field 0 (the customer's) or 1 (the contact's): beeps for a
  // blank number, in history mode or while adding; else saves the activity and asks
  // for the result of the call.
  void CallPhone(int index);
  // 0 normal, 1 history (read only).
  void SetHistoryMode(int mode);
  int HistoryMode() const { return historyMode_; }
  void UpdateButtons();
  // Changes the type of the row (the old flags with it; a phone call starts at 08:00).
  void SetActivityType(int tt);
  // Shows the time fields and the call-log page the type has.
  void ArrangeForType();
  // The row's type: Task_Type (blank counts as 0).
  int ActivityType() const;
  // The text key of the first check the row fails, "" when it may be stored.
  QString ValidationKey() const;
  // True when the activity may be stored; else the first failed check said (see ActivityChecks).
  bool Validate();

  // The four buttons: 0 delete, 1 save and start the follow-up, 2 save, 3 cancel.
  // True when the command got to its end.
  bool ActivityCommand(int Index);
  // An empty time used becomes 0.
  void BeforeSave();
  // A meeting of a user with groupware gets its appointment (or has it updated); its
  // entry id goes into the row. The entry id of an appointment this call created,
  // else "".
  QString CreateGroupwareAppointment();
  // Remembers the type the user saved last (after the save).
  void AfterSave();
  // The attachment page's (see ActivityAttachPage).
  void RefreshAttachList(int index);
  void CampAttachLeft();
  // Announces the activity (stored or deleted) for the customer it shows; delivered when the
  // transaction around it commits.
  void announce(const Vb::Variant& id);
  // The appointment of the activity as shown.
  GroupwareAppointment Appointment() const;

  // RecordForm
  unsigned Members() const override { return mDisplay | mDisplaySet | mDataUpdated | mRecordID | mLanguageID; }
  void Display(const Vb::Variant& id, const QString& sqlFilter, const QString& sqlOrderBy) override;
  void DisplaySet(const std::shared_ptr<Jet::Recordset>& CurrentSet, int GotoFlap) override;
  // Re-reads the shown row when it is that activity (or any, for Null).
  void DataUpdated(const Vb::Variant& RecordID = Vb::Variant::null()) override;
  Vb::Variant RecordID() const override;
  void SetLanguageID(int id) override;
  int LanguageID() const { return languageId_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void load();
  void wire();
  void repositioned();
  void setTitle(const QString& key, const QString& defaultText);
  void showCaption();
  bool adding() const;
  bool onRow() const;
  bool ownRow() const;
  void applyLock(QWidget* control, bool locked);
  void lockResult();
  void ownActivitiesOnly();
  void customerChanged(bool byUser);
  void contactChanged();
  void followUpChanged();
  void rebuildListText();
  void timeChanged(bool isEnd);
  void typeValueChanged();
  void priorityValueChanged();
  void priorityChosen(int position);
  void fillPriorities();
  void dateChanged();
  void calendarClicked(int kind);
  void showCalendar(bool on);
  void pageChanged(int page);
  void stampVisibility();
  // What the attachment page asks of the editor.
  bool attachEditable() const override;
  bool ownResultEditable() const override;
  bool saveActivity();
  bool deleteActivity();
  // Says that a save or a delete changed nothing, with the error when it is known.
  void failed(const QString& key, const QString& error);
  void dropUntouchedNewRow();
  // The caller's set when a new Tasks row can be added through it, else nothing.
  static std::shared_ptr<Jet::Recordset> addableSet(const std::shared_ptr<Jet::Recordset>& set);

  std::unique_ptr<Ui::frmActivity> ui;
  ActivityAttachPage* attach_ = nullptr;  // the attachment page (a child of the editor)
  int historyMode_ = 0;
  int languageId_ = 0;
  int previousType_ = 0;
  int baseline_ = 0;
  bool dateGuard_ = false;
  bool priorityGuard_ = false;
  bool typeGuard_ = false;
  bool before62_ = false;
  QString titleKey_;
  QString titleDefault_;
  QString title_;
};
