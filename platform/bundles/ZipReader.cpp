/*
 * Reads whole entries out of a zip archive through libzip and holds them to size limits at two
 * points. Open adds up the declared sizes before it hands out a reader; Read checks its one entry
 * again and then counts the bytes that really arrive. Refusals and libzip errors come back as
 * nullptr or false with a text in the caller's error string.
 */
#include "platform/bundles/ZipReader.h"

#include <zip.h>

#include <array>

namespace Engine::Detail {
namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;

// Why the declared sizes are refused, or empty when they fit the limits.
std::string CheckDeclaredSizes(zip_t* archive, const ZipLimits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            continue; // a read of it fails on its own
        const std::string name = (stat.valid & ZIP_STAT_NAME) && stat.name ? stat.name : "#" + std::to_string(i);
        if (stat.size > limits.entryBytes)
            return "entry '" + name + "' declares " + std::to_string(stat.size) + " bytes, above the limit of " +
                   std::to_string(limits.entryBytes) + " bytes per entry";
        total += stat.size; // no overflow: each term is at most the entry limit
        // Tested after each entry, and a total equal to the limit passes. With the defaults, 16
        // entries of 256 MiB make exactly 4 GiB and are accepted; a 17th of one byte is refused.
        if (total > limits.packageBytes)
            return "the entries declare more than the limit of " + std::to_string(limits.packageBytes) +
                   " bytes per package (reached at entry '" + name + "')";
    }
    return {};
}

} // namespace

std::unique_ptr<ZipReader> ZipReader::Open(const std::filesystem::path& file, std::string& error, ZipLimits limits) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        // The text belongs to the error object, so it is copied into the string before
        // zip_error_fini releases it.
        error = std::string("not a zip file: ") + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return nullptr;
    }
    // The private constructor rules out make_unique. From here the reader owns the archive, so the
    // refusal below closes it through the destructor.
    std::unique_ptr<ZipReader> reader(new ZipReader(archive, limits));
    if (std::string refused = CheckDeclaredSizes(archive, limits); !refused.empty()) {
        error = std::move(refused);
        return nullptr;
    }
    return reader;
}

ZipReader::~ZipReader() {
    // Closes without writing anything back, which suits an archive opened read-only.
    zip_discard(_archive);
}

bool ZipReader::Has(const std::string& entry) const {
    return zip_name_locate(_archive, entry.c_str(), 0) >= 0;
}

bool ZipReader::Read(const std::string& entry, Runtime::Bytes& bytes, std::string& error) const {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(_archive, entry.c_str(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
        error = "no entry '" + entry + "'";
        return false;
    }
    if (stat.size > _limits.entryBytes) {
        error = "entry '" + entry + "' declares " + std::to_string(stat.size) + " bytes, above the limit of " +
                std::to_string(_limits.entryBytes) + " bytes per entry";
        return false;
    }
    // The deleter closes the entry on each return below, while the archive it belongs to is still
    // open.
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> in(zip_fopen(_archive, entry.c_str(), 0), &zip_fclose);
    if (!in) {
        error = "entry '" + entry + "' can't be opened: " + zip_strerror(_archive);
        return false;
    }
    // Grown chunk by chunk as data arrives; one byte past the declared size is enough to see it is too long.
    Runtime::Bytes read;
    std::array<std::uint8_t, ChunkBytes> chunk;
    for (;;) {
        const zip_int64_t got = zip_fread(in.get(), chunk.data(), chunk.size());
        if (got < 0) {
            error = "entry '" + entry + "' can't be read: " + zip_file_strerror(in.get());
            return false;
        }
        if (got == 0)
            break;
        if (read.size() + static_cast<std::size_t>(got) > stat.size) {
            error = "entry '" + entry + "' inflates past its declared " + std::to_string(stat.size) + " bytes";
            return false;
        }
        read.insert(read.end(), chunk.begin(), chunk.begin() + got);
    }
    // A stream that ends early also finishes with a read of 0 bytes, so only this comparison tells
    // a short entry from a complete one.
    if (read.size() != stat.size) {
        error = "entry '" + entry + "' can't be read: it holds " + std::to_string(read.size()) + " of its declared " +
                std::to_string(stat.size) + " bytes";
        return false;
    }
    // The caller's buffer is assigned only here; after a failure it still holds what it held
    // before.
    bytes = std::move(read);
    return true;
}

} // namespace Engine::Detail
