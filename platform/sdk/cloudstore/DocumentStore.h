#pragma once

#include "platform/runtime/Enum.h"
#include "platform/runtime/Result.h"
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

// A refusal's or failure's message says why.
enum class StoreStatus {
    Ok = 0,
    Unauthenticated = 1,  // anonymous, or the token doesn't prove the identity
    PermissionDenied = 2, // proven identity, but the document is someone else's
    Unavailable = 3,      // the database failed
    InvalidArgument = 4,  // a field the store can't keep as given (a name or value that is not valid UTF-8)
};

HALVO_ENUM(StoreStatus, Ok, Unauthenticated, PermissionDenied, Unavailable, InvalidArgument)

std::string_view ToString(StoreStatus status);

// A document's fields: name → text value.
using Fields = std::map<std::string, std::string, std::less<>>;

// The cloud document store on this machine: an SQLite database of documents keyed by collection and document id,
// each holding its fields as one JSON object. A client may read or write only the document named by the identity
// its credentials prove; everything else is refused with a status. Without a verifier nothing is granted.
// Frame thread only.
class DocumentStore {
public:
    // Opens (creating when needed) the database file; ":memory:" gives a private in-memory database. A database
    // that can't be opened is Unavailable.
    static Runtime::Result<std::unique_ptr<DocumentStore>, StoreStatus>
    Open(const std::filesystem::path& path, std::shared_ptr<const IIdentityVerifier> verifier);
    // "<persistentDataPath>/cloudstore.sqlite3".
    static std::filesystem::path DefaultPath();

    ~DocumentStore();
    DocumentStore(const DocumentStore&) = delete;
    DocumentStore& operator=(const DocumentStore&) = delete;

    // The document's fields; none when there is no such document.
    Runtime::Result<std::optional<Fields>, StoreStatus> Get(const Credentials& credentials, std::string_view collection,
                                                            std::string_view documentId) const;
    // Replaces the whole document with exactly these fields. Names and values are stored as UTF-8 text: a field
    // that is not valid UTF-8 is refused (InvalidArgument) and nothing is written, so that every field written
    // reads back as it was.
    Runtime::Status<StoreStatus> Set(const Credentials& credentials, std::string_view collection,
                                     std::string_view documentId, const Fields& fields);

private:
    DocumentStore(sqlite3* db, std::shared_ptr<const IIdentityVerifier> verifier);
    // Ok when the credentials prove an identity equal to the document id.
    Runtime::Status<StoreStatus> Authorize(const Credentials& credentials, std::string_view documentId) const;
    std::string DatabaseError(std::string_view what) const;

    sqlite3* _db;
    std::shared_ptr<const IIdentityVerifier> _verifier;
};

} // namespace Engine::Sdk::CloudStore
