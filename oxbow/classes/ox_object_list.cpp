/*
 * Raises the list index error and instantiates the persistent-object list once.
 */
#include "oxbow/classes/ox_object_list.h"

namespace oxbow {

void ListIndexError() {
  throw ToxListError("List index error");
}

template class ToxObjectListOf<ToxPersistent>;

}  // namespace oxbow
