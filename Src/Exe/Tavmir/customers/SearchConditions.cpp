#include "SearchConditions.h"

#include "JetText.h"
#include "Variant.h"
#include "modDBUtil.h"

namespace SearchConditions {

QString Pattern(const QString& column, const QString& typed) {
  return column + QStringLiteral(" LIKE ") + modDBUtil::SqlValue(Vb::Variant(typed), Vb::vbString);
}

QString Email(const QString& column, const QString& typed) {
  if (typed == QStringLiteral("*")) return QStringLiteral("Len(") + column + QStringLiteral(")>0");
  return Pattern(column, typed);
}

QString MultiValued(const QString& column, const QString& codeText) {
  const QString sep(QChar{kMultiValueSeparator});
  // Every stored value is followed by the separator; one more in front of the
  // column makes each value stand between two of them.
  const QString pattern = u'*' + sep + Jet::Text::likeLiteral(codeText.trimmed()) + sep + u'*';
  return u'(' + modDBUtil::SqlValue(Vb::Variant(sep), Vb::vbString) + QStringLiteral(" & ") + column +
         QStringLiteral(") LIKE ") + modDBUtil::SqlValue(Vb::Variant(pattern), Vb::vbString);
}

QString WholeNumber(const QVariant& value) {
  if (!Chosen(value)) return QStringLiteral("NULL");
  bool ok = false;
  const qlonglong n = value.toLongLong(&ok);
  return ok ? QString::number(n) : QStringLiteral("NULL");
}

bool Chosen(const QVariant& value) { return value.isValid() && !value.isNull(); }

}  // namespace SearchConditions
