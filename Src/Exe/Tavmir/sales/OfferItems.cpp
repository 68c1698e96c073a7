/*
 * SQL helpers for table items: item numbers go in as string literals, the existence checks look
 * for rows a Select returns on the main database, and SetUpColumns captions and formats an item
 * grid.
 */
#include "OfferItems.h"

#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "ResumeNext.h"
#include "Variant.h"
#include "modDBUtil.h"
#include "modGrdUtil.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"

namespace OfferItems {

namespace {

QString literal(const QString& text) { return modDBUtil::SqlValue(Vb::Variant(text), Vb::vbString); }

// Without an open database the answer is false.
bool any(const QString& sql) {
  const auto db = DatabaseContext::instance().Database();
  return db && !db->Select(sql).rows.empty();
}

}  // namespace

QString ItemCondition(const QString& itemNo) { return QStringLiteral("Item_no = ") + literal(itemNo); }

// The pattern goes in whole, so any LIKE wildcards in it are the caller's.
QString MatchSql(const QString& pattern) {
  return QStringLiteral("select * from items where item_no like ") + literal(pattern);
}

bool Exists(const QString& itemNo) {
  return any(QStringLiteral("select Item_no from items where ") + ItemCondition(itemNo));
}

bool UsedByOfferLines(const QString& itemNo) {
  return any(QStringLiteral("select item_no from Offer_Lines where item_no=") + literal(itemNo));
}

void Delete(const QString& itemNo) {
  MainDatabase()->Execute(QStringLiteral("DELETE FROM items WHERE ") + ItemCondition(itemNo));
}

void SetUpColumns(nvtRecordGrid* grid, const QString& captionsKey, const QString& captions, bool showNote) {
  const QStringList texts = modTranslateUtil::GetText(captionsKey, captions).split(u'|');
  // Captions go by position: with five texts and seven columns, the last two keep theirs. Fields
  // compare in lower case, so Price and CostPrice match.
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    if (i < texts.size()) col->SetCaption(texts.at(i));
    const QString field = col->DataField().toLower();
    if (field == QLatin1String("price") || field == QLatin1String("costprice")) {
      col->SetNumberFormat(QStringLiteral("#,##0.00"));
      col->SetAlignment(nvtGridColumn::AlignRight);
    }
    if (field == QLatin1String("note")) col->SetVisible(showNote);
  }
  // The standard setup runs after these settings.
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

}  // namespace OfferItems
