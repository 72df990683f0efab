// The bullet-time camera's picture on every level and mode where the bot's winning shot rides the bullet:
// the camera never stands in anything solid nor looks into a surface at arm's length, from the first
// frame of the flight to the last, so the shot never opens on one flat wall.
#include "ScenarioPaths.h"
#include "app/Application.h"
#include "app/AutoplayRunner.h"
#include "app/LevelStart.h"
#include "app/Options.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Ref.h"
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/level/bullettime/Bullet.h"
#include "game/world/actors/TovanAnimalDamage.h"
#include "kit/CharacterHealth.h"
#include "support/ShippedData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <glm/trigonometric.hpp>

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace {

using scenario::kLevelCount;
constexpr int kPlayerLayer = 11;
// The camera's own room and how far its view must be open: looser than the game keeps, so that only a
// camera pressed against a surface fails.
constexpr float kRoom = 0.1f;
constexpr float kOpenView = 0.5f;

struct Flight {
    int level = 0;  // from 1, as the command line counts
    std::string mode;
};

void PrintTo(const Flight& run, std::ostream* os) {
    *os << "level " << run.level << " " << run.mode;
}

std::vector<Flight> allRuns() {
    std::vector<Flight> runs;
    for (int level = 1; level <= kLevelCount; ++level) {
        for (const char* mode : {"day", "snow", "night"}) runs.push_back({level, mode});
    }
    return runs;
}

bool ownedBy(const engine::Collider& collider, const engine::Transform* root) {
    return root && collider.gameObject().transform().isChildOf(root);
}

// The struck animal or person as a whole: their own body may fill the view as the bullet arrives.
const engine::Transform* bodyOf(const engine::GameObject* struck) {
    if (!struck) return nullptr;
    if (auto* animal = struck->getComponentInParent<game::TovanAnimalDamage>()) return &animal->transform();
    if (auto* person = struck->getComponentInParent<kit::CharacterHealth>()) return &person->transform();
    return &struck->transform();
}

// Looks at the picture each frame is drawn from while the bullet's camera is the one in use.
class FlightViewProbe : public engine::System {
public:
    void render(engine::World& world) override {
        engine::Camera* camera = engine::Camera::main(world);
        if (!camera || camera->gameObject().name() != "BulletCamera") return;
        ++frames;
        if (!firstProblem.empty()) return;
        const engine::Transform& view = camera->transform();
        if (view.parent()) {
            bulletRoot = view.parent()->root();
            bullet = view.parent()->gameObject().getComponent<game::Bullet>();
        }
        // Once the bullet is in the target the shot is over; the camera then watches the fall.
        if (bullet && bullet->isTargetHit) return;
        const engine::LayerMask solid = engine::LayerMask::all().without(kPlayerLayer);
        const engine::Vec3 eye = view.position();
        for (engine::Collider* c :
             engine::Physics::overlapSphere(eye, kRoom, solid, engine::QueryTriggers::Ignore)) {
            if (!shown(*c)) return note(view, "stands in " + c->gameObject().name());
        }
        const float half = glm::radians(0.5f * camera->fieldOfView);
        const std::array<engine::Vec3, 5> rays{view.forward(),
                                               view.forward() + view.up() * std::tan(half * 0.5f),
                                               view.forward() - view.up() * std::tan(half * 0.5f),
                                               view.forward() + view.right() * std::tan(half * 0.5f),
                                               view.forward() - view.right() * std::tan(half * 0.5f)};
        for (const engine::Vec3& ray : rays) {
            for (const engine::RaycastHit& hit : engine::Physics::raycastAll(
                     eye, glm::normalize(ray), kOpenView, solid, engine::QueryTriggers::Ignore)) {
                if (hit.collider && !shown(*hit.collider))
                    return note(view, "looks into " + hit.collider->gameObject().name() + " at " +
                                          std::to_string(hit.distance) + " m");
            }
        }
    }

    int frames = 0;
    std::string firstProblem;

private:
    bool shown(const engine::Collider& c) const {
        return ownedBy(c, bulletRoot) || (bullet && ownedBy(c, bodyOf(bullet->targetEnemy.get())));
    }
    void note(const engine::Transform& view, const std::string& what) {
        const engine::Vec3 at = view.position();
        firstProblem = "flight frame " + std::to_string(frames) + ": the " +
                       (view.parent() ? "flying" : "stopped") + " camera at (" + std::to_string(at.x) + ", " +
                       std::to_string(at.y) + ", " + std::to_string(at.z) + ") " + what;
    }
    const engine::Transform* bulletRoot = nullptr;
    engine::Ref<game::Bullet> bullet;
};

class BulletTimeView : public testing::TestWithParam<Flight> {};

TEST_P(BulletTimeView, TheFlightCameraSeesTheShotFromItsFirstFrameToItsLast) {
    const Flight& run = GetParam();
    testing_support::TempDir save;
    app::Options options;
    options.headless = true;
    options.level = run.level;
    options.mode = run.mode;
    options.autoplay = true;
    options.saveDir = save.str();
    options.dataDir = testing_support::shippedDataDir();
    app::LevelStart::adjustOptions(options);
    app::Application application(options);
    std::string error;
    ASSERT_TRUE(application.init(error)) << error;
    app::LevelStart::apply(options);
    app::LevelStart::watch(application.world());
    FlightViewProbe& probe = application.world().addSystem<FlightViewProbe>();

    const auto report = app::AutoplayRunner::play(application, options, error);
    ASSERT_TRUE(report) << error;
    if (!report->value("bullet_time", false))
        GTEST_SKIP() << "the bot's winning shot did not ride the bullet";
    EXPECT_GT(probe.frames, 0) << "bullet time without a frame from the bullet's camera";
    EXPECT_EQ(probe.firstProblem, "");
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, BulletTimeView, testing::ValuesIn(allRuns()),
                         [](const testing::TestParamInfo<Flight>& info) {
                             return "Level" + std::to_string(info.param.level) + "_" + info.param.mode;
                         });

}  // namespace
