// The data-bound controls through a real recordset: each control shows the
// stored value, the user changes it, the data control stores it, and the file
// holds what the control meant.
#include "BoundControl.h"
#include "ControlsFixture.h"
#include "DropHooks.h"
#include "NvtCombos.h"
#include "NvtFields.h"
#include "NvtPanels.h"
#include "nvtEList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using Controls::MultiValueSeparator;

namespace {

// kSep holds the library's separator as a QString so cases can build multi-choice values by
// concatenation, e.g. "Beta" + kSep + "Alfa" + kSep.
const QString kSep(MultiValueSeparator);

// Every comparison goes through the library's valueText, so expected values are written in that
// text form: "True"/"False" for flags, day-month-year for dates, "" for Null.
QString text(const QVariant& v) { return Controls::valueText(v); }

// A plain line edit is used as it is; a composite control is searched for a child line edit named
// "edit", and typeInto asserts that one was found.
QLineEdit* lineOf(QWidget* w) {
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e;
  return w->findChild<QLineEdit*>(QStringLiteral("edit"));
}

// Types into a field as a user does: select all, type, Enter.
void typeInto(QWidget* w, const QString& typed) {
  QLineEdit* e = lineOf(w);
  ASSERT_TRUE(e);
  // Focus first so the key clicks reach this edit; selectAll makes the typing replace the shown
  // value instead of adding to it.
  e->setFocus();
  e->selectAll();
  // An empty string cannot be typed, so emptying deletes the whole selection with Backspace before
  // Enter confirms the empty text.
  if (typed.isEmpty())
    QTest::keyClick(e, Qt::Key_Backspace);
  else
    QTest::keyClicks(e, typed);
  // Enter confirms the text, which makes the control take the typed value before the caller's
  // UpdateRecord.
  QTest::keyClick(e, Qt::Key_Return);
}

void appendLine(QPlainTextEdit* p, const QString& line) {
  p->setFocus();
  // The cursor goes to the end and Return comes before the typed line, so the line is added after
  // the existing content; the memo case then expects "a\r\nb\r\nc" in the file, so the control
  // stores line breaks as CR LF.
  p->moveCursor(QTextCursor::End);
  QTest::keyClick(p, Qt::Key_Return);
  QTest::keyClicks(p, line);
}

// Finds the first row whose display text matches and flips its check state on the item itself, not
// by mouse; with no match the test is marked failed and goes on.
void clickItem(nvtEList* list, const QString& display) {
  QListWidget* l = list->list();
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->text() == display) {
      QListWidgetItem* item = l->item(i);
      item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
      return;
    }
  ADD_FAILURE() << "no item " << display.toStdString();
}

// An empty subclass gives these tests the fixture's database, ids and helpers under their own
// suite name.
class BoundControlsTest : public ControlsFixture {};

