// The customer list report of a search: the found customers reach the merge
// database's table ib with their texts, also without a target group, trade or
// salesperson, and the report window is asked for report 7 only when the copy
// succeeded.
#include "CustomerReport.h"
#include "CustomerSearch.h"
#include "DatabaseContext.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "WindowFixture.h"

#include <QStringList>
#include <QWidget>

namespace {

// Stands in for the report window.
class FakeReports : public QWidget {
  Q_OBJECT
 public:
  // Each DisplayStandardReport call is kept as "number:formula", so "7:" means report 7 was asked
  // for with an empty formula.
  QStringList calls;
  Q_INVOKABLE void DisplayStandardReport(int no, const QString& formula) {
    calls << QStringLiteral("%1:%2").arg(no).arg(formula);
  }
};

class CustomerReportTest : public WindowFixture {
 protected:
  CustomerReportTest() { textLanguage = 0; }
  void registerWindows() override {
    // The factory keeps the window it makes in reports, so reports stays null unless something
    // opened the report window.
    FormRegistry::Register(QStringLiteral("rapporter"), [this] {
      reports = new FakeReports;
      return reports;
    });
  }
  void SetUp() override {
    WindowFixture::SetUp();
    // Hansen A/S has trade, target group and salesperson 1, Hald ApS has none of them, and Berg AB
    // has only a target group, so the copy must keep customers that lack any of these joined
    // texts.
    for (const char* sql : {"INSERT INTO brancher (Brancher_branche) VALUES ('Byggeri')",
                            "INSERT INTO kundekategorier (kategori_text) VALUES ('A-kunde')",
                            "INSERT INTO Kunder (Firma_Firmanavn_1, Firma_branche, Firma_kategori, "
                            "Firma_Peger_til_sælger) VALUES ('Hansen A/S', 1, 1, 1)",
                            "INSERT INTO Kunder (Firma_Firmanavn_1) VALUES ('Hald ApS')",
                            "INSERT INTO Kunder (Firma_Firmanavn_1, Firma_kategori) VALUES ('Berg AB', 1)"})
      DatabaseContext::instance().Database()->Execute(QString::fromUtf8(sql));
  }
  // The rows of ib as "name|trade|user|target group", sorted.
  QStringList listed() {
    auto rs = DatabaseContext::instance().MergeDatabase()->OpenRecordset(QStringLiteral("SELECT * FROM ib"),
                                                                         Jet::dbOpenSnapshot);
    QStringList rows;
    for (; !rs->EOF(); rs->MoveNext()) {
      QStringList r;
      // A missing joined text is read as a null value, and toString makes it an empty string,
      // which gives the empty parts between the bars.
      for (const char* f : {"Firma_Firmanavn_1", "brancher_branche", "user_navn", "kategori_text"})
        r << rs->Fields(QString::fromLatin1(f)).Value().toString();
      rows << r.join(u'|');
    }
    // Sorting makes the comparison independent of the order in which the records come back.
    rows.sort();
    return rows;
  }
  static QString whereOf(const QString& pattern) {
    CustomerSearch::Criteria c;
    c.text[0] = pattern;
    // Only text box 0 is filled and no team is chosen, so the builder never needs a team resolver
    // and nullptr is enough here.
    return CustomerSearch::Build(c, nullptr).where;
  }
  FakeReports* reports = nullptr;
};

TEST_F(CustomerReportTest, FoundCustomersAreListedWithTheirTextsAndReportSevenIsAsked) {
  ASSERT_TRUE(CustomerReport::PrintCustomerList(whereOf(QStringLiteral("h*"))));
  // "h*" finds Hald ApS and Hansen A/S but not Berg AB; Hald has three empty texts, and Hansen
  // shows the user name of salesperson 1.
  EXPECT_EQ(listed(), (QStringList{"Hald ApS|||", "Hansen A/S|Byggeri|GOBNAK|A-kunde"}));
  ASSERT_NE(reports, nullptr);
  EXPECT_EQ(reports->calls, QStringList{"7:"});

  // A second search replaces the list.
  ASSERT_TRUE(CustomerReport::PrintCustomerList(whereOf(QStringLiteral("b*"))));
  // Only Berg AB is left, so the second copy replaced the earlier rows of ib instead of adding to
  // them.
  EXPECT_EQ(listed(), QStringList{"Berg AB|||A-kunde"});
  EXPECT_EQ(reports->calls, (QStringList{"7:", "7:"}));
}

TEST_F(CustomerReportTest, NoReportWhenTheListCannotBeMade) {
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("report was not started"));
  // The column does not exist, so building the list fails; the message box expected above must
  // come up, and the result must be false.
  EXPECT_FALSE(CustomerReport::PrintCustomerList(QStringLiteral("Where ((kunder.no_such_column = 1))")));
  EXPECT_EQ(reports, nullptr) << "the report window was not opened";
}

}  // namespace

#include "CustomerReportTest.moc"
