#pragma once
// The jump queue: receives the jump requests of the data-bound controls (show
// a list, a record or a new record of a record kind), keeps at most one
// waiting, and carries it out on the next tick of its timer after a rights
// test, by opening the window of the record kind. While work is pending it
// refuses new requests and comes to the front as the busy sign (an hourglass).
// It also preloads the drop-down windows of the data-bound controls.
#include "Variant.h"

#include <QFrame>
#include <deque>

class QLabel;
class QTimer;
struct JumpRequestItem;

class JumpBlock : public QFrame {
  Q_OBJECT
 public:
  // The name the window is registered and loaded under, so that it is one of the
  // loaded forms (the unloading of hidden forms spares it by this name).
  static QString FormName() { return QStringLiteral("JumpBlock"); }
  // Makes the window; the form registry's factory (RegisterShell). Everyone else uses Instance().
  static QWidget* Create();
  // The one queue window, loaded through the form registry (and bound to its event
  // sources) on first use.
  static JumpBlock& Instance();
  static JumpBlock* Existing();
  // Loads the window when it is not loaded.
  static void AsumeLoaded();
  // Destroys the window (its queue with it).
  static void Unload();
  // The timer's intervals for windows made from now on: the first (preloading) tick
  // and the queue's ticks (1000 and 50 ms unless a test sets others).
  static void SetIntervals(int firstMs, int queueMs);

  // Jumps at once, not queued (JR 1, 2 and 3).
  void DisplayList(int SS, const Vb::Variant& OwnerID, const Vb::Variant& RecordID);
  void DisplayRecord(int SS, const Vb::Variant& RecordID);
  void DisplayAddNew(int SS, const Vb::Variant& OwnerID);
  // Carries out one jump: rights test, then the window of the record kind.
  void PerformJump(int JR, int SS, Vb::Variant OwnerID, Vb::Variant RecordID);
  // Shows notification un (0 update failed .. 6 form exposure problem), titled source.
  void UserNotification(int un, const QString& source, const QString& error = {});
  // The window a jump of kind JR (1 list, 2 record, 3 new) to record kind SS opens; ""
  // when the kind has none. The editors of kinds 2 and 3 take DisplayRecord whatever
  // the jump; the own code list (8 to 10) is shown as it is; every other window takes
  // the jump's member of the record-form protocol when it offers it.
  static QString WindowFor(int JR, int SS);
  // The loaded window of that name; a new one for the campaign and criteria windows.
  QWidget* FetchForm(const QString& name);
  // Carries out the oldest waiting request.
  void QueueProccess();

  int QueueLength() const { return static_cast<int>(queue_.size()); }
  QTimer* tim() const { return tim_; }

 private:
  explicit JumpBlock(QWidget* parent);
  void onJumpRequest(JumpRequestItem* item);
  void onDropHandlerNeeded(const QString& name, bool* handled);
  void timerTick();
  void updateQueueState();
  QWidget* ownList(int SS);

  struct Request {
    int JR;
    int SS;
    Vb::Variant OwnerID;
    Vb::Variant RecordID;
  };
  QTimer* tim_;
  QLabel* lblPic_;
  std::deque<Request> queue_;
  bool preloaded_ = false;
  bool queueState_ = false;
  bool busy_ = false;
};
