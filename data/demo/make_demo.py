#!/usr/bin/env python3
"""Writes data/demo/demo.sql: the demo data folder's users, code lists and a few
hundred customers with contact persons, activities, offers, projects, cases,
campaigns and salesperson links.

The output depends on nothing but this file (a number generator of its own with a fixed start),
so running it again gives the same script. Run it after changing it and commit
both files:  python3 data/demo/make_demo.py > data/demo/demo.sql
"""

import sys

CUSTOMERS = 320
SEP = "\u00ca"  # ends each entry of a multi-valued text


class Lcg:
    """A small linear congruential generator: the same numbers on every Python."""

    def __init__(self, start):
        self.state = start

    def next(self):
        self.state = (self.state * 6364136223846793005 + 1442695040888963407) % (1 << 64)
        return self.state >> 33

    def below(self, n):
        return self.next() % n

    def pick(self, items):
        return items[self.below(len(items))]

    def chance(self, percent):
        return self.below(100) < percent


rnd = Lcg(20240601)
tables = {}  # table -> rows (dicts), in the order they were made
BATCH = 40   # rows per INSERT ... SELECT ... UNION ALL statement


def q(value):
    if value is None:
        return "NULL"
    if isinstance(value, bool):
        return "True" if value else "False"
    if isinstance(value, (int, float)):
        return str(value)
    if isinstance(value, (Date, Expr)):
        return value.literal()
    return "'" + str(value).replace("'", "''") + "'"


class Date:
    DAYS = [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]

    def __init__(self, y, m, d, hh=None, mm=0):
        self.y, self.m, self.d, self.hh, self.mm = y, m, d, hh, mm

    def literal(self):
        text = "%02d/%02d/%04d" % (self.m, self.d, self.y)
        if self.hh is not None:
            text += " %02d:%02d:00" % (self.hh, self.mm)
        return "#" + text + "#"

    def plus(self, days):
        y, m, d = self.y, self.m, self.d + days
        while d > Date.DAYS[m - 1]:
            d -= Date.DAYS[m - 1]
            m += 1
            if m > 12:
                m, y = 1, y + 1
        while d < 1:
            m -= 1
            if m < 1:
                m, y = 12, y - 1
            d += Date.DAYS[m - 1]
        return Date(y, m, d, self.hh, self.mm)


class Expr:
    """A Jet expression the script evaluates when it runs (a date counted from the day the demo folder is made)."""

    def __init__(self, text):
        self.text = text

    def literal(self):
        return self.text


def days_from_today(days):
    return Expr("DateAdd('d', %d, Date())" % days)


def some_day(first_year=2021, years=4):
    y = first_year + rnd.below(years)
    m = 1 + rnd.below(12)
    d = 1 + rnd.below(28)
    return Date(y, m, d)


def insert(table, row):
    tables.setdefault(table, []).append(row)
    return row


def statements():
    """The rows as few statements: each table's rows in batches of one INSERT
    whose rows are a UNION ALL of constant SELECTs (one transaction each)."""
    out = []
    for table, rows in tables.items():
        out.append("")
        batches = []
        for row in rows:
            if not batches or len(batches[-1]) == BATCH or batches[-1][0].keys() != row.keys():
                batches.append([])
            batches[-1].append(row)
        for batch in batches:
            cols = list(batch[0].keys())
            selects = ["SELECT " + ", ".join(q(r[c]) for c in cols) for r in batch]
            out.append("INSERT INTO %s (%s)\n  %s;" % (table, ", ".join(cols), "\n  UNION ALL ".join(selects)))
    return out



# ------------------------------------------------------------------ users
USERS = [  # (number, id, name, password, level, super user, administrator, inactive, contact user)
    # DEMO is an administrator, so the one logon reaches every window, the system data and the company;
    # HANS shows what a plain salesperson sees. A level is 0 (no restriction) or four digits from 1000.
    (2, "DEMO", "Demo Sælger", "TAVMIR", 0, True, True, False, True),
    (3, "HANS", "Hans Hansen", "HANS1", 0, False, False, False, False),
    (4, "GRET", "Grete Jensen", "GRETE1", 1200, False, False, True, False),
    (5, "LARS", "Lars Bergström", "LARS1", 0, False, False, False, False),
    (6, "ANKE", "Anke Vogel", "ANKE1", 0, False, False, False, False),
]
SALES = [u for u in USERS if not u[7]]
# The users' own currencies (Currencies.RecordId in the order of CURRENCIES below; the others: the standard).
USER_CURRENCIES = {"LARS": 2, "ANKE": 1}

# Users (letters with Word 97/2000, code 11). The passwords are clear text: demo data only. The first logon of each
for _, uid, name, pw, level, sup, admin, inactive, contact in USERS:
    insert("[user]", {
        "User_ID": uid, "User_Navn": name, "User_Password": pw, "user_brugerniveau": level, "user_gruppe": 0,
        "user_kategori": 1, "User_Super": sup, "User_Master": admin, "User_tidsfastsatte": False,
        "User_brugere": inactive, "User_Dev": False, "User_Kontakt": contact, "user_antal_dage": 7, "user_firma_id": 0,
        "user_tekstbehandling": 11, "user_regneark": 0, "user_brevnummer": 0, "user_Groupware": 0,
        "User_Currency": USER_CURRENCIES.get(uid, 0)})

# Teams: the sales team with a team for the south below it.
insert("Teams", {"[Name]": "Salg", "Leader": 2})
insert("Teams", {"[Name]": "Salg Syd", "Leader": 5})
insert("TeamLinks", {"Team": 1, "SubTeam": 2, "Role": "Region"})
for team, user in [(1, 2), (1, 3), (2, 5), (2, 6)]:
    insert("TeamMembers", {"Team": team, "User_Nummer": user, "Role": "Sælger"})

