#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A writer of the legacy binary object format for tests: it lays a tree of values out as the managed runtime's
// formatter does (a header, the root class, nested objects as references written after it, lists as their item
// arrays padded to capacity, enumerations as "value__" objects), so fixtures need no file of the old game.
namespace Data::Testing {

struct NrbfValue;
using NrbfPtr = std::shared_ptr<NrbfValue>;

struct NrbfValue {
    enum class Kind { Null, Bool, Int32, Int64, Float, String, Enum, Object, List, Array };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    float real = 0;
    std::string text;
    // Object and Enum: the class's full name; List: the element's full name ("System.String", "System.Int32" or a
    // class of the saved state).
    std::string className;
    std::vector<std::pair<std::string, NrbfPtr>> members;
    std::vector<NrbfPtr> elements;
};

namespace Nrbf {
NrbfPtr Null();
NrbfPtr Bool(bool value);
NrbfPtr Int(std::int32_t value);
NrbfPtr Long(std::int64_t value);
NrbfPtr Float(float value);
NrbfPtr Str(std::string value);
NrbfPtr Enum(std::string className, std::int32_t value);
NrbfPtr Object(std::string className, std::vector<std::pair<std::string, NrbfPtr>> members);
NrbfPtr List(std::string elementClass, std::vector<NrbfPtr> elements);
// A plain array member (T[]), exactly as long as its elements.
NrbfPtr Array(std::string elementClass, std::vector<NrbfPtr> elements);
} // namespace Nrbf

class NrbfWriter {
public:
    // The whole stream of a graph with `root` as its root object.
    static std::vector<std::uint8_t> Write(const NrbfPtr& root);

    // Record pieces for hand-made streams.
    void Byte(std::uint8_t value) { bytes.push_back(value); }
    void Int32(std::int32_t value);
    void Int64(std::int64_t value);
    // A string with its 7-bit-group length prefix.
    void String(const std::string& value);
    // The header record.
    void Header(std::int32_t rootId);

    std::vector<std::uint8_t> bytes;

private:
    std::int32_t Id(const NrbfValue* value);
    std::int32_t NewId();
    void ClassRecord(const NrbfValue& value);
    void MemberType(const NrbfValue& value);
    void MemberTypeInfo(const NrbfValue& value);
    void MemberValue(const NrbfValue& value);
    void ListRecord(const NrbfValue& value);
    void ArrayRecord(std::int32_t id, const std::string& elementClass, const std::vector<NrbfPtr>& elements,
                     std::size_t capacity);
    void Library();
    void Deferred();

    std::int32_t _nextId = 1;
    std::map<const NrbfValue*, std::int32_t> _ids;
    std::map<std::string, std::int32_t> _metadata;
    std::map<std::string, std::vector<std::string>> _members;
    bool _library = false;
    std::vector<const NrbfValue*> _queue;
};

} // namespace Data::Testing
