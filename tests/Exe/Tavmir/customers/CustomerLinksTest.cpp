// The links of customers on a logged-on session with the main window: the
// salesperson links pop-up opened from the customer editor, the contact editor
// and the customer card, and the customer-to-customer and partner link editor
// on the sets of the card's links page.
#include "ControlSupport.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "KundeLnk.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "TestRows.h"
#include "Translator.h"
#include "frmCustLink.h"
#include "frmDrp.h"
#include "kontaktform.h"
#include "kontaktk.h"
#include "kundeform.h"
#include "modConfig.h"
#include "modFormUtil.h"
#include "nvtRecordGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Logs a plain user on with the links switch set. Adds two users, one salesperson link type in
// linktype and one in KLinkType, and keeps their generated keys for the tests.
class CustomerLinksTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    // Set before the base SetUp runs, so it is in place while the main window is built.
    textLanguage = 1;
    MainWindowFixture::SetUp();
    RegisterCustomers();
    logOnAs(Who::PlainUser);
    // Without this switch, the editor's chkUser box stays hidden.
    setSwitch(tcfgLinksOn, true);
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('jens', 'Jens Jensen')"));
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('ole', 'Ole Olsen')"));
    // User_Nummer is generated, so it is read back. Stored Saelger values are compared with jens
    // and ole.
    jens = number(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'jens'"));
    ole = number(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'ole'"));
    execute(QStringLiteral("INSERT INTO linktype (Tekst) VALUES ('Key account')"));
    keyAccount = number(QStringLiteral("SELECT Nummer FROM linktype WHERE Tekst = 'Key account'"));
    // LinkOwnerTest uses backup for contact links and keyAccount for customer links.
    execute(QStringLiteral("INSERT INTO KLinkType (Tekst) VALUES ('Backup')"));
    backup = number(QStringLiteral("SELECT Nummer FROM KLinkType WHERE Tekst = 'Backup'"));
  }
  void TearDown() override {
    for (QWidget* w : FormRegistry::LoadedForms()) w->hide();
    MainWindowFixture::TearDown();
  }
  // Lets events run, then deferred deletes (closed windows go).
  static void settle() {
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  int number(const QString& sql) { return value(sql).toInt(); }
  // The rows of a query as "a|b|c" each.
  QStringList rows(const QString& sql) {
    QStringList out;
    for (const auto& row : DatabaseContext::instance().Database()->Select(sql).rows) {
      QStringList cells;
      for (const QVariant& v : row) cells << v.toString();
      out << cells.join(u'|');
    }
    return out;
  }

  // Returns null once the pop-up is unloaded, which the tests take as the sign that it closed.
  static KundeLnk* links() { return qobject_cast<KundeLnk*>(FormRegistry::Loaded(QStringLiteral("KundeLnk"))); }
  static frmCustLink* linkEditor() {
    return qobject_cast<frmCustLink*>(FormRegistry::Loaded(QStringLiteral("frmCustLink")));
  }

  // Uses EXPECT rather than ASSERT because gtest's ASSERT only works in functions returning void.
  // Callers assert on the null this returns when loading fails.
  kundeform* customerEditorOn(int customer) {
    auto* w = qobject_cast<kundeform*>(FormRegistry::Load(QStringLiteral("kundeform")));
    EXPECT_NE(w, nullptr);
    if (w) w->Display(customer);
    return w;
  }
  // The editor's link-count box, clicked: the pop-up opens.
  KundeLnk* openLinksFrom(kundeform* w) {
    child<QCheckBox>(w, QStringLiteral("chkUser"))->setChecked(true);
    KundeLnk* l = links();
    EXPECT_NE(l, nullptr);
    return l;
  }
  // Writes a new row in the pop-up's grid as the user would pick it: the salesperson and the type.
  static void addLink(KundeLnk* l, const QVariant& user, const QVariant& type) {
    nvtRecordGrid* grid = l->Grid();
    grid->SetRow(grid->Rows());
    if (!user.isNull()) {
      EXPECT_TRUE(grid->Columns(QStringLiteral("Saelger"))->SetValue(user));
    }
    if (!type.isNull()) {
      EXPECT_TRUE(grid->Columns(QStringLiteral("linktype"))->SetValue(type));
    }
  }

  kontaktform* cardOn(int customer) {
    auto* w = qobject_cast<kontaktform*>(FormRegistry::Load(QStringLiteral("kontaktform")));
    EXPECT_NE(w, nullptr);
    if (!w) return nullptr;
    w->Display(Vb::Variant(customer));
    return w;
  }
  // The card's links page with one of its sets ("Up-Links" 0, "Down-Links" 1, "All" 2), read.
  static nvtRecordGrid* linksPage(kontaktform* w, int set) {
    // Page index 8 matches the number in the page's grid grd_8 and its add button cmdAddNew_8.
    child<QTabWidget>(w, QStringLiteral("SSIndexTab1"))->setCurrentIndex(8);
    child<QRadioButton>(w, QStringLiteral("optConcern_%1").arg(set))->setChecked(true);
    w->TimerTick();
    w->TimerTick();
    return child<nvtRecordGrid>(w, QStringLiteral("grd_8"));
  }
  // The values of a field over the rows of a set.
  static QStringList column(const std::shared_ptr<Jet::Recordset>& set, const QString& field) {
    QStringList out;
    if (!set) return out;
    auto walk = set->Clone();
    if (walk->RecordCount() == 0) return out;
    for (walk->MoveFirst(); !walk->EOF(); walk->MoveNext()) out << walk->Fields(field).Value().toString();
    return out;
  }

  int jens = 0;
  int ole = 0;
  int keyAccount = 0;
  int backup = 0;
};

// ==== the salesperson links ====================================================================

TEST_F(CustomerLinksTest, OnCustomer7AddingJensAndClickingTheEditorClosesThePopUpAndStoresTheLink) {
  // key(7) gives the customer number 7 instead of a generated one.
  ASSERT_EQ(Rows::Customer(QStringLiteral("Seven A/S")).key(7).add(), 7);
  kundeform* w = customerEditorOn(7);
  ASSERT_NE(w, nullptr);
  QCheckBox* box = child<QCheckBox>(w, QStringLiteral("chkUser"));
  ASSERT_TRUE(box->isVisibleTo(w)) << "the switch shows the box";
  KundeLnk* l = openLinksFrom(w);
  ASSERT_NE(l, nullptr);
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(l->OwnerNo(), 7);
  EXPECT_EQ(l->KeyColumn(), QStringLiteral("Kundenr"));

  addLink(l, jens, keyAccount);
  // The user clicks into the editor: the pop-up loses the activation.
  l->activateWindow();
  settle();
  ASSERT_TRUE(l->isActiveWindow());
  modFormUtil::OuterWindow(w)->window()->activateWindow();
  for (int i = 0; i < 3; ++i) settle();

  EXPECT_EQ(links(), nullptr) << "saved, hidden and unloaded";
  // The stored row carries the customer's number 7, although addLink only set the salesperson and
  // the type.
  EXPECT_EQ(rows(QStringLiteral("SELECT Kundenr, Saelger, linktype FROM Kundelink")),
            QStringList{QStringLiteral("7|%1|%2").arg(jens).arg(keyAccount)});
  // The box shows the number of links, here one.
  EXPECT_EQ(box->text(), QStringLiteral("1"));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

struct OwnerCase {
  const char* name;
  bool contact;
  const char* table;
  const char* keyColumn;
};
// Lets gtest print the case name in test names and failure messages.
void PrintTo(const OwnerCase& c, std::ostream* os) { *os << c.name; }

class LinkOwnerTest : public CustomerLinksTest, public ::testing::WithParamInterface<OwnerCase> {};

TEST_P(LinkOwnerTest, ANewRowTakesTheOwnersKeyAndTheBoxCountsTheLinks) {
  const OwnerCase& c = GetParam();
  const int customer = Rows::Customer(QStringLiteral("Owner A/S")).add();
  const int other = Rows::Customer(QStringLiteral("Other A/S")).add();
  const int person = Rows::Contact(QStringLiteral("Per"), customer).add();
  // A link of another owner must stay out of this owner's list and count.
  execute(QStringLiteral("INSERT INTO %1 (%2, Saelger, linktype) VALUES (%3, %4, 1)")
              .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.keyColumn))
              .arg(c.contact ? Rows::Contact(QStringLiteral("Eva"), other).add() : other)
              .arg(ole));
  const int owner = c.contact ? person : customer;
  const int type = c.contact ? backup : keyAccount;
  QAbstractButton* box = nullptr;
  QWidget* form = nullptr;
  if (c.contact) {
    auto* k = qobject_cast<kontaktk*>(FormRegistry::Load(QStringLiteral("kontaktk")));
    ASSERT_NE(k, nullptr);
    k->Display(owner);
    box = child<QAbstractButton>(k, QStringLiteral("chkUser"));
    form = k;
  } else {
    form = customerEditorOn(customer);
    box = child<QAbstractButton>(form, QStringLiteral("chkUser"));
  }
  ASSERT_NE(box, nullptr);
  // "..." is what the box shows when the owner has no link.
  EXPECT_EQ(box->text(), QStringLiteral("..."));

  box->click();
  KundeLnk* l = links();
  ASSERT_NE(l, nullptr);
  EXPECT_EQ(l->KeyColumn(), QString::fromLatin1(c.keyColumn));
  // The other owner's link exists in the table, but the list and the count must leave it out.
  EXPECT_EQ(l->Grid()->Rows(), 0) << "only this owner's links";
  addLink(l, jens, type);
  // OK stores the new row and unloads the pop-up.
  l->OK();
  settle();
  EXPECT_EQ(links(), nullptr);
  EXPECT_EQ(rows(QStringLiteral("SELECT %1, Saelger, linktype FROM %2 WHERE Saelger = %3")
                     .arg(QString::fromLatin1(c.keyColumn), QString::fromLatin1(c.table))
                     .arg(jens)),
            QStringList{QStringLiteral("%1|%2|%3").arg(owner).arg(jens).arg(type)})
      << "the owner's key written without being typed";
  EXPECT_EQ(box->text(), QStringLiteral("1"));

  // Deleting the last link: the box shows "..." again.
  box->click();
  l = links();
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(l->Grid()->Rows(), 1);
  // Focus and a current row let the Delete key act on row 0. Its confirmation is answered Yes.
  l->Grid()->setFocus();
  l->Grid()->SetRow(0);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes);
  QTest::keyClick(l->Grid(), Qt::Key_Delete);
  l->OK();
  settle();
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = %3")
                       .arg(QString::fromLatin1(c.table), QString::fromLatin1(c.keyColumn))
                       .arg(owner)),
            0);
  // The one row left is the link added for the other owner.
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(c.table))), 1)
      << "the other owner's link stays";
  EXPECT_EQ(box->text(), QStringLiteral("..."));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

