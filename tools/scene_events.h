// What oxview adds to a scene it shows: named objects accept drops (so their drag effects can be
// tried), and a trace of the input every named object receives.
#pragma once

#include <cstdio>

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

// Every named visual object under Root (Root included) accepts files dragged over it.
void AcceptDropsOnNamedObjects(ToxVisualObject& root);

// Every named visual object under Root (Root included) writes one line per mouse, click, key
// and drop event it receives to Out, flushed at once: "enter Button1", "click Button1",
// "drop Area 2 /tmp/a.png". Replaces the handlers those events had.
void TraceNamedObjects(ToxVisualObject& root, std::FILE* out);

}  // namespace oxbow
