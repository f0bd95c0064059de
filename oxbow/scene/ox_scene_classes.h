// Start-up of the scene unit: registers its classes for streaming and connects the drawing
// layer's resource links to the style search. Idempotent.
#pragma once

namespace oxbow {

void InitializeScene();

}  // namespace oxbow
