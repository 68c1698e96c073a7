#include "SearchResult.h"

#include "DataControl.h"
#include "FormRegistry.h"
#include "JetRecordset.h"
#include "ResumeNext.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modGrdUtil.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"

#include <QCoreApplication>
#include <QWidget>

namespace SearchResult {

void SetUpColumns(nvtRecordGrid* grid, const QStringList& fields, const QString& defaultCaptions) {
  const QStringList captions =
      modTranslateUtil::GetText(grid->property("Tag").toString(), defaultCaptions).split(u'|');
  grid->RemoveAllColumns();
  int i = 0;
  for (const QString& field : fields) {
    nvtGridColumn* col = grid->AddColumn(field);
    col->SetDataField(field);
    col->SetCaption(i < captions.size() ? captions[i] : field);
    col->SetLocked(true);
    ++i;
  }
  modGrdUtil::Std_SSDBGrid_InitColumnProps(grid);
}

long long BindClone(Controls::DataControl* data, const std::shared_ptr<Jet::Recordset>& CurrentSet) {
  std::shared_ptr<Jet::Recordset> clone;
  ResumeNext([&] {
    if (CurrentSet) clone = CurrentSet->Clone();
  });
  if (clone) {
    ResumeNext([&] {
      if (!clone->EOF() || !clone->BOF()) clone->MoveLast();
    });
    ResumeNext([&] {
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
    one = rs && !rs->EOF() && !rs->BOF() && rs->RecordCount() == 1 && !rs->Fields(keyField).Value().isNull();
  });
  return one;
}

void CloseSearch(const QString& searchForm) {
  ResumeNext([&] {
    if (QWidget* search = FormRegistry::Loaded(searchForm)) modFormUtil::OuterWindow(search)->hide();
  });
  QCoreApplication::processEvents();
  ResumeNext([&] {
    if (QWidget* search = FormRegistry::Loaded(searchForm)) modFormUtil::UnloadForm(search);
  });
  QCoreApplication::processEvents();
}

}  // namespace SearchResult
