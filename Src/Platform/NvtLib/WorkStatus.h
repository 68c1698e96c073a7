#pragma once
// The work-status stack: long operations push a named entry before their work
// and pop it on every way out. While the stack is not empty the busy pointer
// shows (QApplication's override cursor), and the program refuses to start a
// second piece of work that arrives from an event meanwhile (Pending).
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <vector>

class WorkStatus : public QObject {
  Q_OBJECT
 public:
  explicit WorkStatus(QObject* parent = nullptr);
  ~WorkStatus() override;

  // Pushes a named entry; emits WorkChanged(new depth, the entry's name).
  void Push(const QString& name);
  // Pops the topmost entry of that name, or the top entry when none has the name (an
  // empty name pops the top); does nothing on an empty stack. Emits WorkChanged(new
  // depth, the popped entry's name).
  void Pop(const QString& name = {});
  // Empties the stack; emits WorkChanged(0, "") when it held entries.
  void Clear();

  // The object whose state and events the program reads ("WorkStatus.Current").
  WorkStatus& Current() { return *this; }
  int Depth() const { return static_cast<int>(stack_.size()); }
  bool Pending() const { return !stack_.empty(); }
  // Duration of the last finished (popped) entry, in milliseconds.
  qint64 LastWork() const { return lastWork_; }
  // The names on the stack, bottom first.
  QStringList Names() const;

  // Asks whoever handles the drop-down windows of the data-bound controls to have
  // them ready; true when a handler took the request.
  bool RequestDropHandler(const QString& name);

 signals:
  void WorkChanged(int workCount, const QString& description);
  // A handler sets *handled to true.
  void DropHandlerNeeded(const QString& name, bool* handled);

 private:
  struct Entry {
    QString name;
    QElapsedTimer started;
  };
  void setBusyPointer(bool busy);

  std::vector<Entry> stack_;
  qint64 lastWork_ = 0;
  bool pointerSet_ = false;
};