# ------------------------------------------------------------------ code lists
TRADES = ["Byggeri", "Detailhandel", "Elektronik", "Engroshandel", "Fødevarer", "IT og software", "Landbrug",
          "Logistik", "Maskinindustri", "Rådgivning", "Sundhed", "Turisme"]
TARGETS = ["A-kunde", "B-kunde", "C-kunde", "Emne", "Forhandler", "Leverandør"]
GROUPS = ["Nyhedsbrev", "Messe 2024", "Julegave", "Partner", "Partner Plus"]
OWN = ["Nord", "Syd", "Øst", "Vest"]
FOLLOW = ["Telefonopkald", "Møde", "Tilbud følges op", "Demonstration", "Brev"]
OFFER_STATUS = [(10, "Åben"), (20, "Sendt"), (30, "Forhandling"), (40, "Vundet"), (50, "Tabt")]
DISTRICTS = ["Jylland", "Fyn", "Sjælland", "Sverige", "Norge", "Tyskland"]
LINK_TYPES = ["Backup-sælger", "Servicetekniker", "Key account"]
PROJECT_STATUS = [(10, "Idé"), (20, "Kvalificeret"), (30, "Beslutning"), (40, "Afsluttet")]  # codes from 10
PRODUCTS = [("CRM Basis", "CRM-100", 12500), ("CRM Pro", "CRM-200", 29500), ("Service", "SRV-10", 950),
            ("Kursus", "KUR-1", 4500), ("Integration", "INT-5", 18000)]
CASE_TYPES = [("Support", 100, 3010), ("Installation", 200, 3020), ("Konsulentopgave", 300, 3030)]  # from 100
JOBS = [(100, "Rådgivning", 1), (110, "Programmering", 2), (120, "Transport", 3), (130, "Administration", 4)]  # from 100
RESPONSIBILITIES = ["Indkøb", "Økonomi", "IT", "Ledelse", "Salg"]
ATTENTIONS = ["Direktionen", "Indkøbsafdelingen", "Økonomiafdelingen", "Salgsafdelingen"]
MATERIALS = ["Nyhedsbrev", "Prisliste", "Brochure", "Julekort"]
OFFER_CATEGORIES = ["Licens", "Service", "Kursus", "Konsulentydelse"]
PARTNER_LINK_TYPES = ["Forhandler", "Underleverandør", "Partner"]
CUSTOMER_LINK_TYPES = ["Datterselskab", "Moderselskab", "Samarbejdspartner"]
OFFER_SELECTS = [["Ny kunde", "Mersalg", "Genkøb"], ["Messe", "Web", "Anbefaling"], ["Lille", "Mellem", "Stor"]]
CURRENCIES = [  # code, name, the value of 100 units in Danish kroner (None: not in use)
    ("EUR", "Euro", 745), ("SEK", "Svenske kroner", 70), ("NOK", "Norske kroner", 63.8),
    ("USD", "US dollar", 690), ("GBP", "Britiske pund", 865), ("PLN", "Polske zloty", None)]

# Code lists.
for t in TRADES:
    insert("brancher", {"Brancher_branche": t})
for t in TARGETS:
    insert("kundekategorier", {"kategori_text": t})
for t in GROUPS:
    insert("gruppe", {"gruppe_tekst": t})
for t in OWN:
    insert("egen_tabel", {"egen_tekst": t})
for t in FOLLOW:
    insert("opfølgningstyper", {"Opfølgning_art": t})
for code, t in OFFER_STATUS:
    insert("tstatus", {"t_status_kode": code, "t_status_tekst": t})
for t in DISTRICTS:
    insert("distrikter", {"distrikt_tekst": t})
for t in LINK_TYPES:
    insert("linktype", {"Tekst": t})
    insert("KLinkType", {"Tekst": t})
for code, t in PROJECT_STATUS:
    insert("statuskoder", {"Status_kode": code, "Status_tekst": t})
for name, number, price in PRODUCTS:
    insert("produkter", {"produkt_kortnavn": name, "produkt_varenummer": number, "produkt_pris": price})
for name, number, account in CASE_TYPES:
    insert("SagsTypeKartotek", {"SAGNR": number, "SAGNAVN": name, "Fakt_kto_nr": account})
for number, name, group in JOBS:
    insert("JobKartotek", {"JOBNR": number, "JOBNAVN": name, "GRUPPE": group})
for t in ["Kundeaften", "Nyhedsbrev"]:
    insert("CampTypes", {"[Name]": t})
for t in ["Deltager", "Ønsker besøg", "Ikke interesseret"]:
    insert("CampRespTypes", {"[Name]": t})
for t in RESPONSIBILITIES:
    insert("kontaktkategori", {"KKategori_tekst": t})
for t in ATTENTIONS:
    insert("Attention", {"attention_tekst": t})
for t in MATERIALS:
    insert("lbmat", {"lbmat_tekst": t})
for t in OFFER_CATEGORIES:
    insert("tilbudskategori", {"tk_tekst": t})
for t in PARTNER_LINK_TYPES:
    insert("Cust_Offer_Link_Types", {"[Type]": t})
for t in CUSTOMER_LINK_TYPES:
    insert("Cust_Cust_Link_Types", {"[Name]": t})
for table, texts in zip(["Offer_Select1st", "Offer_Select2nd", "Offer_Select3rd"], OFFER_SELECTS):
    for t in texts:
        insert(table, {"[Text]": t})
for code, name, rate in CURRENCIES:
    insert("Currencies", {"ISOCurrency": code, "CurrencyName": name, "CurrencyExchangeRate": rate})

