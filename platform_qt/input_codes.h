// Qt's keys, modifiers, buttons and cursors in the scene's terms, and back.
#pragma once

#include <Qt>
#include <cstdint>
#include <optional>

#include "platform/scene_surface.h"

namespace oxbow::platform {

// The scene's KeyCode of a Qt key, 0 for a key the scene has no code for.
uint16_t SceneKeyCode(int qt_key, Qt::KeyboardModifiers modifiers);

// The scene's button of a Qt button; none for buttons the scene does not know.
std::optional<PointerButton> ScenePointerButton(Qt::MouseButton button);

// InputFlag bits of the held modifiers and buttons.
unsigned SceneInputFlags(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

// The Qt cursor of a CursorShape; none for kCursorDefault and for values that are no shape.
std::optional<Qt::CursorShape> QtCursorShape(int cursor);

}  // namespace oxbow::platform
