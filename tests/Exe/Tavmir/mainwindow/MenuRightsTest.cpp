// What the main window shows to whom: the menus and tool-bar buttons by the
// user's rights, the configuration switches and the database version.
#include "MDIForm1.h"
#include "MainWindowFixture.h"
#include "RecordingGroupware.h"
#include "SessionState.h"
#include "modConfig.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolBar>
#include <functional>

class MenuRightsTest : public MainWindowFixture {
 protected:
  // One table row: a name for the trace, an arrange step that logs on and sets switches, and the
  // action names expected visible and hidden.
  struct Case {
    std::string name;
    std::function<void(MenuRightsTest&)> arrange;
    QStringList shown;
    QStringList hidden;
  };

  void check(const Case& c) {
    SCOPED_TRACE(c.name);
    c.arrange(*this);
    // The visibility checked below is what UpdateMenuEnabling computes from the state that arrange
    // left, so it must run after arrange.
    main().UpdateMenuEnabling();
    for (const QString& name : c.shown) {
      QAction* a = action(name);
      // ASSERT returns from check at an unknown action name, which keeps the null action from
      // being dereferenced.
      ASSERT_NE(a, nullptr) << name.toStdString();
      EXPECT_TRUE(a->isVisible()) << name.toStdString() << " should be shown";
    }
    for (const QString& name : c.hidden) {
      QAction* a = action(name);
      ASSERT_NE(a, nullptr) << name.toStdString();
      EXPECT_FALSE(a->isVisible()) << name.toStdString() << " should be hidden";
    }
  }
};

