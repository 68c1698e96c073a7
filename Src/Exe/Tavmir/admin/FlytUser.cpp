/*
 * Hands one user's records over to other users: the FlytUser dialog collects one taker per Kind,
 * OkClick checks the choices, and UserHandOver::Run turns each kind into UPDATE statements and
 * runs them in one transaction. MoveUser is the entry point: it looks up the user's name, runs the
 * dialog modally and returns result_, which only a finished OkClick sets. kChoices must follow
 * Kind's order, because dialog row i fills takers[i]. Each kSteps entry names its own kind, so its
 * order only sets the running order.
 */
#include "FlytUser.h"

#include "Changes.h"
#include "DatabaseContext.h"
#include "DialogService.h"
#include "JetDatabase.h"
#include "JetTransaction.h"
#include "NvtCombos.h"
#include "NvtLib.h"
#include "modCommonTypes.h"
#include "modConfig.h"
#include "modDBUtil.h"
#include "modFormUtil.h"
#include "modStdUser.h"
#include "modTavmirLog.h"
#include "modTranslateUtil.h"
#include "modUtil.h"
#include "modVersionCheck.h"

#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace UserHandOver {

namespace {

// One hand-over step: the progress text shown before it runs and the kind whose statements it
// runs.
struct Step {
  const char* key;          // the progress text's key
  const char* defaultText;  // its text when the key is missing
  Kind kind;
};

// The order in which Run hands the kinds over and reports progress. Reordering needs no change to
// the takers, since each entry carries its kind.
constexpr Step kSteps[] = {
    {"Text.324", "Handing over customers ...", Customers},
    {"Text.325", "Handing over contact persons ...", ContactPersons},
    {"Text.326", "Handing over projects ...", Projects},
    {"Text.328", "Handing over offers ...", Offers},
    {"Text.329", "Handing over activities not done ...", OpenActivities},
    {"Text.327", "Handing over cases ...", Cases},
    {"MoveUser.Campaigns", "Campaigns", Campaigns},
    {"Caption.userlinks", "User links", SalespersonLinks},
};

// The SQL literal of a user number, as modDBUtil::SqlValue renders it.
QString number(int n) { return modDBUtil::SqlValue(Vb::Variant(n)); }

// The statements of one kind; the old user's and the taker's numbers are whole numbers.
QStringList statements(Kind kind, int oldUser, int taker, bool byNumber) {
  const QString o = number(oldUser);
  const QString n = number(taker);
  // Builds one column's rewrite, and only rows that name the old user change. For example,
  // set("projekter", "projekt_bruger") with taker 12 and old user 7 gives UPDATE projekter SET
  // projekt_bruger = 12 WHERE projekt_bruger = 7, if SqlValue renders the numbers as plain digits.
  auto set = [&](const char* table, const char* column) {
    return QStringLiteral("UPDATE %1 SET %2 = %3 WHERE %2 = %4")
        .arg(QString::fromUtf8(table), QString::fromUtf8(column), n, o);
  };
  switch (kind) {
    case Customers:
      return {set("kunder", "firma_peger_til_sælger")};
    case ContactPersons: {
      // The taker's name is needed in both branches, since the name column is written either way.
      const QString newName = modDBUtil::SqlValue(Vb::Variant(modStdUser::UserNameOfNumber(taker)));
      if (byNumber)
        // The name column follows the number, so that both name the same salesperson.
        return {QStringLiteral("UPDATE kontakt SET kontakt_peger_til_sælger = %1, kontakt_sælger = %2 "
                               "WHERE kontakt_peger_til_sælger = %3")
                    .arg(n, newName, o)};
      // Without byNumber the match is on the name. Every contact whose kontakt_sælger equals the
      // old user's name gets the taker's name, and the number column is left alone.
      const QString oldName = modDBUtil::SqlValue(Vb::Variant(modStdUser::UserNameOfNumber(oldUser)));
      return {QStringLiteral("UPDATE kontakt SET kontakt_sælger = %1 WHERE kontakt_sælger = %2").arg(newName, oldName)};
    }
    case Projects:
      return {set("projekter", "projekt_bruger")};
    case Offers:
      // Creator and follower are rewritten separately, so an offer where the old user is only the
      // follower still moves.
      return {set("tilbud", "t_oprettet_af"), set("tilbud", "t_følges_op_af")};
    case OpenActivities:
      // Only tasks not yet done move; done tasks keep the old user.
      return {
          QStringLiteral("UPDATE tasks SET task_bruger = %1 WHERE task_udført = false AND task_bruger = %2").arg(n, o)};
    case Cases:
      return {set("sagskartotek", "medopret"), set("sagskartotek", "medansvar")};
    case Campaigns:
      // The campaign step rewrites both the leader in Camps and the employee in CampElms.
      return {set("Camps", "Leader"), set("CampElms", "Employee")};
    case SalespersonLinks:
      return {set("KundeLink", "Saelger"), set("Kontaktlink", "Saelger")};
    // KindCount is not a record kind; it, like any value not listed, yields no statements.
    case KindCount:
      break;
  }
  return {};
}

}  // namespace

