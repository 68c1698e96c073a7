#!/usr/bin/env python3
"""Writes the starting corpus of the jetsql fuzz target.

corpus/    statements the engine must answer (rows, a count or a numbered
           error): statements of the translator's golden cases, NUL bytes,
           invalid UTF-8, huge names and numbers, moderate nesting.
crashers/  statements that once crashed the engine or kept it busy for
           minutes: a DEFAULT with -1^<name>, deep nesting of every kind and
           very wide statements. Each now ends in a numbered error; the
           replay test runs them too.

Run it again after changing it; it rewrites both folders.
"""
import pathlib
import re
import shutil

HERE = pathlib.Path(__file__).resolve().parent
GOLDEN = HERE.parent / "Platform" / "Jet" / "golden" / "translate.txt"


def write(folder, name, data):
    if isinstance(data, str):
        data = data.encode("utf-8")
    (HERE / folder / name).write_bytes(data)


def golden_statements(count):
    statements = [m.group(1) for m in re.finditer(r"^jet: (.*)$", GOLDEN.read_text(encoding="utf-8"), re.M)]
    step = max(1, len(statements) // count)
    return statements[::step][:count]


def nest(open_, middle, close, depth):
    return open_ * depth + middle + close * depth


def main():
    for folder in ("corpus", "crashers"):
        shutil.rmtree(HERE / folder, ignore_errors=True)
        (HERE / folder).mkdir()

    # ---- corpus
    for i, sql in enumerate(golden_statements(50)):
        write("corpus", f"golden-{i:02d}", sql)
    write("corpus", "lines", "SELECT Firma_Navn FROM Kunder\n\nUPDATE Kunder SET Firma_By = 'x'\r\n"
          "SELECT Count(*) FROM Kunder WHERE Firma_By = 'x'\nDELETE FROM Kunder\n")
    write("corpus", "nul-in-text", b"SELECT Firma_Navn FROM Kunder WHERE Firma_Navn = 'a\x00b'")
    write("corpus", "nul-in-name", b"SELECT [Firma\x00Navn] FROM Kunder")
    write("corpus", "nul-between", b"SELECT\x00Firma_Navn FROM Kunder")
    write("corpus", "nul-in-insert", b"INSERT INTO Kunder (Firma_Navn) VALUES ('x\x00y')")
    write("corpus", "invalid-utf8-text", b"SELECT '\xff\xfe\xc3' FROM Kunder")
    write("corpus", "invalid-utf8-name", b"SELECT [\xc3\x28] FROM Kunder WHERE \xe2\x82 = 1")
    write("corpus", "huge-name", "SELECT [" + "n" * 20000 + "] FROM Kunder")
    write("corpus", "huge-alias", "SELECT 1 AS " + "a" * 20000 + " FROM Kunder")
    write("corpus", "huge-table", "CREATE TABLE " + "t" * 20000 + " (a LONG)")
    write("corpus", "huge-number", "SELECT 1" + "0" * 400 + " FROM Kunder")
    write("corpus", "huge-exponent", "SELECT 1e999, -1e999, 1e-999 FROM Kunder")
    write("corpus", "huge-text", "SELECT '" + "x" * 20000 + "' FROM Kunder")
    write("corpus", "huge-date", "SELECT #99999999/99/99# FROM Kunder")
    write("corpus", "parens-200", "SELECT " + nest("(", "1", ")", 200) + " FROM Kunder")
    write("corpus", "not-200", "SELECT * FROM Kunder WHERE " + "NOT " * 200 + "Firma_Aktiv")
    write("corpus", "subqueries-50", "SELECT " + nest("(SELECT ", "1", " FROM Kunder)", 50) + " FROM Kunder")
    write("corpus", "token-soup", "SELECT SELECT FROM FROM WHERE ((( ,,, ))) ''' [[[ ### && ! ** ;;")
    write("corpus", "unclosed", "SELECT 'abc FROM [Kunder WHERE #1/2")
    write("corpus", "default-plain", "CREATE TABLE d1 (a LONG DEFAULT -1, b TEXT(5) DEFAULT 'x')")
    write("corpus", "wide-500", "SELECT " + ",".join(["1"] * 500) + " FROM Kunder")

    # ---- crashers
    write("crashers", "default-pow-name", "CREATE TABLE x (a LONG DEFAULT -1^b)")
    write("crashers", "default-pow-bracket", "CREATE TABLE x (a LONG DEFAULT -1^[x])")
    write("crashers", "default-pow-dotted", "CREATE TABLE x (a LONG DEFAULT -1^t.b)")
    write("crashers", "default-pow-alter", "ALTER TABLE Kunder ADD COLUMN z LONG DEFAULT -1^b")
    write("crashers", "deep-parens", "SELECT " + nest("(", "1", ")", 10000) + " FROM Kunder")
    write("crashers", "deep-calls", "SELECT " + nest("Abs(", "1", ")", 10000) + " FROM Kunder")
    write("crashers", "deep-subqueries", "SELECT " + nest("(SELECT ", "1", " FROM Kunder)", 6000) + " FROM Kunder")
    write("crashers", "deep-not", "SELECT * FROM Kunder WHERE " + "NOT " * 25000 + "Firma_Aktiv")
    write("crashers", "deep-minus", "SELECT " + "- " * 25000 + "1 FROM Kunder")
    write("crashers", "deep-plus", "SELECT 1" + "+1" * 25000 + " FROM Kunder")
    write("crashers", "deep-and", "SELECT * FROM Kunder WHERE " + " AND ".join(["1"] * 25000))
    write("crashers", "deep-from-parens", "SELECT * FROM " + nest("(", "Kunder", ")", 45000))
    write("crashers", "wide-select", "SELECT " + ",".join(["1"] * 40000) + " FROM Kunder")


if __name__ == "__main__":
    main()
