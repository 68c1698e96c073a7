/*
 * Helpers the campaign list pages call to tie an nvtRecordGrid to its DataControl, set up its
 * columns, load and count its query, sort it, and pass chosen rows to the campaigns face. Pages
 * call SetUpGrid once and SetUpColumns from the grid's InitColumnProps handler. Assign is followed
 * by ShowCount. SortBy's result is the sort a page passes to its next Assign. Several grid and
 * data calls run inside ResumeNext, and results are taken from locals it fills.
 */
#include "CampPages.h"

#include "CampaignsFace.h"
#include "DataControl.h"
#include "JetRecordset.h"
#include "ResumeNext.h"
#include "modGrdUtil.h"
#include "modStdDataCtl.h"
#include "modTranslateUtil.h"
#include "nvtRecordGrid.h"

#include <QEvent>
#include <QLabel>

namespace CampPages {

namespace {

// Stores the list's changed row when its grid loses the focus.
class SaveOnLeave : public QObject {
 public:
  // The grid is the filter's parent, so the filter lives exactly as long as the grid.
  SaveOnLeave(QObject* grid, Controls::DataControl* data) : QObject(grid), data_(data) {}
  bool eventFilter(QObject*, QEvent* event) override {
    // Returning false lets the focus event still reach the grid.
    if (event->type() == QEvent::FocusOut)
      ResumeNext([this] {
        // A box ticked in the grid is stored through the grid, which then lets go of the row.
        if (auto* grid = qobject_cast<nvtRecordGrid*>(parent())) grid->Update();
        auto set = data_->Recordset();
        // Saving happens only when the recordset is in an edit or add mode (non-zero).
        if (set && set->EditMode() != 0) modStdDataCtl::Std_Data_Save(data_);
      });
    return false;
  }

 private:
  Controls::DataControl* data_;
};

}  // namespace

void SetUpGrid(QObject* owner, nvtRecordGrid* grid, Controls::DataControl* data, bool editable,
               std::function<void()> initColumns, std::function<void(int colIndex)> headClick,
               std::function<void(int button, int x, int y)> mouseUp) {
  grid->SetAllowAddNew(false);
  grid->SetAllowDelete(false);
  grid->SetAllowUpdate(editable);
  grid->SetDataSource(data);
  // Only editable grids get the filter, since a read-only grid never has a changed row.
  if (editable) grid->installEventFilter(new SaveOnLeave(grid, data));
  QObject::connect(grid, &nvtRecordGrid::InitColumnProps, owner, std::move(initColumns));
  QObject::connect(grid, &nvtRecordGrid::HeadClick, owner, std::move(headClick));
  // The grid's MouseUp carries four ints; the second is dropped so the page sees button, x and y.
  QObject::connect(grid, &nvtRecordGrid::MouseUp, owner,
                   [up = std::move(mouseUp)](int button, int, int x, int y) { up(button, x, y); });
  modGrdUtil::ConnectStandardEvents(grid);
}

void SetUpColumns(nvtRecordGrid* grid, const QStringList& shown, const QStringList& captionPrefixes,
                  const QString& editableField,
                  const std::function<void(nvtGridColumn* column, const QString& field)>& format) {
  for (int i = 0; i < grid->Cols(); ++i) {
    nvtGridColumn* col = grid->Columns(i);
    const QString field = col->DataField();
    const bool show = shown.contains(field, Qt::CaseInsensitive);
    col->SetVisible(show);
    if (!show) continue;
    QString caption = field;
    // Prefixes are walked from last to first, each lookup taking the caption so far as its
    // default. For prefixes {A., B.} and field Name, B.Name is tried first and A.Name last, so
    // A.'s text wins when present.
    for (auto prefix = captionPrefixes.crbegin(); prefix != captionPrefixes.crend(); ++prefix)
      caption = modTranslateUtil::GetText(*prefix + field, caption);
    col->SetCaption(caption);
    // An empty editableField matches no named field, so then every shown column is locked.
    col->SetLocked(field.compare(editableField, Qt::CaseInsensitive) != 0);
    if (format) format(col, field);
  }
  // The standard column setup runs after the per-column settings above.
  ResumeNext([grid] { modGrdUtil::Std_SSDBGrid_InitColumnProps(grid); });
}

void Assign(Controls::DataControl* list, const QString& sql, const QString& sort) {
  modStdDataCtl::Std_Data_Assign_Sql(list, sql, sort);
  // On a non-empty set, moving to the last row and back makes RecordCount whole; an empty set is
  // left as it is.
  if (auto set = list->Recordset(); set && !(set->BOF() && set->EOF())) {
    set->MoveLast();
    set->MoveFirst();
    list->UpdateControls();
  }
}

QString SortBy(nvtRecordGrid* grid, Controls::DataControl* list, int colIndex, const QString& sort) {
  QString sorted;
  // sorted keeps its empty value unless SortGridByColumn returns one.
  ResumeNext([&] { sorted = modGrdUtil::SortGridByColumn(grid, colIndex, sort, list->Recordset().get()); });
  return sorted;
}

void ShowCount(QLabel* status, Controls::DataControl* list, bool waiting) {
  if (waiting) {
    status->setText(QStringLiteral(" "));
    return;
  }
  // Stays 0 when the list has no recordset.
  long long count = 0;
  ResumeNext([&] {
    if (auto set = list->Recordset()) count = set->RecordCount();
  });
  status->setText(QString::number(count) + u' ' +
                  modTranslateUtil::GetText(QStringLiteral("Caption.CountRecords"), QStringLiteral("Record(s)")));
}

void AddChosen(nvtRecordGrid* grid, Controls::DataControl* list, const QString& customerField,
               const QString& contactField, const QString& caption) {
  ResumeNext([&] {
    QList<QByteArray> chosen;
    // Only the bookmarks of rows selected in the grid are passed; an empty list stands for all
    // rows.
    for (int i = 0; i < grid->SelBookmarksCount(); ++i) chosen << grid->SelBookmarks(i);
    Areas::Campaigns().AddParticipantsFromSet({.set = list->Recordset(),
                                               .customerField = customerField,
                                               .contactField = contactField,
                                               .caption = caption,
                                               .selection = chosen});
  });
}

}  // namespace CampPages
