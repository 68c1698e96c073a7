/*
 * Gives each test its own database: a copy of a template in a scratch directory, with an Items
 * table whose columns suit each control kind, groups, two customers, three contacts and a second
 * user. The ids of these rows are kept for the tests, and the Controls library is pointed at this
 * database so pickers and lists query it. addItem seeds a row, stored reads a column back,
 * bindItems attaches a DataControl to the Items table, and TearDown releases everything in
 * reverse.
 */
#include "ControlsFixture.h"

#include "JetError.h"

void ControlsFixture::SetUp() {
  dir = TestSupport::scratchDir();
  const QString path = TestSupport::copyTemplate(QStringLiteral("target.mdb"), dir->path());
  db = Jet::Database::Open(path);
  // The template's own items (of the offers) give way to the controls' table of that name.
  db->Execute(QStringLiteral("DROP TABLE items"));
  db->Execute(QStringLiteral(
      "CREATE TABLE Items (Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY, Name TEXT(40), Born DATETIME, "
      "StartAt DATETIME, Flag YESNO, Notes MEMO, Groups TEXT(255), Amount LONG, GroupNo LONG, CustomerNo LONG, "
      "ContactNo LONG, UserNo LONG, Fld TEXT(64))"));
  // Group numbers are counters, so tests look groups up by their text.
  for (const char* g : {"Alfa", "Beta", "Gamma", "Delta"})
    db->Execute(QStringLiteral("INSERT INTO gruppe (gruppe_tekst) VALUES ('%1')").arg(QLatin1String(g)));
  db->Execute(
      QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Postdistrikt) VALUES ('1001', "
                     "'Hansen A/S', 'Ry')"));
  db->Execute(
      QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Postdistrikt) VALUES ('1002', "
                     "'Nielsen ApS', 'Vejle')"));
  auto id = [this](const QString& sql) { return db->Select(sql).rows.at(0).at(0).toLongLong(); };
  customerHansen = id(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Kundenummer = '1001'"));
  customerNielsen = id(QStringLiteral("SELECT Firma_Nummer FROM Kunder WHERE Firma_Kundenummer = '1002'"));
  auto contact = [&](long long customer, const char* name) {
    db->Execute(QStringLiteral("INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn) VALUES (%1, '%2')")
                    .arg(customer)
                    .arg(QLatin1String(name)));
    return id(QStringLiteral("SELECT Kontakt_nummer FROM Kontakt WHERE Kontakt_navn = '%1'").arg(QLatin1String(name)));
  };
  contactAnna = contact(customerHansen, "Anna");
  contactBo = contact(customerHansen, "Bo");
  contactCarl = contact(customerNielsen, "Carl");
  db->Execute(QStringLiteral("INSERT INTO [user] (User_ID, User_Navn) VALUES ('LIS', 'Lis Holm')"));
  // The user with id 'KQ' is not inserted here; it is read from the template.
  userKq = id(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'KQ'"));
  userLis = id(QStringLiteral("SELECT User_Nummer FROM [user] WHERE User_ID = 'LIS'"));
  // The library reaches the database through this provider; TearDown clears it before the database
  // is closed.
  Controls::setDatabaseProvider([this] { return db; });
  Jet::Engine::ClearErrors();
}

void ControlsFixture::TearDown() {
  // The data control and recordset are released before the database closes.
  data.reset();
  rs.reset();
  Controls::setDatabaseProvider(nullptr);
  if (db) db->Close();
  db.reset();
  dir.reset();
}

long long ControlsFixture::addItem(const QString& column, const QVariant& value) {
  // The value goes in as a parameter so its type reaches the column; an empty column name inserts
  // Null into Name.
  db->Execute(QStringLiteral("INSERT INTO Items (%1) VALUES (prmValue)")
                  .arg(column.isEmpty() ? QStringLiteral("Name") : column),
              {column.isEmpty() ? QVariant() : value});
  // Id is a counter, so the highest Id is taken as the row just inserted.
  return db->Select(QStringLiteral("SELECT Max(Id) FROM Items")).rows.at(0).at(0).toLongLong();
}

QVariant ControlsFixture::stored(long long id, const QString& column) {
  const auto t = db->Select(QStringLiteral("SELECT %1 FROM Items WHERE Id = %2").arg(column).arg(id));
  // A missing row gives an invalid QVariant, which valueText treats as Null.
  return t.rows.empty() ? QVariant() : t.rows.front().front();
}

void ControlsFixture::bindItems(long long id) {
  rs = db->OpenRecordset(QStringLiteral("SELECT * FROM Items ORDER BY Id"), Jet::dbOpenDynaset, Jet::dbSeeChanges);
  // The data control is created once and reused by later calls.
  if (!data) data = std::make_unique<Controls::DataControl>();
  data->setObjectName(QStringLiteral("dat"));
  // With id 0 no search is made.
  if (id != 0) rs->FindFirst(QStringLiteral("Id = %1").arg(id));
  data->SetRecordset(rs);
}
