// Defined properties: stream properties a class declares in DefineProperties rather than in its
// property table ("Position.Point", "Data.Path").
#pragma once

#include <string>
#include <string_view>

#include "oxbow/classes/ox_persistent.h"

namespace oxbow {

struct ToxDefinedProperty {
  std::string name;
  ToxFiler::ReadProc read;
  ToxFiler::WriteProc write;
  ToxFiler::StreamProc read_binary;
  ToxFiler::StreamProc write_binary;
  bool binary = false;
  bool has_data = false;
};

// Runs Object's DefineProperties and hands back the defined property named Name (ignoring
// ASCII case); false when there is none.
bool FindDefinedProperty(ToxPersistent& object, std::string_view name, ToxDefinedProperty& found);

}  // namespace oxbow
