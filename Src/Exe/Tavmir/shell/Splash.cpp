/*
 * Builds a frameless splash window of four centred labels: the title at double size in bold,
 * "Loading...", the version and the legal notice. The window deletes itself when closed. A
 * file-scope guarded pointer remembers the last one built, so Current gives null once it is gone,
 * and Unload closes it.
 */
#include "Splash.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>
#include "ProgramInfo.h"

namespace {
// The QPointer clears itself when the widget is destroyed; each new Splash replaces it.
QPointer<Splash> current;
}

Splash::Splash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setObjectName(QStringLiteral("Splash"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* title = new QLabel(QStringLiteral("TheTavmir"), this);
  QFont f = title->font();
  // Doubles the label's default point size.
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  title->setFont(f);
  auto* loading = new QLabel(QStringLiteral("Loading..."), this);
  loading->setObjectName(QStringLiteral("lblLoading"));
  auto* version = new QLabel(ProgramVersionText(), this);
  version->setObjectName(QStringLiteral("lblVersion"));
  auto* legal = new QLabel(LegalNotice(), this);
  legal->setObjectName(QStringLiteral("lblLegal"));
  for (QLabel* l : {title, loading, version, legal}) {
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
  }
  resize(360, 200);
  if (QScreen* screen = QGuiApplication::primaryScreen()) move(screen->geometry().center() - rect().center());
  current = this;
}

// Minor is padded to two digits and revision to four with zeros: 6, 3 and 12 give "Version
// 6.03.0012".
QString Splash::VersionText(int major, int minor, int revision) {
  return QStringLiteral("Version %1.%2.%3")
      .arg(major)
      .arg(minor, 2, 10, QLatin1Char('0'))
      .arg(revision, 4, 10, QLatin1Char('0'));
}

QString Splash::ProgramVersionText() {
  return VersionText(ProgramInfo::VersionMajor(), ProgramInfo::VersionMinor(), ProgramInfo::VersionRevision());
}

QString Splash::LegalNotice() { return ProgramInfo::LegalCopyright(); }

Splash* Splash::Current() { return current; }

void Splash::Unload() {
  if (current) {
    current->close();
    // Cleared at once, because with WA_DeleteOnClose the widget is only deleted later, and Current
    // would go on returning it until then.
    current = nullptr;
  }
}
