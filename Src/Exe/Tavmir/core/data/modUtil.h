#pragma once
// Small shared helpers on loosely typed values, texts and names.
#include "Variant.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <optional>

class QComboBox;
class QListWidget;
class QObject;

namespace modUtil {

// Empty, Null, "" and texts of blanks only.
bool IsBlank(const Vb::Variant& value);
// IsBlank, or the value as text is exactly "0".
bool IsBlankOrZero(const Vb::Variant& value);
// Both Null: True; one Null: False; otherwise the loose comparison.
bool VarEqual(const Vb::Variant& a, const Vb::Variant& b);
// The smaller (larger) of the two; a blank one is ignored.
Vb::Variant VarMin(const Vb::Variant& a, const Vb::Variant& b);
Vb::Variant VarMax(const Vb::Variant& a, const Vb::Variant& b);
// " AND " when the statement holds the word "WHERE" (upper case) outside its
// quoted texts ('..', "..") and [names], else " WHERE ".
QString SqlWhereOrAnd(const QString& sql);

// True when reading the item throws nothing: ItemExists([&] { rs.Fields("x"); }).
template <class ReadItem>
bool ItemExists(ReadItem&& readItem) noexcept {
  try {
    readItem();
    return true;
  } catch (...) {
    return false;
  }
}
// True when the control has a readable "DataField" property.
bool HasDataField(const QObject* control);
// True when the pointer holds an object.
template <class Pointer>
bool IsObjectSet(const Pointer& object) {
  return static_cast<bool>(object);
}

// The text that ends at the start-th character from the right (1 = the last) and
// runs length characters to the left (without a length: to the beginning).
QString RightMid(const QString& text, int start, std::optional<int> length = std::nullopt);
// "First Last", "Last, First", "First van der Last" into first and last name.
void SplitName(const QString& fullName, QString& firstName, QString& lastName);
// "Street 12B" and "12 Street" into street and number.
void SplitStreetAndNumber(const QString& address, QString& street, QString& number);

void FillCombo(QComboBox* combo, const QStringList& items);
void FillCombo(QListWidget* list, const QStringList& items);
QFont CloneFont(const QFont& font);
float ScreenTwipsPerPixelX();
float ScreenTwipsPerPixelY();
// A message box titled "About <module>" with the program's facts.
void ShowAboutBox(const QString& module, const QString& notes);

}  // namespace modUtil
