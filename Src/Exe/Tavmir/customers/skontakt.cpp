/*
 * Turns the criteria typed into this window's boxes and chosen in its code combos into one contact
 * search, and shows the found rows in the result window "skonres". Ok takes the plain road:
 * SearchClause builds the select and where text through ContactSearch::Build, and showResult opens
 * the set, keeps it in lastResult_ and passes the where and condition texts by property name. A
 * developer user goes through DeveloperRoad instead. It fills the spool table in the merge
 * database with the found rows, copies the criteria into filter_ through NulstilSKontakt and
 * prg_HentValue, and writes them and the user's name there before showing the same result. Event
 * filters limit what can be typed into the extension box and the two code combos.
 */
#include "skontakt.h"

#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "GlobalContext.h"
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
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "ui_skontakt.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int kHelpContext = 114;

// Maps a criterion index to its line edit: index 0 is Text1, index 1 Text2 and so on below
// kFirstOwnField; from there index kFirstOwnField is Text15_0, the next Text15_1. A missing box
// gives null, which every caller skips.
QLineEdit* box(QWidget* form, int index) {
  const QString name = index < ContactSearch::kFirstOwnField
                           ? QStringLiteral("Text%1").arg(index + 1)
                           : QStringLiteral("Text15_%1").arg(index - ContactSearch::kFirstOwnField);
  return form->findChild<QLineEdit*>(name);
}

}  // namespace

skontakt::skontakt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::skontakt>()) {
  ui->setupUi(this);
  SearchResult::WireSearchButtons(this, ui->Command3D1, ui->Command3D5, ui->Command3D7, kHelpContext, [this] { Ok(); });
  // eventFilter limits this box to the characters from '.' to '9'.
  ui->Text12->installEventFilter(this);
  // The code lists take no typed text; backspace and Delete empty them.
  for (nvtBasicCombo* combo : {ui->SSDatacombo2, ui->SSDatacombo3})
    if (combo->editor()) combo->editor()->installEventFilter(this);
  modCommonTypes::InstallDefaultButtons(this);
  load();
}

skontakt::~skontakt() = default;

void skontakt::load() {
  ResumeNext([this] {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  });
  ResumeNext([this] {
    // Each code combo gets a list query, ordered by its text, and a lookup query that finds the
    // text of one value, with prm in the place of that value.
    ui->SSDatacombo2->setListsql(QStringLiteral(
        "SELECT Lbmat_nummer AS ValueField, lbmat_tekst AS DisplayField FROM lbmat ORDER BY lbmat_tekst"));
    ui->SSDatacombo2->setLookupsql(QStringLiteral(
        "SELECT Lbmat_nummer AS ValueField, lbmat_tekst AS DisplayField FROM lbmat WHERE Lbmat_nummer = prm"));
    ui->SSDatacombo3->setListsql(QStringLiteral(
        "SELECT KKategori_nummer AS ValueField, kkategori_tekst AS DisplayField FROM kontaktkategori ORDER BY "
        "kkategori_tekst"));
    ui->SSDatacombo3->setLookupsql(QStringLiteral(
        "SELECT KKategori_nummer AS ValueField, kkategori_tekst AS DisplayField FROM kontaktkategori WHERE "
        "KKategori_nummer = prm"));
  });
  ResumeNext([this] {
    // The link frame and its type list depend on tcfgLinksOn; when it is off, dcbLinkType gets no
    // queries, yet clearing and collecting still read and reset it.
    const bool links = modConfig::GetConfigSwitch(tcfgLinksOn);
    ui->fraLinks->setVisible(links);
    if (links) {
      ui->dcbLinkType->setListsql(
          QStringLiteral("SELECT Nummer AS ValueField, Tekst AS DisplayField FROM KLinkType ORDER BY tekst"));
      ui->dcbLinkType->setLookupsql(
          QStringLiteral("SELECT Nummer AS ValueField, Tekst AS DisplayField FROM KLinkType WHERE Nummer=prm"));
    }
  });
}

// skres::openHit reads the stored origin back: 1 opens the found customer in "kontaktform", any
// other value in "kundeform".
void skontakt::Display(int SearchType) {
  ResumeNext([&] {
    Session().SearchOrigin = static_cast<qint16>(SearchType);
    ClearContactCriteria();
    ui->SSIndexTab1->setCurrentIndex(0);
    modFormUtil::GotoForm(this);
    ui->Text1->setFocus();
  });
}

