/*
 * A single queue window that holds at most one jump request at a time. Instance() loads it through
 * the form registry, or makes it directly. The constructor binds it to the database's JumpRequest
 * signal and the work status's DropHandlerNeeded signal, then starts its timer. The first tick
 * preloads the drop-down windows and switches the timer to the queue interval. Each later tick
 * hides the window and hands the oldest request to QueueProccess, which takes it off the queue and
 * calls PerformJump. onJumpRequest accepts a request only while nothing waits and no work is
 * pending, and updateQueueState keeps a work-status entry and the timer running exactly while a
 * request waits.
 */
#include "JumpBlock.h"

#include "ControlSupport.h"
#include "DialogService.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "ResumeNext.h"
#include "modFormUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QPointer>
#include <QTimer>

namespace {

// QPointer clears itself when the window is deleted, by Unload or by its parent, so the next
// Instance() makes a new one.
QPointer<JumpBlock> instance;
// Only the constructor reads firstIntervalMs; queueIntervalMs is read at the preloading tick.
int firstIntervalMs = 1000;
int queueIntervalMs = 50;

const QString kQueueEntry = QStringLiteral("JumpBlock Queue");

// Processing events here can run any other handler re-entrantly, including ones that delete this
// window; the callers guard with QPointer where that matters.
void letEventsRun() { QApplication::processEvents(); }

// A key becomes ", 42"; a null or empty key adds nothing, so the work description has no dangling
// separator.
QString keyText(const Vb::Variant& key) {
  if (key.isNull() || key.isEmpty()) return {};
  return QStringLiteral(", ") + key.toQVariant().toString();
}

}  // namespace

QWidget* JumpBlock::Create() {
  // It lies in the main window's client area, outside the child windows' frames.
  QWidget* parent = nullptr;
  // With a QMdiArea as the main window's centre, the block becomes a child of its viewport;
  // otherwise it has no parent and is a top-level tool window.
  if (auto* main = qobject_cast<QMainWindow*>(modFormUtil::GetMDIForm()))
    if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) parent = area->viewport();
  return new JumpBlock(parent);
}

JumpBlock& JumpBlock::Instance() {
  // The registry is tried first so the window is among the loaded forms; the direct Create below
  // covers programs with no such registration.
  if (!instance && FormRegistry::IsAvailable(FormName()))
    instance = qobject_cast<JumpBlock*>(FormRegistry::Load(FormName()));
  // Without the registration (a program that registered no shell windows) it is made all the same.
  if (!instance) instance = static_cast<JumpBlock*>(Create());
  return *instance;
}

JumpBlock* JumpBlock::Existing() { return instance; }

void JumpBlock::AsumeLoaded() { Instance(); }

// With no window, this deletes a null pointer and does nothing.
void JumpBlock::Unload() { delete instance.data(); }

void JumpBlock::SetIntervals(int firstMs, int queueMs) {
  firstIntervalMs = firstMs;
  queueIntervalMs = queueMs;
}

JumpBlock::JumpBlock(QWidget* parent) : QFrame(parent), tim_(new QTimer(this)), lblPic_(new QLabel(this)) {
  setObjectName(FormName());
  // A parentless block gets no title bar and shows as a small tool window.
  if (!parent) setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setFrameShape(QFrame::Box);
  lblPic_->setObjectName(QStringLiteral("lblPic"));
  lblPic_->setText(QString(QChar(0x231B)));  // an hourglass
  lblPic_->move(4, 4);
  lblPic_->adjustSize();
  // A 4-pixel margin on every side around the hourglass label.
  resize(lblPic_->width() + 8, lblPic_->height() + 8);
  tim_->setObjectName(QStringLiteral("tim"));
  tim_->setInterval(firstIntervalMs);
  connect(tim_, &QTimer::timeout, this, [this] { timerTick(); });
  connect(&DatabaseContext::instance().Events(), &DatabaseContext::JumpRequest, this,
          [this](JumpRequestItem* item) { onJumpRequest(item); });
  connect(&NvtLib::workStatus().Current(), &WorkStatus::DropHandlerNeeded, this,
          [this](const QString& name, bool* handled) { onDropHandlerNeeded(name, handled); });
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  // The block stays hidden until a refused request shows it; the first tick, after
  // firstIntervalMs, does the preloading.
  hide();
  tim_->start();
}

void JumpBlock::onJumpRequest(JumpRequestItem* item) {
  // The guard is needed because the events processed inside the step below can delete this window
  // before updateQueueState runs.
  const QPointer<JumpBlock> self(this);
  ResumeNext([&] {
    tim_->stop();
    if (item) {
      // A request is taken only into an empty queue while no work is pending; otherwise Handled
      // stays false and the request is not carried out.
      if (queue_.empty() && !NvtLib::workStatus().Current().Pending()) {
        queue_.push_back({item->JR, item->SS, item->OwnerID, item->RecordID});
        item->Handled = true;  // taken: it will be carried out on the next tick
      } else {
        // A refused request brings the hourglass to the front, and the event processing lets it
        // paint while the other work goes on.
        show();
        raise();
        letEventsRun();
      }
    }
  });
  // Restarts the timer that was stopped above, but only when a request now waits.
  if (self) ResumeNext([this] { updateQueueState(); });
}

