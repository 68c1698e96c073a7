// The documents' road as a newcomer walks it: a customer's card, its Documents page,
// New: a letter from the template BREV; Attach: a file of the disk; a click on the
// letter opens its file.
#include "JourneyFixture.h"

#include "Opener.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "nvtRecordGrid.h"

namespace {

using DocumentJourney = Journey;

TEST_F(DocumentJourney, ALetterAndAnAttachedFileOnTheCustomerCard) {
  // The template the run script puts in the demo folder.
  QFile letter(dataPath + QStringLiteral("Template/BREV.SKA"));
  ASSERT_TRUE(letter.open(QIODevice::WriteOnly));
  letter.write("Kære kunde");
  letter.close();
  Desktop::RecordingOpener opener;
  Desktop::ScopedOpener openerScope(opener);

  searchContact(QStringLiteral("Havblik Transport*"));
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr) << visibleWindows().join(u'|').toStdString();
  tab(QStringLiteral("Documents"));
  wait(800);  // the page fills on the card's timer
  press(QStringLiteral("cmdAddNew_3"));
  ASSERT_NE(window(QStringLiteral("TDOC")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Letter from a template"));
  const QString name = text(QStringLiteral("txtFileName"));
  typeInto(QStringLiteral("dcbTemplate"), QStringLiteral("BREV"));
  key(Qt::Key_Tab);
  typeInto(QStringLiteral("txtHeadline"), QStringLiteral("Tak for mødet"));
  key(Qt::Key_Tab);
  EXPECT_EQ(text(QStringLiteral("txtDescription")), QStringLiteral("Tak for mødet")) << "the headline is copied";
  press(QStringLiteral("Print"));
  wait(50);
  EXPECT_TRUE(questions().isEmpty()) << questions().join(u'|').toStdString();
  EXPECT_EQ(window(QStringLiteral("TDOC")), nullptr);
  EXPECT_EQ(
      db.value(QStringLiteral("SELECT d.Dokument_art & '|' & d.Dokument_filnavn & '|' & d.Dokument_Beskrivelse "
                              "FROM dokument AS d INNER JOIN Kunder AS k ON d.Dokument_kunde = k.Firma_Nummer "
                              "WHERE k.Firma_Firmanavn_1 = 'Havblik Transport & Co' AND d.Dokument_art = 'BREV'")),
      QStringLiteral("BREV|%1|Tak for mødet").arg(name));
  EXPECT_TRUE(QFile::exists(documentPath + QStringLiteral("DEMO/") + name));

  // An existing file, registered where it lies.
  const QString drawing = tempPath + QStringLiteral("/tegning.pdf");
  QFile file(drawing);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  wait(800);  // the card reads its pages again after the letter
  press(QStringLiteral("cmdAddNewAttach"));
  ASSERT_NE(window(QStringLiteral("TDOC")), nullptr) << visibleWindows().join(u'|').toStdString();
  EXPECT_EQ(caption(), QStringLiteral("Attach document"));
  typeInto(QStringLiteral("txtFileName"), drawing);
  typeInto(QStringLiteral("txtDescription"), QStringLiteral("Tegning"));
  press(QStringLiteral("OK"));
  wait(50);
  EXPECT_EQ(db.value(QStringLiteral("SELECT Dokument_tilknyt & '|' & Dokument_art FROM dokument WHERE "
                                    "Dokument_Beskrivelse = 'Tegning'")),
            drawing + QStringLiteral("|pdf"));

  // The page lists both, the newest first; a click opens the letter.
  ASSERT_NE(window(QStringLiteral("kontaktform")), nullptr);
  wait(800);
  QStringList described;
  for (int r = 0; r < rows(QStringLiteral("grd_3")); ++r) described << cell(r, 3, QStringLiteral("grd_3"));
  EXPECT_TRUE(described.contains(QStringLiteral("Tak for mødet"))) << described.join(u'|').toStdString();
  EXPECT_TRUE(described.contains(QStringLiteral("Tegning"))) << described.join(u'|').toStdString();
  nvtRecordGrid* documents = grid(QStringLiteral("grd_3"));
  ASSERT_NE(documents, nullptr);
  const QRect where = documents->visualRect(
      documents->model()->index(static_cast<int>(described.indexOf(QStringLiteral("Tak for mødet"))), 3));
  QTest::mouseClick(documents->viewport(), Qt::LeftButton, {}, where.center());
  wait(50);
  EXPECT_EQ(opener.opened, QStringList{QStringLiteral("file:") + documentPath + QStringLiteral("DEMO/") + name});
  EXPECT_TRUE(emptyFrames().isEmpty()) << emptyFrames().join(u'|').toStdString();
}

}  // namespace
