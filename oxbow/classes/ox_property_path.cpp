#include "oxbow/classes/ox_property_path.h"

namespace oxbow {
namespace {

class FindingFiler : public ToxFiler {
 public:
  FindingFiler(std::string_view name, ToxDefinedProperty& found) : name_(name), found_(found) {}

  void DefineProperty(const std::string& name, const ReadProc& read, const WriteProc& write,
                      bool has_data) override {
    if (matched_ || !SameText(name, name_)) return;
    matched_ = true;
    found_ = {name, read, write, nullptr, nullptr, false, has_data};
  }
  void DefineBinaryProperty(const std::string& name, const StreamProc& read,
                            const StreamProc& write, bool has_data) override {
    if (matched_ || !SameText(name, name_)) return;
    matched_ = true;
    found_ = {name, nullptr, nullptr, read, write, true, has_data};
  }
  bool Matched() const { return matched_; }

 private:
  std::string_view name_;
  ToxDefinedProperty& found_;
  bool matched_ = false;
};

}  // namespace

bool FindDefinedProperty(ToxPersistent& object, std::string_view name, ToxDefinedProperty& found) {
  FindingFiler filer(name, found);
  object.DefineProperties(filer);
  return filer.Matched();
}

ToxPropertyTarget ResolvePropertyPath(ToxPersistent& root, std::string_view path) {
  ToxPersistent* object = &root;
  while (true) {
    size_t dot = path.find('.');
    std::string_view segment = path.substr(0, dot);
    if (segment.empty()) return {};
    if (dot == std::string_view::npos) {
      ToxDefinedProperty defined;
      if (FindDefinedProperty(*object, segment, defined)) return {object, nullptr, defined.name};
      const ToxPropertyInfo* p = object->ClassInfo().FindProperty(segment);
      if (!p) return {};
      return {object, p, {}};
    }
    const ToxPropertyInfo* p = object->ClassInfo().FindProperty(segment);
    if (!p || p->kind != ToxPropKind::Object) return {};
    object = p->object(*object);
    if (!object) return {};
    path.remove_prefix(dot + 1);
  }
}

bool GetPropertyValue(ToxPersistent& root, std::string_view path, ToxValue& value) {
  try {
    ToxPropertyTarget target = ResolvePropertyPath(root, path);
    if (!target) return false;
    if (target.property) {
      if (!target.property->get) return false;
      value = target.property->get(*target.object);
      return true;
    }
    ToxDefinedProperty defined;
    FindDefinedProperty(*target.object, target.defined_name, defined);
    ToxMemoryStream buffer;
    if (defined.binary) {
      ToxMemoryStream payload;
      defined.write_binary(payload);
      value = std::move(payload.Bytes());
      return true;
    }
    ToxBinaryWriter writer(buffer);
    defined.write(writer);
    buffer.SetPosition(0);
    ToxBinaryReader reader(buffer);
    value = ReadValue(reader);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool SetPropertyValue(ToxPersistent& root, std::string_view path, const ToxValue& value) {
  try {
    ToxPropertyTarget target = ResolvePropertyPath(root, path);
    if (!target) return false;
    if (target.property) {
      if (!target.property->set) return false;
      target.property->set(*target.object, value);
      return true;
    }
    ToxDefinedProperty defined;
    FindDefinedProperty(*target.object, target.defined_name, defined);
    if (defined.binary) {
      auto bytes = std::get_if<ToxBytes>(&value);
      if (!bytes) return false;
      ToxMemoryStream payload(*bytes);
      defined.read_binary(payload);
      return true;
    }
    ToxMemoryStream buffer;
    ToxBinaryWriter writer(buffer);
    WriteValue(writer, value);
    buffer.SetPosition(0);
    ToxBinaryReader reader(buffer);
    defined.read(reader);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace oxbow
