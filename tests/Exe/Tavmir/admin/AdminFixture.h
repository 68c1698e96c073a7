#pragma once
// The program's fixture with the administration windows registered, the
// data-bound controls served, the language texts open in English and the
// settings in memory; rows are put into the main database with plain SQL.
#include "WindowFixture.h"

#include <QVariant>
#include <QWidget>
#include <memory>

namespace Jet {
class Database;
}

class AdminFixture : public WindowFixture {
 protected:
  void registerWindows() override;

  Jet::Database& main() const { return database(); }
  // The English text of a key, as a message box shows it.
  static QString text(const char* key);
};
