// The document cards: a letter from a template and an attached file for a customer,
// a case or an offer, what each refuses, where a chosen file is placed, taking a
// file into the user's or the common folder, and the case card's documents page.
#include "CaseFixture.h"
#include "DocumentsFace.h"
#include "IntegrationFace.h"
#include "RegisterDocuments.h"
#include "TDOC.h"
#include "frmDocument.h"
#include "modConfig.h"
#include "modVersionCheck.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QToolButton>

namespace {

// Fixture shared by every card test: a letter template and an offer template, each with a row and
// a file, a second user, and helpers that drive a card as a user would and read back what it
// stored.
class DocumentCardTest : public CaseFixture {
 protected:
  // Runs after the base setup because it needs its database and paths. Each template row gets a
  // file under the data folder's Template folder. The letter test later expects the merged
  // document to hold exactly the bytes written here.
  void SetUp() override {
    CaseFixture::SetUp();
    RegisterDocuments();
    Session().UserWordProcessor = 11;
    execute(QStringLiteral("INSERT INTO stddokumenter (stddoc_kortnavn, stddoc_tekst) VALUES ('BREV', 'Letter')"));
    execute(QStringLiteral("INSERT INTO Tilbudsskabeloner (ts_kortnavn, ts_tekst) VALUES ('TILBUD', 'Offer')"));
    touch(dataPath + QStringLiteral("Template/BREV.SKA"), "letter");
    touch(dataPath + QStringLiteral("Template/TILBUD.TSK"), "offer");
    execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('HANS', 'Hans')"));
    hans = value(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'HANS'")).toInt();
    // The logged-on user's own document folder, ending in a slash. Letters made from a template
    // are written here, so tests join a bare file name straight onto it.
    mine = documentPath + Session().CurrentUserId + u'/';
  }
  // Clears what a test may leave behind that would reach the next one. Both trigger names are
  // dropped with IF EXISTS, so a test that made none is unaffected. The installed areas are
  // cleared and the forms unregistered so the next test builds fresh cards. The base teardown runs
  // last.
  void TearDown() override {
    for (const char* trigger : {"refuse_document", "refuse_delete"})
      sqlite3_exec(database().handle(),
                   QStringLiteral("DROP TRIGGER IF EXISTS %1").arg(QLatin1String(trigger)).toUtf8(), nullptr, nullptr,
                   nullptr);
    Areas::InstallDocuments(nullptr);
    Areas::InstallIntegration(nullptr);
    for (const char* name : {"TDOC", "frmDocument", "modMailMerge"})
      FormRegistry::Unregister(QString::fromLatin1(name));
    CaseFixture::TearDown();
  }

  // Creates the parent folders first, since QFile does not create them. A failed open is a fatal
  // assertion, which returns only from this helper, so the calling test goes on and fails at its
  // own checks.
  static void touch(const QString& path, const char* content = "x") {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
  }
  // OK as the user presses it: the button takes the focus first.
  static void ok(QWidget* w) {
    auto* button = child<QPushButton>(w, "cmdOk");
    // Focus moves before the click so that whatever the card does when a box is left runs first,
    // in the same order as with the mouse.
    button->setFocus();
    button->click();
  }
  // Both lookups yield null when the form is not loaded or is of another class. Tests use that to
  // check that a card closed, or that the other card opened instead.
  static TDOC* tdoc() { return qobject_cast<TDOC*>(FormRegistry::Loaded(QStringLiteral("TDOC"))); }
  static frmDocument* card() { return qobject_cast<frmDocument*>(FormRegistry::Loaded(QStringLiteral("frmDocument"))); }
  template <class W>
  static QLineEdit* box(W* w, const char* name) {
    return child<QLineEdit>(w, name);
  }
  // A who of 0 means the fixture's customer. attach chooses attaching a file over making a letter;
  // offer and caseNo are passed on as given. Returns null when the settings open the other card.
  TDOC* newDocument(bool attach, const QVariant& offer = {}, const QVariant& caseNo = {}, int who = 0) {
    Areas::Documents().NewDocument(who ? who : customer, Session().CurrentUserNo, attach, offer, caseNo);
    return tdoc();
  }
  // Makes every insert into the table abort with the message 'locked', so a test can see what a
  // card does when the database refuses its row. The trigger name is fixed, so this works once per
  // test, and the teardown drops it.
  void refuseInsert(const char* table) {
    ASSERT_EQ(sqlite3_exec(database().handle(),
                           QStringLiteral("CREATE TRIGGER refuse_document BEFORE INSERT ON %1 BEGIN SELECT "
                                          "RAISE(ABORT, 'locked'); END")
                               .arg(QLatin1String(table))
                               .toUtf8(),
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    database().schemaChanged();
  }
  int documents(const char* table = "dokument") {
    return value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt();
  }
  // Reads the named columns of the single dokument row and joins them with '|', writing null as
  // '-' and a boolean as 0 or 1. For example, a row holding a path, null, false, 'docx', 7 and
  // 'Drawing' reads 'path|-|0|docx|7|Drawing'. With no row or several it returns a count such as
  // '0 rows', so a failed comparison shows how many there were.
  QString row(const QString& columns) {
    const auto rows = database().Select(QStringLiteral("SELECT %1 FROM dokument").arg(columns)).rows;
    if (rows.size() != 1) return QStringLiteral("%1 rows").arg(rows.size());
    QStringList out;
    for (const QVariant& v : rows.front())
      out << (v.isNull()                      ? QStringLiteral("-")
              : v.typeId() == QMetaType::Bool ? QString::number(v.toBool() ? 1 : 0)
                                              : v.toString());
    return out.join(u'|');
  }

  int hans = 0;
  QString mine;
};

// Attaching through this card: the chooser's answer fills in the file, and OK stores the whole
// path with no file name, then closes the card.
TEST_F(DocumentCardTest, AnAttachedFileIsRegisteredByItsWholePath) {
  const QString file = tempPath + QStringLiteral("/a.docx");
  touch(file);
  TDOC* w = newDocument(true);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->DocumentMode(), 1);
  EXPECT_FALSE(child<QCheckBox>(w, "chkCommon")->isEnabled());
  EXPECT_TRUE(child<QToolButton>(w, "cmdBrowse")->isVisible());
  // Queues the path the next open-file chooser returns. The final unanswered() of 0 proves the
  // browse button really asked for it.
  dialogs.expectOpenFile(file);
  child<QToolButton>(w, "cmdBrowse")->click();
  box(w, "txtDescription")->setText(QStringLiteral("Drawing"));
  ok(w);
  settle();
  // Traced: a.docx in the temp folder gives Dokument_tilknyt the full path, Dokument_filnavn null,
  // Dokument_common 0 with the common box disabled, and Dokument_art 'docx', the extension without
  // its dot.
  EXPECT_EQ(row(QStringLiteral("Dokument_tilknyt, Dokument_filnavn, Dokument_common, Dokument_art, Dokument_kunde, "
                               "Dokument_Beskrivelse")),
            QStringLiteral("%1|-|0|docx|%2|Drawing").arg(file).arg(customer));
  EXPECT_EQ(tdoc(), nullptr) << "unloaded after OK";
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// A letter gets a proposed name and is stored with the template's short name as its kind and with
// the case number it was opened for.
TEST_F(DocumentCardTest, ALetterIsMergedFromItsTemplateAndRegistered) {
  TDOC* w = newDocument(false, {}, QStringLiteral("KQ0000001"));
  ASSERT_NE(w, nullptr);
  const QString name = box(w, "txtFileName")->text();
  // The proposed name is eight digits with no leading zero plus '.doc', for example 12345678.doc.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^[1-9][0-9]{7}\\.doc$")).match(name).hasMatch()) << name.toStdString();
  child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QStringLiteral("BREV"));
  box(w, "txtHeadline")->setText(QStringLiteral("Offer follow-up"));
  box(w, "txtDescription")->setText(QStringLiteral("Follow-up"));
  ok(w);
  settle();
  EXPECT_EQ(
      row(QStringLiteral("Dokument_filnavn, Dokument_tilknyt, Dokument_art, Dokument_sagsnr, Dokument_Overskrift")),
      name + QStringLiteral("|-|BREV|KQ0000001|Offer follow-up"));
  // The merged file in the user's folder holds the template file's bytes, as written in the setup.
  EXPECT_EQ(readFile(mine + name), QByteArray("letter"));
}

// Two ways a letter fails on one card. First, a template row whose file does not exist. Then, a
// name that already exists and that the user declines to overwrite. After each failure the card
// stays open, and nothing is stored.
TEST_F(DocumentCardTest, ALetterThatCannotBeMadeStoresNothing) {
  // A template whose file is missing.
  execute(QStringLiteral("INSERT INTO stddokumenter (stddoc_kortnavn, stddoc_tekst) VALUES ('GONE', 'Gone')"));
  TDOC* w = newDocument(false);
  child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QStringLiteral("GONE"));
  box(w, "txtDescription")->setText(QStringLiteral("d"));
  // The message's text must contain the given fragment; Ok answers it.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("template was not found"));
  ok(w);
  // The failed merge leaves OK usable, so the user can pick another template on the same card.
  EXPECT_TRUE(child<QPushButton>(w, "cmdOk")->isEnabled());
  // A target that exists and may not be overwritten.
  child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QStringLiteral("BREV"));
  box(w, "txtFileName")->setText(QStringLiteral("12345678.doc"));
  // A file of that name already in the user's folder raises the overwrite question. Answering No
  // must leave its content 'mine'.
  touch(mine + QStringLiteral("12345678.doc"), "mine");
  dialogs.expectMessageBox(Desktop::MsgResult::No, QStringLiteral("overwrite"));
  ok(w);
  EXPECT_EQ(documents(), 0);
  EXPECT_EQ(readFile(mine + QStringLiteral("12345678.doc")), QByteArray("mine"));
  EXPECT_NE(tdoc(), nullptr) << "the card stays open";
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// One input that both cards must refuse: the user's word processor, the template, file name and
// description typed, and a fragment of the message expected.
struct Refusal {
  const char* name;
  bool attach;
  int wordProcessor;
  const char* templateName;
  const char* fileName;
  const char* description;
  const char* message;
};

TEST_F(DocumentCardTest, BothCardsRefuseWhatTheyCannotStore) {
  // A template row with a nine-letter short name and no text, used by the case whose message asks
  // for 8 characters.
  execute(QStringLiteral("INSERT INTO stddokumenter (stddoc_kortnavn) VALUES ('NINECHARS')"));
  const Refusal cases[] = {
      {"no description", false, 11, "BREV", "1.doc", "", "description"},
      {"attached without a name", true, 11, "", "", "d", "file name"},
      {"no word processor", false, 0, "BREV", "1.doc", "d", "no word processor"},
      {"no template", false, 11, "", "1.doc", "d", "choose a template"},
      {"a long name for Word 6.0", false, 4, "NINECHARS", "1.doc", "d", "8 characters"},
  };
  // ExternalDocuments decides which card NewDocument opens. With '0' it is the one reached through
  // tdoc(); with '1' it is the one reached through card(). Every case runs through both.
  for (bool external : {false, true}) {
    modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), external ? "1" : "0");
    for (const Refusal& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (external ? " (document card)" : " (offer-document card)"));
      Session().UserWordProcessor = static_cast<qint16>(c.wordProcessor);
      Areas::Documents().NewDocument(customer, Session().CurrentUserNo, c.attach);
      QWidget* w = external ? static_cast<QWidget*>(card()) : static_cast<QWidget*>(tdoc());
      ASSERT_NE(w, nullptr);
      // Attach cases have no template, so the combo is left alone for them.
      if (!c.attach) child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QString::fromLatin1(c.templateName));
      box(w, "txtFileName")->setText(QString::fromLatin1(c.fileName));
      box(w, "txtDescription")->setText(QString::fromLatin1(c.description));
      dialogs.expectMessageBox(Desktop::MsgResult::Ok, QString::fromLatin1(c.message));
      // The document card keeps OK disabled while no file is chosen: its check runs when the row would be left.
      if (child<QPushButton>(w, "cmdOk")->isEnabled())
        ok(w);
      else
        EXPECT_FALSE(external ? card()->ValidateDocument() : tdoc()->ValidateDocument());
      EXPECT_EQ(dialogs.unanswered(), 0);
      EXPECT_EQ(documents(), 0);
      // Cancel and settle close the card so the next case opens a fresh one.
      if (external)
        card()->Cancel();
      else
        tdoc()->Cancel();
      settle();
    }
  }
}

