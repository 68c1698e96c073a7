#pragma once
// The hooks through which fields drop down. The controls draw no drop-down
// lists of their own: a combo, a notes field or a date field that drops down
// asks the hook of its kind, which lies (hidden) on a drop-down window of the
// program; the hook raises DropRequest, the window shows itself and later
// sets the hook's Value, which the hook hands to the field that asked.
//
// The last hook of a kind that was made is the one in use. When a field drops
// down and no hook of its kind exists, the program is asked to load its
// drop-down windows (Controls::requestDropHandlers).
#include "ControlServices.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>
#include <vector>

class QKeyEvent;

namespace Controls {

// A field that asked for a drop-down and takes the chosen value back.
class DropOwner {
 public:
  virtual ~DropOwner() = default;
  virtual QWidget* dropWidget() = 0;
  virtual void takeDropValue(const QVariant& value) = 0;
  // The drop-down window is about to hide.
  virtual void dropClosed() {}
};

// The rows a combo drop-down lists.
class DropListSource {
 public:
  virtual ~DropListSource() = default;
  virtual const std::vector<ListRow>& listRows() = 0;
  // 1, or 2 when the rows have a second display column.
  virtual int listColumnCount() = 0;
  // Sources are QObjects that signal ListChanged() when their list was read again.
};

class DropHook : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QVariant Value READ Value WRITE SetValue)

 public:
  explicit DropHook(QWidget* parent = nullptr);
  QVariant Value() const { return value_; }
  // Hands the value to the field that asked.
  void SetValue(const QVariant& value);
  // The field that asked last (nothing when it is gone).
  QWidget* Owner() const { return ownerWidget_.data(); }

 protected:
  void setOwner(DropOwner* owner);
  DropOwner* owner() const { return ownerWidget_ ? owner_ : nullptr; }

 private:
  QVariant value_;
  DropOwner* owner_ = nullptr;
  QPointer<QWidget> ownerWidget_;
};

// Alt+Up or Alt+Down: drops a field down, and closes an open drop-down window.
bool isAltArrowKey(const QKeyEvent* key);
// The keys that drop a field down: F4, Alt+Up and Alt+Down.
bool isDropKey(const QKeyEvent* key);

}  // namespace Controls

class NvtDBComboDropHandler : public Controls::DropHook {
  Q_OBJECT
 public:
  explicit NvtDBComboDropHandler(QWidget* parent = nullptr);
  ~NvtDBComboDropHandler() override;
  static NvtDBComboDropHandler* Active();

  // A combo drops down: raises DropRequest; True when a window handled it.
  bool Drop(Controls::DropOwner* owner, QObject* source, const QVariant& value, bool allowNull, int xOffset,
            const QString& text);
  // The owner asks the window to close (flag True: unless its list has the focus).
  void RequestClose(bool flag) { emit CloseRequest(flag); }
  // The window calls this before it hides.
  void Closing();

 signals:
  void DropRequest(QObject* source, const QVariant& value, bool& allowNull, QWidget* owner, int xOffset,
                   const QString& text, bool& Handled);
  void CloseRequest(bool flag);
};

class NVTNotesDropHandler : public Controls::DropHook {
  Q_OBJECT
 public:
  explicit NVTNotesDropHandler(QWidget* parent = nullptr);
  ~NVTNotesDropHandler() override;
  static NVTNotesDropHandler* Active();
  bool Drop(Controls::DropOwner* owner, const QVariant& value, const QString& key);

 signals:
  void DropRequest(const QVariant& value, QWidget* owner, const QString& key, bool& Handled);
};

class NVTQzrKalDropHandler : public Controls::DropHook {
  Q_OBJECT
 public:
  explicit NVTQzrKalDropHandler(QWidget* parent = nullptr);
  ~NVTQzrKalDropHandler() override;
  static NVTQzrKalDropHandler* Active();
  bool Drop(Controls::DropOwner* owner, const QVariant& value);

 signals:
  void DropRequest(const QVariant& value, QWidget* owner, bool& Handled);
};
