#pragma once

#include "engine/core/FieldCodec.h"

namespace engine {

// The agent the mesh is built for and the voxel size of the build, in metres and degrees.
struct NavMeshSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float cellSize = 0.3f;
    float cellHeight = 0.2f;

    static void reflect(StructReflection<NavMeshSettings>& r) {
        r.field("agentRadius", &NavMeshSettings::agentRadius)
            .field("agentHeight", &NavMeshSettings::agentHeight)
            .field("agentMaxClimb", &NavMeshSettings::agentMaxClimb)
            .field("agentMaxSlope", &NavMeshSettings::agentMaxSlope)
            .field("cellSize", &NavMeshSettings::cellSize)
            .field("cellHeight", &NavMeshSettings::cellHeight);
    }
};

}  // namespace engine
