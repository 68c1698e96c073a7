/*
 * Two offer editor tabs built on OfferGridPage. The History page lists the shown offer's done
 * tasks newest first, a click hands the whole set to the Activities area, and Report asks the
 * Reports area for standard report 2 with a selection formula. The status page lists the offer's
 * status changes newest first.
 */
#include "OfferHistoryPage.h"

#include "ActivitiesFace.h"
#include "InstallationSettings.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "TARGET.h"
#include "modDBUtil.h"
#include "ui_Tilbud.h"

#include <QPushButton>

namespace {

// The activities' history report.
constexpr int kHistoryReport = 2;

}  // namespace

OfferHistoryPage::OfferHistoryPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui)
    : OfferGridPage(form, host, OfferTab::History, ui.grdHistory, ui.datHistory,
                    {"Task_Dato|Task_aktivitet|task_kontaktnavn|task_fuld_tekst|User_Navn",
                     "Dato|Aktivitet|Kontaktperson|Tekst|Af hvem"}) {
  connect(ui.cmdReport, &QPushButton::clicked, this, [this] { HistoryReport(); });
}

// task_udført <> FALSE keeps only done tasks; the INNER JOIN drops any whose user row is missing.
QString OfferHistoryPage::Query() const {
  return QStringLiteral(
             "SELECT DISTINCTROW tasks.*, user.User_Navn, user.user_tidsfastsatte "
             "FROM tasks INNER JOIN user ON tasks.Task_Bruger = user.User_Nummer where (tasks.task_udført <> "
             "FALSE) and ") +
         modDBUtil::SqlIdCondition(QStringLiteral("tasks.task_OfferNumber"), host_.shownOffer()) +
         QStringLiteral(" order by task_dato desc");
}

void OfferHistoryPage::clicked(const std::shared_ptr<Jet::Recordset>& set, const QString&) {
  Areas::Activities().DisplayHistorySet(set);
}

void OfferHistoryPage::HistoryReport() {
  // The developer's spool road shows nothing from here.
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) return;
  // For offer 1234, with the number as SqlValue writes a Long, the formula reads
  // (({tasks.task_offernumber}=1234) and ({tasks.task_udført}=true)); rapporter only writes it to
  // the log.
  const QString formula = QStringLiteral("(({tasks.task_offernumber}=") +
                          modDBUtil::SqlValue(host_.shownOffer(), Vb::vbLong) +
                          QStringLiteral(") and ({tasks.task_udført}=true))");
  ResumeNext(QStringLiteral("Tilbud.cmdReport"),
             [&] { Areas::Reports().DisplayStandardReport(kHistoryReport, formula); });
}

// Field names double as the captions here.
OfferStatusHistoryPage::OfferStatusHistoryPage(QWidget* form, OfferPageHost& host, const Ui::Tilbud& ui)
    : OfferGridPage(form, host, OfferTab::Status, ui.grdStatusHistory, ui.datStatusHistory,
                    {"Date|User_Navn|Comment|StatusChangedFrom|StatusChangedTo",
                     "Date|User_Navn|Comment|StatusChangedFrom|StatusChangedTo"}) {}

// The INNER JOIN on Offer_StatusHistory.User leaves out changes whose user row is missing.
QString OfferStatusHistoryPage::Query() const {
  return QStringLiteral(
             "SELECT DISTINCTROW Offer_StatusHistory.*, user.User_Navn "
             "FROM Offer_StatusHistory INNER JOIN user ON Offer_StatusHistory.User = user.User_Nummer WHERE ") +
         modDBUtil::SqlIdCondition(QStringLiteral("Offer_StatusHistory.OfferId"), host_.shownOffer()) +
         QStringLiteral(" ORDER by date desc");
}
