#pragma once
// The conversion of values assigned to a recordset's fields into the field's
// own kind, and the kind of a value of no declared type. Private to the engine.
#include "JetTypes.h"

#include <QVariant>

namespace Jet::detail {

// The field type that stands for a value's own kind.
DataType typeOfValue(const QVariant& v);

// A value assigned to a field, in the field's own kind (3421 when it has none).
QVariant convertForField(const QVariant& value, DataType type);

}  // namespace Jet::detail
