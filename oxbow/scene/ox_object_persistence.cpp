// How object trees are written, read and copied.
#include <memory>

#include "oxbow/classes/ox_object_reader.h"
#include "oxbow/classes/ox_object_writer.h"
#include "oxbow/classes/ox_text_form.h"
#include "oxbow/scene/ox_object.h"

namespace oxbow {
namespace {

// Streams carry an empty root name; the object keeps its own.
class NameBlanker {
 public:
  // The name is saved and blanked for the life of this guard; the destructor puts it back even
  // when writing throws.
  explicit NameBlanker(ToxObject& object) : object_(object), name_(object.Name()) {
    object_.SetName("");
  }
  ~NameBlanker() { object_.SetName(name_); }

 private:
  ToxObject& object_;
  std::string name_;
};

// A function-local static, so RegisterObjects may run from other static initialisers without
// depending on initialisation order.
std::vector<std::pair<std::string, const ToxClassInfo*>>& Categories() {
  static std::vector<std::pair<std::string, const ToxClassInfo*>> categories;
  return categories;
}

}  // namespace

// A content container reports nothing itself; its parent reports the container's stored children,
// before the container. With content child C holding A and B, proc sees A, B, then C if C is
// stored. An unstored container still has its stored children reported.
void ToxObject::GetChildren(const std::function<void(ToxComponent*)>& proc, ToxComponent* root) {
  if (IsContent()) return;
  for (ToxObject* child : ChildList()) {
    if (child->IsContent()) {
      for (ToxObject* inner : child->ChildList())
        if (inner->Stored()) proc(inner);
    }
    if (child->Stored()) proc(child);
  }
}

ToxComponent* ToxObject::GetParentComponent() const {
  ToxObject* parent = Parent();
  // Skips exactly one level: a stream parent that passes its parent on is replaced by its own
  // parent.
  if (parent && parent->PassesParentComponent()) parent = parent->Parent();
  if (parent) return parent;
  // A root reports its scene's component; an object in neither a tree nor a scene has none.
  return Scene() ? Scene()->SceneComponent() : nullptr;
}

void ToxObject::SetParentComponent(ToxComponent* value) {
  // Leaves the old parent first; a value that is neither an object nor a scene, null included,
  // leaves the object detached.
  if (Parent()) Parent()->RemoveObject(this);
  if (auto object = dynamic_cast<ToxObject*>(value))
    object->AddObject(this);
  else if (auto scene = dynamic_cast<IoxScene*>(value))
    scene->AddRootObject(this);
}

void ToxObject::SaveToBinStream(ToxStream& stream) {
  NameBlanker blank(*this);
  WriteComponentToStream(stream, *this);
}

void ToxObject::SaveToStream(ToxStream& stream) {
  ToxMemoryStream binary;
  SaveToBinStream(binary);
  // Writing left the position at the end; the conversion must read from the start.
  binary.SetPosition(0);
  ObjectBinaryToText(binary, stream);
}

ToxObject* ToxObject::Clone(ToxComponent* owner) {
  ToxMemoryStream binary;
  SaveToBinStream(binary);
  binary.SetPosition(0);
  // Held by unique_ptr so the new component is freed when it is not a ToxObject or when ReadRoot
  // throws; released only after reading succeeded.
  std::unique_ptr<ToxPersistent> created(ClassInfo().Create(owner));
  auto copy = dynamic_cast<ToxObject*>(created.get());
  if (!copy) return nullptr;
  ToxObjectReader(binary).ReadRoot(*copy);
  created.release();
  return copy;
}

bool LoadObjectFromBinStream(ToxObject& object, ToxStream& stream) {
  try {
    ToxObjectReader(stream).ReadRoot(object);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

ToxObject* CreateObjectFromBinStream(ToxComponent* owner, ToxStream& stream,
                                     ToxReadOptions options) {
  ToxComponent* created = CreateComponentFromStream(owner, stream, std::move(options));
  if (auto object = dynamic_cast<ToxObject*>(created)) return object;
  // A component of another class is freed rather than leaked; a failed creation deletes null,
  // which does nothing.
  delete created;
  return nullptr;
}

ToxObject* CreateObjectFromStream(ToxComponent* owner, ToxStream& stream, ToxReadOptions options) {
  try {
    ToxMemoryStream binary;
    ObjectTextToBinary(stream, binary);
    binary.SetPosition(0);
    return CreateObjectFromBinStream(owner, binary, std::move(options));
  } catch (const std::exception&) {
    return nullptr;
  }
}

void RegisterObjects(const std::string& category,
                     std::initializer_list<const ToxClassInfo*> classes) {
  for (const ToxClassInfo* info : classes) {
    RegisterClass(*info);
    // No check for repeats: registering a class twice lists it twice under its categories.
    Categories().emplace_back(category, info);
  }
}

const std::vector<std::pair<std::string, const ToxClassInfo*>>& RegisteredObjectCategories() {
  return Categories();
}

}  // namespace oxbow
