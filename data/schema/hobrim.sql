-- Schema of the language-text database hobrim.mdb: one row per text key and language.
-- The texts themselves are loaded from the language text files.
--
-- Id: the text key ("<Group>.<Name>"); chosen TEXT(255) so that no key is ever cut.
-- IX: the language (1 English, 2 Danish, 3 Swedish, 4 German), a 16-bit whole number.
-- Text: the text, may be empty; TEXT(255).
-- changed: set in a release's text file on the rows whose text that release changed.
-- LastChange: when the text was last changed locally; empty when it never was.
-- Every look-up is a seek on (Id, IX).
CREATE TABLE [Text] (
  Id TEXT(255) NOT NULL,
  IX SHORT NOT NULL,
  [Text] TEXT(255),
  changed YESNO,
  LastChange DATETIME,
  CONSTRAINT PrimaryKey PRIMARY KEY (Id, IX)
);
