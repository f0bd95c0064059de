// Conversion between the binary component stream and its text form.
//
// The text form, as printed (reading also takes CR LF, tabs, any indentation and a UTF-8 BOM):
//   object Name: ClassName          "object : ClassName" for an empty name; "inherited", "inline"
//     Path.To.Property = value      or "inline inherited" in place of "object" set the flags;
//     object : Child [3]            " [n]" after the class name is the child position
//     end
//   end
// Values:
//   integers   -5, 300, $1F; whole numbers above the int64 range are qwords (up to 2^64 - 1)
//   floats     the shortest text that reads back as the same double, ".0" appended when it has
//              no "." or exponent (73.0, 0.20000000298023224, 1e+100); +INF, -INF, +NAN.
//              Extended, single, currency and date all print this way and read back as extended.
//   texts      'it''s'#13#10'x', pieces of at most 64 characters joined by " +" and a line break.
//              Control characters (C0, DEL, C1) and lone surrogates print as #n, all else as
//              UTF-8.
//              A text of ASCII characters reads back as a string, any other as a wide string.
//   names      vaClient, Form1.Button1Click; True, False, nil and Null are their own kinds
//   sets       [fsBold, fsItalic]
//   lists      ( 1 'a' (2) ), one value per line when printed
//   collections <
//                item [2]       " [n]" is the optional item order (int32)
//                  A = 1
//                end
//              >
//   binary     {00FF}; more than 32 bytes print as lines of 64 hexadecimal digits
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
