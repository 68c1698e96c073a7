// The template databases the build makes from data/schema/*.sql: the tables and
// their key columns are there with the Jet types the engine reports, the indexes
// that look-ups rely on exist, and the rows the program expects in a new
// installation are present. The files are read with plain SQLite, so these tests
// do not depend on the engine's own reading of them.
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QString>
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct ColumnInfo {
  std::string type;
  bool notNull = false;
  int pkPosition = 0;  // 1-based position in the primary key, 0 when not part of it
};

// One template file opened read-only.
class TemplateFile {
 public:
  // Joins the template directory and the file name with '/' and opens the file read-only, so no
  // test can change a template that later tests read.
  explicit TemplateFile(const std::string& name) {
    const std::string path = (TestSupport::templateDir() + u'/' + QString::fromStdString(name)).toStdString();
    // Without SQLITE_OPEN_CREATE a missing file fails here instead of becoming a new empty
    // database, so a template the build did not make shows up as an open error.
    if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
      // The message is taken before the close, because sqlite3_errmsg reads it from the handle
      // that the close releases.
      error_ = sqlite3_errmsg(db_);
      sqlite3_close(db_);
      // A null handle is what isOpen reports as failure, and the destructor's sqlite3_close on
      // null does nothing.
      db_ = nullptr;
    }
  }
  // Closes the handle; when the open failed, db_ is null and the call has no effect.
  ~TemplateFile() { sqlite3_close(db_); }
  // Copying is deleted because two copies would close the same handle twice.
  TemplateFile(const TemplateFile&) = delete;
  TemplateFile& operator=(const TemplateFile&) = delete;

  bool isOpen() const { return db_ != nullptr; }
  const std::string& error() const { return error_; }

  // Rows of a statement, every value as text; NULL values as std::nullopt.
  std::vector<std::vector<std::optional<std::string>>> rows(const std::string& sql) const {
    std::vector<std::vector<std::optional<std::string>>> out;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
      ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
      return out;
    }
    // Stepping stops at the first result other than SQLITE_ROW.
    while (sqlite3_step(stmt) == SQLITE_ROW) {
      std::vector<std::optional<std::string>> row;
      for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
        // A NULL pointer here means SQL NULL, which is kept apart from text as std::nullopt.
        const auto* text = sqlite3_column_text(stmt, i);
        if (text)
          row.emplace_back(reinterpret_cast<const char*>(text));
        else
          row.emplace_back(std::nullopt);
      }
      out.push_back(std::move(row));
    }
    // Releases the statement once all rows are copied out.
    sqlite3_finalize(stmt);
    return out;
  }

  // The columns of a table by name, as PRAGMA table_info reports them; empty when
  // the table is missing.
  std::map<std::string, ColumnInfo> columns(const std::string& table) const {
    std::map<std::string, ColumnInfo> out;
    for (const auto& r : rows("PRAGMA table_info(" + quoted(table) + ")")) {
      ColumnInfo c;
      c.type = r[2].value_or("");
      // notnull is "0" or "1"; a missing value counts as nullable.
      c.notNull = r[3].value_or("0") != "0";
      c.pkPosition = std::stoi(r[5].value_or("0"));
      out[r[1].value_or("")] = c;
    }
    return out;
  }

  // The columns of every unique index of a table (primary keys included), in
  // index order.
  std::vector<std::vector<std::string>> uniqueIndexes(const std::string& table) const {
    std::vector<std::vector<std::string>> out;
    for (const auto& idx : rows("PRAGMA index_list(" + quoted(table) + ")")) {
      // A unique flag of "0", or no value at all, means the index allows duplicates and is
      // skipped.
      if (idx[2].value_or("0") == "0") continue;
      std::vector<std::string> cols;
      // A column with no name, such as an expression, is recorded as an empty string.
      for (const auto& c : rows("PRAGMA index_info(" + quoted(idx[1].value_or("")) + ")"))
        cols.push_back(c[2].value_or(""));
      out.push_back(cols);
    }
    return out;
  }

  // The first column of every index of a table (primary keys included).
  std::vector<std::string> indexedFirstColumns(const std::string& table) const {
    std::vector<std::string> out;
    for (const auto& idx : rows("PRAGMA index_list(" + quoted(table) + ")")) {
      const auto cols = rows("PRAGMA index_info(" + quoted(idx[1].value_or("")) + ")");
      // An index whose index_info gives no rows adds nothing.
      if (!cols.empty()) out.push_back(cols[0][2].value_or(""));
    }
    // The second pass adds the column at primary-key position 1. A column declared INTEGER PRIMARY
    // KEY is the rowid itself and has no entry in index_list, so without this pass a counter key
    // would never count as indexed.
    for (const auto& [name, info] : columns(table))
      if (info.pkPosition == 1) out.push_back(name);
    return out;
  }

  // Returns -1 when the query gives no rows, as with a missing table, where rows has already
  // reported a failure. That way a check for 0 or 1 rows fails instead of passing on an empty
  // result.
  long long count(const std::string& table) const {
    auto r = rows("SELECT COUNT(*) FROM " + quoted(table));
    return r.empty() ? -1 : std::stoll(r[0][0].value_or("-1"));
  }

  // Puts an identifier in double quotes and doubles any embedded quote, so a"b becomes "a""b".
  static std::string quoted(const std::string& name) {
    std::string q = "\"";
    for (char ch : name) {
      if (ch == '"') q += '"';
      q += ch;
    }
    return q + "\"";
  }

 private:
  // Null when the open failed; isOpen reads this.
  sqlite3* db_ = nullptr;
  // SQLite's message from a failed open; empty after a successful one.
  std::string error_;
};

