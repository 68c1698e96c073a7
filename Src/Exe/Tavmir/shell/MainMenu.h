#pragma once
// The main window's menus and tool bar as one table: each entry names itself,
// the menu it sits in, its caption (text key and stored caption), its shortcut,
// the rule that decides when it is shown and what choosing it does. The main
// window builds its menus and tool bar from the table in one loop; a tool-bar
// button names the menu entry whose action it repeats.
#include <cstdint>
#include <span>

namespace MainMenu {

// When an entry is shown. None: the entry's visibility is left as it is.
enum class Rule : std::uint8_t {
  None,
  LoggedOn,
  Ordinary,
  Administrator,
  SuperUser,
  Developer,
  DeveloperUser,
  NewMenu,     // ordinary user, unless both activities and offers are switched off
  Activities,  // no tcfgDisableActivites
  TimeReg,     // no tcfgDisableTimeReg
  Offers,      // no tcfgDisableOffers
  Campaigns,   // no tcfgDisableCampaigns
  Documents,   // no tcfgDisableDocuments
  Projects,    // tcfgEnableProjects
  LogonServer,
  WorkOffline,
  LogonCustom,
  Sync,
  SuperCampaigns,  // super user with campaigns
  Letters,         // ordinary user with groupware or documents
  Templates,       // super user with documents
  GroupwareDocuments,
  Groupware,
  AdminMenu,   // logged on and administrator, or super user with campaigns
  SystemData,  // administrator, or super user with campaigns
  Teams,
  LinksOn,
  CustLinks,
  AdminTimeReg,
  AdminOffers,
  DbVersion63,
  Languages,      // the language refresh found at least one language
  WordProcessor,  // the user chose a word processor
  Spreadsheet,    // the user chose a spreadsheet
};

// What an entry does when chosen.
enum class Does : std::uint8_t {
  Nothing,
  Open,          // opens the window `form`
  Call,          // calls `member` of the window `form` without arguments
  CallNumber,    // calls `member` of the window `form` with the number `n`
  RecordNew,     // the record form `form`: DisplayNew with no record set
  RecordAddNew,  // the record form `form`: DisplayAddNew with no owner
  List1,         // code list `n` of the system data
  List2,         // code list `n` of the second system data
  NotAvailable,  // says that `form` is not available on this system
  Command,       // the main window's own command `command` (with `n`), opening the window `form` if any
};

enum class Command : std::uint8_t {
  None,
  NewActivity,  // a new activity of type n
  NewCase,
  LogOn,  // log off and log on in mode n
  Settings,
  LogOff,
  Exit,
  CaseJournal,
  PhonePopup,
  Today,
  OfferJournal,
  Currencies,
  Configuration,
  AutoInsert,
  SpecifyHobrim,
  DevPaint,
  ScreenSize,  // screen size n
  WakeUp,
  LanguageSystem,
  MinimizeAll,
  RestoreAll,
  CloseAll,
  Cascade,
  ArrangeIcons,
  HelpContents,
  RepeatNew,  // the tool bar's New: the File > New entry chosen last from its drop-down
  // Asks an activity's number and shows its history view.
  ActivityHistory,
  Templates,  // the template register of kind n, each kind in a window of its own
};

enum class Kind : std::uint8_t { Menu, Item, Separator, Button };

struct Action {
  Does does = Does::Nothing;
  const char* form = nullptr;
  const char* member = nullptr;
  int n = 0;
  Command command = Command::None;
};
// The window an action opens (none for the main window's own commands that open none).
const char* WindowOf(const Action& action);

struct Entry {
  const char* name;    // the object name
  const char* parent;  // the menu it sits in; nullptr: the menu bar (menus) or the tool bar (buttons)
  Kind kind;
  const char* key;      // the text key of the caption (of the tool tip for a button); nullptr: none
  const char* caption;  // the stored caption (a button: its image key)
  int shortcut;         // a key combination; 0: none
  Rule shown;
  Action action;
  const char* repeats;  // a button: the menu entry whose action it runs
  bool checkable;
};

// Every entry, in the order the menus and the tool bar show them.
std::span<const Entry> Entries();
// The entry of that name, or nothing.
const Entry* Find(const char* name);
// Whether the rule holds now.
bool IsShown(Rule rule);
// The number of languages the language menu offers (the rule Languages), as the main window last read them.
int LanguageCount();
void SetLanguageCount(int count);

}  // namespace MainMenu
