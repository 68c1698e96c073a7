// Value, text and name helpers, and values in their serialised text form.
#include "DialogService.h"
#include "ProgramInfo.h"
#include "modUtil.h"
#include "modVarUtil.h"

#include <gtest/gtest.h>

#include <QFont>

using Vb::Variant;

namespace {

// IsBlank accepts only Null, Empty and texts of spaces; IsBlankOrZero also accepts a numeric zero
// and the text "0", but not " 0", and never False.
TEST(modUtil, BlankTests) {
  struct Case {
    Variant value;
    bool blank;
    bool blankOrZero;
  };
  const Case cases[] = {
      {Variant::null(), true, true},
      {Variant(), true, true},
      {Variant(QString()), true, true},
      {Variant(QStringLiteral("   ")), true, true},
      {Variant(QStringLiteral("\t")), false, false},  // only the blank counts as blank
      {Variant(0), false, true},
      {Variant(0.0), false, true},
      {Variant(QStringLiteral("0")), false, true},
      {Variant(QStringLiteral(" 0")), false, false},
      {Variant(false), false, false},
      {Variant(QStringLiteral(" x ")), false, false},
      {Variant(QDate(2026, 1, 1)), false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(modUtil::IsBlank(c.value), c.blank) << ::testing::PrintToString(c.value);
    EXPECT_EQ(modUtil::IsBlankOrZero(c.value), c.blankOrZero) << ::testing::PrintToString(c.value);
  }
}

// Null equals only Null, Empty equals 0, a number equals its text, and texts compare
// case-sensitively; VarMin and VarMax ignore a Null side.
TEST(modUtil, EqualMinAndMax) {
  EXPECT_TRUE(modUtil::VarEqual(Variant::null(), Variant::null()));
  EXPECT_FALSE(modUtil::VarEqual(Variant::null(), Variant(0)));
  EXPECT_FALSE(modUtil::VarEqual(Variant(0), Variant::null()));
  EXPECT_TRUE(modUtil::VarEqual(Variant(), Variant(0)));
  EXPECT_TRUE(modUtil::VarEqual(Variant(12), Variant(QStringLiteral("12"))));
  EXPECT_FALSE(modUtil::VarEqual(Variant(QStringLiteral("a")), Variant(QStringLiteral("A"))));

  EXPECT_EQ(modUtil::VarMin(Variant::null(), Variant(5)), Variant(5));
  EXPECT_EQ(modUtil::VarMin(Variant(5), Variant::null()), Variant(5));
  EXPECT_EQ(modUtil::VarMin(Variant(7), Variant(5)), Variant(5));
  EXPECT_EQ(modUtil::VarMax(Variant(7), Variant(5)), Variant(7));
  EXPECT_EQ(modUtil::VarMax(Variant(QString()), Variant(QString())), Variant(QString()));
  EXPECT_EQ(modUtil::VarMax(Variant(QDate(2026, 1, 2)), Variant(QDate(2026, 1, 1))), Variant(QDate(2026, 1, 2)));
}

// Returns " AND " only when the upper-case word WHERE appears outside quotes and brackets;
// lower-case "where" does not count.
TEST(modUtil, SqlWhereOrAnd) {
  struct Case {
    const char* sql;
    bool hasWhere;
  };
  // An unclosed quote or bracket hides everything after it, so a WHERE that follows it is not
  // found.
  const Case cases[] = {
      {"SELECT * FROM Kunder", false},
      {"SELECT * FROM Kunder WHERE a=1", true},
      {"SELECT * FROM Kunder where a=1", false},
      {"WHERE", true},
      {"SELECT * FROM Kunder\nWHERE(a=1)", true},
      {"SELECT * FROM Kunder WHERE a='WHERE'", true},
      // Not the keyword: inside quoted texts, [names] and longer words.
      {"SELECT * FROM Kunder ORDER BY 'WHERE'", false},
      {"SELECT * FROM Kunder ORDER BY 'it''s WHERE'", false},
      {"SELECT * FROM Kunder ORDER BY 'it''', [WHERE]", false},
      {"SELECT \"say \"\"WHERE\"\"\" FROM Kunder", false},
      {"SELECT [a WHERE b] FROM Kunder", false},
      {"SELECT NOWHERE, WHERE_X, WHERE1 FROM Kunder", false},
      {"SELECT 'x' FROM Kunder WHERE 1=1", true},
      {"SELECT [x] FROM Kunder WHERE 1=1", true},
      {"SELECT 'unclosed WHERE", false},
      {"SELECT [unclosed WHERE", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modUtil::SqlWhereOrAnd(QString::fromUtf8(c.sql)),
              c.hasWhere ? QStringLiteral(" AND ") : QStringLiteral(" WHERE "))
        << c.sql;
}

// Counts positions from the right end: the character at `start` (1 is the last) ends the result,
// which runs `length` characters leftwards or, without one, to the beginning; "abcdef", 3, 2 ends
// at d and gives "cd".
TEST(modUtil, RightMid) {
  struct Case {
    const char* text;
    int start;
    std::optional<int> length;
    const char* result;
  };
  // A start of 0 keeps the whole text, a start past the beginning gives an empty result, and a
  // negative length gives an empty result.
  const Case cases[] = {
      {"brev.doc", 5, std::nullopt, "brev"},  // the name without its extension
      {"abcdef", 1, std::nullopt, "abcdef"},
      {"abcdef", 1, 2, "ef"},
      {"abcdef", 3, 2, "cd"},
      {"abcdef", 3, 10, "abcd"},
      {"abcdef", 7, std::nullopt, ""},
      {"abcdef", 50, 3, ""},
      {"", 1, 1, ""},
      {"abc", 0, std::nullopt, "abc"},
      {"abc", 2, -1, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modUtil::RightMid(QString::fromUtf8(c.text), c.start, c.length), QString::fromUtf8(c.result))
        << c.text << " " << c.start;
}

// "Last, First" is split at the comma; otherwise the last word is the last name, joined by the
// lower-case particles before it, and a single word is taken as the last name.
TEST(modUtil, SplitName) {
  struct Case {
    const char* full;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {"Hans Christian van der Berg", "Hans Christian", "van der Berg"},
      {"Berg, Hans", "Hans", "Berg"},
      {"  Berg ,  Hans Peter ", "Hans Peter", "Berg"},
      {"Jens de Wit", "Jens", "de Wit"},
      {"Anne-Marie Jensen", "Anne-Marie", "Jensen"},
      {"Cher", "", "Cher"},
      {"   ", "", ""},
      {"", "", ""},
      {"Jens  Hansen", "Jens", "Hansen"},
      {"Ole Ærø", "Ole", "Ærø"},
      {"Søren von østergaard", "Søren", "von østergaard"},
      {"Peter 2 Hansen", "Peter 2", "Hansen"},
  };
  for (const Case& c : cases) {
    // Both outputs start as "old", which shows that every case overwrites them, even with an empty
    // text.
    QString first = QStringLiteral("old");
    QString last = QStringLiteral("old");
    modUtil::SplitName(QString::fromUtf8(c.full), first, last);
    EXPECT_EQ(first, QString::fromUtf8(c.first)) << c.full;
    EXPECT_EQ(last, QString::fromUtf8(c.last)) << c.full;
  }
}

// The house number is the trailing part from the first word that starts with a digit, or a leading
// number; "1st Avenue 5" ends up wholly in the number.
TEST(modUtil, SplitStreetAndNumber) {
  struct Case {
    const char* address;
    const char* street;
    const char* number;
  };
  const Case cases[] = {
      {"Vesterbrogade 12B", "Vesterbrogade", "12B"},
      {"Main 5", "Main", "5"},
      {"Torvet", "Torvet", ""},
      {"12 Main Street", "Main Street", "12"},
      {"12", "", "12"},
      {"  Nørregade 7, 2. tv ", "Nørregade", "7, 2. tv"},
      {"12-14 Strand Road", "Strand Road", "12-14"},
      {"1st Avenue 5", "", "1st Avenue 5"},
      {"   ", "", ""},
  };
  for (const Case& c : cases) {
    QString street = QStringLiteral("old");
    QString number = QStringLiteral("old");
    modUtil::SplitStreetAndNumber(QString::fromUtf8(c.address), street, number);
    EXPECT_EQ(street, QString::fromUtf8(c.street)) << c.address;
    EXPECT_EQ(number, QString::fromUtf8(c.number)) << c.address;
  }
}

// ItemExists runs the callable and gives false when it throws error 3265; HasDataField looks for
// the DataField dynamic property and gives false for null.
TEST(modUtil, ItemExistsAndObjects) {
  EXPECT_TRUE(modUtil::ItemExists([] {}));
  EXPECT_FALSE(
      modUtil::ItemExists([] { throw Vb::Error(3265, QStringLiteral("Item not found in this collection.")); }));
  QObject plain;
  QObject bound;
  bound.setProperty("DataField", QStringLiteral("kontakt_navn"));
  EXPECT_FALSE(modUtil::HasDataField(&plain));
  EXPECT_TRUE(modUtil::HasDataField(&bound));
  EXPECT_FALSE(modUtil::HasDataField(nullptr));
  EXPECT_FALSE(modUtil::IsObjectSet(std::shared_ptr<int>()));
  EXPECT_TRUE(modUtil::IsObjectSet(std::make_shared<int>(1)));
}

// The scripted service answers the single message box with Ok and records it, so its title,
// buttons and text can be checked afterwards.
TEST(modUtil, AboutBox) {
  Desktop::ScriptedDialogService dialogs;
  dialogs.expectMessageBox(Desktop::MsgResult::Ok, QStringLiteral("Module: modTest"));
  Desktop::ScopedDialogs scope(dialogs);
  modUtil::ShowAboutBox(QStringLiteral("modTest"), QStringLiteral("first\r\nsecond"));
  ASSERT_EQ(dialogs.asked().size(), 1u);
  const auto& box = dialogs.asked().front();
  EXPECT_EQ(box.title, QStringLiteral("About modTest"));
  EXPECT_EQ(box.buttons, Desktop::MsgButtons::Ok);
  const QStringList lines = box.text.split(QStringLiteral("\r\n"));
  EXPECT_EQ(lines.value(0), QStringLiteral("Module: modTest"));
  EXPECT_EQ(lines.value(1), QString());
  EXPECT_TRUE(lines.contains(QStringLiteral("Company: Kestrova")));
  EXPECT_TRUE(lines.contains(QStringLiteral("Copyright: ") + ProgramInfo::LegalCopyright()));
  EXPECT_TRUE(lines.contains(QStringLiteral("Lib: ") + ProgramInfo::FileName()));
  // Ver and Rev must directly follow the Lib line, so their positions are taken from its index.
  const int lib = static_cast<int>(lines.indexOf(QStringLiteral("Lib: ") + ProgramInfo::FileName()));
  EXPECT_EQ(lines.value(lib + 1),
            QStringLiteral("Ver: %1.%2").arg(ProgramInfo::VersionMajor()).arg(ProgramInfo::VersionMinor()));
  EXPECT_EQ(lines.value(lib + 2), QStringLiteral("Rev: %1").arg(ProgramInfo::VersionRevision()));
  EXPECT_TRUE(lines.contains(QStringLiteral("Loc: ") + ProgramInfo::Folder()));
  // The text ends with a blank line, "Notes: " and the notes split into lines at CRLF; empty notes
  // leave out the whole Notes section.
  EXPECT_EQ(lines.mid(lines.size() - 4),
            (QStringList{QString(), QStringLiteral("Notes: "), QStringLiteral("first"), QStringLiteral("second")}));
  EXPECT_TRUE(dialogs.failures().isEmpty());

  dialogs.clear();
  dialogs.expectMessageBox(Desktop::MsgResult::Ok);
  modUtil::ShowAboutBox(QStringLiteral("m"), QString());
  EXPECT_FALSE(dialogs.asked().front().text.contains(QStringLiteral("Notes:")));
}

// The copy keeps every trait, the weight between Regular and Bold and a size in
// pixels among them.
TEST(modUtil, CloneFontKeepsWeightSizeAndStyle) {
  struct Case {
    const char* name;
    QFont::Weight weight;
    // 0 here means the font gets its size in pixels instead of points.
    double points;  // 0: sized in pixels
    int pixels;
    bool italic, underline, strikeOut;
  } cases[] = {
      {"Light", QFont::Light, 10, 0, false, false, false}, {"DemiBold", QFont::DemiBold, 9.5, 0, true, false, false},
      {"Bold", QFont::Bold, 12, 0, false, true, true},     {"Regular", QFont::Normal, 8.25, 0, false, false, true},
      {"Pixels", QFont::Medium, 0, 13, true, true, false},
  };
  for (const Case& c : cases) {
    QFont font(QStringLiteral("DejaVu Sans"));
    if (c.points > 0)
      font.setPointSizeF(c.points);
    else
      font.setPixelSize(c.pixels);
    font.setWeight(c.weight);
    font.setItalic(c.italic);
    font.setUnderline(c.underline);
    font.setStrikeOut(c.strikeOut);
    const QFont copy = modUtil::CloneFont(font);
    EXPECT_EQ(copy.family(), font.family()) << c.name;
    EXPECT_EQ(copy.weight(), c.weight) << c.name;
    EXPECT_EQ(copy.bold(), font.bold()) << c.name;
    // For a pixel-sized font both sides report no point size, so the point and pixel checks hold
    // for either kind of sizing.
    EXPECT_EQ(copy.pointSizeF(), font.pointSizeF()) << c.name;
    EXPECT_EQ(copy.pixelSize(), font.pixelSize()) << c.name;
    EXPECT_EQ(copy.italic(), c.italic) << c.name;
    EXPECT_EQ(copy.underline(), c.underline) << c.name;
    EXPECT_EQ(copy.strikeOut(), c.strikeOut) << c.name;
  }
}

// Runs f and returns the number of the Vb::Error it throws, or 0 when it returns normally, filling
// description and source only when pointers are given; other exceptions pass through.
int errorOf(const std::function<void()>& f, QString* description = nullptr, QString* source = nullptr) {
  try {
    f();
  } catch (const Vb::Error& e) {
    if (description) *description = e.description();
    if (source) *source = e.source();
    return e.number();
  }
  return 0;
}

// Type 9 raises the -2147221504 error with its own description and a source ending ".Util", a text
// that cannot be converted raises Type mismatch, and type 1 gives Null.
TEST(modVarUtil, CVarTypeAndIsConvertible) {
  QString description;
  QString source;
  EXPECT_EQ(errorOf([] { modVarUtil::CVarType(Variant(1), 9); }, &description, &source), -2147221504);
  EXPECT_EQ(description, QStringLiteral("CVarType DatatypeConversionError"));
  EXPECT_TRUE(source.endsWith(QStringLiteral(".Util")));
  EXPECT_EQ(errorOf([] { modVarUtil::CVarType(Variant(QStringLiteral("x")), 3); }), Vb::ErrNo::TypeMismatch);
  EXPECT_TRUE(modVarUtil::CVarType(Variant(5), 1).isNull());
  EXPECT_EQ(modVarUtil::CVarType(Variant(QStringLiteral("7")), 2), Variant(qint16(7)));

  struct Case {
    Variant value;
    int type;
    bool convertible;
  };
  // Only blanks convert to type 1, a plain number is no date, and 300 or -1 do not fit type 17.
  const Case cases[] = {
      {Variant(), 1, true},
      {Variant::null(), 1, true},
      {Variant(QString()), 1, true},
      {Variant(0), 1, false},
      {Variant(QStringLiteral("2026-12-13")), 7, true},
      {Variant(QDate(2026, 12, 13)), 7, true},
      {Variant(36526), 7, false},  // a plain number is no date
      {Variant(QStringLiteral("12")), 17, true},
      {Variant(300), 17, false},
      {Variant(QStringLiteral("abc")), 3, false},
      {Variant(QStringLiteral("abc")), 8, true},
      {Variant(1), 9, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(modVarUtil::IsConvertible(c.value, c.type), c.convertible)
        << ::testing::PrintToString(c.value) << " to " << c.type;
}

TEST(modVarUtil, SerialisedForms) {
  struct Case {
    Variant value;
    const char* text;
  };
  // The form is the type number, a colon and the value; non-negative numbers carry a leading
  // blank, True is -1, and dates are day counts with a fraction of the day, so 18:00 adds .75.
  const Case cases[] = {
      {Variant(5), "3: 5"},
      {Variant(-5), "3:-5"},
      {Variant(qint16(12)), "2: 12"},
      {Variant(quint8(200)), "17: 200"},
      {Variant(1.5), "5: 1.5"},
      {Variant(0.1f), "4: 0.1"},
      {Variant(QStringLiteral("abc")), "8:abc"},
      {Variant(QStringLiteral("a:b")), "8:a:b"},
      {Variant(true), "11:-1"},
      {Variant(false), "11: 0"},
      {Variant(QDate(2000, 1, 1)), "7: 36526"},
      {Variant(QDateTime(QDate(2000, 1, 1), QTime(18, 0))), "7: 36526.75"},
      {Variant(Vb::Currency::fromScaled(123456)), "6: 12.3456"},
  };
  for (const Case& c : cases) EXPECT_EQ(modVarUtil::SerializeValue(c.value), QString::fromUtf8(c.text));

  // A text without a colon deserialises to Null.
  EXPECT_TRUE(modVarUtil::DeserializeValue(QStringLiteral("no colon")).isNull());
  EXPECT_EQ(modVarUtil::String2Value(QStringLiteral("36526"), 7), Variant(QDate(2000, 1, 1)));
  EXPECT_EQ(modVarUtil::String2Value(QStringLiteral("-1"), 11), Variant(true));
  // String2Value reads only the leading number, like Val, and gives 0 for text with no number.
  EXPECT_EQ(modVarUtil::String2Value(QStringLiteral("12abc"), 3), Variant(12));
  EXPECT_EQ(modVarUtil::String2Value(QStringLiteral("abc"), 5), Variant(0.0));
  EXPECT_EQ(errorOf([] { modVarUtil::String2Value(QStringLiteral("1"), 9); }), -2147221504);
}

// SerializeValue then DeserializeValue gives back the value, for every supported type.
TEST(modVarUtil, RoundTripForEveryType) {
  // Edge values: both ends of the Integer and Long ranges, the largest and smallest normal Single,
  // a subnormal double, dates before 1899, a time alone, and texts holding colons and CRLF.
  const Variant values[] = {
      Variant(qint16(-32768)),
      Variant(qint16(32767)),
      Variant(0),
      Variant(-2147483647 - 1),
      Variant(2147483647),
      Variant(0.1f),
      Variant(-3.4e38f),
      Variant(1.17549435e-38f),
      Variant(0.1),
      Variant(1.0 / 3.0),
      Variant(-1e300),
      Variant(4.9e-324),
      Variant(Vb::Currency::fromScaled(-1)),
      Variant(Vb::Currency::fromScaled(123456789012LL)),
      Variant(QDateTime(QDate(2026, 12, 13), QTime(14, 5, 9))),
      Variant(QTime(23, 59, 59)),
      Variant(QDate(1800, 2, 28)),
      Variant(QDateTime(QDate(1850, 6, 1), QTime(6, 30))),
      Variant(QString()),
      Variant(QStringLiteral(" x: y\r\n")),
      Variant(true),
      Variant(false),
      Variant(quint8(0)),
      Variant(quint8(255)),
  };
  for (const Variant& v : values) {
    const QString text = modVarUtil::SerializeValue(v);
    EXPECT_EQ(modVarUtil::DeserializeValue(text), v) << text.toStdString();
  }
}

TEST(modVarUtil, Val) {
  struct Case {
    const char* text;
    double value;
  };
  // Val skips blanks between digits ("1 2 3" gives 123), stops at the first character that cannot
  // continue a number, and ignores an exponent with no digits.
  const Case cases[] = {{"12abc", 12},    {"  -3.5", -3.5}, {"1 2 3", 123}, {"abc", 0}, {"", 0},
                        {"1.5E3x", 1500}, {".5", 0.5},      {"4.", 4},      {"1e", 1},  {"- 2", -2}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(modVarUtil::Val(QString::fromUtf8(c.text)), c.value) << c.text;
}

}  // namespace
