// Opening addresses and documents through the desktop's opener, help pages,
// the developer-user test, the report selection row, the user's folder, text
// helpers and desktop shortcuts.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "NvtLib.h"
#include "Opener.h"
#include "SessionFixture.h"
#include "SessionState.h"
#include "TARGET.h"
#include "TestSupport.h"
#include "Translator.h"
#include "modShellLink.h"
#include "modWinApi.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>

#include <map>

using Desktop::MsgResult;

namespace {

// Each test installs a RecordingOpener for its whole run, so every address the code hands to the
// desktop is collected in fake.opened. TearDown drops the opener first, then unbinds the global
// context.
class ShellHelpersTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    opener = std::make_unique<Desktop::ScopedOpener>(fake);
  }
  void TearDown() override {
    opener.reset();
    NvtLib::globalContext().Bind(nullptr, 0);
    SessionFixture::TearDown();
  }
  // Makes the folder part, up to the last '/', then writes the content. The result of open is not
  // checked.
  QString makeFile(const QString& path, const QByteArray& content = "x") {
    QDir().mkpath(path.left(path.lastIndexOf(u'/')));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(content);
    return path;
  }
  Jet::Database& db() { return *DatabaseContext::instance().Database(); }

  Desktop::RecordingOpener fake;
  std::unique_ptr<Desktop::ScopedOpener> opener;
};

TEST_F(ShellHelpersTest, OpensTheAddressesOfThePartsExamples) {
  TARGET::OpenUrl(QStringLiteral("Http://www.example.dk/Firma"));
  TARGET::OpenUrl(QStringLiteral("www.example.dk"));
  TARGET::OpenUrl(QStringLiteral("https://secure.example.dk/s?q=a%20b"));  // a scheme is kept as it is
  TARGET::OpenUrl(QString());                                              // nothing
  // The body is URL-encoded: CR LF becomes %0D%0A. When both are given, the subject comes before
  // the body in the query.
  TARGET::OpenMailTo(QStringLiteral("kq@example.dk"), nullptr, QString(), QStringLiteral("Hej\r\nmed dig"));
  TARGET::OpenMailTo(QStringLiteral("kq@example.dk"), nullptr, QStringLiteral("Tilbud & pris?"),
                     QStringLiteral("Se #12"));
  // An address that already starts with "MAILTO:" is opened as it is, without a second prefix.
  TARGET::OpenMailTo(QStringLiteral("MAILTO:kq@example.dk"));
  // An empty address opens nothing, even with a subject and a body.
  TARGET::OpenMailTo(QString(), nullptr, QStringLiteral("x"), QStringLiteral("y"));  // nothing
  EXPECT_EQ(fake.opened, (QStringList{
                             "Http://www.example.dk/Firma",
                             "http://www.example.dk",
                             "https://secure.example.dk/s?q=a%20b",
                             "mailto:kq@example.dk?body=Hej%0D%0Amed%20dig",
                             "mailto:kq@example.dk?subject=Tilbud%20%26%20pris%3F&body=Se%20%2312",
                             "MAILTO:kq@example.dk",
                         }));
}

