#pragma once
// What the tests of the customers' windows share: a
// logged-on session with the main window in which the texts are open and the
// customers' windows registered (rows of customers and contact persons come from
// TestRows.h), and a stand-in for the campaign dialog and the report window.
#include "DialogService.h"
#include "MainWindowFixture.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <memory>
#include <vector>

namespace Jet {
class Database;
class Recordset;
}  // namespace Jet

class nvtBasicCombo;
// The texts a drop-down lists, in its order.
QStringList listedValues(nvtBasicCombo* combo);

class CustomersWindowFixture : public MainWindowFixture {
 protected:
  // The session with the texts in that language (1 English, 2 Danish) and the
  // customers' windows registered.
  void setUpCustomers(int language);
  static std::shared_ptr<Jet::Database> db();
};

// Notes whether the main database's file was free (no transaction open) when each question came.
class LockPeekingDialogs : public Desktop::ScriptedDialogService {
 public:
  using ScriptedDialogService::messageBox;
  Desktop::MsgResult messageBox(const Desktop::MessageBoxRequest& request) override;
  std::vector<bool> freeWhenAsked;
};

// Stands in for the campaign dialog and the report window: records the calls.
class FakeCampaignAndReports : public QWidget {
  Q_OBJECT
 public:
  explicit FakeCampaignAndReports(QStringList* calls) : calls_(calls) {}
  Q_INVOKABLE void DisplayFromSet(std::shared_ptr<Jet::Recordset> set, QList<QByteArray> rows, QString customerField,
                                  QString contactField, QString caption);
  Q_INVOKABLE void DisplayStandardReport(int no, const QString& formula);

 private:
  QStringList* calls_;
};
