-- Schema of the main database target.mdb (schema version 6.4).
--
-- Conventions of this file:
--  * keys handed out by the engine are COUNTER columns and the table's primary key;
--  * a text size marked "chosen" is ours: nothing else fixes the width of that column;
--  * where the editor's box and another writer (the address import) differ, the column
--    takes the larger width, so that no writer is refused;
--  * "required" rules of the record editors are checked by the editors, not by the
--    table, because other writers (address import, merges) fill rows differently.

-- ---------------------------------------------------------------------------
-- Customers and prospects.
-- ---------------------------------------------------------------------------
CREATE TABLE Kunder (
  Firma_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Firma_Kundenummer TEXT(20),
  Firma_Firmanavn_1 TEXT(40),
  Firma_Firmanavn_2 TEXT(40),
  Firma_Adresse_1 TEXT(40),
  Firma_Adresse_2 TEXT(40),
  Firma_Adresse_3 TEXT(40),
  Firma_Postnummer TEXT(15),
  Firma_Postdistrikt TEXT(40),
  Firma_Postbox TEXT(20),
  Firma_Land TEXT(40),
  Firma_Telefonnummer TEXT(30),
  Firma_Telefax TEXT(30),
  Firma_Telex TEXT(15),
  firma_www TEXT(255),
  firma_email TEXT(50),
  -- trade (brancher), target group (kundekategorier), own list (egen_tabel)
  Firma_branche LONG,
  Firma_kategori LONG,
  -- chosen: the customer groups, each followed by the separator character
  firma_gruppe TEXT(255),
  peger_egen_tabel LONG,
  -- responsible salesperson: user.User_Nummer
  Firma_Peger_til_sælger LONG,
  -- one capital letter A to L
  Firma_prio TEXT(1),
  Firma_antal_ansatte LONG,
  Firma_leverandør TEXT(40),
  Firma_Andel_af_ejerforhold LONG,
  Firma_Ejer TEXT(40),
  Firma_Ejerforhold TEXT(40),
  Firma_Oprettet DATETIME,
  -- creator's and last changer's logon id (at most 4 characters)
  Firma_Oprettet_af TEXT(4),
  Firma_ændret DATETIME,
  Firma_Ændret_Af TEXT(4),
  Firma_MailStop YESNO,
  firma_noter MEMO,
  -- chosen: the course text, free length
  Firma_Forløb MEMO,
  egen_1 TEXT(30), egen_2 TEXT(30), egen_3 TEXT(30), egen_4 TEXT(30), egen_5 TEXT(30),
  egen_6 TEXT(30), egen_7 TEXT(30), egen_8 TEXT(30), egen_9 TEXT(30), egen_10 TEXT(30),
  egen_11 TEXT(30), egen_12 TEXT(30), egen_13 TEXT(30), egen_14 TEXT(30), egen_15 TEXT(30),
  egen_16 TEXT(30), egen_17 TEXT(30), egen_18 TEXT(30), egen_19 TEXT(30), egen_20 TEXT(30),
  -- date of the last done activity
  Firma_Last DATETIME
);
CREATE INDEX Firma_Kundenummer ON Kunder (Firma_Kundenummer);
CREATE INDEX Firma_Firmanavn_1 ON Kunder (Firma_Firmanavn_1);
CREATE INDEX Firma_Peger_til_sælger ON Kunder (Firma_Peger_til_sælger);
CREATE INDEX Firma_Postnummer ON Kunder (Firma_Postnummer);
CREATE INDEX Firma_Postdistrikt ON Kunder (Firma_Postdistrikt);
CREATE INDEX Firma_Telefonnummer ON Kunder (Firma_Telefonnummer);
CREATE INDEX Firma_branche ON Kunder (Firma_branche);
CREATE INDEX Firma_kategori ON Kunder (Firma_kategori);
CREATE INDEX peger_egen_tabel ON Kunder (peger_egen_tabel);

-- ---------------------------------------------------------------------------
-- Contact persons of customers.
-- ---------------------------------------------------------------------------
CREATE TABLE Kontakt (
  Kontakt_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- the customer: Kunder.Firma_Nummer
  Kontakt_Kundenummer LONG,
  -- the editor takes 30 characters, the address import writes up to 40
  Kontakt_navn TEXT(40),
  -- chosen: as wide as the full name
  FirstNames TEXT(40),
  LastName TEXT(40),
  Kontakt_Stilling TEXT(40),
  Kontakt_Afdeling TEXT(40),
  Kontakt_Privatadresse TEXT(30),
  Kontakt_Postnummer TEXT(15),
  Kontakt_Postdistrikt TEXT(40),
  Kontakt_Land TEXT(40),
  Kontakt_Telefonnummer TEXT(30),
  Kontakt_Lokalnummer TEXT(5),
  -- the car (mobile) phone
  Kontakt_Telefax TEXT(30),
  kontakt_fax TEXT(30),
  kontakt_email TEXT(50),
  Kontakt_Uddannelse TEXT(40),
  Kontakt_Refererer_til TEXT(40),
  -- chosen: multi-valued texts, each entry followed by the separator character
  kontakt_ansvar TEXT(255),
  kontakt_materiale TEXT(255),
  -- responsible salesperson: user.User_Nummer, and the same user's name
  Kontakt_Peger_til_sælger LONG,
  -- chosen: as wide as user.User_Navn
  Kontakt_Sælger TEXT(35),
  Kontakt_Oprettet DATETIME,
  Kontakt_Oprettet_af TEXT(4),
  Kontakt_ændret DATETIME,
  Kontakt_Ændret_af TEXT(4),
  kontakt_MailStop YESNO,
  kontakt_noter MEMO,
  Egen_1 TEXT(30), Egen_2 TEXT(30), Egen_3 TEXT(30), Egen_4 TEXT(30), Egen_5 TEXT(30),
  Egen_6 TEXT(30), Egen_7 TEXT(30), Egen_8 TEXT(30), Egen_9 TEXT(30), Egen_10 TEXT(30),
  Egen_11 TEXT(30), Egen_12 TEXT(30), Egen_13 TEXT(30), Egen_14 TEXT(30), Egen_15 TEXT(30),
  Egen_16 TEXT(30), Egen_17 TEXT(30), Egen_18 TEXT(30), Egen_19 TEXT(30), Egen_20 TEXT(30),
  -- next planned activity (date and its purpose text, which is a long text) and last done one
  kontakt_next DATETIME,
  kontakt_what MEMO,
  Kontakt_Last DATETIME
);
CREATE INDEX Kontakt_Kundenummer ON Kontakt (Kontakt_Kundenummer);
CREATE INDEX Kontakt_navn ON Kontakt (Kontakt_navn);
CREATE INDEX Kontakt_Peger_til_sælger ON Kontakt (Kontakt_Peger_til_sælger);
CREATE INDEX LastName ON Kontakt (LastName);
CREATE INDEX Kontakt_Telefonnummer ON Kontakt (Kontakt_Telefonnummer);

