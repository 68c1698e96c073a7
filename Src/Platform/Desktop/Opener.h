#pragma once
// Opening web and mail addresses and document files with the desktop's own
// handlers. The program calls Opening(); the running program uses
// DesktopOpener (QDesktopServices), tests install a RecordingOpener.
//
// Only http, https and mailto addresses are opened. A document that is a
// program, a script or a desktop entry is never opened: the desktop would run
// it. Programs are started with an argument list elsewhere, never through here.
#include "Installed.h"

#include <QString>
#include <QStringList>

namespace Desktop {

class Opener {
 public:
  virtual ~Opener() = default;
  // Hands the address (as written, e.g. "http://www.example.com/?q=a%20b") to the
  // desktop; True when it was taken. Callers pass only addresses that
  // isOpenableAddress accepts.
  virtual bool openUrl(const QString& address) = 0;
  // Opens an existing document with its default application; True when it was taken.
  virtual bool openFile(const QString& path) = 0;
};

class DesktopOpener : public Opener {
 public:
  bool openUrl(const QString& address) override;
  bool openFile(const QString& path) override;
};

// Records what it was asked to open; answers with `result`.
class RecordingOpener : public Opener {
 public:
  bool openUrl(const QString& address) override;
  bool openFile(const QString& path) override;

  // Every address and file asked for, in order: addresses exactly as given, files
  // as "file:" followed by the path.
  QStringList opened;
  bool result = true;
};

// The scheme of an address ("http" of "Http://x"), lower case; "" when the text does
// not begin with a scheme of at least two characters and a ":".
QString addressScheme(const QString& address);
// True for an address whose scheme is http, https or mailto (any case) and that
// reads as a valid address.
bool isOpenableAddress(const QString& address);
// True for a file the desktop would run rather than show: a program or script by
// its extension (.exe, .com, .bat, .cmd, .sh, .bash, .csh, .ksh, .zsh, .py, .pl,
// .rb, .js, .vbs, .jar, .run, .bin, .appimage, .msi, .lnk, .scr, .pif, .ps1), a
// desktop entry (.desktop), machine code or a "#!" script by its first bytes, or
// a file whose type (by name and content) is a program, a script or a desktop
// entry. The execute bit alone does not count: documents on a file server often carry it.
bool isRunnableFile(const QString& path);

// The opener in use; a DesktopOpener until another is installed.
Opener& Opening();
// Installs an opener (nullptr: back to the desktop's). The caller keeps ownership.
void setOpener(Opener* opener);

// Installs one for the lifetime of the holder and puts the previous one back.
using ScopedOpener = ScopedInstall<Opener>;

}  // namespace Desktop
