// The case card's postings page: the rows of the case, the key filter of the
// time, a changed cell checked (an unknown job or employee, a day that does not
// exist, too much time), the employee's id in capitals with today's date, the
// checks of a row before it is stored, the case and customer filled in, and the
// job and employee lists of the grid.
#include "CaseFixture.h"

#include "DataControl.h"
#include "JetRecordset.h"
#include "frmDrp.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTest>

namespace {

// One open case KQ0000001 of the customer, an employee AB, a customers' user CU, and two postings,
// one on that case and one on another case number, so the page shows one row while the table holds
// two.
class CasePostingsTest : public CaseFixture {
 protected:
  void SetUp() override {
    CaseFixture::SetUp();
    // The case's EJDNR is the customer's record number.
    openCase = addCase(QStringLiteral("KQ0000001"), customer);
    // An employee, and a user who is no employee.
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('AB', 'Anne Berg', False)"));
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn, User_brugere) VALUES ('CU', 'Kunde', True)"));
    execute(
        QStringLiteral("INSERT INTO Posteringskartotek (SAGNR, JOBNR, MEDINT, DATO, TID, BEM, ejdnr) VALUES "
                       "('KQ0000001', 20, 'KQ', #12/2/2026#, 30, 'Planlagt', 'K-7')"));
    execute(
        QStringLiteral("INSERT INTO Posteringskartotek (SAGNR, JOBNR, MEDINT, DATO, TID, BEM) VALUES "
                       "('KQ0000009', 20, 'KQ', #12/2/2026#, 60, 'Anden sag')"));
  }
  // The card on the case, its postings page read.
  TimeSag* postingsPage(int caseId) {
    // The card opens on the case, the postings tab is chosen, and TimerFired is called directly so
    // the page is read without waiting for a timer.
    Areas::Activities().DisplayCase(CaseNo(caseId), QString(), QString());
    TimeSag* w = card();
    child<QTabWidget>(w, "SSIndexTab1")->setCurrentIndex(TimeSag::pgPostings);
    w->TimerFired();
    return w;
  }
  static nvtRecordGrid* grid(TimeSag* w) { return child<nvtRecordGrid>(w, "grd_1"); }
  // The user gives a cell of the add row a value.
  static bool give(TimeSag* w, int col, const QVariant& v) {
    nvtRecordGrid* g = grid(w);
    // Row index Rows() is one past the last stored row, the add row; setData through the model
    // runs the grid's cell checks and returns false when a value is refused.
    g->SetRow(g->Rows());
    return g->model()->setData(g->model()->index(g->Rows(), col), v);
  }
  // Counts postings of every case, so the baseline after SetUp is 2.
  int postings() { return value(QStringLiteral("SELECT COUNT(*) FROM Posteringskartotek")).toInt(); }

  int openCase = 0;
};

TEST_F(CasePostingsTest, ThePageShowsThePostingsOfTheCase) {
  TimeSag* w = postingsPage(openCase);
  nvtRecordGrid* g = grid(w);
  // One row only: the posting of KQ0000009 belongs to another case.
  EXPECT_EQ(g->Rows(), 1);
  EXPECT_EQ(g->Columns(0)->Caption(), QStringLiteral("Job no."));
  EXPECT_EQ(g->Columns(5)->Caption(), QStringLiteral("Result"));
  EXPECT_EQ(g->Columns(5)->Text(), QStringLiteral("Planlagt"));
  EXPECT_FALSE(g->Columns(QStringLiteral("SAGNR"))->Visible());
}

TEST_F(CasePostingsTest, ATypedRowIsStoredWithTheCaseAndTheCustomerNumber) {
  TimeSag* w = postingsPage(openCase);
  // A row typed cell by cell: "ab" comes back as "AB", the empty date becomes today, "1,5" is
  // stored as 1.5, and Update adds the case number and the customer's number K-7.
  ASSERT_TRUE(give(w, 0, QStringLiteral("10")));
  ASSERT_TRUE(give(w, 1, QStringLiteral("ab")));
  EXPECT_EQ(grid(w)->Columns(1)->Value().toString(), QStringLiteral("AB"));
  EXPECT_EQ(grid(w)->Columns(2)->Value().toDate(), QDate(2026, 12, 13)) << "today, when the date was empty";
  ASSERT_TRUE(give(w, 3, QStringLiteral("1,5")));
  ASSERT_TRUE(give(w, 5, QStringLiteral("x")));
  ASSERT_TRUE(grid(w)->Update());
  EXPECT_EQ(value(QStringLiteral("SELECT MEDINT & '|' & Format(DATO, 'yyyy-mm-dd') & '|' & TID & '|' & SAGNR & '|' & "
                                 "ejdnr FROM Posteringskartotek WHERE JOBNR = 10"))
                .toString(),
            QStringLiteral("AB|2026-12-13|1.5|KQ0000001|K-7"));
}

