/*
 * Wires input handlers onto the named visual objects that NamedObjects collects under a root. One
 * routine makes them accept dragged files. The other replaces their mouse, click, key and drop
 * handlers with ones that print one line per event to a FILE and flush it. Objects without a name
 * are left untouched. Each handler captures only the output stream and a copy of the name.
 */
#include "scene_events.h"

#include <cmath>
#include <string>
#include <vector>

namespace oxbow {
namespace {

// Gathers objects through AddObjectsToList, then keeps those that are visual and have a name; the
// static_cast below relies on the IsVisual check before it.
std::vector<ToxVisualObject*> NamedObjects(ToxVisualObject& root) {
  std::vector<ToxObject*> all;
  root.AddObjectsToList(all);
  std::vector<ToxVisualObject*> named;
  for (ToxObject* object : all)
    if (object->IsVisual() && !object->Name().empty())
      named.push_back(static_cast<ToxVisualObject*>(object));
  return named;
}

const char* ButtonName(ToxMouseButton button) {
  switch (button) {
    case mbLeft:
      return "left";
    case mbRight:
      return "right";
    case mbMiddle:
      return "middle";
  }
  // Reached for any button value outside the three cases, so the trace still prints a word in that
  // position.
  return "?";
}

void WriteLine(std::FILE* out, const std::string& line) {
  std::fprintf(out, "%s\n", line.c_str());
  // Flushed after every line so a reader of the stream sees each event as it happens, not when the
  // buffer fills.
  std::fflush(out);
}

std::string Point(float x, float y) {
  // Coordinates are rounded to the nearest whole number, halves away from zero: x 12.5, y 3.4
  // prints as "13 3".
  return std::to_string(std::lround(x)) + " " + std::to_string(std::lround(y));
}

}  // namespace

void AcceptDropsOnNamedObjects(ToxVisualObject& root) {
  for (ToxVisualObject* object : NamedObjects(root))
    object->OnDragOver = [](ToxObject*, const ToxDragObject& data, ToxPoint, bool& accept) {
      // A drag is accepted only when it carries at least one file; a drag with no files is
      // refused.
      accept = !data.Files.empty();
    };
}

void TraceNamedObjects(ToxVisualObject& root, std::FILE* out) {
  for (ToxVisualObject* object : NamedObjects(root)) {
    // Handlers outlive nothing they capture: the name is copied, the object is not kept.
    const std::string name = object->Name();
    object->OnMouseEnter = [out, name](ToxObject*) { WriteLine(out, "enter " + name); };
    object->OnMouseLeave = [out, name](ToxObject*) { WriteLine(out, "leave " + name); };
    object->OnMouseDown = [out, name](ToxObject*, ToxMouseButton button, ToxShiftState, float x,
                                      float y) {
      WriteLine(out, "down " + name + " " + ButtonName(button) + " " + Point(x, y));
    };
    object->OnMouseUp = [out, name](ToxObject*, ToxMouseButton button, ToxShiftState, float x,
                                    float y) {
      WriteLine(out, "up " + name + " " + ButtonName(button) + " " + Point(x, y));
    };
    object->OnClick = [out, name](ToxObject*) { WriteLine(out, "click " + name); };
    object->OnDblClick = [out, name](ToxObject*) { WriteLine(out, "dblclick " + name); };
    object->OnKeyDown = [out, name](uint16_t& key, char16_t& key_char, ToxShiftState) {
      // Both are printed as numbers; the character is widened to unsigned so to_string prints its
      // code, not the character itself.
      WriteLine(out, "key " + name + " " + std::to_string(key) + " " +
                         std::to_string(static_cast<unsigned>(key_char)));
    };
    object->OnDragDrop = [out, name](ToxObject*, const ToxDragObject& data, ToxPoint) {
      // The line gives the file count, then each path converted to UTF-8: two files give "drop
      // Area 2 /tmp/a.png /tmp/b.png".
      std::string line = "drop " + name + " " + std::to_string(data.Files.size());
      for (const WideString& file : data.Files) line += " " + Utf16ToUtf8(file);
      WriteLine(out, line);
    };
  }
}

}  // namespace oxbow
