/*
 * Gives the program cached access to the bound database. Settings and switches are kept as
 * database properties. Users are cached as a whole table keyed by number, and customers and
 * contacts are fetched one row at a time and remembered, misses included. The logged-on user's row
 * is cached too. Bind swaps the database and clears every cache, so each cache reloads lazily on
 * its next read, and database() throws error 91 when nothing open is bound. Column names are
 * folded once per load and field names are compared in that folded form.
 */
#include "GlobalContext.h"

#include "JetDatabase.h"
#include "JetQueryDef.h"
#include "JetRecordset.h"
#include "JetText.h"

namespace {

// A linear search over names that are already folded, giving -1 when the name is absent; the
// wanted name is folded here, so callers pass it as written.
int columnIndex(const std::vector<QString>& columns, const QString& name) {
  const QString folded = Jet::Text::fold(name);
  for (size_t i = 0; i < columns.size(); ++i)
    if (columns[i] == folded) return static_cast<int>(i);
  return -1;
}

std::vector<QString> foldedColumns(const Jet::ResultTable& t) {
  std::vector<QString> names;
  names.reserve(t.columns.size());
  for (const auto& c : t.columns) names.push_back(Jet::Text::fold(c.name));
  return names;
}

Vb::Variant valueAt(const std::vector<QString>& columns, const std::vector<QVariant>& row, const QString& name) {
  const int i = columnIndex(columns, name);
  // An unknown column, or a row shorter than the column list, gives Null rather than an error.
  if (i < 0 || i >= static_cast<int>(row.size())) return Vb::Variant::null();
  return Vb::Variant(row[static_cast<size_t>(i)]);
}

QString text(const Vb::Variant& v) { return v.isNull() || v.isEmpty() ? QString() : v.toString(); }

std::shared_ptr<Jet::Recordset> openSnapshot(Jet::Database& db, const QString& sql,
                                             const std::vector<std::pair<QString, QVariant>>& parameters) {
  // An unnamed query definition carries the SQL, and each parameter is set by name before the
  // snapshot is opened.
  auto qd = db.CreateQueryDef(QString(), sql);
  for (const auto& [name, value] : parameters) qd->SetParameter(name, value);
  return qd->OpenRecordset(Jet::dbOpenSnapshot);
}

// A list of three or more columns shows those after DisplayField: the user's id and name.
const QString kUserListColumns = QStringLiteral(
    "SELECT User_Nummer AS ValueField, User_Navn AS DisplayField, User_ID AS DisplayField2, User_Navn FROM [user] ");

}  // namespace

// ---- GlobalContext ---------------------------------------------------------------

GlobalContext::GlobalContext(QObject* parent) : QObject(parent) {}

GlobalContext::~GlobalContext() = default;

// Every cache is emptied so nothing from the previous database survives. With no database, the
// current user's number becomes 0, which makes every current-user field Null.
void GlobalContext::Bind(std::shared_ptr<Jet::Database> database, int userNo) {
  database_ = std::move(database);
  users_.Refresh();
  customers_.Refresh();
  contacts_.Refresh();
  currentUser_.userNo_ = database_ ? userNo : 0;
  currentUser_.loaded_ = false;
  currentUser_.columns_.clear();
  currentUser_.row_.clear();
}

Jet::Database& GlobalContext::database() const {
  if (!database_ || !database_->IsOpen()) throw Vb::objectNotSet();
  return *database_;
}

// ---- Config --------------------------------------------------------------------

namespace {
QString switchProperty(int number) { return QStringLiteral("TavmirSwitch%1").arg(number); }
QString settingProperty(const QString& key) { return QStringLiteral("TavmirSetting.") + key; }

QString readProperty(Jet::Database& db, const QString& name) {
  if (!db.HasProperty(name)) return {};
  const QVariant v = db.Property(name);
  return v.isNull() ? QString() : v.toString();
}

void writeProperty(Jet::Database& db, const QString& name, const QString& value) {
  if (db.HasProperty(name))
    db.SetProperty(name, value);
  else
    db.CreateProperty(name, Jet::dbText, value);
}

// Only switch numbers 0 to 39 are valid; any other number gives error 9 before the database is
// touched.
void checkSwitch(int number) {
  if (number < 0 || number > 39) throw Vb::Error(9, QStringLiteral("Subscript out of range"));
}
}  // namespace