// One expected column. C strings keep kColumns a constant array, and each entry becomes its own
// test case.
struct ColumnCase {
  const char* file;
  const char* table;
  const char* column;
  const char* type;  // as declared; a counter key shows as INTEGER
  bool key;          // the table's single-column primary key
};
// gtest finds PrintTo by argument-dependent lookup and uses it to name a failing parameter as
// file:table.column instead of dumping its bytes.
void PrintTo(const ColumnCase& c, std::ostream* os) { *os << c.file << ":" << c.table << "." << c.column; }

class TemplateColumns : public ::testing::TestWithParam<ColumnCase> {};

// Each ASSERT guards the next lookup: a missing file, table or column ends the case before the
// empty map or the end iterator is used.
TEST_P(TemplateColumns, ColumnHasItsJetTypeAndKey) {
  const ColumnCase& c = GetParam();
  TemplateFile file(c.file);
  ASSERT_TRUE(file.isOpen()) << file.error();
  const auto cols = file.columns(c.table);
  ASSERT_FALSE(cols.empty()) << "table " << c.table << " is missing";
  auto it = cols.find(c.column);
  ASSERT_NE(it, cols.end()) << "column " << c.column << " is missing";
  EXPECT_EQ(it->second.type, c.type);
  // Only primary-key position 1 counts as a key, so a column in second place of a composite key
  // passes a case whose key flag is false.
  EXPECT_EQ(it->second.pkPosition == 1, c.key);
  // Counts every column that has any primary-key position, so a composite key gives 2 and fails
  // the single-column rule.
  if (c.key) {
    int keyColumns = 0;
    for (const auto& [name, info] : cols) keyColumns += info.pkPosition > 0 ? 1 : 0;
    EXPECT_EQ(keyColumns, 1) << "the key is a single column";
  }
}

