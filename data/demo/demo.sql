-- Demo data for the program's run script: users, code lists and 320 customers with
-- their contact persons, activities, offers, projects, cases and campaigns.
-- The users' passwords are clear text (demo data only); the first logon of each user
-- replaces the clear text by its salted hash.
-- Made by make_demo.py beside this file; change that and run it again.

INSERT INTO [user] (User_ID, User_Navn, User_Password, user_brugerniveau, user_gruppe, user_kategori, User_Super, User_Master, User_tidsfastsatte, User_brugere, User_Dev, User_Kontakt, user_antal_dage, user_firma_id, user_tekstbehandling, user_regneark, user_brevnummer, user_Groupware, User_Currency)
  SELECT 'DEMO', 'Demo Sælger', 'TAVMIR', 0, 0, 1, True, True, False, False, False, True, 7, 0, 11, 0, 0, 0, 0
  UNION ALL SELECT 'HANS', 'Hans Hansen', 'HANS1', 0, 0, 1, False, False, False, False, False, False, 7, 0, 11, 0, 0, 0, 0
  UNION ALL SELECT 'GRET', 'Grete Jensen', 'GRETE1', 1200, 0, 1, False, False, False, True, False, False, 7, 0, 11, 0, 0, 0, 0
  UNION ALL SELECT 'LARS', 'Lars Bergström', 'LARS1', 0, 0, 1, False, False, False, False, False, False, 7, 0, 11, 0, 0, 0, 2
  UNION ALL SELECT 'ANKE', 'Anke Vogel', 'ANKE1', 0, 0, 1, False, False, False, False, False, False, 7, 0, 11, 0, 0, 0, 1;

INSERT INTO Teams ([Name], Leader)
  SELECT 'Salg', 2
  UNION ALL SELECT 'Salg Syd', 5;

INSERT INTO TeamLinks (Team, SubTeam, Role)
  SELECT 1, 2, 'Region';

INSERT INTO TeamMembers (Team, User_Nummer, Role)
  SELECT 1, 2, 'Sælger'
  UNION ALL SELECT 1, 3, 'Sælger'
  UNION ALL SELECT 2, 5, 'Sælger'
  UNION ALL SELECT 2, 6, 'Sælger';

INSERT INTO brancher (Brancher_branche)
  SELECT 'Byggeri'
  UNION ALL SELECT 'Detailhandel'
  UNION ALL SELECT 'Elektronik'
  UNION ALL SELECT 'Engroshandel'
  UNION ALL SELECT 'Fødevarer'
  UNION ALL SELECT 'IT og software'
  UNION ALL SELECT 'Landbrug'
  UNION ALL SELECT 'Logistik'
  UNION ALL SELECT 'Maskinindustri'
  UNION ALL SELECT 'Rådgivning'
  UNION ALL SELECT 'Sundhed'
  UNION ALL SELECT 'Turisme';

INSERT INTO kundekategorier (kategori_text)
  SELECT 'A-kunde'
  UNION ALL SELECT 'B-kunde'
  UNION ALL SELECT 'C-kunde'
  UNION ALL SELECT 'Emne'
  UNION ALL SELECT 'Forhandler'
  UNION ALL SELECT 'Leverandør';

INSERT INTO gruppe (gruppe_tekst)
  SELECT 'Nyhedsbrev'
  UNION ALL SELECT 'Messe 2024'
  UNION ALL SELECT 'Julegave'
  UNION ALL SELECT 'Partner'
  UNION ALL SELECT 'Partner Plus';

INSERT INTO egen_tabel (egen_tekst)
  SELECT 'Nord'
  UNION ALL SELECT 'Syd'
  UNION ALL SELECT 'Øst'
  UNION ALL SELECT 'Vest';

INSERT INTO opfølgningstyper (Opfølgning_art)
  SELECT 'Telefonopkald'
  UNION ALL SELECT 'Møde'
  UNION ALL SELECT 'Tilbud følges op'
  UNION ALL SELECT 'Demonstration'
  UNION ALL SELECT 'Brev';

INSERT INTO tstatus (t_status_kode, t_status_tekst)
  SELECT 10, 'Åben'
  UNION ALL SELECT 20, 'Sendt'
  UNION ALL SELECT 30, 'Forhandling'
  UNION ALL SELECT 40, 'Vundet'
  UNION ALL SELECT 50, 'Tabt';

INSERT INTO distrikter (distrikt_tekst)
  SELECT 'Jylland'
  UNION ALL SELECT 'Fyn'
  UNION ALL SELECT 'Sjælland'
  UNION ALL SELECT 'Sverige'
  UNION ALL SELECT 'Norge'
  UNION ALL SELECT 'Tyskland';

INSERT INTO linktype (Tekst)
  SELECT 'Backup-sælger'
  UNION ALL SELECT 'Servicetekniker'
  UNION ALL SELECT 'Key account';

INSERT INTO KLinkType (Tekst)
  SELECT 'Backup-sælger'
  UNION ALL SELECT 'Servicetekniker'
  UNION ALL SELECT 'Key account';

INSERT INTO statuskoder (Status_kode, Status_tekst)
  SELECT 10, 'Idé'
  UNION ALL SELECT 20, 'Kvalificeret'
  UNION ALL SELECT 30, 'Beslutning'
  UNION ALL SELECT 40, 'Afsluttet';

INSERT INTO produkter (produkt_kortnavn, produkt_varenummer, produkt_pris)
  SELECT 'CRM Basis', 'CRM-100', 12500
  UNION ALL SELECT 'CRM Pro', 'CRM-200', 29500
  UNION ALL SELECT 'Service', 'SRV-10', 950
  UNION ALL SELECT 'Kursus', 'KUR-1', 4500
  UNION ALL SELECT 'Integration', 'INT-5', 18000;

INSERT INTO SagsTypeKartotek (SAGNR, SAGNAVN, Fakt_kto_nr)
  SELECT 100, 'Support', 3010
  UNION ALL SELECT 200, 'Installation', 3020
  UNION ALL SELECT 300, 'Konsulentopgave', 3030;

INSERT INTO JobKartotek (JOBNR, JOBNAVN, GRUPPE)
  SELECT 100, 'Rådgivning', 1
  UNION ALL SELECT 110, 'Programmering', 2
  UNION ALL SELECT 120, 'Transport', 3
  UNION ALL SELECT 130, 'Administration', 4;

INSERT INTO CampTypes ([Name])
  SELECT 'Kundeaften'
  UNION ALL SELECT 'Nyhedsbrev';

INSERT INTO CampRespTypes ([Name])
  SELECT 'Deltager'
  UNION ALL SELECT 'Ønsker besøg'
  UNION ALL SELECT 'Ikke interesseret';

INSERT INTO kontaktkategori (KKategori_tekst)
  SELECT 'Indkøb'
  UNION ALL SELECT 'Økonomi'
  UNION ALL SELECT 'IT'
  UNION ALL SELECT 'Ledelse'
  UNION ALL SELECT 'Salg';

INSERT INTO Attention (attention_tekst)
  SELECT 'Direktionen'
  UNION ALL SELECT 'Indkøbsafdelingen'
  UNION ALL SELECT 'Økonomiafdelingen'
  UNION ALL SELECT 'Salgsafdelingen';

INSERT INTO lbmat (lbmat_tekst)
  SELECT 'Nyhedsbrev'
  UNION ALL SELECT 'Prisliste'
  UNION ALL SELECT 'Brochure'
  UNION ALL SELECT 'Julekort';

INSERT INTO tilbudskategori (tk_tekst)
  SELECT 'Licens'
  UNION ALL SELECT 'Service'
  UNION ALL SELECT 'Kursus'
  UNION ALL SELECT 'Konsulentydelse';

INSERT INTO Cust_Offer_Link_Types ([Type])
  SELECT 'Forhandler'
  UNION ALL SELECT 'Underleverandør'
  UNION ALL SELECT 'Partner';

INSERT INTO Cust_Cust_Link_Types ([Name])
  SELECT 'Datterselskab'
  UNION ALL SELECT 'Moderselskab'
  UNION ALL SELECT 'Samarbejdspartner';

INSERT INTO Offer_Select1st ([Text])
  SELECT 'Ny kunde'
  UNION ALL SELECT 'Mersalg'
  UNION ALL SELECT 'Genkøb';

INSERT INTO Offer_Select2nd ([Text])
  SELECT 'Messe'
  UNION ALL SELECT 'Web'
  UNION ALL SELECT 'Anbefaling';

INSERT INTO Offer_Select3rd ([Text])
  SELECT 'Lille'
  UNION ALL SELECT 'Mellem'
  UNION ALL SELECT 'Stor';

INSERT INTO Currencies (ISOCurrency, CurrencyName, CurrencyExchangeRate)
  SELECT 'EUR', 'Euro', 745
  UNION ALL SELECT 'SEK', 'Svenske kroner', 70
  UNION ALL SELECT 'NOK', 'Norske kroner', 63.8
  UNION ALL SELECT 'USD', 'US dollar', 690
  UNION ALL SELECT 'GBP', 'Britiske pund', 865
  UNION ALL SELECT 'PLN', 'Polske zloty', NULL;

INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10001', 'Kronborg Handel ASA', NULL, 'Kongens gate 54', '0150', 'Oslo', NULL, 'Norge', '+47 74 53 13 29', '+47 96 99 76 81', NULL, 'info@kronborghandel.no', 9, 3, 'JulegaveÊPartnerÊ', NULL, 3, 'D', 1, 33, 'Andelsselskab', #04/22/2021#, 'DEMO', #09/14/2021#, 'HANS', False, 'Kunde siden 2021.', 'Bronze', #11/24/2024#
  UNION ALL SELECT '10002', 'Öberg Konsult HB', NULL, 'Drottninggatan 18', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 51 76 67 50', NULL, 'www.oebergkonsult.se', NULL, 4, 5, 'Messe 2024Ê', NULL, 6, 'D', 12, 0, 'Familieejet', #09/12/2022#, 'DEMO', #06/28/2023#, 'ANKE', False, NULL, NULL, #12/12/2024#
  UNION ALL SELECT '10003', 'Andersen Logistik I/S', NULL, 'Fabriksvej 88', '2100', 'København Ø', NULL, 'Danmark', '+45 72 00 96 62', NULL, 'www.andersenlogistik.dk', NULL, 10, 5, 'JulegaveÊ', NULL, 5, 'H', 5, 100, 'Andelsselskab', #08/06/2024#, 'DEMO', #03/23/2025#, 'LARS', False, NULL, NULL, NULL
  UNION ALL SELECT '10004', 'Granly Data & Søn', NULL, 'Skovvej 71', '7400', 'Herning', NULL, 'Danmark', '+45 40 29 73 92', '+45 47 27 48 37', 'www.granlydata.dk', NULL, 6, 2, NULL, NULL, 6, 'J', 12, 75, NULL, #08/08/2024#, 'DEMO', #04/12/2025#, 'ANKE', False, NULL, 'Sølv', #10/12/2024#
  UNION ALL SELECT '10005', 'Vestkyst Byg A/S', 'Afd. Herning', 'Nørregade 102', '7400', 'Herning', 'Postboks 200', 'Danmark', '+45 63 85 82 53', '+45 30 62 39 00', 'www.vestkystbyg.dk', 'info@vestkystbyg.dk', 11, 5, 'NyhedsbrevÊ', 1, 2, 'K', 80, 0, 'Andelsselskab', #09/25/2024#, 'DEMO', #01/07/2025#, 'DEMO', False, 'Kunde siden 2024.', 'Guld', #08/22/2024#
  UNION ALL SELECT '10006', 'Johansen Data ASA', NULL, 'Kongens gate 111', '5003', 'Bergen', NULL, 'Norge', '+47 27 70 05 23', NULL, NULL, 'info@johansendata.no', 9, 4, 'Partner PlusÊ', NULL, 2, 'B', 80, 0, 'Privatejet', #06/03/2024#, 'DEMO', #10/27/2024#, 'DEMO', False, NULL, 'Bronze', #07/13/2024#
  UNION ALL SELECT '10007', 'Hansen VVS A/S', 'Afd. Aalborg', 'Industrivej 20', '9000', 'Aalborg', NULL, 'Danmark', '+45 64 67 83 15', '+45 47 86 24 69', NULL, 'info@hansenvvs.dk', 11, 2, 'Messe 2024ÊJulegaveÊPartner PlusÊ', NULL, 2, 'D', 120, 50, NULL, #11/08/2022#, 'DEMO', #05/26/2023#, 'DEMO', False, NULL, 'Sølv', #07/03/2024#
  UNION ALL SELECT '10008', 'Vestkyst Byg & Co', NULL, 'Industrivej 30', '9000', 'Aalborg', NULL, 'Danmark', '+45 75 85 04 04', NULL, 'www.vestkystbyg.dk', 'info@vestkystbyg.dk', 11, 4, 'Messe 2024Ê', NULL, 2, 'G', 600, 33, 'Privatejet', #04/18/2024#, 'DEMO', #11/02/2024#, 'DEMO', False, 'Kunde siden 2024.', 'Sølv', #01/25/2024#
  UNION ALL SELECT '10009', 'Mølle Handel AS', NULL, 'Storgata 2', '7011', 'Trondheim', 'Postboks 756', 'Norge', '+47 22 61 07 40', NULL, NULL, 'info@moellehandel.no', 8, 1, 'Messe 2024Ê', 3, 5, 'E', 35, 50, 'Privatejet', #07/24/2021#, 'DEMO', #02/18/2022#, 'LARS', False, 'Kunde siden 2021.', NULL, #10/09/2024#
  UNION ALL SELECT '10010', 'Solvang Handel AG', NULL, 'Bahnhofstraße 119', '24103', 'Kiel', NULL, 'Tyskland', '+49 69 90 45 79', NULL, 'www.solvanghandel.de', 'info@solvanghandel.de', 11, 2, NULL, 4, 2, 'E', 35, 33, 'Andelsselskab', #06/25/2023#, 'DEMO', #01/25/2024#, 'DEMO', False, NULL, 'Sølv', #10/09/2024#
  UNION ALL SELECT '10011', 'Hanne Rasmussen ApS', NULL, 'Østergade 31', '4000', 'Roskilde', NULL, 'Danmark', '+45 28 79 15 36', NULL, 'www.hannerasmussen.dk', 'info@hannerasmussen.dk', 2, 1, 'Messe 2024ÊJulegaveÊ', 4, 5, 'A', 1, 0, 'Koncern', #01/18/2023#, 'DEMO', #09/26/2023#, 'LARS', False, 'Kunde siden 2023.', 'Sølv', #11/08/2024#
  UNION ALL SELECT '10012', 'Egely Møbler A/S', NULL, 'Havnegade 14', '8000', 'Aarhus C', NULL, 'Danmark', '+45 96 03 82 31', NULL, 'www.egelymoebler.dk', NULL, 3, 1, 'NyhedsbrevÊJulegaveÊ', NULL, 5, 'E', 50, 0, 'Andelsselskab', #10/27/2024#, 'DEMO', #10/31/2024#, 'LARS', False, NULL, 'Guld', #10/18/2024#
  UNION ALL SELECT '10013', 'Rasmussen Trading A/S', NULL, 'Bredgade 108', '3000', 'Helsingør', 'Postboks 916', 'Danmark', '+45 86 49 54 35', NULL, 'www.rasmussentrading.dk', 'info@rasmussentrading.dk', 9, 2, 'JulegaveÊ', NULL, 2, 'D', 80, 0, 'Familieejet', #01/25/2022#, 'DEMO', #04/09/2022#, 'DEMO', False, NULL, 'Sølv', #12/11/2024#
  UNION ALL SELECT '10014', 'Anders Berg & Co', NULL, 'Søndergade 47', '7100', 'Vejle', 'Postboks 986', 'Danmark', '+45 84 06 93 38', NULL, NULL, NULL, 5, 3, 'Messe 2024Ê', 1, 5, 'B', 20, 25, NULL, #05/11/2022#, 'DEMO', #10/14/2022#, 'LARS', False, NULL, NULL, NULL
  UNION ALL SELECT '10015', 'Müller Software GmbH & Co. KG', NULL, 'Schillerstraße 40', '24937', 'Flensburg', NULL, 'Tyskland', '+49 43 68 87 70', NULL, NULL, NULL, 7, 4, NULL, NULL, 5, 'G', 250, 25, NULL, #03/01/2021#, 'DEMO', #08/26/2021#, 'LARS', False, 'Kunde siden 2021.', 'Bronze', #04/06/2024#
  UNION ALL SELECT '10016', 'Skovly Trä HB', NULL, 'Hamngatan 102', '111 20', 'Stockholm', NULL, 'Sverige', '+46 54 07 83 90', NULL, 'www.skovlytrae.se', 'info@skovlytrae.se', 12, 6, 'JulegaveÊ', 4, 6, 'I', 80, 75, NULL, #03/19/2021#, 'DEMO', #11/20/2021#, 'ANKE', False, 'Kunde siden 2021.', 'Bronze', #10/02/2024#
  UNION ALL SELECT '10017', 'Klitgaard Logistik ApS', 'Afd. Odense C', 'Torvet 116', '5000', 'Odense C', 'Postboks 442', 'Danmark', '+45 80 38 67 20', '+45 39 25 64 99', 'www.klitgaardlogistik.dk', NULL, 8, 6, NULL, 1, 3, 'C', 35, 100, 'Privatejet', #04/04/2024#, 'DEMO', #09/11/2024#, 'HANS', False, 'Kunde siden 2024.', 'Guld', NULL
  UNION ALL SELECT '10018', 'Müller Elektrotechnik GmbH', NULL, 'Hauptstraße 108', '24103', 'Kiel', NULL, 'Tyskland', '+49 60 77 82 21', NULL, NULL, NULL, 4, 6, NULL, NULL, 5, 'J', 600, 0, 'Andelsselskab', #03/17/2023#, 'DEMO', #08/02/2023#, 'LARS', False, 'Kunde siden 2023.', 'Bronze', NULL
  UNION ALL SELECT '10019', 'Ravn Logistik & Søn', NULL, 'Fabriksvej 81', '7400', 'Herning', NULL, 'Danmark', '+45 97 14 89 49', NULL, 'www.ravnlogistik.dk', 'info@ravnlogistik.dk', 4, 3, NULL, 3, 5, 'L', 1, 50, 'Familieejet', #03/06/2024#, 'DEMO', #05/09/2024#, 'LARS', False, NULL, NULL, #12/24/2024#
  UNION ALL SELECT '10020', 'Eriksson Transport & Söner AB', NULL, 'Industrigatan 41', '211 20', 'Malmö', NULL, 'Sverige', '+46 38 98 08 55', NULL, 'www.erikssontransport.se', 'info@erikssontransport.se', 8, 2, NULL, NULL, 5, 'C', 80, 0, 'Koncern', #02/21/2022#, 'DEMO', #08/21/2022#, 'LARS', False, NULL, NULL, #04/09/2024#
  UNION ALL SELECT '10021', 'Østergaard Transport ApS', NULL, 'Kirkevej 8', '6700', 'Esbjerg', NULL, 'Danmark', '+45 70 49 97 23', '+45 40 69 71 35', 'www.oestergaardtransport.dk', 'info@oestergaardtransport.dk', 11, 4, 'Messe 2024Ê', NULL, 2, 'A', 5, 33, NULL, #05/25/2023#, 'DEMO', #09/02/2023#, 'DEMO', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10022', 'Rasmus Østergaard ApS', NULL, 'Østergade 5', '6700', 'Esbjerg', 'Postboks 274', 'Danmark', '+45 47 85 76 81', NULL, NULL, NULL, 2, 6, NULL, NULL, 6, 'D', 3, 25, NULL, #10/25/2022#, 'DEMO', #02/12/2023#, 'ANKE', False, 'Kunde siden 2022.', NULL, #11/03/2024#
  UNION ALL SELECT '10023', 'Camilla Dahl & Co', NULL, 'Strandvejen 12', '7100', 'Vejle', NULL, 'Danmark', '+45 37 99 39 85', NULL, 'www.camilladahl.dk', NULL, 3, 3, 'PartnerÊPartner PlusÊ', NULL, 2, 'I', 600, 50, 'Andelsselskab', #11/05/2023#, 'DEMO', #01/31/2024#, 'DEMO', False, NULL, 'Sølv', #08/05/2024#
  UNION ALL SELECT '10024', 'Fjord Foder A/S', NULL, 'Vestergade 67', '6000', 'Kolding', NULL, 'Danmark', '+45 52 84 67 91', NULL, NULL, 'info@fjordfoder.dk', 8, 4, NULL, NULL, 6, 'F', 8, 10, 'Familieejet', #04/09/2021#, 'DEMO', #05/26/2021#, 'ANKE', False, NULL, 'Bronze', NULL
  UNION ALL SELECT '10025', 'Andersson Transport & Söner AB', NULL, 'Storgatan 71', '222 21', 'Lund', NULL, 'Sverige', '+46 52 29 25 46', NULL, 'www.anderssontransport.se', 'info@anderssontransport.se', 4, 4, 'NyhedsbrevÊ', 4, 6, 'K', 5, 100, 'Privatejet', #11/19/2024#, 'DEMO', #03/22/2025#, 'ANKE', False, 'Kunde siden 2024.', 'Bronze', #02/03/2024#
  UNION ALL SELECT '10026', 'Hansen Bygg AS', NULL, 'Karl Johans gate 15', '0150', 'Oslo', NULL, 'Norge', '+47 72 25 54 97', NULL, 'www.hansenbygg.no', NULL, 5, 3, 'PartnerÊ', NULL, 3, 'H', 120, 100, 'Familieejet', #01/19/2023#, 'DEMO', #10/31/2023#, 'HANS', False, 'Kunde siden 2023.', 'Bronze', #07/14/2024#
  UNION ALL SELECT '10027', 'Viking Konsult AB', NULL, 'Drottninggatan 39', '411 03', 'Göteborg', NULL, 'Sverige', '+46 42 36 24 61', NULL, NULL, 'info@vikingkonsult.se', 9, 3, 'NyhedsbrevÊ', 4, 3, 'B', 120, 0, 'Andelsselskab', #08/11/2022#, 'DEMO', #12/03/2022#, 'HANS', False, 'Kunde siden 2022.', NULL, #10/12/2024#
  UNION ALL SELECT '10028', 'Fischer GmbH', NULL, 'Schillerstraße 36', '50667', 'Köln', NULL, 'Tyskland', '+49 83 59 03 44', NULL, 'www.fischergmbh.de', 'info@fischergmbh.de', 5, 6, NULL, NULL, 6, 'G', 120, 50, 'Familieejet', #08/06/2021#, 'DEMO', #08/26/2021#, 'ANKE', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10029', 'Rasmus Østergaard A/S', NULL, 'Vestergade 13', '4000', 'Roskilde', NULL, 'Danmark', '+45 40 56 57 96', NULL, 'www.rasmusoestergaard.dk', NULL, 1, 4, NULL, 3, 5, 'L', 1, 33, 'Koncern', #11/21/2022#, 'DEMO', #06/07/2023#, 'LARS', False, NULL, 'Bronze', #11/06/2024#
  UNION ALL SELECT '10030', 'Ørn Trading & Co', NULL, 'Industrivej 91', '6000', 'Kolding', 'Postboks 775', 'Danmark', '+45 63 13 15 92', NULL, NULL, NULL, 6, 3, NULL, 3, 2, 'J', 120, 75, 'Koncern', #02/12/2023#, 'DEMO', #10/26/2023#, 'DEMO', False, 'Kunde siden 2023.', 'Bronze', NULL
  UNION ALL SELECT '10031', 'Lund A/S', NULL, 'Industrivej 116', '8000', 'Aarhus C', NULL, 'Danmark', '+45 95 04 73 75', NULL, NULL, 'info@lund.dk', 5, 2, NULL, NULL, 3, 'A', 1, 0, NULL, #12/16/2024#, 'DEMO', #06/10/2025#, 'HANS', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10032', 'Eriksson Konsult & Söner AB', NULL, 'Hamngatan 69', '411 03', 'Göteborg', NULL, 'Sverige', '+46 56 17 83 56', NULL, NULL, 'info@erikssonkonsult.se', 9, 4, 'JulegaveÊ', 2, 6, 'E', 3, 75, 'Koncern', #09/03/2024#, 'DEMO', #06/12/2025#, 'ANKE', False, 'Kunde siden 2024.', 'Sølv', #08/06/2024#
  UNION ALL SELECT '10033', 'Erik Karlsson & Söner AB', NULL, 'Drottninggatan 32', '222 21', 'Lund', NULL, 'Sverige', '+46 61 55 72 92', NULL, NULL, 'info@erikkarlsson.se', 1, 2, 'NyhedsbrevÊ', NULL, 6, 'G', 120, 50, NULL, #08/25/2024#, 'DEMO', #02/18/2025#, 'ANKE', False, 'Kunde siden 2024.', 'Guld', #09/21/2024#
  UNION ALL SELECT '10034', 'Søndergaard & Søn', NULL, 'Østergade 40', '1050', 'København K', NULL, 'Danmark', '+45 60 98 08 79', '+45 80 19 23 06', NULL, 'info@soendergaardsoen.dk', 6, 6, 'NyhedsbrevÊJulegaveÊ', NULL, 6, 'G', 5, 25, 'Koncern', #03/09/2023#, 'DEMO', #10/11/2023#, 'ANKE', False, NULL, 'Sølv', #10/10/2024#
  UNION ALL SELECT '10035', 'Klitgaard Møbler I/S', NULL, 'Kirkevej 56', '9000', 'Aalborg', NULL, 'Danmark', '+45 76 90 99 47', '+45 34 69 78 62', 'www.klitgaardmoebler.dk', NULL, 2, 3, 'Messe 2024ÊPartner PlusÊ', 2, 6, 'C', 1, 25, 'Koncern', #03/10/2023#, 'DEMO', #12/01/2023#, 'ANKE', False, NULL, NULL, NULL
  UNION ALL SELECT '10036', 'Falk Byg & Søn', NULL, 'Fabriksvej 68', '6700', 'Esbjerg', NULL, 'Danmark', '+45 46 88 62 11', NULL, 'www.falkbyg.dk', 'info@falkbyg.dk', 6, 6, NULL, NULL, 2, 'I', 120, 100, 'Andelsselskab', #06/10/2022#, 'DEMO', #01/04/2023#, 'DEMO', False, NULL, NULL, NULL
  UNION ALL SELECT '10037', 'Falk Byg I/S', NULL, 'Vestergade 96', '6000', 'Kolding', 'Postboks 117', 'Danmark', '+45 75 22 83 01', '+45 62 94 48 61', 'www.falkbyg.dk', 'info@falkbyg.dk', 5, 2, 'JulegaveÊPartnerÊ', 4, 3, 'I', 80, 33, 'Koncern', #02/27/2022#, 'DEMO', #10/12/2022#, 'HANS', False, 'Kunde siden 2022.', 'Guld', NULL
  UNION ALL SELECT '10038', 'Kari Johansen AS', NULL, 'Karl Johans gate 71', '7011', 'Trondheim', NULL, 'Norge', '+47 38 27 86 89', '+47 61 26 12 51', 'www.karijohansen.no', NULL, 7, 2, 'Messe 2024ÊJulegaveÊ', NULL, 6, 'J', 20, 0, 'Koncern', #01/13/2021#, 'DEMO', #10/01/2021#, 'ANKE', False, NULL, 'Bronze', NULL
  UNION ALL SELECT '10039', 'Nordic Trä HB', NULL, 'Drottninggatan 35', '411 03', 'Göteborg', NULL, 'Sverige', '+46 66 71 54 37', NULL, NULL, 'info@nordictrae.se', 3, 4, NULL, 1, 2, 'H', 250, 33, 'Familieejet', #04/01/2022#, 'DEMO', #04/14/2022#, 'DEMO', False, NULL, NULL, #11/01/2024#
  UNION ALL SELECT '10040', 'Andersson HB', NULL, 'Drottninggatan 82', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 30 10 26 26', NULL, 'www.anderssonhb.se', NULL, 12, 5, 'Messe 2024Ê', 4, 2, 'K', 8, 100, NULL, #03/19/2021#, 'DEMO', #03/22/2021#, 'DEMO', False, 'Kunde siden 2021.', NULL, NULL;
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10041', 'Silje Olsen AS', NULL, 'Storgata 84', '5003', 'Bergen', 'Postboks 262', 'Norge', '+47 25 22 53 85', NULL, 'www.siljeolsen.no', 'info@siljeolsen.no', 8, 6, 'Messe 2024Ê', NULL, 6, 'G', 120, 50, NULL, #11/05/2024#, 'DEMO', #02/09/2025#, 'ANKE', False, NULL, NULL, #11/06/2024#
  UNION ALL SELECT '10042', 'Bakkely Maskiner I/S', NULL, 'Skovvej 34', '2100', 'København Ø', NULL, 'Danmark', '+45 40 49 12 86', NULL, 'www.bakkelymaskiner.dk', NULL, 6, 5, 'JulegaveÊPartner PlusÊ', 3, 2, 'G', 35, 50, 'Koncern', #03/16/2024#, 'DEMO', #08/20/2024#, 'DEMO', False, NULL, NULL, NULL
  UNION ALL SELECT '10043', 'Johansen Data AS', NULL, 'Kongens gate 46', '5003', 'Bergen', NULL, 'Norge', '+47 56 85 52 42', NULL, 'www.johansendata.no', NULL, 2, 3, 'Partner PlusÊ', NULL, 6, 'D', 80, 75, NULL, #11/16/2021#, 'DEMO', #02/21/2022#, 'ANKE', False, 'Kunde siden 2021.', NULL, NULL
  UNION ALL SELECT '10044', 'Jens Østergaard ApS', NULL, 'Nørregade 90', '3000', 'Helsingør', NULL, 'Danmark', '+45 60 34 03 42', NULL, 'www.jensoestergaard.dk', 'info@jensoestergaard.dk', 12, 1, NULL, 4, 6, 'J', 35, 0, 'Koncern', #05/08/2021#, 'DEMO', #12/13/2021#, 'ANKE', False, NULL, 'Sølv', #08/23/2024#
  UNION ALL SELECT '10045', 'Fischer KG', 'Afd. Köln', 'Bahnhofstraße 89', '50667', 'Köln', 'Postboks 317', 'Tyskland', '+49 21 03 37 86', '+49 95 62 63 29', 'www.fischerkg.de', NULL, 8, 4, NULL, 4, 3, 'G', 8, 0, NULL, #11/20/2022#, 'DEMO', #05/03/2023#, 'HANS', False, NULL, NULL, #08/13/2024#
  UNION ALL SELECT '10046', 'Johansen ASA', NULL, 'Kongens gate 106', '0150', 'Oslo', NULL, 'Norge', '+47 95 39 00 19', NULL, NULL, NULL, 6, 4, 'PartnerÊPartner PlusÊ', NULL, 3, 'B', 5, 33, 'Koncern', #12/14/2022#, 'DEMO', #06/08/2023#, 'HANS', False, NULL, 'Guld', #11/24/2024#
  UNION ALL SELECT '10047', 'Thomas Schröder KG', NULL, 'Industriestraße 3', '24937', 'Flensburg', NULL, 'Tyskland', '+49 86 07 14 13', NULL, 'www.thomasschroeder.de', 'info@thomasschroeder.de', 11, 2, 'NyhedsbrevÊ', 3, 6, 'K', 80, 25, 'Koncern', #04/23/2021#, 'DEMO', #12/09/2021#, 'ANKE', False, 'Kunde siden 2021.', 'Bronze', #09/20/2024#
  UNION ALL SELECT '10048', 'Polar Maskiner & Co', NULL, 'Søndergade 91', '4000', 'Roskilde', NULL, 'Danmark', '+45 96 69 35 76', NULL, 'www.polarmaskiner.dk', 'info@polarmaskiner.dk', 1, 3, 'JulegaveÊPartner PlusÊ', 1, 5, 'G', 20, 10, 'Privatejet', #03/08/2024#, 'DEMO', #08/20/2024#, 'LARS', False, NULL, 'Sølv', #05/13/2024#
  UNION ALL SELECT '10049', 'Eriksson & Söner AB', NULL, 'Storgatan 39', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 48 43 31 05', NULL, NULL, NULL, 8, 2, 'Messe 2024ÊJulegaveÊ', 3, 6, 'F', 1, 0, 'Koncern', #02/06/2021#, 'DEMO', #11/03/2021#, 'ANKE', False, NULL, 'Sølv', #02/22/2024#
  UNION ALL SELECT '10050', 'Nordlys Maschinenbau GmbH', NULL, 'Bahnhofstraße 35', '20095', 'Hamburg', NULL, 'Tyskland', '+49 24 38 04 77', NULL, 'www.nordlysmaschinenbau.de', 'info@nordlysmaschinenbau.de', 9, 5, NULL, NULL, 2, 'F', 3, 25, NULL, #05/12/2023#, 'DEMO', #12/05/2023#, 'DEMO', False, 'Kunde siden 2023.', 'Sølv', NULL
  UNION ALL SELECT '10051', 'Rasmus Andersen & Co', NULL, 'Kirkevej 73', '5000', 'Odense C', NULL, 'Danmark', '+45 45 35 89 11', NULL, NULL, NULL, 9, 3, NULL, NULL, 6, 'C', 5, 50, 'Privatejet', #02/01/2024#, 'DEMO', #04/11/2024#, 'ANKE', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10052', 'Erik Johansson HB', NULL, 'Drottninggatan 18', '411 03', 'Göteborg', NULL, 'Sverige', '+46 64 48 83 40', NULL, NULL, NULL, 4, 2, 'Partner PlusÊ', 1, 6, 'H', 3, 75, 'Andelsselskab', #07/26/2024#, 'DEMO', #12/28/2024#, 'ANKE', False, 'Kunde siden 2024.', 'Sølv', #02/22/2024#
  UNION ALL SELECT '10053', 'Berg I/S', NULL, 'Skovvej 26', '6700', 'Esbjerg', NULL, 'Danmark', '+45 79 90 64 73', '+45 26 16 70 51', 'www.berg.dk', 'info@berg.dk', 10, 6, 'Messe 2024Ê', NULL, 2, 'E', 250, 0, 'Koncern', #05/17/2023#, 'DEMO', #02/07/2024#, 'DEMO', False, NULL, 'Sølv', #06/01/2024#
  UNION ALL SELECT '10054', 'Bakkely Data A/S', NULL, 'Industrivej 88', '7100', 'Vejle', NULL, 'Danmark', '+45 67 38 29 74', NULL, NULL, NULL, 4, 5, 'NyhedsbrevÊ', 3, 3, 'A', 600, 10, 'Privatejet', #06/24/2021#, 'DEMO', #01/18/2022#, 'HANS', False, NULL, 'Bronze', #06/06/2024#
  UNION ALL SELECT '10055', 'Egely Handel HB', NULL, 'Hamngatan 50', '411 03', 'Göteborg', NULL, 'Sverige', '+46 85 92 52 40', NULL, 'www.egelyhandel.se', 'info@egelyhandel.se', 3, 2, 'Partner PlusÊ', 3, 3, 'I', 600, 0, NULL, #03/10/2022#, 'DEMO', #11/15/2022#, 'HANS', False, 'Kunde siden 2022.', 'Guld', #07/05/2024#
  UNION ALL SELECT '10056', 'Bølgen Trä & Söner AB', NULL, 'Kungsgatan 69', '252 21', 'Helsingborg', 'Postboks 984', 'Sverige', '+46 56 52 37 81', NULL, 'www.boelgentrae.se', 'info@boelgentrae.se', 9, 2, 'Partner PlusÊ', NULL, 6, 'E', 80, 0, NULL, #06/27/2022#, 'DEMO', #10/22/2022#, 'ANKE', True, 'Kunde siden 2022.', 'Sølv', NULL
  UNION ALL SELECT '10057', 'Niels Hansen I/S', NULL, 'Søndergade 71', '8700', 'Horsens', 'Postboks 804', 'Danmark', '+45 30 76 10 55', NULL, NULL, NULL, 3, 2, NULL, NULL, 2, 'K', 80, 50, 'Privatejet', #09/23/2024#, 'DEMO', #06/22/2025#, 'DEMO', False, 'Kunde siden 2024.', 'Guld', #07/27/2024#
  UNION ALL SELECT '10058', 'Nilsson HB', NULL, 'Kungsgatan 74', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 39 83 31 57', NULL, 'www.nilssonhb.se', 'info@nilssonhb.se', 5, 1, 'Messe 2024ÊPartnerÊ', 2, 3, 'L', 5, 100, 'Privatejet', #04/23/2024#, 'DEMO', #09/24/2024#, 'HANS', False, 'Kunde siden 2024.', 'Bronze', #06/17/2024#
  UNION ALL SELECT '10059', 'Egely Trä & Söner AB', 'Afd. Malmö', 'Industrigatan 22', '211 20', 'Malmö', 'Postboks 331', 'Sverige', '+46 67 31 63 39', NULL, 'www.egelytrae.se', 'info@egelytrae.se', 10, 5, 'NyhedsbrevÊ', 2, 5, 'I', 8, 75, 'Familieejet', #05/16/2024#, 'DEMO', #02/16/2025#, 'LARS', False, NULL, 'Sølv', #06/09/2024#
  UNION ALL SELECT '10060', 'Pedersen Foder A/S', NULL, 'Fabriksvej 120', '7400', 'Herning', NULL, 'Danmark', '+45 36 68 09 55', NULL, NULL, NULL, 2, 6, 'Messe 2024Ê', 1, 5, 'A', 120, 100, NULL, #11/20/2022#, 'DEMO', #05/31/2023#, 'LARS', False, 'Kunde siden 2022.', 'Bronze', #06/18/2024#
  UNION ALL SELECT '10061', 'Lynge Möbler AB', NULL, 'Industrigatan 72', '252 21', 'Helsingborg', 'Postboks 293', 'Sverige', '+46 78 90 59 46', NULL, NULL, NULL, 10, 1, 'NyhedsbrevÊJulegaveÊPartnerÊPartner PlusÊ', 4, 3, 'B', 35, 50, NULL, #09/24/2023#, 'DEMO', #07/01/2024#, 'HANS', False, NULL, 'Sølv', #06/20/2024#
  UNION ALL SELECT '10062', 'Bjørn Bakke ASA', NULL, 'Strandgaten 88', '0150', 'Oslo', NULL, 'Norge', '+47 92 28 46 10', NULL, NULL, 'info@bjoernbakke.no', 10, 2, 'NyhedsbrevÊPartner PlusÊ', 2, 2, 'H', 20, 50, NULL, #04/10/2023#, 'DEMO', #09/25/2023#, 'DEMO', False, 'Kunde siden 2023.', NULL, #02/28/2024#
  UNION ALL SELECT '10063', 'Nordic Handel ASA', 'Afd. Trondheim', 'Kongens gate 47', '7011', 'Trondheim', NULL, 'Norge', '+47 68 79 28 59', NULL, 'www.nordichandel.no', 'info@nordichandel.no', 11, 1, 'JulegaveÊ', NULL, 2, 'A', 5, 75, NULL, #01/14/2021#, 'DEMO', #05/26/2021#, 'DEMO', False, NULL, 'Guld', #12/18/2024#
  UNION ALL SELECT '10064', 'Niels Pedersen & Co', NULL, 'Fabriksvej 76', '6700', 'Esbjerg', NULL, 'Danmark', '+45 85 40 06 54', '+45 81 70 31 74', 'www.nielspedersen.dk', 'info@nielspedersen.dk', 1, 5, 'PartnerÊ', 3, 3, 'G', 35, 0, 'Privatejet', #08/23/2023#, 'DEMO', #03/24/2024#, 'HANS', False, NULL, 'Bronze', #04/10/2024#
  UNION ALL SELECT '10065', 'Nordlys Rejser & Co', NULL, 'Kirkevej 83', '6700', 'Esbjerg', NULL, 'Danmark', '+45 60 70 82 72', NULL, NULL, 'info@nordlysrejser.dk', 8, 1, 'JulegaveÊPartnerÊ', NULL, 2, 'E', 1, 0, 'Privatejet', #09/20/2022#, 'DEMO', #05/14/2023#, 'DEMO', False, 'Kunde siden 2022.', 'Bronze', #09/01/2024#
  UNION ALL SELECT '10066', 'Jensen Logistik I/S', NULL, 'Strandvejen 29', '6700', 'Esbjerg', NULL, 'Danmark', '+45 94 90 68 09', '+45 74 93 08 33', 'www.jensenlogistik.dk', 'info@jensenlogistik.dk', 12, 4, NULL, NULL, 3, 'F', 12, 100, NULL, #07/09/2021#, 'DEMO', #02/16/2022#, 'HANS', False, NULL, NULL, #12/09/2024#
  UNION ALL SELECT '10067', 'Kronborg Bygg AS', NULL, 'Strandgaten 95', '7011', 'Trondheim', NULL, 'Norge', '+47 31 36 06 75', NULL, 'www.kronborgbygg.no', NULL, 1, 6, 'JulegaveÊPartnerÊPartner PlusÊ', 3, 5, 'D', 250, 75, 'Familieejet', #01/11/2021#, 'DEMO', #10/17/2021#, 'LARS', True, NULL, 'Bronze', NULL
  UNION ALL SELECT '10068', 'Atlant Møbler & Co', 'Afd. Esbjerg', 'Nørregade 73', '6700', 'Esbjerg', NULL, 'Danmark', '+45 71 62 58 29', NULL, NULL, 'info@atlantmoebler.dk', 10, 3, 'Messe 2024Ê', 2, 5, 'H', 50, 0, NULL, #08/09/2022#, 'DEMO', #11/17/2022#, 'LARS', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10069', 'Havblik Byg & Co', NULL, 'Vestergade 17', '6700', 'Esbjerg', NULL, 'Danmark', '+45 94 45 33 32', NULL, 'www.havblikbyg.dk', NULL, 5, 3, NULL, 2, 2, 'J', 3, 10, NULL, #08/04/2022#, 'DEMO', #11/26/2022#, 'DEMO', False, 'Kunde siden 2022.', NULL, NULL
  UNION ALL SELECT '10070', 'Erik Svensson AB', 'Afd. Lund', 'Drottninggatan 9', '222 21', 'Lund', NULL, 'Sverige', '+46 76 18 37 98', NULL, 'www.eriksvensson.se', 'info@eriksvensson.se', 4, 6, 'Messe 2024ÊPartnerÊ', 1, 6, 'L', 50, 0, 'Koncern', #10/05/2024#, 'DEMO', #07/27/2025#, 'ANKE', False, 'Kunde siden 2024.', 'Bronze', NULL
  UNION ALL SELECT '10071', 'Peter Holm A/S', NULL, 'Havnegade 85', '6000', 'Kolding', NULL, 'Danmark', '+45 62 94 99 57', NULL, NULL, 'info@peterholm.dk', 3, 6, 'Messe 2024Ê', 1, 6, 'J', 80, 33, NULL, #01/28/2022#, 'DEMO', #10/24/2022#, 'ANKE', False, NULL, 'Sølv', #11/03/2024#
  UNION ALL SELECT '10072', 'Schmidt Stahlbau AG', NULL, 'Hafenstraße 7', '50667', 'Köln', NULL, 'Tyskland', '+49 98 78 55 97', NULL, NULL, 'info@schmidtstahlbau.de', 3, 1, NULL, 2, 6, 'J', 120, 100, 'Koncern', #05/10/2023#, 'DEMO', #12/18/2023#, 'ANKE', False, NULL, 'Sølv', #07/24/2024#
  UNION ALL SELECT '10073', 'Fischer GmbH & Co. KG', NULL, 'Lindenallee 52', '50667', 'Köln', NULL, 'Tyskland', '+49 37 19 35 09', '+49 69 19 63 68', 'www.fischergmbh.de', 'info@fischergmbh.de', 9, 5, 'Partner PlusÊ', NULL, 5, 'H', 600, 50, 'Familieejet', #11/08/2021#, 'DEMO', #11/14/2021#, 'LARS', False, NULL, 'Sølv', #08/14/2024#
  UNION ALL SELECT '10074', 'Lise Østergaard A/S', NULL, 'Vestergade 112', '6000', 'Kolding', NULL, 'Danmark', '+45 31 58 12 89', NULL, 'www.liseoestergaard.dk', 'info@liseoestergaard.dk', 7, 4, 'Messe 2024Ê', 4, 2, 'G', 120, 10, 'Koncern', #09/16/2023#, 'DEMO', #03/12/2024#, 'DEMO', False, NULL, 'Bronze', #10/16/2024#
  UNION ALL SELECT '10075', 'Birgitte Rasmussen ApS', NULL, 'Østergade 9', '8700', 'Horsens', 'Postboks 757', 'Danmark', '+45 92 27 76 84', '+45 56 90 19 79', NULL, 'info@birgitterasmussen.dk', 9, 5, 'NyhedsbrevÊJulegaveÊPartnerÊPartner PlusÊ', NULL, 2, 'I', 3, 0, 'Familieejet', #07/21/2024#, 'DEMO', #12/25/2024#, 'DEMO', False, NULL, 'Bronze', #07/17/2024#
  UNION ALL SELECT '10076', 'Solvang Trading & Søn', NULL, 'Kirkevej 73', '8000', 'Aarhus C', NULL, 'Danmark', '+45 32 11 42 49', NULL, NULL, NULL, 10, 4, NULL, 4, 5, 'E', 20, 0, 'Andelsselskab', #08/05/2023#, 'DEMO', #01/02/2024#, 'LARS', False, 'Kunde siden 2023.', 'Sølv', NULL
  UNION ALL SELECT '10077', 'Polar Transport I/S', NULL, 'Bredgade 55', '3000', 'Helsingør', NULL, 'Danmark', '+45 71 49 82 75', '+45 58 22 14 26', 'www.polartransport.dk', 'info@polartransport.dk', 11, 3, NULL, NULL, 6, 'K', 250, 0, 'Familieejet', #11/05/2022#, 'DEMO', #02/20/2023#, 'ANKE', False, NULL, 'Sølv', #11/12/2024#
  UNION ALL SELECT '10078', 'Baltic Handel & Co', NULL, 'Østergade 6', '7400', 'Herning', NULL, 'Danmark', '+45 73 07 15 74', NULL, NULL, 'info@baltichandel.dk', 12, 3, 'NyhedsbrevÊ', 4, 5, 'E', 1, 75, 'Familieejet', #09/18/2024#, 'DEMO', #09/27/2024#, 'LARS', False, NULL, NULL, NULL
  UNION ALL SELECT '10079', 'Ravn Elektro & Co', NULL, 'Havnegade 49', '5000', 'Odense C', NULL, 'Danmark', '+45 36 20 74 39', NULL, 'www.ravnelektro.dk', 'info@ravnelektro.dk', 8, 2, NULL, 1, 2, 'A', 600, 100, NULL, #11/17/2021#, 'DEMO', #01/18/2022#, 'DEMO', False, 'Kunde siden 2021.', 'Bronze', NULL
  UNION ALL SELECT '10080', 'Bakkely Maskiner & Co', NULL, 'Vestergade 46', '6000', 'Kolding', NULL, 'Danmark', '+45 28 98 86 27', '+45 27 43 20 32', 'www.bakkelymaskiner.dk', 'info@bakkelymaskiner.dk', 6, 1, NULL, 3, 2, 'F', 20, 0, 'Privatejet', #01/24/2024#, 'DEMO', #05/11/2024#, 'DEMO', False, NULL, NULL, NULL;
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10081', 'Karen Mortensen I/S', NULL, 'Strandvejen 74', '6000', 'Kolding', 'Postboks 724', 'Danmark', '+45 29 91 48 40', '+45 53 79 74 76', NULL, 'info@karenmortensen.dk', 6, 6, 'NyhedsbrevÊPartnerÊ', 1, 2, 'A', 50, 0, NULL, #06/12/2024#, 'DEMO', #03/17/2025#, 'DEMO', False, NULL, 'Guld', #02/06/2024#
  UNION ALL SELECT '10082', 'Bakkely Elektro ApS', NULL, 'Fabriksvej 118', '8000', 'Aarhus C', NULL, 'Danmark', '+45 37 52 96 55', NULL, 'www.bakkelyelektro.dk', 'info@bakkelyelektro.dk', 9, 3, 'JulegaveÊ', 2, 2, 'H', 12, 0, 'Koncern', #06/02/2021#, 'DEMO', #08/27/2021#, 'DEMO', False, 'Kunde siden 2021.', 'Guld', NULL
  UNION ALL SELECT '10083', 'Thomas Krüger GmbH', NULL, 'Hafenstraße 60', '80331', 'München', NULL, 'Tyskland', '+49 37 74 89 61', NULL, 'www.thomaskrueger.de', 'info@thomaskrueger.de', 10, 1, 'Partner PlusÊ', 1, 5, 'E', 80, 25, 'Andelsselskab', #12/15/2024#, 'DEMO', #04/03/2025#, 'LARS', False, NULL, NULL, NULL
  UNION ALL SELECT '10084', 'Lynge Logistik & Co', NULL, 'Skovvej 119', '5000', 'Odense C', 'Postboks 222', 'Danmark', '+45 91 54 20 86', NULL, NULL, NULL, 1, 6, 'Messe 2024Ê', 3, 6, 'D', 20, 100, 'Andelsselskab', #09/24/2022#, 'DEMO', #10/22/2022#, 'ANKE', False, 'Kunde siden 2022.', 'Sølv', NULL
  UNION ALL SELECT '10085', 'Skovly VVS A/S', NULL, 'Vestergade 119', '8000', 'Aarhus C', NULL, 'Danmark', '+45 80 90 00 67', NULL, NULL, 'info@skovlyvvs.dk', 8, 4, 'Partner PlusÊ', 3, 2, 'G', 600, 33, 'Privatejet', #03/13/2021#, 'DEMO', #09/12/2021#, 'DEMO', False, NULL, 'Guld', #12/23/2024#
  UNION ALL SELECT '10086', 'Anne Pedersen ApS', NULL, 'Kirkevej 38', '9000', 'Aalborg', NULL, 'Danmark', '+45 29 13 04 45', '+45 32 45 93 91', 'www.annepedersen.dk', NULL, 6, 3, 'Partner PlusÊ', 4, 6, 'I', 50, 0, 'Andelsselskab', #02/14/2021#, 'DEMO', #07/09/2021#, 'ANKE', False, 'Kunde siden 2021.', NULL, #09/19/2024#
  UNION ALL SELECT '10087', 'Viking Trading & Søn', NULL, 'Bredgade 58', '5000', 'Odense C', NULL, 'Danmark', '+45 52 90 57 82', '+45 97 99 40 92', 'www.vikingtrading.dk', NULL, 1, 6, NULL, NULL, 3, 'L', 120, 0, 'Koncern', #07/06/2024#, 'DEMO', #03/13/2025#, 'HANS', False, NULL, 'Guld', #11/27/2024#
  UNION ALL SELECT '10088', 'Havblik Maskiner I/S', NULL, 'Vestergade 19', '3000', 'Helsingør', NULL, 'Danmark', '+45 70 85 69 17', NULL, 'www.havblikmaskiner.dk', NULL, 10, 6, 'Partner PlusÊ', NULL, 5, 'I', 50, 25, 'Familieejet', #04/07/2022#, 'DEMO', #12/01/2022#, 'LARS', False, NULL, 'Bronze', #10/04/2024#
  UNION ALL SELECT '10089', 'Jens Mortensen & Co', NULL, 'Østergade 100', '7400', 'Herning', NULL, 'Danmark', '+45 50 19 09 25', '+45 69 66 26 69', 'www.jensmortensen.dk', 'info@jensmortensen.dk', 2, 3, 'Partner PlusÊ', NULL, 2, 'A', 1, 75, 'Privatejet', #04/14/2024#, 'DEMO', #04/28/2024#, 'DEMO', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10090', 'Ørn Konsulenterne I/S', NULL, 'Nørregade 54', '6700', 'Esbjerg', NULL, 'Danmark', '+45 98 26 26 41', '+45 34 51 13 79', NULL, NULL, 10, 1, 'Messe 2024ÊJulegaveÊ', 1, 2, 'C', 250, 25, 'Familieejet', #08/16/2023#, 'DEMO', #11/07/2023#, 'DEMO', False, NULL, 'Guld', #09/06/2024#
  UNION ALL SELECT '10091', 'Christensen I/S', NULL, 'Torvet 69', '2100', 'København Ø', NULL, 'Danmark', '+45 57 41 05 99', NULL, NULL, 'info@christensen.dk', 1, 2, 'Messe 2024ÊJulegaveÊPartner PlusÊ', 3, 3, 'I', 12, 0, 'Andelsselskab', #03/22/2021#, 'DEMO', #04/18/2021#, 'HANS', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10092', 'Nielsen Handel A/S', NULL, 'Skovvej 17', '7100', 'Vejle', NULL, 'Danmark', '+45 70 92 99 40', NULL, 'www.nielsenhandel.dk', NULL, 3, 3, 'NyhedsbrevÊMesse 2024Ê', NULL, 5, 'H', 12, 0, NULL, #04/27/2021#, 'DEMO', #06/04/2021#, 'LARS', False, 'Kunde siden 2021.', 'Sølv', NULL
  UNION ALL SELECT '10093', 'Birgitte Lund I/S', 'Afd. København K', 'Skovvej 56', '1050', 'København K', NULL, 'Danmark', '+45 61 33 82 97', NULL, 'www.birgittelund.dk', NULL, 2, 6, 'NyhedsbrevÊPartner PlusÊ', NULL, 3, 'H', 12, 75, 'Andelsselskab', #02/22/2024#, 'DEMO', #11/13/2024#, 'HANS', False, NULL, 'Guld', #11/04/2024#
  UNION ALL SELECT '10094', 'Bølgen Maskiner I/S', NULL, 'Kirkevej 86', '6700', 'Esbjerg', 'Postboks 227', 'Danmark', '+45 88 71 38 71', NULL, 'www.boelgenmaskiner.dk', NULL, 11, 2, 'NyhedsbrevÊ', NULL, 3, 'B', 1, 0, 'Familieejet', #08/19/2024#, 'DEMO', #04/03/2025#, 'HANS', False, 'Kunde siden 2024.', 'Bronze', #06/17/2024#
  UNION ALL SELECT '10095', 'Granly Elektro A/S', NULL, 'Strandvejen 3', '9000', 'Aalborg', NULL, 'Danmark', '+45 40 99 25 73', '+45 23 53 02 35', 'www.granlyelektro.dk', NULL, 1, 1, NULL, NULL, 6, 'I', 80, 0, NULL, #08/28/2023#, 'DEMO', #12/12/2023#, 'ANKE', True, NULL, NULL, #06/24/2024#
  UNION ALL SELECT '10096', 'Bakkely Transport I/S', NULL, 'Strandvejen 14', '5000', 'Odense C', NULL, 'Danmark', '+45 72 35 86 04', NULL, 'www.bakkelytransport.dk', 'info@bakkelytransport.dk', 12, 1, NULL, 2, 5, 'J', 20, 0, 'Andelsselskab', #09/04/2024#, 'DEMO', #03/16/2025#, 'LARS', False, NULL, 'Guld', #11/22/2024#
  UNION ALL SELECT '10097', 'Mads Søndergaard ApS', NULL, 'Fabriksvej 21', '9000', 'Aalborg', NULL, 'Danmark', '+45 28 44 04 66', NULL, 'www.madssoendergaard.dk', 'info@madssoendergaard.dk', 8, 2, 'Partner PlusÊ', NULL, 2, 'K', 5, 0, 'Koncern', #12/02/2021#, 'DEMO', #06/05/2022#, 'DEMO', False, NULL, 'Sølv', #09/21/2024#
  UNION ALL SELECT '10098', 'Lindqvist & Söner AB', NULL, 'Storgatan 85', '222 21', 'Lund', NULL, 'Sverige', '+46 35 18 43 81', '+46 87 31 46 87', 'www.lindqvistsoener.se', 'info@lindqvistsoener.se', 4, 6, NULL, NULL, 6, 'H', 120, 10, 'Andelsselskab', #06/05/2024#, 'DEMO', #12/08/2024#, 'ANKE', False, NULL, 'Sølv', #08/20/2024#
  UNION ALL SELECT '10099', 'Ørn Maskin AS', NULL, 'Kongens gate 74', '5003', 'Bergen', NULL, 'Norge', '+47 65 07 78 67', NULL, 'www.oernmaskin.no', 'info@oernmaskin.no', 6, 2, 'JulegaveÊPartnerÊ', 3, 3, 'A', 50, 0, 'Andelsselskab', #09/15/2024#, 'DEMO', #05/20/2025#, 'HANS', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10100', 'Havblik Byg & Søn', NULL, 'Kirkevej 107', '2100', 'København Ø', NULL, 'Danmark', '+45 27 73 50 41', NULL, 'www.havblikbyg.dk', 'info@havblikbyg.dk', 1, 1, NULL, NULL, 5, 'B', 1, 33, 'Familieejet', #07/19/2021#, 'DEMO', #01/31/2022#, 'LARS', False, NULL, 'Sølv', #12/13/2024#
  UNION ALL SELECT '10101', 'Anne Søndergaard & Søn', NULL, 'Søndergade 69', '5000', 'Odense C', NULL, 'Danmark', '+45 37 24 89 94', NULL, 'www.annesoendergaard.dk', 'info@annesoendergaard.dk', 1, 6, 'JulegaveÊ', NULL, 3, 'K', 12, 25, NULL, #03/19/2022#, 'DEMO', #11/21/2022#, 'HANS', False, NULL, 'Bronze', #01/19/2024#
  UNION ALL SELECT '10102', 'Polar Trading ApS', NULL, 'Industrivej 33', '3000', 'Helsingør', NULL, 'Danmark', '+45 67 60 58 36', NULL, 'www.polartrading.dk', 'info@polartrading.dk', 10, 6, NULL, NULL, 2, 'D', 8, 0, 'Koncern', #03/10/2023#, 'DEMO', #11/16/2023#, 'DEMO', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10103', 'Louise Hansen I/S', NULL, 'Torvet 16', '5000', 'Odense C', NULL, 'Danmark', '+45 28 42 84 00', NULL, NULL, 'info@louisehansen.dk', 11, 3, 'Messe 2024ÊPartner PlusÊ', NULL, 2, 'K', 8, 100, 'Koncern', #01/23/2024#, 'DEMO', #03/23/2024#, 'DEMO', False, NULL, 'Bronze', NULL
  UNION ALL SELECT '10104', 'Jürgen Schmidt AG', NULL, 'Hafenstraße 65', '24103', 'Kiel', NULL, 'Tyskland', '+49 41 20 46 18', NULL, NULL, NULL, 9, 6, NULL, NULL, 3, 'F', 50, 100, 'Familieejet', #09/25/2023#, 'DEMO', #04/04/2024#, 'HANS', False, NULL, 'Sølv', #07/28/2024#
  UNION ALL SELECT '10105', 'Ravn Konsulenterne ApS', NULL, 'Fabriksvej 86', '9000', 'Aalborg', NULL, 'Danmark', '+45 55 27 23 82', NULL, 'www.ravnkonsulenterne.dk', 'info@ravnkonsulenterne.dk', 9, 2, 'Messe 2024Ê', NULL, 5, 'I', 5, 0, 'Andelsselskab', #08/01/2024#, 'DEMO', #03/21/2025#, 'LARS', False, 'Kunde siden 2024.', NULL, NULL
  UNION ALL SELECT '10106', 'Fjord VVS I/S', NULL, 'Industrivej 114', '4000', 'Roskilde', NULL, 'Danmark', '+45 33 19 19 78', NULL, NULL, NULL, 12, 6, 'JulegaveÊ', NULL, 3, 'J', 250, 0, 'Andelsselskab', #06/15/2021#, 'DEMO', #02/25/2022#, 'HANS', False, 'Kunde siden 2021.', 'Bronze', #03/08/2024#
  UNION ALL SELECT '10107', 'Larsen & Søn', NULL, 'Torvet 22', '3000', 'Helsingør', NULL, 'Danmark', '+45 30 03 22 87', NULL, NULL, 'info@larsensoen.dk', 7, 1, NULL, NULL, 2, 'E', 50, 0, 'Andelsselskab', #02/12/2021#, 'DEMO', #10/23/2021#, 'DEMO', False, NULL, 'Bronze', #05/08/2024#
  UNION ALL SELECT '10108', 'Elmegaard Möbler & Söner AB', NULL, 'Kungsgatan 115', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 38 23 83 76', NULL, NULL, 'info@elmegaardmoebler.se', 6, 2, 'JulegaveÊPartner PlusÊ', 3, 2, 'A', 3, 0, 'Andelsselskab', #02/24/2022#, 'DEMO', #09/18/2022#, 'DEMO', False, 'Kunde siden 2022.', 'Guld', #04/12/2024#
  UNION ALL SELECT '10109', 'Ravn Bygg HB', NULL, 'Kungsgatan 9', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 75 57 63 54', NULL, NULL, NULL, 5, 4, NULL, NULL, 5, 'K', 50, 100, 'Andelsselskab', #06/09/2024#, 'DEMO', #10/26/2024#, 'LARS', False, 'Kunde siden 2024.', 'Sølv', #12/14/2024#
  UNION ALL SELECT '10110', 'Kronborg Data & Söner AB', NULL, 'Hamngatan 79', '111 20', 'Stockholm', NULL, 'Sverige', '+46 30 76 90 27', NULL, 'www.kronborgdata.se', 'info@kronborgdata.se', 12, 6, 'PartnerÊ', NULL, 6, 'C', 3, 25, 'Privatejet', #05/25/2022#, 'DEMO', #12/16/2022#, 'ANKE', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10111', 'Bakkely Data & Söner AB', NULL, 'Storgatan 9', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 27 95 51 91', NULL, 'www.bakkelydata.se', 'info@bakkelydata.se', 10, 6, 'JulegaveÊ', NULL, 3, 'E', 50, 0, NULL, #12/14/2021#, 'DEMO', #09/15/2022#, 'HANS', False, NULL, 'Sølv', #09/28/2024#
  UNION ALL SELECT '10112', 'Fjord Trä HB', NULL, 'Hamngatan 114', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 36 83 48 24', NULL, NULL, NULL, 12, 6, 'PartnerÊPartner PlusÊ', NULL, 3, 'G', 3, 10, 'Familieejet', #10/16/2022#, 'DEMO', #04/13/2023#, 'HANS', False, NULL, 'Sølv', #03/10/2024#
  UNION ALL SELECT '10113', 'Havblik Transport & Co', NULL, 'Skovvej 14', '7400', 'Herning', NULL, 'Danmark', '+45 54 89 23 10', '+45 86 78 76 72', 'www.havbliktransport.dk', NULL, 5, 2, 'Messe 2024Ê', 1, 2, 'C', 250, 33, NULL, #08/19/2022#, 'DEMO', #09/09/2022#, 'DEMO', False, NULL, NULL, #08/28/2024#
  UNION ALL SELECT '10114', 'Nordic Fisk ASA', 'Afd. Trondheim', 'Karl Johans gate 38', '7011', 'Trondheim', 'Postboks 232', 'Norge', '+47 35 74 84 74', '+47 80 39 22 06', NULL, 'info@nordicfisk.no', 5, 2, NULL, 2, 2, 'E', 8, 50, 'Andelsselskab', #09/01/2024#, 'DEMO', #04/21/2025#, 'DEMO', True, NULL, 'Guld', NULL
  UNION ALL SELECT '10115', 'Nielsen I/S', NULL, 'Havnegade 80', '8000', 'Aarhus C', NULL, 'Danmark', '+45 44 83 44 29', '+45 68 97 98 62', 'www.nielsen.dk', NULL, 1, 6, 'JulegaveÊ', 4, 2, 'C', 1, 50, NULL, #09/17/2021#, 'DEMO', #12/27/2021#, 'DEMO', False, 'Kunde siden 2021.', 'Sølv', #12/20/2024#
  UNION ALL SELECT '10116', 'Nordlys Konsulenterne I/S', NULL, 'Torvet 51', '5000', 'Odense C', NULL, 'Danmark', '+45 78 14 59 85', NULL, NULL, 'info@nordlyskonsulenterne.dk', 7, 2, 'Messe 2024Ê', NULL, 2, 'H', 1, 0, 'Andelsselskab', #05/01/2021#, 'DEMO', #02/15/2022#, 'DEMO', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10117', 'Klitgaard Maskiner ApS', NULL, 'Havnegade 83', '2100', 'København Ø', NULL, 'Danmark', '+45 22 14 95 65', NULL, 'www.klitgaardmaskiner.dk', 'info@klitgaardmaskiner.dk', 3, 1, 'Partner PlusÊ', NULL, 5, 'C', 50, 100, 'Familieejet', #07/27/2022#, 'DEMO', #05/15/2023#, 'LARS', False, 'Kunde siden 2022.', 'Guld', NULL
  UNION ALL SELECT '10118', 'Jørgensen Data & Søn', NULL, 'Vestergade 24', '9000', 'Aalborg', NULL, 'Danmark', '+45 71 91 54 62', '+45 51 43 53 09', 'www.joergensendata.dk', 'info@joergensendata.dk', 2, 5, 'JulegaveÊ', 4, 5, 'D', 50, 33, NULL, #12/28/2021#, 'DEMO', #07/22/2022#, 'LARS', False, NULL, 'Bronze', NULL
  UNION ALL SELECT '10119', 'Solvang Rejser I/S', NULL, 'Søndergade 26', '8700', 'Horsens', NULL, 'Danmark', '+45 84 66 31 30', NULL, NULL, NULL, 4, 2, 'NyhedsbrevÊJulegaveÊPartnerÊ', NULL, 5, 'K', 20, 0, 'Familieejet', #04/11/2021#, 'DEMO', #07/10/2021#, 'LARS', False, NULL, 'Guld', #10/05/2024#
  UNION ALL SELECT '10120', 'Ravn Foder & Søn', NULL, 'Bredgade 97', '2100', 'København Ø', NULL, 'Danmark', '+45 83 54 77 53', NULL, 'www.ravnfoder.dk', 'info@ravnfoder.dk', 6, 1, NULL, NULL, 3, 'I', 5, 33, 'Andelsselskab', #03/27/2022#, 'DEMO', #10/05/2022#, 'HANS', False, NULL, 'Guld', #07/02/2024#;
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10121', 'Polar Konsulenterne I/S', 'Afd. Odense C', 'Vestergade 30', '5000', 'Odense C', NULL, 'Danmark', '+45 52 43 20 14', '+45 46 57 38 74', NULL, 'info@polarkonsulenterne.dk', 4, 1, 'Partner PlusÊ', 4, 6, 'L', 50, 10, 'Familieejet', #04/08/2024#, 'DEMO', #08/10/2024#, 'ANKE', False, NULL, 'Bronze', NULL
  UNION ALL SELECT '10122', 'Kronborg Handel A/S', NULL, 'Østergade 84', '1050', 'København K', NULL, 'Danmark', '+45 40 56 08 26', NULL, 'www.kronborghandel.dk', 'info@kronborghandel.dk', 1, 2, 'Partner PlusÊ', 1, 3, 'D', 80, 75, 'Privatejet', #10/23/2024#, 'DEMO', #02/25/2025#, 'HANS', False, NULL, 'Guld', #11/13/2024#
  UNION ALL SELECT '10123', 'Ingrid Larsen AS', NULL, 'Kongens gate 31', '7011', 'Trondheim', 'Postboks 944', 'Norge', '+47 38 99 22 35', NULL, 'www.ingridlarsen.no', 'info@ingridlarsen.no', 6, 6, 'Partner PlusÊ', 1, 3, 'F', 120, 0, 'Familieejet', #02/10/2024#, 'DEMO', #03/28/2024#, 'HANS', False, NULL, NULL, #12/03/2024#
  UNION ALL SELECT '10124', 'Mette Hansen I/S', NULL, 'Strandvejen 27', '7100', 'Vejle', NULL, 'Danmark', '+45 48 88 31 69', NULL, NULL, 'info@mettehansen.dk', 2, 4, 'Partner PlusÊ', NULL, 3, 'A', 120, 0, 'Familieejet', #01/10/2022#, 'DEMO', #09/27/2022#, 'HANS', False, 'Kunde siden 2022.', 'Sølv', #09/17/2024#
  UNION ALL SELECT '10125', 'Peter Larsen ApS', NULL, 'Strandvejen 72', '8000', 'Aarhus C', NULL, 'Danmark', '+45 68 02 77 48', NULL, 'www.peterlarsen.dk', 'info@peterlarsen.dk', 1, 5, NULL, NULL, 2, 'E', 80, 0, 'Andelsselskab', #03/19/2022#, 'DEMO', #03/23/2022#, 'DEMO', False, NULL, 'Sølv', #05/28/2024#
  UNION ALL SELECT '10126', 'Klitgaard Tryk & Søn', NULL, 'Bredgade 100', '6700', 'Esbjerg', NULL, 'Danmark', '+45 58 77 10 33', NULL, NULL, 'info@klitgaardtryk.dk', 10, 1, 'JulegaveÊPartner PlusÊ', 2, 3, 'K', 5, 0, 'Familieejet', #07/18/2024#, 'DEMO', #02/06/2025#, 'HANS', False, NULL, 'Guld', #09/13/2024#
  UNION ALL SELECT '10127', 'Ravn Rejser & Søn', NULL, 'Havnegade 7', '9000', 'Aalborg', NULL, 'Danmark', '+45 62 22 78 32', NULL, 'www.ravnrejser.dk', NULL, 8, 6, 'Messe 2024ÊPartner PlusÊ', NULL, 6, 'C', 35, 10, 'Andelsselskab', #05/20/2021#, 'DEMO', #09/15/2021#, 'ANKE', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10128', 'Vestkyst VVS & Søn', NULL, 'Nørregade 59', '8700', 'Horsens', NULL, 'Danmark', '+45 91 89 15 28', NULL, NULL, 'info@vestkystvvs.dk', 11, 2, NULL, 4, 5, 'J', 600, 100, 'Privatejet', #11/23/2022#, 'DEMO', #01/22/2023#, 'LARS', False, NULL, NULL, #01/28/2024#
  UNION ALL SELECT '10129', 'Vogel GmbH', NULL, 'Bahnhofstraße 18', '50667', 'Köln', NULL, 'Tyskland', '+49 58 86 24 65', NULL, 'www.vogelgmbh.de', 'info@vogelgmbh.de', 4, 3, NULL, 4, 2, 'I', 8, 25, 'Koncern', #07/01/2022#, 'DEMO', #04/05/2023#, 'DEMO', False, NULL, 'Sølv', #06/25/2024#
  UNION ALL SELECT '10130', 'Egely Handel GmbH & Co. KG', NULL, 'Schillerstraße 41', '80331', 'München', NULL, 'Tyskland', '+49 92 69 74 36', NULL, 'www.egelyhandel.de', NULL, 3, 1, 'NyhedsbrevÊMesse 2024ÊPartnerÊ', NULL, 6, 'F', 80, 0, 'Familieejet', #07/11/2022#, 'DEMO', #09/19/2022#, 'ANKE', False, NULL, 'Guld', #06/14/2024#
  UNION ALL SELECT '10131', 'Peter Pedersen ApS', NULL, 'Kirkevej 48', '7100', 'Vejle', NULL, 'Danmark', '+45 52 62 22 77', NULL, 'www.peterpedersen.dk', 'info@peterpedersen.dk', 11, 6, NULL, NULL, 3, 'C', 120, 0, 'Koncern', #11/18/2022#, 'DEMO', #09/06/2023#, 'HANS', False, NULL, 'Sølv', #05/21/2024#
  UNION ALL SELECT '10132', 'Nielsen Trading & Søn', NULL, 'Kirkevej 17', '1050', 'København K', NULL, 'Danmark', '+45 53 29 07 21', NULL, 'www.nielsentrading.dk', 'info@nielsentrading.dk', 1, 3, NULL, NULL, 2, 'E', 3, 10, 'Privatejet', #04/21/2021#, 'DEMO', #05/05/2021#, 'DEMO', False, NULL, 'Bronze', #01/17/2024#
  UNION ALL SELECT '10133', 'Hansen ApS', NULL, 'Nørregade 60', '6000', 'Kolding', NULL, 'Danmark', '+45 48 00 77 56', NULL, NULL, 'info@hansenaps.dk', 8, 2, 'JulegaveÊ', 1, 6, 'B', 50, 75, NULL, #10/22/2022#, 'DEMO', #05/17/2023#, 'ANKE', False, 'Kunde siden 2022.', 'Sølv', #07/24/2024#
  UNION ALL SELECT '10134', 'Eva Bergström & Söner AB', NULL, 'Industrigatan 69', '222 21', 'Lund', NULL, 'Sverige', '+46 22 40 32 81', '+46 51 44 45 17', 'www.evabergstroem.se', 'info@evabergstroem.se', 2, 5, 'NyhedsbrevÊ', 3, 2, 'G', 35, 33, 'Privatejet', #03/13/2021#, 'DEMO', #10/17/2021#, 'DEMO', False, NULL, 'Bronze', NULL
  UNION ALL SELECT '10135', 'Egely Rejser ApS', NULL, 'Kirkevej 68', '7100', 'Vejle', 'Postboks 608', 'Danmark', '+45 48 07 53 59', NULL, NULL, 'info@egelyrejser.dk', 9, 3, 'JulegaveÊ', NULL, 5, 'I', 12, 0, 'Koncern', #03/01/2022#, 'DEMO', #11/06/2022#, 'LARS', False, NULL, 'Bronze', #12/04/2024#
  UNION ALL SELECT '10136', 'Mortensen ApS', 'Afd. Kolding', 'Havnegade 115', '6000', 'Kolding', 'Postboks 511', 'Danmark', '+45 70 72 05 11', NULL, 'www.mortensenaps.dk', 'info@mortensenaps.dk', 7, 5, 'Partner PlusÊ', NULL, 3, 'J', 12, 100, NULL, #10/09/2024#, 'DEMO', #03/03/2025#, 'HANS', False, NULL, 'Sølv', #12/07/2024#
  UNION ALL SELECT '10137', 'Lund & Co', NULL, 'Vestergade 109', '1050', 'København K', NULL, 'Danmark', '+45 96 31 68 77', NULL, NULL, NULL, 6, 3, 'JulegaveÊ', 4, 2, 'A', 35, 100, 'Familieejet', #06/13/2023#, 'DEMO', #09/16/2023#, 'DEMO', False, 'Kunde siden 2023.', NULL, #02/19/2024#
  UNION ALL SELECT '10138', 'Eriksson AB', NULL, 'Storgatan 43', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 41 40 93 73', NULL, 'www.erikssonab.se', 'info@erikssonab.se', 8, 1, 'Messe 2024Ê', 3, 2, 'B', 12, 25, 'Koncern', #11/21/2021#, 'DEMO', #12/14/2021#, 'DEMO', False, 'Kunde siden 2021.', 'Guld', #07/25/2024#
  UNION ALL SELECT '10139', 'Mads Dahl I/S', 'Afd. København Ø', 'Søndergade 82', '2100', 'København Ø', NULL, 'Danmark', '+45 91 34 04 84', NULL, 'www.madsdahl.dk', 'info@madsdahl.dk', 11, 5, 'NyhedsbrevÊ', NULL, 2, 'D', 600, 100, 'Andelsselskab', #05/11/2023#, 'DEMO', #02/08/2024#, 'DEMO', False, NULL, 'Bronze', #04/27/2024#
  UNION ALL SELECT '10140', 'Pedersen Foder & Søn', NULL, 'Torvet 103', '1050', 'København K', NULL, 'Danmark', '+45 78 61 65 80', NULL, 'www.pedersenfoder.dk', NULL, 7, 5, 'JulegaveÊPartnerÊ', NULL, 5, 'E', 1, 75, NULL, #12/21/2024#, 'DEMO', #05/04/2025#, 'LARS', False, NULL, NULL, #09/03/2024#
  UNION ALL SELECT '10141', 'Karlsson Maskin & Söner AB', NULL, 'Storgatan 48', '211 20', 'Malmö', NULL, 'Sverige', '+46 46 68 42 37', NULL, 'www.karlssonmaskin.se', NULL, 6, 3, 'Messe 2024ÊPartnerÊ', NULL, 5, 'D', 80, 75, 'Koncern', #05/12/2022#, 'DEMO', #07/14/2022#, 'LARS', False, NULL, NULL, #04/02/2024#
  UNION ALL SELECT '10142', 'Havblik VVS & Søn', NULL, 'Strandvejen 87', '8000', 'Aarhus C', NULL, 'Danmark', '+45 77 76 43 41', NULL, 'www.havblikvvs.dk', NULL, 2, 4, 'Messe 2024Ê', NULL, 2, 'I', 12, 75, 'Andelsselskab', #11/21/2023#, 'DEMO', #08/05/2024#, 'DEMO', False, 'Kunde siden 2023.', NULL, NULL
  UNION ALL SELECT '10143', 'Camilla Østergaard A/S', NULL, 'Havnegade 28', '1050', 'København K', NULL, 'Danmark', '+45 62 47 01 27', '+45 76 21 11 44', NULL, NULL, 5, 5, 'PartnerÊ', 3, 3, 'J', 1, 0, NULL, #10/12/2023#, 'DEMO', #07/13/2024#, 'HANS', True, 'Kunde siden 2023.', 'Sølv', #12/27/2024#
  UNION ALL SELECT '10144', 'Lynge Transport ApS', NULL, 'Strandvejen 32', '2100', 'København Ø', NULL, 'Danmark', '+45 88 94 30 60', NULL, 'www.lyngetransport.dk', 'info@lyngetransport.dk', 2, 1, 'PartnerÊ', NULL, 3, 'A', 50, 33, 'Familieejet', #01/27/2023#, 'DEMO', #10/10/2023#, 'HANS', False, NULL, NULL, NULL
  UNION ALL SELECT '10145', 'Stjerne Møbler & Co', NULL, 'Havnegade 119', '6000', 'Kolding', NULL, 'Danmark', '+45 93 19 32 25', NULL, 'www.stjernemoebler.dk', 'info@stjernemoebler.dk', 2, 2, 'Partner PlusÊ', 4, 2, 'K', 50, 50, 'Andelsselskab', #04/22/2022#, 'DEMO', #02/10/2023#, 'DEMO', False, NULL, 'Bronze', #09/03/2024#
  UNION ALL SELECT '10146', 'Öberg AB', NULL, 'Industrigatan 97', '211 20', 'Malmö', NULL, 'Sverige', '+46 52 54 69 09', '+46 58 28 32 42', 'www.oebergab.se', NULL, 6, 3, 'Messe 2024Ê', NULL, 2, 'E', 8, 33, 'Familieejet', #11/17/2021#, 'DEMO', #06/06/2022#, 'DEMO', False, 'Kunde siden 2021.', 'Guld', NULL
  UNION ALL SELECT '10147', 'Camilla Kjær ApS', 'Afd. Horsens', 'Bredgade 31', '8700', 'Horsens', NULL, 'Danmark', '+45 74 78 57 65', '+45 79 08 40 54', 'www.camillakjaer.dk', 'info@camillakjaer.dk', 1, 6, 'Partner PlusÊ', NULL, 5, 'F', 35, 25, 'Familieejet', #07/11/2022#, 'DEMO', #01/25/2023#, 'LARS', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10148', 'Viking Trading ApS', NULL, 'Skovvej 36', '6000', 'Kolding', NULL, 'Danmark', '+45 96 09 21 75', '+45 57 04 33 39', 'www.vikingtrading.dk', 'info@vikingtrading.dk', 8, 2, 'Messe 2024ÊPartner PlusÊ', 2, 2, 'L', 250, 0, 'Familieejet', #10/03/2024#, 'DEMO', #06/12/2025#, 'DEMO', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10149', 'Atlant Maskiner I/S', NULL, 'Industrivej 75', '4000', 'Roskilde', NULL, 'Danmark', '+45 94 12 93 60', '+45 69 97 05 09', NULL, 'info@atlantmaskiner.dk', 2, 5, 'Messe 2024Ê', 3, 2, 'G', 12, 25, 'Familieejet', #03/17/2022#, 'DEMO', #10/16/2022#, 'DEMO', False, 'Kunde siden 2022.', 'Sølv', NULL
  UNION ALL SELECT '10150', 'Mølle Møbler I/S', NULL, 'Industrivej 55', '7400', 'Herning', NULL, 'Danmark', '+45 53 88 78 73', '+45 96 35 85 22', 'www.moellemoebler.dk', 'info@moellemoebler.dk', 8, 3, 'NyhedsbrevÊ', NULL, 2, 'I', 120, 0, 'Andelsselskab', #06/08/2022#, 'DEMO', #07/11/2022#, 'DEMO', False, NULL, 'Guld', #11/03/2024#
  UNION ALL SELECT '10151', 'Baltic Foder I/S', NULL, 'Industrivej 86', '8700', 'Horsens', NULL, 'Danmark', '+45 58 23 69 12', NULL, 'www.balticfoder.dk', 'info@balticfoder.dk', 12, 3, 'NyhedsbrevÊJulegaveÊ', NULL, 2, 'D', 12, 25, 'Familieejet', #04/11/2021#, 'DEMO', #06/12/2021#, 'DEMO', False, NULL, NULL, #07/11/2024#
  UNION ALL SELECT '10152', 'Eva Andersson & Söner AB', NULL, 'Drottninggatan 46', '222 21', 'Lund', NULL, 'Sverige', '+46 80 44 36 92', NULL, NULL, NULL, 7, 3, 'Messe 2024ÊPartner PlusÊ', 3, 6, 'A', 80, 0, 'Koncern', #12/17/2024#, 'DEMO', #07/08/2025#, 'ANKE', False, NULL, NULL, NULL
  UNION ALL SELECT '10153', 'Berg Data I/S', NULL, 'Industrivej 116', '6700', 'Esbjerg', NULL, 'Danmark', '+45 95 69 71 03', NULL, 'www.bergdata.dk', 'info@bergdata.dk', 11, 1, 'NyhedsbrevÊMesse 2024Ê', NULL, 5, 'E', 20, 50, NULL, #03/05/2021#, 'DEMO', #11/20/2021#, 'LARS', False, NULL, NULL, NULL
  UNION ALL SELECT '10154', 'Nilsson & Söner AB', NULL, 'Kungsgatan 108', '411 03', 'Göteborg', 'Postboks 863', 'Sverige', '+46 63 25 26 34', NULL, NULL, 'info@nilssonsoener.se', 3, 5, NULL, NULL, 5, 'H', 120, 75, 'Andelsselskab', #04/28/2024#, 'DEMO', #11/08/2024#, 'LARS', False, NULL, 'Bronze', #04/15/2024#
  UNION ALL SELECT '10155', 'Elmegaard Handel I/S', NULL, 'Skovvej 51', '7100', 'Vejle', NULL, 'Danmark', '+45 92 23 02 54', NULL, NULL, 'info@elmegaardhandel.dk', 8, 4, 'NyhedsbrevÊPartner PlusÊ', NULL, 2, 'E', 250, 25, 'Familieejet', #05/16/2024#, 'DEMO', #03/07/2025#, 'DEMO', True, NULL, NULL, #12/08/2024#
  UNION ALL SELECT '10156', 'Solberg AS', NULL, 'Strandgaten 33', '0150', 'Oslo', NULL, 'Norge', '+47 63 67 73 23', '+47 37 87 75 28', NULL, NULL, 1, 5, NULL, NULL, 3, 'I', 120, 50, 'Andelsselskab', #09/20/2022#, 'DEMO', #12/06/2022#, 'HANS', False, NULL, 'Guld', #07/21/2024#
  UNION ALL SELECT '10157', 'Ravn Trading A/S', NULL, 'Bredgade 79', '1050', 'København K', NULL, 'Danmark', '+45 59 54 59 79', '+45 61 19 18 81', 'www.ravntrading.dk', 'info@ravntrading.dk', 4, 5, NULL, 2, 2, 'C', 120, 100, NULL, #06/09/2021#, 'DEMO', #03/07/2022#, 'DEMO', False, 'Kunde siden 2021.', 'Sølv', NULL
  UNION ALL SELECT '10158', 'Anne Hansen & Co', NULL, 'Søndergade 80', '6000', 'Kolding', NULL, 'Danmark', '+45 83 57 93 08', NULL, 'www.annehansen.dk', NULL, 11, 6, 'NyhedsbrevÊMesse 2024ÊJulegaveÊ', 3, 2, 'A', 12, 25, 'Privatejet', #12/15/2022#, 'DEMO', #10/10/2023#, 'DEMO', False, NULL, NULL, #09/23/2024#
  UNION ALL SELECT '10159', 'Egely Tryk ApS', NULL, 'Industrivej 71', '7400', 'Herning', NULL, 'Danmark', '+45 30 71 75 33', '+45 25 56 68 00', 'www.egelytryk.dk', 'info@egelytryk.dk', 8, 6, NULL, 1, 3, 'H', 20, 75, NULL, #01/21/2022#, 'DEMO', #07/22/2022#, 'HANS', False, 'Kunde siden 2022.', 'Sølv', NULL
  UNION ALL SELECT '10160', 'Falk Tryk A/S', NULL, 'Østergade 106', '4000', 'Roskilde', NULL, 'Danmark', '+45 21 23 18 44', '+45 70 77 97 51', 'www.falktryk.dk', NULL, 7, 4, NULL, NULL, 6, 'E', 120, 100, 'Andelsselskab', #01/23/2024#, 'DEMO', #04/06/2024#, 'ANKE', False, NULL, 'Guld', #04/14/2024#;
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10161', 'Jürgen Schneider KG', NULL, 'Bahnhofstraße 67', '20095', 'Hamburg', NULL, 'Tyskland', '+49 81 39 35 24', NULL, NULL, 'info@juergenschneider.de', 6, 5, 'JulegaveÊ', NULL, 5, 'K', 50, 75, 'Andelsselskab', #12/01/2021#, 'DEMO', #06/19/2022#, 'LARS', False, NULL, 'Guld', #08/03/2024#
  UNION ALL SELECT '10162', 'Fjord Elektro & Søn', NULL, 'Fabriksvej 110', '5000', 'Odense C', NULL, 'Danmark', '+45 95 30 13 98', NULL, 'www.fjordelektro.dk', 'info@fjordelektro.dk', 6, 4, NULL, NULL, 6, 'L', 120, 50, 'Familieejet', #01/07/2021#, 'DEMO', #07/05/2021#, 'ANKE', False, NULL, 'Guld', #09/08/2024#
  UNION ALL SELECT '10163', 'Bølgen Druck AG', NULL, 'Schillerstraße 54', '10115', 'Berlin', NULL, 'Tyskland', '+49 58 90 88 43', NULL, 'www.boelgendruck.de', 'info@boelgendruck.de', 6, 5, 'PartnerÊ', 3, 6, 'B', 3, 10, 'Familieejet', #01/21/2023#, 'DEMO', #03/10/2023#, 'ANKE', True, NULL, 'Bronze', #09/16/2024#
  UNION ALL SELECT '10164', 'Holm A/S', NULL, 'Fabriksvej 13', '8700', 'Horsens', NULL, 'Danmark', '+45 38 95 67 96', NULL, 'www.holm.dk', 'info@holm.dk', 10, 1, 'PartnerÊ', 1, 2, 'J', 80, 33, 'Familieejet', #04/05/2021#, 'DEMO', #05/28/2021#, 'DEMO', False, 'Kunde siden 2021.', 'Guld', #11/14/2024#
  UNION ALL SELECT '10165', 'Jørgensen ApS', 'Afd. Vejle', 'Torvet 40', '7100', 'Vejle', NULL, 'Danmark', '+45 59 80 33 33', '+45 34 26 33 35', 'www.joergensenaps.dk', 'info@joergensenaps.dk', 6, 1, NULL, 1, 6, 'J', 20, 10, 'Privatejet', #11/12/2023#, 'DEMO', #02/05/2024#, 'ANKE', False, NULL, 'Sølv', #12/08/2024#
  UNION ALL SELECT '10166', 'Johan Svensson AB', NULL, 'Industrigatan 86', '111 20', 'Stockholm', 'Postboks 286', 'Sverige', '+46 68 38 23 02', NULL, NULL, NULL, 10, 2, NULL, 1, 3, 'F', 3, 25, 'Koncern', #11/28/2024#, 'DEMO', #04/07/2025#, 'HANS', False, NULL, 'Bronze', #09/16/2024#
  UNION ALL SELECT '10167', 'Bakkely Maskin HB', NULL, 'Drottninggatan 41', '211 20', 'Malmö', NULL, 'Sverige', '+46 52 73 07 76', NULL, NULL, 'info@bakkelymaskin.se', 4, 2, NULL, NULL, 5, 'C', 8, 33, 'Andelsselskab', #12/16/2022#, 'DEMO', #06/22/2023#, 'LARS', False, NULL, NULL, #11/25/2024#
  UNION ALL SELECT '10168', 'Stjerne Maskin AB', 'Afd. Lund', 'Drottninggatan 19', '222 21', 'Lund', NULL, 'Sverige', '+46 95 90 37 50', NULL, NULL, NULL, 7, 3, NULL, 3, 2, 'A', 12, 50, 'Privatejet', #05/13/2023#, 'DEMO', #12/31/2023#, 'DEMO', False, NULL, 'Bronze', #03/23/2024#
  UNION ALL SELECT '10169', 'Skovly Rejser & Co', NULL, 'Vestergade 102', '6700', 'Esbjerg', NULL, 'Danmark', '+45 48 66 46 98', NULL, 'www.skovlyrejser.dk', 'info@skovlyrejser.dk', 10, 4, NULL, NULL, 3, 'G', 20, 0, 'Privatejet', #02/05/2023#, 'DEMO', #03/29/2023#, 'HANS', False, 'Kunde siden 2023.', 'Sølv', NULL
  UNION ALL SELECT '10170', 'Solvang Maschinenbau GmbH', 'Afd. Köln', 'Hauptstraße 105', '50667', 'Köln', NULL, 'Tyskland', '+49 76 41 55 72', NULL, 'www.solvangmaschinenbau.de', NULL, 10, 3, NULL, NULL, 3, 'G', 80, 0, 'Andelsselskab', #01/01/2021#, 'DEMO', #05/16/2021#, 'HANS', False, 'Kunde siden 2021.', NULL, #06/07/2024#
  UNION ALL SELECT '10171', 'Østergaard VVS & Co', NULL, 'Søndergade 28', '1050', 'København K', NULL, 'Danmark', '+45 84 44 76 05', '+45 94 48 19 60', NULL, 'info@oestergaardvvs.dk', 5, 3, NULL, 1, 6, 'G', 80, 25, 'Koncern', #04/20/2022#, 'DEMO', #01/26/2023#, 'ANKE', False, NULL, NULL, NULL
  UNION ALL SELECT '10172', 'Jensen & Co', NULL, 'Torvet 100', '1050', 'København K', NULL, 'Danmark', '+45 93 70 38 88', NULL, 'www.jensenco.dk', 'info@jensenco.dk', 10, 5, 'Messe 2024ÊJulegaveÊPartner PlusÊ', NULL, 3, 'B', 600, 50, NULL, #09/01/2023#, 'DEMO', #06/25/2024#, 'HANS', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10173', 'Granly Maskiner A/S', NULL, 'Fabriksvej 88', '4000', 'Roskilde', NULL, 'Danmark', '+45 95 49 40 71', NULL, 'www.granlymaskiner.dk', NULL, 9, 5, NULL, 2, 2, 'B', 120, 50, 'Privatejet', #09/02/2023#, 'DEMO', #01/20/2024#, 'DEMO', False, 'Kunde siden 2023.', 'Guld', #06/04/2024#
  UNION ALL SELECT '10174', 'Søren Pedersen I/S', 'Afd. Odense C', 'Søndergade 85', '5000', 'Odense C', NULL, 'Danmark', '+45 73 81 74 28', '+45 79 40 60 51', NULL, NULL, 12, 1, 'PartnerÊ', NULL, 5, 'D', 250, 75, NULL, #08/02/2022#, 'DEMO', #08/29/2022#, 'LARS', False, NULL, 'Sølv', #04/25/2024#
  UNION ALL SELECT '10175', 'Lynge Maskin ASA', NULL, 'Storgata 94', '0150', 'Oslo', NULL, 'Norge', '+47 55 98 62 04', NULL, 'www.lyngemaskin.no', NULL, 7, 5, NULL, NULL, 3, 'J', 3, 0, NULL, #12/20/2023#, 'DEMO', #01/15/2024#, 'HANS', False, NULL, 'Bronze', #01/06/2024#
  UNION ALL SELECT '10176', 'Svensson Konsult & Söner AB', NULL, 'Drottninggatan 116', '222 21', 'Lund', NULL, 'Sverige', '+46 77 57 95 41', NULL, 'www.svenssonkonsult.se', NULL, 7, 3, 'Partner PlusÊ', 2, 2, 'E', 120, 0, 'Familieejet', #05/17/2022#, 'DEMO', #01/06/2023#, 'DEMO', False, NULL, NULL, #08/08/2024#
  UNION ALL SELECT '10177', 'Stjerne Trä AB', NULL, 'Kungsgatan 45', '252 21', 'Helsingborg', 'Postboks 715', 'Sverige', '+46 67 56 12 79', '+46 71 15 13 08', 'www.stjernetrae.se', NULL, 4, 5, NULL, 2, 6, 'J', 80, 75, NULL, #09/04/2021#, 'DEMO', #01/14/2022#, 'ANKE', False, 'Kunde siden 2021.', 'Sølv', #11/22/2024#
  UNION ALL SELECT '10178', 'Hansen I/S', NULL, 'Fabriksvej 37', '6700', 'Esbjerg', NULL, 'Danmark', '+45 24 60 61 50', '+45 77 46 77 70', 'www.hansen.dk', 'info@hansen.dk', 8, 5, 'JulegaveÊ', NULL, 3, 'C', 35, 0, 'Familieejet', #07/01/2024#, 'DEMO', #03/19/2025#, 'HANS', False, 'Kunde siden 2024.', 'Guld', #05/07/2024#
  UNION ALL SELECT '10179', 'Svensson HB', 'Afd. Lund', 'Storgatan 22', '222 21', 'Lund', NULL, 'Sverige', '+46 76 28 02 40', NULL, 'www.svenssonhb.se', 'info@svenssonhb.se', 6, 2, NULL, 1, 5, 'A', 3, 0, NULL, #03/09/2021#, 'DEMO', #03/13/2021#, 'LARS', False, 'Kunde siden 2021.', NULL, #05/01/2024#
  UNION ALL SELECT '10180', 'Bølgen Konsult & Söner AB', NULL, 'Industrigatan 8', '211 20', 'Malmö', NULL, 'Sverige', '+46 85 39 10 30', NULL, 'www.boelgenkonsult.se', NULL, 12, 1, NULL, NULL, 5, 'E', 120, 25, 'Privatejet', #05/07/2022#, 'DEMO', #05/10/2022#, 'LARS', False, 'Kunde siden 2022.', NULL, NULL
  UNION ALL SELECT '10181', 'Müller AG', NULL, 'Lindenallee 83', '10115', 'Berlin', 'Postboks 479', 'Tyskland', '+49 83 31 28 73', '+49 58 39 65 51', NULL, 'info@muellerag.de', 12, 6, NULL, NULL, 5, 'H', 80, 33, 'Privatejet', #10/15/2023#, 'DEMO', #12/21/2023#, 'LARS', False, 'Kunde siden 2023.', NULL, #08/14/2024#
  UNION ALL SELECT '10182', 'Hoffmann KG', NULL, 'Hafenstraße 77', '20095', 'Hamburg', NULL, 'Tyskland', '+49 75 24 58 28', '+49 32 24 67 02', 'www.hoffmannkg.de', 'info@hoffmannkg.de', 11, 6, 'Messe 2024ÊPartner PlusÊ', NULL, 2, 'C', 600, 100, 'Koncern', #01/28/2022#, 'DEMO', #09/24/2022#, 'DEMO', False, 'Kunde siden 2022.', 'Sølv', #12/19/2024#
  UNION ALL SELECT '10183', 'Atlant Data ApS', NULL, 'Strandvejen 93', '2100', 'København Ø', NULL, 'Danmark', '+45 64 48 00 49', NULL, 'www.atlantdata.dk', NULL, 2, 2, NULL, NULL, 2, 'I', 5, 75, 'Privatejet', #12/13/2022#, 'DEMO', #12/20/2022#, 'DEMO', True, 'Kunde siden 2022.', NULL, NULL
  UNION ALL SELECT '10184', 'Havblik Möbel AG', NULL, 'Hafenstraße 87', '20095', 'Hamburg', NULL, 'Tyskland', '+49 58 38 43 25', '+49 37 02 01 58', 'www.havblikmoebel.de', 'info@havblikmoebel.de', 2, 4, 'NyhedsbrevÊ', NULL, 6, 'B', 3, 100, 'Privatejet', #05/10/2024#, 'DEMO', #06/10/2024#, 'ANKE', False, 'Kunde siden 2024.', NULL, NULL
  UNION ALL SELECT '10185', 'Camilla Kjær I/S', NULL, 'Vestergade 33', '7100', 'Vejle', NULL, 'Danmark', '+45 41 58 12 61', NULL, 'www.camillakjaer.dk', NULL, 11, 2, NULL, NULL, 5, 'E', 120, 100, NULL, #12/08/2022#, 'DEMO', #02/20/2023#, 'LARS', False, 'Kunde siden 2022.', NULL, NULL
  UNION ALL SELECT '10186', 'Svensson Bygg AB', NULL, 'Kungsgatan 18', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 54 64 98 76', NULL, 'www.svenssonbygg.se', 'info@svenssonbygg.se', 12, 3, 'JulegaveÊPartnerÊ', NULL, 2, 'I', 35, 0, NULL, #09/08/2023#, 'DEMO', #12/13/2023#, 'DEMO', False, NULL, 'Sølv', #05/25/2024#
  UNION ALL SELECT '10187', 'Bakke ASA', NULL, 'Kongens gate 86', '5003', 'Bergen', NULL, 'Norge', '+47 69 13 04 63', '+47 32 36 79 93', NULL, 'info@bakkeasa.no', 11, 2, 'Messe 2024ÊPartnerÊ', 3, 3, 'C', 50, 100, 'Andelsselskab', #05/19/2023#, 'DEMO', #05/24/2023#, 'HANS', False, 'Kunde siden 2023.', 'Bronze', #12/23/2024#
  UNION ALL SELECT '10188', 'Skovly Maskiner & Søn', NULL, 'Østergade 104', '3000', 'Helsingør', NULL, 'Danmark', '+45 63 09 11 31', NULL, NULL, NULL, 8, 6, 'Partner PlusÊ', NULL, 5, 'K', 5, 0, 'Privatejet', #12/05/2022#, 'DEMO', #02/17/2023#, 'LARS', False, NULL, NULL, NULL
  UNION ALL SELECT '10189', 'Sørensen & Søn', NULL, 'Østergade 119', '6700', 'Esbjerg', NULL, 'Danmark', '+45 38 11 03 35', NULL, NULL, 'info@soerensensoen.dk', 5, 4, 'NyhedsbrevÊJulegaveÊ', 2, 3, 'H', 3, 25, 'Koncern', #11/26/2021#, 'DEMO', #08/12/2022#, 'HANS', True, NULL, NULL, #09/26/2024#
  UNION ALL SELECT '10190', 'Morten Nielsen I/S', NULL, 'Kirkevej 31', '7100', 'Vejle', NULL, 'Danmark', '+45 70 89 22 54', NULL, NULL, 'info@mortennielsen.dk', 11, 5, 'NyhedsbrevÊ', 2, 5, 'A', 50, 100, 'Familieejet', #12/26/2022#, 'DEMO', #07/19/2023#, 'LARS', True, NULL, 'Bronze', NULL
  UNION ALL SELECT '10191', 'Granly Transport AB', NULL, 'Industrigatan 75', '111 20', 'Stockholm', NULL, 'Sverige', '+46 37 88 77 86', NULL, 'www.granlytransport.se', 'info@granlytransport.se', 1, 1, NULL, 3, 3, 'L', 8, 25, 'Koncern', #05/13/2022#, 'DEMO', #08/17/2022#, 'HANS', False, 'Kunde siden 2022.', 'Sølv', #03/20/2024#
  UNION ALL SELECT '10192', 'Viking Stahlbau GmbH & Co. KG', NULL, 'Hauptstraße 45', '24103', 'Kiel', NULL, 'Tyskland', '+49 88 12 98 26', NULL, 'www.vikingstahlbau.de', 'info@vikingstahlbau.de', 8, 4, 'JulegaveÊ', 3, 6, 'E', 80, 100, 'Familieejet', #08/19/2022#, 'DEMO', #09/20/2022#, 'ANKE', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10193', 'Klitgaard Data HB', NULL, 'Kungsgatan 76', '411 03', 'Göteborg', NULL, 'Sverige', '+46 95 89 93 22', '+46 63 11 79 40', 'www.klitgaarddata.se', NULL, 7, 1, 'NyhedsbrevÊPartner PlusÊ', NULL, 3, 'H', 120, 0, 'Familieejet', #09/21/2022#, 'DEMO', #02/05/2023#, 'HANS', False, NULL, 'Bronze', #11/23/2024#
  UNION ALL SELECT '10194', 'Vestkyst Trä HB', NULL, 'Industrigatan 94', '411 03', 'Göteborg', NULL, 'Sverige', '+46 77 75 26 14', NULL, 'www.vestkysttrae.se', 'info@vestkysttrae.se', 11, 3, 'Partner PlusÊ', NULL, 5, 'B', 250, 33, 'Andelsselskab', #02/14/2022#, 'DEMO', #11/25/2022#, 'LARS', False, NULL, 'Sølv', #09/24/2024#
  UNION ALL SELECT '10195', 'Knut Olsen AS', NULL, 'Storgata 64', '0150', 'Oslo', NULL, 'Norge', '+47 71 99 30 42', '+47 27 81 91 83', 'www.knutolsen.no', 'info@knutolsen.no', 10, 3, 'NyhedsbrevÊPartner PlusÊ', 3, 3, 'E', 5, 10, 'Privatejet', #10/19/2022#, 'DEMO', #08/06/2023#, 'HANS', False, NULL, 'Sølv', #09/15/2024#
  UNION ALL SELECT '10196', 'Nilsson Transport AB', 'Afd. Stockholm', 'Drottninggatan 48', '111 20', 'Stockholm', NULL, 'Sverige', '+46 60 11 71 54', NULL, 'www.nilssontransport.se', NULL, 8, 1, NULL, 2, 6, 'F', 20, 75, 'Koncern', #08/03/2023#, 'DEMO', #02/20/2024#, 'ANKE', False, NULL, 'Sølv', #06/19/2024#
  UNION ALL SELECT '10197', 'Andersson Trä HB', NULL, 'Storgatan 35', '222 21', 'Lund', NULL, 'Sverige', '+46 61 23 99 07', NULL, 'www.anderssontrae.se', 'info@anderssontrae.se', 12, 3, 'Partner PlusÊ', 4, 6, 'D', 50, 25, 'Koncern', #11/25/2022#, 'DEMO', #06/15/2023#, 'ANKE', True, NULL, NULL, #09/10/2024#
  UNION ALL SELECT '10198', 'Rasmus Østergaard & Co', NULL, 'Havnegade 113', '7100', 'Vejle', NULL, 'Danmark', '+45 66 88 22 58', NULL, NULL, 'info@rasmusoestergaard.dk', 3, 5, 'JulegaveÊ', NULL, 2, 'G', 12, 25, 'Privatejet', #03/04/2022#, 'DEMO', #12/07/2022#, 'DEMO', False, NULL, 'Bronze', #07/23/2024#
  UNION ALL SELECT '10199', 'Søndergaard A/S', NULL, 'Kirkevej 73', '7100', 'Vejle', NULL, 'Danmark', '+45 33 59 99 74', NULL, NULL, 'info@soendergaard.dk', 1, 4, 'JulegaveÊ', 4, 6, 'C', 120, 0, 'Andelsselskab', #03/18/2024#, 'DEMO', #10/13/2024#, 'ANKE', False, NULL, NULL, NULL
  UNION ALL SELECT '10200', 'Vestkyst Handel & Co', NULL, 'Kirkevej 69', '6000', 'Kolding', NULL, 'Danmark', '+45 92 81 01 17', NULL, 'www.vestkysthandel.dk', NULL, 4, 1, 'NyhedsbrevÊ', NULL, 6, 'H', 12, 0, 'Familieejet', #01/04/2022#, 'DEMO', #09/20/2022#, 'ANKE', False, NULL, 'Bronze', NULL;
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10201', 'Skovly Data HB', NULL, 'Kungsgatan 97', '222 21', 'Lund', NULL, 'Sverige', '+46 28 98 27 83', NULL, 'www.skovlydata.se', 'info@skovlydata.se', 3, 4, 'NyhedsbrevÊ', NULL, 3, 'B', 5, 100, 'Andelsselskab', #09/05/2024#, 'DEMO', #12/15/2024#, 'HANS', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10202', 'Sørensen Logistik & Søn', NULL, 'Nørregade 19', '6000', 'Kolding', NULL, 'Danmark', '+45 76 34 10 43', NULL, 'www.soerensenlogistik.dk', 'info@soerensenlogistik.dk', 3, 3, NULL, 3, 6, 'A', 5, 0, 'Familieejet', #01/08/2024#, 'DEMO', #07/02/2024#, 'ANKE', False, NULL, 'Bronze', #11/03/2024#
  UNION ALL SELECT '10203', 'Anders Jørgensen I/S', 'Afd. Vejle', 'Strandvejen 46', '7100', 'Vejle', NULL, 'Danmark', '+45 38 73 82 96', NULL, 'www.andersjoergensen.dk', NULL, 5, 6, NULL, 3, 3, 'G', 5, 25, 'Privatejet', #05/20/2023#, 'DEMO', #12/21/2023#, 'HANS', False, 'Kunde siden 2023.', 'Guld', NULL
  UNION ALL SELECT '10204', 'Egely Elektro & Søn', NULL, 'Bredgade 71', '3000', 'Helsingør', NULL, 'Danmark', '+45 96 03 66 57', '+45 72 74 57 74', 'www.egelyelektro.dk', NULL, 3, 2, NULL, 3, 6, 'B', 5, 50, 'Andelsselskab', #04/05/2022#, 'DEMO', #11/14/2022#, 'ANKE', False, NULL, 'Guld', #06/26/2024#
  UNION ALL SELECT '10205', 'Schneider Stahlbau AG', NULL, 'Lindenallee 35', '20095', 'Hamburg', 'Postboks 490', 'Tyskland', '+49 64 61 31 44', NULL, 'www.schneiderstahlbau.de', NULL, 1, 6, 'Messe 2024ÊPartnerÊ', 1, 6, 'J', 3, 0, 'Familieejet', #04/26/2022#, 'DEMO', #07/26/2022#, 'ANKE', False, NULL, 'Sølv', #11/10/2024#
  UNION ALL SELECT '10206', 'Louise Berg ApS', NULL, 'Vestergade 83', '2100', 'København Ø', NULL, 'Danmark', '+45 48 61 17 82', NULL, 'www.louiseberg.dk', 'info@louiseberg.dk', 9, 5, 'Partner PlusÊ', 4, 6, 'L', 600, 0, 'Andelsselskab', #10/07/2022#, 'DEMO', #11/13/2022#, 'ANKE', False, NULL, 'Sølv', #10/24/2024#
  UNION ALL SELECT '10207', 'Nordlys Maskiner A/S', NULL, 'Nørregade 74', '7400', 'Herning', NULL, 'Danmark', '+45 47 07 09 56', NULL, 'www.nordlysmaskiner.dk', 'info@nordlysmaskiner.dk', 11, 3, 'NyhedsbrevÊJulegaveÊ', NULL, 6, 'H', 12, 25, 'Andelsselskab', #09/02/2023#, 'DEMO', #12/01/2023#, 'ANKE', False, NULL, 'Guld', #10/14/2024#
  UNION ALL SELECT '10208', 'Louise Nielsen ApS', NULL, 'Østergade 90', '7400', 'Herning', NULL, 'Danmark', '+45 54 77 25 78', NULL, NULL, 'info@louisenielsen.dk', 4, 4, 'Messe 2024ÊJulegaveÊ', NULL, 6, 'I', 50, 33, 'Koncern', #03/02/2021#, 'DEMO', #08/07/2021#, 'ANKE', False, 'Kunde siden 2021.', NULL, NULL
  UNION ALL SELECT '10209', 'Fjord Handel GmbH', NULL, 'Bahnhofstraße 34', '24937', 'Flensburg', NULL, 'Tyskland', '+49 49 82 47 79', NULL, 'www.fjordhandel.de', 'info@fjordhandel.de', 11, 3, 'PartnerÊ', NULL, 6, 'J', 600, 100, 'Privatejet', #11/08/2022#, 'DEMO', #12/30/2022#, 'ANKE', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10210', 'Ørn Maskiner & Søn', NULL, 'Fabriksvej 69', '8700', 'Horsens', NULL, 'Danmark', '+45 32 22 09 50', NULL, 'www.oernmaskiner.dk', 'info@oernmaskiner.dk', 10, 2, 'Messe 2024ÊJulegaveÊPartner PlusÊ', NULL, 2, 'J', 20, 100, 'Koncern', #02/09/2022#, 'DEMO', #06/08/2022#, 'DEMO', False, NULL, 'Guld', #05/17/2024#
  UNION ALL SELECT '10211', 'Mølle Konsulenterne & Co', NULL, 'Søndergade 54', '8000', 'Aarhus C', NULL, 'Danmark', '+45 78 07 23 78', NULL, 'www.moellekonsulenterne.dk', 'info@moellekonsulenterne.dk', 6, 2, NULL, 2, 3, 'E', 5, 0, 'Andelsselskab', #08/14/2024#, 'DEMO', #12/10/2024#, 'HANS', False, NULL, NULL, #08/06/2024#
  UNION ALL SELECT '10212', 'Berg ApS', NULL, 'Industrivej 13', '8000', 'Aarhus C', NULL, 'Danmark', '+45 49 59 97 63', NULL, NULL, NULL, 7, 5, NULL, NULL, 2, 'B', 3, 0, 'Privatejet', #04/02/2022#, 'DEMO', #06/21/2022#, 'DEMO', False, 'Kunde siden 2022.', NULL, #10/03/2024#
  UNION ALL SELECT '10213', 'Ingrid Olsen AS', NULL, 'Kongens gate 118', '0150', 'Oslo', NULL, 'Norge', '+47 55 10 20 19', NULL, 'www.ingridolsen.no', 'info@ingridolsen.no', 11, 2, 'JulegaveÊ', 1, 6, 'F', 8, 33, 'Privatejet', #07/28/2022#, 'DEMO', #09/22/2022#, 'ANKE', False, NULL, 'Sølv', #08/18/2024#
  UNION ALL SELECT '10214', 'Schmidt GmbH & Co. KG', NULL, 'Hauptstraße 20', '10115', 'Berlin', NULL, 'Tyskland', '+49 76 03 96 97', '+49 76 58 01 59', NULL, 'info@schmidtgmbh.de', 8, 5, 'NyhedsbrevÊ', NULL, 5, 'B', 80, 33, 'Privatejet', #05/03/2021#, 'DEMO', #12/15/2021#, 'LARS', False, NULL, NULL, #12/26/2024#
  UNION ALL SELECT '10215', 'Per Nilsson HB', NULL, 'Storgatan 101', '211 20', 'Malmö', 'Postboks 259', 'Sverige', '+46 90 71 94 08', NULL, 'www.pernilsson.se', NULL, 2, 5, 'JulegaveÊ', 1, 3, 'H', 80, 33, 'Andelsselskab', #10/08/2023#, 'DEMO', #02/12/2024#, 'HANS', False, NULL, NULL, #07/27/2024#
  UNION ALL SELECT '10216', 'Louise Andersen I/S', NULL, 'Søndergade 8', '1050', 'København K', NULL, 'Danmark', '+45 49 84 15 32', NULL, 'www.louiseandersen.dk', 'info@louiseandersen.dk', 3, 1, NULL, 1, 3, 'L', 1, 100, 'Familieejet', #02/11/2021#, 'DEMO', #02/23/2021#, 'HANS', False, 'Kunde siden 2021.', 'Sølv', NULL
  UNION ALL SELECT '10217', 'Sørensen A/S', NULL, 'Skovvej 90', '8700', 'Horsens', NULL, 'Danmark', '+45 38 05 74 12', NULL, NULL, 'info@soerensen.dk', 6, 5, 'Partner PlusÊ', NULL, 3, 'E', 80, 33, NULL, #09/04/2024#, 'DEMO', #05/28/2025#, 'HANS', False, 'Kunde siden 2024.', 'Guld', NULL
  UNION ALL SELECT '10218', 'Rasmussen Trading I/S', NULL, 'Østergade 78', '5000', 'Odense C', NULL, 'Danmark', '+45 47 42 98 88', NULL, 'www.rasmussentrading.dk', 'info@rasmussentrading.dk', 2, 1, 'PartnerÊPartner PlusÊ', NULL, 6, 'K', 120, 100, 'Familieejet', #03/08/2022#, 'DEMO', #12/15/2022#, 'ANKE', False, NULL, NULL, #09/11/2024#
  UNION ALL SELECT '10219', 'Silje Johansen AS', NULL, 'Strandgaten 107', '0150', 'Oslo', NULL, 'Norge', '+47 59 80 52 32', NULL, NULL, 'info@siljejohansen.no', 11, 6, NULL, NULL, 3, 'I', 50, 50, 'Familieejet', #07/05/2023#, 'DEMO', #12/06/2023#, 'HANS', False, 'Kunde siden 2023.', 'Sølv', #12/14/2024#
  UNION ALL SELECT '10220', 'Atlant Trä HB', NULL, 'Industrigatan 45', '411 03', 'Göteborg', NULL, 'Sverige', '+46 97 37 86 36', NULL, 'www.atlanttrae.se', 'info@atlanttrae.se', 8, 4, 'NyhedsbrevÊJulegaveÊ', 1, 3, 'D', 3, 10, 'Familieejet', #10/05/2024#, 'DEMO', #05/25/2025#, 'HANS', False, NULL, NULL, NULL
  UNION ALL SELECT '10221', 'Jensen Møbler I/S', NULL, 'Kirkevej 112', '9000', 'Aalborg', NULL, 'Danmark', '+45 77 41 90 77', NULL, NULL, 'info@jensenmoebler.dk', 4, 3, NULL, NULL, 3, 'B', 5, 75, 'Andelsselskab', #08/03/2021#, 'DEMO', #01/03/2022#, 'HANS', False, NULL, 'Guld', #06/16/2024#
  UNION ALL SELECT '10222', 'Stjerne Data HB', NULL, 'Industrigatan 76', '222 21', 'Lund', NULL, 'Sverige', '+46 41 63 41 84', '+46 56 39 88 54', 'www.stjernedata.se', 'info@stjernedata.se', 1, 5, 'NyhedsbrevÊMesse 2024Ê', 2, 2, 'A', 1, 25, 'Koncern', #04/01/2021#, 'DEMO', #11/25/2021#, 'DEMO', False, NULL, 'Sølv', #05/02/2024#
  UNION ALL SELECT '10223', 'Mette Berg I/S', NULL, 'Kirkevej 62', '4000', 'Roskilde', NULL, 'Danmark', '+45 71 00 78 65', NULL, NULL, 'info@metteberg.dk', 10, 1, NULL, 4, 3, 'F', 20, 0, NULL, #12/14/2022#, 'DEMO', #04/19/2023#, 'HANS', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10224', 'Nielsen & Søn', NULL, 'Vestergade 12', '3000', 'Helsingør', NULL, 'Danmark', '+45 96 48 05 80', '+45 89 26 39 74', 'www.nielsensoen.dk', 'info@nielsensoen.dk', 3, 2, 'NyhedsbrevÊ', 4, 2, 'F', 50, 100, 'Andelsselskab', #04/12/2024#, 'DEMO', #10/08/2024#, 'DEMO', False, 'Kunde siden 2024.', NULL, NULL
  UNION ALL SELECT '10225', 'Jensen & Søn', NULL, 'Søndergade 31', '2100', 'København Ø', NULL, 'Danmark', '+45 61 84 82 92', '+45 69 50 62 53', NULL, NULL, 10, 4, 'NyhedsbrevÊ', 1, 3, 'J', 120, 25, 'Koncern', #03/10/2023#, 'DEMO', #06/06/2023#, 'HANS', False, NULL, 'Sølv', #03/04/2024#
  UNION ALL SELECT '10226', 'Ravn Bygg AB', NULL, 'Hamngatan 38', '411 03', 'Göteborg', NULL, 'Sverige', '+46 78 92 01 41', NULL, 'www.ravnbygg.se', 'info@ravnbygg.se', 1, 5, 'Partner PlusÊ', 2, 2, 'L', 3, 33, 'Andelsselskab', #08/06/2024#, 'DEMO', #10/15/2024#, 'DEMO', False, 'Kunde siden 2024.', NULL, #10/09/2024#
  UNION ALL SELECT '10227', 'Atlant Handel & Søn', NULL, 'Bredgade 26', '7400', 'Herning', NULL, 'Danmark', '+45 95 25 02 20', NULL, 'www.atlanthandel.dk', NULL, 5, 5, 'PartnerÊPartner PlusÊ', NULL, 2, 'E', 80, 0, 'Andelsselskab', #10/05/2022#, 'DEMO', #06/07/2023#, 'DEMO', False, NULL, NULL, NULL
  UNION ALL SELECT '10228', 'Skovly Møbler & Co', NULL, 'Kirkevej 42', '2100', 'København Ø', NULL, 'Danmark', '+45 73 05 80 96', NULL, 'www.skovlymoebler.dk', 'info@skovlymoebler.dk', 6, 1, NULL, NULL, 5, 'J', 20, 0, 'Familieejet', #12/26/2021#, 'DEMO', #05/11/2022#, 'LARS', False, 'Kunde siden 2021.', NULL, #12/03/2024#
  UNION ALL SELECT '10229', 'Solvang VVS & Co', NULL, 'Nørregade 41', '5000', 'Odense C', NULL, 'Danmark', '+45 30 08 54 19', NULL, 'www.solvangvvs.dk', 'info@solvangvvs.dk', 10, 6, 'Messe 2024Ê', 2, 6, 'D', 5, 75, 'Privatejet', #11/23/2021#, 'DEMO', #05/29/2022#, 'ANKE', False, NULL, 'Guld', #11/12/2024#
  UNION ALL SELECT '10230', 'Mortensen & Søn', NULL, 'Østergade 75', '4000', 'Roskilde', NULL, 'Danmark', '+45 45 51 70 51', '+45 60 61 24 01', 'www.mortensensoen.dk', NULL, 4, 1, NULL, 4, 5, 'I', 5, 0, 'Privatejet', #10/06/2023#, 'DEMO', #02/22/2024#, 'LARS', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10231', 'Granly VVS & Søn', NULL, 'Strandvejen 11', '6000', 'Kolding', NULL, 'Danmark', '+45 95 31 80 83', NULL, NULL, NULL, 10, 4, 'JulegaveÊ', NULL, 2, 'F', 600, 0, 'Andelsselskab', #12/02/2024#, 'DEMO', #03/18/2025#, 'DEMO', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10232', 'Johansson HB', NULL, 'Industrigatan 14', '111 20', 'Stockholm', 'Postboks 398', 'Sverige', '+46 30 12 30 85', NULL, 'www.johanssonhb.se', 'info@johanssonhb.se', 10, 4, 'Messe 2024ÊJulegaveÊ', 4, 5, 'A', 12, 33, 'Familieejet', #10/28/2022#, 'DEMO', #03/01/2023#, 'LARS', False, 'Kunde siden 2022.', 'Bronze', #01/22/2024#
  UNION ALL SELECT '10233', 'Viking Bygg ASA', NULL, 'Strandgaten 62', '7011', 'Trondheim', NULL, 'Norge', '+47 79 25 81 09', NULL, 'www.vikingbygg.no', NULL, 9, 3, NULL, NULL, 6, 'E', 50, 50, 'Privatejet', #05/27/2024#, 'DEMO', #06/30/2024#, 'ANKE', False, 'Kunde siden 2024.', NULL, #11/27/2024#
  UNION ALL SELECT '10234', 'Bølgen Shipping ASA', NULL, 'Storgata 37', '7011', 'Trondheim', NULL, 'Norge', '+47 97 12 94 86', NULL, NULL, 'info@boelgenshipping.no', 1, 5, NULL, 2, 6, 'H', 250, 100, NULL, #03/10/2022#, 'DEMO', #05/28/2022#, 'ANKE', False, NULL, 'Guld', #08/11/2024#
  UNION ALL SELECT '10235', 'Vestkyst Tryk & Søn', NULL, 'Havnegade 29', '4000', 'Roskilde', 'Postboks 420', 'Danmark', '+45 79 72 84 35', NULL, 'www.vestkysttryk.dk', NULL, 2, 3, 'Messe 2024Ê', 1, 2, 'K', 120, 25, 'Privatejet', #03/17/2021#, 'DEMO', #08/08/2021#, 'DEMO', False, NULL, 'Guld', #11/03/2024#
  UNION ALL SELECT '10236', 'Kronborg Fisk AS', NULL, 'Strandgaten 102', '7011', 'Trondheim', 'Postboks 795', 'Norge', '+47 69 04 56 33', NULL, 'www.kronborgfisk.no', NULL, 11, 5, NULL, NULL, 3, 'L', 1, 33, 'Familieejet', #04/04/2024#, 'DEMO', #05/15/2024#, 'HANS', False, NULL, 'Guld', #03/09/2024#
  UNION ALL SELECT '10237', 'Berg & Søn', 'Afd. Aalborg', 'Nørregade 88', '9000', 'Aalborg', NULL, 'Danmark', '+45 41 77 51 85', NULL, 'www.bergsoen.dk', 'info@bergsoen.dk', 7, 1, 'PartnerÊ', NULL, 5, 'D', 120, 25, 'Koncern', #02/01/2023#, 'DEMO', #08/28/2023#, 'LARS', False, NULL, 'Sølv', #04/10/2024#
  UNION ALL SELECT '10238', 'Jensen VVS & Co', NULL, 'Skovvej 53', '2100', 'København Ø', NULL, 'Danmark', '+45 22 48 96 82', NULL, NULL, 'info@jensenvvs.dk', 4, 3, NULL, NULL, 6, 'L', 12, 100, 'Familieejet', #12/15/2024#, 'DEMO', #03/06/2025#, 'ANKE', False, 'Kunde siden 2024.', 'Guld', #10/25/2024#
  UNION ALL SELECT '10239', 'Kronborg VVS ApS', NULL, 'Kirkevej 64', '7100', 'Vejle', NULL, 'Danmark', '+45 49 45 31 05', NULL, 'www.kronborgvvs.dk', NULL, 12, 5, 'JulegaveÊ', NULL, 2, 'L', 20, 50, 'Andelsselskab', #12/13/2021#, 'DEMO', #06/17/2022#, 'DEMO', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10240', 'Mølle Foder & Co', NULL, 'Industrivej 72', '3000', 'Helsingør', NULL, 'Danmark', '+45 65 94 17 43', NULL, 'www.moellefoder.dk', 'info@moellefoder.dk', 4, 1, 'NyhedsbrevÊPartnerÊPartner PlusÊ', NULL, 5, 'C', 12, 50, NULL, #12/08/2021#, 'DEMO', #05/11/2022#, 'LARS', False, NULL, 'Bronze', #09/17/2024#;
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10241', 'Hanne Pedersen ApS', NULL, 'Søndergade 2', '7400', 'Herning', NULL, 'Danmark', '+45 50 25 51 03', NULL, 'www.hannepedersen.dk', 'info@hannepedersen.dk', 4, 3, 'Messe 2024ÊPartner PlusÊ', 4, 2, 'L', 8, 10, 'Koncern', #04/16/2024#, 'DEMO', #11/25/2024#, 'DEMO', False, 'Kunde siden 2024.', 'Sølv', #08/19/2024#
  UNION ALL SELECT '10242', 'Elmegaard VVS ApS', NULL, 'Torvet 46', '8700', 'Horsens', NULL, 'Danmark', '+45 51 09 69 17', NULL, NULL, NULL, 2, 3, NULL, 3, 6, 'L', 35, 33, 'Familieejet', #01/21/2023#, 'DEMO', #10/24/2023#, 'ANKE', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10243', 'Bølgen Trading I/S', 'Afd. Esbjerg', 'Kirkevej 55', '6700', 'Esbjerg', NULL, 'Danmark', '+45 28 87 47 37', NULL, 'www.boelgentrading.dk', NULL, 9, 1, 'PartnerÊ', 1, 5, 'C', 120, 0, 'Privatejet', #06/26/2022#, 'DEMO', #02/04/2023#, 'LARS', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10244', 'Jørgensen A/S', NULL, 'Nørregade 10', '2100', 'København Ø', NULL, 'Danmark', '+45 25 62 94 26', NULL, 'www.joergensen.dk', 'info@joergensen.dk', 5, 4, 'PartnerÊ', 1, 2, 'K', 3, 0, 'Privatejet', #09/09/2024#, 'DEMO', #11/02/2024#, 'DEMO', False, NULL, 'Bronze', #05/22/2024#
  UNION ALL SELECT '10245', 'Holm I/S', NULL, 'Havnegade 116', '7100', 'Vejle', NULL, 'Danmark', '+45 62 24 75 71', NULL, NULL, 'info@holm.dk', 9, 2, NULL, NULL, 3, 'L', 120, 50, 'Andelsselskab', #08/21/2024#, 'DEMO', #06/01/2025#, 'HANS', False, 'Kunde siden 2024.', 'Guld', #06/06/2024#
  UNION ALL SELECT '10246', 'Nielsen Trading ApS', NULL, 'Fabriksvej 37', '8000', 'Aarhus C', NULL, 'Danmark', '+45 56 12 57 49', NULL, 'www.nielsentrading.dk', 'info@nielsentrading.dk', 4, 1, 'NyhedsbrevÊ', 3, 3, 'G', 1, 75, 'Koncern', #05/06/2022#, 'DEMO', #06/24/2022#, 'HANS', False, 'Kunde siden 2022.', 'Sølv', NULL
  UNION ALL SELECT '10247', 'Rasmussen I/S', 'Afd. Odense C', 'Havnegade 82', '5000', 'Odense C', NULL, 'Danmark', '+45 76 13 37 35', NULL, 'www.rasmussen.dk', NULL, 11, 5, NULL, 3, 3, 'K', 50, 10, 'Andelsselskab', #08/25/2022#, 'DEMO', #09/20/2022#, 'HANS', False, 'Kunde siden 2022.', 'Sølv', NULL
  UNION ALL SELECT '10248', 'Mette Kjær I/S', NULL, 'Kirkevej 111', '6700', 'Esbjerg', NULL, 'Danmark', '+45 30 81 81 05', '+45 54 75 28 30', 'www.mettekjaer.dk', 'info@mettekjaer.dk', 2, 4, NULL, NULL, 2, 'K', 5, 0, 'Familieejet', #02/09/2021#, 'DEMO', #09/14/2021#, 'DEMO', False, NULL, 'Guld', #09/01/2024#
  UNION ALL SELECT '10249', 'Fjord Elektrotechnik GmbH & Co. KG', NULL, 'Hafenstraße 90', '24103', 'Kiel', NULL, 'Tyskland', '+49 23 06 05 36', NULL, NULL, 'info@fjordelektrotechnik.de', 11, 6, NULL, NULL, 6, 'B', 35, 75, 'Andelsselskab', #04/01/2022#, 'DEMO', #01/24/2023#, 'ANKE', False, NULL, 'Guld', #05/25/2024#
  UNION ALL SELECT '10250', 'Atlant Data AB', NULL, 'Drottninggatan 95', '222 21', 'Lund', NULL, 'Sverige', '+46 58 54 68 28', NULL, 'www.atlantdata.se', 'info@atlantdata.se', 6, 1, NULL, 4, 5, 'D', 35, 100, NULL, #02/05/2024#, 'DEMO', #11/24/2024#, 'LARS', False, NULL, 'Sølv', #11/21/2024#
  UNION ALL SELECT '10251', 'Jørgensen Rejser ApS', NULL, 'Vestergade 90', '4000', 'Roskilde', NULL, 'Danmark', '+45 71 52 52 03', '+45 63 44 76 73', 'www.joergensenrejser.dk', 'info@joergensenrejser.dk', 7, 6, 'Messe 2024Ê', NULL, 2, 'D', 8, 100, 'Privatejet', #06/06/2023#, 'DEMO', #10/29/2023#, 'DEMO', False, NULL, 'Bronze', #01/12/2024#
  UNION ALL SELECT '10252', 'Andersson & Söner AB', NULL, 'Storgatan 35', '211 20', 'Malmö', NULL, 'Sverige', '+46 65 11 76 34', '+46 49 62 82 90', 'www.anderssonsoener.se', NULL, 2, 6, 'NyhedsbrevÊ', 4, 3, 'L', 50, 25, 'Koncern', #07/02/2023#, 'DEMO', #01/25/2024#, 'HANS', False, NULL, 'Bronze', #04/08/2024#
  UNION ALL SELECT '10253', 'Karin Johansson AB', NULL, 'Kungsgatan 36', '411 03', 'Göteborg', NULL, 'Sverige', '+46 50 46 72 77', NULL, 'www.karinjohansson.se', NULL, 4, 1, 'Messe 2024ÊPartner PlusÊ', 1, 3, 'D', 250, 25, 'Andelsselskab', #08/18/2022#, 'DEMO', #10/22/2022#, 'HANS', False, NULL, 'Guld', #11/02/2024#
  UNION ALL SELECT '10254', 'Johansson AB', NULL, 'Drottninggatan 9', '111 20', 'Stockholm', NULL, 'Sverige', '+46 69 84 30 84', NULL, NULL, 'info@johanssonab.se', 6, 6, 'JulegaveÊ', 1, 2, 'G', 80, 25, 'Familieejet', #02/28/2023#, 'DEMO', #04/21/2023#, 'DEMO', True, NULL, 'Sølv', #04/18/2024#
  UNION ALL SELECT '10255', 'Sørensen Foder I/S', NULL, 'Kirkevej 12', '6700', 'Esbjerg', NULL, 'Danmark', '+45 67 79 56 83', NULL, 'www.soerensenfoder.dk', 'info@soerensenfoder.dk', 1, 2, NULL, 3, 3, 'L', 250, 33, 'Andelsselskab', #12/16/2021#, 'DEMO', #02/21/2022#, 'HANS', False, 'Kunde siden 2021.', NULL, #12/02/2024#
  UNION ALL SELECT '10256', 'Falk Logistik I/S', NULL, 'Torvet 71', '1050', 'København K', NULL, 'Danmark', '+45 51 55 46 13', NULL, 'www.falklogistik.dk', 'info@falklogistik.dk', 1, 1, NULL, NULL, 3, 'J', 35, 0, NULL, #03/01/2023#, 'DEMO', #07/07/2023#, 'HANS', False, NULL, 'Sølv', NULL
  UNION ALL SELECT '10257', 'Solberg Data ASA', NULL, 'Strandgaten 95', '7011', 'Trondheim', NULL, 'Norge', '+47 52 24 86 84', '+47 81 34 49 39', 'www.solbergdata.no', NULL, 8, 1, 'JulegaveÊ', 3, 6, 'F', 12, 0, NULL, #05/08/2022#, 'DEMO', #08/15/2022#, 'ANKE', False, 'Kunde siden 2022.', 'Guld', NULL
  UNION ALL SELECT '10258', 'Peter Lund ApS', NULL, 'Industrivej 62', '3000', 'Helsingør', 'Postboks 904', 'Danmark', '+45 90 51 38 35', NULL, 'www.peterlund.dk', 'info@peterlund.dk', 11, 6, 'JulegaveÊ', NULL, 5, 'G', 600, 75, 'Familieejet', #05/25/2021#, 'DEMO', #12/24/2021#, 'LARS', False, NULL, 'Bronze', #08/17/2024#
  UNION ALL SELECT '10259', 'Dahl Foder & Søn', NULL, 'Havnegade 19', '8000', 'Aarhus C', NULL, 'Danmark', '+45 95 97 53 44', '+45 52 39 58 49', 'www.dahlfoder.dk', 'info@dahlfoder.dk', 8, 2, 'JulegaveÊPartnerÊ', NULL, 5, 'A', 20, 0, 'Privatejet', #10/20/2021#, 'DEMO', #05/29/2022#, 'LARS', False, NULL, 'Guld', #10/05/2024#
  UNION ALL SELECT '10260', 'Baltic Foder ApS', NULL, 'Vestergade 97', '6700', 'Esbjerg', NULL, 'Danmark', '+45 91 13 22 52', '+45 78 39 82 28', NULL, NULL, 2, 1, 'Messe 2024ÊPartnerÊPartner PlusÊ', 4, 2, 'L', 5, 33, 'Familieejet', #10/11/2023#, 'DEMO', #11/15/2023#, 'DEMO', False, NULL, NULL, #11/04/2024#
  UNION ALL SELECT '10261', 'Granly Rejser ApS', NULL, 'Østergade 48', '6700', 'Esbjerg', NULL, 'Danmark', '+45 58 07 66 57', '+45 20 86 15 79', 'www.granlyrejser.dk', NULL, 11, 1, 'PartnerÊPartner PlusÊ', 1, 2, 'B', 250, 50, NULL, #09/09/2023#, 'DEMO', #07/05/2024#, 'DEMO', True, 'Kunde siden 2023.', 'Bronze', #06/12/2024#
  UNION ALL SELECT '10262', 'Bakkely Transport & Söner AB', NULL, 'Drottninggatan 34', '111 20', 'Stockholm', NULL, 'Sverige', '+46 50 25 26 23', NULL, 'www.bakkelytransport.se', 'info@bakkelytransport.se', 7, 5, NULL, NULL, 3, 'E', 600, 100, 'Privatejet', #07/15/2022#, 'DEMO', #04/27/2023#, 'HANS', False, 'Kunde siden 2022.', 'Bronze', #04/28/2024#
  UNION ALL SELECT '10263', 'Ola Solberg ASA', NULL, 'Strandgaten 16', '7011', 'Trondheim', 'Postboks 895', 'Norge', '+47 55 41 64 43', NULL, 'www.olasolberg.no', 'info@olasolberg.no', 6, 3, 'NyhedsbrevÊPartner PlusÊ', NULL, 5, 'I', 120, 33, 'Privatejet', #07/01/2022#, 'DEMO', #09/28/2022#, 'LARS', False, NULL, 'Guld', #11/24/2024#
  UNION ALL SELECT '10264', 'Krüger Stahlbau KG', NULL, 'Schillerstraße 28', '80331', 'München', NULL, 'Tyskland', '+49 82 00 92 42', '+49 60 08 70 48', NULL, 'info@kruegerstahlbau.de', 5, 3, NULL, NULL, 5, 'E', 250, 75, 'Familieejet', #07/19/2024#, 'DEMO', #01/08/2025#, 'LARS', False, NULL, 'Bronze', #07/05/2024#
  UNION ALL SELECT '10265', 'Solvang Konsulenterne ApS', NULL, 'Strandvejen 88', '5000', 'Odense C', NULL, 'Danmark', '+45 75 95 14 06', '+45 34 42 61 86', 'www.solvangkonsulenterne.dk', 'info@solvangkonsulenterne.dk', 7, 6, NULL, 1, 3, 'J', 50, 0, 'Andelsselskab', #06/01/2023#, 'DEMO', #03/05/2024#, 'HANS', False, NULL, 'Sølv', #11/15/2024#
  UNION ALL SELECT '10266', 'Bølgen Transport A/S', NULL, 'Industrivej 61', '6000', 'Kolding', NULL, 'Danmark', '+45 43 95 16 84', NULL, 'www.boelgentransport.dk', 'info@boelgentransport.dk', 2, 5, 'PartnerÊ', NULL, 6, 'D', 250, 0, 'Privatejet', #10/20/2022#, 'DEMO', #03/05/2023#, 'ANKE', True, 'Kunde siden 2022.', NULL, #11/03/2024#
  UNION ALL SELECT '10267', 'Atlant Data I/S', NULL, 'Østergade 66', '7400', 'Herning', NULL, 'Danmark', '+45 30 67 07 37', NULL, 'www.atlantdata.dk', 'info@atlantdata.dk', 4, 5, NULL, NULL, 5, 'C', 80, 10, 'Familieejet', #06/09/2023#, 'DEMO', #11/13/2023#, 'LARS', False, 'Kunde siden 2023.', 'Guld', NULL
  UNION ALL SELECT '10268', 'Hansen Byg & Søn', NULL, 'Torvet 8', '4000', 'Roskilde', NULL, 'Danmark', '+45 58 51 14 93', NULL, NULL, 'info@hansenbyg.dk', 6, 5, NULL, NULL, 6, 'L', 1, 100, NULL, #11/11/2023#, 'DEMO', #08/24/2024#, 'ANKE', False, NULL, 'Guld', #04/28/2024#
  UNION ALL SELECT '10269', 'Egely Konsulenterne I/S', NULL, 'Skovvej 69', '8700', 'Horsens', NULL, 'Danmark', '+45 63 04 48 73', NULL, 'www.egelykonsulenterne.dk', NULL, 4, 1, NULL, NULL, 3, 'F', 12, 10, 'Koncern', #07/27/2023#, 'DEMO', #04/21/2024#, 'HANS', False, NULL, NULL, #10/04/2024#
  UNION ALL SELECT '10270', 'Schneider GmbH', NULL, 'Hauptstraße 46', '80331', 'München', 'Postboks 269', 'Tyskland', '+49 64 33 73 70', '+49 63 22 74 99', 'www.schneidergmbh.de', 'info@schneidergmbh.de', 4, 2, NULL, 4, 2, 'L', 50, 50, 'Familieejet', #06/26/2023#, 'DEMO', #10/07/2023#, 'DEMO', False, NULL, 'Bronze', #12/16/2024#
  UNION ALL SELECT '10271', 'Anne Sørensen I/S', NULL, 'Fabriksvej 3', '8700', 'Horsens', NULL, 'Danmark', '+45 49 60 77 88', NULL, 'www.annesoerensen.dk', 'info@annesoerensen.dk', 5, 5, NULL, NULL, 2, 'D', 35, 0, 'Privatejet', #03/24/2023#, 'DEMO', #08/28/2023#, 'DEMO', False, NULL, 'Bronze', #07/28/2024#
  UNION ALL SELECT '10272', 'Atlant Maschinenbau KG', NULL, 'Hauptstraße 36', '50667', 'Köln', 'Postboks 435', 'Tyskland', '+49 98 84 96 27', '+49 70 53 73 46', NULL, NULL, 11, 3, 'NyhedsbrevÊ', NULL, 2, 'K', 120, 50, 'Andelsselskab', #10/27/2023#, 'DEMO', #04/16/2024#, 'DEMO', False, 'Kunde siden 2023.', NULL, #08/05/2024#
  UNION ALL SELECT '10273', 'Polar Konsulenterne & Søn', NULL, 'Strandvejen 46', '7100', 'Vejle', NULL, 'Danmark', '+45 92 46 14 12', '+45 90 04 33 03', 'www.polarkonsulenterne.dk', 'info@polarkonsulenterne.dk', 1, 6, NULL, NULL, 6, 'L', 600, 100, 'Privatejet', #04/03/2022#, 'DEMO', #09/23/2022#, 'ANKE', False, 'Kunde siden 2022.', 'Sølv', #07/24/2024#
  UNION ALL SELECT '10274', 'Bakkely Trä HB', NULL, 'Hamngatan 62', '252 21', 'Helsingborg', 'Postboks 386', 'Sverige', '+46 56 44 61 64', NULL, 'www.bakkelytrae.se', 'info@bakkelytrae.se', 1, 1, 'Messe 2024ÊPartner PlusÊ', NULL, 2, 'A', 250, 0, NULL, #02/26/2024#, 'DEMO', #07/05/2024#, 'DEMO', False, NULL, 'Sølv', #08/27/2024#
  UNION ALL SELECT '10275', 'Hanne Christensen ApS', NULL, 'Kirkevej 24', '6700', 'Esbjerg', NULL, 'Danmark', '+45 61 79 61 52', '+45 33 87 27 84', 'www.hannechristensen.dk', NULL, 12, 6, NULL, NULL, 3, 'E', 12, 75, 'Privatejet', #09/15/2024#, 'DEMO', #05/25/2025#, 'HANS', False, NULL, NULL, #09/14/2024#
  UNION ALL SELECT '10276', 'Elmegaard Tryk A/S', NULL, 'Skovvej 55', '8000', 'Aarhus C', NULL, 'Danmark', '+45 21 50 95 20', '+45 44 68 67 42', 'www.elmegaardtryk.dk', 'info@elmegaardtryk.dk', 7, 1, 'Partner PlusÊ', NULL, 5, 'I', 35, 10, NULL, #12/05/2022#, 'DEMO', #01/17/2023#, 'LARS', False, NULL, NULL, NULL
  UNION ALL SELECT '10277', 'Bølgen Transport I/S', NULL, 'Bredgade 120', '6000', 'Kolding', NULL, 'Danmark', '+45 31 28 09 35', NULL, 'www.boelgentransport.dk', 'info@boelgentransport.dk', 4, 3, 'NyhedsbrevÊ', 4, 6, 'L', 12, 0, 'Koncern', #02/25/2022#, 'DEMO', #05/18/2022#, 'ANKE', False, NULL, NULL, #12/14/2024#
  UNION ALL SELECT '10278', 'Kronborg Möbler HB', NULL, 'Storgatan 58', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 28 17 23 21', NULL, 'www.kronborgmoebler.se', 'info@kronborgmoebler.se', 7, 5, 'JulegaveÊPartnerÊ', 2, 3, 'C', 1, 0, 'Familieejet', #07/01/2023#, 'DEMO', #04/19/2024#, 'HANS', False, NULL, 'Bronze', #09/15/2024#
  UNION ALL SELECT '10279', 'Polar Bygg AB', NULL, 'Storgatan 104', '111 20', 'Stockholm', 'Postboks 603', 'Sverige', '+46 78 45 98 53', '+46 91 72 85 70', 'www.polarbygg.se', NULL, 9, 1, 'Messe 2024Ê', NULL, 5, 'A', 5, 10, NULL, #05/13/2024#, 'DEMO', #02/05/2025#, 'LARS', False, NULL, NULL, #05/07/2024#
  UNION ALL SELECT '10280', 'Søndergaard Rejser & Søn', NULL, 'Torvet 34', '7100', 'Vejle', NULL, 'Danmark', '+45 63 59 19 81', NULL, NULL, NULL, 1, 5, 'Messe 2024Ê', 1, 3, 'H', 20, 10, 'Koncern', #12/23/2022#, 'DEMO', #08/07/2023#, 'HANS', True, NULL, NULL, NULL;
INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1, Firma_Firmanavn_2, Firma_Adresse_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Postbox, Firma_Land, Firma_Telefonnummer, Firma_Telefax, firma_www, firma_email, Firma_branche, Firma_kategori, firma_gruppe, peger_egen_tabel, Firma_Peger_til_sælger, Firma_prio, Firma_antal_ansatte, Firma_Andel_af_ejerforhold, Firma_Ejerforhold, Firma_Oprettet, Firma_Oprettet_af, Firma_ændret, Firma_Ændret_Af, Firma_MailStop, firma_noter, egen_1, Firma_Last)
  SELECT '10281', 'Lindqvist AB', NULL, 'Kungsgatan 117', '111 20', 'Stockholm', NULL, 'Sverige', '+46 79 01 33 18', '+46 22 30 13 37', 'www.lindqvistab.se', NULL, 10, 6, NULL, 1, 6, 'B', 5, 75, 'Andelsselskab', #05/24/2023#, 'DEMO', #06/02/2023#, 'ANKE', False, 'Kunde siden 2023.', 'Guld', #06/16/2024#
  UNION ALL SELECT '10282', 'Niels Nielsen A/S', NULL, 'Bredgade 7', '7100', 'Vejle', NULL, 'Danmark', '+45 92 85 93 09', '+45 48 71 99 99', 'www.nielsnielsen.dk', 'info@nielsnielsen.dk', 3, 5, 'Messe 2024Ê', NULL, 2, 'E', 50, 33, 'Familieejet', #04/17/2021#, 'DEMO', #08/26/2021#, 'DEMO', True, NULL, 'Sølv', NULL
  UNION ALL SELECT '10283', 'Bakkely Transport AB', NULL, 'Industrigatan 23', '252 21', 'Helsingborg', NULL, 'Sverige', '+46 51 86 55 91', NULL, 'www.bakkelytransport.se', NULL, 4, 6, 'Messe 2024ÊJulegaveÊ', 4, 3, 'G', 12, 0, 'Familieejet', #03/09/2021#, 'DEMO', #03/13/2021#, 'HANS', False, 'Kunde siden 2021.', 'Sølv', #11/18/2024#
  UNION ALL SELECT '10284', 'Lars Öberg & Söner AB', NULL, 'Industrigatan 101', '211 20', 'Malmö', 'Postboks 345', 'Sverige', '+46 23 82 45 37', NULL, NULL, 'info@larsoeberg.se', 1, 4, 'PartnerÊ', 1, 3, 'I', 3, 33, 'Koncern', #05/05/2022#, 'DEMO', #11/06/2022#, 'HANS', False, NULL, 'Sølv', #03/22/2024#
  UNION ALL SELECT '10285', 'Granly Rejser & Co', NULL, 'Strandvejen 81', '8700', 'Horsens', 'Postboks 705', 'Danmark', '+45 69 36 03 08', NULL, 'www.granlyrejser.dk', 'info@granlyrejser.dk', 7, 4, 'NyhedsbrevÊJulegaveÊ', NULL, 6, 'E', 600, 75, 'Koncern', #04/22/2021#, 'DEMO', #10/04/2021#, 'ANKE', False, 'Kunde siden 2021.', NULL, #07/04/2024#
  UNION ALL SELECT '10286', 'Rasmussen A/S', NULL, 'Fabriksvej 78', '8700', 'Horsens', NULL, 'Danmark', '+45 91 61 18 08', '+45 62 12 03 46', 'www.rasmussen.dk', NULL, 7, 1, 'NyhedsbrevÊJulegaveÊPartner PlusÊ', NULL, 5, 'G', 20, 50, 'Privatejet', #04/02/2022#, 'DEMO', #12/27/2022#, 'LARS', False, NULL, 'Guld', NULL
  UNION ALL SELECT '10287', 'Johansson Maskin HB', NULL, 'Hamngatan 4', '411 03', 'Göteborg', NULL, 'Sverige', '+46 20 69 85 28', NULL, NULL, NULL, 9, 2, 'Messe 2024Ê', 1, 5, 'J', 80, 0, 'Koncern', #09/23/2021#, 'DEMO', #03/10/2022#, 'LARS', False, 'Kunde siden 2021.', NULL, #11/04/2024#
  UNION ALL SELECT '10288', 'Bølgen Möbler AB', NULL, 'Drottninggatan 3', '411 03', 'Göteborg', NULL, 'Sverige', '+46 71 00 57 19', NULL, NULL, 'info@boelgenmoebler.se', 10, 2, 'NyhedsbrevÊMesse 2024Ê', 3, 2, 'B', 80, 0, 'Andelsselskab', #09/18/2023#, 'DEMO', #11/06/2023#, 'DEMO', False, 'Kunde siden 2023.', 'Bronze', NULL
  UNION ALL SELECT '10289', 'Pedersen ApS', NULL, 'Kirkevej 27', '7100', 'Vejle', NULL, 'Danmark', '+45 40 04 36 35', NULL, NULL, NULL, 4, 2, 'Messe 2024Ê', NULL, 5, 'J', 50, 10, 'Privatejet', #09/09/2022#, 'DEMO', #11/01/2022#, 'LARS', True, NULL, 'Sølv', #07/17/2024#
  UNION ALL SELECT '10290', 'Havblik Logistik & Søn', NULL, 'Fabriksvej 85', '8000', 'Aarhus C', NULL, 'Danmark', '+45 24 23 07 76', NULL, 'www.havbliklogistik.dk', NULL, 11, 1, 'NyhedsbrevÊJulegaveÊPartnerÊ', 4, 3, 'F', 80, 50, NULL, #05/27/2024#, 'DEMO', #12/21/2024#, 'HANS', False, NULL, 'Bronze', NULL
  UNION ALL SELECT '10291', 'Niels Pedersen & Søn', NULL, 'Fabriksvej 88', '7400', 'Herning', NULL, 'Danmark', '+45 52 70 87 79', NULL, 'www.nielspedersen.dk', 'info@nielspedersen.dk', 10, 4, NULL, 3, 5, 'I', 3, 25, NULL, #05/04/2022#, 'DEMO', #11/06/2022#, 'LARS', False, 'Kunde siden 2022.', NULL, #05/09/2024#
  UNION ALL SELECT '10292', 'Rasmus Kjær A/S', NULL, 'Kirkevej 92', '9000', 'Aalborg', NULL, 'Danmark', '+45 64 37 88 82', '+45 89 74 16 63', 'www.rasmuskjaer.dk', 'info@rasmuskjaer.dk', 9, 4, 'JulegaveÊ', NULL, 6, 'G', 20, 100, 'Koncern', #09/27/2021#, 'DEMO', #03/31/2022#, 'ANKE', False, NULL, 'Sølv', #02/28/2024#
  UNION ALL SELECT '10293', 'Nordic VVS & Søn', 'Afd. Herning', 'Nørregade 34', '7400', 'Herning', NULL, 'Danmark', '+45 89 91 33 35', NULL, 'www.nordicvvs.dk', NULL, 10, 5, 'Messe 2024ÊPartner PlusÊ', NULL, 2, 'F', 35, 75, NULL, #03/24/2022#, 'DEMO', #09/05/2022#, 'DEMO', True, NULL, 'Sølv', #10/22/2024#
  UNION ALL SELECT '10294', 'Jens Sørensen ApS', NULL, 'Vestergade 79', '8000', 'Aarhus C', NULL, 'Danmark', '+45 36 19 63 07', '+45 26 45 45 39', 'www.jenssoerensen.dk', 'info@jenssoerensen.dk', 6, 1, 'NyhedsbrevÊPartner PlusÊ', NULL, 3, 'H', 50, 10, 'Familieejet', #09/19/2024#, 'DEMO', #04/27/2025#, 'HANS', False, NULL, 'Bronze', #06/12/2024#
  UNION ALL SELECT '10295', 'Stjerne Foder & Co', NULL, 'Nørregade 19', '3000', 'Helsingør', NULL, 'Danmark', '+45 54 99 54 32', NULL, NULL, 'info@stjernefoder.dk', 2, 3, 'Partner PlusÊ', 2, 2, 'G', 20, 0, 'Familieejet', #03/09/2023#, 'DEMO', #05/06/2023#, 'DEMO', True, NULL, 'Guld', NULL
  UNION ALL SELECT '10296', 'Østergaard ApS', NULL, 'Fabriksvej 16', '9000', 'Aalborg', NULL, 'Danmark', '+45 64 12 46 32', '+45 83 80 24 81', 'www.oestergaardaps.dk', NULL, 2, 5, 'NyhedsbrevÊ', NULL, 5, 'H', 1, 100, 'Andelsselskab', #03/14/2021#, 'DEMO', #12/23/2021#, 'LARS', False, 'Kunde siden 2021.', 'Sølv', NULL
  UNION ALL SELECT '10297', 'Bakkely Handel & Søn', NULL, 'Skovvej 16', '7100', 'Vejle', 'Postboks 661', 'Danmark', '+45 93 37 88 55', NULL, 'www.bakkelyhandel.dk', 'info@bakkelyhandel.dk', 8, 4, 'NyhedsbrevÊPartner PlusÊ', NULL, 2, 'L', 8, 25, 'Privatejet', #06/10/2021#, 'DEMO', #09/25/2021#, 'DEMO', False, NULL, 'Bronze', #12/02/2024#
  UNION ALL SELECT '10298', 'Kronborg Maskiner A/S', NULL, 'Skovvej 103', '7400', 'Herning', NULL, 'Danmark', '+45 88 52 38 10', NULL, 'www.kronborgmaskiner.dk', 'info@kronborgmaskiner.dk', 2, 3, 'NyhedsbrevÊ', 2, 6, 'L', 35, 100, 'Familieejet', #12/04/2024#, 'DEMO', #08/01/2025#, 'ANKE', False, 'Kunde siden 2024.', 'Sølv', NULL
  UNION ALL SELECT '10299', 'Camilla Andersen I/S', NULL, 'Strandvejen 47', '6000', 'Kolding', NULL, 'Danmark', '+45 63 45 44 12', NULL, NULL, 'info@camillaandersen.dk', 6, 5, 'NyhedsbrevÊMesse 2024Ê', 1, 5, 'A', 12, 0, NULL, #06/05/2021#, 'DEMO', #01/22/2022#, 'LARS', False, 'Kunde siden 2021.', NULL, NULL
  UNION ALL SELECT '10300', 'Bølgen Handel & Söner AB', NULL, 'Hamngatan 94', '222 21', 'Lund', NULL, 'Sverige', '+46 65 34 70 57', NULL, 'www.boelgenhandel.se', 'info@boelgenhandel.se', 4, 3, 'Messe 2024Ê', NULL, 6, 'F', 50, 50, 'Andelsselskab', #10/25/2022#, 'DEMO', #08/12/2023#, 'ANKE', False, NULL, 'Sølv', #08/05/2024#
  UNION ALL SELECT '10301', 'Baltic Handel AB', NULL, 'Hamngatan 18', '111 20', 'Stockholm', NULL, 'Sverige', '+46 61 27 46 61', '+46 88 50 67 94', 'www.baltichandel.se', NULL, 7, 2, 'JulegaveÊPartner PlusÊ', 3, 6, 'H', 250, 0, 'Familieejet', #08/23/2023#, 'DEMO', #06/02/2024#, 'ANKE', False, 'Kunde siden 2023.', 'Bronze', #07/04/2024#
  UNION ALL SELECT '10302', 'Skovly Fisk ASA', NULL, 'Storgata 17', '0150', 'Oslo', NULL, 'Norge', '+47 54 08 75 61', NULL, 'www.skovlyfisk.no', NULL, 8, 5, 'PartnerÊ', NULL, 5, 'K', 80, 0, 'Privatejet', #10/21/2021#, 'DEMO', #12/20/2021#, 'LARS', False, NULL, 'Guld', #12/06/2024#
  UNION ALL SELECT '10303', 'Rasmussen & Co', 'Afd. København Ø', 'Kirkevej 5', '2100', 'København Ø', NULL, 'Danmark', '+45 58 72 14 73', NULL, 'www.rasmussenco.dk', NULL, 5, 4, 'JulegaveÊPartner PlusÊ', 2, 5, 'K', 1, 50, 'Andelsselskab', #09/08/2024#, 'DEMO', #05/25/2025#, 'LARS', False, NULL, NULL, #11/06/2024#
  UNION ALL SELECT '10304', 'Jørgensen Elektro & Co', NULL, 'Nørregade 113', '8000', 'Aarhus C', NULL, 'Danmark', '+45 82 24 29 72', NULL, NULL, 'info@joergensenelektro.dk', 3, 5, 'Partner PlusÊ', NULL, 5, 'B', 5, 10, NULL, #02/14/2023#, 'DEMO', #05/25/2023#, 'LARS', False, 'Kunde siden 2023.', 'Bronze', #02/22/2024#
  UNION ALL SELECT '10305', 'Peter Hansen & Søn', NULL, 'Strandvejen 40', '9000', 'Aalborg', NULL, 'Danmark', '+45 73 05 25 91', '+45 71 16 13 66', 'www.peterhansen.dk', NULL, 8, 2, 'NyhedsbrevÊPartner PlusÊ', NULL, 6, 'K', 3, 25, NULL, #09/15/2023#, 'DEMO', #05/10/2024#, 'ANKE', False, 'Kunde siden 2023.', NULL, NULL
  UNION ALL SELECT '10306', 'Fjord Möbler AB', NULL, 'Industrigatan 66', '222 21', 'Lund', 'Postboks 354', 'Sverige', '+46 63 84 97 40', NULL, NULL, 'info@fjordmoebler.se', 1, 1, NULL, 2, 5, 'I', 600, 33, 'Familieejet', #11/17/2021#, 'DEMO', #12/18/2021#, 'LARS', False, 'Kunde siden 2021.', 'Bronze', #10/07/2024#
  UNION ALL SELECT '10307', 'Kronborg Maskin ASA', NULL, 'Karl Johans gate 69', '0150', 'Oslo', NULL, 'Norge', '+47 63 15 00 86', NULL, NULL, 'info@kronborgmaskin.no', 4, 2, 'PartnerÊPartner PlusÊ', 3, 5, 'A', 8, 25, 'Koncern', #04/19/2022#, 'DEMO', #12/26/2022#, 'LARS', False, 'Kunde siden 2022.', 'Bronze', #04/09/2024#
  UNION ALL SELECT '10308', 'Andersen & Co', NULL, 'Vestergade 3', '6000', 'Kolding', NULL, 'Danmark', '+45 55 36 52 54', NULL, NULL, NULL, 7, 5, 'NyhedsbrevÊMesse 2024ÊPartner PlusÊ', 2, 6, 'I', 80, 10, NULL, #10/22/2024#, 'DEMO', #01/04/2025#, 'ANKE', False, 'Kunde siden 2024.', 'Bronze', #07/15/2024#
  UNION ALL SELECT '10309', 'Sørensen Byg I/S', NULL, 'Skovvej 69', '4000', 'Roskilde', NULL, 'Danmark', '+45 21 01 56 55', '+45 69 51 92 29', 'www.soerensenbyg.dk', 'info@soerensenbyg.dk', 7, 1, 'Messe 2024Ê', NULL, 5, 'I', 80, 0, NULL, #06/20/2022#, 'DEMO', #12/17/2022#, 'LARS', False, 'Kunde siden 2022.', 'Sølv', #04/05/2024#
  UNION ALL SELECT '10310', 'Baltic Trading & Søn', NULL, 'Østergade 101', '8700', 'Horsens', NULL, 'Danmark', '+45 29 27 07 84', NULL, 'www.baltictrading.dk', 'info@baltictrading.dk', 9, 4, 'PartnerÊPartner PlusÊ', 4, 5, 'E', 80, 10, 'Andelsselskab', #05/01/2021#, 'DEMO', #11/18/2021#, 'LARS', False, NULL, 'Sølv', #09/22/2024#
  UNION ALL SELECT '10311', 'Skovly Maskin HB', 'Afd. Lund', 'Kungsgatan 54', '222 21', 'Lund', NULL, 'Sverige', '+46 54 05 79 25', NULL, 'www.skovlymaskin.se', 'info@skovlymaskin.se', 6, 5, 'NyhedsbrevÊMesse 2024ÊPartnerÊ', NULL, 6, 'L', 50, 75, 'Privatejet', #04/12/2022#, 'DEMO', #01/18/2023#, 'ANKE', False, NULL, 'Guld', #05/28/2024#
  UNION ALL SELECT '10312', 'Stjerne Maskiner ApS', NULL, 'Torvet 115', '5000', 'Odense C', NULL, 'Danmark', '+45 40 65 04 79', NULL, 'www.stjernemaskiner.dk', 'info@stjernemaskiner.dk', 12, 5, NULL, 2, 6, 'J', 12, 50, 'Andelsselskab', #01/07/2024#, 'DEMO', #04/12/2024#, 'ANKE', False, NULL, NULL, NULL
  UNION ALL SELECT '10313', 'Jens Christensen ApS', NULL, 'Nørregade 19', '1050', 'København K', NULL, 'Danmark', '+45 38 16 81 68', NULL, NULL, 'info@jenschristensen.dk', 11, 5, NULL, NULL, 2, 'K', 20, 0, 'Privatejet', #04/23/2022#, 'DEMO', #01/12/2023#, 'DEMO', False, NULL, 'Guld', #04/15/2024#
  UNION ALL SELECT '10314', 'Louise Lund ApS', NULL, 'Strandvejen 83', '2100', 'København Ø', 'Postboks 122', 'Danmark', '+45 75 14 35 32', '+45 86 81 41 03', 'www.louiselund.dk', NULL, 9, 3, NULL, 2, 2, 'F', 250, 25, 'Andelsselskab', #04/10/2023#, 'DEMO', #07/12/2023#, 'DEMO', False, NULL, NULL, NULL
  UNION ALL SELECT '10315', 'Solvang Shipping ASA', NULL, 'Strandgaten 98', '7011', 'Trondheim', 'Postboks 605', 'Norge', '+47 87 99 11 29', '+47 98 31 31 13', 'www.solvangshipping.no', NULL, 12, 6, 'JulegaveÊ', 2, 5, 'G', 12, 25, 'Andelsselskab', #10/22/2021#, 'DEMO', #03/28/2022#, 'LARS', False, NULL, 'Bronze', #12/26/2024#
  UNION ALL SELECT '10316', 'Viking Elektrotechnik KG', NULL, 'Schillerstraße 22', '50667', 'Köln', NULL, 'Tyskland', '+49 44 86 91 20', '+49 64 34 02 48', 'www.vikingelektrotechnik.de', 'info@vikingelektrotechnik.de', 11, 3, 'PartnerÊ', NULL, 2, 'B', 120, 10, 'Familieejet', #03/27/2021#, 'DEMO', #04/19/2021#, 'DEMO', False, NULL, 'Guld', #07/12/2024#
  UNION ALL SELECT '10317', 'Lynge Handel HB', NULL, 'Storgatan 119', '111 20', 'Stockholm', NULL, 'Sverige', '+46 54 21 37 74', NULL, 'www.lyngehandel.se', 'info@lyngehandel.se', 5, 2, 'Messe 2024ÊPartner PlusÊ', 4, 3, 'J', 3, 0, NULL, #06/21/2021#, 'DEMO', #07/31/2021#, 'HANS', False, NULL, 'Sølv', #08/05/2024#
  UNION ALL SELECT '10318', 'Vestkyst Fisk AS', NULL, 'Strandgaten 99', '0150', 'Oslo', NULL, 'Norge', '+47 47 27 29 79', NULL, 'www.vestkystfisk.no', NULL, 8, 5, 'JulegaveÊ', 1, 2, 'F', 20, 0, NULL, #11/19/2023#, 'DEMO', #05/09/2024#, 'DEMO', False, NULL, 'Guld', #12/17/2024#
  UNION ALL SELECT '10319', 'Morten Lund ApS', NULL, 'Strandvejen 30', '5000', 'Odense C', NULL, 'Danmark', '+45 69 25 65 62', NULL, NULL, 'info@mortenlund.dk', 1, 3, NULL, NULL, 3, 'L', 600, 0, 'Andelsselskab', #10/13/2021#, 'DEMO', #10/21/2021#, 'HANS', False, NULL, 'Bronze', #07/18/2024#
  UNION ALL SELECT '10320', 'Jensen A/S', NULL, 'Industrivej 44', '7400', 'Herning', NULL, 'Danmark', '+45 57 39 73 53', NULL, 'www.jensen.dk', 'info@jensen.dk', 7, 3, NULL, NULL, 5, 'I', 3, 50, 'Andelsselskab', #09/05/2022#, 'DEMO', #02/13/2023#, 'LARS', False, NULL, 'Guld', #12/22/2024#;

INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 1, 'Ola Bakke', 'Ola', 'Bakke', 'Innkjøpssjef', 'Lager', 'Norge', '+47 49 33 43 57', NULL, NULL, 3, 'Hans Hansen', #04/22/2021#, 'DEMO', False
  UNION ALL SELECT 2, 'Johan Andersson', 'Johan', 'Andersson', 'Inköpschef', NULL, 'Sverige', '+46 60 66 46 79', '+46 68 08 50 28', 'johan.andersson@oebergkonsult.se', 6, 'Anke Vogel', #09/12/2022#, 'DEMO', False
  UNION ALL SELECT 2, 'Eva Karlsson', 'Eva', 'Karlsson', 'Försäljningschef', 'Økonomi', 'Sverige', '+46 98 81 09 20', NULL, NULL, 6, 'Anke Vogel', #09/12/2022#, 'DEMO', False
  UNION ALL SELECT 2, 'Erik Eriksson', 'Erik', 'Eriksson', 'IT-chef', 'Indkøb', 'Sverige', '+46 98 20 79 99', '+46 23 31 93 05', 'erik.eriksson@oebergkonsult.se', 3, 'Hans Hansen', #09/12/2022#, 'DEMO', False
  UNION ALL SELECT 3, 'Rasmus Kjær', 'Rasmus', 'Kjær', 'Salgschef', NULL, 'Danmark', '+45 27 22 46 72', NULL, 'rasmus.kjaer@andersenlogistik.dk', 5, 'Lars Bergström', #08/06/2024#, 'DEMO', False
  UNION ALL SELECT 4, 'Mads Lund', 'Mads', 'Lund', 'Økonomichef', NULL, 'Danmark', '+45 78 93 03 30', '+45 44 63 15 80', 'mads.lund@granlydata.dk', 6, 'Anke Vogel', #08/08/2024#, 'DEMO', True
  UNION ALL SELECT 5, 'Karen Pedersen', 'Karen', 'Pedersen', 'Økonomichef', 'IT', 'Danmark', '+45 70 34 13 60', '+45 69 76 04 64', 'karen.pedersen@vestkystbyg.dk', 2, 'Demo Sælger', #09/25/2024#, 'DEMO', False
  UNION ALL SELECT 6, 'Kari Johansen', 'Kari', 'Johansen', 'Salgssjef', NULL, 'Norge', '+47 48 74 73 86', '+47 72 57 06 67', 'kari.johansen@johansendata.no', 2, 'Demo Sælger', #06/03/2024#, 'DEMO', False
  UNION ALL SELECT 6, 'Kari Hansen', 'Kari', 'Hansen', 'Daglig leder', 'Salg', 'Norge', '+47 31 56 14 90', NULL, 'kari.hansen@johansendata.no', 3, 'Hans Hansen', #06/03/2024#, 'DEMO', False
  UNION ALL SELECT 7, 'Rasmus Lund', 'Rasmus', 'Lund', 'IT-chef', 'Ledelse', 'Danmark', '+45 97 48 27 13', '+45 23 31 44 92', 'rasmus.lund@hansenvvs.dk', 2, 'Demo Sælger', #11/08/2022#, 'DEMO', False
  UNION ALL SELECT 8, 'Mads Søndergaard', 'Mads', 'Søndergaard', 'Salgschef', NULL, 'Danmark', '+45 91 69 34 52', NULL, 'mads.soendergaard@vestkystbyg.dk', 2, 'Demo Sælger', #04/18/2024#, 'DEMO', False
  UNION ALL SELECT 8, 'Niels Nielsen', 'Niels', 'Nielsen', 'Økonomichef', NULL, 'Danmark', '+45 79 08 16 79', NULL, 'niels.nielsen@vestkystbyg.dk', 2, 'Demo Sælger', #04/18/2024#, 'DEMO', False
  UNION ALL SELECT 8, 'Camilla Andersen', 'Camilla', 'Andersen', 'Indkøbschef', NULL, 'Danmark', '+45 76 83 80 14', '+45 80 21 07 29', 'camilla.andersen@vestkystbyg.dk', 5, 'Lars Bergström', #04/18/2024#, 'DEMO', False
  UNION ALL SELECT 9, 'Silje Larsen', 'Silje', 'Larsen', 'Daglig leder', NULL, 'Norge', '+47 74 83 01 87', NULL, 'silje.larsen@moellehandel.no', 5, 'Lars Bergström', #07/24/2021#, 'DEMO', False
  UNION ALL SELECT 9, 'Kari Johansen', 'Kari', 'Johansen', 'Innkjøpssjef', NULL, 'Norge', '+47 85 78 35 86', '+47 80 22 06 37', 'kari.johansen@moellehandel.no', 5, 'Lars Bergström', #07/24/2021#, 'DEMO', False
  UNION ALL SELECT 9, 'Silje Larsen', 'Silje', 'Larsen', 'Salgssjef', NULL, 'Norge', '+47 27 31 26 03', NULL, NULL, 5, 'Lars Bergström', #07/24/2021#, 'DEMO', False
  UNION ALL SELECT 9, 'Ingrid Hansen', 'Ingrid', 'Hansen', 'Daglig leder', 'Lager', 'Norge', '+47 61 48 57 21', NULL, 'ingrid.hansen@moellehandel.no', 5, 'Lars Bergström', #07/24/2021#, 'DEMO', False
  UNION ALL SELECT 10, 'Stefan Schröder', 'Stefan', 'Schröder', 'Geschäftsführer', 'Lager', 'Tyskland', '+49 51 94 77 46', '+49 58 15 38 28', 'stefan.schroeder@solvanghandel.de', 2, 'Demo Sælger', #06/25/2023#, 'DEMO', False
  UNION ALL SELECT 10, 'Klaus Schröder', 'Klaus', 'Schröder', 'Einkaufsleiter', 'Økonomi', 'Tyskland', '+49 86 34 04 15', '+49 62 20 15 27', 'klaus.schroeder@solvanghandel.de', 2, 'Demo Sælger', #06/25/2023#, 'DEMO', True
  UNION ALL SELECT 11, 'Lise Christensen', 'Lise', 'Christensen', 'Salgschef', NULL, 'Danmark', '+45 32 82 75 94', '+45 89 25 78 28', 'lise.christensen@hannerasmussen.dk', 5, 'Lars Bergström', #01/18/2023#, 'DEMO', False
  UNION ALL SELECT 11, 'Søren Rasmussen', 'Søren', 'Rasmussen', 'IT-chef', NULL, 'Danmark', '+45 40 31 41 29', '+45 65 46 02 90', NULL, 5, 'Lars Bergström', #01/18/2023#, 'DEMO', False
  UNION ALL SELECT 12, 'Rasmus Andersen', 'Rasmus', 'Andersen', 'Værkfører', 'Produktion', 'Danmark', '+45 45 63 01 90', NULL, NULL, 5, 'Lars Bergström', #10/27/2024#, 'DEMO', False
  UNION ALL SELECT 12, 'Lise Andersen', 'Lise', 'Andersen', 'Økonomichef', 'Salg', 'Danmark', '+45 53 13 92 61', '+45 64 36 90 79', NULL, 5, 'Lars Bergström', #10/27/2024#, 'DEMO', False
  UNION ALL SELECT 12, 'Mads Mortensen', 'Mads', 'Mortensen', 'Salgschef', 'IT', 'Danmark', '+45 20 43 65 03', '+45 38 93 49 96', NULL, 5, 'Lars Bergström', #10/27/2024#, 'DEMO', True
  UNION ALL SELECT 12, 'Hanne Østergaard', 'Hanne', 'Østergaard', 'Sekretær', NULL, 'Danmark', '+45 74 96 28 08', '+45 59 57 09 26', 'hanne.oestergaard@egelymoebler.dk', 5, 'Lars Bergström', #10/27/2024#, 'DEMO', False
  UNION ALL SELECT 13, 'Anne Rasmussen', 'Anne', 'Rasmussen', 'IT-chef', 'Produktion', 'Danmark', '+45 78 81 22 93', '+45 33 03 89 38', NULL, 2, 'Demo Sælger', #01/25/2022#, 'DEMO', False
  UNION ALL SELECT 14, 'Hanne Larsen', 'Hanne', 'Larsen', 'Salgschef', 'Lager', 'Danmark', '+45 86 09 58 27', '+45 98 94 03 56', 'hanne.larsen@andersberg.dk', 5, 'Lars Bergström', #05/11/2022#, 'DEMO', False
  UNION ALL SELECT 15, 'Thomas Vogel', 'Thomas', 'Vogel', 'Prokurist', 'IT', 'Tyskland', '+49 32 42 91 55', '+49 26 90 09 49', NULL, 3, 'Hans Hansen', #03/01/2021#, 'DEMO', False
  UNION ALL SELECT 15, 'Jürgen Vogel', 'Jürgen', 'Vogel', 'Vertriebsleiter', 'Salg', 'Tyskland', '+49 80 64 01 48', NULL, 'juergen.vogel@muellersoftware.de', 6, 'Anke Vogel', #03/01/2021#, 'DEMO', False
  UNION ALL SELECT 15, 'Klaus Weber', 'Klaus', 'Weber', 'Prokurist', 'Ledelse', 'Tyskland', '+49 54 38 15 66', NULL, 'klaus.weber@muellersoftware.de', 5, 'Lars Bergström', #03/01/2021#, 'DEMO', False
  UNION ALL SELECT 16, 'Maria Johansson', 'Maria', 'Johansson', 'Ekonomichef', 'Salg', 'Sverige', '+46 44 03 44 76', '+46 59 88 28 62', 'maria.johansson@skovlytrae.se', 5, 'Lars Bergström', #03/19/2021#, 'DEMO', False
  UNION ALL SELECT 16, 'Maria Åkesson', 'Maria', 'Åkesson', 'IT-chef', NULL, 'Sverige', '+46 63 15 01 06', '+46 83 41 01 29', 'maria.aakesson@skovlytrae.se', 6, 'Anke Vogel', #03/19/2021#, 'DEMO', False
  UNION ALL SELECT 17, 'Louise Berg', 'Louise', 'Berg', 'Lagerchef', 'Økonomi', 'Danmark', '+45 60 27 60 46', '+45 53 10 24 33', 'louise.berg@klitgaardlogistik.dk', 3, 'Hans Hansen', #04/04/2024#, 'DEMO', False
  UNION ALL SELECT 17, 'Jens Rasmussen', 'Jens', 'Rasmussen', 'Indkøbschef', NULL, 'Danmark', '+45 76 75 39 98', '+45 65 20 28 63', NULL, 3, 'Hans Hansen', #04/04/2024#, 'DEMO', False
  UNION ALL SELECT 17, 'Anne Nielsen', 'Anne', 'Nielsen', 'IT-chef', 'Ledelse', 'Danmark', '+45 76 15 62 06', '+45 38 77 28 14', 'anne.nielsen@klitgaardlogistik.dk', 3, 'Hans Hansen', #04/04/2024#, 'DEMO', False
  UNION ALL SELECT 17, 'Jens Rasmussen', 'Jens', 'Rasmussen', 'Indehaver', NULL, 'Danmark', '+45 48 12 87 23', '+45 38 16 10 89', 'jens.rasmussen@klitgaardlogistik.dk', 3, 'Hans Hansen', #04/04/2024#, 'DEMO', False
  UNION ALL SELECT 18, 'Katrin Müller', 'Katrin', 'Müller', 'Leiter IT', 'IT', 'Tyskland', '+49 29 40 70 32', '+49 81 53 93 00', 'katrin.mueller@muellerelektrotechnik.de', 5, 'Lars Bergström', #03/17/2023#, 'DEMO', False
  UNION ALL SELECT 18, 'Anke Schröder', 'Anke', 'Schröder', 'Leiter IT', NULL, 'Tyskland', '+49 96 87 63 86', NULL, NULL, 5, 'Lars Bergström', #03/17/2023#, 'DEMO', False
  UNION ALL SELECT 19, 'Lise Lund', 'Lise', 'Lund', 'Indehaver', NULL, 'Danmark', '+45 39 50 83 88', '+45 97 61 08 10', 'lise.lund@ravnlogistik.dk', 5, 'Lars Bergström', #03/06/2024#, 'DEMO', False
  UNION ALL SELECT 19, 'Karen Andersen', 'Karen', 'Andersen', 'Salgschef', NULL, 'Danmark', '+45 54 49 44 05', '+45 90 78 07 56', 'karen.andersen@ravnlogistik.dk', 5, 'Lars Bergström', #03/06/2024#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 19, 'Birgitte Kjær', 'Birgitte', 'Kjær', 'IT-chef', 'Ledelse', 'Danmark', '+45 62 11 16 85', '+45 46 04 67 80', 'birgitte.kjaer@ravnlogistik.dk', 5, 'Lars Bergström', #03/06/2024#, 'DEMO', False
  UNION ALL SELECT 19, 'Lise Holm', 'Lise', 'Holm', 'Værkfører', 'Salg', 'Danmark', '+45 96 73 93 16', '+45 76 67 94 28', 'lise.holm@ravnlogistik.dk', 5, 'Lars Bergström', #03/06/2024#, 'DEMO', False
  UNION ALL SELECT 20, 'Maria Eriksson', 'Maria', 'Eriksson', 'Försäljningschef', 'Ledelse', 'Sverige', '+46 36 57 29 06', NULL, 'maria.eriksson@erikssontransport.se', 5, 'Lars Bergström', #02/21/2022#, 'DEMO', False
  UNION ALL SELECT 21, 'Hanne Berg', 'Hanne', 'Berg', 'Sekretær', 'Ledelse', 'Danmark', '+45 51 21 75 31', NULL, 'hanne.berg@oestergaardtransport.dk', 2, 'Demo Sælger', #05/25/2023#, 'DEMO', False
  UNION ALL SELECT 21, 'Hanne Hansen', 'Hanne', 'Hansen', 'Lagerchef', 'Salg', 'Danmark', '+45 71 44 21 46', NULL, 'hanne.hansen@oestergaardtransport.dk', 2, 'Demo Sælger', #05/25/2023#, 'DEMO', False
  UNION ALL SELECT 21, 'Louise Nielsen', 'Louise', 'Nielsen', 'Lagerchef', 'Lager', 'Danmark', '+45 58 34 22 84', '+45 71 82 25 98', 'louise.nielsen@oestergaardtransport.dk', 5, 'Lars Bergström', #05/25/2023#, 'DEMO', False
  UNION ALL SELECT 22, 'Rasmus Holm', 'Rasmus', 'Holm', 'Indkøbschef', 'Indkøb', 'Danmark', '+45 87 68 24 90', '+45 64 71 97 51', 'rasmus.holm@rasmusoestergaard.dk', 6, 'Anke Vogel', #10/25/2022#, 'DEMO', False
  UNION ALL SELECT 22, 'Karen Nielsen', 'Karen', 'Nielsen', 'Direktør', NULL, 'Danmark', '+45 83 20 23 64', '+45 81 93 93 93', 'karen.nielsen@rasmusoestergaard.dk', 6, 'Anke Vogel', #10/25/2022#, 'DEMO', False
  UNION ALL SELECT 23, 'Søren Hansen', 'Søren', 'Hansen', 'Indkøbschef', NULL, 'Danmark', '+45 40 54 50 58', NULL, 'soeren.hansen@camilladahl.dk', 2, 'Demo Sælger', #11/05/2023#, 'DEMO', False
  UNION ALL SELECT 24, 'Karen Andersen', 'Karen', 'Andersen', 'Sekretær', NULL, 'Danmark', '+45 30 57 46 23', '+45 55 59 60 97', NULL, 6, 'Anke Vogel', #04/09/2021#, 'DEMO', False
  UNION ALL SELECT 24, 'Mette Jørgensen', 'Mette', 'Jørgensen', 'Økonomichef', 'Salg', 'Danmark', '+45 40 95 96 07', '+45 79 11 44 57', 'mette.joergensen@fjordfoder.dk', 6, 'Anke Vogel', #04/09/2021#, 'DEMO', False
  UNION ALL SELECT 24, 'Søren Rasmussen', 'Søren', 'Rasmussen', 'Økonomichef', NULL, 'Danmark', '+45 34 14 34 83', '+45 70 03 69 47', 'soeren.rasmussen@fjordfoder.dk', 6, 'Anke Vogel', #04/09/2021#, 'DEMO', False
  UNION ALL SELECT 24, 'Anne Mortensen', 'Anne', 'Mortensen', 'Sekretær', 'IT', 'Danmark', '+45 49 77 72 38', '+45 51 39 15 90', 'anne.mortensen@fjordfoder.dk', 5, 'Lars Bergström', #04/09/2021#, 'DEMO', False
  UNION ALL SELECT 25, 'Eva Eriksson', 'Eva', 'Eriksson', 'VD', 'Indkøb', 'Sverige', '+46 52 39 92 26', '+46 42 76 93 22', 'eva.eriksson@anderssontransport.se', 5, 'Lars Bergström', #11/19/2024#, 'DEMO', False
  UNION ALL SELECT 26, 'Ingrid Solberg', 'Ingrid', 'Solberg', 'Økonomisjef', 'IT', 'Norge', '+47 26 86 02 26', '+47 49 26 33 53', 'ingrid.solberg@hansenbygg.no', 3, 'Hans Hansen', #01/19/2023#, 'DEMO', True
  UNION ALL SELECT 26, 'Ingrid Hansen', 'Ingrid', 'Hansen', 'Økonomisjef', 'Lager', 'Norge', '+47 23 30 31 07', NULL, 'ingrid.hansen@hansenbygg.no', 3, 'Hans Hansen', #01/19/2023#, 'DEMO', False
  UNION ALL SELECT 26, 'Ingrid Olsen', 'Ingrid', 'Olsen', 'Innkjøpssjef', NULL, 'Norge', '+47 36 28 01 98', '+47 59 86 66 34', NULL, 3, 'Hans Hansen', #01/19/2023#, 'DEMO', False
  UNION ALL SELECT 26, 'Silje Haugen', 'Silje', 'Haugen', 'Økonomisjef', 'Indkøb', 'Norge', '+47 20 68 72 84', '+47 76 35 58 27', NULL, 3, 'Hans Hansen', #01/19/2023#, 'DEMO', False
  UNION ALL SELECT 27, 'Ingrid Nilsson', 'Ingrid', 'Nilsson', 'VD', 'Lager', 'Sverige', '+46 73 88 85 73', NULL, 'ingrid.nilsson@vikingkonsult.se', 3, 'Hans Hansen', #08/11/2022#, 'DEMO', False
  UNION ALL SELECT 28, 'Jürgen Müller', 'Jürgen', 'Müller', 'Vertriebsleiter', 'Økonomi', 'Tyskland', '+49 55 90 15 68', '+49 50 45 78 94', 'juergen.mueller@fischergmbh.de', 6, 'Anke Vogel', #08/06/2021#, 'DEMO', True
  UNION ALL SELECT 29, 'Søren Hansen', 'Søren', 'Hansen', 'Indkøbschef', 'Ledelse', 'Danmark', '+45 37 19 80 43', '+45 41 00 00 76', 'soeren.hansen@rasmusoestergaard.dk', 5, 'Lars Bergström', #11/21/2022#, 'DEMO', False
  UNION ALL SELECT 29, 'Lise Christensen', 'Lise', 'Christensen', 'Indkøbschef', 'IT', 'Danmark', '+45 40 02 96 63', '+45 22 02 77 99', 'lise.christensen@rasmusoestergaard.dk', 5, 'Lars Bergström', #11/21/2022#, 'DEMO', False
  UNION ALL SELECT 29, 'Morten Rasmussen', 'Morten', 'Rasmussen', 'Indkøbschef', NULL, 'Danmark', '+45 97 50 86 80', '+45 51 51 92 83', 'morten.rasmussen@rasmusoestergaard.dk', 5, 'Lars Bergström', #11/21/2022#, 'DEMO', False
  UNION ALL SELECT 29, 'Morten Mortensen', 'Morten', 'Mortensen', 'Sekretær', 'Økonomi', 'Danmark', '+45 75 67 95 94', NULL, 'morten.mortensen@rasmusoestergaard.dk', 5, 'Lars Bergström', #11/21/2022#, 'DEMO', False
  UNION ALL SELECT 30, 'Mads Dahl', 'Mads', 'Dahl', 'Indkøbschef', 'Produktion', 'Danmark', '+45 23 75 93 77', '+45 22 19 91 51', 'mads.dahl@oerntrading.dk', 5, 'Lars Bergström', #02/12/2023#, 'DEMO', False
  UNION ALL SELECT 30, 'Lise Mortensen', 'Lise', 'Mortensen', 'IT-chef', NULL, 'Danmark', '+45 50 12 37 92', '+45 59 99 69 09', 'lise.mortensen@oerntrading.dk', 2, 'Demo Sælger', #02/12/2023#, 'DEMO', False
  UNION ALL SELECT 30, 'Jens Dahl', 'Jens', 'Dahl', 'Lagerchef', NULL, 'Danmark', '+45 44 16 13 69', '+45 77 20 00 48', NULL, 2, 'Demo Sælger', #02/12/2023#, 'DEMO', False
  UNION ALL SELECT 30, 'Hanne Andersen', 'Hanne', 'Andersen', 'Indehaver', 'Ledelse', 'Danmark', '+45 85 39 00 95', '+45 95 26 64 32', NULL, 3, 'Hans Hansen', #02/12/2023#, 'DEMO', False
  UNION ALL SELECT 31, 'Peter Christensen', 'Peter', 'Christensen', 'Direktør', NULL, 'Danmark', '+45 91 23 44 41', NULL, 'peter.christensen@lund.dk', 3, 'Hans Hansen', #12/16/2024#, 'DEMO', False
  UNION ALL SELECT 31, 'Anne Holm', 'Anne', 'Holm', 'Økonomichef', NULL, 'Danmark', '+45 94 00 20 53', '+45 46 81 09 20', 'anne.holm@lund.dk', 3, 'Hans Hansen', #12/16/2024#, 'DEMO', False
  UNION ALL SELECT 31, 'Morten Rasmussen', 'Morten', 'Rasmussen', 'Lagerchef', 'Lager', 'Danmark', '+45 55 50 30 11', '+45 84 58 18 16', 'morten.rasmussen@lund.dk', 3, 'Hans Hansen', #12/16/2024#, 'DEMO', False
  UNION ALL SELECT 31, 'Morten Hansen', 'Morten', 'Hansen', 'Økonomichef', NULL, 'Danmark', '+45 70 03 96 71', NULL, 'morten.hansen@lund.dk', 3, 'Hans Hansen', #12/16/2024#, 'DEMO', False
  UNION ALL SELECT 32, 'Lars Bergström', 'Lars', 'Bergström', 'Inköpschef', NULL, 'Sverige', '+46 37 69 84 87', '+46 63 41 04 68', 'lars.bergstroem@erikssonkonsult.se', 5, 'Lars Bergström', #09/03/2024#, 'DEMO', False
  UNION ALL SELECT 33, 'Anna Karlsson', 'Anna', 'Karlsson', 'Ekonomichef', 'Ledelse', 'Sverige', '+46 89 79 77 83', NULL, 'anna.karlsson@erikkarlsson.se', 5, 'Lars Bergström', #08/25/2024#, 'DEMO', False
  UNION ALL SELECT 33, 'Karin Karlsson', 'Karin', 'Karlsson', 'Försäljningschef', 'Ledelse', 'Sverige', '+46 26 41 29 20', '+46 39 78 91 83', 'karin.karlsson@erikkarlsson.se', 6, 'Anke Vogel', #08/25/2024#, 'DEMO', False
  UNION ALL SELECT 33, 'Lars Bergström', 'Lars', 'Bergström', 'VD', NULL, 'Sverige', '+46 49 93 45 81', NULL, NULL, 6, 'Anke Vogel', #08/25/2024#, 'DEMO', False
  UNION ALL SELECT 34, 'Birgitte Nielsen', 'Birgitte', 'Nielsen', 'Salgschef', NULL, 'Danmark', '+45 54 84 55 42', NULL, 'birgitte.nielsen@soendergaardsoen.dk', 6, 'Anke Vogel', #03/09/2023#, 'DEMO', False
  UNION ALL SELECT 34, 'Anders Jørgensen', 'Anders', 'Jørgensen', 'Direktør', NULL, 'Danmark', '+45 94 29 96 66', '+45 93 51 48 61', 'anders.joergensen@soendergaardsoen.dk', 6, 'Anke Vogel', #03/09/2023#, 'DEMO', False
  UNION ALL SELECT 34, 'Niels Østergaard', 'Niels', 'Østergaard', 'Sekretær', 'Lager', 'Danmark', '+45 29 19 97 00', '+45 34 42 50 72', 'niels.oestergaard@soendergaardsoen.dk', 6, 'Anke Vogel', #03/09/2023#, 'DEMO', False
  UNION ALL SELECT 34, 'Karen Dahl', 'Karen', 'Dahl', 'Værkfører', 'Økonomi', 'Danmark', '+45 91 14 82 49', '+45 63 72 77 62', NULL, 6, 'Anke Vogel', #03/09/2023#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 35, 'Peter Rasmussen', 'Peter', 'Rasmussen', 'Værkfører', NULL, 'Danmark', '+45 38 71 15 22', '+45 33 12 99 02', 'peter.rasmussen@klitgaardmoebler.dk', 6, 'Anke Vogel', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 35, 'Karen Berg', 'Karen', 'Berg', 'Økonomichef', 'IT', 'Danmark', '+45 78 43 66 51', '+45 39 43 73 00', 'karen.berg@klitgaardmoebler.dk', 6, 'Anke Vogel', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 36, 'Søren Søndergaard', 'Søren', 'Søndergaard', 'Økonomichef', NULL, 'Danmark', '+45 74 36 66 40', '+45 70 72 27 83', NULL, 2, 'Demo Sælger', #06/10/2022#, 'DEMO', False
  UNION ALL SELECT 36, 'Anders Jensen', 'Anders', 'Jensen', 'IT-chef', 'Salg', 'Danmark', '+45 59 67 26 87', '+45 41 51 51 22', 'anders.jensen@falkbyg.dk', 2, 'Demo Sælger', #06/10/2022#, 'DEMO', False
  UNION ALL SELECT 37, 'Hanne Rasmussen', 'Hanne', 'Rasmussen', 'Salgschef', 'Ledelse', 'Danmark', '+45 69 36 82 51', '+45 64 22 21 95', NULL, 3, 'Hans Hansen', #02/27/2022#, 'DEMO', False
  UNION ALL SELECT 37, 'Rasmus Andersen', 'Rasmus', 'Andersen', 'Indkøbschef', NULL, 'Danmark', '+45 87 66 65 27', NULL, 'rasmus.andersen@falkbyg.dk', 3, 'Hans Hansen', #02/27/2022#, 'DEMO', False
  UNION ALL SELECT 37, 'Mette Østergaard', 'Mette', 'Østergaard', 'Lagerchef', NULL, 'Danmark', '+45 91 45 53 25', '+45 25 79 05 51', 'mette.oestergaard@falkbyg.dk', 3, 'Hans Hansen', #02/27/2022#, 'DEMO', False
  UNION ALL SELECT 38, 'Bjørn Bakke', 'Bjørn', 'Bakke', 'Daglig leder', NULL, 'Norge', '+47 54 68 34 60', '+47 72 46 21 24', NULL, 6, 'Anke Vogel', #01/13/2021#, 'DEMO', False
  UNION ALL SELECT 38, 'Silje Larsen', 'Silje', 'Larsen', 'Daglig leder', 'Indkøb', 'Norge', '+47 68 59 89 87', '+47 29 46 72 72', 'silje.larsen@karijohansen.no', 6, 'Anke Vogel', #01/13/2021#, 'DEMO', True
  UNION ALL SELECT 39, 'Eva Andersson', 'Eva', 'Andersson', 'Försäljningschef', 'Produktion', 'Sverige', '+46 62 30 23 16', '+46 38 01 35 57', 'eva.andersson@nordictrae.se', 2, 'Demo Sælger', #04/01/2022#, 'DEMO', True
  UNION ALL SELECT 39, 'Karin Eriksson', 'Karin', 'Eriksson', 'VD', NULL, 'Sverige', '+46 91 94 71 32', NULL, 'karin.eriksson@nordictrae.se', 2, 'Demo Sælger', #04/01/2022#, 'DEMO', False
  UNION ALL SELECT 39, 'Eva Svensson', 'Eva', 'Svensson', 'Försäljningschef', NULL, 'Sverige', '+46 91 18 35 31', NULL, 'eva.svensson@nordictrae.se', 2, 'Demo Sælger', #04/01/2022#, 'DEMO', False
  UNION ALL SELECT 40, 'Erik Lindqvist', 'Erik', 'Lindqvist', 'IT-chef', 'Produktion', 'Sverige', '+46 75 31 36 23', '+46 40 89 48 45', 'erik.lindqvist@anderssonhb.se', 2, 'Demo Sælger', #03/19/2021#, 'DEMO', False
  UNION ALL SELECT 40, 'Magnus Andersson', 'Magnus', 'Andersson', 'Ekonomichef', NULL, 'Sverige', '+46 28 07 70 34', NULL, 'magnus.andersson@anderssonhb.se', 2, 'Demo Sælger', #03/19/2021#, 'DEMO', False
  UNION ALL SELECT 41, 'Bjørn Olsen', 'Bjørn', 'Olsen', 'Økonomisjef', 'Økonomi', 'Norge', '+47 87 63 57 72', NULL, 'bjoern.olsen@siljeolsen.no', 6, 'Anke Vogel', #11/05/2024#, 'DEMO', False
  UNION ALL SELECT 41, 'Kari Haugen', 'Kari', 'Haugen', 'Daglig leder', 'IT', 'Norge', '+47 33 22 36 98', NULL, 'kari.haugen@siljeolsen.no', 6, 'Anke Vogel', #11/05/2024#, 'DEMO', False
  UNION ALL SELECT 42, 'Birgitte Holm', 'Birgitte', 'Holm', 'Indkøbschef', 'Økonomi', 'Danmark', '+45 41 98 89 54', '+45 39 33 76 97', NULL, 2, 'Demo Sælger', #03/16/2024#, 'DEMO', False
  UNION ALL SELECT 43, 'Ingrid Solberg', 'Ingrid', 'Solberg', 'Innkjøpssjef', NULL, 'Norge', '+47 76 08 77 68', '+47 69 48 53 83', 'ingrid.solberg@johansendata.no', 5, 'Lars Bergström', #11/16/2021#, 'DEMO', False
  UNION ALL SELECT 43, 'Kari Haugen', 'Kari', 'Haugen', 'Salgssjef', NULL, 'Norge', '+47 45 98 55 20', '+47 35 25 52 58', 'kari.haugen@johansendata.no', 6, 'Anke Vogel', #11/16/2021#, 'DEMO', False
  UNION ALL SELECT 43, 'Kari Johansen', 'Kari', 'Johansen', 'Daglig leder', 'IT', 'Norge', '+47 81 54 32 28', '+47 48 31 49 85', 'kari.johansen@johansendata.no', 6, 'Anke Vogel', #11/16/2021#, 'DEMO', False
  UNION ALL SELECT 44, 'Mette Dahl', 'Mette', 'Dahl', 'IT-chef', 'Indkøb', 'Danmark', '+45 74 73 29 16', NULL, NULL, 6, 'Anke Vogel', #05/08/2021#, 'DEMO', False
  UNION ALL SELECT 44, 'Rasmus Østergaard', 'Rasmus', 'Østergaard', 'Lagerchef', 'Lager', 'Danmark', '+45 52 01 36 69', '+45 74 22 94 99', 'rasmus.oestergaard@jensoestergaard.dk', 6, 'Anke Vogel', #05/08/2021#, 'DEMO', False
  UNION ALL SELECT 44, 'Søren Jensen', 'Søren', 'Jensen', 'Sekretær', NULL, 'Danmark', '+45 45 20 18 48', '+45 20 33 16 20', NULL, 6, 'Anke Vogel', #05/08/2021#, 'DEMO', True
  UNION ALL SELECT 44, 'Jens Holm', 'Jens', 'Holm', 'Direktør', NULL, 'Danmark', '+45 32 26 03 02', '+45 92 08 73 00', NULL, 5, 'Lars Bergström', #05/08/2021#, 'DEMO', False
  UNION ALL SELECT 45, 'Katrin Weber', 'Katrin', 'Weber', 'Prokurist', 'Økonomi', 'Tyskland', '+49 77 49 21 68', NULL, 'katrin.weber@fischerkg.de', 3, 'Hans Hansen', #11/20/2022#, 'DEMO', False
  UNION ALL SELECT 45, 'Katrin Schröder', 'Katrin', 'Schröder', 'Einkaufsleiter', NULL, 'Tyskland', '+49 43 00 67 76', '+49 57 76 96 36', NULL, 3, 'Hans Hansen', #11/20/2022#, 'DEMO', False
  UNION ALL SELECT 45, 'Thomas Schröder', 'Thomas', 'Schröder', 'Prokurist', NULL, 'Tyskland', '+49 60 96 02 83', '+49 41 73 86 29', 'thomas.schroeder@fischerkg.de', 3, 'Hans Hansen', #11/20/2022#, 'DEMO', True
  UNION ALL SELECT 45, 'Katrin Schröder', 'Katrin', 'Schröder', 'Einkaufsleiter', 'Økonomi', 'Tyskland', '+49 27 99 02 27', '+49 86 70 21 90', 'katrin.schroeder@fischerkg.de', 6, 'Anke Vogel', #11/20/2022#, 'DEMO', False
  UNION ALL SELECT 46, 'Ola Haugen', 'Ola', 'Haugen', 'Innkjøpssjef', 'Indkøb', 'Norge', '+47 76 34 78 81', '+47 92 67 51 15', 'ola.haugen@johansenasa.no', 3, 'Hans Hansen', #12/14/2022#, 'DEMO', False
  UNION ALL SELECT 47, 'Uwe Müller', 'Uwe', 'Müller', 'Einkaufsleiter', 'Lager', 'Tyskland', '+49 30 26 63 54', '+49 78 02 46 57', NULL, 6, 'Anke Vogel', #04/23/2021#, 'DEMO', False
  UNION ALL SELECT 48, 'Søren Andersen', 'Søren', 'Andersen', 'Indehaver', 'Ledelse', 'Danmark', '+45 85 03 11 69', '+45 39 23 28 39', NULL, 5, 'Lars Bergström', #03/08/2024#, 'DEMO', False
  UNION ALL SELECT 48, 'Peter Dahl', 'Peter', 'Dahl', 'Lagerchef', NULL, 'Danmark', '+45 58 84 76 94', '+45 74 91 30 88', 'peter.dahl@polarmaskiner.dk', 5, 'Lars Bergström', #03/08/2024#, 'DEMO', False
  UNION ALL SELECT 49, 'Johan Andersson', 'Johan', 'Andersson', 'VD', NULL, 'Sverige', '+46 57 51 45 95', '+46 48 89 55 51', 'johan.andersson@erikssonsoener.se', 6, 'Anke Vogel', #02/06/2021#, 'DEMO', False
  UNION ALL SELECT 49, 'Erik Andersson', 'Erik', 'Andersson', 'IT-chef', 'Salg', 'Sverige', '+46 30 83 52 83', NULL, 'erik.andersson@erikssonsoener.se', 6, 'Anke Vogel', #02/06/2021#, 'DEMO', False
  UNION ALL SELECT 49, 'Lars Johansson', 'Lars', 'Johansson', 'Försäljningschef', 'IT', 'Sverige', '+46 88 13 34 30', '+46 63 87 14 35', 'lars.johansson@erikssonsoener.se', 6, 'Anke Vogel', #02/06/2021#, 'DEMO', False
  UNION ALL SELECT 50, 'Katrin Becker', 'Katrin', 'Becker', 'Geschäftsführer', NULL, 'Tyskland', '+49 92 87 93 53', NULL, 'katrin.becker@nordlysmaschinenbau.de', 2, 'Demo Sælger', #05/12/2023#, 'DEMO', False
  UNION ALL SELECT 50, 'Stefan Müller', 'Stefan', 'Müller', 'Prokurist', 'Lager', 'Tyskland', '+49 52 74 67 10', NULL, 'stefan.mueller@nordlysmaschinenbau.de', 2, 'Demo Sælger', #05/12/2023#, 'DEMO', True
  UNION ALL SELECT 50, 'Monika Becker', 'Monika', 'Becker', 'Geschäftsführer', 'IT', 'Tyskland', '+49 40 83 49 43', '+49 65 53 62 72', 'monika.becker@nordlysmaschinenbau.de', 2, 'Demo Sælger', #05/12/2023#, 'DEMO', False
  UNION ALL SELECT 50, 'Klaus Müller', 'Klaus', 'Müller', 'Geschäftsführer', 'IT', 'Tyskland', '+49 70 93 09 41', '+49 43 58 26 14', 'klaus.mueller@nordlysmaschinenbau.de', 2, 'Demo Sælger', #05/12/2023#, 'DEMO', False
  UNION ALL SELECT 51, 'Birgitte Dahl', 'Birgitte', 'Dahl', 'Økonomichef', NULL, 'Danmark', '+45 81 00 05 51', NULL, 'birgitte.dahl@rasmusandersen.dk', 6, 'Anke Vogel', #02/01/2024#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 51, 'Mads Berg', 'Mads', 'Berg', 'Værkfører', NULL, 'Danmark', '+45 28 27 53 41', NULL, 'mads.berg@rasmusandersen.dk', 6, 'Anke Vogel', #02/01/2024#, 'DEMO', False
  UNION ALL SELECT 51, 'Birgitte Holm', 'Birgitte', 'Holm', 'IT-chef', 'Salg', 'Danmark', '+45 53 88 77 72', '+45 31 98 47 21', 'birgitte.holm@rasmusandersen.dk', 6, 'Anke Vogel', #02/01/2024#, 'DEMO', False
  UNION ALL SELECT 52, 'Erik Andersson', 'Erik', 'Andersson', 'Inköpschef', NULL, 'Sverige', '+46 82 71 21 12', NULL, 'erik.andersson@erikjohansson.se', 6, 'Anke Vogel', #07/26/2024#, 'DEMO', False
  UNION ALL SELECT 52, 'Erik Andersson', 'Erik', 'Andersson', 'IT-chef', NULL, 'Sverige', '+46 94 09 12 53', NULL, 'erik.andersson@erikjohansson.se', 6, 'Anke Vogel', #07/26/2024#, 'DEMO', False
  UNION ALL SELECT 52, 'Erik Bergström', 'Erik', 'Bergström', 'Inköpschef', NULL, 'Sverige', '+46 58 92 40 84', NULL, 'erik.bergstroem@erikjohansson.se', 5, 'Lars Bergström', #07/26/2024#, 'DEMO', False
  UNION ALL SELECT 53, 'Lise Nielsen', 'Lise', 'Nielsen', 'Direktør', 'Salg', 'Danmark', '+45 94 73 84 52', '+45 81 03 21 73', 'lise.nielsen@berg.dk', 2, 'Demo Sælger', #05/17/2023#, 'DEMO', False
  UNION ALL SELECT 54, 'Søren Mortensen', 'Søren', 'Mortensen', 'Økonomichef', NULL, 'Danmark', '+45 72 65 20 86', '+45 74 16 24 83', 'soeren.mortensen@bakkelydata.dk', 3, 'Hans Hansen', #06/24/2021#, 'DEMO', False
  UNION ALL SELECT 54, 'Karen Nielsen', 'Karen', 'Nielsen', 'IT-chef', NULL, 'Danmark', '+45 36 75 69 62', '+45 39 63 33 88', NULL, 3, 'Hans Hansen', #06/24/2021#, 'DEMO', False
  UNION ALL SELECT 54, 'Rasmus Lund', 'Rasmus', 'Lund', 'Værkfører', 'Indkøb', 'Danmark', '+45 61 56 42 62', '+45 35 00 10 08', 'rasmus.lund@bakkelydata.dk', 3, 'Hans Hansen', #06/24/2021#, 'DEMO', False
  UNION ALL SELECT 54, 'Niels Holm', 'Niels', 'Holm', 'Økonomichef', NULL, 'Danmark', '+45 73 08 42 39', '+45 77 50 00 90', NULL, 3, 'Hans Hansen', #06/24/2021#, 'DEMO', False
  UNION ALL SELECT 55, 'Karin Svensson', 'Karin', 'Svensson', 'IT-chef', 'Salg', 'Sverige', '+46 20 49 75 63', '+46 88 26 89 57', 'karin.svensson@egelyhandel.se', 3, 'Hans Hansen', #03/10/2022#, 'DEMO', False
  UNION ALL SELECT 55, 'Eva Svensson', 'Eva', 'Svensson', 'Inköpschef', 'Ledelse', 'Sverige', '+46 45 38 55 88', NULL, 'eva.svensson@egelyhandel.se', 3, 'Hans Hansen', #03/10/2022#, 'DEMO', False
  UNION ALL SELECT 56, 'Erik Åkesson', 'Erik', 'Åkesson', 'IT-chef', NULL, 'Sverige', '+46 26 18 61 16', '+46 58 39 65 74', NULL, 6, 'Anke Vogel', #06/27/2022#, 'DEMO', False
  UNION ALL SELECT 56, 'Karin Svensson', 'Karin', 'Svensson', 'Försäljningschef', 'Indkøb', 'Sverige', '+46 89 82 83 47', '+46 88 37 60 33', 'karin.svensson@boelgentrae.se', 6, 'Anke Vogel', #06/27/2022#, 'DEMO', False
  UNION ALL SELECT 57, 'Camilla Jensen', 'Camilla', 'Jensen', 'Sekretær', NULL, 'Danmark', '+45 50 80 38 29', '+45 98 44 75 38', 'camilla.jensen@nielshansen.dk', 2, 'Demo Sælger', #09/23/2024#, 'DEMO', False
  UNION ALL SELECT 58, 'Ingrid Åkesson', 'Ingrid', 'Åkesson', 'VD', NULL, 'Sverige', '+46 65 06 14 14', '+46 80 62 18 56', 'ingrid.aakesson@nilssonhb.se', 3, 'Hans Hansen', #04/23/2024#, 'DEMO', False
  UNION ALL SELECT 59, 'Erik Eriksson', 'Erik', 'Eriksson', 'Inköpschef', 'Lager', 'Sverige', '+46 64 60 51 48', '+46 32 74 21 46', 'erik.eriksson@egelytrae.se', 5, 'Lars Bergström', #05/16/2024#, 'DEMO', False
  UNION ALL SELECT 60, 'Lise Dahl', 'Lise', 'Dahl', 'Værkfører', 'Salg', 'Danmark', '+45 98 55 16 01', '+45 83 83 88 28', 'lise.dahl@pedersenfoder.dk', 6, 'Anke Vogel', #11/20/2022#, 'DEMO', False
  UNION ALL SELECT 60, 'Jens Mortensen', 'Jens', 'Mortensen', 'Direktør', 'IT', 'Danmark', '+45 70 88 03 71', NULL, 'jens.mortensen@pedersenfoder.dk', 5, 'Lars Bergström', #11/20/2022#, 'DEMO', False
  UNION ALL SELECT 60, 'Mads Christensen', 'Mads', 'Christensen', 'Sekretær', 'Lager', 'Danmark', '+45 95 64 25 21', '+45 85 66 38 65', 'mads.christensen@pedersenfoder.dk', 5, 'Lars Bergström', #11/20/2022#, 'DEMO', False
  UNION ALL SELECT 61, 'Anna Bergström', 'Anna', 'Bergström', 'VD', NULL, 'Sverige', '+46 96 27 14 88', '+46 68 40 58 99', 'anna.bergstroem@lyngemoebler.se', 3, 'Hans Hansen', #09/24/2023#, 'DEMO', False
  UNION ALL SELECT 62, 'Knut Olsen', 'Knut', 'Olsen', 'Salgssjef', NULL, 'Norge', '+47 83 41 82 71', NULL, 'knut.olsen@bjoernbakke.no', 2, 'Demo Sælger', #04/10/2023#, 'DEMO', False
  UNION ALL SELECT 62, 'Knut Larsen', 'Knut', 'Larsen', 'Økonomisjef', NULL, 'Norge', '+47 40 12 61 08', '+47 45 99 61 49', 'knut.larsen@bjoernbakke.no', 2, 'Demo Sælger', #04/10/2023#, 'DEMO', False
  UNION ALL SELECT 63, 'Knut Solberg', 'Knut', 'Solberg', 'Innkjøpssjef', NULL, 'Norge', '+47 61 59 07 80', '+47 49 92 60 21', NULL, 2, 'Demo Sælger', #01/14/2021#, 'DEMO', False
  UNION ALL SELECT 63, 'Ola Solberg', 'Ola', 'Solberg', 'Daglig leder', 'Økonomi', 'Norge', '+47 72 99 43 63', NULL, 'ola.solberg@nordichandel.no', 2, 'Demo Sælger', #01/14/2021#, 'DEMO', False
  UNION ALL SELECT 64, 'Louise Larsen', 'Louise', 'Larsen', 'Direktør', 'IT', 'Danmark', '+45 79 05 73 43', NULL, 'louise.larsen@nielspedersen.dk', 3, 'Hans Hansen', #08/23/2023#, 'DEMO', False
  UNION ALL SELECT 64, 'Jens Søndergaard', 'Jens', 'Søndergaard', 'Salgschef', 'Lager', 'Danmark', '+45 78 23 45 61', '+45 54 45 08 70', NULL, 3, 'Hans Hansen', #08/23/2023#, 'DEMO', False
  UNION ALL SELECT 65, 'Louise Dahl', 'Louise', 'Dahl', 'Salgschef', 'Salg', 'Danmark', '+45 63 35 46 71', '+45 24 62 18 10', 'louise.dahl@nordlysrejser.dk', 2, 'Demo Sælger', #09/20/2022#, 'DEMO', False
  UNION ALL SELECT 66, 'Morten Mortensen', 'Morten', 'Mortensen', 'Økonomichef', 'IT', 'Danmark', '+45 59 83 13 69', NULL, 'morten.mortensen@jensenlogistik.dk', 5, 'Lars Bergström', #07/09/2021#, 'DEMO', False
  UNION ALL SELECT 66, 'Anders Dahl', 'Anders', 'Dahl', 'Lagerchef', 'Lager', 'Danmark', '+45 69 00 66 67', '+45 32 42 08 92', NULL, 3, 'Hans Hansen', #07/09/2021#, 'DEMO', False
  UNION ALL SELECT 66, 'Lise Dahl', 'Lise', 'Dahl', 'Lagerchef', 'Salg', 'Danmark', '+45 31 34 33 62', '+45 22 49 55 14', NULL, 3, 'Hans Hansen', #07/09/2021#, 'DEMO', False
  UNION ALL SELECT 67, 'Ola Bakke', 'Ola', 'Bakke', 'Salgssjef', 'Ledelse', 'Norge', '+47 35 73 34 04', NULL, NULL, 5, 'Lars Bergström', #01/11/2021#, 'DEMO', False
  UNION ALL SELECT 67, 'Ola Haugen', 'Ola', 'Haugen', 'Økonomisjef', 'Salg', 'Norge', '+47 98 54 63 93', '+47 42 05 30 40', 'ola.haugen@kronborgbygg.no', 5, 'Lars Bergström', #01/11/2021#, 'DEMO', False
  UNION ALL SELECT 67, 'Ola Haugen', 'Ola', 'Haugen', 'Økonomisjef', 'Ledelse', 'Norge', '+47 47 81 99 43', '+47 25 14 53 96', 'ola.haugen@kronborgbygg.no', 5, 'Lars Bergström', #01/11/2021#, 'DEMO', False
  UNION ALL SELECT 67, 'Kari Johansen', 'Kari', 'Johansen', 'Daglig leder', 'Lager', 'Norge', '+47 45 86 19 76', '+47 81 82 48 61', 'kari.johansen@kronborgbygg.no', 2, 'Demo Sælger', #01/11/2021#, 'DEMO', False
  UNION ALL SELECT 68, 'Rasmus Nielsen', 'Rasmus', 'Nielsen', 'IT-chef', NULL, 'Danmark', '+45 43 38 53 46', '+45 69 37 33 89', 'rasmus.nielsen@atlantmoebler.dk', 5, 'Lars Bergström', #08/09/2022#, 'DEMO', False
  UNION ALL SELECT 68, 'Anne Østergaard', 'Anne', 'Østergaard', 'Økonomichef', 'Indkøb', 'Danmark', '+45 71 31 22 82', '+45 77 47 54 84', 'anne.oestergaard@atlantmoebler.dk', 5, 'Lars Bergström', #08/09/2022#, 'DEMO', False
  UNION ALL SELECT 68, 'Anne Holm', 'Anne', 'Holm', 'IT-chef', 'Indkøb', 'Danmark', '+45 76 50 00 24', '+45 60 81 16 82', 'anne.holm@atlantmoebler.dk', 5, 'Lars Bergström', #08/09/2022#, 'DEMO', False
  UNION ALL SELECT 69, 'Lise Kjær', 'Lise', 'Kjær', 'Værkfører', NULL, 'Danmark', '+45 85 71 00 91', NULL, 'lise.kjaer@havblikbyg.dk', 2, 'Demo Sælger', #08/04/2022#, 'DEMO', False
  UNION ALL SELECT 69, 'Niels Jørgensen', 'Niels', 'Jørgensen', 'IT-chef', 'Lager', 'Danmark', '+45 93 65 95 33', '+45 26 07 34 39', NULL, 2, 'Demo Sælger', #08/04/2022#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 69, 'Anders Mortensen', 'Anders', 'Mortensen', 'Indkøbschef', 'Produktion', 'Danmark', '+45 83 62 34 27', '+45 24 46 39 85', NULL, 2, 'Demo Sælger', #08/04/2022#, 'DEMO', False
  UNION ALL SELECT 70, 'Lars Bergström', 'Lars', 'Bergström', 'IT-chef', 'Ledelse', 'Sverige', '+46 73 78 34 02', '+46 22 55 03 82', 'lars.bergstroem@eriksvensson.se', 6, 'Anke Vogel', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 70, 'Lars Öberg', 'Lars', 'Öberg', 'Försäljningschef', NULL, 'Sverige', '+46 66 46 01 22', '+46 55 71 10 20', 'lars.oeberg@eriksvensson.se', 2, 'Demo Sælger', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 70, 'Lars Nilsson', 'Lars', 'Nilsson', 'IT-chef', NULL, 'Sverige', '+46 53 29 01 15', NULL, 'lars.nilsson@eriksvensson.se', 6, 'Anke Vogel', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 70, 'Per Johansson', 'Per', 'Johansson', 'Försäljningschef', 'Salg', 'Sverige', '+46 85 62 67 16', '+46 64 24 99 20', 'per.johansson@eriksvensson.se', 6, 'Anke Vogel', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 71, 'Peter Jensen', 'Peter', 'Jensen', 'Lagerchef', NULL, 'Danmark', '+45 67 14 92 41', '+45 36 86 25 23', 'peter.jensen@peterholm.dk', 6, 'Anke Vogel', #01/28/2022#, 'DEMO', False
  UNION ALL SELECT 72, 'Anke Krüger', 'Anke', 'Krüger', 'Geschäftsführer', 'Økonomi', 'Tyskland', '+49 41 74 73 70', '+49 88 10 35 87', 'anke.krueger@schmidtstahlbau.de', 6, 'Anke Vogel', #05/10/2023#, 'DEMO', False
  UNION ALL SELECT 72, 'Stefan Schneider', 'Stefan', 'Schneider', 'Vertriebsleiter', 'IT', 'Tyskland', '+49 64 15 03 76', '+49 55 21 79 08', NULL, 6, 'Anke Vogel', #05/10/2023#, 'DEMO', False
  UNION ALL SELECT 72, 'Sabine Schneider', 'Sabine', 'Schneider', 'Geschäftsführer', 'Salg', 'Tyskland', '+49 93 79 47 38', '+49 71 05 48 57', NULL, 6, 'Anke Vogel', #05/10/2023#, 'DEMO', False
  UNION ALL SELECT 72, 'Monika Vogel', 'Monika', 'Vogel', 'Einkaufsleiter', NULL, 'Tyskland', '+49 78 70 68 63', NULL, 'monika.vogel@schmidtstahlbau.de', 6, 'Anke Vogel', #05/10/2023#, 'DEMO', False
  UNION ALL SELECT 73, 'Jürgen Krüger', 'Jürgen', 'Krüger', 'Einkaufsleiter', NULL, 'Tyskland', '+49 89 44 28 67', NULL, 'juergen.krueger@fischergmbh.de', 5, 'Lars Bergström', #11/08/2021#, 'DEMO', False
  UNION ALL SELECT 73, 'Jürgen Weber', 'Jürgen', 'Weber', 'Leiter IT', NULL, 'Tyskland', '+49 24 17 32 82', NULL, 'juergen.weber@fischergmbh.de', 5, 'Lars Bergström', #11/08/2021#, 'DEMO', False
  UNION ALL SELECT 73, 'Uwe Schmidt', 'Uwe', 'Schmidt', 'Prokurist', NULL, 'Tyskland', '+49 21 24 78 65', '+49 38 07 45 67', 'uwe.schmidt@fischergmbh.de', 5, 'Lars Bergström', #11/08/2021#, 'DEMO', False
  UNION ALL SELECT 74, 'Morten Nielsen', 'Morten', 'Nielsen', 'Direktør', 'Økonomi', 'Danmark', '+45 42 58 24 83', '+45 78 91 26 32', 'morten.nielsen@liseoestergaard.dk', 2, 'Demo Sælger', #09/16/2023#, 'DEMO', False
  UNION ALL SELECT 74, 'Lise Dahl', 'Lise', 'Dahl', 'Direktør', NULL, 'Danmark', '+45 80 02 19 33', '+45 24 66 71 80', 'lise.dahl@liseoestergaard.dk', 2, 'Demo Sælger', #09/16/2023#, 'DEMO', False
  UNION ALL SELECT 74, 'Louise Østergaard', 'Louise', 'Østergaard', 'Indehaver', 'Produktion', 'Danmark', '+45 69 70 75 91', NULL, 'louise.oestergaard@liseoestergaard.dk', 2, 'Demo Sælger', #09/16/2023#, 'DEMO', False
  UNION ALL SELECT 74, 'Lise Lund', 'Lise', 'Lund', 'Indkøbschef', NULL, 'Danmark', '+45 86 83 50 09', NULL, 'lise.lund@liseoestergaard.dk', 2, 'Demo Sælger', #09/16/2023#, 'DEMO', False
  UNION ALL SELECT 75, 'Anders Holm', 'Anders', 'Holm', 'Økonomichef', 'Ledelse', 'Danmark', '+45 93 76 95 29', '+45 72 84 80 88', NULL, 2, 'Demo Sælger', #07/21/2024#, 'DEMO', False
  UNION ALL SELECT 75, 'Louise Søndergaard', 'Louise', 'Søndergaard', 'Lagerchef', 'Salg', 'Danmark', '+45 42 03 18 83', '+45 55 99 89 80', NULL, 2, 'Demo Sælger', #07/21/2024#, 'DEMO', False
  UNION ALL SELECT 75, 'Peter Berg', 'Peter', 'Berg', 'Indkøbschef', 'Ledelse', 'Danmark', '+45 29 17 95 73', '+45 30 75 22 97', 'peter.berg@birgitterasmussen.dk', 2, 'Demo Sælger', #07/21/2024#, 'DEMO', False
  UNION ALL SELECT 76, 'Karen Pedersen', 'Karen', 'Pedersen', 'Lagerchef', 'Ledelse', 'Danmark', '+45 47 46 89 20', '+45 98 04 92 08', NULL, 5, 'Lars Bergström', #08/05/2023#, 'DEMO', False
  UNION ALL SELECT 77, 'Hanne Nielsen', 'Hanne', 'Nielsen', 'Direktør', NULL, 'Danmark', '+45 38 32 98 97', '+45 60 73 64 94', 'hanne.nielsen@polartransport.dk', 6, 'Anke Vogel', #11/05/2022#, 'DEMO', False
  UNION ALL SELECT 77, 'Morten Kjær', 'Morten', 'Kjær', 'Sekretær', NULL, 'Danmark', '+45 43 36 51 05', '+45 35 95 16 79', NULL, 6, 'Anke Vogel', #11/05/2022#, 'DEMO', False
  UNION ALL SELECT 77, 'Søren Jensen', 'Søren', 'Jensen', 'Lagerchef', NULL, 'Danmark', '+45 45 70 69 32', NULL, 'soeren.jensen@polartransport.dk', 6, 'Anke Vogel', #11/05/2022#, 'DEMO', False
  UNION ALL SELECT 77, 'Anne Lund', 'Anne', 'Lund', 'IT-chef', 'Produktion', 'Danmark', '+45 63 82 42 71', NULL, NULL, 3, 'Hans Hansen', #11/05/2022#, 'DEMO', False
  UNION ALL SELECT 78, 'Anne Jensen', 'Anne', 'Jensen', 'IT-chef', NULL, 'Danmark', '+45 55 86 76 69', '+45 29 84 43 57', 'anne.jensen@baltichandel.dk', 5, 'Lars Bergström', #09/18/2024#, 'DEMO', False
  UNION ALL SELECT 79, 'Niels Søndergaard', 'Niels', 'Søndergaard', 'Værkfører', 'Økonomi', 'Danmark', '+45 94 71 62 50', NULL, NULL, 5, 'Lars Bergström', #11/17/2021#, 'DEMO', False
  UNION ALL SELECT 79, 'Karen Pedersen', 'Karen', 'Pedersen', 'Sekretær', 'Økonomi', 'Danmark', '+45 64 48 96 13', NULL, 'karen.pedersen@ravnelektro.dk', 2, 'Demo Sælger', #11/17/2021#, 'DEMO', True
  UNION ALL SELECT 79, 'Camilla Andersen', 'Camilla', 'Andersen', 'Økonomichef', 'Salg', 'Danmark', '+45 44 10 74 93', NULL, NULL, 2, 'Demo Sælger', #11/17/2021#, 'DEMO', False
  UNION ALL SELECT 79, 'Søren Berg', 'Søren', 'Berg', 'IT-chef', NULL, 'Danmark', '+45 63 57 38 56', NULL, 'soeren.berg@ravnelektro.dk', 2, 'Demo Sælger', #11/17/2021#, 'DEMO', False
  UNION ALL SELECT 80, 'Camilla Østergaard', 'Camilla', 'Østergaard', 'IT-chef', 'Produktion', 'Danmark', '+45 21 82 11 08', '+45 49 18 42 55', 'camilla.oestergaard@bakkelymaskiner.dk', 2, 'Demo Sælger', #01/24/2024#, 'DEMO', False
  UNION ALL SELECT 80, 'Rasmus Jørgensen', 'Rasmus', 'Jørgensen', 'Værkfører', NULL, 'Danmark', '+45 26 55 11 39', '+45 81 39 65 44', 'rasmus.joergensen@bakkelymaskiner.dk', 2, 'Demo Sælger', #01/24/2024#, 'DEMO', False
  UNION ALL SELECT 80, 'Lise Holm', 'Lise', 'Holm', 'Lagerchef', 'IT', 'Danmark', '+45 67 42 73 28', '+45 35 78 95 85', 'lise.holm@bakkelymaskiner.dk', 2, 'Demo Sælger', #01/24/2024#, 'DEMO', False
  UNION ALL SELECT 80, 'Mette Holm', 'Mette', 'Holm', 'Lagerchef', NULL, 'Danmark', '+45 57 61 56 58', '+45 45 14 18 86', NULL, 2, 'Demo Sælger', #01/24/2024#, 'DEMO', False
  UNION ALL SELECT 81, 'Peter Rasmussen', 'Peter', 'Rasmussen', 'Værkfører', NULL, 'Danmark', '+45 24 29 81 34', '+45 64 65 59 31', 'peter.rasmussen@karenmortensen.dk', 2, 'Demo Sælger', #06/12/2024#, 'DEMO', False
  UNION ALL SELECT 81, 'Anders Hansen', 'Anders', 'Hansen', 'Indkøbschef', NULL, 'Danmark', '+45 56 76 94 74', NULL, 'anders.hansen@karenmortensen.dk', 2, 'Demo Sælger', #06/12/2024#, 'DEMO', False
  UNION ALL SELECT 81, 'Birgitte Sørensen', 'Birgitte', 'Sørensen', 'Lagerchef', NULL, 'Danmark', '+45 88 15 29 74', NULL, 'birgitte.soerensen@karenmortensen.dk', 2, 'Demo Sælger', #06/12/2024#, 'DEMO', False
  UNION ALL SELECT 81, 'Niels Østergaard', 'Niels', 'Østergaard', 'IT-chef', NULL, 'Danmark', '+45 22 29 33 15', NULL, NULL, 6, 'Anke Vogel', #06/12/2024#, 'DEMO', False
  UNION ALL SELECT 82, 'Mette Christensen', 'Mette', 'Christensen', 'Indehaver', 'Økonomi', 'Danmark', '+45 85 83 80 58', NULL, 'mette.christensen@bakkelyelektro.dk', 2, 'Demo Sælger', #06/02/2021#, 'DEMO', True
  UNION ALL SELECT 83, 'Petra Weber', 'Petra', 'Weber', 'Prokurist', NULL, 'Tyskland', '+49 42 04 24 21', '+49 26 40 43 39', 'petra.weber@thomaskrueger.de', 5, 'Lars Bergström', #12/15/2024#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 83, 'Stefan Vogel', 'Stefan', 'Vogel', 'Einkaufsleiter', NULL, 'Tyskland', '+49 23 09 65 13', NULL, 'stefan.vogel@thomaskrueger.de', 2, 'Demo Sælger', #12/15/2024#, 'DEMO', False
  UNION ALL SELECT 83, 'Stefan Hoffmann', 'Stefan', 'Hoffmann', 'Einkaufsleiter', NULL, 'Tyskland', '+49 48 00 40 88', NULL, 'stefan.hoffmann@thomaskrueger.de', 5, 'Lars Bergström', #12/15/2024#, 'DEMO', False
  UNION ALL SELECT 84, 'Anders Sørensen', 'Anders', 'Sørensen', 'IT-chef', 'IT', 'Danmark', '+45 85 18 06 04', '+45 71 69 51 72', 'anders.soerensen@lyngelogistik.dk', 6, 'Anke Vogel', #09/24/2022#, 'DEMO', False
  UNION ALL SELECT 84, 'Birgitte Kjær', 'Birgitte', 'Kjær', 'Salgschef', NULL, 'Danmark', '+45 82 06 10 88', '+45 80 62 10 70', 'birgitte.kjaer@lyngelogistik.dk', 6, 'Anke Vogel', #09/24/2022#, 'DEMO', False
  UNION ALL SELECT 84, 'Morten Østergaard', 'Morten', 'Østergaard', 'Værkfører', 'Salg', 'Danmark', '+45 29 41 58 45', '+45 88 40 17 20', NULL, 6, 'Anke Vogel', #09/24/2022#, 'DEMO', False
  UNION ALL SELECT 84, 'Jens Østergaard', 'Jens', 'Østergaard', 'Indkøbschef', 'Økonomi', 'Danmark', '+45 78 99 59 71', NULL, NULL, 6, 'Anke Vogel', #09/24/2022#, 'DEMO', False
  UNION ALL SELECT 85, 'Mads Jensen', 'Mads', 'Jensen', 'Direktør', 'Produktion', 'Danmark', '+45 27 57 73 87', NULL, NULL, 2, 'Demo Sælger', #03/13/2021#, 'DEMO', False
  UNION ALL SELECT 85, 'Rasmus Sørensen', 'Rasmus', 'Sørensen', 'Salgschef', 'Indkøb', 'Danmark', '+45 94 92 37 55', NULL, 'rasmus.soerensen@skovlyvvs.dk', 2, 'Demo Sælger', #03/13/2021#, 'DEMO', False
  UNION ALL SELECT 85, 'Morten Sørensen', 'Morten', 'Sørensen', 'Direktør', 'IT', 'Danmark', '+45 35 76 42 39', '+45 43 89 67 61', 'morten.soerensen@skovlyvvs.dk', 2, 'Demo Sælger', #03/13/2021#, 'DEMO', False
  UNION ALL SELECT 86, 'Camilla Sørensen', 'Camilla', 'Sørensen', 'Lagerchef', 'Ledelse', 'Danmark', '+45 88 34 08 63', NULL, 'camilla.soerensen@annepedersen.dk', 6, 'Anke Vogel', #02/14/2021#, 'DEMO', False
  UNION ALL SELECT 86, 'Niels Mortensen', 'Niels', 'Mortensen', 'Indkøbschef', 'Salg', 'Danmark', '+45 28 16 72 56', '+45 83 52 13 36', 'niels.mortensen@annepedersen.dk', 6, 'Anke Vogel', #02/14/2021#, 'DEMO', False
  UNION ALL SELECT 86, 'Lise Holm', 'Lise', 'Holm', 'IT-chef', 'Produktion', 'Danmark', '+45 41 28 69 36', '+45 64 49 93 47', NULL, 6, 'Anke Vogel', #02/14/2021#, 'DEMO', False
  UNION ALL SELECT 87, 'Søren Hansen', 'Søren', 'Hansen', 'Lagerchef', NULL, 'Danmark', '+45 23 17 07 58', '+45 56 99 39 46', 'soeren.hansen@vikingtrading.dk', 3, 'Hans Hansen', #07/06/2024#, 'DEMO', False
  UNION ALL SELECT 88, 'Peter Larsen', 'Peter', 'Larsen', 'Sekretær', NULL, 'Danmark', '+45 58 56 75 89', NULL, 'peter.larsen@havblikmaskiner.dk', 5, 'Lars Bergström', #04/07/2022#, 'DEMO', False
  UNION ALL SELECT 88, 'Karen Søndergaard', 'Karen', 'Søndergaard', 'Salgschef', 'Produktion', 'Danmark', '+45 44 84 24 90', '+45 54 00 23 20', 'karen.soendergaard@havblikmaskiner.dk', 5, 'Lars Bergström', #04/07/2022#, 'DEMO', True
  UNION ALL SELECT 89, 'Louise Jensen', 'Louise', 'Jensen', 'Indkøbschef', NULL, 'Danmark', '+45 52 13 55 01', '+45 34 48 03 84', 'louise.jensen@jensmortensen.dk', 2, 'Demo Sælger', #04/14/2024#, 'DEMO', False
  UNION ALL SELECT 89, 'Mads Larsen', 'Mads', 'Larsen', 'Indehaver', NULL, 'Danmark', '+45 83 14 82 49', NULL, NULL, 2, 'Demo Sælger', #04/14/2024#, 'DEMO', False
  UNION ALL SELECT 90, 'Morten Hansen', 'Morten', 'Hansen', 'IT-chef', 'Produktion', 'Danmark', '+45 71 53 00 17', '+45 66 43 69 49', 'morten.hansen@oernkonsulenterne.dk', 2, 'Demo Sælger', #08/16/2023#, 'DEMO', False
  UNION ALL SELECT 90, 'Rasmus Holm', 'Rasmus', 'Holm', 'Direktør', 'Salg', 'Danmark', '+45 24 50 72 11', '+45 60 07 32 07', 'rasmus.holm@oernkonsulenterne.dk', 2, 'Demo Sælger', #08/16/2023#, 'DEMO', False
  UNION ALL SELECT 90, 'Mette Jensen', 'Mette', 'Jensen', 'Indkøbschef', NULL, 'Danmark', '+45 78 61 77 29', '+45 44 37 76 87', 'mette.jensen@oernkonsulenterne.dk', 2, 'Demo Sælger', #08/16/2023#, 'DEMO', False
  UNION ALL SELECT 91, 'Peter Andersen', 'Peter', 'Andersen', 'Direktør', 'IT', 'Danmark', '+45 76 30 93 14', '+45 52 75 35 20', 'peter.andersen@christensen.dk', 3, 'Hans Hansen', #03/22/2021#, 'DEMO', False
  UNION ALL SELECT 91, 'Louise Berg', 'Louise', 'Berg', 'Lagerchef', 'Lager', 'Danmark', '+45 24 40 22 35', '+45 94 68 55 18', 'louise.berg@christensen.dk', 3, 'Hans Hansen', #03/22/2021#, 'DEMO', False
  UNION ALL SELECT 91, 'Mette Lund', 'Mette', 'Lund', 'IT-chef', 'IT', 'Danmark', '+45 95 63 59 91', NULL, 'mette.lund@christensen.dk', 3, 'Hans Hansen', #03/22/2021#, 'DEMO', False
  UNION ALL SELECT 92, 'Jens Rasmussen', 'Jens', 'Rasmussen', 'Indehaver', 'Økonomi', 'Danmark', '+45 61 22 24 55', '+45 75 41 19 59', NULL, 5, 'Lars Bergström', #04/27/2021#, 'DEMO', False
  UNION ALL SELECT 92, 'Rasmus Østergaard', 'Rasmus', 'Østergaard', 'Sekretær', NULL, 'Danmark', '+45 93 13 01 05', NULL, NULL, 6, 'Anke Vogel', #04/27/2021#, 'DEMO', False
  UNION ALL SELECT 93, 'Anders Christensen', 'Anders', 'Christensen', 'Indkøbschef', 'Indkøb', 'Danmark', '+45 60 32 59 88', NULL, NULL, 3, 'Hans Hansen', #02/22/2024#, 'DEMO', False
  UNION ALL SELECT 93, 'Karen Nielsen', 'Karen', 'Nielsen', 'Indkøbschef', 'Lager', 'Danmark', '+45 93 35 34 71', NULL, 'karen.nielsen@birgittelund.dk', 3, 'Hans Hansen', #02/22/2024#, 'DEMO', False
  UNION ALL SELECT 93, 'Anders Larsen', 'Anders', 'Larsen', 'Sekretær', 'Salg', 'Danmark', '+45 63 97 40 69', NULL, 'anders.larsen@birgittelund.dk', 2, 'Demo Sælger', #02/22/2024#, 'DEMO', False
  UNION ALL SELECT 94, 'Louise Holm', 'Louise', 'Holm', 'Økonomichef', NULL, 'Danmark', '+45 24 52 06 68', NULL, 'louise.holm@boelgenmaskiner.dk', 3, 'Hans Hansen', #08/19/2024#, 'DEMO', False
  UNION ALL SELECT 94, 'Morten Jensen', 'Morten', 'Jensen', 'Salgschef', NULL, 'Danmark', '+45 35 60 45 52', NULL, NULL, 3, 'Hans Hansen', #08/19/2024#, 'DEMO', False
  UNION ALL SELECT 94, 'Niels Nielsen', 'Niels', 'Nielsen', 'Indkøbschef', 'Økonomi', 'Danmark', '+45 76 60 71 96', NULL, NULL, 3, 'Hans Hansen', #08/19/2024#, 'DEMO', False
  UNION ALL SELECT 94, 'Karen Rasmussen', 'Karen', 'Rasmussen', 'Værkfører', NULL, 'Danmark', '+45 67 22 22 51', NULL, 'karen.rasmussen@boelgenmaskiner.dk', 3, 'Hans Hansen', #08/19/2024#, 'DEMO', False
  UNION ALL SELECT 95, 'Anne Nielsen', 'Anne', 'Nielsen', 'Lagerchef', 'Salg', 'Danmark', '+45 41 51 78 29', NULL, NULL, 6, 'Anke Vogel', #08/28/2023#, 'DEMO', False
  UNION ALL SELECT 95, 'Hanne Berg', 'Hanne', 'Berg', 'Direktør', NULL, 'Danmark', '+45 87 70 95 99', '+45 28 56 90 16', 'hanne.berg@granlyelektro.dk', 6, 'Anke Vogel', #08/28/2023#, 'DEMO', False
  UNION ALL SELECT 96, 'Niels Berg', 'Niels', 'Berg', 'Salgschef', NULL, 'Danmark', '+45 46 79 02 74', '+45 87 98 64 02', 'niels.berg@bakkelytransport.dk', 6, 'Anke Vogel', #09/04/2024#, 'DEMO', False
  UNION ALL SELECT 96, 'Søren Dahl', 'Søren', 'Dahl', 'Økonomichef', 'IT', 'Danmark', '+45 40 50 97 31', NULL, 'soeren.dahl@bakkelytransport.dk', 6, 'Anke Vogel', #09/04/2024#, 'DEMO', False
  UNION ALL SELECT 96, 'Anders Mortensen', 'Anders', 'Mortensen', 'Indehaver', 'Ledelse', 'Danmark', '+45 91 76 05 42', NULL, NULL, 5, 'Lars Bergström', #09/04/2024#, 'DEMO', False
  UNION ALL SELECT 97, 'Anders Larsen', 'Anders', 'Larsen', 'Indehaver', NULL, 'Danmark', '+45 66 18 88 38', NULL, 'anders.larsen@madssoendergaard.dk', 2, 'Demo Sælger', #12/02/2021#, 'DEMO', False
  UNION ALL SELECT 97, 'Rasmus Søndergaard', 'Rasmus', 'Søndergaard', 'Indehaver', 'Ledelse', 'Danmark', '+45 77 54 84 32', NULL, NULL, 2, 'Demo Sælger', #12/02/2021#, 'DEMO', False
  UNION ALL SELECT 97, 'Jens Pedersen', 'Jens', 'Pedersen', 'Værkfører', 'Produktion', 'Danmark', '+45 79 30 30 04', '+45 88 55 19 40', 'jens.pedersen@madssoendergaard.dk', 2, 'Demo Sælger', #12/02/2021#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 98, 'Lars Svensson', 'Lars', 'Svensson', 'Inköpschef', 'Ledelse', 'Sverige', '+46 58 16 31 78', NULL, NULL, 6, 'Anke Vogel', #06/05/2024#, 'DEMO', False
  UNION ALL SELECT 99, 'Ingrid Haugen', 'Ingrid', 'Haugen', 'Økonomisjef', NULL, 'Norge', '+47 57 61 18 48', '+47 62 32 69 87', NULL, 3, 'Hans Hansen', #09/15/2024#, 'DEMO', True
  UNION ALL SELECT 100, 'Mads Rasmussen', 'Mads', 'Rasmussen', 'IT-chef', 'Produktion', 'Danmark', '+45 57 80 60 62', NULL, 'mads.rasmussen@havblikbyg.dk', 5, 'Lars Bergström', #07/19/2021#, 'DEMO', False
  UNION ALL SELECT 100, 'Mads Christensen', 'Mads', 'Christensen', 'IT-chef', NULL, 'Danmark', '+45 34 86 25 74', NULL, NULL, 5, 'Lars Bergström', #07/19/2021#, 'DEMO', False
  UNION ALL SELECT 100, 'Hanne Mortensen', 'Hanne', 'Mortensen', 'Økonomichef', 'Ledelse', 'Danmark', '+45 66 98 24 33', NULL, NULL, 5, 'Lars Bergström', #07/19/2021#, 'DEMO', False
  UNION ALL SELECT 101, 'Hanne Andersen', 'Hanne', 'Andersen', 'Salgschef', 'Indkøb', 'Danmark', '+45 92 80 62 57', NULL, 'hanne.andersen@annesoendergaard.dk', 3, 'Hans Hansen', #03/19/2022#, 'DEMO', False
  UNION ALL SELECT 101, 'Peter Østergaard', 'Peter', 'Østergaard', 'Økonomichef', 'Salg', 'Danmark', '+45 63 72 31 27', '+45 29 74 87 23', 'peter.oestergaard@annesoendergaard.dk', 3, 'Hans Hansen', #03/19/2022#, 'DEMO', False
  UNION ALL SELECT 102, 'Mette Dahl', 'Mette', 'Dahl', 'Sekretær', NULL, 'Danmark', '+45 25 91 38 61', '+45 87 53 75 92', 'mette.dahl@polartrading.dk', 2, 'Demo Sælger', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 102, 'Lise Holm', 'Lise', 'Holm', 'Sekretær', NULL, 'Danmark', '+45 43 88 16 99', '+45 33 03 47 81', 'lise.holm@polartrading.dk', 2, 'Demo Sælger', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 103, 'Morten Berg', 'Morten', 'Berg', 'Lagerchef', NULL, 'Danmark', '+45 61 32 85 74', NULL, 'morten.berg@louisehansen.dk', 2, 'Demo Sælger', #01/23/2024#, 'DEMO', False
  UNION ALL SELECT 104, 'Klaus Fischer', 'Klaus', 'Fischer', 'Leiter IT', NULL, 'Tyskland', '+49 37 40 68 38', NULL, 'klaus.fischer@juergenschmidt.de', 3, 'Hans Hansen', #09/25/2023#, 'DEMO', False
  UNION ALL SELECT 104, 'Uwe Schmidt', 'Uwe', 'Schmidt', 'Leiter IT', 'Produktion', 'Tyskland', '+49 22 47 82 93', '+49 49 41 16 50', 'uwe.schmidt@juergenschmidt.de', 3, 'Hans Hansen', #09/25/2023#, 'DEMO', False
  UNION ALL SELECT 104, 'Thomas Vogel', 'Thomas', 'Vogel', 'Einkaufsleiter', 'Indkøb', 'Tyskland', '+49 65 65 31 11', '+49 96 75 92 11', 'thomas.vogel@juergenschmidt.de', 3, 'Hans Hansen', #09/25/2023#, 'DEMO', False
  UNION ALL SELECT 105, 'Birgitte Berg', 'Birgitte', 'Berg', 'Lagerchef', 'Indkøb', 'Danmark', '+45 64 68 28 40', NULL, 'birgitte.berg@ravnkonsulenterne.dk', 5, 'Lars Bergström', #08/01/2024#, 'DEMO', False
  UNION ALL SELECT 105, 'Hanne Berg', 'Hanne', 'Berg', 'Økonomichef', 'Økonomi', 'Danmark', '+45 58 48 99 70', '+45 82 57 18 17', 'hanne.berg@ravnkonsulenterne.dk', 5, 'Lars Bergström', #08/01/2024#, 'DEMO', False
  UNION ALL SELECT 105, 'Birgitte Østergaard', 'Birgitte', 'Østergaard', 'IT-chef', NULL, 'Danmark', '+45 32 82 28 93', '+45 48 61 61 09', 'birgitte.oestergaard@ravnkonsulenterne.dk', 5, 'Lars Bergström', #08/01/2024#, 'DEMO', False
  UNION ALL SELECT 105, 'Camilla Hansen', 'Camilla', 'Hansen', 'Økonomichef', NULL, 'Danmark', '+45 46 64 16 38', '+45 28 26 11 65', 'camilla.hansen@ravnkonsulenterne.dk', 5, 'Lars Bergström', #08/01/2024#, 'DEMO', True
  UNION ALL SELECT 106, 'Mette Kjær', 'Mette', 'Kjær', 'Værkfører', NULL, 'Danmark', '+45 72 94 44 79', '+45 37 14 80 02', NULL, 3, 'Hans Hansen', #06/15/2021#, 'DEMO', False
  UNION ALL SELECT 107, 'Camilla Sørensen', 'Camilla', 'Sørensen', 'Salgschef', 'Indkøb', 'Danmark', '+45 32 75 25 46', NULL, 'camilla.soerensen@larsensoen.dk', 2, 'Demo Sælger', #02/12/2021#, 'DEMO', False
  UNION ALL SELECT 107, 'Camilla Jensen', 'Camilla', 'Jensen', 'Lagerchef', NULL, 'Danmark', '+45 24 05 50 70', '+45 83 45 68 20', 'camilla.jensen@larsensoen.dk', 2, 'Demo Sælger', #02/12/2021#, 'DEMO', False
  UNION ALL SELECT 107, 'Anne Sørensen', 'Anne', 'Sørensen', 'IT-chef', NULL, 'Danmark', '+45 59 11 87 04', '+45 53 81 88 07', NULL, 2, 'Demo Sælger', #02/12/2021#, 'DEMO', False
  UNION ALL SELECT 108, 'Erik Eriksson', 'Erik', 'Eriksson', 'Försäljningschef', 'IT', 'Sverige', '+46 96 79 72 30', NULL, 'erik.eriksson@elmegaardmoebler.se', 2, 'Demo Sælger', #02/24/2022#, 'DEMO', False
  UNION ALL SELECT 108, 'Anna Bergström', 'Anna', 'Bergström', 'Ekonomichef', 'Indkøb', 'Sverige', '+46 71 61 28 48', '+46 26 36 74 10', 'anna.bergstroem@elmegaardmoebler.se', 2, 'Demo Sælger', #02/24/2022#, 'DEMO', False
  UNION ALL SELECT 108, 'Karin Nilsson', 'Karin', 'Nilsson', 'VD', 'IT', 'Sverige', '+46 58 40 58 00', '+46 45 54 68 23', 'karin.nilsson@elmegaardmoebler.se', 2, 'Demo Sælger', #02/24/2022#, 'DEMO', False
  UNION ALL SELECT 108, 'Ingrid Lindqvist', 'Ingrid', 'Lindqvist', 'Försäljningschef', 'Indkøb', 'Sverige', '+46 21 60 31 90', '+46 64 17 59 32', NULL, 2, 'Demo Sælger', #02/24/2022#, 'DEMO', False
  UNION ALL SELECT 109, 'Per Karlsson', 'Per', 'Karlsson', 'Inköpschef', 'Indkøb', 'Sverige', '+46 50 45 51 18', '+46 68 77 07 76', 'per.karlsson@ravnbygg.se', 5, 'Lars Bergström', #06/09/2024#, 'DEMO', False
  UNION ALL SELECT 109, 'Eva Nilsson', 'Eva', 'Nilsson', 'Inköpschef', 'Økonomi', 'Sverige', '+46 22 34 29 55', '+46 54 87 86 70', 'eva.nilsson@ravnbygg.se', 5, 'Lars Bergström', #06/09/2024#, 'DEMO', False
  UNION ALL SELECT 109, 'Magnus Åkesson', 'Magnus', 'Åkesson', 'Ekonomichef', NULL, 'Sverige', '+46 61 04 28 38', NULL, NULL, 5, 'Lars Bergström', #06/09/2024#, 'DEMO', False
  UNION ALL SELECT 109, 'Erik Bergström', 'Erik', 'Bergström', 'Försäljningschef', NULL, 'Sverige', '+46 95 04 74 93', NULL, 'erik.bergstroem@ravnbygg.se', 5, 'Lars Bergström', #06/09/2024#, 'DEMO', True
  UNION ALL SELECT 110, 'Anna Johansson', 'Anna', 'Johansson', 'Försäljningschef', NULL, 'Sverige', '+46 63 02 01 53', NULL, 'anna.johansson@kronborgdata.se', 6, 'Anke Vogel', #05/25/2022#, 'DEMO', False
  UNION ALL SELECT 110, 'Eva Karlsson', 'Eva', 'Karlsson', 'Inköpschef', 'Indkøb', 'Sverige', '+46 20 41 60 72', '+46 30 90 68 84', 'eva.karlsson@kronborgdata.se', 6, 'Anke Vogel', #05/25/2022#, 'DEMO', False
  UNION ALL SELECT 110, 'Lars Nilsson', 'Lars', 'Nilsson', 'Inköpschef', NULL, 'Sverige', '+46 81 18 20 54', '+46 60 07 12 44', 'lars.nilsson@kronborgdata.se', 6, 'Anke Vogel', #05/25/2022#, 'DEMO', False
  UNION ALL SELECT 111, 'Erik Andersson', 'Erik', 'Andersson', 'Ekonomichef', 'Lager', 'Sverige', '+46 56 09 11 66', '+46 45 46 23 06', NULL, 3, 'Hans Hansen', #12/14/2021#, 'DEMO', False
  UNION ALL SELECT 111, 'Maria Eriksson', 'Maria', 'Eriksson', 'IT-chef', NULL, 'Sverige', '+46 33 20 00 78', '+46 81 40 30 62', 'maria.eriksson@bakkelydata.se', 3, 'Hans Hansen', #12/14/2021#, 'DEMO', False
  UNION ALL SELECT 111, 'Lars Svensson', 'Lars', 'Svensson', 'Inköpschef', NULL, 'Sverige', '+46 52 61 89 67', '+46 25 89 28 73', 'lars.svensson@bakkelydata.se', 3, 'Hans Hansen', #12/14/2021#, 'DEMO', False
  UNION ALL SELECT 112, 'Erik Svensson', 'Erik', 'Svensson', 'IT-chef', 'Produktion', 'Sverige', '+46 43 91 53 34', NULL, 'erik.svensson@fjordtrae.se', 3, 'Hans Hansen', #10/16/2022#, 'DEMO', False
  UNION ALL SELECT 112, 'Johan Svensson', 'Johan', 'Svensson', 'IT-chef', 'Lager', 'Sverige', '+46 48 18 92 34', '+46 50 72 01 74', NULL, 3, 'Hans Hansen', #10/16/2022#, 'DEMO', False
  UNION ALL SELECT 112, 'Anna Öberg', 'Anna', 'Öberg', 'Inköpschef', 'Lager', 'Sverige', '+46 21 63 14 88', '+46 87 48 33 42', 'anna.oeberg@fjordtrae.se', 3, 'Hans Hansen', #10/16/2022#, 'DEMO', False
  UNION ALL SELECT 113, 'Jens Dahl', 'Jens', 'Dahl', 'IT-chef', 'Lager', 'Danmark', '+45 57 87 63 70', '+45 80 99 63 61', 'jens.dahl@havbliktransport.dk', 2, 'Demo Sælger', #08/19/2022#, 'DEMO', False
  UNION ALL SELECT 113, 'Mette Østergaard', 'Mette', 'Østergaard', 'Salgschef', NULL, 'Danmark', '+45 46 17 50 85', '+45 48 41 55 70', 'mette.oestergaard@havbliktransport.dk', 2, 'Demo Sælger', #08/19/2022#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 113, 'Louise Mortensen', 'Louise', 'Mortensen', 'Salgschef', 'IT', 'Danmark', '+45 35 68 14 56', '+45 43 79 18 96', NULL, 2, 'Demo Sælger', #08/19/2022#, 'DEMO', False
  UNION ALL SELECT 114, 'Bjørn Larsen', 'Bjørn', 'Larsen', 'Økonomisjef', NULL, 'Norge', '+47 46 78 93 58', '+47 74 36 71 98', NULL, 2, 'Demo Sælger', #09/01/2024#, 'DEMO', False
  UNION ALL SELECT 114, 'Silje Larsen', 'Silje', 'Larsen', 'Daglig leder', 'Produktion', 'Norge', '+47 69 94 44 32', '+47 87 11 64 04', 'silje.larsen@nordicfisk.no', 2, 'Demo Sælger', #09/01/2024#, 'DEMO', False
  UNION ALL SELECT 115, 'Karen Nielsen', 'Karen', 'Nielsen', 'Direktør', 'Lager', 'Danmark', '+45 92 92 85 91', NULL, 'karen.nielsen@nielsen.dk', 2, 'Demo Sælger', #09/17/2021#, 'DEMO', False
  UNION ALL SELECT 116, 'Mads Søndergaard', 'Mads', 'Søndergaard', 'Direktør', 'IT', 'Danmark', '+45 59 93 13 22', '+45 44 71 41 01', 'mads.soendergaard@nordlyskonsulenterne.dk', 5, 'Lars Bergström', #05/01/2021#, 'DEMO', False
  UNION ALL SELECT 117, 'Rasmus Nielsen', 'Rasmus', 'Nielsen', 'Sekretær', 'IT', 'Danmark', '+45 49 42 01 16', '+45 30 94 18 26', 'rasmus.nielsen@klitgaardmaskiner.dk', 5, 'Lars Bergström', #07/27/2022#, 'DEMO', False
  UNION ALL SELECT 118, 'Peter Sørensen', 'Peter', 'Sørensen', 'Indehaver', NULL, 'Danmark', '+45 85 30 55 87', '+45 24 09 77 58', 'peter.soerensen@joergensendata.dk', 5, 'Lars Bergström', #12/28/2021#, 'DEMO', False
  UNION ALL SELECT 118, 'Peter Dahl', 'Peter', 'Dahl', 'Lagerchef', NULL, 'Danmark', '+45 89 28 62 02', '+45 20 65 56 14', 'peter.dahl@joergensendata.dk', 2, 'Demo Sælger', #12/28/2021#, 'DEMO', False
  UNION ALL SELECT 119, 'Søren Lund', 'Søren', 'Lund', 'Værkfører', NULL, 'Danmark', '+45 87 48 40 35', '+45 20 66 58 79', 'soeren.lund@solvangrejser.dk', 5, 'Lars Bergström', #04/11/2021#, 'DEMO', False
  UNION ALL SELECT 119, 'Niels Lund', 'Niels', 'Lund', 'Direktør', NULL, 'Danmark', '+45 69 03 88 76', '+45 47 73 22 29', NULL, 5, 'Lars Bergström', #04/11/2021#, 'DEMO', False
  UNION ALL SELECT 119, 'Karen Østergaard', 'Karen', 'Østergaard', 'IT-chef', NULL, 'Danmark', '+45 89 99 29 69', NULL, 'karen.oestergaard@solvangrejser.dk', 5, 'Lars Bergström', #04/11/2021#, 'DEMO', False
  UNION ALL SELECT 120, 'Jens Jensen', 'Jens', 'Jensen', 'Indkøbschef', 'Salg', 'Danmark', '+45 75 43 01 05', NULL, 'jens.jensen@ravnfoder.dk', 3, 'Hans Hansen', #03/27/2022#, 'DEMO', False
  UNION ALL SELECT 120, 'Mads Søndergaard', 'Mads', 'Søndergaard', 'Sekretær', 'Lager', 'Danmark', '+45 86 30 68 77', NULL, 'mads.soendergaard@ravnfoder.dk', 2, 'Demo Sælger', #03/27/2022#, 'DEMO', False
  UNION ALL SELECT 120, 'Mette Kjær', 'Mette', 'Kjær', 'Indkøbschef', 'Salg', 'Danmark', '+45 81 93 97 62', NULL, NULL, 3, 'Hans Hansen', #03/27/2022#, 'DEMO', True
  UNION ALL SELECT 120, 'Karen Holm', 'Karen', 'Holm', 'Salgschef', 'Produktion', 'Danmark', '+45 83 35 17 98', NULL, 'karen.holm@ravnfoder.dk', 3, 'Hans Hansen', #03/27/2022#, 'DEMO', False
  UNION ALL SELECT 121, 'Mads Mortensen', 'Mads', 'Mortensen', 'IT-chef', NULL, 'Danmark', '+45 97 11 48 87', NULL, 'mads.mortensen@polarkonsulenterne.dk', 6, 'Anke Vogel', #04/08/2024#, 'DEMO', False
  UNION ALL SELECT 122, 'Mads Christensen', 'Mads', 'Christensen', 'Værkfører', 'Ledelse', 'Danmark', '+45 23 50 02 14', '+45 91 20 57 34', 'mads.christensen@kronborghandel.dk', 3, 'Hans Hansen', #10/23/2024#, 'DEMO', False
  UNION ALL SELECT 122, 'Lise Larsen', 'Lise', 'Larsen', 'Indkøbschef', NULL, 'Danmark', '+45 64 64 62 41', '+45 57 92 09 92', 'lise.larsen@kronborghandel.dk', 3, 'Hans Hansen', #10/23/2024#, 'DEMO', False
  UNION ALL SELECT 122, 'Peter Søndergaard', 'Peter', 'Søndergaard', 'Økonomichef', NULL, 'Danmark', '+45 76 26 97 29', '+45 76 20 94 78', 'peter.soendergaard@kronborghandel.dk', 3, 'Hans Hansen', #10/23/2024#, 'DEMO', True
  UNION ALL SELECT 122, 'Morten Søndergaard', 'Morten', 'Søndergaard', 'Økonomichef', NULL, 'Danmark', '+45 74 12 34 28', NULL, 'morten.soendergaard@kronborghandel.dk', 3, 'Hans Hansen', #10/23/2024#, 'DEMO', False
  UNION ALL SELECT 123, 'Ola Haugen', 'Ola', 'Haugen', 'Økonomisjef', 'Ledelse', 'Norge', '+47 94 17 21 72', '+47 58 48 14 21', NULL, 3, 'Hans Hansen', #02/10/2024#, 'DEMO', True
  UNION ALL SELECT 123, 'Kari Hansen', 'Kari', 'Hansen', 'Innkjøpssjef', NULL, 'Norge', '+47 35 29 50 67', NULL, 'kari.hansen@ingridlarsen.no', 3, 'Hans Hansen', #02/10/2024#, 'DEMO', False
  UNION ALL SELECT 124, 'Jens Nielsen', 'Jens', 'Nielsen', 'Salgschef', NULL, 'Danmark', '+45 77 08 56 74', NULL, 'jens.nielsen@mettehansen.dk', 3, 'Hans Hansen', #01/10/2022#, 'DEMO', True
  UNION ALL SELECT 124, 'Karen Pedersen', 'Karen', 'Pedersen', 'Salgschef', 'Salg', 'Danmark', '+45 59 64 26 22', '+45 30 80 05 16', 'karen.pedersen@mettehansen.dk', 3, 'Hans Hansen', #01/10/2022#, 'DEMO', False
  UNION ALL SELECT 125, 'Mads Andersen', 'Mads', 'Andersen', 'Lagerchef', 'Lager', 'Danmark', '+45 89 23 51 90', '+45 60 61 12 57', 'mads.andersen@peterlarsen.dk', 2, 'Demo Sælger', #03/19/2022#, 'DEMO', False
  UNION ALL SELECT 125, 'Rasmus Dahl', 'Rasmus', 'Dahl', 'Økonomichef', 'Salg', 'Danmark', '+45 97 11 75 02', NULL, 'rasmus.dahl@peterlarsen.dk', 2, 'Demo Sælger', #03/19/2022#, 'DEMO', False
  UNION ALL SELECT 125, 'Anne Jensen', 'Anne', 'Jensen', 'Salgschef', 'Produktion', 'Danmark', '+45 20 29 83 97', '+45 70 66 37 65', 'anne.jensen@peterlarsen.dk', 2, 'Demo Sælger', #03/19/2022#, 'DEMO', False
  UNION ALL SELECT 125, 'Louise Østergaard', 'Louise', 'Østergaard', 'Salgschef', NULL, 'Danmark', '+45 44 80 84 40', NULL, NULL, 5, 'Lars Bergström', #03/19/2022#, 'DEMO', False
  UNION ALL SELECT 126, 'Morten Mortensen', 'Morten', 'Mortensen', 'Direktør', NULL, 'Danmark', '+45 78 12 29 65', '+45 56 43 95 10', 'morten.mortensen@klitgaardtryk.dk', 3, 'Hans Hansen', #07/18/2024#, 'DEMO', False
  UNION ALL SELECT 126, 'Anders Nielsen', 'Anders', 'Nielsen', 'Salgschef', NULL, 'Danmark', '+45 21 11 49 48', '+45 92 07 43 62', 'anders.nielsen@klitgaardtryk.dk', 3, 'Hans Hansen', #07/18/2024#, 'DEMO', False
  UNION ALL SELECT 126, 'Anne Berg', 'Anne', 'Berg', 'Salgschef', NULL, 'Danmark', '+45 38 10 92 58', '+45 64 00 82 85', 'anne.berg@klitgaardtryk.dk', 3, 'Hans Hansen', #07/18/2024#, 'DEMO', False
  UNION ALL SELECT 127, 'Morten Hansen', 'Morten', 'Hansen', 'Økonomichef', 'IT', 'Danmark', '+45 94 87 20 64', '+45 33 33 32 37', 'morten.hansen@ravnrejser.dk', 6, 'Anke Vogel', #05/20/2021#, 'DEMO', True
  UNION ALL SELECT 127, 'Jens Hansen', 'Jens', 'Hansen', 'Indkøbschef', 'Produktion', 'Danmark', '+45 83 90 54 15', NULL, NULL, 6, 'Anke Vogel', #05/20/2021#, 'DEMO', False
  UNION ALL SELECT 127, 'Anders Jensen', 'Anders', 'Jensen', 'Indkøbschef', NULL, 'Danmark', '+45 83 82 58 65', '+45 44 59 47 59', 'anders.jensen@ravnrejser.dk', 6, 'Anke Vogel', #05/20/2021#, 'DEMO', False
  UNION ALL SELECT 128, 'Birgitte Østergaard', 'Birgitte', 'Østergaard', 'Lagerchef', 'Salg', 'Danmark', '+45 78 03 36 88', NULL, 'birgitte.oestergaard@vestkystvvs.dk', 5, 'Lars Bergström', #11/23/2022#, 'DEMO', False
  UNION ALL SELECT 129, 'Klaus Schmidt', 'Klaus', 'Schmidt', 'Einkaufsleiter', NULL, 'Tyskland', '+49 63 03 15 32', '+49 38 57 49 06', 'klaus.schmidt@vogelgmbh.de', 2, 'Demo Sælger', #07/01/2022#, 'DEMO', False
  UNION ALL SELECT 130, 'Anke Krüger', 'Anke', 'Krüger', 'Geschäftsführer', 'Ledelse', 'Tyskland', '+49 30 87 70 91', NULL, 'anke.krueger@egelyhandel.de', 6, 'Anke Vogel', #07/11/2022#, 'DEMO', False
  UNION ALL SELECT 131, 'Mette Christensen', 'Mette', 'Christensen', 'Salgschef', NULL, 'Danmark', '+45 55 85 80 35', '+45 26 77 43 79', 'mette.christensen@peterpedersen.dk', 3, 'Hans Hansen', #11/18/2022#, 'DEMO', False
  UNION ALL SELECT 132, 'Peter Nielsen', 'Peter', 'Nielsen', 'IT-chef', NULL, 'Danmark', '+45 84 91 48 81', NULL, NULL, 2, 'Demo Sælger', #04/21/2021#, 'DEMO', False
  UNION ALL SELECT 132, 'Rasmus Søndergaard', 'Rasmus', 'Søndergaard', 'Værkfører', 'Produktion', 'Danmark', '+45 91 75 38 17', '+45 44 56 64 35', NULL, 6, 'Anke Vogel', #04/21/2021#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 132, 'Mads Kjær', 'Mads', 'Kjær', 'IT-chef', 'Ledelse', 'Danmark', '+45 90 53 68 58', NULL, 'mads.kjaer@nielsentrading.dk', 2, 'Demo Sælger', #04/21/2021#, 'DEMO', False
  UNION ALL SELECT 133, 'Peter Andersen', 'Peter', 'Andersen', 'Værkfører', 'Ledelse', 'Danmark', '+45 69 66 15 27', '+45 84 74 56 58', 'peter.andersen@hansenaps.dk', 3, 'Hans Hansen', #10/22/2022#, 'DEMO', False
  UNION ALL SELECT 133, 'Mette Jørgensen', 'Mette', 'Jørgensen', 'Økonomichef', NULL, 'Danmark', '+45 72 79 62 18', '+45 71 23 74 22', NULL, 6, 'Anke Vogel', #10/22/2022#, 'DEMO', False
  UNION ALL SELECT 134, 'Ingrid Åkesson', 'Ingrid', 'Åkesson', 'VD', 'Salg', 'Sverige', '+46 34 73 42 72', '+46 93 47 01 93', 'ingrid.aakesson@evabergstroem.se', 2, 'Demo Sælger', #03/13/2021#, 'DEMO', False
  UNION ALL SELECT 134, 'Maria Johansson', 'Maria', 'Johansson', 'VD', 'Produktion', 'Sverige', '+46 66 76 31 60', '+46 48 98 80 84', 'maria.johansson@evabergstroem.se', 2, 'Demo Sælger', #03/13/2021#, 'DEMO', False
  UNION ALL SELECT 134, 'Lars Åkesson', 'Lars', 'Åkesson', 'Försäljningschef', 'Ledelse', 'Sverige', '+46 54 32 65 91', '+46 27 48 30 29', 'lars.aakesson@evabergstroem.se', 2, 'Demo Sælger', #03/13/2021#, 'DEMO', True
  UNION ALL SELECT 135, 'Niels Dahl', 'Niels', 'Dahl', 'Lagerchef', 'Salg', 'Danmark', '+45 62 13 61 51', '+45 37 67 76 05', NULL, 5, 'Lars Bergström', #03/01/2022#, 'DEMO', False
  UNION ALL SELECT 135, 'Camilla Lund', 'Camilla', 'Lund', 'IT-chef', NULL, 'Danmark', '+45 58 35 32 68', '+45 31 63 55 10', NULL, 5, 'Lars Bergström', #03/01/2022#, 'DEMO', False
  UNION ALL SELECT 135, 'Morten Søndergaard', 'Morten', 'Søndergaard', 'Indehaver', 'Salg', 'Danmark', '+45 24 71 28 60', NULL, NULL, 6, 'Anke Vogel', #03/01/2022#, 'DEMO', False
  UNION ALL SELECT 136, 'Morten Jensen', 'Morten', 'Jensen', 'Direktør', NULL, 'Danmark', '+45 52 90 99 86', '+45 95 73 52 85', 'morten.jensen@mortensenaps.dk', 3, 'Hans Hansen', #10/09/2024#, 'DEMO', False
  UNION ALL SELECT 136, 'Hanne Larsen', 'Hanne', 'Larsen', 'Lagerchef', 'Salg', 'Danmark', '+45 69 49 10 83', '+45 79 29 85 36', NULL, 3, 'Hans Hansen', #10/09/2024#, 'DEMO', False
  UNION ALL SELECT 136, 'Karen Hansen', 'Karen', 'Hansen', 'Indehaver', 'Økonomi', 'Danmark', '+45 29 31 08 27', NULL, 'karen.hansen@mortensenaps.dk', 3, 'Hans Hansen', #10/09/2024#, 'DEMO', False
  UNION ALL SELECT 137, 'Søren Larsen', 'Søren', 'Larsen', 'Værkfører', NULL, 'Danmark', '+45 32 49 16 62', NULL, 'soeren.larsen@lundco.dk', 2, 'Demo Sælger', #06/13/2023#, 'DEMO', False
  UNION ALL SELECT 137, 'Morten Rasmussen', 'Morten', 'Rasmussen', 'Sekretær', NULL, 'Danmark', '+45 62 04 54 21', NULL, 'morten.rasmussen@lundco.dk', 2, 'Demo Sælger', #06/13/2023#, 'DEMO', False
  UNION ALL SELECT 137, 'Niels Rasmussen', 'Niels', 'Rasmussen', 'IT-chef', NULL, 'Danmark', '+45 85 58 40 01', '+45 90 89 99 19', 'niels.rasmussen@lundco.dk', 2, 'Demo Sælger', #06/13/2023#, 'DEMO', False
  UNION ALL SELECT 137, 'Camilla Sørensen', 'Camilla', 'Sørensen', 'Salgschef', NULL, 'Danmark', '+45 91 19 96 53', NULL, NULL, 6, 'Anke Vogel', #06/13/2023#, 'DEMO', False
  UNION ALL SELECT 138, 'Ingrid Bergström', 'Ingrid', 'Bergström', 'VD', NULL, 'Sverige', '+46 75 69 63 60', NULL, 'ingrid.bergstroem@erikssonab.se', 2, 'Demo Sælger', #11/21/2021#, 'DEMO', True
  UNION ALL SELECT 139, 'Niels Sørensen', 'Niels', 'Sørensen', 'IT-chef', 'IT', 'Danmark', '+45 54 80 04 25', '+45 49 39 58 57', 'niels.soerensen@madsdahl.dk', 2, 'Demo Sælger', #05/11/2023#, 'DEMO', False
  UNION ALL SELECT 140, 'Louise Pedersen', 'Louise', 'Pedersen', 'Indehaver', NULL, 'Danmark', '+45 58 32 27 67', NULL, 'louise.pedersen@pedersenfoder.dk', 5, 'Lars Bergström', #12/21/2024#, 'DEMO', False
  UNION ALL SELECT 140, 'Birgitte Jensen', 'Birgitte', 'Jensen', 'Sekretær', NULL, 'Danmark', '+45 70 52 05 56', NULL, 'birgitte.jensen@pedersenfoder.dk', 5, 'Lars Bergström', #12/21/2024#, 'DEMO', False
  UNION ALL SELECT 140, 'Rasmus Kjær', 'Rasmus', 'Kjær', 'Salgschef', 'Lager', 'Danmark', '+45 64 30 30 02', '+45 92 59 44 45', 'rasmus.kjaer@pedersenfoder.dk', 5, 'Lars Bergström', #12/21/2024#, 'DEMO', False
  UNION ALL SELECT 140, 'Mads Dahl', 'Mads', 'Dahl', 'Værkfører', 'IT', 'Danmark', '+45 90 74 89 92', '+45 89 32 68 78', NULL, 5, 'Lars Bergström', #12/21/2024#, 'DEMO', False
  UNION ALL SELECT 141, 'Magnus Svensson', 'Magnus', 'Svensson', 'Inköpschef', NULL, 'Sverige', '+46 63 18 87 01', NULL, 'magnus.svensson@karlssonmaskin.se', 5, 'Lars Bergström', #05/12/2022#, 'DEMO', False
  UNION ALL SELECT 141, 'Erik Karlsson', 'Erik', 'Karlsson', 'VD', 'Indkøb', 'Sverige', '+46 69 05 20 81', '+46 80 83 83 29', NULL, 5, 'Lars Bergström', #05/12/2022#, 'DEMO', False
  UNION ALL SELECT 142, 'Karen Sørensen', 'Karen', 'Sørensen', 'Salgschef', NULL, 'Danmark', '+45 30 61 51 42', NULL, 'karen.soerensen@havblikvvs.dk', 2, 'Demo Sælger', #11/21/2023#, 'DEMO', False
  UNION ALL SELECT 142, 'Lise Pedersen', 'Lise', 'Pedersen', 'Direktør', 'Indkøb', 'Danmark', '+45 63 07 55 82', NULL, 'lise.pedersen@havblikvvs.dk', 2, 'Demo Sælger', #11/21/2023#, 'DEMO', False
  UNION ALL SELECT 143, 'Anne Hansen', 'Anne', 'Hansen', 'Indkøbschef', NULL, 'Danmark', '+45 79 35 82 90', NULL, 'anne.hansen@camillaoestergaard.dk', 3, 'Hans Hansen', #10/12/2023#, 'DEMO', False
  UNION ALL SELECT 143, 'Mette Sørensen', 'Mette', 'Sørensen', 'Sekretær', NULL, 'Danmark', '+45 36 63 81 71', '+45 96 03 28 30', NULL, 3, 'Hans Hansen', #10/12/2023#, 'DEMO', False
  UNION ALL SELECT 143, 'Hanne Rasmussen', 'Hanne', 'Rasmussen', 'Lagerchef', NULL, 'Danmark', '+45 75 31 04 00', NULL, NULL, 3, 'Hans Hansen', #10/12/2023#, 'DEMO', False
  UNION ALL SELECT 143, 'Søren Kjær', 'Søren', 'Kjær', 'Indehaver', 'Indkøb', 'Danmark', '+45 97 50 96 65', NULL, 'soeren.kjaer@camillaoestergaard.dk', 3, 'Hans Hansen', #10/12/2023#, 'DEMO', True
  UNION ALL SELECT 144, 'Louise Holm', 'Louise', 'Holm', 'Indehaver', NULL, 'Danmark', '+45 60 47 82 39', NULL, 'louise.holm@lyngetransport.dk', 3, 'Hans Hansen', #01/27/2023#, 'DEMO', False
  UNION ALL SELECT 144, 'Camilla Lund', 'Camilla', 'Lund', 'Værkfører', 'Produktion', 'Danmark', '+45 36 38 04 74', '+45 47 49 39 39', NULL, 3, 'Hans Hansen', #01/27/2023#, 'DEMO', False
  UNION ALL SELECT 144, 'Mads Mortensen', 'Mads', 'Mortensen', 'Sekretær', NULL, 'Danmark', '+45 22 86 05 42', NULL, 'mads.mortensen@lyngetransport.dk', 5, 'Lars Bergström', #01/27/2023#, 'DEMO', False
  UNION ALL SELECT 145, 'Anders Berg', 'Anders', 'Berg', 'Direktør', NULL, 'Danmark', '+45 38 51 18 23', '+45 29 46 68 35', NULL, 2, 'Demo Sælger', #04/22/2022#, 'DEMO', False
  UNION ALL SELECT 145, 'Niels Jørgensen', 'Niels', 'Jørgensen', 'Værkfører', 'Indkøb', 'Danmark', '+45 26 97 00 65', '+45 89 53 33 00', NULL, 2, 'Demo Sælger', #04/22/2022#, 'DEMO', False
  UNION ALL SELECT 145, 'Anders Kjær', 'Anders', 'Kjær', 'Indehaver', NULL, 'Danmark', '+45 73 26 83 33', NULL, 'anders.kjaer@stjernemoebler.dk', 2, 'Demo Sælger', #04/22/2022#, 'DEMO', False
  UNION ALL SELECT 146, 'Johan Åkesson', 'Johan', 'Åkesson', 'IT-chef', 'Salg', 'Sverige', '+46 91 52 31 06', '+46 94 58 85 95', 'johan.aakesson@oebergab.se', 3, 'Hans Hansen', #11/17/2021#, 'DEMO', False
  UNION ALL SELECT 147, 'Mette Nielsen', 'Mette', 'Nielsen', 'Indehaver', 'Indkøb', 'Danmark', '+45 60 78 18 56', '+45 28 76 01 52', NULL, 5, 'Lars Bergström', #07/11/2022#, 'DEMO', True
  UNION ALL SELECT 148, 'Birgitte Jørgensen', 'Birgitte', 'Jørgensen', 'Salgschef', 'Lager', 'Danmark', '+45 43 06 20 22', '+45 65 11 21 24', 'birgitte.joergensen@vikingtrading.dk', 6, 'Anke Vogel', #10/03/2024#, 'DEMO', False
  UNION ALL SELECT 148, 'Anders Larsen', 'Anders', 'Larsen', 'Indkøbschef', 'Lager', 'Danmark', '+45 53 18 54 82', '+45 63 36 31 71', 'anders.larsen@vikingtrading.dk', 2, 'Demo Sælger', #10/03/2024#, 'DEMO', True;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 148, 'Camilla Mortensen', 'Camilla', 'Mortensen', 'Sekretær', 'Produktion', 'Danmark', '+45 58 29 81 66', NULL, 'camilla.mortensen@vikingtrading.dk', 2, 'Demo Sælger', #10/03/2024#, 'DEMO', False
  UNION ALL SELECT 149, 'Mads Christensen', 'Mads', 'Christensen', 'Værkfører', 'IT', 'Danmark', '+45 32 07 48 40', NULL, 'mads.christensen@atlantmaskiner.dk', 2, 'Demo Sælger', #03/17/2022#, 'DEMO', False
  UNION ALL SELECT 149, 'Søren Sørensen', 'Søren', 'Sørensen', 'Indkøbschef', 'Indkøb', 'Danmark', '+45 77 92 23 56', '+45 30 39 38 85', 'soeren.soerensen@atlantmaskiner.dk', 2, 'Demo Sælger', #03/17/2022#, 'DEMO', False
  UNION ALL SELECT 149, 'Morten Kjær', 'Morten', 'Kjær', 'IT-chef', NULL, 'Danmark', '+45 86 97 46 08', '+45 75 60 03 40', NULL, 2, 'Demo Sælger', #03/17/2022#, 'DEMO', False
  UNION ALL SELECT 150, 'Mads Dahl', 'Mads', 'Dahl', 'Direktør', 'Lager', 'Danmark', '+45 31 24 00 70', '+45 64 28 59 14', 'mads.dahl@moellemoebler.dk', 2, 'Demo Sælger', #06/08/2022#, 'DEMO', False
  UNION ALL SELECT 151, 'Søren Jensen', 'Søren', 'Jensen', 'Direktør', NULL, 'Danmark', '+45 81 56 43 20', '+45 46 82 60 31', 'soeren.jensen@balticfoder.dk', 2, 'Demo Sælger', #04/11/2021#, 'DEMO', False
  UNION ALL SELECT 151, 'Morten Andersen', 'Morten', 'Andersen', 'Lagerchef', NULL, 'Danmark', '+45 42 71 77 98', '+45 66 41 36 93', 'morten.andersen@balticfoder.dk', 2, 'Demo Sælger', #04/11/2021#, 'DEMO', False
  UNION ALL SELECT 151, 'Rasmus Jensen', 'Rasmus', 'Jensen', 'Direktør', 'Indkøb', 'Danmark', '+45 77 21 35 18', '+45 97 25 51 26', NULL, 2, 'Demo Sælger', #04/11/2021#, 'DEMO', True
  UNION ALL SELECT 151, 'Camilla Jørgensen', 'Camilla', 'Jørgensen', 'Sekretær', 'Økonomi', 'Danmark', '+45 59 07 80 39', NULL, 'camilla.joergensen@balticfoder.dk', 2, 'Demo Sælger', #04/11/2021#, 'DEMO', False
  UNION ALL SELECT 152, 'Eva Lindqvist', 'Eva', 'Lindqvist', 'IT-chef', 'Produktion', 'Sverige', '+46 46 79 88 84', '+46 52 18 86 31', NULL, 3, 'Hans Hansen', #12/17/2024#, 'DEMO', False
  UNION ALL SELECT 152, 'Per Bergström', 'Per', 'Bergström', 'Inköpschef', 'Lager', 'Sverige', '+46 80 67 67 55', NULL, 'per.bergstroem@evaandersson.se', 6, 'Anke Vogel', #12/17/2024#, 'DEMO', True
  UNION ALL SELECT 152, 'Maria Svensson', 'Maria', 'Svensson', 'Inköpschef', 'Økonomi', 'Sverige', '+46 22 41 51 48', NULL, NULL, 6, 'Anke Vogel', #12/17/2024#, 'DEMO', False
  UNION ALL SELECT 153, 'Mette Holm', 'Mette', 'Holm', 'Økonomichef', NULL, 'Danmark', '+45 33 90 36 72', '+45 39 23 88 30', 'mette.holm@bergdata.dk', 5, 'Lars Bergström', #03/05/2021#, 'DEMO', False
  UNION ALL SELECT 153, 'Rasmus Holm', 'Rasmus', 'Holm', 'Salgschef', 'Lager', 'Danmark', '+45 61 72 22 72', '+45 44 34 87 44', 'rasmus.holm@bergdata.dk', 5, 'Lars Bergström', #03/05/2021#, 'DEMO', False
  UNION ALL SELECT 153, 'Louise Nielsen', 'Louise', 'Nielsen', 'Salgschef', 'Økonomi', 'Danmark', '+45 81 63 64 94', '+45 48 96 03 54', 'louise.nielsen@bergdata.dk', 5, 'Lars Bergström', #03/05/2021#, 'DEMO', False
  UNION ALL SELECT 154, 'Eva Nilsson', 'Eva', 'Nilsson', 'IT-chef', NULL, 'Sverige', '+46 69 08 45 95', '+46 32 41 65 82', 'eva.nilsson@nilssonsoener.se', 5, 'Lars Bergström', #04/28/2024#, 'DEMO', False
  UNION ALL SELECT 154, 'Per Andersson', 'Per', 'Andersson', 'Ekonomichef', 'Salg', 'Sverige', '+46 54 03 25 85', NULL, 'per.andersson@nilssonsoener.se', 5, 'Lars Bergström', #04/28/2024#, 'DEMO', False
  UNION ALL SELECT 154, 'Lars Åkesson', 'Lars', 'Åkesson', 'VD', 'Økonomi', 'Sverige', '+46 30 81 70 44', NULL, NULL, 5, 'Lars Bergström', #04/28/2024#, 'DEMO', False
  UNION ALL SELECT 155, 'Hanne Holm', 'Hanne', 'Holm', 'Sekretær', 'Indkøb', 'Danmark', '+45 65 83 57 67', '+45 29 08 58 62', 'hanne.holm@elmegaardhandel.dk', 2, 'Demo Sælger', #05/16/2024#, 'DEMO', False
  UNION ALL SELECT 156, 'Kari Larsen', 'Kari', 'Larsen', 'Økonomisjef', NULL, 'Norge', '+47 57 46 47 06', '+47 45 14 21 91', NULL, 3, 'Hans Hansen', #09/20/2022#, 'DEMO', False
  UNION ALL SELECT 156, 'Silje Larsen', 'Silje', 'Larsen', 'Økonomisjef', NULL, 'Norge', '+47 26 40 48 45', '+47 35 66 40 67', 'silje.larsen@solbergas.no', 3, 'Hans Hansen', #09/20/2022#, 'DEMO', False
  UNION ALL SELECT 156, 'Silje Bakke', 'Silje', 'Bakke', 'Innkjøpssjef', NULL, 'Norge', '+47 73 23 10 87', '+47 35 95 60 55', 'silje.bakke@solbergas.no', 3, 'Hans Hansen', #09/20/2022#, 'DEMO', False
  UNION ALL SELECT 156, 'Ingrid Bakke', 'Ingrid', 'Bakke', 'Daglig leder', 'Produktion', 'Norge', '+47 86 47 56 14', NULL, 'ingrid.bakke@solbergas.no', 3, 'Hans Hansen', #09/20/2022#, 'DEMO', False
  UNION ALL SELECT 157, 'Anders Lund', 'Anders', 'Lund', 'Værkfører', 'IT', 'Danmark', '+45 31 54 23 08', '+45 40 86 19 15', NULL, 2, 'Demo Sælger', #06/09/2021#, 'DEMO', False
  UNION ALL SELECT 157, 'Anders Hansen', 'Anders', 'Hansen', 'Indehaver', NULL, 'Danmark', '+45 70 91 70 35', '+45 80 11 39 16', 'anders.hansen@ravntrading.dk', 2, 'Demo Sælger', #06/09/2021#, 'DEMO', False
  UNION ALL SELECT 157, 'Anders Jørgensen', 'Anders', 'Jørgensen', 'Direktør', NULL, 'Danmark', '+45 39 84 67 85', NULL, 'anders.joergensen@ravntrading.dk', 5, 'Lars Bergström', #06/09/2021#, 'DEMO', False
  UNION ALL SELECT 158, 'Birgitte Andersen', 'Birgitte', 'Andersen', 'Lagerchef', 'Salg', 'Danmark', '+45 45 95 40 99', NULL, 'birgitte.andersen@annehansen.dk', 5, 'Lars Bergström', #12/15/2022#, 'DEMO', False
  UNION ALL SELECT 158, 'Peter Jørgensen', 'Peter', 'Jørgensen', 'Direktør', 'IT', 'Danmark', '+45 29 26 99 64', '+45 42 06 09 68', 'peter.joergensen@annehansen.dk', 5, 'Lars Bergström', #12/15/2022#, 'DEMO', False
  UNION ALL SELECT 159, 'Birgitte Larsen', 'Birgitte', 'Larsen', 'Lagerchef', 'Økonomi', 'Danmark', '+45 45 44 72 76', '+45 39 20 84 22', 'birgitte.larsen@egelytryk.dk', 3, 'Hans Hansen', #01/21/2022#, 'DEMO', False
  UNION ALL SELECT 159, 'Mette Andersen', 'Mette', 'Andersen', 'Lagerchef', 'Produktion', 'Danmark', '+45 44 81 22 76', '+45 48 86 02 42', 'mette.andersen@egelytryk.dk', 3, 'Hans Hansen', #01/21/2022#, 'DEMO', False
  UNION ALL SELECT 160, 'Anders Andersen', 'Anders', 'Andersen', 'IT-chef', 'IT', 'Danmark', '+45 58 32 37 72', NULL, 'anders.andersen@falktryk.dk', 6, 'Anke Vogel', #01/23/2024#, 'DEMO', False
  UNION ALL SELECT 160, 'Peter Søndergaard', 'Peter', 'Søndergaard', 'Værkfører', 'Lager', 'Danmark', '+45 22 38 49 06', '+45 66 05 41 14', NULL, 6, 'Anke Vogel', #01/23/2024#, 'DEMO', False
  UNION ALL SELECT 161, 'Klaus Fischer', 'Klaus', 'Fischer', 'Vertriebsleiter', NULL, 'Tyskland', '+49 56 43 34 05', '+49 62 03 08 59', 'klaus.fischer@juergenschneider.de', 5, 'Lars Bergström', #12/01/2021#, 'DEMO', False
  UNION ALL SELECT 161, 'Sabine Schröder', 'Sabine', 'Schröder', 'Leiter IT', 'IT', 'Tyskland', '+49 85 29 15 03', NULL, 'sabine.schroeder@juergenschneider.de', 5, 'Lars Bergström', #12/01/2021#, 'DEMO', False
  UNION ALL SELECT 162, 'Karen Mortensen', 'Karen', 'Mortensen', 'Direktør', 'Økonomi', 'Danmark', '+45 40 22 74 37', NULL, 'karen.mortensen@fjordelektro.dk', 6, 'Anke Vogel', #01/07/2021#, 'DEMO', False
  UNION ALL SELECT 162, 'Camilla Nielsen', 'Camilla', 'Nielsen', 'Økonomichef', 'Indkøb', 'Danmark', '+45 77 24 65 82', '+45 64 38 09 44', NULL, 6, 'Anke Vogel', #01/07/2021#, 'DEMO', False
  UNION ALL SELECT 163, 'Monika Fischer', 'Monika', 'Fischer', 'Leiter IT', 'Indkøb', 'Tyskland', '+49 67 98 20 28', NULL, 'monika.fischer@boelgendruck.de', 6, 'Anke Vogel', #01/21/2023#, 'DEMO', False
  UNION ALL SELECT 163, 'Petra Müller', 'Petra', 'Müller', 'Prokurist', 'IT', 'Tyskland', '+49 31 76 97 49', NULL, 'petra.mueller@boelgendruck.de', 6, 'Anke Vogel', #01/21/2023#, 'DEMO', False
  UNION ALL SELECT 163, 'Thomas Becker', 'Thomas', 'Becker', 'Vertriebsleiter', 'Lager', 'Tyskland', '+49 80 70 60 28', NULL, 'thomas.becker@boelgendruck.de', 6, 'Anke Vogel', #01/21/2023#, 'DEMO', False
  UNION ALL SELECT 164, 'Mette Christensen', 'Mette', 'Christensen', 'IT-chef', 'IT', 'Danmark', '+45 55 92 63 12', '+45 28 62 65 51', 'mette.christensen@holm.dk', 6, 'Anke Vogel', #04/05/2021#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 164, 'Niels Østergaard', 'Niels', 'Østergaard', 'Værkfører', 'Produktion', 'Danmark', '+45 71 89 35 24', '+45 70 52 39 85', 'niels.oestergaard@holm.dk', 2, 'Demo Sælger', #04/05/2021#, 'DEMO', False
  UNION ALL SELECT 165, 'Mette Jensen', 'Mette', 'Jensen', 'Indkøbschef', NULL, 'Danmark', '+45 90 86 36 43', NULL, NULL, 6, 'Anke Vogel', #11/12/2023#, 'DEMO', False
  UNION ALL SELECT 165, 'Mads Lund', 'Mads', 'Lund', 'Indehaver', 'Salg', 'Danmark', '+45 76 58 68 81', NULL, NULL, 6, 'Anke Vogel', #11/12/2023#, 'DEMO', True
  UNION ALL SELECT 165, 'Anders Hansen', 'Anders', 'Hansen', 'Indkøbschef', 'Produktion', 'Danmark', '+45 93 37 68 90', NULL, 'anders.hansen@joergensenaps.dk', 6, 'Anke Vogel', #11/12/2023#, 'DEMO', False
  UNION ALL SELECT 166, 'Magnus Öberg', 'Magnus', 'Öberg', 'Inköpschef', 'Økonomi', 'Sverige', '+46 35 42 59 69', NULL, 'magnus.oeberg@johansvensson.se', 3, 'Hans Hansen', #11/28/2024#, 'DEMO', False
  UNION ALL SELECT 166, 'Anna Öberg', 'Anna', 'Öberg', 'Ekonomichef', 'Økonomi', 'Sverige', '+46 60 34 86 17', NULL, NULL, 3, 'Hans Hansen', #11/28/2024#, 'DEMO', False
  UNION ALL SELECT 167, 'Karin Åkesson', 'Karin', 'Åkesson', 'VD', 'IT', 'Sverige', '+46 37 85 97 72', '+46 50 06 81 11', 'karin.aakesson@bakkelymaskin.se', 5, 'Lars Bergström', #12/16/2022#, 'DEMO', False
  UNION ALL SELECT 167, 'Eva Åkesson', 'Eva', 'Åkesson', 'Inköpschef', 'Ledelse', 'Sverige', '+46 68 11 94 54', NULL, 'eva.aakesson@bakkelymaskin.se', 6, 'Anke Vogel', #12/16/2022#, 'DEMO', False
  UNION ALL SELECT 167, 'Anna Karlsson', 'Anna', 'Karlsson', 'IT-chef', NULL, 'Sverige', '+46 66 96 53 39', NULL, 'anna.karlsson@bakkelymaskin.se', 5, 'Lars Bergström', #12/16/2022#, 'DEMO', False
  UNION ALL SELECT 167, 'Erik Bergström', 'Erik', 'Bergström', 'Ekonomichef', 'IT', 'Sverige', '+46 49 73 37 21', NULL, NULL, 2, 'Demo Sælger', #12/16/2022#, 'DEMO', False
  UNION ALL SELECT 168, 'Anna Andersson', 'Anna', 'Andersson', 'VD', 'Ledelse', 'Sverige', '+46 62 67 39 88', NULL, 'anna.andersson@stjernemaskin.se', 2, 'Demo Sælger', #05/13/2023#, 'DEMO', False
  UNION ALL SELECT 169, 'Morten Jensen', 'Morten', 'Jensen', 'Indkøbschef', NULL, 'Danmark', '+45 61 08 33 13', '+45 90 61 88 71', NULL, 3, 'Hans Hansen', #02/05/2023#, 'DEMO', False
  UNION ALL SELECT 169, 'Jens Søndergaard', 'Jens', 'Søndergaard', 'Indehaver', NULL, 'Danmark', '+45 91 56 90 26', NULL, 'jens.soendergaard@skovlyrejser.dk', 3, 'Hans Hansen', #02/05/2023#, 'DEMO', False
  UNION ALL SELECT 169, 'Birgitte Jensen', 'Birgitte', 'Jensen', 'Direktør', 'Økonomi', 'Danmark', '+45 67 54 55 98', NULL, 'birgitte.jensen@skovlyrejser.dk', 3, 'Hans Hansen', #02/05/2023#, 'DEMO', False
  UNION ALL SELECT 170, 'Thomas Krüger', 'Thomas', 'Krüger', 'Prokurist', 'Indkøb', 'Tyskland', '+49 83 53 99 01', NULL, 'thomas.krueger@solvangmaschinenbau.de', 3, 'Hans Hansen', #01/01/2021#, 'DEMO', False
  UNION ALL SELECT 170, 'Stefan Vogel', 'Stefan', 'Vogel', 'Geschäftsführer', NULL, 'Tyskland', '+49 94 35 72 38', '+49 62 05 98 91', 'stefan.vogel@solvangmaschinenbau.de', 6, 'Anke Vogel', #01/01/2021#, 'DEMO', False
  UNION ALL SELECT 170, 'Uwe Schmidt', 'Uwe', 'Schmidt', 'Vertriebsleiter', NULL, 'Tyskland', '+49 93 37 60 10', NULL, 'uwe.schmidt@solvangmaschinenbau.de', 3, 'Hans Hansen', #01/01/2021#, 'DEMO', False
  UNION ALL SELECT 171, 'Anders Andersen', 'Anders', 'Andersen', 'IT-chef', NULL, 'Danmark', '+45 66 47 59 92', '+45 62 17 33 86', 'anders.andersen@oestergaardvvs.dk', 6, 'Anke Vogel', #04/20/2022#, 'DEMO', False
  UNION ALL SELECT 171, 'Rasmus Lund', 'Rasmus', 'Lund', 'Sekretær', 'Lager', 'Danmark', '+45 38 17 75 24', '+45 58 98 19 42', NULL, 6, 'Anke Vogel', #04/20/2022#, 'DEMO', False
  UNION ALL SELECT 172, 'Karen Berg', 'Karen', 'Berg', 'IT-chef', NULL, 'Danmark', '+45 86 70 68 05', '+45 53 40 16 40', 'karen.berg@jensenco.dk', 3, 'Hans Hansen', #09/01/2023#, 'DEMO', False
  UNION ALL SELECT 172, 'Anne Andersen', 'Anne', 'Andersen', 'Økonomichef', NULL, 'Danmark', '+45 67 85 89 49', '+45 31 85 33 95', 'anne.andersen@jensenco.dk', 3, 'Hans Hansen', #09/01/2023#, 'DEMO', False
  UNION ALL SELECT 172, 'Mette Holm', 'Mette', 'Holm', 'Indehaver', NULL, 'Danmark', '+45 21 30 25 18', '+45 70 77 64 60', 'mette.holm@jensenco.dk', 3, 'Hans Hansen', #09/01/2023#, 'DEMO', True
  UNION ALL SELECT 173, 'Søren Kjær', 'Søren', 'Kjær', 'Lagerchef', NULL, 'Danmark', '+45 67 19 82 30', '+45 36 26 62 76', 'soeren.kjaer@granlymaskiner.dk', 2, 'Demo Sælger', #09/02/2023#, 'DEMO', False
  UNION ALL SELECT 174, 'Louise Søndergaard', 'Louise', 'Søndergaard', 'Indehaver', 'IT', 'Danmark', '+45 54 32 17 83', NULL, 'louise.soendergaard@soerenpedersen.dk', 5, 'Lars Bergström', #08/02/2022#, 'DEMO', False
  UNION ALL SELECT 174, 'Anders Sørensen', 'Anders', 'Sørensen', 'Sekretær', NULL, 'Danmark', '+45 69 67 30 50', '+45 80 56 29 53', 'anders.soerensen@soerenpedersen.dk', 5, 'Lars Bergström', #08/02/2022#, 'DEMO', False
  UNION ALL SELECT 174, 'Peter Andersen', 'Peter', 'Andersen', 'Økonomichef', NULL, 'Danmark', '+45 94 07 67 65', NULL, NULL, 5, 'Lars Bergström', #08/02/2022#, 'DEMO', False
  UNION ALL SELECT 175, 'Kari Hansen', 'Kari', 'Hansen', 'Salgssjef', NULL, 'Norge', '+47 32 46 00 35', NULL, 'kari.hansen@lyngemaskin.no', 3, 'Hans Hansen', #12/20/2023#, 'DEMO', False
  UNION ALL SELECT 175, 'Bjørn Haugen', 'Bjørn', 'Haugen', 'Daglig leder', NULL, 'Norge', '+47 40 09 94 85', '+47 54 61 00 21', 'bjoern.haugen@lyngemaskin.no', 3, 'Hans Hansen', #12/20/2023#, 'DEMO', False
  UNION ALL SELECT 175, 'Ola Johansen', 'Ola', 'Johansen', 'Daglig leder', 'Økonomi', 'Norge', '+47 50 68 13 08', '+47 43 21 52 03', NULL, 2, 'Demo Sælger', #12/20/2023#, 'DEMO', False
  UNION ALL SELECT 175, 'Kari Haugen', 'Kari', 'Haugen', 'Daglig leder', 'Indkøb', 'Norge', '+47 34 36 20 78', '+47 40 10 68 91', 'kari.haugen@lyngemaskin.no', 5, 'Lars Bergström', #12/20/2023#, 'DEMO', False
  UNION ALL SELECT 176, 'Karin Nilsson', 'Karin', 'Nilsson', 'Inköpschef', 'Ledelse', 'Sverige', '+46 45 36 63 53', NULL, 'karin.nilsson@svenssonkonsult.se', 2, 'Demo Sælger', #05/17/2022#, 'DEMO', True
  UNION ALL SELECT 177, 'Eva Karlsson', 'Eva', 'Karlsson', 'Försäljningschef', 'Salg', 'Sverige', '+46 57 26 31 86', NULL, 'eva.karlsson@stjernetrae.se', 6, 'Anke Vogel', #09/04/2021#, 'DEMO', False
  UNION ALL SELECT 177, 'Magnus Eriksson', 'Magnus', 'Eriksson', 'Inköpschef', 'Ledelse', 'Sverige', '+46 32 26 24 50', NULL, 'magnus.eriksson@stjernetrae.se', 6, 'Anke Vogel', #09/04/2021#, 'DEMO', False
  UNION ALL SELECT 177, 'Erik Lindqvist', 'Erik', 'Lindqvist', 'Inköpschef', NULL, 'Sverige', '+46 63 97 97 58', NULL, 'erik.lindqvist@stjernetrae.se', 6, 'Anke Vogel', #09/04/2021#, 'DEMO', False
  UNION ALL SELECT 178, 'Anne Pedersen', 'Anne', 'Pedersen', 'Indehaver', 'IT', 'Danmark', '+45 70 72 75 08', '+45 69 93 10 50', 'anne.pedersen@hansen.dk', 3, 'Hans Hansen', #07/01/2024#, 'DEMO', False
  UNION ALL SELECT 178, 'Lise Kjær', 'Lise', 'Kjær', 'Indehaver', 'Økonomi', 'Danmark', '+45 34 00 72 87', NULL, NULL, 3, 'Hans Hansen', #07/01/2024#, 'DEMO', False
  UNION ALL SELECT 178, 'Louise Holm', 'Louise', 'Holm', 'Indehaver', NULL, 'Danmark', '+45 89 94 41 52', '+45 50 28 68 42', 'louise.holm@hansen.dk', 3, 'Hans Hansen', #07/01/2024#, 'DEMO', False
  UNION ALL SELECT 178, 'Rasmus Østergaard', 'Rasmus', 'Østergaard', 'Salgschef', 'Produktion', 'Danmark', '+45 47 59 00 96', NULL, 'rasmus.oestergaard@hansen.dk', 3, 'Hans Hansen', #07/01/2024#, 'DEMO', False
  UNION ALL SELECT 179, 'Johan Svensson', 'Johan', 'Svensson', 'IT-chef', NULL, 'Sverige', '+46 73 72 19 16', '+46 75 94 96 22', 'johan.svensson@svenssonhb.se', 5, 'Lars Bergström', #03/09/2021#, 'DEMO', False
  UNION ALL SELECT 179, 'Eva Åkesson', 'Eva', 'Åkesson', 'IT-chef', NULL, 'Sverige', '+46 91 60 91 99', NULL, 'eva.aakesson@svenssonhb.se', 6, 'Anke Vogel', #03/09/2021#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 179, 'Anna Lindqvist', 'Anna', 'Lindqvist', 'Inköpschef', 'Lager', 'Sverige', '+46 41 16 16 98', '+46 20 45 17 41', 'anna.lindqvist@svenssonhb.se', 5, 'Lars Bergström', #03/09/2021#, 'DEMO', False
  UNION ALL SELECT 180, 'Anna Eriksson', 'Anna', 'Eriksson', 'VD', NULL, 'Sverige', '+46 29 17 51 63', '+46 76 63 97 12', 'anna.eriksson@boelgenkonsult.se', 5, 'Lars Bergström', #05/07/2022#, 'DEMO', False
  UNION ALL SELECT 180, 'Magnus Svensson', 'Magnus', 'Svensson', 'Ekonomichef', NULL, 'Sverige', '+46 90 18 95 05', '+46 89 74 26 58', 'magnus.svensson@boelgenkonsult.se', 5, 'Lars Bergström', #05/07/2022#, 'DEMO', False
  UNION ALL SELECT 180, 'Karin Svensson', 'Karin', 'Svensson', 'Försäljningschef', 'Ledelse', 'Sverige', '+46 27 48 50 26', NULL, NULL, 5, 'Lars Bergström', #05/07/2022#, 'DEMO', False
  UNION ALL SELECT 180, 'Ingrid Nilsson', 'Ingrid', 'Nilsson', 'Ekonomichef', NULL, 'Sverige', '+46 50 31 28 68', '+46 59 30 16 69', 'ingrid.nilsson@boelgenkonsult.se', 2, 'Demo Sælger', #05/07/2022#, 'DEMO', False
  UNION ALL SELECT 181, 'Anke Becker', 'Anke', 'Becker', 'Einkaufsleiter', 'Økonomi', 'Tyskland', '+49 64 17 68 77', NULL, 'anke.becker@muellerag.de', 5, 'Lars Bergström', #10/15/2023#, 'DEMO', False
  UNION ALL SELECT 182, 'Thomas Schröder', 'Thomas', 'Schröder', 'Einkaufsleiter', 'Ledelse', 'Tyskland', '+49 54 90 33 68', NULL, 'thomas.schroeder@hoffmannkg.de', 2, 'Demo Sælger', #01/28/2022#, 'DEMO', True
  UNION ALL SELECT 183, 'Camilla Hansen', 'Camilla', 'Hansen', 'Indkøbschef', NULL, 'Danmark', '+45 74 67 53 83', '+45 30 78 16 30', NULL, 2, 'Demo Sælger', #12/13/2022#, 'DEMO', False
  UNION ALL SELECT 183, 'Karen Jensen', 'Karen', 'Jensen', 'IT-chef', NULL, 'Danmark', '+45 73 35 95 80', '+45 78 93 23 56', 'karen.jensen@atlantdata.dk', 2, 'Demo Sælger', #12/13/2022#, 'DEMO', False
  UNION ALL SELECT 184, 'Stefan Schneider', 'Stefan', 'Schneider', 'Prokurist', 'Indkøb', 'Tyskland', '+49 90 49 49 56', NULL, 'stefan.schneider@havblikmoebel.de', 6, 'Anke Vogel', #05/10/2024#, 'DEMO', False
  UNION ALL SELECT 184, 'Sabine Schneider', 'Sabine', 'Schneider', 'Geschäftsführer', 'Økonomi', 'Tyskland', '+49 63 24 48 24', '+49 67 57 41 39', 'sabine.schneider@havblikmoebel.de', 6, 'Anke Vogel', #05/10/2024#, 'DEMO', False
  UNION ALL SELECT 184, 'Monika Krüger', 'Monika', 'Krüger', 'Geschäftsführer', 'Salg', 'Tyskland', '+49 26 42 65 06', '+49 86 78 47 29', NULL, 6, 'Anke Vogel', #05/10/2024#, 'DEMO', False
  UNION ALL SELECT 185, 'Lise Larsen', 'Lise', 'Larsen', 'Økonomichef', NULL, 'Danmark', '+45 42 24 63 66', '+45 52 00 15 48', 'lise.larsen@camillakjaer.dk', 5, 'Lars Bergström', #12/08/2022#, 'DEMO', False
  UNION ALL SELECT 186, 'Maria Svensson', 'Maria', 'Svensson', 'VD', NULL, 'Sverige', '+46 38 56 10 22', '+46 86 19 89 00', NULL, 2, 'Demo Sælger', #09/08/2023#, 'DEMO', False
  UNION ALL SELECT 186, 'Karin Bergström', 'Karin', 'Bergström', 'Försäljningschef', 'Salg', 'Sverige', '+46 24 59 46 43', '+46 69 32 38 63', 'karin.bergstroem@svenssonbygg.se', 2, 'Demo Sælger', #09/08/2023#, 'DEMO', False
  UNION ALL SELECT 186, 'Erik Åkesson', 'Erik', 'Åkesson', 'Försäljningschef', 'Indkøb', 'Sverige', '+46 92 73 65 35', '+46 58 98 09 22', 'erik.aakesson@svenssonbygg.se', 2, 'Demo Sælger', #09/08/2023#, 'DEMO', False
  UNION ALL SELECT 186, 'Erik Åkesson', 'Erik', 'Åkesson', 'Ekonomichef', 'Ledelse', 'Sverige', '+46 40 87 44 36', NULL, 'erik.aakesson@svenssonbygg.se', 2, 'Demo Sælger', #09/08/2023#, 'DEMO', False
  UNION ALL SELECT 187, 'Kari Larsen', 'Kari', 'Larsen', 'Daglig leder', NULL, 'Norge', '+47 49 18 09 68', '+47 43 83 60 62', 'kari.larsen@bakkeasa.no', 3, 'Hans Hansen', #05/19/2023#, 'DEMO', False
  UNION ALL SELECT 187, 'Knut Bakke', 'Knut', 'Bakke', 'Daglig leder', 'Økonomi', 'Norge', '+47 75 47 72 07', '+47 68 41 87 02', NULL, 3, 'Hans Hansen', #05/19/2023#, 'DEMO', False
  UNION ALL SELECT 187, 'Ola Haugen', 'Ola', 'Haugen', 'Innkjøpssjef', 'Salg', 'Norge', '+47 79 63 88 21', NULL, NULL, 3, 'Hans Hansen', #05/19/2023#, 'DEMO', True
  UNION ALL SELECT 187, 'Bjørn Larsen', 'Bjørn', 'Larsen', 'Innkjøpssjef', 'Produktion', 'Norge', '+47 49 89 68 77', '+47 44 17 92 62', 'bjoern.larsen@bakkeasa.no', 3, 'Hans Hansen', #05/19/2023#, 'DEMO', False
  UNION ALL SELECT 188, 'Peter Holm', 'Peter', 'Holm', 'Direktør', NULL, 'Danmark', '+45 78 92 98 92', NULL, NULL, 5, 'Lars Bergström', #12/05/2022#, 'DEMO', False
  UNION ALL SELECT 188, 'Lise Jørgensen', 'Lise', 'Jørgensen', 'Værkfører', NULL, 'Danmark', '+45 46 20 67 14', '+45 47 44 33 05', NULL, 5, 'Lars Bergström', #12/05/2022#, 'DEMO', False
  UNION ALL SELECT 188, 'Lise Christensen', 'Lise', 'Christensen', 'Økonomichef', 'Produktion', 'Danmark', '+45 49 78 32 39', NULL, NULL, 5, 'Lars Bergström', #12/05/2022#, 'DEMO', False
  UNION ALL SELECT 188, 'Anne Mortensen', 'Anne', 'Mortensen', 'Økonomichef', 'Salg', 'Danmark', '+45 28 90 31 41', '+45 44 91 59 79', 'anne.mortensen@skovlymaskiner.dk', 5, 'Lars Bergström', #12/05/2022#, 'DEMO', False
  UNION ALL SELECT 189, 'Morten Rasmussen', 'Morten', 'Rasmussen', 'Direktør', NULL, 'Danmark', '+45 96 32 00 52', '+45 29 92 34 60', 'morten.rasmussen@soerensensoen.dk', 3, 'Hans Hansen', #11/26/2021#, 'DEMO', False
  UNION ALL SELECT 189, 'Jens Sørensen', 'Jens', 'Sørensen', 'Sekretær', 'IT', 'Danmark', '+45 59 12 30 48', NULL, 'jens.soerensen@soerensensoen.dk', 3, 'Hans Hansen', #11/26/2021#, 'DEMO', False
  UNION ALL SELECT 190, 'Louise Nielsen', 'Louise', 'Nielsen', 'Økonomichef', 'IT', 'Danmark', '+45 46 29 63 13', '+45 93 46 26 74', 'louise.nielsen@mortennielsen.dk', 5, 'Lars Bergström', #12/26/2022#, 'DEMO', False
  UNION ALL SELECT 191, 'Maria Johansson', 'Maria', 'Johansson', 'IT-chef', 'IT', 'Sverige', '+46 91 28 74 30', '+46 43 52 76 54', 'maria.johansson@granlytransport.se', 3, 'Hans Hansen', #05/13/2022#, 'DEMO', False
  UNION ALL SELECT 191, 'Per Lindqvist', 'Per', 'Lindqvist', 'Försäljningschef', 'Produktion', 'Sverige', '+46 68 89 40 00', NULL, 'per.lindqvist@granlytransport.se', 3, 'Hans Hansen', #05/13/2022#, 'DEMO', False
  UNION ALL SELECT 192, 'Thomas Schneider', 'Thomas', 'Schneider', 'Vertriebsleiter', 'Lager', 'Tyskland', '+49 74 48 97 20', NULL, 'thomas.schneider@vikingstahlbau.de', 6, 'Anke Vogel', #08/19/2022#, 'DEMO', False
  UNION ALL SELECT 192, 'Katrin Fischer', 'Katrin', 'Fischer', 'Prokurist', 'Salg', 'Tyskland', '+49 31 67 25 07', NULL, NULL, 6, 'Anke Vogel', #08/19/2022#, 'DEMO', False
  UNION ALL SELECT 192, 'Stefan Schröder', 'Stefan', 'Schröder', 'Leiter IT', 'Produktion', 'Tyskland', '+49 95 75 01 67', NULL, 'stefan.schroeder@vikingstahlbau.de', 6, 'Anke Vogel', #08/19/2022#, 'DEMO', False
  UNION ALL SELECT 192, 'Uwe Becker', 'Uwe', 'Becker', 'Vertriebsleiter', 'Lager', 'Tyskland', '+49 66 72 36 32', NULL, 'uwe.becker@vikingstahlbau.de', 6, 'Anke Vogel', #08/19/2022#, 'DEMO', False
  UNION ALL SELECT 193, 'Anna Nilsson', 'Anna', 'Nilsson', 'Försäljningschef', 'Lager', 'Sverige', '+46 93 58 99 10', NULL, 'anna.nilsson@klitgaarddata.se', 3, 'Hans Hansen', #09/21/2022#, 'DEMO', False
  UNION ALL SELECT 193, 'Ingrid Karlsson', 'Ingrid', 'Karlsson', 'Inköpschef', NULL, 'Sverige', '+46 37 55 74 34', NULL, 'ingrid.karlsson@klitgaarddata.se', 3, 'Hans Hansen', #09/21/2022#, 'DEMO', True
  UNION ALL SELECT 193, 'Magnus Lindqvist', 'Magnus', 'Lindqvist', 'Ekonomichef', NULL, 'Sverige', '+46 55 74 47 73', NULL, 'magnus.lindqvist@klitgaarddata.se', 3, 'Hans Hansen', #09/21/2022#, 'DEMO', False
  UNION ALL SELECT 193, 'Ingrid Åkesson', 'Ingrid', 'Åkesson', 'Inköpschef', 'Salg', 'Sverige', '+46 34 49 05 30', NULL, 'ingrid.aakesson@klitgaarddata.se', 3, 'Hans Hansen', #09/21/2022#, 'DEMO', False
  UNION ALL SELECT 194, 'Karin Lindqvist', 'Karin', 'Lindqvist', 'IT-chef', 'IT', 'Sverige', '+46 75 98 76 12', NULL, NULL, 5, 'Lars Bergström', #02/14/2022#, 'DEMO', True
  UNION ALL SELECT 194, 'Ingrid Svensson', 'Ingrid', 'Svensson', 'Inköpschef', 'Salg', 'Sverige', '+46 87 31 22 28', '+46 57 89 51 31', 'ingrid.svensson@vestkysttrae.se', 5, 'Lars Bergström', #02/14/2022#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 194, 'Maria Åkesson', 'Maria', 'Åkesson', 'Ekonomichef', 'Produktion', 'Sverige', '+46 23 91 08 32', NULL, 'maria.aakesson@vestkysttrae.se', 5, 'Lars Bergström', #02/14/2022#, 'DEMO', False
  UNION ALL SELECT 194, 'Johan Karlsson', 'Johan', 'Karlsson', 'Inköpschef', 'Salg', 'Sverige', '+46 68 83 80 01', NULL, 'johan.karlsson@vestkysttrae.se', 5, 'Lars Bergström', #02/14/2022#, 'DEMO', False
  UNION ALL SELECT 195, 'Ingrid Solberg', 'Ingrid', 'Solberg', 'Daglig leder', NULL, 'Norge', '+47 63 13 59 46', '+47 78 14 48 01', 'ingrid.solberg@knutolsen.no', 3, 'Hans Hansen', #10/19/2022#, 'DEMO', False
  UNION ALL SELECT 195, 'Ola Larsen', 'Ola', 'Larsen', 'Økonomisjef', NULL, 'Norge', '+47 89 54 96 86', '+47 22 49 45 91', 'ola.larsen@knutolsen.no', 3, 'Hans Hansen', #10/19/2022#, 'DEMO', False
  UNION ALL SELECT 196, 'Karin Andersson', 'Karin', 'Andersson', 'IT-chef', NULL, 'Sverige', '+46 30 14 80 15', NULL, 'karin.andersson@nilssontransport.se', 6, 'Anke Vogel', #08/03/2023#, 'DEMO', False
  UNION ALL SELECT 196, 'Magnus Öberg', 'Magnus', 'Öberg', 'IT-chef', 'Produktion', 'Sverige', '+46 71 54 94 77', '+46 77 97 90 54', 'magnus.oeberg@nilssontransport.se', 6, 'Anke Vogel', #08/03/2023#, 'DEMO', False
  UNION ALL SELECT 196, 'Anna Nilsson', 'Anna', 'Nilsson', 'IT-chef', NULL, 'Sverige', '+46 72 40 81 96', '+46 69 33 97 03', 'anna.nilsson@nilssontransport.se', 6, 'Anke Vogel', #08/03/2023#, 'DEMO', False
  UNION ALL SELECT 196, 'Per Andersson', 'Per', 'Andersson', 'IT-chef', NULL, 'Sverige', '+46 25 80 34 95', '+46 28 41 11 21', 'per.andersson@nilssontransport.se', 6, 'Anke Vogel', #08/03/2023#, 'DEMO', False
  UNION ALL SELECT 197, 'Eva Nilsson', 'Eva', 'Nilsson', 'Inköpschef', 'Produktion', 'Sverige', '+46 94 89 76 45', NULL, 'eva.nilsson@anderssontrae.se', 6, 'Anke Vogel', #11/25/2022#, 'DEMO', False
  UNION ALL SELECT 197, 'Magnus Johansson', 'Magnus', 'Johansson', 'Försäljningschef', NULL, 'Sverige', '+46 98 29 92 60', NULL, NULL, 6, 'Anke Vogel', #11/25/2022#, 'DEMO', False
  UNION ALL SELECT 198, 'Hanne Hansen', 'Hanne', 'Hansen', 'Indehaver', NULL, 'Danmark', '+45 59 32 92 95', NULL, 'hanne.hansen@rasmusoestergaard.dk', 5, 'Lars Bergström', #03/04/2022#, 'DEMO', True
  UNION ALL SELECT 199, 'Mette Dahl', 'Mette', 'Dahl', 'Sekretær', 'Lager', 'Danmark', '+45 63 42 15 19', NULL, 'mette.dahl@soendergaard.dk', 6, 'Anke Vogel', #03/18/2024#, 'DEMO', False
  UNION ALL SELECT 200, 'Søren Nielsen', 'Søren', 'Nielsen', 'Indkøbschef', 'IT', 'Danmark', '+45 79 78 31 23', '+45 90 15 22 76', 'soeren.nielsen@vestkysthandel.dk', 6, 'Anke Vogel', #01/04/2022#, 'DEMO', False
  UNION ALL SELECT 201, 'Eva Karlsson', 'Eva', 'Karlsson', 'Försäljningschef', NULL, 'Sverige', '+46 67 86 20 05', '+46 30 52 36 44', 'eva.karlsson@skovlydata.se', 3, 'Hans Hansen', #09/05/2024#, 'DEMO', True
  UNION ALL SELECT 201, 'Anna Karlsson', 'Anna', 'Karlsson', 'Inköpschef', NULL, 'Sverige', '+46 40 66 74 99', NULL, 'anna.karlsson@skovlydata.se', 3, 'Hans Hansen', #09/05/2024#, 'DEMO', False
  UNION ALL SELECT 201, 'Per Lindqvist', 'Per', 'Lindqvist', 'Försäljningschef', 'Salg', 'Sverige', '+46 64 26 96 32', '+46 78 27 22 27', 'per.lindqvist@skovlydata.se', 3, 'Hans Hansen', #09/05/2024#, 'DEMO', False
  UNION ALL SELECT 201, 'Erik Johansson', 'Erik', 'Johansson', 'Ekonomichef', 'IT', 'Sverige', '+46 29 68 58 53', NULL, 'erik.johansson@skovlydata.se', 3, 'Hans Hansen', #09/05/2024#, 'DEMO', False
  UNION ALL SELECT 202, 'Camilla Søndergaard', 'Camilla', 'Søndergaard', 'IT-chef', NULL, 'Danmark', '+45 62 20 98 68', NULL, 'camilla.soendergaard@soerensenlogistik.dk', 6, 'Anke Vogel', #01/08/2024#, 'DEMO', False
  UNION ALL SELECT 203, 'Birgitte Sørensen', 'Birgitte', 'Sørensen', 'Indehaver', NULL, 'Danmark', '+45 62 29 67 18', NULL, 'birgitte.soerensen@andersjoergensen.dk', 3, 'Hans Hansen', #05/20/2023#, 'DEMO', False
  UNION ALL SELECT 203, 'Niels Hansen', 'Niels', 'Hansen', 'Lagerchef', NULL, 'Danmark', '+45 78 18 06 25', '+45 96 98 32 36', 'niels.hansen@andersjoergensen.dk', 3, 'Hans Hansen', #05/20/2023#, 'DEMO', False
  UNION ALL SELECT 204, 'Lise Larsen', 'Lise', 'Larsen', 'Sekretær', NULL, 'Danmark', '+45 57 83 89 43', '+45 51 82 60 77', 'lise.larsen@egelyelektro.dk', 6, 'Anke Vogel', #04/05/2022#, 'DEMO', False
  UNION ALL SELECT 204, 'Hanne Jørgensen', 'Hanne', 'Jørgensen', 'Lagerchef', 'Indkøb', 'Danmark', '+45 79 58 82 80', NULL, 'hanne.joergensen@egelyelektro.dk', 6, 'Anke Vogel', #04/05/2022#, 'DEMO', False
  UNION ALL SELECT 205, 'Petra Krüger', 'Petra', 'Krüger', 'Leiter IT', 'Indkøb', 'Tyskland', '+49 71 98 53 10', '+49 30 93 19 82', 'petra.krueger@schneiderstahlbau.de', 6, 'Anke Vogel', #04/26/2022#, 'DEMO', False
  UNION ALL SELECT 205, 'Uwe Fischer', 'Uwe', 'Fischer', 'Einkaufsleiter', 'Salg', 'Tyskland', '+49 66 23 79 35', '+49 33 52 82 53', 'uwe.fischer@schneiderstahlbau.de', 6, 'Anke Vogel', #04/26/2022#, 'DEMO', False
  UNION ALL SELECT 205, 'Stefan Weber', 'Stefan', 'Weber', 'Vertriebsleiter', 'IT', 'Tyskland', '+49 84 17 91 19', '+49 88 22 55 12', NULL, 6, 'Anke Vogel', #04/26/2022#, 'DEMO', False
  UNION ALL SELECT 206, 'Søren Østergaard', 'Søren', 'Østergaard', 'Salgschef', NULL, 'Danmark', '+45 23 56 12 01', NULL, NULL, 6, 'Anke Vogel', #10/07/2022#, 'DEMO', False
  UNION ALL SELECT 207, 'Birgitte Hansen', 'Birgitte', 'Hansen', 'IT-chef', NULL, 'Danmark', '+45 45 94 98 84', '+45 68 49 74 99', 'birgitte.hansen@nordlysmaskiner.dk', 6, 'Anke Vogel', #09/02/2023#, 'DEMO', False
  UNION ALL SELECT 207, 'Mette Søndergaard', 'Mette', 'Søndergaard', 'Lagerchef', 'Produktion', 'Danmark', '+45 29 65 72 86', '+45 47 18 81 20', NULL, 6, 'Anke Vogel', #09/02/2023#, 'DEMO', False
  UNION ALL SELECT 207, 'Mette Kjær', 'Mette', 'Kjær', 'Indehaver', NULL, 'Danmark', '+45 91 93 07 69', NULL, 'mette.kjaer@nordlysmaskiner.dk', 6, 'Anke Vogel', #09/02/2023#, 'DEMO', True
  UNION ALL SELECT 208, 'Niels Dahl', 'Niels', 'Dahl', 'Sekretær', 'Salg', 'Danmark', '+45 50 89 83 63', '+45 52 63 00 78', 'niels.dahl@louisenielsen.dk', 6, 'Anke Vogel', #03/02/2021#, 'DEMO', False
  UNION ALL SELECT 208, 'Morten Østergaard', 'Morten', 'Østergaard', 'Direktør', 'Indkøb', 'Danmark', '+45 22 22 68 83', NULL, 'morten.oestergaard@louisenielsen.dk', 6, 'Anke Vogel', #03/02/2021#, 'DEMO', False
  UNION ALL SELECT 208, 'Louise Pedersen', 'Louise', 'Pedersen', 'Indehaver', NULL, 'Danmark', '+45 28 75 78 66', '+45 51 75 04 35', NULL, 6, 'Anke Vogel', #03/02/2021#, 'DEMO', False
  UNION ALL SELECT 208, 'Hanne Kjær', 'Hanne', 'Kjær', 'Indehaver', 'Produktion', 'Danmark', '+45 34 20 64 60', '+45 52 43 36 11', 'hanne.kjaer@louisenielsen.dk', 6, 'Anke Vogel', #03/02/2021#, 'DEMO', False
  UNION ALL SELECT 209, 'Thomas Schmidt', 'Thomas', 'Schmidt', 'Einkaufsleiter', 'Salg', 'Tyskland', '+49 51 07 06 20', NULL, 'thomas.schmidt@fjordhandel.de', 6, 'Anke Vogel', #11/08/2022#, 'DEMO', False
  UNION ALL SELECT 209, 'Thomas Weber', 'Thomas', 'Weber', 'Geschäftsführer', 'Indkøb', 'Tyskland', '+49 85 85 90 70', '+49 24 88 61 05', 'thomas.weber@fjordhandel.de', 6, 'Anke Vogel', #11/08/2022#, 'DEMO', False
  UNION ALL SELECT 209, 'Stefan Fischer', 'Stefan', 'Fischer', 'Geschäftsführer', 'Indkøb', 'Tyskland', '+49 84 43 56 14', '+49 52 13 53 91', 'stefan.fischer@fjordhandel.de', 6, 'Anke Vogel', #11/08/2022#, 'DEMO', False
  UNION ALL SELECT 209, 'Monika Weber', 'Monika', 'Weber', 'Prokurist', NULL, 'Tyskland', '+49 66 51 17 25', '+49 53 57 55 36', NULL, 6, 'Anke Vogel', #11/08/2022#, 'DEMO', False
  UNION ALL SELECT 210, 'Mette Sørensen', 'Mette', 'Sørensen', 'IT-chef', NULL, 'Danmark', '+45 79 66 03 95', NULL, NULL, 2, 'Demo Sælger', #02/09/2022#, 'DEMO', False
  UNION ALL SELECT 211, 'Jens Pedersen', 'Jens', 'Pedersen', 'Indkøbschef', NULL, 'Danmark', '+45 49 46 64 02', '+45 53 17 69 30', 'jens.pedersen@moellekonsulenterne.dk', 3, 'Hans Hansen', #08/14/2024#, 'DEMO', True
  UNION ALL SELECT 212, 'Mette Dahl', 'Mette', 'Dahl', 'Indehaver', NULL, 'Danmark', '+45 41 57 13 55', '+45 98 94 37 40', NULL, 2, 'Demo Sælger', #04/02/2022#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 212, 'Morten Holm', 'Morten', 'Holm', 'Indkøbschef', 'Økonomi', 'Danmark', '+45 25 62 32 54', '+45 30 60 90 70', 'morten.holm@bergaps.dk', 2, 'Demo Sælger', #04/02/2022#, 'DEMO', False
  UNION ALL SELECT 213, 'Ingrid Johansen', 'Ingrid', 'Johansen', 'Salgssjef', NULL, 'Norge', '+47 30 11 58 08', '+47 61 85 83 71', 'ingrid.johansen@ingridolsen.no', 6, 'Anke Vogel', #07/28/2022#, 'DEMO', False
  UNION ALL SELECT 213, 'Silje Bakke', 'Silje', 'Bakke', 'Økonomisjef', 'Salg', 'Norge', '+47 68 61 66 08', NULL, 'silje.bakke@ingridolsen.no', 6, 'Anke Vogel', #07/28/2022#, 'DEMO', False
  UNION ALL SELECT 213, 'Silje Haugen', 'Silje', 'Haugen', 'Økonomisjef', 'IT', 'Norge', '+47 25 55 49 79', NULL, 'silje.haugen@ingridolsen.no', 2, 'Demo Sælger', #07/28/2022#, 'DEMO', False
  UNION ALL SELECT 213, 'Ola Larsen', 'Ola', 'Larsen', 'Innkjøpssjef', NULL, 'Norge', '+47 32 37 99 79', '+47 56 92 51 10', NULL, 6, 'Anke Vogel', #07/28/2022#, 'DEMO', False
  UNION ALL SELECT 214, 'Jürgen Krüger', 'Jürgen', 'Krüger', 'Vertriebsleiter', 'Økonomi', 'Tyskland', '+49 87 21 17 19', '+49 85 16 57 22', 'juergen.krueger@schmidtgmbh.de', 5, 'Lars Bergström', #05/03/2021#, 'DEMO', False
  UNION ALL SELECT 214, 'Anke Schneider', 'Anke', 'Schneider', 'Leiter IT', 'Økonomi', 'Tyskland', '+49 25 56 53 92', NULL, 'anke.schneider@schmidtgmbh.de', 5, 'Lars Bergström', #05/03/2021#, 'DEMO', True
  UNION ALL SELECT 215, 'Magnus Eriksson', 'Magnus', 'Eriksson', 'IT-chef', NULL, 'Sverige', '+46 79 21 13 03', '+46 47 68 24 78', NULL, 3, 'Hans Hansen', #10/08/2023#, 'DEMO', False
  UNION ALL SELECT 215, 'Karin Åkesson', 'Karin', 'Åkesson', 'Inköpschef', 'Produktion', 'Sverige', '+46 41 36 01 73', '+46 20 02 05 48', 'karin.aakesson@pernilsson.se', 3, 'Hans Hansen', #10/08/2023#, 'DEMO', False
  UNION ALL SELECT 215, 'Erik Karlsson', 'Erik', 'Karlsson', 'VD', NULL, 'Sverige', '+46 51 82 98 13', '+46 48 61 97 12', 'erik.karlsson@pernilsson.se', 3, 'Hans Hansen', #10/08/2023#, 'DEMO', False
  UNION ALL SELECT 216, 'Louise Dahl', 'Louise', 'Dahl', 'IT-chef', 'Økonomi', 'Danmark', '+45 89 28 45 18', '+45 51 71 97 26', 'louise.dahl@louiseandersen.dk', 3, 'Hans Hansen', #02/11/2021#, 'DEMO', False
  UNION ALL SELECT 217, 'Mette Mortensen', 'Mette', 'Mortensen', 'IT-chef', 'Lager', 'Danmark', '+45 24 49 00 60', NULL, 'mette.mortensen@soerensen.dk', 3, 'Hans Hansen', #09/04/2024#, 'DEMO', False
  UNION ALL SELECT 217, 'Lise Nielsen', 'Lise', 'Nielsen', 'IT-chef', 'Indkøb', 'Danmark', '+45 69 45 00 13', '+45 37 17 44 06', 'lise.nielsen@soerensen.dk', 3, 'Hans Hansen', #09/04/2024#, 'DEMO', False
  UNION ALL SELECT 218, 'Lise Sørensen', 'Lise', 'Sørensen', 'Direktør', NULL, 'Danmark', '+45 43 03 85 58', '+45 59 74 45 95', 'lise.soerensen@rasmussentrading.dk', 6, 'Anke Vogel', #03/08/2022#, 'DEMO', False
  UNION ALL SELECT 218, 'Peter Hansen', 'Peter', 'Hansen', 'Lagerchef', 'IT', 'Danmark', '+45 35 51 01 67', '+45 69 94 68 82', 'peter.hansen@rasmussentrading.dk', 6, 'Anke Vogel', #03/08/2022#, 'DEMO', False
  UNION ALL SELECT 218, 'Birgitte Dahl', 'Birgitte', 'Dahl', 'Økonomichef', 'IT', 'Danmark', '+45 38 18 20 49', '+45 81 11 50 81', NULL, 6, 'Anke Vogel', #03/08/2022#, 'DEMO', False
  UNION ALL SELECT 219, 'Ola Bakke', 'Ola', 'Bakke', 'Salgssjef', NULL, 'Norge', '+47 50 00 72 04', '+47 80 16 77 50', 'ola.bakke@siljejohansen.no', 3, 'Hans Hansen', #07/05/2023#, 'DEMO', False
  UNION ALL SELECT 220, 'Karin Åkesson', 'Karin', 'Åkesson', 'Inköpschef', NULL, 'Sverige', '+46 41 09 36 98', NULL, 'karin.aakesson@atlanttrae.se', 3, 'Hans Hansen', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 220, 'Magnus Nilsson', 'Magnus', 'Nilsson', 'Ekonomichef', NULL, 'Sverige', '+46 72 62 01 46', NULL, 'magnus.nilsson@atlanttrae.se', 3, 'Hans Hansen', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 220, 'Eva Eriksson', 'Eva', 'Eriksson', 'Inköpschef', NULL, 'Sverige', '+46 35 41 16 02', '+46 33 84 93 31', NULL, 2, 'Demo Sælger', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 220, 'Erik Nilsson', 'Erik', 'Nilsson', 'IT-chef', 'Ledelse', 'Sverige', '+46 59 73 20 34', '+46 26 18 81 89', 'erik.nilsson@atlanttrae.se', 3, 'Hans Hansen', #10/05/2024#, 'DEMO', False
  UNION ALL SELECT 221, 'Anne Sørensen', 'Anne', 'Sørensen', 'Lagerchef', NULL, 'Danmark', '+45 92 51 64 56', '+45 65 11 57 21', NULL, 3, 'Hans Hansen', #08/03/2021#, 'DEMO', False
  UNION ALL SELECT 222, 'Eva Lindqvist', 'Eva', 'Lindqvist', 'Försäljningschef', 'Lager', 'Sverige', '+46 53 44 38 03', NULL, 'eva.lindqvist@stjernedata.se', 2, 'Demo Sælger', #04/01/2021#, 'DEMO', False
  UNION ALL SELECT 222, 'Karin Karlsson', 'Karin', 'Karlsson', 'Inköpschef', NULL, 'Sverige', '+46 51 70 39 41', NULL, NULL, 2, 'Demo Sælger', #04/01/2021#, 'DEMO', False
  UNION ALL SELECT 223, 'Lise Kjær', 'Lise', 'Kjær', 'Direktør', NULL, 'Danmark', '+45 34 10 86 49', '+45 82 96 39 68', 'lise.kjaer@metteberg.dk', 3, 'Hans Hansen', #12/14/2022#, 'DEMO', False
  UNION ALL SELECT 223, 'Søren Berg', 'Søren', 'Berg', 'Lagerchef', 'IT', 'Danmark', '+45 78 11 41 91', '+45 38 21 70 48', 'soeren.berg@metteberg.dk', 3, 'Hans Hansen', #12/14/2022#, 'DEMO', False
  UNION ALL SELECT 224, 'Niels Lund', 'Niels', 'Lund', 'Sekretær', 'Lager', 'Danmark', '+45 61 82 34 38', '+45 98 86 41 78', 'niels.lund@nielsensoen.dk', 6, 'Anke Vogel', #04/12/2024#, 'DEMO', False
  UNION ALL SELECT 224, 'Lise Lund', 'Lise', 'Lund', 'Sekretær', NULL, 'Danmark', '+45 54 51 76 93', '+45 29 36 77 33', NULL, 2, 'Demo Sælger', #04/12/2024#, 'DEMO', False
  UNION ALL SELECT 224, 'Søren Kjær', 'Søren', 'Kjær', 'IT-chef', 'Produktion', 'Danmark', '+45 73 76 34 83', NULL, 'soeren.kjaer@nielsensoen.dk', 2, 'Demo Sælger', #04/12/2024#, 'DEMO', False
  UNION ALL SELECT 224, 'Karen Pedersen', 'Karen', 'Pedersen', 'Værkfører', NULL, 'Danmark', '+45 92 00 20 65', '+45 24 80 00 65', NULL, 5, 'Lars Bergström', #04/12/2024#, 'DEMO', False
  UNION ALL SELECT 225, 'Peter Holm', 'Peter', 'Holm', 'Værkfører', 'Økonomi', 'Danmark', '+45 42 61 06 66', '+45 77 98 26 41', NULL, 6, 'Anke Vogel', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 225, 'Niels Christensen', 'Niels', 'Christensen', 'Salgschef', NULL, 'Danmark', '+45 96 59 58 96', '+45 75 01 82 69', 'niels.christensen@jensensoen.dk', 3, 'Hans Hansen', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 225, 'Birgitte Lund', 'Birgitte', 'Lund', 'IT-chef', NULL, 'Danmark', '+45 82 56 48 58', '+45 36 65 44 52', NULL, 5, 'Lars Bergström', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 225, 'Louise Andersen', 'Louise', 'Andersen', 'Indkøbschef', NULL, 'Danmark', '+45 35 68 79 58', '+45 26 23 51 64', 'louise.andersen@jensensoen.dk', 3, 'Hans Hansen', #03/10/2023#, 'DEMO', False
  UNION ALL SELECT 226, 'Eva Bergström', 'Eva', 'Bergström', 'Försäljningschef', 'IT', 'Sverige', '+46 60 84 69 44', NULL, 'eva.bergstroem@ravnbygg.se', 2, 'Demo Sælger', #08/06/2024#, 'DEMO', False
  UNION ALL SELECT 226, 'Karin Eriksson', 'Karin', 'Eriksson', 'Inköpschef', NULL, 'Sverige', '+46 65 82 92 55', '+46 67 77 14 20', 'karin.eriksson@ravnbygg.se', 2, 'Demo Sælger', #08/06/2024#, 'DEMO', False
  UNION ALL SELECT 226, 'Lars Karlsson', 'Lars', 'Karlsson', 'Ekonomichef', 'IT', 'Sverige', '+46 44 34 93 97', '+46 72 69 06 85', 'lars.karlsson@ravnbygg.se', 2, 'Demo Sælger', #08/06/2024#, 'DEMO', False
  UNION ALL SELECT 227, 'Rasmus Jørgensen', 'Rasmus', 'Jørgensen', 'Sekretær', NULL, 'Danmark', '+45 31 28 78 93', '+45 36 57 27 40', 'rasmus.joergensen@atlanthandel.dk', 2, 'Demo Sælger', #10/05/2022#, 'DEMO', False
  UNION ALL SELECT 227, 'Niels Lund', 'Niels', 'Lund', 'Lagerchef', 'Indkøb', 'Danmark', '+45 60 36 35 49', '+45 46 21 73 35', 'niels.lund@atlanthandel.dk', 2, 'Demo Sælger', #10/05/2022#, 'DEMO', False
  UNION ALL SELECT 227, 'Karen Jørgensen', 'Karen', 'Jørgensen', 'Direktør', 'Økonomi', 'Danmark', '+45 45 45 60 48', '+45 48 95 28 29', 'karen.joergensen@atlanthandel.dk', 2, 'Demo Sælger', #10/05/2022#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 228, 'Jens Lund', 'Jens', 'Lund', 'Værkfører', NULL, 'Danmark', '+45 68 91 60 19', NULL, NULL, 5, 'Lars Bergström', #12/26/2021#, 'DEMO', False
  UNION ALL SELECT 228, 'Peter Lund', 'Peter', 'Lund', 'Direktør', NULL, 'Danmark', '+45 36 55 29 93', '+45 32 14 91 70', 'peter.lund@skovlymoebler.dk', 5, 'Lars Bergström', #12/26/2021#, 'DEMO', False
  UNION ALL SELECT 229, 'Lise Holm', 'Lise', 'Holm', 'Sekretær', 'IT', 'Danmark', '+45 91 61 00 80', NULL, 'lise.holm@solvangvvs.dk', 6, 'Anke Vogel', #11/23/2021#, 'DEMO', False
  UNION ALL SELECT 229, 'Mads Søndergaard', 'Mads', 'Søndergaard', 'Værkfører', 'IT', 'Danmark', '+45 51 00 01 08', '+45 71 03 84 76', 'mads.soendergaard@solvangvvs.dk', 6, 'Anke Vogel', #11/23/2021#, 'DEMO', False
  UNION ALL SELECT 229, 'Rasmus Holm', 'Rasmus', 'Holm', 'Indehaver', 'Ledelse', 'Danmark', '+45 57 78 19 67', '+45 24 65 39 32', 'rasmus.holm@solvangvvs.dk', 6, 'Anke Vogel', #11/23/2021#, 'DEMO', False
  UNION ALL SELECT 229, 'Anders Mortensen', 'Anders', 'Mortensen', 'Salgschef', 'IT', 'Danmark', '+45 76 38 68 84', '+45 50 72 96 59', 'anders.mortensen@solvangvvs.dk', 6, 'Anke Vogel', #11/23/2021#, 'DEMO', False
  UNION ALL SELECT 230, 'Mette Rasmussen', 'Mette', 'Rasmussen', 'Indehaver', NULL, 'Danmark', '+45 50 60 25 27', '+45 91 74 36 99', 'mette.rasmussen@mortensensoen.dk', 5, 'Lars Bergström', #10/06/2023#, 'DEMO', False
  UNION ALL SELECT 230, 'Hanne Østergaard', 'Hanne', 'Østergaard', 'Økonomichef', NULL, 'Danmark', '+45 87 20 74 19', '+45 29 82 00 82', NULL, 5, 'Lars Bergström', #10/06/2023#, 'DEMO', False
  UNION ALL SELECT 230, 'Karen Kjær', 'Karen', 'Kjær', 'Direktør', NULL, 'Danmark', '+45 84 19 23 69', '+45 91 99 17 94', NULL, 5, 'Lars Bergström', #10/06/2023#, 'DEMO', False
  UNION ALL SELECT 230, 'Mads Pedersen', 'Mads', 'Pedersen', 'Salgschef', NULL, 'Danmark', '+45 20 70 66 18', '+45 75 80 04 43', 'mads.pedersen@mortensensoen.dk', 5, 'Lars Bergström', #10/06/2023#, 'DEMO', False
  UNION ALL SELECT 231, 'Hanne Lund', 'Hanne', 'Lund', 'Indkøbschef', 'Økonomi', 'Danmark', '+45 58 94 77 86', '+45 79 86 86 41', 'hanne.lund@granlyvvs.dk', 2, 'Demo Sælger', #12/02/2024#, 'DEMO', False
  UNION ALL SELECT 232, 'Magnus Åkesson', 'Magnus', 'Åkesson', 'Ekonomichef', NULL, 'Sverige', '+46 47 54 23 23', '+46 59 50 54 10', 'magnus.aakesson@johanssonhb.se', 5, 'Lars Bergström', #10/28/2022#, 'DEMO', False
  UNION ALL SELECT 232, 'Per Svensson', 'Per', 'Svensson', 'Försäljningschef', NULL, 'Sverige', '+46 67 16 20 05', '+46 97 22 25 07', NULL, 5, 'Lars Bergström', #10/28/2022#, 'DEMO', False
  UNION ALL SELECT 232, 'Magnus Eriksson', 'Magnus', 'Eriksson', 'Ekonomichef', 'Ledelse', 'Sverige', '+46 28 81 92 96', '+46 63 93 05 03', 'magnus.eriksson@johanssonhb.se', 6, 'Anke Vogel', #10/28/2022#, 'DEMO', False
  UNION ALL SELECT 233, 'Silje Solberg', 'Silje', 'Solberg', 'Økonomisjef', 'Produktion', 'Norge', '+47 53 14 66 12', '+47 57 04 39 18', NULL, 6, 'Anke Vogel', #05/27/2024#, 'DEMO', False
  UNION ALL SELECT 234, 'Ola Olsen', 'Ola', 'Olsen', 'Innkjøpssjef', 'Lager', 'Norge', '+47 55 43 59 64', NULL, 'ola.olsen@boelgenshipping.no', 2, 'Demo Sælger', #03/10/2022#, 'DEMO', True
  UNION ALL SELECT 235, 'Peter Jørgensen', 'Peter', 'Jørgensen', 'Værkfører', 'Produktion', 'Danmark', '+45 93 61 27 15', NULL, 'peter.joergensen@vestkysttryk.dk', 6, 'Anke Vogel', #03/17/2021#, 'DEMO', False
  UNION ALL SELECT 235, 'Lise Christensen', 'Lise', 'Christensen', 'Direktør', NULL, 'Danmark', '+45 91 91 19 08', '+45 46 63 80 97', 'lise.christensen@vestkysttryk.dk', 6, 'Anke Vogel', #03/17/2021#, 'DEMO', False
  UNION ALL SELECT 235, 'Morten Berg', 'Morten', 'Berg', 'Indehaver', NULL, 'Danmark', '+45 84 34 99 02', '+45 40 34 04 69', 'morten.berg@vestkysttryk.dk', 2, 'Demo Sælger', #03/17/2021#, 'DEMO', False
  UNION ALL SELECT 235, 'Rasmus Dahl', 'Rasmus', 'Dahl', 'Indehaver', 'IT', 'Danmark', '+45 61 32 70 59', NULL, NULL, 2, 'Demo Sælger', #03/17/2021#, 'DEMO', False
  UNION ALL SELECT 236, 'Silje Olsen', 'Silje', 'Olsen', 'Økonomisjef', 'Økonomi', 'Norge', '+47 36 97 22 28', '+47 93 66 08 18', 'silje.olsen@kronborgfisk.no', 3, 'Hans Hansen', #04/04/2024#, 'DEMO', False
  UNION ALL SELECT 237, 'Louise Nielsen', 'Louise', 'Nielsen', 'IT-chef', 'Indkøb', 'Danmark', '+45 43 26 45 21', '+45 36 34 26 69', 'louise.nielsen@bergsoen.dk', 3, 'Hans Hansen', #02/01/2023#, 'DEMO', False
  UNION ALL SELECT 237, 'Jens Holm', 'Jens', 'Holm', 'Lagerchef', NULL, 'Danmark', '+45 83 39 82 32', '+45 84 34 02 53', 'jens.holm@bergsoen.dk', 5, 'Lars Bergström', #02/01/2023#, 'DEMO', False
  UNION ALL SELECT 238, 'Camilla Kjær', 'Camilla', 'Kjær', 'Indehaver', NULL, 'Danmark', '+45 32 72 23 44', '+45 63 09 95 22', 'camilla.kjaer@jensenvvs.dk', 6, 'Anke Vogel', #12/15/2024#, 'DEMO', False
  UNION ALL SELECT 238, 'Niels Pedersen', 'Niels', 'Pedersen', 'Indkøbschef', NULL, 'Danmark', '+45 83 33 41 81', '+45 49 06 48 28', NULL, 6, 'Anke Vogel', #12/15/2024#, 'DEMO', True
  UNION ALL SELECT 239, 'Morten Dahl', 'Morten', 'Dahl', 'Direktør', NULL, 'Danmark', '+45 73 87 27 30', '+45 76 06 16 63', 'morten.dahl@kronborgvvs.dk', 6, 'Anke Vogel', #12/13/2021#, 'DEMO', False
  UNION ALL SELECT 239, 'Hanne Larsen', 'Hanne', 'Larsen', 'Direktør', 'Ledelse', 'Danmark', '+45 71 30 14 89', '+45 32 41 90 11', 'hanne.larsen@kronborgvvs.dk', 2, 'Demo Sælger', #12/13/2021#, 'DEMO', False
  UNION ALL SELECT 240, 'Rasmus Rasmussen', 'Rasmus', 'Rasmussen', 'Indehaver', 'Lager', 'Danmark', '+45 95 63 23 30', '+45 76 21 91 23', 'rasmus.rasmussen@moellefoder.dk', 5, 'Lars Bergström', #12/08/2021#, 'DEMO', False
  UNION ALL SELECT 240, 'Camilla Hansen', 'Camilla', 'Hansen', 'Indehaver', NULL, 'Danmark', '+45 83 31 82 43', '+45 39 71 87 54', NULL, 5, 'Lars Bergström', #12/08/2021#, 'DEMO', False
  UNION ALL SELECT 241, 'Rasmus Søndergaard', 'Rasmus', 'Søndergaard', 'IT-chef', NULL, 'Danmark', '+45 77 21 80 95', NULL, 'rasmus.soendergaard@hannepedersen.dk', 2, 'Demo Sælger', #04/16/2024#, 'DEMO', False
  UNION ALL SELECT 241, 'Louise Nielsen', 'Louise', 'Nielsen', 'Direktør', 'Ledelse', 'Danmark', '+45 71 33 39 22', NULL, 'louise.nielsen@hannepedersen.dk', 2, 'Demo Sælger', #04/16/2024#, 'DEMO', False
  UNION ALL SELECT 241, 'Rasmus Dahl', 'Rasmus', 'Dahl', 'Værkfører', 'Produktion', 'Danmark', '+45 84 44 53 89', NULL, NULL, 2, 'Demo Sælger', #04/16/2024#, 'DEMO', False
  UNION ALL SELECT 242, 'Morten Andersen', 'Morten', 'Andersen', 'Lagerchef', 'Økonomi', 'Danmark', '+45 92 70 61 96', NULL, 'morten.andersen@elmegaardvvs.dk', 6, 'Anke Vogel', #01/21/2023#, 'DEMO', False
  UNION ALL SELECT 242, 'Lise Østergaard', 'Lise', 'Østergaard', 'Lagerchef', 'Økonomi', 'Danmark', '+45 22 05 81 77', NULL, NULL, 6, 'Anke Vogel', #01/21/2023#, 'DEMO', False
  UNION ALL SELECT 242, 'Louise Jørgensen', 'Louise', 'Jørgensen', 'Sekretær', 'IT', 'Danmark', '+45 50 15 52 82', '+45 79 86 20 43', 'louise.joergensen@elmegaardvvs.dk', 6, 'Anke Vogel', #01/21/2023#, 'DEMO', False
  UNION ALL SELECT 242, 'Mads Hansen', 'Mads', 'Hansen', 'Salgschef', 'IT', 'Danmark', '+45 41 02 68 85', NULL, 'mads.hansen@elmegaardvvs.dk', 3, 'Hans Hansen', #01/21/2023#, 'DEMO', True
  UNION ALL SELECT 243, 'Anne Rasmussen', 'Anne', 'Rasmussen', 'Sekretær', 'Ledelse', 'Danmark', '+45 38 14 71 30', '+45 67 48 81 57', NULL, 5, 'Lars Bergström', #06/26/2022#, 'DEMO', True
  UNION ALL SELECT 244, 'Jens Jørgensen', 'Jens', 'Jørgensen', 'Økonomichef', 'Salg', 'Danmark', '+45 90 49 96 62', '+45 67 71 06 49', 'jens.joergensen@joergensen.dk', 2, 'Demo Sælger', #09/09/2024#, 'DEMO', False
  UNION ALL SELECT 244, 'Hanne Rasmussen', 'Hanne', 'Rasmussen', 'Værkfører', 'IT', 'Danmark', '+45 37 38 12 38', '+45 27 11 61 29', 'hanne.rasmussen@joergensen.dk', 2, 'Demo Sælger', #09/09/2024#, 'DEMO', False
  UNION ALL SELECT 244, 'Niels Lund', 'Niels', 'Lund', 'Direktør', 'Produktion', 'Danmark', '+45 21 99 20 08', NULL, 'niels.lund@joergensen.dk', 2, 'Demo Sælger', #09/09/2024#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 245, 'Mads Lund', 'Mads', 'Lund', 'Værkfører', 'Produktion', 'Danmark', '+45 55 05 81 20', '+45 77 35 40 49', NULL, 3, 'Hans Hansen', #08/21/2024#, 'DEMO', False
  UNION ALL SELECT 245, 'Lise Sørensen', 'Lise', 'Sørensen', 'Lagerchef', 'Økonomi', 'Danmark', '+45 30 48 57 13', NULL, 'lise.soerensen@holm.dk', 3, 'Hans Hansen', #08/21/2024#, 'DEMO', False
  UNION ALL SELECT 245, 'Birgitte Holm', 'Birgitte', 'Holm', 'Værkfører', NULL, 'Danmark', '+45 62 01 47 28', NULL, NULL, 3, 'Hans Hansen', #08/21/2024#, 'DEMO', False
  UNION ALL SELECT 245, 'Jens Rasmussen', 'Jens', 'Rasmussen', 'IT-chef', NULL, 'Danmark', '+45 60 29 58 93', NULL, 'jens.rasmussen@holm.dk', 3, 'Hans Hansen', #08/21/2024#, 'DEMO', False
  UNION ALL SELECT 246, 'Anne Andersen', 'Anne', 'Andersen', 'Økonomichef', 'IT', 'Danmark', '+45 39 35 73 72', '+45 21 02 67 24', 'anne.andersen@nielsentrading.dk', 3, 'Hans Hansen', #05/06/2022#, 'DEMO', False
  UNION ALL SELECT 246, 'Søren Berg', 'Søren', 'Berg', 'IT-chef', NULL, 'Danmark', '+45 28 75 47 72', '+45 97 78 20 42', 'soeren.berg@nielsentrading.dk', 3, 'Hans Hansen', #05/06/2022#, 'DEMO', False
  UNION ALL SELECT 246, 'Karen Kjær', 'Karen', 'Kjær', 'Økonomichef', 'Økonomi', 'Danmark', '+45 63 26 41 78', NULL, 'karen.kjaer@nielsentrading.dk', 3, 'Hans Hansen', #05/06/2022#, 'DEMO', False
  UNION ALL SELECT 247, 'Anne Søndergaard', 'Anne', 'Søndergaard', 'Indkøbschef', 'Produktion', 'Danmark', '+45 84 07 21 17', NULL, NULL, 3, 'Hans Hansen', #08/25/2022#, 'DEMO', False
  UNION ALL SELECT 247, 'Mads Kjær', 'Mads', 'Kjær', 'Direktør', 'Ledelse', 'Danmark', '+45 61 68 56 41', NULL, 'mads.kjaer@rasmussen.dk', 3, 'Hans Hansen', #08/25/2022#, 'DEMO', False
  UNION ALL SELECT 247, 'Louise Søndergaard', 'Louise', 'Søndergaard', 'Sekretær', NULL, 'Danmark', '+45 30 30 97 25', NULL, 'louise.soendergaard@rasmussen.dk', 6, 'Anke Vogel', #08/25/2022#, 'DEMO', False
  UNION ALL SELECT 248, 'Jens Pedersen', 'Jens', 'Pedersen', 'Lagerchef', 'Økonomi', 'Danmark', '+45 27 85 37 60', NULL, 'jens.pedersen@mettekjaer.dk', 2, 'Demo Sælger', #02/09/2021#, 'DEMO', False
  UNION ALL SELECT 248, 'Morten Berg', 'Morten', 'Berg', 'IT-chef', NULL, 'Danmark', '+45 83 75 89 45', '+45 28 33 34 83', NULL, 2, 'Demo Sælger', #02/09/2021#, 'DEMO', False
  UNION ALL SELECT 248, 'Niels Hansen', 'Niels', 'Hansen', 'Salgschef', 'Ledelse', 'Danmark', '+45 34 34 58 60', NULL, 'niels.hansen@mettekjaer.dk', 2, 'Demo Sælger', #02/09/2021#, 'DEMO', False
  UNION ALL SELECT 248, 'Anders Kjær', 'Anders', 'Kjær', 'Lagerchef', 'Salg', 'Danmark', '+45 85 79 51 16', '+45 73 87 41 25', NULL, 2, 'Demo Sælger', #02/09/2021#, 'DEMO', False
  UNION ALL SELECT 249, 'Thomas Weber', 'Thomas', 'Weber', 'Einkaufsleiter', NULL, 'Tyskland', '+49 30 60 56 03', '+49 80 72 44 83', 'thomas.weber@fjordelektrotechnik.de', 6, 'Anke Vogel', #04/01/2022#, 'DEMO', False
  UNION ALL SELECT 249, 'Katrin Müller', 'Katrin', 'Müller', 'Vertriebsleiter', 'Indkøb', 'Tyskland', '+49 82 26 95 04', '+49 60 58 23 25', 'katrin.mueller@fjordelektrotechnik.de', 6, 'Anke Vogel', #04/01/2022#, 'DEMO', False
  UNION ALL SELECT 250, 'Per Lindqvist', 'Per', 'Lindqvist', 'VD', NULL, 'Sverige', '+46 32 93 81 28', NULL, 'per.lindqvist@atlantdata.se', 5, 'Lars Bergström', #02/05/2024#, 'DEMO', False
  UNION ALL SELECT 250, 'Lars Öberg', 'Lars', 'Öberg', 'VD', 'IT', 'Sverige', '+46 53 12 28 15', NULL, NULL, 5, 'Lars Bergström', #02/05/2024#, 'DEMO', False
  UNION ALL SELECT 251, 'Lise Østergaard', 'Lise', 'Østergaard', 'Direktør', 'Økonomi', 'Danmark', '+45 39 79 24 00', '+45 38 14 11 44', 'lise.oestergaard@joergensenrejser.dk', 2, 'Demo Sælger', #06/06/2023#, 'DEMO', False
  UNION ALL SELECT 251, 'Lise Mortensen', 'Lise', 'Mortensen', 'IT-chef', 'IT', 'Danmark', '+45 43 51 17 93', '+45 74 20 64 96', 'lise.mortensen@joergensenrejser.dk', 2, 'Demo Sælger', #06/06/2023#, 'DEMO', False
  UNION ALL SELECT 252, 'Lars Lindqvist', 'Lars', 'Lindqvist', 'Försäljningschef', NULL, 'Sverige', '+46 44 20 35 58', NULL, 'lars.lindqvist@anderssonsoener.se', 3, 'Hans Hansen', #07/02/2023#, 'DEMO', False
  UNION ALL SELECT 253, 'Ingrid Bergström', 'Ingrid', 'Bergström', 'Ekonomichef', NULL, 'Sverige', '+46 69 31 67 89', '+46 76 28 88 11', NULL, 3, 'Hans Hansen', #08/18/2022#, 'DEMO', False
  UNION ALL SELECT 253, 'Anna Eriksson', 'Anna', 'Eriksson', 'Ekonomichef', NULL, 'Sverige', '+46 90 92 56 95', '+46 91 57 13 52', NULL, 3, 'Hans Hansen', #08/18/2022#, 'DEMO', False
  UNION ALL SELECT 253, 'Anna Lindqvist', 'Anna', 'Lindqvist', 'Försäljningschef', NULL, 'Sverige', '+46 67 66 98 63', NULL, 'anna.lindqvist@karinjohansson.se', 2, 'Demo Sælger', #08/18/2022#, 'DEMO', False
  UNION ALL SELECT 253, 'Per Johansson', 'Per', 'Johansson', 'Försäljningschef', 'Produktion', 'Sverige', '+46 63 24 90 99', '+46 49 47 65 36', 'per.johansson@karinjohansson.se', 3, 'Hans Hansen', #08/18/2022#, 'DEMO', False
  UNION ALL SELECT 254, 'Johan Eriksson', 'Johan', 'Eriksson', 'Inköpschef', NULL, 'Sverige', '+46 82 35 54 32', NULL, NULL, 2, 'Demo Sælger', #02/28/2023#, 'DEMO', False
  UNION ALL SELECT 254, 'Per Öberg', 'Per', 'Öberg', 'Försäljningschef', 'Indkøb', 'Sverige', '+46 86 54 22 55', NULL, 'per.oeberg@johanssonab.se', 3, 'Hans Hansen', #02/28/2023#, 'DEMO', False
  UNION ALL SELECT 254, 'Johan Åkesson', 'Johan', 'Åkesson', 'Inköpschef', 'Lager', 'Sverige', '+46 50 74 00 18', '+46 31 56 79 82', 'johan.aakesson@johanssonab.se', 2, 'Demo Sælger', #02/28/2023#, 'DEMO', False
  UNION ALL SELECT 255, 'Jens Rasmussen', 'Jens', 'Rasmussen', 'Indehaver', 'Produktion', 'Danmark', '+45 79 93 38 79', NULL, 'jens.rasmussen@soerensenfoder.dk', 3, 'Hans Hansen', #12/16/2021#, 'DEMO', False
  UNION ALL SELECT 255, 'Mads Søndergaard', 'Mads', 'Søndergaard', 'Salgschef', 'Økonomi', 'Danmark', '+45 64 36 95 54', '+45 84 85 63 20', 'mads.soendergaard@soerensenfoder.dk', 3, 'Hans Hansen', #12/16/2021#, 'DEMO', False
  UNION ALL SELECT 255, 'Morten Østergaard', 'Morten', 'Østergaard', 'Direktør', 'Produktion', 'Danmark', '+45 31 83 21 36', '+45 29 45 75 90', NULL, 3, 'Hans Hansen', #12/16/2021#, 'DEMO', False
  UNION ALL SELECT 256, 'Hanne Østergaard', 'Hanne', 'Østergaard', 'Direktør', 'Salg', 'Danmark', '+45 89 55 50 73', NULL, NULL, 3, 'Hans Hansen', #03/01/2023#, 'DEMO', False
  UNION ALL SELECT 257, 'Ola Solberg', 'Ola', 'Solberg', 'Økonomisjef', NULL, 'Norge', '+47 61 47 99 60', '+47 76 49 28 53', 'ola.solberg@solbergdata.no', 6, 'Anke Vogel', #05/08/2022#, 'DEMO', False
  UNION ALL SELECT 257, 'Ola Bakke', 'Ola', 'Bakke', 'Daglig leder', 'Ledelse', 'Norge', '+47 72 95 01 07', '+47 50 93 41 91', 'ola.bakke@solbergdata.no', 6, 'Anke Vogel', #05/08/2022#, 'DEMO', False
  UNION ALL SELECT 257, 'Ingrid Larsen', 'Ingrid', 'Larsen', 'Innkjøpssjef', 'Produktion', 'Norge', '+47 71 41 65 77', NULL, 'ingrid.larsen@solbergdata.no', 6, 'Anke Vogel', #05/08/2022#, 'DEMO', False
  UNION ALL SELECT 257, 'Bjørn Larsen', 'Bjørn', 'Larsen', 'Innkjøpssjef', NULL, 'Norge', '+47 66 39 74 51', NULL, 'bjoern.larsen@solbergdata.no', 3, 'Hans Hansen', #05/08/2022#, 'DEMO', True
  UNION ALL SELECT 258, 'Jens Christensen', 'Jens', 'Christensen', 'Salgschef', 'IT', 'Danmark', '+45 63 32 13 73', NULL, 'jens.christensen@peterlund.dk', 5, 'Lars Bergström', #05/25/2021#, 'DEMO', False
  UNION ALL SELECT 258, 'Birgitte Berg', 'Birgitte', 'Berg', 'IT-chef', 'Ledelse', 'Danmark', '+45 77 65 30 89', '+45 52 36 38 41', 'birgitte.berg@peterlund.dk', 5, 'Lars Bergström', #05/25/2021#, 'DEMO', False
  UNION ALL SELECT 258, 'Camilla Nielsen', 'Camilla', 'Nielsen', 'Værkfører', 'Økonomi', 'Danmark', '+45 81 39 19 07', NULL, NULL, 5, 'Lars Bergström', #05/25/2021#, 'DEMO', False
  UNION ALL SELECT 258, 'Hanne Kjær', 'Hanne', 'Kjær', 'IT-chef', 'Indkøb', 'Danmark', '+45 52 24 94 50', NULL, 'hanne.kjaer@peterlund.dk', 5, 'Lars Bergström', #05/25/2021#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 259, 'Søren Lund', 'Søren', 'Lund', 'Indkøbschef', 'Produktion', 'Danmark', '+45 35 81 32 97', '+45 66 52 70 27', 'soeren.lund@dahlfoder.dk', 5, 'Lars Bergström', #10/20/2021#, 'DEMO', False
  UNION ALL SELECT 260, 'Camilla Jensen', 'Camilla', 'Jensen', 'Indehaver', NULL, 'Danmark', '+45 76 52 94 28', '+45 36 20 00 46', 'camilla.jensen@balticfoder.dk', 2, 'Demo Sælger', #10/11/2023#, 'DEMO', False
  UNION ALL SELECT 260, 'Peter Holm', 'Peter', 'Holm', 'IT-chef', 'Produktion', 'Danmark', '+45 81 14 76 11', NULL, 'peter.holm@balticfoder.dk', 2, 'Demo Sælger', #10/11/2023#, 'DEMO', False
  UNION ALL SELECT 261, 'Karen Jensen', 'Karen', 'Jensen', 'Indkøbschef', 'IT', 'Danmark', '+45 26 20 26 25', '+45 74 34 45 22', NULL, 3, 'Hans Hansen', #09/09/2023#, 'DEMO', False
  UNION ALL SELECT 261, 'Rasmus Berg', 'Rasmus', 'Berg', 'Økonomichef', NULL, 'Danmark', '+45 66 75 43 49', '+45 88 61 42 69', 'rasmus.berg@granlyrejser.dk', 3, 'Hans Hansen', #09/09/2023#, 'DEMO', False
  UNION ALL SELECT 261, 'Louise Jensen', 'Louise', 'Jensen', 'Indkøbschef', 'IT', 'Danmark', '+45 75 88 25 42', '+45 37 53 48 64', NULL, 2, 'Demo Sælger', #09/09/2023#, 'DEMO', False
  UNION ALL SELECT 262, 'Anna Åkesson', 'Anna', 'Åkesson', 'Försäljningschef', 'IT', 'Sverige', '+46 96 05 32 36', NULL, NULL, 3, 'Hans Hansen', #07/15/2022#, 'DEMO', False
  UNION ALL SELECT 262, 'Eva Nilsson', 'Eva', 'Nilsson', 'Försäljningschef', NULL, 'Sverige', '+46 35 29 39 23', '+46 27 77 23 94', 'eva.nilsson@bakkelytransport.se', 3, 'Hans Hansen', #07/15/2022#, 'DEMO', False
  UNION ALL SELECT 262, 'Karin Karlsson', 'Karin', 'Karlsson', 'VD', NULL, 'Sverige', '+46 39 29 03 35', NULL, 'karin.karlsson@bakkelytransport.se', 3, 'Hans Hansen', #07/15/2022#, 'DEMO', False
  UNION ALL SELECT 262, 'Anna Öberg', 'Anna', 'Öberg', 'Ekonomichef', 'Salg', 'Sverige', '+46 58 25 68 83', '+46 63 93 73 15', NULL, 3, 'Hans Hansen', #07/15/2022#, 'DEMO', False
  UNION ALL SELECT 263, 'Silje Haugen', 'Silje', 'Haugen', 'Økonomisjef', 'Salg', 'Norge', '+47 88 54 24 17', '+47 61 25 91 04', NULL, 3, 'Hans Hansen', #07/01/2022#, 'DEMO', False
  UNION ALL SELECT 263, 'Silje Olsen', 'Silje', 'Olsen', 'Daglig leder', NULL, 'Norge', '+47 52 49 08 82', NULL, 'silje.olsen@olasolberg.no', 5, 'Lars Bergström', #07/01/2022#, 'DEMO', False
  UNION ALL SELECT 264, 'Katrin Schröder', 'Katrin', 'Schröder', 'Vertriebsleiter', 'Indkøb', 'Tyskland', '+49 34 27 98 01', '+49 26 76 60 63', NULL, 5, 'Lars Bergström', #07/19/2024#, 'DEMO', False
  UNION ALL SELECT 264, 'Petra Schmidt', 'Petra', 'Schmidt', 'Leiter IT', NULL, 'Tyskland', '+49 50 60 01 48', NULL, 'petra.schmidt@kruegerstahlbau.de', 5, 'Lars Bergström', #07/19/2024#, 'DEMO', False
  UNION ALL SELECT 264, 'Petra Fischer', 'Petra', 'Fischer', 'Leiter IT', NULL, 'Tyskland', '+49 28 23 81 26', '+49 97 55 80 71', 'petra.fischer@kruegerstahlbau.de', 5, 'Lars Bergström', #07/19/2024#, 'DEMO', False
  UNION ALL SELECT 264, 'Jürgen Vogel', 'Jürgen', 'Vogel', 'Vertriebsleiter', NULL, 'Tyskland', '+49 22 43 69 97', '+49 62 02 29 07', 'juergen.vogel@kruegerstahlbau.de', 5, 'Lars Bergström', #07/19/2024#, 'DEMO', False
  UNION ALL SELECT 265, 'Peter Østergaard', 'Peter', 'Østergaard', 'Indehaver', NULL, 'Danmark', '+45 49 65 81 98', '+45 27 55 93 10', 'peter.oestergaard@solvangkonsulenterne.dk', 3, 'Hans Hansen', #06/01/2023#, 'DEMO', False
  UNION ALL SELECT 265, 'Anders Kjær', 'Anders', 'Kjær', 'Indehaver', NULL, 'Danmark', '+45 65 48 17 75', NULL, 'anders.kjaer@solvangkonsulenterne.dk', 3, 'Hans Hansen', #06/01/2023#, 'DEMO', False
  UNION ALL SELECT 265, 'Morten Christensen', 'Morten', 'Christensen', 'Indkøbschef', 'Ledelse', 'Danmark', '+45 90 00 59 72', NULL, 'morten.christensen@solvangkonsulenterne.dk', 3, 'Hans Hansen', #06/01/2023#, 'DEMO', False
  UNION ALL SELECT 266, 'Peter Sørensen', 'Peter', 'Sørensen', 'Lagerchef', 'Produktion', 'Danmark', '+45 82 69 14 34', '+45 55 21 07 54', 'peter.soerensen@boelgentransport.dk', 5, 'Lars Bergström', #10/20/2022#, 'DEMO', False
  UNION ALL SELECT 266, 'Søren Christensen', 'Søren', 'Christensen', 'Værkfører', NULL, 'Danmark', '+45 33 05 32 36', '+45 96 97 68 81', NULL, 6, 'Anke Vogel', #10/20/2022#, 'DEMO', False
  UNION ALL SELECT 267, 'Anne Lund', 'Anne', 'Lund', 'IT-chef', NULL, 'Danmark', '+45 48 01 69 19', NULL, NULL, 5, 'Lars Bergström', #06/09/2023#, 'DEMO', False
  UNION ALL SELECT 268, 'Niels Holm', 'Niels', 'Holm', 'IT-chef', 'Ledelse', 'Danmark', '+45 58 25 30 37', NULL, 'niels.holm@hansenbyg.dk', 6, 'Anke Vogel', #11/11/2023#, 'DEMO', False
  UNION ALL SELECT 268, 'Niels Sørensen', 'Niels', 'Sørensen', 'Indkøbschef', 'IT', 'Danmark', '+45 80 76 15 28', NULL, 'niels.soerensen@hansenbyg.dk', 6, 'Anke Vogel', #11/11/2023#, 'DEMO', False
  UNION ALL SELECT 268, 'Niels Jørgensen', 'Niels', 'Jørgensen', 'Værkfører', NULL, 'Danmark', '+45 96 60 36 35', '+45 20 33 70 59', NULL, 6, 'Anke Vogel', #11/11/2023#, 'DEMO', False
  UNION ALL SELECT 268, 'Morten Larsen', 'Morten', 'Larsen', 'IT-chef', NULL, 'Danmark', '+45 28 29 19 24', '+45 63 07 44 27', 'morten.larsen@hansenbyg.dk', 6, 'Anke Vogel', #11/11/2023#, 'DEMO', False
  UNION ALL SELECT 269, 'Anders Søndergaard', 'Anders', 'Søndergaard', 'Indehaver', 'Ledelse', 'Danmark', '+45 43 88 24 15', '+45 42 96 30 40', NULL, 3, 'Hans Hansen', #07/27/2023#, 'DEMO', True
  UNION ALL SELECT 269, 'Mads Sørensen', 'Mads', 'Sørensen', 'Værkfører', NULL, 'Danmark', '+45 26 78 70 25', '+45 26 77 00 14', NULL, 3, 'Hans Hansen', #07/27/2023#, 'DEMO', False
  UNION ALL SELECT 269, 'Peter Nielsen', 'Peter', 'Nielsen', 'Direktør', 'Salg', 'Danmark', '+45 50 10 33 32', NULL, 'peter.nielsen@egelykonsulenterne.dk', 3, 'Hans Hansen', #07/27/2023#, 'DEMO', False
  UNION ALL SELECT 269, 'Peter Pedersen', 'Peter', 'Pedersen', 'Indehaver', 'Økonomi', 'Danmark', '+45 22 63 89 78', '+45 94 29 72 02', 'peter.pedersen@egelykonsulenterne.dk', 3, 'Hans Hansen', #07/27/2023#, 'DEMO', False
  UNION ALL SELECT 270, 'Stefan Vogel', 'Stefan', 'Vogel', 'Leiter IT', 'Produktion', 'Tyskland', '+49 25 04 27 17', '+49 65 83 21 03', NULL, 3, 'Hans Hansen', #06/26/2023#, 'DEMO', False
  UNION ALL SELECT 270, 'Uwe Hoffmann', 'Uwe', 'Hoffmann', 'Prokurist', NULL, 'Tyskland', '+49 65 63 41 36', '+49 79 32 88 35', 'uwe.hoffmann@schneidergmbh.de', 2, 'Demo Sælger', #06/26/2023#, 'DEMO', False
  UNION ALL SELECT 270, 'Monika Becker', 'Monika', 'Becker', 'Geschäftsführer', 'Produktion', 'Tyskland', '+49 58 17 60 37', NULL, NULL, 2, 'Demo Sælger', #06/26/2023#, 'DEMO', False
  UNION ALL SELECT 271, 'Birgitte Andersen', 'Birgitte', 'Andersen', 'Sekretær', 'Indkøb', 'Danmark', '+45 70 18 32 64', NULL, 'birgitte.andersen@annesoerensen.dk', 6, 'Anke Vogel', #03/24/2023#, 'DEMO', False
  UNION ALL SELECT 272, 'Katrin Schneider', 'Katrin', 'Schneider', 'Leiter IT', NULL, 'Tyskland', '+49 32 83 53 97', '+49 55 64 19 50', 'katrin.schneider@atlantmaschinenbau.de', 2, 'Demo Sælger', #10/27/2023#, 'DEMO', False
  UNION ALL SELECT 273, 'Karen Kjær', 'Karen', 'Kjær', 'IT-chef', NULL, 'Danmark', '+45 86 91 05 83', '+45 58 50 26 54', NULL, 6, 'Anke Vogel', #04/03/2022#, 'DEMO', False
  UNION ALL SELECT 273, 'Anne Nielsen', 'Anne', 'Nielsen', 'Sekretær', NULL, 'Danmark', '+45 69 52 61 20', '+45 53 45 11 23', NULL, 6, 'Anke Vogel', #04/03/2022#, 'DEMO', False
  UNION ALL SELECT 273, 'Mads Mortensen', 'Mads', 'Mortensen', 'Indehaver', NULL, 'Danmark', '+45 92 54 53 63', '+45 85 23 12 90', 'mads.mortensen@polarkonsulenterne.dk', 6, 'Anke Vogel', #04/03/2022#, 'DEMO', False
  UNION ALL SELECT 273, 'Rasmus Mortensen', 'Rasmus', 'Mortensen', 'Værkfører', NULL, 'Danmark', '+45 93 49 31 62', '+45 97 31 07 30', NULL, 6, 'Anke Vogel', #04/03/2022#, 'DEMO', False
  UNION ALL SELECT 274, 'Johan Eriksson', 'Johan', 'Eriksson', 'Inköpschef', NULL, 'Sverige', '+46 76 45 82 82', NULL, 'johan.eriksson@bakkelytrae.se', 2, 'Demo Sælger', #02/26/2024#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 274, 'Maria Öberg', 'Maria', 'Öberg', 'VD', NULL, 'Sverige', '+46 37 81 72 59', '+46 38 26 65 88', NULL, 2, 'Demo Sælger', #02/26/2024#, 'DEMO', False
  UNION ALL SELECT 274, 'Johan Bergström', 'Johan', 'Bergström', 'Inköpschef', 'Salg', 'Sverige', '+46 54 76 42 98', NULL, 'johan.bergstroem@bakkelytrae.se', 2, 'Demo Sælger', #02/26/2024#, 'DEMO', False
  UNION ALL SELECT 274, 'Maria Lindqvist', 'Maria', 'Lindqvist', 'IT-chef', 'Økonomi', 'Sverige', '+46 74 00 87 99', '+46 20 79 05 76', 'maria.lindqvist@bakkelytrae.se', 2, 'Demo Sælger', #02/26/2024#, 'DEMO', False
  UNION ALL SELECT 275, 'Peter Holm', 'Peter', 'Holm', 'Sekretær', 'Økonomi', 'Danmark', '+45 77 24 05 19', '+45 91 67 83 92', NULL, 3, 'Hans Hansen', #09/15/2024#, 'DEMO', False
  UNION ALL SELECT 275, 'Birgitte Rasmussen', 'Birgitte', 'Rasmussen', 'Værkfører', 'Salg', 'Danmark', '+45 84 12 40 10', '+45 54 56 72 50', 'birgitte.rasmussen@hannechristensen.dk', 6, 'Anke Vogel', #09/15/2024#, 'DEMO', True
  UNION ALL SELECT 275, 'Anne Berg', 'Anne', 'Berg', 'Indkøbschef', 'Ledelse', 'Danmark', '+45 43 64 47 78', '+45 38 29 80 43', NULL, 3, 'Hans Hansen', #09/15/2024#, 'DEMO', False
  UNION ALL SELECT 275, 'Søren Mortensen', 'Søren', 'Mortensen', 'Sekretær', 'IT', 'Danmark', '+45 30 38 91 63', '+45 89 53 04 95', NULL, 3, 'Hans Hansen', #09/15/2024#, 'DEMO', False
  UNION ALL SELECT 276, 'Peter Andersen', 'Peter', 'Andersen', 'Lagerchef', 'Lager', 'Danmark', '+45 93 79 35 61', '+45 65 46 32 29', 'peter.andersen@elmegaardtryk.dk', 2, 'Demo Sælger', #12/05/2022#, 'DEMO', False
  UNION ALL SELECT 276, 'Mads Larsen', 'Mads', 'Larsen', 'Salgschef', NULL, 'Danmark', '+45 58 42 71 61', NULL, NULL, 5, 'Lars Bergström', #12/05/2022#, 'DEMO', False
  UNION ALL SELECT 277, 'Karen Lund', 'Karen', 'Lund', 'Direktør', 'Produktion', 'Danmark', '+45 34 94 59 54', '+45 52 31 90 71', 'karen.lund@boelgentransport.dk', 6, 'Anke Vogel', #02/25/2022#, 'DEMO', False
  UNION ALL SELECT 277, 'Jens Jørgensen', 'Jens', 'Jørgensen', 'Salgschef', 'Ledelse', 'Danmark', '+45 56 78 82 73', NULL, 'jens.joergensen@boelgentransport.dk', 6, 'Anke Vogel', #02/25/2022#, 'DEMO', False
  UNION ALL SELECT 277, 'Søren Lund', 'Søren', 'Lund', 'Sekretær', NULL, 'Danmark', '+45 84 62 40 34', '+45 78 42 77 35', 'soeren.lund@boelgentransport.dk', 6, 'Anke Vogel', #02/25/2022#, 'DEMO', False
  UNION ALL SELECT 277, 'Karen Mortensen', 'Karen', 'Mortensen', 'Økonomichef', 'Salg', 'Danmark', '+45 24 69 99 09', NULL, 'karen.mortensen@boelgentransport.dk', 6, 'Anke Vogel', #02/25/2022#, 'DEMO', False
  UNION ALL SELECT 278, 'Magnus Åkesson', 'Magnus', 'Åkesson', 'IT-chef', 'Lager', 'Sverige', '+46 20 40 52 74', NULL, 'magnus.aakesson@kronborgmoebler.se', 3, 'Hans Hansen', #07/01/2023#, 'DEMO', False
  UNION ALL SELECT 279, 'Magnus Johansson', 'Magnus', 'Johansson', 'Försäljningschef', 'Produktion', 'Sverige', '+46 44 83 42 59', NULL, 'magnus.johansson@polarbygg.se', 5, 'Lars Bergström', #05/13/2024#, 'DEMO', False
  UNION ALL SELECT 279, 'Anna Nilsson', 'Anna', 'Nilsson', 'Ekonomichef', 'Lager', 'Sverige', '+46 24 77 57 14', '+46 83 75 80 53', 'anna.nilsson@polarbygg.se', 2, 'Demo Sælger', #05/13/2024#, 'DEMO', False
  UNION ALL SELECT 279, 'Anna Bergström', 'Anna', 'Bergström', 'Ekonomichef', 'Indkøb', 'Sverige', '+46 64 87 94 91', NULL, 'anna.bergstroem@polarbygg.se', 5, 'Lars Bergström', #05/13/2024#, 'DEMO', False
  UNION ALL SELECT 280, 'Niels Hansen', 'Niels', 'Hansen', 'Indkøbschef', 'Indkøb', 'Danmark', '+45 64 85 15 64', '+45 26 64 64 33', 'niels.hansen@soendergaardrejser.dk', 3, 'Hans Hansen', #12/23/2022#, 'DEMO', False
  UNION ALL SELECT 281, 'Johan Eriksson', 'Johan', 'Eriksson', 'Inköpschef', 'Økonomi', 'Sverige', '+46 86 96 59 92', '+46 83 44 81 14', 'johan.eriksson@lindqvistab.se', 6, 'Anke Vogel', #05/24/2023#, 'DEMO', False
  UNION ALL SELECT 281, 'Eva Karlsson', 'Eva', 'Karlsson', 'VD', 'Økonomi', 'Sverige', '+46 39 97 42 50', '+46 60 96 84 15', NULL, 6, 'Anke Vogel', #05/24/2023#, 'DEMO', False
  UNION ALL SELECT 282, 'Louise Larsen', 'Louise', 'Larsen', 'Indkøbschef', 'Ledelse', 'Danmark', '+45 83 64 34 55', '+45 70 43 93 07', 'louise.larsen@nielsnielsen.dk', 2, 'Demo Sælger', #04/17/2021#, 'DEMO', False
  UNION ALL SELECT 283, 'Karin Bergström', 'Karin', 'Bergström', 'Ekonomichef', NULL, 'Sverige', '+46 33 50 00 55', '+46 78 03 70 50', 'karin.bergstroem@bakkelytransport.se', 3, 'Hans Hansen', #03/09/2021#, 'DEMO', False
  UNION ALL SELECT 283, 'Per Åkesson', 'Per', 'Åkesson', 'IT-chef', 'Salg', 'Sverige', '+46 46 06 66 29', '+46 76 16 43 99', 'per.aakesson@bakkelytransport.se', 3, 'Hans Hansen', #03/09/2021#, 'DEMO', False
  UNION ALL SELECT 283, 'Per Andersson', 'Per', 'Andersson', 'Försäljningschef', NULL, 'Sverige', '+46 34 57 20 63', '+46 34 18 81 93', 'per.andersson@bakkelytransport.se', 3, 'Hans Hansen', #03/09/2021#, 'DEMO', False
  UNION ALL SELECT 283, 'Maria Bergström', 'Maria', 'Bergström', 'Försäljningschef', NULL, 'Sverige', '+46 36 93 92 07', '+46 23 55 85 37', NULL, 3, 'Hans Hansen', #03/09/2021#, 'DEMO', False
  UNION ALL SELECT 284, 'Eva Lindqvist', 'Eva', 'Lindqvist', 'IT-chef', 'Ledelse', 'Sverige', '+46 49 34 43 54', '+46 95 94 89 62', NULL, 2, 'Demo Sælger', #05/05/2022#, 'DEMO', False
  UNION ALL SELECT 284, 'Per Nilsson', 'Per', 'Nilsson', 'Ekonomichef', 'Lager', 'Sverige', '+46 84 15 48 77', NULL, 'per.nilsson@larsoeberg.se', 6, 'Anke Vogel', #05/05/2022#, 'DEMO', False
  UNION ALL SELECT 284, 'Ingrid Bergström', 'Ingrid', 'Bergström', 'IT-chef', NULL, 'Sverige', '+46 73 14 06 32', NULL, NULL, 3, 'Hans Hansen', #05/05/2022#, 'DEMO', False
  UNION ALL SELECT 284, 'Maria Svensson', 'Maria', 'Svensson', 'Inköpschef', 'Økonomi', 'Sverige', '+46 90 72 51 39', '+46 58 69 91 04', 'maria.svensson@larsoeberg.se', 3, 'Hans Hansen', #05/05/2022#, 'DEMO', False
  UNION ALL SELECT 285, 'Morten Berg', 'Morten', 'Berg', 'Sekretær', 'Ledelse', 'Danmark', '+45 60 96 38 75', NULL, 'morten.berg@granlyrejser.dk', 6, 'Anke Vogel', #04/22/2021#, 'DEMO', False
  UNION ALL SELECT 286, 'Peter Østergaard', 'Peter', 'Østergaard', 'Direktør', 'Økonomi', 'Danmark', '+45 23 07 38 60', NULL, NULL, 5, 'Lars Bergström', #04/02/2022#, 'DEMO', False
  UNION ALL SELECT 287, 'Ingrid Svensson', 'Ingrid', 'Svensson', 'Ekonomichef', 'Salg', 'Sverige', '+46 25 47 33 18', '+46 46 35 39 30', NULL, 5, 'Lars Bergström', #09/23/2021#, 'DEMO', True
  UNION ALL SELECT 287, 'Maria Bergström', 'Maria', 'Bergström', 'Försäljningschef', NULL, 'Sverige', '+46 70 11 29 56', NULL, 'maria.bergstroem@johanssonmaskin.se', 5, 'Lars Bergström', #09/23/2021#, 'DEMO', False
  UNION ALL SELECT 288, 'Lars Nilsson', 'Lars', 'Nilsson', 'VD', NULL, 'Sverige', '+46 67 10 75 57', '+46 75 62 08 08', 'lars.nilsson@boelgenmoebler.se', 2, 'Demo Sælger', #09/18/2023#, 'DEMO', False
  UNION ALL SELECT 288, 'Erik Karlsson', 'Erik', 'Karlsson', 'Ekonomichef', 'Indkøb', 'Sverige', '+46 49 72 62 27', '+46 24 85 97 89', 'erik.karlsson@boelgenmoebler.se', 5, 'Lars Bergström', #09/18/2023#, 'DEMO', False
  UNION ALL SELECT 289, 'Mette Nielsen', 'Mette', 'Nielsen', 'Lagerchef', 'Lager', 'Danmark', '+45 89 47 75 71', '+45 95 36 20 14', NULL, 5, 'Lars Bergström', #09/09/2022#, 'DEMO', False
  UNION ALL SELECT 289, 'Lise Larsen', 'Lise', 'Larsen', 'IT-chef', NULL, 'Danmark', '+45 79 79 75 61', '+45 78 56 35 96', 'lise.larsen@pedersenaps.dk', 5, 'Lars Bergström', #09/09/2022#, 'DEMO', True
  UNION ALL SELECT 290, 'Karen Rasmussen', 'Karen', 'Rasmussen', 'Salgschef', NULL, 'Danmark', '+45 93 55 10 36', '+45 90 86 22 51', 'karen.rasmussen@havbliklogistik.dk', 3, 'Hans Hansen', #05/27/2024#, 'DEMO', False
  UNION ALL SELECT 290, 'Søren Søndergaard', 'Søren', 'Søndergaard', 'Lagerchef', 'IT', 'Danmark', '+45 39 64 26 13', '+45 91 82 58 11', 'soeren.soendergaard@havbliklogistik.dk', 3, 'Hans Hansen', #05/27/2024#, 'DEMO', False
  UNION ALL SELECT 290, 'Rasmus Jørgensen', 'Rasmus', 'Jørgensen', 'Indehaver', NULL, 'Danmark', '+45 35 82 53 09', '+45 86 14 87 07', 'rasmus.joergensen@havbliklogistik.dk', 3, 'Hans Hansen', #05/27/2024#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 291, 'Rasmus Larsen', 'Rasmus', 'Larsen', 'Værkfører', 'Ledelse', 'Danmark', '+45 44 70 30 24', '+45 56 45 24 92', 'rasmus.larsen@nielspedersen.dk', 5, 'Lars Bergström', #05/04/2022#, 'DEMO', False
  UNION ALL SELECT 291, 'Mads Dahl', 'Mads', 'Dahl', 'IT-chef', NULL, 'Danmark', '+45 60 29 62 17', '+45 53 68 98 61', 'mads.dahl@nielspedersen.dk', 5, 'Lars Bergström', #05/04/2022#, 'DEMO', False
  UNION ALL SELECT 292, 'Camilla Pedersen', 'Camilla', 'Pedersen', 'Lagerchef', NULL, 'Danmark', '+45 88 17 40 46', '+45 39 82 19 44', 'camilla.pedersen@rasmuskjaer.dk', 6, 'Anke Vogel', #09/27/2021#, 'DEMO', False
  UNION ALL SELECT 292, 'Søren Søndergaard', 'Søren', 'Søndergaard', 'Indehaver', 'IT', 'Danmark', '+45 68 84 58 96', '+45 79 81 21 34', 'soeren.soendergaard@rasmuskjaer.dk', 6, 'Anke Vogel', #09/27/2021#, 'DEMO', False
  UNION ALL SELECT 293, 'Birgitte Pedersen', 'Birgitte', 'Pedersen', 'Økonomichef', NULL, 'Danmark', '+45 69 71 56 01', '+45 90 47 20 04', 'birgitte.pedersen@nordicvvs.dk', 2, 'Demo Sælger', #03/24/2022#, 'DEMO', False
  UNION ALL SELECT 293, 'Søren Mortensen', 'Søren', 'Mortensen', 'Sekretær', 'Indkøb', 'Danmark', '+45 76 66 98 19', '+45 61 22 32 79', 'soeren.mortensen@nordicvvs.dk', 2, 'Demo Sælger', #03/24/2022#, 'DEMO', False
  UNION ALL SELECT 293, 'Morten Mortensen', 'Morten', 'Mortensen', 'IT-chef', 'Ledelse', 'Danmark', '+45 67 38 07 46', '+45 59 16 04 18', 'morten.mortensen@nordicvvs.dk', 2, 'Demo Sælger', #03/24/2022#, 'DEMO', False
  UNION ALL SELECT 293, 'Camilla Rasmussen', 'Camilla', 'Rasmussen', 'Lagerchef', 'Lager', 'Danmark', '+45 62 41 80 06', '+45 85 51 69 32', 'camilla.rasmussen@nordicvvs.dk', 2, 'Demo Sælger', #03/24/2022#, 'DEMO', False
  UNION ALL SELECT 294, 'Rasmus Søndergaard', 'Rasmus', 'Søndergaard', 'Indehaver', NULL, 'Danmark', '+45 72 73 69 50', NULL, 'rasmus.soendergaard@jenssoerensen.dk', 3, 'Hans Hansen', #09/19/2024#, 'DEMO', False
  UNION ALL SELECT 294, 'Birgitte Dahl', 'Birgitte', 'Dahl', 'IT-chef', 'Lager', 'Danmark', '+45 20 24 50 49', '+45 37 93 52 34', 'birgitte.dahl@jenssoerensen.dk', 3, 'Hans Hansen', #09/19/2024#, 'DEMO', False
  UNION ALL SELECT 294, 'Mette Hansen', 'Mette', 'Hansen', 'Indehaver', NULL, 'Danmark', '+45 85 32 20 48', '+45 87 91 28 66', 'mette.hansen@jenssoerensen.dk', 3, 'Hans Hansen', #09/19/2024#, 'DEMO', False
  UNION ALL SELECT 294, 'Louise Pedersen', 'Louise', 'Pedersen', 'Lagerchef', 'IT', 'Danmark', '+45 31 08 96 69', NULL, NULL, 3, 'Hans Hansen', #09/19/2024#, 'DEMO', False
  UNION ALL SELECT 295, 'Birgitte Østergaard', 'Birgitte', 'Østergaard', 'Direktør', NULL, 'Danmark', '+45 69 96 05 01', NULL, 'birgitte.oestergaard@stjernefoder.dk', 6, 'Anke Vogel', #03/09/2023#, 'DEMO', False
  UNION ALL SELECT 295, 'Camilla Holm', 'Camilla', 'Holm', 'Værkfører', NULL, 'Danmark', '+45 62 46 88 08', NULL, 'camilla.holm@stjernefoder.dk', 2, 'Demo Sælger', #03/09/2023#, 'DEMO', False
  UNION ALL SELECT 295, 'Mads Pedersen', 'Mads', 'Pedersen', 'Salgschef', 'Indkøb', 'Danmark', '+45 20 32 13 51', '+45 34 18 57 27', NULL, 5, 'Lars Bergström', #03/09/2023#, 'DEMO', False
  UNION ALL SELECT 295, 'Mads Berg', 'Mads', 'Berg', 'Direktør', 'Salg', 'Danmark', '+45 45 79 54 88', '+45 77 68 56 43', 'mads.berg@stjernefoder.dk', 2, 'Demo Sælger', #03/09/2023#, 'DEMO', False
  UNION ALL SELECT 296, 'Camilla Søndergaard', 'Camilla', 'Søndergaard', 'Direktør', NULL, 'Danmark', '+45 87 73 60 25', '+45 44 01 27 44', NULL, 5, 'Lars Bergström', #03/14/2021#, 'DEMO', False
  UNION ALL SELECT 297, 'Karen Sørensen', 'Karen', 'Sørensen', 'IT-chef', 'Produktion', 'Danmark', '+45 83 29 86 12', '+45 55 30 58 24', 'karen.soerensen@bakkelyhandel.dk', 2, 'Demo Sælger', #06/10/2021#, 'DEMO', False
  UNION ALL SELECT 298, 'Hanne Jensen', 'Hanne', 'Jensen', 'Direktør', NULL, 'Danmark', '+45 43 51 77 47', NULL, 'hanne.jensen@kronborgmaskiner.dk', 5, 'Lars Bergström', #12/04/2024#, 'DEMO', False
  UNION ALL SELECT 298, 'Anders Andersen', 'Anders', 'Andersen', 'Sekretær', 'Lager', 'Danmark', '+45 29 27 82 86', NULL, NULL, 6, 'Anke Vogel', #12/04/2024#, 'DEMO', False
  UNION ALL SELECT 298, 'Rasmus Hansen', 'Rasmus', 'Hansen', 'Lagerchef', NULL, 'Danmark', '+45 67 02 52 60', NULL, 'rasmus.hansen@kronborgmaskiner.dk', 6, 'Anke Vogel', #12/04/2024#, 'DEMO', False
  UNION ALL SELECT 299, 'Jens Dahl', 'Jens', 'Dahl', 'Indkøbschef', NULL, 'Danmark', '+45 74 72 95 83', NULL, 'jens.dahl@camillaandersen.dk', 5, 'Lars Bergström', #06/05/2021#, 'DEMO', False
  UNION ALL SELECT 299, 'Mette Sørensen', 'Mette', 'Sørensen', 'Sekretær', 'Ledelse', 'Danmark', '+45 82 39 63 58', '+45 26 57 79 52', 'mette.soerensen@camillaandersen.dk', 5, 'Lars Bergström', #06/05/2021#, 'DEMO', False
  UNION ALL SELECT 299, 'Søren Jørgensen', 'Søren', 'Jørgensen', 'IT-chef', 'Produktion', 'Danmark', '+45 39 70 41 06', NULL, 'soeren.joergensen@camillaandersen.dk', 5, 'Lars Bergström', #06/05/2021#, 'DEMO', True
  UNION ALL SELECT 299, 'Birgitte Andersen', 'Birgitte', 'Andersen', 'IT-chef', 'IT', 'Danmark', '+45 48 36 51 17', '+45 61 96 28 33', 'birgitte.andersen@camillaandersen.dk', 5, 'Lars Bergström', #06/05/2021#, 'DEMO', False
  UNION ALL SELECT 300, 'Karin Lindqvist', 'Karin', 'Lindqvist', 'Inköpschef', 'Indkøb', 'Sverige', '+46 24 89 41 11', NULL, 'karin.lindqvist@boelgenhandel.se', 6, 'Anke Vogel', #10/25/2022#, 'DEMO', False
  UNION ALL SELECT 301, 'Ingrid Eriksson', 'Ingrid', 'Eriksson', 'VD', NULL, 'Sverige', '+46 70 49 91 50', '+46 29 94 64 27', 'ingrid.eriksson@baltichandel.se', 6, 'Anke Vogel', #08/23/2023#, 'DEMO', False
  UNION ALL SELECT 301, 'Johan Svensson', 'Johan', 'Svensson', 'IT-chef', 'Indkøb', 'Sverige', '+46 55 38 17 93', '+46 89 88 51 89', 'johan.svensson@baltichandel.se', 6, 'Anke Vogel', #08/23/2023#, 'DEMO', False
  UNION ALL SELECT 302, 'Knut Haugen', 'Knut', 'Haugen', 'Salgssjef', NULL, 'Norge', '+47 46 30 82 40', NULL, NULL, 5, 'Lars Bergström', #10/21/2021#, 'DEMO', False
  UNION ALL SELECT 302, 'Silje Johansen', 'Silje', 'Johansen', 'Økonomisjef', NULL, 'Norge', '+47 33 26 92 19', NULL, NULL, 5, 'Lars Bergström', #10/21/2021#, 'DEMO', False
  UNION ALL SELECT 302, 'Ola Hansen', 'Ola', 'Hansen', 'Økonomisjef', NULL, 'Norge', '+47 47 57 10 93', NULL, 'ola.hansen@skovlyfisk.no', 5, 'Lars Bergström', #10/21/2021#, 'DEMO', False
  UNION ALL SELECT 303, 'Jens Hansen', 'Jens', 'Hansen', 'Lagerchef', 'Salg', 'Danmark', '+45 74 30 80 59', '+45 55 25 01 59', 'jens.hansen@rasmussenco.dk', 5, 'Lars Bergström', #09/08/2024#, 'DEMO', False
  UNION ALL SELECT 303, 'Peter Dahl', 'Peter', 'Dahl', 'Værkfører', 'Salg', 'Danmark', '+45 29 82 15 60', '+45 68 74 93 23', 'peter.dahl@rasmussenco.dk', 6, 'Anke Vogel', #09/08/2024#, 'DEMO', False
  UNION ALL SELECT 303, 'Mette Berg', 'Mette', 'Berg', 'IT-chef', NULL, 'Danmark', '+45 53 32 97 28', '+45 76 77 85 71', 'mette.berg@rasmussenco.dk', 5, 'Lars Bergström', #09/08/2024#, 'DEMO', False
  UNION ALL SELECT 303, 'Birgitte Hansen', 'Birgitte', 'Hansen', 'Salgschef', 'Indkøb', 'Danmark', '+45 80 46 82 78', NULL, 'birgitte.hansen@rasmussenco.dk', 5, 'Lars Bergström', #09/08/2024#, 'DEMO', False
  UNION ALL SELECT 304, 'Louise Dahl', 'Louise', 'Dahl', 'Direktør', NULL, 'Danmark', '+45 69 17 32 24', '+45 91 67 59 51', 'louise.dahl@joergensenelektro.dk', 5, 'Lars Bergström', #02/14/2023#, 'DEMO', True
  UNION ALL SELECT 304, 'Niels Nielsen', 'Niels', 'Nielsen', 'Lagerchef', NULL, 'Danmark', '+45 84 00 36 08', NULL, 'niels.nielsen@joergensenelektro.dk', 5, 'Lars Bergström', #02/14/2023#, 'DEMO', False
  UNION ALL SELECT 304, 'Mads Kjær', 'Mads', 'Kjær', 'IT-chef', 'Økonomi', 'Danmark', '+45 26 47 08 90', NULL, 'mads.kjaer@joergensenelektro.dk', 5, 'Lars Bergström', #02/14/2023#, 'DEMO', False
  UNION ALL SELECT 304, 'Niels Søndergaard', 'Niels', 'Søndergaard', 'Økonomichef', NULL, 'Danmark', '+45 67 97 41 42', '+45 70 62 21 93', 'niels.soendergaard@joergensenelektro.dk', 5, 'Lars Bergström', #02/14/2023#, 'DEMO', False
  UNION ALL SELECT 305, 'Jens Nielsen', 'Jens', 'Nielsen', 'Direktør', 'Produktion', 'Danmark', '+45 23 67 59 60', NULL, 'jens.nielsen@peterhansen.dk', 2, 'Demo Sælger', #09/15/2023#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 305, 'Hanne Rasmussen', 'Hanne', 'Rasmussen', 'Værkfører', 'Produktion', 'Danmark', '+45 30 87 59 30', NULL, 'hanne.rasmussen@peterhansen.dk', 6, 'Anke Vogel', #09/15/2023#, 'DEMO', False
  UNION ALL SELECT 305, 'Niels Dahl', 'Niels', 'Dahl', 'Sekretær', NULL, 'Danmark', '+45 40 27 28 62', '+45 46 99 22 85', 'niels.dahl@peterhansen.dk', 6, 'Anke Vogel', #09/15/2023#, 'DEMO', False
  UNION ALL SELECT 306, 'Karin Karlsson', 'Karin', 'Karlsson', 'Ekonomichef', 'Økonomi', 'Sverige', '+46 49 60 58 24', '+46 94 14 63 24', 'karin.karlsson@fjordmoebler.se', 5, 'Lars Bergström', #11/17/2021#, 'DEMO', False
  UNION ALL SELECT 306, 'Eva Nilsson', 'Eva', 'Nilsson', 'VD', 'Produktion', 'Sverige', '+46 88 16 71 40', '+46 39 32 98 47', NULL, 5, 'Lars Bergström', #11/17/2021#, 'DEMO', False
  UNION ALL SELECT 307, 'Ola Solberg', 'Ola', 'Solberg', 'Innkjøpssjef', NULL, 'Norge', '+47 64 32 75 84', '+47 32 34 70 96', 'ola.solberg@kronborgmaskin.no', 5, 'Lars Bergström', #04/19/2022#, 'DEMO', False
  UNION ALL SELECT 307, 'Ingrid Johansen', 'Ingrid', 'Johansen', 'Økonomisjef', 'Økonomi', 'Norge', '+47 37 25 00 97', NULL, 'ingrid.johansen@kronborgmaskin.no', 5, 'Lars Bergström', #04/19/2022#, 'DEMO', False
  UNION ALL SELECT 307, 'Silje Haugen', 'Silje', 'Haugen', 'Salgssjef', NULL, 'Norge', '+47 79 16 39 57', '+47 32 53 51 03', NULL, 5, 'Lars Bergström', #04/19/2022#, 'DEMO', False
  UNION ALL SELECT 307, 'Knut Olsen', 'Knut', 'Olsen', 'Daglig leder', 'IT', 'Norge', '+47 87 82 48 01', '+47 72 70 17 91', 'knut.olsen@kronborgmaskin.no', 5, 'Lars Bergström', #04/19/2022#, 'DEMO', False
  UNION ALL SELECT 308, 'Morten Lund', 'Morten', 'Lund', 'Lagerchef', 'Salg', 'Danmark', '+45 67 48 92 83', '+45 35 05 49 09', NULL, 6, 'Anke Vogel', #10/22/2024#, 'DEMO', False
  UNION ALL SELECT 308, 'Hanne Søndergaard', 'Hanne', 'Søndergaard', 'Lagerchef', NULL, 'Danmark', '+45 34 91 50 15', NULL, NULL, 6, 'Anke Vogel', #10/22/2024#, 'DEMO', False
  UNION ALL SELECT 309, 'Mette Kjær', 'Mette', 'Kjær', 'Økonomichef', 'Indkøb', 'Danmark', '+45 97 42 68 44', '+45 30 13 89 71', 'mette.kjaer@soerensenbyg.dk', 5, 'Lars Bergström', #06/20/2022#, 'DEMO', False
  UNION ALL SELECT 309, 'Hanne Rasmussen', 'Hanne', 'Rasmussen', 'Lagerchef', 'IT', 'Danmark', '+45 58 78 63 75', '+45 35 22 75 90', NULL, 5, 'Lars Bergström', #06/20/2022#, 'DEMO', False
  UNION ALL SELECT 309, 'Lise Kjær', 'Lise', 'Kjær', 'Værkfører', 'Salg', 'Danmark', '+45 45 36 11 04', '+45 76 72 03 30', 'lise.kjaer@soerensenbyg.dk', 5, 'Lars Bergström', #06/20/2022#, 'DEMO', False
  UNION ALL SELECT 309, 'Jens Østergaard', 'Jens', 'Østergaard', 'Direktør', 'Produktion', 'Danmark', '+45 25 32 46 87', NULL, 'jens.oestergaard@soerensenbyg.dk', 5, 'Lars Bergström', #06/20/2022#, 'DEMO', False
  UNION ALL SELECT 310, 'Anders Pedersen', 'Anders', 'Pedersen', 'Værkfører', NULL, 'Danmark', '+45 75 85 14 86', '+45 93 03 91 52', 'anders.pedersen@baltictrading.dk', 5, 'Lars Bergström', #05/01/2021#, 'DEMO', False
  UNION ALL SELECT 310, 'Søren Mortensen', 'Søren', 'Mortensen', 'Økonomichef', NULL, 'Danmark', '+45 26 59 19 16', '+45 71 18 71 52', NULL, 5, 'Lars Bergström', #05/01/2021#, 'DEMO', False
  UNION ALL SELECT 311, 'Anna Öberg', 'Anna', 'Öberg', 'Inköpschef', 'Indkøb', 'Sverige', '+46 72 79 08 46', '+46 57 58 13 83', 'anna.oeberg@skovlymaskin.se', 5, 'Lars Bergström', #04/12/2022#, 'DEMO', False
  UNION ALL SELECT 311, 'Lars Johansson', 'Lars', 'Johansson', 'Inköpschef', 'Økonomi', 'Sverige', '+46 38 86 41 90', '+46 90 20 54 25', 'lars.johansson@skovlymaskin.se', 6, 'Anke Vogel', #04/12/2022#, 'DEMO', False
  UNION ALL SELECT 311, 'Per Andersson', 'Per', 'Andersson', 'Inköpschef', NULL, 'Sverige', '+46 63 27 07 91', NULL, NULL, 2, 'Demo Sælger', #04/12/2022#, 'DEMO', True
  UNION ALL SELECT 312, 'Mette Christensen', 'Mette', 'Christensen', 'Direktør', 'Indkøb', 'Danmark', '+45 66 86 12 35', NULL, NULL, 5, 'Lars Bergström', #01/07/2024#, 'DEMO', False
  UNION ALL SELECT 312, 'Louise Christensen', 'Louise', 'Christensen', 'Direktør', 'Salg', 'Danmark', '+45 21 08 11 30', '+45 48 82 65 90', 'louise.christensen@stjernemaskiner.dk', 6, 'Anke Vogel', #01/07/2024#, 'DEMO', False
  UNION ALL SELECT 312, 'Birgitte Jensen', 'Birgitte', 'Jensen', 'Økonomichef', 'Produktion', 'Danmark', '+45 26 68 67 51', '+45 81 87 44 90', NULL, 5, 'Lars Bergström', #01/07/2024#, 'DEMO', False
  UNION ALL SELECT 312, 'Morten Hansen', 'Morten', 'Hansen', 'Direktør', 'Salg', 'Danmark', '+45 95 81 27 17', '+45 75 81 66 92', 'morten.hansen@stjernemaskiner.dk', 6, 'Anke Vogel', #01/07/2024#, 'DEMO', False
  UNION ALL SELECT 313, 'Birgitte Østergaard', 'Birgitte', 'Østergaard', 'Lagerchef', 'Salg', 'Danmark', '+45 30 52 36 23', '+45 66 15 54 36', NULL, 2, 'Demo Sælger', #04/23/2022#, 'DEMO', False
  UNION ALL SELECT 313, 'Lise Sørensen', 'Lise', 'Sørensen', 'Økonomichef', NULL, 'Danmark', '+45 81 08 45 97', NULL, 'lise.soerensen@jenschristensen.dk', 2, 'Demo Sælger', #04/23/2022#, 'DEMO', False
  UNION ALL SELECT 313, 'Peter Kjær', 'Peter', 'Kjær', 'Lagerchef', NULL, 'Danmark', '+45 66 58 71 93', '+45 33 64 18 95', 'peter.kjaer@jenschristensen.dk', 2, 'Demo Sælger', #04/23/2022#, 'DEMO', False
  UNION ALL SELECT 314, 'Camilla Jensen', 'Camilla', 'Jensen', 'Lagerchef', NULL, 'Danmark', '+45 97 83 12 42', '+45 50 96 75 47', 'camilla.jensen@louiselund.dk', 2, 'Demo Sælger', #04/10/2023#, 'DEMO', False
  UNION ALL SELECT 314, 'Karen Berg', 'Karen', 'Berg', 'Indkøbschef', NULL, 'Danmark', '+45 36 43 26 14', '+45 43 72 79 70', 'karen.berg@louiselund.dk', 2, 'Demo Sælger', #04/10/2023#, 'DEMO', False
  UNION ALL SELECT 314, 'Birgitte Mortensen', 'Birgitte', 'Mortensen', 'Indehaver', 'Lager', 'Danmark', '+45 53 16 29 35', '+45 66 04 18 59', 'birgitte.mortensen@louiselund.dk', 2, 'Demo Sælger', #04/10/2023#, 'DEMO', False
  UNION ALL SELECT 314, 'Birgitte Berg', 'Birgitte', 'Berg', 'Lagerchef', NULL, 'Danmark', '+45 68 30 66 99', NULL, 'birgitte.berg@louiselund.dk', 2, 'Demo Sælger', #04/10/2023#, 'DEMO', False
  UNION ALL SELECT 315, 'Knut Johansen', 'Knut', 'Johansen', 'Økonomisjef', NULL, 'Norge', '+47 84 26 54 24', '+47 59 58 29 76', NULL, 5, 'Lars Bergström', #10/22/2021#, 'DEMO', False
  UNION ALL SELECT 315, 'Ingrid Johansen', 'Ingrid', 'Johansen', 'Innkjøpssjef', 'Produktion', 'Norge', '+47 52 89 01 38', NULL, 'ingrid.johansen@solvangshipping.no', 5, 'Lars Bergström', #10/22/2021#, 'DEMO', False
  UNION ALL SELECT 316, 'Anke Schröder', 'Anke', 'Schröder', 'Geschäftsführer', 'IT', 'Tyskland', '+49 81 54 04 55', '+49 87 25 36 26', 'anke.schroeder@vikingelektrotechnik.de', 2, 'Demo Sælger', #03/27/2021#, 'DEMO', False
  UNION ALL SELECT 316, 'Thomas Becker', 'Thomas', 'Becker', 'Vertriebsleiter', 'Salg', 'Tyskland', '+49 56 41 85 33', '+49 68 00 48 16', 'thomas.becker@vikingelektrotechnik.de', 6, 'Anke Vogel', #03/27/2021#, 'DEMO', False
  UNION ALL SELECT 316, 'Anke Weber', 'Anke', 'Weber', 'Geschäftsführer', NULL, 'Tyskland', '+49 52 27 97 29', '+49 25 25 55 43', 'anke.weber@vikingelektrotechnik.de', 2, 'Demo Sælger', #03/27/2021#, 'DEMO', False
  UNION ALL SELECT 317, 'Lars Eriksson', 'Lars', 'Eriksson', 'Försäljningschef', NULL, 'Sverige', '+46 51 83 76 82', NULL, 'lars.eriksson@lyngehandel.se', 3, 'Hans Hansen', #06/21/2021#, 'DEMO', False
  UNION ALL SELECT 317, 'Eva Åkesson', 'Eva', 'Åkesson', 'Ekonomichef', 'Indkøb', 'Sverige', '+46 38 05 37 85', NULL, NULL, 3, 'Hans Hansen', #06/21/2021#, 'DEMO', False
  UNION ALL SELECT 318, 'Ola Bakke', 'Ola', 'Bakke', 'Innkjøpssjef', 'Økonomi', 'Norge', '+47 45 69 12 02', '+47 74 11 39 41', 'ola.bakke@vestkystfisk.no', 3, 'Hans Hansen', #11/19/2023#, 'DEMO', False
  UNION ALL SELECT 318, 'Silje Bakke', 'Silje', 'Bakke', 'Daglig leder', NULL, 'Norge', '+47 96 52 03 67', '+47 29 23 25 36', 'silje.bakke@vestkystfisk.no', 2, 'Demo Sælger', #11/19/2023#, 'DEMO', False
  UNION ALL SELECT 318, 'Bjørn Olsen', 'Bjørn', 'Olsen', 'Økonomisjef', 'IT', 'Norge', '+47 89 09 20 81', '+47 86 52 99 88', 'bjoern.olsen@vestkystfisk.no', 2, 'Demo Sælger', #11/19/2023#, 'DEMO', False;
INSERT INTO Kontakt (Kontakt_Kundenummer, Kontakt_navn, FirstNames, LastName, Kontakt_Stilling, Kontakt_Afdeling, Kontakt_Land, Kontakt_Telefonnummer, Kontakt_Telefax, kontakt_email, Kontakt_Peger_til_sælger, Kontakt_Sælger, Kontakt_Oprettet, Kontakt_Oprettet_af, kontakt_MailStop)
  SELECT 318, 'Silje Haugen', 'Silje', 'Haugen', 'Salgssjef', NULL, 'Norge', '+47 65 63 64 32', '+47 87 44 44 28', NULL, 2, 'Demo Sælger', #11/19/2023#, 'DEMO', False
  UNION ALL SELECT 319, 'Niels Jensen', 'Niels', 'Jensen', 'Indehaver', NULL, 'Danmark', '+45 55 08 17 54', NULL, 'niels.jensen@mortenlund.dk', 3, 'Hans Hansen', #10/13/2021#, 'DEMO', False
  UNION ALL SELECT 319, 'Søren Holm', 'Søren', 'Holm', 'Lagerchef', 'IT', 'Danmark', '+45 56 06 55 63', '+45 64 86 38 33', 'soeren.holm@mortenlund.dk', 3, 'Hans Hansen', #10/13/2021#, 'DEMO', False
  UNION ALL SELECT 319, 'Søren Christensen', 'Søren', 'Christensen', 'Salgschef', 'Ledelse', 'Danmark', '+45 32 92 89 65', '+45 24 25 65 09', NULL, 3, 'Hans Hansen', #10/13/2021#, 'DEMO', False
  UNION ALL SELECT 320, 'Niels Pedersen', 'Niels', 'Pedersen', 'Lagerchef', NULL, 'Danmark', '+45 95 40 84 70', NULL, 'niels.pedersen@jensen.dk', 3, 'Hans Hansen', #09/05/2022#, 'DEMO', False
  UNION ALL SELECT 320, 'Birgitte Holm', 'Birgitte', 'Holm', 'Økonomichef', NULL, 'Danmark', '+45 69 84 53 30', '+45 22 44 82 72', NULL, 5, 'Lars Bergström', #09/05/2022#, 'DEMO', False
  UNION ALL SELECT 320, 'Camilla Mortensen', 'Camilla', 'Mortensen', 'IT-chef', 'Ledelse', 'Danmark', '+45 95 43 70 13', '+45 53 90 18 39', NULL, 5, 'Lars Bergström', #09/05/2022#, 'DEMO', False;

INSERT INTO Kundelink (Kundenr, linktype, Saelger)
  SELECT 4, 2, 3
  UNION ALL SELECT 21, 3, 5
  UNION ALL SELECT 35, 2, 2
  UNION ALL SELECT 38, 3, 2
  UNION ALL SELECT 50, 3, 5
  UNION ALL SELECT 64, 1, 3
  UNION ALL SELECT 79, 2, 5
  UNION ALL SELECT 82, 3, 5
  UNION ALL SELECT 85, 2, 2
  UNION ALL SELECT 102, 2, 2
  UNION ALL SELECT 108, 3, 3
  UNION ALL SELECT 110, 2, 3
  UNION ALL SELECT 114, 2, 6
  UNION ALL SELECT 115, 3, 3
  UNION ALL SELECT 116, 1, 2
  UNION ALL SELECT 119, 2, 2
  UNION ALL SELECT 145, 3, 3
  UNION ALL SELECT 156, 3, 2
  UNION ALL SELECT 161, 2, 2
  UNION ALL SELECT 166, 3, 5
  UNION ALL SELECT 176, 2, 2
  UNION ALL SELECT 177, 1, 6
  UNION ALL SELECT 182, 3, 2
  UNION ALL SELECT 186, 3, 2
  UNION ALL SELECT 199, 3, 2
  UNION ALL SELECT 203, 3, 2
  UNION ALL SELECT 208, 1, 6
  UNION ALL SELECT 213, 1, 5
  UNION ALL SELECT 228, 3, 3
  UNION ALL SELECT 236, 1, 2
  UNION ALL SELECT 246, 2, 5
  UNION ALL SELECT 259, 3, 2
  UNION ALL SELECT 274, 3, 3
  UNION ALL SELECT 277, 2, 3
  UNION ALL SELECT 283, 1, 3
  UNION ALL SELECT 287, 2, 6
  UNION ALL SELECT 306, 2, 2
  UNION ALL SELECT 309, 3, 2
  UNION ALL SELECT 311, 2, 3;

INSERT INTO Kontaktlink (Kontaktnr, linktype, Saelger)
  SELECT 10, 3, 3
  UNION ALL SELECT 65, 1, 3
  UNION ALL SELECT 69, 2, 3
  UNION ALL SELECT 127, 1, 2
  UNION ALL SELECT 136, 3, 3
  UNION ALL SELECT 162, 2, 3
  UNION ALL SELECT 210, 2, 6
  UNION ALL SELECT 305, 1, 5
  UNION ALL SELECT 322, 3, 6
  UNION ALL SELECT 333, 2, 2
  UNION ALL SELECT 345, 1, 2
  UNION ALL SELECT 420, 1, 5
  UNION ALL SELECT 469, 1, 6
  UNION ALL SELECT 475, 3, 5
  UNION ALL SELECT 551, 2, 5
  UNION ALL SELECT 601, 1, 3
  UNION ALL SELECT 701, 3, 6
  UNION ALL SELECT 784, 1, 6
  UNION ALL SELECT 787, 3, 6
  UNION ALL SELECT 793, 1, 3;

INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #02/27/2025#, #12/30/1899 08:00:00#, NULL, False, 3, 1, 1, 4, 1, 1, True, True, ' Demonstrat Kronborg Handel ASA', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Kronborg Handel ASA', 'Ola Bakke', 0, False
  UNION ALL SELECT #05/04/2026#, #12/30/1899 11:15:00#, NULL, False, 3, 1, 1, 2, 1, 1, True, True, ' Møde Kronborg Handel ASA', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Kronborg Handel ASA', 'Ola Bakke', 0, False
  UNION ALL SELECT #11/24/2024#, #12/30/1899 16:30:00#, NULL, True, 3, 1, 1, 3, 1, 2, True, True, ' Tilbud føl Kronborg Handel ASA', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 45, 'Tilbud følges op', 'Kronborg Handel ASA', 'Ola Bakke', 0, False
  UNION ALL SELECT #08/20/2024#, #12/30/1899 14:45:00#, NULL, True, 6, 2, 4, 5, 1, 2, True, True, ' Brev Öberg Konsult HB', 'Aftale om demonstration', 'Ønsker nyt møde', 60, 'Brev', 'Öberg Konsult HB', 'Erik Eriksson', 0, False
  UNION ALL SELECT #12/12/2024#, #12/30/1899 15:45:00#, NULL, True, 6, 2, NULL, 2, 0, 1, True, False, ' Møde Öberg Konsult HB', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 15, 'Møde', 'Öberg Konsult HB', NULL, 0, False
  UNION ALL SELECT #09/22/2024#, #12/30/1899 11:30:00#, NULL, True, 6, 2, NULL, 5, 1, 2, True, True, ' Brev Öberg Konsult HB', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 45, 'Brev', 'Öberg Konsult HB', NULL, 0, False
  UNION ALL SELECT #08/05/2025#, #12/30/1899 12:30:00#, NULL, False, 5, 3, 5, 3, 1, 0, True, True, ' Tilbud føl Andersen Logistik I/S', 'Kvartalsmøde', NULL, 0, 'Tilbud følges op', 'Andersen Logistik I/S', 'Rasmus Kjær', 0, False
  UNION ALL SELECT #01/21/2025#, #12/30/1899 13:15:00#, NULL, False, 5, 3, NULL, 3, 0, 2, True, False, ' Tilbud føl Andersen Logistik I/S', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Andersen Logistik I/S', NULL, 0, False
  UNION ALL SELECT #03/12/2025#, #12/30/1899 13:30:00#, NULL, False, 6, 4, NULL, 2, 0, 1, True, False, ' Møde Granly Data & Søn', 'Kvartalsmøde', NULL, 0, 'Møde', 'Granly Data & Søn', NULL, 0, False
  UNION ALL SELECT #08/19/2024#, #12/30/1899 09:00:00#, NULL, True, 6, 4, 6, 1, 1, 1, True, True, ' Telefonopk Granly Data & Søn', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 15, 'Telefonopkald', 'Granly Data & Søn', 'Mads Lund', 0, False
  UNION ALL SELECT #10/12/2024#, #12/30/1899 16:15:00#, NULL, True, 6, 4, 6, 2, 1, 2, True, True, ' Møde Granly Data & Søn', 'Kvartalsmøde', 'Positiv, sender materiale', 45, 'Møde', 'Granly Data & Søn', 'Mads Lund', 0, False
  UNION ALL SELECT #08/22/2024#, #12/30/1899 10:30:00#, NULL, True, 2, 5, 7, 4, 0, 1, True, False, ' Demonstrat Vestkyst Byg A/S', 'Afklaring af behov', 'Ikke interesseret lige nu', 15, 'Demonstration', 'Vestkyst Byg A/S', 'Karen Pedersen', 0, False
  UNION ALL SELECT #03/26/2025#, #12/30/1899 12:45:00#, NULL, False, 2, 5, 7, 4, 1, 0, True, True, ' Demonstrat Vestkyst Byg A/S', 'Aftale om demonstration', NULL, 0, 'Demonstration', 'Vestkyst Byg A/S', 'Karen Pedersen', 0, False
  UNION ALL SELECT #01/11/2025#, #12/30/1899 13:30:00#, #12/30/1899 14:30:00#, False, 2, 5, 7, 3, 2, 1, False, False, '14:30 Tilbud føl Vestkyst Byg A/S', 'Afklaring af behov', NULL, 0, 'Tilbud følges op', 'Vestkyst Byg A/S', 'Karen Pedersen', 0, False
  UNION ALL SELECT #04/28/2026#, #12/30/1899 14:30:00#, NULL, False, 2, 5, 7, 1, 1, 2, True, True, ' Telefonopk Vestkyst Byg A/S', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Vestkyst Byg A/S', 'Karen Pedersen', 0, False
  UNION ALL SELECT #05/20/2026#, #12/30/1899 16:45:00#, NULL, False, 2, 6, 9, 5, 0, 1, True, False, ' Brev Johansen Data ASA', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Johansen Data ASA', 'Kari Hansen', 0, False
  UNION ALL SELECT #07/13/2024#, #12/30/1899 16:00:00#, NULL, True, 2, 6, 8, 4, 0, 0, True, False, ' Demonstrat Johansen Data ASA', 'Kvartalsmøde', 'Ikke interesseret lige nu', 30, 'Demonstration', 'Johansen Data ASA', 'Kari Johansen', 0, False
  UNION ALL SELECT #07/20/2026#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, False, 2, 7, NULL, 3, 2, 1, False, False, '16:15 Tilbud føl Hansen VVS A/S', 'Afklaring af behov', NULL, 0, 'Tilbud følges op', 'Hansen VVS A/S', NULL, 0, False
  UNION ALL SELECT #07/03/2024#, #12/30/1899 13:45:00#, #12/30/1899 14:45:00#, True, 2, 7, 10, 1, 2, 2, False, False, '14:45 Telefonopk Hansen VVS A/S', 'Præsentation af nyt produkt', 'Bestilling modtaget', 60, 'Telefonopkald', 'Hansen VVS A/S', 'Rasmus Lund', 0, False
  UNION ALL SELECT #03/15/2026#, #12/30/1899 13:30:00#, NULL, False, 2, 7, NULL, 5, 1, 0, True, True, ' Brev Hansen VVS A/S', 'Ring om levering', NULL, 0, 'Brev', 'Hansen VVS A/S', NULL, 0, False
  UNION ALL SELECT #05/17/2026#, #12/30/1899 13:30:00#, #12/30/1899 14:30:00#, False, 2, 7, 10, 4, 2, 0, False, False, '14:30 Demonstrat Hansen VVS A/S', 'Aftale om demonstration', NULL, 0, 'Demonstration', 'Hansen VVS A/S', 'Rasmus Lund', 0, False
  UNION ALL SELECT #09/10/2026#, #12/30/1899 16:00:00#, NULL, False, 2, 8, NULL, 1, 0, 0, True, False, ' Telefonopk Vestkyst Byg & Co', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Vestkyst Byg & Co', NULL, 0, False
  UNION ALL SELECT #01/25/2024#, #12/30/1899 15:15:00#, NULL, True, 2, 8, 11, 4, 1, 0, True, True, ' Demonstrat Vestkyst Byg & Co', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 15, 'Demonstration', 'Vestkyst Byg & Co', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #10/09/2024#, #12/30/1899 16:30:00#, #12/30/1899 17:30:00#, True, 5, 9, 14, 5, 2, 0, False, False, '17:30 Brev Mølle Handel AS', 'Kvartalsmøde', 'Positiv, sender materiale', 15, 'Brev', 'Mølle Handel AS', 'Silje Larsen', 0, False
  UNION ALL SELECT #08/13/2025#, #12/30/1899 11:30:00#, NULL, False, 2, 10, 18, 3, 0, 0, True, False, ' Tilbud føl Solvang Handel AG', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Solvang Handel AG', 'Stefan Schröder', 0, False
  UNION ALL SELECT #02/01/2026#, #12/30/1899 10:30:00#, NULL, False, 2, 10, 19, 4, 0, 0, True, False, ' Demonstrat Solvang Handel AG', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Solvang Handel AG', 'Klaus Schröder', 0, False
  UNION ALL SELECT #10/09/2024#, #12/30/1899 08:45:00#, NULL, True, 2, 10, NULL, 5, 1, 0, True, True, ' Brev Solvang Handel AG', 'Afklaring af behov', 'Positiv, sender materiale', 60, 'Brev', 'Solvang Handel AG', NULL, 0, False
  UNION ALL SELECT #11/08/2024#, #12/30/1899 16:15:00#, NULL, True, 5, 11, 21, 2, 1, 1, True, True, ' Møde Hanne Rasmussen ApS', 'Præsentation af nyt produkt', 'Bestilling modtaget', 45, 'Møde', 'Hanne Rasmussen ApS', 'Søren Rasmussen', 0, False
  UNION ALL SELECT #01/19/2024#, #12/30/1899 09:15:00#, NULL, True, 5, 11, 20, 2, 1, 1, True, True, ' Møde Hanne Rasmussen ApS', 'Afklaring af behov', 'Positiv, sender materiale', 15, 'Møde', 'Hanne Rasmussen ApS', 'Lise Christensen', 0, False
  UNION ALL SELECT #11/09/2025#, #12/30/1899 08:00:00#, NULL, False, 5, 11, 21, 1, 1, 1, True, True, ' Telefonopk Hanne Rasmussen ApS', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Hanne Rasmussen ApS', 'Søren Rasmussen', 0, False
  UNION ALL SELECT #09/17/2024#, #12/30/1899 11:30:00#, NULL, True, 5, 12, 22, 5, 1, 2, True, True, ' Brev Egely Møbler A/S', 'Præsentation af nyt produkt', 'Bestilling modtaget', 30, 'Brev', 'Egely Møbler A/S', 'Rasmus Andersen', 0, False
  UNION ALL SELECT #10/18/2024#, #12/30/1899 16:30:00#, NULL, True, 5, 12, 22, 4, 1, 1, True, True, ' Demonstrat Egely Møbler A/S', 'Kvartalsmøde', 'Ønsker nyt møde', 30, 'Demonstration', 'Egely Møbler A/S', 'Rasmus Andersen', 0, False
  UNION ALL SELECT #07/03/2025#, #12/30/1899 14:30:00#, NULL, False, 2, 13, 26, 4, 1, 2, True, True, ' Demonstrat Rasmussen Trading A/S', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Rasmussen Trading A/S', 'Anne Rasmussen', 0, False
  UNION ALL SELECT #12/11/2024#, #12/30/1899 15:45:00#, NULL, True, 2, 13, 26, 3, 1, 1, True, True, ' Tilbud føl Rasmussen Trading A/S', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 60, 'Tilbud følges op', 'Rasmussen Trading A/S', 'Anne Rasmussen', 0, False
  UNION ALL SELECT #10/07/2026#, #12/30/1899 12:45:00#, NULL, False, 5, 14, 27, 5, 1, 2, True, True, ' Brev Anders Berg & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Anders Berg & Co', 'Hanne Larsen', 0, False
  UNION ALL SELECT #08/22/2026#, #12/30/1899 13:00:00#, #12/30/1899 14:00:00#, False, 5, 14, 27, 4, 2, 2, False, False, '14:00 Demonstrat Anders Berg & Co', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Anders Berg & Co', 'Hanne Larsen', 0, False
  UNION ALL SELECT #01/04/2025#, #12/30/1899 08:00:00#, NULL, False, 5, 15, 30, 3, 1, 0, True, True, ' Tilbud føl Müller Software GmbH & Co', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Müller Software GmbH & Co. KG', 'Klaus Weber', 0, False
  UNION ALL SELECT #12/16/2025#, #12/30/1899 08:00:00#, NULL, False, 5, 15, 28, 5, 1, 0, True, True, ' Brev Müller Software GmbH & Co', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Müller Software GmbH & Co. KG', 'Thomas Vogel', 0, False
  UNION ALL SELECT #04/06/2024#, #12/30/1899 15:45:00#, NULL, True, 5, 15, 30, 5, 1, 0, True, True, ' Brev Müller Software GmbH & Co', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 60, 'Brev', 'Müller Software GmbH & Co. KG', 'Klaus Weber', 0, False
  UNION ALL SELECT #10/03/2026#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, False, 6, 16, 31, 5, 2, 2, False, False, '16:15 Brev Skovly Trä HB', 'Afklaring af behov', NULL, 0, 'Brev', 'Skovly Trä HB', 'Maria Johansson', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #10/02/2024#, #12/30/1899 08:45:00#, NULL, True, 6, 16, 31, 4, 0, 0, True, False, ' Demonstrat Skovly Trä HB', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 30, 'Demonstration', 'Skovly Trä HB', 'Maria Johansson', 0, False
  UNION ALL SELECT #06/06/2025#, #12/30/1899 12:00:00#, NULL, False, 6, 16, 32, 2, 1, 2, True, True, ' Møde Skovly Trä HB', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Skovly Trä HB', 'Maria Åkesson', 0, False
  UNION ALL SELECT #12/24/2024#, #12/30/1899 08:30:00#, NULL, True, 5, 19, 40, 1, 1, 1, True, True, ' Telefonopk Ravn Logistik & Søn', 'Ring om levering', 'Ringer tilbage i næste uge', 15, 'Telefonopkald', 'Ravn Logistik & Søn', 'Karen Andersen', 0, False
  UNION ALL SELECT #11/14/2026#, #12/30/1899 11:30:00#, #12/30/1899 12:30:00#, False, 5, 19, 42, 5, 2, 1, False, False, '12:30 Brev Ravn Logistik & Søn', 'Afklaring af behov', NULL, 0, 'Brev', 'Ravn Logistik & Søn', 'Lise Holm', 0, False
  UNION ALL SELECT #08/25/2026#, #12/30/1899 08:30:00#, NULL, False, 5, 19, 39, 3, 1, 0, True, True, ' Tilbud føl Ravn Logistik & Søn', 'Aftale om demonstration', NULL, 0, 'Tilbud følges op', 'Ravn Logistik & Søn', 'Lise Lund', 0, False
  UNION ALL SELECT #04/09/2024#, #12/30/1899 11:15:00#, NULL, True, 5, 20, 43, 4, 0, 0, True, False, ' Demonstrat Eriksson Transport & Söne', 'Kvartalsmøde', 'Bestilling modtaget', 45, 'Demonstration', 'Eriksson Transport & Söner AB', 'Maria Eriksson', 0, False
  UNION ALL SELECT #04/28/2026#, #12/30/1899 13:30:00#, NULL, False, 2, 21, 44, 4, 1, 1, True, True, ' Demonstrat Østergaard Transport ApS', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Østergaard Transport ApS', 'Hanne Berg', 0, False
  UNION ALL SELECT #09/23/2025#, #12/30/1899 15:30:00#, NULL, False, 2, 21, 46, 3, 0, 2, True, False, ' Tilbud føl Østergaard Transport ApS', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Østergaard Transport ApS', 'Louise Nielsen', 0, False
  UNION ALL SELECT #03/20/2024#, #12/30/1899 15:45:00#, #12/30/1899 16:45:00#, True, 6, 22, 47, 5, 2, 0, False, False, '16:45 Brev Rasmus Østergaard ApS', 'Kvartalsmøde', 'Ønsker nyt møde', 30, 'Brev', 'Rasmus Østergaard ApS', 'Rasmus Holm', 0, False
  UNION ALL SELECT #11/03/2024#, #12/30/1899 11:15:00#, NULL, True, 6, 22, 47, 2, 1, 0, True, True, ' Møde Rasmus Østergaard ApS', 'Aftale om demonstration', 'Ikke interesseret lige nu', 30, 'Møde', 'Rasmus Østergaard ApS', 'Rasmus Holm', 0, False
  UNION ALL SELECT #07/20/2026#, #12/30/1899 16:15:00#, #12/30/1899 17:15:00#, False, 6, 22, 47, 4, 2, 2, False, False, '17:15 Demonstrat Rasmus Østergaard ApS', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Rasmus Østergaard ApS', 'Rasmus Holm', 0, False
  UNION ALL SELECT #08/05/2024#, #12/30/1899 08:45:00#, NULL, True, 2, 23, 49, 4, 1, 0, True, True, ' Demonstrat Camilla Dahl & Co', 'Ring om levering', 'Ringer tilbage i næste uge', 60, 'Demonstration', 'Camilla Dahl & Co', 'Søren Hansen', 0, False
  UNION ALL SELECT #02/03/2024#, #12/30/1899 11:00:00#, NULL, True, 6, 25, 54, 3, 1, 2, True, True, ' Tilbud føl Andersson Transport & Sön', 'Ring om levering', 'Bestilling modtaget', 60, 'Tilbud følges op', 'Andersson Transport & Söner AB', 'Eva Eriksson', 0, False
  UNION ALL SELECT #07/14/2024#, #12/30/1899 11:30:00#, NULL, True, 3, 26, 55, 1, 1, 2, True, True, ' Telefonopk Hansen Bygg AS', 'Afklaring af behov', 'Ikke interesseret lige nu', 15, 'Telefonopkald', 'Hansen Bygg AS', 'Ingrid Solberg', 0, False
  UNION ALL SELECT #10/12/2024#, #12/30/1899 10:30:00#, #12/30/1899 11:30:00#, True, 3, 27, 59, 4, 2, 1, False, False, '11:30 Demonstrat Viking Konsult AB', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Demonstration', 'Viking Konsult AB', 'Ingrid Nilsson', 0, False
  UNION ALL SELECT #08/28/2025#, #12/30/1899 12:00:00#, NULL, False, 3, 27, 59, 4, 1, 2, True, True, ' Demonstrat Viking Konsult AB', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Viking Konsult AB', 'Ingrid Nilsson', 0, False
  UNION ALL SELECT #06/02/2025#, #12/30/1899 11:15:00#, NULL, False, 3, 27, NULL, 1, 1, 1, True, True, ' Telefonopk Viking Konsult AB', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Viking Konsult AB', NULL, 0, False
  UNION ALL SELECT #01/01/2024#, #12/30/1899 11:15:00#, NULL, True, 5, 29, NULL, 3, 1, 1, True, True, ' Tilbud føl Rasmus Østergaard A/S', 'Opfølgning på tilbud', 'Positiv, sender materiale', 30, 'Tilbud følges op', 'Rasmus Østergaard A/S', NULL, 0, False
  UNION ALL SELECT #12/28/2025#, #12/30/1899 16:15:00#, NULL, False, 5, 29, 61, 3, 1, 0, True, True, ' Tilbud føl Rasmus Østergaard A/S', 'Afklaring af behov', NULL, 0, 'Tilbud følges op', 'Rasmus Østergaard A/S', 'Søren Hansen', 0, False
  UNION ALL SELECT #10/20/2024#, #12/30/1899 09:15:00#, NULL, True, 5, 29, NULL, 1, 1, 1, True, True, ' Telefonopk Rasmus Østergaard A/S', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 15, 'Telefonopkald', 'Rasmus Østergaard A/S', NULL, 0, False
  UNION ALL SELECT #11/06/2024#, #12/30/1899 14:00:00#, #12/30/1899 15:00:00#, True, 5, 29, 62, 4, 2, 1, False, False, '15:00 Demonstrat Rasmus Østergaard A/S', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 60, 'Demonstration', 'Rasmus Østergaard A/S', 'Lise Christensen', 0, False
  UNION ALL SELECT #08/06/2026#, #12/30/1899 12:00:00#, NULL, False, 2, 30, 67, 5, 1, 1, True, True, ' Brev Ørn Trading & Co', 'Afklaring af behov', NULL, 0, 'Brev', 'Ørn Trading & Co', 'Jens Dahl', 0, False
  UNION ALL SELECT #07/24/2025#, #12/30/1899 16:45:00#, NULL, False, 3, 31, 69, 2, 0, 2, True, False, ' Møde Lund A/S', 'Kvartalsmøde', NULL, 0, 'Møde', 'Lund A/S', 'Peter Christensen', 0, False
  UNION ALL SELECT #03/01/2024#, #12/30/1899 15:30:00#, NULL, True, 6, 32, 73, 5, 1, 0, True, True, ' Brev Eriksson Konsult & Söner ', 'Ring om levering', 'Ikke interesseret lige nu', 45, 'Brev', 'Eriksson Konsult & Söner AB', 'Lars Bergström', 0, False
  UNION ALL SELECT #08/06/2024#, #12/30/1899 15:45:00#, NULL, True, 6, 32, 73, 2, 1, 1, True, True, ' Møde Eriksson Konsult & Söner ', 'Ring om levering', 'Positiv, sender materiale', 30, 'Møde', 'Eriksson Konsult & Söner AB', 'Lars Bergström', 0, False
  UNION ALL SELECT #05/08/2026#, #12/30/1899 11:45:00#, NULL, False, 6, 32, NULL, 4, 1, 1, True, True, ' Demonstrat Eriksson Konsult & Söner ', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Eriksson Konsult & Söner AB', NULL, 0, False
  UNION ALL SELECT #06/09/2024#, #12/30/1899 12:00:00#, NULL, True, 6, 32, 73, 5, 1, 0, True, True, ' Brev Eriksson Konsult & Söner ', 'Opfølgning på tilbud', 'Bestilling modtaget', 45, 'Brev', 'Eriksson Konsult & Söner AB', 'Lars Bergström', 0, False
  UNION ALL SELECT #07/07/2026#, #12/30/1899 09:00:00#, #12/30/1899 10:00:00#, False, 6, 33, 74, 2, 2, 1, False, False, '10:00 Møde Erik Karlsson & Söner AB', 'Ring om levering', NULL, 0, 'Møde', 'Erik Karlsson & Söner AB', 'Anna Karlsson', 0, False
  UNION ALL SELECT #08/12/2024#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, True, 6, 33, 76, 4, 2, 0, False, False, '16:15 Demonstrat Erik Karlsson & Söner A', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 45, 'Demonstration', 'Erik Karlsson & Söner AB', 'Lars Bergström', 0, False
  UNION ALL SELECT #09/09/2024#, #12/30/1899 15:15:00#, NULL, True, 6, 33, NULL, 5, 1, 0, True, True, ' Brev Erik Karlsson & Söner AB', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Brev', 'Erik Karlsson & Söner AB', NULL, 0, False
  UNION ALL SELECT #09/21/2024#, #12/30/1899 14:00:00#, NULL, True, 6, 33, 74, 1, 1, 1, True, True, ' Telefonopk Erik Karlsson & Söner AB', 'Afklaring af behov', 'Bestilling modtaget', 15, 'Telefonopkald', 'Erik Karlsson & Söner AB', 'Anna Karlsson', 0, False
  UNION ALL SELECT #10/10/2024#, #12/30/1899 08:30:00#, NULL, True, 6, 34, NULL, 1, 1, 2, True, True, ' Telefonopk Søndergaard & Søn', 'Aftale om demonstration', 'Positiv, sender materiale', 45, 'Telefonopkald', 'Søndergaard & Søn', NULL, 0, False
  UNION ALL SELECT #08/20/2026#, #12/30/1899 16:15:00#, NULL, False, 3, 37, 86, 1, 0, 0, True, False, ' Telefonopk Falk Byg I/S', 'Opfølgning på tilbud', NULL, 0, 'Telefonopkald', 'Falk Byg I/S', 'Rasmus Andersen', 0, False
  UNION ALL SELECT #11/01/2024#, #12/30/1899 11:45:00#, NULL, True, 2, 39, 90, 4, 0, 0, True, False, ' Demonstrat Nordic Trä HB', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 30, 'Demonstration', 'Nordic Trä HB', 'Eva Andersson', 0, False
  UNION ALL SELECT #09/17/2024#, #12/30/1899 09:30:00#, #12/30/1899 10:30:00#, True, 2, 39, 90, 3, 2, 2, False, False, '10:30 Tilbud føl Nordic Trä HB', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 15, 'Tilbud følges op', 'Nordic Trä HB', 'Eva Andersson', 0, False
  UNION ALL SELECT #09/25/2024#, #12/30/1899 16:30:00#, NULL, True, 2, 39, 92, 3, 0, 2, True, False, ' Tilbud føl Nordic Trä HB', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Tilbud følges op', 'Nordic Trä HB', 'Eva Svensson', 0, False
  UNION ALL SELECT #05/24/2025#, #12/30/1899 08:30:00#, NULL, False, 2, 39, NULL, 4, 1, 1, True, True, ' Demonstrat Nordic Trä HB', 'Ring om levering', NULL, 0, 'Demonstration', 'Nordic Trä HB', NULL, 0, False
  UNION ALL SELECT #11/12/2026#, #12/30/1899 09:30:00#, #12/30/1899 10:30:00#, False, 2, 40, 93, 1, 2, 1, False, False, '10:30 Telefonopk Andersson HB', 'Kvartalsmøde', NULL, 0, 'Telefonopkald', 'Andersson HB', 'Erik Lindqvist', 0, False
  UNION ALL SELECT #12/15/2025#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, False, 2, 40, 94, 2, 2, 2, False, False, '10:15 Møde Andersson HB', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Andersson HB', 'Magnus Andersson', 0, False
  UNION ALL SELECT #09/18/2026#, #12/30/1899 14:45:00#, NULL, False, 2, 40, 94, 1, 1, 1, True, True, ' Telefonopk Andersson HB', 'Opfølgning på tilbud', NULL, 0, 'Telefonopkald', 'Andersson HB', 'Magnus Andersson', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #10/04/2024#, #12/30/1899 09:00:00#, #12/30/1899 10:00:00#, True, 6, 41, 95, 2, 2, 1, False, False, '10:00 Møde Silje Olsen AS', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Møde', 'Silje Olsen AS', 'Bjørn Olsen', 0, False
  UNION ALL SELECT #11/06/2024#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, True, 6, 41, 95, 3, 2, 0, False, False, '10:45 Tilbud føl Silje Olsen AS', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 45, 'Tilbud følges op', 'Silje Olsen AS', 'Bjørn Olsen', 0, False
  UNION ALL SELECT #01/02/2024#, #12/30/1899 15:45:00#, NULL, True, 6, 41, 95, 3, 1, 0, True, True, ' Tilbud føl Silje Olsen AS', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 60, 'Tilbud følges op', 'Silje Olsen AS', 'Bjørn Olsen', 0, False
  UNION ALL SELECT #09/07/2026#, #12/30/1899 13:15:00#, #12/30/1899 14:15:00#, False, 6, 41, NULL, 4, 2, 2, False, False, '14:15 Demonstrat Silje Olsen AS', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Silje Olsen AS', NULL, 0, False
  UNION ALL SELECT #01/22/2025#, #12/30/1899 12:15:00#, NULL, False, 6, 44, 103, 1, 1, 1, True, True, ' Telefonopk Jens Østergaard ApS', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Jens Østergaard ApS', 'Søren Jensen', 0, False
  UNION ALL SELECT #08/23/2024#, #12/30/1899 11:15:00#, #12/30/1899 12:15:00#, True, 6, 44, 102, 3, 2, 0, False, False, '12:15 Tilbud føl Jens Østergaard ApS', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 60, 'Tilbud følges op', 'Jens Østergaard ApS', 'Rasmus Østergaard', 0, False
  UNION ALL SELECT #09/14/2025#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, False, 3, 45, 106, 4, 2, 1, False, False, '15:15 Demonstrat Fischer KG', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Fischer KG', 'Katrin Schröder', 0, False
  UNION ALL SELECT #08/13/2024#, #12/30/1899 10:30:00#, NULL, True, 3, 45, 107, 2, 1, 0, True, True, ' Møde Fischer KG', 'Aftale om demonstration', 'Ønsker nyt møde', 30, 'Møde', 'Fischer KG', 'Thomas Schröder', 0, False
  UNION ALL SELECT #04/21/2026#, #12/30/1899 08:30:00#, NULL, False, 3, 46, 109, 4, 1, 2, True, True, ' Demonstrat Johansen ASA', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Johansen ASA', 'Ola Haugen', 0, False
  UNION ALL SELECT #11/24/2024#, #12/30/1899 13:45:00#, #12/30/1899 14:45:00#, True, 3, 46, 109, 4, 2, 1, False, False, '14:45 Demonstrat Johansen ASA', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 30, 'Demonstration', 'Johansen ASA', 'Ola Haugen', 0, False
  UNION ALL SELECT #02/18/2026#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, False, 3, 46, NULL, 3, 2, 0, False, False, '16:15 Tilbud føl Johansen ASA', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Johansen ASA', NULL, 0, False
  UNION ALL SELECT #10/11/2024#, #12/30/1899 14:30:00#, #12/30/1899 15:30:00#, True, 3, 46, 109, 4, 2, 1, False, False, '15:30 Demonstrat Johansen ASA', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Demonstration', 'Johansen ASA', 'Ola Haugen', 0, False
  UNION ALL SELECT #06/05/2024#, #12/30/1899 15:30:00#, #12/30/1899 16:30:00#, True, 6, 47, NULL, 3, 2, 1, False, False, '16:30 Tilbud føl Thomas Schröder KG', 'Præsentation af nyt produkt', 'Bestilling modtaget', 45, 'Tilbud følges op', 'Thomas Schröder KG', NULL, 0, False
  UNION ALL SELECT #05/18/2025#, #12/30/1899 15:00:00#, NULL, False, 6, 47, 110, 3, 0, 2, True, False, ' Tilbud føl Thomas Schröder KG', 'Kvartalsmøde', NULL, 0, 'Tilbud følges op', 'Thomas Schröder KG', 'Uwe Müller', 0, False
  UNION ALL SELECT #09/20/2024#, #12/30/1899 10:45:00#, NULL, True, 6, 47, 110, 4, 0, 0, True, False, ' Demonstrat Thomas Schröder KG', 'Afklaring af behov', 'Bestilling modtaget', 60, 'Demonstration', 'Thomas Schröder KG', 'Uwe Müller', 0, False
  UNION ALL SELECT #07/06/2025#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, False, 6, 47, 110, 5, 2, 1, False, False, '15:15 Brev Thomas Schröder KG', 'Kvartalsmøde', NULL, 0, 'Brev', 'Thomas Schröder KG', 'Uwe Müller', 0, False
  UNION ALL SELECT #05/13/2024#, #12/30/1899 09:30:00#, NULL, True, 5, 48, NULL, 3, 0, 0, True, False, ' Tilbud føl Polar Maskiner & Co', 'Opfølgning på tilbud', 'Ønsker nyt møde', 60, 'Tilbud følges op', 'Polar Maskiner & Co', NULL, 0, False
  UNION ALL SELECT #02/22/2024#, #12/30/1899 14:15:00#, NULL, True, 6, 49, 115, 5, 0, 2, True, False, ' Brev Eriksson & Söner AB', 'Afklaring af behov', 'Ønsker nyt møde', 60, 'Brev', 'Eriksson & Söner AB', 'Lars Johansson', 0, False
  UNION ALL SELECT #09/20/2026#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, False, 2, 50, NULL, 4, 2, 2, False, False, '16:15 Demonstrat Nordlys Maschinenbau Gm', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Nordlys Maschinenbau GmbH', NULL, 0, False
  UNION ALL SELECT #05/03/2025#, #12/30/1899 11:15:00#, #12/30/1899 12:15:00#, False, 6, 51, 122, 3, 2, 1, False, False, '12:15 Tilbud føl Rasmus Andersen & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Rasmus Andersen & Co', 'Birgitte Holm', 0, False
  UNION ALL SELECT #02/22/2024#, #12/30/1899 11:30:00#, NULL, True, 6, 52, 123, 4, 1, 1, True, True, ' Demonstrat Erik Johansson HB', 'Aftale om demonstration', 'Bestilling modtaget', 45, 'Demonstration', 'Erik Johansson HB', 'Erik Andersson', 0, False
  UNION ALL SELECT #06/01/2024#, #12/30/1899 09:00:00#, NULL, True, 2, 53, 126, 4, 1, 1, True, True, ' Demonstrat Berg I/S', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 15, 'Demonstration', 'Berg I/S', 'Lise Nielsen', 0, False
  UNION ALL SELECT #05/13/2024#, #12/30/1899 10:45:00#, NULL, True, 2, 53, 126, 4, 1, 2, True, True, ' Demonstrat Berg I/S', 'Afklaring af behov', 'Ringer tilbage i næste uge', 45, 'Demonstration', 'Berg I/S', 'Lise Nielsen', 0, False
  UNION ALL SELECT #06/06/2024#, #12/30/1899 14:45:00#, NULL, True, 3, 54, 127, 2, 1, 2, True, True, ' Møde Bakkely Data A/S', 'Afklaring af behov', 'Ikke interesseret lige nu', 30, 'Møde', 'Bakkely Data A/S', 'Søren Mortensen', 0, False
  UNION ALL SELECT #07/05/2024#, #12/30/1899 14:30:00#, NULL, True, 3, 55, 132, 4, 1, 0, True, True, ' Demonstrat Egely Handel HB', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Demonstration', 'Egely Handel HB', 'Eva Svensson', 0, False
  UNION ALL SELECT #04/02/2026#, #12/30/1899 11:45:00#, #12/30/1899 12:45:00#, False, 3, 55, 132, 1, 2, 2, False, False, '12:45 Telefonopk Egely Handel HB', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Egely Handel HB', 'Eva Svensson', 0, False
  UNION ALL SELECT #10/03/2026#, #12/30/1899 10:45:00#, #12/30/1899 11:45:00#, False, 3, 55, 131, 2, 2, 1, False, False, '11:45 Møde Egely Handel HB', 'Kvartalsmøde', NULL, 0, 'Møde', 'Egely Handel HB', 'Karin Svensson', 0, False
  UNION ALL SELECT #06/09/2025#, #12/30/1899 12:15:00#, NULL, False, 2, 57, NULL, 1, 0, 0, True, False, ' Telefonopk Niels Hansen I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Niels Hansen I/S', NULL, 0, False
  UNION ALL SELECT #06/09/2026#, #12/30/1899 10:15:00#, NULL, False, 2, 57, 135, 5, 0, 2, True, False, ' Brev Niels Hansen I/S', 'Ring om levering', NULL, 0, 'Brev', 'Niels Hansen I/S', 'Camilla Jensen', 0, False
  UNION ALL SELECT #07/27/2024#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, True, 2, 57, 135, 5, 2, 2, False, False, '16:15 Brev Niels Hansen I/S', 'Præsentation af nyt produkt', 'Bestilling modtaget', 30, 'Brev', 'Niels Hansen I/S', 'Camilla Jensen', 0, False
  UNION ALL SELECT #01/19/2026#, #12/30/1899 10:45:00#, #12/30/1899 11:45:00#, False, 2, 57, 135, 4, 2, 1, False, False, '11:45 Demonstrat Niels Hansen I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Niels Hansen I/S', 'Camilla Jensen', 0, False
  UNION ALL SELECT #03/17/2024#, #12/30/1899 12:15:00#, NULL, True, 3, 58, 136, 3, 0, 1, True, False, ' Tilbud føl Nilsson HB', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 60, 'Tilbud følges op', 'Nilsson HB', 'Ingrid Åkesson', 0, False
  UNION ALL SELECT #06/17/2024#, #12/30/1899 10:45:00#, NULL, True, 3, 58, 136, 2, 0, 1, True, False, ' Møde Nilsson HB', 'Afklaring af behov', 'Bestilling modtaget', 45, 'Møde', 'Nilsson HB', 'Ingrid Åkesson', 0, False
  UNION ALL SELECT #06/11/2026#, #12/30/1899 10:15:00#, NULL, False, 3, 58, 136, 5, 1, 1, True, True, ' Brev Nilsson HB', 'Kvartalsmøde', NULL, 0, 'Brev', 'Nilsson HB', 'Ingrid Åkesson', 0, False
  UNION ALL SELECT #01/09/2025#, #12/30/1899 14:00:00#, #12/30/1899 15:00:00#, False, 5, 59, 137, 1, 2, 0, False, False, '15:00 Telefonopk Egely Trä & Söner AB', 'Kvartalsmøde', NULL, 0, 'Telefonopkald', 'Egely Trä & Söner AB', 'Erik Eriksson', 0, False
  UNION ALL SELECT #06/09/2024#, #12/30/1899 10:00:00#, NULL, True, 5, 59, 137, 3, 1, 1, True, True, ' Tilbud føl Egely Trä & Söner AB', 'Aftale om demonstration', 'Ikke interesseret lige nu', 15, 'Tilbud følges op', 'Egely Trä & Söner AB', 'Erik Eriksson', 0, False
  UNION ALL SELECT #11/03/2026#, #12/30/1899 15:45:00#, NULL, False, 5, 59, 137, 1, 0, 1, True, False, ' Telefonopk Egely Trä & Söner AB', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Egely Trä & Söner AB', 'Erik Eriksson', 0, False
  UNION ALL SELECT #11/10/2026#, #12/30/1899 11:30:00#, NULL, False, 5, 59, 137, 3, 0, 0, True, False, ' Tilbud føl Egely Trä & Söner AB', 'Aftale om demonstration', NULL, 0, 'Tilbud følges op', 'Egely Trä & Söner AB', 'Erik Eriksson', 0, False
  UNION ALL SELECT #06/18/2024#, #12/30/1899 11:45:00#, NULL, True, 5, 60, 140, 5, 1, 1, True, True, ' Brev Pedersen Foder A/S', 'Kvartalsmøde', 'Bestilling modtaget', 60, 'Brev', 'Pedersen Foder A/S', 'Mads Christensen', 0, False
  UNION ALL SELECT #01/21/2024#, #12/30/1899 15:00:00#, NULL, True, 5, 60, 140, 2, 1, 2, True, True, ' Møde Pedersen Foder A/S', 'Afklaring af behov', 'Ønsker nyt møde', 15, 'Møde', 'Pedersen Foder A/S', 'Mads Christensen', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #06/20/2024#, #12/30/1899 10:00:00#, NULL, True, 3, 61, 141, 3, 1, 2, True, True, ' Tilbud føl Lynge Möbler AB', 'Aftale om demonstration', 'Positiv, sender materiale', 60, 'Tilbud følges op', 'Lynge Möbler AB', 'Anna Bergström', 0, False
  UNION ALL SELECT #01/24/2024#, #12/30/1899 09:30:00#, NULL, True, 2, 62, 143, 4, 0, 0, True, False, ' Demonstrat Bjørn Bakke ASA', 'Præsentation af nyt produkt', 'Bestilling modtaget', 45, 'Demonstration', 'Bjørn Bakke ASA', 'Knut Larsen', 0, False
  UNION ALL SELECT #02/28/2024#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, True, 2, 62, 142, 3, 2, 0, False, False, '11:00 Tilbud føl Bjørn Bakke ASA', 'Aftale om demonstration', 'Ikke interesseret lige nu', 60, 'Tilbud følges op', 'Bjørn Bakke ASA', 'Knut Olsen', 0, False
  UNION ALL SELECT #12/18/2024#, #12/30/1899 16:45:00#, NULL, True, 2, 63, 144, 2, 1, 2, True, True, ' Møde Nordic Handel ASA', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 30, 'Møde', 'Nordic Handel ASA', 'Knut Solberg', 0, False
  UNION ALL SELECT #04/10/2024#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, True, 3, 64, NULL, 1, 2, 1, False, False, '11:00 Telefonopk Niels Pedersen & Co', 'Præsentation af nyt produkt', 'Ringer tilbage i næste uge', 15, 'Telefonopkald', 'Niels Pedersen & Co', NULL, 0, False
  UNION ALL SELECT #07/08/2026#, #12/30/1899 10:15:00#, NULL, False, 3, 64, 146, 1, 0, 0, True, False, ' Telefonopk Niels Pedersen & Co', 'Aftale om demonstration', NULL, 0, 'Telefonopkald', 'Niels Pedersen & Co', 'Louise Larsen', 0, False
  UNION ALL SELECT #04/02/2024#, #12/30/1899 15:45:00#, NULL, True, 3, 64, 146, 4, 0, 2, True, False, ' Demonstrat Niels Pedersen & Co', 'Ring om levering', 'Ikke interesseret lige nu', 60, 'Demonstration', 'Niels Pedersen & Co', 'Louise Larsen', 0, False
  UNION ALL SELECT #09/13/2026#, #12/30/1899 16:15:00#, NULL, False, 3, 64, 146, 4, 1, 0, True, True, ' Demonstrat Niels Pedersen & Co', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Niels Pedersen & Co', 'Louise Larsen', 0, False
  UNION ALL SELECT #07/09/2024#, #12/30/1899 14:30:00#, #12/30/1899 15:30:00#, True, 2, 65, NULL, 5, 2, 2, False, False, '15:30 Brev Nordlys Rejser & Co', 'Afklaring af behov', 'Ringer tilbage i næste uge', 15, 'Brev', 'Nordlys Rejser & Co', NULL, 0, False
  UNION ALL SELECT #09/01/2024#, #12/30/1899 12:15:00#, NULL, True, 2, 65, 148, 5, 1, 0, True, True, ' Brev Nordlys Rejser & Co', 'Aftale om demonstration', 'Positiv, sender materiale', 15, 'Brev', 'Nordlys Rejser & Co', 'Louise Dahl', 0, False
  UNION ALL SELECT #12/15/2025#, #12/30/1899 09:00:00#, NULL, False, 2, 65, 148, 1, 1, 2, True, True, ' Telefonopk Nordlys Rejser & Co', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Nordlys Rejser & Co', 'Louise Dahl', 0, False
  UNION ALL SELECT #12/09/2024#, #12/30/1899 13:45:00#, #12/30/1899 14:45:00#, True, 3, 66, 151, 1, 2, 0, False, False, '14:45 Telefonopk Jensen Logistik I/S', 'Kvartalsmøde', 'Bestilling modtaget', 60, 'Telefonopkald', 'Jensen Logistik I/S', 'Lise Dahl', 0, False
  UNION ALL SELECT #09/23/2024#, #12/30/1899 08:15:00#, #12/30/1899 09:15:00#, True, 3, 66, 149, 5, 2, 2, False, False, '09:15 Brev Jensen Logistik I/S', 'Ring om levering', 'Ringer tilbage i næste uge', 60, 'Brev', 'Jensen Logistik I/S', 'Morten Mortensen', 0, False
  UNION ALL SELECT #05/18/2024#, #12/30/1899 13:45:00#, #12/30/1899 14:45:00#, True, 3, 66, 150, 1, 2, 1, False, False, '14:45 Telefonopk Jensen Logistik I/S', 'Ring om levering', 'Ikke interesseret lige nu', 45, 'Telefonopkald', 'Jensen Logistik I/S', 'Anders Dahl', 0, False
  UNION ALL SELECT #01/19/2026#, #12/30/1899 15:30:00#, #12/30/1899 16:30:00#, False, 5, 68, 158, 1, 2, 1, False, False, '16:30 Telefonopk Atlant Møbler & Co', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Atlant Møbler & Co', 'Anne Holm', 0, False
  UNION ALL SELECT #06/18/2025#, #12/30/1899 14:15:00#, NULL, False, 5, 68, 156, 5, 1, 1, True, True, ' Brev Atlant Møbler & Co', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Atlant Møbler & Co', 'Rasmus Nielsen', 0, False
  UNION ALL SELECT #10/22/2025#, #12/30/1899 10:15:00#, NULL, False, 5, 68, 156, 5, 1, 0, True, True, ' Brev Atlant Møbler & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Atlant Møbler & Co', 'Rasmus Nielsen', 0, False
  UNION ALL SELECT #08/28/2025#, #12/30/1899 15:00:00#, NULL, False, 6, 70, 163, 3, 1, 1, True, True, ' Tilbud føl Erik Svensson AB', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Erik Svensson AB', 'Lars Öberg', 0, False
  UNION ALL SELECT #11/03/2024#, #12/30/1899 14:00:00#, NULL, True, 6, 71, 166, 5, 1, 0, True, True, ' Brev Peter Holm A/S', 'Ring om levering', 'Positiv, sender materiale', 60, 'Brev', 'Peter Holm A/S', 'Peter Jensen', 0, False
  UNION ALL SELECT #02/06/2024#, #12/30/1899 13:30:00#, NULL, True, 6, 71, 166, 1, 1, 1, True, True, ' Telefonopk Peter Holm A/S', 'Aftale om demonstration', 'Ikke interesseret lige nu', 30, 'Telefonopkald', 'Peter Holm A/S', 'Peter Jensen', 0, False
  UNION ALL SELECT #07/24/2024#, #12/30/1899 15:15:00#, NULL, True, 6, 72, 168, 1, 1, 1, True, True, ' Telefonopk Schmidt Stahlbau AG', 'Kvartalsmøde', 'Ikke interesseret lige nu', 45, 'Telefonopkald', 'Schmidt Stahlbau AG', 'Stefan Schneider', 0, False
  UNION ALL SELECT #03/04/2024#, #12/30/1899 11:45:00#, NULL, True, 6, 72, 167, 1, 0, 1, True, False, ' Telefonopk Schmidt Stahlbau AG', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 30, 'Telefonopkald', 'Schmidt Stahlbau AG', 'Anke Krüger', 0, False
  UNION ALL SELECT #05/02/2024#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, True, 6, 72, 170, 5, 2, 0, False, False, '10:15 Brev Schmidt Stahlbau AG', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 45, 'Brev', 'Schmidt Stahlbau AG', 'Monika Vogel', 0, False
  UNION ALL SELECT #09/16/2026#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, False, 6, 72, 167, 1, 2, 0, False, False, '10:15 Telefonopk Schmidt Stahlbau AG', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Schmidt Stahlbau AG', 'Anke Krüger', 0, False
  UNION ALL SELECT #06/24/2024#, #12/30/1899 08:00:00#, #12/30/1899 09:00:00#, True, 5, 73, 173, 5, 2, 1, False, False, '09:00 Brev Fischer GmbH & Co. KG', 'Aftale om demonstration', 'Bestilling modtaget', 45, 'Brev', 'Fischer GmbH & Co. KG', 'Uwe Schmidt', 0, False
  UNION ALL SELECT #07/23/2024#, #12/30/1899 16:00:00#, NULL, True, 5, 73, 173, 1, 0, 1, True, False, ' Telefonopk Fischer GmbH & Co. KG', 'Afklaring af behov', 'Ikke interesseret lige nu', 15, 'Telefonopkald', 'Fischer GmbH & Co. KG', 'Uwe Schmidt', 0, False
  UNION ALL SELECT #03/17/2024#, #12/30/1899 16:30:00#, NULL, True, 5, 73, 172, 5, 1, 1, True, True, ' Brev Fischer GmbH & Co. KG', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 30, 'Brev', 'Fischer GmbH & Co. KG', 'Jürgen Weber', 0, False
  UNION ALL SELECT #08/14/2024#, #12/30/1899 10:15:00#, NULL, True, 5, 73, 173, 2, 0, 2, True, False, ' Møde Fischer GmbH & Co. KG', 'Ring om levering', 'Positiv, sender materiale', 60, 'Møde', 'Fischer GmbH & Co. KG', 'Uwe Schmidt', 0, False
  UNION ALL SELECT #09/03/2025#, #12/30/1899 12:30:00#, NULL, False, 2, 74, 176, 2, 0, 0, True, False, ' Møde Lise Østergaard A/S', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Lise Østergaard A/S', 'Louise Østergaard', 0, False
  UNION ALL SELECT #01/03/2024#, #12/30/1899 15:15:00#, NULL, True, 2, 74, 176, 5, 0, 0, True, False, ' Brev Lise Østergaard A/S', 'Aftale om demonstration', 'Positiv, sender materiale', 45, 'Brev', 'Lise Østergaard A/S', 'Louise Østergaard', 0, False
  UNION ALL SELECT #10/16/2024#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, True, 2, 74, 176, 5, 2, 0, False, False, '10:15 Brev Lise Østergaard A/S', 'Aftale om demonstration', 'Ønsker nyt møde', 60, 'Brev', 'Lise Østergaard A/S', 'Louise Østergaard', 0, False
  UNION ALL SELECT #01/07/2024#, #12/30/1899 11:00:00#, NULL, True, 2, 75, 178, 3, 1, 1, True, True, ' Tilbud føl Birgitte Rasmussen ApS', 'Aftale om demonstration', 'Ikke interesseret lige nu', 15, 'Tilbud følges op', 'Birgitte Rasmussen ApS', 'Anders Holm', 0, False
  UNION ALL SELECT #08/26/2026#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, False, 2, 75, 179, 4, 2, 0, False, False, '11:00 Demonstrat Birgitte Rasmussen ApS', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Birgitte Rasmussen ApS', 'Louise Søndergaard', 0, False
  UNION ALL SELECT #07/17/2024#, #12/30/1899 12:45:00#, NULL, True, 2, 75, 178, 1, 1, 1, True, True, ' Telefonopk Birgitte Rasmussen ApS', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 30, 'Telefonopkald', 'Birgitte Rasmussen ApS', 'Anders Holm', 0, False
  UNION ALL SELECT #04/09/2024#, #12/30/1899 09:30:00#, NULL, True, 2, 75, 180, 1, 1, 0, True, True, ' Telefonopk Birgitte Rasmussen ApS', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 30, 'Telefonopkald', 'Birgitte Rasmussen ApS', 'Peter Berg', 0, False
  UNION ALL SELECT #11/12/2024#, #12/30/1899 16:45:00#, NULL, True, 6, 77, 185, 4, 1, 1, True, True, ' Demonstrat Polar Transport I/S', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 15, 'Demonstration', 'Polar Transport I/S', 'Anne Lund', 0, False
  UNION ALL SELECT #02/06/2024#, #12/30/1899 11:15:00#, #12/30/1899 12:15:00#, True, 2, 81, 197, 1, 2, 2, False, False, '12:15 Telefonopk Karen Mortensen I/S', 'Kvartalsmøde', 'Ønsker nyt møde', 60, 'Telefonopkald', 'Karen Mortensen I/S', 'Birgitte Sørensen', 0, False
  UNION ALL SELECT #11/19/2026#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, False, 2, 81, 197, 5, 2, 1, False, False, '16:15 Brev Karen Mortensen I/S', 'Aftale om demonstration', NULL, 0, 'Brev', 'Karen Mortensen I/S', 'Birgitte Sørensen', 0, False
  UNION ALL SELECT #12/22/2026#, #12/30/1899 16:45:00#, NULL, False, 2, 82, 199, 1, 1, 0, True, True, ' Telefonopk Bakkely Elektro ApS', 'Aftale om demonstration', NULL, 0, 'Telefonopkald', 'Bakkely Elektro ApS', 'Mette Christensen', 0, False
  UNION ALL SELECT #12/23/2024#, #12/30/1899 15:45:00#, NULL, True, 2, 85, NULL, 3, 1, 2, True, True, ' Tilbud føl Skovly VVS A/S', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 30, 'Tilbud følges op', 'Skovly VVS A/S', NULL, 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #03/11/2024#, #12/30/1899 10:30:00#, NULL, True, 2, 85, 208, 5, 0, 1, True, False, ' Brev Skovly VVS A/S', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 15, 'Brev', 'Skovly VVS A/S', 'Rasmus Sørensen', 0, False
  UNION ALL SELECT #06/26/2024#, #12/30/1899 16:15:00#, NULL, True, 2, 85, 207, 5, 0, 1, True, False, ' Brev Skovly VVS A/S', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 15, 'Brev', 'Skovly VVS A/S', 'Mads Jensen', 0, False
  UNION ALL SELECT #09/19/2024#, #12/30/1899 09:45:00#, NULL, True, 6, 86, 211, 4, 1, 1, True, True, ' Demonstrat Anne Pedersen ApS', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 15, 'Demonstration', 'Anne Pedersen ApS', 'Niels Mortensen', 0, False
  UNION ALL SELECT #02/15/2024#, #12/30/1899 16:30:00#, NULL, True, 6, 86, 211, 5, 0, 1, True, False, ' Brev Anne Pedersen ApS', 'Kvartalsmøde', 'Ikke interesseret lige nu', 15, 'Brev', 'Anne Pedersen ApS', 'Niels Mortensen', 0, False
  UNION ALL SELECT #10/17/2026#, #12/30/1899 15:45:00#, NULL, False, 6, 86, 210, 1, 1, 0, True, True, ' Telefonopk Anne Pedersen ApS', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Anne Pedersen ApS', 'Camilla Sørensen', 0, False
  UNION ALL SELECT #01/11/2025#, #12/30/1899 12:15:00#, #12/30/1899 13:15:00#, False, 3, 87, 213, 3, 2, 0, False, False, '13:15 Tilbud føl Viking Trading & Søn', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Viking Trading & Søn', 'Søren Hansen', 0, False
  UNION ALL SELECT #11/27/2024#, #12/30/1899 10:45:00#, NULL, True, 3, 87, 213, 3, 1, 0, True, True, ' Tilbud føl Viking Trading & Søn', 'Opfølgning på tilbud', 'Ønsker nyt møde', 45, 'Tilbud følges op', 'Viking Trading & Søn', 'Søren Hansen', 0, False
  UNION ALL SELECT #09/11/2024#, #12/30/1899 10:45:00#, NULL, True, 3, 87, 213, 2, 1, 0, True, True, ' Møde Viking Trading & Søn', 'Aftale om demonstration', 'Ikke interesseret lige nu', 15, 'Møde', 'Viking Trading & Søn', 'Søren Hansen', 0, False
  UNION ALL SELECT #10/04/2024#, #12/30/1899 10:15:00#, NULL, True, 5, 88, NULL, 4, 1, 2, True, True, ' Demonstrat Havblik Maskiner I/S', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Demonstration', 'Havblik Maskiner I/S', NULL, 0, False
  UNION ALL SELECT #03/23/2025#, #12/30/1899 09:00:00#, #12/30/1899 10:00:00#, False, 5, 88, 215, 5, 2, 1, False, False, '10:00 Brev Havblik Maskiner I/S', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Havblik Maskiner I/S', 'Karen Søndergaard', 0, False
  UNION ALL SELECT #05/20/2025#, #12/30/1899 11:45:00#, NULL, False, 5, 88, 214, 2, 1, 0, True, True, ' Møde Havblik Maskiner I/S', 'Afklaring af behov', NULL, 0, 'Møde', 'Havblik Maskiner I/S', 'Peter Larsen', 0, False
  UNION ALL SELECT #08/23/2024#, #12/30/1899 16:00:00#, NULL, True, 5, 88, NULL, 4, 0, 2, True, False, ' Demonstrat Havblik Maskiner I/S', 'Ring om levering', 'Ønsker nyt møde', 30, 'Demonstration', 'Havblik Maskiner I/S', NULL, 0, False
  UNION ALL SELECT #09/06/2024#, #12/30/1899 12:00:00#, NULL, True, 2, 90, 220, 5, 0, 1, True, False, ' Brev Ørn Konsulenterne I/S', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 45, 'Brev', 'Ørn Konsulenterne I/S', 'Mette Jensen', 0, False
  UNION ALL SELECT #08/04/2024#, #12/30/1899 11:00:00#, NULL, True, 3, 93, 226, 5, 0, 2, True, False, ' Brev Birgitte Lund I/S', 'Ring om levering', 'Ønsker nyt møde', 60, 'Brev', 'Birgitte Lund I/S', 'Anders Christensen', 0, False
  UNION ALL SELECT #07/13/2025#, #12/30/1899 14:45:00#, #12/30/1899 15:45:00#, False, 3, 93, 228, 4, 2, 1, False, False, '15:45 Demonstrat Birgitte Lund I/S', 'Aftale om demonstration', NULL, 0, 'Demonstration', 'Birgitte Lund I/S', 'Anders Larsen', 0, False
  UNION ALL SELECT #11/04/2024#, #12/30/1899 11:30:00#, NULL, True, 3, 93, 227, 5, 1, 1, True, True, ' Brev Birgitte Lund I/S', 'Opfølgning på tilbud', 'Bestilling modtaget', 15, 'Brev', 'Birgitte Lund I/S', 'Karen Nielsen', 0, False
  UNION ALL SELECT #06/04/2025#, #12/30/1899 09:15:00#, NULL, False, 3, 93, NULL, 1, 1, 1, True, True, ' Telefonopk Birgitte Lund I/S', 'Aftale om demonstration', NULL, 0, 'Telefonopkald', 'Birgitte Lund I/S', NULL, 0, False
  UNION ALL SELECT #04/04/2024#, #12/30/1899 09:45:00#, NULL, True, 3, 94, 231, 2, 1, 2, True, True, ' Møde Bølgen Maskiner I/S', 'Opfølgning på tilbud', 'Positiv, sender materiale', 15, 'Møde', 'Bølgen Maskiner I/S', 'Niels Nielsen', 0, False
  UNION ALL SELECT #06/17/2024#, #12/30/1899 09:15:00#, NULL, True, 3, 94, 232, 5, 1, 2, True, True, ' Brev Bølgen Maskiner I/S', 'Aftale om demonstration', 'Ønsker nyt møde', 30, 'Brev', 'Bølgen Maskiner I/S', 'Karen Rasmussen', 0, False
  UNION ALL SELECT #02/27/2025#, #12/30/1899 14:00:00#, NULL, False, 3, 94, NULL, 5, 1, 0, True, True, ' Brev Bølgen Maskiner I/S', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Bølgen Maskiner I/S', NULL, 0, False
  UNION ALL SELECT #04/22/2024#, #12/30/1899 09:45:00#, NULL, True, 3, 94, NULL, 4, 1, 2, True, True, ' Demonstrat Bølgen Maskiner I/S', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 15, 'Demonstration', 'Bølgen Maskiner I/S', NULL, 0, False
  UNION ALL SELECT #06/24/2024#, #12/30/1899 08:30:00#, NULL, True, 6, 95, 234, 3, 1, 2, True, True, ' Tilbud føl Granly Elektro A/S', 'Ring om levering', 'Positiv, sender materiale', 15, 'Tilbud følges op', 'Granly Elektro A/S', 'Hanne Berg', 0, False
  UNION ALL SELECT #04/19/2024#, #12/30/1899 10:30:00#, NULL, True, 6, 95, 233, 1, 0, 1, True, False, ' Telefonopk Granly Elektro A/S', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 30, 'Telefonopkald', 'Granly Elektro A/S', 'Anne Nielsen', 0, False
  UNION ALL SELECT #09/21/2024#, #12/30/1899 12:30:00#, NULL, True, 5, 96, 236, 2, 0, 0, True, False, ' Møde Bakkely Transport I/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 60, 'Møde', 'Bakkely Transport I/S', 'Søren Dahl', 0, False
  UNION ALL SELECT #04/09/2024#, #12/30/1899 16:00:00#, NULL, True, 5, 96, NULL, 1, 1, 0, True, True, ' Telefonopk Bakkely Transport I/S', 'Opfølgning på tilbud', 'Bestilling modtaget', 30, 'Telefonopkald', 'Bakkely Transport I/S', NULL, 0, False
  UNION ALL SELECT #11/22/2024#, #12/30/1899 10:30:00#, NULL, True, 5, 96, 236, 2, 1, 2, True, True, ' Møde Bakkely Transport I/S', 'Aftale om demonstration', 'Positiv, sender materiale', 60, 'Møde', 'Bakkely Transport I/S', 'Søren Dahl', 0, False
  UNION ALL SELECT #11/17/2025#, #12/30/1899 12:45:00#, NULL, False, 2, 97, 238, 5, 1, 0, True, True, ' Brev Mads Søndergaard ApS', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Mads Søndergaard ApS', 'Anders Larsen', 0, False
  UNION ALL SELECT #09/21/2024#, #12/30/1899 14:15:00#, NULL, True, 2, 97, 238, 4, 1, 0, True, True, ' Demonstrat Mads Søndergaard ApS', 'Præsentation af nyt produkt', 'Bestilling modtaget', 15, 'Demonstration', 'Mads Søndergaard ApS', 'Anders Larsen', 0, False
  UNION ALL SELECT #06/03/2024#, #12/30/1899 13:15:00#, NULL, True, 2, 97, 240, 4, 1, 1, True, True, ' Demonstrat Mads Søndergaard ApS', 'Kvartalsmøde', 'Bestilling modtaget', 45, 'Demonstration', 'Mads Søndergaard ApS', 'Jens Pedersen', 0, False
  UNION ALL SELECT #07/24/2025#, #12/30/1899 13:00:00#, NULL, False, 2, 97, 238, 2, 0, 1, True, False, ' Møde Mads Søndergaard ApS', 'Afklaring af behov', NULL, 0, 'Møde', 'Mads Søndergaard ApS', 'Anders Larsen', 0, False
  UNION ALL SELECT #10/12/2026#, #12/30/1899 15:00:00#, NULL, False, 6, 98, 241, 2, 1, 1, True, True, ' Møde Lindqvist & Söner AB', 'Kvartalsmøde', NULL, 0, 'Møde', 'Lindqvist & Söner AB', 'Lars Svensson', 0, False
  UNION ALL SELECT #07/21/2024#, #12/30/1899 13:45:00#, NULL, True, 6, 98, NULL, 3, 1, 0, True, True, ' Tilbud føl Lindqvist & Söner AB', 'Præsentation af nyt produkt', 'Ringer tilbage i næste uge', 45, 'Tilbud følges op', 'Lindqvist & Söner AB', NULL, 0, False
  UNION ALL SELECT #08/20/2024#, #12/30/1899 10:45:00#, #12/30/1899 11:45:00#, True, 6, 98, 241, 3, 2, 2, False, False, '11:45 Tilbud føl Lindqvist & Söner AB', 'Kvartalsmøde', 'Positiv, sender materiale', 15, 'Tilbud følges op', 'Lindqvist & Söner AB', 'Lars Svensson', 0, False
  UNION ALL SELECT #12/13/2024#, #12/30/1899 11:30:00#, NULL, True, 5, 100, 245, 1, 0, 0, True, False, ' Telefonopk Havblik Byg & Søn', 'Kvartalsmøde', 'Positiv, sender materiale', 30, 'Telefonopkald', 'Havblik Byg & Søn', 'Hanne Mortensen', 0, False
  UNION ALL SELECT #10/09/2024#, #12/30/1899 10:15:00#, NULL, True, 5, 100, 245, 3, 1, 1, True, True, ' Tilbud føl Havblik Byg & Søn', 'Aftale om demonstration', 'Ønsker nyt møde', 30, 'Tilbud følges op', 'Havblik Byg & Søn', 'Hanne Mortensen', 0, False
  UNION ALL SELECT #02/05/2024#, #12/30/1899 11:15:00#, NULL, True, 5, 100, NULL, 4, 0, 0, True, False, ' Demonstrat Havblik Byg & Søn', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 60, 'Demonstration', 'Havblik Byg & Søn', NULL, 0, False
  UNION ALL SELECT #05/24/2026#, #12/30/1899 13:45:00#, #12/30/1899 14:45:00#, False, 3, 101, 246, 5, 2, 1, False, False, '14:45 Brev Anne Søndergaard & Søn', 'Aftale om demonstration', NULL, 0, 'Brev', 'Anne Søndergaard & Søn', 'Hanne Andersen', 0, False
  UNION ALL SELECT #01/23/2025#, #12/30/1899 15:15:00#, NULL, False, 3, 101, 247, 3, 0, 0, True, False, ' Tilbud føl Anne Søndergaard & Søn', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Anne Søndergaard & Søn', 'Peter Østergaard', 0, False
  UNION ALL SELECT #11/16/2025#, #12/30/1899 16:30:00#, NULL, False, 3, 101, 246, 3, 0, 0, True, False, ' Tilbud føl Anne Søndergaard & Søn', 'Aftale om demonstration', NULL, 0, 'Tilbud følges op', 'Anne Søndergaard & Søn', 'Hanne Andersen', 0, False
  UNION ALL SELECT #01/19/2024#, #12/30/1899 12:45:00#, NULL, True, 3, 101, NULL, 2, 1, 0, True, True, ' Møde Anne Søndergaard & Søn', 'Kvartalsmøde', 'Ikke interesseret lige nu', 45, 'Møde', 'Anne Søndergaard & Søn', NULL, 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #04/19/2025#, #12/30/1899 10:00:00#, NULL, False, 2, 102, NULL, 4, 0, 1, True, False, ' Demonstrat Polar Trading ApS', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Polar Trading ApS', NULL, 0, False
  UNION ALL SELECT #08/14/2026#, #12/30/1899 12:45:00#, NULL, False, 2, 102, 249, 3, 1, 2, True, True, ' Tilbud føl Polar Trading ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Polar Trading ApS', 'Lise Holm', 0, False
  UNION ALL SELECT #09/05/2026#, #12/30/1899 08:00:00#, NULL, False, 2, 102, 248, 1, 0, 0, True, False, ' Telefonopk Polar Trading ApS', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Polar Trading ApS', 'Mette Dahl', 0, False
  UNION ALL SELECT #03/05/2026#, #12/30/1899 12:45:00#, #12/30/1899 13:45:00#, False, 2, 103, 250, 2, 2, 2, False, False, '13:45 Møde Louise Hansen I/S', 'Afklaring af behov', NULL, 0, 'Møde', 'Louise Hansen I/S', 'Morten Berg', 0, False
  UNION ALL SELECT #07/28/2024#, #12/30/1899 13:30:00#, NULL, True, 3, 104, 253, 3, 1, 1, True, True, ' Tilbud føl Jürgen Schmidt AG', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Tilbud følges op', 'Jürgen Schmidt AG', 'Thomas Vogel', 0, False
  UNION ALL SELECT #08/26/2025#, #12/30/1899 14:15:00#, NULL, False, 3, 104, 253, 1, 1, 0, True, True, ' Telefonopk Jürgen Schmidt AG', 'Kvartalsmøde', NULL, 0, 'Telefonopkald', 'Jürgen Schmidt AG', 'Thomas Vogel', 0, False
  UNION ALL SELECT #03/08/2024#, #12/30/1899 13:00:00#, NULL, True, 3, 106, 258, 4, 1, 2, True, True, ' Demonstrat Fjord VVS I/S', 'Opfølgning på tilbud', 'Ønsker nyt møde', 45, 'Demonstration', 'Fjord VVS I/S', 'Mette Kjær', 0, False
  UNION ALL SELECT #05/08/2024#, #12/30/1899 16:30:00#, NULL, True, 2, 107, 259, 3, 1, 2, True, True, ' Tilbud føl Larsen & Søn', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 15, 'Tilbud følges op', 'Larsen & Søn', 'Camilla Sørensen', 0, False
  UNION ALL SELECT #09/07/2026#, #12/30/1899 09:15:00#, NULL, False, 2, 107, NULL, 2, 1, 2, True, True, ' Møde Larsen & Søn', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Larsen & Søn', NULL, 0, False
  UNION ALL SELECT #10/23/2026#, #12/30/1899 08:30:00#, NULL, False, 2, 108, 265, 5, 1, 2, True, True, ' Brev Elmegaard Möbler & Söner ', 'Kvartalsmøde', NULL, 0, 'Brev', 'Elmegaard Möbler & Söner AB', 'Ingrid Lindqvist', 0, False
  UNION ALL SELECT #07/08/2026#, #12/30/1899 14:45:00#, NULL, False, 2, 108, 264, 1, 1, 1, True, True, ' Telefonopk Elmegaard Möbler & Söner ', 'Kvartalsmøde', NULL, 0, 'Telefonopkald', 'Elmegaard Möbler & Söner AB', 'Karin Nilsson', 0, False
  UNION ALL SELECT #04/12/2024#, #12/30/1899 11:00:00#, NULL, True, 2, 108, NULL, 4, 1, 0, True, True, ' Demonstrat Elmegaard Möbler & Söner ', 'Ring om levering', 'Ringer tilbage i næste uge', 15, 'Demonstration', 'Elmegaard Möbler & Söner AB', NULL, 0, False
  UNION ALL SELECT #10/11/2024#, #12/30/1899 15:45:00#, #12/30/1899 16:45:00#, True, 5, 109, 269, 1, 2, 2, False, False, '16:45 Telefonopk Ravn Bygg HB', 'Ring om levering', 'Bestilling modtaget', 60, 'Telefonopkald', 'Ravn Bygg HB', 'Erik Bergström', 0, False
  UNION ALL SELECT #06/08/2024#, #12/30/1899 14:30:00#, NULL, True, 5, 109, 268, 3, 1, 0, True, True, ' Tilbud føl Ravn Bygg HB', 'Aftale om demonstration', 'Ikke interesseret lige nu', 60, 'Tilbud følges op', 'Ravn Bygg HB', 'Magnus Åkesson', 0, False
  UNION ALL SELECT #12/03/2024#, #12/30/1899 15:30:00#, #12/30/1899 16:30:00#, True, 5, 109, 266, 2, 2, 1, False, False, '16:30 Møde Ravn Bygg HB', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 45, 'Møde', 'Ravn Bygg HB', 'Per Karlsson', 0, False
  UNION ALL SELECT #12/14/2024#, #12/30/1899 10:00:00#, NULL, True, 5, 109, 268, 4, 0, 0, True, False, ' Demonstrat Ravn Bygg HB', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Demonstration', 'Ravn Bygg HB', 'Magnus Åkesson', 0, False
  UNION ALL SELECT #07/04/2026#, #12/30/1899 09:30:00#, NULL, False, 6, 110, 270, 2, 1, 0, True, True, ' Møde Kronborg Data & Söner AB', 'Afklaring af behov', NULL, 0, 'Møde', 'Kronborg Data & Söner AB', 'Anna Johansson', 0, False
  UNION ALL SELECT #11/05/2025#, #12/30/1899 13:30:00#, NULL, False, 6, 110, 270, 3, 1, 0, True, True, ' Tilbud føl Kronborg Data & Söner AB', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Kronborg Data & Söner AB', 'Anna Johansson', 0, False
  UNION ALL SELECT #12/04/2025#, #12/30/1899 15:00:00#, NULL, False, 6, 110, 270, 4, 0, 0, True, False, ' Demonstrat Kronborg Data & Söner AB', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Kronborg Data & Söner AB', 'Anna Johansson', 0, False
  UNION ALL SELECT #07/25/2026#, #12/30/1899 15:30:00#, NULL, False, 3, 111, 273, 3, 0, 0, True, False, ' Tilbud føl Bakkely Data & Söner AB', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Bakkely Data & Söner AB', 'Erik Andersson', 0, False
  UNION ALL SELECT #05/02/2025#, #12/30/1899 09:45:00#, NULL, False, 3, 111, 273, 1, 0, 2, True, False, ' Telefonopk Bakkely Data & Söner AB', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Bakkely Data & Söner AB', 'Erik Andersson', 0, False
  UNION ALL SELECT #04/24/2025#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, False, 3, 111, NULL, 4, 2, 0, False, False, '10:45 Demonstrat Bakkely Data & Söner AB', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Bakkely Data & Söner AB', NULL, 0, False
  UNION ALL SELECT #09/28/2024#, #12/30/1899 14:45:00#, #12/30/1899 15:45:00#, True, 3, 111, 274, 3, 2, 1, False, False, '15:45 Tilbud føl Bakkely Data & Söner AB', 'Ring om levering', 'Ønsker nyt møde', 60, 'Tilbud følges op', 'Bakkely Data & Söner AB', 'Maria Eriksson', 0, False
  UNION ALL SELECT #03/10/2024#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, True, 3, 112, 276, 4, 2, 2, False, False, '11:00 Demonstrat Fjord Trä HB', 'Opfølgning på tilbud', 'Bestilling modtaget', 45, 'Demonstration', 'Fjord Trä HB', 'Erik Svensson', 0, False
  UNION ALL SELECT #08/28/2024#, #12/30/1899 12:00:00#, #12/30/1899 13:00:00#, True, 2, 113, NULL, 3, 2, 0, False, False, '13:00 Tilbud føl Havblik Transport & Co', 'Ring om levering', 'Ønsker nyt møde', 30, 'Tilbud følges op', 'Havblik Transport & Co', NULL, 0, False
  UNION ALL SELECT #12/08/2026#, #12/30/1899 09:00:00#, NULL, False, 2, 113, 281, 1, 0, 1, True, False, ' Telefonopk Havblik Transport & Co', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Havblik Transport & Co', 'Louise Mortensen', 0, False
  UNION ALL SELECT #05/14/2025#, #12/30/1899 12:15:00#, #12/30/1899 13:15:00#, False, 2, 113, 279, 1, 2, 1, False, False, '13:15 Telefonopk Havblik Transport & Co', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Havblik Transport & Co', 'Jens Dahl', 0, False
  UNION ALL SELECT #11/06/2025#, #12/30/1899 12:15:00#, NULL, False, 2, 114, NULL, 3, 0, 0, True, False, ' Tilbud føl Nordic Fisk ASA', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Nordic Fisk ASA', NULL, 0, False
  UNION ALL SELECT #12/20/2024#, #12/30/1899 15:30:00#, NULL, True, 2, 115, 284, 3, 1, 1, True, True, ' Tilbud føl Nielsen I/S', 'Ring om levering', 'Ringer tilbage i næste uge', 15, 'Tilbud følges op', 'Nielsen I/S', 'Karen Nielsen', 0, False
  UNION ALL SELECT #10/05/2024#, #12/30/1899 09:30:00#, NULL, True, 5, 119, 289, 1, 0, 0, True, False, ' Telefonopk Solvang Rejser I/S', 'Præsentation af nyt produkt', 'Bestilling modtaget', 45, 'Telefonopkald', 'Solvang Rejser I/S', 'Søren Lund', 0, False
  UNION ALL SELECT #01/28/2024#, #12/30/1899 11:15:00#, #12/30/1899 12:15:00#, True, 5, 119, 290, 1, 2, 0, False, False, '12:15 Telefonopk Solvang Rejser I/S', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 15, 'Telefonopkald', 'Solvang Rejser I/S', 'Niels Lund', 0, False
  UNION ALL SELECT #02/17/2024#, #12/30/1899 11:15:00#, NULL, True, 5, 119, 291, 2, 1, 1, True, True, ' Møde Solvang Rejser I/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 30, 'Møde', 'Solvang Rejser I/S', 'Karen Østergaard', 0, False
  UNION ALL SELECT #07/02/2024#, #12/30/1899 10:30:00#, #12/30/1899 11:30:00#, True, 3, 120, 293, 3, 2, 0, False, False, '11:30 Tilbud føl Ravn Foder & Søn', 'Ring om levering', 'Ringer tilbage i næste uge', 45, 'Tilbud følges op', 'Ravn Foder & Søn', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #09/09/2026#, #12/30/1899 14:45:00#, NULL, False, 3, 120, 293, 3, 0, 2, True, False, ' Tilbud føl Ravn Foder & Søn', 'Kvartalsmøde', NULL, 0, 'Tilbud følges op', 'Ravn Foder & Søn', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #08/22/2025#, #12/30/1899 12:15:00#, NULL, False, 3, 120, 295, 5, 0, 1, True, False, ' Brev Ravn Foder & Søn', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Ravn Foder & Søn', 'Karen Holm', 0, False
  UNION ALL SELECT #08/19/2024#, #12/30/1899 09:00:00#, #12/30/1899 10:00:00#, True, 3, 122, NULL, 2, 2, 2, False, False, '10:00 Møde Kronborg Handel A/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Møde', 'Kronborg Handel A/S', NULL, 0, False
  UNION ALL SELECT #11/13/2024#, #12/30/1899 11:15:00#, NULL, True, 3, 122, 297, 3, 1, 2, True, True, ' Tilbud føl Kronborg Handel A/S', 'Kvartalsmøde', 'Ikke interesseret lige nu', 30, 'Tilbud følges op', 'Kronborg Handel A/S', 'Mads Christensen', 0, False
  UNION ALL SELECT #11/23/2025#, #12/30/1899 08:30:00#, NULL, False, 3, 122, 298, 2, 1, 0, True, True, ' Møde Kronborg Handel A/S', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Kronborg Handel A/S', 'Lise Larsen', 0, False
  UNION ALL SELECT #12/03/2024#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, True, 3, 123, 301, 3, 2, 0, False, False, '10:45 Tilbud føl Ingrid Larsen AS', 'Afklaring af behov', 'Ikke interesseret lige nu', 30, 'Tilbud følges op', 'Ingrid Larsen AS', 'Ola Haugen', 0, False
  UNION ALL SELECT #08/06/2025#, #12/30/1899 10:45:00#, NULL, False, 3, 123, 302, 3, 1, 0, True, True, ' Tilbud føl Ingrid Larsen AS', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Ingrid Larsen AS', 'Kari Hansen', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #09/04/2024#, #12/30/1899 14:00:00#, NULL, True, 3, 123, 302, 5, 0, 0, True, False, ' Brev Ingrid Larsen AS', 'Aftale om demonstration', 'Ikke interesseret lige nu', 45, 'Brev', 'Ingrid Larsen AS', 'Kari Hansen', 0, False
  UNION ALL SELECT #08/07/2026#, #12/30/1899 10:15:00#, NULL, False, 3, 123, 301, 2, 1, 0, True, True, ' Møde Ingrid Larsen AS', 'Afklaring af behov', NULL, 0, 'Møde', 'Ingrid Larsen AS', 'Ola Haugen', 0, False
  UNION ALL SELECT #10/05/2026#, #12/30/1899 09:45:00#, NULL, False, 3, 124, 304, 5, 0, 2, True, False, ' Brev Mette Hansen I/S', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Mette Hansen I/S', 'Karen Pedersen', 0, False
  UNION ALL SELECT #09/17/2024#, #12/30/1899 12:45:00#, NULL, True, 3, 124, 303, 3, 0, 2, True, False, ' Tilbud føl Mette Hansen I/S', 'Kvartalsmøde', 'Bestilling modtaget', 45, 'Tilbud følges op', 'Mette Hansen I/S', 'Jens Nielsen', 0, False
  UNION ALL SELECT #12/11/2025#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, False, 2, 125, NULL, 5, 2, 1, False, False, '10:15 Brev Peter Larsen ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Peter Larsen ApS', NULL, 0, False
  UNION ALL SELECT #05/28/2024#, #12/30/1899 14:00:00#, #12/30/1899 15:00:00#, True, 2, 125, 306, 3, 2, 2, False, False, '15:00 Tilbud føl Peter Larsen ApS', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 30, 'Tilbud følges op', 'Peter Larsen ApS', 'Rasmus Dahl', 0, False
  UNION ALL SELECT #07/03/2025#, #12/30/1899 12:30:00#, NULL, False, 2, 125, 308, 5, 1, 1, True, True, ' Brev Peter Larsen ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Peter Larsen ApS', 'Louise Østergaard', 0, False
  UNION ALL SELECT #03/25/2024#, #12/30/1899 16:00:00#, NULL, True, 2, 125, NULL, 2, 0, 0, True, False, ' Møde Peter Larsen ApS', 'Opfølgning på tilbud', 'Ønsker nyt møde', 15, 'Møde', 'Peter Larsen ApS', NULL, 0, False
  UNION ALL SELECT #09/13/2024#, #12/30/1899 12:30:00#, NULL, True, 3, 126, 310, 4, 1, 0, True, True, ' Demonstrat Klitgaard Tryk & Søn', 'Aftale om demonstration', 'Ikke interesseret lige nu', 45, 'Demonstration', 'Klitgaard Tryk & Søn', 'Anders Nielsen', 0, False
  UNION ALL SELECT #07/18/2025#, #12/30/1899 10:45:00#, NULL, False, 3, 126, NULL, 2, 1, 2, True, True, ' Møde Klitgaard Tryk & Søn', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Klitgaard Tryk & Søn', NULL, 0, False
  UNION ALL SELECT #01/28/2024#, #12/30/1899 14:45:00#, NULL, True, 5, 128, 315, 2, 1, 1, True, True, ' Møde Vestkyst VVS & Søn', 'Kvartalsmøde', 'Ønsker nyt møde', 60, 'Møde', 'Vestkyst VVS & Søn', 'Birgitte Østergaard', 0, False
  UNION ALL SELECT #06/25/2024#, #12/30/1899 11:45:00#, NULL, True, 2, 129, 316, 4, 1, 2, True, True, ' Demonstrat Vogel GmbH', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 45, 'Demonstration', 'Vogel GmbH', 'Klaus Schmidt', 0, False
  UNION ALL SELECT #04/23/2024#, #12/30/1899 08:45:00#, NULL, True, 2, 129, 316, 5, 1, 0, True, True, ' Brev Vogel GmbH', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 45, 'Brev', 'Vogel GmbH', 'Klaus Schmidt', 0, False
  UNION ALL SELECT #04/16/2024#, #12/30/1899 15:45:00#, NULL, True, 6, 130, 317, 1, 0, 2, True, False, ' Telefonopk Egely Handel GmbH & Co. K', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 45, 'Telefonopkald', 'Egely Handel GmbH & Co. KG', 'Anke Krüger', 0, False
  UNION ALL SELECT #06/14/2024#, #12/30/1899 12:00:00#, NULL, True, 6, 130, NULL, 3, 1, 0, True, True, ' Tilbud føl Egely Handel GmbH & Co. K', 'Ring om levering', 'Bestilling modtaget', 15, 'Tilbud følges op', 'Egely Handel GmbH & Co. KG', NULL, 0, False
  UNION ALL SELECT #12/28/2025#, #12/30/1899 15:45:00#, NULL, False, 6, 130, 317, 5, 0, 2, True, False, ' Brev Egely Handel GmbH & Co. K', 'Kvartalsmøde', NULL, 0, 'Brev', 'Egely Handel GmbH & Co. KG', 'Anke Krüger', 0, False
  UNION ALL SELECT #06/06/2024#, #12/30/1899 15:45:00#, NULL, True, 6, 130, 317, 4, 0, 2, True, False, ' Demonstrat Egely Handel GmbH & Co. K', 'Opfølgning på tilbud', 'Bestilling modtaget', 30, 'Demonstration', 'Egely Handel GmbH & Co. KG', 'Anke Krüger', 0, False
  UNION ALL SELECT #02/11/2024#, #12/30/1899 13:30:00#, NULL, True, 3, 131, 318, 3, 0, 1, True, False, ' Tilbud føl Peter Pedersen ApS', 'Ring om levering', 'Ønsker nyt møde', 15, 'Tilbud følges op', 'Peter Pedersen ApS', 'Mette Christensen', 0, False
  UNION ALL SELECT #05/21/2024#, #12/30/1899 08:15:00#, NULL, True, 3, 131, NULL, 3, 1, 1, True, True, ' Tilbud føl Peter Pedersen ApS', 'Præsentation af nyt produkt', 'Ringer tilbage i næste uge', 15, 'Tilbud følges op', 'Peter Pedersen ApS', NULL, 0, False
  UNION ALL SELECT #01/17/2024#, #12/30/1899 12:15:00#, NULL, True, 2, 132, 320, 2, 0, 0, True, False, ' Møde Nielsen Trading & Søn', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 60, 'Møde', 'Nielsen Trading & Søn', 'Rasmus Søndergaard', 0, False
  UNION ALL SELECT #07/24/2024#, #12/30/1899 15:30:00#, NULL, True, 6, 133, NULL, 2, 1, 2, True, True, ' Møde Hansen ApS', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 60, 'Møde', 'Hansen ApS', NULL, 0, False
  UNION ALL SELECT #06/18/2024#, #12/30/1899 13:15:00#, NULL, True, 6, 133, 323, 4, 0, 2, True, False, ' Demonstrat Hansen ApS', 'Aftale om demonstration', 'Ønsker nyt møde', 15, 'Demonstration', 'Hansen ApS', 'Mette Jørgensen', 0, False
  UNION ALL SELECT #05/28/2025#, #12/30/1899 14:15:00#, NULL, False, 6, 133, 323, 2, 0, 1, True, False, ' Møde Hansen ApS', 'Kvartalsmøde', NULL, 0, 'Møde', 'Hansen ApS', 'Mette Jørgensen', 0, False
  UNION ALL SELECT #08/03/2025#, #12/30/1899 14:30:00#, NULL, False, 6, 133, 322, 2, 1, 2, True, True, ' Møde Hansen ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Hansen ApS', 'Peter Andersen', 0, False
  UNION ALL SELECT #12/06/2025#, #12/30/1899 15:30:00#, #12/30/1899 16:30:00#, False, 2, 134, 326, 5, 2, 0, False, False, '16:30 Brev Eva Bergström & Söner AB', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Eva Bergström & Söner AB', 'Lars Åkesson', 0, False
  UNION ALL SELECT #12/04/2024#, #12/30/1899 13:00:00#, NULL, True, 5, 135, 327, 1, 1, 1, True, True, ' Telefonopk Egely Rejser ApS', 'Kvartalsmøde', 'Ikke interesseret lige nu', 15, 'Telefonopkald', 'Egely Rejser ApS', 'Niels Dahl', 0, False
  UNION ALL SELECT #03/10/2024#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, True, 5, 135, 327, 1, 2, 1, False, False, '15:15 Telefonopk Egely Rejser ApS', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Telefonopkald', 'Egely Rejser ApS', 'Niels Dahl', 0, False
  UNION ALL SELECT #04/07/2024#, #12/30/1899 15:45:00#, #12/30/1899 16:45:00#, True, 3, 136, 332, 1, 2, 0, False, False, '16:45 Telefonopk Mortensen ApS', 'Ring om levering', 'Ikke interesseret lige nu', 60, 'Telefonopkald', 'Mortensen ApS', 'Karen Hansen', 0, False
  UNION ALL SELECT #12/07/2024#, #12/30/1899 14:15:00#, NULL, True, 3, 136, 332, 3, 1, 1, True, True, ' Tilbud føl Mortensen ApS', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 15, 'Tilbud følges op', 'Mortensen ApS', 'Karen Hansen', 0, False
  UNION ALL SELECT #07/26/2024#, #12/30/1899 16:30:00#, NULL, True, 3, 136, 331, 5, 1, 2, True, True, ' Brev Mortensen ApS', 'Ring om levering', 'Ikke interesseret lige nu', 30, 'Brev', 'Mortensen ApS', 'Hanne Larsen', 0, False
  UNION ALL SELECT #11/15/2024#, #12/30/1899 10:15:00#, #12/30/1899 11:15:00#, True, 3, 136, 331, 4, 2, 1, False, False, '11:15 Demonstrat Mortensen ApS', 'Aftale om demonstration', 'Ikke interesseret lige nu', 30, 'Demonstration', 'Mortensen ApS', 'Hanne Larsen', 0, False
  UNION ALL SELECT #01/12/2024#, #12/30/1899 12:45:00#, NULL, True, 2, 137, 333, 1, 0, 2, True, False, ' Telefonopk Lund & Co', 'Ring om levering', 'Ønsker nyt møde', 60, 'Telefonopkald', 'Lund & Co', 'Søren Larsen', 0, False
  UNION ALL SELECT #02/19/2024#, #12/30/1899 08:00:00#, NULL, True, 2, 137, 333, 2, 1, 2, True, True, ' Møde Lund & Co', 'Afklaring af behov', 'Positiv, sender materiale', 30, 'Møde', 'Lund & Co', 'Søren Larsen', 0, False
  UNION ALL SELECT #07/25/2024#, #12/30/1899 09:15:00#, NULL, True, 2, 138, 337, 1, 1, 1, True, True, ' Telefonopk Eriksson AB', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 15, 'Telefonopkald', 'Eriksson AB', 'Ingrid Bergström', 0, False
  UNION ALL SELECT #04/27/2024#, #12/30/1899 10:30:00#, NULL, True, 2, 139, 338, 4, 0, 2, True, False, ' Demonstrat Mads Dahl I/S', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 60, 'Demonstration', 'Mads Dahl I/S', 'Niels Sørensen', 0, False
  UNION ALL SELECT #01/27/2024#, #12/30/1899 10:15:00#, NULL, True, 2, 139, 338, 4, 1, 0, True, True, ' Demonstrat Mads Dahl I/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Demonstration', 'Mads Dahl I/S', 'Niels Sørensen', 0, False
  UNION ALL SELECT #09/03/2024#, #12/30/1899 15:15:00#, NULL, True, 5, 140, 340, 3, 1, 2, True, True, ' Tilbud føl Pedersen Foder & Søn', 'Præsentation af nyt produkt', 'Bestilling modtaget', 30, 'Tilbud følges op', 'Pedersen Foder & Søn', 'Birgitte Jensen', 0, False
  UNION ALL SELECT #07/16/2024#, #12/30/1899 08:45:00#, NULL, True, 5, 140, 339, 4, 0, 1, True, False, ' Demonstrat Pedersen Foder & Søn', 'Kvartalsmøde', 'Ikke interesseret lige nu', 60, 'Demonstration', 'Pedersen Foder & Søn', 'Louise Pedersen', 0, False
  UNION ALL SELECT #06/15/2024#, #12/30/1899 16:45:00#, NULL, True, 5, 140, 340, 4, 1, 1, True, True, ' Demonstrat Pedersen Foder & Søn', 'Præsentation af nyt produkt', 'Bestilling modtaget', 15, 'Demonstration', 'Pedersen Foder & Søn', 'Birgitte Jensen', 0, False
  UNION ALL SELECT #02/02/2025#, #12/30/1899 09:15:00#, NULL, False, 5, 141, 343, 3, 1, 0, True, True, ' Tilbud føl Karlsson Maskin & Söner A', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Karlsson Maskin & Söner AB', 'Magnus Svensson', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #04/02/2024#, #12/30/1899 12:30:00#, NULL, True, 5, 141, 344, 3, 1, 2, True, True, ' Tilbud føl Karlsson Maskin & Söner A', 'Præsentation af nyt produkt', 'Bestilling modtaget', 30, 'Tilbud følges op', 'Karlsson Maskin & Söner AB', 'Erik Karlsson', 0, False
  UNION ALL SELECT #02/02/2024#, #12/30/1899 08:00:00#, NULL, True, 5, 141, 343, 1, 1, 2, True, True, ' Telefonopk Karlsson Maskin & Söner A', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 30, 'Telefonopkald', 'Karlsson Maskin & Söner AB', 'Magnus Svensson', 0, False
  UNION ALL SELECT #12/27/2024#, #12/30/1899 14:30:00#, #12/30/1899 15:30:00#, True, 3, 143, 348, 5, 2, 2, False, False, '15:30 Brev Camilla Østergaard A/S', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 15, 'Brev', 'Camilla Østergaard A/S', 'Mette Sørensen', 0, False
  UNION ALL SELECT #07/21/2025#, #12/30/1899 09:00:00#, NULL, False, 3, 144, 353, 5, 0, 0, True, False, ' Brev Lynge Transport ApS', 'Aftale om demonstration', NULL, 0, 'Brev', 'Lynge Transport ApS', 'Mads Mortensen', 0, False
  UNION ALL SELECT #08/11/2024#, #12/30/1899 13:15:00#, NULL, True, 2, 145, 355, 2, 0, 1, True, False, ' Møde Stjerne Møbler & Co', 'Ring om levering', 'Bestilling modtaget', 15, 'Møde', 'Stjerne Møbler & Co', 'Niels Jørgensen', 0, False
  UNION ALL SELECT #12/15/2025#, #12/30/1899 10:15:00#, NULL, False, 2, 145, 354, 2, 0, 2, True, False, ' Møde Stjerne Møbler & Co', 'Kvartalsmøde', NULL, 0, 'Møde', 'Stjerne Møbler & Co', 'Anders Berg', 0, False
  UNION ALL SELECT #03/01/2024#, #12/30/1899 10:30:00#, NULL, True, 2, 145, 355, 3, 1, 0, True, True, ' Tilbud føl Stjerne Møbler & Co', 'Aftale om demonstration', 'Bestilling modtaget', 30, 'Tilbud følges op', 'Stjerne Møbler & Co', 'Niels Jørgensen', 0, False
  UNION ALL SELECT #09/03/2024#, #12/30/1899 10:00:00#, NULL, True, 2, 145, 355, 4, 1, 1, True, True, ' Demonstrat Stjerne Møbler & Co', 'Ring om levering', 'Positiv, sender materiale', 60, 'Demonstration', 'Stjerne Møbler & Co', 'Niels Jørgensen', 0, False
  UNION ALL SELECT #02/04/2024#, #12/30/1899 14:15:00#, NULL, True, 2, 150, 365, 5, 1, 1, True, True, ' Brev Mølle Møbler I/S', 'Afklaring af behov', 'Ikke interesseret lige nu', 60, 'Brev', 'Mølle Møbler I/S', 'Mads Dahl', 0, False
  UNION ALL SELECT #11/03/2024#, #12/30/1899 14:30:00#, NULL, True, 2, 150, 365, 1, 1, 0, True, True, ' Telefonopk Mølle Møbler I/S', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 45, 'Telefonopkald', 'Mølle Møbler I/S', 'Mads Dahl', 0, False
  UNION ALL SELECT #10/17/2026#, #12/30/1899 11:45:00#, NULL, False, 2, 150, NULL, 4, 0, 0, True, False, ' Demonstrat Mølle Møbler I/S', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Mølle Møbler I/S', NULL, 0, False
  UNION ALL SELECT #01/27/2024#, #12/30/1899 10:00:00#, NULL, True, 2, 151, 367, 4, 1, 2, True, True, ' Demonstrat Baltic Foder I/S', 'Kvartalsmøde', 'Bestilling modtaget', 45, 'Demonstration', 'Baltic Foder I/S', 'Morten Andersen', 0, False
  UNION ALL SELECT #07/11/2024#, #12/30/1899 08:00:00#, #12/30/1899 09:00:00#, True, 2, 151, 366, 3, 2, 1, False, False, '09:00 Tilbud føl Baltic Foder I/S', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 30, 'Tilbud følges op', 'Baltic Foder I/S', 'Søren Jensen', 0, False
  UNION ALL SELECT #05/25/2025#, #12/30/1899 12:00:00#, NULL, False, 6, 152, 371, 3, 0, 2, True, False, ' Tilbud føl Eva Andersson & Söner AB', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Eva Andersson & Söner AB', 'Per Bergström', 0, False
  UNION ALL SELECT #01/17/2026#, #12/30/1899 13:15:00#, NULL, False, 6, 152, NULL, 3, 1, 0, True, True, ' Tilbud føl Eva Andersson & Söner AB', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Eva Andersson & Söner AB', NULL, 0, False
  UNION ALL SELECT #01/10/2026#, #12/30/1899 08:00:00#, #12/30/1899 09:00:00#, False, 5, 153, 375, 5, 2, 2, False, False, '09:00 Brev Berg Data I/S', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Berg Data I/S', 'Louise Nielsen', 0, False
  UNION ALL SELECT #12/10/2025#, #12/30/1899 08:15:00#, NULL, False, 5, 153, 374, 2, 1, 0, True, True, ' Møde Berg Data I/S', 'Kvartalsmøde', NULL, 0, 'Møde', 'Berg Data I/S', 'Rasmus Holm', 0, False
  UNION ALL SELECT #11/24/2025#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, False, 5, 153, 375, 5, 2, 0, False, False, '10:15 Brev Berg Data I/S', 'Ring om levering', NULL, 0, 'Brev', 'Berg Data I/S', 'Louise Nielsen', 0, False
  UNION ALL SELECT #04/15/2024#, #12/30/1899 15:45:00#, #12/30/1899 16:45:00#, True, 5, 154, 376, 3, 2, 1, False, False, '16:45 Tilbud føl Nilsson & Söner AB', 'Kvartalsmøde', 'Ønsker nyt møde', 45, 'Tilbud følges op', 'Nilsson & Söner AB', 'Eva Nilsson', 0, False
  UNION ALL SELECT #03/24/2026#, #12/30/1899 10:00:00#, NULL, False, 5, 154, 378, 5, 0, 0, True, False, ' Brev Nilsson & Söner AB', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Nilsson & Söner AB', 'Lars Åkesson', 0, False
  UNION ALL SELECT #03/28/2026#, #12/30/1899 13:30:00#, #12/30/1899 14:30:00#, False, 2, 155, 379, 1, 2, 1, False, False, '14:30 Telefonopk Elmegaard Handel I/S', 'Aftale om demonstration', NULL, 0, 'Telefonopkald', 'Elmegaard Handel I/S', 'Hanne Holm', 0, False
  UNION ALL SELECT #07/20/2024#, #12/30/1899 11:00:00#, NULL, True, 2, 155, 379, 5, 1, 2, True, True, ' Brev Elmegaard Handel I/S', 'Ring om levering', 'Positiv, sender materiale', 30, 'Brev', 'Elmegaard Handel I/S', 'Hanne Holm', 0, False
  UNION ALL SELECT #12/08/2024#, #12/30/1899 09:45:00#, NULL, True, 2, 155, 379, 2, 0, 0, True, False, ' Møde Elmegaard Handel I/S', 'Kvartalsmøde', 'Ønsker nyt møde', 30, 'Møde', 'Elmegaard Handel I/S', 'Hanne Holm', 0, False
  UNION ALL SELECT #09/07/2024#, #12/30/1899 14:30:00#, NULL, True, 2, 155, 379, 4, 1, 2, True, True, ' Demonstrat Elmegaard Handel I/S', 'Aftale om demonstration', 'Ikke interesseret lige nu', 15, 'Demonstration', 'Elmegaard Handel I/S', 'Hanne Holm', 0, False
  UNION ALL SELECT #08/02/2025#, #12/30/1899 12:45:00#, NULL, False, 3, 156, 381, 1, 1, 2, True, True, ' Telefonopk Solberg AS', 'Kvartalsmøde', NULL, 0, 'Telefonopkald', 'Solberg AS', 'Silje Larsen', 0, False
  UNION ALL SELECT #07/21/2024#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, True, 3, 156, 381, 2, 2, 1, False, False, '16:15 Møde Solberg AS', 'Aftale om demonstration', 'Ikke interesseret lige nu', 15, 'Møde', 'Solberg AS', 'Silje Larsen', 0, False
  UNION ALL SELECT #04/23/2025#, #12/30/1899 09:30:00#, NULL, False, 3, 156, NULL, 2, 1, 2, True, True, ' Møde Solberg AS', 'Aftale om demonstration', NULL, 0, 'Møde', 'Solberg AS', NULL, 0, False
  UNION ALL SELECT #06/01/2024#, #12/30/1899 14:30:00#, #12/30/1899 15:30:00#, True, 3, 156, 381, 1, 2, 2, False, False, '15:30 Telefonopk Solberg AS', 'Aftale om demonstration', 'Positiv, sender materiale', 30, 'Telefonopkald', 'Solberg AS', 'Silje Larsen', 0, False
  UNION ALL SELECT #09/23/2024#, #12/30/1899 10:45:00#, NULL, True, 2, 158, 388, 1, 1, 1, True, True, ' Telefonopk Anne Hansen & Co', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 30, 'Telefonopkald', 'Anne Hansen & Co', 'Peter Jørgensen', 0, False
  UNION ALL SELECT #07/22/2024#, #12/30/1899 11:15:00#, NULL, True, 2, 158, 388, 3, 1, 2, True, True, ' Tilbud føl Anne Hansen & Co', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Tilbud følges op', 'Anne Hansen & Co', 'Peter Jørgensen', 0, False
  UNION ALL SELECT #09/17/2024#, #12/30/1899 09:15:00#, NULL, True, 2, 158, NULL, 2, 0, 0, True, False, ' Møde Anne Hansen & Co', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 45, 'Møde', 'Anne Hansen & Co', NULL, 0, False
  UNION ALL SELECT #12/09/2026#, #12/30/1899 10:15:00#, NULL, False, 2, 158, 387, 4, 1, 1, True, True, ' Demonstrat Anne Hansen & Co', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Anne Hansen & Co', 'Birgitte Andersen', 0, False
  UNION ALL SELECT #11/09/2026#, #12/30/1899 11:15:00#, #12/30/1899 12:15:00#, False, 6, 160, 391, 4, 2, 1, False, False, '12:15 Demonstrat Falk Tryk A/S', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Falk Tryk A/S', 'Anders Andersen', 0, False
  UNION ALL SELECT #04/14/2024#, #12/30/1899 16:15:00#, NULL, True, 6, 160, 392, 3, 1, 2, True, True, ' Tilbud føl Falk Tryk A/S', 'Aftale om demonstration', 'Ikke interesseret lige nu', 60, 'Tilbud følges op', 'Falk Tryk A/S', 'Peter Søndergaard', 0, False
  UNION ALL SELECT #01/07/2024#, #12/30/1899 09:15:00#, NULL, True, 5, 161, 394, 4, 1, 0, True, True, ' Demonstrat Jürgen Schneider KG', 'Præsentation af nyt produkt', 'Bestilling modtaget', 45, 'Demonstration', 'Jürgen Schneider KG', 'Sabine Schröder', 0, False
  UNION ALL SELECT #08/23/2025#, #12/30/1899 09:45:00#, NULL, False, 5, 161, 394, 3, 0, 0, True, False, ' Tilbud føl Jürgen Schneider KG', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Jürgen Schneider KG', 'Sabine Schröder', 0, False
  UNION ALL SELECT #08/03/2024#, #12/30/1899 11:30:00#, #12/30/1899 12:30:00#, True, 5, 161, 394, 2, 2, 1, False, False, '12:30 Møde Jürgen Schneider KG', 'Ring om levering', 'Ringer tilbage i næste uge', 45, 'Møde', 'Jürgen Schneider KG', 'Sabine Schröder', 0, False
  UNION ALL SELECT #08/18/2025#, #12/30/1899 15:15:00#, NULL, False, 5, 161, 394, 3, 1, 1, True, True, ' Tilbud føl Jürgen Schneider KG', 'Afklaring af behov', NULL, 0, 'Tilbud følges op', 'Jürgen Schneider KG', 'Sabine Schröder', 0, False
  UNION ALL SELECT #01/10/2026#, #12/30/1899 09:30:00#, #12/30/1899 10:30:00#, False, 6, 162, 395, 3, 2, 1, False, False, '10:30 Tilbud føl Fjord Elektro & Søn', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Fjord Elektro & Søn', 'Karen Mortensen', 0, False
  UNION ALL SELECT #12/23/2026#, #12/30/1899 15:00:00#, NULL, False, 6, 162, 396, 3, 1, 0, True, True, ' Tilbud føl Fjord Elektro & Søn', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Fjord Elektro & Søn', 'Camilla Nielsen', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #09/08/2024#, #12/30/1899 08:00:00#, NULL, True, 6, 162, 395, 2, 0, 0, True, False, ' Møde Fjord Elektro & Søn', 'Ring om levering', 'Positiv, sender materiale', 15, 'Møde', 'Fjord Elektro & Søn', 'Karen Mortensen', 0, False
  UNION ALL SELECT #01/26/2025#, #12/30/1899 15:45:00#, NULL, False, 6, 162, NULL, 2, 1, 1, True, True, ' Møde Fjord Elektro & Søn', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Fjord Elektro & Søn', NULL, 0, False
  UNION ALL SELECT #09/16/2024#, #12/30/1899 08:45:00#, #12/30/1899 09:45:00#, True, 6, 163, 398, 1, 2, 2, False, False, '09:45 Telefonopk Bølgen Druck AG', 'Afklaring af behov', 'Ønsker nyt møde', 30, 'Telefonopkald', 'Bølgen Druck AG', 'Petra Müller', 0, False
  UNION ALL SELECT #08/11/2025#, #12/30/1899 16:00:00#, #12/30/1899 17:00:00#, False, 6, 163, 397, 3, 2, 0, False, False, '17:00 Tilbud føl Bølgen Druck AG', 'Afklaring af behov', NULL, 0, 'Tilbud følges op', 'Bølgen Druck AG', 'Monika Fischer', 0, False
  UNION ALL SELECT #09/16/2024#, #12/30/1899 15:30:00#, NULL, True, 6, 163, 398, 4, 0, 0, True, False, ' Demonstrat Bølgen Druck AG', 'Ring om levering', 'Bestilling modtaget', 60, 'Demonstration', 'Bølgen Druck AG', 'Petra Müller', 0, False
  UNION ALL SELECT #07/23/2024#, #12/30/1899 14:30:00#, NULL, True, 2, 164, 400, 2, 1, 2, True, True, ' Møde Holm A/S', 'Ring om levering', 'Ønsker nyt møde', 45, 'Møde', 'Holm A/S', 'Mette Christensen', 0, False
  UNION ALL SELECT #05/14/2024#, #12/30/1899 12:00:00#, NULL, True, 2, 164, 401, 2, 1, 1, True, True, ' Møde Holm A/S', 'Aftale om demonstration', 'Ikke interesseret lige nu', 15, 'Møde', 'Holm A/S', 'Niels Østergaard', 0, False
  UNION ALL SELECT #12/28/2026#, #12/30/1899 12:15:00#, NULL, False, 2, 164, 400, 5, 1, 1, True, True, ' Brev Holm A/S', 'Afklaring af behov', NULL, 0, 'Brev', 'Holm A/S', 'Mette Christensen', 0, False
  UNION ALL SELECT #11/14/2024#, #12/30/1899 09:15:00#, NULL, True, 2, 164, 401, 4, 1, 2, True, True, ' Demonstrat Holm A/S', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 30, 'Demonstration', 'Holm A/S', 'Niels Østergaard', 0, False
  UNION ALL SELECT #12/08/2024#, #12/30/1899 15:00:00#, NULL, True, 6, 165, 404, 4, 1, 0, True, True, ' Demonstrat Jørgensen ApS', 'Opfølgning på tilbud', 'Bestilling modtaget', 60, 'Demonstration', 'Jørgensen ApS', 'Anders Hansen', 0, False
  UNION ALL SELECT #06/15/2024#, #12/30/1899 14:30:00#, NULL, True, 6, 165, 402, 3, 0, 1, True, False, ' Tilbud føl Jørgensen ApS', 'Afklaring af behov', 'Ønsker nyt møde', 15, 'Tilbud følges op', 'Jørgensen ApS', 'Mette Jensen', 0, False
  UNION ALL SELECT #06/07/2026#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, False, 3, 166, 405, 3, 2, 1, False, False, '15:15 Tilbud føl Johan Svensson AB', 'Aftale om demonstration', NULL, 0, 'Tilbud følges op', 'Johan Svensson AB', 'Magnus Öberg', 0, False
  UNION ALL SELECT #09/16/2024#, #12/30/1899 16:30:00#, NULL, True, 3, 166, 406, 1, 0, 0, True, False, ' Telefonopk Johan Svensson AB', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 15, 'Telefonopkald', 'Johan Svensson AB', 'Anna Öberg', 0, False
  UNION ALL SELECT #01/10/2025#, #12/30/1899 16:15:00#, NULL, False, 3, 166, 406, 3, 0, 0, True, False, ' Tilbud føl Johan Svensson AB', 'Kvartalsmøde', NULL, 0, 'Tilbud følges op', 'Johan Svensson AB', 'Anna Öberg', 0, False
  UNION ALL SELECT #11/25/2024#, #12/30/1899 08:45:00#, NULL, True, 5, 167, 409, 3, 1, 2, True, True, ' Tilbud føl Bakkely Maskin HB', 'Kvartalsmøde', 'Ønsker nyt møde', 45, 'Tilbud følges op', 'Bakkely Maskin HB', 'Anna Karlsson', 0, False
  UNION ALL SELECT #03/18/2024#, #12/30/1899 12:00:00#, NULL, True, 5, 167, NULL, 2, 0, 2, True, False, ' Møde Bakkely Maskin HB', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 60, 'Møde', 'Bakkely Maskin HB', NULL, 0, False
  UNION ALL SELECT #03/23/2024#, #12/30/1899 10:00:00#, NULL, True, 2, 168, NULL, 3, 1, 2, True, True, ' Tilbud føl Stjerne Maskin AB', 'Aftale om demonstration', 'Ikke interesseret lige nu', 60, 'Tilbud følges op', 'Stjerne Maskin AB', NULL, 0, False
  UNION ALL SELECT #02/27/2025#, #12/30/1899 11:15:00#, NULL, False, 2, 168, NULL, 1, 0, 0, True, False, ' Telefonopk Stjerne Maskin AB', 'Aftale om demonstration', NULL, 0, 'Telefonopkald', 'Stjerne Maskin AB', NULL, 0, False
  UNION ALL SELECT #06/07/2024#, #12/30/1899 08:00:00#, NULL, True, 3, 170, 416, 2, 1, 0, True, True, ' Møde Solvang Maschinenbau GmbH', 'Aftale om demonstration', 'Ikke interesseret lige nu', 15, 'Møde', 'Solvang Maschinenbau GmbH', 'Stefan Vogel', 0, False
  UNION ALL SELECT #06/28/2026#, #12/30/1899 11:15:00#, NULL, False, 6, 171, 419, 3, 1, 1, True, True, ' Tilbud føl Østergaard VVS & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Østergaard VVS & Co', 'Rasmus Lund', 0, False
  UNION ALL SELECT #04/21/2026#, #12/30/1899 11:15:00#, NULL, False, 3, 172, 421, 5, 0, 0, True, False, ' Brev Jensen & Co', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Jensen & Co', 'Anne Andersen', 0, False
  UNION ALL SELECT #04/21/2026#, #12/30/1899 09:30:00#, #12/30/1899 10:30:00#, False, 3, 172, 420, 1, 2, 1, False, False, '10:30 Telefonopk Jensen & Co', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Jensen & Co', 'Karen Berg', 0, False
  UNION ALL SELECT #07/13/2026#, #12/30/1899 13:30:00#, NULL, False, 3, 172, 421, 5, 0, 1, True, False, ' Brev Jensen & Co', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Jensen & Co', 'Anne Andersen', 0, False
  UNION ALL SELECT #12/02/2026#, #12/30/1899 11:15:00#, NULL, False, 3, 172, 422, 5, 1, 2, True, True, ' Brev Jensen & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Jensen & Co', 'Mette Holm', 0, False
  UNION ALL SELECT #02/21/2024#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, True, 2, 173, 423, 4, 2, 2, False, False, '10:45 Demonstrat Granly Maskiner A/S', 'Opfølgning på tilbud', 'Positiv, sender materiale', 60, 'Demonstration', 'Granly Maskiner A/S', 'Søren Kjær', 0, False
  UNION ALL SELECT #06/04/2024#, #12/30/1899 15:30:00#, #12/30/1899 16:30:00#, True, 2, 173, 423, 2, 2, 1, False, False, '16:30 Møde Granly Maskiner A/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 60, 'Møde', 'Granly Maskiner A/S', 'Søren Kjær', 0, False
  UNION ALL SELECT #02/16/2024#, #12/30/1899 14:15:00#, NULL, True, 2, 173, 423, 2, 1, 0, True, True, ' Møde Granly Maskiner A/S', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 15, 'Møde', 'Granly Maskiner A/S', 'Søren Kjær', 0, False
  UNION ALL SELECT #11/23/2026#, #12/30/1899 13:45:00#, NULL, False, 5, 174, 426, 4, 1, 0, True, True, ' Demonstrat Søren Pedersen I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Søren Pedersen I/S', 'Peter Andersen', 0, False
  UNION ALL SELECT #04/25/2024#, #12/30/1899 16:00:00#, NULL, True, 5, 174, 426, 3, 1, 2, True, True, ' Tilbud føl Søren Pedersen I/S', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 45, 'Tilbud følges op', 'Søren Pedersen I/S', 'Peter Andersen', 0, False
  UNION ALL SELECT #01/06/2024#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, True, 3, 175, 427, 2, 2, 1, False, False, '10:45 Møde Lynge Maskin ASA', 'Afklaring af behov', 'Ringer tilbage i næste uge', 30, 'Møde', 'Lynge Maskin ASA', 'Kari Hansen', 0, False
  UNION ALL SELECT #03/14/2024#, #12/30/1899 16:30:00#, NULL, True, 2, 176, 431, 4, 0, 2, True, False, ' Demonstrat Svensson Konsult & Söner ', 'Opfølgning på tilbud', 'Ønsker nyt møde', 15, 'Demonstration', 'Svensson Konsult & Söner AB', 'Karin Nilsson', 0, False
  UNION ALL SELECT #08/08/2024#, #12/30/1899 08:45:00#, NULL, True, 2, 176, 431, 3, 1, 0, True, True, ' Tilbud føl Svensson Konsult & Söner ', 'Aftale om demonstration', 'Ikke interesseret lige nu', 60, 'Tilbud følges op', 'Svensson Konsult & Söner AB', 'Karin Nilsson', 0, False
  UNION ALL SELECT #02/20/2025#, #12/30/1899 12:45:00#, NULL, False, 2, 176, 431, 1, 1, 1, True, True, ' Telefonopk Svensson Konsult & Söner ', 'Opfølgning på tilbud', NULL, 0, 'Telefonopkald', 'Svensson Konsult & Söner AB', 'Karin Nilsson', 0, False
  UNION ALL SELECT #04/17/2024#, #12/30/1899 13:30:00#, NULL, True, 6, 177, 434, 2, 1, 0, True, True, ' Møde Stjerne Trä AB', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 15, 'Møde', 'Stjerne Trä AB', 'Erik Lindqvist', 0, False
  UNION ALL SELECT #11/22/2024#, #12/30/1899 14:00:00#, NULL, True, 6, 177, 432, 4, 1, 2, True, True, ' Demonstrat Stjerne Trä AB', 'Ring om levering', 'Positiv, sender materiale', 15, 'Demonstration', 'Stjerne Trä AB', 'Eva Karlsson', 0, False
  UNION ALL SELECT #11/10/2025#, #12/30/1899 10:00:00#, NULL, False, 6, 177, NULL, 4, 0, 0, True, False, ' Demonstrat Stjerne Trä AB', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Stjerne Trä AB', NULL, 0, False
  UNION ALL SELECT #03/11/2025#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, False, 3, 178, 436, 5, 2, 2, False, False, '16:15 Brev Hansen I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Hansen I/S', 'Lise Kjær', 0, False
  UNION ALL SELECT #02/21/2024#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, True, 3, 178, 437, 2, 2, 2, False, False, '16:15 Møde Hansen I/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 60, 'Møde', 'Hansen I/S', 'Louise Holm', 0, False
  UNION ALL SELECT #05/07/2024#, #12/30/1899 12:45:00#, NULL, True, 3, 178, 437, 4, 1, 2, True, True, ' Demonstrat Hansen I/S', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 45, 'Demonstration', 'Hansen I/S', 'Louise Holm', 0, False
  UNION ALL SELECT #02/25/2024#, #12/30/1899 11:00:00#, NULL, True, 5, 179, 439, 5, 1, 1, True, True, ' Brev Svensson HB', 'Afklaring af behov', 'Bestilling modtaget', 45, 'Brev', 'Svensson HB', 'Johan Svensson', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #05/01/2024#, #12/30/1899 13:30:00#, NULL, True, 5, 179, 441, 2, 1, 1, True, True, ' Møde Svensson HB', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 30, 'Møde', 'Svensson HB', 'Anna Lindqvist', 0, False
  UNION ALL SELECT #07/03/2025#, #12/30/1899 11:45:00#, #12/30/1899 12:45:00#, False, 5, 180, 444, 4, 2, 2, False, False, '12:45 Demonstrat Bølgen Konsult & Söner ', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Bølgen Konsult & Söner AB', 'Karin Svensson', 0, False
  UNION ALL SELECT #06/13/2025#, #12/30/1899 15:00:00#, NULL, False, 5, 181, 446, 2, 1, 0, True, True, ' Møde Müller AG', 'Kvartalsmøde', NULL, 0, 'Møde', 'Müller AG', 'Anke Becker', 0, False
  UNION ALL SELECT #08/14/2024#, #12/30/1899 14:00:00#, NULL, True, 5, 181, 446, 2, 1, 2, True, True, ' Møde Müller AG', 'Opfølgning på tilbud', 'Positiv, sender materiale', 15, 'Møde', 'Müller AG', 'Anke Becker', 0, False
  UNION ALL SELECT #10/22/2025#, #12/30/1899 15:45:00#, NULL, False, 5, 181, 446, 2, 1, 1, True, True, ' Møde Müller AG', 'Afklaring af behov', NULL, 0, 'Møde', 'Müller AG', 'Anke Becker', 0, False
  UNION ALL SELECT #12/19/2024#, #12/30/1899 16:30:00#, NULL, True, 2, 182, 447, 2, 1, 0, True, True, ' Møde Hoffmann KG', 'Kvartalsmøde', 'Bestilling modtaget', 30, 'Møde', 'Hoffmann KG', 'Thomas Schröder', 0, False
  UNION ALL SELECT #07/08/2026#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, False, 2, 183, 449, 4, 2, 1, False, False, '10:45 Demonstrat Atlant Data ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Atlant Data ApS', 'Karen Jensen', 0, False
  UNION ALL SELECT #07/16/2025#, #12/30/1899 12:00:00#, NULL, False, 6, 184, 450, 3, 1, 1, True, True, ' Tilbud føl Havblik Möbel AG', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Havblik Möbel AG', 'Stefan Schneider', 0, False
  UNION ALL SELECT #05/25/2024#, #12/30/1899 14:45:00#, NULL, True, 2, 186, NULL, 5, 1, 2, True, True, ' Brev Svensson Bygg AB', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 30, 'Brev', 'Svensson Bygg AB', NULL, 0, False
  UNION ALL SELECT #12/23/2024#, #12/30/1899 11:45:00#, NULL, True, 3, 187, NULL, 4, 1, 0, True, True, ' Demonstrat Bakke ASA', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 30, 'Demonstration', 'Bakke ASA', NULL, 0, False
  UNION ALL SELECT #03/06/2026#, #12/30/1899 16:00:00#, NULL, False, 3, 187, NULL, 2, 1, 1, True, True, ' Møde Bakke ASA', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Bakke ASA', NULL, 0, False
  UNION ALL SELECT #05/25/2024#, #12/30/1899 14:00:00#, NULL, True, 3, 187, 459, 2, 0, 0, True, False, ' Møde Bakke ASA', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 30, 'Møde', 'Bakke ASA', 'Knut Bakke', 0, False
  UNION ALL SELECT #04/11/2026#, #12/30/1899 16:00:00#, #12/30/1899 17:00:00#, False, 5, 188, 462, 4, 2, 0, False, False, '17:00 Demonstrat Skovly Maskiner & Søn', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Skovly Maskiner & Søn', 'Peter Holm', 0, False
  UNION ALL SELECT #09/26/2024#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, True, 3, 189, 467, 3, 2, 2, False, False, '16:15 Tilbud føl Sørensen & Søn', 'Afklaring af behov', 'Ønsker nyt møde', 30, 'Tilbud følges op', 'Sørensen & Søn', 'Jens Sørensen', 0, False
  UNION ALL SELECT #03/20/2024#, #12/30/1899 09:00:00#, NULL, True, 3, 191, 470, 2, 1, 1, True, True, ' Møde Granly Transport AB', 'Opfølgning på tilbud', 'Ønsker nyt møde', 60, 'Møde', 'Granly Transport AB', 'Per Lindqvist', 0, False
  UNION ALL SELECT #09/16/2026#, #12/30/1899 13:45:00#, NULL, False, 3, 191, 470, 1, 0, 1, True, False, ' Telefonopk Granly Transport AB', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Granly Transport AB', 'Per Lindqvist', 0, False
  UNION ALL SELECT #02/25/2024#, #12/30/1899 14:15:00#, NULL, True, 3, 191, 470, 3, 0, 1, True, False, ' Tilbud føl Granly Transport AB', 'Opfølgning på tilbud', 'Bestilling modtaget', 15, 'Tilbud følges op', 'Granly Transport AB', 'Per Lindqvist', 0, False
  UNION ALL SELECT #06/07/2026#, #12/30/1899 14:30:00#, NULL, False, 6, 192, 473, 2, 1, 0, True, True, ' Møde Viking Stahlbau GmbH & Co', 'Kvartalsmøde', NULL, 0, 'Møde', 'Viking Stahlbau GmbH & Co. KG', 'Stefan Schröder', 0, False
  UNION ALL SELECT #08/16/2026#, #12/30/1899 11:45:00#, #12/30/1899 12:45:00#, False, 6, 192, 474, 2, 2, 0, False, False, '12:45 Møde Viking Stahlbau GmbH & Co', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Viking Stahlbau GmbH & Co. KG', 'Uwe Becker', 0, False
  UNION ALL SELECT #10/09/2026#, #12/30/1899 14:45:00#, NULL, False, 3, 193, 476, 3, 0, 2, True, False, ' Tilbud føl Klitgaard Data HB', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Klitgaard Data HB', 'Ingrid Karlsson', 0, False
  UNION ALL SELECT #04/26/2026#, #12/30/1899 14:30:00#, NULL, False, 3, 193, 478, 4, 0, 2, True, False, ' Demonstrat Klitgaard Data HB', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Klitgaard Data HB', 'Ingrid Åkesson', 0, False
  UNION ALL SELECT #11/23/2024#, #12/30/1899 10:30:00#, NULL, True, 3, 193, 478, 3, 0, 1, True, False, ' Tilbud føl Klitgaard Data HB', 'Kvartalsmøde', 'Bestilling modtaget', 60, 'Tilbud følges op', 'Klitgaard Data HB', 'Ingrid Åkesson', 0, False
  UNION ALL SELECT #05/19/2026#, #12/30/1899 15:45:00#, NULL, False, 3, 193, 477, 2, 1, 1, True, True, ' Møde Klitgaard Data HB', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Klitgaard Data HB', 'Magnus Lindqvist', 0, False
  UNION ALL SELECT #09/24/2024#, #12/30/1899 13:30:00#, NULL, True, 5, 194, 479, 2, 1, 1, True, True, ' Møde Vestkyst Trä HB', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 30, 'Møde', 'Vestkyst Trä HB', 'Karin Lindqvist', 0, False
  UNION ALL SELECT #03/07/2024#, #12/30/1899 13:45:00#, NULL, True, 5, 194, 480, 1, 1, 2, True, True, ' Telefonopk Vestkyst Trä HB', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 45, 'Telefonopkald', 'Vestkyst Trä HB', 'Ingrid Svensson', 0, False
  UNION ALL SELECT #01/15/2024#, #12/30/1899 12:30:00#, NULL, True, 3, 195, 483, 1, 1, 2, True, True, ' Telefonopk Knut Olsen AS', 'Ring om levering', 'Positiv, sender materiale', 45, 'Telefonopkald', 'Knut Olsen AS', 'Ingrid Solberg', 0, False
  UNION ALL SELECT #09/15/2024#, #12/30/1899 09:45:00#, NULL, True, 3, 195, 484, 5, 1, 1, True, True, ' Brev Knut Olsen AS', 'Aftale om demonstration', 'Positiv, sender materiale', 30, 'Brev', 'Knut Olsen AS', 'Ola Larsen', 0, False
  UNION ALL SELECT #07/12/2025#, #12/30/1899 12:45:00#, NULL, False, 3, 195, 484, 1, 1, 1, True, True, ' Telefonopk Knut Olsen AS', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Knut Olsen AS', 'Ola Larsen', 0, False
  UNION ALL SELECT #10/05/2026#, #12/30/1899 11:15:00#, NULL, False, 3, 195, 484, 3, 1, 0, True, True, ' Tilbud føl Knut Olsen AS', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Knut Olsen AS', 'Ola Larsen', 0, False
  UNION ALL SELECT #06/19/2024#, #12/30/1899 08:00:00#, NULL, True, 6, 196, 488, 4, 1, 2, True, True, ' Demonstrat Nilsson Transport AB', 'Opfølgning på tilbud', 'Positiv, sender materiale', 30, 'Demonstration', 'Nilsson Transport AB', 'Per Andersson', 0, False
  UNION ALL SELECT #09/10/2024#, #12/30/1899 14:30:00#, NULL, True, 6, 197, 490, 4, 0, 2, True, False, ' Demonstrat Andersson Trä HB', 'Afklaring af behov', 'Positiv, sender materiale', 15, 'Demonstration', 'Andersson Trä HB', 'Magnus Johansson', 0, False
  UNION ALL SELECT #10/12/2026#, #12/30/1899 13:00:00#, NULL, False, 6, 197, 490, 5, 1, 1, True, True, ' Brev Andersson Trä HB', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Andersson Trä HB', 'Magnus Johansson', 0, False
  UNION ALL SELECT #02/03/2025#, #12/30/1899 14:45:00#, NULL, False, 6, 197, 489, 4, 1, 2, True, True, ' Demonstrat Andersson Trä HB', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Andersson Trä HB', 'Eva Nilsson', 0, False
  UNION ALL SELECT #07/26/2026#, #12/30/1899 13:15:00#, NULL, False, 2, 198, 491, 4, 1, 0, True, True, ' Demonstrat Rasmus Østergaard & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Rasmus Østergaard & Co', 'Hanne Hansen', 0, False
  UNION ALL SELECT #03/09/2024#, #12/30/1899 09:45:00#, NULL, True, 2, 198, 491, 5, 0, 2, True, False, ' Brev Rasmus Østergaard & Co', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Brev', 'Rasmus Østergaard & Co', 'Hanne Hansen', 0, False
  UNION ALL SELECT #01/14/2026#, #12/30/1899 15:00:00#, #12/30/1899 16:00:00#, False, 2, 198, 491, 4, 2, 2, False, False, '16:00 Demonstrat Rasmus Østergaard & Co', 'Ring om levering', NULL, 0, 'Demonstration', 'Rasmus Østergaard & Co', 'Hanne Hansen', 0, False
  UNION ALL SELECT #07/23/2024#, #12/30/1899 09:30:00#, NULL, True, 2, 198, 491, 2, 1, 2, True, True, ' Møde Rasmus Østergaard & Co', 'Opfølgning på tilbud', 'Ønsker nyt møde', 45, 'Møde', 'Rasmus Østergaard & Co', 'Hanne Hansen', 0, False
  UNION ALL SELECT #07/17/2026#, #12/30/1899 14:00:00#, NULL, False, 6, 200, 493, 3, 0, 1, True, False, ' Tilbud føl Vestkyst Handel & Co', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Vestkyst Handel & Co', 'Søren Nielsen', 0, False
  UNION ALL SELECT #11/03/2024#, #12/30/1899 12:45:00#, NULL, True, 6, 202, 498, 3, 0, 2, True, False, ' Tilbud føl Sørensen Logistik & Søn', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Tilbud følges op', 'Sørensen Logistik & Søn', 'Camilla Søndergaard', 0, False
  UNION ALL SELECT #11/01/2024#, #12/30/1899 12:00:00#, NULL, True, 6, 202, 498, 2, 1, 1, True, True, ' Møde Sørensen Logistik & Søn', 'Afklaring af behov', 'Ønsker nyt møde', 45, 'Møde', 'Sørensen Logistik & Søn', 'Camilla Søndergaard', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #12/21/2026#, #12/30/1899 16:45:00#, NULL, False, 3, 203, 499, 5, 1, 2, True, True, ' Brev Anders Jørgensen I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Anders Jørgensen I/S', 'Birgitte Sørensen', 0, False
  UNION ALL SELECT #08/04/2025#, #12/30/1899 16:15:00#, NULL, False, 3, 203, 500, 1, 1, 1, True, True, ' Telefonopk Anders Jørgensen I/S', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Anders Jørgensen I/S', 'Niels Hansen', 0, False
  UNION ALL SELECT #02/20/2025#, #12/30/1899 14:15:00#, NULL, False, 3, 203, 500, 4, 1, 1, True, True, ' Demonstrat Anders Jørgensen I/S', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Anders Jørgensen I/S', 'Niels Hansen', 0, False
  UNION ALL SELECT #06/26/2024#, #12/30/1899 11:00:00#, #12/30/1899 12:00:00#, True, 6, 204, 502, 4, 2, 2, False, False, '12:00 Demonstrat Egely Elektro & Søn', 'Ring om levering', 'Ikke interesseret lige nu', 60, 'Demonstration', 'Egely Elektro & Søn', 'Hanne Jørgensen', 0, False
  UNION ALL SELECT #11/10/2024#, #12/30/1899 13:15:00#, NULL, True, 6, 205, 504, 5, 1, 1, True, True, ' Brev Schneider Stahlbau AG', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 15, 'Brev', 'Schneider Stahlbau AG', 'Uwe Fischer', 0, False
  UNION ALL SELECT #06/08/2024#, #12/30/1899 12:15:00#, #12/30/1899 13:15:00#, True, 6, 206, 506, 5, 2, 2, False, False, '13:15 Brev Louise Berg ApS', 'Afklaring af behov', 'Positiv, sender materiale', 30, 'Brev', 'Louise Berg ApS', 'Søren Østergaard', 0, False
  UNION ALL SELECT #10/24/2024#, #12/30/1899 12:45:00#, #12/30/1899 13:45:00#, True, 6, 206, 506, 2, 2, 2, False, False, '13:45 Møde Louise Berg ApS', 'Aftale om demonstration', 'Bestilling modtaget', 15, 'Møde', 'Louise Berg ApS', 'Søren Østergaard', 0, False
  UNION ALL SELECT #07/22/2024#, #12/30/1899 09:00:00#, NULL, True, 6, 206, 506, 1, 1, 1, True, True, ' Telefonopk Louise Berg ApS', 'Ring om levering', 'Bestilling modtaget', 30, 'Telefonopkald', 'Louise Berg ApS', 'Søren Østergaard', 0, False
  UNION ALL SELECT #08/04/2024#, #12/30/1899 08:00:00#, NULL, True, 6, 207, 508, 4, 0, 0, True, False, ' Demonstrat Nordlys Maskiner A/S', 'Ring om levering', 'Positiv, sender materiale', 60, 'Demonstration', 'Nordlys Maskiner A/S', 'Mette Søndergaard', 0, False
  UNION ALL SELECT #06/12/2024#, #12/30/1899 09:15:00#, NULL, True, 6, 207, 507, 3, 1, 1, True, True, ' Tilbud føl Nordlys Maskiner A/S', 'Opfølgning på tilbud', 'Ønsker nyt møde', 60, 'Tilbud følges op', 'Nordlys Maskiner A/S', 'Birgitte Hansen', 0, False
  UNION ALL SELECT #10/14/2024#, #12/30/1899 12:45:00#, NULL, True, 6, 207, 509, 4, 0, 2, True, False, ' Demonstrat Nordlys Maskiner A/S', 'Ring om levering', 'Ønsker nyt møde', 45, 'Demonstration', 'Nordlys Maskiner A/S', 'Mette Kjær', 0, False
  UNION ALL SELECT #04/22/2026#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, False, 6, 208, NULL, 2, 2, 0, False, False, '11:00 Møde Louise Nielsen ApS', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Louise Nielsen ApS', NULL, 0, False
  UNION ALL SELECT #05/28/2026#, #12/30/1899 14:15:00#, NULL, False, 6, 208, 513, 3, 1, 1, True, True, ' Tilbud føl Louise Nielsen ApS', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Louise Nielsen ApS', 'Hanne Kjær', 0, False
  UNION ALL SELECT #05/17/2024#, #12/30/1899 08:45:00#, #12/30/1899 09:45:00#, True, 2, 210, NULL, 2, 2, 1, False, False, '09:45 Møde Ørn Maskiner & Søn', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 45, 'Møde', 'Ørn Maskiner & Søn', NULL, 0, False
  UNION ALL SELECT #01/24/2024#, #12/30/1899 11:45:00#, NULL, True, 2, 210, 518, 5, 0, 0, True, False, ' Brev Ørn Maskiner & Søn', 'Kvartalsmøde', 'Ikke interesseret lige nu', 45, 'Brev', 'Ørn Maskiner & Søn', 'Mette Sørensen', 0, False
  UNION ALL SELECT #05/09/2024#, #12/30/1899 09:00:00#, NULL, True, 2, 210, 518, 2, 1, 2, True, True, ' Møde Ørn Maskiner & Søn', 'Aftale om demonstration', 'Positiv, sender materiale', 60, 'Møde', 'Ørn Maskiner & Søn', 'Mette Sørensen', 0, False
  UNION ALL SELECT #02/24/2024#, #12/30/1899 08:30:00#, NULL, True, 2, 210, 518, 2, 1, 2, True, True, ' Møde Ørn Maskiner & Søn', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 45, 'Møde', 'Ørn Maskiner & Søn', 'Mette Sørensen', 0, False
  UNION ALL SELECT #08/06/2024#, #12/30/1899 11:00:00#, #12/30/1899 12:00:00#, True, 3, 211, NULL, 1, 2, 1, False, False, '12:00 Telefonopk Mølle Konsulenterne & C', 'Ring om levering', 'Ønsker nyt møde', 15, 'Telefonopkald', 'Mølle Konsulenterne & Co', NULL, 0, False
  UNION ALL SELECT #03/27/2026#, #12/30/1899 12:00:00#, #12/30/1899 13:00:00#, False, 3, 211, NULL, 3, 2, 1, False, False, '13:00 Tilbud føl Mølle Konsulenterne & C', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Mølle Konsulenterne & Co', NULL, 0, False
  UNION ALL SELECT #07/28/2024#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, True, 3, 211, 519, 3, 2, 0, False, False, '10:15 Tilbud føl Mølle Konsulenterne & C', 'Kvartalsmøde', 'Positiv, sender materiale', 45, 'Tilbud følges op', 'Mølle Konsulenterne & Co', 'Jens Pedersen', 0, False
  UNION ALL SELECT #04/07/2026#, #12/30/1899 13:00:00#, NULL, False, 2, 212, 520, 1, 0, 2, True, False, ' Telefonopk Berg ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Berg ApS', 'Mette Dahl', 0, False
  UNION ALL SELECT #10/03/2024#, #12/30/1899 12:15:00#, NULL, True, 2, 212, 520, 5, 1, 2, True, True, ' Brev Berg ApS', 'Ring om levering', 'Ringer tilbage i næste uge', 60, 'Brev', 'Berg ApS', 'Mette Dahl', 0, False
  UNION ALL SELECT #08/18/2024#, #12/30/1899 16:15:00#, #12/30/1899 17:15:00#, True, 6, 213, 525, 4, 2, 0, False, False, '17:15 Demonstrat Ingrid Olsen AS', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 45, 'Demonstration', 'Ingrid Olsen AS', 'Ola Larsen', 0, False
  UNION ALL SELECT #01/12/2026#, #12/30/1899 13:30:00#, NULL, False, 6, 213, 524, 3, 1, 2, True, True, ' Tilbud føl Ingrid Olsen AS', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Ingrid Olsen AS', 'Silje Haugen', 0, False
  UNION ALL SELECT #05/05/2025#, #12/30/1899 13:30:00#, NULL, False, 6, 213, 525, 3, 1, 1, True, True, ' Tilbud føl Ingrid Olsen AS', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Ingrid Olsen AS', 'Ola Larsen', 0, False
  UNION ALL SELECT #02/23/2024#, #12/30/1899 14:15:00#, NULL, True, 6, 213, 522, 3, 0, 2, True, False, ' Tilbud føl Ingrid Olsen AS', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 60, 'Tilbud følges op', 'Ingrid Olsen AS', 'Ingrid Johansen', 0, False
  UNION ALL SELECT #06/24/2024#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, True, 5, 214, 527, 5, 2, 0, False, False, '10:45 Brev Schmidt GmbH & Co. KG', 'Opfølgning på tilbud', 'Ønsker nyt møde', 30, 'Brev', 'Schmidt GmbH & Co. KG', 'Anke Schneider', 0, False
  UNION ALL SELECT #07/10/2025#, #12/30/1899 12:45:00#, NULL, False, 5, 214, 527, 2, 0, 2, True, False, ' Møde Schmidt GmbH & Co. KG', 'Kvartalsmøde', NULL, 0, 'Møde', 'Schmidt GmbH & Co. KG', 'Anke Schneider', 0, False
  UNION ALL SELECT #12/26/2024#, #12/30/1899 09:00:00#, #12/30/1899 10:00:00#, True, 5, 214, NULL, 4, 2, 2, False, False, '10:00 Demonstrat Schmidt GmbH & Co. KG', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 15, 'Demonstration', 'Schmidt GmbH & Co. KG', NULL, 0, False
  UNION ALL SELECT #01/18/2025#, #12/30/1899 15:15:00#, NULL, False, 5, 214, 527, 3, 1, 0, True, True, ' Tilbud føl Schmidt GmbH & Co. KG', 'Aftale om demonstration', NULL, 0, 'Tilbud følges op', 'Schmidt GmbH & Co. KG', 'Anke Schneider', 0, False
  UNION ALL SELECT #04/28/2024#, #12/30/1899 15:00:00#, NULL, True, 3, 215, 529, 4, 1, 1, True, True, ' Demonstrat Per Nilsson HB', 'Ring om levering', 'Ønsker nyt møde', 30, 'Demonstration', 'Per Nilsson HB', 'Karin Åkesson', 0, False
  UNION ALL SELECT #07/27/2024#, #12/30/1899 13:15:00#, NULL, True, 3, 215, NULL, 2, 1, 2, True, True, ' Møde Per Nilsson HB', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Møde', 'Per Nilsson HB', NULL, 0, False
  UNION ALL SELECT #04/27/2026#, #12/30/1899 16:30:00#, NULL, False, 3, 215, 529, 4, 1, 0, True, True, ' Demonstrat Per Nilsson HB', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Per Nilsson HB', 'Karin Åkesson', 0, False
  UNION ALL SELECT #11/26/2026#, #12/30/1899 12:45:00#, #12/30/1899 13:45:00#, False, 6, 218, 535, 1, 2, 0, False, False, '13:45 Telefonopk Rasmussen Trading I/S', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Rasmussen Trading I/S', 'Peter Hansen', 0, False
  UNION ALL SELECT #11/18/2026#, #12/30/1899 16:30:00#, NULL, False, 6, 218, 534, 5, 0, 1, True, False, ' Brev Rasmussen Trading I/S', 'Kvartalsmøde', NULL, 0, 'Brev', 'Rasmussen Trading I/S', 'Lise Sørensen', 0, False
  UNION ALL SELECT #09/11/2024#, #12/30/1899 16:15:00#, NULL, True, 6, 218, 534, 2, 1, 1, True, True, ' Møde Rasmussen Trading I/S', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 60, 'Møde', 'Rasmussen Trading I/S', 'Lise Sørensen', 0, False
  UNION ALL SELECT #05/16/2024#, #12/30/1899 16:15:00#, #12/30/1899 17:15:00#, True, 3, 219, 537, 2, 2, 2, False, False, '17:15 Møde Silje Johansen AS', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 60, 'Møde', 'Silje Johansen AS', 'Ola Bakke', 0, False
  UNION ALL SELECT #02/14/2024#, #12/30/1899 10:45:00#, NULL, True, 3, 219, NULL, 1, 1, 2, True, True, ' Telefonopk Silje Johansen AS', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 45, 'Telefonopkald', 'Silje Johansen AS', NULL, 0, False
  UNION ALL SELECT #12/14/2024#, #12/30/1899 11:00:00#, NULL, True, 3, 219, 537, 5, 1, 1, True, True, ' Brev Silje Johansen AS', 'Ring om levering', 'Ønsker nyt møde', 30, 'Brev', 'Silje Johansen AS', 'Ola Bakke', 0, False
  UNION ALL SELECT #03/20/2026#, #12/30/1899 15:30:00#, #12/30/1899 16:30:00#, False, 3, 220, NULL, 5, 2, 0, False, False, '16:30 Brev Atlant Trä HB', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Atlant Trä HB', NULL, 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #06/16/2024#, #12/30/1899 14:30:00#, #12/30/1899 15:30:00#, True, 3, 221, 542, 5, 2, 1, False, False, '15:30 Brev Jensen Møbler I/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 30, 'Brev', 'Jensen Møbler I/S', 'Anne Sørensen', 0, False
  UNION ALL SELECT #05/24/2025#, #12/30/1899 11:15:00#, NULL, False, 3, 221, 542, 3, 0, 1, True, False, ' Tilbud føl Jensen Møbler I/S', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Jensen Møbler I/S', 'Anne Sørensen', 0, False
  UNION ALL SELECT #03/21/2024#, #12/30/1899 09:00:00#, #12/30/1899 10:00:00#, True, 3, 221, 542, 1, 2, 2, False, False, '10:00 Telefonopk Jensen Møbler I/S', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 60, 'Telefonopkald', 'Jensen Møbler I/S', 'Anne Sørensen', 0, False
  UNION ALL SELECT #09/09/2025#, #12/30/1899 12:30:00#, NULL, False, 3, 221, 542, 4, 1, 1, True, True, ' Demonstrat Jensen Møbler I/S', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Jensen Møbler I/S', 'Anne Sørensen', 0, False
  UNION ALL SELECT #05/02/2024#, #12/30/1899 09:30:00#, NULL, True, 2, 222, 543, 5, 1, 2, True, True, ' Brev Stjerne Data HB', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 30, 'Brev', 'Stjerne Data HB', 'Eva Lindqvist', 0, False
  UNION ALL SELECT #12/01/2026#, #12/30/1899 08:00:00#, NULL, False, 2, 222, 543, 2, 1, 0, True, True, ' Møde Stjerne Data HB', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Stjerne Data HB', 'Eva Lindqvist', 0, False
  UNION ALL SELECT #04/25/2024#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, True, 2, 222, 543, 5, 2, 1, False, False, '11:00 Brev Stjerne Data HB', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 30, 'Brev', 'Stjerne Data HB', 'Eva Lindqvist', 0, False
  UNION ALL SELECT #02/26/2025#, #12/30/1899 11:00:00#, NULL, False, 2, 222, 544, 1, 1, 1, True, True, ' Telefonopk Stjerne Data HB', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Stjerne Data HB', 'Karin Karlsson', 0, False
  UNION ALL SELECT #03/04/2024#, #12/30/1899 13:15:00#, NULL, True, 3, 225, 552, 3, 0, 0, True, False, ' Tilbud føl Jensen & Søn', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 30, 'Tilbud følges op', 'Jensen & Søn', 'Niels Christensen', 0, False
  UNION ALL SELECT #02/22/2024#, #12/30/1899 10:30:00#, NULL, True, 3, 225, 551, 4, 1, 2, True, True, ' Demonstrat Jensen & Søn', 'Afklaring af behov', 'Ikke interesseret lige nu', 30, 'Demonstration', 'Jensen & Søn', 'Peter Holm', 0, False
  UNION ALL SELECT #10/09/2024#, #12/30/1899 10:15:00#, #12/30/1899 11:15:00#, True, 2, 226, 556, 1, 2, 0, False, False, '11:15 Telefonopk Ravn Bygg AB', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 45, 'Telefonopkald', 'Ravn Bygg AB', 'Karin Eriksson', 0, False
  UNION ALL SELECT #05/07/2024#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, True, 2, 226, 557, 2, 2, 0, False, False, '16:15 Møde Ravn Bygg AB', 'Fornyelse af serviceaftale', 'Ikke interesseret lige nu', 60, 'Møde', 'Ravn Bygg AB', 'Lars Karlsson', 0, False
  UNION ALL SELECT #07/18/2025#, #12/30/1899 08:45:00#, #12/30/1899 09:45:00#, False, 2, 226, 557, 1, 2, 0, False, False, '09:45 Telefonopk Ravn Bygg AB', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Ravn Bygg AB', 'Lars Karlsson', 0, False
  UNION ALL SELECT #07/06/2026#, #12/30/1899 16:15:00#, #12/30/1899 17:15:00#, False, 2, 226, 556, 4, 2, 2, False, False, '17:15 Demonstrat Ravn Bygg AB', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Ravn Bygg AB', 'Karin Eriksson', 0, False
  UNION ALL SELECT #09/17/2026#, #12/30/1899 14:00:00#, NULL, False, 2, 227, 560, 2, 1, 2, True, True, ' Møde Atlant Handel & Søn', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Atlant Handel & Søn', 'Karen Jørgensen', 0, False
  UNION ALL SELECT #07/19/2026#, #12/30/1899 12:45:00#, NULL, False, 5, 228, NULL, 3, 1, 2, True, True, ' Tilbud føl Skovly Møbler & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Skovly Møbler & Co', NULL, 0, False
  UNION ALL SELECT #12/03/2024#, #12/30/1899 16:45:00#, #12/30/1899 17:45:00#, True, 5, 228, 561, 5, 2, 0, False, False, '17:45 Brev Skovly Møbler & Co', 'Kvartalsmøde', 'Ikke interesseret lige nu', 30, 'Brev', 'Skovly Møbler & Co', 'Jens Lund', 0, False
  UNION ALL SELECT #09/02/2026#, #12/30/1899 08:15:00#, #12/30/1899 09:15:00#, False, 5, 228, 561, 1, 2, 1, False, False, '09:15 Telefonopk Skovly Møbler & Co', 'Aftale om demonstration', NULL, 0, 'Telefonopkald', 'Skovly Møbler & Co', 'Jens Lund', 0, False
  UNION ALL SELECT #11/12/2024#, #12/30/1899 13:00:00#, NULL, True, 6, 229, 564, 3, 0, 1, True, False, ' Tilbud føl Solvang VVS & Co', 'Afklaring af behov', 'Ringer tilbage i næste uge', 15, 'Tilbud følges op', 'Solvang VVS & Co', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #11/12/2024#, #12/30/1899 09:45:00#, NULL, True, 6, 229, 566, 4, 1, 2, True, True, ' Demonstrat Solvang VVS & Co', 'Opfølgning på tilbud', 'Bestilling modtaget', 45, 'Demonstration', 'Solvang VVS & Co', 'Anders Mortensen', 0, False
  UNION ALL SELECT #12/21/2025#, #12/30/1899 10:15:00#, NULL, False, 6, 229, 566, 2, 1, 1, True, True, ' Møde Solvang VVS & Co', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Solvang VVS & Co', 'Anders Mortensen', 0, False
  UNION ALL SELECT #05/15/2024#, #12/30/1899 10:00:00#, NULL, True, 6, 229, 564, 2, 1, 0, True, True, ' Møde Solvang VVS & Co', 'Opfølgning på tilbud', 'Ønsker nyt møde', 60, 'Møde', 'Solvang VVS & Co', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #01/22/2024#, #12/30/1899 11:45:00#, NULL, True, 5, 232, NULL, 4, 0, 1, True, False, ' Demonstrat Johansson HB', 'Aftale om demonstration', 'Ikke interesseret lige nu', 60, 'Demonstration', 'Johansson HB', NULL, 0, False
  UNION ALL SELECT #05/16/2026#, #12/30/1899 14:00:00#, NULL, False, 5, 232, 573, 4, 0, 2, True, False, ' Demonstrat Johansson HB', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Johansson HB', 'Per Svensson', 0, False
  UNION ALL SELECT #10/20/2026#, #12/30/1899 10:45:00#, #12/30/1899 11:45:00#, False, 6, 233, 575, 3, 2, 1, False, False, '11:45 Tilbud føl Viking Bygg ASA', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Viking Bygg ASA', 'Silje Solberg', 0, False
  UNION ALL SELECT #04/12/2024#, #12/30/1899 08:15:00#, NULL, True, 6, 233, 575, 2, 1, 0, True, True, ' Møde Viking Bygg ASA', 'Ring om levering', 'Ringer tilbage i næste uge', 15, 'Møde', 'Viking Bygg ASA', 'Silje Solberg', 0, False
  UNION ALL SELECT #11/27/2024#, #12/30/1899 10:45:00#, NULL, True, 6, 233, NULL, 4, 1, 1, True, True, ' Demonstrat Viking Bygg ASA', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 45, 'Demonstration', 'Viking Bygg ASA', NULL, 0, False
  UNION ALL SELECT #08/05/2026#, #12/30/1899 08:15:00#, NULL, False, 6, 234, 576, 2, 1, 2, True, True, ' Møde Bølgen Shipping ASA', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Bølgen Shipping ASA', 'Ola Olsen', 0, False
  UNION ALL SELECT #04/10/2024#, #12/30/1899 14:30:00#, #12/30/1899 15:30:00#, True, 6, 234, 576, 5, 2, 1, False, False, '15:30 Brev Bølgen Shipping ASA', 'Aftale om demonstration', 'Ikke interesseret lige nu', 45, 'Brev', 'Bølgen Shipping ASA', 'Ola Olsen', 0, False
  UNION ALL SELECT #08/11/2024#, #12/30/1899 08:00:00#, #12/30/1899 09:00:00#, True, 6, 234, 576, 4, 2, 1, False, False, '09:00 Demonstrat Bølgen Shipping ASA', 'Ring om levering', 'Ringer tilbage i næste uge', 30, 'Demonstration', 'Bølgen Shipping ASA', 'Ola Olsen', 0, False
  UNION ALL SELECT #03/17/2024#, #12/30/1899 16:45:00#, NULL, True, 6, 234, 576, 1, 0, 2, True, False, ' Telefonopk Bølgen Shipping ASA', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 15, 'Telefonopkald', 'Bølgen Shipping ASA', 'Ola Olsen', 0, False
  UNION ALL SELECT #08/24/2024#, #12/30/1899 08:30:00#, #12/30/1899 09:30:00#, True, 2, 235, 579, 1, 2, 0, False, False, '09:30 Telefonopk Vestkyst Tryk & Søn', 'Opfølgning på tilbud', 'Ønsker nyt møde', 60, 'Telefonopkald', 'Vestkyst Tryk & Søn', 'Morten Berg', 0, False
  UNION ALL SELECT #10/23/2024#, #12/30/1899 09:30:00#, NULL, True, 2, 235, 579, 5, 1, 2, True, True, ' Brev Vestkyst Tryk & Søn', 'Fornyelse af serviceaftale', 'Ikke interesseret lige nu', 15, 'Brev', 'Vestkyst Tryk & Søn', 'Morten Berg', 0, False
  UNION ALL SELECT #11/03/2024#, #12/30/1899 09:30:00#, NULL, True, 2, 235, NULL, 1, 1, 1, True, True, ' Telefonopk Vestkyst Tryk & Søn', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 30, 'Telefonopkald', 'Vestkyst Tryk & Søn', NULL, 0, False
  UNION ALL SELECT #10/25/2025#, #12/30/1899 11:15:00#, NULL, False, 3, 236, 581, 4, 1, 1, True, True, ' Demonstrat Kronborg Fisk AS', 'Ring om levering', NULL, 0, 'Demonstration', 'Kronborg Fisk AS', 'Silje Olsen', 0, False
  UNION ALL SELECT #03/09/2024#, #12/30/1899 10:15:00#, NULL, True, 3, 236, 581, 2, 0, 1, True, False, ' Møde Kronborg Fisk AS', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 60, 'Møde', 'Kronborg Fisk AS', 'Silje Olsen', 0, False
  UNION ALL SELECT #04/06/2024#, #12/30/1899 10:30:00#, NULL, True, 5, 237, 582, 5, 1, 0, True, True, ' Brev Berg & Søn', 'Aftale om demonstration', 'Bestilling modtaget', 60, 'Brev', 'Berg & Søn', 'Louise Nielsen', 0, False
  UNION ALL SELECT #03/06/2024#, #12/30/1899 08:45:00#, NULL, True, 5, 237, 582, 5, 1, 0, True, True, ' Brev Berg & Søn', 'Ring om levering', 'Ikke interesseret lige nu', 45, 'Brev', 'Berg & Søn', 'Louise Nielsen', 0, False
  UNION ALL SELECT #04/10/2024#, #12/30/1899 11:00:00#, #12/30/1899 12:00:00#, True, 5, 237, 583, 2, 2, 0, False, False, '12:00 Møde Berg & Søn', 'Ring om levering', 'Positiv, sender materiale', 45, 'Møde', 'Berg & Søn', 'Jens Holm', 0, False
  UNION ALL SELECT #05/06/2024#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, True, 6, 238, 584, 5, 2, 1, False, False, '11:00 Brev Jensen VVS & Co', 'Fornyelse af serviceaftale', 'Ikke interesseret lige nu', 15, 'Brev', 'Jensen VVS & Co', 'Camilla Kjær', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #03/03/2024#, #12/30/1899 09:15:00#, NULL, True, 6, 238, NULL, 1, 1, 2, True, True, ' Telefonopk Jensen VVS & Co', 'Ring om levering', 'Ikke interesseret lige nu', 30, 'Telefonopkald', 'Jensen VVS & Co', NULL, 0, False
  UNION ALL SELECT #06/06/2025#, #12/30/1899 14:45:00#, NULL, False, 6, 238, 584, 5, 1, 2, True, True, ' Brev Jensen VVS & Co', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Jensen VVS & Co', 'Camilla Kjær', 0, False
  UNION ALL SELECT #10/25/2024#, #12/30/1899 12:45:00#, #12/30/1899 13:45:00#, True, 6, 238, 584, 4, 2, 0, False, False, '13:45 Demonstrat Jensen VVS & Co', 'Afklaring af behov', 'Ringer tilbage i næste uge', 45, 'Demonstration', 'Jensen VVS & Co', 'Camilla Kjær', 0, False
  UNION ALL SELECT #09/17/2024#, #12/30/1899 15:00:00#, #12/30/1899 16:00:00#, True, 5, 240, 589, 3, 2, 0, False, False, '16:00 Tilbud føl Mølle Foder & Co', 'Kvartalsmøde', 'Bestilling modtaget', 45, 'Tilbud følges op', 'Mølle Foder & Co', 'Camilla Hansen', 0, False
  UNION ALL SELECT #11/06/2026#, #12/30/1899 15:15:00#, NULL, False, 5, 240, 589, 2, 0, 1, True, False, ' Møde Mølle Foder & Co', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Mølle Foder & Co', 'Camilla Hansen', 0, False
  UNION ALL SELECT #01/18/2024#, #12/30/1899 14:00:00#, NULL, True, 5, 240, 588, 2, 0, 2, True, False, ' Møde Mølle Foder & Co', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 60, 'Møde', 'Mølle Foder & Co', 'Rasmus Rasmussen', 0, False
  UNION ALL SELECT #08/19/2024#, #12/30/1899 14:15:00#, NULL, True, 2, 241, 591, 2, 1, 2, True, True, ' Møde Hanne Pedersen ApS', 'Opfølgning på tilbud', 'Ønsker nyt møde', 45, 'Møde', 'Hanne Pedersen ApS', 'Louise Nielsen', 0, False
  UNION ALL SELECT #04/20/2026#, #12/30/1899 10:00:00#, NULL, False, 2, 241, 590, 2, 0, 2, True, False, ' Møde Hanne Pedersen ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Hanne Pedersen ApS', 'Rasmus Søndergaard', 0, False
  UNION ALL SELECT #07/23/2026#, #12/30/1899 08:30:00#, #12/30/1899 09:30:00#, False, 2, 241, 592, 2, 2, 1, False, False, '09:30 Møde Hanne Pedersen ApS', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Hanne Pedersen ApS', 'Rasmus Dahl', 0, False
  UNION ALL SELECT #07/27/2025#, #12/30/1899 08:15:00#, NULL, False, 5, 243, 597, 2, 1, 0, True, True, ' Møde Bølgen Trading I/S', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Bølgen Trading I/S', 'Anne Rasmussen', 0, False
  UNION ALL SELECT #01/28/2025#, #12/30/1899 09:30:00#, NULL, False, 5, 243, NULL, 5, 1, 0, True, True, ' Brev Bølgen Trading I/S', 'Afklaring af behov', NULL, 0, 'Brev', 'Bølgen Trading I/S', NULL, 0, False
  UNION ALL SELECT #05/22/2024#, #12/30/1899 09:00:00#, #12/30/1899 10:00:00#, True, 2, 244, 600, 2, 2, 2, False, False, '10:00 Møde Jørgensen A/S', 'Ring om levering', 'Ønsker nyt møde', 30, 'Møde', 'Jørgensen A/S', 'Niels Lund', 0, False
  UNION ALL SELECT #12/21/2026#, #12/30/1899 08:15:00#, NULL, False, 2, 244, 600, 1, 1, 1, True, True, ' Telefonopk Jørgensen A/S', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Jørgensen A/S', 'Niels Lund', 0, False
  UNION ALL SELECT #09/28/2026#, #12/30/1899 15:30:00#, NULL, False, 2, 244, 599, 4, 0, 2, True, False, ' Demonstrat Jørgensen A/S', 'Kvartalsmøde', NULL, 0, 'Demonstration', 'Jørgensen A/S', 'Hanne Rasmussen', 0, False
  UNION ALL SELECT #06/06/2024#, #12/30/1899 16:00:00#, #12/30/1899 17:00:00#, True, 3, 245, NULL, 3, 2, 0, False, False, '17:00 Tilbud føl Holm I/S', 'Ring om levering', 'Bestilling modtaget', 15, 'Tilbud følges op', 'Holm I/S', NULL, 0, False
  UNION ALL SELECT #11/28/2025#, #12/30/1899 09:15:00#, NULL, False, 3, 247, 610, 2, 0, 0, True, False, ' Møde Rasmussen I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Møde', 'Rasmussen I/S', 'Louise Søndergaard', 0, False
  UNION ALL SELECT #09/01/2024#, #12/30/1899 08:15:00#, #12/30/1899 09:15:00#, True, 2, 248, 611, 5, 2, 0, False, False, '09:15 Brev Mette Kjær I/S', 'Præsentation af nyt produkt', 'Bestilling modtaget', 45, 'Brev', 'Mette Kjær I/S', 'Jens Pedersen', 0, False
  UNION ALL SELECT #01/07/2026#, #12/30/1899 15:45:00#, #12/30/1899 16:45:00#, False, 2, 248, 614, 2, 2, 1, False, False, '16:45 Møde Mette Kjær I/S', 'Afklaring af behov', NULL, 0, 'Møde', 'Mette Kjær I/S', 'Anders Kjær', 0, False
  UNION ALL SELECT #07/24/2026#, #12/30/1899 16:15:00#, NULL, False, 2, 248, 613, 3, 0, 2, True, False, ' Tilbud føl Mette Kjær I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Mette Kjær I/S', 'Niels Hansen', 0, False
  UNION ALL SELECT #02/11/2025#, #12/30/1899 14:00:00#, NULL, False, 6, 249, 615, 5, 1, 0, True, True, ' Brev Fjord Elektrotechnik GmbH', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Fjord Elektrotechnik GmbH & Co. KG', 'Thomas Weber', 0, False
  UNION ALL SELECT #05/25/2024#, #12/30/1899 15:00:00#, NULL, True, 6, 249, 615, 5, 1, 2, True, True, ' Brev Fjord Elektrotechnik GmbH', 'Opfølgning på tilbud', 'Ønsker nyt møde', 45, 'Brev', 'Fjord Elektrotechnik GmbH & Co. KG', 'Thomas Weber', 0, False
  UNION ALL SELECT #05/19/2024#, #12/30/1899 08:30:00#, NULL, True, 6, 249, 616, 2, 1, 2, True, True, ' Møde Fjord Elektrotechnik GmbH', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 45, 'Møde', 'Fjord Elektrotechnik GmbH & Co. KG', 'Katrin Müller', 0, False
  UNION ALL SELECT #06/28/2024#, #12/30/1899 09:45:00#, NULL, True, 5, 250, 618, 5, 0, 2, True, False, ' Brev Atlant Data AB', 'Præsentation af nyt produkt', 'Ringer tilbage i næste uge', 15, 'Brev', 'Atlant Data AB', 'Lars Öberg', 0, False
  UNION ALL SELECT #05/20/2024#, #12/30/1899 14:30:00#, NULL, True, 5, 250, 618, 2, 1, 1, True, True, ' Møde Atlant Data AB', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 15, 'Møde', 'Atlant Data AB', 'Lars Öberg', 0, False
  UNION ALL SELECT #11/21/2024#, #12/30/1899 12:30:00#, NULL, True, 5, 250, 618, 4, 0, 0, True, False, ' Demonstrat Atlant Data AB', 'Opfølgning på tilbud', 'Ønsker nyt møde', 15, 'Demonstration', 'Atlant Data AB', 'Lars Öberg', 0, False
  UNION ALL SELECT #01/12/2024#, #12/30/1899 10:30:00#, NULL, True, 2, 251, 619, 5, 0, 0, True, False, ' Brev Jørgensen Rejser ApS', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 45, 'Brev', 'Jørgensen Rejser ApS', 'Lise Østergaard', 0, False
  UNION ALL SELECT #04/08/2024#, #12/30/1899 14:30:00#, NULL, True, 3, 252, 621, 2, 1, 2, True, True, ' Møde Andersson & Söner AB', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 45, 'Møde', 'Andersson & Söner AB', 'Lars Lindqvist', 0, False
  UNION ALL SELECT #03/22/2026#, #12/30/1899 11:45:00#, NULL, False, 3, 252, 621, 2, 1, 1, True, True, ' Møde Andersson & Söner AB', 'Kvartalsmøde', NULL, 0, 'Møde', 'Andersson & Söner AB', 'Lars Lindqvist', 0, False
  UNION ALL SELECT #11/02/2024#, #12/30/1899 12:45:00#, NULL, True, 3, 253, 622, 3, 0, 0, True, False, ' Tilbud føl Karin Johansson AB', 'Ring om levering', 'Ønsker nyt møde', 15, 'Tilbud følges op', 'Karin Johansson AB', 'Ingrid Bergström', 0, False
  UNION ALL SELECT #04/12/2024#, #12/30/1899 16:30:00#, #12/30/1899 17:30:00#, True, 3, 253, NULL, 4, 2, 2, False, False, '17:30 Demonstrat Karin Johansson AB', 'Kvartalsmøde', 'Ønsker nyt møde', 45, 'Demonstration', 'Karin Johansson AB', NULL, 0, False
  UNION ALL SELECT #08/08/2024#, #12/30/1899 12:00:00#, NULL, True, 3, 253, 624, 4, 1, 0, True, True, ' Demonstrat Karin Johansson AB', 'Kvartalsmøde', 'Positiv, sender materiale', 45, 'Demonstration', 'Karin Johansson AB', 'Anna Lindqvist', 0, False
  UNION ALL SELECT #04/18/2024#, #12/30/1899 12:00:00#, NULL, True, 2, 254, 627, 2, 1, 2, True, True, ' Møde Johansson AB', 'Afklaring af behov', 'Ønsker nyt møde', 30, 'Møde', 'Johansson AB', 'Per Öberg', 0, False
  UNION ALL SELECT #01/19/2025#, #12/30/1899 15:45:00#, NULL, False, 2, 254, 628, 4, 1, 0, True, True, ' Demonstrat Johansson AB', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Johansson AB', 'Johan Åkesson', 0, False
  UNION ALL SELECT #12/02/2024#, #12/30/1899 10:30:00#, NULL, True, 3, 255, 630, 5, 1, 2, True, True, ' Brev Sørensen Foder I/S', 'Afklaring af behov', 'Bestilling modtaget', 45, 'Brev', 'Sørensen Foder I/S', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #04/23/2024#, #12/30/1899 10:45:00#, NULL, True, 3, 255, 629, 4, 1, 0, True, True, ' Demonstrat Sørensen Foder I/S', 'Præsentation af nyt produkt', 'Bestilling modtaget', 45, 'Demonstration', 'Sørensen Foder I/S', 'Jens Rasmussen', 0, False
  UNION ALL SELECT #02/18/2024#, #12/30/1899 11:45:00#, NULL, True, 3, 255, 630, 4, 1, 2, True, True, ' Demonstrat Sørensen Foder I/S', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 45, 'Demonstration', 'Sørensen Foder I/S', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #04/16/2026#, #12/30/1899 12:45:00#, NULL, False, 3, 255, 630, 4, 1, 2, True, True, ' Demonstrat Sørensen Foder I/S', 'Fornyelse af serviceaftale', NULL, 0, 'Demonstration', 'Sørensen Foder I/S', 'Mads Søndergaard', 0, False
  UNION ALL SELECT #08/17/2024#, #12/30/1899 14:15:00#, NULL, True, 5, 258, 637, 1, 0, 2, True, False, ' Telefonopk Peter Lund ApS', 'Præsentation af nyt produkt', 'Bestilling modtaget', 15, 'Telefonopkald', 'Peter Lund ApS', 'Jens Christensen', 0, False
  UNION ALL SELECT #07/21/2024#, #12/30/1899 08:45:00#, NULL, True, 5, 258, 639, 1, 1, 2, True, True, ' Telefonopk Peter Lund ApS', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Telefonopkald', 'Peter Lund ApS', 'Camilla Nielsen', 0, False
  UNION ALL SELECT #06/25/2024#, #12/30/1899 12:15:00#, #12/30/1899 13:15:00#, True, 5, 259, 641, 2, 2, 2, False, False, '13:15 Møde Dahl Foder & Søn', 'Opfølgning på tilbud', 'Bestilling modtaget', 45, 'Møde', 'Dahl Foder & Søn', 'Søren Lund', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #10/05/2024#, #12/30/1899 13:15:00#, NULL, True, 5, 259, 641, 4, 1, 2, True, True, ' Demonstrat Dahl Foder & Søn', 'Aftale om demonstration', 'Positiv, sender materiale', 15, 'Demonstration', 'Dahl Foder & Søn', 'Søren Lund', 0, False
  UNION ALL SELECT #06/09/2024#, #12/30/1899 13:00:00#, NULL, True, 5, 259, NULL, 5, 0, 1, True, False, ' Brev Dahl Foder & Søn', 'Ring om levering', 'Ikke interesseret lige nu', 30, 'Brev', 'Dahl Foder & Søn', NULL, 0, False
  UNION ALL SELECT #11/06/2026#, #12/30/1899 10:30:00#, NULL, False, 5, 259, 641, 3, 1, 2, True, True, ' Tilbud føl Dahl Foder & Søn', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Dahl Foder & Søn', 'Søren Lund', 0, False
  UNION ALL SELECT #11/04/2024#, #12/30/1899 09:15:00#, #12/30/1899 10:15:00#, True, 2, 260, 643, 1, 2, 1, False, False, '10:15 Telefonopk Baltic Foder ApS', 'Ring om levering', 'Ikke interesseret lige nu', 45, 'Telefonopkald', 'Baltic Foder ApS', 'Peter Holm', 0, False
  UNION ALL SELECT #05/11/2024#, #12/30/1899 11:15:00#, NULL, True, 2, 260, 642, 3, 1, 0, True, True, ' Tilbud føl Baltic Foder ApS', 'Opfølgning på tilbud', 'Bestilling modtaget', 60, 'Tilbud følges op', 'Baltic Foder ApS', 'Camilla Jensen', 0, False
  UNION ALL SELECT #03/28/2024#, #12/30/1899 11:45:00#, #12/30/1899 12:45:00#, True, 2, 260, 643, 1, 2, 1, False, False, '12:45 Telefonopk Baltic Foder ApS', 'Afklaring af behov', 'Positiv, sender materiale', 15, 'Telefonopkald', 'Baltic Foder ApS', 'Peter Holm', 0, False
  UNION ALL SELECT #12/09/2026#, #12/30/1899 10:15:00#, NULL, False, 2, 261, 644, 4, 0, 0, True, False, ' Demonstrat Granly Rejser ApS', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Granly Rejser ApS', 'Karen Jensen', 0, False
  UNION ALL SELECT #06/12/2024#, #12/30/1899 10:30:00#, NULL, True, 2, 261, 644, 4, 1, 0, True, True, ' Demonstrat Granly Rejser ApS', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 30, 'Demonstration', 'Granly Rejser ApS', 'Karen Jensen', 0, False
  UNION ALL SELECT #05/01/2025#, #12/30/1899 14:30:00#, NULL, False, 2, 261, 645, 1, 1, 2, True, True, ' Telefonopk Granly Rejser ApS', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Granly Rejser ApS', 'Rasmus Berg', 0, False
  UNION ALL SELECT #01/04/2025#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, False, 2, 261, 645, 2, 2, 1, False, False, '11:00 Møde Granly Rejser ApS', 'Kvartalsmøde', NULL, 0, 'Møde', 'Granly Rejser ApS', 'Rasmus Berg', 0, False
  UNION ALL SELECT #01/26/2024#, #12/30/1899 15:45:00#, NULL, True, 3, 262, 650, 4, 1, 1, True, True, ' Demonstrat Bakkely Transport & Söner', 'Afklaring af behov', 'Ønsker nyt møde', 30, 'Demonstration', 'Bakkely Transport & Söner AB', 'Anna Öberg', 0, False
  UNION ALL SELECT #04/28/2024#, #12/30/1899 13:00:00#, NULL, True, 3, 262, 649, 3, 1, 1, True, True, ' Tilbud føl Bakkely Transport & Söner', 'Ring om levering', 'Positiv, sender materiale', 30, 'Tilbud følges op', 'Bakkely Transport & Söner AB', 'Karin Karlsson', 0, False
  UNION ALL SELECT #11/24/2024#, #12/30/1899 16:45:00#, NULL, True, 5, 263, 651, 3, 0, 2, True, False, ' Tilbud føl Ola Solberg ASA', 'Fornyelse af serviceaftale', 'Ikke interesseret lige nu', 30, 'Tilbud følges op', 'Ola Solberg ASA', 'Silje Haugen', 0, False
  UNION ALL SELECT #01/03/2025#, #12/30/1899 11:30:00#, NULL, False, 5, 263, 652, 4, 1, 0, True, True, ' Demonstrat Ola Solberg ASA', 'Aftale om demonstration', NULL, 0, 'Demonstration', 'Ola Solberg ASA', 'Silje Olsen', 0, False
  UNION ALL SELECT #02/26/2026#, #12/30/1899 14:30:00#, #12/30/1899 15:30:00#, False, 5, 263, 651, 5, 2, 1, False, False, '15:30 Brev Ola Solberg ASA', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Ola Solberg ASA', 'Silje Haugen', 0, False
  UNION ALL SELECT #05/01/2024#, #12/30/1899 16:15:00#, NULL, True, 5, 263, 651, 1, 1, 0, True, True, ' Telefonopk Ola Solberg ASA', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 45, 'Telefonopkald', 'Ola Solberg ASA', 'Silje Haugen', 0, False
  UNION ALL SELECT #07/05/2024#, #12/30/1899 11:00:00#, NULL, True, 5, 264, NULL, 3, 1, 2, True, True, ' Tilbud føl Krüger Stahlbau KG', 'Aftale om demonstration', 'Positiv, sender materiale', 45, 'Tilbud følges op', 'Krüger Stahlbau KG', NULL, 0, False
  UNION ALL SELECT #05/04/2024#, #12/30/1899 15:15:00#, NULL, True, 5, 264, 653, 4, 1, 0, True, True, ' Demonstrat Krüger Stahlbau KG', 'Ring om levering', 'Ringer tilbage i næste uge', 30, 'Demonstration', 'Krüger Stahlbau KG', 'Katrin Schröder', 0, False
  UNION ALL SELECT #06/21/2024#, #12/30/1899 14:00:00#, NULL, True, 5, 264, 656, 3, 1, 1, True, True, ' Tilbud føl Krüger Stahlbau KG', 'Ring om levering', 'Ønsker nyt møde', 45, 'Tilbud følges op', 'Krüger Stahlbau KG', 'Jürgen Vogel', 0, False
  UNION ALL SELECT #12/12/2026#, #12/30/1899 10:15:00#, NULL, False, 3, 265, 657, 4, 0, 0, True, False, ' Demonstrat Solvang Konsulenterne ApS', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Solvang Konsulenterne ApS', 'Peter Østergaard', 0, False
  UNION ALL SELECT #11/15/2024#, #12/30/1899 09:30:00#, NULL, True, 3, 265, NULL, 5, 1, 0, True, True, ' Brev Solvang Konsulenterne ApS', 'Afklaring af behov', 'Positiv, sender materiale', 60, 'Brev', 'Solvang Konsulenterne ApS', NULL, 0, False
  UNION ALL SELECT #09/11/2025#, #12/30/1899 09:30:00#, NULL, False, 3, 265, NULL, 2, 1, 2, True, True, ' Møde Solvang Konsulenterne ApS', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Solvang Konsulenterne ApS', NULL, 0, False
  UNION ALL SELECT #06/25/2024#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, True, 6, 266, 660, 4, 2, 1, False, False, '15:15 Demonstrat Bølgen Transport A/S', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 15, 'Demonstration', 'Bølgen Transport A/S', 'Peter Sørensen', 0, False
  UNION ALL SELECT #02/22/2024#, #12/30/1899 16:00:00#, #12/30/1899 17:00:00#, True, 6, 266, 660, 3, 2, 2, False, False, '17:00 Tilbud føl Bølgen Transport A/S', 'Afklaring af behov', 'Bestilling modtaget', 45, 'Tilbud følges op', 'Bølgen Transport A/S', 'Peter Sørensen', 0, False
  UNION ALL SELECT #11/03/2024#, #12/30/1899 15:45:00#, NULL, True, 6, 266, 661, 4, 1, 1, True, True, ' Demonstrat Bølgen Transport A/S', 'Fornyelse af serviceaftale', 'Ikke interesseret lige nu', 45, 'Demonstration', 'Bølgen Transport A/S', 'Søren Christensen', 0, False
  UNION ALL SELECT #10/22/2026#, #12/30/1899 11:15:00#, #12/30/1899 12:15:00#, False, 5, 267, 662, 3, 2, 1, False, False, '12:15 Tilbud føl Atlant Data I/S', 'Aftale om demonstration', NULL, 0, 'Tilbud følges op', 'Atlant Data I/S', 'Anne Lund', 0, False
  UNION ALL SELECT #12/09/2026#, #12/30/1899 15:45:00#, #12/30/1899 16:45:00#, False, 6, 268, 663, 4, 2, 1, False, False, '16:45 Demonstrat Hansen Byg & Søn', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Hansen Byg & Søn', 'Niels Holm', 0, False
  UNION ALL SELECT #04/28/2024#, #12/30/1899 10:30:00#, NULL, True, 6, 268, 663, 3, 0, 0, True, False, ' Tilbud føl Hansen Byg & Søn', 'Aftale om demonstration', 'Ønsker nyt møde', 60, 'Tilbud følges op', 'Hansen Byg & Søn', 'Niels Holm', 0, False
  UNION ALL SELECT #10/04/2024#, #12/30/1899 16:45:00#, NULL, True, 3, 269, 668, 1, 1, 1, True, True, ' Telefonopk Egely Konsulenterne I/S', 'Aftale om demonstration', 'Ønsker nyt møde', 45, 'Telefonopkald', 'Egely Konsulenterne I/S', 'Mads Sørensen', 0, False
  UNION ALL SELECT #03/02/2024#, #12/30/1899 12:45:00#, NULL, True, 3, 269, 667, 1, 1, 2, True, True, ' Telefonopk Egely Konsulenterne I/S', 'Ring om levering', 'Ringer tilbage i næste uge', 15, 'Telefonopkald', 'Egely Konsulenterne I/S', 'Anders Søndergaard', 0, False
  UNION ALL SELECT #08/26/2025#, #12/30/1899 16:30:00#, NULL, False, 3, 269, 670, 5, 0, 1, True, False, ' Brev Egely Konsulenterne I/S', 'Kvartalsmøde', NULL, 0, 'Brev', 'Egely Konsulenterne I/S', 'Peter Pedersen', 0, False
  UNION ALL SELECT #12/16/2024#, #12/30/1899 16:30:00#, NULL, True, 2, 270, 673, 5, 1, 0, True, True, ' Brev Schneider GmbH', 'Afklaring af behov', 'Positiv, sender materiale', 30, 'Brev', 'Schneider GmbH', 'Monika Becker', 0, False
  UNION ALL SELECT #05/02/2024#, #12/30/1899 13:45:00#, NULL, True, 2, 270, 673, 1, 1, 1, True, True, ' Telefonopk Schneider GmbH', 'Præsentation af nyt produkt', 'Bestilling modtaget', 60, 'Telefonopkald', 'Schneider GmbH', 'Monika Becker', 0, False
  UNION ALL SELECT #03/17/2024#, #12/30/1899 08:45:00#, NULL, True, 2, 270, 672, 2, 1, 0, True, True, ' Møde Schneider GmbH', 'Præsentation af nyt produkt', 'Positiv, sender materiale', 45, 'Møde', 'Schneider GmbH', 'Uwe Hoffmann', 0, False
  UNION ALL SELECT #08/19/2025#, #12/30/1899 11:15:00#, NULL, False, 2, 271, 674, 1, 0, 0, True, False, ' Telefonopk Anne Sørensen I/S', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Anne Sørensen I/S', 'Birgitte Andersen', 0, False
  UNION ALL SELECT #04/25/2025#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, False, 2, 271, 674, 5, 2, 1, False, False, '10:45 Brev Anne Sørensen I/S', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Anne Sørensen I/S', 'Birgitte Andersen', 0, False
  UNION ALL SELECT #07/28/2024#, #12/30/1899 12:00:00#, NULL, True, 2, 271, 674, 5, 0, 1, True, False, ' Brev Anne Sørensen I/S', 'Aftale om demonstration', 'Ringer tilbage i næste uge', 15, 'Brev', 'Anne Sørensen I/S', 'Birgitte Andersen', 0, False
  UNION ALL SELECT #03/25/2024#, #12/30/1899 10:15:00#, NULL, True, 2, 272, 675, 2, 1, 1, True, True, ' Møde Atlant Maschinenbau KG', 'Kvartalsmøde', 'Bestilling modtaget', 45, 'Møde', 'Atlant Maschinenbau KG', 'Katrin Schneider', 0, False
  UNION ALL SELECT #08/05/2024#, #12/30/1899 14:15:00#, NULL, True, 2, 272, 675, 2, 1, 1, True, True, ' Møde Atlant Maschinenbau KG', 'Aftale om demonstration', 'Bestilling modtaget', 30, 'Møde', 'Atlant Maschinenbau KG', 'Katrin Schneider', 0, False
  UNION ALL SELECT #07/24/2024#, #12/30/1899 12:00:00#, NULL, True, 6, 273, 679, 5, 1, 1, True, True, ' Brev Polar Konsulenterne & Søn', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 15, 'Brev', 'Polar Konsulenterne & Søn', 'Rasmus Mortensen', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #08/27/2024#, #12/30/1899 08:45:00#, NULL, True, 2, 274, 681, 4, 1, 2, True, True, ' Demonstrat Bakkely Trä HB', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 60, 'Demonstration', 'Bakkely Trä HB', 'Maria Öberg', 0, False
  UNION ALL SELECT #10/05/2026#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, False, 2, 274, 682, 3, 2, 0, False, False, '15:15 Tilbud føl Bakkely Trä HB', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Bakkely Trä HB', 'Johan Bergström', 0, False
  UNION ALL SELECT #06/22/2026#, #12/30/1899 14:00:00#, NULL, False, 3, 275, 686, 4, 1, 0, True, True, ' Demonstrat Hanne Christensen ApS', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Hanne Christensen ApS', 'Anne Berg', 0, False
  UNION ALL SELECT #09/14/2024#, #12/30/1899 09:30:00#, #12/30/1899 10:30:00#, True, 3, 275, 687, 3, 2, 0, False, False, '10:30 Tilbud føl Hanne Christensen ApS', 'Kvartalsmøde', 'Ønsker nyt møde', 15, 'Tilbud følges op', 'Hanne Christensen ApS', 'Søren Mortensen', 0, False
  UNION ALL SELECT #12/01/2026#, #12/30/1899 10:15:00#, NULL, False, 5, 276, NULL, 2, 1, 1, True, True, ' Møde Elmegaard Tryk A/S', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Elmegaard Tryk A/S', NULL, 0, False
  UNION ALL SELECT #05/02/2024#, #12/30/1899 10:45:00#, #12/30/1899 11:45:00#, True, 6, 277, NULL, 4, 2, 0, False, False, '11:45 Demonstrat Bølgen Transport I/S', 'Opfølgning på tilbud', 'Ønsker nyt møde', 45, 'Demonstration', 'Bølgen Transport I/S', NULL, 0, False
  UNION ALL SELECT #07/18/2024#, #12/30/1899 08:00:00#, NULL, True, 6, 277, 692, 3, 0, 0, True, False, ' Tilbud føl Bølgen Transport I/S', 'Præsentation af nyt produkt', 'Bestilling modtaget', 30, 'Tilbud følges op', 'Bølgen Transport I/S', 'Søren Lund', 0, False
  UNION ALL SELECT #12/14/2024#, #12/30/1899 08:15:00#, NULL, True, 6, 277, 691, 5, 1, 0, True, True, ' Brev Bølgen Transport I/S', 'Aftale om demonstration', 'Positiv, sender materiale', 30, 'Brev', 'Bølgen Transport I/S', 'Jens Jørgensen', 0, False
  UNION ALL SELECT #11/10/2024#, #12/30/1899 11:15:00#, NULL, True, 6, 277, 691, 3, 1, 0, True, True, ' Tilbud føl Bølgen Transport I/S', 'Aftale om demonstration', 'Positiv, sender materiale', 60, 'Tilbud følges op', 'Bølgen Transport I/S', 'Jens Jørgensen', 0, False
  UNION ALL SELECT #02/10/2026#, #12/30/1899 11:00:00#, NULL, False, 3, 278, 694, 1, 1, 0, True, True, ' Telefonopk Kronborg Möbler HB', 'Opfølgning på tilbud', NULL, 0, 'Telefonopkald', 'Kronborg Möbler HB', 'Magnus Åkesson', 0, False
  UNION ALL SELECT #01/24/2024#, #12/30/1899 14:00:00#, NULL, True, 3, 278, 694, 2, 0, 1, True, False, ' Møde Kronborg Möbler HB', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Møde', 'Kronborg Möbler HB', 'Magnus Åkesson', 0, False
  UNION ALL SELECT #12/28/2025#, #12/30/1899 12:30:00#, NULL, False, 3, 278, 694, 5, 1, 1, True, True, ' Brev Kronborg Möbler HB', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Kronborg Möbler HB', 'Magnus Åkesson', 0, False
  UNION ALL SELECT #09/15/2024#, #12/30/1899 08:00:00#, NULL, True, 3, 278, NULL, 5, 0, 0, True, False, ' Brev Kronborg Möbler HB', 'Opfølgning på tilbud', 'Ønsker nyt møde', 15, 'Brev', 'Kronborg Möbler HB', NULL, 0, False
  UNION ALL SELECT #05/07/2024#, #12/30/1899 14:45:00#, #12/30/1899 15:45:00#, True, 5, 279, 696, 5, 2, 0, False, False, '15:45 Brev Polar Bygg AB', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 45, 'Brev', 'Polar Bygg AB', 'Anna Nilsson', 0, False
  UNION ALL SELECT #07/19/2026#, #12/30/1899 14:00:00#, NULL, False, 5, 279, 696, 5, 1, 2, True, True, ' Brev Polar Bygg AB', 'Ring om levering', NULL, 0, 'Brev', 'Polar Bygg AB', 'Anna Nilsson', 0, False
  UNION ALL SELECT #10/27/2026#, #12/30/1899 09:00:00#, NULL, False, 5, 279, 695, 1, 1, 2, True, True, ' Telefonopk Polar Bygg AB', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Polar Bygg AB', 'Magnus Johansson', 0, False
  UNION ALL SELECT #06/16/2024#, #12/30/1899 08:45:00#, NULL, True, 6, 281, 699, 5, 0, 2, True, False, ' Brev Lindqvist AB', 'Afklaring af behov', 'Ikke interesseret lige nu', 45, 'Brev', 'Lindqvist AB', 'Johan Eriksson', 0, False
  UNION ALL SELECT #09/06/2025#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, False, 6, 281, NULL, 1, 2, 1, False, False, '15:15 Telefonopk Lindqvist AB', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Lindqvist AB', NULL, 0, False
  UNION ALL SELECT #04/24/2026#, #12/30/1899 12:45:00#, #12/30/1899 13:45:00#, False, 3, 283, 704, 5, 2, 2, False, False, '13:45 Brev Bakkely Transport AB', 'Opfølgning på tilbud', NULL, 0, 'Brev', 'Bakkely Transport AB', 'Per Andersson', 0, False
  UNION ALL SELECT #11/18/2024#, #12/30/1899 10:00:00#, NULL, True, 3, 283, 705, 3, 1, 2, True, True, ' Tilbud føl Bakkely Transport AB', 'Præsentation af nyt produkt', 'Ønsker nyt møde', 45, 'Tilbud følges op', 'Bakkely Transport AB', 'Maria Bergström', 0, False
  UNION ALL SELECT #09/17/2025#, #12/30/1899 16:15:00#, NULL, False, 3, 283, 705, 2, 0, 2, True, False, ' Møde Bakkely Transport AB', 'Aftale om demonstration', NULL, 0, 'Møde', 'Bakkely Transport AB', 'Maria Bergström', 0, False
  UNION ALL SELECT #02/19/2024#, #12/30/1899 09:45:00#, NULL, True, 3, 284, 709, 4, 1, 2, True, True, ' Demonstrat Lars Öberg & Söner AB', 'Aftale om demonstration', 'Ikke interesseret lige nu', 45, 'Demonstration', 'Lars Öberg & Söner AB', 'Maria Svensson', 0, False
  UNION ALL SELECT #05/22/2026#, #12/30/1899 09:45:00#, NULL, False, 3, 284, 707, 3, 1, 0, True, True, ' Tilbud føl Lars Öberg & Söner AB', 'Præsentation af nyt produkt', NULL, 0, 'Tilbud følges op', 'Lars Öberg & Söner AB', 'Per Nilsson', 0, False
  UNION ALL SELECT #03/22/2024#, #12/30/1899 09:30:00#, NULL, True, 3, 284, 706, 5, 0, 2, True, False, ' Brev Lars Öberg & Söner AB', 'Kvartalsmøde', 'Ikke interesseret lige nu', 45, 'Brev', 'Lars Öberg & Söner AB', 'Eva Lindqvist', 0, False
  UNION ALL SELECT #01/01/2024#, #12/30/1899 08:30:00#, NULL, True, 3, 284, 708, 2, 1, 1, True, True, ' Møde Lars Öberg & Söner AB', 'Fornyelse af serviceaftale', 'Positiv, sender materiale', 45, 'Møde', 'Lars Öberg & Söner AB', 'Ingrid Bergström', 0, False
  UNION ALL SELECT #07/04/2024#, #12/30/1899 08:00:00#, NULL, True, 6, 285, NULL, 5, 1, 2, True, True, ' Brev Granly Rejser & Co', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Brev', 'Granly Rejser & Co', NULL, 0, False
  UNION ALL SELECT #11/04/2024#, #12/30/1899 09:45:00#, NULL, True, 5, 287, 713, 2, 1, 1, True, True, ' Møde Johansson Maskin HB', 'Præsentation af nyt produkt', 'Ikke interesseret lige nu', 45, 'Møde', 'Johansson Maskin HB', 'Maria Bergström', 0, False
  UNION ALL SELECT #07/18/2025#, #12/30/1899 13:30:00#, NULL, False, 5, 289, 717, 4, 1, 1, True, True, ' Demonstrat Pedersen ApS', 'Præsentation af nyt produkt', NULL, 0, 'Demonstration', 'Pedersen ApS', 'Lise Larsen', 0, False
  UNION ALL SELECT #04/12/2024#, #12/30/1899 15:30:00#, NULL, True, 5, 289, 717, 4, 0, 1, True, False, ' Demonstrat Pedersen ApS', 'Opfølgning på tilbud', 'Positiv, sender materiale', 15, 'Demonstration', 'Pedersen ApS', 'Lise Larsen', 0, False
  UNION ALL SELECT #02/22/2025#, #12/30/1899 09:15:00#, NULL, False, 5, 289, 716, 3, 1, 0, True, True, ' Tilbud føl Pedersen ApS', 'Kvartalsmøde', NULL, 0, 'Tilbud følges op', 'Pedersen ApS', 'Mette Nielsen', 0, False
  UNION ALL SELECT #07/17/2024#, #12/30/1899 08:30:00#, NULL, True, 5, 289, 717, 2, 0, 0, True, False, ' Møde Pedersen ApS', 'Præsentation af nyt produkt', 'Ringer tilbage i næste uge', 15, 'Møde', 'Pedersen ApS', 'Lise Larsen', 0, False
  UNION ALL SELECT #02/09/2024#, #12/30/1899 15:30:00#, #12/30/1899 16:30:00#, True, 5, 291, 722, 2, 2, 2, False, False, '16:30 Møde Niels Pedersen & Søn', 'Opfølgning på tilbud', 'Bestilling modtaget', 15, 'Møde', 'Niels Pedersen & Søn', 'Mads Dahl', 0, False
  UNION ALL SELECT #05/09/2024#, #12/30/1899 10:30:00#, #12/30/1899 11:30:00#, True, 5, 291, 721, 5, 2, 1, False, False, '11:30 Brev Niels Pedersen & Søn', 'Præsentation af nyt produkt', 'Bestilling modtaget', 15, 'Brev', 'Niels Pedersen & Søn', 'Rasmus Larsen', 0, False
  UNION ALL SELECT #02/28/2024#, #12/30/1899 12:00:00#, #12/30/1899 13:00:00#, True, 6, 292, 723, 3, 2, 0, False, False, '13:00 Tilbud føl Rasmus Kjær A/S', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 45, 'Tilbud følges op', 'Rasmus Kjær A/S', 'Camilla Pedersen', 0, False
  UNION ALL SELECT #03/13/2025#, #12/30/1899 12:00:00#, #12/30/1899 13:00:00#, False, 6, 292, 724, 4, 2, 2, False, False, '13:00 Demonstrat Rasmus Kjær A/S', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Rasmus Kjær A/S', 'Søren Søndergaard', 0, False
  UNION ALL SELECT #10/22/2024#, #12/30/1899 15:15:00#, NULL, True, 2, 293, 728, 5, 0, 2, True, False, ' Brev Nordic VVS & Søn', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Brev', 'Nordic VVS & Søn', 'Camilla Rasmussen', 0, False
  UNION ALL SELECT #09/16/2026#, #12/30/1899 09:30:00#, NULL, False, 3, 294, 731, 2, 0, 1, True, False, ' Møde Jens Sørensen ApS', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Jens Sørensen ApS', 'Mette Hansen', 0, False
  UNION ALL SELECT #01/10/2024#, #12/30/1899 16:45:00#, #12/30/1899 17:45:00#, True, 3, 294, 729, 1, 2, 2, False, False, '17:45 Telefonopk Jens Sørensen ApS', 'Afklaring af behov', 'Ringer tilbage i næste uge', 30, 'Telefonopkald', 'Jens Sørensen ApS', 'Rasmus Søndergaard', 0, False
  UNION ALL SELECT #06/12/2024#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, True, 3, 294, 732, 1, 2, 2, False, False, '15:15 Telefonopk Jens Sørensen ApS', 'Aftale om demonstration', 'Bestilling modtaget', 15, 'Telefonopkald', 'Jens Sørensen ApS', 'Louise Pedersen', 0, False
  UNION ALL SELECT #12/02/2024#, #12/30/1899 12:30:00#, NULL, True, 2, 297, 738, 1, 1, 0, True, True, ' Telefonopk Bakkely Handel & Søn', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 45, 'Telefonopkald', 'Bakkely Handel & Søn', 'Karen Sørensen', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #04/04/2025#, #12/30/1899 08:00:00#, #12/30/1899 09:00:00#, False, 2, 297, 738, 5, 2, 2, False, False, '09:00 Brev Bakkely Handel & Søn', 'Kvartalsmøde', NULL, 0, 'Brev', 'Bakkely Handel & Søn', 'Karen Sørensen', 0, False
  UNION ALL SELECT #03/07/2026#, #12/30/1899 16:30:00#, NULL, False, 6, 298, 740, 1, 1, 2, True, True, ' Telefonopk Kronborg Maskiner A/S', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Kronborg Maskiner A/S', 'Anders Andersen', 0, False
  UNION ALL SELECT #11/02/2026#, #12/30/1899 11:15:00#, #12/30/1899 12:15:00#, False, 5, 299, 743, 1, 2, 2, False, False, '12:15 Telefonopk Camilla Andersen I/S', 'Aftale om demonstration', NULL, 0, 'Telefonopkald', 'Camilla Andersen I/S', 'Mette Sørensen', 0, False
  UNION ALL SELECT #05/17/2025#, #12/30/1899 14:00:00#, NULL, False, 5, 299, 743, 4, 1, 2, True, True, ' Demonstrat Camilla Andersen I/S', 'Opfølgning på tilbud', NULL, 0, 'Demonstration', 'Camilla Andersen I/S', 'Mette Sørensen', 0, False
  UNION ALL SELECT #08/05/2024#, #12/30/1899 08:45:00#, #12/30/1899 09:45:00#, True, 6, 300, 746, 1, 2, 0, False, False, '09:45 Telefonopk Bølgen Handel & Söner A', 'Fornyelse af serviceaftale', 'Ikke interesseret lige nu', 30, 'Telefonopkald', 'Bølgen Handel & Söner AB', 'Karin Lindqvist', 0, False
  UNION ALL SELECT #07/04/2024#, #12/30/1899 10:45:00#, NULL, True, 6, 301, 747, 1, 1, 0, True, True, ' Telefonopk Baltic Handel AB', 'Ring om levering', 'Bestilling modtaget', 45, 'Telefonopkald', 'Baltic Handel AB', 'Ingrid Eriksson', 0, False
  UNION ALL SELECT #01/18/2025#, #12/30/1899 14:30:00#, NULL, False, 6, 301, 748, 3, 1, 2, True, True, ' Tilbud føl Baltic Handel AB', 'Ring om levering', NULL, 0, 'Tilbud følges op', 'Baltic Handel AB', 'Johan Svensson', 0, False
  UNION ALL SELECT #07/21/2025#, #12/30/1899 11:15:00#, NULL, False, 6, 301, 748, 2, 0, 1, True, False, ' Møde Baltic Handel AB', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Baltic Handel AB', 'Johan Svensson', 0, False
  UNION ALL SELECT #04/14/2024#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, True, 6, 301, 748, 1, 2, 2, False, False, '15:15 Telefonopk Baltic Handel AB', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Telefonopkald', 'Baltic Handel AB', 'Johan Svensson', 0, False
  UNION ALL SELECT #12/06/2024#, #12/30/1899 08:45:00#, NULL, True, 5, 302, 749, 1, 0, 2, True, False, ' Telefonopk Skovly Fisk ASA', 'Fornyelse af serviceaftale', 'Ønsker nyt møde', 45, 'Telefonopkald', 'Skovly Fisk ASA', 'Knut Haugen', 0, False
  UNION ALL SELECT #09/07/2024#, #12/30/1899 12:30:00#, NULL, True, 5, 303, 754, 3, 1, 2, True, True, ' Tilbud føl Rasmussen & Co', 'Ring om levering', 'Ønsker nyt møde', 60, 'Tilbud følges op', 'Rasmussen & Co', 'Mette Berg', 0, False
  UNION ALL SELECT #06/11/2024#, #12/30/1899 09:00:00#, NULL, True, 5, 303, 753, 3, 1, 0, True, True, ' Tilbud føl Rasmussen & Co', 'Opfølgning på tilbud', 'Ønsker nyt møde', 15, 'Tilbud følges op', 'Rasmussen & Co', 'Peter Dahl', 0, False
  UNION ALL SELECT #11/06/2024#, #12/30/1899 11:30:00#, NULL, True, 5, 303, 755, 1, 1, 0, True, True, ' Telefonopk Rasmussen & Co', 'Aftale om demonstration', 'Ikke interesseret lige nu', 60, 'Telefonopkald', 'Rasmussen & Co', 'Birgitte Hansen', 0, False
  UNION ALL SELECT #04/01/2025#, #12/30/1899 13:00:00#, NULL, False, 5, 303, 753, 1, 1, 1, True, True, ' Telefonopk Rasmussen & Co', 'Præsentation af nyt produkt', NULL, 0, 'Telefonopkald', 'Rasmussen & Co', 'Peter Dahl', 0, False
  UNION ALL SELECT #09/02/2026#, #12/30/1899 10:45:00#, #12/30/1899 11:45:00#, False, 5, 304, 758, 2, 2, 0, False, False, '11:45 Møde Jørgensen Elektro & Co', 'Opfølgning på tilbud', NULL, 0, 'Møde', 'Jørgensen Elektro & Co', 'Mads Kjær', 0, False
  UNION ALL SELECT #03/09/2026#, #12/30/1899 11:00:00#, NULL, False, 5, 304, NULL, 2, 1, 1, True, True, ' Møde Jørgensen Elektro & Co', 'Præsentation af nyt produkt', NULL, 0, 'Møde', 'Jørgensen Elektro & Co', NULL, 0, False
  UNION ALL SELECT #12/27/2025#, #12/30/1899 16:30:00#, NULL, False, 5, 304, 758, 2, 1, 0, True, True, ' Møde Jørgensen Elektro & Co', 'Kvartalsmøde', NULL, 0, 'Møde', 'Jørgensen Elektro & Co', 'Mads Kjær', 0, False
  UNION ALL SELECT #02/22/2024#, #12/30/1899 08:15:00#, NULL, True, 5, 304, 756, 4, 1, 1, True, True, ' Demonstrat Jørgensen Elektro & Co', 'Afklaring af behov', 'Positiv, sender materiale', 45, 'Demonstration', 'Jørgensen Elektro & Co', 'Louise Dahl', 0, False
  UNION ALL SELECT #10/05/2026#, #12/30/1899 11:45:00#, NULL, False, 6, 305, 762, 3, 0, 1, True, False, ' Tilbud føl Peter Hansen & Søn', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Peter Hansen & Søn', 'Niels Dahl', 0, False
  UNION ALL SELECT #09/11/2024#, #12/30/1899 15:30:00#, NULL, True, 5, 306, 764, 1, 1, 1, True, True, ' Telefonopk Fjord Möbler AB', 'Ring om levering', 'Ønsker nyt møde', 30, 'Telefonopkald', 'Fjord Möbler AB', 'Eva Nilsson', 0, False
  UNION ALL SELECT #03/23/2026#, #12/30/1899 13:15:00#, NULL, False, 5, 306, 764, 4, 0, 0, True, False, ' Demonstrat Fjord Möbler AB', 'Afklaring af behov', NULL, 0, 'Demonstration', 'Fjord Möbler AB', 'Eva Nilsson', 0, False
  UNION ALL SELECT #10/07/2024#, #12/30/1899 11:30:00#, NULL, True, 5, 306, 763, 4, 1, 1, True, True, ' Demonstrat Fjord Möbler AB', 'Kvartalsmøde', 'Positiv, sender materiale', 15, 'Demonstration', 'Fjord Möbler AB', 'Karin Karlsson', 0, False
  UNION ALL SELECT #12/08/2026#, #12/30/1899 14:00:00#, NULL, False, 5, 307, 767, 1, 1, 1, True, True, ' Telefonopk Kronborg Maskin ASA', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Kronborg Maskin ASA', 'Silje Haugen', 0, False
  UNION ALL SELECT #04/09/2024#, #12/30/1899 09:15:00#, NULL, True, 5, 307, 766, 5, 0, 2, True, False, ' Brev Kronborg Maskin ASA', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 45, 'Brev', 'Kronborg Maskin ASA', 'Ingrid Johansen', 0, False
  UNION ALL SELECT #07/15/2024#, #12/30/1899 16:30:00#, NULL, True, 6, 308, 769, 4, 1, 0, True, True, ' Demonstrat Andersen & Co', 'Afklaring af behov', 'Ønsker nyt møde', 60, 'Demonstration', 'Andersen & Co', 'Morten Lund', 0, False
  UNION ALL SELECT #03/14/2024#, #12/30/1899 14:15:00#, #12/30/1899 15:15:00#, True, 6, 308, 770, 5, 2, 1, False, False, '15:15 Brev Andersen & Co', 'Kvartalsmøde', 'Ikke interesseret lige nu', 45, 'Brev', 'Andersen & Co', 'Hanne Søndergaard', 0, False
  UNION ALL SELECT #03/24/2024#, #12/30/1899 11:30:00#, #12/30/1899 12:30:00#, True, 6, 308, 770, 1, 2, 2, False, False, '12:30 Telefonopk Andersen & Co', 'Fornyelse af serviceaftale', 'Ringer tilbage i næste uge', 30, 'Telefonopkald', 'Andersen & Co', 'Hanne Søndergaard', 0, False
  UNION ALL SELECT #04/23/2025#, #12/30/1899 08:45:00#, NULL, False, 5, 309, 773, 5, 1, 0, True, True, ' Brev Sørensen Byg I/S', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Sørensen Byg I/S', 'Lise Kjær', 0, False
  UNION ALL SELECT #04/05/2024#, #12/30/1899 12:00:00#, NULL, True, 5, 309, 772, 3, 1, 0, True, True, ' Tilbud føl Sørensen Byg I/S', 'Opfølgning på tilbud', 'Bestilling modtaget', 45, 'Tilbud følges op', 'Sørensen Byg I/S', 'Hanne Rasmussen', 0, False
  UNION ALL SELECT #01/08/2024#, #12/30/1899 11:00:00#, NULL, True, 5, 310, 775, 2, 1, 0, True, True, ' Møde Baltic Trading & Søn', 'Opfølgning på tilbud', 'Positiv, sender materiale', 15, 'Møde', 'Baltic Trading & Søn', 'Anders Pedersen', 0, False
  UNION ALL SELECT #08/10/2024#, #12/30/1899 12:45:00#, #12/30/1899 13:45:00#, True, 5, 310, 776, 5, 2, 0, False, False, '13:45 Brev Baltic Trading & Søn', 'Afklaring af behov', 'Ringer tilbage i næste uge', 15, 'Brev', 'Baltic Trading & Søn', 'Søren Mortensen', 0, False
  UNION ALL SELECT #09/22/2024#, #12/30/1899 08:30:00#, NULL, True, 5, 310, 776, 5, 1, 0, True, True, ' Brev Baltic Trading & Søn', 'Ring om levering', 'Ønsker nyt møde', 30, 'Brev', 'Baltic Trading & Søn', 'Søren Mortensen', 0, False
  UNION ALL SELECT #09/20/2024#, #12/30/1899 16:30:00#, NULL, True, 5, 310, 776, 2, 0, 2, True, False, ' Møde Baltic Trading & Søn', 'Ring om levering', 'Positiv, sender materiale', 30, 'Møde', 'Baltic Trading & Søn', 'Søren Mortensen', 0, False
  UNION ALL SELECT #02/17/2025#, #12/30/1899 11:15:00#, NULL, False, 6, 311, 778, 3, 1, 1, True, True, ' Tilbud føl Skovly Maskin HB', 'Fornyelse af serviceaftale', NULL, 0, 'Tilbud følges op', 'Skovly Maskin HB', 'Lars Johansson', 0, False
  UNION ALL SELECT #10/26/2025#, #12/30/1899 14:00:00#, #12/30/1899 15:00:00#, False, 6, 311, 777, 5, 2, 1, False, False, '15:00 Brev Skovly Maskin HB', 'Fornyelse af serviceaftale', NULL, 0, 'Brev', 'Skovly Maskin HB', 'Anna Öberg', 0, False
  UNION ALL SELECT #05/28/2024#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, True, 6, 311, NULL, 2, 2, 2, False, False, '11:00 Møde Skovly Maskin HB', 'Afklaring af behov', 'Positiv, sender materiale', 15, 'Møde', 'Skovly Maskin HB', NULL, 0, False
  UNION ALL SELECT #04/15/2024#, #12/30/1899 15:45:00#, #12/30/1899 16:45:00#, True, 2, 313, 785, 5, 2, 2, False, False, '16:45 Brev Jens Christensen ApS', 'Kvartalsmøde', 'Positiv, sender materiale', 45, 'Brev', 'Jens Christensen ApS', 'Lise Sørensen', 0, False
  UNION ALL SELECT #08/17/2024#, #12/30/1899 09:45:00#, #12/30/1899 10:45:00#, True, 5, 315, 791, 2, 2, 0, False, False, '10:45 Møde Solvang Shipping ASA', 'Opfølgning på tilbud', 'Positiv, sender materiale', 15, 'Møde', 'Solvang Shipping ASA', 'Knut Johansen', 0, False
  UNION ALL SELECT #12/26/2024#, #12/30/1899 16:00:00#, NULL, True, 5, 315, 792, 5, 1, 2, True, True, ' Brev Solvang Shipping ASA', 'Aftale om demonstration', 'Ønsker nyt møde', 45, 'Brev', 'Solvang Shipping ASA', 'Ingrid Johansen', 0, False
  UNION ALL SELECT #07/12/2024#, #12/30/1899 13:15:00#, NULL, True, 2, 316, 794, 3, 1, 0, True, True, ' Tilbud føl Viking Elektrotechnik KG', 'Opfølgning på tilbud', 'Ønsker nyt møde', 15, 'Tilbud følges op', 'Viking Elektrotechnik KG', 'Thomas Becker', 0, False;
INSERT INTO Tasks (Task_Dato, Task_Start, Task_End, Task_Udført, Task_Bruger, Task_kundenummer, Task_kontaktnummer, task_opfølgningsnummer, Task_Type, task_high, Task_Tidsfastsat, task_telefon, Task_Tekst, Task_fuld_tekst, Task_konklussion, Task_tidsforbrug, Task_aktivitet, Task_firmanavn, Task_kontaktnavn, Attachment_Type, task_foreløbig)
  SELECT #02/17/2024#, #12/30/1899 15:45:00#, NULL, True, 3, 317, 796, 3, 1, 1, True, True, ' Tilbud føl Lynge Handel HB', 'Ring om levering', 'Ønsker nyt møde', 30, 'Tilbud følges op', 'Lynge Handel HB', 'Lars Eriksson', 0, False
  UNION ALL SELECT #08/05/2024#, #12/30/1899 11:15:00#, NULL, True, 3, 317, NULL, 3, 0, 2, True, False, ' Tilbud føl Lynge Handel HB', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 45, 'Tilbud følges op', 'Lynge Handel HB', NULL, 0, False
  UNION ALL SELECT #06/02/2024#, #12/30/1899 08:15:00#, NULL, True, 3, 317, NULL, 3, 1, 2, True, True, ' Tilbud føl Lynge Handel HB', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 15, 'Tilbud følges op', 'Lynge Handel HB', NULL, 0, False
  UNION ALL SELECT #10/20/2024#, #12/30/1899 08:15:00#, NULL, True, 2, 318, 800, 4, 1, 0, True, True, ' Demonstrat Vestkyst Fisk AS', 'Ring om levering', 'Ikke interesseret lige nu', 45, 'Demonstration', 'Vestkyst Fisk AS', 'Bjørn Olsen', 0, False
  UNION ALL SELECT #01/21/2024#, #12/30/1899 08:00:00#, NULL, True, 2, 318, 801, 3, 1, 0, True, True, ' Tilbud føl Vestkyst Fisk AS', 'Opfølgning på tilbud', 'Ringer tilbage i næste uge', 15, 'Tilbud følges op', 'Vestkyst Fisk AS', 'Silje Haugen', 0, False
  UNION ALL SELECT #12/17/2024#, #12/30/1899 15:15:00#, #12/30/1899 16:15:00#, True, 2, 318, 800, 1, 2, 0, False, False, '16:15 Telefonopk Vestkyst Fisk AS', 'Kvartalsmøde', 'Ringer tilbage i næste uge', 60, 'Telefonopkald', 'Vestkyst Fisk AS', 'Bjørn Olsen', 0, False
  UNION ALL SELECT #11/25/2024#, #12/30/1899 14:00:00#, NULL, True, 2, 318, 798, 4, 0, 2, True, False, ' Demonstrat Vestkyst Fisk AS', 'Kvartalsmøde', 'Positiv, sender materiale', 30, 'Demonstration', 'Vestkyst Fisk AS', 'Ola Bakke', 0, False
  UNION ALL SELECT #07/18/2024#, #12/30/1899 14:30:00#, NULL, True, 3, 319, NULL, 5, 0, 1, True, False, ' Brev Morten Lund ApS', 'Ring om levering', 'Ringer tilbage i næste uge', 30, 'Brev', 'Morten Lund ApS', NULL, 0, False
  UNION ALL SELECT #01/07/2024#, #12/30/1899 13:45:00#, NULL, True, 3, 319, NULL, 3, 0, 2, True, False, ' Tilbud føl Morten Lund ApS', 'Præsentation af nyt produkt', 'Bestilling modtaget', 60, 'Tilbud følges op', 'Morten Lund ApS', NULL, 0, False
  UNION ALL SELECT #05/14/2024#, #12/30/1899 10:00:00#, NULL, True, 3, 319, 803, 5, 1, 1, True, True, ' Brev Morten Lund ApS', 'Kvartalsmøde', 'Ønsker nyt møde', 45, 'Brev', 'Morten Lund ApS', 'Søren Holm', 0, False
  UNION ALL SELECT #05/08/2024#, #12/30/1899 11:30:00#, NULL, True, 5, 320, 807, 1, 0, 2, True, False, ' Telefonopk Jensen A/S', 'Ring om levering', 'Ringer tilbage i næste uge', 60, 'Telefonopkald', 'Jensen A/S', 'Camilla Mortensen', 0, False
  UNION ALL SELECT #06/14/2026#, #12/30/1899 10:00:00#, #12/30/1899 11:00:00#, False, 5, 320, 807, 1, 2, 0, False, False, '11:00 Telefonopk Jensen A/S', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Jensen A/S', 'Camilla Mortensen', 0, False
  UNION ALL SELECT #12/22/2024#, #12/30/1899 12:15:00#, #12/30/1899 13:15:00#, True, 5, 320, 807, 2, 2, 1, False, False, '13:15 Møde Jensen A/S', 'Fornyelse af serviceaftale', 'Bestilling modtaget', 45, 'Møde', 'Jensen A/S', 'Camilla Mortensen', 0, False
  UNION ALL SELECT #05/25/2024#, #12/30/1899 08:15:00#, NULL, True, 5, 320, 806, 5, 1, 1, True, True, ' Brev Jensen A/S', 'Kvartalsmøde', 'Ikke interesseret lige nu', 60, 'Brev', 'Jensen A/S', 'Birgitte Holm', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 09:00:00#, #12/30/1899 10:30:00#, False, 2, 26, 58, 2, 2, 1, False, False, '10:30 Møde Hansen Bygg AS', 'Kvartalsmøde', NULL, 0, 'Møde', 'Hansen Bygg AS', 'Silje Haugen', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 11:00:00#, NULL, False, 2, 283, 705, 3, 0, 2, True, False, ' Tilbud føl Bakkely Transport AB', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Bakkely Transport AB', 'Maria Bergström', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 08:30:00#, NULL, False, 2, 269, 669, 1, 1, 0, True, True, ' Telefonopk Egely Konsulenterne I/S', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Egely Konsulenterne I/S', 'Peter Nielsen', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 14:00:00#, NULL, False, 2, 14, 27, 1, 1, 2, True, True, ' Telefonopk Anders Berg & Co', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Anders Berg & Co', 'Hanne Larsen', 0, False
  UNION ALL SELECT DateAdd('d', 1, Date()), #12/30/1899 13:00:00#, #12/30/1899 14:00:00#, False, 2, 14, 27, 4, 2, 1, False, False, '14:00 Demonstrat Anders Berg & Co', 'Aftale om demonstration', NULL, 0, 'Demonstration', 'Anders Berg & Co', 'Hanne Larsen', 0, False
  UNION ALL SELECT DateAdd('d', 2, Date()), #12/30/1899 10:15:00#, NULL, False, 2, 316, 795, 1, 1, 0, True, True, ' Telefonopk Viking Elektrotechnik KG', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Viking Elektrotechnik KG', 'Anke Weber', 0, False
  UNION ALL SELECT DateAdd('d', 5, Date()), #12/30/1899 12:00:00#, NULL, False, 2, 82, 199, 5, 0, 2, True, False, ' Brev Bakkely Elektro ApS', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Bakkely Elektro ApS', 'Mette Christensen', 0, False
  UNION ALL SELECT DateAdd('d', 12, Date()), #12/30/1899 09:30:00#, #12/30/1899 11:00:00#, False, 2, 218, 535, 2, 2, 0, False, False, '11:00 Møde Rasmussen Trading I/S', 'Kvartalsmøde', NULL, 0, 'Møde', 'Rasmussen Trading I/S', 'Peter Hansen', 0, False
  UNION ALL SELECT DateAdd('d', -1, Date()), #12/30/1899 15:00:00#, NULL, True, 2, 68, 156, 1, 1, 0, True, True, ' Telefonopk Atlant Møbler & Co', 'Ring om levering', 'Ikke interesseret lige nu', 60, 'Telefonopkald', 'Atlant Møbler & Co', 'Rasmus Nielsen', 0, False
  UNION ALL SELECT DateAdd('d', -2, Date()), #12/30/1899 10:00:00#, #12/30/1899 11:30:00#, True, 2, 167, 408, 2, 2, 1, False, False, '11:30 Møde Bakkely Maskin HB', 'Afklaring af behov', 'Positiv, sender materiale', 15, 'Møde', 'Bakkely Maskin HB', 'Eva Åkesson', 0, False
  UNION ALL SELECT DateAdd('d', -6, Date()), #12/30/1899 09:00:00#, NULL, True, 2, 13, 26, 3, 0, 1, True, False, ' Tilbud føl Rasmussen Trading A/S', 'Opfølgning på tilbud', 'Ikke interesseret lige nu', 30, 'Tilbud følges op', 'Rasmussen Trading A/S', 'Anne Rasmussen', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 09:00:00#, #12/30/1899 10:30:00#, False, 3, 239, 586, 2, 2, 2, False, False, '10:30 Møde Kronborg VVS ApS', 'Kvartalsmøde', NULL, 0, 'Møde', 'Kronborg VVS ApS', 'Morten Dahl', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 11:00:00#, NULL, False, 3, 74, 174, 3, 0, 0, True, False, ' Tilbud føl Lise Østergaard A/S', 'Opfølgning på tilbud', NULL, 0, 'Tilbud følges op', 'Lise Østergaard A/S', 'Morten Nielsen', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 08:30:00#, NULL, False, 3, 65, 148, 1, 1, 2, True, True, ' Telefonopk Nordlys Rejser & Co', 'Ring om levering', NULL, 0, 'Telefonopkald', 'Nordlys Rejser & Co', 'Louise Dahl', 0, False
  UNION ALL SELECT DateAdd('d', 0, Date()), #12/30/1899 14:00:00#, NULL, False, 3, 260, 643, 1, 1, 2, True, True, ' Telefonopk Baltic Foder ApS', 'Afklaring af behov', NULL, 0, 'Telefonopkald', 'Baltic Foder ApS', 'Peter Holm', 0, False
  UNION ALL SELECT DateAdd('d', 1, Date()), #12/30/1899 13:00:00#, #12/30/1899 14:00:00#, False, 3, 90, 218, 4, 2, 0, False, False, '14:00 Demonstrat Ørn Konsulenterne I/S', 'Aftale om demonstration', NULL, 0, 'Demonstration', 'Ørn Konsulenterne I/S', 'Morten Hansen', 0, False
  UNION ALL SELECT DateAdd('d', 2, Date()), #12/30/1899 10:15:00#, NULL, False, 3, 227, 558, 1, 1, 1, True, True, ' Telefonopk Atlant Handel & Søn', 'Fornyelse af serviceaftale', NULL, 0, 'Telefonopkald', 'Atlant Handel & Søn', 'Rasmus Jørgensen', 0, False
  UNION ALL SELECT DateAdd('d', 5, Date()), #12/30/1899 12:00:00#, NULL, False, 3, 222, 544, 5, 0, 0, True, False, ' Brev Stjerne Data HB', 'Præsentation af nyt produkt', NULL, 0, 'Brev', 'Stjerne Data HB', 'Karin Karlsson', 0, False
  UNION ALL SELECT DateAdd('d', 12, Date()), #12/30/1899 09:30:00#, #12/30/1899 11:00:00#, False, 3, 4, 6, 2, 2, 0, False, False, '11:00 Møde Granly Data & Søn', 'Kvartalsmøde', NULL, 0, 'Møde', 'Granly Data & Søn', 'Mads Lund', 0, False
  UNION ALL SELECT DateAdd('d', -1, Date()), #12/30/1899 15:00:00#, NULL, True, 3, 147, 358, 1, 1, 0, True, True, ' Telefonopk Camilla Kjær ApS', 'Ring om levering', 'Ringer tilbage i næste uge', 30, 'Telefonopkald', 'Camilla Kjær ApS', 'Mette Nielsen', 0, False
  UNION ALL SELECT DateAdd('d', -2, Date()), #12/30/1899 10:00:00#, #12/30/1899 11:30:00#, True, 3, 303, 752, 2, 2, 1, False, False, '11:30 Møde Rasmussen & Co', 'Afklaring af behov', 'Positiv, sender materiale', 15, 'Møde', 'Rasmussen & Co', 'Jens Hansen', 0, False
  UNION ALL SELECT DateAdd('d', -6, Date()), #12/30/1899 09:00:00#, NULL, True, 3, 163, 397, 3, 0, 0, True, False, ' Tilbud føl Bølgen Druck AG', 'Opfølgning på tilbud', 'Ønsker nyt møde', 30, 'Tilbud følges op', 'Bølgen Druck AG', 'Monika Fischer', 0, False;

INSERT INTO Tilbud (t_tilbudsnummer, t_navn, t_peger_til_kunde, t_Peger_til_kontaktperson, t_Status, t_Oprettet_af, t_Følges_op_af, t_oprettelsesdato, t_tilbudsdato, t_afsluttet, t_Sandsynlighed, t_distriktnummer, t_gruppe, t_kunde_klartekst, t_kontaktperson_klartekst, t_status_klartekst)
  SELECT 'LARS0000001', 'Kursuspakke', 3, 5, 5, 5, 5, #06/21/2023#, #06/23/2023#, #07/31/2023#, 10, 5, 0, 'Andersen Logistik I/S', 'Rasmus Kjær', 'Tabt'
  UNION ALL SELECT 'ANKE0000001', 'CRM til salgsafdelingen', 4, 6, 2, 6, 6, #02/20/2023#, #02/22/2023#, NULL, 25, 5, 0, 'Granly Data & Søn', 'Mads Lund', 'Sendt'
  UNION ALL SELECT 'LARS0000002', 'Kursuspakke', 11, 20, 2, 5, 5, #08/09/2024#, #08/11/2024#, NULL, 90, 2, 0, 'Hanne Rasmussen ApS', 'Lise Christensen', 'Sendt'
  UNION ALL SELECT 'LARS0000003', 'Serviceaftale', 15, 29, 1, 5, 5, #06/07/2024#, #06/09/2024#, NULL, 75, 5, 0, 'Müller Software GmbH & Co. KG', 'Jürgen Vogel', 'Åben'
  UNION ALL SELECT 'LARS0000004', 'Kursuspakke', 18, 38, 3, 5, 5, #03/22/2023#, #03/24/2023#, NULL, 75, 6, 0, 'Müller Elektrotechnik GmbH', 'Anke Schröder', 'Forhandling'
  UNION ALL SELECT 'DEMO0000001', 'CRM til salgsafdelingen', 21, 46, 1, 2, 2, #01/13/2024#, #01/15/2024#, NULL, 25, 3, 0, 'Østergaard Transport ApS', 'Louise Nielsen', 'Åben'
  UNION ALL SELECT 'HANS0000001', 'CRM til salgsafdelingen', 26, 57, 4, 3, 3, #01/11/2024#, #01/13/2024#, #02/20/2024#, 25, 2, 0, 'Hansen Bygg AS', 'Ingrid Olsen', 'Vundet'
  UNION ALL SELECT 'LARS0000005', 'Serviceaftale', 29, 64, 2, 5, 5, #03/28/2024#, #03/30/2024#, NULL, 50, 3, 0, 'Rasmus Østergaard A/S', 'Morten Mortensen', 'Sendt'
  UNION ALL SELECT 'HANS0000002', 'CRM til salgsafdelingen', 37, 87, 3, 3, 3, #05/04/2023#, #05/06/2023#, NULL, 50, 6, 0, 'Falk Byg I/S', 'Mette Østergaard', 'Forhandling'
  UNION ALL SELECT 'DEMO0000002', 'Serviceaftale', 40, 94, 5, 2, 2, #01/21/2024#, #01/23/2024#, #03/02/2024#, 10, 4, 0, 'Andersson HB', 'Magnus Andersson', 'Tabt'
  UNION ALL SELECT 'ANKE0000002', 'Kursuspakke', 43, 100, 4, 6, 6, #06/23/2024#, #06/25/2024#, #08/02/2024#, 75, 1, 0, 'Johansen Data AS', 'Kari Johansen', 'Vundet'
  UNION ALL SELECT 'HANS0000003', 'Kursuspakke', 45, 106, 3, 3, 3, #04/26/2023#, #04/28/2023#, NULL, 25, 2, 0, 'Fischer KG', 'Katrin Schröder', 'Forhandling'
  UNION ALL SELECT 'ANKE0000003', 'Udvidelse af licenser', 47, 110, 3, 6, 6, #01/04/2023#, #01/06/2023#, NULL, 75, 4, 0, 'Thomas Schröder KG', 'Uwe Müller', 'Forhandling'
  UNION ALL SELECT 'LARS0000006', 'CRM til salgsafdelingen', 48, 111, 5, 5, 5, #01/22/2023#, #01/24/2023#, #03/03/2023#, 50, 1, 0, 'Polar Maskiner & Co', 'Søren Andersen', 'Tabt'
  UNION ALL SELECT 'ANKE0000004', 'Serviceaftale', 51, 121, 3, 6, 6, #07/27/2024#, #07/29/2024#, NULL, 10, 5, 0, 'Rasmus Andersen & Co', 'Mads Berg', 'Forhandling'
  UNION ALL SELECT 'ANKE0000005', 'Serviceaftale', 52, 125, 4, 6, 6, #09/27/2024#, #09/29/2024#, #11/06/2024#, 10, 6, 0, 'Erik Johansson HB', 'Erik Bergström', 'Vundet'
  UNION ALL SELECT 'DEMO0000003', 'Serviceaftale', 53, 126, 4, 2, 2, #09/12/2024#, #09/14/2024#, #10/22/2024#, 90, 1, 0, 'Berg I/S', 'Lise Nielsen', 'Vundet'
  UNION ALL SELECT 'HANS0000004', 'Integration til økonomisystem', 55, 132, 2, 3, 3, #06/04/2024#, #06/06/2024#, NULL, 10, 1, 0, 'Egely Handel HB', 'Eva Svensson', 'Sendt'
  UNION ALL SELECT 'DEMO0000004', 'Serviceaftale', 57, 135, 1, 2, 2, #10/17/2024#, #10/19/2024#, NULL, 50, 2, 0, 'Niels Hansen I/S', 'Camilla Jensen', 'Åben'
  UNION ALL SELECT 'HANS0000005', 'Serviceaftale', 66, 150, 5, 3, 3, #12/21/2024#, #12/23/2024#, #01/30/2025#, 90, 2, 0, 'Jensen Logistik I/S', 'Anders Dahl', 'Tabt'
  UNION ALL SELECT 'LARS0000007', 'Serviceaftale', 83, 201, 2, 5, 5, #08/06/2024#, #08/08/2024#, NULL, 75, 1, 0, 'Thomas Krüger GmbH', 'Stefan Vogel', 'Sendt'
  UNION ALL SELECT 'DEMO0000005', 'Kursuspakke', 90, 218, 2, 2, 2, #12/20/2023#, #12/22/2023#, NULL, 10, 6, 0, 'Ørn Konsulenterne I/S', 'Morten Hansen', 'Sendt'
  UNION ALL SELECT 'LARS0000008', 'CRM til salgsafdelingen', 92, 225, 4, 5, 5, #09/15/2023#, #09/17/2023#, #10/25/2023#, 10, 4, 0, 'Nielsen Handel A/S', 'Rasmus Østergaard', 'Vundet'
  UNION ALL SELECT 'LARS0000009', 'Serviceaftale', 96, 236, 2, 5, 5, #05/08/2024#, #05/10/2024#, NULL, 75, 3, 0, 'Bakkely Transport I/S', 'Søren Dahl', 'Sendt'
  UNION ALL SELECT 'HANS0000006', 'Udvidelse af licenser', 99, 242, 2, 3, 3, #06/17/2024#, #06/19/2024#, NULL, 25, 5, 0, 'Ørn Maskin AS', 'Ingrid Haugen', 'Sendt'
  UNION ALL SELECT 'DEMO0000006', 'Udvidelse af licenser', 102, 249, 2, 2, 2, #03/10/2023#, #03/12/2023#, NULL, 10, 5, 0, 'Polar Trading ApS', 'Lise Holm', 'Sendt'
  UNION ALL SELECT 'DEMO0000007', 'Kursuspakke', 103, 250, 3, 2, 2, #05/08/2023#, #05/10/2023#, NULL, 25, 6, 0, 'Louise Hansen I/S', 'Morten Berg', 'Forhandling'
  UNION ALL SELECT 'LARS0000010', 'CRM til salgsafdelingen', 105, 257, 1, 5, 5, #11/19/2024#, #11/21/2024#, NULL, 50, 2, 0, 'Ravn Konsulenterne ApS', 'Camilla Hansen', 'Åben'
  UNION ALL SELECT 'HANS0000007', 'CRM til salgsafdelingen', 111, 275, 1, 3, 3, #10/15/2023#, #10/17/2023#, NULL, 10, 5, 0, 'Bakkely Data & Söner AB', 'Lars Svensson', 'Åben'
  UNION ALL SELECT 'DEMO0000008', 'Integration til økonomisystem', 114, 283, 5, 2, 2, #12/16/2023#, #12/18/2023#, #01/25/2024#, 50, 1, 0, 'Nordic Fisk ASA', 'Silje Larsen', 'Tabt'
  UNION ALL SELECT 'LARS0000011', 'Udvidelse af licenser', 117, 286, 3, 5, 5, #07/09/2023#, #07/11/2023#, NULL, 10, 6, 0, 'Klitgaard Maskiner ApS', 'Rasmus Nielsen', 'Forhandling'
  UNION ALL SELECT 'LARS0000012', 'Serviceaftale', 119, 289, 4, 5, 5, #01/25/2023#, #01/27/2023#, #03/06/2023#, 25, 4, 0, 'Solvang Rejser I/S', 'Søren Lund', 'Vundet'
  UNION ALL SELECT 'HANS0000008', 'Serviceaftale', 124, 303, 5, 3, 3, #08/28/2024#, #08/30/2024#, #10/07/2024#, 50, 1, 0, 'Mette Hansen I/S', 'Jens Nielsen', 'Tabt'
  UNION ALL SELECT 'DEMO0000009', 'Kursuspakke', 125, 305, 3, 2, 2, #01/18/2024#, #01/20/2024#, NULL, 10, 5, 0, 'Peter Larsen ApS', 'Mads Andersen', 'Forhandling'
  UNION ALL SELECT 'LARS0000013', 'Serviceaftale', 128, 315, 3, 5, 5, #12/22/2024#, #12/24/2024#, NULL, 50, 1, 0, 'Vestkyst VVS & Søn', 'Birgitte Østergaard', 'Forhandling'
  UNION ALL SELECT 'ANKE0000006', 'Serviceaftale', 130, 317, 1, 6, 6, #01/16/2023#, #01/18/2023#, NULL, 10, 1, 0, 'Egely Handel GmbH & Co. KG', 'Anke Krüger', 'Åben'
  UNION ALL SELECT 'DEMO0000010', 'Kursuspakke', 150, 365, 4, 2, 2, #05/13/2024#, #05/15/2024#, #06/22/2024#, 75, 3, 0, 'Mølle Møbler I/S', 'Mads Dahl', 'Vundet'
  UNION ALL SELECT 'LARS0000014', 'Udvidelse af licenser', 153, 373, 2, 5, 5, #09/24/2024#, #09/26/2024#, NULL, 50, 3, 0, 'Berg Data I/S', 'Mette Holm', 'Sendt'
  UNION ALL SELECT 'LARS0000015', 'Serviceaftale', 154, 378, 1, 5, 5, #10/09/2024#, #10/11/2024#, NULL, 90, 3, 0, 'Nilsson & Söner AB', 'Lars Åkesson', 'Åben'
  UNION ALL SELECT 'HANS0000009', 'Serviceaftale', 156, 381, 4, 3, 3, #01/17/2024#, #01/19/2024#, #02/26/2024#, 10, 3, 0, 'Solberg AS', 'Silje Larsen', 'Vundet';
INSERT INTO Tilbud (t_tilbudsnummer, t_navn, t_peger_til_kunde, t_Peger_til_kontaktperson, t_Status, t_Oprettet_af, t_Følges_op_af, t_oprettelsesdato, t_tilbudsdato, t_afsluttet, t_Sandsynlighed, t_distriktnummer, t_gruppe, t_kunde_klartekst, t_kontaktperson_klartekst, t_status_klartekst)
  SELECT 'ANKE0000007', 'Kursuspakke', 162, 395, 2, 6, 6, #02/16/2024#, #02/18/2024#, NULL, 10, 4, 0, 'Fjord Elektro & Søn', 'Karen Mortensen', 'Sendt'
  UNION ALL SELECT 'ANKE0000008', 'CRM til salgsafdelingen', 163, 397, 4, 6, 6, #04/19/2023#, #04/21/2023#, #05/29/2023#, 10, 5, 0, 'Bølgen Druck AG', 'Monika Fischer', 'Vundet'
  UNION ALL SELECT 'DEMO0000011', 'Kursuspakke', 164, 400, 1, 2, 2, #07/07/2023#, #07/09/2023#, NULL, 90, 3, 0, 'Holm A/S', 'Mette Christensen', 'Åben'
  UNION ALL SELECT 'HANS0000010', 'Kursuspakke', 170, 415, 5, 3, 3, #11/28/2023#, #11/30/2023#, #01/07/2024#, 75, 6, 0, 'Solvang Maschinenbau GmbH', 'Thomas Krüger', 'Tabt'
  UNION ALL SELECT 'HANS0000011', 'Integration til økonomisystem', 172, 421, 1, 3, 3, #03/14/2024#, #03/16/2024#, NULL, 75, 3, 0, 'Jensen & Co', 'Anne Andersen', 'Åben'
  UNION ALL SELECT 'DEMO0000012', 'Serviceaftale', 176, 431, 5, 2, 2, #03/22/2023#, #03/24/2023#, #05/01/2023#, 90, 1, 0, 'Svensson Konsult & Söner AB', 'Karin Nilsson', 'Tabt'
  UNION ALL SELECT 'LARS0000016', 'Udvidelse af licenser', 179, 439, 5, 5, 5, #06/11/2023#, #06/13/2023#, #07/21/2023#, 10, 2, 0, 'Svensson HB', 'Johan Svensson', 'Tabt'
  UNION ALL SELECT 'HANS0000012', 'Integration til økonomisystem', 187, 461, 2, 3, 3, #12/01/2023#, #12/03/2023#, NULL, 75, 3, 0, 'Bakke ASA', 'Bjørn Larsen', 'Sendt'
  UNION ALL SELECT 'HANS0000013', 'Kursuspakke', 191, 469, 4, 3, 3, #12/15/2024#, #12/17/2024#, #01/24/2025#, 90, 2, 0, 'Granly Transport AB', 'Maria Johansson', 'Vundet'
  UNION ALL SELECT 'ANKE0000009', 'CRM til salgsafdelingen', 192, 472, 1, 6, 6, #07/22/2024#, #07/24/2024#, NULL, 10, 2, 0, 'Viking Stahlbau GmbH & Co. KG', 'Katrin Fischer', 'Åben'
  UNION ALL SELECT 'LARS0000017', 'CRM til salgsafdelingen', 194, 479, 1, 5, 5, #06/11/2023#, #06/13/2023#, NULL, 25, 1, 0, 'Vestkyst Trä HB', 'Karin Lindqvist', 'Åben'
  UNION ALL SELECT 'HANS0000014', 'Udvidelse af licenser', 195, 484, 4, 3, 3, #03/04/2024#, #03/06/2024#, #04/13/2024#, 90, 4, 0, 'Knut Olsen AS', 'Ola Larsen', 'Vundet'
  UNION ALL SELECT 'ANKE0000010', 'CRM til salgsafdelingen', 197, 489, 5, 6, 6, #03/06/2024#, #03/08/2024#, #04/15/2024#, 25, 3, 0, 'Andersson Trä HB', 'Eva Nilsson', 'Tabt'
  UNION ALL SELECT 'ANKE0000011', 'Kursuspakke', 199, 492, 5, 6, 6, #09/22/2023#, #09/24/2023#, #11/01/2023#, 25, 3, 0, 'Søndergaard A/S', 'Mette Dahl', 'Tabt'
  UNION ALL SELECT 'ANKE0000012', 'CRM til salgsafdelingen', 202, 498, 1, 6, 6, #11/09/2024#, #11/11/2024#, NULL, 50, 3, 0, 'Sørensen Logistik & Søn', 'Camilla Søndergaard', 'Åben'
  UNION ALL SELECT 'HANS0000015', 'CRM til salgsafdelingen', 203, 499, 4, 3, 3, #09/19/2023#, #09/21/2023#, #10/29/2023#, 90, 3, 0, 'Anders Jørgensen I/S', 'Birgitte Sørensen', 'Vundet'
  UNION ALL SELECT 'ANKE0000013', 'CRM til salgsafdelingen', 204, 502, 4, 6, 6, #05/18/2024#, #05/20/2024#, #06/27/2024#, 90, 1, 0, 'Egely Elektro & Søn', 'Hanne Jørgensen', 'Vundet'
  UNION ALL SELECT 'ANKE0000014', 'CRM til salgsafdelingen', 207, 508, 4, 6, 6, #08/26/2024#, #08/28/2024#, #10/05/2024#, 75, 6, 0, 'Nordlys Maskiner A/S', 'Mette Søndergaard', 'Vundet'
  UNION ALL SELECT 'DEMO0000013', 'CRM til salgsafdelingen', 212, 520, 2, 2, 2, #11/22/2023#, #11/24/2023#, NULL, 25, 2, 0, 'Berg ApS', 'Mette Dahl', 'Sendt'
  UNION ALL SELECT 'HANS0000016', 'CRM til salgsafdelingen', 215, 530, 5, 3, 3, #02/18/2023#, #02/20/2023#, #03/30/2023#, 10, 6, 0, 'Per Nilsson HB', 'Erik Karlsson', 'Tabt'
  UNION ALL SELECT 'HANS0000017', 'Kursuspakke', 217, 532, 2, 3, 3, #03/15/2023#, #03/17/2023#, NULL, 25, 5, 0, 'Sørensen A/S', 'Mette Mortensen', 'Sendt'
  UNION ALL SELECT 'HANS0000018', 'Udvidelse af licenser', 221, 542, 2, 3, 3, #02/07/2024#, #02/09/2024#, NULL, 90, 2, 0, 'Jensen Møbler I/S', 'Anne Sørensen', 'Sendt'
  UNION ALL SELECT 'HANS0000019', 'CRM til salgsafdelingen', 223, 546, 4, 3, 3, #03/28/2023#, #03/30/2023#, #05/07/2023#, 50, 2, 0, 'Mette Berg I/S', 'Søren Berg', 'Vundet'
  UNION ALL SELECT 'DEMO0000014', 'CRM til salgsafdelingen', 231, 571, 5, 2, 2, #10/27/2024#, #10/29/2024#, #12/06/2024#, 10, 4, 0, 'Granly VVS & Søn', 'Hanne Lund', 'Tabt'
  UNION ALL SELECT 'ANKE0000015', 'Serviceaftale', 234, 576, 5, 6, 6, #04/03/2023#, #04/05/2023#, #05/13/2023#, 75, 1, 0, 'Bølgen Shipping ASA', 'Ola Olsen', 'Tabt'
  UNION ALL SELECT 'DEMO0000015', 'Udvidelse af licenser', 235, 577, 3, 2, 2, #12/14/2023#, #12/16/2023#, NULL, 90, 6, 0, 'Vestkyst Tryk & Søn', 'Peter Jørgensen', 'Forhandling'
  UNION ALL SELECT 'DEMO0000016', 'Serviceaftale', 239, 587, 3, 2, 2, #02/17/2023#, #02/19/2023#, NULL, 50, 6, 0, 'Kronborg VVS ApS', 'Hanne Larsen', 'Forhandling'
  UNION ALL SELECT 'DEMO0000017', 'CRM til salgsafdelingen', 244, 599, 5, 2, 2, #08/18/2023#, #08/20/2023#, #09/27/2023#, 75, 2, 0, 'Jørgensen A/S', 'Hanne Rasmussen', 'Tabt'
  UNION ALL SELECT 'HANS0000020', 'Kursuspakke', 246, 607, 4, 3, 3, #06/10/2024#, #06/12/2024#, #07/20/2024#, 50, 5, 0, 'Nielsen Trading ApS', 'Karen Kjær', 'Vundet'
  UNION ALL SELECT 'HANS0000021', 'Kursuspakke', 247, 609, 1, 3, 3, #03/17/2024#, #03/19/2024#, NULL, 10, 5, 0, 'Rasmussen I/S', 'Mads Kjær', 'Åben'
  UNION ALL SELECT 'LARS0000018', 'CRM til salgsafdelingen', 259, 641, 3, 5, 5, #06/09/2023#, #06/11/2023#, NULL, 25, 5, 0, 'Dahl Foder & Søn', 'Søren Lund', 'Forhandling'
  UNION ALL SELECT 'DEMO0000018', 'CRM til salgsafdelingen', 261, 645, 5, 2, 2, #05/28/2024#, #05/30/2024#, #07/07/2024#, 50, 4, 0, 'Granly Rejser ApS', 'Rasmus Berg', 'Tabt'
  UNION ALL SELECT 'LARS0000019', 'Serviceaftale', 264, 656, 5, 5, 5, #11/10/2023#, #11/12/2023#, #12/20/2023#, 90, 3, 0, 'Krüger Stahlbau KG', 'Jürgen Vogel', 'Tabt'
  UNION ALL SELECT 'LARS0000020', 'Kursuspakke', 267, 662, 4, 5, 5, #03/22/2024#, #03/24/2024#, #05/01/2024#, 50, 1, 0, 'Atlant Data I/S', 'Anne Lund', 'Vundet'
  UNION ALL SELECT 'HANS0000022', 'Kursuspakke', 269, 668, 3, 3, 3, #09/13/2024#, #09/15/2024#, NULL, 75, 6, 0, 'Egely Konsulenterne I/S', 'Mads Sørensen', 'Forhandling'
  UNION ALL SELECT 'DEMO0000019', 'Udvidelse af licenser', 271, 674, 2, 2, 2, #08/19/2023#, #08/21/2023#, NULL, 10, 2, 0, 'Anne Sørensen I/S', 'Birgitte Andersen', 'Sendt'
  UNION ALL SELECT 'LARS0000021', 'CRM til salgsafdelingen', 276, 688, 4, 5, 5, #03/26/2024#, #03/28/2024#, #05/05/2024#, 50, 4, 0, 'Elmegaard Tryk A/S', 'Peter Andersen', 'Vundet'
  UNION ALL SELECT 'HANS0000023', 'CRM til salgsafdelingen', 278, 694, 1, 3, 3, #12/27/2024#, #12/29/2024#, NULL, 90, 1, 0, 'Kronborg Möbler HB', 'Magnus Åkesson', 'Åben'
  UNION ALL SELECT 'HANS0000024', 'Kursuspakke', 280, 698, 2, 3, 3, #11/27/2023#, #11/29/2023#, NULL, 50, 6, 0, 'Søndergaard Rejser & Søn', 'Niels Hansen', 'Sendt'
  UNION ALL SELECT 'LARS0000022', 'Udvidelse af licenser', 287, 712, 3, 5, 5, #05/21/2024#, #05/23/2024#, NULL, 75, 2, 0, 'Johansson Maskin HB', 'Ingrid Svensson', 'Forhandling';
INSERT INTO Tilbud (t_tilbudsnummer, t_navn, t_peger_til_kunde, t_Peger_til_kontaktperson, t_Status, t_Oprettet_af, t_Følges_op_af, t_oprettelsesdato, t_tilbudsdato, t_afsluttet, t_Sandsynlighed, t_distriktnummer, t_gruppe, t_kunde_klartekst, t_kontaktperson_klartekst, t_status_klartekst)
  SELECT 'HANS0000025', 'CRM til salgsafdelingen', 294, 732, 2, 3, 3, #03/17/2024#, #03/19/2024#, NULL, 90, 4, 0, 'Jens Sørensen ApS', 'Louise Pedersen', 'Sendt'
  UNION ALL SELECT 'LARS0000023', 'Integration til økonomisystem', 296, 737, 5, 5, 5, #09/25/2023#, #09/27/2023#, #11/04/2023#, 25, 5, 0, 'Østergaard ApS', 'Camilla Søndergaard', 'Tabt'
  UNION ALL SELECT 'ANKE0000016', 'Kursuspakke', 298, 739, 1, 6, 6, #09/14/2023#, #09/16/2023#, NULL, 75, 1, 0, 'Kronborg Maskiner A/S', 'Hanne Jensen', 'Åben'
  UNION ALL SELECT 'LARS0000024', 'Kursuspakke', 302, 751, 1, 5, 5, #08/17/2023#, #08/19/2023#, NULL, 50, 5, 0, 'Skovly Fisk ASA', 'Ola Hansen', 'Åben'
  UNION ALL SELECT 'LARS0000025', 'Integration til økonomisystem', 304, 757, 5, 5, 5, #06/07/2024#, #06/09/2024#, #07/17/2024#, 25, 5, 0, 'Jørgensen Elektro & Co', 'Niels Nielsen', 'Tabt'
  UNION ALL SELECT 'LARS0000026', 'Udvidelse af licenser', 307, 766, 2, 5, 5, #11/25/2023#, #11/27/2023#, NULL, 25, 3, 0, 'Kronborg Maskin ASA', 'Ingrid Johansen', 'Sendt'
  UNION ALL SELECT 'LARS0000027', 'Udvidelse af licenser', 309, 772, 3, 5, 5, #07/28/2023#, #07/30/2023#, NULL, 50, 6, 0, 'Sørensen Byg I/S', 'Hanne Rasmussen', 'Forhandling'
  UNION ALL SELECT 'DEMO0000020', 'Udvidelse af licenser', 313, 784, 4, 2, 2, #07/17/2023#, #07/19/2023#, #08/26/2023#, 10, 1, 0, 'Jens Christensen ApS', 'Birgitte Østergaard', 'Vundet'
  UNION ALL SELECT 'DEMO0000021', 'Serviceaftale', 314, 790, 3, 2, 2, #11/03/2023#, #11/05/2023#, NULL, 75, 6, 0, 'Louise Lund ApS', 'Birgitte Berg', 'Forhandling';

INSERT INTO projekter (Projekt_firmanummer, Projekt_kortnavn, Projekt_kontaktperson, Projekt_bruger, Projekt_produktnummer, projekt_statuskode, Projekt_igangsættelse, projekt_beslutning, Projekt_beløbsramme, Projekt_sandsynlighed, projekt_ressource)
  SELECT 7, 'Kursus 2024', 10, 2, 4, 3, #01/23/2024#, #03/24/2024#, 18000, 60, 0
  UNION ALL SELECT 8, 'Kursus 2024', 11, 2, 4, 2, #04/14/2024#, #06/13/2024#, 18000, 40, 0
  UNION ALL SELECT 56, 'Kursus 2024', 134, 6, 4, 3, #06/11/2024#, #08/10/2024#, 22500, 60, 0
  UNION ALL SELECT 68, 'CRM Pro 2024', 156, 5, 2, 4, #06/13/2024#, #08/12/2024#, 88500, 60, 0
  UNION ALL SELECT 75, 'Kursus 2024', 179, 2, 4, 2, #04/15/2024#, #06/14/2024#, 9000, 40, 0
  UNION ALL SELECT 83, 'Service 2024', 202, 5, 3, 2, #06/10/2024#, #08/09/2024#, 3800, 60, 0
  UNION ALL SELECT 93, 'CRM Basis 2024', 227, 3, 1, 2, #10/08/2024#, #12/07/2024#, 37500, 40, 0
  UNION ALL SELECT 113, 'Integration 2024', 280, 2, 5, 1, #11/27/2024#, #01/26/2025#, 36000, 40, 0
  UNION ALL SELECT 121, 'Service 2024', 296, 6, 3, 4, #05/14/2024#, #07/13/2024#, 2850, 80, 0
  UNION ALL SELECT 122, 'Integration 2024', 298, 3, 5, 3, #08/14/2024#, #10/13/2024#, 90000, 80, 0
  UNION ALL SELECT 126, 'CRM Pro 2024', 311, 3, 2, 3, #01/02/2024#, #03/03/2024#, 59000, 20, 0
  UNION ALL SELECT 127, 'CRM Pro 2024', 314, 6, 2, 3, #01/21/2024#, #03/22/2024#, 88500, 20, 0
  UNION ALL SELECT 132, 'CRM Basis 2024', 321, 2, 1, 2, #10/10/2024#, #12/09/2024#, 50000, 80, 0
  UNION ALL SELECT 145, 'CRM Pro 2024', 356, 2, 2, 2, #02/24/2024#, #04/25/2024#, 59000, 20, 0
  UNION ALL SELECT 179, 'CRM Pro 2024', 440, 5, 2, 3, #12/03/2024#, #02/01/2025#, 88500, 80, 0
  UNION ALL SELECT 180, 'CRM Pro 2024', 443, 5, 2, 2, #12/13/2024#, #02/11/2025#, 59000, 20, 0
  UNION ALL SELECT 186, 'Kursus 2024', 454, 2, 4, 1, #05/28/2024#, #07/27/2024#, 13500, 40, 0
  UNION ALL SELECT 188, 'CRM Basis 2024', 462, 5, 1, 2, #10/17/2024#, #12/16/2024#, 50000, 40, 0
  UNION ALL SELECT 203, 'CRM Pro 2024', 499, 3, 2, 4, #11/04/2024#, #01/03/2025#, 59000, 60, 0
  UNION ALL SELECT 206, 'Kursus 2024', 506, 6, 4, 3, #01/27/2024#, #03/28/2024#, 18000, 40, 0
  UNION ALL SELECT 208, 'Integration 2024', 512, 6, 5, 3, #06/02/2024#, #08/01/2024#, 90000, 60, 0
  UNION ALL SELECT 209, 'CRM Pro 2024', 517, 6, 2, 1, #10/24/2024#, #12/23/2024#, 59000, 60, 0
  UNION ALL SELECT 219, 'Integration 2024', 537, 3, 5, 4, #07/26/2024#, #09/24/2024#, 72000, 80, 0
  UNION ALL SELECT 231, 'Kursus 2024', 571, 2, 4, 2, #10/23/2024#, #12/22/2024#, 22500, 60, 0
  UNION ALL SELECT 236, 'Integration 2024', 581, 3, 5, 1, #04/23/2024#, #06/22/2024#, 18000, 40, 0
  UNION ALL SELECT 242, 'CRM Pro 2024', 596, 6, 2, 2, #11/18/2024#, #01/17/2025#, 118000, 40, 0
  UNION ALL SELECT 266, 'Integration 2024', 661, 6, 5, 1, #01/07/2024#, #03/08/2024#, 72000, 60, 0
  UNION ALL SELECT 271, 'Kursus 2024', 674, 2, 4, 4, #03/01/2024#, #04/30/2024#, 4500, 40, 0
  UNION ALL SELECT 289, 'CRM Basis 2024', 716, 5, 1, 3, #11/28/2024#, #01/27/2025#, 62500, 20, 0
  UNION ALL SELECT 307, 'Service 2024', 765, 5, 3, 3, #03/27/2024#, #05/26/2024#, 1900, 60, 0
  UNION ALL SELECT 319, 'Service 2024', 802, 3, 3, 1, #07/26/2024#, #09/24/2024#, 1900, 80, 0
  UNION ALL SELECT 320, 'Integration 2024', 807, 5, 5, 4, #04/06/2024#, #06/05/2024#, 54000, 60, 0;
INSERT INTO projekter (Projekt_firmanummer, Projekt_kortnavn, Projekt_kontaktperson, Projekt_bruger, Projekt_produktnummer, projekt_statuskode, Projekt_igangsættelse, projekt_beslutning, Projekt_beløbsramme, Projekt_sandsynlighed, projekt_ressource, projekt_videregivet, projekt_beskrivelse)
  SELECT 1, 'CRM Basis Kronborg', 0, 2, 1, 1, #11/15/2026#, #01/16/2027#, 12500, 90, 34, 6, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 14, 'CRM Pro Anders', 27, 3, 2, 2, #11/19/2026#, #02/02/2027#, 59000, 75, 23, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 27, 'Service Viking', 59, 4, 3, 3, #12/13/2026#, #03/06/2027#, 3800, 10, 37, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 40, 'Kursus Andersson', 93, 5, 4, 4, #11/10/2026#, #01/19/2027#, 18000, 10, 23, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 53, 'Integration Berg', 0, 6, 5, 1, #11/26/2026#, #01/03/2027#, 54000, 10, 24, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 66, 'CRM Basis Jensen', 150, 2, 1, 2, #12/16/2026#, #02/23/2027#, 37500, 25, 23, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 79, 'CRM Pro Ravn', 187, 3, 2, 3, #12/14/2026#, #02/27/2027#, 236000, 75, 38, 84, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 92, 'Service Nielsen', 225, 4, 3, 4, #11/05/2026#, #12/20/2026#, 950, 50, 10, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 105, 'Kursus Ravn', 0, 5, 4, 1, #11/27/2026#, #01/18/2027#, 27000, 25, 5, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 118, 'Integration Jørgensen', 287, 6, 5, 2, #11/16/2026#, #01/16/2027#, 126000, 90, 16, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 131, 'CRM Basis Peter', 318, 2, 1, 3, #11/09/2026#, #01/26/2027#, 37500, 10, 1, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 144, 'CRM Pro Lynge', 351, 3, 2, 4, #11/10/2026#, #01/25/2027#, 88500, 25, 5, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 157, 'Service Ravn', 0, 4, 3, 1, #11/13/2026#, #02/01/2027#, 3800, 25, 24, 162, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 170, 'Kursus Solvang', 415, 5, 4, 2, #11/07/2026#, #02/01/2027#, 36000, 10, 1, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 183, 'Integration Atlant', 449, 6, 5, 3, #12/14/2026#, #01/22/2027#, 72000, 10, 37, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 196, 'CRM Basis Nilsson', 485, 2, 1, 4, #11/18/2026#, #01/21/2027#, 100000, 75, 39, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 209, 'CRM Pro Fjord', 0, 3, 2, 1, #12/14/2026#, #01/17/2027#, 88500, 10, 13, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 222, 'Service Stjerne', 543, 4, 3, 2, #12/21/2026#, #02/19/2027#, 6650, 75, 15, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 235, 'Kursus Vestkyst', 578, 5, 4, 3, #11/26/2026#, #02/09/2027#, 31500, 10, 7, 240, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 248, 'Integration Mette', 611, 6, 5, 4, #11/18/2026#, #02/06/2027#, 108000, 75, 2, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 261, 'CRM Basis Granly', 0, 2, 1, 1, #12/16/2026#, #03/13/2027#, 25000, 25, 7, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 274, 'CRM Pro Bakkely', 682, 3, 2, 2, #11/27/2026#, #02/12/2027#, 206500, 75, 35, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 287, 'Service Johansson', 713, 4, 3, 3, #12/17/2026#, #01/31/2027#, 2850, 50, 35, 0, 'Første møde holdt; næste skridt er en demonstration.'
  UNION ALL SELECT 300, 'Kursus Bølgen', 746, 5, 4, 4, #12/18/2026#, #01/30/2027#, 9000, 75, 26, 0, 'Første møde holdt; næste skridt er en demonstration.';

INSERT INTO Customer_Offer_link (Offer_no, Customer_no, Linktype)
  SELECT 4, 109, 1
  UNION ALL SELECT 10, 200, 1
  UNION ALL SELECT 12, 257, 1
  UNION ALL SELECT 17, 175, 1
  UNION ALL SELECT 19, 213, 1
  UNION ALL SELECT 21, 319, 1
  UNION ALL SELECT 24, 167, 1
  UNION ALL SELECT 33, 123, 1
  UNION ALL SELECT 38, 22, 1
  UNION ALL SELECT 39, 251, 1
  UNION ALL SELECT 47, 196, 1
  UNION ALL SELECT 60, 162, 1
  UNION ALL SELECT 64, 184, 1
  UNION ALL SELECT 65, 146, 1
  UNION ALL SELECT 66, 63, 1
  UNION ALL SELECT 68, 91, 1
  UNION ALL SELECT 70, 115, 1
  UNION ALL SELECT 72, 226, 1
  UNION ALL SELECT 79, 10, 1
  UNION ALL SELECT 80, 150, 1
  UNION ALL SELECT 82, 215, 1;

INSERT INTO Sagskartotek (SAGSNUMMER, EJDNR, KONTAKTPERSON, OPRETTELSESDATO, MEDOPRET, MEDANSVAR, SAGSTYPE, STARTDATO, SLUTDATO, DEADL1, TEXTDEADL1)
  SELECT 'LARS0000001', 3, 5, #02/03/2024#, 5, 5, 1, #02/03/2024#, NULL, #02/17/2024#, 'Første leverance'
  UNION ALL SELECT 'DEMO0000001', 42, 97, #08/26/2024#, 2, 2, 2, #08/26/2024#, #09/25/2024#, #09/09/2024#, 'Første leverance'
  UNION ALL SELECT 'HANS0000001', 55, 131, #04/24/2024#, 3, 3, 2, #04/24/2024#, NULL, #05/08/2024#, 'Første leverance'
  UNION ALL SELECT 'LARS0000002', 78, 186, #08/16/2024#, 5, 5, 2, #08/16/2024#, NULL, #08/30/2024#, 'Første leverance'
  UNION ALL SELECT 'DEMO0000002', 79, 190, #07/02/2024#, 2, 2, 3, #07/02/2024#, NULL, #07/16/2024#, 'Første leverance'
  UNION ALL SELECT 'HANS0000002', 93, 226, #08/07/2024#, 3, 3, 1, #08/07/2024#, NULL, #08/21/2024#, 'Første leverance'
  UNION ALL SELECT 'HANS0000003', 94, 230, #11/18/2024#, 3, 3, 3, #11/18/2024#, NULL, #12/02/2024#, 'Første leverance'
  UNION ALL SELECT 'ANKE0000001', 110, 270, #03/14/2024#, 6, 6, 3, #03/14/2024#, NULL, #03/28/2024#, 'Første leverance'
  UNION ALL SELECT 'DEMO0000003', 139, 338, #12/14/2024#, 2, 2, 2, #12/14/2024#, #01/13/2025#, #12/28/2024#, 'Første leverance'
  UNION ALL SELECT 'LARS0000003', 181, 446, #10/12/2024#, 5, 5, 2, #10/12/2024#, #11/11/2024#, #10/26/2024#, 'Første leverance'
  UNION ALL SELECT 'HANS0000004', 191, 469, #02/02/2024#, 3, 3, 2, #02/02/2024#, NULL, #02/16/2024#, 'Første leverance'
  UNION ALL SELECT 'ANKE0000002', 192, 474, #08/20/2024#, 6, 6, 3, #08/20/2024#, #09/19/2024#, #09/03/2024#, 'Første leverance'
  UNION ALL SELECT 'ANKE0000003', 233, 575, #12/01/2024#, 6, 6, 2, #12/01/2024#, #12/31/2024#, #12/15/2024#, 'Første leverance'
  UNION ALL SELECT 'DEMO0000004', 251, 619, #01/19/2024#, 2, 2, 1, #01/19/2024#, NULL, #02/02/2024#, 'Første leverance'
  UNION ALL SELECT 'LARS0000004', 258, 637, #03/04/2024#, 5, 5, 1, #03/04/2024#, #04/03/2024#, #03/18/2024#, 'Første leverance'
  UNION ALL SELECT 'ANKE0000004', 301, 747, #07/09/2024#, 6, 6, 1, #07/09/2024#, NULL, #07/23/2024#, 'Første leverance'
  UNION ALL SELECT 'DEMO0000005', 314, 790, #03/20/2024#, 2, 2, 1, #03/20/2024#, #04/19/2024#, #04/03/2024#, 'Første leverance'
  UNION ALL SELECT 'DEMO0000006', 113, 279, #11/02/2026#, 2, 2, 1, #11/02/2026#, NULL, #01/15/2027#, 'Første leverance'
  UNION ALL SELECT 'DEMO0000007', 113, 279, #11/02/2026#, 2, 2, 2, #11/02/2026#, NULL, #01/15/2027#, 'Afsluttende møde';

INSERT INTO Posteringskartotek (SAGNR, JOBNR, MEDINT, DATO, TID, Description, ejdnr)
  SELECT 'LARS0000001', 110, 'LARS', #02/16/2024#, 240, 'Programmering', '10003'
  UNION ALL SELECT 'LARS0000001', 100, 'LARS', #02/21/2024#, 60, 'Rådgivning', '10003'
  UNION ALL SELECT 'DEMO0000001', 100, 'DEMO', #09/06/2024#, 90, 'Rådgivning', '10042'
  UNION ALL SELECT 'DEMO0000001', 130, 'DEMO', #09/03/2024#, 30, 'Administration', '10042'
  UNION ALL SELECT 'HANS0000001', 120, 'HANS', #04/27/2024#, 240, 'Transport', '10055'
  UNION ALL SELECT 'HANS0000001', 100, 'HANS', #04/28/2024#, 60, 'Rådgivning', '10055'
  UNION ALL SELECT 'HANS0000001', 130, 'HANS', #05/05/2024#, 240, 'Administration', '10055'
  UNION ALL SELECT 'LARS0000002', 130, 'LARS', #08/16/2024#, 30, 'Administration', '10078'
  UNION ALL SELECT 'DEMO0000002', 120, 'DEMO', #07/16/2024#, 30, 'Transport', '10079'
  UNION ALL SELECT 'HANS0000002', 130, 'HANS', #08/13/2024#, 120, 'Administration', '10093'
  UNION ALL SELECT 'HANS0000003', 130, 'HANS', #11/23/2024#, 60, 'Administration', '10094'
  UNION ALL SELECT 'HANS0000003', 120, 'HANS', #11/28/2024#, 60, 'Transport', '10094'
  UNION ALL SELECT 'ANKE0000001', 100, 'ANKE', #03/26/2024#, 120, 'Rådgivning', '10110'
  UNION ALL SELECT 'ANKE0000001', 120, 'ANKE', #03/24/2024#, 90, 'Transport', '10110'
  UNION ALL SELECT 'ANKE0000001', 100, 'ANKE', #03/25/2024#, 120, 'Rådgivning', '10110'
  UNION ALL SELECT 'DEMO0000003', 130, 'DEMO', #12/16/2024#, 240, 'Administration', '10139'
  UNION ALL SELECT 'DEMO0000003', 110, 'DEMO', #12/24/2024#, 60, 'Programmering', '10139'
  UNION ALL SELECT 'LARS0000003', 110, 'LARS', #10/19/2024#, 90, 'Programmering', '10181'
  UNION ALL SELECT 'HANS0000004', 120, 'HANS', #02/16/2024#, 30, 'Transport', '10191'
  UNION ALL SELECT 'ANKE0000002', 120, 'ANKE', #09/05/2024#, 30, 'Transport', '10192'
  UNION ALL SELECT 'ANKE0000002', 130, 'ANKE', #08/28/2024#, 90, 'Administration', '10192'
  UNION ALL SELECT 'ANKE0000002', 130, 'ANKE', #09/04/2024#, 120, 'Administration', '10192'
  UNION ALL SELECT 'ANKE0000003', 110, 'ANKE', #12/09/2024#, 120, 'Programmering', '10233'
  UNION ALL SELECT 'DEMO0000004', 100, 'DEMO', #01/26/2024#, 90, 'Rådgivning', '10251'
  UNION ALL SELECT 'DEMO0000004', 120, 'DEMO', #01/28/2024#, 120, 'Transport', '10251'
  UNION ALL SELECT 'DEMO0000004', 120, 'DEMO', #01/29/2024#, 240, 'Transport', '10251'
  UNION ALL SELECT 'LARS0000004', 100, 'LARS', #03/19/2024#, 120, 'Rådgivning', '10258'
  UNION ALL SELECT 'LARS0000004', 130, 'LARS', #03/07/2024#, 120, 'Administration', '10258'
  UNION ALL SELECT 'ANKE0000004', 130, 'ANKE', #07/10/2024#, 30, 'Administration', '10301'
  UNION ALL SELECT 'DEMO0000005', 100, 'DEMO', #03/25/2024#, 240, 'Rådgivning', '10314'
  UNION ALL SELECT 'DEMO0000005', 100, 'DEMO', #03/26/2024#, 30, 'Rådgivning', '10314';
INSERT INTO Posteringskartotek (SAGNR, JOBNR, MEDINT, DATO, TID, Description, BEM, ejdnr)
  SELECT 'DEMO0000006', 100, 'DEMO', #11/09/2026#, 90, 'Rådgivning', 'Opstartsmøde', '10113'
  UNION ALL SELECT 'DEMO0000007', 100, 'DEMO', #11/09/2026#, 90, 'Rådgivning', 'Opstartsmøde', '10113';

INSERT INTO bruger_sagsnummer (Id, brugernummer, snummer)
  SELECT 'ANKE', 6, 4
  UNION ALL SELECT 'DEMO', 2, 7
  UNION ALL SELECT 'HANS', 3, 4
  UNION ALL SELECT 'LARS', 5, 4;

INSERT INTO [bruger tilbudsnummer] (tu_id, tu_brugernummer, tu_tnummer)
  SELECT 'ANKE', 6, 16
  UNION ALL SELECT 'DEMO', 2, 21
  UNION ALL SELECT 'HANS', 3, 25
  UNION ALL SELECT 'LARS', 5, 27;

INSERT INTO Camps ([Name], CampType, Leader, [Start], [End])
  SELECT 'Kundeaften 2025', 1, 2, #01/15/2025#, #03/31/2025#
  UNION ALL SELECT 'Nyhedsbrev forår', 2, 5, #03/01/2024#, #05/31/2024#;
INSERT INTO Camps ([Name], CampType, Leader, [Start])
  SELECT 'Messe 2026', 1, 2, #09/01/2026#;
INSERT INTO Camps ([Name], CampType, Leader, [Start], [End])
  SELECT 'Kundeaften 2030', 1, 2, #01/15/2030#, #03/31/2030#;

INSERT INTO CampElms (Camp, [Name], CampElmType, TaskType, FollowUp, ElmDate, FullText, Budget, [Start])
  SELECT 1, 'Invitation', 1, 1, 1, #01/20/2025 10:00:00#, 'Ring og inviter til kundeaften', 5000, #01/15/2025#;
INSERT INTO CampElms (Camp, [Name], CampElmType, Attention, Budget, [Start])
  SELECT 2, 'Udsendelse', 2, 2, 1500, #03/01/2024#;
INSERT INTO CampElms (Camp, [Name], CampElmType, TaskType, FollowUp, ElmDate, FullText, Budget, [Start])
  SELECT 3, 'Opfølgning', 1, 1, 1, #12/16/2026 09:30:00#, 'Ring efter messen', 8000, #09/01/2026#;
INSERT INTO CampElms (Camp, [Name], CampElmType, Attention, Budget, [Start])
  SELECT 3, 'Tak for besøget', 2, 4, 2500, #09/15/2026#;

INSERT INTO CampElmResps (CampElm, CampRespType)
  SELECT 1, 1
  UNION ALL SELECT 1, 2
  UNION ALL SELECT 1, 3
  UNION ALL SELECT 2, 1
  UNION ALL SELECT 2, 2
  UNION ALL SELECT 2, 3
  UNION ALL SELECT 3, 1
  UNION ALL SELECT 3, 2
  UNION ALL SELECT 3, 3;

INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated)
  SELECT 1, 6, 8, False
  UNION ALL SELECT 1, 8, 11, False
  UNION ALL SELECT 1, 12, 22, False
  UNION ALL SELECT 1, 22, 47, False
  UNION ALL SELECT 2, 26, 55, False
  UNION ALL SELECT 1, 29, 61, False
  UNION ALL SELECT 1, 36, 83, False
  UNION ALL SELECT 1, 37, 85, False
  UNION ALL SELECT 1, 42, 97, False
  UNION ALL SELECT 1, 45, 105, False
  UNION ALL SELECT 1, 49, 113, False
  UNION ALL SELECT 2, 58, 136, False
  UNION ALL SELECT 1, 70, 162, False
  UNION ALL SELECT 1, 73, 171, False
  UNION ALL SELECT 1, 84, 203, False
  UNION ALL SELECT 2, 86, 210, False
  UNION ALL SELECT 1, 92, 224, False
  UNION ALL SELECT 1, 99, 242, False
  UNION ALL SELECT 1, 103, 250, False
  UNION ALL SELECT 2, 109, 266, False
  UNION ALL SELECT 2, 124, 303, False
  UNION ALL SELECT 1, 128, 315, False
  UNION ALL SELECT 2, 130, 317, False
  UNION ALL SELECT 1, 141, 343, False
  UNION ALL SELECT 1, 150, 365, False
  UNION ALL SELECT 2, 154, 376, False
  UNION ALL SELECT 2, 157, 384, False
  UNION ALL SELECT 2, 160, 391, False
  UNION ALL SELECT 1, 162, 395, False
  UNION ALL SELECT 1, 173, 423, False
  UNION ALL SELECT 2, 183, 448, False
  UNION ALL SELECT 2, 185, 453, False
  UNION ALL SELECT 2, 188, 462, False
  UNION ALL SELECT 2, 198, 491, False
  UNION ALL SELECT 2, 207, 507, False
  UNION ALL SELECT 1, 211, 519, False
  UNION ALL SELECT 2, 213, 522, False
  UNION ALL SELECT 1, 216, 531, False
  UNION ALL SELECT 1, 240, 588, False
  UNION ALL SELECT 1, 266, 660, False;
INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated)
  SELECT 1, 270, 671, False
  UNION ALL SELECT 2, 273, 676, False
  UNION ALL SELECT 1, 280, 698, False
  UNION ALL SELECT 2, 294, 729, False
  UNION ALL SELECT 2, 311, 777, False
  UNION ALL SELECT 2, 315, 791, False
  UNION ALL SELECT 2, 319, 802, False
  UNION ALL SELECT 3, 9, 14, False
  UNION ALL SELECT 4, 11, 20, False
  UNION ALL SELECT 3, 18, 37, False
  UNION ALL SELECT 4, 22, 47, False
  UNION ALL SELECT 3, 27, 59, False
  UNION ALL SELECT 4, 33, 74, False
  UNION ALL SELECT 3, 36, 83, False
  UNION ALL SELECT 4, 44, 101, False
  UNION ALL SELECT 3, 45, 105, False
  UNION ALL SELECT 3, 54, 127, False
  UNION ALL SELECT 4, 55, 131, False
  UNION ALL SELECT 3, 63, 144, False
  UNION ALL SELECT 4, 66, 149, False
  UNION ALL SELECT 3, 72, 167, False
  UNION ALL SELECT 4, 77, 182, False
  UNION ALL SELECT 3, 81, 195, False
  UNION ALL SELECT 4, 88, 214, False
  UNION ALL SELECT 3, 90, 218, False
  UNION ALL SELECT 3, 99, 242, False
  UNION ALL SELECT 4, 99, 242, False
  UNION ALL SELECT 3, 108, 262, False
  UNION ALL SELECT 4, 110, 270, False
  UNION ALL SELECT 3, 117, 286, False
  UNION ALL SELECT 4, 121, 296, False
  UNION ALL SELECT 3, 126, 309, False
  UNION ALL SELECT 4, 132, 319, False
  UNION ALL SELECT 3, 135, 327, False
  UNION ALL SELECT 4, 143, 347, False
  UNION ALL SELECT 3, 144, 351, False
  UNION ALL SELECT 3, 153, 373, False
  UNION ALL SELECT 4, 154, 376, False
  UNION ALL SELECT 3, 162, 395, False
  UNION ALL SELECT 4, 165, 402, False;
INSERT INTO CampParticips (Camp, Customer, Contact, Deactivated)
  SELECT 3, 171, 418, False
  UNION ALL SELECT 4, 176, 431, False
  UNION ALL SELECT 3, 180, 442, False
  UNION ALL SELECT 4, 187, 458, False
  UNION ALL SELECT 3, 189, 466, False
  UNION ALL SELECT 3, 198, 491, False
  UNION ALL SELECT 4, 198, 491, False
  UNION ALL SELECT 3, 207, 507, False
  UNION ALL SELECT 4, 209, 514, False
  UNION ALL SELECT 3, 216, 531, False
  UNION ALL SELECT 4, 220, 538, False
  UNION ALL SELECT 3, 225, 551, False
  UNION ALL SELECT 4, 231, 571, False
  UNION ALL SELECT 3, 234, 576, False
  UNION ALL SELECT 4, 242, 593, False
  UNION ALL SELECT 3, 243, 597, False
  UNION ALL SELECT 3, 252, 621, False
  UNION ALL SELECT 4, 253, 622, False
  UNION ALL SELECT 3, 261, 644, False
  UNION ALL SELECT 4, 264, 653, False
  UNION ALL SELECT 3, 270, 671, False
  UNION ALL SELECT 4, 275, 684, False
  UNION ALL SELECT 3, 279, 695, False
  UNION ALL SELECT 4, 286, 711, False
  UNION ALL SELECT 3, 288, 714, False
  UNION ALL SELECT 3, 297, 738, False
  UNION ALL SELECT 4, 297, 738, False
  UNION ALL SELECT 3, 306, 763, False
  UNION ALL SELECT 4, 308, 769, False
  UNION ALL SELECT 3, 315, 791, False
  UNION ALL SELECT 4, 319, 802, False;

INSERT INTO CampParticipElms (CampParticip, CampElm)
  SELECT 1, 1
  UNION ALL SELECT 2, 1
  UNION ALL SELECT 3, 1
  UNION ALL SELECT 4, 1
  UNION ALL SELECT 5, 2
  UNION ALL SELECT 6, 1
  UNION ALL SELECT 7, 1
  UNION ALL SELECT 8, 1
  UNION ALL SELECT 9, 1
  UNION ALL SELECT 10, 1
  UNION ALL SELECT 11, 1
  UNION ALL SELECT 12, 2
  UNION ALL SELECT 13, 1
  UNION ALL SELECT 14, 1
  UNION ALL SELECT 15, 1
  UNION ALL SELECT 16, 2
  UNION ALL SELECT 17, 1
  UNION ALL SELECT 18, 1
  UNION ALL SELECT 19, 1
  UNION ALL SELECT 20, 2
  UNION ALL SELECT 21, 2
  UNION ALL SELECT 22, 1
  UNION ALL SELECT 23, 2
  UNION ALL SELECT 24, 1
  UNION ALL SELECT 25, 1
  UNION ALL SELECT 26, 2
  UNION ALL SELECT 27, 2
  UNION ALL SELECT 28, 2
  UNION ALL SELECT 29, 1
  UNION ALL SELECT 30, 1
  UNION ALL SELECT 31, 2
  UNION ALL SELECT 32, 2
  UNION ALL SELECT 33, 2
  UNION ALL SELECT 34, 2
  UNION ALL SELECT 35, 2
  UNION ALL SELECT 36, 1
  UNION ALL SELECT 37, 2
  UNION ALL SELECT 38, 1
  UNION ALL SELECT 39, 1
  UNION ALL SELECT 40, 1;
INSERT INTO CampParticipElms (CampParticip, CampElm)
  SELECT 41, 1
  UNION ALL SELECT 42, 2
  UNION ALL SELECT 43, 1
  UNION ALL SELECT 44, 2
  UNION ALL SELECT 45, 2
  UNION ALL SELECT 46, 2
  UNION ALL SELECT 47, 2
  UNION ALL SELECT 48, 3
  UNION ALL SELECT 50, 3
  UNION ALL SELECT 52, 3
  UNION ALL SELECT 54, 3
  UNION ALL SELECT 56, 3
  UNION ALL SELECT 57, 3
  UNION ALL SELECT 59, 3
  UNION ALL SELECT 61, 3
  UNION ALL SELECT 63, 3
  UNION ALL SELECT 65, 3
  UNION ALL SELECT 66, 3
  UNION ALL SELECT 68, 3
  UNION ALL SELECT 70, 3
  UNION ALL SELECT 72, 3
  UNION ALL SELECT 74, 3
  UNION ALL SELECT 76, 3
  UNION ALL SELECT 77, 3
  UNION ALL SELECT 79, 3
  UNION ALL SELECT 81, 3
  UNION ALL SELECT 83, 3
  UNION ALL SELECT 85, 3
  UNION ALL SELECT 86, 3
  UNION ALL SELECT 88, 3
  UNION ALL SELECT 90, 3
  UNION ALL SELECT 92, 3
  UNION ALL SELECT 94, 3
  UNION ALL SELECT 96, 3
  UNION ALL SELECT 97, 3
  UNION ALL SELECT 99, 3
  UNION ALL SELECT 101, 3
  UNION ALL SELECT 103, 3
  UNION ALL SELECT 105, 3
  UNION ALL SELECT 106, 3;
INSERT INTO CampParticipElms (CampParticip, CampElm)
  SELECT 108, 3
  UNION ALL SELECT 110, 3;

INSERT INTO CampParticipResps (CampParticip, CampElm, CampRespType, Confirmed)
  SELECT 1, 1, 1, True
  UNION ALL SELECT 2, 1, 1, True
  UNION ALL SELECT 3, 1, 3, True
  UNION ALL SELECT 4, 1, 2, False;

INSERT INTO CCQueries ([Name], Creator, Created, Locked, Notes)
  SELECT 'Byggeri i Jylland', 2, #02/03/2025#, False, 'Byggefirmaer med postnummer 6000-9999';
INSERT INTO CCQueries ([Name], Creator, Created, Locked)
  SELECT 'Prioritet A og B', 2, #05/12/2025#, False;

INSERT INTO CCQCriterias (CCQuery, [Sequence], Combination, Tbl, Fld, Clause, Description, S1, S2, I, M)
  SELECT 1, 1, 3, 'kunder', 'Firma_branche', '([Firma_branche] IN (1))', 'Kunde: Branche Byggeri', '0', '', 0, '1Ê'
  UNION ALL SELECT 1, 2, 3, 'kunder', 'Firma_Postnummer', '(Firma_Postnummer >= ''6000'') AND (Firma_Postnummer <= ''9999'')', 'Kunde: Postnummer 6000 .. 9999', '6000', '9999', 0, ''
  UNION ALL SELECT 2, 1, 3, 'kunder', 'Firma_prio', '(Firma_prio IN (''A'', ''B''))', 'Kunde: Prioritet A, B', '', '', 0, 'AÊB';

INSERT INTO Cust_Cust_Links (Owner, OwnerLinkType, Customer, LinkType)
  SELECT 1, 1, 8, 2
  UNION ALL SELECT 21, 2, 28, 3
  UNION ALL SELECT 41, 3, 48, 1
  UNION ALL SELECT 61, 1, 68, 2
  UNION ALL SELECT 81, 2, 88, 3
  UNION ALL SELECT 101, 3, 108, 1
  UNION ALL SELECT 121, 1, 128, 2
  UNION ALL SELECT 141, 2, 148, 3
  UNION ALL SELECT 161, 3, 168, 1
  UNION ALL SELECT 181, 1, 188, 2
  UNION ALL SELECT 201, 2, 208, 3
  UNION ALL SELECT 221, 3, 228, 1;

INSERT INTO Postnummer (Postnummer, [By])
  SELECT '1050', 'København K'
  UNION ALL SELECT '2100', 'København Ø'
  UNION ALL SELECT '5000', 'Odense C'
  UNION ALL SELECT '6700', 'Esbjerg'
  UNION ALL SELECT '7100', 'Vejle'
  UNION ALL SELECT '8000', 'Aarhus C'
  UNION ALL SELECT '8700', 'Horsens'
  UNION ALL SELECT '9000', 'Aalborg'
  UNION ALL SELECT '4000', 'Roskilde'
  UNION ALL SELECT '3000', 'Helsingør'
  UNION ALL SELECT '7400', 'Herning'
  UNION ALL SELECT '6000', 'Kolding'
  UNION ALL SELECT '211 20', 'Malmö'
  UNION ALL SELECT '411 03', 'Göteborg'
  UNION ALL SELECT '111 20', 'Stockholm'
  UNION ALL SELECT '252 21', 'Helsingborg'
  UNION ALL SELECT '222 21', 'Lund'
  UNION ALL SELECT '0150', 'Oslo'
  UNION ALL SELECT '5003', 'Bergen'
  UNION ALL SELECT '7011', 'Trondheim'
  UNION ALL SELECT '20095', 'Hamburg'
  UNION ALL SELECT '24103', 'Kiel'
  UNION ALL SELECT '10115', 'Berlin'
  UNION ALL SELECT '80331', 'München'
  UNION ALL SELECT '24937', 'Flensburg'
  UNION ALL SELECT '50667', 'Köln';

INSERT INTO reports (report_nummer, report_name, report_filename, report_destination, report_copies)
  SELECT 100, 'Kunder pr. by', 'SELECT Firma_Nummer AS Customer, Firma_Firmanavn_1, Firma_Postnummer, Firma_Postdistrikt, Firma_Telefonnummer FROM Kunder ORDER BY Firma_Postdistrikt, Firma_Firmanavn_1', 'sql-view', 1
  UNION ALL SELECT 101, 'Kunder i et postnummer', 'SELECT Firma_Nummer AS Customer, Firma_Firmanavn_1, Firma_Postdistrikt FROM Kunder WHERE Firma_Postnummer = [Postnummer] ORDER BY Firma_Firmanavn_1', 'sql-view', 1;

INSERT INTO items (Item_no, Item_Text, Unit, Price, CostPrice, [Note])
  SELECT 'A-100', 'CRM Basis licens', 'stk', 1250, 700, ' '
  UNION ALL SELECT 'A-110', 'CRM Pro licens', 'stk', 2950, 1500, ' '
  UNION ALL SELECT 'A-120', 'CRM Mobil licens', 'stk', 450, 200, ' '
  UNION ALL SELECT 'A-200', 'Serverlicens', 'stk', 9500, 6000, ' '
  UNION ALL SELECT 'B-100', 'Installation', 'time', 950, 500, ' '
  UNION ALL SELECT 'B-110', 'Konsulent', 'time', 1100, 600, ' '
  UNION ALL SELECT 'B-200', 'Projektledelse', 'time', 1250, 700, ' '
  UNION ALL SELECT 'C-100', 'Kursus, 1 dag', 'dag', 4500, 2000, ' '
  UNION ALL SELECT 'C-110', 'Kursus, 2 dage', 'stk', 8000, 3800, ' '
  UNION ALL SELECT 'D-100', 'Serviceaftale, år', 'år', 12000, 5000, ' '
  UNION ALL SELECT 'D-110', 'Hosting, måned', 'md', 800, 350, ' '
  UNION ALL SELECT 'E-100', 'Integration til økonomi', 'stk', 18000, 9000, ' ';

INSERT INTO Offer_Lines (Offer_no, Item_no, Item_text, Currency, CurrencyRate, Item_price, Discount, [Number], Amount, AmountStdCurrency, Percantage, Calc_Amount, CostPriceUnit, CostPrice, Updated)
  SELECT 1, 'A-200', 'Serverlicens', NULL, 100, 9500, 5, 2, 18050.0, 18050.0, 10, 1805.0, 6000, 12000, #06/23/2023#
  UNION ALL SELECT 2, 'C-110', 'Kursus, 2 dage', 1, 745, 8000, 0, 4, 32000.0, 238400.0, 25, 8000.0, 3800, 15200, #02/22/2023#
  UNION ALL SELECT 2, 'D-100', 'Serviceaftale, år', 1, 745, 12000, 0, 1, 12000.0, 89400.0, 25, 3000.0, 5000, 5000, #02/22/2023#
  UNION ALL SELECT 2, 'D-110', 'Hosting, måned', NULL, 100, 800, 5, 1, 760.0, 760.0, 25, 190.0, 350, 350, #02/22/2023#
  UNION ALL SELECT 3, 'D-110', 'Hosting, måned', 1, 745, 800, 0, 3, 2400.0, 17880.0, 90, 2160.0, 350, 1050, #08/11/2024#
  UNION ALL SELECT 3, 'A-100', 'CRM Basis licens', 1, 745, 1250, 0, 3, 3750.0, 27937.5, 90, 3375.0, 700, 2100, #08/11/2024#
  UNION ALL SELECT 4, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 0, 2, 9000.0, 9000.0, 75, 6750.0, 2000, 4000, #06/09/2024#
  UNION ALL SELECT 4, 'B-200', 'Projektledelse', NULL, 100, 1250, 0, 5, 6250.0, 6250.0, 75, 4687.5, 700, 3500, #06/09/2024#
  UNION ALL SELECT 4, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 0, 2, 9000.0, 9000.0, 75, 6750.0, 2000, 4000, #06/09/2024#
  UNION ALL SELECT 5, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 4, 4400.0, 4400.0, 75, 3300.0, 600, 2400, #03/24/2023#
  UNION ALL SELECT 6, 'D-110', 'Hosting, måned', NULL, 100, 800, 10, 2, 1440.0, 1440.0, 25, 360.0, 350, 700, #01/15/2024#
  UNION ALL SELECT 6, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 5, 5500.0, 5500.0, 25, 1375.0, 600, 3000, #01/15/2024#
  UNION ALL SELECT 7, 'B-200', 'Projektledelse', 1, 745, 1250, 0, 4, 5000.0, 37250.0, 25, 1250.0, 700, 2800, #01/13/2024#
  UNION ALL SELECT 7, 'A-100', 'CRM Basis licens', 1, 745, 1250, 10, 4, 4500.0, 33525.0, 25, 1125.0, 700, 2800, #01/13/2024#
  UNION ALL SELECT 8, 'C-110', 'Kursus, 2 dage', 1, 745, 8000, 0, 4, 32000.0, 238400.0, 50, 16000.0, 3800, 15200, #03/30/2024#
  UNION ALL SELECT 8, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 5, 3, 1282.5, 1282.5, 50, 641.25, 200, 600, #03/30/2024#
  UNION ALL SELECT 8, 'A-100', 'CRM Basis licens', 1, 745, 1250, 0, 3, 3750.0, 27937.5, 50, 1875.0, 700, 2100, #03/30/2024#
  UNION ALL SELECT 9, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 0, 4, 11800.0, 11800.0, 50, 5900.0, 1500, 6000, #05/06/2023#
  UNION ALL SELECT 9, 'A-100', 'CRM Basis licens', NULL, 100, 1250, 0, 2, 2500.0, 2500.0, 50, 1250.0, 700, 1400, #05/06/2023#
  UNION ALL SELECT 9, 'B-200', 'Projektledelse', NULL, 100, 1250, 10, 1, 1125.0, 1125.0, 50, 562.5, 700, 700, #05/06/2023#
  UNION ALL SELECT 10, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 0, 5, 90000.0, 90000.0, 10, 9000.0, 9000, 45000, #01/23/2024#
  UNION ALL SELECT 11, 'B-100', 'Installation', NULL, 100, 950, 10, 2, 1710.0, 1710.0, 75, 1282.5, 500, 1000, #06/25/2024#
  UNION ALL SELECT 11, 'D-110', 'Hosting, måned', 1, 745, 800, 0, 1, 800.0, 5960.0, 75, 600.0, 350, 350, #06/25/2024#
  UNION ALL SELECT 12, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 0, 2, 24000.0, 24000.0, 25, 6000.0, 5000, 10000, #04/28/2023#
  UNION ALL SELECT 13, 'B-200', 'Projektledelse', 1, 745, 1250, 0, 1, 1250.0, 9312.5, 75, 937.5, 700, 700, #01/06/2023#
  UNION ALL SELECT 14, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 0, 1, 450.0, 450.0, 50, 225.0, 200, 200, #01/24/2023#
  UNION ALL SELECT 14, 'A-110', 'CRM Pro licens', 1, 745, 2950, 10, 4, 10620.0, 79119.0, 50, 5310.0, 1500, 6000, #01/24/2023#
  UNION ALL SELECT 15, 'B-200', 'Projektledelse', NULL, 100, 1250, 0, 4, 5000.0, 5000.0, 10, 500.0, 700, 2800, #07/29/2024#
  UNION ALL SELECT 15, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 0, 1, 12000.0, 12000.0, 10, 1200.0, 5000, 5000, #07/29/2024#
  UNION ALL SELECT 15, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 10, 5, 20250.0, 20250.0, 10, 2025.0, 2000, 10000, #07/29/2024#
  UNION ALL SELECT 16, 'B-100', 'Installation', NULL, 100, 950, 0, 2, 1900.0, 1900.0, 10, 190.0, 500, 1000, #09/29/2024#
  UNION ALL SELECT 17, 'A-200', 'Serverlicens', 1, 745, 9500, 10, 3, 25650.0, 191092.5, 90, 23085.0, 6000, 18000, #09/14/2024#
  UNION ALL SELECT 18, 'A-120', 'CRM Mobil licens', 1, 745, 450, 10, 1, 405.0, 3017.25, 10, 40.5, 200, 200, #06/06/2024#
  UNION ALL SELECT 19, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 0, 1, 12000.0, 12000.0, 50, 6000.0, 5000, 5000, #10/19/2024#
  UNION ALL SELECT 20, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 3, 2400.0, 2400.0, 90, 2160.0, 350, 1050, #12/23/2024#
  UNION ALL SELECT 21, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 0, 5, 90000.0, 90000.0, 75, 67500.0, 9000, 45000, #08/08/2024#
  UNION ALL SELECT 21, 'D-110', 'Hosting, måned', 1, 745, 800, 10, 3, 2160.0, 16092.0, 75, 1620.0, 350, 1050, #08/08/2024#
  UNION ALL SELECT 21, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 0, 2, 5900.0, 5900.0, 75, 4425.0, 1500, 3000, #08/08/2024#
  UNION ALL SELECT 22, 'A-200', 'Serverlicens', NULL, 100, 9500, 10, 1, 8550.0, 8550.0, 10, 855.0, 6000, 6000, #12/22/2023#
  UNION ALL SELECT 22, 'B-200', 'Projektledelse', NULL, 100, 1250, 5, 3, 3562.5, 3562.5, 10, 356.25, 700, 2100, #12/22/2023#;
INSERT INTO Offer_Lines (Offer_no, Item_no, Item_text, Currency, CurrencyRate, Item_price, Discount, [Number], Amount, AmountStdCurrency, Percantage, Calc_Amount, CostPriceUnit, CostPrice, Updated)
  SELECT 22, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 3, 2400.0, 2400.0, 10, 240.0, 350, 1050, #12/22/2023#
  UNION ALL SELECT 23, 'C-100', 'Kursus, 1 dag', 1, 745, 4500, 10, 1, 4050.0, 30172.5, 10, 405.0, 2000, 2000, #09/17/2023#
  UNION ALL SELECT 24, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 3, 3300.0, 3300.0, 75, 2475.0, 600, 1800, #05/10/2024#
  UNION ALL SELECT 24, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 5, 2, 34200.0, 34200.0, 75, 25650.0, 9000, 18000, #05/10/2024#
  UNION ALL SELECT 25, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 10, 4, 1620.0, 1620.0, 25, 405.0, 200, 800, #06/19/2024#
  UNION ALL SELECT 25, 'B-100', 'Installation', NULL, 100, 950, 10, 5, 4275.0, 4275.0, 25, 1068.75, 500, 2500, #06/19/2024#
  UNION ALL SELECT 26, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 1, 800.0, 800.0, 10, 80.0, 350, 350, #03/12/2023#
  UNION ALL SELECT 27, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 10, 3, 7965.0, 7965.0, 25, 1991.25, 1500, 4500, #05/10/2023#
  UNION ALL SELECT 28, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 3, 3300.0, 3300.0, 50, 1650.0, 600, 1800, #11/21/2024#
  UNION ALL SELECT 29, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 0, 2, 16000.0, 16000.0, 10, 1600.0, 3800, 7600, #10/17/2023#
  UNION ALL SELECT 30, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 0, 1, 4500.0, 4500.0, 50, 2250.0, 2000, 2000, #12/18/2023#
  UNION ALL SELECT 30, 'B-100', 'Installation', NULL, 100, 950, 5, 5, 4512.5, 4512.5, 50, 2256.25, 500, 2500, #12/18/2023#
  UNION ALL SELECT 30, 'D-110', 'Hosting, måned', NULL, 100, 800, 10, 4, 2880.0, 2880.0, 50, 1440.0, 350, 1400, #12/18/2023#
  UNION ALL SELECT 31, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 0, 4, 48000.0, 48000.0, 10, 4800.0, 5000, 20000, #07/11/2023#
  UNION ALL SELECT 32, 'B-200', 'Projektledelse', 1, 745, 1250, 0, 5, 6250.0, 46562.5, 25, 1562.5, 700, 3500, #01/27/2023#
  UNION ALL SELECT 32, 'E-100', 'Integration til økonomi', 1, 745, 18000, 10, 4, 64800.0, 482760.0, 25, 16200.0, 9000, 36000, #01/27/2023#
  UNION ALL SELECT 32, 'B-200', 'Projektledelse', NULL, 100, 1250, 0, 2, 2500.0, 2500.0, 25, 625.0, 700, 1400, #01/27/2023#
  UNION ALL SELECT 33, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 0, 4, 11800.0, 11800.0, 50, 5900.0, 1500, 6000, #08/30/2024#
  UNION ALL SELECT 33, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 0, 2, 9000.0, 9000.0, 50, 4500.0, 2000, 4000, #08/30/2024#
  UNION ALL SELECT 33, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 0, 3, 36000.0, 36000.0, 50, 18000.0, 5000, 15000, #08/30/2024#
  UNION ALL SELECT 34, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 0, 3, 8850.0, 8850.0, 10, 885.0, 1500, 4500, #01/20/2024#
  UNION ALL SELECT 35, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 5, 3, 8407.5, 8407.5, 50, 4203.75, 1500, 4500, #12/24/2024#
  UNION ALL SELECT 36, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 5, 1, 11400.0, 11400.0, 10, 1140.0, 5000, 5000, #01/18/2023#
  UNION ALL SELECT 36, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 1, 800.0, 800.0, 10, 80.0, 350, 350, #01/18/2023#
  UNION ALL SELECT 36, 'B-200', 'Projektledelse', 1, 745, 1250, 0, 5, 6250.0, 46562.5, 10, 625.0, 700, 3500, #01/18/2023#
  UNION ALL SELECT 37, 'A-100', 'CRM Basis licens', NULL, 100, 1250, 10, 5, 5625.0, 5625.0, 75, 4218.75, 700, 3500, #05/15/2024#
  UNION ALL SELECT 37, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 10, 2, 8100.0, 8100.0, 75, 6075.0, 2000, 4000, #05/15/2024#
  UNION ALL SELECT 37, 'A-100', 'CRM Basis licens', 1, 745, 1250, 0, 5, 6250.0, 46562.5, 75, 4687.5, 700, 3500, #05/15/2024#
  UNION ALL SELECT 38, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 5, 5, 2137.5, 2137.5, 50, 1068.75, 200, 1000, #09/26/2024#
  UNION ALL SELECT 38, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 0, 4, 11800.0, 11800.0, 50, 5900.0, 1500, 6000, #09/26/2024#
  UNION ALL SELECT 38, 'B-200', 'Projektledelse', NULL, 100, 1250, 5, 5, 5937.5, 5937.5, 50, 2968.75, 700, 3500, #09/26/2024#
  UNION ALL SELECT 39, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 10, 2, 32400.0, 32400.0, 90, 29160.0, 9000, 18000, #10/11/2024#
  UNION ALL SELECT 40, 'B-110', 'Konsulent', NULL, 100, 1100, 5, 3, 3135.0, 3135.0, 10, 313.5, 600, 1800, #01/19/2024#
  UNION ALL SELECT 40, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 5, 1, 7600.0, 7600.0, 10, 760.0, 3800, 3800, #01/19/2024#
  UNION ALL SELECT 41, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 5, 2, 15200.0, 15200.0, 10, 1520.0, 3800, 7600, #02/18/2024#
  UNION ALL SELECT 41, 'A-110', 'CRM Pro licens', 1, 745, 2950, 0, 4, 11800.0, 87910.0, 10, 1180.0, 1500, 6000, #02/18/2024#
  UNION ALL SELECT 42, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 5, 5, 21375.0, 21375.0, 10, 2137.5, 2000, 10000, #04/21/2023#
  UNION ALL SELECT 42, 'A-110', 'CRM Pro licens', 1, 745, 2950, 5, 2, 5605.0, 41757.25, 10, 560.5, 1500, 3000, #04/21/2023#
  UNION ALL SELECT 42, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 10, 5, 13275.0, 13275.0, 10, 1327.5, 1500, 7500, #04/21/2023#
  UNION ALL SELECT 43, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 0, 4, 18000.0, 18000.0, 90, 16200.0, 2000, 8000, #07/09/2023#;
INSERT INTO Offer_Lines (Offer_no, Item_no, Item_text, Currency, CurrencyRate, Item_price, Discount, [Number], Amount, AmountStdCurrency, Percantage, Calc_Amount, CostPriceUnit, CostPrice, Updated)
  SELECT 43, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 10, 1, 16200.0, 16200.0, 90, 14580.0, 9000, 9000, #07/09/2023#
  UNION ALL SELECT 43, 'B-100', 'Installation', NULL, 100, 950, 5, 5, 4512.5, 4512.5, 90, 4061.25, 500, 2500, #07/09/2023#
  UNION ALL SELECT 44, 'B-100', 'Installation', NULL, 100, 950, 10, 3, 2565.0, 2565.0, 75, 1923.75, 500, 1500, #11/30/2023#
  UNION ALL SELECT 44, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 0, 5, 22500.0, 22500.0, 75, 16875.0, 2000, 10000, #11/30/2023#
  UNION ALL SELECT 45, 'A-200', 'Serverlicens', NULL, 100, 9500, 0, 5, 47500.0, 47500.0, 75, 35625.0, 6000, 30000, #03/16/2024#
  UNION ALL SELECT 46, 'B-200', 'Projektledelse', NULL, 100, 1250, 10, 4, 4500.0, 4500.0, 90, 4050.0, 700, 2800, #03/24/2023#
  UNION ALL SELECT 46, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 0, 2, 36000.0, 36000.0, 90, 32400.0, 9000, 18000, #03/24/2023#
  UNION ALL SELECT 46, 'B-200', 'Projektledelse', NULL, 100, 1250, 0, 2, 2500.0, 2500.0, 90, 2250.0, 700, 1400, #03/24/2023#
  UNION ALL SELECT 47, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 5, 2, 15200.0, 15200.0, 10, 1520.0, 3800, 7600, #06/13/2023#
  UNION ALL SELECT 48, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 3, 2400.0, 2400.0, 75, 1800.0, 350, 1050, #12/03/2023#
  UNION ALL SELECT 48, 'A-100', 'CRM Basis licens', NULL, 100, 1250, 5, 5, 5937.5, 5937.5, 75, 4453.125, 700, 3500, #12/03/2023#
  UNION ALL SELECT 49, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 0, 3, 36000.0, 36000.0, 90, 32400.0, 5000, 15000, #12/17/2024#
  UNION ALL SELECT 49, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 0, 5, 14750.0, 14750.0, 90, 13275.0, 1500, 7500, #12/17/2024#
  UNION ALL SELECT 49, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 10, 1, 4050.0, 4050.0, 90, 3645.0, 2000, 2000, #12/17/2024#
  UNION ALL SELECT 50, 'A-200', 'Serverlicens', NULL, 100, 9500, 5, 4, 36100.0, 36100.0, 10, 3610.0, 6000, 24000, #07/24/2024#
  UNION ALL SELECT 50, 'A-120', 'CRM Mobil licens', 1, 745, 450, 5, 5, 2137.5, 15924.375, 10, 213.75, 200, 1000, #07/24/2024#
  UNION ALL SELECT 51, 'A-100', 'CRM Basis licens', NULL, 100, 1250, 0, 1, 1250.0, 1250.0, 25, 312.5, 700, 700, #06/13/2023#
  UNION ALL SELECT 51, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 10, 3, 12150.0, 12150.0, 25, 3037.5, 2000, 6000, #06/13/2023#
  UNION ALL SELECT 51, 'D-110', 'Hosting, måned', 1, 745, 800, 0, 3, 2400.0, 17880.0, 25, 600.0, 350, 1050, #06/13/2023#
  UNION ALL SELECT 52, 'A-100', 'CRM Basis licens', NULL, 100, 1250, 5, 3, 3562.5, 3562.5, 90, 3206.25, 700, 2100, #03/06/2024#
  UNION ALL SELECT 52, 'A-200', 'Serverlicens', NULL, 100, 9500, 10, 1, 8550.0, 8550.0, 90, 7695.0, 6000, 6000, #03/06/2024#
  UNION ALL SELECT 52, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 0, 4, 32000.0, 32000.0, 90, 28800.0, 3800, 15200, #03/06/2024#
  UNION ALL SELECT 53, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 4, 3200.0, 3200.0, 25, 800.0, 350, 1400, #03/08/2024#
  UNION ALL SELECT 53, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 4, 3200.0, 3200.0, 25, 800.0, 350, 1400, #03/08/2024#
  UNION ALL SELECT 54, 'B-100', 'Installation', NULL, 100, 950, 0, 1, 950.0, 950.0, 25, 237.5, 500, 500, #09/24/2023#
  UNION ALL SELECT 54, 'B-110', 'Konsulent', NULL, 100, 1100, 5, 5, 5225.0, 5225.0, 25, 1306.25, 600, 3000, #09/24/2023#
  UNION ALL SELECT 54, 'B-110', 'Konsulent', 1, 745, 1100, 5, 5, 5225.0, 38926.25, 25, 1306.25, 600, 3000, #09/24/2023#
  UNION ALL SELECT 55, 'A-200', 'Serverlicens', NULL, 100, 9500, 5, 2, 18050.0, 18050.0, 50, 9025.0, 6000, 12000, #11/11/2024#
  UNION ALL SELECT 55, 'A-120', 'CRM Mobil licens', 1, 745, 450, 0, 1, 450.0, 3352.5, 50, 225.0, 200, 200, #11/11/2024#
  UNION ALL SELECT 56, 'E-100', 'Integration til økonomi', 1, 745, 18000, 5, 4, 68400.0, 509580.0, 90, 61560.0, 9000, 36000, #09/21/2023#
  UNION ALL SELECT 56, 'B-200', 'Projektledelse', NULL, 100, 1250, 5, 1, 1187.5, 1187.5, 90, 1068.75, 700, 700, #09/21/2023#
  UNION ALL SELECT 56, 'D-100', 'Serviceaftale, år', 1, 745, 12000, 0, 3, 36000.0, 268200.0, 90, 32400.0, 5000, 15000, #09/21/2023#
  UNION ALL SELECT 57, 'D-110', 'Hosting, måned', NULL, 100, 800, 5, 5, 3800.0, 3800.0, 90, 3420.0, 350, 1750, #05/20/2024#
  UNION ALL SELECT 57, 'B-110', 'Konsulent', 1, 745, 1100, 0, 3, 3300.0, 24585.0, 90, 2970.0, 600, 1800, #05/20/2024#
  UNION ALL SELECT 57, 'A-110', 'CRM Pro licens', 1, 745, 2950, 10, 2, 5310.0, 39559.5, 90, 4779.0, 1500, 3000, #05/20/2024#
  UNION ALL SELECT 58, 'B-100', 'Installation', NULL, 100, 950, 10, 2, 1710.0, 1710.0, 75, 1282.5, 500, 1000, #08/28/2024#
  UNION ALL SELECT 59, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 1, 1100.0, 1100.0, 25, 275.0, 600, 600, #11/24/2023#
  UNION ALL SELECT 60, 'B-200', 'Projektledelse', NULL, 100, 1250, 0, 5, 6250.0, 6250.0, 10, 625.0, 700, 3500, #02/20/2023#
  UNION ALL SELECT 60, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 10, 1, 7200.0, 7200.0, 10, 720.0, 3800, 3800, #02/20/2023#
  UNION ALL SELECT 60, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 0, 1, 8000.0, 8000.0, 10, 800.0, 3800, 3800, #02/20/2023#;
INSERT INTO Offer_Lines (Offer_no, Item_no, Item_text, Currency, CurrencyRate, Item_price, Discount, [Number], Amount, AmountStdCurrency, Percantage, Calc_Amount, CostPriceUnit, CostPrice, Updated)
  SELECT 61, 'B-110', 'Konsulent', NULL, 100, 1100, 5, 3, 3135.0, 3135.0, 25, 783.75, 600, 1800, #03/17/2023#
  UNION ALL SELECT 61, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 0, 2, 24000.0, 24000.0, 25, 6000.0, 5000, 10000, #03/17/2023#
  UNION ALL SELECT 62, 'D-100', 'Serviceaftale, år', NULL, 100, 12000, 5, 4, 45600.0, 45600.0, 90, 41040.0, 5000, 20000, #02/09/2024#
  UNION ALL SELECT 63, 'A-110', 'CRM Pro licens', NULL, 100, 2950, 10, 4, 10620.0, 10620.0, 50, 5310.0, 1500, 6000, #03/30/2023#
  UNION ALL SELECT 64, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 0, 5, 40000.0, 40000.0, 10, 4000.0, 3800, 19000, #10/29/2024#
  UNION ALL SELECT 65, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 3, 3300.0, 3300.0, 75, 2475.0, 600, 1800, #04/05/2023#
  UNION ALL SELECT 65, 'C-100', 'Kursus, 1 dag', NULL, 100, 4500, 0, 2, 9000.0, 9000.0, 75, 6750.0, 2000, 4000, #04/05/2023#
  UNION ALL SELECT 65, 'B-110', 'Konsulent', 1, 745, 1100, 10, 4, 3960.0, 29502.0, 75, 2970.0, 600, 2400, #04/05/2023#
  UNION ALL SELECT 66, 'E-100', 'Integration til økonomi', 1, 745, 18000, 0, 2, 36000.0, 268200.0, 90, 32400.0, 9000, 18000, #12/16/2023#
  UNION ALL SELECT 67, 'E-100', 'Integration til økonomi', 1, 745, 18000, 10, 2, 32400.0, 241380.0, 50, 16200.0, 9000, 18000, #02/19/2023#
  UNION ALL SELECT 68, 'A-100', 'CRM Basis licens', 1, 745, 1250, 5, 5, 5937.5, 44234.375, 75, 4453.125, 700, 3500, #08/20/2023#
  UNION ALL SELECT 69, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 4, 4400.0, 4400.0, 50, 2200.0, 600, 2400, #06/12/2024#
  UNION ALL SELECT 70, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 5, 4000.0, 4000.0, 10, 400.0, 350, 1750, #03/19/2024#
  UNION ALL SELECT 70, 'B-110', 'Konsulent', NULL, 100, 1100, 10, 4, 3960.0, 3960.0, 10, 396.0, 600, 2400, #03/19/2024#
  UNION ALL SELECT 71, 'B-200', 'Projektledelse', 1, 745, 1250, 5, 5, 5937.5, 44234.375, 25, 1484.375, 700, 3500, #06/11/2023#
  UNION ALL SELECT 71, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 5, 1, 17100.0, 17100.0, 25, 4275.0, 9000, 9000, #06/11/2023#
  UNION ALL SELECT 71, 'A-100', 'CRM Basis licens', NULL, 100, 1250, 0, 5, 6250.0, 6250.0, 25, 1562.5, 700, 3500, #06/11/2023#
  UNION ALL SELECT 72, 'B-200', 'Projektledelse', NULL, 100, 1250, 0, 4, 5000.0, 5000.0, 50, 2500.0, 700, 2800, #05/30/2024#
  UNION ALL SELECT 73, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 5, 4, 1710.0, 1710.0, 90, 1539.0, 200, 800, #11/12/2023#
  UNION ALL SELECT 73, 'D-110', 'Hosting, måned', NULL, 100, 800, 5, 4, 3040.0, 3040.0, 90, 2736.0, 350, 1400, #11/12/2023#
  UNION ALL SELECT 74, 'B-110', 'Konsulent', NULL, 100, 1100, 10, 1, 990.0, 990.0, 50, 495.0, 600, 600, #03/24/2024#
  UNION ALL SELECT 75, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 10, 1, 16200.0, 16200.0, 75, 12150.0, 9000, 9000, #09/15/2024#
  UNION ALL SELECT 76, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 0, 3, 54000.0, 54000.0, 10, 5400.0, 9000, 27000, #08/21/2023#
  UNION ALL SELECT 76, 'B-200', 'Projektledelse', 1, 745, 1250, 0, 3, 3750.0, 27937.5, 10, 375.0, 700, 2100, #08/21/2023#
  UNION ALL SELECT 76, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 0, 2, 900.0, 900.0, 10, 90.0, 200, 400, #08/21/2023#
  UNION ALL SELECT 77, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 5, 1, 17100.0, 17100.0, 50, 8550.0, 9000, 9000, #03/28/2024#
  UNION ALL SELECT 77, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 5, 2, 34200.0, 34200.0, 50, 17100.0, 9000, 18000, #03/28/2024#
  UNION ALL SELECT 78, 'D-110', 'Hosting, måned', 1, 745, 800, 0, 4, 3200.0, 23840.0, 90, 2880.0, 350, 1400, #12/29/2024#
  UNION ALL SELECT 78, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 0, 4, 72000.0, 72000.0, 90, 64800.0, 9000, 36000, #12/29/2024#
  UNION ALL SELECT 78, 'B-200', 'Projektledelse', NULL, 100, 1250, 5, 1, 1187.5, 1187.5, 90, 1068.75, 700, 700, #12/29/2024#
  UNION ALL SELECT 79, 'C-110', 'Kursus, 2 dage', NULL, 100, 8000, 0, 1, 8000.0, 8000.0, 50, 4000.0, 3800, 3800, #11/29/2023#
  UNION ALL SELECT 79, 'C-110', 'Kursus, 2 dage', 1, 745, 8000, 0, 4, 32000.0, 238400.0, 50, 16000.0, 3800, 15200, #11/29/2023#
  UNION ALL SELECT 80, 'A-200', 'Serverlicens', 1, 745, 9500, 10, 3, 25650.0, 191092.5, 75, 19237.5, 6000, 18000, #05/23/2024#
  UNION ALL SELECT 81, 'B-110', 'Konsulent', 1, 745, 1100, 0, 3, 3300.0, 24585.0, 90, 2970.0, 600, 1800, #03/19/2024#
  UNION ALL SELECT 81, 'C-110', 'Kursus, 2 dage', 1, 745, 8000, 5, 1, 7600.0, 56620.0, 90, 6840.0, 3800, 3800, #03/19/2024#
  UNION ALL SELECT 82, 'B-110', 'Konsulent', 1, 745, 1100, 5, 3, 3135.0, 23355.75, 25, 783.75, 600, 1800, #09/27/2023#
  UNION ALL SELECT 82, 'A-120', 'CRM Mobil licens', 1, 745, 450, 0, 4, 1800.0, 13410.0, 25, 450.0, 200, 800, #09/27/2023#
  UNION ALL SELECT 82, 'B-110', 'Konsulent', NULL, 100, 1100, 10, 2, 1980.0, 1980.0, 25, 495.0, 600, 1200, #09/27/2023#
  UNION ALL SELECT 83, 'A-100', 'CRM Basis licens', NULL, 100, 1250, 5, 3, 3562.5, 3562.5, 75, 2671.875, 700, 2100, #09/16/2023#
  UNION ALL SELECT 83, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 0, 1, 450.0, 450.0, 75, 337.5, 200, 200, #09/16/2023#;
INSERT INTO Offer_Lines (Offer_no, Item_no, Item_text, Currency, CurrencyRate, Item_price, Discount, [Number], Amount, AmountStdCurrency, Percantage, Calc_Amount, CostPriceUnit, CostPrice, Updated)
  SELECT 84, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 1, 1100.0, 1100.0, 50, 550.0, 600, 600, #08/19/2023#
  UNION ALL SELECT 85, 'E-100', 'Integration til økonomi', NULL, 100, 18000, 10, 5, 81000.0, 81000.0, 25, 20250.0, 9000, 45000, #06/09/2024#
  UNION ALL SELECT 86, 'B-110', 'Konsulent', NULL, 100, 1100, 0, 4, 4400.0, 4400.0, 25, 1100.0, 600, 2400, #11/27/2023#
  UNION ALL SELECT 86, 'A-120', 'CRM Mobil licens', NULL, 100, 450, 5, 5, 2137.5, 2137.5, 25, 534.375, 200, 1000, #11/27/2023#
  UNION ALL SELECT 87, 'B-100', 'Installation', NULL, 100, 950, 0, 3, 2850.0, 2850.0, 50, 1425.0, 500, 1500, #07/30/2023#
  UNION ALL SELECT 88, 'D-110', 'Hosting, måned', NULL, 100, 800, 0, 1, 800.0, 800.0, 10, 80.0, 350, 350, #07/19/2023#
  UNION ALL SELECT 88, 'B-200', 'Projektledelse', 1, 745, 1250, 5, 3, 3562.5, 26540.625, 10, 356.25, 700, 2100, #07/19/2023#
  UNION ALL SELECT 88, 'B-110', 'Konsulent', NULL, 100, 1100, 5, 2, 2090.0, 2090.0, 10, 209.0, 600, 1200, #07/19/2023#
  UNION ALL SELECT 89, 'D-100', 'Serviceaftale, år', 1, 745, 12000, 0, 3, 36000.0, 268200.0, 75, 27000.0, 5000, 15000, #11/05/2023#;

INSERT INTO stddokumenter (stddoc_kortnavn, stddoc_tekst)
  SELECT 'BREV', 'Standardbrev';

INSERT INTO Tilbudsskabeloner (ts_kortnavn, ts_tekst)
  SELECT 'TILBUD', 'Følgebrev til tilbud';

INSERT INTO Flettedokumenter (flet_kortnavn, flet_tekst)
  SELECT 'NYHED', 'Nyhedsbrev';

INSERT INTO dokument (Dokument_kunde, Dokument_Kundenavn, Dokument_kontakt, Dokument_Attention, Dokument_Dato, Dokument_Overskrift, Dokument_Beskrivelse, Dokument_filnavn, Dokument_art, Dokument_user, Dokument_common, Dokument_Moved)
  SELECT 1, 'Kronborg Handel ASA', 1, 'Ola Bakke', DateAdd('d', -40, Date()), 'Velkomstbrev', 'Velkomstbrev', 'Velkomstbrev.txt', 'BREV', 2, False, False
  UNION ALL SELECT 1, 'Kronborg Handel ASA', 1, 'Ola Bakke', DateAdd('d', -12, Date()), 'Prisliste 2026', 'Prisliste 2026', 'Prisliste 2026.txt', 'txt', 2, True, False
  UNION ALL SELECT 2, 'Öberg Konsult HB', 2, 'Johan Andersson', DateAdd('d', -5, Date()), 'Mødereferat', 'Mødereferat', 'Mødereferat.txt', 'txt', 2, False, False
  UNION ALL SELECT 2, 'Öberg Konsult HB', 2, 'Johan Andersson', DateAdd('d', -12, Date()), 'Prisliste 2026', 'Prisliste 2026', 'Prisliste 2026.txt', 'txt', 2, True, False;

UPDATE Sagskartotek SET SLUTDATO = DateAdd('d', -1, Date()) WHERE SAGSNUMMER = 'DEMO0000007';
UPDATE firma SET Firma_Navn = 'Tavmir Demo ApS', Firma_BesøgAdresse = 'Havnegade 12', Firma_Postadresse = 'Postboks 120', Firma_Postnr = '8000', Firma_By = 'Aarhus C', Firma_land = 'Danmark', Firma_telefon = '+45 70 20 30 40', Firma_Currency = 0;
