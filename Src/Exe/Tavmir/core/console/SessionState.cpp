#include "SessionState.h"

SessionState& Session() {
  static SessionState state;
  return state;
}

QString MainWindowTitle(const SessionState& session) {
  if (session.CurrentUserNo == 0) return session.PlaceCaption;
  QString name = session.CurrentUserName;
  while (name.endsWith(u' ')) name.chop(1);
  return session.PlaceCaption + QStringLiteral(" [ ") + name + QStringLiteral(" ] ");
}
