/*
 * Provides what the customer-window tests share. A fixture set-up fixes the text language before
 * the main-window session starts, then registers the customers' windows. A dialog service records,
 * for each question, whether the main database connection had no open transaction. A fake logs
 * campaign and report calls as text lines.
 */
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
  // The language is stored before the base SetUp runs, and the customers' windows are registered
  // only after it.
  textLanguage = language;
  MainWindowFixture::SetUp();
  RegisterCustomers();
}

std::shared_ptr<Jet::Database> CustomersWindowFixture::db() { return DatabaseContext::instance().Database(); }

Desktop::MsgResult LockPeekingDialogs::messageBox(const Desktop::MessageBoxRequest& request) {
  // sqlite3_get_autocommit is nonzero only while no transaction is open, so true means free; it is
  // noted before the scripted answer is given.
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
