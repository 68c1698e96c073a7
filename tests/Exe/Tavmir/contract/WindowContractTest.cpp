// The window names that stay text: the main window's menu table, the jump kinds,
// the calls of the default faces of the areas not built yet and the calls by name
// within an area. Each names a registered window with the member called and its
// number of arguments, or a window on the one list of windows not built yet; and
// the check itself is shown to report a wrong name.
#include "ActivitiesFace.h"
#include "AdminFace.h"
#include "AreaCalls.h"
#include "AreaList.h"
#include "CampaignsFace.h"
#include "CustomersFace.h"
#include "DialogService.h"
#include "DocumentsFace.h"
#include "FormRegistry.h"
#include "IntegrationFace.h"
#include "JumpBlock.h"
#include "MainMenu.h"
#include "MainWindowFixture.h"
#include "NotBuiltYet.h"
#include "ReportsFace.h"
#include "SalesFace.h"
#include "SessionState.h"
#include "WindowContract.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// The calls by name that stay within an area: the file, the window, the member and its arguments.
struct StringCall {
  // A path relative to the program's source folder, in the same form the source scan produces.
  const char* file;
  const char* form;
  const char* member;
  int args;
};
// Each entry must also appear, as file plus form.member, among the literal FormCalls::Call sites
// found in the sources.
constexpr StringCall kStringCalls[] = {
    {"admin/bruger.cpp", "frmTeam", "Display", 1},
    {"customers/CustomerCardPages.cpp", "frmCustLink", "DisplayNew", 3},
    {"customers/CustomerCardPages.cpp", "frmCustLink", "DisplaySet", 3},
    {"customers/CustomerCardPages.cpp", "kontaktk", "DisplayNew", 2},
    {"customers/kontaktform.cpp", "KundeLnk", "DisplayModal", 4},
    {"customers/kontaktform.cpp", "frmProgButtons", "Display", 1},
    {"customers/kontaktform.cpp", "skund", "Display", 1},
    {"customers/kontaktk.cpp", "KundeLnk", "DisplayContact", 4},
    {"customers/kontaktk.cpp", "frmFlytAlt", "Display", 2},
    {"customers/kontaktk.cpp", "skontakt", "Display", 1},
    {"customers/kundeform.cpp", "KundeLnk", "DisplayModal", 4},
    {"customers/kundeform.cpp", "skund", "Display", 1},
    {"customers/kundeform.cpp", "kontaktk", "DisplayNew", 2},
};

QStringList notBuiltYet() {
  QStringList names;
  for (const Areas::PendingWindow& w : Areas::NotBuiltYet()) names << QString::fromLatin1(w.name);
  return names;
}

std::vector<NamedCall> menuCalls() {
  using MainMenu::Does;
  std::vector<NamedCall> calls;
  for (const MainMenu::Entry& e : MainMenu::Entries()) {
    const MainMenu::Action& a = e.action;
    // Entries that name no window are skipped and never checked.
    const char* window = MainMenu::WindowOf(a);
    if (!window) continue;
    // Default: the window is only opened, so no member is checked.
    NamedCall c{QStringLiteral("menu ") + QString::fromLatin1(e.name), QString::fromLatin1(window), {}, 0};
    switch (a.does) {
      case Does::Call:
        // Call names a member taking no arguments, and CallNumber one taking a single argument;
        // RecordNew and RecordAddNew use the protocol check (-1); both list kinds call
        // DisplayTavmir3List with one argument.
        c = {c.where, c.form, QString::fromLatin1(a.member), 0};
        break;
      case Does::CallNumber:
        c = {c.where, c.form, QString::fromLatin1(a.member), 1};
        break;
      case Does::RecordNew:
        c = {c.where, c.form, QStringLiteral("DisplayNew"), -1};
        break;
      case Does::RecordAddNew:
        c = {c.where, c.form, QStringLiteral("DisplayAddNew"), -1};
        break;
      case Does::List1:
      case Does::List2:
        c = {c.where, c.form, QStringLiteral("DisplayTavmir3List"), 1};
        break;
      default:
        break;  // opened, or opened by the main window's own command
    }
    calls.push_back(c);
  }
  return calls;
}

std::vector<NamedCall> jumpCalls() {
  std::vector<NamedCall> calls;
  // Tries all 18 kinds against the 3 jump rows, 54 pairs in all, and keeps only the pairs for
  // which JumpBlock names a window.
  for (int SS = 1; SS <= 18; ++SS)
    for (int JR = 1; JR <= 3; ++JR) {
      const QString window = JumpBlock::WindowFor(JR, SS);
      if (window.isEmpty()) continue;
      const QString where = QStringLiteral("jump %1,%2").arg(JR).arg(SS);
      // Kinds 2 and 3 always display a record, kinds 8 to 10 only open the window, and the rest
      // choose by row: 1 list, 2 record, 3 add-new; e.g. row 3, kind 5 becomes "jump 3,5" calling
      // DisplayAddNew.
      if (SS == 2 || SS == 3)
        calls.push_back({where, window, QStringLiteral("DisplayRecord"), -1});
      else if (SS >= 8 && SS <= 10)
        calls.push_back({where, window, {}, 0});
      else
        calls.push_back({where, window,
                         QString::fromLatin1(JR == 1   ? "DisplayList"
                                             : JR == 2 ? "DisplayRecord"
                                                       : "DisplayAddNew"),
                         -1});
    }
  return calls;
}

