/*
 * Serialises a component tree into the binary component stream. WriteRoot writes the signature and
 * hands the root to WriteComponent, which writes a header, the properties, an end marker, then
 * each child recursively and a second end marker. WriteProperties walks the class's property
 * table, then lets the object declare extra properties through a WritingFiler that writes them
 * under the same prefix. A scalar property is skipped when it matches a fresh instance of the same
 * class, which FreshInstance makes once per class and keeps in fresh_ for the writer's lifetime.
 * Sub-object properties recurse with a dotted prefix, so their values appear under paths of the
 * form Name.Sub.
 */
#include "oxbow/classes/ox_object_writer.h"

#include <algorithm>
#include <exception>

#include "oxbow/classes/ox_collection.h"
#include "oxbow/classes/ox_property_path.h"

namespace oxbow {

namespace {

// Wide text that is all ASCII goes out as a plain string, the kind the text form gives it, so
// that a stream converted to text and back keeps its bytes.
void WritePropertyValue(ToxBinaryWriter& writer, const ToxValue& value) {
  // A char16_t below 0x80 maps to the same char, so the narrow copy made by the range constructor
  // holds the same characters; an empty wide string also passes all_of and goes out as an empty
  // plain string.
  const auto* wide = std::get_if<WideString>(&value);
  if (wide && std::all_of(wide->begin(), wide->end(), [](char16_t c) { return c < 0x80; }))
    return writer.WriteString(std::string(wide->begin(), wide->end()));
  WriteValue(writer, value);
}

// Passes each defined property straight to the stream under the same prefix as the published ones;
// the read procs are ignored because nothing is read here.
class WritingFiler : public ToxFiler {
 public:
  WritingFiler(ToxBinaryWriter& writer, const std::string& prefix)
      : writer_(writer), prefix_(prefix) {}

  void DefineProperty(const std::string& name, const ReadProc&, const WriteProc& write,
                      bool has_data) override {
    // A property its owner reports as empty, or one with no writer, produces no name at all, so no
    // name is ever written without a value after it.
    if (!has_data || !write) return;
    writer_.WritePropertyName(prefix_ + name);
    write(writer_);
  }
  void DefineBinaryProperty(const std::string& name, const StreamProc&, const StreamProc& write,
                            bool has_data) override {
    if (!has_data || !write) return;
    // The payload is built in memory first so its length is known before WriteBinary; the name is
    // written only after the proc has run, so a proc that throws leaves no name behind.
    ToxMemoryStream payload;
    write(payload);
    writer_.WritePropertyName(prefix_ + name);
    writer_.WriteBinary(payload.Bytes().data(), payload.Bytes().size());
  }

