#pragma once
// The standard meaning of Enter and Escape in record windows, the note stamp,
// and looking customer numbers up.
//
// Enter and Escape: a record window's default button is the push button that
// is its default (QPushButton::isDefault) and its cancel button the one whose
// property "Cancel" is True. A dialog presses them itself; a record window
// (an MDI child) gets the same through InstallDefaultButtons. The Click of
// the default button first asks HandleEnterKey, the Click of the cancel
// button HandleEscapeKey; when the active control used the key, the Click
// does nothing more:
//
//     void frm::cmdOK_clicked() { if (modCommonTypes::HandleEnterKey(focusWidget())) return; ... }
#include "Variant.h"

#include <QString>

class QWidget;

namespace modCommonTypes {

// True when the active control used the Enter key: a pick control's EnterPress;
// an open combo-box list (closed); a multi-line text box (a line break is put
// in at the caret). A single-line box or anything else: False.
bool HandleEnterKey(QWidget* activeControl);
// True when the active control used Escape: an open combo-box list (closed), a
// grid that was editing a cell (the edit is dropped). Anything else: False.
bool HandleEscapeKey(QWidget* activeControl);

// Enter and Escape that reach the form press its default and cancel buttons.
void InstallDefaultButtons(QWidget* form);

// "***** <user id> <date and time> *****".
QString NoteStamp();
// The stamp, an empty line and the old text; the caret on the empty line; the box focused.
void InsertNoteStamp(QWidget* notes);

// Firma_Kundenummer of the customer with that Firma_Nummer; Null when blank, missing or on error.
Vb::Variant CustomerNumberOfRecord(const Vb::Variant& key);
// Firma_Nummer of the first customer whose Firma_Kundenummer is LIKE the typed
// number (wildcards act as a pattern); Null when blank, missing or on error.
Vb::Variant RecordOfCustomerNumber(const QString& number);

}  // namespace modCommonTypes
