// The currency list: rows checked before they are written, a used currency
// kept, and the re-pricing of the open offers' lines.
#include "AdminFixture.h"

#include "DataControl.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "NumberText.h"
#include "NvtPanels.h"
#include "QtTranslations.h"
#include "RegisterAdmin.h"
#include "frmDrp.h"
#include "frmStdList2.h"
#include "modTavmirLog.h"
#include "nvtRecordGrid.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

namespace {

// Currencies and offers are written with plain SQL, and the currency list window is then driven
// through its grid, buttons and keys.
class CurrencyListTest : public AdminFixture {
 protected:
  frmStdList2* open() {
    auto* w = dynamic_cast<frmStdList2*>(FormRegistry::Load(QStringLiteral("frmStdList2")));
    // DisplaySystemData(0) builds the grid's columns and rows. It is called only when the load
    // gave a frmStdList2.
    if (w) w->DisplaySystemData(0);
    return w;
  }
  // Makes the grid's row of the currency code current and selected.
  static void selectRow(nvtRecordGrid* grid, const QString& code) {
    // The rows are scanned in order until the code cell matches. SetRow makes the row current, and
    // selectRow selects it for DeleteSelected.
    const int col = grid->ColumnIndex(QStringLiteral("isocurrency"));
    for (int r = 0; r < grid->Rows(); ++r)
      if (grid->model()->index(r, col).data().toString() == code) {
        grid->SetRow(r);
        grid->selectRow(r);
        return;
      }
    // A missing code records a failure but lets the test go on.
    ADD_FAILURE() << "no row " << code.toStdString();
  }
  // The open editor of the grid's current cell.
  static QWidget* editor(nvtRecordGrid* grid) { return grid->indexWidget(grid->currentIndex()); }
  // Types the cells of a new row as a user does: the first key in the add row's
  // code cell opens its editor, Tab goes on to the next cell. The last cell's
  // editor stays open.
  static void typeNewRow(nvtRecordGrid* grid, const QStringList& cells) {
    grid->setFocus();
    // Row index Rows() is the add row just below the last stored row. The code cell of that row is
    // made current before any key is sent.
    grid->setCurrentIndex(grid->model()->index(grid->Rows(), grid->ColumnIndex(QStringLiteral("isocurrency"))));
    // The first character goes to the grid itself, which opens the cell editor. For "EUR", 'E'
    // opens the editor and "UR" is then typed into it.
    QTest::keyClick(grid, cells.front().at(0).toLatin1());
    for (int i = 0; i < cells.size(); ++i) {
      QWidget* e = editor(grid);
      ASSERT_NE(e, nullptr) << "no editor in cell " << i;
      // Once the editor exists, every later cell is typed whole into its own editor.
      QTest::keyClicks(e, i == 0 ? cells.front().mid(1) : cells.at(i));
      // Tab follows every cell except the last. The last editor is left open so the caller chooses
      // how the row is ended.
      if (i + 1 < cells.size()) QTest::keyClick(e, Qt::Key_Tab);
    }
  }
  // An offer closed on `closed` ("Null" for an open one) with one line of Amount 100 in the currency.
  void offer(const QString& closed, int currency, const QString& rate = QStringLiteral("745")) {
    // closed is inserted as SQL text, so it is either a date literal or Null.
    exec(QStringLiteral("INSERT INTO Tilbud (t_navn, t_afsluttet) VALUES ('Offer', %1)").arg(closed));
    // The new offer's number is taken as the highest record number, which is the offer just
    // inserted.
    const int no = count(QStringLiteral("SELECT MAX(t_recordnummer) FROM Tilbud"));
    // The line starts at rate 745 with a standard amount of 745, unless a rate of Null is passed.
    exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, Currency, Amount, CurrencyRate, AmountStdCurrency) "
                        "VALUES (%1, %2, 100, %3, 745)")
             .arg(no)
             .arg(currency)
             .arg(rate));
  }
};

