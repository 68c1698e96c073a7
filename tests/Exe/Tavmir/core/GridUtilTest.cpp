// The grid helpers every list uses: widths kept per user, fitting, sorting by
// a header click, the delete question, the error message, special columns,
// points and selection, and the HTML export with its log row.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "NvtLib.h"
#include "Opener.h"
#include "ProgramInfo.h"
#include "SessionFixture.h"
#include "SessionState.h"
#include "Translator.h"
#include "modGrdUtil.h"
#include "modPersistenceUtil.h"
#include "modVersionCheck.h"
#include "nvtRecordGrid.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QTest>

namespace {

// Fixture: a form named frmStdList titled "My list" holding one grid named grd, shown over an
// Items table of three rows in the main database.
class GridUtilTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    // The English texts of the language database, as the program shows them.
    translator.Open(dataPath + QStringLiteral("hobrim.mdb"));
    // The language is chosen before the scope makes this translator the one used for texts during
    // the test.
    translator.SetLanguageID(1);
    translatorScope = std::make_unique<NvtLib::ScopedTranslator>(translator);
    modVersionCheck::ReadDbVersion();
    // The template's own items (of the offers) give way to the grid's table of that name.
    db().Execute(QStringLiteral("DROP TABLE items"));
    // Id is a counter primary key, so the duplicate insert in the error test fails; Body is a memo
    // for the sort refusal; Amount is currency for the number format.
    db().Execute(
        QStringLiteral("CREATE TABLE Items (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Name TEXT(40), Body MEMO, "
                       "Amount CURRENCY)"));
    // Amount is the name's length times 100: Alfa 400, Beta 400, Gamma 500, as the export test
    // expects.
    for (const char* n : {"Alfa", "Beta", "Gamma"})
      db().Execute(QStringLiteral("INSERT INTO Items (Name, Amount) VALUES ('%1', %2)")
                       .arg(QLatin1String(n))
                       .arg(QString::fromLatin1(n).size() * 100));
    form = newForm();
    // The grid is found by type inside the new form.
    grid = form->findChild<nvtRecordGrid*>();
  }
  // The form is deleted first, taking the grid with it, before the recordset it showed and the
  // translator are released.
  void TearDown() override {
    delete form;
    rs.reset();
    translatorScope.reset();
    translator.Close();
    SessionFixture::TearDown();
  }
  static Jet::Database& db() { return *DatabaseContext::instance().Database(); }
  // Each call makes a new shown form; the grid fills it at 640 by 300 pixels, so header and cell
  // positions are laid out.
  QWidget* newForm() {
    auto* f = new QWidget;
    f->setObjectName(QStringLiteral("frmStdList"));
    f->setWindowTitle(QStringLiteral("My list"));
    f->resize(640, 300);
    auto* g = new nvtRecordGrid(f);
    g->setObjectName(QStringLiteral("grd"));
    g->setGeometry(0, 0, 640, 300);
    f->show();
    return f;
  }
  void showItems(const QString& sql = QStringLiteral("SELECT Id, Name, Body, Amount FROM Items ORDER BY Id")) {
    // A dynaset shared between rs and the grid, so sorting and export can be given the same set
    // the grid shows.
    rs = db().OpenRecordset(sql, Jet::dbOpenDynaset);
    grid->SetRecordset(rs);
  }
  QByteArray programLog() const { return readFile(dataPath + ProgramInfo::FileName() + QStringLiteral(".log")); }
  // Widths are stored per user under the form and grid names joined by backslashes.
  QString savedWidths() const {
    return modPersistenceUtil::GetUserSetting(QStringLiteral("Form\\frmStdList\\grd"), QStringLiteral("ColsWidth"));
  }
  void clickHeader(int col) {
    QHeaderView* h = grid->horizontalHeader();
    // Clicks 4 pixels inside the section's left edge at half the header's height, so the click
    // lands on that column's header.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(col) + 4, h->height() / 2));
  }

  Translator translator;
  std::unique_ptr<NvtLib::ScopedTranslator> translatorScope;
  QWidget* form = nullptr;
  nvtRecordGrid* grid = nullptr;
  std::shared_ptr<Jet::Recordset> rs;
};

// ---- widths --------------------------------------------------------------------------

