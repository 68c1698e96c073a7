// The sales projects' windows on a logged-on session: the project card, the
// products, the project list with its figures and the project report's selection.
#include "DataControl.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "ProjektProdukter.h"
#include "RegisterSales.h"
#include "ReportsFace.h"
#include "SessionState.h"
#include "TestRows.h"
#include "aaproj.h"
#include "fprojekt.h"
#include "modFormUtil.h"
#include "oprojekt.h"
#include "produkter1.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Records the reports asked for instead of printing them.
class RecordingReports : public ReportsFace {
 public:
  // Keeps the report number and selection formula of each request and ignores the third argument,
  // so tests can read back what would have been printed.
  void DisplayStandardReport(int reportNo, const QString& formula, const QString&) override {
    printed.push_back({reportNo, formula});
  }
  std::vector<std::pair<int, QString>> printed;
};

class ProjectWindowsTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    // Set before MainWindowFixture::SetUp runs, so it is already in place during the base setup.
    textLanguage = 1;
    MainWindowFixture::SetUp();
    RegisterSales();
    auto reports = std::make_unique<RecordingReports>();
    // A raw pointer is kept while ownership moves to Areas. It stays usable until TearDown
    // installs nullptr.
    reports_ = reports.get();
    Areas::InstallReports(std::move(reports));
    exec(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES ('Havblik ApS')"));
    customer = count(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder"));
    // Three status codes are inserted. status12 and status123 hold their generated Status_nummer
    // values, which is what project rows and the card's status box use.
    exec(QStringLiteral("INSERT INTO statuskoder (Status_kode, Status_tekst) VALUES (123, 'Won')"));
    exec(QStringLiteral("INSERT INTO statuskoder (Status_kode, Status_tekst) VALUES (12, 'Offer')"));
    exec(QStringLiteral("INSERT INTO statuskoder (Status_kode, Status_tekst) VALUES (1, 'Lead')"));
    status12 = count(QStringLiteral("SELECT Status_nummer FROM statuskoder WHERE Status_kode = 12"));
    status123 = count(QStringLiteral("SELECT Status_nummer FROM statuskoder WHERE Status_kode = 123"));
    exec(QStringLiteral("INSERT INTO produkter (produkt_kortnavn, produkt_varenummer) VALUES ('Widget', 'W1')"));
    product = count(QStringLiteral("SELECT MAX(Produkt_nummer) FROM produkter"));
    // The seller is a level-3 user, inside the 1 to 5 range that several tests set on the session.
    seller = Rows::User(QStringLiteral("SELL")).level(3).add();
  }
  void TearDown() override {
    // Every loaded form is hidden before the recorder is removed, and only then does the base
    // teardown run.
    for (QWidget* w : FormRegistry::LoadedForms()) w->hide();
    Areas::InstallReports(nullptr);
    MainWindowFixture::TearDown();
  }

  // Inserts a finished project with status code 12, a start of 1 December and a decision of 15
  // January, and returns its number. The default contact of 0 means none.
  int addProject(const QString& name, int user, double amount, int probability, int contact = 0) {
    return Rows::Project(name, customer)
        .contact(contact)
        .user(user)
        .product(product)
        .status(status12)
        .start(QDate(2026, 12, 1))
        .decision(QDate(2027, 1, 15))
        .amount(amount)
        .probability(probability)
        .add();
  }

  // qobject_cast yields null if the registry returns a form of another type.
  static fprojekt* card() { return qobject_cast<fprojekt*>(FormRegistry::Load(QStringLiteral("fprojekt"))); }
  static bool cardOpen() {
    QWidget* w = FormRegistry::Loaded(QStringLiteral("fprojekt"));
    return w && w->isVisible();
  }
  // A new project of the customer with every box the checks need filled.
  fprojekt* newProject(const QString& name) {
    // Fills only what CheckCard needs. The probability is left blank, which the checks accept and
    // which is stored as 0.
    fprojekt* c = card();
    c->DisplayAddNew(customer);
    c->NameBox()->setText(name);
    c->ProductBox()->SetValue(product);
    c->StatusBox()->SetValue(status12);
    c->StartBox()->SetValue(QDate(2026, 12, 14));
    c->DecisionBox()->SetValue(QDate(2027, 2, 1));
    return c;
  }
  int projects() const { return count(QStringLiteral("SELECT COUNT(*) FROM projekter")); }

  int customer = 0, status12 = 0, status123 = 0, product = 0, seller = 0;
  RecordingReports* reports_ = nullptr;
};

