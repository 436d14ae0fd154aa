/*
 * Serialises a tree of test values into the legacy binary object format. Write sends the header,
 * then works through a queue: each class, list or array record puts simple members in place and
 * nested objects as references, queueing a target when it is first referred to. Nodes are
 * identified by address, so shared nodes and cycles become repeated references instead of endless
 * output. A class's layout is spelled out once and later named by the id of the object that
 * carried it. Ids, layouts and the queue belong to one writer, so each stream needs a fresh one.
 */
#include "tests/data/saves/NrbfWriter.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Data::Testing {

namespace {

// Reserved for the library record: NewId steps over it, so no object takes this id.
constexpr std::int32_t LibraryId = 2;
constexpr const char* GameAssembly = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* CoreAssembly = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

NrbfPtr Make(NrbfValue::Kind kind) {
    auto value = std::make_shared<NrbfValue>();
    value->kind = kind;
    return value;
}

// The element's assembly follows from its prefix: "System.Int32" is paired with mscorlib,
// "Data.StorylineValue" with Assembly-CSharp. The result is also the key under which ListRecord
// remembers the layout.
std::string ListName(const std::string& element) {
    return "System.Collections.Generic.List`1[[" + element + ", " +
           (element.starts_with("System.") ? CoreAssembly : GameAssembly) + "]]";
}

} // namespace

namespace Nrbf {
NrbfPtr Null() {
    return Make(NrbfValue::Kind::Null);
}
NrbfPtr Bool(bool value) {
    NrbfPtr made = Make(NrbfValue::Kind::Bool);
    made->integer = value ? 1 : 0;
    return made;
}
NrbfPtr Int(std::int32_t value) {
    NrbfPtr made = Make(NrbfValue::Kind::Int32);
    made->integer = value;
    return made;
}
NrbfPtr Long(std::int64_t value) {
    NrbfPtr made = Make(NrbfValue::Kind::Int64);
    made->integer = value;
    return made;
}
NrbfPtr Float(float value) {
    NrbfPtr made = Make(NrbfValue::Kind::Float);
    made->real = value;
    return made;
}
NrbfPtr Str(std::string value) {
    NrbfPtr made = Make(NrbfValue::Kind::String);
    made->text = std::move(value);
    return made;
}
// The number is wrapped as a member named "value__", so ClassRecord writes an enumeration like any
// object, without a case of its own.
NrbfPtr Enum(std::string className, std::int32_t value) {
    NrbfPtr made = Make(NrbfValue::Kind::Enum);
    made->className = std::move(className);
    made->members = {{"value__", Int(value)}};
    return made;
}
NrbfPtr Object(std::string className, std::vector<std::pair<std::string, NrbfPtr>> members) {
    NrbfPtr made = Make(NrbfValue::Kind::Object);
    made->className = std::move(className);
    made->members = std::move(members);
    return made;
}
NrbfPtr List(std::string elementClass, std::vector<NrbfPtr> elements) {
    NrbfPtr made = Make(NrbfValue::Kind::List);
    made->className = std::move(elementClass);
    made->elements = std::move(elements);
    return made;
}
NrbfPtr Array(std::string elementClass, std::vector<NrbfPtr> elements) {
    NrbfPtr made = Make(NrbfValue::Kind::Array);
    made->className = std::move(elementClass);
    made->elements = std::move(elements);
    return made;
}
} // namespace Nrbf

std::vector<std::uint8_t> NrbfWriter::Write(const NrbfPtr& root) {
    NrbfWriter writer;
    // The header carries the root's id, so the id is drawn first and is 1. The root must be an
    // object, enumeration, list or array: Deferred writes whatever is no list or array as a class
    // record. The writer keeps plain pointers, so the tree must live until Write returns.
    writer.Header(writer.Id(root.get()));
    // Queued by hand because Id has just registered the root; a member that refers back to it
    // finds it known and doesn't queue it a second time.
    writer._queue.push_back(root.get());
    writer.Deferred();
    writer.Byte(11);
    return std::move(writer.bytes);
}

// Lowest byte first: 0x01020304 becomes 04 03 02 01. The cast to unsigned makes the shift bring in
// zeros, and -1 gives four bytes FF.
void NrbfWriter::Int32(std::int32_t value) {
    for (int i = 0; i < 4; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    }
}

void NrbfWriter::Int64(std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i)));
    }
}

// The length counts bytes, not characters, and goes out in groups of seven bits, lowest first,
// with the high bit set while more follow: 300 becomes AC 02. The loop runs at least once, so an
// empty text still gets its length byte 0.
void NrbfWriter::String(const std::string& value) {
    std::uint32_t length = static_cast<std::uint32_t>(value.size());
    do {
        const auto part = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        Byte(length != 0 ? (part | 0x80) : part);
    } while (length != 0);
    bytes.insert(bytes.end(), value.begin(), value.end());
}

