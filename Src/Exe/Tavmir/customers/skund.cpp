/*
 * The customer search window: the constructor wires the standard search buttons so that OK runs
 * Ok, filters keys on the share and employee boxes and on the four code lists, and load gives
 * every code list, the team list and the link type list its statements and hides parts by
 * configuration. Display stores where the search came from in the session, empties the criteria
 * and brings the window forward. Ok reads the widgets into CustomerSearch::Criteria, has
 * CustomerSearch::Build make the statement and its where text, opens it and hands the set with the
 * where text to "skres", keeping the set and its count in lastResult_ and lastCount_. The
 * developer user goes through DeveloperRoad instead, which fills the report's spool table and
 * prints the list.
 */
#include "skund.h"

#include "CustomerReport.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "ResumeNext.h"
#include "Rights.h"
#include "SearchResult.h"
#include "SessionState.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modNvtDbFuncs.h"
#include "modStdDataCtl.h"
#include "modTavmirLog.h"
#include "modTeams.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "ui_skund.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <functional>

namespace {

constexpr int kHelpContext = 114;

// The code lists: the combo's index and the pick list's table and columns.
struct PickList {
  int index;
  const char* valueField;
  const char* displayField;
  const char* table;
};
constexpr PickList kPickLists[] = {
    {0, "egen_recordnummer", "egen_tekst", "egen_tabel"},
    {1, "Brancher_nummer", "brancher_branche", "brancher"},
    {2, "kategori_nummer", "kategori_text", "kundekategorier"},
    {3, "Gruppe_nummer", "gruppe_tekst", "gruppe"},
};

// Both the stored value and the text the combo shows go into the criteria, so Build has the key
// and the readable choice together.
CustomerSearch::Choice choiceOf(const nvtBasicCombo* combo) { return {combo->Value(), combo->DisplayText()}; }

}  // namespace