TEST_F(MenuRightsTest, MenusAndButtonsFollowRightsSwitchesAndVersion) {
  // Static, so the capture-less arrange lambdas can pass it to Install without capturing it.
  static RecordingGroupware::Log groupware;
  // The destructor uninstalls the recording groupware when the test ends, even when an assertion
  // returns early.
  struct Uninstall {
    ~Uninstall() { RecordingGroupware::Uninstall(); }
  } uninstall;
  // Builds an arrange step that logs on as who and then runs more. more defaults to an empty
  // function, which the if skips.
  const auto as = [](Who who, std::function<void(MenuRightsTest&)> more = {}) {
    return [who, more](MenuRightsTest& t) {
      t.logOnAs(who);
      if (more) more(t);
    };
  };
  const std::vector<Case> cases = {
      {"built-in administrator: File, Admin, Tool without items, Window, Help; Help alone on the tool bar",
       as(Who::BuiltinAdmin),
       {"mnuFile", "mnuAdmin", "mnuAdminUsers", "mnuAdminConfig", "mnuAdminSep_0", "mnuSystemData", "mnuSysCustomer",
        "mnuSysMisc", "mnuImport", "mnuTools", "mnuWindow", "mnuHelp", "Toolbar2_Help", "mnuLogOff", "mnuExit"},
       {"mnuEdit", "mnuSearch", "mnuLetters", "mnuReports", "mnuFileNew", "mnuPrinter", "mnuTool_0", "mnuTool_1",
        "mnuTool_2", "mnuTool_4", "mnuDev", "Toolbar2_New", "Toolbar2_Contact", "Toolbar2_Company", "mnuLogonServer"}},
      {"administrator: everything of an ordinary user and the Admin items",
       as(Who::Administrator),
       {"mnuEdit",
        "mnuSearch",
        "mnuLetters",
        "mnuReports",
        "mnuFileNew",
        "mnuNew_0",
        "mnuNew_8",
        "mnuAdmin",
        "mnuAdminUsers",
        "mnuAdminCompany",
        "mnuSysTimeReg",
        "mnuSysOffers",
        "mnuSysOfferSelect_1",
        "mnuTool_4",
        "Toolbar2_New",
        "Toolbar2_Contact",
        "Toolbar2_Calendar",
        "Toolbar2_Offer",
        "Toolbar2_MassPrint",
        "Toolbar2_Help"},
       {"mnuEditCCSearches", "mnuEditCamps", "mnuLettersTemplates", "mnuDev", "mnuAdminTeams", "mnuSysProjects",
        "mnuReportsProjects", "Toolbar2_Project", "Toolbar2_Word", "Toolbar2_Spreadsheet", "mnuLettersInbox",
        "mnuSysCustomerLinks", "mnuSysCustCustLinks", "mnuLogonCustom"}},
      {"super user with campaigns: Admin holds only the system data of campaigns",
       as(Who::SuperUser),
       {"mnuAdmin", "mnuSystemData", "mnuSysCampaign", "mnuEditCCSearches", "mnuEditCamps", "mnuLettersTemplates"},
       {"mnuAdminUsers", "mnuAdminConfig", "mnuAdminSep_0", "mnuAdminSep_2", "mnuSysCustomer", "mnuSysContact",
        "mnuSysMisc", "mnuSysOffers", "mnuSysTimeReg", "mnuImport", "mnuSysProjects", "mnuAdminTeams", "mnuDev"}},
      {"super developer with projects and teams",
       as(Who::Developer,
          [](MenuRightsTest& t) {
            t.setSwitch(tcfgEnableProjects, true);
            t.setSwitch(tcfgEnableTeams, true);
            t.makeDeveloperUser();  // teams show for the installation's developer user only
          }),
       {"mnuSysProjects", "mnuAdminTeams", "mnuDev", "mnuLogonCustom", "mnuReportsProjects", "Toolbar2_Project"},
       {"mnuAdminUsers"}},
      {"super user without campaigns: no Admin menu",
       as(Who::SuperUser, [](MenuRightsTest& t) { t.setSwitch(tcfgDisableCampaigns, true); }),
       {"mnuEditCCSearches", "mnuNew_7"},
       {"mnuAdmin", "mnuEditCamps", "mnuNew_9", "mnuSearchCampBrowser"}},
      {"plain user",
       as(Who::PlainUser),
       {"mnuEdit", "mnuEditCustomers", "mnuSearch", "mnuReports", "mnuTool_4", "Toolbar2_Calendar"},
       {"mnuAdmin", "mnuEditCCSearches", "mnuEditCamps", "mnuLettersTemplates", "mnuReportsSpecial", "mnuWorkOffline",
        "mnuSync"}},
      {"plain user without activities and offers: no New",
       as(Who::PlainUser,
          [](MenuRightsTest& t) {
            t.setSwitch(tcfgDisableActivites, true);
            t.setSwitch(tcfgDisableOffers, true);
          }),
       {"mnuEditCustomers", "Toolbar2_Contact", "mnuSearchCustomers"},
       {"mnuFileNew", "mnuFileSep_0", "mnuEditCalendar", "mnuEditPopup", "mnuEditOffers", "mnuSearchOffers",
        "mnuReportsTodo", "Toolbar2_New", "Toolbar2_Offer", "Toolbar2_Calendar", "Toolbar2_Phone"}},
      {"plain user without activities keeps New for the other entries",
       as(Who::PlainUser, [](MenuRightsTest& t) { t.setSwitch(tcfgDisableActivites, true); }),
       {"mnuFileNew", "mnuNew_4", "mnuNew_5", "mnuNew_8"},
       {"mnuNew_0", "mnuNew_1", "mnuNew_2", "mnuNew_3", "Toolbar2_New"}},
      {"plain user without documents and groupware: no Letters",
       as(Who::PlainUser,
          [](MenuRightsTest& t) {
            t.setSwitch(tcfgDisableDocuments, true);
            t.setSwitch(tcfgDisableTimeReg, true);
          }),
       {"mnuEdit"},
       {"mnuLetters", "Toolbar2_MassPrint", "mnuEditCaseJournal", "mnuSearchCases", "mnuNew_4"}},
      {"plain user without documents but with groupware: Letters holds only the inbox",
       as(Who::PlainUser,
          [](MenuRightsTest& t) {
            // The recording groupware is installed first; the user's record then names groupware
            // 1, and the inbox appears in Letters.
            RecordingGroupware::Install(groupware);
            t.setSwitch(tcfgDisableDocuments, true);
            t.execute(QStringLiteral("UPDATE [user] SET user_Groupware=1 WHERE User_ID='PL'"));
          }),
       {"mnuLetters", "mnuLettersInbox"},
       {"mnuLettersMailMerge", "mnuLettersSep_0"}},
      {"a groupware the program does not reach: no inbox, whatever the user's record names",
       as(Who::PlainUser,
          [](MenuRightsTest& t) {
            // The groupware installed by the earlier case is removed, so the user's groupware
            // field alone must not bring back the inbox.
            RecordingGroupware::Uninstall();
            t.execute(QStringLiteral("UPDATE [user] SET user_Groupware=1 WHERE User_ID='PL'"));
          }),
       {},
       {"mnuLettersInbox"}},
      {"restricted server access, off-line: a plain user may not log on to the server",
       as(Who::PlainUser,
          [](MenuRightsTest& t) {
            t.setSwitch(tcfgRestrictedServerAccess, true);
            // Sets the logon mode and local path that this case sets up as off-line.
            Session().LogonMode = 2;
            Session().LocalPath = QStringLiteral("/l/");
          }),
       {"mnuSync"},
       {"mnuLogonServer", "mnuWorkOffline"}},
      {"restricted server access, off-line: an administrator may",
       as(Who::Administrator,
          [](MenuRightsTest& t) {
            t.setSwitch(tcfgRestrictedServerAccess, true);
            // The same off-line mode as the plain-user case, but an administrator keeps the server
            // logon.
            Session().LogonMode = 2;
          }),
       {"mnuLogonServer"},
       {}},
      {"links switches and an older database",
       as(Who::Administrator,
          [](MenuRightsTest& t) {
            t.setSwitch(tcfgLinksOn, true);
            t.setSwitch(tcfgCustLinks, true);
            // Each case starts at 6.4, so 6.2 here is an older database, and the offer-selection
            // items are expected hidden.
            t.setDbVersion(QStringLiteral("6.2"));
          }),
       {"mnuSysCustomerLinks", "mnuSysContactLinks", "mnuSysCustomerSep_0", "mnuSysCustCustLinks"},
       {"mnuSysOfferSelect_1", "mnuSysOfferSelect_2", "mnuSysOfferSelect_3"}},
      {"word processor and spreadsheet chosen",
       as(Who::PlainUser,
          [](MenuRightsTest&) {
            Session().UserWordProcessor = 1;
            Session().UserSpreadsheet = 2;
          }),
       {"Toolbar2_Word", "Toolbar2_Spreadsheet"},
       {}},
  };
  // All cases share one fixture, so state set by one case carries into the next unless it is reset
  // here.
  for (const Case& c : cases) {
    // Each case starts from the switches off and the newest database.
    for (int n = tcfgMin; n <= tcfgMax; ++n) setSwitch(n, false);
    setDbVersion(QStringLiteral("6.4"));
    check(c);
  }
}