TEST_F(ShellHelpersTest, UrlEncodeEncodesControlsBlanksAndTheSeparators) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"\r\n", "%0D%0A"}, {"?", "%3F"},  {" ", "%20"},         {"%", "%25"},           {"&", "%26"},
      {"#", "%23"},       {"\t", "%09"}, {"æøå é", "æøå%20é"}, {"a=b/c:d", "a=b/c:d"}, {"", ""},
  };
  // Control characters, blanks, '?', '%', '&' and '#' become upper-case %XX. Non-ASCII letters and
  // '=', '/', ':' are left as they are. An empty text stays empty.
  for (const auto& c : cases)
    EXPECT_EQ(TARGET::UrlEncode(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
}

TEST_F(ShellHelpersTest, OnlyDocumentsAndWebAndMailAddressesAreOpened) {
  const QString pdf = makeFile(documentPath + QStringLiteral("KQ/Tilbud 12.pdf"), "%PDF-1.4");
  const QString script = makeFile(documentPath + QStringLiteral("KQ/run.sh"), "#!/bin/sh\n");
  const QString entry = makeFile(documentPath + QStringLiteral("KQ/x.desktop"), "[Desktop Entry]\n");
  // Each refused target is named after "Kunne ikke åbne/vise". For the ftp case the text is the
  // address, two blanks and the parameter.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Kunne ikke åbne/vise ") + script)
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Kunne ikke åbne/vise ") + entry)
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Kunne ikke åbne/vise ftp://example.dk/a  /x"))
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Kunne ikke åbne/vise http://javascript:alert(1)"));
  EXPECT_EQ(TARGET::ShellOpen(pdf), TARGET::ShellOk);
  // A shell script and a .desktop entry are refused with ShellAccessDenied, even though both files
  // exist.
  EXPECT_EQ(TARGET::ShellOpen(script), TARGET::ShellAccessDenied);
  EXPECT_EQ(TARGET::ShellOpen(entry), TARGET::ShellAccessDenied);
  // An ftp address is refused; only web and mail schemes get through.
  EXPECT_EQ(TARGET::ShellOpen(QStringLiteral("ftp://example.dk/a"), nullptr, QStringLiteral("/x")),
            TARGET::ShellAccessDenied);
  TARGET::OpenUrl(QStringLiteral("javascript:alert(1)"));  // no "//": taken for a host name, and no valid address
  // Of all these targets, only the PDF reaches the opener.
  EXPECT_EQ(fake.opened, (QStringList{QStringLiteral("file:") + pdf}));
  // Every message in this test offers only an Ok button.
  for (const auto& q : dialogs.asked()) EXPECT_EQ(q.buttons, Desktop::MsgButtons::Ok);
}

TEST_F(ShellHelpersTest, ReportsFilesThatAreMissingOrHaveNoProgram) {
  const QString missing = documentPath + QStringLiteral("KQ/nowhere.doc");
  const QString doc = makeFile(documentPath + QStringLiteral("KQ/brev.doc"));
  dialogs.expectMessageBox(MsgResult::Ok, missing + QStringLiteral(" eksisterer ikke og kan derfor ikke vises."))
      .expectMessageBox(MsgResult::Ok, doc + QStringLiteral("'s type er ikke registreret"));
  // An empty path is ignored: no message and nothing opened.
  TARGET::OpenExistingFile(QString());  // nothing
  TARGET::OpenExistingFile(missing);
  // Setting result to false makes the opener report failure. The file still shows in opened, since
  // the attempt was made, and the "type not registered" message follows.
  fake.result = false;
  TARGET::OpenExistingFile(doc);
  EXPECT_EQ(fake.opened, (QStringList{QStringLiteral("file:") + doc}));
}

TEST_F(ShellHelpersTest, HelpOpensThePageOfTheContextElseTheIndex) {
  const QString page = makeFile(dataPath + QStringLiteral("help/36.html"), "<html></html>");
  const QString contents = makeFile(dataPath + QStringLiteral("help/index.html"), "<html></html>");
  TARGET::ShowHelpContext(36);
  TARGET::ShowHelpContents();
  // Topic 7000 has no page, so the index opens in its place.
  TARGET::ShowHelpContext(7000);  // no page of its own
  EXPECT_EQ(fake.opened, (QStringList{QStringLiteral("file:") + page, QStringLiteral("file:") + contents,
                                      QStringLiteral("file:") + contents}));
  // Without the index either, the missing index is named.
  QFile::remove(contents);
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("help/index.html"));
  TARGET::ShowHelpContext(7000);
  EXPECT_EQ(fake.opened.size(), 3);
}