TEST_F(GridUtilTest, WidthsAreSavedOnResizeAndRestoredOnTheNextBuild) {
  // The ColResize handler saves the widths; it is connected only in this first form.
  QObject::connect(grid, &nvtRecordGrid::ColResize, grid,
                   [this](int c, bool& cancel) { modGrdUtil::Std_SSDBGrid_ColResize(grid, c, cancel); });
  showItems();
  // Widths are in twips; only column 1 is changed through the header, in pixels, which is what
  // fires ColResize.
  grid->Columns(0)->SetWidth(600);
  grid->Columns(2)->SetWidth(900);
  grid->Columns(3)->SetWidth(1200);
  grid->horizontalHeader()->resizeSection(1, 100);  // the user drags column 1
  // w1 converts the 100 dragged pixels to twips; the saved text holds all four widths in column
  // order.
  const double w1 = 100 * nvtRecordGrid::TwipsPerPixelX();
  EXPECT_EQ(savedWidths(), modPersistenceUtil::ColumnWidthsText({600, w1, 900, 1200}));

  // The next window with this grid gets the widths back when its columns are built.
  delete form;
  // The second form gets only the InitColumnProps handler, which applies the saved text when
  // showItems builds the columns.
  form = newForm();
  grid = form->findChild<nvtRecordGrid*>();
  QObject::connect(grid, &nvtRecordGrid::InitColumnProps, grid,
                   [this] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
  showItems();
  EXPECT_DOUBLE_EQ(grid->Columns(0)->Width(), 600);
  // Column 1 comes back rounded to a whole twip.
  EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), std::round(w1));
  EXPECT_DOUBLE_EQ(grid->Columns(3)->Width(), 1200);
  // A well-formed setting logs no FormatGrid line.
  EXPECT_FALSE(programLog().contains("FormatGrid"));
}

TEST_F(GridUtilTest, MoreSavedWidthsThanColumnsSetWhatFitsAndAreLogged) {
  showItems(QStringLiteral("SELECT Id, Name FROM Items"));
  struct Case {
    const char* text;
    bool result;
    double w0, w1;
  };
  // Saved text is the count, then each width, each followed by "-".
  const Case cases[] = {
      {"2-700-800-", true, 700, 800},
      {"3-1000-1100-1200-", false, 1000, 1100},  // a third width for a grid of two columns
      {"2-500-x-", false, 500, 1100},            // malformed after the first width
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const qsizetype before = programLog().count("FormatGrid ");
    // FormatGrid returns true only when the count fits and every width parses; widths before the
    // fault are still set, so the third case sets 500 and keeps 1100 from the second.
    EXPECT_EQ(modGrdUtil::FormatGrid(grid, QString::fromLatin1(c.text)), c.result);
    EXPECT_DOUBLE_EQ(grid->Columns(0)->Width(), c.w0);
    EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), c.w1);
    // Each false result adds one FormatGrid line to the program log.
    EXPECT_EQ(programLog().count("FormatGrid "), before + (c.result ? 0 : 1));
  }
  // Through the saved setting, as a window loads.
  modPersistenceUtil::SaveUserSetting(QStringLiteral("Form\\frmStdList\\grd"), QStringLiteral("ColsWidth"),
                                      QStringLiteral("3-300-400-500-"));
  // The three-width setting sets the first two columns and logs once more, three lines in all with
  // the two from the loop.
  modGrdUtil::Std_SSDBGrid_InitColumnProps(grid);
  EXPECT_DOUBLE_EQ(grid->Columns(0)->Width(), 300);
  EXPECT_DOUBLE_EQ(grid->Columns(1)->Width(), 400);
  EXPECT_EQ(programLog().count("FormatGrid "), 3);
}

