/*
 * Holds the process-wide text translation. Translate looks a text up in the active name=value
 * table, or from value back to name while untranslating, and can record every text it is given.
 * ApplyLanguage and ResetLanguage switch tables and then restyle every live scene. ResetLanguage
 * restyles with the old table still active and the lookup reversed, then drops it.
 */
#include "oxbow/scene/ox_translation.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "oxbow/scene/ox_custom_scene.h"

namespace oxbow {
namespace {

// active is the table lookups use, and collected gathers the texts given to Translate;
// untranslating reverses the lookup direction.
struct TranslationState {
  std::unique_ptr<ToxWideStringList> active;
  std::unique_ptr<ToxWideStringList> collected;
  bool untranslating = false;
};

TranslationState& State() {
  static TranslationState state;
  return state;
}

// Clears the untranslating state and the table however restyling ends.
class UntranslatingScope {
 public:
  UntranslatingScope() { State().untranslating = true; }
  // Runs even if restyling throws, so reverse lookup cannot stay on, and ResetLanguage always ends
  // with no active table.
  ~UntranslatingScope() {
    State().untranslating = false;
    State().active.reset();
  }
  UntranslatingScope(const UntranslatingScope&) = delete;
  UntranslatingScope& operator=(const UntranslatingScope&) = delete;
};

constexpr char16_t kSeparator = u'=';

}  // namespace

// Sorted, case-sensitive, and a duplicate Add is ignored. The caller owns the list.
ToxWideStringList* NewTranslationTable() {
  auto* table = new ToxWideStringList;
  table->SetSorted(true);
  table->SetCaseSensitive(true);
  table->SetDuplicates(dupIgnore);
  return table;
}

WideString Translate(const WideString& text) {
  if (text.empty()) return text;
  TranslationState& state = State();
  if (state.collected) state.collected->Add(text);
  WideString result;
  if (state.active) {
    const ToxWideStringList& table = *state.active;
    // A linear scan, since a line matches by its part before or after the first '=', not as a
    // whole. With "Open=Öffnen", "Open" gives "Öffnen", and while untranslating "Öffnen" gives
    // "Open". For "a=b=c" the name is "a" and the value "b=c".
    for (int i = 0, n = table.Count(); i < n; ++i) {
      const WideString line = table.Get(i);
      const size_t eq = line.find(kSeparator);
      if (eq == WideString::npos) continue;
      const std::u16string_view name = std::u16string_view(line).substr(0, eq);
      const std::u16string_view value = std::u16string_view(line).substr(eq + 1);
      if (state.untranslating) {
        if (value == text) {
          result = name;
          break;
        }
      } else if (name == text) {
        result = value.substr(0, ToxWideStrings::kMaxValueLength);
        break;
      }
    }
  }
  // An empty match counts as none, so the line "Open=" leaves "Open" as it is.
  return result.empty() ? text : result;
}

void ApplyLanguage(const ToxWideStrings* table) {
  if (!table) return;
  // The old language is undone before the new table goes active, so a language already active
  // means two restyles.
  ResetLanguage();
  std::unique_ptr<ToxWideStringList> active(NewTranslationTable());
  active->AddStrings(*table);
  State().active = std::move(active);
  RestyleAllScenes();
}

void ResetLanguage() {
  if (!State().active) return;
  UntranslatingScope scope;
  RestyleAllScenes();
}

void RestyleAllScenes() {
  // A scene may die while another restyles (a handler closing a window): walk a copy and
  // skip the ones that left.
  const std::vector<ToxCustomScene*> scenes = ToxCustomScene::SceneList();
  for (ToxCustomScene* scene : scenes) {
    const auto& live = ToxCustomScene::SceneList();
    if (std::find(live.begin(), live.end(), scene) != live.end()) scene->UpdateStyle();
  }
}

const ToxWideStringList* ActiveTranslation() {
  return State().active.get();
}

bool Untranslating() {
  return State().untranslating;
}

void BeginCollectTexts() {
  ResetLanguage();
  // An existing collection is kept and extended, not restarted.
  if (!State().collected) State().collected.reset(NewTranslationTable());
}

void EndCollectTexts() {
  State().collected.reset();
}

const ToxWideStringList* CollectedTexts() {
  return State().collected.get();
}

std::optional<std::string> SystemLanguage() {
  // LANGUAGE is the desktop's list of preferred languages ("de:en"); its first entry leads.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // Empty or ':'-led values fall through to the next variable. Otherwise the first two
    // characters decide: "de:en" gives "de", "C.UTF-8" and "POSIX" give none, and the search stops
    // there.
    if (!value || !*value || *value == ':') continue;
    const std::string code = std::string(value).substr(0, 2);
    // The C and POSIX locales name no language.
    if (code == "C" || code == "C." || code == "C_" || code == "PO") return std::nullopt;
    return code;
  }
  return std::nullopt;
}

}  // namespace oxbow
