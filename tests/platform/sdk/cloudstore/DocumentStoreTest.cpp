/*
 * Tests a document store in which an identity proves itself with a token and may then read and
 * write only the document that bears its own id. Requests pass the verifier first, then the
 * ownership check, and only then reach the stored fields. Failures come back as status codes with
 * a message, not as exceptions. Most tests use a database in memory, and the last one uses a file
 * to show that documents survive closing the store.
 */
#include "platform/sdk/cloudstore/DocumentStore.h"

#include "platform/engine/Application.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Engine::Sdk::CloudStore {
namespace {

// Tokens issued to identities, as sign-in would.
class IssuedTokens final : public IIdentityVerifier {
public:
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> tokens;
    bool Verify(std::string_view identity, std::string_view token) const override {
        auto found = tokens.find(identity);
        // An unknown identity and a wrong token give the same answer, so the store cannot tell
        // them apart.
        return found != tokens.end() && found->second == token;
    }
};

const Credentials kAlice{"G:alice", "token-a"};
const Credentials kBob{"Vk:bob", "token-b"};

class DocumentStoreTest : public testing::Test {
protected:
    // This is SetUp and not a constructor because ASSERT macros return from the function, which a
    // constructor does not allow. A fatal failure here also keeps the test body from using a null
    // store.
    void SetUp() override {
        verifier->tokens = {{kAlice.identity, kAlice.token}, {kBob.identity, kBob.token}};
        auto opened = DocumentStore::Open(":memory:", verifier);
        ASSERT_TRUE(opened.Ok()) << opened.message();
        store = std::move(opened).value();
    }