TEST_F(GridUtilTest, FittingFillsTheGridAroundButtonColumns) {
  showItems();
  const double tx = nvtRecordGrid::TwipsPerPixelX();
  // Reserved space: the scroll bar, one pixel, and the 19 pixels that return when record selectors
  // are turned off, all in twips.
  const double reserved = (modGrdUtil::ScrollBarWidth() + 1 + 19) * tx;
  const double inner = grid->width() * tx - reserved;
  grid->Columns(0)->SetWidth(1000);
  grid->Columns(1)->SetWidth(2000);
  grid->Columns(2)->SetWidth(500);
  grid->Columns(2)->SetVisible(false);
  grid->Columns(3)->SetWidth(330);
  grid->Columns(3)->SetStyle(nvtGridColumn::StyleButton);
  modGrdUtil::FitGridColumns(grid);
  // The button column keeps its 330 and is taken out first; visible non-button widths sum to 3000
  // and share the rest, e.g. with inner at 8000 the factor is 7670 / 3000, so column 0 becomes
  // about 2557.
  const double factor = (inner - 330) / 3000;
  EXPECT_NEAR(grid->Columns(0)->Width(), 1000 * factor, 0.01);
  EXPECT_NEAR(grid->Columns(1)->Width(), 2000 * factor, 0.01);
  // Hidden column 2 is scaled by the same factor, though its 500 is not part of the 3000.
  EXPECT_NEAR(grid->Columns(2)->Width(), 500 * factor, 0.01);  // hidden ones too
  EXPECT_DOUBLE_EQ(grid->Columns(3)->Width(), 330);
  // One column takes the whole width; without record selectors there is more of it.
  showItems(QStringLiteral("SELECT Name FROM Items"));
  grid->SetRecordSelectors(false);
  modGrdUtil::FitGridColumns(grid);
  // A single column takes all of inner plus the selector width freed by SetRecordSelectors(false).
  EXPECT_NEAR(grid->Columns(0)->Width(), inner + 19 * tx, 0.01);
}

// ---- sorting -------------------------------------------------------------------------

TEST_F(GridUtilTest, HeaderClicksSortAscendingDescendingAscending) {
  // Column 1 is shown as Navn while its field is Name.
  showItems(QStringLiteral("SELECT Id, Name AS Navn, Amount FROM Items ORDER BY Id"));
  QString sort;
  std::vector<QString> sorts;
  // Each result is fed back as the current sort, which is how the next click on the same column
  // flips the direction.
  QObject::connect(grid, &nvtRecordGrid::HeadClick, grid, [&](int col) {
    sort = modGrdUtil::SortGridByColumn(grid, col, sort, rs.get());
    sorts.push_back(sort);
  });
  clickHeader(1);
  // Ascending marks the caption with " >>" and gives the header a background colour; descending
  // shows " <<".
  EXPECT_EQ(grid->Columns(1)->Caption(), QStringLiteral("Navn >>"));
  EXPECT_TRUE(grid->Columns(1)->HeadBackColor().isValid());
  clickHeader(1);
  EXPECT_EQ(grid->Columns(1)->Caption(), QStringLiteral("Navn <<"));
  clickHeader(1);
  // The sort text uses the bracketed field name, not the caption, and a third click returns to
  // ASC.
  EXPECT_EQ(sorts, (std::vector<QString>{QStringLiteral("[Name] ASC"), QStringLiteral("[Name] DESC"),
                                         QStringLiteral("[Name] ASC")}));
  // Another column takes the mark; the first loses it.
  clickHeader(2);
  // A click on another column starts that column at ASC and clears the first column's mark and
  // colour.
  EXPECT_EQ(sort, QStringLiteral("[Amount] ASC"));
  EXPECT_EQ(grid->Columns(1)->Caption(), QStringLiteral("Navn"));
  EXPECT_FALSE(grid->Columns(1)->HeadBackColor().isValid());
  EXPECT_EQ(grid->Columns(2)->Caption(), QStringLiteral("Amount >>"));
  // The caller opens the rows in that order (the sort names the table's column).
  grid->SetAutoColumns(false);
  showItems(QStringLiteral("SELECT Id, Name AS Navn, Amount FROM Items ORDER BY [Name] DESC"));
  // Gamma comes first under descending Name.
  EXPECT_EQ(grid->model()->index(0, 1).data().toString(), QStringLiteral("Gamma"));
}

TEST_F(GridUtilTest, AMemoColumnIsNotSorted) {
  showItems();
  // The box carries the translated refusal for memo columns.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Sorry - Can't sort on Memo or OLE Object"));
  // The refused sort returns an empty string and leaves the caption without a mark.
  EXPECT_EQ(modGrdUtil::SortGridByColumn(grid, 2, QStringLiteral("[Name] ASC"), rs.get()), QString());
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(grid->Columns(2)->Caption(), QStringLiteral("Body"));
  // Without a recordset the field is taken as it stands.
  EXPECT_EQ(modGrdUtil::SortGridByColumn(grid, 2, QString(), nullptr), QStringLiteral("[Body] ASC"));
}

