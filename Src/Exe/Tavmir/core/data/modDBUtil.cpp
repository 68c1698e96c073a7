/*
 * Turns Variant values into Jet SQL literals and conditions, and wraps recordset, query and
 * property calls of the Jet layer so that most failures give a fallback value instead of an
 * exception. SqlValue chooses the literal by type and passes texts to SqlQuote; SqlLikeCondition
 * quotes its pattern through SqlValue. OpenSearchQuery retries the second query with ever wider
 * wildcard patterns. GetField, SetFieldValue and FieldExists share one name lookup that ignores
 * case.
 */
#include "modDBUtil.h"

#include "DataControl.h"
#include "DatabaseContext.h"
#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "modTavmirLog.h"
#include "modUtil.h"
#include "modVarUtil.h"

#include <QCoreApplication>

#include <cmath>

namespace modDBUtil {

namespace {

// The value as text for messages; Null and values without a text form give "".
QString looseText(const Vb::Variant& value) {
  if (value.isNull() || value.isEmpty()) return QString();
  try {
    return value.toString();
  } catch (...) {
    return QString();
  }
}

// A null pointer, or a set that is at BOF and EOF at once, counts as empty.
bool emptySet(const std::shared_ptr<Jet::Recordset>& rs) { return !rs || (rs->BOF() && rs->EOF()); }

}  // namespace

QString SqlValue(const Vb::Variant& value, int forcedType) {
  // With a forced type, a Null or Empty value still gives NULL; any other value goes through the
  // conversion of the forced type, not of its own type.
  const int type = forcedType != 0 ? ((value.isNull() || value.isEmpty()) ? Vb::vbNull : forcedType) : value.type();
  try {
    switch (type) {
      case Vb::vbEmpty:
      case Vb::vbNull:
        return QStringLiteral("NULL");
      case Vb::vbInteger:
        return QString::number(value.toInteger());
      case Vb::vbLong:
        return QString::number(value.toLong());
      case Vb::vbByte:
        return QString::number(value.toByte());
      // Jet SQL has no literal for NaN or an infinity: such a number is Null.
      case Vb::vbSingle: {
        const float f = value.toSingle();
        return std::isfinite(f) ? Vb::numberText(f, true) : QStringLiteral("NULL");
      }
      case Vb::vbDouble: {
        const double d = value.toDouble();
        return std::isfinite(d) ? Vb::numberText(d, true) : QStringLiteral("NULL");
      }
      case Vb::vbDate: {
        const QDateTime dt = value.toDate();
        const QTime t = dt.time();
        const bool noTime = t.hour() == 0 && t.minute() == 0 && t.second() == 0;
        // 1899-12-30 is day zero of the date type, so a value on that day with a time is written
        // as a time only.
        const bool noDate = dt.date() == QDate(1899, 12, 30);
        // Jet's # literals read the month first, so this format is fixed and does not follow the
        // locale.
        const QString date = dt.date().toString(QStringLiteral("MM/dd/yyyy"));
        const QString time = t.toString(QStringLiteral("HH:mm:ss"));
        if (noTime) return u'#' + date + u'#';
        if (noDate) return QStringLiteral("timevalue(#") + time + QStringLiteral("#)");
        return u'#' + date + u' ' + time + u'#';
      }
      case Vb::vbString:
        return SqlQuote(value);
      case Vb::vbBoolean:
        return value.toBoolean() ? QStringLiteral("(1=1)") : QStringLiteral("(1=0)");
      default:
        return QStringLiteral("NULL");
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("SqlValue(%1,%2)").arg(looseText(value)).arg(type), e);
    // After a failed conversion a date gives the day-zero literal and a text the quoted word
    // 'NULL', not a Null.
    if (type == Vb::vbDate) return QStringLiteral("#12/30/1899#");
    if (type == Vb::vbString) return QStringLiteral("'NULL'");
    return QStringLiteral("NULL");
  }
}

QString SqlQuote(const Vb::Variant& value) {
  QString text = (value.isNull() || value.isEmpty()) ? QString() : value.toString();
  text.replace(u'\'', QStringLiteral("''"));
  // The literal itself never holds "|", CR or LF: a|b becomes 'a' & chr(124) & 'b'.
  text.replace(u'|', QStringLiteral("' & chr(124) & '"));
  text.replace(u'\r', QStringLiteral("' & chr(13) & '"));
  text.replace(u'\n', QStringLiteral("' & chr(10) & '"));
  return u'\'' + text + u'\'';
}

QString SqlIdCondition(const QString& field, const Vb::Variant& id) {
  // A blank or unconvertible id gives a condition that is always false, so the query matches no
  // row instead of every row.
  if (modUtil::IsBlank(id)) return QStringLiteral(" (1=2) ");
  try {
    return QStringLiteral(" (%1=%2) ").arg(field).arg(id.toLong());
  } catch (...) {
    return QStringLiteral(" (1=2) ");
  }
}

QString SqlLikeCondition(const QString& field, const QString& pattern) {
  QString p = pattern;
  const auto& db = DatabaseContext::instance().Database();
  // Jet LIKE reads "?" as any single character, so on an older format a blank in the pattern
  // matches any character.
  if (db && db->IsOpen() && modVarUtil::Val(db->Version()) < 4) p.replace(u' ', u'?');
  return u'(' + field + QStringLiteral(" LIKE ") + SqlValue(p, Vb::vbString) + u')';
}

std::shared_ptr<Jet::Recordset> OpenSearchQuery(QString& text, const std::shared_ptr<Jet::QueryDef>& query1,
                                                const std::shared_ptr<Jet::QueryDef>& query2, bool editable) {
  const int type = editable ? Jet::dbOpenDynaset : Jet::dbOpenSnapshot;
  std::shared_ptr<Jet::Recordset> rs;
  // A failed open leaves the last set as it was.
  auto open = [&](Jet::QueryDef& q) {
    try {
      q.SetParameter(0, text);
      rs = q.OpenRecordset(type, Jet::dbSeeChanges);
    } catch (...) {
    }
  };
  bool found = false;
  // A text that already holds "*" skips the exact query.
  if (!text.contains(u'*') && query1) {
    open(*query1);
    found = !emptySet(rs);
  }
  if (!found && query2) {
    open(*query2);
    // Example: "han" gives no rows, then "han*" is tried, then "*han*". A text that already ends
    // in "*" gets no widening, so "*han" goes on only to "*han*".
    if (emptySet(rs) && !text.endsWith(u'*')) {
      text += u'*';
      open(*query2);
      if (emptySet(rs) && !text.startsWith(u'*')) {
        text.prepend(u'*');
        open(*query2);
      }
    }
  }
  return rs;
}

void BindDataControl(Controls::DataControl* dataControl, const std::shared_ptr<Jet::Recordset>& recordset) {
  if (!dataControl) return;
  bool attached = false;
  try {
    dataControl->SetDatabaseName(QString());
    dataControl->SetRecordSource(QString());
    dataControl->SetOptions(Jet::dbSeeChanges);
    // The new set is attached only when detaching the old one succeeded.
    if (dataControl->SetRecordset(nullptr)) attached = dataControl->SetRecordset(recordset);
  } catch (...) {
  }
  try {
    QCoreApplication::processEvents();
  } catch (...) {
  }
  if (!attached || !recordset) return;
  try {
    if (recordset->BOF() || recordset->EOF()) dataControl->UpdateControls();
  } catch (...) {
  }
}

Jet::Field GetField(Jet::Recordset& fields, const QString& name) {
  try {
    // Tries the exact name first; on an engine error it scans every field ignoring case, and
    // rethrows the first error if none matches.
    return fields.Fields(name);
  } catch (const Jet::JetError&) {
    for (int i = 0; i < fields.FieldCount(); ++i) {
      Jet::Field f = fields.Fields(i);
      if (f.Name().compare(name, Qt::CaseInsensitive) == 0) return f;
    }
    throw;
  }
}

void SetFieldValue(Jet::Recordset& fields, const QString& name, const Vb::Variant& value) {
  GetField(fields, name).SetValue(value.toQVariant());
}

bool FieldExists(Jet::Recordset& fields, const QString& name) {
  return modUtil::ItemExists([&] { GetField(fields, name); });
}

QString GetDaoProperty(Jet::Database& db, const QString& name) {
  try {
    // A missing property and any failure both give "".
    if (!db.HasProperty(name)) return QString();
    return looseText(Vb::Variant(db.Property(name)));
  } catch (...) {
    return QString();
  }
}

void SetDaoProperty(Jet::Database& db, const QString& name, const QString& value) {
  try {
    if (db.HasProperty(name))
      db.SetProperty(name, value);
    else
      db.CreateProperty(name, Jet::dbPropText, value);
  } catch (...) {
  }
}

QString LookupDisplayField(const Vb::Variant& value, const std::shared_ptr<Jet::QueryDef>& query) {
  try {
    if (!query) return QString();
    query->SetParameter(0, value.toQVariant());
    auto rs = query->OpenRecordset(Jet::dbOpenSnapshot);
    // A query that gives no rows, or no query at all, yields "" rather than an error.
    if (emptySet(rs) || rs->EOF()) return QString();
    return looseText(Vb::Variant(rs->Fields(QStringLiteral("DisplayField")).Value()));
  } catch (...) {
    return QString();
  }
}

// The cases are DAO field type codes, with 8 and 22 read as dates and 10, 12 and 18 as text; any
// code not listed gives vbNull, which SqlValue writes as NULL.
int DaoTypeToVarType(int daoType) {
  switch (daoType) {
    case 1:
      return Vb::vbBoolean;
    case 2:
      return Vb::vbByte;
    case 3:
      return Vb::vbInteger;
    case 4:
      return Vb::vbLong;
    case 5:
      return Vb::vbCurrency;
    case 6:
      return Vb::vbSingle;
    case 7:
      return Vb::vbDouble;
    case 8:
    case 22:
      return Vb::vbDate;
    case 10:
    case 12:
    case 18:
      return Vb::vbString;
    case 20:
      return Vb::vbDecimal;
    default:
      return Vb::vbNull;
  }
}

QString ReplaceText(QString& text, const QString& find, const QString& replacement) {
  // An empty find leaves the text unchanged; the text is changed in place and is also returned.
  if (!find.isEmpty()) text.replace(find, replacement, Qt::CaseSensitive);
  return text;
}

}  // namespace modDBUtil