// Types are compared as literal text from table_info, so a change from TEXT(40) to TEXT(50) in a
// script fails its case. Cases are numbered by position; columnCaseName appends that number to the
// test name.
const ColumnCase kColumns[] = {
    // customers
    {"target.mdb", "Kunder", "Firma_Nummer", "INTEGER", true},
    {"target.mdb", "Kunder", "Firma_Kundenummer", "TEXT(20)", false},
    {"target.mdb", "Kunder", "Firma_Firmanavn_1", "TEXT(40)", false},
    {"target.mdb", "Kunder", "Firma_Peger_til_sælger", "LONG", false},
    {"target.mdb", "Kunder", "Firma_prio", "TEXT(1)", false},
    {"target.mdb", "Kunder", "Firma_ændret", "DATETIME", false},
    {"target.mdb", "Kunder", "Firma_Ændret_Af", "TEXT(4)", false},
    {"target.mdb", "Kunder", "Firma_MailStop", "YESNO", false},
    {"target.mdb", "Kunder", "firma_noter", "LONGTEXT", false},  // a MEMO column
    {"target.mdb", "Kunder", "egen_20", "TEXT(30)", false},
    {"target.mdb", "Kunder", "Firma_Last", "DATETIME", false},
    // contacts
    {"target.mdb", "Kontakt", "Kontakt_nummer", "INTEGER", true},
    {"target.mdb", "Kontakt", "Kontakt_Kundenummer", "LONG", false},
    {"target.mdb", "Kontakt", "Kontakt_Sælger", "TEXT(35)", false},
    {"target.mdb", "Kontakt", "Kontakt_Ændret_af", "TEXT(4)", false},
    {"target.mdb", "Kontakt", "kontakt_MailStop", "YESNO", false},
    {"target.mdb", "Kontakt", "Egen_20", "TEXT(30)", false},
    {"target.mdb", "Kontakt", "kontakt_next", "DATETIME", false},
    // users and teams
    {"target.mdb", "user", "User_Nummer", "INTEGER", true},
    {"target.mdb", "user", "User_ID", "TEXT(4)", false},
    {"target.mdb", "user", "User_Navn", "TEXT(35)", false},
    {"target.mdb", "user", "user_brugerniveau", "SHORT", false},
    {"target.mdb", "user", "User_Master", "YESNO", false},
    {"target.mdb", "user", "User_Currency", "LONG", false},
    {"target.mdb", "user", "LN_InboxFolderName", "TEXT(50)", false},
    {"target.mdb", "Teams", "Team", "INTEGER", true},
    {"target.mdb", "Teams", "Leader", "LONG", false},
    {"target.mdb", "TeamMembers", "TeamMember", "INTEGER", true},
    {"target.mdb", "TeamMembers", "User_Nummer", "LONG", false},
    {"target.mdb", "TeamLinks", "TeamLink", "INTEGER", true},
    {"target.mdb", "TeamLinks", "SubTeam", "LONG", false},
    // links: every link table has a key of its own
    {"target.mdb", "Kundelink", "RecID", "INTEGER", true},
    {"target.mdb", "Kundelink", "Saelger", "LONG", false},
    {"target.mdb", "Kontaktlink", "RecID", "INTEGER", true},
    {"target.mdb", "Kontaktlink", "Kontaktnr", "LONG", false},
    {"target.mdb", "CampElmResps", "CampElmResp", "INTEGER", true},
    {"target.mdb", "CampParticipResps", "CampParticipResp", "INTEGER", true},
    {"target.mdb", "Cust_Cust_Links", "RecID", "INTEGER", true},
    {"target.mdb", "Cust_Cust_Links", "OwnerLinkType", "LONG", false},
    {"target.mdb", "Customer_Offer_link", "RecID", "INTEGER", true},
    {"target.mdb", "Customer_Offer_link", "Offer_no", "LONG", false},
    // what belongs to a customer: activities, documents, offers, cases, projects, campaigns
    {"target.mdb", "Tasks", "Task_Nummer", "INTEGER", true},
    {"target.mdb", "Tasks", "Task_kundenummer", "LONG", false},
    {"target.mdb", "Tasks", "Task_Udført", "YESNO", false},
    {"target.mdb", "Tasks", "Task_fuld_tekst", "LONGTEXT", false},
    {"target.mdb", "Tasks", "task_starttext", "TEXT(5)", false},
    {"target.mdb", "Tasks", "Feedback_Case", "TEXT(20)", false},
    {"target.mdb", "tlf", "tlf_tasknummer", "LONG", false},
    {"target.mdb", "dokument", "Dokument_nummer", "INTEGER", true},
    {"target.mdb", "dokument", "Dokument_sagsnr", "TEXT(20)", false},
    {"target.mdb", "Tilbudsdokumenter", "td_recordnumer", "INTEGER", true},
    {"target.mdb", "Tilbudsdokumenter", "td_tilbudsnummer", "LONG", false},
    {"target.mdb", "stddokumenter", "Stddoc_nummer", "INTEGER", true},
    {"target.mdb", "stddokumenter", "stddoc_kortnavn", "TEXT(50)", false},
    {"target.mdb", "stddokumenter", "stddoc_tekst", "TEXT(40)", false},
    {"target.mdb", "Flettedokumenter", "flet_nummer", "INTEGER", true},
    {"target.mdb", "Flettedokumenter", "flet_kortnavn", "TEXT(50)", false},
    {"target.mdb", "Flettedokumenter", "flet_tekst", "TEXT(40)", false},
    {"target.mdb", "Tilbudsskabeloner", "ts_nummer", "INTEGER", true},
    {"target.mdb", "Tilbudsskabeloner", "ts_kortnavn", "TEXT(50)", false},
    {"target.mdb", "Tilbudsskabeloner", "ts_tekst", "TEXT(40)", false},
    {"target.mdb", "Tilbud", "t_recordnummer", "INTEGER", true},
    {"target.mdb", "Tilbud", "t_tilbudsnummer", "TEXT(11)", false},
    {"target.mdb", "Tilbud", "t_Sandsynlighed", "SHORT", false},
    {"target.mdb", "Offer_Lines", "Item_price", "CURRENCY", false},
    {"target.mdb", "Offer_Lines", "Discount", "BYTE", false},
    {"target.mdb", "Offer_Lines", "Percantage", "BYTE", false},
    {"target.mdb", "Offer_Lines", "Note", "LONGTEXT", false},
    {"target.mdb", "Offer_StatusHistory", "RecordId", "INTEGER", true},
    {"target.mdb", "Offer_StatusHistory", "Comment", "TEXT(255)", false},
    {"target.mdb", "Offer_StatusHistory", "Date", "DATETIME", false},
    {"target.mdb", "Sagskartotek", "nummer", "INTEGER", true},
    {"target.mdb", "Sagskartotek", "SAGSNUMMER", "TEXT(20)", false},
    {"target.mdb", "Sagskartotek", "TEXT", "LONGTEXT", false},
    {"target.mdb", "Posteringskartotek", "nummer", "INTEGER", true},
    {"target.mdb", "Posteringskartotek", "ejdnr", "TEXT(20)", false},
    {"target.mdb", "Posteringskartotek", "TID", "DOUBLE", false},
    {"target.mdb", "bruger_sagsnummer", "snummer", "LONG", false},
    {"target.mdb", "projekter", "Projekt_nummer", "INTEGER", true},
    {"target.mdb", "projekter", "projekt_ressource", "DOUBLE", false},
    {"target.mdb", "produkter", "Produkt_nummer", "INTEGER", true},
    {"target.mdb", "produkter", "produkt_kortnavn", "TEXT(20)", false},
    {"target.mdb", "items", "Item_no", "TEXT(50)", false},
    {"target.mdb", "items", "Unit", "TEXT(10)", false},
    {"target.mdb", "items", "Price", "CURRENCY", false},
    {"target.mdb", "items", "CostPrice", "CURRENCY", false},
    {"target.mdb", "items", "Note", "TEXT(255)", false},
    {"target.mdb", "Camps", "Camp", "INTEGER", true},
    {"target.mdb", "Camps", "End", "DATETIME", false},
    {"target.mdb", "CampElms", "CampElm", "INTEGER", true},
    {"target.mdb", "CampElms", "CampElmType", "SHORT", false},
    {"target.mdb", "CampParticips", "CampParticip", "INTEGER", true},
    {"target.mdb", "CampParticips", "Deactivated", "YESNO", false},
    {"target.mdb", "CampParticipElms", "CampParticipElm", "INTEGER", true},
    {"target.mdb", "CCQueries", "CCQuery", "INTEGER", true},
    {"target.mdb", "CCQueries", "Notes", "LONGTEXT", false},
    {"target.mdb", "CCQueries", "Created", "DATETIME", false},
    {"target.mdb", "CCQueries", "Locked", "YESNO", false},
    {"target.mdb", "CCQCriterias", "Criteria", "INTEGER", true},
    {"target.mdb", "CCQCriterias", "Combination", "SHORT", false},
    {"target.mdb", "CCQCriterias", "Clause", "LONGTEXT", false},
    {"target.mdb", "CCQCriterias", "M", "TEXT(255)", false},
    // company, currencies, program buttons, report selection, versions
    {"target.mdb", "firma", "Firma_BesøgAdresse", "TEXT(50)", false},
    {"target.mdb", "firma", "Firma_Currency", "LONG", false},
    {"target.mdb", "Currencies", "RecordId", "INTEGER", true},
    {"target.mdb", "Currencies", "CurrencyExchangeRate", "DOUBLE", false},
    {"target.mdb", "ProgButtons", "ButtonNumber", "LONG", false},
    {"target.mdb", "ProgButtons", "CustomerNumber", "YESNO", false},
    {"target.mdb", "system", "system_start", "DATETIME", false},
    {"target.mdb", "system", "System_bruger", "LONG", false},
    {"target.mdb", "version_history", "DBVersion", "TEXT(10)", false},
    {"target.mdb", "version_history", "changed", "DATETIME", false},
    // the code lists with a number column and the zip codes, whose key is typed
    {"target.mdb", "tstatus", "t_status_kode", "LONG", false},
    {"target.mdb", "JobKartotek", "GRUPPE", "LONG", false},
    {"target.mdb", "Postnummer", "Postnummer", "TEXT(15)", true},
    {"target.mdb", "Postnummer", "By", "TEXT(40)", false},
    // language texts
    {"hobrim.mdb", "Text", "IX", "SHORT", false},
    {"hobrim.mdb", "Text", "Text", "TEXT(255)", false},
    {"hobrim.mdb", "Text", "changed", "YESNO", false},
    {"hobrim.mdb", "Text", "LastChange", "DATETIME", false},
    // merge database
    {"flet.mdb", "tsystem", "tu_opret_fra", "DATETIME", false},
    {"flet.mdb", "tsystem", "tu_følges_op_af", "TEXT(50)", false},
    // the found customers of the customer list report: no key, a copy of the rows
    {"flet.mdb", "ib", "Firma_Nummer", "LONG", false},
    {"flet.mdb", "ib", "egen_20", "TEXT(30)", false},
    {"flet.mdb", "ib", "kategori_text", "TEXT(40)", false},
    {"flet.mdb", "ib", "user_navn", "TEXT(35)", false},
};

