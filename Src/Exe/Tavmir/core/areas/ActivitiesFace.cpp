/*
 * Gives the activities' default face, which forwards each request by window name and member
 * through AreaCalls and answers the due-phone-task question from the database itself. Areas reach
 * the face through Areas::Activities(), which returns the installed face or a static default;
 * installing nothing brings the default back.
 */
#include "ActivitiesFace.h"

#include "AreaCalls.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "modDBUtil.h"
#include "modVersionCheck.h"

namespace {
// Attachment_Type of an activity that belongs to an offer.
constexpr int kOfferAttachment = 3;

// A null set becomes an empty QVariant instead of a wrapped null pointer; DisplayActivitySet and
// DisplayHistorySet pass their set without this step.
QVariant setOrNull(const std::shared_ptr<Jet::Recordset>& set) { return set ? AreaCalls::SetArg(set) : QVariant(); }
}  // namespace

void ActivitiesFace::NewActivity(const std::shared_ptr<Jet::Recordset>& set, int customer,
                                 const Vb::Variant& attachedTo, int type) {
  AreaCalls::Call("frmActivity", "DisplayNew", {setOrNull(set), customer, attachedTo.toQVariant(), type, 0, 0, 0});
}

void ActivitiesFace::NewOfferActivity(const Vb::Variant& customer, const Vb::Variant& offer, int type) {
  // Calls the same member as NewActivity, with no set and the offer attachment type (3) as the
  // fifth argument.
  AreaCalls::Call("frmActivity", "DisplayNew",
                  {QVariant(), customer.toQVariant(), offer.toQVariant(), type, kOfferAttachment, 0, 0});
}

void ActivitiesFace::DisplayActivity(const Vb::Variant& taskNo, bool conclusion, bool now) {
  AreaCalls::Call("frmActivity", "Display", {taskNo.toQVariant(), conclusion, now});
}

void ActivitiesFace::DisplayActivitySet(const std::shared_ptr<Jet::Recordset>& set, bool history) {
  AreaCalls::Call("frmActivity", "DisplaySet", {AreaCalls::SetArg(set), history});
}

void ActivitiesFace::DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& set) {
  AreaCalls::Call("frmActivity", "DisplayHistorySet", {AreaCalls::SetArg(set)});
}

void ActivitiesFace::ShowToday(int userNo, bool onlyPhones) {
  AreaCalls::Call("frmTavmirToday", "ShowActivities", {userNo, onlyPhones});
}

void ActivitiesFace::NewCase(const Vb::Variant& owner, const QString& filter, const QString& orderBy) {
  AreaCalls::Call("TimeSag", "DisplayAddNew", {owner.toQVariant(), filter, orderBy});
}

void ActivitiesFace::DisplayCase(const Vb::Variant& caseNo, const QString& filter, const QString& orderBy) {
  AreaCalls::Call("TimeSag", "Display", {caseNo.toQVariant(), filter, orderBy});
}

void ActivitiesFace::CaseSearch() { AreaCalls::Open("SagSoeg"); }

void ActivitiesFace::CaseJournal() { AreaCalls::Call("sagsj", "Display", {0, QString(), QString(), QVariant()}); }

void ActivitiesFace::ShowActivityHistory(int taskNo) { AreaCalls::Call("historik", "Display", {taskNo}); }

void ActivitiesFace::Dial(const QString& number) { AreaCalls::Call("frmPhoneDialer", "Dial", {number, 0}); }

bool ActivitiesFace::HasDuePhoneTask(int userNo, const QDateTime& now) {
  const auto& db = DatabaseContext::instance().Database();
  if (!db) return false;
  // The phone condition depends on the database version: at 6.2 or later the task type must be 1,
  // and below it the task_telefon flag must be true.
  const QString phone = modVersionCheck::DbVersionAtLeast(6, 2) ? QStringLiteral("(tasks.task_type=1)")
                                                                : QStringLiteral("(tasks.task_telefon=true)");
  // .arg(userNo) fills %1, then the three-argument arg fills %2 to %4 in order with the date, the
  // time and the phone condition.
  const QString sql = QStringLiteral(
                          "SELECT * FROM tasks WHERE ((tasks.task_bruger=%1) AND (tasks.task_dato=%2) AND "
                          "(tasks.task_start<%3) AND (tasks.task_udført=false) AND %4) "
                          "with owneraccess option;")
                          .arg(userNo)
                          .arg(modDBUtil::SqlValue(now.date()), modDBUtil::SqlValue(now.time()), phone);
  auto rs = db->OpenRecordset(sql, Jet::dbOpenDynaset);
  // Any matching row means a task is due; nothing here catches a database error, so it reaches the
  // caller.
  return rs && !rs->EOF();
}

namespace Areas {

namespace {
std::unique_ptr<ActivitiesFace>& installed() {
  static std::unique_ptr<ActivitiesFace> face;
  return face;
}
}  // namespace

void InstallActivities(std::unique_ptr<ActivitiesFace> face) { installed() = std::move(face); }

// Returns the installed face when there is one, else a default built on first use.
ActivitiesFace& Activities() {
  static ActivitiesFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
