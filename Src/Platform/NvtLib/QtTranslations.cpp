/*
 * Installs one program-wide QTranslator for the current language. It asks Qt's own translation
 * file first and falls back to the language database for the texts of standard buttons. Use swaps
 * that translator together with the number locale, and Follow re-runs Use whenever a Translator's
 * language changes.
 */
#include "QtTranslations.h"

#include "NumberText.h"
#include "NvtLib.h"
#include "Translator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace QtTranslations {

namespace {

// Qt's file for the language first; standard buttons it lacks from the language database.
class ProgramQtTranslator : public QTranslator {
 public:
  explicit ProgramQtTranslator(int languageId) : language_(languageId) {}

  bool loadQtFile(const QString& code) {
    return qt_.load(QStringLiteral("qt_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  }

  QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override {
    QString text = qt_.translate(context, sourceText, disambiguation, n);
    if (!text.isEmpty()) return text;
    // Only the platform-theme contexts fall back. For example, "&Yes" there becomes the key
    // "StandardButton.Yes", looked up in the language given at construction.
    if (qstrcmp(context, "QPlatformTheme") != 0 && qstrcmp(context, "QGnomeTheme") != 0) return {};
    const QString key = QStringLiteral("StandardButton.") + QString::fromUtf8(sourceText).remove(u'&');
    return NvtLib::translator().Lookup(key, language_).value_or(QString());
  }

  bool isEmpty() const override { return false; }

 private:
  int language_;
  QTranslator qt_;
};

std::unique_ptr<ProgramQtTranslator>& installed() {
  static std::unique_ptr<ProgramQtTranslator> translator;
  return translator;
}

}  // namespace

bool Use(int languageId) {
  Desktop::setNumberLocale(Desktop::languageLocale(languageId));
  auto& current = installed();
  if (current) {
    QCoreApplication::removeTranslator(current.get());
    current.reset();
  }
  const QString code = Translator::LanguageCode(languageId);
  // The old translator has already been removed, so English, -1, 0 and unknown ids leave Qt's
  // English in place.
  if (code.isEmpty() || code == QLatin1String("en")) return false;
  current = std::make_unique<ProgramQtTranslator>(languageId);
  const bool loaded = current->loadQtFile(code);
  // Installed even when the file failed to load, so that the language-database fallback still
  // supplies the button texts.
  QCoreApplication::installTranslator(current.get());
  return loaded;
}

void Follow(Translator& translator) {
  static QMetaObject::Connection following;
  // Dropping the earlier connection keeps only one translator followed. The connection's context
  // is that translator, so the connection ends when the translator is destroyed.
  QObject::disconnect(following);
  Use(translator.LanguageID());
  following = QObject::connect(&translator, &Translator::LanguageIDChanged, &translator,
                               [&translator] { Use(translator.LanguageID()); });
}

}  // namespace QtTranslations
