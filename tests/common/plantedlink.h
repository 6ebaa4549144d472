#pragma once

// A link planted by another user (nobody) in a folder everyone may write to, leading
// to a file of the test's own: what a writer must refuse to follow. Making a link of
// another user needs root; without it the fixture says so and the test is skipped.
#include "common/tempfolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace tervox::test {

class PlantedLink : public ::testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "giving a link another owner needs root (CI runs as root)";
        std::ofstream(victim()) << "keep";
        const std::filesystem::path shared = m_dir.path() / "shared";
        std::filesystem::create_directory(shared);
        ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
        std::filesystem::create_symlink(victim(), link());
        ASSERT_EQ(::lchown(link().c_str(), 65534, 65534), 0);
    }
    std::filesystem::path victim() const { return m_dir.path() / "victim.txt"; }
    std::filesystem::path link() const { return m_dir.path() / "shared" / "out.txt"; }
    // The file the link leads to, which must stay as it was.
    std::string victimContent() const {
        std::ifstream in(victim(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    TempFolder m_dir{"tervox_planted"};
};

} // namespace tervox::test
