/*
 * Helpers shared by the customer and contact searches and their result windows. A search window
 * wires its buttons with WireSearchButtons and opens its statement with OpenSearch. It then opens
 * a lone hit with IsSingleHit and OpenRow, or hands the set to its result window through
 * ShowInResult, and finally calls CloseSearch. A result window wires its grid and buttons with
 * Wire, builds columns with SetUpColumns, and in Show binds a clone of the search's set rather
 * than the set itself (BindClone). Row clicks pass through RowClickWanted, and the campaign button
 * passes the whole set to OfferToCampaign.
 */
#include "SearchResult.h"

#include "CampaignsFace.h"
#include "DataControl.h"
#include "DatabaseContext.h"
#include "FormCalls.h"
#include "FormRegistry.h"
#include "JetDatabase.h"
#include "JetError.h"
#include "JetRecordset.h"
#include "MsgBoxStyle.h"
#include "NvtLib.h"
#include "RecordForm.h"
#include "ResumeNext.h"
#include "TARGET.h"
#include "modCommonTypes.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace SearchResult {

void Wire(const Window& w, int helpContext, const std::function<void()>& report, const std::function<void()>& cancel,
          const std::function<void()>& campAttach, const std::function<void(int, int, int)>& mouseUp) {
  QObject::connect(w.report, &QPushButton::clicked, w.form, report);
  QObject::connect(w.cancel, &QPushButton::clicked, w.form, cancel);
  // helpContext is captured by value, so the lambda does not depend on the caller's variable after
  // Wire returns.
  QObject::connect(w.help, &QPushButton::clicked, w.form,
                   [helpContext] { ResumeNext([helpContext] { TARGET::ShowHelpContext(helpContext); }); });
  QObject::connect(w.campAttach, &QPushButton::clicked, w.form, campAttach);
  nvtRecordGrid* grid = w.grid;
  QObject::connect(grid, &nvtRecordGrid::ColResize, w.form,
                   [grid](int col, bool& cancelled) { modGrdUtil::Std_SSDBGrid_ColResize(grid, col, cancelled); });
  QObject::connect(grid, &nvtRecordGrid::Error, w.form,
                   [grid](int error, int& response) { modGrdUtil::GridErrorHandler(grid, error, response); });
  // The grid's MouseUp carries four ints; the second is dropped and only button, x and y reach the
  // window's handler.
  QObject::connect(grid, &nvtRecordGrid::MouseUp, w.form,
                   [mouseUp](int button, int, int x, int y) { mouseUp(button, x, y); });
}

long long Show(const Window& w, const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  // The form is loaded before BindClone, so its data control and count box exist when they are
  // filled.
  ResumeNext([&] { modFormUtil::LoadFormSafe(w.form); });
  const long long count = BindClone(w.data, CurrentSet);
  w.count->setText(QString::number(count));
  // The campaign button follows the count: 0 rows hides it, 1 or more shows it.
  w.campAttach->setVisible(count > 0);
  ResumeNext([&] { modFormUtil::GotoForm(w.form); });
  return count;
}

bool RowClickWanted(nvtRecordGrid* grid, const std::shared_ptr<Jet::Recordset>& set, int button, int x, int y,
                    bool guard, const QString& where) {
  try {
    // A right click exports the grid and returns false whatever guard says, so no row is opened by
    // it.
    if (button == Qt::RightButton) {
      modGrdUtil::GridExport(grid, set, nullptr, QString());
      return false;
    }
    // Any other button yields true only when guard is false and a grid column lies under (x, y).
    return !guard && modGrdUtil::HasColumnAtPoint(grid, x, y);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
    return false;
  }
}

void OfferToCampaign(const std::shared_ptr<Jet::Recordset>& set, const QString& contactField, const QString& caption,
                     const QString& where) {
  ResumeNext(where, [&] {
    // The whole set: no rows chosen.
    Areas::Campaigns().AddParticipantsFromSet({.set = set,
                                               .customerField = QStringLiteral("Firma_Nummer"),
                                               .contactField = contactField,
                                               .caption = caption});
  });
}

void OpenRow(const std::shared_ptr<Jet::Recordset>& set, const QString& formName) {
  // A null set, or one standing before its first or after its last row, has no current row to
  // open, so nothing happens and no message is shown.
  if (!set || set->EOF() || set->BOF()) return;
  // Record is asked for only when IsAvailable says the form exists; otherwise the user gets the
  // NotAvailable message instead.
  RecordForm* target = FormRegistry::IsAvailable(formName) ? FormRegistry::Record(formName) : nullptr;
  if (!target) {
    FormCalls::NotAvailable(formName);
    return;
  }
  target->DisplaySet(set, 0);
}

