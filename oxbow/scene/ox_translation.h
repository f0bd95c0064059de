// The process-wide translation: the table of the current language, through which text controls
// pass their texts when their looks are applied, and the collecting of texts for a translation
// editor. User-interface thread only.
#pragma once

#include <optional>
#include <string>

#include "oxbow/classes/ox_unicode.h"
#include "oxbow/classes/ox_wide_string_list.h"

namespace oxbow {

// A new translation table: sorted, case-sensitive, duplicates ignored; lines "source=translation".
ToxWideStringList* NewTranslationTable();

// Text's translation under the active table; while a translation is undone, the source text of
// a translation. Text itself when there is no table, no line or an empty part.
WideString Translate(const WideString& text);
// Makes a copy of Table the active translation (after undoing the previous one) and re-applies
// every look. Nothing for a null table.
void ApplyLanguage(const ToxWideStrings* table);
// Undoes the active translation, if any, and removes it.
void ResetLanguage();
// Every live scene re-applies its looks.
void RestyleAllScenes();
// The active table; null while texts are untranslated.
const ToxWideStringList* ActiveTranslation();
bool Untranslating();

// Every text passed to Translate is collected from now on (after undoing any translation).
void BeginCollectTexts();
void EndCollectTexts();
// Null when not collecting.
const ToxWideStringList* CollectedTexts();

// The language of the environment: the first non-empty of LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG, cut to its first two characters; nothing when all are empty or unset, or when that
// one is the C or POSIX locale, which names no language.
std::optional<std::string> SystemLanguage();

}  // namespace oxbow