// ---- deleting and errors ---------------------------------------------------------------

TEST_F(GridUtilTest, TheDeleteQuestionCountsTheSelectedRows) {
  // The handler passes an empty table text and checks that prompt is set to 0, so the grid asks
  // nothing of its own.
  QObject::connect(grid, &nvtRecordGrid::BeforeDelete, grid, [this](bool& cancel, int& prompt) {
    modGrdUtil::Std_SSDBGrid_BeforeDelete(grid, cancel, prompt, QString());
    EXPECT_EQ(prompt, 0);
  });
  showItems();
  auto rows = [] { return db().Select(QStringLiteral("SELECT Count(*) FROM Items")).rows[0][0].toInt(); };
  // Rows 0 and 2 are selected, so the question counts 2.
  grid->SelBookmarksAdd(grid->RowBookmark(0));
  grid->SelBookmarksAdd(grid->RowBookmark(2));
  dialogs.expectMessageBox(Desktop::MsgResult::No,
                           QStringLiteral("Do you wish to delete 2 Record(s)?\n\nDelete Selected?"));
  // Answering No deletes nothing: DeleteSelected returns 0 and all three rows stay.
  EXPECT_EQ(grid->DeleteSelected(), 0);
  ASSERT_EQ(dialogs.asked().size(), 1u);
  EXPECT_EQ(dialogs.asked()[0].title, ProgramInfo::Title());
  EXPECT_EQ(dialogs.asked()[0].buttons, Desktop::MsgButtons::YesNo);
  EXPECT_EQ(rows(), 3);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("delete 2 Record(s)?"));
  // Yes removes both selected rows, leaving one; DeleteSelected returns the number removed.
  EXPECT_EQ(grid->DeleteSelected(), 2);
  EXPECT_EQ(rows(), 1);
  // Nothing selected: the current row is the one asked about.
  grid->SelBookmarksRemoveAll();
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, QStringLiteral("delete 1 Record(s)?"));
  EXPECT_EQ(grid->DeleteSelected(), 1);
  EXPECT_EQ(rows(), 0);
  // An empty grid beeps and asks nothing.
  bool cancel = false;
  int prompt = 1;
  // Called directly on the now empty grid: cancel is set, one beep, no dialog.
  modGrdUtil::Std_SSDBGrid_BeforeDelete(grid, cancel, prompt, QStringLiteral("T"));
  EXPECT_TRUE(cancel);
  EXPECT_EQ(dialogs.beeps(), 1);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(GridUtilTest, GridErrorsShowOneMessageWithTheGridsName) {
  showItems();
  // Errors are cleared, so nothing follows the number in the next message.
  Jet::Engine::ClearErrors();
  int response = 1;
  // This number is left to the grid itself: no box, and response keeps 1.
  modGrdUtil::GridErrorHandler(grid, 3607, response);  // the grid's own
  EXPECT_EQ(response, 1);
  EXPECT_TRUE(dialogs.asked().empty());

  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("My list.grd problem.\nDataErr #3021 - "));
  // Other numbers show one box with the form title, the grid name and "problem.", and set response
  // to 0.
  modGrdUtil::GridErrorHandler(grid, 3021, response);
  EXPECT_EQ(response, 0);

  const long long id = db().Select(QStringLiteral("SELECT Min(Id) FROM Items")).rows[0][0].toLongLong();
  // Inserting an existing Id throws, leaving an engine error behind for the next message.
  EXPECT_THROW(db().Execute(QStringLiteral("INSERT INTO Items (Id, Name) VALUES (%1, 'x')").arg(id)), Jet::JetError);
  // With an Index of 2 the grid appears as grd(2) in the message; for this number a translated
  // duplicate text is shown instead of the engine's.
  grid->setProperty("Index", 2);
  grid->setObjectName(QStringLiteral("grd_2"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok,
                           QStringLiteral("My list.grd(2) problem.\nDuplicate Data, duplicates not possible"));
  modGrdUtil::GridErrorHandler(grid, 3022, response);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

// ---- special columns, points and selection ---------------------------------------------------

TEST_F(GridUtilTest, JumpAndDropColumnsGoAfterTheirFieldOnce) {
  showItems();
  modGrdUtil::AddJumpColumn(grid, QStringLiteral("Name"), QStringLiteral("F6"));
  // A repeat call for Name adds nothing, nor does a field the grid lacks, so there are five
  // columns: four plus one jump.
  modGrdUtil::AddJumpColumn(grid, QStringLiteral("Name"), QStringLiteral("F6"));
  modGrdUtil::AddJumpColumn(grid, QStringLiteral("Nothing"), QStringLiteral("F6"));
  ASSERT_EQ(grid->Cols(), 5);
  // The jump column goes straight after Name, at index 2, named Jump_ plus the field and captioned
  // with the key text.
  const nvtGridColumn* jump = grid->Columns(2);
  EXPECT_EQ(jump->Name(), QStringLiteral("Jump_Name"));
  EXPECT_EQ(jump->Caption(), QStringLiteral("F6"));
  EXPECT_EQ(jump->Style(), nvtGridColumn::StyleButton);
  EXPECT_DOUBLE_EQ(jump->Width(), 330);
  // The cell shows "..." while its value is the row's Name.
  EXPECT_EQ(jump->CellText(grid->RowBookmark(0)), QStringLiteral("..."));
  EXPECT_EQ(jump->CellValue(grid->RowBookmark(0)).toString(), QStringLiteral("Alfa"));

  QObject drop;
  grid->Columns(1)->SetWidth(1500);
  grid->Columns(1)->SetCaption(QStringLiteral("Navn"));
  // The drop column takes Name's caption and width and goes after Name, before the jump column;
  // Name is hidden, and the repeat call adds nothing, so six columns.
  modGrdUtil::AttachDropToColumn(grid, QStringLiteral("Name"), &drop);
  modGrdUtil::AttachDropToColumn(grid, QStringLiteral("Name"), &drop);
  ASSERT_EQ(grid->Cols(), 6);
  const nvtGridColumn* shown = grid->Columns(2);
  EXPECT_EQ(shown->Name(), QStringLiteral("Drop_Name"));
  EXPECT_EQ(shown->Caption(), QStringLiteral("Navn"));
  EXPECT_EQ(shown->DataField(), QStringLiteral("Name"));
  EXPECT_DOUBLE_EQ(shown->Width(), 1500);
  EXPECT_EQ(shown->DropDown(), &drop);
  EXPECT_FALSE(grid->Columns(1)->Visible());
  // The drop-down object receives the width and the field name as dynamic properties.
  EXPECT_EQ(drop.property("DropWidth").toDouble(), 1500);
  EXPECT_EQ(drop.property("Datafield").toString(), QStringLiteral("Name"));
  // GridHasColumn matches names without case.
  EXPECT_TRUE(modGrdUtil::GridHasColumn(grid, QStringLiteral("drop_name")));
  EXPECT_FALSE(modGrdUtil::GridHasColumn(grid, QStringLiteral("Drop_Body")));
}

TEST_F(GridUtilTest, ColumnAtPointAndStraySelections) {
  showItems();
  const QRect cell = grid->visualRect(grid->model()->index(1, 3));
  // The centre of row 1, column 3, moved into grid coordinates by the viewport offset.
  const QPoint at = cell.center() + grid->viewport()->pos();
  EXPECT_EQ(modGrdUtil::ColumnAtPoint(grid, at.x(), at.y()), grid->Columns(3));
  EXPECT_TRUE(modGrdUtil::HasColumnAtPoint(grid, at.x(), at.y()));
  // A point in the header or in the empty space below the last row has no column.
  EXPECT_FALSE(modGrdUtil::HasColumnAtPoint(grid, at.x(), 3));                   // the header
  EXPECT_FALSE(modGrdUtil::HasColumnAtPoint(grid, at.x(), grid->height() - 4));  // below the rows

  grid->SetRow(0);
  grid->SelBookmarksRemoveAll();
  grid->SelBookmarksAdd(grid->RowBookmark(2));
  // With row 0 current, a selection that leaves it out is cleared; once it includes row 0 it is
  // kept, other rows too.
  modGrdUtil::SyncGridSelection(grid, 0, 0);
  EXPECT_EQ(grid->SelBookmarksCount(), 0);
  grid->SelBookmarksAdd(grid->RowBookmark(0));
  modGrdUtil::SyncGridSelection(grid, 0, 0);
  EXPECT_EQ(grid->SelBookmarksCount(), 1);
  grid->SelBookmarksAdd(grid->RowBookmark(2));
  modGrdUtil::SyncGridSelection(grid, 0, 0);
  EXPECT_EQ(grid->SelBookmarksCount(), 2);
}

// ---- export ---------------------------------------------------------------------------

class GridExportTest : public GridUtilTest {
 protected:
  void SetUp() override {
    GridUtilTest::SetUp();
    // The export folder lives as long as the process; each test starts without a page.
    QDir(modGrdUtil::ExportFolder()).removeRecursively();
  }
  // Reads the exported page as UTF-8.
  QString page() const { return QString::fromUtf8(readFile(modGrdUtil::ExportPagePath())); }
  // Counts reportlog rows; each export that writes a page adds one.
  int logRows() { return db().Select(QStringLiteral("SELECT Count(*) FROM reportlog")).rows[0][0].toInt(); }
  Desktop::RecordingOpener opener;
  // The scope makes opener record URLs instead of opening them, for the test's lifetime.
  Desktop::ScopedOpener openerScope{opener};
};

TEST_F(GridExportTest, ThePageHoldsTheEscapedTitleHeaderCellsAndCount) {
  // A single row whose text holds markup, to check escaping in the cells.
  showItems(QStringLiteral("SELECT 1 AS a, '<b>' AS b"));
  // The title is answered with surrounding spaces and the prompt must be "Export:"; the page and
  // the log use it trimmed.
  dialogs.expectInputBox(QStringLiteral(" T&T "), QStringLiteral("Export:"));
  modGrdUtil::GridExport(grid, rs, nullptr, QString());
  ASSERT_EQ(dialogs.asked().size(), 1u);
  // With an empty title argument the default offered is the form's window title.
  EXPECT_EQ(dialogs.asked()[0].defaultText, QStringLiteral("My list"));
  const QString html = page();
  for (const char* part : {"<TITLE>T&amp;T</TITLE>", "<CAPTION><H2>T&amp;T</H2></CAPTION>", "<TH>a</TH>", "<TH>b</TH>",
                           "<TD>&lt;b&gt;</TD>", "<BR>1 Record(s)<BR>", "charset=utf-8", "<BR>KQ - "})
    EXPECT_TRUE(html.contains(QString::fromLatin1(part))) << part;
  EXPECT_TRUE(html.startsWith(QStringLiteral("<HTML>\r\n<HEAD>\r\n")));
  EXPECT_TRUE(html.endsWith(QStringLiteral("</BODY>\r\n</HTML>\r\n")));
  // The page is opened once, as a file: URL.
  EXPECT_EQ(opener.opened, QStringList{QStringLiteral("file:") + modGrdUtil::ExportPagePath()});

  // One reportlog row: the user, the trimmed title, and GridExport: with form and grid names.
  const auto log = db().Select(QStringLiteral("SELECT NTUser, Selection, Report, PrintDate FROM reportlog"));
  ASSERT_EQ(log.rows.size(), 1u);
  EXPECT_EQ(log.rows[0][0].toString(), QStringLiteral("KQ"));
  EXPECT_EQ(log.rows[0][1].toString(), QStringLiteral("T&T"));
  EXPECT_EQ(log.rows[0][2].toString(), QStringLiteral("GridExport:frmStdList.grd"));
  EXPECT_EQ(log.rows[0][3].toDateTime().date(), QDate(2026, 12, 13));
}

TEST_F(GridExportTest, TheGridsOwnRowsWithFormatsAndAlternatingColours) {
  showItems();
  grid->Columns(0)->SetVisible(false);                                          // hidden: left out
  grid->Columns(2)->SetStyle(nvtGridColumn::StyleCheckBox);                     // Body: Null shows ?
  grid->Columns(3)->SetNumberFormat(QStringLiteral("0.00"));                    // right aligned
  grid->AddColumn(QStringLiteral("Unbound"))->SetCaption(QStringLiteral("U"));  // no field: left out
  // The answer matches the title argument.
  dialogs.expectInputBox(QStringLiteral("Items"));
  modGrdUtil::GridExport(grid, nullptr, nullptr, QStringLiteral("Items"));
  const QStringList lines = page().split(QStringLiteral("\r\n"));
  // The header row and every second data row carry the coloured background; data rows start plain.
  const qsizetype head = lines.indexOf(QStringLiteral("<TR BGCOLOR=\"#E0FFFF\">"));
  ASSERT_GE(head, 0);
  // Hidden Id and the unbound U are left out; the check-box column shows a centred ? for a Null
  // Body; amounts are right-aligned in 0.00 format.
  const QStringList expected = {
      QStringLiteral("<TR BGCOLOR=\"#E0FFFF\">"),
      QStringLiteral("<TH>Name</TH>"),
      QStringLiteral("<TH>Body</TH>"),
      QStringLiteral("<TH>Amount</TH>"),
      QStringLiteral("</TR>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD>Alfa</TD>"),
      QStringLiteral("<TD ALIGN=CENTER>?</TD>"),
      QStringLiteral("<TD ALIGN=RIGHT>400.00</TD>"),
      QStringLiteral("</TR>"),
      QStringLiteral("<TR BGCOLOR=\"#E0FFFF\">"),
      QStringLiteral("<TD>Beta</TD>"),
      QStringLiteral("<TD ALIGN=CENTER>?</TD>"),
      QStringLiteral("<TD ALIGN=RIGHT>400.00</TD>"),
      QStringLiteral("</TR>"),
      QStringLiteral("<TR>"),
      QStringLiteral("<TD>Gamma</TD>"),
      QStringLiteral("<TD ALIGN=CENTER>?</TD>"),
      QStringLiteral("<TD ALIGN=RIGHT>500.00</TD>"),
      QStringLiteral("</TR>"),
      QStringLiteral("</TABLE>"),
  };
  EXPECT_EQ(lines.mid(head, expected.size()), expected);
  // The count line counts the data rows.
  EXPECT_TRUE(page().contains(QStringLiteral("<BR>3 Record(s)<BR>")));
}

// An empty answer cancels: no log row, no page file and nothing opened.
TEST_F(GridExportTest, CancellingTheTitleWritesNothing) {
  showItems();
  dialogs.expectInputBox(QString());
  modGrdUtil::GridExport(grid, rs, nullptr, QStringLiteral("Items"));
  EXPECT_EQ(logRows(), 0);
  EXPECT_FALSE(QFile::exists(modGrdUtil::ExportPagePath()));
  EXPECT_TRUE(opener.opened.isEmpty());
}

TEST_F(GridExportTest, ThePageIsPrivateAndNeverWrittenThroughALink) {
  showItems();
  const QString folder = modGrdUtil::ExportFolder();
  ::chmod(QFile::encodeName(folder).constData(), 0755);
  const QString outside = root + QStringLiteral("outside.txt");
  {
    QFile f(outside);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("keep");
  }
  // Before the export the page path is a symbolic link to a file outside the folder.
  ASSERT_TRUE(QFile::link(outside, modGrdUtil::ExportPagePath()));
  dialogs.expectInputBox(QStringLiteral("Items"));
  modGrdUtil::GridExport(grid, rs, nullptr, QStringLiteral("Items"));
  // The outside file keeps its content, and the link is replaced by a regular file holding the
  // page.
  EXPECT_EQ(readFile(outside), QByteArray("keep"));
  const QFileInfo pageInfo(modGrdUtil::ExportPagePath());
  EXPECT_FALSE(pageInfo.isSymLink());
  EXPECT_TRUE(page().contains(QStringLiteral("<TD>Gamma</TD>")));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
  // The folder ends at mode 0700 and the page at 0600: readable by the owner only.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::stat(QFile::encodeName(modGrdUtil::ExportPagePath()).constData(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(HtmlEscape, EscapesEveryMarkupCharacter) {
  // The apostrophe becomes &#39; and the quote &quot;, while non-ASCII letters stay unchanged.
  EXPECT_EQ(modGrdUtil::HtmlEscape(QStringLiteral("O'Neil & \"Sons\" <b>æ</b>")),
            QStringLiteral("O&#39;Neil &amp; &quot;Sons&quot; &lt;b&gt;æ&lt;/b&gt;"));
}

}  // namespace
