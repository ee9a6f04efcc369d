/*
 * Builds a track's visible side under one instantiated object, with a single loaded theme shared
 * by every step that paints, scatters or lights.
 */
#include "game/race/look/track_dressing.h"

#include "game/race/look/scenery/course_features.h"
#include "game/race/look/scenery/course_theme.h"
#include "game/race/look/scenery/scenery_scatter.h"
#include "game/race/look/scenery/slope_painter.h"
#include "game/race/look/weather.h"

namespace game {

void DressTrack(Object& root, const TrackLayout& layout) {
  const CourseTheme theme = CourseTheme::Load(layout.theme);
  const Ref<Object> dressing = Instantiate("Race/Look/Dressing", root);

  PaintSlope(*dressing, layout, theme);
  AddFeatureLooks(*dressing, layout, theme);
  ScatterScenery(*dressing, layout, theme);

  dressing->Get<CourseAir>()->atmosphere = theme.atmosphere;
  if (theme.sky) Instantiate(theme.sky, dressing);
  const Ref<WeatherEffector> weather = dressing->GetInChildren<WeatherEffector>();
  // `WeatherEffector::Start` switches its layers by these flags once, so they have to be set
  // before it runs.
  weather->isSnowOn = layout.snow;
  weather->isFogOn = layout.fog;
}

}  // namespace game
