// Turns the language text files into the Jet SQL script that fills table
// [Text] of hobrim.mdb:
//
//   textscript <output script> <text file> [<text file> ...]
//
// A text file holds one text per line: "<key><TAB><language id><TAB><text>",
// UTF-8. Empty lines and lines that begin with "--" are skipped. In the text,
// "\n" stands for a line feed, "\r" for a carriage return, "\t" for a TAB and
// "\\" for a backslash. Language ids: 1 English, 2 Danish, 3 Swedish, 4 German.
//
// The files are checked before anything is written: a malformed line, a key
// given twice for one language (keys compare without regard to case, as the
// database compares them), a key or text longer than the table's 255
// characters, or a key that lacks its text in any of the four languages stops
// the build with "<file>:<line>: <what>".
//
// Every value is written as a quoted literal: quotes doubled, and "|", CR and
// LF spliced in as chr() terms, so no text can change what a statement does.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <map>

namespace {

struct Entry {
  QString key;
  int language = 0;
  QString text;
  QString where;
};

QString quoted(const QString& value) {
  QString out = QStringLiteral("'");
  for (const QChar c : value) {
    switch (c.unicode()) {
      case u'\'':
        out += QStringLiteral("''");
        break;
      case u'|':
        out += QStringLiteral("' & chr(124) & '");
        break;
      case u'\r':
        out += QStringLiteral("' & chr(13) & '");
        break;
      case u'\n':
        out += QStringLiteral("' & chr(10) & '");
        break;
      default:
        out += c;
    }
  }
  return out + u'\'';
}

bool unescape(const QString& raw, QString& text, QString& error) {
  text.clear();
  for (qsizetype i = 0; i < raw.size(); ++i) {
    const QChar c = raw[i];
    if (c != u'\\') {
      text += c;
      continue;
    }
    if (++i >= raw.size()) {
      error = QStringLiteral("a backslash ends the text");
      return false;
    }
    switch (raw[i].unicode()) {
      case u'n':
        text += u'\n';
        break;
      case u'r':
        text += u'\r';
        break;
      case u't':
        text += u'\t';
        break;
      case u'\\':
        text += u'\\';
        break;
      default:
        error = QStringLiteral("unknown escape \\%1").arg(raw[i]);
        return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTextStream err(stderr);
  const QStringList args = app.arguments().mid(1);
  if (args.size() < 2) {
    err << "usage: textscript <output script> <text file> [<text file> ...]\n";
    return 2;
  }

  std::vector<Entry> entries;
  QHash<QString, QString> seen;                          // folded key + language -> where
  std::map<QString, std::pair<QString, int>> languages;  // folded key -> (where, bit set of languages)
  QStringList errors;
  for (const QString& path : args.mid(1)) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
      errors << path + QStringLiteral(": cannot be read");
      continue;
    }
    const QString name = QFileInfo(path).fileName();
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
      QString line = lines[n];
      if (line.endsWith(u'\r')) line.chop(1);
      if (line.trimmed().isEmpty() || line.startsWith(QLatin1String("--"))) continue;
      const QString where = QStringLiteral("%1:%2").arg(name).arg(n + 1);
      const qsizetype tab1 = line.indexOf(u'\t');
      const qsizetype tab2 = tab1 < 0 ? -1 : line.indexOf(u'\t', tab1 + 1);
      if (tab2 < 0) {
        errors << where + QStringLiteral(": expected <key><TAB><language><TAB><text>");
        continue;
      }
      Entry e;
      e.where = where;
      e.key = line.left(tab1);
      bool ok = false;
      e.language = line.mid(tab1 + 1, tab2 - tab1 - 1).toInt(&ok);
      QString error;
      if (e.key.isEmpty() || e.key != e.key.trimmed())
        errors << where + QStringLiteral(": the key is empty or has surrounding blanks");
      else if (e.key.size() > 255)
        errors << where + QStringLiteral(": the key is longer than 255 characters");
      else if (!ok || e.language < 1 || e.language > 4)
        errors << where + QStringLiteral(": the language must be 1, 2, 3 or 4");
      else if (!unescape(line.mid(tab2 + 1), e.text, error))
        errors << where + QStringLiteral(": ") + error;
      else if (e.text.size() > 255)
        errors << where + QStringLiteral(": the text is longer than 255 characters");
      else {
        const QString folded = e.key.toCaseFolded();
        const QString id = folded + u'\t' + QString::number(e.language);
        if (seen.contains(id)) {
          errors << where + QStringLiteral(": %1 is given again for language %2 (first at %3)")
                                .arg(e.key)
                                .arg(e.language)
                                .arg(seen.value(id));
          continue;
        }
        seen.insert(id, where);
        auto& l = languages[folded];
        if (l.first.isEmpty()) l.first = where + QStringLiteral(": ") + e.key;
        l.second |= 1 << e.language;
        entries.push_back(e);
      }
    }
  }
  static const char* const names[] = {nullptr, "English", "Danish", "Swedish", "German"};
  for (const auto& [folded, l] : languages)
    for (int language = 1; language <= 4; ++language)
      if (!(l.second & (1 << language)))
        errors << l.first +
                      QStringLiteral(" has no %1 text (language %2)").arg(QLatin1String(names[language])).arg(language);
  if (!errors.isEmpty()) {
    for (const QString& e : errors) err << e << '\n';
    return 1;
  }

  QSaveFile out(args.front());
  if (!out.open(QIODevice::WriteOnly)) {
    err << args.front() << ": cannot be written\n";
    return 1;
  }
  QTextStream s(&out);
  s << "-- The language texts, made from the text files by textscript. Do not edit.\n";
  for (const Entry& e : entries)
    s << "INSERT INTO [Text] (Id, IX, [Text], changed) VALUES (" << quoted(e.key) << ", " << e.language << ", "
      << quoted(e.text) << ", False);\n";
  s.flush();
  if (!out.commit()) {
    err << args.front() << ": cannot be written\n";
    return 1;
  }
  return 0;
}