TEST_F(CurrencyListTest, UpdateRepricesTheOpenOffersLinesOnceAndLeavesClosedOnes) {
  // EUR gets the new rate 750, while XXX is stored without a rate.
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 750)"));
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName) VALUES ('XXX', 'Unused')"));
  const int eur = count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'EUR'"));
  const int xxx = count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'XXX'"));
  offer(QStringLiteral("Null"), eur);
  // "Tomorrow", "today" and "yesterday" here are reckoned from the date the re-pricing stamps as
  // Updated, which the checks further down expect to be the 13th.
  offer(QStringLiteral("#12/14/2026#"), eur);                  // closes tomorrow: still open
  offer(QStringLiteral("Null"), eur, QStringLiteral("Null"));  // a line without a rate: left as it is
  offer(QStringLiteral("#12/13/2026 15:00#"), eur);            // closed today
  offer(QStringLiteral("#12/12/2026#"), eur);                  // closed yesterday
  offer(QStringLiteral("Null"), xxx);                          // a currency without a rate is skipped

  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  QPushButton* update = w->cmdOptional(0);
  ASSERT_TRUE(update->isVisibleTo(w));
  EXPECT_EQ(update->text(), QStringLiteral("Update"));

  // When the question is answered No, nothing is re-priced, so no line carries the new rate 750.
  dialogs.expectMessageBox(Desktop::MsgResult::No, text("Text.Updateofferlines"));
  w->UpdateOfferLines(update);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE CurrencyRate = 750")), 0);

  dialogs.expectMessageBox(Desktop::MsgResult::Yes, text("Text.Updateofferlines"));
  w->UpdateOfferLines(update);
  // Only two lines qualify: the offer with no close date and the one closing tomorrow. The
  // rateless line, the two closed offers and the XXX line are all left out.
  EXPECT_EQ(w->LastRepriced(), 2);
  // After the run, the button has its text back and is enabled again.
  EXPECT_EQ(update->text(), QStringLiteral("Update"));
  EXPECT_TRUE(update->isEnabled());
  // The query picks out the two qualifying lines. With Amount 100, their standard amount becomes
  // equal to the new rate, 750.
  const auto open = main().Select(
      QStringLiteral(
          "SELECT CurrencyRate, AmountStdCurrency, Updated FROM Offer_Lines INNER JOIN Tilbud ON Tilbud.t_recordnummer "
          "= "
          "Offer_Lines.Offer_no WHERE Currency = %1 AND (t_afsluttet Is Null OR t_afsluttet >= #12/14/2026#) "
          "AND CurrencyRate Is Not Null")
          .arg(eur));
  ASSERT_EQ(open.rows.size(), 2u);
  for (const auto& row : open.rows) {
    EXPECT_EQ(row.at(0).toDouble(), 750);
    EXPECT_EQ(row.at(1).toDouble(), 750);
    EXPECT_EQ(row.at(2).toDateTime().date(), QDate(2026, 12, 13));
  }
  // Three lines keep rate 745 with no Updated stamp: the offers closed today and yesterday, and
  // the XXX line.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE CurrencyRate = 745 AND Updated Is Null")), 3)
      << "the offers closed today and yesterday and the currency without a rate keep their prices";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE CurrencyRate Is Null AND Updated Is Null "
                                 "AND AmountStdCurrency = 745")),
            1)
      << "a line without a rate is left as it is";

  dialogs.expectMessageBox(Desktop::MsgResult::Yes, text("Text.Updateofferlines"));
  // A second run finds every open line already at 750, so it re-prices nothing.
  w->UpdateOfferLines(update);
  EXPECT_EQ(w->LastRepriced(), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CurrencyListTest, AnOddRateIsWrittenExactlySoASecondRunChangesNothing) {
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('SEK', 'Krona', 0.1)"));
  // Adding 0.2 to 0.1 in floating point leaves a rounding tail on the stored rate. The second run
  // finding nothing shows that the line received exactly that stored value.
  exec(QStringLiteral("UPDATE Currencies SET CurrencyExchangeRate = CurrencyExchangeRate + 0.2"));
  const int sek = count(QStringLiteral("SELECT RecordId FROM Currencies"));
  offer(QStringLiteral("Null"), sek);
  EXPECT_EQ(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13)), 1);
  EXPECT_EQ(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13)), 0);
}

