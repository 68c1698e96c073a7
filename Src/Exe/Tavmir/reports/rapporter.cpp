/*
 * Turns a report number into output. StandardReport gives the built-in default file, title and
 * merge flag; DisplayStandardReport finds or adds the number's row in table reports, fills a blank
 * file column from the default and acts on the row's destination. Merge reports first copy table
 * Firma into the merge database, and program starts are logged in reportlog. The dialog itself
 * appears only as a small on-top notice, since setVisible lets it show only while
 * DisplayNotification has a text.
 */
#include "rapporter.h"

#include "Clock.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "InstallationSettings.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "Launcher.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "TARGET.h"
#include "frmStdList.h"
#include "modDBUtil.h"
#include "modNvtDbFuncs.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modVersionCheck.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// One built-in report: its number, its default file (empty for a reserved number, which so has no
// default), the translation key of its title, and whether it uses the merge database.
struct BuiltIn {
  int number;
  const char* file;
  const char* titleKey;
  bool merge;
};

// Searched by number, not by index; 17 and 18 have no file, so without a row in reports they end
// in the "No Report Entry" message.
constexpr BuiltIn kStandardReports[] = {
    {1, "userlist.rpt", "ReportMan.Report1", false},  {2, "historik.rpt", "ReportMan.Report2", false},
    {3, "kontakt.rpt", "ReportMan.Report3", false},   {4, "Rkunder.rpt", "ReportMan.Report4", false},
    {5, "RKkunder.rpt", "ReportMan.Report5", false},  {6, "skontakt.rpt", "ReportMan.Report6", true},
    {7, "skunder.rpt", "ReportMan.Report7", true},    {8, "tilopf.rpt", "ReportMan.Report8", false},
    {9, "tilstat.rpt", "ReportMan.Report9", false},   {10, "tasksel.rpt", "ReportMan.Report10", false},
    {11, "tnotime.rpt", "ReportMan.Report11", false}, {12, "tolate.rpt", "ReportMan.Report12", false},
    {13, "taskhis.rpt", "ReportMan.Report13", false}, {14, "talle.rpt", "ReportMan.Report14", false},
    {15, "tkunde.rpt", "ReportMan.Report15", false},  {16, "ktotal.rpt", "ReportMan.Report16", false},
    {17, "", "ReportMan.ReportReserved", false},      {18, "", "ReportMan.ReportReserved", false},
    {19, "sagopkr.rpt", "ReportMan.Report19", false}, {20, "sagktot.rpt", "ReportMan.Report20", false},
    {21, "sagksum.rpt", "ReportMan.Report21", false}, {22, "sagMtot.rpt", "ReportMan.Report22", false},
    {23, "sagMsum.rpt", "ReportMan.Report23", false}, {24, "dagssed.rpt", "ReportMan.Report24", false},
    {25, "projekt.rpt", "ReportMan.Report25", false}, {26, "TDtelephone.rpt", "ReportMan.Report26", false},
};

// The reportlog row of a program start (written from database version 5.6 on).
void writeReportLog(const QString& selection, const QString& report) {
  // One clock reading gives both the date and the time column, so they belong to the same instant.
  const QDateTime now = Desktop::appClock().now();
  const QString sql =
      QStringLiteral("INSERT INTO reportlog(NTUser,PrintDate,PrintTime,Selection,Report) VALUES (") +
      modDBUtil::SqlValue(Vb::Variant(Session().CurrentUserId)) + u',' + modDBUtil::SqlValue(Vb::Variant(now.date())) +
      u',' + modDBUtil::SqlValue(Vb::Variant(now.time())) + u',' + modDBUtil::SqlValue(Vb::Variant(selection)) + u',' +
      modDBUtil::SqlValue(Vb::Variant(report)) + u')';
  modNvtDbFuncs::DBExecuteSql(sql, false);
}

// The argument fills the text's placeholder, as the report number does in "No Report Entry #%1".
void showMessage(const QString& key, const QString& defaultText, const QString& argument = {}) {
  modTranslateUtil::ShowTextMessageArg(key, defaultText, argument, 0);
}

}  // namespace

