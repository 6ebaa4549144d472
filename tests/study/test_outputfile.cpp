#include "common/plantedlink.h"
#include "study/outputfile.h"

#include <gtest/gtest.h>

namespace {

using PlantedLinkOutput = tervox::test::PlantedLink;

// A table's file through another user's link in a shared folder: refused, and the
// file it leads to untouched.
TEST_F(PlantedLinkOutput, IsNotWrittenThrough) {
    EXPECT_EQ(tervox::study::OutputFile::Open(link().string()), nullptr);
    EXPECT_EQ(victimContent(), "keep");
}

} // namespace
