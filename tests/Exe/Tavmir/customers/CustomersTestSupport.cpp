#include "CustomersTestSupport.h"

#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "Translator.h"

#include <QApplication>

QStringList listedValues(nvtBasicCombo* combo) {
  QStringList values;
  for (const auto& row : combo->listRows()) values << row.display;
  return values;
}

void CustomersWindowFixture::setUpCustomers(int language) {
  MainWindowFixture::SetUp();
  NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
  NvtLib::translator().SetLanguageID(language);
  ControlSupport::Install();
  RegisterCustomers();
}

void CustomersWindowFixture::tearDownCustomers(std::initializer_list<const char*> forms) {
  for (const char* name : forms) FormRegistry::Unregister(QString::fromLatin1(name));
  ControlSupport::UnloadDropHandlers();
  settle();
  MainWindowFixture::TearDown();
}

void CustomersWindowFixture::settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

std::shared_ptr<Jet::Database> CustomersWindowFixture::db() { return DatabaseContext::instance().Database(); }

QVariant CustomersWindowFixture::value(const QString& sql) {
  const auto rows = db()->Select(sql).rows;
  return rows.empty() ? QVariant() : rows.front().front();
}

int CustomersWindowFixture::addCustomer(const QString& name) {
  db()->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Peger_til_sælger) VALUES (prmName, prmUser)"),
                std::vector<QVariant>{name, Session().CurrentUserNo});
  return value(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder")).toInt();
}

int CustomersWindowFixture::addContact(const QString& name, int customer) {
  db()->Execute(QStringLiteral("INSERT INTO Kontakt (Kontakt_navn, Kontakt_Kundenummer, Kontakt_Peger_til_sælger, "
                               "kontakt_MailStop) VALUES (prmName, prmCustomer, prmUser, False)"),
                std::vector<QVariant>{name, customer, Session().CurrentUserNo});
  return value(QStringLiteral("SELECT MAX(Kontakt_nummer) FROM Kontakt")).toInt();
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
