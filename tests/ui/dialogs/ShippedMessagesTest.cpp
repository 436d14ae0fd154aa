/*
 * Loads the real term table and each dialog message asset from the source tree, and checks that
 * both terms of a message can be translated. The types are registered and the content path set
 * before assets are loaded by path. It reads the files on disk, so a new message is covered as
 * soon as it lies in the folder.
 */
#include "ui/dialogs/DialogMessage.h"
#include "ui/dialogs/Registration.h"

#include "platform/engine/Application.h"
#include "platform/engine/Resources.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/runtime/AtomicFile.h"
#include "tests/common/BuildPaths.h"
#include "tests/common/Scenario.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Engine::Localization::LocalizationManager;

// Every message asset the sample content ships beside the dialogs names terms the game's term table has.
TEST(ShippedMessagesTest, EveryDialogMessageOfTheContentNamesKnownTerms) {
    Halvo::Testing::Scenario scenario;
    UI::Dialogs::RegisterTypes();
    const std::filesystem::path content = std::filesystem::path(BuildPaths::SourceDir) / "content";
    Engine::Application::SetContentPath(content);
    ASSERT_EQ(LocalizationManager::LoadTermsFromJson(
                  Runtime::AtomicFile::ReadAll(content / "Localization/Terms.json").value_or("")),
              Engine::Localization::LoadStatus::Ok);
    int messages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(content / "UI/Dialogs")) {
        const std::string file = entry.path().filename().string();
        const std::string suffix = ".asset.json";
        // The size test comes first because the subtraction is unsigned and would wrap for a
        // shorter name. It also skips a file named just like the suffix.
        if (file.size() <= suffix.size() || file.substr(file.size() - suffix.size()) != suffix)
            continue;
        // Resource paths carry no suffix: "Quit.asset.json" has 15 characters, the suffix 11, so
        // the first 4 remain and give "UI/Dialogs/Quit".
        const std::string path = "UI/Dialogs/" + file.substr(0, file.size() - suffix.size());
        SCOPED_TRACE(path);
        const auto* message = Engine::Resources::Load<UI::Dialogs::DialogMessage>(path);
        // Stops the test here, since the pointer is dereferenced below.
        ASSERT_NE(message, nullptr);
        std::string translation;
        EXPECT_TRUE(LocalizationManager::TryGetTranslation(message->title(), translation)) << message->title();
        EXPECT_TRUE(LocalizationManager::TryGetTranslation(message->text(), translation)) << message->text();
        ++messages;
    }
    // Without a lower bound, a folder with no matching files would pass with nothing checked.
    EXPECT_GE(messages, 4);
}

} // namespace
