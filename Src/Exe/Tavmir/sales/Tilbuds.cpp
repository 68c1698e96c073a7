/*
 * An offer search window: its controls are gathered into OfferSearch::Criteria, checked by
 * OfferSearch::Validate, and then either turned into where clauses for the offer journal or into a
 * follow-up or statistics report. Criteria() re-reads every control, after committing pending
 * edits, each time a search, validation, report or criteria write needs it, so nothing of an
 * earlier search is cached. The radio buttons only record offerType_ and reportType_ for later
 * use. The developer user gets a spool report built from a query instead of a standard report with
 * a formula. Optional fields and selections appear only from database version 6.3.
 */
#include "Tilbuds.h"

#include "Clock.h"
#include "DataControl.h"
#include "FormRegistry.h"
#include "InstallationSettings.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "ReportsFace.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modFormUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "tilbudj.h"
#include "ui_Tilbuds.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// An empty date box gives an invalid QDate rather than a date.
QDate dateOf(const nvtDateEntry* d) {
  const QVariant v = d->Value();
  return v.isNull() ? QDate() : v.toDate();
}

bool isDeveloper() { return TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId()); }

}  // namespace

Tilbuds::Tilbuds(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Tilbuds>()) {
  ui->setupUi(this);
  setObjectName(QStringLiteral("Tilbuds"));
  // Command3D4 searches and Command1 prints. Command3D5 closes the window unless the focused
  // widget consumes it as Escape.
  connect(ui->Command3D4, &QPushButton::clicked, this, [this] { Search(); });
  connect(ui->Command1, &QPushButton::clicked, this, [this] { Report(); });
  connect(ui->Command3D5, &QPushButton::clicked, this, [this] {
    if (!modCommonTypes::HandleEscapeKey(focusWidget())) modFormUtil::UnloadForm(this);
  });
  connect(ui->Command3D7, &QPushButton::clicked, this,
          [] { ResumeNext([] { TARGET::ShowHelpContext(OfferSearch::kSearchHelp); }); });
  // The i-th option sets offerType_ to i, so the options' order, 0 to 2, is the value passed to
  // the journal.
  const QRadioButton* types[] = {ui->Option1_0, ui->Option1_1, ui->Option1_2};
  for (int i = 0; i < 3; ++i)
    connect(types[i], &QRadioButton::clicked, this,
            [this, i] { ResumeNext(QStringLiteral("Tilbuds.Option1_Click"), [&] { offerType_ = i; }); });
  connect(ui->Opt_ReportType_0, &QRadioButton::clicked, this, [this] { reportType_ = 0; });
  connect(ui->Opt_ReportType_1, &QRadioButton::clicked, this, [this] { reportType_ = 1; });
  // Only the two end-date boxes, dte_9 and dte_10, decide whether the offer type options are
  // enabled.
  for (nvtDateEntry* end : {ui->dte_9, ui->dte_10})
    connect(end, &Controls::NvtControl::Change, this, [this, end] { endDateChanged(end); });
  connect(ui->dcbCustomer, &Controls::NvtControl::Change, this, [this] { customerChanged(); });
  // An item number that matches no item is refused and the box emptied.
  connect(ui->SSDBCombo1, &Controls::PickerCombo::InvalidEntry, this, [this](const QString&, bool& cancel) {
    modTranslateUtil::ShowTextMessage(QStringLiteral("Text.NoSuchVare"), Desktop::MsgBox::Critical);
    ui->SSDBCombo1->SetValue(QVariant());
    ui->SSDBCombo1->setFocus();
    cancel = true;
  });
  // setChecked does not emit clicked, so these two lines do not assign offerType_ or reportType_.
  ui->Option1_0->setChecked(true);
  ui->Opt_ReportType_0->setChecked(true);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

Tilbuds::~Tilbuds() = default;

// Each step is wrapped separately, so a failing lookup or translation does not leave the later
// controls unset.
void Tilbuds::load() {
  NvtLib::WorkScope work(QStringLiteral("Load Tilbuds"));
  // Every step runs even when one before it failed.
  auto step = [](const std::function<void()>& f) { ResumeNext(f); };
  step([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  step([this] {
    modStdDataCtl::Std_Pick_Data_Assign_Sql(ui->Data7,
                                            QStringLiteral("select * from tilbudskategori order by tk_tekst"));
  });
  step([this] {
    modStdDataCtl::Std_Pick_Data_Assign_Sql(
        ui->Data11, QStringLiteral("SELECT [item_no], [item_text] FROM items order by item_no"));
  });
  step([this] {
    const int group = Session().UserOfferGroup;
    // With offer group 4 the frame title becomes "<title> Offer group 4"; with group 0 the
    // all-groups text is appended instead.
    QString title = ui->Frame2->title() + u' ';
    if (group != 0)
      title += modTranslateUtil::GetText(QStringLiteral("OfferSearch.SomeGroups"), QStringLiteral("Offer group")) +
               u' ' + QString::number(group);
    else
      title += modTranslateUtil::GetText(QStringLiteral("OfferSearch.Allgroups"), QStringLiteral("(all offer groups)"));
    ui->Frame2->setTitle(title);
  });
  // Optional fields need database version 6.3 or later. Their tab also stays hidden when the
  // configuration switch disables it.
  const bool optional = modVersionCheck::DbVersionAtLeast(6, 3);
  step([this, optional] {
    ui->SSIndexTab1->setTabVisible(1, optional && !modConfig::GetConfigSwitch(tcfgDisableOfferOptional));
  });
  step([this, optional] {
    ui->Text3->setVisible(optional);
    ui->lbl_21->setVisible(optional);
    if (!optional) return;
    // For i = 0 the list statement is "select select1id as valuefield, Text as displayfield from
    // Offer_Select1st order by text". The lookup statement uses the same columns with "where
    // (select1id = prm)".
    nvtBasicCombo* selects[] = {ui->vssBasicCombo1_0, ui->vssBasicCombo1_1, ui->vssBasicCombo1_2};
    const char* const tables[] = {"Offer_Select1st", "Offer_Select2nd", "Offer_Select3rd"};
    for (int i = 0; i < 3; ++i) {
      const QString id = QStringLiteral("select%1id").arg(i + 1);
      const QString columns = QStringLiteral("select ") + id +
                              QStringLiteral(" as valuefield, Text as displayfield from ") + QLatin1String(tables[i]);
      selects[i]->setListsql(columns + QStringLiteral(" order by text"));
      selects[i]->setLookupsql(columns + QStringLiteral(" where (") + id + QStringLiteral(" = prm)"));
    }
  });
  // By default the created-date range runs from 1 January 1990 to today's date on the application
  // clock.
  step([this] {
    ui->dte_1->SetValue(QDate(1990, 1, 1));
    ui->dte_2->SetValue(Desktop::appClock().now().date());
  });
}

void Tilbuds::Display() { modFormUtil::GotoForm(this); }

// Pending edits are committed first, so text still being typed counts in the search.
OfferSearch::Criteria Tilbuds::Criteria() {
  for (Controls::NvtControl* c : findChildren<Controls::NvtControl*>()) c->commitPending();
  OfferSearch::Criteria c;
  // Index 0 is empty so that d[n] is the control dte_n: for example, d[9] is dte_9, the first
  // end-date box.
  nvtDateEntry* const d[] = {nullptr,    ui->dte_1,  ui->dte_2,  ui->dte_3,  ui->dte_4,  ui->dte_5,  ui->dte_6,
                             ui->dte_7,  ui->dte_8,  ui->dte_9,  ui->dte_10, ui->dte_11, ui->dte_12, ui->dte_13,
                             ui->dte_14, ui->dte_15, ui->dte_16, ui->dte_17, ui->dte_18};
  c.createdFrom = dateOf(d[1]);
  c.createdTo = dateOf(d[2]);
  c.offerFrom = dateOf(d[3]);
  c.offerTo = dateOf(d[4]);
  c.orderFrom = dateOf(d[5]);
  c.orderTo = dateOf(d[6]);
  c.deliveryFrom = dateOf(d[7]);
  c.deliveryTo = dateOf(d[8]);
  c.endFrom = dateOf(d[9]);
  c.endTo = dateOf(d[10]);
  c.offerNo = ui->Text5->text();
  c.number = ui->Text3->text();
  c.name = ui->Text2->text();
  c.probability = ui->Text1->text();
  c.customerNo = ui->Text6->text();
  c.customer = ui->dcbCustomer->Value();
  c.contact = ui->dcbContact->Value();
  c.partner = ui->dcbPartner->Value();
  c.createdBy = ui->dcbUser_0->Value();
  c.followUpBy = ui->dcbUser_1->Value();
  c.statusFrom = ui->dcbStatusFrom->Value();
  c.statusTo = ui->dcbStatusTo->Value();
  c.district = ui->dcbDistrict->Value();
  c.trade = ui->dcbBasic_1->Value();
  c.targetGroup = ui->dcbBasic_2->Value();
  c.category = ui->SSDBCombo3->Value();
  c.item = ui->SSDBCombo1->Value();
  c.selects = {ui->vssBasicCombo1_0->Value(), ui->vssBasicCombo1_1->Value(), ui->vssBasicCombo1_2->Value()};
  c.users = {ui->dcbUser_2->Value(), ui->dcbUser_3->Value(), ui->dcbUser_4->Value()};
  // The optional ranges pair dte_11–dte_14 as from-dates with dte_15–dte_18 as to-dates; for i = 2
  // these are dte_13 and dte_17.
  for (int i = 0; i < 4; ++i) {
    c.optionalFrom[i] = dateOf(d[11 + i]);
    c.optionalTo[i] = dateOf(d[15 + i]);
  }
  c.offerType = offerType_;
  // The user's offer group is always applied; group 0 is the case the frame title shows as all
  // groups.
  c.offerGroup = Session().UserOfferGroup;
  c.optionalFields = modVersionCheck::DbVersionAtLeast(6, 3);
  return c;
}

// Gives the control that receives focus for a failed check. Fields not listed here give nullptr,
// and focus stays where it is.
QWidget* Tilbuds::fieldWidget(OfferSearch::Field field) const {
  using OfferSearch::Field;
  switch (field) {
    case Field::CreatedFrom:
      return ui->dte_1;
    case Field::CreatedTo:
      return ui->dte_2;
    case Field::OfferFrom:
      return ui->dte_3;
    case Field::OrderFrom:
      return ui->dte_5;
    case Field::DeliveryFrom:
      return ui->dte_7;
    case Field::EndFrom:
      return ui->dte_9;
    case Field::EndTo:
      return ui->dte_10;
    case Field::Probability:
      return ui->Text1;
    case Field::CustomerNo:
      return ui->Text6;
  }
  return nullptr;
}

// True only when Validate finds no failure. Text.181 and the missing-number message use an OK-only
// box, the missing-operator message uses OK/Cancel, and every other message uses the critical
// style. In all three cases the result is false.
bool Tilbuds::Validate() {
  bool ok = false;
  ResumeNext(QStringLiteral("Tilbuds.Validate"), [&] {
    const auto failure = OfferSearch::Validate(Criteria());
    if (!failure) {
      ok = true;
      return;
    }
    int style = Desktop::MsgBox::Critical;
    if (failure->textKey == QLatin1String("Text.181") || failure->textKey == QLatin1String("OfferSearch.NoNumber"))
      style = Desktop::MsgBox::OKOnly;
    if (failure->textKey == QLatin1String("Text.NoOperator")) style = Desktop::MsgBox::OKCancel;
    modTranslateUtil::ShowTextMessage(failure->textKey, style);
    if (QWidget* w = fieldWidget(failure->field)) w->setFocus();
  });
  return ok;
}

// If building the request fails, the output arguments keep the values the caller passed in; Search
// passes empty strings and 0.
void Tilbuds::CreateSQL(QString& whereOffer, QString& whereOfferline, QString& whereEndDate, int& followUpUser) {
  ResumeNext(QStringLiteral("Tilbuds.CreateSQL"), [&] {
    const OfferSearch::Request r = OfferSearch::CreateSQL(Criteria());
    whereOffer = r.whereOffer;
    whereOfferline = r.whereOfferline;
    whereEndDate = r.whereEndDate;
    followUpUser = r.followUpUser;
  });
}

// Enter on a focused control is handled there first. The journal is loaded through the form
// registry; if that fails, nothing is shown.
void Tilbuds::Search() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (!Validate()) return;
  QString whereOffer, whereOfferline, whereEndDate;
  int followUpUser = 0;
  CreateSQL(whereOffer, whereOfferline, whereEndDate, followUpUser);
  ResumeNext(QStringLiteral("tilbuds.command3d4.click"), [&] {
    auto* journal = qobject_cast<tilbudj*>(FormRegistry::Load(QStringLiteral("tilbudj")));
    if (!journal) return;
    journal->Display(1, whereOffer, whereOfferline, whereEndDate,
                     modTranslateUtil::GetText(QStringLiteral("OfferJ.Caption2"), QStringLiteral("Search result")),
                     followUpUser, offerType_);
  });
}

// reportType_ 0 prints the follow-up report and 1 prints the statistics report.
void Tilbuds::Report() {
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  if (reportType_ == 0)
    PrintOfferFollowupReport();
  else
    PrintOfferStatisticsReport();
}

void Tilbuds::PrintOfferFollowupReport() { printReport(OfferSearch::kFollowupReport); }

void Tilbuds::PrintOfferStatisticsReport() { printReport(OfferSearch::kStatisticsReport); }

// The developer user gets a spool report titled with the option's caption without '&'. Everyone
// else gets the standard report. For the follow-up report, the criteria are written out before the
// formula is built, so they are written even when nothing is printed.
void Tilbuds::printReport(int reportNo) {
  const bool followup = reportNo == OfferSearch::kFollowupReport;
  const QString where =
      followup ? QStringLiteral("tilbuds.command3d6.click") : QStringLiteral("tilbuds.command3d8.click");
  if (!Validate()) return;
  if (isDeveloper()) {
    ResumeNext(where, [&] {
      const QString query = BuildCrystalReportQuery(reportNo);
      if (query.isEmpty()) return;
      QRadioButton* option = followup ? ui->Opt_ReportType_0 : ui->Opt_ReportType_1;
      Areas::Reports().OpenSpoolReport(reportNo, query, option->text().remove(u'&'),
                                       OfferSearch::SpoolFilter(Criteria(), pickerTexts()));
    });
    return;
  }
  if (followup) skrivs();
  ResumeNext(where, [&] {
    const QString formula = BuildCrystalReportQuery(reportNo);
    // A formula that cannot be built would print every offer: nothing is printed.
    if (formula.isEmpty()) return;
    Areas::Reports().DisplayStandardReport(reportNo, formula);
  });
}

// Users other than the developer get the same formula for both reports. The developer gets a spool
// query for the chosen report, dated today. When no query results, Text.112 is shown and an empty
// string is returned, which both printing paths treat as "print nothing".
QString Tilbuds::BuildCrystalReportQuery(int reportNo) {
  QString result;
  ResumeNext(QStringLiteral("Tilbuds.BuildCrystalReportQuery"), [&] {
    const OfferSearch::Criteria c = Criteria();
    std::optional<QString> q;
    if (!isDeveloper())
      q = OfferSearch::ReportFormula(c);
    else if (reportNo == OfferSearch::kFollowupReport)
      q = OfferSearch::FollowupSpoolQuery(c, Desktop::appClock().now().date());
    else
      q = OfferSearch::StatisticsSpoolQuery(c, Desktop::appClock().now().date());
    if (q)
      result = *q;
    else
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.112"), Desktop::MsgBox::Critical);
  });
  return result;
}

OfferSearch::PickerTexts Tilbuds::pickerTexts() const {
  return {ui->dcbUser_0->DisplayText(), ui->dcbUser_1->DisplayText(), ui->dcbCustomer->DisplayText(),
          ui->dcbDistrict->DisplayText(), ui->dcbContact->DisplayText()};
}

// Stores the criteria together with the pickers' displayed texts and the current user's name.
void Tilbuds::skrivs() { OfferSearch::WriteReportCriteria(Criteria(), pickerTexts(), Session().CurrentUserName); }

// The offer type options are enabled only while the date box that just changed is empty. The other
// end-date box is not consulted.
void Tilbuds::endDateChanged(QWidget* field) {
  const bool empty = static_cast<nvtDateEntry*>(field)->Value().isNull();
  for (QRadioButton* option : {ui->Option1_0, ui->Option1_1, ui->Option1_2}) option->setEnabled(empty);
}

// Limits the contact list to the chosen customer. The contact is cleared when the customer is
// emptied or when the current contact is not in the new list.
void Tilbuds::customerChanged() {
  ResumeNext([this] {
    const QVariant customer = ui->dcbCustomer->Value();
    ui->dcbContact->SetCustomer(customer);
    if (customer.isNull() || !ui->dcbContact->ValueInList()) ui->dcbContact->SetValue(QVariant());
  });
}
