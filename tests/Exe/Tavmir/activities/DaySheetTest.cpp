// The day sheet on a logged-on session: the total and the job groups' shares of
// a day, a typed posting stored with the sheet's employee and date, the time
// typed with a comma, refused times, the row checks that keep the sheet open,
// the cases of a customer number matched exactly, the grid's lists of customers,
// cases and jobs, the employee picker, and the report.
#include "CaseFixture.h"
#include "Dagsseddel.h"
#include "DaySheetRules.h"
#include "NumberText.h"
#include "RecordingReports.h"
#include "frmDrp.h"

#include <QLineEdit>
#include <QTest>

namespace {

class DaySheetTest : public CaseFixture {
 protected:
  void SetUp() override {
    CaseFixture::SetUp();
    // reports_ keeps a plain pointer while ownership moves into Areas. TearDown installs nullptr,
    // and reports_ must not be used after that.
    auto reports = std::make_unique<RecordingReports>();
    reports_ = reports.get();
    Areas::InstallReports(std::move(reports));
    // Every test has one open case, KQ0000001, for the fixture's customer.
    addCase(QStringLiteral("KQ0000001"), customer);
  }
  void TearDown() override {
    // Unregistering makes the next sheet() load a fresh sheet. Some tests switch to locale 2, so
    // locale 1 is restored here.
    FormRegistry::Unregister(QStringLiteral("Dagsseddel"));
    Areas::InstallReports(nullptr);
    Desktop::setNumberLocale(Desktop::languageLocale(1));
    CaseFixture::TearDown();
  }
  static Dagsseddel* sheet() { return qobject_cast<Dagsseddel*>(FormRegistry::Load(QStringLiteral("Dagsseddel"))); }
  // QString::arg fills the lowest marker first: job fills %1, who and day fill %2 and %3, and
  // minutes fill %4. The employee defaults to `me`, and the day defaults to the sheet's day in SQL
  // form.
  void post(int job, double minutes, const QString& who = {}, const QString& day = QStringLiteral("#12/13/2026#")) {
    execute(QStringLiteral("INSERT INTO Posteringskartotek (SAGNR, JOBNR, MEDINT, DATO, TID, BEM, ejdnr) VALUES "
                           "('KQ0000001', %1, '%2', %3, %4, 'x', 'K-7')")
                .arg(job)
                .arg(who.isEmpty() ? me : who, day)
                .arg(minutes));
  }
  // The user gives a cell of the add row a value.
  static bool give(Dagsseddel* w, int col, const QVariant& v) {
    nvtRecordGrid* g = w->Grid();
    // The add row is at index Rows(), one past the last stored row.
    g->SetRow(g->Rows());
    // Returns false when the sheet refuses the value, as the refused-time tests expect.
    return g->model()->setData(g->model()->index(g->Rows(), col), v);
  }
  static QStringList figures(Dagsseddel* w) {
    QStringList out;
    for (const char* name : {"txtTotal", "txtGrp_1", "txtGrp_2", "txtGrp_3", "txtGrp_4"})
      out << child<QLineEdit>(w, name)->text();
    return out;
  }