bool Run(int oldUser, const Takers& takers, bool linksOn, const std::function<void(const QString&)>& progress) {
  const QString where = QStringLiteral("FlytUser");
  NvtLib::WorkScope work(QStringLiteral("MoveUser"));
  try {
    // A zero old user returns False before any database work.
    if (oldUser == 0) return false;
    // Every taker is checked before the transaction opens, so one bad taker means no statement
    // runs. The links' taker is skipped, and may be 0, when links are off.
    for (const Step& step : kSteps) {
      if (step.kind == SalespersonLinks && !linksOn) continue;
      const int taker = takers[static_cast<size_t>(step.kind)];
      // Nothing is handed to nobody, nor back to the user who leaves.
      if (taker == 0 || taker == oldUser) return false;
    }
    // Chosen once for the whole run; it selects which contact-person statement statements builds.
    const bool byNumber = modVersionCheck::DbVersionAtLeast(5, 7);
    const std::shared_ptr<Jet::Database> db = DatabaseContext::instance().Database();
    if (!db) return false;
    // Every statement below runs inside this transaction, and Run returns True only after Commit
    // returns.
    Jet::Transaction transaction(*db);
    for (const Step& step : kSteps) {
      if (step.kind == SalespersonLinks && !linksOn) continue;
      // The text comes from the step's key, with its default text when the key is missing. It is
      // sent before the step's statements so the dialog shows what is running.
      if (progress)
        progress(modTranslateUtil::GetText(QString::fromLatin1(step.key), QString::fromUtf8(step.defaultText)));
      for (const QString& sql : statements(step.kind, oldUser, takers[static_cast<size_t>(step.kind)], byNumber))
        db->Execute(sql);
    }
    // The user's customers, contact persons, projects, offers, open activities, cases and campaigns.
    using Changes::Record;
    for (Record kind : {Record::Customer, Record::Contact, Record::Project, Record::Offer, Record::Activity,
                        Record::Case, Record::Campaign, Record::Element})
      Changes::Announce(kind);
    transaction.Commit();
    return true;
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(where, e);
    return false;
  }
}

}  // namespace UserHandOver

namespace {

struct Choice {
  const char* label;       // the label's caption before translation
  const char* key;         // its key
  const char* missingKey;  // the message when no user is chosen ("" for none)
};

// dcbUser(0) .. dcbUser(7), with their labels.
constexpr Choice kChoices[] = {
    {"Kunder:", "MoveUser.Customers", "Text.318"},
    {"Kontaktpersoner:", "MoveUser.ContactPersons", "Text.319"},
    {"Projekter:", "MoveUser.Projects", "Text.320"},
    {"Tilbud:", "MoveUser.Offer", "Text.322"},
    {"Ikke udførte aktiviteter:", "MoveUser.TasksNotCompleted", "Text.323"},
    {"Sager:", "MoveUser.TimeReg", "Text.321"},
    {"Kampagner:", "MoveUser.Campaigns", ""},
    {"Sælgerlinks", "Caption.userlinks", ""},
};

QPushButton* makeButton(QWidget* parent, const char* name, const char* text, const char* tag) {
  auto* b = new QPushButton(QString::fromUtf8(text), parent);
  b->setObjectName(QString::fromUtf8(name));
  b->setProperty("Tag", QString::fromUtf8(tag));
  return b;
}

}  // namespace

