#pragma once
// The global object of the shared library: bound to the main database at
// logon, it gives the configuration switches and string settings, look-ups of
// users, customers and contacts by number, and the logged-on user's rights.
//
// Look-ups read through small caches that Refresh empties (the forms that save
// or delete a row call it). Every member may throw (the engine's error, or
// Vb::Error 91 while nothing is bound); callers catch and go on.
//
// The configuration lives in the main database's named properties:
// switch n as "TavmirSwitch<n>" ("1" or "0"), a string setting as
// "TavmirSetting.<key>"; a missing property reads as False or "".
#include "Variant.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace Jet {
class Database;
class Recordset;
}  // namespace Jet

class GlobalContext;

class GlobalConfig {
 public:
  explicit GlobalConfig(GlobalContext& owner) : owner_(owner) {}
  QString StringSetting(const QString& key) const;
  void SetStringSetting(const QString& key, const QString& value);
  // TavmirConfigs switch 0 .. 39.
  bool Switch(int number) const;
  void SetSwitch(int number, bool value);

 private:
  GlobalContext& owner_;
};

class GlobalUsers {
 public:
  explicit GlobalUsers(GlobalContext& owner) : owner_(owner) {}
  // User_ID, User_Navn and the name shown in lists (the name, else the id); "" for an unknown number.
  QString UserId(int userNo) const;
  QString UserName(int userNo) const;
  QString DisplayName(int userNo) const;
  // The number of the user with that name (User_Navn, without regard to case); Null when none.
  Vb::Variant UserNumber(const QString& userName) const;
  // A column of a user row by name (without regard to case); Null for an unknown user or column.
  Vb::Variant Field(int userNo, const QString& fieldName) const;
  // Every user as a snapshot: ValueField (User_Nummer), DisplayField (User_Navn),
  // DisplayField2 (User_ID) and User_Navn, ordered by name.
  std::shared_ptr<Jet::Recordset> List() const;
  // The users whose id or name begins with the typed text (taken as text, wildcards
  // and all), with the columns of List; empty when none. The mode is not used.
  std::shared_ptr<Jet::Recordset> Find(const QString& text, int mode = 0) const;
  void Refresh();

 private:
  friend class GlobalContext;
  void load() const;
  GlobalContext& owner_;
  mutable bool loaded_ = false;
  mutable std::vector<QString> columns_;
  mutable QHash<int, std::vector<QVariant>> rows_;
};

// Rows of one table by key (Kunder by Firma_Nummer, Kontakt by Kontakt_nummer).
class GlobalRecords {
 public:
  GlobalRecords(GlobalContext& owner, QString table, QString keyColumn, QString nameColumn)
      : owner_(owner), table_(std::move(table)), keyColumn_(std::move(keyColumn)), nameColumn_(std::move(nameColumn)) {}
  // A column of the row by name (without regard to case); Null for an unknown row or column.
  Vb::Variant Field(int recordNo, const QString& fieldName) const;
  // The row's name column, trimmed; "" for an unknown row.
  QString DisplayName(int recordNo) const;
  void Refresh();

 protected:
  GlobalContext& owner_;

 private:
  const std::vector<QVariant>* row(int recordNo) const;
  QString table_;
  QString keyColumn_;
  QString nameColumn_;
  mutable std::vector<QString> columns_;
  mutable QHash<int, std::vector<QVariant>> rows_;
  mutable QHash<int, bool> missing_;
};

class GlobalContacts : public GlobalRecords {
 public:
  explicit GlobalContacts(GlobalContext& owner)
      : GlobalRecords(owner, QStringLiteral("Kontakt"), QStringLiteral("Kontakt_nummer"),
                      QStringLiteral("Kontakt_navn")) {}
  // The contacts of the customer whose name equals the text (without regard to case),
  // as a snapshot with ValueField (Kontakt_nummer) and DisplayField (Kontakt_navn).
  std::shared_ptr<Jet::Recordset> ContactsNamed(int customerNo, const QString& contactName) const;
};

class GlobalCurrentUser {
 public:
  explicit GlobalCurrentUser(GlobalContext& owner) : owner_(owner) {}
  int UserNo() const { return userNo_; }
  QString UserId() const;
  QString UserName() const;
  // User_Master.
  bool IsAdministrator() const;
  // User_Dev.
  bool IsDeveloper() const;
  // The right to see and edit teams: User_Super or User_Master.
  bool TeamRight() const;
  // Reads the user's row again.
  void Refresh();

 private:
  friend class GlobalContext;
  Vb::Variant field(const QString& name) const;
  GlobalContext& owner_;
  int userNo_ = 0;
  bool loaded_ = false;
  std::vector<QString> columns_;
  std::vector<QVariant> row_;
};

class GlobalContext : public QObject {
  Q_OBJECT
 public:
  explicit GlobalContext(QObject* parent = nullptr);
  ~GlobalContext() override;

  // After the main database is open; Bind(nullptr, 0) at release. Empties every cache.
  void Bind(std::shared_ptr<Jet::Database> database, int userNo);
  const std::shared_ptr<Jet::Database>& Database() const { return database_; }

  GlobalConfig& Config() { return config_; }
  GlobalUsers& Users() { return users_; }
  GlobalRecords& Customers() { return customers_; }
  GlobalContacts& Contacts() { return contacts_; }
  GlobalCurrentUser& CurrentUser() { return currentUser_; }

  // The bound database; Vb::Error 91 when nothing is bound.
  Jet::Database& database() const;

 private:
  std::shared_ptr<Jet::Database> database_;
  GlobalConfig config_{*this};
  GlobalUsers users_{*this};
  GlobalRecords customers_{*this, QStringLiteral("Kunder"), QStringLiteral("Firma_Nummer"),
                           QStringLiteral("Firma_Firmanavn_1")};
  GlobalContacts contacts_{*this};
  GlobalCurrentUser currentUser_{*this};
};
