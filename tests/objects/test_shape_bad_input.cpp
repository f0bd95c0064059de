// Every shape painted and hit-tested with undefined, infinite, huge, negative and zero numbers in
// its size and in each of its published numbers, under each of its own enumeration values and
// switches: nothing may crash, hang or raise.
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/objects/ox_shape_classes.h"
#include "oxbow/scene/ox_object.h"
#include "shape_scene.h"

namespace oxbow::testing {
namespace {

std::vector<const ToxClassInfo*> ShapeClasses() {
  InitializeShapes();
  std::vector<const ToxClassInfo*> classes;
  for (const auto& [category, info] : RegisteredObjectCategories())
    if (category == "Shapes") classes.push_back(info);
  return classes;
}

constexpr float kBadSizes[] = {std::numeric_limits<float>::quiet_NaN(),
                               std::numeric_limits<float>::infinity(),
                               -std::numeric_limits<float>::infinity(),
                               1e30f,
                               -1e30f,
                               -3,
                               0,
                               1e-30f};
// A million wide: a dashed stroke that wide once kept the rasteriser busy for minutes.
constexpr float kBadNumbers[] = {std::numeric_limits<float>::quiet_NaN(),
                                 std::numeric_limits<float>::infinity(),
                                 -std::numeric_limits<float>::infinity(),
                                 1e6f,
                                 1e30f,
                                 -1e30f,
                                 -3,
                                 0,
                                 1e-30f};

// A way to set up the object before the bad number goes in, with its name for messages.
struct Variant {
  std::string name;
  std::function<void(ToxPersistent&)> apply;
};

// The default, each value of each enumeration and each switch the shape publishes beyond those
// of every visual object.
std::vector<Variant> Variants(const ToxClassInfo& info) {
  std::vector<Variant> variants = {{"defaults", [](ToxPersistent&) {}}};
  const ToxClassInfo& visual = ToxVisualObject::StaticClass();
  for (const ToxPropertyInfo* p : info.AllProperties()) {
    if (!p->set || visual.FindProperty(p->name)) continue;
    if (p->kind == ToxPropKind::Enum)
      for (const std::string& value : p->enum_info->names)
        variants.push_back({p->name + " = " + value,
                            [p, value](ToxPersistent& o) { p->set(o, ToxIdent{value}); }});
    if (p->kind == ToxPropKind::Boolean)
      for (bool value : {false, true})
        variants.push_back({p->name + " = " + (value ? "true" : "false"),
                            [p, value](ToxPersistent& o) { p->set(o, value); }});
  }
  return variants;
}

class ShapeBadInput : public ShapeScene, public ::testing::WithParamInterface<const ToxClassInfo*> {
 protected:
  ToxVisualObject& AddShape(const Variant& variant) {
    auto* object = dynamic_cast<ToxVisualObject*>(GetParam()->Create(nullptr));
    EXPECT_NE(object, nullptr);
    root_->AddObject(object);
    object->SetBounds(10, 10, 40, 30);
    if (auto* text = object->ClassInfo().FindProperty("Text"))
      text->set(*object, WideString(u"Some text"));
    variant.apply(*object);
    return *object;
  }

  void PaintAndHit(ToxVisualObject& object) {
    EXPECT_NO_THROW(Draw());
    for (float x : {10.0f, 30.0f, 49.0f}) object.PointInObject(x, 20);
  }
};

TEST_P(ShapeBadInput, InTheSize) {
  for (const Variant& variant : Variants(*GetParam()))
    for (float bad : kBadSizes) {
      SCOPED_TRACE(variant.name + ", size " + std::to_string(bad));
      ToxVisualObject& object = AddShape(variant);
      object.SetBounds(10, 10, bad, 30);
      PaintAndHit(object);
      object.SetBounds(10, 10, 40, bad);
      PaintAndHit(object);
      delete &object;
    }
}

TEST_P(ShapeBadInput, InEachPublishedNumber) {
  std::vector<const ToxPropertyInfo*> numbers;
  for (const ToxPropertyInfo* p : GetParam()->AllProperties())
    if (p->kind == ToxPropKind::Float && p->set && p->name != "Width" && p->name != "Height")
      numbers.push_back(p);
  for (const Variant& variant : Variants(*GetParam()))
    for (const ToxPropertyInfo* p : numbers)
      for (float bad : kBadNumbers) {
        SCOPED_TRACE(variant.name + ", " + p->name + " = " + std::to_string(bad));
        ToxVisualObject& object = AddShape(variant);
        p->set(object, static_cast<double>(bad));
        PaintAndHit(object);
        delete &object;
      }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShapeBadInput, ::testing::ValuesIn(ShapeClasses()),
                         [](const ::testing::TestParamInfo<const ToxClassInfo*>& info) {
                           return info.param->Name();
                         });

}  // namespace
}  // namespace oxbow::testing
