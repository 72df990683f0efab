#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflection.h"

namespace game {

// The open and close buttons of a menu dialog that no screen component opens or closes: each plays the
// click and shows or hides `panel`.
class DialogToggle : public engine::Component {
public:
    engine::Ref<engine::GameObject> panel;

    void Open();
    void Close();

    static void reflect(engine::Reflection<DialogToggle>& r);
};

}  // namespace game
