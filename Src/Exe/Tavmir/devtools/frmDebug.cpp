/*
 * A developer window of diagnostic text on five pages chosen by the radio buttons opt_0 to opt_4.
 * SetPage sets the utility button's caption for the page and calls RefreshText, which writes the
 * time and pageText into the box and starts a one-second single-shot timer whose timeout calls
 * RefreshText again. RunUtility carries out the current page's action, such as closing databases,
 * disconnecting, unloading forms or taking a new memory baseline. The database and memory pages
 * show counts against baselines kept in members; other methods copy a window's picture to the
 * clipboard, show the context's debug text or disconnect everything.
 */
#include "frmDebug.h"

#include "DatabaseContext.h"
#include "DialogService.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "JetRegistry.h"
#include "JetWorkspace.h"
#include "NvtLib.h"
#include "NvtPanels.h"
#include "ResumeNext.h"
#include "Translator.h"
#include "WorkStatus.h"
#include "modFormUtil.h"
#include "modPersistenceUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "ui_frmDebug.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QFontDatabase>
#include <QLocale>
#include <QMainWindow>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <array>

#include <unistd.h>

namespace {

// Every line of the page text ends with CR LF.
const QString kCrLf = QStringLiteral("\r\n");

QString text(const char* key, const char* english) {
  return modTranslateUtil::GetText(QString::fromLatin1(key), QString::fromUtf8(english));
}

// "#0.##": up to two decimals, none when they are zero.
QString seconds(qint64 milliseconds) {
  QString s = QLocale().toString(static_cast<double>(milliseconds) / 1000.0, 'f', 2);
  const QChar point = QLocale().decimalPoint().front();
  while (s.endsWith(u'0')) s.chop(1);
  if (s.endsWith(point)) s.chop(1);
  return s;
}

// A memory column: kilobytes "###,###,##0 k", padded with blanks to 14 characters.
QString column(qint64 bytes) { return (QLocale().toString(bytes / 1024) + QStringLiteral(" k")).rightJustified(14); }

qint64 usedPhysical(const Desktop::MemoryStatus& m) {
  // Signed subtraction of available from total, so later differences from the baseline may go
  // below zero.
  return static_cast<qint64>(m.totalPhysical) - static_cast<qint64>(m.availablePhysical);
}
qint64 usedSwap(const Desktop::MemoryStatus& m) {
  return static_cast<qint64>(m.totalSwap) - static_cast<qint64>(m.availableSwap);
}

}  // namespace

frmDebug::frmDebug(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::frmDebug>()), timer_(new QTimer(this)), shared_(new NvtGValue(this)) {
  ui->setupUi(this);
  ResumeNext([this] { modTranslateUtil::TranslateForm(this); });
  ui->txtDebug->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  ui->txtDebug->installEventFilter(this);
  timer_->setInterval(1000);
  // Single shot: each RefreshText decides whether to start the next tick, which is how the
  // refreshing stops.
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { RefreshText(); });
  const std::array<QRadioButton*, 5> options{ui->opt_0, ui->opt_1, ui->opt_2, ui->opt_3, ui->opt_4};
  for (int i = 0; i < 5; ++i)
    connect(options[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
      // toggled fires for the button turned off as well; only the one turned on sets the page.
      if (on) SetPage(i);
    });
  connect(ui->cmdUtil, &QPushButton::clicked, this, [this] { RunUtility(); });

  ResumeNext([this] { modPersistenceUtil::RestoreFormPosition(this); });
  ResumeNext([this] {
    // The baseline comes from the stored program memory status when it is valid, otherwise from a
    // fresh reading.
    Desktop::MemoryStatus start = Desktop::programMemoryStatus();
    if (!start.valid) start = Desktop::readMemoryStatus();
    takeMemoryBaseline(start);
  });
  SetPage(General);
}

frmDebug::~frmDebug() = default;

