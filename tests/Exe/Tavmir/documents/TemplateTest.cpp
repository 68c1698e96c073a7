// The template registers: what a short name and a text must be, a new template's row
// and file, deleting a row with its file, and the window's list and edit states.
#include "ActivityFixture.h"
#include "DocumentsFace.h"
#include "Opener.h"
#include "RegisterDocuments.h"
#include "TemplateRules.h"
#include "TestSupport.h"
#include "frmTemplates.h"
#include "modFormUtil.h"
#include "modMailMerge.h"

#include <sqlite3.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>

namespace {

// One call to TemplateRules::Validate against the letter register. It holds the user's word
// processor, the short name and text typed, and the refusal and message fragment expected.
struct NameCase {
  const char* name;
  int wordProcessor;
  const char* shortName;
  const char* text;
  TemplateRules::Refusal refusal;
  const char* message;  // a part of the message shown; "" for none
};

// Each test starts with word processor 11 and the documents area registered. The teardown drops a
// delete trigger a test may have left and unregisters the forms, so windows are rebuilt in the
// next test.
class TemplateTest : public ActivityFixture {
 protected:
  void SetUp() override {
    ActivityFixture::SetUp();
    RegisterDocuments();
    Session().UserWordProcessor = 11;
  }
  void TearDown() override {
    sqlite3_exec(database().handle(), "DROP TRIGGER IF EXISTS refuse_delete", nullptr, nullptr, nullptr);
    Areas::InstallDocuments(nullptr);
    for (const char* name : {"TDOC", "frmDocument", "modMailMerge", "frmTemplates"})
      FormRegistry::Unregister(QString::fromLatin1(name));
    ActivityFixture::TearDown();
  }
  // Counts rows of a table. where defaults to 1=1 so that every row counts; both parts are pasted
  // into the SQL.
  static int count(const char* table, const QString& where = QStringLiteral("1=1")) {
    return value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(QLatin1String(table), where)).toInt();
  }
  static QString templateFile(const QString& name) { return modMailMerge::TemplateDirectory() + u'/' + name; }
  // Shows the register for a kind and returns the window loaded under that kind's number as its
  // key. Each kind gets its own window, so showing kind 2 does not reuse kind 0's.
  static frmTemplates* window(int kind) {
    Areas::Documents().ShowTemplates(kind);
    return qobject_cast<frmTemplates*>(FormRegistry::Loaded(QStringLiteral("frmTemplates"), QString::number(kind)));
  }
  static void type(frmTemplates* w, const QString& shortName, const QString& text) {
    child<QLineEdit>(w, "txtShortName")->setText(shortName);
    child<QLineEdit>(w, "txtText")->setText(text);
  }
  // Height of the outer window around the form, which the editing panel changes.
  static int outerHeight(frmTemplates* w) { return modFormUtil::OuterWindow(w)->height(); }

  // Records what the code asks to open instead of opening it. It is declared before the scope, so
  // it is built first and outlives the scope that installs it.
  Desktop::RecordingOpener opener;
  Desktop::ScopedOpener openerScope{opener};
};