// Every box and all six combos are emptied, and lastResult_ is dropped, so LastResult is null
// until the next search is opened.
void skontakt::ClearContactCriteria() {
  for (int i = 0; i < ContactSearch::kTextBoxes; ++i)
    if (QLineEdit* b = box(this, i)) b->clear();
  for (nvtBasicCombo* combo :
       {ui->SSDatacombo2, ui->SSDatacombo3, static_cast<nvtBasicCombo*>(ui->dcbCustomer),
        static_cast<nvtBasicCombo*>(ui->dcbUser), static_cast<nvtBasicCombo*>(ui->dcbUserLink), ui->dcbLinkType})
    combo->SetValue(QVariant());
  lastResult_.reset();
}

// Both code lists go in by their shown text; customer, user, link user and link type go in by
// their values.
ContactSearch::Criteria skontakt::CollectContactCriteria() const {
  ContactSearch::Criteria c;
  for (int i = 0; i < ContactSearch::kTextBoxes; ++i)
    if (QLineEdit* b = box(const_cast<skontakt*>(this), i)) c.text[static_cast<size_t>(i)] = b->text();
  c.material = ui->SSDatacombo2->DisplayText();
  c.responsibility = ui->SSDatacombo3->DisplayText();
  c.customer = ui->dcbCustomer->Value();
  c.user = ui->dcbUser->Value();
  // An empty or Null user choice leaves userName empty.
  if (c.user.isValid() && !c.user.isNull()) c.userName = NvtLib::globalContext().Users().UserName(c.user.toInt());
  c.linksOn = modConfig::GetConfigSwitch(tcfgLinksOn);
  c.linkUser = ui->dcbUserLink->Value();
  c.linkType = ui->dcbLinkType->Value();
  // True for a database below version 5.7.
  c.oldDatabase = !modVersionCheck::DbVersionAtLeast(5, 7);
  return c;
}

// The outputs are assigned only after Build returns, so when it throws they keep what they held
// and the error is reported under "skontakt.SearchClause".
bool skontakt::SearchClause(QString& selectClause, QString& whereClause, QString* condition) {
  try {
    const ContactSearch::Statement st = ContactSearch::Build(CollectContactCriteria());
    selectClause = st.select;
    whereClause = st.where;
    if (condition) *condition = st.condition;
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("skontakt.SearchClause"), e);
    return false;
  }
}

void skontakt::Ok() {
  // The focused widget gets the first go at Enter; when it takes the key, no search runs.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  NvtLib::WorkScope work(QStringLiteral("skontakt.Ok"));
  if (Rights::DeveloperUser()) {
    DeveloperRoad();
    return;
  }
  QString select, where, condition;
  if (!SearchClause(select, where, &condition)) return;
  // The statement is the select and the where text joined by one blank.
  showResult(select + u' ' + where, where, condition);
}

// When OpenSearch gives no set, lastResult_ stays null and the result window is not shown.
void skontakt::showResult(const QString& sql, const QString& where, const QString& condition) {
  lastResult_ = SearchResult::OpenSearch(sql, QStringLiteral("skonres"), QStringLiteral("skontakt.command3d1.click"));
  if (!lastResult_) return;
  SearchResult::ShowInResult(QStringLiteral("skonres"), lastResult_,
                             {{QStringLiteral("WhereText"), where}, {QStringLiteral("ConditionText"), condition}},
                             QStringLiteral("skontakt.command3d1.click"));
}

// Rebuilds the record in a fixed order: 14 text columns, the ten own fields, six number columns at
// 0, then six name columns empty, 36 entries in all. prg_HentValue fills it by position, so the
// first kTextBoxes entries have to line up with the boxes.
void skontakt::NulstilSKontakt() {
  filter_.clear();
  auto text = [this](const char* column) { filter_.push_back({QLatin1String(column), QString()}); };
  auto number = [this](const char* column) { filter_.push_back({QLatin1String(column), 0}); };
  for (const char* column :
       {"Ext_Navn", "Ext_Stilling", "Ext_PrvAdr", "Ext_PostNr", "Ext_Distrikt", "Ext_Land", "Ext_LokalDirekte",
        "Ext_Bil", "Ext_Uddannelse", "Ext_RefTil", "Ext_Afdeling", "Ext_LokalNr", "Ext_Fax", "Ext_Email"})
    text(column);
  for (int i = 1; i <= 10; ++i) filter_.push_back({QStringLiteral("Ext_EgetFelt_%1").arg(i), QString()});
  for (const char* column : {"Ext_LblMateriale_No", "Ext_Ansvarsomraade_No", "Ext_AnsatHos_No", "Ext_Saelger_No",
                             "Ext_UserLink_No", "Ext_LinkType_No"})
    number(column);
  for (const char* column : {"Ext_LblMateriale_Name", "Ext_Ansvarsomraade_Name", "Ext_AnsatHos_Name",
                             "Ext_Saelger_Name", "Ext_UserLink_Name", "Ext_LinkType_Name"})
    text(column);
}

