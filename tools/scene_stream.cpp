/*
 * Turns raw bytes into a scene root and a bitmap size. ReadSceneFile loads a file's bytes.
 * ReadSceneStream converts text form to binary when the bytes lack the binary signature, then
 * creates the root component, installing the back end and registering the scene classes on every
 * call first. SceneSize then picks the size from a given width and height, as ParseSceneSize reads
 * them, or from the root itself. Failures come back as error strings, not exceptions.
 */
#include "scene_stream.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "oxbow/ani/ox_animation_classes.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_stream.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/drawing/ox_bitmap.h"
#include "oxbow/objects/ox_design_classes.h"
#include "oxbow/objects/ox_effect_classes.h"
#include "oxbow/objects/ox_shape_classes.h"

namespace oxbow {
namespace {

// Forms and styles are a few hundred kilobytes; anything this large is not a scene.
constexpr int64_t kMaxSceneBytes = int64_t{256} << 20;

// Binary forms start with the four signature bytes; input shorter than four bytes, or starting
// otherwise, is treated as text.
bool IsBinaryForm(const std::vector<uint8_t>& bytes) {
  return bytes.size() >= 4 && std::equal(bytes.begin(), bytes.begin() + 4, "TPF0");
}

// Every class a scene file may name.
void InitializeClasses() {
  InitializeEffects();
  InitializeShapes();
  InitializeDesignObjects();
  InitializeAnimations();
}

}  // namespace

ToxSceneStream ReadSceneStream(const std::vector<uint8_t>& stream) {
  ToxSceneStream result;
  InstallBackend();
  InitializeClasses();

  ToxMemoryStream binary;
  try {
    if (IsBinaryForm(stream)) {
      binary.Bytes() = stream;
    } else {
      ToxMemoryStream text(stream);
      // Conversion failures throw and are reported below as not being a component stream.
      ObjectTextToBinary(text, binary);
    }
  } catch (const std::exception& error) {
    result.error = std::string("not a component stream: ") + error.what();
    return result;
  }
  // Rewound so reading starts at the first byte, whichever branch filled the stream.
  binary.SetPosition(0);
  ToxReadOptions options;
  options.clear_names = false;  // a scene's objects are known by their names, as a form's are
  // Each skipped item becomes one line, "Class.Property: reason", or "Class: reason" when no
  // property is named.
  options.on_skip = [&](const ToxReadSkip& skip) {
    result.skipped.push_back(skip.class_name + (skip.property.empty() ? "" : "." + skip.property) +
                             ": " + skip.reason);
  };
  std::unique_ptr<ToxComponent> root(CreateComponentFromStream(nullptr, binary, options));
  // dynamic_cast on null yields null, so a failed read and a non-visual root both land here; the
  // message tells them apart.
  if (!dynamic_cast<ToxVisualObject*>(root.get())) {
    result.error = root ? "the stream's root is not a visual object" : "the stream cannot be read";
    return result;
  }
  result.root.reset(static_cast<ToxVisualObject*>(root.release()));
  return result;
}

bool ReadSceneFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error) {
  try {
    ToxFileStream file(path, ToxFileStream::Mode::Read);
    // Checked before resizing, so an oversized file is refused without allocating room for it.
    if (file.Size() > kMaxSceneBytes) {
      error = path + ": too large for a scene";
      return false;
    }
    bytes.resize(static_cast<size_t>(file.Size()));
    file.ReadBuffer(bytes.data(), bytes.size());
  } catch (const std::exception& failure) {
    error = path + ": " + failure.what();
    return false;
  }
  return true;
}

// The trailing %c must stay unmatched: "640x480" gives 3 conversions and passes, "640x480px" gives
// 4 and fails, and "640*480" fails on the separator.
bool ParseSceneSize(const char* text, int& width, int& height) {
  char x = 0;
  char rest = 0;
  return std::sscanf(text, "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X') &&
         width > 0 && height > 0;
}

bool SceneSize(const ToxVisualObject& root, int& width, int& height, std::string& error) {
  if (width <= 0 || height <= 0) {
    // The root's size is rounded up, so a root 99.2 wide gives 100 pixels; the negated test also
    // rejects NaN.
    const double w = std::ceil(root.Width()), h = std::ceil(root.Height());
    if (!(w >= 1 && h >= 1 && w <= kMaxBitmapSide && h <= kMaxBitmapSide)) {
      error = "the root has no usable size; give one";
      return false;
    }
    width = static_cast<int>(w);
    height = static_cast<int>(h);
  }
  // Given sizes are checked here too, and the pixel count is multiplied in 64 bits so it cannot
  // overflow int.
  if (width > kMaxBitmapSide || height > kMaxBitmapSide ||
      int64_t{width} * height > kMaxBitmapPixels) {
    error = "the picture size is too large";
    return false;
  }
  return true;
}

}  // namespace oxbow
