/*
 * Keeps per-user values in the settings store under one application name: plain text settings, and
 * on top of them window positions, user-property values of controls, combo-box item lists and grid
 * column widths. Each saver turns a widget's state into text under a section built from
 * ControlPath, with the prefix "Form\", "Control\" or "List\". The matching restorer reads the
 * text back with the widget's current state as its default, so a missing value leaves the widget
 * as it is. Positions and widths are stored in twips and converted with the primary screen's twips
 * per pixel in both directions. Every store access goes through GetUserSetting and
 * SaveUserSetting, which swallow exceptions.
 */
#include "modPersistenceUtil.h"

#include "SettingsStore.h"
#include "WindowPlacement.h"

#include <QComboBox>
#include <QDate>
#include <QDateTime>
#include <QHeaderView>
#include <QMetaProperty>
#include <QTableView>
#include <QTime>
#include <QWidget>
#include <cmath>

namespace modPersistenceUtil {

namespace {

QString number(double value) { return QString::number(value, 'g', 15); }

// The stored number, else the default.
double readNumber(const QString& section, const QString& name, double defaultValue) {
  bool ok = false;
  // Surrounding spaces are trimmed before parsing; an empty text, which GetUserSetting returns
  // when the store throws, does not parse and so gives the default.
  const double v = GetUserSetting(section, name, number(defaultValue)).trimmed().toDouble(&ok);
  // A text that parses to infinity or NaN is treated like one that does not parse, so the caller
  // never receives a non-finite number.
  return ok && std::isfinite(v) ? v : defaultValue;
}

QString formSection(QWidget* form, const QString& key) {
  // A caller's key takes the place of the form's path, so two instances of one form can keep
  // separate positions by passing different keys.
  return QStringLiteral("Form\\") + (key.isEmpty() ? ControlPath(form) : key);
}

// A window whose size the user may change: not fixed by equal minimum and maximum sizes
// nor by the fixed-size dialog hint.
bool isSizable(const QWidget* w) {
  // The fixed-size hint alone makes the window fixed, even when its minimum and maximum sizes
  // differ.
  if (w->windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint)) return false;
  // Qt's default minimum (0, 0) and maximum (QWIDGETSIZE_MAX) differ, so a window without size
  // constraints counts as sizable.
  return w->minimumSize() != w->maximumSize();
}

// The name of an object without the "_<index>" of a control-array element.
QString elementName(const QObject* o, QString* index) {
  QString name = o->objectName();
  const QVariant idx = o->property("Index");
  // Only a non-empty Index property starts the strip; e.g. object "txtName_3" with Index 3 gives
  // name "txtName" and index "3", while a name without that suffix is kept whole and the index is
  // still reported.
  if (idx.isValid() && !idx.toString().isEmpty()) {
    const QString suffix = u'_' + idx.toString();
    if (name.endsWith(suffix)) name.chop(suffix.size());
    *index = idx.toString();
  }
  return name;
}

// The text form of a control's value and back.
QString valueText(const QVariant& v) {
  // Bools, dates and times are written in forms that textValue parses back, and doubles with 15
  // digits; every other type uses QVariant's own text conversion.
  switch (v.typeId()) {
    case QMetaType::Bool:
      return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate:
      return v.toDate().toString(Qt::ISODate);
    case QMetaType::QTime:
      return v.toTime().toString(Qt::ISODate);
    case QMetaType::QDateTime:
      return v.toDateTime().toString(Qt::ISODate);
    case QMetaType::Double:
    case QMetaType::Float:
      return number(v.toDouble());
    default:
      return v.toString();
  }
}

QVariant textValue(const QString& text, int typeId) {
  switch (typeId) {
    case QMetaType::Bool: {
      // Accepts "true", "1" and "-1" in any case with spaces trimmed; any other text, the empty
      // one included, gives false.
      const QString t = text.trimmed().toLower();
      return t == QLatin1String("true") || t == QLatin1String("-1") || t == QLatin1String("1");
    }
    case QMetaType::QDate:
      return QDate::fromString(text, Qt::ISODate);
    case QMetaType::QTime:
      return QTime::fromString(text, Qt::ISODate);
    case QMetaType::QDateTime:
      return QDateTime::fromString(text, Qt::ISODate);
    default: {
      QVariant v(text);
      // A conversion from text to another type, e.g. an int from "12", must succeed; a failed one
      // gives an invalid QVariant, and RestoreControlDefault then leaves the control unchanged.
      // String and unknown property types take the text as it is.
      if (typeId != QMetaType::QString && typeId != QMetaType::UnknownType && !v.convert(QMetaType(typeId))) return {};
      return v;
    }
  }
}

QString controlSection(const QObject* control) { return QStringLiteral("Control\\") + ControlPath(control); }

QString listSection(const QObject* combo) { return QStringLiteral("List\\") + ControlPath(combo); }

QString gridSection(const QObject* grid) { return QStringLiteral("Form\\") + ControlPath(grid); }

}  // namespace

