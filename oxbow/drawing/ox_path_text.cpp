// The text form of a path: SVG-like commands, written as "M x,y L x,y C x1,y1 x2,y2 x3,y3 Z ".
#include <string>

#include "oxbow/drawing/ox_path_data.h"
#include "oxbow/drawing/ox_text_forms.h"

namespace oxbow {
namespace {

// A run of these letters forms one token. Its commands run in order, so "ZM 1,2" closes first and
// then moves to (1, 2).
constexpr std::string_view kCommandLetters = "zmlchvsqtaZMLCHVSQTA";
constexpr std::string_view kNumberChars = "0123456789.";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Runs the commands of a text on a path. A number that cannot be read abandons the command it
// belongs to (ToxConvertError); a place that starts no command ends the reading.
class PathTextReader {
 public:
  // Tabs and line breaks are dropped, not turned into blanks, so only spaces and commas separate
  // numbers.
  PathTextReader(std::string_view text, ToxPathData& path) : path_(path) {
    text_.reserve(text.size());
    for (char c : text)
      if (c != '\t' && c != '\n' && c != '\r') text_ += c;
  }

  void Run() {
    for (;;) {
      SkipBlanks();
      const size_t start = pos_;
      while (pos_ < text_.size() && kCommandLetters.find(text_[pos_]) != std::string_view::npos)
        ++pos_;
      // A place with no command letter ends the reading. The records appended so far stay.
      if (pos_ == start) return;
      const std::string token = text_.substr(start, pos_ - start);
      for (char letter : token) {
        try {
          // A failed number abandons only this command. Points that a repeated form appended
          // before the failure stay in the path.
          RunCommand(letter);
        } catch (const ToxConvertError&) {
          // Only this command is lost; the next letter or token goes on from here.
        }
      }
    }
  }

 private:
  void RunCommand(char letter) {
    ToxPathData& p = path_;
    switch (letter) {
      case 'M':
        // Repeats while the next character is a digit or "-". A number starting with "." ends the
        // repetition, and then Run stops there.
        do p.MoveTo(ReadPoint());
        while (NextStartsNumber());
        break;
      case 'm':
        do p.MoveToRel(ReadPoint());
        while (NextStartsNumber());
        break;
      case 'L':
        do p.LineTo(ReadPoint());
        while (NextStartsNumber());
        break;
      case 'l':
        do p.LineToRel(ReadPoint());
        while (NextStartsNumber());
        break;
      // H, V and their relative forms take exactly one number, with no repetition.
      case 'H':
        p.HLineTo(ReadNumber());
        break;
      case 'h':
        p.HLineToRel(ReadNumber());
        break;
      case 'V':
        p.VLineTo(ReadNumber());
        break;
      case 'v':
        p.VLineToRel(ReadNumber());
        break;
      case 'C':
      case 'c':
        do {
          const ToxPoint c1 = ReadPoint();
          const ToxPoint c2 = ReadPoint();
          const ToxPoint end = ReadPoint();
          letter == 'C' ? p.CurveTo(c1, c2, end) : p.CurveToRel(c1, c2, end);
        } while (NextStartsNumber());
        break;
      case 'S':
      case 's':
        do {
          const ToxPoint c2 = ReadPoint();
          const ToxPoint end = ReadPoint();
          letter == 'S' ? p.SmoothCurveTo(c2, end) : p.SmoothCurveToRel(c2, end);
        } while (NextStartsNumber());
        break;
      case 'Q':
      case 'q':
        // Quadratic curves are not drawn; their numbers are consumed.
        ReadPoint();
        ReadPoint();
        break;
      case 'T':
      case 't':
        ReadPoint();
        break;
      case 'A':
      case 'a': {
        // LastPoint is (0, 0) after a close record, so an arc there starts from the origin.
        const ToxPoint from = p.LastPoint();
        const ToxPoint radius = ReadPoint();
        const float angle = ReadNumber();
        // The two flags are read as a point, and each counts as set only when it is exactly 1.
        const ToxPoint flags = ReadPoint();
        ToxPoint to = ReadPoint();
        if (letter == 'a') to = {to.X + from.X, to.Y + from.Y};
        p.AddSvgArc(from, radius, angle, flags.X == 1, flags.Y == 1, to);
        break;
      }
      case 'Z':
      case 'z':
        p.ClosePath();
        break;
    }
  }

  void SkipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
  }

  void SkipBlanksAndCommas() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == ',')) ++pos_;
  }

  // A "+" or "." does not continue a repeated command.
  bool NextStartsNumber() const {
    return pos_ < text_.size() && (IsDigit(text_[pos_]) || text_[pos_] == '-');
  }

  // Digits and points, "-" only in front; no exponent, no "+".
  float ReadNumber() {
    SkipBlanks();
    const size_t start = pos_;
    // The run is not checked for form, so "", "-" or "1.2.3" make TextToFloat raise
    // ToxConvertError.
    if (pos_ < text_.size() && text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() && kNumberChars.find(text_[pos_]) != std::string_view::npos) ++pos_;
    const std::string_view run = std::string_view(text_).substr(start, pos_ - start);
    SkipBlanks();
    return TextToFloat(run);
  }

  // Commas are skipped only before each coordinate, so "1,2" and "1 2" read alike.
  ToxPoint ReadPoint() {
    SkipBlanksAndCommas();
    const float x = ReadNumber();
    SkipBlanksAndCommas();
    const float y = ReadNumber();
    return {x, y};
  }

  ToxPathData& path_;
  std::string text_;
  size_t pos_ = 0;
};

// Each pair ends with a blank, so the text always ends with a blank.
void AppendXY(std::string& out, ToxPoint p) {
  out += FloatToText(p.X);
  out += ',';
  out += FloatToText(p.Y);
  out += ' ';
}

}  // namespace

// Relies on the groups of three: a curve-to record prints its own point and the next two records'
// points.
std::string ToxPathData::Data() const {
  std::string out;
  for (size_t i = 0; i < records_.size(); ++i) {
    const ToxPathPoint& r = records_[i];
    switch (r.Kind) {
      case oxPathPointMoveTo:
        out += "M ";
        AppendXY(out, r.Point);
        break;
      case oxPathPointLineTo:
        out += "L ";
        AppendXY(out, r.Point);
        break;
      case oxPathPointCurveTo:
        out += "C ";
        AppendXY(out, r.Point);
        AppendXY(out, records_[++i].Point);
        AppendXY(out, records_[++i].Point);
        break;
      case oxPathPointClose:
        out += "Z ";
        break;
    }
  }
  return out;
}

void ToxPathData::SetData(std::string_view text) {
  // Old records are cleared before parsing, so a partial read replaces the path rather than
  // extending it.
  records_.clear();
  PathTextReader(text, *this).Run();
  Changed();
}

}  // namespace oxbow