INSTANTIATE_TEST_SUITE_P(Owners, LinkOwnerTest,
                         ::testing::Values(OwnerCase{"Customer", false, "Kundelink", "Kundenr"},
                                           OwnerCase{"Contact", true, "Kontaktlink", "Kontaktnr"}));

TEST_F(CustomerLinksTest, FromTheCardThePopUpIsReadOnlyAndLeavesTheCardsBoxAlone) {
  const int customer = Rows::Customer(QStringLiteral("Card A/S")).add();
  execute(QStringLiteral("INSERT INTO Kundelink (Kundenr, Saelger, linktype) VALUES (%1, %2, %3)")
              .arg(customer)
              .arg(jens)
              .arg(keyAccount));
  kontaktform* card = cardOn(customer);
  ASSERT_NE(card, nullptr);
  auto* box = child<QPushButton>(card, QStringLiteral("chkUser"));
  // A text the card would not set itself, so any change made to the box can be seen.
  box->setText(QStringLiteral("as it was"));
  box->click();
  KundeLnk* l = links();
  ASSERT_NE(l, nullptr);
  nvtRecordGrid* grid = l->Grid();
  ASSERT_EQ(grid->Rows(), 1) << "the links are shown";
  EXPECT_FALSE(grid->AllowAddNew());

  // Nothing can be changed, added or deleted.
  grid->setFocus();
  grid->SetRow(0);
  // SetValue reports false, since the read-only grid refuses the change.
  EXPECT_FALSE(grid->Columns(QStringLiteral("Saelger"))->SetValue(ole));
  QTest::keyClick(grid, Qt::Key_Delete);
  l->OK();
  settle();

  EXPECT_EQ(rows(QStringLiteral("SELECT Kundenr, Saelger, linktype FROM Kundelink")),
            QStringList{QStringLiteral("%1|%2|%3").arg(customer).arg(jens).arg(keyAccount)});
  EXPECT_EQ(box->text(), QStringLiteral("as it was"));
  // Not even the Delete key asked anything.
  EXPECT_TRUE(dialogs.asked().empty());
}