void NrbfWriter::Header(std::int32_t rootId) {
    Byte(0);
    Int32(rootId);
    Int32(-1);
    Int32(1);
    Int32(0);
}

// Looks the node up by address, not by content: two equal nodes get two ids, one node used twice
// gets one. Whoever asks first draws the id, so a reference can be written before the object's own
// record.
std::int32_t NrbfWriter::Id(const NrbfValue* value) {
    const auto found = _ids.find(value);
    if (found != _ids.end()) {
        return found->second;
    }
    const std::int32_t id = NewId();
    _ids.emplace(value, id);
    return id;
}

// Hands out 1, 3, 4 and so on: after 1 the counter would stand at the library's id and moves past
// it. Called directly for strings and the arrays inside lists, which no other record refers to.
std::int32_t NrbfWriter::NewId() {
    const std::int32_t id = _nextId++;
    if (_nextId == LibraryId) {
        ++_nextId;
    }
    return id;
}

void NrbfWriter::Library() {
    if (!_library) {
        _library = true;
        Byte(12);
        Int32(LibraryId);
        String(GameAssembly);
    }
}

// Records add to the queue while it is drained, so objects come out in the order they were first
// referred to: a root with members A and B, where A refers to C, gives root, A, B, C. Depth costs
// no recursion.
void NrbfWriter::Deferred() {
    while (!_queue.empty()) {
        const NrbfValue* next = _queue.front();
        _queue.erase(_queue.begin());
        if (next->kind == NrbfValue::Kind::List) {
            ListRecord(*next);
        } else if (next->kind == NrbfValue::Kind::Array) {
            // Capacity equals the element count, so a plain array gets no padding.
            ArrayRecord(Id(next), next->className, next->elements, next->elements.size());
        } else {
            ClassRecord(*next);
        }
    }
}

// The first object of a class writes the full layout, and its id stands for that layout
// afterwards. If objects 3 and 4 share a class, the record of 4 holds just its own id, the 3 and
// its values.
void NrbfWriter::ClassRecord(const NrbfValue& value) {
    const std::int32_t id = Id(&value);
    Library();
    const auto meta = _metadata.find(value.className);
    std::vector<std::string> names;
    for (const auto& [name, member] : value.members) {
        names.push_back(name);
    }
    // A short record carries no names, so its values are read by the first object's layout and
    // must match it in names and order. Kinds aren't compared: a simple value is written bare, so
    // such a member must keep its kind in every object of the class.
    if (meta != _metadata.end() && _members[value.className] != names) {
        throw std::logic_error("NrbfWriter: objects of " + value.className +
                               " with different members; give every object of a class the same members");
    }
    _members[value.className] = names;
    if (meta != _metadata.end()) {
        Byte(1);
        Int32(id);
        Int32(meta->second);
    } else {
        _metadata.emplace(value.className, id);
        Byte(5);
        Int32(id);
        String(value.className);
        MemberTypeInfo(value);
        Int32(LibraryId);
    }
    for (const auto& [name, member] : value.members) {
        MemberValue(*member);
    }
}

// Writes the layout in columns: all names, then one kind byte per member, then the details some
// kinds need. With an Int "a" and a Str "b" that is 2, "a", "b", 0, 1 and finally 8 for "a";
// strings and nulls add no detail.
void NrbfWriter::MemberTypeInfo(const NrbfValue& value) {
    Int32(static_cast<std::int32_t>(value.members.size()));
    for (const auto& [name, member] : value.members) {
        String(name);
    }
    for (const auto& [name, member] : value.members) {
        switch (member->kind) {
        case NrbfValue::Kind::Null:
            Byte(2);
            break;
        case NrbfValue::Kind::String:
            Byte(1);
            break;
        case NrbfValue::Kind::Enum:
        case NrbfValue::Kind::Object:
        case NrbfValue::Kind::Array:
            Byte(4);
            break;
        case NrbfValue::Kind::List:
            Byte(3);
            break;
        default:
            Byte(0);
        }
    }
    for (const auto& [name, member] : value.members) {
        MemberType(*member);
    }
}

void NrbfWriter::MemberType(const NrbfValue& value) {
    switch (value.kind) {
    case NrbfValue::Kind::Bool:
        Byte(1);
        break;
    case NrbfValue::Kind::Int32:
        Byte(8);
        break;
    case NrbfValue::Kind::Int64:
        Byte(9);
        break;
    case NrbfValue::Kind::Float:
        Byte(11);
        break;
    case NrbfValue::Kind::Enum:
    case NrbfValue::Kind::Object:
        String(value.className);
        Int32(LibraryId);
        break;
    case NrbfValue::Kind::Array:
        String(value.className + "[]");
        Int32(LibraryId);
        break;
    // The list's name already includes its element's assembly; unlike classes and arrays, no
    // library id follows.
    case NrbfValue::Kind::List:
        String(ListName(value.className));
        break;
    default:
        break;
    }
}

