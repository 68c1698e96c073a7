// Change notices: what a save announces reaches the windows that follow its kind
// once its work is in the file, never for work that rolled back, once per record
// however often it was announced, and never a window that is gone.
#include "Changes.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "SessionFixture.h"

#include <QObject>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace Changes {
void PrintTo(const Change& c, std::ostream* os) {
  *os << "{record " << static_cast<int>(c.record) << ", key " << c.key << ", customer " << c.customer.Number() << "}";
}
}  // namespace Changes

namespace {

using Changes::Change;
using Changes::Record;

class ChangesTest : public SessionFixture {
 protected:
  void SetUp() override {
    SessionFixture::SetUp();
    window = std::make_unique<QObject>();
    // What a second connection reads is what the file holds: committed work only.
    other = Jet::Database::Open(dataPath + QStringLiteral("target.mdb"));
    Changes::Follow(window.get(), {Record::Customer, Record::Activity}, [this](const Change& c) {
      heard.push_back(c);
      storedWhenHeard.push_back(stored());
    });
  }
  void TearDown() override {
    window.reset();
    other.reset();
    SessionFixture::TearDown();
  }
  static Jet::Database& db() { return *DatabaseContext::instance().Database(); }
  int stored() const {
    return other->Select(QStringLiteral("SELECT Count(*) FROM Kunder")).rows.front().front().toInt();
  }
  // A customer's row written and announced, as a customer editor saves; its number.
  static int saveCustomer(const QString& name) {
    db().Execute(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES ('%1')").arg(name));
    const int no = db().Select(QStringLiteral("SELECT Max(Firma_Nummer) FROM Kunder")).rows.front().front().toInt();
    Changes::Announce(Record::Customer, no);
    return no;
  }
  static Change customer(int no) { return Change{Record::Customer, no, CustomerNo(no)}; }

  std::unique_ptr<QObject> window;
  std::shared_ptr<Jet::Database> other;
  std::vector<Change> heard;
  std::vector<int> storedWhenHeard;
};

TEST_F(ChangesTest, ASaveAnnouncesOnceAfterItsCommitAndNothingAfterARollback) {
  int havblik = 0;
  {
    Jet::Transaction tx(db());
    havblik = saveCustomer(QStringLiteral("Havblik ApS"));
    Changes::Announce(Record::Customer, havblik);  // the same row again: heard once
    Changes::Announce(Record::Activity, 7, CustomerNo(havblik));
    EXPECT_TRUE(heard.empty()) << "nothing is heard before the commit";
    tx.Commit();
  }
  EXPECT_EQ(heard, (std::vector<Change>{customer(havblik), Change{Record::Activity, 7, CustomerNo(havblik)}}));
  EXPECT_EQ(storedWhenHeard, (std::vector<int>{1, 1})) << "the row is in the file when it is heard";

  heard.clear();
  {
    Jet::Transaction tx(db());
    saveCustomer(QStringLiteral("Glemt A/S"));
  }
  db().BeginTrans();
  saveCustomer(QStringLiteral("Også glemt A/S"));
  db().Rollback();
  EXPECT_TRUE(heard.empty()) << "work that rolled back announces nothing";

  // Outside a transaction the row is stored as it is written: heard at once.
  const int straks = saveCustomer(QStringLiteral("Straks A/S"));
  EXPECT_EQ(heard, std::vector<Change>{customer(straks)});
  EXPECT_EQ(storedWhenHeard.back(), 2);
}

TEST_F(ChangesTest, NestedWorkIsHeardAtTheOutermostCommit) {
  int kept = 0;
  {
    Jet::Transaction outer(db());
    {
      Jet::Transaction inner(db());
      kept = saveCustomer(QStringLiteral("Indre A/S"));
      inner.Commit();
    }
    {
      // A savepoint that rolls back takes back what it announced, not what the outer work did.
      Jet::Transaction inner(db());
      Changes::Announce(Record::Customer, kept);
      saveCustomer(QStringLiteral("Fortrudt A/S"));
    }
    {
      Jet::Transaction inner(db());
      Changes::Announce(Record::Activity, 3);
      inner.Commit();
    }
    EXPECT_TRUE(heard.empty());
    outer.Commit();
  }
  EXPECT_EQ(heard, (std::vector<Change>{customer(kept), Change{Record::Activity, 3, {}}}));

  // BeginTrans nests the same way.
  heard.clear();
  db().BeginTrans();
  db().BeginTrans();
  Changes::Announce(Record::Activity, 4);
  db().CommitTrans();
  EXPECT_TRUE(heard.empty());
  db().CommitTrans();
  EXPECT_EQ(heard, (std::vector<Change>{Change{Record::Activity, 4, {}}}));

  heard.clear();
  {
    Jet::Transaction outer(db());
    {
      Jet::Transaction inner(db());
      saveCustomer(QStringLiteral("Fortrudt igen A/S"));
      inner.Commit();
    }
  }
  EXPECT_TRUE(heard.empty()) << "a committed savepoint of work that rolled back announces nothing";
}

TEST_F(ChangesTest, AFollowerHearsItsKindsUntilItsWindowIsGone) {
  std::vector<Change> cases, third;
  auto caseCard = std::make_unique<QObject>();
  Changes::Follow(caseCard.get(), {Record::Case}, [&](const Change& c) { cases.push_back(c); });
  // A handler that fails is reported; the windows after it still hear the change.
  auto failing = std::make_unique<QObject>();
  Changes::Follow(failing.get(), {Record::Case}, [](const Change&) { throw std::runtime_error("broken"); });
  auto later = std::make_unique<QObject>();
  Changes::Follow(later.get(), {Record::Case}, [&](const Change& c) { third.push_back(c); });

  Changes::Announce(Record::Case, 4, CustomerNo(9));
  Changes::Announce(Record::Offer, 5);  // no one follows offers
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(cases, std::vector<Change>{(Change{Record::Case, 4, CustomerNo(9)})});
  EXPECT_EQ(third, cases);

  caseCard.reset();
  Changes::Announce(Record::Case, 6);
  EXPECT_EQ(cases.size(), 1u) << "a destroyed window is not called";
  EXPECT_EQ(third.size(), 2u);

  // A handler that closes another window: the closed one is not called.
  auto closing = std::make_unique<QObject>();
  Changes::Follow(closing.get(), {Record::Contact}, [&](const Change&) { later.reset(); });
  Changes::Follow(window.get(), {Record::Contact}, [&](const Change& c) { heard.push_back(c); });
  Changes::Follow(later.get(), {Record::Contact}, [&](const Change& c) { third.push_back(c); });
  Changes::Announce(Record::Contact, 8);
  EXPECT_EQ(third.size(), 2u);
  EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
