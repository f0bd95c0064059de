// Formats recognised by content; SVG, being text, only by an <svg> root element.
#include <gtest/gtest.h>

#include <string>

#include "oxbow/codecs/ox_image_format.h"

namespace oxbow {
namespace {

// The length comes from the string, so embedded zero bytes in the cases still reach the sniffer.
ToxImageFormat Sniff(const std::string& text) {
  return SniffImageFormat(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

struct SniffCase {
  const char* name;
  std::string bytes;
  ToxImageFormat format;
};

class ImageFormatSniff : public testing::TestWithParam<SniffCase> {};

TEST_P(ImageFormatSniff, Recognises) {
  EXPECT_EQ(Sniff(GetParam().bytes), GetParam().format);
}

// Cases with zero bytes use the (pointer, length) constructor, which keeps them; a plain literal
// would stop at the first NUL. The two Ico cases differ only in the four bytes before the end:
// 0x16, which is 22 and the directory's own size, versus 0x08, which points inside it. In
// RootBeyondTheSniffWindow, the comment alone is kSvgSniffBytes plus 7 bytes long.
const SniffCase kSniffCases[] = {
    {"Webp", std::string("RIFF\x10\0\0\0WEBPVP8L", 16), ToxImageFormat::Webp},
    {"RiffThatIsNoWebp", std::string("RIFF\x10\0\0\0WAVEfmt ", 16), ToxImageFormat::Unknown},
    {"BareSvg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", ToxImageFormat::Svg},
    {"SvgAfterPrologue",
     "\xef\xbb\xbf<?xml version=\"1.0\"?>\n<!-- made by hand -->\n<!DOCTYPE svg PUBLIC \"-//W3C//"
     "DTD SVG 1.1//EN\" \"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n<svg>",
     ToxImageFormat::Svg},
    {"OtherRootElement", "<?xml version=\"1.0\"?><html><svg></svg></html>",
     ToxImageFormat::Unknown},
    {"ElementThatOnlyStartsLikeSvg", "<svgx/>", ToxImageFormat::Unknown},
    {"UnclosedComment", "<!-- <svg>", ToxImageFormat::Unknown},
    // Declarations of its own are where entity expansions hide.
    {"DocumentTypeWithDeclarations", "<!DOCTYPE svg [<!ENTITY a \"aaaa\">]><svg>&a;</svg>",
     ToxImageFormat::Unknown},
    {"QuotedAngleInDocumentType", "<!DOCTYPE svg SYSTEM \"a>b.dtd\"><svg>", ToxImageFormat::Svg},
    // Editors' licence and history comments run to many kilobytes.
    {"LongPrologue",
     "<?xml version=\"1.0\"?>" + std::string(20000, '\n') + "<!--" + std::string(30000, 'x') +
         "-->\n<svg>",
     ToxImageFormat::Svg},
    // A directory of one entry whose picture starts right after it.
    {"Ico", std::string("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0\x68\4\0\0\x16\0\0\0", 22),
     ToxImageFormat::Ico},
    {"IcoWhosePictureOverlapsItsDirectory",
     std::string("\0\0\1\0\1\0\x10\x10\0\0\1\0\x20\0\x68\4\0\0\x08\0\0\0", 22),
     ToxImageFormat::Unknown},
    {"RootBeyondTheSniffWindow", "<!--" + std::string(kSvgSniffBytes, 'x') + "--><svg>",
     ToxImageFormat::Unknown},
};

// Each case is named after its name field, which must be unique and a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(Cases, ImageFormatSniff, testing::ValuesIn(kSniffCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace oxbow