bool FlytUser::MoveUser(int user) {
  // The user's name; a user that cannot be read counts as not found.
  QString name;
  try {
    const auto db = DatabaseContext::instance().Database();
    // User 0 is never queried, so it always ends as not found.
    if (db && user != 0) {
      const auto t = db->Select(QStringLiteral("SELECT User_Navn FROM [User] WHERE (user_nummer = %1)")
                                    .arg(modDBUtil::SqlValue(Vb::Variant(user))));
      // Only the first column of the first row is read; a missing row or a blank name leaves name
      // empty.
      if (!t.rows.empty() && !t.rows.front().empty()) name = t.rows.front().front().toString().trimmed();
    }
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("FlytUser"), e);
  }
  // A query that threw is logged above and then also reported as not found.
  if (name.isEmpty()) {
    Desktop::Dialogs().messageBox(QStringLiteral("User not found"), QString());
    return false;
  }
  FlytUser dlg(user, modFormUtil::GetMDIForm());
  // The name is appended after construction, so it follows the title as TranslateForm left it.
  dlg.setWindowTitle(dlg.windowTitle() + QStringLiteral(" - ") + name);
  dlg.exec();
  // result_ stays False unless OkClick finished a hand-over, so closing the dialog any other way
  // gives False.
  return dlg.Result();
}