TEST_F(MenuRightsTest, NobodyLoggedOnDisablesFileHelpAndToolBarAndLeavesTheAlarmSwitch) {
  logOnAs(Who::PlainUser);
  main().UpdateMenuEnabling();
  // The timers are checked running first, so their state after logging off comes from the log-off.
  ASSERT_TRUE(main().WakeUpTimer());
  ASSERT_TRUE(main().Timer1()->isActive());
  logOnAs(Who::Nobody);
  main().UpdateMenuEnabling();
  EXPECT_FALSE(action(QStringLiteral("mnuFile"))->isEnabled());
  EXPECT_FALSE(action(QStringLiteral("mnuHelp"))->isEnabled());
  EXPECT_TRUE(action(QStringLiteral("mnuFile"))->isVisible());
  EXPECT_FALSE(action(QStringLiteral("mnuTools"))->isVisible());
  EXPECT_FALSE(action(QStringLiteral("mnuWindow"))->isVisible());
  EXPECT_FALSE(action(QStringLiteral("mnuAdmin"))->isVisible());
  EXPECT_FALSE(main().Toolbar2()->isEnabled());
  EXPECT_TRUE(action(QStringLiteral("Toolbar2_Help"))->isVisible());
  EXPECT_FALSE(action(QStringLiteral("Toolbar2_Contact"))->isVisible());
  EXPECT_FALSE(main().Timer1()->isActive());
  // The wake-up timer flag survives the log-off while Timer1 stops.
  EXPECT_TRUE(main().WakeUpTimer());
}

TEST_F(MenuRightsTest, ReportMenusListReportsWithADestination) {
  const QString insert =
      QStringLiteral("INSERT INTO reports (report_nummer, report_name, report_filename, Report_destination) VALUES ");
  // Five reports: 0 and 3 with a Printer destination, 4 with a blank one, 5 with Null and 120 with
  // Screen. Only 3 reaches the standard menu and only 120 the custom one, so number 0, blank and
  // Null destinations are left out.
  execute(insert + QStringLiteral("(0, 'Zero', 'z.rpt', 'Printer')"));
  execute(insert + QStringLiteral("(3, 'Customers', 'kunder.rpt', 'Printer')"));
  execute(insert + QStringLiteral("(4, 'Blank', 'b.rpt', '')"));
  execute(insert + QStringLiteral("(5, 'Null', 'n.rpt', Null)"));
  execute(insert + QStringLiteral("(120, 'Own list', 'own.rpt', 'Screen')"));
  logOnAs(Who::Developer);
  main().UpdateMenuEnabling();
  auto* standard = main().findChild<QMenu*>(QStringLiteral("mnuStandardReports"));
  auto* custom = main().findChild<QMenu*>(QStringLiteral("mnuCustomReports"));
  QStringList standardItems, customItems;
  for (QAction* a : standard->actions())
    if (a->isVisible()) standardItems << a->text();
  for (QAction* a : custom->actions())
    if (a->isVisible()) customItems << a->text();
  // A standard item shows the name and file name joined by " - ", while a custom item shows the
  // name alone.
  EXPECT_EQ(standardItems, QStringList{QStringLiteral("Customers - kunder.rpt")});
  EXPECT_EQ(customItems, QStringList{QStringLiteral("Own list")});
  EXPECT_TRUE(standard->menuAction()->isVisible());

  // A plain user loses the standard reports menu but keeps the custom one.
  logOnAs(Who::PlainUser);
  main().UpdateMenuEnabling();
  EXPECT_FALSE(standard->menuAction()->isVisible());
  EXPECT_TRUE(custom->menuAction()->isVisible());
}

