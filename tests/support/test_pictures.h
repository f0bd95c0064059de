// The pictures independent writers made for this test run (make_test_pictures.py).
#pragma once

#include <filesystem>
#include <string>

namespace oxbow::test {

// The path of the picture Name; a missing picture fails the test with how to make it.
std::filesystem::path TestPicture(const std::string& name);

}  // namespace oxbow::test