void frmDebug::closeEvent(QCloseEvent* event) {
  ResumeNext([this] { modPersistenceUtil::SaveFormPosition(this); });
  // Stopped on close so that no refresh runs for the closed window.
  timer_->stop();
  QWidget::closeEvent(event);
}

void frmDebug::takeMemoryBaseline(const Desktop::MemoryStatus& status) {
  baseUsedPhysical_ = usedPhysical(status);
  baseUsedSwap_ = usedSwap(status);
}

void frmDebug::SetPage(int page) {
  ResumeNext([&] {
    page_ = page;
    const std::array<QRadioButton*, 5> options{ui->opt_0, ui->opt_1, ui->opt_2, ui->opt_3, ui->opt_4};
    // Checking the radio button re-enters SetPage through toggled, which does the work, so this
    // call returns; a page outside 0 to 4 skips this and ends with an empty text.
    if (page >= 0 && page < 5 && !options[static_cast<size_t>(page)]->isChecked()) {
      options[static_cast<size_t>(page)]->setChecked(true);  // comes back here through toggled
      return;
    }
    QString caption;
    switch (page) {
      case Databases:
        caption = text("Debug.CloseAll", "Close All");
        break;
      case Externals:
        caption = text("Debug.Disconnect", "Disconnect");
        break;
      case Forms:
        caption = text("Debug.UnloadAll", "Unload All");
        // Setting both baselines to zero makes the next visit of the Databases page take a new
        // baseline.
        baseDatabases_ = 0;
        baseRecordsets_ = 0;
        break;
      case Memory:
        caption = text("Debug.Reset", "Reset");
        break;
      default:
        break;
    }
    ui->cmdUtil->setText(caption);
    // Pages without an action show no button.
    ui->cmdUtil->setVisible(!caption.isEmpty());
    RefreshText();
  });
}

void frmDebug::RefreshText() {
  ResumeNext([this] {
    timer_->stop();
    const QString body =
        QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat) + kCrLf + kCrLf + pageText(page_);
    ui->txtDebug->setPlainText(body);
    // No restart while the window is hidden or the text has the focus; leaving the text calls
    // RefreshText through eventFilter, which starts it again.
    if (isVisible() && !ui->txtDebug->hasFocus()) timer_->start();
  });
}

QString frmDebug::Text() const { return ui->txtDebug->toPlainText(); }

QString frmDebug::DatabasesText(int& baseDatabases, int& baseRecordsets) {
  const auto databases = Jet::Registry::openDatabases();
  int recordsets = 0;
  // QMap keeps the names sorted, and a name opened twice counts as two openings.
  QMap<QString, std::pair<int, int>> byName;  // name: openings, recordsets
  for (const auto& db : databases) {
    recordsets += db.recordsets;
    auto& entry = byName[db.name];
    ++entry.first;
    entry.second += db.recordsets;
  }
  const int count = static_cast<int>(databases.size());
  QString out = text("Debug.TotalCount", "Total %1 Databases and %2 Recordsets.").arg(count).arg(recordsets) + kCrLf;
  // Baselines of zero mean none is taken yet: the current counts become the baseline through the
  // references. With baseline 2 and 5 and now 3 and 7 the line reads "Diff. 1 Databases and 2
  // Recordsets."
  if (baseDatabases != 0 || baseRecordsets != 0) {
    out += text("Debug.DiffCount", "Diff. %1 Databases and %2 Recordsets.")
               .arg(count - baseDatabases)
               .arg(recordsets - baseRecordsets) +
           kCrLf;
  } else {
    baseDatabases = count;
    baseRecordsets = recordsets;
  }
  out += kCrLf;
  for (auto it = byName.cbegin(); it != byName.cend(); ++it)
    out += text("Debug.Openings", "%1 opening(s) and %2 recordset(s) on '%3'")
               .arg(it->first)
               .arg(it->second)
               .arg(it.key()) +
           kCrLf;
  return out;
}