void JumpBlock::updateQueueState() {
  WorkStatus& work = NvtLib::workStatus();
  const bool waiting = !queue_.empty();
  // queueState_ records whether kQueueEntry is pushed, so each change between empty and waiting
  // pushes or pops exactly once and the entries never pile up.
  if (waiting && !queueState_) {
    work.Push(kQueueEntry);
    queueState_ = true;
  } else if (!waiting && queueState_) {
    work.Pop(kQueueEntry);
    queueState_ = false;
  }
  if (waiting)
    tim_->start();
  else
    tim_->stop();
}

// A field drops down: the drop-down windows are loaded at once, whichever of the
// handlers of the request runs first.
void JumpBlock::onDropHandlerNeeded(const QString&, bool* handled) {
  // Whoever needs a drop-down first triggers the load; setting preloaded_ keeps the first tick
  // from loading the handlers a second time.
  ResumeNext([] { ControlSupport::LoadDropHandlers(); });
  if (handled) *handled = true;
  preloaded_ = true;
}

void JumpBlock::timerTick() {
  tim_->stop();
  // First tick: preload unless a drop request already did, then switch to the short queue
  // interval.
  if (!preloaded_) {
    ResumeNext([] { ControlSupport::LoadDropHandlers(); });
    preloaded_ = true;
    // The events let through may close the program and delete this block.
    const QPointer<JumpBlock> self(this);
    // Events may close the program here, hence the check on self before the timer is touched.
    letEventsRun();
    if (!self) return;
    tim_->setInterval(queueIntervalMs);
    tim_->start();
    return;
  }
  // The busy sign disappears before the waiting jump is carried out.
  hide();
  QueueProccess();
}

void JumpBlock::QueueProccess() {
  // busy_ stops re-entry, since the event processing inside a jump can fire another tick or a
  // direct call while the first jump still runs.
  if (busy_ || queue_.empty()) return;
  busy_ = true;
  tim_->stop();
  NvtLib::WorkScope work(QStringLiteral("QueueProccess"));
  // The request is copied before pop_front, which would leave a reference dangling. Removing it
  // first also means a failing jump is not tried again.
  const Request request = queue_.front();
  queue_.pop_front();
  ResumeNext([&] { PerformJump(request.JR, request.SS, request.OwnerID, request.RecordID); });
  ResumeNext([this] {
    letEventsRun();
    // After the jump the queue is usually empty, so updateQueueState pops the work entry and stops
    // the timer.
    updateQueueState();
  });
  busy_ = false;
}

void JumpBlock::DisplayList(int SS, const Vb::Variant& OwnerID, const Vb::Variant& RecordID) {
  // The direct calls bypass the queue and its pending-work test, using JR 1 for a list, 2 for a
  // record and 3 for a new record.
  PerformJump(1, SS, OwnerID, RecordID);
}

void JumpBlock::DisplayRecord(int SS, const Vb::Variant& RecordID) {
  PerformJump(2, SS, Vb::Variant::null(), RecordID);
}

void JumpBlock::DisplayAddNew(int SS, const Vb::Variant& OwnerID) { PerformJump(3, SS, OwnerID, Vb::Variant::null()); }

QWidget* JumpBlock::FetchForm(const QString& name) {
  if (QWidget* loaded = FormRegistry::Loaded(name)) return loaded;
  // An unloaded window is fetched through FormCalls::Get only when its name is in this list; any
  // other name gives null and the jump shows nothing.
  static const QStringList made = {QStringLiteral("frmCamps"),     QStringLiteral("frmCamp"),
                                   QStringLiteral("frmCampElm"),   QStringLiteral("frmCampParticipAdd"),
                                   QStringLiteral("frmCCQueries"), QStringLiteral("frmCCSearch"),
                                   QStringLiteral("frmCCCriteria")};
  if (!made.contains(name)) return nullptr;
  return FormCalls::Get(name);
}

// Kinds 8 to 10 all map to "frmSimpleList1" and are fetched whether or not it is loaded.
QWidget* JumpBlock::ownList(int SS) { return FormCalls::Get(WindowFor(1, SS)); }

QString JumpBlock::WindowFor(int JR, int SS) {
  // JR 1 picks the list, JR 2 the record, and any other value the add-new window; for example,
  // WindowFor(2, 7) gives "frmCampElm" and WindowFor(1, 5) gives "frmCCQueries".
  const auto pick = [JR](const char* list, const char* record, const char* addNew) {
    return QString::fromLatin1(JR == 1 ? list : JR == 2 ? record : addNew);
  };
  switch (SS) {
    case 2:
      return QStringLiteral("kundeform");
    case 3:
      return QStringLiteral("kontaktk");
    case 4:
      return pick("frmCamps", "frmCamp", "frmCamp");
    case 5:
      return pick("frmCCQueries", "frmCCSearch", "frmCCSearch");
    case 7:
      return pick("frmCamp", "frmCampElm", "frmCampElm");
    case 8:
    case 9:
    case 10:
      return QStringLiteral("frmSimpleList1");
    case 13:
      // Kind 13 has only an add-new window; its list and record jumps give "".
      return JR == 3 ? QStringLiteral("frmCampParticipAdd") : QString();
    case 18:
      return pick("frmCCSearch", "frmCCCriteria", "frmCCCriteria");
    default:
      return {};
  }
}