// Simple values go out bare, as the layout has announced their type. A string is written in place
// under a new id each time, so equal texts are repeated. The remaining kinds become a reference,
// and their record follows later.
void NrbfWriter::MemberValue(const NrbfValue& value) {
    switch (value.kind) {
    case NrbfValue::Kind::Null:
        Byte(10);
        return;
    case NrbfValue::Kind::Bool:
        Byte(static_cast<std::uint8_t>(value.integer));
        return;
    case NrbfValue::Kind::Int32:
        Int32(static_cast<std::int32_t>(value.integer));
        return;
    case NrbfValue::Kind::Int64:
        Int64(value.integer);
        return;
    case NrbfValue::Kind::Float:
        // Keeps the float's bit pattern instead of converting the number: 1.0f goes out as 00 00
        // 80 3F.
        Int32(static_cast<std::int32_t>(std::bit_cast<std::uint32_t>(value.real)));
        return;
    case NrbfValue::Kind::String:
        Byte(6);
        Int32(NewId());
        String(value.text);
        return;
    default:
        break;
    }
    // Must be asked before Id, which registers the node: afterwards every node would look queued
    // and its record would never be written.
    const bool queued = _ids.contains(&value);
    const std::int32_t id = Id(&value);
    if (!queued) {
        _queue.push_back(&value);
    }
    Byte(9);
    Int32(id);
}

// Writes a list as a class with three members: the item array, the size and the version. The
// layout is remembered per element type, and the array is written inside this record instead of
// being queued.
void NrbfWriter::ListRecord(const NrbfValue& value) {
    const std::int32_t id = Id(&value);
    const std::string name = ListName(value.className);
    const auto meta = _metadata.find(name);
    if (meta != _metadata.end()) {
        Byte(1);
        Int32(id);
        Int32(meta->second);
    } else {
        _metadata.emplace(name, id);
        Byte(4);
        Int32(id);
        String(name);
        Int32(3);
        String("_items");
        String("_size");
        String("_version");
        const bool strings = value.className == "System.String";
        const bool ints = value.className == "System.Int32";
        Byte(strings ? 6 : ints ? 7 : 4);
        Byte(0);
        Byte(0);
        if (ints) {
            Byte(8);
        } else if (!strings) {
            Library();
            String(value.className + "[]");
            Int32(LibraryId);
        }
        Byte(8);
        Byte(8);
    }
    const std::size_t size = value.elements.size();
    // Imitates a list that starts at four and doubles: 0 stays 0, 1 to 4 give 4, 5 gives 8, 9
    // gives 16. Five elements thus leave three slots of padding.
    const std::size_t capacity = size == 0 ? 0 : std::max<std::size_t>(4, std::bit_ceil(size));
    ArrayRecord(NewId(), value.className, value.elements, capacity);
    Int32(static_cast<std::int32_t>(size));
    Int32(static_cast<std::int32_t>(size));
}

void NrbfWriter::ArrayRecord(std::int32_t id, const std::string& elementClass, const std::vector<NrbfPtr>& elements,
                             std::size_t capacity) {
    // Capacity must not be below the element count, or this unsigned difference wraps to a huge
    // number.
    const std::size_t padding = capacity - elements.size();
    if (elementClass == "System.Int32") {
        Byte(15);
        Int32(id);
        Int32(static_cast<std::int32_t>(capacity));
        Byte(8);
        for (const NrbfPtr& element : elements) {
            Int32(static_cast<std::int32_t>(element->integer));
        }
        // Integers can't be null, so spare slots are written out as zeros; the other arrays close
        // with a run of nulls.
        for (std::size_t i = 0; i < padding; ++i) {
            Int32(0);
        }
        return;
    }
    if (elementClass == "System.String") {
        Byte(17);
        Int32(id);
        Int32(static_cast<std::int32_t>(capacity));
    } else {
        Library();
        Byte(7);
        Int32(id);
        Byte(0);
        Int32(1);
        Int32(static_cast<std::int32_t>(capacity));
        Byte(4);
        String(elementClass);
        Int32(LibraryId);
    }
    for (const NrbfPtr& element : elements) {
        MemberValue(*element);
    }
    // A run of up to 255 nulls has its count in one byte, a longer one in four. Five elements in
    // eight slots give 13, 3; 600 elements in 1024 slots leave 424 and need the longer form.
    if (padding > 255) {
        Byte(14);
        Int32(static_cast<std::int32_t>(padding));
    } else if (padding > 0) {
        Byte(13);
        Byte(static_cast<std::uint8_t>(padding));
    }
}

} // namespace Data::Testing
