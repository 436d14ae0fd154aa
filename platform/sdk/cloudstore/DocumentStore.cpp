#include "platform/sdk/cloudstore/DocumentStore.h"

#include "platform/engine/Application.h"
#include "platform/runtime/Encoding.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <system_error>
#include <utility>

namespace Engine::Sdk::CloudStore {

namespace {

constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS documents ("
                                     " collection TEXT NOT NULL,"
                                     " document_id TEXT NOT NULL,"
                                     " fields TEXT NOT NULL,"
                                     " PRIMARY KEY (collection, document_id))";
constexpr const char* kSelect = "SELECT fields FROM documents WHERE collection = ?1 AND document_id = ?2";
constexpr const char* kUpsert = "INSERT INTO documents (collection, document_id, fields) VALUES (?1, ?2, ?3)"
                                " ON CONFLICT (collection, document_id) DO UPDATE SET fields = excluded.fields";

// One prepared statement, finalised on every path.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) { _rc = sqlite3_prepare_v2(db, sql, -1, &_stmt, nullptr); }
    ~Statement() { sqlite3_finalize(_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return _rc == SQLITE_OK; }
    bool Bind(int index, std::string_view text) {
        _rc = sqlite3_bind_text(_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return ok();
    }
    int Step() { return sqlite3_step(_stmt); }
    std::string Column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_stmt, index));
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(_stmt, index))) : std::string();
    }

private:
    sqlite3_stmt* _stmt = nullptr;
    int _rc = SQLITE_OK;
};

} // namespace

std::string_view ToString(StoreStatus status) {
    return Runtime::FindEnumName(status).value_or("Unknown");
}

Runtime::Result<std::unique_ptr<DocumentStore>, StoreStatus>
DocumentStore::Open(const std::filesystem::path& path, std::shared_ptr<const IIdentityVerifier> verifier) {
    if (path != ":memory:" && path.has_parent_path()) {
        std::error_code ignored; // a missing folder shows up as the open's own error
        std::filesystem::create_directories(path.parent_path(), ignored);
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(path.string().c_str(), &db) != SQLITE_OK) {
        std::string error =
            "cloud store: cannot open the database: " + std::string(db ? sqlite3_errmsg(db) : "no memory");
        sqlite3_close(db);
        return {StoreStatus::Unavailable, std::move(error)};
    }
    std::unique_ptr<DocumentStore> store(new DocumentStore(db, std::move(verifier)));
    Statement create(db, kCreateTable);
    if (!create.ok() || create.Step() != SQLITE_DONE)
        return {StoreStatus::Unavailable, store->DatabaseError("cannot create its table")};
    return store;
}

std::filesystem::path DocumentStore::DefaultPath() {
    return Engine::Application::persistentDataPath() / "cloudstore.sqlite3";
}

DocumentStore::DocumentStore(sqlite3* db, std::shared_ptr<const IIdentityVerifier> verifier)
    : _db(db)
    , _verifier(std::move(verifier)) {}

DocumentStore::~DocumentStore() {
    sqlite3_close(_db);
}

Runtime::Status<StoreStatus> DocumentStore::Authorize(const Credentials& credentials,
                                                      std::string_view documentId) const {
    if (credentials.identity.empty() || credentials.token.empty())
        return {StoreStatus::Unauthenticated, "cloud store: an anonymous session may not access documents"};
    if (!_verifier || !_verifier->Verify(credentials.identity, credentials.token))
        return {StoreStatus::Unauthenticated, "cloud store: the token does not prove the identity"};
    if (credentials.identity != documentId)
        return {StoreStatus::PermissionDenied, "cloud store: the document belongs to another identity"};
    return {};
}

Runtime::Result<std::optional<Fields>, StoreStatus>
DocumentStore::Get(const Credentials& credentials, std::string_view collection, std::string_view documentId) const {
    if (Runtime::Status<StoreStatus> access = Authorize(credentials, documentId); !access.Ok())
        return Runtime::Result<std::optional<Fields>, StoreStatus>::FailureOf(access);
    Statement select(_db, kSelect);
    if (!select.ok() || !select.Bind(1, collection) || !select.Bind(2, documentId))
        return {StoreStatus::Unavailable, DatabaseError("cannot prepare the read")};
    const int rc = select.Step();
    if (rc == SQLITE_DONE)
        return {};
    if (rc != SQLITE_ROW)
        return {StoreStatus::Unavailable, DatabaseError("cannot read the document")};

    const nlohmann::json json = nlohmann::json::parse(select.Column(0), nullptr, false);
    if (!json.is_object())
        return {StoreStatus::Unavailable, "cloud store: the stored document is damaged"};
    Fields fields;
    for (const auto& [name, value] : json.items()) {
        if (value.is_string())
            fields.emplace(name, value.get<std::string>());
    }
    return std::optional<Fields>(std::move(fields));
}

Runtime::Status<StoreStatus> DocumentStore::Set(const Credentials& credentials, std::string_view collection,
                                                std::string_view documentId, const Fields& fields) {
    if (Runtime::Status<StoreStatus> access = Authorize(credentials, documentId); !access.Ok())
        return access;
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [name, value] : fields) {
        // JSON text can't hold other bytes: they would read back replaced, and names could then collide.
        if (!Runtime::Utf8::IsValid(name))
            return {StoreStatus::InvalidArgument, "cloud store: a field name is not valid UTF-8"};
        if (!Runtime::Utf8::IsValid(value))
            return {StoreStatus::InvalidArgument, "cloud store: the value of the field \"" + name +
                                                      "\" is not valid UTF-8; encode binary data (as Base64) first"};
        json[name] = value;
    }
    Statement upsert(_db, kUpsert);
    const std::string text = json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!upsert.ok() || !upsert.Bind(1, collection) || !upsert.Bind(2, documentId) || !upsert.Bind(3, text))
        return {StoreStatus::Unavailable, DatabaseError("cannot prepare the write")};
    if (upsert.Step() != SQLITE_DONE)
        return {StoreStatus::Unavailable, DatabaseError("cannot write the document")};
    return {};
}

std::string DocumentStore::DatabaseError(std::string_view what) const {
    return "cloud store: " + std::string(what) + ": " + sqlite3_errmsg(_db);
}

} // namespace Engine::Sdk::CloudStore
