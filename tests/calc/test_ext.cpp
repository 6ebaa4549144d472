#include "calc/ext.h"
#include "common/localefixture.h"

#include <functional>
#include <limits>

namespace {

using tervox::calc::Ext;
using tervox::calc::FloatingPointError;

const ::testing::Environment* const kLocale =
    ::testing::AddGlobalTestEnvironment(new ProcessLocaleEnvironment);

std::string FaultOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FloatingPointError& e) {
        return e.what();
    }
    return "none";
}

constexpr long double kMax = std::numeric_limits<long double>::max();
constexpr long double kTiny = std::numeric_limits<long double>::min();

TEST(Ext, ClassifiesEachFaultByItsOperation) {
    EXPECT_EQ(FaultOf([] { (void)(Ext(1) / Ext(0)); }), "Floating point division by zero");
    EXPECT_EQ(FaultOf([] { (void)(Ext(-1) / Ext(0)); }), "Floating point division by zero");
    EXPECT_EQ(FaultOf([] { (void)(Ext(0) / Ext(0)); }), "Invalid floating point operation");
    EXPECT_EQ(FaultOf([] { (void)(Ext(kMax) * Ext(2)); }), "Floating point overflow");
    EXPECT_EQ(FaultOf([] { (void)(Ext(kMax) + Ext(kMax)); }), "Floating point overflow");
    EXPECT_EQ(FaultOf([] { (void)(Ext(-kMax) - Ext(kMax)); }), "Floating point overflow");
    EXPECT_EQ(FaultOf([] { (void)(Ext(kMax) / Ext(0.5L)); }), "Floating point overflow");
}

TEST(Ext, UnderflowAndInexactResultsPass) {
    EXPECT_EQ(FaultOf([] { (void)(Ext(kTiny) * Ext(kTiny)); }), "none");
    EXPECT_EQ((Ext(kTiny) * Ext(kTiny)).value(), 0.0L);
    EXPECT_EQ(FaultOf([] { (void)(Ext(kTiny) / Ext(3)); }), "none");
    EXPECT_EQ(FaultOf([] { (void)(Ext(1) / Ext(3)); }), "none");
}

TEST(Ext, RoundsOnceInExtendedPerOperationLeftToRight) {
    // 1 + 2^-64 lies halfway between 1 and the next extended value, 1 + 2^-63, and
    // rounds to the even one, 1. So 2^-64 added twice from the left leaves 1, where
    // the other grouping, or one rounding of the exact sum, gives 1 + 2^-63.
    const Ext one(1), halfUlp(0x1p-64L);
    EXPECT_EQ((one + halfUlp + halfUlp).value(), 1.0L);
    EXPECT_EQ((one + (halfUlp + halfUlp)).value(), 0x1.0000000000000002p0L);
    // An extended, not a double, significand: 1 + 2^-60 survives.
    EXPECT_EQ((Ext(1) + Ext(0x1p-60L)).value(), 0x1.000000000000001p0L);
}

} // namespace
