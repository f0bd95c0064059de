// Events: the handler that runs may free the object that holds the event.
#include <gtest/gtest.h>

#include <string>

#include "oxbow/classes/ox_event.h"

namespace oxbow {
namespace {

struct Sender {
  ToxEvent<Sender*> OnDone;
};

TEST(Event, HandlerMayFreeItsSenderAndGoOnUsingItsCaptures) {
  auto* sender = new Sender;
  // Long enough to live on the heap, owned by the handler's captures.
  const std::string text(64, 'x');
  std::string seen;
  sender->OnDone = [text, &seen](Sender* s) {
    delete s;
    seen = text;
  };
  sender->OnDone(sender);
  EXPECT_EQ(seen, text);
}

}  // namespace
}  // namespace oxbow
