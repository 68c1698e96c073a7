#pragma once
// List window 2: the number-and-text code lists 1 to 5 (offer status groups,
// project status codes, jobs, case types, zip codes). Its caption follows the
// current row; after a save or a delete the list is read again on the same row.
#include "SimpleListWindow.h"
#include "SystemDataLists.h"

class frmSimpleList2 : public SimpleListWindow {
  Q_OBJECT
 public:
  explicit frmSimpleList2(QWidget* parent = nullptr);

  Q_INVOKABLE void DisplayTavmir3List(int n);

 protected:
  int inUseCount(bool forChange) override;
  const char* deleteKey() const override { return list() ? list()->inUseDeleteKey : nullptr; }
  const char* changeKey() const override { return list() ? list()->inUseChangeKey : nullptr; }
  QString check(QLineEdit*& focus) override;
  void afterChange() override {}
  void reload() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const SystemDataLists::List2* list() const { return SystemDataLists::Window2List(list_); }
  void reset();
  bool numberIsText() const;
};