// Every setting of the program is filed under this one name.
QString AppName() { return QStringLiteral("TheTavmir6"); }

QString GetUserSetting(const QString& section, const QString& valueName, const QString& defaultValue) {
  try {
    // A stored value is returned even when it is empty; only an absent value gives the default.
    if (auto v = Desktop::Settings().userValue(AppName(), section, valueName)) return *v;
    return defaultValue;
  } catch (...) {
    // An exception from the store gives an empty string, not the caller's default.
    return {};
  }
}

// The default parameter is not used; an exception from the store is caught and the write is
// dropped.
void SaveUserSetting(const QString& section, const QString& valueName, const QString& /*defaultValue*/,
                     const QString& value) {
  try {
    Desktop::Settings().setUserValue(AppName(), section, valueName, value);
  } catch (...) {
  }
}

void SaveUserSetting(const QString& section, const QString& valueName, const QString& value) {
  SaveUserSetting(section, valueName, QString(), value);
}

QString ControlPath(const QObject* object) {
  // A null object and an unnamed one both give "Dummy", so all unnamed controls share one section.
  if (!object || object->objectName().isEmpty()) return QStringLiteral("Dummy");
  QString index;
  QString name = elementName(object, &index);
  // An array element gets its index in brackets: object "cmdGo_2" with Index 2 becomes "cmdGo(2)".
  if (!index.isEmpty()) name += u'(' + index + u')';
  const QWidget* form = Desktop::formOf(object);
  // A form itself, or an object with no form, is named by its own name alone.
  if (!form || form == object) return name;
  QString formIndex;
  // The form's own index is read and then left out of the path, so elements of a form array share
  // their sections.
  const QString formName = elementName(form, &formIndex);
  if (formName.isEmpty()) return QStringLiteral("Dummy\\") + name;
  return formName + u'\\' + name;
}

void SaveFormPosition(QWidget* form, const QString& key) {
  QWidget* w = Desktop::placedWindow(form);
  if (!w) return;
  // Nothing is written for a minimised or maximised window, so the last normal placement stays
  // stored.
  if (w->isMinimized() || w->isMaximized()) return;
  const QString section = formSection(form, key);
  const double tx = Desktop::twipsPerPixelX();
  const double ty = Desktop::twipsPerPixelY();
  // Pixels to twips: at 15 twips per pixel, x = 100 is stored as "1500".
  SaveUserSetting(section, QStringLiteral("Left"), number(std::round(w->x() * tx)));
  SaveUserSetting(section, QStringLiteral("Top"), number(std::round(w->y() * ty)));
  // A fixed-size window keeps any earlier Width and Height untouched.
  if (isSizable(w)) {
    SaveUserSetting(section, QStringLiteral("Width"), number(std::round(w->width() * tx)));
    SaveUserSetting(section, QStringLiteral("Height"), number(std::round(w->height() * ty)));
  }
}

void RestoreFormPosition(QWidget* form, const QString& key) {
  QWidget* w = Desktop::placedWindow(form);
  if (!w) return;
  const QString section = formSection(form, key);
  const double tx = Desktop::twipsPerPixelX();
  const double ty = Desktop::twipsPerPixelY();
  // Each default is the current geometry in twips, so a missing value maps back to the current
  // pixel value; e.g. a stored Left of 1500 at 15 twips per pixel moves the window to x = 100.
  const int left = static_cast<int>(std::lround(readNumber(section, QStringLiteral("Left"), w->x() * tx) / tx));
  const int top = static_cast<int>(std::lround(readNumber(section, QStringLiteral("Top"), w->y() * ty) / ty));
  if (isSizable(w)) {
    int width = static_cast<int>(std::lround(readNumber(section, QStringLiteral("Width"), w->width() * tx) / tx));
    int height = static_cast<int>(std::lround(readNumber(section, QStringLiteral("Height"), w->height() * ty) / ty));
    // The stored size is clamped to the window's minimum and maximum, so a size saved under other
    // constraints cannot break the current ones.
    width = qBound(w->minimumWidth(), width, w->maximumWidth());
    height = qBound(w->minimumHeight(), height, w->maximumHeight());
    w->resize(width, height);
    w->move(left, top);
  } else {
    w->move(left, top);
  }
  // Runs after the move, so a position saved on a larger or different screen is pulled back inside
  // the present bounds.
  Desktop::keepOnScreen(form);
}

void SaveControlDefault(QWidget* control) {
  if (!control) return;
  const QMetaProperty p = control->metaObject()->userProperty();
  if (!p.isValid()) return;
  SaveUserSetting(controlSection(control), QStringLiteral("DefaultValue"), valueText(p.read(control)));
}