// What every entry of every default face calls, without making the calls.
std::vector<NamedCall> defaultFaceCalls() {
  std::vector<NamedCall> calls;
  // The observer records the form, member and argument count of each call the faces make.
  AreaCalls::Observe([&](const QString& form, const QString& member, int args) {
    calls.push_back({QStringLiteral("default face"), form, member, args});
    return false;
  });
  // Null variants, nullptr and empty arguments are used because only the names that are called
  // matter here, not the values passed.
  const Vb::Variant none = Vb::Variant::null();
  ActivitiesFace activities;
  activities.NewActivity(nullptr, 0, none, 1);
  activities.DisplayActivity(1, true, false);
  activities.DisplayActivitySet(nullptr, false);
  activities.DisplayHistorySet(nullptr);
  activities.ShowToday(1, false);
  activities.NewCase(none, {}, {});
  activities.DisplayCase(1, {}, {});
  activities.CaseJournal();
  activities.Dial(QStringLiteral("1"));
  activities.NewOfferActivity(1, 1, 0);
  activities.ShowActivityHistory(1);
  DocumentsFace documents;
  documents.NewDocument(1, 1, false);
  documents.OpenDocument({}, {}, false, {});
  documents.DeleteSelectedDocuments(nullptr, nullptr, {}, {}, {}, {}, {}, {}, {});
  SalesFace sales;
  sales.DisplayOffer(1);
  sales.DisplayOfferSet(nullptr);
  sales.NewOffer(1);
  sales.OfferJournal();
  sales.DisplayProject(1, 1, true);
  sales.NewProject(1);
  CampaignsFace campaigns;
  campaigns.AddParticipant(none, 1, none);
  campaigns.AddParticipantsFromSet(nullptr, {}, {}, {});
  campaigns.DisplayResponse(1, 1, 1, 1);
  campaigns.OpenCriteriaSelection();
  campaigns.NewElement(1, nullptr);
  campaigns.ShowElement(nullptr);
  campaigns.BrowseResponses(1, 1, none);
  ReportsFace reports;
  reports.DisplayStandardReport(1, {});
  reports.DisplayMerge({}, {}, {}, false);
  reports.OpenSpoolReport(1, {}, {}, {});
  reports.CreateReportToDo({});
  reports.CustomerReportPreview(1);
  reports.HistoryReportPreview(1, {}, {});
  reports.CloseReportOutput();
  reports.CloseReportViewer();
  IntegrationFace integration;
  integration.CreateMail(1, 1, 0, 0, 0);
  CustomersFace customers;
  customers.ShowCustomerCard(1);
  customers.ShowContact(1);
  customers.EditOfferPartners(nullptr, 1, true);
  customers.EditOfferPartners(nullptr, 1, false);
  AdminFace admin;
  admin.ShowCodeList(1);
  admin.ShowCodeList2(1);
  admin.ShowCurrencies();
  // Clears the observer before returning, since the lambda captures the local calls vector by
  // reference.
  AreaCalls::Observe(nullptr);
  return calls;
}

// Answers every question with OK: the windows the check loads speak to an empty database.
class AnswerAll : public Desktop::DialogService {
 public:
  // Every message box answers Ok, and every input or file dialog returns an empty string.
  Desktop::MsgResult messageBox(const Desktop::MessageBoxRequest&) override { return Desktop::MsgResult::Ok; }
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  QString getExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
  QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  void beep() override {}
};

class WindowContractTest : public MainWindowFixture {
 protected:
  // The fixture is set up first, then the scripted dialogs are put in place, and the developer
  // flag is set before the windows are registered.
  void SetUp() override {
    MainWindowFixture::SetUp();
    answers_ = std::make_unique<Desktop::ScopedDialogs>(answerAll_);
    // The built-in administrator, a developer too, may load every window.
    Session().UserIsDev = true;
    RegisterAllWindows();
  }
  // Undoes SetUp in reverse order, so the dialogs are released before the main-window fixture is
  // torn down.
  void TearDown() override {
    answers_.reset();
    MainWindowFixture::TearDown();
  }

 private:
  AnswerAll answerAll_;
  // Held by pointer so that the scope of the dialog replacement runs exactly from SetUp to
  // TearDown.
  std::unique_ptr<Desktop::ScopedDialogs> answers_;
};

TEST_F(WindowContractTest, TheMenuTableNamesRegisteredWindowsOrOnesNotBuiltYet) {
  EXPECT_EQ(CheckNamedCalls(menuCalls(), notBuiltYet()), QStringList());
}

TEST_F(WindowContractTest, TheJumpKindsNameRegisteredWindowsOrOnesNotBuiltYet) {
  const std::vector<NamedCall> calls = jumpCalls();
  // The size floor keeps the check from passing on a nearly empty list.
  EXPECT_GE(calls.size(), 20u);
  EXPECT_EQ(CheckNamedCalls(calls, notBuiltYet()), QStringList());
}

