#pragma once
// What the two document cards do alike with their controls: the template list of
// the document's kind, the contact's position, the question before a file is taken
// into a folder, and the windows told after a document was added.
#include "Variant.h"

#include <QString>
#include <QVariant>

class nvtBasicCombo;

namespace DocumentCardSupport {

// The short names of the letter templates (customer documents) or of the offer templates.
void SetTemplateList(nvtBasicCombo* combo, int kind);
// The contact's position ("" for none).
QString ContactPosition(const QVariant& contact);
// The question before an attached file is moved (move) or copied into the folder; True for OK.
bool ConfirmSync(bool move, bool common, const QString& folder);
// The open offer editor (an offer's document), the open case card (a case's document) and
// the customer card read their data again.
void UpdateDependantForms(const Vb::Variant& customer, const Vb::Variant& offerNo, const Vb::Variant& caseNo);

}  // namespace DocumentCardSupport