skund::skund(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::skund>()) {
  ui->setupUi(this);
  // The lambda makes the OK button of the shared search buttons call Ok; the help button is given
  // kHelpContext.
  SearchResult::WireSearchButtons(this, ui->Command3D1, ui->Command3D5, ui->Command3D7, kHelpContext, [this] { Ok(); });
  connect(ui->chkTeam, &QCheckBox::toggled, this, [this](bool on) { teamToggled(on); });
  // The share and the employees take digits and the comparison signs only.
  for (QLineEdit* box : {ui->Text1_14, ui->Text1_17}) box->installEventFilter(this);
  // The Delete key empties a code list.
  for (nvtBasicCombo* combo : {ui->dcbPick_0, ui->dcbPick_1, ui->dcbPick_2, ui->dcbPick_3}) {
    combo->installEventFilter(this);
    // Keys typed in a combo's own line edit reach that editor, not the combo, so the filter sits
    // on both and eventFilter accepts either.
    if (combo->editor()) combo->editor()->installEventFilter(this);
  }
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

skund::~skund() = default;

void skund::load() {
  NvtLib::WorkScope work(QStringLiteral("skund.Load"));
  // Each part of the loading runs in its own ResumeNext with the same location and error list, so
  // an error in one part is handled apart from the parts after it.
  auto step = [](const std::function<void()>& f) {
    ResumeNext(QStringLiteral("skund.form.load"), {3018, Jet::Err::NoCurrentRecord}, f);
  };
  step([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  step([this] {
    nvtBasicCombo* combos[] = {ui->dcbPick_0, ui->dcbPick_1, ui->dcbPick_2, ui->dcbPick_3};
    for (const PickList& p : kPickLists) {
      const QString value = QLatin1String(p.valueField), display = QLatin1String(p.displayField),
                    table = QLatin1String(p.table);
      // The list statement fills the drop-down; the lookup statement finds the one record of a
      // stored value.
      combos[p.index]->setListsql(modStdDataCtl::PickListSql(value, display, table));
      combos[p.index]->setLookupsql(modStdDataCtl::PickRecordSql(value, display, table));
    }
    // The lookup selects the single team whose key equals prm; the list returns every team ordered
    // by name.
    ui->dcbTeam_0->setListsql(
        QStringLiteral("SELECT Team AS ValueField, Name AS DisplayField FROM Teams ORDER BY Name"));
    ui->dcbTeam_0->setLookupsql(
        QStringLiteral("SELECT Team AS ValueField, Name AS DisplayField FROM Teams WHERE Team = prm"));
  });
  step([this] {
    // The link frame and its statements exist only with the links switch on;
    // CollectCustomerCriteria reads the same switch into linksOn.
    const bool links = modConfig::GetConfigSwitch(tcfgLinksOn);
    ui->fraLinks->setVisible(links);
    if (links) {
      ui->dcbLinkType->setListsql(
          QStringLiteral("SELECT Nummer AS ValueField, Tekst AS DisplayField FROM linktype ORDER BY tekst"));
      ui->dcbLinkType->setLookupsql(
          QStringLiteral("SELECT Nummer AS ValueField, Tekst AS DisplayField FROM linktype WHERE Nummer=prm"));
    }
  });
  // With teams off the box is hidden, and CollectCustomerCriteria then never searches by team even
  // if the box is ticked.
  step([this] { ui->chkTeam->setVisible(modTeams::TeamsEnabled()); });
  step([this] { ui->SSIndexTab1->setTabVisible(1, !modConfig::GetConfigSwitch(tcfgDisableCustomsFields)); });
  // Starts in the unticked state: the team combo hidden, the user combo shown.
  teamToggled(false);
  ui->lblFound->clear();
}

void skund::Display(int SearchType) {
  ResumeNext([&] {
    // The result window reads SearchOrigin to open hits in the card (1) or the editor (anything
    // else).
    Session().SearchOrigin = static_cast<qint16>(SearchType);
    // Hits of a search from the editor open in the editor: it is loaded (not shown) first.
    if (SearchType != 1 && FormRegistry::IsAvailable(QStringLiteral("kundeform")))
      modFormUtil::LoadFormSafe(QStringLiteral("kundeform"));
    // Also drops the last set and sets lastCount_ back to -1, so LastCount reads -1 until the next
    // search.
    ClearCustomerCriteria();
    ui->SSIndexTab1->setCurrentIndex(0);
    modFormUtil::GotoForm(this);
    ui->Text1_0->setFocus();
  });
}

void skund::teamToggled(bool on) {
  ui->dcbTeam_0->setVisible(on);
  ui->dcbUser->setVisible(!on);
}

void skund::ClearCustomerCriteria() {
  // The pattern takes exactly "Text1_" plus digits, so every numbered box is emptied, not only the
  // kTextBoxes ones that CollectCustomerCriteria reads.
  for (QLineEdit* box : findChildren<QLineEdit*>(QRegularExpression(QStringLiteral("^Text1_\\d+$")))) box->clear();
  for (nvtBasicCombo* combo :
       {ui->dcbPick_0, ui->dcbPick_1, ui->dcbPick_2, ui->dcbPick_3, static_cast<nvtBasicCombo*>(ui->dcbTeam_0),
        static_cast<nvtBasicCombo*>(ui->dcbUser), static_cast<nvtBasicCombo*>(ui->dcbUserLink), ui->dcbLinkType})
    combo->SetValue(QVariant());
  ui->chkTeam->setChecked(false);
  ui->lblFound->clear();
  lastResult_.reset();
  lastCount_ = -1;
}

CustomerSearch::Criteria skund::CollectCustomerCriteria() const {
  CustomerSearch::Criteria c;
  // A box missing from the form is skipped and its entry keeps the Criteria default.
  for (int i = 0; i < CustomerSearch::kTextBoxes; ++i)
    if (auto* box = findChild<QLineEdit*>(QStringLiteral("Text1_%1").arg(i)))
      c.text[static_cast<size_t>(i)] = box->text();
  c.ownList = choiceOf(ui->dcbPick_0);
  c.trade = choiceOf(ui->dcbPick_1);
  c.target = choiceOf(ui->dcbPick_2);
  c.group = choiceOf(ui->dcbPick_3);
  // Counts only when the box is both visible and ticked.
  c.team = !ui->chkTeam->isHidden() && ui->chkTeam->isChecked();
  c.teamId = ui->dcbTeam_0->Value();
  c.user = ui->dcbUser->Value();
  c.linksOn = modConfig::GetConfigSwitch(tcfgLinksOn);
  c.linkUser = ui->dcbUserLink->Value();
  c.linkType = ui->dcbLinkType->Value();
  c.userShown = ui->dcbUser->DisplayText();
  c.linkUserShown = ui->dcbUserLink->DisplayText();
  c.linkTypeShown = ui->dcbLinkType->DisplayText();
  // True below database version 5.6; for such databases the statement gets the group clause.
  c.oldDatabase = !modVersionCheck::DbVersionAtLeast(5, 6);
  return c;
}

bool skund::BuildCustomerSearchSql(QString& sql, QString& where) {
  try {
    // sql and where are written only on the Ok outcome, so on false the caller's strings stay as
    // they were.
    const CustomerSearch::Statement st = CustomerSearch::Build(CollectCustomerCriteria());
    switch (st.outcome) {
      case CustomerSearch::Outcome::BadPriority:
        modTranslateUtil::ShowTextMessage(QStringLiteral("text.158"), Desktop::MsgBox::OKOnly);
        return false;
      case CustomerSearch::Outcome::NoCriteria:
        Desktop::Dialogs().messageBox(modTranslateUtil::GetText(QStringLiteral("Notification.Does not compute"),
                                                                QStringLiteral("Does not compute")),
                                      windowTitle(), Desktop::MsgButtons::Ok);
        return false;
      case CustomerSearch::Outcome::Ok:
        break;
    }
    sql = st.sql;
    where = st.where;
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("skund.BuildCustomerSearchSql"), e);
    return false;
  }
}

void skund::Ok() {
  // When HandleEnterKey takes the key for the focused widget, the click goes no further.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  NvtLib::WorkScope work(QStringLiteral("skund.Ok"));
  // The developer user never reaches the result window: the search ends in the printed customer
  // list.
  if (Rights::DeveloperUser()) {
    DeveloperRoad();
    return;
  }
  QString sql, where;
  if (!BuildCustomerSearchSql(sql, where)) return;
  // Only a non-null set goes on; otherwise lastResult_ and lastCount_ keep the values of the
  // search before.
  if (auto rs = SearchResult::OpenSearch(sql, QStringLiteral("skres"), QStringLiteral("skund.command3d1.click")))
    showResult(rs, where);
}

void skund::showResult(const std::shared_ptr<Jet::Recordset>& rs, const QString& where) {
  lastResult_ = rs;
  lastCount_ = -1;
  if (!rs) return;
  // With 12 rows the label reads "Selected: 12" (the untranslated text), and the same count goes
  // into the log with the where text.
  lastCount_ = static_cast<long>(rs->RecordCount());
  const QString count = modTranslateUtil::GetText(QStringLiteral("Standard.Selected"), QStringLiteral("Selected:")) +
                        u' ' + QString::number(lastCount_);
  ui->lblFound->setText(count);
  modTavmirLog::WriteLog(QStringLiteral("Customer search: %1 found (%2)").arg(lastCount_).arg(where));
  // WhereText is set on "skres" along with the set, so its customer list report knows the
  // criteria.
  SearchResult::ShowInResult(QStringLiteral("skres"), rs, {{QStringLiteral("WhereText"), where}},
                             QStringLiteral("skund.command3d1.click"));
}

bool skund::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == ui->Text1_14 || watched == ui->Text1_17) {
      const QString text = key->text();
      // Digits, the comparison signs and the editing keys; any other character is dropped.
      if (!text.isEmpty() && text.front().isPrint()) {
        const QChar ch = text.front();
        if (!(ch >= u'0' && ch <= u'9') && ch != u'<' && ch != u'=' && ch != u'>') return true;
      }
      return false;
    }
    // Shift+Delete is left to the control itself.
    if (key->key() == Qt::Key_Delete && !(key->modifiers() & Qt::ShiftModifier)) {
      for (nvtBasicCombo* combo : {ui->dcbPick_0, ui->dcbPick_1, ui->dcbPick_2, ui->dcbPick_3})
        if (watched == combo || watched == combo->editor()) {
          // The combo is emptied and the key consumed, so the editor never sees it.
          combo->SetValue(QVariant());
          return true;
        }
    }
  }
  return QWidget::eventFilter(watched, event);
}

