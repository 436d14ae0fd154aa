/*
 * Compares the markers found in several storage places and then replaces them with a new one.
 * Start drives both halves: the texts are read into a list, judged by IsSaveCorrect and reported
 * on a mismatch, after which the current time is written to each place. Storage failures are
 * logged and reported, and the run carries on with the remaining places.
 */
#include "data/startup/CheckSaveFoldersAnalyticsRunner.h"

#include "data/analytics/TarvexAnalytics.h"
#include "services/analytics/HalvoAnalytics.h"
#include "services/users/HalvoStorage.h"
#include "services/users/HalvoUserModelExceptionsHandler.h"

#include "platform/runtime/DateTime.h"
#include "platform/runtime/Log.h"

#include <stdexcept>

namespace Data {

namespace {

using Halvo::Users::Storage::HalvoStorage;

void ReportException(const std::string& method, const std::string& key, const std::string& error) {
    // The error text is wrapped in an exception because the argument type takes one; nothing is
    // thrown here.
    const Halvo::Users::HalvoUserModelExceptionArgs args(method, key,
                                                         std::make_exception_ptr(std::runtime_error(error)));
    Runtime::Log::Error(args.FormatMessage());
    Halvo::Analytics::HalvoAnalytics::facade()
        .Report(std::string(TarvexAnalytics::HalvoUserModelException))
        ->AddParam(TarvexAnalytics::ExceptionParam, args.FormatMessage());
}

} // namespace

CheckSaveFoldersAnalyticsRunner::CheckSaveFoldersAnalyticsRunner() {
    const CheckStorageType prefs(StorageType::KeyValuePrefs, "KeyValuePrefs");
    const CheckStorageType persistent(StorageType::PersistentDataPath, "PersistentDataPath");
    _checkStorageAndroidTypes = {prefs, persistent, CheckStorageType(StorageType::AndroidFiles, "AndroidFiles"),
                                 CheckStorageType(StorageType::AndroidAppDataFolder, "AndroidAppDataFolder")};
    _checkStorageIosTypes = {prefs, persistent};
    _checkStorageDefaultTypes = {prefs, persistent};
}

void CheckSaveFoldersAnalyticsRunner::Start() {
    // Must come before CreateNewSave, which overwrites the markers: in the other order the check
    // would compare what this run has just written.
    ReadAndReportAnalytics();
    CreateNewSave();
}

std::string CheckSaveFoldersAnalyticsRunner::Read(Halvo::Users::Storage::IStorage& storage, const std::string& key) {
    auto read = storage.Read(key);
    if (read.Ok())
        return read.value();
    ReportException("CheckSaveFoldersAnalyticsRunner.Read", key, read.message());
    return "";
}

bool CheckSaveFoldersAnalyticsRunner::Write(Halvo::Users::Storage::IStorage& storage, const std::string& key,
                                            const std::string& value) {
    auto written = storage.Write(key, value);
    if (written.Ok())
        return true;
    ReportException("CheckSaveFoldersAnalyticsRunner.CreateNewSave", key, written.message());
    return false;
}

CheckSaveFoldersAnalyticsRunner::SaveTexts CheckSaveFoldersAnalyticsRunner::ReadSave() const {
    SaveTexts texts;
    for (const CheckStorageType& entry : checkTypes()) {
        auto storage = HalvoStorage::CreateStorage(entry.type);
        // A type without a storage still gets an entry, with empty text, so positions stay in step
        // with checkTypes().
        texts.emplace_back(entry.type, storage ? Read(*storage, entry.key) : std::string());
    }
    return texts;
}

bool CheckSaveFoldersAnalyticsRunner::IsSaveCorrect(const SaveTexts& value) {
    std::string reference;
    for (const auto& [type, text] : value) {
        // The reference is the first non-empty text. For example "", "A", "A" passes, "A", "", "A"
        // fails at the second text, and all texts empty, as before the first marker is written,
        // passes.
        if (reference.empty())
            reference = text;
        if (reference != text)
            return false;
    }
    return true;
}

void CheckSaveFoldersAnalyticsRunner::ReadAndReportAnalytics() const {
    const SaveTexts texts = ReadSave();
    if (IsSaveCorrect(texts))
        return;
    auto event = Halvo::Analytics::HalvoAnalytics::facade().Report(std::string(TarvexAnalytics::CheckSaveEvent));
    // Pairs texts with keys by index, which holds because ReadSave adds one text per entry of the
    // same list.
    for (std::size_t i = 0; i < texts.size(); ++i)
        event->AddParam(checkTypes()[i].key, texts[i].second);
}

void CheckSaveFoldersAnalyticsRunner::CreateNewSave() const {
    // Taken once for all places: a separate time for each could differ and make the next run
    // report a mismatch.
    const std::string now = Runtime::DateTime::Now().ToString();
    for (const CheckStorageType& entry : checkTypes())
        if (auto storage = HalvoStorage::CreateStorage(entry.type))
            Write(*storage, entry.key, now);
}

} // namespace Data
