#include "CustomersTestSupport.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "RegisterCustomers.h"
#include "SessionState.h"

#include <sqlite3.h>

QStringList listedValues(nvtBasicCombo* combo) {
  QStringList values;
  for (const auto& row : combo->listRows()) values << row.display;
  return values;
}

void CustomersWindowFixture::setUpCustomers(int language) {
  textLanguage = language;
  MainWindowFixture::SetUp();
  RegisterCustomers();
}

std::shared_ptr<Jet::Database> CustomersWindowFixture::db() { return DatabaseContext::instance().Database(); }

int CustomersWindowFixture::addCustomer(const QString& name) {
  db()->Execute(
      QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (prmName, prmUser)"),
      std::vector<QVariant>{name, Session().CurrentUserNo});
  return value(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder")).toInt();
}

int CustomersWindowFixture::addContact(const QString& name, int customer) {
  db()->Execute(QStringLiteral("INSERT INTO Kontakt (Kontakt_navn, Kontakt_Kundenummer, Kontakt_Peger_til_sælger, "
                               "kontakt_MailStop) VALUES (prmName, prmCustomer, prmUser, False)"),
                std::vector<QVariant>{name, customer, Session().CurrentUserNo});
  return value(QStringLiteral("SELECT MAX(Kontakt_nummer) FROM Kontakt")).toInt();
}

Desktop::MsgResult LockPeekingDialogs::messageBox(const Desktop::MessageBoxRequest& request) {
  freeWhenAsked.push_back(sqlite3_get_autocommit(DatabaseContext::instance().Database()->handle()) != 0);
  return ScriptedDialogService::messageBox(request);
}

void FakeCampaignAndReports::DisplayFromSet(std::shared_ptr<Jet::Recordset> set, QList<QByteArray> rows,
                                            QString customerField, QString contactField, QString caption) {
  *calls_ << QStringLiteral("DisplayFromSet:%1 rows:%2 chosen:%3:'%4':%5")
                 .arg(set ? set->RecordCount() : -1)
                 .arg(rows.size())
                 .arg(customerField, contactField, caption);
}

void FakeCampaignAndReports::DisplayStandardReport(int no, const QString& formula) {
  *calls_ << QStringLiteral("DisplayStandardReport:%1:%2").arg(no).arg(formula);
}
