#pragma once
// What the data-bound controls take from the program around them: the
// database their lists come from, the error report, and the loading of the
// drop-down windows. The program installs these once at start-up; until then
// the controls have no database (their lists are empty), report nothing and
// drop nothing down.
//
// Also the few value rules every control shares: how a field value reads as
// text, how two keys compare, and how a list query runs.
#include <QChar>
#include <QString>
#include <QVariant>
#include <QVariantHash>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace Jet {
class Database;
}

namespace Controls {

// Stands after every value of a multi-valued text ("A\u00CAB\u00CA").
inline constexpr QChar MultiValueSeparator = QChar(0x00CA);

// ---- services the program installs ----
using DatabaseProvider = std::function<std::shared_ptr<Jet::Database>()>;
using ErrorReporter = std::function<void(const QString& where, const std::exception& error, const QWidget* control)>;
using DropHandlerLoader = std::function<void()>;

void setDatabaseProvider(DatabaseProvider provider);
void setErrorReporter(ErrorReporter reporter);
// Called when a field drops down and no drop-down window of its kind is loaded.
void setDropHandlerLoader(DropHandlerLoader loader);

// The database the controls read their lists from; nothing when none is bound.
std::shared_ptr<Jet::Database> controlDatabase();
// Hands a caught error to the program's error report (nothing when none is installed).
void reportError(const QString& where, const std::exception& error, const QWidget* control);
// Asks the program to load the drop-down windows.
void requestDropHandlers();

// A data control's or grid's error: the number and text of the engine's or the
// language's error (else the engine's last error when `consultEngine`, else
// Reserved with the exception's text) go to the control's owner through `ask`
// (number, response); unless the owner sets the response to 0, a message box
// shows the text.
void raiseControlError(const std::exception& error, bool consultEngine,
                       const std::function<void(int number, int& response)>& ask);

// ---- list queries ----
// One row of a list or look-up query: the columns ValueField, DisplayField and
// (when the query has it) DisplayField2.
struct ListRow {
  QVariant value;
  QString display;
  QString display2;
};

struct ListResult {
  std::vector<ListRow> rows;
  bool hasDisplay2 = false;
};

// Runs a list query as a snapshot on the controls' database. Its parameters
// (names that are no column, such as prm) take their values from `parameters`
// by name, without regard to case; a parameter not given is Null. An empty
// query gives no rows. Throws the engine's error; without a database, error 91.
ListResult runListQuery(const QString& sql, const QVariantHash& parameters = {});

// The value of one column of the first row of a query (Null when no row); same rules as runListQuery.
QVariant queryField(const QString& sql, const QVariantHash& parameters, const QString& field);

// ---- values ----
bool isNull(const QVariant& value);
// Two keys are the same: both Null, equal numbers, or equal texts without regard to case.
bool sameValue(const QVariant& a, const QVariant& b);
// A field value as a text box shows it: dates as dd-MM-yyyy (and HH:mm[:ss] when they
// have a time), a time alone as HH:mm[:ss], Booleans as True/False, numbers with the
// decimal sign of the program's language (Desktop::numberText).
QString valueText(const QVariant& value);
// The value of a text the user edits: Null when it is empty.
QVariant textValue(const QString& text);
// A field of the kind (Jet::DataType) holds a number.
bool isNumberField(int fieldType);
// A value the user gave a field of the kind: a text for a number field is read as
// the user writes numbers (Desktop::readNumber); a text that is no number, and
// every other value, stays as it is, for the field's own conversion to judge.
QVariant typedValue(const QVariant& value, int fieldType);
// Memo texts are stored with CR LF line ends; Qt's editors work with LF.
QString fromStored(const QString& text);
QString toStored(const QString& text);

}  // namespace Controls
