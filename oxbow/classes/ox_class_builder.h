// Declares a class's property table next to the class. The class states its name and parent
// once, with OX_CLASS in its header; the .cpp builds the table:
//
//   const ToxClassInfo& ToxBounds::StaticClass() {
//     static const auto info = ToxClassBuilder<ToxBounds>()
//         .Float("Left", &ToxBounds::Left, &ToxBounds::SetLeft).NotStored()
//         .Build();
//     return *info;
//   }
//
// Only the class itself can make its builder, and only a class that declares OX_CLASS itself
// has one, so a class can neither stream under another's name nor forget its own.
// Getters and setters are member functions or lambdas taking (const C&) and (C&, T); a setter
// given as nullptr publishes a read-only property.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <type_traits>

#include "oxbow/classes/ox_class_info.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/classes/ox_event.h"
#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

class ToxComponent;

namespace detail {

int64_t ValueToInteger(const ToxValue& value);
double ValueToFloat(const ToxValue& value);
bool ValueToBoolean(const ToxValue& value);
std::string ValueToString(const ToxValue& value);
WideString ValueToWide(const ToxValue& value);
ToxColor ValueToColor(const ToxValue& value);
int64_t ValueToEnum(const ToxValue& value, const ToxEnumInfo& names);
uint64_t ValueToSet(const ToxValue& value, const ToxEnumInfo& names);
ToxValue EnumToValue(int64_t ordinal, const ToxEnumInfo& names);
ToxValue SetToValue(uint64_t mask, const ToxEnumInfo& names);
[[noreturn]] void ThrowOutOfRange(const std::string& property);

}  // namespace detail

template <ToxReflectedClass C>
class ToxClassBuilder {
 public:
  // The class can be created by name: new C(owner) for components, new C() otherwise.
  ToxClassBuilder& Creatable() {
    if constexpr (std::is_constructible_v<C, ToxComponent*>)
      factory_ = [](ToxComponent* owner) -> ToxPersistent* { return new C(owner); };
    else
      factory_ = [](ToxComponent*) -> ToxPersistent* { return new C(); };
    return *this;
  }