// A help page that is missing, or that no program shows, is named as it lies in
// the data folder; the message does not spell out the data folder's whole path.
TEST_F(ShellHelpersTest, AHelpPageThatCannotBeOpenedIsNamedWithoutTheDataFolder) {
  const QString help = dataPath + QStringLiteral("help/");
  makeFile(help + QStringLiteral("da/36.html"), "<html></html>");
  struct Case {
    const char* name;
    bool opens;
    int topic;  // 0: the contents
    const char* message;
  } const cases[] = {
      {"no index at all", true, 0, "Hjælpesiden help/index.html findes ikke og kan derfor ikke vises."},
      {"a topic without a page and no index", true, 7000,
       "Hjælpesiden help/index.html findes ikke og kan derfor ikke vises."},
      {"a page that no program opens", false, 36, "Hjælpesiden help/da/36.html kunne ikke åbnes."},
  };
  // Language 2 gives the Danish messages checked below. The previous language is restored after
  // the loop for later tests.
  const int before = NvtLib::translator().LanguageID();
  NvtLib::translator().SetLanguageID(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorded questions are cleared for each case, so asked()[0] is this case's message.
    dialogs.clear();
    fake.result = c.opens;
    // The expectation gives no text; the exact text is checked afterwards through asked().
    dialogs.expectMessageBox(MsgResult::Ok, QString());
    // Topic 0 in the table stands for the contents, which go through ShowHelpContents instead.
    if (c.topic)
      TARGET::ShowHelpContext(c.topic);
    else
      TARGET::ShowHelpContents();
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(dialogs.asked()[0].buttons, Desktop::MsgButtons::Ok);
  }
  NvtLib::translator().SetLanguageID(before);
}

// Each page in the program's language, else in English; a topic without a page
// of its own opens the index, also in the program's language where there is one.
TEST_F(ShellHelpersTest, HelpPagesFollowTheProgramLanguage) {
  const QString help = dataPath + QStringLiteral("help/");
  for (const char* name : {"1.html", "index.html", "da/1.html", "da/index.html", "sv/index.html", "de/1.html"})
    makeFile(help + QLatin1String(name), "<html></html>");
  struct Case {
    const char* name;
    int language;
    int topic;  // 0: the contents
    const char* opened;
  } const cases[] = {
      {"Danish page", 2, 1, "da/1.html"},
      {"Danish contents", 2, 0, "da/index.html"},
      {"Swedish topic without a Swedish page: the English page", 3, 1, "1.html"},
      {"Swedish topic without any page: the Swedish index", 3, 7000, "sv/index.html"},
      {"German page", 4, 1, "de/1.html"},
      {"German topic without any page and no German index: the English index", 4, 7000, "index.html"},
      {"German contents without a German index", 4, 0, "index.html"},
      {"English", 1, 1, "1.html"},
      {"the developer mode reads English", -1, 1, "1.html"},
  };
  const int before = NvtLib::translator().LanguageID();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // opened is cleared per case, so each case must open exactly one page.
    fake.opened.clear();
    NvtLib::translator().SetLanguageID(c.language);
    if (c.topic)
      TARGET::ShowHelpContext(c.topic);
    else
      TARGET::ShowHelpContents();
    EXPECT_EQ(fake.opened, QStringList{QStringLiteral("file:") + help + QLatin1String(c.opened)});
  }
  NvtLib::translator().SetLanguageID(before);
  // No case may fall so far that a message is shown.
  EXPECT_TRUE(dialogs.asked().empty());
}

// The help pages the program comes with: in English in data/help and the same
// pages in Danish, Swedish and German in data/help/da, sv and de. Each index lists
// a page for each window, every link leads to a page of its own language that is
// there, the logon's help topic has its page, and each page says its language.
TEST(HelpPages, TheIndexLeadsToAPagePerWindowInEveryLanguage) {
  const QDir english(TestSupport::sourcePath(QStringLiteral("data/help")));
  ASSERT_TRUE(english.exists(QStringLiteral("index.html")));
  const QStringList englishPages = english.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
  const QRegularExpression link(QStringLiteral("href=\"([^\"]+)\""));
  // English pages sit in data/help itself; the three others sit in a sub-folder named by their
  // code.
  for (const char* code : {"en", "da", "sv", "de"}) {
    SCOPED_TRACE(code);
    const bool isEnglish = qstrcmp(code, "en") == 0;
    const QDir help(isEnglish ? english.path() : english.filePath(QLatin1String(code)));
    ASSERT_TRUE(help.exists(QStringLiteral("index.html")));
    ASSERT_TRUE(help.exists(QStringLiteral("1.html"))) << "the logon window's help topic";
    // Every language folder must hold the same sorted list of page names as the English one.
    EXPECT_EQ(help.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name), englishPages)
        << "the same pages as in English";
    QFile index(help.filePath(QStringLiteral("index.html")));
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    QStringList linked;
    // Collects every href target of the index, so that both the required pages and each page's
    // presence in the index can be checked.
    for (const auto& m : link.globalMatch(QString::fromUtf8(index.readAll()))) linked << m.captured(1);
    for (const char* page : {"1.html", "Settings.html", "MDIForm1.html", "upstart.html", "NewP.html", "frmConfig.html",
                             "frmCancel.html", "dropdowns.html"})
      EXPECT_TRUE(linked.contains(QString::fromLatin1(page))) << page;
    for (const QString& name : help.entryList({QStringLiteral("*.html")}, QDir::Files)) {
      QFile f(help.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      const QString html = QString::fromUtf8(f.readAll());
      // Every page, the index included, must declare its folder's language and carry a heading.
      EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"%1\">").arg(QLatin1String(code)))) << name.toStdString();
      EXPECT_TRUE(html.contains(QStringLiteral("<h1>"))) << name.toStdString();
      if (name != QLatin1String("index.html")) {
        EXPECT_TRUE(linked.contains(name)) << name.toStdString() << " is not in the index";
      }
      // Each link of each page is checked for existence relative to the same language folder.
      for (const auto& m : link.globalMatch(html))
        EXPECT_TRUE(help.exists(m.captured(1))) << name.toStdString() << " links to " << m.captured(1).toStdString();
    }
  }
}

