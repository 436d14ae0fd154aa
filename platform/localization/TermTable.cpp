/*
 * Reads terms from JSON or CSV into a TermTable that is ready to merge. Both readers refuse
 * invalid UTF-8, do the checks particular to their format, and pass the result through Checked,
 * which applies the shared rules and pads short rows. A returned table therefore has exactly one
 * text per language in every term, and code that indexes the texts by language relies on that.
 */
#include "platform/localization/TermTable.h"

#include "platform/localization/Csv.h"
#include "platform/runtime/Encoding.h"
#include "platform/runtime/Json.h"

#include <nlohmann/json.hpp>

#include <set>

namespace Engine::Localization {

namespace {

Runtime::Result<TermTable> Failed(std::string error) {
    return {Runtime::Failure::Failed, std::move(error)};
}

// The checks both forms share, on a table already read.
std::string Validate(const TermTable& table) {
    // An empty result means the table passed. Rows shorter than the language list are accepted
    // here, because Checked fills them up afterwards.
    if (table.languages.empty())
        return "no languages";
    // The set holds views of the table's own strings, so the table must not change while the
    // checks run.
    std::set<std::string_view> names;
    for (const auto& language : table.languages) {
        if (language.empty())
            return "a language name is empty";
        if (!names.insert(language).second)
            return "language \"" + language + "\" is listed twice";
    }
    std::set<std::string_view> keys;
    for (const auto& term : table.terms) {
        if (term.key.empty())
            return "a term key is empty";
        if (!keys.insert(term.key).second)
            return "term \"" + term.key + "\" is listed twice";
        if (term.texts.size() > table.languages.size()) {
            return "term \"" + term.key + "\" has more texts than there are languages";
        }
    }
    return {};
}

Runtime::Result<TermTable> Checked(TermTable table) {
    auto error = Validate(table);
    if (!error.empty())
        return Failed(std::move(error));
    // Runs after validation, when no row is longer than the language list, so resize can add empty
    // texts but never cuts one off.
    for (auto& term : table.terms)
        term.texts.resize(table.languages.size());
    return table;
}

// Failure is signalled through `error` alone; the returned list may then be partly filled, so
// callers test `error` before using it.
std::vector<std::string> Strings(const nlohmann::json& array, std::string_view what, std::string& error) {
    std::vector<std::string> out;
    if (!array.is_array()) {
        error = std::string(what) + " is not an array";
        return out;
    }
    for (const auto& item : array) {
        if (!item.is_string()) {
            error = std::string(what) + " holds a value that is not a string";
            return out;
        }
        out.push_back(item.get<std::string>());
    }
    return out;
}

} // namespace

Runtime::Result<TermTable> ReadTermsJson(std::string_view text) {
    if (!Runtime::Utf8::IsValid(text))
        return Failed("the text is not valid UTF-8");
    Runtime::Json parsed;
    // Only the nesting-depth failure passes on the parser's own message; the others share a fixed
    // text.
    if (const auto status = Runtime::ParseJson(text, parsed); !status.Ok())
        return Failed(status.code() == Runtime::JsonStatus::TooDeep ? "not valid JSON: " + status.message()
                                                                    : "not valid JSON");
    // Terms in key order, as the tables have always been read.
    const nlohmann::json json = parsed;
    // The members must be known to exist before the reads below, since operator[] on a const
    // nlohmann object does not add a missing key.
    if (!json.is_object() || !json.contains("languages") || !json.contains("terms")) {
        return Failed("expected an object with \"languages\" and \"terms\"");
    }
    TermTable table;
    std::string error;
    table.languages = Strings(json["languages"], "\"languages\"", error);
    if (!error.empty())
        return Failed(std::move(error));
    if (!json["terms"].is_object())
        return Failed("\"terms\" is not an object");
    for (const auto& [key, texts] : json["terms"].items()) {
        table.terms.push_back({key, Strings(texts, "term \"" + key + "\"", error)});
        // Tested after each term, so the first bad one ends the read and its message names the
        // key.
        if (!error.empty())
            return Failed(std::move(error));
    }
    return Checked(std::move(table));
}

Runtime::Result<TermTable> ReadTermsCsv(std::string_view text) {
    if (!Runtime::Utf8::IsValid(text))
        return Failed("the text is not valid UTF-8");
    auto csv = ReadCsv(text);
    if (!csv.Ok())
        return Runtime::Result<TermTable>::FailureOf(csv);
    std::vector<CsvRecord>& records = csv.value();
    if (records.empty())
        return Failed("no header line");
    auto& header = records.front().fields;
    // front() is valid because a record from ReadCsv has at least one field. The comparison is
    // exact: "key" is refused.
    if (header.front() != "Key")
        return Failed("the header must start with \"Key\"");
    TermTable table;
    // Moves out the cells after the first and leaves the header's size as it was; the row check
    // below still needs that size.
    table.languages.assign(std::make_move_iterator(header.begin() + 1), std::make_move_iterator(header.end()));
    for (std::size_t i = 1; i < records.size(); ++i) {
        auto& record = records[i];
        // Both sizes include the key cell. Under "Key,English,Russian" a row of four cells fails,
        // while "Menu/Play,Play" passes and later gets an empty Russian text. Validate would also
        // catch the long row, but only here is the line number known.
        if (record.fields.size() > header.size()) {
            return Failed("line " + std::to_string(record.line) + ": more cells than the header has");
        }
        TermTable::Term term{std::move(record.fields.front()), {}};
        term.texts.assign(std::make_move_iterator(record.fields.begin() + 1),
                          std::make_move_iterator(record.fields.end()));
        table.terms.push_back(std::move(term));
    }
    return Checked(std::move(table));
}

} // namespace Engine::Localization
