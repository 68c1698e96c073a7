#pragma once
// The system-data code lists as one table of data: for each list its table and
// columns, where its codes are used, which windows reload after a change, and
// its texts, help page, number limits and icon. List window 1 (frmSimpleList1)
// keeps lists 1 to 17 (a counter key and a text), list window 2
// (frmSimpleList2) lists 1 to 5 (a counter key, a number, a text and for two
// lists an extra field).
//
// A code's use is counted by a query that starts from "in use": a count that
// cannot be read keeps the code from being changed or deleted.
#include "Variant.h"

#include <QString>

namespace SystemDataLists {

// How the records that use a code refer to it.
enum class Use {
  None,    // nothing refers to the list
  Key,     // <use table>.<use field> = the row's key
  Number,  // <use table>.<use field> = the row's number (jobs)
  Text,    // the row's whole text stands between two separators in <use table>.<use field>
};

// What the codes of a list describe, announced after a save or a delete in list window 1 so
// that the windows showing them read them again.
enum class Describes { Other, Contacts, Customers };

struct List1 {
  int number;
  const char* table;
  const char* keyColumn;
  const char* textColumn;
  Use use;
  const char* useTable;
  const char* useField;
  Describes describes;
  int helpId;
  // Message keys; nullptr where the list has none.
  const char* inUseDeleteKey;
  const char* inUseChangeKey;
  const char* textEmptyKey;
  const char* textExistsKey;
  // "$": the default text is itself the key ("Caption.<default>").
  const char* captionKey;
  const char* labelKey;
  const char* caption;
  const char* label;
  int icon;
};

struct List2 {
  int number;
  const char* table;
  const char* keyColumn;
  const char* numberColumn;
  const char* textColumn;
  const char* extraColumn;  // nullptr: no extra field
  int extraMaxLength;
  const char* sort;
  int numberMaxLength;
  int lowestNumber;  // 0: none
  const char* belowLowestKey;
  Use use;
  const char* useTable;
  const char* useField;
  int helpId;
  const char* inUseDeleteKey;
  const char* inUseChangeKey;
  const char* textEmptyKey;
  const char* numberEmptyKey;
  const char* numberExistsKey;
  const char* captionKey;
  const char* caption;
  const char* textLabelKey;
  const char* textLabel;
  const char* numberLabelKey;
  const char* numberLabel;
  const char* extraLabelKey;
  const char* extraLabel;
  int icon;
};

// The list of that number; nullptr outside 1..17 and 1..5.
const List1* Window1List(int n);
const List2* Window2List(int n);

// The statement that reads a list: ValueField, DisplayField (window 1);
// ValueField, NumberField, NameField, DisplayField and ExtraField (window 2).
QString ListSql(const List1& list);
QString ListSql(const List2& list);

// The count query of a code's use; "" when the list's codes are not used
// anywhere. `value` is the row's key, number or text as the list's use says.
QString InUseSql(Use use, const char* table, const char* field, const Vb::Variant& value);
// The number of records that use the code; 1 when the query fails (reported).
int InUseCount(const QString& sql);

// The number of other rows of the list's table whose text equals `text`
// without regard to case (wildcard characters stand for themselves); the
// row of `ownKey` (blank while adding) is not counted.
int CountSameText(const char* table, const char* keyColumn, const char* textColumn, const QString& text,
                  const Vb::Variant& ownKey);
// The same for the number column (a number, or the zip code's text).
int CountSameNumber(const char* table, const char* keyColumn, const char* numberColumn, const Vb::Variant& number,
                    const Vb::Variant& ownKey);

// A text key of the form "$": "Caption.<default text>"; any other key as it stands.
QString TextKey(const char* key, const char* defaultText);

}  // namespace SystemDataLists
