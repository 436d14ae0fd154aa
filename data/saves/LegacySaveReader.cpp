/*
 * Reads a .NET binary serialization stream into a JSON document without creating any of the types
 * it names. The parser works in two passes: the first files objects by id and class layouts by the
 * id that defined them, the second walks from the root and resolves references, which may point to
 * objects that come later in the stream. Class names are checked against a fixed list as they are
 * read. Limits on size, depth and counts are charged before the memory they stand for is taken.
 * Helpers report trouble by throwing Failure, which Run turns into the result's error.
 */
#include "data/saves/LegacySaveReader.h"

#include "platform/runtime/Encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Data {

namespace {

using Status = LegacySaveStatus;

// The record kinds of the format; the message records (21, 22) and members without types (2, 3) are not taken.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// How a member or element is stored. Primitive values lie in the stream as bare bytes, the other
// kinds as records with a type byte of their own, which decides between PrimitiveValue and
// MemberValue. The numbers are the stream's own codes and can't be changed.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

// Codes as the stream holds them. A byte that is not listed, such as 4, ends in the failure at the
// end of PrimitiveSize.
enum class Primitive : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Start of a generic list's full name, up to its element type, as in
// "System.Collections.Generic.List`1[[System.Int32, mscorlib]]". It serves both to admit a list
// and, in ObjectJson, to recognise one.
constexpr std::string_view ListPrefix = "System.Collections.Generic.List`1[[";

// The simple names of the saved state's classes and of the enumerations they hold, whatever namespace an older
// build gave them.
constexpr std::array SavedStateClasses = {
    // The root, its records and the models the game's features keep in it.
    "SaveLoadData", "SaveInfo", "StorylineValue", "GameProgressModel", "AdaptiveModifiersModel",
    "DifficultyModifierModel", "RaidsModel", "RaidModelInfo", "QuestsModel", "PeriodicalQuestsModel",
    "PeriodicalQuestModel", "CalendarQuestsModel", "ChestsModel", "ChestSlotModel", "StoreModel", "InventoryModel",
    "InventoryItem", "BuildingsModel", "BuildingModel", "UpgradeStatisticsModel", "UpgradeItemStatistics", "Price",
    "PriceCurrency", "StorylineStatisticsModel", "ChangeStatistics", "StoreStatisticsModel", "ResearchModel",
    "HaveSeenResearch", "GameEventsModel", "BigRacingEventModel", "SubscriptionsModel", "SubscriptionModel",
    "LotteryModel", "RareSpinCount", "HistoryWinLotteryModel", "GameTournamentModel", "GameTournamentPlayerModel",
    "TournamentPlayerModel", "BotModel", "GeneratedMissionModel", "RewardModel", "RequirementViewCounterModel",
    // Enumerations.
    "EntityType", "TutorialStepType", "ItemType", "CurrencyType", "ChangeAmountReason", "ChangeType",
    "PayingPlayerType", "BuildingType", "HeroType", "RaidState", "QuestType", "QuestItemType", "QuestCurrencyType",
    "SectionQuestType", "GameEventType", "GameModeType", "MissionType", "DifficultyType", "SpecialModifierType",
    "RareType", "ResearchType"};

// The element types a list or array of the saved state may hold besides its own classes.
constexpr std::array SystemElementClasses = {"System.String",  "System.Int32",  "System.Int64",
                                             "System.Boolean", "System.Single", "System.Double"};

// Cuts the name after its last "." or "+", the latter being what .NET puts between an outer class
// and a nested one: "Game.RaidsModel+RaidState" is looked up as "RaidState". The match is exact,
// case included.
bool IsSimpleSavedClass(std::string_view fullName) {
    const std::size_t dot = fullName.find_last_of(".+");
    const std::string_view simple = dot == std::string_view::npos ? fullName : fullName.substr(dot + 1);
    for (std::string_view name : SavedStateClasses) {
        if (name == simple) {
            return true;
        }
    }
    return false;
}

// "Name, Assembly, Version=…" → "Name".
std::string_view TypeOfQualified(std::string_view qualified) {
    // Without a comma, find gives npos and the whole name is returned.
    return qualified.substr(0, qualified.find(','));
}

// System types must match by full name, so "System.Int32" passes and a bare "Int32" does not.
bool IsElementClass(std::string_view fullName) {
    for (std::string_view name : SystemElementClasses) {
        if (name == fullName) {
            return true;
        }
    }
    return IsSimpleSavedClass(fullName);
}

// Accepts three shapes: a list, a one-dimensional array, or a plain saved class. System types pass
// only as elements: "System.Int32[]" is accepted, while "System.Int32" alone falls through to the
// saved classes and is refused.
bool IsAllowedClass(std::string_view fullName) {
    if (fullName.starts_with(ListPrefix) && fullName.ends_with("]]")) {
        const std::string_view inner = fullName.substr(ListPrefix.size(), fullName.size() - ListPrefix.size() - 2);
        // A bracket inside the element name means a nested generic or an array, so a list of lists
        // is refused here.
        return inner.find('[') == std::string_view::npos && IsElementClass(TypeOfQualified(inner));
    }
    if (fullName.ends_with("[]")) {
        // Takes off one pair of brackets only. "Price[][]" leaves "Price[]", which matches no
        // listed name, so arrays of arrays are refused.
        return IsElementClass(fullName.substr(0, fullName.size() - 2));
    }
    return IsSimpleSavedClass(fullName);
}

// Thrown by the parser's helpers and caught in Run. It is no std::exception, and Run catches
// nothing else, so an allocation failure, for one, passes through to the caller.
struct Failure {
    Status code;
    std::string message;
};

// A member or element: a value in place, a reference to an object by id, or null.
struct Reference {
    // Zero is never the id of a stored object, because Add refuses it, so a reference left at its
    // default resolves to nothing.
    std::int32_t id = 0;
};
using Value = std::variant<std::monostate, Runtime::Json, Reference>;

struct MemberType {
    BinaryType binary = BinaryType::Object;
    Primitive primitive = Primitive::Int32;
};

// The two vectors run in parallel: types[i] tells how the value of members[i] is stored.
struct ClassMeta {
    std::string name;
    std::vector<std::string> members;
    std::vector<MemberType> types;
};

struct ClassObject {
    // Not owned. It points to an entry of the parser's _metadata, which is never erased while the
    // parser lives.
    const ClassMeta* meta = nullptr;
    std::vector<Value> values;
};

using Object = std::variant<std::string, ClassObject, std::vector<Value>>;

// Made for one stream: the position and the counters are not reset between runs. It keeps a view
// of the bytes and a reference to the limits, so both must outlive the call to Run.
class Parser {
public:
    Parser(std::span<const std::uint8_t> bytes, const LegacySaveReader::Limits& limits)
        : _bytes(bytes)
        , _limits(limits) {}

