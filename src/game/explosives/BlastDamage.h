#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// What a blast does to one body it reaches, by the body's physics layer: props and other explosives take
// the damage (explosives chain), the player is hurt, combat NPCs and people take an explosion.
class BlastDamage {
public:
    static constexpr int kSceneryLayer = 0;
    static constexpr int kPlayerLayer = 11;
    static constexpr int kNpcLayer = 13;
    static constexpr int kAnimalLayer = 15;
    static constexpr int kChainLayer = 29;
    static constexpr int kCharacterLayer = 30;

    // `reached` is the object of the collider in range, `rayHit` the object the sight ray struck (the same
    // object here, since only unobstructed bodies are damaged); `source` is the exploding object.
    static void apply(engine::GameObject& reached, engine::GameObject& rayHit, engine::Transform& source,
                      float damage);

private:
    static void scenery(engine::GameObject& reached, float damage);
    static void npc(engine::GameObject& reached, engine::Transform& source, float damage);
    static void character(engine::GameObject& rayHit, engine::Transform& source, float damage, bool byPlayer);
};

}  // namespace game