TEST_F(CasePostingsTest, ACaseOfACustomerWithoutANumberPostsWithoutOne) {
  // The customer number is emptied on all customers, so the stored ejdnr is Null rather than text.
  execute(QStringLiteral("UPDATE Kunder SET Firma_Kundenummer = Null"));
  TimeSag* w = postingsPage(openCase);
  for (const auto& [col, text] : std::vector<std::pair<int, QString>>{
           {0, QStringLiteral("10")}, {1, QStringLiteral("AB")}, {3, QStringLiteral("45")}, {5, QStringLiteral("x")}})
    ASSERT_TRUE(give(w, col, text)) << col;
  ASSERT_TRUE(grid(w)->Update());
  EXPECT_TRUE(value(QStringLiteral("SELECT ejdnr FROM Posteringskartotek WHERE JOBNR = 10")).isNull());
}

TEST_F(CasePostingsTest, TheTimeTakesDigitsPointSlashAndComma) {
  TimeSag* w = postingsPage(openCase);
  nvtRecordGrid* g = grid(w);
  int accepted = 0;
  // PostingKeyPress sets a refused key's code to 0: digit, point, slash and comma pass, so four of
  // the seven count; letter, minus and space are zeroed.
  for (const char* key : {"1", ".", "/", ",", "a", "-", " "}) {
    int ascii = *key;
    w->PostingKeyPress(3, ascii);
    if (ascii != 0) ++accepted;
  }
  EXPECT_EQ(accepted, 4);
  // Backspace stays 8 in the time column, and a letter stays 'a' in column 4.
  int backspace = 8, letter = 'a';
  w->PostingKeyPress(3, backspace);
  w->PostingKeyPress(4, letter);
  EXPECT_EQ(backspace, 8);
  EXPECT_EQ(letter, 'a') << "only the time column filters";
  Q_UNUSED(g);
}

TEST_F(CasePostingsTest, AChangedCellThatCannotBeTakenSaysWhy) {
  TimeSag* w = postingsPage(openCase);
  struct Case {
    int col;
    const char* typed;
    const char* message;
  };
  // Each refused value shows its message and setData returns false: 99 is no job, ZZ is unknown,
  // CU a customers' user and KQ the built-in administrator, day 32 does not exist, and 12345 and
  // 1000 exceed 999.
  for (const Case& c :
       {Case{0, "99", "There is no such job."}, Case{1, "ZZ", "no employee with that id"},
        Case{1, "CU", "no employee with that id"}, Case{1, "KQ", "no employee with that id"},
        Case{2, "32-01-2026", "enter a date"}, Case{3, "12345", "0 to 999"}, Case{3, "1000", "0 to 999"}}) {
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromUtf8(c.message));
    EXPECT_FALSE(give(w, c.col, QString::fromLatin1(c.typed))) << c.typed;
    EXPECT_EQ(dialogs.unanswered(), 0) << c.typed;
  }
  // CancelUpdate drops the add row, so none of the refused values reaches the table.
  grid(w)->CancelUpdate();
  EXPECT_EQ(postings(), 2);
}

TEST_F(CasePostingsTest, ARowIsCheckedBeforeItIsStored) {
  TimeSag* w = postingsPage(openCase);
  nvtRecordGrid* g = grid(w);
  // The program's own values pass no cell check; the row check still holds them.
  struct Case {
    const char* name;
    std::vector<std::pair<int, QVariant>> cells;
    const char* message;
    int column;
  };
  const std::vector<std::pair<int, QVariant>> whole{
      {0, 10}, {1, QStringLiteral("AB")}, {2, QDate(2026, 12, 1)}, {3, 45}, {5, QStringLiteral("x")}};
  // Copies the complete row and replaces one cell, so each case fails on that cell alone.
  auto with = [&whole](int col, const QVariant& v) {
    auto cells = whole;
    for (auto& cell : cells)
      if (cell.first == col) cell.second = v;
    return cells;
  };
  const Case cases[] = {
      {"job 0", with(0, 0), "choose a job", 0},
      {"no id", with(1, QVariant()), "employee's id", 1},
      {"no date", with(2, QVariant()), "enter a date", 2},
      {"no time", with(3, QVariant()), "enter the time used", 3},
      {"five digits", with(3, 12345), "0 to 999", 3},
      {"above 999", with(3, 1000), "0 to 999", 3},
      {"no result", with(5, QVariant()), "enter a result", 5},
  };
  for (const Case& c : cases) {
    // Each round fills the add row, expects Update to refuse with the message, move the grid to
    // the failing column and store nothing, then cancels so the next round starts from an empty
    // add row.
    g->SetRow(g->Rows());
    for (const auto& [col, v] : c.cells) ASSERT_TRUE(g->Columns(col)->SetValue(v)) << c.name;
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(c.message));
    EXPECT_FALSE(g->Update()) << c.name;
    EXPECT_EQ(dialogs.unanswered(), 0) << c.name;
    EXPECT_EQ(g->Col(), c.column) << c.name;
    EXPECT_EQ(postings(), 2) << c.name;
    g->CancelUpdate();
  }
}