    Runtime::Result<LegacySaveReader::Graph, Status> Run() {
        try {
            return Parse();
        } catch (const Failure& failure) {
            return {failure.code, failure.message};
        }
    }

private:
    [[noreturn]] static void Fail(Status code, std::string message) { throw Failure{code, std::move(message)}; }

    LegacySaveReader::Graph Parse() {
        if (_bytes.size() > _limits.maxBytes) {
            Fail(Status::TooLarge, "the file holds " + std::to_string(_bytes.size()) + " bytes");
        }
        if (static_cast<RecordType>(Byte()) != RecordType::SerializedStreamHeader) {
            Fail(Status::Malformed, "no stream header");
        }
        // Only noted here. The object itself is looked up after the last record, when all objects
        // are known.
        const std::int32_t rootId = Int32();
        Int32(); // header id
        const std::int32_t major = Int32();
        const std::int32_t minor = Int32();
        if (major != 1 || minor != 0) {
            Fail(Status::Unsupported, "format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        // Bytes after the MessageEnd record are not looked at. A file that stops before that
        // record fails as Truncated in Byte.
        for (;;) {
            const auto type = static_cast<RecordType>(Byte());
            if (type == RecordType::MessageEnd) {
                break;
            }
            if (type == RecordType::BinaryLibrary) {
                Library();
                continue;
            }
            if (!ObjectRecord(type, 0)) {
                Fail(Status::Malformed, "record " + std::to_string(static_cast<int>(type)) + " at the top level");
            }
        }
        LegacySaveReader::Graph graph;
        const auto root = _objects.find(rootId);
        if (root == _objects.end()) {
            Fail(Status::Malformed, "no root object " + std::to_string(rootId));
        }
        if (const auto* rootClass = std::get_if<ClassObject>(&root->second)) {
            graph.rootClass = rootClass->meta->name;
        }
        // The ids of the objects open between the root and the value being converted, which ToJson
        // uses to find cycles.
        std::set<std::int32_t> path;
        graph.root = ToJson(Reference{rootId}, path, 0);
        return graph;
    }

    // Reads one object record (a class, string or array) of the given kind; false for any other kind.
    bool ObjectRecord(RecordType type, int depth) {
        // Nested records recurse through ClassValues or Elements, MemberValue and back to here,
        // one level deeper each time. This bound keeps a deeply nested file from exhausting the
        // call stack.
        if (depth > _limits.maxDepth) {
            Fail(Status::TooLarge, "records nested deeper than " + std::to_string(_limits.maxDepth));
        }
        switch (type) {
        case RecordType::ClassWithId: {
            const std::int32_t id = Int32();
            // The second id names an earlier object whose record spelled the class out. If object
            // 5 defined a class, object 9 of that class carries just 9, 5 and its values.
            const auto meta = _metadata.find(Int32());
            if (meta == _metadata.end()) {
                Fail(Status::Malformed, "object " + std::to_string(id) + " names no earlier class");
            }
            ClassValues(id, meta->second.get(), depth);
            return true;
        }
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: {
            auto meta = std::make_unique<ClassMeta>();
            const std::int32_t id = Int32();
            meta->name = String();
            if (!IsAllowedClass(meta->name)) {
                Fail(Status::UnknownClass, "class \"" + meta->name + "\" is no part of the saved state");
            }
            const std::int32_t count = Length();
            meta->members.reserve(static_cast<std::size_t>(count));
            for (std::int32_t i = 0; i < count; ++i) {
                meta->members.push_back(String());
            }
            meta->types.resize(static_cast<std::size_t>(count));
            // The stream holds all names, then all type bytes, then all additional information.
            // The loops can't be merged without reading bytes out of order.
            for (MemberType& memberType : meta->types) {
                memberType.binary = static_cast<BinaryType>(Byte());
            }
            for (MemberType& memberType : meta->types) {
                AdditionalInfo(memberType);
            }
            if (type == RecordType::ClassWithMembersAndTypes) {
                Int32(); // library id
            }
            const ClassMeta* kept = meta.get();
            // The layout is filed before the values are read, because a nested member may be an
            // object of this same class and refer to it by this id. The pointer taken above stays
            // valid, since the move passes on ownership and leaves the layout where it is.
            if (!_metadata.emplace(id, std::move(meta)).second) {
                Fail(Status::Malformed, "class id " + std::to_string(id) + " defined twice");
            }
            ClassValues(id, kept, depth);
            return true;
        }
        // Without types there is no telling how many bytes each value takes, so the rest of the
        // stream could not be read.
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
            Fail(Status::Unsupported, "class members without types");
        case RecordType::BinaryObjectString: {
            const std::int32_t id = Int32();
            Add(id, String());
            return true;
        }
        case RecordType::BinaryArray:
            BinaryArray(depth);
            return true;
        case RecordType::ArraySinglePrimitive: {
            const std::int32_t id = Int32();
            const std::int32_t length = Length();
            const auto primitive = static_cast<Primitive>(Byte());
            Count(static_cast<std::size_t>(length));
            std::vector<Value> elements;
            // The length is only the file's claim, so at most 4096 slots are reserved up front. A
            // longer array grows as its elements are actually read.
            elements.reserve(static_cast<std::size_t>(std::min(length, 4096)));
            for (std::int32_t i = 0; i < length; ++i) {
                elements.emplace_back(PrimitiveValue(primitive));
            }
            Add(id, std::move(elements));
            return true;
        }
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: {
            const std::int32_t id = Int32();
            const std::int32_t length = Length();
            Add(id, Elements(length, depth));
            return true;
        }
        default:
            // Only the type byte has been consumed at this point. The caller decides what the
            // record means in its place and words the error.
            return false;
        }
    }

    // Reads one value for each member, in the order of the layout. The object is filed after its
    // members, so nested objects enter _objects first, and a member may refer to an id that is not
    // there yet. ToJson resolves such ids later.
    void ClassValues(std::int32_t id, const ClassMeta* meta, int depth) {
        Count(meta->types.size());
        ClassObject object{meta, {}};
        object.values.reserve(meta->types.size());
        for (const MemberType& memberType : meta->types) {
            if (memberType.binary == BinaryType::Primitive) {
                object.values.emplace_back(PrimitiveValue(memberType.primitive));
            } else {
                object.values.push_back(MemberValue(depth + 1));
            }
        }
        Add(id, std::move(object));
    }

    void AdditionalInfo(MemberType& memberType) {
        switch (memberType.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            memberType.primitive = static_cast<Primitive>(Byte());
            // Called for its failure alone: an unknown primitive code stops the parse before any
            // value of that type is read.
            PrimitiveSize(memberType.primitive);
            return;
        case BinaryType::String:
        case BinaryType::Object:
        case BinaryType::ObjectArray:
        case BinaryType::StringArray:
            return;
        case BinaryType::SystemClass:
            CheckClass(String());
            return;
        case BinaryType::Class:
            CheckClass(String());
            Int32(); // library id
            return;
        }
        // The switch has no default, so a type byte outside the listed kinds ends up here.
        Fail(Status::Malformed, "member type " + std::to_string(static_cast<int>(memberType.binary)));
    }

    static void CheckClass(const std::string& name) {
        if (!IsAllowedClass(name)) {
            Fail(Status::UnknownClass, "class \"" + name + "\" is no part of the saved state");
        }
    }

    // A member that is a record: a null, a reference, a string, a boxed primitive or a nested object.
    Value MemberValue(int depth) {
        // Loops because a library record may stand in front of the value. It is read past and the
        // next record is tried.
        for (;;) {
            const auto type = static_cast<RecordType>(Byte());
            switch (type) {
            case RecordType::ObjectNull:
                return std::monostate{};
            case RecordType::MemberReference:
                return Reference{Int32()};
            case RecordType::MemberPrimitiveTyped:
                return PrimitiveValue(static_cast<Primitive>(Byte()));
            case RecordType::BinaryLibrary:
                Library();
                continue;
            default: {
                const std::size_t at = _position;
                // ObjectRecord reads the id itself and does not return it, so it is peeked here
                // without moving the position. This relies on the id being the first four bytes of
                // each object record. Where fewer are left the peek gives 0, and ObjectRecord then
                // fails on its own read.
                const std::int32_t id = PeekInt32(at);
                if (!ObjectRecord(type, depth)) {
                    Fail(Status::Malformed, "record " + std::to_string(static_cast<int>(type)) + " as a value");
                }
                return Reference{id};
            }
            }
        }
    }

    // Counted up front, so that a run of nulls costs what it stands for before any is made.
    std::vector<Value> Elements(std::int32_t length, int depth) {
        Count(static_cast<std::size_t>(length));
        std::vector<Value> elements;
        elements.reserve(static_cast<std::size_t>(std::min(length, 4096)));
        while (static_cast<std::int32_t>(elements.size()) < length) {
            // The type byte below is read by index and not through Need, so the end of the file
            // has to be checked here.
            if (_position >= _bytes.size()) {
                Fail(Status::Truncated, "the file ends inside an array");
            }
            const auto type = static_cast<RecordType>(_bytes[_position]);
            // Null runs are handled here because one record fills several elements, while
            // MemberValue returns exactly one value.
            if (type != RecordType::ObjectNullMultiple256 && type != RecordType::ObjectNullMultiple) {
                elements.push_back(MemberValue(depth + 1));
                continue;
            }
            ++_position;
            const std::int64_t nulls = type == RecordType::ObjectNullMultiple256 ? Byte() : Int32();
            // The run must fit what is left of the array. With a length of 5 and 2 elements read,
            // a run of 3 is accepted and a run of 4 is refused. A run below 1 is refused as well.
            if (nulls < 1 || nulls > length - static_cast<std::int64_t>(elements.size())) {
                Fail(Status::Malformed, "a run of " + std::to_string(nulls) + " nulls past the array's end");
            }
            elements.insert(elements.end(), static_cast<std::size_t>(nulls), std::monostate{});
        }
        return elements;
    }

    void BinaryArray(int depth) {
        const std::int32_t id = Int32();
        const std::uint8_t arrayType = Byte();
        const std::int32_t rank = Int32();
        // Kind 0 with rank 1 is the plain one-dimensional array, for which a single length
        // follows. Other kinds carry more fields, which this method does not read.
        if (arrayType != 0 || rank != 1) {
            Fail(Status::Unsupported,
                 "an array of kind " + std::to_string(arrayType) + " and rank " + std::to_string(rank));
        }
        const std::int32_t length = Length();
        MemberType elementType;
        elementType.binary = static_cast<BinaryType>(Byte());
        AdditionalInfo(elementType);
        if (elementType.binary == BinaryType::Primitive) {
            Count(static_cast<std::size_t>(length));
            std::vector<Value> elements;
            elements.reserve(static_cast<std::size_t>(std::min(length, 4096)));
            for (std::int32_t i = 0; i < length; ++i) {
                elements.emplace_back(PrimitiveValue(elementType.primitive));
            }
            Add(id, std::move(elements));
        } else {
            Add(id, Elements(length, depth));
        }
    }

    // Both fields are dropped, but they must be read for the position to reach the next record.
    // Classes are judged by name without regard to their library.
    void Library() {
        Int32();
        String();
    }

    // Members or elements about to be made, against the total of the graph.
    void Count(std::size_t count) {
        // Written as a subtraction so that the sum can't overflow. _elements never exceeds the
        // limit, so the difference can't wrap either. With a limit of 100 and 90 counted, 10 more
        // pass and 11 fail.
        if (count > _limits.maxElements - _elements) {
            Fail(Status::TooLarge,
                 "the graph holds more than " + std::to_string(_limits.maxElements) + " members and elements");
        }
        _elements += count;
    }

    // Bytes of the document about to be made; charged before they are copied, so a shared text can't multiply it.
    void Charge(std::size_t bytes) {
        if (bytes > _limits.maxDocumentBytes - _documentBytes) {
            Fail(Status::TooLarge,
                 "the document would take more than " + std::to_string(_limits.maxDocumentBytes) + " bytes");
        }
        _documentBytes += bytes;
    }

    void Add(std::int32_t id, Object object) {
        if (_objects.size() >= _limits.maxRecords) {
            Fail(Status::TooLarge, "more than " + std::to_string(_limits.maxRecords) + " objects");
        }
        // When the id is taken, emplace keeps the first object and the parse fails. Negative ids
        // are accepted.
        if (id == 0 || !_objects.emplace(id, std::move(object)).second) {
            Fail(Status::Malformed, "object id " + std::to_string(id) + " is zero or given twice");
        }
    }

    // The graph as JSON: lists become arrays of their elements, enumerations their values.
    Runtime::Json ToJson(const Value& value, std::set<std::int32_t>& path, int depth) {
        // Counts visits, not objects, because an object is written out again at each place that
        // refers to it. Twenty levels that each refer twice to the next would make over a million
        // values from a few records.
        if (++_values > _limits.maxValues) {
            Fail(Status::TooLarge, "the graph makes more than " + std::to_string(_limits.maxValues) + " values");
        }
        if (depth > _limits.maxDepth) {
            Fail(Status::TooLarge, "objects nested deeper than " + std::to_string(_limits.maxDepth));
        }
        // A flat charge for each value, nulls included; the bytes of texts and member names are
        // charged on top.
        Charge(sizeof(Runtime::Json));
        if (std::holds_alternative<std::monostate>(value)) {
            return nullptr;
        }
        if (const auto* json = std::get_if<Runtime::Json>(&value)) {
            if (const auto* text = json->get_ptr<const std::string*>()) {
                Charge(text->size());
            }
            return *json;
        }
        const std::int32_t id = std::get<Reference>(value).id;
        const auto found = _objects.find(id);
        if (found == _objects.end()) {
            Fail(Status::Malformed, "a reference to no object (" + std::to_string(id) + ")");
        }
        // Only an object that is its own ancestor is a cycle. The id is taken out again after the
        // visit, so two members may refer to the same object, while A holding B holding A fails.
        if (!path.insert(id).second) {
            Fail(Status::Cycle, "object " + std::to_string(id) + " contains itself");
        }
        Runtime::Json result =
            std::visit([&](const auto& object) { return ObjectJson(object, path, depth); }, found->second);
        path.erase(id);
        return result;
    }

    // The path and depth go unused. They are there so that the visitor in ToJson can call the
    // three overloads in the same way.
    Runtime::Json ObjectJson(const std::string& text, std::set<std::int32_t>&, int) {
        Charge(text.size());
        return text;
    }

    Runtime::Json ObjectJson(const std::vector<Value>& elements, std::set<std::int32_t>& path, int depth) {
        // Made as an array from the start, so that no elements give an empty array and not null.
        Runtime::Json array = Runtime::Json::array();
        for (const Value& element : elements) {
            array.push_back(ToJson(element, path, depth + 1));
        }
        return array;
    }

    Runtime::Json ObjectJson(const ClassObject& object, std::set<std::int32_t>& path, int depth) {
        const ClassMeta& meta = *object.meta;
        // .NET stores an enumeration as an object with the single field value__, so the object is
        // replaced by its number. ClassValues reads one value per member, so front() exists.
        if (meta.members.size() == 1 && meta.members.front() == "value__") {
            return ToJson(object.values.front(), path, depth + 1);
        }
        if (meta.name.starts_with(ListPrefix)) {
            return ListJson(object, path, depth);
        }
        Runtime::Json json = Runtime::Json::object();
        for (std::size_t i = 0; i < meta.members.size(); ++i) {
            // Member names are charged for every object, since JSON repeats them each time even
            // though the stream holds them once per class.
            Charge(meta.members[i].size());
            json[meta.members[i]] = ToJson(object.values[i], path, depth + 1);
        }
        return json;
    }

    // A list's first _size elements of its _items array.
    Runtime::Json ListJson(const ClassObject& object, std::set<std::int32_t>& path, int depth) {
        const ClassMeta& meta = *object.meta;
        std::optional<std::int64_t> size;
        const Value* items = nullptr;
        for (std::size_t i = 0; i < meta.members.size(); ++i) {
            if (meta.members[i] == "_size") {
                // The size counts only if it is an integer stored in place. Otherwise it stays
                // unset and the list is refused below.
                const auto* json = std::get_if<Runtime::Json>(&object.values[i]);
                if (json && json->is_number_integer()) {
                    size = json->get<std::int64_t>();
                }
            } else if (meta.members[i] == "_items") {
                items = &object.values[i];
            }
        }
        if (!size || items == nullptr) {
            Fail(Status::Malformed, "a list without its size or items");
        }
        // The whole backing array is converted before it is cut, so its spare slots count against
        // the limits too.
        Runtime::Json elements = ToJson(*items, path, depth + 1);
        if (elements.is_null() && *size == 0) {
            return Runtime::Json::array();
        }
        // A .NET list usually keeps a larger array than it needs: with 8 slots and a size of 3,
        // the first 3 are kept and 5 dropped. The bounds must hold before the erase, whose start
        // would otherwise lie outside the array.
        if (!elements.is_array() || *size < 0 || *size > static_cast<std::int64_t>(elements.size())) {
            Fail(Status::Malformed, "a list of " + std::to_string(*size) + " elements over a shorter array");
        }
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(*size), elements.end());
        return elements;
    }

    static std::size_t PrimitiveSize(Primitive primitive) {
        switch (primitive) {
        case Primitive::Boolean:
        case Primitive::Byte:
        case Primitive::SByte:
            return 1;
        case Primitive::Int16:
        case Primitive::UInt16:
            return 2;
        case Primitive::Int32:
        case Primitive::UInt32:
        case Primitive::Single:
            return 4;
        case Primitive::Int64:
        case Primitive::UInt64:
        case Primitive::Double:
        case Primitive::TimeSpan:
        case Primitive::DateTime:
            return 8;
        // Zero means that the length varies. PrimitiveValue reads these two by their own methods
        // before it uses the size.
        case Primitive::Char:
        case Primitive::Decimal:
            return 0;
        }
        Fail(Status::Malformed, "primitive type " + std::to_string(static_cast<int>(primitive)));
    }

    Runtime::Json PrimitiveValue(Primitive primitive) {
        const std::size_t size = PrimitiveSize(primitive);
        // The stream writes a decimal as text, and it stays text in the JSON, so no digits are
        // lost to a floating-point number.
        if (primitive == Primitive::Decimal) {
            return String();
        }
        if (primitive == Primitive::Char) {
            return Char();
        }
        const std::size_t at = Need(size);
        // Puts the bytes together lowest first, whatever the byte order of the machine: 2C 01
        // gives 0x2C + 0x100 = 300.
        std::uint64_t raw = 0;
        for (std::size_t i = 0; i < size; ++i) {
            raw |= static_cast<std::uint64_t>(_bytes[at + i]) << (8 * i);
        }
        switch (primitive) {
        case Primitive::Boolean:
            return raw != 0;
        case Primitive::Byte:
        case Primitive::UInt16:
        case Primitive::UInt32:
        case Primitive::UInt64:
            return raw;
        case Primitive::SByte:
            // The narrowing cast brings back the sign: a raw 0xFF becomes -1 here, while the
            // unsigned types above keep 255.
            return static_cast<std::int8_t>(raw);
        case Primitive::Int16:
            return static_cast<std::int16_t>(raw);
        case Primitive::Int32:
            return static_cast<std::int32_t>(raw);
        case Primitive::Int64:
        case Primitive::TimeSpan:
        case Primitive::DateTime:
            // Times and dates are kept as their raw 64-bit number and are not turned into a
            // calendar form.
            return static_cast<std::int64_t>(raw);
        case Primitive::Single: {
            const float value = std::bit_cast<float>(static_cast<std::uint32_t>(raw));
            // JSON has no NaN or infinity, so both become null.
            return std::isfinite(value) ? Runtime::Json(value) : Runtime::Json(nullptr);
        }
        case Primitive::Double: {
            const double value = std::bit_cast<double>(raw);
            return std::isfinite(value) ? Runtime::Json(value) : Runtime::Json(nullptr);
        }
        default:
            break;
        }
        Fail(Status::Malformed, "primitive type " + std::to_string(static_cast<int>(primitive)));
    }

    // One UTF-8 encoded character.
    std::string Char() {
        const std::uint8_t lead = _bytes[Need(1)];
        // The top bits of the first byte give the length: for 0xC3, 0xC3 >> 5 is 6, so two bytes.
        // A continuation byte such as 0x80 fits no pattern and gives 0.
        const std::size_t size = lead < 0x80           ? 1
                                 : (lead >> 5) == 0x6  ? 2
                                 : (lead >> 4) == 0xE  ? 3
                                 : (lead >> 3) == 0x1E ? 4
                                                       : 0;
        if (size == 0) {
            Fail(Status::Malformed, "a character that is no UTF-8");
        }
        // Steps back over the lead byte, so that Need covers the whole character and returns its
        // start.
        --_position;
        const std::size_t at = Need(size);
        return Utf8(at, size, "a character");
    }

    // Bytes of the stream as text; refused unless they are UTF-8, which the state writes them as.
    std::string Utf8(std::size_t at, std::size_t size, std::string_view what) const {
        // Does no bounds check of its own: the range must have come from Need.
        std::string text(reinterpret_cast<const char*>(_bytes.data() + at), size);
        if (!Runtime::Utf8::IsValid(text)) {
            Fail(Status::Malformed, std::string(what) + " at byte " + std::to_string(at) + " that is no UTF-8");
        }
        return text;
    }

    std::size_t Need(std::size_t count) {
        // _position never passes the end, so the subtraction can't wrap, as adding a large count
        // to the position could. With 20 bytes and the position at 18, a request for 4 finds 2 and
        // fails, leaving the position where it was.
        if (_bytes.size() - _position < count) {
            Fail(Status::Truncated, "the file ends at byte " + std::to_string(_bytes.size()) + " inside a record");
        }
        const std::size_t at = _position;
        _position += count;
        return at;
    }

    std::uint8_t Byte() { return _bytes[Need(1)]; }

    std::int32_t Int32() {
        const std::size_t at = Need(4);
        return PeekInt32(at);
    }

    std::int32_t PeekInt32(std::size_t at) const {
        // Gives 0 and does not fail when fewer than four bytes are left, which MemberValue relies
        // on. Int32 never meets this case, as Need has checked first.
        if (_bytes.size() < at + 4) {
            return 0;
        }
        std::uint32_t raw = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            raw |= static_cast<std::uint32_t>(_bytes[at + i]) << (8 * i);
        }
        return static_cast<std::int32_t>(raw);
    }