# ------------------------------------------------------------------ places and names
PLACES = [  # zip, city, country, phone prefix, streets, company suffixes, first names, last names
    ("dk", [("1050", "København K"), ("2100", "København Ø"), ("5000", "Odense C"), ("6700", "Esbjerg"),
            ("7100", "Vejle"), ("8000", "Aarhus C"), ("8700", "Horsens"), ("9000", "Aalborg"),
            ("4000", "Roskilde"), ("3000", "Helsingør"), ("7400", "Herning"), ("6000", "Kolding")],
     "Danmark", "+45",
     ["Havnegade", "Industrivej", "Nørregade", "Vestergade", "Østergade", "Søndergade", "Torvet", "Fabriksvej",
      "Strandvejen", "Bredgade", "Kirkevej", "Skovvej"],
     ["A/S", "ApS", "I/S", "& Søn", "& Co"],
     ["Anne", "Peter", "Lise", "Morten", "Mette", "Søren", "Karen", "Jens", "Birgitte", "Niels", "Hanne",
      "Mads", "Camilla", "Rasmus", "Louise", "Anders"],
     ["Nielsen", "Jensen", "Hansen", "Pedersen", "Andersen", "Christensen", "Larsen", "Sørensen", "Rasmussen",
      "Jørgensen", "Holm", "Dahl", "Berg", "Østergaard", "Søndergaard", "Kjær", "Mortensen", "Lund"]),
    ("se", [("211 20", "Malmö"), ("411 03", "Göteborg"), ("111 20", "Stockholm"), ("252 21", "Helsingborg"),
            ("222 21", "Lund")],
     "Sverige", "+46",
     ["Storgatan", "Drottninggatan", "Kungsgatan", "Hamngatan", "Industrigatan"],
     ["AB", "HB", "& Söner AB"],
     ["Anna", "Erik", "Karin", "Lars", "Eva", "Johan", "Maria", "Per", "Ingrid", "Magnus"],
     ["Andersson", "Johansson", "Karlsson", "Nilsson", "Eriksson", "Lindqvist", "Bergström", "Svensson",
      "Åkesson", "Öberg"]),
    ("no", [("0150", "Oslo"), ("5003", "Bergen"), ("7011", "Trondheim")],
     "Norge", "+47",
     ["Karl Johans gate", "Strandgaten", "Storgata", "Kongens gate"],
     ["AS", "ASA"],
     ["Ola", "Kari", "Ingrid", "Knut", "Silje", "Bjørn"],
     ["Hansen", "Johansen", "Olsen", "Larsen", "Haugen", "Bakke", "Solberg"]),
    ("de", [("20095", "Hamburg"), ("24103", "Kiel"), ("10115", "Berlin"), ("80331", "München"),
            ("24937", "Flensburg"), ("50667", "Köln")],
     "Tyskland", "+49",
     ["Hauptstraße", "Bahnhofstraße", "Hafenstraße", "Industriestraße", "Lindenallee", "Schillerstraße"],
     ["GmbH", "GmbH & Co. KG", "KG", "AG"],
     ["Jürgen", "Anke", "Klaus", "Sabine", "Thomas", "Petra", "Stefan", "Monika", "Uwe", "Katrin"],
     ["Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Schröder", "Becker", "Hoffmann", "Vogel",
      "Krüger"]),
]
WEIGHTS = [0, 0, 0, 0, 0, 0, 1, 1, 2, 3]  # mostly Danish, then Swedish, Norwegian, German

NAME_WORDS = ["Nordlys", "Vestkyst", "Fjord", "Skovly", "Havblik", "Klitgaard", "Bølgen", "Solvang", "Egely",
              "Lynge", "Stjerne", "Ravn", "Falk", "Nordic", "Baltic", "Polar", "Atlant", "Viking", "Ørn",
              "Bakkely", "Granly", "Elmegaard", "Mølle", "Kronborg"]
TRADE_WORDS = {
    "dk": ["Trading", "Maskiner", "Byg", "Transport", "Elektro", "Data", "Konsulenterne", "Handel", "Møbler",
           "Logistik", "VVS", "Foder", "Rejser", "Tryk"],
    "se": ["Bygg", "Maskin", "Data", "Handel", "Transport", "Konsult", "Möbler", "Trä"],
    "no": ["Bygg", "Fisk", "Data", "Maskin", "Shipping", "Handel"],
    "de": ["Handel", "Maschinenbau", "Stahlbau", "Logistik", "Elektrotechnik", "Software", "Möbel", "Druck"],
}
POSITIONS = {
    "dk": ["Direktør", "Indkøbschef", "Salgschef", "Økonomichef", "IT-chef", "Værkfører", "Indehaver",
           "Sekretær", "Lagerchef"],
    "se": ["VD", "Inköpschef", "Försäljningschef", "Ekonomichef", "IT-chef"],
    "no": ["Daglig leder", "Innkjøpssjef", "Salgssjef", "Økonomisjef"],
    "de": ["Geschäftsführer", "Einkaufsleiter", "Vertriebsleiter", "Leiter IT", "Prokurist"],
}
DEPARTMENTS = ["Salg", "Indkøb", "Økonomi", "IT", "Ledelse", "Produktion", "Lager"]
ASCII = str.maketrans({"æ": "ae", "ø": "oe", "å": "aa", "ä": "ae", "ö": "oe", "ü": "ue", "ß": "ss", "é": "e"})


def phone(prefix):
    return "%s %02d %02d %02d %02d" % (prefix, 20 + rnd.below(79), rnd.below(100), rnd.below(100),
                                      rnd.below(100))


def company_name(country, persons):
    kind = rnd.below(10)
    suffix = rnd.pick(country[5])
    if kind < 3:  # a family name: "Hansen A/S", "Müller GmbH"
        base = rnd.pick(country[7])
        if rnd.chance(40):
            base += " " + rnd.pick(TRADE_WORDS[country[0]])
    elif kind < 5:  # "Jens Kjær & Søn"
        base = rnd.pick(country[6]) + " " + rnd.pick(country[7])
    else:  # "Nordlys Trading"
        base = rnd.pick(NAME_WORDS) + " " + rnd.pick(TRADE_WORDS[country[0]])
    return base + " " + suffix


