#pragma once
// The translator: holds the language-text database (hobrim.mdb), its table
// "Text" (one row per key and language: Id, IX, Text) and the current
// language, and looks texts up by key.
//
// Language ids: 1 English, 2 Danish, 3 Swedish, 4 German; -1 is the developer
// mode in which every look-up gives the key itself; 0 when released. Keys
// compare as the database compares text (without regard to case).
//
// Without a language database, or with language 0, every key is missing.
// Look-ups never throw; setters may (callers catch).
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace Jet {
class Database;
class Recordset;
}  // namespace Jet

class Translator : public QObject {
  Q_OBJECT
 public:
  explicit Translator(QObject* parent = nullptr);
  ~Translator() override;

  int LanguageID() const { return languageId_; }
  // Emits LanguageIDChanged when the id changes.
  void SetLanguageID(int languageId);

  const std::shared_ptr<Jet::Database>& Database() const { return database_; }
  void SetDatabase(std::shared_ptr<Jet::Database> database);
  // The table "Text" opened as a table-type set with the primary index current, so
  // that it can be sought by (Id, IX).
  const std::shared_ptr<Jet::Recordset>& TextRecordset() const { return textRecordset_; }
  void SetTextRecordset(std::shared_ptr<Jet::Recordset> recordset);  // emits LanguageRSChanged

  // Opens the language database at the path and its text table; emits LanguageRSChanged.
  // Throws the engine's error when the file cannot be opened.
  void Open(const QString& path);
  // Closes and drops the text table and the database (the language id stays).
  void Close();

  // The text of the key in the current language; "" when missing. The key itself with language -1.
  QString Text(const QString& key) const;
  QString TextOrEmpty(const QString& key) const;
  // The default when the key is missing; with AutoInsert on, the default is also stored
  // as the key's text in the current language.
  QString TextWithDefault(const QString& key, const QString& defaultText);
  // TextWithDefault with "%1", "%2" ... replaced by the arguments (the first replaces "%1");
  // a placeholder without an argument stays as it is.
  QString FormatText(const QString& key, const QString& defaultText, const QStringList& arguments = {});
  // The stored text of a key in a language; nothing when the row is missing or cannot be read.
  std::optional<QString> Lookup(const QString& key, int languageId) const;

  bool AutoInsert() const { return autoInsert_; }
  void SetAutoInsert(bool on) { autoInsert_ = on; }

  // "%1" ... of the text replaced by the arguments, in one pass.
  static QString ReplaceArguments(const QString& text, const QStringList& arguments);
  // The two-letter code of a language id: "en", "da", "sv", "de"; empty for any other id.
  static QString LanguageCode(int languageId);

 signals:
  void LanguageIDChanged();
  void LanguageRSChanged();

 private:
  int languageId_ = 0;
  bool autoInsert_ = false;
  std::shared_ptr<Jet::Database> database_;
  std::shared_ptr<Jet::Recordset> textRecordset_;
};