QString GlobalConfig::StringSetting(const QString& key) const {
  return readProperty(owner_.database(), settingProperty(key));
}

void GlobalConfig::SetStringSetting(const QString& key, const QString& value) {
  writeProperty(owner_.database(), settingProperty(key), value);
}

bool GlobalConfig::Switch(int number) const {
  checkSwitch(number);
  // Only the text "1", with blanks around it ignored, counts as on; a missing property reads as
  // off.
  return readProperty(owner_.database(), switchProperty(number)).trimmed() == QLatin1String("1");
}

void GlobalConfig::SetSwitch(int number, bool value) {
  checkSwitch(number);
  writeProperty(owner_.database(), switchProperty(number), value ? QStringLiteral("1") : QStringLiteral("0"));
}

// ---- Users ---------------------------------------------------------------------

void GlobalUsers::load() const {
  // The whole user table is read once and kept until Refresh or Bind.
  if (loaded_) return;
  const Jet::ResultTable t = owner_.database().Select(QStringLiteral("SELECT * FROM [user]"));
  columns_ = foldedColumns(t);
  rows_.clear();
  const int key = columnIndex(columns_, QStringLiteral("User_Nummer"));
  for (const auto& row : t.rows)
    if (key >= 0) rows_.insert(row[static_cast<size_t>(key)].toInt(), row);
  loaded_ = true;
}

QString GlobalUsers::UserId(int userNo) const { return text(Field(userNo, QStringLiteral("User_ID"))).trimmed(); }

QString GlobalUsers::UserName(int userNo) const { return text(Field(userNo, QStringLiteral("User_Navn"))).trimmed(); }

QString GlobalUsers::DisplayName(int userNo) const {
  const QString name = UserName(userNo);
  return name.isEmpty() ? UserId(userNo) : name;
}

Vb::Variant GlobalUsers::UserNumber(const QString& userName) const {
  load();
  const QString wanted = Jet::Text::fold(userName.trimmed());
  const int name = columnIndex(columns_, QStringLiteral("User_Navn"));
  if (name < 0 || wanted.isEmpty()) return Vb::Variant::null();
  // Example: users 7 and 3 both named "Ann" give 3, the smallest number, whatever order the cache
  // iterates in.
  int best = 0;
  bool found = false;
  for (auto it = rows_.constBegin(); it != rows_.constEnd(); ++it) {
    if (Jet::Text::fold(it.value()[static_cast<size_t>(name)].toString().trimmed()) != wanted) continue;
    if (!found || it.key() < best) best = it.key();  // the oldest of equal names
    found = true;
  }
  return found ? Vb::Variant(best) : Vb::Variant::null();
}

Vb::Variant GlobalUsers::Field(int userNo, const QString& fieldName) const {
  load();
  const auto it = rows_.constFind(userNo);
  if (it == rows_.constEnd()) return Vb::Variant::null();
  return valueAt(columns_, *it, fieldName);
}

std::shared_ptr<Jet::Recordset> GlobalUsers::List() const {
  return openSnapshot(owner_.database(), kUserListColumns + QStringLiteral("ORDER BY User_Navn"), {});
}

std::shared_ptr<Jet::Recordset> GlobalUsers::Find(const QString& typed, int /*mode*/) const {
  // The trimmed typed text passes through likeLiteral and is bound as prmText. The query appends
  // '*' to it, so it matches as a prefix of either the id or the name.
  return openSnapshot(
      owner_.database(),
      kUserListColumns + QStringLiteral("WHERE User_ID LIKE prmText & '*' OR User_Navn LIKE prmText & '*' "
                                        "ORDER BY User_Navn"),
      {{QStringLiteral("prmText"), Jet::Text::likeLiteral(typed.trimmed())}});
}

void GlobalUsers::Refresh() {
  // This only marks the cache stale; the next read reloads it.
  loaded_ = false;
  columns_.clear();
  rows_.clear();
}

// ---- Customers and contacts -------------------------------------------------------

