/*
 * Holds the replaceable services that the controls call (the database, the error report, the
 * loading of drop handlers) and the value helpers they share. The services live in one
 * function-local static that the set functions fill. When a service is unset, controlDatabase
 * gives null and the reporting calls do nothing; the reporting calls also swallow any exception.
 * runListQuery and queryField open a snapshot through openQuery. The remaining helpers decide how
 * field values compare, print, come back from text, and convert line breaks between stored and
 * shown text.
 */
#include "ControlServices.h"

#include "DialogService.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "JetValues.h"
#include "NumberText.h"
#include "Variant.h"

#include <QCoreApplication>

#include <QDateTime>
#include <cmath>

namespace Controls {

namespace {

struct Services {
  DatabaseProvider database;
  ErrorReporter reporter;
  DropHandlerLoader dropLoader;
};

Services& services() {
  // A function-local static is built on first use, so a service can be set even while the statics
  // of other files are still being initialised.
  static Services s;
  return s;
}

std::shared_ptr<Jet::Recordset> openQuery(const QString& sql, const QVariantHash& parameters) {
  auto db = controlDatabase();
  // Without an open database no query can be built, so this throws instead of giving an empty
  // result.
  if (!db) throw Vb::objectNotSet(sql);
  auto query = db->CreateQueryDef(QString(), sql);
  for (int i = 0; i < query->ParameterCount(); ++i) {
    const QString name = query->ParameterName(i);
    QVariant value;
    // Names match case-insensitively, and a parameter missing from the hash is set to Null; when
    // two keys differ only in case, the last one visited wins.
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
      if (it.key().compare(name, Qt::CaseInsensitive) == 0) value = it.value();
    query->SetParameter(i, value);
  }
  return query->OpenRecordset(Jet::dbOpenSnapshot);
}

}  // namespace

void setDatabaseProvider(DatabaseProvider provider) { services().database = std::move(provider); }
void setErrorReporter(ErrorReporter reporter) { services().reporter = std::move(reporter); }
void setDropHandlerLoader(DropHandlerLoader loader) { services().dropLoader = std::move(loader); }

std::shared_ptr<Jet::Database> controlDatabase() {
  if (!services().database) return nullptr;
  auto db = services().database();
  // A provider that returns a closed database counts as no database.
  return db && db->IsOpen() ? db : nullptr;
}

void reportError(const QString& where, const std::exception& error, const QWidget* control) {
  try {
    if (services().reporter) services().reporter(where, error, control);
  } catch (...) {
  }
}

void requestDropHandlers() {
  try {
    if (services().dropLoader) services().dropLoader();
  } catch (...) {
  }
}

ListResult runListQuery(const QString& sql, const QVariantHash& parameters) {
  ListResult result;
  if (sql.trimmed().isEmpty()) return result;
  auto rs = openQuery(sql, parameters);
  // Columns are found by these fixed names: without DisplayField the value's text is shown, and
  // without ValueField every value is Null.
  const int value = rs->fieldIndex(QStringLiteral("ValueField"));
  const int display = rs->fieldIndex(QStringLiteral("DisplayField"));
  const int display2 = rs->fieldIndex(QStringLiteral("DisplayField2"));
  result.hasDisplay2 = display2 >= 0;
  for (; !rs->EOF(); rs->MoveNext()) {
    ListRow row;
    row.value = value >= 0 ? rs->Fields(value).Value() : QVariant();
    row.display = valueText(display >= 0 ? rs->Fields(display).Value() : row.value);
    if (display2 >= 0) row.display2 = valueText(rs->Fields(display2).Value());
    result.rows.push_back(std::move(row));
  }
  return result;
}

QVariant queryField(const QString& sql, const QVariantHash& parameters, const QString& field) {
  if (sql.trimmed().isEmpty()) return QVariant();
  auto rs = openQuery(sql, parameters);
  // An empty result gives Null, the same as an empty query text.
  if (rs->EOF()) return QVariant();
  return rs->Fields(field).Value();
}

bool isNull(const QVariant& value) { return !value.isValid() || value.isNull(); }

bool sameValue(const QVariant& a, const QVariant& b) {
  const bool na = isNull(a), nb = isNull(b);
  // Two Nulls are equal, and Null never equals a value.
  if (na || nb) return na && nb;
  const bool numA = Jet::isNumberValue(a), numB = Jet::isNumberValue(b);
  if (numA && numB) return a.toDouble() == b.toDouble();
  // Example: 5 against "5 " compares 5.0 with 5.0 and is equal; when either text is not a number,
  // the comparison falls through to case-insensitive text.
  if (numA != numB) {
    // A key typed or stored as text against a numeric key.
    bool ok1 = false, ok2 = false;
    const double x = a.toString().trimmed().toDouble(&ok1);
    const double y = b.toString().trimmed().toDouble(&ok2);
    if (ok1 && ok2) return x == y;
  }
  return valueText(a).compare(valueText(b), Qt::CaseInsensitive) == 0;
}

QString valueText(const QVariant& value) {
  if (isNull(value)) return QString();
  switch (value.typeId()) {
    case QMetaType::Bool:
      return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
      return value.toDate().toString(QStringLiteral("dd-MM-yyyy"));
    case QMetaType::QTime: {
      const QTime t = value.toTime();
      // Seconds are shown only when they are not zero: 09:30:00 prints "09:30" and 09:30:15 prints
      // "09:30:15".
      return t.toString(t.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
    }
    case QMetaType::QDateTime: {
      const QDateTime dt = value.toDateTime();
      const QTime t = dt.time();
      const QString time = t.toString(t.second() ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
      // This is day zero of the Jet date format, so a value on that day is a time only and shows
      // just the time; midnight on any other day shows just the date.
      if (dt.date() == QDate(1899, 12, 30)) return time;
      const QString date = dt.date().toString(QStringLiteral("dd-MM-yyyy"));
      if (t == QTime(0, 0)) return date;
      return date + u' ' + time;
    }
    case QMetaType::Double:
    case QMetaType::Float:
      return Desktop::numberText(value.toDouble());
    default:
      return value.toString();
  }
}

// Empty text becomes Null (an invalid QVariant), so clearing a control gives a Null field.
QVariant textValue(const QString& text) { return text.isEmpty() ? QVariant() : QVariant(text); }

bool isNumberField(int fieldType) {
  switch (fieldType) {
    case Jet::dbByte:
    case Jet::dbInteger:
    case Jet::dbLong:
    case Jet::dbCurrency:
    case Jet::dbSingle:
    case Jet::dbDouble:
    case Jet::dbDecimal:
      return true;
    default:
      return false;
  }
}

QVariant typedValue(const QVariant& value, int fieldType) {
  // Only text bound for a numeric field is converted; text that readNumber cannot read is passed
  // on unchanged.
  if (value.typeId() != QMetaType::QString || !isNumberField(fieldType)) return value;
  if (const auto number = Desktop::readNumber(value.toString())) return *number;
  return value;
}

QString fromStored(const QString& text) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return t;
}

QString toStored(const QString& text) {
  QString t = text;
  // Turning \r\n into \n first keeps existing pairs from becoming \r\r\n.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  t.replace(u'\n', QStringLiteral("\r\n"));
  return t;
}

void raiseControlError(const std::exception& error, bool consultEngine,
                       const std::function<void(int number, int& response)>& ask) {
  // Starts from Reserved and the exception's own text, then takes the number and description from
  // a Jet or Vb error or, when consultEngine is set, from the engine's first queued error.
  int number = Jet::Err::Reserved;
  QString description = QString::fromUtf8(error.what());
  if (const auto* jet = dynamic_cast<const Jet::JetError*>(&error)) {
    number = jet->number();
    description = jet->description();
  } else if (const auto* vb = dynamic_cast<const Vb::Error*>(&error)) {
    number = vb->number();
    description = vb->description();
  } else if (consultEngine && !Jet::Engine::Errors().empty()) {
    number = Jet::Engine::Errors().front().number;
    description = Jet::Engine::Errors().front().description;
  }
  int response = 1;
  // The callback can set response to 0 to suppress the message box; any other value shows it.
  if (ask) ask(number, response);
  if (response == 0) return;
  try {
    // A failure of the message box itself is swallowed, so reporting a control error never throws.
    Desktop::Dialogs().messageBox(description, QCoreApplication::applicationName(), Desktop::MsgButtons::Ok,
                                  Desktop::MsgIcon::Exclamation);
  } catch (...) {
  }
}

}  // namespace Controls