// A headline fills the description only when the user typed it and the description is blank.
// Blanks alone count as blank, and a description once filled is not replaced. The card's title
// label also repeats the window title.
TEST_F(DocumentCardTest, AHeadlineTypedWhileTheDescriptionIsBlankBecomesTheDescription) {
  for (bool external : {false, true}) {
    SCOPED_TRACE(external ? "document card" : "offer-document card");
    modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), external ? "1" : "0");
    Areas::Documents().NewDocument(customer, Session().CurrentUserNo, true);
    QWidget* w = external ? static_cast<QWidget*>(card()) : static_cast<QWidget*>(tdoc());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), child<QLabel>(w, "lblTitle")->text());
    QLineEdit* headline = box(w, "txtHeadline");
    QLineEdit* description = box(w, "txtDescription");
    // Simulates leaving the headline box. isModified marks whether the text was typed or set by
    // code, and editingFinished is emitted directly rather than by moving focus.
    const auto leave = [&](const char* text, bool typed) {
      headline->setText(QString::fromLatin1(text));
      headline->setModified(typed);
      emit headline->editingFinished();
    };
    description->setText(QStringLiteral("  "));
    // Text set by code, not typed, so the blank description must stay as it is.
    leave("Set by the program", false);
    EXPECT_EQ(description->text(), QStringLiteral("  "));
    leave("Visit", true);
    EXPECT_EQ(description->text(), QStringLiteral("Visit"));
    leave("Call", true);
    EXPECT_EQ(description->text(), QStringLiteral("Visit")) << "a description is kept";
    if (external)
      card()->Cancel();
    else
      tdoc()->Cancel();
    settle();
  }
}