FlytUser::FlytUser(int user, QWidget* parent) : QDialog(parent), user_(user) {
  NvtLib::WorkScope work(QStringLiteral("Load FlytUser"));
  setObjectName(QStringLiteral("FlytUser"));
  setModal(true);
  setWindowTitle(QStringLiteral("Inaktivering af bruger"));
  setProperty("Tag", QStringLiteral("MoveUser.Caption"));
  auto* layout = new QVBoxLayout(this);
  heading_ = new QLabel(QStringLiteral("Vælg brugere nedenfor som skal overtage :"), this);
  heading_->setObjectName(QStringLiteral("Label1"));
  heading_->setProperty("Tag", QStringLiteral("MoveUser.SelectUsers"));
  layout->addWidget(heading_);
  auto* grid = new QGridLayout;
  // The takers: active users other than the one who leaves (the number is a whole number).
  const QString columns = QStringLiteral(
      "SELECT User_Nummer AS ValueField, User_Navn AS DisplayField, User_ID AS DisplayField2 FROM [user] ");
  // Active means User_brugere is false or NULL. The leaving user is left out, so he cannot be
  // offered as his own taker.
  const QString others = QStringLiteral("User_Nummer <> %1 AND (User_brugere = false OR User_brugere IS NULL)")
                             .arg(modDBUtil::SqlValue(Vb::Variant(user)));
  // One label and one combo per Kind in grid row i. labels_ and users_ share that index, which
  // OkClick and the links row rely on.
  for (int i = 0; i < UserHandOver::KindCount; ++i) {
    const Choice& c = kChoices[i];
    auto* label = new QLabel(QString::fromUtf8(c.label), this);
    label->setObjectName(QStringLiteral("lblUser_%1").arg(i));
    label->setProperty("Tag", QString::fromLatin1(c.key));
    auto* combo = new nvtUserCombo(this);
    combo->setObjectName(QStringLiteral("dcbUser_%1").arg(i));
    combo->setProperty("Index", i);
    combo->setListsql(columns + QStringLiteral("WHERE ") + others + QStringLiteral(" ORDER BY User_Navn"));
    // The search SQL keeps the same user filter; prm stays in the text as it stands.
    combo->setSearchsql(columns + QStringLiteral("WHERE (User_ID LIKE prm OR User_Navn LIKE prm) AND ") + others +
                        QStringLiteral(" ORDER BY User_Navn"));
    grid->addWidget(label, i, 0);
    grid->addWidget(combo, i, 1);
    labels_[static_cast<size_t>(i)] = label;
    users_[static_cast<size_t>(i)] = combo;
  }
  layout->addLayout(grid);
  progress_ = new QLabel(this);
  progress_->setObjectName(QStringLiteral("Label18"));
  QFont bold = progress_->font();
  bold.setBold(true);
  progress_->setFont(bold);
  progress_->setStyleSheet(QStringLiteral("color: blue"));
  layout->addWidget(progress_);
  auto* buttons = new QHBoxLayout;
  ok_ = makeButton(this, "SSCommand2", "&OK", "Button.OK");
  cancel_ = makeButton(this, "SSCommand1", "&Annuller", "Button.Cancel");
  ok_->setDefault(true);
  // OK is the default button and Cancel carries the "Cancel" property.
  cancel_->setProperty("Cancel", true);
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, [this] { OkClick(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { CancelClick(); });

  // When the switch is off the links row is hidden, and OkClick and Run then skip that kind.
  linksOn_ = modConfig::GetConfigSwitch(tcfgLinksOn);
  labels_[UserHandOver::SalespersonLinks]->setVisible(linksOn_);
  users_[UserHandOver::SalespersonLinks]->setVisible(linksOn_);
  // A failure while centring or translating is logged and does not stop the dialog from being
  // built.
  try {
    modFormUtil::CenterForm(this);
    modTranslateUtil::TranslateForm(this);
  } catch (const std::exception& e) {
    modTavmirLog::ReportError(QStringLiteral("FlytUser.Load"), e);
  }
}

FlytUser::~FlytUser() = default;

nvtUserCombo* FlytUser::User(int index) const {
  // An index outside 0 to KindCount-1 gives nullptr instead of reading past users_.
  return index >= 0 && index < UserHandOver::KindCount ? users_[static_cast<size_t>(index)] : nullptr;
}

void FlytUser::OkClick() {
  // When HandleEnterKey reports that it dealt with the key, the click does nothing more.
  if (modCommonTypes::HandleEnterKey(focusWidget())) return;
  // takers starts all zero, so the skipped links entry stays 0.
  UserHandOver::Takers takers{};
  for (int i = 0; i < UserHandOver::KindCount; ++i) {
    if (i == UserHandOver::SalespersonLinks && !linksOn_) continue;
    nvtUserCombo* combo = users_[static_cast<size_t>(i)];
    const QVariant v = combo->Value();
    // A choice is refused when it is blank, 0 or the leaving user. The first refused row in dialog
    // order gets the focus and nothing runs. Campaigns and links have no message key, so they only
    // get the focus.
    if (modUtil::IsBlank(Vb::Variant(v)) || v.toInt() == 0 || v.toInt() == user_) {
      if (*kChoices[i].missingKey) modTranslateUtil::ShowTextMessage(QString::fromLatin1(kChoices[i].missingKey));
      combo->setFocus();
      return;
    }
    takers[static_cast<size_t>(i)] = v.toInt();
  }
  // The callback sets the label and processes events, so the text is painted while the statements
  // run.
  const bool done = UserHandOver::Run(user_, takers, linksOn_, [this](const QString& text) {
    progress_->setText(text);
    QApplication::processEvents();
  });
  // The progress text is cleared whatever the outcome.
  progress_->clear();
  if (!done) {
    // Nothing was changed; the user may choose again or cancel.
    Desktop::Dialogs().messageBox(
        modTranslateUtil::GetText(QStringLiteral("MoveUser.Failed"),
                                  QStringLiteral("The records could not be handed over. Nothing was changed.")),
        QString(), Desktop::MsgButtons::Ok, Desktop::MsgIcon::Critical);
    return;
  }
  modTranslateUtil::ShowTextMessage(QStringLiteral("Text.330"));
  // Choices are cleared only on success; after a failure they stay for another try.
  clearChoices();
  result_ = true;
  accept();
}

void FlytUser::CancelClick() {
  clearChoices();
  result_ = false;
  reject();
}

void FlytUser::clearChoices() {
  // Every combo is cleared, the hidden links combo included.
  for (nvtUserCombo* combo : users_) combo->SetValue(QVariant());
}
