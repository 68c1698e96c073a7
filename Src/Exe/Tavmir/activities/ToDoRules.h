#pragma once
// The to-do report selection's rules that need no window: the presets of each
// list, the checks before a report, the record-selection formula and the report
// number of each list, and the filter of the developer's spool road. The user
// and follow-up type come from the pickers as numbers, so no typed text reaches
// the formula.
#include "ReportsFace.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>
#include <optional>

namespace ToDoRules {

inline constexpr int kHelp = 97;

// The lists; the number is the option's index.
enum Kind : int {
  Appointments = 0,
  Tasks = 1,
  TooLate = 2,
  Completed = 3,
  AllFuture = 4,
  Visit = 5,
  Telephone = 6,
  kNoKind = -1
};
// The options as they stand from the top.
inline constexpr std::array<int, 7> kOptionOrder = {Appointments, Tasks,     Telephone, AllFuture,
                                                    TooLate,      Completed, Visit};

struct Presets {
  QDate from;  // invalid: the box is emptied
  QDate to;
  bool fromEnabled = true;
};
// The dates a click on the list's option puts into the boxes.
Presets PresetsOf(int kind, const QDate& today);

struct Choices {
  int kind = kNoKind;  // kNoKind until an option is clicked
  QDate from, to;      // invalid: the box is blank
  QVariant followUp;   // Opfølgning_nummer; Null: none chosen
  QVariant user;       // User_Nummer; Null: none chosen
  // The logged-on user's level range (level 0: no range) and whether the chosen
  // user lies outside it.
  int level = 0, levelFrom = 0, levelTo = 0;
  bool userOutsideLevel = false;
  // The database has the activity type column (version 6.2 on).
  bool typeColumn = true;
};

enum class Field { From, None };
struct Failure {
  QString textKey;
  Field focus = Field::None;
};
// The first check that refuses the report, in the window's order; nothing when it may be printed.
std::optional<Failure> Check(const Choices& c);

// The standard report of the list.
int ReportNumber(int kind);
// The record-selection formula of the standard report.
QString Formula(const Choices& c);
// The developer's spool road: the list, the dates given, the follow-up type and the user (0: none).
ToDoReportFilter Filter(const Choices& c);

}  // namespace ToDoRules
