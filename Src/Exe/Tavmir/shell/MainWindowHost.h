#pragma once
// What the shell's windows (the logon, the configuration) ask of the main window without
// knowing its class: the main window serves it (MDIForm1::ServeHost, from RegisterShell),
// and the windows only tell it what changed; the window brings itself up to date.
class QWidget;

class MainWindowHost {
 public:
  virtual ~MainWindowHost() = default;
  // The main window, made when needed, shown.
  virtual QWidget& Show() = 0;
  // The window follows the session: its menus and, when a logon has taken effect, its caption.
  // Nothing when the window is not made.
  virtual void FollowSession(bool caption) = 0;

  // The served host; nothing until the main window serves one.
  static MainWindowHost* Served();
  static void Serve(MainWindowHost* host);
};
