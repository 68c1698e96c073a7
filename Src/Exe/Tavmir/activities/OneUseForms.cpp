/*
 * Unloads a form, then at once carries out its pending deferred deletion unless it is already
 * gone.
 */
#include "OneUseForms.h"

#include "modFormUtil.h"

#include <QCoreApplication>
#include <QPointer>
#include <QWidget>

namespace OneUseForms {

void UnloadNow(QWidget* form) {
  const QPointer<QWidget> guard(form);
  modFormUtil::UnloadForm(form);
  if (guard) QCoreApplication::sendPostedEvents(guard, QEvent::DeferredDelete);
}

}  // namespace OneUseForms
