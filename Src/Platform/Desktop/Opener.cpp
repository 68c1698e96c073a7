/*
 * Decides which addresses and files may be handed to the desktop, and routes the handing-over
 * through an opener that can be replaced. DesktopOpener passes addresses, and absolute file URLs,
 * to QDesktopServices. RecordingOpener only logs each request and answers with its fixed result.
 * addressScheme and isOpenableAddress screen addresses by scheme and validity, and isRunnableFile
 * tells a document apart from one the desktop would run. Opening() returns the pointer that
 * setOpener stored in the shared slot, and falls back to one static DesktopOpener.
 */
#include "Opener.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QUrl>

namespace Desktop {

namespace {}  // namespace

bool DesktopOpener::openUrl(const QString& address) {
  // Tolerant mode accepts an address as a user wrote it, for example with a stray space, and fixes
  // it up rather than rejecting it.
  return QDesktopServices::openUrl(QUrl(address, QUrl::TolerantMode));
}

bool DesktopOpener::openFile(const QString& path) {
  // A relative path is resolved against the current working directory first, because a file URL
  // has to carry an absolute path.
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

bool RecordingOpener::openUrl(const QString& address) {
  opened << address;
  return result;
}

bool RecordingOpener::openFile(const QString& path) {
  // The prefix keeps file requests apart from addresses in the same list, so a test can check both
  // kinds and their order.
  opened << QStringLiteral("file:") + path;
  return result;
}

QString addressScheme(const QString& address) {
  const qsizetype colon = address.indexOf(u':');
  // A colon at index 0 or 1, or no colon at all (-1), means no scheme. "C:\x" has its colon at 1
  // and gives "", so a drive letter never reads as a scheme.
  if (colon < 2) return {};
  for (qsizetype i = 0; i < colon; ++i) {
    const QChar c = address[i];
    // The first character must be an ASCII letter. Later ones may be ASCII letters or digits, "+",
    // "-" or ".". A space or a non-ASCII letter anywhere before the colon means no scheme.
    const bool ok = i == 0 ? (c.isLetter() && c.unicode() < 128)
                           : ((c.isLetterOrNumber() && c.unicode() < 128) || c == u'+' || c == u'-' || c == u'.');
    if (!ok) return {};
  }
  return address.left(colon).toLower();
}

bool isOpenableAddress(const QString& address) {
  const QString scheme = addressScheme(address);
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto"))
    return false;
  // The scheme is checked first, so QUrl only judges addresses that are already http, https or
  // mailto.
  return QUrl(address, QUrl::TolerantMode).isValid();
}

bool isRunnableFile(const QString& path) {
  static const QSet<QString> runnable = {
      QStringLiteral("exe"), QStringLiteral("com"),      QStringLiteral("bat"), QStringLiteral("cmd"),
      QStringLiteral("sh"),  QStringLiteral("bash"),     QStringLiteral("csh"), QStringLiteral("ksh"),
      QStringLiteral("zsh"), QStringLiteral("py"),       QStringLiteral("pl"),  QStringLiteral("rb"),
      QStringLiteral("js"),  QStringLiteral("vbs"),      QStringLiteral("jar"), QStringLiteral("run"),
      QStringLiteral("bin"), QStringLiteral("appimage"), QStringLiteral("msi"), QStringLiteral("lnk"),
      QStringLiteral("scr"), QStringLiteral("pif"),      QStringLiteral("ps1"), QStringLiteral("desktop")};
  const QFileInfo info(path);
  // suffix() is the text after the last dot and is lowered, so "Run.EXE" and "a.tar.sh" both
  // match. A name without a dot gives "" and falls through to the content checks.
  if (runnable.contains(info.suffix().toLower())) return true;
  // By content: machine code (ELF, PE) or a script with an interpreter line.
  QFile f(path);
  if (f.open(QIODevice::ReadOnly)) {
    // At most four bytes are read, enough for every marker below. A file that cannot be opened
    // skips this check and is still judged by its type.
    const QByteArray head = f.read(4);
    if (head.startsWith("#!") ||
        head.startsWith("\x7f"
                        "ELF") ||
        head.startsWith("MZ"))
      return true;
  }
  // By the type the desktop would give it.
  static const QStringList runnableTypes = {QStringLiteral("application/x-executable"),
                                            QStringLiteral("application/x-sharedlib"),
                                            QStringLiteral("application/x-shellscript"),
                                            QStringLiteral("application/x-desktop"),
                                            QStringLiteral("application/x-ms-dos-executable"),
                                            QStringLiteral("application/x-msdownload"),
                                            QStringLiteral("application/x-executable-script"),
                                            QStringLiteral("text/x-python"),
                                            QStringLiteral("application/x-perl"),
                                            QStringLiteral("application/x-ruby"),
                                            QStringLiteral("application/javascript"),
                                            QStringLiteral("application/x-java-archive")};
  // The type is taken from the name and the content. inherits() also matches types derived from a
  // listed one, so subtypes of a listed program or script type count too.
  const QMimeType type = QMimeDatabase().mimeTypeForFile(info);
  for (const QString& t : runnableTypes)
    if (type.inherits(t)) return true;
  return false;
}

Opener& Opening() {
  // A non-null installed pointer wins. The static DesktopOpener is built on the first fallback and
  // lives until the program ends.
  if (Opener* o = installedSlot<Opener>()) return *o;
  static DesktopOpener desktop;
  return desktop;
}

// Only the pointer is stored: the opener must outlive its installation, and nullptr makes
// Opening() fall back again.
void setOpener(Opener* opener) { installedSlot<Opener>() = opener; }

}  // namespace Desktop
