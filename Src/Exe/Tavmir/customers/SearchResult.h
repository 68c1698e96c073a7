#pragma once
// What the result windows of the customer and the contact search share: the
// grid's columns, the clone of the search's set they show, and closing the
// search window when a hit opens.
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>

class nvtRecordGrid;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Controls {
class DataControl;
}

namespace Jet {
class Recordset;
}

namespace SearchResult {

// The controls both result windows have.
struct Window {
  QWidget* form;
  Controls::DataControl* data;
  nvtRecordGrid* grid;
  QLineEdit* count;  // the number of rows
  QPushButton* report;
  QPushButton* cancel;
  QPushButton* help;
  QPushButton* campAttach;  // shown while the set has rows
};

// Wires the buttons to the window's operations (help opens helpContext) and the
// grid: resized columns keep their widths, grid errors are handled, a released
// mouse button goes to mouseUp(button, x, y).
void Wire(const Window& w, int helpContext, const std::function<void()>& report, const std::function<void()>& cancel,
          const std::function<void()>& campAttach, const std::function<void(int, int, int)>& mouseUp);
// Loads and shows the window on a clone of the set (BindClone) with its count;
// the campaign button is shown when there are rows. Returns the count.
long long Show(const Window& w, const std::shared_ptr<Jet::Recordset>& CurrentSet);
// The start of a row click: the right button exports the grid and ends the
// click; True when the click is on a grid column and no other click is being
// handled (guard). An error is reported with where and ends the click.
bool RowClickWanted(nvtRecordGrid* grid, const std::shared_ptr<Jet::Recordset>& set, int button, int x, int y,
                    bool guard, const QString& where);
// Offers the whole set to the campaign dialog, with the set's customer and
// contact key fields (contactField "" for customers alone).
void OfferToCampaign(const std::shared_ptr<Jet::Recordset>& set, const QString& contactField, const QString& caption,
                     const QString& where);
// Opens the current row of the set in the record form of that name (the form
// clones the set and stands on its current row); "not available" when it is not built.
void OpenRow(const std::shared_ptr<Jet::Recordset>& set, const QString& formName);

// ---- the search windows ----

// Wires the OK, cancel and help buttons of a search window; cancel unloads it
// (unless Escape was meant for an open drop-down).
void WireSearchButtons(QWidget* form, QPushButton* ok, QPushButton* cancel, QPushButton* help, int helpContext,
                       const std::function<void()>& okAction);
// Opens the search's statement as a dynaset on the main database. A statement
// the engine finds malformed tells the user (Text.190) and unloads the result
// window; any other error is reported with where. Null when nothing was opened.
std::shared_ptr<Jet::Recordset> OpenSearch(const QString& sql, const QString& resultForm, const QString& where);
// Loads the result window, sets its properties and hands it the set through
// the record-form protocol's DisplaySet; False when the window is not built.
bool ShowInResult(const QString& resultForm, const std::shared_ptr<Jet::Recordset>& set, const QVariantMap& properties,
                  const QString& where);

// Read-only columns of the given fields, captioned by the grid's text key
// (the captions joined by "|"; defaultCaptions when the key has no text), in
// the widths the user left last time.
void SetUpColumns(nvtRecordGrid* grid, const QStringList& fields, const QString& defaultCaptions);
// Binds a clone of the set, moved to its last row (so that the count is
// complete) and then to the caller's current row; returns the row count.
long long BindClone(Controls::DataControl* data, const std::shared_ptr<Jet::Recordset>& CurrentSet);
// True when the set holds exactly one row whose key field is not Null.
bool IsSingleHit(const std::shared_ptr<Jet::Recordset>& rs, const QString& keyField);
// Hides and unloads the loaded search window of that name.
void CloseSearch(const QString& searchForm);

}  // namespace SearchResult
