// The log and ResumeNext as a tool or the replication library has them: the
// core's console part alone, with no window of the program behind it, and with
// the surroundings a program installs.
#include "JetError.h"
#include "ProgramInfo.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TestSupport.h"
#include "Variant.h"
#include "modTavmirLog.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QObject>
#include <QVariant>

namespace {

// Each test logs as user KQ into a scratch data path, so the user log is "KQ.log" there.
// Surroundings and the suppressed error are reset on both sides so no test sees another's setting.
class ConsoleLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = TestSupport::scratchDir();
    Session() = SessionState{};
    Session().DataPath = dir_->path() + u'/';
    Session().CurrentUserId = QStringLiteral("KQ");
    modTavmirLog::Install({});
    modTavmirLog::ResetSuppressedError();
  }
  void TearDown() override {
    modTavmirLog::Install({});
    modTavmirLog::ResetSuppressedError();
    Session() = SessionState{};
  }

  // A missing log file reads as empty, so a test that expects no lines can compare with an empty
  // array.
  QByteArray userLog() const {
    QFile f(dir_->path() + QStringLiteral("/KQ.log"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  std::unique_ptr<QTemporaryDir> dir_;
};

// A small tree of objects as a form and its controls have it, without widgets.
struct Form {
  // top is declared first so it exists before form is created as its child. Each later member is
  // parented to the one before it, and top deletes them all.
  QObject top;
  QObject* form = new QObject(&top);
  QObject* frame = new QObject(form);
  QObject* control = new QObject(frame);
  Form() {
    top.setObjectName(QStringLiteral("MDIForm1"));
    form->setObjectName(QStringLiteral("kontaktk"));
    frame->setObjectName(QStringLiteral("Frame1"));
    control->setObjectName(QStringLiteral("Text1_2"));
    // The Index and DataField properties make the control appear as "Text1(2):kontakt_navn" in
    // descriptions.
    control->setProperty("Index", 2);
    control->setProperty("DataField", QStringLiteral("kontakt_navn"));
  }
};

// Without installed surroundings the stamp comes from the system clock. Taking the time before and
// after lets the check pass across a minute boundary. A developer is not asked anything, and the
// line is still written.
TEST_F(ConsoleLogTest, WithoutSurroundingsLinesTakeTheSystemsTimeAndTheDeveloperSeesNothing) {
  Session().UserIsDev = true;
  const QString before = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yy h:mm"));
  ResumeNext(QStringLiteral("Replica.Sync"), [] { throw Vb::Error::typeMismatch(); });
  const QString after = QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yy h:mm"));
  const QByteArray line = userLog();
  const QByteArray text = "\tReplica.Sync: \tErr #13 - Type mismatch\r\n";
  EXPECT_TRUE(line == before.toUtf8() + text || line == after.toUtf8() + text) << line.constData();
}

// Without an isForm test the control's top object, MDIForm1, is named as its form. Once isForm
// picks out "kontaktk", that object is named instead.
TEST_F(ConsoleLogTest, AControlsFormIsItsTopObjectUnlessTheProgramSaysOtherwise) {
  Form f;
  EXPECT_EQ(modTavmirLog::ControlDescription(f.control), QStringLiteral("MDIForm1.Text1(2):kontakt_navn"));

  modTavmirLog::Surroundings s;
  s.isForm = [&](const QObject* o) { return o == f.form; };
  modTavmirLog::Install(std::move(s));
  EXPECT_EQ(modTavmirLog::ControlDescription(f.control), QStringLiteral("kontaktk.Text1(2):kontakt_navn"));
}

TEST_F(ConsoleLogTest, TheInstalledSurroundingsStampTheLinesAndAskTheDeveloper) {
  Session().UserIsDev = true;
  struct Asked {
    QString text;
    QString title;
  };
  std::vector<Asked> asked;
  modTavmirLog::Surroundings s;
  // A fixed clock makes each line start with "02-01-27 14:35".
  s.now = [] { return QDateTime(QDate(2027, 1, 2), QTime(14, 35)); };
  s.askToSuppress = [&](const QString& text, const QString& title) {
    asked.push_back({text, title});
    return true;  // the same error is shown no more
  };
  modTavmirLog::Install(std::move(s));

  modTavmirLog::ReportError(QStringLiteral("a.b"), Vb::Error::typeMismatch());
  modTavmirLog::ReportError(QStringLiteral("c.d"), Vb::Error::typeMismatch());
  // Answering true suppresses the same error, so the second report from "c.d" asks nothing. Both
  // reports are still written to the user log.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].text, QStringLiteral("Problem in 'a.b': \r\nErr #13 - Type mismatch\r\n\r\n"
                                          "Supress further error messages if this problem is repeated?"));
  EXPECT_EQ(asked[0].title, ProgramInfo::Title() + QStringLiteral(" - DevUser"));
  EXPECT_EQ(userLog(), QByteArray("02-01-27 14:35\ta.b: \tErr #13 - Type mismatch\r\n"
                                  "02-01-27 14:35\tc.d: \tErr #13 - Type mismatch\r\n"));
}

TEST_F(ConsoleLogTest, ABoxThatFailsIsNotTriedAgainForTheSameError) {
  Session().UserIsDev = true;
  int tries = 0;
  modTavmirLog::Surroundings s;
  // A box that throws still counts as one try. The second report of the same error does not try
  // again, yet both lines reach the log.
  s.askToSuppress = [&](const QString&, const QString&) -> bool {
    ++tries;
    throw std::runtime_error("no screen");
  };
  modTavmirLog::Install(std::move(s));
  modTavmirLog::ReportError(QStringLiteral("a.b"));
  modTavmirLog::ReportError(QStringLiteral("a.b"));
  EXPECT_EQ(tries, 1);
  EXPECT_EQ(userLog().count("\r\n"), 2);
}

}  // namespace
