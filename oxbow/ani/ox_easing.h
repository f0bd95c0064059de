// Easing curves: how the progress of an animation runs from its begin value to its end value.
#pragma once

#include "oxbow/classes/ox_enum_info.h"

namespace oxbow {

// The direction of a curve: accelerating (In), decelerating (Out) or both, one after the other.
OX_ENUM(ToxAnimationType, oxAnimationIn, oxAnimationOut, oxAnimationInOut)

OX_ENUM(ToxInterpolationType, oxInterpolationLinear, oxInterpolationQuadratic, oxInterpolationCubic,
        oxInterpolationQuartic, oxInterpolationQuintic, oxInterpolationSinusoidal,
        oxInterpolationExponential, oxInterpolationCircular, oxInterpolationElastic,
        oxInterpolationBack, oxInterpolationBounce)

// The value of Curve in Direction at time T of a run of duration D that starts at B and changes
// by C: B at T = 0 and B + C at T = D for every curve. Back and Elastic leave the range between
// on the way. D must be positive.
double Ease(ToxInterpolationType curve, ToxAnimationType direction, double t, double b, double c,
            double d);

// The Elastic curve with its amplitude and period (0 selects each default), and the Back curve
// with its overshoot (0 selects 1.70158).
double EaseElastic(ToxAnimationType direction, double t, double b, double c, double d,
                   double amplitude, double period);
double EaseBack(ToxAnimationType direction, double t, double b, double c, double d,
                double overshoot);
// The bounce that settles at the end; the In bounce is its mirror.
double BounceOut(double t, double b, double c, double d);
double BounceIn(double t, double b, double c, double d);

}  // namespace oxbow