rapporter::rapporter(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("rapporter"));
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
  resize(286, 99);
  // Without autofill the palette's Window colour would not be painted behind the label.
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(0x00, 0x80, 0x80));
  p.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x00));
  setPalette(p);
  auto* layout = new QVBoxLayout(this);
  lbl_ = new QLabel(this);
  lbl_->setObjectName(QStringLiteral("lbl"));
  lbl_->setAlignment(Qt::AlignCenter);
  lbl_->setWordWrap(true);
  QFont bold = lbl_->font();
  bold.setBold(true);
  lbl_->setFont(bold);
  layout->addWidget(lbl_);
}

void rapporter::setVisible(bool visible) {
  // Only the notice is ever shown; a caller that shows the holder of the report calls does nothing.
  QDialog::setVisible(visible && notifying_);
}

void rapporter::DisplayNotification(const QString& Notification) {
  // Pending events run before and again after the change, so the notice is painted or removed
  // before the caller goes on with its work.
  QCoreApplication::processEvents();
  // Must be set before show(), because show() goes through setVisible, which shows only while this
  // is true.
  notifying_ = !Notification.isEmpty();
  if (notifying_) {
    lbl_->setText(Notification);
    show();
    raise();
  } else {
    hide();
  }
  QCoreApplication::processEvents();
}

void rapporter::StandardReport(int reportNo, QString& fileName, QString& title, bool& isMergeReport) {
  try {
    // Reset up front, so every path that returns without setting it, 31 to 33 and 36 to 39
    // included, leaves it false.
    isMergeReport = false;
    for (const BuiltIn& r : kStandardReports) {
      if (r.number != reportNo) continue;
      fileName = QString::fromLatin1(r.file);
      title = modTranslateUtil::GetText(QString::fromLatin1(r.titleKey), QString());
      isMergeReport = r.merge;
      return;
    }
    // 30 takes files[0]; 34 and 35 take files[reportNo - 33], e.g. 35 - 33 = 2.
    if (reportNo == 30 || reportNo == 34 || reportNo == 35) {
      static const char* const files[] = {"Sp_Kunder_1.rpt", "Sp_Rkunder.rpt", "Sp_RKkunder.rpt"};
      fileName = QString::fromLatin1(files[reportNo == 30 ? 0 : reportNo - 33]);
      title = modTranslateUtil::GetText(QStringLiteral("Special kunderapport"), QStringLiteral("Special kunderapport"));
      return;
    }
    // Any other number gets an empty file and title; with no row in reports the caller then shows
    // "No Report Entry".
    if ((reportNo >= 31 && reportNo <= 33) || (reportNo >= 36 && reportNo <= 39)) return;
    fileName.clear();
    title.clear();
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("rapporter.StandardReport"), e);
  }
}