def web_name(name):
    words = name.lower().translate(ASCII).replace("&", " ").replace(".", " ").split()
    return "".join(w for w in words[:2] if w.isalnum())


# ------------------------------------------------------------------ customers and contacts
# Customers with their contact persons and salesperson links.
customers = []  # (number, name, customer number, salesperson, contact numbers with names)
contact_no = 0
used_names = set()
for number in range(1, CUSTOMERS + 1):
    country = PLACES[rnd.pick(WEIGHTS)]
    name = company_name(country, None)
    while name in used_names:
        name = company_name(country, None)
    used_names.add(name)
    zipcode, city = rnd.pick(country[1])
    salesperson = rnd.pick(SALES)
    created = some_day()
    web = web_name(name)
    tld = {"dk": "dk", "se": "se", "no": "no", "de": "de"}[country[0]]
    groups = "".join(g + SEP for g in GROUPS if rnd.chance(20))
    row = {
        "Firma_Kundenummer": str(10000 + number),
        "Firma_Firmanavn_1": name,
        "Firma_Firmanavn_2": ("Afd. " + city) if rnd.chance(10) else None,
        "Firma_Adresse_1": "%s %d" % (rnd.pick(country[4]), 1 + rnd.below(120)),
        "Firma_Postnummer": zipcode,
        "Firma_Postdistrikt": city,
        "Firma_Postbox": ("Postboks %d" % (100 + rnd.below(900))) if rnd.chance(15) else None,
        "Firma_Land": country[2],
        "Firma_Telefonnummer": phone(country[3]),
        "Firma_Telefax": phone(country[3]) if rnd.chance(30) else None,
        "firma_www": ("www.%s.%s" % (web, tld)) if rnd.chance(70) else None,
        "firma_email": ("info@%s.%s" % (web, tld)) if rnd.chance(65) else None,
        "Firma_branche": 1 + rnd.below(len(TRADES)),
        # Every customer has a target group (the editor asks for one); the draw stays as it was.
        "Firma_kategori": (1 + rnd.below(len(TARGETS))) if rnd.chance(92) else 1 + number % len(TARGETS),
        "firma_gruppe": groups or None,
        "peger_egen_tabel": (1 + rnd.below(len(OWN))) if rnd.chance(50) else None,
        "Firma_Peger_til_sælger": salesperson[0],
        "Firma_prio": "ABCDEFGHIJKL"[rnd.below(12)],
        "Firma_antal_ansatte": rnd.pick([1, 3, 5, 8, 12, 20, 35, 50, 80, 120, 250, 600]),
        "Firma_Andel_af_ejerforhold": rnd.pick([0, 0, 0, 10, 25, 33, 50, 75, 100]),
        "Firma_Ejerforhold": rnd.pick([None, "Privatejet", "Familieejet", "Koncern", "Andelsselskab"]),
        "Firma_Oprettet": created,
        "Firma_Oprettet_af": "DEMO",
        "Firma_ændret": created.plus(rnd.below(300)),
        "Firma_Ændret_Af": salesperson[1],
        "Firma_MailStop": rnd.chance(5),
        "firma_noter": "Kunde siden %d." % created.y if rnd.chance(30) else None,
        "egen_1": rnd.pick([None, "Guld", "Sølv", "Bronze"]),
        "Firma_Last": None,
    }
    customer_row = insert("Kunder", row)
    contacts = []
    for _ in range(1 + rnd.below(4)):
        contact_no += 1
        first, last = rnd.pick(country[6]), rnd.pick(country[7])
        person_sales = salesperson if rnd.chance(85) else rnd.pick(SALES)
        insert("Kontakt", {
            "Kontakt_Kundenummer": number,
            "Kontakt_navn": first + " " + last,
            "FirstNames": first,
            "LastName": last,
            "Kontakt_Stilling": rnd.pick(POSITIONS[country[0]]),
            "Kontakt_Afdeling": rnd.pick(DEPARTMENTS) if rnd.chance(60) else None,
            "Kontakt_Land": country[2],
            "Kontakt_Telefonnummer": phone(country[3]),
            "Kontakt_Telefax": phone(country[3]) if rnd.chance(60) else None,
            "kontakt_email": ("%s.%s@%s.%s" % (first, last, web, tld)).lower().translate(ASCII)
            if rnd.chance(75) else None,
            "Kontakt_Peger_til_sælger": person_sales[0],
            "Kontakt_Sælger": person_sales[2],
            "Kontakt_Oprettet": created,
            "Kontakt_Oprettet_af": "DEMO",
            "kontakt_MailStop": rnd.chance(5),
        })
        contacts.append((contact_no, first + " " + last))
    if rnd.chance(12):
        insert("Kundelink", {"Kundenr": number, "linktype": 1 + rnd.below(len(LINK_TYPES)),
                             "Saelger": rnd.pick(SALES)[0]})
    if rnd.chance(5):
        insert("Kontaktlink", {"Kontaktnr": contacts[0][0], "linktype": 1 + rnd.below(len(LINK_TYPES)),
                               "Saelger": rnd.pick(SALES)[0]})
    customers.append((number, name, str(10000 + number), salesperson, contacts, customer_row))

# ------------------------------------------------------------------ activities
# Activities: done ones in the past, open ones ahead.
PURPOSES = ["Opfølgning på tilbud", "Præsentation af nyt produkt", "Aftale om demonstration",
            "Kvartalsmøde", "Afklaring af behov", "Fornyelse af serviceaftale", "Ring om levering"]
RESULTS = ["Positiv, sender materiale", "Ikke interesseret lige nu", "Ønsker nyt møde",
           "Bestilling modtaget", "Ringer tilbage i næste uge"]
