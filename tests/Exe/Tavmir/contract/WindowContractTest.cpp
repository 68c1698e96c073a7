// The window names that stay text: the main window's menu table, the jump kinds and
// the calls of the default faces of the areas not built yet. Each names a registered
// window with the member called and its number of arguments, or a window on the one
// list of windows not built yet; and the check itself is shown to report a wrong
// name. No source calls a window's member by its name as text.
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

// The calls of a member by its name as text that stay: the file and the member. None
// calls a window: a window calls another of its area by its class (FormCalls::Show),
// and one it may not include through the area's face or a change notice.
struct MemberByName {
  const char* file;
  const char* member;
  const char* why;
};
constexpr MemberByName kMembersByName[] = {
    {"core/forms/modCommonTypes.cpp", "closeEditor", "a protected slot of Qt's item views, no window"},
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
    const char* window = MainMenu::WindowOf(a);
    if (!window) continue;
    NamedCall c{QStringLiteral("menu ") + QString::fromLatin1(e.name), QString::fromLatin1(window), {}, 0};
    switch (a.does) {
      case Does::Call:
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
  for (int SS = 1; SS <= 18; ++SS)
    for (int JR = 1; JR <= 3; ++JR) {
      const QString window = JumpBlock::WindowFor(JR, SS);
      if (window.isEmpty()) continue;
      const QString where = QStringLiteral("jump %1,%2").arg(JR).arg(SS);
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
  AreaCalls::Observe([&](const QString& form, const QString& member, int args) {
    calls.push_back({QStringLiteral("default face"), form, member, args});
    return false;
  });
  const Vb::Variant none = Vb::Variant::null();
  ActivitiesFace activities;
  activities.AddNew({.type = 1});
  activities.AddNew({.customer = CustomerNo(1), .attachTo = OfferNo(1)});
  activities.DisplayActivity(ActivityId(1), true, false);
  activities.DisplayActivitySet(nullptr, false);
  activities.DisplayHistorySet(nullptr);
  activities.ShowToday(UserNo(1), false);
  activities.NewCase(CustomerNo(), {}, {});
  activities.DisplayCase(CaseNo(1), {}, {});
  activities.CaseJournal();
  activities.Dial(QStringLiteral("1"));
  activities.ShowActivityHistory(ActivityId(1));
  DocumentsFace documents;
  documents.AddNew({.customer = CustomerNo(1), .user = UserNo(1)});
  documents.OpenDocument({});
  documents.DeleteSelectedDocuments(nullptr, nullptr, {});
  SalesFace sales;
  sales.DisplayOffer(OfferNo(1));
  sales.DisplayOfferSet(nullptr);
  sales.NewOffer(CustomerNo(1));
  sales.OfferJournal();
  sales.OfferSearch();
  sales.DisplayProject(CustomerNo(1), 1, true);
  sales.NewProject(CustomerNo(1));
  CampaignsFace campaigns;
  campaigns.AddParticipant(CampaignNo(), CustomerNo(1), ContactNo());
  campaigns.AddParticipantsFromSet({});
  campaigns.DisplayResponse({CustomerNo(1), ContactNo(1), CampaignNo(1), ElementNo(1)});
  campaigns.OpenCriteriaSelection();
  campaigns.NewElement(CampaignNo(1), nullptr);
  campaigns.ShowElement(nullptr);
  campaigns.BrowseResponses(CampaignNo(1), ElementNo(1), none);
  ReportsFace reports;
  reports.DisplayStandardReport(1, {});
  reports.DisplayMerge({}, {}, {}, false);
  reports.OpenSpoolReport(1, {}, {}, {});
  reports.CreateReportToDo({});
  reports.CustomerReportPreview(CustomerNo(1));
  reports.HistoryReportPreview(CustomerNo(1), {}, {});
  reports.CloseReportOutput();
  reports.CloseReportViewer();
  IntegrationFace integration;
  integration.CreateMail({.customer = CustomerNo(1), .user = UserNo(1)});
  CustomersFace customers;
  customers.ShowCustomerCard(CustomerNo(1));
  customers.ShowContact(ContactNo(1));
  customers.EditOfferPartners(nullptr, OfferNo(1), true);
  customers.EditOfferPartners(nullptr, OfferNo(1), false);
  AdminFace admin;
  admin.ShowCodeList(1);
  admin.ShowCodeList2(1);
  admin.ShowCurrencies();
  AreaCalls::Observe(nullptr);
  return calls;
}

// Answers every question with OK: the windows the check loads speak to an empty database.
class AnswerAll : public Desktop::DialogService {
 public:
  Desktop::MsgResult messageBox(const Desktop::MessageBoxRequest&) override { return Desktop::MsgResult::Ok; }
  QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
  QString getExistingDirectory(QWidget*, const QString&, const QString&) override { return {}; }
  QString getOpenFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString getSaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  void beep() override {}
};

class WindowContractTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    answers_ = std::make_unique<Desktop::ScopedDialogs>(answerAll_);
    // The built-in administrator, a developer too, may load every window.
    Session().UserIsDev = true;
    RegisterAllWindows();
  }
  void TearDown() override {
    answers_.reset();
    MainWindowFixture::TearDown();
  }

 private:
  AnswerAll answerAll_;
  std::unique_ptr<Desktop::ScopedDialogs> answers_;
};

