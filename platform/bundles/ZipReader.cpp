#include "platform/bundles/ZipReader.h"

#include <zip.h>

namespace Engine::Detail {

std::unique_ptr<ZipReader> ZipReader::Open(const std::filesystem::path& file, std::string& error) {
    int code = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, code);
        error = zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return nullptr;
    }
    return std::unique_ptr<ZipReader>(new ZipReader(archive));
}

ZipReader::~ZipReader() {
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
    std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> in(zip_fopen(_archive, entry.c_str(), 0), &zip_fclose);
    if (!in) {
        error = "entry '" + entry + "' can't be opened: " + zip_strerror(_archive);
        return false;
    }
    Runtime::Bytes read(stat.size);
    zip_int64_t got = stat.size == 0 ? 0 : zip_fread(in.get(), read.data(), read.size());
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) {
        error = "entry '" + entry + "' can't be read: " + zip_file_strerror(in.get());
        return false;
    }
    bytes = std::move(read);
    return true;
}

} // namespace Engine::Detail