TEST_F(CustomerLinksTest, ABlankOrZeroOwnerOpensNothing) {
  // A null key, an empty string and zero are each tried as the owner. The pop-up must then be
  // either unloaded or hidden.
  for (const QVariant& key : {QVariant(), QVariant(QString()), QVariant(0)}) {
    FormCalls::Call(QStringLiteral("KundeLnk"), "DisplayModal", {key, QVariant(), true, QVariant()});
    KundeLnk* l = links();
    EXPECT_TRUE(!l || !l->isVisible()) << key.toString().toStdString();
  }
}

TEST_F(CustomerLinksTest, ALinkWithoutSalespersonIsRefusedAndEscapeDropsIt) {
  const int customer = Rows::Customer(QStringLiteral("Owner A/S")).add();
  kundeform* w = customerEditorOn(customer);
  ASSERT_NE(w, nullptr);
  KundeLnk* l = openLinksFrom(w);
  ASSERT_NE(l, nullptr);
  // A row with a type but no salesperson.
  addLink(l, QVariant(), keyAccount);
  // OK must show a message whose text contains "salesperson". The row is not stored, and the
  // pop-up stays open on it.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("salesperson"));
  l->OK();
  settle();
  EXPECT_EQ(dialogs.unanswered(), 0) << "the user is told";
  ASSERT_EQ(links(), l) << "the window stays on the row";
  EXPECT_TRUE(l->isVisible());
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kundelink")), 0);

  // Rejecting drops the unsaved row, so the table stays empty and the box goes back to "...".
  l->reject();
  settle();
  EXPECT_EQ(links(), nullptr);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Kundelink")), 0);
  EXPECT_EQ(child<QCheckBox>(w, QStringLiteral("chkUser"))->text(), QStringLiteral("..."));
}

