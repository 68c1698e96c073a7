#include "ActivitiesFace.h"

#include "AreaCalls.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "modDBUtil.h"
#include "modVersionCheck.h"

#include <type_traits>

namespace {
QVariant setOrNull(const std::shared_ptr<Jet::Recordset>& set) { return set ? AreaCalls::SetArg(set) : QVariant(); }
}  // namespace

int NewActivity::AttachKind() const {
  // The alternatives in the order of Attachment_Type: none, case, campaign, offer.
  return static_cast<int>(attachTo.index());
}

Vb::Variant NewActivity::AttachedTo() const {
  return std::visit(
      [](const auto& key) {
        if constexpr (std::is_same_v<std::decay_t<decltype(key)>, std::monostate>)
          return Vb::Variant::null();
        else
          return Vb::Variant(key);
      },
      attachTo);
}

void ActivitiesFace::AddNew(const NewActivity& what) {
  AreaCalls::Call("frmActivity", "DisplayNew",
                  {setOrNull(what.set), what.customer.Number(), what.AttachedTo().toQVariant(), what.type,
                   what.AttachKind(), what.user.Number(), what.date.isValid() ? QVariant(what.date) : QVariant(0)});
}

void ActivitiesFace::DisplayActivity(ActivityId activity, bool conclusion, bool now) {
  AreaCalls::Call("frmActivity", "Display", {activity.toQVariant(), conclusion, now});
}

void ActivitiesFace::DisplayActivitySet(const std::shared_ptr<Jet::Recordset>& set, bool history) {
  AreaCalls::Call("frmActivity", "DisplaySet", {AreaCalls::SetArg(set), history});
}

void ActivitiesFace::DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& set) {
  AreaCalls::Call("frmActivity", "DisplayHistorySet", {AreaCalls::SetArg(set)});
}

void ActivitiesFace::ShowToday(UserNo user, bool onlyPhones) {
  AreaCalls::Call("frmTavmirToday", "ShowActivities", {user.Number(), onlyPhones});
}

void ActivitiesFace::NewCase(CustomerNo customer, const QString& filter, const QString& orderBy) {
  AreaCalls::Call("TimeSag", "DisplayAddNew", {customer.toQVariant(), filter, orderBy});
}

void ActivitiesFace::DisplayCase(CaseNo caseNo, const QString& filter, const QString& orderBy) {
  AreaCalls::Call("TimeSag", "Display", {caseNo.toQVariant(), filter, orderBy});
}

void ActivitiesFace::CaseSearch() { AreaCalls::Open("SagSoeg"); }

void ActivitiesFace::CaseJournal() { AreaCalls::Call("sagsj", "Display", {0, QString(), QString(), QVariant()}); }

void ActivitiesFace::ShowActivityHistory(ActivityId activity) {
  AreaCalls::Call("historik", "Display", {activity.Number()});
}

void ActivitiesFace::Dial(const QString& number) { AreaCalls::Call("frmPhoneDialer", "Dial", {number, 0}); }

bool ActivitiesFace::HasDuePhoneTask(UserNo user, const QDateTime& now) {
  const auto& db = DatabaseContext::instance().Database();
  if (!db) return false;
  const QString phone = modVersionCheck::DbVersionAtLeast(6, 2) ? QStringLiteral("(tasks.task_type=1)")
                                                                : QStringLiteral("(tasks.task_telefon=true)");
  const QString sql = QStringLiteral(
                          "SELECT * FROM tasks WHERE ((tasks.task_bruger=%1) AND (tasks.task_dato=%2) AND "
                          "(tasks.task_start<%3) AND (tasks.task_udført=false) AND %4) "
                          "with owneraccess option;")
                          .arg(user.Number())
                          .arg(modDBUtil::SqlValue(now.date()), modDBUtil::SqlValue(now.time()), phone);
  auto rs = db->OpenRecordset(sql, Jet::dbOpenDynaset);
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

ActivitiesFace& Activities() {
  static ActivitiesFace fallback;
  return installed() ? *installed() : fallback;
}

}  // namespace Areas
