// Start-up of the design objects: registers the selection frame, the selection point and the
// design frame for streaming and the "Design" category for designers. Idempotent.
#pragma once

namespace oxbow {

void InitializeDesignObjects();

}  // namespace oxbow
