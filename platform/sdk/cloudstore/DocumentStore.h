#pragma once

#include "platform/runtime/Enum.h"
#include "platform/sdk/cloudstore/IIdentityVerifier.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Engine::Sdk::CloudStore {

// Who asks: the identity signed in with and the token sign-in gave for it. Empty fields are an anonymous session.
struct Credentials {
    std::string identity;
    std::string token;
};

enum class StoreStatus {
    Ok = 0,
    Unauthenticated = 1,  // anonymous, or the token doesn't prove the identity
    PermissionDenied = 2, // proven identity, but the document is someone else's
    Unavailable = 3,      // the database failed
};

HALVO_ENUM(StoreStatus, Ok, Unauthenticated, PermissionDenied, Unavailable)

std::string_view ToString(StoreStatus status);

// A document's fields: name → text value.
using Fields = std::map<std::string, std::string, std::less<>>;

struct GetResult {
    StoreStatus status = StoreStatus::Ok;
    std::optional<Fields> fields; // none: no such document (status Ok)
    std::string error;            // why, when not Ok

    bool Ok() const { return status == StoreStatus::Ok; }
};

struct SetResult {
    StoreStatus status = StoreStatus::Ok;
    std::string error;

    bool Ok() const { return status == StoreStatus::Ok; }
};

// The cloud document store on this machine: an SQLite database of documents keyed by collection and document id,
// each holding its fields as one JSON object. A client may read or write only the document named by the identity
// its credentials prove; everything else is refused with a status. Without a verifier nothing is granted.
// Frame thread only.
class DocumentStore {
public:
    struct OpenResult {
        std::unique_ptr<DocumentStore> store;
        std::string error;
    };

    // Opens (creating when needed) the database file; ":memory:" gives a private in-memory database.
    static OpenResult Open(const std::filesystem::path& path, std::shared_ptr<const IIdentityVerifier> verifier);
    // "<persistentDataPath>/cloudstore.sqlite3".
    static std::filesystem::path DefaultPath();

    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    GetResult Get(const Credentials& credentials, std::string_view collection, std::string_view documentId) const;
    // Replaces the whole document with exactly these fields.
    SetResult Set(const Credentials& credentials, std::string_view collection, std::string_view documentId,
                  const Fields& fields);

private:
    DocumentStore(sqlite3* db, std::shared_ptr<const IIdentityVerifier> verifier);
    // Ok when the credentials prove an identity equal to the document id.
    SetResult Authorize(const Credentials& credentials, std::string_view documentId) const;
    std::string DatabaseError(std::string_view what) const;

    sqlite3* _db;
    std::shared_ptr<const IIdentityVerifier> _verifier;
};

} // namespace Engine::Sdk::CloudStore