void skontakt::prg_HentValue() {
  NulstilSKontakt();
  // The record's order: the boxes (as ContactSearch numbers them), then the combos' values, then their texts.
  size_t field = 0;
  // The position moves on even for a missing box, so the later entries stay in line.
  for (int i = 0; i < ContactSearch::kTextBoxes; ++i, ++field)
    if (QLineEdit* b = box(this, i)) filter_[field].value = b->text();
  nvtBasicCombo* combos[] = {ui->SSDatacombo2, ui->SSDatacombo3, ui->dcbCustomer,
                             ui->dcbUser,      ui->dcbUserLink,  ui->dcbLinkType};
  for (nvtBasicCombo* combo : combos) {
    const QVariant v = combo->Value();
    // An empty or Null combo leaves its number entry at the 0 NulstilSKontakt put there.
    if (v.isValid() && !v.isNull()) filter_[field].value = v.toLongLong();
    ++field;
  }
  // The texts fill the six entries after the numbers, in the same combo order.
  for (nvtBasicCombo* combo : combos) filter_[field++].value = combo->DisplayText();
}

bool skontakt::AddFilterSkontakt() {
  const QString sql = ContactSearch::AddFilterSql(filter_);
  // An empty statement counts as done without touching the database.
  if (sql.isEmpty()) return true;
  return modNvtDbFuncs::MergeDBExecuteSql(sql, false);
}

void skontakt::DeveloperRoad() {
  QString select, where, condition;
  // SearchClause runs first, so a failed build leaves the spool table as it was.
  if (!SearchClause(select, where, &condition)) return;
  prg_HentValue();
  try {
    // Report 6's spool table is emptied and filled with the found contact persons.
    const auto& merge = DatabaseContext::instance().MergeDatabase();
    // With no merge database, the exception is reported under "skontakt.CreateReport" and nothing
    // is shown.
    if (!merge) throw Vb::objectNotSet();
    merge->Execute(QStringLiteral("DELETE FROM ") + ContactSearch::kSpoolTable);
    // The fill runs through DBExecuteSql with the merge database's name and the search's where
    // text, after the DELETE has emptied the table.
    modNvtDbFuncs::DBExecuteSql(ContactSearch::SpoolFillSql(merge->Name(), where), false);
    const auto rows = merge->Select(QStringLiteral("SELECT COUNT(*) FROM ") + ContactSearch::kSpoolTable).rows;
    // No rows or a count of 0 gives the "nothing to print" message and ends the road without a
    // result window.
    if (rows.empty() || rows.front().front().toLongLong() == 0) {
      Desktop::Dialogs().messageBox(
          modTranslateUtil::GetText(QStringLiteral("SearchContactP.NothingToPrint"),
                                    QStringLiteral("Der er ingen poster til udskrift")),
          modTranslateUtil::GetText(QStringLiteral("SearchContactP.PrintCheck"), QStringLiteral("Udskriftkontrol")),
          Desktop::MsgButtons::Ok);
      return;
    }
    // Its return value is not checked: the road goes on either way.
    AddFilterSkontakt();
    const QString user = Session().CurrentUserName;
    // A blank user name leaves Ext_AktuelBruger as the fill left it; otherwise SqlValue turns the
    // name into a string literal.
    if (!user.trimmed().isEmpty())
      modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("UPDATE ") + ContactSearch::kSpoolTable +
                                           QStringLiteral(" SET Ext_AktuelBruger = ") +
                                           modDBUtil::SqlValue(Vb::Variant(user), Vb::vbString),
                                       false);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("skontakt.CreateReport"), e);
    return;
  }
  // The result window gets the set from the search statement itself, not from the spool table.
  showResult(select + u' ' + where, where, condition);
}

bool skontakt::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (watched == ui->Text12) {
      // The extension takes the full stop, the slash and the digits.
      if (!text.isEmpty() && text.front().isPrint()) {
        const QChar ch = text.front();
        if (ch < u'.' || ch > u'9') return true;
      }
      return false;
    }
    // In the two code combos, Backspace and Delete clear the value and printable text is
    // swallowed; other keys, such as the arrows, go on to QWidget.
    for (nvtBasicCombo* combo : {ui->SSDatacombo2, ui->SSDatacombo3}) {
      if (watched != combo->editor()) continue;
      if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete) {
        combo->SetValue(QVariant());
        return true;
      }
      if (!text.isEmpty() && text.front().isPrint()) return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}