QString frmDebug::MemoryText(const Desktop::MemoryStatus& now, qint64 baseUsedPhysical, qint64 baseUsedSwap) {
  const auto row = [](const QString& title, qint64 physical, qint64 swap) {
    return title + u'\t' + column(physical) + column(swap) + column(physical + swap) + kCrLf;
  };
  const qint64 physical = usedPhysical(now);
  const qint64 swap = usedSwap(now);
  QString out = text("Debug.Memory", "Memory") + u'\t' + text("Debug.Physical", "Physical").rightJustified(14) +
                text("Debug.Swap", "Swap").rightJustified(14) + text("Debug.Sum", "Sum").rightJustified(14) + kCrLf;
  out += row(text("Debug.Total", "Total:"), static_cast<qint64>(now.totalPhysical), static_cast<qint64>(now.totalSwap));
  out += row(text("Debug.Free", "Free:"), static_cast<qint64>(now.availablePhysical),
             static_cast<qint64>(now.availableSwap));
  out += row(text("Debug.Used", "Used:"), physical, swap);
  // d.Use is the use now less the baseline: negative when less is in use than when the baseline
  // was taken.
  out += row(text("Debug.DeltaUse", "d.Use:"), physical - baseUsedPhysical, swap - baseUsedSwap);
  out += kCrLf;
  return out;
}

QString frmDebug::pageText(int page) {
  switch (page) {
    case General: {
      // The General page: the translator's auto insertion, the work depth, the time of the last
      // work in seconds, and the thread and process ids.
      WorkStatus& work = NvtLib::workStatus();
      return text("Debug.AutoInsert", "Translation auto insertion = ") +
             (NvtLib::translator().AutoInsert() ? QStringLiteral("True") : QStringLiteral("False")) + kCrLf + kCrLf +
             text("Debug.WorkCount", "Work Count: ") + u'\t' + QString::number(work.Depth()) + kCrLf +
             text("Debug.LastWork", "Last Work: ") + u'\t' + seconds(work.LastWork()) +
             text("Debug.Seconds", " seconds ") + kCrLf + kCrLf + QStringLiteral("ThreadID  ") +
             QString::number(static_cast<qint64>(gettid())) + kCrLf + QStringLiteral("ProcessID ") +
             QString::number(QCoreApplication::applicationPid()) + kCrLf;
    }
    case Databases:
      return DatabasesText(baseDatabases_, baseRecordsets_);
    case Externals:
      return NvtGValue::DebugText();
    case Forms: {
      QString out;
      for (QWidget* form : FormRegistry::LoadedForms())
        out += form->windowTitle() + QStringLiteral(" {") + form->objectName() + QStringLiteral("}") + kCrLf;
      out += text("Debug.InstanceCount", "Auto-terminating forms instance count: ") +
             QString::number(modTavmirLog::LiveInstanceCount()) + kCrLf;
      return out;
    }
    case Memory:
      return MemoryText(Desktop::readMemoryStatus(), baseUsedPhysical_, baseUsedSwap_);
    default:
      return {};
  }
}

void frmDebug::RunUtility() {
  auto& ctx = DatabaseContext::instance();
  Translator& tr = NvtLib::translator();
  // The context's workspace is cleared first, whatever the page.
  ResumeNext([&] { ctx.SetWorkspace(nullptr); });
  switch (page_) {
    case Databases:
      ResumeNext([&] {
        if (tr.TextRecordset()) tr.TextRecordset()->Close();
      });
      ResumeNext([&] {
        if (ctx.Database()) ctx.Database()->Close();
      });
      ResumeNext([&] {
        for (const auto& db : ctx.Workspace().Databases()) db->Close();
      });
      break;
    case Externals:
      ResumeNext([&] { ctx.SetCurrentUserNo(0); });
      ResumeNext([&] { tr.SetLanguageID(0); });
      ResumeNext([&] { tr.SetTextRecordset(nullptr); });
      ResumeNext([&] { tr.SetDatabase(nullptr); });
      ResumeNext([&] { ctx.SetDatabase(nullptr); });
      break;
    case Forms: {
      // All loaded forms but this window and the main window are unloaded, each in its own
      // ResumeNext so one failure does not stop the rest.
      QWidget* main = modFormUtil::GetMDIForm();
      for (QWidget* form : FormRegistry::LoadedForms())
        if (form != this && form != main) ResumeNext([form] { modFormUtil::UnloadForm(form); });
      break;
    }
    case Memory:
      ResumeNext([&] {
        // The stored program memory status is replaced by a fresh reading, which also becomes the
        // baseline of d.Use.
        Desktop::programMemoryStatus() = Desktop::readMemoryStatus();
        takeMemoryBaseline(Desktop::programMemoryStatus());
      });
      break;
    default:
      break;
  }
  RefreshText();
}