-- ---------------------------------------------------------------------------
-- Users.
-- ---------------------------------------------------------------------------
CREATE TABLE [user] (
  User_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  User_ID TEXT(4),
  User_Navn TEXT(35),
  -- room for the salted one-way hash of the password
  User_Password TEXT(255),
  User_Stilling TEXT(35),
  User_Afdeling TEXT(35),
  User_besøgsadresse TEXT(35),
  User_postnummer TEXT(15),
  User_postdistrikt TEXT(35),
  User_telefon TEXT(20),
  User_Mobiltelefon TEXT(20),
  User_Personsøger TEXT(20),
  User_Lokalnummer TEXT(4),
  User_Info MEMO,
  user_fødelsdato DATETIME,
  -- 16-bit whole numbers: level, offer group, category
  user_brugerniveau SHORT,
  user_gruppe SHORT,
  user_kategori SHORT,
  User_Super YESNO,
  User_Master YESNO,
  User_tidsfastsatte YESNO,
  -- set: the user is inactive
  User_brugere YESNO,
  User_Dev YESNO,
  User_Kontakt YESNO,
  -- days ahead, alarm interval in minutes, word-processor code
  user_antal_dage SHORT,
  user_firma_id SHORT,
  user_tekstbehandling SHORT,
  user_tprogram TEXT(12),
  -- chosen: folders
  user_sti TEXT(255),
  user_regneark SHORT,
  user_rprogram TEXT(12),
  user_rsti TEXT(255),
  user_modemstreng TEXT(50),
  -- modem port
  user_brevnummer SHORT,
  -- Currencies.RecordId
  User_Currency LONG,
  user_Groupware SHORT,
  -- chosen: the mailbox entry id
  User_Mailbox_EntryId TEXT(255),
  User_Mailbox_Name TEXT(50),
  LN_FullServerName TEXT(50),
  LN_ServerName TEXT(50),
  LN_MailDbName TEXT(50),
  LN_FullUserName TEXT(50),
  LN_CalendarFolderName TEXT(50),
  LN_InboxFolderName TEXT(50)
);
CREATE UNIQUE INDEX User_ID ON [user] (User_ID);

-- The built-in administrator: logon id KQ, account name GOBNAK, initial password Gobnak
-- (stored as the hash of the upper-cased password).
INSERT INTO [user] (User_ID, User_Navn, User_Password, user_brugerniveau, user_gruppe,
    user_kategori, User_Super, User_Master, User_tidsfastsatte, User_brugere, User_Dev,
    User_Kontakt, user_antal_dage, user_firma_id, user_tekstbehandling, user_regneark,
    user_brevnummer, user_Groupware)
  VALUES ('KQ', 'GOBNAK',
    '$argon2id$v=19$m=65536,t=2,p=1$LpCcplDxs9mE4ebHpxt4Og$92JrJn3sIwoNeXDy/vZ6AJQjjXI0fZI9aO3aXFaV9D8',
    0, 0, 1, False, True, False, False, False, False, 0, 0, 0, 0, 0, 0);

-- ---------------------------------------------------------------------------
-- Teams: teams, their members and the links between teams.
-- Chosen: names and roles TEXT(50), notes MEMO.
-- ---------------------------------------------------------------------------
CREATE TABLE Teams (
  Team COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Name] TEXT(50),
  -- user.User_Nummer of the leader
  Leader LONG,
  PartOf LONG,
  Notes MEMO,
  Created DATETIME
);
CREATE INDEX Leader ON Teams (Leader);

CREATE TABLE TeamMembers (
  TeamMember COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Team LONG,
  User_Nummer LONG,
  Role TEXT(50),
  Created DATETIME
);
CREATE INDEX Team ON TeamMembers (Team);
CREATE INDEX User_Nummer ON TeamMembers (User_Nummer);

CREATE TABLE TeamLinks (
  TeamLink COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- parent and child team
  Team LONG,
  SubTeam LONG,
  Role TEXT(50),
  Notes MEMO,
  Created DATETIME
);
CREATE INDEX Team ON TeamLinks (Team);
CREATE INDEX SubTeam ON TeamLinks (SubTeam);

