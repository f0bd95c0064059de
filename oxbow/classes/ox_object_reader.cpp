/*
 * Reads a binary component stream into a tree: ReadRoot reads the root's header and properties,
 * then its children depth first, created by registered class name and owned by the root. Component
 * references are queued and resolved by name against the root and its owned components once the
 * tree is complete. After that, every loaded component ends reading and gets Loaded. Values and
 * classes that cannot be used are skipped and reported, while structural errors raise.
 */
#include "oxbow/classes/ox_object_reader.h"

#include <memory>

#include "oxbow/classes/ox_collection.h"

namespace oxbow {

namespace {

// Why no component can be created by name of the class Info (null when not registered).
std::string NotCreatedReason(const ToxClassInfo* info) {
  if (!info) return "Class not registered";
  // A registered class that can be created still fails when what it creates is no ToxComponent.
  return info->IsCreatable() ? "Not a component" : "Not creatable by name";
}

}  // namespace

void ToxObjectReader::ReadRoot(ToxComponent& root) {
  root_ = &root;
  loaded_.clear();
  fixups_.clear();
  // Its destructor runs CompleteLoading whether ReadRoot returns or raises, so fixups are resolved
  // and Loaded is called even after a malformed stream.
  struct Completion {
    ToxObjectReader& r;
    ~Completion() { r.CompleteLoading(); }
  } completion{*this};

  reader_.ReadSignature();
  ToxObjectHeader header = reader_.ReadObjectHeader();
  root.BeginLoading();
  // The root goes into loaded_ first; children follow in the order they are read, which is also
  // the order Loaded runs in.
  loaded_.push_back(&root);
  if (!options_.clear_names) root.SetName(header.object_name);
  ReadProperties(root, &root, 0);
  ReadChildren(root, 0);
}

void ToxObjectReader::Skipped(ToxSkipKind kind, std::string class_name, std::string property,
                              std::string reason) const {
  if (options_.on_skip)
    options_.on_skip({kind, std::move(class_name), std::move(property), std::move(reason)});
}

void ToxObjectReader::CompleteLoading() {
  // References are set before any component leaves the reading state, so Loaded sees them.
  for (const Fixup& f : fixups_) SetReference(f);
  fixups_.clear();
  // A separate pass: every component stops reading before the first Loaded runs.
  for (ToxComponent* c : loaded_) c->EndReading();
  for (ToxComponent* c : loaded_) {
    // Only std::exception is caught, and for each component on its own, so one failing Loaded does
    // not keep the rest from theirs.
    try {
      c->Loaded();
    } catch (const std::exception&) {
      // Reading never raises for what the objects do with their values.
    }
  }
  loaded_.clear();
}

void ToxObjectReader::SetReference(const Fixup& f) {
  // A reference that does not fit stays unset, like any property that cannot be read.
  try {
    ToxComponent* referenced = FindReferenced(f.name);
    // An unmatched name still sets the property, to null, and is then reported.
    f.target.Property()->set_component(*f.target.Object(), referenced);
    if (!referenced)
      Skipped(ToxSkipKind::BadValue, f.object->ClassName(), f.path, "No component named " + f.name);
  } catch (const std::exception& e) {
    Skipped(ToxSkipKind::BadValue, f.object->ClassName(), f.path, e.what());
  }
}

ToxComponent* ToxObjectReader::FindReferenced(const std::string& name) const {
  if (name.empty()) return nullptr;
  // The root matches by its own name, ignoring ASCII case, before its owned components are
  // searched.
  if (SameText(root_->Name(), name)) return root_;
  return root_->FindComponent(name);
}

void ToxObjectReader::ReadChildren(ToxComponent& parent, int depth) {
  while (!reader_.EndOfList()) ReadComponent(parent, depth + 1);
  reader_.ReadEnd();
}

void ToxObjectReader::ReadComponent(ToxComponent& parent, int depth) {
  // The limit of 512 bounds the recursion through ReadChildren on deeply nested streams.
  if (depth > kMaxDepth) throw ToxReadError("Objects nested too deeply");
  ToxObjectHeader header = reader_.ReadObjectHeader();
  const ToxClassInfo* info = FindClass(header.class_name);
  // Every child at any depth is owned by the root; the component it was stored under is reached
  // only through SetParentComponent.
  std::unique_ptr<ToxPersistent> created(info ? info->Create(root_) : nullptr);
  auto component = dynamic_cast<ToxComponent*>(created.get());
  if (!component) {
    created.reset();
    Skipped(ToxSkipKind::UnknownClass, header.class_name, {}, NotCreatedReason(info));
    SkipObjectBody(depth);
    return;
  }
  // If a later read raises, the root still owns this component and frees it when it dies.
  created.release();  // owned by the root from here on
  component->BeginLoading();
  loaded_.push_back(component);
  if (!options_.clear_names) component->SetName(header.object_name);
  // The parent is attached before any of the component's properties are read.
  component->SetParentComponent(&parent);
  ReadProperties(*component, component, depth);
  ReadChildren(*component, depth);
}

void ToxObjectReader::SkipObjectBody(int depth) {
  while (!reader_.EndOfList()) reader_.SkipProperty();
  reader_.ReadEnd();
  while (!reader_.EndOfList()) {
    if (depth + 1 > kMaxDepth) throw ToxReadError("Objects nested too deeply");
    reader_.ReadObjectHeader();
    SkipObjectBody(depth + 1);
  }
  reader_.ReadEnd();
}

void ToxObjectReader::ReadProperties(ToxPersistent& object, ToxComponent* component, int depth) {
  while (!reader_.EndOfList()) ReadProperty(object, component, depth);
  reader_.ReadEnd();
}

void ToxObjectReader::ReadProperty(ToxPersistent& object, ToxComponent* component, int depth) {
  const std::string path = reader_.ReadPropertyName();
  const int64_t start = stream_.Position();
  const ToxPropertyHandle target(object, path);
  if (!target) {
    reader_.SkipValue();
    Skipped(ToxSkipKind::UnknownProperty, object.ClassName(), path, "Unknown property");
    return;
  }
  try {
    ReadPropertyValue(object, target, component, path, depth);
  } catch (const std::exception& e) {
    // A value the property cannot take: skip it. A stream too broken to skip raises from
    // SkipValue and ends the reading.
    stream_.SetPosition(start);
    reader_.SkipValue();
    Skipped(ToxSkipKind::BadValue, object.ClassName(), path, e.what());
  }
}

void ToxObjectReader::ReadPropertyValue(ToxPersistent& object, const ToxPropertyHandle& target,
                                        ToxComponent* component, const std::string& path,
                                        int depth) {
  if (!target.Property()) return ReadDefinedProperty(target);
  const ToxPropertyInfo& p = *target.Property();
  switch (p.kind) {
    case ToxPropKind::Collection:
      ReadCollection(*p.object(*target.Object()), depth);
      return;
    case ToxPropKind::Object:
      // Raised here and turned into a BadValue skip by ReadProperty.
      throw ToxPropertyError("Property " + path + " holds an object");
    case ToxPropKind::Component: {
      ToxValue value = ReadValue(reader_);
      if (std::holds_alternative<std::monostate>(value)) {
        p.set_component(*target.Object(), nullptr);
      } else if (auto id = std::get_if<ToxIdent>(&value)) {
        // Components may refer to ones stored after them: resolve when the tree is complete.
        // Collection items may be replaced while reading, so they resolve at once.
        Fixup fixup{&object, target, path, id->name};
        if (component)
          fixups_.push_back(std::move(fixup));
        else
          SetReference(fixup);
      } else {
        throw ToxPropertyError("Property " + path + " needs a component name");
      }
      return;
    }
    case ToxPropKind::Event: {
      std::string method = reader_.ReadIdent();
      // The identifier names a published method of the root; an unknown one raises and the value
      // is skipped.
      std::any handler = root_->MethodAddress(method);
      if (!handler.has_value()) throw ToxPropertyError("Method " + method + " not found");
      p.bind_event(*target.Object(), method, handler);
      return;
    }
    default:
      target.Set(ReadValue(reader_));
  }
}

void ToxObjectReader::ReadDefinedProperty(const ToxPropertyHandle& target) {
  ToxDefinedProperty defined;
  // When no declaration matches, defined stays empty, the first two branches do not apply, and the
  // last one raises.
  FindDefinedProperty(*target.Object(), target.DefinedName(), defined);
  if (defined.binary) {
    // The payload is read whole, so it is consumed even when no read procedure is set.
    ToxMemoryStream payload(reader_.ReadBinary());
    if (defined.read_binary) defined.read_binary(payload);
  } else if (defined.read) {
    defined.read(reader_);
  } else {
    throw ToxPropertyError("Property " + target.DefinedName() + " cannot be read");
  }
}

void ToxObjectReader::ReadCollection(ToxPersistent& object, int depth) {
  auto collection = dynamic_cast<ToxCollection*>(&object);
  if (!collection) throw ToxPropertyError("Not a collection");
  if (depth > kMaxDepth) throw ToxReadError("Values nested too deeply");
  reader_.ReadCollectionBegin();
  struct UpdateGuard {
    ToxCollection& c;
    ~UpdateGuard() { c.EndUpdate(); }
  };
  collection->BeginUpdate();
  UpdateGuard guard{*collection};
  // Old items are dropped; each item begun in the stream adds one and reads its properties with no
  // component, so its references resolve at once.
  collection->Clear();
  while (reader_.ReadItemBegin()) ReadProperties(collection->Add(), nullptr, depth + 1);
  reader_.ReadEnd();
}

std::string PeekRootClassName(ToxStream& stream) {
  int64_t start = stream.Position();
  struct Rewind {
    ToxStream& s;
    int64_t at;
    ~Rewind() { s.SetPosition(at); }
  } rewind{stream, start};
  ToxBinaryReader reader(stream);
  reader.ReadSignature();
  return reader.ReadObjectHeader().class_name;
}

ToxComponent* CreateComponentFromStream(ToxComponent* owner, ToxStream& stream,
                                        ToxReadOptions options) {
  try {
    const std::string class_name = PeekRootClassName(stream);
    const ToxClassInfo* info = FindClass(class_name);
    // Unlike children read by ReadRoot, the root is created with the caller's owner.
    std::unique_ptr<ToxPersistent> created(info ? info->Create(owner) : nullptr);
    auto component = dynamic_cast<ToxComponent*>(created.get());
    if (!component) {
      if (options.on_skip)
        options.on_skip({ToxSkipKind::UnknownClass, class_name, {}, NotCreatedReason(info)});
      return nullptr;
    }
    // If ReadRoot raises, created still holds the component and frees it; only success releases
    // it.
    ToxObjectReader(stream, options).ReadRoot(*component);
    created.release();
    return component;
  } catch (const std::exception&) {
    return nullptr;
  }
}

}  // namespace oxbow