// Validate refuses a name already in the register regardless of letter case, also for letters
// beyond ASCII such as Æ. It refuses an empty or all-blank name, a blank with word processor 6,
// more than eight characters with word processor 4, and anything that could act as a path: '..', a
// slash, a back slash, a leading dot, a colon or a control character. One dot inside is accepted.
// A blank text is refused.
TEST_F(TemplateTest, AShortNameAndTextAreCheckedBeforeARowIsSaved) {
  execute(QStringLiteral("INSERT INTO stddokumenter (stddoc_kortnavn, stddoc_tekst) VALUES ('BREV1', 'Brev')"));
  execute(QStringLiteral("INSERT INTO stddokumenter (stddoc_kortnavn, stddoc_tekst) VALUES ('æble', 'Frugt')"));
  using R = TemplateRules::Refusal;
  const NameCase cases[] = {
      {"a new name", 11, "BREV2", "Test", R::None, ""},
      {"another name's letters in another case", 11, "brev1", "Test", R::Duplicate, "Duplicate value"},
      {"a Danish letter in upper case", 11, "Æble", "Test", R::Duplicate, "Duplicate value"},
      {"no short name", 11, "", "Test", R::Name, "short name"},
      {"blanks alone", 11, "   ", "Test", R::Name, "short name"},
      {"a blank for Word Pro", 6, "a b", "Test", R::Name, "spaces"},
      {"a blank for another word processor", 11, "a b", "Test", R::None, ""},
      {"nine characters for Word 6", 4, "NINECHARS", "Test", R::Name, "8 characters"},
      {"eight characters for Word 6", 4, "EIGHTCHR", "Test", R::None, ""},
      {"climbing out", 11, "../x", "Test", R::Name, "cannot be a file name"},
      {"a folder", 11, "a/b", "Test", R::Name, "cannot be a file name"},
      {"a back slash", 11, "a\\b", "Test", R::Name, "cannot be a file name"},
      {"a hidden file", 11, ".x", "Test", R::Name, "cannot be a file name"},
      {"two dots inside", 11, "a..b", "Test", R::Name, "cannot be a file name"},
      {"a colon", 11, "a:b", "Test", R::Name, "cannot be a file name"},
      {"a control character", 11, "a\tb", "Test", R::Name, "cannot be a file name"},
      {"a dot inside", 11, "a.b", "Test", R::None, ""},
      {"a blank text", 11, "BREV3", "  ", R::Text, "enter a text"},
  };
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    Session().UserWordProcessor = static_cast<qint16>(c.wordProcessor);
    // A message is queued only for cases that name a fragment; for the others none is expected.
    if (*c.message) dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(c.message));
    EXPECT_EQ(TemplateRules::Validate(0, QVariant(), QString::fromUtf8(c.shortName), QString::fromUtf8(c.text)),
              c.refusal);
    EXPECT_EQ(dialogs.unanswered(), 0);
  }
  // The row being edited keeps its own name; the other registers do not count.
  const QVariant own = value(QStringLiteral("SELECT Stddoc_nummer FROM stddokumenter WHERE stddoc_kortnavn = 'BREV1'"));
  EXPECT_EQ(TemplateRules::Validate(0, own, QStringLiteral("BREV1"), QStringLiteral("Brev")), R::None);
  EXPECT_EQ(TemplateRules::Validate(2, QVariant(), QStringLiteral("brev1"), QStringLiteral("Tilbud")), R::None);
}

// For each kind, a new template adds one row to that kind's table with the name in its name
// column. It creates the name plus the kind's extension in the template folder, opens it through
// the opener with a 'file:' prefix, and leaves editing with the list on the row with the highest
// key.
TEST_F(TemplateTest, ANewTemplateIsOneRowAndItsFileInTheTemplateFolder) {
  const struct {
    int kind;
    const char* table;
    const char* extension;
  } kinds[] = {{0, "stddokumenter", ".SKA"}, {1, "flettedokumenter", ".FLT"}, {2, "Tilbudsskabeloner", ".TSK"}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    frmTemplates* w = window(k.kind);
    ASSERT_NE(w, nullptr);
    w->NewClick();
    type(w, QStringLiteral("BREV1"), QStringLiteral("Test"));
    w->OkClick();
    EXPECT_FALSE(w->Editing());
    EXPECT_EQ(count(k.table), 1);
    EXPECT_EQ(count(k.table, QStringLiteral("%1 = 'BREV1'").arg(QLatin1String(TemplateRules::Of(k.kind).nameColumn))),
              1);
    const QString file = templateFile(QStringLiteral("BREV1") + QLatin1String(k.extension));
    EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    EXPECT_EQ(opener.opened.last(), QStringLiteral("file:") + file);
    // The list stands on the new row.
    EXPECT_EQ(w->RecordID(),
              value(QStringLiteral("SELECT MAX(%1) FROM %2")
                        .arg(QLatin1String(TemplateRules::Of(k.kind).keyColumn), QLatin1String(k.table))));
  }
  // Each kind keeps a window of its own.
  EXPECT_EQ(FormRegistry::LoadedKeys(QStringLiteral("frmTemplates")).size(), 3);
}

