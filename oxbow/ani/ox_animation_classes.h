// Start-up of the animation unit: registers the animation classes for streaming and the
// "Animations" category for designers, and lets ToxObject::AnimateFloat run float animations.
// Idempotent.
#pragma once

namespace oxbow {

void InitializeAnimations();

}  // namespace oxbow
