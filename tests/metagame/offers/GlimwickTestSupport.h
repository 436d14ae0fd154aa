#pragma once

#include "metagame/offers/GlimwickRewardPromoModel.h"
#include "metagame/offers/Registration.h"

#include "core/patterns/IEventBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentRegistration.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/Record.h"
#include "platform/ui/PersistentCall.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Metagame::Offers::Testing {

// What a template's button bound a click to: each call counts.
class ClickCounter final : public Engine::Component {
public:
    void Count() { ++count; }
    int count = 0;
    HALVO_FIELDS(ClickCounter)
};

// Every value of type T sent on a bus under one id.
template <class T> class Heard {
public:
    Heard(Halvo::Game::Patterns::IEventBus& bus, std::string_view eventId) {
        bus.Subscribe<T>(eventId, Halvo::Game::Patterns::BusEvent<T>([this](const T& e) { values.push_back(e); }));
    }
    std::size_t count() const { return values.size(); }
    std::vector<T> values;
};

// The cross-promotion's types, the sample content folder (the model asset "Offers/GlimwickRewardPromoModel"
// and the clip "Video/Intro"), and terms in two languages: English first and current.
inline void PrepareGlimwick() {
    Metagame::Offers::RegisterTypes();
    Engine::ComponentRegistry::Register<ClickCounter>("GlimwickTest.ClickCounter");
    Engine::UI::PersistentMethods::Register("Count", &ClickCounter::Count);
    Engine::Application::SetContentPath(std::filesystem::path(BuildPaths::SourceDir) / "content");
    Engine::Localization::LocalizationManager::LoadTermsFromCsv(
        "Key,English,Russian\n"
        "test/bottom,Finish the steps,Пройдите шаги\n"
        "test/bottom_done,You voted for {0},Вы голосовали за {0}\n"
        "test/not_chosen,Choose a hero,Выберите героя\n"
        "test/chosen,{0} ({1}) has your vote,{0} ({1}): ваш голос\n"
        "test/apply,Vote,Голосовать\n"
        "test/close,Close,Закрыть\n"
        "test/alkonost,Alkonost,Алконост\n"
        "test/alkonost_about,A bird of paradise,Райская птица\n"
        "test/alkonost_key,alkonost,алконост\n"
        "test/sirin,Sirin,Сирин\n"
        "test/sirin_about,A bird of sorrow,Печальная птица\n"
        "test/sirin_key,sirin,сирин\n",
        "Glimwick terms");
    Engine::Localization::LocalizationManager::SetCurrentLanguage("English");
}

// The shared progress asset, fresh from the current data root.
inline GlimwickRewardPromoModel& PromoModel() {
    auto* model = Engine::Resources::Load<GlimwickRewardPromoModel>("Offers/GlimwickRewardPromoModel");
    EXPECT_NE(model, nullptr);
    return *model;
}

inline Engine::SceneObject* Instantiate(std::string_view text, std::unique_ptr<Engine::Template>& held) {
    auto read = Engine::Template::Read(text, "Glimwick.prefab.json");
    EXPECT_TRUE(read.Ok()) << read.message();
    if (!read.Ok())
        return nullptr;
    held = std::move(read).value();
    return Engine::Object::Instantiate(held.get());
}

} // namespace Metagame::Offers::Testing
