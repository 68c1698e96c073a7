-- The fixture of the SQL translator's golden tests, in Jet DDL.
--
-- Statements end with ";" at the end of a line. Lines starting with "--" are
-- comments, except two directives:
--   "-- @query <name>"  the next statement is a stored query of that name (not run);
--   "-- @external"      the statements below belong to the external database
--                       that the golden cases name as IN 'flet.mdb'.

CREATE TABLE Kunder (
  Firma_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Firma_Navn TEXT(40) NOT NULL,
  Firma_By TEXT(30),
  Firma_Postnummer TEXT(10),
  Firma_Oprettet DATETIME,
  Firma_Ændret_Af TEXT(4),
  Firma_Aktiv YESNO,
  Firma_Omsætning CURRENCY,
  Firma_Noter MEMO,
  Firma_Sælger LONG,
  Firma_Kategori LONG
);
CREATE INDEX Firma_Navn ON Kunder (Firma_Navn);

CREATE TABLE Kontakt (
  Kontakt_Nummer COUNTER PRIMARY KEY,
  Kontakt_Kundenummer LONG,
  Kontakt_Navn TEXT(40),
  Kontakt_Oprettet DATETIME
);

CREATE TABLE [User] (
  User_Nummer COUNTER PRIMARY KEY,
  User_ID TEXT(4),
  User_Navn TEXT(35),
  User_Aktiv YESNO
);

CREATE TABLE Ordrer (
  Ordre_Nummer COUNTER PRIMARY KEY,
  Ordre_Kunde LONG,
  Ordre_Dato DATETIME,
  Ordre_Beløb CURRENCY,
  Ordre_Antal SHORT,
  Ordre_Pris DOUBLE
);

CREATE TABLE Kategorier (
  Kategori_Nummer LONG,
  Kategori_Tekst TEXT(50),
  CONSTRAINT PrimaryKey PRIMARY KEY (Kategori_Nummer)
);

CREATE TABLE [Ordre Linjer] (
  Linje_Ordre LONG,
  Linje_Tekst TEXT,
  Linje_Antal BYTE
);

-- @query qAktiveKunder
PARAMETERS [Fra Dato] DateTime; SELECT Firma_Nummer, Firma_Navn, Firma_Oprettet FROM Kunder WHERE Firma_Aktiv = True AND Firma_Oprettet >= [Fra Dato];

-- @query qKundeOrdrer
SELECT q.Firma_Navn, o.Ordre_Dato, o.Ordre_Beløb FROM qAktiveKunder AS q INNER JOIN Ordrer AS o ON q.Firma_Nummer = o.Ordre_Kunde;

-- @query qRing1
SELECT * FROM qRing2;

-- @query qRing2
SELECT * FROM qRing1;

-- @query qOpdatering
UPDATE Kunder SET Firma_Aktiv = False;

-- @external
CREATE TABLE Spool (
  Spool_Nummer COUNTER PRIMARY KEY,
  Firma_Navn TEXT(40),
  Firma_Oprettet DATETIME
);