// The columns by which the customer windows join a customer's records or search
// customers: each leads an index, so that neither reads a whole table. The offer
// journal's totals group the lines by their rate through an index that it leads.
TEST(TemplateIndexes, JoinAndSearchColumnsLeadAnIndex) {
  // Each pair is a table and a column that must either lead some index or be the first primary-key
  // column, both as indexedFirstColumns finds them.
  const std::pair<const char*, const char*> columns[] = {
      {"Kunder", "Firma_Firmanavn_1"},
      {"Kunder", "Firma_Kundenummer"},
      {"Kunder", "Firma_Postnummer"},
      {"Kunder", "Firma_Peger_til_sælger"},
      {"Kunder", "Firma_branche"},
      {"Kunder", "Firma_kategori"},
      {"Kontakt", "Kontakt_Kundenummer"},
      {"Kontakt", "Kontakt_navn"},
      {"Kontakt", "Kontakt_Peger_til_sælger"},
      {"Kundelink", "Kundenr"},
      {"Kundelink", "Saelger"},
      {"Kundelink", "linktype"},
      {"Kontaktlink", "Kontaktnr"},
      {"Kontaktlink", "Saelger"},
      {"Tasks", "Task_kundenummer"},
      {"Tasks", "Task_kontaktnummer"},
      {"dokument", "Dokument_kunde"},
      {"Tilbudsdokumenter", "td_peger_til_kunde"},
      {"Tilbud", "t_peger_til_kunde"},
      {"Offer_Lines", "Offer_no"},
      {"Offer_Lines", "CurrencyRate"},
      {"Sagskartotek", "EJDNR"},
      {"Posteringskartotek", "ejdnr"},
      {"projekter", "Projekt_firmanummer"},
      {"CampParticips", "Customer"},
      {"CampParticips", "Contact"},
      {"Cust_Cust_Links", "Owner"},
      {"Cust_Cust_Links", "Customer"},
      {"Customer_Offer_link", "Customer_no"},
      {"TeamMembers", "Team"},
  };
  // One open file serves every pair.
  TemplateFile file("target.mdb");
  ASSERT_TRUE(file.isOpen()) << file.error();
  for (const auto& [table, column] : columns) {
    const auto lead = file.indexedFirstColumns(table);
    // EXPECT rather than ASSERT, so every column without a leading index is reported in one run.
    EXPECT_NE(std::find(lead.begin(), lead.end(), column), lead.end()) << table << "." << column;
  }
}

