// Every class in the registry, one case each: created by its name, a default instance streams
// unchanged through the binary and the text form, and every published value reads back what it
// was given. A class registered later is covered without new test code.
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
};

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

INSTANTIATE_TEST_SUITE_P(Registry, RegisteredClass, ::testing::ValuesIn(EveryRegisteredClass()),
                         [](const ::testing::TestParamInfo<const ToxClassInfo*>& info) {
                           return info.param->Name();
                         });

}  // namespace
}  // namespace oxbow