TEST_F(WindowContractTest, TheDefaultFacesCallRegisteredWindowsOrOnesNotBuiltYet) {
  const std::vector<NamedCall> calls = defaultFaceCalls();
  // The size floor shows that the observer actually saw the entries and the check was not run on
  // an empty list.
  EXPECT_GE(calls.size(), 36u) << "every entry is seen";
  EXPECT_EQ(CheckNamedCalls(calls, notBuiltYet()), QStringList());
}

TEST_F(WindowContractTest, TheCallsByNameWithinAnAreaNameTheirWindowsMembers) {
  std::vector<NamedCall> calls;
  for (const StringCall& c : kStringCalls)
    calls.push_back({QString::fromLatin1(c.file), QString::fromLatin1(c.form), QString::fromLatin1(c.member), c.args});
  EXPECT_EQ(CheckNamedCalls(calls, notBuiltYet()), QStringList());
}

// The table above is every call by a literal name in the program's sources.
TEST_F(WindowContractTest, TheListOfCallsByNameIsEveryOneInTheSources) {
  const QString program = QStringLiteral(TAVMIR_SOURCE_DIR "/Src/Exe/Tavmir/");
  // Captures the form as group 1 and the member as group 2 of a literal FormCalls::Call;
  // whitespace may follow the opening parenthesis and the comma. The argument count is not
  // matched, so only file, form and member are compared.
  const QRegularExpression call(QStringLiteral("FormCalls::Call\\(\\s*QStringLiteral\\(\"(\\w+)\"\\),\\s*\"(\\w+)\""));
  QSet<QString> found;
  for (QDirIterator it(program, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
    const QString path = it.next();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString text = QString::fromUtf8(f.readAll());
    for (auto m = call.globalMatch(text); m.hasNext();) {
      const auto hit = m.next();
      // The key is the path below the source folder, a space, then form.member, e.g.
      // "customers/kundeform.cpp skund.Display".
      found << path.mid(program.size()) + u' ' + hit.captured(1) + u'.' + hit.captured(2);
    }
  }
  // Sets fold repeated calls in one file to one key, on both sides.
  QSet<QString> listed;
  for (const StringCall& c : kStringCalls)
    listed << QStringLiteral("%1 %2.%3")
                  .arg(QString::fromLatin1(c.file), QString::fromLatin1(c.form), QString::fromLatin1(c.member));
  // Sorted lists are compared so that a difference prints as a readable list.
  QStringList inSources(found.begin(), found.end());
  QStringList inList(listed.begin(), listed.end());
  inSources.sort();
  inList.sort();
  EXPECT_EQ(inSources, inList);
}

// A window on the list that nothing names any more is taken off it.
TEST_F(WindowContractTest, EveryWindowNotBuiltYetIsNamedSomewhere) {
  QSet<QString> named;
  // Names are lowercased on both sides, matching the case-insensitive list lookup in
  // CheckNamedCalls; the kStringCalls table is not consulted here.
  for (const auto& calls : {menuCalls(), jumpCalls(), defaultFaceCalls()})
    for (const NamedCall& c : calls) named << c.form.toLower();
  for (const QString& name : notBuiltYet()) EXPECT_TRUE(named.contains(name.toLower())) << name.toStdString();
}

// The check reports each kind of wrong name: shown once on calls made wrong on purpose.
TEST_F(WindowContractTest, TheCheckReportsAWrongName) {
  // The name is on the not-built-yet list, so registering a plain QWidget under it produces the
  // "built now" line.
  FormRegistry::Registration stray(QStringLiteral("RapMan"), [] { return new QWidget; });
  const QStringList problems = CheckNamedCalls(
      {
          {QStringLiteral("menu typo"), QStringLiteral("kundefrom"), {}, 0},
          {QStringLiteral("wrong member"), QStringLiteral("skund"), QStringLiteral("Dispaly"), 1},
          {QStringLiteral("wrong count"), QStringLiteral("skund"), QStringLiteral("Display"), 2},
          {QStringLiteral("not offered"), QStringLiteral("skund"), QStringLiteral("DisplayAddNew"), -1},
          {QStringLiteral("built now"), QStringLiteral("RapMan"), QStringLiteral("Display"), 1},
          {QStringLiteral("right"), QStringLiteral("skund"), QStringLiteral("Display"), 1},
      },
      notBuiltYet());
  // Lines appear in the order the calls were given, and the correct call adds none. The protocol
  // call on skund fails as "is no record form" before any protocol name is looked up.
  EXPECT_EQ(problems,
            (QStringList{
                QStringLiteral("menu typo: kundefrom is neither registered nor on the list of windows not built yet"),
                QStringLiteral("wrong member: skund has no member Dispaly with 1 argument(s)"),
                QStringLiteral("wrong count: skund has no member Display with 2 argument(s)"),
                QStringLiteral("not offered: skund is no record form"),
                QStringLiteral("built now: RapMan is registered: take it off the list of windows not built yet"),
            }));
}

}  // namespace