// Every help topic a window opens has its page in all four languages, so no Help
// button of the program falls back to the index. The topics are read from the
// windows' sources: the numbers handed to ShowHelpContext, a window's help context
// constant and a list window's help id (the code lists' own ids are checked with
// the lists).
TEST(HelpPages, EveryTopicAWindowOpensHasItsPageInEveryLanguage) {
  // call takes the whole argument text up to ';', and number then lifts every number in it as a
  // topic. named catches kHelpContext constants and setHelpId calls.
  const QRegularExpression call(QStringLiteral("ShowHelpContext\\(([^;]*)\\);"));
  const QRegularExpression named(QStringLiteral("(?:kHelpContext = |setHelpId\\()(\\d+)"));
  const QRegularExpression number(QStringLiteral("\\b(\\d+)\\b"));
  const QString sources = TestSupport::sourcePath(QStringLiteral("Src/Exe/Tavmir"));
  QDirIterator files(sources, {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
  std::map<int, QString> topics;  // topic: the source that names it
  while (files.hasNext()) {
    const QString path = files.next();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString code = QString::fromUtf8(f.readAll());
    // The source path is cut to its part below Src/Exe/Tavmir, skipping the separator, for shorter
    // failure messages.
    const QString file = path.mid(sources.size() + 1);
    for (const auto& m : call.globalMatch(code))
      for (const auto& n : number.globalMatch(m.captured(1))) topics.emplace(n.captured(1).toInt(), file);
    // emplace keeps the first source found for a topic; later sources naming it are not recorded.
    for (const auto& m : named.globalMatch(code)) topics.emplace(m.captured(1).toInt(), file);
  }
  // Topic 0 is dropped because a list window with id 0 has no help.
  topics.erase(0);  // a list window without help
  // These topics must still be found. If the sources change so the patterns miss calls, this check
  // fails instead of the page check quietly passing.
  for (int known : {1, 17, 24, 36, 50, 87, 105, 114, 195, 264, 271, 273, 316})
    EXPECT_TRUE(topics.count(known)) << "topic " << known << " is no longer found in the sources";
  const QDir help(TestSupport::sourcePath(QStringLiteral("data/help")));
  for (const auto& [topic, file] : topics)
    for (const char* folder : {"", "da/", "sv/", "de/"}) {
      // The first arg fills the folder and the second the topic, so folder "da/" with topic 36
      // gives "da/36.html".
      const QString page = QStringLiteral("%1%2.html").arg(QLatin1String(folder)).arg(topic);
      EXPECT_TRUE(help.exists(page)) << file.toStdString() << " opens help topic " << topic << ": no "
                                     << page.toStdString();
    }
}

// The main window's caption names the place and, once someone is logged on, the user.
TEST(MainWindowTitle, ThePlaceAndTheLoggedOnUser) {
  struct Case {
    const char* place;
    int userNo;
    const char* name;
    const char* title;
  } cases[] = {
      {"TheTavmir on Server", 7, "Hans  ", "TheTavmir on Server [ Hans ] "},
      {"Test - ", 1, "Kim Quist", "Test - [ Kim Quist ] "},
      {"TheTavmir Logon", 0, "", "TheTavmir Logon"},
      {"Test - ", 0, "Hans", "Test - "},  // the name left from a logon being replaced
  };
  for (const Case& c : cases) {
    SessionState s;
    s.PlaceCaption = QString::fromUtf8(c.place);
    s.CurrentUserNo = c.userNo;
    s.CurrentUserName = QString::fromUtf8(c.name);
    EXPECT_EQ(MainWindowTitle(s), QString::fromUtf8(c.title)) << c.place << c.userNo;
  }
}

TEST_F(ShellHelpersTest, DeveloperUserNeedsTheIdAndTheFlag) {
  // Without a bound context there is no current user to check.
  EXPECT_FALSE(TARGET::IsDeveloperUser(QStringLiteral("KQ")));  // nothing bound
  NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
  EXPECT_FALSE(TARGET::IsDeveloperUser(QStringLiteral("KQ")));  // flag off
  db().Execute(QStringLiteral("UPDATE [user] SET User_Dev = True WHERE User_ID = 'KQ'"));
  NvtLib::globalContext().CurrentUser().Refresh();
  // The id matches in lower case too, once the flag is set and the bound user is refreshed.
  EXPECT_TRUE(TARGET::IsDeveloperUser(QStringLiteral("kq")));
  EXPECT_FALSE(TARGET::IsDeveloperUser(QStringLiteral("HJ")));
  EXPECT_FALSE(TARGET::IsDeveloperUser(QString()));  // no developer user configured
}

TEST_F(ShellHelpersTest, ReportSelectionWritesTheOneSystemRow) {
  NvtLib::globalContext().Bind(DatabaseContext::instance().Database(), Session().CurrentUserNo);
  // The table is emptied first, so the row counts below show what SetReportSelection writes.
  db().Execute(QStringLiteral("DELETE * FROM [system]"));
  // A null group is written as "0".
  TARGET::SetReportSelection(Vb::Variant::null(), QDate(2026, 1, 1), QDate(2026, 12, 31));
  auto rows = db().Select(QStringLiteral("SELECT system_gruppe, system_tekst, system_start FROM [system]"));
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0].toString(), QStringLiteral("0"));
  EXPECT_EQ(rows.rows[0][1].toString(), QStringLiteral("GOBNAK's gruppe"));
  EXPECT_EQ(rows.rows[0][2].toDate(), QDate(2026, 1, 1));

  TARGET::SetReportSelection(Vb::Variant(Session().CurrentUserNo), QDate(2026, 2, 1), QDate(2026, 2, 28));
  rows = db().Select(QStringLiteral("SELECT system_gruppe, system_tekst FROM [system]"));
  // The second call still leaves one row, so it replaces the row rather than adding one, and the
  // group now holds the user number.
  ASSERT_EQ(rows.rows.size(), 1u);
  EXPECT_EQ(rows.rows[0][0].toString(), QString::number(Session().CurrentUserNo));
  EXPECT_EQ(rows.rows[0][1].toString(), QStringLiteral("For GOBNAK"));
}

