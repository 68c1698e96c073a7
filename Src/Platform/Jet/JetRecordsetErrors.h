/*
 * Helpers that raise the recordset's errors through Engine::raise: fail takes an error number, a
 * description and optional SQL text, and each other helper pairs one Err code with its fixed
 * message.
 */
#pragma once
// The errors a recordset raises (source "DAO.Recordset"). Private to the engine.
#include "JetError.h"

#include <QString>

namespace Jet::detail {

// Declared [[noreturn]], so code after any of these calls is never reached; the SQL stays empty
// when a caller gives none.
[[noreturn]] inline void fail(int number, const QString& description, const QString& sql = {}) {
  Engine::raise(number, description, sql, QStringLiteral("DAO.Recordset"));
}

[[noreturn]] inline void noCurrentRecord() { fail(Err::NoCurrentRecord, QStringLiteral("No current record.")); }
[[noreturn]] inline void recordDeleted() { fail(Err::RecordDeleted, QStringLiteral("Record is deleted.")); }
[[noreturn]] inline void itemNotFound() {
  fail(Err::ItemNotFound, QStringLiteral("Item not found in this collection."));
}
[[noreturn]] inline void invalidArgument() { fail(Err::InvalidArgument, QStringLiteral("Invalid argument.")); }
[[noreturn]] inline void notSupported() {
  fail(Err::NotSupported, QStringLiteral("Operation is not supported for this type of object."));
}

}  // namespace Jet::detail
