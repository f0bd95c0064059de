// The pictures independent writers made for this test run (make_test_pictures.py).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace oxbow::test {

// The path of the picture Name; a missing picture fails the test with how to make it.
std::filesystem::path TestPicture(const std::string& name);

// A picture's name as a test case name: "rle.tga" gives "rle_tga".
std::string PictureCaseName(std::string name);

// Names a parameterised case after the picture its parameter names (param.name).
struct NameCaseAfterPicture {
  template <class P>
  std::string operator()(const testing::TestParamInfo<P>& info) const {
    return PictureCaseName(info.param.name);
  }
};

}  // namespace oxbow::test
