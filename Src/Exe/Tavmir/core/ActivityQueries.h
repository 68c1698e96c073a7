#pragma once
// Questions about activities that windows outside the activities answer
// without knowing the activity tables.
#include <QDateTime>

namespace ActivityQueries {

// Whether the user has a phone task due today before `now` that is not done
// (a phone task is task type 1; databases before 6.2 mark it with task_telefon).
// Throws on an error of the database.
bool HasDuePhoneTask(int userNo, const QDateTime& now);

}  // namespace ActivityQueries
