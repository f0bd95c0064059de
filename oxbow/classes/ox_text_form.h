// Conversion between the binary component stream and its text form.
#pragma once

#include "oxbow/classes/ox_stream.h"

namespace oxbow {

// Reads one object tree in text form from Text (UTF-8) and appends its binary stream, signature
// included, to Binary. Raises ToxReadError with the line number on malformed text.
void ObjectTextToBinary(ToxStream& text, ToxStream& binary);

// Reads one binary stream (signature included) from Binary and appends its text form (UTF-8,
// two-space indentation, LF line ends; reading accepts CR LF too) to Text. Raises ToxReadError on
// malformed input.
void ObjectBinaryToText(ToxStream& binary, ToxStream& text);

}  // namespace oxbow
