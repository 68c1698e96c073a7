/*
 * The About box window. The constructor fills in the version line, the legal notice and the web
 * address, each in its own ResumeNext step. On the first show, showEvent fixes the sub-window
 * frame and centres the form. Buttons 0, 1 and 2 go through buttonClick: they close the form, show
 * the system information or show the contact text. The event filter takes two mouse releases: a
 * left release on the link label opens the address, and a right release on any of the three
 * buttons sends the support mail. The texts come from static helpers, so they can be built without
 * a window.
 */
#include "Aboutform.h"

#include "DialogService.h"
#include "InstallationSettings.h"
#include "JetWorkspace.h"
#include "NvtLib.h"
#include "ProgramInfo.h"
#include "ResumeNext.h"
#include "SystemInfo.h"
#include "TARGET.h"
#include "WorkStatus.h"
#include "modFormUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"
#include "ui_Aboutform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QShortcut>
#include <QStringDecoder>

namespace {

// The line break that the message texts, the system information and the mail body use; withCrLf
// turns any mix of line ends into it.
const QString kCrLf = QStringLiteral("\r\n");

// Passes the key as Latin-1 and the English text as UTF-8 to GetText, so the English source text
// may hold non-ASCII characters.
QString text(const char* key, const char* english) {
  return modTranslateUtil::GetText(QString::fromLatin1(key), QString::fromUtf8(english));
}

// The lines of a text, each followed by CR LF; a last line without a line break counts too.
QString withCrLf(const QString& content) {
  // Without this return, an empty text would split into one empty line and give a lone CR LF
  // instead of "".
  if (content.isEmpty()) return {};
  QString normal = content;
  // CR LF becomes LF first, so the next replacement of lone CRs cannot turn one Windows line end
  // into two breaks; "a\r\nb\rc" becomes "a\nb\nc" and then "a\r\nb\r\nc\r\n".
  normal.replace(kCrLf, QStringLiteral("\n"));
  normal.replace(u'\r', u'\n');
  QStringList lines = normal.split(u'\n');
  // A text ending in a break splits into an empty last element; dropping it keeps "a\n" as "a\r\n"
  // instead of "a\r\n\r\n".
  if (normal.endsWith(u'\n')) lines.removeLast();
  QString out;
  for (const QString& line : lines) out += line + kCrLf;
  return out;
}

// The file of that name in the folder, whatever the case of its name; "" when there is none.
QString fileInFolder(const QString& folder, const QString& name) {
  // The exact name is tried first; the folder listing is read only when that misses, for example
  // on a case-sensitive file system holding "contact.txt".
  const QString exact = QDir(folder).filePath(name);
  if (QFileInfo(exact).isFile()) return exact;
  // Only readable files are listed. When several names differ only in case, the first in listing
  // order wins.
  const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Readable);
  for (const QString& entry : files)
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return QDir(folder).filePath(entry);
  return {};
}

// Integer division truncates: 1536 bytes give "1K" and anything below 1024 gives "0K"; the number
// carries the current locale's digit grouping.
QString kilobytes(quint64 bytes) { return QLocale().toString(bytes / 1024) + u'K'; }

}  // namespace

Aboutform::Aboutform(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Aboutform>()) {
  ui->setupUi(this);
  const QString where = QStringLiteral("Aboutform.Form_Load");
  // Each fill step is a separate ResumeNext call, so each step is handled on its own.
  ResumeNext(where, [this] { modTranslateUtil::TranslateForm(this); });
  ResumeNext(where, [this] {
    ui->picLogo->setPixmap(QPixmap(QStringLiteral(":/tavmir/tavmir.png")).scaledToHeight(64, Qt::SmoothTransformation));
  });
  ResumeNext(where, [this] { ui->lbl_0->setText(CurrentVersionLine()); });
  ResumeNext(where, [this] { ui->lbl_1->setText(ProgramInfo::LegalCopyright()); });
  ResumeNext(where, [this] { ui->lblLink->setText(InstallationSettings::WebAddress()); });

  // The label and the three buttons report their events to eventFilter, which acts on mouse
  // releases only.
  ui->lblLink->installEventFilter(this);
  for (QPushButton* b : {ui->cmd_0, ui->cmd_1, ui->cmd_2}) b->installEventFilter(this);
  connect(ui->cmd_0, &QPushButton::clicked, this, [this] { buttonClick(0); });
  connect(ui->cmd_1, &QPushButton::clicked, this, [this] { buttonClick(1); });
  connect(ui->cmd_2, &QPushButton::clicked, this, [this] { buttonClick(2); });
  // &OK is the cancel button too.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, [this] { buttonClick(0); });
}

