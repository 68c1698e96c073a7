/*
 * Translates forms and their controls from the language database by tag. TranslateForm walks a
 * form's own widgets and actions, and TranslateControl picks, for each kind of control, how its
 * texts are keyed: one whole-list key split at "|", or per-item keys under a "#" group. Lookups go
 * to the Translator first and to GetText second, so a missing key falls back to the current
 * caption. The same code shows keyed and built-in messages, picks the default language and holds
 * the new-record marker and the highlight colours the program shares.
 */
#include "modTranslateUtil.h"

#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "WindowPlacement.h"
#include "modRegistry.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMetaProperty>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QWidget>

namespace modTranslateUtil {

namespace {

// Shared by NewRecordMarker and by the colour getters and setters; LoadNewRecordMarker replaces
// the marker with the text from the language database.
QString g_newRecordMarker = QStringLiteral("*");
// comboLook applies this colour to combos whose base colour is pure yellow.
QColor g_highlightBackColor(255, 255, 192);
// gridLook uses this as the selection colour of grids with SelectionStyle 3.
QColor g_gridHighlightColor(0, 0, 128);

Translator& tr() { return NvtLib::translator(); }

QString title() { return QString::fromLatin1(kMessageTitle); }

// ---- captions ----------------------------------------------------------------------

bool isForm(const QObject* o) {
  // A form is either a top-level window or a widget sitting directly in an MDI sub-window.
  if (!o->isWidgetType()) return false;
  const auto* w = static_cast<const QWidget*>(o);
  return w->isWindow() || qobject_cast<QMdiSubWindow*>(w->parentWidget());
}

// The caption of an object of step 6, and whether it has one.
bool caption(const QObject* o, QString* text) {
  // The first matching kind wins. A label or button that is itself a window is therefore captioned
  // by its text, not its window title. A declared Caption property is the last resort for other
  // controls.
  if (const auto* a = qobject_cast<const QAction*>(o)) return *text = a->text(), true;
  if (const auto* m = qobject_cast<const QMenu*>(o)) return *text = m->title(), true;
  if (const auto* l = qobject_cast<const QLabel*>(o)) return *text = l->text(), true;
  if (const auto* b = qobject_cast<const QAbstractButton*>(o)) return *text = b->text(), true;
  if (const auto* g = qobject_cast<const QGroupBox*>(o)) return *text = g->title(), true;
  if (isForm(o)) return *text = static_cast<const QWidget*>(o)->windowTitle(), true;
  const int p = o->metaObject()->indexOfProperty("Caption");
  if (p >= 0) return *text = o->metaObject()->property(p).read(o).toString(), true;
  return false;
}

void setCaption(QObject* o, const QString& text) {
  if (auto* a = qobject_cast<QAction*>(o)) return a->setText(text);
  if (auto* m = qobject_cast<QMenu*>(o)) return m->setTitle(text);
  if (auto* l = qobject_cast<QLabel*>(o)) return l->setText(text);
  if (auto* b = qobject_cast<QAbstractButton*>(o)) return b->setText(text);
  if (auto* g = qobject_cast<QGroupBox*>(o)) return g->setTitle(text);
  if (isForm(o)) return static_cast<QWidget*>(o)->setWindowTitle(text);
  const int p = o->metaObject()->indexOfProperty("Caption");
  if (p >= 0) o->metaObject()->property(p).write(o, text);
}

// Translator.TextOrEmpty(key), else GetText(key, fallback, or the key when that is empty).
QString lookUp(const QString& key, const QString& fallback) {
  // When TextOrEmpty gives nothing, GetText supplies the fallback and, with AutoInsert on, stores
  // it for a missing key. In developer mode TextOrEmpty already returns the key.
  QString text = tr().TextOrEmpty(key);
  if (text.isEmpty()) text = GetText(key, fallback.isEmpty() ? key : fallback);
  return text;
}

// Captions of all columns or tabs at once from one key: split at "|", a trailing empty part skipped.
QStringList splitCaptions(const QString& tag, const QStringList& current) {
  QString text = tr().TextOrEmpty(tag);
  // The default is the current captions joined with "|", so with AutoInsert on the untranslated
  // list is what gets stored as the key's text.
  if (text.isEmpty()) text = GetText(tag, current.join(u'|'));
  QStringList parts = text.split(u'|');
  // For example, "Name|Phone|" gives two parts, not three, so a trailing "|" does not blank the
  // next caption.
  if (!parts.isEmpty() && parts.back().isEmpty()) parts.removeLast();
  return parts;
}

// ---- grids -------------------------------------------------------------------------

QAbstractItemView* gridView(QObject* o) {
  if (auto* table = qobject_cast<QTableView*>(o)) return table;
  if (auto* tree = qobject_cast<QTreeView*>(o)) return tree;
  // For a widget whose class name contains "grid" or "dropdown", the first item-view child found
  // is taken as the view.
  const QString type = QString::fromLatin1(o->metaObject()->className()).toLower();
  if ((type.contains(QLatin1String("grid")) || type.contains(QLatin1String("dropdown"))) && o->isWidgetType())
    return o->findChild<QAbstractItemView*>();
  return nullptr;
}

bool isGrid(QObject* o) {
  // Every item view is a grid, the record grid too; other controls of the maker ("nvt")
  // translate themselves.
  if (qobject_cast<QTableView*>(o) || qobject_cast<QTreeView*>(o)) return true;
  const QString type = QString::fromLatin1(o->metaObject()->className()).toLower();
  // This check comes before the grid words, so a class named with both "nvt" and "grid" is not
  // treated as a grid.
  if (type.contains(QLatin1String("nvt"))) return false;
  return type.contains(QLatin1String("grid")) || type.contains(QLatin1String("dropdown"));
}

void gridLook(QObject* grid, QAbstractItemView* view) {
  // Only SelectionStyle 3 changes the look. Any other value, or a missing property (which reads as
  // 0), leaves the palette unchanged.
  if (grid->property("SelectionStyle").toInt() != 3) return;
  QPalette p = view->palette();
  p.setColor(QPalette::Highlight, g_gridHighlightColor);
  // Selected text is white on a light window (lightness above 127) and otherwise takes the
  // window's text colour.
  p.setColor(QPalette::HighlightedText,
             p.color(QPalette::Window).lightness() > 127 ? QColor(Qt::white) : p.color(QPalette::WindowText));
  view->setPalette(p);
}

void translateGrid(QObject* grid) {
  const QString tag = Tag(grid);
  if (tag.isEmpty()) return;
  QAbstractItemView* view = gridView(grid);
  if (!view) return;
  gridLook(grid, view);
  QAbstractItemModel* model = view->model();
  if (!model) return;
  const int columns = model->columnCount();
  auto captionOf = [&](int c) { return model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString(); };
  auto setCaptionOf = [&](int c, const QString& text) {
    // When a model refuses the header text under DisplayRole, the text is tried again under
    // EditRole.
    if (!model->setHeaderData(c, Qt::Horizontal, text, Qt::DisplayRole))
      model->setHeaderData(c, Qt::Horizontal, text, Qt::EditRole);
  };
  // A tag without "#" is one key holding all captions in column order. Extra parts are ignored,
  // and columns without a part keep their caption.
  if (!tag.startsWith(u'#')) {
    QStringList current;
    for (int c = 0; c < columns; ++c) current << captionOf(c);
    const QStringList parts = splitCaptions(tag, current);
    for (int c = 0; c < columns && c < parts.size(); ++c) setCaptionOf(c, parts[c]);
    return;
  }
  for (int c = 0; c < columns; ++c) {
    QString name = model->headerData(c, Qt::Horizontal, ColumnNameRole).toString();
    if (name.isEmpty()) name = model->headerData(c, Qt::Horizontal, DataFieldRole).toString();
    if (name.isEmpty() || name.startsWith(u'_')) continue;
    // The per-column key keeps the '#': tag "#Cust" and column "Phone" give "#Cust.Phone". Columns
    // with no name, or with a name starting with '_', are skipped.
    const QString key = tag + u'.' + name;
    const QString text = lookUp(key, captionOf(c));
    if (!text.isEmpty()) setCaptionOf(c, text);
  }
}

// ---- tabs --------------------------------------------------------------------------

void translateTabs(QObject* o) {
  QTabBar* bar = qobject_cast<QTabBar*>(o);
  auto* widget = qobject_cast<QTabWidget*>(o);
  if (widget) bar = widget->tabBar();
  if (!bar) return;
  const QString tag = Tag(o);
  if (tag.isEmpty()) return;
  auto setText = [&](int i, const QString& text) {
    if (widget)
      widget->setTabText(i, text);
    else
      bar->setTabText(i, text);
  };
  if (!tag.startsWith(u'#')) {
    QStringList current;
    for (int i = 0; i < bar->count(); ++i) current << bar->tabText(i);
    const QStringList parts = splitCaptions(tag, current);
    for (int i = 0; i < bar->count() && i < parts.size(); ++i) setText(i, parts[i]);
    return;
  }
  // Unlike in grids, the '#' is dropped here: tag "#Main" and tab "Address" give the key
  // "Main.Address".
  const QString group = tag.mid(1);
  for (int i = 0; i < bar->count(); ++i) {
    QString tabTag = bar->tabData(i).toString();
    if (tabTag.isEmpty()) {
      // The first text is saved as the tab's data, so later passes, such as one after a language
      // change, still key on the original text and not on the translated one.
      tabTag = bar->tabText(i);
      bar->setTabData(i, tabTag);
    }
    const QString text = lookUp(group + u'.' + tabTag, bar->tabText(i));
    if (!text.isEmpty()) setText(i, text);
  }
}

// ---- tool bars ---------------------------------------------------------------------

void translateToolBar(QToolBar* bar) {
  for (QAction* a : bar->actions()) {
    if (a->isSeparator()) continue;
    // The action's tag keys its tool tip, with an empty default. In developer mode (-1) the tool
    // tip shows the tag itself.
    a->setToolTip(GetText(Tag(a), QString()));
    // Entries of the action's drop-down menu keep their current text when their key is missing.
    if (QMenu* menu = a->menu())
      for (QAction* entry : menu->actions())
        if (!entry->isSeparator()) entry->setText(GetText(Tag(entry), entry->text()));
  }
}

// An action that only a tool bar shows: its tag is the key of a tool tip, not of a caption.
bool isToolBarOnly(const QAction* a) {
  bool onToolBar = false;
  for (const QObject* o : a->associatedObjects()) {
    // If any menu shows the action, its tag is a caption key, and step 6 translates it.
    if (qobject_cast<const QMenu*>(o)) return false;
    if (qobject_cast<const QToolBar*>(o)) onToolBar = true;
  }
  return onToolBar;
}

void comboLook(QComboBox* combo) {
  // Only a base of exactly 255,255,0 is replaced, by the highlight colour with black text.
  if (combo->palette().color(QPalette::Base) != QColor(255, 255, 0)) return;
  QPalette p = combo->palette();
  p.setColor(QPalette::Base, g_highlightBackColor);
  p.setColor(QPalette::Button, g_highlightBackColor);
  p.setColor(QPalette::Text, Qt::black);
  p.setColor(QPalette::ButtonText, Qt::black);
  combo->setPalette(p);
}

int showStyled(const QString& text, const QString& caption, int buttons) {
  return Desktop::showStyled(text, caption, buttons);
}

}  // namespace

// ---- tags --------------------------------------------------------------------------

QString Tag(const QObject* object) {
  if (!object) return {};
  // An unset tag property gives "", and that makes TranslateControl and the grid and tab steps
  // leave the object alone.
  const QVariant v = object->property(kTagProperty);
  return v.isValid() ? v.toString() : QString();
}

void SetTag(QObject* object, const QString& tag) {
  if (object) object->setProperty(kTagProperty, tag);
}

// ---- texts and messages ----------------------------------------------------------------

QString GetText(const QString& key, const QString& defaultText) {
  try {
    // Any error from the translator gives the default text.
    if (tr().LanguageID() == -1) return key;
    return tr().TextWithDefault(key, defaultText);
  } catch (...) {
    return defaultText;
  }
}

void ShowTextMessage(const QString& key, int buttons, const QString& text2, const QString& text3) {
  try {
    // Uses Lookup directly, so no default is stored and language -1 gets no special case.
    const auto text = tr().Lookup(key, tr().LanguageID());
    if (!text) {
      // A missing key shows a notice that names the key, with no caption and only an OK button.
      showStyled(QStringLiteral("Check Hobrim.MDB '%1'").arg(key), QString(), Desktop::MsgBox::OKOnly);
      return;
    }
    // text2 and text3 are appended with no separator.
    showStyled(*text + text2 + text3, title(), buttons);
  } catch (...) {
  }
}

int ShowTextMessageArg(const QString& key, const QString& defaultText, const QString& argument, int buttons) {
  try {
    QString text;
    try {
      // The single argument replaces "%1"; if formatting fails, the unformatted default is used.
      text = tr().FormatText(key, defaultText, {argument});
    } catch (...) {
      text = defaultText;
    }
    // The question icon for a question, unless the caller chose an icon.
    if (text.contains(u'?') && (buttons & 0x70) == 0) buttons |= Desktop::MsgBox::Question;
    // The caption is the application display name, unlike the other messages, which use the fixed
    // message title.
    return showStyled(text, QGuiApplication::applicationDisplayName(), buttons);
  } catch (...) {
    return 0;
  }
}

int AskTextMessage(const QString& key, int buttons) {
  try {
    const auto text = tr().Lookup(key, tr().LanguageID());
    // A missing key shows nothing and gives 0, as does any error.
    if (!text) return 0;
    return showStyled(*text, title(), buttons);
  } catch (...) {
    return 0;
  }
}

// ---- forms -------------------------------------------------------------------------

void TranslateForm(QWidget* form) {
  if (!form) return;
  TranslateControl(form);
  // findChildren is recursive, so nested widgets of this form are reached without a walk of their
  // own.
  const QList<QObject*> children = form->findChildren<QObject*>();
  for (QObject* child : children) {
    // Only widgets and actions are translated; other child objects are skipped.
    if (!child->isWidgetType() && !qobject_cast<QAction*>(child)) continue;
    // Forms inside this one (MDI children, dialogs) translate themselves.
    if (Desktop::formOf(child) != form) continue;
    TranslateControl(child);
  }
}

void TranslateControl(QObject* control) {
  if (!control) return;
  try {
    // 1. The language id for whoever rebuilds its own texts.
    const QMetaObject* meta = control->metaObject();
    // A declared property is written only when it is writable; otherwise an existing dynamic
    // property takes the id. This step runs before any kind-specific return, so every control
    // reaching it gets the id.
    const int languageProperty = meta->indexOfProperty("LanguageID");
    if (languageProperty >= 0) {
      const QMetaProperty p = meta->property(languageProperty);
      if (p.isWritable()) p.write(control, tr().LanguageID());
    } else if (control->dynamicPropertyNames().contains("LanguageID")) {
      control->setProperty("LanguageID", tr().LanguageID());
    }

    // 2. Grids and drop-downs.
    if (isGrid(control)) return translateGrid(control);
    // 3. Tabs.
    if (qobject_cast<QTabWidget*>(control) || qobject_cast<QTabBar*>(control)) return translateTabs(control);
    // 4. Tool bars.
    if (auto* bar = qobject_cast<QToolBar*>(control)) return translateToolBar(bar);
    // 5. Combos and data controls.
    if (auto* combo = qobject_cast<QComboBox*>(control)) return comboLook(combo);
    // Like the kinds above, this step returns after its own handling, so each control goes through
    // only the first step that matches it.
    if (QString::fromLatin1(meta->className()).contains(QLatin1String("DataControl"), Qt::CaseInsensitive)) {
      if (control->isWidgetType()) {
        auto* w = static_cast<QWidget*>(control);
        // Data controls take no caption; only their width is set, to 76, and the height stays as
        // it is.
        w->resize(76, w->height());
      }
      return;
    }
    // Step 4 already used a tool-bar-only action's tag for its tool tip, so that tag must not be
    // read as a caption key.
    if (auto* action = qobject_cast<QAction*>(control); action && isToolBarOnly(action)) return;

    // 6. Everything else with a tag.
    QString tag = Tag(control);
    if (tag.isEmpty()) return;
    QString current;
    if (!caption(control, &current)) return;
    // The tag "$" means the key is built from the current caption. A button captioned "Save" gets
    // the key "Caption.Save", which is stored as its tag so that a later pass keeps that key after
    // the caption has been translated.
    if (tag == QLatin1String("$")) {
      tag = QStringLiteral("Caption.") + current;
      SetTag(control, tag);
    }
    const QString text = lookUp(tag, current);
    if (!text.isEmpty()) setCaption(control, text);
  } catch (...) {
  }
}

// ---- built-in texts ---------------------------------------------------------------------

QString BuiltinText(const QString& name, int languageId) {
  const QString upper = name.toUpper();
  // Only the low byte counts as the language: for example, 0x102 gives 2, Danish. Swedish and
  // other ids get English from pick.
  const int language = languageId & 0xFF;
  const bool danish = language == 2;
  const bool german = language == 4;
  auto pick = [&](const char* english, const char* dansk, const char* deutsch) {
    return QString::fromUtf8(danish ? dansk : german ? deutsch : english);
  };
  if (upper == QLatin1String("NTTEXT1"))
    return pick("TheTavmir is already running.", "TheTavmir er allerede i brug.", "TheTavmir ist bereits in Betrieb.");
  if (upper == QLatin1String("NTTEXT2"))
    return pick("Corrections are saved and works the next time you start TheTavmir.",
                "Ændringerne er blevet gemt og virker næste gang du starter TheTavmir.",
                "Änderungen sind gespeichert und treten in Kraft, sobald TheTavmir neu gestartet wird.");
  if (upper == QLatin1String("NTTEXT3"))
    return pick(
        "ShortDate setting in Regional settings may only be 8 cifres. Eg DD-MM-YY. Open the Control Panel, "
        "Select Regional settings, Select Date and correct the setting.",
        "Kort data format i International skal være på 8 karakterer, f.eks. DD-MM-ÅÅ. Åbn Kontrolpanel, "
        "vælg International, vælg Dato og ret Typografi til kort datoformat.",
        "Kurzdatumeinstellung in Ländereinstellung darf höchstens 8 Ziffern haben, z.B., TT-MM-JJ. Öffnen Sie "
        "Systemsteuerung, wählen Sie Ländereinstellungen, Datum und ändern Sie die Einstellung.");
  if (upper == QLatin1String("NTTEXT4")) {
    // English and Swedish take their own wording here; any other id apart from Danish and German
    // gets pick's English text.
    if (language == 1 || language == 3)
      return QStringLiteral(
          "Separator setting in Regional setting must be . - or /. Open the Control Panel, Select "
          "Regional Settings, Select Date and correct the setting.");
    return pick(
        "Separator setting in Regional setting must be - or /. Open the Control Panel, Select Regional "
        "Settings, Select Date and correct the setting.",
        "Datoseparator i International skal være enten . - eller /. Åbn Kontrolpanel, vælg International, "
        "vælg Dato og ret Datoseparator.",
        "Das Datumstrennzeichen in Ländereinstellungen muss . - oder / sein. Öffnen Sie Systemsteuerung, "
        "wählen Sie Ländereinstellungen, Datum und ändern Sie die Einstellung.");
  }
  if (upper == QLatin1String("NTTEXT5"))
    return pick(
        "Time separator setting in Regional settings must be : (Colon). Open the Control Panel, select "
        "Regional settings, Select Time and correct the setting.",
        "Tidsseparator i International skal være : (kolon). Åbn Kontrolpanel, vælg International, vælg "
        "Klokkeslæt and ret Tidsseparator.",
        "Das Zeittrennzeichen in Ländereinstellungen muss : (Doppelpunkt) sein. Öffnen Sie Systemsteuerung, "
        "wählen Sie Ländereinstellungen, Zeit und ändern Sie die Einstellung.");
  if (upper == QLatin1String("NTTEXT6"))
    return pick("Wrong parameters: ", "Forkerte parametre: ", "Falsche Parameter: ");
  if (upper == QLatin1String("NTTEXT7"))
    return pick("Couldn't access server, do you want to work locally?",
                "Ingen adgang til server, ønsker du at arbejde lokalt?",
                "Kein Zugang zum Server, möchten Sie lokal arbeiten?");
  if (upper == QLatin1String("NTTEXT8")) return QStringLiteral("Server");
  if (upper == QLatin1String("NTTEXT9")) return pick("Local", "Lokal", "Lokal");
  if (upper == QLatin1String("NTTEXT10"))
    return QStringLiteral("does not exist. Do you want to change folder settings?");
  if (upper == QLatin1String("NTTEXT11"))
    return QStringLiteral("Local folders hasn't been setup. Do you want to change folder settings?");
  if (upper == QLatin1String("NTTEXT12")) return QStringLiteral("does not exist. TheTavmir may not function properly.");
  if (upper == QLatin1String("NTTEXT13"))
    return pick(
        "AM/PM Time format not supported. Open the Control Panel, select Regional settings, Select Time and "
        "correct the setting.",
        "AM/PM Tidsformat ikke understøttet. Åbn Kontrolpanel, vælg International, vælg Klokkeslæt and ret "
        "indstilling af tidsformat.",
        "AM/PM Zeit-format nicht unterstützt. Öffnen Sie Systemsteuerung, wählen Sie Ländereinstellungen, Zeit "
        "und ändern Sie die Einstellung.");
  // Names are compared without regard to case. An unknown name gives an error text that ends with
  // the upper-cased name.
  return QStringLiteral("Error. Couldn't find text: ") + upper;
}

QString GetBuiltinText(const QString& name) { return BuiltinText(name, tr().LanguageID()); }

int AskBuiltinMessage(const QString& name, int buttons) { return showStyled(GetBuiltinText(name), title(), buttons); }

void ShowBuiltinMessage(const QString& name, int buttons, const QString& text2, const QString& text3) {
  showStyled(GetBuiltinText(name) + text2 + text3, title(), buttons);
}

// ---- language, marker, looks ----------------------------------------------------------------

int GetDefaultLanguage() {
  bool ok = false;
  // A machine setting from 1 to 4 wins. Anything else, whether non-numeric or out of range (for
  // example "7"), falls back to the system locale, and an unlisted locale language gives English.
  const int machine = modRegistry::GetMachineValue(QStringLiteral("DefaultLanguage")).trimmed().toInt(&ok);
  if (ok && machine >= 1 && machine <= 4) return machine;
  switch (QLocale().language()) {
    case QLocale::Danish:
      return 2;
    case QLocale::German:
      return 4;
    case QLocale::Swedish:
      return 3;
    default:
      return 1;
  }
}

void LoadNewRecordMarker() {
  const QString marker = GetText(QStringLiteral("Caption.NewStar"), QStringLiteral("*"));
  // A blank or whitespace-only text gives "*"; any other text is kept untrimmed.
  g_newRecordMarker = marker.trimmed().isEmpty() ? QStringLiteral("*") : marker;
}

QString NewRecordMarker() { return g_newRecordMarker; }

QString CheckMarkFormat() { return QStringLiteral("X;X;-;?"); }

void LanguageChanged(int /*languageId*/) {}

QColor HighlightBackColor() { return g_highlightBackColor; }
void SetHighlightBackColor(const QColor& colour) { g_highlightBackColor = colour; }
QColor GridHighlightColor() { return g_gridHighlightColor; }
void SetGridHighlightColor(const QColor& colour) { g_gridHighlightColor = colour; }

}  // namespace modTranslateUtil