TEST_F(CustomerLinksTest, TheSalespersonListIsShortUntilDroppedDownAndComesBackOnAnotherRow) {
  const int customer = Rows::Customer(QStringLiteral("Owner A/S")).add();
  execute(QStringLiteral("INSERT INTO Kundelink (Kundenr, Saelger, linktype) VALUES (%1, %2, %3)")
              .arg(customer)
              .arg(ole)
              .arg(keyAccount));
  kundeform* w = customerEditorOn(customer);
  ASSERT_NE(w, nullptr);
  KundeLnk* l = openLinksFrom(w);
  ASSERT_NE(l, nullptr);
  frmDrp* drop = l->UserDrop();
  const QStringList me{QString::number(Session().CurrentUserNo)};
  // The short list holds the logged-on user and every user already linked to this owner. Here that
  // is the current user and ole.
  QStringList shortList = column(drop->FullList(), QStringLiteral("ValueField"));
  shortList.sort();
  QStringList expected{QString::number(Session().CurrentUserNo), QString::number(ole)};
  expected.sort();
  EXPECT_EQ(shortList, expected) << "the logged-on user and the users linked";
  EXPECT_TRUE(l->HoldsShortList());

  // Dropped down without typing: every user.
  nvtRecordGrid* grid = l->Grid();
  grid->setFocus();
  grid->SetRow(0);
  // Looking up with no text typed loads every user in the user table.
  l->LookUpSalesperson();
  EXPECT_EQ(drop->FullList()->RecordCount(), number(QStringLiteral("SELECT COUNT(*) FROM [user]")));
  EXPECT_FALSE(l->HoldsShortList());

  // Another row brings the short list back.
  grid->SetRow(grid->Rows());
  EXPECT_TRUE(l->HoldsShortList());
  EXPECT_EQ(drop->FullList()->RecordCount(), 2);

  // Typed: the users whose id or name begins with the text; the first is put into the cell.
  const int col = grid->ColumnIndex(QStringLiteral("Drop_Saelger"));
  ASSERT_GE(col, 0);
  grid->setCurrentIndex(grid->model()->index(grid->Row(), col));
  grid->edit(grid->currentIndex());
  auto* editor = grid->findChild<QLineEdit*>(QStringLiteral("DropEditor"));
  ASSERT_NE(editor, nullptr);
  // jen matches jens by the start of the id. The cell then shows the name and stores the number.
  editor->setText(QStringLiteral("jen"));
  l->LookUpSalesperson();
  EXPECT_EQ(column(drop->FullList(), QStringLiteral("ValueField")), QStringList{QString::number(jens)});
  EXPECT_EQ(editor->text(), QStringLiteral("Jens Jensen"));
  EXPECT_EQ(grid->Columns(QStringLiteral("Saelger"))->Value().toInt(), jens);

  // A text that finds no one is told.
  editor->setText(QStringLiteral("zzz"));
  // A text that matches no one shows a message, and the typed text is left as it was.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Nothing was found"));
  l->LookUpSalesperson();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(editor->text(), QStringLiteral("zzz")) << "left as typed";
  grid->CancelUpdate();
}