    // A count of members or elements: never negative, never beyond the limit.
    std::int32_t Length() {
        const std::int32_t length = Int32();
        // Callers cast the result to an unsigned size, where a negative length would turn into a
        // huge one.
        if (length < 0) {
            Fail(Status::Malformed, "a negative length");
        }
        if (length > _limits.maxLength) {
            Fail(Status::TooLarge, "a length of " + std::to_string(length));
        }
        return length;
    }

    // A string with its length in 7-bit groups, at most five bytes.
    std::string String() {
        std::uint32_t length = 0;
        // Each byte gives seven bits, lowest group first, and its top bit says that another
        // follows: AC 02 gives 44 + (2 << 7) = 300. A sixth byte would need a shift of 35 and is
        // refused before it is read.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) {
                Fail(Status::Malformed, "a string length of more than five bytes");
            }
            const std::uint8_t part = Byte();
            length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
            if ((part & 0x80) == 0) {
                break;
            }
        }
        if (length > static_cast<std::uint32_t>(_limits.maxLength)) {
            Fail(Status::TooLarge, "a string of " + std::to_string(length) + " bytes");
        }
        // An empty text is valid: Need(0) succeeds even at the very end of the file.
        const std::size_t at = Need(length);
        return Utf8(at, length, "a text");
    }

    std::span<const std::uint8_t> _bytes;
    const LegacySaveReader::Limits& _limits;
    // The next byte to read; it stays between 0 and the size of _bytes.
    std::size_t _position = 0;
    std::size_t _values = 0;
    // Charged while records are read, whereas _values and _documentBytes grow only while the JSON
    // is built.
    std::size_t _elements = 0;
    std::size_t _documentBytes = 0;
    // Keyed by the id of the object whose record spelled the class out, which is the id that
    // ClassWithId records name.
    std::map<std::int32_t, std::unique_ptr<ClassMeta>> _metadata;
    std::map<std::int32_t, Object> _objects;
};

} // namespace

Runtime::Result<LegacySaveReader::Graph, LegacySaveStatus> LegacySaveReader::Read(std::span<const std::uint8_t> bytes,
                                                                                  const Limits& limits) {
    // Each call makes a new parser, so nothing carries over from one file to the next.
    return Parser(bytes, limits).Run();
}

// Covers lists and arrays of the accepted element types too, not just the state's own classes.
bool LegacySaveReader::IsSavedStateClass(std::string_view fullName) {
    return IsAllowedClass(fullName);
}

} // namespace Data
