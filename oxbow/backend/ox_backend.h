// Installs this platform's implementations of the drawing layer's abstract classes.
#pragma once

namespace oxbow {

// Makes the platform's image filter and canvas the active ones. Call once at start-up, before any
// bitmap loads or saves a picture.
void InstallBackend();

}  // namespace oxbow
