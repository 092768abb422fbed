#pragma once

#include "core/food/FoodCatalog.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace corvane::test {

// A personal food file in a folder of its own, opened as the personal foods of `foods` for the
// lifetime of the object and closed again afterwards.
class UserFoodFile {
public:
    UserFoodFile(FoodCatalog& foods, const std::string& content) : m_foods(foods)
    {
        static std::atomic<int> counter{0};
        m_folder = std::filesystem::temp_directory_path() /
                   ("corvane-userfood-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_folder);
        std::ofstream(path(), std::ios::binary) << content;
        m_foods.OpenPersonalFoods(path());
    }
    ~UserFoodFile()
    {
        m_foods.ClosePersonalFoods();
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    UserFoodFile(const UserFoodFile&) = delete;
    UserFoodFile& operator=(const UserFoodFile&) = delete;

    std::filesystem::path folder() const { return m_folder; }
    std::filesystem::path path() const { return m_folder / "userfood.txt"; }

    // The file's bytes, written or read as they are (no line end translation).
    void Write(const std::string& bytes) const { std::ofstream(path(), std::ios::binary) << bytes; }
    std::string Read() const
    {
        std::ifstream in(path(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    FoodCatalog& m_foods;
    std::filesystem::path m_folder;
};

// Three foods: 961 Rice cake, 962 Apple crumble PIE, 963 Olive oil dressing.
inline constexpr const char* kThreeUserFoods = "\"Rice cake\",9,35,1,7,0,0,0\n"
                                               "\"Apple crumble PIE\",100,250,3,35,11,4,20\n"
                                               "\"Olive oil dressing\",15,80,0,1,9,1,0\n";

}  // namespace corvane::test
