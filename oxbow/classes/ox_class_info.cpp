#include "oxbow/classes/ox_class_info.h"

#include <algorithm>
#include <mutex>

#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

int ToxEnumInfo::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], name)) return static_cast<int>(i);
  return -1;
}

bool ToxPropertyInfo::IsDefault(const ToxPersistent& instance) const {
  if (!default_value || !get) return false;
  ToxValue value = get(instance);
  if (kind == ToxPropKind::Float) {
    // Single precision is what the object holds, so compare at that precision.
    auto as_float = [](const ToxValue& v) {
      if (auto d = std::get_if<double>(&v)) return static_cast<float>(*d);
      if (auto i = std::get_if<int64_t>(&v)) return static_cast<float>(*i);
      return 0.0f;
    };
    return as_float(value) == as_float(*default_value);
  }
  if (kind == ToxPropKind::Enum || kind == ToxPropKind::Set) {
    if (auto a = std::get_if<ToxIdent>(&value))
      if (auto b = std::get_if<ToxIdent>(&*default_value)) return SameText(a->name, b->name);
  }
  return value == *default_value;
}

ToxClassInfo::ToxClassInfo(std::string name, const ToxClassInfo* parent, Factory factory,
                           std::vector<ToxPropertyInfo> properties)
    : name_(std::move(name)),
      parent_(parent),
      factory_(std::move(factory)),
      properties_(std::move(properties)) {}

bool ToxClassInfo::InheritsFrom(const ToxClassInfo& other) const {
  for (const ToxClassInfo* c = this; c; c = c->parent_)
    if (c == &other) return true;
  return false;
}

const ToxPropertyInfo* ToxClassInfo::FindProperty(std::string_view name) const {
  for (const ToxClassInfo* c = this; c; c = c->parent_)
    for (const ToxPropertyInfo& p : c->properties_)
      if (SameText(p.name, name)) return &p;
  return nullptr;
}

std::vector<const ToxPropertyInfo*> ToxClassInfo::AllProperties() const {
  std::vector<const ToxPropertyInfo*> result =
      parent_ ? parent_->AllProperties() : std::vector<const ToxPropertyInfo*>{};
  for (const ToxPropertyInfo& p : properties_) {
    auto same = std::find_if(result.begin(), result.end(),
                             [&](const ToxPropertyInfo* q) { return SameText(q->name, p.name); });
    if (same != result.end())
      *same = &p;
    else
      result.push_back(&p);
  }
  return result;
}

namespace {

struct Registry {
  std::mutex mutex;  // registration may happen from static set-up in tests and tools
  std::vector<const ToxClassInfo*> classes;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterClass(const ToxClassInfo& info) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  for (const ToxClassInfo*& existing : r.classes)
    if (SameText(existing->Name(), info.Name())) {
      existing = &info;
      return;
    }
  r.classes.push_back(&info);
}

const ToxClassInfo* FindClass(std::string_view name) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  for (const ToxClassInfo* c : r.classes)
    if (SameText(c->Name(), name)) return c;
  return nullptr;
}

}  // namespace oxbow
