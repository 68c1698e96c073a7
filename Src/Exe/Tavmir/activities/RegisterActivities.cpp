#include "RegisterActivities.h"

#include "ActivitiesFace.h"
#include "ActivityRules.h"
#include "Dagsseddel.h"
#include "Flereakk.h"
#include "FormRegistry.h"
#include "SagSoeg.h"
#include "TimeSag.h"
#include "frmActivity.h"
#include "frmPhoneDialer.h"
#include "frmPhoneResult.h"
#include "frmTavmirToday.h"
#include "historik.h"
#include "kalender.h"
#include "kalender2.h"
#include "modFormUtil.h"
#include "sagsj.h"
#include "todo.h"

#include <type_traits>
#include <variant>

namespace {

// The face's attachments are the activities' own kinds.
template <int kind>
using AttachedKey = std::variant_alternative_t<kind, NewActivity::Attachment>;
static_assert(std::is_same_v<AttachedKey<ActivityRules::CaseAttachment>, CaseNo> &&
              std::is_same_v<AttachedKey<ActivityRules::CampaignAttachment>, CampaignNo> &&
              std::is_same_v<AttachedKey<ActivityRules::OfferAttachment>, OfferNo>);

frmActivity* editor() { return qobject_cast<frmActivity*>(FormRegistry::Load(QStringLiteral("frmActivity"))); }

// What the other areas and the shell ask of the activities, answered by the activity
// editor and the today overview; the rest (cases, the dialler) still says "not available".
class Activities : public ActivitiesFace {
 public:
  void AddNew(const NewActivity& what) override {
    if (frmActivity* f = editor())
      f->DisplayNew(what.set, what.customer.Number(), what.AttachedTo().toQVariant(), what.type, what.AttachKind(),
                    what.user.Number(), what.date.isValid() ? QVariant(what.date) : QVariant(0));
  }
  void DisplayActivity(ActivityId activity, bool conclusion, bool now) override {
    if (frmActivity* f = editor()) f->Display(activity.toQVariant(), conclusion, now);
  }
  void DisplayActivitySet(const std::shared_ptr<Jet::Recordset>& set, bool history) override {
    if (frmActivity* f = editor()) f->DisplaySet(set, history);
  }
  void DisplayHistorySet(const std::shared_ptr<Jet::Recordset>& set) override {
    if (frmActivity* f = editor()) f->DisplayHistorySet(set);
  }
  // The today overview.
  void ShowToday(UserNo user, bool onlyPhones) override {
    if (auto* f = qobject_cast<frmTavmirToday*>(FormRegistry::Load(QStringLiteral("frmTavmirToday"))))
      f->ShowActivities(user.Number(), onlyPhones);
  }

  // Cases: the case card.
  void NewCase(CustomerNo customer, const QString& filter, const QString& orderBy) override {
    if (TimeSag* f = caseCard()) f->DisplayAddNew(Vb::Variant(customer), filter, orderBy);
  }
  void DisplayCase(CaseNo caseNo, const QString& filter, const QString& orderBy) override {
    if (TimeSag* f = caseCard()) f->Display(Vb::Variant(caseNo), filter, orderBy);
  }

  // The phone dialler: dials a stored number.
  void Dial(const QString& number) override { frmPhoneDialer::DialOnce(number, 0); }
  // The case journal and the case search.
  void CaseJournal() override {
    if (auto* f = qobject_cast<sagsj*>(FormRegistry::Load(QStringLiteral("sagsj"))))
      f->Display(0, QString(), QString(), QVariant());
  }
  void CaseSearch() override {
    if (QWidget* f = FormRegistry::Load(QStringLiteral("SagSoeg"))) modFormUtil::GotoForm(f);
  }

  // The history view of one activity.
  void ShowActivityHistory(ActivityId activity) override {
    if (auto* f = qobject_cast<historik*>(FormRegistry::Load(QStringLiteral("historik"))))
      f->Display(activity.Number());
  }

 private:
  static TimeSag* caseCard() { return qobject_cast<TimeSag*>(FormRegistry::Load(QStringLiteral("TimeSag"))); }
};

}  // namespace

void RegisterActivities() {
  FormRegistry::Register(QStringLiteral("frmActivity"), [] { return new frmActivity; });
  // Cases.
  FormRegistry::Register(QStringLiteral("TimeSag"), [] { return new TimeSag; });
  Areas::InstallActivities(std::make_unique<Activities>());
  // The today overview.
  FormRegistry::Register(QStringLiteral("frmTavmirToday"), [] { return new frmTavmirToday; });
  // Phone calls: the dialler and the call's result.
  FormRegistry::Register(QStringLiteral("frmPhoneDialer"), [] { return new frmPhoneDialer; });
  FormRegistry::Register(QStringLiteral("frmPhoneResult"), [] { return new frmPhoneResult; });
  // The day calendar and its picker of several activities in one half hour.
  FormRegistry::Register(QStringLiteral("kalender2"), [] { return new kalender2; });
  FormRegistry::Register(QStringLiteral("Flereakk"), [] { return new Flereakk; });
  // The case search and the case journal.
  FormRegistry::Register(QStringLiteral("SagSoeg"), [] { return new SagSoeg; });
  FormRegistry::Register(QStringLiteral("sagsj"), [] { return new sagsj; });
  // The day sheet.
  FormRegistry::Register(QStringLiteral("Dagsseddel"), [] { return new Dagsseddel; });
  // The to-do report selection and the history view of one activity.
  FormRegistry::Register(QStringLiteral("todo"), [] { return new todo; });
  FormRegistry::Register(QStringLiteral("historik"), [] { return new historik; });
  // The older day calendar, which the day calendar also opens for the second developer user.
  FormRegistry::Register(QStringLiteral("kalender"), [] { return new kalender; });
  kalender2::OpenOlderCalendar = [](const QDate& day) {
    if (auto* older = qobject_cast<kalender*>(FormRegistry::Load(QStringLiteral("kalender"))))
      older->Display(QVariant(day));
  };
}