  template <class G, class S>
  ToxClassBuilder& Integer(std::string name, G get, S set) {
    using T = Result<G>;
    auto& p = Add(std::move(name), ToxPropKind::Integer);
    p.get = [get](const ToxPersistent& o) -> ToxValue {
      return static_cast<int64_t>(std::invoke(get, Self(o)));
    };
    SetWith(p, set, [pname = p.name](const ToxValue& v) {
      int64_t i = detail::ValueToInteger(v);
      if (i < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
          (i > 0 &&
           static_cast<uint64_t>(i) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
        detail::ThrowOutOfRange(pname);
      return static_cast<T>(i);
    });
    return *this;
  }

  template <class G, class S>
  ToxClassBuilder& Float(std::string name, G get, S set) {
    using T = Result<G>;
    auto& p = Add(std::move(name), ToxPropKind::Float);
    p.get = [get](const ToxPersistent& o) -> ToxValue {
      return static_cast<double>(std::invoke(get, Self(o)));
    };
    SetWith(p, set, [](const ToxValue& v) { return static_cast<T>(detail::ValueToFloat(v)); });
    return *this;
  }

  template <class G, class S>
  ToxClassBuilder& Boolean(std::string name, G get, S set) {
    auto& p = Add(std::move(name), ToxPropKind::Boolean);
    p.get = [get](const ToxPersistent& o) -> ToxValue {
      return static_cast<bool>(std::invoke(get, Self(o)));
    };
    SetWith(p, set, detail::ValueToBoolean);
    return *this;
  }

  template <class G, class S>
  ToxClassBuilder& String(std::string name, G get, S set) {
    auto& p = Add(std::move(name), ToxPropKind::String);
    p.get = [get](const ToxPersistent& o) -> ToxValue {
      return std::string(std::invoke(get, Self(o)));
    };
    SetWith(p, set, detail::ValueToString);
    return *this;
  }

  template <class G, class S>
  ToxClassBuilder& Wide(std::string name, G get, S set) {
    auto& p = Add(std::move(name), ToxPropKind::WideString);
    p.get = [get](const ToxPersistent& o) -> ToxValue {
      return WideString(std::invoke(get, Self(o)));
    };
    SetWith(p, set, detail::ValueToWide);
    return *this;
  }

  // A ToxColor, valued as its text: gives "#AARRGGBB", takes any text ReadColorText reads.
  template <class G, class S>
  ToxClassBuilder& Color(std::string name, G get, S set) {
    static_assert(std::same_as<Result<G>, ToxColor>, "a colour property gets a ToxColor");
    auto& p = Add(std::move(name), ToxPropKind::Color);
    p.get = [get](const ToxPersistent& o) -> ToxValue {
      return ColorToString(std::invoke(get, Self(o)));
    };
    SetWith(p, set, detail::ValueToColor);
    return *this;
  }

  // An enumeration declared with OX_ENUM; its value names come with it.
  template <class G, class S>
  ToxClassBuilder& Enum(std::string name, G get, S set) {
    using T = Result<G>;
    static_assert(ToxNamedEnum<T>, "an enumeration property needs an OX_ENUM enumeration");
    const ToxEnumInfo& names = EnumInfoOf<T>();
    auto& p = Add(std::move(name), ToxPropKind::Enum);
    p.enum_info = &names;
    p.get = [get, &names](const ToxPersistent& o) -> ToxValue {
      return detail::EnumToValue(static_cast<int64_t>(std::invoke(get, Self(o))), names);
    };
    SetWith(p, set,
            [&names](const ToxValue& v) { return static_cast<T>(detail::ValueToEnum(v, names)); });
    return *this;
  }

  // A set of members of the OX_ENUM enumeration E; the getter gives a bit mask, bit i for
  // member i.
  template <ToxNamedEnum E, class G, class S>
  ToxClassBuilder& Set(std::string name, G get, S set) {
    using T = Result<G>;
    const ToxEnumInfo& names = EnumInfoOf<E>();
    auto& p = Add(std::move(name), ToxPropKind::Set);
    p.enum_info = &names;
    p.get = [get, &names](const ToxPersistent& o) -> ToxValue {
      return detail::SetToValue(static_cast<uint64_t>(std::invoke(get, Self(o))), names);
    };
    SetWith(p, set,
            [&names](const ToxValue& v) { return static_cast<T>(detail::ValueToSet(v, names)); });
    return *this;
  }

  // Accessor: (C&) -> pointer to the owned sub-object.
  template <class A>
  ToxClassBuilder& Object(std::string name, A accessor) {
    auto& p = Add(std::move(name), ToxPropKind::Object);
    p.object = [accessor](ToxPersistent& o) -> ToxPersistent* {
      return std::invoke(accessor, static_cast<C&>(o));
    };
    return *this;
  }

  // Accessor: (C&) -> pointer to the owned ToxCollection.
  template <class A>
  ToxClassBuilder& Collection(std::string name, A accessor) {
    auto& p = Add(std::move(name), ToxPropKind::Collection);
    p.object = [accessor](ToxPersistent& o) -> ToxPersistent* {
      return std::invoke(accessor, static_cast<C&>(o));
    };
    return *this;
  }

  // Getter: (const C&) -> T*, setter: (C&, T*) with T a component class.
  template <class G, class S>
  ToxClassBuilder& Component(std::string name, G get, S set) {
    using Ptr = Result<G>;
    using T = std::remove_pointer_t<Ptr>;
    auto& p = Add(std::move(name), ToxPropKind::Component);
    p.get_component = [get](const ToxPersistent& o) -> ToxComponent* {
      return std::invoke(get, Self(o));
    };
    p.set_component = [set, pname = p.name](ToxPersistent& o, ToxComponent* value) {
      T* typed = value ? dynamic_cast<T*>(value) : nullptr;
      if (value && !typed) throw ToxPropertyError("Wrong component class for " + pname);
      std::invoke(set, static_cast<C&>(o), typed);
    };
    return *this;
  }

  template <class... Args>
  ToxClassBuilder& Event(std::string name, ToxEvent<Args...> C::*member) {
    auto& p = Add(std::move(name), ToxPropKind::Event);
    p.get = [member](const ToxPersistent& o) -> ToxValue {
      return ToxIdent{(Self(o).*member).MethodName()};
    };
    p.bind_event = [member, pname = p.name](ToxPersistent& o, const std::string& method,
                                            const std::any& handler) {
      auto* f = std::any_cast<std::function<void(Args...)>>(&handler);
      if (!f) throw ToxPropertyError("Method " + method + " does not fit event " + pname);
      (static_cast<C&>(o).*member).Bind(method, *f);
    };
    return *this;
  }

  // Modifiers of the property declared last.
  ToxClassBuilder& Default(ToxValue value) {
    Last().default_value = std::move(value);
    return *this;
  }
  // The default of an enumeration property, by value.
  template <ToxNamedEnum E>
  ToxClassBuilder& Default(E value) {
    return Default(detail::EnumToValue(value, EnumInfoOf<E>()));
  }
  ToxClassBuilder& StoredIf(std::function<bool(const C&)> condition) {
    Last().stored = [condition](const ToxPersistent& o) { return condition(Self(o)); };
    return *this;
  }
  ToxClassBuilder& NotStored() {
    Last().stored = [](const ToxPersistent&) { return false; };
    return *this;
  }

  std::unique_ptr<const ToxClassInfo> Build() {
    return std::make_unique<const ToxClassInfo>(std::string(C::StaticClassName()),
                                                &C::inherited::StaticClass(), std::move(factory_),
                                                std::move(properties_));
  }

 private:
  friend C;
  ToxClassBuilder() = default;

  template <class G>
  using Result = std::remove_cvref_t<std::invoke_result_t<G, const C&>>;

  static const C& Self(const ToxPersistent& o) { return static_cast<const C&>(o); }
  static C& Self(ToxPersistent& o) { return static_cast<C&>(o); }

  // Publishes the setter unless it is nullptr (a read-only property); Convert turns a value
  // into a T or raises ToxPropertyError.
  template <class S, class Convert>
  static void SetWith(ToxPropertyInfo& p, S set, Convert convert) {
    if constexpr (!std::is_null_pointer_v<S>)
      p.set = [set, convert](ToxPersistent& o, const ToxValue& v) {
        std::invoke(set, Self(o), convert(v));
      };
  }

  ToxPropertyInfo& Add(std::string name, ToxPropKind kind) {
    properties_.push_back({});
    properties_.back().name = std::move(name);
    properties_.back().kind = kind;
    return properties_.back();
  }
  ToxPropertyInfo& Last() { return properties_.back(); }

  ToxClassInfo::Factory factory_;
  std::vector<ToxPropertyInfo> properties_;
};

}  // namespace oxbow
