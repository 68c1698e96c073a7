// The sales projects' roads as a user walks them: projects switched on in the
// configuration, a new project from the customer card's Projects page, the list
// of the tool bar's Project button, the project report's selection, and the
// products of the system data.
#include "JourneyFixture.h"

#include "MDIForm1.h"

#include <QAction>

using Desktop::MsgResult;

namespace {

class ProjectJourney : public Journey {
 protected:
  void switchProjectsOn() {
    menu("Admin", "Configuration");
    ASSERT_NE(window(QStringLiteral("frmConfig")), nullptr) << visibleWindows().join(u'|').toStdString();
    // "Projects": its short text leaves the middle of its box outside the part a click takes.
    QWidget* projects = control(QStringLiteral("chkOptionalFuture_1"));
    ASSERT_NE(projects, nullptr);
    projects->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    press(QStringLiteral("Ok"));
  }
};

// Customer card > Projects > New: the card of a new project, filled in and stored by
// OK; the page and the tool bar's project list show it.
TEST_F(ProjectJourney, NewProjectFromTheCustomerCardAndTheList) {
  switchProjectsOn();
  const QString count = QStringLiteral("SELECT COUNT(*) FROM projekter");
  const int before = db.value(count).toInt();
  searchContact(QStringLiteral("Havblik Transport*"));
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  tab(QStringLiteral("Projects"));
  wait(800);  // the page fills on the card's timer
  press(QStringLiteral("cmdAddNew_4"));
  ASSERT_NE(window(QStringLiteral("fprojekt")), nullptr) << visibleWindows().join(u'|').toStdString();
  typeInto(QStringLiteral("txtName"), QStringLiteral("Flådestyring"));
  typeInto(QStringLiteral("cboProduct"), QStringLiteral("CRM Pro"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("cboStatus"), QStringLiteral("20"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("dteStart"), QStringLiteral("14-12-2026"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("dteDecision"), QStringLiteral("01-03-2027"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("txtAmount"), QStringLiteral("80000"));
  typeInto(QStringLiteral("txtProbability"), QStringLiteral("40"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(count).toInt(), before + 1) << questions().join(u'|').toStdString();
  EXPECT_EQ(
      db.value(QStringLiteral(
          "SELECT k.Firma_Firmanavn_1 & '|' & d.produkt_kortnavn & '|' & s.Status_kode & '|' & "
          "p.Projekt_sandsynlighed FROM ((projekter AS p INNER JOIN Kunder AS k ON p.Projekt_firmanummer = "
          "k.Firma_Nummer) INNER JOIN produkter AS d ON p.Projekt_produktnummer = d.Produkt_nummer) INNER JOIN "
          "statuskoder AS s ON p.projekt_statuskode = s.Status_nummer WHERE p.Projekt_kortnavn = 'Flådestyring'")),
      QStringLiteral("Havblik Transport & Co|CRM Pro|20|40"));
  EXPECT_EQ(window(QStringLiteral("fprojekt")), nullptr) << "OK closes the project card";

  QAction* project = MDIForm1::Instance().findChild<QAction*>(QStringLiteral("Toolbar2_Project"));
  ASSERT_NE(project, nullptr);
  ASSERT_TRUE(project->isEnabled() && project->isVisible());
  project->trigger();
  wait();
  ASSERT_NE(window(QStringLiteral("oprojekt")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(text(QStringLiteral("Text1")), QString::number(before + 1));
  EXPECT_EQ(text(QStringLiteral("Text2")),
            db.value(QStringLiteral("SELECT Int(Sum(Projekt_beløbsramme)) FROM projekter")));
  closeWindow();
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Reports > Projects: the selection window; Report stores the report selection and hands
// report 25 on to the report output.
TEST_F(ProjectJourney, ProjectReportSelection) {
  switchProjectsOn();
  menu("Reports", "Projects");
  ASSERT_NE(window(QStringLiteral("aaproj")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Projects - Selection for Report"));
  typeInto(QStringLiteral("MaskedEdit3"), QStringLiteral("12a"));
  EXPECT_EQ(text(QStringLiteral("MaskedEdit3")), QStringLiteral("12")) << "the amount takes digits only";
  // The report output of this version says that it cannot print the report yet.
  answer(MsgResult::Ok, QStringLiteral("projekt.rpt"));
  press(QStringLiteral("Report"));
  EXPECT_EQ(questions().size(), 1) << questions().join(u'|').toStdString();
  EXPECT_EQ(db.value(QStringLiteral("SELECT system_gruppe FROM system")), QStringLiteral("0"))
      << "the report selection is stored, for no salesperson";
  press(QStringLiteral("Cancel"));
  EXPECT_EQ(window(QStringLiteral("aaproj")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

// Admin > System Data > Projects > Products: a new product typed in and stored by OK.
TEST_F(ProjectJourney, NewProduct) {
  switchProjectsOn();
  const int before = db.value(QStringLiteral("SELECT COUNT(*) FROM produkter")).toInt();
  menu("Admin", "System Data", "Projects", "Products");
  ASSERT_NE(window(QStringLiteral("ProjektProdukter")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(rows(), before);
  press(QStringLiteral("New"));
  typeInto(QStringLiteral("txtNumber"), QStringLiteral("APP-1"));
  typeInto(QStringLiteral("txtShortName"), QStringLiteral("App"));
  typeInto(QStringLiteral("txtPrice"), QStringLiteral("7500"));
  press(QStringLiteral("OK"));
  EXPECT_EQ(db.value(QStringLiteral("SELECT produkt_varenummer & '|' & produkt_pris FROM produkter WHERE "
                                    "produkt_kortnavn = 'App'")),
            QStringLiteral("APP-1|7500"))
      << questions().join(u'|').toStdString();
  EXPECT_EQ(rows(), before + 1);
}

}  // namespace
