#pragma once
// The case card on the activity editor's session: the customer has the customer
// number "K-7", a second customer "Hansen A/S" has none; a case type "Service"
// and the jobs 10 "Montage" and 20 "Rådgivning".
#include "ActivityFixture.h"
#include "TimeSag.h"
#include "nvtRecordGrid.h"

class CaseFixture : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    execute(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = 'K-7' WHERE Firma_Nummer = %1").arg(customer));
    hansen = Rows::Customer(QStringLiteral("Hansen A/S")).phone(QStringLiteral("70 11 22 33")).add();
    execute(QStringLiteral("INSERT INTO SagsTypeKartotek (SAGNAVN) VALUES ('Service')"));
    caseType = value(QStringLiteral("SELECT MAX(nummer) FROM SagsTypeKartotek")).toInt();
    execute(QStringLiteral("INSERT INTO JobKartotek (JOBNR, JOBNAVN, GRUPPE) VALUES (10, 'Montage', 1)"));
    execute(QStringLiteral("INSERT INTO JobKartotek (JOBNR, JOBNAVN, GRUPPE) VALUES (20, 'Rådgivning', 2)"));
    me = Session().CurrentUserId;
  }
  void TearDown() override {
    FormRegistry::Unregister(QStringLiteral("TimeSag"));
    ActivityFixture::TearDown();
  }

  static TimeSag* card() { return qobject_cast<TimeSag*>(FormRegistry::Load(QStringLiteral("TimeSag"))); }
  static modStdDataCtl::DataStateCode caseState(TimeSag* w) { return modStdDataCtl::DataState(w->data()->Recordset()); }
  // A stored case of the customer (open unless it ended); its record id.
  int addCase(const QString& number, int owner, const QString& ended = QStringLiteral("Null")) {
    execute(QStringLiteral("INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR, OPRETTELSESDATO, MEDOPRET, MEDANSVAR, "
                           "SAGSTYPE, STARTDATO, SLUTDATO) VALUES ('%1', %2, #12/1/2026#, %3, %3, %4, #12/1/2026#, %5)")
                .arg(number)
                .arg(owner)
                .arg(Session().CurrentUserNo)
                .arg(caseType)
                .arg(ended));
    return value(QStringLiteral("SELECT MAX(nummer) FROM Sagskartotek")).toInt();
  }
  // A new case of the customer with its type, ready to be stored.
  TimeSag* newCase() {
    Areas::Activities().NewCase(customer, QString(), QString());
    TimeSag* w = card();
    child<nvtBasicCombo>(w, "dcbType")->SetValue(caseType);
    return w;
  }

  int hansen = 0, caseType = 0;
  QString me;
};
