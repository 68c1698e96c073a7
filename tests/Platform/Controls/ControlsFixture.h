#pragma once
// A copy of the empty main database with a few code rows, customers,
// contacts and users, a table "Items" with a column of every kind the
// controls bind to, and the controls' database set to it. A test binds
// controls to "SELECT * FROM Items" through a data control.
#include "ControlServices.h"
#include "DataControl.h"
#include "JetDatabase.h"
#include "JetRecordset.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <memory>

class ControlsFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Adds an Items row with one column set; gives its Id.
  long long addItem(const QString& column, const QVariant& value);
  // One column of an Items row, read back from the file.
  QVariant stored(long long id, const QString& column);
  // A dynaset on Items (all rows, by Id) and a data control bound to it, on the row of the id.
  void bindItems(long long id = 0);

  std::unique_ptr<QTemporaryDir> dir;
  std::shared_ptr<Jet::Database> db;
  std::unique_ptr<Controls::DataControl> data;
  std::shared_ptr<Jet::Recordset> rs;
  long long customerHansen = 0, customerNielsen = 0;
  long long contactAnna = 0, contactBo = 0, contactCarl = 0;
  long long userKq = 0, userLis = 0;
};
