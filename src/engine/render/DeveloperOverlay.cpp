/*
 * Builds the developer window anew each frame from the world, the frame's statistics and the
 * panels the app has added. draw also advances the timed notice, and does so before it checks
 * whether the window is visible. What the user clicks takes effect at once: an environment is
 * applied or an object's active flag set while the window is still being drawn.
 */
#include "engine/render/DeveloperOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Environment.h"
#include "engine/render/RenderSettings.h"

#include <imgui.h>

namespace engine {

void DeveloperOverlay::addPanel(std::string title, std::function<void()> draw) {
    panels_.push_back({std::move(title), std::move(draw)});
}

void DeveloperOverlay::draw(World& world, const FrameStats& stats, float frameSeconds,
                            const std::string& device) {
    // The first frame's time is taken as it is; later ones move the average a tenth of the way, so
    // 16 ms followed by a 26 ms frame shows 17 ms.
    smoothedFrame_ =
        smoothedFrame_ <= 0 ? frameSeconds : smoothedFrame_ + (frameSeconds - smoothedFrame_) * 0.1f;
    drawNotice(frameSeconds);
    if (!visible_) return;
    ImGui::SetNextWindowPos(ImVec2(12, 12), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380, 480), ImGuiCond_FirstUseEver);
    if (ImGui::Begin("Developer (F1)")) {
        float ms = smoothedFrame_ * 1000.0f;
        ImGui::Text("%.1f ms (%.0f fps)", ms, ms > 0 ? 1000.0f / ms : 0.0f);
        ImGui::Text("draw calls %d, triangles %lld", stats.drawCalls,
                    static_cast<long long>(stats.triangles));
        ImGui::Text("renderers %d drawn, %d culled; cameras %d", stats.renderersDrawn, stats.renderersCulled,
                    stats.camerasDrawn);
        ImGui::Text("objects %zu; on the GPU %d meshes, %d textures", world.objectCount(), stats.gpuMeshes,
                    stats.gpuTextures);
        ImGui::TextWrapped("%s", device.c_str());

        auto names = EnvironmentLibrary::names();
        if (!names.empty() && ImGui::CollapsingHeader("Environment", ImGuiTreeNodeFlags_DefaultOpen)) {
            RenderSettings* settings = RenderSettings::active(world);
            for (const std::string& name : names) {
                bool on = settings && settings->environment == name;
                if (ImGui::RadioButton(name.c_str(), on))
                    RenderSettings::ensure(world).applyEnvironment(name);
                // Keeps the buttons on one row; the NewLine after the loop ends it.
                ImGui::SameLine();
            }
            ImGui::NewLine();
        }
        for (const Panel& p : panels_) {
            if (ImGui::CollapsingHeader(p.title.c_str())) p.draw();
        }
        if (ImGui::CollapsingHeader("Scene")) {
            // Loops over a copy, so a change to the roots set off by a checkbox cannot upset the
            // iteration.
            for (GameObject* root : std::vector<GameObject*>(world.roots())) drawObject(*root);
        }
        if (ImGui::CollapsingHeader("Components")) {
            for (GameObject* root : world.roots()) {
                for (Component* c : root->getComponentsInChildren<Component>()) {
                    if (c->isActiveAndEnabled()) c->onDebugDraw();
                }
            }
        }
    }
    // ImGui wants End after every Begin, even one that returned false for a collapsed window.
    ImGui::End();
}

void DeveloperOverlay::notify(std::string text, float seconds) {
    // A new notice replaces the one on show and starts its own countdown.
    notice_ = std::move(text);
    noticeLeft_ = seconds;
}

void DeveloperOverlay::drawNotice(float frameSeconds) {
    if (notice_.empty()) return;
    noticeLeft_ -= frameSeconds;
    if (noticeLeft_ <= 0) {
        notice_.clear();
        return;
    }
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    // The pivot puts the window's bottom centre at this point: (640, 696) on a 1280 by 720
    // display.
    ImGui::SetNextWindowPos(ImVec2(display.x * 0.5f, display.y - 24), ImGuiCond_Always, ImVec2(0.5f, 1.0f));
    ImGui::SetNextWindowBgAlpha(0.75f);
    const ImGuiWindowFlags flags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoSavedSettings |
                                   ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;
    if (ImGui::Begin("##notice", nullptr, flags)) ImGui::TextUnformatted(notice_.c_str());
    ImGui::End();
}

void DeveloperOverlay::drawObject(GameObject& go) {
    // The checkboxes share one label and objects may share names, so the address keeps their ImGui
    // ids apart.
    ImGui::PushID(&go);
    bool active = go.activeSelf();
    if (ImGui::Checkbox("##active", &active)) go.setActive(active);
    ImGui::SameLine();
    const auto& kids = go.transform().children();
    if (kids.empty()) {
        ImGui::TextUnformatted(go.name().c_str());
    } else if (ImGui::TreeNode(go.name().c_str())) {
        for (Transform* t : std::vector<Transform*>(kids)) drawObject(t->gameObject());
        // ImGui allows the pop only for a node that TreeNode reported open, hence its place inside
        // the branch.
        ImGui::TreePop();
    }
    ImGui::PopID();
}

}  // namespace engine
