// Reading a scene kept as a component stream (text or binary form) into its root visual
// object: what oxrender renders and oxview shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/scene/ox_visual_object.h"

namespace oxbow {

struct ToxSceneStream {
  std::unique_ptr<ToxVisualObject> root;  // null on failure
  std::string error;                      // why there is no root
  // Properties, values and classes the stream had that were skipped, one line each.
  std::vector<std::string> skipped;
};

// Installs the back end and every class a scene may name, then reads Stream. Needs a
// QGuiApplication for text.
ToxSceneStream ReadSceneStream(const std::vector<uint8_t>& stream);

// The bytes of a scene file; false with Error set when it cannot be read or is far too large
// for a scene.
bool ReadSceneFile(const std::string& path, std::vector<uint8_t>& bytes, std::string& error);

// "WIDTHxHEIGHT" with both positive, as --size takes it.
bool ParseSceneSize(const char* text, int& width, int& height);

// The size a scene shows at: Width × Height when both are given, else the root's own size
// rounded up; false with Error set when that size is unusable or too large for a bitmap.
bool SceneSize(const ToxVisualObject& root, int& width, int& height, std::string& error);

}  // namespace oxbow
