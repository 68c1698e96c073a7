#pragma once
// Qt's own texts (the standard buttons of message boxes and button boxes, the
// context menu of edit boxes ...) in the program's language.
//
// Danish, Swedish and German take Qt's translation file qt_<da|sv|de>.qm from
// Qt's translations folder (Debian: package qt6-translations-l10n). Where that
// file has no text for a standard button (Qt ships none in Swedish) or is
// missing, the button takes the text of the key "StandardButton.<Qt's English
// text without &>" from the language database; anything else stays English.
// English, the developer mode (-1) and any other id show Qt's English.
//
// The numbers the program shows and reads take the language's form with it
// (Desktop::numberLocale): a decimal comma in Danish, Swedish and German.
class Translator;

namespace QtTranslations {

// Puts the translation (and the number form) for the language in place of the one before. Gives whether
// Qt's translation file for it was loaded.
bool Use(int languageId);
// Uses the translator's language now and again after every change of it; a later
// call follows its translator instead.
void Follow(Translator& translator);

}  // namespace QtTranslations
