#pragma once

#include "metagame/offers/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/localization/LocalizationManager.h"
#include "tests/common/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

namespace FormatsTesting {

// The offers' types registered and the shipped content as the content folder, for as long as it lives; use it
// under a TestDataRoot or a Scenario.
class ShippedContent {
public:
    ShippedContent() {
        Engine::Resources::ResetForTests();
        Metagame::Offers::RegisterTypes();
        Engine::Application::SetContentPath(contentPath());
    }
    ~ShippedContent() { Engine::Resources::ResetForTests(); }
    ShippedContent(const ShippedContent&) = delete;
    ShippedContent& operator=(const ShippedContent&) = delete;

    static std::filesystem::path contentPath() { return std::filesystem::path(BuildPaths::SourceDir) / "content"; }

    // The shipped localisation sheet, English current.
    static void LoadShippedTerms() {
        std::ifstream file(contentPath() / "Localization" / "Terms.json");
        std::stringstream text;
        text << file.rdbuf();
        ASSERT_EQ(Engine::Localization::LocalizationManager::LoadTermsFromJson(text.str(), "Terms.json"),
                  Engine::Localization::LoadStatus::Ok);
        Engine::Localization::LocalizationManager::SetCurrentLanguage("English");
    }
};

// One instance of a template given as text ({"objects": [...]}); the template stays alive with the fixture.
class PlacedTemplate {
public:
    explicit PlacedTemplate(std::string_view text) {
        auto read = Engine::Template::Read(text, "Test.prefab.json");
        EXPECT_TRUE(read.Ok()) << read.message();
        if (!read.Ok())
            return;
        _template = std::move(read).value();
        _root = Engine::Object::Instantiate(_template.get());
    }

    Engine::SceneObject* root() const { return _root; }
    // A component on the object at that path below the root ("Cells/Cell1"), or null.
    template <class T> T* Find(std::string_view path) const {
        if (_root == nullptr)
            return nullptr;
        Engine::Transform* found = path.empty() ? &_root->transform() : _root->transform().Find(path);
        return found != nullptr ? found->sceneObject().GetComponent<T>() : nullptr;
    }

private:
    std::unique_ptr<Engine::Template> _template;
    Engine::SceneObject* _root = nullptr;
};

} // namespace FormatsTesting