bool skund::AddFilterSkunder() {
  bool written = false;
  ResumeNext(QStringLiteral("skund.AddFilterSkunder"), [&] {
    const QString sql = CustomerSearch::AddFilterSql(CustomerSearch::CriteriaRecord(CollectCustomerCriteria()));
    // An empty statement means there is nothing to write and counts as success; an error inside
    // ResumeNext leaves written false.
    written = sql.isEmpty() || modNvtDbFuncs::MergeDBExecuteSql(sql, false);
  });
  return written;
}

void skund::DeveloperRoad() {
  QString sql, where;
  if (!BuildCustomerSearchSql(sql, where)) return;
  try {
    // Report 7's spool table is emptied and filled with the found customers and the criteria.
    const auto& merge = DatabaseContext::instance().MergeDatabase();
    // Without a merge database the throw is caught below and logged under "skund.CreateReport",
    // and nothing is printed.
    if (!merge) throw Vb::objectNotSet();
    // Emptying first leaves only this search's customers in the spool table.
    merge->Execute(QStringLiteral("DELETE FROM ") + CustomerSearch::kSpoolTable);
    // When filling fails the criteria and the user are not written and the report is not printed.
    if (!modNvtDbFuncs::DBExecuteSql(CustomerSearch::SpoolFillSql(merge->Name(), where), false)) return;
    AddFilterSkunder();
    const QString user = Session().CurrentUserName;
    // A blank user name leaves Ext_AktuelBruger as the fill left it.
    if (!user.trimmed().isEmpty())
      modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("UPDATE ") + CustomerSearch::kSpoolTable +
                                           QStringLiteral(" SET Ext_AktuelBruger = ") +
                                           modDBUtil::SqlValue(Vb::Variant(user), Vb::vbString),
                                       false);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("skund.CreateReport"), e);
    return;
  }
  // The report's preview is not part of this version: report 7 of the found customers is printed.
  ResumeNext(QStringLiteral("skund.DeveloperRoad"), [&] { CustomerReport::PrintCustomerList(where); });
}

QString skund::BuildCustomerSearchWhere() {
  QString sql, where;
  if (!BuildCustomerSearchSql(sql, where)) return QString();
  // The statement from its where text on: the group clause (older databases) and the order follow it.
  const qsizetype at = sql.indexOf(where);
  return at < 0 ? where : sql.mid(at);
}