TEST_F(ShellHelpersTest, UserFolderGetsTheMergeDatabase) {
  // Creating the user folder also places flet.mdb in it.
  EXPECT_TRUE(TARGET::CreateUserDirectory(QStringLiteral("HJ")));
  EXPECT_TRUE(QFile::exists(documentPath + QStringLiteral("HJ/flet.mdb")));
  EXPECT_TRUE(TARGET::CreateUserDirectory(QStringLiteral("HJ")));  // again: nothing to do
  // A user id leading out of the documents folder is refused, and no folder is made beside the
  // data.
  EXPECT_FALSE(TARGET::CreateUserDirectory(QStringLiteral("../HJ")));
  EXPECT_FALSE(QDir(dataPath + QStringLiteral("HJ")).exists());
  // The call's name is written to the session user's log file in the data folder.
  EXPECT_TRUE(readFile(dataPath + QStringLiteral("KQ.log")).contains("CreateUserDirectory"));
}

TEST(TextHelpers, DigitsProperCaseAndNul) {
  // Only the digits survive; the '+', blanks, dashes, brackets and letter are dropped.
  EXPECT_EQ(TARGET::DigitsOnly(QStringLiteral("+45 12-34 (56) 78x")), QStringLiteral("4512345678"));
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"hANS  jENSEN", "Hans  jensen"},
      {"hans jensen", "Hans Jensen"},
      {"  per ", "Per"},
      {"", ""},
      {"a b c", "A B C"},
      {"ÆBLE ø", "Æble Ø"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TARGET::ProperCase(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected)) << c.text;
  // Everything from the first NUL character on is dropped.
  EXPECT_EQ(TARGET::TextBeforeNul(QStringLiteral("abc") + QChar(0) + QStringLiteral("junk")), QStringLiteral("abc"));
}

