#pragma once
// The activity editor on a logged-on session with the main window (the clock at
// 13 December 2026 9:05): a customer "Østergaard Maskinfabrik og Søn A/S" with
// the contact "Jens Hansen", the follow-up type "Demonstration", and helpers that
// add activities and type into the editor's fields as a user does.
#include "ActivitiesFace.h"
#include "ControlSupport.h"
#include "CustomersFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "HeardChanges.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtLib.h"
#include "QZRKalender.h"
#include "RegisterActivities.h"
#include "SessionState.h"
#include "Translator.h"
#include "frmActivity.h"
#include "modStdDataCtl.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

template <class T>
inline T* child(QWidget* w, const char* name) {
  T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  EXPECT_NE(c, nullptr) << name;
  return c;
}

class ActivityFixture : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
    NvtLib::translator().SetLanguageID(1);
    ControlSupport::Install();
    logOnAs(Who::Administrator);
    Session().UserMayEditOthers = true;
    RegisterActivities();
    customer = addCustomer(QStringLiteral("Østergaard Maskinfabrik og Søn A/S"), QStringLiteral("70 20 30 40"));
    contact = addContact(QStringLiteral("Jens Hansen"), customer, QStringLiteral("21 22 23 24"));
    execute(QStringLiteral("INSERT INTO opfølgningstyper (Opfølgning_art) VALUES ('Demonstration')"));
    followUp = value(QStringLiteral("SELECT MAX(Opfølgning_nummer) FROM opfølgningstyper")).toInt();
  }
  void TearDown() override {
    FormRegistry::Unregister(QStringLiteral("frmActivity"));
    Areas::InstallActivities(nullptr);
    ControlSupport::UnloadDropHandlers();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MainWindowFixture::TearDown();
  }

  static std::shared_ptr<Jet::Database> db() { return DatabaseContext::instance().Database(); }
  static QVariant value(const QString& sql) {
    const auto rows = db()->Select(sql).rows;
    return rows.empty() ? QVariant() : rows.front().front();
  }
  int addCustomer(const QString& name, const QString& phone) {
    db()->Execute(
        QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1, Firma_Telefonnummer) VALUES (prmName, prmPhone)"),
        std::vector<QVariant>{name, phone});
    return value(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder")).toInt();
  }
  int addContact(const QString& name, int owner, const QString& phone) {
    db()->Execute(QStringLiteral("INSERT INTO Kontakt (Kontakt_navn, Kontakt_Kundenummer, Kontakt_Telefonnummer) "
                                 "VALUES (prmName, prmCustomer, prmPhone)"),
                  std::vector<QVariant>{name, owner, phone});
    return value(QStringLiteral("SELECT MAX(Kontakt_nummer) FROM Kontakt")).toInt();
  }
  // An activity of the user, of that type, done or not; its number.
  int addTask(int user, int type, bool done, const QString& caseNo = {}) {
    execute(QStringLiteral("INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, "
                           "Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, "
                           "Task_Tidsfastsat, task_telefon, Task_fuld_tekst, Task_konklussion, Attachment_Type, "
                           "Feedback_Case, Feedback_Job) VALUES (#12/10/2026#, #10:00#, #11:00#, %1, %2, %3, %4, %5, "
                           "%6, 2, %7, %8, 'Vis nyt system', 'Godt møde', %9, %10, %11)")
                .arg(done ? "True" : "False")
                .arg(user)
                .arg(customer)
                .arg(contact)
                .arg(followUp)
                .arg(type)
                .arg(type != 2 ? "True" : "False", type == 1 ? "True" : "False")
                .arg(caseNo.isEmpty() ? 0 : 1)
                .arg(caseNo.isEmpty() ? QStringLiteral("Null") : QLatin1Char('\'') + caseNo + QLatin1Char('\''),
                     caseNo.isEmpty() ? QStringLiteral("Null") : QStringLiteral("4")));
    return value(QStringLiteral("SELECT MAX(Task_Nummer) FROM Tasks")).toInt();
  }
  static std::shared_ptr<Jet::Recordset> tasks(const QString& where = QStringLiteral("1=1")) {
    return db()->OpenRecordset(
        QStringLiteral("SELECT * FROM Tasks WHERE ") + where + QStringLiteral(" ORDER BY Task_Nummer"),
        Jet::dbOpenDynaset, Jet::dbSeeChanges);
  }
  static frmActivity* editor() { return qobject_cast<frmActivity*>(FormRegistry::Load(QStringLiteral("frmActivity"))); }
  static Controls::DataControl* data(frmActivity* w) { return child<Controls::DataControl>(w, "Data1"); }
  static modStdDataCtl::DataStateCode state(frmActivity* w) { return modStdDataCtl::DataState(data(w)->Recordset()); }
  static QVariant field(frmActivity* w, const char* control) {
    return child<Controls::NvtControl>(w, control)->Value();
  }
  static void typeInto(Controls::TypedEntry* entry, const QString& text) {
    entry->editor()->selectAll();
    QTest::keyClick(entry->editor(), Qt::Key_Backspace);
    QTest::keyClicks(entry->editor(), text);
    entry->commitPending();
  }
  // The user types into a picker and leaves it.
  static void pick(nvtBasicCombo* combo, const QString& text) {
    combo->editor()->selectAll();
    QTest::keyClick(combo->editor(), Qt::Key_Backspace);
    if (!text.isEmpty()) QTest::keyClicks(combo->editor(), text);
    combo->commitPending();
  }
  static QTime time(frmActivity* w, const char* control) { return field(w, control).toTime(); }

  int customer = 0, contact = 0, followUp = 0;
};
