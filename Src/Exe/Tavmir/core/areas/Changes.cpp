#include "Changes.h"

#include "JetTransaction.h"
#include "modTavmirLog.h"

#include <QObject>
#include <QPointer>
#include <algorithm>
#include <memory>
#include <vector>

namespace Changes {

namespace {

struct Follower {
  QPointer<QObject> window;
  std::vector<Record> records;
  Handler handler;
};

// An announcement that waits for the outermost commit, with the depth of the
// nest it was made in (a savepoint that rolls back takes back what is deeper).
struct Waiting {
  Change change;
  int depth;
};

struct State {
  std::vector<std::shared_ptr<Follower>> followers;
  std::vector<Waiting> waiting;
};

State& state() {
  static State s;
  return s;
}

void deliver(const Change& change) {
  // A handler may open or close windows: the followers as they stand now are called.
  const auto followers = state().followers;
  for (const auto& f : followers) {
    if (!f->window || std::find(f->records.begin(), f->records.end(), change.record) == f->records.end()) continue;
    try {
      f->handler(change);
    } catch (const std::exception& e) {
      modTavmirLog::ReportError(QStringLiteral("Changes.Deliver"), e);
    }
  }
}

void ended(Jet::Transaction::End end, int stillOpen) {
  auto& waiting = state().waiting;
  if (end == Jet::Transaction::End::RolledBack) {
    std::erase_if(waiting, [&](const Waiting& w) { return w.depth > stillOpen; });
    return;
  }
  if (stillOpen > 0) {
    // A savepoint committed: what it announced now waits with the transaction around it.
    for (auto& w : waiting) w.depth = std::min(w.depth, stillOpen);
    return;
  }
  const auto due = std::exchange(waiting, {});
  for (const auto& w : due) deliver(w.change);
}

void listen() {
  thread_local bool listening = false;
  if (listening) return;
  Jet::Transaction::Listen(&ended);
  listening = true;
}

}  // namespace

void Announce(Record record, qint32 key, CustomerNo customer) {
  listen();
  if (record == Record::Customer && customer.IsNone()) customer = CustomerNo(key);
  const Change change{record, key, customer};
  const int open = Jet::Transaction::OpenOnThisThread();
  if (open == 0) {
    deliver(change);
    return;
  }
  auto& waiting = state().waiting;
  if (std::none_of(waiting.begin(), waiting.end(), [&](const Waiting& w) { return w.change == change; }))
    waiting.push_back({change, open});
}

void Follow(QObject* window, std::initializer_list<Record> records, Handler handler) {
  if (!window) return;
  listen();
  auto follower = std::make_shared<Follower>(Follower{window, records, std::move(handler)});
  state().followers.push_back(follower);
  QObject::connect(window, &QObject::destroyed, [raw = follower.get()] {
    std::erase_if(state().followers, [raw](const std::shared_ptr<Follower>& f) { return f.get() == raw; });
  });
}

}  // namespace Changes