  RecordingReports* reports_ = nullptr;
};

// A posting on another day or by another employee is neither listed nor counted.
TEST_F(DaySheetTest, ADayWithoutPostingsShowsZeroEverywhere) {
  Desktop::setNumberLocale(Desktop::languageLocale(2));
  post(10, 30, {}, QStringLiteral("#12/12/2026#"));  // another day
  post(10, 30, QStringLiteral("AB"));                // another employee
  Dagsseddel* w = sheet();
  EXPECT_EQ(figures(w), (QStringList{QStringLiteral("00:00"), QStringLiteral("0,00"), QStringLiteral("0,00"),
                                     QStringLiteral("0,00"), QStringLiteral("0,00")}));
  EXPECT_EQ(w->Grid()->Rows(), 0);
}

TEST_F(DaySheetTest, TheTotalAndTheGroupsOfTheDay) {
  Desktop::setNumberLocale(Desktop::languageLocale(2));
  post(10, 90);
  post(20, 45);
  Dagsseddel* w = sheet();
  // 90 + 45 = 135 minutes gives 02:15. Job 10's 90 minutes show in the first group (66,67) and job
  // 20's 45 in the second (33,33).
  EXPECT_EQ(figures(w), (QStringList{QStringLiteral("02:15"), QStringLiteral("66,67"), QStringLiteral("33,33"),
                                     QStringLiteral("0,00"), QStringLiteral("0,00")}));
  EXPECT_EQ(w->Grid()->Rows(), 2);
  EXPECT_EQ(w->Grid()->Columns(0)->Caption(), QStringLiteral("Customer no."));
}

TEST_F(DaySheetTest, ATypedRowIsStoredWithTheSheetsEmployeeAndDay) {
  Dagsseddel* w = sheet();
  // Column 4 is never given. The stored row takes its employee and date from the sheet, and "7,5"
  // is stored as 7.5.
  for (const auto& [col, text] : std::vector<std::pair<int, QString>>{{0, QStringLiteral("K-7")},
                                                                      {1, QStringLiteral("KQ0000001")},
                                                                      {2, QStringLiteral("10")},
                                                                      {3, QStringLiteral("7,5")},
                                                                      {5, QStringLiteral("Montage")}})
    ASSERT_TRUE(give(w, col, text)) << col;
  // Update writes the add row to Posteringskartotek.
  ASSERT_TRUE(w->Grid()->Update());
  EXPECT_EQ(value(QStringLiteral("SELECT MEDINT & '|' & Format(DATO, 'yyyy-mm-dd') & '|' & TID FROM "
                                 "Posteringskartotek WHERE BEM = 'Montage'"))
                .toString(),
            me + QStringLiteral("|2026-12-13|7.5"));
}

TEST_F(DaySheetTest, ATimeIsANumberOfMinutesUpTo999) {
  struct Case {
    const char* typed;
    bool taken;
  };
  Dagsseddel* w = sheet();
  for (const Case& c :
       {Case{"7,5", true}, Case{"45", true}, Case{"1/2", false}, Case{"1000", false}, Case{"1.2.3", false}}) {
    // The message box shows up during setData, so it must be expected before give is called.
    if (!c.taken) dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("from 0 to 999"));
    EXPECT_EQ(give(w, 3, QString::fromLatin1(c.typed)), c.taken) << c.typed;
    EXPECT_EQ(dialogs.unanswered(), 0) << c.typed;
  }
  int key = '/';
  // KeyPress passes the key by reference and the handler rewrites it: '/' becomes 0 and is
  // swallowed, and ',' becomes '.'.
  emit w->Grid()->KeyPress(3, key);
  EXPECT_EQ(key, 0);
  key = ',';
  emit w->Grid()->KeyPress(3, key);
  EXPECT_EQ(key, '.');
  key = ',';
  emit w->Grid()->KeyPress(4, key);
  EXPECT_EQ(key, ',') << "only the time column is filtered";
}

TEST_F(DaySheetTest, ARefusedRowKeepsTheSheetOpen) {
  Dagsseddel* w = sheet();
  for (const auto& [col, text] : std::vector<std::pair<int, QString>>{{0, QStringLiteral("K-7")},
                                                                      {1, QStringLiteral("KQ0000001")},
                                                                      {2, QStringLiteral("10")},
                                                                      {3, QStringLiteral("30")}})
    ASSERT_TRUE(give(w, col, text)) << col;
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Please enter a result."));
  // A row without a result stops CloseSheet with a message. The sheet stays loaded and nothing is
  // stored.
  w->CloseSheet();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_FALSE(w->OkToClose());
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("Dagsseddel")), nullptr);
  EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Posteringskartotek")).toInt(), 0);
}

