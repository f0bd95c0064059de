// Start-up of the shapes unit: registers the shape classes for streaming and the "Shapes"
// category for designers. Idempotent.
#pragma once

namespace oxbow {

void InitializeShapes();

}  // namespace oxbow
