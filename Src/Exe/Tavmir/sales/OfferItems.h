#pragma once
// What the offers ask of the items register (table items): an item by its number,
// the items whose number is like a pattern, and whether offer lines use a number.
// Numbers are compared as Jet compares text (without regard to case); every number
// and pattern enters the SQL as a quoted literal.
#include <QString>

class nvtRecordGrid;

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

// A list of items: the columns' captions from the text key ("|" apart, in the columns' order),
// the money columns right-aligned as currency, the description shown or not; then the saved widths.
void SetUpColumns(nvtRecordGrid* grid, const QString& captionsKey, const QString& captions, bool showNote);

}  // namespace OfferItems