void JumpBlock::PerformJump(int JR, int SS, Vb::Variant OwnerID, Vb::Variant RecordID) {
  try {
    AsumeLoaded();
    // Empty keys are made null, so the record forms and the description see one form of "no key".
    if (RecordID.isEmpty()) RecordID = Vb::Variant::null();
    if (OwnerID.isEmpty()) OwnerID = Vb::Variant::null();
    const KindNames& names = NvtLib::kindNames();
    // Without the rights a kind needs, notification 2 ("Admin Required") shows with an empty title
    // and nothing opens.
    if (names.RightsNeeded(SS) && !DatabaseContext::instance().HasRights()) {
      UserNotification(2, {});
      return;
    }
    // Names the work and, for unhandled kinds, the message, for example "JumpBlock PerformJump
    // <jump kind>, <record kind>, 7, 42".
    const QString description = QStringLiteral("JumpBlock PerformJump ") + names.KindName(JR) + QStringLiteral(", ") +
                                names.RecordKindName(SS) + keyText(OwnerID) + keyText(RecordID);
    NvtLib::WorkScope work(description);
    QWidget* form = nullptr;
    bool chosen = true;
    const QString window = WindowFor(JR, SS);
    switch (SS) {
      case 2:
      case 3: {
        // The customer and contact editors always get DisplayRecord with the record key, whatever
        // the jump kind; chosen = false keeps them out of the generic path below.
        chosen = false;
        if (QWidget* editor = FormCalls::Get(window)) {
          if (auto* record = dynamic_cast<RecordForm*>(editor)) record->DisplayRecord(RecordID);
          modFormUtil::ShowFormSafe(editor);
        }
        break;
      }
      case 4:
      case 5:
      case 7:
      case 18:
        form = FetchForm(window);
        break;
      case 8:
      case 9:
      case 10:
        // The own code lists are shown as they are: none of them receives the list's kind or keys.
        form = ownList(SS);
        break;
      case 13:
        // Kind 13 opens only for an add-new jump; list and record jumps do nothing.
        if (JR == 3)
          form = FetchForm(window);
        else
          chosen = false;
        break;
      default:
        chosen = false;
        Desktop::Dialogs().messageBox(description + QStringLiteral("\r\nnot implemented"),
                                      QString::fromLatin1(modTranslateUtil::kMessageTitle));
        break;
    }
    if (chosen && form) {
      // Before any member is called, the fetched window is given three rounds of pending events.
      for (int i = 0; i < 3; ++i) letEventsRun();
      if (auto* record = dynamic_cast<RecordForm*>(form)) {
        // A member runs only when the form offers it. A form offering none, or not a RecordForm at
        // all, is still shown unchanged.
        if (JR == 1 && record->Offers(RecordForm::mDisplayList))
          record->DisplayList(SS, OwnerID, RecordID);
        else if (JR == 2 && record->Offers(RecordForm::mDisplayRecord))
          record->DisplayRecord(RecordID);
        else if (JR == 3 && record->Offers(RecordForm::mDisplayAddNew))
          record->DisplayAddNew(OwnerID);
      }
      modFormUtil::ShowFormSafe(form);
    }
    // Any exception thrown by the jump ends it here without a message.
    letEventsRun();
  } catch (...) {
  }
}

void JumpBlock::UserNotification(int un, const QString& source, const QString& error) {
  static const std::pair<const char*, const char*> texts[] = {
      {"Notification.UpdateFailed", "Update Failed"},
      {"Notification.DeletionFailed", "Deletion Failed"},
      {"Info.AdminRequired", "Admin Required"},
      {"Notification.OpenDataFailed", "Could not open data"},
      {"Notification.DuplicateData", "Duplicate Data"},
      {"Notification.DataInUse", "Data In Use"},
      {"Notification.FormExposureProblem", "Form Exposure Problem"}};
  // Numbers outside 0 to 6 show nothing; 0 gives "Update Failed" and 6 "Form Exposure Problem".
  if (un < 0 || un > 6) return;
  QString text = modTranslateUtil::GetText(QString::fromLatin1(texts[un].first), QString::fromLatin1(texts[un].second));
  // The error detail is appended only for users with rights; everyone else sees just the general
  // text.
  if (!error.isEmpty() && DatabaseContext::instance().HasRights()) text += QStringLiteral("\r\n") + error;
  Desktop::Dialogs().messageBox(text, source);
}
