// The offer journal and the offer search as a user walks them on the demo data:
// F11 lists the user's open offers and "Update" counts and sums them; the search
// finds offers by a part of their name for every follow-up user; the report
// command hands the follow-up report on to the report output.
#include "JourneyFixture.h"

using Desktop::MsgResult;

namespace {

class OfferJournalJourney : public Journey {
 protected:
  QString openOffers(const QString& condition) const {
    return db.value(QStringLiteral("SELECT COUNT(*) FROM Tilbud WHERE t_afsluttet Is Null AND ") + condition);
  }
};

TEST_F(OfferJournalJourney, JournalSearchAndReport) {
  key(Qt::Key_F11);
  wait();
  ASSERT_NE(window(QStringLiteral("tilbudj")), nullptr) << visibleWindows().join(u'|').toStdString();
  const QString mine = openOffers(QStringLiteral("t_Følges_op_af = 2"));
  ASSERT_NE(mine, QStringLiteral("0")) << "the demo user follows open offers";
  EXPECT_EQ(QString::number(rows()), mine);
  EXPECT_EQ(caption(), QStringLiteral("Offers Journal: Journal - %1 Open offers found").arg(mine));
  press(QStringLiteral("Update"));
  EXPECT_EQ(text(QStringLiteral("Text1")), mine);
  EXPECT_FALSE(text(QStringLiteral("Text2")).isEmpty());

  menu("Search", "Search Offers");
  ASSERT_NE(window(QStringLiteral("Tilbuds")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Search - Offers"));
  typeInto(QStringLiteral("Text2"), QStringLiteral("*a*"));
  press(QStringLiteral("Search"));
  ASSERT_NE(window(QStringLiteral("tilbudj")), nullptr);
  const QString found = openOffers(QStringLiteral("t_navn Like '*a*'"));
  EXPECT_EQ(caption(), QStringLiteral("Offers Journal: Search result - %1 Open offers found").arg(found));
  EXPECT_EQ(QString::number(rows()), found);
  EXPECT_EQ(text(QStringLiteral("Text1")), QString()) << "a new list empties the totals";

  // The search stays open behind the journal; its report goes to the report output,
  // which says it cannot print yet.
  menu("Search", "Search Offers");
  ASSERT_EQ(active(), window(QStringLiteral("Tilbuds")));
  answer(MsgResult::Ok);
  press(QStringLiteral("Report"));
  EXPECT_EQ(questions().size(), 1) << questions().join(u'|').toStdString();
  press(QStringLiteral("Cancel"));
  EXPECT_EQ(window(QStringLiteral("Tilbuds")), nullptr);
  closeWindow();
  EXPECT_EQ(window(QStringLiteral("tilbudj")), nullptr);
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
