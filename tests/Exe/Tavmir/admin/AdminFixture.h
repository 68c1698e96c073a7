#pragma once
// The program's fixture with the administration windows registered, the
// data-bound controls served, the language texts open in English and the
// settings in memory; rows are put into the main database with plain SQL.
#include "RecordForm.h"
#include "WindowFixture.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Jet {
class Database;
}

// Stands for an open editor that shows the codes: counts the reloads it is told of.
class ReloadCounter : public QWidget, public RecordForm {
 public:
  unsigned Members() const override { return mDataRecalc | mDataUpdated; }
  void DataRecalc() override { ++recalcs; }
  void DataUpdated(const Vb::Variant& = Vb::Variant::null()) override { ++updates; }
  int recalcs = 0;
  int updates = 0;
};

class AdminFixture : public WindowFixture {
 protected:
  void registerWindows() override;

  Jet::Database& main() const { return database(); }
  // The English text of a key, as a message box shows it.
  static QString text(const char* key);
};