TEST_F(DaySheetTest, TheCasesOfACustomerNumberAreMatchedExactly) {
  const int other = Rows::Customer(QStringLiteral("Andersen")).phone(QStringLiteral("70 00 00 01")).add();
  execute(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = 'K-70' WHERE Firma_Nummer = %1").arg(other));
  addCase(QStringLiteral("KQ0000002"), other);
  addCase(QStringLiteral("KQ0000003"), customer, QStringLiteral("#12/12/2026#"));  // ended yesterday
  addCase(QStringLiteral("KQ0000004"), customer, QStringLiteral("#12/13/2026#"));  // ends today
  Dagsseddel* w = sheet();
  // "K-7" does not match K-70, "K-7*" matches nothing, and "k-70" matches K-70, so the number is
  // matched whole without regard to letter case. A case that ended yesterday is left out; one that
  // ends today is listed.
  w->LoadCaseList(QStringLiteral("K-7"));
  EXPECT_EQ(w->CaseList(), (QStringList{QStringLiteral("KQ0000001"), QStringLiteral("KQ0000004")}));
  w->LoadCaseList(QStringLiteral("K-7*"));
  EXPECT_TRUE(w->CaseList().isEmpty());
  w->LoadCaseList(QStringLiteral("k-70"));
  EXPECT_EQ(w->CaseList(), QStringList{QStringLiteral("KQ0000002")});
}

TEST_F(DaySheetTest, OnlyAnAdministratorChangesTheEmployee) {
  execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('AB', 'Anne Berg', False)"));
  post(10, 30, QStringLiteral("AB"));
  Dagsseddel* w = sheet();
  auto* employee = child<nvtUserCombo>(w, "dcbUser");
  // An unlocked picker shows that the fixture's session may change the employee.
  EXPECT_FALSE(employee->Locked());
  employee->SetValue(value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'AB'")));
  // Picking the other employee reloads the grid with that employee's one posting.
  emit employee->Change(true);
  EXPECT_EQ(w->Grid()->Rows(), 1);
  employee->SetValue(QVariant());
  emit employee->Change(true);
  EXPECT_EQ(employee->Value().toInt(), Session().CurrentUserNo) << "an emptied picker is the user again";
  // The sheet is unregistered so the sheet() below loads a new one under the plain user's session.
  FormRegistry::Unregister(QStringLiteral("Dagsseddel"));
  logOnAs(Who::PlainUser);
  RegisterActivities();
  EXPECT_TRUE(child<nvtUserCombo>(sheet(), "dcbUser")->Locked());
}

TEST_F(DaySheetTest, TheReportSelectsTheEmployeesDay) {
  Dagsseddel* w = sheet();
  // The recording reports keep each print as {report number, selection formula}.
  w->ReportClick();
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_EQ(reports_->printed[0].first, 24);
  EXPECT_EQ(reports_->printed[0].second,
            QStringLiteral("(({posteringskartotek.medint}=\"%1\") and ({posteringskartotek.dato}=date(2026,12,13)))")
                .arg(me));
  // With the date blanked, the report is refused with a message and nothing more is printed.
  child<nvtDateEntry>(w, "dte")->SetValue(QVariant());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Please enter a date."));
  w->ReportClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(reports_->printed.size(), 1u);
}

// The values of a list, in its order.
QStringList listValues(frmDrp* list) {
  QStringList out;
  // A missing list or an empty one gives an empty result; RecordCount is checked before MoveFirst.
  if (!list->FullList()) return out;
  auto rows = list->FullList()->Clone();
  if (rows->RecordCount() == 0) return out;
  for (rows->MoveFirst(); !rows->EOF(); rows->MoveNext())
    out << rows->Fields(QStringLiteral("ValueField")).Value().toString();
  return out;
}

TEST_F(DaySheetTest, TheCustomerListOffersCustomersWithACaseOpenTodayOrLater) {
  // The customer shows once even with two open cases.
  addCase(QStringLiteral("KQ0000002"), customer);  // a second open case: the customer still once
  struct Other {
    const char* name;
    const char* number;  // nullptr: none
    const char* ended;
  };
  for (const Other& o : {Other{"Andersen", "K-70", "#12/12/2026#"}, Other{"Berg", "K-80", "#12/13/2026#"},
                         Other{"Carlsen", nullptr, "Null"}}) {
    const int id = Rows::Customer(QString::fromLatin1(o.name)).phone(QStringLiteral("70 00 00 09")).add();
    execute(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = %1 WHERE Firma_Nummer = %2")
                .arg(o.number ? QStringLiteral("'%1'").arg(QLatin1String(o.number)) : QStringLiteral("Null"))
                .arg(id));
    // Each case number is "KQ" followed by the first three letters of the name.
    addCase(QStringLiteral("KQ%1").arg(QLatin1String(o.name).left(3)), id, QString::fromLatin1(o.ended));
  }
  Dagsseddel* w = sheet();
  // A customer whose only case ended yesterday, or who has no customer number, is not offered; the
  // rest are sorted by name.
  EXPECT_EQ(listValues(w->CustomerList()), (QStringList{QStringLiteral("K-80"), QStringLiteral("K-7")}))
      << "by name: Berg, then the fixture's customer; not the case that ended yesterday nor the customer "
         "without a number";
  EXPECT_EQ(listValues(w->JobList()), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
}

TEST_F(DaySheetTest, ARowIsFilledFromTheListsAndStored) {
  Dagsseddel* w = sheet();
  nvtRecordGrid* g = w->Grid();
  // Opens an editor on the add row's cell. Events are processed so the editor widget exists before
  // its line edit is returned.
  const auto edit = [&](int col) {
    const QModelIndex cell = g->model()->index(g->Rows(), col);
    g->setCurrentIndex(cell);
    g->edit(cell);
    QApplication::processEvents();
    return qobject_cast<QLineEdit*>(g->indexWidget(cell));
  };
  // The customer typed in small letters, then the list dropped on it and Enter.
  QLineEdit* customerCell = edit(DaySheetRules::colCustomer);
  ASSERT_NE(customerCell, nullptr);
  // Lower-case text is replaced by the list's K-7 once Return picks it.
  customerCell->setText(QStringLiteral("k-7"));
  QTest::keyClick(customerCell, Qt::Key_F4);
  ASSERT_TRUE(w->CustomerList()->IsDroppedDown());
  QTest::keyClick(w->CustomerList()->List(), Qt::Key_Return);
  EXPECT_EQ(customerCell->text(), QStringLiteral("K-7"));
  QTest::keyClick(customerCell, Qt::Key_Tab);
  QApplication::processEvents();
  // The case list follows the row's customer.
  addCase(QStringLiteral("KQ0000002"), hansen);
  QLineEdit* caseCell = edit(DaySheetRules::colCase);
  ASSERT_NE(caseCell, nullptr);
  QTest::keyClick(caseCell, Qt::Key_F4);
  ASSERT_TRUE(w->CaseDropDown()->IsDroppedDown());
  EXPECT_EQ(listValues(w->CaseDropDown()), QStringList{QStringLiteral("KQ0000001")});
  QTest::keyClick(w->CaseDropDown()->List(), Qt::Key_Return);
  QTest::keyClick(caseCell, Qt::Key_Tab);
  QApplication::processEvents();
  QLineEdit* jobCell = edit(DaySheetRules::colJob);
  ASSERT_NE(jobCell, nullptr);
  QTest::keyClick(jobCell, Qt::Key_F4);
  QTest::keyClick(w->JobList()->List(), Qt::Key_Down);
  // Escape closes the list and leaves the cell empty; the later Down and Return pick job 20, the
  // job that is stored.
  QTest::keyClick(w->JobList()->List(), Qt::Key_Escape);
  EXPECT_FALSE(w->JobList()->IsDroppedDown()) << "Escape closes the list";
  EXPECT_EQ(jobCell->text(), QString()) << "and picks nothing";
  QTest::keyClick(jobCell, Qt::Key_F4);
  QTest::keyClick(w->JobList()->List(), Qt::Key_Down);
  QTest::keyClick(w->JobList()->List(), Qt::Key_Return);
  QTest::keyClick(jobCell, Qt::Key_Tab);
  QApplication::processEvents();
  // Time and result are set through the columns directly, without the lists.
  ASSERT_TRUE(g->Columns(DaySheetRules::colTime)->SetValue(30));
  ASSERT_TRUE(g->Columns(DaySheetRules::colResult)->SetValue(QStringLiteral("Fra listen")));
  ASSERT_TRUE(g->Update());
  // The stored row carries the picked customer, case and job, with the sheet's employee.
  EXPECT_EQ(value(QStringLiteral("SELECT ejdnr & '|' & SAGNR & '|' & JOBNR & '|' & MEDINT FROM Posteringskartotek "
                                 "WHERE BEM = 'Fra listen'"))
                .toString(),
            QStringLiteral("K-7|KQ0000001|20|") + me);
}

}  // namespace