// ---- the card ----------------------------------------------------------------------------

TEST_F(ProjectWindowsTest, CardRefusesASecondProjectOfTheSameNameInAnyCase) {
  // Answers are queued by expectMessageBox. unanswered() being 0 afterwards proves the expected
  // box was shown. "ALPHA" clashes with "Alpha", so the name comparison ignores case.
  addProject(QStringLiteral("Alpha"), seller, 100, 10);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("already has a project"));
  EXPECT_FALSE(newProject(QStringLiteral("ALPHA"))->Ok());
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(projects(), 1);

  EXPECT_TRUE(newProject(QStringLiteral("Beta"))->Ok());
  EXPECT_EQ(projects(), 2);
  // A successful Ok closes the card.
  EXPECT_FALSE(cardOpen());
  // Keeping a project's own name, in other letters, is no clash.
  const int beta = count(QStringLiteral("SELECT Projekt_nummer FROM projekter WHERE Projekt_kortnavn = 'Beta'"));
  fprojekt* c = card();
  c->Display(customer, true, beta);
  c->NameBox()->setText(QStringLiteral("BETA"));
  // The project being edited is excluded from the clash check, so "Beta" can be renamed to "BETA"
  // and stored that way.
  EXPECT_TRUE(c->Ok());
  EXPECT_EQ(value(QStringLiteral("SELECT Projekt_kortnavn FROM projekter WHERE Projekt_nummer = %1").arg(beta)),
            QVariant(QStringLiteral("BETA")));
}

TEST_F(ProjectWindowsTest, NewProjectClosedWithoutOkLeavesNoRow) {
  // A new card writes no row before Ok. settle() lets the deferred close run before the count is
  // read.
  fprojekt* c = newProject(QStringLiteral("Gamma"));
  c->close();
  settle();
  EXPECT_EQ(projects(), 0);
  newProject(QStringLiteral("Delta"))->Cancel();
  settle();
  EXPECT_EQ(projects(), 0);
}

TEST_F(ProjectWindowsTest, CardStoresWhatItsBoxesHold) {
  fprojekt* c = newProject(QStringLiteral("Alpha"));
  // A new card's salesperson defaults to the logged-on user.
  EXPECT_EQ(c->SalespersonBox()->Value().toInt(), Session().CurrentUserNo);
  c->ProbabilityBox()->setText(QStringLiteral("101"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("a number from 0 to 100"));
  EXPECT_FALSE(c->Ok());
  EXPECT_EQ(projects(), 0);
  c->ProbabilityBox()->clear();
  c->StatusBox()->SetValue(status123);
  c->AmountBox()->setText(QStringLiteral("2500"));
  c->DescriptionBox()->setPlainText(QStringLiteral("First call"));
  ASSERT_TRUE(c->Ok());
  EXPECT_EQ(dialogs.unanswered(), 0);
  // Jet's & operator joins the fields into one string so a single comparison checks them all. The
  // cleared probability was stored as 0, and the contact that was never chosen as 0.
  EXPECT_EQ(value(QStringLiteral("SELECT Projekt_sandsynlighed & '|' & projekt_statuskode & '|' & "
                                 "Projekt_beløbsramme & '|' & Projekt_kontaktperson & '|' & projekt_beskrivelse & '|' "
                                 "& Projekt_firmanummer FROM projekter"))
                .toString(),
            QStringLiteral("0|%1|2500|0|First call|%2").arg(status123).arg(customer));

  const int alpha = count(QStringLiteral("SELECT MAX(Projekt_nummer) FROM projekter"));
  c = card();
  c->Display(customer, true, alpha);
  EXPECT_TRUE(c->ContactBox()->Value().isNull()) << "a contact of 0 shows as none";
  EXPECT_EQ(c->StatusBox()->Value().toInt(), status123);
  // The status box shows the code, two spaces and the status text.
  EXPECT_EQ(c->StatusBox()->DisplayText(), QStringLiteral("123  Won"));
  c->StatusBox()->SetValue(status12);
  ASSERT_TRUE(c->Ok());
  EXPECT_EQ(count(QStringLiteral("SELECT projekt_statuskode FROM projekter")), status12);
}

TEST_F(ProjectWindowsTest, CardRefusesASalespersonOutsideTheUsersLevels) {
  // A level-9 user lies outside the session's 1 to 5 range, so the card refuses it as salesperson
  // and writes nothing.
  const int far = Rows::User(QStringLiteral("FAR")).level(9).add();
  Session().UserLevel = 1;
  Session().UserLevelFrom = 1;
  Session().UserLevelTo = 5;
  fprojekt* c = newProject(QStringLiteral("Alpha"));
  c->SalespersonBox()->SetValue(far);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("outside your user level"));
  EXPECT_FALSE(c->Ok());
  EXPECT_EQ(projects(), 0);
}

