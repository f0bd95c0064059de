// The clients an object tells when it dies (IoxFreeNotify), kept by every IoxResourceObject.
#pragma once

#include <vector>

#include "oxbow/drawing/ox_resource_link.h"

namespace oxbow {

class ToxFreeNotifyList {
 public:
  // A client is held once however often it is added.
  void Add(IoxFreeNotify* client);
  void Remove(IoxFreeNotify* client);
  bool Contains(const IoxFreeNotify* client) const;

  // Tells every client that Dying dies and empties the list. A client may add or remove
  // clients while it is told: one removed before its turn is not told, one added is.
  void NotifyAll(IoxResourceObject* dying);

 private:
  std::vector<IoxFreeNotify*> clients_;
};

}  // namespace oxbow
