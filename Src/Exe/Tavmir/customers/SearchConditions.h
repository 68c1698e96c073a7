#pragma once
// The conditions the customer and the contact search build alike. Every typed
// text enters the statement only as a literal made by modDBUtil::SqlValue.
#include <QString>
#include <QVariant>

namespace SearchConditions {

// The separator that follows each value of a multi-valued text column.
inline constexpr char16_t kMultiValueSeparator = u'\u00CA';

// column LIKE the typed text, as typed (its wildcards are the user's).
QString Pattern(const QString& column, const QString& typed);
// "*" alone: the column holds an address; otherwise the pattern test.
QString Email(const QString& column, const QString& typed);
// The multi-valued column holds the code text as one of its values. The text
// is matched as text: a code holding * ? # or [ matches only itself.
QString MultiValued(const QString& column, const QString& codeText);
// A chosen row's value as a whole-number literal; "NULL" (matching no row)
// when it is none.
QString WholeNumber(const QVariant& value);
// True when a combo holds a value.
bool Chosen(const QVariant& value);

}  // namespace SearchConditions
