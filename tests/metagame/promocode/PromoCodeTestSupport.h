#pragma once

#include "metagame/promocode/PromoCodeConfig.h"
#include "metagame/promocode/PromoCodeController.h"
#include "metagame/promocode/PromoFeatureModel.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TextAsset.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Random.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace PromoCodeTesting {

// Three columns of four words; the last column holds the check words.
inline constexpr const char* Words = "Кот,Рыба,Альфа\n"
                                     "Дом,Сова,Бета\n"
                                     "Лес,Тигр,Гамма\n"
                                     "Мир,Утка,Дельта\n";

// Promo codes on a fixed UTC clock (noon, 1 January 2026) and a temporary data folder, draws seeded.
class PromoCodeFixture : public ::testing::Test {
protected:
    explicit PromoCodeFixture(std::string words = Words) {
        Runtime::Random::Shared().InitState(20260101);
        wordsText = std::make_unique<Engine::TextAsset>("Words", Runtime::Bytes(words.begin(), words.end()));
        config->SetWordsSource(wordsText.get());
        config->SetWordsCount(3);
        config->SetDailyPromoCodeEnter(3);
        config->SetMaxBuildingLevel(2);
        config->SetCheckKey("test-key");
    }

    // A controller as the scene makes it: configured before its creation, its user file loaded then.
    Metagame::PromoCode::PromoCodeController* Controller(const std::string& name = "Promo") {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* controller = object->AddComponent<Metagame::PromoCode::PromoCodeController>();
        controller->SetConfig(config.get());
        object->SetActive(true);
        return controller;
    }
    // Another player's install: this one's user file is gone.
    static void OtherPlayer() { Metagame::PromoCode::PromoFeatureModel().Reset(); }
    static Metagame::PromoCode::PromoFeatureData Saved() {
        Metagame::PromoCode::PromoFeatureModel file;
        EXPECT_TRUE(file.Load());
        return file.data();
    }
    // The first word of a code: each word starts with an upper-case letter of two bytes.
    static std::string FirstWord(const std::string& code) {
        for (std::size_t i = 2; i + 1 < code.size(); ++i)
            if (static_cast<unsigned char>(code[i]) == 0xD0 && static_cast<unsigned char>(code[i + 1]) >= 0x90 &&
                static_cast<unsigned char>(code[i + 1]) <= 0xAF)
                return code.substr(0, i);
        return code;
    }
    // The code of the day of a fresh install, made by its own controller; this player's file is written again
    // at its next change.
    std::string AnotherPlayersCode() {
        OtherPlayer();
        Metagame::PromoCode::PromoCodeController* other = Controller("Other");
        other->RefreshPromo();
        const std::string code = other->CurrentPromo();
        Engine::Object::Destroy(&other->sceneObject());
        scenario.Tick();
        OtherPlayer();
        return code;
    }
    void SetUtc(int year, int month, int day, int hour, int minute, int second) {
        scenario.gameClock().Set(Runtime::DateTime(year, month, day, hour, minute, second, Runtime::DateTimeKind::Utc));
    }

    Halvo::Testing::Scenario scenario;
    std::unique_ptr<Engine::TextAsset> wordsText;
    std::unique_ptr<Metagame::PromoCode::PromoCodeConfig> config =
        std::make_unique<Metagame::PromoCode::PromoCodeConfig>();
};

} // namespace PromoCodeTesting