TEST_F(ProjectWindowsTest, DeleteAsksThenRemovesTheProjectAndReloadsTheList) {
  const int alpha = addProject(QStringLiteral("Alpha"), seller, 100, 10);
  addProject(QStringLiteral("Beta"), seller, 100, 10);
  auto* list = qobject_cast<oprojekt*>(FormRegistry::Load(QStringLiteral("oprojekt")));
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->CountBox()->text(), QStringLiteral("2"));
  fprojekt* c = card();
  c->Display(customer, false, alpha);
  // Answering No keeps the row. Yes removes it, and the already open list's count drops from 2 to
  // 1 without the test reloading it.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("delete"));
  c->Delete();
  EXPECT_EQ(projects(), 2);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("delete"));
  c->Delete();
  EXPECT_EQ(projects(), 1);
  EXPECT_EQ(list->CountBox()->text(), QStringLiteral("1"));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// ---- the products -------------------------------------------------------------------------

TEST_F(ProjectWindowsTest, ProductsAreAddedCheckedAndDeleted) {
  // The blank short name is refused. Saving "CRM-Basic" without a price stores 0, and afterwards
  // the short name box is disabled.
  exec(QStringLiteral("DELETE FROM produkter"));
  auto* w = qobject_cast<ProjektProdukter*>(FormRegistry::Load(QStringLiteral("ProjektProdukter")));
  ASSERT_NE(w, nullptr);
  w->New();
  w->ShortNameBox()->setText(QStringLiteral("  "));
  w->NumberBox()->setText(QStringLiteral("P1"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("short name"));
  w->Ok();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produkter")), 0);

  w->ShortNameBox()->setText(QStringLiteral("CRM-Basic"));
  w->Ok();
  EXPECT_EQ(value(QStringLiteral("SELECT produkt_kortnavn & '|' & produkt_varenummer & '|' & produkt_pris FROM "
                                 "produkter"))
                .toString(),
            QStringLiteral("CRM-Basic|P1|0"));
  EXPECT_FALSE(w->ShortNameBox()->isEnabled());

  w->New();
  // The duplicate check on the short name ignores case. The refused name is cleared from the box
  // and no row is added.
  w->ShortNameBox()->setText(QStringLiteral("crm-basic"));
  w->NumberBox()->setText(QStringLiteral("P2"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("already exists"));
  w->Ok();
  EXPECT_TRUE(w->ShortNameBox()->text().isEmpty());
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produkter")), 1);

  const int crm = count(QStringLiteral("SELECT Produkt_nummer FROM produkter"));
  exec(QStringLiteral("INSERT INTO projekter (Projekt_kortnavn, Projekt_produktnummer) VALUES ('X', %1)").arg(crm));
  w->ShortNameBox()->setText(QStringLiteral("CRM-BASIC"));
  // Deletion is refused while a project row refers to the product, and succeeds once the projects
  // are gone.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("used by projects"));
  w->Delete();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produkter")), 1);
  exec(QStringLiteral("DELETE FROM projekter"));
  w->Delete();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produkter")), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(ProjectWindowsTest, ClosingTheProductsRefreshesTheOpenCardsProductList) {
  fprojekt* c = newProject(QStringLiteral("Roof"));
  const auto listed = [c](const QString& name) {
    for (const Controls::ListRow& row : c->ProductBox()->listRows())
      if (row.display == name || row.display2 == name) return true;
    return false;
  };
  ASSERT_TRUE(listed(QStringLiteral("Widget")));

  auto* w = qobject_cast<ProjektProdukter*>(FormRegistry::Load(QStringLiteral("ProjektProdukter")));
  ASSERT_NE(w, nullptr);
  w->New();
  w->ShortNameBox()->setText(QStringLiteral("Gadget"));
  w->NumberBox()->setText(QStringLiteral("G1"));
  w->Ok();
  // Saving a product does not refresh the open card's list. Closing the products window does, once
  // its close is processed, and the card keeps its chosen product.
  EXPECT_FALSE(listed(QStringLiteral("Gadget")));
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(listed(QStringLiteral("Gadget")));
  EXPECT_EQ(c->ProductBox()->Value(), QVariant(product));

  // The offer items' register, cancelled, refreshes it as well.
  exec(QStringLiteral("INSERT INTO produkter (produkt_kortnavn, produkt_varenummer) VALUES ('Sprocket', 'S1')"));
  auto* items = qobject_cast<produkter1*>(FormRegistry::Load(QStringLiteral("produkter1")));
  ASSERT_NE(items, nullptr);
  // Cancelling the produkter1 register also refreshes the open card's product list.
  items->Cancel();
  QApplication::processEvents();
  EXPECT_TRUE(listed(QStringLiteral("Sprocket")));
}

TEST_F(ProjectWindowsTest, ProductPriceTakesDigitsOnlyAndAClickEditsTheProduct) {
  auto* w = qobject_cast<ProjektProdukter*>(FormRegistry::Load(QStringLiteral("ProjektProdukter")));
  ASSERT_NE(w, nullptr);
  // Clicking a grid row loads the current record for editing. After that, Ok updates the row
  // instead of adding one, so the count stays at 1.
  w->Data()->Recordset()->MoveFirst();
  w->GridClick();
  EXPECT_EQ(w->ShortNameBox()->text(), QStringLiteral("Widget"));
  EXPECT_TRUE(w->Editing());
  w->PriceBox()->clear();
  // The price box drops the letters while keys are typed, so "1a2b" becomes "12".
  QTest::keyClicks(w->PriceBox(), QStringLiteral("1a2b"));
  EXPECT_EQ(w->PriceBox()->text(), QStringLiteral("12"));
  w->Ok();
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM produkter")), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT produkt_pris FROM produkter")), 12);
}