TEST_F(CurrencyListTest, AFailingStepLeavesEveryLineAsItWas) {
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 750)"));
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('NOK', 'Krone', 70)"));
  offer(QStringLiteral("Null"), count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'EUR'")));
  offer(QStringLiteral("Null"), count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'NOK'")));
  // The second currency's step fails after the first one's lines were priced.
  int reached = 0;
  // The callback receives each step's number before the step is done. It throws at step 2, after
  // the first currency's lines have been priced.
  EXPECT_THROW(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13),
                                                      [&](int n) {
                                                        reached = n;
                                                        if (n == 2) throw std::runtime_error("disk full");
                                                      }),
               std::runtime_error);
  EXPECT_EQ(reached, 2);
  // Both lines still have rate 745, standard amount 745 and no stamp, so the first currency's work
  // was undone along with the failed step.
  EXPECT_EQ(
      count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE CurrencyRate = 745 AND AmountStdCurrency = 745 "
                           "AND Updated Is Null")),
      2)
      << "the first currency's lines are back as they were";
  // With no callback, the same run prices both lines.
  EXPECT_EQ(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13)), 2) << "the next run prices them all";

  // From the window the failure is reported and the button is given back.
  exec(QStringLiteral("UPDATE Currencies SET CurrencyExchangeRate = CurrencyExchangeRate + 1"));
  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  exec(QStringLiteral("DROP TABLE Offer_Lines"));
  QPushButton* update = w->cmdOptional(0);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, text("Text.Updateofferlines"));
  w->UpdateOfferLines(update);
  // After the failure, the button is enabled again with its normal text, and the program log names
  // frmStdList2.UpdateOfferLines.
  EXPECT_TRUE(update->isEnabled());
  EXPECT_EQ(update->text(), QStringLiteral("Update"));
  QFile log(modTavmirLog::ProgramLogFile());
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("frmStdList2.UpdateOfferLines")));
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CurrencyListTest, AFieldGetsItsDropDownWheneverTheColumnsAreMade) {
  auto* w = dynamic_cast<frmStdList2*>(FormRegistry::Load(QStringLiteral("frmStdList2")));
  ASSERT_NE(w, nullptr);
  // The drop-down is registered before DisplaySystemData builds the columns. The check is that
  // building the columns attaches it.
  w->AddDrop(QStringLiteral("CurrencyName"), QStringLiteral("SELECT CurrencyName FROM Currencies"));
  w->DisplaySystemData(0);
  nvtRecordGrid* grid = w->grd();
  // Drop is looked up by the lowercase field name. The grid column for it is named "Drop_"
  // followed by the field as it was given to AddDrop.
  frmDrp* drop = w->Drop(QStringLiteral("currencyname"));
  ASSERT_NE(drop, nullptr);
  nvtGridColumn* dropColumn = grid->Columns(QStringLiteral("Drop_CurrencyName"));
  ASSERT_NE(dropColumn, nullptr) << "the drop-down is attached when the columns are made";
  EXPECT_EQ(dropColumn->DropDown(), drop);
  EXPECT_EQ(grid->Columns(QStringLiteral("Jump_Customer")), nullptr) << "the currencies have no customer column";
  // The code and rate columns are present and not locked, so both can be edited.
  for (const char* field : {"isocurrency", "currencyexchangerate"}) {
    SCOPED_TRACE(field);
    ASSERT_NE(grid->Columns(QString::fromLatin1(field)), nullptr);
    EXPECT_FALSE(grid->Columns(QString::fromLatin1(field))->Locked());
  }
  // After ClearDrops, the field has no drop-down left to find.
  w->ClearDrops();
  EXPECT_EQ(w->Drop(QStringLiteral("currencyname")), nullptr);
}