-- ---------------------------------------------------------------------------
-- Further salespersons of customers and contacts, with a link type.
-- Chosen: each row has a key of its own (RecID), so that a list edits and
-- deletes exactly the row it shows, also when a user is linked twice.
-- ---------------------------------------------------------------------------
CREATE TABLE Kundelink (
  RecID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Kunder.Firma_Nummer, linktype.Nummer, user.User_Nummer
  Kundenr LONG,
  linktype LONG,
  Saelger LONG
);
CREATE INDEX Kundenr ON Kundelink (Kundenr);
CREATE INDEX Saelger ON Kundelink (Saelger, linktype);
CREATE INDEX linktype ON Kundelink (linktype);

CREATE TABLE Kontaktlink (
  RecID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Kontakt.Kontakt_nummer, KLinkType.Nummer, user.User_Nummer
  Kontaktnr LONG,
  linktype LONG,
  Saelger LONG
);
CREATE INDEX Kontaktnr ON Kontaktlink (Kontaktnr);
CREATE INDEX Saelger ON Kontaktlink (Saelger, linktype);
CREATE INDEX linktype ON Kontaktlink (linktype);

-- ---------------------------------------------------------------------------
-- Customer-to-customer links and the partners of an offer.
-- ---------------------------------------------------------------------------
CREATE TABLE Cust_Cust_Links (
  RecID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Owner LONG,
  OwnerContact LONG,
  OwnerLinkType LONG,
  Customer LONG,
  Contact LONG,
  LinkType LONG
);
CREATE INDEX Owner ON Cust_Cust_Links (Owner);
CREATE INDEX Customer ON Cust_Cust_Links (Customer);
CREATE INDEX OwnerContact ON Cust_Cust_Links (OwnerContact);
CREATE INDEX Contact ON Cust_Cust_Links (Contact);

CREATE TABLE Customer_Offer_link (
  RecID COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Offer_no LONG,
  Customer_no LONG,
  Contact_no LONG,
  Linktype LONG
);
CREATE INDEX Offer_no ON Customer_Offer_link (Offer_no);
CREATE INDEX Customer_no ON Customer_Offer_link (Customer_no);
CREATE INDEX Contact_no ON Customer_Offer_link (Contact_no);

-- ---------------------------------------------------------------------------
-- Activities (tasks, phone calls, meetings) and the log of unsuccessful calls.
-- Chosen sizes: copied names TEXT(40) like their sources, the groupware entry id
-- and the failed-call reason TEXT(255) and TEXT(50), the attached case number
-- TEXT(20) like Sagskartotek.SAGSNUMMER.
-- ---------------------------------------------------------------------------
CREATE TABLE Tasks (
  Task_Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Task_Dato DATETIME,
  Task_Start DATETIME,
  Task_End DATETIME,
  Task_Udført YESNO,
  -- user.User_Nummer, Kunder.Firma_Nummer, Kontakt.Kontakt_nummer, opfølgningstyper.Opfølgning_nummer
  Task_Bruger LONG,
  Task_kundenummer LONG,
  Task_kontaktnummer LONG,
  task_opfølgningsnummer LONG,
  -- 0 task, 1 phone call, 2 meeting; priority 0 low, 1 medium, 2 high
  Task_Type SHORT,
  task_high SHORT,
  Task_Tidsfastsat YESNO,
  task_telefon YESNO,
  Task_Tekst TEXT(40),
  Task_fuld_tekst MEMO,
  Task_konklussion MEMO,
  -- minutes
  Task_tidsforbrug LONG,
  Task_aktivitet TEXT(40),
  Task_firmanavn TEXT(40),
  Task_kontaktnavn TEXT(40),
  task_entryid TEXT(255),
  -- 0 none, 1 case, 2 campaign, 3 offer
  Attachment_Type SHORT,
  Feedback_Case TEXT(20),
  Feedback_Job LONG,
  -- Tilbud.t_recordnummer, Camps.Camp, CampElms.CampElm
  task_OfferNumber LONG,
  Camp LONG,
  CampElm LONG,
  task_status TEXT(50),
  task_starttext TEXT(5),
  task_foreløbig YESNO
);
CREATE INDEX Task_kundenummer ON Tasks (Task_kundenummer);
CREATE INDEX Task_kontaktnummer ON Tasks (Task_kontaktnummer);
CREATE INDEX Task_Bruger ON Tasks (Task_Bruger, Task_Dato);
CREATE INDEX Task_Dato ON Tasks (Task_Dato);
CREATE INDEX Feedback_Case ON Tasks (Feedback_Case);
CREATE INDEX task_OfferNumber ON Tasks (task_OfferNumber);
CREATE INDEX Camp ON Tasks (Camp, CampElm);

CREATE TABLE tlf (
  -- Tasks.Task_Nummer
  tlf_tasknummer LONG,
  tlf_dato DATETIME,
  tlf_tidspunkt TEXT(5),
  tlf_type TEXT(50),
  tlf_bruger LONG,
  tlf_tekst TEXT(50)
);
CREATE INDEX tlf_tasknummer ON tlf (tlf_tasknummer);

-- Day notes of the day calendar: one row per user and day while its note is not empty.
CREATE TABLE kalender (
  -- user.User_Nummer
  kalender_bruger LONG,
  kalender_dato DATETIME,
  kalender_memo MEMO
);
CREATE INDEX kalender_bruger ON kalender (kalender_bruger, kalender_dato);