TEST_F(CustomerLinksTest, TheSalespersonListShowsNamesAndNoFieldNames) {
  const int customer = Rows::Customer(QStringLiteral("Owner A/S")).add();
  kundeform* w = customerEditorOn(customer);
  ASSERT_NE(w, nullptr);
  KundeLnk* l = openLinksFrom(w);
  ASSERT_NE(l, nullptr);
  nvtRecordGrid* list = l->UserDrop()->List();
  auto shown = [&] {
    QStringList fields;
    for (int c = 0; c < list->Cols(); ++c)
      if (list->Columns(c)->Visible()) fields << list->Columns(c)->DataField();
    return fields;
  };
  // The check runs on the short list first, then on the full list that LookUpSalesperson loads on
  // row 0.
  for (const char* which : {"short", "full"}) {
    if (QLatin1String(which) == QLatin1String("full")) {
      l->Grid()->setFocus();
      l->Grid()->SetRow(0);
      l->LookUpSalesperson();
      ASSERT_FALSE(l->HoldsShortList());
    }
    EXPECT_TRUE(shown().contains(QStringLiteral("User_Navn"))) << which << ": " << shown().join(u',').toStdString();
    EXPECT_TRUE(list->horizontalHeader()->isHidden()) << which << ": no heading named after a field";
  }
}

// ==== the customer-to-customer and partner links ==============================================

