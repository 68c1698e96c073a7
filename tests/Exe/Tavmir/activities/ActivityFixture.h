#pragma once
// The activity editor on a logged-on session with the main window (the clock at
// 13 December 2026 9:05): a customer "Østergaard Maskinfabrik og Søn A/S" with
// the contact "Jens Hansen", the follow-up type "Demonstration", and helpers that
// add activities and type into the editor's fields as a user does.
#include "ActivitiesFace.h"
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
#include "QZRKalender.h"
#include "RegisterActivities.h"
#include "SessionState.h"
#include "TestRows.h"
#include "frmActivity.h"
#include "modStdDataCtl.h"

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

class ActivityFixture : public MainWindowFixture {
 public:
  // For the tables of cases outside the fixture.
  using WindowFixture::child;

 protected:
  ActivityFixture() { textLanguage = 1; }
  void registerWindows() override { RegisterActivities(); }
  void SetUp() override {
    MainWindowFixture::SetUp();
    logOnAs(Who::Administrator);
    Session().UserMayEditOthers = true;
    customer =
        Rows::Customer(QStringLiteral("Østergaard Maskinfabrik og Søn A/S")).phone(QStringLiteral("70 20 30 40")).add();
    contact = Rows::Contact(QStringLiteral("Jens Hansen"), customer).phone(QStringLiteral("21 22 23 24")).add();
    execute(QStringLiteral("INSERT INTO opfølgningstyper (Opfølgning_art) VALUES ('Demonstration')"));
    followUp = value(QStringLiteral("SELECT MAX(Opfølgning_nummer) FROM opfølgningstyper")).toInt();
  }
  void TearDown() override {
    Areas::InstallActivities(nullptr);
    MainWindowFixture::TearDown();
  }

  // An activity of the user with the customer, the contact and the follow-up type above, on
  // 10 December 2026 10:00 to 11:00, of that type (0 task, 1 call, 2 meeting), done or not, and
  // attached to the case when one is named; its number.
  int addTask(int user, int type, bool done, const QString& caseNo = {}) {
    Rows::Activity task(user);
    task.on(QDate(2026, 12, 10)).from(QTime(10, 0)).until(QTime(11, 0)).done(done).type(type);
    task.customer(customer).contact(contact).set(QStringLiteral("task_opfølgningsnummer"), followUp);
    task.set(QStringLiteral("task_high"), 2)
        .set(QStringLiteral("Task_Tidsfastsat"), type != 2)
        .set(QStringLiteral("task_telefon"), type == 1)
        .set(QStringLiteral("Task_fuld_tekst"), QStringLiteral("Vis nyt system"))
        .set(QStringLiteral("Task_konklussion"), QStringLiteral("Godt møde"))
        .set(QStringLiteral("Attachment_Type"), caseNo.isEmpty() ? 0 : 1);
    if (!caseNo.isEmpty()) task.set(QStringLiteral("Feedback_Case"), caseNo).set(QStringLiteral("Feedback_Job"), 4);
    return task.add();
  }
  static std::shared_ptr<Jet::Recordset> tasks(const QString& where = QStringLiteral("1=1")) {
    return database().OpenRecordset(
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