-- ---------------------------------------------------------------------------
-- Documents of customers and of offers. Chosen sizes: names and the attention
-- line TEXT(40) like their sources, headline TEXT(100), description, file name
-- and folder TEXT(255), kind TEXT(50), short name TEXT(50).
-- ---------------------------------------------------------------------------
CREATE TABLE dokument (
  Dokument_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Kunder.Firma_Nummer, Kontakt.Kontakt_nummer
  Dokument_kunde LONG,
  Dokument_Kundenavn TEXT(40),
  Dokument_kontakt LONG,
  Dokument_Attention TEXT(40),
  -- Sagskartotek.SAGSNUMMER when the document belongs to a case
  Dokument_sagsnr TEXT(20),
  Dokument_Dato DATETIME,
  Dokument_Overskrift TEXT(100),
  Dokument_Beskrivelse TEXT(255),
  Dokument_filnavn TEXT(255),
  Dokument_tilknyt TEXT(255),
  Dokument_art TEXT(50),
  -- user.User_Nummer
  Dokument_user LONG,
  Dokument_kortnavn TEXT(50),
  Dokument_common YESNO,
  Dokument_Moved YESNO,
  Camp LONG,
  CampElm LONG
);
CREATE INDEX Dokument_kunde ON dokument (Dokument_kunde);
CREATE INDEX Dokument_kontakt ON dokument (Dokument_kontakt);
CREATE INDEX Dokument_sagsnr ON dokument (Dokument_sagsnr);
CREATE INDEX Dokument_user ON dokument (Dokument_user);
CREATE INDEX Camp ON dokument (Camp, CampElm);

CREATE TABLE Tilbudsdokumenter (
  td_recordnumer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Tilbud.t_recordnummer, Kunder.Firma_Nummer, Kontakt.Kontakt_nummer
  td_tilbudsnummer LONG,
  td_peger_til_kunde LONG,
  td_Kundenavn TEXT(40),
  td_peger_til_kontaktperson LONG,
  td_kontaktpersonnavn TEXT(40),
  td_dato DATETIME,
  td_overskrift TEXT(100),
  td_beskrivelse TEXT(255),
  td_filnavn TEXT(255),
  td_tilknyt TEXT(255),
  td_art TEXT(50),
  td_user LONG,
  td_kortnavn TEXT(50),
  td_common YESNO,
  Dokument_Moved YESNO
);
CREATE INDEX td_tilbudsnummer ON Tilbudsdokumenter (td_tilbudsnummer);
CREATE INDEX td_peger_til_kunde ON Tilbudsdokumenter (td_peger_til_kunde);
CREATE INDEX td_peger_til_kontaktperson ON Tilbudsdokumenter (td_peger_til_kontaktperson);

-- ---------------------------------------------------------------------------
-- The template registers: letter templates, merge templates, offer templates.
-- Each row names one file of the template folder by its short name (the file's
-- name without extension, unique in its register) and describes it.
-- ---------------------------------------------------------------------------
CREATE TABLE stddokumenter (
  Stddoc_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  stddoc_kortnavn TEXT(50),
  stddoc_tekst TEXT(40)
);
CREATE UNIQUE INDEX stddoc_kortnavn ON stddokumenter (stddoc_kortnavn);

CREATE TABLE Flettedokumenter (
  flet_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  flet_kortnavn TEXT(50),
  flet_tekst TEXT(40)
);
CREATE UNIQUE INDEX flet_kortnavn ON Flettedokumenter (flet_kortnavn);

CREATE TABLE Tilbudsskabeloner (
  ts_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  ts_kortnavn TEXT(50),
  ts_tekst TEXT(40)
);
CREATE UNIQUE INDEX ts_kortnavn ON Tilbudsskabeloner (ts_kortnavn);

-- ---------------------------------------------------------------------------
-- Offers. Chosen sizes: the plain-text copies TEXT(50).
-- ---------------------------------------------------------------------------
CREATE TABLE Tilbud (
  t_recordnummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- the creator's logon id followed by seven digits
  t_tilbudsnummer TEXT(11),
  t_navn TEXT(50),
  t_beskrivelse MEMO,
  -- Kunder.Firma_Nummer, Kontakt.Kontakt_nummer, tstatus.t_status_nummer
  t_peger_til_kunde LONG,
  t_Peger_til_kontaktperson LONG,
  t_Status LONG,
  -- user.User_Nummer
  t_Oprettet_af LONG,
  t_Følges_op_af LONG,
  t_oprettelsesdato DATETIME,
  t_tilbudsdato DATETIME,
  t_afsluttet DATETIME,
  -- per cent, 0 to 100
  t_Sandsynlighed SHORT,
  -- distrikter.distrikt_nummer, tilbudskategori.tk_nummer, the user's offer group
  t_distriktnummer LONG,
  t_kategori LONG,
  t_gruppe SHORT,
  t_kunde_klartekst TEXT(50),
  t_kontaktperson_klartekst TEXT(50),
  t_status_klartekst TEXT(50),
  t_number TEXT(40),
  t_Select1 LONG,
  t_Select2 LONG,
  t_Select3 LONG,
  t_User1 LONG,
  t_User2 LONG,
  t_User3 LONG,
  t_date1 DATETIME,
  t_date2 DATETIME,
  t_afsluttet_dato DATETIME,
  t_tilbudsfrist DATETIME
);
CREATE UNIQUE INDEX t_tilbudsnummer ON Tilbud (t_tilbudsnummer);
CREATE INDEX t_peger_til_kunde ON Tilbud (t_peger_til_kunde);
CREATE INDEX t_Peger_til_kontaktperson ON Tilbud (t_Peger_til_kontaktperson);
CREATE INDEX t_Følges_op_af ON Tilbud (t_Følges_op_af);
CREATE INDEX t_Status ON Tilbud (t_Status);

