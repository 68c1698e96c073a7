// The contact search and its result list on a logged-on session with the main
// window: opened from the Search menu, a code list criterion and its count, no
// criterion listing every contact, the single hit and the row click that open
// the contact-person editor, a row without a name, the contact list report,
// the campaign offer and Escape. The campaign dialog and the report window are
// stand-ins that record their calls.
#include "ControlSupport.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "MainWindowFixture.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "RegisterCustomers.h"
#include "SessionState.h"
#include "Translator.h"
#include "kontaktk.h"
#include "nvtRecordGrid.h"
#include "skonres.h"
#include "skontakt.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class FakeWindow : public QWidget {
  Q_OBJECT
 public:
  explicit FakeWindow(QStringList* calls) : calls_(calls) {}
  Q_INVOKABLE void DisplayFromSet(std::shared_ptr<Jet::Recordset> set, QList<QByteArray> rows, QString customerField,
                                  QString contactField, QString caption) {
    *calls_ << QStringLiteral("DisplayFromSet:%1 rows:%2:%3:%4:%5")
                   .arg(set ? set->RecordCount() : -1)
                   .arg(rows.size())
                   .arg(customerField, contactField, caption);
  }
  Q_INVOKABLE void DisplayStandardReport(int no, const QString& formula) {
    *calls_ << QStringLiteral("DisplayStandardReport:%1:%2").arg(no).arg(formula);
  }

 private:
  QStringList* calls_;
};

template <class T>
T* child(QWidget* w, const char* name) {
  T* c = w ? w->findChild<T*>(QString::fromLatin1(name)) : nullptr;
  EXPECT_NE(c, nullptr) << name;
  return c;
}

const QString kSep(QChar(0x00CA));

class SkontaktTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    NvtLib::translator().Open(dataPath + QStringLiteral("hobrim.mdb"));
    NvtLib::translator().SetLanguageID(2);
    ControlSupport::Install();
    logOnAs(Who::Administrator);
    RegisterCustomers();
    for (const char* name : {"frmCampParticipAdd", "rapporter", "kontaktform", "kundeform"})
      FormRegistry::Register(QString::fromLatin1(name), [this] { return new FakeWindow(&called); });
    const int alfa = addCustomer(QStringLiteral("Alfa A/S"));
    const int beta = addCustomer(QStringLiteral("Beta ApS"));
    for (const char* text : {"Indkøb", "Salg", "Salgschef"})
      execute(QStringLiteral("INSERT INTO kontaktkategori (KKategori_tekst) VALUES ('%1')").arg(QString::fromUtf8(text)));
    addContact(QStringLiteral("Anne"), alfa, QStringLiteral("Salg") + kSep);
    addContact(QStringLiteral("Bo"), alfa, QStringLiteral("Salgschef") + kSep);
    addContact(QStringLiteral("Carl"), beta, QString::fromUtf8("Indkøb") + kSep + QStringLiteral("Salg") + kSep);
    addContact(QStringLiteral("Dorte"), 99999, QString());  // her customer is gone
  }
  void TearDown() override {
    for (const char* name :
         {"skontakt", "skonres", "kontaktk", "frmCampParticipAdd", "rapporter", "kontaktform", "kundeform"})
      FormRegistry::Unregister(QString::fromLatin1(name));
    ControlSupport::UnloadDropHandlers();
    settle();
    MainWindowFixture::TearDown();
  }
  static void settle() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static std::shared_ptr<Jet::Database> db() { return DatabaseContext::instance().Database(); }
  static QVariant value(const QString& sql) {
    const auto rows = db()->Select(sql).rows;
    return rows.empty() ? QVariant() : rows.front().front();
  }
  int addCustomer(const QString& name) {
    db()->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES (prmName)"), std::vector<QVariant>{name});
    return value(QStringLiteral("SELECT MAX(Firma_Nummer) FROM Kunder")).toInt();
  }
  int addContact(const QString& name, int customer, const QString& ansvar) {
    db()->Execute(QStringLiteral("INSERT INTO Kontakt (Kontakt_navn, Kontakt_Kundenummer, kontakt_ansvar, "
                                 "Kontakt_Peger_til_sælger) VALUES (prmName, prmCustomer, prmAnsvar, prmUser)"),
                  std::vector<QVariant>{name, customer, ansvar.isEmpty() ? QVariant() : QVariant(ansvar),
                                        Session().CurrentUserNo});
    return value(QStringLiteral("SELECT MAX(Kontakt_nummer) FROM Kontakt")).toInt();
  }
  // The search as the Search menu opens it.
  skontakt* openSearch() {
    QAction* a = (main(), action(QStringLiteral("mnuSearchContactPersons")));
    EXPECT_NE(a, nullptr);
    if (a) a->trigger();
    settle();
    return qobject_cast<skontakt*>(FormRegistry::Loaded(QStringLiteral("skontakt")));
  }
  static skonres* result() { return qobject_cast<skonres*>(FormRegistry::Loaded(QStringLiteral("skonres"))); }
  static kontaktk* editor() { return qobject_cast<kontaktk*>(FormRegistry::Loaded(QStringLiteral("kontaktk"))); }
  static void ok(skontakt* w) {
    QTest::mouseClick(child<QPushButton>(w, "Command3D1"), Qt::LeftButton);
    settle();
  }
  static QStringList names(skonres* w) {
    nvtRecordGrid* g = child<nvtRecordGrid>(w, "SSDataGrid1");
    QStringList n;
    for (int r = 0; r < g->Rows(); ++r) n << g->Columns(0)->CellText(g->RowBookmark(r));
    return n;
  }
  static void click(skonres* w, int row) {
    nvtRecordGrid* g = child<nvtRecordGrid>(w, "SSDataGrid1");
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 0)).center());
    settle();
  }

  QStringList called;
};