TEST_F(CurrencyListTest, ARowWithoutCodeOrNameIsNotWrittenAndAUsedCurrencyIsNotDeleted) {
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 745)"));
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('NOK', 'Krone', 65)"));
  offer(QStringLiteral("Null"), count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'EUR'")));
  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* grid = w->grd();
  // The two currencies inserted above are the grid's two rows, and the valuefield column is
  // hidden.
  ASSERT_EQ(grid->Rows(), 2);
  EXPECT_FALSE(grid->Columns(QStringLiteral("valuefield"))->Visible());

  const struct {
    const char* code;
    const char* name;
    const char* emptyColumn;
  } cases[] = {{"", "Dollar", "isocurrency"}, {"USD", "", "currencyname"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.emptyColumn);
    auto* model = grid->model();
    for (const char* field : {"isocurrency", "currencyname"}) {
      // The field's first letter tells isocurrency from currencyname. An empty value is skipped,
      // so that cell is never set at all.
      const char* typed = field[0] == 'i' ? c.code : c.name;
      if (!*typed) continue;
      ASSERT_TRUE(model->setData(model->index(grid->Rows(), grid->ColumnIndex(QString::fromLatin1(field))),
                                 QString::fromLatin1(typed), Qt::EditRole));
    }
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.100"));
    EXPECT_FALSE(grid->Update());
    EXPECT_EQ(grid->Col(), grid->ColumnIndex(QString::fromLatin1(c.emptyColumn)));
    // CancelUpdate discards the refused add row before the next case starts.
    grid->CancelUpdate();
  }
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies")), 2);

  selectRow(grid, QStringLiteral("EUR"));
  // EUR is used by an offer line, so deleting it shows Text.66 and removes nothing.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.66"));
  EXPECT_EQ(grid->DeleteSelected(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE ISOCurrency = 'EUR'")), 1);
  // An unused currency goes only after the question.
  selectRow(grid, QStringLiteral("NOK"));
  // NOK is unused, so deleting it asks Text.90 first. Answering No keeps it; the row is then
  // selected again and Yes deletes it.
  dialogs.expectMessageBox(Desktop::MsgResult::No, text("Text.90"));
  EXPECT_EQ(grid->DeleteSelected(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE ISOCurrency = 'NOK'")), 1);
  selectRow(grid, QStringLiteral("NOK"));
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, text("Text.90"));
  EXPECT_EQ(grid->DeleteSelected(), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE ISOCurrency = 'NOK'")), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CurrencyListTest, ARowTypedInTheGridIsStoredByEnterDownOkOrUpdate) {
  // Each way of ending the row is run on an emptied table and a freshly registered window.
  const char* const ends[] = {"Enter", "Down", "Update", "OK"};
  for (const char* end : ends) {
    SCOPED_TRACE(end);
    exec(QStringLiteral("DELETE * FROM Currencies"));
    frmStdList2* w = open();
    ASSERT_NE(w, nullptr);
    nvtRecordGrid* grid = w->grd();
    typeNewRow(grid, {QStringLiteral("EUR"), QStringLiteral("Euro"), QStringLiteral("7.46")});
    const QString e = QString::fromLatin1(end);
    if (e == QLatin1String("Enter")) {
      QTest::keyClick(editor(grid), Qt::Key_Return);
    } else if (e == QLatin1String("Down")) {
      QTest::keyClick(editor(grid), Qt::Key_Down);
      // Down stores the row and moves on to the new add row below it.
      EXPECT_EQ(grid->Row(), grid->Rows()) << "a new row begins below";
    } else if (e == QLatin1String("Update")) {
      // The Update button stores the row and then asks the re-pricing question, which is answered
      // No.
      dialogs.expectMessageBox(Desktop::MsgResult::No, text("Text.Updateofferlines"));
      QTest::mouseClick(w->cmdOptional(0), Qt::LeftButton);
    } else {
      QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
    }
    EXPECT_EQ(dialogs.unanswered(), 0);
    const auto rows =
        main().Select(QStringLiteral("SELECT ISOCurrency, CurrencyName, CurrencyExchangeRate FROM Currencies"));
    ASSERT_EQ(rows.rows.size(), 1u);
    EXPECT_EQ(rows.rows.front().at(0).toString(), QStringLiteral("EUR"));
    EXPECT_EQ(rows.rows.front().at(1).toString(), QStringLiteral("Euro"));
    EXPECT_DOUBLE_EQ(rows.rows.front().at(2).toDouble(), 7.46);
    // After OK the window may no longer be loaded, so only a window that is still loaded is
    // checked for pending changes and closed.
    if (FormRegistry::Loaded(QStringLiteral("frmStdList2")) == w) {
      EXPECT_FALSE(grid->DataChanged());
      w->close();
    }
    FormRegistry::Unregister(QStringLiteral("frmStdList2"));
    // Unregistering, delivering deferred deletions and registering again leave the next pass a new
    // window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterAdmin();
  }
}

// The bottom panel counts the rows, and a row typed into the grid's new row is
// counted and becomes the current one, whether Enter or Down ends it.
TEST_F(CurrencyListTest, TheCaptionCountsARowTypedIntoTheGrid) {
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('SEK', 'Krona', 65.4)"));
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('NOK', 'Krone', 63.8)"));
  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  auto* panel = w->findChild<nvtBottomPanel*>(QStringLiteral("nvtBottomPanel1"));
  ASSERT_NE(panel, nullptr);
  nvtRecordGrid* grid = w->grd();
  // The caption reads "[current / total]": at open the first of the two rows is current.
  EXPECT_EQ(panel->Caption(), QStringLiteral("Currencies [1 / 2]"));
  typeNewRow(grid, {QStringLiteral("EUR"), QStringLiteral("Euro"), QStringLiteral("7.46")});
  QTest::keyClick(editor(grid), Qt::Key_Return);
  // The stored row becomes the current record, number 3 of 3, and the recordset sits on it.
  EXPECT_EQ(panel->Caption(), QStringLiteral("Currencies [3 / 3]"));
  EXPECT_EQ(w->dat()->Recordset()->Fields(QStringLiteral("isocurrency")).Value().toString(), QStringLiteral("EUR"));
  typeNewRow(grid, {QStringLiteral("CHF"), QStringLiteral("Franken"), QStringLiteral("6.9")});
  QTest::keyClick(editor(grid), Qt::Key_Down);
  EXPECT_EQ(panel->Caption(), QStringLiteral("Currencies [4 / 4]"));
  // After Down, the grid's current row is the add row, while the caption already counts the fourth
  // stored row.
  EXPECT_EQ(grid->Row(), grid->Rows()) << "Down goes on to the next new row";
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies")), 4);
}

TEST_F(CurrencyListTest, ARateIsTypedAndShownAsTheLanguageWritesNumbers) {
  exec(QStringLiteral(
      "INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('SEK', 'Krona', 65.4)"));
  struct Restore {
    QLocale numbers = Desktop::numberLocale();
    ~Restore() {
      QtTranslations::Use(1);
      Desktop::setNumberLocale(numbers);
    }
  } restore;
  QtTranslations::Use(2);  // Danish: a decimal comma
  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* grid = w->grd();
  const int rate = grid->ColumnIndex(QStringLiteral("currencyexchangerate"));
  // The stored 65.4 is shown with a decimal comma while language 2 is in use.
  EXPECT_EQ(grid->model()->index(0, rate).data().toString(), QStringLiteral("65,4"));
  typeNewRow(grid, {QStringLiteral("EUR"), QStringLiteral("Euro"), QStringLiteral("7,46")});
  QTest::keyClick(editor(grid), Qt::Key_Return);
  // "7,46" typed in Danish is stored as 7.46 and shown again as "7,46".
  EXPECT_DOUBLE_EQ(
      value(QStringLiteral("SELECT CurrencyExchangeRate FROM Currencies WHERE ISOCurrency = 'EUR'")).toDouble(), 7.46);
  EXPECT_EQ(grid->model()->index(1, rate).data().toString(), QStringLiteral("7,46"));

  // In English the comma is no decimal sign: the rate is refused with the engine's
  // message, and what was typed comes back into the cell to be mended.
  QtTranslations::Use(1);
  typeNewRow(grid, {QStringLiteral("NOK"), QStringLiteral("Krone"), QStringLiteral("6,38")});
  // The rejection shows one message, answered Ok, and no NOK row is written.
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("3421"));
  QTest::keyClick(editor(grid), Qt::Key_Return);
  EXPECT_EQ(dialogs.unanswered(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE ISOCurrency = 'NOK'")), 0);
  // Posted events are delivered before the editor is looked up, since the cell is expected to be
  // open again only after they run.
  QApplication::sendPostedEvents();
  auto* line = qobject_cast<QLineEdit*>(editor(grid));
  ASSERT_NE(line, nullptr) << "the cell is open again";
  EXPECT_EQ(grid->currentIndex().column(), rate);
  EXPECT_EQ(line->text(), QStringLiteral("6,38"));
  // With the decimal point, the same row is accepted and stored as 6.38.
  line->setText(QStringLiteral("6.38"));
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_DOUBLE_EQ(
      value(QStringLiteral("SELECT CurrencyExchangeRate FROM Currencies WHERE ISOCurrency = 'NOK'")).toDouble(), 6.38);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

}  // namespace

TEST_F(CurrencyListTest, ARateOfZeroOrBelowIsRefusedWhereItIsTyped) {
  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* grid = w->grd();
  const struct {
    const char* rate;
    bool stored;
  } cases[] = {{"0", false}, {"-5", false}, {"", true}, {"0.5", true}};
  int row = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rate);
    auto* model = grid->model();
    // The add row is recomputed on each call, so after a row has been stored the cells point at
    // the next add row.
    const auto cell = [&](const char* field) {
      return model->index(grid->Rows(), grid->ColumnIndex(QString::fromLatin1(field)));
    };
    // The codes C1 to C4 keep every case's row distinct.
    ASSERT_TRUE(model->setData(cell("isocurrency"), QStringLiteral("C%1").arg(++row), Qt::EditRole));
    ASSERT_TRUE(model->setData(cell("currencyname"), QStringLiteral("Coin"), Qt::EditRole));
    if (*c.rate) {
      ASSERT_TRUE(model->setData(cell("currencyexchangerate"), QString::fromLatin1(c.rate), Qt::EditRole));
    }
    if (!c.stored) dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Currencies.RateAboveZero"));
    EXPECT_EQ(grid->Update(), c.stored);
    if (!c.stored) {
      // A refused rate leaves the current column on the rate cell, and CancelUpdate then discards
      // the row.
      EXPECT_EQ(grid->Col(), grid->ColumnIndex(QStringLiteral("currencyexchangerate")));
      grid->CancelUpdate();
    }
  }
  // Only the empty-rate row and the 0.5 row were written, and none of the stored rates is zero or
  // below.
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies")), 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE CurrencyExchangeRate <= 0")), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}
