// style_gallery: draws every look of the default style in its states (normal, hovered, pressed,
// focused, switched on, disabled) into one labelled contact sheet.
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "look_states.h"
#include "oxbow/ani/ox_animation.h"
#include "oxbow/backend/ox_backend.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/controls/ox_layout.h"
#include "oxbow/objects/ox_effect.h"
#include "oxbow/scene/ox_bitmap_scene.h"
#include "oxbow/scene/ox_default_style.h"
#include "oxbow/scene/ox_visual_object.h"

namespace {

using oxbow::ToxObject;
using oxbow::ToxVisualObject;

constexpr char kUsage[] =
    "usage: style_gallery OUTPUT.png\n"
    "Draws every look of the default style in each of its states into one picture.\n";

// Each state column is this wide, and larger drawings are scaled down to fit, so cells never
// overlap.
constexpr int kCell = 150;       // widest and tallest a state is drawn
constexpr int kMargin = 8;       // room for glows around a look
constexpr int kNameWidth = 210;  // the column of look names
constexpr int kHeaderHeight = 30;
constexpr int kRowGap = 10;

// The flags that switch a look "on", most telling first.
constexpr const char* kOnFlags[] = {"IsChecked", "IsSelected", "IsExpanded", "IsDragOver",
                                    "IsOpen"};

// The order must match kStateNames, which labels the columns by the same index.
enum class State { Normal, Hovered, Pressed, Focused, On, Disabled };
constexpr State kStates[] = {State::Normal,  State::Hovered, State::Pressed,
                             State::Focused, State::On,      State::Disabled};
constexpr const char* kStateNames[] = {"normal", "hovered", "pressed", "focused", "on", "disabled"};

// Every trigger text the animations and effects of Object and its descendants react to.
void CollectTriggers(const ToxObject& object, std::string& triggers) {
  // Walks depth-first, appending each animation's and effect's trigger followed by a semicolon.
  for (int i = 0; i < object.ChildrenCount(); ++i) {
    const ToxObject* child = object.Children(i);
    if (auto* animation = dynamic_cast<const oxbow::ToxAnimation*>(child))
      triggers += animation->Trigger() + ";";
    if (auto* effect = dynamic_cast<const oxbow::ToxEffect*>(child))
      triggers += effect->Trigger() + ";";
    CollectTriggers(*child, triggers);
  }
}

// The flag that switches Look on, or null when it has none.
const char* OnFlag(const ToxObject& look) {
  std::string triggers;
  CollectTriggers(look, triggers);
  // Flags are tried in kOnFlags order and matched with a following equals sign, so a look reacting
  // to both IsChecked= and IsSelected= gets IsChecked.
  for (const char* flag : kOnFlags)
    if (triggers.find(std::string(flag) + "=") != std::string::npos) return flag;
  return nullptr;
}

// Looks that are pictures rather than controls have no states.
bool IsPicture(const std::string& name) {
  // rfind at position 0 is a prefix test: "iconclose" is a picture, "myicon" is not.
  return name.rfind("icon", 0) == 0 || name == "backgroundstyle";
}

// A clone of Look in State, drawn at its natural size with a margin; a null image when the
// look has no such state.
QImage DrawState(const ToxVisualObject& look, State state) {
  const char* on_flag = OnFlag(look);
  // With no on flag, the look's On cell stays empty.
  if (state == State::On && !on_flag) return {};
  if (state != State::Normal && IsPicture(look.ResourceName())) return {};
  // Sizes are truncated to whole pixels and the scene adds kMargin on every side: a 100 × 30 look
  // gets a 116 × 46 scene.
  const int width = static_cast<int>(look.Width());
  const int height = static_cast<int>(look.Height());
  oxbow::ToxBitmapScene scene(width + 2 * kMargin, height + 2 * kMargin);
  // Inside a root as in a control, where the look's own effects are painted.
  auto* holder = new oxbow::ToxLayout(nullptr);
  scene.AddRootObject(holder);
  // The states below are set on this clone, not on the style's own look.
  auto* clone = static_cast<ToxVisualObject*>(const_cast<ToxVisualObject&>(look).Clone(nullptr));
  holder->AddObject(clone);
  clone->SetBounds(kMargin, kMargin, width, height);
  oxbow::ToxLookState instance(nullptr);
  switch (state) {
    case State::Normal:
      break;
    case State::Pressed:
      // Pressed is shown with the mouse over as well, as a press happens under the pointer.
      oxbow::ShowLookState(*clone, instance, "IsMouseOver", true, true);
      oxbow::ShowLookState(*clone, instance, "IsPressed", true, true);
      break;
    case State::Hovered:
      oxbow::ShowLookState(*clone, instance, "IsMouseOver", true, true);
      break;
    case State::Focused:
      oxbow::ShowLookState(*clone, instance, "IsFocused", true, true);
      break;
    case State::On:
      oxbow::ShowLookState(*clone, instance, on_flag, true, true);
      break;
    case State::Disabled:
      // Disabled is shown by opacity alone, not through a trigger.
      clone->SetOpacity(0.4f);
      break;
  }
  scene.DrawAll();
  // A second paint after DrawAll covers areas the first paint dirtied.
  scene.Draw();
  const oxbow::ToxBitmap& bitmap = scene.Bitmap();
  // Each row is copied at four bytes per pixel, the layout of Format_RGBA8888_Premultiplied.
  QImage image(bitmap.Width(), bitmap.Height(), QImage::Format_RGBA8888_Premultiplied);
  for (int y = 0; y < bitmap.Height(); ++y)
    std::memcpy(image.scanLine(y), bitmap.Scanline(y), static_cast<size_t>(bitmap.Width()) * 4);
  return image;
}

struct Row {
  std::string name;
  std::vector<QImage> states;  // null where the look has no such state
  int height = 0;
};

Row DrawLook(const ToxVisualObject& look) {
  Row row{look.ResourceName(), {}, 0};
  for (State state : kStates) {
    QImage image = DrawState(look, state);
    // Only drawings larger than a cell shrink, keeping their aspect ratio: 300 × 60 becomes 150 ×
    // 30; smaller ones keep their size.
    if (!image.isNull() && (image.width() > kCell || image.height() > kCell))
      image = image.scaled(kCell, kCell, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // A null image has height 0, so a missing state does not raise the row.
    row.height = std::max(row.height, image.height());
    row.states.push_back(image);
  }
  // Rows are at least 24 pixels tall, so a name has room even when every drawing is small.
  row.height = std::max(row.height, 24);
  return row;
}

// One family's table: names down the left, states across.
QImage DrawSheet(const std::vector<Row>& rows, const QString& title, bool hud) {
  // The name column plus six state cells: 210 + 6 × 150 = 1110 pixels.
  const int width = kNameWidth + kCell * static_cast<int>(std::size(kStates));
  // The extra 30 is the title band above the column headers.
  int height = kHeaderHeight + 30;
  for (const Row& row : rows) height += row.height + kRowGap;
  QImage sheet(width, height, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&sheet);
  painter.setRenderHint(QPainter::Antialiasing);
  QLinearGradient backdrop(0, 0, width, height);
  if (hud) {  // translucent looks over a picture-like backdrop show their see-through panels
    backdrop.setColorAt(0, QColor(0x2A, 0x4A, 0x6A));
    backdrop.setColorAt(0.5, QColor(0x6A, 0x52, 0x7A));
    backdrop.setColorAt(1, QColor(0x2A, 0x5A, 0x50));
  } else {
    backdrop.setColorAt(0, QColor(0x44, 0x47, 0x4B));
    backdrop.setColorAt(1, QColor(0x3A, 0x3D, 0x41));
  }
  painter.fillRect(sheet.rect(), backdrop);
  QFont font = painter.font();
  font.setPixelSize(16);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(QColor(0xF0, 0xF0, 0xF0));
  painter.drawText(QRect(10, 0, width - 20, 30), Qt::AlignVCenter | Qt::AlignLeft, title);
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(QColor(0xC8, 0xC8, 0xC8));
  // Headers sit in the band below the title, each centred over its cell.
  for (size_t i = 0; i < std::size(kStates); ++i)
    painter.drawText(QRect(kNameWidth + static_cast<int>(i) * kCell, 30, kCell, kHeaderHeight),
                     Qt::AlignCenter, kStateNames[i]);
  font.setBold(false);
  painter.setFont(font);
  int y = kHeaderHeight + 30;
  for (const Row& row : rows) {
    painter.setPen(QColor(0xFF, 0xFF, 0xFF, 0x18));
    // A faint rule halfway into the gap above each row separates it from the one before.
    painter.drawLine(8, y - kRowGap / 2, width - 8, y - kRowGap / 2);
    painter.setPen(QColor(0xE8, 0xE8, 0xE8));
    painter.drawText(QRect(10, y, kNameWidth - 16, row.height), Qt::AlignVCenter | Qt::AlignLeft,
                     QString::fromStdString(row.name));
    for (size_t i = 0; i < row.states.size(); ++i) {
      const QImage& image = row.states[i];
      if (image.isNull()) continue;
      // Each drawing is centred in its cell across and in its row down.
      const int x = kNameWidth + static_cast<int>(i) * kCell + (kCell - image.width()) / 2;
      painter.drawImage(x, y + (row.height - image.height()) / 2, image);
    }
    y += row.height + kRowGap;
  }
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument is needed; --help prints usage to stdout and exits 0, and a wrong
  // argument count prints it to stderr and exits 2.
  if (argc != 2 || std::strcmp(argv[1], "--help") == 0) {
    std::fputs(kUsage, argc == 2 ? stdout : stderr);
    return argc == 2 ? 0 : 2;
  }
  // Defaults to the offscreen platform so the tool runs without a display, and keeps any value
  // already set.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt sees only the program name, so the output path is never parsed as a Qt option.
  int qt_argc = 1;
  QGuiApplication application(qt_argc, argv);
  oxbow::InstallBackend();
  oxbow::InitializeControls();
  // Registered before LoadDefaultStyle reads the style.
  oxbow::RegisterClass(oxbow::ToxLookState::StaticClass());
  oxbow::LoadDefaultStyle();
  ToxObject* root = oxbow::DefaultStyleRoot();
  if (!root) {
    std::fputs("style_gallery: the default style cannot be read\n", stderr);
    return 1;
  }
  std::vector<Row> plain, hud;
  std::vector<std::string> seen;
  // Only direct children of the style root are drawn, one row each.
  for (int i = 0; i < root->ChildrenCount(); ++i) {
    auto* look = dynamic_cast<ToxVisualObject*>(root->Children(i));
    if (!look) continue;  // the brush resource
    // Names are compared in lower case, so looks that differ only in case give a single row, from
    // the first one met.
    std::string lower = look->ResourceName();
    std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
    if (std::find(seen.begin(), seen.end(), lower) != seen.end()) continue;  // never found
    // Looks whose lowercased name starts with "hud" go to the second sheet and the rest to the
    // first.
    seen.push_back(lower);
    (lower.rfind("hud", 0) == 0 ? hud : plain).push_back(DrawLook(*look));
  }
  const QImage left = DrawSheet(plain, "Default style: plain looks", false);
  const QImage right = DrawSheet(hud, "Default style: hud looks", true);
  // The two sheets sit side by side, as tall as the taller one; the fill shows below the shorter
  // one.
  QImage sheet(left.width() + right.width(), std::max(left.height(), right.height()),
               QImage::Format_ARGB32_Premultiplied);
  sheet.fill(QColor(0x30, 0x32, 0x36));
  QPainter painter(&sheet);
  painter.drawImage(0, 0, left);
  painter.drawImage(left.width(), 0, right);
  // The painter is ended before saving so all drawing has reached the image.
  painter.end();
  // save picks the image format from the file name's extension.
  if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
    std::fprintf(stderr, "style_gallery: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
