#pragma once
// The program's fixture with the grids' services: the data-bound controls served,
// the settings in memory, the language texts open in English, the core's windows
// registered, and a record window that stands for the customer card and for the
// active child of a main window.
#include "FormRegistry.h"
#include "RecordForm.h"
#include "WindowFixture.h"

#include <QStringList>
#include <QWidget>
#include <memory>

namespace Jet {
class Database;
}

class FakeRecordWindow : public QWidget, public RecordForm {
 public:
  unsigned Members() const override { return mDisplay | mRecordID; }
  void Display(const Vb::Variant& key, const QString& = {}, const QString& = {}) override { shown << key.toString(); }
  Vb::Variant RecordID() const override { return id; }

  Vb::Variant id = Vb::Variant::null();
  QStringList shown;
};

class ListFixture : public WindowFixture {
 protected:
  void registerWindows() override;

  Jet::Database& main() const;
  Jet::Database& merge() const;
};
