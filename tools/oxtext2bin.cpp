// oxtext2bin: converts a component stream from its text form to its binary form.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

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

// Writes Bytes into a temporary file beside Output, then renames it over Output.
void WriteReplacing(const std::vector<uint8_t>& bytes, const std::filesystem::path& output) {
  std::filesystem::path temporary = output;
  temporary += ".tmp" + std::to_string(getpid());
  try {
    {
      oxbow::ToxFileStream file(temporary, oxbow::ToxFileStream::Mode::Create);
      file.WriteBuffer(bytes.data(), bytes.size());
    }
    std::filesystem::rename(temporary, output);
  } catch (...) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    throw;
  }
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
  oxbow::ToxMemoryStream binary;
  try {
    oxbow::ToxFileStream text(argv[1], oxbow::ToxFileStream::Mode::Read);
    oxbow::ObjectTextToBinary(text, binary);
  } catch (const std::exception& error) {
    return Fail(std::string(argv[1]) + ": " + error.what());
  }
  try {
    WriteReplacing(binary.Bytes(), argv[2]);
  } catch (const std::exception& error) {
    return Fail(std::string("cannot write ") + argv[2] + ": " + error.what());
  }
  return 0;
}
