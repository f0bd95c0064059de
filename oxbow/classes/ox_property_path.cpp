/*
 * Resolves dotted paths against an object, then reads or writes the property found. The
 * constructor walks sub-object properties one segment at a time and records either a published
 * property or a defined property's name. Get and Set dispatch on which one was recorded; a defined
 * property is looked up again by name on each call. Values of non-binary defined properties pass
 * through a temporary memory stream so that the owner's procs can be driven with a ToxValue. The
 * free functions wrap a handle and turn any std::exception into false.
 */
#include "oxbow/classes/ox_property_path.h"

namespace oxbow {

ToxPropertyHandle::ToxPropertyHandle(ToxPersistent& root, std::string_view path) {
  ToxPersistent* object = &root;
  while (true) {
    const size_t dot = path.find('.');
    const std::string_view segment = path.substr(0, dot);
    // An empty segment, from an empty path, a leading or trailing dot or two dots in a row, leaves
    // the handle invalid; for example "Fill..Color" stops at the second segment.
    if (segment.empty()) return;
    if (dot == std::string_view::npos) {
      ToxDefinedProperty defined;
      if (FindDefinedProperty(*object, segment, defined)) {
        object_ = object;
        defined_name_ = defined.name;
        return;
      }
      // property_ may be set to null here, but object_ is set only on success, so IsValid stays
      // false for an unknown name.
      property_ = object->ClassInfo().FindProperty(segment);
      if (property_) object_ = object;
      return;
    }
    const ToxPropertyInfo* p = object->ClassInfo().FindProperty(segment);
    if (!p || p->kind != ToxPropKind::Object) return;
    // A null sub-object ends resolution with the handle invalid, because nothing can hold the next
    // segment.
    object = p->object(*object);
    if (!object) return;
    path.remove_prefix(dot + 1);
  }
}

ToxValue ToxPropertyHandle::Get() const {
  if (!IsValid()) throw ToxPropertyError("No property to read");
  if (property_) {
    if (!property_->get) throw ToxPropertyError(property_->name + " holds no value");
    return property_->get(*object_);
  }
  ToxDefinedProperty defined;
  // The search result is not checked; the name was found at construction, so this relies on
  // DefineProperties declaring the same names on each call.
  FindDefinedProperty(*object_, defined_name_, defined);
  if (defined.binary) {
    if (!defined.write_binary) throw ToxPropertyError(defined_name_ + " cannot be written");
    ToxMemoryStream payload;
    defined.write_binary(payload);
    return std::move(payload.Bytes());
  }
  if (!defined.write) throw ToxPropertyError(defined_name_ + " cannot be written");
  ToxMemoryStream buffer;
  ToxBinaryWriter writer(buffer);
  defined.write(writer);
  // Rewinding lets the bytes that the owner's write proc just produced be read back as one stream
  // value.
  buffer.SetPosition(0);
  ToxBinaryReader reader(buffer);
  return ReadValue(reader);
}

void ToxPropertyHandle::Set(const ToxValue& value) const {
  if (!IsValid()) throw ToxPropertyError("No property to write");
  if (property_) {
    if (!property_->set)
      throw ToxPropertyError(property_->name +
                             (property_->IsScalar() ? " is read-only" : " holds no value"));
    property_->set(*object_, value);
    return;
  }
  ToxDefinedProperty defined;
  FindDefinedProperty(*object_, defined_name_, defined);
  if (defined.binary) {
    auto bytes = std::get_if<ToxBytes>(&value);
    if (!bytes) throw ToxPropertyError(defined_name_ + " takes bytes");
    if (!defined.read_binary) throw ToxPropertyError(defined_name_ + " cannot be read");
    ToxMemoryStream payload(*bytes);
    defined.read_binary(payload);
    return;
  }
  if (!defined.read) throw ToxPropertyError(defined_name_ + " cannot be read");
  ToxMemoryStream buffer;
  ToxBinaryWriter writer(buffer);
  // The value is encoded with WriteValue first, so the owner's read proc consumes it as if it came
  // from a stream.
  WriteValue(writer, value);
  buffer.SetPosition(0);
  ToxBinaryReader reader(buffer);
  defined.read(reader);
}

bool GetPropertyValue(ToxPersistent& root, std::string_view path, ToxValue& value) {
  try {
    value = ToxPropertyHandle(root, path).Get();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool SetPropertyValue(ToxPersistent& root, std::string_view path, const ToxValue& value) {
  try {
    ToxPropertyHandle(root, path).Set(value);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace oxbow
