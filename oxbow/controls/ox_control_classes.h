// Makes the control base classes and layouts known to streams. Safe to call more than once.
#pragma once

namespace oxbow {

void InitializeControls();

}  // namespace oxbow