// Test names: table and column, letters outside ASCII as "_", and the case's number.
std::string columnCaseName(const ::testing::TestParamInfo<ColumnCase>& info) {
  // gtest accepts only ASCII letters, digits and '_' in parameter names. Each byte of a multi-byte
  // UTF-8 letter becomes its own '_': case 3 (Kunder, Firma_Peger_til_sælger) is named
  // Kunder_Firma_Peger_til_s__lger_3. The appended index keeps names distinct even when two
  // columns collapse to the same text.
  std::string name = std::string(info.param.table) + "_" + info.param.column;
  for (char& ch : name)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) && static_cast<unsigned char>(ch) < 0x80)) ch = '_';
  return name + "_" + std::to_string(info.index);
}

// The generated tests are named Templates/TemplateColumns.ColumnHasItsJetTypeAndKey/<name>.
INSTANTIATE_TEST_SUITE_P(Templates, TemplateColumns, ::testing::ValuesIn(kColumns), columnCaseName);

// Every code list is a table whose key is a counter: the list windows never
// assign the key of a new row.
TEST(TemplateCodeLists, EveryCodeListHasACounterKeyAndItsTextColumn) {
  struct List {
    const char* table;
    const char* key;
    const char* text;
  };
  // Each entry is a code-list table, its key column and its text column.
  const List lists[] = {
      {"kontaktkategori", "KKategori_nummer", "KKategori_tekst"},
      {"egen_tabel", "egen_recordnummer", "egen_tekst"},
      {"gruppe", "Gruppe_nummer", "gruppe_tekst"},
      {"Attention", "attention_nummer", "attention_tekst"},
      {"brancher", "brancher_nummer", "Brancher_branche"},
      {"lbmat", "Lbmat_nummer", "lbmat_tekst"},
      {"kundekategorier", "kategori_nummer", "kategori_text"},
      {"opfølgningstyper", "Opfølgning_nummer", "Opfølgning_art"},
      {"tilbudskategori", "tk_nummer", "tk_tekst"},
      {"distrikter", "distrikt_nummer", "distrikt_tekst"},
      {"Cust_Offer_Link_Types", "Number", "Type"},
      {"linktype", "Nummer", "Tekst"},
      {"KLinkType", "Nummer", "Tekst"},
      {"Cust_Cust_Link_Types", "LinkType", "Name"},
      {"Offer_Select1st", "Select1Id", "Text"},
      {"Offer_Select2nd", "Select2Id", "Text"},
      {"Offer_Select3rd", "Select3Id", "Text"},
      {"tstatus", "t_status_nummer", "t_status_tekst"},
      {"statuskoder", "Status_nummer", "Status_tekst"},
      {"JobKartotek", "Nummer", "JOBNAVN"},
      {"SagsTypeKartotek", "nummer", "SAGNAVN"},
  };
  TemplateFile file("target.mdb");
  ASSERT_TRUE(file.isOpen()) << file.error();
  for (const auto& list : lists) {
    // SCOPED_TRACE adds the table name to every failure in this pass; an ASSERT below ends the
    // whole test, so lists after a missing one are not checked.
    SCOPED_TRACE(list.table);
    const auto cols = file.columns(list.table);
    ASSERT_FALSE(cols.empty()) << "table is missing";
    auto key = cols.find(list.key);
    ASSERT_NE(key, cols.end()) << "key column is missing";
    EXPECT_EQ(key->second.type, "INTEGER");
    // The key must be INTEGER and first in the primary key, the form table_info shows for a
    // counter key.
    EXPECT_EQ(key->second.pkPosition, 1);
    auto text = cols.find(list.text);
    ASSERT_NE(text, cols.end()) << "text column is missing";
    // rfind with position 0 only looks at the start, so this is a starts-with test: "TEXT(40)"
    // passes, while "LONGTEXT" gives npos and fails.
    EXPECT_EQ(text->second.type.rfind("TEXT(", 0), 0u) << text->second.type;
    EXPECT_EQ(file.count(list.table), 0) << "a new installation starts with empty code lists";
  }
}

