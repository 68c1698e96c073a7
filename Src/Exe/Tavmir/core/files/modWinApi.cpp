/*
 * Answers regional-setting queries from QLocale. Profile keys of section "intl" and numbered
 * locale items both go to the itemOf lookup, which reads separators and formats from a locale's
 * short date and time formats. GetLocaleValue picks one of five fixed locales by number or falls
 * back to the user's. ShellFind hands an existing folder to the desktop opener.
 */
#include "modWinApi.h"

#include "Opener.h"
#include "modStdDisk.h"

#include <QLocale>

namespace modWinApi {

namespace {

// The first character of a format that is not a field letter, after the first field.
QString separatorOf(const QString& format) {
  bool inField = false;
  for (const QChar c : format) {
    if (c.isLetter()) {
      inField = true;
    } else if (inField && c != u'\'') {
      return QString(c);
    }
  }
  return {};
}

QString languageCode(const QLocale& locale) {
  int id = 0x409;
  switch (locale.language()) {
    case QLocale::Danish:
      id = 0x406;
      break;
    case QLocale::German:
      id = 0x407;
      break;
    case QLocale::Swedish:
      id = 0x41D;
      break;
    case QLocale::English:
      // Only the territory chooses between the two English codes; every English territory except
      // the United Kingdom gives 0x409.
      id = locale.territory() == QLocale::UnitedKingdom ? 0x809 : 0x409;
      break;
    default:
      break;
  }
  // German, 0x407, is printed as "407", upper-cased and padded to "0407".
  return QString::number(id, 16).toUpper().rightJustified(4, u'0');
}

QString itemOf(const QLocale& locale, int item) {
  switch (item) {
    case LOCALE_IDEFAULTLANGUAGE:
      return languageCode(locale);
    case LOCALE_SDECIMAL:
      return QString(locale.decimalPoint());
    case LOCALE_STHOUSAND:
      return QString(locale.groupSeparator());
    case LOCALE_SDATE:
      return separatorOf(locale.dateFormat(QLocale::ShortFormat));
    case LOCALE_STIME:
      return separatorOf(locale.timeFormat(QLocale::ShortFormat));
    case LOCALE_SSHORTDATE:
      return locale.dateFormat(QLocale::ShortFormat);
    case LOCALE_ITIME: {
      const QString f = locale.timeFormat(QLocale::ShortFormat);
      // A format holding "ap" or "AP", such as "h:mm AP", answers "0"; "HH:mm" answers "1".
      return f.contains(QLatin1String("ap"), Qt::CaseInsensitive) ? QStringLiteral("0") : QStringLiteral("1");
    }
    default:
      return {};
  }
}

}  // namespace

QString GetWinIniString(const QString& section, const QString& key, const QString& defaultValue) {
  if (section.compare(QLatin1String("intl"), Qt::CaseInsensitive) != 0) return defaultValue;
  static const struct {
    const char* key;
    int item;
  } keys[] = {{"sShortDate", LOCALE_SSHORTDATE}, {"sDate", LOCALE_SDATE},       {"sTime", LOCALE_STIME},
              {"iTime", LOCALE_ITIME},           {"sDecimal", LOCALE_SDECIMAL}, {"sThousand", LOCALE_STHOUSAND}};
  for (const auto& k : keys)
    if (key.compare(QLatin1String(k.key), Qt::CaseInsensitive) == 0) return itemOf(QLocale(), k.item).left(255);
  return defaultValue;
}

QString GetUserLocaleInfo(int item) { return itemOf(QLocale(), item).left(255); }

QString GetLocaleValue(int localeId, int item) {
  QLocale locale;
  // The accepted numbers are the decimal forms of the codes languageCode produces, e.g. 1030 is
  // 0x406 and 2057 is 0x809.
  switch (localeId) {
    case 1030:
      locale = QLocale(QLocale::Danish, QLocale::Denmark);
      break;
    case 1031:
      locale = QLocale(QLocale::German, QLocale::Germany);
      break;
    case 1053:
      locale = QLocale(QLocale::Swedish, QLocale::Sweden);
      break;
    case 1033:
      locale = QLocale(QLocale::English, QLocale::UnitedStates);
      break;
    case 2057:
      locale = QLocale(QLocale::English, QLocale::UnitedKingdom);
      break;
    default:
      break;
  }
  return itemOf(locale, item).left(99);
}

void ShellFind(const QString& folder, QWidget* /*owner*/) {
  try {
    const QString path = modStdDisk::ToSlashes(folder);
    // Only an existing folder is opened, and any exception from the opener is swallowed.
    if (modStdDisk::DirExists(path)) Desktop::Opening().openFile(path);
  } catch (...) {
  }
}

}  // namespace modWinApi
