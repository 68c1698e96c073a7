#pragma once
// Rows a test puts into the main database, each through a small builder that
// inserts one row and gives its key:
//
//     using namespace Rows;
//     const int customer = Customer(QStringLiteral("Havblik ApS")).number(QStringLiteral("K-7")).add();
//     const int bo = Contact(QStringLiteral("Bo"), customer).phone(QStringLiteral("21 22 23 24")).add();
//     const int offer = Offer(customer).number(QStringLiteral("N1")).status(1).add();
//     Activity(me).offer(offer).on(QDate(2026, 12, 10)).done().add();
//     Project(QStringLiteral("Roof"), customer).user(me).amount(250).add();
//
// A builder writes what its constructor takes, the defaults its class names (a
// customer and a contact person belong to the logged-on user, as the program's
// new ones do) and what it is told, nothing else: a column not named keeps the
// table's default (Null, a yes/no column No), so what a test depends on stands
// in the test. Any column without a member of its own is one set(column, value)
// away; set(column, QVariant()) writes Null. Values go in as parameters: a name
// with a quote in it needs nothing.
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <QVariant>
#include <utility>
#include <vector>

namespace Rows {

// What every builder shares: the table, its key column and the values given.
class Row {
 public:
  // Inserts the row into the main database; its key (the one given, else the table's newest).
  int add() const;

 protected:
  Row(QString table, QString key) : table_(std::move(table)), key_(std::move(key)) {}
  // A later value of a column replaces the earlier one.
  void put(const QString& column, const QVariant& value);

 private:
  QString table_;
  QString key_;
  std::vector<std::pair<QString, QVariant>> values_;
};

template <class Self>
class Builder : public Row {
 public:
  Self& set(const QString& column, const QVariant& value) {
    put(column, value);
    return static_cast<Self&>(*this);
  }

 protected:
  using Row::Row;
};

// A time of day as the engine stores one (on 30 December 1899).
inline QDateTime timeOfDay(const QTime& time) { return QDateTime(QDate(1899, 12, 30), time); }

// A customer (Kunder) with its first name line; the logged-on user is its salesperson.
class Customer : public Builder<Customer> {
 public:
  explicit Customer(const QString& name);
  Customer& key(int key) { return set(QStringLiteral("Firma_Nummer"), key); }
  Customer& number(const QVariant& number) { return set(QStringLiteral("Firma_Kundenummer"), number); }
  Customer& salesperson(const QVariant& userNo) { return set(QStringLiteral("Firma_Peger_til_sælger"), userNo); }
  Customer& phone(const QString& phone) { return set(QStringLiteral("Firma_Telefonnummer"), phone); }
  Customer& mail(const QVariant& mail) { return set(QStringLiteral("firma_email"), mail); }
  Customer& trade(const QVariant& trade) { return set(QStringLiteral("Firma_branche"), trade); }
  Customer& category(const QVariant& category) { return set(QStringLiteral("Firma_kategori"), category); }
};

// A contact person (Kontakt) of a customer; the logged-on user is its salesperson.
class Contact : public Builder<Contact> {
 public:
  Contact(const QString& name, int customer);
  Contact& salesperson(const QVariant& userNo) { return set(QStringLiteral("Kontakt_Peger_til_sælger"), userNo); }
  Contact& phone(const QString& phone) { return set(QStringLiteral("Kontakt_Telefonnummer"), phone); }
  Contact& responsibility(const QVariant& text) { return set(QStringLiteral("kontakt_ansvar"), text); }
  Contact& notes(const QVariant& notes) { return set(QStringLiteral("kontakt_noter"), notes); }
  Contact& mailStop(bool on) { return set(QStringLiteral("kontakt_MailStop"), on); }
};

// A user ([user]) by the id of at most four characters; the name is the id unless told.
class User : public Builder<User> {
 public:
  explicit User(const QString& id);
  User& name(const QString& name) { return set(QStringLiteral("User_Navn"), name); }
  User& level(int level) { return set(QStringLiteral("user_brugerniveau"), level); }
};

// An offer (Tilbud) to a customer.
class Offer : public Builder<Offer> {
 public:
  explicit Offer(int customer);
  Offer& number(const QString& number) { return set(QStringLiteral("t_tilbudsnummer"), number); }
  Offer& name(const QString& name) { return set(QStringLiteral("t_navn"), name); }
  Offer& status(int status) { return set(QStringLiteral("t_Status"), status); }
  Offer& contact(int contact) { return set(QStringLiteral("t_Peger_til_kontaktperson"), contact); }
  Offer& createdBy(int userNo) { return set(QStringLiteral("t_Oprettet_af"), userNo); }
  Offer& followedUpBy(int userNo) { return set(QStringLiteral("t_Følges_op_af"), userNo); }
  Offer& created(const QVariant& day) { return set(QStringLiteral("t_oprettelsesdato"), day); }
  Offer& closed(const QVariant& day) { return set(QStringLiteral("t_afsluttet"), day); }
};

// An activity (Tasks) of a user; not done unless told.
class Activity : public Builder<Activity> {
 public:
  explicit Activity(int user);
  Activity& on(const QDate& day) { return set(QStringLiteral("Task_Dato"), day); }
  Activity& from(const QTime& start) { return set(QStringLiteral("Task_Start"), timeOfDay(start)); }
  Activity& until(const QTime& end) { return set(QStringLiteral("Task_End"), timeOfDay(end)); }
  Activity& done(bool done = true) { return set(QStringLiteral("Task_Udført"), done); }
  // 0 task, 1 phone call, 2 meeting.
  Activity& type(int type) { return set(QStringLiteral("Task_Type"), type); }
  Activity& customer(int customer) { return set(QStringLiteral("Task_kundenummer"), customer); }
  Activity& contact(int contact) { return set(QStringLiteral("Task_kontaktnummer"), contact); }
  Activity& offer(int offer) { return set(QStringLiteral("task_OfferNumber"), offer); }
  Activity& what(const QString& text) { return set(QStringLiteral("Task_aktivitet"), text); }
};

// A sales project (projekter) of a customer.
class Project : public Builder<Project> {
 public:
  Project(const QString& name, int customer);
  Project& user(int userNo) { return set(QStringLiteral("Projekt_bruger"), userNo); }
  Project& contact(int contact) { return set(QStringLiteral("Projekt_kontaktperson"), contact); }
  Project& product(int product) { return set(QStringLiteral("Projekt_produktnummer"), product); }
  // The status: a row of statuskoder by its number.
  Project& status(int status) { return set(QStringLiteral("projekt_statuskode"), status); }
  Project& start(const QDate& day) { return set(QStringLiteral("Projekt_igangsættelse"), day); }
  Project& decision(const QDate& day) { return set(QStringLiteral("projekt_beslutning"), day); }
  Project& amount(double amount) { return set(QStringLiteral("Projekt_beløbsramme"), amount); }
  Project& probability(int percent) { return set(QStringLiteral("Projekt_sandsynlighed"), percent); }
  // The customer the project was passed on to.
  Project& passedTo(int customer) { return set(QStringLiteral("projekt_videregivet"), customer); }
};

}  // namespace Rows