// Each case seeds a fresh Items row with a value and binds the control to that column through a
// DataControl. It checks what the control shows, edits it as a user would, then stores the record
// and reads the column back from the file.
TEST_F(BoundControlsTest, EachControlRoundTripsItsValueThroughARecordset) {
  const QString groups = QStringLiteral(
      "SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField FROM gruppe ORDER BY gruppe_tekst");
  const QString groupTexts = QStringLiteral(
      "SELECT gruppe_tekst AS ValueField, gruppe_tekst AS DisplayField FROM gruppe ORDER BY gruppe_tekst");
  // Group numbers are counters the fixture does not choose, so the value combo's before and after
  // values are looked up by group text.
  const auto groupNo = [this](const char* name) {
    return db
        ->Select(QStringLiteral("SELECT Gruppe_nummer FROM gruppe WHERE gruppe_tekst = '%1'").arg(QLatin1String(name)))
        .rows.at(0)
        .at(0);
  };
  // make builds the control under the form, shown is the valueText of boundValue right after
  // binding, edit acts on the control, and after is the valueText read back from the file after
  // UpdateRecord.
  struct Case {
    const char* name;
    QString column;
    QVariant before;
    std::function<QWidget*(QWidget*)> make;
    QString shown;
    std::function<void(QWidget*)> edit;
    QString after;
  };
  // Midnight, so the date entry shows only the date part.
  const QDateTime dec13(QDate(2026, 12, 13), QTime(0, 0));
  // The date cases show a short typed date being completed to the full day-month-year form and an
  // impossible date leaving the stored value as it was; the emptied cases store Null, read back as
  // "".
  const Case cases[] = {
      {"text box", "Name", "Alfa", [](QWidget* p) { return new nvtTextBox(p); }, "Alfa",
       [](QWidget* w) { typeInto(w, QStringLiteral("Beta")); }, "Beta"},
      {"text box emptied", "Name", "Alfa", [](QWidget* p) { return new nvtTextBox(p); }, "Alfa",
       [](QWidget* w) { typeInto(w, QString()); }, ""},
      {"name field", "Name", "Ann Berg", [](QWidget* p) { return new nvtNameField(p); }, "Ann Berg",
       [](QWidget* w) { typeInto(w, QStringLiteral("Bo Dahl")); }, "Bo Dahl"},
      {"date typed short", "Born", dec13, [](QWidget* p) { return new nvtDateEntry(p); }, "13-12-2026",
       [](QWidget* w) { typeInto(w, QStringLiteral("1-2-27")); }, "01-02-2027"},
      {"date from Null", "Born", QVariant(), [](QWidget* p) { return new nvtDateEntry(p); }, "",
       [](QWidget* w) { typeInto(w, QStringLiteral("24122026")); }, "24-12-2026"},
      {"date not a date", "Born", dec13, [](QWidget* p) { return new nvtDateEntry(p); }, "13-12-2026",
       [](QWidget* w) { typeInto(w, QStringLiteral("31-02-2026")); }, "13-12-2026"},
      {"time", "StartAt", QTime(14, 5), [](QWidget* p) { return new nvtTimeEntry(p); }, "14:05",
       [](QWidget* w) { typeInto(w, QStringLiteral("0930")); }, "09:30"},
      {"check box on", "Flag", false, [](QWidget* p) { return new nvtBoolField(p); }, "False",
       [](QWidget* w) { QTest::mouseClick(static_cast<nvtBoolField*>(w)->box(), Qt::LeftButton); }, "True"},
      {"check box off", "Flag", true, [](QWidget* p) { return new nvtBoolField(p); }, "True",
       [](QWidget* w) { QTest::mouseClick(static_cast<nvtBoolField*>(w)->box(), Qt::LeftButton); }, "False"},
      {"memo keeps CR LF", "Notes", "a\r\nb", [](QWidget* p) { return new nvtMemoField(p); }, "a\r\nb",
       [](QWidget* w) { appendLine(static_cast<nvtMemoField*>(w)->editor(), QStringLiteral("c")); }, "a\r\nb\r\nc"},
      {"notes", "Notes", "x", [](QWidget* p) { return new nvtNotes(p); }, "x",
       [](QWidget* w) { appendLine(static_cast<nvtNotes*>(w)->editor(), QStringLiteral("y")); }, "x\r\ny"},
      {"invisible value", "Amount", 5, [](QWidget* p) { return new nvtDBValue(p); }, "5",
       [](QWidget* w) { static_cast<nvtDBValue*>(w)->SetValue(42); }, "42"},
      {"value combo typed", "GroupNo", groupNo("Beta"),
       [groups](QWidget* p) {
         // The combo stores the ValueField (group number) and shows the DisplayField; typing "ga"
         // picks the row whose text matches, Gamma, so the column gets Gamma's number.
         auto* c = new nvtBasicCombo(p);
         c->setListsql(groups);
         return c;
       },
       text(groupNo("Beta")), [](QWidget* w) { typeInto(w, QStringLiteral("ga")); }, text(groupNo("Gamma"))},
      {"multi-choice adds at the end", "Groups", QStringLiteral("Beta") + kSep + QStringLiteral("Alfa") + kSep,
       [groupTexts](QWidget* p) {
         // Value and display are both the group text here, so the stored string is the chosen
         // texts, each followed by kSep; checking Gamma appends it after the entries already
         // stored, in their stored order rather than the list's sorted order.
         auto* l = new nvtEList(p);
         l->setListsql(groupTexts);
         return l;
       },
       QStringLiteral("Beta") + kSep + QStringLiteral("Alfa") + kSep,
       [](QWidget* w) { clickItem(static_cast<nvtEList*>(w), QStringLiteral("Gamma")); },
       QStringLiteral("Beta") + kSep + QStringLiteral("Alfa") + kSep + QStringLiteral("Gamma") + kSep},
      {"multi-choice last one off", "Groups", QStringLiteral("Alfa") + kSep,
       [groupTexts](QWidget* p) {
         // Unchecking the only chosen entry leaves no entries, which reads back from the file as
         // "".
         auto* l = new nvtEList(p);
         l->setListsql(groupTexts);
         return l;
       },
       QStringLiteral("Alfa") + kSep, [](QWidget* w) { clickItem(static_cast<nvtEList*>(w), QStringLiteral("Alfa")); },
       ""},
      {"customer picker", "CustomerNo", customerHansen, [](QWidget* p) { return new nvtCustomerCombo(p); },
       QString::number(customerHansen), [](QWidget* w) { typeInto(w, QStringLiteral("niel")); },
       QString::number(customerNielsen)},
      {"contact picker", "ContactNo", contactAnna,
       [this](QWidget* p) {
         // The contact picker lists only the contacts of the customer set here, so typing "bo"
         // finds the other contact of that same customer.
         auto* c = new nvtContactCombo(p);
         c->SetCustomer(customerHansen);
         return c;
       },
       QString::number(contactAnna), [](QWidget* w) { typeInto(w, QStringLiteral("bo")); }, QString::number(contactBo)},
      {"user picker", "UserNo", userKq, [](QWidget* p) { return new nvtUserCombo(p); }, QString::number(userKq),
       [](QWidget* w) { typeInto(w, QStringLiteral("lis")); }, QString::number(userLis)},
      {"user picker emptied", "UserNo", userKq, [](QWidget* p) { return new nvtUserCombo(p); }, QString::number(userKq),
       [](QWidget* w) { typeInto(w, QString()); }, ""},
      {"user filter", "UserNo", userLis, [](QWidget* p) { return new nvtUserFilter(p); }, QString::number(userLis),
       [this](QWidget* w) { static_cast<nvtUserFilter*>(w)->users()->SetValue(userKq); }, QString::number(userKq)},
      {"criteria field chooser", "Fld", "Firma_Postdistrikt",
       [](QWidget* p) {
         // The chooser's entries follow the order of the AddField calls, so index 0 below is the
         // first field added.
         auto* c = new nvtCritSelect(p);
         c->AddField(QStringLiteral("kunder"), QStringLiteral("Firma_Firmanavn_1"), QStringLiteral("Navn"), 8, 40);
         c->AddField(QStringLiteral("kunder"), QStringLiteral("Firma_Postdistrikt"), QStringLiteral("By"), 8, 40);
         return c;
       },
       "Firma_Postdistrikt",
       [](QWidget* w) {
         // setCurrentIndex alone does not emit activated, which is the signal of a user's choice,
         // so the test emits it to make the control take the new field.
         QComboBox* box = static_cast<nvtCritSelect*>(w)->chooser();
         box->setCurrentIndex(0);
         emit box->activated(0);
       },
       "Firma_Firmanavn_1"},
      {"plain line edit", "Name", "Alfa", [](QWidget* p) { return new QLineEdit(p); }, "Alfa",
       [](QWidget* w) { typeInto(w, QStringLiteral("Omega")); }, "Omega"},
      {"plain check box", "Flag", false, [](QWidget* p) { return new QCheckBox(p); }, "False",
       [](QWidget* w) { QTest::mouseClick(static_cast<QCheckBox*>(w), Qt::LeftButton); }, "True"},
      {"plain multi-line box", "Notes", "p", [](QWidget* p) { return new QPlainTextEdit(p); }, "p",
       [](QWidget* w) { appendLine(static_cast<QPlainTextEdit*>(w), QStringLiteral("q")); }, "p\r\nq"},
  };
  // Each case has its own row, form and DataControl; the form and its children go when the
  // iteration ends, so nothing carries over between cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long long id = addItem(c.column, c.before);
    QWidget form;
    form.setObjectName(QStringLiteral("frmTest"));
    auto* dat = new Controls::DataControl(&form);
    QWidget* control = c.make(&form);
    control->setObjectName(QStringLiteral("ctl"));
    form.show();
    // Bind must succeed for plain Qt widgets as well as the library's controls, and it sets the
    // control's DataField property, checked below.
    ASSERT_TRUE(Controls::Bind(control, c.column, dat));
    // The recordset holds only the seeded row, so that row is the DataControl's current record.
    auto set = db->OpenRecordset(QStringLiteral("SELECT * FROM Items WHERE Id = %1").arg(id), Jet::dbOpenDynaset,
                                 Jet::dbSeeChanges);
    dat->SetRecordset(set);
    Controls::BoundControl* bound = Controls::boundControlOf(control);
    ASSERT_TRUE(bound);
    // Straight after SetRecordset the control shows the stored value and does not count as
    // changed.
    EXPECT_EQ(text(bound->boundValue()), c.shown);
    EXPECT_FALSE(bound->DataChanged());
    EXPECT_EQ(control->property("DataField").toString(), c.column);

    c.edit(control);
    // UpdateRecord writes the edited field; afterwards the control counts as unchanged again and
    // the recordset has left edit mode, so nothing stays pending.
    dat->UpdateRecord();
    EXPECT_EQ(text(stored(id, c.column)), c.after);
    EXPECT_FALSE(bound->DataChanged());
    EXPECT_EQ(set->EditMode(), Jet::dbEditNone);
  }
}

