/*
 * Finds one defined property by running an object's DefineProperties through a filer that records
 * instead of streaming; the filer copies the matching declaration into the caller's struct, and
 * FindDefinedProperty reports whether any matched.
 */
#include "oxbow/classes/ox_defined_property.h"

namespace oxbow {
namespace {

class FindingFiler : public ToxFiler {
 public:
  FindingFiler(std::string_view name, ToxDefinedProperty& found) : name_(name), found_(found) {}

  void DefineProperty(const std::string& name, const ReadProc& read, const WriteProc& write,
                      bool has_data) override {
    // Only the first declaration whose name matches, ignoring ASCII case, is kept; later ones with
    // the same name leave it untouched.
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

}  // namespace oxbow