 private:
  ToxBinaryWriter& writer_;
  // Holds a reference to the caller's string, so the filer must not outlive the prefix passed in,
  // which holds within WriteDefinedProperties.
  const std::string& prefix_;
};

// The classes whose fresh instance this thread is making.
std::vector<const ToxClassInfo*>& ClassesBeingMade() {
  // Per thread, so writers on different threads never take each other's constructions in progress
  // for recursion.
  thread_local std::vector<const ToxClassInfo*> making;
  return making;
}

}  // namespace

ToxObjectWriter::ToxObjectWriter(ToxStream& stream) : writer_(stream) {}

ToxObjectWriter::~ToxObjectWriter() = default;

ToxPersistent* ToxObjectWriter::FreshInstance(const ToxPersistent& object) {
  const ToxClassInfo& info = object.ClassInfo();
  // Linear search by ClassInfo identity; fresh_ holds at most one instance per class.
  for (const auto& fresh : fresh_)
    if (&fresh->ClassInfo() == &info) return fresh.get();
  auto& making = ClassesBeingMade();
  // If info is already on the stack, this call came from inside that class's own construction, for
  // example a constructor that writes a copy of itself; returning null avoids endless recursion
  // and falls back to declared defaults.
  if (!info.IsCreatable() || std::ranges::find(making, &info) != making.end()) return nullptr;
  making.push_back(&info);
  std::unique_ptr<ToxPersistent> fresh;
  // Create is called with a null argument; a std::exception from it is swallowed, so that class
  // simply gets no fresh instance.
  try {
    fresh.reset(info.Create(nullptr));
  } catch (const std::exception&) {
    // Compared with the declared defaults instead.
  }
  making.pop_back();
  // An object of another class coming back from Create is rejected, since its values would not be
  // the defaults of info's class.
  if (!fresh || &fresh->ClassInfo() != &info) return nullptr;
  fresh_.push_back(std::move(fresh));
  return fresh_.back().get();
}

void ToxObjectWriter::WriteRoot(ToxComponent& root) {
  // root_ is kept for WriteComponent, which passes it to GetChildren at every level of the tree.
  root_ = &root;
  writer_.WriteSignature();
  WriteComponent(root);
}

void ToxObjectWriter::WriteComponent(ToxComponent& component) {
  ToxObjectHeader header;
  header.class_name = component.ClassName();
  header.object_name = component.Name();
  writer_.WriteObjectHeader(header);
  WriteProperties(component, FreshInstance(component), "");
  // The first end closes the property list and the second closes the child list, so even a
  // component with no children writes two end markers.
  writer_.WriteEnd();
  component.GetChildren([this](ToxComponent* child) { WriteComponent(*child); }, root_);
  writer_.WriteEnd();
}

void ToxObjectWriter::WriteProperties(ToxPersistent& object, const std::string& prefix) {
  WriteProperties(object, FreshInstance(object), prefix);
}

void ToxObjectWriter::WriteProperties(ToxPersistent& object, ToxPersistent* fresh,
                                      const std::string& prefix) {
  for (const ToxPropertyInfo* p : object.ClassInfo().AllProperties())
    if (p->IsStored(object)) WriteProperty(object, fresh, *p, prefix);
  WriteDefinedProperties(object, prefix);
}

void ToxObjectWriter::WriteProperty(ToxPersistent& object, ToxPersistent* fresh,
                                    const ToxPropertyInfo& p, const std::string& prefix) {
  std::string path = prefix + p.name;
  switch (p.kind) {
    case ToxPropKind::Object:
      if (ToxPersistent* sub = p.object(object)) {
        // The fresh sub-object is used only when its class is exactly that of the written one;
        // otherwise the comparison falls back to declared defaults. No name is written for the
        // sub-object itself, only its properties under path plus a dot.
        ToxPersistent* fresh_sub = fresh ? p.object(*fresh) : nullptr;
        if (fresh_sub && &fresh_sub->ClassInfo() != &sub->ClassInfo()) fresh_sub = nullptr;
        WriteProperties(*sub, fresh_sub, path + ".");
      }
      return;
    case ToxPropKind::Collection: {
      auto collection = dynamic_cast<ToxCollection*>(p.object(object));
      // A missing or empty collection writes nothing, not even an empty list.
      if (!collection || collection->Count() == 0) return;
      writer_.WritePropertyName(path);
      writer_.WriteCollectionBegin();
      for (int i = 0; i < collection->Count(); ++i) {
        writer_.WriteItemBegin();
        // Items get no fresh instance, so each item property with a declared default is checked
        // with IsDefault; item paths start with no prefix.
        WriteProperties(*collection->Items(i), nullptr, "");
        writer_.WriteEnd();
      }
      writer_.WriteEnd();
      return;
    }
    case ToxPropKind::Component: {
      ToxComponent* target = p.get_component(object);
      // A target without a name cannot be written as an identifier, so the reference is dropped.
      if (!target || target->Name().empty()) return;
      writer_.WritePropertyName(path);
      writer_.WriteIdent(target->Name());
      return;
    }
    case ToxPropKind::Event: {
      ToxValue name = p.get(object);
      // std::get throws std::bad_variant_access if the getter of an event returns anything but a
      // ToxIdent.
      const std::string& method = std::get<ToxIdent>(name).name;
      if (method.empty()) return;
      writer_.WritePropertyName(path);
      writer_.WriteIdent(method);
      return;
    }
    default:
      if (!p.get) return;
      // Only properties with a declared default are ever skipped: with a fresh instance when
      // SameIn finds the values equal, without one when IsDefault holds. Example: the constructor
      // sets 5 and the declared default is 0; with a fresh instance, a value of 5 is omitted and a
      // value of 0 is written.
      if (p.default_value && (fresh ? p.SameIn(object, *fresh) : p.IsDefault(object))) return;
      writer_.WritePropertyName(path);
      WritePropertyValue(writer_, p.get(object));
  }
}

void ToxObjectWriter::WriteDefinedProperties(ToxPersistent& object, const std::string& prefix) {
  // The filer borrows writer_ and prefix only while DefineProperties runs.
  WritingFiler filer(writer_, prefix);
  object.DefineProperties(filer);
}

void WriteComponentToStream(ToxStream& stream, ToxComponent& root) {
  // A temporary writer, so its fresh instances are destroyed when this statement ends.
  ToxObjectWriter(stream).WriteRoot(root);
}

}  // namespace oxbow
