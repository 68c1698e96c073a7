/*
 * The offer editor's Activities tab, built on OfferGridPage. Query selects the shown offer's open
 * tasks with their user's name, clicked decides per row and column what opens, and the New button
 * asks the Activities area for a new activity of the offer.
 */
#include "OfferActivitiesPage.h"

#include "ActivitiesFace.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "modDBUtil.h"
#include "modPersistenceUtil.h"
#include "modStdUser.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "ui_Tilbud.h"

#include <QPushButton>

namespace {

// Matched against the clicked column in lower case, as "ok".
const QString kOk = QStringLiteral("OK");

}  // namespace

OfferActivitiesPage::OfferActivitiesPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui)
    : OfferGridPage(form, host, OfferTab::Activities, ui.grdActivities, ui.datActivities,
                    // "OK" concludes the activity of the row.
                    {"Task_Dato|Task_aktivitet|task_kontaktnavn|task_fuld_tekst|User_Navn",
                     "Dato|Aktivitet|Kontaktperson|Tekst|Af hvem", "OK"}) {
  connect(ui.cmdActivityNew, &QPushButton::clicked, this, [this] { NewOfferActivity(); });
}

// The INNER JOIN drops tasks whose user row is missing; task_udført = FALSE keeps only the open
// ones.
QString OfferActivitiesPage::Query() const {
  // Whose activity a row is goes by its user's number (Task_Bruger): two users may share a name.
  return QStringLiteral(
             "SELECT DISTINCTROW tasks.task_nummer, tasks.task_tidsforbrug, tasks.task_kontaktnavn, "
             "tasks.task_fuld_tekst, tasks.task_konklussion, tasks.Task_Dato, tasks.Task_aktivitet, "
             "tasks.Task_kontaktnummer, tasks.Task_Bruger, user.User_Navn "
             "FROM tasks INNER JOIN user ON tasks.Task_Bruger = user.User_Nummer where (tasks.task_udført = "
             "FALSE) and ") +
         modDBUtil::SqlIdCondition(QStringLiteral("tasks.task_OfferNumber"), host_.shownOffer()) +
         QStringLiteral(" order by task_dato");
}

void OfferActivitiesPage::clicked(const std::shared_ptr<Jet::Recordset>& set, const QString& column) {
  const Vb::Variant task(set->Fields(QStringLiteral("task_nummer")).Value());
  // Whether the row belongs to another user is judged by its Task_Bruger number.
  const bool others = modStdUser::IsOtherUser(Vb::Variant(set->Fields(QStringLiteral("Task_Bruger")).Value()));
  if (column == kOk.toLower()) {
    // Only its own user concludes an activity.
    if (others)
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.119"), Desktop::MsgBox::Critical);
    else
      Areas::Activities().DisplayActivity(task, true, false);
  } else if (modUtil::IsBlank(Vb::Variant(set->Fields(QStringLiteral("Task_Dato")).Value()))) {
    // A row without a date opens nothing.
    return;
  } else if (others && !Session().UserMayEditOthers) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.120"), Desktop::MsgBox::Critical);
  } else {
    Areas::Activities().DisplayActivity(task, false, false);
  }
}

void OfferActivitiesPage::NewOfferActivity() {
  ResumeNext(QStringLiteral("Tilbud.cmdNewActivity"), [this] {
    const int userNo = Session().CurrentUserNo;
    bool ok = false;
    // The last type comes from the setting Acttype under the user's number, default "0"; a stored
    // text that is no number, e.g. "x", also gives 0.
    int type =
        modPersistenceUtil::GetUserSetting(QString::number(userNo), QStringLiteral("Acttype"), QStringLiteral("0"))
            .toInt(&ok);
    if (!ok) type = 0;
    // The customer is taken from the offer's t_peger_til_kunde field.
    Areas::Activities().NewOfferActivity(Vb::Variant(host_.offerField(QStringLiteral("t_peger_til_kunde"))),
                                         host_.shownOffer(), type);
  });
}