void rapporter::DisplayStandardReport(int report_nummer, const QString& Formula) {
  // Nothing is done when TARGET::IsDeveloperUser accepts the installation's developer user id.
  if (TARGET::IsDeveloperUser(InstallationSettings::DeveloperUserId())) return;
  const int n = report_nummer;
  QString defaultFile;
  QString title;
  bool merge = false;
  StandardReport(n, defaultFile, title, merge);

  const auto& main = DatabaseContext::instance().Database();
  const auto& mergeDb = DatabaseContext::instance().MergeDatabase();
  if (merge) {
    // The merge reports read the own-company row from the merge database.
    ResumeNext([] { modNvtDbFuncs::MergeDBExecuteSql(QStringLiteral("DROP TABLE Firma"), true); });
    QCoreApplication::processEvents();
    ResumeNext([&] {
      if (!mergeDb) return;
      QString path = mergeDb->Name();
      // Single quotes are doubled, so a path such as C:\Data\it's.mdb stays one literal inside IN
      // '...'.
      path.replace(u'\'', QStringLiteral("''"));
      // Runs on the main database: its Firma is copied into table firma of the merge database
      // named by path.
      modNvtDbFuncs::DBExecuteSql(QStringLiteral("SELECT * INTO firma IN '") + path + QStringLiteral("' FROM Firma"),
                                  false);
    });
    QCoreApplication::processEvents();
  }

  std::shared_ptr<Jet::Recordset> rs;
  ResumeNext([&] {
    rs = main->OpenRecordset(QStringLiteral("select * from reports where report_nummer = ") +
                                 modDBUtil::SqlValue(Vb::Variant(n), Vb::vbLong),
                             Jet::dbOpenDynaset);
  });
  bool found = false;
  ResumeNext([&] { found = rs && !rs->EOF(); });
  if (!found) {
    // No row and no default (a reserved or unknown number): only the message with the number.
    if (defaultFile.isEmpty()) {
      showMessage(QStringLiteral("text.NoReportEntry"), QStringLiteral("No Report Entry #%1"), QString::number(n));
      return;
    }
    ResumeNext([&] {
      rs->AddNew();
      rs->Fields(QStringLiteral("report_nummer")).SetValue(n);
      Jet::Field name = rs->Fields(QStringLiteral("report_name"));
      // The name is cut to the field's size when it reports one, e.g. size 10 turns
      // TDtelephone.rpt into TDtelephon.
      name.SetValue(name.Size() > 0 ? defaultFile.left(name.Size()) : defaultFile);
      rs->Update();
      // Makes the new row current, so the reads below see it.
      rs->SetBookmark(rs->LastModified());
    });
  }

  QString name;
  QString file;
  QString destination;
  ResumeNext([&] { name = rs->Fields(QStringLiteral("report_name")).Value().toString(); });
  ResumeNext([&] { file = rs->Fields(QStringLiteral("report_filename")).Value().toString().trimmed(); });
  // A blank file column takes the default and, by its extension, a destination: .rpt gives Window,
  // .exe, .bat and .com give Program, any other leaves the destination as it was.
  if (file.isEmpty() && !defaultFile.isEmpty()) {
    file = defaultFile;
    ResumeNext([&] {
      rs->Edit();
      rs->Fields(QStringLiteral("report_filename")).SetValue(defaultFile);
      const QString kind = defaultFile.right(4).toLower();
      if (kind == QLatin1String(".rpt"))
        rs->Fields(QStringLiteral("report_destination")).SetValue(QStringLiteral("Window"));
      else if (kind == QLatin1String(".exe") || kind == QLatin1String(".bat") || kind == QLatin1String(".com"))
        rs->Fields(QStringLiteral("report_destination")).SetValue(QStringLiteral("Program"));
      rs->Update();
    });
  }
  ResumeNext([&] { destination = rs->Fields(QStringLiteral("report_destination")).Value().toString(); });

  // Compared in lower case, so Window and window match. E.g. report 2 with no row yet gets
  // historik.rpt and Window and ends in the not-available message.
  const QString kind = destination.toLower();
  if (kind == QLatin1String("sql-view")) {
    ResumeNext([&] {
      if (auto* list = qobject_cast<frmStdList*>(FormCalls::Get(QStringLiteral("frmStdList"))))
        list->Display(file, name, merge);
    });
  } else if (kind == QLatin1String("program")) {
    NvtLib::WorkScope work(QStringLiteral("StartExecutable"));
    ResumeNext([&] {
      // The selection is the destination text as stored, the report the file.
      if (modVersionCheck::DbVersionAtLeast(5, 6)) writeReportLog(destination, file);
    });
    // The file column names the program alone; it is started without a shell and without arguments.
    ResumeNext([&] { Desktop::Launching().start(file, {}); });
  } else if (kind == QLatin1String("window") || kind == QLatin1String("printer") || kind == QLatin1String("access") ||
             kind == QLatin1String("accessex")) {
    // The formula is only logged; the message names the report by its row name, or by number when
    // that is blank.
    modTavmirLog::WriteLog(QStringLiteral("Report %1: %2").arg(n).arg(Formula));
    showMessage(QStringLiteral("Notification.ReportNotAvailable"),
                QStringLiteral("The report \"%1\" cannot be produced yet: this version has no report output."),
                name.isEmpty() ? QString::number(n) : name);
  } else {
    showMessage(QStringLiteral("text.NoReportDestination"), QStringLiteral("No Report destination defined"));
  }
  // Closes the recordset on each path that reaches here.
  ResumeNext([&] {
    if (rs) rs->Close();
  });
}
