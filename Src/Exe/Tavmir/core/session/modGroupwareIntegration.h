#pragma once
// The user's groupware (mail, calendar) behind one set of procedures. The
// program talks to a groupware through a GroupwareBackend; the installed one
// reaches none, so every user counts as a user without groupware whatever the
// user's record names. Tests install a backend of their own.
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

// One appointment handed to or read from the groupware. Date, start and end are
// the texts the activity editor shows ("dd-MM-yyyy", "hh:mm").
struct GroupwareAppointment {
  QString Subject;
  QString Location;
  QString Date;
  QString StartTime;
  QString EndTime;
  QString Body;
  int Kind = 1;
};

// What a groupware does for the program. Every member throws on a failure of
// the groupware; the procedures below report it.
class GroupwareBackend {
 public:
  virtual ~GroupwareBackend() = default;
  // The groupware this backend reaches for a user whose record names `stored`
  // (1 Outlook, 2 GroupWise, 3 Lotus Notes); 0 when it reaches none.
  virtual int KindInUse(int stored, int userNo);
  // Whether the groupware of that kind is ready for use now.
  virtual bool Ready(int kind);
  // Creates the appointment (entryId empty) or updates the one entryId names; the
  // appointment's entry id back through entryId. False: the groupware refused.
  virtual bool CreateAppointment(const GroupwareAppointment& appointment, QString& entryId, int userNo, bool done);
  virtual bool DeleteAppointment(const QString& entryId, int userNo);
  // The user's appointments that start from the first moment of `from` to the end of `to`.
  virtual std::vector<GroupwareAppointment> Appointments(int userNo, const QDate& from, const QDate& to);
  // Starts an e-mail to the customer (contact, offer and case record 0 for none).
  virtual void CreateMail(int customer, int userNo, int contact, int offer, int caseRecord);
};

namespace modGroupwareIntegration {

// Installs the backend (nothing: the one that reaches no groupware).
void InstallBackend(std::unique_ptr<GroupwareBackend> backend);
GroupwareBackend& Backend();

// 0 none, 1 Outlook, 2 GroupWise, 3 Lotus Notes: the user's user_groupware (below
// database version 5.15, 1 when the user has a mailbox entry id) as far as the
// backend reaches it. 0 for user 0 and on a failure (reported).
int GroupwareIntegrationInUse(int userNo);
// True when the logged-on user's groupware is ready for use.
bool GroupwareEnabled();
// Creates or updates the appointment in the user's groupware; its entry id back
// through entryId. Unless done, says "Appointment created/updated in <groupware>.".
// False when the user has no groupware or the groupware failed (reported).
bool CreateAppointment(const GroupwareAppointment& appointment, QString& entryId, int userNo, bool done);
// Deletes the appointment and says "Appointment deleted in <groupware>.".
bool DeleteAppointment(const QString& entryId, int userNo);
// Fills the list with the user's appointments of the period; the list grows in
// steps of 25, and the elements not filled keep an empty date.
void GetAppointments(std::vector<GroupwareAppointment>& appointments, int userNo, const QDate& fromDate,
                     const QDate& toDate);
inline constexpr int kDaySlots = 48;
// The day's appointments as 48 half-hour slots for a calendar to paint: a slot
// holds the subject of the appointment that starts in it, "*" while an earlier
// one lasts, and the text of "text.more" when two start in it; "" when free.
QStringList ShowGroupwareAppointments(const QDate& day, int userNo);
// The slots of those appointments (their dates are not looked at).
QStringList DaySlots(const std::vector<GroupwareAppointment>& appointments);
// Starts an e-mail through the user's groupware (contact, offer, case record 0: none).
void CreateMail(int customer, int userNo, int contact, int offer, int caseRecord);
// "Outlook", "GroupWise", "Lotus Notes"; "" for another kind.
QString GroupwareName(int kind);

}  // namespace modGroupwareIntegration
