// The effect panel shows the one table of effect settings: each control has its setting's range
// and starts at its default, and the icon the panel describes at start is the default one.
#include "app/icon_settings.h"
#include "oxbow/classes/ox_color_text.h"
#include "oxbow/controls/ox_compound_bars.h"
#include "oxbow/controls/ox_compound_boxes.h"
#include "oxbow/controls/ox_track.h"
#include "studio_form_scene.h"

namespace oxbow::testing {
namespace {

using EffectPanel = StudioFormScene;

TEST_F(EffectPanel, ItsControlsHoldTheTablesRangesAndDefaults) {
  const ToxIconSettings defaults;
  for (const ToxEffectSetting& setting : EffectSettings()) {
    SCOPED_TRACE(setting.Control);
    if (setting.Number) {
      auto& track = Named<ToxCompoundTrackBar>(setting.Control);
      EXPECT_FLOAT_EQ(track.TrackBar()->Min(), setting.Low);
      EXPECT_FLOAT_EQ(track.TrackBar()->Max(), setting.High);
      EXPECT_FLOAT_EQ(track.Value(), defaults.*setting.Number);
    } else {
      EXPECT_EQ(StringToColor(Named<ToxCompoundColorButton>(setting.Control).Value()),
                defaults.*setting.Color);
    }
  }
  const ToxIconSettings shown = form_->IconSettings();
  for (const ToxEffectSetting& setting : EffectSettings()) {
    if (setting.Number) {
      EXPECT_FLOAT_EQ(shown.*setting.Number, defaults.*setting.Number);
    }
    if (setting.Color) {
      EXPECT_EQ(shown.*setting.Color, defaults.*setting.Color);
    }
  }
  EXPECT_EQ(shown.CornerType, defaults.CornerType);
}

}  // namespace
}  // namespace oxbow::testing
