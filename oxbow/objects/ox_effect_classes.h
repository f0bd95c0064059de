// Start-up of the effects unit: registers the effect classes for streaming and the "Effects"
// category for designers. Idempotent.
#pragma once

namespace oxbow {

void InitializeEffects();

}  // namespace oxbow
