#pragma once
// A small bound editor over one table (the users' ids, names, birthdays,
// currency, super-user flag and notes): the pattern the record windows
// follow. Its .ui file binds each field by the properties DataSource and
// DataField; the class wires the data control's events to the shared record
// life cycle and its buttons to the shared operations, and gives the form's
// own validation key.
#include "RecordForm.h"

#include <QWidget>
#include <memory>

namespace Ui {
class frmDemoRecord;
}

namespace Controls {
class DataControl;
}

class frmDemoRecord : public QWidget, public StdRecordForm {
  Q_OBJECT
 public:
  explicit frmDemoRecord(QWidget* parent = nullptr);
  ~frmDemoRecord() override;

  // The text key of what is wrong with the row; empty when it may be stored.
  QString ValidationKey() const;
  Ui::frmDemoRecord* form() const { return ui.get(); }
  Controls::DataControl* dat() const;
  // The result of the last save, for the window's callers.
  bool LastSaveResult() const { return lastSave_; }

 protected:
  QWidget* formWidget() override { return this; }
  Controls::DataControl* dataControl() const override { return dat(); }
  QString rowQuery() const override { return QStringLiteral("SELECT * FROM [user]"); }
  QString keyField() const override { return QStringLiteral("User_Nummer"); }
  QString tableName() const override { return QStringLiteral("[user]"); }
  void afterDisplaySet() override;

  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void newRow();
  void save();
  void undo();
  void deleteRow();

  std::unique_ptr<Ui::frmDemoRecord> ui;
  bool lastSave_ = false;
};
