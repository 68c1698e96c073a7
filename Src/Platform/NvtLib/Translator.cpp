/*
 * Wraps the language-text table. Open binds a database and its Text table with the primary index
 * current, and Lookup seeks one (key, language) row. The Text* methods add the developer mode and,
 * with AutoInsert on, store missing defaults; FormatText passes the found text through
 * ReplaceArguments.
 */
#include "Translator.h"

#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetWorkspace.h"

Translator::Translator(QObject* parent) : QObject(parent) {}

Translator::~Translator() = default;

void Translator::SetLanguageID(int languageId) {
  // No signal is sent when the id is unchanged, so listeners such as QtTranslations rebuild only
  // on a real change.
  if (languageId == languageId_) return;
  languageId_ = languageId;
  emit LanguageIDChanged();
}

void Translator::SetDatabase(std::shared_ptr<Jet::Database> database) { database_ = std::move(database); }

void Translator::SetTextRecordset(std::shared_ptr<Jet::Recordset> recordset) {
  textRecordset_ = std::move(recordset);
  emit LanguageRSChanged();
}

void Translator::Open(const QString& path) {
  // The new file and table are opened before anything old is closed, so a throw here leaves the
  // previous database and table in use.
  auto db = Jet::Workspace::Default().OpenDatabase(path);
  auto rs = db->OpenRecordset(QStringLiteral("Text"), Jet::dbOpenTable);
  rs->SetIndex(QStringLiteral("PrimaryKey"));
  if (textRecordset_) textRecordset_->Close();
  if (database_ && database_ != db) database_->Close();
  database_ = std::move(db);
  SetTextRecordset(std::move(rs));
}

void Translator::Close() {
  // Each close is guarded on its own, so a failing close does not stop the other close or the
  // resets that follow.
  try {
    if (textRecordset_) textRecordset_->Close();
  } catch (...) {
  }
  try {
    if (database_) database_->Close();
  } catch (...) {
  }
  database_.reset();
  SetTextRecordset(nullptr);
}

std::optional<QString> Translator::Lookup(const QString& key, int languageId) const {
  if (!textRecordset_ || key.isEmpty()) return std::nullopt;
  try {
    Jet::Recordset& rs = *textRecordset_;
    if (!rs.IsOpen()) return std::nullopt;
    // Seeks the (Id, IX) pair on the primary index. A row whose Text is Null gives "", which
    // TextWithDefault returns as found instead of using its default.
    rs.Seek(QStringLiteral("="), {QVariant(key), QVariant(languageId)});
    if (rs.NoMatch()) return std::nullopt;
    const QVariant v = rs.Fields(QStringLiteral("Text")).Value();
    return v.isNull() ? QString() : v.toString();
  } catch (...) {
    return std::nullopt;
  }
}

QString Translator::Text(const QString& key) const { return TextOrEmpty(key); }

QString Translator::TextOrEmpty(const QString& key) const {
  if (languageId_ == -1) return key;
  return Lookup(key, languageId_).value_or(QString());
}

QString Translator::TextWithDefault(const QString& key, const QString& defaultText) {
  if (languageId_ == -1) return key;
  if (auto text = Lookup(key, languageId_)) return *text;
  // Only languages above 0 are written, and only for a non-empty key. The stored text is cut to
  // 255 characters, while the full default is still returned.
  if (autoInsert_ && textRecordset_ && languageId_ > 0 && !key.isEmpty()) {
    try {
      Jet::Recordset& rs = *textRecordset_;
      rs.AddNew();
      rs.Fields(QStringLiteral("Id")).SetValue(key);
      rs.Fields(QStringLiteral("IX")).SetValue(languageId_);
      rs.Fields(QStringLiteral("Text")).SetValue(defaultText.left(255));
      rs.Update();
    } catch (...) {
      try {
        // A failed write is undone so the recordset is not left in add mode for the next Seek.
        textRecordset_->CancelUpdate();
      } catch (...) {
      }
    }
  }
  return defaultText;
}

QString Translator::FormatText(const QString& key, const QString& defaultText, const QStringList& arguments) {
  return ReplaceArguments(TextWithDefault(key, defaultText), arguments);
}

QString Translator::LanguageCode(int languageId) {
  switch (languageId) {
    case 1:
      return QStringLiteral("en");
    case 2:
      return QStringLiteral("da");
    case 3:
      return QStringLiteral("sv");
    case 4:
      return QStringLiteral("de");
    default:
      return QString();
  }
}

QString Translator::ReplaceArguments(const QString& text, const QStringList& arguments) {
  if (arguments.isEmpty() || !text.contains(u'%')) return text;
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    bool replaced = false;
    // With three arguments, "%12" becomes the first argument followed by a plain "2". "%0" or "%9"
    // matches nothing, so the '%' and the digits are copied unchanged.
    if (c == u'%' && i + 1 < text.size() && text[i + 1].isDigit()) {
      // The longest run of digits that names an argument: "%1" of "%12" when there are fewer than 12.
      qsizetype end = i + 1;
      while (end < text.size() && text[end].isDigit()) ++end;
      for (qsizetype stop = end; stop > i + 1 && !replaced; --stop) {
        const int n = text.mid(i + 1, stop - i - 1).toInt();
        if (n >= 1 && n <= arguments.size()) {
          out += arguments[n - 1];
          i = stop - 1;
          replaced = true;
        }
      }
    }
    if (!replaced) out += c;
  }
  return out;
}
