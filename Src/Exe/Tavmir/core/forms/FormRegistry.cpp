#include "FormRegistry.h"

#include "modTavmirLog.h"

#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

namespace FormRegistry {

namespace {

struct Entry {
  Factory factory;
  QHash<QString, QPointer<QWidget>> instances;  // by key; "" for the one ordinary instance
};

QHash<QString, Entry>& entries() {
  static QHash<QString, Entry> map;
  return map;
}

QString keyOf(const QString& name) { return name.toLower(); }

// An MDI child's frame follows its form: a form that hides itself takes its
// frame out of sight (and shows it again when it shows itself), and a form that
// closes takes its frame along, so that no empty frame is left behind. The
// frame's own minimising and shading hide the form too; those leave the frame
// as it is.
class FrameFollower : public QObject {
 public:
  FrameFollower(QWidget* form, QMdiSubWindow* frame) : QObject(form), frame_(frame) {
    form->installEventFilter(this);
    connect(form, &QObject::destroyed, frame, &QObject::deleteLater);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // A frame that is being destroyed takes its form along, which hides it;
    // by then the frame is a plain widget no more, and nothing is to follow.
    auto* frame = qobject_cast<QMdiSubWindow*>(frame_.data());
    if (!frame || frame->isMinimized() || frame->isShaded()) return false;
    if (event->type() == QEvent::HideToParent && !frame->isHidden()) frame->hide();
    if (event->type() == QEvent::ShowToParent && frame->isHidden()) frame->show();
    return false;
  }

 private:
  QPointer<QWidget> frame_;
};

}  // namespace

void Register(const QString& formName, Factory factory) { entries()[keyOf(formName)].factory = std::move(factory); }

void Unregister(const QString& formName) {
  // The registry made the loaded instances, so they go with their factory; an
  // MDI child goes with the frame the registry put it in.
  const Entry entry = entries().take(keyOf(formName));
  for (const QPointer<QWidget>& form : entry.instances) {
    if (!form) continue;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget()); sub && sub->widget() == form)
      delete sub;
    else
      delete form.data();
  }
}

bool IsAvailable(const QString& formName) {
  const auto it = entries().constFind(keyOf(formName));
  return it != entries().cend() && it->factory;
}

QStringList Names() { return entries().keys(); }

QWidget* Loaded(const QString& formName, const QString& key) {
  const auto it = entries().constFind(keyOf(formName));
  return it == entries().cend() ? nullptr : it->instances.value(key).data();
}

QWidget* Load(const QString& formName, const QString& key) {
  auto it = entries().find(keyOf(formName));
  if (it == entries().end() || !it->factory) {
    modTavmirLog::WriteLog(QStringLiteral("Form ") + formName + QStringLiteral(" is not available"));
    return nullptr;
  }
  if (QWidget* loaded = it->instances.value(key).data()) return loaded;
  QWidget* form = it->factory();
  if (!form) return nullptr;
  if (form->objectName().isEmpty()) form->setObjectName(formName);
  // Record forms are children of the main window; dialogs stand over it.
  if (!qobject_cast<QDialog*>(form) && !form->parentWidget()) {
    if (auto* main = qobject_cast<QMainWindow*>(MainWindow()))
      if (auto* area = qobject_cast<QMdiArea*>(main->centralWidget())) {
        // The size and place the form was given (designed, or restored from the
        // user's settings while it loaded) become its frame's; without this the
        // frame shrinks to the layout's minimum.
        const bool sized = form->testAttribute(Qt::WA_Resized);
        const bool moved = form->testAttribute(Qt::WA_Moved);
        const QRect placed = form->geometry();
        QMdiSubWindow* sub = area->addSubWindow(form);
        if (sized) sub->resize(placed.size().expandedTo(sub->minimumSizeHint()));
        if (moved) sub->move(placed.topLeft());
        sub->setAttribute(Qt::WA_DeleteOnClose);
        form->setAttribute(Qt::WA_DeleteOnClose);
        new FrameFollower(form, sub);
      }
  }
  if (!key.isEmpty()) form->setProperty("FormKey", key);
  entries()[keyOf(formName)].instances.insert(key, form);
  return form;
}

QWidget* MainWindow() {
  static QPointer<QWidget> found;
  if (found) return found.data();
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* main = qobject_cast<QMainWindow*>(w);
    if (main && qobject_cast<QMdiArea*>(main->centralWidget())) {
      found = main;
      break;
    }
  }
  return found.data();
}

QList<QWidget*> LoadedForms() {
  QList<QWidget*> list;
  for (const Entry& e : entries())
    for (const QPointer<QWidget>& instance : e.instances)
      if (instance) list.append(instance.data());
  return list;
}

QStringList LoadedKeys(const QString& formName) {
  QStringList keys;
  const auto it = entries().constFind(keyOf(formName));
  if (it == entries().cend()) return keys;
  for (auto i = it->instances.cbegin(); i != it->instances.cend(); ++i)
    if (i.value()) keys.append(i.key());
  keys.sort();
  return keys;
}

Registration::Registration(const QString& formName, Factory factory) : name_(formName) {
  Register(formName, std::move(factory));
}

Registration::~Registration() { Unregister(name_); }

}  // namespace FormRegistry
