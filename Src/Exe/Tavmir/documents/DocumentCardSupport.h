#pragma once
// What the two document cards do alike with their controls: the first steps of
// loading, the title, the template list of the document's kind, the contact's
// position, the question before a file is taken into a folder, the message when a
// document could not be stored, and the windows told after a document was added.
#include "DocumentRecords.h"
#include "Variant.h"

#include <QString>
#include <QVariant>
#include <exception>
#include <functional>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QWidget;
class nvtBasicCombo;
class nvtContactCombo;
class nvtCustomerCombo;
class nvtUserCombo;

namespace DocumentCardSupport {

// The first steps of loading a card: on a database older than 6.4 headline and description
// hold 50 characters; the card is centred and translated; the browse button shows a folder;
// a headline typed while the description is blank becomes the description too.
void LoadCard(QWidget* card, QLineEdit* headline, QLineEdit* description, QAbstractButton* browse);
// The title label and OK translated after their tags were set; the caption is the title.
void ShowTitle(QWidget* card, QLabel* title, QWidget* ok);
// The document was not stored: logged under `where`, and said with the error's text.
void SaveFailed(const QString& where, const std::exception& e);
// The short names of the letter templates (customer documents) or of the offer templates.
void SetTemplateList(nvtBasicCombo* combo, int kind);
// The contact's position ("" for none).
QString ContactPosition(const QVariant& contact);
// The question before an attached file is moved (move) or copied into the folder; True for OK.
bool ConfirmSync(bool move, bool common, const QString& folder);

// The controls both cards have.
struct CardControls {
  nvtCustomerCombo* customer;
  nvtContactCombo* contact;
  nvtUserCombo* user;
  nvtBasicCombo* templateCombo;
  QLineEdit* fileName;
  QLineEdit* description;
};

// The card's rules before a document is stored; the first one broken says so (error icon), takes
// the focus to its control and gives False. chooseName: the card's own way to a file name when
// the name is blank in template mode (empty: a blank name is refused at once). A name without a
// dot gets the word processor's extension.
bool Validate(const CardControls& c, bool attach, const std::function<bool()>& chooseName);
// What the controls give the row: customer and contact with their names, user, description, today.
DocumentRecords::Row RowOf(const CardControls& c, const QVariant& caseNo, const QVariant& offerNo);

}  // namespace DocumentCardSupport