bool frmDebug::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ui->txtDebug) {
    // While the text has the focus it stands still, so that it can be read and copied.
    if (event->type() == QEvent::FocusIn) timer_->stop();
    if (event->type() == QEvent::FocusOut) RefreshText();
  }
  return QWidget::eventFilter(watched, event);
}

void frmDebug::CopyFormToClipboard(QWidget* form) {
  QWidget* outer = modFormUtil::OuterWindow(form);
  // Without an outer window nothing is copied and the clipboard is left untouched.
  if (!outer) return;
  QClipboard* clipboard = QApplication::clipboard();
  clipboard->clear();
  QPixmap picture;
  // A window of its own: the screen's picture of its frame, border and caption included.
  if (outer->isWindow())
    if (QScreen* screen = outer->screen()) {
      const QRect frame = outer->frameGeometry();
      // Window id 0 grabs the screen area at the frame's position, so whatever lies on top of the
      // window there is in the picture too.
      picture = screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    }
  // An MDI child draws its own frame, so its own picture holds it; the screen may give nothing.
  if (picture.isNull() || !outer->isWindow()) picture = outer->grab();
  clipboard->setPixmap(picture);
}

void frmDebug::CopyFormToClipboard(int which) {
  ResumeNext([&] {
    QWidget* main = modFormUtil::GetMDIForm();
    QWidget* target = main;
    // For 0 the active MDI child is copied when the main window is a QMainWindow with an MDI area
    // and an active child; otherwise, and for any other value, the main window itself.
    if (which == 0)
      if (auto* window = qobject_cast<QMainWindow*>(main))
        if (auto* area = qobject_cast<QMdiArea*>(window->centralWidget()))
          if (QMdiSubWindow* active = area->activeSubWindow()) target = active;
    if (target) CopyFormToClipboard(target);
  });
}

void frmDebug::ShowDebugText(int page) {
  ResumeNext([&] {
    // Page 0 shows the database context's text, any other value the NvtGValue text.
    const QString body = page == 0 ? DatabaseContext::instance().DebugText() : NvtGValue::DebugText();
    Desktop::Dialogs().messageBox(body, windowTitle());
  });
}

void frmDebug::DisconnectAll() {
  auto& ctx = DatabaseContext::instance();
  Translator& tr = NvtLib::translator();
  // Language and user go first, then the translator's recordset and database, the context's
  // database, every workspace database and finally the workspace; each step has its own
  // ResumeNext, so a failing close does not stop the later ones.
  ResumeNext([&] { tr.SetLanguageID(0); });
  ResumeNext([&] { ctx.SetCurrentUserNo(0); });
  ResumeNext([&] {
    if (tr.TextRecordset()) tr.TextRecordset()->Close();
    tr.SetTextRecordset(nullptr);
  });
  ResumeNext([&] {
    if (tr.Database()) tr.Database()->Close();
    tr.SetDatabase(nullptr);
  });
  ResumeNext([&] {
    if (ctx.Database()) ctx.Database()->Close();
    ctx.SetDatabase(nullptr);
  });
  ResumeNext([&] {
    for (const auto& db : ctx.Workspace().Databases()) db->Close();
  });
  ResumeNext([&] { ctx.SetWorkspace(nullptr); });
}
