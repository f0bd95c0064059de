/*
 * Builds each class's full property table and keeps the process-wide registry through which
 * streams find classes by name. The constructor merges the parent's resolved list with the class's
 * own declarations. The table therefore holds pointers into its own and every ancestor's property
 * vectors, and must not outlive them. A name-sorted copy serves FindProperty. SameValue defines
 * per-kind equality for IsDefault and SameIn.
 */
#include "oxbow/classes/ox_class_info.h"

#include <algorithm>
#include <cassert>
#include <mutex>
#include <utility>

#include "oxbow/classes/ox_color_text.h"
#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

bool ToxPropertyInfo::IsScalar() const {
  switch (kind) {
    case ToxPropKind::Integer:
    case ToxPropKind::Float:
    case ToxPropKind::Boolean:
    case ToxPropKind::Enum:
    case ToxPropKind::Set:
    case ToxPropKind::String:
    case ToxPropKind::WideString:
    case ToxPropKind::Color:
      return true;
    case ToxPropKind::Object:
    case ToxPropKind::Component:
    case ToxPropKind::Event:
    case ToxPropKind::Collection:
      break;
  }
  return false;
}

bool ToxPropertyInfo::IsDefault(const ToxPersistent& instance) const {
  // Without a declared default or a getter this is false, so such a property never counts as
  // default.
  return default_value && get && SameValue(get(instance), *default_value);
}

bool ToxPropertyInfo::SameIn(const ToxPersistent& instance, const ToxPersistent& other) const {
  return get && SameValue(get(instance), get(other));
}

bool ToxPropertyInfo::SameValue(const ToxValue& a, const ToxValue& b) const {
  if (kind == ToxPropKind::Float) {
    // Single precision is what the object holds, so compare at that precision.
    auto as_float = [](const ToxValue& v) {
      if (auto d = std::get_if<double>(&v)) return static_cast<float>(*d);
      if (auto i = std::get_if<int64_t>(&v)) return static_cast<float>(*i);
      return 0.0f;
    };
    // A float field set from 0.1 reads back as the double 0.100000001490116…, which is unequal to
    // a default of 0.1 until both are narrowed to float; an integer default of 0 also matches 0.0.
    return as_float(a) == as_float(b);
  }
  if (kind == ToxPropKind::Color) {
    // A colour given by name or in lower case still means the colour.
    auto x = std::get_if<std::string>(&a);
    auto y = std::get_if<std::string>(&b);
    return x && y && ReadColorText(*x) == ReadColorText(*y);
  }
  if (kind == ToxPropKind::Enum || kind == ToxPropKind::Set) {
    if (auto x = std::get_if<ToxIdent>(&a))
      if (auto y = std::get_if<ToxIdent>(&b)) return SameText(x->name, y->name);
  }
  return a == b;
}

ToxClassInfo::ToxClassInfo(std::string name, const ToxClassInfo* parent, Factory factory,
                           std::vector<ToxPropertyInfo> properties)
    : name_(std::move(name)),
      parent_(parent),
      factory_(std::move(factory)),
      properties_(std::move(properties)) {
  // This copies pointers into the parent's tables, which is why the parent must be complete and
  // outlive this class.
  if (parent_) all_ = parent_->all_;
  for (const ToxPropertyInfo& p : properties_) {
    auto same = std::find_if(all_.begin(), all_.end(),
                             [&](const ToxPropertyInfo* q) { return SameText(q->name, p.name); });
    // A redeclared name overwrites the ancestor's pointer in its slot, so stream order holds:
    // parent [Name, Tag] with own [Tag, Color] gives [Name, own Tag, Color]. The pointers stay
    // valid because properties_ is not resized after initialisation.
    if (same == all_.end()) {
      all_.push_back(&p);
      continue;
    }
    // Two declarations of one name in one class would leave one of them unreachable.
    assert(std::none_of(std::as_const(properties_).data(), &p,
                        [&](const ToxPropertyInfo& q) { return SameText(q.name, p.name); }) &&
           "a property declared twice in one class");
    *same = &p;
  }
  by_name_ = all_;
  std::sort(by_name_.begin(), by_name_.end(),
            [](const ToxPropertyInfo* a, const ToxPropertyInfo* b) {
              return CompareText(a->name, b->name) < 0;
            });
}

bool ToxClassInfo::InheritsFrom(const ToxClassInfo& other) const {
  for (const ToxClassInfo* c = this; c; c = c->parent_)
    if (c == &other) return true;
  return false;
}

const ToxPropertyInfo* ToxClassInfo::FindProperty(std::string_view name) const {
  auto found = std::lower_bound(
      by_name_.begin(), by_name_.end(), name,
      [](const ToxPropertyInfo* p, std::string_view n) { return CompareText(p->name, n) < 0; });
  // lower_bound gives the first name not below the key; SameText confirms it is the key itself.
  if (found == by_name_.end() || !SameText((*found)->name, name)) return nullptr;
  return *found;
}

namespace {

struct Registry {
  std::mutex mutex;  // registration may happen from static set-up in tests and tools
  std::vector<const ToxClassInfo*> classes;
};

Registry& TheRegistry() {
  // Built on first use, so registration from other files' static initialisers finds it ready.
  static Registry registry;
  return registry;
}

}  // namespace

void RegisterClass(const ToxClassInfo& info) {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // Re-registering a name, ignoring case, replaces the earlier class in its slot and keeps
  // registration order.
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

std::vector<const ToxClassInfo*> RegisteredClasses() {
  Registry& r = TheRegistry();
  std::lock_guard lock(r.mutex);
  // A copy, so callers iterate without holding the lock.
  return r.classes;
}

}  // namespace oxbow
