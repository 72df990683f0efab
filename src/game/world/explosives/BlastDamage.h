#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// What a blast does to one body it reaches, by the body's physics layer: the receiver of a prop, another
// explosive (explosives chain), the player or a combat NPC's part takes the damage; people take an
// explosion, or the player's hit on layer 30.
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
    static void person(engine::GameObject& rayHit, engine::Transform& source, float damage, bool byPlayer);
};

}  // namespace game
