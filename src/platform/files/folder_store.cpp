/*
 * Resolves each name to a path inside the folder the stored function gives at that call, then
 * passes reads to readBounded and replaces to replaceDurably, with this object's beforeMove hook
 * run between the write and the move.
 */
#include "platform/files/folder_store.h"

#include "core/text.h"
#include "platform/files/bounded_read.h"

namespace kyrvo::files {

std::filesystem::path FolderStore::pathOf(std::string_view name) const {
    return folder_() / toPortablePath(name);
}

BoundedRead FolderStore::read(std::string_view name, std::size_t limit) {
    return readBounded(pathOf(name), limit);
}

std::error_code FolderStore::replace(std::string_view name, const std::string& bytes) {
    return replaceDurably(pathOf(name), bytes, flush_, [this] { return beforeMove(); });
}

bool FolderStore::exists(std::string_view name) {
    std::error_code ec;
    // An error, such as a missing folder, counts as no file rather than throwing.
    return std::filesystem::is_regular_file(pathOf(name), ec);
}

std::error_code FolderStore::remove(std::string_view name) {
    std::error_code ec;
    std::filesystem::remove(pathOf(name), ec);
    return ec;
}

std::string FolderStore::folder() {
    // Any child name will do, since only its parent is kept; if making it absolute fails, the path
    // as given is used instead.
    const std::filesystem::path file = pathOf("x");
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ec);
    return (ec ? file : absolute).parent_path().string();
}

}  // namespace kyrvo::files
