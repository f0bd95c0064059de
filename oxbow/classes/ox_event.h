// Event references: a handler plus the name of the published method it was bound from, so
// that streams can write "OnClick = btnLoadClick" and bind it again by name.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "oxbow/classes/ox_unicode.h"

namespace oxbow {

template <class... Args>
class ToxEvent {
 public:
  using Handler = std::function<void(Args...)>;

  ToxEvent() = default;
  // A handler set in code has no method name and is not streamed.
  ToxEvent& operator=(Handler handler) {
    handler_ = std::move(handler);
    method_name_.clear();
    return *this;
  }
  void Bind(std::string method_name, Handler handler) {
    method_name_ = std::move(method_name);
    handler_ = std::move(handler);
  }
  void Clear() {
    handler_ = nullptr;
    method_name_.clear();
  }

  explicit operator bool() const { return static_cast<bool>(handler_); }
  const std::string& MethodName() const { return method_name_; }
  // Runs a copy of the handler: a handler may free the object that holds this event (its
  // sender), and with it the stored handler and the captures it is still using.
  void operator()(Args... args) const {
    if (!handler_) return;
    const Handler handler = handler_;
    handler(std::forward<Args>(args)...);
  }

 private:
  Handler handler_;
  std::string method_name_;
};

// The published methods of a class (a form's handlers), found by name for event binding.
// A found method comes as std::function<R(Args...)> bound to the instance, wrapped in std::any.
template <class C>
class ToxMethodTable {
 public:
  template <class R, class... Args>
  ToxMethodTable& Add(std::string name, R (C::*method)(Args...)) {
    entries_.push_back({std::move(name), [method](C& self) -> std::any {
                          return std::function<R(Args...)>(
                              [&self, method](Args... args) { return (self.*method)(args...); });
                        }});
    return *this;
  }

  // Names compare ignoring ASCII case; empty when not found.
  std::any Find(C& self, std::string_view name) const {
    for (const Entry& e : entries_)
      if (SameText(e.name, name)) return e.bind(self);
    return {};
  }

 private:
  struct Entry {
    std::string name;
    std::function<std::any(C&)> bind;
  };
  std::vector<Entry> entries_;
};

}  // namespace oxbow
