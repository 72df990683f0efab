/*
 * Holds the one quality state that all callers share and change.
 */
#include "engine/render/RenderQuality.h"

namespace engine {

RenderQuality& RenderQuality::current() {
    static RenderQuality quality;
    return quality;
}

}  // namespace engine