TEST_F(SkontaktTest, AResponsibilityFindsTheContactsThatHoldItAsOneOfTheirValues) {
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr) << "the Search menu opens the contact search";
  EXPECT_EQ(Session().SearchOrigin, 2);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Søgning på kontaktpersoner"));
  child<nvtBasicCombo>(w, "SSDatacombo3")
      ->SetValue(value(QStringLiteral("SELECT KKategori_nummer FROM kontaktkategori WHERE KKategori_tekst = 'Salg'")));
  ok(w);
  skonres* r = result();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(child<QLabel>(r, "lblText1")->text() + u' ' + child<QLineEdit>(r, "Text1")->text(),
            QStringLiteral("Antal udvalgte: 2"));
  EXPECT_EQ(names(r), (QStringList{QStringLiteral("Anne"), QStringLiteral("Carl")}));
  EXPECT_EQ(editor(), nullptr) << "two hits open nothing";
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr);
}

TEST_F(SkontaktTest, NoCriterionListsEveryContactByNameAlsoWithoutItsCustomer) {
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr);
  ok(w);
  skonres* r = result();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(names(r), (QStringList{QStringLiteral("Anne"), QStringLiteral("Bo"), QStringLiteral("Carl"),
                                   QStringLiteral("Dorte")}));
  nvtRecordGrid* g = child<nvtRecordGrid>(r, "SSDataGrid1");
  EXPECT_EQ(g->Columns(2)->CellText(g->RowBookmark(0)), QStringLiteral("Alfa A/S"));

  // The contact list: every found contact goes to the merge database, the one
  // without a customer too, and report 6 is printed.
  r->Report();
  EXPECT_EQ(called, QStringList{QStringLiteral("DisplayStandardReport:6:")});
  auto merge = DatabaseContext::instance().MergeDatabase();
  ASSERT_TRUE(merge);
  const auto rows = merge->Select(QStringLiteral("SELECT Kontakt_navn, Firma_Firmanavn_1 FROM kontakt ORDER BY Kontakt_navn")).rows;
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3][0].toString(), QStringLiteral("Dorte"));
  EXPECT_TRUE(rows[3][1].isNull());
  EXPECT_NO_THROW(merge->Select(QStringLiteral("SELECT * FROM firma")));

  called.clear();
  r->CampAttach();
  EXPECT_EQ(called.value(0).left(QStringLiteral("DisplayFromSet:4 rows:0:Firma_Nummer:Kontakt_Nummer").size()),
            QStringLiteral("DisplayFromSet:4 rows:0:Firma_Nummer:Kontakt_Nummer"));
}

TEST_F(SkontaktTest, OneHitOpensInTheEditorAndClosesBothWindows) {
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr);
  child<QLineEdit>(w, "Text1")->setText(QStringLiteral("b*"));
  ok(w);
  kontaktk* e = editor();
  ASSERT_NE(e, nullptr) << "the editor opened";
  EXPECT_EQ(e->RecordID().toString(), value(QStringLiteral("SELECT Kontakt_nummer FROM Kontakt WHERE Kontakt_navn = 'Bo'")).toString());
  EXPECT_EQ(result(), nullptr);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr);
}

TEST_F(SkontaktTest, ARowWithoutANameOpensNothingAndTheNextClickStillWorks) {
  addContact(QStringLiteral(" "), 99999, QString());
  skontakt* w = openSearch();
  ASSERT_NE(w, nullptr);
  ok(w);
  skonres* r = result();
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(names(r).value(0).trimmed(), QString());
  click(r, 0);
  EXPECT_EQ(editor(), nullptr);
  EXPECT_NE(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr) << "the search stays";
  click(r, 2);
  ASSERT_NE(editor(), nullptr);
  EXPECT_EQ(editor()->RecordID().toString(),
            value(QStringLiteral("SELECT Kontakt_nummer FROM Kontakt WHERE Kontakt_navn = 'Bo'")).toString());
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("skontakt")), nullptr) << "the search closed";
  EXPECT_EQ(result(), r) << "the list stays for further hits";

  // Keys do not move the grid; Escape closes the list.
  nvtRecordGrid* g = child<nvtRecordGrid>(r, "SSDataGrid1");
  const auto before = r->ResultSet()->Bookmark();
  QTest::keyClick(g->viewport(), Qt::Key_Down);
  EXPECT_EQ(r->ResultSet()->Bookmark(), before);
  QTest::keyClick(g->viewport(), Qt::Key_Escape);
  settle();
  EXPECT_EQ(result(), nullptr);
}

TEST_F(SkontaktTest, TheEditorsSearchButtonOpensAFreshSearch) {
  execute(QStringLiteral("UPDATE Kontakt SET Kontakt_Stilling = 'x'"));
  auto* e = qobject_cast<kontaktk*>(FormRegistry::Load(QStringLiteral("kontaktk")));
  ASSERT_NE(e, nullptr);
  Session().SearchOrigin = 1;
  QTest::mouseClick(child<QPushButton>(e, "cmdSearch"), Qt::LeftButton);
  settle();
  auto* w = qobject_cast<skontakt*>(FormRegistry::Loaded(QStringLiteral("skontakt")));
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Session().SearchOrigin, 2);
}

}  // namespace

#include "SkontaktWindowTest.moc"