void WireSearchButtons(QWidget* form, QPushButton* ok, QPushButton* cancel, QPushButton* help, int helpContext,
                       const std::function<void()>& okAction) {
  QObject::connect(ok, &QPushButton::clicked, form, okAction);
  QObject::connect(cancel, &QPushButton::clicked, form, [form] {
    // The focus widget gets the Escape first; when HandleEscapeKey takes it, the window stays
    // loaded.
    if (modCommonTypes::HandleEscapeKey(form->focusWidget())) return;
    modFormUtil::UnloadForm(form);
  });
  QObject::connect(help, &QPushButton::clicked, form,
                   [helpContext] { ResumeNext([helpContext] { TARGET::ShowHelpContext(helpContext); }); });
}

std::shared_ptr<Jet::Recordset> OpenSearch(const QString& sql, const QString& resultForm, const QString& where) {
  try {
    const auto& db = DatabaseContext::instance().Database();
    // With no open database the function returns null without any message or log entry.
    if (!db) return nullptr;
    return db->OpenRecordset(sql, Jet::dbOpenDynaset);
  } catch (const Jet::JetError& e) {
    // A malformed statement is the user's input, so it gets a message and the result window is
    // unloaded instead of being logged as an error.
    if (e.number() == Jet::Err::SyntaxErrorInExpression) {
      modTranslateUtil::ShowTextMessage(QStringLiteral("Text.190"), Desktop::MsgBox::Critical);
      if (QWidget* result = FormRegistry::Loaded(resultForm)) modFormUtil::UnloadForm(result);
      return nullptr;
    }
    modTavmirLog::ReportError(where, e);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
  }
  return nullptr;
}

bool ShowInResult(const QString& resultForm, const std::shared_ptr<Jet::Recordset>& set, const QVariantMap& properties,
                  const QString& where) {
  bool shown = false;
  ResumeNext(where, [&] {
    // When the result form is not built or does not load, shown stays false.
    if (!FormRegistry::IsAvailable(resultForm) || !modFormUtil::LoadFormSafe(resultForm)) return;
    if (QWidget* w = FormRegistry::Loaded(resultForm))
      for (auto it = properties.begin(); it != properties.end(); ++it) w->setProperty(it.key().toLatin1(), it.value());
    if (RecordForm* form = FormRegistry::Record(resultForm)) {
      form->DisplaySet(set);
      shown = true;
    }
  });
  return shown;
}

void SetUpColumns(nvtRecordGrid* grid, const QStringList& fields, const QString& defaultCaptions) {
  // Captions are positional: fields A, B, C with the text "Name|City" get captions Name, City and,
  // for lack of a third, "C".
  const QStringList captions = modTranslateUtil::GetText(grid->property("Tag").toString(), defaultCaptions).split(u'|');
  // Existing columns are removed first, so calling this again does not leave duplicates.
  grid->RemoveAllColumns();
  int i = 0;
  for (const QString& field : fields) {
    nvtGridColumn* col = grid->AddColumn(field);
    col->SetDataField(field);
    col->SetCaption(i < captions.size() ? captions[i] : field);
    col->SetLocked(true);
    ++i;
  }
  // The standard column properties are applied once, after every column exists.
  modGrdUtil::Std_SSDBGrid_InitColumnProps(grid);
}

long long BindClone(Controls::DataControl* data, const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  std::shared_ptr<Jet::Recordset> clone;
  ResumeNext([&] {
    // A null CurrentSet leaves clone null; the data control is then bound to null and the count
    // stays 0.
    if (CurrentSet) clone = CurrentSet->Clone();
  });
  if (clone) {
    ResumeNext([&] {
      // MoveLast is skipped only when EOF and BOF are both true, that is, on an empty set.
      if (!clone->EOF() || !clone->BOF()) clone->MoveLast();
    });
    ResumeNext([&] {
      // The clone takes the caller's bookmark only when the caller stands on a row; otherwise it
      // stays on the last row.
      if (!CurrentSet->EOF() && !CurrentSet->BOF()) clone->SetBookmark(CurrentSet->Bookmark());
    });
  }
  ResumeNext([&] { modDBUtil::BindDataControl(data, clone); });
  long long count = 0;
  ResumeNext([&] {
    if (clone) count = clone->RecordCount();
  });
  return count;
}

bool IsSingleHit(const std::shared_ptr<Jet::Recordset>& rs, const QString& keyField) {
  bool one = false;
  ResumeNext([&] {
    // The checks run in order, so RecordCount and the key field are read only when rs is non-null
    // and on a row.
    one = rs && !rs->EOF() && !rs->BOF() && rs->RecordCount() == 1 && !rs->Fields(keyField).Value().isNull();
  });
  return one;
}

void CloseSearch(const QString& searchForm) {
  ResumeNext([&] {
    // The outer window is hidden first and events are processed, so it disappears before the
    // unload runs.
    if (QWidget* search = FormRegistry::Loaded(searchForm)) modFormUtil::OuterWindow(search)->hide();
  });
  QCoreApplication::processEvents();
  ResumeNext([&] {
    if (QWidget* search = FormRegistry::Loaded(searchForm)) modFormUtil::UnloadForm(search);
  });
  QCoreApplication::processEvents();
}

}  // namespace SearchResult
