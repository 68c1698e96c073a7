-- Demo data for the program's run script: a few users, customers and contacts.
-- The passwords below are clear text: demo data only. The first logon of each
-- user replaces the clear text by its salted hash.
INSERT INTO [user] (User_ID, User_Navn, User_Password, user_brugerniveau, user_gruppe, User_Super, User_Master, User_tidsfastsatte, User_brugere, User_Dev, User_Kontakt, user_firma_id) VALUES ('DEMO', 'Demo Sælger', 'TAVMIR', 0, 0, True, False, False, False, False, True, 0);
INSERT INTO [user] (User_ID, User_Navn, User_Password, user_brugerniveau, user_gruppe, User_Super, User_Master, User_tidsfastsatte, User_brugere, User_Dev, User_Kontakt, user_firma_id) VALUES ('HANS', 'Hans Hansen', 'HANS1', 50, 0, False, False, False, False, False, False, 0);
INSERT INTO [user] (User_ID, User_Navn, User_Password, user_brugerniveau, user_gruppe, User_Super, User_Master, User_tidsfastsatte, User_brugere, User_Dev, User_Kontakt, user_firma_id) VALUES ('GRET', 'Grete Jensen', 'GRETE1', 1200, 0, False, False, False, True, False, False, 0);
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Telefonnummer) VALUES ('1001', 'Nordlys Trading A/S', 'Havnegade 12', '8000', 'Aarhus C', '86 12 34 56');
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Telefonnummer) VALUES ('1002', 'Vestkyst Maskiner ApS', 'Industrivej 4', '6700', 'Esbjerg', '75 11 22 33');
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Telefonnummer) VALUES ('1003', 'Søndergaard & Co', 'Torvet 1', '5000', 'Odense C', '66 98 76 54');
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Telefonnummer) VALUES (1, 'Anne Nielsen', 'Anne', 'Nielsen', 'Indkøbschef', '86 12 34 57');
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Telefonnummer) VALUES (1, 'Peter Holm', 'Peter', 'Holm', 'Direktør', '86 12 34 58');
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Telefonnummer) VALUES (2, 'Lise Berg', 'Lise', 'Berg', 'Værkfører', '75 11 22 34');
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Telefonnummer) VALUES (3, 'Morten Dahl', 'Morten', 'Dahl', 'Indehaver', '66 98 76 55');