// Texts are found by a seek on (key, language): one row per key and language.
TEST(TemplateLanguageTexts, KeyAndLanguageFormTheUniqueKey) {
  TemplateFile file("hobrim.mdb");
  ASSERT_TRUE(file.isOpen()) << file.error();
  const auto cols = file.columns("Text");
  // Both columns must exist before at() below, which would throw on a missing name.
  ASSERT_TRUE(cols.count("Id") && cols.count("IX"));
  EXPECT_EQ(cols.at("Id").type.rfind("TEXT(", 0), 0u);
  EXPECT_TRUE(cols.at("Id").notNull);
  EXPECT_TRUE(cols.at("IX").notNull);
  // Only the exact column order Id then IX satisfies the check.
  const auto unique = file.uniqueIndexes("Text");
  const std::vector<std::string> wanted{"Id", "IX"};
  EXPECT_NE(std::find(unique.begin(), unique.end(), wanted), unique.end()) << "no unique index on (Id, IX)";
}

// Logon ids are unique among users, whatever their case.
TEST(TemplateUsers, UserIdIsUniquelyIndexed) {
  TemplateFile file("target.mdb");
  ASSERT_TRUE(file.isOpen()) << file.error();
  // Requires a unique index whose only column is User_ID; an index on User_ID together with
  // another column does not count.
  const auto unique = file.uniqueIndexes("user");
  const std::vector<std::string> wanted{"User_ID"};
  EXPECT_NE(std::find(unique.begin(), unique.end(), wanted), unique.end());
}

