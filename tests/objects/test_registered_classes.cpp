// Every class in the registry, one case each: created by its name, a default instance streams
// unchanged through the binary and the text form, every published value reads back what it
// was given, a fresh instance holds every declared default, and every property, its
// sub-objects' included, set to any value it can store survives a write and a read. A class
// registered later is covered without new test code.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "oxbow/ani/ox_animation_classes.h"
#include "oxbow/classes/ox_class_builder.h"
#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/controls/ox_control_classes.h"
#include "oxbow/objects/ox_design_classes.h"
#include "oxbow/objects/ox_effect_classes.h"
#include "oxbow/objects/ox_shape_classes.h"

namespace oxbow {
namespace {

// Streams any class that is no component the way sub-objects stream: as its property "Part".
class PartHolder : public ToxComponent {
  OX_CLASS(PartHolder, ToxComponent)

  explicit PartHolder(std::unique_ptr<ToxPersistent> part)
      : ToxComponent(nullptr), part_(std::move(part)) {}
  ToxPersistent* Part() { return part_.get(); }

 private:
  std::unique_ptr<ToxPersistent> part_;
};

const ToxClassInfo& PartHolder::StaticClass() {
  static const auto info = ToxClassBuilder<PartHolder>().Object("Part", &PartHolder::Part).Build();
  return *info;
}

std::vector<const ToxClassInfo*> EveryRegisteredClass() {
  // A language component takes the environment's language as it loads: none here, so that it
  // reads back as it was written.
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
  InitializeEffects();  // registers the scene classes too
  InitializeShapes();
  InitializeDesignObjects();
  InitializeAnimations();
  InitializeControls();
  return RegisteredClasses();
}

class RegisteredClass : public ::testing::TestWithParam<const ToxClassInfo*> {
 protected:
  // A default instance wrapped as the root of a stream: components are roots themselves.
  struct Root {
    std::unique_ptr<ToxComponent> component;
    ToxPersistent* instance = nullptr;
  };

  Root CreateRoot() const {
    std::unique_ptr<ToxPersistent> created(GetParam()->Create(nullptr));
    if (!created) return {};
    ToxPersistent* instance = created.get();
    if (auto component = dynamic_cast<ToxComponent*>(instance)) {
      created.release();
      return {std::unique_ptr<ToxComponent>(component), instance};
    }
    return {std::make_unique<PartHolder>(std::move(created)), instance};
  }

  static std::vector<uint8_t> Write(ToxComponent& root) {
    ToxMemoryStream stream;
    WriteComponentToStream(stream, root);
    return stream.Bytes();
  }

  // The instance written into a fresh root, then Path resolved in it.
  static ToxPersistent* ReadBack(const std::vector<uint8_t>& bytes, Root& into,
                                 const std::vector<const ToxPropertyInfo*>& path) {
    ToxMemoryStream stream(bytes);
    ToxObjectReader(stream).ReadRoot(*into.component);
    return Resolve(*into.instance, path);
  }