void RestoreControlDefault(QWidget* control) {
  if (!control) return;
  const QMetaProperty p = control->metaObject()->userProperty();
  if (!p.isValid() || !p.isWritable()) return;
  const QVariant current = p.read(control);
  // The current value is the default, so a missing setting writes the same value back.
  const QString text = GetUserSetting(controlSection(control), QStringLiteral("DefaultValue"), valueText(current));
  // The text is parsed to the property's own type; an invalid result leaves the control as it is.
  const QVariant v = textValue(text, p.metaType().id());
  if (v.isValid()) p.write(control, v);
}

void SaveComboList(QComboBox* combo) {
  if (!combo) return;
  const QString section = listSection(combo);
  // Default holds the current text, which in an editable combo need not be one of its items.
  SaveUserSetting(section, QStringLiteral("Default"), combo->currentText());
  SaveUserSetting(section, QStringLiteral("Count"), QString::number(combo->count()));
  for (int i = 0; i < combo->count(); ++i)
    SaveUserSetting(section, QStringLiteral("List(%1)").arg(i), combo->itemText(i));
}

void RestoreComboList(QComboBox* combo) {
  if (!combo) return;
  const QString section = listSection(combo);
  // The combo is always cleared first, so items it held before the call are gone even when nothing
  // was saved.
  combo->clear();
  // A missing or non-numeric Count reads as 0, and a negative count adds nothing.
  const int count = GetUserSetting(section, QStringLiteral("Count"), QStringLiteral("0")).trimmed().toInt();
  for (int i = 0; i < count; ++i) {
    const QString entry = GetUserSetting(section, QStringLiteral("List(%1)").arg(i));
    // Empty entries are skipped, so the items after a gap move down one index.
    if (!entry.isEmpty()) combo->addItem(entry);
  }
  const QString text = GetUserSetting(section, QStringLiteral("Default"));
  const int found = combo->findText(text, Qt::MatchExactly);
  if (found >= 0)
    combo->setCurrentIndex(found);
  else if (combo->isEditable())
    combo->setEditText(text);
  // Ensures a selection whenever there are items, e.g. when Default matched nothing in a
  // non-editable combo.
  if (combo->currentIndex() < 0 && combo->count() > 0) combo->setCurrentIndex(0);
}

QString ColumnWidthsText(const QList<double>& widthsTwips) {
  // Widths are rounded to whole twips; {1440.4, 2000, 799.6} gives "3-1440-2000-800-". The
  // trailing '-' leaves an empty last part that the parser never reads.
  QString text = QString::number(widthsTwips.size()) + u'-';
  for (double w : widthsTwips) text += QString::number(std::llround(w)) + u'-';
  return text;
}

QList<double> ParseColumnWidths(const QString& text, bool* ok) {
  QList<double> widths;
  if (ok) *ok = false;
  // "3-1440-2000-800-" splits into "3", "1440", "2000", "800", ""; since '-' is the separator, a
  // negative width cannot be stored in this form.
  const QStringList parts = text.trimmed().split(u'-');
  bool good = false;
  const int count = parts.isEmpty() ? 0 : parts.front().trimmed().toInt(&good);
  // A non-numeric or negative count gives no widths and ok false.
  if (!good || count < 0) return widths;
  for (int i = 0; i < count; ++i) {
    // Fewer parts than the count promises: the widths read so far, with ok false; parts beyond the
    // count are ignored.
    if (i + 1 >= parts.size()) return widths;
    const double w = parts[i + 1].trimmed().toDouble(&good);
    // A non-numeric or negative width stops the parse, keeping the widths before it.
    if (!good || w < 0) return widths;
    widths << w;
  }
  if (ok) *ok = true;
  return widths;
}

void SaveGridColumnWidths(QTableView* grid) {
  if (!grid) return;
  const QHeaderView* header = grid->horizontalHeader();
  QList<double> widths;
  const double tx = Desktop::twipsPerPixelX();
  // Section sizes are pixels; they are stored in twips like the form positions.
  for (int i = 0; i < header->count(); ++i) widths << header->sectionSize(i) * tx;
  SaveUserSetting(gridSection(grid), QStringLiteral("ColsWidth"), ColumnWidthsText(widths));
}

bool RestoreGridColumnWidths(QTableView* grid) {
  if (!grid) return false;
  const QString text = GetUserSetting(gridSection(grid), QStringLiteral("ColsWidth"));
  // No saved text is not a failure: the grid keeps its widths and true is returned.
  if (text.trimmed().isEmpty()) return true;
  bool ok = false;
  const QList<double> widths = ParseColumnWidths(text, &ok);
  QHeaderView* header = grid->horizontalHeader();
  const double tx = Desktop::twipsPerPixelX();
  for (int i = 0; i < widths.size(); ++i) {
    if (i >= header->count()) return false;
    // Twips back to pixels: 1440 at 15 twips per pixel gives 96. Widths parsed before a fault are
    // applied even when ok is false, and a width beyond the header's columns stops the loop with
    // false after the earlier columns are resized.
    header->resizeSection(i, static_cast<int>(std::lround(widths[i] / tx)));
  }
  return ok;
}

}  // namespace modPersistenceUtil
