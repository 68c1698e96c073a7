#pragma once
// What a window following the kinds of record would hear: the change notices
// delivered while this object lives, in order.
//
//   HeardChanges heard{Changes::Record::Activity};
//   press(editor, "OK");
//   EXPECT_EQ(heard.count(), 1);
#include "Changes.h"

#include <QObject>
#include <initializer_list>
#include <vector>

class HeardChanges {
 public:
  HeardChanges(std::initializer_list<Changes::Record> records) {
    Changes::Follow(&owner_, records, [this](const Changes::Change& c) { changes.push_back(c); });
  }
  int count() const { return static_cast<int>(changes.size()); }

  std::vector<Changes::Change> changes;

 private:
  QObject owner_;
};
