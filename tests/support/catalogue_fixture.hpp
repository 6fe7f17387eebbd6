#pragma once
// A copy of the game's catalogue files in a folder of its own, to damage or change, and a
// scope in which the game plays with the catalogue read from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "catalogue/catalogue.hpp"
#include "engine/scene/resources.hpp"

namespace testing_support {

class CatalogueFixture {
  public:
    CatalogueFixture() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("brewmire-catalogue-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(folder_);
        for (const auto& file : std::filesystem::directory_iterator(shippedFolder()))
            std::filesystem::copy_file(file.path(), folder_ / file.path().filename());
    }
    ~CatalogueFixture() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    CatalogueFixture(const CatalogueFixture&) = delete;
    CatalogueFixture& operator=(const CatalogueFixture&) = delete;

    static std::filesystem::path shippedFolder() {
        return std::filesystem::path(engine::Resources::root()) / "catalogue";
    }
    const std::filesystem::path& folder() const { return folder_; }

    // Changes one file's JSON in place.
    void edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
        std::ifstream in(folder_ / file);
        nlohmann::json json = nlohmann::json::parse(in);
        change(json);
        write(file, json.dump(2));
    }
    void write(const std::string& file, const std::string& text) {
        std::ofstream(folder_ / file, std::ios::trunc) << text;
    }

    std::unique_ptr<catalogue::Catalogue> load() const {
        return catalogue::load(folder_, engine::Resources::root());
    }

  private:
    std::filesystem::path folder_;
};

// The game plays with this catalogue until the scope ends.
class ScopedCatalogue {
  public:
    explicit ScopedCatalogue(std::unique_ptr<catalogue::Catalogue> c)
        : previous_(catalogue::replace(std::move(c))) {}
    ~ScopedCatalogue() { catalogue::replace(std::move(previous_)); }
    ScopedCatalogue(const ScopedCatalogue&) = delete;
    ScopedCatalogue& operator=(const ScopedCatalogue&) = delete;

  private:
    std::unique_ptr<catalogue::Catalogue> previous_;
};

// The row of a list whose "id" is id.
inline nlohmann::json& rowWithId(nlohmann::json& list, const std::string& id) {
    for (auto& row : list)
        if (row.value("id", "") == id) return row;
    ADD_FAILURE() << "no row " << id;
    return list.emplace_back(nlohmann::json::object());
}

}  // namespace testing_support
