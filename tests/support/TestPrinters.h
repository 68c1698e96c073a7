#pragma once
// How the tests print Qt's values in failure messages and test names: texts
// as quoted UTF-8, a QVariant as its type and value, a date and time in ISO
// form. (The program's value type prints itself: Vb::PrintTo.) Every test gets
// these through the tests' shared precompiled header.
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QDateTime& d, std::ostream* os) {
  *os << (d.isValid() ? d.toString(Qt::ISODateWithMs).toStdString() : std::string("(invalid date)"));
}

inline void PrintTo(const QVariant& v, std::ostream* os) {
  if (!v.isValid()) {
    *os << "(Null)";
    return;
  }
  *os << v.typeName() << ' ';
  if (v.typeId() == QMetaType::QDateTime)
    PrintTo(v.toDateTime(), os);
  else if (v.canConvert<QString>())
    PrintTo(v.toString(), os);
  else
    *os << "(value)";
}