TEST(Shortcut, IsADesktopEntryWithQuotedArguments) {
  auto dir = TestSupport::scratchDir();
  // A shortcut with no program to run is not written.
  EXPECT_FALSE(modShellLink::CreateShortcut(dir->path() + QStringLiteral("/x.lnk"), QString()));
  const QString link = dir->path() + QStringLiteral("/Tavmir Kunde.lnk");
  ASSERT_TRUE(modShellLink::CreateShortcut(link, QStringLiteral("/opt/tavmir/Tavmir"), QStringLiteral("/opt/tavmir/"),
                                           QStringLiteral("\"/S:/srv/data 1/\" /B:/srv/dok/ \"/O:Kunde $1 100%\""),
                                           QStringLiteral("/opt/tavmir/tavmir.png")));
  // The ".lnk" name is written as a ".desktop" file, and the owner may execute it.
  const QString file = dir->path() + QStringLiteral("/Tavmir Kunde.desktop");
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_TRUE(QFile::permissions(file) & QFile::ExeOwner);
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
  EXPECT_EQ(lines.value(0), QStringLiteral("[Desktop Entry]"));
  EXPECT_TRUE(lines.contains(QStringLiteral("Type=Application")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Name=Tavmir Kunde")));
  // The program and each argument are put in double quotes. A quoted group in the argument text
  // stays one argument. A '$' is written as "\\$" and a '%' is doubled.
  EXPECT_TRUE(lines.contains(
      QStringLiteral("Exec=\"/opt/tavmir/Tavmir\" \"/S:/srv/data 1/\" \"/B:/srv/dok/\" \"/O:Kunde \\\\$1 100%%\"")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Path=/opt/tavmir/")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Icon=/opt/tavmir/tavmir.png")));
  // Inside the quotes, '"', '`' and '\' are each preceded by two backslashes.
  EXPECT_EQ(modShellLink::ExecArgument(QStringLiteral("a\"b`c\\d")), QStringLiteral("\"a\\\\\"b\\\\`c\\\\\\\\d\""));
}

TEST(LocaleProbe, RegionalValuesOfTheUsersLocale) {
  const QLocale saved;
  // The expected values below hold for an English (United States) default locale, which is
  // restored at the end.
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  EXPECT_EQ(modWinApi::GetUserLocaleInfo(modWinApi::LOCALE_STIME), QStringLiteral(":"));
  EXPECT_EQ(modWinApi::GetUserLocaleInfo(modWinApi::LOCALE_IDEFAULTLANGUAGE), QStringLiteral("0409"));
  EXPECT_EQ(modWinApi::GetUserLocaleInfo(modWinApi::LOCALE_ITIME), QStringLiteral("0"));
  // The short date format comes from the current default locale; an unknown section falls back to
  // the given default.
  EXPECT_EQ(modWinApi::GetWinIniString(QStringLiteral("intl"), QStringLiteral("sShortDate"), QStringLiteral("?")),
            QLocale().dateFormat(QLocale::ShortFormat));
  EXPECT_EQ(modWinApi::GetWinIniString(QStringLiteral("windows"), QStringLiteral("device"), QStringLiteral("none")),
            QStringLiteral("none"));
  // 1030 is hexadecimal 0406, which is the language value returned.
  EXPECT_EQ(modWinApi::GetLocaleValue(1030, modWinApi::LOCALE_IDEFAULTLANGUAGE), QStringLiteral("0406"));
  EXPECT_EQ(modWinApi::GetLocaleValue(1030, modWinApi::LOCALE_ITIME), QStringLiteral("1"));
  QLocale::setDefault(saved);
}

}  // namespace
