#include "SessionState.h"

SessionState& Session() {
  static SessionState state;
  return state;
}

QString MainWindowTitle(const SessionState& session) {
  if (session.CurrentUserNo == 0) return session.PlaceCaption;
  QString name = session.CurrentUserName;
  while (name.endsWith(u' ')) name.chop(1);
  // A place caption from the command line ends in " - ": one blank before the user.
  QString place = session.PlaceCaption;
  while (place.endsWith(u' ')) place.chop(1);
  return place + QStringLiteral(" [ ") + name + QStringLiteral(" ] ");
}
