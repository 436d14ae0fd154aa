#pragma once

#include "game/presentation/DamageFly.h"
#include "game/presentation/DamageFlyGame.h"
#include "game/presentation/DamageFlyManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

#include <memory>
#include <vector>

namespace UI::Effects::Testing {

// A battle HUD with the damage numbers: a main camera showing x in [-10, 10] and y in [-5, 5] on an 800 x 400
// screen (world (x, y) is at screen (400 + 40x, 200 + 40y)); the label template (own font "Plain", alpha falling
// from 1 to 0 over the lifetime) beside its world mover (a weightless body, drag 0 unless the curve says) and its
// side effect, all inactive as a scene keeps them; the manager on the HUD, launching straight at 50 (below the
// physics' top speed of 2 units a step).
struct DamageFlyScene {
    DamageFlyScene() {
        Engine::Screen::SetSize(800, 400);
        Engine::SceneObject* cameraObject = Engine::SceneObject::Create("Camera");
        cameraObject->SetTag(Engine::Render::Camera::MainCameraTag);
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(2.0f);

        Engine::SceneObject* world = Engine::SceneObject::Create("Effects");
        Engine::SceneObject* moverObject = Engine::SceneObject::Create("Mover", world);
        moverObject->SetActive(false);
        body = moverObject->AddComponent<Engine::Physics2D::Rigidbody2D>();
        body->SetGravityScale(0.0f);
        mover = moverObject->AddComponent<Game::Effects::DamageFly::DamageFlyGame>();
        mover->_linearDragCurve = Engine::AnimationCurve::Constant(0.0f, 1.0f, 0.0f);
        Engine::SceneObject* sideObject = Engine::SceneObject::Create("Side", world);
        sideObject->SetActive(false);
        sideParticles = sideObject->AddComponent<Engine::Render::ParticleSystem>();

        Engine::SceneObject* hudObject = Engine::SceneObject::Create("HUD");
        hudObject->SetActive(false);
        hudObject->AddComponent<Engine::UI::RectTransform>();
        Engine::SceneObject* labelObject = Engine::SceneObject::Create("DamageFly", hudObject);
        labelObject->SetActive(false);
        labelObject->AddComponent<Engine::UI::RectTransform>();
        label = labelObject->AddComponent<DamageFly>();
        label->_canvasGroup = labelObject->AddComponent<Engine::UI::CanvasGroup>();
        Engine::SceneObject* blurObject = Engine::SceneObject::Create("Blur", labelObject);
        blurObject->AddComponent<Engine::UI::RectTransform>();
        label->_blur = blurObject->AddComponent<Engine::UI::Image>();
        Engine::SceneObject* textObject = Engine::SceneObject::Create("Text", labelObject);
        textObject->AddComponent<Engine::UI::RectTransform>();
        label->_text = textObject->AddComponent<Engine::UI::Text>();
        label->_text.Get()->SetFont(plainFont);
        label->_gameDamageFly = mover;
        label->_sideEffect = &sideObject->transform();
        label->_alphaCurve = Engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);

        manager = hudObject->AddComponent<DamageFlyManager>();
        manager->_prototype = label;
        manager->_minDamageTextColor = {1.0f, 0.0f, 0.0f, 1.0f};
        manager->_maxDamageTextColor = {0.0f, 0.0f, 1.0f, 1.0f};
        manager->_minDamageBlurColor = {0.0f, 1.0f, 0.0f, 1.0f};
        manager->_maxDamageBlurColor = {1.0f, 1.0f, 1.0f, 0.5f};
        manager->_critDamageTextColor = {1.0f, 1.0f, 0.0f, 1.0f};
        manager->_critDamageBlurColor = {0.5f, 0.0f, 0.5f, 1.0f};
        manager->_missTextColor = {0.2f, 0.2f, 0.2f, 1.0f};
        manager->_missBlurColor = {0.9f, 0.9f, 0.9f, 0.8f};
        manager->_commonTextFont = commonFont;
        manager->_poisonTextFont = poisonFont;
        manager->_poisonTextMaterial = poisonMaterial;
        manager->_solarFormat = "<sprite=2>{0}";
        manager->_deltaAngle = 0.0f;
        manager->_minVelocity = manager->_maxVelocity = 50.0f;
        hudObject->SetActive(true);
    }

    // The pool's copies of the template that are out showing something.
    std::vector<DamageFly*> Shown() const {
        std::vector<DamageFly*> shown;
        for (DamageFly* fly : Engine::Object::FindObjectsOfType<DamageFly>())
            if (fly != label)
                shown.push_back(fly);
        return shown;
    }
    // Every copy of the template, shown or parked.
    std::size_t Copies() const { return Engine::Object::FindObjectsOfType<DamageFly>(true).size() - 1; }

    std::shared_ptr<Engine::UI::Font> plainFont = std::make_shared<Engine::UI::Font>("Plain");
    std::shared_ptr<Engine::UI::Font> commonFont = std::make_shared<Engine::UI::Font>("Common");
    std::shared_ptr<Engine::UI::Font> poisonFont = std::make_shared<Engine::UI::Font>("Poison");
    std::shared_ptr<Engine::Render::Material> poisonMaterial =
        std::make_shared<Engine::Render::Material>("UI/Glow", "PoisonGlow");
    Engine::Render::Camera* camera = nullptr;
    Engine::Physics2D::Rigidbody2D* body = nullptr;
    Game::Effects::DamageFly::DamageFlyGame* mover = nullptr;
    Engine::Render::ParticleSystem* sideParticles = nullptr;
    DamageFly* label = nullptr;
    DamageFlyManager* manager = nullptr;
};

} // namespace UI::Effects::Testing
