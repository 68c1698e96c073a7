#pragma once
// Moving everything that refers to one customer onto another customer, or
// everything that refers to one contact person onto another contact person of
// the same customer. The source record keeps its row; only the references move.
//
// The statements are grouped in named steps ("Contacts", "Cases" ...); Run
// executes every step in one transaction, so a statement the database refuses
// undoes the whole move and nothing has changed.
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace Jet {
class Database;
}

namespace CustomerMove {

struct Step {
  QString name;  // "Contacts", "Cases", "TimeReg" ...; its text is "Caption.<name>"
  QStringList statements;
};

struct CustomerMoveInput {
  Vb::Variant source;        // Firma_Nummer of the customer moved from
  Vb::Variant target;        // Firma_Nummer of the customer moved to
  QString sourceShown;       // the source as the user sees it, for the contacts' note line
  Vb::Variant targetName;    // Firma_Firmanavn_1 of the target
  Vb::Variant sourceNumber;  // Firma_Kundenummer of each
  Vb::Variant targetNumber;
  QString noteStamp;         // the note stamp that heads the contacts' note line
  bool userLinks = true;     // the database has the salesperson links (version 5.6 on)
  bool joinNumbers = false;  // the target's customer number becomes "<source>|<target>"
};

struct ContactMoveInput {
  Vb::Variant source;      // Kontakt_nummer of the contact person moved from
  Vb::Variant target;      // Kontakt_nummer of the contact person moved to
  Vb::Variant sourceName;  // Kontakt_navn of each
  Vb::Variant targetName;
  Vb::Variant customer;  // Firma_Nummer of the source's customer
  bool userLinks = true;
};

// A customer number with its blanks trimmed; "" for Null.
QString NumberText(const Vb::Variant& number);
// The target's number after joining: "<source>|<target>"; nothing when it stays as it is
// (no target number, or no source number).
std::optional<QString> JoinedNumber(const Vb::Variant& sourceNumber, const Vb::Variant& targetNumber);

// The note line put in front of each moved contact person's notes.
QString NoteLine(const QString& noteStamp, const QString& sourceShown);

std::vector<Step> CustomerSteps(const CustomerMoveInput& in);
std::vector<Step> ContactSteps(const ContactMoveInput& in);

struct Outcome {
  bool done = false;
  QString failedStep;  // the step whose statement was refused
  QString error;       // the database's description of the failure
};

// Runs the steps in one transaction on the database: progress(step) before each
// step. On the first statement refused the transaction is rolled back.
Outcome Run(Jet::Database& db, const std::vector<Step>& steps,
            const std::function<void(const QString& step)>& progress = {});

}  // namespace CustomerMove
