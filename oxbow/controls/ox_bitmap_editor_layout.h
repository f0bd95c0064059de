// The bitmap editor's stored layout: the binary stream made at build time from
// resources/forms/bitmap_editor.txt.
#pragma once

#include <cstdint>
#include <span>

namespace oxbow {

std::span<const uint8_t> BitmapEditorLayout();

}  // namespace oxbow
