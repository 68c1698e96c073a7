#pragma once
// The contract of the window names that stay text (the menu table, the jump kinds,
// the calls by name): each names a registered window that has the member called,
// with that many arguments, or a window on the list of windows not built yet.
#include <QString>
#include <QStringList>
#include <vector>

struct NamedCall {
  QString where;   // where the name stands: "menu mnuNew_5", "jump 1,4", "kontaktform.cpp"
  QString form;    // the window's name
  QString member;  // the member called; "" when the window is only opened
  int args = 0;    // the member's number of arguments; -1: a member of the record-form protocol
};

// One line for each call that breaks the contract: a window that is neither
// registered nor on the list, one that is registered but still on the list, one
// that does not load, one without the member (a slot or invokable method with that
// many parameters, or a record-form member it offers). Loads the windows whose
// members it checks; they stay loaded.
QStringList CheckNamedCalls(const std::vector<NamedCall>& calls, const QStringList& notBuiltYet);