TEST_F(CustomerLinksTest, AnUpLinkMadeOnAsCardIsADownLinkOnBsCard) {
  const int a = Rows::Customer(QStringLiteral("Alpha A/S")).add();
  const int b = Rows::Customer(QStringLiteral("Beta A/S")).add();
  kontaktform* card = cardOn(a);
  ASSERT_NE(card, nullptr);
  // Set 0 is the card's Up-Links set for customer a.
  nvtRecordGrid* page = linksPage(card, 0);
  ASSERT_NE(page->Recordset(), nullptr);
  child<QPushButton>(card, QStringLiteral("cmdAddNew_8"))->click();
  frmCustLink* e = linkEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_TRUE(e->Button(1)->isVisibleTo(e));
  // Box 0 is preset to the card's customer and locked, so the card's customer is always the left
  // side.
  EXPECT_EQ(e->CustomerBox(0)->Value().toInt(), a) << "the shown customer before anything is typed";
  EXPECT_TRUE(e->CustomerBox(0)->Locked()) << "and it stays the left side";
  EXPECT_TRUE(e->Button(1)->isEnabled()) << "Ok while adding";
  EXPECT_FALSE(e->Button(2)->isEnabled()) << "no second new row";
  // The second customer is chosen in box 1, with no typing.
  e->CustomerBox(1)->takeDropValue(b);
  e->Button(1)->click();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(dialogs.asked().empty());

  // An up-link of a is stored with b as Owner and a as Customer, and is read again as a down-link
  // on b's card.
  EXPECT_EQ(rows(QStringLiteral("SELECT Owner, Customer FROM Cust_Cust_Links")),
            QStringList{QStringLiteral("%1|%2").arg(b).arg(a)});
  EXPECT_EQ(page->Rows(), 1) << "the new row shows at once in the card's list";

  e->Cancel();
  card->Display(Vb::Variant(b));
  // On b's card, the Down-Links set must list a.
  page = linksPage(card, 1);
  EXPECT_EQ(column(page->Recordset(), QStringLiteral("Customer")), QStringList{QString::number(a)})
      << "B's down-links list A";
}

TEST_F(CustomerLinksTest, TheAllSetIsOnlyShown) {
  const int a = Rows::Customer(QStringLiteral("Alpha A/S")).add();
  const int b = Rows::Customer(QStringLiteral("Beta A/S")).add();
  execute(QStringLiteral("INSERT INTO Cust_Cust_Links (Owner, Customer) VALUES (%1, %2)").arg(b).arg(a));
  kontaktform* card = cardOn(a);
  ASSERT_NE(card, nullptr);
  nvtRecordGrid* page = linksPage(card, 2);
  ASSERT_EQ(page->Rows(), 1);
  // Opened on the All set, the editor shows only Button(0). Buttons 1 to 3 are hidden, so nothing
  // can be added or changed.
  FormCalls::Call(QStringLiteral("frmCustLink"), "DisplaySet", {QVariant::fromValue(page->Recordset()), a, 0});
  frmCustLink* e = linkEditor();
  ASSERT_NE(e, nullptr);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(e->Button(i)->isVisibleTo(e)) << i;
  EXPECT_TRUE(e->Button(0)->isVisibleTo(e));
  EXPECT_EQ(e->CustomerBox(1)->Value().toInt(), b);
}

TEST_F(CustomerLinksTest, CancelAfterNewLeavesNoRowAndAMissingCustomerIsRefused) {
  const int a = Rows::Customer(QStringLiteral("Alpha A/S")).add();
  const int b = Rows::Customer(QStringLiteral("Beta A/S")).add();
  kontaktform* card = cardOn(a);
  ASSERT_NE(card, nullptr);
  nvtRecordGrid* page = linksPage(card, 0);
  FormCalls::Call(QStringLiteral("frmCustLink"), "DisplayNew", {QVariant::fromValue(page->Recordset()), a, 0});
  frmCustLink* e = linkEditor();
  ASSERT_NE(e, nullptr);

  // Ok with no customer in box 1 shows a message containing "Company", returns false and stores
  // nothing.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Company"));
  EXPECT_FALSE(e->Ok()) << "no linked customer";
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Cust_Cust_Links")), 0);

  // A customer is chosen and then Cancel is pressed. The new row leaves nothing in the table or in
  // the card's set, the editor is hidden, and OwnerID is null.
  e->CustomerBox(1)->takeDropValue(b);
  e->Cancel();
  settle();
  EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM Cust_Cust_Links")), 0);
  EXPECT_EQ(page->Recordset()->RecordCount(), 0) << "nothing left in the card's set";
  EXPECT_FALSE(e->isVisible());
  EXPECT_TRUE(e->OwnerID().isNull());
}

struct CustomerChange {
  const char* name;
  // true changes to another customer; false clears the customer.
  bool toOther;  // another customer, else none
};
void PrintTo(const CustomerChange& c, std::ostream* os) { *os << c.name; }

class ContactFollowsCustomerTest : public CustomerLinksTest, public ::testing::WithParamInterface<CustomerChange> {};