// The campaign link tables hold each pair or triple at most once.
TEST(TemplateIndexes, CampaignLinksAreUnique) {
  TemplateFile file("target.mdb");
  ASSERT_TRUE(file.isOpen()) << file.error();
  // Each table and the column list, in index order, of a unique index it must have.
  const std::vector<std::pair<std::string, std::vector<std::string>>> wanted{
      {"CampElmResps", {"CampElm", "CampRespType"}},
      {"CampParticipElms", {"CampParticip", "CampElm"}},
      {"CampParticipResps", {"CampParticip", "CampElm", "CampRespType"}},
  };
  for (const auto& [table, cols] : wanted) {
    const auto unique = file.uniqueIndexes(table);
    EXPECT_NE(std::find(unique.begin(), unique.end(), cols), unique.end()) << table;
  }
}

// The results query of a campaign: one row per element and offered response,
// counting the confirmed responses; it is part of the template, run by the engine.
TEST(TemplateStoredQueries, CampaignResultsCountConfirmedResponses) {
  // The template is copied into a scratch directory, and the engine opens the copy, so the inserts
  // below leave the template unchanged.
  auto dir = TestSupport::scratchDir();
  const auto db = Jet::Database::Open(TestSupport::copyTemplate(QStringLiteral("target.mdb"), dir->path()));
  // Element 10 in campaign 5 offers responses 1 and 2; element 11 belongs to campaign 6, which the
  // WHERE leaves out. For response 1, participants 1 and 2 confirm, 3 does not, and 4 leaves
  // Confirmed at its default; the expected Frequency of 2 shows that neither 3 nor 4 is counted.
  for (const char* sql : {
           "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (1, 'Yes')",
           "INSERT INTO CampRespTypes (CampRespType, [Name]) VALUES (2, 'No')",
           "INSERT INTO CampElms (CampElm, Camp, [Name]) VALUES (10, 5, 'Letter')",
           "INSERT INTO CampElms (CampElm, Camp, [Name]) VALUES (11, 6, 'Other')",
           "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (10, 1)",
           "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (10, 2)",
           "INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (11, 1)",
           "INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed) VALUES (1, 10, 1, True)",
           "INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed) VALUES (2, 10, 1, True)",
           "INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed) VALUES (3, 10, 1, False)",
           "INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType) VALUES (4, 10, 1)",
           "INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed) VALUES (1, 10, 2, False)",
       })
    db->Execute(QString::fromUtf8(sql));
  // ORDER BY RespName DESC puts "Yes" before "No", so the expected rows have a fixed order.
  auto rs =
      db->OpenRecordset(QStringLiteral("SELECT Camp, CampElm, ElmName, RespName, Frequency, Average "
                                       "FROM vReportCampElmResps WHERE Camp = 5 ORDER BY RespName DESC"));
  std::vector<QString> rows;
  // Each row becomes its six field values as text joined by '|', so one comparison checks every
  // value.
  for (; !rs->EOF(); rs->MoveNext())
    rows.push_back(QStringList{rs->Fields(0).Value().toString(), rs->Fields(1).Value().toString(),
                               rs->Fields(2).Value().toString(), rs->Fields(3).Value().toString(),
                               rs->Fields(4).Value().toString(), rs->Fields(5).Value().toString()}
                       .join(u'|'));
  EXPECT_EQ(rows,
            (std::vector<QString>{QStringLiteral("5|10|Letter|Yes|2|0.5"), QStringLiteral("5|10|Letter|No|0|0")}));
  // A second row for an offered response is refused.
  EXPECT_THROW(db->Execute(QStringLiteral("INSERT INTO CampElmResps (CampElm, CampRespType) VALUES (10, 1)")),
               Jet::JetError);
}