// Each combo's value is set in code without binding, then the test checks whether it is one of the
// listed rows, which text is shown, and that Value stays valid exactly when a valid value was set,
// listed or not.
TEST_F(BoundControlsTest, ValueInListAndNull) {
  const QString groups = QStringLiteral("SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField FROM gruppe");
  const QVariant beta =
      db->Select(QStringLiteral("SELECT Gruppe_nummer FROM gruppe WHERE gruppe_tekst = 'Beta'")).rows[0][0];
  struct Case {
    const char* name;
    std::function<nvtBasicCombo*(QWidget*)> make;
    QVariant value;
    bool inList;
    QString display;
  };
  // An unlisted number shows "", but a contact of another customer still shows its name while
  // ValueInList is false; Null counts as listed only after setAllownull(true).
  const Case cases[] = {
      {"listed value",
       [&](QWidget* p) {
         auto* c = new nvtBasicCombo(p);
         c->setListsql(groups);
         return c;
       },
       beta, true, "Beta"},
      {"value not listed",
       [&](QWidget* p) {
         auto* c = new nvtBasicCombo(p);
         c->setListsql(groups);
         return c;
       },
       999, false, ""},
      {"Null allowed",
       [&](QWidget* p) {
         auto* c = new nvtBasicCombo(p);
         c->setListsql(groups);
         c->setAllownull(true);
         return c;
       },
       QVariant(), true, ""},
      {"Null not allowed",
       [&](QWidget* p) {
         auto* c = new nvtBasicCombo(p);
         c->setListsql(groups);
         return c;
       },
       QVariant(), false, ""},
      {"contact of the customer",
       [&](QWidget* p) {
         auto* c = new nvtContactCombo(p);
         c->SetCustomer(customerHansen);
         return c;
       },
       contactBo, true, "Bo"},
      {"contact of another customer",
       [&](QWidget* p) {
         auto* c = new nvtContactCombo(p);
         c->SetCustomer(customerHansen);
         return c;
       },
       contactCarl, false, "Carl"},
      {"contact without a customer", [&](QWidget* p) { return new nvtContactCombo(p); }, contactAnna, false, "Anna"},
      {"customer that exists", [&](QWidget* p) { return new nvtCustomerCombo(p); }, customerNielsen, true,
       "Nielsen ApS"},
      {"customer that is gone", [&](QWidget* p) { return new nvtCustomerCombo(p); }, 424242, false, ""},
      {"user", [&](QWidget* p) { return new nvtUserCombo(p); }, userLis, true, "Lis Holm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget form;
    nvtBasicCombo* combo = c.make(&form);
    combo->SetValue(c.value);
    EXPECT_EQ(combo->ValueInList(), c.inList);
    EXPECT_EQ(combo->DisplayText(), c.display);
    EXPECT_EQ(combo->Value().isValid(), c.value.isValid());
  }
}

TEST_F(BoundControlsTest, ContactPickerFollowsItsCustomer) {
  nvtContactCombo combo;
  combo.SetCustomer(customerHansen);
  combo.SetValue(contactAnna);
  ASSERT_TRUE(combo.ValueInList());
  QSignalSpy lists(&combo, &nvtBasicCombo::ListChanged);
  // Switching the customer reloads the list once, one ListChanged, and leaves the value alone.
  combo.SetCustomer(customerNielsen);
  EXPECT_EQ(lists.count(), 1);
  // The value stays; the caller sees it is no longer in the list and empties it.
  EXPECT_EQ(combo.Value().toLongLong(), contactAnna);
  EXPECT_FALSE(combo.ValueInList());
  // The list now holds the new customer's single contact, yet Field still reads the kept contact's
  // name, so Field does not take it from the listed rows.
  EXPECT_EQ(combo.listRows().size(), 1u);
  EXPECT_EQ(combo.Field(QStringLiteral("Kontakt_navn")).toString(), QStringLiteral("Anna"));
}

// SetValue accepts stored multi-choice text in loose forms; Chosen gives the entries in order,
// Value the normal form with each entry followed by kSep, and ValueInList turns false when an
// entry is not in the list.
TEST_F(BoundControlsTest, MultiChoiceValueReadsEveryForm) {
  const QString list = QStringLiteral(
      "SELECT gruppe_tekst AS ValueField, gruppe_tekst AS DisplayField FROM gruppe ORDER BY gruppe_tekst");
  struct Case {
    QString value;
    QStringList chosen;
    QString written;
    bool inList;
  };
  // A last entry without its separator gets one, empty entries from leading or doubled separators
  // are dropped, an unknown entry "Gone" is kept in Chosen and Value, and empty text reads back
  // empty.
  const Case cases[] = {
      {QStringLiteral("Alfa") + kSep + QStringLiteral("Delta") + kSep,
       {"Alfa", "Delta"},
       QStringLiteral("Alfa") + kSep + QStringLiteral("Delta") + kSep,
       true},
      {QStringLiteral("Alfa") + kSep + QStringLiteral("Beta"),
       {"Alfa", "Beta"},
       QStringLiteral("Alfa") + kSep + QStringLiteral("Beta") + kSep,
       true},
      {kSep + QStringLiteral("Beta") + kSep + kSep, {"Beta"}, QStringLiteral("Beta") + kSep, true},
      {QStringLiteral("Gone") + kSep + QStringLiteral("Beta") + kSep,
       {"Gone", "Beta"},
       QStringLiteral("Gone") + kSep + QStringLiteral("Beta") + kSep,
       false},
      {QString(), {}, QString(), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.toStdString());
    nvtEList l;
    l.setListsql(list);
    // Empty text is passed as an invalid QVariant so the last case tests the Null path.
    l.SetValue(c.value.isEmpty() ? QVariant() : QVariant(c.value));
    EXPECT_EQ(l.Chosen(), c.chosen);
    EXPECT_EQ(text(l.Value()), c.written);
    EXPECT_EQ(l.ValueInList(), c.inList);
    int checked = 0;
    for (int i = 0; i < l.list()->count(); ++i) checked += l.list()->item(i)->checkState() == Qt::Checked;
    // Only listed entries can be checked in the list widget, so a case with one unknown entry
    // expects one checked row fewer than entries chosen: "Gone", "Beta" gives one.
    EXPECT_EQ(checked, static_cast<int>(c.chosen.size()) - (c.inList ? 0 : 1));
  }
}

// Typed text in the customer picker is matched as data: quotes, ? # and [ are taken as characters
// and only * works as a wildcard; text with no match raises InvalidEntry with that text and clears
// the value.
TEST_F(BoundControlsTest, TypedTextIsSearchedForAsAValue) {
  // Names holding a quote, square brackets and a hash let the literal-character cases find a row.
  db->Execute(
      QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('1003', 'O''Brien Ltd')"));
  db->Execute(
      QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('1004', '[Nord] Byg')"));
  db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Kundenummer, Firma_Firmanavn_1) VALUES ('1005', 'Hus #7')"));
  struct Case {
    QString typed;
    QString found;  // the display text chosen; empty: InvalidEntry
  };
  // "1002" finds a customer by its number column, "O'Br" and "[Nord" by the start of the name, and
  // "*sen" by a match further in; the text with quotes and OR stays plain text that matches no
  // customer.
  const Case cases[] = {
      {QStringLiteral("O'Br"), QStringLiteral("O'Brien Ltd")},
      {QStringLiteral("1002"), QStringLiteral("Nielsen ApS")},
      {QStringLiteral("x' OR '1'='1"), QString()},
      {QStringLiteral("Hansen A/S"), QStringLiteral("Hansen A/S")},
      {QStringLiteral("*sen"), QStringLiteral("Hansen A/S")},
      {QStringLiteral("Zzz"), QString()},
      // "*" is the one wildcard a user types; ? # [ are the characters themselves.
      {QStringLiteral("Ha?sen"), QString()},
      {QStringLiteral("100#"), QString()},
      {QStringLiteral("[HN]"), QString()},
      {QStringLiteral("[Nord"), QStringLiteral("[Nord] Byg")},
      {QStringLiteral("Hus #"), QStringLiteral("Hus #7")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    QWidget form;
    auto* combo = new nvtCustomerCombo(&form);
    form.show();
    QStringList invalid;
    // The handler records each refused text and leaves the cancel flag as it is, so the picker
    // goes on to empty its value.
    QObject::connect(combo, &Controls::PickerCombo::InvalidEntry, combo,
                     [&](const QString& t, bool&) { invalid << t; });
    // A value is set first so that a refused entry visibly clears it.
    combo->SetValue(customerNielsen);
    typeInto(combo, c.typed);
    if (c.found.isEmpty()) {
      EXPECT_EQ(invalid, QStringList{c.typed});
      EXPECT_FALSE(combo->Value().isValid());
    } else {
      EXPECT_TRUE(invalid.isEmpty());
      EXPECT_EQ(combo->DisplayText(), c.found);
    }
  }
  // No engine error is left after all the cases, so none of the typed texts made the lookup fail.
  EXPECT_EQ(Jet::Engine::Errors().size(), 0u);
}

// A handler that sets the cancel flag keeps the previous value and leaves the refused text in the
// editor.
TEST_F(BoundControlsTest, PickerKeepsARefusedTextWhenTheHandlerCancels) {
  QWidget form;
  auto* combo = new nvtUserCombo(&form);
  form.show();
  combo->SetValue(userKq);
  QObject::connect(combo, &Controls::PickerCombo::InvalidEntry, combo,
                   [](const QString&, bool& cancel) { cancel = true; });
  typeInto(combo, QStringLiteral("nobody"));
  EXPECT_EQ(combo->Value().toLongLong(), userKq);
  EXPECT_EQ(combo->editor()->text(), QStringLiteral("nobody"));
}

// Change carries true when the user caused it and false when code did; typing text that resolves
// to the row already chosen emits nothing, so the three steps give exactly {false, true}.
TEST_F(BoundControlsTest, ChangeEventTellsWhoChangedTheValue) {
  const QString groups = QStringLiteral("SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField FROM gruppe");
  QWidget form;
  auto* combo = new nvtBasicCombo(&form);
  combo->setListsql(groups);
  form.show();
  QList<bool> byUser;
  QObject::connect(combo, &Controls::NvtControl::Change, combo, [&](bool u) { byUser << u; });
  combo->SetValue(db->Select(QStringLiteral("SELECT Min(Gruppe_nummer) FROM gruppe")).rows[0][0]);
  typeInto(combo, QStringLiteral("del"));
  typeInto(combo, QStringLiteral("Delta"));  // the same row again: no change
  EXPECT_EQ(byUser, (QList<bool>{false, true}));
  EXPECT_EQ(combo->DisplayText(), QStringLiteral("Delta"));
}

// EnterPress is true for the Enter that confirmed the picker's typed text, false for a second
// Enter with nothing new typed and false for a text box; a memo field reports true without any key
// press.
TEST_F(BoundControlsTest, EnterIsTheControlsWhenItConfirmsTypedText) {
  QWidget form;
  auto* combo = new nvtUserCombo(&form);
  auto* box = new nvtTextBox(&form);
  auto* memo = new nvtMemoField(&form);
  form.show();
  combo->SetValue(userKq);
  combo->editor()->setFocus();
  combo->editor()->selectAll();
  QTest::keyClicks(combo->editor(), QStringLiteral("lis"));
  QTest::keyClick(combo->editor(), Qt::Key_Return);
  EXPECT_TRUE(combo->EnterPress());
  EXPECT_EQ(combo->Value().toLongLong(), userLis);
  QTest::keyClick(combo->editor(), Qt::Key_Return);
  EXPECT_FALSE(combo->EnterPress());
  box->editor()->setFocus();
  QTest::keyClick(box->editor(), Qt::Key_Return);
  EXPECT_FALSE(box->EnterPress());
  EXPECT_TRUE(memo->EnterPress());
}

// KeyPress lets a handler rewrite each key by reference: 0 drops it and another code replaces it,
// so "axbx-c" becomes "AB-C"; the box's button emits ButtonClick only while the box is not locked.
TEST_F(BoundControlsTest, TextBoxKeyPressCanChangeOrDropACharacter) {
  nvtTextBox box;
  // With button style 1 the box has a child tool button named "button", clicked below.
  box.setButtonstyle(1);
  QSignalSpy clicks(&box, &nvtTextBox::ButtonClick);
  QObject::connect(&box, &nvtTextBox::KeyPress, &box, [](int& key) {
    if (key == 'x') key = 0;
    if (key >= 'a' && key <= 'z') key = key - 'a' + 'A';
  });
  box.show();
  QTest::keyClicks(box.editor(), QStringLiteral("axbx-c"));
  EXPECT_EQ(box.Text(), QStringLiteral("AB-C"));
  QTest::mouseClick(box.findChild<QToolButton*>(QStringLiteral("button")), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
  box.SetLocked(true);
  QTest::mouseClick(box.findChild<QToolButton*>(QStringLiteral("button")), Qt::LeftButton);
  EXPECT_EQ(clicks.count(), 1);
}

// A window destroyed while a box holds typed, unconfirmed text: the box loses
// focus from inside the window's destructor, when the window's own part is
// gone. The text is dropped then (no Change reaches the half-destroyed
// window), also when the control alone is destroyed; a window that only goes
// inactive keeps its typed text and commits it.
TEST_F(BoundControlsTest, AWindowDestroyedWithTypedTextInTheFocusedBoxDropsTheText) {
  const QString groups = QStringLiteral("SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField FROM gruppe");
  struct Case {
    const char* name;
    std::function<Controls::NvtControl*(QWidget*)> make;
    QString typed;
  };
  const Case cases[] = {
      {"date", [](QWidget* p) { return new nvtDateEntry(p); }, QStringLiteral("13-12-2026")},
      {"time", [](QWidget* p) { return new nvtTimeEntry(p); }, QStringLiteral("14:30")},
      {"list",
       [&](QWidget* p) {
         auto* c = new nvtBasicCombo(p);
         c->setListsql(groups);
         return c;
       },
       QStringLiteral("Delta")},
      {"customer", [](QWidget* p) { return new nvtCustomerCombo(p); }, QStringLiteral("Nielsen")},
  };
  // A window whose own part records whether it is still whole.
  struct Window : QWidget {
    // whole turns false in Window's destructor body, before the QWidget base destructor removes
    // the children, so a Change handler can see a half-destroyed window.
    bool whole = true;
    ~Window() override { whole = false; }
  };
  // Three ways the typed text can end: the window deleted, the control deleted alone, or another
  // window becoming active.
  enum class End { DestroyWindow, DestroyControl, ActivateAnother };
  for (const Case& c : cases) {
    for (End end : {End::DestroyWindow, End::DestroyControl, End::ActivateAnother}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(end)));
      auto* form = new Window;
      Controls::NvtControl* control = c.make(form);
      form->show();
      form->activateWindow();
      // Waiting for activation gives the edit real focus, which the assert after typing relies on.
      ASSERT_TRUE(QTest::qWaitForWindowActive(form));
      QLineEdit* edit = lineOf(control);
      edit->setFocus();
      QTest::keyClicks(edit, c.typed);
      ASSERT_TRUE(edit->hasFocus());
      QList<bool> changesWhole;  // for each Change: was the window whole
      QObject probe;
      // probe is the connection's context, so the handler goes with probe at the end of the
      // iteration.
      QObject::connect(control, &Controls::NvtControl::Change, &probe, [&] { changesWhole << form->whole; });
      // QPointer turns null when the control is destroyed, so the last check proves every branch
      // deleted the control, alone or with its window.
      QPointer<Controls::NvtControl> alive(control);
      QWidget other;
      switch (end) {
        case End::DestroyWindow:
          delete form;
          // Posted events are delivered before the check, so a Change they could cause would
          // already be counted.
          QCoreApplication::sendPostedEvents();
          EXPECT_TRUE(changesWhole.isEmpty());
          break;
        case End::DestroyControl:
          delete control;
          QCoreApplication::sendPostedEvents();
          EXPECT_TRUE(changesWhole.isEmpty());
          delete form;
          break;
        case End::ActivateAnother:
          other.show();
          other.activateWindow();
          ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
          QCoreApplication::sendPostedEvents();
          // Losing activation commits the text: exactly one Change, while the window is whole, and
          // the control holds a non-Null value.
          EXPECT_EQ(changesWhole, QList<bool>{true});
          EXPECT_FALSE(Controls::isNull(control->Value()));
          delete form;
          break;
      }
      EXPECT_FALSE(alive);
    }
  }
}

// ---- drop-downs -----------------------------------------------------------------------------

TEST_F(BoundControlsTest, FieldsDropDownThroughTheHookOfTheirKind) {
  // The list has ValueField and two display columns; the combo hook is expected to report
  // listColumnCount as 2.
  const QString groups = QStringLiteral(
      "SELECT Gruppe_nummer AS ValueField, gruppe_tekst AS DisplayField, gruppe_tekst AS DisplayField2 FROM gruppe "
      "ORDER BY gruppe_tekst");
  const QVariant delta =
      db->Select(QStringLiteral("SELECT Gruppe_nummer FROM gruppe WHERE gruppe_tekst = 'Delta'")).rows[0][0];
  QWidget form;
  auto* dat = new Controls::DataControl(&form);
  auto* combo = new nvtBasicCombo(&form);
  combo->setListsql(groups);
  combo->setAllownull(true);
  auto* date = new nvtDateEntry(&form);
  auto* notes = new nvtNotes(&form);
  notes->SetDropKey(QStringLiteral("frmTest.notes"));
  form.show();
  // The row is seeded only with Name, so GroupNo, Born and Notes start as Null; the calendar hook
  // therefore receives an invalid value.
  const long long id = addItem(QStringLiteral("Name"), QStringLiteral("row"));
  Controls::Bind(combo, QStringLiteral("GroupNo"), dat);
  Controls::Bind(date, QStringLiteral("Born"), dat);
  Controls::Bind(notes, QStringLiteral("Notes"), dat);
  dat->SetRecordset(db->OpenRecordset(QStringLiteral("SELECT * FROM Items WHERE Id = %1").arg(id), Jet::dbOpenDynaset));

  // Each kind of field calls its own hook type: the combo on Alt+Down, the date on F4, the notes
  // from its "drop" button; a handler that sets handled and calls SetValue on the hook puts that
  // value into the control.
  NvtDBComboDropHandler comboHook;
  NVTQzrKalDropHandler calendarHook;
  NVTNotesDropHandler notesHook;
  QObject* source = nullptr;
  bool allowNull = false;
  QWidget* owner = nullptr;
  int columns = 0;
  QObject::connect(&comboHook, &NvtDBComboDropHandler::DropRequest, &comboHook,
                   [&](QObject* s, const QVariant&, bool& an, QWidget* o, int, const QString&, bool& handled) {
                     source = s;
                     allowNull = an;
                     owner = o;
                     columns = dynamic_cast<Controls::DropListSource*>(s)->listColumnCount();
                     handled = true;
                     // The value set on the hook lands in the combo, which then shows Delta and
                     // counts as changed, so UpdateRecord stores it.
                     comboHook.SetValue(delta);
                   });
  QVariant calendarValue = QStringLiteral("unset");
  QObject::connect(&calendarHook, &NVTQzrKalDropHandler::DropRequest, &calendarHook,
                   [&](const QVariant& v, QWidget*, bool& handled) {
                     calendarValue = v;
                     handled = true;
                     calendarHook.SetValue(QDate(2027, 3, 4));
                   });
  QString notesKey;
  QObject::connect(&notesHook, &NVTNotesDropHandler::DropRequest, &notesHook,
                   [&](const QVariant& v, QWidget*, const QString& key, bool& handled) {
                     notesKey = key;
                     handled = true;
                     // The notes value is Null here, so toString gives "" and the result is
                     // "more".
                     notesHook.SetValue(v.toString() + QStringLiteral("more"));
                   });

  combo->editor()->setFocus();
  QTest::keyClick(combo->editor(), Qt::Key_Down, Qt::AltModifier);
  EXPECT_EQ(source, combo);
  EXPECT_EQ(owner, combo);
  EXPECT_TRUE(allowNull);
  EXPECT_EQ(columns, 2);
  EXPECT_EQ(combo->DisplayText(), QStringLiteral("Delta"));
  EXPECT_TRUE(combo->DataChanged());

  date->editor()->setFocus();
  QTest::keyClick(date->editor(), Qt::Key_F4);
  EXPECT_FALSE(calendarValue.isValid());  // an empty date field opens on Null
  EXPECT_EQ(date->DisplayText(), QStringLiteral("04-03-2027"));

  QTest::mouseClick(notes->findChild<QToolButton*>(QStringLiteral("drop")), Qt::LeftButton);
  EXPECT_EQ(notesKey, QStringLiteral("frmTest.notes"));
  EXPECT_EQ(text(notes->Value()), QStringLiteral("more"));

  // One UpdateRecord stores all three values chosen through the hooks.
  dat->UpdateRecord();
  EXPECT_EQ(stored(id, QStringLiteral("GroupNo")), delta);
  EXPECT_EQ(text(stored(id, QStringLiteral("Born"))), QStringLiteral("04-03-2027"));
  EXPECT_EQ(text(stored(id, QStringLiteral("Notes"))), QStringLiteral("more"));
}

// With no combo hook alive, DropDown calls the loader set by setDropHandlerLoader and stays
// closed; a locked combo sends no request; after a handled request the combo counts as dropped
// until the hook calls Closing.
TEST_F(BoundControlsTest, ALockedFieldDoesNotDropAndNoHookAsksForTheDropDownWindows) {
  int asked = 0;
  Controls::setDropHandlerLoader([&] { ++asked; });
  nvtBasicCombo combo;
  combo.show();
  combo.DropDown();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(combo.IsDropped());
  {
    NvtDBComboDropHandler hook;
    int requests = 0;
    QObject::connect(&hook, &NvtDBComboDropHandler::DropRequest, &hook,
                     [&](QObject*, const QVariant&, bool&, QWidget*, int, const QString&, bool& handled) {
                       ++requests;
                       handled = true;
                     });
    combo.SetLocked(true);
    combo.DropDown();
    EXPECT_EQ(requests, 0);
    combo.SetLocked(false);
    combo.DropDown();
    EXPECT_EQ(requests, 1);
    EXPECT_TRUE(combo.IsDropped());
    hook.Closing();
    EXPECT_FALSE(combo.IsDropped());
  }
  // While a hook is alive the loader is not called, so the count stays at one.
  EXPECT_EQ(asked, 1);
  // Clears the loader, whose lambda holds a reference to this test's local counter.
  Controls::setDropHandlerLoader(nullptr);
}

TEST_F(BoundControlsTest, ADroppedPickerListsEveryMatchOfTheTypedTextAndEscapeClosesTheListOnly) {
  // Three names start with "Polar", two of them with "Polar K".
  for (const char* name : {"Polar Konsulenterne A/S", "Polar Konsulenterne ApS", "Polarfisk"})
    db->Execute(QStringLiteral("INSERT INTO Kunder (Firma_Firmanavn_1) VALUES ('%1')").arg(QString::fromUtf8(name)));
  NvtDBComboDropHandler hook;
  QStringList listed;
  QString shownText;
  // The handler copies the listed display texts and the text sent with the request.
  QObject::connect(&hook, &NvtDBComboDropHandler::DropRequest, &hook,
                   [&](QObject* s, const QVariant&, bool&, QWidget*, int, const QString& text, bool& handled) {
                     listed.clear();
                     for (const auto& row : dynamic_cast<Controls::DropListSource*>(s)->listRows())
                       listed << row.display;
                     shownText = text;
                     handled = true;
                   });
  int closed = 0;
  // Answering CloseRequest with Closing is what makes the combo leave the dropped state.
  QObject::connect(&hook, &NvtDBComboDropHandler::CloseRequest, &hook, [&](bool) {
    ++closed;
    hook.Closing();
  });
  // The form closes on Escape, as a dialog does.
  QWidget form;
  int formEscapes = 0;
  // The filter counts Escape presses that reach the form and never consumes them.
  struct EscapeCounter : QObject {
    int* n;
    explicit EscapeCounter(int* count) : n(count) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) ++*n;
      return false;
    }
  } counter(&formEscapes);
  form.installEventFilter(&counter);
  auto* combo = new nvtCustomerCombo(&form);
  form.show();
  QLineEdit* e = lineOf(combo);
  e->setFocus();
  QTest::keyClicks(e, QStringLiteral("Polar K"));
  // Alt+Down drops a list of every match of the typed text and leaves the text as typed.
  QTest::keyClick(e, Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(combo->IsDropped());
  EXPECT_EQ(listed,
            (QStringList{QStringLiteral("Polar Konsulenterne A/S"), QStringLiteral("Polar Konsulenterne ApS")}));
  EXPECT_EQ(shownText, QStringLiteral("Polar K"));
  EXPECT_EQ(e->text(), QStringLiteral("Polar K")) << "the typed text is not completed to one match";

  // The first Escape belongs to the dropped list: it closes it through CloseRequest, keeps the
  // typed text and never reaches the form.
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_FALSE(combo->IsDropped());
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(formEscapes, 0) << "Escape closed the list, not the window";
  EXPECT_EQ(e->text(), QStringLiteral("Polar K"));
  // Closed, Escape is the window's again.
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_EQ(formEscapes, 1);
}

// ---- helpers of the library ------------------------------------------------------------------

TEST_F(BoundControlsTest, DataContextsAndSharedValuesMeetByName) {
  // Data contexts meet by name without regard to case: announcing on one notifies the others of
  // that name but not itself and not a context of another name; NvtGValue channels share a value
  // the same way, with one Change on the receiving side.
  nvtDataContext a, b, c;
  a.setContext(QStringLiteral("CampParticip"));
  b.setContext(QStringLiteral("campparticip"));
  c.setContext(QStringLiteral("Other"));
  QSignalSpy bChanged(&b, &nvtDataContext::Changed);
  QSignalSpy cChanged(&c, &nvtDataContext::Changed);
  QSignalSpy aChanged(&a, &nvtDataContext::Changed);
  a.Announce();
  EXPECT_EQ(bChanged.count(), 1);
  EXPECT_EQ(cChanged.count(), 0);
  EXPECT_EQ(aChanged.count(), 0);

  NvtGValue x, y;
  x.setChannelname(QStringLiteral("Chan"));
  y.setChannelname(QStringLiteral("CHAN"));
  QSignalSpy yChanged(&y, &NvtGValue::Change);
  x.SetValue(7);
  EXPECT_EQ(y.Value().toInt(), 7);
  EXPECT_EQ(yChanged.count(), 1);
}

}  // namespace