Aboutform::~Aboutform() = default;

void Aboutform::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // placed_ makes the frame change and the centring happen on the first show only; later shows
  // keep wherever the user moved the window.
  if (placed_) return;
  placed_ = true;
  ResumeNext(QStringLiteral("Aboutform.Form_Load"), [this] {
    // A fixed frame without the window's menu and the minimise and maximise buttons.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      // The flags go on the enclosing MDI sub-window, not on this widget; without the customize
      // hint the system menu and the minimise and maximise buttons would come back.
      sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
      // Fixing the frame at its size hint keeps the user from resizing it.
      sub->setFixedSize(sub->sizeHint());
    }
    modFormUtil::CenterForm(this);
  });
}

QString Aboutform::VersionLine(int major, int minor, int revision, const QDate& fileDate, const DbVersionInfo& db) {
  // Zero-padded fields: VersionLine(3, 5, 42, invalid date, db 1.2.7) gives "Version 3.05.0042
  // (MDB: 1.02.0007)". Wider numbers are not cut, so minor 123 stays "123".
  const auto two = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
  const auto four = [](int n) { return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')); };
  QString line = QStringLiteral("Version %1.%2.%3").arg(major).arg(two(minor), four(revision));
  if (fileDate.isValid()) line += QStringLiteral(" - ") + QLocale().toString(fileDate, QLocale::ShortFormat);
  // The database part is added whether or not the date is valid, so the line always ends with the
  // MDB version.
  line += QStringLiteral("   (MDB: %1.%2.%3)").arg(db.Major).arg(two(db.Minor), four(db.Build));
  return line;
}

QString Aboutform::CurrentVersionLine() {
  QDate fileDate;
  const QString program = QCoreApplication::applicationFilePath();
  // With no program path the date stays invalid, and VersionLine leaves out the " - <date>" part.
  if (!program.isEmpty()) fileDate = QFileInfo(program).lastModified().date();
  return VersionLine(ProgramInfo::VersionMajor(), ProgramInfo::VersionMinor(), ProgramInfo::VersionRevision(), fileDate,
                     modVersionCheck::DbVersion());
}

QString Aboutform::ContactText(const QString& programFolder) {
  const QString path = fileInFolder(programFolder, QStringLiteral("Contact.Txt"));
  // Falls back to the installation's text when no file of that name exists, and again below when
  // the file cannot be opened.
  if (path.isEmpty()) return withCrLf(InstallationSettings::ContactText());
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return withCrLf(InstallationSettings::ContactText());
  const QByteArray bytes = f.readAll();
  // The whole file is decoded as UTF-8 first. On any invalid sequence it is decoded again from the
  // raw bytes as Latin-1, which accepts every byte value.
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString content = utf8(bytes);
  if (utf8.hasError()) content = QString::fromLatin1(bytes);
  return withCrLf(content);
}

QString Aboutform::SystemInfoText() {
  NvtLib::WorkScope work(QStringLiteral("SysInfo"));
  QString out;
  // Each section is its own ResumeNext call, so the sections are built independently of one
  // another.
  ResumeNext([&] {
    out += Desktop::operatingSystemName() + QStringLiteral(" (") + text("About.Kernel", "Kernel") + u' ' +
           Desktop::operatingSystemVersion() + u')' + kCrLf + kCrLf;
  });
  ResumeNext([&] {
    QString cpu = Desktop::processorModel();
    if (cpu.isEmpty()) cpu = text("About.UnknownCpu", "(unknown)");
    out += QStringLiteral("CPU: ") + cpu + kCrLf + kCrLf;
  });
  ResumeNext([&] {
    const Desktop::MemoryStatus m = Desktop::readMemoryStatus();
    // When the memory status is not valid, the whole memory block, including its blank closing
    // line, is left out.
    if (!m.valid) return;
    out += text("About.TotalPhysical", "Total Physical Memory:") + u' ' + kilobytes(m.totalPhysical) + kCrLf;
    out +=
        text("About.AvailablePhysical", "Available Physical Memory:") + u' ' + kilobytes(m.availablePhysical) + kCrLf;
    out += text("About.TotalSwap", "Total Swap Space:") + u' ' + kilobytes(m.totalSwap) + kCrLf;
    out += text("About.AvailableSwap", "Available Swap Space:") + u' ' + kilobytes(m.availableSwap) + kCrLf;
    out += kCrLf;
  });
  ResumeNext([&] { out += QStringLiteral("SQLite: ") + Jet::Workspace::LibraryVersion() + kCrLf; });
  return out;
}

QString Aboutform::SupportMailBody(const QString& versionLine, const QString& legalNotice, const QString& systemInfo) {
  // The layout: question placeholder, two blank lines, version line, legal notice, blank line,
  // "System Info:" heading, then the gathered lines.
  return text("About.MailQuestion", "<PLEASE INPUT YOUR QUESTION HERE>") + kCrLf + kCrLf + kCrLf + versionLine + kCrLf +
         legalNotice + kCrLf + kCrLf + text("About.MailSystemInfo", "System Info:") + kCrLf + systemInfo;
}

void Aboutform::SendSupportMail() {
  // The version and legal notice are taken from the labels as shown, while the system information
  // is gathered afresh for each mail.
  TARGET::OpenMailTo(InstallationSettings::SupportAddress(), this,
                     text("About.MailSubject", "<PLEASE INPUT YOUR SUBJECT HERE>"),
                     SupportMailBody(ui->lbl_0->text(), ui->lbl_1->text(), SystemInfoText()));
}

void Aboutform::buttonClick(int index) {
  // Any index other than 0 or 1 addresses cmd_2.
  QPushButton* button = index == 0 ? ui->cmd_0 : index == 1 ? ui->cmd_1 : ui->cmd_2;
  try {
    // The title is the button caption without its access-key marker, so "&Sysinfo" gives
    // "Sysinfo".
    const QString title = button->text().remove(u'&');
    switch (index) {
      case 0:
        modFormUtil::UnloadForm(this);
        break;
      case 1:
        Desktop::Dialogs().messageBox(SystemInfoText(), title, Desktop::MsgButtons::Ok, Desktop::MsgIcon::Information);
        break;
      case 2:
        Desktop::Dialogs().messageBox(ContactText(ProgramInfo::Folder()), title, Desktop::MsgButtons::Ok,
                                      Desktop::MsgIcon::Information);
        break;
    }
  } catch (const std::exception& e) {
    // The exception is reported with the clicked button as its widget.
    ResumeNext([&] { modTavmirLog::ReportError(QStringLiteral("Click"), e, button); });
  }
}

bool Aboutform::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Only a left-button release opens the address. Returning true keeps the label from handling
    // that release any further.
    if (watched == ui->lblLink && mouse->button() == Qt::LeftButton) {
      ResumeNext([this] { TARGET::OpenUrl(ui->lblLink->text(), this); });
      return true;
    }
    // A right-button release on any button sends the mail and is swallowed, so it never reaches
    // the button. Left clicks pass on to the buttons' clicked signals.
    if ((watched == ui->cmd_0 || watched == ui->cmd_1 || watched == ui->cmd_2) && mouse->button() == Qt::RightButton) {
      try {
        SendSupportMail();
      } catch (const std::exception& e) {
        ResumeNext([&] { modTavmirLog::ReportError(QStringLiteral("Click"), e, qobject_cast<QWidget*>(watched)); });
      }
      return true;
    }
  }
  // Every other event, including presses, follows the base class's handling.
  return QWidget::eventFilter(watched, event);
}
