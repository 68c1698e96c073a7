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
