#pragma once
// What the offers ask of the items register (table items): an item by its number,
// the items whose number is like a pattern, and whether offer lines use a number.
// Numbers are compared as Jet compares text (without regard to case); every number
// and pattern enters the SQL as a quoted literal.
#include <QString>

namespace OfferItems {

// "Item_no = '<number>'".
QString ItemCondition(const QString& itemNo);
// The items whose number is like the pattern (Jet's LIKE: * ? # [ ]).
QString MatchSql(const QString& pattern);
bool Exists(const QString& itemNo);
// Offer lines refer to the item by its number.
bool UsedByOfferLines(const QString& itemNo);
// Deletes the item; throws when the engine refuses.
void Delete(const QString& itemNo);

}  // namespace OfferItems