-- The per-user offer counter: the last offer number a user handed out.
CREATE TABLE [bruger tilbudsnummer] (
  -- user.User_ID and user.User_Nummer
  tu_id TEXT(4),
  tu_brugernummer LONG,
  tu_tnummer SHORT
);
CREATE UNIQUE INDEX tu_id ON [bruger tilbudsnummer] (tu_id);

-- ---------------------------------------------------------------------------
-- Cases and their time postings. Chosen sizes: the case number TEXT(20) (a
-- logon id and at least seven digits), deadline texts TEXT(50), posting texts
-- TEXT(255).
-- ---------------------------------------------------------------------------
CREATE TABLE Sagskartotek (
  nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  SAGSNUMMER TEXT(20),
  -- Kunder.Firma_Nummer (not the customer number), Kontakt.Kontakt_nummer
  EJDNR LONG,
  KONTAKTPERSON LONG,
  OPRETTELSESDATO DATETIME,
  -- user.User_Nummer of the creator and of the responsible user
  MEDOPRET LONG,
  MEDANSVAR LONG,
  -- SagsTypeKartotek.nummer
  SAGSTYPE LONG,
  STARTDATO DATETIME,
  SLUTDATO DATETIME,
  DEADL1 DATETIME,
  DEADL2 DATETIME,
  [TEXT] MEMO,
  TEXTDEADL1 TEXT(50),
  TEXTDEADL2 TEXT(50)
);
CREATE UNIQUE INDEX SAGSNUMMER ON Sagskartotek (SAGSNUMMER);
CREATE INDEX EJDNR ON Sagskartotek (EJDNR);
CREATE INDEX KONTAKTPERSON ON Sagskartotek (KONTAKTPERSON);
CREATE INDEX MEDANSVAR ON Sagskartotek (MEDANSVAR);

-- The per-user case counter: the last case number a user handed out.
CREATE TABLE bruger_sagsnummer (
  -- user.User_ID and user.User_Nummer
  Id TEXT(4),
  brugernummer LONG,
  snummer LONG
);
CREATE UNIQUE INDEX Id ON bruger_sagsnummer (Id);

CREATE TABLE Posteringskartotek (
  nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Sagskartotek.SAGSNUMMER, JobKartotek.JOBNR, the employee's user.User_ID
  SAGNR TEXT(20),
  JOBNR LONG,
  MEDINT TEXT(4),
  DATO DATETIME,
  -- minutes; a part of a minute stays (7.5), only totals are rounded
  TID DOUBLE,
  Description TEXT(255),
  BEM TEXT(255),
  -- Kunder.Firma_Kundenummer (the customer number, not the record number)
  ejdnr TEXT(20)
);
CREATE INDEX SAGNR ON Posteringskartotek (SAGNR);
CREATE INDEX ejdnr ON Posteringskartotek (ejdnr);
CREATE INDEX MEDINT ON Posteringskartotek (MEDINT, DATO);

-- ---------------------------------------------------------------------------
-- Sales projects and the products they are about. Chosen sizes: project name
-- TEXT(50), the old passed-on customer number TEXT(20) like Firma_Kundenummer.
-- ---------------------------------------------------------------------------
CREATE TABLE produkter (
  Produkt_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  produkt_kortnavn TEXT(20),
  produkt_varenummer TEXT(20),
  produkt_pris DOUBLE,
  produkt_beskrivelse MEMO
);
CREATE UNIQUE INDEX produkt_kortnavn ON produkter (produkt_kortnavn);

-- The priced items that offer lines are made from; Offer_Lines.Item_no refers to
-- Item_no by its text. Note is the item's description.
CREATE TABLE items (
  Item_no TEXT(50),
  Item_Text TEXT(50),
  Unit TEXT(10),
  Price CURRENCY,
  CostPrice CURRENCY,
  [Note] TEXT(255)
);
CREATE UNIQUE INDEX Item_no ON items (Item_no);

CREATE TABLE projekter (
  Projekt_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Kunder.Firma_Nummer, Kontakt.Kontakt_nummer, user.User_Nummer
  Projekt_firmanummer LONG,
  Projekt_kortnavn TEXT(50),
  Projekt_kontaktperson LONG,
  Projekt_bruger LONG,
  -- produkter.Produkt_nummer, statuskoder.Status_nummer
  Projekt_produktnummer LONG,
  projekt_statuskode LONG,
  Projekt_igangsættelse DATETIME,
  projekt_beslutning DATETIME,
  Projekt_beløbsramme DOUBLE,
  -- per cent, 0 to 100
  Projekt_sandsynlighed SHORT,
  projekt_ressource DOUBLE,
  projekt_beskrivelse MEMO,
  -- the customer the project was passed on to, and its old customer-number text
  projekt_videregivet LONG,
  Projekt_videregivet_til TEXT(20)
);
CREATE INDEX Projekt_firmanummer ON projekter (Projekt_firmanummer);
CREATE INDEX Projekt_kontaktperson ON projekter (Projekt_kontaktperson);
CREATE INDEX Projekt_bruger ON projekter (Projekt_bruger);
CREATE INDEX Projekt_produktnummer ON projekter (Projekt_produktnummer);
CREATE INDEX projekt_videregivet ON projekter (projekt_videregivet);