  // The sub-object that Path's last property belongs to.
  static ToxPersistent* Resolve(ToxPersistent& instance,
                                const std::vector<const ToxPropertyInfo*>& path) {
    ToxPersistent* target = &instance;
    for (size_t i = 0; target && i + 1 < path.size(); ++i) target = path[i]->object(*target);
    return target;
  }
};

// Each scalar property of the class and of its value objects (two levels down: a brush's
// gradient's style), as the chain of properties that leads to it from a fresh Instance. Inner
// controls are left out: their owners lay them out, so their sizes are the owners' to keep.
void CollectScalarPaths(ToxPersistent& instance, std::vector<const ToxPropertyInfo*>& path,
                        std::vector<std::vector<const ToxPropertyInfo*>>& paths) {
  for (const ToxPropertyInfo* p : instance.ClassInfo().AllProperties()) {
    path.push_back(p);
    if (p->IsScalar() && p->get && p->set) {
      paths.push_back(path);
    } else if (p->kind == ToxPropKind::Object && p->object && path.size() < 3) {
      ToxPersistent* part = p->object(instance);
      if (part && !dynamic_cast<ToxComponent*>(part)) CollectScalarPaths(*part, path, paths);
    }
    path.pop_back();
  }
}

std::vector<std::vector<const ToxPropertyInfo*>> ScalarPaths(ToxPersistent& instance) {
  std::vector<std::vector<const ToxPropertyInfo*>> paths;
  std::vector<const ToxPropertyInfo*> path;
  CollectScalarPaths(instance, path, paths);
  return paths;
}

// True when every object along Path is written with its owner, so its values can survive.
bool PathIsStored(ToxPersistent& instance, const std::vector<const ToxPropertyInfo*>& path) {
  ToxPersistent* owner = &instance;
  for (size_t i = 0; owner && i + 1 < path.size(); ++i) {
    if (!path[i]->IsStored(*owner)) return false;
    owner = path[i]->object(*owner);
  }
  return owner != nullptr;
}

std::string PathText(const std::vector<const ToxPropertyInfo*>& path) {
  std::string text;
  for (const ToxPropertyInfo* p : path) text += (text.empty() ? "" : ".") + p->name;
  return text;
}

// Values a property of its kind may be given: its declared default, one unlike the fresh
// value, and the plain values of its kind.
std::vector<ToxValue> CandidateValues(const ToxPropertyInfo& p, const ToxValue& fresh) {
  std::vector<ToxValue> values;
  if (p.default_value) values.push_back(*p.default_value);
  switch (p.kind) {
    case ToxPropKind::Boolean:
      values.insert(values.end(), {true, false});
      break;
    case ToxPropKind::Enum:
      for (const std::string& name : p.enum_info->names) values.push_back(ToxIdent{name});
      break;
    case ToxPropKind::Set:
      values.push_back(ToxSetMembers{});
      values.push_back(ToxSetMembers{p.enum_info->names.front()});
      break;
    case ToxPropKind::Integer:
      values.insert(values.end(), {int64_t{0}, int64_t{1}});
      if (auto i = std::get_if<int64_t>(&fresh)) values.push_back(*i + 3);
      break;
    case ToxPropKind::Float:
      values.insert(values.end(), {0.0, 1.5});
      if (auto d = std::get_if<double>(&fresh)) values.push_back(*d + 3);
      break;
    case ToxPropKind::String:
      values.insert(values.end(), {std::string(), std::string("x7")});
      break;
    case ToxPropKind::WideString:
      values.insert(values.end(), {WideString(), WideString(u"x7")});
      break;
    case ToxPropKind::Color:
      values.insert(values.end(), {std::string("#FF123456"), std::string("#00000000")});
      break;
    default:
      break;
  }
  return values;
}

TEST_P(RegisteredClass, IsCreatableByNameAsItself) {
  const ToxClassInfo& info = *GetParam();
  EXPECT_EQ(FindClass(info.Name()), &info);
  ASSERT_TRUE(info.IsCreatable());
  std::unique_ptr<ToxPersistent> instance(info.Create(nullptr));
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(&instance->ClassInfo(), &info);
}

TEST_P(RegisteredClass, DefaultInstanceStreamsUnchangedThroughBothForms) {
  Root written = CreateRoot();
  ASSERT_NE(written.component, nullptr);
  const std::vector<uint8_t> bytes = Write(*written.component);

  ToxMemoryStream binary(bytes);
  ToxMemoryStream text;
  ObjectBinaryToText(binary, text);
  text.SetPosition(0);
  ToxMemoryStream from_text;
  ObjectTextToBinary(text, from_text);
  EXPECT_EQ(from_text.Bytes(), bytes) << std::string(text.Bytes().begin(), text.Bytes().end());

  Root read = CreateRoot();
  ASSERT_NE(read.component, nullptr);
  std::vector<std::string> skipped;
  ToxReadOptions options;
  options.on_skip = [&](const ToxReadSkip& skip) { skipped.push_back(skip.property); };
  binary.SetPosition(0);
  ToxObjectReader(binary, options).ReadRoot(*read.component);
  EXPECT_EQ(skipped, std::vector<std::string>{});
  EXPECT_EQ(Write(*read.component), bytes);
}

TEST_P(RegisteredClass, PublishedValuesReadBackWhatTheyWereGiven) {
  Root root = CreateRoot();
  ASSERT_NE(root.instance, nullptr);
  ToxPersistent& instance = *root.instance;
  for (const ToxPropertyInfo* p : GetParam()->AllProperties()) {
    if (!p->IsScalar() || !p->set) continue;
    SCOPED_TRACE(p->name);
    const ToxValue value = p->get(instance);
    ASSERT_NO_THROW(p->set(instance, value));
    EXPECT_EQ(p->get(instance), value);
  }
}

TEST_P(RegisteredClass, FreshInstanceHoldsEveryDeclaredDefault) {
  Root root = CreateRoot();
  ASSERT_NE(root.instance, nullptr);
  for (const ToxPropertyInfo* p : GetParam()->AllProperties()) {
    if (!p->default_value || !p->get) continue;
    EXPECT_TRUE(p->IsDefault(*root.instance))
        << p->name << ": declared " << ValueToDebugString(*p->default_value) << ", constructed "
        << ValueToDebugString(p->get(*root.instance));
  }
}

TEST_P(RegisteredClass, EveryStoredValueSurvivesAWriteAndARead) {
  Root probe = CreateRoot();
  ASSERT_NE(probe.instance, nullptr);
  for (const auto& scalar_path : ScalarPaths(*probe.instance)) {
    const ToxPropertyInfo& p = *scalar_path.back();
    ToxPersistent* probe_target = Resolve(*probe.instance, scalar_path);
    ASSERT_NE(probe_target, nullptr) << PathText(scalar_path);
    for (const ToxValue& value : CandidateValues(p, p.get(*probe_target))) {
      Root written = CreateRoot();
      ToxPersistent* target = Resolve(*written.instance, scalar_path);
      try {
        p.set(*target, value);
      } catch (const std::exception&) {
        continue;  // a value this property refuses
      }
      if (!p.IsStored(*target) || !PathIsStored(*written.instance, scalar_path)) continue;
      const ToxValue held = p.get(*target);
      Root read = CreateRoot();
      ToxPersistent* read_target = ReadBack(Write(*written.component), read, scalar_path);
      ASSERT_NE(read_target, nullptr) << PathText(scalar_path);
      EXPECT_TRUE(p.SameValue(p.get(*read_target), held))
          << PathText(scalar_path) << " set to " << ValueToDebugString(held) << " reads back as "
          << ValueToDebugString(p.get(*read_target));
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, RegisteredClass, ::testing::ValuesIn(EveryRegisteredClass()),
                         [](const ::testing::TestParamInfo<const ToxClassInfo*>& info) {
                           return info.param->Name();
                         });

}  // namespace
}  // namespace oxbow