TEST_F(MenuRightsTest, WithoutAReportTableTheReportMenusStayHidden) {
  logOnAs(Who::Developer);
  main().UpdateMenuEnabling();
  // This test inserts no report rows, and both report menus stay hidden.
  EXPECT_FALSE(action(QStringLiteral("mnuStandardReports"))->isVisible());
  EXPECT_FALSE(action(QStringLiteral("mnuCustomReports"))->isVisible());
}

TEST_F(MenuRightsTest, AWindowNotBuiltYetSaysSoAndOpensNothing) {
  logOnAs(Who::PlainUser);
  main().UpdateMenuEnabling();
  // The message names the window as the user chose it; the log line by its name.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'Kunder/Emner' is not available yet"));
  action(QStringLiteral("mnuEditCustomers"))->trigger();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'Company' is not available yet"));
  action(QStringLiteral("Toolbar2_Company"))->trigger();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'Brancher' is not available yet"));
  action(QStringLiteral("mnuSysBranches"))->trigger();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'Printerindstilling' is not available yet"));
  action(QStringLiteral("mnuPrinter"))->trigger();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(programLogHas(QStringLiteral("Window kundeform is not available yet")));
  EXPECT_TRUE(programLogHas(QStringLiteral("Window frmSimpleList1 is not available yet")));
}

TEST_F(MenuRightsTest, TheNewButtonRepeatsTheLastDropDownChoicePhoneAtFirst) {
  logOnAs(Who::PlainUser);
  main().UpdateMenuEnabling();
  // With no earlier choice, the New button acts as entry 0, the 'Phone' entry.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'Phone'"));
  action(QStringLiteral("Toolbar2_New"))->trigger();
  EXPECT_EQ(main().LastNewEntry(), 0);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'New Customer'"));
  // Choosing entry 5 from the drop-down opens 'New Customer' and makes it the entry the New button
  // repeats.
  action(QStringLiteral("Toolbar2_New_5"))->trigger();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("'New Customer'"));
  action(QStringLiteral("Toolbar2_New"))->trigger();
  EXPECT_EQ(main().LastNewEntry(), 5);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(MenuRightsTest, TheNewDropDownOffersWhatFileNewOffers) {
  // 0 is the baseline: the check at the end expects no hidden New entry for it, and one or more
  // hidden for each disabling switch.
  const int switches[] = {0, tcfgDisableOffers, tcfgDisableCampaigns, tcfgDisableTimeReg, tcfgDisableActivites};
  for (int off : switches) {
    SCOPED_TRACE(off);
    // Exactly one switch is on per pass, and the others are cleared.
    for (int n = tcfgMin; n <= tcfgMax; ++n) setSwitch(n, n == off);
    logOnAs(Who::PlainUser);
    main().UpdateMenuEnabling();
    const QList<QAction*> menu = main().findChild<QMenu*>(QStringLiteral("mnuFileNew"))->actions();
    const QList<QAction*> drop = main().findChild<QMenu*>(QStringLiteral("Toolbar2_NewMenu"))->actions();
    // Entries are compared by position, so both lists must have the same length and order.
    ASSERT_EQ(drop.size(), menu.size());
    int hidden = 0;
    for (qsizetype i = 0; i < menu.size(); ++i) {
      EXPECT_EQ(drop[i]->isVisible(), menu[i]->isVisible()) << menu[i]->objectName().toStdString();
      hidden += menu[i]->isVisible() ? 0 : 1;
    }
    // At least one entry is hidden exactly when a disabling switch is on.
    EXPECT_EQ(hidden > 0, off != 0);
  }
}
