// The definition editor of a program button: opening on a button's row or a new
// one, OK and Cancel, the customer-number box that follows the kind of ExeFile,
// the browse button, and the administrators-only rule.
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "ProgButtonsFixture.h"
#include "SessionState.h"
#include "frmProgButtons.h"
#include "modStdDataCtl.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using Desktop::MsgResult;

namespace {

class ProgButtonsEditorTest : public ProgButtonsFixture {
 protected:
  // Returns the first column of the first row, or the text "<no row>" when the button has no row,
  // so a missing row differs from a null field.
  QVariant field(int number, const char* name) const {
    const auto t = DatabaseContext::instance().Database()->Select(
        QStringLiteral("SELECT %1 FROM ProgButtons WHERE ButtonNumber = %2")
            .arg(QString::fromLatin1(name))
            .arg(number));
    return t.rows.empty() ? QVariant(QStringLiteral("<no row>")) : t.rows.front().front();
  }
  // Replaces the box's text through key events rather than setText, so the editor's reactions to
  // typing run as they would for a user.
  static void type(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, text);
  }
};

TEST_F(ProgButtonsEditorTest, AButtonWithoutARowGetsANewOneThatCancelDrops) {
  define(1, QStringLiteral("/usr/bin/one"));
  // No row exists for button 3, so the editor opens on a new row with the number 3 filled in and
  // an empty ExeFile.
  QPointer<frmProgButtons> editor = frmProgButtons::Open(3);
  ASSERT_TRUE(editor);
  EXPECT_TRUE(editor->isVisible());
  EXPECT_EQ(child<QLineEdit>(editor, "txtButtonNumber")->text(), QStringLiteral("3"));
  EXPECT_TRUE(child<QLineEdit>(editor, "txtExeFile")->text().isEmpty());
  EXPECT_TRUE(editor->windowTitle().startsWith(QStringLiteral("Define Program Buttons")));
  type(child<QLineEdit>(editor, "txtExeFile"), QStringLiteral("/usr/bin/three"));
  QTest::mouseClick(child<QPushButton>(editor, "cmdCancel"), Qt::LeftButton);
  // Runs pending deferred deletions so a window closed by Cancel is gone, or at least hidden,
  // before the checks.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(editor && editor->isVisible());
  // Cancel drops the new row, so only button 1's row is left.
  EXPECT_EQ(rowCount(), 1);
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ProgButtonsEditorTest, OkStoresTheRowShownOrAdded) {
  define(1, QStringLiteral("/usr/bin/one"), QStringLiteral("-a"), QStringLiteral("One"));
  define(2, QStringLiteral("/usr/bin/two"), QStringLiteral("-b"), QStringLiteral("Two"));
  QPointer<frmProgButtons> editor = frmProgButtons::Open(2);
  ASSERT_TRUE(editor);
  EXPECT_EQ(child<QLineEdit>(editor, "txtExeFile")->text(), QStringLiteral("/usr/bin/two"));
  EXPECT_EQ(child<QLineEdit>(editor, "txtButtonCaption")->text(), QStringLiteral("Two"));
  type(child<QLineEdit>(editor, "txtCommandLine"), QStringLiteral("-c /autonumber"));
  child<QCheckBox>(editor, "chkButtonVisible")->setChecked(true);
  QTest::mouseClick(child<QPushButton>(editor, "cmdOK"), Qt::LeftButton);
  EXPECT_EQ(field(2, "CommandLine"), QVariant(QStringLiteral("-c /autonumber")));
  EXPECT_TRUE(field(2, "ButtonVisible").toBool());
  // Only the row shown is stored. Button 1 keeps its command line "-a".
  EXPECT_EQ(field(1, "CommandLine"), QVariant(QStringLiteral("-a")));

  // Opening number 9 adds a third row, and OK stores it with its ticked customer-number box.
  editor = frmProgButtons::Open(9);
  ASSERT_TRUE(editor);
  type(child<QLineEdit>(editor, "txtExeFile"), QStringLiteral("/usr/bin/nine"));
  child<QCheckBox>(editor, "chkCustomerNumber")->setChecked(true);
  QTest::mouseClick(child<QPushButton>(editor, "cmdOK"), Qt::LeftButton);
  EXPECT_EQ(rowCount(), 3);
  EXPECT_EQ(field(9, "ExeFile"), QVariant(QStringLiteral("/usr/bin/nine")));
  EXPECT_TRUE(field(9, "CustomerNumber").toBool());
  EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ProgButtonsEditorTest, CustomerNumberFollowsTheKindOfExeFile) {
  frmProgButtons* editor = frmProgButtons::Open(1);
  ASSERT_TRUE(editor);
  QCheckBox* box = child<QCheckBox>(editor, "chkCustomerNumber");
  struct Case {
    const char* exeFile;
    bool enabled;
  };
  // Only "activex:" and "access:" prefixes, in any case, disable and clear the customer-number
  // box. "AccessEx:", "DDE:" and a bare "ActiveX" leave it enabled and ticked.
  const Case cases[] = {
      {"/usr/bin/tool", true}, {"activex:Some.Plugin", false},
      {"AccessEx:Plan", true}, {"ACCESS:Report", false},
      {"DDE:x", true},         {"ActiveX", true},
  };
  for (const Case& c : cases) {
    // Each case first re-enables and ticks the box, so its state comes from the typed ExeFile
    // alone.
    box->setEnabled(true);
    box->setChecked(true);
    type(child<QLineEdit>(editor, "txtExeFile"), QString::fromUtf8(c.exeFile));
    EXPECT_EQ(box->isEnabled(), c.enabled) << c.exeFile;
    EXPECT_EQ(box->isChecked(), c.enabled) << c.exeFile;
  }
  // The row edited here is cancelled so it is not left open or stored.
  modStdDataCtl::Std_Data_Cancel(editor->dat());
}

