// The template registers as a user reaches them: Letters > Templates > Define Letter
// Templates, a new template typed and kept with its file, the offer templates beside
// it in a window of their own; and the older calendar that the second developer user
// sees beside the day calendar, with the day's note of the other one.
#include "JourneyFixture.h"

#include "GlobalContext.h"
#include "InstallationSettings.h"
#include "NvtLib.h"
#include "Opener.h"
#include "QZRKalender.h"

#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>

namespace {

using TemplateJourney = Journey;

TEST_F(TemplateJourney, ANewLetterTemplateIsRegisteredWithItsFile) {
  Desktop::RecordingOpener opener;
  Desktop::ScopedOpener openerScope(opener);
  menu("Letters", "Templates", "Define Letter Templates");
  ASSERT_NE(window(QStringLiteral("frmTemplates")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Maintain Letter Templates"))) << caption().toStdString();
  EXPECT_EQ(rows(), 1) << "the demo's letter template";
  EXPECT_EQ(headings(), (QStringList{QStringLiteral("Short name"), QStringLiteral("Text")}));
  press(QStringLiteral("New"));
  typeInto(QStringLiteral("txtShortName"), QStringLiteral("BREV1"));
  typeInto(QStringLiteral("txtText"), QStringLiteral("Test"));
  press(QStringLiteral("OK"));
  wait();
  EXPECT_EQ(db.value(QStringLiteral("SELECT COUNT(*) FROM stddokumenter WHERE stddoc_kortnavn = 'BREV1' AND "
                                    "stddoc_tekst = 'Test'")),
            QStringLiteral("1"));
  EXPECT_EQ(rows(), 2);
  QStringList files;
  for (const QFileInfo& folder : QDir(dataPath).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
    if (folder.fileName().compare(QStringLiteral("template"), Qt::CaseInsensitive) == 0)
      files << QDir(folder.filePath()).entryList(QDir::Files);
  EXPECT_TRUE(files.contains(QStringLiteral("BREV1.SKA"))) << files.join(u' ').toStdString();
  ASSERT_EQ(opener.opened.size(), 1);
  EXPECT_TRUE(opener.opened.front().endsWith(QStringLiteral("/BREV1.SKA"))) << opener.opened.front().toStdString();

  // The offer templates open in a window of their own beside the letter templates.
  menu("Letters", "Templates", "Define Offer Templates");
  EXPECT_TRUE(caption().startsWith(QStringLiteral("Maintain Offer Templates"))) << caption().toStdString();
  EXPECT_EQ(rows(), 1) << "the demo's offer template";
  EXPECT_EQ(visibleWindows().filter(QStringLiteral("Templates")).size(), 2)
      << visibleWindows().join(u'|').toStdString();
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

TEST_F(TemplateJourney, TheSecondDeveloperUserSeesTheOlderCalendarWithTheSameNote) {
  {
    QSettings ini(InstallationSettings::FileIn(dataPath), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Installation/SecondDeveloperUserId"), QStringLiteral("DEMO"));
  }
  db.execute(QStringLiteral("UPDATE [user] SET User_Dev = True WHERE User_ID = 'DEMO'"));
  NvtLib::globalContext().CurrentUser().Refresh();
  menu("Edit", "Calendar");
  wait();
  ASSERT_NE(window(QStringLiteral("kalender2")), nullptr) << visibleWindows().join(u'|').toStdString();
  QWidget* older = window(QStringLiteral("kalender"));
  ASSERT_NE(older, nullptr) << visibleWindows().join(u'|').toStdString();
  auto* note = older->findChild<QPlainTextEdit*>(QStringLiteral("Note"));
  ASSERT_NE(note, nullptr);
  // A note written in the older calendar is the day calendar's note too.
  note->setFocus();
  QTest::keyClicks(note, QStringLiteral("Ring til Havblik"));
  older->findChild<QWidget*>(QStringLiteral("tidsscroll"))->setFocus();
  wait();
  EXPECT_EQ(db.value(QStringLiteral("SELECT kalender_memo FROM kalender INNER JOIN [user] ON "
                                    "kalender.kalender_bruger = [user].User_Nummer WHERE [user].User_ID = 'DEMO'")),
            QStringLiteral("Ring til Havblik"));
  menu("Edit", "Calendar");
  wait();
  QWidget* day = window(QStringLiteral("kalender2"));
  ASSERT_NE(day, nullptr);
  EXPECT_EQ(day->findChild<QPlainTextEdit*>(QStringLiteral("Note"))->toPlainText(), QStringLiteral("Ring til Havblik"));
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
