#include "oxbow/ani/ox_ani_thread.h"

#include <algorithm>
#include <memory>

#include "oxbow/ani/ox_animation.h"
#include "oxbow/ani/ox_animation_clock.h"
#include "oxbow/classes/ox_unicode.h"

namespace oxbow {
namespace {

std::unique_ptr<TAniThread>& Instance() {
  static std::unique_ptr<TAniThread> instance;
  return instance;
}

// Caret animations advance on every third frame.
bool SkipsThisFrame(ToxAnimation& animation) {
  if (animation.BindingName().empty() || !SameText(animation.BindingName(), "caret")) return false;
  animation.SetTag(animation.Tag() + 1);
  return animation.Tag() % 3 != 0;
}

}  // namespace

TAniThread::TAniThread() : ToxTimer(nullptr), start_time_(AnimationClockSeconds()) {
  SetEnabled(false);
  SetInterval(kFrameInterval);
  SetOnTimer([this](ToxTimer*) { ProcessFrame(); });
}

void TAniThread::Add(ToxAnimation* animation) {
  if (std::find(list_.begin(), list_.end(), animation) != list_.end()) return;
  if (std::none_of(list_.begin(), list_.end(), [](ToxAnimation* a) { return a != nullptr; })) {
    current_time_ = std::max(current_time_, AnimationClockSeconds() - start_time_);
    SetEnabled(true);
  }
  list_.push_back(animation);
}

void TAniThread::Remove(ToxAnimation* animation) {
  const auto it = std::find(list_.begin(), list_.end(), animation);
  if (it == list_.end()) return;
  if (walking_ > 0) {
    *it = nullptr;
    return;
  }
  list_.erase(it);
  if (list_.empty()) SetEnabled(false);
}

void TAniThread::ProcessFrame() {
  const double now = AnimationClockSeconds() - start_time_;
  if (now <= current_time_) return;
  delta_time_ = static_cast<float>(now - current_time_);
  current_time_ = now;
  ++walking_;
  // Backwards, as animations that finish leave the list; their slots are emptied meanwhile.
  for (size_t i = list_.size(); i-- > 0;) {
    ToxAnimation* animation = list_[i];
    if (!animation || !animation->Running() || SkipsThisFrame(*animation)) continue;
    animation->ProcessTick(delta_time_, static_cast<float>(current_time_));
  }
  // A handler that waits for an animation runs the event loop, and with it frames, inside this
  // one: only the outermost walk tidies the list.
  if (--walking_ > 0) return;
  std::erase(list_, nullptr);
  if (list_.empty()) SetEnabled(false);
}

TAniThread* AniThread() {
  return Instance().get();
}

TAniThread& CreateAniThread() {
  if (!Instance()) Instance() = std::make_unique<TAniThread>();
  return *Instance();
}

}  // namespace oxbow