// The values of a list, in its order.
QStringList listValues(frmDrp* list) {
  // Reads ValueField from a clone of the list's full set of rows, keeping its order.
  QStringList out;
  auto rows = list->FullList()->Clone();
  for (rows->MoveFirst(); !rows->EOF(); rows->MoveNext())
    out << rows->Fields(QStringLiteral("ValueField")).Value().toString();
  return out;
}

TEST_F(CasePostingsTest, TheJobAndTheEmployeeArePickedFromTheGridsLists) {
  TimeSag* w = postingsPage(openCase);
  nvtRecordGrid* g = grid(w);
  ASSERT_NE(w->drp(0), nullptr);
  // Column 0's list holds the jobs, column 1's the users who are employees: AB and the session
  // user, neither CU nor KQ; both lists serve as the columns' item delegates.
  EXPECT_EQ(listValues(w->drp(0)), (QStringList{QStringLiteral("10"), QStringLiteral("20")}));
  const QStringList employees = listValues(w->drp(1));
  EXPECT_TRUE(employees.contains(QStringLiteral("AB")));
  EXPECT_TRUE(employees.contains(me));
  EXPECT_FALSE(employees.contains(QStringLiteral("CU"))) << "a customers' user is no employee";
  EXPECT_FALSE(employees.contains(QStringLiteral("KQ"))) << "nor the built-in administrator";
  EXPECT_EQ(g->itemDelegateForColumn(0), w->drp(0));
  EXPECT_EQ(g->itemDelegateForColumn(1), w->drp(1));
  // In the new row: F4 on the job, Down, Enter; the employee's list clicked.
  const auto pick = [&](int col) {
    // Sets the current cell and opens its editor; processEvents lets the editor widget appear
    // before it is fetched.
    const QModelIndex cell = g->model()->index(g->Rows(), col);
    g->setCurrentIndex(cell);
    g->edit(cell);
    QApplication::processEvents();
    return qobject_cast<QLineEdit*>(g->indexWidget(cell));
  };
  QLineEdit* job = pick(0);
  ASSERT_NE(job, nullptr);
  // F4 drops the job list; Down then Return chooses the second job, 20, and closes the list.
  QTest::keyClick(job, Qt::Key_F4);
  ASSERT_TRUE(w->drp(0)->IsDroppedDown());
  QTest::keyClick(w->drp(0)->List(), Qt::Key_Down);
  QTest::keyClick(w->drp(0)->List(), Qt::Key_Return);
  EXPECT_FALSE(w->drp(0)->IsDroppedDown());
  QTest::keyClick(job, Qt::Key_Tab);
  QApplication::processEvents();
  QLineEdit* who = pick(1);
  ASSERT_NE(who, nullptr);
  w->drp(1)->DropDown();
  nvtRecordGrid* people = w->drp(1)->List();
  // A click on the first row's name cell fills in AB, and the employee's events fill the empty
  // date with today.
  QTest::mouseClick(
      people->viewport(), Qt::LeftButton, {},
      people->visualRect(people->model()->index(0, people->ColumnIndex(QStringLiteral("User_Navn")))).center());
  EXPECT_EQ(who->text(), QStringLiteral("AB"));
  EXPECT_EQ(g->Columns(2)->Value().toDate(), QDate(2026, 12, 13)) << "the employee's events ran: today's date";
  QTest::keyClick(who, Qt::Key_Tab);
  QApplication::processEvents();
  // Time and result are set directly; Update then stores the picked job and employee with the case
  // number.
  ASSERT_TRUE(g->Columns(3)->SetValue(45));
  ASSERT_TRUE(g->Columns(5)->SetValue(QStringLiteral("Valgt")));
  ASSERT_TRUE(g->Update());
  EXPECT_EQ(value(QStringLiteral("SELECT JOBNR & '|' & MEDINT & '|' & SAGNR FROM Posteringskartotek WHERE BEM = "
                                 "'Valgt'"))
                .toString(),
            QStringLiteral("20|AB|KQ0000001"));
}

}  // namespace