    // Shared with the store, so tokens added by a test after opening are seen by later requests.
    std::shared_ptr<IssuedTokens> verifier = std::make_shared<IssuedTokens>();
    std::unique_ptr<DocumentStore> store;
};

TEST_F(DocumentStoreTest, OwnerReadsWhatItWroteAndAMissingDocumentReadsAsNone) {
    auto missing = store->Get(kAlice, "Saves", kAlice.identity);
    ASSERT_TRUE(missing.Ok()) << missing.message();
    // A missing document is a successful read of an empty optional, so callers must check both
    // levels before they use the fields.
    EXPECT_FALSE(missing.value().has_value());

    ASSERT_TRUE(store->Set(kAlice, "Saves", kAlice.identity, {{"Content", "dump-1"}}).Ok());
    auto read = store->Get(kAlice, "Saves", kAlice.identity);
    ASSERT_TRUE(read.Ok()) << read.message();
    ASSERT_TRUE(read.value().has_value());
    EXPECT_EQ(*read.value(), (Fields{{"Content", "dump-1"}}));
}

TEST_F(DocumentStoreTest, ASetReplacesTheWholeDocument) {
    ASSERT_TRUE(store->Set(kAlice, "Saves", kAlice.identity, {{"Content", "old"}, {"Extra", "x"}}).Ok());
    ASSERT_TRUE(store->Set(kAlice, "Saves", kAlice.identity, {{"Content", "new"}}).Ok());
    // Extra is gone, which shows that a write does not merge with the fields already there.
    EXPECT_EQ(*store->Get(kAlice, "Saves", kAlice.identity).value(), (Fields{{"Content", "new"}}));
}

TEST_F(DocumentStoreTest, AccessOutsideTheProvenIdentityIsRefused) {
    ASSERT_TRUE(store->Set(kBob, "Saves", kBob.identity, {{"Content", "bob's"}}).Ok());
    // The proof of identity is checked before ownership. For the id \":12345\", Alice is known and
    // gets PermissionDenied, while an unknown identity asking for its own id gets Unauthenticated.
    struct Case {
        const char* name;
        Credentials credentials;
        std::string documentId;
        StoreStatus expected;
    } cases[] = {
        {"anonymous session", {}, kBob.identity, StoreStatus::Unauthenticated},
        {"identity without a token", {kBob.identity, ""}, kBob.identity, StoreStatus::Unauthenticated},
        {"wrong token", {kBob.identity, "token-a"}, kBob.identity, StoreStatus::Unauthenticated},
        {"someone else's document", kAlice, kBob.identity, StoreStatus::PermissionDenied},
        {"the shared dummy id", kAlice, ":12345", StoreStatus::PermissionDenied},
        {"unknown identity", {":12345", "anything"}, ":12345", StoreStatus::Unauthenticated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = store->Get(c.credentials, "Saves", c.documentId);
        EXPECT_EQ(read.code(), c.expected);
        // A refused read must not carry any of the document along with its error.
        EXPECT_FALSE(read.partial().has_value());
        EXPECT_FALSE(read.message().empty());
        EXPECT_EQ(store->Set(c.credentials, "Saves", c.documentId, {{"Content", "stolen"}}).code(), c.expected);
    }
    // Every case above also tried to write, so this read shows that none of them changed Bob's
    // document.
    EXPECT_EQ(*store->Get(kBob, "Saves", kBob.identity).value(), (Fields{{"Content", "bob's"}}));
}

TEST_F(DocumentStoreTest, WithoutAVerifierNothingIsGranted) {
    // Opening without a verifier succeeds; the refusal comes with each request, even for
    // credentials that are valid elsewhere.
    auto opened = DocumentStore::Open(":memory:", nullptr);
    ASSERT_TRUE(opened.Ok());
    EXPECT_EQ(opened.value()->Get(kAlice, "Saves", kAlice.identity).code(), StoreStatus::Unauthenticated);
    EXPECT_EQ(opened.value()->Set(kAlice, "Saves", kAlice.identity, {}).code(), StoreStatus::Unauthenticated);
}

TEST_F(DocumentStoreTest, InputIsBoundNotSpliced) {
    const std::string hostile = "G:x'); DROP TABLE documents; --";
    // The identity is given a token so that the request passes the checks and its text really
    // reaches the database.
    verifier->tokens[hostile] = "t";
    const Credentials credentials{hostile, "t"};
    ASSERT_TRUE(store->Set(credentials, "Saves'--", hostile, {{"Content", "'\"; DELETE"}}).Ok());
    EXPECT_EQ(*store->Get(credentials, "Saves'--", hostile).value(), (Fields{{"Content", "'\"; DELETE"}}));
    // The document has the same id but was written to another collection, so nothing is found
    // here.
    EXPECT_FALSE(store->Get(credentials, "Saves", hostile).value().has_value()) << "collections are kept apart";
}

TEST_F(DocumentStoreTest, FieldsThatAreNotUtf8AreRefusedAndTheDocumentIsKept) {
    ASSERT_TRUE(store->Set(kAlice, "Saves", kAlice.identity, {{"Content", "kept"}}).Ok());
    struct Case {
        const char* what;
        Fields fields;
    } cases[] = {
        // Both names would read back as "a\uFFFD", keeping only one of them.
        {"two names that differ in an invalid byte", {{"a\xff", "1"}, {"a\xfe", "2"}}},
        {"a truncated sequence in a name", {{"Content", "x"}, {"\xd0", "y"}}},
        {"an overlong encoding in a name", {{"\xc0\xaf", "z"}}},
        {"an invalid value", {{"Content", "\xff\xfe"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto written = store->Set(kAlice, "Saves", kAlice.identity, c.fields);
        EXPECT_EQ(written.code(), StoreStatus::InvalidArgument);
        // The message has to name the reason, since InvalidArgument alone does not say what was
        // wrong.
        EXPECT_NE(written.message().find("not valid UTF-8"), std::string::npos) << written.message();
        // The write is refused as a whole. The second case holds a valid Content of "x" beside its
        // bad name, yet the old value is still there.
        EXPECT_EQ(*store->Get(kAlice, "Saves", kAlice.identity).value(), (Fields{{"Content", "kept"}}));
    }

    // Covers sequences of two, three and four bytes. The replacement character is valid when the
    // caller writes it, so it is accepted in a name.
    const Fields text = {{"\xd0\x98\xd0\xbc\xd1\x8f", "\xe2\x82\xac"}, {"a\xef\xbf\xbd", "\xf0\x9f\x8e\xae"}};
    ASSERT_TRUE(store->Set(kAlice, "Saves", kAlice.identity, text).Ok());
    EXPECT_EQ(*store->Get(kAlice, "Saves", kAlice.identity).value(), text) << "valid UTF-8 reads back unchanged";
}

TEST(DocumentStoreFileTest, DocumentsOutliveTheConnection) {
    // Comes first so that the data root outlives both stores.
    Engine::TestDataRoot root;
    auto verifier = std::make_shared<IssuedTokens>();
    verifier->tokens = {{kAlice.identity, kAlice.token}};
    {
        auto opened = DocumentStore::Open(DocumentStore::DefaultPath(), verifier);
        // The store belongs to this inner block and is closed at its end, so the second one has to
        // read from the file.
        ASSERT_TRUE(opened.Ok()) << opened.message();
        ASSERT_TRUE(opened.value()->Set(kAlice, "Saves", kAlice.identity, {{"Content", "kept"}}).Ok());
    }
    auto reopened = DocumentStore::Open(DocumentStore::DefaultPath(), verifier);
    ASSERT_TRUE(reopened.Ok()) << reopened.message();
    EXPECT_EQ(*reopened.value()->Get(kAlice, "Saves", kAlice.identity).value(), (Fields{{"Content", "kept"}}));
}

} // namespace
} // namespace Engine::Sdk::CloudStore
