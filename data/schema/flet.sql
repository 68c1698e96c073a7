-- Schema of the per-user merge database flet.mdb. Every user's copy starts from this file.
--
-- The merge table flettefil, the merge copies of [user], kontakt and firma and the report
-- spool tables Spool_* are not part of the template: the program makes them with
-- make-table statements (or copies them from the spool template database) when it
-- needs them.

-- The criteria of the last offer follow-up report, one row, printed by that report.
-- Chosen: the texts TEXT(50).
CREATE TABLE tsystem (
  tu_opret_fra DATETIME,
  tu_opret_til DATETIME,
  tu_tilbud_fra DATETIME,
  tu_tilbud_til DATETIME,
  tu_afslut_fra DATETIME,
  tu_afslut_til DATETIME,
  tu_frist_fra DATETIME,
  tu_frist_til DATETIME,
  tu_tilbudsnummer TEXT(50),
  tu_oprettet_af TEXT(50),
  tu_følges_op_af TEXT(50),
  tu_status TEXT(50),
  tu_kundenummer TEXT(50),
  tu_kundenavn TEXT(50),
  tu_distrikt TEXT(50),
  tu_kontaktperson TEXT(50),
  tu_bruger TEXT(50)
);
-- The report writes into the first row and never adds one.
INSERT INTO tsystem (tu_status) VALUES ('');

-- The customers of the last customer list report: every column of Kunder with
-- the trade, the responsible user's name and the target group beside them. The
-- customer search's report replaces the table with a make-table statement; the
-- template carries it so that the report opens before the first search.
CREATE TABLE ib (
  Firma_Nummer LONG,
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
  Firma_branche LONG,
  Firma_kategori LONG,
  firma_gruppe TEXT(255),
  peger_egen_tabel LONG,
  Firma_Peger_til_sælger LONG,
  Firma_prio TEXT(1),
  Firma_antal_ansatte LONG,
  Firma_leverandør TEXT(40),
  Firma_Andel_af_ejerforhold LONG,
  Firma_Ejer TEXT(40),
  Firma_Ejerforhold TEXT(40),
  Firma_Oprettet DATETIME,
  Firma_Oprettet_af TEXT(4),
  Firma_ændret DATETIME,
  Firma_Ændret_Af TEXT(4),
  Firma_MailStop YESNO,
  firma_noter MEMO,
  Firma_Forløb MEMO,
  egen_1 TEXT(30), egen_2 TEXT(30), egen_3 TEXT(30), egen_4 TEXT(30), egen_5 TEXT(30),
  egen_6 TEXT(30), egen_7 TEXT(30), egen_8 TEXT(30), egen_9 TEXT(30), egen_10 TEXT(30),
  egen_11 TEXT(30), egen_12 TEXT(30), egen_13 TEXT(30), egen_14 TEXT(30), egen_15 TEXT(30),
  egen_16 TEXT(30), egen_17 TEXT(30), egen_18 TEXT(30), egen_19 TEXT(30), egen_20 TEXT(30),
  Firma_Last DATETIME,
  brancher_branche TEXT(40),
  user_navn TEXT(35),
  kategori_text TEXT(40)
);
