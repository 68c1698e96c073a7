#pragma once
// The work of a campaign element of kind Activity: one activity for every active
// participant linked to the element that has none for it yet, shaped by the
// element. The candidates are counted for the question first; the adding reads
// them again and inserts them in one statement, in a transaction that holds the
// file's write lock, so a run that meets another one waits for it and then adds
// only what is missing. An activity's short text is the follow-up text, a blank and
// the customer's name cut to 25 characters, trimmed, at most 40 characters.
#include "Variant.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace Jet {
class Database;
}

namespace CampGenerate {

struct Element {
  long camp = 0;
  long element = 0;
  Vb::Variant employee;  // the element's user; blank: each participant's salesperson
  int taskType = 0;      // 0 task, 1 phone, 2 meeting; another number leaves the type columns unset
  Vb::Variant followUp;  // the follow-up type's number and its shown text
  QString followUpText;
  QString attentionText;  // the contact name of a firm-only participant's activity
  QString fullText;
  QDate date;
  QTime time;                // the time of day (phone and meeting)
  bool withTaskType = true;  // the database has task_type (version 6.2 and later)
  // Who gets an activity that would otherwise belong to nobody (no element user and
  // no salesperson): the campaign's leader, else this user.
  long fallbackUser = 0;
};

// The FROM and WHERE of the candidates of the element (written as plain digits).
QString CandidatePart(long element);
// How many participants would get an activity now.
long CountCandidates(Jet::Database& db, long element);
// Adds the missing activities in one transaction; gives how many. Throws the first
// failure, after which nothing has been added.
long AddActivities(Jet::Database& db, const Element& e);

}  // namespace CampGenerate