TEST_F(ProgButtonsEditorTest, BrowseFillsTheChosenPathAndMovesOnToTheCommandLine) {
  frmProgButtons* editor = frmProgButtons::Open(4);
  ASSERT_TRUE(editor);
  editor->activateWindow();
  dialogs.expectOpenFile(QStringLiteral("/opt/tools/report tool"));
  QTest::mouseClick(child<QPushButton>(editor, "cmdBrowse"), Qt::LeftButton);
  EXPECT_EQ(child<QLineEdit>(editor, "txtExeFile")->text(), QStringLiteral("/opt/tools/report tool"));
  ASSERT_FALSE(dialogs.asked().empty());
  EXPECT_EQ(dialogs.asked().back().filter, QStringLiteral("All Files (*)"));
  dialogs.expectOpenFile(QString());
  // An empty answer from the file chooser leaves the earlier path unchanged.
  QTest::mouseClick(child<QPushButton>(editor, "cmdBrowse"), Qt::LeftButton);
  EXPECT_EQ(child<QLineEdit>(editor, "txtExeFile")->text(), QStringLiteral("/opt/tools/report tool"));
  modStdDataCtl::Std_Data_Cancel(editor->dat());
}

TEST_F(ProgButtonsEditorTest, OnlyAnAdministratorOpensIt) {
  Session().UserIsAdministrator = false;
  Session().UserIsBuiltinAdmin = false;
  // Two boxes are expected: the direct Open and the FormCalls route are each refused with the same
  // message.
  dialogs.expectMessageBox(MsgResult::Ok, QStringLiteral("Only an administrator may define program buttons"))
      .expectMessageBox(MsgResult::Ok, QStringLiteral("Only an administrator may define program buttons"));
  EXPECT_EQ(frmProgButtons::Open(3), nullptr);
  EXPECT_FALSE(FormCalls::Call(QStringLiteral("frmProgButtons"), "Display", {3}));
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmProgButtons")), nullptr);
  EXPECT_EQ(rowCount(), 0);
  // No window is loaded, no row is added, and every expected box was answered.
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(programLog().contains(QStringLiteral("frmProgButtons refused")));

  // UserIsBuiltinAdmin stays false here, so UserIsAdministrator alone is enough to open the
  // editor.
  Session().UserIsAdministrator = true;
  EXPECT_TRUE(FormCalls::Call(QStringLiteral("frmProgButtons"), "Display", {3}));
  auto* editor = qobject_cast<frmProgButtons*>(FormRegistry::Loaded(QStringLiteral("frmProgButtons")));
  ASSERT_TRUE(editor);
  EXPECT_EQ(child<QLineEdit>(editor, "txtButtonNumber")->text(), QStringLiteral("3"));
  modStdDataCtl::Std_Data_Cancel(editor->dat());
}

}  // namespace
