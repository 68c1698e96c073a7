#pragma once
// The About box: the program's version and file date with the open database's
// version, the legal notice, a warning against unauthorised copying and the
// product's web address. "Sysinfo" shows this machine's operating system,
// processor, memory and database library; "ContactInfo" the maker's contact
// text (the file Contact.Txt of the program folder, else the installation's
// own text). Releasing the right mouse button over any of the buttons opens a
// support e-mail with the version line and the system information filled in.
// Opened by name: FormRegistry "Aboutform".
#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

struct DbVersionInfo;

namespace Ui {
class Aboutform;
}

class Aboutform : public QWidget {
  Q_OBJECT
 public:
  explicit Aboutform(QWidget* parent = nullptr);
  ~Aboutform() override;

  // "Version <major>.<minor 0#>.<revision 000#> - <file date>   (MDB: <major>.<minor 0#>.<build 000#>)";
  // the file date in the regional short form, left out when it is not valid.
  static QString VersionLine(int major, int minor, int revision, const QDate& fileDate, const DbVersionInfo& db);
  // The version line of the running program and the open database.
  static QString CurrentVersionLine();
  // The lines of "<folder>/Contact.Txt" (its name in any case) read as UTF-8, or as
  // Latin-1 when it is not valid UTF-8, each followed by CR LF; without the file the
  // installation's contact text in the same form. An empty file gives "".
  static QString ContactText(const QString& programFolder);
  // The operating system, the processor, the memory and the database library, lines ending in CR LF.
  static QString SystemInfoText();
  // The support e-mail's body: the question's placeholder, the version line, the legal
  // notice and the system information.
  static QString SupportMailBody(const QString& versionLine, const QString& legalNotice, const QString& systemInfo);
  // Opens the support e-mail in the user's mail program.
  void SendSupportMail();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void buttonClick(int index);
  std::unique_ptr<Ui::Aboutform> ui;
  bool placed_ = false;
};
