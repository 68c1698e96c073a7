#pragma once
// A scratch folder with copies of the built language database (with the
// program's texts) and main database, a translator of our own on the language
// database, a work-status stack, a global context and a database context of
// our own installed as the process's objects, and a scripted dialog service
// that fails the test on any question it was not told to expect.
#include "DialogService.h"
#include "NvtLib.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

namespace Jet {
class Database;
}

class NvtLibFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds (or replaces) a text of the language database.
  void putText(const QString& key, int language, const QString& text);
  // The open main database (a copy of the template, user KQ has number kqNo).
  std::shared_ptr<Jet::Database> mainDb;
  int kqNo = 0;

  std::unique_ptr<QTemporaryDir> dir;
  QString folder;  // ends with "/"
  Translator translator;
  WorkStatus workStatus;
  GlobalContext globalContext;
  DatabaseContext databaseContext;
  Desktop::ScriptedDialogService dialogs;
  Desktop::MemorySettingsStore settings;

 private:
  std::unique_ptr<NvtLib::ScopedTranslator> translatorScope_;
  std::unique_ptr<NvtLib::ScopedWorkStatus> workScope_;
  std::unique_ptr<NvtLib::ScopedGlobalContext> globalScope_;
  std::unique_ptr<NvtLib::ScopedDatabaseContext> databaseScope_;
  std::unique_ptr<Desktop::ScopedDialogs> dialogScope_;
  std::unique_ptr<Desktop::ScopedSettings> settingsScope_;
};
