// The currency list: rows checked before they are written, a used currency
// kept, and the re-pricing of the open offers' lines.
#include "AdminFixture.h"

#include "DataControl.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "frmDrp.h"
#include "frmStdList2.h"
#include "modTavmirLog.h"
#include "nvtRecordGrid.h"

#include <QFile>
#include <QPushButton>
#include <stdexcept>

namespace {

class CurrencyListTest : public AdminFixture {
 protected:
  frmStdList2* open() {
    auto* w = dynamic_cast<frmStdList2*>(FormRegistry::Load(QStringLiteral("frmStdList2")));
    if (w) w->DisplaySystemData(0);
    return w;
  }
  // Makes the grid's row of the currency code current and selected.
  static void selectRow(nvtRecordGrid* grid, const QString& code) {
    const int col = grid->ColumnIndex(QStringLiteral("isocurrency"));
    for (int r = 0; r < grid->Rows(); ++r)
      if (grid->model()->index(r, col).data().toString() == code) {
        grid->SetRow(r);
        grid->selectRow(r);
        return;
      }
    ADD_FAILURE() << "no row " << code.toStdString();
  }
  // An offer closed on `closed` ("Null" for an open one) with one line of Amount 100 in the currency.
  void offer(const QString& closed, int currency, const QString& rate = QStringLiteral("745")) {
    exec(QStringLiteral("INSERT INTO Tilbud (t_navn, t_afsluttet) VALUES ('Offer', %1)").arg(closed));
    const int no = count(QStringLiteral("SELECT MAX(t_recordnummer) FROM Tilbud"));
    exec(QStringLiteral("INSERT INTO Offer_Lines (Offer_no, Currency, Amount, CurrencyRate, AmountStdCurrency) "
                        "VALUES (%1, %2, 100, %3, 745)")
             .arg(no)
             .arg(currency)
             .arg(rate));
  }
};

TEST_F(CurrencyListTest, UpdateRepricesTheOpenOffersLinesOnceAndLeavesClosedOnes) {
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 750)"));
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName) VALUES ('XXX', 'Unused')"));
  const int eur = count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'EUR'"));
  const int xxx = count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'XXX'"));
  offer(QStringLiteral("Null"), eur);
  offer(QStringLiteral("#12/14/2026#"), eur);         // closes tomorrow: still open
  offer(QStringLiteral("Null"), eur, QStringLiteral("Null"));  // a line without a rate yet
  offer(QStringLiteral("#12/13/2026 15:00#"), eur);   // closed today
  offer(QStringLiteral("#12/12/2026#"), eur);         // closed yesterday
  offer(QStringLiteral("Null"), xxx);                 // a currency without a rate is skipped

  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  QPushButton* update = w->cmdOptional(0);
  ASSERT_TRUE(update->isVisibleTo(w));
  EXPECT_EQ(update->text(), QStringLiteral("Update"));

  dialogs.expectMessageBox(Desktop::MsgResult::No, text("Text.Updateofferlines"));
  w->UpdateOfferLines(update);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE CurrencyRate = 750")), 0);

  dialogs.expectMessageBox(Desktop::MsgResult::Yes, text("Text.Updateofferlines"));
  w->UpdateOfferLines(update);
  EXPECT_EQ(w->LastRepriced(), 3);
  EXPECT_EQ(update->text(), QStringLiteral("Update"));
  EXPECT_TRUE(update->isEnabled());
  const auto open = main().Select(QStringLiteral(
      "SELECT CurrencyRate, AmountStdCurrency, Updated FROM Offer_Lines INNER JOIN Tilbud ON Tilbud.t_recordnummer = "
      "Offer_Lines.Offer_no WHERE Currency = %1 AND (t_afsluttet Is Null OR t_afsluttet >= #12/14/2026#)").arg(eur));
  ASSERT_EQ(open.rows.size(), 3u);
  for (const auto& row : open.rows) {
    EXPECT_EQ(row.at(0).toDouble(), 750);
    EXPECT_EQ(row.at(1).toDouble(), 750);
    EXPECT_EQ(row.at(2).toDateTime().date(), QDate(2026, 12, 13));
  }
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE CurrencyRate = 745 AND Updated Is Null")), 3)
      << "the offers closed today and yesterday and the currency without a rate keep their prices";

  dialogs.expectMessageBox(Desktop::MsgResult::Yes, text("Text.Updateofferlines"));
  w->UpdateOfferLines(update);
  EXPECT_EQ(w->LastRepriced(), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

TEST_F(CurrencyListTest, AnOddRateIsWrittenExactlySoASecondRunChangesNothing) {
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('SEK', 'Krona', 0.1)"));
  exec(QStringLiteral("UPDATE Currencies SET CurrencyExchangeRate = CurrencyExchangeRate + 0.2"));
  const int sek = count(QStringLiteral("SELECT RecordId FROM Currencies"));
  offer(QStringLiteral("Null"), sek);
  EXPECT_EQ(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13)), 1);
  EXPECT_EQ(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13)), 0);
}

