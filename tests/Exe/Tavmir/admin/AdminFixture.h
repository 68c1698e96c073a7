#pragma once
// The program's fixture with the administration windows registered, the
// data-bound controls served, the language texts open in English and the
// settings in memory; rows are put into the main database with plain SQL.
#include "RecordForm.h"
#include "SessionFixture.h"
#include "SettingsStore.h"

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

class AdminFixture : public SessionFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  Jet::Database& main() const;
  void exec(const QString& sql) const;
  QVariant value(const QString& sql) const;
  int count(const QString& sql) const { return value(sql).toInt(); }
  // The English text of a key, as a message box shows it.
  static QString text(const char* key);

  Desktop::MemorySettingsStore settings;
  std::unique_ptr<Desktop::ScopedSettings> settingsScope;
};
