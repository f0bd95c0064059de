/*
 * Turns the argument list into a ToxCliOptions and builds the help text. ParseCommandLine splits
 * each argument into a name and an optional value, then looks the name up first in the switch
 * table and then in the value-option table. Each entry's lambda checks its text with a converter
 * such as Number, Color or Sizes and stores the result. The value-option table is built once and
 * gains one entry per effect setting, so effect options and their help lines both come from
 * EffectSettings. Every error is raised as ToxUsageError through Fail, so parsing stops at the
 * first bad argument.
 */
#include "app/cli/cli_options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>

#include "oxbow/classes/ox_color_text.h"
#include "oxbow/classes/ox_named_colors.h"
#include "oxbow/classes/ox_unicode.h"
#include "oxbow/drawing/ox_color.h"

namespace oxbow {

namespace {

// Marked noreturn so converters such as Color and Format can end with a Fail call and still return
// no value on that path.
[[noreturn]] void Fail(const std::string& message) {
  throw ToxUsageError(message);
}

// Parses all of text as a float and requires low <= value <= high, failing with the option's name.
// For example, --jobs '8' gives 8, '8x' fails as not a number, and '2000' fails the 1 to 1024
// range.
float Number(std::string_view option, std::string_view text, float low, float high) {
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [rest, error] = std::from_chars(text.data(), end, value);
  // rest != end refuses trailing characters such as '3px', and isfinite refuses 'inf' and 'nan',
  // which from_chars accepts. from_chars also refuses a leading '+' or spaces.
  if (text.empty() || error != std::errc() || rest != end || !std::isfinite(value))
    Fail(std::string(option) + " needs a number, not '" + std::string(text) + "'");
  // The range message casts the bounds to int, so only whole bounds print exactly.
  if (value < low || value > high)
    Fail(std::string(option) + " must be between " + std::to_string(static_cast<int>(low)) +
         " and " + std::to_string(static_cast<int>(high)));
  return value;
}

// True only for one or more hex digits in either case. An empty string is false, so '#' alone
// never takes the hex branch in Color.
bool IsHex(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

// Compares byte by byte, ignoring ASCII case, so 'White' matches 'white'. The unsigned char casts
// keep tolower defined for bytes above 127.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// "#RRGGBB" (opaque), "#AARRGGBB" or a colour name such as "white".
ToxColor Color(std::string_view option, std::string_view text) {
  // Only '#' followed by 6 or 8 hex digits is read as a number. Other lengths such as '#FFF' fall
  // through to the name lookup and then fail.
  if (text.size() > 1 && text[0] == '#' && IsHex(text.substr(1))) {
    // Six digits carry no alpha, so OR-ing 0xFF000000 sets the alpha byte of the AARRGGBB value
    // and makes the colour opaque.
    if (text.size() == 7) return 0xFF000000u | StringToColor(text);
    if (text.size() == 9) return StringToColor(text);
  }
  // The first NamedColors entry whose name matches, ignoring case, wins, and its Value string is
  // parsed by StringToColor.
  for (const ToxColorIdent& named : NamedColors)
    if (SameLetters(named.Name, text)) return StringToColor(named.Value);
  Fail(std::string(option) + " needs #RRGGBB, #AARRGGBB or a colour name, not '" +
       std::string(text) + "'");
}

// Names are matched exactly and case-sensitively, so 'PNG' is refused.
ToxExportFormat Format(std::string_view text) {
  if (text == "icns") return ToxExportFormat::Icns;
  if (text == "ico") return ToxExportFormat::Ico;
  if (text == "png") return ToxExportFormat::Png;
  if (text == "iconset") return ToxExportFormat::Iconset;
  if (text == "hicolor") return ToxExportFormat::Hicolor;
  Fail("--format must be icns, ico, png, iconset or hicolor, not '" + std::string(text) + "'");
}

ToxResample Resample(std::string_view text) {
  if (text == "smooth") return ToxResample::Smooth;
  if (text == "pixel") return ToxResample::Pixel;
  Fail("--resample must be smooth or pixel, not '" + std::string(text) + "'");
}

// Comma-separated numbers.
std::vector<std::string_view> Fields(std::string_view text) {
  // Splits at every comma and keeps empty fields: 'a,,b' gives three fields, and '' gives one
  // empty field, which Number then refuses.
  std::vector<std::string_view> fields;
  for (size_t start = 0;;) {
    const size_t comma = text.find(',', start);
    // For the last field comma is npos, so substr takes the rest of text.
    fields.push_back(text.substr(start, comma == text.npos ? text.npos : comma - start));
    if (comma == text.npos) return fields;
    start = comma + 1;
  }
}

// The list replaces the default selection, not adds to it. Every selectable size is switched off
// first and only the listed ones are switched on; a repeated size is just set twice.
ToxSizeSelection Sizes(std::string_view text) {
  ToxSizeSelection sizes;
  for (int size : kSelectableSizes) sizes.Set(size, false);
  for (std::string_view field : Fields(text)) {
    // The 16 to 1024 range refuses far values early. The test below then refuses in-range values
    // that are not whole selectable sizes, such as 100 or 24.5.
    const float size = Number("--sizes", field, 16, 1024);
    const int whole = static_cast<int>(size);
    if (size != static_cast<float>(whole) ||
        std::find(kSelectableSizes.begin(), kSelectableSizes.end(), whole) ==
            kSelectableSizes.end())
      Fail("--sizes takes sizes from 1024,512,256,128,64,48,32,16, not '" + std::string(field) +
           "'");
    sizes.Set(whole, true);
  }
  return sizes;
}

ToxRect Crop(std::string_view text) {
  const std::vector<std::string_view> fields = Fields(text);
  // Exactly three fields are needed. For example, '10,20,100' gives the square from (10,20) to
  // (110,120).
  if (fields.size() != 3) Fail("--crop needs X,Y,SIZE, not '" + std::string(text) + "'");
  // The bound keeps x, y and x + side finite floats.
  constexpr float kLimit = 1e7f;
  const float x = Number("--crop", fields[0], -kLimit, kLimit);
  const float y = Number("--crop", fields[1], -kLimit, kLimit);
  const float side = Number("--crop", fields[2], 0, kLimit);
  // Number accepts 0 for SIZE, so zero is refused here.
  if (!(side > 0)) Fail("--crop needs a SIZE above 0");
  return {x, y, x + side, y + side};
}

ToxCornerType CornerType(std::string_view text) {
  if (text == "round") return oxCornerRound;
  if (text == "bevel") return oxCornerBevel;
  if (text == "inner-round") return oxCornerInnerRound;
  if (text == "inner-line") return oxCornerInnerLine;
  Fail("--corner-type must be round, bevel, inner-round or inner-line, not '" + std::string(text) +
       "'");
}

ToxNameRule NameRule(std::string_view text) {
  if (text == "original") return ToxNameRule::OriginalName;
  if (text == "index") return ToxNameRule::ImageIndex;
  if (text == "date") return ToxNameRule::Date;
  Fail("--name must be original, index or date, not '" + std::string(text) + "'");
}

using Setter = std::function<void(ToxCliOptions&, std::string_view)>;

// An effect setting, which also switches its effect on.
Setter EffectSetter(const ToxEffectSetting& setting) {
  // The option string is built once and captured by value, since it is a local.
  const std::string option = std::string("--") + setting.Option;
  // setting is captured by reference, so the ToxEffectSetting objects from EffectSettings must
  // outlive the cached option table. The lambda writes the float or colour member of Settings,
  // then sets the effect's bool member.
  return [option, &setting](ToxCliOptions& o, std::string_view v) {
    // A setting whose Number member pointer is null is treated as a colour setting.
    if (setting.Number)
      o.Settings.*setting.Number = Number(option, v, setting.Low, setting.High);
    else
      o.Settings.*setting.Color = Color(option, v);
    o.Settings.*setting.Effect = true;
  };
}

// Options that take a value, by long name; the short names map onto them.
const std::map<std::string_view, Setter>& ValueOptions() {
  // Built on the first call by an immediately invoked lambda and kept for the program's life. The
  // string_view keys point into string literals and into each setting.Option, which must stay
  // alive as long.
  static const std::map<std::string_view, Setter> options = [] {
    std::map<std::string_view, Setter> named = {
        {"output", [](ToxCliOptions& o, std::string_view v) { o.Output = std::string(v); }},
        {"format", [](ToxCliOptions& o, std::string_view v) { o.FolderFormat = Format(v); }},
        {"sizes", [](ToxCliOptions& o, std::string_view v) { o.Sizes = Sizes(v); }},
        {"crop", [](ToxCliOptions& o, std::string_view v) { o.Crop = Crop(v); }},
        {"resample",
         [](ToxCliOptions& o, std::string_view v) { o.Settings.Resample = Resample(v); }},
        {"prefix",
         [](ToxCliOptions& o, std::string_view v) { o.Naming.Prefix = FileNameToUtf16(v); }},
        {"suffix",
         [](ToxCliOptions& o, std::string_view v) { o.Naming.Suffix = FileNameToUtf16(v); }},
        {"name", [](ToxCliOptions& o, std::string_view v) { o.Naming.Rule = NameRule(v); }},
        {"date-format",
         [](ToxCliOptions& o, std::string_view v) { o.Naming.DatePattern = Utf8ToUtf16(v); }},
        {"corner-type",
         [](ToxCliOptions& o, std::string_view v) {
           // Choosing a corner type also turns the stroke effect on, as every stroke setting does.
           o.Settings.CornerType = CornerType(v);
           o.Settings.Stroke = true;
         }},
        {"jobs",
         [](ToxCliOptions& o, std::string_view v) {
           const float jobs = Number("--jobs", v, 1, 1024);
           // Jobs is a whole count, so a value such as 2.5 is refused even though Number accepts
           // it.
           if (jobs != std::trunc(jobs)) Fail("--jobs needs a whole number");
           o.Jobs = static_cast<int>(jobs);
         }},
    };
    // emplace leaves an existing key untouched, so an effect option sharing a name with an entry
    // above would not replace it.
    for (const ToxEffectSetting& setting : EffectSettings())
      named.emplace(setting.Option, EffectSetter(setting));
    return named;
  }();
  return options;
}

// Options that take no value; each sets one flag.
const std::map<std::string_view, std::function<void(ToxCliOptions&)>>& Switches() {
  static const std::map<std::string_view, std::function<void(ToxCliOptions&)>> switches = {
      {"shadow", [](ToxCliOptions& o) { o.Settings.Shadow = true; }},
      {"stroke", [](ToxCliOptions& o) { o.Settings.Stroke = true; }},
      {"quiet", [](ToxCliOptions& o) { o.Quiet = true; }},
      {"help", [](ToxCliOptions& o) { o.Help = true; }},
      {"version", [](ToxCliOptions& o) { o.Version = true; }},
  };
  return switches;
}

// Only these five letters are short options. Any other letter returns an empty view, which
// ParseCommandLine reports as an unknown option.
std::string_view LongName(char shortName) {
  switch (shortName) {
    case 'o':
      return "output";
    case 'f':
      return "format";
    case 'j':
      return "jobs";
    case 'q':
      return "quiet";
    case 'h':
      return "help";
    default:
      return {};
  }
}

}  // namespace

// Arguments are read left to right, and a later option overwrites an earlier one. With Help or
// Version set, the checks for pictures and an output are skipped.
ToxCliOptions ParseCommandLine(std::span<const std::string_view> args) {
  ToxCliOptions options;
  bool outputGiven = false;
  bool onlyInputs = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // An argument of one character, such as '-' for the standard input, or one not starting with
    // '-' is a picture. After '--' every argument is a picture.
    if (onlyInputs || arg.size() < 2 || arg[0] != '-') {
      options.Inputs.emplace_back(std::string(arg));
      continue;
    }
    if (arg == "--") {
      onlyInputs = true;
      continue;
    }
    // --name=value, --name value, -x value or -xvalue.
    std::string_view name;
    std::optional<std::string_view> value;
    if (arg.starts_with("--")) {
      name = arg.substr(2);
      // Only the first '=' splits, so '--prefix=a=b' gives the value 'a=b', and '--output=' gives
      // an empty value.
      if (const size_t equals = name.find('='); equals != name.npos) {
        value = name.substr(equals + 1);
        name = name.substr(0, equals);
      }
    } else {
      // Whatever follows the letter is the value: '-j4' sets jobs to 4. '-qh' therefore fails,
      // because --quiet is given the value 'h'.
      name = LongName(arg[1]);
      if (name.empty()) Fail("unknown option '" + std::string(arg) + "'");
      if (arg.size() > 2) value = arg.substr(2);
    }

    // Switches are looked up before value options, and a switch given a value, as in '--quiet=x',
    // fails.
    if (const auto found = Switches().find(name); found != Switches().end()) {
      if (value) Fail("--" + std::string(name) + " takes no value");
      found->second(options);
      continue;
    }
    const auto found = ValueOptions().find(name);
    if (found == ValueOptions().end()) Fail("unknown option '" + std::string(arg) + "'");
    if (!value) {
      // The next argument is always taken as the value, even one starting with '-', so '-o -'
      // names the standard output.
      if (i + 1 >= args.size()) Fail("--" + std::string(name) + " needs a value");
      value = args[++i];
    }
    found->second(options, *value);
    // Tracked apart from Output's contents, so both a missing -o and an empty '--output=' are
    // refused below.
    if (name == "output") outputGiven = true;
  }
  if (options.Help || options.Version) return options;
  if (options.Inputs.empty()) Fail("no pictures given");
  if (!outputGiven || options.Output.empty()) Fail("no output given (-o FILE or FOLDER)");
  return options;
}

namespace {

// "      --shadow-softness=N  blur, 0 to 3 (default 0.5)": an option and what it takes, in
// the help's columns.
std::string HelpLine(const std::string& option, const std::string& text) {
  // Pads option to 21 characters after the six-space indent; an option of 21 or more characters
  // gets one space. For example, '--shadow' (8 characters) gets 13 spaces, so the text starts at
  // column 27.
  constexpr size_t kColumn = 21;
  std::string line = "      " + option;
  line += std::string(option.size() < kColumn ? kColumn - option.size() : 1, ' ');
  return line + text + "\n";
}

std::string Decimal(float value) {
  char text[32];
  // %g drops trailing zeros, so 0.5 prints as '0.5' and 3.0 as '3'.
  std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
  return text;
}

// The two effects' options, from the one table of their settings and defaults.
std::string EffectHelp() {
  // A default-constructed ToxIconSettings, read only for the default values shown.
  const ToxIconSettings defaults;
  std::string help;
  bool ToxIconSettings::*effect = nullptr;
  for (const ToxEffectSetting& setting : EffectSettings()) {
    // A heading is written whenever the Effect member differs from the previous setting's, so each
    // effect's settings must be listed together in the table. Starting from nullptr puts a heading
    // before the first setting.
    if (setting.Effect != effect) {
      effect = setting.Effect;
      // Any effect other than Shadow gets the stroke heading.
      help += effect == &ToxIconSettings::Shadow
                  ? "Drop shadow (any of these turns it on):\n" +
                        HelpLine("--shadow", "add a drop shadow")
                  : "Stroke and corners (any of these turns them on):\n" +
                        HelpLine("--stroke", "cut the corners and draw an outline");
    }
    const std::string option = std::string("--") + setting.Option;
    if (setting.Number) {
      std::string text = setting.Help;
      // A setting with empty Help text gets only the range and default, without a leading comma.
      if (!text.empty()) text += ", ";
      text += Decimal(setting.Low) + " to " + Decimal(setting.High) + " (default " +
              Decimal(defaults.*setting.Number) + ")";
      help += HelpLine(option + "=N", text);
    } else {
      const std::string colour = ColorToString(defaults.*setting.Color);  // "#AARRGGBB"
      // The last six characters of '#AARRGGBB' are RRGGBB, so the help leaves the alpha out.
      help += HelpLine(option + "=COLOR", "(default #" + colour.substr(colour.size() - 6) + ")");
    }
  }
  // The corner type has no entry in the effect table, so its line is added after the table's
  // lines.
  return help + HelpLine("--corner-type=TYPE", "round (default), bevel, inner-round or inner-line");
}

}  // namespace

// Fixed text around EffectHelp, whose lines come from the effect table.
std::string HelpText() {
  return R"(Usage: glyphsmith-cli [OPTION]... PICTURE... -o OUTPUT
Turn pictures into application icons: icns, ico, PNG, an iconset or a hicolor
icon theme.

Each picture is cropped to a square, scaled to a 256 x 256 master (or to the
largest of 512 and 1024 asked for, the effects scaled with it so the icon looks
the same), given the optional stroke, corners and drop shadow, and scaled down
to the smaller sizes.
OUTPUT is one of:
  a file ending in .icns, .ico or .png, for one picture: an existing file is
    replaced as a whole, never left half written; its folder must exist; a
    picture is never its own output, not even through a link
  a folder ending in .iconset, for one picture: an existing one is never
    replaced, the next free name (-1, -2, ...) is taken instead
  a folder (made when missing) that receives one icon per picture: existing
    files are never overwritten, not even by runs at the same time; a new name
    gets -1, -2, ... instead
  - : the standard output, for one picture, in the --format given; it must not
    be a terminal
A PICTURE of - is read from the standard input (at most 256 MiB).
The output is checked before any picture is read.

Output:
  -o, --output=PATH        the icon file or folder, or - (required)
  -f, --format=FORMAT      format of icons written into a folder or to the
                           standard output: icns (default), ico, png, or,
                           only into a folder, iconset (NAME.iconset with the
                           ten icon_SIZExSIZE[@2x].png images, 16 to 1024
                           pixels) or hicolor (NAME/hicolor/SIZExSIZE/apps/
                           NAME.png for 16, 22, 24, 32, 48, 64, 128, 256 and
                           512, ready to install); each appears complete or
                           not at all
      --sizes=LIST         sizes to include, from 1024,512,256,128,64,48,32,16
                           (default 256 down to 16); icns files hold 16, 32, 48,
                           128 and 256 (so --sizes=64 alone is refused for
                           them), and with 512 or 1024 also those two and the
                           double-density images of 16, 32, 128 and 256 that
                           current systems read; ico files hold up to 256, and
                           a PNG is always the 256 image; iconset and hicolor
                           always hold their whole set
Names in a folder (prefix + name + suffix + extension):
      --prefix=TEXT        text before the name
      --suffix=TEXT        text after the name
      --name=RULE          original (file name without extension, the default),
                           index (position on the command line, from 0) or date
                           (the picture's modification date)
      --date-format=TEXT   pattern for --name=date (default YYYY-MM-DD; also
                           YY, MMMM, MMM, MM, M, DD, D)
Crop and scaling:
      --crop=X,Y,SIZE      the square in picture pixels (default: the largest
                           centred square); parts outside the picture stay clear,
                           and a crop wholly outside it fails that picture
      --resample=MODE      smooth (default, for photos) or pixel (nearest
                           neighbour: pixel art keeps its hard edges at every
                           size)
)" + EffectHelp() +
         R"(Other:
  -j, --jobs=N             pictures worked on at once (default: one per core)
  -q, --quiet              no progress messages
  -h, --help               show this help and exit
      --version            show the version and exit

COLOR is #RRGGBB, #AARRGGBB or a colour name such as white.
Pictures may be PNG, JPEG, JPEG 2000, GIF, TIFF (CMYK too), BMP, TGA, PSD, icns,
ico (its largest picture), WebP or SVG files, shown in sRGB as an embedded colour
profile says; an SVG drawing is drawn at the icon's size, sharp at 1024.

Exit status: 0 when every icon was written, 1 when any picture failed (the
others are still written), 2 when the command line is wrong or could write
nothing, 3 when the output folder is missing (for a file) or cannot be
written.

Examples:
  glyphsmith-cli photo.jpg -o photo.icns
  glyphsmith-cli --sizes=1024,512,256,128,32,16 photo.jpg -o photo.icns
  glyphsmith-cli --stroke --shadow logo.png -o logo.ico
  glyphsmith-cli -f png --prefix=icon_ --name=index *.jpg -o icons/
  glyphsmith-cli -f ico - -o - < photo.jpg > photo.ico
  glyphsmith-cli logo.png -o logo.iconset
  glyphsmith-cli -f hicolor --resample=pixel sprite.png -o icons/
)";
}

std::string VersionText() {
  return "glyphsmith-cli (Glyphsmith) 2.50\n";
}

}  // namespace oxbow
