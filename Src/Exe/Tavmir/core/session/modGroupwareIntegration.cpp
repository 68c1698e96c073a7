/*
 * Sends every groupware action through the installed GroupwareBackend once the user's kind is
 * known. Each procedure first asks GroupwareIntegrationInUse, which reads the user's row and lets
 * the backend confirm that kind; kind 0 stops the action. A std::exception is logged under the
 * procedure's name and becomes a false, 0 or empty result. The base backend reaches nothing, so
 * until InstallBackend is called no user has groupware.
 */
#include "modGroupwareIntegration.h"

#include "DatabaseContext.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"

#include <QTime>

// ---- the backend that reaches no groupware ----

int GroupwareBackend::KindInUse(int, int) { return 0; }
// Each default member answers "none": not ready, nothing created or deleted, no appointments.
bool GroupwareBackend::Ready(int) { return false; }
bool GroupwareBackend::CreateAppointment(const GroupwareAppointment&, QString&, int, bool) { return false; }
bool GroupwareBackend::DeleteAppointment(const QString&, int) { return false; }
std::vector<GroupwareAppointment> GroupwareBackend::Appointments(int, const QDate&, const QDate&) { return {}; }
void GroupwareBackend::CreateMail(int, int, int, int, int) {}

namespace modGroupwareIntegration {

namespace {

std::unique_ptr<GroupwareBackend>& installed() {
  static std::unique_ptr<GroupwareBackend> backend;
  return backend;
}

// The kind the user's record names.
int storedKind(int userNo) {
  auto rs = modNvtDbFuncs::nvtOpenRs(QStringLiteral("SELECT * FROM [user] WHERE User_Nummer=%1").arg(userNo), true);
  // A user number with no row counts as kind 0.
  if (!rs || rs->EOF()) return 0;
  // From database version 5.15 the kind is a stored number; older databases hold only a mailbox
  // entry id, and a non-empty one counts as 1.
  if (modVersionCheck::DbVersionAtLeast(5, 15)) return rs->Fields(QStringLiteral("user_Groupware")).Value().toInt();
  return rs->Fields(QStringLiteral("User_Mailbox_EntryId")).Value().toString().isEmpty() ? 0 : 1;
}

void report(const char* operation, const std::exception& e) {
  modTavmirLog::ReportError(QStringLiteral("modGroupwareIntegration.") + QString::fromLatin1(operation), e);
}

}  // namespace

void InstallBackend(std::unique_ptr<GroupwareBackend> backend) { installed() = std::move(backend); }

GroupwareBackend& Backend() {
  // The static default keeps the returned reference valid when nothing is installed;
  // InstallBackend destroys the backend it replaces.
  static GroupwareBackend none;
  return installed() ? *installed() : none;
}

QString GroupwareName(int kind) {
  switch (kind) {
    case 1:
      return QStringLiteral("Outlook");
    case 2:
      return QStringLiteral("GroupWise");
    case 3:
      return QStringLiteral("Lotus Notes");
    default:
      return {};
  }
}

int GroupwareIntegrationInUse(int userNo) {
  if (userNo == 0) return 0;
  try {
    const int stored = storedKind(userNo);
    // A stored 0 skips the backend; otherwise the backend may still answer 0 for a kind it cannot
    // reach.
    return stored == 0 ? 0 : Backend().KindInUse(stored, userNo);
  } catch (const std::exception& e) {
    report("GroupwareIntegrationInUse", e);
    return 0;
  }
}

bool GroupwareEnabled() {
  try {
    const int kind = GroupwareIntegrationInUse(DatabaseContext::instance().CurrentUserNo());
    return kind != 0 && Backend().Ready(kind);
  } catch (const std::exception& e) {
    report("GroupwareEnabled", e);
    return false;
  }
}

bool CreateAppointment(const GroupwareAppointment& appointment, QString& entryId, int userNo, bool done) {
  try {
    const int kind = GroupwareIntegrationInUse(userNo);
    if (kind == 0) return false;
    // The backend works on a copy, so entryId changes only when the backend succeeds.
    QString id = entryId;
    if (!Backend().CreateAppointment(appointment, id, userNo, done)) return false;
    entryId = id;
    if (!done)
      modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.ApptCreatedIn"),
                                           QStringLiteral("Appointment created/updated in %1."), GroupwareName(kind),
                                           Desktop::MsgBox::OKOnly);
    return true;
  } catch (const std::exception& e) {
    report("CreateAppointment", e);
    return false;
  }
}

