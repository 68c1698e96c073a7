#pragma once
// Case numbers: the creating user's id followed by that user's case counter with at
// least seven digits ("AB" and 1 give "AB0000001"). Each user's counter is a row of
// bruger_sagsnummer; a user's first case makes the row. A number is taken when the
// new case is started, so a case that is cancelled uses its number up.
#include <QString>

namespace Jet {
class Database;
}

namespace CaseNumbers {

// "AB" and 41 give "AB0000041"; 12345678 gives "AB12345678".
QString Format(const QString& userId, long long counter);
// Takes the user's next case number: the counter goes up by one and is read back in
// one transaction, so two programs never get the same number. An error (nothing
// taken) when the counter cannot be written or read.
QString Take(Jet::Database& db, const QString& userId, int userNo);

}  // namespace CaseNumbers