// ---- the list ------------------------------------------------------------------------------

TEST_F(ProjectWindowsTest, ListShowsTheProjectsOfTheLevelRangeWithTheirFigures) {
  const int near = Rows::User(QStringLiteral("NEAR")).level(3).add();
  const int far = Rows::User(QStringLiteral("FAR")).level(9).add();
  addProject(QStringLiteral("A"), near, 400, 50);
  // B names a contact person that does not exist and is still listed. The row inserted below has
  // no product and is never counted.
  addProject(QStringLiteral("B"), near, 200, 25, 999);  // no such contact person: still listed
  addProject(QStringLiteral("C"), far, 1000, 90);
  exec(QStringLiteral("INSERT INTO projekter (Projekt_firmanummer, Projekt_kortnavn, Projekt_bruger, "
                      "projekt_statuskode) VALUES (%1, 'No product', %2, %3)")
           .arg(customer)
           .arg(near)
           .arg(status12));
  struct Case {
    int level;
    const char* count;
    const char* total;
    const char* weighted;
  };
  // At level 1 the range 1 to 5 keeps A and B: count 2, total 400 + 200 = 600, and weighted
  // 400*50% + 200*25% = 250. At level 0 C is added: count 3, total 1600, weighted 250 + 1000*90% =
  // 1150.
  for (const Case& c : {Case{1, "2", "600", "250"}, Case{0, "3", "1600", "1150"}}) {
    Session().UserLevel = static_cast<qint16>(c.level);
    Session().UserLevelFrom = 1;
    Session().UserLevelTo = 5;
    auto* list = qobject_cast<oprojekt*>(FormRegistry::Load(QStringLiteral("oprojekt")));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->CountBox()->text(), QLatin1String(c.count)) << c.level;
    EXPECT_EQ(list->TotalBox()->text(), QLatin1String(c.total)) << c.level;
    EXPECT_EQ(list->WeightedBox()->text(), QLatin1String(c.weighted)) << c.level;
    // The list is unloaded and settled so the next Load builds a fresh list under the new session
    // level.
    modFormUtil::UnloadForm(list);
    settle();
  }
}

TEST_F(ProjectWindowsTest, ListCriteriaApplyOnUpdateOnly) {
  const int near = Rows::User(QStringLiteral("NEAR")).level(3).add();
  addProject(QStringLiteral("A"), near, 400, 50);
  addProject(QStringLiteral("B"), seller, 129, 10);
  auto* list = qobject_cast<oprojekt*>(FormRegistry::Load(QStringLiteral("oprojekt")));
  ASSERT_NE(list, nullptr);
  list->SalespersonBox()->SetValue(seller);
  // A chosen salesperson has no effect until UpdateCriteria runs. After it only B remains, whose
  // weighted figure is 129*10% = 12.9, shown as "12".
  EXPECT_EQ(list->CountBox()->text(), QStringLiteral("2"));
  list->UpdateCriteria();
  EXPECT_EQ(list->CountBox()->text(), QStringLiteral("1"));
  EXPECT_EQ(list->WeightedBox()->text(), QStringLiteral("12")) << "12.9 shows its whole part";
  list->SalespersonBox()->SetValue(QVariant());
  // Status code 12 lies below a lower bound of 13, so nothing is listed and the weighted figure
  // shows "0".
  list->StatusFromBox()->SetValue(13);
  list->UpdateCriteria();
  EXPECT_EQ(list->CountBox()->text(), QStringLiteral("0"));
  EXPECT_EQ(list->WeightedBox()->text(), QStringLiteral("0"));
}

