#pragma once
// The data control: holds one recordset and keeps the form's bound controls
// in step with its current row.
//
// Every change of the current row goes through the data control (its Move*,
// SetBookmark, Find*, AddNew, Delete and SetRecordset), never through the
// recordset itself: before the row is left the control raises Validate, so
// the form can ask to save; when Save is still True it stores the changed
// controls into the row; then it moves, loads the bound controls and raises
// Reposition. The recordset is handed out for reading its fields and state.
//
// Typing in a bound control starts an edit of the current row (EditMode 1);
// UpdateRecord writes the changed controls into the row and stores it;
// UpdateControls shows the stored row again, dropping what was typed.
//
// Signals with reference arguments are meant for direct connections (the
// default within one thread); the handler's answer is read when it returns.
//
// Errors: the methods called by the program throw the engine's errors. What
// goes wrong inside the control's own work (a button of its navigator, the
// store before a move) is raised as the Error signal with the error number;
// when the handler leaves Response non-zero, the control shows the message.
#include <QPointer>
#include <QString>
#include <QWidget>
#include <exception>
#include <memory>

class QLabel;
class QToolButton;

namespace Jet {
class Recordset;
}

namespace Controls {

class BoundControl;

class DataControl : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
  Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)
  Q_PROPERTY(QString RecordSource READ RecordSource WRITE SetRecordSource)
  Q_PROPERTY(int Options READ Options WRITE SetOptions)

 public:
  // The Action argument of Validate.
  enum Action : int {
    vbDataActionCancel = 0,
    vbDataActionMoveFirst = 1,
    vbDataActionMovePrevious = 2,
    vbDataActionMoveNext = 3,
    vbDataActionMoveLast = 4,
    vbDataActionAddNew = 5,
    vbDataActionUpdate = 6,
    vbDataActionDelete = 7,
    vbDataActionFind = 8,
    vbDataActionBookmark = 9,
    vbDataActionClose = 10,
    vbDataActionUnload = 11,
  };

  explicit DataControl(QWidget* parent = nullptr);
  ~DataControl() override;

  // ---- the recordset ----
  const std::shared_ptr<Jet::Recordset>& Recordset() const { return recordset_; }
  // Binds a recordset (nothing: unbinds). Leaving a changed row first raises
  // Validate; False when the handler kept the row (the old set stays bound).
  bool SetRecordset(std::shared_ptr<Jet::Recordset> recordset);

  QString Caption() const;
  void SetCaption(const QString& caption);
  QString DatabaseName() const { return databaseName_; }
  void SetDatabaseName(const QString& name) { databaseName_ = name; }
  QString RecordSource() const { return recordSource_; }
  void SetRecordSource(const QString& source) { recordSource_ = source; }
  int Options() const { return options_; }
  void SetOptions(int options) { options_ = options; }
  // The form the control lies on: its window, or the form a window of the
  // program's workspace holds (not the main window around the workspace).
  QWidget* Form() const;

  // ---- bound controls ----
  void UpdateControls();
  void UpdateRecord();
  int CountChangedControls() const;
  const QList<BoundControl*>& BoundControls() const { return controls_; }
  // Binds every widget below the form whose property "DataSource" names this control.
  void BindFormControls(QWidget* form);

  // ---- moves: False when Validate kept the row or the store before the move failed ----
  bool MoveFirst();
  bool MovePrevious();
  bool MoveNext();
  bool MoveLast();
  bool Move(long long rows);
  bool SetBookmark(const QByteArray& bookmark);
  bool SetAbsolutePosition(long long position);
  bool FindFirst(const QString& criteria);
  bool FindNext(const QString& criteria);
  bool FindPrevious(const QString& criteria);
  bool FindLast(const QString& criteria);

  // ---- rows ----
  bool AddNew();
  // Deletes the current row; the controls keep showing it until the next move.
  bool Delete();
  // Drops the pending edit or new row of the recordset (the controls are not reloaded).
  void CancelUpdate();
  // The check before the row is left (closing the form: vbDataActionUnload).
  // False when the handler kept the row.
  bool Leave(int action);

  // ---- for bound controls ----
  void Attach(BoundControl* control);
  void Detach(BoundControl* control);
  void controlChanged(BoundControl* control);
  void loadControl(BoundControl* control);

 signals:
  void Error(int DataErr, int& Response);
  void Reposition();
  void Validate(int& Action, bool& Save);

 private:
  template <class Op>
  bool moveWith(int action, Op op);
  void loadControls();
  void afterMove();
  void clearChanged();
  void raiseError(const std::exception& error);
  void buttonMove(int action);
  void updateNavigator();

  std::shared_ptr<Jet::Recordset> recordset_;
  QList<BoundControl*> controls_;
  QString databaseName_;
  QString recordSource_;
  int options_ = 0;
  bool loading_ = false;
  QLabel* caption_ = nullptr;
  QToolButton* buttons_[4] = {};
};

}  // namespace Controls
