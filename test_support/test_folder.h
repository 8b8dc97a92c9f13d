// A fresh temporary folder per test, with small helpers to lay out and inspect files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace qvn::test_support {

// Made in SetUp, removed with everything in it in TearDown.
class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = ::testing::TempDir() + "qvn-files-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    const std::string& dir() const { return dir_; }
    std::string at(const std::string& name) const { return dir_ + "/" + name; }

    void put(const std::string& name, const std::string& content = "") const {
        std::ofstream(at(name), std::ios::binary) << content;
    }
    void put_bytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        put(name, std::string(bytes.begin(), bytes.end()));
    }
    void make_folder(const std::string& name) const { std::filesystem::create_directory(at(name)); }
    std::optional<std::string> content(const std::string& name) const {
        std::ifstream in(at(name), std::ios::binary);
        if (!in) return std::nullopt;
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    bool exists(const std::string& name) const {
        std::error_code ec;
        return std::filesystem::exists(std::filesystem::symlink_status(at(name), ec));
    }
    // Every name in the folder (or in its sub-folder sub), sorted by bytes.
    std::vector<std::string> names(const std::string& sub = "") const {
        std::vector<std::string> out;
        for (const auto& e : std::filesystem::directory_iterator(sub.empty() ? dir_ : at(sub))) {
            out.push_back(e.path().filename().string());
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    std::string dir_;
};

}  // namespace qvn::test_support