for number, name, _, salesperson, contacts, customer_row in customers:
    last_done = None
    for _ in range(rnd.below(5)):
        done = rnd.chance(60)
        day = some_day(2024, 1) if done else some_day(2025, 2)
        kind = rnd.pick([0, 1, 1, 2])
        follow = 1 + rnd.below(len(FOLLOW))
        contact = rnd.pick(contacts) if rnd.chance(85) else None
        start = Date(1899, 12, 30, 8 + rnd.below(9), rnd.pick([0, 15, 30, 45]))
        end = Date(1899, 12, 30, start.hh + 1, start.mm) if kind == 2 else None
        text = ((" %02d:%02d" % (end.hh, end.mm)) if end else "") + " " + FOLLOW[follow - 1][:10] + " " + name[:25]
        insert("Tasks", {
            "Task_Dato": day, "Task_Start": start, "Task_End": end, "Task_Udført": done,
            "Task_Bruger": salesperson[0], "Task_kundenummer": number,
            "Task_kontaktnummer": contact[0] if contact else None, "task_opfølgningsnummer": follow,
            "Task_Type": kind, "task_high": rnd.below(3), "Task_Tidsfastsat": kind != 2, "task_telefon": kind == 1,
            "Task_Tekst": text.lstrip()[:40] if end else text[:40], "Task_fuld_tekst": rnd.pick(PURPOSES),
            "Task_konklussion": rnd.pick(RESULTS) if done else None,
            "Task_tidsforbrug": rnd.pick([15, 30, 45, 60]) if done else 0,
            "Task_aktivitet": FOLLOW[follow - 1], "Task_firmanavn": name,
            "Task_kontaktnavn": contact[1] if contact else None, "Attachment_Type": 0,
            "task_foreløbig": False,
        })
        if done and (last_done is None or (day.y, day.m, day.d) > (last_done.y, last_done.m, last_done.d)):
            last_done = day
    customer_row["Firma_Last"] = last_done

# ------------------------------------------------------------------ offers, projects, cases
# Offers, sales projects and cases.
offer_counter = {}
offers = 0
for number, name, customer_no, salesperson, contacts, _ in customers:
    if rnd.chance(25):
        offers += 1
        uid = salesperson[1]
        offer_counter[uid] = offer_counter.get(uid, 0) + 1
        status = rnd.below(len(OFFER_STATUS))
        contact = rnd.pick(contacts)
        created = some_day(2023, 2)
        insert("Tilbud", {
            "t_tilbudsnummer": "%s%07d" % (uid, offer_counter[uid]),
            "t_navn": rnd.pick(["CRM til salgsafdelingen", "Serviceaftale", "Udvidelse af licenser",
                                "Kursuspakke", "Integration til økonomisystem"]),
            "t_peger_til_kunde": number, "t_Peger_til_kontaktperson": contact[0], "t_Status": status + 1,
            "t_Oprettet_af": salesperson[0], "t_Følges_op_af": salesperson[0], "t_oprettelsesdato": created,
            "t_tilbudsdato": created.plus(2), "t_afsluttet": created.plus(40) if status >= 3 else None,
            "t_Sandsynlighed": rnd.pick([10, 25, 50, 75, 90]), "t_distriktnummer": 1 + rnd.below(len(DISTRICTS)),
            "t_gruppe": 0, "t_kunde_klartekst": name[:50], "t_kontaktperson_klartekst": contact[1],
            "t_status_klartekst": OFFER_STATUS[status][1],
        })
        if rnd.chance(30):
            partner = rnd.pick(customers)
            insert("Customer_Offer_link", {"Offer_no": offers, "Customer_no": partner[0], "Linktype": 1})
    if rnd.chance(10):
        product = 1 + rnd.below(len(PRODUCTS))
        start = some_day(2024, 1)
        insert("projekter", {
            "Projekt_firmanummer": number, "Projekt_kortnavn": PRODUCTS[product - 1][0] + " " + str(start.y),
            "Projekt_kontaktperson": rnd.pick(contacts)[0], "Projekt_bruger": salesperson[0],
            "Projekt_produktnummer": product, "projekt_statuskode": 1 + rnd.below(len(PROJECT_STATUS)),
            "Projekt_igangsættelse": start, "projekt_beslutning": start.plus(60),
            "Projekt_beløbsramme": PRODUCTS[product - 1][2] * (1 + rnd.below(5)),
            "Projekt_sandsynlighed": rnd.pick([20, 40, 60, 80]), "projekt_ressource": 0,
        })

case_counter = {}
for number, name, customer_no, salesperson, contacts, _ in customers:
    if rnd.chance(6):
        uid = salesperson[1]
        case_counter[uid] = case_counter.get(uid, 0) + 1
        case_no = "%s%07d" % (uid, case_counter[uid])
        start = some_day(2024, 1)
        insert("Sagskartotek", {
            "SAGSNUMMER": case_no, "EJDNR": number, "KONTAKTPERSON": rnd.pick(contacts)[0],
            "OPRETTELSESDATO": start, "MEDOPRET": salesperson[0], "MEDANSVAR": salesperson[0],
            "SAGSTYPE": 1 + rnd.below(len(CASE_TYPES)), "STARTDATO": start,
            "SLUTDATO": start.plus(30) if rnd.chance(40) else None, "DEADL1": start.plus(14),
            "TEXTDEADL1": "Første leverance",
        })
        for _ in range(1 + rnd.below(3)):
            job = rnd.pick(JOBS)
            insert("Posteringskartotek", {
                "SAGNR": case_no, "JOBNR": job[0], "MEDINT": uid, "DATO": start.plus(rnd.below(20)),
                "TID": rnd.pick([30, 60, 90, 120, 240]), "Description": job[1], "ejdnr": customer_no,
            })