TEST_P(ContactFollowsCustomerTest, ChangingTheCustomerClearsAContactOfTheOldOne) {
  const int a = Rows::Customer(QStringLiteral("Alpha A/S")).add();
  const int b = Rows::Customer(QStringLiteral("Beta A/S")).add();
  const int c = Rows::Customer(QStringLiteral("Gamma A/S")).add();
  const int bContact = Rows::Contact(QStringLiteral("Bo"), b).add();
  kontaktform* card = cardOn(a);
  ASSERT_NE(card, nullptr);
  nvtRecordGrid* page = linksPage(card, 0);
  FormCalls::Call(QStringLiteral("frmCustLink"), "DisplayNew", {QVariant::fromValue(page->Recordset()), a, 0});
  frmCustLink* e = linkEditor();
  ASSERT_NE(e, nullptr);
  e->CustomerBox(1)->takeDropValue(b);
  // Once b is chosen, the contact box offers b's contacts.
  EXPECT_EQ(e->ContactBox(1)->Customer().toInt(), b) << "the contacts offered are B's";
  e->ContactBox(1)->takeDropValue(bContact);
  ASSERT_EQ(e->ContactBox(1)->Value().toInt(), bContact);

  // Any change of customer, to another one or to none, clears a contact that belonged to the old
  // customer.
  e->CustomerBox(1)->takeDropValue(GetParam().toOther ? QVariant(c) : QVariant());
  EXPECT_TRUE(e->ContactBox(1)->Value().isNull());
  if (GetParam().toOther) {
    EXPECT_TRUE(e->Ok());
    // The stored link has c as Owner and no contact.
    EXPECT_EQ(rows(QStringLiteral("SELECT Owner, OwnerContact FROM Cust_Cust_Links")),
              QStringList{QStringLiteral("%1|").arg(c)});
  } else {
    e->Cancel();
  }
}

INSTANTIATE_TEST_SUITE_P(Changes, ContactFollowsCustomerTest,
                         ::testing::Values(CustomerChange{"AnotherCustomer", true},
                                           CustomerChange{"NoCustomer", false}));

TEST_F(CustomerLinksTest, ANewPartnerLinkBelongsToTheOfferAndNeedsOnlyTheCustomer) {
  const int a = Rows::Customer(QStringLiteral("Alpha A/S")).add();
  const int offer = 5;
  // The offer's link table is selected with its columns renamed to Owner, OwnerContact and
  // OwnerLinkType, the names the editor uses.
  auto set = DatabaseContext::instance().Database()->OpenRecordset(
      QStringLiteral("SELECT RecID, Offer_no, Customer_no AS Owner, Contact_no AS OwnerContact, Linktype AS "
                     "OwnerLinkType FROM Customer_Offer_link WHERE Offer_no = %1")
          .arg(offer),
      Jet::dbOpenDynaset);
  // The last argument is 1 here and 0 in the card's calls. With 1, the second customer box is
  // hidden, and offer is the number written into Offer_no.
  FormCalls::Call(QStringLiteral("frmCustLink"), "DisplayNew", {QVariant::fromValue(set), offer, 1});
  frmCustLink* e = linkEditor();
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->CustomerBox(1)->isVisibleTo(e)) << "a partner link has one side";
  EXPECT_TRUE(e->CustomerBox(0)->Value().isNull()) << "nothing preset";
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Company"));
  // Ok without a customer shows a message containing "Company" and stores nothing. Choosing a
  // customer is then enough for Ok to succeed.
  EXPECT_FALSE(e->Ok()) << "a partner link needs its customer";
  EXPECT_EQ(dialogs.unanswered(), 0);
  dialogs.clear();
  e->CustomerBox(0)->takeDropValue(a);
  EXPECT_TRUE(e->Ok());
  EXPECT_EQ(rows(QStringLiteral("SELECT Offer_no, Customer_no FROM Customer_Offer_link")),
            QStringList{QStringLiteral("%1|%2").arg(offer).arg(a)});
  EXPECT_TRUE(dialogs.asked().empty());
}

}  // namespace
