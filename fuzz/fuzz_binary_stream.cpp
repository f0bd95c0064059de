// Binary stream -> text; when that succeeds the text must read back, and printing what was read
// back must give the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_text_form.h"

namespace {

std::string BinaryToText(const uint8_t* data, size_t size) {
  oxbow::ToxReadOnlyMemoryStream in(data, size);
  oxbow::ToxMemoryStream out;
  oxbow::ObjectBinaryToText(in, out);
  return std::string(out.Bytes().begin(), out.Bytes().end());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text;
  try {
    text = BinaryToText(data, size);
  } catch (const oxbow::ToxReadError&) {
    return 0;
  }
  oxbow::ToxReadOnlyMemoryStream text_in(text.data(), text.size());
  oxbow::ToxMemoryStream binary;
  oxbow::ObjectTextToBinary(text_in, binary);  // must not fail on printed text
  std::string again = BinaryToText(binary.Bytes().data(), binary.Bytes().size());
  if (again != text) std::abort();
  return 0;
}
