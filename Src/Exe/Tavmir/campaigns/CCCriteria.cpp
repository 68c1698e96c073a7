/*
 * Turns customer and contact columns into search conditions for a campaign query. Catalogue reads
 * the Kunder and Kontakt table definitions and lists each known column that exists, labelled and
 * typed, with the numbered own fields added. ViewFor chooses the input panel for a column (a code
 * list, a date span, a range, priorities or none). BuildClause turns the input of that panel into
 * a SQL condition plus the values kept with it. Combine joins stored conditions by their
 * combination code; CCQWhere reads them for one query in sequence order; TestText and ResultsSql
 * run a condition against the join of customers, contacts and users.
 */
#include "CCCriteria.h"

#include "ControlServices.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetSchema.h"
#include "Variant.h"
#include "modDBUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVarUtil.h"

namespace CCCriteria {

namespace {

// One known column: its table, its field name as in the schema, its translation key, and the
// caption used when the key has no text.
struct Label {
  const char* table;
  const char* field;
  const char* key;
  const char* caption;  // when the key has no text
};

// The columns the customer editor and the contact editor show, under their labels.
const Label kLabels[] = {
    {"kunder", "Firma_Kundenummer", "Customer.Number", "Customer number"},
    {"kunder", "Firma_Firmanavn_1", "Customer.Name1", "Company name 1"},
    {"kunder", "Firma_Firmanavn_2", "Customer.Name2", "Company name 2"},
    {"kunder", "Firma_Adresse_1", "Customer.Add1", "Address 1"},
    {"kunder", "Firma_Adresse_2", "Customer.Add2", "Address 2"},
    {"kunder", "Firma_Adresse_3", "Customer.Add3", "Address 3"},
    {"kunder", "Firma_Postnummer", "Customer.ZipCode", "Postcode"},
    {"kunder", "Firma_Postdistrikt", "Customer.City", "City"},
    {"kunder", "Firma_Postbox", "Customer.PO", "PO box"},
    {"kunder", "Firma_Land", "Customer.Country", "Country"},
    {"kunder", "Firma_Telefonnummer", "Customer.Phone", "Phone"},
    {"kunder", "Firma_Telefax", "Customer.Fax", "Fax"},
    {"kunder", "Firma_Telex", "Customer.Telex", "Telex"},
    {"kunder", "firma_www", "Customer.Web", "Web address"},
    {"kunder", "firma_email", "Customer.EMail", "Company e-mail"},
    {"kunder", "Firma_branche", "Customer.Branche", "Trade"},
    {"kunder", "Firma_kategori", "Customer.Target", "Target group"},
    {"kunder", "firma_gruppe", "Customer.Group", "Group"},
    {"kunder", "peger_egen_tabel", "OwnTable.Name", "Own table"},
    {"kunder", "Firma_Peger_til_sælger", "Customer.SalesPerson", "Responsible salesperson"},
    {"kunder", "Firma_prio", "Customer.Prio", "Priority"},
    {"kunder", "Firma_antal_ansatte", "Customer.Emploies", "Employees"},
    {"kunder", "Firma_leverandør", "Customer.Supplier", "Supplier"},
    {"kunder", "Firma_Andel_af_ejerforhold", "Customer.Ownershare", "Share in per cent"},
    {"kunder", "Firma_Ejer", "Customer.Owner", "Owner"},
    {"kunder", "Firma_Ejerforhold", "Customer.Ownership", "Ownership"},
    {"kunder", "Firma_Oprettet", "Customer.Created", "Created"},
    {"kunder", "Firma_ændret", "Customer.Changed", "Changed"},
    {"kunder", "Firma_MailStop", "Customer.MailStop", "Mail stop"},
    {"kontakt", "Kontakt_navn", "ContactP.Name", "Name"},
    {"kontakt", "Kontakt_Stilling", "ContactP.Position", "Position"},
    {"kontakt", "Kontakt_Afdeling", "ContactP.Department", "Department"},
    {"kontakt", "Kontakt_Privatadresse", "ContactP.PrivatAdd", "Private address"},
    {"kontakt", "Kontakt_Postnummer", "ContactP.ZipCode", "Postcode"},
    {"kontakt", "Kontakt_Postdistrikt", "ContactP.City", "City"},
    {"kontakt", "Kontakt_Land", "ContactP.Country", "Country"},
    {"kontakt", "Kontakt_Telefonnummer", "ContactP.Phone", "Direct phone"},
    {"kontakt", "Kontakt_Lokalnummer", "ContactP.Extention", "Extension"},
    {"kontakt", "Kontakt_Telefax", "ContactP.Car", "Mobile"},
    {"kontakt", "kontakt_fax", "Contact.Fax", "Fax"},
    {"kontakt", "kontakt_email", "Contact.Email", "E-mail"},
    {"kontakt", "Kontakt_Uddannelse", "ContactP.Education", "Education"},
    {"kontakt", "Kontakt_Refererer_til", "ContactP.RefersTo", "Reports to"},
    {"kontakt", "Kontakt_Sælger", "ContactP.Salesperson", "Salesperson"},
    {"kontakt", "kontakt_ansvar", "ContactP.Responsibility", "Responsibilities"},
    {"kontakt", "kontakt_materiale", "ContactP.Material", "Regular material"},
    {"kontakt", "Kontakt_Oprettet", "ContactP.Created", "Created"},
    {"kontakt", "Kontakt_ændret", "ContactP.Changed", "Changed"},
    {"kontakt", "kontakt_MailStop", "ContactP.MailStop", "Mail stop"},
};

// Case-insensitive comparison with a UTF-8 literal, needed because several field names contain
// letters such as "æ".
bool same(const QString& a, const char* b) { return a.compare(QString::fromUtf8(b), Qt::CaseInsensitive) == 0; }

// Removes every '&' and one trailing colon from the translated text, trimming before and after;
// for example "&Postcode:" becomes "Postcode".
QString labelText(const QString& key, const QString& fallback) {
  QString text = modTranslateUtil::GetText(key, fallback).trimmed();
  text.remove(u'&');
  if (text.endsWith(u':')) text.chop(1);
  return text.trimmed();
}

// Memo and boolean columns, and types that map to vbNull, get no panel; every other column's code
// is its Vb variant type.
int typeCode(const Jet::ColumnInfo& column) {
  if (column.type == Jet::dbMemo || column.type == Jet::dbBoolean) return kTypeNoPanel;
  const int varType = modDBUtil::DaoTypeToVarType(column.type);
  return varType == Vb::vbNull ? kTypeNoPanel : varType;
}

QString listSql(const char* key, const char* text, const char* table) {
  return QStringLiteral("SELECT %1 AS ValueField, %2 AS DisplayField FROM %3 ORDER BY %2")
      .arg(QLatin1String(key), QLatin1String(text), QLatin1String(table));
}

QString lookupSql(const char* key, const char* text, const char* table) {
  // The same list narrowed to a single key, with the key test written against prm.
  return QStringLiteral("SELECT %1 AS ValueField, %2 AS DisplayField FROM %3 WHERE %1=prm")
      .arg(QLatin1String(key), QLatin1String(text), QLatin1String(table));
}

View codeList(int mode, const char* key, const char* text, const char* table) {
  return View{mode, listSql(key, text, table), lookupSql(key, text, table), 0};
}

// Users with User_brugere = 0, leaving out the built-in admin id, shown as "<id> - <name>" and
// ordered by id.
View userList() {
  return View{SingleList,
              QStringLiteral("SELECT User_Nummer AS ValueField, User_ID & ' - ' & User_Navn AS DisplayField FROM "
                             "[User] WHERE (User_brugere = 0) AND (User_ID <> %1) ORDER BY User_ID, User_Navn")
                  .arg(modDBUtil::SqlValue(InstallationSettings::BuiltinAdminId(), Vb::vbString)),
              QStringLiteral("SELECT user.User_Nummer AS ValueField, user.User_ID & ' - ' & user.User_Navn AS "
                             "DisplayField From User WHERE user.User_Nummer=prm"),
              0};
}

// Joins the keys of a multi-value input, and is written around each text in the MultiList LIKE
// tests.
const QString kSeparator = QString(Controls::MultiValueSeparator);

// A shown text inside a LIKE pattern matches itself only: Jet's pattern characters are bracketed.
QString likeLiteral(const QString& text) {
  QString out;
  for (const QChar ch : text) {
    // For example "A*B?" becomes "A[*]B[?]"; every other character is copied unchanged.
    if (ch == u'[' || ch == u'*' || ch == u'?' || ch == u'#')
      out += u'[' + QString(ch) + u']';
    else
      out += ch;
  }
  return out;
}

// The day count from 30 December 1899, the VB date serial; 1 January 1900 gives 2. An invalid date
// gives an empty string.
QString dayNumber(const QDate& d) { return d.isValid() ? QString::number(QDate(1899, 12, 30).daysTo(d)) : QString(); }

QString dateText(const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd-MM-yyyy")) : QString(); }

QString dateLiteral(const QDate& d) { return modDBUtil::SqlValue(Vb::Variant(d), Vb::vbDate); }

// This column holds names as text, yet its list keys are user numbers, so it is handled as a
// numeric code.
bool isContactSalesperson(const Column& c) { return same(c.table, "kontakt") && same(c.field, "Kontakt_Sælger"); }

// A typed bound in the column's type; false when it does not convert.
bool boundLiteral(const Column& c, const QString& bound, QString& literal) {
  // A text bound is quoted as typed. Any other type must pass IsConvertible and then CVarType; a
  // throw during the conversion also refuses the bound.
  if (c.type == kTypeText) {
    literal = modDBUtil::SqlValue(Vb::Variant(bound), Vb::vbString);
    return true;
  }
  const Vb::Variant value(bound);
  if (!modVarUtil::IsConvertible(value, c.type)) return false;
  try {
    literal = modDBUtil::SqlValue(modVarUtil::CVarType(value, c.type), c.type);
  } catch (...) {
    return false;
  }
  return true;
}

// A list key of a numeric code column as a number; false when it is none.
bool keyNumber(const QString& key, QString& literal) {
  // The key is trimmed before the conversion, and so is the literal produced.
  const Vb::Variant value(key.trimmed());
  if (!modVarUtil::IsConvertible(value, Vb::vbDouble)) return false;
  try {
    literal = modDBUtil::SqlValue(modVarUtil::CVarType(value, Vb::vbDouble), Vb::vbDouble).trimmed();
  } catch (...) {
    return false;
  }
  return true;
}

// The result has ok set to false and carries the input that failed; all other fields keep their
// defaults.
Built refuse(const QString& bound) {
  Built b;
  b.ok = false;
  b.refused = bound;
  return b;
}

}  // namespace

std::vector<Column> Catalogue(Jet::Database& db) {
  std::vector<Column> out;
  const QString customer = modTranslateUtil::GetText(QStringLiteral("CCCriteria.Customer"), QStringLiteral("Customer"));
  const QString contact = modTranslateUtil::GetText(QStringLiteral("CCCriteria.Contact"), QStringLiteral("Contact"));
  Jet::TableInfo tables[2];
  // If either table definition cannot be read, the error is logged and an empty catalogue is
  // returned.
  try {
    tables[0] = db.TableDef(QStringLiteral("Kunder"));
    tables[1] = db.TableDef(QStringLiteral("Kontakt"));
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("CCCriteria.Catalogue"), e);
    return out;
  }
  // Adds the fields prefix1 to prefix20 that exist, in number order; each is labelled by keyPrefix
  // plus the number, falling back to "Own field n".
  const auto addOwn = [&](const char* table, const char* prefix, const char* keyPrefix) {
    const bool isCustomer = same(QString::fromLatin1(table), "kunder");
    for (int n = 1; n <= 20; ++n) {
      const QString field = QString::fromLatin1(prefix) + QString::number(n);
      const Jet::ColumnInfo* info = tables[isCustomer ? 0 : 1].column(field);
      if (!info) continue;
      const QString key = QString::fromLatin1(keyPrefix) + QString::number(n);
      // A length is recorded only for text columns; every other column gets 0.
      out.push_back(Column{QString::fromLatin1(table), info->name, key,
                           (isCustomer ? customer : contact) + QStringLiteral(": ") +
                               labelText(key, QStringLiteral("Own field %1").arg(n)),
                           typeCode(*info), info->type == Jet::dbText ? info->size : 0});
    }
  };
  for (const Label& label : kLabels) {
    const QString table = QString::fromLatin1(label.table);
    const bool isCustomer = same(table, "kunder");
    const Jet::ColumnInfo* info = tables[isCustomer ? 0 : 1].column(QString::fromUtf8(label.field));
    // A listed column missing from the schema is skipped.
    if (!info) continue;
    const QString key = QString::fromLatin1(label.key);
    out.push_back(Column{
        table, info->name, key,
        (isCustomer ? customer : contact) + QStringLiteral(": ") + labelText(key, QString::fromUtf8(label.caption)),
        typeCode(*info), info->type == Jet::dbText ? info->size : 0});
    // The customer own fields are inserted right after Firma_MailStop, so they are added only when
    // that column exists.
    if (same(table, "kunder") && same(info->name, "Firma_MailStop")) addOwn("kunder", "egen_", "OwnFields.Head");
  }
  // The contact own fields always come last.
  addOwn("kontakt", "Egen_", "OwnFieldsC.Head");
  return out;
}

// Returns the first entry whose table and field both match, ignoring case, or nullptr.
const Column* Find(const std::vector<Column>& catalogue, const QString& table, const QString& field) {
  for (const Column& c : catalogue)
    if (c.table.compare(table, Qt::CaseInsensitive) == 0 && c.field.compare(field, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

View ViewFor(const Column& c) {
  // The default panel follows the type: none, a date span for dates, a range otherwise; text
  // columns also carry their length as the maximum.
  View base;
  if (c.type == kTypeNoPanel)
    base.mode = NoPanel;
  else if (c.type == kTypeDate)
    base.mode = DateSpan;
  else
    base.mode = Range;
  if (c.type == kTypeText) base.maxLength = c.length;
  const QString& f = c.field;
  if (same(c.table, "kunder")) {
    if (same(f, "firma_branche")) return codeList(SingleList, "brancher_nummer", "brancher_branche", "brancher");
    if (same(f, "firma_kategori")) return codeList(SingleList, "kategori_nummer", "kategori_text", "kundekategorier");
    if (same(f, "firma_peger_til_sælger")) return userList();
    if (same(f, "firma_gruppe")) return codeList(MultiList, "gruppe_nummer", "gruppe_tekst", "gruppe");
    if (same(f, "firma_prio")) return View{Priority, {}, {}, 0};
    if (same(f, "peger_egen_tabel")) return codeList(SingleList, "egen_recordnummer", "egen_tekst", "egen_tabel");
    // The postcode column is set to Range whatever panel its type would give.
    if (same(f, "firma_postnummer")) {
      base.mode = Range;
      return base;
    }
    return base;
  }
  if (same(c.table, "kontakt")) {
    if (same(f, "kontakt_materiale")) return codeList(MultiList, "Lbmat_nummer", "lbmat_tekst", "lbmat");
    if (same(f, "kontakt_ansvar")) return codeList(MultiList, "KKategori_nummer", "KKategori_tekst", "kontaktkategori");
    if (same(f, "kontakt_sælger")) return userList();
    return base;
  }
  // A column of any other table gets a default View.
  return View{};
}

Built BuildClause(const Column& c, const Input& in) {
  Built b;
  const QString column = c.field;
  // List modes test the bracketed name, while the date, range and priority tests use the bare
  // field name.
  const QString bracketed = u'[' + column + u']';
  const QString flag = in.orNotStated ? QStringLiteral("1") : QStringLiteral("0");
  bool numericCode = false;
  switch (in.mode) {
    case MultiList: {
      b.m = in.keys.join(kSeparator);
      b.s1 = flag;
      b.i = in.requireAll ? 1 : 0;
      b.valueText = u' ' + in.texts.join(in.requireAll ? QStringLiteral(" & ") : QStringLiteral(", "));
      QStringList tests;
      // Each chosen text, not its key, is matched as a whole element. With the separator written
      // S, the text "Print" becomes the pattern "*SPrintS*", tested against S followed by the
      // column's value.
      for (const QString& text : in.texts)
        tests << QStringLiteral("((%1 & %2) LIKE %3)")
                     .arg(modDBUtil::SqlValue(Vb::Variant(kSeparator), Vb::vbString), bracketed,
                          modDBUtil::SqlValue(Vb::Variant(QStringLiteral("*") + kSeparator + likeLiteral(text) +
                                                          kSeparator + QStringLiteral("*")),
                                              Vb::vbString));
      // AND when every text is required, OR otherwise; with no texts the clause stays empty and
      // later becomes (1=2).
      b.clause = tests.join(in.requireAll ? QStringLiteral(" AND ") : QStringLiteral(" OR "));
      break;
    }
    case SingleList: {
      b.m = in.keys.join(kSeparator);
      b.s1 = flag;
      b.valueText = u' ' + in.texts.join(QStringLiteral(", "));
      numericCode = c.type != kTypeText || isContactSalesperson(c);
      QStringList literals;
      for (const QString& key : in.keys) {
        QString literal;
        // Text codes are quoted as they are; for numeric codes a key that is not a number refuses
        // the whole input, returning that key.
        if (!numericCode)
          literal = modDBUtil::SqlValue(Vb::Variant(key), Vb::vbString);
        else if (!keyNumber(key, literal))
          return refuse(key);
        literals << literal;
      }
      if (!literals.isEmpty())
        b.clause = QStringLiteral("(%1 IN (%2))").arg(bracketed, literals.join(QStringLiteral(", ")));
      // The contact salesperson replaces the IN test above. By number it tests
      // Kontakt_Peger_til_sælger; otherwise it matches Kontakt_Sælger against the names of those
      // user numbers. Either way, "not stated" requires an existing contact.
      if (isContactSalesperson(c)) {
        const QString numbers = literals.join(QStringLiteral(", "));
        if (in.contactSalespersonByNumber) {
          b.clause = literals.isEmpty() ? QStringLiteral("(1=2)")
                                        : QStringLiteral("([Kontakt_Peger_til_sælger] IN (%1))").arg(numbers);
          if (in.orNotStated)
            b.clause += QStringLiteral(" OR (([Kontakt_Peger_til_sælger] IS Null) AND NOT ([Kontakt_nummer] IS Null))");
        } else {
          b.clause =
              literals.isEmpty()
                  ? QStringLiteral("(1=2)")
                  : QStringLiteral("([Kontakt_Sælger] IN (SELECT User_Navn FROM [User] WHERE [User_Nummer] IN (%1)))")
                        .arg(numbers);
          if (in.orNotStated)
            b.clause += QStringLiteral(" OR ((('' & [Kontakt_Sælger]) = '') AND NOT ([Kontakt_nummer] IS Null))");
        }
        // Added here because the early return skips the general handling of "not stated" below.
        if (in.orNotStated) b.valueText += u' ' + in.orNotStatedCaption;
        return b;
      }
      break;
    }
    case DateSpan: {
      // The bounds are kept as day numbers, and either may be empty.
      b.s1 = dayNumber(in.after);
      b.s2 = dayNumber(in.before);
      b.i = in.orNotStated ? 1 : 0;
      b.valueText = u' ' + dateText(in.after) + QStringLiteral(" .. ") + dateText(in.before);
      QStringList parts;
      if (in.after.isValid()) parts << QStringLiteral("(%1 >= %2)").arg(column, dateLiteral(in.after));
      // The upper bound takes in the whole day: a bound of day D is tested as earlier than day
      // D+1, so times during day D still match.
      if (in.before.isValid()) parts << QStringLiteral("(%1 < %2)").arg(column, dateLiteral(in.before.addDays(1)));
      b.clause = parts.join(QStringLiteral(" AND "));
      break;
    }
    case Range: {
      // Both bounds are inclusive and trimmed; an empty bound is left out; a bound that does not
      // convert refuses the input.
      b.s1 = in.lower.trimmed();
      b.s2 = in.upper.trimmed();
      b.i = in.orNotStated ? 1 : 0;
      b.valueText = u' ' + b.s1 + QStringLiteral(" .. ") + b.s2;
      QStringList parts;
      QString literal;
      if (!b.s1.isEmpty()) {
        if (!boundLiteral(c, b.s1, literal)) return refuse(b.s1);
        parts << QStringLiteral("(%1 >= %2)").arg(column, literal);
      }
      if (!b.s2.isEmpty()) {
        if (!boundLiteral(c, b.s2, literal)) return refuse(b.s2);
        parts << QStringLiteral("(%1 <= %2)").arg(column, literal);
      }
      b.clause = parts.join(QStringLiteral(" AND "));
      break;
    }
    case Priority: {
      b.i = in.orNotStated ? 1 : 0;
      QStringList letters, literals;
      // Only the letters A to L are kept, in alphabetical order, upper case, and matched to the
      // input ignoring case. The input {"c", "a", "Z"} gives the keys "A", S, "C" and the test IN
      // ('A', 'C').
      for (char letter = 'A'; letter <= 'L'; ++letter) {
        const QString l(QChar::fromLatin1(letter));
        if (!in.letters.contains(l, Qt::CaseInsensitive)) continue;
        letters << l;
        literals << modDBUtil::SqlValue(Vb::Variant(l), Vb::vbString);
      }
      b.m = letters.join(kSeparator);
      b.valueText = u' ' + letters.join(QStringLiteral(", "));
      if (!literals.isEmpty())
        b.clause = QStringLiteral("(%1 IN (%2))").arg(column, literals.join(QStringLiteral(", ")));
      break;
    }
    default:
      break;
  }
  if (in.orNotStated) b.valueText += u' ' + in.orNotStatedCaption;
  // An input with no keys and no bounds matches nothing, so only the "not stated" test below can
  // add rows.
  if (b.clause.isEmpty()) b.clause = QStringLiteral("(1=2)");
  if (in.orNotStated) {
    // Prefixing '' treats null and empty text alike as not stated; numeric codes also count 0 as
    // not stated.
    QString empty = QStringLiteral("(('' & %1) = '')").arg(bracketed);
    if (same(c.table, "kunder")) {
      if (numericCode) empty += QStringLiteral(" OR (%1=0)").arg(bracketed);
    } else {
      if (numericCode) empty = QStringLiteral("(%1 OR (%2=0))").arg(empty, bracketed);
      // The left join gives null contact fields to customers without contacts, so the test on a
      // contact column needs an existing contact.
      empty = QStringLiteral("(%1 AND NOT ([Kontakt_nummer] IS Null))").arg(empty);
    }
    b.clause += QStringLiteral(" OR ") + empty;
  }
  return b;
}

QString Combine(const std::vector<Stored>& criteria) {
  QString expr;
  for (const Stored& s : criteria) {
    bool ok = false;
    const int combination = s.combination.trimmed().toInt(&ok);
    const char* word = nullptr;
    // Code 1 is OR, 2 is AND NOT and 3 is AND; any other code, or one that is not a number, drops
    // the row entirely. The first kept row's own code only decides whether it is kept.
    switch (ok ? combination : 0) {
      case 1:
        word = ") OR ";
        break;
      case 2:
        word = ") AND NOT ";
        break;
      case 3:
        word = ") AND ";
        break;
      default:
        continue;
    }
    // The nesting groups to the left. The rows (1, A), (3, B), (2, C) give "(((A)) AND (B)) AND
    // NOT (C)".
    if (!expr.isEmpty()) expr = u'(' + expr + QLatin1String(word);
    expr += u'(' + s.clause + u')';
  }
  return expr;
}

QString CCQWhere(Jet::Database& db, const QVariant& query) {
  std::vector<Stored> rows;
  try {
    auto rs = db.OpenRecordset(QStringLiteral("SELECT * FROM CCQCriterias WHERE CCQuery = ") +
                                   modDBUtil::SqlValue(Vb::Variant(query), Vb::vbLong) +
                                   QStringLiteral(" ORDER BY CCQCriterias.Sequence"),
                               Jet::dbOpenSnapshot);
    while (!rs->EOF()) {
      rows.push_back(Stored{Vb::Variant(rs->Fields(QStringLiteral("Combination")).Value()).toString(),
                            Vb::Variant(rs->Fields(QStringLiteral("Clause")).Value()).toString()});
      rs->MoveNext();
    }
  } catch (...) {
    // What was read so far stands.
  }
  return Combine(rows);
}

QString TestText(Jet::Database& db, const QString& clause) {
  try {
    const auto rows = db.Select(
        QStringLiteral("SELECT Count(*) FROM user RIGHT JOIN (kunder LEFT JOIN kontakt ON kunder.Firma_Nummer = "
                       "kontakt.Kontakt_Kundenummer) ON user.User_Nummer = kunder.Firma_Peger_til_sælger WHERE ") +
        clause);
    // An empty result counts as 0.
    const long long n = rows.rows.empty() ? 0 : rows.rows[0][0].toLongLong();
    return modTranslateUtil::GetText(QStringLiteral("Caption.CountRecords"), QStringLiteral("Record(s)")) +
           QStringLiteral(" ") + QString::number(n);
  } catch (const std::exception& e) {
    // On failure, returns the error as "#number - description" in place of a count.
    return QStringLiteral("#%1 - %2").arg(modTavmirLog::ErrorNumber(e)).arg(modTavmirLog::ErrorDescription(e));
  }
}

QString ResultsSelect() {
  // ValueField is "<customer number>:<contact number>", so each row stands for one
  // customer-and-contact pair.
  return QStringLiteral(
      "SELECT kunder.Firma_Nummer & ':' & kontakt.Kontakt_Nummer AS ValueField, kunder.Firma_Nummer, "
      "kontakt.Kontakt_Nummer, kunder.Firma_Firmanavn_1, kontakt.Kontakt_Stilling, kontakt.Kontakt_navn, "
      "kontakt.Kontakt_Telefonnummer, kontakt.kontakt_email, kunder.Firma_prio, kunder.Firma_Postnummer, "
      "kunder.Firma_Adresse_1, kunder.firma_email, Firma_antal_ansatte, user.User_Navn AS Contact_User, "
      "kontakt.Kontakt_Sælger AS Company_User ");
}

QString ResultsSource() {
  // The same join as TestText, widened with the trade and customer category tables.
  return QStringLiteral(
      " FROM ((user RIGHT JOIN (kunder LEFT JOIN kontakt ON kunder.Firma_Nummer = kontakt.Kontakt_Kundenummer) ON "
      "user.User_Nummer = kunder.Firma_Peger_til_sælger) LEFT JOIN brancher ON kunder.Firma_branche = "
      "brancher.Brancher_nummer) LEFT JOIN kundekategorier ON kunder.Firma_kategori = kundekategorier.kategori_nummer");
}

QString ResultsSql(const QString& condition, const QString& order) {
  QString sql = ResultsSelect() + ResultsSource() + QStringLiteral(" WHERE ") + condition;
  // An empty order leaves out the ORDER BY.
  if (!order.isEmpty()) sql += QStringLiteral(" ORDER BY ") + order;
  return sql;
}

}  // namespace CCCriteria
