// Links at the end of an output path are followed only where the kernel itself would
// follow them: in a folder that is sticky and writable by all (/tmp), a link planted
// by another user is refused, and no folder is ever made along a link's target.
#include "common/tempfolder.h"
#include "report/linkedpath.h"
#include "report/reportwriteerror.h"
#include "report/resultreport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using tervox::report::ResolveLinks;

// The id the tests give to "another user": nobody on Debian.
constexpr uid_t kOther = 65534;

std::string Content(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

enum class Owner { Follower, Other };

struct LinkCase {
    const char* name;
    mode_t folderMode; // of the folder that holds the link
    Owner folderOwner;
    Owner linkOwner;
    bool followed;
};

// Each row is a folder a link can lie in and who made the folder and the link.
const LinkCase kLinkCases[] = {
    {"SharedFolderOthersLink", 01777, Owner::Follower, Owner::Other, false},
    {"SharedFolderOwnLink", 01777, Owner::Follower, Owner::Follower, true},
    {"SharedFolderOfTheLinksOwner", 01777, Owner::Other, Owner::Other, true},
    {"StickyButNotWritableByAll", 01755, Owner::Follower, Owner::Other, true},
    {"WritableByAllButNotSticky", 0777, Owner::Follower, Owner::Other, true},
    {"PrivateFolderOthersLink", 0755, Owner::Follower, Owner::Other, true},
};

class LinkOwners : public ::testing::TestWithParam<LinkCase> {
protected:
    void SetUp() override {
        if (::geteuid() != 0)
            GTEST_SKIP() << "giving a link another owner needs root (CI runs as root)";
    }
    tervox::test::TempFolder m_dir{"tervox_links"};
};

TEST_P(LinkOwners, AreFollowedAsTheKernelWould) {
    const LinkCase& c = GetParam();
    // Where the link leads: a file of the follower's in a private folder.
    const fs::path victim = m_dir.path() / "victim.txt";
    std::ofstream(victim) << "keep";
    const fs::path folder = m_dir.path() / "shared";
    fs::create_directory(folder);
    ASSERT_EQ(::chmod(folder.c_str(), c.folderMode), 0);
    if (c.folderOwner == Owner::Other)
        ASSERT_EQ(::chown(folder.c_str(), kOther, kOther), 0);
    const fs::path link = folder / "result.txt";
    fs::create_symlink(victim, link);
    if (c.linkOwner == Owner::Other)
        ASSERT_EQ(::lchown(link.c_str(), kOther, kOther), 0);

    const tervox::report::LinkedPath resolved = ResolveLinks(link.string());
    EXPECT_EQ(resolved.ok(), c.followed) << resolved.refusal;
    if (c.followed)
        EXPECT_EQ(resolved.file, victim.string());

    // The report writer goes the same way: through the link, or the write error
    // with the file it leads to untouched.
    tervox::report::ResultReport report(link.string(), {});
    if (c.followed) {
        report.WriteEntry("A", "x", "1");
        report.Save();
        EXPECT_NE(Content(victim), "keep");
        EXPECT_TRUE(fs::is_symlink(link));
    } else {
        EXPECT_THROW(report.WriteEntry("A", "x", "1"), tervox::report::ReportWriteError);
        EXPECT_EQ(Content(victim), "keep");
    }
}

INSTANTIATE_TEST_SUITE_P(Folders, LinkOwners, ::testing::ValuesIn(kLinkCases),
                         [](const auto& info) { return std::string(info.param.name); });

class DanglingLinks : public ::testing::Test {
protected:
    tervox::test::TempFolder m_dir{"tervox_dangling"};
};

// A link to a file in a folder that does not exist: no folder is made along it.
TEST_F(DanglingLinks, NeverMakeFoldersAlongTheTarget) {
    const fs::path target = m_dir.path() / "none" / "deeper" / "result.txt";
    const fs::path link = m_dir.path() / "result.txt";
    fs::create_symlink(target, link);
    EXPECT_FALSE(ResolveLinks(link.string()).ok());
    tervox::report::ResultReport report(link.string(), {});
    EXPECT_THROW(report.WriteEntry("A", "x", "1"), tervox::report::ReportWriteError);
    EXPECT_FALSE(fs::exists(m_dir.path() / "none"));
}

// A link to a file not yet made, in a folder that exists: the file is made there and
// the link stays, as before.
TEST_F(DanglingLinks, ToAMissingFileInAnExistingFolderMakeTheFile) {
    const fs::path target = m_dir.path() / "result.txt";
    const fs::path link = m_dir.path() / "link.txt";
    fs::create_symlink("result.txt", link);
    const tervox::report::LinkedPath resolved = ResolveLinks(link.string());
    ASSERT_TRUE(resolved.ok()) << resolved.refusal;
    EXPECT_EQ(resolved.file, target.string());
    tervox::report::ResultReport report(link.string(), {});
    report.WriteEntry("A", "x", "1");
    report.Save();
    EXPECT_TRUE(fs::is_regular_file(target));
    EXPECT_TRUE(fs::is_symlink(link));
}

// A path without a link, in a folder not yet made: the folder is made, as the
// report always has been.
TEST_F(DanglingLinks, APlainPathStillMakesItsFolder) {
    const fs::path file = m_dir.path() / "new" / "result.txt";
    tervox::report::ResultReport report(file.string(), {});
    report.WriteEntry("A", "x", "1");
    report.Save();
    EXPECT_TRUE(fs::is_regular_file(file));
}

} // namespace