// A name refused by the rules leaves the window editing. It stores no row, opens nothing, and
// creates no file, not even outside the template folder where '../x' would point.
TEST_F(TemplateTest, ARefusedRowStaysInEditingAndMakesNoFile) {
  frmTemplates* w = window(0);
  ASSERT_NE(w, nullptr);
  w->NewClick();
  type(w, QStringLiteral("../x"), QStringLiteral("Test"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("cannot be a file name"));
  w->OkClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_TRUE(w->Editing());
  EXPECT_EQ(count("stddokumenter"), 0);
  EXPECT_TRUE(opener.opened.isEmpty());
  EXPECT_FALSE(QFile::exists(modMailMerge::TemplateDirectory() + QStringLiteral("/../x.SKA")));
}

// Deleting asks first and names the template. The row is deleted before the file, so a refused
// delete keeps both and stays editing, while an allowed one removes both and leaves editing. A row
// whose file does not exist is still deleted.
TEST_F(TemplateTest, DeleteRemovesTheRowThenTheFile) {
  execute(QStringLiteral("INSERT INTO stddokumenter (stddoc_kortnavn, stddoc_tekst) VALUES ('BREV', 'Brev')"));
  const QString file = templateFile(QStringLiteral("BREV.SKA"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  frmTemplates* w = window(0);
  ASSERT_NE(w, nullptr);
  w->EditClick();
  ASSERT_TRUE(w->Editing());
  // No: nothing happens.
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("BREV"));
  w->DeleteClick();
  EXPECT_EQ(count("stddokumenter"), 1);
  EXPECT_TRUE(QFile::exists(file));
  // A database that refuses the delete keeps the row and therefore the file.
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER refuse_delete BEFORE DELETE ON stddokumenter BEGIN SELECT "
                         "RAISE(ABORT, 'locked'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("BREV"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("locked"));
  w->DeleteClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count("stddokumenter"), 1);
  EXPECT_TRUE(QFile::exists(file));
  EXPECT_TRUE(w->Editing());
  // With the trigger dropped and the schema change reported, the same delete goes through.
  sqlite3_exec(database().handle(), "DROP TRIGGER refuse_delete", nullptr, nullptr, nullptr);
  database().schemaChanged();
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("BREV"));
  w->DeleteClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count("stddokumenter"), 0);
  EXPECT_FALSE(QFile::exists(file));
  EXPECT_FALSE(w->Editing());
  // A row whose file is missing is deleted alone.
  execute(QStringLiteral("INSERT INTO stddokumenter (stddoc_kortnavn, stddoc_tekst) VALUES ('TOM', 'Uden fil')"));
  // Display(0) refreshes the window so the newly inserted row can be edited.
  w->Display(0);
  w->EditClick();
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("TOM"));
  w->DeleteClick();
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count("stddokumenter"), 0);
}

