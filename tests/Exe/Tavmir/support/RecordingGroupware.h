#pragma once
// A groupware for tests: it reaches the kind each user's record names, is always
// ready, and records every call; new appointments get the entry ids "E1", "E2", ….
// Installed for as long as it lives; the program's backend (none) comes back after.
#include "modGroupwareIntegration.h"

#include <QStringList>

class RecordingGroupware : public GroupwareBackend {
 public:
  struct Created {
    GroupwareAppointment appointment;
    QString entryIdIn;
    int userNo = 0;
    bool done = false;
  };
  struct Log {
    std::vector<Created> created;
    std::vector<std::pair<QString, int>> deleted;    // entry id, user
    std::vector<GroupwareAppointment> appointments;  // what Appointments answers
    int nextId = 1;
    bool refuse = false;  // every create and delete fails
  };

  // Installs a backend that writes into `log`, which must outlive the installation.
  static void Install(Log& log) { modGroupwareIntegration::InstallBackend(std::make_unique<RecordingGroupware>(log)); }
  static void Uninstall() { modGroupwareIntegration::InstallBackend(nullptr); }

  explicit RecordingGroupware(Log& log) : log_(log) {}
  int KindInUse(int stored, int) override { return stored; }
  bool Ready(int) override { return true; }
  bool CreateAppointment(const GroupwareAppointment& appointment, QString& entryId, int userNo, bool done) override {
    log_.created.push_back({appointment, entryId, userNo, done});
    if (log_.refuse) return false;
    if (entryId.isEmpty()) entryId = QStringLiteral("E%1").arg(log_.nextId++);
    return true;
  }
  bool DeleteAppointment(const QString& entryId, int userNo) override {
    log_.deleted.emplace_back(entryId, userNo);
    return !log_.refuse;
  }
  std::vector<GroupwareAppointment> Appointments(int, const QDate&, const QDate&) override { return log_.appointments; }

 private:
  Log& log_;
};
