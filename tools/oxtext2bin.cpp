// oxtext2bin: converts a component stream from its text form to its binary form.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"

namespace {

constexpr char kUsage[] =
    "usage: oxtext2bin INPUT.txt OUTPUT.bin\n"
    "Converts a component stream in text form to its binary form. OUTPUT is replaced only\n"
    "when the conversion succeeds.\n";

int Fail(const std::string& message) {
  std::fprintf(stderr, "oxtext2bin: %s\n", message.c_str());
  return 1;
}

// Converts into a temporary file beside Output, then renames it over Output.
int Convert(const std::filesystem::path& input, const std::filesystem::path& output) {
  oxbow::ToxMemoryStream binary;
  {
    oxbow::ToxFileStream text(input, oxbow::ToxFileStream::Mode::Read);
    oxbow::ObjectTextToBinary(text, binary);
  }
  std::filesystem::path temporary = output;
  // The process id keeps concurrent runs from sharing a temporary: out.bin becomes out.bin.tmp1234
  // for process 1234.
  temporary += ".tmp" + std::to_string(getpid());
  try {
    {
      // The inner scope closes the file before the rename.
      oxbow::ToxFileStream file(temporary, oxbow::ToxFileStream::Mode::Create);
      file.WriteBuffer(binary.Bytes().data(), binary.Bytes().size());
    }
    std::filesystem::rename(temporary, output);
  } catch (...) {
    // Errors while removing the temporary are ignored so that the original exception is the one
    // rethrown.
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc != 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  try {
    // Any exception from Convert becomes status 1 with the input's name in the message.
    return Convert(argv[1], argv[2]);
  } catch (const std::exception& error) {
    return Fail(std::string(argv[1]) + ": " + error.what());
  }
}
