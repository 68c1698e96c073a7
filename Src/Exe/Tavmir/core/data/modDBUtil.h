#pragma once
// Jet SQL literals and small helpers for fields, properties and search queries.
// Every value that enters SQL goes through SqlValue or SqlQuote.
#include "Variant.h"

#include <QString>
#include <memory>

namespace Controls {
class DataControl;
}

namespace Jet {
class Database;
class Field;
class QueryDef;
class Recordset;
}  // namespace Jet

namespace modDBUtil {

// The value as a Jet SQL literal: NULL, digits, " 1.5", #12/13/2026#, timevalue(#14:05:09#),
// #12/13/2026 14:05:09#, (1=1)/(1=0) or a quoted text. forcedType 0 uses the value's own type.
// A NaN or an infinity, which Jet SQL cannot write, is NULL.
QString SqlValue(const Vb::Variant& value, int forcedType = 0);
// The value as text in single quotes: quotes doubled; "|", CR and LF spliced in as chr() terms.
QString SqlQuote(const Vb::Variant& value);
// " (<field>=<id>) ", or " (1=2) " for a blank id or one that is not a 32-bit whole number.
QString SqlIdCondition(const QString& field, const Vb::Variant& id);
// "(<field> LIKE '<pattern>')"; on a main database of an older file format blanks become "?".
QString SqlLikeCondition(const QString& field, const QString& pattern);

// Opens the first query (when the text has no "*") and then the second with the text,
// the text and "*", and "*", the text and "*", until one gives rows. The text holds the
// last pattern tried. Gives the last set opened, or nothing when no query ran.
std::shared_ptr<Jet::Recordset> OpenSearchQuery(QString& text, const std::shared_ptr<Jet::QueryDef>& query1,
                                                const std::shared_ptr<Jet::QueryDef>& query2, bool editable);

// Binds a recordset (the same object, not a copy; nothing unbinds) to a data
// control: clears its database name and record source, sets its options to 512,
// detaches the old set, attaches the new one and lets pending window events run.
// A set without a current row leaves the bound controls empty. Errors are
// swallowed; when the form keeps a changed row (its ask-to-save was cancelled),
// the old set stays bound.
void BindDataControl(Controls::DataControl* dataControl, const std::shared_ptr<Jet::Recordset>& recordset);

// The field of that name (also when only the case differs); throws the engine's 3265 when there is none.
Jet::Field GetField(Jet::Recordset& fields, const QString& name);
void SetFieldValue(Jet::Recordset& fields, const QString& name, const Vb::Variant& value);
bool FieldExists(Jet::Recordset& fields, const QString& name);

// The named property as text; "" when there is none.
QString GetDaoProperty(Jet::Database& db, const QString& name);
// Sets the property, creating it as a text property when there is none.
void SetDaoProperty(Jet::Database& db, const QString& name, const QString& value);

// The field "DisplayField" of the query's first row for the value; "" when none or on failure.
QString LookupDisplayField(const Vb::Variant& value, const std::shared_ptr<Jet::QueryDef>& query);

// The value type of a database field type.
int DaoTypeToVarType(int daoType);

// Replaces every occurrence (case counts) in the text, and gives the new text.
QString ReplaceText(QString& text, const QString& find, const QString& replacement);

}  // namespace modDBUtil