# DEMO's cases of Havblik Transport & Co: one open, one that ended yesterday (its end date is
# set when the demo folder is made, below).
havblik = [c for c in customers if c[1] == "Havblik Transport & Co"][0]
for ended in (False, True):
    case_counter["DEMO"] = case_counter.get("DEMO", 0) + 1
    case_no = "DEMO%07d" % case_counter["DEMO"]
    insert("Sagskartotek", {
        "SAGSNUMMER": case_no, "EJDNR": havblik[0], "KONTAKTPERSON": havblik[4][0][0],
        "OPRETTELSESDATO": Date(2026, 11, 2), "MEDOPRET": 2, "MEDANSVAR": 2, "SAGSTYPE": 2 if ended else 1,
        "STARTDATO": Date(2026, 11, 2), "SLUTDATO": None, "DEADL1": Date(2027, 1, 15),
        "TEXTDEADL1": "Afsluttende møde" if ended else "Første leverance",
    })
    insert("Posteringskartotek", {
        "SAGNR": case_no, "JOBNR": 100, "MEDINT": "DEMO", "DATO": Date(2026, 11, 9), "TID": 90,
        "Description": "Rådgivning", "BEM": "Opstartsmøde", "ejdnr": havblik[2],
    })
ended_yesterday = case_no
for uid, n in sorted(case_counter.items()):
    number = [u[0] for u in USERS if u[1] == uid][0]
    insert("bruger_sagsnummer", {"Id": uid, "brugernummer": number, "snummer": n})
for uid, n in sorted(offer_counter.items()):
    number = [u[0] for u in USERS if u[1] == uid][0]
    insert("[bruger tilbudsnummer]", {"tu_id": uid, "tu_brugernummer": number, "tu_tnummer": n})

# ------------------------------------------------------------------ campaigns
# Two past campaigns with an element each and their participants.
insert("Camps", {"[Name]": "Kundeaften 2025", "CampType": 1, "Leader": 2, "[Start]": Date(2025, 1, 15),
                 "[End]": Date(2025, 3, 31)})
insert("Camps", {"[Name]": "Nyhedsbrev forår", "CampType": 2, "Leader": 5, "[Start]": Date(2024, 3, 1),
                 "[End]": Date(2024, 5, 31)})
insert("CampElms", {"Camp": 1, "[Name]": "Invitation", "CampElmType": 1, "TaskType": 1, "FollowUp": 1,
                    "ElmDate": Date(2025, 1, 20, 10, 0), "FullText": "Ring og inviter til kundeaften",
                    "Budget": 5000, "[Start]": Date(2025, 1, 15)})
insert("CampElms", {"Camp": 2, "[Name]": "Udsendelse", "CampElmType": 2, "Attention": 2, "Budget": 1500,
                    "[Start]": Date(2024, 3, 1)})
for elm in (1, 2):
    for resp in (1, 2, 3):
        insert("CampElmResps", {"CampElm": elm, "CampRespType": resp})
particip = 0
for number, name, _, salesperson, contacts, _ in customers:
    for camp in (1, 2):
        if rnd.chance(8):
            particip += 1
            insert("CampParticips", {"Camp": camp, "Customer": number, "Contact": contacts[0][0],
                                     "Deactivated": False})
            insert("CampParticipElms", {"CampParticip": particip, "CampElm": camp})
# A running campaign of DEMO's and one still to come, their participants chosen by
# customer number (the numbers drawn above stay as they were).
insert("Camps", {"[Name]": "Messe 2026", "CampType": 1, "Leader": 2, "[Start]": Date(2026, 9, 1)})
insert("Camps", {"[Name]": "Kundeaften 2030", "CampType": 1, "Leader": 2, "[Start]": Date(2030, 1, 15),
                 "[End]": Date(2030, 3, 31)})
insert("CampElms", {"Camp": 3, "[Name]": "Opfølgning", "CampElmType": 1, "TaskType": 1, "FollowUp": 1,
                    "ElmDate": Date(2026, 12, 16, 9, 30), "FullText": "Ring efter messen", "Budget": 8000,
                    "[Start]": Date(2026, 9, 1)})
# The fair's thank-you letter: a document element.
insert("CampElms", {"Camp": 3, "[Name]": "Tak for besøget", "CampElmType": 2, "Attention": 4, "Budget": 2500,
                    "[Start]": Date(2026, 9, 15)})
for resp in (1, 2, 3):
    insert("CampElmResps", {"CampElm": 3, "CampRespType": resp})
for number, name, _, salesperson, contacts, _ in customers:
    for camp, every in ((3, 9), (4, 11)):
        if number % every == 0:
            particip += 1
            insert("CampParticips", {"Camp": camp, "Customer": number, "Contact": contacts[0][0],
                                     "Deactivated": False})
            if camp == 3:
                insert("CampParticipElms", {"CampParticip": particip, "CampElm": 3})
# A few responses already given to the customer evening's invitation.
for particip, resp, confirmed in ((1, 1, True), (2, 1, True), (3, 3, True), (4, 2, False)):
    insert("CampParticipResps", {"CampParticip": particip, "CampElm": 1, "CampRespType": resp,
                                 "Confirmed": confirmed})

# ------------------------------------------------------------------ saved customer/contact searches
# Two of DEMO's saved searches with the criteria the criterion editor writes.
SEP = "\u00ca"
insert("CCQueries", {"[Name]": "Byggeri i Jylland", "Creator": 2, "Created": Date(2025, 2, 3), "Locked": False,
                     "Notes": "Byggefirmaer med postnummer 6000-9999"})
insert("CCQueries", {"[Name]": "Prioritet A og B", "Creator": 2, "Created": Date(2025, 5, 12), "Locked": False})
insert("CCQCriterias", {"CCQuery": 1, "[Sequence]": 1, "Combination": 3, "Tbl": "kunder", "Fld": "Firma_branche",
                        "Clause": "([Firma_branche] IN (1))", "Description": "Kunde: Branche Byggeri",
                        "S1": "0", "S2": "", "I": 0, "M": "1" + SEP})
