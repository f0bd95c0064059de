/*
 * Resolves a test picture's path under the configured pictures directory, failing the test without
 * stopping it when the file is absent, and turns picture names into valid test case names.
 */
#include "test_pictures.h"

#include <gtest/gtest.h>

#include <cctype>

namespace oxbow::test {

std::filesystem::path TestPicture(const std::string& name) {
  const std::filesystem::path file = std::filesystem::path(OX_TEST_PICTURES_DIR) / name;
  if (!std::filesystem::exists(file))
    ADD_FAILURE()
        << file.string()
        << " is missing: CTest makes the test pictures first (ctest -R make_test_pictures)";
  return file;
}

std::string PictureCaseName(std::string name) {
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

}  // namespace oxbow::test
