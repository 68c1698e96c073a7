#pragma once
// The fourteen program buttons of the customer card: their definitions in
// table ProgButtons, and what pressing one does. A button starts a program
// (an argument list, never a shell), runs the database application's service,
// or says that its kind is not available on this system.
#include "Variant.h"

#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace modProgButtons {

constexpr int ButtonCount = 14;

struct ButtonFace {
  QString caption;
  bool visible = false;
};

// Caption and visibility of each button, read from "SELECT * FROM ProgButtons
// ORDER BY ButtonNumber". A button with a caption and no "visible" tick shows
// only when `userHasRights`.
std::array<ButtonFace, ButtonCount> LoadButtonFaces(bool userHasRights);

// What the card hands to a button when it is pressed.
struct CardContext {
  Vb::Variant recordId;        // the shown customer's key (Firma_Nummer), Null for none
  Vb::Variant customerNumber;  // the shown customer's number (Firma_Kundenummer), may be Null
  QString formName;            // the card's form name, passed to services
  QWidget* window = nullptr;   // owner of messages and started programs
};

// The state one card keeps for its buttons: the programs it started.
class ButtonRunner {
 public:
  // Runs button `index` (0 .. ButtonCount-1) as its definition says. Errors are
  // reported, never thrown; a button without a definition does nothing.
  void Press(int index, const CardContext& card);
  // Hands the shown customer's key to whatever a button keeps bound to the card.
  void ShowRecord(const Vb::Variant& recordId);
  // Lets go of everything bound to the card (its cancel button).
  void Release();

 private:
  // What the launcher gave each button's last started program (0: none), so that a
  // second press does not start another copy while the first still runs.
  std::array<qint64, ButtonCount> taskIds_{};
};

// The arguments of a command line as a user reads it: blanks separate them, double
// quotes group (the quotes themselves are dropped; "" is an empty argument).
QStringList SplitCommandLine(const QString& commandLine);
// The command line with "=" and the record id put right after the first "/autonumber";
// unchanged when it holds none.
QString InsertAutonumber(const QString& commandLine, const Vb::Variant& recordId);

}  // namespace modProgButtons
