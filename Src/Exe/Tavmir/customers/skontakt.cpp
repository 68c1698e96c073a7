#include "skontakt.h"

#include "DatabaseContext.h"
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
#include "SessionState.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modFormUtil.h"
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

QLineEdit* box(QWidget* form, int index) {
  const QString name = index < ContactSearch::kFirstOwnField
                           ? QStringLiteral("Text%1").arg(index + 1)
                           : QStringLiteral("Text15_%1").arg(index - ContactSearch::kFirstOwnField);
  return form->findChild<QLineEdit*>(name);
}

}  // namespace

skontakt::skontakt(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::skontakt>()) {
  ui->setupUi(this);
  connect(ui->Command3D1, &QPushButton::clicked, this, [this] { Ok(); });
  connect(ui->Command3D5, &QPushButton::clicked, this, [this] {
    if (modCommonTypes::HandleEscapeKey(focusWidget())) return;
    modFormUtil::UnloadForm(this);
  });
  connect(ui->Command3D7, &QPushButton::clicked, this, [] { ResumeNext([] { TARGET::ShowHelpContext(kHelpContext); }); });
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

void skontakt::Display(int SearchType) {
  ResumeNext([&] {
    Session().SearchOrigin = static_cast<qint16>(SearchType);
    ClearContactCriteria();
    ui->SSIndexTab1->setCurrentIndex(0);
    modFormUtil::GotoForm(this);
    ui->Text1->setFocus();
  });
}

void skontakt::ClearContactCriteria() {
  for (int i = 0; i < ContactSearch::kTextBoxes; ++i)
    if (QLineEdit* b = box(this, i)) b->clear();
  for (nvtBasicCombo* combo : {ui->SSDatacombo2, ui->SSDatacombo3, static_cast<nvtBasicCombo*>(ui->dcbCustomer),
                               static_cast<nvtBasicCombo*>(ui->dcbUser), static_cast<nvtBasicCombo*>(ui->dcbUserLink),
                               ui->dcbLinkType})
    combo->SetValue(QVariant());
  lastResult_.reset();
}

ContactSearch::Criteria skontakt::CollectContactCriteria() const {
  ContactSearch::Criteria c;
  for (int i = 0; i < ContactSearch::kTextBoxes; ++i)
    if (QLineEdit* b = box(const_cast<skontakt*>(this), i)) c.text[static_cast<size_t>(i)] = b->text();
  c.material = ui->SSDatacombo2->DisplayText();
  c.responsibility = ui->SSDatacombo3->DisplayText();
  c.customer = ui->dcbCustomer->Value();
  c.user = ui->dcbUser->Value();
  if (c.user.isValid() && !c.user.isNull()) c.userName = NvtLib::globalContext().Users().UserName(c.user.toInt());
  c.linksOn = modConfig::GetConfigSwitch(tcfgLinksOn);
  c.linkUser = ui->dcbUserLink->Value();
  c.linkType = ui->dcbLinkType->Value();
  c.oldDatabase = !modVersionCheck::DbVersionAtLeast(5, 7);
  return c;
}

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
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  NvtLib::WorkScope work(QStringLiteral("skontakt.Ok"));
  QString select, where, condition;
  if (!SearchClause(select, where, &condition)) return;
  try {
    const auto& db = DatabaseContext::instance().Database();
    if (!db) return;
    auto rs = db->OpenRecordset(select + u' ' + where, Jet::dbOpenDynaset);
    lastResult_ = rs;
    const QString result = QStringLiteral("skonres");
    if (!FormRegistry::IsAvailable(result) || !modFormUtil::LoadFormSafe(result)) return;
    if (QWidget* w = FormRegistry::Loaded(result)) {
      w->setProperty("WhereText", where);
      w->setProperty("ConditionText", condition);
    }
    if (RecordForm* form = FormRegistry::Record(result)) form->DisplaySet(rs);
  } catch (const Jet::JetError& e) {
    if (e.number() == Jet::Err::SyntaxErrorInExpression) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.190"), Desktop::MsgBox::Critical);
      if (QWidget* result = FormRegistry::Loaded(QStringLiteral("skonres"))) modFormUtil::UnloadForm(result);
      return;
    }
    modTavmirLog::ReportError(QStringLiteral("skontakt.command3d1.click"), e);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("skontakt.command3d1.click"), e);
  }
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
