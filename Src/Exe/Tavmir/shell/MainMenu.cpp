/*
 * Holds the main window's menus, submenus, separators and tool-bar buttons as one constant table,
 * built from small constexpr helpers that fill the Action and Entry aggregates. Each entry names
 * its parent by name, and each repeating button names the menu entry whose action it reuses.
 * Entries hands the table out, Find looks an entry up by name, and WindowOf says which window an
 * action opens. IsShown decides an entry's visibility from its rule on every call. It reads the
 * session's rights, the configuration switches, groupware, teams, the database version and the
 * language count that SetLanguageCount stores.
 */
#include "MainMenu.h"

#include "Rights.h"
#include "SessionState.h"
#include "modConfig.h"
#include "modGroupwareIntegration.h"
#include "modTeams.h"
#include "modVersionCheck.h"

#include <Qt>
#include <array>
#include <cstring>

namespace MainMenu {

namespace {

// ---- what an entry does

constexpr Action open(const char* form) { return {Does::Open, form, nullptr, 0, Command::None}; }
// Tagged Does::Call with n left at 0, so the plain member is invoked. The three-argument overload
// below tags CallNumber instead, which tells the performer to pass the number. For example,
// call("skund", "Display", 3) carries n = 3.
constexpr Action call(const char* form, const char* member) { return {Does::Call, form, member, 0, Command::None}; }
// The Does::CallNumber tag is what separates this from the plain call. A number of 0, as in
// call("kalender2", "Display", 0), still counts as a number to pass.
constexpr Action call(const char* form, const char* member, int n) {
  return {Does::CallNumber, form, member, n, Command::None};
}
// Differs from recordAddNew only in its Does tag; both name the form, and what each tag does is
// left to the window's perform.
constexpr Action recordNew(const char* form) { return {Does::RecordNew, form, nullptr, 0, Command::None}; }
constexpr Action recordAddNew(const char* form) { return {Does::RecordAddNew, form, nullptr, 0, Command::None}; }
// No form is stored; WindowOf supplies "frmSimpleList1", and n picks the code list. For example,
// list1(5) is the branches list under System data.
constexpr Action list1(int n) { return {Does::List1, nullptr, nullptr, n, Command::None}; }
// Same as list1 but for "frmSimpleList2", as with list2(3) for the job register.
constexpr Action list2(int n) { return {Does::List2, nullptr, nullptr, n, Command::None}; }
// The description goes in the form slot. WindowOf returns nullptr for NotAvailable, so this text
// is never taken for a window name.
constexpr Action notAvailable(const char* what) { return {Does::NotAvailable, what, nullptr, 0, Command::None}; }
// The form is given only where the command opens a known window, so WindowOf can report it. For
// example, run(C::NewActivity, 1, "frmActivity") reports "frmActivity", while run(C::Exit) reports
// nullptr.
constexpr Action run(Command command, int n = 0, const char* form = nullptr) {
  return {Does::Command, form, nullptr, n, command};
}

// ---- keys

constexpr int key(Qt::Key k) { return static_cast<int>(k); }
// ORs the modifier bit with the key code, the int form a QKeySequence accepts. For example,
// ctrl(Qt::Key_F2) is the New Case shortcut.
constexpr int ctrl(Qt::Key k) { return static_cast<int>(Qt::ControlModifier) | static_cast<int>(k); }
// Shift combinations give the Search menu its keys. For example, shift(Qt::Key_F8) searches
// customers, while plain F8 opens them under Edit.
constexpr int shift(Qt::Key k) { return static_cast<int>(Qt::ShiftModifier) | static_cast<int>(k); }

// ---- entries

constexpr Entry menu(const char* name, const char* parent, const char* textKey, const char* caption,
                     Rule shown = Rule::None) {
  // A menu has no shortcut, no action and no repeated entry, and is never checkable. The default
  // Rule::None makes IsShown return true, so such a menu is always shown.
  return {name, parent, Kind::Menu, textKey, caption, 0, shown, {}, nullptr, false};
}
constexpr Entry item(const char* name, const char* parent, const char* textKey, const char* caption, Rule shown,
                     Action action, int shortcut = 0) {
  // A plain action entry; the last field false keeps it uncheckable.
  return {name, parent, Kind::Item, textKey, caption, shortcut, shown, action, nullptr, false};
}
constexpr Entry check(const char* name, const char* parent, const char* textKey, const char* caption, Rule shown,
                      Action action) {
  // Same as item but with no shortcut and the checkable flag set. The table uses it for the
  // translation auto insert, Dev Paint and the alarm switch mnuTool_4.
  return {name, parent, Kind::Item, textKey, caption, 0, shown, action, nullptr, true};
}
constexpr Entry separator(const char* name, const char* parent, Rule shown = Rule::None) {
  // Takes a rule so a separator can hide together with the entries it divides. For example,
  // mnuFileSep_0 uses NewMenu like the New submenu above it.
  return {name, parent, Kind::Separator, nullptr, nullptr, 0, shown, {}, nullptr, false};
}
// A tool-bar button that runs a menu entry's action.
constexpr Entry button(const char* name, const char* image, const char* tooltipKey, Rule shown, const char* repeats) {
  // The tooltip key sits in the text-key slot and the image name in the caption slot. The action
  // stays empty because `repeats` names the menu entry whose action the button reuses, such as
  // "mnuEditContact".
  return {name, nullptr, Kind::Button, tooltipKey, image, 0, shown, {}, repeats, false};
}
// A tool-bar button with an action of its own.
constexpr Entry button(const char* name, const char* image, const char* tooltipKey, Rule shown, Action action) {
  // Used for the New button, whose RepeatNew command reruns the File > New entry last chosen, and
  // for the Project button, which opens a form that no menu entry opens.
  return {name, nullptr, Kind::Button, tooltipKey, image, 0, shown, action, nullptr, false};
}
constexpr Entry toolSeparator(const char* name) {
  // Has no parent, unlike every menu separator in the table, and always uses Rule::None.
  return {name, nullptr, Kind::Separator, nullptr, nullptr, 0, Rule::None, {}, nullptr, false};
}

using R = Rule;
using C = Command;

// std::to_array deduces the count. Every parent appears before the entries that name it, e.g.
// mnuSystemData before mnuSysCustomer and mnuSysCustomer before mnuSysBranches. The two "none"
// items with empty actions are the entries the standard and custom report submenus start with.
constexpr auto kEntries = std::to_array<Entry>({
    // File
    menu("mnuFile", nullptr, "Menu.Files", "&Filer"),
    menu("mnuFileNew", "mnuFile", "Button.New", "&New", R::NewMenu),
    item("mnuNew_0", "mnuFileNew", "Activity.PhoneActivity", "&Phone", R::Activities,
         run(C::NewActivity, 1, "frmActivity")),
    item("mnuNew_1", "mnuFileNew", "Activity.Preliminary", "&Meeting", R::Activities,
         run(C::NewActivity, 2, "frmActivity")),
    item("mnuNew_2", "mnuFileNew", "Activity.Task", "&Task", R::Activities, run(C::NewActivity, 0, "frmActivity")),
    item("mnuNew_3", "mnuFileNew", "Menu.ReceiveCall", "Ring ind", R::Activities,
         call("frmActivity", "DisplayNewPhone"), key(Qt::Key_F4)),
    item("mnuNew_4", "mnuFileNew", "Menu.NewCase", "New Case", R::TimeReg, run(C::NewCase, 0, "TimeSag"),
         ctrl(Qt::Key_F2)),
    item("mnuNew_5", "mnuFileNew", "Menu.NewCustomer", "New Customer", R::None, recordNew("kundeform"),
         ctrl(Qt::Key_F8)),
    item("mnuNew_6", "mnuFileNew", "Menu.NewContactPerson", "New Contact Person", R::None, recordNew("kontaktk"),
         ctrl(Qt::Key_F9)),
    item("mnuNew_7", "mnuFileNew", "Menu.NewCCSearch", "New Customer/Contact Search", R::None,
         recordAddNew("frmCCSearch")),
    item("mnuNew_8", "mnuFileNew", "Menu.CreateOffer", "&Opret tilbud", R::Offers, recordAddNew("Tilbud"),
         ctrl(Qt::Key_F11)),
    item("mnuNew_9", "mnuFileNew", "Menu.NewCamp", "New Campaign", R::Campaigns, recordAddNew("frmCamp"),
         ctrl(Qt::Key_F12)),
    separator("mnuFileSep_0", "mnuFile", R::NewMenu),
    item("mnuPrinter", "mnuFile", "Menu.SelectPrinter", "P&rinterindstilling", R::Ordinary,
         notAvailable("Printer set-up")),
    separator("mnuFileSep_1", "mnuFile", R::Ordinary),
    item("mnuLogonServer", "mnuFile", "Replica.T7", "Logon Server", R::LogonServer, run(C::LogOn, 1)),
    item("mnuWorkOffline", "mnuFile", "Replica.T8", "Work off-line", R::WorkOffline, run(C::LogOn, 2)),
    item("mnuLogonCustom", "mnuFile", "$", "Logon Custom", R::LogonCustom, run(C::LogOn, 3)),
    item("mnuSync", "mnuFile", "Menu.Sync", "Synkroniser", R::Sync, call("Replica", "Display", 2)),
    item("mnuSettings", "mnuFile", "Menu.Settings", "Indstillinger", R::None, run(C::Settings)),
    separator("mnuFileSep_2", "mnuFile"),
    item("mnuLogOff", "mnuFile", "Menu.Logoff", "Logoff", R::None, run(C::LogOff)),
    item("mnuExit", "mnuFile", "Menu.Exit", "E&xit", R::None, run(C::Exit)),

    // Edit
    menu("mnuEdit", nullptr, "Menu.Edit", "&Edit", R::Ordinary),
    item("mnuEditDaySheet", "mnuEdit", "Menu.TimeRegToday", "Dagsseddel", R::Activities, open("Dagsseddel")),
    item("mnuEditCaseJournal", "mnuEdit", "Menu.CaseJournal", "Sagsjournal", R::TimeReg,
         run(C::CaseJournal, 0, "sagsj"), key(Qt::Key_F2)),
    item("mnuEditPopup", "mnuEdit", "Menu.popup", "Telefon Popup", R::Activities,
         run(C::PhonePopup, 0, "frmTavmirToday"), key(Qt::Key_F3)),
    item("mnuEditCalendar", "mnuEdit", "Menu.Calendar", "K&alender", R::Activities, call("kalender2", "Display", 0),
         key(Qt::Key_F5)),
    item("mnuEditContact", "mnuEdit", "Menu.contact", "K&ontakt", R::None, open("kontaktform"), key(Qt::Key_F6)),
    item("mnuEditToday", "mnuEdit", "Menu.TavmirToday", "&Tavmir Today", R::Activities,
         run(C::Today, 0, "frmTavmirToday"), key(Qt::Key_F7)),
    item("mnuEditCustomers", "mnuEdit", "Menu.Customers", "&Kunder/Emner", R::None, open("kundeform"), key(Qt::Key_F8)),
    item("mnuEditContactPersons", "mnuEdit", "Menu.ContactPersons", "Kontakt&personer", R::None, open("kontaktk"),
         key(Qt::Key_F9)),
    item("mnuEditCCSearches", "mnuEdit", "Menu.CCSearches", "Customer/Contact Search", R::SuperUser,
         call("frmCCQueries", "Display")),
    item("mnuEditOffers", "mnuEdit", "Menu.OffersList", "Tilbuds &journal", R::Offers,
         run(C::OfferJournal, 0, "tilbudj"), key(Qt::Key_F11)),
    item("mnuEditCamps", "mnuEdit", "Menu.Camps", "Kampagner", R::SuperCampaigns, call("frmCamps", "Display"),
         key(Qt::Key_F12)),

    // Search
    menu("mnuSearch", nullptr, "Menu.Search", "&Search", R::Ordinary),
    item("mnuSearchCases", "mnuSearch", "Menu.TimeRegSearch", "Søg Time/Sag", R::TimeReg, open("SagSoeg"),
         shift(Qt::Key_F2)),
    item("mnuSearchContact", "mnuSearch", "Menu.contactSeek", "Søg Ko&ntakt", R::None, call("skund", "Display", 1),
         shift(Qt::Key_F6)),
    item("mnuSearchCustomers", "mnuSearch", "Menu.CustomersSeek", "&Søg Kunder/Emner", R::None,
         call("skund", "Display", 3), shift(Qt::Key_F8)),
    item("mnuSearchContactPersons", "mnuSearch", "Menu.ContactPersonsSeek", "Søg kon&taktpersoner", R::None,
         call("skontakt", "Display", 2), shift(Qt::Key_F9)),
    item("mnuSearchOffers", "mnuSearch", "Menu.SearchOffer", "&Søg tilbud", R::Offers, call("Tilbuds", "Display"),
         shift(Qt::Key_F11)),
    item("mnuSearchCampBrowser", "mnuSearch", "Menu.CampBrowser", "Respons-søgning", R::Campaigns,
         open("frmCampBrowser"), shift(Qt::Key_F12)),

    // Letters
    menu("mnuLetters", nullptr, "Menu.Letters", "&Letters", R::Letters),
    item("mnuLettersMailMerge", "mnuLetters", "Menu.MailMerge", "&Masse udskrivning af breve", R::Documents,
         open("Mail")),
    menu("mnuLettersTemplates", "mnuLetters", "Menu.Templates", "Templates", R::Templates),
    item("mnuTemplatesMergeFields", "mnuLettersTemplates", "Menu.MergeFields", "Flettefelter", R::None,
         open("MailSet")),
    separator("mnuTemplatesSep_0", "mnuLettersTemplates"),
    item("mnuTemplatesLetter", "mnuLettersTemplates", "Menu.LetterTemplates", "Definer &Brevskabeloner", R::None,
         run(C::Templates, 0, "frmTemplates")),
    item("mnuTemplatesMerge", "mnuLettersTemplates", "Menu.MergeTemplates", "Definer &Fletteskabeloner", R::None,
         run(C::Templates, 1, "frmTemplates")),
    item("mnuTemplatesOffer", "mnuLettersTemplates", "Menu.OfferTemplates", "Definer &Tilbudsskabeloner", R::Offers,
         run(C::Templates, 2, "frmTemplates")),
    separator("mnuLettersSep_0", "mnuLetters", R::GroupwareDocuments),
    item("mnuLettersInbox", "mnuLetters", "Menu.Inbox", "Se Inbox...", R::Groupware, call("frmInbox", "Display")),

    // Reports
    menu("mnuReports", nullptr, "Menu.Reports", "&Reports", R::Ordinary),
    item("mnuReportsSpecial", "mnuReports", "Menu.SpecialReports", "&Special Rapporter", R::DeveloperUser,
         open("frm_SpFilter")),
    item("mnuReportsContactList", "mnuReports", "Menu.contactList", "&Kontaktliste", R::None, open("Rkontakt")),
    item("mnuReportsCustomerList", "mnuReports", "Menu.CustomerList", "K&underapport", R::None, open("Rkunder")),
    item("mnuReportsTodo", "mnuReports", "Menu.TasksReports", "Todo Lists", R::Activities, call("todo", "Display")),
    item("mnuReportsProjects", "mnuReports", "Menu.ProjectReport", "Projekter", R::Projects, open("aaproj")),
    menu("mnuStandardReports", "mnuReports", nullptr, "Standard Reports"),
    item("mnuStandardReport_0", "mnuStandardReports", nullptr, "none", R::None, {}),
    menu("mnuCustomReports", "mnuReports", "Menu.OwnReports", "Custom Reports"),
    item("mnuCustomReport_0", "mnuCustomReports", nullptr, "none", R::None, {}),

    // Admin
    menu("mnuAdmin", nullptr, "Menu.Admin", "&Admin", R::AdminMenu),
    item("mnuAdminUsers", "mnuAdmin", "Menu.users", "&Brugere", R::Administrator, open("bruger")),
    item("mnuAdminTeams", "mnuAdmin", "Menu.Teams", "Teams", R::Teams, call("frmTeams", "Display")),
    separator("mnuAdminSep_0", "mnuAdmin", R::Administrator),
    item("mnuAdminDeleteHistory", "mnuAdmin", "Menu.DeleteHistory", "&Sletning af historiske aktiviteter",
         R::Administrator, open("slethist")),
    item("mnuAdminMove", "mnuAdmin", "Menu.MoveCustomerOrContact", "Move Customer or Contact", R::Administrator,
         open("frmFlytAlt")),
    separator("mnuAdminSep_1", "mnuAdmin", R::Administrator),
    item("mnuAdminCompany", "mnuAdmin", "Menu.CompanyData", "&Firmadata", R::Administrator, open("Firma_s")),
    item("mnuAdminConfig", "mnuAdmin", "Menu.Configuration", "Configuration", R::Administrator, run(C::Configuration)),
    item("mnuAdminRapMan", "mnuAdmin", "Menu.RapMan", "Rapport Manager", R::Administrator, open("RapMan")),
    item("mnuAdminLanguageManager", "mnuAdmin", "Menu.LanguageManager", "Sprog Manager", R::Administrator,
         notAvailable("Language manager")),
    separator("mnuAdminSep_2", "mnuAdmin", R::Administrator),
    menu("mnuSystemData", "mnuAdmin", "Menu.SystemData", "&Systemdata", R::SystemData),
    menu("mnuSysCustomer", "mnuSystemData", "$", "Customer", R::Administrator),
    item("mnuSysBranches", "mnuSysCustomer", "Menu.Branches", "&Brancher", R::None, list1(5)),
    item("mnuSysTargetGroups", "mnuSysCustomer", "Menu.TargetGroups", "&Kundemålgrupper", R::None, list1(7)),
    item("mnuSysGroups", "mnuSysCustomer", "Menu.Groups", "&Grupper", R::None, list1(3)),
    item("mnuSysOwnTable", "mnuSysCustomer", "OwnTable.Name", "Egen tabel", R::None, list1(2)),
    item("mnuSysCustomerLinks", "mnuSysCustomer", "$", "Customer Links", R::LinksOn, list1(12)),
    separator("mnuSysCustomerSep_0", "mnuSysCustomer", R::CustLinks),
    item("mnuSysCustCustLinks", "mnuSysCustomer", "$", "Customer Customer Links", R::CustLinks, list1(14)),
    menu("mnuSysContact", "mnuSystemData", "$", "Contact Person", R::Administrator),
    item("mnuSysMaterial", "mnuSysContact", "Menu.MaterialOfInterest", "&Løbende materiale", R::None, list1(6)),
    item("mnuSysResponsibility", "mnuSysContact", "Menu.Responsibility", "&Ansvarsområder", R::None, list1(1)),
    item("mnuSysContactLinks", "mnuSysContact", "$", "Contact Links", R::LinksOn, list1(13)),
    menu("mnuSysTimeReg", "mnuSystemData", "Menu.TimeRegister", "Time/Sag", R::AdminTimeReg),
    item("mnuSysJobs", "mnuSysTimeReg", "Menu.jobs", "Job kartotek", R::None, list2(3)),
    item("mnuSysCaseTypes", "mnuSysTimeReg", "Menu.CaseTypes", "Sagstype kartotek", R::None, list2(4)),
    menu("mnuSysOffers", "mnuSystemData", "Menu.offers", "Tilbud", R::AdminOffers),
    item("mnuSysDistricts", "mnuSysOffers", "Menu.Districts", "&Distrikter", R::None, list1(10)),
    item("mnuSysStatusGroups", "mnuSysOffers", "Menu.StatusGroups", "Status &Grupper", R::None, list2(1)),
    item("mnuSysProducts", "mnuSysOffers", "Menu.Products", "Pr&odukter", R::None, open("produkter1")),
    item("mnuSysPartnerLinks", "mnuSysOffers", "Menu.PartnerLinks", "&Partner tilknytning", R::None, list1(11)),
    item("mnuSysOfferCategory", "mnuSysOffers", "Menu.OfferCategory", "&Tilbudskategori", R::None, list1(9)),
    item("mnuSysOfferSelect_1", "mnuSysOffers", nullptr, "Offer select 1", R::DbVersion63, list1(15)),
    item("mnuSysOfferSelect_2", "mnuSysOffers", nullptr, "Offer select 2", R::DbVersion63, list1(16)),
    item("mnuSysOfferSelect_3", "mnuSysOffers", nullptr, "Offer select 3", R::DbVersion63, list1(17)),
    menu("mnuSysProjects", "mnuSystemData", "Menu.Project", "Projekter", R::Projects),
    item("mnuSysStatusCodes", "mnuSysProjects", "Menu.StatusCodes", "&Statuskoder", R::None, list2(2)),
    item("mnuSysProjectProducts", "mnuSysProjects", "Menu.ProjectProducts", "&Produkter", R::None,
         open("ProjektProdukter")),
    menu("mnuSysCampaign", "mnuSystemData", "Menu.Camps", "Campaign", R::Campaigns),
    item("mnuSysCampTypes", "mnuSysCampaign", "Menu.CampTypes", "Kampagne-typer", R::None,
         call("frmSimpleList1", "DisplayList", 8)),
    item("mnuSysCampRespTypes", "mnuSysCampaign", "Menu.CampRespTypes", "Respons-typer", R::None,
         call("frmSimpleList1", "DisplayList", 10)),
    menu("mnuSysMisc", "mnuSystemData", "Menu.Misc", "Misc", R::Administrator),
    item("mnuSysFollowupTypes", "mnuSysMisc", "Menu.FollowupTypes", "&Opfølgningstyper", R::None, list1(8)),
    item("mnuSysAttentionTitles", "mnuSysMisc", "Menu.AttentionTitles", "Attention titles", R::None, list1(4)),
    item("mnuSysZipCodes", "mnuSysMisc", "Menu.ZipCodes", "&Postnumre", R::None, list2(5)),
    item("mnuSysCurrencies", "mnuSysMisc", nullptr, "&Currencies", R::None, run(C::Currencies, 0, "frmStdList2")),
    menu("mnuImport", "mnuAdmin", "Menu.Import", "Import", R::Administrator),
    item("mnuImportAddresses", "mnuImport", "Menu.ImportAddresses", "&Importer adresser", R::None,
         call("import", "Display")),
    menu("mnuDev", "mnuAdmin", nullptr, "&Dev", R::Developer),
    check("mnuDevAutoInsert", "mnuDev", nullptr, "&Translation Auto Insert", R::None, run(C::AutoInsert)),
    item("mnuDevHobrim", "mnuDev", nullptr, "Specify &Hobrim", R::None, run(C::SpecifyHobrim)),
    separator("mnuDevSep_0", "mnuDev"),
    item("mnuDevCopySubForm", "mnuDev", nullptr, "&Copy Sub-Form to Clipboard", R::None,
         call("frmDebug", "CopyFormToClipboard", 0)),
    item("mnuDevCopyForm", "mnuDev", nullptr, "Copy Form to Clipboard {Alt^PrtScr}", R::None,
         call("frmDebug", "CopyFormToClipboard", 1)),
    item("mnuDevInfo", "mnuDev", nullptr, "Info", R::None, open("frmDebug")),
    item("mnuDevCurrentWork", "mnuDev", nullptr, "Current Work", R::None, open("frmDevTest")),
    item("mnuDevActivityHistory", "mnuDev", "Menu.DevActivityHistory", "Activity history...", R::None,
         run(C::ActivityHistory)),
    check("mnuDevPaint", "mnuDev", nullptr, "Dev Paint", R::None, run(C::DevPaint)),
    menu("mnuDevScreenSize", "mnuDev", nullptr, "Screen Size"),
    item("mnuDevScreenSize_0", "mnuDevScreenSize", nullptr, "640 x 480 pixels", R::None, run(C::ScreenSize, 0)),
    item("mnuDevScreenSize_1", "mnuDevScreenSize", nullptr, "800 x 600 pixels", R::None, run(C::ScreenSize, 1)),
    item("mnuDevScreenSize_2", "mnuDevScreenSize", nullptr, "1024 x 768 pixels", R::None, run(C::ScreenSize, 2)),
    item("mnuDevScreenSize_3", "mnuDevScreenSize", nullptr, "1152 x 864 pixels", R::None, run(C::ScreenSize, 3)),

    // Tool
    menu("mnuTools", nullptr, "Menu.Tool", "&Tool", R::LoggedOn),
    item("mnuTool_0", "mnuTools", "Menu.StartWordProcessor", "&Start tekstbehandling", R::Ordinary,
         notAvailable("Word processor")),
    item("mnuTool_1", "mnuTools", "Menu.StartSpreadsheet", "S&tart regneark", R::Ordinary, notAvailable("Spreadsheet")),
    separator("mnuTool_2", "mnuTools", R::Ordinary),
    check("mnuTool_4", "mnuTools", "Menu.Wakeup", "&Advisering", R::Ordinary, run(C::WakeUp)),
    menu("mnuLanguage", "mnuTools", "Menu.SelectLanguage", "Vælg sprog", R::Languages),
    item("mnuLanguageSystem", "mnuLanguage", "Menu.LanguageSystem", "System", R::Developer, run(C::LanguageSystem)),

    // Window
    menu("mnuWindow", nullptr, "Menu.Window", "&Window", R::LoggedOn),
    item("mnuWindowMinimize", "mnuWindow", "Menu.Minimize", "Minimer alle vinduer", R::None, run(C::MinimizeAll)),
    item("mnuWindowRestore", "mnuWindow", "Menu.RestoreWindows", "Gendan alle vinduer", R::None, run(C::RestoreAll)),
    item("mnuWindowCloseAll", "mnuWindow", "Menu.CloseAllWindows", "Luk alle vinduer", R::None, run(C::CloseAll)),
    separator("mnuWindowSep_0", "mnuWindow"),
    item("mnuWindowCascade", "mnuWindow", "Menu.Cascade", "&Kaskade", R::None, run(C::Cascade)),
    item("mnuWindowArrangeIcons", "mnuWindow", "Menu.arrangeIcons", "&Arranger Ikoner", R::None, run(C::ArrangeIcons)),
    separator("mnuWindowSep_1", "mnuWindow"),

    // Help
    menu("mnuHelp", nullptr, "Menu.Help", "&Hjælp"),
    item("mnuHelpContents", "mnuHelp", "Menu.Contents", "Indhold", R::None, run(C::HelpContents)),
    item("mnuHelpSearch", "mnuHelp", "Menu.HelpSearch", "Søg efter hjælp", R::None, run(C::HelpContents)),
    separator("mnuHelpSep_0", "mnuHelp"),
    item("mnuHelpAbout", "mnuHelp", "Menu.About", "&Om TheTavmir", R::None, open("Aboutform")),

    // The tool bar: New with the drop-down of File > New, then buttons that repeat menu entries.
    button("Toolbar2_New", "New", "Toolbar.New", R::Activities, run(C::RepeatNew)),
    button("Toolbar2_Contact", "Contact", "Toolbar.0", R::None, "mnuEditContact"),
    button("Toolbar2_Person", "Person", "Toolbar.1", R::None, "mnuEditContactPersons"),
    button("Toolbar2_Company", "Company", "Toolbar.2", R::None, "mnuEditCustomers"),
    button("Toolbar2_Calendar", "Calendar", "Toolbar.3", R::Activities, "mnuEditCalendar"),
    button("Toolbar2_TavmirToday", "TavmirToday", "Toolbar.7", R::Activities, "mnuEditToday"),
    button("Toolbar2_Phone", "Phone", "Toolbar.6", R::Activities, "mnuEditPopup"),
    button("Toolbar2_ToDo", "ToDo", "Toolbar.4", R::Activities, "mnuReportsTodo"),
    button("Toolbar2_Offer", "Offer", "Toolbar.11", R::Offers, "mnuEditOffers"),
    button("Toolbar2_Project", "Project", "Toolbar.12", R::Projects, open("oprojekt")),
    button("Toolbar2_MassPrint", "MassPrint", "Toolbar.5", R::Documents, "mnuLettersMailMerge"),
    toolSeparator("Toolbar2_Sep_0"),
    button("Toolbar2_Word", "Word", "Toolbar.8", R::WordProcessor, "mnuTool_0"),
    button("Toolbar2_Spreadsheet", "Spreadsheet", "Toolbar.9", R::Spreadsheet, "mnuTool_1"),
    toolSeparator("Toolbar2_Sep_1"),
    button("Toolbar2_Help", "Help", "Toolbar.10", R::None, "mnuHelpContents"),
});

// Reads the configuration switch with the given number on each call, so rules follow switch
// changes without a restart.
bool sw(int n) { return modConfig::GetConfigSwitch(n); }

// Asks for the session's current user on each call; any nonzero result counts as groupware in use.
bool groupware() { return modGroupwareIntegration::GroupwareIntegrationInUse(Session().CurrentUserNo) != 0; }

}  // namespace

// A view over the static table; it stays valid for the whole run.
std::span<const Entry> Entries() { return kEntries; }

// List actions store no form, so their fixed windows are named here. Nothing and NotAvailable give
// nullptr, and every other action gives its form field. That field can itself be null, as with
// run(C::Settings).
const char* WindowOf(const Action& action) {
  switch (action.does) {
    case Does::List1:
      return "frmSimpleList1";
    case Does::List2:
      return "frmSimpleList2";
    case Does::Nothing:
    case Does::NotAvailable:
      return nullptr;
    default:
      return action.form;
  }
}

// Linear scan with strcmp; returns the first entry whose name matches, or nullptr when none does.
// `name` must not be null, since strcmp requires valid strings.
const Entry* Find(const char* name) {
  for (const Entry& e : kEntries)
    if (std::strcmp(e.name, name) == 0) return &e;
  return nullptr;
}

namespace {
// Starts at 0, so Rule::Languages hides the language menu until SetLanguageCount stores a positive
// count.
int languages = 0;
}  // namespace

int LanguageCount() { return languages; }
void SetLanguageCount(int count) { languages = count; }

// Holds no cache: each call reads the current session, rights and switches, so the same rule can
// change its answer after a logon or a configuration change.
bool IsShown(Rule rule) {
  const SessionState& s = Session();
  switch (rule) {
    case Rule::None:
      return true;
    case Rule::LoggedOn:
      return Rights::LoggedOn();
    case Rule::Ordinary:
      return Rights::OrdinaryUser();
    case Rule::Administrator:
      return Rights::Administrator();
    case Rule::SuperUser:
      return Rights::SuperUser();
    case Rule::Developer:
      return Rights::Developer();
    case Rule::DeveloperUser:
      return Rights::DeveloperUser();
    case Rule::NewMenu:
      // Hidden only when activities and offers are both switched off. With activities off but
      // offers on, the submenu stays, because mnuNew_8 (offers) can still be used.
      return Rights::OrdinaryUser() && !(sw(tcfgDisableActivites) && sw(tcfgDisableOffers));
    case Rule::Activities:
      return !sw(tcfgDisableActivites);
    case Rule::TimeReg:
      return !sw(tcfgDisableTimeReg);
    case Rule::Offers:
      return !sw(tcfgDisableOffers);
    case Rule::Campaigns:
      return !sw(tcfgDisableCampaigns);
    case Rule::Documents:
      return !sw(tcfgDisableDocuments);
    case Rule::Projects:
      return sw(tcfgEnableProjects);
    case Rule::LogonServer:
      // Hidden while already in logon mode 1, the mode mnuLogonServer asks for. With restricted
      // server access switched on, only administrators see it; for example, a non-administrator in
      // mode 2 with the switch on does not.
      return Rights::LoggedOn() && s.LogonMode != 1 && (!sw(tcfgRestrictedServerAccess) || s.UserIsAdministrator);
    case Rule::WorkOffline:
      // Hidden while already off-line (mode 2), and it needs both the installation's and the
      // user's local path to be non-empty.
      return Rights::LoggedOn() && s.LogonMode != 2 && !s.LocalPath.isEmpty() && !s.UserLocalPath.isEmpty();
    case Rule::LogonCustom:
      // Mode 3 is the custom logon, offered to developers only and hidden while already in it.
      return Rights::Developer() && s.LogonMode != 3;
    case Rule::Sync:
      // Needs both a local and a server path; the current logon mode plays no part.
      return Rights::LoggedOn() && !s.LocalPath.isEmpty() && !s.ServerPath.isEmpty();
    case Rule::SuperCampaigns:
      return Rights::SuperUser() && !sw(tcfgDisableCampaigns);
    case Rule::Letters:
      // Groupware alone keeps the Letters menu, even with documents switched off, so the inbox
      // stays reachable.
      return Rights::OrdinaryUser() && (groupware() || !sw(tcfgDisableDocuments));
    case Rule::Templates:
      return Rights::SuperUser() && !sw(tcfgDisableDocuments);
    case Rule::GroupwareDocuments:
      return groupware() && !sw(tcfgDisableDocuments);
    case Rule::Groupware:
      return groupware();
    case Rule::AdminMenu:
      // A super user reaches the Admin menu only while campaigns are on, since the campaign system
      // data is their only use for it. System data below uses the same test without the logon
      // check.
      return Rights::LoggedOn() && (Rights::Administrator() || (Rights::SuperUser() && !sw(tcfgDisableCampaigns)));
    case Rule::SystemData:
      return Rights::Administrator() || (Rights::SuperUser() && !sw(tcfgDisableCampaigns));
    case Rule::Teams:
      return modTeams::TeamsEnabled();
    case Rule::LinksOn:
      return sw(tcfgLinksOn);
    case Rule::CustLinks:
      return sw(tcfgCustLinks);
    case Rule::AdminTimeReg:
      return Rights::Administrator() && !sw(tcfgDisableTimeReg);
    case Rule::AdminOffers:
      return Rights::Administrator() && !sw(tcfgDisableOffers);
    case Rule::DbVersion63:
      // Guards the three offer-select code lists (list1 15 to 17), which need database version 6.3
      // or later.
      return modVersionCheck::DbVersionAtLeast(6, 3);
    case Rule::Languages:
      // Filled by the language refresh through SetLanguageCount.
      return LanguageCount() > 0;
    case Rule::WordProcessor:
      // Nonzero means the user has a word processor set, so the Word button is shown.
      return s.UserWordProcessor != 0;
    case Rule::Spreadsheet:
      return s.UserSpreadsheet != 0;
  }
  // Each case above returns, so this is reached only for a value outside the listed enumerators;
  // such an entry is shown.
  return true;
}

}  // namespace MainMenu