insert("CCQCriterias", {"CCQuery": 1, "[Sequence]": 2, "Combination": 3, "Tbl": "kunder", "Fld": "Firma_Postnummer",
                        "Clause": "(Firma_Postnummer >= '6000') AND (Firma_Postnummer <= '9999')",
                        "Description": "Kunde: Postnummer 6000 .. 9999", "S1": "6000", "S2": "9999", "I": 0,
                        "M": ""})
insert("CCQCriterias", {"CCQuery": 2, "[Sequence]": 1, "Combination": 3, "Tbl": "kunder", "Fld": "Firma_prio",
                        "Clause": "(Firma_prio IN ('A', 'B'))", "Description": "Kunde: Prioritet A, B", "S1": "",
                        "S2": "", "I": 0, "M": "A" + SEP + "B"})

# ------------------------------------------------------------------ customer links and zip codes
# Group links between customers of the same country (owner, its linked customer and the link type),
# and the zip codes the customers live at.
for i in range(12):
    owner = customers[i * 20]
    linked = customers[i * 20 + 7]
    insert("Cust_Cust_Links", {"Owner": owner[0], "OwnerLinkType": 1 + i % len(CUSTOMER_LINK_TYPES),
                               "Customer": linked[0], "LinkType": 1 + (i + 1) % len(CUSTOMER_LINK_TYPES)})
for country in PLACES:
    for zipcode, city in country[1]:
        insert("Postnummer", {"Postnummer": zipcode, "[By]": city})

# ------------------------------------------------------------------ reports
# Two custom reports that show their rows in the standard list: one over every
# customer, one that asks for a postal code.
insert("reports", {"report_nummer": 100, "report_name": "Kunder pr. by",
                   "report_filename": "SELECT Firma_Nummer AS Customer, Firma_Firmanavn_1, Firma_Postnummer, "
                                      "Firma_Postdistrikt, Firma_Telefonnummer FROM Kunder "
                                      "ORDER BY Firma_Postdistrikt, Firma_Firmanavn_1",
                   "report_destination": "sql-view", "report_copies": 1})
insert("reports", {"report_nummer": 101, "report_name": "Kunder i et postnummer",
                   "report_filename": "SELECT Firma_Nummer AS Customer, Firma_Firmanavn_1, Firma_Postdistrikt "
                                      "FROM Kunder WHERE Firma_Postnummer = [Postnummer] ORDER BY Firma_Firmanavn_1",
                   "report_destination": "sql-view", "report_copies": 1})

# ------------------------------------------------------------------ projects
# Projects of this winter for every salesperson (Grete's level 1200 among them), across
# the status codes and products; some passed on to another customer, some without a
# contact person. A generator of their own keeps the rows above as they were.
prj = Lcg(20261215)
for i in range(24):
    number, name, customer_no, _, contacts, _ = customers[(i * 13) % len(customers)]
    salesperson = USERS[i % len(USERS)]
    product = 1 + i % len(PRODUCTS)
    start = Date(2026, 11 + prj.below(2), 1 + prj.below(28))
    passed = customers[(i * 13 + 5) % len(customers)][0] if i % 6 == 0 else 0
    insert("projekter", {
        "Projekt_firmanummer": number, "Projekt_kortnavn": "%s %s" % (PRODUCTS[product - 1][0], name.split()[0]),
        "Projekt_kontaktperson": prj.pick(contacts)[0] if i % 4 else 0, "Projekt_bruger": salesperson[0],
        "Projekt_produktnummer": product, "projekt_statuskode": 1 + i % len(PROJECT_STATUS),
        "Projekt_igangsættelse": start, "projekt_beslutning": start.plus(30 + prj.below(60)),
        "Projekt_beløbsramme": PRODUCTS[product - 1][2] * (1 + prj.below(8)),
        "Projekt_sandsynlighed": prj.pick([10, 25, 50, 75, 90]), "projekt_ressource": prj.below(40),
        "projekt_videregivet": passed,
        "projekt_beskrivelse": "Første møde holdt; næste skridt er en demonstration.",
    })

# ------------------------------------------------------------------ items and offer lines
# The items the offer lines are made from, and one to three lines on each offer, one in four
# in euro (Currencies.RecordId 1, 745 per 100). A generator of their own keeps the rows above as they were.
ITEMS = [  # item number, short name, unit, price, cost price
    ("A-100", "CRM Basis licens", "stk", 1250, 700), ("A-110", "CRM Pro licens", "stk", 2950, 1500),
    ("A-120", "CRM Mobil licens", "stk", 450, 200), ("A-200", "Serverlicens", "stk", 9500, 6000),
    ("B-100", "Installation", "time", 950, 500), ("B-110", "Konsulent", "time", 1100, 600),
    ("B-200", "Projektledelse", "time", 1250, 700), ("C-100", "Kursus, 1 dag", "dag", 4500, 2000),
    ("C-110", "Kursus, 2 dage", "stk", 8000, 3800), ("D-100", "Serviceaftale, år", "år", 12000, 5000),
    ("D-110", "Hosting, måned", "md", 800, 350), ("E-100", "Integration til økonomi", "stk", 18000, 9000)]
for number, text, unit, price, cost in ITEMS:
    insert("items", {"Item_no": number, "Item_Text": text, "Unit": unit, "Price": price, "CostPrice": cost,
                     "[Note]": " "})
lin = Lcg(20261216)
for offer_no, offer in enumerate(tables.get("Tilbud", []), start=1):
    probability = offer["t_Sandsynlighed"]
    for _ in range(1 + lin.below(3)):
        number, text, unit, price, cost = lin.pick(ITEMS)
        count = 1 + lin.below(5)
        discount = lin.pick([0, 0, 5, 10])
        euro = lin.chance(25)
        rate = 745 if euro else 100
        amount = round(count * price * (100 - discount) / 100, 4)
        insert("Offer_Lines", {
            "Offer_no": offer_no, "Item_no": number, "Item_text": text, "Currency": 1 if euro else None,
            "CurrencyRate": rate, "Item_price": price, "Discount": discount, "[Number]": count, "Amount": amount,
            "AmountStdCurrency": round(amount * rate / 100, 4), "Percantage": probability,
            "Calc_Amount": round(amount * probability / 100, 4), "CostPriceUnit": cost, "CostPrice": count * cost,
            "Updated": offer["t_tilbudsdato"],
        })