// A new installation holds exactly the built-in administrator, who is an
// active administrator with a hashed password.
TEST(TemplateSeedRows, TheOnlyUserIsTheBuiltInAdministrator) {
  TemplateFile file("target.mdb");
  ASSERT_TRUE(file.isOpen()) << file.error();
  // rows gives every value as text, so a stored integer 1 and a stored text '1' both read "1";
  // typeof in the last column tells the two apart.
  const auto rows = file.rows(
      "SELECT User_ID, User_Navn, User_Master, User_brugere, User_Password, user_brugerniveau, "
      "typeof(User_Master) FROM \"user\"");
  ASSERT_EQ(rows.size(), 1u);
  const auto& r = rows[0];
  EXPECT_EQ(r[0], std::optional<std::string>("KQ"));
  EXPECT_EQ(r[1], std::optional<std::string>("GOBNAK"));
  EXPECT_EQ(r[2], std::optional<std::string>("1"));
  EXPECT_EQ(r[6], std::optional<std::string>("integer")) << "Yes/No is stored as 1 and 0";
  EXPECT_EQ(r[3], std::optional<std::string>("0"));
  // Checked before the dereference in the next line, since a NULL password is std::nullopt.
  ASSERT_TRUE(r[4].has_value());
  EXPECT_EQ(r[4]->rfind("$argon2id$", 0), 0u) << "the password is stored as a hash, not as " << *r[4];
  EXPECT_EQ(r[5], std::optional<std::string>("0")) << "level 0: no level restriction";
}

// The newest version_history row gives the database version; the template is
// a 6.4 database, with the date stored in the engine's 19-character form.
TEST(TemplateSeedRows, VersionHistoryNamesTheCurrentSchemaVersion) {
  TemplateFile file("target.mdb");
  ASSERT_TRUE(file.isOpen()) << file.error();
  // Row 0 is the row that sorts last by changed.
  const auto rows = file.rows("SELECT DBVersion, changed FROM version_history ORDER BY changed DESC");
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0][0], std::optional<std::string>("6.4"));
  ASSERT_TRUE(rows[0][1].has_value());
  // Checks only the length of the stored text.
  EXPECT_EQ(rows[0][1]->size(), 19u) << *rows[0][1];
}

// One-row tables that the program edits but never adds to.
TEST(TemplateSeedRows, OneRowTablesHoldTheirRow) {
  struct OneRow {
    const char* file;
    const char* table;
  };
  // Each entry is opened as its own TemplateFile, so the two files are checked separately.
  const OneRow tables[] = {
      {"target.mdb", "system"},
      {"target.mdb", "firma"},
      {"flet.mdb", "tsystem"},
  };
  for (const auto& t : tables) {
    TemplateFile file(t.file);
    ASSERT_TRUE(file.isOpen()) << file.error();
    EXPECT_EQ(file.count(t.table), 1) << t.file << ":" << t.table;
  }
  TemplateFile target("target.mdb");
  const auto sys = target.rows("SELECT system_gruppe FROM \"system\"");
  ASSERT_EQ(sys.size(), 1u);
  // system_gruppe must read "0" in the single system row.
  EXPECT_EQ(sys[0][0], std::optional<std::string>("0")) << "the user's own group";
}

// Several workstations share these files: they must not be in WAL mode, which
// would leave side files beside every copy of a template.
TEST(TemplateFiles, UseTheRollbackJournal) {
  for (const char* name : {"target.mdb", "flet.mdb", "hobrim.mdb"}) {
    TemplateFile file(name);
    ASSERT_TRUE(file.isOpen()) << name << ": " << file.error();
    const auto mode = file.rows("PRAGMA journal_mode");
    ASSERT_EQ(mode.size(), 1u);
    EXPECT_NE(mode[0][0], std::optional<std::string>("wal")) << name;
  }
}

}  // namespace
