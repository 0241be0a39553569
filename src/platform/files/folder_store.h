#pragma once
// The store of one folder on the disk: the game's own files by their names in it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "core/store.h"
#include "platform/files/durable_file.h"

namespace kyrvo::files {

class FolderStore : public Store {
  public:
    // `folder` is asked at each use, so a platform may settle its folder at the first one.
    FolderStore(std::function<std::filesystem::path()> folder, Flush flush)
        : folder_(std::move(folder)), flush_(flush) {}

    BoundedRead read(std::string_view name, std::size_t limit) override;
    std::error_code replace(std::string_view name, const std::string& bytes) override;
    bool exists(std::string_view name) override;
    std::error_code remove(std::string_view name) override;
    std::string folder() override;

    std::filesystem::path pathOf(std::string_view name) const;

  protected:
    // Runs between the write of a replace and its move; an error stops the replace there.
    virtual std::error_code beforeMove() { return {}; }

  private:
    std::function<std::filesystem::path()> folder_;
    Flush flush_;
};

}  // namespace kyrvo::files