bool DeleteAppointment(const QString& entryId, int userNo) {
  try {
    const int kind = GroupwareIntegrationInUse(userNo);
    // The backend is not called for a user without groupware, and a refusal returns false without
    // a message.
    if (kind == 0 || !Backend().DeleteAppointment(entryId, userNo)) return false;
    modTranslateUtil::ShowTextMessageArg(QStringLiteral("Text.ApptDeletedIn"),
                                         QStringLiteral("Appointment deleted in %1."), GroupwareName(kind),
                                         Desktop::MsgBox::OKOnly);
    return true;
  } catch (const std::exception& e) {
    report("DeleteAppointment", e);
    return false;
  }
}

void GetAppointments(std::vector<GroupwareAppointment>& appointments, int userNo, const QDate& fromDate,
                     const QDate& toDate) {
  try {
    if (GroupwareIntegrationInUse(userNo) == 0) return;
    const std::vector<GroupwareAppointment> found = Backend().Appointments(userNo, fromDate, toDate);
    size_t used = 0;
    while (used < appointments.size() && !appointments[used].Date.isEmpty()) ++used;
    for (const GroupwareAppointment& a : found) {
      if (used == appointments.size()) appointments.resize(appointments.size() + 25);
      appointments[used++] = a;
    }
  } catch (const std::exception& e) {
    report("GetAppointments", e);
  }
}

QStringList DaySlots(const std::vector<GroupwareAppointment>& appointments) {
  QStringList cells;
  for (int i = 0; i < kDaySlots; ++i) cells << QString();
  const QString more = modTranslateUtil::GetText(QStringLiteral("text.more"), QStringLiteral("More..."));
  std::vector<bool> starts(kDaySlots, false);
  for (const GroupwareAppointment& a : appointments) {
    const QTime start = QTime::fromString(a.StartTime, QStringLiteral("hh:mm"));
    if (!start.isValid()) continue;
    // Minutes since midnight divided by 30: 09:15 gives 555/30 = 18, and 23:59 gives 47, which is
    // the last of the 48 slots.
    const int first = (start.hour() * 60 + start.minute()) / 30;
    // A second appointment that starts in the same slot replaces the subject with the "more" text.
    cells[first] = starts[first] ? more : a.Subject;
    starts[first] = true;
    // The half hours it goes on into.
    const QTime end = QTime::fromString(a.EndTime, QStringLiteral("hh:mm"));
    // Without a valid end, the minutes equal the start, so the appointment covers only its start
    // slot.
    const int minutes = end.isValid() ? end.hour() * 60 + end.minute() : start.hour() * 60 + start.minute();
    // 09:15 to 10:20 is 620 minutes, so slots 19 (570) and 20 (600) get "*" but 21 (630) does not.
    // A slot that already holds text keeps it.
    for (int s = first + 1; s < kDaySlots && s * 30 < minutes; ++s)
      if (cells[s].isEmpty()) cells[s] = QStringLiteral("*");
  }
  return cells;
}

QStringList ShowGroupwareAppointments(const QDate& day, int userNo) {
  try {
    if (GroupwareIntegrationInUse(userNo) != 0) return DaySlots(Backend().Appointments(userNo, day, day));
  } catch (const std::exception& e) {
    report("ShowGroupwareAppointments", e);
  }
  // With no groupware, or after a failure, the calendar still gets 48 empty slots.
  return DaySlots({});
}

void CreateMail(int customer, int userNo, int contact, int offer, int caseRecord) {
  try {
    if (GroupwareIntegrationInUse(userNo) == 0) return;
    Backend().CreateMail(customer, userNo, contact, offer, caseRecord);
  } catch (const std::exception& e) {
    report("CreateMail", e);
  }
}

}  // namespace modGroupwareIntegration
