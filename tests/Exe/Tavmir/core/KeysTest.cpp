// The typed keys: each kind of record number is a type of its own, made from a
// value and given back as one only when asked, and none where the tables store
// Null or 0.
#include "Keys.h"

#include <gtest/gtest.h>

#include <QSet>
#include <type_traits>

namespace {

// A face member that wants a customer.
void wantsCustomer(CustomerNo) {}

// No kind passes for another, and no number or value passes for a key unasked.
static_assert(!std::is_convertible_v<ContactNo, CustomerNo>);
static_assert(!std::is_constructible_v<CustomerNo, ContactNo>);
static_assert(!std::is_invocable_v<decltype(&wantsCustomer), ContactNo>);
static_assert(std::is_invocable_v<decltype(&wantsCustomer), CustomerNo>);
static_assert(!std::is_convertible_v<int, CustomerNo>);
static_assert(!std::is_convertible_v<Vb::Variant, CustomerNo>);
static_assert(!std::is_convertible_v<QVariant, CustomerNo>);
static_assert(std::is_constructible_v<CustomerNo, Vb::Variant>);
static_assert(std::is_constructible_v<CustomerNo, QVariant>);  // through Vb::Variant, at a window's edge
static_assert(!std::is_convertible_v<CustomerNo, Vb::Variant>);
static_assert(std::is_constructible_v<Vb::Variant, CustomerNo>);
static_assert(!std::is_convertible_v<CustomerNo, int>);
static_assert(!std::is_convertible_v<CustomerNo, bool>);
static_assert(!std::is_convertible_v<OfferNo, CaseNo> && !std::is_convertible_v<UserNo, ActivityId> &&
              !std::is_convertible_v<CampaignNo, ContactNo>);

TEST(Keys, AValueGivesItsNumberAndBlankOrZeroIsNone) {
  struct Case {
    Vb::Variant value;
    qint32 number;  // 0: none
  };
  const Case cases[] = {
      {Vb::Variant::null(), 0},
      {Vb::Variant(), 0},
      {Vb::Variant(QString()), 0},
      {Vb::Variant(QStringLiteral("  ")), 0},
      {Vb::Variant(0), 0},
      {Vb::Variant(QStringLiteral("0")), 0},
      {Vb::Variant(-3), 0},
      {Vb::Variant(42), 42},
      {Vb::Variant(qint16(7)), 7},
      {Vb::Variant(42.0), 42},
      {Vb::Variant(QStringLiteral("17")), 17},
      {Vb::Variant(QVariant(qlonglong(2147483647))), 2147483647},
  };
  for (const Case& c : cases) {
    const CustomerNo key(c.value);
    EXPECT_EQ(key.Number(), c.number) << ::testing::PrintToString(c.value);
    EXPECT_EQ(key.IsNone(), c.number == 0) << ::testing::PrintToString(c.value);
    EXPECT_EQ(static_cast<bool>(key), c.number != 0) << ::testing::PrintToString(c.value);
    // Back to a value: a Long, or Null for none.
    const Vb::Variant back(key);
    if (c.number == 0)
      EXPECT_TRUE(back.isNull());
    else
      EXPECT_EQ(back, Vb::Variant(c.number));
  }
  // A text that is no number is the conversion's own error, never a quiet none.
  try {
    const ContactNo bad(Vb::Variant(QStringLiteral("Havblik")));
    ADD_FAILURE() << "no error, gave " << bad.Number();
  } catch (const Vb::Error& e) {
    EXPECT_EQ(e.number(), 13);
  }
}

TEST(Keys, KeysOfAKindCompareAndHashByNumber) {
  EXPECT_EQ(OfferNo(5), OfferNo(Vb::Variant(QStringLiteral("5"))));
  EXPECT_NE(OfferNo(5), OfferNo(6));
  EXPECT_EQ(OfferNo(), OfferNo(0));
  EXPECT_EQ(OfferNo(), OfferNo(Vb::Variant::null()));
  const QSet<CaseNo> cases{CaseNo(1), CaseNo(2), CaseNo(1)};
  EXPECT_EQ(cases.size(), 2);
  EXPECT_TRUE(cases.contains(CaseNo(2)));
}

}  // namespace
