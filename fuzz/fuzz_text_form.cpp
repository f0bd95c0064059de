// Text -> binary; when that succeeds, printing the binary and reading the print must give the
// same binary.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "oxbow/classes/ox_binary_stream.h"
#include "oxbow/classes/ox_text_form.h"

namespace {

std::vector<uint8_t> TextToBinary(const void* data, size_t size) {
  oxbow::ToxReadOnlyMemoryStream in(data, size);
  oxbow::ToxMemoryStream out;
  oxbow::ObjectTextToBinary(in, out);
  return out.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> binary;
  try {
    binary = TextToBinary(data, size);
  } catch (const oxbow::ToxReadError&) {
    return 0;
  }
  oxbow::ToxReadOnlyMemoryStream binary_in(binary.data(), binary.size());
  oxbow::ToxMemoryStream text;
  oxbow::ObjectBinaryToText(binary_in, text);  // must not fail on what the reader produced
  if (TextToBinary(text.Bytes().data(), text.Bytes().size()) != binary) std::abort();
  return 0;
}