# ------------------------------------------------------------------ the days around today
# DEMO's and HANS's activities dated from the day the demo folder is made, for the today
# overview: today a meeting 09:00-10:30, a task and a phone call due 08:30 (the reminder's),
# more in the days ahead and done ones in the days before.
AROUND = [  # (days from today, type, start, end, done, follow-up, purpose)
    (0, 2, (9, 0), (10, 30), False, 2, "Kvartalsmøde"),
    (0, 0, (11, 0), None, False, 3, "Opfølgning på tilbud"),
    (0, 1, (8, 30), None, False, 1, "Ring om levering"),
    (0, 1, (14, 0), None, False, 1, "Afklaring af behov"),
    (1, 2, (13, 0), (14, 0), False, 4, "Aftale om demonstration"),
    (2, 1, (10, 15), None, False, 1, "Fornyelse af serviceaftale"),
    (5, 0, (12, 0), None, False, 5, "Præsentation af nyt produkt"),
    (12, 2, (9, 30), (11, 0), False, 2, "Kvartalsmøde"),
    (-1, 1, (15, 0), None, True, 1, "Ring om levering"),
    (-2, 2, (10, 0), (11, 30), True, 2, "Afklaring af behov"),
    (-6, 0, (9, 0), None, True, 3, "Opfølgning på tilbud"),
]
near = Lcg(20261216)
for user in USERS[:2]:
    for days, kind, start, end, done, follow, purpose in AROUND:
        number, name, _, _, contacts, _ = customers[near.below(len(customers))]
        contact = near.pick(contacts)
        ends = Date(1899, 12, 30, end[0], end[1]) if end else None
        text = ((" %02d:%02d" % end) if end else "") + " " + FOLLOW[follow - 1][:10] + " " + name[:25]
        insert("Tasks", {
            "Task_Dato": days_from_today(days), "Task_Start": Date(1899, 12, 30, start[0], start[1]),
            "Task_End": ends, "Task_Udført": done, "Task_Bruger": user[0], "Task_kundenummer": number,
            "Task_kontaktnummer": contact[0], "task_opfølgningsnummer": follow,
            "Task_Type": kind, "task_high": near.below(3), "Task_Tidsfastsat": kind != 2, "task_telefon": kind == 1,
            "Task_Tekst": text.lstrip()[:40] if end else text[:40], "Task_fuld_tekst": purpose,
            "Task_konklussion": near.pick(RESULTS) if done else None,
            "Task_tidsforbrug": near.pick([15, 30, 45, 60]) if done else 0,
            "Task_aktivitet": FOLLOW[follow - 1], "Task_firmanavn": name,
            "Task_kontaktnavn": contact[1], "Attachment_Type": 0, "task_foreløbig": False,
        })

# ------------------------------------------------------------------ documents
# The template registers name the files of data/demo/template (BREV.SKA, TILBUD.TSK, NYHED.FLT);
# the first customers have letters in DEMO's own folder and in the common folder
# (data/demo/Dokument/DEMO, data/demo/Common), which the run script copies into the demo folder.
insert("stddokumenter", {"stddoc_kortnavn": "BREV", "stddoc_tekst": "Standardbrev"})
insert("Tilbudsskabeloner", {"ts_kortnavn": "TILBUD", "ts_tekst": "Følgebrev til tilbud"})
insert("Flettedokumenter", {"flet_kortnavn": "NYHED", "flet_tekst": "Nyhedsbrev"})
DOCUMENTS = [  # (customer index, days from today, file, common, kind, description)
    (0, -40, "Velkomstbrev.txt", False, "BREV", "Velkomstbrev"),
    (0, -12, "Prisliste 2026.txt", True, "txt", "Prisliste 2026"),
    (1, -5, "Mødereferat.txt", False, "txt", "Mødereferat"),
    (1, -12, "Prisliste 2026.txt", True, "txt", "Prisliste 2026"),
]
for index, days, file, common, kind, text in DOCUMENTS:
    number, name, _, _, contacts, _ = customers[index]
    insert("dokument", {
        "Dokument_kunde": number, "Dokument_Kundenavn": name[:40], "Dokument_kontakt": contacts[0][0],
        "Dokument_Attention": contacts[0][1][:40], "Dokument_Dato": days_from_today(days),
        "Dokument_Overskrift": text, "Dokument_Beskrivelse": text, "Dokument_filnavn": file,
        "Dokument_art": kind, "Dokument_user": USERS[0][0], "Dokument_common": common, "Dokument_Moved": False,
    })

sys.stdout.reconfigure(encoding="utf-8", newline="\n")
print("-- Demo data for the program's run script: users, code lists and %d customers with" % CUSTOMERS)
print("-- their contact persons, activities, offers, projects, cases and campaigns.")
print("-- The users' passwords are clear text (demo data only); the first logon of each user")
print("-- replaces the clear text by its salted hash.")
print("-- Made by make_demo.py beside this file; change that and run it again.")
print("\n".join(statements()))
print("")
print("UPDATE Sagskartotek SET SLUTDATO = DateAdd('d', -1, Date()) WHERE SAGSNUMMER = %s;" % q(ended_yesterday))
print("UPDATE firma SET Firma_Navn = 'Tavmir Demo ApS', Firma_BesøgAdresse = 'Havnegade 12', "
      "Firma_Postadresse = 'Postboks 120', Firma_Postnr = '8000', Firma_By = 'Aarhus C', Firma_land = 'Danmark', "
      "Firma_telefon = '+45 70 20 30 40', Firma_Currency = 0;")