// A typed name with no dot gets '.doc' appended, the extension for the word processor chosen in
// the setup.
TEST_F(DocumentCardTest, ANameWithoutADotGetsTheWordProcessorsExtension) {
  TDOC* w = newDocument(false);
  child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QStringLiteral("BREV"));
  box(w, "txtFileName")->setText(QStringLiteral("brev"));
  box(w, "txtDescription")->setText(QStringLiteral("d"));
  ok(w);
  EXPECT_EQ(row(QStringLiteral("Dokument_filnavn")), QStringLiteral("brev.doc"));
}

// A letter from an offer adds one Tilbudsdokumenter row naming the file. It adds a dokument row as
// well only when the card was opened for a customer other than the offer's own. The two inserts
// stand or fall together.
TEST_F(DocumentCardTest, AnOffersLetterForAnotherCustomerIsListedForThatCustomerToo) {
  // The offer belongs to hansen. The loop then opens the letter once for the fixture's customer
  // and once for hansen.
  const int offer = Rows::Offer(hansen).number(QStringLiteral("X%1").arg(hansen)).add();
  for (int who : {customer, hansen}) {
    SCOPED_TRACE(who == hansen ? "the offer's own customer" : "another customer");
    // Both registers are emptied so each pass counts only its own rows.
    execute(QStringLiteral("DELETE FROM dokument"));
    execute(QStringLiteral("DELETE FROM Tilbudsdokumenter"));
    TDOC* w = newDocument(false, offer, {}, who);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->DocumentKind(), 2);
    child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QStringLiteral("TILBUD"));
    box(w, "txtDescription")->setText(QStringLiteral("Offer letter"));
    const QString name = box(w, "txtFileName")->text();
    ok(w);
    settle();
    EXPECT_EQ(value(QStringLiteral("SELECT td_filnavn FROM Tilbudsdokumenter WHERE td_tilbudsnummer = %1").arg(offer))
                  .toString(),
              name);
    EXPECT_EQ(documents("Tilbudsdokumenter"), 1);
    // For the offer's own customer only the offer's row exists.
    if (who == hansen) {
      EXPECT_EQ(documents(), 0);
    } else {
      // For another customer the dokument row names that customer and takes the offer template's
      // short name as its kind.
      EXPECT_EQ(row(QStringLiteral("Dokument_filnavn, Dokument_kunde, Dokument_art")),
                QStringLiteral("%1|%2|TILBUD").arg(name).arg(customer));
    }
  }
  // The second row refused: neither is stored.
  execute(QStringLiteral("DELETE FROM dokument"));
  execute(QStringLiteral("DELETE FROM Tilbudsdokumenter"));
  // Only dokument refuses. An empty Tilbudsdokumenter afterwards therefore shows that the first
  // insert was undone along with the refused one. The card stays open.
  refuseInsert("dokument");
  TDOC* w = newDocument(false, offer);
  child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QStringLiteral("TILBUD"));
  box(w, "txtDescription")->setText(QStringLiteral("Offer letter"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("locked"));
  ok(w);
  EXPECT_EQ(documents("Tilbudsdokumenter"), 0);
  EXPECT_EQ(documents(), 0);
  EXPECT_NE(tdoc(), nullptr);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// With the database at version 6.1 the card hides the synchronise box and limits the description
// to 50 characters. An attached file is registered where it lies, with Dokument_Moved 0, and is
// left in place.
TEST_F(DocumentCardTest, BelowVersion62NoFileIsTakenInAndBelow64TextsAreShort) {
  execute(QStringLiteral("DELETE * FROM version_history"));
  execute(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('6.1', #01/01/2025#)"));
  // ReadDbVersion reads the table again so the code works with the version just written.
  modVersionCheck::ReadDbVersion();
  const QString file = tempPath + QStringLiteral("/old.txt");
  touch(file);
  TDOC* w = newDocument(true);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(child<QCheckBox>(w, "chkSync")->isVisibleTo(w));
  EXPECT_EQ(box(w, "txtDescription")->maxLength(), 50);
  box(w, "txtFileName")->setText(file);
  box(w, "txtDescription")->setText(QStringLiteral("Old"));
  ok(w);
  EXPECT_EQ(row(QStringLiteral("Dokument_tilknyt, Dokument_Moved")), file + QStringLiteral("|0"));
  EXPECT_TRUE(QFile::exists(file));
  // The version is set back to 6.4 and read again so later tests see it.
  execute(QStringLiteral("DELETE * FROM version_history"));
  execute(QStringLiteral("INSERT INTO version_history (DBVersion, changed) VALUES ('6.4', #01/01/2025#)"));
  modVersionCheck::ReadDbVersion();
}

// With ExternalDocuments set to '1', NewDocument opens only frmDocument, in the same attach mode 1
// as the other card.
TEST_F(DocumentCardTest, ExternalDocumentsGoThroughTheDocumentCardOnly) {
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  Areas::Documents().NewDocument(customer, Session().CurrentUserNo, true);
  settle();
  EXPECT_EQ(tdoc(), nullptr);
  ASSERT_NE(card(), nullptr);
  EXPECT_TRUE(card()->isVisible());
  EXPECT_EQ(card()->DocumentMode(), 1);
}

// One chosen file and where the card must place it. path uses <data>, <docs> and <tmp> for the
// data, document and temp folders. location is the Location() expected. fileName is the name
// shown, relative to the folder found. external is the folder shown in txtExternal, empty when the
// file lies in a known folder.
struct Placed {
  const char* name;
  const char* path;  // <data>, <docs>, <tmp>
  int location;
  const char* fileName;
  const char* user;  // the user combo's id afterwards ("": the logged-on user's)
  const char* external;
};

// Per the cases, a file under the data folder's Common folder gives location 1 and a name relative
// to Common. A file in a user's folder gives location 0 and selects that user. A file in a folder
// no user owns, or anywhere else, gives location 2 and shows its folder as external. FullFileName
// rebuilds the chosen path each time.
TEST_F(DocumentCardTest, AChosenFileIsPlacedByWhereItLies) {
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  const Placed cases[] = {
      {"common sub-folder", "<data>Common/sub/a.txt", 1, "sub/a.txt", "", ""},
      {"another user's folder", "<docs>HANS/x.pdf", 0, "x.pdf", "HANS", ""},
      {"no user's folder", "<docs>nobody/x.pdf", 2, "x.pdf", "", "<docs>nobody"},
      {"elsewhere", "<tmp>/z.doc", 2, "z.doc", "", "<tmp>"},
  };
  for (const Placed& c : cases) {
    SCOPED_TRACE(c.name);
    // Replaces the placeholders with the fixture's folders. An empty text stays empty, which is
    // what the cases with no external folder expect.
    auto expand = [&](const char* text) {
      return QString::fromUtf8(text)
          .replace(QStringLiteral("<data>"), dataPath)
          .replace(QStringLiteral("<docs>"), documentPath)
          .replace(QStringLiteral("<tmp>"), tempPath);
    };
    Areas::Documents().NewDocument(customer, Session().CurrentUserNo, true);
    frmDocument* w = card();
    ASSERT_NE(w, nullptr);
    w->setThisFN(expand(c.path));
    EXPECT_EQ(w->Location(), c.location);
    EXPECT_EQ(box(w, "txtFileName")->text(), QString::fromUtf8(c.fileName));
    EXPECT_EQ(box(w, "txtExternal")->text(), expand(c.external));
    // Turns the user combo's number back into a User_ID. An empty user in the case means the
    // logged-on user's id, me.
    EXPECT_EQ(value(QStringLiteral("SELECT User_ID FROM [user] WHERE User_Nummer = %1")
                        .arg(child<nvtUserCombo>(w, "dcbUser")->Value().toInt()))
                  .toString(),
              *c.user ? QString::fromUtf8(c.user) : me);
    EXPECT_EQ(w->FullFileName(), expand(c.path));
    w->Cancel();
  }
  // The kind and the description come from the name.
  touch(dataPath + QStringLiteral("Common/sub/a.txt"));
  frmDocument* w = card();
  Areas::Documents().NewDocument(customer, Session().CurrentUserNo, true);
  w->setThisFN(dataPath + QStringLiteral("Common/sub/a.txt"));
  // The description defaults to the file's base name without its extension: 'a' for a.txt.
  EXPECT_EQ(box(w, "txtDescription")->text(), QStringLiteral("a"));
  // Runs the pending file check now. Until it has run and found the file, OK stays disabled.
  w->CheckFile();
  ok(w);
  // A file in the common folder is stored by its name relative to Common, with Dokument_common 1
  // and no full path.
  EXPECT_EQ(row(QStringLiteral("Dokument_filnavn, Dokument_common, Dokument_tilknyt, Dokument_art")),
            QStringLiteral("sub/a.txt|1|-|txt"));
}

// OK follows the file. It is disabled while no file is chosen, enabled once a check finds the
// chosen file, and disabled again when a typed change leaves a name that matches no existing file.
// Each change only marks a check as pending; CheckFile runs it.
TEST_F(DocumentCardTest, AttachingWaitsForTheFileToExist) {
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  const QString file = tempPath + QStringLiteral("/here.pdf");
  touch(file);
  Areas::Documents().NewDocument(customer, Session().CurrentUserNo, true);
  frmDocument* w = card();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Location(), 2);
  auto* ok = child<QPushButton>(w, "cmdOk");
  EXPECT_FALSE(ok->isEnabled());
  w->setThisFN(file);
  EXPECT_TRUE(w->FileCheckPending());
  w->CheckFile();
  EXPECT_TRUE(ok->isEnabled());
  // Typing a character changes the name, so it no longer matches the file in the temp folder.
  QTest::keyClicks(box(w, "txtFileName"), QStringLiteral("x"));
  EXPECT_TRUE(w->FileCheckPending());
  w->CheckFile();
  EXPECT_FALSE(ok->isEnabled());
}

// With automatic names switched off the name starts empty, so OK asks for one with the save
// chooser. An empty answer, as from a cancelled chooser, brings the file-name message and stores
// nothing.
TEST_F(DocumentCardTest, WithoutAProposedNameACancelledSaveChooserIsRefused) {
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  modConfig::SetConfigSwitch(tcfgDisableDocAutoName, true);
  Areas::Documents().NewDocument(customer, Session().CurrentUserNo, false);
  frmDocument* w = card();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(box(w, "txtFileName")->text(), QString());
  child<nvtBasicCombo>(w, "dcbTemplate")->SetValue(QStringLiteral("BREV"));
  box(w, "txtDescription")->setText(QStringLiteral("d"));
  dialogs.expectSaveFile(QString());
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("file name"));
  ok(w);
  EXPECT_EQ(documents(), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// Ticking the synchronise box and choosing optTarget_1 copies or moves the file into the data
// folder's Common folder after a confirmation, then registers it there as a common file. There are
// four passes: copy, move, a target that already exists, and a refused row.
TEST_F(DocumentCardTest, SynchronisingTakesTheFileIntoTheCommonFolder) {
  modConfig::SetConfigString(QStringLiteral("TavmirConfig.ExternalDocuments"), QStringLiteral("1"));
  const QString source = tempPath + QStringLiteral("/s/a.txt");
  const QString target = dataPath + QStringLiteral("Common/a.txt");
  // Attaches the source with the box ticked; `then`: a message expected after the confirmation.
  auto attach = [&](bool move, const QString& then = {}) {
    // This switch chooses moving over copying.
    modConfig::SetConfigSwitch(tcfgEnableTransferExtDocs, move);
    Areas::Documents().NewDocument(customer, Session().CurrentUserNo, true);
    frmDocument* w = card();
    w->setThisFN(source);
    child<QCheckBox>(w, "chkSync")->click();
    child<QRadioButton>(w, "optTarget_1")->click();
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, move ? QStringLiteral("moved") : QStringLiteral("copied"));
    // A second message after the confirmation is queued only when the pass expects one.
    if (!then.isEmpty()) dialogs.expectMessageBox(Desktop::MsgResult::Ok, then);
    w->CheckFile();
    ok(w);
  };
  // Copied: two files.
  touch(source);
  attach(false);
  EXPECT_TRUE(QFile::exists(source));
  EXPECT_TRUE(QFile::exists(target));
  // A copy leaves both files and registers the one in Common by its bare name, with Dokument_Moved
  // 0.
  EXPECT_EQ(row(QStringLiteral("Dokument_common, Dokument_filnavn, Dokument_tilknyt, Dokument_Moved")),
            QStringLiteral("1|a.txt|-|0"));
  // Moved: the source goes.
  execute(QStringLiteral("DELETE FROM dokument"));
  QFile::remove(target);
  attach(true);
  EXPECT_FALSE(QFile::exists(source));
  EXPECT_TRUE(QFile::exists(target));
  // A move removes the source and marks the row with Dokument_Moved 1.
  EXPECT_EQ(row(QStringLiteral("Dokument_Moved")), QStringLiteral("1"));
  // A file of that name there: nothing moved, that file registered.
  execute(QStringLiteral("DELETE FROM dokument"));
  // The target from the move is still in Common, so this pass meets an existing file. The source
  // keeps its content 'new' and stays where it is, and the row names the file already in Common,
  // with Dokument_Moved 0.
  touch(source, "new");
  attach(true, QStringLiteral("already exists in the Tavmir common folder"));
  EXPECT_EQ(readFile(source), QByteArray("new"));
  EXPECT_EQ(row(QStringLiteral("Dokument_filnavn, Dokument_Moved")), QStringLiteral("a.txt|0"));
  // The row refused: the moved file goes back.
  execute(QStringLiteral("DELETE FROM dokument"));
  // The target is removed so the move itself succeeds and only the insert fails. The source must
  // then be back and the target gone.
  QFile::remove(target);
  refuseInsert("dokument");
  attach(true, QStringLiteral("locked"));
  EXPECT_TRUE(QFile::exists(source));
  EXPECT_FALSE(QFile::exists(target));
  EXPECT_EQ(documents(), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// ---- the case card's documents page ----

class CaseDocumentsTest : public DocumentCardTest {
 protected:
  // Opens the card for a new case of the fixture's customer and turns to the page at index 2, the
  // documents page these tests read. TimerFired is called by hand so that what the card leaves to
  // its timer, including filling the page, runs before the test looks.
  TimeSag* caseCard(const QString& number) {
    const int id = addCase(number, customer);
    Areas::Activities().DisplayCase(id, QString(), QString());
    TimeSag* w = CaseFixture::card();
    child<QTabWidget>(w, "SSIndexTab1")->setCurrentIndex(2);
    w->TimerFired();
    return w;
  }
  // Inserts a dokument row straight into the table. An empty case number becomes SQL Null; any
  // other is quoted. The file name also serves as the description, which listed() reads back, and
  // an owner of 0 means the fixture's customer. The values are pasted into the SQL, so they must
  // hold no quotes.
  void addDocument(const QString& caseNo, const QString& date, const QString& file, int owner = 0) {
    execute(QStringLiteral("INSERT INTO dokument (Dokument_kunde, Dokument_sagsnr, Dokument_Dato, Dokument_filnavn, "
                           "Dokument_user, Dokument_common, Dokument_Beskrivelse) VALUES (%1, %2, #%3#, '%4', %5, "
                           "False, '%4')")
                .arg(owner ? owner : customer)
                .arg(caseNo.isEmpty() ? QStringLiteral("Null") : u'\'' + caseNo + u'\'', date, file)
                .arg(Session().CurrentUserNo));
  }
  // Returns the descriptions in the page's order from the Data_2 recordset. The list is empty when
  // there is no recordset or it is at both BOF and EOF. It walks a clone instead of moving the
  // recordset the page shows.
  static QStringList listed(TimeSag* w) {
    QStringList out;
    auto set = child<Controls::DataControl>(w, "Data_2")->Recordset();
    if (!set || (set->BOF() && set->EOF())) return out;
    auto clone = set->Clone();
    for (clone->MoveFirst(); !clone->EOF(); clone->MoveNext())
      out << clone->Fields(QStringLiteral("Dokument_Beskrivelse")).Value().toString();
    return out;
  }
};

// Only rows with this case number and this customer are listed, newest date first. The row with no
// case, the row of another case and hansen's row on the same case all stay out.
TEST_F(CaseDocumentsTest, ThePageListsTheCasesDocumentsNewestFirst) {
  const QString number = me + QStringLiteral("0000001");
  addDocument(number, QStringLiteral("12/1/2026"), QStringLiteral("old.doc"));
  addDocument(number, QStringLiteral("12/5/2026"), QStringLiteral("new.doc"));
  addDocument(QString(), QStringLiteral("12/6/2026"), QStringLiteral("nocase.doc"));
  addDocument(me + QStringLiteral("0000009"), QStringLiteral("12/6/2026"), QStringLiteral("other.doc"));
  addDocument(number, QStringLiteral("12/6/2026"), QStringLiteral("hansen.doc"), hansen);
  TimeSag* w = caseCard(number);
  EXPECT_EQ(listed(w), (QStringList{QStringLiteral("new.doc"), QStringLiteral("old.doc")}));
  // Administrators delete; e-mail only with the groupware ready.
  EXPECT_TRUE(child<QPushButton>(w, "cmdDocDelete")->isVisible());
  EXPECT_FALSE(child<QPushButton>(w, "cmdDocMail")->isEnabled());
}

// The page lists newest first, so row 0 is '../x', followed by the two shared.doc rows. Deleting a
// row removes its file from the user's folder only when no other row names it. A name leading out
// of that folder removes the row alone.
TEST_F(CaseDocumentsTest, DeletingKeepsAFileAnotherRowNamesAndRemovesTheLast) {
  const QString number = me + QStringLiteral("0000001");
  touch(mine + QStringLiteral("shared.doc"));
  touch(documentPath + QStringLiteral("x"));
  addDocument(number, QStringLiteral("12/1/2026"), QStringLiteral("shared.doc"));
  addDocument(number, QStringLiteral("12/2/2026"), QStringLiteral("shared.doc"));
  addDocument(number, QStringLiteral("12/3/2026"), QStringLiteral("../x"));
  TimeSag* w = caseCard(number);
  auto* grid = child<nvtRecordGrid>(w, "grd_2");
  // Selects a row, answers Yes to the confirmation, deletes, and fires the timer so the page is
  // refilled before the next row is picked.
  auto remove = [&](int row) {
    grid->SetRow(row);
    dialogs.expectMessageBox(Desktop::MsgResult::Yes);
    child<QPushButton>(w, "cmdDocDelete")->click();
    w->TimerFired();
  };
  remove(0);  // "../x": the row goes, no file is touched
  EXPECT_TRUE(QFile::exists(documentPath + QStringLiteral("x")));
  // The first shared.doc row goes, but the file stays because the other row still names it.
  remove(0);
  EXPECT_TRUE(QFile::exists(mine + QStringLiteral("shared.doc")));
  remove(0);
  EXPECT_FALSE(QFile::exists(mine + QStringLiteral("shared.doc")));
  EXPECT_EQ(documents(), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);

  // A delete the database refuses keeps the rows and the files.
  touch(mine + QStringLiteral("kept.doc"));
  // A row added behind the card's back shows up only after DataUpdated and the timer. With the
  // delete trigger in place the confirmation is followed by the 'locked' message, and both the row
  // and its file survive.
  addDocument(number, QStringLiteral("12/4/2026"), QStringLiteral("kept.doc"));
  ASSERT_EQ(sqlite3_exec(database().handle(),
                         "CREATE TRIGGER refuse_delete BEFORE DELETE ON dokument BEGIN SELECT RAISE(ABORT, "
                         "'locked'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  database().schemaChanged();
  w->DataUpdated(Vb::Variant::null());
  w->TimerFired();
  grid->SetRow(0);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes);
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("locked"));
  child<QPushButton>(w, "cmdDocDelete")->click();
  EXPECT_EQ(documents(), 1);
  EXPECT_TRUE(QFile::exists(mine + QStringLiteral("kept.doc")));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// Attaching from the case page opens the attach card with the case number set, so the stored row
// carries it along with the customer. After the timer, the page lists the new row by its
// description.
TEST_F(CaseDocumentsTest, NewAndAttachCarryTheCaseNumber) {
  const QString number = me + QStringLiteral("0000001");
  TimeSag* w = caseCard(number);
  child<QPushButton>(w, "cmdDocAttach")->click();
  TDOC* d = tdoc();
  ASSERT_NE(d, nullptr);
  const QString file = tempPath + QStringLiteral("/c.pdf");
  touch(file);
  box(d, "txtFileName")->setText(file);
  box(d, "txtDescription")->setText(QStringLiteral("Scan"));
  ok(d);
  settle();
  EXPECT_EQ(row(QStringLiteral("Dokument_sagsnr, Dokument_kunde")), QStringLiteral("%1|%2").arg(number).arg(customer));
  // The card was told and lists it.
  w->TimerFired();
  EXPECT_EQ(listed(w), QStringList{QStringLiteral("Scan")});
}

}  // namespace
