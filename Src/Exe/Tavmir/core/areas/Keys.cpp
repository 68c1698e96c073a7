/*
 * Reads a key number from a value: Null, Empty and all-space text give 0 before toLong converts
 * the rest.
 */
#include "Keys.h"

namespace Keys {

qint32 NumberOf(const Vb::Variant& value) {
  if (value.isNull() || value.isEmpty()) return 0;
  if (value.type() == Vb::vbString && value.toString().trimmed().isEmpty()) return 0;
  return value.toLong();
}

}  // namespace Keys
