#pragma once
// List window 1: the one-text code lists 1 to 17 (DisplayTavmir3List) and, in
// list mode, the code list of a standard record kind (DisplayList), whose rows
// are not checked for use or duplicates. Every save and delete is announced
// to the data contexts of the window's kind (list mode).
#include "SimpleListWindow.h"
#include "SystemDataLists.h"

#include <memory>

namespace Jet {
class Recordset;
}

class frmSimpleList1 : public SimpleListWindow {
  Q_OBJECT
 public:
  explicit frmSimpleList1(QWidget* parent = nullptr);

  Q_INVOKABLE void DisplayTavmir3List(int n);
  Q_INVOKABLE void DisplayList(int SS, const QVariant& ownerId = {}, const QVariant& recordId = {});
  // Shows the given rows (ValueField, DisplayField) under the titles, as list mode
  // without a kind; the window is not shown.
  void DisplayRS(const std::shared_ptr<Jet::Recordset>& rs, const QString& listTitle, const QString& itemTitle);

  nvtDataContext* dct() const { return dct_; }

 protected:
  int inUseCount(bool forChange) override;
  const char* deleteKey() const override { return list() ? list()->inUseDeleteKey : nullptr; }
  const char* changeKey() const override { return list() ? list()->inUseChangeKey : nullptr; }
  QString check(QLineEdit*& focus) override;
  void afterChange() override;
  void reload() override;

 private:
  const SystemDataLists::List1* list() const { return SystemDataLists::Window1List(list_); }
  void open(const QString& sql);

  QString sql_;
  nvtDataContext* dct_ = nullptr;
};