-- ---------------------------------------------------------------------------
-- Campaigns, their elements, participants and responses. Chosen sizes: names
-- TEXT(50), an element's full text TEXT(255). Chosen: the link tables of
-- elements and responses have a key of their own, like every link table.
-- ---------------------------------------------------------------------------
CREATE TABLE CampTypes (
  CampType COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Name] TEXT(50)
);
CREATE TABLE CampRespTypes (
  CampRespType COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Name] TEXT(50)
);

CREATE TABLE Camps (
  Camp COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Name] TEXT(50),
  -- CampTypes.CampType, user.User_Nummer
  CampType LONG,
  Leader LONG,
  [Start] DATETIME,
  [End] DATETIME,
  Notes MEMO,
  Conclusion MEMO,
  Created DATETIME
);
CREATE INDEX Leader ON Camps (Leader);

CREATE TABLE CampElms (
  CampElm COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Camp LONG,
  [Name] TEXT(50),
  -- 0 none, 1 activity, 2 document, 3 e-mail
  CampElmType SHORT,
  -- user.User_Nummer; blank: each participant's responsible salesperson
  Employee LONG,
  -- the activity type (0 task, 1 phone call, 2 meeting) and follow-up type
  TaskType SHORT,
  FollowUp LONG,
  ElmDate DATETIME,
  FullText TEXT(255),
  -- Flettedokumenter.flet_nummer, Attention.attention_nummer
  MergeDoc LONG,
  Attention LONG,
  Budget DOUBLE,
  [Start] DATETIME,
  [End] DATETIME,
  Notes MEMO
);
CREATE INDEX Camp ON CampElms (Camp);

CREATE TABLE CampElmResps (
  CampElmResp COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  CampElm LONG,
  CampRespType LONG
);
CREATE UNIQUE INDEX CampElm ON CampElmResps (CampElm, CampRespType);

CREATE TABLE CampParticips (
  CampParticip COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Camps.Camp, Kunder.Firma_Nummer, Kontakt.Kontakt_nummer (Null: the firm itself)
  Camp LONG,
  Customer LONG,
  Contact LONG,
  Deactivated YESNO
);
CREATE INDEX Camp ON CampParticips (Camp, Customer, Contact);
CREATE INDEX Customer ON CampParticips (Customer);
CREATE INDEX Contact ON CampParticips (Contact);

CREATE TABLE CampParticipElms (
  CampParticipElm COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  CampParticip LONG,
  CampElm LONG
);
CREATE UNIQUE INDEX CampParticip ON CampParticipElms (CampParticip, CampElm);
CREATE INDEX CampElm ON CampParticipElms (CampElm);

CREATE TABLE CampParticipResps (
  CampParticipResp COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  CampParticip LONG,
  CampElm LONG,
  CampRespType LONG,
  Confirmed YESNO
);
CREATE UNIQUE INDEX CampParticip ON CampParticipResps (CampParticip, CampElm, CampRespType);

-- Saved customer and contact selections: a query and its criteria, combined in
-- Sequence order. Chosen sizes: names TEXT(50), a field name TEXT(64), the
-- stored values TEXT(255); a clause or description may be long (MEMO).
CREATE TABLE CCQueries (
  CCQuery COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Name] TEXT(50),
  Notes MEMO,
  -- user.User_Nummer
  Creator LONG,
  Created DATETIME,
  Locked YESNO
);
CREATE INDEX Creator ON CCQueries (Creator);

CREATE TABLE CCQCriterias (
  Criteria COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- CCQueries.CCQuery
  CCQuery LONG,
  [Sequence] LONG,
  -- 1 OR, 2 AND NOT, 3 AND
  Combination SHORT,
  Tbl TEXT(20),
  Fld TEXT(64),
  Clause MEMO,
  Description MEMO,
  S1 TEXT(255),
  S2 TEXT(255),
  I SHORT,
  M TEXT(255)
);
CREATE INDEX CCQuery ON CCQCriterias (CCQuery, [Sequence]);

-- The campaign card's results: one row per element and response type offered,
-- with how many participants gave that response (Frequency) and the share of
-- the element's response rows that are confirmed (Average; 0 before any).
CREATE VIEW vReportCampElmResps AS SELECT E.Camp, E.CampElm, E.[Name] AS ElmName, T.[Name] AS RespName,
  Sum(IIf(R.Confirmed <> 0, 1, 0)) AS Frequency, Avg(IIf(R.Confirmed <> 0, 1, 0)) AS Average
  FROM ((CampElms AS E INNER JOIN CampElmResps AS ER ON E.CampElm = ER.CampElm)
  INNER JOIN CampRespTypes AS T ON ER.CampRespType = T.CampRespType)
  LEFT JOIN CampParticipResps AS R ON (R.CampElm = ER.CampElm) AND (R.CampRespType = ER.CampRespType)
  GROUP BY E.Camp, E.CampElm, ER.CampRespType, E.[Name], T.[Name];

