#pragma once
// Handing a user's records over before the user is deactivated: a modal dialog
// asks for one taking-over user for each kind of record, then every column that
// names the old user as responsible is rewritten to the chosen users, all in one
// transaction. The user administration calls MoveUser and deactivates the user
// only when it gives True.
#include <QDialog>
#include <QString>
#include <array>
#include <functional>

class QLabel;
class QPushButton;
class nvtUserCombo;

namespace UserHandOver {

// The kinds of records, in the order of the dialog's choices.
enum Kind : int {
  Customers = 0,
  ContactPersons,
  Projects,
  Offers,
  OpenActivities,
  Cases,
  Campaigns,
  SalespersonLinks,
  KindCount
};

// The taking-over user of each kind.
using Takers = std::array<int, KindCount>;

// Rewrites the old user's records to the takers in one transaction: customers,
// contact persons (the salesperson number and name from database version 5.7,
// before that the name alone), projects, offers (creator and follower), activities
// not done, cases (creator and responsible), campaigns and campaign elements and,
// when salesperson links are on, the links. progress gets each step's text before
// the step runs. True when every statement ran; on any failure the error is
// reported, nothing is changed and the result is False.
bool Run(int oldUser, const Takers& takers, bool linksOn, const std::function<void(const QString&)>& progress = {});

}  // namespace UserHandOver

class FlytUser : public QDialog {
  Q_OBJECT
 public:
  // Asks for the takers of the user's records and hands them over. True only when
  // the hand-over ran to its end; False when the user is not found, the dialog is
  // cancelled or a step failed.
  static bool MoveUser(int user);

  explicit FlytUser(int user, QWidget* parent = nullptr);
  ~FlytUser() override;

  // dcbUser(0) .. dcbUser(7).
  nvtUserCombo* User(int index) const;
  QLabel* Progress() const { return progress_; }
  bool Result() const { return result_; }

  void OkClick();
  void CancelClick();

 private:
  void clearChoices();

  int user_ = 0;
  bool linksOn_ = false;
  bool result_ = false;
  std::array<nvtUserCombo*, UserHandOver::KindCount> users_{};
  std::array<QLabel*, UserHandOver::KindCount> labels_{};
  QLabel* heading_ = nullptr;
  QLabel* progress_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};
