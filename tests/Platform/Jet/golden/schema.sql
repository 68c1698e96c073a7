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

-- Rows: Danish letters in mixed case, Nulls, dates with and without a time,
-- yes/no values and money. Dates stay clear of today (before 2026-07 or in
-- 2099), so that conditions on Date() and Now() keep their results.
INSERT INTO Kunder (Firma_Navn, Firma_By, Firma_Postnummer, Firma_Oprettet, Firma_Ændret_Af, Firma_Aktiv, Firma_Omsætning, Firma_Noter, Firma_Sælger, Firma_Kategori) VALUES ('Alfa A/S', 'Århus', '8000', #3/15/2024 10:30:00#, 'adm', True, 1500.5, 'God kunde', 1, 1);
INSERT INTO Kunder (Firma_Navn, Firma_By, Firma_Postnummer, Firma_Oprettet, Firma_Ændret_Af, Firma_Aktiv, Firma_Omsætning, Firma_Noter, Firma_Sælger, Firma_Kategori) VALUES ('beta ApS', 'odense', '5000', #1/2/2025#, 'ADM', False, 250, Null, 2, 2);
INSERT INTO Kunder (Firma_Navn, Firma_By, Firma_Aktiv) VALUES ('Ødegaard', 'ÅRHUS', True);
INSERT INTO Kunder (Firma_Navn, Firma_Postnummer, Firma_Oprettet, Firma_Ændret_Af, Firma_Aktiv, Firma_Omsætning, Firma_Noter, Firma_Sælger, Firma_Kategori) VALUES ('æble & co', '2100', #6/1/2099 8:00:00#, 'xy', True, 0, '', 9, 1);
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_Navn, Kontakt_Oprettet) VALUES (1, 'Anne Ørsted', #5/1/2024#);
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_Navn) VALUES (1, 'bo Hansen');
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_Navn, Kontakt_Oprettet) VALUES (3, 'ødegaard', #2/3/2025 12:00:00#);
INSERT INTO Kontakt (Kontakt_Navn) VALUES ('Carl');
INSERT INTO [User] (User_ID, User_Navn, User_Aktiv) VALUES ('adm', 'Administrator', True);
INSERT INTO [User] (User_ID, User_Navn, User_Aktiv) VALUES ('JK', 'Jens Kofoed', False);
INSERT INTO Ordrer (Ordre_Kunde, Ordre_Dato, Ordre_Beløb, Ordre_Antal, Ordre_Pris) VALUES (1, #3/1/2025#, 100, 2, 50.5);
INSERT INTO Ordrer (Ordre_Kunde, Ordre_Dato, Ordre_Beløb, Ordre_Antal, Ordre_Pris) VALUES (1, #2/10/2026 9:15:00#, 250.75, 1, 250.75);
INSERT INTO Ordrer (Ordre_Kunde, Ordre_Dato, Ordre_Beløb) VALUES (2, #12/24/2024#, 80);
INSERT INTO Ordrer (Ordre_Kunde, Ordre_Dato, Ordre_Beløb, Ordre_Antal, Ordre_Pris) VALUES (7, #1/5/2026#, 40, 4, 10);
INSERT INTO Kategorier VALUES (1, 'Grossist');
INSERT INTO Kategorier VALUES (2, 'Detail');
INSERT INTO [Ordre Linjer] VALUES (1, 'Æbler', 3);
INSERT INTO [Ordre Linjer] (Linje_Ordre) VALUES (1);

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

INSERT INTO Spool (Firma_Navn, Firma_Oprettet) VALUES ('Alfa A/S', #3/1/2026#);
INSERT INTO Spool (Firma_Navn, Firma_Oprettet) VALUES ('gammel', #1/1/2020#);