-- The response rows of the participants under the names the response list shows;
-- Confirmed is the response row's own, so the list writes it.
CREATE VIEW vEditCampParticipResps AS SELECT P.Customer, P.Contact, P.Camp, R.CampElm, R.CampRespType,
  C.[Name] AS Campaign, E.[Name] AS Element, T.[Name] AS Response, K.Firma_Firmanavn_1 AS Customer_Name,
  N.Kontakt_navn AS Contact_Name, R.Confirmed
  FROM (((((CampParticipResps AS R INNER JOIN CampParticips AS P ON R.CampParticip = P.CampParticip)
  INNER JOIN Camps AS C ON P.Camp = C.Camp) INNER JOIN CampElms AS E ON R.CampElm = E.CampElm)
  INNER JOIN CampRespTypes AS T ON R.CampRespType = T.CampRespType)
  LEFT JOIN Kunder AS K ON P.Customer = K.Firma_Nummer) LEFT JOIN Kontakt AS N ON P.Contact = N.Kontakt_nummer;

-- ---------------------------------------------------------------------------
-- The priced lines of an offer. Amount is in the line's currency; the
-- re-pricing of open offers writes CurrencyRate (the rate used, per 100 units),
-- AmountStdCurrency (Amount x rate / 100) and Updated (the day of the re-pricing).
-- Chosen: amounts and rates DOUBLE, the line's text TEXT(100).
-- ---------------------------------------------------------------------------
CREATE TABLE Offer_Lines (
  RecordId COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Tilbud.t_recordnummer, items.Item_no (free text allowed)
  Offer_no LONG,
  Item_no TEXT(50),
  Item_text TEXT(50),
  -- Currencies.RecordId (0 or empty: the standard currency) and its rate per 100 when chosen
  Currency LONG,
  CurrencyRate CURRENCY,
  Item_price CURRENCY,
  -- per cent, 0 to 100
  Discount BYTE,
  [Number] LONG,
  Amount CURRENCY,
  AmountStdCurrency CURRENCY,
  Percantage BYTE,
  Calc_Amount CURRENCY,
  CostPriceUnit CURRENCY,
  CostPrice CURRENCY,
  Delivery_Date DATETIME,
  Order_Date DATETIME,
  [Note] MEMO,
  Updated DATETIME
);
CREATE INDEX Offer_no ON Offer_Lines (Offer_no);
CREATE INDEX Currency ON Offer_Lines (Currency);
-- The offer journal's totals sum the lines by their rate: this index gives the
-- lines in rate order with everything the sums read, so they need no sort.
-- Files made before it gain it at logon (logstart::EnsureLaterIndexes).
CREATE INDEX CurrencyRate ON Offer_Lines (CurrencyRate, Offer_no, Amount, Calc_Amount);

-- One row per status change of an offer; Date is written by the program.
CREATE TABLE Offer_StatusHistory (
  RecordId COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  -- Tilbud.t_recordnummer, user.User_Nummer
  OfferId LONG,
  [User] LONG,
  Comment TEXT(255),
  StatusChangedFrom TEXT(50),
  StatusChangedTo TEXT(50),
  [Date] DATETIME
);
CREATE INDEX OfferId ON Offer_StatusHistory (OfferId);

-- ---------------------------------------------------------------------------
-- The own company, one row. Chosen sizes: names and addresses 50, zip code 15,
-- city and country 40, phones 30, accounts 20.
-- ---------------------------------------------------------------------------
CREATE TABLE firma (
  Firma_Navn TEXT(50),
  Firma_BesøgAdresse TEXT(50),
  Firma_Postadresse TEXT(50),
  Firma_Postnr TEXT(15),
  Firma_By TEXT(40),
  Firma_land TEXT(40),
  Firma_telefon TEXT(30),
  Firma_telefon_2 TEXT(30),
  Firma_fax TEXT(30),
  Firma_Postgirokonto TEXT(20),
  Firma_bankkonto TEXT(20),
  -- Currencies.RecordId of the base currency; 0 or empty: the standard currency
  Firma_Currency LONG
);
-- The template carries the row; the company window adds it when the table is empty.
INSERT INTO firma (Firma_Currency) VALUES (0);

-- ---------------------------------------------------------------------------
-- Currencies. The rate is the value of 100 units in the standard currency;
-- an empty rate means the currency is not offered. Chosen: code TEXT(10),
-- name TEXT(50), rate DOUBLE.
-- ---------------------------------------------------------------------------
CREATE TABLE Currencies (
  RecordId COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  ISOCurrency TEXT(10) NOT NULL,
  CurrencyName TEXT(50) NOT NULL,
  CurrencyExchangeRate DOUBLE
);

-- ---------------------------------------------------------------------------
-- The reports, one row per report number: 1 to 99 the standard reports (added
-- on first use), 100 and up the administrator's own. The file column holds a
-- report file, a program, or the SELECT of an "sql-view" report. The
-- destination (Window, Printer, Program, sql-view, access, accessex; blank
-- hides the report from the menus) is compared without regard to case.
-- Chosen: report_name TEXT(50), report_filename MEMO (a statement can be
-- long), report_destination TEXT(20), Report_Notes MEMO.
-- ---------------------------------------------------------------------------
CREATE TABLE reports (
  report_nummer LONG CONSTRAINT PrimaryKey PRIMARY KEY,
  report_name TEXT(50),
  report_filename MEMO,
  report_destination TEXT(20),
  report_copies LONG,
  Report_Notes MEMO
);

-- ---------------------------------------------------------------------------
-- Program buttons of the customer card (button numbers 1 to 14).
-- Chosen: paths and command lines TEXT(255), caption TEXT(50).
-- ---------------------------------------------------------------------------
CREATE TABLE ProgButtons (
  ButtonNumber LONG,
  ExeFile TEXT(255),
  CommandLine TEXT(255),
  ButtonCaption TEXT(50),
  ButtonVisible YESNO,
  CustomerNumber YESNO
);