TEST_F(ProjectWindowsTest, ListRefusesAPassedToCustomerThatMatchesNone) {
  auto* list = qobject_cast<oprojekt*>(FormRegistry::Load(QStringLiteral("oprojekt")));
  ASSERT_NE(list, nullptr);
  list->show();
  nvtCustomerCombo* box = list->PassedToBox();
  box->editor()->setFocus();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("There is no such customer"));
  // No customer matches "xyz", so the box shows the message and stays null, and UpdateCriteria
  // adds no passed-to term.
  QTest::keyClicks(box->editor(), QStringLiteral("xyz"));
  box->commitPending();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(box->Value().isNull());
  list->UpdateCriteria();
  EXPECT_EQ(list->Statement().contains(QStringLiteral("projekt_videregivet")), false);
}

// ---- the report selection ----------------------------------------------------------------

TEST_F(ProjectWindowsTest, ReportPrintsProjectReportWithThePresetPeriod) {
  Session().UserLevel = 1;
  // With the session range 2 to 5, the formula carries those level bounds and the preset period.
  // Report 25 is requested and the end date is written to the system table.
  Session().UserLevelFrom = 2;
  Session().UserLevelTo = 5;
  auto* w = qobject_cast<aaproj*>(FormRegistry::Load(QStringLiteral("aaproj")));
  ASSERT_NE(w, nullptr);
  w->Report();
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_EQ(reports_->printed.front().first, 25);
  EXPECT_EQ(reports_->printed.front().second,
            QStringLiteral("{user.user_brugerniveau}>=2 and {user.user_brugerniveau}<=5 and "
                           "{projekter.projekt_igangsættelse}>=date(2026,12,13) and "
                           "{projekter.projekt_igangsættelse}<=date(2026,12,28)"));
  EXPECT_EQ(value(QStringLiteral("SELECT system_slut FROM system")).toDate(), QDate(2026, 12, 28))
      << "the report selection is stored";
}

TEST_F(ProjectWindowsTest, ReportRefusalsPrintNothing) {
  const int far = Rows::User(QStringLiteral("FAR")).level(9).add();
  Session().UserLevel = 1;
  Session().UserLevelFrom = 2;
  Session().UserLevelTo = 5;
  auto* w = qobject_cast<aaproj*>(FormRegistry::Load(QStringLiteral("aaproj")));
  ASSERT_NE(w, nullptr);
  // The far user is refused first, then the amount "12a". Neither refusal prints anything.
  w->findChild<nvtUserCombo*>(QStringLiteral("dcbUser"))->SetValue(far);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("outside your user level"));
  w->Report();
  w->findChild<nvtUserCombo*>(QStringLiteral("dcbUser"))->SetValue(QVariant());
  w->findChild<QLineEdit*>(QStringLiteral("MaskedEdit3"))->setText(QStringLiteral("12a"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("whole number"));
  w->Report();
  EXPECT_TRUE(reports_->printed.empty());
  EXPECT_EQ(dialogs.unanswered(), 0);

  w->findChild<QLineEdit*>(QStringLiteral("MaskedEdit3"))->setText(QStringLiteral("0"));
  w->findChild<nvtCustomerCombo*>(QStringLiteral("dcbCustomer"))->SetValue(customer);
  // Clicking Check3D1 clears the chosen customer. The formula then ends with the any-customer
  // term, as in ReportFormula's allPassed case.
  w->findChild<QCheckBox*>(QStringLiteral("Check3D1"))->click();
  EXPECT_TRUE(w->findChild<nvtCustomerCombo*>(QStringLiteral("dcbCustomer"))->Value().isNull());
  w->Report();
  ASSERT_EQ(reports_->printed.size(), 1u);
  EXPECT_TRUE(reports_->printed.front().second.endsWith(QStringLiteral(" and {projekter.projekt_videregivet}<>0")));
}

}  // namespace
