/*
 * Holds the work the document cards share on their controls: preparing the window, pointing the
 * template combo at the table for the document's kind, reading a contact's position from the main
 * database, and asking before a file goes into a folder. Validate checks the CardControls before a
 * document is stored and may add an extension to the file name. RowOf turns the same controls into
 * a DocumentRecords row. SaveFailed first logs a failed store and then tells the user.
 */
#include "DocumentCardSupport.h"

#include "Clock.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "MsgBoxStyle.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "ResumeNext.h"
#include "SessionState.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modMailMerge.h"
#include "modStdDisk.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>

namespace DocumentCardSupport {

void LoadCard(QWidget* card, QLineEdit* headline, QLineEdit* description, QAbstractButton* browse) {
  ResumeNext([&] {
    if (!modVersionCheck::DbVersionAtLeast(6, 4)) {
      headline->setMaxLength(50);
      description->setMaxLength(50);
    }
  });
  ResumeNext([&] { modFormUtil::CenterForm(card); });
  ResumeNext([&] { modTranslateUtil::TranslateForm(card); });
  browse->setText(QString());
  browse->setIcon(card->style()->standardIcon(QStyle::SP_DirOpenIcon));
  // The copy happens only when the user changed the headline and the description is still blank,
  // so a typed description is never overwritten.
  QObject::connect(headline, &QLineEdit::editingFinished, card, [headline, description] {
    if (headline->isModified() && description->text().trimmed().isEmpty()) description->setText(headline->text());
  });
}

void ShowTitle(QWidget* card, QLabel* title, QWidget* ok) {
  // The controls are translated before the caption is copied, so the window title shows the
  // translated title text.
  ResumeNext([&] {
    modTranslateUtil::TranslateControl(ok);
    modTranslateUtil::TranslateControl(title);
  });
  card->setWindowTitle(title->text());
}

void SaveFailed(const QString& where, const std::exception& e) {
  modTavmirLog::ReportError(where, e);
  modTranslateUtil::ShowTextMessage(QStringLiteral("Dokument.SaveFailed"),
                                    Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical,
                                    QStringLiteral("\r\n\r\n") + modTavmirLog::ErrorText(e));
}

void SetTemplateList(nvtBasicCombo* combo, int kind) {
  // Kind 2 selects the offer templates and any other kind selects the standard documents. For kind
  // 2 the list is "SELECT ts_kortnavn AS ValueField, ts_kortnavn AS DisplayField FROM
  // Tilbudsskabeloner ORDER BY ts_kortnavn".
  const bool offer = kind == 2;
  const QString table = offer ? QStringLiteral("Tilbudsskabeloner") : QStringLiteral("stddokumenter");
  const QString column = offer ? QStringLiteral("ts_kortnavn") : QStringLiteral("stddoc_kortnavn");
  const QString select = QStringLiteral("SELECT %1 AS ValueField, %1 AS DisplayField FROM %2").arg(column, table);
  combo->setListsql(select + QStringLiteral(" ORDER BY ") + column);
  combo->setLookupsql(select + QStringLiteral(" WHERE ") + column + QStringLiteral(" = prm"));
}

QString ContactPosition(const QVariant& contact) {
  // A blank contact returns "" without a query, and so does a contact with no row. Otherwise the
  // result is the first column of the first row.
  if (modUtil::IsBlank(Vb::Variant(contact))) return QString();
  const auto rows = MainDatabase()
                        ->Select(QStringLiteral("SELECT Kontakt_Stilling FROM Kontakt WHERE Kontakt_nummer = ") +
                                 modDBUtil::SqlValue(Vb::Variant(contact)))
                        .rows;
  return rows.empty() ? QString() : rows.front().front().toString();
}

bool ConfirmSync(bool move, bool common, const QString& folder) {
  auto t = [](const char* key) { return modTranslateUtil::GetText(QString::fromLatin1(key)); };
  // common chooses between two sets of keys. Only the move text ends with the folder; the copy
  // text ends with key 7 instead.
  QString text = t("Text.DokumentMoved_1") + QStringLiteral("\n\n") + t("Text.DokumentMoved_2") + u'\n';
  if (move)
    text += t(common ? "Text.DokumentMoved_3" : "Text.DokumentMoved_8") + QStringLiteral("\n\n") +
            t("Text.DokumentMoved_4") + u'\n' + folder;
  else
    text += t(common ? "Text.DokumentMoved_5" : "Text.DokumentMoved_9") + QStringLiteral("\n\n") +
            t("Text.DokumentMoved_6") + u'\n' + t("Text.DokumentMoved_7");
  // Any answer other than OK gives false.
  return Desktop::Dialogs().messageBox(text, t("Text.DokumentMoved_0"), Desktop::MsgButtons::OkCancel,
                                       Desktop::MsgIcon::Information) == Desktop::MsgResult::Ok;
}

bool Validate(const CardControls& c, bool attach, const std::function<bool()>& chooseName) {
  auto refuse = [](const char* key, QWidget* focus) {
    modTranslateUtil::ShowTextMessage(QString::fromLatin1(key), Desktop::MsgBox::OKOnly | Desktop::MsgBox::Critical);
    if (focus) focus->setFocus();
    return false;
  };
  auto name = [&] { return c.fileName->text().trimmed(); };
  // The rules are checked in this order, and the first failure stops the rest. The description
  // comes first; for an attachment, only a file name is then needed.
  if (c.description->text().trimmed().isEmpty()) return refuse("Text.62", c.description);
  if (attach) return name().isEmpty() ? refuse("Text.358", c.fileName) : true;
  const int wordProcessor = Session().UserWordProcessor;
  // Word processor 0 is refused with no control to focus.
  if (wordProcessor == 0) return refuse("Text.57", nullptr);
  const QString shortName = c.templateCombo->Value().toString().trimmed();
  if (shortName.isEmpty()) return refuse("Text.77", c.templateCombo);
  if (name().isEmpty()) {
    // A blank name is passed to chooseName. A name it supplies returns true at once, before the
    // length and extension steps below.
    if (!chooseName || !chooseName() || name().isEmpty()) return refuse("Text.358", c.fileName);
    return true;
  }
  // Word processors 4, 5 and 12 allow at most 8 characters in the template's short name.
  if ((wordProcessor == 4 || wordProcessor == 5 || wordProcessor == 12) && shortName.size() > 8)
    return refuse("Text.276", c.templateCombo);
  // Only the file-name part is checked for a dot, so "C:/a.b/brev" still gets the extension.
  if (!modStdDisk::FileNameOfPath(name()).contains(u'.'))
    c.fileName->setText(name() + modMailMerge::DocumentExtension());
  return true;
}

DocumentRecords::Row RowOf(const CardControls& c, const QVariant& caseNo, const QVariant& offerNo) {
  DocumentRecords::Row r;
  r.customer = Vb::Variant(c.customer->Value());
  r.customerName = c.customer->DisplayText();
  r.contact = Vb::Variant(c.contact->Value());
  // A blank contact gets an empty name rather than the combo's display text.
  r.contactName = modUtil::IsBlank(r.contact) ? QString() : c.contact->DisplayText();
  r.caseNo = Vb::Variant(caseNo);
  r.offerNo = Vb::Variant(offerNo);
  r.created = Desktop::appClock().now().date();
  r.description = c.description->text().trimmed();
  r.user = Vb::Variant(c.user->Value());
  return r;
}

}  // namespace DocumentCardSupport