// The edit panel is hidden until editing, and showing it makes the outer window taller; leaving
// editing by OK or Undo restores the compact height. Editing an existing template locks its short
// name and the list and disables New and Edit. A new template has an empty, writable name and no
// Delete or Open.
TEST_F(TemplateTest, EditingGrowsTheWindowByThePanelAndLocksAnExistingShortName) {
  execute(QStringLiteral("INSERT INTO Tilbudsskabeloner (ts_kortnavn, ts_tekst) VALUES ('TILBUD', 'Tilbud')"));
  frmTemplates* w = window(2);
  ASSERT_NE(w, nullptr);
  const int compact = outerHeight(w);
  auto* shortName = child<QLineEdit>(w, "txtShortName");
  auto* panel = child<QWidget>(w, "panEdit");
  EXPECT_FALSE(panel->isVisible());
  EXPECT_TRUE(child<QPushButton>(w, "cmdEdit")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(w, "cmdNew")->isEnabled());

  w->EditClick();
  EXPECT_TRUE(panel->isVisible());
  EXPECT_GT(outerHeight(w), compact);
  EXPECT_TRUE(shortName->isReadOnly());
  EXPECT_EQ(shortName->text(), QStringLiteral("TILBUD"));
  EXPECT_FALSE(child<QPushButton>(w, "cmdNew")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w, "cmdEdit")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(w, "cmdDelete")->isEnabled());
  EXPECT_TRUE(child<QPushButton>(w, "cmdOpen")->isEnabled());
  EXPECT_FALSE(child<QWidget>(w, "grdTemplates")->isEnabled());
  // A changed text is stored; the name stays.
  child<QLineEdit>(w, "txtText")->setText(QStringLiteral("Følgebrev"));
  w->OkClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(outerHeight(w), compact);
  EXPECT_EQ(value(QStringLiteral("SELECT ts_tekst FROM Tilbudsskabeloner WHERE ts_kortnavn = 'TILBUD'")),
            QStringLiteral("Følgebrev"));

  w->NewClick();
  EXPECT_FALSE(shortName->isReadOnly());
  EXPECT_TRUE(shortName->text().isEmpty());
  EXPECT_FALSE(child<QPushButton>(w, "cmdDelete")->isEnabled());
  EXPECT_FALSE(child<QPushButton>(w, "cmdOpen")->isEnabled());
  type(w, QStringLiteral("NYT"), QStringLiteral("Nyt"));
  // Undo drops the typed new template without storing a row.
  w->UndoClick();
  EXPECT_FALSE(w->Editing());
  EXPECT_EQ(outerHeight(w), compact);
  EXPECT_EQ(count("Tilbudsskabeloner"), 1);

  // Open hands the current template to the word processor.
  w->EditClick();
  // Open hands over the existing file's path with a 'file:' prefix.
  w->OpenClick();
  EXPECT_EQ(opener.opened, QStringList{QStringLiteral("file:") + templateFile(QStringLiteral("TILBUD.TSK"))});
  w->CancelClick();
  // Cancel closes the window with a deferred delete. Delivering those events now lets the registry
  // report it gone.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(FormRegistry::Loaded(QStringLiteral("frmTemplates"), QStringLiteral("2")), nullptr);
}

// Each kind's window title starts with its caption, and its help context names a page that exists
// in the source tree for the default language and for the da, sv and de folders.
TEST_F(TemplateTest, EachKindHasItsTitleAndAHelpPageInEveryLanguage) {
  const struct {
    int kind;
    const char* caption;
    int help;
  } kinds[] = {{0, "Maintain Letter Templates", 268},
               {1, "Maintain Merge Templates", 268},
               {2, "Maintain Offer Templates", 137}};
  for (const auto& k : kinds) {
    SCOPED_TRACE(k.kind);
    frmTemplates* w = window(k.kind);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->windowTitle().startsWith(QLatin1String(k.caption))) << w->windowTitle().toStdString();
    EXPECT_EQ(TemplateRules::Of(k.kind).helpContext, k.help);
    for (const char* folder : {"", "da/", "sv/", "de/"}) {
      const QString page = QStringLiteral("data/help/%1%2.html").arg(QLatin1String(folder)).arg(k.help);
      EXPECT_TRUE(QFile::exists(TestSupport::sourcePath(page))) << page.toStdString();
    }
  }
}

// The insert-table box is shown only for the offer register with word processor 11, and the Delete
// button only for an administrator. Each window is cancelled and deleted before the next, so the
// next one is built under the new settings.
TEST_F(TemplateTest, TheInsertTableBoxAndDeleteDependOnTheKindAndTheUser) {
  const struct {
    int kind;
    int wordProcessor;
    bool shown;
  } cases[] = {{2, 11, true}, {2, 4, false}, {0, 11, false}, {1, 11, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("kind %1, word processor %2").arg(c.kind).arg(c.wordProcessor).toStdString());
    Session().UserWordProcessor = static_cast<qint16>(c.wordProcessor);
    frmTemplates* w = window(c.kind);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(!child<QCheckBox>(w, "chkInsertTable")->isHidden(), c.shown);
    w->CancelClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  for (Who who : {Who::Administrator, Who::PlainUser}) {
    logOnAs(who);
    frmTemplates* w = window(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(!child<QPushButton>(w, "cmdDelete")->isHidden(), who == Who::Administrator);
    w->CancelClick();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