-- ---------------------------------------------------------------------------
-- One-text code lists: a counter key and a text. Chosen: texts TEXT(40).
-- ---------------------------------------------------------------------------
CREATE TABLE kontaktkategori (
  KKategori_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  KKategori_tekst TEXT(40)
);
CREATE TABLE egen_tabel (
  egen_recordnummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  egen_tekst TEXT(40)
);
CREATE TABLE gruppe (
  Gruppe_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  gruppe_tekst TEXT(40)
);
CREATE TABLE Attention (
  attention_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  attention_tekst TEXT(40)
);
CREATE TABLE brancher (
  brancher_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Brancher_branche TEXT(40)
);
CREATE TABLE lbmat (
  Lbmat_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  lbmat_tekst TEXT(40)
);
CREATE TABLE kundekategorier (
  kategori_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  kategori_text TEXT(40)
);
CREATE TABLE opfølgningstyper (
  Opfølgning_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Opfølgning_art TEXT(40)
);
CREATE TABLE tilbudskategori (
  tk_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  tk_tekst TEXT(40)
);
CREATE TABLE distrikter (
  distrikt_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  distrikt_tekst TEXT(40)
);
CREATE TABLE Cust_Offer_Link_Types (
  [Number] COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Type] TEXT(40)
);
CREATE TABLE linktype (
  Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Tekst TEXT(40)
);
CREATE TABLE KLinkType (
  Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Tekst TEXT(40)
);
CREATE TABLE Cust_Cust_Link_Types (
  LinkType COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Name] TEXT(40)
);
CREATE TABLE Offer_Select1st (
  Select1Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Text] TEXT(40)
);
CREATE TABLE Offer_Select2nd (
  Select2Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Text] TEXT(40)
);
CREATE TABLE Offer_Select3rd (
  Select3Id COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  [Text] TEXT(40)
);

-- ---------------------------------------------------------------------------
-- Number-and-text code lists: a counter key, a user-given number, a text and,
-- for jobs and case types, an extra field. Chosen: numbers LONG, texts TEXT(40).
-- ---------------------------------------------------------------------------
CREATE TABLE tstatus (
  t_status_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  t_status_kode LONG,
  t_status_tekst TEXT(40)
);
CREATE TABLE statuskoder (
  Status_nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  Status_kode LONG,
  Status_tekst TEXT(40)
);
CREATE TABLE JobKartotek (
  Nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  JOBNR LONG,
  JOBNAVN TEXT(40),
  -- job group 1 to 4
  GRUPPE LONG
);
CREATE INDEX JOBNR ON JobKartotek (JOBNR);
CREATE TABLE SagsTypeKartotek (
  nummer COUNTER CONSTRAINT PrimaryKey PRIMARY KEY,
  SAGNR LONG,
  SAGNAVN TEXT(40),
  -- chosen: the invoicing account number, at most 4 digits
  Fakt_kto_nr LONG
);
-- Zip codes: the typed zip code is itself the key.
CREATE TABLE Postnummer (
  Postnummer TEXT(15) NOT NULL CONSTRAINT PrimaryKey PRIMARY KEY,
  [By] TEXT(40)
);

-- ---------------------------------------------------------------------------
-- The one-row report selection read by the report files.
-- Chosen: system_gruppe TEXT(20) (a user number, or "0"), system_tekst TEXT(100).
-- ---------------------------------------------------------------------------
CREATE TABLE [system] (
  system_start DATETIME,
  system_slut DATETIME,
  system_gruppe TEXT(20),
  system_tekst TEXT(100),
  -- user.User_Nummer of the logged-on user
  System_bruger LONG
);
-- The logon writes the first row; the template carries it.
INSERT INTO [system] (system_gruppe) VALUES ('0');

-- ---------------------------------------------------------------------------
-- One row per report run, program start and grid export (from version 5.6);
-- written, never read. Chosen: NTUser TEXT(10), Selection MEMO, Report TEXT(255).
-- ---------------------------------------------------------------------------
CREATE TABLE reportlog (
  NTUser TEXT(10),
  PrintDate DATETIME,
  PrintTime DATETIME,
  Selection MEMO,
  Report TEXT(255)
);

-- ---------------------------------------------------------------------------
-- Schema versions, one row per upgrade; the newest row by date gives the
-- database version "<major>.<minor>". Chosen: DBVersion TEXT(10).
-- ---------------------------------------------------------------------------
CREATE TABLE version_history (
  DBVersion TEXT(10),
  changed DATETIME
);
INSERT INTO version_history (DBVersion, changed) VALUES ('6.4', #01/01/2024#);

-- ---------------------------------------------------------------------------
-- The case search's one-row report selection, read by the case reports: every
-- column is text, "*" for a criterion not given. Chosen sizes: TEXT(20) for the
-- dates and numbers, TEXT(50) for the names.
-- ---------------------------------------------------------------------------
CREATE TABLE [udvælg] (
  oprettet_fra TEXT(20),
  oprettet_til TEXT(20),
  startdato_fra TEXT(20),
  startdato_til TEXT(20),
  slutdato_fra TEXT(20),
  slutdato_til TEXT(20),
  posteringsperiode_fra TEXT(20),
  posteringsperiode_til TEXT(20),
  sagsnummer TEXT(20),
  sagstype TEXT(50),
  kundenummer TEXT(20),
  kundenavn TEXT(50),
  kontaktperson TEXT(50),
  ansvarlig TEXT(50)
);
