/*
 * Fixed descriptions of the code lists shown in list windows 1 and 2, plus the SQL those windows
 * run from them: the list query, the count of records that use a code, and the counts of other
 * rows with the same text or number. Window1List and Window2List turn a 1-based list number into
 * its entry; the other functions take fields of an entry and return SQL or counts. Table and
 * column names are wrapped in square brackets, and values go through modDBUtil::SqlValue.
 */
#include "SystemDataLists.h"

#include "ControlServices.h"
#include "JetText.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modUtil.h"

#include <array>

namespace SystemDataLists {

namespace {

using D = Describes;
using U = Use;

// clang-format off
constexpr std::array<List1, 17> kList1{{
  {1, "kontaktkategori", "KKategori_nummer", "KKategori_tekst", U::Text, "Kontakt", "kontakt_ansvar", D::Contacts,
   65, "Text.22", "Text.299", "Text.20", "Text.21", "Responce.caption", "Responce.Responce", "Ansvarsområder", "Ansvarsområde:", 1},
  {2, "egen_tabel", "egen_recordnummer", "egen_tekst", U::Key, "Kunder", "peger_egen_tabel", D::Other,
   500, "Text.66", nullptr, "Text.63", "Text.64", "OwnTable.Caption", "OwnFields.DescField", "Egen Tabel", "Eget felt", 1},
  {3, "gruppe", "Gruppe_nummer", "gruppe_tekst", U::Text, "Kunder", "firma_gruppe", D::Customers,
   38, "Text.96", "Text.301", "Text.93", "Text.94", "Groups.Caption", "Groups.Group", "Kunde grupper", "Gruppe:", 1},
  {4, "Attention", "attention_nummer", "attention_tekst", U::None, nullptr, nullptr, D::Other,
   36, nullptr, nullptr, "Text.24", "Text.25", "Attention.Caption", "Attention.Attention", "Attention titler", "Attention person:", 2},
  {5, "brancher", "brancher_nummer", "Brancher_branche", U::Key, "Kunder", "Firma_branche", D::Customers,
   19, "Text.30", nullptr, "Text.24", "Text.28", "Branches.Caption", "Branches.Branche", "Brancher", "Branche:", 1},
  {6, "lbmat", "Lbmat_nummer", "lbmat_tekst", U::Text, "Kontakt", "kontakt_materiale", D::Contacts,
   33, "Text.153", "Text.300", "Text.152", "Text.136", "Material.Caption", "Material.Material", "Løbende materiale", "Materiale art:", 1},
  {7, "kundekategorier", "kategori_nummer", "kategori_text", U::Key, "Kunder", "Firma_kategori", D::Customers,
   90, "Text.138", nullptr, "Text.135", "Text.136", "TargetGroups.Caption", "TargetGroups.TargetGroup", "Kunde målgrupper", "Målgruppe:", 3},
  {8, "opfølgningstyper", "Opfølgning_nummer", "Opfølgning_art", U::Key, "tasks", "task_opfølgningsnummer", D::Other,
   120, "Text.19", nullptr, "Text.16", "Text.16", "FollowUp.Caption", "FollowUp.Type", "Opfølgningstyper", "Aktivitets tekst:", 4},
  {9, "tilbudskategori", "tk_nummer", "tk_tekst", U::Key, "Tilbud", "t_kategori", D::Customers,
   90, "OfferCategory.CategoryCannotDelete", nullptr, "OfferCategory.NoCategory", "OfferCategory.CategoryExists",
   "OfferCategory.Caption", "OfferCategory.Category", "Tilbudskategorier", "Målgruppe:", 1},
  {10, "distrikter", "distrikt_nummer", "distrikt_tekst", U::Key, "Tilbud", "t_Distriktnummer", D::Other,
   40, "Text.244", nullptr, "Text.52", "Text.53", "Districts.Caption", "Districts.District", "Salgsdistrikter", "Distrikt:", 1},
  {11, "Cust_Offer_Link_Types", "Number", "Type", U::Key, "Customer_Offer_link", "linktype", D::Other,
   0, "Text.PartnerLinkInUse", nullptr, "Text.NoPartnerLinkEntered", "Text.PartnerLinkAlreadyExists", "$", "$",
   "Partner tilknytninger", "Partner tilknytning:", 1},
  {12, "linktype", "Nummer", "Tekst", U::Key, "Kundelink", "linktype", D::Other,
   19, "Text.66", nullptr, "Text.17", "Text.28", "Linktype.Customer", "$", "Sælger tilknytning - Kunder", "Linktype:", 1},
  {13, "KLinkType", "Nummer", "Tekst", U::Key, "Kontaktlink", "linktype", D::Other,
   19, "Text.66", nullptr, "Text.17", "Text.28", "Linktype.contact", "$", "Sælger tilknytning - Kontaktpersoner", "Linktype:", 1},
  {14, "Cust_Cust_Link_Types", "LinkType", "Name", U::Key, "Cust_Cust_Links", "linktype", D::Other,
   0, "Text.66", nullptr, "Text.17", "Text.28", "Linktype.custcust", "$", "Koncern tilknytning", "Linktype:", 1},
  {15, "Offer_Select1st", "Select1Id", "Text", U::Key, "Tilbud", "t_select1", D::Other,
   0, "Text.66", nullptr, "Text.152", "Text.136", "$", "$", "Optional select 1", "Optional select 1:", 1},
  {16, "Offer_Select2nd", "Select2Id", "Text", U::Key, "Tilbud", "t_select2", D::Other,
   0, "Text.66", nullptr, "Text.152", "Text.136", "$", "$", "Optional select 2", "Optional select 2:", 1},
  {17, "Offer_Select3rd", "Select3Id", "Text", U::Key, "Tilbud", "t_select3", D::Other,
   0, "Text.66", nullptr, "Text.152", "Text.136", "$", "$", "Optional select 3", "Optional select 3:", 1},
}};

// The five window-2 lists. The sort text is inserted into ORDER BY unbracketed, which is why list
// 5 can sort by "Postnummer, [By]".
constexpr std::array<List2, 5> kList2{{
  {1, "tstatus", "t_status_nummer", "t_status_kode", "t_status_tekst", nullptr, 0, "t_status_kode", 4, 10, "Text.195",
   U::Key, "Tilbud", "t_Status", 1500, "Text.197", nullptr, "Text.100", "Text.104", "Text.196",
   "OfferStatus.Caption", "Tilbuds statusgrupper", "StatusCodes.Text", "Tekst:", "StatusCodes.StatusCode", "Statuskode:",
   nullptr, "Extra", 1},
  {2, "statuskoder", "Status_nummer", "Status_kode", "Status_tekst", nullptr, 0, "Status_kode", 2, 10, "Text.195",
   U::Key, "projekter", "projekt_statuskode", 1500, "Text.197", nullptr, "Text.100", "Text.88", "Text.196",
   "StatusCodes.Caption", "Status koder", "StatusCodes.Text", "Tekst:", "StatusCodes.StatusCode", "Statuskode:",
   nullptr, "Extra", 1},
  {3, "JobKartotek", "Nummer", "JOBNR", "JOBNAVN", "GRUPPE", 1, "JOBNR", 3, 100, "Text.97",
   U::Number, "Posteringskartotek", "JOBNR", 0, "Text.101", "Text.101", "Text.100", "Text.104", "Text.103",
   "Job.Caption", "Job kartotek", "Job.Text", "Job tekst:", "Job.Number", "Job nr.:", "Job.Group", "Gruppe:", 1},
  {4, "SagsTypeKartotek", "nummer", "SAGNR", "SAGNAVN", "Fakt_kto_nr", 4, "SAGNR", 3, 100, "Text.186",
   U::Key, "sagskartotek", "SAGSTYPE", 0, "Text.188", "Text.342", "Text.100", "Text.98", "Text.187",
   "CaseTypes.Caption", "Sagstype kartotek", "CaseTypes.Text", "Sags tekst", "CaseTypes.Number", "Sags type nr.",
   "CaseTypes.Accno", "Fakt. ktnr.", 2},
  {5, "Postnummer", "Postnummer", "Postnummer", "By", nullptr, 0, "Postnummer, [By]", 15, 0, nullptr,
   U::None, nullptr, nullptr, 279, nullptr, nullptr, "Text.175", "Text.174", "Text.64",
   "ZipCodes.Caption", "Vedligeholdelse af Postnumre", "ZipCodes.City", "By", "ZipCodes.Zipcode", "Postnr.",
   nullptr, "Extra", 2},
}};
// clang-format on

QString name(const char* column) { return QLatin1Char('[') + QString::fromUtf8(column) + QLatin1Char(']'); }

// Keeps a row from matching itself. A blank key, as on a new row, adds nothing, so every row
// counts. Key 5 on column KKategori_nummer gives " AND [KKategori_nummer]<>5" when SqlValue
// renders 5 as 5.
QString otherRowCondition(const char* keyColumn, const Vb::Variant& ownKey) {
  if (modUtil::IsBlank(ownKey)) return QString();
  return QStringLiteral(" AND ") + name(keyColumn) + QStringLiteral("<>") + modDBUtil::SqlValue(ownKey);
}

// Reads field N of the query; a failed read or a blank value counts as 0.
int count(const QString& sql) {
  Vb::Variant n(0);
  if (!modNvtDbFuncs::RetrieveSqlField(n, QStringLiteral("N"), sql)) return 0;
  return modUtil::IsBlank(n) ? 0 : static_cast<int>(n.toLong());
}

}  // namespace

// Lists are numbered from 1, so list 3 is array entry 2, the "gruppe" list. Numbers outside 1 to
// 17 give nullptr.
const List1* Window1List(int n) { return n >= 1 && n <= 17 ? &kList1[static_cast<size_t>(n - 1)] : nullptr; }
// The same for window 2, with numbers 1 to 5.
const List2* Window2List(int n) { return n >= 1 && n <= 5 ? &kList2[static_cast<size_t>(n - 1)] : nullptr; }

// With table gruppe, key Gruppe_nummer and text gruppe_tekst this gives SELECT [Gruppe_nummer] AS
// ValueField, [gruppe_tekst] AS DisplayField FROM [gruppe] ORDER BY [gruppe_tekst].
QString ListSql(const List1& list) {
  return QStringLiteral("SELECT %1 AS ValueField, %2 AS DisplayField FROM %3 ORDER BY %2")
      .arg(name(list.keyColumn), name(list.textColumn), name(list.table));
}

// ValueField carries the key, the column RecordID reads.
QString ListSql(const List2& list) {
  QString sql = QStringLiteral("SELECT %1 AS ValueField, %2 AS NumberField, %3 AS NameField")
                    .arg(name(list.keyColumn), name(list.numberColumn), name(list.textColumn));
  // ExtraField is selected only when the list has an extra column.
  if (list.extraColumn) sql += QStringLiteral(", %1 AS ExtraField").arg(name(list.extraColumn));
  return sql + QStringLiteral(" FROM %1 ORDER BY %2").arg(name(list.table), QString::fromUtf8(list.sort));
}

QString InUseSql(Use use, const char* table, const char* field, const Vb::Variant& value) {
  // A list no record uses, or one without a table or field, gets an empty string, which InUseCount
  // counts as 0.
  if (use == Use::None || !table || !field) return QString();
  const QString head = QStringLiteral("SELECT COUNT(*) AS UseCount FROM %1 WHERE ").arg(name(table));
  // With separator S and text Red, the pattern is *SRedS*, tested against S followed by the field.
  // So Red matches as the first value or between separators, but not inside Redish.
  if (use == Use::Text) {
    // The whole text between two separators; its wildcard characters stand for themselves.
    const QString sep(Controls::MultiValueSeparator);
    const QString pattern =
        QStringLiteral("*") + sep + Jet::Text::likeLiteral(value.toString()) + sep + QStringLiteral("*");
    return head + QStringLiteral("('%1' & %2) LIKE %3").arg(sep, name(field), modDBUtil::SqlValue(pattern));
  }
  // Key and Number use compare the field with the value as a long integer.
  return head + name(field) + QLatin1Char('=') + modDBUtil::SqlValue(value, Vb::vbLong);
}

int InUseCount(const QString& sql) {
  if (sql.isEmpty()) return 0;
  // n starts at 1 and the read's result is not checked, so unless the read stores a value the code
  // counts as used once. count, by contrast, gives 0 when its read fails.
  Vb::Variant n(1);
  modNvtDbFuncs::RetrieveSqlField(n, QStringLiteral("UseCount"), sql);
  // A blank result counts as 0.
  return modUtil::IsBlank(n) ? 0 : static_cast<int>(n.toLong());
}

int CountSameText(const char* table, const char* keyColumn, const char* textColumn, const QString& text,
                  const Vb::Variant& ownKey) {
  // The text is matched by LIKE with its wildcards made literal, leaving the row ownKey names out.
  // Any count above 0 is another row with that text.
  return count(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 LIKE %3%4")
                   .arg(name(table), name(textColumn), modDBUtil::SqlValue(Jet::Text::likeLiteral(text)),
                        otherRowCondition(keyColumn, ownKey)));
}

int CountSameNumber(const char* table, const char* keyColumn, const char* numberColumn, const Vb::Variant& number,
                    const Vb::Variant& ownKey) {
  // The same for the number column, by plain equality.
  return count(
      QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2=%3%4")
          .arg(name(table), name(numberColumn), modDBUtil::SqlValue(number), otherRowCondition(keyColumn, ownKey)));
}

QString TextKey(const char* key, const char* defaultText) {
  // A list with no key gives an empty string.
  if (!key) return QString();
  // "$" builds the key from the default text: "$" with "Koncern tilknytning" gives
  // "Caption.Koncern tilknytning".
  if (qstrcmp(key, "$") == 0) return QStringLiteral("Caption.") + QString::fromUtf8(defaultText);
  // Any other key is returned unchanged.
  return QString::fromUtf8(key);
}

}  // namespace SystemDataLists
