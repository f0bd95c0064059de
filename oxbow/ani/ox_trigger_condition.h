// Whether a trigger text ("IsMouseOver=true;IsPressed=false") holds for an object whose state
// TriggerName just changed.
#pragma once

#include <string>

namespace oxbow {

class ToxObject;

// True when TriggerName occurs in Trigger (ignoring case), at least one condition names a
// published Boolean property of Instance, and every such condition holds. The conditions are
// read up to the first empty one; names that are no Boolean property of Instance are skipped,
// and values other than "true" and "false" (any case) never hold.
bool TriggerHolds(const std::string& trigger, const ToxObject* instance,
                  const std::string& trigger_name);

}  // namespace oxbow