const std::vector<QVariant>* GlobalRecords::row(int recordNo) const {
  // Cached rows answer first, then known misses, so each record number costs at most one query
  // until Refresh.
  const auto it = rows_.constFind(recordNo);
  if (it != rows_.constEnd()) return &*it;
  if (missing_.contains(recordNo)) return nullptr;
  const Jet::ResultTable t = owner_.database().Select(
      QStringLiteral("SELECT * FROM [%1] WHERE [%2] = prmKey").arg(table_, keyColumn_), {QVariant(recordNo)});
  // Column names are taken from the first query only; every later row comes from the same table
  // through the same SELECT *.
  if (columns_.empty()) columns_ = foldedColumns(t);
  if (t.rows.empty()) {
    // A missing key is remembered until Refresh, so a record added later stays invisible until
    // then.
    missing_.insert(recordNo, true);
    return nullptr;
  }
  return &*rows_.insert(recordNo, t.rows.front());
}

Vb::Variant GlobalRecords::Field(int recordNo, const QString& fieldName) const {
  const auto* r = row(recordNo);
  if (!r) return Vb::Variant::null();
  return valueAt(columns_, *r, fieldName);
}

QString GlobalRecords::DisplayName(int recordNo) const { return text(Field(recordNo, nameColumn_)).trimmed(); }

// Hits, misses and column names are cleared together, so the next lookup queries again.
void GlobalRecords::Refresh() {
  columns_.clear();
  rows_.clear();
  missing_.clear();
}

std::shared_ptr<Jet::Recordset> GlobalContacts::ContactsNamed(int customerNo, const QString& contactName) const {
  return openSnapshot(owner_.database(),
                      QStringLiteral("SELECT Kontakt_nummer AS ValueField, Kontakt_navn AS DisplayField FROM Kontakt "
                                     "WHERE Kontakt_Kundenummer = prmCustomer AND Kontakt_navn = prmName "
                                     "ORDER BY Kontakt_nummer"),
                      {{QStringLiteral("prmCustomer"), customerNo}, {QStringLiteral("prmName"), contactName}});
}

// ---- the logged-on user ---------------------------------------------------------

Vb::Variant GlobalCurrentUser::field(const QString& name) const {
  // User number 0 means nobody is logged on, giving Null without a query.
  if (userNo_ == 0) return Vb::Variant::null();
  // The first field read loads the row through Refresh; the const_cast lets this const reader fill
  // the cache.
  if (!loaded_) const_cast<GlobalCurrentUser*>(this)->Refresh();
  if (row_.empty()) return Vb::Variant::null();
  return valueAt(columns_, row_, name);
}

QString GlobalCurrentUser::UserId() const { return text(field(QStringLiteral("User_ID"))).trimmed(); }

QString GlobalCurrentUser::UserName() const { return text(field(QStringLiteral("User_Navn"))).trimmed(); }

namespace {
bool flag(const Vb::Variant& v) {
  // Null, Empty, or a value that toBoolean cannot convert all count as False.
  if (v.isNull() || v.isEmpty()) return false;
  try {
    return v.toBoolean();
  } catch (...) {
    return false;
  }
}
}  // namespace

bool GlobalCurrentUser::IsAdministrator() const { return flag(field(QStringLiteral("User_Master"))); }

bool GlobalCurrentUser::IsDeveloper() const { return flag(field(QStringLiteral("User_Dev"))); }

bool GlobalCurrentUser::TeamRight() const {
  // The team right is the super-user flag or the administrator flag, the same pair that HasRights
  // reads.
  return flag(field(QStringLiteral("User_Super"))) || flag(field(QStringLiteral("User_Master")));
}

void GlobalCurrentUser::Refresh() {
  loaded_ = false;
  columns_.clear();
  row_.clear();
  // With no user, the cache stays cleared and not loaded.
  if (userNo_ == 0) return;
  const Jet::ResultTable t =
      owner_.database().Select(QStringLiteral("SELECT * FROM [user] WHERE User_Nummer = prmUser"), {QVariant(userNo_)});
  columns_ = foldedColumns(t);
  if (!t.rows.empty()) row_ = t.rows.front();
  // The cache is marked loaded even when no row matched, so an unknown user number is not queried
  // again on each field read.
  loaded_ = true;
}