TEST_F(WindowContractTest, TheMenuTableNamesRegisteredWindowsOrOnesNotBuiltYet) {
  EXPECT_EQ(CheckNamedCalls(menuCalls(), notBuiltYet()), QStringList());
}

TEST_F(WindowContractTest, TheJumpKindsNameRegisteredWindowsOrOnesNotBuiltYet) {
  const std::vector<NamedCall> calls = jumpCalls();
  EXPECT_GE(calls.size(), 20u);
  EXPECT_EQ(CheckNamedCalls(calls, notBuiltYet()), QStringList());
}

TEST_F(WindowContractTest, TheDefaultFacesCallRegisteredWindowsOrOnesNotBuiltYet) {
  const std::vector<NamedCall> calls = defaultFaceCalls();
  EXPECT_GE(calls.size(), 36u) << "every entry is seen";
  EXPECT_EQ(CheckNamedCalls(calls, notBuiltYet()), QStringList());
}

// Every call of a member by a literal name in the program's sources: FormCalls::Call,
// FormCalls::Invoke and QMetaObject::invokeMethod, as "file member".
QStringList membersCalledByName() {
  const QString program = QStringLiteral(TAVMIR_SOURCE_DIR "/Src/Exe/Tavmir/");
  const QRegularExpression call(QStringLiteral(
      R"re((?:FormCalls::(?:Call|Invoke)|QMetaObject::invokeMethod)\s*\(\s*[^,;]*?,\s*(?:QStringLiteral\(\s*)?"(\w+)")re"));
  QStringList found;
  for (QDirIterator it(program, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QString path = it.next();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      found << path + QStringLiteral(" unreadable");
      continue;
    }
    const QString text = QString::fromUtf8(f.readAll());
    for (auto m = call.globalMatch(text); m.hasNext();) found << path.mid(program.size()) + u' ' + m.next().captured(1);
  }
  found.sort();
  return found;
}

TEST_F(WindowContractTest, NoSourceCallsAWindowsMemberByItsName) {
  QStringList allowed;
  for (const MemberByName& c : kMembersByName)
    allowed << QString::fromLatin1(c.file) + u' ' + QString::fromLatin1(c.member);
  EXPECT_EQ(membersCalledByName(), allowed);
}

// A window on the list that nothing names any more is taken off it.
TEST_F(WindowContractTest, EveryWindowNotBuiltYetIsNamedSomewhere) {
  QSet<QString> named;
  for (const auto& calls : {menuCalls(), jumpCalls(), defaultFaceCalls()})
    for (const NamedCall& c : calls) named << c.form.toLower();
  for (const QString& name : notBuiltYet()) EXPECT_TRUE(named.contains(name.toLower())) << name.toStdString();
}

// The check reports each kind of wrong name: shown once on calls made wrong on purpose.
TEST_F(WindowContractTest, TheCheckReportsAWrongName) {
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
