#include "oxbow/drawing/ox_free_notify_list.h"

#include <algorithm>

namespace oxbow {

void ToxFreeNotifyList::Add(IoxFreeNotify* client) {
  if (client && !Contains(client)) clients_.push_back(client);
}

void ToxFreeNotifyList::Remove(IoxFreeNotify* client) {
  std::erase(clients_, client);
}

bool ToxFreeNotifyList::Contains(const IoxFreeNotify* client) const {
  return std::find(clients_.begin(), clients_.end(), client) != clients_.end();
}

void ToxFreeNotifyList::NotifyAll(IoxResourceObject* dying) {
  // One at a time from the live list, so that a client freed by another one's notification
  // has already left it.
  while (!clients_.empty()) {
    IoxFreeNotify* client = clients_.front();
    clients_.erase(clients_.begin());
    client->FreeNotify(dying);
  }
  clients_.shrink_to_fit();
}

}  // namespace oxbow
