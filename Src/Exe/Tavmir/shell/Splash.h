#pragma once
// The splash window shown during the start-up steps: "Loading...", the
// version and the legal notice.
#include <QWidget>

class Splash : public QWidget {
  Q_OBJECT
 public:
  explicit Splash(QWidget* parent = nullptr);
  // "Version <major>.<minor, two digits>.<revision, four digits>".
  static QString VersionText(int major, int minor, int revision);
  static QString ProgramVersionText();
  // The legal notice of the program's version information.
  static QString LegalNotice();

  // The one splash window while it is loaded.
  static Splash* Current();
  static void Unload();
};
