// The currency look-ups: a currency by key, the user's currency, the company
// currency and the variant that leaves its answers alone when nothing applies.
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "SessionFixture.h"
#include "SessionState.h"
#include "modCurrency.h"
#include "modTavmirLog.h"

#include <QFile>

namespace {

class CurrencyLookupTest : public SessionFixture {
 protected:
  // Three currencies whose record ids the cases use: EUR at rate 745, XXX with a null rate and ZRO
  // at rate 0.
  void SetUp() override {
    SessionFixture::SetUp();
    eur = add(QStringLiteral("'EUR'"), QStringLiteral("745"));
    unrated = add(QStringLiteral("'XXX'"), QStringLiteral("Null"));
    zero = add(QStringLiteral("'ZRO'"), QStringLiteral("0"));
  }
  static void exec(const QString& sql) { DatabaseContext::instance().Database()->Execute(sql); }
  // Code and rate are pasted into the SQL as written, so the caller quotes the code and may pass
  // the word Null as a rate; the new row's id is read back as the largest RecordId.
  static int add(const QString& code, const QString& rate) {
    exec(QStringLiteral("INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate) VALUES (%1, %1, %2)")
             .arg(code, rate));
    return DatabaseContext::instance()
        .Database()
        ->Select(QStringLiteral("SELECT MAX(RecordId) FROM Currencies"))
        .rows.front()
        .front()
        .toInt();
  }
  int userNo() const { return Session().CurrentUserNo; }
  // The user log, where a failed look-up is written; most tests expect it to stay empty.
  QByteArray log() const { return readFile(modTavmirLog::UserLogFile()); }

  int eur = 0, unrated = 0, zero = 0;
};

struct Answer {
  QString code, name;
  double rate;
};
// Renders an answer as code/name/rate so one case compares as one string, for example
// "EUR/EUR/745".
std::string show(const Answer& a) { return QStringLiteral("%1/%2/%3").arg(a.code, a.name).arg(a.rate).toStdString(); }

TEST_F(CurrencyLookupTest, ACurrencyByKey) {
  const struct {
    int key;
    std::string expected;
  } cases[] = {
      {0, "Standard/Standard/100"},
      {eur, "EUR/EUR/745"},
      {unrated, "Standard/Standard/100"},  // not offered
      {zero, "Standard/Standard/100"},     // a rate of 0 is no rate
  };
  for (const auto& c : cases) {
    // The answers start as "old" so each case shows they are overwritten, with the standard
    // currency at 100 whenever the key gives no usable rate.
    Answer a{QStringLiteral("old"), QStringLiteral("old"), 1};
    modCurrency::GetCurrency(c.key, a.code, a.name, a.rate);
    EXPECT_EQ(show(a), c.expected) << c.key;
  }
  // None of these cases, the unusable rates included, writes to the user log.
  EXPECT_TRUE(log().isEmpty());
}

TEST_F(CurrencyLookupTest, KeyZeroReadsNothing) {
  // With no database set, key 0 must still give the standard, so key 0 is answered without a
  // query; the database is put back before the checks so a failure cannot leave it unset.
  const auto db = DatabaseContext::instance().Database();
  DatabaseContext::instance().SetDatabase(nullptr);
  Answer a{};
  modCurrency::GetCurrency(0, a.code, a.name, a.rate);
  DatabaseContext::instance().SetDatabase(db);
  EXPECT_EQ(show(a), "Standard/Standard/100");
  EXPECT_TRUE(log().isEmpty());
}

TEST_F(CurrencyLookupTest, AnUnknownKeyGivesTheStandardAndIsLogged) {
  Answer a{};
  // eur + 100 is above every record id SetUp added, so no row has this key.
  modCurrency::GetCurrency(eur + 100, a.code, a.name, a.rate);
  EXPECT_EQ(show(a), "Standard/Standard/100");
  EXPECT_TRUE(log().contains("modCurrency.GetCurrency"));
}

TEST_F(CurrencyLookupTest, TheUsersAndTheCompanysCurrency) {
  // The key starts at -1 so the test sees GetUserCurrency write it: 0 while the user has no
  // currency, then the user's currency id.
  int key = -1;
  Answer a{};
  modCurrency::GetUserCurrency(key, userNo(), a.code, a.name, a.rate);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(show(a), "Standard/Standard/100");
  exec(QStringLiteral("UPDATE [user] SET User_Currency = %1 WHERE User_Nummer = %2").arg(eur).arg(userNo()));
  modCurrency::GetUserCurrency(key, userNo(), a.code, a.name, a.rate);
  EXPECT_EQ(key, eur);
  EXPECT_EQ(show(a), "EUR/EUR/745");

  // The company has no currency yet, so key 0 and the standard; a DKK row at rate 100 set on firma
  // then becomes the answer.
  modCurrency::GetCompanyCurrency(key, a.code, a.name, a.rate);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(show(a), "Standard/Standard/100");
  const int dkk = add(QStringLiteral("'DKK'"), QStringLiteral("100"));
  exec(QStringLiteral("UPDATE firma SET Firma_Currency = %1").arg(dkk));
  modCurrency::GetCompanyCurrency(key, a.code, a.name, a.rate);
  EXPECT_EQ(key, dkk);
  EXPECT_EQ(show(a), "DKK/DKK/100");
}

TEST_F(CurrencyLookupTest, TheVariantWithoutDefaultsLeavesItsAnswersAlone) {
  const struct {
    int key;
    int userCurrency;
    int expectedKey;
    std::string expected;
  } cases[] = {
      {eur, 0, eur, "EUR/EUR/745"}, {unrated, 0, unrated, "old/old/1"}, {zero, 0, zero, "old/old/1"},
      {0, 0, 0, "old/old/1"},       {0, eur, eur, "EUR/EUR/745"},  // key 0: the user's currency
      {0, unrated, 0, "old/old/1"},
  };
  // Each case first sets the user's currency. Key 0 falls back to it; a currency without a usable
  // rate leaves key and answers as they were, so key unrated gives key unrated and "old/old/1".
  for (const auto& c : cases) {
    exec(QStringLiteral("UPDATE [user] SET User_Currency = %1 WHERE User_Nummer = %2")
             .arg(c.userCurrency)
             .arg(userNo()));
    int key = c.key;
    Answer a{QStringLiteral("old"), QStringLiteral("old"), 1};
    modCurrency::GetCurrency_(key, userNo(), a.code, a.name, a.rate);
    EXPECT_EQ(key, c.expectedKey) << c.key << " " << c.userCurrency;
    EXPECT_EQ(show(a), c.expected) << c.key << " " << c.userCurrency;
  }
}

}  // namespace
