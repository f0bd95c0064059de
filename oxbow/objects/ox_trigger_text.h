// Trigger texts ("IsFocused=true;IsMouseOver=false"): cutting them and property paths into
// tokens, and whether they hold for an object. Animations and effects both use them.
#pragma once

#include <string>
#include <string_view>

namespace oxbow {

// Removes the first token from Text and returns it. The walk ends at a separator, which is
// removed and not part of the token, or before a stop character, which stays in Text. Both
// the token and the rest of Text lose leading and trailing characters with codes up to 32.
std::string GetToken(std::string& text, std::string_view separators,
                     std::string_view stop_chars = {});

class ToxObject;

// True when TriggerName occurs in Trigger, ignoring case: the trigger reacts to that state.
bool TriggerMentions(const std::string& trigger, const std::string& trigger_name);
// True when TriggerName occurs in Trigger (ignoring case), at least one condition names a
// published Boolean property of Instance, and every such condition holds. The conditions are
// read up to the first empty one; names that are no Boolean property of Instance are skipped,
// and values other than "true" and "false" (any case) never hold.
bool TriggerHolds(const std::string& trigger, const ToxObject* instance,
                  const std::string& trigger_name);

}  // namespace oxbow