TEST_F(CurrencyListTest, AFailingStepLeavesEveryLineAsItWas) {
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 750)"));
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('NOK', 'Krone', 70)"));
  offer(QStringLiteral("Null"), count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'EUR'")));
  offer(QStringLiteral("Null"), count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'NOK'")));
  // The second currency's step fails after the first one's lines were priced.
  int reached = 0;
  EXPECT_THROW(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13),
                                                      [&](int n) {
                                                        reached = n;
                                                        if (n == 2) throw std::runtime_error("disk full");
                                                      }),
               std::runtime_error);
  EXPECT_EQ(reached, 2);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Offer_Lines WHERE CurrencyRate = 745 AND AmountStdCurrency = 745 "
                                 "AND Updated Is Null")),
            2)
      << "the first currency's lines are back as they were";
  EXPECT_EQ(CurrencyPricing::RepriceOpenOfferLines(QDate(2026, 12, 13)), 2) << "the next run prices them all";

  // From the window the failure is reported and the button is given back.
  exec(QStringLiteral("UPDATE Currencies SET CurrencyExchangeRate = CurrencyExchangeRate + 1"));
  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  exec(QStringLiteral("DROP TABLE Offer_Lines"));
  QPushButton* update = w->cmdOptional(0);
  dialogs.expectMessageBox(Desktop::MsgResult::Yes, text("Text.Updateofferlines"));
  w->UpdateOfferLines(update);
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
  w->AddDrop(QStringLiteral("CurrencyName"), QStringLiteral("SELECT CurrencyName FROM Currencies"));
  w->DisplaySystemData(0);
  nvtRecordGrid* grid = w->grd();
  frmDrp* drop = w->Drop(QStringLiteral("currencyname"));
  ASSERT_NE(drop, nullptr);
  nvtGridColumn* dropColumn = grid->Columns(QStringLiteral("Drop_CurrencyName"));
  ASSERT_NE(dropColumn, nullptr) << "the drop-down is attached when the columns are made";
  EXPECT_EQ(dropColumn->DropDown(), drop);
  EXPECT_EQ(grid->Columns(QStringLiteral("Jump_Customer")), nullptr) << "the currencies have no customer column";
  for (const char* field : {"isocurrency", "currencyexchangerate"}) {
    SCOPED_TRACE(field);
    ASSERT_NE(grid->Columns(QString::fromLatin1(field)), nullptr);
    EXPECT_FALSE(grid->Columns(QString::fromLatin1(field))->Locked());
  }
  w->ClearDrops();
  EXPECT_EQ(w->Drop(QStringLiteral("currencyname")), nullptr);
}

TEST_F(CurrencyListTest, ARowWithoutCodeOrNameIsNotWrittenAndAUsedCurrencyIsNotDeleted) {
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('EUR', 'Euro', 745)"));
  exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES ('NOK', 'Krone', 65)"));
  offer(QStringLiteral("Null"), count(QStringLiteral("SELECT RecordId FROM Currencies WHERE ISOCurrency = 'EUR'")));
  frmStdList2* w = open();
  ASSERT_NE(w, nullptr);
  nvtRecordGrid* grid = w->grd();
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
      const char* typed = field[0] == 'i' ? c.code : c.name;
      if (!*typed) continue;
      ASSERT_TRUE(model->setData(model->index(grid->Rows(), grid->ColumnIndex(QString::fromLatin1(field))),
                                 QString::fromLatin1(typed), Qt::EditRole));
    }
    dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.100"));
    EXPECT_FALSE(grid->Update());
    EXPECT_EQ(grid->Col(), grid->ColumnIndex(QString::fromLatin1(c.emptyColumn)));
    grid->CancelUpdate();
  }
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies")), 2);

  selectRow(grid, QStringLiteral("EUR"));
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, text("Text.66"));
  EXPECT_EQ(grid->DeleteSelected(), 0);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE ISOCurrency = 'EUR'")), 1);
  selectRow(grid, QStringLiteral("NOK"));
  EXPECT_EQ(grid->DeleteSelected(), 1);
  EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Currencies WHERE ISOCurrency = 'NOK'")), 0);
  EXPECT_EQ(dialogs.unanswered(), 0);
}

}  // namespace
